#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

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

    QorResultPanel* getResultPanel() const { return m_pResultPanel.get(); }

private:
    explicit QorResultPanelController(int result);

    // Held while shown, so that destroy never touches a pop-up that left with its scene.
    engine::RefPtr<QorResultPanel> m_pResultPanel;
    int m_nResult;
};
