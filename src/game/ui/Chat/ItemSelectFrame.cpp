/*
 * Runs the chat link picker: five tabs show the player's pets or items in a grid, and a tap on a
 * cell turns that entry into a chat link payload and label for the opener's callback. The frame
 * makes a page when its tab is first opened, hides the pages made so far before it shows another,
 * and routes taps, timer ticks and item events to the page of curTab. A page builds its sorted
 * list and leaves the making, filling and dropping of rows to the lazy rows of its scroll area.
 * Control names end in a number, which is how a handler learns which tab, kind or cell was
 * touched. The reveal needs the frame's single timer and the page's row counter to start and stop
 * together, so a refresh stops the timer, resets the page's state and then starts the timer again.
 */
#include "game/ui/Chat/ItemSelectFrame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/ui/Colors.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/PetEquipSlots.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr const char* kTabFontOn = "ht_24_cc_stroke_saddlebrown_Y10";
constexpr const char* kTabFontOff = "ht_24_cc_stroke_ublack_Y10";
constexpr const char* kKindFontOn = "ht_20_cc_stroke_saddlebrown";
constexpr const char* kKindFontOff = "ht_20_cc_stroke_ublack";
constexpr int kTabGroup = 31, kKindGroup = 32;
constexpr float kPageX = 12, kStripY = 95, kBarY = 170, kBarH = 60;
// Tab n takes kTabKeys[n - 1], so the order here must match the page that openWnd makes for n.
constexpr const char* kTabKeys[] = {"BUXIA", "ZHUANGBEI", "YINGHUN", "SUCAI", "DAOJU"};
// Kind n takes entry n - 1 here, in kKindX and in the type table of kindItemType; the three must
// stay in the same order.
constexpr const char* kKindKeys[] = {"WuQi", "KAIJIA", "TOUKUI", "XIEZI", "ITEM_SPIRIT_EQUIP_TYPE1",
                                     "ITEM_SPIRIT_EQUIP_TYPE2", "ITEM_SPIRIT_EQUIP_TYPE3", "ITEM_SPIRIT_EQUIP_TYPE4"};
// The boxes stand 70 apart, except for a step of 100 (210 to 310) that sets the first four kinds
// apart from the last four.
constexpr float kKindX[] = {0, 70, 140, 210, 310, 380, 450, 520};

// The trailing number is read back by numberOf in the click handlers, so it must stay last in the
// name. The same holds for kindName.
std::string tabName(int n) { return "menu" + std::to_string(n); }
std::string kindName(int n) { return "sceond" + std::to_string(n); }

// The number at the end of a control's name ("menu3" -> 3); 0 when it ends in none.
int numberOf(const Value& args) {
    // A 0 counts as no number for the callers: tabs, kinds and cells are numbered from 1, and 0 is
    // turned away.
    const ui::Control* c = ui::controlOf(args.get("window"));
    return c ? ui_util::NameEndNumber(c->name()).value_or(0) : 0;
}

// The items are wrapped as Object values, the form from which itemOf and Item::from get the Item
// back.
std::vector<Value> storeItems(int store) {
    std::vector<Value> out;
    for (Item* item : ItemSystem::getInstance()->getStore(store)->getItemList()) out.emplace_back(static_cast<Object*>(item));
    return out;
}
// Dereferences without a check, so the value must hold an item; it is meant for lists built from
// item stores, not for the pets page's records.
const Item& itemOf(const Value& v) { return *Item::from(v); }
// ref and own read two different property sets of an item: subtype is read through ref, while
// statue, count and equip_quality are read through own.
int64_t ref(const Item& item, const char* key) { return item.getRefProperty(key).toInteger(); }
int64_t own(const Item& item, const char* key) { return item.getProperty(key).toInteger(); }

struct Box {
    float x, y, w, h;
};
ui::Control* makeLabel(ui::Control* parent, const std::string& name, Box r, const std::string& image,
                       const std::string& font = "") {
    ElemList made;
    ui_util::CreateElem({ElemInfo{.index_type = ui::ControlType::Label, .name = name, .x = r.x, .y = r.y, .w = r.w,
                                  .h = r.h, .font = font, .color = "white", .image = image, .overflow = true}},
                        parent, made, static_cast<Object*>(nullptr));
    return made[name];
}
}  // namespace

