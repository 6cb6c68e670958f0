/*
 * Sells goods for tournament points in a shop window shared by the solo and team tournaments,
 * whose subclasses supply the sell id, the points and their query. refreshFrame pairs the store's
 * goods with their sell rows and sorts them; the scroll list then asks fillRow for the rows near
 * the view. Each painted row leaves its goods and sell row in controlDataTable, where taps and
 * point updates find them again. A purchase runs from onClickExchange through the deal window,
 * which sets buyInfo, to onItemGainEvent, which reports it and clears buyInfo.
 */
#include "game/ui/Activity/Warfare/WarfarePointShops.h"

#include <algorithm>
#include <unordered_map>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PointShopNews.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ShopRecords.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/NpcItemDealFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kGoodsListY = 150, kGoodsListH = 760;
constexpr const char* kGoodsList = "goods_list";

// A price that is absent, not a number, zero or negative counts as no price: the row shows "N",
// sorts last and cannot be bought.
bool hasPrice(const Value& row) { return row.get("price").isNumber() && row.get("price").toInteger() > 0; }
// Both ends of the range count as equipment.
bool isEquipType(int64_t type) { return type >= opItemType::PLAYER_EQUIP_START && type <= opItemType::PLAYER_EQUIP_END; }
}  // namespace

WindowDesc pointShopDesc(const char* path) {
    return {.path = path, .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

// ---- life

void PointShopFrame::init(Args&) {
    controlDataTable.clear();
    itemWindowList.clear();
}

void PointShopFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("WARFARE_DUIHUANJIANGLI"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &PointShopFrame::onReturn, this);
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = "points_bg", .x = 170, .y = 96, .w = 300, .h = 46, .scale_image = "diKuang3"},
            {.index_type = T::Label, .name = "points_icon", .x = 190, .y = 100, .w = 38, .h = 38, .image = pointsIcon()},
            {.index_type = T::Label, .name = "count_num", .x = 240, .y = 100, .w = 220, .h = 38, .font = "ht_24_lc",
             .color = "white"},
        },
        mRootFrame, mElemList, this);
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kGoodsList, mElemList, ui::Rect::xywh(20, kGoodsListY, kRowW, kGoodsListH));
    // Only the rows near the view are made and painted.
    list_->setLazyRows(
        kRowW, kRowH, [this](int k, ui::Control* row, bool made) { fillRow(k, row, made); }, 0, kRowGap, 0,
        [this](int k, ui::Control*) { dropRow(k); });
    // The goods list reaches down behind the template's return button, which stays above it, so a
    // tap on it always closes the shop.
    if (ui::Control* back = mElemList["return"]) back->moveToFront();
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void PointShopFrame::onUnLoad() {
    slides_.drop();
    // The list is deleted before the row records are cleared, so a drop callback during the
    // deletion still works on valid containers, and both end up empty.
    if (list_) Delete(list_);
    list_ = nullptr;
    itemWindowList.clear();
    painted_.clear();
    goods_.clear();
    controlDataTable.clear();
}

void PointShopFrame::onShow() {
    BaseWnd::onShow();
    // Registered on show and removed on hide, so a hidden shop reacts to none of these events.
    // Each registration needs its matching line in onHide with the same event, method and object.
    RegisterEvent(EventDefine::ITEM_SELL_LIST, &PointShopFrame::onItemSellListEvent, this);
    RegisterEvent(EventDefine::ITEM_GAIN, &PointShopFrame::onItemGainEvent, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &PointShopFrame::updateWarfarePoint, this);
    slides_.show(0, true);
    // The query goes out first, but the rows are painted at once with the points known now.
    // updateWarfarePoint corrects them when the hero info update arrives.
    sendPointsRequest();
    refreshFrame();
}

void PointShopFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_SELL_LIST, &PointShopFrame::onItemSellListEvent, this);
    UnRegisterEvent(EventDefine::ITEM_GAIN, &PointShopFrame::onItemGainEvent, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &PointShopFrame::updateWarfarePoint, this);
    slides_.hide();
    // Forgets the painted rows, so nothing refers to their controls while the shop is hidden; the
    // next show fills both containers again through refreshFrame.
    itemWindowList.clear();
    painted_.clear();
    BaseWnd::onHide();
}

// Leaves the hiding to the slide, which was given hideWnd in onLoad.
void PointShopFrame::onReturn(const Value&) { slides_.slideOut(); }

// ---- the rows

