#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class ClippingNode;
class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;
}  // namespace engine

// Where a panel slides in from.
enum RUNDIRECTION {
    RUNDIRECTION_RIGHT = 0,
    RUNDIRECTION_BOTTOM = 1,
};

// The base of every pop-up panel: the 640 x 960 design page scaled by the button scale and
// centred in the window, over a dim layer that covers the whole window, taking every touch
// that the panel's own widgets leave while it is visible. A subclass hands its layout to
// setClipping, which masks the panel to its frame, and may slide the frame in with runAction.
class QorBasePanel : public engine::LayerColor {
public:
    QorBasePanel();
    ~QorBasePanel() override;

    void onEnter() override;
    void onExit() override;

    // Masks the layout `root` to the rectangle `panel` occupies now and remembers `panel` as
    // the frame that runAction moves.
    void setClipping(engine::Node* root, engine::Node* panel);
    // Slides the frame into its place over 0.6 s from `direction`, when panel animation is on.
    void runAction(RUNDIRECTION direction);
    using engine::Node::runAction;

    // Decides a touch outside the widgets while the touch effect is on; the base hides the
    // panel and lets the touch pass on.
    virtual bool onTouch();
    virtual bool getTouchEffect() const { return m_bTouchEffect; }
    virtual void setTouchEffect(bool touchEffect) { m_bTouchEffect = touchEffect; }

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    engine::EventListenerTouchOneByOne* m_pTouchListener;
    engine::LayerColor* m_pShadeLayer;
    engine::ClippingNode* m_pClippingNode = nullptr;
    engine::Node* m_pClipPanel = nullptr;
    engine::Vec2 m_vOrigin;
    engine::Size m_sPanelSize;
    bool m_bTouchEffect;
};
