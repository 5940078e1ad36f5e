/*
 * Keeps one entry per node with its actions, and steps them from update. Stopping an action or
 * releasing a node can run code that calls back into the manager and changes the entry list. For
 * that reason actions are taken out of the list before they are stopped, and entries are looked up
 * again by node rather than kept by index across such calls. Paused nodes are a separate set, so a
 * node can be paused before it has an action.
 */
#include "engine/scene/actions/ActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/actions/Action.h"

namespace engine {

namespace {

constexpr size_t NONE = static_cast<size_t>(-1);

bool holds(const std::vector<RefPtr<Action>>& actions, const Action* action) {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

}  // namespace

size_t ActionManager::indexOf(const Node* target) const {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].target == target) {
            return i;
        }
    }
    return NONE;
}

// Taken by value: the action stays alive through stop() even when the caller moved the last
// reference in.
void ActionManager::stopAndRelease(RefPtr<Action> action) {
    action->stop();
}

void ActionManager::eraseEntryIfEmpty(const Node* target) {
    size_t i = indexOf(target);
    if (i != NONE && m_entries[i].actions.empty()) {
        // The node is moved out so that its release, which may destroy it and re-enter the
        // manager, happens after the erase has finished.
        RefPtr<Node> node = std::move(m_entries[i].target);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        return;
    }
    size_t i = indexOf(target);
    if (i == NONE) {
        m_entries.push_back(Entry{target, {}});
        i = m_entries.size() - 1;
    } else if (holds(m_entries[i].actions, action)) {
        Log::write("ActionManager: the action already runs on this node");
        return;
    }
    m_entries[i].actions.push_back(action);
    // A false value does not resume a node that was paused earlier.
    if (paused) {
        m_paused.insert(target);
    }
    action->setOriginalTarget(target);
    // Comes last, once the action is listed and its original target set, because starting may call
    // back and make the index i stale.
    action->startWithTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    size_t i = indexOf(target);
    if (i == NONE) {
        return;
    }
    std::vector<RefPtr<Action>> actions;
    // Swapped out so that the loop is unaffected if stopping an action adds or removes others. An
    // action added meanwhile keeps the entry alive below.
    actions.swap(m_entries[i].actions);
    for (RefPtr<Action>& action : actions) {
        stopAndRelease(std::move(action));
    }
    eraseEntryIfEmpty(target);
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) {
        return;
    }
    // Entries are filed under the node the action was run on, which stop() leaves set and which
    // can differ from the action's target.
    Node* target = action->getOriginalTarget();
    size_t i = indexOf(target);
    if (i == NONE) {
        return;
    }
    std::vector<RefPtr<Action>>& actions = m_entries[i].actions;
    auto it = std::find(actions.begin(), actions.end(), action);
    if (it == actions.end()) {
        return;
    }
    RefPtr<Action> held = std::move(*it);
    actions.erase(it);
    stopAndRelease(std::move(held));
    eraseEntryIfEmpty(target);
}

void ActionManager::removeAllActions() {
    // Emptied first: a target freed here leaves the manager through its destructor.
    std::vector<Entry> entries;
    entries.swap(m_entries);
    m_paused.clear();
    for (Entry& entry : entries) {
        for (RefPtr<Action>& action : entry.actions) {
            stopAndRelease(std::move(action));
        }
        entry.target.reset();
    }
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t i = indexOf(target);
    return i == NONE ? 0 : m_entries[i].actions.size();
}

void ActionManager::pauseTarget(Node* target) {
    m_paused.insert(target);
}

void ActionManager::resumeTarget(Node* target) {
    m_paused.erase(target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return m_paused.count(target) != 0;
}

bool ActionManager::hasRunningActions() const {
    return std::any_of(m_entries.begin(), m_entries.end(), [this](const Entry& entry) {
        return !entry.actions.empty() && !isTargetPaused(entry.target.get());
    });
}

void ActionManager::update(double dt) {
    // Snapshots, held: actions may stop themselves, others or their node while they run.
    std::vector<RefPtr<Node>> targets;
    for (const Entry& entry : m_entries) {
        targets.push_back(entry.target);
    }
    for (const RefPtr<Node>& held : targets) {
        Node* target = held.get();
        size_t i = indexOf(target);
        if (i == NONE || isTargetPaused(target)) {
            continue;
        }
        // Copied when the node's turn comes, so an action added earlier in this update to a node
        // not yet reached is stepped now, while one added during this loop waits for the next
        // update.
        std::vector<RefPtr<Action>> actions = m_entries[i].actions;
        for (const RefPtr<Action>& action : actions) {
            i = indexOf(target);
            // Checked before each step, since an earlier action may have removed this one, paused
            // the node or dropped its entry.
            if (i == NONE || isTargetPaused(target) || !holds(m_entries[i].actions, action.get())) {
                continue;
            }
            action->step(dt);
            // The step may have moved or erased entries. If it also removed this action, that
            // removal has already stopped it, so it is not stopped twice.
            i = indexOf(target);
            if (action->isDone() && i != NONE && holds(m_entries[i].actions, action.get())) {
                std::vector<RefPtr<Action>>& running = m_entries[i].actions;
                auto it = std::find(running.begin(), running.end(), action.get());
                RefPtr<Action> done = std::move(*it);
                running.erase(it);
                stopAndRelease(std::move(done));
            }
        }
        // Lets go of the copied references first, before the entry and its hold on the node may
        // go.
        actions.clear();
        eraseEntryIfEmpty(target);
    }
}

}  // namespace engine
