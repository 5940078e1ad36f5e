#include "Classes/View/panel/QorOnlineChatPanel.h"

#include <utility>

#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace {

const char* const kLayout = "qorUI/qorUI_onlineChat.ExportJson";
const char* const kPressEvent = "EVENT_PLAYER_SELECT_ONLINE_CHAT_TEXT";

bool isPhrase(int index) {
    return index >= 0 && index < QorOnlineChatPanel::BUTTON_COUNT;
}

}  // namespace

int QorOnlineChatPanel::m_nSelectIndex = 0;

QorOnlineChatPanel::QorOnlineChatPanel() : m_pPanel(nullptr), m_pButtons{} {}

QorOnlineChatPanel* QorOnlineChatPanel::create() {
    QorOnlineChatPanel* panel =
        engine::createAutoreleased<QorOnlineChatPanel>(&QorOnlineChatPanel::initPanel);
    if (panel == nullptr) {
        engine::Log::write("聊天面板创建失败！");
    }
    return panel;
}

bool QorOnlineChatPanel::initPanel() {
    return engine::LayerColor::init() && InitLayer();
}

bool QorOnlineChatPanel::InitLayer() {
    m_pPanel = QorPanelLayout::addContainer(this, kLayout, "Panel_1", "资源加载失败了！");
    if (m_pPanel == nullptr) {
        return false;
    }
    // The layout is not scaled into the window, so the list is lifted by the margin that a
    // page of the window's width leaves at the bottom.
    m_pPanel->setPositionY(m_pPanel->getPositionY() + QorPanelLayout::pageOrigin().y);
    if (!QorPanelButtons::findButtons(m_pPanel, "btn_%d", BUTTON_COUNT, m_pButtons)) {
        return false;
    }
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        m_pButtons[i]->setBright(false);
        addBtnListener(i, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onTouchButton(sender, type);
        });
    }
    m_pButtons[m_nSelectIndex]->setBright(true);
    return true;
}

void QorOnlineChatPanel::addBtnListener(int index, engine::ui::Widget::TouchCallback callback) {
    if (!isPhrase(index)) {
        return;
    }
    m_pButtons[index]->setTag(index);
    m_pButtons[index]->addTouchEventListener(std::move(callback));
}

void QorOnlineChatPanel::onTouchButton(engine::Ref* sender,
                                       engine::ui::Widget::TouchEventType type) {
    setBtnEffects(static_cast<engine::Node*>(sender)->getTag());
    QorPanelButtons::reportPress(sender, type, kPressEvent);
}

void QorOnlineChatPanel::setBtnEffects(int index) {
    if (!isPhrase(index)) {
        return;
    }
    m_pButtons[m_nSelectIndex]->setBright(false);
    m_pButtons[index]->setBright(true);
    m_nSelectIndex = index;
}

void QorOnlineChatPanel::onEnter() {
    QorBasePanel::onEnter();
    setTouchEffect(true);
}

void QorOnlineChatPanel::onExit() {
    QorBasePanel::onExit();
}
