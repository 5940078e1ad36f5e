/*
 * Wraps a function as an instant action, called at the first step after each start.
 */
#include "engine/scene/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc(std::move(function));
    action->autorelease();
    return action;
}

void CallFunc::execute() {
    // Calling an empty std::function would throw, so it is skipped.
    if (m_function) {
        m_function();
    }
}

}  // namespace engine
