/*
 * Builds and runs one scrolling page of items, with a counter below it and rows that fly in one
 * after another. Showing the page or an item event leads to onRefresh, where getList puts the
 * items into `list` and the lazy rows learn the new count; they call makeRow, setlist and dropRow
 * for rows near the view. A timer then reveals the rows in order, with `revealed_` as the last row
 * that may be seen. Rows count from 1, while `list`, `wnd_list` and `showAction` hold row k at k -
 * 1, and the last two may hold null for a row that is not made.
 */
#include "game/ui/Item/ItemBeiBaoFrame/BagPage.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <unordered_map>

#include "engine/ui/Colors.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kCounterH = 40;
constexpr const char* kRowImage = "JGGtongYongHeiDi";
constexpr const char* kPlainFrame = "kuang_1";
constexpr const char* kTradeMark = "jiaoYiBiaoJi";
constexpr const char* kTextFont = "ht_20_lc";
constexpr const char* kNameFont = "ht_24_lc";
}  // namespace

BagPage::BagPage(BaseWnd* window, ui::Control* rootFrame, Look look)
    : wnd(window), frame(rootFrame), look_(std::move(look)), name_(look_.name) {
    // The capacity shown after the slash in the counter, chosen by the page's item class.
    beibaomax = defaultValue::PACKET_PAGE_SIZE[look_.superType];
    // Without a root frame the page has no controls at all; the null tests on the page frame and
    // the scroll area in the methods below cover this case.
    if (!frame) {
        Log::Error("%s: no root frame to build the page in", name_);
        return;
    }
    const float height = look_.visibleHeight + kCounterH;
    // Centres the page: a root frame 40 points wider than a row gives x = 20, and one narrower
    // than a row gives 0 instead of a negative place.
    const float x = std::max(0.0f, (frame->width() - kRowW) / 2);
    // Every name starts with the page's own name, so that several pages can live in the same root
    // frame without clashing.
    ui_util::CreateElem(
        {
            {.index_type = ui::ControlType::Window, .name = name_, .x = x, .y = look_.top, .w = kRowW, .h = height,
             .visible = false, .overflow = true},
            {.index_type = ui::ControlType::ScrollWidget, .name = name_ + "_scroll", .parent = name_, .x = 0, .y = 0,
             .w = kRowW, .h = look_.visibleHeight},
            {.index_type = ui::ControlType::Label, .name = name_ + "_count", .parent = name_, .x = 0,
             .y = look_.visibleHeight, .w = kRowW, .h = kCounterH, .font = kTextFont, .color = "white",
             .touchPassThrough = true},
        },
        frame, elems_, this, frame);
    pageFrame_ = elems_[name_];
    // The reference is kept beside the plain pointer because the destructor must find out whether
    // the control still exists.
    pageRef_ = ObjectRef(pageFrame_);
    if (ui::ScrollArea* scroll = scrollWidget()) {
        scroll->setContentSize(kRowW, look_.visibleHeight);
        // Rows are made only near the view, filled there, and refilled when next near it after a
        // refresh.
        scroll->setLazyRows({
            .make = [this](int k) { return makeRow(k); },
            .fill =
                [this](int k, ui::Control*) {
                    // setlist makes the row visible, so a row the fly-in has not reached is hidden
                    // again right after. With revealed_ at 3, row 5 is filled but stays hidden
                    // until the fifth run of the timer.
                    setlist(itemAt(k), k);
                    if (k > revealed_) setVisible(k, false);
                },
            .drop = [this](int k, ui::Control*) { dropRow(k); },
            .indexOf =
                [this](std::string_view name) {
                    // A control of another page, or one without a number at its end, gives 0,
                    // which is no row.
                    return name.starts_with(name_ + "_") ? ui_util::NameEndNumber(name).value_or(0) : 0;
                },
        });
        // The content ends 20 points below the last row's pitch, as sizeContent has it.
        scroll->lazyRows()->setGrid({0, 0}, 0, kRowStep, 1, 20);
    }
}

