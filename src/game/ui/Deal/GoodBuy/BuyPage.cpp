/*
 * Lists what the trading post offers and buys from it, for four kinds of goods. onShow requests
 * the list; when it arrives, onRefresh makes items of its entries, lets the page's own listed()
 * filter and order them, and rebuilds the rows. A tap leads to openDialog, and the quantity
 * confirmed in DealItemFrame comes back to SendSellmessage, which sends the request. Rows count
 * from 1 while `list` counts from 0, so the methods taking a row number read list[i - 1].
 */
#include "game/ui/Deal/GoodBuy/BuyPage.h"

#include <algorithm>

#include "engine/ui/Colors.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TradeData.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
// Centres the view in a width of 640.
constexpr float kAreaX = (640 - BuyPage::kViewW) / 2;
constexpr float kAreaY = 150;
constexpr float kSucaiAreaY = 205;
const char* const kSmallFont = "ht_20_lc_stroke_ublack";

int64_t subtypeOf(const ItemPtr& item) { return item->getRefProperty("subtype").toInteger(); }
int64_t amountOf(const Value& entry, const char* price) { return entry.get(price).get("amount").toInteger(); }

// The parts of a row; each name ends with the row number.
constexpr std::string_view kRowParts[] = {"item_row_",  "item_info_",   "item_image_bg_",   "item_image",
                                          "item_caption_", "item_name_", "buy_number_",     "solo_buy_num_",
                                          "sell_title_", "sell_money_image_", "sell_money_", "item_buy_",
                                          "buy_title_", "buy_money_image_", "buy_money_"};
}  // namespace

// The deal type picks the list to request and also names the page's area, which keeps the control
// names of two pages apart. The super type serves only to size the content before the first list.
BuyPage::BuyPage(BaseWnd* window, ui::Control* rootFrame, int dealType, int superType, float areaY)
    : TradePage(window, rootFrame, "buy_page_" + std::to_string(dealType),
                // Until the first list the content is a bag page of the page's kind.
                {.x = kAreaX, .y = areaY, .w = kViewW, .h = kViewH,
                 .firstHeight = static_cast<float>(defaultValue::PACKET_PAGE_SIZE[superType]) * kRowH}),
      dela_type(dealType),
      superType_(superType) {}

// A page destroyed while still shown would otherwise leave handlers pointing at it.
BuyPage::~BuyPage() {
    UnRegisterEvent(EventDefine::ITEM_LINGSHI_SHOP_LIST, &BuyPage::onRefresh, this);
    UnRegisterEvent(EventDefine::ITEM_LIMIT_UPDATE, &BuyPage::refreshLimit, this);
}

// One list serves the four pages although their rows differ: buy_title_, buy_money_image_ and
// buy_money_ are made in SucaiBuyWnd::makeExtra, and item_buy_ only where checksBuy() holds. A new
// row control needs its name stem here too.
std::span<const std::string_view> BuyPage::rowParts() const { return kRowParts; }

// ---- life

void BuyPage::onShow() {
    showArea(true);
    sendTradeList(dela_type);
    // Showing a page that is already shown requests the list again but must not register the
    // handlers a second time. onHide clears the flag.
    if (!shown_) {
        RegisterEvent(EventDefine::ITEM_LINGSHI_SHOP_LIST, &BuyPage::onRefresh, this);
        if (checksBuy()) RegisterEvent(EventDefine::ITEM_LIMIT_UPDATE, &BuyPage::refreshLimit, this);
    }
    shown_ = true;
    firstOpen = true;
}

void BuyPage::onHide() {
    showArea(false);
    UnRegisterEvent(EventDefine::ITEM_LINGSHI_SHOP_LIST, &BuyPage::onRefresh, this);
    UnRegisterEvent(EventDefine::ITEM_LIMIT_UPDATE, &BuyPage::refreshLimit, this);
    shown_ = false;
    stopReveal();
}

// Only remembers the wish, as the list may not be there yet. The next onRefresh with a list of
// this page's type opens the item.
void BuyPage::shortcut1(const Value& id) {
    shortId = id;
    shrtcutBoolean = true;
}

// ---- refreshes

