/*
 * Keeps the hero's items in numbered stores, changes them as server answers arrive and tells the
 * rest of the game by events. An answer goes from its handler through checkStore and itemFields,
 * which turns a wire record into a field table or nil, to setStoreItems, updateItem or removeItem,
 * which change the store and fire the event. The const lookups, counts and name helpers read the
 * stores and data tables. Item pointers handed out here are plain ones: they last until the item
 * is removed or its list is refilled or cleared, while shownItem_ and sellItem_ share ownership.
 */
#include "game/logic/systems/ItemSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TableUtil.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kHintWindow = "ItemHintFrame";

// A new store number has to be added to itemRefStore::all as well; without that, checkStore drops
// its answers and getStore logs an error for it.
bool knownStore(int store) { return std::ranges::find(itemRefStore::all, store) != std::end(itemRefStore::all); }

// The stores of the bag: worn pieces and shop goods are not the hero's to count.
bool isBagStore(int store) {
    return store != itemRefStore::PetEquip && store != itemRefStore::FairyWorn && store != itemRefStore::NpcShop;
}

// The fields the record carries apart from its lists; a list field may not name them again.
bool reservedField(const std::string& name) { return name == "id" || name == "entry" || name == "count" || name == "store"; }

}  // namespace

Value itemFields(const char* answer, int store, const ItemRecordField& record) {
    // A count of 0 is accepted; an id or entry of 0 is not.
    if (record.id <= 0 || record.entry <= 0 || record.count < 0) {
        Log::Error("%s: item %d of entry %d with count %d is malformed, answer dropped", answer, record.id, record.entry,
                   record.count);
        return Value();
    }
    // The scalar fields go in first and the two lists are added to the same table, so the isNil
    // test in each loop catches a name repeated within a list as well as one used by both. A
    // number "equip_star" followed by a table "equip_star" is refused.
    Value fields = Value::record({{"id", record.id}, {"entry", record.entry}, {"count", record.count}, {"store", store}});
    // Returns nil so that a failing check can log and leave the function in one statement; the
    // partly filled table is dropped with it.
    auto refuse = [&](const std::string& name, const std::string& why) {
        Log::Error("%s: item %d field \"%s\" %s, answer dropped", answer, record.id, name, why);
        return Value();
    };
    for (const auto& f : record.numbers) {
        if (f.name.empty() || reservedField(f.name) || !fields.get(f.name).isNil()) return refuse(f.name, "is repeated or unnamed");
        if (!std::isfinite(f.value)) return refuse(f.name, "is not a finite number");
        fields.set(f.name, table_util::numberValue(f.value));
    }
    for (const auto& f : record.tables) {
        if (f.name.empty() || reservedField(f.name) || !fields.get(f.name).isNil()) return refuse(f.name, "is repeated or unnamed");
        Value table;
        std::string error;
        // The text must load and also yield a table: one that loads as a plain number is refused
        // too.
        if (!table_util::tryLoad(f.text, table, error) || !table.isTable()) return refuse(f.name, "is no table (" + error + ")");
        fields.set(f.name, table);
    }
    return fields;
}

namespace {
// Runs in the handlers before any store is touched, because getStore would create a store for an
// unknown number instead of refusing it.
bool checkStore(const char* answer, int store) {
    if (knownStore(store)) return true;
    Log::Error("%s: store %d is unknown, answer dropped", answer, store);
    return false;
}
}  // namespace

// ---- stores ----

std::vector<Item*> ItemStore::getItemList() const {
    // The list is a snapshot: adding to the store later does not change it, but removing an item
    // from the store can leave its pointer here dangling. The map yields ascending ids.
    std::vector<Item*> list;
    list.reserve(items_.size());
    for (const auto& [id, item] : items_) list.push_back(item.get());
    return list;
}

std::vector<Item*> ItemStore::getItemListBatch(int64_t sellId) const {
    std::vector<Item*> list;
    for (const auto& [id, item] : items_)
        if (item->getProperty("sellId").toInteger() == sellId) list.push_back(item.get());
    return list;
}

Item* ItemStore::getItem(int64_t id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second.get();
}

// A null item is ignored. The item's own id is the key, so a stored item's id must not change
// afterwards, or getItem and remove would still find it under the old one. std::move is a mere
// cast here; getId() still reads a live item before the assignment takes the pointer.
void ItemStore::put(ItemPtr item) {
    if (item) items_[item->getId()] = std::move(item);
}

