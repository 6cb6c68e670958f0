// The legion dungeon's answers: the dungeon open for the role's legion and its run, the opening by
// the leader or a sub-leader (the boss due two minutes on), the entry onto the dungeon's map and the
// way back, the revive for ten diamonds, and the server's first clears (legion-dungeon-clears.csv).
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/SealedGroundWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kDungeons = 10;
constexpr uint32_t kBossDelay = 120;
constexpr int32_t kReviveGold = 10;
// The dungeon's map and the map the hero returns to, with their sizes in cells and the hero's cell.
constexpr SealedGroundMapBody kDungeonMap{900, 40, 30, 6, 20};
constexpr SealedGroundMapBody kHomeMap{10, 40, 30, 12, 12};

// A row of legion-dungeon-clears.csv: a first clear of the server, in the order to show.
struct DungeonClearRow : SealedGroundRankField {
    static constexpr const char* kFile = "legion-dungeon-clears.csv";
    std::string check() const {
        if (index < 1 || index > kDungeons) return "index from 1 to 10";
        if (legionIcon < 1 || legionIcon > 8) return "legionIcon from 1 to 8";
        return time >= 0 ? "" : "time not below 0";
    }
};

// The role's legion dungeon (empty at first): the dungeon open for its legion and its run, whether
// the role is inside, and the end of its revive wait.
struct DungeonRole {
    static constexpr const char* kKey = "legion-dungeon";
    static constexpr const char* kFile = nullptr;
    int32_t openIndex = 0;
    int64_t bossTime = 0;
    int32_t allKill = 0;
    int32_t killCount = 0;
    bool inside = false;
    int64_t waitEnd = 0;
    template <class V>
    void fields(V& v) {
        v("openIndex", openIndex);
        v("bossTime", bossTime);
        v("allKill", allKill);
        v("killCount", killCount);
        v("inside", inside);
        v("waitEnd", waitEnd);
    }
    std::string check() const { return openIndex >= 0 && openIndex <= kDungeons ? "" : "openIndex from 0 to 10"; }
};

void sendInfo(Answer& a) {
    const DungeonRole& me = a.part<DungeonRole>();
    a.reply(opCodes::G2C_FACTIONMAP_INFO,
            SealedGroundInfoBody{me.openIndex, me.openIndex, me.bossTime, me.allKill, me.killCount, 0});
}

bool mayOpen(Answer& a) {
    if (a.hero("faction") == 0) return false;
    const double post = a.hero("factionPos");
    return post == opFactionOfficeOptions::LEADER || post == opFactionOfficeOptions::SUB_LEADER;
}

// C2G_FACTIONMAP_OPEN: the leader or a sub-leader opens a dungeon while none is open.
void open(Answer& a) {
    SealedGroundIndexBody in;
    if (!a.read(in)) return;
    if (in.index < 1 || in.index > kDungeons) return a.refuse("a dungeon from 1 to 10");
    if (!mayOpen(a)) return a.refuse("only the leader or a sub-leader opens a dungeon");
    DungeonRole& me = a.part<DungeonRole>();
    if (me.openIndex != 0) return a.refuse("a dungeon is open already");
    me.openIndex = in.index;
    me.bossTime = static_cast<int64_t>(a.now() + kBossDelay);
    me.allKill = 0, me.killCount = 0;
    a.reply(opCodes::G2C_FACTIONMAP_OPEN, SealedGroundIndexBody{in.index});
}

// C2G_FACTIONMAP_ENTER: a member of the legion goes into the open dungeon.
void enter(Answer& a) {
    SealedGroundIndexBody in;
    if (!a.read(in)) return;
    DungeonRole& me = a.part<DungeonRole>();
    if (a.hero("faction") == 0) return a.refuse("the role has no legion");
    if (in.index == 0 || in.index != me.openIndex) return a.refuse("that dungeon is not open");
    me.inside = true;
    me.allKill = 3, me.killCount = 3;
    a.reply(opCodes::G2C_FACTIONMAP_ENTER, kDungeonMap);
    sendInfo(a);
}

void leave(Answer& a) {
    DungeonRole& me = a.part<DungeonRole>();
    if (!me.inside) return a.refuse("the role is not inside");
    me.inside = false;
    a.reply(opCodes::G2C_FACTIONMAP_LEAVE, kHomeMap);
}

// C2G_FACTIONMAP_REVIVE: the wait ends at once for ten diamonds.
void revive(Answer& a) {
    DungeonRole& me = a.part<DungeonRole>();
    if (!me.inside) return a.refuse("the role is not inside");
    if (me.waitEnd <= static_cast<int64_t>(a.now())) return a.refuse("no revive wait");
    if (a.hero("gold") < kReviveGold) return a.refuse("too few diamonds");
    a.setHero("gold", a.hero("gold") - kReviveGold);
    me.waitEnd = 0;
    HeroInfoUpdateBody update;
    update.saveRecords.push_back({opSaveRecordKey::factionmapWait, {0}});
    a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
    sendInfo(a);
}

void sendClears(Answer& a) {
    SealedGroundRankBody body;
    for (const DungeonClearRow& r : a.table<DungeonClearRow>()) body.records.push_back(r);
    a.reply(opCodes::G2C_FACTIONMAP_RANK, body);
}

}  // namespace

void legionDungeonAnswers(FeatureSetup& s) {
    s.part<DungeonRole>();
    s.table<DungeonClearRow>();
    s.answer(opCodes::C2G_FACTIONMAP_QUERY, &sendInfo);
    s.answer(opCodes::C2G_FACTIONMAP_OPEN, &open);
    s.answer(opCodes::C2G_FACTIONMAP_ENTER, &enter);
    s.answer(opCodes::C2G_FACTIONMAP_LEAVE, &leave);
    s.answer(opCodes::C2G_FACTIONMAP_REVIVE, &revive);
    s.answer(opCodes::C2G_FACTIONMAP_RANKDATA, &sendClears);
}

}  // namespace rpg::tools
