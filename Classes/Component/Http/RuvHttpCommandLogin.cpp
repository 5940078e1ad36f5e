/*
 * Builds the login request and, on success, copies the JSON reply into the online data store. The
 * named, guest and automatic entry points all end in send(), which gives the controller a command
 * with this object as its callback target. The reply comes back to onLoginCallBack(), which relies
 * on the name, password and guest flag that send() left in the members. The read helpers walk down
 * from the reply's top object, skip names they don't know and write straight into the store's
 * records, so whatever the reply leaves out keeps its earlier value.
 */
#include "Classes/Component/Http/RuvHttpCommandLogin.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <utility>

#include "Classes/Component/Http/QorGuestSecret.h"
#include "Classes/Component/Http/QorHttpEventDefine.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/RuvHttpCommand.h"
#include "Classes/Component/Http/RuvHttpForm.h"
#include "Classes/Component/Socket/RuvMsgController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorSysUtil.h"
#include "engine/platform/UserDefault.h"

namespace {

using Value = rapidjson::Value;

// Whether the last successful login was this installation's guest, kept in the engine's
// key-value store beside the guest's secret: the guest has no saved account in the local file,
// so its automatic login needs to know to log in as the guest again.
const char* const kGuestAutoLoginKey = "AutoLoginAsGuest";

// Values of another kind than expected read as 0 and "": the reply is the server's word, not
// something to abort on.
int readInt(const Value& value) {
    // IsInt() holds only for integers that fit an int: 53 is kept, while "53", 53.0 and 3000000000
    // read as 0.
    return value.IsInt() ? value.GetInt() : 0;
}

std::string readString(const Value& value) {
    // The explicit length keeps the whole string even when it contains a NUL character.
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : "";
}

// A counter that is absent keeps its old value, while one of the wrong kind becomes 0: {"win": 53,
// "lose": "4"} sets nWin to 53 and nLose to 0 and leaves nDraw alone.
void readRecords(const Value& records, QorUserInfo* user) {
    if (!records.IsObject())
        return;
    for (const auto& member : records.GetObject()) {
        const std::string name = member.name.GetString();
        if (name == "win") {
            user->nWin = readInt(member.value);
        } else if (name == "lose") {
            user->nLose = readInt(member.value);
        } else if (name == "draw") {
            user->nDraw = readInt(member.value);
        } else if (name == "escape") {
            user->nEscape = readInt(member.value);
        } else if (name == "break") {
            user->nBreak = readInt(member.value);
        }
    }
}

// Leaves the account name, guest flag and session key alone: send() sets the first two and
// readLoginReply() the last.
void readUser(const Value& userValue, QorUserInfo* user) {
    if (!userValue.IsObject())
        return;
    for (const auto& member : userValue.GetObject()) {
        const std::string name = member.name.GetString();
        if (name == "userId") {
            user->nUserId = readInt(member.value);
        } else if (name == "nick") {
            user->strNick = readString(member.value);
        } else if (name == "socores") {
            user->nScore = readInt(member.value);
        } else if (name == "records") {
            readRecords(member.value, user);
        } else if (name == "status") {
            user->nStatus = readInt(member.value);
        } else if (name == "ctime") {
            user->nCTime = readInt(member.value);
        } else if (name == "ltime") {
            user->nLTime = readInt(member.value);
        } else if (name == "email") {
            user->strEmail = readString(member.value);
        }
    }
}

// The room values go to the room named by the latest "roomId" seen, which carries over from
// one room object to the next; values under any other id are dropped.
void readRooms(const Value& rooms, QorSeverInfo* server) {
    if (!rooms.IsArray())
        return;
    // Both ids are set as soon as the reply has a room array, even if that array lists neither
    // room.
    server->pOrdinaryRoom->strRoomId = "R01";
    server->pMasterRoom->strRoomId = "R02";
    // Members are taken in the order of the text, so a value needs its "roomId" before it:
    // {"roomId": "R02", "entry": 500} gives pMasterRoom an entry of 500, but with "entry" first in
    // the first room object the id is still empty and the 500 is dropped.
    std::string currentRoomId;
    for (const Value& room : rooms.GetArray()) {
        if (!room.IsObject())
            continue;
        for (const auto& member : room.GetObject()) {
            const std::string name = member.name.GetString();
            if (name == "roomId") {
                currentRoomId = readString(member.value);
                continue;
            }
            QorTableInfo* target = nullptr;
            if (currentRoomId == "R01")
                target = server->pOrdinaryRoom;
            if (currentRoomId == "R02")
                target = server->pMasterRoom;
            if (target == nullptr)
                continue;
            if (name == "entry") {
                target->nEntry = readInt(member.value);
            } else if (name == "roundTime") {
                target->nRoundTime = readInt(member.value);
            } else if (name == "actionTime") {
                target->nActionTime = readInt(member.value);
            }
        }
    }
}

// With several servers listed the last one's address stands.
void readServers(const Value& servers, QorSeverInfo* server) {
    if (!servers.IsArray())
        return;
    for (const Value& entry : servers.GetArray()) {
        if (!entry.IsObject())
            continue;
        // Host and port are stored separately, so an entry that has only a host keeps the port
        // read before it.
        for (const auto& member : entry.GetObject()) {
            const std::string name = member.name.GetString();
            if (name == "host") {
                server->strHost = readString(member.value);
            } else if (name == "port") {
                server->nPort = readInt(member.value);
            }
        }
    }
}

void readLobby(const Value& lobby, QorSeverInfo* server) {
    if (!lobby.IsObject())
        return;
    for (const auto& member : lobby.GetObject()) {
        const std::string name = member.name.GetString();
        if (name == "rooms") {
            readRooms(member.value, server);
        } else if (name == "servers") {
            readServers(member.value, server);
        }
    }
}

// A body that is not a JSON object changes nothing in the store. The document is local, so the
// helpers copy every string they keep.
void readLoginReply(const std::string& body) {
    rapidjson::Document document;
    document.Parse(body.c_str(), body.size());
    if (document.HasParseError() || !document.IsObject())
        return;
    QorNetDataManager* store = QorNetDataManager::getInstance();
    for (const auto& member : document.GetObject()) {
        const std::string name = member.name.GetString();
        if (name == "user") {
            readUser(member.value, store->getMyUserInfo());
        } else if (name == "lobby") {
            readLobby(member.value, store->getSeverInfo());
        } else if (name == "session") {
            // The key goes into the same record that "user" fills, but readUser() never writes
            // this field, so the two members may come in either order.
            store->getMyUserInfo()->strSessionKey = readString(member.value);
        }
    }
}

}  // namespace

