#pragma once
// What the feature files of the local game server share: the world's API, the bag, the item rules,
// shared by several features.
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game-server/Bag.h"
#include "game-server/World.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/BattleWire.h"
#include "game/logic/messages/ChampionWire.h"
#include "game/logic/messages/ChatWire.h"
#include "game/logic/messages/ItemWire.h"
#include "game/logic/messages/PetWire.h"

namespace rpg::tools {

// A row of item-rules.csv: what the server does with an item entry. `store` is where a new item of
// the entry goes; `sellPrice` what the trading post pays for one (0: it takes none) in `sellUnit`
// (1 coins, the hero's store_cash; 2 diamonds, gold); `use` "consume", "gold" (adds `value` gold a
// piece), "compose" (`need` of it make one `into`), "open" (each makes one `into`), "wingLook"
// (`need` of it unlock the wing look `value`), "wingSkill" (`need` of it unlock the wing skill `value`),
// "magicStone" (a stone of colour subtype `value`, which the book `into` unlocks; 0: it takes effect
// by itself), "stoneBook" (one unlocks the stone `value`) or nothing (it cannot be used); `petExp` the experience a soul card gives a pet, `intimate` the intimacy a gift
// gives; `slot` the pet record field a piece fills when a pet wears it (weapon_item, cloth_item,
// cap_item, shoe_item).
struct ItemRule {
    static constexpr const char* kFile = "item-rules.csv";
    int32_t entry = 0;
    int32_t store = 1;
    int32_t sellPrice = 0;
    int32_t sellUnit = 1;
    std::string use;
    int32_t value = 0;
    int32_t into = 0;
    int32_t need = 0;
    int32_t petExp = 0;
    int32_t intimate = 0;
    std::string slot;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("store", store);
        v("sellPrice", sellPrice);
        v("sellUnit", sellUnit);
        v("use", use);
        v("value", value);
        v("into", into);
        v("need", need);
        v("petExp", petExp);
        v("intimate", intimate);
        v("slot", slot);
    }
    std::string check() const;
};
const ItemRule* ruleOf(Answer& a, int32_t entry);
// The wing feature's part of an item use that unlocks a look: why the role's wing cannot take the
// look now (empty: it can), and the unlock itself, which sends the wing's record again.
std::string wingLookRefusal(Answer& a, int32_t look);
void unlockWingLook(Answer& a, int32_t look);
// The magic stones' part of an item use that reads an unlock book ("stoneBook", `value` the stone):
// why the stone cannot be unlocked now (empty: it can), and the unlock, which sends the record.
std::string stoneBookRefusal(Answer& a, int32_t stone);
void unlockStone(Answer& a, int32_t stone);
// The role's pet of that entry, or null with the request refused.
PetRecordField* petOfEntry(Answer& a, int64_t entry);
// A choice of a pet's event that names `item` (0: none), paid and given as pet-outing-choices.csv
// says: its coins and diamonds, the event's item when the choice hands it over, and the intimacy it
// moves (G2C_PET_UPDATE). False, with the request refused, for a choice that is none of the event's
// or what the role is short of (PetAnswers.cpp).
bool settlePetChoice(Answer& a, PetRecordField& pet, int32_t event, int32_t item, int32_t chooseId);
// Whether the role owns a pet of that entry (the request left as it is).
bool hasPetOfEntry(Answer& a, int32_t entry);
// The role's pet of that uid, or of that entry, or null (nothing refused).
const PetRecordField* petRecord(Answer& a, int32_t id);
const PetRecordField* petRecordOfEntry(Answer& a, int32_t entry);
// The role's pet of that entry, or null without a refusal; a stored battle queue of that type (six entries, 0 for an
// empty place; empty when none is stored); and experience won by a pet (G2C_PET_UPDATE {xp}).
PetRecordField* findPetOfEntry(Answer& a, int32_t entry);
std::vector<int32_t> battleQueue(Answer& a, int32_t queueType);
void gainPetExp(Answer& a, PetRecordField& pet, double exp);
// The same for an item that unlocks a wing skill.
std::string wingSkillRefusal(Answer& a, int32_t skill);
void unlockWingSkill(Answer& a, int32_t skill);
int32_t storeOf(Answer& a, int32_t entry);

