/*
 * Builds two pages of reward cards from data tables and marks on each card the player who cleared
 * it first. The shared base makes each row's controls once and keeps them by row number, together
 * with the name a tap opens; a refresh first empties every row and then fills the ones the answer
 * covers. The campaign page makes its rows on construction, the tower page when its first matching
 * answer arrives. Both listen before they send their request, and stop when hidden or destroyed.
 */
#include "game/ui/Ranklist/FirstPassRankPages.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/RankMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kServerTower = "servertower";
// Slots start at x = 300, 400 and 500, so the third ends at 592, just inside a card 600 wide.
constexpr float kSlotX = 300, kSlotPitch = 100, kSlotY = 45, kSlotSize = 92;
// The two text lines lie at y = 115 and y = 93. Labels are 22 high, so the upper ends where the
// lower begins, and the lower ends at 137 with the slot itself.
constexpr float kBottomLine = kSlotY + 70, kLineAbove = kSlotY + 48;

// Slot 2 of row 13 gives "icon2_13". The underscore keeps the two numbers apart, and
// onOpenItemTips relies on this form to read them back.
std::string slotNamed(const char* part, int slot, int k) {
    return part + std::to_string(slot) + "_" + std::to_string(k);
}

}  // namespace

// ---- the shape

FirstPassPage::FirstPassPage(ui::Control* rootFrame, const std::string& wndName, const std::string& listName,
                             int sendType)
    : RankTabPage(rootFrame, wndName, kTopUnderStrip), sendType_(sendType) {
    // The list is made here in the base, so that a derived constructor can already call makeRow.
    list_ = UIScrollList::New(frame, pageWnd());
    list_->createScrollWidget(listName, elems_, ui::Rect::xywh((kWidth - kRowW) / 2, 6, kRowW, height() - 12));
}

FirstPassPage::~FirstPassPage() {
    // The list came from New and is owned by this page, so it is released here.
    if (list_) Delete(list_);
}

ui::Control* FirstPassPage::rowCell(int k) const {
    auto it = rows_.find(k);
    return it == rows_.end() ? nullptr : it->second.cell;
}

// An empty result means that the row has no first clearer, and the tap handler then opens nothing.
std::string FirstPassPage::tapName(int k) const {
    auto it = controlDataTable.find(k);
    return it == controlDataTable.end() ? std::string() : it->second;
}

FirstPassPage::Row& FirstPassPage::makeRow(int k, const std::string& title, std::vector<ElemInfo> more,
                                           const std::map<std::string, std::string>& images) {
    // The flag tells a newly made cell from one the list already had.
    const auto [cell, isNew] = list_->getItemWindow(k, kRowW, kRowH, 0, kRowGap);
    // The entry is made even when the list gives no cell. rowCell then returns null, which lets
    // the tower page try that row again at its next refresh, but rowCount does count it. The
    // returned reference stays valid while more rows are added, as map entries do not move.
    Row& row = rows_[k];
    row.cell = cell;
    // A cell that exists keeps its controls. Going on would create a second set under the same
    // names, so title, extra parts and images count only the first time a row is made.
    if (!cell || !isNew) return row;
    // Only the card handles the tap. The parts laid over it pass touches through, so they do not
    // block it.
    std::vector<ElemInfo> controls = {
        {.index_type = T::Label, .name = rank_page::named("card", k), .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = E::MouseUp, .fun_index = &FirstPassPage::onClickPlayerHead},
        {.index_type = T::Label, .name = rank_page::named("titlebg", k), .x = 0, .y = 0, .w = kRowW, .h = 40,
         .scale_image = "biaoTiDi", .touchPassThrough = true},
        {.index_type = T::Label, .name = rank_page::named("title", k), .parent = rank_page::named("titlebg", k), .x = 0, .y = 0, .w = kRowW,
         .h = 40, .title = title, .font = "ht_22_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rank_page::named("headbg", k), .x = 20, .y = 48, .w = 92, .h = 92,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rank_page::named("head", k), .x = 26, .y = 54, .w = 80, .h = 80,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = rank_page::named("name", k), .x = 125, .y = 70, .w = 170, .h = 34,
         .titleKey = "PRIZE_NO_PLAYER", .font = "ht_22_lc", .color = "ublack", .touchPassThrough = true},
    };
    controls.insert(controls.end(), more.begin(), more.end());
    ui_util::CreateElem(controls, frame, made_, this, cell);
    // made_ is shared by all rows, so every control name must carry its row number or the lookup
    // would hit another row's control.
    for (const auto& [name, image] : images)
        if (ui::Control* box = made_[name]) box->setImage(image);
    row.title = made_[rank_page::named("title", k)];
    row.headFrame = made_[rank_page::named("headbg", k)];
    if (row.headFrame) row.headFrame->setImage("kuang_1");
    row.head = made_[rank_page::named("head", k)];
    row.name = made_[rank_page::named("name", k)];
    return row;
}

