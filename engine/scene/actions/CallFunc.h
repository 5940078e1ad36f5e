#pragma once

#include <functional>

#include "engine/scene/actions/ActionInstant.h"

namespace engine {

// Calls a function.
class CallFunc : public ActionInstant {
public:
    // A new, autoreleased call of `function`.
    static CallFunc* create(std::function<void()> function);

protected:
    explicit CallFunc(std::function<void()> function) : m_function(std::move(function)) {}
    void execute() override;

private:
    std::function<void()> m_function;
};

}  // namespace engine
