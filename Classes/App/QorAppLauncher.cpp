#include "Classes/App/QorAppLauncher.h"

#include "Classes/App/QorLoadingUIResource.h"
#include "Classes/App/QorWindowUtil.h"
#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Controller/QorMainMenuLayerController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Data/QorPreLoadingWord.h"
#include "Classes/Data/QorXmlUtil.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AnalyticsDelegate.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/WindowView.h"

namespace {

const char* const kHostClass = "com.vemo.tarnel.Tarnel";
const char* const kStringSignature = "()Ljava/lang/String;";
// What the stand-alone scene's back button and its menu's quit choice post to leave the scene.
const char* const kLeaveGameEvent = "EVENT_CLICK_HUMAN_COMPUTER_SCENE_BACK";

// The text a static method of the host's main class gives; empty when it has none.
std::string callHostString(const char* method) {
    std::string value;
    engine::HostBridge::instance().callStaticStringMethod(kHostClass, method, kStringSignature,
                                                          &value);
    return value;
}

}  // namespace

bool QorAppLauncher::launch() {
    engine::Director& director = engine::Director::instance();
    if (director.getView() == nullptr) {
        director.setView(engine::WindowView::create("My Game"));
    }
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    QorWindowUtil::DoInit();
    QorLoadingUIResource::LoadUIResource();
    // The local file must be open before the first setting is read.
    QorXmlUtil::getInstance()->createXmlFile();
    QorMusicUtil::doInit();
    QorGlobalDefine::shared()->loadCommonData();
    QorPreLoadingWord::getInstance()->PreLoadingWord();

    engine::Scene* scene = engine::Scene::create();
    if (engine::Node* menu = QorMainMenuLayerController::getInstance()->getMainMenuLayer()) {
        scene->addChild(menu);
    }
    director.runWithScene(scene);

    // The analytics kit's per-frame object lives, and runs, for the whole process.
    engine::AnalyticsDelegate* delegate = new engine::AnalyticsDelegate();
    director.getScheduler().schedule(delegate, &engine::AnalyticsDelegate::mainloop, 0.0f, false);
    QorNetDataManager* netData = QorNetDataManager::getInstance();
    engine::Analytics::instance().startWithAppKey(netData->getUMKey(), getChannel());
    netData->setChannelName(getChannel());
    netData->setVersion(getVersion());
    return true;
}

void QorAppLauncher::enterBackground() {
    engine::Director::instance().stopAnimation();
    engine::Analytics::instance().applicationDidEnterBackground();
}

void QorAppLauncher::enterForeground() {
    engine::Director::instance().startAnimation();
    engine::Analytics::instance().applicationWillEnterForeground();
}

void QorAppLauncher::requestQuit() {
    engine::Director& director = engine::Director::instance();
    const emGameSceneType scene = QorGlobalDefine::shared()->getGameSceneType();
    if (scene == SCENE_HUMAN_COMPUTER || scene == SCENE_HUMAN_HUMAN) {
        // The scene is entered (and listens) from the start of its fade, but the dispatcher is
        // off until the fade ends: end the fade so that the leave event reaches the scene.
        director.completeFade();
        director.getEventDispatcher().dispatchCustomEvent(kLeaveGameEvent);
    }
    director.end();
}

std::string QorAppLauncher::getChannel() {
    return callHostString("getChannel");
}

std::string QorAppLauncher::getVersion() {
    return callHostString("getVersion");
}