void BuyPage::onRefresh(const Value&) {
    const auto [deals, type] = ItemSystem::getInstance()->GetDealList();
    // The list event does not tell which page it is for, so a list of another deal type is left
    // alone.
    if (type != dela_type) return;
    std::vector<ItemPtr> all;
    if (deals.isTable())
        for (size_t i = 1; i <= deals.len(); ++i) all.push_back(trade::makeRowItem(deals.get(static_cast<int64_t>(i))));
    // `list` has to be replaced before rebuild, because filling a row reads it.
    list = listed(all);
    rebuild();
    if (shrtcutBoolean) {
        // Cleared before the search, so an id that is not on offer is dropped and does not open a
        // dialog at some later refresh.
        shrtcutBoolean = false;
        const std::vector<ItemPtr>& look = shortcutList();
        auto it = std::find_if(look.begin(), look.end(), [&](const ItemPtr& item) {
            // The id may be either the reference's ItemEntry or the item's own entry id; the first
            // item matching one of them wins.
            return item->getRefProperty("ItemEntry").toInteger() == shortId.toInteger() ||
                   item->getEntryId() == shortId.toInteger();
        });
        if (it != look.end()) openDialog(*it);
    }
}

// Updates just the day's labels, without rebuilding rows or moving the view. Rows not made yet are
// passed over, since fillRow calls fillLimit for them when they are filled. Row numbers beyond the
// list are skipped because fillLimit indexes it without a test.
void BuyPage::refreshLimit(const Value&) {
    if (list.empty() || !checksBuy()) return;
    const int n = static_cast<int>(list.size());
    if (ui::LazyRows* made = rows())
        made->forEachMade([this, n](int i, ui::Control*) {
            if (i <= n) fillLimit(i);
        });
}

// Needs a row number from 1 to the list's size. The label is hidden when no daily limit applies; a
// limit that is used up still shows, with 0.
void BuyPage::fillLimit(int i) {
    ui::Control* label = control(part("solo_buy_num_", i));
    if (!label) return;
    const std::optional<int64_t> left =
        checksBuy() ? trade::leftToday(list[static_cast<size_t>(i - 1)]->getEntryId(), true, dela_type) : std::nullopt;
    label->setVisible(left.has_value());
    if (left) label->setTitle(format(Localize_cns("JINTIANGOUMAI"), *left));
}

// ---- rows

void BuyPage::makeRowControls(int i, const std::string& row, float y) {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    const std::string parent = name_ + "_scroll";
    // Two ways to buy: either the whole row is the button, or the row carries its own buy button
    // and the icon opens the tips. The touchPassThrough flags follow from this, so that in the
    // first case a touch on a label or the icon still reaches the row.
    const bool rowTap = !checksBuy();
    auto text = [&](const char* name, float x, float ty, float w, const std::string& color) {
        return ElemInfo{.index_type = T::Label, .name = part(name, i), .parent = row, .x = x, .y = ty, .w = w, .h = 30,
                        .title = "", .font = kSmallFont, .color = color, .touchPassThrough = true};
    };
    // The row's handler is a member of SucaiBuyWnd but is bound to `this`, so a page for which
    // checksBuy() is false has to be a SucaiBuyWnd. Another class answering false would have the
    // handler run on the wrong type.
    std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = parent, .x = 0, .y = y, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = rowTap ? up : ui::UiEvent::None,
         .fun_index = rowTap ? EventHandler(&SucaiBuyWnd::onOpenSell) : EventHandler(), .visible = false,
         .touchPassThrough = !rowTap},
        {.index_type = T::Label, .name = part("item_info_", i), .parent = row, .x = 120, .y = 8, .w = 300, .h = 100,
         .scale_image = "xinXiDi", .touchPassThrough = true},
        {.index_type = T::Label, .name = part("item_image_bg_", i), .parent = row, .x = 10, .y = 8, .w = 100, .h = 100,
         .image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::Button, .name = part("item_image", i), .parent = row, .x = 10, .y = 8, .w = 100, .h = 100,
         .font = "ht_20_cc_stroke_ublack", .event_name = rowTap ? ui::UiEvent::None : up,
         .fun_index = rowTap ? EventHandler() : EventHandler(&BuyPage::onOpenItemTips), .touchPassThrough = rowTap},
        {.index_type = T::Label, .name = part("item_caption_", i), .parent = row, .x = 10, .y = 80, .w = 100, .h = 26,
         .font = "ht_18_cc_stroke_ublack", .color = "white", .visible = false, .touchPassThrough = true},
        text("item_name_", 125, 10, 290, "white"),
        text("buy_number_", 125, 44, 200, "navajowhite"),
        text("solo_buy_num_", 300, 44, 160, "lime"),
        text("sell_title_", 125, 76, 90, "navajowhite"),
        {.index_type = T::Label, .name = part("sell_money_image_", i), .parent = row, .x = 215, .y = 74, .w = 34, .h = 34,
         .image = "jinBi_xiao", .touchPassThrough = true},
        text("sell_money_", 252, 76, 150, "orange"),
    };
    if (!rowTap)
        controls.push_back({.index_type = T::Button, .name = part("item_buy_", i), .parent = row, .x = 440, .y = 25,
                            .w = 140, .h = 66, .titleKey = "BUY", .font = "ht_24_cc_stroke_ublack", .color = "white",
                            .image = "anNiu7", .event_name = up, .fun_index = &BuyPage::onOpenBuy});
    ui_util::CreateElem(controls, root_, elems_, this);
    // Comes after CreateElem because the extra controls name the row as their parent.
    makeExtra(i);
}

