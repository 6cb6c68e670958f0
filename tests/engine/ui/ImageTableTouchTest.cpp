/*
 * Drives an image table with simulated taps and checks which box index each event carries and what
 * the table has selected at that moment. SetUp builds the table and subscribes to three event
 * kinds; the handlers append lines to heard, which the tests compare with expected lines. The
 * order of those lines matters, since it shows that selection happens between mouse_down and
 * click.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "engine/ui/Widgets.h"

namespace rpg::test {
namespace {

using ui::ControlType;
using ui::UiEvent;

// A table of 2 x 3 boxes of 100 x 100, 10 points apart, from (20, 20) of a frame at (0, 0): box 0
// spans x 20 to 120, box 1 x 130 to 230; row 1 starts at y 130.
class ImageTableTouchTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::Control* f = frame("F", 0, 0, 400, 300);
        table = dynamic_cast<ui::ImageTable*>(child(f, ControlType::ImageTable, "grid", 0, 0, 400, 300));
        table->setSpace(10, 10);
        table->createBoxes(20, 20, 2, 3, 100, 100);
        for (UiEvent e : {UiEvent::MouseDown, UiEvent::Click, UiEvent::DoubleClick})
            table->subscribeEvent(e, [this, e](const Value& a) {
                // What the handler sees: the index named and the table's selection at that moment.
                heard.push_back(std::string(ui::uiEventName(e)) + " " + std::to_string(a["index"].toInteger()) + " sel " +
                                std::to_string(table->selected()));
            });
    }
    // The clock moves on after the tap, so the next call comes gapMs later, by default soon enough
    // to pair into a double tap.
    void tapAt(float x, float y, double gapMs = 100) {
        ui().tap(x, y);
        engine::engine().advance(gapMs);
    }
    ui::ImageTable* table = nullptr;
    std::vector<std::string> heard;
};

struct TapCase {
    const char* what;
    std::vector<std::pair<float, float>> taps;  // 100 ms apart
    std::vector<std::string> heard;
};

// Boxes are numbered along the row, three to a row: (180, 180) is column 1 of row 1, so 1 * 3 + 1
// = 4. (125, 70) falls in the gap between x 120 and 130.
TEST_F(ImageTableTouchTest, TheTableHearsTheBoxUnderTheFingerAndHasSelectedItFirst) {
    const TapCase cases[] = {
        {"a box tap selects it before the click",
         {{70, 70}},
         {"mouse_down 0 sel -1", "click 0 sel 0"}},
        {"beside every box: index -1, the selection stays",
         {{180, 180}, {125, 70}},
         {"mouse_down 4 sel -1", "click 4 sel 4", "mouse_down -1 sel 4", "click -1 sel 4"}},
        {"two taps on one box: a double tap naming it",
         {{200, 200}, {205, 205}},
         {"mouse_down 4 sel -1", "click 4 sel 4", "mouse_down 4 sel 4", "click 4 sel 4", "double_click 4 sel 4"}},
        {"two boxes within the slop: no box is double-tapped",
         {{115, 70}, {132, 70}},
         {"mouse_down 0 sel -1", "click 0 sel 0", "mouse_down 1 sel 0", "click 1 sel 1", "double_click -1 sel 1"}},
    };
    for (const TapCase& c : cases) {
        // One table serves all cases, so the selection is cleared to give each case its opening
        // "sel -1".
        table->select(-1);
        heard.clear();
        for (auto [x, y] : c.taps) tapAt(x, y);
        // The pause keeps a case's last tap from pairing with the first tap of the next case.
        engine::engine().advance(1000);
        EXPECT_EQ(heard, c.heard) << c.what;
    }
}

TEST_F(ImageTableTouchTest, APictureInsideABoxIsThatBoxAndTheMarkLiesOverTheBox) {
    table->setSelectedImage("item_slot_seled");
    ui::Control* box = table->box(5);
    box->setImage("icon");
    box->addDraw({.kind = ui::DrawKind::WidgetImage});
    // With no message flags the label takes nothing itself, and the touch goes up to its parent,
    // box 5.
    child(box, ControlType::Label, "lock", 0, 0, 100, 100)->setMessageFlag(0);
    ASSERT_TRUE(ui::testing::tap(box->findChild("lock")));
    EXPECT_EQ(heard.back(), "click 5 sel 5");
    EXPECT_EQ(table->selectedBox(), box);
    ASSERT_EQ(box->draws().size(), 2u);
    EXPECT_EQ(box->draws().back()->image, "item_slot_seled") << "drawn after the box's own image";
    // A hidden box is not under the finger.
    box->setVisible(false);
    // Box 5 spans x 240 to 340 and y 130 to 230, so this point would name it if it were shown.
    EXPECT_EQ(table->boxAt({290, 190}), -1);
    EXPECT_EQ(table->boxAt({70, 190}), 3);
}

}  // namespace
}  // namespace rpg::test