void PointShopFrame::initItemInfoList(std::vector<std::pair<Value, Value>>& pairs) const {
    // The first sell row of each entry, in the table's order.
    const Value rows = SellItemConfig(sellId());
    // emplace keeps an existing key, so for sell rows with the entries 501, 502, 501 the first 501
    // row is used and the third is ignored.
    std::unordered_map<int64_t, Value> firstRow;
    // The table counts from 1, so the last row is at len() itself.
    for (size_t k = 1; k <= rows.len(); ++k) {
        const Value row = rows.get(Value(static_cast<int64_t>(k)));
        firstRow.emplace(row.get("itemEntry").toInteger(), row);
    }
    // Only goods that are in the store and also have a sell row are listed; either one alone is
    // left out. The pairs are appended, so the caller must pass an empty list.
    for (Item* goods : ItemSystem::getInstance()->getStore(itemRefStore::NpcShop)->getItemListBatch(sellId())) {
        const auto row = firstRow.find(goods->getProperty("entry").toInteger());
        if (row != firstRow.end()) pairs.emplace_back(Value(static_cast<Object*>(goods)), row->second);
    }
    // Rows without a price go last.
    const auto price = [](const Value& row) { return hasPrice(row) ? row.get("price").toInteger() : INT64_MAX; };
    // Cheapest first, with equal prices ordered by item entry. Prices 300, none, 100, 100 with
    // entries 7, 3, 9, 5 come out as entries 5, 9, 7, 3. Pairs equal in both keep the store's
    // order.
    std::stable_sort(pairs.begin(), pairs.end(), [&](const auto& a, const auto& b) {
        const int64_t pa = price(a.second), pb = price(b.second);
        if (pa != pb) return pa < pb;
        return a.second.get("itemEntry").toInteger() < b.second.get("itemEntry").toInteger();
    });
}

void PointShopFrame::refreshFrame() {
    // The records of the old rows go before the check for the list, so none outlive the goods they
    // describe even when there is no list to paint.
    controlDataTable.clear();
    itemWindowList.clear();
    painted_.clear();
    // The pending purchase is dropped together with the rows it was chosen from.
    buyInfo = Value();
    if (!list_) return;
    goods_.clear();
    initItemInfoList(goods_);
    // The count has to be set after goods_ is filled, because the row callback reads goods_ by
    // index.
    list_->setRowCount(static_cast<int>(goods_.size()));
    list_->refreshScroll(true);
}

void PointShopFrame::fillRow(int k, ui::Control* row, bool made) {
    // Rows count from 1, so k = 1 reads goods_[0], and an index outside the current goods is
    // ignored.
    if (k < 1 || static_cast<size_t>(k) > goods_.size()) return;
    if (made) initItemWindow(row);
    const auto& [goods, sellRow] = goods_[static_cast<size_t>(k) - 1];
    refreshItemWindow(row, goods, sellRow);
    // Recorded after painting, when the row's table entry exists. Painting the same index again
    // replaces the earlier control.
    painted_[k] = row;
    listPainted();
}

void PointShopFrame::dropRow(int k) {
    // An index that was never painted, or was already forgotten, leaves the list of rows as it is.
    if (painted_.erase(k)) listPainted();
}

void PointShopFrame::listPainted() {
    // Rebuilt in full from painted_, so the two cannot drift apart and no dropped control stays in
    // the list.
    itemWindowList.clear();
    for (const auto& [index, painted] : painted_) itemWindowList.push_back(painted);
}

