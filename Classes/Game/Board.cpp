/*
 * Draws the board and turns touches into chosen intersections. Stones, grid and mark are children
 * of the background sprite, while the members and the two lists hold plain pointers to them, so
 * whatever removes a node must also drop its pointer. The stone and label lists grow and shrink
 * together, newest last. A touch runs through onTouchMoved, which may mark it as a drag, to
 * onTouchEnded, which zooms on the first tap and on the second pauses the taps, restores the scale
 * and posts the intersection.
 */
#include "Classes/Game/Board.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Game/QorGameDefine.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

// Geometry of one board size, fitted to the board and grid pictures.
struct BoardLineSize {
    int lines;
    float stoneScale;
    float cell;
    int margin;
    const char* gridPicture;
};

// Cell and margin belong together: the cells plus both margins span nearly the same width for each
// size, for example 15 * 40 + 2 * 13 = 626 and 13 * 46.5 + 2 * 10 = 624.5.
const BoardLineSize BOARD_LINE_SIZES[] = {
    {GRID_NUM_13, 0.75f, 46.5f, 10, "Board_line13.png"},
    {GRID_NUM_15, 0.6f, 40.0f, 13, "Board_line15.png"},
    {GRID_NUM_17, 0.5f, 35.0f, 17, "Board_line17.png"},
    {GRID_NUM_19, 0.45f, 31.3f, 17, "Board_line19.png"},
};

// The design page the board picture's first scale is taken against.
const float DESIGN_WIDTH = 640;
const float DESIGN_HEIGHT = 960;
// The grid covers this part of the board picture in each direction.
const float GRID_PART = 0.9f;
const float ZOOM = 2;
// A move event of at least this many points on either axis makes the touch a drag.
const float DRAG_STEP = 5;
// How far below and left of the grid a tap still counts as on it.
const float GRID_SLACK = 10;
const int STONE_Z = 0;
const int MARK_Z = 2;
const char* const STEP_FONT = "Arial";
const float STEP_FONT_SIZE = 30;
// The centre of a stone picture, where its step number sits.
const engine::Vec2 STEP_POSITION(35, 35);

// A sprite of the frame, or an empty sprite when the frame is missing (the engine logs it), so
// that the board keeps its stones in step with the record.
engine::Sprite* spriteOfFrame(const std::string& frameName) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

}  // namespace

Board* Board::sm_pInstance = nullptr;

// The instance is stored only after both init steps succeed, so a failed creation is released and
// the next call tries again.
Board* Board::getInstance() {
    if (sm_pInstance != nullptr) {
        return sm_pInstance;
    }
    Board* board = new (std::nothrow) Board();
    if (board == nullptr) {
        engine::Log::write("Board单例创建失败，内存不足！");
        return nullptr;
    }
    if (!board->init() || !board->InitLayer()) {
        engine::Log::write("Board单例创建失败！");
        board->release();
        return nullptr;
    }
    sm_pInstance = board;
    return sm_pInstance;
}

Board::~Board() = default;

bool Board::InitLayer() {
    // A missing picture leaves an empty background: nothing is drawn and no tap lands on it,
    // but the stones and the mark still have their parent.
    m_pBackground = engine::Sprite::create("Board_bg.png");
    if (m_pBackground == nullptr) {
        m_pBackground = engine::Sprite::create();
    }
    const engine::Size& win = engine::Director::instance().getWinSize();
    m_pBackground->setPosition(0, 0);
    // The two axes scale separately, so the picture follows the window's shape: a 720 x 960 window
    // gives 1.125 across and 1 upwards.
    m_pBackground->setScale(win.width / DESIGN_WIDTH, win.height / DESIGN_HEIGHT);
    addChild(m_pBackground);
    setBoardLine();
    m_bDragged = false;
    return true;
}

