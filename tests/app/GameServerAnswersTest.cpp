// The game server's answers after the entry, over real sockets: what each feature pushes at the
// entry, each request's answer and state change, refusals, state kept across a restart, and the
// timed script driven by the server's time.
#include <gtest/gtest.h>
#include "TestPaths.h"
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <tuple>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "GameServer.h"
#include "ServerWire.h"
#include "core/Value.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/ChampionWire.h"
#include "game/logic/messages/RelicWire.h"
#include "game/logic/messages/TournamentWire.h"
#include "game/logic/messages/PointShopWire.h"
#include "game/logic/messages/SkyTowerWire.h"
#include "game/logic/messages/AbsoZoneWire.h"
#include "game/logic/messages/BattleWire.h"
#include "game/logic/messages/FogForestWire.h"
#include "game/logic/messages/ChatWire.h"
#include "game/logic/messages/PlayerCardWire.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/messages/ItemWire.h"
#include "game/logic/messages/TradeWire.h"
#include "game/logic/messages/FriendWire.h"
#include "game/logic/messages/LegionWire.h"
#include "game/logic/messages/SevenDayWire.h"
#include "game/logic/messages/WelfareWire.h"
#include "game/logic/messages/LoginWire.h"
#include "game/logic/messages/PayWire.h"
#include "game/logic/messages/PromotionWire.h"
#include "game/logic/messages/PetWire.h"
#include "game/logic/messages/RankWire.h"
#include "game/logic/messages/PetRankWire.h"
#include "game/logic/messages/FairyWire.h"
#include "game/logic/messages/MagicStoneWire.h"
#include "game/logic/messages/MapEventWire.h"
#include "game/logic/messages/ChaosWorldWire.h"
#include "game/logic/messages/SacrificeWire.h"
#include "game/logic/messages/SealedGroundWire.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/messages/TeamWire.h"
#include "game/logic/messages/HeroProfileWire.h"
#include "game/logic/messages/WingWire.h"
#include "game/logic/messages/EntryPageWire.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/messages/PromotionPanelWire.h"
#include "game/logic/systems/WingSystem.h"
#include "game/logic/messages/LotteryWire.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"
#include "support/ScopedTimeZone.h"

namespace rpg::tools {
namespace {

namespace fs = std::filesystem;
constexpr uint32_t kTime = 1700000000;

double numberOf(const std::vector<HeroNumberField>& numbers, const std::string& name) {
    for (const auto& f : numbers)
        if (f.name == name) return f.value;
    return -1;
}

const ItemRecordField* itemOf(const std::vector<ItemStoreBody>& stores, int32_t id) {
    for (const auto& s : stores)
        for (const auto& i : s.items)
            if (i.id == id) return &i;
    return nullptr;
}

// A role in the game on its own connection, with what its entry brought.
struct Player {
    std::unique_ptr<Wire> game;
    int32_t roleId = 0;
    uint32_t createTime = 0;
    HeroInfoUpdateBody hero;
    ActivityListBody activities;
    std::vector<ItemStoreBody> bag;
    PetListBody pets;
    std::vector<CampaignArrayBody> formation;
    std::vector<HeroSaveRecordField> wingFailures;
    WingInfoBody wing;
    FairyListBody fairies;
    SacrificeInfoBody sacrifice;
    TeamInfoBody team;
    FriendListBody friends, applies;
    BlackListBody black;
    MailListBody mails;
    Value topUps, returnStamps;
    Value invites;  // the pets the role can invite into another
    // The welfare record and the level fund's records, which close the entry, and what came
    // between the top-up stamps and them (a private line kept for the role, its legion).
    Value welfare;
    HeroInfoUpdateBody fund;
    Value quests;  // the main quest held, which closes the entry
    std::deque<std::pair<uint16_t, std::vector<uint8_t>>> early;

    std::pair<uint16_t, std::vector<uint8_t>> nextFrame() {
        if (early.empty()) return game->next();
        auto frame = std::move(early.front());
        early.pop_front();
        return frame;
    }

    template <class Body>
    bool send(uint16_t id, Body body) {
        return game->send(id, body);
    }
    // The next frame, which must be `id`.
    template <class Body>
    Body expect(uint16_t id) {
        auto [got, frame] = nextFrame();
        // The relic summary is one of the entry's last pushes: a test that asks for another message passes over it.
        while (got == opCodes::G2C_RELIC_SUMMARY && id != opCodes::G2C_RELIC_SUMMARY) std::tie(got, frame) = nextFrame();
        EXPECT_EQ(got, id) << "another message came";
        return got == id ? bodyOf<Body>(frame) : Body{};
    }
    // The record of the next frame, a generic server event that must be `event`.
    Value event(const std::string& event) {
        ServerEventBody e = expect<ServerEventBody>(opCodes::G2C_FIRE_EVENT);
        EXPECT_EQ(e.eventName, event);
        return table_util::load(e.record);
    }
};

// The body of the stone activation: the stone's uid and the pet's entry.
struct StoneAsk {
    int64_t ItemId = 0;
    int64_t PetId = 0;
    template <class V>
    void fields(V& v) {
        v("ItemId", ItemId);
        v("PetId", PetId);
    }
};

// The body of an upgrade request that names one piece, and of the wash request.
struct PieceAsk {
    int64_t id;
    template <class V>
    void fields(V& v) {
        v("id", id);
    }
};
struct WashAsk {
    int64_t id;
    std::vector<int32_t> locks;
    template <class V>
    void fields(V& v) {
        v("itemId", id);
        v("lockList", locks);
    }
};

class GameServerAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test::makeTempDir("game-answers");
        fs::copy(RPG_DATA_DIR "/game-server", dir + "data", fs::copy_options::recursive);
        // No timed event unless a test writes its own: a test that moves the server's clock would
        // otherwise meet the sample script's broadcast among the answers it reads.
        test::writeFile(dir + "data/timed.csv", "after,at,action,name,record,for\n");
        startServer();
    }
    void TearDown() override {
        server.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    bool startServer() {
        server = startSampleServer(dir + "data", dir + "state", kTime);
        return server->port() > 0;
    }
    void restart() {
        server.reset();
        startServer();
    }
    // An account and a role of that name, entered in the game (a new role on its first entry).
    Player enter(const std::string& name) {
        Player p;
        EnteredRole role = enterRole(*server, name);
        p.game = std::move(role.game);
        p.roleId = role.roleId;
        p.expect<ServerTimeBody>(opCodes::G2C_SERVER_TIME);
        p.hero = p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
        p.activities = p.expect<ActivityListBody>(opCodes::G2C_ACTIVITY_LIST);
        p.createTime = p.expect<EnterGameAnswerBody>(opCodes::G2C_ENTER_GAME).roleCreateTime;
        // The bag's stores, the pets and the formations, the wing's failures and its record, the fairies.
        while (true) {
            auto [id, frame] = p.game->next();
            if (id == opCodes::G2C_ITEM_STORE) p.bag.push_back(bodyOf<ItemStoreBody>(frame));
            else if (id == opCodes::G2C_PET_LIST) p.pets = bodyOf<PetListBody>(frame);
            else if (id == opCodes::G2C_FIRE_EVENT && bodyOf<ServerEventBody>(frame).eventName == "PET_INVITE_LIST_UPDATE")
                p.invites = table_util::load(bodyOf<ServerEventBody>(frame).record);
            else if (id == opCodes::G2C_CAMPAIGN_ARRAY) p.formation.push_back(bodyOf<CampaignArrayBody>(frame));
            else if (id == opCodes::G2C_TEAM_INFO) p.team = bodyOf<TeamInfoBody>(frame);
            else if (id == opCodes::G2C_HERO_INFO_UPDATE) p.wingFailures = bodyOf<HeroInfoUpdateBody>(frame).saveRecords;
            else if (id == opCodes::G2C_WING_INFO) p.wing = bodyOf<WingInfoBody>(frame);
            else if (id == opCodes::G2C_SACRIFICE_INFO) p.sacrifice = bodyOf<SacrificeInfoBody>(frame);
            else if (id == opCodes::G2C_FAIRY_LIST) {
                // The fairy list closes the entry.
                p.fairies = bodyOf<FairyListBody>(frame);
                break;
            } else {
                ADD_FAILURE() << "message " << id << " at the entry";
                break;
            }
        }
        // The social lists follow the fairies.
        p.friends = p.expect<FriendListBody>(opCodes::G2C_FRIEND_LIST);
        p.applies = p.expect<FriendListBody>(opCodes::G2C_FRIEND_APPLY_LIST);
        p.black = p.expect<BlackListBody>(opCodes::G2C_BLACK_LIST);
        p.mails = p.expect<MailListBody>(opCodes::G2C_EMAIL_LIST);
        // The running top-up activities and the double return's stamps follow the mail.
        p.topUps = p.event("RECHARGE_ACTIVITY_LIST");
        p.returnStamps = p.event("RECHARGE_RETURN_DOUBLE_RECORD");
        // The frames up to the server event `name` (its record), those before it kept for the test.
        auto upTo = [&p](const std::string& name) {
            while (true) {
                auto [id, frame] = p.game->next();
                if (id == 0) {
                    ADD_FAILURE() << "no " << name << " at the entry";
                    return Value();
                }
                if (id == opCodes::G2C_FIRE_EVENT && bodyOf<ServerEventBody>(frame).eventName == name)
                    return table_util::load(bodyOf<ServerEventBody>(frame).record);
                p.early.emplace_back(id, std::move(frame));
            }
        };
        p.welfare = upTo("WELFARE_INFO");
        p.fund = bodyOf<HeroInfoUpdateBody>(p.game->next().second);
        // The main quest held is the entry's last push.
        p.quests = upTo("TASK_UPDATELIST");
        return p;
    }
    bool logged(const std::string& needle) {
        for (const auto& e : server->log())
            if (e.line().find(needle) != std::string::npos) return true;
        return false;
    }
    std::string lastLine() {
        auto log = server->log();
        return log.empty() ? "" : log.back().line();
    }
    // Proves that a refused request sent nothing: the next answer is that of a potion used.
    void nextAnswerIsThePotion(Player& p, int32_t countLeft) {
        ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE, ItemUseBody{1, 1}));
        ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
        ASSERT_EQ(c.updated.size(), 1u);
        EXPECT_EQ(c.updated[0].item.count, countLeft);
    }

    std::string dir;
    std::unique_ptr<GameServer> server;
};

TEST_F(GameServerAnswersTest, TheEntryBringsTheRoleTheActivitiesTheBagThePetsAndTheFormation) {
    Player p = enter("Ana");
    EXPECT_EQ(p.createTime, kTime);
    EXPECT_EQ(numberOf(p.hero.numbers, "VIP_level"), 6);
    EXPECT_GT(numberOf(p.hero.numbers, "body"), 0);
    std::map<std::string, ActivityAnnounceField> running;
    for (const auto& a : p.activities.activities) running[a.id] = a;
    for (const char* id : {"SealedGround", "Warfare", "TeamWarfare", "CampWar", "MonAggress", "Champion", "GlobalWarfare"})
        EXPECT_TRUE(running.count(id)) << id;
    EXPECT_EQ(running["SealedGround"].startTime, kTime - 3600);
    EXPECT_EQ(running["SealedGround"].endTime, kTime + 86400);
    EXPECT_EQ(running["SkyTower"].endTime, 0u) << "no end set";
    ASSERT_EQ(p.bag.size(), 11u);
    EXPECT_EQ(p.bag[0].store, 1);
    ASSERT_NE(itemOf(p.bag, 1), nullptr);
    EXPECT_EQ(itemOf(p.bag, 1)->count, 50);
    EXPECT_EQ(p.pets.pets.size(), 3u);
    ASSERT_EQ(p.formation.size(), 1u);
    EXPECT_EQ(p.formation[0].array, (std::vector<int32_t>{18000, 301, 0, 0, 0, 0}));
}

TEST_F(GameServerAnswersTest, TheBagsRequestsChangeTheStoresAndTheHero) {
    Player p = enter("Ana");
    // A potion used: the stack one smaller.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE, ItemUseBody{1, 1}));
    ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_EQ(c.updated.size(), 1u);
    EXPECT_EQ(c.updated[0].item.count, 49);
    EXPECT_EQ(c.updated[0].gain, 0);

    // The charm gives gold and is gone.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE, ItemUseBody{2, 1}));
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_EQ(c.removed.size(), 1u);
    EXPECT_EQ(c.removed[0].id, 2);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "gold"), 10500);

    // Five shards make one cluster, a new item gained.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE, ItemUseBody{3, 5}));
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_EQ(c.updated.size(), 2u);
    EXPECT_EQ(c.updated[0].item.count, 5);
    EXPECT_EQ(c.updated[1].item.entry, 6003);
    EXPECT_EQ(c.updated[1].gain, 1);
    const int32_t cluster = c.updated[1].item.id;
    // The cluster is a super item: its use makes a stone, in the stone store.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE_EX, ItemUseExBody{cluster, 1, 2}));
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_EQ(c.removed.size(), 1u);
    ASSERT_EQ(c.updated.size(), 1u);
    EXPECT_EQ(c.updated[0].store, 9);
    EXPECT_EQ(c.updated[0].item.entry, 6101);

    // The trading post buys the sword and a scale, in coins.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_TRADE_BUY, ItemTradeBuyBody{{{11, 1}, {31, 2}}, 3}));
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(c.removed.size(), 1u);
    ASSERT_EQ(c.updated.size(), 1u);
    EXPECT_EQ(c.updated[0].item.count, 1);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "store_cash"),
              500 + 120 + 2 * 50);

    // The unidentified axe is identified.
    ASSERT_TRUE(p.send(opCodes::C2G_EQUIP_IDENTIFY, EquipIdentifyAskBody{13}));
    EquipIdentifyBody id = p.expect<EquipIdentifyBody>(opCodes::G2C_EQUIP_IDENTIFY);
    EXPECT_EQ(id.store, 2);
    EXPECT_EQ(numberOf(id.item.numbers, "take_effect"), -1);
    EXPECT_EQ(numberOf(id.item.numbers, "equip_quality"), 102);
}

struct SetStoneAsk {
    int64_t equipId;
    int64_t stoneId;
    int32_t stonePos;
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
        v("stoneId", stoneId);
        v("stonePos", stonePos);
    }
};
// The body of a purchase, as the client's C2G_ITEM_BUY writes it.
struct BuyAsk {
    int32_t npc_id, id, count, priceType;
    template <class V>
    void fields(V& v) {
        v("npc_id", npc_id), v("id", id), v("count", count), v("priceType", priceType);
    }
};
struct MakeAsk {
    int32_t entryId;
    std::vector<EquipMakeMaterial> list;
    int32_t quality;
    template <class V>
    void fields(V& v) {
        v("entryId", entryId);
        v("list", list);
        v("quality", quality);
    }
};
struct SplitAsk {
    std::vector<int64_t> list;
    template <class V>
    void fields(V& v) {
        v("list", list);
    }
};

TEST_F(GameServerAnswersTest, TheForgeTakesTheMaterialsAndTheSplitTakesThePieces) {
    Player p = enter("Ana");
    // The sword's recipe: two of the three dragon scales and three of the ten iron ores.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_MAKE, MakeAsk{5001, {{7001, 2, 0}, {7002, 3, 0}}, 101}));
    ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    int32_t made = 0;
    for (const auto& u : c.updated)
        if (u.item.entry == 5001 && u.gain) made = u.item.id;
    ASSERT_NE(made, 0);
    EXPECT_EQ(p.event("EQUIP_MAKE_SUCCESS").get("itemId").toInteger(), made);
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);  // the recipe's coins
    // The special item and the new sword split: both gone.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_SPLIT, SplitAsk{{51, made}}));
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(c.removed.size(), 2u);
}

// The forge makes only what the server's recipes say, at their price, whatever the request lists;
// a decomposition pays the server's return table. A make-then-split round costs the recipe and
// gives nothing back beyond the table's return, so no loop makes coins or powder from nothing.
TEST_F(GameServerAnswersTest, TheForgeTakesTheRecipeAndTheSplitPaysTheReturnTable) {
    Player p = enter("Ana");
    // Refused before anything is taken: no recipe of the entry, or none at that quality.
    for (const MakeAsk& ask : {MakeAsk{99999, {{7001, 1, 0}}, 101}, MakeAsk{5001, {{7001, 2, 0}, {7002, 3, 0}}, 104},
                               MakeAsk{0, {}, 0}})
        ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_MAKE, ask));
    nextAnswerIsThePotion(p, 49);
    for (int32_t entry : {99999, 5001, 0}) EXPECT_TRUE(logged("no recipe of entry " + std::to_string(entry)));
    double coins = numberOf(p.hero.numbers, "store_cash");
    const double powder = numberOf(p.hero.numbers, "legend_powder");
    // A request that lists no material still pays the recipe: two scales, three ores, 50 coins.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_MAKE, MakeAsk{5001, {}, 101}));
    ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    std::map<int32_t, int32_t> left;
    int32_t made = 0;
    for (const auto& u : c.updated) {
        left[u.item.entry] = u.item.count;
        if (u.item.entry == 5001 && u.gain) made = u.item.id;
    }
    EXPECT_EQ(left[7001], 1);
    EXPECT_EQ(left[7002], 7);
    ASSERT_NE(made, 0);
    const ItemRecordField* piece = nullptr;
    for (const auto& u : c.updated)
        if (u.item.id == made) piece = &u.item;
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(numberOf(piece->numbers, "equip_quality"), 101);
    EXPECT_EQ(p.event("EQUIP_MAKE_SUCCESS").get("itemId").toInteger(), made);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "store_cash"), coins - 50);
    // The split pays the table's 30 coins for the sword: the round cost 20 coins and the materials.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_SPLIT, SplitAsk{{made}}));
    EXPECT_EQ(p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE).removed.size(), 1u);
    HeroInfoUpdateBody hero = p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    EXPECT_EQ(numberOf(hero.numbers, "store_cash"), coins - 20);
    EXPECT_EQ(numberOf(hero.numbers, "legend_powder"), -1) << "the sword returns no powder";
    coins -= 20;
    // One scale left: the next round's make is refused and nothing changes.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_MAKE, MakeAsk{5001, {{7001, 2, 0}, {7002, 3, 0}}, 101}));
    nextAnswerIsThePotion(p, 48);
    EXPECT_TRUE(logged("too few of item 7001"));
    // Refused splits: an item without a return (a potion), an id twice, and a list of none.
    for (const SplitAsk& ask : {SplitAsk{{1}}, SplitAsk{{12, 12}}, SplitAsk{{}}})
        ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_SPLIT, ask));
    nextAnswerIsThePotion(p, 47);
    EXPECT_TRUE(logged("item 1 cannot be decomposed"));
    // A stack of two special items returns its powder twice; the kept state says the same after a restart.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_SPLIT, SplitAsk{{51}}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "legend_powder"), powder + 20);
    p.game.reset();
    restart();
    Player again = enter("Ana");
    EXPECT_EQ(numberOf(again.hero.numbers, "store_cash"), coins);
    EXPECT_EQ(numberOf(again.hero.numbers, "legend_powder"), powder + 20);
}

// A stack that cannot take what is given without passing the 32-bit count starts a new stack; no
// count wraps below 0.
TEST_F(GameServerAnswersTest, AFullStackStartsANewOne) {
    nlohmann::json bag = nlohmann::json::parse(test::readFile(dir + "data/bag.json"));
    bag["stores"][0]["items"].push_back({{"id", 900}, {"entry", 6003}, {"count", std::numeric_limits<int32_t>::max() - 1}});
    test::writeFile(dir + "data/bag.json", bag.dump());
    restart();
    Player p = enter("Ana");
    // Ten shards make two clusters: one more would fit the stack, two do not.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE, ItemUseBody{3, 10}));
    const ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    const ItemUpdateBody* made = nullptr;
    for (const ItemUpdateBody& u : c.updated) {
        EXPECT_NE(u.item.id, 900) << "the full stack is left as it was";
        if (u.item.entry == 6003) made = &u;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->item.count, 2);
    EXPECT_GT(made->item.id, 900);
}

// Item ids of a request are 64-bit; the bag keeps 32-bit ids, and an id past them names no item
// rather than the item of its low 32 bits.
TEST_F(GameServerAnswersTest, AnIdPastThirtyTwoBitsNamesNoItem) {
    Player p = enter("Ana");
    constexpr int64_t kHigh = int64_t{1} << 32;
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_SPLIT, SplitAsk{{kHigh + 11}}));
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_STRENGTHEN, PieceAsk{kHigh + 16}));
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_ACTIVE, StoneAsk{kHigh + 54, 301}));
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_ACTIVE, StoneAsk{54, kHigh + 301}));
    ASSERT_TRUE(p.send(opCodes::C2G_EQUIP_SET_STONE, SetStoneAsk{kHigh + 12, 521, 2}));
    ASSERT_TRUE(p.send(opCodes::C2G_EQUIP_SET_STONE, SetStoneAsk{12, kHigh + 521, 2}));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("no item " + std::to_string(kHigh + 11)));
    // The same ids in 32 bits are the items.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_SPLIT, SplitAsk{{11}}));
    EXPECT_EQ(p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE).removed.size(), 1u);
}

// The hero wears only a look of looks.csv that the role has unlocked; the next entry's hero record
// carries that one look as its single body.
TEST_F(GameServerAnswersTest, TheHeroWearsOnlyUnlockedLooksAndEntersWithOneBody) {
    Player p = enter("Ana");
    // Level 30, VIP 6, the pets 301, 18000 and 18006, the arena's first place, 18006 unlocked by an item.
    struct Case {
        int32_t look;
        const char* refusal;  // nullptr: worn
    } cases[] = {
        {18004, "VIP level below 8"}, {18005, "level below 50"}, {18007, "not unlocked"},
        {18009, "not the tournament's first"}, {18010, "no pet 302"}, {99999, "no look 99999"},
        {-5, "no look -5"}, {0, "no look 0"}, {18006, nullptr}, {18008, nullptr}, {18002, nullptr},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(p.send(opCodes::C2G_ROLE_APPEAR, RoleAppearBody{k.look}));
        if (k.refusal) {
            nextAnswerIsThePotion(p, 50 - static_cast<int32_t>(&k - cases) - 1);
            EXPECT_TRUE(logged(k.refusal)) << k.look;
        } else {
            EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "body"), k.look);
            nextAnswerIsThePotion(p, 50 - static_cast<int32_t>(&k - cases) - 1);
        }
    }
    p.game.reset();
    Player again = enter("Ana");
    EXPECT_EQ(std::count_if(again.hero.numbers.begin(), again.hero.numbers.end(),
                            [](const HeroNumberField& f) { return f.name == "body"; }),
              1);
    EXPECT_EQ(numberOf(again.hero.numbers, "body"), 18002);
}

