#pragma once

#include "engine/base/Ref.h"

class QorOnlineRankMiddlePanel;

// Shows the hall's rank bar on the pop-up z-order layer; its presses go straight to the hall.
class QorOnlineRankMiddleController : public engine::Ref {
public:
    // A new controller with its bar shown; the caller holds it.
    static QorOnlineRankMiddleController* create();

    void createOnlineRankMiddleLayer();
    void destroyOnlineRankMiddleLayer();
    // Removes the bar; the controller is then spent.
    void destroy();

    QorOnlineRankMiddlePanel* getRankMiddlePanel() const { return m_pRankMiddlePanel; }

private:
    QorOnlineRankMiddleController();

    QorOnlineRankMiddlePanel* m_pRankMiddlePanel;
};