// Adds a new grid sprite without removing an old one; clearBoard therefore empties the background
// first. A line count that is not in the table leaves the previous cell, margin and stone scale in
// force.
void Board::setBoardLine() {
    m_nLineCount = QorGlobalDefine::shared()->getGridNumType();
    const engine::Size& boardSize = m_pBackground->getContentSize();
    m_fGridWidth = boardSize.width * GRID_PART;
    for (const BoardLineSize& size : BOARD_LINE_SIZES) {
        if (size.lines != m_nLineCount) {
            continue;
        }
        m_fStoneScale = size.stoneScale;
        m_fCell = size.cell;
        m_nMarginX = size.margin;
        m_nMarginY = size.margin;
        m_pLines = engine::Sprite::create(size.gridPicture);
        // The geometry is already set here, so stones and taps still work when the grid picture is
        // missing.
        if (m_pLines != nullptr) {
            const engine::Size& lineSize = m_pLines->getContentSize();
            m_pLines->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            m_pLines->setPosition(boardSize.width / 2, boardSize.height / 2);
            m_pLines->setScale(boardSize.width * GRID_PART / lineSize.width,
                               boardSize.height * GRID_PART / lineSize.height);
            m_pBackground->addChild(m_pLines);
        }
        return;
    }
}

engine::Size Board::getBoardSize() const {
    return m_pBackground->getContentSize();
}

engine::Size Board::getBoardLineSize() const {
    return m_pLines != nullptr ? m_pLines->getContentSize() : engine::Size();
}

void Board::setBoardScale(float sx, float sy) {
    m_pBackground->setScale(sx, sy);
}

// Rows count down from the top while the picture's y grows upwards, hence the subtraction from the
// height. With 15 lines, column 7 lies at 13 + 7 * 40 + 20 = 313.
engine::Vec2 Board::getPointCentre(int x, int y) const {
    const float height = m_pBackground->getContentSize().height;
    return engine::Vec2(m_nMarginX + x * m_fCell + m_fCell / 2,
                        height - (m_nMarginY + y * m_fCell + m_fCell / 2));
}

// The inverse of getPointCentre. A point off the picture yields (0, 0), which is also a real
// corner, so a caller that must tell them apart checks the point first, as onTouchEnded does.
engine::Vec2 Board::getIntersection(const engine::Vec2& point) const {
    if (!isOnBackground(point)) {
        return engine::Vec2(0, 0);
    }
    const float height = m_pBackground->getContentSize().height;
    const float fromTop = height - std::fabs(point.y);
    // Truncation goes towards zero, so a point slightly outside the first cell still counts as
    // index 0: with 15 lines, x = 5 gives (5 - 13) / 40 = -0.2, thus 0. At the far side x = 613
    // gives 15, one past the last column, which onTouchEnded rejects.
    return engine::Vec2(std::trunc((std::fabs(point.x) - m_nMarginX) / m_fCell),
                        std::trunc((fromTop - m_nMarginY) / m_fCell));
}

// Stones must be drawn in the order of play, because deleteOnePiece takes back the one added last.
// Nothing here checks whether the point is already occupied.
void Board::drawOnePiece(int x, int y, int colour, int step, bool sound) {
    engine::Sprite* stone = createPiece(colour, step);
    stone->setScale(m_fStoneScale);
    stone->setPosition(getPointCentre(x, y));
    m_pBackground->addChild(stone, STONE_Z);
    m_vecStones.push_back(stone);
    if (sound) {
        QorMusicUtil::doPlayeEffectMusic(EFFECT_MUSIC_MOVE);
    }
}

// Registers the label itself but leaves the stone to the caller, so drawOnePiece has to add the
// stone to m_vecStones to keep both lists the same length. Any colour other than black gives a
// white stone.
engine::Sprite* Board::createPiece(int colour, int step) {
    const bool black = colour == STONE_COLOR_BLACK;
    engine::Sprite* stone = spriteOfFrame(black ? "piece_black.png" : "piece_white.png");
    engine::Label* label =
        engine::Label::createWithSystemFont(std::to_string(step), STEP_FONT, STEP_FONT_SIZE);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(STEP_POSITION);
    label->setTextColor(black ? engine::Color4B(255, 255, 255, 255)
                              : engine::Color4B(0, 0, 0, 255));
    // A hidden label is still created, so that setNumVisible can show the numbers of stones
    // already on the board.
    label->setVisible(QorGlobalDefine::shared()->getIsShowStepNumber());
    stone->addChild(label);
    m_vecStepLabels.push_back(label);
    return stone;
}

