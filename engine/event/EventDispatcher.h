#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListener.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/KeyCode.h"
#include "engine/event/Touch.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class Node;

// Delivers custom events, the one touch in progress and keys to listeners, synchronously on the
// main thread. Listeners are asked in this order: negative fixed priorities (lower first), then
// scene-graph listeners (the topmost-drawn node first: a child above its parent, a later or
// higher-z sibling above an earlier one), then fixed priorities 0 and up (lower first); equal
// priorities in registration order. Scene-graph listeners of paused nodes and of nodes outside
// the running scene are skipped.
//
// Dispatches may nest; each finishes before the one that caused it returns. A listener removed
// during a dispatch is not called afterwards and is released when the outermost dispatch
// returns; a listener added during a dispatch does not receive that dispatch's event.
// While the dispatcher is off, custom events, touches and keys are dropped. Main thread only.
class EventDispatcher {
public:
    // Registers `listener` (retained) at fixed priority `priority`; a listener that is already
    // registered is refused (logged).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // Registers `listener` (retained) at the scene-graph priority of `node`; it is paused while
    // the node is not running, and removed when the node is cleaned up or freed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Registers a listener for custom events named `eventName` at fixed priority 1; returns it.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);
    // Unregisters `listener`; harmless when it is not registered (also twice, also null).
    void removeEventListener(EventListener* listener);
    // Unregisters the listeners of `node` (and, with `recursive`, of its subtree).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    // Unregisters every listener of custom events named `eventName`.
    void removeCustomEventListeners(const std::string& eventName);
    // Unregisters every listener.
    void removeAllEventListeners();
    // Pauses the listeners of `node` (and, with `recursive`, of its subtree).
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    // Resumes the listeners of `node` (and, with `recursive`, of its subtree).
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    // Turns delivery on or off; turning it off also abandons the touch in progress.
    void setEnabled(bool enabled);
    // Whether events are delivered.
    bool isEnabled() const { return m_enabled; }

    // Delivers `event` to the listeners of its name.
    void dispatchEvent(EventCustom* event);
    // Delivers a custom event named `eventName` carrying `userData`.
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    // Delivers one phase of the single touch at `location` (world points). A second began while
    // a touch is in progress, and phases without a touch in progress, are ignored.
    void dispatchTouch(TouchPhase phase, const Vec2& location);
    // Delivers a key going down.
    void dispatchKeyPressed(KeyCode code);
    // Delivers a key coming up.
    void dispatchKeyReleased(KeyCode code);

    // Number of registered listeners of custom events named `eventName`.
    size_t countCustomEventListeners(const std::string& eventName) const;
    // Number of registered listeners of `node`.
    size_t countListenersForTarget(const Node* node) const;
    // Number of registered listeners.
    size_t countEventListeners() const { return m_listeners.size(); }
    // Whether a touch is in progress.
    bool isTouchInProgress() const { return m_touchActive; }

private:
    void add(EventListener* listener, Node* node, int priority);
    void unregister(EventListener* listener);
    std::vector<EventListener*> orderedListeners(const std::function<bool(EventListener*)>& wanted);
    bool isCallable(const EventListener* listener, unsigned long lastSerial) const;
    void beginDispatch();
    void endDispatch();
    void forTargets(Node* node, bool recursive, const std::function<void(Node*)>& action);
    void setPausedForTarget(Node* node, bool recursive, bool paused);
    void dispatchKey(KeyCode code, bool pressed);
    void touchBegan();
    void touchFollowUp(TouchPhase phase);
    void releaseClaims();

    std::vector<RefPtr<EventListener>> m_listeners;  // registered
    std::vector<RefPtr<EventListener>> m_removed;    // removed during a dispatch, until its end
    unsigned long m_nextSerial = 1;
    int m_dispatchDepth = 0;
    bool m_enabled = true;

    Touch m_touch;
    bool m_touchActive = false;
    int m_nextTouchId = 0;
    std::vector<RefPtr<EventListenerTouchOneByOne>> m_claimers;  // while the touch lasts
};

}  // namespace engine