RuvHttpCommandLogin::RuvHttpCommandLogin() : m_bTourist(false) {}

void RuvHttpCommandLogin::sendLoginMsg(std::string name, std::string password) {
    send(std::move(name), std::move(password), false);
}

// The device id serves as the account name and the stored guest secret as the password.
void RuvHttpCommandLogin::sendGuestLoginMsg() {
    send(QorSysUtil::GetMobileID(), QorGuestSecret::get(), true);
}

void RuvHttpCommandLogin::sendAutoLoginMsg() {
    const QorGlobalDefine* settings = QorGlobalDefine::shared();
    // No saved name means no named login ever succeeded here: only the guest can be logged in.
    if (engine::UserDefault::instance().getBoolForKey(kGuestAutoLoginKey) ||
        settings->getUserName().empty()) {
        sendGuestLoginMsg();
    } else {
        sendLoginMsg(settings->getUserName(), settings->getUserPwd());
    }
}

// Both arguments are moved into the members, so from there on only the members may be read. They
// have to last until the reply, because onLoginCallBack() saves them.
void RuvHttpCommandLogin::send(std::string name, std::string password, bool tourist) {
    m_bTourist = tourist;
    m_strAccountName = std::move(name);
    m_strPassword = std::move(password);

    QorNetDataManager* store = QorNetDataManager::getInstance();
    // The name and guest flag enter the store before the request goes out, whatever the answer
    // will be; the rest of the record waits for the reply.
    store->getMyUserInfo()->strAccountName = m_strAccountName;
    store->getMyUserInfo()->bIsTourist = m_bTourist;

    RuvHttpForm form;
    form.add("accountName", m_strAccountName)
        .add("password", m_strPassword)
        .add("chanelId", store->getChannelName())
        .add("platformId", "0")
        .add("versionId", store->getVersion())
        .add("deviceId", QorSysUtil::GetMobileID())
        .add("model", QorSysUtil::GetMobileModel());
    // The field is sent only for a guest; a named login omits it rather than sending "0".
    if (m_bTourist)
        form.add("tourist", "1");

    RuvHttpCommand* command = new RuvHttpCommand();
    command->setCmdTag("登陆");
    command->setCmdUrl("/user/login");
    command->setCmdMsg(form.str());
    // The command retains this object, which keeps it alive after the requester has let go of it.
    command->setCallBack(this, &RuvHttpCommandLogin::onLoginCallBack);
    command->send();
    // Gives up the reference from new. This has to follow send(), by which time the controller's
    // queue holds the command.
    command->release();
}

// The store and settings are updated before the event is posted, so its listeners find the new
// values. A refused login leaves the saved account and the guest flag as they were.
void RuvHttpCommandLogin::onLoginCallBack(Ruv_HTTP_ERROR code, std::string body) {
    if (code == HTTP_ERROR_NONE) {
        readLoginReply(body);
        QorGlobalDefine* settings = QorGlobalDefine::shared();
        // A guest's device id and secret stay out of the saved account, so an earlier named
        // account survives a guest login.
        if (!m_bTourist) {
            settings->setUserName(m_strAccountName);
            settings->setUserPwd(m_strPassword);
        }
        settings->exportData();
        // Written for both kinds of login: a named one sets it to false, which turns
        // sendAutoLoginMsg() back to the saved account.
        engine::UserDefault::instance().setBoolForKey(kGuestAutoLoginKey, m_bTourist);
    }
    // The event's pointer argument carries the number itself, not an address, so listeners must
    // convert it back and never dereference it. Every code but HTTP_ERROR_NONE becomes 0, for
    // example 29 or -1.
    const intptr_t loggedIn = code == HTTP_ERROR_NONE ? 1 : 0;
    RuvMsgController::getInstance()->dispatchEvent(NET_EVENT_LOGIN,
                                                   reinterpret_cast<void*>(loggedIn));
}
