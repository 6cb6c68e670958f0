/*
 * Shows milestone rows from a data table and lays the server's answer for the selected tab over
 * them. A show registers for EXCITE_DATA, makes sure a tab is selected and draws; the drawing
 * itself sends the request when that tab's slot is still empty. The answer comes back through
 * onRecvExciteData, which fills the slot and draws again. Each drawing also rebuilds claimIndex_
 * and playerName_, the maps by which the tap handlers turn a button's name into a milestone index
 * or a player name.
 */
#include "game/ui/Activity/AbsoZone/AbsoZonePrizeFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIItemList.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/PointShopMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Activity/AbsoZone/AbsoZoneShared.h"
#include "game/ui/Activity/Champion/ChampionMilestones.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kList = "prize_list";
}  // namespace

WindowDesc AbsoZonePrizeFrame::describe() {
    return {.path = "Activity/AbsoZone/AbsoZonePrizeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::CheckBox, .name = kPersonalTab, .x = 40, .y = 84, .w = 160, .h = 56, .titleKey = "FIRST_PASS",
                 .font = "ht_24_cc_stroke_ublack", .color = "white", .scale_image = "anNiu1_default",
                 .event_name = E::MouseUp, .fun_index = &AbsoZonePrizeFrame::onClickTab, .checkMode = true,
                 .visible = false},
                {.index_type = T::CheckBox, .name = kServerTab, .x = 210, .y = 84, .w = 160, .h = 56,
                 .titleKey = "SERVER_ACTIVITY", .font = "ht_24_cc_stroke_ublack", .color = "white",
                 .scale_image = "anNiu1_default", .event_name = E::MouseUp, .fun_index = &AbsoZonePrizeFrame::onClickTab,
                 .checkMode = true, .visible = false},
            }};
}

// ---- life

void AbsoZonePrizeFrame::onLoad() {
    // The template puts its controls into mElemList, so the title and return lookups below have to
    // come after it.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* c = mElemList["title"]) c->setTitle(Localize_cns("CHAMPION_STORE"));
    if (ui::Control* c = mElemList["return_title"]) c->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* c = mElemList["return"]) ui_util::SubscribeEvent(c, E::MouseUp, &AbsoZonePrizeFrame::onClickReturn, this);
    createControls();
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    // The list starts at y 150, just under the tabs, which end at 84 + 56 = 140.
    list_->createScrollWidget(kList, mElemList, ui::Rect::xywh(30, 150, kRowW, 640));
}

// The window owns the item lists through plain pointers, so they are deleted here and the map is
// emptied; rowItems would otherwise hand out dead pointers after the unload. A null list_ turns
// refreshList into a no-op until the next load.
void AbsoZonePrizeFrame::onUnLoad() {
    for (auto& [row, items] : rowItems_) Delete(items);
    rowItems_.clear();
    if (list_) Delete(list_);
    list_ = nullptr;
}

void AbsoZonePrizeFrame::onShow() {
    // Registered before the drawing, because refreshList may send the request whose answer this
    // handler takes.
    RegisterEvent(EventDefine::EXCITE_DATA, &AbsoZonePrizeFrame::onRecvExciteData, this);
    BaseWnd::onShow();
    // The selection outlives a hide, and an opener may set it before the show; the server tab is
    // the default only when nothing was selected yet.
    if (selected_.empty()) setSelected();
    refreshList();
}

void AbsoZonePrizeFrame::onHide() {
    UnRegisterEvent(EventDefine::EXCITE_DATA, &AbsoZonePrizeFrame::onRecvExciteData, this);
    // Without the handler an answer that comes while the window is hidden is lost. A slot left in
    // Waiting would then block the next request, so both slots go and the next show asks afresh.
    slots_.clear();
    BaseWnd::onHide();
}

// ---- the tabs and their lists

std::string AbsoZonePrizeFrame::typeOf(const std::string& tab) { return tab == kPersonalTab ? "singleDead" : "serverDead"; }

// A name other than kPersonalTab selects the server tab, so selected_ holds one of the two tab
// names afterwards. The boxes are set only where they exist, which lets the call run before the
// load.
void AbsoZonePrizeFrame::setSelected(const std::string& tab) {
    selected_ = tab == kPersonalTab ? kPersonalTab : kServerTab;
    for (const char* name : {kPersonalTab, kServerTab})
        if (auto* box = elem<ui::CheckBox>(name)) {
            box->setChecked(selected_ == name);
            if (selected_ == name) box->moveToFront();
        }
}

