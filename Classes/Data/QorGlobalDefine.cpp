/*
 * Carries the settings between memory and the local data file, in one group for each offline mode,
 * one for the online account and one for the common choices. loadData and exportData pick the
 * group from m_GameSceneType, so the scene type must be set before they are called. Numbers used
 * as indexes and the board sizes are checked on reading, and groups of several keys are written
 * inside one writeTogether call. Each group except the common one has a loaded flag, which keeps a
 * later load from overwriting newer choices in memory.
 */
#include "Classes/Data/QorGlobalDefine.h"

#include "Classes/Data/QorXmlUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyStore.h"

namespace {

const char* const kGroupHC = "CMD_HC";
const char* const kGroupHH = "CMD_HH";
const char* const kGroupCommon = "CMD_CM";
const char* const kGroupOnline = "CMD_OL";

const int kDefaultLevel = 3;
const int kMaxLevel = 6;
const int kMaxFlushRate = 1;
const int kMaxShowScale = 2;

// Reads an int setting into `out`. Panels use these values as indexes, so a value outside
// [low, high] from an edited or damaged file reads as `fallback`.
bool readRanged(const char* group, const char* key, int low, int high, int fallback, int& out) {
    // The value is read into a local first, so `out` keeps what it held when the key cannot be
    // read.
    int value = 0;
    if (!QorXmlUtil::getInstance()->readLocalData(group, key, value)) {
        return false;
    }
    // A replaced value still counts as read, so the caller goes on to its next key. For a level
    // with the range 0 to 6 and fallback 3, a stored 6 stays 6 and a stored 9 becomes 3.
    out = value >= low && value <= high ? value : fallback;
    return true;
}

// Reads a board size into `out`; anything but a known line count reads as 13.
bool readGridNum(const char* group, const char* key, emGridNumType& out) {
    int value = 0;
    if (!QorXmlUtil::getInstance()->readLocalData(group, key, value)) {
        return false;
    }
    // The cast comes after the check, so the enum is not given a line count that the rest of the
    // game does not know.
    out = isGridNumType(value) ? static_cast<emGridNumType>(value) : GRID_NUM_13;
    return true;
}

bool readBool(const char* group, const char* key, bool& out) {
    return QorXmlUtil::getInstance()->readLocalData(group, key, out);
}

}  // namespace

QorGlobalDefine* QorGlobalDefine::shared() {
    static QorGlobalDefine* sm_pSharedGlobalDefine = new QorGlobalDefine();
    return sm_pSharedGlobalDefine;
}

emGridNumType QorGlobalDefine::getGridNumType() const {
    switch (m_GameSceneType) {
        case SCENE_HUMAN_COMPUTER:
            return m_HCGridNumType;
        case SCENE_HUMAN_HUMAN:
            return m_HHGridNumType;
        default:
            return GRID_NUM_15;
    }
}

void QorGlobalDefine::setGridNumType(emGridNumType gridNumType) {
    // The scene type decides which mode's size changes, so the two offline games keep separate
    // sizes.
    if (m_GameSceneType == SCENE_HUMAN_COMPUTER) {
        m_HCGridNumType = gridNumType;
    } else if (m_GameSceneType == SCENE_HUMAN_HUMAN) {
        m_HHGridNumType = gridNumType;
    }
}

emFirstPlayer QorGlobalDefine::getFirstPlayer() const {
    return m_GameSceneType == SCENE_HUMAN_COMPUTER ? m_HCFirstPlayer : FIRST_PLAYER_HUMAN;
}

void QorGlobalDefine::setFirstPlayer(emFirstPlayer firstPlayer) {
    if (m_GameSceneType == SCENE_HUMAN_COMPUTER) {
        m_HCFirstPlayer = firstPlayer;
    }
}

bool QorGlobalDefine::loadData() {
    switch (m_GameSceneType) {
        case SCENE_MAIN_MENU:
        case SCENE_LOGIN:
            return loadOnlineData();
        case SCENE_HUMAN_COMPUTER:
            return loadHCData();
        case SCENE_HUMAN_HUMAN:
            return loadHHData();
        default:
            return false;
    }
}

bool QorGlobalDefine::exportData() {
    // The scenes here differ from those in loadData: the main menu reads the online group but does
    // not write it, while the online hall writes it but does not read it.
    switch (m_GameSceneType) {
        case SCENE_HUMAN_COMPUTER:
            return exportHCData();
        case SCENE_HUMAN_HUMAN:
            return exportHHData();
        case SCENE_LOGIN:
        case SCENE_ONLINE_HALL:
            return exportOnlineData();
        default:
            return false;
    }
}

bool QorGlobalDefine::loadCommonData() {
    // The chain stops at the first key that cannot be read. If n_ShowScale is missing, the flush
    // rate and the action switch already hold the file's values, while the settings after the
    // scale keep what they had in memory. This group has no loaded flag, so each call reads the
    // file again.
    return readRanged(kGroupCommon, "n_FlushRate", 0, kMaxFlushRate, 0, m_FlushRate) &&
           readBool(kGroupCommon, "b_IsRunAction", m_AllowRunAction) &&
           readRanged(kGroupCommon, "n_ShowScale", 0, kMaxShowScale, 0, m_ShowScale) &&
           QorXmlUtil::getInstance()->readLocalData(kGroupCommon, "n_Background", m_Background) &&
           readBool(kGroupCommon, "b_IsShowStepNumber", m_IsShowStepNumber) &&
           readRanged(kGroupCommon, "n_TipLevel", 0, kMaxLevel, kDefaultLevel, m_TipLevel);
}

