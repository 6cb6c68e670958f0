// The local game server's battles over real sockets: a story stage fought round by round, won and
// lost, its prizes and the next stage; the fast end; an ultimate that changes the course; the
// refusals; a battle left by a client that went away; a replay of a stored fight.
#include <gtest/gtest.h>
#include "TestPaths.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "GameServer.h"
#include "ServerWire.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/messages/AbsoZoneWire.h"
#include "game/logic/messages/BattleWire.h"
#include "game/logic/messages/ChampionWire.h"
#include "game/logic/messages/FogForestWire.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/ItemWire.h"
#include "game/logic/messages/PetWire.h"
#include "game/logic/messages/RelicWire.h"
#include "game/logic/messages/SkyTowerWire.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"

namespace rpg::tools {
namespace {

namespace fs = std::filesystem;
constexpr uint32_t kBattleTime = 1700000000;
constexpr int kArenaChallenges = 10;  // a day's arena challenges

// A role in the game on its own connection.
struct Fighter {
    std::unique_ptr<Wire> game;
    int32_t roleId = 0;
    std::vector<Frame> entry;  // what the entry brought, up to the probe's answer

    template <class Body>
    void send(uint16_t id, Body body) {
        ASSERT_TRUE(game->send(id, body));
    }
    // The frames up to and with the first of `id` (bounded by the socket's timeout); empty when it
    // never came.
    std::vector<Frame> until(uint16_t id) {
        std::vector<Frame> got;
        for (int i = 0; i < 2000; ++i) {
            Frame f = game->next();
            if (f.first == 0) return {};
            got.push_back(std::move(f));
            if (got.back().first == id) return got;
        }
        return {};
    }
    static const Frame* find(const std::vector<Frame>& frames, uint16_t id) {
        for (const Frame& f : frames)
            if (f.first == id) return &f;
        return nullptr;
    }
    // The hero's save record of that key in the frames (its last value), or -1.
    static int32_t record(const std::vector<Frame>& frames, int32_t key) {
        int32_t value = -1;
        for (const Frame& f : frames)
            if (f.first == opCodes::G2C_HERO_INFO_UPDATE)
                for (const auto& r : bodyOf<HeroInfoUpdateBody>(f).saveRecords)
                    if (r.key == key && !r.values.empty()) value = r.values.back();
        return value;
    }
    // The main quest the server says the hero holds last in the frames (TASK_UPDATELIST {held}), or -1.
    static int64_t heldQuest(const std::vector<Frame>& frames) {
        int64_t held = -1;
        for (const Frame& f : frames)
            if (f.first == opCodes::G2C_FIRE_EVENT && bodyOf<ServerEventBody>(f).eventName == "TASK_UPDATELIST")
                held = table_util::load(bodyOf<ServerEventBody>(f).record)["held"][1].toInteger();
        return held;
    }
    // The record of the last event of that name in the frames (nil when none came).
    static Value event(const std::vector<Frame>& frames, const std::string& name) {
        Value record;
        for (const Frame& f : frames)
            if (f.first == opCodes::G2C_FIRE_EVENT && bodyOf<ServerEventBody>(f).eventName == name)
                record = table_util::load(bodyOf<ServerEventBody>(f).record);
        return record;
    }
    static double number(const std::vector<Frame>& frames, const std::string& name) {
        double value = -1;
        for (const Frame& f : frames)
            if (f.first == opCodes::G2C_HERO_INFO_UPDATE)
                for (const auto& n : bodyOf<HeroInfoUpdateBody>(f).numbers)
                    if (n.name == name) value = n.value;
        return value;
    }
};

// One battle as the client sees it: its start, every frame of its course and its result.
struct Battle {
    FightStartBody start;
    std::vector<Frame> course;
    FightResultBody result;
    std::vector<Frame> all;  // the whole answer stream, the result's company included
    bool ended = false;
};

class BattleServerTest : public ::testing::Test {
public:
    void SetUp() override { freshServer("battle-server", nullptr); }
    // A server on a fresh copy of the sample data, changed by `data` first (when given).
    void freshServer(const std::string& name, const std::function<void(BattleServerTest&)>& data) {
        TearDown();
        dir = test::makeTempDir(name);
        fs::copy(RPG_DATA_DIR "/game-server", dir + "data", fs::copy_options::recursive);
        test::writeFile(dir + "data/timed.csv", "after,at,action,name,record,for\n");
        if (data) data(*this);
        startServer();
    }
    void TearDown() override {
        server.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void startServer() { server = startSampleServer(dir + "data", dir + "state", kBattleTime); }
    void restart() {
        server.reset();
        startServer();
    }

    // The role of that name entered in the game; the entry's frames are read up to the answer of a
    // probe sent after it.
    Fighter enter(const std::string& name) {
        Fighter p;
        EnteredRole role = enterRole(*server, name);
        p.game = std::move(role.game);
        p.roleId = role.roleId;
        if (!p.game) return p;
        EXPECT_TRUE(p.game->send(opCodes::C2G_SKYTOWER_START, EmptyBody{}));
        p.entry = p.until(opCodes::G2C_SKYTOWER_RECORD);
        EXPECT_FALSE(p.entry.empty()) << "the entry did not end";
        return p;
    }

    // Reads the answers of a battle request up to its start or its refusal: whether it was `expected`.
    static bool started(Fighter& p, Battle& b, uint16_t expected = opCodes::G2C_FIGHT_START) {
        for (int i = 0; i < 100; ++i) {
            Frame f = p.game->next();
            if (f.first == 0) return false;
            b.all.push_back(f);
            if (f.first != opCodes::G2C_FIGHT_START && f.first != opCodes::G2C_FIGHT_REFUSED) continue;
            if (f.first == opCodes::G2C_FIGHT_START) b.start = bodyOf<FightStartBody>(f);
            return f.first == expected;
        }
        return false;
    }
    // Asks for round after round (calling `between` before each ask) until the result; bounded.
    static void playOut(Fighter& p, Battle& b, const std::function<void(int32_t round)>& between = {}) {
        for (int32_t round = 1; round <= 40 && !b.ended; ++round) {
            if (between) between(round);
            p.send(opCodes::C2G_FIGHT_ROUND, FightRoundAskBody{b.start.fightId, round});
            readRound(p, b);
        }
    }
    // The battle's own messages (a change of the hero's state is not the course).
    static bool isCourse(uint16_t id) {
        return id == opCodes::G2C_FIGHT_FIGHTER_UPDATE || id == opCodes::G2C_FIGHT_FIGHTER_DEAD ||
               id == opCodes::G2C_FIGHT_SKILL || id == opCodes::G2C_FIGHT_ROUND || id == opCodes::G2C_FIGHT_FUNNAL_POINT;
    }
    static void readRound(Fighter& p, Battle& b) {
        std::vector<Frame> got = p.until(opCodes::G2C_FIGHT_ROUND);
        ASSERT_FALSE(got.empty()) << "no end of round";
        b.all.insert(b.all.end(), got.begin(), got.end());
        for (const Frame& f : got)
            if (isCourse(f.first)) b.course.push_back(f);
        if (!bodyOf<FightRoundBody>(got.back()).over) return;
        std::vector<Frame> end = p.until(opCodes::G2C_FIGHT_RESULT);
        ASSERT_FALSE(end.empty()) << "no result";
        b.all.insert(b.all.end(), end.begin(), end.end());
        b.result = bodyOf<FightResultBody>(end.back());
        b.ended = true;
        // The changes of the state follow the result: read them up to a probe's answer.
        p.send(opCodes::C2G_SKYTOWER_START, EmptyBody{});
        std::vector<Frame> state = p.until(opCodes::G2C_SKYTOWER_RECORD);
        b.all.insert(b.all.end(), state.begin(), state.end());
    }
    // Stage 1001 started and its first round played; the battle goes on.
    static void firstRound(Fighter& p, Battle& b) {
        p.send(opCodes::C2G_FIGHT_ENTER_CAMPAIGN, FightEnterCampaignBody{1001});
        ASSERT_TRUE(started(p, b));
        p.send(opCodes::C2G_FIGHT_ROUND, FightRoundAskBody{b.start.fightId, 1});
        readRound(p, b);
        ASSERT_FALSE(b.ended);
    }
    Battle fight(Fighter& p, int32_t stage, const std::function<void(Battle&, int32_t)>& between = {}) {
        Battle b;
        p.send(opCodes::C2G_FIGHT_ENTER_CAMPAIGN, FightEnterCampaignBody{stage});
        EXPECT_TRUE(started(p, b)) << "no battle of stage " << stage;
        if (b.start.fightId) playOut(p, b, between ? std::function<void(int32_t)>([&](int32_t r) { between(b, r); }) : nullptr);
        return b;
    }
    // An activity's fight entry sent, its battle started (or the answer `expected` read) and, when it
    // started, ended at once with a fast end.
    template <class Body>
    static Battle entryFight(Fighter& p, uint16_t request, const Body& body, uint16_t expected = opCodes::G2C_FIGHT_START) {
        Battle b;
        p.send(request, body);
        EXPECT_TRUE(started(p, b, expected)) << "answered " << (b.all.empty() ? 0 : b.all.back().first);
        if (expected == opCodes::G2C_FIGHT_START && b.start.fightId) {
            p.send(opCodes::C2G_FIGHT_FAST_END, EmptyBody{});
            readRound(p, b);
        }
        return b;
    }
    // The reason of the G2C_FIGHT_REFUSED a battle request is answered with (-1: none came).
    template <class Body>
    static int32_t refusedWith(Fighter& p, uint16_t request, const Body& body) {
        Battle b;
        p.send(request, body);
        return started(p, b, opCodes::G2C_FIGHT_REFUSED) ? bodyOf<FightRefusedBody>(b.all.back()).reason : -1;
    }
    // A battle of stage 1001 started, its stamina's change read: a battle of the role runs.
    static void battleRuns(Fighter& p) {
        Battle b;
        p.send(opCodes::C2G_FIGHT_ENTER_CAMPAIGN, FightEnterCampaignBody{1001});
        ASSERT_TRUE(started(p, b));
        p.send(opCodes::C2G_SKYTOWER_START, EmptyBody{});
        ASSERT_FALSE(p.until(opCodes::G2C_SKYTOWER_RECORD).empty());
    }
    // A request that does not hold: nothing starts and nothing else is sent; the refusal's reason
    // (G2C_FIGHT_REFUSED's, or 0 for a plain refusal in the log).
    template <class Body>
    int32_t refusal(Fighter& p, uint16_t request, const Body& body) {
        std::string name;
        for (const OpcodeEntry& e : opcodeList())
            if (!e.login && e.id == request) name = e.name;
        const size_t before = refusedLines(name);
        p.send(request, body);
        p.send(opCodes::C2G_SKYTOWER_START, EmptyBody{});
        std::vector<Frame> got = p.until(opCodes::G2C_SKYTOWER_RECORD);
        EXPECT_FALSE(got.empty());
        EXPECT_FALSE(Fighter::find(got, opCodes::G2C_FIGHT_START));
        EXPECT_FALSE(Fighter::find(got, opCodes::G2C_SKYTOWER_ENTER_FLOOR)) << "no floor told";
        EXPECT_FALSE(Fighter::find(got, opCodes::G2C_HERO_INFO_UPDATE)) << "nothing paid";
        if (const Frame* refused = Fighter::find(got, opCodes::G2C_FIGHT_REFUSED)) return bodyOf<FightRefusedBody>(*refused).reason;
        EXPECT_EQ(refusedLines(name), before + 1) << "no refusal logged";
        return 0;
    }
    // The rage of a fighter as the course told it last.
    static int32_t rageOf(const Battle& b, int32_t combatId) {
        int32_t rp = 0;
        for (const auto& f : b.start.fighters)
            if (f.combatId == combatId) rp = f.points.rp;
        for (const Frame& f : b.course)
            if (f.first == opCodes::G2C_FIGHT_FIGHTER_UPDATE) {
                auto u = bodyOf<FighterUpdateBody>(f);
                if (u.combatId == combatId) rp = u.points.rp;
            }
        return rp;
    }
    static size_t skillsOf(const Battle& b, int32_t combatId) {
        size_t n = 0;
        for (const Frame& f : b.course)
            if (f.first == opCodes::G2C_FIGHT_SKILL && bodyOf<FightSkillBody>(f).combatId == combatId) ++n;
        return n;
    }
    size_t refusedLines(const std::string& what) {
        size_t n = 0;
        for (const auto& e : server->log())
            if (e.what == what && e.result == -1) ++n;
        return n;
    }
    void setCsvLine(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = test::readFile(dir + "data/" + file);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        test::writeFile(dir + "data/" + file, text);
    }

    std::string dir;
    std::unique_ptr<GameServer> server;
};

TEST_F(BattleServerTest, AWonStageGivesItsPrizesAndOpensTheNextOneAndAHardStageIsLost) {
    Fighter p = enter("ann");
    EXPECT_EQ(Fighter::record(p.entry, opSaveRecordKey::CampaignOpen), 1001);
    Battle won = fight(p, 1001);
    ASSERT_TRUE(won.ended);
    // The start: the role's campaign queue on the left, the stage's line-up on the right.
    EXPECT_EQ(won.start.fightType, 1);
    EXPECT_EQ(won.start.stageId, 1001);
    EXPECT_FALSE(won.start.video);
    ASSERT_EQ(won.start.fighters.size(), 6u);
    EXPECT_EQ(won.start.fighters[0].entry, 18000);
    EXPECT_EQ(won.start.fighters[0].points.hpMax, 5200);
    EXPECT_EQ(won.start.fighters[1].entry, 301);
    EXPECT_EQ(won.start.fighters[2].side, 2);
    EXPECT_EQ(won.start.fighters[3].pos, 3);  // the enemy's empty second place stays empty
    // The hero's wing fighter at place 7 of the role's side, with the wing's look: it never falls.
    const auto& wing = won.start.fighters.back();
    EXPECT_EQ(std::tuple(wing.combatId, wing.side, wing.pos, wing.entry), std::tuple(7, 1, 7, 90058));
    EXPECT_EQ(wing.roleId, static_cast<uint32_t>(p.roleId));
    for (const Frame& f : won.course) {
        if (f.first == opCodes::G2C_FIGHT_FIGHTER_DEAD) {
            EXPECT_NE(bodyOf<FighterDeadBody>(f).combatId, 7);
        }
    }
    EXPECT_TRUE(Fighter::find(won.course, opCodes::G2C_FIGHT_FIGHTER_DEAD));
    // The result and the prizes in the state.
    EXPECT_TRUE(won.result.win);
    EXPECT_EQ(won.result.star, 3);
    EXPECT_TRUE(won.result.firstClear);
    EXPECT_EQ(won.result.funds, 240);
    EXPECT_EQ(won.result.gold, 5);
    EXPECT_EQ(won.result.plrExp, 120);
    EXPECT_EQ(won.result.starItem, 6001);
    ASSERT_EQ(won.result.petExp.size(), 2u);
    EXPECT_EQ(won.result.petExp[0].gained, 180);
    ASSERT_EQ(won.result.items.size(), 3u);
    EXPECT_EQ(won.result.items[0].entry, 5001);
    EXPECT_EQ(won.result.items[0].quality, 102);
    EXPECT_EQ(won.result.items[2].count, 3);  // the three-star prize
    EXPECT_EQ(Fighter::number(won.all, "store_cash"), 740);
    EXPECT_EQ(Fighter::number(won.all, "gold"), 10005);
    EXPECT_EQ(Fighter::number(won.all, "power"), 74);  // 80, less the stage's 6 at the start
    EXPECT_EQ(Fighter::record(won.all, opSaveRecordKey::CampaignOpen), 1002);
    // The main quest held follows the furthest open stage: the one of 1001 at the entry, then 1002's.
    EXPECT_EQ(Fighter::heldQuest(p.entry), 11001);
    EXPECT_EQ(Fighter::heldQuest(won.all), 11002);
    EXPECT_TRUE(Fighter::find(won.all, opCodes::G2C_ITEM_CHANGE));
    EXPECT_TRUE(Fighter::find(won.all, opCodes::G2C_PET_UPDATE));

    // The next stage is open now, and too hard for the sample line-up.
    Battle lost = fight(p, 1002);
    ASSERT_TRUE(lost.ended);
    EXPECT_FALSE(lost.result.win);
    EXPECT_EQ(lost.result.funds, 0);
    EXPECT_TRUE(lost.result.items.empty());
    EXPECT_EQ(Fighter::record(lost.all, opSaveRecordKey::CampaignOpen), -1);
    EXPECT_GT(lost.result.fightId, won.result.fightId);

    // A second win of the stage opens nothing more and gives no star prize again.
    Battle again = fight(p, 1001);
    EXPECT_TRUE(again.result.win);
    EXPECT_FALSE(again.result.firstClear);
    EXPECT_EQ(again.result.starItem, 0);

    // The progress and the stars are the role's, kept over a restart.
    p.game.reset();
    restart();
    Fighter back = enter("ann");
    EXPECT_EQ(Fighter::record(back.entry, opSaveRecordKey::CampaignOpen), 1002);
    const Frame* stars = Fighter::find(back.entry, opCodes::G2C_CAMPAIGN_STARS);
    ASSERT_TRUE(stars);
    auto list = bodyOf<CampaignStarsBody>(*stars).stars;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].campaignId, 1001);
    EXPECT_EQ(list[0].star, 3);
}

TEST_F(BattleServerTest, AFastEndResolvesTheRestAtOnce) {
    Fighter p = enter("bob");
    Battle b;
    ASSERT_NO_FATAL_FAILURE(firstRound(p, b));
    p.send(opCodes::C2G_FIGHT_FAST_END, EmptyBody{});
    readRound(p, b);
    ASSERT_TRUE(b.ended);
    EXPECT_TRUE(b.result.win);
    EXPECT_EQ(Fighter::record(b.all, opSaveRecordKey::CampaignOpen), 1002);
    // The battle is over: its rounds and a second fast end change nothing.
    p.send(opCodes::C2G_FIGHT_ROUND, FightRoundAskBody{b.start.fightId, 2});
    p.send(opCodes::C2G_FIGHT_FAST_END, EmptyBody{});
    p.send(opCodes::C2G_SKYTOWER_START, EmptyBody{});
    auto after = p.until(opCodes::G2C_SKYTOWER_RECORD);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(refusedLines("C2G_FIGHT_ROUND"), 1u);
    EXPECT_EQ(refusedLines("C2G_FIGHT_FAST_END"), 1u);
}

TEST_F(BattleServerTest, AnUltimateOrderedChangesTheCourseAndBadOrdersChangeNothing) {
    // Two roles' first battles have the same id, so the same seed: only the order tells them apart.
    Fighter plain = enter("cleo");
    Battle without = fight(plain, 1001);
    Fighter ordering = enter("dan");
    bool ordered = false;
    Battle with = fight(ordering, 1001, [&](Battle& b, int32_t) {
        // Orders for a fighter not in the battle and for an enemy change nothing.
        ordering.send(opCodes::C2G_FIGHT_CMD, FightCmdBody{55});
        ordering.send(opCodes::C2G_FIGHT_CMD, FightCmdBody{101});
        if (!ordered && rageOf(b, 1) >= 100) {
            ordering.send(opCodes::C2G_FIGHT_CMD, FightCmdBody{1});
            ordering.send(opCodes::C2G_FIGHT_CMD, FightCmdBody{1});  // repeated: one ultimate
            ordered = true;
        }
    });
    ASSERT_TRUE(without.ended && with.ended);
    ASSERT_TRUE(ordered);
    EXPECT_EQ(without.start.fightId, with.start.fightId);
    EXPECT_EQ(skillsOf(without, 1), 0u);
    EXPECT_EQ(skillsOf(with, 1), 1u);
    EXPECT_NE(without.course, with.course);
    EXPECT_LE(with.course.size(), without.course.size());
    EXPECT_GE(refusedLines("C2G_FIGHT_CMD"), 3u);
}

// The arena's challenge: the role's queue against the opponent's defence at its level; the prize of
// the outcome from arena-prizes.csv, once, into the state.
TEST_F(BattleServerTest, AnArenaChallengeIsFoughtAgainstTheOpponentsDefenceAndGivesItsOutcomesPrize) {
    setCsvLine("arena-players.csv", "Ann,35,", "Ann,1,");    // a weak opponent
    setCsvLine("arena-players.csv", "Bob,28,", "Bob,200,");  // a far too strong one
    restart();
    Fighter p = enter("gus");
    auto challenge = [&](const char* name, int32_t rank) {
        Battle b;
        p.send(opCodes::C2G_FIGHT_CHAMPION_BATTLE, ChampionBattleBody{rank, name});
        EXPECT_TRUE(started(p, b)) << name;
        if (b.start.fightId) playOut(p, b);
        return b;
    };
    Battle won = challenge("Ann", 30);
    ASSERT_TRUE(won.ended);
    EXPECT_EQ(won.start.fightType, 3);
    EXPECT_EQ(won.start.stageId, 30);
    // Ann's defence, 301 and 18000 at places 1 and 4, at her level.
    ASSERT_EQ(won.start.fighters.size(), 5u);  // and the wing fighter last
    EXPECT_EQ(won.start.fighters[2].entry, 301);
    EXPECT_EQ(won.start.fighters[3].pos, 4);
    EXPECT_EQ(won.start.fighters[3].points.hpMax, 200);
    EXPECT_TRUE(won.result.win);
    EXPECT_EQ(won.result.funds, 500);
    EXPECT_EQ(won.result.plrExp, 60);
    ASSERT_EQ(won.result.items.size(), 1u);
    EXPECT_EQ(won.result.items[0].entry, 5001);
    EXPECT_EQ(Fighter::number(won.all, "store_cash"), 1000);
    EXPECT_EQ(won.result.star, 0);
    EXPECT_EQ(Fighter::record(won.all, opSaveRecordKey::CampaignOpen), -1) << "no stage opens";

    Battle lost = challenge("Bob", 33);
    ASSERT_TRUE(lost.ended);
    EXPECT_FALSE(lost.result.win);
    EXPECT_EQ(lost.result.funds, 100);
    EXPECT_TRUE(lost.result.items.empty());
    EXPECT_EQ(Fighter::number(lost.all, "store_cash"), 1100);

    // The arena's record counts the two challenges of the day.
    p.send(opCodes::C2G_FIGHT_CHAMPION_INFO, EmptyBody{});
    const std::vector<Frame> info = p.until(opCodes::G2C_FIGHT_CHAMPION_INFO);
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(bodyOf<ChampionInfoBody>(info.back()).times, kArenaChallenges - 2);
    EXPECT_EQ(bodyOf<ChampionInfoBody>(info.back()).maxTimes, kArenaChallenges);

    // A replay of the challenge gives nothing again.
    p.send(opCodes::C2G_FIGHT_VIDEO, FightVideoAskBody{won.start.fightId, 0});
    Battle replay;
    ASSERT_TRUE(started(p, replay));
    EXPECT_TRUE(replay.start.video);
    playOut(p, replay);
    ASSERT_TRUE(replay.ended);
    EXPECT_TRUE(replay.result.win);
    EXPECT_EQ(replay.result.funds, 0);
    EXPECT_EQ(Fighter::number(replay.all, "store_cash"), -1);
}

// The hero's experience from a battle raises its level by hero-levels.csv (31 at 3100 more).
TEST_F(BattleServerTest, BattleExperienceLevelsTheHeroUpByTheLevelTable) {
    setCsvLine("hero.csv", "number,experience,1200", "number,experience,3050");
    restart();
    Fighter p = enter("hal");
    Battle won = fight(p, 1001);
    ASSERT_TRUE(won.ended && won.result.win);
    EXPECT_EQ(won.result.plrExp, 120);
    EXPECT_EQ(Fighter::number(won.all, "level"), 31);
    EXPECT_EQ(Fighter::number(won.all, "experience"), 70);
}

// The misty forest's fight: a battle against the layer's guards (fog-forest-layers.csv); won, the
// role climbs a layer, lost, it stays; the stamina is paid once the battle started.
TEST_F(BattleServerTest, AMistyForestFightIsABattleAgainstTheLayersGuards) {
    auto forestFight = [](Fighter& p) {
        Battle b;
        p.send(opCodes::C2G_FOG_FOREST_FIGHT, EmptyBody{});
        EXPECT_TRUE(started(p, b));
        p.send(opCodes::C2G_FIGHT_FAST_END, EmptyBody{});
        readRound(p, b);
        return b;
    };
    auto layerOf = [](const std::vector<Frame>& frames) {
        int64_t layer = -1;
        for (const Frame& f : frames)
            if (f.first == opCodes::G2C_FOG_FOREST_INFO)
                layer = table_util::load(bodyOf<FogForestInfoBody>(f).info)["layer"].toInteger();
        return layer;
    };
    Fighter p = enter("ivy");
    Battle won = forestFight(p);
    ASSERT_TRUE(won.ended);
    EXPECT_EQ(won.start.fightType, 8);
    EXPECT_EQ(won.start.stageId, 3);
    EXPECT_EQ(won.start.fighters[2].entry, 18001);  // the third layer's guards at their places
    EXPECT_EQ(won.start.fighters[3].pos, 3);
    EXPECT_EQ(won.start.fighters[3].points.hpMax, 1000);
    EXPECT_TRUE(won.result.win);
    EXPECT_EQ(layerOf(won.all), 4);
    EXPECT_EQ(Fighter::number(won.all, "power"), 70);

    // The fourth layer's guards made too strong: lost, the role stays on it.
    p.game.reset();
    setCsvLine("fog-forest-layers.csv", "18006 18001 18030,8", "18006 18001 18030,300");
    restart();
    Fighter back = enter("ivy");
    Battle lost = forestFight(back);
    ASSERT_TRUE(lost.ended);
    EXPECT_FALSE(lost.result.win);
    EXPECT_EQ(lost.start.stageId, 4);
    EXPECT_EQ(layerOf(lost.all), -1) << "no climb";
    EXPECT_EQ(Fighter::number(lost.all, "power"), 58) << "the fourth layer's 12 paid at the start";

    // What does not hold starts nothing and takes no stamina.
    struct Case {
        const char* name;
        std::function<void(BattleServerTest&)> data;
        bool running;    // a battle of the role runs before
        int32_t reason;  // G2C_FIGHT_REFUSED's, or 0 for a plain refusal
    };
    const std::vector<Case> cases = {
        {"the top layer", [](BattleServerTest& t) { t.setCsvLine("fog-forest.json", "\"layer\": 3", "\"layer\": 10"); },
         false, 0},
        {"too little stamina", [](BattleServerTest& t) { t.setCsvLine("hero.csv", "number,power,80", "number,power,5"); },
         false, 0},
        {"a line-up the role does not own",
         [](BattleServerTest& t) { t.setCsvLine("formation.json", "18000, 301", "18000, 9999"); }, false,
         opFightRefusal::NO_LINEUP},
        {"another battle running", nullptr, true, opFightRefusal::RUNNING},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        back.game.reset();
        freshServer("battle-forest", c.data);
        Fighter f = enter("jo" + std::to_string(++n));
        if (c.running) {
            ASSERT_NO_FATAL_FAILURE(battleRuns(f));
        }
        f.send(opCodes::C2G_FOG_FOREST_FIGHT, EmptyBody{});
        f.send(opCodes::C2G_SKYTOWER_START, EmptyBody{});
        std::vector<Frame> got = f.until(opCodes::G2C_SKYTOWER_RECORD);
        ASSERT_FALSE(got.empty());
        EXPECT_FALSE(Fighter::find(got, opCodes::G2C_FIGHT_START));
        EXPECT_EQ(Fighter::number(got, "power"), -1);
        const Frame* refused = Fighter::find(got, opCodes::G2C_FIGHT_REFUSED);
        EXPECT_EQ(refused ? bodyOf<FightRefusedBody>(*refused).reason : 0, c.reason);
        if (!c.reason) {
            EXPECT_EQ(refusedLines("C2G_FOG_FOREST_FIGHT"), 1u);
        }
    }
}

// The solo zone's fight: a battle against the wave's monster at the health the wave has left; a
// lost battle leaves the wave hurt, and the next starts from there; a won one brings the next wave.
TEST_F(BattleServerTest, ASoloZoneFightIsABattleAgainstTheWaveThatKeepsItsWounds) {
    setCsvLine("abso-zone-waves.csv", "1,520,18006,4", "1,520,18006,300");  // the second wave too strong
    restart();
    Fighter p = enter("kim");
    auto zoneFight = [](Fighter& f, uint16_t expected = opCodes::G2C_FIGHT_START) {
        Battle b;
        f.send(opCodes::C2G_CREATE_FIGHT_DEAD_FIELD, EmptyBody{});
        EXPECT_TRUE(started(f, b, expected));
        if (expected == opCodes::G2C_FIGHT_START) {
            f.send(opCodes::C2G_FIGHT_FAST_END, EmptyBody{});
            readRound(f, b);
        }
        return b;
    };
    auto fieldOf = [](const std::vector<Frame>& frames) {
        Value field;
        for (const Frame& f : frames)
            if (f.first == opCodes::G2C_DEAD_FIELD_INFO) field = table_util::load(bodyOf<AbsoZoneFieldBody>(f).info);
        return field;
    };
    Battle first = zoneFight(p);
    ASSERT_TRUE(first.ended);
    EXPECT_EQ(first.start.fightType, 9);
    EXPECT_EQ(first.start.stageId, 12);
    EXPECT_EQ(first.start.fighters[2].entry, 18001);
    EXPECT_EQ(first.start.fighters[2].pos, 2);
    EXPECT_EQ(first.start.fighters[2].points.hp, 345);
    EXPECT_TRUE(first.result.win);
    EXPECT_EQ(fieldOf(first.all)["monsterOrder"], Value(1));
    EXPECT_EQ(fieldOf(first.all)["curHp"], Value(520));

    Battle lost = zoneFight(p);
    ASSERT_TRUE(lost.ended);
    EXPECT_FALSE(lost.result.win);
    const int64_t left = fieldOf(lost.all)["curHp"].toInteger();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 520) << "the role's fighters hurt the wave before they fell";
    EXPECT_EQ(fieldOf(lost.all)["monsterOrder"], Value(1));
    Battle again = zoneFight(p);
    EXPECT_EQ(again.start.fighters[2].points.hp, left);
    EXPECT_EQ(again.start.fighters[2].points.hpMax, 520);

