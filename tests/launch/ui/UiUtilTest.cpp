/*
 * Exercises the ui_util helpers that turn ElemInfo descriptions into controls, bind their events,
 * dress frames, run controllers and release windows. Most tests describe controls through the
 * fixture's build, which files them by name in a shared ElemList, and then read the result back
 * from that list. Input is imitated with taps and drags, and time moves on only through frames,
 * which also frees released controls. The run mode, the localize hook, the decorator and the
 * word-wrap switch outlive a single call, so whatever a test changes there has to be put back.
 */
#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "core/ScriptError.h"
#include "engine/ui/Colors.h"
#include "engine/ui/UiTest.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"
#include "support/FrameworkTest.h"

namespace rpg::test {
namespace {

using ui::ControlType;
using ui::DrawKind;
using ui::UiEvent;

// A window-like owner of handlers.
struct Owner : Object {
    std::vector<std::string> got;
    // Records the name found in the event's arguments, so a test sees both which control fired
    // and, by whose list it lands in, which owner was called.
    void onTap(const Value& a) { got.push_back(a["name"].text()); }
};

class UiUtilTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Loaded after the base set-up, and again for each test, which puts module state such as
        // the word-wrap switch back to its start.
        loadUiUtilModule();
        frame = gb.ui_sys->createFrame("TestFrame");
        frame->setSize(640, 960);
        auto& images = gb.ui_sys->images();
        // Two images are registered under a longer name than the descriptions use: "b2" has to be
        // found as "b2_default" and "rd" as "rd_c_default". "plain" is registered under its full
        // name.
        images.registerImage("b2_default", "f.png", 0, 0, 120, 60);
        images.registerImage("rd_c_default", "f.png", 0, 0, 40, 44);
        images.registerImage("plain", "f.png", 0, 0, 70, 30);
    }
    void TearDown() override {
        // The run mode is global and one test switches it to the tool mode; resetting it here also
        // covers a test that stops halfway.
        GAME_MODE = GAME_NORMAL;
        FrameworkTest::TearDown();
    }
    // Returns the control filed under the last description's name, or null for an empty list.
    // Repeated calls add to the same list, so names from earlier builds stay reachable and can
    // serve as parents.
    ui::Control* build(std::initializer_list<ElemInfo> elems, ui::Control* parent = nullptr) {
        ui_util::CreateElem(elems, frame, list, &owner, parent);
        return elems.size() ? list[elems.begin()[elems.size() - 1].name] : nullptr;
    }

    ui::Control* frame = nullptr;
    ElemList list;
    Owner owner;
};

// Both labels ask for a title and a colour, but the second names no font, so its title and colour
// are dropped and it keeps the label's default font.
TEST_F(UiUtilTest, TitleAndColourNeedAFont) {
    build({{.index_type = ControlType::Label, .name = "with", .x = 0, .y = 0, .w = 100, .h = 30, .title = "Hi",
            .font = "ht_24_cc", .color = "peachpuff"},
           {.index_type = ControlType::Label, .name = "without", .x = 0, .y = 0, .w = 100, .h = 30, .title = "Hi",
            .color = "red"}});
    EXPECT_EQ(list["with"]->title(), "Hi");
    EXPECT_EQ(list["with"]->font(), "ht_24_cc");
    EXPECT_EQ(ui::colorText(*list["with"]->titleColor()), "peachpuff");
    EXPECT_EQ(list["with"]->drawCount(DrawKind::Title), 1u);
    EXPECT_EQ(list["without"]->title(), "");
    EXPECT_FALSE(list["without"]->titleColor());
    EXPECT_EQ(list["without"]->font(), "ht_20_cc");  // the label's default
}

// A label made without an image draws the one its window sets later (an item's icon), under its
// title; the renderer draws a control's operations and nothing else.
TEST_F(UiUtilTest, ALabelDrawsAnImageSetAfterItIsMadeUnderItsTitle) {
    ui::Control* icon = build({{.index_type = ControlType::Label, .name = "icon", .x = 0, .y = 0, .w = 60, .h = 60,
                                .title = "3", .font = "ht_20_cc"}});
    // The image is set after the draw operations were made; since the operation stores no image
    // name of its own, it needs no change to show the new one.
    icon->setImage("plain");
    ASSERT_EQ(icon->draws().size(), 2u);
    EXPECT_EQ(icon->draws().front()->kind, DrawKind::WidgetImage);
    EXPECT_EQ(icon->draws().front()->image, "") << "the label's own image, whatever it becomes";
    EXPECT_EQ(icon->draws().back()->kind, DrawKind::Title);
}

