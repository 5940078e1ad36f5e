/*
 * Keeps listeners in registration order and offers them custom events, keys and touch begins in an
 * order worked out afresh for each dispatch. Handlers may add, remove, pause or disable listeners
 * while they run: beginDispatch and endDispatch count the dispatches under way, removed listeners
 * are kept alive until the last one ends, and a listener's state is checked again just before it
 * is called. One touch runs at a time; the listeners that claim it when it begins are held in
 * m_claimers and alone get its moves and its end or cancel.
 */
#include "engine/event/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/KeepAlive.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventKeyboard.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/EventTouch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Numbers the nodes of `node`'s tree in draw order: children below zero, the node, the rest.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>* order) {
    // The first loop stops at the first child not below zero, so the children must be listed by
    // ascending z-order. Starting from an empty map, a node with leaf children at -1 and 0 gives
    // them 0 and 2 and takes 1 itself.
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order);
    }
    order->emplace(node, order->size());
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], order);
    }
}

// Whether `listener` listens to custom events named `name`.
bool listensFor(const EventListener* listener, const std::string& name) {
    return listener->getType() == EventListener::Type::CUSTOM &&
           static_cast<const EventListenerCustom*>(listener)->getEventName() == name;
}

}  // namespace

// --- registration ---

void EventDispatcher::add(EventListener* listener, Node* node, int priority) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (listener == nullptr) {
        Log::write("EventDispatcher: no listener to add");
        return;
    }
    if (listener->m_registered) {
        Log::write("EventDispatcher: the listener is already registered");
        return;
    }
    listener->m_registered = true;
    listener->m_node = node;
    listener->m_priority = priority;
    listener->m_serial = m_nextSerial++;
    // A listener of a node that is not running starts paused and waits for
    // resumeEventListenersForTarget; one without a node starts unpaused.
    listener->m_paused = node != nullptr && !node->isRunning();
    m_listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    add(listener, nullptr, priority);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A null node would make add register a fixed-priority listener instead.
    if (node == nullptr) {
        Log::write("EventDispatcher: no node for a scene-graph listener");
        return;
    }
    add(listener, node, 0);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    // Priority 1 puts it after negative priorities, scene-graph listeners and priority 0.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::unregister(EventListener* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end()) {
        return;
    }
    // Keeps the listener alive past the erase, since its fields are still written to below.
    RefPtr<EventListener> held = std::move(*it);
    m_listeners.erase(it);
    listener->m_registered = false;
    listener->m_node = nullptr;
    if (m_dispatchDepth > 0) {
        // A running dispatch walks raw pointers, so the reference is parked until endDispatch lets
        // it go.
        m_removed.push_back(std::move(held));
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (listener != nullptr) {
        unregister(listener);
    }
}

