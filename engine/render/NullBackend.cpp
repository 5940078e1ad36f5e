/*
 * Copies the list and window size, so both stay readable after the caller's are gone.
 */
#include "engine/render/NullBackend.h"

namespace engine {

void NullBackend::draw(const DrawList& items, const Size& windowPoints) {
    m_items = items;
    m_window = windowPoints;
    ++m_frames;
}

}  // namespace engine
