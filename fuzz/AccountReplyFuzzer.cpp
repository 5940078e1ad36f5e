// The account server's reply bodies: the first byte picks the request that waits (login, guest
// login, register, nickname, password, either rank list), the rest is the body of the reply
// that reaches the account-server controller, which reads its code and hands it to the
// requester's own reply handler. Requests are never sent: the HTTP client is shut down. No
// scene runs, so toasts and panels are refused as they are when their layer is gone: each input
// leaves nothing behind that a later one meets.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Classes/Component/Http/RuvHttpCommand.h"
#include "Classes/Component/Http/RuvHttpCommandLogin.h"
#include "Classes/Component/Http/RuvHttpCommandRegister.h"
#include "Classes/Component/Http/RuvHttpController.h"
#include "Classes/Controller/QorModifyNamePanelController.h"
#include "Classes/Controller/QorModifyPwdPanelController.h"
#include "Classes/Controller/QorOnlineRankPanelController.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "fuzz/support/FuzzEngine.h"

namespace {

// Answers the waiting `command` with `body`, as the HTTP client's response does.
void reply(RuvHttpCommand* command, const uint8_t* body, size_t size) {
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setUserData(command);
    engine::HttpResponse* response = new engine::HttpResponse(request);
    response->setSucceed(true);
    response->setResponseCode(200);
    response->setResponseData(std::vector<char>(body, body + size));
    RuvHttpController::getInstance()->onCallBack(&engine::HttpClient::instance(), response);
    response->release();
    request->release();
}

// Puts a command carrying the requester's reply handler in the place of the request the
// requester sent (if any), so that the reply can name the command it answers, and answers it.
template <class T>
void answer(T* requester, void (T::*onReply)(Ruv_HTTP_ERROR, std::string), const uint8_t* body,
            size_t size) {
    RuvHttpCommand* command = new RuvHttpCommand();
    command->setCallBack(requester, onReply);
    command->send();
    reply(command, body, size);
    command->release();
}

void answerLogin(bool guest, const uint8_t* body, size_t size) {
    RuvHttpCommandLogin* login = new RuvHttpCommandLogin();
    if (guest) {
        login->sendGuestLoginMsg();
    } else {
        login->sendLoginMsg("player01", "secret01");
    }
    answer(login, &RuvHttpCommandLogin::onLoginCallBack, body, size);
    login->release();
}

void answerRegister(const uint8_t* body, size_t size) {
    RuvHttpCommandRegister* registration = new RuvHttpCommandRegister();
    registration->sendRegisterMsg("player01", "secret01", "player@example.com");
    answer(registration, &RuvHttpCommandRegister::onRegisterCallBack, body, size);
    registration->release();
}

void answerRankList(int kind, const uint8_t* body, size_t size) {
    QorOnlineRankPanelController* ranks = QorOnlineRankPanelController::create(kind);
    answer(ranks, &QorOnlineRankPanelController::onGetRankCallBack, body, size);
    ranks->destroy();
    ranks->release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QorModifyNamePanelController* nameForm = [] {
        FuzzEngine::instance();
        engine::HttpClient::instance().shutdown();
        return QorModifyNamePanelController::create();
    }();
    static QorModifyPwdPanelController* passwordForm = QorModifyPwdPanelController::create();
    if (size == 0) {
        return 0;
    }
    const uint8_t* body = data + 1;
    const size_t bodySize = size - 1;
    switch (data[0] % 7) {
        case 0:
            answerLogin(false, body, bodySize);
            break;
        case 1:
            answerLogin(true, body, bodySize);
            break;
        case 2:
            answerRegister(body, bodySize);
            break;
        case 3:
            answer(nameForm, &QorModifyNamePanelController::onModifyNameCallBack, body, bodySize);
            break;
        case 4:
            answer(passwordForm, &QorModifyPwdPanelController::onModifyPwdCallBack, body, bodySize);
            break;
        default:
            answerRankList(data[0] % 7 - 5, body, bodySize);
            break;
    }
    // A reply without a usable code leaves its command waiting; the next input starts afresh.
    RuvHttpController::getInstance()->clearQueue();
    // The bridge records every host call (the handset's id and model) for tests.
    engine::HostBridge::instance().clearCalls();
    FuzzEngine::instance().advanceFrame();
    return 0;
}
