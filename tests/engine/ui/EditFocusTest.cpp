/*
 * Taps, types and changes state around edit boxes to check which box holds the focus and what text
 * a box accepts. A tap on a box gives it the focus, and the loss of it is logged to the shared
 * list seen with the box's text, so that one comparison covers the events, their order and their
 * content. The table tests build a fresh box for a case and release it afterwards. They also clear
 * seen first, since giving up the focus between cases logs entries too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiFixture.h"

namespace rpg::test {
namespace {

using ui::ControlType;
using ui::UiEvent;

// Two edit boxes and a button in one frame, each 100 x 50 on one row.
class EditFocusTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        f = frame("F", 0, 0, 400, 300);
        // The taps below rely on this row: x 50 hits a, 150 hits b and 250 the button. A point
        // such as (350, 250) lies on the frame with no box under it.
        a = edit("a", 0);
        b = edit("b", 100);
        button = child(f, ControlType::Button, "button", 200, 0, 100, 50);
        // The button logs into the same list as the boxes, which makes the order of a focus loss
        // and the tap's own event visible.
        record(button, {UiEvent::MouseUp});
    }
    ui::Edit* edit(const std::string& name, float x) {
        auto* e = dynamic_cast<ui::Edit*>(child(f, ControlType::Edit, name, x, 0, 100, 50));
        // The name is captured by value because the handler outlives this call. An empty box logs
        // a trailing space, as in "b:lose_focus ".
        e->subscribeEvent(UiEvent::LoseFocus, [this, name](const Value& r) {
            seen.push_back(name + ":lose_focus " + r["text"].text());
        });
        return e;
    }
    ui::Edit* focused() { return ui().focusedEdit(); }

    ui::Control* f = nullptr;
    ui::Edit* a = nullptr;
    ui::Edit* b = nullptr;
    ui::Control* button = nullptr;
};

TEST_F(EditFocusTest, ATapFocusesABoxAndATapElsewhereTakesTheFocusAway) {
    a->setText("notice");
    ui().tap(50, 25);
    EXPECT_EQ(focused(), a);
    EXPECT_TRUE(a->hasFocus());
    ui().tap(60, 30);
    EXPECT_EQ(focused(), a) << "a second tap on the box keeps it";
    EXPECT_TRUE(seen.empty());

    ui().tap(150, 25);
    EXPECT_EQ(focused(), b);
    EXPECT_FALSE(a->hasFocus());
    EXPECT_EQ(seen, std::vector<std::string>{"a:lose_focus notice"}) << "another box takes it";

    seen.clear();
    ui().tap(250, 25);
    EXPECT_EQ(focused(), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"b:lose_focus ", "button:mouse_up"})) << "lost before the tap's own events";

    seen.clear();
    ui().tap(150, 25);
    ui().tap(350, 250);
    EXPECT_EQ(focused(), nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"b:lose_focus "}) << "a tap on nothing";
    ui().tap(350, 250);
    EXPECT_EQ(seen.size(), 1u) << "no box held it";
}

TEST_F(EditFocusTest, APressThatLeavesTheBoxOrScrollsDoesNotFocusIt) {
    // Pressed on a and released on the bare frame. The focus is decided at the release, so a press
    // alone gives none.
    ui().touchDown(50, 25);
    ui().touchUp(350, 250);
    EXPECT_EQ(focused(), nullptr) << "released away from the box";

    // The list fills y 100 to 300, below the edit boxes, so the scroll starts away from the box
    // that holds the focus. A plain tap there would take it.
    auto* list = dynamic_cast<ui::ScrollArea*>(child(f, ControlType::ScrollWidget, "list", 0, 100, 400, 200));
    list->setContentSize(400, 1000);
    ui().tap(50, 25);
    ASSERT_EQ(focused(), a);
    ui().touchDown(200, 250);
    // Ten moves of 10 points take the finger well past a tap, and the press becomes a scroll.
    for (float y = 240; y >= 150; y -= 10) ui().touchMove(200, y);
    ui().touchUp(200, 150);
    EXPECT_GT(list->scrollPos().y, 0);
    EXPECT_EQ(focused(), a) << "a scroll leaves the focus where it is";
    EXPECT_TRUE(seen.empty());
}

TEST_F(EditFocusTest, AReadOnlyOrDisabledBoxTakesNoFocus) {
    const struct {
        const char* name;
        std::function<void(ui::Edit*)> make;
    } cases[] = {
        {"read only", [](ui::Edit* e) { e->setReadOnly(true); }},
        {"disabled", [](ui::Edit* e) { e->setEnabled(false); }},
        {"in a disabled frame",
         [this](ui::Edit* e) {
             // The box itself stays enabled; what counts is its parent's state. Its position is
             // reset to the holder's corner, which keeps it at (0, 60) in the frame, so the same
             // tap point serves the three cases.
             ui::Control* holder = frame("holder", 0, 60, 100, 50, f);
             holder->addChild(e);
             e->setPos(0, 0);
             holder->setEnabled(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        ui::Edit* box = edit(std::string("box ") + c.name, 0);
        box->setPos(0, 60);
        c.make(box);
        EXPECT_FALSE(box->takesFocus());
        // The focus is put on b first, since a refusal alone would look the same as a tap that
        // missed.
        ui().tap(150, 25);
        ASSERT_EQ(focused(), b);
        ui().tap(50, 85);
        EXPECT_EQ(focused(), nullptr);
        EXPECT_EQ(seen, std::vector<std::string>{"b:lose_focus "}) << "a tap on it is a tap elsewhere";
        // A box moved into the holder goes with it; releasing the box alone would leave the
        // disabled frame lying over the next case's box.
        ui::Control* gone = box->parent() == f ? box : box->parent();
        gone->release();
    }
}

TEST_F(EditFocusTest, TheBoxThatHoldsTheFocusLosesItWhenItCanNoLongerHoldIt) {
    const struct {
        const char* name;
        std::function<void(ui::Edit*)> change;
        bool fires;
    } cases[] = {
        {"made read only", [](ui::Edit* e) { e->setReadOnly(true); }, true},
        {"disabled", [](ui::Edit* e) { e->setEnabled(false); }, true},
        {"hidden", [](ui::Edit* e) { e->setVisible(false); }, true},
        {"its window hidden", [](ui::Edit* e) { e->parent()->setVisible(false); }, true},
        {"released", [](ui::Edit* e) { e->release(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        ui::Control* window = frame("window", 0, 100, 400, 100, f);
        auto* box = dynamic_cast<ui::Edit*>(child(window, ControlType::Edit, "box", 0, 0, 100, 50));
        box->subscribeEvent(UiEvent::LoseFocus, [this](const Value& r) { seen.push_back("box:" + r["text"].text()); });
        box->setText("typed");
        // The window starts at y 100, so this point is the middle of its box.
        ui().tap(50, 125);
        ASSERT_EQ(focused(), box);
        c.change(box);
        EXPECT_EQ(focused(), nullptr);
        EXPECT_EQ(seen, c.fires ? std::vector<std::string>{"box:typed"} : std::vector<std::string>{});
        // Hiding or disabling something beside the box leaves the focus alone.
        ui().tap(150, 25);
        button->setVisible(false);
        button->setVisible(true);
        a->setEnabled(false);
        a->setEnabled(true);
        EXPECT_EQ(focused(), b);
        // Takes the focus off b before the next case; the entry this logs is wiped when that case
        // begins.
        ui().tap(350, 250);
        window->release();
    }
}

TEST_F(EditFocusTest, AReadOnlyBoxTakesNoTypingButCodeSetsItsText) {
    a->setReadOnly(true);
    // Typing stands for the user and respects the read-only state, while setText stands for the
    // program and passes it.
    a->typeText("typed");
    EXPECT_EQ(a->text(), "");
    a->setText("from the server");
    EXPECT_EQ(a->text(), "from the server");
    a->setReadOnly(false);
    a->typeText("!");
    EXPECT_EQ(a->text(), "from the server!");
}

TEST_F(EditFocusTest, ADigitsOnlyBoxKeepsOnlyTheDigitsOfWhatGoesIn) {
    const struct {
        const char* name;
        std::function<void(ui::Edit*)> input;
        const char* kept;
        int changes;
    } cases[] = {
        {"typed digits", [](ui::Edit* e) { e->typeText("138"); }, "138", 3},
        {"typed letters go nowhere", [](ui::Edit* e) { e->typeText("1a2b"); }, "12", 2},
        {"a phone number set by code", [](ui::Edit* e) { e->setText("+86 138-0013"); }, "861380013", 1},
        {"no digit at all", [](ui::Edit* e) { e->setText("abc"); }, "", 0},
        {"wide digits are no ASCII digits", [](ui::Edit* e) { e->setText("\xef\xbc\x91\xef\xbc\x92"); }, "", 0},
        {"the length counts the digits kept",
         [](ui::Edit* e) {
             e->setMaxLength(4);
             // The filter runs before the limit: the digits 12345 are cut to 1234. Cutting the raw
             // text to four characters first would leave "1a2b" and so just "12".
             e->setText("1a2b3c4d5");
         },
         "1234", 1},
        {"markup keeps its digits", [](ui::Edit* e) { e->appendMarkup("<link cmd=\"item 42\">x</link>7"); }, "427", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = dynamic_cast<ui::Edit*>(child(f, ControlType::Edit, "digits", 0, 100, 100, 50));
        box->setDigitsOnly(true);
        int changes = 0;
        box->subscribeEvent(UiEvent::TextChange, [&](const Value&) { ++changes; });
        c.input(box);
        EXPECT_EQ(box->text(), c.kept);
        EXPECT_EQ(changes, c.changes);
        box->release();
    }
    b->setText("a1b2");
    b->setDigitsOnly(true);
    EXPECT_EQ(b->text(), "12") << "switched on over a text";
    b->setDigitsOnly(false);
    // Switching the filter off does not bring the dropped letters back; it only lets new ones in.
    b->typeText("x");
    EXPECT_EQ(b->text(), "12x");
}

}  // namespace
}  // namespace rpg::test
