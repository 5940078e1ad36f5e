#pragma once

#include "Classes/Data/QorSettingTypes.h"
#include "engine/scene/Scene.h"

// The scene of one scene type: its only child is the root layer of that type's scene
// controller (none for SCENE_EMPTY and unknown types).
class QorSceneFactroy : public engine::Scene {
public:
    // A new, autoreleased scene of `type`; null when the scene cannot be set up.
    static QorSceneFactroy* create(emGameSceneType type);

    ~QorSceneFactroy() override;

    // Sets the scene up and adds the root layer of `type`.
    bool init(emGameSceneType type);
};
