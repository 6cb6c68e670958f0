/*
 * Runs the arena shop window: a tab of goods paid for with arena points and a tab of rank
 * milestone prizes. The sell-list event rebuilds itemSellList, and refreshStoreWindow redraws the
 * goods rows from it, as it also does when the hero's data changes or an item is gained. A
 * purchase stays in buyInfo until both the drop in points and the item have been seen, and then
 * one tip is shown. Prize rows are built in onLoad, and applyPrizeStates later sets their claim
 * buttons from the stored state list. Control names carry a 1-based row number, which the click
 * handlers turn back into a position.
 */
#include "game/ui/Activity/Champion/ChampionStoreFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/messages/EntryPageMessages.h"
#include "game/logic/messages/PointShopMessages.h"
#include "game/logic/messages/ShopMessages.h"
#include "game/logic/systems/Champion.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PointShopNews.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ShopRecords.h"
#include "game/ui/Activity/Champion/ChampionFrame.h"
#include "game/ui/Activity/Champion/ChampionMilestones.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// These two prefixes tie the rows to their handlers: the lists name their rows from them, and
// rowOf and the name lookups below expect prefix, "_item" and number.
constexpr const char* kStoreList = "store_list";
constexpr const char* kPrizeList = "prize_list";
constexpr const char* kStoreMilestones = "data\\config\\ExcitingPoint\\ExciteJJCRank.csv";

int64_t arenaPoints() { return GetHeroProperty("JJCPoint").toInteger(); }
// The row number of a row control name ("store_list_item3_btn" -> 3), 0 for none.
int rowOf(const std::string& name, const std::string& list) {
    const std::string prefix = list + "_item";
    if (name.rfind(prefix, 0) != 0) return 0;
    // atoi stops at the first character that is not a digit, so "12_icon_bg" gives 12. A name with
    // no digits there gives 0, which the callers reject as a row number.
    return std::atoi(name.c_str() + prefix.size());
}
}  // namespace

WindowDesc ChampionStoreFrame::describe() {
    // store_area and prize_area cover the same rectangle, so selectTab has to hide one whenever it
    // shows the other.
    return {.path = "Activity/Champion/ChampionStoreFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Window, .name = "bg", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
                 .scale_image = "diKuang1"},
                {.index_type = T::Button, .name = "store_tab", .x = 40, .y = 40, .w = 200, .h = 64,
                 .titleKey = "CHAMPION_STORE_DLG_TITLE", .font = "ht_24_cc_stroke_ublack", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &ChampionStoreFrame::onOpenWindow},
                {.index_type = T::Button, .name = "prize_tab", .x = 260, .y = 40, .w = 200, .h = 64, .titleKey = "FIRST_ENTER",
                 .font = "ht_24_cc_stroke_ublack", .color = "white", .scale_image = "anNiu7_default",
                 .event_name = E::MouseUp, .fun_index = &ChampionStoreFrame::onOpenWindow},
                {.index_type = T::Button, .name = "close_btn", .x = 480, .y = 40, .w = 140, .h = 64, .titleKey = "RETURN_TITLE",
                 .font = "ht_24_cc_stroke_ublack", .color = "white", .scale_image = "anNiu1_default",
                 .event_name = E::MouseUp, .fun_index = &ChampionStoreFrame::OnClickClose},
                {.index_type = T::Window, .name = "store_area", .x = 0, .y = 110, .w = DESIGN_WIDTH, .h = 840},
                {.index_type = T::Label, .name = "point_icon", .parent = "store_area", .x = 40, .y = 8, .w = 40, .h = 40,
                 .image = "jingJiChang_jiFen"},
                {.index_type = T::Label, .name = "point_num", .parent = "store_area", .x = 90, .y = 8, .w = 300, .h = 40,
                 .font = "ht_24_lc", .color = "white"},
                {.index_type = T::RichDisplayer, .name = "rank_tip", .parent = "store_area", .x = 20, .y = 780, .w = 600, .h = 40},
                {.index_type = T::Window, .name = "prize_area", .x = 0, .y = 110, .w = DESIGN_WIDTH, .h = 840},
            }};
}

