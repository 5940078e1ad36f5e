#include "Classes/Component/Http/RuvHttpController.h"

#include <rapidjson/document.h>

#include <string>
#include <utility>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Socket/RuvJsonReader.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Controller/QorTipPanelController.h"
#include "engine/base/KeepAlive.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"

namespace {

const float kTipSeconds = 1.0f;

// The tip shown for a reply code, or null for a code the controller leaves to the requester.
const char* tipTextOf(int code) {
    switch (code) {
        case HTTP_ERROR_NETWORK:
            return "网络异常";
        case HTTP_ERROR_INVALID_DATA:
            return "通信成功，但服务器返回无效数据";
        case HTTP_ERROR_NO_ANSWER:
            return "超时无应答";
        case HTTP_ERROR_CONNECT_TIMEOUT:
            return "连接超时";
        case HTTP_ERROR_NO_COMMAND:
            return "服务器端没有该命令";
        case HTTP_ERROR_RELOGIN:
            return "发生错误，需要强制用户重新登录";
        case HTTP_ERROR_GATEWAY_CHANGED:
            return "服务器返回gateway地址变更";
        case HTTP_ERROR_SERVER_STOPPED:
            return "停服";
        case HTTP_ERROR_MULTI_DEVICE:
            return "用户在多台设备上登录了同一个账号";
        default:
            return nullptr;
    }
}

// The reply's "code" into `code`; false unless the body is a JSON object whose "code" is an
// integer (a reply of any other shape is not usable).
bool readCode(const std::string& body, int* code) {
    rapidjson::Document document;
    document.Parse(body.c_str(), body.size());
    return !document.HasParseError() && RuvJsonReader::getInt(document, "code", *code);
}

}  // namespace

RuvHttpController* RuvHttpController::getInstance() {
    // The engine's HTTP client already keeps "cookie.txt" in the writable folder for every
    // request, so the controller has no cookie store of its own to set up.
    static RuvHttpController* sm_pHttpController = new RuvHttpController();
    return sm_pHttpController;
}

void RuvHttpController::addToQueue(RuvHttpCommand* command) {
    if (command == nullptr)
        return;
    // Held before the queue is cleared: `command` may be the one waiting now.
    engine::RefPtr<RuvHttpCommand> held(command);
    clearQueue();
    m_vecCmdQueue.push_back(std::move(held));
    doSend();
}

void RuvHttpController::clearQueue() {
    std::list<engine::RefPtr<RuvHttpCommand>> dropped;
    dropped.swap(m_vecCmdQueue);
    for (const engine::RefPtr<RuvHttpCommand>& command : dropped) {
        // A dropped command's callback never runs; letting its target go now frees the
        // requester even while the request still holds the command.
        command->clearCallBackTarget();
    }
}

void RuvHttpController::doSend() {
    if (m_vecCmdQueue.empty())
        return;
    RuvHttpCommand* command = m_vecCmdQueue.front().get();

    engine::HttpRequest* request = new engine::HttpRequest();
    request->setUrl(QorNetDataManager::getInstance()->getWebUrl() + command->getCmdUrl());
    request->setRequestType(command->getType() == 1 ? engine::HttpRequest::Type::POST
                                                    : engine::HttpRequest::Type::GET);
    const std::string body = command->getCmdMsg();
    request->setRequestData(body.data(), body.size());
    request->setTag(command->getCmdTag());
    request->setUserData(command);
    request->setResponseCallback([this](engine::HttpResponse* response) {
        onCallBack(&engine::HttpClient::instance(), response);
    });
    engine::HttpClient::instance().send(request);
    request->release();
}

void RuvHttpController::onCallBack(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    if (response == nullptr) {
        QorTipPanelController::getInstance()->showBlackPanel("未返回数据", kTipSeconds);
        QorLoadingPanelController::getInstance()->clear();
        return;
    }
    const std::vector<char>& data = response->getResponseData();
    const std::string body(data.begin(), data.end());

    engine::Ref* carried = response->getHttpRequest()->getUserData();
    if (m_vecCmdQueue.empty() || carried != m_vecCmdQueue.front())
        return;
    RuvHttpCommand* command = m_vecCmdQueue.front().get();

    int code = 0;
    if (!readCode(body, &code))
        return;

    {
        // The command must outlive its own callback even if that callback replaces it.
        engine::KeepAlive keepCommand(command);
        command->onCallBack(static_cast<Ruv_HTTP_ERROR>(code), body);
        if (!m_vecCmdQueue.empty() && m_vecCmdQueue.front() == command) {
            m_vecCmdQueue.clear();
        }
    }

    if (const char* text = tipTextOf(code)) {
        QorTipPanelController::getInstance()->showBlackPanel(text, kTipSeconds);
        QorLoadingPanelController::getInstance()->clear();
    }
}
