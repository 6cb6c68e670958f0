// The game server's answers that make it a whole peer of the client, over real sockets: each request
// with its answer and state change, and its refusals, which send nothing and change nothing.
#include <gtest/gtest.h>
#include "TestPaths.h"
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "GameServer.h"
#include "ServerWire.h"
#include "game-server/RequestBodies.h"
#include "core/Value.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/ChampionWire.h"
#include "game/logic/messages/ChaosWorldWire.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/ItemWire.h"
#include "game/logic/messages/LegionWire.h"
#include "game/logic/messages/LoginWire.h"
#include "game/logic/messages/MagicStoneWire.h"
#include "game/logic/messages/PetWire.h"
#include "game/logic/messages/PlayerCardWire.h"
#include "game/logic/messages/FriendWire.h"
#include "game/logic/messages/ChatWire.h"
#include "game/logic/messages/SevenDayWire.h"
#include "game/logic/messages/TeamWire.h"
#include "game/logic/messages/TournamentWire.h"
#include "game/logic/messages/WingWire.h"
#include "game/logic/Defines.h"
#include "game/logic/GuideTables.h"
#include "game/logic/messages/WelfareWire.h"
#include "support/FileHelpers.h"

namespace rpg::tools {
namespace {

namespace fs = std::filesystem;
// Tests drive a GameServer inside the test process through its HTTP, login and game sockets. The
// fixture hands a test a private copy of the data folder; the test edits files there, calls start,
// and gets a Role from enter, which registers an account, creates a role and keeps its game
// connection. Role::ask returns the frames a request brought, and the free helpers pick an event,
// a hero number or an item count out of them. A refusal shows as an empty answer plus a reason in
// the server's log, so a request that succeeds silently is told apart only by its log entry.
constexpr uint32_t kTime = 1700000000;

// A role in the game. `ask` sends a request and then the apply-status query, whose answer comes
// after everything the request brought, so the frames between them are the request's whole answer
// (none when it was refused).
struct Role {
    // The role's own connection. Frames that other roles cause for this one wait here unread until
    // next() takes them, so a test reads them before its next ask or expectRefused, which would
    // otherwise count them as part of the answer.
    std::unique_ptr<Wire> game;
    int32_t roleId = 0;
    std::vector<Frame> entry;  // what the entry brought

