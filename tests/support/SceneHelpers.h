#pragma once

#include <string>
#include <vector>

#include "Classes/App/QorLoadingUIResource.h"
#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Data/QorPreLoadingWord.h"
#include "Classes/Data/QorXmlUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"

// Set-up and probes shared by the suites that drive the game's screens on a headless engine.
namespace qor::testing {

// How far a test takes the game's start-up; each stage includes the ones before it.
enum class StartUp {
    Frames,     // the window metrics and the frames of the shipped assets
    LocalFile,  // the local data file opened
    Sounds,     // the sound settings read from it
    Settings,   // the common settings read from it
    Texts,      // the built-in texts loaded
};

// Reads files from the game's shipped assets; with `testCopies`, from that folder of the suite's
// test data first.
inline void useGameAssets(const std::string& testCopies = std::string()) {
    std::vector<std::string> paths;
    if (!testCopies.empty()) {
        paths.push_back(std::string(QOR_TEST_DATA_DIR) + "/" + testCopies);
    }
    paths.push_back(std::string(QOR_SOURCE_DIR) + "/Resources");
    engine::FileUtils::instance().setSearchPaths(paths);
}

// Loads what the game's start-up loads, in its order, up to and including `last`.
inline void startUpTo(StartUp last) {
    QorWindowUtil::DoInit();
    QorLoadingUIResource::LoadUIResource();
    if (last >= StartUp::LocalFile) {
        QorXmlUtil::getInstance()->createXmlFile();
    }
    if (last >= StartUp::Sounds) {
        QorMusicUtil::doInit();
    }
    if (last >= StartUp::Settings) {
        QorGlobalDefine::shared()->loadCommonData();
    }
    if (last >= StartUp::Texts) {
        QorPreLoadingWord::getInstance()->PreLoadingWord();
    }
}

// Runs a scene whose root layer carries the five z-order layers, as a scene controller's does;
// returns the root.
inline engine::Layer* runSceneWithZorderLayers() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* root = engine::Layer::create();
    QorZorderLayerManager::getInstance()->resetZorderLayers(root);
    scene->addChild(root);
    engine::Director::instance().runWithScene(scene);
    return root;
}

// The z-order layer `z`, from 1 (lowest) to 5.
inline engine::LayerColor* zorderLayer(int z) {
    QorZorderLayerManager* manager = QorZorderLayerManager::getInstance();
    engine::LayerColor* layers[] = {manager->m_pZorderLayer1, manager->m_pZorderLayer2,
                                    manager->m_pZorderLayer3, manager->m_pZorderLayer4,
                                    manager->m_pZorderLayer5};
    return layers[z - 1];
}

// The children of `parent` of class T, oldest first; none when there is no parent.
template <class T>
std::vector<T*> childrenOf(const engine::Node* parent) {
    std::vector<T*> found;
    if (parent == nullptr) {
        return found;
    }
    for (engine::Node* child : parent->getChildren()) {
        if (T* node = dynamic_cast<T*>(child)) {
            found.push_back(node);
        }
    }
    return found;
}

// A whole press on `node`'s centre: down and up at the same place.
inline void press(engine::testing::HeadlessApp& app, const engine::Node* node) {
    app.tap(engine::testing::HeadlessApp::worldCentre(node));
}

// A press that begins on `node`, slides off to a corner outside the window and ends there.
inline void slideOff(engine::testing::HeadlessApp& app, const engine::Node* node) {
    app.touchBegan(engine::testing::HeadlessApp::worldCentre(node));
    const engine::Vec2 away(-100, -100);
    app.touchMoved(away);
    app.touchEnded(away);
}

// The paths of the sounds played since the audio record was last cleared.
inline std::vector<std::string> playedSounds() {
    std::vector<std::string> paths;
    for (const engine::AudioCall& call : engine::AudioEngine::instance().getRecord()) {
        if (call.kind == engine::AudioCall::Kind::Play) {
            paths.push_back(call.path);
        }
    }
    return paths;
}

// How many button clicks have been played since the audio record was last cleared.
inline int buttonClicks() {
    int count = 0;
    for (const std::string& path : playedSounds()) {
        count += path.rfind("sound/click_btn", 0) == 0 ? 1 : 0;
    }
    return count;
}

// The texts of the labels at and below `node`, parents before children.
inline std::vector<std::string> labelTexts(const engine::Node* node) {
    std::vector<std::string> texts;
    if (node == nullptr) {
        return texts;
    }
    if (auto* label = dynamic_cast<const engine::Label*>(node)) {
        texts.push_back(label->getString());
    }
    for (const engine::Node* child : node->getChildren()) {
        const std::vector<std::string> below = labelTexts(child);
        texts.insert(texts.end(), below.begin(), below.end());
    }
    return texts;
}

// Puts a node on `parent` whose touch listener claims every touch that reaches it and counts
// it in `*touches`, to show whether a view lets touches through to what lies beneath.
inline void addTouchCounter(engine::Node* parent, int* touches) {
    engine::Node* below = engine::Node::create();
    parent->addChild(below);
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [touches](engine::Touch*, engine::Event*) {
        ++*touches;
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, below);
}

// Destroys and frees a controller the test made, as the controller's owner does, and forgets
// it; nothing happens when there is none.
template <class Controller>
void closeController(Controller*& controller) {
    if (controller != nullptr) {
        controller->destroy();
        controller->release();
        controller = nullptr;
    }
}

// Dispatches the custom event `name` with `data`.
inline void post(const std::string& name, void* data = nullptr) {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(name, data);
}

// How many listeners the custom event `name` has.
inline size_t listeners(const std::string& name) {
    return engine::Director::instance().getEventDispatcher().countCustomEventListeners(name);
}

}  // namespace qor::testing
