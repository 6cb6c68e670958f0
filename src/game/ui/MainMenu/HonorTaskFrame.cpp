/*
 * Lists the honour-point milestones in a scrolling window, where the player can claim a reward or
 * tap a reward item for its details. refreshFrame rebuilds the whole list from the milestone
 * table, the saved claim record and the current points. Showing the window draws it once from what
 * is already held and then sends a request for the points; HERO_INFO_UPDATE and
 * ROLE_CHENGJIU_UPDATE rebuild it later. The rebuild also fills two maps that turn a tapped
 * widget's name back into its points or item entry, so widget names, row count and maps must
 * change together.
 */
#include "game/ui/MainMenu/HonorTaskFrame.h"

#include <algorithm>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/HeroProfileMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Rows share one element list, so the row number keeps names apart: ("lingqu", 3) gives
// "lingqu_3".
std::string milestoneRowPart(const char* part, int p) { return std::string(part) + "_" + std::to_string(p); }
std::string milestoneIconName(int p, int k) { return "reward_" + std::to_string(p) + "_" + std::to_string(k); }
}  // namespace

WindowDesc HonorTaskFrame::describe() {
    return {.path = "MainMenu/HonorTaskFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "pointIcon", .x = 40, .y = 90, .w = 50, .h = 50, .scale_image = "chengJiuDian"},
                {.index_type = T::Label, .name = "points", .x = 100, .y = 95, .w = 300, .h = 40, .title = "0",
                 .font = "ht_26_lc_stroke_ublack", .color = "gold"},
                {.index_type = T::ScrollWidget, .name = "milestones", .x = 20, .y = 150, .w = kListW, .h = 620},
            }};
}

void HonorTaskFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &HonorTaskFrame::onClickReturn, this);
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    createControls();
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

// The row count and the maps go back to empty here, so the first clearRows after a new load does
// not look up rows of the old window.
void HonorTaskFrame::onUnLoad() {
    slides_.drop();
    rows_ = 0;
    buttonToPoint_.clear(), iconToEntry_.clear();
}

void HonorTaskFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &HonorTaskFrame::refreshFrame, this);
    RegisterEvent(EventDefine::ROLE_CHENGJIU_UPDATE, &HonorTaskFrame::onChengJiuUpdate, this);
    slides_.show();
    // Draws at once with the points held from before, so the list is not blank until
    // onChengJiuUpdate brings a new total.
    refreshFrame();
    sendRoleHonorPoint();
}

void HonorTaskFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &HonorTaskFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::ROLE_CHENGJIU_UPDATE, &HonorTaskFrame::onChengJiuUpdate, this);
    slides_.hide();
    BaseWnd::onHide();
}

// Works from rows_, so it must run before the count is reset. Releasing takes the row window by
// name; its text, buttons and icons were created as children under it.
void HonorTaskFrame::clearRows() {
    for (int p = 1; p <= rows_; ++p)
        if (ui::Control* row = mElemList[milestoneRowPart("milestone", p)]) row->release();
    rows_ = 0;
    buttonToPoint_.clear(), iconToEntry_.clear();
}

