#pragma once
#include <cstdint>
#include <vector>

#include "game/logic/GameNet.h"

namespace rpg {

// Requests and answers of a battle's countdown bar and wing skills.

// Surrenders the battle. No answer is awaited: the battle logic ends the battle.
class C2G_FIGHT_FAST_END : public Message<C2G_FIGHT_FAST_END> {
    RPG_CLASS(C2G_FIGHT_FAST_END)
public:
    template <class V>
    void fields(V&) {}
};

// Casts the wing skill `skillId` for the side `fightSide`, aimed at the fighters of `targetList`
// (combat ids; empty for a skill without a target). G2C_FIGHT_FUNNAL_POINT answers.
class C2G_FIGHT_SPIRIT_SKILL : public Message<C2G_FIGHT_SPIRIT_SKILL> {
    RPG_CLASS(C2G_FIGHT_SPIRIT_SKILL)
public:
    template <class V>
    void fields(V& v) {
        v("fightSide", fightSide);
        v("skillId", skillId);
        v("targetList", targetList);
    }
    int32_t fightSide = 0;
    int32_t skillId = 0;
    std::vector<int32_t> targetList;
};

// A cast taken: the end of the skill's cool-down on the fight clock (milliseconds) and the points the
// hero's pool holds now. Fires COMBAT_FIGHT_FUNNAL_POINT {skillId, cooldownTime, leftPoint}.
class G2C_FIGHT_FUNNAL_POINT : public Message<G2C_FIGHT_FUNNAL_POINT> {
    RPG_CLASS(G2C_FIGHT_FUNNAL_POINT)
public:
    template <class V>
    void fields(V& v) {
        v("skillId", skillId);
        v("cooldownTime", cooldownTime);
        v("leftPoint", leftPoint);
    }
    int32_t skillId = 0;
    int32_t cooldownTime = 0;
    int32_t leftPoint = 0;
};

// Running wing-skill cool-downs of a side lengthened by `cdTime` milliseconds. Fires
// COMBAT_FIGHT_SPIRIT_CD {side, cdTime}.
class G2C_FIGHT_SPIRIT_CD : public Message<G2C_FIGHT_SPIRIT_CD> {
    RPG_CLASS(G2C_FIGHT_SPIRIT_CD)
public:
    template <class V>
    void fields(V& v) {
        v("side", side);
        v("cdTime", cdTime);
    }
    int32_t side = 0;
    int32_t cdTime = 0;
};

void registerWingFightMessages();

void sendFightFastEnd();
void sendFightSpiritSkill(int fightSide, int skillId, const std::vector<int32_t>& targetList);

}  // namespace rpg