// Builds one row's controls, named after the row. The labels let touches through, so a tap on the
// icon or texts reaches the row and opens the item hint. The button _btnTips has the same place
// and size as _confirm and starts hidden; it is shown when _confirm is disabled, to catch the tap
// and explain why.
void PointShopFrame::initItemWindow(ui::Control* row) {
    const std::string n = row->name();
    ui_util::SubscribeEvent(row, E::Click, &PointShopFrame::onClickWindow, this);
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = n + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "wuPinhengTiao",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = n + "_icon_bg", .x = 14, .y = 18, .w = 94, .h = 94, .image = "kuang_1",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = n + "_icon", .x = 18, .y = 22, .w = 86, .h = 86, .touchPassThrough = true},
            {.index_type = T::Label, .name = n + "_sucai_name", .x = 14, .y = 84, .w = 94, .h = 24, .font = "ht_18_cc_stroke_ublack",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = n + "_name", .x = 124, .y = 12, .w = 280, .h = 30, .font = "ht_24_lc",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = n + "_harm", .x = 124, .y = 46, .w = 300, .h = 26, .font = "ht_20_lc",
             .color = "navajowhite", .touchPassThrough = true},
            {.index_type = T::Label, .name = n + "_fightting", .x = 124, .y = 74, .w = 300, .h = 24, .font = "ht_20_lc",
             .color = "lime", .touchPassThrough = true},
            {.index_type = T::Label, .name = n + "_tips", .x = 124, .y = 100, .w = 300, .h = 24, .font = "ht_20_lc",
             .color = "oldlace", .touchPassThrough = true},
            {.index_type = T::Button, .name = n + "_confirm", .x = 434, .y = 36, .w = 150, .h = 60, .scale_image = "anNiu7_default",
             .event_name = exchangeEvent(), .fun_index = &PointShopFrame::onClickExchange},
            {.index_type = T::Label, .name = n + "_btnIcon", .parent = n + "_confirm", .x = 18, .y = 12, .w = 36, .h = 36,
             .image = pointsIcon(), .touchPassThrough = true},
            {.index_type = T::Label, .name = n + "_num", .parent = n + "_confirm", .x = 58, .y = 12, .w = 84, .h = 36,
             .font = "ht_24_lc_stroke_ublack", .color = "white", .touchPassThrough = true},
            {.index_type = T::Button, .name = n + "_btnTips", .x = 434, .y = 36, .w = 150, .h = 60,
             .event_name = E::Click, .fun_index = &PointShopFrame::onClickTipe, .visible = false},
        },
        mRootFrame, mElemList, this, row);
}

void PointShopFrame::refreshItemWindow(ui::Control* row, const Value& goodsValue, const Value& sellRow) {
    const Item* goods = Item::from(goodsValue);
    // A value that holds no item leaves the row unpainted and without table entries, so its taps
    // do nothing.
    if (!goods) return;
    const std::string n = row->name();
    const Value entry = goods->getProperty("entry");
    const int64_t type = goods->getRefProperty("type").toInteger();
    std::string frame, color;
    // Hidden first, because a repainted row may have shown a material before; the branch below
    // shows it again for materials only.
    if (ui::Control* c = mElemList[n + "_sucai_name"]) c->setVisible(false);
    if (!isEquipType(type)) {
        const ItemSystem::ImageName look = ItemSystem::getInstance()->getImageName(*goods);
        frame = look.image;
        // Plain goods are named in white if the shop asks for it; other non-equipment keeps the
        // colour that belongs to its picture.
        color = whiteGoods() && type == opItemType::ITEM_TYPE_GOODS ? "white" : look.color;
        if (type == opItemType::ITEM_TYPE_MATERIAL)
            if (ui::Control* c = mElemList[n + "_sucai_name"]) c->setVisible(true);
    } else {
        const ItemQualityFrame look = GetItemQualityImageNameByEntryId(entry);
        frame = look.image;
        color = look.color;
    }
    const ui::Color nameColor = ui::colorByName(color.empty() ? "white" : color);
    if (ui::Control* c = mElemList[n + "_icon_bg"]) c->setImage(frame.empty() ? "kuang_1" : frame);
    if (ui::Control* c = mElemList[n + "_icon"]) c->setImage(GetItemImageName(*goods));
    // Both labels get the name, though the one on the icon is visible for materials alone.
    for (const char* part : {"_name", "_sucai_name"})
        if (ui::Control* c = mElemList[n + part]) {
            c->setTitle(goods->getName());
            c->setTitleColor(nameColor);
        }
    if (ui::Control* c = mElemList[n + "_harm"]) c->setTitle(goods->GetShortTips());
    if (ui::Control* c = mElemList[n + "_fightting"]) {
        // Items without a score hide the line instead of keeping the one from an earlier paint.
        const Value score = goods->getProperty("equip_score");
        c->setVisible(!score.isNil());
        if (!score.isNil()) c->setTitle(Localize_cns("CHAMPION_TEXT_ZHANLI") + ":" + score.toString());
    }
    // A weekly limit takes precedence over the daily one, but only in a shop with weekly rows and
    // when the limit is above zero.
    const bool weekly = weeklyRows() && sellRow.get("weekLimit").toInteger() > 0;
    if (ui::Control* c = mElemList[n + "_tips"]) {
        // Writes the full limit, or "N" when there is none. applyPurchaseState replaces it with
        // what is left once a count is recorded, so it must run after this.
        const int64_t limit = sellRow.get(weekly ? "weekLimit" : "limit").toInteger();
        c->setTitle(Localize_cns(weekly ? "WARFARE_MEIZHOUZONGSHU" : "WARFARE_MEIRIZONGSHU") + ":" +
                    (limit > 0 ? std::to_string(limit) : "N"));
    }
    if (ui::Control* c = mElemList[n + "_num"]) c->setTitle(hasPrice(sellRow) ? sellRow.get("price").toString() : "N");
    applyPurchaseState(n, sellRow, points());
    // Lists count from 1: get(1) gives the goods and get(2) the sell row in the code that reads
    // this entry.
    controlDataTable[n] = Value::list({goodsValue, sellRow});
    controlDataTable[n + "_confirm"] = goods->getProperty("id");
}

