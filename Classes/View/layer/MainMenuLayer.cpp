/*
 * Shows the main menu and turns its input into events and a host call. create runs init and
 * InitLayer, which place the background, the logo and the button container and then wire the
 * buttons in one loop. Each button carries its index as a tag; on release onTouchButton uses that
 * tag to pick the custom event to post. The key listener has a shorter life than the rest: onEnter
 * registers it and onExit removes it.
 */
#include "Classes/View/layer/MainMenuLayer.h"

#include <cstdio>
#include <new>
#include <utility>

#include "Classes/App/QorWindowUtil.h"
#include "Classes/Controller/QorMainMenuLayerController.h"
#include "Classes/View/layer/QorLayerSetup.h"
#include "Classes/View/panel/QorPanelButtons.h"
#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kLayout = "qorUI/qorUI_mainLayerMiddle.ExportJson";
const float kTitleSize = 50;
const engine::Vec2 kTitlePosition(132, 47);

// What each button posts, by tag.
const char* const kButtonEvents[MainMenuLayer::BUTTON_COUNT] = {
    "EVENT_MAIN_MENU_HUMAN_COMPUTER",
    "EVENT_MAIN_MENU_HUMAN_HUMAN",
    "EVENT_MAIN_MENU_ONLINE",
};
// Titles and events share the button index, so both arrays must keep the same order.
const char* const kButtonTitles[MainMenuLayer::BUTTON_COUNT] = {"人机对弈", "两人对弈", "联网对弈"};

// The host's back key arrives as 6; 7 and 10 are taken as back keys too.
bool isExitKey(int keyCode) {
    return keyCode == 6 || keyCode == 7 || keyCode == 10;
}

}  // namespace

MainMenuLayer::MainMenuLayer()
    : m_pContainer(nullptr),
      m_pButtons{nullptr, nullptr, nullptr},
      m_pBackground(nullptr),
      m_pLogo(nullptr),
      m_pKeyListener(nullptr) {
    // The controller and its listeners exist before the layer that posts to them.
    QorMainMenuLayerController::getInstance();
}

MainMenuLayer* MainMenuLayer::create() {
    // The nothrow form yields null when memory runs out, which built tests for before it runs the
    // setup.
    return QorLayerSetup::built(new (std::nothrow) MainMenuLayer(), [](MainMenuLayer* layer) {
        return layer->init() && layer->InitLayer();
    });
}

bool MainMenuLayer::InitLayer() {
    const float w = QorWindowUtil::width;
    const float h = QorWindowUtil::height;
    const float bs = QorWindowUtil::button_scale;

    m_pBackground = QorLayerSetup::addBackground(this, "MainLayer.png");
    if (m_pBackground == nullptr) {
        // A false result makes built release the layer, and the children added so far go with it.
        return false;
    }

    m_pLogo = engine::Sprite::createWithSpriteFrameName("logo.png");
    if (m_pLogo == nullptr) {
        return false;
    }
    m_pLogo->setScale(bs);
    // The logo sits at six sevenths of the height: 840 in a window 980 high.
    m_pLogo->setPosition(w * 0.5f, h / 7 * 6);
    addChild(m_pLogo);

    m_pContainer = QorPanelLayout::addContainer(this, kLayout);
    if (m_pContainer == nullptr) {
        return false;
    }
    m_pContainer->setScale(bs);
    // Half the scaled width is taken off the middle to centre the container: in a 640-wide window,
    // a width of 400 at scale 0.5 gives 320 - 100 = 220.
    m_pContainer->setPosition(w * 0.5f - m_pContainer->getContentSize().width * 0.5f * bs,
                              h * 0.28f);

    for (int i = 0; i < BUTTON_COUNT; ++i) {
        char name[16];
        // The layout counts its buttons from 1 while the arrays count from 0, so index 0 looks for
        // "Button_1".
        std::snprintf(name, sizeof(name), "Button_%d", i + 1);
        // The cast gives null for a widget of another type; addBtnListener then skips that index
        // and the menu is still built.
        m_pButtons[i] = dynamic_cast<engine::ui::Button*>(
            engine::ui::WidgetFinder::childByName(m_pContainer, name));
        addBtnListener(i, kButtonTitles[i],
                       [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                           onTouchButton(sender, type);
                       });
    }
    return true;
}

void MainMenuLayer::addBtnListener(int index, std::string title,
                                   engine::ui::Widget::TouchCallback callback) {
    if (index < 0 || index >= BUTTON_COUNT || m_pButtons[index] == nullptr) {
        return;
    }
    setBtnTitle(index, std::move(title));
    // onTouchButton reads this tag back as the index into kButtonEvents, so it must stay equal to
    // the button's index.
    m_pButtons[index]->setTag(index);
    m_pButtons[index]->addTouchEventListener(std::move(callback));
}

void MainMenuLayer::setBtnTitle(int index, std::string title) {
    if (index < 0 || index >= BUTTON_COUNT || m_pButtons[index] == nullptr) {
        return;
    }
    engine::Label* label =
        engine::Label::createWithTTF(title, QorPanelButtons::FONT, kTitleSize, engine::Size(),
                                     engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    label->setPosition(kTitlePosition);
    // The label becomes a child of the button and so moves and scales with it. Each call adds a
    // further label and leaves earlier ones in place.
    m_pButtons[index]->addChild(label);
}

void MainMenuLayer::onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (QorPanelButtons::pressEnded(type)) {
        // The sender is a button wired in InitLayer, which makes the cast to Node valid; the range
        // check below keeps a foreign tag from indexing past the event table.
        const int tag = static_cast<engine::Node*>(sender)->getTag();
        if (tag >= 0 && tag < BUTTON_COUNT) {
            engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
                kButtonEvents[tag]);
        }
    }
}

void MainMenuLayer::onEnter() {
    engine::Layer::onEnter();
    m_pKeyListener = engine::EventListenerKeyboard::create();
    m_pKeyListener->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
        onKeyReleased(static_cast<int>(code));
    };
    // Tying the listener to this node gives it the node's place in the scene graph as its
    // priority.
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        m_pKeyListener, this);
}

void MainMenuLayer::onExit() {
    engine::Layer::onExit();
    engine::Director::instance().getEventDispatcher().removeEventListener(m_pKeyListener);
    // The pointer is cleared because the next onEnter creates a new listener.
    m_pKeyListener = nullptr;
}

void MainMenuLayer::onKeyReleased(int keyCode) {
    if (isExitKey(keyCode)) {
        // A host without the method (no activity to end) leaves the menu as it is.
        engine::HostBridge::instance().callStaticVoidMethod("com.vemo.tarnel.TarnelActivity",
                                                            "doExit", "()V");
    }
}