// ---- life

void ChampionStoreFrame::init(Args&) {
    itemSellList.clear();
    createNum = 0;
    milestones::readRows(kStoreMilestones);
}

// createControls must run first, because both scroll lists are placed inside areas it creates. The
// prize rows in turn need prizeList_ and its scroll widget.
void ChampionStoreFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    list_ = UIScrollList::New(mRootFrame, elem("store_area"));
    list_->createScrollWidget(kStoreList, mElemList, ui::Rect::xywh(20, 60, kRowW, 700));
    prizeList_ = UIScrollList::New(mRootFrame, elem("prize_area"));
    prizeList_->createScrollWidget(kPrizeList, mElemList, ui::Rect::xywh(20, 10, kRowW, 820));
    buildPrizeRows();
    // hideWnd is handed to the slides here, which is why OnClickClose starts slideOut and does not
    // hide the window itself.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

// The list pointers are cleared after deletion because event handlers and redraws test them before
// use. prizeShowList goes too, since its keys are names of controls in the unloaded window;
// buildPrizeRows fills it again.
void ChampionStoreFrame::onUnLoad() {
    slides_.drop();
    if (list_) Delete(list_);
    if (prizeList_) Delete(prizeList_);
    list_ = prizeList_ = nullptr;
    createNum = 0;
    prizeShowList.clear();
}

// Handlers are registered before the sell list is requested, so the answer finds a listener. Until
// it comes, refreshStoreWindow paints the goods already held.
void ChampionStoreFrame::onShow() {
    BaseWnd::onShow();
    slides_.show(0, false);
    RegisterEvent(EventDefine::ITEM_SELL_LIST, &ChampionStoreFrame::onItemSellListEvent, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &ChampionStoreFrame::onHeroInfoUpdateEvent, this);
    RegisterEvent(EventDefine::ITEM_GAIN, &ChampionStoreFrame::onItemGainEvent, this);
    RegisterEvent(EventDefine::EXCITE_DATA, &ChampionStoreFrame::setPrizeStateList, this);
    if (firstShow_) {
        firstShow_ = false;
        milestones::askList("singlejjc");
    }
    // Each show starts on the store tab, so a caller that wants the prizes must call showByType
    // after showing the window.
    selectTab(1);
    refreshStoreWindow();
    sendItemSellList(Message_C2G_ITEM_SELL_LIST::NPC_TYPE, kShopId);
    // States can be stored while the window is hidden, through layerCall, which paints nothing.
    // This call brings the buttons up to date with them.
    applyPrizeStates();
}

void ChampionStoreFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_SELL_LIST, &ChampionStoreFrame::onItemSellListEvent, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &ChampionStoreFrame::onHeroInfoUpdateEvent, this);
    UnRegisterEvent(EventDefine::ITEM_GAIN, &ChampionStoreFrame::onItemGainEvent, this);
    UnRegisterEvent(EventDefine::EXCITE_DATA, &ChampionStoreFrame::setPrizeStateList, this);
    slides_.hide();
    BaseWnd::onHide();
}

Value ChampionStoreFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updatePrizeStateList") {
        updatePrizeStateList(args);
        return Value();
    }
    return BaseWnd::layerCall(operation, args);
}

void ChampionStoreFrame::showByType(int showType) {
    // Values other than 2 leave the current tab as it is.
    if (showType == 2) selectTab(2);
}

// Only 2 means the prize tab; any other number shows the store.
void ChampionStoreFrame::selectTab(int which) {
    tab = which;
    if (ui::Control* c = elem("store_area")) c->setVisible(which != 2);
    if (ui::Control* c = elem("prize_area")) c->setVisible(which == 2);
}