BagPage::~BagPage() {
    // onHide has already dropped the registrations of a hidden page, so only a page destroyed
    // while shown still has them.
    if (shown_) {
        UnRegisterEvent(EventDefine::ITEM_UPDATE, &BagPage::onRefresh, this);
        UnRegisterEvent(EventDefine::ITEM_GAIN, &BagPage::onRefresh, this);
    }
    // The timer calls back into this object and must end before the object does; the moves go
    // next, ahead of the row controls they were made for.
    resetTimer();
    for (MoveAction* move : showAction)
        if (move) Delete(move);
    // The page's controls go with it, unless the root frame took them already.
    if (ui::Control* own = ui::controlOf(Value(pageRef_))) ui_util::ReleaseWindow(own);
}

ui::ScrollArea* BagPage::scrollWidget() const { return elems_.get<ui::ScrollArea>(name_ + "_scroll"); }

ui::Control* BagPage::row(int k) const {
    // Null has two meanings here: k is out of range, or row k is not made at the moment because it
    // is far from the view. Callers treat both alike and skip the row.
    return k >= 1 && k <= static_cast<int>(wnd_list.size()) ? wnd_list[k - 1] : nullptr;
}

ui::LazyRows* BagPage::rows() const {
    ui::ScrollArea* scroll = scrollWidget();
    return scroll ? scroll->lazyRows() : nullptr;
}

Item* BagPage::itemAt(int k) const {
    // Row 0, the answer of rowOfEvent for an unusable name, gives null here and so ends the click.
    return k >= 1 && k <= static_cast<int>(list.size()) ? list[k - 1] : nullptr;
}

void BagPage::onShow() {
    shown_ = true;
    if (pageFrame_) pageFrame_->setVisible(true);
    onRefresh();
    // A second showing without a hide between keeps one registration.
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &BagPage::onRefresh, this);
    UnRegisterEvent(EventDefine::ITEM_GAIN, &BagPage::onRefresh, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &BagPage::onRefresh, this);
    RegisterEvent(EventDefine::ITEM_GAIN, &BagPage::onRefresh, this);
}

void BagPage::onHide() {
    // From here on the destructor knows that there are no registrations left to drop.
    shown_ = false;
    if (pageFrame_) pageFrame_->setVisible(false);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &BagPage::onRefresh, this);
    UnRegisterEvent(EventDefine::ITEM_GAIN, &BagPage::onRefresh, this);
    resetTimer();
    // A row still flying in lands in its place, so a hidden page runs no move.
    for (MoveAction* move : showAction)
        if (move) move->finish();
}

void BagPage::onRefresh(const Value&) {
    if (!pageFrame_) return;
    // An in-place refresh keeps the scroll position and plays the fly-in only on the first
    // opening; a full one returns to the top and plays it on every refresh, item events included.
    if (look_.refresh == RefreshKind::InPlace) inPlaceRefresh();
    else fullRefresh();
}

// The rows near the view are filled now, the others when they come near it.
void BagPage::fillRows() {
    if (ui::LazyRows* made = rows()) made->setCount(static_cast<int>(list.size()));
}

// `first` counts from 0, unlike row numbers: hideRowsFrom(3) hides row 4 and those after it.
void BagPage::hideRowsFrom(size_t first) {
    for (size_t i = first; i < wnd_list.size(); ++i)
        if (wnd_list[i]) wnd_list[i]->setVisible(false);
}

void BagPage::inPlaceRefresh() {
    // The old item pointers are dropped first, and getList must run before fillRows, because the
    // filling reads the items from `list`.
    list.clear();
    getList();
    fillRows();
    sizeContent();
    setCounter();
    placeListArea(list.empty());
    if (firstOpen) {
        if (ui::ScrollArea* scroll = scrollWidget()) scroll->scrollTo(0, 0);
        // fillRows may just have shown rows under the old limit, so after the limit is set back
        // they are also hidden by hand before the timer starts.
        revealed_ = 0;
        hideRowsFrom(0);
        resetTimer();
        onStratTimer();
        firstOpen = false;
    }
    // When the list shrinks from 12 items to 9, rows 10 to 12 still carry their old items; setlist
    // skips them for want of an item, so they are hidden here.
    hideRowsFrom(list.size());
}

