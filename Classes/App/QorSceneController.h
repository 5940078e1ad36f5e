#pragma once

#include "Classes/Data/QorSettingTypes.h"
#include "engine/base/Ref.h"

// The one way from scene to scene after start-up.
class QorSceneController : public engine::Ref {
public:
    static QorSceneController* getInstance();

    // Records `type` as the current scene type, builds its scene (and with it the new scene
    // controller) at once, and fades from the running scene to it over 1.5 s. The loading
    // overlay of the scene being left goes, with its time-out.
    void gotoSceneByType(emGameSceneType type);

private:
    QorSceneController() = default;
};
