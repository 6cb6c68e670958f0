/*
 * Holds the rules for changing a role's numbered item stores and sums up several changes as one
 * message. Bag looks items up by id across its stores, and BagEdit makes each step on the bag it
 * refers to at once, noting the (store, id) pairs it touched and the ids that gained items.
 * change() then compares those notes with the bag as it stands, so it belongs after the last step.
 * Nothing here rolls back earlier steps when a later one fails.
 */
#include "game-server/Bag.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rpg::tools {

namespace {
constexpr int32_t kLastStore = 13;
}

std::string Bag::check() const {
    std::set<int32_t> numbers, ids;
    for (const ItemStoreBody& s : stores) {
        // The insert runs only once the range test passes; its false result is what reveals a
        // repeated number.
        if (s.store < 1 || s.store > kLastStore || !numbers.insert(s.store).second)
            return "store " + std::to_string(s.store) + " is not 1 to 13 or stands twice";
        for (const ItemRecordField& item : s.items) {
            if (item.id <= 0 || !ids.insert(item.id).second)
                return "item id " + std::to_string(item.id) + " is not above 0 or stands twice";
            if (item.entry <= 0 || item.count <= 0)
                return "item " + std::to_string(item.id) + " needs an entry and a count above 0";
        }
    }
    return "";
}

ItemRecordField* Bag::find(int64_t id, int32_t* store) {
    // The range test comes first because the parameter is 64 bits wide while stored ids have 32.
    // The pointer returned points into a store's vector, so adding or erasing items can invalidate
    // it.
    if (id <= 0 || id > std::numeric_limits<int32_t>::max()) return nullptr;
    for (ItemStoreBody& s : stores)
        for (ItemRecordField& item : s.items)
            if (item.id == id) {
                if (store) *store = s.store;
                return &item;
            }
    return nullptr;
}

// Creates the store when it is missing, which can move the other stores and invalidate references
// and item pointers taken earlier.
ItemStoreBody& Bag::store(int32_t number) {
    for (ItemStoreBody& s : stores)
        if (s.store == number) return s;
    stores.push_back({number, {}});
    std::sort(stores.begin(), stores.end(), [](const auto& a, const auto& b) { return a.store < b.store; });
    // Sorting may have moved the new store away from the end, so it is looked up again by number.
    for (ItemStoreBody& s : stores)
        if (s.store == number) return s;
    return stores.back();
}

int64_t Bag::countOf(int32_t entry) const {
    // Summed in 64 bits, since several full 32-bit stacks would overflow a 32-bit total.
    int64_t n = 0;
    for (const ItemStoreBody& s : stores)
        for (const ItemRecordField& item : s.items)
            if (item.entry == entry) n += item.count;
    return n;
}

double numberIn(const std::vector<HeroNumberField>& numbers, const std::string& name) {
    for (const auto& f : numbers)
        if (f.name == name) return f.value;
    return 0;
}

void setNumberIn(std::vector<HeroNumberField>& numbers, const std::string& name, double value) {
    for (auto& f : numbers)
        if (f.name == name) {
            f.value = value;
            return;
        }
    numbers.push_back({name, value});
}

bool BagEdit::take(int64_t id, int64_t count) {
    int32_t store = 0;
    ItemRecordField* item = bag_.find(id, &store);
    if (!item || count <= 0 || count > item->count) return false;
    // The id is copied because erasing shifts the items that the pointer refers into.
    const int32_t found = item->id;
    touched_.insert({store, found});
    item->count -= static_cast<int32_t>(count);
    if (item->count == 0) std::erase_if(bag_.store(store).items, [&](const auto& i) { return i.id == found; });
    return true;
}

bool BagEdit::takeEntry(int64_t entry, int64_t count) {
    // Checking the total before taking anything makes this all or nothing; a count of 0 succeeds
    // and takes nothing.
    if (count < 0 || entry <= 0 || entry > std::numeric_limits<int32_t>::max() || bag_.countOf(static_cast<int32_t>(entry)) < count)
        return false;
    // Ids are gathered first because take() erases emptied stacks, which would upset a loop over
    // the items. Taking 7 from stack 3 holding 5 and stack 8 holding 10 removes stack 3 and leaves
    // 8 in stack 8.
    std::vector<int32_t> ids;
    for (const ItemStoreBody& s : bag_.stores)
        for (const ItemRecordField& item : s.items)
            if (item.entry == entry) ids.push_back(item.id);
    std::sort(ids.begin(), ids.end());
    for (int32_t id : ids) {
        if (count == 0) break;
        const int64_t n = std::min<int64_t>(count, bag_.find(id)->count);
        take(id, n);
        count -= n;
    }
    return true;
}

int32_t BagEdit::give(int32_t store, int32_t entry, int32_t count) {
    if (count <= 0) return 0;
    // A stack that cannot hold that many more starts a new one rather than overflowing.
    for (ItemRecordField& item : bag_.store(store).items)
        if (item.entry == entry && item.numbers.empty() && item.tables.empty() &&
            item.count <= std::numeric_limits<int32_t>::max() - count) {
            item.count += count;
            touched_.insert({store, item.id});
            gained_.insert(item.id);
            return item.id;
        }
    return giveNew(store, entry, count);
}

int32_t BagEdit::giveNew(int32_t store, int32_t entry, int32_t count) {
    if (count <= 0) return 0;
    std::set<int32_t> used;
    for (const ItemStoreBody& each : bag_.stores)
        for (const ItemRecordField& item : each.items) used.insert(item.id);
    // The id after the highest, or the lowest free one once the highest is the last id there is.
    int32_t next = 1;
    // The set is ordered, so its last element is the highest id across all stores.
    if (!used.empty() && *used.rbegin() < std::numeric_limits<int32_t>::max()) next = *used.rbegin() + 1;
    else
        while (used.count(next)) ++next;
    bag_.store(store).items.push_back({next, entry, count, {}, {}});
    touched_.insert({store, next});
    gained_.insert(next);
    return next;
}

bool BagEdit::move(int64_t id64, int32_t toStore, const std::vector<HeroNumberField>& set,
                   const std::vector<std::string>& drop) {
    int32_t from = 0;
    ItemRecordField* found = bag_.find(id64, &from);
    if (!found) return false;
    const int32_t id = found->id;
    // A full copy is kept, as the original is erased before the target store is looked up and
    // perhaps created. Numbers are set before names are dropped, so a name in both lists ends up
    // absent.
    ItemRecordField item = *found;
    std::erase_if(bag_.store(from).items, [&](const auto& i) { return i.id == id; });
    for (const auto& f : set) setNumberIn(item.numbers, f.name, f.value);
    for (const auto& name : drop) std::erase_if(item.numbers, [&](const auto& f) { return f.name == name; });
    bag_.store(toStore).items.push_back(std::move(item));
    touched_.insert({from, id});
    touched_.insert({toStore, id});
    return true;
}

ItemChangeBody BagEdit::change() {
    ItemChangeBody out;
    for (const auto& [store, id] : touched_) {
        int32_t now = 0;
        ItemRecordField* item = bag_.find(id, &now);
        // An item still in the noted store is sent in its final state, anything else as removed.
        // Moving item 7 from store 1 to 2 notes (1, 7) and (2, 7), giving one removal and one
        // update.
        if (item && now == store) out.updated.push_back({store, static_cast<uint8_t>(gained_.count(id) ? 1 : 0), *item});
        else out.removed.push_back({store, id});
    }
    return out;
}

}  // namespace rpg::tools
