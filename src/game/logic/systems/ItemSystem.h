#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameSystem.h"
#include "game/logic/systems/Item.h"

namespace rpg {

// One of the hero's item stores: its items by id.
class ItemStore {
public:
    explicit ItemStore(int store = 0) : store_(store) {}
    int getStoreId() const { return store_; }
    // The store's items, in no set order.
    std::vector<Item*> getItemList() const;
    // The point-shop store's goods of one shop (their `sellId` property), by id: the order the
    // shop's list gave them.
    std::vector<Item*> getItemListBatch(int64_t sellId) const;
    Item* getItem(int64_t id) const;
    size_t size() const { return items_.size(); }

    // Adds or replaces an item by its id.
    void put(ItemPtr item);
    // Removes the item of that id; false when there was none.
    bool remove(int64_t id);
    void clear() { items_.clear(); }

private:
    int store_;
    std::map<int64_t, ItemPtr> items_;
};

// The hero's items and bag: the stores by `itemRefStore`, filled by the server's store answers
// (G2C_ITEM_STORE, G2C_ITEM_UPDATE, G2C_ITEM_DELETE), which fire ITEM_UPDATE {store, item} or
// ITEM_GAIN {store, item, itemEntryId, itemLogic}; the item templates and their helpers.
class ItemSystem : public GameSystem {
    RPG_CLASS(ItemSystem)
public:
    void registerAnswers() override;
    void clearState() override;

    // The bag's requests. Each refuses a value its wire field cannot hold with an Error line and
    // sends nothing (false); `waitAnswer` holds the player in the wait spinner until the answer.
    // Uses `count` items of the stack `id` (C2G_ITEM_USE).
    bool sendItemUse(int64_t id, int64_t count, bool waitAnswer = false);
    // Uses (`type` 2) or composes (1) the super item `id`, spending `count` of it (C2G_ITEM_USE_EX).
    bool sendItemUseEx(int64_t id, int64_t count, int64_t type, bool waitAnswer = false);
    // Identifies the unidentified piece `id` (C2G_EQUIP_IDENTIFY).
    bool sendEquipIdentify(int64_t id, bool waitAnswer = false);

    // The template row of an item entry (ItemConfig: name, type ...), or nil when there is none.
    Value getItemTemplateInfo(const Value& entry) const { return GetDataRow("ItemConfig", entry); }
    // The name of an item entry from its template row, "" without one.
    std::string getItemName(const Value& entry) const {
        const Value info = getItemTemplateInfo(entry);
        return info.isTable() ? info.get("name").toString() : "";
    }

    // The day's diamond exchanges as the last list gave them: (remaining count, price of the next
    // purchase), both nil before any list arrived. PaySystem keeps them from JINGSHI_CHANGE_LIST_UPDATA.
    std::pair<Value, Value> GetGoldSurplus() const { return goldSurplus_; }
    void setGoldSurplus(const Value& count, const Value& cost) { goldSurplus_ = {count, cost}; }

    // A store by `itemRefStore` value; an unknown number gives an empty store of its own and an
    // error line, never null.
    ItemStore* getStore(int store);
    // The items of a store, as its getItemList gives them.
    std::vector<Item*> getStoreItemList(int store);
    // The pieces a pet can wear: a table from each weapon, clothes, cap and shoe entry of ItemConfig
    // to {equipStar = its star count}.
    Value getCanUseEquipConfig() const;
    // The items worn by pets (store PetEquip).
    std::vector<Item*> GetPetEquip() const;
    // An item of the hero's stores by id, or null.
    Item* getItemById(int64_t id) const;
    // The first item of a store of that entry, and of that quality when one is given; null for none.
    Item* getItemLogicInfoByEntry(const Value& entry, int store, const Value& quality = Value()) const;
    // The item at a place of a store kept by places (MiniPacket: the item whose `pos` is that
    // place), or null.
    Item* getStoreItemById(int64_t place, int store) const;
    // The item of that id in a store (storeOptions), or null.
    Item* getItemLogicInfoByID(int64_t id, int store) const;

