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

// ---- long lists

// A long list of rows 580 x 100, 10 apart, in a view 300 high: each row holds a label built at its
// first fill and written with its text at every fill.
class LongListTest : public UIScrollListTest {
protected:
    ui::ScrollArea* makeLong(const std::string& name = "list") {
        ui::ScrollArea* widget = list->createScrollWidget(name, elems, ui::Rect::xywh(0, 0, 600, 300));
        const bool ok = list->setLazyRows(
            580, 100,
            [this](int index, ui::Control* row, bool made) {
                if (made) {
                    ++builds;
                    child(row, ui::ControlType::Label, row->name() + "_name", 0, 0, 200, 40);
                }
                ++fills;
                if (ui::Control* label = row->findChild(row->name() + "_name"))
                    label->setTitle(texts.at(static_cast<size_t>(index) - 1));
            },
            std::nullopt, 10, std::nullopt, [this](int index, ui::Control*) { dropped.push_back(index); });
        EXPECT_TRUE(ok);
        return widget;
    }
    void setTexts(const std::string& prefix, int n) {
        texts.clear();
        for (int k = 1; k <= n; ++k) texts.push_back(prefix + std::to_string(k));
    }
    std::string textOf(int index) {
        ui::Control* row = list->itemWindow(index);
        ui::Control* label = row ? row->findChild(row->name() + "_name") : nullptr;
        return label ? label->title() : "(no row)";
    }
    std::vector<std::string> texts;
    std::vector<int> dropped;
    int builds = 0, fills = 0;
};

TEST_F(LongListTest, OnlyTheRowsInAndNearTheViewAreMade) {
    // Rows stand every 110 points; a row is made when it is within one view (300) of the view.
    struct Case {
        const char* what;
        int count;
        float scrollY;
        int first, last;  // the rows made (none when first > last)
        float content, view;
    };
    const std::vector<Case> cases = {
        {"no rows", 0, 0, 1, 0, 300, 0},
        {"fewer rows than the view", 2, 0, 1, 2, 300, 0},
        {"a long list at the top", 1000, 0, 1, 6, 1000 * 110 - 10, 0},
        {"scrolled past the end", 1000, 200000, 995, 1000, 1000 * 110 - 10, 1000 * 110 - 10 - 300},
        {"in the middle", 1000, 55000, 498, 506, 1000 * 110 - 10, 55000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (list) Delete(list);
        list = UIScrollList::New(window, page);
        builds = fills = 0;
        ui::ScrollArea* widget = makeLong();
        setTexts("r", c.count);
        list->setRowCount(c.count);
        widget->scrollTo(0, c.scrollY);
        EXPECT_FLOAT_EQ(widget->contentSize().h, c.content);
        EXPECT_FLOAT_EQ(widget->scrollPos().y, c.view);
        EXPECT_EQ(list->shownCount(), c.count);
        EXPECT_EQ(list->madeCount(), std::max(0, c.last - c.first + 1));
        for (int k = c.first; k <= c.last; ++k) {
            SCOPED_TRACE(k);
            ui::Control* row = list->itemWindow(k);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->name(), "list_item" + std::to_string(k));
            EXPECT_FLOAT_EQ(row->x(), 10);  // centred across
            EXPECT_FLOAT_EQ(row->y(), static_cast<float>(k - 1) * 110);
            EXPECT_FLOAT_EQ(row->height(), 100);
            EXPECT_EQ(textOf(k), "r" + std::to_string(k));
        }
        EXPECT_EQ(list->itemWindow(c.last + 1), nullptr);
        if (c.first > 1) {
            EXPECT_EQ(list->itemWindow(1), nullptr) << "the rows the view left are released";
        }
        EXPECT_EQ(builds, fills) << "each row is built and filled once";
    }
}