// Rows look their parts up by names put together in place; the names are the ones the factory
// filed, also past the in-place buffer, and a control released since reads as absent.
TEST_F(UiUtilTest, TheElementListFindsPartsByNamesPutTogetherInPlace) {
    const std::string page = "DaoJuFrame";
    const std::string longPart(100, 'p');
    build({{.index_type = ControlType::Label, .name = page + "_icon12", .x = 0, .y = 0, .w = 10, .h = 10},
           {.index_type = ControlType::Label, .name = page + "_" + longPart + "-3", .x = 0, .y = 0, .w = 10, .h = 10},
           {.index_type = ControlType::Label, .name = "gone7", .x = 0, .y = 0, .w = 10, .h = 10}});
    EXPECT_EQ(ElemName(page, "_icon", 12).view(), "DaoJuFrame_icon12");
    EXPECT_EQ(list[ElemName(page, "_icon", 12)], list["DaoJuFrame_icon12"]);
    EXPECT_NE(list[ElemName(page, "_icon", 12)], nullptr);
    // The name must match in full: "DaoJuFrame_icon1" is a mere prefix of the filed
    // "DaoJuFrame_icon12" and finds nothing.
    EXPECT_EQ(list[ElemName(page, "_icon", 1)], nullptr);
    // A negative number is written with its sign, so -3 yields the "-3" at the end of the filed
    // name. The hundred characters in the middle take this name past the in-place buffer.
    EXPECT_NE(list[ElemName(page, "_", longPart, -3)], nullptr);
    list["gone7"]->release();
    EXPECT_EQ(list[ElemName("gone", 7)], nullptr);
    EXPECT_FALSE(list.contains("gone7"));
    // Three labels were filed and one released; the list drops it from its names without being
    // told of the release.
    EXPECT_EQ(list.names().size(), 2u);
}

// What a window fixes right after making a control is part of its description; controls that say
// nothing keep the factory's defaults.
TEST_F(UiUtilTest, TheDescribedLookIsAppliedOnceTheControlStands) {
    // Swapped in just for the build. The key is turned into text while the control is made, so the
    // checks below still read "OK!" after the hook is back to returning its key.
    hooks::localize = [](const std::string& key) { return key == "SURE" ? std::string("OK!") : key; };
    build({{.index_type = ControlType::Label, .name = "plain", .x = 0, .y = 0, .w = 10, .h = 10},
           {.index_type = ControlType::Label, .name = "keyed", .x = 0, .y = 0, .w = 10, .h = 10, .titleKey = "SURE",
            .font = "ht_20_cc", .alpha = 76, .layer = ui::Layer::Top, .visible = false, .enabled = false,
            .touchPassThrough = true, .clip = true},
           {.index_type = ControlType::CheckBox, .name = "box", .x = 0, .y = 0, .w = 10, .h = 10, .checkMode = false},
           {.index_type = ControlType::RichDisplayer, .name = "rich", .x = 0, .y = 0, .w = 10, .h = 10,
            .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER}});
    hooks::localize = [](const std::string& key) { return key; };
    ui::Control* plain = list["plain"];
    EXPECT_TRUE(plain->isVisible());
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_EQ(plain->alpha(), 255);
    EXPECT_FALSE(plain->touchPassThrough());

    ui::Control* keyed = list["keyed"];
    EXPECT_EQ(keyed->title(), "OK!");
    EXPECT_EQ(keyed->alpha(), 76);
    EXPECT_EQ(keyed->layer(), ui::Layer::Top);
    EXPECT_FALSE(keyed->isVisible());
    EXPECT_FALSE(keyed->isEnabled());
    EXPECT_TRUE(keyed->touchPassThrough());
    EXPECT_TRUE(keyed->clips());
    EXPECT_FALSE(list.get<ui::CheckBox>("box")->checkMode()) << "the factory's check mode is turned off";
    EXPECT_EQ(list.get<ui::RichDisplayer>("rich")->displayFlags(), ui::TEXT_LEFT | ui::TEXT_VCENTER);
}

// A control described without a size takes that of its image. Buttons and check boxes also try the
// longer registered names, so "b2" gives 120 by 60 and "rd" a height of 44. A label looks up the
// exact name only: "plain" gives 70, "b2" gives 0.
TEST_F(UiUtilTest, ControlsOfSizeZeroTakeTheirImagesSize) {
    build({{.index_type = ControlType::Button, .name = "btn", .x = 1, .y = 2, .image = "b2"},
           {.index_type = ControlType::CheckBox, .name = "box", .x = 0, .y = 0, .image = "rd"},
           {.index_type = ControlType::Label, .name = "lbl", .x = 0, .y = 0, .image = "b2"},
           {.index_type = ControlType::Label, .name = "own", .x = 0, .y = 0, .image = "plain"},
           {.index_type = ControlType::Button, .name = "missing", .x = 0, .y = 0, .image = "nothing"},
           {.index_type = ControlType::Button, .name = "sized", .x = 0, .y = 0, .w = 10, .h = 0, .image = "b2"}});
    EXPECT_EQ(list["btn"]->size().w, 120);
    EXPECT_EQ(list["btn"]->size().h, 60);
    EXPECT_EQ(list["btn"]->x(), 1);
    EXPECT_EQ(list["box"]->size().h, 44);
    EXPECT_EQ(list["lbl"]->size().w, 0);  // no fallback name for labels
    EXPECT_EQ(list["own"]->size().w, 70);
    // An image nobody registered leaves the size at zero and raises no error.
    EXPECT_EQ(list["missing"]->size().w, 0);
    // A width alone counts as a given size, so the 10 is not replaced by the image's 120.
    EXPECT_EQ(list["sized"]->size().w, 10);
    // Buttons draw their image themselves; other types get a widget-image draw.
    EXPECT_EQ(list["btn"]->drawCount(DrawKind::WidgetImage), 0u);
    EXPECT_EQ(list["btn"]->drawCount(DrawKind::NormalImage), 2u);
    EXPECT_EQ(list["own"]->drawCount(DrawKind::WidgetImage), 1u);
}

