#pragma once

namespace engine {

// Key codes the host reports. Codes without a name here arrive as their plain integer value.
enum class KeyCode : int {
    NONE = 0,
    // The host's back key (Escape and Backspace on the desktop).
    BACK = 6,
};

}  // namespace engine
