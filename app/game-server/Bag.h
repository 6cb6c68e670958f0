#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/logic/messages/ItemWire.h"

namespace rpg::tools {

// A named number of a list of numbers (an item's, a pet's): 0 when the list has none of that name.
double numberIn(const std::vector<HeroNumberField>& numbers, const std::string& name);
void setNumberIn(std::vector<HeroNumberField>& numbers, const std::string& name, double value);

// The hero's stores as the server keeps them for a role (its sample: data/game-server/bag.json),
// sent at the entry as one G2C_ITEM_STORE per store.
struct Bag {
    static constexpr const char* kKey = "bag";
    static constexpr const char* kFile = "bag.json";
    std::vector<ItemStoreBody> stores;
    template <class V>
    void fields(V& v) {
        v("stores", stores);
    }
    // Stores 1 to 13 once each; items with an id above 0 that no other item has, an entry and a
    // count above 0; every number finite.
    std::string check() const;

    // The item of that id and its store, or null. Ids are kept in 32 bits: a request's id that does
    // not fit finds nothing (it is never cut down to another item's id).
    ItemRecordField* find(int64_t id, int32_t* store = nullptr);
    ItemStoreBody& store(int32_t number);
    // How many items of the entry the stores hold.
    int64_t countOf(int32_t entry) const;
    // A number field of an item (0 when it has none).
    static double number(const ItemRecordField& item, const std::string& name) { return numberIn(item.numbers, name); }
};

// A change to a bag made of several steps, and the one G2C_ITEM_CHANGE that tells the client all of
// it. A step that cannot be made changes nothing and says false.
class BagEdit {
public:
    explicit BagEdit(Bag& bag) : bag_(bag) {}
    // Takes `count` (above 0) of the stack `id`.
    bool take(int64_t id, int64_t count);
    // Takes `count` items of the entry from its stacks, lowest ids first.
    bool takeEntry(int64_t entry, int64_t count);
    // Gives `count` items of the entry: onto a plain stack of it in that store, else as a new item;
    // the id of the stack given to (0 for a count of 0 or less).
    int32_t give(int32_t store, int32_t entry, int32_t count);
    // Gives them as a new item of their own (a made piece that takes numbers of its own).
    int32_t giveNew(int32_t store, int32_t entry, int32_t count);
    // Moves the item to another store with the numbers given set on it (a piece a pet puts on).
    bool move(int64_t id, int32_t toStore, const std::vector<HeroNumberField>& set = {},
              const std::vector<std::string>& drop = {});
    bool empty() const { return touched_.empty(); }
    ItemChangeBody change();

private:
    Bag& bag_;
    std::set<std::pair<int32_t, int32_t>> touched_;  // (store, id)
    std::set<int32_t> gained_;
};

}  // namespace rpg::tools
