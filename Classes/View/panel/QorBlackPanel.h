#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class NineSliceSprite;
}  // namespace engine

// A toast: a black frame with a short text at the window centre that shows for a while, fades
// and hides. It takes no touch.
class QorBlackPanel : public engine::Layer {
public:
    // A new, autoreleased toast of `text`; null when its frame picture is missing.
    static QorBlackPanel* create(std::string text);

    bool InitLayer(std::string text);
    // Builds the frame with its text; null when the frame picture is missing.
    engine::NineSliceSprite* getBalckPanel(std::string text);
    // A new label of `text`, broken into lines of about 60 units.
    engine::Label* setContentText(std::string text);
    // Shows the frame for `seconds`, fades it out over 1 s, then hides it.
    void runOfAction(float seconds);

private:
    bool initWithText(std::string text);

    engine::NineSliceSprite* m_pBack = nullptr;
};
