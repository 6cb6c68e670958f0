// The relic mines' answers for the sample mines of relic-mines.csv: three areas of eight mines held
// by the hero, by other players and by their monsters (one under attack, one with a pending prize,
// one protected). The summary goes out at the entry and on each start; the hero's mine and its
// product are the role's own state (relic.json).
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/ChampionWire.h"
#include "game/logic/messages/RelicWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kAreas = 3;
constexpr int32_t kMinesPerArea = 8;
constexpr int32_t kRelicFight = 11;  // opFightType::FIGHT_TYPE_RELIC
constexpr int32_t kRelicQueue = 7;   // BattleQueueType::RelicMine
// The fight-back window of the mine the hero lost, from the entry on.
constexpr int64_t kFightBackSeconds = 3 * 3600;

// A row of relic-mines.csv. `holder` is "hero", "player" or "monster"; times are seconds from now
// (`occupiedAgo` back, `prizeIn` and `protectIn` ahead, 0 for none).
struct RelicMineRow {
    static constexpr const char* kFile = "relic-mines.csv";
    int32_t area = 0;
    int32_t id = 0;
    int32_t relicType = 1;
    int32_t lockState = 0;
    int32_t occupiedAgo = 0;
    int32_t produce = 1;
    int32_t entry = 1;
    double amount = 0;
    std::string holder;
    int32_t playerId = 0;
    std::string name;
    int32_t level = 0;
    int32_t legionId = 0;
    std::string legionName;
    int32_t legionBuff = 0;
    int32_t force = 0;
    int32_t look = 0;
    std::string defence;
    int32_t prize = 0;
    int32_t prizeIn = 0;
    int32_t protectIn = 0;
    int32_t attackDown = 0;
    template <class V>
    void fields(V& v) {
        v("area", area);
        v("id", id);
        v("relicType", relicType);
        v("lockState", lockState);
        v("occupiedAgo", occupiedAgo);
        v("produce", produce);
        v("entry", entry);
        v("amount", amount);
        v("holder", holder);
        v("playerId", playerId);
        v("name", name);
        v("level", level);
        v("legionId", legionId);
        v("legionName", legionName);
        v("legionBuff", legionBuff);
        v("force", force);
        v("look", look);
        v("defence", defence);
        v("prize", prize);
        v("prizeIn", prizeIn);
        v("protectIn", protectIn);
        v("attackDown", attackDown);
    }
    std::string check() const {
        if (area < 1 || area > kAreas || id < 1 || id > kMinesPerArea) return "an area of 1 to 3 and a mine of 1 to 8";
        if (holder != "hero" && holder != "player" && holder != "monster") return "a holder hero, player or monster";
        if (relicType < 1 || relicType > 3 || produce < 1 || produce > 6) return "a size of 1 to 3 and a product of 1 to 6";
        return "";
    }
};

// The role's relic state: the mine it holds (0, 0 for none), the product chosen for it and the day
// its attacks were counted on (the hero's relicMineCount record, which a new day starts again; 0:
// none counted here yet).
struct RelicState {
    static constexpr const char* kKey = "relic";
    static constexpr const char* kFile = "relic.json";
    int32_t myArea = 0;
    int32_t myMine = 0;
    int32_t produce = 1;
    int32_t attackDay = 0;
    template <class V>
    void fields(V& v) {
        v("myArea", myArea);
        v("myMine", myMine);
        v("produce", produce);
        v("attackDay", attackDay);
    }
};

Value defenceOf(const std::string& text) {
    Value list = Value::table();
    size_t at = 0;
    while (at <= text.size() && list.len() < 6) {
        const size_t end = text.find(' ', at);
        const std::string piece = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!piece.empty()) list.push(Value(static_cast<int64_t>(std::atoll(piece.c_str()))));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    while (list.len() < 6) list.push(Value(0));
    return list;
}