namespace item_select {

// Example with equal keys and the order A bound, B, A free: entry A owns places 0 and 2, its free
// item goes to place 0 and its bound one to place 2, and B stays at place 1. Only items of the
// same entry trade places.
void sortWithBoundRule(std::vector<Value>& items, const std::function<BoundRuleKey(const Item&)>& key) {
    // Each item's key, entry and bond are read once, not at every comparison.
    struct Keyed {
        BoundRuleKey key;
        int64_t entry;
        bool bound;
        Value item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (Value& v : items) {
        const Item& item = itemOf(v);
        const int64_t statue = own(item, "statue");
        // The value is moved last, after the key, entry and bond have been read. From here until
        // the final loop the slots of items are moved-from, and that loop has to refill every one
        // of them.
        keyed.push_back({key(item), item.getEntryId(), statue == opItemStatus::BIND || statue == opItemStatus::BIND_ON_USE,
                         std::move(v)});
    }
    // Keys compare as arrays, the first number before the second. Items with equal keys keep the
    // order they came in.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    // Each sorted index lands in exactly one entry's list, in rising order. The groups therefore
    // write to separate slots, and the map's unspecified iteration order has no effect on the
    // result.
    std::unordered_map<int64_t, std::vector<size_t>> places;
    for (size_t i = 0; i < keyed.size(); ++i) places[keyed[i].entry].push_back(i);
    for (auto& [entry, at] : places) {
        // A copy is partitioned because both orders are needed: at keeps the places to write to,
        // order says which item goes into each.
        std::vector<size_t> order = at;
        std::stable_partition(order.begin(), order.end(), [&](size_t i) { return !keyed[i].bound; });
        for (size_t k = 0; k < at.size(); ++k) items[at[k]] = keyed[order[k]].item;
    }
}

// ---- the page

Page::Page(ItemSelectFrame& frame, std::string prefix, float y, float h, double slideMs)
    : frame_(frame), prefix_(std::move(prefix)), slideMs_(slideMs) {
    // The region starts hidden and empty. Rows appear only after onRefresh has given the lazy rows
    // their count.
    ElemList made;
    ui_util::CreateElem({ElemInfo{.index_type = ui::ControlType::Window, .name = prefix_, .x = kPageX, .y = y,
                                  .w = kRowW, .h = h, .visible = false},
                         ElemInfo{.index_type = ui::ControlType::ScrollWidget, .name = prefix_ + "_scroll",
                                  .parent = prefix_, .x = 0, .y = 0, .w = kRowW, .h = h, .clip = true}},
                        frame.pageParent(), made, static_cast<Object*>(nullptr));
    region_ = made[prefix_];
    scroll_ = made.get<ui::ScrollArea>(prefix_ + "_scroll");
    // A page is a long list of grid rows: the rows near the view are made, the others as it scrolls.
    if (scroll_) {
        // The callbacks capture this, so a page must stay at one address while its scroll area
        // lives; the frame holds its pages by unique_ptr. Rows count from 1, and indexOf answers 0
        // for a name that belongs to no row.
        scroll_->setLazyRows({
            .make = [this](int r) { return makeRow(r); },
            .fill = [this](int r, ui::Control* strip) { fillRow(r, strip); },
            .drop = [this](int r, ui::Control*) { dropRow(r); },
            .indexOf = [this](std::string_view name) { return rowOfName(name); },
        });
        // The grid's row height has to equal the step at which makeRow places its strips.
        scroll_->lazyRows()->setGrid({0, 0}, 0, kRowH);
    }
}

// The page owns the slides of the rows it still holds and deletes them here; dropRow has already
// deleted and erased those of dropped rows.
Page::~Page() {
    for (auto& [r, slide] : slides_)
        if (slide) Delete(slide);
}

// Null means that the row is not made at present, which is normal for rows away from the view. The
// same goes for cell.
ui::Control* Page::row(int r) const {
    auto found = rows_by_.find(r);
    return found == rows_by_.end() ? nullptr : found->second;
}

ui::Control* Page::cell(size_t i) const {
    auto found = cells_.find(i);
    return found == cells_.end() ? nullptr : found->second;
}

// The index comes last, after the part, because the number at the end is what gets parsed: cell 7
// of the pets page has the icon "PetFrame_cell_icon7".
std::string Page::cellName(size_t index, const std::string& part) const {
    return prefix_ + "_cell" + part + std::to_string(index);
}

// Null when the cell is not made. The fillCell methods use the result unchecked, which relies on
// fillRow calling them for made cells and on makeCell having created the parts they ask for.
ui::Control* Page::part(size_t index, const std::string& name) const {
    ui::Control* c = cell(index);
    return c ? c->findChild(cellName(index, name)) : nullptr;
}

void Page::onShow() {
    if (region_) region_->setVisible(true);
    onRefresh();
}

void Page::onHide() {
    if (region_) region_->setVisible(false);
    // Only the page's own state ends here; the shared timer is stopped by the frame, which calls
    // stopReveal after hiding a page.
    revealing_ = false;
    counter_ = 0;
    // A row still sliding in stops with the page: the next show reveals the rows again from the left.
    for (auto& [r, slide] : slides_)
        if (slide) slide->stop();
}

// Builds the strip, its slide and its five cells, but no content. Row 3 lies at y 230 and holds
// cells 11 to 15. The strip stays invisible until fillRow or a reveal tick shows it.
ui::Control* Page::makeRow(int r) {
    if (ui::Control* made = row(r)) return made;
    const float y = static_cast<float>(r - 1) * kRowH;
    ElemList made;
    const std::string name = prefix_ + "_row" + std::to_string(r);
    ui_util::CreateElem({ElemInfo{.index_type = ui::ControlType::Window, .name = name, .x = 0, .y = y, .w = kRowW,
                                  .h = kRowH, .visible = false, .overflow = true}},
                        scroll_, made, static_cast<Object*>(nullptr));
    // The strip must be recorded before the cells are made, since makeCellAt finds its parent
    // through row().
    rows_by_[r] = made[name];
    // The slide starts at -640, further left than the row's width of 600, so the whole row begins
    // outside the scroll area.
    slides_[r] = MoveAction::New(made[name], slideMs_,
                                 Value::record({{"startX", -640}, {"startY", y}, {"endX", 0}, {"endY", y},
                                                {"moveType", "inertional"}}));
    for (int k = 1; k <= kColumns; ++k) makeCellAt(static_cast<size_t>((r - 1) * kColumns + k));
    return made[name];
}

// A row shows once the reveal has reached it; its cells past the list are hidden.
void Page::fillRow(int r, ui::Control* strip) {
    // During a reveal with counter_ at 3, rows 1 to 3 show and row 4 waits for its tick. Once the
    // reveal has ended, a row made by scrolling shows straight away.
    strip->setVisible(!revealing_ || r <= counter_);
    for (int k = 1; k <= kColumns; ++k) {
        // Cell indexes count from 1 across the whole list: row 2, column 3 is cell 8, which shows
        // list_[7].
        const size_t i = static_cast<size_t>((r - 1) * kColumns + k);
        ui::Control* c = cell(i);
        if (!c) continue;
        // With 12 entries, row 3 fills cells 11 and 12 and hides 13 to 15. Hidden cells keep their
        // old content, as they are not filled.
        const bool listed = i <= list_.size();
        if (listed) fillCell(c, i, list_[i - 1]);
        c->setVisible(listed);
    }
}

// Undoes the bookkeeping of makeRow. The slide was made for this strip and must not outlive it,
// and the map entries have to go so that row() and cell() stop handing out old pointers and
// makeRow builds the row afresh.
void Page::dropRow(int r) {
    if (auto it = slides_.find(r); it != slides_.end()) {
        if (it->second) Delete(it->second);
        slides_.erase(it);
    }
    rows_by_.erase(r);
    for (int k = 1; k <= kColumns; ++k) cells_.erase(static_cast<size_t>((r - 1) * kColumns + k));
}

// The row of "<prefix>_row<r>" and of every cell part "<prefix>_cell<part><i>".
int Page::rowOfName(std::string_view name) const {
    // Inverse of the naming scheme: "ItemDaoJuFrame_cell_icon12" leaves "_cell_icon12", index 12,
    // and (12 - 1) / 5 + 1 gives row 3. Other names under the prefix, such as the scroll area's,
    // give 0.
    if (!name.starts_with(prefix_)) return 0;
    const std::string_view rest = name.substr(prefix_.size());
    if (rest.starts_with("_row")) return ui_util::NameEndNumber(rest).value_or(0);
    if (!rest.starts_with("_cell")) return 0;
    const int index = ui_util::NameEndNumber(rest).value_or(0);
    return index > 0 ? (index - 1) / kColumns + 1 : 0;
}

// Cell 7 belongs to row (7 - 1) / 5 + 1 = 2 and sits in its second column at x 115. Without a made
// row there is no parent, and the result is null.
ui::Control* Page::makeCellAt(size_t index) {
    if (ui::Control* made = cell(index)) return made;
    ui::Control* parent = row(static_cast<int>((index - 1) / kColumns) + 1);
    if (!parent) return nullptr;
    const float x = static_cast<float>((index - 1) % kColumns) * kCellStep;
    ElemList made;
    ui_util::CreateElem({ElemInfo{.index_type = ui::ControlType::Window, .name = cellName(index), .x = x, .y = 4,
                                  .w = cellW(), .h = cellH(), .overflow = true}},
                        parent, made, static_cast<Object*>(nullptr));
    // Recorded before makeCell runs, so that part() can already find the cell while its controls
    // are being added.
    cells_[index] = made[cellName(index)];
    makeCell(cells_[index], index);
    return cells_[index];
}

// The common cell: the frame "kuang02" with the quality frame and the icon inset, the icon taking the
// tap; the count and level over it let taps through.
void Page::makeCell(ui::Control* c, size_t index) {
    makeLabel(c, cellName(index, "_bg"), {0, 0, cellW(), cellH()}, "kuang02");
    // The quality image stays empty here, because it depends on the entry and is set by fillCell
    // each time the cell is filled.
    makeLabel(c, cellName(index, "_quality"), {5, 5, cellW() - 10, cellH() - 10}, "");
    ElemList made;
    // The handler belongs to the frame, not the page: onClickCell reads the index from this
    // button's name and passes it to the shown page.
    ui_util::CreateElem({ElemInfo{.index_type = ui::ControlType::Button, .name = cellName(index, "_icon"), .x = 8,
                                  .y = 8, .w = cellW() - 16, .h = cellH() - 16, .event_name = ui::UiEvent::Click,
                                  .fun_index = &ItemSelectFrame::onClickCell}},
                        c, made, &frame_);
    ui::Control* count = makeLabel(c, cellName(index, "_count"), {0, cellH() - 30, cellW() - 8, 26}, "",
                                   "ht_20_rc_stroke_ublack");
    count->setTouchPassThrough(true);
}

// Used for the first show as well as for later changes, so each refresh returns to the top of the
// list and replays the reveal.
void Page::onRefresh() {
    list_ = buildList();
    // Rounds up: 12 entries give (12 + 4) / 5 = 3 rows, and an empty list gives 0.
    rows_ = static_cast<int>((list_.size() + kColumns - 1) / kColumns);
    // The old timer has to go first, since startReveal does nothing while a timer id is set.
    frame_.stopReveal();
    counter_ = 0;
    // Set before the row count is handed over, because fillRow reads revealing_ and counter_ to
    // keep the refilled rows hidden until their ticks.
    revealing_ = true;
    if (scroll_) {
        scroll_->scrollTo(0, 0);
        if (ui::LazyRows* rows = scroll_->lazyRows()) rows->setCount(rows_);
        // The content is never lower than the view, even when the list is short or empty.
        scroll_->setContentSize(kRowW, std::max(scroll_->size().h, static_cast<float>(rows_) * kRowH));
    }
    // Comes last because the first tick runs inside this call and needs the new rows_ and
    // counter_.
    frame_.startReveal();
}

// With 3 rows, ticks 1 to 3 reveal one row each and tick 4 ends the reveal. With no rows the first
// tick ends it.
void Page::onTimerRun() {
    ++counter_;
    if (counter_ > rows_) {
        frame_.stopReveal();
        revealing_ = false;
        // Resetting the counter hides nothing, because fillRow ignores it once revealing_ is
        // false.
        counter_ = 0;
        return;
    }
    // A row far from the view slides in no more: it shows when the list scrolls to it.
    if (auto slide = slides_.find(counter_); slide != slides_.end() && slide->second) slide->second->run();
    if (ui::Control* strip = row(counter_)) strip->setVisible(true);
}

// The index counts from 1, so 0 (no number in the control's name) and anything past the list is
// ignored.
void Page::onPick(size_t index) const {
    if (index < 1 || index > list_.size()) return;
    if (const Item* item = Item::from(list_[index - 1]))
        frame_.onClickItemIcon(item->getId(), withoutLinkSign(item->getName()));
}

// ---- the five pages

class PetFrame : public Page {
public:
    explicit PetFrame(ItemSelectFrame& f) : Page(f, "PetFrame", kStripY + 75, 620, 100) {}
    // With false, openWnd registers no item events for this page and onItemChange does not refresh
    // it.
    bool listsItems() const override { return false; }
    void onPick(size_t index) const override {
        if (index < 1 || index > list().size()) return;
        const Value& pet = list()[index - 1];
        const std::string label = withoutLinkSign(pet.get("name").toString());
        frame_.onClickSubordinateIcon(
            makeChatLinkPayload(channelOption::PET, GetHeroProperty("id").toInteger(), pet.get("id").toInteger(), label),
            label);
    }

protected:
    // Best pets first, by quality, then combateForce, then entry: quality 4 with force 900 comes
    // before quality 3 with force 5000. Without a pet table the list is empty.
    std::vector<Value> buildList() const override {
        std::vector<Value> pets;
        if (const Table* all = PetSystem::getInstance()->getPetInfoList().tablePtr())
            for (const auto& [uid, record] : *all) pets.push_back(record);
        auto key = [](const Value& p) {
            return std::array<int64_t, 3>{p.get("quality").toInteger(), p.get("combateForce").toInteger(),
                                          p.get("entry").toInteger()};
        };
        std::stable_sort(pets.begin(), pets.end(), [&](const Value& a, const Value& b) { return key(a) > key(b); });
        return pets;
    }
    // The common parts are made first, so the level label is added after the icon it lies on.
    void makeCell(ui::Control* c, size_t index) override {
        Page::makeCell(c, index);
        makeLabel(c, cellName(index, "_level"), {8, 8, cellW() - 16, 26}, "", "ht_20_lc_stroke_ublack")
            ->setTouchPassThrough(true);
    }
    // The head image is looked up by the pet's entry, whereas the quality frame follows the
    // quality in the pet's own record. The inherited count label is kept blank.
    void fillCell(ui::Control*, size_t index, const Value& pet) override {
        auto [head, quality] = PetSystem::getInstance()->getPetIconImage(pet.get("entry").toInteger());
        ui_util::CreateNormalImagePtr(part(index, "_icon"), head);
        ui_util::CreateNormalImagePtr(part(index, "_quality"), PetQualityImage(pet.get("quality").toInteger()));
        part(index, "_level")->setTitle("Lv." + pet.get("level").toString());
        part(index, "_count")->setTitle("");
    }
};

// The item pages' common cell: the icon "item_" + Icon, a quality frame and a count.
class ItemPage : public Page {
public:
    using Page::Page;

protected:
    virtual std::string qualityImage(const Item& item) const = 0;
    virtual bool showsCount() const { return true; }
    void fillCell(ui::Control*, size_t index, const Value& entry) override {
        const Item& item = itemOf(entry);
        ui_util::CreateNormalImagePtr(part(index, "_icon"), GetItemImageNameByEntryId(item.getEntryId()).image);
        ui_util::CreateNormalImagePtr(part(index, "_quality"), qualityImage(item));
        // The label is written in both cases, so that a cell filled again shows no count left from
        // an earlier entry.
        part(index, "_count")->setTitle(showsCount() ? "x" + std::to_string(own(item, "count")) : "");
    }
};

class ItemEquipFrame : public ItemPage {
public:
    // Starts at y 235, just below the kind bar, which covers 170 to 230. The other pages start at
    // 170, as the bar is hidden for them.
    explicit ItemEquipFrame(ItemSelectFrame& f) : ItemPage(f, "ItemEquipFrame", kBarY + kBarH + 5, 580, 100) {}

protected:
    bool showsCount() const override { return false; }
    std::string qualityImage(const Item& item) const override { return GetItemQualityImageNameByEntryId(item.getEntryId()).image; }
    // Gathers equipment from four places: the equipment store, the pieces pets wear, the fairy
    // equipment store and the fairies' own list. It then keeps the type chosen on the kind bar,
    // highest equip_quality first.
    std::vector<Value> buildList() const override {
        // This is a copy of the store's list, so the pointers appended below do not end up in the
        // store.
        std::vector<Item*> all = ItemSystem::getInstance()->getStore(itemRefStore::Equip)->getItemList();
        if (const Table* pets = PetSystem::getInstance()->getPetInfoList().tablePtr())
            for (const auto& [uid, pet] : *pets)
                for (const PetEquipSlot& slot : kPetEquipSlots)
                    if (Item* worn = Item::from(pet.get(slot.field))) all.push_back(worn);
        for (Item* item : ItemSystem::getInstance()->getStore(itemRefStore::FairyEquip)->getItemList()) all.push_back(item);
        for (Item* item : FairySystem::getInstance()->getAllFairyEquipList()) all.push_back(item);
        // A piece reached twice (the fairies' list is their store) is listed once.
        std::vector<std::pair<int64_t, Item*>> byQuality;
        std::unordered_set<int64_t> seen;
        for (Item* item : all) {
            if (item->getType() != frame_.equipItemType()) continue;
            // insert reports false for an id already seen, which skips the repeat; the first
            // occurrence decides the order among equal qualities.
            if (!seen.insert(item->getId()).second) continue;
            // The quality is read once per item and kept beside it, so the sort does not look the
            // property up at every comparison.
            byQuality.emplace_back(own(*item, "equip_quality"), item);
        }
        std::stable_sort(byQuality.begin(), byQuality.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Value> kept;
        kept.reserve(byQuality.size());
        for (const auto& [quality, item] : byQuality) kept.emplace_back(static_cast<Object*>(item));
        return kept;
    }
};

class ItemYingHunFrame : public ItemPage {
public:
    explicit ItemYingHunFrame(ItemSelectFrame& f) : ItemPage(f, "ItemYingHunFrame", kStripY + 75, 650, 100) {}

protected:
    // Falls back to "kuang_1" both when the item's data has no quality and when that quality has
    // no image.
    std::string qualityImage(const Item& item) const override {
        const Value quality = GetItemImageNameByEntryId(item.getEntryId()).quality;
        const std::string image = quality.isNil() ? "" : EquipQualityImage(static_cast<int>(quality.toInteger()));
        return image.empty() ? "kuang_1" : image;
    }
    std::vector<Value> buildList() const override {
        std::vector<Value> items = storeItems(itemRefStore::YingHun);
        // The minus sign turns the ascending sort around: subtype 3 gives -3 and comes before
        // subtype 2. Items of one subtype keep store order, apart from the bound rule.
        sortWithBoundRule(items, [](const Item& item) { return BoundRuleKey{-ref(item, "subtype"), 0}; });
        return items;
    }
};

class ItemMaterialFrame : public ItemPage {
public:
    explicit ItemMaterialFrame(ItemSelectFrame& f) : ItemPage(f, "ItemMaterialFrame", kStripY + 75, 650, 100) {}

protected:
    float cellW() const override { return 108; }
    float cellH() const override { return 100; }
    // Needed only because the base declares it pure virtual; this page's fillCell does not ask for
    // a quality image.
    std::string qualityImage(const Item&) const override { return ""; }
    // Replaces the common cell without calling it, so there is no background or quality label
    // here. The button itself carries the item's name and the count stands below it, which is why
    // fillCell must be overridden as well.
    void makeCell(ui::Control* c, size_t index) override {
        ElemList made;
        ui_util::CreateElem({ElemInfo{.index_type = ui::ControlType::Button, .name = cellName(index, "_icon"), .x = 0,
                                      .y = 0, .w = cellW(), .h = 64, .font = "ht_20_cc_stroke_ublack", .color = "white",
                                      .image = "suCaiDi_hui", .event_name = ui::UiEvent::Click,
                                      .fun_index = &ItemSelectFrame::onClickCell}},
                            c, made, &frame_);
        makeLabel(c, cellName(index, "_count"), {0, 66, cellW(), 30}, "", "ht_20_cc_stroke_ublack")
            ->setTouchPassThrough(true);
    }
    void fillCell(ui::Control*, size_t index, const Value& entry) override {
        const Item& item = itemOf(entry);
        part(index, "_icon")->setTitle(item.getName());
        part(index, "_count")->setTitle("x" + std::to_string(own(item, "count")));
    }
    std::vector<Value> buildList() const override {
        std::vector<Value> items = storeItems(itemRefStore::Material);
        // Higher subtypes come first, and within a subtype the lower entry id.
        sortWithBoundRule(items, [](const Item& item) { return BoundRuleKey{-ref(item, "subtype"), item.getEntryId()}; });
        return items;
    }
};

class ItemDaoJuFrame : public ItemPage {
public:
    explicit ItemDaoJuFrame(ItemSelectFrame& f) : ItemPage(f, "ItemDaoJuFrame", kStripY + 75, 650, 200) {}

protected:
    std::string qualityImage(const Item&) const override { return "kuang_1"; }
    std::vector<Value> buildList() const override {
        std::vector<Value> items = storeItems(itemRefStore::DaoJu);
        // The key is the entry alone, so the stacks of one entry stand together, the unbound
        // before the bound.
        sortWithBoundRule(items, [](const Item& item) { return BoundRuleKey{item.getEntryId(), 0}; });
        return items;
    }
};

}  // namespace item_select

// ---- the picker

WindowDesc ItemSelectFrame::describe() {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    WindowDesc d{.path = "Chat/ItemSelectFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS};
    d.controls.push_back({.index_type = T::Button, .name = "up_btn", .x = 20, .y = kStripY + 5, .w = 50, .h = 60,
                          .image = "YaoQingJianTou", .event_name = up, .fun_index = &ItemSelectFrame::onChangeBtn});
    // The strip shows 480 of the 575 that five tabs at a step of 115 take up, so the last tab is
    // reached by scrolling.
    d.controls.push_back({.index_type = T::ScrollWidget, .name = "menu_wnd", .x = 72, .y = kStripY, .w = kStripW,
                          .h = 70, .clip = true});
    for (int n = 1; n <= kTabs; ++n)
        d.controls.push_back({.index_type = T::CheckBox, .name = tabName(n), .parent = "menu_wnd",
                              .x = static_cast<float>(n - 1) * kTabStep, .y = 5, .w = 110, .h = 60,
                              .titleKey = kTabKeys[n - 1], .font = kTabFontOff, .color = "white", .image = "beibaotab",
                              .event_name = up, .fun_index = &ItemSelectFrame::onClickCheckBox, .checkMode = true,
                              .overflow = true});
    // Shares its image and handler with up_btn: onLoad mirrors the left arrow, and onChangeBtn
    // tells the two apart by name.
    d.controls.push_back({.index_type = T::Button, .name = "next_btn", .x = 555, .y = kStripY + 5, .w = 50, .h = 60,
                          .image = "YaoQingJianTou", .event_name = up, .fun_index = &ItemSelectFrame::onChangeBtn});
    d.controls.push_back({.index_type = T::Label, .name = "second_menu", .x = kPageX, .y = kBarY, .w = 600, .h = kBarH,
                          .scale_image = "2jiXuanXiangDi", .visible = false});
    for (int n = 1; n <= kKinds; ++n)
        d.controls.push_back({.index_type = T::CheckBox, .name = kindName(n), .parent = "second_menu",
                              .x = kKindX[n - 1], .y = 5, .w = 70, .h = 50, .titleKey = kKindKeys[n - 1],
                              .font = kKindFontOff, .color = "darksalmon", .image = "xuanzetab", .event_name = up,
                              .fun_index = &ItemSelectFrame::onSecondWnd, .checkMode = true});
    return d;
}

void ItemSelectFrame::init(Args&) {
    curTab = 1;
    equipItemType_ = opItemType::ITEM_TYPE_WEAPON;
}

// The timer and the events stop before the pages are destroyed, so that neither can call into a
// page that is gone. onUnLoad does the same, and running both is harmless because each step does
// nothing the second time.
void ItemSelectFrame::destory() {
    stopReveal();
    listenItems(false);
    for (auto& p : pages_) p.reset();
    slides_.drop();
}

void ItemSelectFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &ItemSelectFrame::onReturn, this);
    createControls();
    // Grouping has to wait until createControls has made the boxes. Tabs and kinds use different
    // group numbers, so they form two separate sets.
    for (int n = 1; n <= kTabs; ++n)
        if (auto* tab = elem<ui::CheckBox>(tabName(n))) tab->setGroup(kTabGroup);
    for (int n = 1; n <= kKinds; ++n)
        if (auto* kind = elem<ui::CheckBox>(kindName(n))) kind->setGroup(kKindGroup);
    if (ui::Control* left = elem("up_btn"))
        for (const auto& op : left->draws()) op->mirrored = true;
    // onSlideOutEnd is handed over here as the end handler of the slide-out, and it is what closes
    // the window after the return control.
    slides_.make(mRootFrame, this, &ItemSelectFrame::onSlideOutEnd);
}

void ItemSelectFrame::onUnLoad() {
    stopReveal();
    listenItems(false);
    for (auto& p : pages_) p.reset();
    slides_.drop();
}

void ItemSelectFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    curTab = 1;
    if (auto* first = elem<ui::CheckBox>(tabName(1))) first->setChecked(true);
    // Checking the box only sets its state, as the tab handler listens for the mouse; the page has
    // to be opened explicitly.
    openWnd(1);
    if (auto* strip = elem<ui::ScrollArea>("menu_wnd")) {
        strip->setContentSize(kStripContent, strip->size().h);
        strip->scrollTo(0, 0);
    }
}

