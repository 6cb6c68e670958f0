#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// One property of the hero as the game server sends it: numbers travel as 64-bit reals so large
// amounts stay exact, texts as texts, and the server's records for the hero as a key with a list
// of whole numbers.
struct HeroNumberField {
    std::string name;
    double value = 0;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("value", value);
    }
};
struct HeroTextField {
    std::string name;
    std::string text;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("text", text);
    }
};
struct HeroSaveRecordField {
    int32_t key = 0;
    std::vector<int32_t> values;
    template <class V>
    void fields(V& v) {
        v("key", key);
        v("values", values);
    }
};

// The hero's changed properties; the first one the client gets is the hero's entry.
class G2C_HERO_INFO_UPDATE : public Message<G2C_HERO_INFO_UPDATE> {
    RPG_CLASS(G2C_HERO_INFO_UPDATE)
public:
    template <class V>
    void fields(V& v) {
        v("numbers", numbers);
        v("texts", texts);
        v("saveRecords", saveRecords);
    }
    std::vector<HeroNumberField> numbers;
    std::vector<HeroTextField> texts;
    std::vector<HeroSaveRecordField> saveRecords;
};

// The hero's role: its property record, keyed by the field names the windows read (`level`,
// `experience`, `store_cash`, `gold`, `power`, `status`, `faction`, `saveRecord`, ...), so a window
// that reads one more field needs no change here.
class RoleSystem : public GameSystem {
    RPG_CLASS(RoleSystem)
public:
    void registerAnswers() override;
    void clearState() override;

    // The hero record, or nil before the hero has entered.
    const Value& getHeroInfo() const { return heroInfo_; }
    // Sets the whole record without an event (the hero's entry in tests and the demo); nil leaves
    // the hero out again.
    void setHeroInfo(const Value& record);
    // Merges changed properties into the record and fires HERO_INFO_UPDATE with `oldProperty`, the
    // record before the change, and `newProperty`, the record after. The record is replaced, never
    // changed in place, so a window may keep `oldProperty`. A `saveRecord` change merges by record
    // key (each entry a list whose first element is the value); other fields are replaced whole.
    void updateHeroProperties(const Value& changes);

    // Seconds since the epoch at which the role was made; 0 while unknown.
    int64_t getRoleCreateTime() const { return roleCreateTime_; }
    void setRoleCreateTime(int64_t seconds) { roleCreateTime_ = seconds; }

    void onHeroInfoUpdate(NetDispatcher* dispatch, MessageBase* message);

private:
    Value heroInfo_;
    int64_t roleCreateTime_ = 0;
};

void registerRoleMessages();

// The hero record, or nil before the hero has entered.
Value GetHeroPropertyInfo();
// One field of the hero record; nil before the hero has entered or when it has no such field.
Value GetHeroProperty(const std::string& name);
// The value of a record the server keeps for the hero (the first element of its `saveRecord`
// entry), or nil when the hero has no such record.
Value getSaveRecord(int key);

}  // namespace rpg
