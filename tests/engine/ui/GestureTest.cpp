/*
 * Plays finger gestures on lists, pages, sliders, drag sources and modal frames, and checks where
 * the controls end up and which events fire. A press starts out as a possible tap; once the finger
 * leaves a small slop it becomes a drag, which goes to the nearest control that takes drags, and
 * the release then taps nothing. Handlers append to the shared list seen, which is joined into one
 * string and compared, so a missing, extra or misplaced event fails. Table tests build their
 * controls anew for a case or put them back after it, because a leftover frame would catch the
 * next touch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiFixture.h"

namespace rpg::test {
namespace {

using ui::ControlType;
using ui::Point;
using ui::Rect;
using ui::UiEvent;
namespace t = ui::testing;

class GestureTest : public UiTest {
protected:
    // A list box of ten rows of 300 x 50 in a view 200 high at (0, 300): it scrolls 0 to 300.
    ui::ListBox* listOfTen() {
        ui::Control* f = frame("F", 0, 300, 300, 200);
        // Row i covers y 300 + 50i to 350 + 50i on the screen before scrolling, so rows 0 to 3 are
        // in view and row 3 is the last of them.
        auto* list = dynamic_cast<ui::ListBox*>(child(f, ControlType::ListBox, "list", 0, 0, 300, 200));
        for (int i = 0; i < 10; ++i) {
            ui::Control* row = ui().createControl(ControlType::Button, "row" + std::to_string(i));
            row->setSize(300, 50);
            list->addItem(row);
            // Both ways a press can end are recorded for each row, so a drag that wrongly reached
            // a neighbour would show up by that row's name.
            record(row, {UiEvent::Click, UiEvent::ReleaseOutside});
        }
        return list;
    }
    ui::PageWidget* threePages() {
        ui::Control* f = frame("F", 0, 0, 640, 400);
        auto* pages = dynamic_cast<ui::PageWidget*>(child(f, ControlType::PageWidget, "pages", 0, 0, 640, 400));
        pages->setPageCount(3);
        // The pages lie side by side, one view width apart, which makes the scroll position of
        // page n equal to 640 * n.
        for (int i = 0; i < 3; ++i) child(pages, ControlType::Label, "page" + std::to_string(i), 640.0f * i, 0, 640, 400);
        pages->subscribeEvent(UiEvent::PageChange, [this](const Value& a) {
            seen.push_back("page:" + std::to_string(a["page"].toInteger()));
        });
        return pages;
    }
};

// One drag on the list, with the scroll and the events it should lead to.
struct ScrollCase {
    const char* what;
    float dy;             // the finger's way from the middle of row 3
    bool switchOff;
    float scroll;         // the list's scroll when the finger lifts
    const char* events;   // what the rows fired, joined by " "
};

std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

TEST_F(GestureTest, AListBoxScrollsWithTheFingerPastTheSlopAndTheReleaseTapsNoRow) {
    // The finger starts on row 3, at y 475 on the screen; the list spans y 300 to 500.
    const ScrollCase cases[] = {
        {"within the slop the press stays a tap", -8, false, 0, "row3:click"},
        {"past the slop the list follows the finger", -100, false, 100, ""},
        {"clamped at the top", 20, false, 0, ""},
        {"clamped at the bottom", -370, false, 300, "row3:release_outside"},
        {"the finger switch off leaves the list", -100, true, 0, "row3:release_outside"},
        {"released outside the list", 250, false, 0, "row3:release_outside"},
    };
    for (const auto& k : cases) {
        ui::ListBox* list = listOfTen();
        list->setTouchMoveEnable(!k.switchOff);
        std::vector<float> offsets;
        // The offsets are collected to compare the last one reported with the position the list
        // really has.
        list->subscribeEvent(UiEvent::ScrollChange, [&](const Value& a) { offsets.push_back(float(a["offsetY"].toNumber())); });
        ASSERT_TRUE(t::dragBy(list->item(3), 0, k.dy)) << k.what;
        EXPECT_FLOAT_EQ(list->scrollPos().y, k.scroll) << k.what;
        EXPECT_EQ(joined(seen), k.events) << k.what;
        // A list that never moved must not report a scroll, not even one of 0.
        if (k.scroll != 0) EXPECT_FLOAT_EQ(offsets.back(), k.scroll) << k.what;
        else EXPECT_TRUE(offsets.empty()) << k.what;
        // Whichever way the press ended, the row must not be left looking held down.
        EXPECT_FALSE(list->item(3)->isPressed()) << k.what;
        seen.clear();
        // The frame made by listOfTen is the root's newest child. It has to go, or the next case's
        // frame would lie on top of a scrolled one.
        root()->children().back()->release();
    }
}

TEST_F(GestureTest, AScrollWidgetScrollsFromItsEmptyPartAndADragStopsARunningScroll) {
    ui::Control* f = frame("F", 0, 0, 300, 300);
    auto* area = dynamic_cast<ui::ScrollArea*>(child(f, ControlType::ScrollWidget, "s", 0, 0, 300, 300));
    // The area takes no messages for itself, yet a drag on its bare part must still scroll it.
    area->setMessageFlag(ui::MSG_NONE);
    // Content of 900 in a view of 300 leaves 600 to scroll along each axis, so neither the drag
    // nor the scrollTo below runs into an end.
    area->setContentSize(900, 900);
    ASSERT_TRUE(t::dragBy(area, -100, -50));
    EXPECT_FLOAT_EQ(area->scrollPos().x, 100);
    EXPECT_FLOAT_EQ(area->scrollPos().y, 50);
    area->scrollTo(600, 600, 1000);
    frames(1, 100);
    ui().touchDown(150, 150);
    // A move of 20 points is past the slop, which makes it a drag and so takes the running scroll
    // over.
    ui().touchMove(150, 170);
    Point held = area->scrollPos();
    EXPECT_FALSE(area->isScrolling());
    // Half a second is enough for a surviving scroll to show, as it would still be on its way to
    // 600.
    frames(5, 100);
    EXPECT_FLOAT_EQ(area->scrollPos().y, held.y);
    ui().touchUp(150, 170);
}

// One swipe from a given page, with the page it should end on.
struct SwipeCase {
    const char* what;
    int startPage;
    float dx;
    bool switchOff;
    int page;
    const char* events;
};

TEST_F(GestureTest, APageWidgetTurnsOnePageForASwipePastTheSwipeDistance) {
    // A swipe of 40 points is too short to turn and 100 is enough. Going past the first or last
    // page leaves the page as it was and so fires no page event.
    const SwipeCase cases[] = {
        {"short of the swipe distance it goes back", 0, -40, false, 0, ""},
        {"a swipe to the left turns to the next page", 0, -100, false, 1, "page:1"},
        {"a swipe to the right turns back", 1, 100, false, 0, "page:0"},
        {"clamped at the first page", 0, 100, false, 0, ""},
        {"clamped at the last page", 2, -100, false, 2, ""},
        {"the swipe switch off keeps the page", 0, -100, true, 0, ""},
    };
    for (const auto& k : cases) {
        ui::PageWidget* pages = threePages();
        pages->setCurrentPage(k.startPage);
        pages->setTouchMoveEnable(!k.switchOff);
        // Moving to the start page fires a page event of its own, which is not part of the swipe.
        seen.clear();
        ASSERT_TRUE(t::swipe(pages, k.dx, 0)) << k.what;
        // Time for the pages to slide into place; the exact scroll position is checked only after
        // that.
        frames(5, 50);
        EXPECT_EQ(pages->currentPage(), k.page) << k.what;
        EXPECT_FLOAT_EQ(pages->scrollPos().x, 640.0f * k.page) << k.what;
        EXPECT_EQ(joined(seen), k.events) << k.what;
        root()->children().back()->release();
    }
    // With swiping off, turning by code still works.
    ui::PageWidget* pages = threePages();
    pages->setTouchMoveEnable(false);
    pages->setCurrentPage(1, true);
    // The page number changes at once, before a single frame has run.
    EXPECT_EQ(pages->currentPage(), 1);
}

TEST_F(GestureTest, ASwipeThatStartsOnADisabledButtonStillTurnsThePage) {
    ui::PageWidget* pages = threePages();
    // The button covers x 270 to 370 and y 150 to 250, so the press at (320, 200) begins on it.
    ui::Control* locked = child(pages->children().front(), ControlType::Button, "locked", 270, 150, 100, 100);
    bool tapped = false;
    locked->subscribeEvent(UiEvent::Click, [&](const Value&) { tapped = true; });
    locked->setEnabled(false);
    seen.clear();
    ui().touchDown(320, 200);
    ui().touchMove(280, 200);
    // The finger is now 100 points left of the press. The disabled button takes no tap, but it
    // must not swallow the swipe either.
    ui().touchMove(220, 200);
    ui().touchUp(220, 200);
    frames(5, 50);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_EQ(joined(seen), "page:1");
    EXPECT_FALSE(tapped);
    // A plain press on it still does nothing.
    pages->setCurrentPage(0);
    seen.clear();
    ui().touchDown(320, 200);
    ui().touchUp(320, 200);
    EXPECT_FALSE(tapped);
    EXPECT_EQ(pages->currentPage(), 0);
}

TEST_F(GestureTest, PagesFollowTheFingerAndASecondPressSnapsThemBack) {
    ui::PageWidget* pages = threePages();
    seen.clear();
    ui().touchDown(320, 200);
    ui().touchMove(300, 200);
    ui().touchMove(220, 200);
    // The pages follow the finger's whole way from the press, 320 - 220 = 100, with no part lost
    // to the slop.
    EXPECT_FLOAT_EQ(pages->scrollPos().x, 100);
    // A second finger: the swipe under way ends without turning, the new press is a press of its own.
    ui().touchDown(320, 200);
    frames(5, 50);
    // The pages have slid back to the first one, and the second press, released on the spot, turns
    // nothing.
    EXPECT_FLOAT_EQ(pages->scrollPos().x, 0);
    ui().touchUp(320, 200);
    EXPECT_EQ(pages->currentPage(), 0);
    EXPECT_TRUE(seen.empty());
}

// Three slots side by side; a and b hold pets of one kind, c is empty.
class DragDropTest : public GestureTest {
public:
    using UiTest::child;
    using UiTest::frame;

protected:
    void SetUp() override {
        GestureTest::SetUp();
        editor = frame("editor", 0, 0, 640, 400);
        for (const char* name : {"a", "b", "c"}) {
            // The number of slots made so far serves as the index and puts them at x 50, 250 and
            // 450. The gaps of 100 leave room to drop beside a slot.
            ui::Control* slot = child(editor, ControlType::Button, name, 50 + 200.0f * float(slots.size()), 100, 100, 100);
            slot->setDragEnable(true);
            slot->setDropMarkImage("keTuoDongDi");
            slots.push_back(slot);
            // The handler answers through the event's record: "refuse" calls the drag off, and
            // "targets" lists where a drop is allowed. The slots vector is read at the time of the
            // drag, so a slot replaced later is offered in its place.
            slot->subscribeEvent(UiEvent::DragBegin, [this, slot](const Value& a) {
                seen.push_back(slot->name() + ":drag_begin");
                if (slot->name() == "c") {
                    a.set("refuse", true);
                    return;
                }
                // A slot is among its own targets, and c never is.
                a.set("targets", Value::list({Value(slots[0]), Value(slots[1])}));
            });
            slot->subscribeEvent(UiEvent::Drop, [this, slot](const Value& a) {
                seen.push_back(slot->name() + ":drop:" + ui::controlOf(a["target"])->name());
            });
            slot->subscribeEvent(UiEvent::DragEnd, [this, slot](const Value& a) {
                ui::Control* target = ui::controlOf(a["target"]);
                // The log tells three endings apart: the target's name after a drop, "cancelled"
                // when the carry was broken off, and "-" when the finger was lifted where nothing
                // took the drop.
                seen.push_back(slot->name() + ":drag_end:" +
                               (target ? target->name() : a["cancelled"].truthy() ? "cancelled" : "-"));
            });
            record(slot, {UiEvent::Click});
        }
    }

public:
    // Public because the table's functions reach the slots through a DragDropTest reference. A
    // test class derived from it could not use protected members that way.
    ui::Control* editor = nullptr;
    std::vector<ui::Control*> slots;
};

TEST_F(DragDropTest, ADroppedSlotNamesItsTargetAndEveryDropPutsItBack) {
    struct Case {
        const char* what;
        std::function<void(DragDropTest&)> drag;
        const char* events;
    };
    // Slot a is picked up at its middle, (100, 150). Moving by 30 stays inside a itself, which is
    // an allowed target, while 200 down leaves the row of slots. The cover takes the hit at (300,
    // 150), though b beneath it is allowed. An icon inside b passes the drop up to b.
    const Case cases[] = {
        {"onto an allowed slot", [](DragDropTest& f) { EXPECT_TRUE(t::drag(f.slots[0], f.slots[1])); },
         "a:drag_begin a:drop:b a:drag_end:b"},
        {"onto its own place", [](DragDropTest& f) { EXPECT_TRUE(t::dragBy(f.slots[0], 30, 0)); },
         "a:drag_begin a:drop:a a:drag_end:a"},
        {"onto a slot that is no target", [](DragDropTest& f) { EXPECT_TRUE(t::drag(f.slots[0], f.slots[2])); },
         "a:drag_begin a:drag_end:-"},
        {"outside every target", [](DragDropTest& f) { EXPECT_TRUE(t::dragBy(f.slots[0], 0, 200)); },
         "a:drag_begin a:drag_end:-"},
        {"onto a target covered by another frame", [](DragDropTest& f) {
             f.frame("cover", 200, 50, 300, 200);
             EXPECT_TRUE(t::dragBy(f.slots[0], 200, 0));
         }, "a:drag_begin a:drag_end:-"},
        {"onto a disabled target", [](DragDropTest& f) {
             f.slots[1]->setEnabled(false);
             EXPECT_TRUE(t::drag(f.slots[0], f.slots[1]));
             // The slots are shared by the cases, so a change made to one is undone here.
             f.slots[1]->setEnabled(true);
         }, "a:drag_begin a:drag_end:-"},
        {"onto a child of a target", [](DragDropTest& f) {
             f.child(f.slots[1], ControlType::Label, "icon", 25, 25, 50, 50);
             EXPECT_TRUE(t::drag(f.slots[0], f.slots[1]->findChild("icon")));
         }, "a:drag_begin a:drop:b a:drag_end:b"},
        {"a refused drag carries nothing", [](DragDropTest& f) { EXPECT_TRUE(t::drag(f.slots[2], f.slots[1])); },
         "c:drag_begin"},
        {"within the slop it is a tap", [](DragDropTest& f) { EXPECT_TRUE(t::dragBy(f.slots[0], 6, 0)); }, "a:click"},
    };
    for (const auto& k : cases) {
        k.drag(*this);
        EXPECT_EQ(joined(seen), k.events) << k.what;
        // Whatever the outcome, the slots are back in their places and carry no mark or mark
        // image.
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_FLOAT_EQ(slots[i]->x(), 50 + 200.0f * float(i)) << k.what;
            EXPECT_FALSE(slots[i]->isDropMarked()) << k.what;
            EXPECT_EQ(slots[i]->draws().size(), 0u) << k.what;
        }
        seen.clear();
        // The cover and the icon exist in one case each; left behind, they would catch the drops
        // of the later cases.
        if (ui::Control* cover = t::find("cover")) cover->release();
        if (ui::Control* icon = slots[1]->findChild("icon")) icon->release();
    }
}

TEST_F(DragDropTest, ACarriedSlotFollowsTheFingerMarksItsTargetsAndASecondPressCancelsIt) {
    ui::Control* aligned = slots[0];
    // The alignment gives the slot the place it already had. It is set so that the test can see
    // whether the carry restores the alignment and not just the position.
    aligned->setAlign(ui::Align::LeftTop, 50, 100);
    ui().touchDown(100, 150);
    ui().touchMove(120, 150);
    // The finger is 60 right and 20 down from the press, and the slot has moved by just that, from
    // (50, 100) to (110, 120). The way covered inside the slop is included.
    ui().touchMove(160, 170);
    EXPECT_EQ(ui().draggedControl(), aligned);
    EXPECT_FLOAT_EQ(aligned->x(), 110);
    EXPECT_FLOAT_EQ(aligned->y(), 120);
    EXPECT_TRUE(slots[1]->isDropMarked());
    EXPECT_FALSE(slots[2]->isDropMarked());
    // The mark image is a draw added to the target for the length of the carry.
    ASSERT_EQ(slots[1]->draws().size(), 1u);
    EXPECT_EQ(slots[1]->draws()[0]->image, "keTuoDongDi");
    // A second press: the carry ends without a drop, the slot goes back to its alignment, and the
    // new press taps what it lands on.
    ui().touchDown(500, 150);
    EXPECT_EQ(ui().draggedControl(), nullptr);
    EXPECT_EQ(aligned->align(), ui::Align::LeftTop);
    EXPECT_FLOAT_EQ(aligned->x(), 50);
    EXPECT_FALSE(slots[1]->isDropMarked());
    ui().touchUp(500, 150);
    EXPECT_EQ(joined(seen), "a:drag_begin a:drag_end:cancelled c:click");
    // The input switch going off ends a carry the same way.
    seen.clear();
    ui().touchDown(100, 150);
    ui().touchMove(300, 150);
    // The switch itself ends the carry, although the finger is over b, an allowed target.
    // Switching input on again does not revive it, and the release that follows finds nothing to
    // end.
    ui().setInputEnabled(false);
    ui().setInputEnabled(true);
    ui().touchUp(300, 150);
    EXPECT_FLOAT_EQ(aligned->x(), 50);
    EXPECT_EQ(joined(seen), "a:drag_begin a:drag_end:cancelled");
}

TEST_F(DragDropTest, AModalWindowThatOpensDuringACarryTurnsTheDropAwayButNotInsideItself) {
    // A popup opens while the pet is carried (it covers no slot): the release on slot b is turned
    // away by it, so nothing takes the drop and the carry ends on none.
    ui().touchDown(100, 150);
    // The carry is under way before the popup exists, so only the drop can meet the modal window.
    ui().touchMove(130, 150);
    ui::Control* popup = frame("popup", 0, 300, 640, 100);
    popup->setModal(true);
    ui().touchMove(300, 150);
    ui().touchUp(300, 150);
    EXPECT_EQ(joined(seen), "a:drag_begin a:drag_end:-");
    EXPECT_FLOAT_EQ(slots[0]->x(), 50);
    // The same editor shown as the modal window itself takes drops inside it.
    popup->release();
    // Slots inside the modal window are not shut out by it.
    editor->setModal(true);
    seen.clear();
    ASSERT_TRUE(t::drag(slots[0], slots[1]));
    EXPECT_EQ(joined(seen), "a:drag_begin a:drop:b a:drag_end:b");
}

TEST_F(DragDropTest, AHandlerThatReleasesTheSourceOrTheTargetOnTheDropEndsTheCarrySafely) {
    // The drop's handler releases the target: the end names no target. Releasing the source
    // itself ends it without an end event (the source is gone).
    slots[0]->subscribeEvent(UiEvent::Drop, [](const Value& a) { ui::controlOf(a["target"])->release(); });
    ASSERT_TRUE(t::drag(slots[0], slots[1]));
    EXPECT_EQ(joined(seen), "a:drag_begin a:drop:b a:drag_end:-");
    seen.clear();
    // Fills the empty place at x 250. The vector is updated too, because the drag's target list is
    // built from it.
    slots[1] = child(editor, ControlType::Button, "b2", 250, 100, 100, 100);
    // The source goes away inside its own drop event, so what runs after the handler may not touch
    // it again.
    slots[0]->subscribeEvent(UiEvent::Drop, [this](const Value&) { slots[0]->release(); });
    ASSERT_TRUE(t::drag(slots[0], slots[1]));
    EXPECT_EQ(joined(seen), "a:drag_begin a:drop:b2");
    // One more frame shows that nothing left over from the carry still refers to the released
    // slot.
    frames(1, 16);
}

// One press, four even moves and a release on a slider, with the value it should end on.
struct SlideCase {
    const char* what;
    float step;
    float fromX, toX;  // screen points on a slider from x 100 to 300
    float value;
};

TEST_F(GestureTest, ASliderFollowsTheFingerInStepsAndJumpsToATap) {
    // The slider is 200 wide and runs from 0 to 100, so two points make one unit: 150 is (150 -
    // 100) / 2 = 25 and 240 is 70. In the slop case the release point counts, 156 and not 150,
    // hence 28. With a step of 10 the point 166 is worth 33 and goes to 30.
    const SlideCase cases[] = {
        {"a tap jumps to the point", 1, 150, 150, 25},
        {"within the slop it is a tap at the release", 1, 150, 156, 28},
        {"a drag follows the finger", 1, 120, 240, 70},
        {"steps round to the nearest", 10, 120, 166, 30},
        {"clamped at the left end", 1, 200, 20, 0},
        {"clamped at the right end", 1, 200, 400, 100},
    };
    for (const auto& k : cases) {
        ui::Control* f = frame("F", 100, 0, 200, 40);
        auto* slider = dynamic_cast<ui::Slider*>(child(f, ControlType::Slider, "slider", 0, 0, 200, 40));
        slider->setStep(k.step);
        std::vector<float> values;
        slider->subscribeEvent(UiEvent::ValueChange, [&](const Value& a) { values.push_back(float(a["value"].toNumber())); });
        ui().touchDown(k.fromX, 20);
        // The way is split into four moves so that the drag passes through values in between. Even
        // the case that ends at 0, where the slider began, therefore reports changes.
        for (int i = 1; i <= 4; ++i) ui().touchMove(k.fromX + (k.toX - k.fromX) * float(i) / 4, 20);
        ui().touchUp(k.toX, 20);
        EXPECT_FLOAT_EQ(slider->value(), k.value) << k.what;
        ASSERT_FALSE(values.empty()) << k.what;
        EXPECT_FLOAT_EQ(values.back(), k.value) << k.what;
        f->release();
    }
    // A disabled slider does not move; the share of the range reads as a percentage.
    ui::Control* f = frame("F", 100, 0, 200, 40);
    auto* slider = dynamic_cast<ui::Slider*>(child(f, ControlType::Slider, "slider", 0, 0, 200, 40));
    slider->setEnabled(false);
    // The drag helper refuses a control a finger could not move, and the tap after it leaves the
    // value alone as well.
    EXPECT_FALSE(t::dragBy(slider, 50, 0));
    ui().tap(250, 20);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->setRange(50, 1000);
    slider->setValue(335);
    // The share is counted from the low end: (335 - 50) / 950 = 0.3. Half of the range is 50 + 475
    // = 525.
    EXPECT_FLOAT_EQ(slider->percent(), 30);
    slider->setPercent(50);
    EXPECT_FLOAT_EQ(slider->value(), 525);
}

TEST_F(GestureTest, ASliderThumbStaysInsideAndKeepsItsGripWhileDragged) {
    // A slider of 220 at x 100 with a thumb 20 wide: the travel is 200, from x 110 to 310.
    ui::Control* f = frame("F", 100, 0, 220, 40);
    auto* slider = dynamic_cast<ui::Slider*>(child(f, ControlType::Slider, "slider", 0, 0, 220, 40));
    slider->setRange(0, 10);
    slider->setStep(1);
    slider->setThumbImage("thumb", 20, 30);
    ASSERT_EQ(slider->drawCount(ui::DrawKind::NormalImage), 1u);
    // The rectangle is in the slider's own coordinates. The thumb is centred across the bar, (40 -
    // 30) / 2 = 5.
    EXPECT_EQ(slider->thumbRect(), Rect::xywh(0, 5, 20, 30));
    slider->setValue(10);
    EXPECT_EQ(slider->thumbRect(), Rect::xywh(200, 5, 20, 30)) << "the thumb ends inside the slider";
    EXPECT_EQ(slider->draws().back()->rect, slider->thumbRect()) << "the drawn thumb follows the value";

    // A tap on the bar jumps to its point of the travel.
    ui().tap(170, 20);
    // (170 - 110) / 200 of the range 10 is 3. The travel begins half a thumb in from the left
    // edge, where the thumb's centre stands at value 0.
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // The thumb (centre x 170) grabbed 8 points right of its centre moves by the finger's way only.
    ui().touchDown(178, 20);
    for (int i = 1; i <= 4; ++i) ui().touchMove(178 + 10.0f * i, 20);
    // The centre moves the 40 points of the finger, from 170 to 210, which is (210 - 110) / 20 =
    // 5. The press at 178 must not pull the centre to the finger.
    EXPECT_FLOAT_EQ(slider->value(), 5);
    ui().touchUp(218, 20);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    // A drag begun beside the thumb takes the value to the finger's place.
    ui().touchDown(290, 20);
    for (int i = 1; i <= 4; ++i) ui().touchMove(290 - 5.0f * i, 20);
    ui().touchUp(270, 20);
    EXPECT_FLOAT_EQ(slider->value(), 8);

    // The thumb's draw stays one however the draws are cleared, resized or the thumb taken away.
    slider->clearDraws();
    slider->setSize(120, 40);
    EXPECT_EQ(slider->drawCount(ui::DrawKind::NormalImage), 1u);
    // The travel is now 120 - 20 = 100 and the value is still 8, so the thumb starts at 80.
    EXPECT_EQ(slider->thumbRect(), Rect::xywh(80, 5, 20, 30));
    slider->setThumbImage("", 20, 30);
    EXPECT_EQ(slider->drawCount(ui::DrawKind::NormalImage), 0u);
    EXPECT_EQ(slider->thumbRect().right, slider->thumbRect().left);
}

TEST_F(GestureTest, ADragInsideAScrollAreaGoesToTheNearestControlThatDrags) {
    ui::ListBox* list = listOfTen();
    auto* slider = dynamic_cast<ui::Slider*>(child(list->item(1), ControlType::Slider, "slider", 0, 0, 300, 50));
    // The finger moves both ways far enough for a drag. The slider is nearer than the list, so it
    // takes the whole gesture and the list ignores the 60 points upward.
    ASSERT_TRUE(t::dragBy(slider, -150, -60));
    EXPECT_FLOAT_EQ(list->scrollPos().y, 0);
    EXPECT_NEAR(slider->value(), 0, 0.01);
    // A refused drag source hands the drag on to the list.
    list->item(2)->setDragEnable(true);
    list->item(2)->subscribeEvent(UiEvent::DragBegin, [](const Value& a) { a.set("refuse", true); });
    ASSERT_TRUE(t::dragBy(list->item(2), 0, -80));
    EXPECT_FLOAT_EQ(list->scrollPos().y, 80);
}

// Two taps with a gap in time and in place, with the number of double clicks they should make.
struct DoubleCase {
    const char* what;
    double gapMs;
    float secondDx;
    bool otherControl;
    int doubles;
};

TEST_F(GestureTest, ADoubleTapIsASecondTapOnTheSameControlSoonAndClose) {
    // A gap of exactly 300 ms still counts, while 350 does not. A second tap 5 points away is
    // close enough and 30 is too far, though both land on the same control.
    const DoubleCase cases[] = {
        {"soon and close", 100, 5, false, 1},
        {"at the time limit", 300, 0, false, 1},
        {"too late", 350, 0, false, 0},
        {"too far", 100, 30, false, 0},
        {"on another control", 100, 0, true, 0},
    };
    for (const auto& k : cases) {
        ui::Control* a = frame("a", 0, 0, 200, 200);
        ui::Control* b = frame("b", 200, 0, 200, 200);
        int doubles = 0;
        for (ui::Control* c : {a, b}) c->subscribeEvent(UiEvent::DoubleClick, [&](const Value&) { ++doubles; });
        ui().tap(100, 100);
        frames(1, k.gapMs);
        // The other control begins 200 points to the right, so the added 200 lands on the same
        // spot within it.
        ui().tap(100 + k.secondDx + (k.otherControl ? 200 : 0), 100);
        EXPECT_EQ(doubles, k.doubles) << k.what;
        // A long pause keeps the last tap of this case from pairing with the first tap of the next
        // one.
        frames(1, 1000);
        a->release();
        b->release();
    }
    // A third quick tap starts a new pair; the helper taps twice through hit testing.
    ui::Control* c = frame("c", 0, 0, 200, 200);
    record(c, {UiEvent::Click, UiEvent::DoubleClick});
    EXPECT_TRUE(t::doubleTap(c));
    ui().tap(100, 100);
    // The double click comes after the second click, not instead of it. The third tap follows
    // quickly too, but a tap already used in a pair does not start another.
    EXPECT_EQ(joined(seen), "c:click c:click c:double_click c:click");
}

TEST_F(GestureTest, AnImageTableSelectsTheTappedBoxAndMarksIt) {
    ui::Control* f = frame("F", 0, 0, 400, 400);
    auto* table = dynamic_cast<ui::ImageTable*>(child(f, ControlType::ImageTable, "grid", 0, 0, 400, 400));
    // Two by two boxes of 100 points, of which box 0 is at the top left.
    table->createBoxes(0, 0, 2, 2, 100, 100);
    table->setSelectedImage("item_slot_seled");
    std::vector<int> selected;
    table->subscribeEvent(UiEvent::SelectChange, [&](const Value& a) { selected.push_back(int(a["index"].toInteger())); });
    record(table, {UiEvent::DoubleClick});
    EXPECT_TRUE(t::tap(table->box(1)));
    EXPECT_TRUE(t::doubleTap(table->box(3)));
    EXPECT_EQ(table->selected(), 3);
    // Tapping box 3 twice selects it once, since choosing the selected box again is no change.
    EXPECT_EQ(selected, (std::vector<int>{1, 3}));
    // The mark moves with the selection: box 1 has lost it, and box 3 carries one and not two
    // after its two taps.
    EXPECT_EQ(table->box(1)->draws().size(), 0u);
    ASSERT_EQ(table->box(3)->draws().size(), 1u);
    EXPECT_EQ(table->box(3)->draws()[0]->image, "item_slot_seled");
    // The table reports the double click in its own name, although the taps landed on a box.
    EXPECT_EQ(joined(seen), "grid:double_click");
    // Releasing the selected box leaves no selection, and the remaining boxes can still be tapped.
    table->box(3)->release();
    EXPECT_EQ(table->selected(), -1);
    ui().tap(50, 50);
    EXPECT_EQ(table->selected(), 0);
}

TEST_F(GestureTest, EditsReportEveryChangeOfTheirText) {
    ui::Control* f = frame("F", 0, 0, 200, 50);
    auto* edit = dynamic_cast<ui::Edit*>(child(f, ControlType::Edit, "edit", 0, 0, 200, 50));
    std::vector<std::string> texts;
    edit->subscribeEvent(UiEvent::TextChange, [&](const Value& a) { texts.push_back(a["text"].text()); });
    edit->setText("hi");
    edit->setText("hi");
    // Setting the same text again reported nothing, but lowering the limit cuts "hi" to "h", and a
    // cut is a change like any other.
    edit->setMaxLength(1);
    edit->setText("");
    EXPECT_EQ(texts, (std::vector<std::string>{"hi", "h", ""}));
}

TEST_F(GestureTest, AnAnimationBoxPlayedOnceFinishesAtItsOwnFrameInterval) {
    ASSERT_EQ(ui().anims().loadFile("ui/anims.xml"), 1);
    ui::Control* f = frame("F", 0, 0, 100, 100);
    auto* box = dynamic_cast<ui::AnimBox*>(child(f, ControlType::AnimBox, "anim", 0, 0, 100, 100));
    ASSERT_TRUE(box->setAnimation("guideFang"));
    record(box, {UiEvent::AnimFinish});
    // The box's own interval replaces the one of the animation, which changed its image after 100
    // ms in the controller tests.
    box->setFrameInterval(60);
    box->play(false);
    frames(1, 50);
    EXPECT_EQ(box->currentImage(), "guideFang01");
    // The time adds up across frames: 50 + 20 = 70 ms has passed the first interval of 60.
    frames(1, 20);
    EXPECT_EQ(box->currentImage(), "guideFang02");
    EXPECT_TRUE(seen.empty());
    // Now at 130 ms, past 2 * 60. The finish waits until the last image has been shown for its
    // full interval, not merely until it appears.
    frames(1, 60);
    EXPECT_FALSE(box->isPlaying());
    EXPECT_EQ(joined(seen), "anim:anim_finish");
    // A looping play never finishes; a stop by code fires nothing.
    seen.clear();
    box->play(true);
    frames(10, 60);
    box->stop();
    EXPECT_TRUE(seen.empty());
    // A play once stopped before its last frame never finishes, not even when it is ticked on.
    box->play(false);
    frames(1, 60);
    box->stop();
    // The stop came at 60 ms, on the last image but before its time was up. Ticking on must not
    // complete the play afterwards.
    frames(5, 60);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(box->currentImage(), "guideFang02");
    // Played once again, it finishes again.
    box->play(false);
    // 180 ms covers the 120 ms of a full play, so the earlier stop has left nothing behind.
    frames(3, 60);
    EXPECT_EQ(joined(seen), "anim:anim_finish");
}

TEST_F(GestureTest, APressOutsideTheActiveFrameTakesItsActivation) {
    ui::Control* tips = frame("tips", 0, 0, 200, 200);
    ui::Control* other = frame("other", 300, 0, 200, 200);
    record(tips, {UiEvent::Deactivate});
    record(other, {UiEvent::Deactivate, UiEvent::Click});
    tips->setActivate(true);
    EXPECT_TRUE(tips->isActive());
    // A press inside the active frame leaves it active.
    ui().tap(100, 100);
    EXPECT_TRUE(seen.empty());
    ui().tap(400, 100);
    // The loss of activation is reported before the press takes effect, so its handler can still
    // change what the press meets.
    EXPECT_EQ(joined(seen), "tips:deactivate other:click");
    EXPECT_FALSE(tips->isActive());
    seen.clear();
    tips->setActivate(true);
    // Only one frame is active at a time: activating the second takes it from the first, which is
    // told.
    other->setActivate(true);
    EXPECT_EQ(joined(seen), "tips:deactivate");
    seen.clear();
    // Giving up the activation by code fires no event, and afterwards a tap elsewhere has no
    // active frame to notify.
    other->setActivate(false);
    ui().tap(100, 100);
    EXPECT_TRUE(seen.empty());
    // A handler that hides the frame lets the press go on to what lay beneath.
    ui::Control* under = frame("under", 0, 500, 200, 200);
    ui::Control* picker = frame("picker", 0, 500, 200, 200);
    record(under, {UiEvent::Click});
    picker->setActivate(true);
    picker->subscribeEvent(UiEvent::Deactivate, [picker](const Value&) { picker->setVisible(false); });
    ui().tap(100, 100);
    EXPECT_FALSE(picker->isVisible());
}

TEST_F(GestureTest, AMaskedModalFrameLetsAPressThroughItsHole) {
    struct Case {
        const char* what;
        bool mask, passThrough;
        float x, y;
        const char* events;
    };
    // The hole covers 90 to 210 both ways and lies over the target. A press goes through only with
    // both the mask and the pass-through set. Without the mask the frame reports modal_screen even
    // inside its area; with the mask but no pass-through it takes the click itself. The point
    // (400, 400) is on the other frame, which the modal one shuts off.
    const Case cases[] = {
        {"inside the hole the control beneath gets it", true, true, 150, 150, "target:click"},
        {"outside the hole it is turned away", true, true, 400, 400, "hole:modal_screen"},
        {"without a mask the hole is closed", false, true, 150, 150, "hole:modal_screen"},
        {"a mask that takes touches keeps them", true, false, 150, 150, "hole:click"},
    };
    for (const auto& k : cases) {
        ui::Control* target = frame("target", 100, 100, 100, 100);
        ui::Control* other = frame("other", 350, 350, 100, 100);
        ui::Control* hole = frame("hole", 90, 90, 120, 120);
        hole->setModal(true, 10);
        hole->setModalMask(k.mask);
        hole->setTouchPassThrough(k.passThrough);
        // The three frames are recorded alike, so a press that reached the wrong one would be
        // named.
        for (ui::Control* c : {target, other, hole}) record(c, {UiEvent::Click, UiEvent::ModalScreen});
        ui().tap(k.x, k.y);
        EXPECT_EQ(joined(seen), k.events) << k.what;
        seen.clear();
        for (ui::Control* c : {target, other, hole}) c->release();
    }
}

TEST_F(GestureTest, TheRootWindowSwitchesTouchesAndKeysApart) {
    ui::Control* b = frame("B", 0, 0, 100, 100);
    record(b, {UiEvent::MouseDown, UiEvent::Click});
    record(root(), {UiEvent::RootKeyDown});
    ui().setTouchEnabled(false);
    ui().tap(50, 50);
    ui().keyDown(4);
    // The key still arrives while the tap leaves no trace, not even the mouse_down that b records.
    EXPECT_EQ(joined(seen), "rootWindow:root_key_down");
    // The helper explains why a tap would fail, so a test can tell a switched-off input from a
    // covered control.
    EXPECT_NE(t::tapProblem(b).find("touch input"), std::string::npos);
    seen.clear();
    ui().setTouchEnabled(true);
    ui().setKeypadEnabled(false);
    ui().tap(50, 50);
    ui().keyDown(4);
    // The reverse: the touch works and the root hears no key.
    EXPECT_EQ(joined(seen), "B:mouse_down B:click");
    // A press under way when touches go off ends without a release.
    seen.clear();
    ui().touchDown(50, 50);
    // The press is dropped on the spot and b let go. Switching touches on again does not bring it
    // back, so the later release makes no click.
    ui().setTouchEnabled(false);
    ui().setTouchEnabled(true);
    ui().touchUp(50, 50);
    EXPECT_EQ(joined(seen), "B:mouse_down");
    EXPECT_FALSE(b->isPressed());
}

TEST_F(GestureTest, HitTestingCountsQuarterTurns) {
    struct Case {
        const char* what;
        float degrees;
        bool aboutAnchor;
        Point in, out;
    };
    // A button of 100 x 40 at (100, 100): upright it covers x 100..200, y 100..140.
    const Case cases[] = {
        {"90 about the centre stands upright", 90, true, {150, 165}, {190, 120}},
        {"270 about the centre the same", 270, true, {150, 75}, {110, 120}},
        {"180 about the corner turns over it", 180, false, {50, 80}, {150, 120}},
        {"90 about the corner swings left", -270, false, {80, 190}, {150, 120}},
        {"other angles are not counted", 45, true, {190, 120}, {150, 165}},
    };
    for (const auto& k : cases) {
        ui::Control* f = frame("F", 100, 100, 100, 40);
        f->setTransformAboutAnchor(k.aboutAnchor);
        f->setRotation(k.degrees);
        EXPECT_EQ(ui().hitTest(k.in.x, k.in.y), f) << k.what;
        EXPECT_EQ(ui().hitTest(k.out.x, k.out.y), nullptr) << k.what;
        f->release();
    }
    // A child turns with its parent, and the test tap finds its middle there.
    ui::Control* f = frame("F", 100, 100, 200, 100);
    f->setRotation(90);
    ui::Control* kid = child(f, ControlType::Button, "kid", 0, 0, 40, 20);
    // The parent turns about (200, 150). The kid's corner (0, 0) goes to (250, 50) and its far
    // corner (40, 20) to (230, 90), so the screen rectangle starts at (230, 50) with width and
    // height exchanged.
    Rect r = kid->screenRect();
    EXPECT_FLOAT_EQ(r.left, 230);
    EXPECT_FLOAT_EQ(r.top, 50);
    EXPECT_FLOAT_EQ(r.width(), 20);
    EXPECT_FLOAT_EQ(r.height(), 40);
    record(kid, {UiEvent::Click});
    EXPECT_TRUE(t::tap(kid));
    EXPECT_EQ(joined(seen), "kid:click");
    // The way back: (245, 60) lies 10 below the kid's turned origin, which is 10 along its x, and
    // 5 to the left of it, which is 5 along its y.
    Point local = kid->screenToLocal({245, 60});
    EXPECT_FLOAT_EQ(local.x, 10);
    EXPECT_FLOAT_EQ(local.y, 5);
}

TEST_F(GestureTest, TestDragsRefuseWhatAFingerCouldNotReach) {
    ui::Control* f = frame("F", 0, 0, 100, 100);
    ui::Control* hidden = frame("H", 200, 200, 100, 100);
    hidden->setVisible(false);
    // The helpers return a reason as well as a yes or no. The tests look for a part of it, so the
    // rest of the wording may change.
    EXPECT_NE(t::dragBy(hidden, 10, 0).reason.find("not shown"), std::string::npos);
    EXPECT_NE(t::drag(f, hidden).reason.find("not shown"), std::string::npos);
    // From the middle of the frame, x 50, this drag would end at -150.
    EXPECT_NE(t::dragBy(f, -200, 0).reason.find("leave the screen"), std::string::npos);
    EXPECT_NE(t::dragPath("F", "nothing").reason.find("no control at nothing"), std::string::npos);
    frame("cover", 0, 0, 100, 100);
    // A frame made later lies above an earlier one of the same place, and the reason names the
    // frame that is in the way.
    EXPECT_NE(t::swipe(f, 30, 0).reason.find("covered by cover"), std::string::npos);
}

}  // namespace
}  // namespace rpg::test
