#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The hero's changed properties; the first one the client gets is the hero's entry.
class G2C_HERO_INFO_UPDATE : public Message<G2C_HERO_INFO_UPDATE>, public HeroInfoUpdateBody {
    RPG_CLASS(G2C_HERO_INFO_UPDATE)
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

    // The account binding: whether a guest account may still take the binding reward, and whether
    // the account is bound already (the server's flags; tests set them directly).
    bool canGetBindAccountPrize() const { return canGetBindPrize_; }
    bool isBindAccount() const { return bindAccount_; }
    void setBindAccountFlags(bool canGetPrize, bool bound) { canGetBindPrize_ = canGetPrize, bindAccount_ = bound; }

    // Whether the battle result screen has shown the last level-up already (the level-up popup
    // then skips it once); the result screen sets it, the popup clears it. Calls are counted.
    bool hasShowedLevelUp() const { return showedLevelUp_; }
    void changeShowLevelUp(bool showed) { showedLevelUp_ = showed, ++showLevelUpChanges_; }
    int showLevelUpChanges() const { return showLevelUpChanges_; }

    // The experience that fills the hero's current level (PlayerExpConfig `playerExp` of the next
    // level) and whether the hero is below the top level; {0, false} at the top level.
    std::pair<int64_t, bool> getLevelupExp() const;

    // A number of the role's system settings ("set_hide_paopao", ...), kept in the role's settings;
    // 0 when the role has none.
    int64_t getSystemSetting(const std::string& name) const;

    // The id of the honour title the hero wears (the hero record's `chengHaoId`), 0 when none.
    int64_t getHeroHonorId() const { return heroInfo_.get("chengHaoId").toInteger(); }

    void onHeroInfoUpdate(NetDispatcher* dispatch, MessageBase* message);

private:
    Value heroInfo_;
    int64_t roleCreateTime_ = 0;
    bool canGetBindPrize_ = false;
    bool bindAccount_ = false;
    bool showedLevelUp_ = false;
    int showLevelUpChanges_ = 0;
};

void registerRoleMessages();

// The hero record, or nil before the hero has entered.
Value GetHeroPropertyInfo();
// One field of the hero record; nil before the hero has entered or when it has no such field.
Value GetHeroProperty(const std::string& name);
// The value of a record the server keeps for the hero (the first element of its `saveRecord`
// entry: a number, a text or a table), or nil when the hero has no such record.
Value getSaveRecord(int key);

}  // namespace rpg