void ChampionStoreFrame::onOpenWindow(const Value& args) {
    const ui::Control* b = ui::controlOf(args["window"]);
    if (b) selectTab(b->name() == "prize_tab" ? 2 : 1);
}

void ChampionStoreFrame::OnClickClose(const Value&) { slides_.slideOut(); }

// ---- the store tab

void ChampionStoreFrame::onItemSellListEvent(const Value& args) {
    // The event is raised for other shops as well, so the shop id is checked before the held goods
    // are thrown away. list_ is null while the window is not loaded.
    if (args.get("sellId").toInteger() != kShopId || !list_) return;
    // The event only signals that the goods are ready: they are read from the item system's NPC
    // shop store and cut off at storeMaxNum, before sorting.
    itemSellList.clear();
    for (Item* goods : ItemSystem::getInstance()->getStore(itemRefStore::NpcShop)->getItemListBatch(kShopId)) {
        if (itemSellList.size() >= storeMaxNum) break;
        itemSellList.emplace_back(static_cast<Object*>(goods));
    }
    // Dearest first, and for equal prices the higher entry first: (price 50, entry 7), (200, 3),
    // (50, 9) become (200, 3), (50, 9), (50, 7). This order decides more than looks, since
    // refreshStoreWindow and onclickbuyitem use the row number to pick the row of SellItemConfig.
    // If the two orders differ, the entries do not match and the buy button is disabled.
    std::stable_sort(itemSellList.begin(), itemSellList.end(), [](const Value& a, const Value& b) {
        const Item *ia = Item::from(a), *ib = Item::from(b);
        const int64_t pa = ia->getProperty("buy_price").toInteger(), pb = ib->getProperty("buy_price").toInteger();
        if (pa != pb) return pa > pb;
        return ia->getProperty("entry").toInteger() > ib->getProperty("entry").toInteger();
    });
    refreshStoreWindow();
    list_->refreshScroll(true);
}

// A change in points alters the balance, the price colours and which buttons are enabled, and it
// may complete a pending purchase.
void ChampionStoreFrame::onHeroInfoUpdateEvent(const Value&) { refreshStoreWindow(); }

void ChampionStoreFrame::onItemGainEvent(const Value& args) {
    // Matched by entry, so gaining some other item does not complete the purchase; it just leads
    // to a redraw.
    if (buyInfo && buyInfo->entry == args.get("itemEntryId").toInteger()) {
        buyInfo->itemOk = true;
        tryBoughtTip();
    }
    refreshStoreWindow();
}

// The points and the item may arrive in either order, so both handlers call this and the first
// call does nothing. buyInfo is emptied before the message goes out, so one purchase gives one
// tip.
void ChampionStoreFrame::tryBoughtTip() {
    if (!buyInfo || !buyInfo->pointsOk || !buyInfo->itemOk) return;
    const BuyInfo done = *buyInfo;
    buyInfo.reset();
    MsgSystem::getInstance()->LocalizeTipsHandler("CHAMPION_BUY_ITEM_TIPS", Value::list({done.price, done.entry}));
}