bool QorGlobalDefine::exportCommonData() {
    QorXmlUtil* xml = QorXmlUtil::getInstance();
    // The lambda stops at the first failed write and hands that result to writeTogether.
    return xml->writeTogether([this, xml] {
        return xml->writeLocalData(kGroupCommon, "n_FlushRate", m_FlushRate) &&
               xml->writeLocalData(kGroupCommon, "b_IsRunAction", m_AllowRunAction) &&
               xml->writeLocalData(kGroupCommon, "n_ShowScale", m_ShowScale) &&
               xml->writeLocalData(kGroupCommon, "n_Background", m_Background) &&
               xml->writeLocalData(kGroupCommon, "b_IsShowStepNumber", m_IsShowStepNumber) &&
               xml->writeLocalData(kGroupCommon, "n_TipLevel", m_TipLevel);
    });
}

bool QorGlobalDefine::loadHCData() {
    // False here means that nothing new was read, not that the settings are missing, so callers
    // should not take it as a failure.
    if (m_bHCLoaded) {
        return false;
    }
    // readRanged fills an int, so the enum goes through a local and is cast back once the value is
    // known to be in range. The bounds rely on FIRST_PLAYER_COMPUTER not being greater than
    // FIRST_PLAYER_HUMAN.
    int firstPlayer = m_HCFirstPlayer;
    if (!readRanged(kGroupHC, "n_FirstPlayer", FIRST_PLAYER_COMPUTER, FIRST_PLAYER_HUMAN,
                    FIRST_PLAYER_HUMAN, firstPlayer)) {
        return false;
    }
    m_HCFirstPlayer = static_cast<emFirstPlayer>(firstPlayer);
    if (!readRanged(kGroupHC, "n_ComputerLevel", 0, kMaxLevel, kDefaultLevel, m_ComputerLevel) ||
        !readGridNum(kGroupHC, "n_GridNumType", m_HCGridNumType)) {
        return false;
    }
    // The flag is set after all three keys have been read, so a load that stopped halfway is tried
    // again at the next call.
    m_bHCLoaded = true;
    return true;
}

bool QorGlobalDefine::exportHCData() {
    QorXmlUtil* xml = QorXmlUtil::getInstance();
    return xml->writeTogether([this, xml] {
        // The enums are stored as plain ints, because loadHCData reads them back as ints and
        // checks them.
        return xml->writeLocalData(kGroupHC, "n_FirstPlayer", static_cast<int>(m_HCFirstPlayer)) &&
               xml->writeLocalData(kGroupHC, "n_ComputerLevel", m_ComputerLevel) &&
               xml->writeLocalData(kGroupHC, "n_GridNumType", static_cast<int>(m_HCGridNumType));
    });
}

bool QorGlobalDefine::loadHHData() {
    // The flag is tested first, so once the group is loaded the file is not read and the size in
    // memory stays.
    if (m_bHHLoaded || !readGridNum(kGroupHH, "n_GridNumType", m_HHGridNumType)) {
        return false;
    }
    m_bHHLoaded = true;
    return true;
}

bool QorGlobalDefine::exportHHData() {
    // A single key needs no writeTogether.
    return QorXmlUtil::getInstance()->writeLocalData(kGroupHH, "n_GridNumType",
                                                     static_cast<int>(m_HHGridNumType));
}

bool QorGlobalDefine::loadOnlineData() {
    if (m_bOnlineLoaded) {
        return false;
    }
    QorXmlUtil* xml = QorXmlUtil::getInstance();
    std::string storedPwd;
    // The name goes straight into its member, but the password goes into a local because the file
    // holds its protected form. If the password key cannot be read, the name has already been
    // replaced.
    if (!xml->readLocalData(kGroupOnline, "str_UserName", m_UserName) ||
        !xml->readLocalData(kGroupOnline, "str_UserPwd", storedPwd)) {
        return false;
    }
    // A text without the protection mark is an older clear value; it is protected at the next
    // export. One that no longer opens (another install's key, a damaged file) is no password.
    std::string password;
    if (!engine::KeyStore::instance().unprotect(storedPwd, &password)) {
        engine::Log::write("the saved password could not be read; it is dropped");
        password.clear();
    }
    // An unreadable password does not end the load: the name is kept, the password becomes empty
    // and the auto-login choice is still read.
    m_UserPwd = password;
    if (!readBool(kGroupOnline, "b_AutoLogin", m_IsAutoLogin)) {
        return false;
    }
    m_bOnlineLoaded = true;
    return true;
}

bool QorGlobalDefine::exportOnlineData() {
    // Never fall back to the clear text: without a protected form nothing is written, and the
    // file keeps the previous account whole.
    const std::string protectedPwd =
        m_UserPwd.empty() ? std::string() : engine::KeyStore::instance().protect(m_UserPwd);
    // An empty password is valid and is written as an empty text. An empty result for a password
    // that is not empty means that protection failed.
    if (!m_UserPwd.empty() && protectedPwd.empty()) {
        return false;
    }
    QorXmlUtil* xml = QorXmlUtil::getInstance();
    return xml->writeTogether([this, xml, &protectedPwd] {
        return xml->writeLocalData(kGroupOnline, "str_UserName", m_UserName.c_str()) &&
               xml->writeLocalData(kGroupOnline, "str_UserPwd", protectedPwd.c_str()) &&
               xml->writeLocalData(kGroupOnline, "b_AutoLogin", m_IsAutoLogin);
    });
}