// A parent named in the description is looked up in the list first; failing that, the parent
// argument is used, and without one the frame. Descriptions are handled in order, so "panel" has
// to stand before "inPanel".
TEST_F(UiUtilTest, ParentsComeFromTheListTheArgumentOrTheFrame) {
    ui::Control* other = gb.ui_sys->createFrame("Other");
    build({{.index_type = ControlType::Window, .name = "panel", .x = 0, .y = 0, .w = 200, .h = 200},
           {.index_type = ControlType::Button, .name = "inPanel", .parent = "panel", .x = 5, .y = 5},
           {.index_type = ControlType::Button, .name = "lost", .parent = "nowhere"},
           {.index_type = ControlType::Label, .name = "unplaced"}},
          other);
    EXPECT_EQ(list["panel"]->parent(), other);
    EXPECT_EQ(list["inPanel"]->parent(), list["panel"]);
    // An unknown parent name is no error: the control quietly goes to the parent passed as
    // argument.
    EXPECT_EQ(list["lost"]->parent(), other);
    ui_util::CreateElem({{.index_type = ControlType::Label, .name = "onFrame"}}, frame, list, &owner);
    EXPECT_EQ(list["onFrame"]->parent(), frame);
    // Without x neither position nor size is set.
    EXPECT_EQ(list["unplaced"]->pos().x, 0);
    EXPECT_EQ(list["unplaced"]->width(), 0);
    EXPECT_TRUE(list["unplaced"]->isVisible());
    // Descriptions without a type or a name are skipped.
    ui_util::CreateElem({{.name = "noType"}, {.index_type = ControlType::Label}}, frame, list, &owner);
    EXPECT_FALSE(list.contains("noType"));
}

// A name has to be unique among the children of one parent, not in the whole list, so "same" may
// stand under both a and b.
TEST_F(UiUtilTest, ADuplicateChildNameLogsAndRaises) {
    build({{.index_type = ControlType::Window, .name = "a", .x = 0, .y = 0},
           {.index_type = ControlType::Window, .name = "b", .x = 0, .y = 0},
           {.index_type = ControlType::Label, .name = "same", .parent = "a"},
           {.index_type = ControlType::Label, .name = "same", .parent = "b"}});
    // The list has one entry per name, so the label under a is still a child there but can no
    // longer be reached by its name.
    EXPECT_EQ(list["same"]->parent(), list["b"]);  // the list holds the second
    // The exception ends the whole call: "after" comes later in the same list and is not made,
    // though nothing is wrong with it. Controls filed by earlier calls remain.
    EXPECT_THROW(build({{.index_type = ControlType::Label, .name = "same", .parent = "b"},
                        {.index_type = ControlType::Label, .name = "after"}}),
                 ScriptError);
    EXPECT_TRUE(logged("parentWnd:b already has child:same"));
    EXPECT_FALSE(list.contains("after"));
    EXPECT_EQ(list["b"]->children().size(), 1u);
    // In the tool run mode the check is off.
    GAME_MODE = GAME_TOOL;
    EXPECT_NO_THROW(build({{.index_type = ControlType::Label, .name = "same", .parent = "b"}}));
    // Two children of b now share the name, which the normal run mode refuses.
    EXPECT_EQ(list["b"]->children().size(), 2u);
}

