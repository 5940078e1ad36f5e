#pragma once

#include <string>

namespace engine {
namespace ui {

class EditBox;

// Told what happens while an edit box is edited. Every notice does nothing by default, so a
// view may take this as a second base and override only what it needs.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    // The box took the focus.
    virtual void onEditingBegan(EditBox* box) { (void)box; }
    // Typing or deleting changed the text to `text`.
    virtual void onTextChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    // The box lost the focus.
    virtual void onEditingEnded(EditBox* box) { (void)box; }
    // The return key was pressed in the box (it loses the focus right after).
    virtual void onReturn(EditBox* box) { (void)box; }
};

}  // namespace ui
}  // namespace engine
