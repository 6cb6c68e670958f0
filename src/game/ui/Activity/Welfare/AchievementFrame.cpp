/*
 * Shows the welfare activity's achievements as tappable rows in a scroll area, with one of two
 * shared prize panels opened beneath the tapped row. onLoad builds the fixed controls and caches
 * pointers that the other methods dereference, so it has to come first. onShow closes any open row
 * and has refreshList fetch the list and fill the rows, which are created on demand and reused. A
 * tap changes show_index, refills the item cells and calls layout, which alone turns show_index
 * and count into row positions, panel visibility and scroll height.
 */
#include "game/ui/Activity/Welfare/AchievementFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Activity/Welfare/WelfarePage.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kAchieveW = 600, kAchieveH = 860;

// Row numbers start at 1 and travel inside the control name: onOpenPrizewnd reads them back with
// the same "achieve_row" prefix, and onClickItem does so for "achieve_prize". Changing a prefix
// here means changing it there as well.
std::string achieveRowName(int i) { return "achieve_row" + std::to_string(i); }
std::string achieveCell(int k, const char* part) { return "achieve_prize" + std::to_string(k) + part; }

// The table row is matched to the activity's list by position alone, so entry i of the list must
// describe row i of the table.
Value achieveRow(int i) { return GetDataTable("AmbassadorAchieve").get(i); }
}  // namespace

// Both prize panels are children of the scroll area, so they move with the rows, and both start
// hidden until layout shows one. The text panel's wording is composed here and not rewritten by
// this class, so all text prizes read the same.
WindowDesc AchievementFrame::describe() {
    std::vector<ElemInfo> c{
        {.index_type = T::ScrollWidget, .name = "achieve_scroll", .x = 20, .y = 90, .w = kRowW, .h = 660},
        {.index_type = T::Window, .name = "wupin_wnd", .parent = "achieve_scroll", .x = 0, .y = 0, .w = kRowW,
         .h = kPanelH, .visible = false},
        {.index_type = T::Label, .name = "wupin_bg", .parent = "wupin_wnd", .x = 0, .y = 0, .w = kRowW, .h = kPanelH,
         .scale_image = "tips_xinXiDi03"},
        {.index_type = T::Label, .name = "wupin_title", .parent = "wupin_wnd", .x = 20, .y = 118, .w = 300, .h = 28,
         .titleKey = "SKYTOWER_CURPRIZE", .font = "ht_20_lc", .color = "orange"},
        {.index_type = T::Window, .name = "wenzi_wnd", .parent = "achieve_scroll", .x = 0, .y = 0, .w = kRowW,
         .h = kPanelH, .visible = false},
        {.index_type = T::Label, .name = "wenzi_bg", .parent = "wenzi_wnd", .x = 0, .y = 0, .w = kRowW, .h = kPanelH,
         .scale_image = "tips_xinXiDi03"},
        {.index_type = T::Label, .name = "wenzi_text", .parent = "wenzi_wnd", .x = 20, .y = 130, .w = 520, .h = 40,
         .title = Localize_cns("SKYTOWER_CURPRIZE") + Localize_cns("YAOQINGCHENGJIU1"), .font = "ht_20_lc",
         .color = "white"},
    };
    // Cells sit 100 apart from x = 130, so the fourth starts at 430 and ends at 500, inside the
    // 560-wide panel.
    for (int k = 1; k <= kPrizeCells; ++k) {
        const float x = 130 + static_cast<float>(k - 1) * 100;
        c.push_back({.index_type = T::Button, .name = achieveCell(k, "_icon"), .parent = "wupin_wnd", .x = x, .y = 112,
                     .w = 70, .h = 70, .event_name = ui::UiEvent::MouseUp, .fun_index = &AchievementFrame::onClickItem});
        // The count overlaps the bottom 12 units of its icon (170 to 182), hence the pass-through:
        // a tap there still reaches the icon button.
        c.push_back({.index_type = T::Label, .name = achieveCell(k, "_count"), .parent = "wupin_wnd", .x = x, .y = 170,
                     .w = 70, .h = 24, .title = "", .font = "ht_18_rc_stroke_ublack", .color = "white",
                     .touchPassThrough = true});
    }
    return {.path = "Activity/Welfare/AchievementFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

void AchievementFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kAchieveW, kAchieveH);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("INVITE9"));
    for (const char* name : {"close_btn", "return"})
        if (ui::Control* close = mElemList[name])
            ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &AchievementFrame::onClickClose, this);
    if (ui::Control* closeTitle = mElemList["return_title"]) closeTitle->setTitle(Localize_cns("BUTTON_CLOSE"));
    createControls();
    // These lookups need the controls that createControls has just made.
    scroll_view = elem<ui::ScrollArea>("achieve_scroll");
    wupin_wnd = elem("wupin_wnd");
    wenzi_wnd = elem("wenzi_wnd");
}

