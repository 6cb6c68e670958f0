/*
 * Keeps the hero's fairies as a list of records that is replaced whole, and answers questions
 * about them. An answer from the server is checked record by record into a local list, which takes
 * the old one's place once its last record has passed; FAIRY_UPDATE then tells the listeners. Worn
 * pieces are stored as item ids and looked up in the worn store at each read, so what a reader
 * sees follows the item system and not the moment of the answer. The table functions at the top
 * are plain row lookups that use none of this state.
 */
#include "game/logic/systems/FairySystem.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/FairyMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

// The order is shared with onFairyList, which pairs this table index by index with the ids of the
// answer; a reordering here needs the same one there.
const FairyEquipSlot kFairyEquipSlots[4] = {{"wuQi", opItemType::ITEM_TYPE_FAIRY_WEAPON},
                                            {"yiFu", opItemType::ITEM_TYPE_FAIRY_CLOTH},
                                            {"touKui", opItemType::ITEM_TYPE_FAIRY_CAP},
                                            {"xieZi", opItemType::ITEM_TYPE_FAIRY_SHOE}};

Value FairyGrowConfig(const Value& level) { return GetDataRow("FairyGrowConfig", level); }
Value FairyReformConfig(const Value& entry) { return GetDataRow("FairyReformConfig", entry); }
Value FairyExpConfig(const Value& level) { return GetDataRow("FairyExpConfig", level); }
Value FairyConfig(const Value& entry) { return GetDataRow("FairyConfig", entry); }
// The table is keyed by quality first and by level inside that row.
Value FairyEquipEnhanceConfig(const Value& quality, const Value& level) {
    return GetDataRow("FairyEquipEnhanceConfig", quality).get(level);
}
Value FairyEquipConfigValue(const std::string& group, const Value& key) {
    return GetDataTable("FairyEquipConfig").get(group).get(key).get("value");
}

namespace {

constexpr const char* kAnswer = "G2C_FAIRY_LIST";

// Takes the run of field numbers from strength to power, both ends included. An attribute numbered
// outside that run makes fieldMap refuse the list it appears in.
bool isAttributeField(int32_t field) {
    return field >= objectField::UNIT_FIELD_STRENGTH && field <= objectField::UNIT_FIELD_POWER;
}

// An attribute map of a record, by field; an empty optional names the fault for the error line.
std::optional<Value> fieldMap(const std::vector<FairyFieldValue>& list) {
    Value map = Value::table();
    for (const FairyFieldValue& f : list) {
        // A field met twice is refused like a foreign one, because the second value would
        // otherwise replace the first unnoticed. An empty list passes and gives an empty table.
        if (!isAttributeField(f.field) || !map.get(f.field).isNil()) return std::nullopt;
        map.set(f.field, f.value);
    }
    return map;
}

}  // namespace

void FairySystem::registerAnswers() { onGameAnswer(opCodes::G2C_FAIRY_LIST, &FairySystem::onFairyList, this); }

void FairySystem::clearState() { fairies_.clear(); }

