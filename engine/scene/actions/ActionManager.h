#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/actions/Action.h"

namespace engine {

// Runs the actions of every node, once per frame. A node with actions is retained until they end
// or are stopped. Actions may stop themselves, others, or their node, while they run.
class ActionManager {
public:
    // Starts `action` on `target`; held while the target is paused.
    void addAction(Action* action, Node* target, bool paused);
    // Stops and drops every action of `target`.
    void removeAllActionsFromTarget(Node* target);
    // Stops and drops `action`.
    void removeAction(Action* action);
    // Stops and drops every action and forgets every held target.
    void removeAllActions();
    // Number of actions of `target` that have not ended.
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Holds the actions of `target` (actions run on it later are held too).
    void pauseTarget(Node* target);
    // Lets the actions of `target` go on from where they stood.
    void resumeTarget(Node* target);
    // Whether the actions of `target` are held.
    bool isTargetPaused(const Node* target) const;
    // Whether any action runs on a target that is not held.
    bool hasRunningActions() const;

    // Advances every running action by `dt` seconds and drops those that ended.
    void update(double dt);

private:
    struct Entry {
        RefPtr<Node> target;  // held while it has actions
        std::vector<RefPtr<Action>> actions;
    };

    size_t indexOf(const Node* target) const;
    void eraseEntryIfEmpty(const Node* target);
    static void stopAndRelease(RefPtr<Action> action);

    std::vector<Entry> m_entries;  // in order of first action
    std::unordered_set<const Node*> m_paused;
};

}  // namespace engine