void AchievementFrame::onUnLoad() {
    // The row pointers must go with the window: rowOf trusts the size of wnd_list, so after a
    // reload it would otherwise hand out rows that no longer exist.
    wnd_list.clear();
    scroll_view = nullptr;
    wupin_wnd = wenzi_wnd = nullptr;
}

void AchievementFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    // The panels are hidden here directly because refreshList returns before layout when the list
    // is empty, and a panel left open would then stay on screen.
    wupin_wnd->setVisible(false);
    wenzi_wnd->setVisible(false);
    show_index = 0;
    refreshList();
}

void AchievementFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    // Closes the open prize and scrolls back to the top, so the next show starts from a folded
    // list.
    setvisible();
    BaseWnd::onHide();
}

void AchievementFrame::onClickClose(const Value&) { hideWnd(); }

// ---- rows

ui::Control* AchievementFrame::rowOf(int i) {
    // Grows the pool until row i exists, numbering from the current size: with 3 rows made,
    // rowOf(5) creates 4 and 5 and returns the element at index 4. i must be at least 1.
    while (static_cast<int>(wnd_list.size()) < i) {
        const int k = static_cast<int>(wnd_list.size()) + 1;
        const std::string row = achieveRowName(k);
        // The y given here is only a starting place; layout moves the row. Row 3 is created at 5 +
        // 2 * 121 = 247 and, with nothing open, ends up at 225. The labels pass touches through so
        // that a tap anywhere on the row reaches its button.
        ui_util::CreateElem(
            {
                {.index_type = T::Button, .name = row, .parent = "achieve_scroll", .x = 0,
                 .y = kFirstRowY + static_cast<float>(k - 1) * kRowPitch, .w = kRowW, .h = kRowH,
                 .scale_image = "tips_wuPinTiao", .event_name = ui::UiEvent::MouseUp,
                 .fun_index = &AchievementFrame::onOpenPrizewnd},
                {.index_type = T::Label, .name = row + "_jindu", .parent = row, .x = 20, .y = 15, .w = 80, .h = 30,
                 .titleKey = "JINDU", .font = "ht_22_lc", .color = "white", .touchPassThrough = true},
                {.index_type = T::RichDisplayer, .name = row + "_progress", .parent = row, .x = 100, .y = 12, .w = 120,
                 .h = 36, .touchPassThrough = true},
                {.index_type = T::Label, .name = row + "_require", .parent = row, .x = 20, .y = 60, .w = 420, .h = 30,
                 .title = "", .font = "ht_20_lc", .color = "white", .touchPassThrough = true},
                {.index_type = T::Label, .name = row + "_done", .parent = row, .x = 440, .y = 15, .w = 100, .h = 80,
                 .image = "yiWanCheng", .visible = false, .touchPassThrough = true},
            },
            mRootFrame, mElemList, this, scroll_view);
        wnd_list.push_back(elem(row));
    }
    return wnd_list[static_cast<size_t>(i) - 1];
}

void AchievementFrame::refreshList() {
    // The pool can be longer than the new list, so all rows are hidden first and only the first
    // count are shown again.
    for (ui::Control* row : wnd_list) row->setVisible(false);
    WelfareActivity* welfare = welfare_ui::activity();
    AchievementList = welfare ? welfare->getAchievementList() : Value();
    count = static_cast<int>(AchievementList.len());
    if (count == 0) return;
    // A provisional height, replaced by layout below: five closed rows give 5 * 158 = 790 here,
    // then 5 + 5 * 110 = 555, raised to the minimum of 640.
    scroll_view->setContentSize(kRowW, kEntryHeight * static_cast<float>(count));
    for (int i = 1; i <= count; ++i) {
        ui::Control* row = rowOf(i);
        row->setVisible(true);
        const Value a = AchievementList.get(i);
        // Element 1 is the target and element 2 a list whose length is the progress: three entries
        // against a target of 5 show as 3/5.
        const Value recharge = a.get("condition").get("recharge");
        const std::string r = achieveRowName(i);
        welfare_ui::WriteRich(elem(r + "_progress"),
                              "#cyan_24" + std::to_string(recharge.get(2).len()) + "#rf/" +
                                  std::to_string(recharge.get(1).toInteger()),
                              "navajowhite", "ht_24_cc", ui::TEXT_HCENTER | ui::TEXT_VCENTER);
        elem(r + "_require")->setTitle(Localize_cns("REQUIRE") + achieveRow(i).get("tips").toString());
        elem(r + "_done")->setVisible(a.get("finish").toInteger() != 0);
    }
    layout();
}

