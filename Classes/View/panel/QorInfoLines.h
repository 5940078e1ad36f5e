#pragma once

namespace engine {
class Label;
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// What the hall's information views share: their numbered buttons, each found on its own so a
// missing one leaves only that index unwired, and the value lines, each a left-aligned text
// hanging at the origin of its place widget in the layout.
class QorInfoLines {
public:
    // buttons[i] := the container's button "btn_<i + 1>", null when missing (logged).
    static void findButtons(engine::Node* container, int count, engine::ui::Button** buttons);
    // For i < count: places[i] := the container's widget "Label_<i + 1>" and labels[i] := a new
    // empty line on it; both null when the widget is missing (logged).
    static void addValueLines(engine::Node* container, int count, engine::Node** places,
                              engine::Label** labels);
};
