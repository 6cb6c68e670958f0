#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Widgets.h"
#include "UiFixture.h"

namespace rpg::test {
namespace {

using ui::ControlType;

// The item of "item<i>" or "item<i>_<part>", 0 for any other name.
int itemOf(std::string_view name) {
    if (!name.starts_with("item")) return 0;
    name.remove_prefix(4);
    name = name.substr(0, name.find('_'));
    int i = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), i);
    return ec == std::errc() && end == name.data() + name.size() ? i : 0;
}

// A list of 10,000 items in a view of 300 points, rows of 50 points with an icon each: "item<i>"
// and "item<i>_icon". Counts what the hooks did.
class LazyRowsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::Control* f = frame("Window", 0, 0, 400, 400);
        area = dynamic_cast<ui::ScrollArea*>(child(f, ControlType::ScrollWidget, "list", 0, 0, 400, 300));
        rows = &area->setLazyRows({
            .make =
                [this](int i) {
                    ++made;
                    ui::Control* row = child(area, ControlType::Window, "item" + std::to_string(i), 0, 0, 400, 50);
                    child(row, ControlType::ImageBox, "item" + std::to_string(i) + "_icon", 4, 4, 40, 40);
                    return row;
                },
            .fill =
                [this](int i, ui::Control* row) {
                    row->setTitle(titles.count(i) ? titles[i] : "row " + std::to_string(i));
                    ++filled;
                },
            .drop = [this](int, ui::Control*) { ++dropped; },
            .indexOf = itemOf,
        });
        rows->setGrid({0, 0}, 0, 50);
        rows->setCount(10000);
    }
    // The items whose rows are made now.
    std::vector<int> madeItems() {
        std::vector<int> out;
        for (int i = 1; i <= rows->count(); ++i)
            if (area->findChild("item" + std::to_string(i))) out.push_back(i);
        return out;
    }

    ui::ScrollArea* area = nullptr;
    ui::LazyRows* rows = nullptr;
    std::map<int, std::string> titles;
    int made = 0, filled = 0, dropped = 0;
};

// Only the rows in view and one view height around it are made: a view of 300 points shows six
// rows and makes six more below; the content holds all the items.
TEST_F(LazyRowsTest, MakesOnlyTheRowsNearTheView) {
    EXPECT_EQ(madeItems(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(made, 13);
    EXPECT_EQ(area->contentSize().h, 500000);
    EXPECT_EQ(area->findChild("item7")->y(), 300);
    EXPECT_EQ(area->findChild("item7")->title(), "row 7");
}

// Scrolling far makes the rows there and releases those left two views behind; scrolling back
// makes them anew, filled with what they show now.
TEST_F(LazyRowsTest, ScrollingMakesRowsAheadAndReleasesRowsFarBehind) {
    area->scrollTo(0, 50 * 5000);
    frames(1, 16);
    std::vector<int> items = madeItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), 4995);  // one view (six rows) above the view's first row, 5001
    EXPECT_EQ(items.back(), 5013);
    EXPECT_EQ(dropped, 13);
    EXPECT_EQ(area->findChild("item5001")->y(), 250000);

    // A small step keeps the rows within two views: nothing is made again nor released.
    const int before = made;
    area->scrollTo(0, 50 * 5000 - 100);
    EXPECT_EQ(made, before + 2);  // rows 4993 and 4994 come within a view
    EXPECT_EQ(dropped, 13);

    titles[2] = "changed";
    area->scrollTo(0, 0);
    EXPECT_EQ(area->findChild("item2")->title(), "changed");
    EXPECT_LE(rows->madeCount(), 30);
}

// A refresh refills the rows near the view and leaves the others to be filled when next shown;
// a shorter count hides the spare rows near the view.
TEST_F(LazyRowsTest, RefreshAndCountChangeRefillOnlyWhatIsNearTheView) {
    titles[3] = "three";
    filled = 0;
    rows->refresh();
    EXPECT_EQ(filled, 13);
    EXPECT_EQ(area->findChild("item3")->title(), "three");

    rows->setCount(4);
    EXPECT_TRUE(area->findChild("item4")->isVisible());
    EXPECT_FALSE(area->findChild("item5")->isVisible());
    EXPECT_EQ(area->contentSize().h, 200);
    rows->setCount(10);
    EXPECT_TRUE(area->findChild("item5")->isVisible());
}