// Fills the parts common to the pages and leaves the rest to fillIcon, fillName and fillExtra,
// which a page may replace. Its row number must lie within the list.
void BuyPage::fillRow(int i) {
    const Item& item = *list[static_cast<size_t>(i - 1)];
    const Value entry = trade::entryOf(item);
    fillIcon(i, item);
    fillName(i, item);
    if (ui::Control* stock = control(part("buy_number_", i)))
        stock->setTitle(Localize_cns("ITEM_SELL_NUMBER") + ":" +
                        trade::counterText(entry.get("buy_count").toInteger(), entry.get("buy_max").toInteger()));
    if (ui::Control* title = control(part("sell_title_", i))) title->setTitle(Localize_cns("PRICE_TITLE") + ":");
    if (ui::Control* icon = control(part("sell_money_image_", i)))
        icon->setImage(trade::currencyIcon(entry.get("buy_price").get("unit").toInteger()));
    // The sell_money_ controls carry the entry's buy_price, what the player pays; the buy_money_
    // controls of SucaiBuyWnd carry sell_price. Mind this when matching control names to entry
    // keys.
    if (ui::Control* money = control(part("sell_money_", i))) money->setTitle(std::to_string(amountOf(entry, "buy_price")));
    fillLimit(i);
    fillExtra(i, item);
}

void BuyPage::fillIcon(int i, const Item& item) {
    const ItemSystem::ImageName look = ItemSystem::getInstance()->getImageName(item);
    if (ui::Control* bg = control(part("item_image_bg_", i))) bg->setImage(look.image);
    if (ui::Control* icon = control(part("item_image", i))) {
        const std::string iconName = item.getRefProperty("Icon").toString();
        // An item without an Icon property shows item_10001, so the picture name is never left
        // without its number.
        icon->setImage("item_" + (iconName.empty() ? std::string("10001") : iconName));
        icon->setTitle("");
    }
    if (ui::Control* caption = control(part("item_caption_", i))) caption->setVisible(false);
}

void BuyPage::fillName(int i, const Item& item) {
    if (ui::Control* name = control(part("item_name_", i))) {
        name->setTitle(item.getName());
        name->setTitleColor(ui::colorByName("white"));
    }
}

// ---- taps

void BuyPage::onOpenBuy(const Value& args) {
    const int i = rowOf(args);
    if (i == 0) return;
    chosen_ = list[static_cast<size_t>(i - 1)];
    const Value entry = trade::entryOf(*chosen_);
    if (entry.get("buy_count").toInteger() == 0) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("ITEM_BUY_ALL"));
        return;
    }
    if (auto left = trade::leftToday(chosen_->getEntryId(), true); left && *left <= 0) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("ITEM_BUY_ALL_YOURSELF"));
        return;
    }
    openDialog(chosen_);
}

void BuyPage::openDialog(const ItemPtr& item) {
    // The page holds the item itself, so SendSellmessage can still use it when a new list has
    // replaced `list` while the dialog was open.
    chosen_ = item;
    ItemSystem::getInstance()->SetSellItem(Value(static_cast<Object*>(item.get())));
    auto* dialog = WngMrg::getInstance()->getWindow<DealItemFrame>("DealItemFrame");
    if (!dialog) return;
    // Given before showWnd, as the dialog computes and draws from these values when it opens. The
    // cast back to BuyPage is valid because the owner passed is `this`, and the dialog checks
    // through its ObjectRef that the owner still exists before it calls.
    dialog->setItemAndCallback(
        Value(static_cast<Object*>(item.get())), this,
        [](Object* owner, int n) { static_cast<BuyPage*>(owner)->SendSellmessage(n); }, DealItemFrame::kBuy);
    dialog->showWnd();
}

void BuyPage::onOpenItemTips(const Value& args) {
    const int i = rowOf(args);
    if (i == 0) return;
    ItemSystem::getInstance()->showItemHint(Value::record(
        {{"logicItem", Value(static_cast<Object*>(list[static_cast<size_t>(i - 1)].get()))}, {"source", "shop"}}));
}

