#pragma once
#include <cstdint>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

class Item;

// The fairies' fixed settings: the diamonds one re-roll lock costs beyond the lock items held, and
// the highest fairy level.
namespace opFairyConfig {
inline constexpr int64_t ReformGold = 20;
inline constexpr int64_t MaxLevel = 10;
}  // namespace opFairyConfig

// The fairy equipment exchange: its two prices (legend powder, diamonds) and the two kinds of
// payment a request names.
namespace opFairyExchangeConfig {
inline constexpr int64_t needPowder = 25000;
inline constexpr int64_t needRMB = 300;
inline constexpr int Powder = 1;
inline constexpr int RMB = 2;
}  // namespace opFairyExchangeConfig

// Whether a fairy follows the hero (a record's `state`).
namespace opFairyState {
inline constexpr int unfollow = 0;
inline constexpr int follow = 1;
}  // namespace opFairyState

// The four slots of a fairy's equipment, in slot order: the record field and the item type.
struct FairyEquipSlot {
    const char* field;
    int itemType;
};
extern const FairyEquipSlot kFairyEquipSlots[4];

// The fairies' tables: a level's growth factor row (`grow`), an entry's re-roll row (`index`: by
// attribute field, the rows a roll can give), a level's model row (`model`), an entry's own row; nil
// without a row.
Value FairyGrowConfig(const Value& level);
Value FairyReformConfig(const Value& entry);
Value FairyExpConfig(const Value& level);
Value FairyConfig(const Value& entry);
// The strengthen row of a fairy piece's quality and level (`needFunds`, `materialList`, `value`), or nil.
Value FairyEquipEnhanceConfig(const Value& quality, const Value& level);
// The `value` list of a `FairyEquipConfig` group's key ("baseAttr" by subtype, "entryId" by entry), or nil.
Value FairyEquipConfigValue(const std::string& group, const Value& key);

// The hero's fairies, as the fairy list answer (G2C_FAIRY_LIST) gives them: the records by id, in the
// answer's order. A record holds `id`, `entryId`, `level`, `xp`, `state`, `skillList` (slots 1 to 5),
// `strength`, `intellect`, `agility`, `power`, and by attribute field `baseProperty`,
// `propertyGrowValue` and `remakeProperty` (empty when no roll waits). The worn pieces are the items
// of the worn store (itemRefStore::FairyWorn) whose ids the record names; a record read through
// getFairyInfo carries them as item objects in `wuQi`, `yiFu`, `touKui` and `xieZi`, absent for an
// empty slot or a piece the store does not hold.
class FairySystem : public GameSystem {
    RPG_CLASS(FairySystem)
public:
    void registerAnswers() override;
    void clearState() override;

    // The record of a fairy id, or nil.
    Value getFairyInfo(const Value& id) const;
    // Every record, in the answer's order (a list from 1).
    Value getFairyList() const;
    // Whether the player holds no fairy equipment of an item type: none in the bag and none worn.
    bool notHaveEquip(int itemType) const;
    // The pieces worn by all of the hero's fairies: fairy by fairy, in slot order.
    std::vector<Item*> getAllFairyEquipList() const;

    // The server's fairy list (tests set it directly): records as getFairyInfo gives them, with
    // the slot fields holding item ids; fires FAIRY_UPDATE.
    void setFairyList(const std::vector<Value>& records);

    // The fairy list answer: every record checked first (skill slots, attribute fields, ids), then the
    // list replaced and FAIRY_UPDATE fired once; a bad record drops the whole answer with an error line.
    void onFairyList(NetDispatcher* dispatch, MessageBase* message);

private:
    Value withWornPieces(const Value& record) const;

    std::vector<Value> fairies_;
};

}  // namespace rpg
