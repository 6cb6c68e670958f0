/*
 * Lists what the player can sell to the trading post and sends single sales; one shared page class
 * does the work and a subclass per category changes filter, order, price or look. Showing a page
 * subscribes it and asks for the trade list, and the answer runs onRefresh, which joins bag stacks
 * with trade entries in `listed` and rebuilds the rows. A tap leads through onOpenSell to the
 * quantity dialog, whose answer returns to SendSellmessage for the item kept in sell_item. In
 * batch mode choices gather in sell_list, and `report` gives the running total to a listener.
 */
#include "game/ui/Deal/GoodSell/SellPage.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TradeData.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "game/ui/Deal/GoodSellFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
// Centres the view in the 640 wide window.
constexpr float kSellAreaX = (640 - SellPage::kViewW) / 2;
// The top of the sell window's bottom bar, less a margin.
constexpr float kListBottom = 800 - 90 - 5;
const char* const kSellFont = "ht_20_lc_stroke_ublack";

// The parts of a sell row; each name ends with the row number, the row frame first.
constexpr std::string_view kSellRowParts[] = {
    "sell_row_",        "sell_info_",       "sell_icon_bg_", "sell_icon_",     "sell_count_",    "sell_trade_",
    "sell_name_",       "sell_counter_",    "sell_price_title_", "sell_price_icon_", "sell_price_", "sell_left_",
    "sell_check_",      "sell_mark_",       "sell_btn_",     "sell_level_",    "sell_buy_title_", "sell_buy_icon_",
    "sell_buy_price_"};

int64_t sellSubtype(const Item& item) { return item.getRefProperty("subtype").toInteger(); }
int64_t sellAmount(const Value& entry) { return entry.get("sell_price").get("amount").toInteger(); }
// Both statuses count as bound, so a stack that binds on use sorts with the bound ones.
bool isBound(const Item& item) {
    const int64_t s = item.getProperty("statue").toInteger();
    return s == opItemStatus::BIND || s == opItemStatus::BIND_ON_USE;
}
// An entry without a bound is never full. With a bound of 100 it is full from a sell_count of 100
// on.
bool postFull(const Value& entry) {
    const int64_t max = entry.get("sell_max").toInteger();
    return max != trade::kUnbounded && entry.get("sell_count").toInteger() >= max;
}
// The units the post still takes of an entry (no bound: nothing).
std::optional<int64_t> roomLeft(const Value& entry) {
    // With sell_max 100 and sell_count 97 this gives 3. Callers must treat the empty result as "no
    // bound", not as 0.
    const int64_t max = entry.get("sell_max").toInteger();
    if (max == trade::kUnbounded) return std::nullopt;
    return max - entry.get("sell_count").toInteger();
}
// A price as computed, whole numbers without a fraction.
std::string priceText(double amount) {
    // The round trip through int64_t finds whole numbers: 12.0 becomes "12", while 12.5 keeps its
    // fraction. Fractions arise where equipment prices are multiplied by a ratio.
    if (amount == static_cast<double>(static_cast<int64_t>(amount))) return std::to_string(static_cast<int64_t>(amount));
    return format("%g", amount);
}
// Items without an icon of their own fall back to item_10001.
std::string iconOf(const Item& item) {
    const std::string icon = item.getRefProperty("Icon").toString();
    return "item_" + (icon.empty() ? std::string("10001") : icon);
}
Value itemValue(const ItemPtr& item) { return Value(static_cast<Object*>(item.get())); }
}  // namespace

// The deal type goes into the page's name, which keeps the control names of pages on the same root
// frame apart. The height is the smaller of the kind's own and what is left above 705: a page
// starting at 210 gets at most 495.
SellPage::SellPage(BaseWnd* window, ui::Control* rootFrame, const Kind& kind)
    : TradePage(window, rootFrame, "sell_page_" + std::to_string(kind.dealType),
                // Until the first list the content is a bag page of the page's kind. The view ends
                // above the window's bottom bar, so every row can be scrolled clear of it.
                {.x = kSellAreaX, .y = kind.areaY, .w = kViewW, .h = std::min(kind.viewH, kListBottom - kind.areaY),
                 .firstHeight = static_cast<float>(defaultValue::PACKET_PAGE_SIZE[kind.superType]) * kRowH}),
      dela_type(kind.dealType),
      kind_(kind),
      superType_(kind.superType) {}

// The subscriptions carry `this`, so they have to end with the page, even when it is destroyed
// while shown. All three are removed whatever the kind, because the destructor does not track
// which were made.
SellPage::~SellPage() {
    UnRegisterEvent(EventDefine::ITEM_LINGSHI_SHOP_LIST, &SellPage::onRefresh, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &SellPage::onRefresh, this);
    UnRegisterEvent(EventDefine::ITEM_LIMIT_UPDATE, &SellPage::refreshLimit, this);
}