Value mineRecord(Answer& a, const RelicMineRow& r, const RelicState& s) {
    const int64_t now = a.now();
    const bool heroHolds = s.myArea == r.area && s.myMine == r.id;
    Value m = Value::record({{"areaID", r.area}, {"id", r.id}, {"relicType", r.relicType}, {"lockState", r.lockState},
                             {"occupationTime", now - r.occupiedAgo}});
    m.set("produce", Value::list({Value(heroHolds ? s.produce : r.produce), Value::list({Value(r.entry), Value(r.amount)})}));
    if (heroHolds || r.holder == "player") {
        Value info = Value::table();
        info.set(1, heroHolds ? Value(a.roleId()) : Value(r.playerId));
        info.set(2, heroHolds ? Value(a.session().name) : Value(r.name));
        info.set(3, r.level);
        info.set(4, r.legionId);
        if (!r.legionName.empty()) info.set(5, r.legionName);
        info.set(6, r.legionBuff);
        info.set(8, r.force);
        info.set(9, r.look);
        m.set("playerInfo", info);
        m.set("defenceQueue", defenceOf(r.defence));
    }
    if (r.prize > 0) m.set("prizeInfo", Value::list({Value(r.prize), Value(now + r.prizeIn)}));
    if (r.protectIn > 0) m.set("protectInfo", Value::list({Value(1), Value(now + r.protectIn)}));
    if (r.attackDown > 0) m.set("attackDown", r.attackDown);
    return m;
}

void replyMine(Answer& a, const RelicMineRow& r, const RelicState& s) {
    RelicMineInfoBody out;
    out.relicAreaID = r.area, out.relicID = r.id;
    out.mine = table_util::save(mineRecord(a, r, s));
    a.reply(opCodes::G2C_RELIC_MINE_INFO, out);
}

void sendSummary(Answer& a) {
    const RelicState& s = a.part<RelicState>();
    RelicSummaryBody out;
    out.areaCount = kAreas;
    out.mineCount = kAreas * kMinesPerArea;
    out.myAreaID = s.myArea;
    out.myRelicID = s.myMine;
    // The hero lost mine 5 of area 2 and may fight back for it.
    out.fightBack = table_util::save(Value::list({Value::record(
        {{"areaID", 2}, {"id", 5}, {"endTime", static_cast<int64_t>(a.session().enteredAt) + kFightBackSeconds},
         {"prize", 8102}, {"count", 2}})}));
    a.reply(opCodes::G2C_RELIC_SUMMARY, out);
}

void sendArea(Answer& a, int32_t area) {
    const RelicState& s = a.part<RelicState>();
    Value mines = Value::table();
    for (const RelicMineRow& r : a.table<RelicMineRow>())
        if (r.area == area) mines.push(mineRecord(a, r, s));
    RelicAreaListBody out;
    out.relicAreaID = area;
    out.mines = table_util::save(mines);
    a.reply(opCodes::G2C_RELIC_AREA_LIST, out);
}

// C2G_RELIC_START: the summary again, and the mines of every area, so that the map the start opens
// paints its areas at once (the map asks again only on a page change and every five minutes).
void relicStart(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendSummary(a);
    for (int32_t area = 1; area <= kAreas; ++area) sendArea(a, area);
}

// C2G_RELIC_AREA_QUERY: the mines of an area.
void relicArea(Answer& a) {
    RelicAreaAskBody in;
    if (!a.read(in)) return;
    if (in.relicAreaID < 1 || in.relicAreaID > kAreas) return a.refuse("no area " + std::to_string(in.relicAreaID));
    sendArea(a, in.relicAreaID);
}

// C2G_RELIC_MINE_QUERY: one mine.
void relicMine(Answer& a) {
    RelicMineAskBody in;
    if (!a.read(in)) return;
    const RelicState& s = a.part<RelicState>();
    for (const RelicMineRow& r : a.table<RelicMineRow>())
        if (r.area == in.relicAreaID && r.id == in.relicID) return replyMine(a, r, s);
    a.refuse("no mine " + std::to_string(in.relicID) + " in area " + std::to_string(in.relicAreaID));
}

const RelicMineRow* rowOf(Answer& a, int32_t area, int32_t id) {
    for (const RelicMineRow& r : a.table<RelicMineRow>())
        if (r.area == area && r.id == id) return &r;
    return nullptr;
}

// C2G_RELIC_MINE_PRODUCE: the product of the hero's mine; protection (4 to 6) on a small one only.
void relicProduce(Answer& a) {
    RelicProduceBody in;
    if (!a.read(in)) return;
    RelicState& s = a.part<RelicState>();
    const RelicMineRow* row = rowOf(a, in.relicAreaID, in.relicID);
    if (!row || s.myArea != in.relicAreaID || s.myMine != in.relicID) return a.refuse("not the hero's mine");
    if (in.produceType < 1 || in.produceType > 6 || (in.produceType > 3 && row->relicType != 1))
        return a.refuse("product " + std::to_string(in.produceType) + " does not fit the mine");
    s.produce = in.produceType;
    replyMine(a, *row, s);
}

