#pragma once

#include <string>

#include "engine/base/Ref.h"

class QorSoftInfoPanel;

// Shows the about panel on the pop-up layer with the version text it is given. It has no
// listener: the offline menu hears the panel's close press and destroys this controller.
class QorSoftInfoPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its panel shown.
    static QorSoftInfoPanelController* create(std::string version);

    void createPanel(std::string version);
    // Takes the panel off its layer.
    void destroy();
    void destroyPanel();

private:
    QorSoftInfoPanelController();

    QorSoftInfoPanel* m_pSoftInfoPanel;
};
