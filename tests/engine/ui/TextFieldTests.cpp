/*
 * Drives a text field through simulated taps, keys and typed text, and checks the text it holds
 * against what its label and the window show. The fixture builds a field in a box with a label, a
 * hint and a clip; tests that need a second field or a popup add one. A tap on the box gives a
 * field the keyboard, and what is typed before that is lost.
 */
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Input::Key;

class TextFieldTest : public Support::InterfaceTest {
protected:
    TextField& AddField(const Rect& area, Object* parent = nullptr) {
        Object& box = AddBox(parent ? *parent : root, area);
        box.Add<Image>(Color::Black);
        box.Add<Clip>();
        Label& label = AddRect(box, "Text").Add<Label>("", LabelStyle{.alignment = Anchor::MiddleLeft});
        return box.Add<TextField>(label, AddRect(box, "Hint"), 40);
    }

    TextField& field = AddField({0, 0, 200, 50});
    // Initialised from field, so it has to stay declared after it.
    Label& label = *field.Owner().GetInChildren<Label>();
};

TEST_F(TextFieldTest, EditsByCodePointAtTheCaret) {
    Type("lost");
    TapOn(field.Owner());
    Type("añ城");
    // Left puts the caret between ñ and 城, so Backspace removes ñ whole, although it takes two
    // bytes in UTF-8. After Home there is nothing before the caret and the second Backspace
    // changes nothing.
    Press(Key::Left);
    Press(Key::Backspace);
    Press(Key::Home);
    Press(Key::Backspace);
    Type("<color=#FF0000>");
    EXPECT_EQ(field.Text(), "<color=#FF0000>a城");
    EXPECT_EQ(label.PlainText(), field.Text());
    EXPECT_FALSE(field.Owner().FindChild("Hint")->IsActive());

    // A tap at the left edge puts the caret before the first character, so Delete takes the "<".
    Tap({1, 25});
    Press(Key::Delete);
    EXPECT_EQ(field.Text(), "color=#FF0000>a城");
}

TEST_F(TextFieldTest, APasteIsOneLineOfLimitedLengthWhoseEndStaysInView) {
    window.clipboard = "a\r\nb" + std::string(100, 'w');
    TapOn(field.Owner());
    Press(Key::Paste);
    // The line break is dropped and the limit of 40 counts what remains: "ab" and 38 of the 100
    // letters.
    EXPECT_EQ(field.Text(), "ab" + std::string(38, 'w'));
    EXPECT_THAT(AreaOf(*field.Owner().FindDescendant("Caret")).x, testing::AllOf(testing::Gt(190), testing::Lt(200)));
}

TEST_F(TextFieldTest, WhatAnInputMethodComposesShowsButIsNotYetText) {
    TapOn(field.Owner());
    EXPECT_EQ(window.textInput, (Platform::PixelRect{0, 0, 200, 50}));
    Post(Platform::Events::TextComposed{"cheng"});
    Step();
    EXPECT_EQ(label.Text(), "cheng");
    EXPECT_EQ(field.Text(), "");
    // Committed text replaces the composition in the label instead of following it.
    Type("城");
    EXPECT_EQ(label.Text(), "城");
}

TEST_F(TextFieldTest, OneFieldHasTheKeyboardAndOnlyEnterSubmits) {
    TextField& other = AddField({0, 100, 200, 50});
    std::vector<std::string> submitted;
    field.Submitted += [&](const std::string& text) { submitted.push_back(text); };
    other.Submitted += [&](const std::string& text) { submitted.push_back(text); };

    TapOn(field.Owner());
    Type("one");
    TapOn(other.Owner());
    Type("two");
    Press(Key::Enter);
    EXPECT_EQ(field.Text(), "one");
    EXPECT_THAT(submitted, testing::ElementsAre("two"));
    EXPECT_FALSE(window.textInput);

    TapOn(field.Owner());
    field.Owner().SetActive(false);
    EXPECT_FALSE(window.textInput);
}

TEST_F(TextFieldTest, AFieldHiddenWithItsPopupTakesTypingAgainWhenShown) {
    Object& popup = AddBox(root, {0, 200, 200, 100}, "Popup");
    TextField& inPopup = AddField({0, 0, 200, 50}, &popup);
    TapOn(inPopup.Owner());
    Type("first");
    // Hiding the parent has to release the focus as well, or the window would go on taking text
    // for a field that nobody sees.
    popup.SetActive(false);
    Step();
    EXPECT_FALSE(inPopup.HasFocus());
    EXPECT_FALSE(window.textInput);

    popup.SetActive(true);
    inPopup.SetText("");
    TapOn(inPopup.Owner());
    Type("again");
    EXPECT_EQ(inPopup.Text(), "again");
    EXPECT_TRUE(window.textInput);
}

} // namespace
