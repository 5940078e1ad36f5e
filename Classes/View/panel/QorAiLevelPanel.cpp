/*
 * Supplies the texts and options that turn the generic choice panel into a level chooser.
 */
#include "Classes/View/panel/QorAiLevelPanel.h"

#include "engine/base/Create.h"

// Just the first 7 of the 100 slots hold a text; the rest are null, so an index must stay within 0
// to 6.
const char* const pChrLevel[100] = {"新手", "入门", "初级", "中级", "高级", "大师", "特级大师"};

namespace {

const QorChoicePanel::Options kLevelChoice = {
    "qorUI/qorUI_ailevel.ExportJson",
    "btn_%d",
    pChrLevel,
    7,
    "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_LEVEL",
    engine::Vec2(98, 28),
};

}  // namespace

QorAiLevelPanel::QorAiLevelPanel() : QorChoicePanel(kLevelChoice) {}

QorAiLevelPanel::~QorAiLevelPanel() = default;

QorAiLevelPanel* QorAiLevelPanel::create(int level) {
    return engine::createAutoreleased<QorAiLevelPanel>(&QorAiLevelPanel::initWithChoice, level);
}
