#pragma once

#include <string>
#include <vector>

#include "Classes/Component/Http/RuvHttpError.h"
#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/View/panel/LISTINFO.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class QorOnlineRankPanel;

// Asks the account server for both rankings under the loading overlay and, once the reply has
// been read, shows the list of the kind it was made for on the pop-up layer. It has no
// listener: the hall hears the list's back press and destroys this controller. When no list
// can be shown (no reply in time, an unreadable reply) it posts that back press itself, so the
// hall returns to the screen the list was opened from. Main thread only.
class QorOnlineRankPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) whose request is out; `kind` 0
    // shows the score ranking, any other value the wins ranking.
    static QorOnlineRankPanelController* create(int kind);

    ~QorOnlineRankPanelController() override;

    void doSendGetRank();
    void onLoadingTimeOut();
    void onGetRankCallBack(Ruv_HTTP_ERROR code, std::string body);
    void createPanel(int kind);
    void destroyPanel();
    // Takes the list away; a reply that comes later is ignored.
    void destroy();

    // The list while it is shown; null otherwise.
    QorOnlineRankPanel* getRankPanel() const { return m_pRankPanel.get(); }
    const std::vector<LISTINFO>& getWinList() const { return m_listWin; }
    const std::vector<LISTINFO>& getScoreList() const { return m_listScore; }

    // The kind of list the next reply shows.
    static int nRankId;

private:
    explicit QorOnlineRankPanelController(int kind);
    // Asks the hall to go back to where the list was opened from.
    static void postBack();

    engine::RefPtr<QorOnlineRankPanel> m_pRankPanel;  // while shown
    std::vector<LISTINFO> m_listWin;
    std::vector<LISTINFO> m_listScore;
    bool m_bDestroyed;
    // The overlay of the request out, which only its own reply or time-out takes down.
    QorLoadingPanelController::Ticket m_nLoadingTicket = 0;
};
