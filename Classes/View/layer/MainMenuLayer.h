#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class EventListenerKeyboard;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

// The main menu's root layer: the background, the logo and the three buttons that start a game
// against the computer, a game of two players or the online client. A press posts the button's
// event; the back key ends the program through the host while the menu is on screen. Made once
// and shown again at every return to the menu.
class MainMenuLayer : public engine::Layer {
public:
    // A new layer holding its creation reference (it is not autoreleased: the menu controller
    // keeps it for the run); null when it cannot be built.
    static MainMenuLayer* create();

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Titles button `index` (0 to 2) and makes `callback` its touch callback.
    void addBtnListener(int index, std::string title, engine::ui::Widget::TouchCallback callback);
    // Puts a label of `title` on button `index`, over the layout's own title.
    void setBtnTitle(int index, std::string title);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    static const int BUTTON_COUNT = 3;

private:
    MainMenuLayer();
    // The back key (and the two other keys the host may send for it) calls the host's exit.
    void onKeyReleased(int keyCode);

    engine::Node* m_pContainer;
    engine::ui::Button* m_pButtons[BUTTON_COUNT];
    engine::Sprite* m_pBackground;
    engine::Sprite* m_pLogo;
    // Registered while the layer is in the running scene: the engine drops a node's listeners
    // when the scene it leaves is cleaned up, so the menu registers its key listener anew at
    // every entry.
    engine::EventListenerKeyboard* m_pKeyListener;
};
