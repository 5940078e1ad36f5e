/*
 * Keeps a bar, a progress and a ball node in arrays indexed by part, all placed from one percent
 * and the content size. Loading a picture, setting the percent and resizing each lead to
 * onSizeChanged, the one place that lays the parts out. A touch goes through the base handler
 * first, then slideTo turns its world point into a percent.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Create.h"
#include "engine/event/Touch.h"
#include "engine/ui/PictureRenderer.h"
#include "engine/ui/RendererOrder.h"

namespace engine {
namespace ui {

Slider::Slider() {
    setTouchEnabled(true);
}

Slider* Slider::create() {
    return createAutoreleased<Slider>(&Slider::init);
}

void Slider::loadBarTexture(const Picture& picture) {
    loadPart(BAR, picture);
}

void Slider::loadProgressBarTexture(const Picture& picture) {
    loadPart(PROGRESS, picture);
}

void Slider::loadSlidBallTexture(const Picture& picture) {
    loadPart(BALL, picture);
}

void Slider::loadPart(Part part, const Picture& picture) {
    m_pictures[part] = picture;
    // The part number is added to the z order, so the progress draws over the bar and the ball
    // over both. Only the bar may give an unsized widget its size.
    if (replacePictureRenderer(m_renderers[part], picture, RendererOrder::PICTURE + part,
                               part == BAR)) {
        onSizeChanged();
    }
}

void Slider::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, 100);
    onSizeChanged();
}

void Slider::addEventListener(ChangeCallback callback) {
    m_changeCallback = std::move(callback);
}

Widget* Slider::createCloneInstance() const {
    return Slider::create();
}

void Slider::copySpecialProperties(const Widget* source) {
    const auto* slider = static_cast<const Slider*>(source);
    for (int part = 0; part < PARTS; ++part) {
        loadPart(static_cast<Part>(part), slider->m_pictures[part]);
    }
    m_changeCallback = slider->m_changeCallback;
    setPercent(slider->m_percent);
}

void Slider::onSizeChanged() {
    const Size& size = getContentSize();
    PictureRenderer::fit(m_renderers[BAR], m_pictures[BAR], size);
    if (Node* progress = m_renderers[PROGRESS]) {
        // The progress part covers the bar from its left end to the percent.
        Size covered(size.width * static_cast<float>(m_percent) / 100, size.height);
        PictureRenderer::fit(progress, m_pictures[PROGRESS], covered);
    }
    if (Node* ball = m_renderers[BALL]) {
        ball->setPosition(size.width * static_cast<float>(m_percent) / 100, size.height / 2);
    }
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) {
        return false;
    }
    // Runs after the base has claimed the touch and reported BEGAN, so a refused touch leaves the
    // percent alone.
    slideTo(touch->getLocation());
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    slideTo(touch->getLocation());
}

void Slider::slideTo(const Vec2& worldPoint) {
    float width = getContentSize().width;
    if (width <= 0) {
        return;
    }
    float x = convertToNodeSpace(worldPoint).x;
    // The clamp keeps a drag past either end in range: with width 200, x 50 gives 25, x 230 gives
    // 115 and so 100, and x -10 gives 0.
    int percent = std::clamp(static_cast<int>(std::lround(x / width * 100)), 0, 100);
    if (percent == m_percent) {
        return;
    }
    setPercent(percent);
    if (m_changeCallback) {
        // The copy keeps the running function alive if it calls addEventListener on this slider.
        ChangeCallback callback = m_changeCallback;
        callback(this, EventType::PERCENT_CHANGED);
    }
}

}  // namespace ui
}  // namespace engine