    // Collects the frames that come before the first one with this id. The awaited frame itself is
    // consumed and left out of the result, so a test that needs its body has to read the
    // connection by hand.
    std::vector<Frame> until(uint16_t id) {
        std::vector<Frame> got;
        for (int i = 0; i < 500; ++i) {
            Frame f = game->next();
            // An id of 0 stands for no frame having arrived. The failure is recorded without
            // leaving the test, and the frames gathered so far are still returned.
            if (f.first == 0) {
                ADD_FAILURE() << "no message " << id << " came";
                break;
            }
            if (f.first == id) break;
            got.push_back(std::move(f));
        }
        return got;
    }
    template <class Body>
    std::vector<Frame> ask(uint16_t id, Body body) {
        EXPECT_TRUE(game->send(id, body));
        // The query acts as a fence: its answer follows whatever the request before it caused, so
        // no waiting time has to be guessed to prove that nothing came. This works only for
        // requests that are not themselves answered with G2C_FRIEND_APPLY_STATUS.
        EXPECT_TRUE(game->send(opCodes::C2G_FRIEND_GET_APPLY_STATUS, EmptyBody{}));
        return until(opCodes::G2C_FRIEND_APPLY_STATUS);
    }
};

// The pointer leads into the vector passed in, so a caller that reads the frame keeps the answer
// in a local variable first. Passing the result of ask directly is fit only for a comparison with
// nullptr within the same expression.
const Frame* find(const std::vector<Frame>& frames, uint16_t id) {
    for (const Frame& f : frames)
        if (f.first == id) return &f;
    return nullptr;
}

// The record of the generic event `name` among the frames (nil when none came).
Value event(const std::vector<Frame>& frames, const std::string& name) {
    // The first event of that name wins. Events of other names are decoded and passed over, so a
    // test can look for one event in an answer that holds several.
    for (const Frame& f : frames)
        if (f.first == opCodes::G2C_FIRE_EVENT) {
            ServerEventBody e = bodyOf<ServerEventBody>(f);
            if (e.eventName == name) return table_util::load(e.record);
        }
    return Value();
}

// The first value of that name in the hero updates, or -1 when none carries it. Since updates tell
// new totals, tests compare against sums such as 500 + 2000, and use -1 to show that a number was
// not told at all.
double heroNumber(const std::vector<Frame>& frames, const std::string& name) {
    for (const Frame& f : frames)
        if (f.first == opCodes::G2C_HERO_INFO_UPDATE)
            for (const HeroNumberField& n : bodyOf<HeroInfoUpdateBody>(f).numbers)
                if (n.name == name) return n.value;
    return -1;
}

// The count an item change leaves of the item `id` (-1: not changed, 0: gone).
int32_t changedCount(const std::vector<Frame>& frames, int32_t id) {
    for (const Frame& f : frames)
        if (f.first == opCodes::G2C_ITEM_CHANGE) {
            ItemChangeBody c = bodyOf<ItemChangeBody>(f);
            // The id is that of the bag's item, not its table entry: the outing test follows item
            // 5, whose entry is 40000. The first frame that mentions the item decides, and within
            // a frame the updated list is looked at before the removed one.
            for (const auto& u : c.updated)
                if (u.item.id == id) return u.item.count;
            for (const auto& r : c.removed)
                if (r.id == id) return 0;
        }
    return -1;
}

// Fixture that owns the temporary folder and the server of one test. It does not start the server
// by itself, because many tests first write tables that are taken up at the start.
class GameServerPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test::makeTempDir("game-peer");
        // Tests overwrite tables and add files, so they work on a copy and the shared sample data
        // stays as it is for the next test.
        fs::copy(RPG_DATA_DIR "/game-server", dir + "data", fs::copy_options::recursive);
        // A header without rows leaves the timeline empty. With the sample's rows, a timed push
        // could land among the frames of an answer and break the checks for an empty one. The two
        // timeline tests copy the real file back over this one.
        test::writeFile(dir + "data/timed.csv", "after,at,action,name,record,for\n");
    }
    void TearDown() override {
        // The log is printed before the server goes, as it lives in the server. The null check
        // covers tests that dropped their server or failed before making one.
        if (HasFailure() && server)
            for (const auto& e : server->log()) std::cerr << e.line() << "\n";
        // The server is destroyed before its data and state folders are removed. The error_code
        // overload then keeps a failed removal from throwing out of the teardown.
        server.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Starts a server on the test's folder, at timelineFromSec seconds into its timeline. A second
    // call in one test replaces the server but passes the same state folder.
    void start(uint32_t timelineFromSec = 0) {
        GameServer::Options o;
        o.timelineFromSec = timelineFromSec;
        o.stateDir = dir + "state";
        o.serversFile = RPG_DATA_DIR "/game-server/servers.csv";
        o.heroFile = dir + "data/hero.csv";
        o.dataDir = dir + "data";
        server = std::make_unique<GameServer>(o);
        // The clock is set to a fixed time before the start, so the timeline tests can count their
        // seconds from kTime instead of from the machine's clock.
        server->setServerTime(kTime);
        ASSERT_TRUE(server->start()) << server->error();
    }
    // A new account and role of that name in the game, its entry pushes read.
    Role enter(const std::string& name) {
        httplib::Client http("127.0.0.1", server->port());
        // The name goes into the form body as it is, without escaping, so it must not hold
        // characters such as & or = that have a meaning there.
        auto r = http.Post("/account/register", "account=" + name + "&password=pw" + name,
                           "application/x-www-form-urlencoded");
        EXPECT_TRUE(r);
        // When the HTTP request failed, an empty object is parsed instead of dereferencing the
        // missing response. The uid and token then fall back to empty strings and the following
        // steps report the failure.
        auto j = nlohmann::json::parse(r ? r->body : "{}");
        Wire login(server->loginPort());
        EXPECT_TRUE(login.send(LoginOpcodes::C2L_ACCOUNT_AUTH, AccountAuthBody{j.value("uid", ""), j.value("token", ""), 1}));
        RoleListBody list;
        // expect returns an empty string when the awaited message came and fills the body, so
        // comparing with "" prints the reason on failure. The role list has to be read here to
        // reach the answers that come after it.
        EXPECT_EQ(login.expect(LoginOpcodes::L2C_ROLE_LIST, list), "");
        RoleCreateResultBody made;
        EXPECT_TRUE(login.send(LoginOpcodes::C2L_ROLE_CREATE, RoleCreateBody{name}));
        EXPECT_EQ(login.expect(LoginOpcodes::L2C_ROLE_CREATE_RESULT, made), "");
        RoleEnterAnswerBody way;
        // Entering through the login server yields a session key. The game server gets that key
        // together with the role id on a new connection, so the steps register, authenticate,
        // create, enter and connect cannot change places.
        EXPECT_TRUE(login.send(LoginOpcodes::C2L_ROLE_ENTER, RoleEnterBody{made.role.id}));
        EXPECT_EQ(login.expect(LoginOpcodes::L2C_ROLE_ENTER, way), "");
        Role role;
        role.roleId = made.role.id;
        role.game = std::make_unique<Wire>(server->gamePort());
        EXPECT_TRUE(role.game->send(opCodes::C2G_ENTER_GAME, EnterGameBody{role.roleId, way.sessionKey}));
        EXPECT_TRUE(role.game->send(opCodes::C2G_FRIEND_GET_APPLY_STATUS, EmptyBody{}));
        // Draining the entry pushes here keeps them out of the first answer the test asks for.
        // They are kept in entry for tests that check what a role is told when it comes in.
        role.entry = role.until(opCodes::G2C_FRIEND_APPLY_STATUS);
        return role;
    }
    // Looks through the whole log of the present server, not just the entries of the last request.
    // A server started later in the same test begins with a log of its own.
    bool logged(const std::string& needle) {
        for (const auto& e : server->log())
            if (e.line().find(needle) != std::string::npos) return true;
        return false;
    }
    // Each refusal sends nothing and is logged with its reason.
    template <class Body>
    void expectRefused(Role& role, uint16_t id, Body body, const std::string& why) {
        // The empty answer is checked first, as ask returns only once the fence was answered; by
        // then the request before it has been dealt with and its reason can be looked up in the
        // log.
        EXPECT_TRUE(role.ask(id, body).empty()) << why;
        EXPECT_TRUE(logged(why)) << why;
    }

    // With `file` of the data folder holding `text`, the server does not start, for `error`.
    void expectStartRefused(const std::string& file, const std::string& text, const std::string& error) {
        // The file is written into the test's data folder and stays there. A later call with the
        // same name replaces it, while other files keep their content, so those have to be sound
        // for the expected error to be the one reported.
        test::writeFile(dir + "data/" + file, text);
        GameServer::Options o;
        o.heroFile = dir + "data/hero.csv";
        o.dataDir = dir + "data";
        GameServer refused(o);
        EXPECT_FALSE(refused.start()) << text;
        // Only a part of the error text is compared, and the whole text is printed when that part
        // is missing.
        EXPECT_NE(refused.error().find(error), std::string::npos) << refused.error();
    }

    // Names are appended to it directly, as in dir + "data", so it has to end with a path
    // separator.
    std::string dir;
    std::unique_ptr<GameServer> server;
};

TEST_F(GameServerPeerTest, ThePrayerAndTheLevelRewardsPayOnce) {
    start();
    Role r = enter("prayer");
    Value pary = event(r.ask(opCodes::C2G_ATTENDANCE_INFO, EmptyBody{}), "WELFARE_INFO").get("pary");
    // Status 1 means the prayer still waits and 0 that it was made. The prize shown beforehand,
    // 2000, is the amount the request then adds to the 500 the hero starts with.
    EXPECT_EQ(pary.get("status").toInteger(), 1);
    EXPECT_EQ(pary.get("prize1").get("funds").toInteger(), 2000);

    auto prayed = r.ask(opCodes::C2G_ATTENDANCE_DAY, EmptyBody{});
    EXPECT_EQ(heroNumber(prayed, "store_cash"), 500 + 2000);
    EXPECT_EQ(event(prayed, "WELFARE_INFO").get("pary").get("status").toInteger(), 0);
    expectRefused(r, opCodes::C2G_ATTENDANCE_DAY, EmptyBody{}, "prayed today");

    // The hero stands at level 30: the rewards of 10, 20 and 30 wait.
    Value list = event(r.ask(opCodes::C2G_LEVEL_REWARD_INFO, EmptyBody{}), "WELFARE_INFO").get("rankList");
    EXPECT_EQ(list.len(), 6u);
    // recordList is keyed by hero level and holds the rewards that can be taken now. A level is
    // nil there both when it is not reached, like 40, and when its reward is gone, like 20 further
    // down; only the logged reasons tell the two apart.
    EXPECT_FALSE(list.get("recordList").get(30).isNil());
    EXPECT_TRUE(list.get("recordList").get(40).isNil());
    auto taken = r.ask(opCodes::C2G_LEVEL_REWARD_AWARD, LevelRewardBody{20});
    EXPECT_EQ(heroNumber(taken, "gold"), 10000 + 20);
    EXPECT_TRUE(event(taken, "WELFARE_INFO").get("rankList").get("recordList").get(20).isNil());
    // The three levels reach three different refusals: 20 was paid just above, 40 lies over the
    // hero's level 30, and 15 is below it but has no row in the reward table.
    for (const auto& [level, why] : std::vector<std::pair<int32_t, std::string>>{
             {20, "taken before"}, {40, "level not reached"}, {15, "no reward at level 15"}})
        expectRefused(r, opCodes::C2G_LEVEL_REWARD_AWARD, LevelRewardBody{level}, why);
}

// The values of a save record of the hero among the frames (empty when none came).
std::vector<int32_t> heroRecord(const std::vector<Frame>& frames, int32_t key) {
    // A record that came with no values gives the same empty vector as a record that did not come,
    // so a caller compares with the values it expects. The first update that carries the key
    // decides.
    for (const Frame& f : frames)
        if (f.first == opCodes::G2C_HERO_INFO_UPDATE)
            for (const HeroSaveRecordField& r : bodyOf<HeroInfoUpdateBody>(f).saveRecords)
                if (r.key == key) return r.values;
    return {};
}

// A role of an account that sample-roles.csv names enters with that account's rows over hero.csv's,
// and the answers read them; another account's role enters with hero.csv alone. A file that does
// not read stops the start.
TEST_F(GameServerPeerTest, ASampleAccountsRoleEntersWithItsOwnRowsAndIsAnsweredByThem) {
    test::writeFile(dir + "data/sample-roles.csv",
                    "account,kind,name,value\nsampled,number,level,45\nsampled,record,101,1085\n"
                    "sampled,number,medals,3\n");
    start();
    // Both roles enter the same server, so a difference between them can only come from the rows
    // that name the account "sampled".
    Role sampled = enter("sampled"), plain = enter("plain");
    EXPECT_EQ(heroNumber(sampled.entry, "level"), 45);
    EXPECT_EQ(heroNumber(sampled.entry, "medals"), 3) << "a number hero.csv lacks is added";
    EXPECT_EQ(heroNumber(sampled.entry, "store_cash"), 500) << "the rest is hero.csv's";
    // The row's key 101 comes back under CampaignOpen. The sample's 1085 takes the place of
    // hero.csv's 1001, which the plain role still gets; the two values are not joined into one
    // record.
    EXPECT_EQ(heroRecord(sampled.entry, opSaveRecordKey::CampaignOpen), std::vector<int32_t>{1085});
    EXPECT_EQ(heroNumber(plain.entry, "level"), 30);
    EXPECT_EQ(heroNumber(plain.entry, "medals"), -1);
    EXPECT_EQ(heroRecord(plain.entry, opSaveRecordKey::CampaignOpen), std::vector<int32_t>{1001});
    // The level reward of 40 waits for the sample's role alone.
    EXPECT_EQ(heroNumber(sampled.ask(opCodes::C2G_LEVEL_REWARD_AWARD, LevelRewardBody{40}), "gold"), 10000 + 40);
    expectRefused(plain, opCodes::C2G_LEVEL_REWARD_AWARD, LevelRewardBody{40}, "level not reached");
    // The running server goes first because the cases below rewrite sample-roles.csv in the very
    // data folder it was started on.
    server.reset();

    // The cases keep the header valid and break a single row in one respect: an unknown kind, a
    // number that is not one, and an empty account. That ties the expected text to one rule.
    const struct {
        const char* file;
        const char* error;
    } bad[] = {
        {"account,kind,name,value\nsampled,colour,level,45\n", "kind is number, text, record or saved"},
        {"account,kind,name,value\nsampled,number,level,high\n", "not a number: high"},
        {"account,kind,name,value\n,number,level,45\n", "no row names an account"},
    };
    for (const auto& b : bad) expectStartRefused("sample-roles.csv", b.file, b.error);
}

// The wing record among the frames (none when no G2C_WING_INFO came).
std::optional<WingInfoBody> wingOf(const std::vector<Frame>& frames) {
    std::optional<WingInfoBody> wing;
    // The last wing frame wins, unlike in the helpers above that stop at the first match, so the
    // result is the state the wing was left in after the whole answer.
    for (const Frame& f : frames)
        if (f.first == opCodes::G2C_WING_INFO) wing = bodyOf<WingInfoBody>(f);
    return wing;
}

// A role of an account that sample-parts.csv names starts that part from the row's file (here a wing
// not yet active, which the activation then answers); another account's role starts the part's own
// sample. A row that names no part, a file outside the data folder or an unsound record stops the
// start.
TEST_F(GameServerPeerTest, ASampleAccountsRoleStartsAPartFromItsOwnFile) {
    test::writeFile(dir + "data/sample-parts.csv", "account,part,file\nunlit,wing,wing-locked.json\n");
    start();
    Role unlit = enter("unlit"), plain = enter("plain");
    // Both entries must have told a wing, as the next checks dereference the optionals without
    // asking again.
    ASSERT_TRUE(wingOf(unlit.entry) && wingOf(plain.entry));
    EXPECT_EQ(wingOf(unlit.entry)->isActive, 0);
    EXPECT_EQ(wingOf(plain.entry)->isActive, 1);
    const std::optional<WingInfoBody> lit = wingOf(unlit.ask(opCodes::C2G_WING_ACTIVE, EmptyBody{}));
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->isActive, 1);
    // The same refusal is reached in two ways: the plain role's wing was active from the sample
    // file, the other one became active through the request just answered. The second shows that
    // the activation was kept in the role's state.
    expectRefused(plain, opCodes::C2G_WING_ACTIVE, EmptyBody{}, "the wing is active already");
    expectRefused(unlit, opCodes::C2G_WING_ACTIVE, EmptyBody{}, "the wing is active already");
    server.reset();

    // One file is proper JSON with a level beyond the allowed range, the other is cut off and
    // cannot be parsed. They separate the check of a record's content from the reading of the
    // file.
    test::writeFile(dir + "data/wing-bad.json", R"({"isActive": 0, "level": 99})");
    test::writeFile(dir + "data/not-json.json", "{isActive");
    // The rows cover the part's name, the place of the file, its existence, its syntax, its
    // content, and repeated or missing accounts. In the case of two rows for one account both
    // files are sound, so only the repetition can stop the start.
    const struct {
        const char* file;
        const char* error;
    } bad[] = {
        {"account,part,file\nunlit,plumage,wing-locked.json\n", "no feature keeps a part \"plumage\""},
        {"account,part,file\nunlit,wing,../wing.json\n", "the file is a name in the data folder"},
        {"account,part,file\nunlit,wing,/etc/hostname\n", "the file is a name in the data folder"},
        {"account,part,file\nunlit,wing,no-such.json\n", "cannot read no-such.json"},
        {"account,part,file\nunlit,wing,not-json.json\n", "not-json.json is not JSON"},
        {"account,part,file\nunlit,wing,wing-bad.json\n", "level outside 0 to"},
        {"account,part,file\nunlit,wing,wing.json\nunlit,wing,wing-locked.json\n", "a second row of that account"},
        {"account,part,file\n,wing,wing.json\n", "no account"},
        {"account,part,file,colour\nunlit,wing,wing.json,red\n", "no column \"colour\""},
    };
    for (const auto& b : bad) expectStartRefused("sample-parts.csv", b.file, b.error);
}