// Decides whether a row can be bought and, if not, why. It is separate from the painting so that a
// change of points can rerun it on rows already shown, with `held` read once for all of them.
void PointShopFrame::applyPurchaseState(const std::string& n, const Value& sellRow, int64_t held) {
    const bool affordable = hasPrice(sellRow) && sellRow.get("price").toInteger() <= held;
    // With a price of 300 and 250 points held, the button is disabled and the reason is
    // kPointsShort; with 300 held it is open. A row without a price is treated like one that is
    // too expensive.
    bool enabled = affordable;
    Value reason = affordable ? Value() : Value(kPointsShort);
    const bool weekly = weeklyRows() && sellRow.get("weekLimit").toInteger() > 0;
    // The count must come from the same period as the limit, so the same weekly test is used here
    // as for the limit itself.
    const int key = weekly ? opSaveRecordKey::itemMgrWeekLimit : opSaveRecordKey::itemMgrCountLimit;
    const Value record = getSaveRecord(key);
    const Value count = record.isTable() ? record.get(sellRow.get("Id")) : Value();
    // No recorded count leaves the text with the full limit in place, and the points alone decide.
    if (!count.isNil()) {
        const int64_t limit = sellRow.get(weekly ? "weekLimit" : "limit").toInteger();
        // With a limit of 5 and a count of 2 the text shows 3; with a count of 5 it shows 0 and
        // the row closes. A limit of 0 means unlimited.
        if (limit > 0) {
            if (ui::Control* c = mElemList[n + "_tips"])
                c->setTitle(Localize_cns(weekly ? "WARFARE_MEIZHOUZONGSHU" : "WARFARE_MEIRIZONGSHU") + ":" +
                            std::to_string(limit - count.toInteger()));
            if (count.toInteger() >= limit) {
                // Checked after the points, so a used-up limit wins as the reason even when the
                // points are short too.
                enabled = false;
                reason = Value(kLimitReached);
            }
        }
    }
    if (ui::Control* c = mElemList[n + "_confirm"]) c->setEnabled(enabled);
    if (ui::Control* c = mElemList[n + "_btnTips"]) c->setVisible(!enabled);
    // Nil while the row can be bought, which onClickTipe takes as nothing to say.
    controlDataTable[n + "_btnTips"] = reason;
}

void PointShopFrame::updateWarfarePoint(const Value&) {
    // A hidden shop has no painted rows to update.
    if (!isVisible()) return;
    const int64_t held = points();
    if (ui::Control* c = mElemList["count_num"]) c->setTitle(std::to_string(held));
    // Covers just the rows painted now. Rows that scroll into view later read the points
    // themselves when they are painted.
    for (ui::Control* row : itemWindowList) {
        const auto found = controlDataTable.find(row->name());
        if (found == controlDataTable.end()) continue;
        applyPurchaseState(row->name(), found->second.get(2), held);
    }
}

// ---- events and taps

void PointShopFrame::onItemSellListEvent(const Value& args) {
    // The event also comes for other sell ids, and those must not rebuild this shop.
    if (args.get("sellId").toInteger() == sellId()) refreshFrame();
}

void PointShopFrame::onItemGainEvent(const Value& args) {
    if (buyInfo.isNil()) return;
    const Value row = buyInfo;
    // Cleared before the entries are compared, so the first gain after a purchase ends the wait
    // even if it is another item, and a later gain cannot be reported as bought.
    buyInfo = Value();
    if (row.get("itemEntry").toInteger() != args.get("itemEntryId").toInteger()) return;
    // A missing count is taken as 1 and anything lower is raised to 1. A price of 300 with a count
    // of 2 reports 600 points.
    const int64_t count = std::max<int64_t>(1, args.get("count").toInteger(1));
    MsgSystem::getInstance()->LocalizeTipsHandler(
        boughtTip(), Value::list({row.get("price").toInteger() * count, row.get("itemEntry")}));
    afterBought();
}