// C2G_RELIC_MINE_LEAVE: the hero leaves its mine.
void relicLeave(Answer& a) {
    RelicMineLeaveBody in;
    if (!a.read(in)) return;
    RelicState& s = a.part<RelicState>();
    if (s.myArea != in.relicAreaID || s.myMine != in.relicID) return a.refuse("not the hero's mine");
    s.myArea = 0, s.myMine = 0;
    sendSummary(a);
}

// A row of relic-ranks.csv: one player's haul on a product tab (1 coins, 2 and 3 the materials), in
// ranking order; a player id of 0 is the role itself.
struct RelicRankRow {
    static constexpr const char* kFile = "relic-ranks.csv";
    int32_t tab = 1;
    int32_t plrId = 0;
    int32_t body = 0;
    std::string name;
    int32_t level = 0;
    std::string factName;
    int32_t proItem = 1;
    double proNum = 0;
    template <class V>
    void fields(V& v) {
        v("tab", tab);
        v("plrId", plrId);
        v("body", body);
        v("name", name);
        v("level", level);
        v("factName", factName);
        v("proItem", proItem);
        v("proNum", proNum);
    }
    std::string check() const { return tab < 1 || tab > 3 || plrId < 0 ? "a tab of 1 to 3 and a player id of 0 or more" : ""; }
};

// A row of relic-lineups.csv: the relic line-up of a member of the role's combat team.
struct RelicLineUpRow {
    static constexpr const char* kFile = "relic-lineups.csv";
    int32_t playerId = 0;
    std::string queue;
    int32_t force = 0;
    template <class V>
    void fields(V& v) {
        v("playerId", playerId);
        v("queue", queue);
        v("force", force);
    }
    std::string check() const { return playerId <= 0 ? "a player id above 0" : ""; }
};

// C2G_RELIC_RANK_LIST: a product's ranking, the role in it where a row names player 0.
void relicRankList(Answer& a) {
    RelicRankAskBody in;
    if (!a.read(in)) return;
    if (in.rankType < 1 || in.rankType > 3) return a.refuse("no ranking " + std::to_string(in.rankType));
    Value rows = Value::table();
    for (const RelicRankRow& r : a.table<RelicRankRow>()) {
        if (r.tab != in.rankType) continue;
        const bool self = r.plrId == 0;
        rows.push(Value::record({{"plrId", self ? Value(a.roleId()) : Value(r.plrId)},
                                 {"body", self ? Value(a.session().body) : Value(r.body)},
                                 {"name", self ? a.session().name : r.name},
                                 {"level", r.level},
                                 {"factName", r.factName},
                                 {"proItem", r.proItem},
                                 {"proNum", r.proNum}}));
    }
    RelicRankListBody out;
    out.rankType = in.rankType;
    out.list = table_util::save(rows);
    a.reply(opCodes::G2C_RELIC_RANK_LIST, out);
}

// C2G_RELIC_DEFENSE_LIST: the line-ups of the role's combat team.
void relicDefenseList(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Value rows = Value::table();
    for (const RelicLineUpRow& r : a.table<RelicLineUpRow>())
        rows.push(Value::record({{"playerId", r.playerId}, {"queue", defenceOf(r.queue)}, {"force", r.force}}));
    RelicDefenseListBody out;
    out.list = table_util::save(rows);
    a.reply(opCodes::G2C_RELIC_DEFENSE_LIST, out);
}

// C2G_RELIC_PLAYER_MINE: the mine a player (or the role) holds.
void relicPlayerMine(Answer& a) {
    RelicPlayerMineAskBody in;
    if (!a.read(in)) return;
    const RelicState& s = a.part<RelicState>();
    for (const RelicMineRow& r : a.table<RelicMineRow>()) {
        const bool held = in.playerId == a.roleId() ? s.myArea == r.area && s.myMine == r.id
                                                    : r.holder == "player" && r.playerId == in.playerId;
        if (held) return replyMine(a, r, s);
    }
    a.refuse("player " + std::to_string(in.playerId) + " holds no mine");
}

