#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero record's enchant level fields of the six equipment slots, as the enchant request names
// them.
namespace objectField {
inline constexpr int PLAYER_FIELD_WEAPON_LEVEL = 201;
inline constexpr int PLAYER_FIELD_CLOTH_LEVEL = 202;
inline constexpr int PLAYER_FIELD_CAP_LEVEL = 203;
inline constexpr int PLAYER_FIELD_SHOES_LEVEL = 204;
inline constexpr int PLAYER_FIELD_NECK_LEVEL = 205;
inline constexpr int PLAYER_FIELD_BELT_LEVEL = 206;
}  // namespace objectField

namespace defaultValue {
// The sacrifice circle's highest level.
inline constexpr int SACRIFICE_MAX_LEVEL = 10;
}  // namespace defaultValue

// The record of WND_UPDATE_BTN_TIPS: the menu buttons whose notice marks go (`clearBtnList`) and
// come (`addBtnList`), each a list of button names.
namespace wndUpdateBtnTipsEvent {
Value New(const Value& record);
}  // namespace wndUpdateBtnTipsEvent

// The text of a number with `decimals` decimals ("1.5" for 1.5 and 1), rounded half away from zero.
std::string GetNumberStrByDecimals(double count, int decimals);

// The sacrifice tables: the step row of a node (183 to 188) to a circle level (1 to 10: `effect`,
// `item`, `funds`, `rate`, `activityIncrease`) and a sacrifice skill's row (`Id`, `Type`, `Icon`,
// `Item`, `name`, `describe`); nil without a row.
Value SacrificeConfig(const Value& node, const Value& level);
Value SacrificeSkillConfig(const Value& id);
// The model of an effect id (`EffectConfig`), or "" without a row.
std::string EffectModel(const Value& id);

// The sacrifice circle, the raised equipment slot and the sacrifice skill list as the server tells
// them. Each answer is checked whole before it is kept; a bad one changes nothing and writes an
// error line.
class EquipMakeSystem : public GameSystem {
    RPG_CLASS(EquipMakeSystem)
public:
    void registerAnswers() override;
    void clearState() override;

    // The results of the last circle or slot answer, as a list: after SACRIFICE_UPDATE {circle level,
    // nodes by id (each {id, extra rate, state}; the rate left out when it is 0), life total, damage
    // total}; after SKILL_UPDATE {the slot's level-field id, its new level}. Empty before either.
    Value GetSkill() const { return skill_; }
    // The circle level of the last circle answer, or nil.
    Value getSkillLevel() const { return circleLevel_; }
    // The last sacrifice skill list (entries {id, isActive, isBind}), empty before one came.
    Value getSkillList() const { return skillList_; }

    // Keeps a circle or a raised slot as the answers do and fires the answer's event (tests and the
    // demo).
    void setCircle(int64_t level, const Value& nodes, double hpTotal, double damageTotal);
    void setRaisedSlot(int64_t field, int64_t level);

    void onSacrificeInfo(NetDispatcher* dispatch, MessageBase* message);
    void onSkillUpdate(NetDispatcher* dispatch, MessageBase* message);
    void onSkillListInfo(NetDispatcher* dispatch, MessageBase* message);

private:
    Value skill_ = Value::table();
    Value circleLevel_;
    Value skillList_ = Value::table();
};

}  // namespace rpg
