#pragma once

namespace engine {

// The game's application object: one per process, made by the game's application-init hook
// and kept (never deleted) by the engine. The host calls its lifecycle hooks.
class Application {
public:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The one application object; null before the game made it.
    static Application* getInstance();

    // Starts the game once the window view exists; false when it cannot start.
    virtual bool launch() = 0;
    // The host went to the background.
    virtual void enterBackground() {}
    // The host came back to the foreground.
    virtual void enterForeground() {}
    // The host is to close (its window was closed, it was told to stop): the game ends the
    // way it ends itself. By default the director ends.
    virtual void requestQuit();

protected:
    // Registers this object as the process's application.
    Application();
};

}  // namespace engine
