#include "Classes/View/panel/QorPadSizePanel.h"

#include "engine/base/Create.h"

const char* const pChrSize[100] = {"13 X 13", "15 X 15", "17 X 17", "19 X 19"};

namespace {

// The size texts sit two points lower on their buttons than the level texts do.
const QorChoicePanel::Options kSizeChoice = {
    "qorUI/qorUI_chesspadsize.ExportJson",           "Button_%d",          pChrSize, 4,
    "EVENT_CLICK_HUMAN_COMPUTER_SCENE_NEWGAME_SIZE", engine::Vec2(98, 26),
};

}  // namespace

QorPadSizePanel::QorPadSizePanel() : QorChoicePanel(kSizeChoice) {}

QorPadSizePanel::~QorPadSizePanel() = default;

QorPadSizePanel* QorPadSizePanel::create(int gridIndex) {
    return engine::createAutoreleased<QorPadSizePanel>(&QorPadSizePanel::initWithChoice, gridIndex);
}