// A name the server keeps and shows to others holds no C0 or C1 control character: role and account
// names, legion and combat team names. Other text of UTF-8 passes.
TEST_F(GameServerAnswersTest, NamesWithControlCharactersAreRefused) {
    const std::string bad[] = {std::string("Ana\0x", 5), "\x1b[31mRed", "Tab\tName", "Del\x7f", "Next\xc2\x85Line",
                               "Csi\xc2\x9b" "2J"};
    httplib::Client http("127.0.0.1", server->port());
    auto r = http.Post("/account/register", "account=Ctl&password=pwCtl", "application/x-www-form-urlencoded");
    ASSERT_TRUE(r);
    auto j = nlohmann::json::parse(r->body);
    Wire login(server->loginPort());
    ASSERT_TRUE(login.send(LoginOpcodes::C2L_ACCOUNT_AUTH, AccountAuthBody{j.value("uid", ""), j.value("token", ""), 1}));
    RoleListBody list;
    ASSERT_EQ(login.expect(LoginOpcodes::L2C_ROLE_LIST, list), "");
    for (const std::string& name : bad) {
        RoleCreateResultBody made;
        ASSERT_TRUE(login.send(LoginOpcodes::C2L_ROLE_CREATE, RoleCreateBody{name}));
        ASSERT_EQ(login.expect(LoginOpcodes::L2C_ROLE_CREATE_RESULT, made), "");
        EXPECT_EQ(made.result, loginResult::BAD_NAME) << name;
        std::string form = "account=";
        for (unsigned char ch : name) {
            char hexed[4];
            std::snprintf(hexed, sizeof hexed, "%%%02X", ch);
            form += hexed;
        }
        auto reg = http.Post("/account/register", form + "&password=pw", "application/x-www-form-urlencoded");
        ASSERT_TRUE(reg);
        EXPECT_EQ(nlohmann::json::parse(reg->body).value("result", -1), 4) << name;
    }
    EXPECT_TRUE(logged("refused: a control character in the name"));
    // A name of letters beyond ASCII, a no-break space among them, is kept.
    RoleCreateResultBody made;
    ASSERT_TRUE(login.send(LoginOpcodes::C2L_ROLE_CREATE, RoleCreateBody{"J\xc3\xa9r\xc3\xb4me\xc2\xa0" "D"}));
    ASSERT_EQ(login.expect(LoginOpcodes::L2C_ROLE_CREATE_RESULT, made), "");
    EXPECT_EQ(made.result, 0);

    Player p = enter("Ana");
    for (const std::string& name : bad) {
        ASSERT_TRUE(p.send(opCodes::C2G_FACTION_CREATE, LegionCreateBody{name, "", 1}));
        ASSERT_TRUE(p.send(opCodes::C2G_COMBATTEAM_CREATE, CombatTeamCreateBody{name}));
    }
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("a bad team name"));
    EXPECT_TRUE(logged("no control character"));
}

// Values of a request are checked before any sum or product is made of them: ids at the ends of
// their range are refused, never overflowed (the sanitizers of the dev build stop on overflow).
TEST_F(GameServerAnswersTest, RequestValuesAtTheEndsOfTheirRangeAreRefused) {
    Player p = enter("Ana");
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    for (int32_t id : {kMax, kMin, kMax / 10 + 1, -1})
        ASSERT_TRUE(p.send(opCodes::C2G_ROLE_PET_LIST_INFO, RolePetListAskBody{id, {301}}));
    for (auto [npc, id] : {std::pair{CHAMPION_SELLID, kMin}, {CHAMPION_SELLID, kMax}, {kMax, kMin}, {kMin, kMax}})
        ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BUY, BuyAsk{npc, id, 1, 11}));
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BUY, BuyAsk{CHAMPION_SELLID, 1000000 + CHAMPION_SELLID % 10000 * 100, kMax, 11}));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("no player " + std::to_string(kMax)));
    EXPECT_TRUE(logged("no such goods"));
}

// The debris box's draw order moves on with a kept draw only: a draw whose state cannot be written
// leaves the next draw on the same slot.
TEST_F(GameServerAnswersTest, TheDebrisBoxMovesOnOnlyWithAKeptDraw) {
    Player ana = enter("Ana");
    Player bo = enter("Bo");
    // An answer to Bo proves that the entry's own work, which may write the role's file, is done.
    nextAnswerIsThePotion(bo, 49);
    // Bo's state file cannot be written while a folder stands in its place.
    const std::string file = dir + "state/roles/" + std::to_string(bo.roleId) + ".json";
    fs::remove(file);
    fs::create_directories(file);
    ASSERT_TRUE(bo.send(opCodes::C2G_ROBBER_LOTTERY, RobberLotteryBody{0}));
    const auto drawNotKept = [&] {
        for (const auto& e : server->log())
            if (e.line().find("C2G_ROBBER_LOTTERY") != std::string::npos &&
                e.line().find("state not kept") != std::string::npos)
                return true;
        return false;
    };
    for (int waited = 0; waited < 3000 && !drawNotKept(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(drawNotKept());
    fs::remove_all(file);
    ASSERT_TRUE(ana.send(opCodes::C2G_ROBBER_LOTTERY, RobberLotteryBody{0}));
    ana.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(ana.event("ROBBER_RECV_LOTTERY")["stopIndex"].toInteger(), 7) << "the first slot of the order";
    ASSERT_TRUE(bo.send(opCodes::C2G_ROBBER_LOTTERY, RobberLotteryBody{0}));
    bo.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(bo.event("ROBBER_RECV_LOTTERY")["stopIndex"].toInteger(), 1) << "the second";
}

struct OffStoneAsk {
    int64_t equipId;
    int32_t stonePos;
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
        v("stonePos", stonePos);
    }
};
struct EntryAsk {
    int32_t entryId;
    template <class V>
    void fields(V& v) {
        v("entryId", entryId);
    }
};
struct ExchangeAsk {
    int32_t destId;
    template <class V>
    void fields(V& v) {
        v("destId", destId);
    }
};

// What the change says of an item: its count, and its stones as text ("" for none).
int32_t countIn(const ItemChangeBody& c, int32_t id) {
    for (const auto& u : c.updated)
        if (u.item.id == id) return u.item.count;
    return -1;
}

TEST_F(GameServerAnswersTest, StonesAreSetTakenOffAndComposedAndPowderBuysALegendPiece) {
    Player p = enter("Ana");
    // A guard stone (seven held, stack 521) into the blade's (12) second slot; its first holds 6101.
    ASSERT_TRUE(p.send(opCodes::C2G_EQUIP_SET_STONE, SetStoneAsk{12, 521, 2}));
    ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(countIn(c, 521), 6);
    Value gems;
    for (const auto& u : c.updated)
        if (u.item.id == 12)
            for (const auto& t : u.item.tables)
                if (t.name == "equip_gems") gems = table_util::load(t.text);
    EXPECT_EQ(gems.get(1).toInteger(), 6101);
    EXPECT_EQ(gems.get(2).toInteger(), 60131);

    // Taken off again for 20 diamonds, back on its stack.
    ASSERT_TRUE(p.send(opCodes::C2G_EQUIP_OFF_STONE, OffStoneAsk{12, 2}));
    EXPECT_EQ(countIn(p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE), 521), 7);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "gold"), 10000 - 20);

    // Three guard stones and 500 coins make one of the second level (stack 522, two held).
    ASSERT_TRUE(p.send(opCodes::C2G_EQUIP_STONE_COMPOUNDS, EntryAsk{60131}));
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(countIn(c, 521), 4);
    EXPECT_EQ(countIn(c, 522), 3);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "store_cash"), 0);

    // The wind boots for 150 of the 800 powder.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EXCHANGE, ExchangeAsk{5504}));
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_EQ(c.updated.size(), 1u);
    EXPECT_EQ(c.updated[0].item.entry, 5504);
    EXPECT_EQ(numberOf(c.updated[0].item.numbers, "equip_quality"), 103);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "legend_powder"), 800 - 150);
}

TEST_F(GameServerAnswersTest, TheUpgradeRequestsChangeTheLegendPiece) {
    Player p = enter("Ana");
    // The boots go from level 12 to 13 for 120 coins.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_EQUIP_STRENGTHEN, PieceAsk{16}));
    ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_EQ(c.updated.size(), 1u);
    EXPECT_EQ(numberOf(c.updated[0].item.numbers, "enhance_level"), 13);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "store_cash"), 500 - 120);

    // A cast is announced, then the piece carries its ratio.
    ASSERT_TRUE(p.send(opCodes::C2G_EQUIP_CAST, PieceAsk{15}));
    EXPECT_EQ(p.event("EQUIP_RESET_RETURN").get("itemUID").toInteger(), 15);
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_EQ(c.updated.size(), 1u);
    EXPECT_EQ(numberOf(c.updated[0].item.numbers, "cast_value"), 1.05);
    ASSERT_TRUE(p.send(opCodes::C2G_EQUIP_CAST_CANCEL, PieceAsk{15}));
    p.event("EQUIP_RESET_CHOOSE_RETURN");
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(numberOf(c.updated[0].item.numbers, "cast_value"), -1) << "gone";

    // A wash roll kept becomes the word table; the base ratio stays.
    ASSERT_TRUE(p.send(opCodes::C2G_EQUIP_XI_LIAN, WashAsk{15, {}}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_TRUE(p.send(opCodes::C2G_EQUIP_XI_LIAN_CHOOSE, PieceAsk{15}));
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    Value build;
    for (const auto& t : c.updated[0].item.tables)
        if (t.name == "equip_build") build = table_util::load(t.text);
    EXPECT_EQ(build.get(1).toNumber(), 0.95);
    EXPECT_EQ(build.get("wordTable").get(2).get(4).toInteger(), 50);
    for (const auto& t : c.updated[0].item.tables) EXPECT_NE(t.name, "rebuild_value");
}

TEST_F(GameServerAnswersTest, ARequestThatDoesNotHoldIsRefusedWithALogLineAndChangesNothing) {
    Player p = enter("Ana");
    struct Case {
        const char* what;
        std::function<bool()> send;
        const char* note;
    } cases[] = {
        {"a count of 0", [&] { return p.send(opCodes::C2G_ITEM_USE, ItemUseBody{1, 0}); }, "count 0"},
        {"more than the stack", [&] { return p.send(opCodes::C2G_ITEM_USE, ItemUseBody{1, 51}); }, "count 51"},
        {"no such item", [&] { return p.send(opCodes::C2G_ITEM_USE, ItemUseBody{999, 1}); }, "no item 999"},
        {"an item without a use", [&] { return p.send(opCodes::C2G_ITEM_USE, ItemUseBody{5, 1}); }, "has no use"},
        {"a compose of a wrong count", [&] { return p.send(opCodes::C2G_ITEM_USE, ItemUseBody{3, 4}); }, "5 at a time"},
        {"a piece the post does not buy", [&] { return p.send(opCodes::C2G_ITEM_TRADE_BUY, ItemTradeBuyBody{{{12, 1}}, 7}); },
         "is not bought"},
        // The first stack would be sold, the second cannot: neither is.
        {"a stack sold twice", [&] { return p.send(opCodes::C2G_ITEM_TRADE_BUY, ItemTradeBuyBody{{{1, 1}, {1, 1}}, 6}); },
         "or twice"},
        {"an empty sale", [&] { return p.send(opCodes::C2G_ITEM_TRADE_BUY, ItemTradeBuyBody{}); }, "0 stacks"},
        {"an identified piece", [&] { return p.send(opCodes::C2G_EQUIP_IDENTIFY, EquipIdentifyAskBody{11}); },
         "is identified"},
        {"a pet not held", [&] { return p.send(opCodes::C2G_PET_ACTIVE_ADVANCE, PetIdBody{7}); }, "no pet 7"},
        {"a gift that is none", [&] { return p.send(opCodes::C2G_INTIMATE_GIFTS, IntimateGiftsBody{501, 1, 1}); },
         "is no gift"},
        {"a card that is none", [&] { return p.send(opCodes::C2G_PET_SOUL_FETE, PetSoulFeteBody{501, {{6001, 1}}}); },
         "no soul card"},
        {"a worn piece put on", [&] { return p.send(opCodes::C2G_PET_SET_EQUIP, PetEquipAskBody{501, 21}); },
         "in the equipment store"},
        {"an empty line", [&] { return p.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::WORLD, "", ""}); },
         "1 to 256 bytes"},
        {"a line that is no UTF-8",
         [&] { return p.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::WORLD, "\xC3(", ""}); }, "UTF-8"},
        {"a line holding a surrogate, which the JSON writer refuses",
         [&] { return p.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::WORLD, "a\xED\xA0\x80", ""}); },
         "UTF-8"},
        {"the system channel",
         [&] { return p.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::SYSTEM, "hi", ""}); }, "channel 1"},
        {"a private line to oneself",
         [&] { return p.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::CHAT, "hi", std::to_string(p.roleId)}); },
         "partner's role id"},
        {"a one-key run to no quality",
         [&] { return p.send(opCodes::C2G_PET_RECRUIT_HOOP_EX, RecruitHoopExBody{9, 1000}); }, "no quality 9"},
    };
    int32_t potions = 50;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.send()) << c.what;
        nextAnswerIsThePotion(p, --potions);
        bool found = false;
        for (const auto& e : server->log())
            found = found || (e.result == -1 && e.note.find(c.note) != std::string::npos);
        EXPECT_TRUE(found) << c.what << ": no refusal noting \"" << c.note << "\"";
    }
}

TEST_F(GameServerAnswersTest, AMalformedOrUnknownRequestIsLoggedAndTheConnectionGoesOn) {
    Player p = enter("Ana");
    engine::PacketWriter cut;
    cut.writeU16(opCodes::C2G_ITEM_USE);
    cut.writeU16(1);  // half of the stack's id, no count
    ASSERT_TRUE(p.game->sendFrame(cut.bytes()));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("game C2G_ITEM_USE -1 account=Ana [malformed"));

    ASSERT_TRUE(p.send(opCodes::G2C_ITEM_CHANGE, EmptyBody{}));  // an id of the server's own, which no feature answers
    ASSERT_TRUE(p.game->sendFrame({0x39, 0x30}));                       // an id no message has
    nextAnswerIsThePotion(p, 48);
    EXPECT_TRUE(logged("game G2C_ITEM_CHANGE -1 account=Ana [unknown message, ignored]"));
    EXPECT_TRUE(logged("game 12345 -1 account=Ana [unknown message, ignored]"));

    Wire early(server->gamePort());
    ASSERT_TRUE(early.send(opCodes::C2G_ITEM_USE, ItemUseBody{1, 1}));
    ASSERT_TRUE(early.send(opCodes::C2G_ENTER_GAME, EnterGameBody{p.roleId, std::string(32, 'a')}));
    EnterGameAnswerBody refused;
    EXPECT_EQ(early.expect(opCodes::G2C_ENTER_GAME, refused), "") << "no answer before the entry";
    EXPECT_TRUE(logged("game C2G_ITEM_USE -1 [before the entry, ignored]"));
}

TEST_F(GameServerAnswersTest, ThePetRequestsMoveTheirPiecesAndChangeThePet) {
    Player p = enter("Ana");
    // The sword goes on the fox and back.
    ASSERT_TRUE(p.send(opCodes::C2G_PET_SET_EQUIP, PetEquipAskBody{501, 11}));
    ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_EQ(c.updated.size(), 1u);
    EXPECT_EQ(c.updated[0].store, 4);
    EXPECT_EQ(numberOf(c.updated[0].item.numbers, "owner_id"), 501);
    ASSERT_EQ(c.removed.size(), 1u);
    EXPECT_EQ(c.removed[0].store, 2);
    // A second weapon on the fox sends the first back.
    ASSERT_TRUE(p.send(opCodes::C2G_PET_SET_EQUIP, PetEquipAskBody{501, 12}));
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(c.updated.size(), 2u);
    EXPECT_EQ(c.removed.size(), 2u);
    ASSERT_TRUE(p.send(opCodes::C2G_PET_OFF_EQUIP, PetEquipAskBody{501, 12}));
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_EQ(c.updated.size(), 1u);
    EXPECT_EQ(c.updated[0].store, 2);
    EXPECT_EQ(numberOf(c.updated[0].item.numbers, "owner_id"), -1);

    ASSERT_TRUE(p.send(opCodes::C2G_PET_SOUL_FETE, PetSoulFeteBody{501, {{30001, 3}}}));
    c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(c.updated[0].item.count, 7);
    PetUpdateBody u = p.expect<PetUpdateBody>(opCodes::G2C_PET_UPDATE);
    EXPECT_EQ(u.pet.id, 501);
    EXPECT_EQ(numberOf(u.pet.numbers, "xp"), 300);

    ASSERT_TRUE(p.send(opCodes::C2G_INTIMATE_GIFTS, IntimateGiftsBody{501, 5, 2}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(numberOf(p.expect<PetUpdateBody>(opCodes::G2C_PET_UPDATE).pet.numbers, "intimate"), 260 + 40);

    ASSERT_TRUE(p.send(opCodes::C2G_PET_BREAK_THROUGH, PetEntryBody{301}));
    EXPECT_EQ(p.expect<PetBreakThroughBody>(opCodes::G2C_PET_BREAK_THROUGH).breakThroughLevel, 1);
    ASSERT_TRUE(p.send(opCodes::C2G_PET_BREAK_THROUGH, PetEntryBody{301}));
    EXPECT_EQ(p.expect<PetBreakThroughBody>(opCodes::G2C_PET_BREAK_THROUGH).breakThroughLevel, 2);
    ASSERT_TRUE(p.send(opCodes::C2G_PET_ACTIVE_ADVANCE, PetIdBody{503}));
    PetActiveAdvanceBody awake = p.expect<PetActiveAdvanceBody>(opCodes::G2C_PET_ACTIVE_ADVANCE);
    EXPECT_EQ(awake.petEntry, 18006);
    EXPECT_EQ(awake.activeLevel, 1);
    ASSERT_TRUE(p.send(opCodes::C2G_PET_ENTER_INTERACT, PetIdBody{501}));
    PetInteractCountBody charges = p.expect<PetInteractCountBody>(opCodes::G2C_PET_INTERACT_COUNT);
    EXPECT_EQ(charges.interactCount, 3);
    EXPECT_EQ(charges.interval, -1);
}

TEST_F(GameServerAnswersTest, TheCircleTurnsThroughTheGenericEvent) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_ENTER_PET_RECRUIT_HOOP, EmptyBody{}));
    Value circle = p.event("PET_ENTER_HOOP");
    EXPECT_EQ(circle["quality"].toInteger(), 1);
    EXPECT_EQ(circle["freeHoopCount"].toInteger(), 1);
    EXPECT_EQ(circle["turnCost"].toInteger(), 20);
    EXPECT_EQ(circle["petToShow"][2].toInteger(), 18001);

    ASSERT_TRUE(p.send(opCodes::C2G_PET_RECRUIT_HOOP, EmptyBody{}));  // the free turn
    circle = p.event("PET_HOOP_UPDATE");
    EXPECT_EQ(circle["quality"].toInteger(), 2);
    EXPECT_EQ(circle["freeHoopCount"].toInteger(), 0);
    ASSERT_TRUE(p.send(opCodes::C2G_PET_RECRUIT_HOOP, EmptyBody{}));  // paid
    EXPECT_EQ(p.event("PET_HOOP_UPDATE")["quality"].toInteger(), 3);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "gold"), 10000 - 30);

    // To the gold circle within 100 diamonds: one turn (50; the next, 80, would pass the bound).
    ASSERT_TRUE(p.send(opCodes::C2G_PET_RECRUIT_HOOP_EX, RecruitHoopExBody{5, 100}));
    Value turns = p.event("ONE_KEY_TURN_RESULT")["result"];
    EXPECT_EQ(turns.len(), 1u);
    EXPECT_EQ(turns[1].toInteger(), 4);
    EXPECT_EQ(p.event("PET_HOOP_UPDATE")["quality"].toInteger(), 4);
}

TEST_F(GameServerAnswersTest, ASamplePlayersCardAndDetailsComeByNameOrId) {
    Player p = enter("Ana");
    for (const char* asked : {"Ann", "20002"}) {
        SCOPED_TRACE(asked);
        ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_GET_CARD, PlayerCardAskBody{asked}));
        PlayerCardBody card = p.expect<PlayerCardBody>(opCodes::G2C_PLAYER_CARD);
        EXPECT_EQ(card.roleId, 20002);
        EXPECT_EQ(card.level, 35);
        ASSERT_EQ(card.fazhenInfo.size(), 6u);
        EXPECT_EQ(card.fazhenInfo[1].state, 3);
        EXPECT_EQ(card.fazhenInfo[2].state, 1);
    }
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_DETAILED_INFO, RoleDetailAskBody{20002, opSelectPlayerInfo::BattleTypeInfo, 1}));
    RoleDetailPetsBody pets = p.expect<RoleDetailPetsBody>(opCodes::G2C_ROLE_DETAILED_PETS);
    EXPECT_EQ(pets.index, 1);
    ASSERT_EQ(pets.pets.size(), 3u);
    EXPECT_EQ(pets.pets[2].entry, 18006);
    // Every pet wears pieces, one of them the full gold suit of the star resonance.
    EXPECT_EQ(pets.pieces.size(), 10u);
    EXPECT_EQ(std::count_if(pets.pieces.begin(), pets.pieces.end(),
                            [&](const DetailWornField& w) { return w.owner == pets.pets[1].id; }),
              4);
    EXPECT_EQ(pets.stones.size(), 4u);
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_DETAILED_INFO, RoleDetailAskBody{20002, opSelectPlayerInfo::FairyInfo, 0}));
    RoleDetailFairyBody fairy = p.expect<RoleDetailFairyBody>(opCodes::G2C_ROLE_DETAILED_FAIRY);
    EXPECT_EQ(fairy.entryId, 18101);
    EXPECT_EQ(fairy.pieces.size(), 2u);
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_DETAILED_INFO, RoleDetailAskBody{20002, opSelectPlayerInfo::WingInfo, 0}));
    RoleDetailWingBody wing = p.expect<RoleDetailWingBody>(opCodes::G2C_ROLE_DETAILED_WING);
    EXPECT_EQ(wing.skillList, (std::vector<int32_t>{0, 101, 0, 102}));
    EXPECT_EQ(wing.baseProperty.size(), 4u);

    // Nobody of that name, nobody of that id, a check of nothing: refused, and the connection goes on.
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_GET_CARD, PlayerCardAskBody{"Nobody"}));
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_DETAILED_INFO, RoleDetailAskBody{7, opSelectPlayerInfo::WingInfo, 0}));
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_DETAILED_INFO, RoleDetailAskBody{20002, 9, 0}));
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_GET_CARD, PlayerCardAskBody{"Ann"}));
    EXPECT_EQ(p.expect<PlayerCardBody>(opCodes::G2C_PLAYER_CARD).roleName, "Ann");
    EXPECT_TRUE(logged("no player \"Nobody\""));
    EXPECT_TRUE(logged("no player 7"));
    EXPECT_TRUE(logged("checkType 9 asks for nothing"));
}