// Called once per row by refreshList, yet it sends a single request: with five rows the first
// finds Never, switches to Waiting and asks, and the other four find Waiting and get nil. The
// state changes before the request goes out, so an answer handled inside that call would not be
// overwritten.
Value AbsoZonePrizeFrame::dataOfSelected() {
    Slot& slot = slots_[typeOf(selected_)];
    if (slot.state == Slot::Never) {
        slot.state = Slot::Waiting;
        abso_zone::askMilestones(typeOf(selected_));
    }
    return slot.state == Slot::Held ? slot.data : Value();
}

// Keeps the answer under its own type, also when the other tab is selected or nothing was asked,
// and it shows once that tab is drawn. Data that is no table becomes an empty table: the slot then
// counts as answered, which is different from the nil of a waiting one.
void AbsoZonePrizeFrame::onRecvExciteData(const Value& args) {
    const std::string type = args.get("exciteType").toString();
    if (type != "singleDead" && type != "serverDead") return;
    const Value data = args.get("exciteData");
    slots_[type] = {Slot::Held, data.isTable() ? data : Value::table()};
    refreshList();
}

void AbsoZonePrizeFrame::onClickTab(const Value& args) {
    const ui::Control* box = ui::controlOf(args["window"]);
    if (!box) return;
    if (box->name() == selected_) {
        // A tap may have changed the box's own check mark, so the selection is applied again; the
        // list stays as it is.
        setSelected(selected_);
        return;
    }
    setSelected(box->name());
    refreshList();
}

