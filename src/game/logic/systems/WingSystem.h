#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// Whether the hero wears its wings (the wing record's `state`).
namespace opWingState {
inline constexpr int Off = 0;
inline constexpr int On = 1;
}  // namespace opWingState

// The kinds of wing skill (SpiritSkillConfig `skillType`).
namespace opWingSkillType {
inline constexpr int base = 1;
inline constexpr int normal = 2;
inline constexpr int senior = 3;
}  // namespace opWingSkillType

// How a wing look is unlocked (WingImageUnlockConfig `unLockType`): by the wing's level, or by
// using an item.
namespace opWingUnlockType {
inline constexpr int level = 1;
inline constexpr int item = 2;
}  // namespace opWingUnlockType

// The wing's fixed settings: its highest level, the activation item's entry and the count needed,
// and the skill-book board's prices: a library refresh (in energy while the hero holds that much,
// else in diamonds), a spin in diamonds and a spin in energy.
namespace opWingConfig {
inline constexpr int MaxLevel = 10;
inline constexpr std::array<int64_t, 2> ActiveItemList = {10002, 1};
inline constexpr int64_t skillBookLib = 20;
inline constexpr int64_t skillBookLotteryRmb = 50;
inline constexpr int64_t skillBookLotteryEnergy = 30;
}  // namespace opWingConfig

// How an advanced skill is implanted: with its book, or as a skill already unlocked.
namespace opWingSkillImplantType {
inline constexpr int item = 1;
inline constexpr int skill = 2;
}  // namespace opWingSkillImplantType

// How a new library of the skill-book board is paid.
namespace opWingSkillBookLib {
inline constexpr int rmbGold = 1;
inline constexpr int energy = 2;
}  // namespace opWingSkillBookLib

// How a spin of the skill-book board is paid.
namespace opWingSkillBookLotteryType {
inline constexpr int rmbGold = 1;
inline constexpr int energy = 2;
}  // namespace opWingSkillBookLotteryType

// What one failed feeding adds to the bless bar, by bands of wing levels: first level, last level
// (both included) and the value.
inline constexpr std::array<std::array<int64_t, 3>, 3> opWingFaileBlessValue = {{{1, 3, 20}, {4, 7, 10}, {8, 10, 5}}};

// The wing's tables: the level row (`energy`, `bless`, `material`, `model`) and a look's unlock row
// (`model`, `unLockType`, `condition`); nil without a row.
Value WingExpConfig(int64_t level);
Value WingImageUnlockConfig(int64_t model);
// A wing skill's unlock row (`unLockType`, `condition`, `useLevel`, `info`, `title`, `notReach`) and an
// advanced slot's price row (`itemList`); nil without a row.
Value WingSkillUnlockConfig(const Value& skillId);
Value WingSkillHoleConfig(int64_t slot);

// The record of ICON_FLY_EVENT: the skill that landed and where the top-left corner of its flying
// icon ends, in screen points.
Value IconFlyEventArgs(int64_t skillId, double x, double y);

// The hero's wings: whether they are active, the wing record (common and advanced skill slots) and
// the wing skills' templates (SpiritSkillConfig). In a battle it reads the server's answers to wing
// skill casts (points left, cool-downs) and fires them as COMBAT_FIGHT_FUNNAL_POINT and
// COMBAT_FIGHT_SPIRIT_CD.
class WingSystem : public GameSystem {
    RPG_CLASS(WingSystem)
public:
    void registerAnswers() override;
    void clearState() override;

    bool isActive() const { return active_; }
    // The server's wing state (tests set it directly); fires WING_UPDATE when it changes.
    void setActive(bool active);

    // The wing record: `skillList` (common skill slots 1 to 4), `advancedSkillList` (slots 1 to 6),
    // `state` (opWingState) and the rest the wing windows read; an empty table before it arrives.
    Value getWingInfo() const { return wingInfo_; }
    // The advanced skill slots 1 to 6 of the record (0 or nil for an empty slot).
    Value getAdvancedSkillList() const;
    // Whether the hero's wings take part in battles: active and worn.
    bool canWingFight() const;
    // The server's wing record (tests set it directly); fires WING_UPDATE.
    void setWingInfo(const Value& record);

    // Whether the wing owns the look of that model id: the record's `unlockModelList` holds it (the
    // server adds a level's look there once the wing reaches the level).
    bool isModelUnLock(int64_t model) const;

    // The wing record answer: the record and whether the wing is active change together, then
    // WING_UPDATE fires once. A body with more slots than the wing has, or an opened-slot count
    // outside 0 to 6, is dropped with an error line naming the field.
    void onWingInfo(NetDispatcher* dispatch, MessageBase* message);

    // A field of the skill's SpiritSkillConfig row, nil without the row or the field.
    Value getSkillRefProperty(const Value& skillId, const std::string& field) const;
    // The skill's icon image: "skill_" followed by its `icon`; "" without a row.
    std::string getSkillIcon(const Value& skillId) const;

    // The skill-book board's library: cells with an entry of 0 or below, or more cells than
    // kWingBookLibCap, drop the answer with an error line; otherwise the board gets it as a map of
    // cell number to book entry (setBoxContent).
    void onSkillBookLib(NetDispatcher* dispatch, MessageBase* message);

    // The answers of a wing skill cast and of an added cool-down.
    void onFunnalPoint(NetDispatcher* dispatch, MessageBase* message);
    void onSpiritCD(NetDispatcher* dispatch, MessageBase* message);

private:
    bool active_ = false;
    Value wingInfo_ = Value::table();
};

// The wing skill template row of a skill id, or nil.
Value SpiritSkillConfig(const Value& skillId);

}  // namespace rpg