void ChampionStoreFrame::refreshStoreWindow() {
    if (!list_) return;
    const int64_t held = arenaPoints();
    if (ui::Control* c = elem("point_num")) c->setTitle(std::to_string(held));
    // The points half is proved by an exact balance: with 500 points at the click and a price of
    // 120, pointsOk is set when 380 are held. The test sits in the redraw because that runs on
    // each hero update.
    if (buyInfo && !buyInfo->pointsOk && held == buyInfo->points - buyInfo->price) {
        buyInfo->pointsOk = true;
        tryBoughtTip();
    }
    list_->clearItemList();
    const Value rows = SellItemConfig(kShopId);
    const Value bought = getSaveRecord(opSaveRecordKey::itemMgrCountLimit);
    for (size_t k = 0; k < itemSellList.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        const Item* goods = Item::from(itemSellList[k]);
        if (!goods) continue;
        drawGoods(n, itemSellList[k]);
        const std::string name = std::string(kStoreList) + "_item" + std::to_string(n);
        const Value entry = goods->getProperty("entry");
        // The purchase count is looked up by the Id of the config row that sells this entry. The
        // goods' own id is used when no row matches, and the last match wins if several do.
        Value key = goods->getProperty("id");
        for (size_t r = 1; r <= rows.len(); ++r) {
            const Value row = rows.get(Value(static_cast<int64_t>(r)));
            if (row.get("itemEntry") == entry) key = row.get("Id");
        }
        // The limit comes from the config row at this row's position, not from the row matched by
        // entry above. The entry comparison below checks that both speak of the same goods.
        const Value own = rows.get(Value(n));
        const int64_t limit = own.get("limit").toInteger();
        const Value count = bought.isTable() ? bought.get(key) : Value();
        ui::Control* button = mElemList[name + "_btn"];
        // drawGoods has already set the button from the price and can_buy, so this step must
        // follow it and may only disable. It does so when the limit is used up, when no config row
        // stands at this position, or when that row sells another entry.
        if (button && ((limit != 0 && count.toInteger() >= limit) || !own.isTable() || own.get("itemEntry") != entry))
            button->setEnabled(false);
        // A limit of 0 means no limit and is shown as "N". Otherwise the rest is shown: a limit of
        // 5 with 2 bought gives 3.
        if (ui::Control* c = mElemList[name + "_daily"])
            c->setTitle(format(Localize_cns("CHAMPION_STORE_DAILY_NUM"),
                               limit == 0 ? std::string("N") : std::to_string(limit - count.toInteger())));
    }
    std::string tip;
    // The rank is borrowed from ChampionFrame. If that window is not there, or has no rank yet,
    // the tip is written as empty text, which also wipes an earlier one.
    auto* arena = WngMrg::getInstance()->getWindow<ChampionFrame>("ChampionFrame");
    const std::optional<int64_t> rank = arena ? arena->getMyChampionRank() : std::nullopt;
    if (rank) {
        const int64_t earn = championRankPrize(*rank);
        tip = earn > 0 ? format(Localize_cns("CHAMION_RANK_GET_TIPS"), *rank, earn)
                       : format(Localize_cns("CHAMION_RANK_GET_TIPS1"), *rank);
    }
    WriteRichText(elem("rank_tip"), tip, "linen", "ht_24_cc");
}