TEST_F(GameServerPeerTest, AGiftCodeARatingAndAnInviterCountOncePerRole) {
    start();
    Role r = enter("coder");
    // The gift codes pay different things: the one ending in 3 gives items, the one ending in 1
    // gives gold. The gold sums carry on from each other, 10000 + 88 and then 50 more for the
    // rating, so a reward paid twice would show in the total.
    auto gift = r.ask(opCodes::C2G_PLAT_FORM_CODE, GiftCodeBody{"RPGDEMO000000003"});
    EXPECT_EQ(changedCount(gift, 1), 55);  // five red potions join the stack of 50
    EXPECT_EQ(heroNumber(r.ask(opCodes::C2G_PLAT_FORM_CODE, GiftCodeBody{"RPGDEMO000000001"}), "gold"), 10000 + 88);
    EXPECT_EQ(heroNumber(r.ask(opCodes::C2G_PLAT_DAILY_SHARE, DailyShareBody{"shopScore"}), "gold"), 10000 + 88 + 50);
    // A code that was used, one that no table row knows and an empty one are three separate
    // refusals; the empty one fails on its length.
    for (const auto& [code, why] : std::vector<std::pair<std::string, std::string>>{
             {"RPGDEMO000000003", "code used before"}, {"NOSUCHCODE000000", "unknown code"}, {"", "a code of 1 to 32"}})
        expectRefused(r, opCodes::C2G_PLAT_FORM_CODE, GiftCodeBody{code}, why);
    expectRefused(r, opCodes::C2G_PLAT_DAILY_SHARE, DailyShareBody{"shopScore"}, "rewarded before");
    expectRefused(r, opCodes::C2G_PLAT_DAILY_SHARE, DailyShareBody{"elsewhere"}, "no reward for that rating");

    Role other = enter("friendly");
    // The unusable numbers are tried while no inviter is recorded. After a valid one, the request
    // with 20002 below is refused because an inviter is there already, which would hide the
    // reasons tested here.
    for (const auto& [number, why] : std::vector<std::pair<std::string, std::string>>{
             {"12a", "a number of 1 to 9 digits"}, {std::to_string(r.roleId), "the role's own number"},
             {"99999", "no role 99999"}})
        expectRefused(r, opCodes::C2G_AMBASSADOR_INVITEE, InviteeBody{number}, why);
    // The request carries the number as text, while the hero update tells it back as a number.
    auto invited = r.ask(opCodes::C2G_AMBASSADOR_INVITEE, InviteeBody{std::to_string(other.roleId)});
    EXPECT_EQ(heroNumber(invited, "invite_person"), other.roleId);
    EXPECT_TRUE(event(invited, "UPDATE_EXCHANGE_CODE_BTN").isTable());
    expectRefused(r, opCodes::C2G_AMBASSADOR_INVITEE, InviteeBody{"20002"}, "an inviter is recorded");
    expectRefused(r, opCodes::C2G_VIP_SING_IN_GET_PRIZE, EmptyBody{}, "no VIP sign-in event");
}

TEST_F(GameServerPeerTest, APetPutsOnAndTakesOffEveryPieceAtOnce) {
    start();
    Role r = enter("dresser");
    // Pieces 11 and 14 are sent in a single request and must come back in a single item change.
    // Store 4 is where worn pieces lie, and store 2, checked after taking them off, is the bag.
    auto on = r.ask(opCodes::C2G_EQUIP_ALL_EQUIPS_ON, AllEquipsOnBody{501, {11, 14}});
    ASSERT_NE(find(on, opCodes::G2C_ITEM_CHANGE), nullptr);
    auto worn = bodyOf<ItemChangeBody>(*find(on, opCodes::G2C_ITEM_CHANGE));
    EXPECT_EQ(worn.updated.size(), 2u);
    for (const auto& u : worn.updated) EXPECT_EQ(u.store, 4);
    struct Case {
        AllEquipsOnBody ask;
        std::string why;
    };
    // A request with one bad piece is refused as a whole. The id 4294967797 is 2^32 + 501: cut to
    // 32 bits it would name the existing pet 501, so the refusal shows that the full 64-bit id is
    // compared.
    for (const Case& c : std::vector<Case>{{{501, {12, 15}}, "two pieces for weapon_item"},
                                           {{501, {13}}, "is not identified"},
                                           {{501, {999}}, "no piece 999"},
                                           {{501, {}}, "1 to 4 pieces"},
                                           {{4294967797LL, {12}}, "no pet 4294967797"},
                                           {{777, {12}}, "no pet 777"}})
        expectRefused(r, opCodes::C2G_EQUIP_ALL_EQUIPS_ON, c.ask, c.why);
    // The request names only the pet; the server finds the worn pieces itself. With nothing worn
    // afterwards, the same request is refused.
    auto off = r.ask(opCodes::C2G_EQUIP_ALL_EQUIPS_OFF, AllEquipsOffBody{501});
    ASSERT_NE(find(off, opCodes::G2C_ITEM_CHANGE), nullptr);
    for (const auto& u : bodyOf<ItemChangeBody>(*find(off, opCodes::G2C_ITEM_CHANGE)).updated) EXPECT_EQ(u.store, 2);
    expectRefused(r, opCodes::C2G_EQUIP_ALL_EQUIPS_OFF, AllEquipsOffBody{501}, "pet 501 wears nothing");
}

TEST_F(GameServerPeerTest, TheFurnaceSmeltsAGodStoneOfItsFormulaOnceItsStoneIsUnlocked) {
    start();
    Role r = enter("smelter");
    // With the sample data the formula of 7120 exists but its stone is locked, while 7999 has no
    // formula at all. The two reasons show that both conditions are looked at.
    expectRefused(r, opCodes::C2G_MAGIC_STONE_SMELT, StoneSmeltBody{7120}, "stone 7112 is not unlocked");
    expectRefused(r, opCodes::C2G_MAGIC_STONE_SMELT, StoneSmeltBody{7999}, "no formula for 7999");
    // A role whose stone 7112 is unlocked from the start.
    r.game.reset();
    // The connection is closed, the server dropped, the file written and only then a server
    // started, since a running one would not show the changed starting stones. The next role gets
    // a new name because both servers are given the same state folder.
    server.reset();
    test::writeFile(dir + "data/magic-stones.json",
                    R"({"unlocked": [7112], "rooms": [{"subtype": 1100, "level": 4}], "energy": 250})");
    start();
    Role s = enter("smelter2");
    auto made = s.ask(opCodes::C2G_MAGIC_STONE_SMELT, StoneSmeltBody{7120});
    EXPECT_EQ(changedCount(made, 221), 25);  // 30 dust less five
    EXPECT_EQ(changedCount(made, 222), 9);
    EXPECT_EQ(changedCount(made, 223), 1);
    // The second formula needs 7113 unlocked too; the first again finds too few shards after three.
    expectRefused(s, opCodes::C2G_MAGIC_STONE_SMELT, StoneSmeltBody{7121}, "stone 7113 is not unlocked");
    // This smelting is not checked itself. It uses up material so that the third request for the
    // same stone runs short: two succeed and the next is refused for too few of 7132.
    s.ask(opCodes::C2G_MAGIC_STONE_SMELT, StoneSmeltBody{7120});
    expectRefused(s, opCodes::C2G_MAGIC_STONE_SMELT, StoneSmeltBody{7120}, "too few of 7132");
}

