/*
 * Builds the scene that a fade switches to: the type selects a scene controller, whose root layer
 * becomes the scene's child. The caller records the new type before coming here, so a controller
 * made during the build already reads it as current; on a null result the caller puts the old type
 * back.
 */
#include "Classes/App/QorSceneFactroy.h"

#include "Classes/Controller/QorLoginLayerlController.h"
#include "Classes/Controller/QorMainMenuLayerController.h"
#include "Classes/Controller/QorOnlineGameLayerController.h"
#include "Classes/Controller/QorOnlineHallLayerController.h"
#include "Classes/Controller/QorStandAloneLayerController.h"
#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

QorSceneFactroy* QorSceneFactroy::create(emGameSceneType type) {
    return engine::createAutoreleased<QorSceneFactroy>(&QorSceneFactroy::init, type);
}

QorSceneFactroy::~QorSceneFactroy() = default;

bool QorSceneFactroy::init(emGameSceneType type) {
    if (!engine::Scene::init()) {
        return false;
    }
    engine::Node* layer = nullptr;
    switch (type) {
        case SCENE_MAIN_MENU:
            // The menu comes from a shared controller, whereas the other cases create a controller
            // for each scene.
            layer = QorMainMenuLayerController::getInstance()->getMainMenuLayer();
            break;
        case SCENE_HUMAN_COMPUTER:
        case SCENE_HUMAN_HUMAN:
            layer = QorStandAloneLayerController::create()->getLayer();
            break;
        case SCENE_LOGIN:
            layer = QorLoginLayerlController::create()->getLayer();
            break;
        case SCENE_ONLINE_HALL:
            layer = QorOnlineHallLayerController::create()->getLayer();
            break;
        case SCENE_ONLINE_GAME:
            layer = QorOnlineGameLayerController::create()->getLayer();
            break;
        // No layer is not a failure: the scene is then built without children.
        default:
            break;
    }
    if (layer != nullptr) {
        addChild(layer);
    }
    return true;
}