// Creates the cells the first time a row is used and then writes the values on each call. A reused
// row may have shown other goods before, so whatever depends on the goods has to be set again
// here, including the parts that are hidden.
void ChampionStoreFrame::drawGoods(int n, const Value& goodsValue) {
    const Item* goods = Item::from(goodsValue);
    auto [row, made] = list_->getItemWindow(n, kRowW, kRowH, 0, 0, 0);
    if (!row) return;
    const std::string r = row->name();
    if (made) {
        ++createNum;
        // The labels lying over a button have touchPassThrough, so a tap on the icon or caption
        // reaches the button below it and its handler. The row number in each name is what those
        // handlers parse.
        ui_util::CreateElem(
            {
                {.index_type = T::Label, .name = r + "_bg", .x = 0, .y = 2, .w = kRowW, .h = kRowH - 4, .scale_image = "wuPinhengTiao"},
                {.index_type = T::Button, .name = r + "_icon_bg", .x = 14, .y = 16, .w = 94, .h = 94, .image = "kuang_1",
                 .event_name = E::MouseUp, .fun_index = &ChampionStoreFrame::onopenitemtips},
                {.index_type = T::Label, .name = r + "_icon", .x = 18, .y = 20, .w = 86, .h = 86, .touchPassThrough = true},
                {.index_type = T::Label, .name = r + "_caption", .x = 14, .y = 84, .w = 94, .h = 24,
                 .font = "ht_18_cc_stroke_ublack", .touchPassThrough = true},
                {.index_type = T::Label, .name = r + "_name", .x = 124, .y = 14, .w = 280, .h = 30, .font = "ht_24_lc"},
                {.index_type = T::Label, .name = r + "_desc", .x = 124, .y = 50, .w = 300, .h = 26, .font = "ht_20_lc",
                 .color = "navajowhite"},
                {.index_type = T::Label, .name = r + "_daily", .x = 124, .y = 84, .w = 300, .h = 26, .font = "ht_20_lc",
                 .color = "oldlace"},
                {.index_type = T::Button, .name = r + "_btn", .x = 434, .y = 32, .w = 150, .h = 60, .font = "ht_24_cc_stroke_ublack",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &ChampionStoreFrame::onclickbuyitem},
                {.index_type = T::Label, .name = r + "_btnIcon", .parent = r + "_btn", .x = 10, .y = 12, .w = 36, .h = 36,
                 .image = "jingJiChang_jiFen", .touchPassThrough = true},
            },
            mRootFrame, mElemList, this, row);
    }
    const int64_t price = goods->getProperty("buy_price").toInteger();
    const int64_t held = arenaPoints();
    const int64_t type = goods->getRefProperty("type").toInteger();
    const Value entry = goods->getProperty("entry");
    const std::string icon = goods->getRefProperty("Icon").toString();
    // Goods without an icon fall back to "item_10001".
    if (ui::Control* c = mElemList[r + "_icon"]) c->setImage("item_" + (icon.empty() ? std::string("10001") : icon));
    const std::string name = goods->getName();
    ui::Control* nameLabel = mElemList[r + "_name"];
    if (nameLabel) nameLabel->setTitle(name.empty() ? "name err" : name);
    if (ui::Control* c = mElemList[r + "_desc"]) c->setTitle(goods->GetShortTips());
    ui::Control* caption = mElemList[r + "_caption"];
    ui::Control* frame = mElemList[r + "_icon_bg"];
    // Both ends of the equipment range are inclusive. Other items take their colour from the item
    // system, with ITEM_TYPE_GOODS forced to white, and show a caption if the entry has one.
    // Equipment takes frame and colour from its quality.
    if (type < opItemType::PLAYER_EQUIP_START || type > opItemType::PLAYER_EQUIP_END) {
        const ItemSystem::ImageName look = ItemSystem::getInstance()->getImageName(*goods);
        const std::string color = type == opItemType::ITEM_TYPE_GOODS ? "white" : look.color;
        if (nameLabel) nameLabel->setTitleColor(ui::colorByName(color.empty() ? "white" : color));
        const EntryImageName byEntry = GetItemImageNameByEntryId(entry);
        // A nil quality gives an empty name here, which the next line replaces with the plain
        // frame "kuang_1".
        const std::string fixed = byEntry.quality.isNil() ? "" : EquipQualityImage(static_cast<int>(byEntry.quality.toInteger()));
        if (frame) frame->setImage(fixed.empty() ? "kuang_1" : fixed);
        if (caption) {
            caption->setVisible(!byEntry.caption.isNil());
            caption->setTitle(byEntry.caption.toString());
        }
    } else {
        const ItemQualityFrame look = GetItemQualityImageNameByEntryId(entry);
        if (frame) frame->setImage(look.image.empty() ? "kuang_1" : look.image);
        if (nameLabel) nameLabel->setTitleColor(ui::colorByName(look.color.empty() ? "white" : look.color));
        // The row may have held a captioned item before, so the caption is hidden explicitly.
        if (caption) caption->setVisible(false);
    }
    if (ui::Control* b = mElemList[r + "_btn"]) {
        // The leading spaces push the price to the right, away from the point icon at the button's
        // left edge.
        b->setTitle("   " + std::to_string(price));
        b->setTitleColor(ui::colorByName(price <= held ? "white" : "red"));
        // can_buy counts only when it is a boolean. With false the button is off whatever the
        // price; with true, or with no boolean, the points decide, and a price equal to the
        // balance is still affordable.
        b->setEnabled(!goods->getProperty("can_buy").isBool() || goods->getProperty("can_buy").asBool() ? price <= held
                                                                                                         : false);
    }
}