bool ItemStore::remove(int64_t id) { return items_.erase(id) > 0; }

// ---- system ----

void registerItemMessages() {
    registerMessage<G2C_ITEM_STORE>(opCodes::G2C_ITEM_STORE);
    registerMessage<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE);
    registerMessage<G2C_ITEM_DELETE>(opCodes::G2C_ITEM_DELETE);
    registerMessage<G2C_EQUIP_IDENTIFY>(opCodes::G2C_EQUIP_IDENTIFY);
    registerMessage<G2C_ITEM_CHANGE>(opCodes::G2C_ITEM_CHANGE);
    registerMessage<C2G_ITEM_USE>(opCodes::C2G_ITEM_USE);
    registerMessage<C2G_ITEM_USE_EX>(opCodes::C2G_ITEM_USE_EX);
    registerMessage<C2G_EQUIP_IDENTIFY>(opCodes::C2G_EQUIP_IDENTIFY);
    registerMessage<C2G_GET_SURPRIZE>(opCodes::C2G_GET_SURPRIZE);
}

bool ItemSystem::sendItemUse(int64_t id, int64_t count, bool waitAnswer) {
    return Request<C2G_ITEM_USE>(opCodes::C2G_ITEM_USE)
        .set("id", &C2G_ITEM_USE::id, id)
        .set("count", &C2G_ITEM_USE::count, count)
        .send(waitAnswer);
}

bool ItemSystem::sendItemUseEx(int64_t id, int64_t count, int64_t type, bool waitAnswer) {
    return Request<C2G_ITEM_USE_EX>(opCodes::C2G_ITEM_USE_EX)
        .set("itemUID", &C2G_ITEM_USE_EX::itemUID, id)
        .set("itemUseCount", &C2G_ITEM_USE_EX::itemUseCount, count)
        .set("itemUseType", &C2G_ITEM_USE_EX::itemUseType, type)
        .send(waitAnswer);
}

bool ItemSystem::sendEquipIdentify(int64_t id, bool waitAnswer) {
    return Request<C2G_EQUIP_IDENTIFY>(opCodes::C2G_EQUIP_IDENTIFY)
        .set("itemId", &C2G_EQUIP_IDENTIFY::itemId, id)
        .send(waitAnswer);
}

// Each handler is a member bound to this object. The three magic-stone answers are listened for
// here too, although registerItemMessages does not register their classes.
void ItemSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_ITEM_STORE, &ItemSystem::onItemStore, this);
    onGameAnswer(opCodes::G2C_ITEM_UPDATE, &ItemSystem::onItemUpdate, this);
    onGameAnswer(opCodes::G2C_ITEM_DELETE, &ItemSystem::onItemDelete, this);
    onGameAnswer(opCodes::G2C_EQUIP_IDENTIFY, &ItemSystem::onEquipIdentify, this);
    onGameAnswer(opCodes::G2C_ITEM_CHANGE, &ItemSystem::onItemChange, this);
    onGameAnswer(opCodes::G2C_MAGIC_STONE_LEVEL, &ItemSystem::onMagicStoneLevel, this);
    onGameAnswer(opCodes::G2C_MAGIC_STONE_ENERGY, &ItemSystem::onMagicStoneEnergy, this);
    onGameAnswer(opCodes::G2C_MAGIC_STONE_FORGE, &ItemSystem::onMagicStoneForge, this);
}

// Fires no event, so listeners are not told that the stores were emptied. Clearing stores_ also
// ends every ItemStore pointer that getStore gave out before.
void ItemSystem::clearState() {
    gemValue_ = 0;
    gemItemList_.clear();
    counts_.clear();
    stores_.clear();
    shownItem_.reset();
    goldSurplus_ = {};
    dealList_ = Value();
    dealType_ = 0;
    tradeLimit_ = Value();
    sellItem_.reset();
    legionWarehouse_.clear();
}

// Keeps the order of the answer, unlike a store's list, which runs by id.
std::vector<Item*> ItemSystem::getLegionWarehouse() const {
    std::vector<Item*> items;
    items.reserve(legionWarehouse_.size());
    for (const ItemPtr& item : legionWarehouse_) items.push_back(item.get());
    return items;
}

// The items are made as not owned and stay outside stores_, so getItemById and ItemCount do not
// see them.
void ItemSystem::setLegionWarehouse(const std::vector<Value>& items) {
    legionWarehouse_.clear();
    legionWarehouse_.reserve(items.size());
    for (const Value& fields : items) legionWarehouse_.push_back(std::make_shared<Item>(fields, false));
}

