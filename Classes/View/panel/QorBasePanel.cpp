/*
 * Gives pop-up panels their placement, dimming, touch blocking and slide-in. onEnter sizes and
 * places the page, then lays the dim layer behind it; onExit takes the touch listener away again.
 * setClipping records the frame and its resting position, and runAction later moves the frame back
 * to that position from outside the mask, so it has no effect before setClipping.
 */
#include "Classes/View/panel/QorBasePanel.h"

#include <climits>

#include "Classes/App/QorWindowUtil.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/event/Event.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/actions/MoveTo.h"

namespace {

const engine::Color4B kClear(77, 77, 77, 0);
const engine::Color4B kShade(77, 77, 77, 50);
const float kSlideSeconds = 0.6f;

}  // namespace

QorBasePanel::QorBasePanel()
    : m_pTouchListener(nullptr), m_pShadeLayer(nullptr), m_bTouchEffect(false) {}

QorBasePanel::~QorBasePanel() = default;

void QorBasePanel::onEnter() {
    engine::LayerColor::onEnter();
    initWithColor(kClear, QorPanelLayout::PAGE_WIDTH, QorPanelLayout::PAGE_HEIGHT);

    m_pTouchListener = engine::EventListenerTouchOneByOne::create();
    m_pTouchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    // A touch that onTouchBegan claims goes no further, which keeps whatever lies behind the panel
    // from reacting.
    m_pTouchListener->setSwallowTouches(true);
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        m_pTouchListener, this);

    QorPanelLayout::placeOnPage(this);
    const float scale = QorWindowUtil::button_scale;
    // The position is read after placeOnPage, since the dim layer's offset is worked out from it.
    const engine::Vec2 position = getPosition();

    // The dim layer is made once: a panel that comes back keeps the one it has.
    if (m_pShadeLayer == nullptr) {
        // The dim layer inherits the panel's scale, so its size is divided by it: at scale 2 a
        // 1280-wide window needs 640.
        m_pShadeLayer = engine::LayerColor::create(kShade, QorWindowUtil::width / scale,
                                                   QorWindowUtil::height / scale);
        // The offset cancels the panel's own position: with the panel at x = 100 and scale 2, the
        // child's -50 becomes -100 and lands on the window's left edge.
        m_pShadeLayer->setPosition(-position.x / scale, -position.y / scale);
        addChild(m_pShadeLayer, INT_MIN);
    }
}

void QorBasePanel::onExit() {
    engine::LayerColor::onExit();
    engine::Director::instance().getEventDispatcher().removeEventListener(m_pTouchListener);
    m_pTouchListener = nullptr;
}

bool QorBasePanel::onTouchBegan(engine::Touch*, engine::Event* event) {
    if (m_bTouchEffect) {
        return onTouch();
    }
    engine::Node* target = event->getCurrentTarget();
    // A hidden panel declines the touch, so it does not block the screen while it is still in the
    // scene.
    return target != nullptr && target->isVisible();
}

bool QorBasePanel::onTouch() {
    setVisible(false);
    return false;
}

void QorBasePanel::setClipping(engine::Node* root, engine::Node* panel) {
    engine::LayerColor* content =
        engine::LayerColor::create(kClear, QorWindowUtil::width, QorWindowUtil::height);
    content->addChild(root);

    m_pClippingNode = engine::ClippingNode::create();
    m_pClippingNode->setInverted(false);
    m_pClippingNode->setAlphaThreshold(0);
    addChild(m_pClippingNode);
    m_pClippingNode->addChild(content, INT_MIN);

    engine::NineSliceSprite* stencilPicture =
        engine::NineSliceSprite::create("Board_bg.png", engine::Rect(140, 140, 140, 140));
    // The frame must stand at its resting place when this runs, because both the stencil and the
    // end of the slide use this position.
    m_vOrigin = panel->getPosition();
    engine::Node* stencil = engine::Node::create();
    m_sPanelSize = panel->getContentSize();
    if (stencilPicture != nullptr) {
        stencil->addChild(stencilPicture);
        stencilPicture->setAnchorPoint(engine::Vec2(0, 0));
        stencilPicture->setPosition(engine::Vec2(0, 0));
        stencilPicture->setContentSize(m_sPanelSize);
    }
    stencil->setContentSize(m_sPanelSize);
    // The stencil is separate from the frame and stays put while the frame slides, so the frame
    // shows just where it overlaps its final rectangle.
    stencil->setPosition(m_vOrigin);
    m_pClippingNode->setStencil(stencil);
    m_pClipPanel = panel;
}

void QorBasePanel::runAction(RUNDIRECTION direction) {
    if (!QorGlobalDefine::shared()->getAllowRunAction() || m_pClipPanel == nullptr) {
        return;
    }
    if (direction == RUNDIRECTION_RIGHT) {
        // The start is one full frame size away: a 500-wide frame resting at x = 70 starts at 570,
        // wholly outside the mask.
        m_pClipPanel->setPosition(m_vOrigin + engine::Vec2(m_sPanelSize.width, 0));
    } else if (direction == RUNDIRECTION_BOTTOM) {
        m_pClipPanel->setPosition(m_vOrigin + engine::Vec2(0, -m_sPanelSize.height));
    }
    m_pClipPanel->runAction(engine::MoveTo::create(kSlideSeconds, m_vOrigin));
}