// One table serves every kind, so it also names parts that only some pages make, such as
// sell_level_ or sell_buy_price_. Code that fills a row therefore checks each control for null.
std::span<const std::string_view> SellPage::rowParts() const { return kSellRowParts; }

// ---- the window's contract

void SellPage::onShow() {
    // Guards against subscribing twice when the page is shown again without being hidden in
    // between.
    if (!shown_) {
        RegisterEvent(EventDefine::ITEM_LINGSHI_SHOP_LIST, &SellPage::onRefresh, this);
        // Only kinds that follow the bag redraw when items change; the others wait for the next
        // trade list.
        if (kind_.followsBag) RegisterEvent(EventDefine::ITEM_UPDATE, &SellPage::onRefresh, this);
        if (kind_.followsLimits) RegisterEvent(EventDefine::ITEM_LIMIT_UPDATE, &SellPage::refreshLimit, this);
    }
    shown_ = true;
    showArea(true);
    // The list is asked for at every showing, as prices and counters may have changed since. The
    // rows are built when the answer reaches onRefresh, so the subscription above has to come
    // first.
    sendTradeList(dela_type);
    firstOpen = true;
}

void SellPage::onHide() {
    UnRegisterEvent(EventDefine::ITEM_LINGSHI_SHOP_LIST, &SellPage::onRefresh, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &SellPage::onRefresh, this);
    UnRegisterEvent(EventDefine::ITEM_LIMIT_UPDATE, &SellPage::refreshLimit, this);
    shown_ = false;
    showArea(false);
    // With no item remembered, an answer from a dialog that outlives the page sends nothing.
    sell_item.reset();
    stopReveal();
}

// Switches the rows to check boxes and remembers who is told about the choices. Kinds without
// batch sale ignore the call, and then the listener is not stored either.
void SellPage::onSetbacthSell(Object* listener, Report report) {
    if (!batches()) return;
    linsten = ObjectRef(listener);
    callback = std::move(report);
    batch_ = true;
    // The marks stay hidden until the first choice, which sets this flag in chooseAll or onsetid.
    marks_ = false;
    refill();
}

// Leaves batch mode and drops the choices. The listener stays stored and gets no report of the
// emptied set.
void SellPage::onCancelSell() {
    if (!batches()) return;
    batch_ = false;
    marks_ = false;
    sell_list.clear();
    refill();
}

// Works as a toggle over the rows that may be checked. With rows 1, 3 and 4 open and 1 and 3
// chosen, the first call chooses all three and the next one clears them. When no row is open,
// nothing changes and nothing is reported.
void SellPage::chooseAll() {
    std::vector<int> open;
    for (int i = 1; i <= static_cast<int>(list.size()); ++i)
        if (checkShown(i)) open.push_back(i);
    if (open.empty()) return;
    const bool all = std::all_of(open.begin(), open.end(), [this](int i) { return sell_list.count(i) > 0; });
    sell_list.clear();
    if (!all)
        for (int i : open) sell_list[i] = rowItem(i);
    marks_ = true;
    refill();
    report();
}

// Only stores the request; the next refresh with a list of this page's deal type carries it out.
// The id is that of a stack in the bag, not an entry id.
void SellPage::shortcut1(const Value& uid) {
    shortId = uid;
    shrtcutBoolean = true;
}

// ---- rows

void SellPage::onRefresh(const Value&) {
    ItemSystem* items = ItemSystem::getInstance();
    const auto [deals, type] = items->GetDealList();
    // The stored list is shared by all deal types, so a list asked for by another page must not
    // overwrite these rows. The same check covers refreshes started by a bag update.
    if (type != dela_type) return;
    std::vector<ItemPtr> stacks;
    if (ItemStore* store = items->getStore(kind_.store))
        for (Item* item : store->getItemList()) stacks.push_back(item->shared_from_this());
    list = listed(stacks, deals);
    // A refresh draws the rows in single-sale form; the chosen set stays.
    batch_ = false;
    marks_ = false;
    // The rows are rebuilt from `list`, so the new list has to be in place before this call.
    rebuild(revealsEveryRefresh());
    if (shrtcutBoolean) runShortcut();
}