// One mark sprite is made on first need and then moved. It takes the stone scale at its creation,
// so it must be dropped by hideMark when the board size changes.
void Board::showMark(int x, int y) {
    if (m_pMark == nullptr) {
        m_pMark = engine::Sprite::createWithSpriteFrameName("last_mark.png");
        if (m_pMark == nullptr) {
            return;
        }
        m_pMark->setScale(m_fStoneScale);
        m_pBackground->addChild(m_pMark, MARK_Z);
    }
    m_pMark->setPosition(getPointCentre(x, y));
}

void Board::hideMark() {
    if (m_pMark == nullptr) {
        return;
    }
    m_pBackground->removeChild(m_pMark);
    m_pMark = nullptr;
}

void Board::deleteOnePiece(int /*step*/) {
    if (m_vecStones.empty()) {
        return;
    }
    m_pBackground->removeChild(m_vecStones.back());
    m_vecStones.pop_back();
    // The label left the scene with its stone, so its pointer has to go too, or setNumVisible
    // would use a removed node.
    if (!m_vecStepLabels.empty()) {
        m_vecStepLabels.pop_back();
    }
}

void Board::setNumVisible(bool visible) {
    for (engine::Label* label : m_vecStepLabels) {
        label->setVisible(visible);
    }
}

// The listener is registered for the background, so that node is the target to pause or resume.
// Off stage there is no listener and the call has no effect.
void Board::enableBoardListener(bool enable) {
    if (m_pTouchListener == nullptr) {
        return;
    }
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    if (enable) {
        dispatcher.resumeEventListenersForTarget(m_pBackground);
    } else {
        dispatcher.pauseEventListenersForTarget(m_pBackground);
    }
}

// Leaves zoom and position as they are; a caller that wants the normal view also calls resetBoard.
void Board::reset() {
    clearBoard();
    enableBoardListener(true);
}

void Board::newGame(int enable, emGridNumType /*gridNumType*/) {
    clearBoard();
    enableBoardListener(enable != 0);
    resetBoard();
}

// The mark goes first because hideMark uses its pointer, which removeAllChildren would leave
// dangling. The grid goes with the other children, so setBoardLine comes last to add it again.
void Board::clearBoard() {
    hideMark();
    m_pBackground->removeAllChildren();
    m_pLines = nullptr;
    m_vecStones.clear();
    m_vecStepLabels.clear();
    setBoardLine();
}

// Divides by the zoom factor instead of setting a fixed scale, which keeps a scale given through
// setBoardScale: 1.125 zoomed to 2.25 returns to 1.125. The flag prevents a second division.
void Board::resetBoard() {
    if (!m_bNormalScale) {
        m_pBackground->setScale(m_pBackground->getScaleX() / ZOOM,
                                m_pBackground->getScaleY() / ZOOM);
    }
    m_pBackground->setPosition(0, 0);
    m_bNormalScale = true;
}

void Board::onEnter() {
    engine::Layer::onEnter();
    addBoardListener();
    m_bNormalScale = true;
    m_pBackground->setPosition(0, 0);
}

void Board::onExit() {
    engine::Layer::onExit();
    if (m_pTouchListener != nullptr) {
        engine::Director::instance().getEventDispatcher().removeEventListener(
            m_pTouchListener.get());
        // A null listener tells enableBoardListener that the board is off stage.
        m_pTouchListener.reset();
    }
    // The sprites stay children of the background until the next reset.
    m_vecStones.clear();
    m_vecStepLabels.clear();
    hideMark();
}