void ItemSelectFrame::onHide() {
    slides_.hide();
    // Hiding the shown page is enough, since openWnd has already hidden the others.
    if (item_select::Page* p = shownPage()) p->onHide();
    stopReveal();
    listenItems(false);
    BaseWnd::onHide();
}

// ---- operations

void ItemSelectFrame::setSelectCallBack(SelectCallBack callBack, Object* owner) {
    selectCallBack = std::move(callBack);
    obj = ObjectRef(owner);
    // Remembers whether an owner was given at all, so that pick can tell a callback without an
    // owner from one whose owner no longer exists.
    hasOwner_ = owner != nullptr;
}

void ItemSelectFrame::onDoModalScreen(const Value&) { slides_.slideOut(); }

void ItemSelectFrame::OnClickClose() {
    // Skips the slide-out. The close function runs only if setUseCloseFunc(true) was called, one
    // was given, and the super frame still resolves.
    hideWnd();
    if (useCloseFunc && didCloseFunc) {
        auto* frame = static_cast<BaseWnd*>(superFrame.get());
        if (frame) didCloseFunc(frame);
    }
}

void ItemSelectFrame::setSuperFrame(BaseWnd* frame, std::function<void(BaseWnd*)> closeFunc) {
    superFrame = ObjectRef(frame);
    didCloseFunc = std::move(closeFunc);
}

