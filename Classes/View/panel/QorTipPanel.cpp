/*
 * Builds a message box whose type picks the layout, the number of buttons and their titles. create
 * passes the text and the type through initWithText to InitLayer, which stores the type before
 * getPanelwithButton does the building. Each button carries its index as its tag, and
 * onTouchButton hands that index to the target set with setCallBack. Until a target is set,
 * presses have no effect.
 */
#include "Classes/View/panel/QorTipPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetFinder.h"

namespace {

// This is also the layout of the result pop-up, so changes to its frame or button show in both.
const char* const kOneButtonLayout = "qorUI/qorUI_resultLayer.ExportJson";
const char* const kTwoButtonLayout = "qorUI/qorUI_tipLayer.ExportJson";

// The titles of the two buttons of each type; null leaves the layout's own title.
const char* const kTitles[][2] = {
    {"确定", nullptr},  // TIPPANEL_TYPE_OK
    {"确定", "取消"},   // TIPPANEL_TYPE_OK_CANCEL
    {"同意", "拒绝"},   // TIPPANEL_TYPE_AGREE_REFUSE
    {"重试", "取消"},   // TIPPANEL_TYPE_RETRY_CANCEL
};

}  // namespace

QorTipPanel::QorTipPanel()
    : m_pButtons{nullptr, nullptr}, m_pPanel(nullptr), m_nType(0), m_nButtonNum(0) {}

QorTipPanel::~QorTipPanel() = default;

// The text is moved along the whole chain of calls down to the label, and each step gives up its
// own copy.
QorTipPanel* QorTipPanel::create(std::string text, int type) {
    return engine::createAutoreleased<QorTipPanel>(&QorTipPanel::initWithText, std::move(text),
                                                   type);
}

bool QorTipPanel::initWithText(std::string text, int type) {
    return engine::LayerColor::init() && InitLayer(std::move(text), type);
}

bool QorTipPanel::InitLayer(std::string text, int type) {
    // Must come before the build: setButtonText reads m_nType, and with the initial 0 the buttons
    // would keep the layout's titles.
    m_nType = type;
    return getPanelwithButton(std::move(text), type) != nullptr;
}

engine::Node* QorTipPanel::getPanelwithButton(std::string text, int type) {
    // Any type other than TIPPANEL_TYPE_OK gets the two-button layout, even a value outside the
    // enum.
    const bool oneButton = type == TIPPANEL_TYPE_OK;
    engine::ui::Widget* root =
        engine::ui::LayoutReader::widgetFromFile(oneButton ? kOneButtonLayout : kTwoButtonLayout);
    m_pPanel = engine::ui::WidgetFinder::childByName(root, "Panel_1");
    if (m_pPanel == nullptr) {
        engine::Log::write("tip dialog: its layout has no frame \"Panel_1\"");
        return nullptr;
    }
    // At most 2, the size of m_pButtons, which findButtons fills.
    m_nButtonNum = oneButton ? 1 : 2;
    if (!QorPanelButtons::findButtons(m_pPanel, "btn_%d", m_nButtonNum, m_pButtons)) {
        return nullptr;
    }
    for (int i = 0; i < m_nButtonNum; ++i) {
        QorPanelButtons::bindButton(
            m_pButtons[i], i,
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType phase) {
                onTouchButton(sender, phase);
            });
        setButtonText(i);
    }
    setClipping(root, m_pPanel);

    // Only makes the label and stores it; placing and attaching it is done below.
    setContentText(std::move(text));
    const engine::Size& frame = m_pPanel->getContentSize();
    // The text sits 20 units above the middle: a 400 by 200 frame gives (200, 120).
    m_pContentLabel->setPosition(frame.width / 2, frame.height / 2 + 20);
    m_pPanel->addChild(m_pContentLabel);
    return m_pPanel;
}

void QorTipPanel::setButtonText(int index) {
    // Types count from 1 and rows from 0: type 3 with index 1 reads kTitles[2][1], "拒绝". Any other
    // type leaves the titles of the layout.
    if (m_nType >= TIPPANEL_TYPE_OK && m_nType <= TIPPANEL_TYPE_RETRY_CANCEL) {
        if (const char* title = kTitles[m_nType - TIPPANEL_TYPE_OK][index]) {
            m_pButtons[index]->setTitleText(title);
        }
    }
}

void QorTipPanel::setContentText(std::string text) {
    m_pContentLabel = engine::Label::createWithSystemFont(text, "Arial", 34);
    m_pContentLabel->setTextColor(engine::Color4B(250, 243, 211, 255));
}

void QorTipPanel::onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // The target is tested before the call through the member pointer, which setCallBack sets
    // together with it.
    if (!QorPanelButtons::pressEnded(type) || m_pCallBackTarget == nullptr) {
        return;
    }
    // The answer may remove this dialog: nothing of it is used afterwards.
    (m_pCallBackTarget->*m_pfnCallBack)(this, static_cast<engine::Node*>(sender)->getTag());
}

void QorTipPanel::onEnter() {
    QorBasePanel::onEnter();
    // Runs on entering the stage, so the dialog slides in when it is shown and not when it is
    // built.
    runAction(RUNDIRECTION_RIGHT);
}

void QorTipPanel::onExit() {
    QorBasePanel::onExit();
}
