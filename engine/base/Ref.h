#pragma once

namespace engine {

// Base of every engine object with a shared lifetime. An object starts with one reference,
// held by whoever made it; `create` functions hand it to the autorelease pool, so an object
// nobody retains is freed when the pool drains at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Adds one reference.
    void retain();
    // Drops one reference; frees the object when none is left.
    void release();
    // Hands one reference to the autorelease pool, which drops it when it drains.
    Ref* autorelease();
    // Number of references held now.
    unsigned getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;

private:
    unsigned m_referenceCount = 1;
};

}  // namespace engine
