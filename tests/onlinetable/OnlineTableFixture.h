#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Classes/App/QorAppLauncher.h"
#include "Classes/App/QorSceneController.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"
#include "Classes/Component/Socket/QorNetEventDefine.h"
#include "Classes/Component/Socket/RuvMsgController.h"
#include "Classes/Component/Socket/RuvNetMsgId.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Game/GameController.h"
#include "Classes/Game/QorManualManager.h"
#include "Classes/View/panel/QorBlackPanel.h"
#include "Classes/View/panel/QorDeskMatchPanel.h"
#include "engine/base/FileUtils.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/support/GameServerDouble.h"

inline void* intData(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

// The texts of every label below `node`, depth first, in child order.
inline void collectLabels(engine::Node* node, std::vector<std::string>* texts) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            texts->push_back(label->getString());
        }
        collectLabels(child, texts);
    }
}

// The first node named `name` below `node`, depth first; null when there is none.
inline engine::Node* findBelow(engine::Node* node, const std::string& name) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name) {
            return child;
        }
        if (engine::Node* found = findBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The first view of type T on z-order layer `z` of the table; null when none is shown.
template <class T>
T* viewOn(int z) {
    QorZorderLayerManager* layers = QorZorderLayerManager::getInstance();
    engine::LayerColor* all[] = {layers->m_pZorderLayer1, layers->m_pZorderLayer2,
                                 layers->m_pZorderLayer3, layers->m_pZorderLayer4,
                                 layers->m_pZorderLayer5};
    for (engine::Node* child : all[z - 1]->getChildren()) {
        if (auto* view = dynamic_cast<T*>(child)) {
            return view;
        }
    }
    return nullptr;
}

// The texts of the labels below `node` that are shown now (every node on the way visible).
inline void shownTexts(engine::Node* node, std::vector<std::string>* texts) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) {
            continue;
        }
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            texts->push_back(label->getString());
        }
        shownTexts(child, texts);
    }
}