// Joins the bag with the post's list. If the post pays for entries 5 and 9 but has amount 0 for 7,
// and the player holds two stacks of 9 and one of 7, the rows are the two stacks of 9 and then a
// preview of 5. Pages that need a buy count lose further rows at the end.
std::vector<ItemPtr> SellPage::listed(const std::vector<ItemPtr>& stacks, const Value& deals) {
    std::unordered_map<int64_t, Value> bought;  // entry -> trade entry with a sell amount
    std::vector<int64_t> order;
    if (deals.isTable())
        for (size_t i = 1; i <= deals.len(); ++i) {
            const Value e = deals.get(static_cast<int64_t>(i));
            if (sellAmount(e) <= 0) continue;
            // emplace keeps the first of two entries with the same id, and `order` gets each id
            // once, so a duplicate cannot produce two previews.
            if (bought.emplace(e.get("entryId").toInteger(), e).second) order.push_back(e.get("entryId").toInteger());
        }
    std::vector<ItemPtr> sorted = stacks;
    // The item id settles ties, which gives equal stacks the same order at every refresh whatever
    // order the store returns them in.
    std::stable_sort(sorted.begin(), sorted.end(), [this](const ItemPtr& a, const ItemPtr& b) {
        if (stackBefore(*a, *b)) return true;
        if (stackBefore(*b, *a)) return false;
        return a->getId() < b->getId();
    });
    std::vector<ItemPtr> rows;
    std::set<int64_t> held;
    for (const ItemPtr& stack : sorted) {
        auto it = bought.find(stack->getEntryId());
        if (it == bought.end()) continue;
        // Writes the trade entry onto the bag's own item object, not a copy, so the item carries
        // its current terms with it and each refresh replaces them.
        stack->setProperty("pirce", it->second);
        rows.push_back(stack);
        held.insert(stack->getEntryId());
    }
    std::vector<ItemPtr> missing;
    // Entries the player holds no stack of become preview rows, which show the price but cannot be
    // sold. They always follow the real stacks.
    for (int64_t entry : order)
        if (!held.count(entry)) missing.push_back(trade::makeRowItem(bought[entry]));
    for (ItemPtr& p : previews(std::move(missing))) rows.push_back(std::move(p));
    if (needsBuyCount()) {
        std::set<int64_t> counted;
        // Keeps only rows whose entry has a non-zero buyCount in the itemTrade table. If that
        // table cannot be read, the set stays empty and every row is dropped.
        const Value table = GetDataTable("itemTrade");
        if (table.isTable())
            for (const auto& [key, row] : *table.tablePtr())
                if (row.get("buyCount").toInteger() != 0) counted.insert(row.get("item").toInteger());
        std::erase_if(rows, [&](const ItemPtr& r) { return !counted.count(r->getEntryId()); });
    }
    return rows;
}

// Higher subtypes come first, then lower entry ids, and within an entry the unbound stacks stand
// before the bound ones. It has to stay a strict ordering, since std::stable_sort relies on it.
bool SellPage::stackBefore(const Item& a, const Item& b) const {
    if (sellSubtype(a) != sellSubtype(b)) return sellSubtype(a) > sellSubtype(b);
    if (a.getEntryId() != b.getEntryId()) return a.getEntryId() < b.getEntryId();
    return !isBound(a) && isBound(b);
}

// Previews run from the lowest subtype up, the reverse of the stacks. Equal subtypes keep the
// order of the post's list, because the sort is stable.
std::vector<ItemPtr> SellPage::previews(std::vector<ItemPtr> previews) const {
    std::stable_sort(previews.begin(), previews.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return sellSubtype(*a) < sellSubtype(*b); });
    return previews;
}

void SellPage::runShortcut() {
    // Cleared before the search, so a stack that is not found is not looked for again at later
    // refreshes.
    shrtcutBoolean = false;
    // shortcutList may be wider than the visible rows, so a stack hidden by a sub-tab can still be
    // found. Previews are passed over, as they are no stack the player owns.
    const std::vector<ItemPtr>& look = shortcutList();
    auto it = std::find_if(look.begin(), look.end(), [this](const ItemPtr& item) {
        return !isPreview(*item) && item->getId() == shortId.toInteger();
    });
    if (it == look.end()) return;
    ItemSystem::getInstance()->SetSellItem(itemValue(*it));
    openDialog(*it);
}

void SellPage::refreshLimit(const Value&) {
    if (!usesLimits() || list.empty()) return;
    const int n = static_cast<int>(list.size());
    // Only rows already made have controls to update. The test against n leaves out made rows
    // beyond the end of the current list.
    if (ui::LazyRows* made = rows())
        made->forEachMade([this, n](int i, ui::Control*) {
            if (i <= n) fillLimit(i);
        });
    // What is left today decides the check boxes of batch mode.
    if (batch_) refill();
}

void SellPage::fillLimit(int i) {
    ui::Control* label = control(part("sell_left_", i));
    if (!label) return;
    const ItemPtr item = rowItem(i);
    // No value means that no daily limit applies, and the label is hidden. A value of 0 is still
    // shown.
    const std::optional<int64_t> left =
        usesLimits() && item ? trade::leftToday(item->getEntryId(), false, dela_type) : std::nullopt;
    label->setVisible(left.has_value());
    if (left) label->setTitle(format(Localize_cns("JINTIANHUISHOU"), *left));
}

// A row can be chosen if it is a real stack, the post still takes the entry and the player's daily
// amount is not used up. No daily limit counts as open, so only a known 0 or less refuses.
bool SellPage::checkable(const Item& item) const {
    const Value entry = trade::entryOf(item);
    if (isPreview(item) || postFull(entry)) return false;
    const std::optional<int64_t> left = trade::leftToday(item.getEntryId(), false);
    return !left || *left > 0;
}