TEST_F(GameServerPeerTest, TheArenaTheLegionAndTheSettingsAnswerTheirSmallRequests) {
    start();
    Role r = enter("arena");
    expectRefused(r, opCodes::C2G_FIGHT_CHAMPION_CLEAR, EmptyBody{}, "no cooldown runs");
    // Buying one challenge is a valid number but is refused while free ones are left. Zero fails
    // earlier, on the range of 1 to 10.
    expectRefused(r, opCodes::C2G_FIGHT_CHAMPION_INCREASE, ChampionIncreaseBody{1}, "challenges left today");
    expectRefused(r, opCodes::C2G_FIGHT_CHAMPION_INCREASE, ChampionIncreaseBody{0}, "1 to 10 challenges");
    auto queue = r.ask(opCodes::C2G_FIGHT_GET_BATTLE_QUEUE, BattleQueueAskBody{3});
    ASSERT_NE(find(queue, opCodes::G2C_CAMPAIGN_ARRAY), nullptr);
    // The answer repeats the queue type that was asked for, which lets the client match it to its
    // request.
    EXPECT_EQ(bodyOf<CampaignArrayBody>(*find(queue, opCodes::G2C_CAMPAIGN_ARRAY)).queueType, 3);
    expectRefused(r, opCodes::C2G_FIGHT_GET_BATTLE_QUEUE, BattleQueueAskBody{0}, "a queue type of 1 to 64");

    // The refuse-friends switch is kept (its answer is the message `ask` waits for).
    EXPECT_TRUE(r.game->send(opCodes::C2G_FRIEND_SET_APPLY_STATUS, ApplyStatusBody{1}));
    // Setting and querying are both answered with the status message. With ask, the wait would end
    // at the setting's answer and leave the query's answer unread for the next request, so both
    // are sent and read by hand.
    EXPECT_TRUE(r.game->send(opCodes::C2G_FRIEND_GET_APPLY_STATUS, EmptyBody{}));
    for (int i = 0; i < 2; ++i) {
        Frame status = r.game->next();
        ASSERT_EQ(status.first, opCodes::G2C_FRIEND_APPLY_STATUS);
        EXPECT_EQ(bodyOf<ApplyStatusBody>(status).status, 1);
    }
    // Here ask works again, because a refused setting sends no status message and only the query's
    // answer comes.
    expectRefused(r, opCodes::C2G_FRIEND_SET_APPLY_STATUS, ApplyStatusBody{2}, "status 0 or 1");

    // A legion of the role's own allies with one of the list, and leaves the alliance.
    expectRefused(r, opCodes::C2G_FACTION_UNION_ADD, LegionAskBody{101, ""}, "the role has no legion");
    // The role needs a legion before it can ally. The new legion stands last in the list, which is
    // why the check below looks at back().
    r.ask(opCodes::C2G_FACTION_CREATE, LegionCreateBody{"Allies", "", 1});
    auto allied = r.ask(opCodes::C2G_FACTION_UNION_ADD, LegionAskBody{101, ""});
    ASSERT_NE(find(allied, opCodes::G2C_FACTION_LIST), nullptr);
    EXPECT_EQ(bodyOf<LegionListBody>(*find(allied, opCodes::G2C_FACTION_LIST)).legions.back().unions,
              std::vector<int32_t>{101});
    expectRefused(r, opCodes::C2G_FACTION_UNION_ADD, LegionAskBody{101, ""}, "allied already");
    expectRefused(r, opCodes::C2G_FACTION_UNION_ADD, LegionAskBody{4242, ""}, "no legion 4242");
    EXPECT_NE(find(r.ask(opCodes::C2G_FACTION_UNION_LEAVE, EmptyBody{}), opCodes::G2C_FACTION_LIST), nullptr);
    expectRefused(r, opCodes::C2G_FACTION_UNION_LEAVE, EmptyBody{}, "no alliance");

    EXPECT_TRUE(event(r.ask(opCodes::C2G_FACTIONWARSERVER_ENTER_MAP, EmptyBody{}), "FACTIONWAR_ENTER_MAP").isTable());
    // A flag that is added brings no frame, so the empty answer looks like a refusal. The log
    // entry is what shows that the request was carried out.
    EXPECT_TRUE(r.ask(opCodes::C2G_FACTIONWARSERVER_ADD_FLAG, EmptyBody{}).empty());
    EXPECT_TRUE(logged("flag added"));
}

TEST_F(GameServerPeerTest, ARoleInvitesAnotherIntoItsTeamAndTheInvitedOneAnswers) {
    start();
    Role captain = enter("captain");
    Role guest = enter("guest");
    expectRefused(captain, opCodes::C2G_TEAM_INVITE, TeamTargetBody{99999}, "role 99999 is not in the game");
    expectRefused(captain, opCodes::C2G_TEAM_INVITE, TeamTargetBody{captain.roleId}, "the role itself");
    // The captain gets no answer of its own; the invitation goes out on the guest's connection.
    // The guest has to read it before its next checked request, or expectRefused would find a
    // frame.
    EXPECT_TRUE(captain.ask(opCodes::C2G_TEAM_INVITE, TeamTargetBody{guest.roleId}).empty());
    // The guest hears the invitation as an application of the captain.
    Frame heard = guest.game->next();
    ASSERT_EQ(heard.first, opCodes::G2C_TEAM_APPLY_INFO);
    EXPECT_EQ(bodyOf<TeamApplyBody>(heard).id, captain.roleId);
    EXPECT_EQ(bodyOf<TeamApplyBody>(heard).name, "captain");

    // The guest is in the sample's team and must leave it first.
    expectRefused(guest, opCodes::C2G_TEAM_REPLY_APPLY, TeamReplyApplyBody{captain.roleId, teamAccept::OK},
                  "in a team already");
    // The sender 12345 never invited, and 7 is not a known answer. None of these refusals uses up
    // the captain's invitation, as the reply after leaving the team still works with it.
    expectRefused(guest, opCodes::C2G_TEAM_REPLY_APPLY, TeamReplyApplyBody{12345, teamAccept::OK},
                  "no invitation of 12345");
    expectRefused(guest, opCodes::C2G_TEAM_REPLY_APPLY, TeamReplyApplyBody{captain.roleId, 7}, "result OK or REJECT");
    // Only the effect counts here: leaving lifts the reason for the first refusal, so the same
    // reply can succeed.
    guest.ask(opCodes::C2G_TEAM_LEAVE, EmptyBody{});
    auto joined = guest.ask(opCodes::C2G_TEAM_REPLY_APPLY, TeamReplyApplyBody{captain.roleId, teamAccept::OK});
    ASSERT_NE(find(joined, opCodes::G2C_TEAM_INFO), nullptr);
    TeamInfoBody team = bodyOf<TeamInfoBody>(*find(joined, opCodes::G2C_TEAM_INFO));
    EXPECT_EQ(team.captainId, captain.roleId);
    // The captain's team had two members, and the guest makes three and stands last. The size is
    // asserted before back() is used.
    ASSERT_EQ(team.membersList.size(), 3u);
    EXPECT_EQ(team.membersList.back().id, guest.roleId);
    // The captain is told of the change without having asked, so the frame is read from its
    // connection directly.
    Frame told = captain.game->next();
    ASSERT_EQ(told.first, opCodes::G2C_TEAM_INFO);
    EXPECT_EQ(bodyOf<TeamInfoBody>(told).membersList.size(), 3u);
    // An invitation serves one answer.
    expectRefused(guest, opCodes::C2G_TEAM_REPLY_APPLY, TeamReplyApplyBody{captain.roleId, teamAccept::REJECT},
                  "no invitation of");
}

TEST_F(GameServerPeerTest, TheCaptainHandsOverAndTurnsTheTeamToItsActivities) {
    start();
    Role r = enter("leader");
    auto handed = r.ask(opCodes::C2G_TEAM_CAPTAIN, TeamTargetBody{20002});
    ASSERT_NE(find(handed, opCodes::G2C_TEAM_INFO), nullptr);
    EXPECT_EQ(bodyOf<TeamInfoBody>(*find(handed, opCodes::G2C_TEAM_INFO)).captainId, 20002);
    // The activity becomes the team's state, here 2. The notice that follows, activity 1 with
    // value 1, moves it to 1, so the two checks cannot pass on an old value.
    auto turned = r.ask(opCodes::C2G_TEAM_SET_STATUS, TeamSetStatusBody{2});
    ASSERT_NE(find(turned, opCodes::G2C_TEAM_INFO), nullptr);
    EXPECT_EQ(bodyOf<TeamInfoBody>(*find(turned, opCodes::G2C_TEAM_INFO)).state, 2);
    auto noticed = r.ask(opCodes::C2G_TEAM_MEMBER_NOTICE, TeamMemberNoticeBody{1, 1});
    ASSERT_NE(find(noticed, opCodes::G2C_TEAM_INFO), nullptr);
    EXPECT_EQ(bodyOf<TeamInfoBody>(*find(noticed, opCodes::G2C_TEAM_INFO)).state, 1);
    // Kept data brings no frame, just like a refusal, so the log has to confirm that it was taken.
    EXPECT_TRUE(r.ask(opCodes::C2G_TEAM_ACTIVITY_DATA, TeamActivityDataBody{1, {3, 4}}).empty());
    EXPECT_TRUE(logged("activity data kept"));
    // The chaos world's field target, as its team list hands it to the team it founds.
    EXPECT_TRUE(r.ask(opCodes::C2G_TEAM_ACTIVITY_DATA, TeamActivityDataBody{opActiitiesIndex::Robber, {1001, 1}}).empty());
    // The empty answer before this cannot tell acceptance from refusal. The missing refusal text
    // shows that the activity is one the server knows.
    EXPECT_FALSE(logged("no team activity " + std::to_string(opActiitiesIndex::Robber)));
    expectRefused(r, opCodes::C2G_TEAM_ACTIVITY_DATA, TeamActivityDataBody{9, {1}}, "no team activity 9");
    expectRefused(r, opCodes::C2G_TEAM_CAPTAIN, TeamTargetBody{4242}, "no such teammate");
    expectRefused(r, opCodes::C2G_TEAM_SET_STATUS, TeamSetStatusBody{9}, "no team activity 9");
    expectRefused(r, opCodes::C2G_TEAM_MEMBER_NOTICE, TeamMemberNoticeBody{1, 5}, "value 0 or 1");
    // Seventeen values are one more than the limit of 16, with an activity that was accepted
    // above, so the count is the only thing wrong.
    expectRefused(r, opCodes::C2G_TEAM_ACTIVITY_DATA, TeamActivityDataBody{1, std::vector<int32_t>(17, 1)},
                  "at most 16 values");
    // Leaving comes last, since the earlier requests need the team. The same kind of request that
    // worked before is then refused for the missing team.
    r.ask(opCodes::C2G_TEAM_LEAVE, EmptyBody{});
    expectRefused(r, opCodes::C2G_TEAM_SET_STATUS, TeamSetStatusBody{1}, "no team");
}

// The sample timeline calls the legion war's flag five minutes into the war, to every role in the game.
TEST_F(GameServerPeerTest, TheSampleTimelineCallsTheLegionWarsFlagDuringTheWar) {
    // The fixture left an empty timeline, so the sample's rows are copied over it before the start
    // takes them up.
    fs::copy_file(RPG_DATA_DIR "/game-server/timed.csv", dir + "data/timed.csv", fs::copy_options::overwrite_existing);
    start();
    Role r = enter("flagger");
    // What the timeline pushed before the answer to one query.
    const auto pushed = [&r] {
        // Sending the query makes the server answer even when no notice is due, so the check for
        // silence ends at once instead of waiting for a timeout. The call takes the frames off the
        // connection, so a notice can be looked at only once.
        EXPECT_TRUE(r.game->send(opCodes::C2G_FRIEND_GET_APPLY_STATUS, EmptyBody{}));
        return event(r.until(opCodes::G2C_FRIEND_APPLY_STATUS), "FACTIONWAR_FLAG_NOTICE");
    };
    // The row is due 900 s after the start. At 899 nothing may come, at 900 it must, and at 1000
    // it must not come again, which tests the boundary from both sides and that a row runs once.
    server->setServerTime(kTime + 899);
    server->pumpTimed();
    EXPECT_TRUE(pushed().isNil());
    server->setServerTime(kTime + 900);
    server->pumpTimed();
    // The notice is stored because a second call would read further frames and no longer find it.
    Value notice = pushed();
    EXPECT_TRUE(notice.get("str1").isText());
    EXPECT_EQ(notice.get("str2").toString(), "插旗");
    server->setServerTime(kTime + 1000);
    server->pumpTimed();
    EXPECT_TRUE(pushed().isNil()) << "called once";
}