// The look of the role's wing when it takes part in battles (active and worn), else 0 (WingAnswers.cpp).
int32_t fightingWing(Answer& a);

// The battle feature (BattleAnswers.cpp) for the activities' fight entries: starts a battle of the
// role of `fightType` (opFightType) at the entry's `stageId` (a layer, a floor), the role's battle
// queue `queueType` (its campaign queue while it stored none) against `foes` (six entries by place,
// 0 empty) of that level, each with `hp` of `hpMax` health when `hp` is above 0 (a wave already hurt).
// False, with G2C_FIGHT_REFUSED sent, while another battle of the role runs or when the queue holds
// no pet the role owns; the entry pays its own costs only once it started.
bool startEntryBattle(Answer& a, int32_t fightType, int32_t stageId, int32_t queueType,
                      const std::vector<int32_t>& foes, int32_t level, int32_t hp = 0, int32_t hpMax = 0);
// The same checks alone, for an entry that answers something of its own before its battle starts:
// false, with G2C_FIGHT_REFUSED sent, while another battle of the role runs or without a line-up.
bool entryBattleMayStart(Answer& a, int32_t queueType);
// Why six entries by place (0 empty) are no line-up of the data: "" when they are six, none below 0
// and one pet at least (BattleAnswers.cpp).
std::string lineupProblem(const std::vector<int32_t>& queue);
// The same with the entry's own line-up (six pet entries of the role by place, 0 empty) against
// another player's pets of that level (the tournament's matches, which the clock starts).
bool startEntryBattle(Answer& a, int32_t fightType, int32_t stageId, const std::vector<int32_t>& lineup,
                      const std::vector<int32_t>& foes, int32_t level);
// That battle fought out at once without a message of its course or its result (the role out of
// the game, or in another battle, which goes on): kept for replays, its entry's end run. False when
// the line-up holds no pet the role owns or the other side nobody.
bool fightEntryBattleAtOnce(Answer& a, int32_t fightType, int32_t stageId, const std::vector<int32_t>& lineup,
                            const std::vector<int32_t>& foes, int32_t level);
// The role's running battle of that fight type played out at once, as a fast end (its last
// messages and result sent while the role is in the game); false when none runs.
bool resolveEntryBattle(Answer& a, int32_t fightType);
// Whether a battle of the role runs (a replay does not count).
bool battleRuns(Answer& a);
// Experience a won entry battle gives: `plrExp` to the hero and `petExp` to each pet of the line-up
// that fought (the battle queue `queueType`, or the campaign's), added to `result`.
void giveBattleExp(Answer& a, int32_t queueType, int32_t plrExp, int32_t petExp, FightResultBody& result);
// What an entry does when its battle ends (not a replay), called with the outcome and the other
// side's health left before the result goes out: its state and prizes, told in `result`. The misty
// forest's (FogForestAnswers.cpp): a won layer climbed; the solo zone's (AbsoZoneAnswers.cpp): the
// wave keeps the health left, and its fall brings the next wave.
void fogForestBattleEnd(Answer& a, int32_t layer, bool win, int32_t foeHp, FightResultBody& result);
void absoZoneBattleEnd(Answer& a, int32_t layer, bool win, int32_t foeHp, FightResultBody& result);
// The relic mines' (RelicAnswers.cpp, the stage area * 100 + mine): a won mine taken.
void relicBattleEnd(Answer& a, int32_t mine, bool win, int32_t foeHp, FightResultBody& result);
// The quick recruit's (RecruitAnswers.cpp, the stage the pet's entry): one fight's prize when won.
void recruitBattleEnd(Answer& a, int32_t entry, bool win, int32_t foeHp, FightResultBody& result);
// The sky tower's (SkyTowerAnswers.cpp, the stage the floor): a won floor climbed, its experience.
void skyTowerBattleEnd(Answer& a, int32_t floor, bool win, int32_t foeHp, FightResultBody& result);
// The world boss's and the siege's (BossMapAnswers.cpp, the stage 0 for the world boss, else the
// siege boss's id): the damage dealt, the role's and off the boss's health.
void bossBattleEnd(Answer& a, int32_t stage, bool win, int32_t foeHp, FightResultBody& result);
// The solo tournament's (TournamentAnswers.cpp, the stage the timeline row of the match): the
// match's outcome, points and the result screen's `wudouList`.
void tournamentBattleEnd(Answer& a, int32_t row, bool win, int32_t foeHp, FightResultBody& result);
// The field PK's (ChaosWorldAnswers.cpp, the stage the attacker's row): the debris won or lost, and
// the result screen's `commonList` {target, piece}.
void fieldPkBattleEnd(Answer& a, int32_t row, bool win, int32_t foeHp, FightResultBody& result);

