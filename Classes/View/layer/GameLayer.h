#pragma once

#include "Classes/View/layer/tagUIPARAM.h"
#include "engine/scene/Layer.h"

namespace engine {
class ClippingNode;
class Sprite;
}  // namespace engine

class Board;

// The root layer of a game screen: the background with a board-shaped hole, the board showing
// through it, and (but at the online table) the title on the strip layer. It builds that
// content each time it enters the stage and drops it when it leaves; the screen areas are fixed
// from the window metrics when the layer is made.
class GameLayer : public engine::Layer {
public:
    // A new, autoreleased layer; null when it cannot be set up.
    static GameLayer* create();
    GameLayer();
    ~GameLayer() override;

    // A copy of the screen areas.
    virtual tagUIPARAM getUIParam() const;
    virtual void setUIParam(tagUIPARAM param);

    void onEnter() override;
    void onExit() override;

    bool InitLayer();
    void addBackGround();
    void addBoard();
    void addTopTitle();

    // What the layer shows now, for the scene and for tests; null when not there.
    engine::ClippingNode* getClipper() const { return m_pClipper; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    Board* getBoard() const { return m_pBoard; }

private:
    engine::ClippingNode* m_pClipper = nullptr;
    Board* m_pBoard = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    tagUIPARAM m_stUIParam;
};