// Stacks the rows from the top and leaves a gap after the open one. With four rows and row 2 open,
// the rows land at 5, 115, 385 and 495 and the panel at 110; y ends at 605, so the content height
// is 640. The panel starts 5 above its row, and its own controls begin at 112 or lower, about
// where the row ends.
void AchievementFrame::layout() {
    float y = kFirstRowY;
    for (int i = 1; i <= static_cast<int>(wnd_list.size()); ++i) {
        ui::Control* row = wnd_list[static_cast<size_t>(i) - 1];
        row->setPos(row->x(), y);
        if (i == show_index) {
            ui::Control* panel = achieveRow(i).get("ptype").toInteger() == 1 ? wupin_wnd : wenzi_wnd;
            panel->setPos(panel->x(), y - 5);
            y += kOpenGap;
        }
        // Hidden spare rows do not advance y, so they add nothing to the scroll height.
        if (i <= count) y += kRowH;
    }
    // The show_index test comes first so that no table row 0 is looked up; a ptype other than 1
    // gets the text panel, matching the choice in the loop.
    wupin_wnd->setVisible(show_index != 0 && achieveRow(show_index).get("ptype").toInteger() == 1);
    wenzi_wnd->setVisible(show_index != 0 && achieveRow(show_index).get("ptype").toInteger() != 1);
    scroll_view->setContentSize(kRowW, std::max(kMinContent, y));
}

void AchievementFrame::setvisible() {
    show_index = 0;
    // onHide can get here after onUnLoad has cleared the pointers; the selection is reset even
    // then.
    if (!scroll_view) return;
    layout();
    scroll_view->scrollTo(0, 0);
}

void AchievementFrame::onOpenPrizewnd(const Value& args) {
    const int i = ui_util::RowOfName(args.get("name").toString(), "achieve_row");
    if (i == 0) return;
    // Tapping the open row folds it, tapping another switches straight to it. The item panel is
    // shared, so its cells are refilled before layout shows it.
    show_index = i == show_index ? 0 : i;
    if (show_index != 0) fillPrizes(show_index);
    layout();
}

void AchievementFrame::fillPrizes(int i) {
    const Value prizes = achieveRow(i).get("prize");
    // k carries over into the second loop, which blanks whatever the first left: two prizes fill
    // cells 1 and 2 and clear 3 and 4. An unknown kind stops the filling, so its cell and the ones
    // after it are blanked too.
    int k = 1;
    for (; k <= kPrizeCells && k <= static_cast<int>(prizes.len()); ++k) {
        const Value p = prizes.get(k);
        const std::string kind = p.get(1).toString();
        std::string image;
        int64_t amount = 0;
        // The comma keeps both assignments under the one condition; a semicolon in its place would
        // break the else chain.
        if (kind == "funds") image = "item_10003", amount = p.get(2).toInteger();
        else if (kind == "rmb") image = "item_10005", amount = p.get(2).toInteger();
        else if (kind == "item") image = GetItemImageNameByEntryId(p.get(2)).image, amount = p.get(3).toInteger();
        else break;
        elem(achieveCell(k, "_icon"))->setImage(image);
        elem(achieveCell(k, "_count"))->setTitle("x" + std::to_string(amount));
    }
    for (; k <= kPrizeCells; ++k) {
        elem(achieveCell(k, "_icon"))->setImage("");
        elem(achieveCell(k, "_count"))->setTitle("");
    }
}

void AchievementFrame::onClickItem(const Value& args) {
    if (show_index == 0 || achieveRow(show_index).get("ptype").toInteger() == 2) return;
    const int cell = ui_util::RowOfName(args.get("name").toString(), "achieve_prize");
    if (cell == 0 || elem(achieveCell(cell, "_icon"))->image().empty()) return;
    const Value p = achieveRow(show_index).get("prize").get(cell);
    const std::string kind = p.get(1).toString();
    // Currency prizes carry no item id, only an amount in second place, so a special id stands in:
    // {"funds", 200} previews as {"item", FUNDS, 200}, while {"item", id, 3} keeps its own id and
    // takes its count from third place.
    const Value entry = kind == "funds" ? Value(SpecailItemId::FUNDS) : kind == "rmb" ? Value(SpecailItemId::GOLD) : p.get(2);
    pay_rewards::ShowRewardPreview(Value::list({"item", entry, kind == "item" ? p.get(3) : p.get(2)}));
}

}  // namespace rpg