void EventDispatcher::forTargets(Node* node, bool recursive,
                                 const std::function<void(Node*)>& action) {
    // Listeners with a fixed priority have a null m_node, so letting a null node through would
    // match all of them.
    if (node == nullptr) {
        return;
    }
    action(node);
    if (recursive) {
        for (Node* child : node->getChildren()) {
            forTargets(child, true, action);
        }
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    ENGINE_ASSERT_MAIN_THREAD();
    forTargets(node, recursive, [this](Node* target) {
        // Walks a copy, as unregister erases from m_listeners. The copy also holds the references
        // until the loop is over.
        std::vector<RefPtr<EventListener>> all = m_listeners;
        for (const RefPtr<EventListener>& listener : all) {
            if (listener->m_node == target) {
                unregister(listener.get());
            }
        }
    });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    ENGINE_ASSERT_MAIN_THREAD();
    std::vector<RefPtr<EventListener>> all = m_listeners;
    for (const RefPtr<EventListener>& listener : all) {
        if (listensFor(listener.get(), eventName)) {
            unregister(listener.get());
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    ENGINE_ASSERT_MAIN_THREAD();
    std::vector<RefPtr<EventListener>> all = m_listeners;
    for (const RefPtr<EventListener>& listener : all) {
        unregister(listener.get());
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, false);
}

// Only sets the flag on listeners registered now. The flag is read again before each call, so a
// pause made by a handler already counts for the listeners still to come.
void EventDispatcher::setPausedForTarget(Node* node, bool recursive, bool paused) {
    forTargets(node, recursive, [this, paused](Node* target) {
        for (const RefPtr<EventListener>& listener : m_listeners) {
            if (listener->m_node == target) {
                listener->m_paused = paused;
            }
        }
    });
}

void EventDispatcher::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Switching off drops the running touch without calling its claimers; its later moves and end
    // are ignored even if the dispatcher is switched on again meanwhile.
    if (!enabled && m_touchActive) {
        m_touchActive = false;
        releaseClaims();
    }
}

// --- ordering ---

std::vector<EventListener*> EventDispatcher::orderedListeners(
    const std::function<bool(EventListener*)>& wanted) {
    // Fixed priorities 2, -1 and 1, with listeners on node A and on node B drawn after it, come
    // out as -1, B, A, 1, 2.
    std::vector<EventListener*> fixed;
    std::vector<EventListener*> sceneGraph;
    for (const RefPtr<EventListener>& listener : m_listeners) {
        if (wanted(listener.get())) {
            (listener->m_node != nullptr ? sceneGraph : fixed).push_back(listener.get());
        }
    }
    std::stable_sort(fixed.begin(), fixed.end(), [](EventListener* x, EventListener* y) {
        return x->m_priority < y->m_priority;
    });
    // Numbering walks the whole scene, so it is done only when a node's listener takes part. With
    // no running scene the map stays empty and every scene-graph listener is dropped.
    if (!sceneGraph.empty()) {
        std::unordered_map<const Node*, size_t> drawOrder;
        if (Scene* scene = Director::instance().getRunningScene()) {
            numberInDrawOrder(scene, &drawOrder);
        }
        // Listeners of nodes outside the running scene are never asked.
        sceneGraph.erase(std::remove_if(sceneGraph.begin(), sceneGraph.end(),
                                        [&](EventListener* listener) {
                                            return drawOrder.count(listener->m_node) == 0;
                                        }),
                         sceneGraph.end());
        // Higher numbers are drawn later and so lie on top; they are asked first. Every node is in
        // the map by now, so the lookups add nothing.
        std::stable_sort(sceneGraph.begin(), sceneGraph.end(),
                         [&](EventListener* x, EventListener* y) {
                             return drawOrder[x->m_node] > drawOrder[y->m_node];
                         });
    }
    auto firstNonNegative = std::find_if(fixed.begin(), fixed.end(),
                                         [](EventListener* l) { return l->m_priority >= 0; });
    std::vector<EventListener*> ordered(fixed.begin(), firstNonNegative);
    ordered.insert(ordered.end(), sceneGraph.begin(), sceneGraph.end());
    ordered.insert(ordered.end(), firstNonNegative, fixed.end());
    return ordered;
}

// The serial test stops a listener that a handler removed and added again: with lastSerial 7 it
// comes back with serial 8 and is passed over for the rest of this dispatch, though the list still
// names it.
bool EventDispatcher::isCallable(const EventListener* listener, unsigned long lastSerial) const {
    return listener->m_registered && listener->m_serial <= lastSerial && listener->m_enabled &&
           !listener->m_paused;
}

void EventDispatcher::beginDispatch() {
    ++m_dispatchDepth;
}

void EventDispatcher::endDispatch() {
    // Only the outermost dispatch lets go, because an outer one may still hold pointers to
    // listeners removed in an inner one.
    if (--m_dispatchDepth > 0) {
        return;
    }
    // Let go outside the member: a listener freed here may reach back to the dispatcher.
    std::vector<RefPtr<EventListener>> removed;
    removed.swap(m_removed);
}

// --- custom events ---

void EventDispatcher::dispatchEvent(EventCustom* event) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!m_enabled || event == nullptr) {
        return;
    }
    beginDispatch();
    // The highest serial handed out so far; listeners registered by handlers from here on get
    // higher ones.
    const unsigned long lastSerial = m_nextSerial - 1;
    const std::string& name = event->getEventName();
    std::vector<EventListener*> listeners =
        orderedListeners([&](EventListener* listener) { return listensFor(listener, name); });
    for (EventListener* listener : listeners) {
        if (!isCallable(listener, lastSerial)) {
            continue;
        }
        // The handler may drop the last other reference to the node. Null for fixed-priority
        // listeners, which KeepAlive allows.
        KeepAlive keepNode(listener->m_node);
        event->setCurrentTarget(listener->m_node);
        static_cast<EventListenerCustom*>(listener)->invoke(event);
        if (event->isStopped()) {
            break;
        }
    }
    endDispatch();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

size_t EventDispatcher::countCustomEventListeners(const std::string& eventName) const {
    return std::count_if(m_listeners.begin(), m_listeners.end(),
                         [&](const RefPtr<EventListener>& listener) {
                             return listensFor(listener.get(), eventName);
                         });
}

size_t EventDispatcher::countListenersForTarget(const Node* node) const {
    // A null node counts the listeners with a fixed priority.
    return std::count_if(
        m_listeners.begin(), m_listeners.end(),
        [&](const RefPtr<EventListener>& listener) { return listener->m_node == node; });
}

// --- touches ---

void EventDispatcher::dispatchTouch(TouchPhase phase, const Vec2& location) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!m_enabled) {
        return;
    }
    if (phase == TouchPhase::BEGAN) {
        // A begin during a running touch is ignored, so m_touch and the claims stay with the
        // first.
        if (m_touchActive) {
            return;
        }
        m_touch.begin(++m_nextTouchId, location);
        // Set before touchBegan, which takes false to mean that a handler switched the dispatcher
        // off.
        m_touchActive = true;
        touchBegan();
        return;
    }
    if (!m_touchActive) {
        return;
    }
    m_touch.moveTo(location);
    touchFollowUp(phase);
    if (phase != TouchPhase::MOVED && m_touchActive) {
        m_touchActive = false;
        releaseClaims();
    }
}