TEST_F(GameServerAnswersTest, TheFairyRerollsUnderItsLocksAndSetsItsSkills) {
    Player p = enter("Ana");
    ASSERT_EQ(p.fairies.fairyList.size(), 1u);
    const FairyInfoBody& sample = p.fairies.fairyList[0];
    EXPECT_EQ(sample.entryId, 18101);
    EXPECT_EQ(sample.wuQi, 41);
    EXPECT_TRUE(sample.remakeProperty.empty());
    ASSERT_NE(itemOf(p.bag, 43), nullptr) << "the unworn piece in the bag's fairy store";

    // Two locks: the one lock item pays the first, 20 diamonds the second; two attributes are rolled.
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_REFORM, FairyReformBody{18101, {17, 18}}));
    EXPECT_EQ(p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE).removed.size(), 1u) << "the lock item is used up";
    FairyListBody rolled = p.expect<FairyListBody>(opCodes::G2C_FAIRY_LIST);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "gold"), 10000 - opFairyConfig::ReformGold);
    ASSERT_EQ(rolled.fairyList[0].remakeProperty.size(), 2u);
    EXPECT_EQ(rolled.fairyList[0].remakeProperty[0].field, 19);
    // A second roll waits for the choice; accepting makes the roll the growth values.
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_REFORM, FairyReformBody{18101, {}}));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("a roll waits"));
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_REFORM_SURE, FairyEntryBody{18101}));
    FairyListBody kept = p.expect<FairyListBody>(opCodes::G2C_FAIRY_LIST);
    EXPECT_TRUE(kept.fairyList[0].remakeProperty.empty());

    // A skill moves into slot 2 and out of the slot it held.
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_SET_SKILL, FairySetSkillBody{18101, 2, 101}));
    EXPECT_EQ(p.expect<FairyListBody>(opCodes::G2C_FAIRY_LIST).fairyList[0].skillList, (std::vector<int32_t>{0, 101, 0, 0, 0}));
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_SET_SKILL, FairySetSkillBody{18101, 6, 101}));
    // A skill the server does not know, or one above the fairy's level 3, is refused.
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_SET_SKILL, FairySetSkillBody{18101, 3, 999}));
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_SET_SKILL, FairySetSkillBody{18101, 3, 103}));
    nextAnswerIsThePotion(p, 48);
    EXPECT_TRUE(logged("no fairy skill 999"));
    EXPECT_TRUE(logged("skill 103 unlocks at level 5"));
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_SET_SKILL, FairySetSkillBody{18101, 3, 102}));
    EXPECT_EQ(p.expect<FairyListBody>(opCodes::G2C_FAIRY_LIST).fairyList[0].skillList, (std::vector<int32_t>{0, 101, 102, 0, 0}));
}

TEST_F(GameServerAnswersTest, TheFairyFollowsIsFedWearsItsPiecesAndExchangesForOne) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_SET_STATE, FairySetStateBody{opFairyState::unfollow, 18101}));
    EXPECT_EQ(p.expect<FairyListBody>(opCodes::G2C_FAIRY_LIST).fairyList[0].state, opFairyState::unfollow);

    // Five fruits give 250 experience over the 120 held: level 3 (300 to fill) becomes 4 with 70.
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_DEVELOP, FairyDevelopBody{18101, {{95, 5}}}));
    EXPECT_EQ(p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE).removed.size(), 1u);
    const FairyListBody fed = p.expect<FairyListBody>(opCodes::G2C_FAIRY_LIST);
    EXPECT_EQ(fed.fairyList[0].level, 4);
    EXPECT_EQ(fed.fairyList[0].xp, 70);

    // The shoes go on the empty slot; the second weapon takes the worn one's place, which goes back.
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_ON_EQUIP, FairyEquipBody{18101, 97}));
    EXPECT_EQ(p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE).updated.size(), 1u);
    EXPECT_EQ(p.expect<FairyListBody>(opCodes::G2C_FAIRY_LIST).fairyList[0].xieZi, 97);
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_ON_EQUIP, FairyEquipBody{18101, 98}));
    EXPECT_EQ(p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE).updated.size(), 2u);
    EXPECT_EQ(p.expect<FairyListBody>(opCodes::G2C_FAIRY_LIST).fairyList[0].wuQi, 98);
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_OFF_EQUIP, FairyEquipBody{18101, 97}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(p.expect<FairyListBody>(opCodes::G2C_FAIRY_LIST).fairyList[0].xieZi, 0);
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_OFF_EQUIP, FairyEquipBody{18101, 43}));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("the fairy wears no piece 43"));

    // Diamonds buy a piece; the sample's powder is short of the price.
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_EQUIP_EXCHANGE, FairyExchangeBody{opFairyExchangeConfig::RMB}));
    EXPECT_EQ(p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE).updated.size(), 1u);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "gold"),
              10000 - opFairyExchangeConfig::needRMB);
    ASSERT_TRUE(p.send(opCodes::C2G_FAIRY_EQUIP_EXCHANGE, FairyExchangeBody{opFairyExchangeConfig::Powder}));
    nextAnswerIsThePotion(p, 48);
    EXPECT_TRUE(logged("too little legend_powder"));
}

TEST_F(GameServerAnswersTest, TheWingIsFedAgainstItsBlessBarAndWearsItsLooks) {
    Player p = enter("Ana");
    EXPECT_EQ(p.wing.isActive, 1);
    EXPECT_EQ(p.wing.level, 3);
    EXPECT_EQ(p.wing.unlockModelList, (std::vector<int32_t>{90057, 90058}));
    ASSERT_EQ(p.wingFailures.size(), 1u);
    EXPECT_EQ(p.wingFailures[0].key, opSaveRecordKey::wingFaileCount);
    EXPECT_EQ(p.wingFailures[0].values, (std::vector<int32_t>{2}));
    ASSERT_NE(itemOf(p.bag, 8), nullptr) << "the activation item";

    // Level 3 holds 100 at 20 a failure: three more fail, the next raises the level and empties the bar.
    ASSERT_TRUE(p.send(opCodes::C2G_WING_DEVELOP, WingDevelopBody{{{6, 3}}}));
    ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(c.removed.size(), 1u);
    EXPECT_EQ(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).saveRecords[0].values, (std::vector<int32_t>{5}));
    EXPECT_EQ(p.expect<WingInfoBody>(opCodes::G2C_WING_INFO).level, 3);
    ASSERT_TRUE(p.send(opCodes::C2G_WING_DEVELOP, WingDevelopBody{{{7, 1}}}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).saveRecords[0].values, (std::vector<int32_t>{0}));
    EXPECT_EQ(p.expect<WingInfoBody>(opCodes::G2C_WING_INFO).level, 4);

    // Wearing: an owned look is worn; one not owned is refused and sends nothing.
    ASSERT_TRUE(p.send(opCodes::C2G_WING_SET_STATE, WingSetStateBody{opWingState::On, 90057}));
    WingInfoBody worn = p.expect<WingInfoBody>(opCodes::G2C_WING_INFO);
    EXPECT_EQ(worn.currentModel, 90057);
    EXPECT_EQ(worn.state, opWingState::On);
    ASSERT_TRUE(p.send(opCodes::C2G_WING_SET_STATE, WingSetStateBody{opWingState::On, 90060}));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("look 90060 is not unlocked"));
    // An active wing is not activated again.
    ASSERT_TRUE(p.send(opCodes::C2G_WING_ACTIVE, EmptyBody{}));
    nextAnswerIsThePotion(p, 48);

    // The blessing look takes its two tokens at once: one is refused and spends nothing; two unlock
    // it, and it can be worn.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE, ItemUseBody{9, 1}));
    nextAnswerIsThePotion(p, 47);
    EXPECT_TRUE(logged("the look takes 2 at once, not 1"));
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE, ItemUseBody{9, 2}));
    EXPECT_EQ(p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE).removed.size(), 1u);
    EXPECT_EQ(p.expect<WingInfoBody>(opCodes::G2C_WING_INFO).unlockModelList.back(), 90060);
    ASSERT_TRUE(p.send(opCodes::C2G_WING_SET_STATE, WingSetStateBody{opWingState::On, 90060}));
    EXPECT_EQ(p.expect<WingInfoBody>(opCodes::G2C_WING_INFO).currentModel, 90060);
}

TEST_F(GameServerAnswersTest, AStoneGoesIntoTheOpenSlotOfItsColourOnceItTakesEffect) {
    Player p = enter("Ana");
    ASSERT_TRUE(std::any_of(p.bag.begin(), p.bag.end(), [](const ItemStoreBody& s) { return s.store == 9; }))
        << "the stones";
    // The Sky stone (54) waits for its book; the wanderer's blue slot is locked; the fox's is open.
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_ACTIVE, StoneAsk{54, 301}));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("the stone is locked"));
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_ACTIVE, StoneAsk{53, 18000}));
    nextAnswerIsThePotion(p, 48);
    EXPECT_TRUE(logged("the slot is locked"));
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_ACTIVE, StoneAsk{53, 301}));
    const PetUpdateBody update = p.expect<PetUpdateBody>(opCodes::G2C_PET_UPDATE);
    EXPECT_EQ(update.pet.entry, 301);
    ASSERT_EQ(update.pet.tables.size(), 1u);
    EXPECT_EQ(update.pet.tables[0].name, "magicStoneActiveList");
    EXPECT_EQ(update.pet.tables[0].text, "{[1100]=7110, [1101]=7111, [1102]=0}");
}

TEST_F(GameServerAnswersTest, TheWingsSkillsSlotsAndSkillBookBoardAnswerFromTheSample) {
    Player p = enter("Ana");
    ASSERT_NE(itemOf(p.bag, 19), nullptr) << "the book 40211";
    // The next frames by id, in whatever order the answer writes them.
    auto frames = [&](size_t n) {
        std::map<uint16_t, std::vector<uint8_t>> got;
        for (size_t i = 0; i < n; ++i) {
            auto [id, frame] = p.game->next();
            got[id] = frame;
        }
        return got;
    };
    ASSERT_TRUE(p.send(opCodes::C2G_WING_SET_SKILL, WingSetSkillBody{{102, 101}}));
    EXPECT_EQ(p.expect<WingInfoBody>(opCodes::G2C_WING_INFO).skillList, (std::vector<int32_t>{102, 101, 0, 0}));
    ASSERT_TRUE(p.send(opCodes::C2G_WING_SET_SKILL, WingSetSkillBody{{101, 101}}));
    nextAnswerIsThePotion(p, 49);

    // Slot 2 takes two keys; the book implants its skill into the first empty open slot.
    ASSERT_TRUE(p.send(opCodes::C2G_WING_OPEN_HOLE, EmptyBody{}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(p.expect<WingInfoBody>(opCodes::G2C_WING_INFO).skillSlot, 2);
    ASSERT_TRUE(p.send(opCodes::C2G_WING_IMPLANT_SKILL, WingImplantSkillBody{19, opWingSkillImplantType::item, 201}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    WingInfoBody wing = p.expect<WingInfoBody>(opCodes::G2C_WING_INFO);
    EXPECT_EQ(wing.advancedSkillList[0], 201);
    EXPECT_EQ(wing.unlockSkillList.back(), 201);
    ASSERT_TRUE(p.send(opCodes::C2G_WING_IMPLANT_SKILL, WingImplantSkillBody{0, opWingSkillImplantType::skill, 202}));
    nextAnswerIsThePotion(p, 48);
    EXPECT_TRUE(logged("skill 202 is not unlocked"));

    // The board: no library at first; the first refresh is free and fills eighteen cells.
    ASSERT_TRUE(p.send(opCodes::C2G_WING_ENTER_SKILL_LOTTERY, EmptyBody{}));
    EXPECT_TRUE(p.expect<WingSkillBookLibBody>(opCodes::G2C_WING_SKILL_BOOK_LIB).cells.empty());
    ASSERT_TRUE(p.send(opCodes::C2G_WING_SKILL_LOTTERY_LIB, WingSkillLotteryLibBody{opWingSkillBookLib::rmbGold}));
    auto lib = frames(2);
    EXPECT_EQ(bodyOf<HeroInfoUpdateBody>(lib[opCodes::G2C_HERO_INFO_UPDATE]).saveRecords[0].key, opSaveRecordKey::bookLotteryCount);
    const WingSkillBookLibBody cells = bodyOf<WingSkillBookLibBody>(lib[opCodes::G2C_WING_SKILL_BOOK_LIB]);
    ASSERT_EQ(cells.cells.size(), 18u);

    // A spin gives a book of the library and says so with SERVER_RETURN_BOOK; the book turns into energy.
    ASSERT_TRUE(p.send(opCodes::C2G_WING_SKILL_LOTTERY, WingSkillLotteryBody{opWingSkillBookLotteryType::rmbGold}));
    auto spin = frames(3);
    ASSERT_TRUE(spin.count(opCodes::G2C_FIRE_EVENT));
    const ServerEventBody won = bodyOf<ServerEventBody>(spin[opCodes::G2C_FIRE_EVENT]);
    EXPECT_EQ(won.eventName, "SERVER_RETURN_BOOK");
    const int64_t entry = table_util::load(won.record)["item"]["entry"].toInteger();
    EXPECT_TRUE(std::any_of(cells.cells.begin(), cells.cells.end(), [&](const WingBookCellBody& c) { return c.entry == entry; }));
    const ItemChangeBody given = bodyOf<ItemChangeBody>(spin[opCodes::G2C_ITEM_CHANGE]);
    ASSERT_FALSE(given.updated.empty());
    ASSERT_TRUE(p.send(opCodes::C2G_WING_SKILL_BOOK_ENERGY, WingSkillBookEnergyBody{given.updated[0].item.id, 1}));
    auto energy = frames(2);
    EXPECT_TRUE(energy.count(opCodes::G2C_ITEM_CHANGE));
    EXPECT_TRUE(energy.count(opCodes::G2C_HERO_INFO_UPDATE));
}

TEST_F(GameServerAnswersTest, ChatLinesReachTheirChannelAndPrivateLinesTheirPartner) {
    Player ana = enter("Ana");
    Player bo = enter("Bo");
    ASSERT_TRUE(ana.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::WORLD, "hello all", ""}));
    for (Player* p : {&ana, &bo}) {
        ChannelMsgBody line = p->expect<ChannelMsgBody>(opCodes::G2C_CHANNEL_MSG);
        EXPECT_EQ(line.data, "hello all");
        EXPECT_EQ(line.roleId, ana.roleId);
        EXPECT_EQ(line.name, "Ana");
        EXPECT_EQ(line.VipLevel, 6);
    }
    // A team line: the hero has no team here, so it comes back to the sender alone.
    ASSERT_TRUE(bo.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::TEAM, "team?", ""}));
    EXPECT_EQ(bo.expect<ChannelMsgBody>(opCodes::G2C_CHANNEL_MSG).data, "team?");

    ASSERT_TRUE(ana.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::CHAT, "psst", std::to_string(bo.roleId)}));
    EXPECT_EQ(bo.expect<ChannelMsgBody>(opCodes::G2C_CHANNEL_MSG).data, "psst");
    EXPECT_EQ(ana.expect<ChannelMsgBody>(opCodes::G2C_CHANNEL_MSG).channel, channelType::CHAT) << "the sender's copy";

    // A partner who is not in the game gets the line at the entry.
    // A role leaves the game once the server has seen its connection close (bounded wait).
    auto leave = [&](Player& p) {
        p.game.reset();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (server->rolesInGame().size() != 2 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(server->rolesInGame().size(), 2u);
    };
    Player cy = enter("Cy");
    const int32_t cyId = cy.roleId;
    leave(cy);
    ASSERT_TRUE(ana.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::CHAT, "later", std::to_string(cyId)}));
    ana.expect<ChannelMsgBody>(opCodes::G2C_CHANNEL_MSG);
    Player back = enter("Cy");
    EXPECT_EQ(back.expect<ChannelMsgBody>(opCodes::G2C_CHANNEL_MSG).data, "later");

    // Lines kept for partners away are bounded by partner too, since a sender names any role id:
    // the partner who waits longest gives way.
    leave(back);
    ASSERT_TRUE(ana.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::CHAT, "lost", std::to_string(cyId)}));
    ana.expect<ChannelMsgBody>(opCodes::G2C_CHANNEL_MSG);
    for (int32_t nobody = 90001; nobody <= 90256; ++nobody) {
        ASSERT_TRUE(ana.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::CHAT, "x", std::to_string(nobody)}));
        ASSERT_EQ(ana.expect<ChannelMsgBody>(opCodes::G2C_CHANNEL_MSG).data, "x");
    }
    Player again = enter("Cy");
    ASSERT_TRUE(ana.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::WORLD, "now", ""}));
    EXPECT_EQ(again.expect<ChannelMsgBody>(opCodes::G2C_CHANNEL_MSG).data, "now") << "the kept line gave way";
    for (Player* p : {&ana, &bo}) p->expect<ChannelMsgBody>(opCodes::G2C_CHANNEL_MSG);

    ASSERT_TRUE(bo.send(opCodes::C2G_CHANNEL_RECARD_SEND, ChannelRecordAskBody{channelType::WORLD}));
    EXPECT_EQ(bo.expect<ChannelMsgBody>(opCodes::G2C_CHANNEL_MSG).data, "hello all");
}

TEST_F(GameServerAnswersTest, TheStateOfARoleIsKeptAcrossARestart) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE, ItemUseBody{1, 1}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE, ItemUseBody{2, 1}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    ASSERT_TRUE(p.send(opCodes::C2G_PET_ACTIVE_ADVANCE, PetIdBody{503}));
    p.expect<PetActiveAdvanceBody>(opCodes::G2C_PET_ACTIVE_ADVANCE);
    p.game.reset();
    EXPECT_FALSE(fs::exists(dir + "state/roles/" + std::to_string(p.roleId) + ".json.tmp"));

    restart();
    Player again = enter("Ana");
    EXPECT_EQ(again.roleId, p.roleId);
    EXPECT_EQ(again.createTime, kTime);
    ASSERT_NE(itemOf(again.bag, 1), nullptr);
    EXPECT_EQ(itemOf(again.bag, 1)->count, 49);
    EXPECT_EQ(itemOf(again.bag, 2), nullptr);
    EXPECT_EQ(numberOf(again.hero.numbers, "gold"), 10500);
    for (const auto& pet : again.pets.pets)
        if (pet.id == 503) {
            EXPECT_EQ(numberOf(pet.numbers, "activeLevel"), 1);
        }
}

TEST_F(GameServerAnswersTest, AStateThatCannotBeWrittenLeavesTheRoleAsItWas) {
    Player p = enter("Ana");
    // The file beside the state file cannot be made: a folder stands in its place. The entry's own
    // save may still be writing that file, so the folder is made once the file has gone (bounded).
    const std::string tmp = dir + "state/roles/" + std::to_string(p.roleId) + ".json.tmp";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::error_code made;
    while (!fs::create_directories(tmp, made) && !fs::is_directory(tmp) && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    ASSERT_TRUE(fs::is_directory(tmp)) << made.message();
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE, ItemUseBody{2, 1}));
    ASSERT_TRUE(p.send(opCodes::C2G_ENTER_PET_RECRUIT_HOOP, EmptyBody{}));  // reads only: answered
    p.event("PET_ENTER_HOOP");
    EXPECT_TRUE(logged("game C2G_ITEM_USE -1 account=Ana [entry 6201 x1; state not kept]"));
    fs::remove(dir + "state/roles/" + std::to_string(p.roleId) + ".json.tmp");
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_USE, ItemUseBody{2, 1}));
    EXPECT_EQ(p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE).removed.size(), 1u);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "gold"), 10500)
        << "the charm refused before was not spent";
}

TEST_F(GameServerAnswersTest, AnOldStateWithoutCreationTimesLoadsWithTimeZero) {
    Player p = enter("Ana");
    p.game.reset();
    server.reset();
    // The state as a server before the account files kept it: one state.json, without the times.
    nlohmann::json j = {{"accounts", nlohmann::json::array()}, {"roles", nlohmann::json::array()},
                        {"lastRoles", nlohmann::json::array()}};
    for (const auto& f : fs::directory_iterator(dir + "state/accounts")) {
        const nlohmann::json one = nlohmann::json::parse(test::readFile(f.path().string()));
        for (const auto& [key, list] : one.items())
            for (const auto& record : list) j[key].push_back(record);
    }
    for (auto& r : j["roles"]) r.erase("createTime");
    fs::remove_all(dir + "state/accounts");
    test::writeFile(dir + "state/state.json", j.dump());
    ASSERT_TRUE(startServer());
    EXPECT_FALSE(fs::exists(dir + "state/state.json")) << "written out as account files and set aside";
    EXPECT_TRUE(fs::exists(dir + "state/state.json.old"));
    EXPECT_EQ(enter("Ana").createTime, 0u);
}

TEST_F(GameServerAnswersTest, TheTimedScriptPushesEventsAndStartsActivitiesOnTheServersClock) {
    test::writeFile(dir + "data/timed.csv",
                    "after,at,action,name,record,for\n"
                    "5,,event,GAME_SERVER_EVENT_BROADCAST,{serverEvent=1},\n"
                    ",+100,start,LegionWarfare,{round=2},50\n"
                    ",+200,stop,SkyTower,,\n");
    restart();
    Player p = enter("Ana");
    // Before its time a row does nothing: the next frame is the answer to a request.
    server->setServerTime(kTime + 4);
    server->pumpTimed();
    nextAnswerIsThePotion(p, 49);

    server->setServerTime(kTime + 5);
    server->pumpTimed();
    EXPECT_EQ(p.event("GAME_SERVER_EVENT_BROADCAST")["serverEvent"].toInteger(), 1);

    server->setServerTime(kTime + 100);
    server->pumpTimed();
    ActivityListBody list = p.expect<ActivityListBody>(opCodes::G2C_ACTIVITY_LIST);
    auto legion = std::find_if(list.activities.begin(), list.activities.end(),
                               [](const auto& a) { return a.id == "LegionWarfare"; });
    ASSERT_NE(legion, list.activities.end());
    EXPECT_EQ(legion->startTime, kTime + 100);
    EXPECT_EQ(legion->endTime, kTime + 150);
    EXPECT_EQ(legion->info, "{round=2}");

    // A role entering later has its own clock for the session rows, and the list as it stands.
    Player bo = enter("Bo");
    EXPECT_TRUE(std::any_of(bo.activities.activities.begin(), bo.activities.activities.end(),
                            [](const auto& a) { return a.id == "LegionWarfare"; }));
    server->setServerTime(kTime + 104);
    server->pumpTimed();
    nextAnswerIsThePotion(bo, 49);
    server->setServerTime(kTime + 105);
    server->pumpTimed();
    EXPECT_EQ(bo.event("GAME_SERVER_EVENT_BROADCAST")["serverEvent"].toInteger(), 1);
    server->setServerTime(kTime + 200);
    server->pumpTimed();
    for (Player* who : {&p, &bo}) {
        list = who->expect<ActivityListBody>(opCodes::G2C_ACTIVITY_LIST);
        EXPECT_TRUE(std::none_of(list.activities.begin(), list.activities.end(),
                                 [](const auto& a) { return a.id == "SkyTower"; }));
    }
    nextAnswerIsThePotion(p, 48);  // Ana's row ran once
}

