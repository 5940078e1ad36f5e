#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/event/EventListenerSet.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

// The button bar of the stand-alone game: six buttons whose titles and callbacks its controller
// sets, and the indicator of the side to move, which follows "CHANGE_TURN" while the bar is on
// stage. A window as wide as the design page in proportion, or wider, gets the upright layout.
class UIButtonPanel : public engine::Layer {
public:
    static const int BUTTON_COUNT = 6;

    // A new, autoreleased bar; null when its layout has no button container.
    static UIButtonPanel* create();

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    // Makes the three pictures of the indicator in the container's "panel_turn".
    void initTurnFlag();
    // The container's own size.
    engine::Size getBtnPanelSize() const;
    void setBtnPanelScale(float sx, float sy);
    // Tags, titles and binds button `index`; an index outside 0..5 is ignored.
    void addBtnListener(int index, const std::string& title,
                        engine::ui::Widget::TouchCallback callback);
    // 0 shows the black box, 1 the white box, any other value the computer picture.
    void setTurnFlag(int side);

    engine::Node* getContainer() const { return m_pContainer; }
    engine::ui::Button* getButton(int index) const;
    engine::Sprite* getBlackFlag() const { return m_pBlackFlag; }
    engine::Sprite* getWhiteFlag() const { return m_pWhiteFlag; }
    engine::Sprite* getAiFlag() const { return m_pAiFlag; }

private:
    bool initBar();

    engine::Node* m_pContainer = nullptr;
    engine::ui::Button* m_pButtons[BUTTON_COUNT] = {};
    engine::Sprite* m_pBlackFlag = nullptr;
    engine::Sprite* m_pWhiteFlag = nullptr;
    engine::Sprite* m_pAiFlag = nullptr;
    engine::EventListenerCustom* m_pTurnListener = nullptr;
    engine::EventListenerSet m_listeners;
};