// Adds to checkable what depends on the page and the wearer: the kind must offer batch sale and
// the item must not be worn by a pet.
bool SellPage::checkShown(int i) const {
    const ItemPtr item = rowItem(i);
    return item && batches() && !isWorn(*item) && checkable(*item);
}

// The smallest of stack size, room at the post and what is left today. A stack of 50 with room for
// 30 and 20 left today counts as 20; a bound that does not exist does not lower the number.
int64_t SellPage::batchUnits(const Item& item) const {
    const Value entry = trade::entryOf(item);
    int64_t units = item.getProperty("count").toInteger();
    if (const auto room = roomLeft(entry); room && *room < units) units = *room;
    if (const auto left = trade::leftToday(item.getEntryId(), false); left && *left < units) units = *left;
    return units;
}

// A double because subclasses may scale the price by a fraction.
double SellPage::unitPrice(const Item& item) const { return static_cast<double>(sellAmount(trade::entryOf(item))); }

// Tells the listener whether anything is chosen, the total, the chosen set and the currency icon.
// The total multiplies each row's price by the units that can really be sold: 20 sellable units of
// a stack of 50 at price 3 add 60, not 150.
void SellPage::report() {
    if (!callback) return;
    double total = 0;
    for (const auto& [i, item] : sell_list) total += unitPrice(*item) * static_cast<double>(batchUnits(*item));
    callback(linsten.get(), !sell_list.empty(), total, sell_list, kind_.totalIcon);
}

// Builds a row in one of two forms. Where the whole row sells, the frame takes the tap and the
// icon lets it through; otherwise the frame lets taps through, the icon opens the tips and selling
// goes through the button. The labels always pass touches on, so they never block what lies
// beneath.
void SellPage::makeRowControls(int i, const std::string& row, float y) {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    const std::string parent = name_ + "_scroll";
    const bool rowTap = sellsByRowTap();
    auto text = [&](const char* name, float x, float ty, float w, const std::string& color) {
        return ElemInfo{.index_type = T::Label, .name = part(name, i), .parent = row, .x = x, .y = ty, .w = w, .h = 30,
                        .title = "", .font = kSellFont, .color = color, .touchPassThrough = true};
    };
    std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = parent, .x = 0, .y = y, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = rowTap ? up : ui::UiEvent::None,
         .fun_index = rowTap ? EventHandler(&SellPage::onOpenSell) : EventHandler(), .visible = false,
         .touchPassThrough = !rowTap},
        {.index_type = T::Label, .name = part("sell_info_", i), .parent = row, .x = 120, .y = 8, .w = 300, .h = 100,
         .scale_image = "xinXiDi", .touchPassThrough = true},
        {.index_type = T::Label, .name = part("sell_icon_bg_", i), .parent = row, .x = 10, .y = 8, .w = 100, .h = 100,
         .image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::Button, .name = part("sell_icon_", i), .parent = row, .x = 10, .y = 8, .w = 100, .h = 100,
         .font = "ht_20_cc_stroke_ublack", .event_name = rowTap ? ui::UiEvent::None : up,
         .fun_index = rowTap ? EventHandler() : EventHandler(&SellPage::onOpenItemTips), .touchPassThrough = rowTap},
        {.index_type = T::Label, .name = part("sell_count_", i), .parent = row, .x = 12, .y = 80, .w = 94, .h = 26,
         .font = "ht_18_rc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = part("sell_trade_", i), .parent = row, .x = 10, .y = 8, .w = 36, .h = 36,
         .image = "jiaoYiTB", .visible = false, .touchPassThrough = true},
        text("sell_name_", 125, 10, 290, "white"),
        text("sell_counter_", 125, 44, 170, "navajowhite"),
        text("sell_left_", 295, 44, 150, "lime"),
        text("sell_price_title_", 125, 76, 100, "navajowhite"),
        {.index_type = T::Label, .name = part("sell_price_icon_", i), .parent = row, .x = 225, .y = 74, .w = 34, .h = 34,
         .image = "jinBi_xiao", .touchPassThrough = true},
        text("sell_price_", 262, 76, 150, "orange"),
        {.index_type = T::CheckBox, .name = part("sell_check_", i), .parent = row, .x = 480, .y = 30, .w = 56, .h = 56,
         .image = "baiDi", .event_name = up, .fun_index = &SellPage::onsetid, .checkMode = true, .visible = false},
        {.index_type = T::Label, .name = part("sell_mark_", i), .parent = row, .x = 482, .y = 28, .w = 56, .h = 56,
         .image = "xuanZhong", .visible = false, .touchPassThrough = true},
    };
    if (hasSellButton())
        controls.push_back({.index_type = T::Button, .name = part("sell_btn_", i), .parent = row, .x = 440, .y = 25,
                            .w = 140, .h = 66, .titleKey = "SELL", .font = "ht_24_cc_stroke_ublack", .color = "white",
                            .image = "anNiu13_default", .event_name = up, .fun_index = &SellPage::onOpenSell});
    ui_util::CreateElem(controls, root_, elems_, this);
    // The extra controls name the row frame as their parent, so the frame has to exist first.
    makeExtra(i, row);
}