void ItemSelectFrame::onDeactivate() { hideWnd(); }

// The result 0 doubles as "no such kind", which callers test before using it. Kind 5, for example,
// is ITEM_TYPE_FAIRY_WEAPON.
int ItemSelectFrame::kindItemType(int kind) {
    using namespace opItemType;
    static constexpr int kTypes[] = {ITEM_TYPE_WEAPON,       ITEM_TYPE_CLOTH,       ITEM_TYPE_CAP,
                                     ITEM_TYPE_SHOE,         ITEM_TYPE_FAIRY_WEAPON, ITEM_TYPE_FAIRY_CLOTH,
                                     ITEM_TYPE_FAIRY_CAP,    ITEM_TYPE_FAIRY_SHOE};
    return kind >= 1 && kind <= kKinds ? kTypes[kind - 1] : 0;
}

void ItemSelectFrame::onsetzhuangbeitype(int kind) {
    const int type = kindItemType(kind);
    if (!type) return;
    // The type is stored whichever tab is open, but opening tab 2 sets it back to kind 1, so a
    // choice does not survive leaving the tab.
    equipItemType_ = type;
    if (curTab == 2 && pages_[2]) pages_[2]->onRefresh();
}

// The array has one slot more than there are tabs, so that tab n is pages_[n]; slot 0 stays empty
// and is refused here.
item_select::Page* ItemSelectFrame::page(int n) const { return n >= 1 && n <= kTabs ? pages_[n].get() : nullptr; }

