#pragma once

#include <functional>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A horizontal slider: a bar, a progress bar over its left part and a ball at the percent.
// Touching or dragging along it sets the percent; it takes touches by default.
class Slider : public Widget {
public:
    // What a slider reports to its change callback.
    enum class EventType { PERCENT_CHANGED };
    // A change callback: the slider and what happened.
    using ChangeCallback = std::function<void(Ref* sender, EventType type)>;

    Slider();

    // A new, autoreleased slider without pictures at 0 percent.
    static Slider* create();

    // Sets the bar picture; the slider takes its size when it has none yet.
    void loadBarTexture(const Picture& picture);
    // Sets the progress picture, drawn over the bar up to the percent.
    void loadProgressBarTexture(const Picture& picture);
    // Sets the ball picture, drawn at the percent.
    void loadSlidBallTexture(const Picture& picture);
    // Sets the percent, clamped to 0..100 (no change callback).
    void setPercent(int percent);
    // The percent, 0..100.
    int getPercent() const { return m_percent; }
    // Sets the callback told when a touch changes the percent.
    void addEventListener(ChangeCallback callback);
    // The nodes drawing the bar, progress and ball; null when a picture is missing.
    Node* getBarRenderer() const { return m_renderers[BAR]; }
    Node* getProgressRenderer() const { return m_renderers[PROGRESS]; }
    Node* getBallRenderer() const { return m_renderers[BALL]; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;
    void onSizeChanged() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;

private:
    enum Part { BAR, PROGRESS, BALL, PARTS };
    void loadPart(Part part, const Picture& picture);
    void slideTo(const Vec2& worldPoint);

    Picture m_pictures[PARTS];
    Node* m_renderers[PARTS] = {nullptr, nullptr, nullptr};
    int m_percent = 0;
    ChangeCallback m_changeCallback;
};

}  // namespace ui
}  // namespace engine