// A nil value, or one that refers to no item, clears the choice. Sharing ownership keeps the item
// usable after its store has dropped it; this requires that the item is already held by a
// shared_ptr, as the ones made here are.
void ItemSystem::SetSellItem(const Value& item) {
    Item* it = Item::from(item);
    sellItem_ = it ? it->shared_from_this() : nullptr;
}

// try_emplace leaves an existing store as it is and creates an empty one on first use. Map nodes
// do not move, so the pointer stays valid while other stores are added.
ItemStore* ItemSystem::getStore(int store) {
    if (!knownStore(store)) Log::Error("item store %d is unknown", store);
    return &stores_.try_emplace(store, store).first->second;
}

// Uses find because a const method cannot create the store; a store that was never filled gives an
// empty list.
std::vector<Item*> ItemSystem::GetPetEquip() const {
    auto it = stores_.find(itemRefStore::PetEquip);
    return it == stores_.end() ? std::vector<Item*>{} : it->second.getItemList();
}

// Searches every store, worn pieces and shop goods included, in ascending store number. If stores
// 2 and 10 both held id 7, the item of store 2 would be returned.
Item* ItemSystem::getItemById(int64_t id) const {
    for (const auto& [number, store] : stores_)
        if (Item* item = store.getItem(id)) return item;
    return nullptr;
}

// Scans by ascending id, so if two items name the same place, the one with the lower id is
// returned.
Item* ItemSystem::getStoreItemById(int64_t place, int store) const {
    auto it = stores_.find(store);
    if (it == stores_.end()) return nullptr;
    for (Item* item : it->second.getItemList())
        if (item->getProperty("pos").toInteger() == place) return item;
    return nullptr;
}

Item* ItemSystem::getItemLogicInfoByID(int64_t id, int store) const {
    auto it = stores_.find(store);
    return it == stores_.end() ? nullptr : it->second.getItem(id);
}

// Among several matches the lowest id is returned. The quality compared is getQuality(), so an
// item without an `equip_quality` field matches a request for 100.
Item* ItemSystem::getItemLogicInfoByEntry(const Value& entry, int store, const Value& quality) const {
    auto it = stores_.find(store);
    if (it == stores_.end()) return nullptr;
    for (Item* item : it->second.getItemList())
        if (item->getEntryId() == entry.toInteger() && (quality.isNil() || item->getQuality() == quality.toInteger()))
            return item;
    return nullptr;
}

// Replaces the whole content with new Item objects, even for ids that were there before, so
// earlier pointers into the store must be fetched again. An empty list empties the store, and a
// repeated id keeps its last record. One event without an `item` key covers the whole refill.
void ItemSystem::setStoreItems(int store, const std::vector<Value>& items) {
    ItemStore* target = getStore(store);
    target->clear();
    for (const Value& fields : items) target->put(std::make_shared<Item>(fields, true));
    FireEvent(EventDefine::ITEM_UPDATE, Value::record({{"store", store}}));
}

void ItemSystem::updateItem(int store, const Value& properties, bool gain) {
    ItemStore* target = getStore(store);
    Item* item = target->getItem(properties.get("id").toInteger());
    // Read before setPropertyInfo overwrites the fields, since the gain event reports the
    // difference to the old count.
    const int64_t before = item ? item->getProperty("count").toInteger() : 0;
    if (item) {
        // A known id is updated in place: the Item object stays the same, so shownItem_, sellItem_
        // and other holders see the new fields. The record replaces all fields, so one that is
        // absent from it is gone afterwards.
        item->setPropertyInfo(properties);
    } else {
        auto made = std::make_shared<Item>(properties, true);
        // Taken before the move empties `made`; the pointer stays good because the store now owns
        // the object.
        item = made.get();
        target->put(std::move(made));
    }
    // Copied before the events fire, so the powder box check below need not read an item that a
    // listener may have removed.
    const int64_t id = item->getId(), entry = item->getEntryId();
    // The event's `count` is the number gained, not the size of the stack: a stack going from 5 to
    // 8 reports 3, and a new stack of 2 reports 2. It is at least 1, so a gain that leaves the
    // count at 5 reports 1.
    if (gain)
        FireEvent(EventDefine::ITEM_GAIN, Value::record({{"store", store},
                                                         {"item", Value(item)},
                                                         {"itemEntryId", entry},
                                                         {"itemLogic", Value(item)},
                                                         {"count", std::max<int64_t>(1, item->getProperty("count").toInteger() - before)}}));
    else
        FireEvent(EventDefine::ITEM_UPDATE, Value::record({{"store", store}, {"item", Value(item)}}));
    // A gained powder box is announced on its own, so that a window that sent the player for
    // legend powder can open it at once.
    if (gain && entry == equip_items::PowderBox) FireEvent(EventDefine::GOT_POWDER_BOX, Value::record({{"uid", id}}));
}