TEST_F(GameServerAnswersTest, DataThatDoesNotReadStopsTheStartNamingTheFile) {
    const struct {
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        {"bag.json", "{\"stores\": [", "bag.json is not JSON"},
        {"bag.json", "{\"stores\": [{\"store\": 1, \"items\": [{\"id\": 1, \"entry\": 6001, \"cnt\": 5}]}]}",
         "no field \"cnt\""},
        {"bag.json", "{\"stores\": [{\"store\": 1, \"items\": [{\"id\": 1, \"entry\": 6001, \"count\": 5}, "
                     "{\"id\": 1, \"entry\": 6002, \"count\": 1}]}]}",
         "stands twice"},
        {"bag.json", "{\"stores\": [{\"store\": 1, \"items\": [{\"id\": 1, \"entry\": 6001, \"count\": 3000000000}]}]}",
         "out of range"},
        {"pets.json", "{\"pets\": [{\"id\": 1, \"entry\": 301, \"numbers\": {\"level\": \"high\"}}]}", "not a number"},
        {"item-rules.csv", "entry,price\n6001,5\n", "no column \"price\""},
        {"item-rules.csv", "entry,use\n6001,drink\n", "use is consume"},
        {"timed.csv", "after,at,action,name,record,for\n5,,jump,X,,\n", "action is event, start or stop"},
        {"timed.csv", "after,at,action,name,record,for\n5,,event,NO_SUCH_EVENT,,\n", "no event NO_SUCH_EVENT"},
        {"timed.csv", "after,at,action,name,record,for\n5,,event,HERO_INFO_UPDATE,os.exit(1),\n", "record:"},
        {"timed.csv", "after,at,action,name,record,for\n5,+5,event,HERO_INFO_UPDATE,,\n", "either after"},
        {"activities.csv", "id,start,end,info\nWarfare,soon,,\n", "start and end are times"},
        {"activities.csv", "id,start,end,info\nWarfare,+10,+5,\n", "the end lies before the start"},
        {"activities.csv", "id,start,end,info\nNoSuchFair,,,\n", "no activity of ActivityDefine"},
        {"activities.csv", "id,start,end,info\nWarfare,,,7\n", "record: no table"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir + "data");
        fs::copy(RPG_DATA_DIR "/game-server", dir + "data", fs::copy_options::recursive);
        test::writeFile(dir + std::string("data/") + c.file, c.text);
        server.reset();
        GameServer::Options o;
        o.dataDir = dir + "data";
        GameServer broken(o);
        EXPECT_FALSE(broken.start()) << c.file << ": " << c.text;
        EXPECT_NE(broken.error().find(c.file), std::string::npos) << broken.error();
        EXPECT_NE(broken.error().find(c.error), std::string::npos) << broken.error();
    }
}

// A save record of hero.csv travels as numbers or, for a text or a table, in the saved-table form.
TEST_F(GameServerAnswersTest, TheActivityListTheQuizAndTheBossBoardFollowTheServersClock) {
    test::ScopedTimeZone zone("CST-8");
    constexpr uint32_t kTuesday2140 = 1798387200 + 86400 + 21 * 3600 + 40 * 60;  // local, UTC+8
    Player p = enter("Ana");
    server->setServerTime(kTuesday2140);
    ActivityTimeInfoBody ask;
    ask.actIndexList = {OrdinaryActivityIndex::ZHONGJIMOLONG, OrdinaryActivityIndex::DATI,
                        OrdinaryActivityIndex::SHENDIAN, OrdinaryActivityIndex::DEADFIELD};
    ASSERT_TRUE(p.send(opCodes::C2G_ACTIVITY_TIME_INFO, ask));
    const Value open = p.event("ACTIVITY_STATE_LIST")["stateList"];
    EXPECT_TRUE(open.get(int64_t{OrdinaryActivityIndex::SHENDIAN}).truthy());
    EXPECT_TRUE(open.get(int64_t{OrdinaryActivityIndex::DATI}).isNil()) << "the quiz closed at 21:00";
    EXPECT_TRUE(open.get(int64_t{OrdinaryActivityIndex::ZHONGJIMOLONG}).isNil());

    ASSERT_TRUE(p.send(opCodes::C2G_WORLDQUESTION_QUERY, EmptyBody{}));
    EXPECT_EQ(p.event("ACTIVITY_QUESTION_STATE")["state"].toInteger(), 1);
    server->setServerTime(kTuesday2140 - 60 * 60);  // 20:40
    ASSERT_TRUE(p.send(opCodes::C2G_WORLDQUESTION_QUERY, EmptyBody{}));
    EXPECT_EQ(p.event("ACTIVITY_QUESTION_STATE")["state"].toInteger(), 2);

    ASSERT_TRUE(p.send(opCodes::C2G_WORLDBOSS_DAMAGE_RANK, EmptyBody{}));
    const WorldBossRankBody board = p.expect<WorldBossRankBody>(opCodes::G2C_WORLDBOSS_DAMAGE_RANK);
    ASSERT_EQ(board.ranks.size(), 5u);
    EXPECT_EQ(board.lastKillName, "Bran");
    double shares = 0;
    for (size_t i = 0; i < board.ranks.size(); ++i) {
        shares += board.ranks[i].percent;
        if (i > 0) {
            EXPECT_GE(board.ranks[i - 1].damage, board.ranks[i].damage) << "best first";
        }
    }
    EXPECT_NEAR(shares, 100, 1e-6);
}

TEST(GameServerHeroFile, SavedRecordsKeepTheirTextForm) {
    const std::string path = test::makeTempDir("game-hero") + "hero.csv";
    test::writeFile(path, "kind,name,value\nrecord,101,1003 1004\nsaved,7002,'att'\nsaved,60,{[60001]=1;[60003]=0}\n");
    HeroInfoUpdateBody hero;
    std::string error;
    ASSERT_TRUE(GameServer::readHero(path, hero, error)) << error;
    ASSERT_EQ(hero.saveRecords.size(), 3u);
    EXPECT_EQ(hero.saveRecords[0].values, (std::vector<int32_t>{1003, 1004}));
    EXPECT_EQ(hero.saveRecords[0].saved, "");
    EXPECT_EQ(hero.saveRecords[1].key, 7002);
    EXPECT_EQ(hero.saveRecords[1].saved, "'att'");
    EXPECT_TRUE(hero.saveRecords[1].values.empty());
    EXPECT_EQ(hero.saveRecords[2].saved, "{[60001]=1;[60003]=0}");

    for (const auto& [row, why] : std::vector<std::pair<std::string, std::string>>{
             {"saved,60,{[1]=", "not a saved value"}, {"saved,buff,'att'", "a record key is a whole number"}}) {
        test::writeFile(path, "kind,name,value\n" + row + "\n");
        EXPECT_FALSE(GameServer::readHero(path, hero, error)) << row;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

TEST_F(GameServerAnswersTest, TheTopUpAnswersTradeDiamondsGiveTheVipGiftOnceAndClaimEarnedRewards) {
    Player p = enter("Ana");  // VIP 6 with 10000 diamonds and 500 coins
    ASSERT_TRUE(p.send(opCodes::C2G_WAR_HORN_REWARD_INFO, EmptyBody{}));
    EXPECT_FALSE(p.event("WAR_HORN_REWARD_INFO")["hasCard"].truthy());

    // The day's coin exchanges, one exchange, and the list again.
    ASSERT_TRUE(p.send(opCodes::C2G_ACTIVE_DUIHUAN_SELECT, PayIndexBody{1}));
    Value list = p.event("JINGSHI_CHANGE_LIST_UPDATA");
    EXPECT_EQ(list["count"].toInteger(), 10);
    EXPECT_EQ(list["cost"].toInteger(), 20);
    ASSERT_TRUE(p.send(opCodes::C2G_ACTIVE_DUIHUAN, PayIndexBody{1}));
    EXPECT_EQ(p.event("JINGSHI_CHANGE_LIST_UPDATA")["count"].toInteger(), 9);
    HeroInfoUpdateBody paid = p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    EXPECT_EQ(numberOf(paid.numbers, "gold"), 10000 - 20);
    EXPECT_EQ(numberOf(paid.numbers, "store_cash"), 500 + 10000);
    ASSERT_TRUE(p.send(opCodes::C2G_ACTIVE_DUIHUAN, PayIndexBody{2}));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("no exchange 2"));

    // The VIP 6 gift: its record and its diamonds; a second claim only repeats the record.
    for (int claim = 0; claim < 2; ++claim) {
        ASSERT_TRUE(p.send(opCodes::C2G_BUY_VIP_GIFTS, EmptyBody{}));
        HeroInfoUpdateBody record = p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
        ASSERT_EQ(record.saveRecords.size(), 1u);
        EXPECT_EQ(record.saveRecords[0].key, opSaveRecordKey::vipGifts);
        EXPECT_EQ(record.saveRecords[0].values, std::vector<int32_t>{1});
        if (claim == 0) {
            EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "gold"), 9980 + 100);
        }
    }
    nextAnswerIsThePotion(p, 48);

    // The rewards: those up to VIP 6 wait (record 0) until claimed; VIP 7 cannot be claimed yet.
    ASSERT_TRUE(p.send(opCodes::C2G_RECHARGE_REWARD_INFO, EmptyBody{}));
    HeroInfoUpdateBody records = p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    Value rows = p.event("UPDATE_WELFARE")["recharge"];
    EXPECT_EQ(rows.len(), 8u);
    EXPECT_EQ(rows[4]["prize"]["petmod"].toInteger(), 18010);
    auto waiting = [](const HeroInfoUpdateBody& b, int32_t key) {
        for (const auto& r : b.saveRecords)
            if (r.key == key) return r.values == std::vector<int32_t>{0};
        return false;
    };
    EXPECT_TRUE(waiting(records, 7304));
    EXPECT_FALSE(waiting(records, 7307));
    ASSERT_TRUE(p.send(opCodes::C2G_RECHARGE_REWARD_AWARD, PayIndexBody{4}));
    EXPECT_FALSE(waiting(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE), 7304)) << "claimed";
    p.event("UPDATE_WELFARE");
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "store_cash"), 10500 + 5000);
    for (int32_t index : {4, 7}) ASSERT_TRUE(p.send(opCodes::C2G_RECHARGE_REWARD_AWARD, PayIndexBody{index}));
    nextAnswerIsThePotion(p, 47);
    EXPECT_TRUE(logged("the reward of VIP 4 was taken"));
    EXPECT_TRUE(logged("VIP 7 not reached"));
}

TEST_F(GameServerAnswersTest, TheTopUpActivitiesAreAnnouncedAtTheEntryAndClaimedOnceReached) {
    Player p = enter("Ana");
    const Value running = p.topUps["activities"];
    ASSERT_EQ(running.len(), 16u);
    EXPECT_EQ(running[1].toString(), "firstRecharge");
    EXPECT_EQ(running[5].toString(), "rechargeReturnDouble");
    EXPECT_EQ(p.topUps["info"]["rechargeGetDouble"]["times"].toInteger(), 2);
    EXPECT_EQ(p.topUps["info"]["limitRebate"]["eTime"].toInteger(), static_cast<int64_t>(kTime) + 3 * 86400);
    EXPECT_EQ(p.returnStamps["data"][1].toInteger(), 1);

    // The rebate: tiers 1 and 2 claimable; a claim is kept and a second one refused.
    ASSERT_TRUE(p.send(opCodes::C2G_RECHARGE_REBATE_QUERY, EmptyBody{}));
    Value rebate = p.event("RECHARGE_REBATE_INFO");
    EXPECT_EQ(rebate["tiers"].len(), 4u);
    EXPECT_TRUE(rebate["claim"][2].truthy());
    ASSERT_TRUE(p.send(opCodes::C2G_RECHARGE_REBATE_PRIZE, RebatePrizeBody{2}));
    ASSERT_TRUE(p.send(opCodes::C2G_RECHARGE_REBATE_QUERY, EmptyBody{}));
    rebate = p.event("RECHARGE_REBATE_INFO");
    EXPECT_TRUE(rebate["claim"][2].isNil());
    EXPECT_TRUE(rebate["claim"][1].truthy());
    ASSERT_TRUE(p.send(opCodes::C2G_RECHARGE_REBATE_PRIZE, RebatePrizeBody{2}));
    ASSERT_TRUE(p.send(opCodes::C2G_RECHARGE_REBATE_PRIZE, RebatePrizeBody{3}));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("tier 2 was claimed"));
    EXPECT_TRUE(logged("tier 3 cannot be claimed"));

    // The cumulative top-up: 500 on channel 1 with 300 claimed; 500 can be claimed, 1000 not yet.
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_RECHARGE_ACCUMULATIVE, EmptyBody{}));
    Value totals = p.event("RECHARGE_ACCUMULATIVE_INFO");
    EXPECT_EQ(totals["info"]["summer"][1][1].toInteger(), 500);
    EXPECT_EQ(totals["info"]["summer"][1][2].toInteger(), 300);
    EXPECT_EQ(totals["activity"]["summer"]["data"].len(), 3u);
    ASSERT_TRUE(p.send(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE, GiveAccumulativeBody{"summer", 1, 500}));
    EXPECT_EQ(p.event("RECHARGE_ACCUMULATIVE_INFO")["info"]["summer"][1][2].toInteger(), 500);
    ASSERT_TRUE(p.send(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE, GiveAccumulativeBody{"summer", 1, 1000}));
    ASSERT_TRUE(p.send(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE, GiveAccumulativeBody{"summer", 1, 500}));
    nextAnswerIsThePotion(p, 48);
    EXPECT_TRUE(logged("milestone 1000 not reached"));
    EXPECT_TRUE(logged("milestone 500 was claimed"));

    ASSERT_TRUE(p.send(opCodes::C2G_CONSUME_ACCUMULATIVE, EmptyBody{}));
    EXPECT_EQ(p.event("CONSUME_ACCUMULATIVE_INFO")["info"]["spend"].toInteger(), 800);
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE, EmptyBody{}));
    const Value daily = p.event("DAILY_PRICE_LIMIT_TIME");
    EXPECT_EQ(daily["dailyPriceList"]["data"].len(), 3u);
    EXPECT_EQ(daily["dailyPriceRecord"]["data"][1].toInteger(), 1);
    ASSERT_TRUE(p.send(opCodes::C2G_HERO_DISCOUNT_QUERY, EmptyBody{}));
    EXPECT_EQ(p.event("CALL_PET_DISCOUNT")["petList"]["data"][18006]["discount"].toNumber(), 0.5);
}

TEST_F(GameServerAnswersTest, TheDailyCumulativePromotionsRideOnTheRunningListAndTakeOneGrantedRewardAClaim) {
    Player p = enter("Ana");
    const Value record = p.topUps["info"]["dailyAccRecharge"];
    EXPECT_EQ(record["actkey"].toString(), "dailyPay");
    ASSERT_EQ(record["data"].len(), 3u);
    EXPECT_EQ(record["data"][2][1].toInteger(), 300);
    EXPECT_EQ(record["data"][2][2].len(), 4u);
    EXPECT_EQ(p.topUps["info"]["dailyAccConsume"]["actkey"].toString(), "dailySpend");

    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_EVE_DAY_ACCU_PAY, EmptyBody{}));
    Value mine = p.event("DAILY_ACC_RECHARGE_INFO");
    EXPECT_EQ(mine["cur"].toInteger(), 320);
    EXPECT_EQ(mine["prices"][2].toInteger(), 2);
    EXPECT_EQ(mine["given"][1].toInteger(), 1);
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY, DailyAccClaimBody{"dailyPay", 2}));
    mine = p.event("DAILY_ACC_RECHARGE_INFO");
    EXPECT_EQ(mine["prices"][2].toInteger(), 1);
    EXPECT_EQ(mine["given"][2].toInteger(), 1);

    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY, DailyAccClaimBody{"dailyPay", 3}));
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY, DailyAccClaimBody{"dailyPay", 9}));
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME, DailyAccClaimBody{"dailyPay", 1}));
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME, DailyAccClaimBody{"dailySpend", 1}));
    mine = p.event("DAILY_ACC_CONSUME_INFO");
    EXPECT_TRUE(mine["prices"][1].isNil());
    EXPECT_EQ(mine["given"][1].toInteger(), 1);
    EXPECT_TRUE(logged("milestone 3 has nothing to claim"));
    EXPECT_TRUE(logged("no milestone 9"));
    EXPECT_TRUE(logged("no promotion dailyPay"));
}

// ---- the legion

TEST_F(GameServerAnswersTest, ARoleAppliesFoundsALegionLeadsItAndLeaves) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_INFO, LegionListAskBody{0}));
    LegionListBody list = p.expect<LegionListBody>(opCodes::G2C_FACTION_LIST);
    ASSERT_EQ(list.legions.size(), 12u);
    EXPECT_EQ(list.legions[0].unions, (std::vector<int32_t>{102}));
    EXPECT_EQ(list.legions[1].unions, (std::vector<int32_t>{101}));
    EXPECT_TRUE(p.expect<LegionApplyListBody>(opCodes::G2C_FACTION_APPLY_LIST).clubIds.empty());

    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_APPAY, LegionAskBody{103, " "}));
    EXPECT_EQ(p.expect<LegionApplyListBody>(opCodes::G2C_FACTION_APPLY_LIST).clubIds, (std::vector<int32_t>{103}));
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_CANCLE_APPLY, LegionAskBody{103, " "}));
    EXPECT_TRUE(p.expect<LegionApplyListBody>(opCodes::G2C_FACTION_APPLY_LIST).clubIds.empty());
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_GET_NOTICE, LegionAskBody{105, " "}));
    EXPECT_EQ(p.expect<LegionNoticeAnswerBody>(opCodes::G2C_FACTION_LEGION_NOTICE).notice, "Slow and steady.");

    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_CREATE, LegionCreateBody{"Wolves", "We hunt", 8}));
    const LegionMeInfoBody me = p.expect<LegionMeInfoBody>(opCodes::G2C_FACTION_ME_INFO);
    EXPECT_GT(me.id, 0);
    EXPECT_EQ(me.post, 1);
    const LegionInfoBody card = p.expect<LegionInfoBody>(opCodes::G2C_FACTION_CLUB_INFO);
    EXPECT_EQ(card.name, "Wolves");
    EXPECT_EQ(card.icon, 8);
    EXPECT_EQ(card.leader, "Ana");
    const LegionMemberListBody members = p.expect<LegionMemberListBody>(opCodes::G2C_FACTION_MEMBER_LIST);
    ASSERT_EQ(members.members.size(), 9u) << "the founder and the sample members";
    EXPECT_EQ(members.members[0].id, p.roleId);
    EXPECT_EQ(card.menberCount, 9);
    const HeroInfoUpdateBody hero = p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    EXPECT_EQ(numberOf(hero.numbers, "faction"), me.id);
    EXPECT_EQ(numberOf(hero.numbers, "gold"), 10000 - opFactionBaseOptions::CREATE_GOLD);

    // A second legion, or an application, is refused while the role has one.
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_CREATE, LegionCreateBody{"Bears", "", 1}));
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_APPAY, LegionAskBody{103, " "}));
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_NOTICE, LegionNoticeBody{"Raid at nine"}));
    EXPECT_EQ(p.expect<LegionNoticeBody>(opCodes::G2C_FACTION_NOTICE).notice, "Raid at nine");
    EXPECT_TRUE(logged("game C2G_FACTION_CREATE -1 account=Ana [the role has a legion"));
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_INFO, LegionListAskBody{0}));
    EXPECT_EQ(p.expect<LegionListBody>(opCodes::G2C_FACTION_LIST).legions.size(), 13u) << "the new legion listed";
    p.expect<LegionApplyListBody>(opCodes::G2C_FACTION_APPLY_LIST);

    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_ATTENDANCE, EmptyBody{}));
    EXPECT_EQ(p.expect<LegionInfoBody>(opCodes::G2C_FACTION_CLUB_INFO).degree, 10);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_INTRODUCTION, LegionIntroductionBody{"Come along"}));
    EXPECT_EQ(p.expect<LegionInfoBody>(opCodes::G2C_FACTION_CLUB_INFO).introduction, "Come along");
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_LEAVE, EmptyBody{}));
    EXPECT_EQ(p.expect<LegionMeInfoBody>(opCodes::G2C_FACTION_ME_INFO).id, 0);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "faction"), 0);
}

// The legion dungeon: a founder opens one, enters and leaves it; the first clears are the sample's.
TEST_F(GameServerAnswersTest, AFounderOpensEntersAndLeavesTheLegionDungeon) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_FACTIONMAP_OPEN, SealedGroundIndexBody{1}));
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_CREATE, LegionCreateBody{"Wolves", "", 1}));
    p.expect<LegionMeInfoBody>(opCodes::G2C_FACTION_ME_INFO);
    EXPECT_TRUE(logged("game C2G_FACTIONMAP_OPEN -1 account=Ana [only the leader or a sub-leader"));
    EXPECT_EQ(p.expect<LegionInfoBody>(opCodes::G2C_FACTION_CLUB_INFO).renqi, 60) << "enough for the first dungeons";
    p.expect<LegionMemberListBody>(opCodes::G2C_FACTION_MEMBER_LIST);
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);

    ASSERT_TRUE(p.send(opCodes::C2G_FACTIONMAP_QUERY, EmptyBody{}));
    EXPECT_EQ(p.expect<SealedGroundInfoBody>(opCodes::G2C_FACTIONMAP_INFO).openIndex, 0);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTIONMAP_OPEN, SealedGroundIndexBody{1}));
    EXPECT_EQ(p.expect<SealedGroundIndexBody>(opCodes::G2C_FACTIONMAP_OPEN).index, 1);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTIONMAP_QUERY, EmptyBody{}));
    const SealedGroundInfoBody open = p.expect<SealedGroundInfoBody>(opCodes::G2C_FACTIONMAP_INFO);
    EXPECT_EQ(open.openIndex, 1);
    EXPECT_EQ(open.index, 1);
    EXPECT_GE(open.bossTime, static_cast<int64_t>(kTime) + 120);

    ASSERT_TRUE(p.send(opCodes::C2G_FACTIONMAP_ENTER, SealedGroundIndexBody{2}));
    ASSERT_TRUE(p.send(opCodes::C2G_FACTIONMAP_ENTER, SealedGroundIndexBody{1}));
    EXPECT_EQ(p.expect<SealedGroundMapBody>(opCodes::G2C_FACTIONMAP_ENTER).mapId, 900);
    EXPECT_TRUE(logged("game C2G_FACTIONMAP_ENTER -1 account=Ana [that dungeon is not open"));
    EXPECT_EQ(p.expect<SealedGroundInfoBody>(opCodes::G2C_FACTIONMAP_INFO).killCount, 3);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTIONMAP_LEAVE, EmptyBody{}));
    EXPECT_EQ(p.expect<SealedGroundMapBody>(opCodes::G2C_FACTIONMAP_LEAVE).mapId, 10);

    ASSERT_TRUE(p.send(opCodes::C2G_FACTIONMAP_RANKDATA, EmptyBody{}));
    const SealedGroundRankBody clears = p.expect<SealedGroundRankBody>(opCodes::G2C_FACTIONMAP_RANK);
    ASSERT_EQ(clears.records.size(), 3u);
    EXPECT_EQ(clears.records[1].name, "Red Hawks");
}