void ItemSelectFrame::openWnd(int n) {
    if (n < 1 || n > kTabs) return;
    if (ui::Control* bar = elem("second_menu")) bar->setVisible(false);
    // A page is made once and kept until the window unloads or is destroyed; coming back to a tab
    // reuses its controls and rebuilds only its list.
    if (!pages_[n]) {
        switch (n) {
        case 1: pages_[n] = std::make_unique<item_select::PetFrame>(*this); break;
        case 2: pages_[n] = std::make_unique<item_select::ItemEquipFrame>(*this); break;
        case 3: pages_[n] = std::make_unique<item_select::ItemYingHunFrame>(*this); break;
        case 4: pages_[n] = std::make_unique<item_select::ItemMaterialFrame>(*this); break;
        default: pages_[n] = std::make_unique<item_select::ItemDaoJuFrame>(*this); break;
        }
    }
    // Every page made so far hides (which ends its reveal and its listening) before tab n shows.
    for (auto& p : pages_)
        if (p) p->onHide();
    stopReveal();
    listenItems(false);
    // Must be set before the page shows: the reveal tick that onShow sets off goes to shownPage(),
    // which follows curTab.
    curTab = n;
    if (n == 2) {
        if (ui::Control* bar = elem("second_menu")) bar->setVisible(true);
        if (auto* first = elem<ui::CheckBox>(kindName(1))) first->setChecked(true);
        styleKinds(1);
        // Has to precede onShow below, because the equipment page filters by this type while it
        // builds its list.
        equipItemType_ = kindItemType(1);
    }
    pages_[n]->onShow();
    if (pages_[n]->listsItems()) listenItems(true);
    styleTabs();
}

