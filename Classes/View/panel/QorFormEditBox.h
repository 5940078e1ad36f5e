#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/EditBox.h"

// The text fields of the account forms: 240 x 50 over no picture of their own (the layout draws
// the frame), black text, no placeholder, the return key "done".
class QorFormEditBox {
public:
    // A field centred at `centre` of `container`, at local z 2, holding at most `maxLength`
    // characters: a masked password field, or one shown as typed without word suggestions and
    // with the e-mail keyboard.
    static engine::ui::EditBox* addField(engine::Node* container, const engine::Vec2& centre,
                                         int maxLength, bool password);
    // Colours the text of `box` (nothing for null).
    static void setRed(engine::ui::EditBox* box, bool red);
};