void ItemSystem::removeItem(int store, int64_t id) {
    // An id the store does not hold ends here without an event.
    if (!getStore(store)->remove(id)) return;
    FireEvent(EventDefine::ITEM_UPDATE, Value::record({{"store", store}}));
}

void ItemSystem::onItemStore(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ITEM_STORE>(message);
    if (!m || !checkStore("G2C_ITEM_STORE", m->store)) return;
    std::vector<Value> items;
    items.reserve(m->items.size());
    for (const auto& record : m->items) {
        Value fields = itemFields("G2C_ITEM_STORE", m->store, record);
        // One malformed record drops the whole answer. The store is replaced after the loop, so it
        // still has its old content at this point.
        if (fields.isNil()) return;
        items.push_back(fields);
    }
    setStoreItems(m->store, items);
}

void ItemSystem::onItemUpdate(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ITEM_UPDATE>(message);
    if (!m || !checkStore("G2C_ITEM_UPDATE", m->store)) return;
    Value fields = itemFields("G2C_ITEM_UPDATE", m->store, m->item);
    if (fields.isNil()) return;
    // Any nonzero `gain` counts as a gain and selects ITEM_GAIN over ITEM_UPDATE.
    updateItem(m->store, fields, m->gain != 0);
}

void ItemSystem::onItemDelete(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ITEM_DELETE>(message);
    if (!m || !checkStore("G2C_ITEM_DELETE", m->store)) return;
    removeItem(m->store, m->id);
}

void ItemSystem::onEquipIdentify(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_EQUIP_IDENTIFY>(message);
    if (!m || !checkStore("G2C_EQUIP_IDENTIFY", m->store)) return;
    Value fields = itemFields("G2C_EQUIP_IDENTIFY", m->store, m->item);
    if (fields.isNil()) return;
    // Without this test updateItem would add the unknown piece to the store as a new item.
    if (!getStore(m->store)->getItem(m->item.id)) {
        Log::Error("G2C_EQUIP_IDENTIFY: store %d holds no item %d, answer dropped", m->store, m->item.id);
        return;
    }
    // Passed as no gain, because the hero already had the piece. ITEM_UPDATE therefore fires
    // before the success event, and the store already holds the identified fields when either one
    // arrives.
    updateItem(m->store, fields, false);
    FireEvent(EventDefine::EQUIP_IDENTIFY_SUCCESS,
              Value::record({{"store", m->store}, {"item", Value(getStore(m->store)->getItem(m->item.id))}}));
}

void SendGetSurprizeMsg(int surprizeId) {
    auto* request = GetMessageAs<C2G_GET_SURPRIZE>(opCodes::C2G_GET_SURPRIZE);
    // Without a message object of this class nothing is sent, and the caller is not told.
    if (!request) return;
    request->surprizeId = surprizeId;
    SendGameMessage(request);
}

// ---- looks and names ----

ItemSystem::ImageName ItemSystem::getImageName(const Item& item) const {
    // Equipment and active items carry a quality of their own; for other items it comes from the
    // template. Reading getQuality() for those would give 100 whenever the item has no
    // `equip_quality`.
    const int quality = item.isEquip() || item.isActiveItem() ? item.getQuality()
                                                              : static_cast<int>(item.getRefProperty("quality").toInteger());
    std::string image = EquipQualityImage(quality);
    std::string color = qualityColor(quality);
    return {image.empty() ? "kuang_1" : image, item.getName(), color.empty() ? "white" : color};
}

ItemSystem::QualityImage ItemSystem::GetQualityImage(const Item& item) const {
    if (item.isFairyEquip()) {
        // Fairy pieces take their frame from their entry, and the "kuang_1" and white defaults of
        // getImageName do not apply on this path. QualityImage lists the colour first and
        // ItemQualityFrame the image first, so the order of the two values matters here.
        ItemQualityFrame frame = GetItemQualityImageNameByEntryId(item.getEntryId());
        return {std::move(frame.color), std::move(frame.image)};
    }
    const ImageName look = getImageName(item);
    return {look.color, look.image};
}