void ItemSelectFrame::styleTabs() {
    for (int n = 1; n <= kTabs; ++n)
        if (ui::Control* tab = elem(tabName(n))) {
            tab->setFont(n == curTab ? kTabFontOn : kTabFontOff);
            tab->setTitleColor(ui::colorByName("white"));
        }
}

void ItemSelectFrame::styleKinds(int selected) {
    for (int n = 1; n <= kKinds; ++n)
        if (ui::Control* kind = elem(kindName(n))) {
            kind->setFont(n == selected ? kKindFontOn : kKindFontOff);
            kind->setTitleColor(ui::colorByName(n == selected ? "white" : "darksalmon"));
        }
}

// The flag pairs each registration with one removal, so callers may switch listening off
// repeatedly without checking the state first.
void ItemSelectFrame::listenItems(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        RegisterEvent(EventDefine::ITEM_UPDATE, &ItemSelectFrame::onItemChange, this);
        RegisterEvent(EventDefine::ITEM_GAIN, &ItemSelectFrame::onItemChange, this);
    } else {
        UnRegisterEvent(EventDefine::ITEM_UPDATE, &ItemSelectFrame::onItemChange, this);
        UnRegisterEvent(EventDefine::ITEM_GAIN, &ItemSelectFrame::onItemChange, this);
    }
}