// Row numbers start at 1 and `list` at 0, so i has to lie between 1 and list.size(). A row is
// filled again and again with different items, which is why each property is set in both
// directions, shown as well as hidden.
void SellPage::fillRow(int i) {
    const ItemPtr& item = list[static_cast<size_t>(i - 1)];
    const Value entry = trade::entryOf(*item);
    // On pages that sell by a row tap, a preview's frame is disabled, so the tap does nothing.
    if (ui::Control* frame = control(part("sell_row_", i))) frame->setEnabled(!(sellsByRowTap() && isPreview(*item)));
    fillIcon(i, *item);
    fillName(i, *item);
    // A preview shows x0, whatever count its item carries.
    if (ui::Control* count = control(part("sell_count_", i)))
        count->setTitle("x" + std::to_string(isPreview(*item) ? 0 : item->getProperty("count").toInteger()));
    if (ui::Control* mark = control(part("sell_trade_", i)))
        mark->setVisible(item->getProperty("source").toInteger() == opItemSource::trade);
    if (ui::Control* counter = control(part("sell_counter_", i)))
        counter->setTitle(Localize_cns("ITEM_BUY_NUMBER") + ":" +
                          trade::counterText(entry.get("sell_count").toInteger(), entry.get("sell_max").toInteger()));
    if (ui::Control* title = control(part("sell_price_title_", i))) title->setTitle(Localize_cns("SHOUGOUJIA") + ":");
    if (ui::Control* icon = control(part("sell_price_icon_", i)))
        icon->setImage(trade::currencyIcon(entry.get("sell_price").get("unit").toInteger()));
    if (ui::Control* price = control(part("sell_price_", i))) price->setTitle(priceText(unitPrice(*item)));
    fillLimit(i);
    // The box needs batch mode, but the mark below does not: it follows marks_, which a refresh
    // and both batch switches clear.
    const bool box = batch_ && checkShown(i);
    const bool chosen = sell_list.count(i) > 0;
    if (auto* check = elems_.get<ui::CheckBox>(part("sell_check_", i))) {
        check->setVisible(box);
        check->setChecked(chosen);
    }
    if (ui::Control* mark = control(part("sell_mark_", i))) mark->setVisible(marks_ && chosen);
    if (ui::Control* sell = control(part("sell_btn_", i))) {
        // In batch mode a row worn by a pet keeps its button; the others give it up.
        sell->setVisible(!batch_ || isWorn(*item));
        sell->setEnabled(sellButtonEnabled(*item));
    }
    // Runs last so that a page can overrule the common look; the equipment page recolours the name
    // here after fillName has made it white.
    fillExtra(i, *item);
}

// The default look is a grey plate with the item's name in place of a picture; clearing the image
// keeps the name readable.
void SellPage::fillIcon(int i, const Item& item) {
    if (ui::Control* bg = control(part("sell_icon_bg_", i))) bg->setImage("suCaiDi_hui");
    if (ui::Control* icon = control(part("sell_icon_", i))) {
        icon->setImage("");
        icon->setTitle(item.getName());
    }
}

void SellPage::fillName(int i, const Item& item) {
    if (ui::Control* name = control(part("sell_name_", i))) {
        name->setTitle(item.getName());
        name->setTitleColor(ui::colorByName("white"));
    }
}

// ---- taps

void SellPage::onOpenSell(const Value& args) {
    // Row number 0 means the tap belongs to no row.
    const int i = rowOf(args);
    if (i == 0) return;
    sell_item = rowItem(i);
    if (checksSell()) {
        const Value entry = trade::entryOf(*sell_item);
        // The refusals run from the post to the player: the entry is full, the player holds none,
        // the player's daily amount is used up. The first that applies gives the message, so a
        // preview of a full entry reports the full post.
        if (postFull(entry)) return MsgSystem::getInstance()->AddTagTips(Localize_cns("ITEM_SELL_ENOUGH"));
        if (isPreview(*sell_item)) return MsgSystem::getInstance()->AddTagTips(Localize_cns("HAVE_NONE_ITEM"));
        if (const auto left = usesLimits() ? trade::leftToday(sell_item->getEntryId(), false) : std::nullopt;
            left && *left <= 0)
            return MsgSystem::getInstance()->AddTagTips(Localize_cns("ITEM_SELL_ENOUGH_YOURSELF"));
    }
    openDialog(sell_item);
}