TEST_F(GameServerAnswersTest, TheFounderAppointsAnswersApplicationsAndHandsOutItems) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_CREATE, LegionCreateBody{"Wolves", "", 1}));
    p.expect<LegionMeInfoBody>(opCodes::G2C_FACTION_ME_INFO);
    p.expect<LegionInfoBody>(opCodes::G2C_FACTION_CLUB_INFO);
    p.expect<LegionMemberListBody>(opCodes::G2C_FACTION_MEMBER_LIST);
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);

    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_POST, LegionPostBody{20016, 3}));
    const LegionMemberUpdateBody appointed = p.expect<LegionMemberUpdateBody>(opCodes::G2C_FACTION_MEMBER_UPDATE);
    EXPECT_EQ(appointed.member.id, 20016);
    EXPECT_EQ(appointed.member.post, 3);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_FIRE, LegionFireBody{20018}));
    EXPECT_EQ(p.expect<LegionMemberListBody>(opCodes::G2C_FACTION_MEMBER_LIST).members.size(), 8u);
    EXPECT_EQ(p.expect<LegionInfoBody>(opCodes::G2C_FACTION_CLUB_INFO).menberCount, 8);

    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_APPLY_REFRESH, EmptyBody{}));
    EXPECT_EQ(p.expect<LegionApplicantListBody>(opCodes::G2C_FACTION_APPLYER_LIST).applicants.size(), 3u);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_CHECK, LegionCheckBody{20031, 1}));
    EXPECT_EQ(p.expect<LegionApplicantListBody>(opCodes::G2C_FACTION_APPLYER_LIST).applicants.size(), 2u);
    EXPECT_EQ(p.expect<LegionMemberUpdateBody>(opCodes::G2C_FACTION_MEMBER_UPDATE).member.post, 7);
    EXPECT_EQ(p.expect<LegionInfoBody>(opCodes::G2C_FACTION_CLUB_INFO).menberCount, 9);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_CHECK, LegionCheckBody{20032, 0}));
    EXPECT_EQ(p.expect<LegionApplicantListBody>(opCodes::G2C_FACTION_APPLYER_LIST).applicants.size(), 1u);

    // The founder waits third for the first item: `me` is written as the role's id.
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_WAREHOUSE_LIST, EmptyBody{}));
    LegionWarehouseBody ware = p.expect<LegionWarehouseBody>(opCodes::G2C_FACTION_WAREHOUSE);
    ASSERT_EQ(ware.items.size(), 7u);
    EXPECT_EQ(ware.items[0].used_who, "{20011,20013," + std::to_string(p.roleId) + "}");
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_ITEM_CHOOSE, LegionItemChooseBody{20013, ware.items[0].id}));
    EXPECT_EQ(p.expect<LegionItemSentBody>(opCodes::G2C_FACTION_SEND_ITEM).itemId, ware.items[0].id);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_WAREHOUSE_LIST, EmptyBody{}));
    EXPECT_EQ(p.expect<LegionWarehouseBody>(opCodes::G2C_FACTION_WAREHOUSE).items.size(), 6u);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_ALLOCA_RECORD, EmptyBody{}));
    const LegionRecordBody allotted = p.expect<LegionRecordBody>(opCodes::G2C_FACTION_ALLOT_RECORD);
    ASSERT_EQ(allotted.records.size(), 3u);
    EXPECT_EQ(allotted.records.back().name, "Mira");
    EXPECT_EQ(allotted.records.back().entry, ware.items[0].entry);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_BUY_RECORD, EmptyBody{}));
    EXPECT_EQ(p.expect<LegionRecordBody>(opCodes::G2C_FACTION_BUY_RECORD).records.size(), 2u);

    // What does not hold is refused.
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_POST, LegionPostBody{20016, 1}));
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_ITEM_CHOOSE, LegionItemChooseBody{20013, ware.items[0].id}));
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_CHECK, LegionCheckBody{20031, 1}));
    ASSERT_TRUE(p.send(opCodes::C2G_FACTION_FIRE, LegionFireBody{99999}));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("post 2, 3 or 7"));
    EXPECT_TRUE(logged("no item " + std::to_string(ware.items[0].id)));
    EXPECT_TRUE(logged("no application of 20031"));
    EXPECT_TRUE(logged("no member 99999"));
}

TEST_F(GameServerAnswersTest, ALegionRequestThatDoesNotHoldIsRefused) {
    Player p = enter("Ana");
    struct Case {
        const char* what;
        std::function<bool()> send;
        const char* note;
    } cases[] = {
        {"an unknown legion", [&] { return p.send(opCodes::C2G_FACTION_APPAY, LegionAskBody{999, " "}); }, "no legion 999"},
        {"a name of digits", [&] { return p.send(opCodes::C2G_FACTION_CREATE, LegionCreateBody{"123", "", 1}); }, "a number"},
        {"a long name",
         [&] { return p.send(opCodes::C2G_FACTION_CREATE, LegionCreateBody{std::string(25, 'a'), "", 1}); }, "1 to 24"},
        {"an emblem out of range", [&] { return p.send(opCodes::C2G_FACTION_CREATE, LegionCreateBody{"Ok", "", 9}); },
         "from 1 to 8"},
        {"a sign-in without a legion", [&] { return p.send(opCodes::C2G_FACTION_ATTENDANCE, EmptyBody{}); }, "no legion"},
        {"leaving without a legion", [&] { return p.send(opCodes::C2G_FACTION_LEAVE, EmptyBody{}); }, "no legion"},
    };
    int32_t potions = 50;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.send()) << c.what;
        nextAnswerIsThePotion(p, --potions);
        bool found = false;
        for (const auto& e : server->log())
            found = found || (e.result == -1 && e.note.find(c.note) != std::string::npos);
        EXPECT_TRUE(found) << c.what << ": no refusal noting \"" << c.note << "\"";
    }
}


TEST_F(GameServerAnswersTest, TheTradingPostListsItsGoodsAndSellsThem) {
    Player p = enter("Ana");
    // Each deal type's list, an unknown one empty; the day's counts as the sample holds them.
    for (int32_t type : {2, 3, 4, 6}) {
        ASSERT_TRUE(p.send(opCodes::C2G_ITEM_TRADE_LIST, TradeListAskBody{type}));
        TradeListBody list = p.expect<TradeListBody>(opCodes::G2C_ITEM_TRADE_LIST);
        EXPECT_EQ(list.first_type, type);
        EXPECT_GE(list.list.size(), 3u) << type;
        EXPECT_TRUE(std::any_of(list.list.begin(), list.list.end(), [](const auto& e) { return e.buy_count == 0; }))
            << "a sold-out entry in " << type;
    }
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_TRADE_LIST, TradeListAskBody{9}));
    EXPECT_TRUE(p.expect<TradeListBody>(opCodes::G2C_ITEM_TRADE_LIST).list.empty());
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_TRADE_LIMIT, EmptyBody{}));
    EXPECT_EQ(p.expect<TradeLimitBody>(opCodes::G2C_ITEM_TRADE_LIMIT).bought.size(), 2u);

    // Two ores for 400 coins: the bag gains them, the stock counts down, today's purchases up.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_TRADE_SALE, TradeSaleBody{7002, 2}));
    ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_EQ(c.updated.size(), 1u);
    EXPECT_EQ(c.updated[0].item.entry, 7002);
    TradeListBody list = p.expect<TradeListBody>(opCodes::G2C_ITEM_TRADE_LIST);
    EXPECT_EQ(list.list[0].buy_count, 38);
    TradeLimitBody today = p.expect<TradeLimitBody>(opCodes::G2C_ITEM_TRADE_LIMIT);
    EXPECT_EQ(today.bought[1].count, 7);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "store_cash"), 100);

    // Sold out, too dear, or not sold: refused, nothing changes (the next answer is the list asked).
    for (const TradeSaleBody& refused : {TradeSaleBody{7001, 1}, TradeSaleBody{7004, 1}, TradeSaleBody{6003, 1}})
        ASSERT_TRUE(p.send(opCodes::C2G_ITEM_TRADE_SALE, refused));
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_TRADE_LIST, TradeListAskBody{3}));
    EXPECT_EQ(p.expect<TradeListBody>(opCodes::G2C_ITEM_TRADE_LIST).list[0].buy_count, 38);
}

TEST_F(GameServerAnswersTest, TheSocialListsComeAtTheEntryAndChangeWithTheirRequests) {
    Player p = enter("Ana");
    ASSERT_EQ(p.friends.players.size(), 3u);
    EXPECT_EQ(std::count_if(p.friends.players.begin(), p.friends.players.end(),
                            [](const FriendRecordField& f) { return f.isOnline == 0; }),
              1);
    ASSERT_EQ(p.applies.players.size(), 1u);
    ASSERT_EQ(p.black.players.size(), 1u);
    ASSERT_EQ(p.mails.mails.size(), 2u);
    const int32_t applicant = p.applies.players[0].roleId;

    ASSERT_TRUE(p.send(opCodes::C2G_APPLY_FRIEND_ADD_AGREE, FriendAgreeBody{applicant, 1}));
    EXPECT_EQ(p.expect<FriendListBody>(opCodes::G2C_FRIEND_LIST).players.size(), 4u);
    EXPECT_TRUE(p.expect<FriendListBody>(opCodes::G2C_FRIEND_APPLY_LIST).players.empty());
    ASSERT_TRUE(p.send(opCodes::C2G_FRIEND_DELETE, FriendIdBody{applicant}));
    EXPECT_EQ(p.expect<FriendListBody>(opCodes::G2C_FRIEND_LIST).players.size(), 3u);
    ASSERT_TRUE(p.send(opCodes::C2G_BLACK_REMOVE, BlackRemoveBody{p.black.players[0].id}));
    EXPECT_TRUE(p.expect<BlackListBody>(opCodes::G2C_BLACK_LIST).players.empty());
    ASSERT_TRUE(p.send(opCodes::C2G_FRIEND_RECOMMEND_FRIENDS, EmptyBody{}));
    EXPECT_EQ(p.expect<RecommendListBody>(opCodes::G2C_FRIEND_RECOMMEND).players.size(), 2u);

    // The mail with attachments: read, claimed, then removed; a second claim is refused.
    const MailField& gift = p.mails.mails[0];
    ASSERT_FALSE(gift.items.empty());
    ASSERT_TRUE(p.send(opCodes::C2G_EMAIL_REMOVE, MailRemoveBody{gift.id}));
    ASSERT_TRUE(p.send(opCodes::C2G_EMAIL_READ, MailIdBody{gift.id}));
    EXPECT_EQ(p.expect<MailUpdateBody>(opCodes::G2C_EMAIL_UPDATE).mail.status, opEmailStatus::ReadedNoGet)
        << "a mail that still carries its attachments is not removed";
    EXPECT_TRUE(logged("still carries attachments"));
    ASSERT_TRUE(p.send(opCodes::C2G_EMAIL_GET_ANNEX, MailIdBody{gift.id}));
    EXPECT_EQ(p.expect<MailUpdateBody>(opCodes::G2C_EMAIL_UPDATE).mail.status, opEmailStatus::ReadedGot);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "store_cash") > 0, true);
    ASSERT_TRUE(p.send(opCodes::C2G_EMAIL_GET_ANNEX, MailIdBody{gift.id}));
    ASSERT_TRUE(p.send(opCodes::C2G_EMAIL_REMOVE, MailRemoveBody{gift.id}));
    EXPECT_EQ(p.expect<MailListBody>(opCodes::G2C_EMAIL_LIST).mails.size(), 1u);
    EXPECT_TRUE(logged("claimed already"));
}

TEST_F(GameServerAnswersTest, TheSacrificeCircleRisesNodeByNodeAndItsSkillsAreRefinedLearnedAndBound) {
    Player p = enter("Ana");
    EXPECT_EQ(p.sacrifice.level, 5);
    ASSERT_EQ(p.sacrifice.nodes.size(), 6u);

    // Node 185 is next: its step (the circle's sixth) takes six refine items and 300 coins.
    ASSERT_TRUE(p.send(opCodes::C2G_LEARN_EQUIP_ENCHANT, LearnEnchantBody{185}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    SacrificeInfoBody raised = p.expect<SacrificeInfoBody>(opCodes::G2C_SACRIFICE_INFO);
    EXPECT_EQ(raised.nodes[2].state, 3);
    EXPECT_EQ(raised.nodes[3].state, 1);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "store_cash"), 200);
    // A node that is not the next one, and a slot at the hero's level, are refused.
    ASSERT_TRUE(p.send(opCodes::C2G_LEARN_EQUIP_ENCHANT, LearnEnchantBody{188}));
    nextAnswerIsThePotion(p, 49);
    // The boots (level 7) rise one level for C(7) = 83 coins.
    ASSERT_TRUE(p.send(opCodes::C2G_LEARN_EQUIP_ENCHANT, LearnEnchantBody{objectField::PLAYER_FIELD_SHOES_LEVEL}));
    SkillUpdateBody slot = p.expect<SkillUpdateBody>(opCodes::G2C_SKILL_UPDATE);
    EXPECT_EQ(slot.field, objectField::PLAYER_FIELD_SHOES_LEVEL);
    EXPECT_EQ(slot.level, 8);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "store_cash"), 117);

    // The list, a refine that turns the first unbound skill out, a book learned, a bind and an unbind.
    ASSERT_TRUE(p.send(opCodes::C2G_UPDATE_SKILLSERIES_INFO, EmptyBody{}));
    EXPECT_EQ(p.expect<SacrificeSkillListBody>(opCodes::G2C_SKILL_LIST_INFO).skillList.size(), 9u);
    ASSERT_TRUE(p.send(opCodes::C2G_SKILL_SERIES_UPGRADE, EmptyBody{}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    SacrificeSkillListBody refined = p.expect<SacrificeSkillListBody>(opCodes::G2C_SKILL_LIST_INFO);
    EXPECT_EQ(refined.skillList.back().id, 902);
    EXPECT_EQ(refined.skillList.back().isActive, 0);
    ASSERT_TRUE(p.send(opCodes::C2G_UNLOCK_SACRIFICE_SKILL, SacrificeSkillIdBody{906}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(p.expect<SacrificeSkillListBody>(opCodes::G2C_SKILL_LIST_INFO).skillList.back().id, 906);
    ASSERT_TRUE(p.send(opCodes::C2G_BIND_SACRIFICE_SKILL, SacrificeSkillIdBody{903}));
    p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    p.expect<SacrificeSkillListBody>(opCodes::G2C_SKILL_LIST_INFO);
    ASSERT_TRUE(p.send(opCodes::C2G_BIND_SACRIFICE_SKILL, SacrificeSkillIdBody{904}));
    nextAnswerIsThePotion(p, 48);
    EXPECT_TRUE(logged("no binding item held"));
    ASSERT_TRUE(p.send(opCodes::C2G_UNBIND_SACRIFICE_SKILL, SacrificeSkillIdBody{901}));
    p.expect<SacrificeSkillListBody>(opCodes::G2C_SKILL_LIST_INFO);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "gold"), 9500);
}

TEST_F(GameServerAnswersTest, ARoleFindsTheSampleCombatTeamsFoundsOneAndInvitesFriends) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_COMBATTEAM_QUERY_ALL, EmptyBody{}));
    const Value teams = p.event("QUERY_TEAM_LIST")["teamList"];
    ASSERT_EQ(teams.len(), 2u) << "the main job's team list shows something";
    EXPECT_EQ(teams[1]["teamName"].toString(), "Dawn Riders");
    EXPECT_EQ(teams[2]["teamLeaderId"].toInteger(), 30102);

    ASSERT_TRUE(p.send(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS, EmptyBody{}));
    ASSERT_TRUE(p.send(opCodes::C2G_COMBATTEAM_CREATE, CombatTeamCreateBody{" Wolves "}));
    const HeroInfoUpdateBody hero = p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    EXPECT_TRUE(logged("game C2G_COMBATTEAM_QUERY_MEMBERS -1 account=Ana [the role has no combat team"));
    EXPECT_EQ(numberOf(hero.numbers, "corpsId"), 3) << "after the two sample teams";
    ASSERT_TRUE(p.send(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS, EmptyBody{}));
    const Value members = p.event("QUERY_MEMBER_LIST");
    EXPECT_EQ(members["teamName"].toString(), " Wolves ");
    ASSERT_EQ(members["memberList"].len(), 1u);
    EXPECT_EQ(members["memberList"][1]["playerTeamPos"].toInteger(), 1);

    ASSERT_TRUE(p.send(opCodes::C2G_COMBATTEAM_APPLY_LIST, EmptyBody{}));
    EXPECT_EQ(p.event("QUERY_APPLY_LIST")["applyList"].len(), 1u);
    ASSERT_TRUE(p.send(opCodes::C2G_COMBATTEAM_DEAL, CombatTeamDealBody{30111, 1}));
    p.event("VIP_TEAM_INFO_UPDATE");
    EXPECT_EQ(p.event("QUERY_APPLY_LIST")["applyList"].len(), 0u);
    ASSERT_TRUE(p.send(opCodes::C2G_COMBATTEAM_EXPEL, CombatTeamPlayerBody{30111}));
    p.event("VIP_TEAM_INFO_UPDATE");
    ASSERT_TRUE(p.send(opCodes::C2G_COMBATTEAM_QUIT, EmptyBody{}));
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "corpsId"), 0);

    ASSERT_TRUE(p.send(opCodes::C2G_COMBATTEAM_JOIN, CombatTeamJoinBody{2}));
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "corpsId"), 2);

    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_INVITE_FRIEND, InviteFriendBody{opInviteType::faceBook, "Bob", ""}));
    const Value invited = p.event("ROLE_INVITE_LIST");
    EXPECT_EQ(invited["inviteType"].toInteger(), opInviteType::faceBook);
    EXPECT_EQ(invited["inviteList"][1][1].toString(), "Bob");
}

// The leaderboards: the seven boards (the role on the player boards), the arena's top list and the
// role's arena rank, and both first-clear answers.
TEST_F(GameServerAnswersTest, TheBoardsTheArenaAndTheFirstClearsAnswerFromTheSample) {
    Player p = enter("Ana");
    struct Board {
        int32_t rankType;
        const char* event;
        int idAt;  // the position of the player id, 0 on legion boards
    };
    const Board boards[] = {{1, "RANKLIST_ROLE_LEVEL", 2},        {2, "RANKLIST_ROLE_PLR_FORCE", 2},
                            {3, "RANKLIST_ROLE_PLR_COUNT", 2},    {4, "RANKLIST_ROLE_VIP_LEVEL", 2},
                            {5, "RANKLIST_LEGION_LEVEL", 0},      {6, "RANKLIST_LEGION_POPULARITY", 0},
                            {7, "RANKLIST_LEGION_TOTALPOWER", 0}};
    for (const Board& b : boards) {
        SCOPED_TRACE(b.event);
        ASSERT_TRUE(p.send(opCodes::C2G_ROLE_RANK, RoleRankAskBody{b.rankType, 1}));
        const Value list = p.event(b.event)["ranklist"];
        ASSERT_EQ(list.len(), 60u);
        int heroAt = 0;
        for (size_t i = 1; i <= list.len(); ++i) {
            const Value row = list.get(static_cast<int64_t>(i));
            if (i > 1) {
                EXPECT_LE(row.get(1).toNumber(), list.get(static_cast<int64_t>(i - 1)).get(1).toNumber());
            }
            if (b.idAt && row.get(b.idAt).toInteger() == p.roleId) heroAt = static_cast<int>(i);
        }
        if (b.idAt) {
            ASSERT_GT(heroAt, 0) << "the role stands on the player boards";
            EXPECT_EQ(list.get(heroAt).get(3).toString(), "Ana");
        }
    }
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_RANK, RoleRankAskBody{99, 1}));
    ASSERT_TRUE(p.send(opCodes::C2G_FIGHT_CHAMPION_TOP_RANK, EmptyBody{}));
    const Value top = p.event("CHAMPION_TOP_RANK")["enemyList"];
    EXPECT_TRUE(logged("no board of that rankType"));
    ASSERT_EQ(top.len(), 50u);
    EXPECT_EQ(top.get(1).get("name").toString(), "Ann");
    EXPECT_GT(top.get(1).get("id").toInteger(), 0);
    ASSERT_TRUE(p.send(opCodes::C2G_FIGHT_CHAMPION_REFRESH, EmptyBody{}));
    EXPECT_EQ(p.event("CHAMPION_REFRESH")["rank"].toInteger(), 37);

    ASSERT_TRUE(p.send(opCodes::C2G_EXCITE_ALL_SERVER_FIRST_CAMP, EmptyBody{}));
    const Value firsts = p.event("TOLLGATE_FIRSTPASS_LIST")["firstPasslist"];
    ASSERT_EQ(firsts.len(), 3u);
    EXPECT_EQ(firsts.get(1).get(3).toString(), "Bob");
    EXPECT_EQ(firsts.get(1).get(1).toInteger(), 2);
    ASSERT_TRUE(p.send(opCodes::C2G_EXCITE_DATA, ExciteDataAskBody{"no-such-kind"}));
    ASSERT_TRUE(p.send(opCodes::C2G_EXCITE_DATA, ExciteDataAskBody{"servertower"}));
    const Value tower = p.event("EXCITE_DATA");
    EXPECT_TRUE(logged("no records of that exciteType"));
    EXPECT_EQ(tower["exciteType"].toString(), "servertower");
    EXPECT_EQ(tower["exciteData"].get(1).get(2).toString(), "Ann");
    EXPECT_TRUE(tower["exciteData"].get(2).isNil());
    EXPECT_EQ(tower["exciteData"].get(3).get(2).toString(), "Cleo");
}