// During that first tick revealTimer_ is still 0, so a stopReveal called from within it finds no
// timer to kill. The check after the assignment catches this case, for instance with an empty
// list.
void ItemSelectFrame::startReveal() {
    if (revealTimer_) return;
    revealTimer_ = Timer::getInstance()->setTimer(&ItemSelectFrame::onTimerRun, this, item_select::Page::kRevealMs, true);
    // The first tick runs at once; a page with nothing to reveal has ended its reveal by then.
    if (item_select::Page* p = shownPage(); !p || !p->isRevealing()) stopReveal();
}

void ItemSelectFrame::stopReveal() {
    if (revealTimer_ && Timer::getInstance()->isRunning(revealTimer_)) Timer::getInstance()->killTimer(revealTimer_);
    // Cleared even when the timer had already ended, since a leftover id would make startReveal
    // return early.
    revealTimer_ = 0;
}

// ---- handlers

void ItemSelectFrame::onClickCheckBox(const Value& args) {
    if (int n = numberOf(args)) openWnd(n);
}

void ItemSelectFrame::onSecondWnd(const Value& args) {
    const int kind = numberOf(args);
    if (!kindItemType(kind)) return;
    onsetzhuangbeitype(kind);
    styleKinds(kind);
}

// Moves the strip by one tab and clamps the target to 0 and kStripContent: from 80, up_btn goes to
// 0 rather than -35, and from 0, next_btn goes to 115.
void ItemSelectFrame::onChangeBtn(const Value& args) {
    auto* strip = elem<ui::ScrollArea>("menu_wnd");
    const ui::Control* button = ui::controlOf(args.get("window"));
    if (!strip || !button) return;
    float x = strip->scrollPos().x;
    if (button->name() == "up_btn") x = x - kTabStep <= 0 ? 0 : x - kTabStep;
    else x = x + kTabStep >= kStripContent ? kStripContent : x + kTabStep;
    strip->scrollTo(x, 0);
}