std::string ItemSystem::getFairyEquipQualityImage(const Item& item) const {
    const Value quality = item.getRefProperty("quality");
    const std::string image = GetDataRow("FairyQualityImage", quality).get("image").text();
    if (!image.empty()) return image;
    const std::string plain = EquipQualityImage(static_cast<int>(quality.toInteger()));
    return plain.empty() ? "kuang_1" : plain;
}

ItemSystem::EntryImage ItemSystem::getImageNameWithEntry(const Value& entry) const {
    const Value row = getItemTemplateInfo(entry);
    if (!row.isTable()) return {"kuang_1", "", "white", ""};
    // With an entry alone there is no rolled quality to read, so the frame and colour are the
    // template's and may differ from those getImageName gives for an actual piece.
    const int quality = static_cast<int>(row.get("quality").toInteger());
    std::string image = EquipQualityImage(quality);
    std::string color = qualityColor(quality);
    // Tested before the prefix is added; otherwise an entry without an icon would give "item_"
    // rather than the empty string that callers look for.
    const std::string icon = row.get("Icon").text();
    return {image.empty() ? "kuang_1" : image, row.get("name").text(), color.empty() ? "white" : color,
            icon.empty() ? "" : "item_" + icon};
}

std::string ItemSystem::getName(int attributeIndex) const {
    return GetDataRow("AbilityConfig", attributeIndex).get("name").text();
}

std::vector<std::string> ItemSystem::GetAttributeImage(const Item& item) const {
    constexpr size_t kMostIcons = 3;
    std::vector<std::string> icons;
    // Lines are read in order until three different icons are found. If the lines hold the
    // attributes {2, 4}, {4} and {8}, all with names, the result is the icons of 2, 4 and 8: the
    // second 4 adds nothing.
    for (int position = 1; position <= 3 && icons.size() < kMostIcons; ++position) {
        const Table* words = item.getProperty("append_value" + std::to_string(position)).tablePtr();
        if (!words) continue;
        for (const auto& [key, value] : *words) {
            const std::string ability =
                key.isInteger() && key.toInteger() > 0 && key.toInteger() <= 0x7fffffff ? IndexToabilityName(static_cast<int>(key.toInteger())) : "";
            if (ability.empty()) continue;
            std::string icon = "shuXing_" + ability;
            if (std::ranges::find(icons, icon) == icons.end()) icons.push_back(std::move(icon));
            // Leaves the inner loop; the size test in the outer loop then ends the search.
            if (icons.size() == kMostIcons) break;
        }
    }
    return icons;
}

bool ItemSystem::isSell(const Value& entry) const { return GetDataRow("TradeItemConfig", entry).isTable(); }

std::string ItemSystem::getLocationWithEntryId(const Value& entry, const Value& quality) const {
    const Value rows = GetDataRow("ItemLocationConfig", entry);
    // The row of quality 0 serves both a call without a quality and a quality that has no row of
    // its own.
    Value row = quality.isNil() ? Value() : rows.get(quality.toInteger());
    if (!row.isTable()) row = rows.get(0);
    return row.get("location").text();
}

// ---- bag pages ----

int defaultValue::PacketPageSize::operator[](int superType) const {
    // An unknown super type gives 0 after the error line, so a caller that divides by the page
    // size has to rule out 0 first.
    switch (superType) {
        case opItemSuperType::ITEM_SUPER_TYPE_EQUIP: return 100;
        case opItemSuperType::ITEM_SUPER_TYPE_GOODS: return 100;
        case opItemSuperType::ITEM_SUPER_TYPE_MATERIAL: return 100;
        case opItemSuperType::ITEM_SUPER_TYPE_SOUL: return 100;
        case opItemSuperType::ITEM_SUPER_TYPE_ACTIVE_ITEM: return 50;
        default: Log::Error("PACKET_PAGE_SIZE: item super type %d is unknown", superType); return 0;
    }
}

// ---- the tips ----

void ItemSystem::showItemHint(const Value& dataList) {
    // A bad record leaves the window and the item shown before as they were.
    if (!dataList.isTable()) {
        Log::Error("showItemHint: the opening record is not a table");
        return;
    }
    Item* item = Item::from(dataList.get("logicItem"));
    // Set before the window is called, because a Value refers to an item without keeping it alive.
    // A record without a `logicItem` releases the previous item.
    shownItem_ = item ? item->shared_from_this() : nullptr;
    WindowHooks& hooks = windowHooks();
    // The record must go first: showItemInfo is called with nil and so receives no data of its
    // own.
    hooks.callWindow(kHintWindow, "setOpeningRecord", dataList);
    hooks.callWindow(kHintWindow, "showItemInfo", Value());
}