// Four buttons differ in one point each: the plain case, a help object that takes the owner's
// place as receiver, an event without a handler, and a message flag that lets just the press
// through.
TEST_F(UiUtilTest, HandlersAreSubscribedWithTheirOwner) {
    Owner helper;
    build({{.index_type = ControlType::Button, .name = "mine", .x = 0, .y = 0, .w = 50, .h = 50,
            .event_name = UiEvent::MouseUp, .fun_index = &Owner::onTap},
           {.index_type = ControlType::Button, .name = "helped", .x = 100, .y = 0, .w = 50, .h = 50,
            .event_name = UiEvent::MouseUp, .fun_index = &Owner::onTap, .help = &helper},
           {.index_type = ControlType::Button, .name = "noHandler", .x = 200, .y = 0, .w = 50, .h = 50,
            .event_name = UiEvent::MouseUp},
           {.index_type = ControlType::Button, .name = "deaf", .x = 300, .y = 0, .w = 50, .h = 50,
            .event_name = UiEvent::MouseUp, .fun_index = &Owner::onTap, .messageFlag = ui::MSG_MOUSE_DOWN}});
    for (const char* name : {"mine", "helped", "noHandler", "deaf"}) ASSERT_TRUE(ui::testing::tap(list[name])) << name;
    // "deaf" has a handler bound, but its flag admits mouse-down alone, so the release that would
    // call onTap does not reach it.
    EXPECT_EQ(owner.got, (std::vector<std::string>{"mine"}));
    EXPECT_EQ(helper.got, (std::vector<std::string>{"helped"}));
    EXPECT_FALSE(list["noHandler"]->hasSubscriber(UiEvent::MouseUp));
    // Binding the same handler and owner again does not call it twice.
    ui_util::SubscribeEvent(list["mine"], UiEvent::MouseUp, &Owner::onTap, &owner);
    ASSERT_TRUE(ui::testing::tap(list["mine"]));
    // One entry from the first round of taps and one from this tap; a doubled subscription would
    // have made it three.
    EXPECT_EQ(owner.got.size(), 2u);
}

TEST_F(UiUtilTest, AnElementBoundToTheBeginOfADragIsADragSourceWithAllItsBindings) {
    // Two slots, each a drag source that takes the other and itself; the end and a press are bound
    // beside the begin, to the same owner.
    struct Slots : Object {
        // A local struct cannot see the fixture's members, so it is handed the list by pointer
        // before the first drag.
        ElemList* list = nullptr;
        std::vector<std::string> got;
        void onBegin(const Value& a) {
            got.push_back("begin " + a["name"].text());
            // The handler answers through the event's own arguments: the targets written here
            // decide where the drag may end.
            a.set("targets", Value::list({Value((*list)["s1"]), Value((*list)["s2"])}));
        }
        void onEnd(const Value& a) {
            // The target is null when the drag ends on a control that is not among the targets,
            // and is then recorded as "-".
            ui::Control* target = ui::controlOf(a["target"]);
            got.push_back("end " + (target ? target->name() : std::string("-")));
        }
        void onDown(const Value&) { got.push_back("down"); }
    } slots;
    slots.list = &list;
    // Builds one slot with the begin as its main event and the other two in more_events, so the
    // test covers both ways of binding for a single control.
    auto slot = [](const char* name, float x) {
        return ElemInfo{.index_type = ControlType::Button, .name = name, .x = x, .y = 100, .w = 100, .h = 100,
                        .event_name = UiEvent::DragBegin, .fun_index = &Slots::onBegin,
                        .more_events = {{UiEvent::DragEnd, &Slots::onEnd}, {UiEvent::MouseDown, &Slots::onDown}}};
    };
    ui_util::CreateElem({slot("s1", 0), slot("s2", 200), {.index_type = ControlType::Button, .name = "plain",
                                                          .x = 400, .y = 100, .w = 100, .h = 100}},
                        frame, list, &slots);
    EXPECT_TRUE(list["s1"]->dragEnabled());
    EXPECT_FALSE(list["plain"]->dragEnabled());
    ASSERT_TRUE(ui::testing::drag(list["s1"], list["s2"]));
    ASSERT_TRUE(ui::testing::drag(list["s2"], list["plain"]));
    // The press comes before the begin in both drags. The first goes from s1 to s2, which is
    // listed as a target; the second ends on "plain", which is not, hence "end -".
    EXPECT_EQ(slots.got, (std::vector<std::string>{"down", "begin s1", "end s2", "down", "begin s2", "end -"}));
}

