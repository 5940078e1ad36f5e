#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Records what a box tells its delegate.
class Recorder : public EditBoxDelegate {
public:
    void onEditingBegan(EditBox*) override { notices.push_back("began"); }
    void onTextChanged(EditBox*, const std::string& text) override {
        notices.push_back("text " + text);
    }
    void onEditingEnded(EditBox*) override { notices.push_back("ended"); }
    void onReturn(EditBox*) override { notices.push_back("return"); }

    std::vector<std::string> notices;
};

}  // namespace

class EditBoxTest : public UiTest {
protected:
    // A 240 x 50 box centred at (x, 300).
    EditBox* makeBox(float x) {
        auto* box = EditBox::create(Size(240, 50), NineSliceSprite::create());
        box->setPosition(Vec2(x, 300));
        scene->addChild(box, 2);
        return box;
    }
};

TEST_F(EditBoxTest, ATapFocusesAndTypedTextArrives) {
    EditBox* box = makeBox(200);
    Recorder recorder;
    box->setDelegate(&recorder);
    EditBox::insertText("lost");  // nobody has the focus yet
    EXPECT_EQ(box->getText(), "");

    app.tap(Vec2(200, 300));
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::getFocused(), box);
    EditBox::insertText("ab");
    EditBox::insertText("中");
    EXPECT_EQ(box->getText(), "ab中");
    EXPECT_EQ(box->getLabel()->getString(), "ab中");
    EditBox::deleteBackward();
    EXPECT_EQ(box->getText(), "ab");
    EditBox::insertText("c\nd");
    EXPECT_EQ(box->getText(), "abc");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(recorder.notices,
              (std::vector<std::string>{"began", "text ab", "text ab中", "text ab", "text abc",
                                        "return", "ended"}));
}

TEST_F(EditBoxTest, MaxLengthHoldsInCharacters) {
    EditBox* box = makeBox(200);
    box->setMaxLength(4);
    box->setText("abcdef");
    EXPECT_EQ(box->getText(), "abcd");
    box->setText("五子");
    box->beginEditing();
    EditBox::insertText("棋游戏");
    EXPECT_EQ(box->getText(), "五子棋游");
    EditBox::insertText("x");
    EXPECT_EQ(box->getText(), "五子棋游");
    EditBox::deleteBackward();
    EditBox::insertText("\tz");
    EXPECT_EQ(box->getText(), "五子棋z");
}

TEST_F(EditBoxTest, APasswordBoxShowsMaskedText) {
    EditBox* box = makeBox(200);
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setPlaceHolder("password");
    EXPECT_EQ(box->getDisplayedText(), "password");
    box->beginEditing();
    EditBox::insertText("pw密");
    EXPECT_EQ(box->getText(), "pw密");
    EXPECT_EQ(box->getDisplayedText(), "***");
    EXPECT_EQ(box->getLabel()->getString(), "***");
    box->setInputFlag(EditBox::InputFlag::SENSITIVE);
    EXPECT_EQ(box->getLabel()->getString(), "pw密");
}

TEST_F(EditBoxTest, FocusMovesBetweenBoxesAndLeavesWithTheBox) {
    EditBox* name = makeBox(150);
    EditBox* password = makeBox(450);
    app.tap(Vec2(150, 300));
    EXPECT_EQ(EditBox::getFocused(), name);
    app.tap(Vec2(450, 300));
    EXPECT_EQ(EditBox::getFocused(), password);
    EditBox::insertText("x");
    EXPECT_EQ(name->getText(), "");
    EXPECT_EQ(password->getText(), "x");

    // A touch elsewhere that reaches the box takes its focus away.
    app.tap(Vec2(450, 700));
    EXPECT_EQ(EditBox::getFocused(), nullptr);

    // A press dragged off the box does not focus it.
    app.touchBegan(Vec2(150, 300));
    app.touchEnded(Vec2(150, 600));
    EXPECT_EQ(EditBox::getFocused(), nullptr);

    app.tap(Vec2(150, 300));
    name->removeFromParent();
    app.advanceFrames(1);
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EditBox::insertText("y");
    EditBox::deleteBackward();
}

TEST_F(EditBoxTest, FontColourAndOptionsReadBack) {
    EditBox* box = makeBox(200);
    EXPECT_EQ(box->getFontColor(), Color3B::BLACK);
    box->setText("name");
    box->setFontColor(Color3B(255, 0, 0));
    EXPECT_EQ(box->getFontColor(), Color3B(255, 0, 0));
    EXPECT_EQ(box->getLabel()->getTextColor(), Color4B(255, 0, 0, 255));
    box->setInputMode(EditBox::InputMode::EMAIL_ADDRESS);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getInputMode(), EditBox::InputMode::EMAIL_ADDRESS);
    EXPECT_EQ(box->getReturnType(), EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getContentSize(), Size(240, 50));
}
