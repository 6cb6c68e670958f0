/*
 * Shows the sky tower's milestone prizes on two tabs, the player's own and the server's, and
 * answers the tower object's questions about them through layerCall. init reads the milestones
 * from the configuration and onLoad turns them into rows; what has been reached or taken arrives
 * later in EXCITE_DATA, is stored, and is drawn by redrawSelf and redrawServer. A milestone's
 * index is the key into those answers, while its position in the sorted list, counted from 1, is
 * the number in the control names that the tap handlers read back.
 */
#include "game/ui/Activity/SkyTower/SkyTowerServerPrizeFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/PointShopMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// These two words name the list when asking, and onExciteData compares them with the answer's
// "exciteType" to choose where it is stored.
constexpr const char* kSelf = "singletower";
constexpr const char* kServer = "servertower";
// Read at tab minus one. The names also begin the names of the row controls, and the tap handlers
// rely on that to find tab and row.
constexpr const char* kListNames[] = {"self_list", "server_list"};
constexpr float kPrizeListY = 170, kPrizeListH = 760;

// Brings the two differently laid out tables into one row type. If items is not a table, the row
// keeps its default items.
milestones::Row rowOf(int64_t index, const Value& floor, const Value& gold, const Value& items, const Value& coins) {
    milestones::Row r;
    r.index = index;
    r.threshold = floor.toInteger();
    r.diamonds = gold.toInteger();
    r.coins = coins.toInteger();
    if (items.isTable()) r.items = items;
    return r;
}

// Entries that are not tables are skipped, and a missing table gives no rows. Sorting by index
// fixes the order, which matters because the position in the result becomes the row number on
// screen.
template <class Read>
std::vector<milestones::Row> rowsFrom(const Value& table, Read read) {
    std::vector<milestones::Row> rows;
    if (const Table* t = table.tablePtr())
        for (const auto& [key, row] : *t)
            if (row.isTable()) rows.push_back(read(key.toInteger(), row));
    std::ranges::sort(rows, {}, &milestones::Row::index);
    return rows;
}
}  // namespace

// Tab 1, row 3 and "_get" give "self_list_item3_get". This has to match the row window's own name
// plus the suffix used in buildRows, or the redraws find no control.
std::string SkyTowerServerPrizeFrame::rowPart(int tab, int k, const std::string& part) {
    return std::string(kListNames[tab - 1]) + "_item" + std::to_string(k) + part;
}

WindowDesc SkyTowerServerPrizeFrame::describe() {
    using R = SkyTowerServerPrizeFrame;
    // showTab builds the names "tab1" and "tab2" from the tab number and onClickTab compares
    // against "tab2", so renaming these boxes means changing both.
    return {.path = "Activity/SkyTower/SkyTowerServerPrizeFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::CheckBox, .name = "tab1", .x = 40, .y = 100, .w = 200, .h = 60, .titleKey = "FIRST_PASS",
                 .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu7_default",
                 .event_name = E::MouseUp, .fun_index = &R::onClickTab},
                {.index_type = T::CheckBox, .name = "tab2", .x = 260, .y = 100, .w = 200, .h = 60,
                 .titleKey = "SERVER_ACTIVITY", .font = "ht_24_cc_stroke_ublack", .color = "white",
                 .image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &R::onClickTab},
            },
            .madeInCode = {"return", "title", "return_title"}};
}

// The lists are kept from every answer, shown or not: the tower's milestone questions ask for the
// server list while none is held, and the tower asks them again at each answer, so a list dropped
// while hidden would be asked for without end.
void SkyTowerServerPrizeFrame::destory() {
    UnRegisterEvent(EventDefine::EXCITE_DATA, &SkyTowerServerPrizeFrame::onExciteData, this);
    BaseWnd::destory();
}