// Only the digits at the very end count, so "spot1tap3" gives 3, and leading zeros fall away, so
// "row007" gives 7. No digits at the end, an empty name, or a number too large for an int gives no
// value instead of a wrong one.
TEST(NameEndNumberTest, TheDigitsAControlNameEndsWith) {
    const struct {
        const char* name;
        std::optional<int> number;
    } cases[] = {
        {"pet12", 12}, {"row007", 7}, {"42", 42}, {"spot1tap3", 3}, {"pet", std::nullopt},
        {"", std::nullopt}, {"slot99999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ui_util::NameEndNumber(c.name), c.number) << c.name;
}

// Builds one control of many types with little or nothing described, so that what is read back
// shows the defaults for the type and where type-specific fields end up.
TEST_F(UiUtilTest, TypesGetTheirDefaultsAndSetups) {
    hooks::localize = [](const std::string& key) { return key == "TIP" ? std::string("a tip") : key; };
    build({{.index_type = ControlType::ImageBox, .name = "imb", .x = 0, .y = 0, .w = 10, .h = 10},
           {.index_type = ControlType::ImageBox, .name = "imb_pic", .x = 0, .y = 0, .w = 10, .h = 10, .image = "duiZhang"},
           {.index_type = ControlType::Thumb, .name = "thumb_1"},
           {.index_type = ControlType::Edit, .name = "edit", .hint = "plain", .hintKey = "TIP"},
           {.index_type = ControlType::CheckBox, .name = "cb"},
           {.index_type = ControlType::ScrollWidget, .name = "scroll"},
           {.index_type = ControlType::Window, .name = "win", .rect_color = "black"},
           {.index_type = ControlType::Tree, .name = "tree", .x = 4, .y = 5, .w = 150, .h = 300, .mFont = "ht_18_cc",
            .ItemW = 150, .ItemH = 40},
           {.index_type = ControlType::DropMenu, .name = "menu", .item_image = "b2", .offsetX = 3, .offsetY = 4,
            .itemW = 100, .itemH = 30, .image_bg = "bg"},
           {.index_type = ControlType::Slider, .name = "slider", .title = "bar", .font = "ht_18_cc", .color = "red"},
           {.index_type = ControlType::Button, .name = "btn", .titleOffsetX = 12, .TitleColor = "white"}});
    hooks::localize = [](const std::string& key) { return key; };
    EXPECT_EQ(list["imb"]->drawCount(DrawKind::WidgetImage), 2u);
    EXPECT_EQ(list["imb"]->image(), "");
    EXPECT_EQ(list["imb_pic"]->image(), "duiZhang") << "the picture the description gave stays";
    EXPECT_EQ(list["thumb_1"]->name(), "thumb_1");
    EXPECT_EQ(list["thumb_1"]->type(), ControlType::Thumb);
    // With both a plain hint and a key given, the localized text of the key wins.
    EXPECT_EQ(list["edit"]->hint(), "a tip");
    EXPECT_EQ(list["edit"]->drawCount(DrawKind::EditText), 1u);
    auto* cb = list.get<ui::CheckBox>("cb");
    EXPECT_TRUE(cb->checkMode());
    // No image was described; "rd" is the check box's default, as is its check mode.
    EXPECT_EQ(cb->image(), "rd");
    // The scroll widget takes no mouse messages itself.
    EXPECT_EQ(list["scroll"]->messageFlag(), ui::MSG_NONE);
    EXPECT_TRUE(list["scroll"]->moveFrontPassThrough());
    EXPECT_EQ(list["win"]->drawCount(DrawKind::FillRect), 1u);
    auto* tree = list.get<ui::Tree>("tree");
    EXPECT_EQ(tree->font(), "ht_18_cc");
    EXPECT_EQ(tree->x(), 4);
    EXPECT_EQ(tree->itemSize().h, 40);
    EXPECT_EQ(tree->scrollMidImage, "scorllbar_mid");
    // The bar sits against the right edge: 130 plus its width of 20 is the tree's width of 150.
    EXPECT_EQ(tree->scrollBarRect(), ui::Rect::xywh(130, 0, 20, 120));
    auto* menu = list.get<ui::DropMenu>("menu");
    // The rectangle joins offsetX and offsetY with itemW and itemH, which are spelled unlike the
    // tree's ItemW and ItemH.
    EXPECT_EQ(menu->itemRect(), ui::Rect::xywh(3, 4, 100, 30));
    EXPECT_EQ(menu->backgroundImage(), "bg");
    auto* slider = list.get<ui::Slider>("slider");
    // A slider passes title, font and color on to its bar.
    EXPECT_EQ(slider->barTitle(), "bar");
    EXPECT_EQ(slider->barFont(), "ht_18_cc");
    EXPECT_EQ(ui::colorText(slider->barFontColor()), "red");
    auto* btn = list["btn"];
    // The title operation is the last of three, so the caption is drawn over what the first two
    // paint.
    ASSERT_EQ(btn->draws().size(), 3u);
    EXPECT_EQ(btn->draws()[2]->kind, DrawKind::Title);
    EXPECT_EQ(btn->draws()[2]->offset.x, 12);
    // TitleColor takes effect although neither a title nor a font is described, unlike color,
    // which is dropped without a font.
    EXPECT_EQ(ui::colorText(*btn->titleColor()), "white");
    EXPECT_EQ(btn->font(), "ht_20_cc");
    // Frames cannot be made this way; the call returns null, and the tests get theirs from
    // createFrame.
    EXPECT_EQ(ui_util::CreateControl(gb.main.root_window, ControlType::Frame, "x"), nullptr);
}

TEST_F(UiUtilTest, ImageTablesGetTheirBoxesWithCaptions) {
    build({{.index_type = ControlType::ImageTable, .name = "grid", .x = 0, .y = 0, .w = 400, .h = 300,
            .spaceX = 8, .spaceY = 6, .startX = 10, .startY = 12, .countR = 2, .countC = 4, .boxW = 80, .boxH = 80}});
    auto* grid = list.get<ui::ImageTable>("grid");
    // Two rows of four columns give eight boxes.
    ASSERT_EQ(grid->boxCount(), 8u);
    // Boxes are counted from zero along the rows, so with four columns number 5 is the second box
    // of the second row. Its x is 10 + (80 + 8) = 98 and its y is 12 + (80 + 6) = 98.
    ui::Control* box = grid->box(5);
    EXPECT_EQ(box->x(), 10 + 88);
    EXPECT_EQ(box->y(), 12 + 86);
    ASSERT_EQ(box->draws().size(), 2u);
    const ui::DrawOp& caption = *box->draws()[1];
    EXPECT_EQ(caption.kind, DrawKind::Title);
    EXPECT_EQ(caption.font, "ht_20_cc");
    EXPECT_EQ(caption.align, ui::TEXT_RIGHT | ui::TEXT_BOTTOM);
    EXPECT_TRUE(ui::testing::tap(box));
}

// A displayer takes the switch's value when it is made, so turning it on leaves existing ones
// alone.
TEST_F(UiUtilTest, TheWordWrapSwitchAppliesToDisplayersMadeAfterIt) {
    build({{.index_type = ControlType::RichDisplayer, .name = "before"}});
    ui_util::SetRichDisplayerWrapWord(true);
    build({{.index_type = ControlType::RichDisplayer, .name = "after"}});
    EXPECT_FALSE(list.get<ui::RichDisplayer>("before")->wrapWord());
    EXPECT_TRUE(list.get<ui::RichDisplayer>("after")->wrapWord());
    // Loading the module turns the switch off again, which also keeps it from reaching the next
    // test.
    loadUiUtilModule();
    EXPECT_FALSE(ui_util::RichDisplayerWrapWord());
}

TEST_F(UiUtilTest, DrawHelpersAddOneOperationEach) {
    // An empty image name gives null and adds no operation, so a caller has to check the result
    // before using it.
    EXPECT_EQ(ui_util::CreateNormalImagePtr(frame, ""), nullptr);
    EXPECT_EQ(ui_util::CreateCrossScaleImagePtr(frame, ""), nullptr);
    EXPECT_TRUE(frame->draws().empty());
    ui::DrawOp* part = ui_util::CreateNormalImagePtr(frame, "pic", ui::Rect{10, 20, 110, 70}, true);
    // An operation with its own rectangle covers just that part, whatever size is passed to area.
    EXPECT_EQ(part->area(640, 960), (ui::Rect{10, 20, 110, 70}));
    EXPECT_TRUE(part->adaptWindow);
    EXPECT_TRUE(ui_util::CreateTileImagePtr(frame, "tile")->replace);
    // The flag works the other way round from the field: passing true clears replace.
    EXPECT_FALSE(ui_util::CreateTileImagePtr(frame, "tile", true)->replace);
    ui::DrawOp* dim = ui_util::CreateDrawRectPtr(frame, ui::Color{0, 0, 0, 76});
    EXPECT_EQ(dim->kind, DrawKind::FillRect);
    EXPECT_EQ(dim->color.a, 76);
    ui::DrawOp* line = ui_util::CreateDrawLinePtr(frame, 1, 2, 3, 4, ui::Color{255, 0, 0, 255});
    EXPECT_EQ(line->to.y, 4);
    ui_util::CreateWidgetImagePtr(frame, "face");
    // This helper also sets the control's own image besides adding the operation.
    EXPECT_EQ(frame->image(), "face");
    // One for the part, two tiles, the filled rectangle, the line and the widget image; the two
    // calls with empty names added none.
    EXPECT_EQ(frame->draws().size(), 6u);
    EXPECT_EQ(frame->draws().back()->kind, DrawKind::WidgetImage);
}

TEST_F(UiUtilTest, FrameSizeHelpersPlaceAndDressTheFrame) {
    ui::Control* f = gb.ui_sys->createFrame("F");
    // The size comes before the position: 410 by 290, placed at 115, 335. With no image name and
    // the last flag set, the frame is placed but gets no background.
    ui_util::SetFrameSize(f, 410, 290, 115, 335, "", true);
    EXPECT_EQ(f->screenRect(), ui::Rect::xywh(115, 335, 410, 290));
    EXPECT_TRUE(f->draws().empty());
    ui_util::SetFrameSize(f, 410, 290, 115, 335, "_tips");
    EXPECT_EQ(f->draws().back()->kind, DrawKind::CrossScaleImage);
    ui::Control* g = gb.ui_sys->createFrame("G");
    ui_util::SetFrameSize2(g, 640, 960, 0, 0, "loding01");
    // SetFrameSize2 draws its image as a plain one aligned to the top left, where SetFrameSize
    // uses a cross-scaled one.
    EXPECT_EQ(g->draws().back()->kind, DrawKind::NormalImage);
    EXPECT_EQ(g->draws().back()->align, ui::TEXT_LEFT | ui::TEXT_TOP);
}

TEST_F(UiUtilTest, TheDecoratorMakesTheTemplatesNamedControls) {
    ElemList t = ui_util::SetLookAndFeelWindow("Wnd/template15", frame, 520, 431);
    for (const char* name : {"title", "title_bg", "close_btn", "return", "return_title", "bg"})
        EXPECT_TRUE(t.contains(name)) << name;
    EXPECT_EQ(frame->width(), 520);
    // Without a position the window is centred across the 640 wide screen: (640 - 520) / 2 = 60.
    EXPECT_EQ(frame->x(), (640 - 520) / 2);
    // An unknown template is logged and gives an empty list; nothing is thrown, so callers must
    // expect the named controls to be absent.
    ElemList none = ui_util::SetLookAndFeelWindow("Wnd/nothing", frame, 1, 1);
    EXPECT_EQ(none.size(), 0u);
    EXPECT_TRUE(logged("unknown template Wnd/nothing"));
    bool called = false;
    ui_util::SetDecorator([&](const std::string&, ui::Control*, float, float, std::optional<float>,
                              std::optional<float>) {
        called = true;
        return ElemList{};
    });
    ui_util::SetLookAndFeelWindow("Wnd/template13", frame, 640, 960, 0, 0);
    EXPECT_TRUE(called);
    // The decorator captures a local of this test by reference and stays set in the module, so it
    // has to be taken out before the test returns.
    ui_util::SetDecorator(nullptr);
}

TEST_F(UiUtilTest, ReleaseWindowHidesDetachesAndFrees) {
    ui::Control* loose = ui_util::CreateControl(gb.main.root_window, ControlType::Label, "loose");
    // Kept to observe the end of the object: it reads as null once the control has really been
    // freed.
    Value ref(static_cast<Object*>(loose));
    ui_util::ReleaseWindow(loose);
    // Release hides the control and marks it at once, but the memory lives until the next frame,
    // which is why it may still be read here.
    EXPECT_FALSE(loose->isVisible());
    EXPECT_TRUE(loose->isReleased());
    build({{.index_type = ControlType::Button, .name = "child", .x = 0, .y = 0}});
    ui::Control* c = list["child"];
    ui_util::ReleaseWindow(c);
    EXPECT_TRUE(frame->children().empty());
    EXPECT_FALSE(list.contains("child"));
    // The fixture's own frame is released too, so its pointer must not be used after the frame
    // that follows.
    ui_util::ReleaseWindow(frame);
    EXPECT_TRUE(gb.main.root_window->children().empty());
    frames(1, 16);
    EXPECT_EQ(ref.object(), nullptr);
}

// The handler releases the window that holds the very button whose event is being delivered. This
// works because the controls are freed in a later frame, after the tap has returned.
TEST_F(UiUtilTest, AWindowReleasedByItsOwnCloseButtonIsSafe) {
    struct Closer : Object {
        ui::Control* root = nullptr;
        void onClose(const Value&) { ui_util::ReleaseWindow(root); }
    } closer;
    closer.root = gb.ui_sys->createFrame("Dialog");
    ElemList dialog;
    ui_util::CreateElem({{.index_type = ControlType::Button, .name = "close", .x = 10, .y = 10, .w = 60, .h = 60,
                          .event_name = UiEvent::MouseUp, .fun_index = &Closer::onClose},
                         {.index_type = ControlType::Label, .name = "over", .parent = "close", .x = 0, .y = 0,
                          .w = 60, .h = 60, .title = "X", .font = "ht_24_cc"}},
                        closer.root, dialog, &closer);
    // The label covers the whole button, so without this the tap would land on the label.
    dialog["over"]->setTouchPassThrough(true);
    closer.root->setSize(100, 100);
    ASSERT_TRUE(ui::testing::tap(dialog["close"]));
    // The close button reads as absent right after the tap, whereas the dialog is looked for once
    // a frame has passed.
    EXPECT_FALSE(dialog.contains("close"));
    frames(1, 16);
    EXPECT_EQ(ui::testing::find("Dialog"), nullptr);
}

// An alpha controller starts by itself unless told not to, while a time controller waits unless
// told to start.
TEST_F(UiUtilTest, ControllersStartAsTheirAutoRunSays) {
    ControllerRef fade = ui_util::CreateControllerAlpha(frame, 0, 400);
    EXPECT_TRUE(gb.ui_sys->controllers().has(fade.id));
    ControllerRef kept = ui_util::CreateControllerAlpha(frame, 0, 400, false);
    EXPECT_FALSE(gb.ui_sys->controllers().has(kept.id));
    ControllerRef delay = ui_util::CreateGuiControllerTime(frame, 500);
    EXPECT_FALSE(gb.ui_sys->controllers().has(delay.id));
    ControllerRef started = ui_util::CreateGuiControllerTime(frame, 500, true);
    EXPECT_TRUE(gb.ui_sys->controllers().has(started.id));
    EXPECT_NE(fade.id, kept.id);
    EXPECT_EQ(ui_util::CreateControllerRotate(frame, 90, 100, true, false)->kind(), ui::Controller::Kind::Rotation);
    EXPECT_EQ(ui_util::CreateControllerSize(frame, 10, 20, 100, false)->kind(), ui::Controller::Kind::Size);
    ui_util::RemoveController(frame, fade.id);
    ui_util::RemoveController(frame, started.id);
    // The controllers made without auto run were not registered, so taking out the two running
    // ones leaves none.
    EXPECT_EQ(gb.ui_sys->controllers().size(), 0u);
    // A missing window is an error for the controller helpers, raised at once.
    EXPECT_THROW(ui_util::CreateControllerScale(nullptr, 1, 100), ScriptError);
    EXPECT_THROW(ui_util::GuiControllerSequence(nullptr, {}), ScriptError);
}

TEST_F(UiUtilTest, ASequenceRunsItsStepsSkippingMissingOnes) {
    std::vector<std::string> order;
    // The steps are made with auto run off, since the sequence starts them in turn; otherwise both
    // would run from the first frame.
    ControllerRef a = ui_util::CreateControllerScale(frame, 2, 100, true, false);
    ControllerRef b = ui_util::CreateControllerPosition(frame, ui::MoveType::Inertial, 100, 0, 0, 50, 0,
                                                        ui::MoveXYType::Frame, false);
    a->subscribeEvent(UiEvent::ControllerFinish, [&](const Value&) { order.push_back("a"); });
    b->subscribeEvent(UiEvent::ControllerFinish, [&](const Value&) { order.push_back("b"); });
    // The null entry stands for a missing step and is passed over without costing a frame. The
    // sequence itself starts without further call.
    ControllerRef seq = ui_util::GuiControllerSequence(frame, {a, nullptr, b});
    seq->subscribeEvent(UiEvent::ControllerFinish, [&](const Value&) { order.push_back("seq"); });
    frames(1, 100);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    EXPECT_EQ(frame->scale(), 2);
    frames(1, 100);
    // The second 100 ms end step b and with it the sequence, so both report in the same frame, the
    // step first.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "seq"}));
    EXPECT_EQ(frame->x(), 50);
}

// The zoom sequence lasts 100 + 100 = 200 ms and its finish releases the window while the rise,
// set for 300 ms, is still under way. The rise has to be dropped with its window.
TEST_F(UiUtilTest, ReleaseWindowFromAFinishWhileAnotherControllerRunsIsSafe) {
    ui::Control* number = gb.ui_sys->createFrame("number");
    struct Popper : Object {
        void onFinish(const Value& a) { ui_util::ReleaseWindow(ui::controlOf(a["window"])); }
    } popper;
    ControllerRef rise = ui_util::CreateControllerPosition(number, ui::MoveType::Linear, 300, 0, 0, 0, -100,
                                                           ui::MoveXYType::Frame);
    ControllerRef zoom = ui_util::GuiControllerSequence(
        number, {ui_util::CreateControllerScale(number, 1.5f, 100, true, false),
                 ui_util::CreateControllerAlpha(number, 0, 100, false)});
    ui_util::SubscribeEvent(zoom.controller.get(), UiEvent::ControllerFinish, &Popper::onFinish, &popper);
    int risen = 0;
    rise->subscribeEvent(UiEvent::ControllerFinish, [&](const Value&) { ++risen; });
    // Six frames make 600 ms, well past the 300 ms of the rise, so a rise that had survived would
    // have reported its finish by now.
    frames(6, 100);
    EXPECT_EQ(risen, 0);
    EXPECT_EQ(gb.ui_sys->controllers().size(), 0u);
    EXPECT_EQ(ui::testing::find("number"), nullptr);
}

// A tap on the root has to arrive as a named event carrying its position, and loading the module
// twice must not deliver it twice.
TEST_F(UiUtilTest, RootPressesAndReleasesBecomeNamedEvents) {
    std::vector<std::string> got;
    EventHandler h = makeEventHandler([&](Object*, const Value& a) {
        got.push_back(std::to_string(a["x"].toInteger()) + "," + std::to_string(a["y"].toInteger()));
    });
    RegisterEvent("ROOTWINDOW_MOUSE_UP", h, nullptr);
    loadUiUtilModule();  // a second load forwards once
    gb.ui_sys->tap(12, 34);
    EXPECT_EQ(got, (std::vector<std::string>{"12,34"}));
    // The handler writes to a local list by reference, so it must be unregistered before that list
    // goes away.
    UnRegisterEvent("ROOTWINDOW_MOUSE_UP", h, nullptr);
}

}  // namespace
}  // namespace rpg::test