// Whether a shown label of the strip view Strip reads `text`.
template <class Strip>
bool stripShows(const std::string& text) {
    std::vector<std::string> texts;
    if (Strip* strip = viewOn<Strip>(2)) {
        shownTexts(strip, &texts);
    }
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The real game on a headless engine, connected to the game-server double and seated at table
// "T1" as the hall leaves it, then taken into the online table scene.
class OnlineTableTest : public ::testing::Test {
protected:
    static constexpr int kNoFrameMs = 100;
    static constexpr int kFrameMs = 2000;

    using BeforeTable = void (*)(engine::testing::HeadlessApp& app);

    OnlineTableTest() : OnlineTableTest(nullptr) {}

    // `beforeTable`, when given, runs on the started game before the room is entered.
    explicit OnlineTableTest(BeforeTable beforeTable)
        : m_app(std::make_unique<engine::testing::HeadlessApp>()) {
        engine::FileUtils::instance().setSearchPaths({std::string(QOR_SOURCE_DIR) + "/Resources"});
        m_launcher = new QorAppLauncher();
        m_app->launch(*m_launcher);
        m_app->advanceFrames(1);
        QorGlobalDefine::shared()->setAllowRunAction(false);
        if (beforeTable != nullptr) {
            beforeTable(*m_app);
        }

        server.setAccount(17, "S");
        const unsigned short port = server.start();
        store()->getSeverInfo()->strHost = "127.0.0.1";
        store()->getSeverInfo()->nPort = port;
        me()->nUserId = 17;
        me()->strSessionKey = "S";
        me()->strNick = "Me";
        QorTableInfo* table = store()->getMyTableInfo();
        table->strRoomId = "R01";
        table->nActionTime = 30;
        table->nRoundTime = 20;

        engine::testing::EventRecorder& seated = m_app->recordEvents({NET_EVENT_UPDATE_TABLE_INFO});
        msg()->sendEnterRoom();
        EXPECT_TRUE(pumpUntil([&] { return seated.count(NET_EVENT_UPDATE_TABLE_INFO) > 0; }));
        QorSceneController::getInstance()->gotoSceneByType(SCENE_ONLINE_GAME);
        // Past the fade: the table's listeners hear the screens' own events again.
        m_app->advanceSeconds(1.6);
        takeFrames();
    }

    ~OnlineTableTest() override {
        msg()->Close();
        server.stop();
    }

    engine::testing::HeadlessApp& app() { return *m_app; }
    static RuvMsgController* msg() { return RuvMsgController::getInstance(); }
    static QorNetDataManager* store() { return QorNetDataManager::getInstance(); }
    static QorUserInfo* me() { return store()->getMyUserInfo(); }
    static QorUserInfo* tableOppo() { return store()->getMyTableInfo()->pOppoInfo; }
    static GameController* game() { return GameController::getInstance(); }
    static size_t moves() { return QorManualManager::getInstance()->getManual()->size(); }
    static emGameSceneType scene() { return QorGlobalDefine::shared()->getGameSceneType(); }
    static void post(const std::string& name, void* data = nullptr) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(name, data);
    }

    // Runs frames, giving the receive thread real time, until done() holds (at most 10 s).
    bool pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            m_app->advanceFrames(1);
        }
        return true;
    }

    // Waits in real time, without running frames, until done() holds (at most 10 s): the
    // receive thread queues what arrives, and nothing of it is handled meanwhile.
    static bool waitWithoutFrames(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Runs send() (a push of the double), then frames until the client has posted `event`.
    bool pushAndWait(const std::function<bool()>& send, const char* event) {
        engine::testing::EventRecorder& posted = m_app->recordEvents({event});
        return send() && pumpUntil([&] { return posted.count(event) > 0; });
    }

    // The double pushes `json` as a game event; true once the client has posted `event` for it.
    bool pushGameEvent(const std::string& json, const char* event) {
        return pushAndWait([&] { return server.sendGameEvent(json); }, event);
    }

    // The double pushes table "T1" with the player and, in the other seat, user `userId` with
    // seat status `status` (3 ready); true once the client has posted the table's update.
    bool seatOpponent(int userId, int status) {
        const SseTableInfo table = GameServerDouble::makeTable(
            "T1", {GameServerDouble::makePlayer(17, "Me", 0, 1000),
                   GameServerDouble::makePlayer(userId, "Opp", status, 1200)});
        return pushAndWait([&] { return server.sendTableInfo(table); },
                           NET_EVENT_UPDATE_TABLE_INFO);
    }

    static QorDeskMatchPanel* deskBar() { return viewOn<QorDeskMatchPanel>(2); }

    // Presses the desk bar's button `widget` ("btn_1" ready, "btn_2" change, "btn_3" leave) as
    // the player does; false when no desk bar or no such button is shown.
    bool pressDeskButton(const char* widget) {
        QorDeskMatchPanel* bar = deskBar();
        engine::Node* button =
            bar == nullptr ? nullptr : engine::ui::WidgetFinder::seekWidgetByName(bar, widget);
        if (button == nullptr) {
            return false;
        }
        m_app->tap(engine::testing::HeadlessApp::worldCentre(button));
        return true;
    }

    // Forgets the frames received so far, so that a test reads only its own.
    void takeFrames() {
        for (uint32_t id : server.frameIds()) {
            server.waitForFrame(id, 0);
        }
    }

    // A game in progress with the given side to move.
    void playing(emNetGameTurn turn) {
        post(NET_EVENT_BEGIN);
        store()->setNetGameState(NET_GAME_STATE_PLAYING);
        store()->setNetGameTurn(turn);
    }

    // Puts `count` stones on the board as the server would report them, alternating colours.
    void addMoves(int count) {
        for (int i = 0; i < count; ++i) {
            post(NET_EVENT_MOVE, new tagQorManualItem{i % 2, i, 0});
        }
    }

    // The "data" member of the next play action the double receives, as compact JSON, or empty
    // when none comes.
    std::string nextAction(int timeoutMs = kFrameMs) {
        GameServerFrame frame;
        if (!server.waitForFrame(MSG_REQ_PLAY_ACTION, timeoutMs, &frame)) {
            return "";
        }
        ReqPlayAction action;
        EXPECT_TRUE(frame.inner(&action));
        rapidjson::Document document;
        document.Parse(action.data().c_str());
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        return buffer.GetString();
    }

    // The texts of the toasts now on the toast layer, oldest first.
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (QorBlackPanel* toast : toastPanels()) {
            auto* frame = dynamic_cast<engine::NineSliceSprite*>(toast->getChildren().at(0));
            auto* label = frame == nullptr
                              ? nullptr
                              : dynamic_cast<engine::Label*>(frame->getChildren().at(0));
            texts.push_back(label == nullptr ? "" : label->getString());
        }
        return texts;
    }

    static std::vector<QorBlackPanel*> toastPanels() {
        std::vector<QorBlackPanel*> panels;
        engine::LayerColor* layer = QorZorderLayerManager::getInstance()->m_pZorderLayer5;
        if (layer != nullptr) {
            for (engine::Node* child : layer->getChildren()) {
                if (auto* toast = dynamic_cast<QorBlackPanel*>(child)) {
                    panels.push_back(toast);
                }
            }
        }
        return panels;
    }

    GameServerDouble server;

private:
    std::unique_ptr<engine::testing::HeadlessApp> m_app;
    QorAppLauncher* m_launcher = nullptr;
};
