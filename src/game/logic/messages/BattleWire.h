#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// The battle's bodies as plain records: the client's message classes (FightMessages.h,
// WingFightMessages.h) take their fields from them, and the local game server writes and reads the
// same records.

// C2G_FIGHT_CMD: orders a fighter's ultimate; `fightId` is its combat id.
struct FightCmdBody {
    template <class V>
    void fields(V& v) {
        v("fightId", fightId);
    }
    int32_t fightId = 0;
};

// C2G_FIGHT_ENTER_CAMPAIGN: fights the story stage of campaign id `index`.
struct FightEnterCampaignBody {
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};

// C2G_CHAMPION_WEAP: sweeps a won stage once or ten times.
struct CampaignSweepBody {
    template <class V>
    void fields(V& v) {
        v("campaignId", campaignId);
        v("weapCount", weapCount);
    }
    int32_t campaignId = 0;
    int32_t weapCount = 0;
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

// G2C_FIGHT_FIGHTER_ADD: a fighter joins the battle at a place of a side.
struct FighterAddBody {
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

// G2C_FIGHT_FIGHTER_UPDATE: a fighter's health and rage as they stand now.
struct FighterUpdateBody {
    template <class V>
    void fields(V& v) {
        v("combatId", combatId);
        v("points", points);
    }
    int32_t combatId = 0;
    FightPoints points;
};

// G2C_FIGHT_FIGHTER_DEAD: a fighter is dying (`dying`) or dead.
struct FighterDeadBody {
    template <class V>
    void fields(V& v) {
        v("combatId", combatId);
        v("dying", dying);
    }
    int32_t combatId = 0;
    bool dying = false;
};

// G2C_FIGHT_BUFF_UPDATE: a fighter's buffs as they stand now.
struct FightBuffRecord {
    template <class V>
    void fields(V& v) {
        v("buffId", buffId);
        v("marked", marked);
    }
    int32_t buffId = 0;
    std::string marked;
};
struct FightBuffUpdateBody {
    template <class V>
    void fields(V& v) {
        v("combatId", combatId);
        v("buffs", buffs);
    }
    int32_t combatId = 0;
    std::vector<FightBuffRecord> buffs;
};

// C2G_FIGHT_SPIRIT_SKILL: the wing skill `skillId` cast for the side `fightSide` at `targetList`.
struct FightSpiritSkillBody {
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

// G2C_FIGHT_FUNNAL_POINT: a cast taken: the end of its cool-down on the fight clock (ms) and the
// points the hero's pool holds now.
struct FightFunnalPointBody {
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

// G2C_FIGHT_SPIRIT_CD: running wing-skill cool-downs of a side lengthened by `cdTime` ms.
struct FightSpiritCdBody {
    template <class V>
    void fields(V& v) {
        v("side", side);
        v("cdTime", cdTime);
    }
    int32_t side = 0;
    int32_t cdTime = 0;
};

// G2C_FIGHT_START: a battle begins. What it is (kind, story stage, replay or not, the player's side,
// the wing-skill pool) and every fighter as it stands at the start (the place 7 of the left side is
// the hero's wing fighter). The course follows round by round.
struct FightStartBody {
    template <class V>
    void fields(V& v) {
        v("fightId", fightId);
        v("fightType", fightType);
        v("stageId", stageId);
        v("video", video);
        v("selfSide", selfSide);
        v("funnalPoint", funnalPoint);
        v("fighters", fighters);
    }
    uint32_t fightId = 0;
    int32_t fightType = 0;
    int32_t stageId = 0;
    bool video = false;
    int8_t selfSide = 0;
    int32_t funnalPoint = 0;
    std::vector<FighterAddBody> fighters;
};

// C2G_FIGHT_ROUND: the client has shown the battle up to round `round` - 1 and asks for `round`.
struct FightRoundAskBody {
    template <class V>
    void fields(V& v) {
        v("fightId", fightId);
        v("round", round);
    }
    uint32_t fightId = 0;
    int32_t round = 0;
};

// G2C_FIGHT_ROUND: the round's course (the fighter messages before it) is complete; `over` when the
// result follows.
struct FightRoundBody {
    template <class V>
    void fields(V& v) {
        v("fightId", fightId);
        v("round", round);
        v("over", over);
    }
    uint32_t fightId = 0;
    int32_t round = 0;
    bool over = false;
};

// G2C_FIGHT_SKILL: a fighter casts its ultimate (the cut-in and the skill board show it).
struct FightSkillBody {
    template <class V>
    void fields(V& v) {
        v("combatId", combatId);
        v("skillId", skillId);
    }
    int32_t combatId = 0;
    int32_t skillId = 0;
};

// A prize item of a result: entry, count and quality code (0: the entry's own).
struct FightPrizeItemField {
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("count", count);
        v("quality", quality);
    }
    int32_t entry = 0;
    int32_t count = 0;
    int32_t quality = 0;
};

// A pet's experience of a result: before the battle and won.
struct FightPetExpField {
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("before", before);
        v("gained", gained);
    }
    int32_t entry = 0;
    int32_t before = 0;
    int32_t gained = 0;
};

// G2C_FIGHT_RESULT: the battle's end: won or lost, the stars, the prizes (coins, diamonds,
// experience, items, the star prize), whether this was the stage's first clear by the role, and the
// stored fight a replay of it asks for; `record`, a saved table (empty: none), holds what an
// activity's result screen reads beyond these (`relicFightInfo`, `wudouList`), put into the fight
// record as it stands.
struct FightResultBody {
    template <class V>
    void fields(V& v) {
        v("fightId", fightId);
        v("fightType", fightType);
        v("stageId", stageId);
        v("video", video);
        v("win", win);
        v("star", star);
        v("starItem", starItem);
        v("funds", funds);
        v("gold", gold);
        v("plrExp", plrExp);
        v("petExp", petExp);
        v("items", items);
        v("firstClear", firstClear);
        v("videoId", videoId);
        v("record", record);
    }
    uint32_t fightId = 0;
    int32_t fightType = 0;
    int32_t stageId = 0;
    bool video = false;
    bool win = false;
    int32_t star = 0;
    int32_t starItem = 0;
    int32_t funds = 0;
    int32_t gold = 0;
    int32_t plrExp = 0;
    std::vector<FightPetExpField> petExp;
    std::vector<FightPrizeItemField> items;
    bool firstClear = false;
    uint32_t videoId = 0;
    String64k record;
};

// G2C_FIGHT_REFUSED: a battle request the server turned down, and why (`opFightRefusal`).
struct FightRefusedBody {
    template <class V>
    void fields(V& v) {
        v("request", request);
        v("reason", reason);
    }
    uint16_t request = 0;
    int32_t reason = 0;
};

namespace opFightRefusal {
inline constexpr int32_t NO_STAGE = 1;         // no such stage
inline constexpr int32_t NOT_OPEN = 2;         // the stage is not open yet
inline constexpr int32_t NO_LINEUP = 3;        // the line-up holds no pet the role owns
inline constexpr int32_t RUNNING = 4;          // another battle of the role runs
inline constexpr int32_t COUNT_SPENT = 5;      // the day's fights of the stage are spent
inline constexpr int32_t NO_STAMINA = 6;       // too little stamina
inline constexpr int32_t NO_VIDEO = 7;         // no such stored fight
inline constexpr int32_t NOT_SWEEPABLE = 8;    // the stage has not been won with three stars
inline constexpr int32_t NO_TICKET = 9;        // too few sweep tickets
}  // namespace opFightRefusal

// C2G_FIGHT_VIDEO: replays the stored fight `videoId` of the role `roleId` (0: the asking role).
struct FightVideoAskBody {
    template <class V>
    void fields(V& v) {
        v("videoId", videoId);
        v("roleId", roleId);
    }
    uint32_t videoId = 0;
    uint32_t roleId = 0;
};

// G2C_CAMPAIGN_STARS: the stars the role has won on its stages.
struct CampaignStarField {
    template <class V>
    void fields(V& v) {
        v("campaignId", campaignId);
        v("star", star);
    }
    int32_t campaignId = 0;
    int32_t star = 0;
};
struct CampaignStarsBody {
    template <class V>
    void fields(V& v) {
        v("stars", stars);
    }
    std::vector<CampaignStarField> stars;
};

}  // namespace rpg
