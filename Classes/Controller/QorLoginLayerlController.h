#pragma once

#include "Classes/Data/QorSettingTypes.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class Layer;
}  // namespace engine

class QorLoginLayer;
class QorLoginPanelController;
class QorRegisterPanelController;

// The login scene, made fresh at every entry: it keeps the handset record in the settings and
// shows one form at a time, the login form first and the register form on request. It leaves
// for the main menu (back) or the hall (logged in), removing its forms and listeners first and
// giving up its own reference as it goes.
class QorLoginLayerlController : public engine::Ref {
public:
    // A new controller (not autoreleased); it gives up that reference when the scene is left.
    static QorLoginLayerlController* create();

    ~QorLoginLayerlController() override;

    // Registers the listeners, builds the root layer with its z-order layers, opens the login
    // form and returns the layer.
    engine::Layer* getLayer();
    void createLayer();
    void createLoginPanel();
    void destroyLoginPanel();
    void createRegisterPanel();
    void destroyRegisterPanel();
    void addEventListener();
    void removeEventListener();
    // Removes both forms and every listener of the scene.
    void destroyLayer();

private:
    QorLoginLayerlController();
    // Leaves the scene for `type`.
    void leaveFor(emGameSceneType type);

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pLoginCancelListener = nullptr;
    engine::EventListenerCustom* m_pLoginRegisterListener = nullptr;
    engine::EventListenerCustom* m_pLoginGuestListener = nullptr;
    engine::EventListenerCustom* m_pLoginSuccessListener = nullptr;
    engine::EventListenerCustom* m_pRegisterCancelListener = nullptr;
    engine::RefPtr<QorLoginLayer> m_pLoginLayer;
    QorLoginPanelController* m_pLoginPanelController = nullptr;
    QorRegisterPanelController* m_pRegisterPanelController = nullptr;
};
