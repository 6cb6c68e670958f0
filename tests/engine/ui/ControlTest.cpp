/*
 * Exercises the control tree and its widgets: how controls are parented, found by name, aligned,
 * ordered for drawing and released, and how edits, check boxes, tabs, lists, pages and image
 * tables behave on top of that. Most tests build a small tree from frame() and child(), change it,
 * and read geometry, order or recorded events back. Release has two stages that several tests lean
 * on: a control is detached and marked at once, but its storage lasts until the frame ends, so a
 * test can still ask a released control about its state before it runs the next frame.
 */
#include <gtest/gtest.h>

#include "core/Retire.h"
#include "engine/ui/Dump.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFixture.h"

namespace rpg::test {
namespace {

using ui::Align;
using ui::ControlType;
using ui::Layer;

class ControlTest : public UiTest {};

TEST_F(ControlTest, TreeRefusesCyclesAndMovesChildrenBetweenParents) {
    ui::Control* a = frame("A", 0, 0, 100, 100);
    ui::Control* b = child(a, ControlType::Window, "b", 0, 0, 10, 10);
    ui::Control* c = child(b, ControlType::Button, "c", 0, 0, 10, 10);
    // Here a is the grandparent of c, so accepting it would close a loop. A refusal returns false
    // and leaves the tree as it was.
    EXPECT_FALSE(c->addChild(a));
    EXPECT_FALSE(b->addChild(b));
    // A control has one parent at a time: adding it elsewhere takes it out of its old parent
    // first.
    EXPECT_TRUE(a->addChild(c));
    EXPECT_EQ(c->parent(), a);
    EXPECT_TRUE(b->children().empty());
    // The path starts at the top frame; the root window above it is not named.
    EXPECT_EQ(c->path(), "A/c");
    EXPECT_EQ(c->topFrame(), a);
}

TEST_F(ControlTest, PathsFindChildrenOrTheNearestDescendant) {
    ui::Control* f = frame("MainMenuFrame", 0, 0, 640, 960);
    ui::Control* bar = child(f, ControlType::Window, "bar", 0, 0, 10, 10);
    ui::Control* deep = child(bar, ControlType::Button, "war_btn", 0, 0, 10, 10);
    ui::Control* direct = child(f, ControlType::Button, "bar2", 0, 0, 10, 10);
    EXPECT_EQ(ui::testing::find("MainMenuFrame/bar/war_btn"), deep);
    // The step "bar" is left out here, and the search goes down until it meets the name.
    EXPECT_EQ(ui::testing::find("MainMenuFrame/war_btn"), deep);
    EXPECT_EQ(ui::testing::find("MainMenuFrame/bar2"), direct);
    EXPECT_EQ(ui::testing::find("MainMenuFrame/missing"), nullptr);
    EXPECT_EQ(ui::testing::find("Nothing"), nullptr);
}

// Siblings may share a name (the duplicate check can be off, and addChild never checks): a name
// finds the first of them in the order they were added, through moves, removals and renames, among
// a few siblings and among many (a parent of many children indexes their names once it passes 16,
// here while two of them share a name).
TEST_F(ControlTest, AChildNameFindsTheFirstSiblingOfThatName) {
    for (int others : {0, 20}) {
        SCOPED_TRACE(others);
        ui::Control* f = frame("F", 0, 0, 100, 100);
        ui::Control* other = frame("G", 0, 0, 100, 100);
        ui::Control* first = child(f, ControlType::Button, "same", 0, 0, 10, 10);
        ui::Control* second = child(f, ControlType::Button, "same", 0, 0, 10, 10);
        ui::Control* third = child(f, ControlType::Label, "x", 0, 0, 10, 10);
        // With 20 of these the frame has 23 children, past the limit of 16, so the same steps run
        // once on a plain list and once on the index.
        for (int i = 0; i < others; ++i) child(f, ControlType::Label, "pad_" + std::to_string(i), 0, 0, 1, 1);
        EXPECT_EQ(f->findChild("same"), first);
        EXPECT_EQ(f->findChild("missing"), nullptr);
        EXPECT_EQ(f->findChild("pad_19") != nullptr, others > 0);

        other->addChild(first);
        EXPECT_EQ(f->findChild("same"), second);
        EXPECT_EQ(other->findChild("same"), first);
        // The order is now second, third, the pads, first; "same" therefore stays with second.
        f->addChild(first);
        EXPECT_EQ(f->findChild("same"), second) << "added back last";

        // A rename has to reach the index as well: the old name must stop matching, and the new
        // one must respect the order, in which second still comes before third.
        third->setName("same");
        EXPECT_EQ(f->findChild("x"), nullptr);
        EXPECT_EQ(f->findChild("same"), second);
        second->setName("y");
        EXPECT_EQ(f->findChild("same"), third);
        EXPECT_EQ(f->findChild("y"), second);
        // Of the two left with the name, third goes, and the one at the far end of the list is
        // next.
        third->release();
        EXPECT_EQ(f->findChild("same"), first);
        first->detach();
        second->setName("same");
        EXPECT_EQ(f->findChild("same"), second);
        EXPECT_EQ(f->findChild("y"), nullptr);
        // Renamed while it has no parent, so there is no index to update; the new name must count
        // once it is added again.
        first->setName("z");
        EXPECT_EQ(first->name(), "z");
        other->addChild(first);
        EXPECT_EQ(other->findChild("z"), first);
        f->release();
        other->release();
    }
}

TEST_F(ControlTest, AlignmentFollowsTheParentAndItsOffsets) {
    ui::Control* f = frame("F", 0, 0, 640, 960);
    ui::Control* c = child(f, ControlType::Window, "c", 0, 0, 78, 85);
    c->setAlign(Align::LeftBottom, 281, -185);
    EXPECT_FLOAT_EQ(c->x(), 281);
    // Bottom alignment sets the control's lower edge on the parent's and then adds the offset: 960
    // - 85 - 185 = 690.
    EXPECT_FLOAT_EQ(c->y(), 960 - 85 - 185);
    c->setAlign(Align::RightTop, 0, 266);
    EXPECT_FLOAT_EQ(c->x(), 640 - 78);
    EXPECT_FLOAT_EQ(c->y(), 266);
    f->setSize(320, 480);
    // The alignment is kept and applied again when the parent changes size: 320 - 78 = 242, with
    // no new call on the child.
    EXPECT_FLOAT_EQ(c->x(), 320 - 78);
    // The keyboard lift: the centre-bottom point placed at (320, 480) of the screen.
    ui::Control* ime = frame("Ime", 0, 0, 400, 300);
    ime->setAlignPos(Align::CenterBottom, 320, 480);
    EXPECT_FLOAT_EQ(ime->x() + 200, 320);
    EXPECT_FLOAT_EQ(ime->y() + 300, 480);
    // A plain position ends the alignment, or the next layout would move the control back.
    ime->setPos(5, 6);
    EXPECT_EQ(ime->align(), Align::None);
}

TEST_F(ControlTest, LocalToScreenCountsParentsScaleAndScroll) {
    ui::Control* f = frame("F", 100, 200, 200, 200);
    ui::Control* c = child(f, ControlType::Window, "c", 10, 20, 50, 50);
    EXPECT_FLOAT_EQ(c->localToScreen({0, 0}).x, 110);
    EXPECT_FLOAT_EQ(c->localToScreen({0, 0}).y, 220);
    f->setScale(0.5f);  // about its centre (200, 300 on the screen)
    ui::Rect r = f->screenRect();
    // Half of 200 is 100, spread evenly around the centre: 200 - 50 = 150 across and 300 - 50 =
    // 250 down.
    EXPECT_FLOAT_EQ(r.left, 150);
    EXPECT_FLOAT_EQ(r.top, 250);
    EXPECT_FLOAT_EQ(r.width(), 100);
    f->setTransformAboutAnchor(false);
    // Without the anchor the frame shrinks towards its top left corner, which stays at 100.
    EXPECT_FLOAT_EQ(f->screenRect().left, 100);
    f->setScale(1);

    auto* list = dynamic_cast<ui::ScrollArea*>(child(f, ControlType::ScrollWidget, "s", 0, 0, 100, 100));
    ui::Control* row = child(list, ControlType::Label, "row", 0, 150, 100, 30);
    list->setContentSize(100, 300);
    // The content is 300 high in a view of 100, so 120 lies within the 200 that can be scrolled.
    list->scrollTo(0, 120);
    EXPECT_FLOAT_EQ(row->screenRect().top, 200 + 150 - 120);
    // The way back undoes the scroll too: the row's top is at 230 on the screen, so 240 is 10
    // points into it.
    EXPECT_FLOAT_EQ(row->screenToLocal({150, 240}).y, 10);
}

TEST_F(ControlTest, DrawOperationsKeepTheirOrderAndCanBeRemoved) {
    ui::Control* c = frame("F", 0, 0, 100, 50);
    // The control owns the operation and returns a pointer to it, which serves as the handle for
    // removing it later.
    ui::DrawOp* image = c->addDraw({.kind = ui::DrawKind::WidgetImage});
    ui::DrawOp* rect = c->addDraw({.kind = ui::DrawKind::FillRect, .rect = ui::Rect{10, 10, 20, 20}});
    ui::DrawOp* title = c->addDraw({.kind = ui::DrawKind::Title});
    ASSERT_EQ(c->draws().size(), 3u);
    EXPECT_EQ(c->draws()[0].get(), image);
    EXPECT_EQ(c->draws()[2].get(), title);
    // An operation without a rectangle of its own fills the whole control, whatever its size; one
    // with a rectangle keeps to it.
    EXPECT_EQ(image->area(100, 50), (ui::Rect{0, 0, 100, 50}));
    EXPECT_EQ(rect->area(100, 50), (ui::Rect{10, 10, 20, 20}));
    EXPECT_TRUE(c->removeDraw(rect));
    EXPECT_FALSE(c->removeDraw(rect));
    EXPECT_EQ(c->drawCount(ui::DrawKind::FillRect), 0u);
}

TEST_F(ControlTest, SiblingsDrawByLayerThenByOrder) {
    ui::Control* top = frame("top", 0, 0, 10, 10);
    top->setLayer(Layer::Top);
    ui::Control* first = frame("first", 0, 0, 10, 10);
    ui::Control* bottom = frame("bottom", 0, 0, 10, 10);
    bottom->setLayer(Layer::Bottom);
    ui::Control* second = frame("second", 0, 0, 10, 10);
    // The layer outranks the order of adding: top was added first and is still drawn last. Frames
    // given no layer lie between bottom and top.
    std::vector<ui::Control*> expected{bottom, first, second, top};
    EXPECT_EQ(root()->childrenInDrawOrder(), expected);
    // Raises the frame within its own layer only, so it does not pass the one on the top layer.
    first->moveToFront();
    expected = {bottom, second, first, top};
    EXPECT_EQ(root()->childrenInDrawOrder(), expected);
    // A frame shown again comes to the front of its layer.
    second->setVisible(false);
    second->setVisible(true);
    expected = {bottom, first, second, top};
    EXPECT_EQ(root()->childrenInDrawOrder(), expected);
}

TEST_F(ControlTest, MoveFrontPassThroughRaisesTheParentInstead) {
    ui::Control* f = frame("F", 0, 0, 10, 10);
    ui::Control* a = child(f, ControlType::Window, "a", 0, 0, 5, 5);
    ui::Control* viewer = child(a, ControlType::ActorViewer, "v", 0, 0, 5, 5);
    ui::Control* b = child(f, ControlType::Window, "b", 0, 0, 5, 5);
    viewer->setMoveFrontPassThrough(true);
    // Raising the viewer among a's children would change nothing, as it is the only one. With the
    // flag set, a itself moves in front of b.
    viewer->moveToFront();
    EXPECT_EQ(f->childrenInDrawOrder().back(), a);
    (void)b;
}

TEST_F(ControlTest, ReleaseDetachesAtOnceAndFreesAfterTheFrame) {
    ui::Control* f = frame("F", 0, 0, 100, 100);
    ui::Control* c = child(f, ControlType::Button, "c", 0, 0, 10, 10);
    int hooks = 0;
    f->addReleaseHook([&] { ++hooks; });
    c->addReleaseHook([&] { ++hooks; });
    c->subscribeEvent(ui::UiEvent::Click, [](const Value&) {});
    // The value refers to the control without keeping it alive, which shows at the end: its object
    // becomes null once the storage is freed.
    Value ref(static_cast<Object*>(c));
    f->release();
    EXPECT_EQ(hooks, 2);
    EXPECT_EQ(f->parent(), nullptr);
    EXPECT_TRUE(root()->children().empty());
    EXPECT_TRUE(c->isReleased());
    EXPECT_FALSE(c->hasSubscriber(ui::UiEvent::Click));
    EXPECT_NE(ref.object(), nullptr);  // storage still there until the frame ends
    // Between release and the end of the frame the object still exists, but controlOf already
    // treats it as gone. Scripts holding such a value thus get no half-dead control.
    EXPECT_EQ(ui::controlOf(ref), nullptr);
    frames(1, 16);
    EXPECT_EQ(ref.object(), nullptr);
}

// The release hooks of a subtree run parents first, each child's subtree before its next sibling;
// a control a hook released meanwhile ran its hooks then and does not run them again.
TEST_F(ControlTest, ReleaseHooksRunParentsFirstAndOnceEach) {
    ui::Control* f = frame("F", 0, 0, 100, 100);
    ui::Control* a = child(f, ControlType::Window, "a", 0, 0, 10, 10);
    ui::Control* a1 = child(a, ControlType::Button, "a1", 0, 0, 10, 10);
    ui::Control* a2 = child(a, ControlType::Button, "a2", 0, 0, 10, 10);
    ui::Control* b = child(f, ControlType::Button, "b", 0, 0, 10, 10);
    ui::Control* c = child(f, ControlType::Window, "c", 0, 0, 10, 10);
    ui::Control* c1 = child(c, ControlType::Button, "c1", 0, 0, 10, 10);
    std::vector<std::string> ran;
    // Each control is captured by value, since x changes with every turn of the loop.
    for (ui::Control* x : {f, a, a1, a2, b, c, c1}) x->addReleaseHook([&ran, x] { ran.push_back(x->name()); });
    // A second hook on a1, run after the one that records its name. It releases a control the
    // outer release has yet to reach, so c and c1 come before a2 and do not appear again after b.
    a1->addReleaseHook([c] { c->release(); });
    f->release();
    EXPECT_EQ(ran, (std::vector<std::string>{"F", "a", "a1", "c", "c1", "a2", "b"}));
    // Asked before the next frame, while the released controls can still be read.
    for (ui::Control* x : {a, a1, a2, b, c, c1}) EXPECT_TRUE(x->isReleased()) << x->name();
    frames(1, 16);
}

TEST_F(ControlTest, AControlReleasedByItsOwnMouseUpIsSafe) {
    ui::Control* f = frame("F", 0, 0, 100, 100);
    ui::Control* b = child(f, ControlType::Button, "close", 10, 10, 50, 50);
    int ups = 0;
    b->subscribeEvent(ui::UiEvent::MouseUp, [&](const Value& args) {
        ++ups;
        // The handler releases the frame that holds the very button being tapped. The storage must
        // outlast the handler, as the tap is still at work on that button.
        ui::controlOf(args["window"])->topFrame()->release();
    });
    b->subscribeEvent(ui::UiEvent::Click, [&](const Value&) { ++ups; });
    ASSERT_TRUE(ui::testing::tap(b));
    // A full tap would count 2, mouse up and then click. The release in the first drops the
    // subscription to the second.
    EXPECT_EQ(ups, 1);  // released controls get no further events
    frames(1, 16);
    EXPECT_EQ(ui().liveControls(), 1u);  // the root window alone
}

TEST_F(ControlTest, TheDumpShowsNamesTypesGeometryAndState) {
    ui::Control* f = frame("Dialog", 95, 310, 450, 340);
    f->setLayer(Layer::Effect);
    f->setModal(true);
    ui::Control* ok = child(f, ControlType::Button, "ok", 250, 220, 150, 77);
    ok->setTitle("SURE");
    ui::Control* cancel = child(f, ControlType::Button, "cancel", 50, 220, 150, 77);
    cancel->setVisible(false);
    auto* text = dynamic_cast<ui::RichDisplayer*>(child(f, ControlType::RichDisplayer, "text", 0, 0, 340, 130));
    text->addText("one<br/>two");
    // One line per control, indented two spaces per level: name, type, position, size, then only
    // what applies, such as layer, modal, title, hidden or text. The line break in the text is
    // written as an escape so that each control keeps to a single line.
    EXPECT_EQ(ui::dumpTree(f),
              "Dialog [frame] 95,310 450x340 layer=effect modal\n"
              "  ok [button] 250,220 150x77 title=\"SURE\"\n"
              "  cancel [button] 50,220 150x77 hidden\n"
              "  text [richdisplayer] 0,0 340x130 text=\"one\\ntwo\"\n");
}

TEST_F(ControlTest, EditsShowPlaceholderMaskAndCutToTheirLength) {
    auto* e = ui().create<ui::Edit>(ControlType::Edit, "pwd");
    e->setPlaceholder("password");
    EXPECT_EQ(e->displayText(), "password");
    e->setMaskChar("*");
    e->setText("abc密");
    // The mask counts characters, not bytes: the last one takes three bytes in UTF-8, yet the text
    // shows four stars and not six.
    EXPECT_EQ(e->displayText(), "****");
    // A new limit also cuts text that is already there.
    e->setMaxLength(2);
    EXPECT_EQ(e->text(), "ab");
    // The edit was created without a parent, so no frame takes it along; the test has to release
    // it.
    e->release();
}

TEST_F(ControlTest, CheckBoxGroupsAndTabsKeepOneSelected) {
    ui::Control* f = frame("F", 0, 0, 300, 100);
    auto* tab = dynamic_cast<ui::Tab*>(child(f, ControlType::Tab, "tab", 0, 0, 300, 50));
    std::vector<ui::CheckBox*> boxes;
    for (int i = 0; i < 3; ++i) {
        auto* box = dynamic_cast<ui::CheckBox*>(child(tab, ControlType::CheckBox, "menu" + std::to_string(i + 1),
                                                      100.0f * i, 0, 100, 50));
        tab->addItem(box);
        boxes.push_back(box);
    }
    std::vector<int> selections;
    // Subscribed before the first selection, so that one is recorded as well.
    tab->subscribeEvent(ui::UiEvent::SelectChange, [&](const Value& a) { selections.push_back(int(a["index"].toInteger())); });
    tab->select(0);
    ASSERT_TRUE(ui::testing::tap(boxes[2]));
    ASSERT_TRUE(ui::testing::tap(boxes[2]));
    // Two taps on the third box give one event: choosing the tab that is already selected is no
    // change.
    EXPECT_EQ(selections, (std::vector<int>{0, 2}));
    EXPECT_FALSE(boxes[0]->isChecked());
    EXPECT_TRUE(boxes[2]->isChecked());

    auto* a = dynamic_cast<ui::CheckBox*>(child(f, ControlType::CheckBox, "a", 0, 50, 50, 50));
    auto* b = dynamic_cast<ui::CheckBox*>(child(f, ControlType::CheckBox, "b", 50, 50, 50, 50));
    auto* free = dynamic_cast<ui::CheckBox*>(child(f, ControlType::CheckBox, "free", 100, 50, 50, 50));
    for (auto* box : {a, b, free}) box->setCheckMode(true);
    a->setGroup(1);
    b->setGroup(1);
    ASSERT_TRUE(ui::testing::tap(a));
    ASSERT_TRUE(ui::testing::tap(b));
    // In a group a second tap does not uncheck the box, so one stays chosen. The box outside any
    // group, tapped twice below, goes on and off again.
    ASSERT_TRUE(ui::testing::tap(b));
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
    ASSERT_TRUE(ui::testing::tap(free));
    ASSERT_TRUE(ui::testing::tap(free));
    EXPECT_FALSE(free->isChecked());
}

TEST_F(ControlTest, ListBoxesStackRowsWithTheirSpacing) {
    ui::Control* f = frame("F", 0, 0, 300, 300);
    auto* list = dynamic_cast<ui::ListBox*>(child(f, ControlType::ListBox, "list", 0, 0, 300, 100));
    list->setRowSpacing(5);
    for (int i = 0; i < 3; ++i) {
        // Made without a parent; adding it to the list makes it a child there, which is why
        // removing all items empties the children too.
        ui::Control* row = ui().createControl(ControlType::Window, "row" + std::to_string(i));
        row->setSize(300, 40);
        list->addItem(row);
    }
    // Each row takes 40 and a gap of 5, so the third starts at 90. The content ends at 130, with
    // no gap after the last row.
    EXPECT_FLOAT_EQ(list->item(2)->y(), 90);
    EXPECT_FLOAT_EQ(list->contentSize().h, 130);
    list->scrollTo(0, 500);
    // The scroll stops where the content's end meets the view's: 130 - 100 = 30.
    EXPECT_FLOAT_EQ(list->scrollPos().y, 30);
    list->scrollToFirstRow();
    EXPECT_FLOAT_EQ(list->scrollPos().y, 0);
    list->removeAllItems();
    EXPECT_EQ(list->itemCount(), 0u);
    EXPECT_TRUE(list->children().empty());
}

TEST_F(ControlTest, PageWidgetsTurnPagesWithAnAnimatedScroll) {
    ui::Control* f = frame("F", 0, 0, 640, 400);
    auto* pages = dynamic_cast<ui::PageWidget*>(child(f, ControlType::PageWidget, "pages", 0, 0, 640, 400));
    pages->setPageCount(3);
    std::vector<int> changes;
    pages->subscribeEvent(ui::UiEvent::PageChange, [&](const Value& a) { changes.push_back(int(a["page"].toInteger())); });
    pages->setCurrentPage(2, true);
    // The current page is the target from the start, while the picture is still on its way there.
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_TRUE(pages->isScrolling());
    frames(2, 50);
    // After 100 ms the scroll is somewhere between page 0 and page 2, which begins at 2 * 640 =
    // 1280; by 250 ms it has arrived.
    EXPECT_GT(pages->scrollPos().x, 0);
    EXPECT_LT(pages->scrollPos().x, 1280);
    frames(3, 50);
    EXPECT_FALSE(pages->isScrolling());
    EXPECT_FLOAT_EQ(pages->scrollPos().x, 1280);
    // Pages count from 0, so the last of three is 2 and 9 is brought back to it. That is the page
    // already shown, so no second event follows.
    pages->setCurrentPage(9);
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(ControlTest, ImageTablesLayBoxesOutRowByRow) {
    ui::Control* f = frame("F", 0, 0, 640, 400);
    auto* table = dynamic_cast<ui::ImageTable*>(child(f, ControlType::ImageTable, "grid", 0, 0, 400, 400));
    table->setSpace(10, 20);
    // The first box starts at (5, 6), in 2 rows of 3 boxes, each 80 by 90. With the spacing, a
    // step is 90 across and 110 down.
    table->createBoxes(5, 6, 2, 3, 80, 90);
    ASSERT_EQ(table->boxCount(), 6u);
    // Boxes are numbered from 0 along the rows, so box 4 is the middle one of the second row: one
    // step across and one down.
    EXPECT_FLOAT_EQ(table->box(4)->x(), 5 + 90);
    EXPECT_FLOAT_EQ(table->box(4)->y(), 6 + 110);
    EXPECT_EQ(table->box(5)->name(), "5");
}

}  // namespace
}  // namespace rpg::test
