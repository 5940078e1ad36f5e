#pragma once

#include <vector>

#include "Classes/Data/QorSettingTypes.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class Sprite;
class Touch;
}  // namespace engine

// The board view: the board picture with its grid, the stones with their step numbers and the
// last-move mark. A move takes two taps: the first zooms the board to twice its size about the
// tapped point (the zoomed board may be dragged), the second picks the intersection, returns to
// the normal scale and posts "EVENT_BOARD_TOUCHENDED" with it. The board knows nothing of rules
// or turns; the game flow draws the stones and switches its touch input on and off.
class Board : public engine::Layer {
public:
    // The one board; created on first use and never destroyed. Null when creation failed.
    static Board* getInstance();
    ~Board() override;

    bool InitLayer();
    // Sets the geometry and the grid picture for the line count of the settings.
    void setBoardLine();
    // The board picture's own size, and the grid picture's.
    engine::Size getBoardSize() const;
    engine::Size getBoardLineSize() const;
    void setBoardScale(float sx, float sy);

    void drawOnePiece(int x, int y, int colour, int step, bool sound);
    engine::Sprite* createPiece(int colour, int step);
    void showMark(int x, int y);
    void hideMark();
    // Removes the newest stone; the argument is not used.
    void deleteOnePiece(int step);
    void setNumVisible(bool visible);
    // Resumes or pauses the taps; only while the board is on stage.
    void enableBoardListener(bool enable);
    // Empties the board, sets it up for the line count of the settings and enables the taps.
    void reset();
    // As reset, but the taps are enabled only when enable is not 0; then back to normal scale.
    // The size comes from the settings; the argument is not used.
    void newGame(int enable, emGridNumType gridNumType);
    // Back to the normal scale and position.
    void resetBoard();

    void onEnter() override;
    void onExit() override;

    // What the board shows, for the game layers and for tests.
    engine::Sprite* getBackground() const { return m_pBackground; }
    const std::vector<engine::Sprite*>& getStones() const { return m_vecStones; }
    const std::vector<engine::Label*>& getStepLabels() const { return m_vecStepLabels; }
    engine::Sprite* getMark() const { return m_pMark; }
    bool isNormalScale() const { return m_bNormalScale; }
    int getLineCount() const { return m_nLineCount; }
    // The centre of intersection (x, y) in the board picture's own coordinates.
    engine::Vec2 getPointCentre(int x, int y) const;
    // The intersection whose cell holds a point of the board picture's own coordinates.
    engine::Vec2 getIntersection(const engine::Vec2& point) const;

private:
    Board() = default;
    // Removes every stone, the mark and the grid, and sets up the size of the settings.
    void clearBoard();
    void addBoardListener();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void zoomAbout(const engine::Vec2& touchLocation);
    bool isOnBackground(const engine::Vec2& point) const;
    bool isInsideGrid(const engine::Vec2& point) const;

    static Board* sm_pInstance;

    // Every other board node is a child of the background.
    engine::Sprite* m_pBackground = nullptr;
    engine::Sprite* m_pLines = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_pTouchListener;  // while on stage
    bool m_bNormalScale = true;
    bool m_bDragged = false;
    float m_fStoneScale = 0.75f;
    float m_fCell = 46.5f;
    int m_nMarginX = 10;
    int m_nMarginY = 10;
    float m_fGridWidth = 0;
    int m_nLineCount = 0;
    engine::Sprite* m_pMark = nullptr;
    // Children of the background (the labels of the stones), oldest first.
    std::vector<engine::Sprite*> m_vecStones;
    std::vector<engine::Label*> m_vecStepLabels;
};
