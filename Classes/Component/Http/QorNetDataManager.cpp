/*
 * Keeps the online client's state in one object for the whole process, made on first use. The
 * server address and analytics key are read once, in the constructor, so a changed setting takes
 * effect only after a restart. The launcher fills in channel and version afterwards.
 */
#include "Classes/Component/Http/QorNetDataManager.h"

#include <utility>

#include "Classes/Component/Http/QorNetSettings.h"

QorNetDataManager* QorNetDataManager::getInstance() {
    static QorNetDataManager* sm_pInstance = new QorNetDataManager();
    return sm_pInstance;
}

QorNetDataManager::QorNetDataManager()
    : m_pMyUserInfo(new QorUserInfo()),
      m_pMyTableInfo(new QorTableInfo()),
      m_pSeverInfo(new QorSeverInfo()),
      m_eNetGameState(NET_GAME_STATE_IDLE),
      m_eNetGameTurn(NET_GAME_TURN_ME),
      m_lReadyTimeOut(0),
      m_pOppoInfo(new QorUserInfo()),
      m_strWebUrl(QorNetSettings::accountServerUrl()),
      m_strUMKey(QorNetSettings::analyticsKey()) {}

QorNetDataManager::~QorNetDataManager() {
    delete m_pMyUserInfo;
    delete m_pMyTableInfo;
    delete m_pSeverInfo;
    delete m_pOppoInfo;
}

void QorNetDataManager::setChannelName(std::string channelName) {
    m_strChannelName = std::move(channelName);
}

void QorNetDataManager::setVersion(std::string version) {
    m_strVersion = std::move(version);
}

// Copies the values instead of the pointer, so the cached nick and score survive later changes to
// the table's opponent. Other fields of the cached record keep their old values. The table's
// opponent record must exist.
void QorNetDataManager::cacheOppoInfo() {
    const QorUserInfo* tableOppo = m_pMyTableInfo->pOppoInfo;
    m_pOppoInfo->strNick = tableOppo->strNick;
    m_pOppoInfo->nScore = tableOppo->nScore;
}

std::string QorNetDataManager::checkSeverUrl() const {
    // The whole text must match: a configured address with a trailing slash gives the empty
    // string.
    if (m_strWebUrl == QorNetSettings::kPublicServerUrl)
        return "外";
    if (m_strWebUrl == QorNetSettings::kDevelopmentServerUrl)
        return "内";
    if (m_strWebUrl == QorNetSettings::kTestServerUrl)
        return "测";
    return "";
}

std::string QorNetDataManager::checkUmengKey() const {
    if (m_strUMKey == "*")
        return "x";
    if (m_strUMKey == QorNetSettings::kAnalyticsKey1)
        return "u";
    if (m_strUMKey == QorNetSettings::kAnalyticsKey2)
        return "i";
    return "";
}