void EventDispatcher::touchBegan() {
    beginDispatch();
    const unsigned long lastSerial = m_nextSerial - 1;
    std::vector<EventListener*> listeners = orderedListeners([](EventListener* listener) {
        return listener->m_type == EventListener::Type::TOUCH_ONE_BY_ONE;
    });
    EventTouch event(TouchPhase::BEGAN, &m_touch);
    for (EventListener* listener : listeners) {
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        // A listener without onTouchBegan can claim nothing, so its other touch callbacks are not
        // called either.
        if (!isCallable(listener, lastSerial) || !touchListener->onTouchBegan) {
            continue;
        }
        bool claimed;
        {
            KeepAlive keepNode(listener->m_node);
            event.setCurrentTarget(listener->m_node);
            // A copy: the handler may replace its own callback.
            std::function<bool(Touch*, Event*)> began = touchListener->onTouchBegan;
            claimed = began(&m_touch, &event);
        }
        // setEnabled has already dropped the claims; adding one now would leave it with no touch
        // running.
        if (!m_touchActive) {
            break;  // the dispatcher was switched off by the handler
        }
        if (claimed) {
            // A listener that removed itself in its handler becomes no claimer, yet its swallowing
            // below still counts.
            if (listener->m_registered) {
                m_claimers.push_back(touchListener);
            }
            if (touchListener->isSwallowTouches()) {
                break;
            }
        }
        if (event.isStopped()) {
            break;
        }
    }
    endDispatch();
}

void EventDispatcher::touchFollowUp(TouchPhase phase) {
    beginDispatch();
    // A copy, because a handler that switches the dispatcher off empties m_claimers during the
    // loop.
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers = m_claimers;
    EventTouch event(phase, &m_touch);
    for (const RefPtr<EventListenerTouchOneByOne>& listener : claimers) {
        if (!listener->m_registered || !listener->m_enabled || listener->m_paused) {
            continue;
        }
        // Copied so that the handler may replace its own callback. BEGAN does not get here, so the
        // last case is the cancel.
        std::function<void(Touch*, Event*)> handler =
            phase == TouchPhase::MOVED   ? listener->onTouchMoved
            : phase == TouchPhase::ENDED ? listener->onTouchEnded
                                         : listener->onTouchCancelled;
        if (!handler) {
            continue;
        }
        KeepAlive keepNode(listener->m_node);
        event.setCurrentTarget(listener->m_node);
        handler(&m_touch, &event);
        if (!m_touchActive || event.isStopped()) {
            break;
        }
    }
    claimers.clear();
    endDispatch();
}

void EventDispatcher::releaseClaims() {
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    // The member is emptied before the references go, so a listener freed here finds no claims
    // left if it reaches back.
    claimers.swap(m_claimers);
}

// --- keys ---

void EventDispatcher::dispatchKeyPressed(KeyCode code) {
    dispatchKey(code, true);
}

void EventDispatcher::dispatchKeyReleased(KeyCode code) {
    dispatchKey(code, false);
}

// Keys are not claimed: a press and its release are each offered to the callable key listeners in
// turn until one stops the event.
void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!m_enabled) {
        return;
    }
    beginDispatch();
    const unsigned long lastSerial = m_nextSerial - 1;
    std::vector<EventListener*> listeners = orderedListeners(
        [](EventListener* listener) { return listener->m_type == EventListener::Type::KEYBOARD; });
    EventKeyboard event(code, pressed);
    for (EventListener* listener : listeners) {
        auto* keyListener = static_cast<EventListenerKeyboard*>(listener);
        std::function<void(KeyCode, Event*)> handler =
            pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
        if (!isCallable(listener, lastSerial) || !handler) {
            continue;
        }
        KeepAlive keepNode(listener->m_node);
        event.setCurrentTarget(listener->m_node);
        handler(code, &event);
        if (event.isStopped()) {
            break;
        }
    }
    endDispatch();
}

}  // namespace engine
