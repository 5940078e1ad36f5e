#pragma once

#include <utility>

namespace engine {

// Makes a T, runs its initialiser `init` with `args` and hands it to the autorelease pool;
// null (and the object freed) when the initialiser fails. The shape of every `create`.
template <class T, class Init, class... Args>
T* createAutoreleased(Init init, Args&&... args) {
    T* object = new T();
    if (!(object->*init)(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
