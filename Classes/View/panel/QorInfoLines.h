#pragma once

namespace engine {
class Label;
class Node;
}  // namespace engine

// The value lines of the information views and the players' strips and cards: each line a
// left-aligned text hanging at the origin of its numbered place widget in the layout.
class QorInfoLines {
public:
    // For i < count: places[i] := the container's widget named by `format` with i + 1 and
    // labels[i] := a new empty line of `fontSize` on it; both null when the widget is missing
    // (logged).
    static void addValueLines(engine::Node* container, int count, engine::Node** places,
                              engine::Label** labels, const char* format = "Label_%d",
                              float fontSize = 34);
};
