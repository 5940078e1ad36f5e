#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class QorOnlineResultPanel;

// Shows the result of an online game on the pop-up layer and fills it. It listens to nothing:
// the table scene hears the confirm press itself and then destroys this controller.
class QorOnlineResultPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with an empty result shown.
    static QorOnlineResultPanelController* create();

    ~QorOnlineResultPanelController() override;

    void createPanel();
    // Shows `title` as the result's title.
    void setResultInfo(const std::string& title);
    // Shows the player's nickname, score after the game and change of score.
    void setDisplayPlayerInfo(const std::string& name, int64_t score, int change);
    // Shows the opponent's nickname, score after the game and change of score.
    void setDisplayOppoerInfo(const std::string& name, int64_t score, int change);
    // Takes the result off its layer; the controller is not used again.
    void destroy();
    void destroyPanel();

private:
    QorOnlineResultPanelController();

    QorOnlineResultPanel* m_pResultPanel;
};