    // The frame image, the display name and the colour of an item's name.
    struct ImageName {
        std::string image;
        std::string name;
        std::string color;
    };
    ImageName getImageName(const Item& item) const;
    // The colour of an item's name and its quality frame image.
    struct QualityImage {
        std::string color;
        std::string image;
    };
    QualityImage GetQualityImage(const Item& item) const;
    // The quality frame of a fairy piece: the `FairyQualityImage` of its template quality, else that
    // quality's `EquipQualityImage`, else "kuang_1".
    std::string getFairyEquipQualityImage(const Item& item) const;
    // By entry alone: the frame image, the name, the colour and the icon image; an empty icon means
    // goods shown by name (currencies and the like). An unknown entry gives "kuang_1", "", white, "".
    struct EntryImage {
        std::string image;
        std::string name;
        std::string color;
        std::string icon;
    };
    EntryImage getImageNameWithEntry(const Value& entry) const;
    // The display name of an attribute by its index (`AbilityConfig`), "" for an unknown index.
    std::string getName(int attributeIndex) const;
    // The attribute icons of a piece, at most three: for its additional-attribute lines
    // (`append_value1` to `append_value3`) in order, "shuXing_" and the `AbilityConfig` name of each
    // attribute they hold, each icon once; an unknown attribute gives none.
    std::vector<std::string> GetAttributeImage(const Item& item) const;

    // Whether the entry may be sold on the trading post (`TradeItemConfig`).
    bool isSell(const Value& entry) const;

    // The trading post's data (TradeData.h), stored by its answers (TradeMessages.cpp): the one trade
    // list held, the one of the deal type answered last (a list of trade entries, and its deal type;
    // nil and 0 before any), and the day's counts (nil before they arrived, else {sold, bought}: two
    // tables entry -> units sold to the post today and bought from it today).
    std::pair<Value, int> GetDealList() const { return {dealList_, dealType_}; }
    Value getTradeLimit() const { return tradeLimit_; }
    void setDealList(const Value& list, int dealType) { dealList_ = list, dealType_ = dealType; }
    void setTradeLimit(const Value& counts) { tradeLimit_ = counts; }
    // The row item the player is about to trade, kept alive until the next one.
    void SetSellItem(const Value& item);
    Value GetSellItem() const { return sellItem_.get() ? Value(static_cast<Object*>(sellItem_.get())) : Value(); }
    // The place where the entry is obtained (`ItemLocationConfig`, the row of that quality before
    // the row of quality 0), "" when none.
    std::string getLocationWithEntryId(const Value& entry, const Value& quality = Value()) const;

    // The stone energy as the last energy answer gave it (0 before any).
    int64_t GetGemValue() const { return gemValue_; }
    void setGemValue(int64_t value) { gemValue_ = value; }
    // The energy items chosen for the next injection: the kept list itself, so a change made to it
    // is a change of the choice; setGemItemList replaces it.
    std::vector<ItemPtr>& getGemItemList() { return gemItemList_; }
    void setGemItemList(std::vector<ItemPtr> list) { gemItemList_ = std::move(list); }

    // The legion warehouse's items (not the hero's: not owned), as its last answer gave them, in
    // that order; setLegionWarehouse replaces them all.
    std::vector<Item*> getLegionWarehouse() const;
    void setLegionWarehouse(const std::vector<Value>& items);

    // Opens the item tips: loads `ItemHintFrame`, hands it the opening record (every key the window
    // knows set from the record, an absent key clearing it) and calls its `showItemInfo`. The
    // record's `logicItem` is kept alive while it is the shown item, so a preview made with
    // `Item::New` may be dropped by its maker.
    void showItemHint(const Value& dataList);
    // The item of the last opening (kept alive until the next opening or a state reset).
    Item* shownItem() const { return shownItem_.get(); }

