#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;
class WindowView;

// What a fade between scenes shows now: the outgoing scene fades to black over the first half,
// then the incoming one fades in from black over the second half.
struct FadeState {
    // Whether a fade is under way.
    bool active = false;
    // The scene being left (held until the fade ends).
    RefPtr<Scene> outgoing;
    // The scene being entered (already entered; also the running scene).
    Scene* incoming = nullptr;
    // Seconds since the fade began.
    double elapsed = 0;
    // Length of the whole fade in seconds.
    double duration = 0;

    // How black the screen is over the scene shown: 0 clear to 1 black.
    float blackLevel() const;
    // The scene to draw under the black: outgoing in the first half, incoming after.
    Scene* visibleScene() const;
};

// Runs the frame loop: the running scene, scene changes (also through a fade), the scheduler,
// actions, the main-thread queue and the autorelease pool. Main thread only.
class Director {
public:
    // The one director of the process.
    static Director& instance();

    // Sets the window size in points (done once at start).
    void setWinSize(const Size& size) { m_winSize = size; }
    // The window size in points.
    const Size& getWinSize() const { return m_winSize; }
    // Sets the window view (retained); null drops it.
    void setView(WindowView* view);
    // The window view; null until set.
    WindowView* getView() const { return m_view.get(); }
    // Sets the time of one frame in seconds.
    void setAnimationInterval(double seconds) { m_interval = seconds; }
    // The time of one frame in seconds; 1/60 by default.
    double getAnimationInterval() const { return m_interval; }
    // Shows or hides the frame statistics overlay.
    void setDisplayStats(bool show) { m_displayStats = show; }
    // Whether the statistics overlay is shown.
    bool isDisplayStats() const { return m_displayStats; }

    // Runs the first scene at once (later calls replace the running scene).
    void runWithScene(Scene* scene);
    // Replaces the running scene at once: the old one exits and is freed at the frame's end.
    // A null scene is logged and the running scene kept.
    void replaceScene(Scene* scene);
    // Replaces the running scene through black over `seconds`. The dispatcher is off for the
    // whole fade; the new scene enters at its start and is the running scene from then on;
    // the old one exits and is released at its end. A null scene is logged and ignored; a
    // fade under way is finished at once first.
    void replaceSceneWithFade(Scene* scene, float seconds);
    // The running scene; null before the first one.
    Scene* getRunningScene() const { return m_running.get(); }
    // What a fade shows now (inactive when none is under way).
    const FadeState& getFadeState() const { return m_fade; }
    // Ends a fade under way at once, as its last frame would: the old scene exits and the
    // dispatcher is on again. Nothing when no fade is under way.
    void completeFade();

    // Stops the frame loop: frames do nothing (no timers, no actions, no queued tasks).
    void stopAnimation() { m_animating = false; }
    // Starts the frame loop again; everything resumes where it stood.
    void startAnimation() { m_animating = true; }
    // Whether frames run.
    bool isAnimationRunning() const { return m_animating; }
    // Asks the host to quit.
    void end() { m_ended = true; }
    // Whether end() was called.
    bool isEnded() const { return m_ended; }

    // One frame of one frame interval: timers, actions, the fade, the main-thread queue, then
    // the autorelease pool. Does nothing while the animation is stopped.
    void mainLoop();
    // Number of frames run so far.
    unsigned long getFrameCount() const { return m_frames; }
    // Back to a fresh process's state, for tests: a fade under way is finished, the running
    // scene exits, is cleaned up and released, every timer, action and listener is dropped, a
    // touch in progress is abandoned, and the view, frame interval, statistics and animation
    // state return to their defaults. Not from inside a frame or a dispatch.
    void reset();
    // Seconds of game time until a frame has work: 0 while an action or a fade runs or work
    // waits for a frame (queued tasks, autoreleased objects), else until the next timer comes
    // due (Scheduler::secondsToNextTimer); infinity when nothing waits or frames do nothing.
    double secondsUntilWork() const;

    // The scheduler.
    Scheduler& getScheduler() { return *m_scheduler; }
    // The event dispatcher.
    EventDispatcher& getEventDispatcher() { return *m_dispatcher; }
    // The action manager.
    ActionManager& getActionManager() { return *m_actions; }

private:
    static constexpr double DEFAULT_INTERVAL = 1.0 / 60.0;

    Director();
    void stepFade(double dt);

    Size m_winSize;
    RefPtr<WindowView> m_view;
    double m_interval = DEFAULT_INTERVAL;
    bool m_displayStats = false;
    RefPtr<Scene> m_running;
    FadeState m_fade;
    bool m_animating = true;
    bool m_ended = false;
    unsigned long m_frames = 0;
    Scheduler* m_scheduler;
    EventDispatcher* m_dispatcher;
    ActionManager* m_actions;
};

}  // namespace engine
