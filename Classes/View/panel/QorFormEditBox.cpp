/*
 * Creates the form fields with one common look and switches their text between normal and error
 * colour.
 */
#include "Classes/View/panel/QorFormEditBox.h"

namespace {
const engine::Size kFieldSize(240, 50);
const engine::Color3B kRed(255, 0, 0);
const int kFieldZ = 2;
}  // namespace

engine::ui::EditBox* QorFormEditBox::addField(engine::Node* container, const engine::Vec2& centre,
                                              int maxLength, bool password) {
    engine::ui::EditBox* box = engine::ui::EditBox::create(kFieldSize);
    box->setPosition(centre);
    box->setFontColor(engine::Color3B::BLACK);
    box->setMaxLength(maxLength);
    box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    // Only the plain field gets the e-mail keyboard; a password field keeps the box's default
    // input mode.
    if (password) {
        box->setInputFlag(engine::ui::EditBox::InputFlag::PASSWORD);
    } else {
        box->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
        box->setInputMode(engine::ui::EditBox::InputMode::EMAIL_ADDRESS);
    }
    container->addChild(box, kFieldZ);
    return box;
}

// Clearing the mark restores black, the colour addField starts with, so both must change together.
void QorFormEditBox::setRed(engine::ui::EditBox* box, bool red) {
    if (box != nullptr) {
        box->setFontColor(red ? kRed : engine::Color3B::BLACK);
    }
}