// Started 870 s into its timeline, the server runs the war from its start (due at +600) and calls the
// flag 30 s after it (due at +900).
TEST_F(GameServerPeerTest, AServerStartedIntoItsTimelineRunsTheRowsDueSoFarAtOnceAndTheRestThatMuchSooner) {
    fs::copy_file(RPG_DATA_DIR "/game-server/timed.csv", dir + "data/timed.csv", fs::copy_options::overwrite_existing);
    start(870);
    // With 870 s already passed, the row due at 600 runs on the first pump and the one due at 900
    // still waits. That is read from the log, as no role is in the game yet to receive anything.
    server->pumpTimed();
    EXPECT_TRUE(logged("timed start LegionWarfare")) << "the war runs from the start";
    EXPECT_FALSE(logged("timed event FACTIONWAR_FLAG_NOTICE"));
    Role r = enter("early");
    const auto pushed = [&r] {
        EXPECT_TRUE(r.game->send(opCodes::C2G_FRIEND_GET_APPLY_STATUS, EmptyBody{}));
        return event(r.until(opCodes::G2C_FRIEND_APPLY_STATUS), "FACTIONWAR_FLAG_NOTICE");
    };
    // The timeline stands at 870 + 29 = 899 here and reaches 900 one second later, so the same
    // boundary as in the test before is met, shifted by the starting offset.
    server->setServerTime(kTime + 29);
    server->pumpTimed();
    EXPECT_TRUE(pushed().isNil());
    server->setServerTime(kTime + 30);
    server->pumpTimed();
    EXPECT_EQ(pushed().get("str2").toString(), "插旗");
}

TEST_F(GameServerPeerTest, AVoiceClipIsKeptBoundedAndHandedToWhoeverAsks) {
    start();
    Role speaker = enter("speaker");
    Role hearer = enter("hearer");
    const std::string clip(1000, '\x7f');
    // The channel message goes to the speaker and to the hearer, and it carries no sound, only an
    // id as text in data. The clip is fetched with that id in a request of its own.
    auto sent = speaker.ask(opCodes::C2G_CHANNEL_VOICE, VoiceSendBody{channelType::WORLD, "speaker", clip, 1000, 4});
    ASSERT_NE(find(sent, opCodes::G2C_CHANNEL_MSG), nullptr);
    ChannelMsgBody line = bodyOf<ChannelMsgBody>(*find(sent, opCodes::G2C_CHANNEL_MSG));
    EXPECT_EQ(line.MsgType, 4);
    const int64_t id = std::stoll(line.data);
    // Reading the line here checks that both heard the same id, and also clears the connection so
    // that the fetch below returns only its own answer.
    Frame heard = hearer.game->next();
    ASSERT_EQ(heard.first, opCodes::G2C_CHANNEL_MSG);
    EXPECT_EQ(bodyOf<ChannelMsgBody>(heard).data, line.data);
    Value fetched = event(hearer.ask(opCodes::C2G_CHANNEL_GET_VOICE, VoiceAskBody{channelType::WORLD, id}), "CHANNEL_VOICE_DATA");
    EXPECT_EQ(fetched.get("recordBuffer").toString(), clip);
    EXPECT_EQ(fetched.get("recordTime").toInteger(), 4);

    struct Case {
        VoiceSendBody ask;
        std::string why;
    };
    // The cases keep the other fields valid: an empty clip, one of 40000 bytes over the limit of
    // 32768, three bytes stated as four, a length of 0 seconds, and a channel nobody may speak on.
    for (const Case& c : std::vector<Case>{{{channelType::WORLD, "", "", 0, 1}, "a clip of 1 to 32768 bytes"},
                                           {{channelType::WORLD, "", std::string(40000, 'a'), 40000, 1}, "a clip of 1 to 32768"},
                                           {{channelType::WORLD, "", "abc", 4, 1}, "a clip of the size it states"},
                                           {{channelType::WORLD, "", "abc", 3, 0}, "1 to 60 seconds"},
                                           {{99, "", "abc", 3, 2}, "no player speaks on channel 99"}})
        expectRefused(speaker, opCodes::C2G_CHANNEL_VOICE, c.ask, c.why);
    // The store keeps the last 64 clips: the first gives way.
    for (int i = 0; i < 64; ++i) {
        // With the first clip this makes 65 for a store of 64, so the oldest is dropped. They are
        // sent on the team channel, which the hearer does not hear; on the world channel its
        // connection would fill up and the refusal check below would find frames.
        speaker.ask(opCodes::C2G_CHANNEL_VOICE, VoiceSendBody{channelType::TEAM, "speaker", "ab", 2, 1});
    }
    expectRefused(hearer, opCodes::C2G_CHANNEL_GET_VOICE, VoiceAskBody{channelType::WORLD, id}, "no voice " + std::to_string(id));
}

TEST_F(GameServerPeerTest, ALinkedPetOrItemOfTheRoleComesBackAndOthersAreRefused) {
    start();
    Role r = enter("linker");
    // The last number chooses what the id means: 1 looks among the pets, 2 among the items. So 777
    // is refused below once as a pet and once as an item.
    auto pet = r.ask(opCodes::C2G_CHANNEL_PET_ITEM, LinkAskBody{r.roleId, 501, 1});
    ASSERT_NE(find(pet, opCodes::G2C_PET_UPDATE), nullptr);
    EXPECT_EQ(bodyOf<PetUpdateBody>(*find(pet, opCodes::G2C_PET_UPDATE)).pet.id, 501);
    // The linked item comes back as an item change with its present count of 50; the bag itself
    // loses nothing by it.
    EXPECT_EQ(changedCount(r.ask(opCodes::C2G_CHANNEL_PET_ITEM, LinkAskBody{r.roleId, 1, 2}), 1), 50);
    struct Case {
        LinkAskBody ask;
        std::string why;
    };
    // The id 1LL << 40 does not fit into 32 bits and is turned away as no object, before it could
    // be cut down to some other id.
    for (const Case& c : std::vector<Case>{{{r.roleId, 501, 3}, "rage 1 or 2"},
                                           {{20002, 501, 1}, "objects of role 20002 are not kept"},
                                           {{r.roleId, 777, 1}, "no pet 777"},
                                           {{r.roleId, 777, 2}, "no item 777"},
                                           {{r.roleId, 1LL << 40, 2}, "no object"}})
        expectRefused(r, opCodes::C2G_CHANNEL_PET_ITEM, c.ask, c.why);
}

TEST_F(GameServerPeerTest, TheDeveloperCommandsAndTheMascotsSurpriseAreTaken) {
    start();
    Role r = enter("developer");
    // The tutorial's record is kept in the hero's record, which the answer tells.
    EXPECT_EQ(heroRecord(r.ask(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD, NewbieRecordBody{6}), kNewbieRecordKey),
              (std::vector<int32_t>{6}));
    // Both this and a refusal send nothing, so the log entry is the proof that the jump was
    // accepted.
    EXPECT_TRUE(r.ask(opCodes::C2G_TASK_GUIDE_JUMP, GuideJumpBody{3001}).empty());
    EXPECT_TRUE(logged("walks to NPC 3001"));
    expectRefused(r, opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD, NewbieRecordBody{-1}, "a record of 0 or more");
    // The request field has 64 bits but the record keeps 31: 1 << 31 is 2147483648, one above the
    // largest value that fits. The -1 before it tests the lower end.
    expectRefused(r, opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD, NewbieRecordBody{int64_t{1} << 31}, "a record of 31 bits");
    expectRefused(r, opCodes::C2G_TASK_GUIDE_JUMP, GuideJumpBody{0}, "an NPC entry above 0");
    // The surprise adds one to the stack of 50. It can be taken once a day, so the repeat is
    // refused as taken, while 5002 has no table row.
    EXPECT_EQ(changedCount(r.ask(opCodes::C2G_GET_SURPRIZE, SurpriseBody{5001}), 1), 51);
    expectRefused(r, opCodes::C2G_GET_SURPRIZE, SurpriseBody{5001}, "taken today");
    expectRefused(r, opCodes::C2G_GET_SURPRIZE, SurpriseBody{5002}, "no surprise 5002");
}