void PointShopFrame::onClickExchange(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    const std::string name = button->name();
    if (!controlDataTable.contains(name)) return;
    // Cuts the suffix to get back to the row's name: "r_confirm" has 9 characters, less 8 leaves
    // "r". This handler must therefore be attached to _confirm buttons only.
    const std::string rowName = name.substr(0, name.size() - std::string("_confirm").size());
    const auto pair = controlDataTable.find(rowName);
    if (pair == controlDataTable.end()) return;
    auto* deal = WngMrg::getInstance()->getWindow<NpcItemDealFrame>("NpcItemDealFrame");
    if (!deal) return;
    deal->showFrameWithCurrency(
        pair->second.get(2), pair->second.get(1), static_cast<double>(points()),
        [rowName](Object* owner, const Value&, int64_t) {
            auto* shop = dynamic_cast<PointShopFrame*>(owner);
            if (!shop) return;
            const auto again = shop->controlDataTable.find(rowName);
            if (again != shop->controlDataTable.end()) shop->buyInfo = again->second.get(2);
        },
        this);
}

void PointShopFrame::onClickTipe(const Value& args) {
    const ui::Control* catcher = ui::controlOf(args["window"]);
    if (!catcher) return;
    const auto found = controlDataTable.find(catcher->name());
    // The catcher overlies the buy button, and a nil reason means the row is open, so no tip is
    // shown.
    if (found == controlDataTable.end() || found->second.isNil()) return;
    const int64_t reason = found->second.toInteger();
    if (reason == kPointsShort) MsgSystem::getInstance()->AddTagTips(Localize_cns(pointsShortTip()));
    if (reason == kLimitReached) MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAOGOUMAISHULIANG"));
}

void PointShopFrame::onClickWindow(const Value& args) {
    const ui::Control* row = ui::controlOf(args["window"]);
    if (!row) return;
    const auto found = controlDataTable.find(row->name());
    if (found == controlDataTable.end()) return;
    Item* goods = Item::from(found->second.get(1));
    if (!goods) return;
    // Set before the hint opens, so the item already carries the mark when showItemHint receives
    // it.
    if (goods->isEquip()) goods->setProperty("equip_preview", 1);
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"source", "shop"},
                       {"logicItem", found->second.get(1)},
                       {"petInfo", Value()},
                       {"spaceX", args.get("x")},
                       {"spaceY", args.get("y")},
                       {"superFrame", Value(static_cast<Object*>(this))},
                       {"nameList", Value::list({Localize_cns("TAKE_BACK"), Localize_cns("ITEMTRADECENTER_SELL_RESELL")})}}));
}

// ---- the members

WindowDesc WarfareExchangeFrame::describe() { return pointShopDesc("Activity/Warfare/WarfareExchangeFrame"); }
int64_t WarfareExchangeFrame::sellId() const { return WUDOU_SELLID; }
int64_t WarfareExchangeFrame::points() const {
    auto* a = GetActivityAs<WarfareActivity>(ActivityDefine::Warfare);
    // Without the activity the shop counts 0 points, so every priced row is shown as too
    // expensive.
    return a ? a->getWarfarePoint() : 0;
}
void WarfareExchangeFrame::sendPointsRequest() const {
    if (auto* a = GetActivityAs<WarfareActivity>(ActivityDefine::Warfare)) a->queryWarfarePoint();
}

WindowDesc WarfareTeamExchangeFrame::describe() { return pointShopDesc("Activity/Warfare/WarfareTeamExchangeFrame"); }
// The team shop has its own sell id and takes its points from the team activity, so the two shops
// share neither goods list nor balance.
int64_t WarfareTeamExchangeFrame::sellId() const { return WUDOUTEAM_SELLID; }
int64_t WarfareTeamExchangeFrame::points() const {
    auto* a = GetActivityAs<WarfareActivity>(ActivityDefine::TeamWarfare);
    return a ? a->getWarfarePoint() : 0;
}
void WarfareTeamExchangeFrame::sendPointsRequest() const {
    if (auto* a = GetActivityAs<WarfareActivity>(ActivityDefine::TeamWarfare)) a->queryWarfarePoint();
}

}  // namespace rpg