// Draws in two layers: title, gold and items come from the table and appear at once, while mark,
// claim button and player head depend on the server data and stay hidden until it is there.
void AbsoZonePrizeFrame::refreshList() {
    if (!list_) return;
    const bool personal = selected_ == kPersonalTab;
    const Value rows = abso_zone::milestoneRows(personal ? "AbsoZoneExcite" : "AbsoZoneSExcite");
    list_->clearItemList();
    // Rows are reused between tabs and drawings, so an entry left from the last one could tie a
    // button name to the wrong milestone.
    claimIndex_.clear();
    playerName_.clear();
    for (size_t k = 1; k <= rows.len(); ++k) {
        const Value row = rows.get(static_cast<int64_t>(k));
        auto [item, made] = list_->getItemWindow(static_cast<int>(k), kRowW, kRowH, 0, 6, 0);
        if (!item) continue;
        const std::string r = item->name();
        // Only a newly made row gets controls and an item list. A reused one still has them under
        // the same names, and making a second item list would lose the pointer to the first.
        if (made) {
            ui_util::CreateElem(
                {
                    {.index_type = T::Label, .name = r + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "wuPinhengTiao"},
                    {.index_type = T::Label, .name = r + "_title", .x = 16, .y = 6, .w = 400, .h = 30, .title = "",
                     .font = "ht_24_lc", .color = "gold"},
                    {.index_type = T::Label, .name = r + "_gold_icon", .x = 16, .y = 50, .w = 40, .h = 40, .image = "zhuanShi"},
                    {.index_type = T::Label, .name = r + "_gold", .x = 58, .y = 54, .w = 80, .h = 32, .title = "",
                     .font = "ht_20_lc", .color = "white"},
                    {.index_type = T::Label, .name = r + "_mark", .x = 440, .y = 30, .w = 110, .h = 90,
                     .image = "chengJiuWanCheng", .visible = false},
                    {.index_type = T::Button, .name = r + "_lingqu", .x = 430, .y = 44, .w = 130, .h = 60, .titleKey = "LINGQU",
                     .font = "ht_24_cc_stroke_ublack", .color = "white", .scale_image = "anNiu1_default",
                     .event_name = E::MouseUp, .fun_index = &AbsoZonePrizeFrame::onClickGetPrize, .visible = false},
                    {.index_type = T::Label, .name = r + "_player_bg", .x = 450, .y = 10, .w = 100, .h = 130, .visible = false},
                    {.index_type = T::Button, .name = r + "_player", .parent = r + "_player_bg", .x = 10, .y = 0, .w = 80,
                     .h = 80, .event_name = E::MouseUp, .fun_index = &AbsoZonePrizeFrame::onClickPlayer},
                    {.index_type = T::Label, .name = r + "_player_frame", .parent = r + "_player_bg", .x = 10, .y = 0, .w = 80,
                     .h = 80, .touchPassThrough = true},
                    {.index_type = T::Label, .name = r + "_name", .parent = r + "_player_bg", .x = 0, .y = 86, .w = 100,
                     .h = 30, .title = "", .font = "ht_20_cc", .color = "white", .touchPassThrough = true},
                },
                mRootFrame, mElemList, this, item);
            // Three cells at x 150, 240 and 330, each 80 wide; the last ends at 410, left of the
            // claim button at 430.
            std::vector<ui::Rect> cells;
            for (int c = 0; c < 3; ++c) cells.push_back(ui::Rect::xywh(150 + static_cast<float>(c) * 90, 40, 80, 80));
            rowItems_[r] = UIItemList::New(mRootFrame, item, mElemList, cells, r);
        }
        if (ui::Control* c = elem(r + "_title"))
            c->setTitle(format(Localize_cns("ABSOZONE_SHOUTONGQUYU"), row.get("layer").toInteger()));
        const int64_t gold = row.get("rmbGold").toInteger();
        if (ui::Control* c = elem(r + "_gold_icon")) c->setVisible(gold != 0);
        if (ui::Control* c = elem(r + "_gold")) c->setTitle(gold != 0 ? std::to_string(gold) : "");
        if (UIItemList* items = rowItems(r)) items->onRefreshItemList(row.get("item"), true);
        ui::Control* mark = elem(r + "_mark");
        ui::Control* claim = elem(r + "_lingqu");
        ui::Control* head = elem(r + "_player_bg");
        // A reused row may still show what its last milestone had, so all three are hidden before
        // one is chosen.
        for (ui::Control* c : {mark, claim, head})
            if (c) c->setVisible(false);
        const Value data = dataOfSelected();
        if (!data.isTable()) continue;
        // The server data is keyed by the row's own index field, not by its position k in the
        // list.
        const int64_t index = row.get("index").toInteger();
        const Value entry = data.get(Value(index));
        if (personal) {
            // An entry that is missing or no number is read as -1. The button shows for CANNOT_GET
            // (disabled) and CAN_GET (enabled); the remaining states show the mark instead.
            const int64_t state = entry.isNumber() ? entry.toInteger() : -1;
            if (state == milestones::CANNOT_GET || state == milestones::CAN_GET) {
                if (claim) claim->setVisible(true), claim->setEnabled(state == milestones::CAN_GET);
                // Only claimable rows are entered, so a tap on another row's button finds nothing
                // to send.
                if (state == milestones::CAN_GET) claimIndex_[r + "_lingqu"] = index;
            } else if (mark) {
                mark->setVisible(true);
            }
        } else if (entry.isTable()) {
            const auto [headImage, frameImage] = PetSystem::getInstance()->getPetIconImage(entry.get(3).toInteger());
            if (head) head->setVisible(true);
            if (ui::Control* c = elem(r + "_player")) c->setImage(headImage);
            if (ui::Control* c = elem(r + "_player_frame")) c->setImage(frameImage);
            const std::string name = entry.get(2).toString();
            if (ui::Control* c = elem(r + "_name")) c->setTitle(name);
            playerName_[r + "_player"] = name;
        }
    }
    list_->refreshScroll(true);
}

// Uses find, so asking for an unknown row gives null and adds no entry to the map.
UIItemList* AbsoZonePrizeFrame::rowItems(const std::string& row) const {
    const auto it = rowItems_.find(row);
    return it == rowItems_.end() ? nullptr : it->second;
}

// ---- taps

void AbsoZonePrizeFrame::onClickGetPrize(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    const auto it = button ? claimIndex_.find(button->name()) : claimIndex_.end();
    if (it == claimIndex_.end()) return;
    // The type is fixed because claimIndex_ is filled on the personal tab alone. The row is not
    // changed here; it shows a new state when the next EXCITE_DATA arrives.
    sendExciteGetPrize("singleDead", it->second);
}

void AbsoZonePrizeFrame::onClickPlayer(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    const auto it = button ? playerName_.find(button->name()) : playerName_.end();
    if (it != playerName_.end()) UI_OpenPlayerInfoFrameByInfo(Value(it->second));
}

void AbsoZonePrizeFrame::onClickReturn(const Value&) { hideWnd(); }

}  // namespace rpg