void BagPage::fullRefresh() {
    list.clear();
    getList();
    fillRows();
    // Set before the scroll to the top, which can bring rows near the view and have them filled:
    // they must already meet the new limit and stay hidden for the fly-in.
    revealed_ = 0;
    hideRowsFrom(0);
    sizeContent();
    if (ui::ScrollArea* scroll = scrollWidget()) scroll->scrollTo(0, 0);
    setCounter();
    if (look_.movesWhenEmpty) placeListArea(list.empty());
    // onStratTimer does nothing while a timer id is kept, so a fly-in still under way has to be
    // ended first; this also sets the row count of the run back to 0.
    resetTimer();
    onStratTimer();
}

void BagPage::sizeContent() {
    ui::ScrollArea* scroll = scrollWidget();
    if (!scroll) return;
    const float rows = kRowStep * static_cast<float>(list.size()) + 20;
    // An empty list would come to 20 points, so the content is never made smaller than the visible
    // area.
    scroll->setContentSize(kRowW, std::max(rows, look_.visibleHeight));
}

void BagPage::placeListArea(bool empty) {
    ui::ScrollArea* scroll = scrollWidget();
    if (!scroll || !look_.movesWhenEmpty) return;
    // An empty page gets an area 25 points shorter and moved down by kEmptyDrop. Each branch sets
    // both size and place, so the list returns to its full area as soon as it has an item.
    if (empty) {
        scroll->setSize(kRowW, look_.visibleHeight - 25);
        scroll->setPos(0, kEmptyDrop);
    } else {
        scroll->setSize(kRowW, look_.visibleHeight);
        scroll->setPos(0, 0);
    }
}

void BagPage::setCounter() {
    if (ui::Control* counter = counterLabel())
        counter->setTitle(std::to_string(countShown()) + "/" + std::to_string(beibaomax));
}

void BagPage::createList(int k) {
    // Forces row k into being even when it is out of view; without a scroll area nothing happens.
    if (ui::LazyRows* made = rows()) made->ensure(k);
}

ui::Control* BagPage::makeRow(int k) {
    ui::ScrollArea* scroll = scrollWidget();
    if (!scroll || k < 1) return nullptr;
    // Row 1 stands at 0 and row 3 at twice the step. This must agree with the grid given to the
    // lazy rows in the constructor, which works with the same step.
    const float y = kRowStep * static_cast<float>(k - 1);
    const std::string rowName = partName("row", k);
    ui_util::CreateElem({{.index_type = ui::ControlType::Window, .name = rowName, .x = 0, .y = y, .w = kRowW,
                          .h = kRowH, .scale_image = kRowImage, .visible = false, .overflow = true}},
                        frame, elems_, this, scroll);
    ui::Control* r = elems_[rowName];
    if (!r) return nullptr;
    ui_util::SubscribeEvent(r, ui::UiEvent::MouseDown, &BagPage::onPlayEffect, this);
    if (look_.rowOpensTips) ui_util::SubscribeEvent(r, ui::UiEvent::MouseUp, &BagPage::onopentips, this);
    // Rows can be made out of order: if row 7 comes first, both lists grow to seven places with
    // null in the first six.
    if (static_cast<int>(wnd_list.size()) < k) wnd_list.resize(static_cast<size_t>(k), nullptr);
    if (static_cast<int>(showAction.size()) < k) showAction.resize(static_cast<size_t>(k), nullptr);
    wnd_list[static_cast<size_t>(k - 1)] = r;
    // The move runs from 640 points left of the row's place to x = 0 at an unchanged height. It is
    // only prepared here; onTimerRun starts it.
    showAction[static_cast<size_t>(k - 1)] = MoveAction::New(
        r, kRowMoveMs,
        Value::record({{"startX", -640.0}, {"startY", y}, {"endX", 0.0}, {"endY", y}, {"moveType", "inertional"}}),
        nullptr, this);
    // The row is entered in wnd_list before its parts are built, so row(k) already finds it during
    // buildRow.
    buildRow(r, k);
    return r;
}