void ChampionStoreFrame::onclickbuyitem(const Value& args) {
    const ui::Control* b = ui::controlOf(args["window"]);
    if (!b) return;
    const int n = rowOf(b->name(), kStoreList);
    // Row numbers start at 1 and the vector at 0. The upper check matters because the held goods
    // can shrink when a new sell list arrives.
    if (n < 1 || static_cast<size_t>(n) > itemSellList.size()) return;
    const Item* goods = Item::from(itemSellList[static_cast<size_t>(n) - 1]);
    if (!goods) return;
    const int64_t price = goods->getProperty("buy_price").toInteger();
    // The balance is noted before anything is sent, because refreshStoreWindow compares later
    // balances with it. A new click replaces a purchase that is still pending.
    buyInfo = BuyInfo{arenaPoints(), goods->getProperty("entry").toInteger(), price, false, false};
    const Value own = SellItemConfig(kShopId).get(Value(n));
    // Goods whose config row has pop set to 1 ask first. The answer comes later through
    // DialogCallBack, so the goods' id is kept rather than the row number, which a new sell list
    // could give to other goods.
    if (own.get("pop").toInteger() == 1) {
        confirmUid_ = goods->getProperty("id");
        MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("CHAMPION_BUY_ITEM_TIPS"), price, goods->getName()) + "？",
                                                this);
        return;
    }
    sendBuy(goods->getProperty("id"));
}

void ChampionStoreFrame::DialogCallBack(bool result, const Value&) {
    // Declining sends no request.
    if (result) sendBuy(confirmUid_);
}

void ChampionStoreFrame::sendBuy(const Value& uid) {
    // One click buys one piece, paid in arena points.
    sendItemBuy(kShopId, uid.toInteger(), 1, opItemUnit::JJC_POINT);
}

void ChampionStoreFrame::onopenitemtips(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    if (!c) return;
    const int n = rowOf(c->name(), kStoreList);
    if (n < 1 || static_cast<size_t>(n) > itemSellList.size()) return;
    Item* goods = Item::from(itemSellList[static_cast<size_t>(n) - 1]);
    if (!goods) return;
    // Set on the held goods themselves before the hint is opened, and only for equipment.
    if (goods->isEquip()) goods->setProperty("equip_preview", 1);
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"source", "shop"},
                       {"logicItem", itemSellList[static_cast<size_t>(n) - 1]},
                       {"spaceX", args.get("x")},
                       {"spaceY", args.get("y")},
                       {"superFrame", Value(static_cast<Object*>(this))},
                       {"nameList", Value::list({Localize_cns("TAKE_BACK"), Localize_cns("ITEMTRADECENTER_SELL_RESELL")})}}));
}

// ---- the milestone tab

