#pragma once

#include <gtest/gtest.h>

#include "Classes/App/QorWindowUtil.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Game/Board.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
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