// A row far out of view goes with its fly-in move; its place in the lists stays empty.
void BagPage::dropRow(int k) {
    const size_t i = static_cast<size_t>(k - 1);
    // The move was made for this row's control and must not outlive it. The lists keep their
    // length, so the numbers of the other rows still hold.
    if (i < showAction.size() && showAction[i]) Delete(showAction[i]);
    if (i < showAction.size()) showAction[i] = nullptr;
    if (i < wnd_list.size()) wnd_list[i] = nullptr;
}

void BagPage::setlist(Item* item, int k) {
    ui::Control* r = row(k);
    // Without an item the row keeps its old content and visibility; hiding it is left to
    // hideRowsFrom.
    if (!r || !item) return;
    fillRow(r, item, k);
    r->setVisible(true);
}

void BagPage::setVisible(int k, bool visible) {
    if (ui::Control* r = row(k)) r->setVisible(visible);
}

void BagPage::onStratTimer() {
    // One timer at a time: a second would advance `index` twice per period and make the rows come
    // in too fast.
    if (timer) return;
    // The run made at once comes before the id is kept: an empty list's first run finds no timer to
    // stop, so the timer ends at its first tick.
    timer = Timer::getInstance()->setTimer(&BagPage::onTimerRun, this, kFlyInPeriodMs, true);
}

void BagPage::resetTimer() {
    if (!timer) return;
    Timer* timers = Timer::getInstance();
    // The id can outlast the timer itself, so it is tested before the kill and cleared in either
    // case.
    if (timers->isRunning(timer)) timers->killTimer(timer);
    timer = 0;
    // The next fly-in starts with row 1 again.
    index = 0;
}

void BagPage::onTimerRun(double) {
    // With three items, runs 1 to 3 reveal rows 1 to 3, and run 4 finds 4 > 3 and ends the timer.
    ++index;
    if (index > static_cast<int>(list.size())) {
        // With the limit lifted, rows filled later by scrolling show at once instead of waiting
        // for a fly-in.
        revealed_ = INT_MAX;
        resetTimer();
        return;
    }
    // The limit is raised before the row is shown, so that a refill of this row no longer hides
    // it.
    revealed_ = index;
    // A row out of view has no move: it shows in its place when it comes near the view.
    if (static_cast<size_t>(index) <= showAction.size())
        if (MoveAction* move = showAction[static_cast<size_t>(index - 1)]) move->run();
    setVisible(index, true);
}