void ChampionStoreFrame::buildPrizeRows() {
    // Rows follow the table's order, so row k belongs to element k - 1 of readRows;
    // applyPrizeStates and onClickGetPrize rely on this. The claim buttons start disabled and stay
    // so until a state list enables them.
    if (!prizeList_) return;
    prizeList_->clearItemList();
    prizeShowList.clear();
    int k = 0;
    for (const milestones::Row& m : milestones::readRows(kStoreMilestones)) {
        auto [row, made] = prizeList_->getItemWindow(++k, kRowW, 130, 0, 6, 0);
        if (!row) continue;
        const std::string r = row->name();
        std::vector<ElemInfo> cells = {
            {.index_type = T::Label, .name = r + "_bg", .x = 0, .y = 0, .w = kRowW, .h = 130, .scale_image = "wuPinhengTiao"},
            {.index_type = T::Label, .name = r + "_title", .x = 16, .y = 6, .w = 400, .h = 30, .font = "ht_24_lc", .color = "gold"},
            {.index_type = T::Button, .name = r + "_get", .x = 440, .y = 40, .w = 140, .h = 60, .titleKey = "TASK_EDIT_ACCEPT",
             .font = "ht_24_cc_stroke_ublack", .color = "white", .scale_image = "anNiu7_default",
             .event_name = E::MouseUp, .fun_index = &ChampionStoreFrame::onClickGetPrize, .enabled = false},
        };
        const std::vector<milestones::Prize> prizes = milestones::prizesOf(m);
        for (size_t p = 0; p < prizes.size(); ++p) {
            const std::string cell = r + "_prize" + std::to_string(p + 1);
            const float x = 16 + static_cast<float>(p) * 130;
            const milestones::Prize& prize = prizes[p];
            std::string image = prize.kind == "gold" ? "zhuanShi" : prize.kind == "coin" ? "jinBi" : "";
            std::string frameImage = "kuang_1";
            Value caption;
            if (prize.kind == "item") {
                const EntryImageName look = GetItemImageNameByEntryId(prize.entry);
                image = look.image;
                caption = look.caption;
                // A quality given with the prize takes precedence over the one derived from its
                // entry. If neither yields a frame image, the plain one is used.
                frameImage = prize.quality.isNil() ? GetItemQualityImageNameByEntryId(prize.entry).image
                                                   : EquipQualityImage(static_cast<int>(prize.quality.toInteger()));
                if (frameImage.empty()) frameImage = "kuang_1";
                // Only items are entered, keyed by cell name, so a tap on a gold or coin cell
                // finds nothing in onOpenPrizeItemTips and opens no hint.
                prizeShowList[cell] = prize.entry;
            }
            cells.push_back({.index_type = T::Button, .name = cell, .x = x, .y = 40, .w = 70, .h = 70, .image = frameImage,
                             .event_name = E::MouseUp, .fun_index = &ChampionStoreFrame::onOpenPrizeItemTips});
            cells.push_back({.index_type = T::Label, .name = cell + "_icon", .x = x + 4, .y = 44, .w = 62, .h = 62, .image = image,
                             .touchPassThrough = true});
            cells.push_back({.index_type = T::Label, .name = cell + "_num", .x = x + 72, .y = 70, .w = 56, .h = 28,
                             .font = "ht_20_lc", .color = "white", .touchPassThrough = true});
            // The caption cell exists only for prizes that have a caption, which is why the text
            // pass below checks for the name first.
            if (!caption.isNil())
                cells.push_back({.index_type = T::Label, .name = cell + "_caption", .x = x, .y = 92, .w = 70, .h = 22,
                                 .font = "ht_18_cc_stroke_ublack", .touchPassThrough = true});
        }
        // The cell descriptions are put together for each row but turned into controls only for a
        // new one. The texts below are written either way.
        if (made) ui_util::CreateElem(cells, mRootFrame, mElemList, this, row);
        if (ui::Control* c = mElemList[r + "_title"]) c->setTitle(format(Localize_cns("TITLE_TIP_ENTER_GET"), m.threshold));
        for (size_t p = 0; p < prizes.size(); ++p) {
            const std::string cell = r + "_prize" + std::to_string(p + 1);
            if (ui::Control* c = mElemList[cell + "_num"])
                c->setTitle(prizes[p].kind == "item" ? "x" + std::to_string(prizes[p].amount) : std::to_string(prizes[p].amount));
            if (mElemList.contains(cell + "_caption"))
                if (ui::Control* c = mElemList[cell + "_caption"]) c->setTitle(GetItemImageNameByEntryId(prizes[p].entry).caption.toString());
        }
    }
    prizeList_->refreshScroll(true);
}

