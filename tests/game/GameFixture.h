#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

#include "Classes/App/QorWindowUtil.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorLocalDataIO.h"
#include "Classes/Data/QorXmlUtil.h"
#include "Classes/Game/Board.h"
#include "Classes/Game/GameController.h"
#include "Classes/Game/QorGame.h"
#include "Classes/Game/QorGameDefine.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "Classes/Game/QorManualManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/HeadlessApp.h"

// A headless engine on the design window with the shipped pictures and sprite sheets, and a
// running scene that holds the board the way a game layer does: its origin at the window's
// centre.
class BoardFixture : public ::testing::Test {
protected:
    explicit BoardFixture(bool loadFrames = true) {
        engine::FileUtils::instance().setSearchPaths({QOR_SOURCE_DIR "/Resources"});
        if (loadFrames) {
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile("qorUI/Resource2.plist");
        }
        QorWindowUtil::DoInit();
        settings()->setGameSceneType(SCENE_HUMAN_COMPUTER);
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }

    static engine::Director& director() { return engine::Director::instance(); }
    static QorGlobalDefine* settings() { return QorGlobalDefine::shared(); }
    static Board* board() { return Board::getInstance(); }

    // Puts the board on stage at the window's centre, as the game layers place it.
    void showBoard() {
        const engine::Size& win = director().getWinSize();
        board()->setPosition(win.width / 2, win.height / 2);
        scene->addChild(board());
    }

    // The window point of intersection (x, y) as the board is placed now.
    static engine::Vec2 worldPointOf(int x, int y) {
        return board()->getBackground()->convertToWorldSpace(board()->getPointCentre(x, y));
    }

    engine::testing::HeadlessApp app;
    engine::Scene* scene;
};

// The game flow on the board above, with the local data file open and the game's events
// recorded.
class GameTest : public BoardFixture {
protected:
    GameTest() : events(app.recordEvents({EVENT_CHANGE_TURN, EVENT_GAME_RESULT})) {
        QorXmlUtil::getInstance()->createXmlFile();
    }

    static GameController* controller() { return GameController::getInstance(); }
    static QorGame* game() { return QorGame::getInstance(); }

    // Chooses the mode and its settings, and stores them so that the game's own load keeps them.
    static void configure(emGameSceneType scene, emGridNumType lines,
                          emFirstPlayer firstPlayer = FIRST_PLAYER_HUMAN) {
        settings()->setGameSceneType(scene);
        if (scene == SCENE_HUMAN_COMPUTER) {
            settings()->setHCGridNumType(lines);
            settings()->setHCFirstPlayer(firstPlayer);
        } else {
            settings()->setHHGridNumType(lines);
        }
        settings()->exportData();
    }

    // The board on stage, then the game started or resumed, as the stand-alone scene does it.
    void start() {
        showBoard();
        controller()->InitGame();
    }

    // Zooms with a first tap and places with a second, as the player does.
    void tapIntersection(int x, int y) {
        app.tap(worldPointOf(x, y));
        app.tap(worldPointOf(x, y));
    }

    // Hands the game flow a placing tap directly.
    static void place(int x, int y) {
        engine::Vec2 point(static_cast<float>(x), static_cast<float>(y));
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            EVENT_BOARD_TOUCHENDED, &point);
    }

    // Waits (in real time) for the search to hand its move to the main thread.
    static void waitForSearch() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (engine::MainThreadQueue::instance().pending() == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the search never ended";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Lets the computer's move arrive and its hold-back pass.
    void finishComputerMove() {
        waitForSearch();
        app.advanceSeconds(2.2);
    }

    // Moves the monotonic clock forward to `seconds`.
    void setMonotonicSeconds(double seconds) {
        app.clock().advanceMicros(static_cast<int64_t>(seconds * 1e6) -
                                  app.clock().monotonicMicros());
    }

    static std::vector<tagQorManualItem> copyOf(const std::vector<tagQorManualItem*>& record) {
        std::vector<tagQorManualItem> moves;
        for (const tagQorManualItem* item : record) {
            moves.push_back(*item);
        }
        return moves;
    }
    static std::vector<tagQorManualItem> liveRecord() {
        return copyOf(*QorManualManager::getInstance()->getManual());
    }
    static std::vector<tagQorManualItem> savedRecord() {
        return copyOf(*QorLocalDataIO::getInstance()->getManualFromLocal());
    }
    static size_t stoneCount() { return board()->getStones().size(); }
    int lastTurnEvent() const { return *static_cast<int*>(events.lastUserData(EVENT_CHANGE_TURN)); }
    int lastResultEvent() const {
        return *static_cast<int*>(events.lastUserData(EVENT_GAME_RESULT));
    }

    // Writes a saved record of the mode into the local file, as a previous run left it.
    static void saveRecordInFile(const char* recordName, std::vector<tagQorManualItem> moves,
                                 emGridNumType lines, emFirstPlayer firstPlayer) {
        std::vector<tagQorManualItem*> record;
        for (tagQorManualItem& move : moves) {
            record.push_back(&move);
        }
        QorXmlUtil::getInstance()->writeChessManual(recordName, &record, lines, firstPlayer);
    }

    engine::testing::EventRecorder& events;
};

inline bool operator==(const tagQorManualItem& a, const tagQorManualItem& b) {
    return a.nColor == b.nColor && a.nX == b.nX && a.nY == b.nY;
}

inline std::ostream& operator<<(std::ostream& out, const tagQorManualItem& item) {
    return out << "{" << item.nColor << ", " << item.nX << ", " << item.nY << "}";
}
