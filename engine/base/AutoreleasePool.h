#pragma once

#include <vector>

namespace engine {

class Ref;

// The per-frame pool of references handed over by `Ref::autorelease`. The director drains it
// at the end of every frame; main thread only.
class AutoreleasePool {
public:
    // The one pool of the process.
    static AutoreleasePool& instance();

    // Takes over one reference of `object`, dropped at the next drain.
    void add(Ref* object);
    // Drops every reference taken since the last drain; objects autoreleased while draining
    // wait for the next drain.
    void drain();
    // Whether references wait for the next drain.
    bool hasPending() const { return !m_objects.empty(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> m_objects;
};

}  // namespace engine