void ItemSelectFrame::onReturn(const Value&) { slides_.slideOut(); }

void ItemSelectFrame::onSlideOutEnd() { popShowWnd(); }

void ItemSelectFrame::onClickCell(const Value& args) {
    // The number in the icon's name is the list index on the shown page; onPick checks its range.
    if (item_select::Page* p = shownPage()) p->onPick(static_cast<size_t>(numberOf(args)));
}

void ItemSelectFrame::onClickItemIcon(int64_t itemId, const std::string& name) {
    pick(makeChatLinkPayload(channelOption::ITEM, GetHeroProperty("id").toInteger(), itemId, name), name);
}

void ItemSelectFrame::onClickSubordinateIcon(const std::string& payload, const std::string& name) { pick(payload, name); }

// Without a callback the tap does nothing and the window stays open. If an owner was given but is
// gone, the callback is skipped and the window still closes, at once and without the slide-out.
void ItemSelectFrame::pick(const std::string& payload, const std::string& label) {
    if (!selectCallBack) return;
    if (!hasOwner_ || obj.get()) selectCallBack(obj.get(), payload, label);
    popShowWnd();
}

void ItemSelectFrame::onItemChange(const Value&) {
    // Any item update or gain takes the player back to the top of the list and replays the reveal,
    // because it goes through a full refresh.
    if (item_select::Page* p = shownPage(); p && p->listsItems()) p->onRefresh();
}

void ItemSelectFrame::onTimerRun(double) {
    if (item_select::Page* p = shownPage()) p->onTimerRun();
}

}  // namespace rpg