// Also reached from the shortcut without a tap, so it remembers the item itself. The callback
// captures nothing and gets the page back through the owner argument, which is why `this` is
// passed along and cast back.
void SellPage::openDialog(const ItemPtr& item) {
    sell_item = item;
    auto* dialog = WngMrg::getInstance()->getWindow<DealItemFrame>("DealItemFrame");
    if (!dialog) return;
    dialog->setItemAndCallback(
        itemValue(item), this, [](Object* owner, int n) { static_cast<SellPage*>(owner)->SendSellmessage(n); },
        DealItemFrame::kSell);
    dialog->showWnd();
}

// Sends the id of the stack, not of its entry, so exactly the tapped stack is sold when the player
// holds several of one kind.
void SellPage::SendSellmessage(int count) {
    if (!sell_item) return;
    sendTradeBuy({{sell_item->getId(), count}}, dela_type);
}

void SellPage::onOpenItemTips(const Value& args) {
    const int i = rowOf(args);
    if (i == 0) return;
    // The equipment page leaves the tips their sell-to-market button, except for a piece worn by a pet.
    const ItemPtr item = rowItem(i);
    Value hint = Value::record({{"logicItem", itemValue(item)}});
    if (dela_type != trade::kEquip || isWorn(*item)) hint.set("source", "shop");
    ItemSystem::getInstance()->showItemHint(hint);
}

void SellPage::onsetid(const Value& args) {
    const int i = rowOf(args);
    if (i == 0) return;
    const ItemPtr item = rowItem(i);
    // Compares item ids and not row numbers, because the chosen set survives a refresh while rows
    // may move. An item already in the set is taken out, any other is added under its current row.
    auto same = std::find_if(sell_list.begin(), sell_list.end(),
                             [&](const auto& chosen) { return chosen.second->getId() == item->getId(); });
    if (same != sell_list.end()) sell_list.erase(same);
    else sell_list[i] = item;
    marks_ = true;
    refill();
    // Called before the report, so the page can react to the single mark first.
    afterHandMark();
    report();
}

// ---- equipment

EquipSellWnd::EquipSellWnd(BaseWnd* window, ui::Control* rootFrame)
    : SellPage(window, rootFrame,
               {.dealType = trade::kEquip, .store = itemRefStore::JinPin,
                .superType = opItemSuperType::ITEM_SUPER_TYPE_GOODS, .totalIcon = "jinBi", .followsBag = false,
                .followsLimits = false}) {}

// Replaces the common listing: only owned pieces appear, without previews. Better quality comes
// first, then the lower use level, then the lower id, so quality 103 at level 20 stands before 103
// at level 30, and both before 102 at level 1.
std::vector<ItemPtr> EquipSellWnd::listed(const std::vector<ItemPtr>& stacks, const Value& deals) {
    std::unordered_map<int64_t, Value> bought;
    if (deals.isTable())
        for (size_t i = 1; i <= deals.len(); ++i) {
            const Value e = deals.get(static_cast<int64_t>(i));
            if (sellAmount(e) > 0) bought.emplace(e.get("entryId").toInteger(), e);
        }
    std::vector<ItemPtr> rows;
    for (const ItemPtr& stack : stacks) {
        auto it = bought.find(stack->getEntryId());
        if (it == bought.end()) continue;
        stack->setProperty("pirce", it->second);
        rows.push_back(stack);
    }
    auto level = [](const ItemPtr& item) { return item->getRefProperty("uselevel").toInteger(); };
    std::stable_sort(rows.begin(), rows.end(), [&](const ItemPtr& a, const ItemPtr& b) {
        if (a->getQuality() != b->getQuality()) return a->getQuality() > b->getQuality();
        if (level(a) != level(b)) return level(a) < level(b);
        return a->getId() < b->getId();
    });
    return rows;
}

// The post's amount is a base price, scaled by a ratio taken from the piece's own equip_quality.
// Two pieces of one entry can therefore differ in price.
double EquipSellWnd::unitPrice(const Item& item) const {
    return static_cast<double>(sellAmount(trade::entryOf(item))) * trade::equipBuyRatio(item.getProperty("equip_quality"));
}

// The whole stack counts; neither the post's room nor a daily amount lowers it here.
int64_t EquipSellWnd::batchUnits(const Item& item) const { return item.getProperty("count").toInteger(); }

// Builds the set anew from the boxes, so marks made by hand before are lost. The first four flags
// each add one quality and the fifth adds every row: with only flags 0 and 2 set, pieces of
// quality 100 and 102 are chosen.
void EquipSellWnd::chooseAll(const std::array<bool, 5>& flags) {
    // The quality codes of the four boxes: grey, green, blue, gold.
    static constexpr int kQualities[] = {100, 101, 102, 103};
    sell_list.clear();
    for (int i = 1; i <= static_cast<int>(list.size()); ++i) {
        const int quality = rowItem(i)->getQuality();
        bool chosen = flags[4];
        for (int q = 0; q < 4; ++q) chosen = chosen || (flags[static_cast<size_t>(q)] && quality == kQualities[q]);
        if (chosen) sell_list[i] = rowItem(i);
    }
    marks_ = true;
    refill();
    report();
}