// Puts all rows back to "no clearer" before an answer is applied, so a player missing from the new
// answer does not linger. With hideHead the head and the name label both disappear until
// fillClearer shows them again; without it the placeholder text stays in view.
void FirstPassPage::resetCustomCell(bool hideHead) {
    // The names go together with the heads, otherwise a tap would still open a player who is no
    // longer shown.
    controlDataTable.clear();
    for (auto& [k, row] : rows_) {
        if (row.head) {
            row.head->setImage("");
            row.head->setVisible(!hideHead);
        }
        if (row.name) {
            row.name->setTitle(Localize_cns("PRIZE_NO_PLAYER"));
            row.name->setVisible(!hideHead);
        }
    }
}

void FirstPassPage::fillClearer(int k, const std::string& name, int64_t look) {
    auto it = rows_.find(k);
    // A row that was never made is skipped before its name is stored, so taps are only known for
    // existing rows.
    if (it == rows_.end()) return;
    Row& row = it->second;
    controlDataTable[k] = name;
    rank_page::setHead(row.headFrame, row.head, look);
    if (row.name) {
        row.name->setTitle(name);
        row.name->setVisible(true);
    }
    // Undoes the hiding that resetCustomCell(true) may have done.
    if (row.head) row.head->setVisible(true);
}

// Called once after a batch of rows, not after each one.
void FirstPassPage::finishList() {
    if (list_) list_->refreshScroll();
}

void FirstPassPage::onClickPlayerHead(const Value& args) {
    const std::string name = tapName(rank_page::rowOfTap(args));
    if (!name.empty()) UI_OpenPlayerInfoFrameByInfo(Value(name), sendType_);
}

// ---- the campaign's first clears

TollgateFirstPassRankWnd::TollgateFirstPassRankWnd(ui::Control* rootFrame)
    : FirstPassPage(rootFrame, "TollgateFirstPass_wnd", "tollgate_list", 3) {
    const Value rows = GetDataTable("ExciteServerFirstConfig");
    // The table is keyed by campaign id but the cards follow `Id`, so the pairs are copied out and
    // sorted. Rows with equal `Id` keep the order in which the table gave them.
    std::vector<std::pair<Value, Value>> entries;
    if (rows.isTable())
        for (const auto& [key, row] : *rows.tablePtr()) entries.emplace_back(key, row);
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second.get("Id").toInteger() < b.second.get("Id").toInteger();
    });
    int k = 0;
    for (const auto& [campaignId, entry] : entries) {
        // Numbers run from 1 without gaps whatever the ids are: `Id` 10, 20 and 30 become rows 1,
        // 2 and 3. refreshWnd needs this, as it fills rows by position.
        ++k;
        const Value stage = GetDataRow("CampaignConfig", campaignId);
        // A missing stage is only logged. The card is still made, so the rows after it keep their
        // numbers and their records.
        if (!stage.isTable()) Log::Error("TollgateFirstPassRankWnd.createFrame no CampaignConfig row %s", campaignId.toString());
        const std::string title = Localize_cns("FIRST_PASS_SERVER") + rank_page::shownText(stage.get("indexName")) + "-" +
                                  rank_page::shownText(entry.get("name"));
        makeRow(k, title,
                {{.index_type = T::ImageBox, .name = rank_page::named("diamond", k), .x = 400, .y = 72, .w = 40, .h = 40,
                  .touchPassThrough = true},
                 {.index_type = T::Label, .name = rank_page::named("gold", k), .x = 445, .y = 70, .w = 140, .h = 40,
                  .title = rank_page::shownText(entry.get("rmbGold")), .font = "ht_24_lc", .color = "ublack",
                  .touchPassThrough = true}},
                {{rank_page::named("diamond", k), "zhuanShi_xiao"}});
    }
    finishList();
}

