// The pet boards and the sky tower's ranking: the two pet boards of C2G_ROLE_RANK from
// rank-pets.csv (each sorted by its value, best first), another player's pet by entry
// (C2G_ROLE_PET_LIST_INFO: the board's pet with three normal skills, awakening stage 3 and two worn
// pieces) and the sky tower's ranking by force band (C2G_GET_DAILY_RANK, the sky tower's daily
// index) from sky-tower-rank.csv, each band in rank order.
#include <algorithm>
#include <map>
#include <tuple>

#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/PetRankWire.h"
#include "game/logic/messages/RankWire.h"
#include "game/logic/systems/PetSystem.h"

namespace rpg::tools {

namespace {

// A row of rank-pets.csv: one pet of a player on the pet boards.
struct RankPetRow {
    static constexpr const char* kFile = "rank-pets.csv";
    int32_t roleId = 0;
    std::string name;
    int32_t body = 0;
    int32_t level = 0;
    int32_t petEntry = 0;
    std::string petName;
    int32_t petLevel = 0;
    double force = 0;
    double equipPower = 0;
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
        v("name", name);
        v("body", body);
        v("level", level);
        v("petEntry", petEntry);
        v("petName", petName);
        v("petLevel", petLevel);
        v("force", force);
        v("equipPower", equipPower);
    }
    std::string check() const {
        if (roleId <= 0 || name.empty() || petEntry <= 0) return "a roleId, a name and a petEntry above 0";
        return level >= 0 && petLevel >= 0 && force >= 0 && equipPower >= 0 ? "" : "no value below 0";
    }
};

// A row of sky-tower-rank.csv: a player of one force band, `rank` its place in the band.
struct SkyTowerRankRow {
    static constexpr const char* kFile = "sky-tower-rank.csv";
    int32_t band = 0;
    int32_t rank = 0;
    std::string name;
    int32_t body = 0;
    double force = 0;
    int32_t layer = 0;
    int32_t time = 0;
    template <class V>
    void fields(V& v) {
        v("band", band);
        v("rank", rank);
        v("name", name);
        v("body", body);
        v("force", force);
        v("layer", layer);
        v("time", time);
    }
    std::string check() const {
        if (band <= 0 || rank <= 0 || name.empty()) return "a band and a rank above 0 and a name";
        return force >= 0 && layer >= 0 && time >= 0 ? "" : "no value below 0";
    }
};

// The sky tower's bands: the band table's three, the last without players.
constexpr int32_t kSkyTowerBands = 3;
constexpr int32_t kPetSkills[] = {2001, 2002, 2003};
constexpr int32_t kAwakeStage = 3;

}  // namespace

// C2G_ROLE_RANK of a pet board: the pets by force ({force, id, name, body, entry, pet name, level,
// pet level}) or by equipment power ({power, id, name, body, level, entry, pet name, pet level}).
void petBoard(Answer& a, int32_t rankType) {
    const bool byForce = rankType == configRankType::RANK_PET_MAX_FROCE;
    std::vector<RankPetRow> rows = a.table<RankPetRow>();
    std::stable_sort(rows.begin(), rows.end(), [&](const RankPetRow& l, const RankPetRow& r) {
        return byForce ? l.force > r.force : l.equipPower > r.equipPower;
    });
    Value list = Value::table();
    for (const RankPetRow& r : rows)
        list.push(byForce ? Value::list({r.force, r.roleId, r.name, r.body, r.petEntry, r.petName, r.level, r.petLevel})
                          : Value::list({r.equipPower, r.roleId, r.name, r.body, r.level, r.petEntry, r.petName,
                                         r.petLevel}));
    a.fireEvent(byForce ? "RANKLIST_UNDERLING_STRONGEST" : "RANKLIST_UNDERLING_EQUIP_POWER",
                Value::record({{"ranklist", list}}));
}