// Removes a listener still registered before adding the new one, so that one tap is not handled
// twice.
void Board::addBoardListener() {
    if (m_pTouchListener != nullptr) {
        engine::Director::instance().getEventDispatcher().removeEventListener(
            m_pTouchListener.get());
    }
    m_pTouchListener = engine::EventListenerTouchOneByOne::create();
    m_pTouchListener->setSwallowTouches(true);
    m_pTouchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    m_pTouchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMoved(touch, event);
    };
    m_pTouchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        m_pTouchListener.get(), m_pBackground);
}

// Accepts a touch wherever it lands; whether it counts is decided when it ends.
bool Board::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}

void Board::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Vec2 delta = touch->getDelta();
    // The step is that of a single event, not the whole path: a step of (4, 4) is ignored, while
    // (6, 0) makes a drag.
    if (std::fabs(delta.x) < DRAG_STEP && std::fabs(delta.y) < DRAG_STEP) {
        return;
    }
    // Set at the normal scale too, where the board does not move, so that a swipe does not end as
    // a tap that zooms.
    m_bDragged = true;
    if (m_bNormalScale) {
        return;
    }
    // The window width bounds both axes, so the zoomed board can be pulled as far up and down
    // as left and right.
    const float bound = engine::Director::instance().getWinSize().width / 2;
    const engine::Vec2 moved = m_pBackground->getPosition() + delta;
    m_pBackground->setPosition(std::clamp(moved.x, -bound, bound),
                               std::clamp(moved.y, -bound, bound));
}

// At the normal scale a tap on the picture only zooms. Choosing a point therefore needs a zoomed
// board, a touch that was no drag, and a place inside the grid.
void Board::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (m_bDragged) {
        m_bDragged = false;
        return;
    }
    // Node coordinates take out the board's scale and shift, so the same cell sizes hold for the
    // zoomed board.
    const engine::Vec2 point = m_pBackground->convertToNodeSpace(touch->getLocation());
    if (m_bNormalScale && isOnBackground(point)) {
        zoomAbout(touch->getLocation());
        return;
    }
    if (!isInsideGrid(point)) {
        return;
    }
    engine::Vec2 intersection = getIntersection(point);
    if (intersection.x < 0 || intersection.x >= m_nLineCount || intersection.y < 0 ||
        intersection.y >= m_nLineCount) {
        return;
    }
    // The taps are paused before the event goes out because its handler may resume them, as the
    // game controller does for an occupied point. In the reverse order that would be undone.
    enableBoardListener(false);
    resetBoard();
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(EVENT_BOARD_TOUCHENDED,
                                                                          &intersection);
}

void Board::zoomAbout(const engine::Vec2& touchLocation) {
    // Doubling the scale about the board's centre and shifting the board by the tap's offset
    // from the window's centre keeps the tapped point under the finger.
    const engine::Size& win = engine::Director::instance().getWinSize();
    // A tap 100 to the right of the centre would move to 200 by the doubling; the shift of -100
    // brings it back to 100.
    m_pBackground->setScale(m_pBackground->getScaleX() * ZOOM, m_pBackground->getScaleY() * ZOOM);
    m_pBackground->setPosition(win.width / 2 - touchLocation.x, win.height / 2 - touchLocation.y);
    m_bNormalScale = false;
}

bool Board::isOnBackground(const engine::Vec2& point) const {
    const engine::Size& size = m_pBackground->getContentSize();
    return point.x >= 0 && point.x <= size.width && point.y >= 0 && point.y <= size.height;
}

// The inset comes from the width and serves both axes. On a picture 640 wide the grid takes 576,
// the inset is 32, and x is accepted from 22 to 608.
bool Board::isInsideGrid(const engine::Vec2& point) const {
    const engine::Size& size = m_pBackground->getContentSize();
    const float inset = (size.width - m_fGridWidth) / 2;
    return point.x >= inset - GRID_SLACK && point.y >= inset - GRID_SLACK &&
           point.x <= size.width - inset && point.y <= size.height - inset;
}