TollgateFirstPassRankWnd::~TollgateFirstPassRankWnd() {
    // Repeats what hideWnd does, for a page destroyed while it is still shown. The handler is
    // bound to this object and must not outlive it.
    UnRegisterEvent(EventDefine::TOLLGATE_FIRSTPASS_LIST, &TollgateFirstPassRankWnd::onUpdateWnd, this);
}

void TollgateFirstPassRankWnd::showWnd() {
    // Registered before the request is sent, so the answer cannot come without a listener.
    RegisterEvent(EventDefine::TOLLGATE_FIRSTPASS_LIST, &TollgateFirstPassRankWnd::onUpdateWnd, this);
    sendRankRequire();
    RankTabPage::showWnd();
}

void TollgateFirstPassRankWnd::hideWnd() {
    UnRegisterEvent(EventDefine::TOLLGATE_FIRSTPASS_LIST, &TollgateFirstPassRankWnd::onUpdateWnd, this);
    RankTabPage::hideWnd();
}

void TollgateFirstPassRankWnd::sendRankRequire() {
    sendExciteAllServerFirstCamp();
}

void TollgateFirstPassRankWnd::onUpdateWnd(const Value& args) {
    const Value list = args.get("firstPasslist");
    // Anything but a table becomes an empty list, and the refresh then leaves every row without a
    // clearer.
    tollgateFirstPassList_ = list.isTable() ? list : Value::table();
    refreshWnd();
}

// Sorts the records by element 1 and hands them to the rows by position; ids are not compared with
// the reward table. Records with 7, 3 and 5 in element 1 go to rows 3, 1 and 2.
void TollgateFirstPassRankWnd::refreshWnd() {
    std::vector<Value> records;
    for (size_t i = 1; i <= tollgateFirstPassList_.len(); ++i)
        records.push_back(tollgateFirstPassList_.get(static_cast<int64_t>(i)));
    std::stable_sort(records.begin(), records.end(),
                     [](const Value& a, const Value& b) { return a.get(1).toInteger() < b.get(1).toInteger(); });
    // Must come before the filling below, since it wipes all rows. Here the head and name of an
    // unfilled row are hidden.
    resetCustomCell(true);
    const size_t rows = static_cast<size_t>(rowCount());
    if (records.size() > rows)
        Log::Error("TollgateFirstPassRankWnd.refreshWnd %d records for %d rows, the rest dropped",
                   static_cast<int64_t>(records.size()), static_cast<int64_t>(rows));
    // Rows count from 1 and the vector from 0, hence k - 1. With 12 records for 10 rows, the first
    // 10 in sorted order are used. Element 3 is the name, which is also what a tap opens, and
    // element 5 is the look of the head.
    for (size_t k = 1; k <= std::min(records.size(), rows); ++k)
        fillClearer(static_cast<int>(k), rank_page::shownText(records[k - 1].get(3)), records[k - 1].get(5).toInteger());
}

// ---- the sky tower's first passes

SkyTowerFirstPassRankWnd::SkyTowerFirstPassRankWnd(ui::Control* rootFrame)
    : FirstPassPage(rootFrame, "SkyTowerFirstPass_wnd", "skytower_list", 1) {}

SkyTowerFirstPassRankWnd::~SkyTowerFirstPassRankWnd() {
    // Needed as well as the call in hideWnd, because the page can be destroyed without being
    // hidden first.
    UnRegisterEvent(EventDefine::EXCITE_DATA, &SkyTowerFirstPassRankWnd::setPrizeStateList, this);
}

void SkyTowerFirstPassRankWnd::showWnd() {
    RegisterEvent(EventDefine::EXCITE_DATA, &SkyTowerFirstPassRankWnd::setPrizeStateList, this);
    sendMsgGetData();
    RankTabPage::showWnd();
}

