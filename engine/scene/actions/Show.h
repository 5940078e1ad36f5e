#pragma once

#include "engine/scene/actions/ActionInstant.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
public:
    // A new, autoreleased show.
    static Show* create();

protected:
    void execute() override;
};

}  // namespace engine
