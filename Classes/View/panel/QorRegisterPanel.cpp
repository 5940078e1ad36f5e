/*
 * Builds the registration form: two buttons and a row of edit boxes placed from a table. Unlike
 * pages that tolerate gaps, it refuses to build unless the container and all its buttons are
 * found. A press only posts an event with the button's index; the listener then reads the fields
 * through the getters and can mark wrong ones with setLabelRed. Checking the input is left to that
 * listener, including whether the two passwords match.
 */
#include "Classes/View/panel/QorRegisterPanel.h"

#include <utility>

#include "Classes/View/panel/QorFormEditBox.h"
#include "Classes/View/panel/QorLoginEventDefine.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {

const char* const kLayout = "qorUI/qorUI_register.ExportJson";
// The index of a title is its button's tag and the number the press event carries.
const char* const kTitles[QorRegisterPanel::BUTTON_COUNT] = {"注册", "返回"};

// Where each field stands in the container, how long it may be and whether it is masked; the
// e-mail field stands apart, below the three account fields.
struct FieldSpec {
    engine::Vec2 centre;
    int maxLength;
    bool password;
};
// Row order must agree with the FIELD_ constants, because the getters use those to index the boxes
// built from this table. The account fields are 98 apart in height (570, 472, 374), while the
// e-mail field sits 174 below the last of them.
const FieldSpec kFields[QorRegisterPanel::FIELD_COUNT] = {
    {engine::Vec2(350, 570), 30, false},
    {engine::Vec2(350, 472), 20, true},
    {engine::Vec2(350, 374), 20, true},
    {engine::Vec2(350, 200), 40, false},
};

}  // namespace

QorRegisterPanel* QorRegisterPanel::create() {
    return engine::createAutoreleased<QorRegisterPanel>(&QorRegisterPanel::initPanel);
}

QorRegisterPanel::~QorRegisterPanel() = default;

bool QorRegisterPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorRegisterPanel::InitLayer() {
    m_pPanel = QorPanelButtons::loadContainer(this, kLayout, "Panel_1");
    // The short circuit keeps findButtons from running on a null container. Since it returns false
    // if any button is missing, settingButton can later use all entries without null checks.
    if (m_pPanel == nullptr ||
        !QorPanelButtons::findButtons(m_pPanel, "btn_%d", BUTTON_COUNT, m_pButtons)) {
        return false;
    }
    for (int i = 0; i < FIELD_COUNT; ++i) {
        m_pEditBoxes[i] = QorFormEditBox::addField(m_pPanel, kFields[i].centre,
                                                   kFields[i].maxLength, kFields[i].password);
    }
    settingButton();
    return true;
}

void QorRegisterPanel::settingButton() {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        addPanelListener(i, kTitles[i],
                         [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                             onTouchButton(sender, type);
                         });
    }
}

// The index is used as it comes, so it must lie between 0 and BUTTON_COUNT - 1, and the buttons
// must already have been found.
void QorRegisterPanel::addPanelListener(int index, std::string title,
                                        engine::ui::Widget::TouchCallback callback) {
    QorPanelButtons::bindTitledButton(m_pButtons[index], index, title, std::move(callback));
}

void QorRegisterPanel::onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    QorPanelButtons::reportPress(sender, type, EVENT_CLICK_ONLINE_REGISTER_BUTTON);
}

// Reads the box at the moment of the call, so the getters return the current input and keep no
// copy. The index is not checked; the getters pass only FIELD_ constants.
std::string QorRegisterPanel::fieldText(int index) const {
    return m_pEditBoxes[index]->getText();
}

std::string QorRegisterPanel::getUserName() const {
    return fieldText(FIELD_NAME);
}

std::string QorRegisterPanel::getUserPwd() const {
    return fieldText(FIELD_PASSWORD);
}

std::string QorRegisterPanel::getUserPwdConfirm() const {
    return fieldText(FIELD_PASSWORD_AGAIN);
}

std::string QorRegisterPanel::getUserEmail() const {
    return fieldText(FIELD_EMAIL);
}

void QorRegisterPanel::setLabelRed(int index) {
    // An index outside the fields does nothing, so a caller may pass a value such as -1 for no
    // field.
    if (index >= 0 && index < FIELD_COUNT) {
        QorFormEditBox::setRed(m_pEditBoxes[index], true);
    }
}

// Marks add up, since setLabelRed changes one box and leaves the others; this resets all of them,
// so call it before marking the result of a new check.
void QorRegisterPanel::setLabelBlack() {
    for (engine::ui::EditBox* box : m_pEditBoxes) {
        QorFormEditBox::setRed(box, false);
    }
}

void QorRegisterPanel::onEnter() {
    QorBasePanel::onEnter();
    runAction(RUNDIRECTION_RIGHT);
}

void QorRegisterPanel::onExit() {
    QorBasePanel::onExit();
}