// ---- counts and forging ----

std::pair<bool, int> ItemSystem::checkLevelMake(const Value& entry, const Value&) const {
    const Value row = getItemTemplateInfo(entry);
    const int level = row.isTable() ? static_cast<int>(row.get("makeLevel").toInteger()) : 0;
    // An entry without a template row ends here too, since its level was set to 0. For a
    // `makeLevel` of 30, a hero of level 29 gets {false, 30} and one of level 30 gets {true, 30}.
    if (level <= 0) return {false, 0};
    return {GetHeroProperty("level").toInteger() >= level, level};
}

int64_t ItemSystem::ItemCount(const Value& entry, const Value& quality, const std::string& mode) const {
    const int64_t id = entry.toInteger();
    // Any mode other than "equal" ignores the quality, even when one is given.
    const bool anyQuality = mode != "equal" || quality.isNil();
    int64_t count = 0;
    // The counts set by setItemCount and the stacks in the stores are added together: 3 set here
    // and a stack of 2 in a bag store give 5. An entry tracked in both places is therefore counted
    // from both.
    for (const auto& [key, n] : counts_)
        if (key.first == id && (anyQuality || key.second == quality.toInteger())) count += n;
    for (const auto& [number, store] : stores_) {
        if (!isBagStore(number)) continue;
        for (Item* item : store.getItemList())
            if (item->getEntryId() == id && (anyQuality || item->getQuality() == quality.toInteger()))
                count += item->getProperty("count").toInteger();
    }
    return count;
}

// Checked whole first, so that a malformed record leaves every store as it was; the wait ends
// whatever the answer holds.
void ItemSystem::onItemChange(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ITEM_CHANGE>(message);
    if (!m) return;
    // Fired before the checks, so that a dropped answer does not leave the player in the wait
    // spinner.
    FireEvent(EventDefine::MSG_WAIT_END);
    // Gets one element per record of m->updated, in the same order, as any failure returns. The
    // loop that applies them relies on this when it pairs both lists by index.
    std::vector<Value> updates;
    updates.reserve(m->updated.size());
    for (const auto& change : m->updated) {
        if (!checkStore("G2C_ITEM_CHANGE", change.store)) return;
        Value fields = itemFields("G2C_ITEM_CHANGE", change.store, change.item);
        if (fields.isNil()) return;
        updates.push_back(std::move(fields));
    }
    // The store numbers of the removals are checked before anything is applied; their ids are not,
    // since removing an unknown id does nothing.
    for (const auto& gone : m->removed)
        if (!checkStore("G2C_ITEM_CHANGE", gone.store)) return;
    // Updates are applied before removals, so an id named in both lists for the same store ends up
    // removed. Each change fires its own event, and a listener may therefore see the answer half
    // applied.
    for (size_t i = 0; i < updates.size(); ++i) updateItem(m->updated[i].store, updates[i], m->updated[i].gain != 0);
    for (const auto& gone : m->removed) removeItem(gone.store, gone.id);
}

}  // namespace rpg

namespace rpg {

// Goes through getStore, so unlike the const lookups it creates a missing store and logs an
// unknown number.
std::vector<Item*> ItemSystem::getStoreItemList(int store) { return getStore(store)->getItemList(); }

Value ItemSystem::getCanUseEquipConfig() const {
    Value wearable = Value::table();
    const Value rows = GetDataTable("ItemConfig");
    const Table* table = rows.tablePtr();
    // Without the ItemConfig table the result is an empty table, not nil.
    if (!table) return wearable;
    for (const auto& [entry, row] : *table)
        switch (row.get("type").toInteger()) {
            // These four types share one body. A further wearable type needs a case here, or its
            // entries stay out of the result.
            case opItemType::ITEM_TYPE_WEAPON:
            case opItemType::ITEM_TYPE_CLOTH:
            case opItemType::ITEM_TYPE_CAP:
            case opItemType::ITEM_TYPE_SHOE:
                wearable.set(entry, Value::record({{"equipStar", row.get("equipStar")}}));
                break;
            default:
                break;
        }
    return wearable;
}

}  // namespace rpg
