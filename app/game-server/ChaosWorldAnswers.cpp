// The chaos world's answers, all through the generic event: an area's rooms of robber-rooms.csv
// (BROKENHISTROY_RECV_ROOMLIST), the entry test and the entry with the room's field record
// (ROBBER_TEST_ENTER, ROBBER_ENTER), the area's update (ROBBER_FRAME_UPDATE),
// the field boss's times (BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME), and the hero's killers of
// robber-killers.csv with where each one stands (ROBBER_KILLLIST_UPDATE, ROBBER_KILL_POS), and the
// field PK: a player of robber-attackers.csv attacks the hero in its field area, a battle the
// server's clock starts (docs/game-server.md, "The field PK").
#include "game-server/Features.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/ChaosWorldWire.h"

namespace rpg::tools {

namespace {

constexpr int64_t kRobberBossAfter = 1800, kRobberMonstersAfter = 600, kRobberUpdateAfter = 600;
constexpr int32_t kRobberMapCells = 40;  // a field area's map, square
constexpr int32_t kRobberSampleKills = 12;

// A room of an area: its place in the area's list is its room number.
struct RobberRoomRow {
    static constexpr const char* kFile = "robber-rooms.csv";
    int32_t area = 0;
    int32_t people = 0;
    int32_t effect = 0;
    template <class V>
    void fields(V& v) {
        v("area", area);
        v("people", people);
        v("effect", effect);
    }
    std::string check() const { return area > 0 && people >= 0 && effect >= 0 ? "" : "an area, no count below 0"; }
};

// One kill of the hero: `ago` seconds before now, by `name`, who stands now at place `index` of `area`.
struct RobberKillerRow {
    static constexpr const char* kFile = "robber-killers.csv";
    int32_t ago = 0;
    std::string name;
    int32_t area = 0;
    int32_t index = 0;
    template <class V>
    void fields(V& v) {
        v("ago", ago);
        v("name", name);
        v("area", area);
        v("index", index);
    }
    std::string check() const { return ago >= 0 && !name.empty() && area > 0 && index > 0 ? "" : "a name, an area, a place"; }
};

// A player of the field who attacks the hero `after` seconds after its entry into a field area:
// its role id, name, level and look (as the player cards know it), its line-up (six pet entries
// by place) fought at its level, and the green debris (40002) the fight is worth: won from it, or
// lost to it (what the bag holds at most).
struct RobberAttackerRow {
    static constexpr const char* kFile = "robber-attackers.csv";
    int32_t after = 0;
    int32_t roleId = 0;
    std::string name;
    int32_t level = 0;
    int32_t body = 0;
    std::vector<int32_t> queue;
    int32_t debris = 0;
    template <class V>
    void fields(V& v) {
        v("after", after);
        v("roleId", roleId);
        v("name", name);
        v("level", level);
        v("body", body);
        v("queue", queue);
        v("debris", debris);
    }
    std::string check() const {
        if (after < 0 || roleId <= 0 || name.empty() || level <= 0 || debris < 0) return "a time, an id, a name, a level, no debris below 0";
        return lineupProblem(queue);
    }
};

constexpr int32_t kPkFight = 4;             // opFightType::FIGHT_TYPE_PK
constexpr int32_t kGreenDebris = 40002;
constexpr int32_t kCampaignQueue = 1;       // BattleQueueType.Campaign, the field's formation
constexpr uint32_t kAttackWaitSeconds = 60;  // how long an attacker waits for the role's other battle

// The role in the field (per-role state): the server time of its last entry into a field area (0:
// never), the area, and the attacks of that entry already made (rows of robber-attackers.csv).
struct FieldStanding {
    static constexpr const char* kKey = "field";
    static constexpr const char* kFile = nullptr;
    uint32_t enteredAt = 0;
    int32_t area = 0;
    std::vector<int32_t> attacked;
    template <class V>
    void fields(V& v) {
        v("enteredAt", enteredAt);
        v("area", area);
        v("attacked", attacked);
    }
};

bool robberAreaKnown(Answer& a, int32_t area) {
    for (const RobberRoomRow& r : a.table<RobberRoomRow>())
        if (r.area == area) return true;
    return false;
}

// C2G_ROBBER_QUERY_COPYMAP: the area's rooms in the table's order.
void robberRooms(Answer& a) {
    RobberQueryCopymapBody in;
    if (!a.read(in)) return;
    if (!robberAreaKnown(a, in.map_id)) return a.refuse("no such area");
    Value list = Value::table();
    for (const RobberRoomRow& r : a.table<RobberRoomRow>())
        if (r.area == in.map_id) list.push(Value::record({{"people", r.people}, {"effect", r.effect}}));
    a.fireEvent("BROKENHISTROY_RECV_ROOMLIST", Value::record({{"roomList", list}}));
}

// C2G_ROBBER_TEST_ENTER: a known area, a reward tab 1 to 4 and a room; the answer says alone or team.
void robberTestEnter(Answer& a) {
    RobberTestEnterBody in;
    if (!a.read(in)) return;
    if (!robberAreaKnown(a, in.map_id) || in.index < 1 || in.index > 4 || in.room < 1) return a.refuse("no such room");
    if (in.isTeam != 1 && in.isTeam != 2) return a.refuse("isTeam is 1 or 2");
    a.fireEvent("ROBBER_TEST_ENTER", Value::record({{"isTeam", in.isTeam}}));
}

// The field record of the room the hero stands in: the room's crowd, a few kills, the area's next
// update in ten minutes, the boss times and the hunter's buff.
Value robberFieldRecord(Answer& a, int32_t area, int32_t menuIndex, int32_t room) {
    const int64_t now = a.now();
    int32_t people = 0, place = 0;
    for (const RobberRoomRow& r : a.table<RobberRoomRow>())
        if (r.area == area && ++place == room) people = r.people;
    return Value::record({{"areaId", area}, {"menuIndex", menuIndex}, {"room", room}, {"killCount", kRobberSampleKills},
                          {"personCount", people}, {"Time", now + kRobberUpdateAfter}, {"BuffTime", 0}, {"multiple", 1},
                          {"bossTime", now + kRobberBossAfter}, {"monsterTime", now + kRobberMonstersAfter},
                          {"statusList", Value::list({"DS01_lieShaZhe"})}});
}

// C2G_ROBBER_ENTER: the hero is in the field, with the room's field record, and stands on the area's
// map (an area's id is its map's), in the middle of it.
void robberEnter(Answer& a) {
    RobberEnterBody in;
    if (!a.read(in)) return;
    if (!robberAreaKnown(a, in.map_id) || in.index < 1 || in.index > 4 || in.room < 1) return a.refuse("no such room");
    FieldStanding& f = a.part<FieldStanding>();
    f.enteredAt = a.now(), f.area = in.map_id, f.attacked.clear();
    a.fireEvent("ROBBER_ENTER", robberFieldRecord(a, in.map_id, in.index, in.room));
    a.fireEvent("HERO_ENTER_SERVERMAP", Value::record({{"mapId", in.map_id}, {"width", kRobberMapCells},
                                                       {"height", kRobberMapCells}, {"heroX", kRobberMapCells / 2},
                                                       {"heroY", kRobberMapCells / 2}}));
}

// At every pump of the clock, for a role in a field area on its session now: the next attacker
// whose time has come attacks once no other battle of the role runs, within a minute of its time
// (one attack a pump).
void fieldAttacks(Answer& a) {
    if (!a.inGame()) return;
    FieldStanding& f = a.part<FieldStanding>();
    // The client tells no leave of a field area: an entry counts for the session it was made in.
    if (!f.enteredAt || f.enteredAt < a.session().enteredAt) return;
    const auto& rows = a.table<RobberAttackerRow>();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto row = static_cast<int32_t>(i) + 1;
        if (std::ranges::find(f.attacked, row) != f.attacked.end()) continue;
        const uint32_t due = f.enteredAt + static_cast<uint32_t>(rows[i].after);
        if (a.now() < due) return;
        // An attacker that finds the role busy for longer than its minute passes by (a clock that
        // jumped far ahead brings no attack of long ago).
        if (a.now() >= due + kAttackWaitSeconds) {
            f.attacked.push_back(row);
            continue;
        }
        if (battleRuns(a)) return;
        f.attacked.push_back(row);
        const std::vector<int32_t> lineup = battleQueue(a, kCampaignQueue);
        if (!lineup.empty() && startEntryBattle(a, kPkFight, row, lineup, rows[i].queue, rows[i].level))
            a.note(rows[i].name + " attacks");
        return;
    }
}

// C2G_ROBBER_UPDATE_MSG: the area's next update, ten minutes on.
void robberFieldUpdate(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("ROBBER_FRAME_UPDATE", Value::record({{"Time", a.now() + kRobberUpdateAfter}}));
}

// C2G_ROBBER_REFRESH_TIME: the boss comes half an hour from now, the hard monsters in ten minutes.
void robberBossTimes(Answer& a) {
    RobberRefreshTimeBody in;
    if (!a.read(in)) return;
    const int64_t now = a.now();
    a.fireEvent("BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME",
                Value::record({{"bossTime", now + kRobberBossAfter}, {"monsterTime", now + kRobberMonstersAfter}}));
}

// C2G_ROBBER_KILLER_LIST: the kills, newest as the table lists them.
void robberKillers(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const int64_t now = a.now();
    Value list = Value::table();
    for (const RobberKillerRow& r : a.table<RobberKillerRow>())
        list.push(Value::record({{"time", now - r.ago}, {"name", r.name}}));
    a.fireEvent("ROBBER_KILLLIST_UPDATE", Value::record({{"killerList", list}}));
}

// C2G_ROBBER_KILL_POS: where a killer of the list stands.
void robberKillerPlace(Answer& a) {
    RobberKillPosBody in;
    if (!a.read(in)) return;
    for (const RobberKillerRow& r : a.table<RobberKillerRow>())
        if (r.name == in.name)
            return a.fireEvent("ROBBER_KILL_POS", Value::record({{"mapId", r.area}, {"index", r.index}}));
    a.refuse("no such killer");
}

}  // namespace

