#pragma once

#include <string>

#include "Classes/Component/Http/QorNetGameDefine.h"
#include "Classes/Component/Http/QorSeverInfo.h"
#include "Classes/Component/Http/QorTableInfo.h"
#include "Classes/Component/Http/QorUserInfo.h"
#include "engine/base/Ref.h"

// The memory of the online client: the player's record, the player's table with the opponent,
// the game server and the rooms from the login reply, the table's state and turn, the ready
// deadline, the opponent as he was when the last game began, the account server's address,
// what the host reports at start-up and the analytics key. Nothing in it is saved.
// Main thread only.
class QorNetDataManager : public engine::Ref {
public:
    // The one store; the first call makes it.
    static QorNetDataManager* getInstance();

    virtual QorUserInfo* getMyUserInfo() const { return m_pMyUserInfo; }
    virtual QorTableInfo* getMyTableInfo() const { return m_pMyTableInfo; }
    virtual QorSeverInfo* getSeverInfo() const { return m_pSeverInfo; }
    virtual emNetGameState getNetGameState() const { return m_eNetGameState; }
    virtual void setNetGameState(emNetGameState state) { m_eNetGameState = state; }
    virtual emNetGameTurn getNetGameTurn() const { return m_eNetGameTurn; }
    virtual void setNetGameTurn(emNetGameTurn turn) { m_eNetGameTurn = turn; }
    // Seconds since the epoch by which both players must be ready.
    virtual long getReadyTimeOut() const { return m_lReadyTimeOut; }
    virtual void setReadyTimeOut(long deadline) { m_lReadyTimeOut = deadline; }
    // The opponent as he was when the last game began (nick and score only).
    virtual QorUserInfo* getOppoInfo() const { return m_pOppoInfo; }
    // The account server's base address, without a trailing slash; request paths are appended.
    virtual std::string getWebUrl() const { return m_strWebUrl; }
    virtual std::string getChannelName() const { return m_strChannelName; }
    virtual void setChannelName(std::string channelName);
    virtual std::string getVersion() const { return m_strVersion; }
    virtual void setVersion(std::string version);
    // The analytics app key.
    virtual std::string getUMKey() const { return m_strUMKey; }

    // Copies the table opponent's nick and score into the cached opponent.
    void cacheOppoInfo();
    // "外", "内" or "测" when the account server is the public, development or test server;
    // "" for any other address.
    std::string checkSeverUrl() const;
    // "x" for the key "*", "u" or "i" for the first or second built-in key, "" otherwise.
    std::string checkUmengKey() const;

private:
    QorNetDataManager();
    ~QorNetDataManager() override;

    QorUserInfo* m_pMyUserInfo;
    QorTableInfo* m_pMyTableInfo;
    QorSeverInfo* m_pSeverInfo;
    emNetGameState m_eNetGameState;
    emNetGameTurn m_eNetGameTurn;
    long m_lReadyTimeOut;
    QorUserInfo* m_pOppoInfo;
    std::string m_strWebUrl;
    std::string m_strChannelName;
    std::string m_strVersion;
    std::string m_strUMKey;
};
