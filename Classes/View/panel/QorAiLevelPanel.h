#pragma once

#include "Classes/View/panel/QorChoicePanel.h"

// The level texts of the computer-level chooser: 0 "新手" to 6 "特级大师".
extern const char* const pChrLevel[100];

// The computer-level chooser: seven buttons "新手" to "特级大师", index = level. It answers
// "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_LEVEL" with the released level (0 to 6), or 7 for
// a touch beside its buttons. Used for the computer's level and for the hint's strength.
class QorAiLevelPanel : public QorChoicePanel {
public:
    // A new, autoreleased chooser marking `level`; null when its layout cannot be read.
    static QorAiLevelPanel* create(int level);

    QorAiLevelPanel();
    ~QorAiLevelPanel() override;
};
