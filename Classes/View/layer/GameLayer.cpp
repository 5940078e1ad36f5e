/*
 * Builds the game screen each time the layer enters the stage and takes it down when it leaves.
 * The constructor turns the window metrics into areas held in m_stUIParam, and the steps InitLayer
 * runs all read their sizes from there. The background goes into a clipper whose stencil is cut to
 * the board's shape, and the board is then put behind that hole. The board is a shared singleton
 * that this layer borrows while on stage, so it can pass from one game layer to another.
 */
#include "Classes/View/layer/GameLayer.h"

#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Game/Board.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kBackgroundFrame = "game_bg.png";
const char* const kBoardPicture = "Board_bg.png";
const char* const kTitleLayout = "qorUI/qorUI_gametitle.ExportJson";
const char* const kTwoPlayerTitleFrame = "title-hh.png";
// The title strip's height on the design page.
const float kTitleHeight = 200;
// The board sits under the background, which is cut open where the board picture is opaque.
const int kBoardZ = -1;

}  // namespace

GameLayer* GameLayer::create() {
    engine::Log::format("Debug info: %s,%d", __FILE__, __LINE__);
    return engine::createAutoreleased<GameLayer>(&GameLayer::init);
}

GameLayer::GameLayer() {
    const float width = QorWindowUtil::width;
    const float height = QorWindowUtil::height;
    // What the square board leaves of the height is split in two: a 640 x 960 window gives strips
    // of (960 - 640) / 2 = 160.
    const float strip = (height - width) / 2;
    // The values are positional, so their order must follow the fields of tagUIPARAM: window,
    // scale, board, top strip, button strip.
    m_stUIParam = tagUIPARAM{
        width, height, QorWindowUtil::scale_x, QorWindowUtil::scale_y, width, width, width, strip,
        width, strip};
}

GameLayer::~GameLayer() = default;

tagUIPARAM GameLayer::getUIParam() const {
    return m_stUIParam;
}

void GameLayer::setUIParam(tagUIPARAM param) {
    m_stUIParam = param;
}

void GameLayer::onEnter() {
    engine::Layer::onEnter();
    InitLayer();
}

void GameLayer::onExit() {
    engine::Layer::onExit();
    // The board singleton leaves with the rest, ready for the next game layer.
    removeAllChildren();
    // These pointers own nothing; the child list held the nodes, so they are cleared together with
    // it and the getters return null until the next entry.
    m_pClipper = nullptr;
    m_pBackground = nullptr;
    m_pBoard = nullptr;
}

bool GameLayer::InitLayer() {
    addBackGround();
    addBoard();
    addTopTitle();
    return true;
}

void GameLayer::addBackGround() {
    // Without the frame neither background nor clipper is made, but InitLayer still goes on to the
    // board and the title.
    m_pBackground = engine::Sprite::createWithSpriteFrameName(kBackgroundFrame);
    if (m_pBackground == nullptr) {
        return;
    }
    const float width = m_stUIParam.fWinWidth;
    const float height = m_stUIParam.fWinHeight;
    m_pBackground->setScale(m_stUIParam.fScaleX, m_stUIParam.fScaleY);
    m_pBackground->setPosition(width / 2, height / 2);
    m_pClipper = engine::ClippingNode::create();
    // Inverted clipping draws the background outside the stencil, so the stencil marks the hole
    // and not the visible part.
    m_pClipper->setInverted(true);
    m_pClipper->setAlphaThreshold(0.5f);
    addChild(m_pClipper);
    m_pClipper->addChild(m_pBackground);

    if (Board::getInstance() == nullptr) {
        return;
    }
    // The hole has the board picture's shape, placed and sized as addBoard places the board.
    engine::Node* stencil = engine::Node::create();
    if (engine::Sprite* hole = engine::Sprite::create(kBoardPicture)) {
        const engine::Size& size = hole->getContentSize();
        hole->setPosition(width / 2, height / 2);
        // The size check avoids a division by zero. A 320-wide picture on a 640-wide board gets a
        // scale of 2.
        if (size.width > 0 && size.height > 0) {
            hole->setScale(m_stUIParam.fBoardWidth / size.width,
                           m_stUIParam.fBoardHeight / size.height);
        }
        stencil->addChild(hole);
    }
    m_pClipper->setStencil(stencil);
}

void GameLayer::addBoard() {
    Board* board = Board::getInstance();
    if (board == nullptr) {
        return;
    }
    const engine::Size size = board->getBoardSize();
    if (size.width > 0 && size.height > 0) {
        // The scale is the ratio of the wanted size to the board's own size, as for the hole, so
        // both edges meet; an empty size leaves the board's scale as it was.
        board->setBoardScale(m_stUIParam.fBoardWidth / size.width,
                             m_stUIParam.fBoardHeight / size.height);
    }
    board->setPosition(m_stUIParam.fWinWidth / 2, m_stUIParam.fWinHeight / 2);
    // A game layer entering while the one it replaces still fades out takes the board over.
    board->removeFromParentAndCleanup(false);
    // Once the board has moved here, the former layer's removeAllChildren no longer finds it and
    // cannot take it off this one.
    addChild(board, kBoardZ);
    m_pBoard = board;
}

void GameLayer::addTopTitle() {
    const emGameSceneType scene = QorGlobalDefine::shared()->getGameSceneType();
    if (scene == SCENE_ONLINE_GAME) {
        return;
    }
    engine::ui::Widget* title = engine::ui::LayoutReader::widgetFromFile(kTitleLayout);
    if (title == nullptr) {
        return;
    }
    const float scale = QorWindowUtil::button_scale;
    title->setScale(scale);
    // The title's origin lies its scaled height below the window's top: at height 960 and scale
    // 0.5 that is 960 - 100 = 860.
    title->setPosition(0, m_stUIParam.fWinHeight - kTitleHeight * scale);
    if (scene == SCENE_HUMAN_HUMAN) {
        engine::ui::Widget* container = engine::ui::WidgetFinder::childByName(title, "Panel");
        engine::ui::Widget* image = engine::ui::WidgetFinder::childByName(container, "ImageView_1");
        if (container == nullptr) {
            engine::Log::write("按钮容器加载失败了！");
        } else if (image != nullptr) {
            image->setVisible(false);
            if (engine::Sprite* twoPlayers =
                    engine::Sprite::createWithSpriteFrameName(kTwoPlayerTitleFrame)) {
                // The two-player picture takes the place and the parent of the hidden image, so it
                // follows the title's scale.
                twoPlayers->setPosition(image->getPosition());
                container->addChild(twoPlayers);
            }
        }
    }
    if (engine::LayerColor* strip = QorZorderLayerManager::getInstance()->m_pZorderLayer2) {
        // The title hangs on the shared strip layer and not on this one, so removeAllChildren in
        // onExit does not reach it.
        strip->addChild(title);
    }
}
