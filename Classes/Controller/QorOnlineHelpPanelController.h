#pragma once

#include <string>

#include "engine/base/Ref.h"

class QorOnlineHelpPanel;

// Shows the hall's help on the pop-up layer. It listens to nothing: the hall hears the confirm
// press itself and then destroys this controller.
class QorOnlineHelpPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with the help shown, `text` as
    // its channel line.
    static QorOnlineHelpPanelController* create(const std::string& text);

    void createPanel(const std::string& text);
    // Takes the help off its layer; the controller is not used again.
    void destroy();
    void destroyPanel();

private:
    explicit QorOnlineHelpPanelController(const std::string& text);

    QorOnlineHelpPanel* m_pHelpPanel;
};
