#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/TextCaret.h"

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

    // The caret's place in the world: the x of its bar and the middle of its height.
    static Vec2 caretPlace(const EditBox* box) {
        const Rect bar = box->getCaret()->getBoundingBoxInWorld();
        return Vec2(bar.getMinX(), bar.getMidY());
    }

    static bool caretShown(const EditBox* box) { return box->getCaret()->isVisibleInTree(); }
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

// The default measurer sets each ASCII character half the font size wide, any other one the whole
// size; the boxes' default font size is 24, and the text starts 4 points in from the left edge.
TEST_F(EditBoxTest, TheFocusedBoxShowsItsCaretAtTheEndOfTheTextInTheTextColour) {
    EditBox* box = makeBox(200);  // left edge at x 80
    box->setPlaceHolder("user name");
    box->setFontColor(Color3B(10, 20, 30));
    EXPECT_FALSE(caretShown(box));

    app.tap(Vec2(200, 300));
    ASSERT_TRUE(caretShown(box));
    // Over the placeholder the caret stands where typing begins, not after the placeholder.
    EXPECT_EQ(caretPlace(box), Vec2(84, 300));
    EditBox::insertText("ab");
    EXPECT_EQ(caretPlace(box), Vec2(84 + 24, 300));
    EditBox::insertText("中");
    EXPECT_EQ(caretPlace(box), Vec2(84 + 48, 300));
    EditBox::deleteBackward();
    EXPECT_EQ(caretPlace(box), Vec2(84 + 24, 300));
    EXPECT_EQ(box->getCaret()->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(box->getCaret()->getContentSize(), Size(TextCaret::WIDTH, 24));
    box->setFontColor(Color3B(200, 0, 0));
    EXPECT_EQ(box->getCaret()->getColor(), Color3B(200, 0, 0));

    // A password box: after the mask, one '*' per character whatever the characters are.
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    EditBox::insertText("密");
    EXPECT_EQ(box->getLabel()->getString(), "***");
    EXPECT_EQ(caretPlace(box), Vec2(84 + 36, 300));
    box->setText("");
    EXPECT_EQ(caretPlace(box), Vec2(84, 300));
}

TEST_F(EditBoxTest, TheCaretBlinksEveryHalfSecondAndTypingShowsItAgain) {
    EditBox* box = makeBox(200);
    box->beginEditing();
    // Looked at in the middle of each half second, away from the frames that toggle it.
    app.advanceSeconds(0.25);
    EXPECT_TRUE(caretShown(box));
    for (bool shown : {false, true, false, true, false}) {
        app.advanceSeconds(0.5);
        EXPECT_EQ(caretShown(box), shown);
    }
    // Now in a hidden half: a typed character shows it at once, and the blink starts over.
    ASSERT_FALSE(caretShown(box));
    EditBox::insertText("x");
    EXPECT_TRUE(caretShown(box));
    app.advanceSeconds(0.25);
    EXPECT_TRUE(caretShown(box));
    app.advanceSeconds(0.5);
    EXPECT_FALSE(caretShown(box));
}

TEST_F(EditBoxTest, TheCaretFollowsTheFocusAndGoesWithIt) {
    EditBox* name = makeBox(150);      // left edge at x 30
    EditBox* password = makeBox(450);  // left edge at x 330
    password->setInputFlag(EditBox::InputFlag::PASSWORD);
    app.tap(Vec2(150, 300));
    EditBox::insertText("abc");
    EXPECT_TRUE(caretShown(name));
    EXPECT_FALSE(caretShown(password));

    app.tap(Vec2(450, 300));
    EXPECT_FALSE(caretShown(name));
    ASSERT_TRUE(caretShown(password));
    EXPECT_EQ(caretPlace(password), Vec2(334, 300));
    EditBox::insertText("pw");
    EXPECT_EQ(caretPlace(password), Vec2(334 + 24, 300));
    // The box that lost the focus stays without a caret while time passes.
    app.advanceSeconds(1.25);
    EXPECT_FALSE(caretShown(name));

    // A touch elsewhere takes the focus away; the return key ends the input too.
    app.tap(Vec2(450, 700));
    EXPECT_FALSE(caretShown(password));
    app.advanceSeconds(1.25);
    EXPECT_FALSE(caretShown(password));
    name->beginEditing();
    EditBox::insertText("\n");
    EXPECT_FALSE(caretShown(name));
    EXPECT_FALSE(name->getCaret()->isOn());
}