TEST_F(GameServerAnswersTest, TheStoneRoomsRiseForCoinsAndMaterialsAndTheEnergyTakesItsItems) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_INSTRUCT, EmptyBody{}));
    const StoneRoomLevelsBody rooms = p.expect<StoneRoomLevelsBody>(opCodes::G2C_MAGIC_STONE_LEVEL);
    ASSERT_EQ(rooms.rooms.size(), 4u);
    EXPECT_EQ(rooms.rooms[0].subtype, 1100);
    EXPECT_EQ(rooms.rooms[0].level, 4);
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_ENERGY, EmptyBody{}));
    EXPECT_EQ(p.expect<StoneEnergyBody>(opCodes::G2C_MAGIC_STONE_ENERGY).value, 250);
    // The green room 4 -> 5: 500 coins (all the hero has), 5 dust and 3 shards.
    auto frames = [&](size_t n) {
        std::map<uint16_t, std::vector<uint8_t>> got;
        for (size_t i = 0; i < n; ++i) {
            auto [id, frame] = p.game->next();
            got[id] = frame;
        }
        return got;
    };
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_FORGE, StoneForgeBody{1100}));
    auto forged = frames(4);
    ASSERT_TRUE(forged.count(opCodes::G2C_MAGIC_STONE_LEVEL));
    EXPECT_EQ(bodyOf<StoneRoomLevelsBody>(forged[opCodes::G2C_MAGIC_STONE_LEVEL]).rooms[0].level, 5);
    EXPECT_EQ(bodyOf<StoneForgeResultBody>(forged[opCodes::G2C_MAGIC_STONE_FORGE]).falg, 1);
    EXPECT_EQ(numberOf(bodyOf<HeroInfoUpdateBody>(forged[opCodes::G2C_HERO_INFO_UPDATE]).numbers, "store_cash"), 0);
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_FORGE, StoneForgeBody{1100}));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("coins short"));
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_FORGE, StoneForgeBody{1099}));
    nextAnswerIsThePotion(p, 48);
    // Two energy crystals of 100 and one of 500, once each; a repeated or foreign uid is refused.
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_ADD_ENERGY, StoneAddEnergyBody{{201, 201}}));
    nextAnswerIsThePotion(p, 47);
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_ADD_ENERGY, StoneAddEnergyBody{{1}}));
    nextAnswerIsThePotion(p, 46);
    ASSERT_TRUE(p.send(opCodes::C2G_MAGIC_STONE_ADD_ENERGY, StoneAddEnergyBody{{201, 202, 203}}));
    auto injected = frames(3);
    EXPECT_EQ(bodyOf<StoneEnergyBody>(injected[opCodes::G2C_MAGIC_STONE_ENERGY]).value, 250 + 700);
    EXPECT_EQ(bodyOf<ServerEventBody>(injected[opCodes::G2C_FIRE_EVENT]).eventName, "GEM_ENTER_VALUE_UPDATA");
    const ItemChangeBody change = bodyOf<ItemChangeBody>(injected[opCodes::G2C_ITEM_CHANGE]);
    EXPECT_EQ(change.updated.size() + change.removed.size(), 3u) << "one of each stack";
}

}  // namespace
}  // namespace rpg::tools

namespace rpg::tools {

TEST_F(GameServerAnswersTest, TheSellListsAndTheBlackMarketAnswerFromTheSample) {
    Player p = enter("Ana");
    // The pet materials (store 13) and the top-grade pieces stand in their stores at the entry.
    auto store = [&](int32_t n) {
        for (const ItemStoreBody& s : p.bag)
            if (s.store == n) return s.items.size();
        return size_t{0};
    };
    EXPECT_GE(store(13), 2u);
    EXPECT_GE(store(6), 4u);
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_TRADE_LIST, TradeListAskBody{7}));
    EXPECT_GE(p.expect<TradeListBody>(opCodes::G2C_ITEM_TRADE_LIST).list.size(), 4u);
    // Offers of props and materials, ending later in the day; none of hero souls.
    for (int32_t type : {6, 3}) {
        ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BLACK_MARKET_LIST, BlackMarketListAskBody{type}));
        const BlackMarketListBody list = p.expect<BlackMarketListBody>(opCodes::G2C_ITEM_BLACK_MARKET_LIST);
        EXPECT_EQ(list.getType, type);
        EXPECT_GE(list.blackMarketList.size(), 2u);
    }
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BLACK_MARKET_LIST, BlackMarketListAskBody{4}));
    EXPECT_TRUE(p.expect<BlackMarketListBody>(opCodes::G2C_ITEM_BLACK_MARKET_LIST).blackMarketList.empty());
    // One potion for 40 coins: the bag gains it and the offer counts down.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BLACK_MARKET_SALE, BlackMarketSaleBody{6001, 1}));
    const ItemChangeBody gained = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    ASSERT_EQ(gained.updated.size(), 1u);
    const BlackMarketListBody after = p.expect<BlackMarketListBody>(opCodes::G2C_ITEM_BLACK_MARKET_LIST);
    EXPECT_EQ(after.blackMarketList[0].curCount, 19);
    EXPECT_EQ(after.blackMarketList[0].limitButCount, 4);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "store_cash"), 460);
    // A sold-out offer is refused.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BLACK_MARKET_SALE, BlackMarketSaleBody{40085, 1}));
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BLACK_MARKET_LIST, BlackMarketListAskBody{6}));
    EXPECT_EQ(p.expect<BlackMarketListBody>(opCodes::G2C_ITEM_BLACK_MARKET_LIST).blackMarketList[2].curCount, 0);
    EXPECT_TRUE(logged("sold out"));
}

// The pet boards (best first, laid out by board), another player's pet with its pieces, and the
// sky tower's ranking by force band.
TEST_F(GameServerAnswersTest, ThePetBoardsAPetAndTheSkyTowerBandsAnswerFromTheSample) {
    Player p = enter("Ana");
    for (auto [rankType, event, entryAt] : {std::tuple{8, "RANKLIST_UNDERLING_STRONGEST", 5},
                                            std::tuple{9, "RANKLIST_UNDERLING_EQUIP_POWER", 6}}) {
        SCOPED_TRACE(event);
        ASSERT_TRUE(p.send(opCodes::C2G_ROLE_RANK, RoleRankAskBody{rankType, 1}));
        const Value list = p.event(event)["ranklist"];
        ASSERT_EQ(list.len(), 60u);
        for (size_t i = 2; i <= list.len(); ++i)
            EXPECT_LE(list.get(static_cast<int64_t>(i)).get(1).toNumber(),
                      list.get(static_cast<int64_t>(i - 1)).get(1).toNumber());
        EXPECT_GT(list.get(1).get(entryAt).toInteger(), 0);
    }
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_RANK, RoleRankAskBody{8, 1}));
    const Value first = p.event("RANKLIST_UNDERLING_STRONGEST")["ranklist"].get(1);
    const int32_t owner = static_cast<int32_t>(first.get(2).toInteger());
    const int32_t entry = static_cast<int32_t>(first.get(5).toInteger());
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_PET_LIST_INFO, RolePetListAskBody{owner, {entry}}));
    const RolePetListBody pets = p.expect<RolePetListBody>(opCodes::G2C_ROLE_PET_LIST_INFO);
    ASSERT_EQ(pets.pets.size(), 1u);
    EXPECT_EQ(pets.pets[0].entry, entry);
    EXPECT_EQ(pets.pieces.size(), 2u);
    for (const DetailWornField& w : pets.pieces) EXPECT_EQ(w.owner, pets.pets[0].id);
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_PET_LIST_INFO, RolePetListAskBody{owner, {99999}}));
    ASSERT_TRUE(p.send(opCodes::C2G_GET_DAILY_RANK, DailyRankAskBody{5}));
    ASSERT_TRUE(p.send(opCodes::C2G_GET_DAILY_RANK, DailyRankAskBody{opDailyIndex::Six}));
    const Value bands = p.event("SKYTOWER_TOP_RANK")["enemyList"];
    EXPECT_TRUE(logged("no pet 99999"));
    EXPECT_TRUE(logged("no ranking of that daily activity"));
    ASSERT_EQ(bands.len(), 3u);
    EXPECT_EQ(bands.get(1).len(), 50u);
    EXPECT_EQ(bands.get(2).len(), 12u);
    EXPECT_EQ(bands.get(3).len(), 0u);
    EXPECT_FALSE(bands.get(1).get(1).get("name").toString().empty());
}

TEST_F(GameServerAnswersTest, TheArenaOffersSixPlayersAboveTheRoleAndItsFights) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_FIGHT_CHAMPION_INFO, EmptyBody{}));
    const ChampionInfoBody info = p.expect<ChampionInfoBody>(opCodes::G2C_FIGHT_CHAMPION_INFO);
    EXPECT_EQ(info.rank, 37);
    EXPECT_EQ(info.times, info.maxTimes);
    EXPECT_EQ(info.time, 0);
    ASSERT_EQ(info.enemyList.size(), 6u);
    for (const ChampionPlayerField& e : info.enemyList) {
        EXPECT_LT(e.rank, 37) << e.name;
        EXPECT_EQ(e.queue.size(), 6u) << e.name;
    }
    ASSERT_TRUE(p.send(opCodes::C2G_FIGHT_CHAMPION_RECORD, EmptyBody{}));
    const ChampionRecordBody fights = p.expect<ChampionRecordBody>(opCodes::G2C_FIGHT_CHAMPION_RECORD);
    ASSERT_EQ(fights.recordList.size(), 3u);
    EXPECT_EQ(fights.recordList[0].ownerID, 2) << "the sample's records are the arena archive's";
    EXPECT_EQ(fights.recordList[2].playerInfo.id, 0) << "a guard has no card";
}

// The hero profile: the own card round trip, a title worn, a milestone claimed once, hero cards used.
TEST_F(GameServerAnswersTest, TheHeroProfileKeepsTheCardWearsTitlesAndLevelsTheHero) {
    Player p = enter("Ana");
    const std::string self = std::to_string(p.roleId);
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_GET_CARD, PlayerCardAskBody{self}));
    EXPECT_EQ(p.event("PLAYER_CARD_GET")["cardInfo"][4].toString(), "");
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_SET_CARD, PlayerSetCardBody{1, "", "", "13800"}));
    const HeroInfoUpdateBody reward = p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    ASSERT_EQ(reward.saveRecords.size(), 1u);
    EXPECT_EQ(reward.saveRecords[0].key, opSaveRecordKey::cardPhonePrize);
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_GET_CARD, PlayerCardAskBody{self}));
    EXPECT_EQ(p.event("PLAYER_CARD_GET")["cardInfo"][4].toString(), "13800") << "kept";

    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_HONOR_TITLE_LIST, HonorTitleListAskBody{1}));
    const HonorTitleListBody list = p.expect<HonorTitleListBody>(opCodes::G2C_ROLE_HONOR_TITLE_LIST);
    EXPECT_EQ(list.titles.size(), 4u);
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_HONOR_TITLE, HonorTitleWearBody{5}));
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_HONOR_TITLE, HonorTitleWearBody{6}));
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "chengHaoId"), 6)
        << "a title not earned is refused, an earned one worn";
    EXPECT_TRUE(logged("title 5 is not earned"));

    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_HONOR_POINT_PRIZE, HonorPointPrizeBody{300}));
    EXPECT_EQ(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).saveRecords[0].saved, "{[100]=1;[300]=1}");
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_HONOR_POINT_PRIZE, HonorPointPrizeBody{300}));
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_HONOR_POINT_PRIZE, HonorPointPrizeBody{600}));
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_HONOR_POINT, EmptyBody{}));
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    EXPECT_EQ(p.event("ROLE_CHENGJIU_UPDATE")["chengJiuDian"].toInteger(), 350) << "claimed twice and not reached: refused";

    // Level 30 with 1200: two blue cards (2000) reach level 31 (3100 needed) with 100 left.
    ASSERT_TRUE(p.send(opCodes::C2G_FETE_PLAYER, FetePlayerBody{{{603, 2}}}));
    ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(c.removed.size(), 1u);
    const HeroInfoUpdateBody hero = p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    EXPECT_EQ(numberOf(hero.numbers, "level"), numberOf(p.hero.numbers, "level") + 1);
    ASSERT_TRUE(p.send(opCodes::C2G_FETE_PLAYER, FetePlayerBody{{{601, 13}}}));
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_CHAMPION_RANK, EmptyBody{}));
    EXPECT_EQ(p.event("IS_CHAMPION_FIRST")["isFirst"].toInteger(), 1) << "more cards than held: refused";
}

}  // namespace rpg::tools

namespace rpg::tools {
namespace {

// The light temple's entry puts the hero among the sample players and tells the map, the prizes and
// the markers; the leave takes the hero out.
TEST_F(GameServerAnswersTest, TheLightTempleEntryTellsItsMapPrizesAndMarkersAndTheLeaveEndsIt) {
    Player p = enter("Ana");
    server->setServerTime(1'800'000'000);
    ASSERT_TRUE(p.send(opCodes::C2G_LIGHT_TEMPLE_ENTER, EmptyBody{}));
    const Value entry = p.event("LIGHT_TEMPLE_ENTER");
    ASSERT_EQ(entry["players"].len(), 2u);
    EXPECT_EQ(entry["players"].get(1)["name"].toString(), "Lumen");
    EXPECT_EQ(entry["count"].toInteger(), 3) << "the hero with the two others";
    EXPECT_EQ(entry["nextRefresh"].toInteger(), 1'800'000'125);
    EXPECT_EQ(p.event("LIGHT_TEMPLE_MAP_INFO")["count"].toInteger(), 3);
    const Value prizes = p.event("LIGHT_TEMPLE_PLAYER_INFO")["prizeInfoList"];
    ASSERT_EQ(prizes.len(), 3u);
    EXPECT_EQ(prizes.get(1).get(1).toInteger(), 40031);
    EXPECT_EQ(prizes.get(1).get(2).toInteger(), 1'800'000'090);
    EXPECT_EQ(p.event("LIGHT_TEMPLE_BUFF_INFO")["buffInfo"]["smallCount"].toInteger(), 2);
    EXPECT_EQ(p.event("LIGHT_TEMPLE_BUFF_INFO")["buffInfo"]["playerID"].toInteger(), 30002);
    ASSERT_TRUE(p.send(opCodes::C2G_LIGHT_TEMPLE_LEAVE, EmptyBody{}));
    p.event("LIGHT_TEMPLE_LEAVE");
}

// The maze palace: the info tells the best climb; the entry puts the hero on floor 1 of the palace's
// map with the stage's end and the prizes of the next prize floor (5); a second entry and a leave
// from outside are refused and send nothing.
TEST_F(GameServerAnswersTest, TheMazePalaceTellsItsBestClimbEntersOnceAndLeavesFromInside) {
    Player p = enter("Ana");
    server->setServerTime(1'800'000'000);
    ASSERT_TRUE(p.send(opCodes::C2G_PUZZLE_PALACE_LEAVE, EmptyBody{}));
    ASSERT_TRUE(p.send(opCodes::C2G_PUZZLE_PALACE_INFO, EmptyBody{}));
    const Value best = p.event("PUZZLE_PALACE_INFO")["bestRecord"];  // the refused leave sent nothing before it
    EXPECT_TRUE(logged("not inside the maze palace"));
    EXPECT_EQ(best["name"].toString(), "Mira");
    EXPECT_EQ(best["floor"].toInteger(), 12);

    ASSERT_TRUE(p.send(opCodes::C2G_PUZZLE_PALACE_ENTER, EmptyBody{}));
    const Value entry = p.event("PUZZLE_PALACE_ENTER");
    EXPECT_EQ(entry["mapId"].toInteger(), 9002);
    EXPECT_EQ(entry["data"]["curFloor"].toInteger(), 1);
    EXPECT_EQ(entry["data"]["activityStage"].toInteger(), 2);
    EXPECT_EQ(entry["data"]["activityEndTime"].toInteger(), 1'800'000'063);
    EXPECT_EQ(entry["prizeFloor"].toInteger(), 5);
    const Value prizes = entry["prizes"];
    ASSERT_EQ(prizes.len(), 4u);
    EXPECT_EQ(prizes.get(1).get(1).toString(), "item");
    EXPECT_EQ(prizes.get(1).get(2).toInteger(), 30010);
    EXPECT_EQ(prizes.get(1).get(3).toInteger(), 2);
    EXPECT_EQ(prizes.get(3).get(1).toString(), "rmb");
    EXPECT_EQ(prizes.get(3).get(2).toInteger(), 50);

    ASSERT_TRUE(p.send(opCodes::C2G_PUZZLE_PALACE_ENTER, EmptyBody{}));
    ASSERT_TRUE(p.send(opCodes::C2G_PUZZLE_PALACE_LEAVE, EmptyBody{}));
    p.event("PUZZLE_PALACE_LEAVE");  // the refused entry sent nothing before it
    EXPECT_TRUE(logged("already inside the maze palace"));
}

// The quiz: three questions, each settled by its answer with the result and the next one; the
// double skill makes the next right answer count 6.
TEST_F(GameServerAnswersTest, TheQuizAsksThreeQuestionsAndScoresEachAnswer) {
    Player p = enter("Ana");
    server->setServerTime(1'800'000'000);
    WorldQuestionAnswerBody answer;
    answer.side = 1;
    ASSERT_TRUE(p.send(opCodes::C2G_WORLDQUESTION_ANSWER, answer));  // before the entry: refused, nothing sent
    ASSERT_TRUE(p.send(opCodes::C2G_WORLDQUESTION_JOIN, EmptyBody{}));
    p.event("ACTIVITY_QUESTION_ENTER");
    EXPECT_EQ(p.event("ACTIVITY_QUESTION_INFO")["doubleScoreTimes"].toInteger(), 1);
    Value q = p.event("ACTIVITY_QUESTION");
    EXPECT_EQ(q["index"].toInteger(), 1);
    EXPECT_EQ(q["questionIndex"].toInteger(), 3);
    EXPECT_EQ(q["questionTime"].toInteger(), 1'800'000'025);
    EXPECT_EQ(q["correctAnswer"].toString(), q["rightAnswer"].toString());

    WorldQuestionSkillBody skill;
    skill.skillToUse = "double";
    ASSERT_TRUE(p.send(opCodes::C2G_WORLDQUESTION_SKILL, skill));
    EXPECT_EQ(p.event("ACTIVITY_QUESTION_INFO")["doubleScoreTimes"].toInteger(), 0);
    ASSERT_TRUE(p.send(opCodes::C2G_WORLDQUESTION_ANSWER, answer));
    EXPECT_EQ(p.event("ACTIVITY_QUESTION_RESULT")["isCorrect"].toInteger(), 1);
    EXPECT_EQ(p.event("ACTIVITY_QUESTION_INFO")["score"].toInteger(), 6);
    EXPECT_EQ(p.event("ACTIVITY_QUESTION")["index"].toInteger(), 2);
    ASSERT_TRUE(p.send(opCodes::C2G_WORLDQUESTION_ANSWER, answer));  // wrong
    EXPECT_EQ(p.event("ACTIVITY_QUESTION_RESULT")["isCorrect"].toInteger(), 0);
    EXPECT_EQ(p.event("ACTIVITY_QUESTION_INFO")["score"].toInteger(), 7);
    p.event("ACTIVITY_QUESTION");
    answer.side = 0;
    ASSERT_TRUE(p.send(opCodes::C2G_WORLDQUESTION_ANSWER, answer));
    EXPECT_EQ(p.event("ACTIVITY_QUESTION_RESULT")["isCorrect"].toInteger(), 1);
    EXPECT_EQ(p.event("ACTIVITY_QUESTION_INFO")["score"].toInteger(), 10) << "no question after the third";
    ASSERT_TRUE(p.send(opCodes::C2G_WORLDQUESTION_LEAVE, EmptyBody{}));
    p.event("ACTIVITY_QUESTION_LEAVE");
}

}  // namespace
}  // namespace rpg::tools

namespace rpg::tools {

TEST_F(GameServerAnswersTest, TheChaosWorldAnswersItsRoomsEntryBossTimesAndKillers) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_QUERY_COPYMAP, RobberQueryCopymapBody{99, 1}));  // no such area: nothing
    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_QUERY_COPYMAP, RobberQueryCopymapBody{50014, 1}));
    const Value rooms = p.event("BROKENHISTROY_RECV_ROOMLIST")["roomList"];
    ASSERT_EQ(rooms.len(), 3u);
    EXPECT_EQ(rooms[2]["people"].toInteger(), 35);
    EXPECT_EQ(rooms[2]["effect"].toInteger(), 85);

    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_TEST_ENTER, RobberTestEnterBody{50014, 5, 1, 1}));  // tab 5: nothing
    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_TEST_ENTER, RobberTestEnterBody{50014, 2, 1, 2}));
    EXPECT_EQ(p.event("ROBBER_TEST_ENTER")["isTeam"].toInteger(), 2);
    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_ENTER, RobberEnterBody{50014, 2, 1}));
    const Value field = p.event("ROBBER_ENTER");
    EXPECT_EQ(field["areaId"].toInteger(), 50014);
    EXPECT_EQ(field["menuIndex"].toInteger(), 2);
    EXPECT_GT(field["Time"].toInteger(), 0);
    EXPECT_EQ(field["statusList"].len(), 1u);
    EXPECT_EQ(p.event("HERO_ENTER_SERVERMAP")["mapId"].toInteger(), 50014) << "the hero stands on the area's map";
    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_UPDATE_MSG, EmptyBody{}));
    EXPECT_GE(p.event("ROBBER_FRAME_UPDATE")["Time"].toInteger(), field["Time"].toInteger());

    server->setServerTime(1800000000);
    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_REFRESH_TIME, RobberRefreshTimeBody{50017, 1}));
    EXPECT_EQ(p.event("BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME")["bossTime"].toInteger(), 1800000000 + 1800);

    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_KILLER_LIST, EmptyBody{}));
    const Value killers = p.event("ROBBER_KILLLIST_UPDATE")["killerList"];
    ASSERT_EQ(killers.len(), 3u);
    EXPECT_EQ(killers[1]["name"].toString(), "Raven");
    EXPECT_EQ(killers[1]["time"].toInteger(), 1800000000 - 600);
    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_KILL_POS, RobberKillPosBody{"Nobody"}));
    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_KILL_POS, RobberKillPosBody{"Ash Wolf"}));
    const Value place = p.event("ROBBER_KILL_POS");
    EXPECT_EQ(place["mapId"].toInteger(), 50017);
    EXPECT_EQ(place["index"].toInteger(), 3);
}

