#pragma once

#include <string>

#include "Classes/View/panel/QorBasePanel.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// Tip dialog types: which buttons a dialog has and how they are titled.
enum {
    TIPPANEL_TYPE_OK = 1,
    TIPPANEL_TYPE_OK_CANCEL = 2,
    TIPPANEL_TYPE_AGREE_REFUSE = 3,
    TIPPANEL_TYPE_RETRY_CANCEL = 4,
};

// A modal message box with one or two buttons. A press calls the dialog's own callback with the
// dialog and the button's index (0 or 1), so that with several dialogs open the answer belongs to
// the one pressed. The dialog carries the name of the event that answers its asker.
class QorTipPanel : public QorBasePanel {
public:
    // A member function of an engine object that receives a press: the dialog and the index.
    using SEL_PressCallBack = void (engine::Ref::*)(QorTipPanel*, int);

    // A new, autoreleased dialog showing `text` with the buttons of `type`; null when its layout
    // cannot be read.
    static QorTipPanel* create(std::string text, int type);

    ~QorTipPanel() override;

    void onEnter() override;
    void onExit() override;

    bool InitLayer(std::string text, int type);
    // Builds the frame with its buttons and text; null when the layout lacks them.
    engine::Node* getPanelwithButton(std::string text, int type);
    // Titles button `index` by the dialog type.
    void setButtonText(int index);
    // Makes the message label.
    void setContentText(std::string text);
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Sets who receives this dialog's presses; the target is not retained and must outlive the
    // dialog.
    template <class T>
    void setCallBack(T* target, void (T::*callback)(QorTipPanel*, int)) {
        m_pCallBackTarget = target;
        m_pfnCallBack = static_cast<SEL_PressCallBack>(callback);
    }

    // The event that answers a press of this dialog.
    const std::string& getReplyEvent() const { return m_strReplyEvent; }
    void setReplyEvent(const std::string& replyEvent) { m_strReplyEvent = replyEvent; }

    QorTipPanel();

private:
    // The colour layer's set-up, then InitLayer.
    bool initWithText(std::string text, int type);

    engine::ui::Button* m_pButtons[2];
    engine::Node* m_pPanel;
    int m_nType;
    int m_nButtonNum;
    engine::Label* m_pContentLabel = nullptr;
    std::string m_strReplyEvent;
    engine::Ref* m_pCallBackTarget = nullptr;
    SEL_PressCallBack m_pfnCallBack = nullptr;
};
