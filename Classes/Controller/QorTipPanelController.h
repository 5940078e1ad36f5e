#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class QorBlackPanel;
class QorTipPanel;

// Speaks to the player outside the screens' own panels: tip dialogs, whose answer comes back to
// the asker as the event named by its base name plus "_TIPPANEL_CONFIRM" with the pressed
// button's index, and toasts. Both go on the top z-order layer of the running scene; with no
// such layer (nothing to show them on) a request is logged and dropped. Every dialog answers
// exactly once, with its own reply name, also while several are open: a press answers for the
// dialog pressed and closes that one only. Main thread only.
class QorTipPanelController : public engine::Ref {
public:
    static QorTipPanelController* getInstance();

    // Shows a dialog of `type` with `text`; a press answers `callerEvent` + "_TIPPANEL_CONFIRM".
    void showPanel(std::string text, int type, std::string callerEvent);
    // Shows a toast with `text` for `seconds`, then fades it out over 1 s.
    void showBlackPanel(std::string text, float seconds);
    // Moves the latest toast's layer to `position`.
    void setPanelPosition(const engine::Vec2& position);
    // Removes the dialog on top, when there is one.
    void destroyTipPanel();

private:
    QorTipPanelController() = default;
    // Answers a press of `dialog`'s button `index`: removes that dialog, then posts its reply.
    void onDialogPressed(QorTipPanel* dialog, int index);
    // The dialog the player can press now (the newest one in the running scene); null if none.
    QorTipPanel* topDialog() const;
    // Removes `dialog` from its layer and forgets it.
    void removeDialog(QorTipPanel* dialog);
    // Forgets the dialogs whose scene has been freed.
    void forgetDetachedDialogs();

    engine::RefPtr<QorBlackPanel> m_pBlackPanel;
    // The dialogs shown, oldest first.
    std::vector<engine::RefPtr<QorTipPanel>> m_pTipPanels;
};