    // While a battle runs, and with a line-up the role does not own, nothing starts.
    Battle running;
    p.send(opCodes::C2G_FIGHT_ENTER_CAMPAIGN, FightEnterCampaignBody{1001});
    ASSERT_TRUE(started(p, running));
    Battle refused = zoneFight(p, opCodes::G2C_FIGHT_REFUSED);
    EXPECT_EQ(bodyOf<FightRefusedBody>(refused.all.back()).reason, opFightRefusal::RUNNING);
    p.game.reset();
    freshServer("battle-zone", [](BattleServerTest& t) { t.setCsvLine("formation.json", "18000, 301", "18000, 9999"); });
    Fighter q = enter("lee");
    refused = zoneFight(q, opCodes::G2C_FIGHT_REFUSED);
    EXPECT_EQ(bodyOf<FightRefusedBody>(refused.all.back()).reason, opFightRefusal::NO_LINEUP);
}

// A relic mine attack: a battle of the role's relic queue against the mine's defenders; won, the
// role holds the mine and the result screen reads who fought; lost, nothing changes; the attack
// counts once it started. What the mine window checks is checked again and starts nothing.
TEST_F(BattleServerTest, ARelicMineAttackIsABattleAgainstTheMinesDefenders) {
    const auto noMine = [](BattleServerTest& t) { t.setCsvLine("relic.json", "\"myArea\": 1, \"myMine\": 3", "\"myArea\": 0, \"myMine\": 0"); };
    freshServer("battle-relic", [&](BattleServerTest& t) {
        noMine(t);
        t.setCsvLine("relic-mines.csv", ",Ann,32,", ",Ann,1,");                      // a weak owner
        t.setCsvLine("relic-mines.csv", "1,1,3,0,0,1,1,0,monster,0,,50,", "1,1,3,0,0,1,1,0,monster,0,,300,");  // strong guards
    });
    Fighter p = enter("rey");
    Battle lost = entryFight(p, opCodes::C2G_RELIC_FIGHT, RelicFightBody{1, 1, {0}});
    ASSERT_TRUE(lost.ended);
    EXPECT_EQ(lost.start.fightType, 11);
    EXPECT_EQ(lost.start.stageId, 101);
    EXPECT_EQ(lost.start.fighters[2].entry, 18006);  // the guards at their places, at their level
    EXPECT_EQ(lost.start.fighters[2].points.hpMax, 200 * 300);
    EXPECT_FALSE(lost.result.win);
    EXPECT_FALSE(Fighter::find(lost.all, opCodes::G2C_RELIC_SUMMARY)) << "no mine taken";
    const Value lostInfo = table_util::load(lost.result.record)["relicFightInfo"];
    EXPECT_EQ(lostInfo["leftWin"], Value(false));
    EXPECT_EQ(lostInfo["isPvP"], Value(false));
    EXPECT_EQ(lostInfo["leftTeam"][1][2], Value("rey"));

    Battle won = entryFight(p, opCodes::C2G_RELIC_FIGHT, RelicFightBody{1, 2, {0}});
    ASSERT_TRUE(won.ended);
    EXPECT_EQ(won.start.fighters[2].entry, 301);  // Ann's defence at her level
    EXPECT_EQ(won.start.fighters[2].points.hpMax, 200);
    EXPECT_TRUE(won.result.win);
    const Frame* summary = Fighter::find(won.all, opCodes::G2C_RELIC_SUMMARY);
    ASSERT_TRUE(summary);
    EXPECT_EQ(bodyOf<RelicSummaryBody>(*summary).myAreaID, 1);
    EXPECT_EQ(bodyOf<RelicSummaryBody>(*summary).myRelicID, 2);
    const Value wonInfo = table_util::load(won.result.record)["relicFightInfo"];
    EXPECT_EQ(wonInfo["leftWin"], Value(true));
    EXPECT_EQ(wonInfo["isPvP"], Value(true));
    EXPECT_EQ(wonInfo["rightTeam"][1][2], Value("Ann"));
    EXPECT_EQ(Fighter::record(won.all, opSaveRecordKey::relicMineCount), 2);
    EXPECT_EQ(won.result.funds, 0) << "a mine is what an attack wins";
    // A replay of the attack takes nothing again and counts no attack.
    Battle replay = entryFight(p, opCodes::C2G_FIGHT_VIDEO, FightVideoAskBody{won.start.fightId, 0});
    ASSERT_TRUE(replay.ended);
    EXPECT_TRUE(replay.result.win);
    EXPECT_FALSE(Fighter::find(replay.all, opCodes::G2C_RELIC_SUMMARY));
    EXPECT_EQ(Fighter::record(replay.all, opSaveRecordKey::relicMineCount), -1);
    EXPECT_EQ(replay.result.record, won.result.record) << "the same result screen";

    struct Case {
        const char* name;
        std::function<void(BattleServerTest&)> data;
        RelicFightBody attack;
        int32_t reason;  // G2C_FIGHT_REFUSED's, or 0 for a plain refusal
        bool running = false;
    };
    const std::vector<Case> cases = {
        {"no such mine", noMine, {1, 9, {0}}, 0},
        {"an order without the hero", noMine, {1, 5, {1}}, 0},
        {"an order code out of range", noMine, {1, 5, {0, 3}}, 0},
        {"a mine already held", nullptr, {1, 5, {0}}, 0},
        {"a protected mine", noMine, {1, 8, {0}}, 0},
        {"a mine under attack", noMine, {1, 4, {0}}, 0},
        {"the day's attacks spent",
         [&](BattleServerTest& t) {
             noMine(t);
             t.setCsvLine("hero.csv", "record,101,1001", "record,101,1001\nrecord,120,5");
         },
         {1, 5, {0}}, 0},
        {"a line-up the role does not own",
         [&](BattleServerTest& t) {
             noMine(t);
             t.setCsvLine("formation.json", "18000, 301", "18000, 9999");
         },
         {1, 5, {0}}, opFightRefusal::NO_LINEUP},
        {"another battle running", noMine, {1, 5, {0}}, opFightRefusal::RUNNING, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.game.reset();
        freshServer("battle-relic", c.data);
        Fighter f = enter("ro" + std::to_string(++n));
        if (c.running) {
            ASSERT_NO_FATAL_FAILURE(battleRuns(f));
        }
        EXPECT_EQ(refusal(f, opCodes::C2G_RELIC_FIGHT, c.attack), c.reason);
    }
}

TEST_F(BattleServerTest, BattleRequestsThatDoNotHoldAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        std::function<void(BattleServerTest&)> data;  // the data the server starts with
        std::function<void(BattleServerTest&, Fighter&)> before;
        int32_t stage;  // a story stage, or (with `foe`) 0 for an arena challenge
        int32_t reason;
        ChampionBattleBody foe{};
    };
    auto arena = [](BattleServerTest& t, Fighter& p, const char* name, int32_t rank) {
        Battle b;
        p.send(opCodes::C2G_FIGHT_CHAMPION_BATTLE, ChampionBattleBody{rank, name});
        EXPECT_TRUE(t.started(p, b));
        return b;
    };
    const std::vector<Case> cases = {
        {"no such stage", nullptr, nullptr, 999, opFightRefusal::NO_STAGE},
        {"a stage without a fight", nullptr, nullptr, 1000, opFightRefusal::NO_STAGE},
        {"a stage not open yet", nullptr, nullptr, 1002, opFightRefusal::NOT_OPEN},
        {"a line-up the role does not own",
         [](BattleServerTest& t) { t.setCsvLine("formation.json", "18000, 301", "18000, 9999"); }, nullptr, 1001,
         opFightRefusal::NO_LINEUP},
        {"another battle running", nullptr,
         [](BattleServerTest& t, Fighter& p) {
             Battle b;
             p.send(opCodes::C2G_FIGHT_ENTER_CAMPAIGN, FightEnterCampaignBody{1001});
             EXPECT_TRUE(t.started(p, b));
         },
         1001, opFightRefusal::RUNNING},
        {"the day's fights spent",
         [](BattleServerTest& t) { t.setCsvLine("campaign-stages.csv", "6001 3 101,6,10", "6001 3 101,6,1"); },
         [](BattleServerTest& t, Fighter& p) {
             Battle b = t.fight(p, 1001);
             EXPECT_TRUE(b.ended);
         },
         1001, opFightRefusal::COUNT_SPENT},
        {"too little stamina", [](BattleServerTest& t) { t.setCsvLine("hero.csv", "number,power,80", "number,power,5"); },
         nullptr, 1001, opFightRefusal::NO_STAMINA},
        {"no such arena player", nullptr, nullptr, 0, opFightRefusal::NO_STAGE, {30, "Zed"}},
        {"an arena player below the role", [](BattleServerTest& t) { t.setCsvLine("arena-players.csv", ",35,7,", ",40,7,"); },
         nullptr, 0, opFightRefusal::NOT_OPEN, {40, "Cid"}},
        {"an arena line-up the role does not own",
         [](BattleServerTest& t) { t.setCsvLine("formation.json", "18000, 301", "18000, 9999"); }, nullptr, 0,
         opFightRefusal::NO_LINEUP, {30, "Ann"}},
        {"a battle running before the challenge", nullptr,
         [&arena](BattleServerTest& t, Fighter& p) { arena(t, p, "Bob", 33); }, 0, opFightRefusal::RUNNING, {30, "Ann"}},
        {"the day's challenges spent", nullptr,
         [&arena](BattleServerTest& t, Fighter& p) {
             for (int i = 0; i < kArenaChallenges; ++i) {
                 Battle b = arena(t, p, "Bob", 33);
                 p.send(opCodes::C2G_FIGHT_FAST_END, EmptyBody{});
                 readRound(p, b);
                 ASSERT_TRUE(b.ended);
             }
         },
         0, opFightRefusal::COUNT_SPENT, {30, "Ann"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshServer("battle-refusals", c.data);
        Fighter p = enter("eve" + std::to_string(++n));
        if (c.before) c.before(*this, p);
        Battle b;
        const uint16_t request = c.stage ? opCodes::C2G_FIGHT_ENTER_CAMPAIGN : opCodes::C2G_FIGHT_CHAMPION_BATTLE;
        if (c.stage) p.send(request, FightEnterCampaignBody{c.stage});
        else p.send(request, c.foe);
        ASSERT_TRUE(started(p, b, opCodes::G2C_FIGHT_REFUSED)) << "answered " << (b.all.empty() ? 0 : b.all.back().first);
        auto refused = bodyOf<FightRefusedBody>(b.all.back());
        EXPECT_EQ(refused.reason, c.reason);
        EXPECT_EQ(refused.request, request);
        // Nothing changed: no stamina spent, nothing more sent.
        p.send(opCodes::C2G_SKYTOWER_START, EmptyBody{});
        EXPECT_EQ(p.until(opCodes::G2C_SKYTOWER_RECORD).size(), 1u);
    }
}

TEST_F(BattleServerTest, ABattleLeftByAClientThatWentAwayIsResolvedAtItsNextEntryOnce) {
    {
        Fighter p = enter("fay");
        Battle b;
        ASSERT_NO_FATAL_FAILURE(firstRound(p, b));
    }  // the connection closes mid-battle
    // The leave is seen by the server's own thread: wait for it, bounded.
    for (int i = 0; i < 500 && !server->rolesInGame().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Fighter back = enter("fay");
    EXPECT_EQ(Fighter::record(back.entry, opSaveRecordKey::CampaignOpen), 1002);
    EXPECT_EQ(Fighter::number(back.entry, "store_cash"), 740);
    EXPECT_TRUE(Fighter::find(back.entry, opCodes::G2C_ITEM_CHANGE));
    EXPECT_FALSE(Fighter::find(back.entry, opCodes::G2C_FIGHT_RESULT));
    // Resolved once: a new battle may start, and a later entry gives nothing again.
    Battle next = fight(back, 1001);
    EXPECT_TRUE(next.ended);
    EXPECT_FALSE(next.result.firstClear);
    back.game.reset();
    for (int i = 0; i < 500 && !server->rolesInGame().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Fighter third = enter("fay");
    EXPECT_FALSE(Fighter::find(third.entry, opCodes::G2C_ITEM_CHANGE));
    EXPECT_EQ(Fighter::number(third.entry, "store_cash"), 980);
}

TEST_F(BattleServerTest, AReplayOfAStoredFightRunsTheSameCourse) {
    Fighter p = enter("gus");
    bool ordered = false;
    Battle fought = fight(p, 1001, [&](Battle& b, int32_t) {
        if (!ordered && rageOf(b, 1) >= 100) p.send(opCodes::C2G_FIGHT_CMD, FightCmdBody{1}), ordered = true;
    });
    ASSERT_TRUE(fought.ended && ordered);
    EXPECT_EQ(fought.result.videoId, fought.start.fightId);

    Battle replayed;
    p.send(opCodes::C2G_FIGHT_VIDEO, FightVideoAskBody{fought.result.videoId, 0});
    ASSERT_TRUE(started(p, replayed));
    EXPECT_TRUE(replayed.start.video);
    EXPECT_EQ(replayed.start.fightId, fought.start.fightId);
    EXPECT_EQ(replayed.start.fighters.size(), fought.start.fighters.size());
    // Orders during a replay change nothing.
    playOut(p, replayed, [&](int32_t) { p.send(opCodes::C2G_FIGHT_CMD, FightCmdBody{2}); });
    ASSERT_TRUE(replayed.ended);
    EXPECT_EQ(replayed.course, fought.course);
    EXPECT_TRUE(replayed.result.video);
    EXPECT_EQ(replayed.result.win, fought.result.win);
    EXPECT_EQ(replayed.result.funds, 0);
    EXPECT_FALSE(Fighter::find(replayed.all, opCodes::G2C_HERO_INFO_UPDATE));

    // Another role's fight, or one never fought, is refused.
    EXPECT_EQ(refusedWith(p, opCodes::C2G_FIGHT_VIDEO, FightVideoAskBody{77, 0}), opFightRefusal::NO_VIDEO);
}

// The arena's records and the tournament's replays are stored fights: a replay fights the stored
// seed and line-ups again, so it runs the course of the fight it replays, every time, and ends as
// the record says; it gives nothing.
TEST_F(BattleServerTest, StoredArenaAndTournamentFightsReplayTheirOwnCourse) {
    setCsvLine("arena-players.csv", "Ann,35,", "Ann,1,");
    restart();
    Fighter p = enter("vic");
    auto replay = [&](uint32_t videoId, uint32_t owner) {
        Battle b;
        p.send(opCodes::C2G_FIGHT_VIDEO, FightVideoAskBody{videoId, owner});
        EXPECT_TRUE(started(p, b)) << "video " << videoId << " of " << owner;
        if (b.start.fightId) playOut(p, b);
        EXPECT_TRUE(b.ended);
        EXPECT_TRUE(b.start.video);
        EXPECT_EQ(b.result.funds, 0);
        EXPECT_FALSE(Fighter::find(b.all, opCodes::G2C_HERO_INFO_UPDATE)) << "a replay gives nothing";
        return b;
    };
    Battle challenge;
    p.send(opCodes::C2G_FIGHT_CHAMPION_BATTLE, ChampionBattleBody{30, "Ann"});
    ASSERT_TRUE(started(p, challenge));
    playOut(p, challenge);
    ASSERT_TRUE(challenge.ended && challenge.result.win);

    p.send(opCodes::C2G_FIGHT_CHAMPION_RECORD, EmptyBody{});
    const std::vector<Frame> got = p.until(opCodes::G2C_FIGHT_CHAMPION_RECORD);
    ASSERT_FALSE(got.empty());
    const auto records = bodyOf<ChampionRecordBody>(got.back()).recordList;
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].id, static_cast<int32_t>(challenge.start.fightId)) << "the role's own challenge first";
    EXPECT_EQ(records[0].ownerID, p.roleId);
    EXPECT_EQ(records[0].result, 1);
    EXPECT_EQ(records[0].playerInfo.name, "Ann");
    const Battle own = replay(challenge.start.fightId, static_cast<uint32_t>(p.roleId));
    EXPECT_EQ(own.course, challenge.course);
    for (size_t i = 1; i < records.size(); ++i) {
        SCOPED_TRACE("arena record " + std::to_string(records[i].id));
        EXPECT_EQ(records[i].ownerID, 2);
        const Battle once = replay(static_cast<uint32_t>(records[i].id), 2);
        const Battle twice = replay(static_cast<uint32_t>(records[i].id), 2);
        EXPECT_EQ(once.start.fighters.size(), twice.start.fighters.size());
        EXPECT_EQ(once.course, twice.course);
        EXPECT_EQ(once.result.win, records[i].result == 1);
        EXPECT_EQ(once.start.fightType, 3);
    }
    EXPECT_EQ(records[1].result, 1) << "the sample has a won and a lost record";
    EXPECT_EQ(records[2].result, 0);

    p.send(opCodes::C2G_WUDOU_VIEDOLIST, EmptyBody{});
    const std::vector<Frame> list = p.until(opCodes::G2C_FIRE_EVENT);
    ASSERT_FALSE(list.empty());
    const Value videos = table_util::load(bodyOf<ServerEventBody>(list.back()).record)["videos"];
    ASSERT_EQ(videos.len(), 3u);
    std::set<int64_t> winners;
    for (size_t i = 1; i <= videos.len(); ++i) {
        const Value v = videos[static_cast<int64_t>(i)];
        SCOPED_TRACE("tournament video " + v["videoId"].toString());
        const auto id = static_cast<uint32_t>(v["videoId"].toInteger());
        const auto owner = static_cast<uint32_t>(v["ownerId"].toInteger());
        const Battle once = replay(id, owner);
        const Battle twice = replay(id, owner);
        EXPECT_EQ(once.start.fightType, 13);
        EXPECT_EQ(once.course, twice.course);
        EXPECT_EQ(once.result.win ? 1 : 2, v["winSide"].toInteger());
        // The result screen names the winner first.
        const Value wudou = table_util::load(once.result.record)["wudouList"];
        EXPECT_EQ(wudou[2], v[once.result.win ? "leftName" : "rightName"]);
        EXPECT_EQ(wudou[7], v[once.result.win ? "rightName" : "leftName"]);
        winners.insert(v["winSide"].toInteger());
    }
    EXPECT_EQ(winners.size(), 2u) << "the sample's finals are won by either side";

    // A stored fight that is not there, or a replay while a battle of the role runs, starts nothing.
    EXPECT_EQ(refusedWith(p, opCodes::C2G_FIGHT_VIDEO, FightVideoAskBody{9, 1}), opFightRefusal::NO_VIDEO);
    ASSERT_NO_FATAL_FAILURE(battleRuns(p));
    EXPECT_EQ(refusedWith(p, opCodes::C2G_FIGHT_VIDEO, FightVideoAskBody{1, 2}), opFightRefusal::RUNNING);
}

// The quick recruit's single fight: a battle against the circle's pet for one of the day's free
// fights the server's record holds (three a day); won, one fight's prize; lost, nothing; with none
// left it is refused and nothing is charged.
TEST_F(BattleServerTest, AQuickRecruitFightSpendsADaysFreeFightAndIsNeverPaidFor) {
    setCsvLine("quick-recruits.csv", "18000,10,20,6001,1,30006,10,10", "18000,10,20,6001,1,30006,10,300");
    restart();
    Fighter p = enter("wes");
    Battle won = entryFight(p, opCodes::C2G_PET_QUICK_RECRUIT, QuickRecruitBody{18001, 1});
    ASSERT_TRUE(won.ended);
    EXPECT_EQ(won.start.fightType, 5);
    EXPECT_EQ(won.start.stageId, 18001);
    EXPECT_EQ(won.start.fighters[2].entry, 18001);
    EXPECT_EQ(won.start.fighters[2].pos, 2);
    EXPECT_TRUE(won.result.win);
    ASSERT_EQ(won.result.items.size(), 1u);
    EXPECT_EQ(won.result.items[0].entry, 6001);
    EXPECT_TRUE(Fighter::find(won.all, opCodes::G2C_ITEM_CHANGE));
    EXPECT_EQ(Fighter::record(won.all, opSaveRecordKey::RecruitBateFreeCount), 2);
    EXPECT_EQ(Fighter::number(won.all, "gold"), -1) << "no diamonds taken";

    Battle lost = entryFight(p, opCodes::C2G_PET_QUICK_RECRUIT, QuickRecruitBody{18000, 1});
    ASSERT_TRUE(lost.ended);
    EXPECT_FALSE(lost.result.win);
    EXPECT_TRUE(lost.result.items.empty());
    EXPECT_FALSE(Fighter::find(lost.all, opCodes::G2C_ITEM_CHANGE));
    EXPECT_EQ(Fighter::record(lost.all, opSaveRecordKey::RecruitBateFreeCount), 1);

    Battle replay = entryFight(p, opCodes::C2G_FIGHT_VIDEO, FightVideoAskBody{won.start.fightId, 0});
    ASSERT_TRUE(replay.ended && replay.result.win);
    EXPECT_TRUE(replay.result.items.empty()) << "a replay gives nothing";
    EXPECT_FALSE(Fighter::find(replay.all, opCodes::G2C_ITEM_CHANGE));

    Battle last = entryFight(p, opCodes::C2G_PET_QUICK_RECRUIT, QuickRecruitBody{18001, 1});
    ASSERT_TRUE(last.ended);
    EXPECT_EQ(Fighter::record(last.all, opSaveRecordKey::RecruitBateFreeCount), 0);
    EXPECT_EQ(refusal(p, opCodes::C2G_PET_QUICK_RECRUIT, QuickRecruitBody{18001, 1}), 0) << "no free fight left";
    EXPECT_EQ(refusal(p, opCodes::C2G_PET_QUICK_RECRUIT, QuickRecruitBody{301, 1}), 0) << "not in the circle";

    // The next day brings the three free fights again.
    server->setServerTime(kBattleTime + 86400);
    Battle next = entryFight(p, opCodes::C2G_PET_QUICK_RECRUIT, QuickRecruitBody{18001, 1});
    ASSERT_TRUE(next.ended);
    EXPECT_EQ(Fighter::record(next.all, opSaveRecordKey::RecruitBateFreeCount), 2);
}

// A sky tower floor: the entry tells the floor and fights its guards (sky-tower-floors.csv) with the
// role's line-up; a won floor is the floor cleared last and gives its experience by the prize kind
// kept, once; a lost one leaves the climb; a replay gives nothing. What does not hold tells no floor
// and starts nothing.
TEST_F(BattleServerTest, ASkyTowerFloorIsABattleAgainstItsGuardsThatClimbsTheTower) {
    auto floorFight = [](Fighter& p) {
        Battle b;
        p.send(opCodes::C2G_DAILY_ENTER_FLOOR, DailyIndexBody{opDailyIndex::Six});
        EXPECT_TRUE(started(p, b));
        const Frame* floor = Fighter::find(b.all, opCodes::G2C_SKYTOWER_ENTER_FLOOR);
        EXPECT_TRUE(floor) << "the floor told before its battle";
        if (floor) {
            EXPECT_EQ(bodyOf<SkyTowerEnterFloorBody>(*floor).floor, b.start.stageId);
        }
        p.send(opCodes::C2G_FIGHT_FAST_END, EmptyBody{});
        readRound(p, b);
        return b;
    };
    // The tower record the frames tell last (currentFloor -1: none told).
    auto towerOf = [](const std::vector<Frame>& frames, size_t skipLast = 0) {
        SkyTowerRecordBody record;
        record.currentFloor = -1;
        size_t seen = 0, all = 0;
        for (const Frame& f : frames) all += f.first == opCodes::G2C_SKYTOWER_RECORD;
        for (const Frame& f : frames)
            if (f.first == opCodes::G2C_SKYTOWER_RECORD && ++seen + skipLast <= all) record = bodyOf<SkyTowerRecordBody>(f);
        return record;
    };
    Fighter p = enter("tia");
    Battle won = floorFight(p);
    ASSERT_TRUE(won.ended);
    EXPECT_EQ(won.start.fightType, 2);
    EXPECT_EQ(won.start.stageId, 15);  // floor 12 cleared, a jump of 3
    EXPECT_EQ(won.start.fighters[2].entry, 18001);
    EXPECT_EQ(won.start.fighters[3].pos, 3);
    EXPECT_EQ(won.start.fighters[3].points.hpMax, 200 * 12);
    EXPECT_TRUE(won.result.win);
    // The probe's record is the last: the one before it is the climb's.
    const SkyTowerRecordBody climbed = towerOf(won.all, 1);
    EXPECT_EQ(climbed.currentFloor, 15);
    EXPECT_EQ(climbed.maxFloor, 15);
    ASSERT_EQ(won.result.petExp.size(), 2u) << "pet experience, the kind kept at first";
    EXPECT_EQ(won.result.petExp[0].gained, 60);
    EXPECT_EQ(won.result.plrExp, 0);
    EXPECT_TRUE(Fighter::find(won.all, opCodes::G2C_PET_UPDATE));

    // Floor 18's guardian is too strong: lost, the climb stays.
    Battle lost = floorFight(p);
    ASSERT_TRUE(lost.ended);
    EXPECT_EQ(lost.start.stageId, 18);
    EXPECT_FALSE(lost.result.win);
    EXPECT_TRUE(lost.result.petExp.empty());
    EXPECT_EQ(towerOf(lost.all).currentFloor, 15) << "only the probe's record, unchanged";
    EXPECT_EQ(towerOf(lost.all, 1).currentFloor, -1);

    // A replay of the won floor climbs nothing and gives nothing.
    Battle replay = entryFight(p, opCodes::C2G_FIGHT_VIDEO, FightVideoAskBody{won.start.fightId, 0});
    ASSERT_TRUE(replay.ended && replay.result.win);
    EXPECT_TRUE(replay.result.petExp.empty());
    EXPECT_FALSE(Fighter::find(replay.all, opCodes::G2C_PET_UPDATE));
    EXPECT_EQ(towerOf(replay.all, 1).currentFloor, -1);

    // From the first floor again, with the hero's experience chosen.
    p.send(opCodes::C2G_DAILY_RESET_RECORD, DailyIndexBody{opDailyIndex::Six});
    p.send(opCodes::C2G_SKYTOWER_REWARD_CHOOSE, SkyTowerChooseBody{opSkyTowerRewardChoose::playerExp});
    ASSERT_FALSE(p.until(opCodes::G2C_SKYTOWER_RECORD).empty());
    ASSERT_FALSE(p.until(opCodes::G2C_SKYTOWER_RECORD).empty());
    Battle first = floorFight(p);
    ASSERT_TRUE(first.ended && first.result.win);
    EXPECT_EQ(first.start.stageId, 1);
    EXPECT_EQ(first.result.plrExp, 10);
    EXPECT_TRUE(first.result.petExp.empty());
    EXPECT_EQ(towerOf(first.all, 1).currentFloor, 1);
    EXPECT_EQ(towerOf(first.all, 1).maxFloor, 15) << "the highest floor stays";

    struct Case {
        const char* name;
        std::function<void(BattleServerTest&)> data;
        DailyIndexBody ask;
        int32_t reason;  // G2C_FIGHT_REFUSED's, or 0 for a plain refusal
        bool running = false;
    };
    const std::vector<Case> cases = {
        {"not the tower's index", nullptr, {opDailyIndex::Six - 1}, 0},
        {"a floor without guards", [](BattleServerTest& t) { test::writeFile(t.dir + "data/sky-tower-floors.csv", "floor,enemy,level,petExp,plrExp\n16,18001,2,0,0\n"); },
         {opDailyIndex::Six}, 0},
        {"a line-up the role does not own", [](BattleServerTest& t) { t.setCsvLine("formation.json", "18000, 301", "18000, 9999"); },
         {opDailyIndex::Six}, opFightRefusal::NO_LINEUP},
        {"another battle running", nullptr, {opDailyIndex::Six}, opFightRefusal::RUNNING, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.game.reset();
        freshServer("battle-tower", c.data);
        Fighter f = enter("ty" + std::to_string(++n));
        if (c.running) {
            ASSERT_NO_FATAL_FAILURE(battleRuns(f));
        }
        EXPECT_EQ(refusal(f, opCodes::C2G_DAILY_ENTER_FLOOR, c.ask), c.reason);
    }
}

// The world boss and the siege's boss: each entry while the boss stands is a battle of the role's
// world-boss queue against it, at the health every role's battles left it; the damage dealt comes
// off the boss for everyone and is the role's own share, counted once, even for a battle left by a
// client that went away. The siege's entry fights only while it runs.
TEST_F(BattleServerTest, AWorldBossOrSiegeEntryIsABattleThatWearsTheBossDownForEveryRole) {
    // The boss's health the course told last (combat id 102: the front row's middle).
    auto bossLeft = [](const Battle& b) {
        int64_t hp = -1;
        for (const auto& f : b.start.fighters)
            if (f.combatId == 102) hp = f.points.hp;
        for (const Frame& f : b.course)
            if (f.first == opCodes::G2C_FIGHT_FIGHTER_UPDATE && bodyOf<FighterUpdateBody>(f).combatId == 102)
                hp = bodyOf<FighterUpdateBody>(f).points.hp;
        return hp;
    };
    auto waitGone = [this] {
        for (int i = 0; i < 500 && !server->rolesInGame().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    const auto siegeTime = static_cast<uint32_t>(localMidnight(kBattleTime) + 19 * 3600 + 35 * 60);  // it opens at 19:30
    Fighter p = enter("bo");
    Battle first = entryFight(p, opCodes::C2G_WORLDBOSS_ENTER, EmptyBody{});
    ASSERT_TRUE(first.ended);
    EXPECT_EQ(first.start.fightType, 10);
    EXPECT_EQ(first.start.stageId, 0);
    ASSERT_EQ(first.start.fighters.size(), 4u) << "two pets, the wing and the boss";
    const auto& boss = first.start.fighters[2];
    EXPECT_EQ(std::tuple(boss.combatId, boss.side, boss.pos, boss.entry), std::tuple(102, 2, 2, 18032));
    EXPECT_EQ(std::tuple(boss.points.hp, boss.points.hpMax), std::tuple(31250000, 50000000));
    EXPECT_EQ(Fighter::event(first.all, "FINAL_BOSS_INFO")["inside"].toInteger(), 0) << "the plate told again after";
    EXPECT_FALSE(first.result.win) << "nobody fells the boss alone";
    const int64_t dealt = 31250000 - bossLeft(first);
    EXPECT_GT(dealt, 0);
    Value plate = Fighter::event(first.all, "FINAL_BOSS_INFO");
    EXPECT_EQ(plate["hp"].toInteger(), 31250000 - dealt);
    EXPECT_EQ(plate["damage"].toInteger(), 1562500 + dealt);

    // Another role finds the boss worn down, its own share as the sample's.
    Fighter q = enter("bea");
    Battle other = entryFight(q, opCodes::C2G_WORLDBOSS_ENTER, EmptyBody{});
    ASSERT_TRUE(other.ended);
    EXPECT_EQ(other.start.fighters[2].points.hp, 31250000 - dealt);
    const int64_t hpBefore = bossLeft(other);

    // A battle left mid-way counts at the next entry, once: the boss loses what the role gains.
    {
        Battle left;
        p.send(opCodes::C2G_WORLDBOSS_ENTER, EmptyBody{});
        ASSERT_TRUE(started(p, left));
        p.game.reset();
    }
    q.game.reset();
    waitGone();
    Fighter back = enter("bo");
    Battle again;
    back.send(opCodes::C2G_WORLDBOSS_ENTER, EmptyBody{});
    ASSERT_TRUE(started(back, again)) << "the battle left is over";
    plate = Fighter::event(again.all, "FINAL_BOSS_INFO");
    const int64_t gained = plate["damage"].toInteger() - (1562500 + dealt);
    EXPECT_GT(gained, 0);
    EXPECT_EQ(plate["hp"].toInteger(), hpBefore - gained);
    EXPECT_EQ(again.start.fighters[2].points.hp, hpBefore - gained);
    back.send(opCodes::C2G_FIGHT_FAST_END, EmptyBody{});
    readRound(back, again);

    // The siege, while it runs: its boss at the health the siege's data gives, the score the role's.
    server->setServerTime(siegeTime);
    Battle siege = entryFight(back, opCodes::C2G_MONSTER_SIEGE_ENTER, EmptyBody{});
    ASSERT_TRUE(siege.ended);
    EXPECT_EQ(std::tuple(siege.start.fightType, siege.start.stageId), std::tuple(10, 302));
    EXPECT_EQ(std::tuple(siege.start.fighters[2].entry, siege.start.fighters[2].points.hp), std::tuple(18030, 1260000));
    const int64_t hit = 1260000 - bossLeft(siege);
    EXPECT_GT(hit, 0);
    const Value map = Fighter::event(siege.all, "MONSTER_SIEGE_STATE");
    EXPECT_EQ(map["bossHp"].toInteger(), 1260000 - hit);
    EXPECT_EQ(map["myScorse"].toInteger(), 98000 + hit);
    EXPECT_EQ(map["sumScorse"].toInteger(), 600000 + hit);

    struct Case {
        const char* name;
        uint16_t request;
        std::function<void(BattleServerTest&)> data;
        int32_t reason;  // G2C_FIGHT_REFUSED's, or 0 for a plain refusal
        bool running = false;
    };
    const auto notOwned = [](BattleServerTest& t) { t.setCsvLine("formation.json", "18000, 301", "18000, 9999"); };
    const std::vector<Case> cases = {
        {"the boss: another battle running", opCodes::C2G_WORLDBOSS_ENTER, nullptr, opFightRefusal::RUNNING, true},
        {"the boss: a line-up the role does not own", opCodes::C2G_WORLDBOSS_ENTER, notOwned, opFightRefusal::NO_LINEUP},
        {"the siege: another battle running", opCodes::C2G_MONSTER_SIEGE_ENTER, nullptr, opFightRefusal::RUNNING, true},
        {"the siege: a line-up the role does not own", opCodes::C2G_MONSTER_SIEGE_ENTER, notOwned, opFightRefusal::NO_LINEUP},
        {"the siege not running", opCodes::C2G_MONSTER_SIEGE_ENTER, nullptr, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        back.game.reset();
        freshServer("battle-boss", c.data);
        if (c.reason) server->setServerTime(siegeTime);
        Fighter f = enter("bz" + std::to_string(++n));
        if (c.running) {
            ASSERT_NO_FATAL_FAILURE(battleRuns(f));
        }
        EXPECT_EQ(refusal(f, c.request, EmptyBody{}), c.reason);
    }

    // A fallen boss: its plate told, no battle.
    back.game.reset();
    freshServer("battle-boss", [](BattleServerTest& t) { t.setCsvLine("boss-map.csv", ",31250000,", ",0,"); });
    Fighter late = enter("bw");
    late.send(opCodes::C2G_WORLDBOSS_ENTER, EmptyBody{});
    late.send(opCodes::C2G_SKYTOWER_START, EmptyBody{});
    const std::vector<Frame> got = late.until(opCodes::G2C_SKYTOWER_RECORD);
    EXPECT_EQ(Fighter::event(got, "FINAL_BOSS_INFO")["hp"].toInteger(), 0);
    EXPECT_FALSE(Fighter::find(got, opCodes::G2C_FIGHT_START));
}

TEST_F(BattleServerTest, ASweepClearsAThreeStarStageWithoutABattle) {
    Fighter p = enter("hal");
    Battle none;
    p.send(opCodes::C2G_CHAMPION_WEAP, CampaignSweepBody{1001, 1});
    ASSERT_TRUE(started(p, none, opCodes::G2C_FIGHT_REFUSED));
    EXPECT_EQ(bodyOf<FightRefusedBody>(none.all.back()).reason, opFightRefusal::NOT_SWEEPABLE);
    Battle won = fight(p, 1001);
    ASSERT_EQ(won.result.star, 3);
    p.send(opCodes::C2G_CHAMPION_WEAP, CampaignSweepBody{1001, 1});
    p.send(opCodes::C2G_SKYTOWER_START, EmptyBody{});
    auto swept = p.until(opCodes::G2C_SKYTOWER_RECORD);
    EXPECT_FALSE(Fighter::find(swept, opCodes::G2C_FIGHT_START));
    EXPECT_TRUE(Fighter::find(swept, opCodes::G2C_ITEM_CHANGE));
    EXPECT_EQ(Fighter::number(swept, "store_cash"), 740 + 240);
    EXPECT_EQ(Fighter::number(swept, "power"), 74 - 6);
    // Ten more would pass the day's ten fights of the stage.
    Battle spent;
    p.send(opCodes::C2G_CHAMPION_WEAP, CampaignSweepBody{1001, 10});
    ASSERT_TRUE(started(p, spent, opCodes::G2C_FIGHT_REFUSED));
    EXPECT_EQ(bodyOf<FightRefusedBody>(spent.all.back()).reason, opFightRefusal::COUNT_SPENT);
}

}  // namespace
}  // namespace rpg::tools
