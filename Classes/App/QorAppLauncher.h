#pragma once

#include <string>

#include "engine/base/Application.h"

// The application: starts every service in a fixed order and shows the main menu; going to the
// background stops the frame loop (and every timer with it) until the foreground returns.
class QorAppLauncher : public engine::Application {
public:
    QorAppLauncher() = default;
    ~QorAppLauncher() override = default;

    // Runs the start-up steps; always true.
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    // The host's distribution channel; empty when the host cannot tell.
    std::string getChannel();
    // The host's version text; empty when the host cannot tell.
    std::string getVersion();
};