namespace {

// C2G_ROLE_PET_LIST_INFO: the asked pets of a player on the boards.
void otherPets(Answer& a) {
    RolePetListAskBody in;
    if (!a.read(in)) return;
    const std::vector<RankPetRow>& rows = a.table<RankPetRow>();
    if (std::none_of(rows.begin(), rows.end(), [&](const RankPetRow& r) { return r.roleId == in.rankRoleId; }))
        return a.refuse("no player " + std::to_string(in.rankRoleId));
    // The shown pets' and pieces' ids are made from the player's id: one whose ids would not fit
    // the wire is refused before any of them is made.
    const int64_t pieces = 2 * static_cast<int64_t>(in.entryIdList.size());
    if (static_cast<int64_t>(in.rankRoleId) * 100 + pieces > std::numeric_limits<int32_t>::max())
        return a.refuse("player id " + std::to_string(in.rankRoleId) + " too large to number its pets");
    RolePetListBody out{in.rankRoleId, {}, {}};
    int32_t uid = in.rankRoleId * 10;
    int32_t itemId = in.rankRoleId * 100;
    for (int32_t entry : in.entryIdList) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const RankPetRow& r) { return r.roleId == in.rankRoleId && r.petEntry == entry; });
        if (row == rows.end()) return a.refuse("no pet " + std::to_string(entry) + " of player " + std::to_string(in.rankRoleId));
        PetRecordField pet;
        pet.id = ++uid, pet.entry = entry;
        pet.texts = {{"name", row->petName}};
        pet.numbers = {{"level", static_cast<double>(row->petLevel)},
                       {"combateForce", row->force},
                       {"max_hp", 1800 + 20.0 * row->petLevel},
                       {"attack", 120 + 4.0 * row->petLevel},
                       {"defence", 90 + 3.0 * row->petLevel},
                       {"activeLevel", kAwakeStage}};
        std::string skills = "{[" + std::to_string(petSkillType::NORMAL) + "]={";
        for (size_t i = 0; i < std::size(kPetSkills); ++i)
            skills += (i ? ", [" : "[") + std::to_string(kPetSkills[i]) + "]=1";
        pet.tables = {{"skill_table", skills + "}}"}};
        for (auto [slot, item, enhance] : {std::tuple{"weapon_item", 5001, 4}, {"cap_item", 5003, 0}}) {
            DetailWornField w{pet.id, slot, {}};
            w.item.id = ++itemId, w.item.entry = item, w.item.count = 1;
            if (enhance > 0) w.item.numbers = {{"enhance_level", static_cast<double>(enhance)}};
            out.pieces.push_back(w);
        }
        out.pets.push_back(pet);
    }
    a.reply(opCodes::G2C_ROLE_PET_LIST_INFO, out);
}

// C2G_GET_DAILY_RANK: the sky tower's ranking, one list per band in rank order.
void dailyRank(Answer& a) {
    DailyRankAskBody in;
    if (!a.read(in)) return;
    if (in.rankType != opDailyIndex::Six) return a.refuse("no ranking of that daily activity");
    std::vector<SkyTowerRankRow> rows = a.table<SkyTowerRankRow>();
    std::stable_sort(rows.begin(), rows.end(), [](const SkyTowerRankRow& l, const SkyTowerRankRow& r) {
        return l.band != r.band ? l.band < r.band : l.rank < r.rank;
    });
    Value bands = Value::table();
    for (int32_t band = 1; band <= kSkyTowerBands; ++band) {
        Value entries = Value::table();
        for (const SkyTowerRankRow& r : rows)
            if (r.band == band)
                entries.push(Value::record({{"name", r.name}, {"body", r.body}, {"force", r.force},
                                            {"layer", r.layer}, {"time", r.time}}));
        bands.push(entries);
    }
    a.fireEvent("SKYTOWER_TOP_RANK", Value::record({{"enemyList", bands}}));
}

}  // namespace

void petRankAnswers(FeatureSetup& s) {
    s.table<RankPetRow>();
    s.table<SkyTowerRankRow>();
    s.answer(opCodes::C2G_ROLE_PET_LIST_INFO, &otherPets);
    s.answer(opCodes::C2G_GET_DAILY_RANK, &dailyRank);
}

}  // namespace rpg::tools