// Pages with a buy button take the item from ItemSystem, where openDialog put it; the others use
// chosen_. A missing item or a quantity below 1 sends nothing.
void BuyPage::SendSellmessage(int n) {
    Item* item = checksBuy() ? Item::from(ItemSystem::getInstance()->GetSellItem()) : chosen_.get();
    if (!item || n <= 0) return;
    sendTradeSale(item->getEntryId(), n);
}

// ---- the four pages

YingHunBuyWnd::YingHunBuyWnd(BaseWnd* window, ui::Control* rootFrame)
    : BuyPage(window, rootFrame, trade::kHeroSoul, opItemSuperType::ITEM_SUPER_TYPE_SOUL, kAreaY) {}

// Higher subtypes come first, and equal ones go by rising entry id. Subtype and id pairs (3, 20),
// (5, 11), (3, 12) become (5, 11), (3, 12), (3, 20).
std::vector<ItemPtr> YingHunBuyWnd::listed(const std::vector<ItemPtr>& all) const {
    std::vector<ItemPtr> rows = all;
    std::stable_sort(rows.begin(), rows.end(), [](const ItemPtr& a, const ItemPtr& b) {
        if (subtypeOf(a) != subtypeOf(b)) return subtypeOf(a) > subtypeOf(b);
        return a->getEntryId() < b->getEntryId();
    });
    return rows;
}

MaterialBuyWnd::MaterialBuyWnd(BaseWnd* window, ui::Control* rootFrame)
    : BuyPage(window, rootFrame, trade::kMaterial, opItemSuperType::ITEM_SUPER_TYPE_MATERIAL, kAreaY) {}

// The type is ignored; the page is rebuilt from the list ItemSystem already holds, without a new
// request.
void MaterialBuyWnd::SetType(int) { onRefresh(); }

// Entries with a buy_max of 0 are left out. The stable sort keeps the order of arrival among items
// of one subtype.
std::vector<ItemPtr> MaterialBuyWnd::listed(const std::vector<ItemPtr>& all) const {
    std::vector<ItemPtr> rows;
    for (const ItemPtr& item : all)
        if (trade::entryOf(*item).get("buy_max").toInteger() != 0) rows.push_back(item);
    std::stable_sort(rows.begin(), rows.end(), [](const ItemPtr& a, const ItemPtr& b) { return subtypeOf(a) > subtypeOf(b); });
    return rows;
}

// Materials have no picture here: the item's name is written on a plain plate instead, as the
// button's title.
void MaterialBuyWnd::fillIcon(int i, const Item& item) {
    if (ui::Control* bg = control(part("item_image_bg_", i))) bg->setImage("suCaiDi_hui");
    if (ui::Control* icon = control(part("item_image", i))) {
        icon->setImage("");
        icon->setTitle(item.getName());
    }
    if (ui::Control* caption = control(part("item_caption_", i))) caption->setVisible(false);
}

DaoJuBuyWnd::DaoJuBuyWnd(BaseWnd* window, ui::Control* rootFrame)
    : BuyPage(window, rootFrame, trade::kProps, opItemSuperType::ITEM_SUPER_TYPE_GOODS, kAreaY) {}

// An entry without a positive buy price is not listed; the others keep the order they arrived in.
std::vector<ItemPtr> DaoJuBuyWnd::listed(const std::vector<ItemPtr>& all) const {
    std::vector<ItemPtr> rows;
    for (const ItemPtr& item : all)
        if (amountOf(trade::entryOf(*item), "buy_price") > 0) rows.push_back(item);
    return rows;
}

void DaoJuBuyWnd::fillIcon(int i, const Item& item) {
    // The base version must run first: it hides the caption and sets the background by the item's
    // look, and both are then overridden here.
    BuyPage::fillIcon(i, item);
    if (ui::Control* bg = control(part("item_image_bg_", i))) bg->setImage("kuang_1");
    if (ui::Control* caption = control(part("item_caption_", i))) {
        const Value text = GetItemImageNameByEntryId(item.getEntryId()).caption;
        caption->setTitle(text.isNil() ? "" : text.toString());
        caption->setVisible(true);
    }
}

SucaiBuyWnd::SucaiBuyWnd(BaseWnd* window, ui::Control* rootFrame)
    : BuyPage(window, rootFrame, trade::kPetMaterial, opItemSuperType::ITEM_SUPER_TYPE_MATERIAL, kSucaiAreaY) {}

void SucaiBuyWnd::SetType(int k) {
    // Set before onRefresh, since listed() reads it to choose the rows.
    show_type = k;
    onRefresh();
}