// With no state list yet, one is requested and 0 is returned at once, so the caller has to ask
// again after the answer. Later only milestones marked CANNOT_GET count as still ahead; one
// missing from the list is not offered.
int64_t ChampionStoreFrame::getNearRankPrize(int64_t selfRank) {
    if (!savePrizeStateList.isTable()) {
        milestones::askList("singlejjc");
        return 0;
    }
    return milestones::nearestBelow(milestones::readRows(kStoreMilestones), selfRank, [&](int64_t index) {
        const Value state = savePrizeStateList.get(Value(index));
        return !state.isNil() && state.toInteger() == milestones::CANNOT_GET;
    });
}

void ChampionStoreFrame::setPrizeStateList(const Value& args) {
    if (args.get("exciteType").toString() != "singlejjc") return;
    updatePrizeStateList(args.get("exciteData"));
    // The states are stored even when hidden; onShow paints them later.
    if (isVisible()) applyPrizeStates();
}

// The list is keyed by milestone index, but buttons are named by position, so each index is first
// looked up in the table. An index found at position 4 belongs to "prize_list_item5_get".
void ChampionStoreFrame::applyPrizeStates() {
    const Table* list = savePrizeStateList.tablePtr();
    if (!list || !prizeList_) return;
    const std::vector<milestones::Row>& rows = milestones::readRows(kStoreMilestones);
    for (const auto& [index, state] : *list) {
        const int64_t wanted = index.toInteger();
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const milestones::Row& r) { return r.index == wanted; });
        ui::Control* button = nullptr;
        if (at != rows.end()) {
            const std::string name = std::string(kPrizeList) + "_item" + std::to_string(at - rows.begin() + 1) + "_get";
            if (mElemList.contains(name)) button = mElemList[name];
        }
        if (!button) {
            // The list is a map in no set order: one stray index must not leave the rest stale.
            Log::Error("ChampionStoreFrame.updateFirstPassWnd prize_window_ is nil");
            continue;
        }
        const int64_t s = state.toInteger();
        // The button works only for CAN_GET. CANNOT_GET shares its caption but stays disabled, and
        // any other state gets the second caption.
        button->setEnabled(s == milestones::CAN_GET);
        button->setTitle(Localize_cns(s == milestones::CANNOT_GET || s == milestones::CAN_GET ? "LINGQU" : "YILINGQU"));
    }
}

void ChampionStoreFrame::onClickGetPrize(const Value& args) {
    const ui::Control* b = ui::controlOf(args["window"]);
    if (!b) return;
    const int k = rowOf(b->name(), kPrizeList);
    const std::vector<milestones::Row>& rows = milestones::readRows(kStoreMilestones);
    if (k < 1 || static_cast<size_t>(k) > rows.size()) return;
    // The row's position is turned back into the milestone's index, which is what the server
    // expects. The button is left as it is; a new state list changes it.
    sendExciteGetPrize("singlejjc", rows[static_cast<size_t>(k) - 1].index);
}

void ChampionStoreFrame::onOpenPrizeItemTips(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    if (!c) return;
    const auto found = prizeShowList.find(c->name());
    if (found == prizeShowList.end()) return;
    const Value entry = found->second;
    Value fields = Value::record({{"entry", entry}});
    // The first item is built only to learn whether the entry is equipment. If so, preview and
    // quality fields are added, and the item to be shown is built anew from the completed record.
    const ItemPtr probe = Item::New(fields);
    if (probe && probe->isEquip()) {
        fields.set("equip_preview", 1);
        fields.set("equip_quality", GetDataRow("Legendequip", entry).get("quality"));
    }
    const ItemPtr preview = Item::New(fields);
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"source", "shop"},
                       {"logicItem", Value(static_cast<Object*>(preview.get()))},
                       {"superFrame", Value(static_cast<Object*>(this))},
                       {"inorgeLocation", true},
                       {"nameList", Value::list({Localize_cns("TAKE_BACK"), Localize_cns("ITEMTRADECENTER_SELL_RESELL")})}}));
}

}  // namespace rpg