// C2G_RELIC_FIGHT: the attack on a mine, checked as the mine window checks it (attacks left, no
// protection, no mine held already, not locked), then a battle (opFightType 11) of the role's relic
// queue against the mine's defenders of relic-mines.csv (`defence` at `level`, a monster mine's too).
// The order codes name the hero (0) and the combat team's members; the local server fights with the
// hero's line-up. The attack counts once the battle started.
void relicFight(Answer& a) {
    RelicFightBody in;
    if (!a.read(in)) return;
    const RelicMineRow* row = rowOf(a, in.relicAreaID, in.relicID);
    if (!row) return a.refuse("no mine " + std::to_string(in.relicID));
    if (in.fightList.empty() || in.fightList.size() > 3) return a.refuse("an order of one to three attackers");
    for (int32_t code : in.fightList)
        if (code < 0 || code > 2) return a.refuse("order codes of 0 to 2");
    if (std::ranges::count(in.fightList, 0) != 1) return a.refuse("an order that names the hero once");
    RelicState& s = a.part<RelicState>();
    const int32_t day = static_cast<int32_t>(a.now() / 86400);
    const std::vector<int32_t> used = a.heroRecord(opSaveRecordKey::relicMineCount);
    // A record no attack of this server counted yet stands as the sample gives it.
    const int32_t attacks = used.empty() || (s.attackDay != 0 && s.attackDay != day) ? 0 : used.back();
    if (attacks >= opRelicExploreConfig::FightCount) return a.refuse("no attack left");
    if (row->protectIn > 0) return a.refuse("the mine is protected");
    if (s.myMine != 0) return a.refuse("the role holds a mine already");
    if (row->lockState > 0) return a.refuse("the mine is under attack");
    const Value defence = defenceOf(row->defence);
    std::vector<int32_t> foes;
    for (int64_t i = 1; i <= 6; ++i) foes.push_back(static_cast<int32_t>(defence.get(i).toInteger()));
    if (!startEntryBattle(a, kRelicFight, row->area * 100 + row->id, kRelicQueue, foes, row->level)) return;
    s.attackDay = day;
    a.setHeroRecord(opSaveRecordKey::relicMineCount, {attacks + 1});
}

// C2G_RELIC_CALL_HELP: a help request for one of the role's lost mines; nothing answers it.
void relicCallHelp(Answer& a) {
    RelicCallHelpBody in;
    if (!a.read(in)) return;
    if (in.playerId <= 0 || !rowOf(a, in.relicAreaID, in.relicID)) return a.refuse("no such player or mine");
}

}  // namespace

// A won attack takes the mine: the role holds it from then on (the summary and the mine told
// again); a lost one changes nothing. Either way the result screen reads who fought
// (`relicFightInfo`: the attackers, and the defenders when they are players).
void relicBattleEnd(Answer& a, int32_t stageId, bool win, int32_t, FightResultBody& result) {
    const RelicMineRow* row = rowOf(a, stageId / 100, stageId % 100);
    if (!row) return;
    RelicState& s = a.part<RelicState>();
    const bool pvp = row->holder == "player";
    Value info = Value::record({{"leftWin", win}, {"isPvP", pvp}});
    info.set("leftTeam", Value::list({Value::list({Value(a.roleId()), Value(a.session().name),
                                                   Value(static_cast<int64_t>(a.hero("level"))), Value(a.session().body)})}));
    if (pvp)
        info.set("rightTeam", Value::list({Value::list({Value(row->playerId), Value(row->name), Value(row->level), Value(row->look)})}));
    result.record = table_util::save(Value::record({{"relicFightInfo", info}}));
    if (!win || s.myMine != 0) return;
    s.myArea = row->area, s.myMine = row->id;
    sendSummary(a);
    replyMine(a, *row, s);
}

void relicAnswers(FeatureSetup& s) {
    s.part<RelicState>();
    s.table<RelicMineRow>();
    s.atEntry(&sendSummary);
    s.answer(opCodes::C2G_RELIC_START, &relicStart);
    s.answer(opCodes::C2G_RELIC_AREA_QUERY, &relicArea);
    s.answer(opCodes::C2G_RELIC_MINE_QUERY, &relicMine);
    s.answer(opCodes::C2G_RELIC_MINE_PRODUCE, &relicProduce);
    s.answer(opCodes::C2G_RELIC_MINE_LEAVE, &relicLeave);
    s.table<RelicRankRow>();
    s.table<RelicLineUpRow>();
    s.answer(opCodes::C2G_RELIC_RANK_LIST, &relicRankList);
    s.answer(opCodes::C2G_RELIC_DEFENSE_LIST, &relicDefenseList);
    s.answer(opCodes::C2G_RELIC_PLAYER_MINE, &relicPlayerMine);
    s.answer(opCodes::C2G_RELIC_FIGHT, &relicFight);
    s.answer(opCodes::C2G_RELIC_CALL_HELP, &relicCallHelp);
}

}  // namespace rpg::tools