TEST_F(GameServerPeerTest, AnEntrantRegistersGetsReadyInTheRoomAndWithdraws) {
    start();
    Role r = enter("entrant");
    expectRefused(r, opCodes::C2G_WUDOU_GET_PREPARE, EmptyBody{}, "not registered");
    // In this request 0 registers and 1 withdraws, as the later calls show; another value is
    // refused.
    Value list = event(r.ask(opCodes::C2G_WUDOU_APPLY, TournamentApplyBody{0}), "WUDOU_WAR_APPLYLIST").get("list");
    ASSERT_GT(list.len(), 0u);
    // The list counts from 1, so the index equal to its length is the last entrant, the one just
    // added. The assertion before it rules out an empty list.
    EXPECT_EQ(list.get(static_cast<int64_t>(list.len())).get("name").toString(), "entrant");
    expectRefused(r, opCodes::C2G_WUDOU_APPLY, TournamentApplyBody{0}, "registered already");
    Value room = event(r.ask(opCodes::C2G_WUDOU_GET_PREPARE, EmptyBody{}), "WUDOU_WAR_PREPARE");
    EXPECT_EQ(room.get("ready").toInteger(), 0);
    EXPECT_EQ(room.get("info").get("isWait").toInteger(), 1);
    // The pairs are a slot and a pet's table entry, not the pet's id. Setting them turns ready
    // from 0 to 1 in the same room event that was asked for before.
    room = event(r.ask(opCodes::C2G_WUDOU_SET_READY, TournamentReadyBody{{{1, 301}, {2, 18000}}}), "WUDOU_WAR_PREPARE");
    EXPECT_EQ(room.get("ready").toInteger(), 1);
    // A slot and a pet may be used once each, so the first two cases repeat one of them while the
    // other differs. The rest are a slot above 6, an entry the role has no pet of, and an empty
    // list.
    for (const auto& [ask, why] : std::vector<std::pair<TournamentReadyBody, std::string>>{
             {TournamentReadyBody{{{1, 301}, {1, 18000}}}, "a slot of 1 to 6, once"},
             {TournamentReadyBody{{{1, 301}, {2, 301}}}, "pet 301 twice"},
             {TournamentReadyBody{{{7, 301}}}, "a slot of 1 to 6"},
             {TournamentReadyBody{{{1, 99999}}}, "no pet of entry 99999"},
             {TournamentReadyBody{}, "1 to 6 pets"}})
        expectRefused(r, opCodes::C2G_WUDOU_SET_READY, ask, why);
    // The team tournament keeps its own registration.
    expectRefused(r, opCodes::C2G_WUDOUTEAM_QUERY_HPRP, EmptyBody{}, "not registered");
    // The same list event answers both tournaments; its team field tells them apart. The
    // registration for the single tournament made above did not count here.
    EXPECT_EQ(event(r.ask(opCodes::C2G_WUDOUTEAM_APPLY, TournamentApplyBody{0}), "WUDOU_WAR_APPLYLIST").get("team").toInteger(), 1);
    EXPECT_EQ(event(r.ask(opCodes::C2G_WUDOUTEAM_SET_READY, TournamentTeamReadyBody{1}), "WUDOU_WAR_PREPARE")
                  .get("ready")
                  .toInteger(),
              1);
    EXPECT_TRUE(event(r.ask(opCodes::C2G_WUDOUTEAM_VIEDOLIST, EmptyBody{}), "WUDOU_VIDEO_LIST").get("videos").isTable());
    // Withdrawing ends the registration, so doing it again is refused. The bet below is still
    // accepted, which shows that a role need not be registered to bet.
    r.ask(opCodes::C2G_WUDOU_APPLY, TournamentApplyBody{1});
    expectRefused(r, opCodes::C2G_WUDOU_APPLY, TournamentApplyBody{1}, "not registered");
    expectRefused(r, opCodes::C2G_WUDOU_APPLY, TournamentApplyBody{2}, "isApply 0 or 1");
    EXPECT_EQ(event(r.ask(opCodes::C2G_WUDOUSERVER_BET_PLAYER, TournamentBetBody{1}), "WUDOU_WAR_APPLYLIST").get("betId").toInteger(), 1);
    expectRefused(r, opCodes::C2G_WUDOUSERVER_BET_PLAYER, TournamentBetBody{0}, "no such entrant");
}

TEST_F(GameServerPeerTest, TheFieldsStaminaMapAndNoticesFollowTheirTables) {
    // One claim period over the whole day, whatever the local clock says.
    test::writeFile(dir + "data/power-claims.csv", "start,end,power\n0:00,23:59,50\n");
    start();
    Role r = enter("walker");
    // The hero starts with 80 and the period gives 50, so the update tells 130. A second claim in
    // the same period is refused.
    EXPECT_EQ(heroNumber(r.ask(opCodes::C2G_ROLE_GET_POWER, EmptyBody{}), "power"), 80 + 50);
    expectRefused(r, opCodes::C2G_ROLE_GET_POWER, EmptyBody{}, "claimed this period");
    // The request holds an index into the map table, not a map id: entry 2 leads to map 11. The
    // hero's position comes from the table as well.
    const Value moved = event(r.ask(opCodes::C2G_MAP_ENTER, IndexBody{2}), "HERO_ENTER_SERVERMAP");
    EXPECT_EQ(moved.get("mapId").toInteger(), 11);
    EXPECT_EQ(moved.get("heroX").toInteger(), 42);
    EXPECT_TRUE(logged("enters map 11"));
    expectRefused(r, opCodes::C2G_MAP_ENTER, IndexBody{9}, "no map entry 9");
    // An accepted notice is silent, so only the log would tell it from a refusal; the next request
    // shows that an activity without a row, 5, is turned away with a reason.
    EXPECT_TRUE(r.ask(opCodes::C2G_DAILY_ENTER_NOTICE_RET, IndexBody{6}).empty());
    expectRefused(r, opCodes::C2G_DAILY_ENTER_NOTICE_RET, IndexBody{5}, "no daily activity 5");
    expectRefused(r, opCodes::C2G_ROBBER_CLEAR_PUNISH, EmptyBody{}, "no penalty runs");
    // Unlike the return of a notice, joining from it answers: the team's state becomes the index
    // that was sent, 2.
    auto noticed = r.ask(opCodes::C2G_DAILY_ENTER_NOTICE, IndexBody{2});
    ASSERT_NE(find(noticed, opCodes::G2C_TEAM_INFO), nullptr);
    EXPECT_EQ(bodyOf<TeamInfoBody>(*find(noticed, opCodes::G2C_TEAM_INFO)).state, 2);
    EXPECT_TRUE(r.ask(opCodes::C2G_TASK_TEAM_TALK, TeamTalkBody{3001}).empty());
    EXPECT_TRUE(logged("the team talks with NPC 3001"));
}

// A number of the pet an update among the frames carries (-1 when none came).
double petNumber(const std::vector<Frame>& frames, int32_t petId, const std::string& name) {
    for (const Frame& f : frames)
        if (f.first == opCodes::G2C_PET_UPDATE) {
            PetUpdateBody u = bodyOf<PetUpdateBody>(f);
            // Pets are matched by id. An update of the right pet that lacks the name does not end
            // the search, so a later update can still supply the number.
            if (u.pet.id == petId)
                for (const HeroNumberField& n : u.pet.numbers)
                    if (n.name == name) return n.value;
        }
    return -1;
}

// An outing takes a charge and the coins of the pet's intimacy and quality (pet-outing-costs.csv) and
// plays its outing's event (pet-outings.csv); a choice of that event pays and gives as
// pet-outing-choices.csv says, whatever the request claims, and ends the outing, as leaving it does.
// The role of an account without pushes has no sudden event nor goal.
TEST_F(GameServerPeerTest, AnOutingPlaysItsEventForAChargeAndItsChoicePaysAsTheTableSays) {
    // The account gets 5000 coins in place of hero.csv's 500, as a single outing of the fox
    // already costs 1500.
    test::writeFile(dir + "data/sample-roles.csv", "account,kind,name,value\nouting,number,store_cash,5000\n");
    start();
    Role r = enter("outing");
    const std::vector<std::pair<PetInteractEventBody, std::string>> badOutings = {
        {{777, 2001}, "no pet 777"}, {{501, 3}, "no outing 3"}};
    for (const auto& [body, why] : badOutings) expectRefused(r, opCodes::C2G_PET_INTERACT_EVENT, body, why);
    expectRefused(r, opCodes::C2G_PET_INTERACT_CHOOSE, PetInteractChooseBody{501, 8011, {}}, "no dialogue event running");

    // The fox (green, intimacy 260) goes out for 1500 coins on event 801, which names item 40000.
    auto out = r.ask(opCodes::C2G_PET_INTERACT_EVENT, PetInteractEventBody{501, 2002});
    ASSERT_NE(find(out, opCodes::G2C_PET_INTERACT_COUNT), nullptr);
    // The count is the number of charges left after this outing, so the role had three.
    EXPECT_EQ(bodyOf<PetInteractCountBody>(*find(out, opCodes::G2C_PET_INTERACT_COUNT)).interactCount, 2);
    EXPECT_EQ(heroNumber(out, "store_cash"), 5000 - 1500);
    const Value played = event(out, "PET_INTERACT_EVENT_ID");
    EXPECT_EQ(played.get("eventId").toInteger(), 801);
    EXPECT_EQ(played.get("itemEntryId").toInteger(), 40000);

    // Event 801 is running for pet 501 now: 8021 belongs to another event, and pet 503 has no
    // event although 501 does, since events are kept by pet. Neither refusal ends the event, as
    // the valid choice below still works.
    const std::vector<std::pair<PetInteractChooseBody, std::string>> badChoices = {
        {{501, 8021, {}}, "choice 8021 is not one of event 801"},
        {{503, 8011, {}}, "no dialogue event running"},
    };
    for (const auto& [body, why] : badChoices) expectRefused(r, opCodes::C2G_PET_INTERACT_CHOOSE, body, why);
    // The choice hands over one of the bag's five 40000 and brings 5 intimacy; the coins and diamonds
    // it claims are not paid.
    auto chosen = r.ask(opCodes::C2G_PET_INTERACT_CHOOSE, PetInteractChooseBody{501, 8011, {6001, 99999, 99999}});
    // Item 5 is the stack of entry 40000, going from five to four. Intimacy rises from 260 to 265,
    // and the two values of -1 mean that neither coins nor diamonds were told as changed.
    EXPECT_EQ(changedCount(chosen, 5), 4);
    EXPECT_EQ(petNumber(chosen, 501, "intimate"), 265);
    EXPECT_EQ(heroNumber(chosen, "store_cash"), -1);
    EXPECT_EQ(heroNumber(chosen, "gold"), -1);
    expectRefused(r, opCodes::C2G_PET_INTERACT_CHOOSE, PetInteractChooseBody{501, 8011, {}}, "no dialogue event running");

    // Left, the outing takes no choice; the third charge is the last, and the coins run out first.
    EXPECT_FALSE(r.ask(opCodes::C2G_PET_INTERACT_EVENT, PetInteractEventBody{501, 2001}).empty());
    EXPECT_TRUE(r.ask(opCodes::C2G_PET_EXIT_INTERACT, PetIdBody{501}).empty());
    EXPECT_TRUE(logged("outing left"));
    expectRefused(r, opCodes::C2G_PET_INTERACT_CHOOSE, PetInteractChooseBody{501, 8021, {}}, "no dialogue event running");
    expectRefused(r, opCodes::C2G_PET_EXIT_INTERACT, PetIdBody{777}, "no pet 777");
    // The charges run from three to two and one with the two outings of 501. This refusal for lack
    // of coins takes none, so 502 can still use the last, and only the request after that finds
    // none left.
    expectRefused(r, opCodes::C2G_PET_INTERACT_EVENT, PetInteractEventBody{503, 2001}, "too few coins");
    EXPECT_FALSE(r.ask(opCodes::C2G_PET_INTERACT_EVENT, PetInteractEventBody{502, 2001}).empty());
    expectRefused(r, opCodes::C2G_PET_INTERACT_EVENT, PetInteractEventBody{502, 2001}, "no charge left");

    // Without a running event the claimed 99999 gold brings nothing. The nine arguments in the
    // next request are one more than allowed and are refused for that, not for the missing event.
    expectRefused(r, opCodes::C2G_PET_BURST_EVENT, PetBurstEventBody{301, 1, {{"gold", 99999}}}, "no sudden event running");
    expectRefused(r, opCodes::C2G_PET_BURST_EVENT, PetBurstEventBody{301, 1, std::vector<PetEventArg>(9)},
                  "at most 8 arguments");
    expectRefused(r, opCodes::C2G_PET_PUSH_EVENT_FINISH, EmptyBody{}, "no pet goal pushed");
    expectRefused(r, opCodes::C2G_PET_PUSH_EVENT_REMOVE, EmptyBody{}, "no pet goal pushed");
}

