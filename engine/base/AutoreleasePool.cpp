/*
 * Collects references on the main thread and releases them together on drain.
 */
#include "engine/base/AutoreleasePool.h"

#include "engine/base/MainThread.h"
#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::add(Ref* object) {
    ENGINE_ASSERT_MAIN_THREAD();
    m_objects.push_back(object);
}

void AutoreleasePool::drain() {
    ENGINE_ASSERT_MAIN_THREAD();
    std::vector<Ref*> draining;
    // Releasing may autorelease more objects; adding them to the vector being looped over would
    // invalidate the loop.
    draining.swap(m_objects);
    for (Ref* object : draining) {
        object->release();
    }
}

}  // namespace engine