void SkyTowerFirstPassRankWnd::hideWnd() {
    UnRegisterEvent(EventDefine::EXCITE_DATA, &SkyTowerFirstPassRankWnd::setPrizeStateList, this);
    RankTabPage::hideWnd();
}

void SkyTowerFirstPassRankWnd::sendMsgGetData() {
    sendExciteData(kServerTower);
}

void SkyTowerFirstPassRankWnd::setPrizeStateList(const Value& args) {
    // The same event carries answers for other types, and this check comes first so that they
    // leave the stored list untouched.
    if (args.get("exciteType") != Value(kServerTower)) return;
    const Value data = args.get("exciteData");
    rankPriceList_ = data.isTable() ? data : Value::table();
    refreshWnd();
}

const std::vector<SkyTowerFirstPassRankWnd::Prize>& SkyTowerFirstPassRankWnd::prizeShowList(int k) const {
    // A shared empty list lets the method return a reference for an unknown row without adding an
    // entry to the map.
    static const std::vector<Prize> none;
    auto it = prizeShowList_.find(k);
    return it == prizeShowList_.end() ? none : it->second;
}

void SkyTowerFirstPassRankWnd::refreshWnd() {
    // On the first answer there are no rows to reset yet; those made below start out with the
    // placeholder name. Heads stay visible here, unlike on the campaign page.
    resetCustomCell(false);
    const Value table = GetDataTable("skyTowerServerRankPrizeConfig");
    // The loop looks up keys 1 to the table's size, so the table's keys are expected to run from 1
    // without gaps.
    const size_t count = table.isTable() ? table.tablePtr()->size() : 0;
    for (size_t i = 1; i <= count; ++i) {
        const int k = static_cast<int>(i);
        const Value entry = table.get(static_cast<int64_t>(k));
        if (!entry.isTable()) continue;
        // The reward part of a row comes from the table alone, so it is made once; later answers
        // only renew the clearer.
        if (!rowCell(k)) addCustomCell(k, entry);
        // Record k belongs to table row k, so a floor nobody has passed can lack its record
        // without shifting the others.
        const Value record = rankPriceList_.get(static_cast<int64_t>(k));
        if (record.isTable()) fillClearer(k, rank_page::shownText(record.get(2)), record.get(3).toInteger());
    }
    finishList();
}