// Runs only after a mark made by hand, and gives the sell window the full list to compare with the
// chosen set.
void EquipSellWnd::afterHandMark() {
    if (auto* sell = WngMrg::getInstance()->getWindow<GoodSellFrame>("GoodSellFrame")) sell->refreshCheck3(list, sell_list);
}

void EquipSellWnd::fillIcon(int i, const Item& item) {
    if (ui::Control* bg = control(part("sell_icon_bg_", i)))
        bg->setImage(ItemSystem::getInstance()->GetQualityImage(item).image);
    if (ui::Control* icon = control(part("sell_icon_", i))) {
        icon->setImage(iconOf(item));
        icon->setTitle("");
    }
}

void EquipSellWnd::makeExtra(int i, const std::string& row) {
    ui_util::CreateElem({{.index_type = ui::ControlType::Label, .name = part("sell_level_", i), .parent = row,
                          .x = 295, .y = 10, .w = 130, .h = 30, .title = "", .font = kSellFont, .color = "navajowhite",
                          .touchPassThrough = true}},
                        root_, elems_, this);
}

// Besides the level it colours the name by quality, falling back to white when the quality has no
// colour. This works only because fillRow calls it after fillName.
void EquipSellWnd::fillExtra(int i, const Item& item) {
    if (ui::Control* level = control(part("sell_level_", i)))
        level->setTitle(Localize_cns("USE_LEVEL1") + ":" + std::to_string(item.getRefProperty("uselevel").toInteger()));
    if (ui::Control* name = control(part("sell_name_", i))) {
        const std::string color = qualityColor(item.getQuality());
        name->setTitleColor(ui::colorByName(color.empty() ? "white" : color));
    }
}

// ---- materials, hero souls, props

MaterialSellWnd::MaterialSellWnd(BaseWnd* window, ui::Control* rootFrame)
    : SellPage(window, rootFrame,
               {.dealType = trade::kMaterial, .store = itemRefStore::Material,
                .superType = opItemSuperType::ITEM_SUPER_TYPE_MATERIAL}) {}

// There are no sub-tabs to tell apart here. The rows are rebuilt from the list already stored,
// without a new request.
void MaterialSellWnd::SetType(int) { onRefresh(); }

YingHunSellWnd::YingHunSellWnd(BaseWnd* window, ui::Control* rootFrame)
    : SellPage(window, rootFrame,
               {.dealType = trade::kHeroSoul, .store = itemRefStore::YingHun,
                .superType = opItemSuperType::ITEM_SUPER_TYPE_SOUL}) {}

void YingHunSellWnd::fillIcon(int i, const Item& item) {
    if (ui::Control* bg = control(part("sell_icon_bg_", i)))
        bg->setImage(ItemSystem::getInstance()->getImageName(item).image);
    if (ui::Control* icon = control(part("sell_icon_", i))) {
        icon->setImage(iconOf(item));
        icon->setTitle("");
    }
}

DaoJuSellWnd::DaoJuSellWnd(BaseWnd* window, ui::Control* rootFrame)
    : SellPage(window, rootFrame,
               {.dealType = trade::kProps, .store = itemRefStore::DaoJu,
                .superType = opItemSuperType::ITEM_SUPER_TYPE_GOODS, .viewH = 700, .totalIcon = "jinBi",
                .followsLimits = false}) {}

// Props ignore subtype and binding; stacks of one entry then fall back to the id order in
// `listed`.
bool DaoJuSellWnd::stackBefore(const Item& a, const Item& b) const { return a.getEntryId() < b.getEntryId(); }

// Sorted by entry like the stacks above them, so both parts of the list read the same way.
std::vector<ItemPtr> DaoJuSellWnd::previews(std::vector<ItemPtr> previews) const {
    std::stable_sort(previews.begin(), previews.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->getEntryId() < b->getEntryId(); });
    return previews;
}

// No daily amount is looked at here, in line with followsLimits being off for this kind;
// batchUnits leaves it out too.
bool DaoJuSellWnd::checkable(const Item& item) const { return !isPreview(item) && !postFull(trade::entryOf(item)); }

// Has to agree with checkable about which limits count. A stack of 50 with room for 30 gives 30.
int64_t DaoJuSellWnd::batchUnits(const Item& item) const {
    int64_t units = item.getProperty("count").toInteger();
    if (const auto room = roomLeft(trade::entryOf(item)); room && *room < units) units = *room;
    return units;
}

void DaoJuSellWnd::fillIcon(int i, const Item& item) {
    if (ui::Control* bg = control(part("sell_icon_bg_", i))) bg->setImage("kuang_1");
    if (ui::Control* icon = control(part("sell_icon_", i))) {
        icon->setImage(iconOf(item));
        icon->setTitle("");
    }
}

// ---- pet materials