// The roles of an account of pet-pushes.csv meet its first goal and first sudden event at the entry;
// a sudden event's choice pays as the choice table says and brings the next event, a dropped goal
// the next goal; a goal is never reached, as the server counts no progress.
TEST_F(GameServerPeerTest, APushedPetEventTakesAChoiceOfItsOwnAndADroppedGoalBringsTheNext) {
    test::writeFile(dir + "data/pet-pushes.csv",
                    "account,kind,pet,event,item\npusher,goal,18000,4008,0\npusher,goal,18000,4001,0\n"
                    "pusher,burst,18000,802,0\npusher,burst,777,803,40000\npusher,burst,301,801,40000\n"
                    "other,goal,301,4002,0\n");
    start();
    Role r = enter("pusher");
    // The rows are taken in file order for the account, so the first goal is 4008 although 4001
    // has the smaller number. A goal and a sudden event run side by side.
    const Value goal = event(r.entry, "PET_PUSH_EVENT");
    EXPECT_EQ(goal.get("petEntry").toInteger(), 18000);
    EXPECT_EQ(goal.get("eventId").toInteger(), 4008);
    const Value burst = event(r.entry, "PET_BREAK_OUT_EVENT");
    EXPECT_EQ(burst.get("petEntry").toInteger(), 18000);
    // eventData is a list counted from 1: the event's id and then the item entry it names, with 0
    // for none.
    EXPECT_EQ(burst.get("eventData").get(1).toInteger(), 802);
    EXPECT_EQ(burst.get("eventData").get(2).toInteger(), 0);

    // Entry 301 is owned and has a row, but its event is not the one running yet. Entry 777 is not
    // owned, and 8011 belongs to event 801 instead of the running 802. The valid choice below
    // still finds 802 running after these refusals.
    const std::vector<std::pair<PetBurstEventBody, std::string>> badChoices = {
        {{301, 8011, {}}, "no sudden event running"},
        {{777, 8021, {}}, "no pet of entry 777"},
        {{18000, 8011, {}}, "choice 8011 is not one of event 802"},
        {{18000, 8021, std::vector<PetEventArg>(9)}, "at most 8 arguments"},
    };
    for (const auto& [body, why] : badChoices) expectRefused(r, opCodes::C2G_PET_BURST_EVENT, body, why);
    expectRefused(r, opCodes::C2G_PET_PUSH_EVENT_FINISH, EmptyBody{}, "goal 4008 is not reached");

    // The kitten's food costs the table's 20 diamonds, not the one claimed, and brings 5 intimacy; the
    // event of the pet not owned is passed over for the fox's, which names its item.
    auto fed = r.ask(opCodes::C2G_PET_BURST_EVENT, PetBurstEventBody{18000, 8021, {{"gold", 1}}});
    // The request claims a price of 1, yet 20 are taken: 10000 becomes 9980. The pet is named by
    // entry 18000 in the request and by its id 502 in the update.
    EXPECT_EQ(heroNumber(fed, "gold"), 10000 - 20);
    EXPECT_EQ(petNumber(fed, 502, "intimate"), 265);
    EXPECT_TRUE(event(fed, "PET_BREAK_OUT_EVENT_FINISH").isTable());
    const Value next = event(fed, "PET_BREAK_OUT_EVENT");
    // One answer ends the event and brings the next. The row of 777 lies between in the file and
    // is skipped, so 301 with event 801 and item 40000 follows.
    EXPECT_EQ(next.get("petEntry").toInteger(), 301);
    EXPECT_EQ(next.get("eventData").get(1).toInteger(), 801);
    EXPECT_EQ(next.get("eventData").get(2).toInteger(), 40000);
    expectRefused(r, opCodes::C2G_PET_BURST_EVENT, PetBurstEventBody{18000, 8021, {}}, "no sudden event running");

    auto dropped = r.ask(opCodes::C2G_PET_PUSH_EVENT_REMOVE, EmptyBody{});
    EXPECT_TRUE(event(dropped, "PET_EVENT_DELETE_SUCCESS").isTable());
    // Goal 4001 is the account's second and last row, so dropping it brings no new push and one
    // more request finds nothing to drop. The row of the account "other" is not reached.
    EXPECT_EQ(event(dropped, "PET_PUSH_EVENT").get("eventId").toInteger(), 4001);
    EXPECT_TRUE(event(r.ask(opCodes::C2G_PET_PUSH_EVENT_REMOVE, EmptyBody{}), "PET_PUSH_EVENT").isNil());
    expectRefused(r, opCodes::C2G_PET_PUSH_EVENT_REMOVE, EmptyBody{}, "no pet goal pushed");
}

TEST_F(GameServerPeerTest, ASweepSettlesTenFightsForTenPricesAndFillsThePetsProgress) {
    start();
    Role r = enter("sweeper");
    // The circle stands at its first row (18000, 18001); a fight of 18001 costs 10 diamonds and its
    // progress fills in 20 fights.
    auto first = r.ask(opCodes::C2G_PET_QUICK_RECRUIT, QuickRecruitBody{18001, 2});
    // The second number of the request chooses ten fights, so ten times 10 diamonds are taken at
    // once.
    EXPECT_EQ(heroNumber(first, "gold"), 10000 - 100);
    Value result = event(first, "PET_QUICK_RECRUIT_PRIZE").get("result");
    ASSERT_EQ(result.len(), 10u);
    // A result row is a pair: the kind of prize at 1 and its data at 2, where the first value is
    // the entry. The list has one row for a fight, in the order they were fought.
    EXPECT_EQ(result.get(1).get(1).toString(), "item");
    EXPECT_EQ(result.get(1).get(2).get(1).toInteger(), 6001);
    EXPECT_EQ(changedCount(first, 1), 60);  // ten red potions join the stack of 50
    // The second sweep's last fight fills the progress: the pet's pieces.
    Value second = event(r.ask(opCodes::C2G_PET_QUICK_RECRUIT, QuickRecruitBody{18001, 2}), "PET_QUICK_RECRUIT_PRIZE")
                       .get("result");
    // Progress is kept between requests: this sweep holds fights 11 to 20, and the twentieth fills
    // it. Its last row is therefore the pet's pieces, while the ninth is still an ordinary item.
    EXPECT_EQ(second.get(10).get(1).toString(), "piece");
    EXPECT_EQ(second.get(10).get(2).get(1).toInteger(), 30006);
    EXPECT_EQ(second.get(9).get(1).toString(), "item");
    for (const auto& [ask, why] : std::vector<std::pair<QuickRecruitBody, std::string>>{
             {{18001, 3}, "rtype 1 or 2"},
             {{301, 2}, "pet 301 is not in the circle"}})
        expectRefused(r, opCodes::C2G_PET_QUICK_RECRUIT, ask, why);
}