void FairySystem::onFairyList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FAIRY_LIST>(message);
    if (!m) return;
    if (m->fairyList.size() > kFairyMostFairies) {
        Log::Error("%s holds %d fairies, at most %d, dropped", kAnswer, static_cast<int>(m->fairyList.size()),
                   static_cast<int>(kFairyMostFairies));
        return;
    }
    // The records gather here while fairies_ stays untouched, so a bad third record of five leaves
    // the former list in place and fires no event.
    std::vector<Value> records;
    std::set<int32_t> ids;
    for (size_t i = 0; i < m->fairyList.size(); ++i) {
        const FairyInfoBody& f = m->fairyList[i];
        const auto base = fieldMap(f.baseProperty);
        const auto grow = fieldMap(f.propertyGrowValue);
        const auto remake = fieldMap(f.remakeProperty);
        const bool badSkill = std::any_of(f.skillList.begin(), f.skillList.end(), [](int32_t s) { return s < 0; });
        // The first fault in this order names the field in the log. The id is inserted only when
        // positive, and `second` is false for one already seen: ids 4, 7, 4 fail at the third
        // record. The maps are dereferenced further down, which is valid only because an empty one
        // ends here.
        const char* bad = f.id <= 0 || !ids.insert(f.id).second ? "id"
                          : f.level < 0                          ? "level"
                          : f.skillList.size() > kFairySkillSlots || badSkill ? "skillList"
                          : !base                                ? "baseProperty"
                          : !grow                                ? "propertyGrowValue"
                          : !remake                              ? "remakeProperty"
                                                                 : nullptr;
        if (bad) {
            Log::Error("%s fairyList[%d].%s out of range, dropped", kAnswer, static_cast<int>(i + 1), bad);
            return;
        }
        Value skills = Value::table();
        // Slots count from 1: skills 310 and 0 become keys 1 and 2. A zero passes the check above,
        // a negative one does not.
        for (size_t s = 0; s < f.skillList.size(); ++s) skills.set(static_cast<int64_t>(s + 1), f.skillList[s]);
        Value record = Value::record({{"id", f.id},
                                      {"entryId", f.entryId},
                                      {"level", f.level},
                                      {"xp", f.xp},
                                      {"state", f.state},
                                      {"skillList", skills},
                                      {"strength", f.strength},
                                      {"intellect", f.intellect},
                                      {"agility", f.agility},
                                      {"power", f.power},
                                      {"baseProperty", *base},
                                      {"propertyGrowValue", *grow},
                                      {"remakeProperty", *remake}});
        // Listed in the order of kFairyEquipSlots. An id of 0 or below leaves the field unset,
        // which the readers take as an empty slot.
        const int32_t worn[] = {f.wuQi, f.yiFu, f.touKui, f.xieZi};
        for (size_t s = 0; s < 4; ++s)
            if (worn[s] > 0) record.set(kFairyEquipSlots[s].field, worn[s]);
        records.push_back(record);
    }
    fairies_ = std::move(records);
    FireEvent(EventDefine::FAIRY_UPDATE);
}

// Takes the records without the checks of onFairyList, so the caller must bring numeric ids. The
// list is replaced before the event, so a listener reads the new one.
void FairySystem::setFairyList(const std::vector<Value>& records) {
    fairies_ = records;
    FireEvent(EventDefine::FAIRY_UPDATE);
}

// A copy of the record whose slot fields name the worn items themselves.
Value FairySystem::withWornPieces(const Value& record) const {
    // The copy keeps the ids in fairies_ intact; with items written over them, the next read would
    // find no number and show the slot as empty. It is shallow, so nested tables such as
    // `skillList` stay shared with the stored record and should only be read.
    Value copy = table_util::shallowCopy(record);
    ItemSystem* items = ItemSystem::getInstance();
    for (const FairyEquipSlot& slot : kFairyEquipSlots) {
        const Value id = record.get(slot.field);
        Item* piece = id.isNumber() ? items->getItemLogicInfoByID(id.toInteger(), itemRefStore::FairyWorn) : nullptr;
        copy.set(slot.field, piece ? Value(static_cast<Object*>(piece)) : Value());
    }
    return copy;
}

// Searches the records in turn. Each call builds a new copy, so a result held by a caller does not
// follow a later list.
Value FairySystem::getFairyInfo(const Value& id) const {
    if (!id.isNumber()) return Value();
    for (const Value& record : fairies_)
        if (record.get("id").toInteger() == id.toInteger()) return withWornPieces(record);
    return Value();
}

Value FairySystem::getFairyList() const {
    Value list = Value::table();
    for (const Value& record : fairies_) list.push(withWornPieces(record));
    return list;
}

// Joins the worn pieces and the bag in one list; without a bag store the worn ones alone decide,
// and with no piece at all the answer is true.
bool FairySystem::notHaveEquip(int itemType) const {
    std::vector<Item*> held = getAllFairyEquipList();
    if (ItemStore* bag = ItemSystem::getInstance()->getStore(itemRefStore::FairyEquip))
        for (Item* item : bag->getItemList()) held.push_back(item);
    return std::none_of(held.begin(), held.end(), [&](const Item* item) { return item->getType() == itemType; });
}

// Reads the ids straight from the records and so makes no copies. A piece the worn store does not
// hold is skipped, so the list can be shorter than the number of filled slots.
std::vector<Item*> FairySystem::getAllFairyEquipList() const {
    std::vector<Item*> worn;
    ItemSystem* items = ItemSystem::getInstance();
    for (const Value& record : fairies_)
        for (const FairyEquipSlot& slot : kFairyEquipSlots) {
            const Value id = record.get(slot.field);
            if (!id.isNumber()) continue;
            if (Item* piece = items->getItemLogicInfoByID(id.toInteger(), itemRefStore::FairyWorn)) worn.push_back(piece);
        }
    return worn;
}

}  // namespace rpg