SucaiSellWnd::SucaiSellWnd(BaseWnd* window, ui::Control* rootFrame)
    : SellPage(window, rootFrame,
               {.dealType = trade::kPetMaterial, .store = itemRefStore::SuCai,
                .superType = opItemSuperType::ITEM_SUPER_TYPE_MATERIAL, .areaY = 210, .followsLimits = false}) {}

void SucaiSellWnd::SetType(int k) {
    // A number outside 0 to 5 keeps the current sub-tab, yet the rows are still refreshed.
    if (k >= 0 && k <= 5) show_type = k;
    onRefresh();
}

std::vector<ItemPtr> SucaiSellWnd::listed(const std::vector<ItemPtr>& stacks, const Value& deals) {
    // The shortcut looks through every stack, the filter or none.
    shortcrtItem = SellPage::listed(stacks, deals);
    // The filter works on a copy of the sorted list and keeps its order, so each sub-tab shows its
    // rows in the same sequence as the full list.
    std::vector<ItemPtr> rows;
    for (const ItemPtr& item : shortcrtItem)
        if (passes(*item)) rows.push_back(item);
    return rows;
}

bool SucaiSellWnd::passes(const Item& item) const {
    static constexpr int kSubtypes[] = {opItemSubType::ITEM_SUBTYPE_COMMON, opItemSubType::ITEM_SUBTYPE_MATERIAL_GREEN,
                                        opItemSubType::ITEM_SUBTYPE_MATERIAL_BLUE,
                                        opItemSubType::ITEM_SUBTYPE_MATERIAL_PURPLE,
                                        opItemSubType::ITEM_SUBTYPE_MATERIAL_GOLD};
    // This check also protects the array index below. 0 lets everything through and k reads slot k
    // - 1, so sub-tab 3 keeps the blue materials and 5 the gold ones.
    if (show_type < 0 || show_type > 5) return false;
    return show_type == 0 || sellSubtype(item) == kSubtypes[show_type - 1];
}

void SucaiSellWnd::SendSellmessage(int count) {
    // If the request was not sent, the page stays as it is and no new list is asked for.
    if (!sell_item || !sendTradeBuyOne(sell_item->getId(), count)) return;
    // The rows hide while the list is asked for again, and show at once when it comes.
    showArea(true);
    sendTradeList(dela_type);
}

// Combines the plate of the item's look with its name as text, in the look's colour, or white when
// it has none.
void SucaiSellWnd::fillIcon(int i, const Item& item) {
    const ItemSystem::ImageName look = ItemSystem::getInstance()->getImageName(item);
    if (ui::Control* bg = control(part("sell_icon_bg_", i))) bg->setImage(look.image);
    if (ui::Control* icon = control(part("sell_icon_", i))) {
        icon->setImage("");
        icon->setTitle(item.getName());
        icon->setTitleColor(ui::colorByName(look.color.empty() ? "white" : look.color));
    }
}

// Uses the name from the look, which need not be the item's own name shown on the icon.
void SucaiSellWnd::fillName(int i, const Item& item) {
    const ItemSystem::ImageName look = ItemSystem::getInstance()->getImageName(item);
    if (ui::Control* name = control(part("sell_name_", i))) {
        name->setTitle(look.name);
        name->setTitleColor(ui::colorByName(look.color.empty() ? "white" : look.color));
    }
}

void SucaiSellWnd::makeExtra(int i, const std::string& row) {
    using T = ui::ControlType;
    ui_util::CreateElem(
        {{.index_type = T::Label, .name = part("sell_buy_title_", i), .parent = row, .x = 420, .y = 10, .w = 170,
          .h = 30, .title = "", .font = kSellFont, .color = "navajowhite", .touchPassThrough = true},
         {.index_type = T::Label, .name = part("sell_buy_icon_", i), .parent = row, .x = 420, .y = 44, .w = 34, .h = 34,
          .image = "jinBi_xiao", .touchPassThrough = true},
         {.index_type = T::Label, .name = part("sell_buy_price_", i), .parent = row, .x = 460, .y = 46, .w = 130,
          .h = 30, .title = "", .font = kSellFont, .color = "orange", .touchPassThrough = true}},
        root_, elems_, this);
}

// Shows the entry's buy_price next to the sell_price that fillRow has drawn. Each has its own
// unit, so the currency icon is chosen separately.
void SucaiSellWnd::fillExtra(int i, const Item& item) {
    const Value entry = trade::entryOf(item);
    if (ui::Control* title = control(part("sell_buy_title_", i))) title->setTitle(Localize_cns("PRICE_TITLE") + ":");
    if (ui::Control* icon = control(part("sell_buy_icon_", i)))
        icon->setImage(trade::currencyIcon(entry.get("buy_price").get("unit").toInteger()));
    if (ui::Control* money = control(part("sell_buy_price_", i)))
        money->setTitle(std::to_string(entry.get("buy_price").get("amount").toInteger()));
}

}  // namespace rpg
