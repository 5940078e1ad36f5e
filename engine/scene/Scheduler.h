#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

// Per-target timers driven by the frame loop. A timer is known by (target, key); the target is
// any pointer (it need not be a node) and the key is a member function or a string. Time adds
// up exactly: a timer of 0.2 s fires on the 12th frame at 1/60 s, and keeps that pace; a timer
// fires at most once a frame.
// Main thread only, except performFunctionInMainThread.
class Scheduler {
public:
    // The callback of a timer: the time since its last firing (the frame time for interval 0).
    using Callback = std::function<void(float)>;
    // A repeat count that never runs out.
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX;

    // Calls target->fn(dt) first `delay` + `interval` seconds from now, then every `interval`
    // (0: every frame), `repeat` more times (REPEAT_FOREVER: until unscheduled). `paused`
    // holds the target (until resumeTarget) when it has no timer and was not paused before.
    // Scheduling a pair that is already scheduled keeps its one timer and elapsed time and changes
    // only its interval.
    template <class T, class U>
    void schedule(T* target, void (U::*fn)(float), float interval, unsigned repeat, float delay,
                  bool paused) {
        static_assert(std::is_base_of<U, T>::value, "fn must be a member of target's class");
        U* object = target;
        schedule([object, fn](float dt) { (object->*fn)(dt); }, target, memberKey(fn), interval,
                 repeat, delay, paused);
    }
    // Calls target->fn(dt) every `interval` seconds until unscheduled.
    template <class T, class U>
    void schedule(T* target, void (U::*fn)(float), float interval, bool paused) {
        schedule(target, fn, interval, REPEAT_FOREVER, 0.0f, paused);
    }
    // Stops the timer of target->fn; harmless when there is none (also from inside a callback).
    template <class T, class U>
    void unschedule(T* target, void (U::*fn)(float)) {
        unschedule(static_cast<const void*>(target), memberKey(fn));
    }
    // Whether target->fn has a timer.
    template <class T, class U>
    bool isScheduled(T* target, void (U::*fn)(float)) const {
        return isScheduled(static_cast<const void*>(target), memberKey(fn));
    }

    // The same for a callback known by `key` on `target`.
    void schedule(const Callback& callback, const void* target, const std::string& key,
                  float interval, unsigned repeat, float delay, bool paused);
    // Calls `callback` every `interval` seconds until unscheduled.
    void schedule(const Callback& callback, const void* target, const std::string& key,
                  float interval, bool paused);
    // Stops the timer under (target, key); harmless when there is none.
    void unschedule(const void* target, const std::string& key);
    // Whether (target, key) has a timer.
    bool isScheduled(const void* target, const std::string& key) const;
    // Stops every timer of `target`.
    void unscheduleAllForTarget(const void* target);
    // Stops every timer and forgets every held target.
    void unscheduleAll();
    // Holds every timer of `target` (timers scheduled later for it are held too).
    void pauseTarget(const void* target);
    // Lets the timers of `target` run again from where they stood.
    void resumeTarget(const void* target);
    // Whether the timers of `target` are held.
    bool isTargetPaused(const void* target) const;
    // Number of timers of `target`.
    size_t getTimerCount(const void* target) const;

    // Runs `task` on the main thread at the next frame. Safe from any thread.
    void performFunctionInMainThread(std::function<void()> task);

    // Advances every running timer by `dt` seconds, firing the due ones in scheduling order.
    void update(double dt);
    // Seconds of running time until the first timer that is not held comes due; infinity when
    // none waits. Per-frame timers (no delay, interval 0) do not count: they run with whatever
    // frames the host runs.
    double secondsToNextTimer() const;

private:
    struct Timer;
    struct TargetState {
        bool paused = false;
        size_t timers = 0;
    };

    template <class F>
    static std::string memberKey(F fn) {
        std::string key("\x01member:");
        key.append(reinterpret_cast<const char*>(&fn), sizeof(fn));
        return key;
    }
    std::shared_ptr<Timer> find(const void* target, const std::string& key) const;
    void remove(const std::shared_ptr<Timer>& timer);

    std::vector<std::shared_ptr<Timer>> m_timers;  // in scheduling order
    std::unordered_map<const void*, TargetState> m_targets;
};

}  // namespace engine