void fieldPkBattleEnd(Answer& a, int32_t row, bool win, int32_t, FightResultBody& result) {
    const auto& rows = a.table<RobberAttackerRow>();
    if (row < 1 || static_cast<size_t>(row) > rows.size()) return;
    const RobberAttackerRow& r = rows[static_cast<size_t>(row) - 1];
    int32_t debris = r.debris;
    BagEdit edit(a.part<Bag>());
    if (win) {
        if (debris) edit.give(storeOf(a, kGreenDebris), kGreenDebris, debris);
    } else {
        debris = static_cast<int32_t>(std::min<int64_t>(debris, a.part<Bag>().countOf(kGreenDebris)));
        if (debris && !edit.takeEntry(kGreenDebris, debris)) debris = 0;
        debris = -debris;
    }
    if (!edit.empty()) sendChange(a, edit);
    const Value target = Value::list({Value(static_cast<int64_t>(r.body)), Value(r.name), Value(static_cast<int64_t>(r.level)),
                                      Value(static_cast<int64_t>(r.roleId))});
    result.record = table_util::save(Value::record(
        {{"commonList", Value::record({{"target", target}, {"piece", Value::list({Value(static_cast<int64_t>(kGreenDebris)), Value(static_cast<int64_t>(debris))})}})}}));
}

void chaosWorldAnswers(FeatureSetup& s) {
    s.table<RobberRoomRow>();
    s.table<RobberAttackerRow>();
    s.part<FieldStanding>();
    s.onClock(&fieldAttacks);
    s.table<RobberKillerRow>();
    s.answer(opCodes::C2G_ROBBER_QUERY_COPYMAP, &robberRooms);
    s.answer(opCodes::C2G_ROBBER_TEST_ENTER, &robberTestEnter);
    s.answer(opCodes::C2G_ROBBER_ENTER, &robberEnter);
    s.answer(opCodes::C2G_ROBBER_REFRESH_TIME, &robberBossTimes);
    s.answer(opCodes::C2G_ROBBER_KILLER_LIST, &robberKillers);
    s.answer(opCodes::C2G_ROBBER_KILL_POS, &robberKillerPlace);
    s.answer(opCodes::C2G_ROBBER_UPDATE_MSG, &robberFieldUpdate);
}

}  // namespace rpg::tools