// A fight kept as data (a sample arena record, a tournament's final): what a replay fights again
// with the battle's rules, so that it runs the same course each time: its type and stage, its id
// and seed, the two line-ups (six entries by place, 0 empty) at their levels, and what its result
// screen reads beyond the common fields (a saved table, the result's `record`; empty: none).
struct StoredFight {
    int32_t fightType = 0, stageId = 0;
    uint32_t id = 0, seed = 0;
    std::vector<int32_t> left, right;
    int32_t leftLevel = 0, rightLevel = 0;
    std::string record;
};
// Whether the left side wins the stored fight (played out without messages, as its replay plays).
bool storedFightWon(const StoredFight& fight);
// The owners a replay request (C2G_FIGHT_VIDEO {videoId, roleId}) names for the fights of the data
// (role ids start at 10001): the tournament's finals (ActivityPagesAnswers.cpp) and the sample
// arena records (ChampionAnswers.cpp), found by their video id or nothing.
constexpr uint32_t kTournamentArchive = 1, kArenaArchive = 2;
std::optional<StoredFight> tournamentStoredFight(Answer& a, uint32_t videoId);
std::optional<StoredFight> arenaStoredFight(Answer& a, uint32_t videoId);
// The role's own arena challenges still kept for replays, newest first: the fight's id, won or
// not, and the opponent's rank then.
struct ArenaFightKept {
    uint32_t videoId = 0;
    bool win = false;
    int32_t rank = 0;
    template <class V>
    void fields(V& v) {
        v("videoId", videoId);
        v("win", win);
        v("rank", rank);
    }
};
std::vector<ArenaFightKept> arenaFightsKept(Answer& a);

// Experience won by the hero: the level rises level by level while hero-levels.csv has the next
// level's row and the experience reaches it (HeroProfileAnswers.cpp).
void gainHeroExp(Answer& a, double gained);

// The hero profile's part of a card request that names the role itself: its own contact values.
void sendOwnCard(Answer& a);

// The promotion hub's part of the top-up activities' running list: the daily cumulative promotions'
// records, under their keys in `info`.
void promotionRecords(Answer& a, Value& info);
// The promotion panels' records on that list ("discountInfo", "rechargeRankInServers"), and the pets
// of the limited-time recruit offer (entry to {discount}).
void promotionPanelRecords(Answer& a, Value& info);
// The welfare lottery's record on that list ("activityChoujiang").
void lotteryRecords(Answer& a, Value& info);
Value limitPetOffer(Answer& a);

// Queues the one G2C_ITEM_CHANGE that tells the client what the edit did to the bag.
inline void sendChange(Answer& a, BagEdit& edit) {
    ItemChangeBody change = edit.change();
    a.reply(opCodes::G2C_ITEM_CHANGE, change);
}

// A row of rank-players.csv: a player of the leaderboards and of the arena's top list; roleId 0
// stands for the asking role.
struct RankPlayerRow {
    static constexpr const char* kFile = "rank-players.csv";
    int32_t roleId = 0;
    std::string name;
    int32_t level = 0;
    int32_t body = 0;
    double force = 0;
    int32_t pets = 0;
    int32_t vip = 0;
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
        v("name", name);
        v("level", level);
        v("body", body);
        v("force", force);
        v("pets", pets);
        v("vip", vip);
    }
    std::string check() const {
        if (roleId < 0 || (roleId > 0 && name.empty())) return "a roleId of 0 or above with a name";
        return level >= 0 && force >= 0 && pets >= 0 && vip >= 0 ? "" : "no value below 0";
    }
};

