#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WindowView.h"
#include "engine/testing/HeadlessApp.h"
#include "tests/support/EngineSuiteTest.h"

namespace {

using namespace engine;

using HeadlessAppTest = qor::testing::EngineSuiteTest;

// A small game: a layer named "root" holding a button-like node and a label.
class SampleApp : public Application {
public:
    bool launch() override {
        Director& director = Director::instance();
        if (director.getView() == nullptr) {
            director.setView(WindowView::create("My Game"));
        }
        director.setAnimationInterval(1.0 / 60);
        Scene* scene = Scene::create();
        Layer* root = Layer::create();
        root->setName("root");
        scene->addChild(root);
        Node* button = Node::create();
        button->setName("button");
        button->setContentSize(Size(100, 50));
        button->setPosition(200, 300);
        root->addChild(button);
        Label* label = Label::createWithSystemFont("0", "Arial", 30);
        label->setName("count");
        button->addChild(label);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [button, label](Touch* touch, Event*) {
            if (!button->getBoundingBoxInWorld().containsPoint(touch->getLocation())) {
                return false;
            }
            label->setString(std::to_string(std::stoi(label->getString()) + 1));
            return true;
        };
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, button);
        director.runWithScene(scene);
        return true;
    }
};

TEST_F(HeadlessAppTest, LaunchesAnApplicationAndDrivesItByNamesAndTime) {
    engine::testing::HeadlessApp app(Size(720, 1280));
    SampleApp game;
    EXPECT_EQ(Application::getInstance(), &game);
    ASSERT_TRUE(app.launch(game));
    EXPECT_EQ(Director::instance().getWinSize(), Size(720, 1280));
    EXPECT_EQ(Director::instance().getView()->getTitle(), "My Game");

    EXPECT_EQ(app.labelString("root/button/count"), "0");
    EXPECT_TRUE(app.tapNode("root/button"));
    EXPECT_TRUE(app.tapNode("root/button"));
    EXPECT_EQ(app.labelString("root/button/count"), "2");
    EXPECT_FALSE(app.tapNode("root/nothing"));
    app.tap(Vec2(10, 10));  // outside the button
    EXPECT_EQ(app.findNodeRecursive("count"), app.findNode("root/button/count"));
    EXPECT_EQ(app.labelString("root/button"), "");  // not a label

    int64_t before = Clock::monotonicMicros();
    unsigned long frames = Director::instance().getFrameCount();
    app.advanceSeconds(1.5);
    EXPECT_EQ(Director::instance().getFrameCount() - frames, 90u);
    EXPECT_EQ(Clock::monotonicMicros() - before, 1'500'000);
}

TEST_F(HeadlessAppTest, GivesAFreshWritableFolderAndCapturesTheLog) {
    std::string folder;
    {
        engine::testing::HeadlessApp app;
        folder = app.writablePath();
        EXPECT_EQ(FileUtils::instance().getWritablePath(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        Director::instance().replaceScene(nullptr);
        EXPECT_TRUE(app.logContains("no scene"));
        EXPECT_FALSE(app.logLines().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
