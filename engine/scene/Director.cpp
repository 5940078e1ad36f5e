/*
 * Drives the game one frame at a time and owns the change from one scene to the next. Each frame
 * steps timers and actions, which may change the scene, then the fade, queued tasks and the
 * autorelease pool. Scene changes share m_running and m_fade, and each one finishes a fade under
 * way before it touches either. During a fade both scenes are entered: m_running holds the new one
 * and m_fade the old one.
 */
#include "engine/scene/Director.h"

#include <limits>
#include <utility>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Seconds.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/WindowView.h"
#include "engine/scene/actions/ActionManager.h"

namespace engine {

float FadeState::blackLevel() const {
    if (!active || duration <= 0) {
        return 0;
    }
    double progress = elapsed / duration;
    // Rises to 1 at the midpoint and falls again: in a fade of 2 seconds, 0.5 s gives progress
    // 0.25 and level 0.5, 1 s gives 1, and 1.5 s gives 0.5 again.
    double level = progress < 0.5 ? progress * 2 : (1 - progress) * 2;
    return static_cast<float>(level < 0 ? 0 : (level > 1 ? 1 : level));
}

Scene* FadeState::visibleScene() const {
    if (!active) {
        return nullptr;
    }
    return elapsed * 2 < duration ? outgoing.get() : incoming;
}

Director& Director::instance() {
    // Never destroyed: nodes freed late in the process still reach its services.
    static Director* director = new Director();
    return *director;
}

Director::Director()
    : m_scheduler(new Scheduler()),
      m_dispatcher(new EventDispatcher()),
      m_actions(new ActionManager()) {
    MainThread::fix();
}

void Director::setView(WindowView* view) {
    m_view = view;
}

void Director::runWithScene(Scene* scene) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (m_running != nullptr) {
        replaceScene(scene);
        return;
    }
    if (scene == nullptr) {
        Log::write("Director: no scene to run");
        return;
    }
    m_running = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (scene == nullptr) {
        Log::write("Director: no scene to change to; the running scene stays");
        return;
    }
    // This comes before the comparison with m_running, so asking for the scene being faded to just
    // cuts the fade short.
    completeFade();
    if (scene == m_running) {
        return;
    }
    Scene* old = m_running.detach();
    m_running = scene;
    if (old != nullptr) {
        old->onExit();
        old->cleanup();
        // Freed at the frame's end: the change may come from a handler inside the old scene.
        old->autorelease();
    }
    scene->onEnter();
}

void Director::replaceSceneWithFade(Scene* scene, float seconds) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (scene == nullptr) {
        Log::write("Director: no scene to fade to; the running scene stays");
        return;
    }
    completeFade();
    if (m_running == nullptr || seconds <= 0) {
        replaceScene(scene);
        return;
    }
    if (scene == m_running) {
        return;
    }
    m_dispatcher->setEnabled(false);
    m_fade.active = true;
    m_fade.outgoing = std::move(m_running);
    // A plain pointer is enough because m_running holds the same scene, and m_running is not
    // changed until the fade has been completed.
    m_fade.incoming = scene;
    m_fade.elapsed = 0;
    m_fade.duration = secondsFromFloat(seconds);
    m_running = scene;
    scene->onEnter();
}

void Director::stepFade(double dt) {
    if (!m_fade.active) {
        return;
    }
    m_fade.elapsed += dt;
    // The tolerance absorbs rounding in the summed frame times, which could otherwise cost the
    // fade an extra frame.
    if (m_fade.duration - m_fade.elapsed <= TIME_EPSILON) {
        completeFade();
    }
}

void Director::completeFade() {
    if (!m_fade.active) {
        return;
    }
    RefPtr<Scene> old = std::move(m_fade.outgoing);
    // The state is cleared before the exit handlers run, so a handler that calls completeFade()
    // again finds no fade and returns.
    m_fade = FadeState();
    old->onExit();
    old->cleanup();
    old.reset();
    m_dispatcher->setEnabled(true);
}

void Director::reset() {
    ENGINE_ASSERT_MAIN_THREAD();
    completeFade();
    if (RefPtr<Scene> old = std::move(m_running)) {
        old->onExit();
        old->cleanup();
    }
    m_scheduler->unscheduleAll();
    m_actions->removeAllActions();
    m_dispatcher->setEnabled(false);  // abandons a touch in progress
    m_dispatcher->removeAllEventListeners();
    m_dispatcher->setEnabled(true);
    setView(nullptr);
    m_interval = DEFAULT_INTERVAL;
    m_displayStats = false;
    m_animating = true;
    m_ended = false;
}

void Director::mainLoop() {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!m_animating || m_ended) {
        return;
    }
    // Time advances by the fixed interval, not by a measured one. The pool drains last, so objects
    // autoreleased by the steps above go in this same frame.
    m_scheduler->update(m_interval);
    m_actions->update(m_interval);
    stepFade(m_interval);
    MainThreadQueue::instance().drain();
    AutoreleasePool::instance().drain();
    ++m_frames;
}

double Director::secondsUntilWork() const {
    if (!m_animating || m_ended) {
        return std::numeric_limits<double>::infinity();
    }
    // Actions and fades need every frame, and queued or autoreleased work needs the next one; with
    // none of these, only a timer can set the wait.
    if (m_fade.active || m_actions->hasRunningActions() ||
        MainThreadQueue::instance().pending() > 0 || AutoreleasePool::instance().hasPending()) {
        return 0;
    }
    return m_scheduler->secondsToNextTimer();
}

}  // namespace engine
