#include "Classes/View/panel/QorOnlineMatchInfoPanel.h"

#include <cstdio>

#include "Classes/App/QorWindowUtil.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kLayout = "qorUI/qorUI_playerInfoAtmatch.ExportJson";
const char* const kUndisplayEvent = "EVENT_CLICK_ONLINE_MATCH_PANEL_UNDISPLAY";
const float kLeft = 70;
const float kLowBottom = 50;
const float kHighTopGap = 350;
const int kNickLine = 1;
const int kLevelLine = 6;

}  // namespace

QorOnlineMatchInfoPanel::QorOnlineMatchInfoPanel()
    : m_pPanel(nullptr), m_nWho(0), m_pLabels{}, m_pLabelSlots{}, m_pTouchListener(nullptr) {}

QorOnlineMatchInfoPanel* QorOnlineMatchInfoPanel::create(int who) {
    return engine::createAutoreleased<QorOnlineMatchInfoPanel>(&QorOnlineMatchInfoPanel::initPanel,
                                                               who);
}

bool QorOnlineMatchInfoPanel::initPanel(int who) {
    return engine::Layer::init() && InitLayer(who);
}

bool QorOnlineMatchInfoPanel::InitLayer(int who) {
    engine::ui::Widget* root = engine::ui::LayoutReader::widgetFromFile(kLayout);
    if (root != nullptr) {
        addChild(root);
    }
    m_pPanel = engine::ui::WidgetFinder::childByName(root, "Panel_1");
    if (m_pPanel == nullptr) {
        engine::Log::write("按钮容器加载失败了！");
        return false;
    }
    const float scale = QorWindowUtil::button_scale;
    m_pPanel->setScale(scale);
    m_nWho = who;
    const float y = who != 0 ? kLowBottom * scale : QorWindowUtil::height - kHighTopGap * scale;
    m_pPanel->setPosition(engine::Vec2(kLeft * scale, y));
    for (int i = 0; i < LINE_COUNT; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "lbl_%d", i + 1);
        m_pLabelSlots[i] = engine::ui::WidgetFinder::childByName(m_pPanel, name);
        if (m_pLabelSlots[i] == nullptr) {
            engine::Log::format("player card layout has no \"%s\"", name);
            return false;
        }
        m_pLabels[i] = engine::Label::createWithSystemFont("", "Arial", 26, engine::Size(),
                                                           engine::TextHAlignment::LEFT);
        m_pLabels[i]->setAnchorPoint(engine::Vec2(0, 0.5f));
        m_pLabelSlots[i]->addChild(m_pLabels[i]);
    }
    m_pLabelSlots[kNickLine]->setColor(engine::Color3B(0, 244, 253));
    m_pLabelSlots[kLevelLine]->setColor(engine::Color3B(0, 255, 0));
    return true;
}

void QorOnlineMatchInfoPanel::updatePanelLabel(USERINFO info) {
    const std::string* lines[LINE_COUNT] = {&info.strUserId, &info.strNick,    &info.strScore,
                                            &info.strRecord, &info.strWinning, &info.strBreaking,
                                            &info.strLevel};
    for (int i = 0; i < LINE_COUNT; ++i) {
        m_pLabels[i]->setString(*lines[i]);
    }
}

void QorOnlineMatchInfoPanel::onEnter() {
    engine::Layer::onEnter();
    m_pTouchListener = engine::EventListenerTouchOneByOne::create();
    // Claimed but not swallowed: the touch that closes the card also acts on what it covers.
    m_pTouchListener->setSwallowTouches(false);
    m_pTouchListener->onTouchBegan = [](engine::Touch*, engine::Event*) {
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kUndisplayEvent);
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        m_pTouchListener, this);
}

void QorOnlineMatchInfoPanel::onExit() {
    engine::Director::instance().getEventDispatcher().removeEventListener(m_pTouchListener);
    m_pTouchListener = nullptr;
    engine::Layer::onExit();
}