// The arena (ChampionAnswers.cpp, and its challenge in BattleAnswers.cpp): the role's rank, the
// challenges of a day, and a row of arena-players.csv, one sample arena player; `queue` its six
// defence pets (0 empty), fought at its `level`.
constexpr int32_t kRoleArenaRank = 37;
constexpr int32_t kArenaChallengesPerDay = 10;
// The arena challenges the role has left today (BattleAnswers.cpp counts those started).
int32_t arenaChallengesLeft(Answer& a);
struct ArenaPlayerRow {
    static constexpr const char* kFile = "arena-players.csv";
    ChampionPlayerField player;
    template <class V>
    void fields(V& v) {
        player.fields(v);
    }
    std::string check() const {
        if (player.rank < 1 || player.name.empty()) return "a rank above 0 and a name";
        if (player.queue.size() != 6) return "six queue entries";
        return "";
    }
};

// The players of rank-players.csv with the role in place of the row of roleId 0 (RankAnswers.cpp).
std::vector<RankPlayerRow> rankPlayers(Answer& a);

// The pet boards' answer to C2G_ROLE_RANK (PetRankAnswers.cpp).
void petBoard(Answer& a, int32_t rankType);

// Minutes of the day of "H:MM" ("9:00", "21:30"), or nothing (the activities' schedules).
std::optional<int> minutesOf(const std::string& clock);

// The point shops and camp war's parts shared with other features (PointShopAnswers.cpp): the
// camp war's detail and kill list as CAMPWAR_DETAIL (`enter`: the answer to the entry), and the
// arena milestone lists ("singlejjc", "serverjjc") as EXCITE_DATA.
void sendCampWarDetail(Answer& a, bool enter);
void sendArenaMilestones(Answer& a, const std::string& exciteType);
// The local tournaments' stage at now on the data's timeline (tournament-stages.csv,
// TournamentAnswers.cpp): the stage, the seconds left in it and the round; nothing for a
// tournament the file has no row of. Told as WUDOU_STAGE_INFO (team 0) or WUDOUTEAM_STAGE_INFO.
struct TournamentStageNow {
    int32_t stage = 0, leftTime = 0, matchRound = 0;
};
std::optional<TournamentStageNow> tournamentStageNow(Answer& a, int32_t team);
void sendTournamentStage(Answer& a, int32_t team, const TournamentStageNow& now);
// The role's marks in a tournament's detail (isApply, isFailWar), and the detail itself with the
// stage (ActivityPagesAnswers.cpp), which the registration answers too.
void tournamentEntrantMarks(Answer& a, int32_t team, Value& detail);
void sendTournamentDetail(Answer& a, int32_t team);
// Tournament points won by the role: `kind` 0 solo, 1 team, 2 cross-server (PointShopAnswers.cpp),
// told as WARFARE_POINT.
void gainWarfarePoints(Answer& a, int kind, int32_t points);
// The cross-server tournament's times as WUDOUSERVER_ACT_TIME (GlobalTournamentAnswers.cpp), told
// beside the local tournaments' stages.
void sendGlobalTournamentTimes(Answer& a);
// The sky tower's personal milestones ("singletower") as EXCITE_DATA, and a claim of one of them
// (SkyTowerAnswers.cpp).
void sendTowerMilestones(Answer& a);
void claimTowerMilestone(Answer& a, int32_t index);

// The abso zone's milestone lists ("singleDead", "serverDead") as EXCITE_DATA, and a claim of a
// personal one (AbsoZoneAnswers.cpp).
void sendAbsoZoneMilestones(Answer& a, const std::string& exciteType);
void claimAbsoZoneMilestone(Answer& a, int32_t index);
// The misty forest's points pay for goods of its shop: false (nothing taken) when too few.
bool payFogForestPoints(Answer& a, int64_t cost);

}  // namespace rpg::tools
