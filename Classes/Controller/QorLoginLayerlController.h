#pragma once

#include "Classes/Data/QorSettingTypes.h"
#include "engine/base/Ref.h"

namespace engine {
class EventListenerCustom;
class Layer;
}  // namespace engine

// The login scene, made fresh at every entry: it keeps the handset record in the settings and
// leaves for the main menu (back) or the hall (logged in), freeing itself as it goes.
class QorLoginLayerlController : public engine::Ref {
public:
    // A new controller; it gives up its one reference itself when the scene is left.
    static QorLoginLayerlController* create();

    ~QorLoginLayerlController() override;

    // Registers the listeners, builds the root layer with its z-order layers and returns it.
    engine::Layer* getLayer();
    void createLayer();
    void destroyLayer();
    void addEventListener();
    void removeEventListener();

private:
    QorLoginLayerlController();
    // Leaves the scene for `type`.
    void leaveFor(emGameSceneType type);

    engine::EventListenerCustom* m_pLoginCancelListener = nullptr;
    engine::EventListenerCustom* m_pLoginSuccessListener = nullptr;
    engine::Layer* m_pLoginLayer = nullptr;  // retained
};