// shortcrtItem keeps the whole sorted list, including what the chosen type filters out of the
// rows. Type 0 lists everything, and types 1 to 5 pick one entry of kSubtypes: type 2 reads index
// 1, the green materials. Any other type gives an empty page, which also keeps the index inside
// the table.
std::vector<ItemPtr> SucaiBuyWnd::listed(const std::vector<ItemPtr>& all) const {
    shortcrtItem = all;
    std::stable_sort(shortcrtItem.begin(), shortcrtItem.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return subtypeOf(a) > subtypeOf(b); });
    static const int kSubtypes[] = {opItemSubType::ITEM_SUBTYPE_COMMON, opItemSubType::ITEM_SUBTYPE_MATERIAL_GREEN,
                                    opItemSubType::ITEM_SUBTYPE_MATERIAL_BLUE, opItemSubType::ITEM_SUBTYPE_MATERIAL_PURPLE,
                                    opItemSubType::ITEM_SUBTYPE_MATERIAL_GOLD};
    std::vector<ItemPtr> rows;
    if (show_type < 0 || show_type > 5) return rows;
    for (const ItemPtr& item : shortcrtItem)
        if (show_type == 0 || subtypeOf(item) == kSubtypes[show_type - 1]) rows.push_back(item);
    return rows;
}

// The row number is read from the end of the tapped control's name: item_row_7 opens list[6]. A
// name without a number, or a number outside the list, does nothing. Stock and daily limit are not
// tested here; the dialog works out its own maximum from them.
void SucaiBuyWnd::onOpenSell(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    std::optional<int> n = c ? ui_util::NameEndNumber(c->name()) : std::nullopt;
    if (!n || *n < 1 || *n > static_cast<int>(list.size())) return;
    openDialog(list[static_cast<size_t>(*n - 1)]);
}

void SucaiBuyWnd::fillIcon(int i, const Item& item) {
    const ItemSystem::ImageName look = ItemSystem::getInstance()->getImageName(item);
    if (ui::Control* bg = control(part("item_image_bg_", i))) bg->setImage(look.image);
    if (ui::Control* icon = control(part("item_image", i))) {
        icon->setImage("");
        icon->setTitle(item.getName());
        // The name stands in for the picture and takes the colour of the item's look, or white
        // when the look has none.
        icon->setTitleColor(ui::colorByName(look.color.empty() ? "white" : look.color));
    }
}

void SucaiBuyWnd::fillName(int i, const Item& item) {
    const ItemSystem::ImageName look = ItemSystem::getInstance()->getImageName(item);
    if (ui::Control* name = control(part("item_name_", i))) {
        // Uses the name from the look, not getName() as the base does, so that name and colour
        // come from the same source.
        name->setTitle(look.name);
        name->setTitleColor(ui::colorByName(look.color.empty() ? "white" : look.color));
    }
}

// These labels take the right side of the row, from 420 on, where other pages have their buy
// button at 440. A page showing both would have them overlap.
void SucaiBuyWnd::makeExtra(int i) {
    using T = ui::ControlType;
    const std::string row = part("item_row_", i);
    ui_util::CreateElem(
        {{.index_type = T::Label, .name = part("buy_title_", i), .parent = row, .x = 420, .y = 10, .w = 170, .h = 30,
          .title = "", .font = kSmallFont, .color = "navajowhite", .touchPassThrough = true},
         {.index_type = T::Label, .name = part("buy_money_image_", i), .parent = row, .x = 420, .y = 44, .w = 34,
          .h = 34, .image = "jinBi_xiao", .touchPassThrough = true},
         {.index_type = T::Label, .name = part("buy_money_", i), .parent = row, .x = 460, .y = 46, .w = 130, .h = 30,
          .title = "", .font = kSmallFont, .color = "orange", .touchPassThrough = true}},
        root_, elems_, this);
}

// Shows the entry's sell_price beside the buy_price filled in by fillRow, so the player sees both
// prices in one row.
void SucaiBuyWnd::fillExtra(int i, const Item& item) {
    const Value entry = trade::entryOf(item);
    if (ui::Control* title = control(part("buy_title_", i))) title->setTitle(Localize_cns("SHOUGOUJIA") + ":");
    if (ui::Control* icon = control(part("buy_money_image_", i)))
        icon->setImage(trade::currencyIcon(entry.get("sell_price").get("unit").toInteger()));
    if (ui::Control* money = control(part("buy_money_", i))) money->setTitle(std::to_string(amountOf(entry, "sell_price")));
}

}  // namespace rpg