void SkyTowerServerPrizeFrame::init(Args&) {
    RegisterEvent(EventDefine::EXCITE_DATA, &SkyTowerServerPrizeFrame::onExciteData, this);
    SkyTowerActivity* tower = GetActivityAs<SkyTowerActivity>(ActivityDefine::SkyTower);
    // The rows are read here and not in onLoad because layerCall may need them before the window
    // has any controls. This table is read by column number: 3 floor, 4 diamonds, 5 items, 6
    // coins. Without a tower object the player's tab has no rows.
    selfRows_ = rowsFrom(tower ? tower->getFirstPassConfig() : Value(), [](int64_t k, const Value& row) {
        return rowOf(k, row.get(3), row.get(4), row.get(5), row.get(6));
    });
    // The server's table has named columns instead; "gold" fills the diamonds and "funds" the
    // coins.
    serverRows_ = rowsFrom(GetDataTable("skyTowerServerRankPrizeConfig"), [](int64_t k, const Value& row) {
        return rowOf(k, row.get("floor"), row.get("gold"), row.get("items"), row.get("funds"));
    });
}

void SkyTowerServerPrizeFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("CHAMPION_STORE"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &SkyTowerServerPrizeFrame::onClickReturn, this);
    createControls();
    for (int tab = 1; tab <= 2; ++tab) {
        // The list must exist before buildRows, which returns at once for a null one.
        lists_[tab - 1] = UIScrollList::New(mRootFrame, mRootFrame);
        lists_[tab - 1]->createScrollWidget(kListNames[tab - 1], mElemList, ui::Rect::xywh(20, kPrizeListY, kRowW, kPrizeListH - 100));
        buildRows(tab);
    }
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.modal = false});
}

// Clears the pointers after deleting the lists, so nothing reaches a deleted list before the next
// onLoad. The stored answers are kept, and onShow draws them onto the new rows.
void SkyTowerServerPrizeFrame::onUnLoad() {
    for (UIScrollList*& list : lists_) {
        if (list) Delete(list);
        list = nullptr;
    }
    slides_.release();
    serverNames_.clear();
}

