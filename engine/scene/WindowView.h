#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

// The window the engine draws into, as the director knows it: a title. The host opens the
// real window; its size in points is the director's window size.
class WindowView : public Ref {
public:
    // A new, autoreleased view titled `title`.
    static WindowView* create(const std::string& title);

    // The window title.
    const std::string& getTitle() const { return m_title; }
    // Sets the window title.
    void setTitle(const std::string& title) { m_title = title; }

private:
    std::string m_title;
};

}  // namespace engine
