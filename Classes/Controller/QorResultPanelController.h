#pragma once

#include "engine/base/Ref.h"

class QorResultPanel;

// Shows the result pop-up of a finished stand-alone game on the top z-order layer. It has no
// listener: the stand-alone scene hears the pop-up's confirm event and destroys it.
class QorResultPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) showing `result`, an
    // emGameResultCode.
    static QorResultPanelController* create(int result);
    ~QorResultPanelController() override;

    void createPanel();
    // Removes the pop-up from the layer it was added to.
    void destroyPanel();
    void destroy() { destroyPanel(); }

    QorResultPanel* getResultPanel() const { return m_pResultPanel; }

private:
    explicit QorResultPanelController(int result);

    QorResultPanel* m_pResultPanel = nullptr;  // retained while shown
    int m_nResult;
};