// A server whose clock begins at an instant runs on from it with the system's, and a fixed time
// set in between gives way to that running clock again: begun five minutes into a camp war's
// evening, the war runs and counts down.
TEST_F(GameServerAnswersTest, AClockBegunAtAnInstantRunsOnFromIt) {
    test::ScopedTimeZone zone("CST-8");
    constexpr int64_t kTuesday2105 = 1798387200 + 86400 + 21 * 3600 + 5 * 60;  // local, UTC+8
    server.reset();
    GameServer::Options o;
    o.stateDir = dir + "state";
    o.serversFile = RPG_DATA_DIR "/game-server/servers.csv";
    o.heroFile = dir + "data/hero.csv";
    o.dataDir = dir + "data";
    o.clockFrom = kTuesday2105;
    server = std::make_unique<GameServer>(o);
    ASSERT_TRUE(server->start()) << server->error();
    const auto runningFromTheStart = [&] {
        const int64_t now = server->serverNow();
        return now >= kTuesday2105 && now < kTuesday2105 + 60;
    };
    EXPECT_TRUE(runningFromTheStart()) << server->serverNow();
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_ZHENXING_QUERY_INFO, EmptyBody{}));
    const int64_t left = p.event("CAMPWAR_WAR_INFO")["timeLeft"].toInteger();
    EXPECT_TRUE(left > 1440 && left <= 1500) << left;
    server->setServerTime(kTuesday2105 + 3600);
    EXPECT_EQ(server->serverNow(), kTuesday2105 + 3600);
    server->setServerTime(std::nullopt);
    EXPECT_TRUE(runningFromTheStart()) << server->serverNow();
}

// The entry pages' answers: the camp war by the evening of Tuesday to Thursday, the siege by its
// opening's waves, the tournament's stages and the point shops; what cannot be done is refused.
TEST_F(GameServerAnswersTest, TheEntryPagesAnswersFollowTheClockAndRefuseWhatCannotBe) {
    test::ScopedTimeZone zone("CST-8");
    constexpr uint32_t kMonday = 1798387200;  // 00:00 local, UTC+8
    const auto at = [](int day, int h, int m, int s = 0) {
        return kMonday + static_cast<uint32_t>(day * 86400 + h * 3600 + m * 60 + s);
    };
    Player p = enter("Ana");
    // A refused request answers nothing: the camp war's info that follows proves it was handled.
    const auto refusedWith = [&](const std::string& why) {
        ASSERT_TRUE(p.send(opCodes::C2G_ZHENXING_QUERY_INFO, EmptyBody{}));
        p.event("CAMPWAR_WAR_INFO");
        EXPECT_TRUE(logged(why)) << why;
    };

    struct Case {
        uint32_t time;
        int64_t timeLeft;
    };
    for (const Case c : {Case{at(2, 21, 10), 1200}, Case{at(2, 21, 30), 0}, Case{at(0, 21, 10), 0}}) {
        server->setServerTime(c.time);
        ASSERT_TRUE(p.send(opCodes::C2G_ZHENXING_QUERY_INFO, EmptyBody{}));
        const Value info = p.event("CAMPWAR_WAR_INFO");
        EXPECT_EQ(info["timeLeft"].toInteger(), c.timeLeft) << c.time;
        EXPECT_EQ(info["mySide"].toInteger(), CampWarSide::NVWANG);
    }
    ASSERT_TRUE(p.send(opCodes::C2G_ZHENXING_ENTER, CampWarEnterBody{CampWarSide::MONV}));
    refusedWith("the camp war is not running");
    server->setServerTime(at(3, 21, 0));
    ASSERT_TRUE(p.send(opCodes::C2G_ZHENXING_ENTER, CampWarEnterBody{3}));
    refusedWith("no such side");
    ASSERT_TRUE(p.send(opCodes::C2G_ZHENXING_ENTER, CampWarEnterBody{0}));
    EXPECT_EQ(p.event("CAMPWAR_WAR_INFO")["mySide"].toInteger(), CampWarSide::NVWANG) << "the smaller camp";
    EXPECT_EQ(p.event("CAMPWAR_DETAIL")["enter"].toInteger(), 1) << "the war screen's detail follows the entry";

    // The siege opens at 19:30: four minutes before, in its third wave's first minute, and over.
    server->setServerTime(at(0, 19, 26));
    ASSERT_TRUE(p.send(opCodes::C2G_MONSTER_SIEGE_INFO, EmptyBody{}));
    EXPECT_EQ(p.event("MONSTER_SIEGE_INFO")["openLeft"].toInteger(), 240);
    server->setServerTime(at(0, 19, 42, 30));
    ASSERT_TRUE(p.send(opCodes::C2G_MONSTER_SIEGE_DAMAGE_RANK, EmptyBody{}));
    const Value wave = p.event("MONSTER_SIEGE_INFO");
    EXPECT_EQ(wave["round"].toInteger(), 3);
    EXPECT_EQ(wave["bossId"].toInteger(), 303);
    EXPECT_EQ(wave["openTime"].toInteger(), at(0, 19, 30));
    EXPECT_EQ(wave["nextBossTime"].toInteger(), at(0, 19, 43));
    EXPECT_EQ(wave["ranks"].len(), 4u);
    EXPECT_EQ(wave["ranks"][1]["playerName"].toString(), "Aria");
    EXPECT_EQ(wave["ranks"][1]["scorse"].toInteger(), 182000);
    ASSERT_TRUE(p.send(opCodes::C2G_MONSTER_SIEGE_ENTER, EmptyBody{}));
    p.event("MONSTER_SIEGE_INFO");
    const Value map = p.event("MONSTER_SIEGE_STATE");
    EXPECT_EQ(map["inside"].toInteger(), 1) << "the entry puts the hero on the siege map";
    EXPECT_EQ(map["topList"].len(), 4u);
    EXPECT_EQ(map["buff"].toString(), "criatt");
    EXPECT_EQ(p.expect<FightStartBody>(opCodes::G2C_FIGHT_START).stageId, 302) << "the battle against the round's boss";
    server->setServerTime(at(0, 20, 0));
    ASSERT_TRUE(p.send(opCodes::C2G_MONSTER_SIEGE_ENTER, EmptyBody{}));
    refusedWith("the siege is not running");

    ASSERT_TRUE(p.send(opCodes::C2G_WUDOU_QUERY_STAGE, EmptyBody{}));
    // The sample's solo tournament stands on the timeline from the server's start: over by now.
    EXPECT_EQ(p.event("WUDOU_STAGE_INFO")["stage"].toInteger(), WUDOU_STAGE::JIESHU);
    EXPECT_EQ(p.event("WUDOUTEAM_STAGE_INFO")["matchRound"].toInteger(), 4);
    const Value times = p.event("WUDOUSERVER_ACT_TIME");
    EXPECT_LT(times["startTime"].toInteger(), times["closeTime"].toInteger());
    EXPECT_EQ(times["isThereActive"].toInteger(), 1);

    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_SELL_LIST, ItemSellListBody{Message_C2G_ITEM_SELL_LIST::NPC_TYPE, WUDOU_SELLID}));
    const ItemStoreBody stock = p.expect<ItemStoreBody>(opCodes::G2C_ITEM_STORE);
    ASSERT_EQ(stock.items.size(), 2u) << "the goods go into the store first";
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    const Value shop = p.event("ITEM_SELL_LIST");
    EXPECT_EQ(shop["sellId"].toInteger(), WUDOU_SELLID);
    EXPECT_EQ(shop["goods"].len(), 2u);
    // A purchase names the shop by its seller, the sell rows' npcEntry (the solo shop's 3002): its
    // second goods, 50 points, bought; the shop's own id or another shop's seller buy nothing.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BUY, BuyAsk{3002, stock.items[1].id, 1, 12}));
    EXPECT_EQ(p.event("WARFARE_POINT")["point"].toInteger(), 400 - 50);
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    EXPECT_EQ(p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE).updated.size(), 1u);
    for (int32_t seller : {WUDOU_SELLID, 3001}) {
        ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BUY, BuyAsk{seller, stock.items[1].id, 1, 12}));
        refusedWith("no such goods");
    }
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_SELL_LIST, ItemSellListBody{Message_C2G_ITEM_SELL_LIST::NPC_TYPE, 42}));
    refusedWith("no such shop");
}


TEST_F(GameServerAnswersTest, TheHubsPacksAreBoughtForDiamondsAndTheRankingAnswersTheRolesAmount) {
    Player p = enter("Ana");
    const Value packs = p.topUps["info"]["discountInfo"];
    EXPECT_EQ(packs["actkey"].toString(), "mallGift");
    ASSERT_EQ(packs["data"].len(), 3u);
    EXPECT_EQ(packs["data"][3][5].len(), 6u);
    EXPECT_EQ(p.topUps["info"]["rechargeRankInServers"]["roles"][2][1].toString(), "9");

    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_TRADE_DISCOUNT_BUY, DiscountBuyBody{"mallGift", 2}));
    ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    EXPECT_EQ(c.updated.size(), 3u);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "gold"), 10000 - 680);
    for (const DiscountBuyBody& refused : {DiscountBuyBody{"other", 1}, DiscountBuyBody{"mallGift", 9}})
        ASSERT_TRUE(p.send(opCodes::C2G_ITEM_TRADE_DISCOUNT_BUY, refused));
    ASSERT_TRUE(p.send(opCodes::C2G_FESTIVAL_NATIONALDAY_EXCHANGE, FestivalExchangeBody{1}));
    ASSERT_TRUE(p.send(opCodes::C2G_RECHARGE_SERVERS_PRICE, EmptyBody{}));
    const Value rank = p.event("RECHARGE_RANK_SERVERS_INFO");
    EXPECT_EQ(rank["amount"].toInteger(), 1200);
    EXPECT_EQ(rank["rank"]["prices"].len(), 5u);
    EXPECT_TRUE(logged("no promotion other"));
    EXPECT_TRUE(logged("no pack 9"));
    EXPECT_TRUE(logged("no festival is running"));
    ASSERT_TRUE(p.send(opCodes::C2G_PLAYER_RECHARGE_DOUBLE_PRICE, DoublePriceBody{""}));
    EXPECT_EQ(p.event("RECHARGE_DOUBLE_PRICE_INFO")["data"][1].toInteger(), 1);
}

// C2G_RELIC_START: the summary, then the mines of the three areas, after what came before.
void startRelic(Player& p) {
    ASSERT_TRUE(p.send(opCodes::C2G_RELIC_START, EmptyBody{}));
    p.expect<RelicSummaryBody>(opCodes::G2C_RELIC_SUMMARY);
    for (int32_t area = 1; area <= 3; ++area)
        EXPECT_EQ(p.expect<RelicAreaListBody>(opCodes::G2C_RELIC_AREA_LIST).relicAreaID, area);
}

// The relic mines: the summary at the entry, an area's mines with the role as the holder of its
// sample mine, and the product choice of the role's own mine only, protection on a small one only.
TEST_F(GameServerAnswersTest, TheRelicMinesListTheAreasAndKeepTheRolesProduct) {
    Player p = enter("Ana");
    const RelicSummaryBody summary = p.expect<RelicSummaryBody>(opCodes::G2C_RELIC_SUMMARY);
    EXPECT_EQ(summary.areaCount, 3);
    EXPECT_EQ(summary.myAreaID, 1);
    EXPECT_EQ(summary.myRelicID, 3);
    ASSERT_TRUE(p.send(opCodes::C2G_RELIC_AREA_QUERY, RelicAreaAskBody{1}));
    const RelicAreaListBody area = p.expect<RelicAreaListBody>(opCodes::G2C_RELIC_AREA_LIST);
    const Value mines = table_util::load(area.mines);
    ASSERT_EQ(mines.len(), 8u);
    EXPECT_EQ(mines.get(3).get("playerInfo").get(1), Value(p.roleId)) << "the role holds its sample mine";
    EXPECT_TRUE(mines.get(1).get("playerInfo").isNil()) << "a monster's mine";
    EXPECT_EQ(mines.get(4).get("lockState"), Value(1));

    struct Case {
        int32_t area, id, code;
        const char* refusal;  // nullptr: kept
    };
    const Case cases[] = {
        {1, 2, 1, "not the hero's mine"},
        {1, 3, 7, "does not fit the mine"},
        {1, 3, 6, nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(p.send(opCodes::C2G_RELIC_MINE_PRODUCE, RelicProduceBody{c.area, c.id, c.code}));
        if (c.refusal) {
            startRelic(p);
            EXPECT_TRUE(logged(c.refusal)) << c.refusal;
            continue;
        }
        const RelicMineInfoBody kept = p.expect<RelicMineInfoBody>(opCodes::G2C_RELIC_MINE_INFO);
        EXPECT_EQ(table_util::load(kept.mine).get("produce").get(1), Value(c.code));
    }
    ASSERT_TRUE(p.send(opCodes::C2G_RELIC_AREA_QUERY, RelicAreaAskBody{4}));
    startRelic(p);
    EXPECT_TRUE(logged("no area 4"));
}

// The relic attacks and their records: the role's losses at the entry (one fresh, with its prize
// flag), a ranking per product with the role in the coins one, the combat team's line-ups, a ranked
// player's mine, and the attack and help requests checked.
TEST_F(GameServerAnswersTest, TheRelicRankingsLineUpsAndLossesAnswer) {
    Player p = enter("Ana");
    p.expect<RelicSummaryBody>(opCodes::G2C_RELIC_SUMMARY);
    const auto lost = std::find_if(p.hero.saveRecords.begin(), p.hero.saveRecords.end(),
                                   [](const HeroSaveRecordField& r) { return r.key == opSaveRecordKey::relicMineFailed; });
    ASSERT_NE(lost, p.hero.saveRecords.end());
    const Value losses = table_util::load(lost->saved);
    ASSERT_EQ(losses.len(), 2u);
    EXPECT_EQ(losses.get(1).get(4), Value("Ann"));
    const int64_t fresh = losses.get(1).get(5).toInteger() - 172800 + 21600;
    EXPECT_GT(fresh, static_cast<int64_t>(p.createTime)) << "the first loss's prize still waits";
    EXPECT_EQ(losses.get(1).get(6), Value(1));

    ASSERT_TRUE(p.send(opCodes::C2G_RELIC_RANK_LIST, RelicRankAskBody{1}));
    const RelicRankListBody coins = p.expect<RelicRankListBody>(opCodes::G2C_RELIC_RANK_LIST);
    const Value rows = table_util::load(coins.list);
    ASSERT_EQ(rows.len(), 3u);
    EXPECT_EQ(rows.get(2).get("plrId"), Value(p.roleId)) << "the role in the coins ranking";
    EXPECT_EQ(rows.get(2).get("name"), Value("Ana"));
    ASSERT_TRUE(p.send(opCodes::C2G_RELIC_RANK_LIST, RelicRankAskBody{3}));
    EXPECT_EQ(table_util::load(p.expect<RelicRankListBody>(opCodes::G2C_RELIC_RANK_LIST).list).len(), 1u);

    ASSERT_TRUE(p.send(opCodes::C2G_RELIC_DEFENSE_LIST, EmptyBody{}));
    const Value lineUps = table_util::load(p.expect<RelicDefenseListBody>(opCodes::G2C_RELIC_DEFENSE_LIST).list);
    ASSERT_EQ(lineUps.len(), 2u);
    EXPECT_EQ(lineUps.get(1).get("queue").len(), 6u);

    ASSERT_TRUE(p.send(opCodes::C2G_RELIC_PLAYER_MINE, RelicPlayerMineAskBody{20002, ""}));
    const RelicMineInfoBody mine = p.expect<RelicMineInfoBody>(opCodes::G2C_RELIC_MINE_INFO);
    EXPECT_EQ(mine.relicAreaID, 1);
    EXPECT_EQ(mine.relicID, 2);

    ASSERT_TRUE(p.send(opCodes::C2G_RELIC_FIGHT, RelicFightBody{1, 2, {0, 3}}));
    ASSERT_TRUE(p.send(opCodes::C2G_RELIC_PLAYER_MINE, RelicPlayerMineAskBody{99, ""}));
    startRelic(p);
    EXPECT_TRUE(logged("order codes of 0 to 2"));
    EXPECT_TRUE(logged("player 99 holds no mine"));
}

TEST_F(GameServerAnswersTest, TheWelfareAnswersSignInOnceADayDrawAndPayTheLevelFund) {
    Player p = enter("Ana");  // VIP 6, level 30, 10000 diamonds
    EXPECT_EQ(p.welfare["times"].toInteger(), 1);
    EXPECT_EQ(p.welfare["isget"].toInteger(), 1);
    EXPECT_EQ(p.welfare["warhorn"]["index"].toInteger(), 1);
    EXPECT_EQ(p.welfare["divination"]["count"].toInteger(), 3);
    EXPECT_EQ(p.welfare["divination"][3]["item"][1][1].toInteger(), 40024);
    ASSERT_EQ(p.fund.saveRecords.size(), 2u);
    EXPECT_EQ(p.fund.saveRecords[0].key, opSaveRecordKey::levelFund);
    EXPECT_EQ(p.fund.saveRecords[0].values, std::vector<int32_t>{0});
    // What refuses a request leaves the next answer to the camp war's query.
    const auto refusedWith = [&](const std::string& why) {
        ASSERT_TRUE(p.send(opCodes::C2G_ZHENXING_QUERY_INFO, EmptyBody{}));
        p.event("CAMPWAR_WAR_INFO");
        EXPECT_TRUE(logged(why)) << why;
    };

    ASSERT_TRUE(p.send(opCodes::C2G_QIANDAO_AWARD, SignInAwardBody{1}));
    EXPECT_EQ(p.event("WELFARE_INFO")["isget"].toInteger(), 0);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "gold"), 10020);
    ASSERT_TRUE(p.send(opCodes::C2G_QIANDAO_AWARD, SignInAwardBody{1}));
    refusedWith("signed in today");

    // A draw takes 50 diamonds and names the won card.
    ASSERT_TRUE(p.send(opCodes::C2G_DAYLOTTERY_CLICK, EmptyBody{}));
    EXPECT_EQ(p.event("WELFARE_INFO")["divination"]["count"].toInteger(), 2);
    const int64_t card = p.event("WELFARE_CARD_RESULT")["card"].toInteger();
    EXPECT_GE(card, 1);
    EXPECT_LE(card, 6);
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);

    // The fund: tier 1000 once; at level 30 its levels 10, 20 and 30 wait, then are paid at once.
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_LEVEL_FUND, LevelFundBody{1500}));
    refusedWith("no tier 1500");
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_LEVEL_FUND, LevelFundBody{1000}));
    HeroInfoUpdateBody bought = p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    ASSERT_EQ(bought.saveRecords.size(), 2u);
    EXPECT_EQ(bought.saveRecords[0].values, std::vector<int32_t>{1000});
    EXPECT_EQ(bought.saveRecords[1].saved, "{10, 20, 30}");
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_LEVEL_FUND, LevelFundBody{2000}));
    refusedWith("a tier was bought");
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_LEVEL_FUND_REWARD, EmptyBody{}));
    EXPECT_EQ(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).saveRecords[1].saved, "{}");
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    ASSERT_TRUE(p.send(opCodes::C2G_ROLE_LEVEL_FUND_REWARD, EmptyBody{}));
    refusedWith("nothing to claim");
}

}  // namespace rpg::tools

namespace rpg::tools {
namespace {


// The point shops' answers: a shop's stock into the point-shop store before its list event, a
// purchase paid in the shop's points under its limits, the arena milestones and the camp war.
TEST_F(GameServerAnswersTest, ThePointShopsSellForTheirPointsWithinTheirLimits) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_SELL_LIST, ItemSellListBody{Message_C2G_ITEM_SELL_LIST::NPC_TYPE, CHAMPION_SELLID}));
    const ItemStoreBody stock = p.expect<ItemStoreBody>(opCodes::G2C_ITEM_STORE);
    EXPECT_EQ(stock.store, 8);
    ASSERT_EQ(stock.items.size(), 4u);
    EXPECT_EQ(numberOf(stock.items[0].numbers, "sellId"), CHAMPION_SELLID);
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    EXPECT_EQ(p.event("ITEM_SELL_LIST")["sellId"].toInteger(), CHAMPION_SELLID);

    // 40211 at 500 points, one a day: the hero's 900 points pay once.
    const ItemRecordField book = stock.items[3];
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BUY, BuyAsk{CHAMPION_SELLID, book.id, 1, 11}));
    std::map<uint16_t, std::vector<uint8_t>> got;
    for (int k = 0; k < 3; ++k) {
        auto [id, frame] = p.game->next();
        got[id] = frame;
    }
    ASSERT_TRUE(got.count(opCodes::G2C_ITEM_CHANGE));
    const ItemChangeBody change = bodyOf<ItemChangeBody>(got[opCodes::G2C_ITEM_CHANGE]);
    ASSERT_EQ(change.updated.size(), 1u);
    EXPECT_EQ(change.updated[0].item.entry, 40211);
    EXPECT_EQ(change.updated[0].gain, 1);
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BUY, BuyAsk{CHAMPION_SELLID, book.id, 1, 11}));
    ASSERT_TRUE(p.send(opCodes::C2G_ZHENXING_UPDATE_POINT, EmptyBody{}));
    EXPECT_EQ(p.event("CAMPWAR_POINT")["point"].toInteger(), 500) << "the second book was refused";
    EXPECT_TRUE(logged("the day's limit is reached"));

    ASSERT_TRUE(p.send(opCodes::C2G_EXCITE_DATA, ExciteDataAskBody{"singlejjc"}));
    const Value states = p.event("EXCITE_DATA")["exciteData"];
    EXPECT_EQ(states[1].toInteger(), 1) << "rank 37 has reached 500";
    EXPECT_EQ(states[3].toInteger(), 1) << "and 50";
    EXPECT_EQ(states[4].toInteger(), 0) << "but not 20";
    ASSERT_TRUE(p.send(opCodes::C2G_ZHENXING_UPDATE, EmptyBody{}));
    const Value detail = p.event("CAMPWAR_DETAIL");
    EXPECT_EQ(detail["records"].len(), 4u);
}


TEST_F(GameServerAnswersTest, TheCrossServerLegionWarAnswersItsStageTreeAndPointList) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_FACTIONWARSERVER_QUERY_STAGEEX, EmptyBody{}));
    const Value stage = p.event("FACTIONWARSERVER_STAGE");
    EXPECT_EQ(stage["globalStage"].toInteger(), 3);
    EXPECT_EQ(stage["taotaiStart"].toInteger(), int64_t{kTime} + 600);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTIONWARSERVER_MATCHTREE, EmptyBody{}));
    const Value tree = p.event("FACTIONWARSERVER_MATCHTREE")["tree"];
    int entrants = 0;
    for (size_t i = 1; i <= tree.len(); ++i)
        entrants += tree.get(static_cast<int64_t>(i))["deep"].toInteger() == 6 && tree.get(static_cast<int64_t>(i))["legionId"].toInteger() != 0;
    EXPECT_EQ(entrants, 32);
    ASSERT_TRUE(p.send(opCodes::C2G_FACTIONWARSERVER_QUERY_ALL_SCORES, EmptyBody{}));
    EXPECT_GE(p.event("FACTIONWARSERVER_ALL_SCORES")["list"].len(), 200u);
}

