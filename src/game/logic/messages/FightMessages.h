#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/logic/GameNet.h"

namespace rpg {

// Requests and answers of the battle.

// Orders a fighter's ultimate: `fightId` is its combat id. No answer is awaited.
class C2G_FIGHT_CMD : public Message<C2G_FIGHT_CMD> {
    RPG_CLASS(C2G_FIGHT_CMD)
public:
    template <class V>
    void fields(V& v) {
        v("fightId", fightId);
    }
    int32_t fightId = 0;
};

// Fights a story stage again from its result screen: `index` is the stage's campaign id. The battle
// that follows is the answer.
class C2G_FIGHT_ENTER_CAMPAIGN : public Message<C2G_FIGHT_ENTER_CAMPAIGN> {
    RPG_CLASS(C2G_FIGHT_ENTER_CAMPAIGN)
public:
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};

// A fighter's health and rage, each current and total.
struct FightPoints {
    template <class V>
    void fields(V& v) {
        v("hp", hp);
        v("hpMax", hpMax);
        v("rp", rp);
        v("rpMax", rpMax);
    }
    int32_t hp = 0, hpMax = 0, rp = 0, rpMax = 0;
};

// A fighter joins the battle at a place of a side (COMBAT_FIGHTER_ADD).
class G2C_FIGHT_FIGHTER_ADD : public Message<G2C_FIGHT_FIGHTER_ADD> {
    RPG_CLASS(G2C_FIGHT_FIGHTER_ADD)
public:
    template <class V>
    void fields(V& v) {
        v("combatId", combatId);
        v("side", side);
        v("pos", pos);
        v("roleId", roleId);
        v("entry", entry);
        v("typeId", typeId);
        v("points", points);
    }
    int32_t combatId = 0;
    int8_t side = 0;
    int8_t pos = 0;
    uint32_t roleId = 0;
    int32_t entry = 0;
    int32_t typeId = 0;
    FightPoints points;
};

// A fighter's health and rage, each (current, total) (COMBAT_HP_MP_UPDATE {combatId}).
class G2C_FIGHT_FIGHTER_UPDATE : public Message<G2C_FIGHT_FIGHTER_UPDATE> {
    RPG_CLASS(G2C_FIGHT_FIGHTER_UPDATE)
public:
    template <class V>
    void fields(V& v) {
        v("combatId", combatId);
        v("points", points);
    }
    int32_t combatId = 0;
    FightPoints points;
};

// A fighter is dying (`dying`: COMBAT_FIGHTER_DIEING {id}) or dead (COMBAT_FIGHTER_DEAD {id}).
class G2C_FIGHT_FIGHTER_DEAD : public Message<G2C_FIGHT_FIGHTER_DEAD> {
    RPG_CLASS(G2C_FIGHT_FIGHTER_DEAD)
public:
    template <class V>
    void fields(V& v) {
        v("combatId", combatId);
        v("dying", dying);
    }
    int32_t combatId = 0;
    bool dying = false;
};

// A fighter's buffs as they stand now (COMBAT_FIGHTER_BUFF_UPDATE {actorId}).
struct FightBuffRecord {
    template <class V>
    void fields(V& v) {
        v("buffId", buffId);
        v("marked", marked);
    }
    int32_t buffId = 0;
    std::string marked;
};
class G2C_FIGHT_BUFF_UPDATE : public Message<G2C_FIGHT_BUFF_UPDATE> {
    RPG_CLASS(G2C_FIGHT_BUFF_UPDATE)
public:
    template <class V>
    void fields(V& v) {
        v("combatId", combatId);
        v("buffs", buffs);
    }
    int32_t combatId = 0;
    std::vector<FightBuffRecord> buffs;
};

void registerFightMessages();

}  // namespace rpg
