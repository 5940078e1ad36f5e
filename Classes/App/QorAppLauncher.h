#pragma once

#include <string>

#include "engine/base/Application.h"

// The application: starts every service in a fixed order and shows the main menu; going to the
// background stops the frame loop (and every timer with it) until the foreground returns; a
// host that closes leaves an offline game the way the player does, so that it is kept.
class QorAppLauncher : public engine::Application {
public:
    QorAppLauncher() = default;
    ~QorAppLauncher() override = default;

    // Runs the start-up steps; always true.
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    // Leaves the stand-alone scene through its own way out (which saves the game and the mode's
    // settings) when it is showing, then ends the program; elsewhere only ends it.
    void requestQuit() override;

    // The host's distribution channel; empty when the host cannot tell.
    std::string getChannel();
    // The host's version text; empty when the host cannot tell.
    std::string getVersion();
};