TEST_F(GameServerAnswersTest, TheAbsoZoneFightsItsWavesClearsALayerAndPaysItsMilestones) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_DEAD_FIELD_LAYER_INFO, EmptyBody{}));
    EXPECT_EQ(table_util::load(p.expect<AbsoZoneLayerBody>(opCodes::G2C_DEAD_FIELD_LAYER_INFO).info)["layer"], Value(12));
    ASSERT_TRUE(p.send(opCodes::C2G_ENTER_DEAD_FIELD, EmptyBody{}));
    const AbsoZoneFieldBody entered = p.expect<AbsoZoneFieldBody>(opCodes::G2C_DEAD_FIELD_INFO);
    EXPECT_EQ(entered.enter, 1);
    const Value field = table_util::load(entered.info);
    EXPECT_EQ(field["monsterOrder"], Value(0));
    EXPECT_EQ(field["curHp"], Value(345));
    EXPECT_EQ(field["deadLineTime"].toInteger() - field["beginTime"].toInteger(), 180);
    EXPECT_EQ(field["skillList"][3], Value(0));
    EXPECT_EQ(field["petData"][18006][1], Value(0)) << "the sample's fallen pet";

    // Refusals send nothing: the layer's answer that follows is the next frame.
    ASSERT_TRUE(p.send(opCodes::C2G_USE_SKILL_DEAD_FIELD, AbsoZoneSkillBody{3}));
    ASSERT_TRUE(p.send(opCodes::C2G_TIME_OVER_DEAD_FIELD, EmptyBody{}));
    ASSERT_TRUE(p.send(opCodes::C2G_DEAD_FIELD_LAYER_INFO, EmptyBody{}));
    (void)p.expect<AbsoZoneLayerBody>(opCodes::G2C_DEAD_FIELD_LAYER_INFO);
    EXPECT_TRUE(logged("no use left"));
    EXPECT_TRUE(logged("the deadline has not passed"));
    // A fight is a battle against the wave's monster, played out at once: the sample line-up wins
    // each, and the third wave's fall clears layer 12.
    int32_t passed = 0;
    Value last;
    for (int wave = 0; wave < 3; ++wave) {
        ASSERT_TRUE(p.send(opCodes::C2G_CREATE_FIGHT_DEAD_FIELD, EmptyBody{}));
        const FightStartBody start = p.expect<FightStartBody>(opCodes::G2C_FIGHT_START);
        EXPECT_EQ(start.fightType, 9);
        EXPECT_EQ(start.fighters.at(2).points.hp, wave == 0 ? 345 : wave == 1 ? 520 : 900);
        ASSERT_TRUE(p.send(opCodes::C2G_FIGHT_FAST_END, EmptyBody{}));
        // The wave's field comes with the battle's end, before its result.
        for (int k = 0; k < 60; ++k) {
            auto [id, frame] = p.nextFrame();
            if (id == opCodes::G2C_DEAD_FIELD_PASS) passed = bodyOf<AbsoZonePassBody>(frame).layer;
            if (id == opCodes::G2C_DEAD_FIELD_INFO) last = table_util::load(bodyOf<AbsoZoneFieldBody>(frame).info);
            if (id == opCodes::G2C_FIGHT_RESULT) break;
        }
        if (wave < 2) {
            EXPECT_EQ(last["monsterOrder"], Value(wave + 1));
        }
    }
    EXPECT_EQ(passed, 12);
    EXPECT_EQ(last["layer"], Value(13));
    EXPECT_EQ(last["monsterOrder"], Value(0));
    // The state's changes that follow the battles are read past here.
    ASSERT_TRUE(p.send(opCodes::C2G_DEAD_FIELD_LAYER_INFO, EmptyBody{}));
    for (int k = 0; k < 20 && p.nextFrame().first != opCodes::G2C_DEAD_FIELD_LAYER_INFO; ++k) {
    }

    ASSERT_TRUE(p.send(opCodes::C2G_EXCITE_DATA, ExciteDataAskBody{"singleDead"}));
    Value states = p.event("EXCITE_DATA")["exciteData"];
    EXPECT_EQ(states[1], Value(2)) << "claimed in the sample";
    EXPECT_EQ(states[2], Value(1));
    EXPECT_EQ(states[3], Value(0));
    ASSERT_TRUE(p.send(opCodes::C2G_EXCITE_GET_PRIZE, ExcitePrizeBody{"singleDead", 3}));
    ASSERT_TRUE(p.send(opCodes::C2G_EXCITE_GET_PRIZE, ExcitePrizeBody{"singleDead", 2}));
    states = p.event("EXCITE_DATA")["exciteData"];
    EXPECT_TRUE(logged("the milestone is not reached"));
    EXPECT_EQ(states[2], Value(2));
    ASSERT_TRUE(p.send(opCodes::C2G_EXCITE_DATA, ExciteDataAskBody{"serverDead"}));
    const Value firsts = p.event("EXCITE_DATA")["exciteData"];
    EXPECT_EQ(firsts[1][2].toString(), "Ann");
    EXPECT_TRUE(firsts[3].isNil()) << "nobody has reached it";
}

}  // namespace
}  // namespace rpg::tools

namespace rpg::tools {
namespace {

// The seven-day goals' answers: a day's records from the sample, a finished goal's claim paid once,
// and the claims the sample's progress does not allow refused.
TEST_F(GameServerAnswersTest, TheSevenDayAnswersTellADayAndTakeEachClaimOnce) {
    Player p = enter("Ana");  // 10000 diamonds
    const auto refusedWith = [&](const std::string& why) {
        ASSERT_TRUE(p.send(opCodes::C2G_ZHENXING_QUERY_INFO, EmptyBody{}));
        p.event("CAMPWAR_WAR_INFO");
        EXPECT_TRUE(logged(why)) << why;
    };
    ASSERT_TRUE(p.send(opCodes::C2G_SEVEN_DAY_PRIZE_INFO, SevenDayIndexBody{1}));
    Value day = p.event("SEVEN_DAY_DAY_NEWS");
    EXPECT_EQ(day["dayIndex"].toInteger(), 1);
    EXPECT_EQ(day["prizeInfo"][1][3].toInteger(), 1);
    EXPECT_EQ(day["prizeInfo"][1][4].toInteger(), 0);
    EXPECT_EQ(day["prizeInfo"][2][1].toInteger(), 1);
    EXPECT_EQ(day["prizeInfo"][2][3].toInteger(), 0);

    ASSERT_TRUE(p.send(opCodes::C2G_SEVEN_DAY_GET_PRIZE, SevenDayClaimBody{1, 1, 1}));
    EXPECT_EQ(p.event("SEVEN_DAY_DAY_NEWS")["prizeInfo"][1][4].toInteger(), 1);
    EXPECT_EQ(numberOf(p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE).numbers, "gold"), 10020);
    ASSERT_TRUE(p.send(opCodes::C2G_SEVEN_DAY_GET_PRIZE, SevenDayClaimBody{1, 1, 1}));
    refusedWith("claimed already");
    ASSERT_TRUE(p.send(opCodes::C2G_SEVEN_DAY_GET_PRIZE, SevenDayClaimBody{1, 2, 1}));
    refusedWith("the goal is not finished");
    ASSERT_TRUE(p.send(opCodes::C2G_SEVEN_DAY_GET_PRIZE, SevenDayClaimBody{2, 1, 1}));
    refusedWith("a goal is not finished");
    ASSERT_TRUE(p.send(opCodes::C2G_SEVEN_DAY_PRIZE_INFO, SevenDayIndexBody{8}));
    refusedWith("dayIndex 1 to 7");
}

}  // namespace
}  // namespace rpg::tools

namespace rpg::tools {
namespace {

TEST_F(GameServerAnswersTest, TheLotteriesDrawTheirPrizesInTurnForDiamonds) {
    Player p = enter("Ana");
    const Value lottery = p.topUps["info"]["activityChoujiang"];
    EXPECT_EQ(lottery["itemList"].len(), 18u);
    EXPECT_EQ(lottery["index"].toInteger(), 3);
    EXPECT_EQ(lottery["oncePrice"].toInteger(), 100);
    ASSERT_TRUE(p.send(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY, WelfareLotteryAskBody{1, 3}));
    const WelfareLotteryBody once = p.expect<WelfareLotteryBody>(opCodes::G2C_ACTIVITY_WELFARE_LOTTERY);
    ASSERT_EQ(once.prizes.size(), 1u);
    EXPECT_EQ(once.prizes[0].entry, 7001) << "ring slot 4, the first of the draw order";
    EXPECT_EQ(once.getType, "item");
}

TEST_F(GameServerAnswersTest, TheCrossServerTournamentAnswersThePairingPlacingsAndReplays) {
    Player p = enter("Ana");
    for (uint16_t ask : {opCodes::C2G_CENTERSERVER_WUDOU, opCodes::C2G_WUDOUSERVER_GET_PREPARE}) {
        ASSERT_TRUE(p.send(ask, EmptyBody{}));
        const Value pairing = p.event("WUDOU_WAR_PREPARE");
        EXPECT_EQ(pairing["team"].toInteger(), 2);
        EXPECT_EQ(pairing["isStart"].toInteger(), 1);
        EXPECT_FALSE(pairing["ready"].truthy());
        EXPECT_EQ(pairing["info"]["targetName"].toString(), "S12.Lyra");
    }
    TournamentReadyBody ready;
    ready.queue = {{.slot = 1, .entry = 1001}};
    ASSERT_TRUE(p.send(opCodes::C2G_WUDOUSERVER_SET_READY, ready));
    EXPECT_TRUE(p.event("WUDOU_WAR_PREPARE")["ready"].truthy());
    ready.queue = {{.slot = 7, .entry = 1001}};
    ASSERT_TRUE(p.send(opCodes::C2G_WUDOUSERVER_SET_READY, ready));
    ASSERT_TRUE(p.send(opCodes::C2G_WUDOUSERVER_RANKLIST, EmptyBody{}));
    const Value ranks = p.event("WUDOU_RANK_LIST");
    EXPECT_TRUE(logged("a slot outside 1 to 6")) << "the bad ready answered nothing";
    EXPECT_EQ(ranks["team"].toInteger(), 2);
    ASSERT_EQ(ranks["ranks"].len(), 5u);
    EXPECT_EQ(ranks["ranks"][2]["sName"].toString(), "S12");
    ASSERT_TRUE(p.send(opCodes::C2G_WUDOUSERVER_QUERY_APPLYLIST, EmptyBody{}));
    EXPECT_EQ(p.event("WUDOU_WAR_APPLYLIST")["list"][3]["index"].toInteger(), 3);
    ASSERT_TRUE(p.send(opCodes::C2G_WUDOUSERVER_VIEDOLIST, EmptyBody{}));
    const Value videos = p.event("WUDOU_VIDEO_LIST")["videos"];
    ASSERT_EQ(videos.len(), 4u);
    EXPECT_EQ(videos[4]["round"].toInteger(), 2);
    EXPECT_EQ(videos[3]["winSide"].toInteger(), 2);
}

TEST_F(GameServerAnswersTest, TheBossMapComesWithTheEntryAndTheSiegeMapGoesWithTheLeave) {
    Player p = enter("Ana");
    server->setServerTime(1800000000);
    ASSERT_TRUE(p.send(opCodes::C2G_WORLDBOSS_ENTER, EmptyBody{}));
    const Value boss = p.event("FINAL_BOSS_INFO");
    EXPECT_EQ(boss["inside"].toInteger(), 1);
    EXPECT_EQ(boss["startTime"].toInteger(), 1800000000 + 1200);
    EXPECT_LE(boss["hp"].toNumber(), boss["maxHp"].toNumber());
    ASSERT_EQ(boss["partRank"].len(), 5u);
    EXPECT_EQ(boss["partRank"][1][1].toString(), "Aria");
    EXPECT_EQ(p.expect<FightStartBody>(opCodes::G2C_FIGHT_START).fightType, 10) << "the battle against the boss";
    ASSERT_TRUE(p.send(opCodes::C2G_MONSTER_SIEGE_LEAVE, EmptyBody{}));
    EXPECT_EQ(p.event("MONSTER_SIEGE_STATE")["inside"].toInteger(), 0);
}

}  // namespace
// The sky tower: the sample record, the floor entry with its jump, the prize kind, the personal
// milestones claimable once passed and claimed once, and the restart back to the first floor.
TEST_F(GameServerAnswersTest, TheSkyTowerKeepsTheRolesClimbAndItsMilestones) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_SKYTOWER_START, EmptyBody{}));
    const SkyTowerRecordBody record = p.expect<SkyTowerRecordBody>(opCodes::G2C_SKYTOWER_RECORD);
    EXPECT_EQ(record.currentFloor, 12);
    EXPECT_EQ(record.jumpFloor, 3);
    ASSERT_TRUE(p.send(opCodes::C2G_DAILY_ENTER_FLOOR, DailyIndexBody{opDailyIndex::Six}));
    const SkyTowerEnterFloorBody floor = p.expect<SkyTowerEnterFloorBody>(opCodes::G2C_SKYTOWER_ENTER_FLOOR);
    EXPECT_EQ(floor.floor, 15);
    EXPECT_EQ(floor.jumpTime, 60);
    EXPECT_EQ(p.expect<FightStartBody>(opCodes::G2C_FIGHT_START).stageId, 15) << "the floor's battle";
    ASSERT_TRUE(p.send(opCodes::C2G_SKYTOWER_REWARD_CHOOSE, SkyTowerChooseBody{opSkyTowerRewardChoose::playerExp}));
    EXPECT_EQ(p.expect<SkyTowerRecordBody>(opCodes::G2C_SKYTOWER_RECORD).prizeType, opSkyTowerRewardChoose::playerExp);

    ASSERT_TRUE(p.send(opCodes::C2G_EXCITE_DATA, ExciteDataAskBody{"singletower"}));
    Value states = p.event("EXCITE_DATA")["exciteData"];
    EXPECT_EQ(states[2].toInteger(), 1) << "floor 10 is passed";
    EXPECT_EQ(states[3].toInteger(), 0) << "floor 20 is not";
    ASSERT_TRUE(p.send(opCodes::C2G_EXCITE_GET_PRIZE, ExcitePrizeBody{"singletower", 2}));
    EXPECT_EQ(p.event("EXCITE_DATA")["exciteData"][2].toInteger(), 2);
    for (int32_t index : {2, 3}) {
        ASSERT_TRUE(p.send(opCodes::C2G_EXCITE_GET_PRIZE, ExcitePrizeBody{"singletower", index}));
        ASSERT_TRUE(p.send(opCodes::C2G_SKYTOWER_START, EmptyBody{}));
        p.expect<SkyTowerRecordBody>(opCodes::G2C_SKYTOWER_RECORD);
        EXPECT_TRUE(logged("milestone not claimable")) << index;
    }
    ASSERT_TRUE(p.send(opCodes::C2G_DAILY_RESET_RECORD, DailyIndexBody{opDailyIndex::Six}));
    const SkyTowerRecordBody reset = p.expect<SkyTowerRecordBody>(opCodes::G2C_SKYTOWER_RECORD);
    EXPECT_EQ(reset.currentFloor, 0);
    EXPECT_EQ(reset.jumpFloor, 1);
}


// The misty forest: the entry's four answers, a layer prize claimed once, the skills' checks, a
// fight that moves the climb on behind the banner's two events, and shop 5 paid in forest points.
TEST_F(GameServerAnswersTest, TheMistyForestStartsClaimsFightsAndSellsForItsPoints) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_FOG_FOREST_START, EmptyBody{}));
    EXPECT_EQ(p.expect<FogForestPointBody>(opCodes::G2C_FOG_FOREST_POINT).point, 120);
    EXPECT_EQ(table_util::load(p.expect<FogForestTableBody>(opCodes::G2C_FOG_FOREST_PRIZE).info)[3], Value(1));
    EXPECT_EQ(table_util::load(p.expect<FogForestTableBody>(opCodes::G2C_FOG_FOREST_PET_HP).info)[18006][1], Value(0));
    const FogForestInfoBody entered = p.expect<FogForestInfoBody>(opCodes::G2C_FOG_FOREST_INFO);
    EXPECT_EQ(entered.enter, 1);
    const Value record = table_util::load(entered.info);
    EXPECT_EQ(record["layer"], Value(3));
    EXPECT_EQ(record["doorList"][3][1], Value(1));
    EXPECT_TRUE(record["doorList"][3][2].isNil());
    EXPECT_EQ(record["taskId"], Value(1));

    ASSERT_TRUE(p.send(opCodes::C2G_FOG_FOREST_GET_PRIZE, FogForestPrizeBody{3}));
    EXPECT_EQ(table_util::load(p.expect<FogForestTableBody>(opCodes::G2C_FOG_FOREST_PRIZE).info)[3], Value(0));
    EXPECT_EQ(p.expect<FogForestPointBody>(opCodes::G2C_FOG_FOREST_POINT).point, 170);
    // Refusals send nothing: the points' answer that follows is the next frame.
    ASSERT_TRUE(p.send(opCodes::C2G_FOG_FOREST_GET_PRIZE, FogForestPrizeBody{3}));
    ASSERT_TRUE(p.send(opCodes::C2G_FOG_FOREST_GET_PRIZE, FogForestPrizeBody{6}));
    ASSERT_TRUE(p.send(opCodes::C2G_FOG_FOREST_USE_SKILL, FogForestSkillBody{2}));
    ASSERT_TRUE(p.send(opCodes::C2G_FOG_FOREST_POINT, EmptyBody{}));
    EXPECT_EQ(p.expect<FogForestPointBody>(opCodes::G2C_FOG_FOREST_POINT).point, 170);
    EXPECT_TRUE(logged("already claimed"));
    EXPECT_TRUE(logged("the layer is not reached"));
    EXPECT_TRUE(logged("no charge left"));
    ASSERT_TRUE(p.send(opCodes::C2G_FOG_FOREST_USE_SKILL, FogForestSkillBody{1}));
    EXPECT_EQ(table_util::load(p.expect<FogForestInfoBody>(opCodes::G2C_FOG_FOREST_INFO).info)["skill1"], Value(1));

    // The fight: a battle against the layer's guards, played out at once; won, the new layer, its
    // prizes, then the banner's start.
    ASSERT_TRUE(p.send(opCodes::C2G_FOG_FOREST_FIGHT, EmptyBody{}));
    EXPECT_EQ(p.expect<FightStartBody>(opCodes::G2C_FIGHT_START).fightType, 8);
    ASSERT_TRUE(p.send(opCodes::C2G_FIGHT_FAST_END, EmptyBody{}));
    std::vector<std::string> events;
    Value next;
    for (int k = 0; k < 60 && (events.empty() || events.back() != "JUMP_TO_NEXT_LAYER_NOW"); ++k) {
        auto [id, frame] = p.nextFrame();
        if (id == opCodes::G2C_FIRE_EVENT) events.push_back(bodyOf<ServerEventBody>(frame).eventName);
        if (id == opCodes::G2C_FOG_FOREST_INFO) next = table_util::load(bodyOf<FogForestInfoBody>(frame).info);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"JUMP_TO_NEXT_LAYER", "JUMP_TO_NEXT_LAYER_NOW"}));
    EXPECT_EQ(next["layer"], Value(4));
    EXPECT_EQ(next["finish"], Value(0));
    EXPECT_EQ(next["doorList"][4][3], Value(1));
    // The stamina paid comes as a hero update, read past here.
    ASSERT_TRUE(p.send(opCodes::C2G_FOG_FOREST_POINT, EmptyBody{}));
    for (int k = 0; k < 4 && p.nextFrame().first != opCodes::G2C_FOG_FOREST_POINT; ++k) {
    }

    // Shop 5: its goods, then two books at 25 forest points each.
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_SELL_LIST, ItemSellListBody{0, 5}));
    const ItemStoreBody stock = p.expect<ItemStoreBody>(opCodes::G2C_ITEM_STORE);
    ASSERT_EQ(stock.items.size(), 5u);
    EXPECT_EQ(stock.items[0].entry, 40211);
    p.expect<HeroInfoUpdateBody>(opCodes::G2C_HERO_INFO_UPDATE);
    EXPECT_EQ(p.event("ITEM_SELL_LIST")["sellId"].toInteger(), 5);
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BUY, BuyAsk{3005, stock.items[0].id, 2, 15}));
    bool gained = false;
    for (int k = 0; k < 4 && !gained; ++k) gained = p.nextFrame().first == opCodes::G2C_ITEM_CHANGE;
    EXPECT_TRUE(gained);
    ASSERT_TRUE(p.send(opCodes::C2G_ITEM_BUY, BuyAsk{3005, stock.items[0].id, 9, 15}));
    ASSERT_TRUE(p.send(opCodes::C2G_FOG_FOREST_POINT, EmptyBody{}));
    EXPECT_EQ(p.expect<FogForestPointBody>(opCodes::G2C_FOG_FOREST_POINT).point, 120) << "nine books are too dear";
    EXPECT_TRUE(logged("too few forest points"));
}

}  // namespace rpg::tools

namespace rpg::tools {

TEST_F(GameServerAnswersTest, TheDebrisBoxSpendsAThousandGreenDebrisAndStopsOnTheDrawOrdersSlots) {
    Player p = enter("Ana");
    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_LOTTERY, RobberLotteryBody{1}));  // index 1: nothing
    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_LOTTERY, RobberLotteryBody{0}));
    ItemChangeBody c = p.expect<ItemChangeBody>(opCodes::G2C_ITEM_CHANGE);
    bool spent = false, won = false;
    for (const ItemUpdateBody& u : c.updated) {
        if (u.item.entry == 40002) spent = u.item.count == 234;
        if (u.item.entry == 6003) won = true;
    }
    EXPECT_TRUE(spent) << "1234 green debris less 1000";
    EXPECT_TRUE(won) << "slot 7 holds two gem clusters";
    const Value reply = p.event("ROBBER_RECV_LOTTERY");
    EXPECT_EQ(reply["stopIndex"].toInteger(), 7);
    EXPECT_EQ(reply["item"]["entryId"].toInteger(), 6003);
    // 234 left: the next draw is refused and nothing answers it.
    ASSERT_TRUE(p.send(opCodes::C2G_ROBBER_LOTTERY, RobberLotteryBody{0}));
    nextAnswerIsThePotion(p, 49);
    EXPECT_TRUE(logged("only 234 of entry 40002"));
}

}  // namespace rpg::tools
