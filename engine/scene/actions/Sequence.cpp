/*
 * Walks an index through a list of retained steps, starting a step only when its turn comes. The
 * index and a started flag are the whole state: the flag tells whether the current step needs a
 * stop and whether its remaining time can be asked for. Starting again resets both, so a sequence
 * can be repeated.
 */
#include "engine/scene/actions/Sequence.h"

#include <algorithm>

namespace engine {

namespace {

double totalDuration(const std::vector<RefPtr<FiniteTimeAction>>& steps) {
    double total = 0;
    for (const RefPtr<FiniteTimeAction>& step : steps) {
        total += step->getDuration();
    }
    return total;
}

}  // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> steps) {
    return create(std::vector<FiniteTimeAction*>(steps));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& steps) {
    auto* sequence = new Sequence(steps);
    sequence->autorelease();
    return sequence;
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& steps) : FiniteTimeAction(0) {
    for (FiniteTimeAction* step : steps) {
        if (step != nullptr) {
            m_steps.push_back(step);
        }
    }
    // Set only now because the total must leave out the null steps; with no steps it is 0 and the
    // sequence is done at once.
    setDuration(totalDuration(m_steps));
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Only a started step is stopped; finished ones were stopped in step() and later ones never
    // ran.
    if (m_currentStarted && m_current < m_steps.size()) {
        m_steps[m_current]->stop();
    }
    m_currentStarted = false;
    FiniteTimeAction::stop();
}

void Sequence::step(double dt) {
    double left = dt;
    while (getTarget() != nullptr && m_current < m_steps.size()) {
        FiniteTimeAction* current = m_steps[m_current].get();
        if (!m_currentStarted) {
            current->startWithTarget(getTarget());
            m_currentStarted = true;
        }
        // An instant step has 0 remaining, so it still runs when no time is left.
        double slice = std::min(left, current->getRemaining());
        current->step(slice);
        // A step may stop the whole sequence (a call that stops its node's actions, say).
        if (getTarget() == nullptr || !current->isDone()) {
            return;
        }
        left -= slice;
        current->stop();
        m_currentStarted = false;
        ++m_current;
    }
}

bool Sequence::isDone() const {
    return m_current >= m_steps.size();
}

double Sequence::getRemaining() const {
    double remaining = 0;
    for (size_t i = m_current; i < m_steps.size(); ++i) {
        // With steps of 1 s and 2 s, 0.25 s into the first, this adds 0.75 and 2.
        remaining += (i == m_current && m_currentStarted) ? m_steps[i]->getRemaining()
                                                          : m_steps[i]->getDuration();
    }
    return remaining;
}

}  // namespace engine