    // Whether the hero can forge the entry now, and the hero level its recipe needs (the template's
    // `makeLevel`; 0 for an item no forge makes, which is never makeable). The quality chooses no
    // other recipe in the sample data.
    std::pair<bool, int> checkLevelMake(const Value& entry, const Value& quality) const;
    // Whether the hero can forge that piece at that equipment quality now (ItemSystemMake.cpp).
    bool checkMake(const Value& entry, const Value& quality) const;
    // The equipment quality codes at which the hero can forge the entry now, as a table code -> true,
    // or nil when none.
    Value checkMakeByID(const Value& entry) const;

    // How many of the entry the bag holds (the stores' counts and the counts set below); with
    // "equal" only those of exactly that quality count, and no quality counts every quality.
    int64_t ItemCount(const Value& entry, const Value& quality = Value(), const std::string& mode = "equal") const;
    // Whether the bag holds at least one of the entry, of any quality.
    bool haveItem(const Value& entry) const { return ItemCount(entry) > 0; }
    // The bag's count of an entry at a quality, as the server tells it (tests set it directly).
    void setItemCount(int64_t entry, int64_t quality, int64_t count) { counts_[{entry, quality}] = count; }

    // The store answers' work, after their fields were checked: the store's whole content, one item
    // added or changed (a gain fires ITEM_GAIN, else ITEM_UPDATE), one item removed.
    void setStoreItems(int store, const std::vector<Value>& items);
    void updateItem(int store, const Value& properties, bool gain);
    void removeItem(int store, int64_t id);

    void onItemStore(NetDispatcher* dispatch, MessageBase* message);
    void onItemUpdate(NetDispatcher* dispatch, MessageBase* message);
    void onItemDelete(NetDispatcher* dispatch, MessageBase* message);
    // Several items at once (G2C_ITEM_CHANGE): all checked, then applied in order; ends the wait.
    void onItemChange(NetDispatcher* dispatch, MessageBase* message);
    // The stone rooms and the stone energy (ItemSystemGem.cpp). G2C_MAGIC_STONE_LEVEL: every room
    // checked (a magic-stone colour, once, a level of 0 or more) before MAGIC_STONE_LEVEL_UPDATE
    // {allLevel} fires with the map colour -> level; G2C_MAGIC_STONE_ENERGY: a value of 0 or more is
    // kept, then GEM_POWER_VALUE_UPDATE; G2C_MAGIC_STONE_FORGE: the outcome handed to the room
    // upgrade's GemUpdataReturn {falg}. A bad answer changes nothing and logs an error.
    void onMagicStoneLevel(NetDispatcher* dispatch, MessageBase* message);
    void onMagicStoneEnergy(NetDispatcher* dispatch, MessageBase* message);
    void onMagicStoneForge(NetDispatcher* dispatch, MessageBase* message);
    // An identified piece: it replaces the piece of its id in its store (ITEM_UPDATE), then fires
    // EQUIP_IDENTIFY_SUCCESS {store, item}. An answer for a piece the store does not hold is dropped.
    void onEquipIdentify(NetDispatcher* dispatch, MessageBase* message);

private:
    int64_t gemValue_ = 0;
    std::vector<ItemPtr> gemItemList_;
    std::pair<Value, Value> goldSurplus_;
    Value dealList_;
    int dealType_ = 0;
    Value tradeLimit_;
    ItemPtr sellItem_;
    std::map<std::pair<int64_t, int64_t>, int64_t> counts_;
    std::map<int, ItemStore> stores_;
    std::vector<ItemPtr> legionWarehouse_;
    ItemPtr shownItem_;
};

// The message classes of the store answers (ItemMessages.h) in the factory.
struct ItemRecordField;
// An item's fields from its wire record for a store, or nil with an error line naming the answer
// when a field is malformed: no id, no entry, a negative count, an unnamed or repeated field, a
// number that is not finite, a table text that is no data literal.
Value itemFields(const char* answer, int store, const ItemRecordField& record);

void registerItemMessages();

}  // namespace rpg
