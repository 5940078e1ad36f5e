#include "Classes/Controller/QorOnlineRankPanelController.h"

#include <rapidjson/document.h>

#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/RuvHttpCommand.h"
#include "Classes/Component/Socket/RuvJsonReader.h"
#include "Classes/Controller/QorFormRequest.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Controller/QorPopUpView.h"
#include "Classes/View/panel/QorOnlineRankPanel.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

const char* const kBackEvent = "EVENT_CLICK_ONLINE_RANK_PANEL_BUTTON";
const float kReplyTimeOut = 3.0f;

// Reads the ranking array `name` of the reply into `list`, each entry with `valueName` as its
// value; nothing when the reply has no such array. Every entry starts from an empty record, so
// a member an entry lacks reads as empty or 0, and a member of the wrong kind as missing.
void readRanking(const rapidjson::Value& reply, const char* name, const char* valueName,
                 int LISTINFO::*value, std::vector<LISTINFO>& list) {
    const rapidjson::Value* array = RuvJsonReader::getArray(reply, name);
    if (array == nullptr) {
        return;
    }
    list.clear();
    for (const rapidjson::Value& element : array->GetArray()) {
        LISTINFO entry;
        RuvJsonReader::getInt(element, "userId", entry.nUserId);
        RuvJsonReader::getString(element, "nick", entry.strNick);
        RuvJsonReader::getInt(element, valueName, entry.*value);
        list.push_back(entry);
    }
}

}  // namespace

int QorOnlineRankPanelController::nRankId = 0;

QorOnlineRankPanelController* QorOnlineRankPanelController::create(int kind) {
    return new QorOnlineRankPanelController(kind);
}

QorOnlineRankPanelController::QorOnlineRankPanelController(int kind)
    : m_pRankPanel(nullptr), m_bDestroyed(false) {
    doSendGetRank();
    nRankId = kind;
}

QorOnlineRankPanelController::~QorOnlineRankPanelController() = default;

void QorOnlineRankPanelController::doSendGetRank() {
    m_nLoadingTicket = QorLoadingPanelController::getInstance()->show(
        kReplyTimeOut, &QorOnlineRankPanelController::onLoadingTimeOut, this);
    RuvHttpCommand* command = new RuvHttpCommand();
    command->setCmdTag("排行榜");
    command->setCmdUrl("/rank");
    command->setIsPost(false);
    command->setCallBack(this, &QorOnlineRankPanelController::onGetRankCallBack);
    command->send();
    // The controller and the request hold it until the reply.
    command->release();
}

void QorOnlineRankPanelController::onLoadingTimeOut() {
    QorFormRequest::timedOut(m_nLoadingTicket);
    if (!m_bDestroyed) {
        postBack();
    }
}

void QorOnlineRankPanelController::onGetRankCallBack(Ruv_HTTP_ERROR code, std::string body) {
    // The hall has gone on without this list: a list shown now would cover another screen.
    if (m_bDestroyed) {
        return;
    }
    QorLoadingPanelController::getInstance()->clear(m_nLoadingTicket);
    engine::Log::write(code == HTTP_ERROR_NONE ? "获取排行榜成功" : "获取排行榜失败");

    rapidjson::Document reply;
    reply.Parse(body.c_str(), body.size());
    if (reply.HasParseError() || !reply.IsObject()) {
        engine::Log::write("rank list: the reply is not an object");
        postBack();
        return;
    }
    readRanking(reply, "socores", "socores", &LISTINFO::nScore, m_listScore);
    readRanking(reply, "win", "win", &LISTINFO::nWin, m_listWin);
    createPanel(nRankId);
}

void QorOnlineRankPanelController::createPanel(int kind) {
    QorPopUpView::show(m_pRankPanel,
                       QorOnlineRankPanel::create(kind, kind != 0 ? m_listWin : m_listScore),
                       QorZorderLayerManager::getInstance()->m_pZorderLayer3, "rank list");
}

void QorOnlineRankPanelController::destroyPanel() {
    QorPopUpView::remove(m_pRankPanel);
}

void QorOnlineRankPanelController::destroy() {
    m_bDestroyed = true;
    destroyPanel();
}

void QorOnlineRankPanelController::postBack() {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kBackEvent, nullptr);
}