int BagPage::rowOfEvent(const Value& event) {
    const std::string name = event.get("name").toString();
    // Takes the first run of digits, so the part of a control's name before the row number must
    // hold no digit. A name ending in 12 gives row 12.
    auto first = std::find_if(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
    auto last = std::find_if(first, name.end(), [](unsigned char c) { return !std::isdigit(c); });
    // No digit, or more than six, gives 0; the limit also keeps stoi within the range of int.
    if (first == name.end() || last - first > 6) return 0;
    return std::stoi(std::string(first, last));
}

Value BagPage::tipsRecord(Item* item, const Value& event) {
    // The place of the hint comes from spacex and spacey when the event has them, else from its
    // plain x and y; each axis falls back on its own.
    const Value spaceX = event.get("spacex").isNil() ? event.get("x") : event.get("spacex");
    const Value spaceY = event.get("spacey").isNil() ? event.get("y") : event.get("spacey");
    return Value::record({{"logicItem", Value(static_cast<Object*>(item))},
                          {"spaceX", spaceX},
                          {"spaceY", spaceY},
                          {"superFrame", Value(static_cast<Object*>(this))},
                          {"nameList", Value::list({Localize_cns("TAKE_BACK"),
                                                    Localize_cns("ITEMTRADECENTER_SELL_RESELL")})}});
}

void BagPage::onopentips(const Value& event) {
    // The row itself and its icon can both lead here, as the names of both carry the row number.
    Item* item = itemAt(rowOfEvent(event));
    if (!item) return;
    ItemSystem::getInstance()->showItemHint(tipsRecord(item, event));
}

void BagPage::onPlayEffect(const Value&) { GameSound::get().playEffect(SystemSound::effect_btnClick); }

void BagPage::makeParts(ui::Control* r, std::initializer_list<ElemInfo> parts) {
    ui_util::CreateElem(parts, frame, elems_, this, r);
}

void BagPage::buildStandardRow(ui::Control* r, int k, RowParts parts) {
    // A part left out here needs no flag later: fillStandardRow looks each part up and skips those
    // it does not find.
    if (parts.icon) {
        // The icon is 80 points wide in a frame of 90, which leaves a border of 5 on each side.
        // The frame lets touches through; the icon takes them to open the hint.
        makeParts(r, {
                         {.index_type = ui::ControlType::Label, .name = partName("frame", k), .x = 10, .y = 10,
                          .w = 90, .h = 90, .image = kPlainFrame, .touchPassThrough = true},
                         {.index_type = ui::ControlType::Button, .name = partName("icon", k),
                          .parent = partName("frame", k), .x = 5, .y = 5, .w = 80, .h = 80,
                          .event_name = ui::UiEvent::MouseUp, .fun_index = &BagPage::onopentips},
                     });
    }
    if (parts.name)
        makeParts(r, {{.index_type = ui::ControlType::Label, .name = partName("name", k), .x = 110, .y = 8, .w = 250,
                       .h = 30, .font = kNameFont, .color = "white", .touchPassThrough = true}});
    // The trade mark covers 70 to 100 in both directions and so sits exactly in the lower right
    // corner of the icon frame, which ends at 100.
    makeParts(r, {
                     {.index_type = ui::ControlType::Label, .name = partName("count", k), .x = 360, .y = 8, .w = 90,
                      .h = 30, .font = kTextFont, .color = "white", .touchPassThrough = true},
                     {.index_type = ui::ControlType::Label, .name = partName("tips", k), .x = 110, .y = 72, .w = 340,
                      .h = 30, .font = kTextFont, .color = "white", .touchPassThrough = true},
                     {.index_type = ui::ControlType::Label, .name = partName("trade", k), .x = 70, .y = 70, .w = 30,
                      .h = 30, .image = kTradeMark, .visible = false, .touchPassThrough = true},
                 });
    if (parts.level)
        makeParts(r, {{.index_type = ui::ControlType::Label, .name = partName("level", k), .x = 110, .y = 40,
                       .w = 250, .h = 28, .font = kTextFont, .color = "white", .touchPassThrough = true}});
}

// Rows are filled again after a refresh, possibly with another item, so every part present is set
// anew and nothing of the former item remains.
void BagPage::fillStandardRow(Item* item, int k, const RowDress& dress) {
    if (ui::Control* box = rowPart(k, "frame")) box->setImage(dress.frameImage);
    if (ui::Control* icon = rowPart(k, "icon")) icon->setImage("item_" + item->getRefProperty("Icon").toString());
    if (ui::Control* name = rowPart(k, "name")) {
        name->setTitle(item->getName());
        name->setTitleColor(ui::colorByName(dress.nameColor));
    }
    if (ui::Control* level = rowPart(k, "level"))
        level->setTitle(Localize_cns("USE_LEVEL1") + ":" + item->getRefProperty("uselevel").toString());
    if (ui::Control* count = rowPart(k, "count")) count->setTitle("x" + item->getProperty("count").toString());
    if (ui::Control* tips = rowPart(k, "tips")) tips->setTitle(item->GetShortTips());
    // An item without a source reads as -1. The mark is switched both ways, so that it does not
    // stay on when an untraded item takes over the row.
    if (ui::Control* trade = rowPart(k, "trade"))
        trade->setVisible(item->getProperty("source").toInteger(-1) == opItemSource::trade);
}


void BagPage::tipTooFew(int64_t need) {
    MsgSystem::getInstance()->AddTagTips(format(Localize_cns("HECHENGSHULIANG"), need));
}

bool BagPage::isBound(const Item* item) {
    const int64_t statue = item->getProperty("statue").toInteger();
    // An item that binds on use already counts as bound here, whether or not it has been used.
    return statue == opItemStatus::BIND || statue == opItemStatus::BIND_ON_USE;
}

std::vector<BagPage::OrderKey> BagPage::orderKeys(const std::vector<Item*>& items) {
    // Each property is read once per item, so a sort over the keys compares plain fields instead
    // of looking properties up by name in each comparison. The list must hold no null item.
    std::vector<OrderKey> keys;
    keys.reserve(items.size());
    for (Item* item : items)
        keys.push_back({.item = item,
                        .entry = item->getEntryId(),
                        .subtype = item->getRefProperty("subtype").toInteger(),
                        .bound = isBound(item),
                        .composeAble = item->getRefProperty("action").toString() == "exchangeItem"});
    return keys;
}

void BagPage::takeOrder(std::vector<Item*>& items, const std::vector<OrderKey>& keys) {
    // The old content is thrown away, so `keys` must have been made from these items beforehand
    // and hold each of them, or items would be lost.
    items.clear();
    for (const OrderKey& key : keys) items.push_back(key.item);
}

// The swap pass "the items at i and j change places when they share an entry and the one at j is
// bound", in one walk. Within one entry, step i rotates the bound stacks standing before it: the
// item at i goes to the first bound place, each bound stack to the next bound place, the last one
// to i. So the bound stacks keep their order as a sequence (a bound item at i joins it in front),
// and their places lose the first one to an unbound item and gain i: a queue of places per entry.
void BagPage::boundStacksLast(std::vector<Item*>& items) {
    // An entry without bound stacks holds nothing on the heap.
    struct Entry {
        // Places before `head` have been given to unbound items; those from `head` on are still to
        // be filled with bound stacks.
        std::vector<size_t> places;  // where the entry's bound stacks stand, in order, from `head` on
        size_t head = 0;
        std::vector<Item*> bound;    // the bound stacks, the last found last
    };
    std::unordered_map<int64_t, Entry> entries;
    // The result is built beside the input, because the walk still reads items at places that have
    // already been given away.
    std::vector<Item*> placed(items.size(), nullptr);
    // For one entry in the order B1, B2, U1, U2 (B bound, U unbound), U1 takes place 0 and U2
    // place 1. Places 2 and 3 are left for the bound stacks and get B2 and B1, so the result is
    // U1, U2, B2, B1.
    for (size_t i = 0; i < items.size(); ++i) {
        Item* item = items[i];
        Entry& e = entries[item->getEntryId()];
        if (isBound(item)) {
            e.places.push_back(i);
            e.bound.push_back(item);
        } else if (e.head == e.places.size()) {
            // No bound stack of this entry stands before the item, so it keeps its place.
            placed[i] = item;
        } else {
            placed[e.places[e.head++]] = item;
            // One place is given up and one gained, so the open places always equal the bound
            // stacks in number. The final loop relies on this when it counts back through `bound`.
            e.places.push_back(i);
        }
    }
    // The places, in order, take the bound stacks the last found first.
    for (auto& [entry, e] : entries)
        for (size_t k = 0; k + e.head < e.places.size(); ++k) placed[e.places[e.head + k]] = e.bound[e.bound.size() - 1 - k];
    items = std::move(placed);
}

void BagPage::copyStore(int store) {
    // `list` takes its own copy of the pointers, so ordering the page leaves the store's order
    // alone, while the items themselves stay shared. The number must name an existing store, as
    // the result is used without a test.
    list = ItemSystem::getInstance()->getStore(store)->getItemList();
}

}  // namespace rpg
