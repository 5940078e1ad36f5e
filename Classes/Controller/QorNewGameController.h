#pragma once

#include "Classes/Data/QorSettingTypes.h"
#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class EventCustom;
class Node;
}  // namespace engine

class QorAiLevelPanel;
class QorPadSizePanel;
class UINewGamePanel;

// Drives the new-game pop-up of the offline game: the player sets who opens, the computer's
// level and the board size on working copies, the level and size rows opening their choosers
// above the panel. "确定" stores the three choices in the settings store, posts
// "EVENT_CLICK_HUMAN_COMPUTER_SCENE_SAVE_DATA" and then "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME"
// with 1; "取消" stores nothing and posts it with null. Either post is the last thing the
// controller does: its owner destroys and frees it while handling it. Main thread only.
class QorNewGameController : public engine::Ref {
public:
    // A new controller with its panel shown on the pop-up layer; the caller owns it.
    static QorNewGameController* create();

    ~QorNewGameController() override;

    // Shows the panel with the stored first player, level and board size as working values.
    void createLayer();
    void destroyLayer();
    void addEventListener();
    void removeEventListener();
    // The stored board size of the current scene as an index (15 -> 1, 17 -> 2, 19 -> 3, any
    // other -> 0), kept as the working index.
    int getGridNum();
    // Stores board-size index `index` (0 to 3) as the current scene's board size; other
    // indexes change nothing.
    void setGridNum(int index);
    // Stores the three working values and asks the scene to save its settings.
    void saveData();
    // Opens the level chooser on the working level, unless it is open.
    void createAILevelPanel();
    void destroyAILevelPanel();
    // Opens the size chooser on the working index, unless it is open.
    void createPadSizePanel();
    void destroyPadSizePanel();
    // Removes the panel, both choosers and the listeners.
    void destroy();

private:
    QorNewGameController();

    void onMenuPress(engine::EventCustom* event);
    void onLevelAnswer(engine::EventCustom* event);
    void onSizeAnswer(engine::EventCustom* event);
    // Puts `panel` on the pop-up layer; false (logged) when there is no such layer.
    static bool showOnPopupLayer(engine::Node* panel);
    // Takes `panel` off its layer and forgets it.
    template <class Panel>
    static void removePanel(Panel*& panel);

    UINewGamePanel* m_pNewGamePanel;
    QorPadSizePanel* m_pPadSizePanel;
    QorAiLevelPanel* m_pAiLevelPanel;
    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pMenuListener;
    engine::EventListenerCustom* m_pSizeListener;
    engine::EventListenerCustom* m_pLevelListener;
    int m_nComputerLevel;
    int m_nGridIndex;
    emFirstPlayer m_nFirstPlayer;
};