// Creates the cells of each milestone with what the configuration alone tells. Claim states, heads
// and player names are filled in by the redraws.
void SkyTowerServerPrizeFrame::buildRows(int tab) {
    UIScrollList* list = lists_[tab - 1];
    if (!list) return;
    int k = 0;
    for (const milestones::Row& m : rowsOf(tab)) {
        // The number goes up even when the row is then skipped, so it stays in step with the
        // position in rowsOf(tab). Cells are added just to newly made rows, which avoids creating
        // them twice.
        auto [row, made] = list->getItemWindow(++k, kRowW, kRowH, 0, 6, 0);
        if (!row || !made) continue;
        const std::string r = row->name();
        std::vector<ElemInfo> cells = {
            {.index_type = T::Label, .name = r + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "wuPinhengTiao"},
            {.index_type = T::Label, .name = r + "_title", .x = 16, .y = 6, .w = 400, .h = 30,
             .title = format(Localize_cns("TITLE_TIP_PASS_GET"), m.threshold), .font = "ht_24_lc", .color = "gold"},
        };
        // The claim button starts disabled until redrawSelf finds a state that allows it. The
        // server tab shows a head and a name instead, with the "no player" text standing until a
        // record arrives.
        if (tab == 1) {
            cells.push_back({.index_type = T::Button, .name = r + "_get", .x = 440, .y = 50, .w = 140, .h = 60,
                             .titleKey = "LINGQU", .font = "ht_24_cc_stroke_ublack", .color = "white",
                             .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                             .fun_index = &SkyTowerServerPrizeFrame::onClickGet, .enabled = false});
        } else {
            cells.push_back({.index_type = T::Button, .name = r + "_headFrame", .x = 460, .y = 20, .w = 90, .h = 90,
                             .image = "kuang02", .event_name = E::MouseUp, .fun_index = &SkyTowerServerPrizeFrame::onClickHead});
            cells.push_back({.index_type = T::ImageBox, .name = r + "_headQuality", .parent = r + "_headFrame", .x = 4,
                             .y = 4, .w = 82, .h = 82, .image = "kuang_1", .touchPassThrough = true});
            cells.push_back({.index_type = T::ImageBox, .name = r + "_head", .parent = r + "_headFrame", .x = 9, .y = 9,
                             .w = 72, .h = 72, .touchPassThrough = true});
            cells.push_back({.index_type = T::Label, .name = r + "_player", .x = 420, .y = 114, .w = 170, .h = 28,
                             .titleKey = "PRIZE_NO_PLAYER", .font = "ht_20_cc", .color = "white"});
        }
        // The cell number in the name is the position in this list plus one. onClickItem calls
        // prizesOf again for the same milestone and depends on getting the same order.
        const std::vector<milestones::Prize> prizes = milestones::prizesOf(m);
        for (size_t p = 0; p < prizes.size(); ++p) {
            const milestones::Prize& prize = prizes[p];
            const std::string cell = r + "_prize" + std::to_string(p + 1);
            // Cells are 130 apart: x 16, 146, 276.
            const float x = 16 + static_cast<float>(p) * 130;
            std::string image = prize.kind == "gold" ? "zhuanShi" : prize.kind == "coin" ? "jinBi" : "";
            std::string frame = "kuang_1";
            Value caption;
            if (prize.kind == "item") {
                const EntryImageName look = GetItemImageNameByEntryId(prize.entry);
                image = look.image;
                caption = look.caption;
                // On the player's tab a quality given with the prize wins over the item's own; the
                // server tab uses the item's own. onClickItem follows the same rule for its
                // preview.
                const Value quality = tab == 1 && !prize.quality.isNil() ? prize.quality : look.quality;
                if (!quality.isNil()) frame = EquipQualityImage(static_cast<int>(quality.toInteger()));
                // The frame is the button's image, so an empty name falls back to the plain frame.
                if (frame.empty()) frame = "kuang_1";
            }
            cells.push_back({.index_type = T::Button, .name = cell, .x = x, .y = 44, .w = 80, .h = 80, .image = frame,
                             .event_name = E::MouseUp, .fun_index = &SkyTowerServerPrizeFrame::onClickItem});
            cells.push_back({.index_type = T::Label, .name = cell + "_icon", .x = x + 5, .y = 49, .w = 70, .h = 70,
                             .image = image, .touchPassThrough = true});
            // An item's name takes the bottom line at y 104 and pushes the amount up to 84.
            // Without a name the amount takes the bottom line itself.
            const bool named = !caption.isNil();
            if (named)
                cells.push_back({.index_type = T::Label, .name = cell + "_name", .x = x, .y = 104, .w = 80, .h = 20,
                                 .title = caption.toString(), .font = "ht_18_cc_stroke_ublack", .color = "white",
                                 .touchPassThrough = true});
            cells.push_back({.index_type = T::Label, .name = cell + "_num", .x = x, .y = named ? 84 : 104, .w = 80,
                             .h = 20, .title = (prize.kind == "item" ? "x" : "") + std::to_string(prize.amount),
                             .font = "ht_18_rc_stroke_ublack", .color = "white", .touchPassThrough = true});
        }
        ui_util::CreateElem(cells, mRootFrame, mElemList, this, row);
    }
    list->refreshScroll(true);
}

// Opens on the player's tab and asks for fresh states, while the two redraws show what is already
// stored. The server list is not asked for here but on a tap on its tab, or by a question that
// finds none held.
void SkyTowerServerPrizeFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    showTab(1);
    milestones::askList(kSelf);
    redrawSelf();
    redrawServer();
}

void SkyTowerServerPrizeFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// The tower object calls by operation name, so these strings are part of the contract with it.
// Other operations go on to the base class.
Value SkyTowerServerPrizeFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "getNearRankPrize") return Value(getNearRankPrize(args.toInteger()));
    if (operation == "getFirstFloorEnterPlayer") return getFirstFloorEnterPlayer(args.toInteger());
    return BaseWnd::layerCall(operation, args);
}

void SkyTowerServerPrizeFrame::showTab(int tab) {
    // Sets both boxes and both lists each time, so tapping the tab already open leaves it ticked.
    for (int k = 1; k <= 2; ++k) {
        if (auto* box = elem<ui::CheckBox>("tab" + std::to_string(k))) box->setChecked(k == tab);
        if (ui::Control* list = mElemList[kListNames[k - 1]]) list->setVisible(k == tab);
    }
}