TEST_F(GameServerPeerTest, APetAdvancesIntoItsInviteTargetOrBringsItsPiecesWhenTheTargetIsOwned) {
    start();
    Role r = enter("advancer");
    // The entry tells which pets can be invited into which (pet-advances.csv), and an advance that
    // changes the roster tells it again.
    auto invites = [](const std::vector<Frame>& frames) {
        std::map<int64_t, int64_t> list;
        const Value told = event(frames, "PET_INVITE_LIST_UPDATE");
        // No event gives an empty map rather than a failure. The entries are copied into a
        // std::map so that the comparison does not depend on the order of the table.
        if (const Table* t = told.tablePtr())
            for (const auto& [entry, target] : *t) list[entry.toInteger()] = target.toInteger();
        return list;
    };
    EXPECT_EQ(invites(r.entry), (std::map<int64_t, int64_t>{{301, 18000}, {18000, 18006}, {18006, 18030}}));
    auto rate = r.ask(opCodes::C2G_PET_INVITE_ADVANCE, PetIdBody{503});
    ASSERT_NE(find(rate, opCodes::G2C_PET_INVITE_ADVANCE), nullptr);
    // Asking for the rate advances nothing: pet 503 still has its old entry when the next request
    // turns it into 18030.
    EXPECT_EQ(bodyOf<PetAdvanceRateBody>(*find(rate, opCodes::G2C_PET_INVITE_ADVANCE)).successRate, 5000);
    // 503 (18006) becomes 18030, which the role did not have: the pet list again.
    auto turned = r.ask(opCodes::C2G_PET_ADVANCE, PetIdBody{503});
    ASSERT_NE(find(turned, opCodes::G2C_PET_ADVANCE), nullptr);
    // The result has three meanings in this test: the new entry when the pet is turned into its
    // target, 0 for a failed try, and 1 when the target is owned already and its pieces come
    // instead.
    EXPECT_EQ(bodyOf<PetAdvanceResultBody>(*find(turned, opCodes::G2C_PET_ADVANCE)).result, 18030);
    ASSERT_NE(find(turned, opCodes::G2C_PET_LIST), nullptr);
    EXPECT_EQ(changedCount(turned, 4), 8);  // two soul cards spent
    // Pet 503 was the one with entry 18006. As it is 18030 now, its own line leaves the list,
    // while the other two pets keep their targets.
    EXPECT_EQ(invites(turned), (std::map<int64_t, int64_t>{{301, 18000}, {18000, 18006}}));
    // 501 (301) aims at 18000, which 502 is; at a rate of 50 per cent the role's second try fails
    // (74) and spends its soul card, the third (11) brings the target's pieces.
    auto failed = r.ask(opCodes::C2G_PET_ADVANCE, PetIdBody{501});
    ASSERT_NE(find(failed, opCodes::G2C_PET_ADVANCE), nullptr);
    // The outcome hangs on which try of the role this is: 74 misses the 50 per cent and the next,
    // 11, meets it. An advance added earlier in the test would shift the tries and change these
    // results.
    EXPECT_EQ(bodyOf<PetAdvanceResultBody>(*find(failed, opCodes::G2C_PET_ADVANCE)).result, 0);
    EXPECT_EQ(changedCount(failed, 4), 7);
    EXPECT_EQ(find(failed, opCodes::G2C_PET_LIST), nullptr);
    auto owned = r.ask(opCodes::C2G_PET_ADVANCE, PetIdBody{501});
    ASSERT_NE(find(owned, opCodes::G2C_PET_ADVANCE), nullptr);
    EXPECT_EQ(bodyOf<PetAdvanceResultBody>(*find(owned, opCodes::G2C_PET_ADVANCE)).result, 1);
    // The role gets pieces and no new pet, so the roster is not sent again, just as after the
    // failed try.
    EXPECT_EQ(find(owned, opCodes::G2C_PET_LIST), nullptr);
    expectRefused(r, opCodes::C2G_PET_ADVANCE, PetIdBody{503}, "pet 503 has no invite target");
    expectRefused(r, opCodes::C2G_PET_INVITE_ADVANCE, PetIdBody{777}, "no pet 777");
}

TEST_F(GameServerPeerTest, ASamplePlayersPetLinkageShowsWhichFriendsThePlayerOwns) {
    start();
    Role r = enter("looker");
    // Ann (20002) has 301, 18000 and 18006; 301's second level asks for 18000, 18030 and 18032.
    auto map = r.ask(opCodes::C2G_PET_ACTIVE_INFO, PetActiveAskBody{20002, 301});
    ASSERT_NE(find(map, opCodes::G2C_PET_ACTIVE_INFO), nullptr);
    Frame f = *find(map, opCodes::G2C_PET_ACTIVE_INFO);
    PetActiveInfoBody m = bodyOf<PetActiveInfoBody>(f);
    // The sizes are asserted before indexing. These are C++ vectors counted from 0, so levels[1]
    // is the second level, unlike the event tables, which count from 1.
    ASSERT_EQ(m.levels.size(), 4u);
    ASSERT_EQ(m.levels[1].friends.size(), 3u);
    EXPECT_EQ(m.levels[1].friends[0].entry, 18000);
    EXPECT_EQ(m.levels[1].friends[0].owned, 1);
    EXPECT_EQ(m.levels[1].friends[1].owned, 0);
    EXPECT_EQ(m.levels[1].friends[1].need, 1);
    // The first case has a known player who lacks the pet. The id 4000000000 is above the largest
    // signed 32-bit number and is named unchanged in the refusal, and 7 is simply no player.
    for (const auto& [ask, why2] : std::vector<std::pair<PetActiveAskBody, std::string>>{
             {{20002, 18030}, "the player has no pet 18030"}, {{4000000000u, 301}, "no player 4000000000"}, {{7, 301}, "no player 7"}})
        expectRefused(r, opCodes::C2G_PET_ACTIVE_INFO, ask, why2);
}

// Another role in the game has a card by its name or id, while it is in the game.
TEST_F(GameServerPeerTest, ARoleInTheGameHasACardByNameOrIdWhileItIsThere) {
    start();
    Role seeker = enter("seeker");
    {
        // The inner block limits the role's life: when it ends, the connection is destroyed and
        // the role leaves the game, which the last check needs.
        Role seen = enter("seen");
        for (const std::string& asked : {std::string("seen"), std::to_string(seen.roleId)}) {
            auto card = seeker.ask(opCodes::C2G_PLAYER_GET_CARD, PlayerCardAskBody{asked});
            ASSERT_NE(find(card, opCodes::G2C_PLAYER_CARD), nullptr) << asked;
            const PlayerCardBody body = bodyOf<PlayerCardBody>(*find(card, opCodes::G2C_PLAYER_CARD));
            EXPECT_EQ(body.roleId, seen.roleId);
            EXPECT_EQ(body.roleName, "seen");
            EXPECT_EQ(body.level, 30);
        }
        expectRefused(seeker, opCodes::C2G_PLAYER_GET_CARD, PlayerCardAskBody{"nobody"}, "no player \"nobody\"");
    }
    // Gone from the game, its card is no longer handed out.
    for (int i = 0; i < 200 && server->rolesInGame().size() > 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The server notices the closed connection only after a while, so the loop before this polls
    // for up to two seconds, 200 times 10 ms, until one role is left. Asking at once could still
    // find the card.
    expectRefused(seeker, opCodes::C2G_PLAYER_GET_CARD, PlayerCardAskBody{"seen"}, "no player \"seen\"");
}

TEST_F(GameServerPeerTest, ACombatTeamCaptainInvitesARoleInTheGameWhichJoinsTheTeam) {
    start();
    Role captain = enter("corps");
    Role guest = enter("recruit");
    // Without a team of its own the role is no captain, so the same invitation is refused here and
    // accepted once the team is created.
    expectRefused(captain, opCodes::C2G_COMBATTEAM_INVITE, CombatTeamInviteBody{guest.roleId}, "only a captain invites");
    captain.ask(opCodes::C2G_COMBATTEAM_CREATE, CombatTeamCreateBody{"Vanguard"});
    expectRefused(captain, opCodes::C2G_COMBATTEAM_INVITE, CombatTeamInviteBody{99999}, "role 99999 is not in the game");
    expectRefused(captain, opCodes::C2G_COMBATTEAM_INVITE, CombatTeamInviteBody{captain.roleId}, "the role itself");
    EXPECT_TRUE(captain.ask(opCodes::C2G_COMBATTEAM_INVITE, CombatTeamInviteBody{guest.roleId}).empty());
    // The invitation reaches the guest as an event holding the list of teams that invited it.
    // Reading it also clears the guest's connection for the join that follows.
    Frame heard = guest.game->next();
    ASSERT_EQ(heard.first, opCodes::G2C_FIRE_EVENT);
    Value list = table_util::load(bodyOf<ServerEventBody>(heard).record).get("teamList");
    ASSERT_EQ(list.len(), 1u);
    auto joined = guest.ask(opCodes::C2G_COMBATTEAM_JOIN, CombatTeamJoinBody{captain.roleId});
    // A combat team goes by its captain's role id, which is why the join names the captain and
    // corpsId becomes that same number.
    EXPECT_EQ(heroNumber(joined, "corpsId"), captain.roleId);
    // The guest sees the captain at the level it invited at; the captain hears of its guest, whom its
    // own record then holds.
    Value seen = event(guest.ask(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS, EmptyBody{}), "QUERY_MEMBER_LIST").get("memberList");
    ASSERT_EQ(seen.len(), 2u);
    EXPECT_EQ(seen.get(1).get("playerLevel").toInteger(), 30);
    // The captain learns of the new member unasked. The frame is read before the captain's next
    // request so that it is not mixed into that answer.
    Frame told = captain.game->next();
    ASSERT_EQ(told.first, opCodes::G2C_FIRE_EVENT);
    EXPECT_EQ(bodyOf<ServerEventBody>(told).eventName, "VIP_TEAM_INFO_UPDATE");
    // The role is taken by reference because ask reads from its connection, and a Role cannot be
    // copied, as it owns that connection.
    auto members = [](Role& r) {
        return event(r.ask(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS, EmptyBody{}), "QUERY_MEMBER_LIST").get("memberList");
    };
    Value team = members(captain);
    ASSERT_EQ(team.len(), 2u);
    EXPECT_EQ(team.get(2).get("playerId").toInteger(), guest.roleId);
    EXPECT_EQ(team.get(2).get("playerTeamPos").toInteger(), 2);
    // Asking a second time must not add the guest again; a join that was applied on each query
    // would give three members.
    EXPECT_EQ(members(captain).len(), 2u);  // taken once
    // An invitation serves once, and a team that invited nobody takes no one.
    Role stranger = enter("stranger");
    // The guest leaves the team so that its next join is not about being a member still. It is
    // refused because the invitation was used up by the first join.
    guest.ask(opCodes::C2G_COMBATTEAM_QUIT, EmptyBody{});
    expectRefused(guest, opCodes::C2G_COMBATTEAM_JOIN, CombatTeamJoinBody{captain.roleId},
                  "no combat team " + std::to_string(captain.roleId));
    // The team exists, but to a role without an invitation it is reported exactly like one that
    // does not.
    expectRefused(stranger, opCodes::C2G_COMBATTEAM_JOIN, CombatTeamJoinBody{captain.roleId},
                  "no combat team " + std::to_string(captain.roleId));
}

}  // namespace
}  // namespace rpg::tools
