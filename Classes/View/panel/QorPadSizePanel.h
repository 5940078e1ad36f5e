#pragma once

#include "Classes/View/panel/QorChoicePanel.h"

// The size texts of the board-size chooser: 0 "13 X 13" to 3 "19 X 19".
extern const char* const pChrSize[100];

// The board-size chooser: four buttons "13 X 13" to "19 X 19", index = board-size index (0 to 3
// for 13, 15, 17 and 19 lines). It answers "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_SIZE" with
// the released index, or 4 for a touch beside its buttons.
class QorPadSizePanel : public QorChoicePanel {
public:
    // A new, autoreleased chooser marking `gridIndex`; null when its layout cannot be read.
    static QorPadSizePanel* create(int gridIndex);

    QorPadSizePanel();
    ~QorPadSizePanel() override;
};
