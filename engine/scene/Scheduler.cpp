#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/base/MainThread.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Seconds.h"

namespace engine {

struct Scheduler::Timer {
    const void* target;
    std::string key;
    Callback callback;
    double interval;
    double delay;           // waited once, before the first period
    unsigned repeatsLeft;   // firings after the next one; REPEAT_FOREVER never runs out
    double sinceFired = 0;  // running time since the last firing (or since scheduling)
    bool removed = false;

    // Seconds from the last firing to the next; a new interval counts from the last firing.
    double period() const { return delay + interval; }
};

void Scheduler::schedule(const Callback& callback, const void* target, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (std::shared_ptr<Timer> existing = find(target, key)) {
        existing->interval = secondsFromFloat(interval);
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = callback;
    timer->interval = secondsFromFloat(interval);
    timer->delay = secondsFromFloat(delay);
    timer->repeatsLeft = repeat;
    m_timers.push_back(timer);
    auto state = m_targets.find(target);
    if (state == m_targets.end()) {
        state = m_targets.emplace(target, TargetState{paused, 0}).first;
    }
    ++state->second.timers;
}

void Scheduler::schedule(const Callback& callback, const void* target, const std::string& key,
                         float interval, bool paused) {
    schedule(callback, target, key, interval, REPEAT_FOREVER, 0.0f, paused);
}

std::shared_ptr<Scheduler::Timer> Scheduler::find(const void* target,
                                                  const std::string& key) const {
    for (const auto& timer : m_timers) {
        if (timer->target == target && timer->key == key) {
            return timer;
        }
    }
    return nullptr;
}

void Scheduler::remove(const std::shared_ptr<Timer>& timer) {
    timer->removed = true;
    m_timers.erase(std::find(m_timers.begin(), m_timers.end(), timer));
    auto state = m_targets.find(timer->target);
    if (state != m_targets.end() && --state->second.timers == 0 && !state->second.paused) {
        m_targets.erase(state);
    }
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (std::shared_ptr<Timer> timer = find(target, key)) {
        remove(timer);
    }
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    ENGINE_ASSERT_MAIN_THREAD();
    std::vector<std::shared_ptr<Timer>> all = m_timers;
    for (const auto& timer : all) {
        if (timer->target == target) {
            remove(timer);
        }
    }
    m_targets.erase(target);
}

void Scheduler::unscheduleAll() {
    ENGINE_ASSERT_MAIN_THREAD();
    // Emptied first: a callback's captures, freed with it, may reach the scheduler.
    std::vector<std::shared_ptr<Timer>> timers;
    timers.swap(m_timers);
    m_targets.clear();
    for (const auto& timer : timers) {
        timer->removed = true;
    }
}

void Scheduler::pauseTarget(const void* target) {
    ENGINE_ASSERT_MAIN_THREAD();
    m_targets[target].paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    ENGINE_ASSERT_MAIN_THREAD();
    auto state = m_targets.find(target);
    if (state == m_targets.end()) {
        return;
    }
    state->second.paused = false;
    if (state->second.timers == 0) {
        m_targets.erase(state);
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto state = m_targets.find(target);
    return state != m_targets.end() && state->second.paused;
}

size_t Scheduler::getTimerCount(const void* target) const {
    auto state = m_targets.find(target);
    return state == m_targets.end() ? 0 : state->second.timers;
}

void Scheduler::performFunctionInMainThread(std::function<void()> task) {
    MainThreadQueue::instance().post(std::move(task));
}

double Scheduler::secondsToNextTimer() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& timer : m_timers) {
        if (timer->period() > 0 && !isTargetPaused(timer->target)) {
            next = std::min(next, std::max(0.0, timer->period() - timer->sinceFired));
        }
    }
    return next;
}

void Scheduler::update(double dt) {
    ENGINE_ASSERT_MAIN_THREAD();
    // Timers scheduled by callbacks wait for the next frame; removed ones are skipped.
    std::vector<std::shared_ptr<Timer>> timers = m_timers;
    for (const auto& timer : timers) {
        if (timer->removed || isTargetPaused(timer->target)) {
            continue;
        }
        timer->sinceFired += dt;
        if (timer->period() - timer->sinceFired > TIME_EPSILON) {
            continue;
        }
        // A timer fires at most once a frame. It keeps the remainder, so that its pace never
        // drifts, unless it is a whole period behind (its interval was shortened, or is shorter
        // than a frame): then its pace starts again from now.
        double period = timer->period() > 0 ? timer->period() : timer->sinceFired;
        timer->sinceFired -= period;
        if (timer->sinceFired + TIME_EPSILON >= timer->interval) {
            timer->sinceFired = 0;
        }
        timer->delay = 0;
        bool last = timer->repeatsLeft == 0;
        if (!last && timer->repeatsLeft != REPEAT_FOREVER) {
            --timer->repeatsLeft;
        }
        if (last) {
            remove(timer);
        }
        // The snapshot keeps the timer, and so the running callback, alive.
        timer->callback(static_cast<float>(period));
    }
}

}  // namespace engine
