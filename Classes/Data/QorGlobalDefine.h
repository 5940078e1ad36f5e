#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Classes/Data/QorDeviceInfo.h"
#include "Classes/Data/QorSettingTypes.h"
#include "engine/base/Ref.h"

// The one store of the player's choices and of what the game remembers between runs. Each group
// of settings is kept in the local data file; the getters and setters work in memory only.
// Main thread only.
class QorGlobalDefine : public engine::Ref {
public:
    static QorGlobalDefine* shared();

    virtual int64_t getMillSecondNow() const { return m_MillSecondNow; }
    virtual void setMillSecondNow(int64_t value) { m_MillSecondNow = value; }
    virtual emGridNumType getHCGridNumType() const { return m_HCGridNumType; }
    virtual void setHCGridNumType(emGridNumType value) { m_HCGridNumType = value; }
    virtual emFirstPlayer getHCFirstPlayer() const { return m_HCFirstPlayer; }
    virtual void setHCFirstPlayer(emFirstPlayer value) { m_HCFirstPlayer = value; }
    virtual int getComputerLevel() const { return m_ComputerLevel; }
    virtual void setComputerLevel(int value) { m_ComputerLevel = value; }
    virtual emGridNumType getHHGridNumType() const { return m_HHGridNumType; }
    virtual void setHHGridNumType(emGridNumType value) { m_HHGridNumType = value; }
    virtual emGameSceneType getGameSceneType() const { return m_GameSceneType; }
    virtual void setGameSceneType(emGameSceneType value) { m_GameSceneType = value; }
    virtual int getFlushRate() const { return m_FlushRate; }
    virtual void setFlushRate(int value) { m_FlushRate = value; }
    virtual bool getAllowRunAction() const { return m_AllowRunAction; }
    virtual void setAllowRunAction(bool value) { m_AllowRunAction = value; }
    virtual int getShowScale() const { return m_ShowScale; }
    virtual void setShowScale(int value) { m_ShowScale = value; }
    virtual int getBackground() const { return m_Background; }
    virtual void setBackground(int value) { m_Background = value; }
    virtual bool getIsShowStepNumber() const { return m_IsShowStepNumber; }
    virtual void setIsShowStepNumber(bool value) { m_IsShowStepNumber = value; }
    virtual int getTipLevel() const { return m_TipLevel; }
    virtual void setTipLevel(int value) { m_TipLevel = value; }
    virtual QorDeviceInfo getDeviceInfo() const { return m_DeviceInfo; }
    virtual void setDeviceInfo(QorDeviceInfo value) { m_DeviceInfo = value; }
    virtual std::string getUserName() const { return m_UserName; }
    virtual void setUserName(std::string value) { m_UserName = std::move(value); }
    virtual std::string getUserPwd() const { return m_UserPwd; }
    virtual void setUserPwd(std::string value) { m_UserPwd = std::move(value); }
    virtual bool getIsAutoLogin() const { return m_IsAutoLogin; }
    virtual void setIsAutoLogin(bool value) { m_IsAutoLogin = value; }

    // The board size of the game of the current scene (15 outside the offline games).
    emGridNumType getGridNumType() const;
    // Sets the board size of the current offline game; ignored in other scenes.
    void setGridNumType(emGridNumType gridNumType);
    // Who opens the game of the current scene (the human everywhere but against the computer).
    emFirstPlayer getFirstPlayer() const;
    // Sets who opens the game against the computer; ignored in other scenes.
    void setFirstPlayer(emFirstPlayer firstPlayer);

    // Loads the settings group of the current scene; false when nothing (or not all) was read.
    bool loadData();
    // Writes the settings group of the current scene; false when nothing (or not all) was written.
    bool exportData();
    bool loadCommonData();
    bool exportCommonData();
    bool loadHCData();
    bool exportHCData();
    bool loadHHData();
    bool exportHHData();
    bool loadOnlineData();
    bool exportOnlineData();

private:
    QorGlobalDefine() = default;

    int64_t m_MillSecondNow = 0;
    emGridNumType m_HCGridNumType = GRID_NUM_13;
    emFirstPlayer m_HCFirstPlayer = FIRST_PLAYER_HUMAN;
    int m_ComputerLevel = 3;
    emGridNumType m_HHGridNumType = GRID_NUM_13;
    emGameSceneType m_GameSceneType = SCENE_MAIN_MENU;
    int m_FlushRate = 0;
    bool m_AllowRunAction = true;
    int m_ShowScale = 0;
    int m_Background = 0;
    bool m_IsShowStepNumber = false;
    int m_TipLevel = 3;
    QorDeviceInfo m_DeviceInfo;
    std::string m_UserName;
    std::string m_UserPwd;  // as typed; only its protected form reaches the file
    bool m_IsAutoLogin = false;
    bool m_bHHLoaded = false;
    bool m_bHCLoaded = false;
    bool m_bOnlineLoaded = false;
};