TEST_F(LongListTest, ANewCountRefillsTheRowsItKeepsAndHidesThoseBeyondIt) {
    ui::ScrollArea* widget = makeLong();
    setTexts("r", 50);
    list->setRowCount(50);
    ui::Control* first = list->itemWindow(1);
    ASSERT_NE(first, nullptr);
    ui::Control* label = first->findChild("list_item1_name");
    EXPECT_EQ(builds, 6);

    // New data: the rows made keep their controls and show the new rows.
    setTexts("s", 20);
    list->setRowCount(20);
    EXPECT_EQ(list->itemWindow(1), first);
    EXPECT_EQ(first->findChild("list_item1_name"), label);
    EXPECT_EQ(textOf(1), "s1");
    EXPECT_EQ(textOf(6), "s6");
    EXPECT_EQ(builds, 6) << "no row built twice";
    EXPECT_FLOAT_EQ(widget->contentSize().h, 20 * 110 - 10);

    // At the end, fewer rows: the view moves up as far as it must, rows past the count hide.
    widget->scrollTo(0, 5000);
    EXPECT_FLOAT_EQ(widget->scrollPos().y, 1890);
    EXPECT_EQ(textOf(20), "s20");
    ui::Control* last = list->itemWindow(20);
    setTexts("t", 16);
    list->setRowCount(16);
    EXPECT_FLOAT_EQ(widget->scrollPos().y, 16 * 110 - 10 - 300);
    EXPECT_EQ(list->shownCount(), 16);
    EXPECT_EQ(textOf(16), "t16");
    EXPECT_TRUE(list->itemWindow(16)->isVisible());
    EXPECT_FALSE(last->isVisible()) << "a row past the count is hidden, not written";
    EXPECT_EQ(textOf(20), "s20");

    // Back at the top, the rows at the end go, each dropped first; a lookup by path makes a row.
    dropped.clear();
    widget->scrollTo(0, 0);
    EXPECT_EQ(dropped, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(list->itemWindow(14), nullptr);
    for (int k : {10, 14}) {
        ui::Control* found = ui::testing::find("FriendsFrame/page/list/list_item" + std::to_string(k) + "_name");
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->title(), "t" + std::to_string(k));
    }
    EXPECT_EQ(ui::testing::find("FriendsFrame/page/list/list_item17_name"), nullptr) << "past the count";

    // A refresh that keeps the count but changes the data reaches a row kept out of view when it is
    // next asked for or comes near the view.
    widget->scrollTo(0, 600);
    setTexts("u", 16);
    list->refreshScroll();
    list->setRowCount(16);
    for (int k : {1, 6, 10}) EXPECT_EQ(textOf(k), "u" + std::to_string(k));

    // A taller view takes the content up to its height at the next layout.
    widget->setSize(600, 2000);
    list->refreshScroll();
    EXPECT_FLOAT_EQ(widget->contentSize().h, 2000);
    widget->setSize(600, 300);

    // Emptying the list hides every row; the content is the view.
    ui::Control* top = list->itemWindow(1);
    ASSERT_NE(top, nullptr);
    list->clearItemList();
    EXPECT_EQ(list->shownCount(), 0);
    EXPECT_FALSE(top->isVisible());
    EXPECT_FLOAT_EQ(widget->contentSize().h, 300);
}

TEST_F(LongListTest, RefusalsAndTheDeleteOfALongList) {
    list->createScrollWidget("skills", ui::Rect::xywh(0, 0, 400, 120), true);
    EXPECT_FALSE(list->setLazyRows(100, 100, {}));
    EXPECT_TRUE(logged("UIScrollList.setLazyRows skills needs a vertical scroll widget"));
    list->setRowCount(3);
    EXPECT_TRUE(logged("UIScrollList.setRowCount skills is not a long list"));
    log().clearLines();
    Delete(list);

    // Rows made one by one give way to the long list's; deleting it lets every row go quietly.
    list = UIScrollList::New(window, page);
    list->createScrollWidget("list", elems, ui::Rect::xywh(0, 0, 600, 300));
    fill(3);
    ui::ScrollArea* widget = makeLong();
    EXPECT_FLOAT_EQ(widget->contentSize().h, 300) << "no rows yet: the content is the view";
    frames(1, 10);
    EXPECT_EQ(list->itemWindow(1), nullptr);
    EXPECT_EQ(page->findDescendant("list_item3"), nullptr);
    setTexts("r", 100);
    list->setRowCount(100);
    EXPECT_EQ(list->getItemWindow(40, 580, 100).first->name(), "list_item40") << "made on demand";
    EXPECT_EQ(textOf(40), "r40");
    Delete(list);
    list = nullptr;
    frames(1, 10);
    EXPECT_EQ(page->findChild("list"), nullptr);
    EXPECT_TRUE(dropped.empty());
}

}  // namespace
}  // namespace rpg::test