// A gap after a row (a panel under it) moves the rows after it and stays out of the row lookup.
TEST_F(LazyRowsTest, AGapAfterARowMovesTheRowsAfterIt) {
    rows->setGapAfter(2, 120);
    EXPECT_EQ(area->findChild("item2")->y(), 50);
    EXPECT_EQ(area->findChild("item3")->y(), 220);
    EXPECT_EQ(area->contentSize().h, 500120);
    rows->setGapAfter(0, 0);
    EXPECT_EQ(area->findChild("item3")->y(), 100);

    // A grid of three columns: item 5 is the middle of the second row.
    rows->setGrid({10, 20}, 120, 50, 3);
    EXPECT_EQ(area->findChild("item5")->x(), 130);
    EXPECT_EQ(area->findChild("item5")->y(), 70);
}

// Looking a row's control up by path makes its row first, far out of view or not; a name that is
// no row of the list, or an item past the count, finds nothing.
// Rows of their own heights stand one below the other; the rows near the view are found by those
// heights, a change of one height moves the rows after it, and items past the heights given take
// the grid's pitch.
TEST_F(LazyRowsTest, RowsOfTheirOwnHeightsStackAndAreMadeNearTheViewByThem) {
    std::vector<float> pitches(10000, 10);
    pitches[0] = 200;
    rows->setItemPitches(pitches);
    EXPECT_EQ(area->findChild("item1")->y(), 0);
    EXPECT_EQ(area->findChild("item2")->y(), 200);
    EXPECT_EQ(area->findChild("item11")->y(), 290);
    EXPECT_EQ(area->contentSize().h, 200 + 9999 * 10);
    // A view of 300 points and one more below: the first row and the 41 short rows under it.
    EXPECT_EQ(madeItems().back(), 42);
    area->scrollTo(0, 200 + 10 * 5000);
    EXPECT_TRUE(area->findChild("item5001"));
    EXPECT_FALSE(area->findChild("item1")) << "released, two views behind";
    EXPECT_EQ(area->findChild("item5001")->y(), 200 + 10 * 4999);
    area->scrollTo(0, 0);
    pitches[0] = 50;
    rows->setItemPitches(pitches);
    EXPECT_EQ(area->findChild("item2")->y(), 50) << "the rows after it move up";
    rows->setItemPitches({50, 50});
    EXPECT_EQ(area->findChild("item3")->y(), 100);
    EXPECT_EQ(area->findChild("item4")->y(), 150) << "past the heights given: the grid's pitch";
    rows->setItemPitches({});
    EXPECT_EQ(area->findChild("item4")->y(), 150);
    EXPECT_EQ(area->contentSize().h, 500000);
}

TEST_F(LazyRowsTest, APathToARowOutOfViewMakesTheRow) {
    EXPECT_EQ(area->findChild("item37"), nullptr);
    ui::Control* icon = ui::testing::find("Window/list/item37/item37_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->parent()->title(), "row 37");
    EXPECT_EQ(icon->parent()->y(), 36 * 50);
    EXPECT_EQ(ui::testing::find("Window/item9000_icon")->parent()->name(), "item9000") << "by the nearest descendant";
    EXPECT_EQ(ui::testing::find("Window/list/item10001"), nullptr);
    EXPECT_EQ(ui::testing::find("Window/list/other3"), nullptr);
}

// A row released by someone else is forgotten and made anew when in view again.
TEST_F(LazyRowsTest, ARowReleasedElsewhereIsMadeAgain) {
    area->findChild("item2")->release();
    EXPECT_EQ(area->findChild("item2"), nullptr);
    rows->refresh();
    ASSERT_NE(area->findChild("item2"), nullptr);
    EXPECT_EQ(area->findChild("item2")->y(), 50);
}

}  // namespace
}  // namespace rpg::test