// Collects the prizes in a fixed order and makes slots for the first of them. A prize's place in
// this list is its slot number, which onOpenItemTips uses as the index, so the order here and the
// control names must stay in step.
void SkyTowerFirstPassRankWnd::addCustomCell(int k, const Value& entry) {
    std::vector<Prize> prizes;
    // An amount of 0 or below takes no slot. With 50 diamonds, no coins and two items, the items
    // move up to slots 2 and 3.
    if (const int64_t diamonds = entry.get(4).toInteger(); diamonds > 0) prizes.push_back({"diamond", diamonds, {}});
    if (const int64_t coins = entry.get(6).toInteger(); coins > 0) prizes.push_back({"gold", coins, {}});
    const Value items = entry.get(5);
    for (size_t i = 1; i <= items.len(); ++i) {
        const Value pair = items.get(static_cast<int64_t>(i));
        // Each pair holds the item entry first and the amount second, the reverse of the order in
        // Prize.
        prizes.push_back({"item", pair.get(2).toInteger(), pair.get(1)});
    }
    std::vector<ElemInfo> slots;
    std::map<std::string, std::string> images;
    // Further prizes stay in the stored list but get no slot: of five prizes, three are shown.
    const int shown = std::min<int>(kPrizeSlots, static_cast<int>(prizes.size()));
    for (int s = 1; s <= shown; ++s) {
        const Prize& p = prizes[static_cast<size_t>(s - 1)];
        const float x = kSlotX + static_cast<float>(s - 1) * kSlotPitch;
        const bool item = p.kind == "item";
        const EntryImageName look = item ? GetItemImageNameByEntryId(p.entry) : EntryImageName{};
        const bool shortName = item && !look.caption.isNil();
        std::string frameImage = "kuang_1";
        // An item without a known quality keeps the plain frame.
        if (item && !look.quality.isNil()) frameImage = EquipQualityImage(static_cast<int>(look.quality.toInteger()));
        const std::string icon = item ? look.image : (p.kind == "diamond" ? "zhuanShi_xiao" : "jinBi_xiao");
        // Diamonds and coins get a frame box too, but no picture for it.
        if (item) images[slotNamed("slotframe", s, k)] = frameImage;
        images[slotNamed("icon", s, k)] = icon;
        slots.push_back({.index_type = T::ImageBox, .name = slotNamed("slotframe", s, k), .x = x, .y = kSlotY,
                         .w = kSlotSize, .h = kSlotSize, .touchPassThrough = true});
        // The icon sits 6 units inside the slot, so it is 80 wide and high. An item's icon takes
        // the tap for its tips, while a diamond or coin icon lets it through to the card below.
        slots.push_back({.index_type = T::ImageBox, .name = slotNamed("icon", s, k), .x = x + 6, .y = kSlotY + 6,
                         .w = kSlotSize - 12, .h = kSlotSize - 12,
                         .event_name = item ? E::MouseUp : E::None,
                         .fun_index = item ? EventHandler(&SkyTowerFirstPassRankWnd::onOpenItemTips) : EventHandler{},
                         .touchPassThrough = !item});
        // A caption takes the bottom line, and the count then moves to the line above it.
        if (shortName)
            slots.push_back({.index_type = T::Label, .name = slotNamed("short", s, k), .x = x, .y = kBottomLine,
                             .w = kSlotSize, .h = 22, .title = look.caption.toString(), .font = "ht_18_cc",
                             .color = "white", .touchPassThrough = true});
        slots.push_back({.index_type = T::Label, .name = slotNamed("count", s, k), .x = x,
                         .y = shortName ? kLineAbove : kBottomLine, .w = kSlotSize, .h = 22,
                         .title = item ? "x" + std::to_string(p.amount) : std::to_string(p.amount),
                         .font = "ht_18_rc_stroke_ublack", .color = "white", .touchPassThrough = true});
    }
    // Moved only now, because the loop above still read from this list.
    prizeShowList_[k] = std::move(prizes);
    const Value floor = entry.get(3);
    makeRow(k, format(Localize_cns("TITLE_TIP_PASS_GET"), floor.toInteger()), std::move(slots), images);
}

// Works back from the tapped icon's name to its prize. For "icon2_13" the number at the end gives
// row 13, and the part before the underscore, "icon2", gives slot 2. A name of another form leaves
// slot at 0, which the range check below turns into a nil entry.
void SkyTowerFirstPassRankWnd::onOpenItemTips(const Value& args) {
    const ui::Control* icon = ui::controlOf(args["window"]);
    int k = 0, slot = 0;
    if (icon) {
        const std::string& name = icon->name();
        k = ui_util::NameEndNumber(name).value_or(0);
        const size_t bar = name.find('_');
        if (name.rfind("icon", 0) == 0 && bar != std::string::npos)
            slot = ui_util::NameEndNumber(name.substr(0, bar)).value_or(0);
    }
    const std::vector<Prize>& prizes = prizeShowList(k);
    // Slots count from 1, so slot 0 and slots past the end are refused before indexing. Diamonds
    // and coins have no entry and end in the same early return.
    const Value entry = slot >= 1 && static_cast<size_t>(slot) <= prizes.size()
                            ? prizes[static_cast<size_t>(slot - 1)].entry
                            : Value();
    if (entry.isNil()) {
        Log::Debug("get itemID is nil !!!!");
        return;
    }
    // The hint receives only a raw pointer, so the page holds the item itself. It lives until the
    // next item tap replaces it or the page goes.
    preview_ = Item::New(Value::record({{"entry", entry}}));
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"source", "shop"},
                       {"logicItem", Value(static_cast<Object*>(preview_.get()))},
                       {"petInfo", Value()},
                       {"spaceX", args.get("x")},
                       {"spaceY", args.get("y")},
                       {"superFrame", Value(static_cast<Object*>(this))},
                       {"nameList", Value::list({Localize_cns("TAKE_BACK"), Localize_cns("ITEMTRADECENTER_SELL_RESELL")})}}));
}

}  // namespace rpg
