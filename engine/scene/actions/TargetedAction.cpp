/*
 * Forwards stepping and progress to an inner action that was started on a fixed node.
 */
#include "engine/scene/actions/TargetedAction.h"

#include "engine/scene/Node.h"

namespace engine {

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    if (target == nullptr || action == nullptr) {
        return nullptr;
    }
    auto* targeted = new TargetedAction(target, action);
    targeted->autorelease();
    return targeted;
}

// Reads the length from `action` at once, so create() must rule out null first.
TargetedAction::TargetedAction(Node* target, FiniteTimeAction* action)
    : FiniteTimeAction(action->getDuration()), m_forcedTarget(target), m_inner(action) {}

TargetedAction::~TargetedAction() = default;

void TargetedAction::startWithTarget(Node* target) {
    // The base gets the node this action is run on, while the inner action gets the forced one.
    FiniteTimeAction::startWithTarget(target);
    m_inner->startWithTarget(m_forcedTarget.get());
}

void TargetedAction::stop() {
    m_inner->stop();
    FiniteTimeAction::stop();
}

void TargetedAction::step(double dt) {
    // Passed on uncut: a sequence already limits the slice by getRemaining(), which is the inner
    // action's own.
    m_inner->step(dt);
}

bool TargetedAction::isDone() const {
    return m_inner->isDone();
}

double TargetedAction::getRemaining() const {
    return m_inner->getRemaining();
}

}  // namespace engine