// ---- the sky tower object's questions

int64_t SkyTowerServerPrizeFrame::getNearRankPrize(int64_t floor) {
    // Without the server list there is no telling which milestones are taken, so it is requested
    // and the caller gets "no floor" for now. A later call, once the answer is stored, gives the
    // real result.
    if (!savePrizeStateList.isTable()) {
        milestones::askList(kServer);
        return kNoFloor;
    }
    // Finds the lowest milestone above the given floor that has no record yet. With milestones 10,
    // 20 and 30, a record for 20 and floor 12, the result is 30. kNoFloor is the starting value
    // for the minimum, so it has to be larger than any real floor.
    int64_t best = kNoFloor;
    for (const milestones::Row& r : serverRows_)
        if (r.threshold > floor && savePrizeStateList.get(Value(r.index)).isNil()) best = std::min(best, r.threshold);
    return best;
}

// Matches the milestone's floor exactly and returns its record, with the player's name at 2 and
// the body at 3. Nil may mean that the list is not held yet, that the floor is no milestone, or
// that nobody is recorded for it.
Value SkyTowerServerPrizeFrame::getFirstFloorEnterPlayer(int64_t floor) {
    if (!savePrizeStateList.isTable()) {
        milestones::askList(kServer);
        return Value();
    }
    for (const milestones::Row& r : serverRows_)
        if (r.threshold == floor) return savePrizeStateList.get(Value(r.index));
    return Value();
}

// Gives an empty table while the list is still being asked for, so the caller gets a table either
// way.
Value SkyTowerServerPrizeFrame::getSelfPrizeList() {
    if (saveSelfPrizeList.isTable()) return saveSelfPrizeList;
    milestones::askList(kSelf);
    return Value::table();
}

// ---- answers and redraws

void SkyTowerServerPrizeFrame::onExciteData(const Value& args) {
    // Stores first and draws second, because the redraws read the stored list. While hidden it
    // only stores, and onShow draws later. Other kinds of answer are ignored.
    const std::string kind = args.get("exciteType").toString();
    if (kind == kServer) {
        updatePrizeStateList(args.get("exciteData"));
        if (isVisible()) redrawServer();
    } else if (kind == kSelf) {
        updateSelfPrizeList(args.get("exciteData"));
        if (isVisible()) redrawSelf();
    }
}

void SkyTowerServerPrizeFrame::redrawSelf() {
    const Table* list = saveSelfPrizeList.tablePtr();
    // Nothing to draw before the first answer, and no controls to draw on before loading.
    if (!list || !mbLoad) return;
    for (size_t k = 1; k <= selfRows_.size(); ++k) {
        const Value state = list->get(Value(selfRows_[k - 1].index));
        ui::Control* button = mElemList.contains(rowPart(1, static_cast<int>(k), "_get"))
                                  ? mElemList[rowPart(1, static_cast<int>(k), "_get")]
                                  : nullptr;
        // A milestone missing from the answer leaves its button as it was.
        if (state.isNil() || !button) continue;
        const int64_t s = state.toInteger();
        // Of the states, CAN_GET alone enables the button. CANNOT_GET keeps the "claim" caption on
        // a disabled button, and any other state shows the "claimed" one.
        button->setEnabled(s == milestones::CAN_GET);
        button->setTitle(Localize_cns(s == milestones::CANNOT_GET || s == milestones::CAN_GET ? "LINGQU" : "YILINGQU"));
    }
}

void SkyTowerServerPrizeFrame::redrawServer() {
    const Table* list = savePrizeStateList.tablePtr();
    if (!list || !mbLoad) return;
    // Rebuilt together with the heads, so a tap opens the player from the latest answer.
    // Milestones without a record get no entry here.
    serverNames_.clear();
    for (size_t k = 1; k <= serverRows_.size(); ++k) {
        const int row = static_cast<int>(k);
        const Value record = list->get(Value(serverRows_[k - 1].index));
        if (!record.isTable()) continue;
        const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(record.get(3).toInteger());
        if (ui::Control* c = mElemList[rowPart(2, row, "_head")]) c->setImage(head);
        if (ui::Control* c = mElemList[rowPart(2, row, "_headQuality")]) c->setImage(frame);
        if (ui::Control* c = mElemList[rowPart(2, row, "_player")]) c->setTitle(record.get(2).toString());
        // Keyed by row position, not by milestone index, since the position is what onClickHead
        // can read from the control's name.
        serverNames_[row] = record.get(2).toString();
    }
}

