#include "Classes/App/QorSceneController.h"

#include "Classes/App/QorSceneFactroy.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

const float kFadeSeconds = 1.5f;

}  // namespace

QorSceneController* QorSceneController::getInstance() {
    static QorSceneController* sm_pInstance = new QorSceneController();
    return sm_pInstance;
}

void QorSceneController::gotoSceneByType(emGameSceneType type) {
    // The overlay belongs to the scene being left; its time-out must not call back into it.
    QorLoadingPanelController::getInstance()->clear();
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    const emGameSceneType previous = settings->getGameSceneType();
    settings->setGameSceneType(type);
    QorSceneFactroy* scene = QorSceneFactroy::create(type);
    if (scene == nullptr) {
        // The running scene stays, so its type stays the current one too.
        engine::Log::format("scene %d could not be built; the running scene stays", type);
        settings->setGameSceneType(previous);
        return;
    }
    engine::Director::instance().replaceSceneWithFade(scene, kFadeSeconds);
}