void HonorTaskFrame::refreshFrame(const Value&) {
    clearRows();
    // The record is keyed by a milestone's points, not by its row. The value 1 means claimed and 0
    // means claimable; a missing or non-numeric value counts as not yet reached.
    const Value record = getSaveRecord(opSaveRecordKey::honorPointPrize);
    std::vector<Value> milestones;
    if (const Table* t = GetDataTable("HonorPointPrizeConfig").tablePtr())
        for (const auto& [key, row] : *t) milestones.push_back(row);
    // Row numbers and vertical positions come from the place in this vector, so sorting by points
    // puts the lowest milestone on top whatever the table's key order.
    std::ranges::sort(milestones, {}, [](const Value& r) { return r.get("point").toInteger(); });
    if (ui::Control* points = elem("points")) points->setTitle(std::to_string(chengJiuPoint));
    for (const Value& m : milestones) {
        const int p = ++rows_;
        const int64_t point = m.get("point").toInteger();
        const Value state = record.isTable() ? record.get(point) : Value();
        const bool claimed = state.isNumber() && state.toInteger() == 1;
        const bool claimable = state.isNumber() && state.toInteger() == 0;
        const std::string row = milestoneRowPart("milestone", p);
        // The stamp, the claim button and the "not yet" label share the right side of the row. All
        // three are created, and the two flags make exactly one visible, since the state cannot be
        // 1 and 0 at once.
        std::vector<ElemInfo> c = {
            {.index_type = T::Window, .name = row, .parent = "milestones", .x = 0, .y = static_cast<float>(p - 1) * kRowH,
             .w = kListW, .h = kRowH - 8, .scale_image = "wuPinhengTiao"},
            {.index_type = T::RichDisplayer, .name = milestoneRowPart("text", p), .parent = row, .x = 20, .y = 8, .w = 400,
             .h = 34, .touchPassThrough = true},
            {.index_type = T::Label, .name = milestoneRowPart("stamp", p), .parent = row, .x = 440, .y = 30, .w = 120, .h = 70,
             .scale_image = "chengJiuWanCheng", .visible = claimed, .touchPassThrough = true},
            {.index_type = T::Button, .name = milestoneRowPart("lingqu", p), .parent = row, .x = 440, .y = 35, .w = 120, .h = 62,
             .titleKey = "LINGQU", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &HonorTaskFrame::onLingQu,
             .visible = claimable},
            {.index_type = T::Label, .name = milestoneRowPart("notYet", p), .parent = row, .x = 440, .y = 45, .w = 120, .h = 40,
             .titleKey = "CHENG_HAO_WEI_DACHENG", .font = "ht_22_cc", .color = "gray", .visible = !claimed && !claimable,
             .touchPassThrough = true},
        };
        const Value prize = m.get("prize");
        int shown = 0;
        // Counts k through the prize list from 1, while shown counts the icons placed. An entry
        // that is not an item is skipped without leaving a gap: item, other, item gives icons at x
        // 20 and 120. The fourth icon ends at 320 + 84 = 404, short of the state column at 440, so
        // raising kMaxRewards would run into it.
        for (size_t k = 1; prize.isTable() && k <= prize.len() && shown < kMaxRewards; ++k) {
            const Value tuple = prize.get(k);
            if (!tuple.isTable() || tuple.get(1).toString() != "item") continue;
            const std::string icon = milestoneIconName(p, ++shown);
            const float x = 20 + static_cast<float>(shown - 1) * 100;
            c.push_back({.index_type = T::Button, .name = icon, .parent = row, .x = x, .y = 45, .w = 84, .h = 84,
                         .image = GetItemImageNameByEntryId(tuple.get(2)).image, .event_name = E::MouseUp,
                         .fun_index = &HonorTaskFrame::onClickReward});
            c.push_back({.index_type = T::Label, .name = icon + "_frame", .parent = icon, .x = 0, .y = 0, .w = 84,
                         .h = 84, .scale_image = "kuang_1", .touchPassThrough = true});
            c.push_back({.index_type = T::Label, .name = icon + "_count", .parent = icon, .x = 0, .y = 58, .w = 80, .h = 24,
                         .title = "x" + std::to_string(tuple.get(3).toInteger()), .font = "ht_20_rc_stroke_black",
                         .color = "white", .touchPassThrough = true});
            // The icon button is the widget that reports the tap, because its frame and count
            // labels let touches through; its name alone is therefore enough as the key.
            iconToEntry_[icon] = tuple.get(2).toInteger();
        }
        ui_util::CreateElem(c, mRootFrame, mElemList, this);
        // A row not yet reached also shows its progress: with 30 points and a milestone of 50 it
        // ends in "(30/50)". A claimable row gets neither ending.
        std::string text = format(Localize_cns("CHENG_JIU_POINT_TIPS"), point);
        if (claimed) text += "#ublack" + Localize_cns("CHENG_JIU_POINT_DACHENG") + "#rf";
        else if (!claimable) text += "#maroon24(" + std::to_string(chengJiuPoint) + "/" + std::to_string(point) + ")#rf";
        WriteRichText(elem(milestoneRowPart("text", p)), text, "oldlace", "ht_22_lc");
        // Only claimable rows enter the map, so a tap from any other name finds nothing in
        // onLingQu and sends nothing.
        if (claimable) buttonToPoint_[milestoneRowPart("lingqu", p)] = point;
    }
    // The height follows the row count: five rows need 5 * 140 = 700, more than the 620 visible,
    // so the list scrolls.
    if (auto* list = elem<ui::ScrollArea>("milestones")) list->setContentSize(kListW, static_cast<float>(rows_) * kRowH);
}

// The new total must be stored before the rebuild, which prints it in the header and in the
// progress texts.
void HonorTaskFrame::onChengJiuUpdate(const Value& args) {
    chengJiuPoint = args.get("chengJiuDian").toInteger();
    refreshFrame();
}

// Sends the claim and changes nothing on screen. The row keeps its button until a later
// refreshFrame reads a changed record.
void HonorTaskFrame::onLingQu(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    auto it = tapped ? buttonToPoint_.find(tapped->name()) : buttonToPoint_.end();
    if (it == buttonToPoint_.end()) return;
    sendRoleHonorPointPrize(it->second);
}

// The table holds just an entry id, so an item is built from it for the hint window; if none can
// be made, the tap does nothing.
void HonorTaskFrame::onClickReward(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    auto it = tapped ? iconToEntry_.find(tapped->name()) : iconToEntry_.end();
    if (it == iconToEntry_.end()) return;
    const ItemPtr preview = Item::New(Value::record({{"entry", it->second}}));
    if (preview)
        ItemSystem::getInstance()->showItemHint(Value::record(
            {{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}}));
}

void HonorTaskFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg
