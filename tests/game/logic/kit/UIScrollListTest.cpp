#include <gtest/gtest.h>

#include "game/logic/kit/KitFixture.h"
#include "game/logic/kit/UIScrollList.h"

namespace rpg::test {
namespace {

class UIScrollListTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        window = frame("FriendsFrame", 0, 0, 640, 960);
        page = frame("page", 0, 100, 640, 600, window);
        list = UIScrollList::New(window, page);
    }
    void TearDown() override {
        if (list) Delete(list);
        KitTest::TearDown();
    }
    // Rows 1..n of 580 x 100, 10 apart; how many of them were made just now.
    int fill(int n) {
        int made = 0;
        for (int i = 1; i <= n; ++i) made += list->getItemWindow(i, 580, 100, std::nullopt, 10).second;
        return made;
    }
    ui::Control* window = nullptr;
    ui::Control* page = nullptr;
    UIScrollList* list = nullptr;
    ElemList elems;
};

TEST_F(UIScrollListTest, RowsAreMadeOnceAndStackAlongTheList) {
    ui::ScrollArea* widget = list->createScrollWidget("friendList", elems, ui::Rect::xywh(0, 20, 640, 300));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parent(), page);
    EXPECT_EQ(elems["friendList"], widget);
    EXPECT_EQ(list->createScrollWidget("other", elems, ui::Rect::xywh(0, 0, 10, 10)), widget);

    EXPECT_EQ(fill(5), 5);
    ui::Control* fifth = list->itemWindow(5);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->name(), "friendList_item5");
    EXPECT_EQ(fifth->parent(), widget);
    EXPECT_FLOAT_EQ(fifth->x(), 30);  // centred across the list
    EXPECT_FLOAT_EQ(fifth->y(), 440);
    list->refreshScroll(true);
    EXPECT_FLOAT_EQ(widget->contentSize().h, 540);

    // The last row can be scrolled to and tapped where it shows.
    ui::Control* button = child(fifth, ui::ControlType::Button, fifth->name() + "chat", 400, 20, 100, 60);
    record(button, {ui::UiEvent::Click});
    widget->scrollTo(0, 1000);
    EXPECT_FLOAT_EQ(widget->scrollPos().y, 240);
    EXPECT_TRUE(ui::testing::tap(button));
    EXPECT_EQ(seen, (std::vector<std::string>{"friendList_item5chat:click"}));

    // A redraw with fewer rows reuses the first ones and hides the rest; the view keeps its place as
    // far as the shorter content allows, and a forced layout goes back to the top.
    list->clearItemList();
    EXPECT_EQ(list->shownCount(), 0);
    EXPECT_EQ(fill(3), 0);
    EXPECT_EQ(list->itemWindow(5), fifth);
    EXPECT_FALSE(fifth->isVisible());
    list->refreshScroll(false);
    EXPECT_FLOAT_EQ(widget->contentSize().h, 320);
    EXPECT_FLOAT_EQ(widget->scrollPos().y, 20);
    list->refreshScroll(true);
    EXPECT_FLOAT_EQ(widget->scrollPos().y, 0);
    // No rows at all: the content is the view.
    list->clearItemList();
    list->refreshScroll(true);
    EXPECT_FLOAT_EQ(widget->contentSize().h, 300);
}

TEST_F(UIScrollListTest, HorizontalListsAndLayoutArguments) {
    ui::ScrollArea* widget = list->createScrollWidget("skills", ui::Rect::xywh(0, 0, 400, 120), true);
    ASSERT_NE(widget, nullptr);
    for (int i = 1; i <= 6; ++i) list->getItemWindow(i, 100, 100, 5, 20);
    EXPECT_FLOAT_EQ(list->itemWindow(3)->x(), 5 + 2 * 120);
    EXPECT_FLOAT_EQ(list->itemWindow(3)->y(), 10);  // centred across
    list->refreshScroll();
    EXPECT_FLOAT_EQ(widget->contentSize().w, 5 + 6 * 100 + 5 * 20);
    EXPECT_FLOAT_EQ(widget->contentSize().h, 120);

    // Offsets given on both sides place the row exactly; a bad number gives no row.
    auto [row, made] = list->getItemWindow(7, 50, 50, 7, std::nullopt, 20);
    EXPECT_TRUE(made);
    EXPECT_FLOAT_EQ(row->x(), 7 + 6 * 50);
    EXPECT_FLOAT_EQ(row->y(), 20);
    EXPECT_EQ(list->getItemWindow(0, 50, 50).first, nullptr);
    EXPECT_TRUE(logged("UIScrollList.getItemWindow skills has no row 0"));
    log().clearLines();
}

TEST_F(UIScrollListTest, TheSavedViewComesBackAfterARedraw) {
    ui::ScrollArea* widget = list->createScrollWidget("videos", elems, ui::Rect::xywh(0, 0, 600, 300));
    fill(10);
    list->refreshScroll(true);
    widget->scrollTo(0, 500);
    list->saveViewXY();
    list->clearItemList();
    fill(10);
    list->refreshScroll(true);
    EXPECT_FLOAT_EQ(widget->scrollPos().y, 0);
    list->restoreViewXY(false);
    EXPECT_FLOAT_EQ(widget->scrollPos().y, 500);

    widget->scrollTo(0, 0);
    list->restoreViewXY(true);
    EXPECT_FLOAT_EQ(widget->scrollPos().y, 0);
    frames(3, 100);
    EXPECT_FLOAT_EQ(widget->scrollPos().y, 500);
}

TEST_F(UIScrollListTest, DeleteReleasesTheWidgetAndItsRows) {
    list->createScrollWidget("rank", elems, ui::Rect::xywh(0, 0, 600, 300));
    fill(2);
    Delete(list);
    list = nullptr;
    frames(1, 10);
    EXPECT_EQ(page->findChild("rank"), nullptr);
    EXPECT_FALSE(elems.contains("rank"));

    // Without a root frame nothing is made, and asking for rows says so.
    auto* orphan = UIScrollList::New(Value());
    EXPECT_EQ(orphan->createScrollWidget("x", ui::Rect::xywh(0, 0, 10, 10)), nullptr);
    EXPECT_EQ(orphan->getItemWindow(1, 10, 10).first, nullptr);
    EXPECT_TRUE(logged("UIScrollList.createScrollWidget x root frame is nil"));
    log().clearLines();
    Delete(orphan);
}

}  // namespace
}  // namespace rpg::test