// ---- taps

void SkyTowerServerPrizeFrame::onClickTab(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    if (!c) return;
    // Either tap also asks for that tab's list again, so switching tabs refreshes the states.
    const int tab = c->name() == "tab2" ? 2 : 1;
    if (tab == 1) {
        showTab(1);
        milestones::askList(kSelf);
    } else {
        milestones::askList(kServer);
        showTab(2);
    }
}

void SkyTowerServerPrizeFrame::onClickGet(const Value& args) {
    const ui::Control* b = ui::controlOf(args["window"]);
    if (!b) return;
    // "self_list_item4_get" gives row 4, and what is sent is the index of selfRows_[3], not the
    // row number. The button is not changed here; its state follows the next answer for this list.
    const int k = ui_util::RowOfName(b->name(), std::string(kListNames[0]) + "_item");
    if (k < 1 || static_cast<size_t>(k) > selfRows_.size()) return;
    sendExciteGetPrize(kSelf, selfRows_[static_cast<size_t>(k) - 1].index);
}

// Everything is read from the control's name: "server_list_item2_prize3" means tab 2, row 2, third
// prize. Both numbers are checked against the current lists before they are used.
void SkyTowerServerPrizeFrame::onClickItem(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    if (!c) return;
    const int tab = c->name().starts_with(kListNames[1]) ? 2 : 1;
    const std::string prefix = std::string(kListNames[tab - 1]) + "_item";
    const int k = ui_util::RowOfName(c->name(), prefix);
    const std::optional<int> cell = ui_util::NameEndNumber(c->name());
    const std::vector<milestones::Row>& rows = rowsOf(tab);
    if (k < 1 || static_cast<size_t>(k) > rows.size() || !cell) return;
    const std::vector<milestones::Prize> prizes = milestones::prizesOf(rows[static_cast<size_t>(k) - 1]);
    // Diamond and coin cells are buttons as well but have no item to describe, so the tap ends
    // here.
    if (*cell < 1 || static_cast<size_t>(*cell) > prizes.size() || prizes[static_cast<size_t>(*cell) - 1].kind != "item") {
        Log::Debug("get itemID is nil !!!!");
        return;
    }
    const milestones::Prize& prize = prizes[static_cast<size_t>(*cell) - 1];
    // The preview is made only for the hint, from the entry and, on the player's tab, the prize's
    // own quality, so that it agrees with the frame drawn in buildRows.
    Value fields = Value::record({{"entry", prize.entry}});
    if (tab == 1 && !prize.quality.isNil()) fields.set("equip_quality", prize.quality);
    const ItemPtr preview = Item::New(fields);
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"source", "shop"},
                       {"logicItem", Value(static_cast<Object*>(preview.get()))},
                       {"spaceX", args.get("x")},
                       {"spaceY", args.get("y")},
                       {"superFrame", Value(static_cast<Object*>(this))},
                       {"nameList", Value::list({Localize_cns("TAKE_BACK"), Localize_cns("ITEMTRADECENTER_SELL_RESELL")})}}));
}

void SkyTowerServerPrizeFrame::onClickHead(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    if (!c) return;
    const int k = ui_util::RowOfName(c->name(), std::string(kListNames[1]) + "_item");
    const auto it = serverNames_.find(k);
    // A row that still shows "no player" has no entry in the map, so a tap on its head does
    // nothing.
    if (it == serverNames_.end() || it->second.empty()) return;
    UI_OpenPlayerInfoFrameByInfo(Value(it->second));
}

void SkyTowerServerPrizeFrame::onClickReturn(const Value&) {
    slides_.out();
}

}  // namespace rpg
