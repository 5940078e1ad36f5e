#pragma once

#include "engine/scene/actions/ActionInstant.h"

namespace engine {

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    // A new, autoreleased hide.
    static Hide* create();

protected:
    void execute() override;
};

}  // namespace engine
