/*
 * Drives a real GameServer in the test process over loopback sockets, using HTTP for accounts, the
 * server list and notices, and framed messages on the login and game ports. The main path is a
 * chain: registering gives a uid and token, the token opens a login connection, that connection
 * makes and enters a role, and the entry gives a session key that the game port accepts. Each test
 * starts with its own folder and server, and a second start on the same folder serves as a
 * restart. Helpers mostly record non-fatal failures and return what came back, so the tests judge
 * refusals themselves. Log lines reach the fixture through a sink and are shared under a mutex.
 */
#include <gtest/gtest.h>
#include "TestPaths.h"
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "GameServer.h"
#include "ServerWire.h"
#include "core/Text.h"
#include "game-server/ServerParts.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/LoginWire.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"

namespace rpg::tools {
namespace {

namespace fs = std::filesystem;
using Kind = GameServer::FaultKind;
using test::readFile;

// Set on the server after each start and compared exactly in enterGame(), so the test does not
// depend on the machine's clock.
constexpr uint32_t kTime = 1700000000;

// The length test also rules out the empty text, for which find_first_not_of alone would return
// npos and pass. Upper-case hex digits are refused.
bool isKey(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// What a registration or authentication answers. The uid stays the same for an account, while each
// successful authentication brings another token.
struct Account {
    std::string uid, token;
};

// Each form of bytes that is not UTF-8, as a text from a peer may hold it. The JSON writer refuses
// every one of them, so the server must refuse them where they come in.
struct BadUtf8 {
    // Goes into SCOPED_TRACE, so a failure tells which form of bytes was in use.
    const char* what;
    // Built from a C literal, which ends at the first zero byte, so a form added here with a real
    // 00 in it would be cut short.
    std::string bytes;
};
// The order and number matter to the name test: it numbers its accounts good1 to good9 by position
// and expects one role per entry.
const BadUtf8 kBadUtf8[] = {
    {"C0 80, an overlong zero", "\xC0\x80"},
    {"E0 80 80, an overlong zero", "\xE0\x80\x80"},
    {"ED A0 80, a surrogate", "\xED\xA0\x80"},
    {"F4 90 80 80, past U+10FFFF", "\xF4\x90\x80\x80"},
    {"F5 lead", "\xF5\x80\x80\x80"},
    {"F6 lead", "\xF6\x80\x80\x80"},
    {"F7 lead", "\xF7\x80\x80\x80"},
    {"a lone continuation byte", "\x80"},
    {"a sequence cut at the end", "\xE4\xBD"},
};
// A name holding the bad bytes between letters (the cut sequence at its very end).
std::string badName(const BadUtf8& b, const std::string& base) {
    // With base "K" the first form gives K, C0, 80, x, but the cut form gives K, E4, BD and
    // nothing more. A letter after it would turn a sequence cut by the end of the text into one
    // broken by a wrong byte.
    return base + b.bytes + (b.bytes == "\xE4\xBD" ? "" : "x");
}

// Encodes every byte, plain letters too, so any bytes can travel in a form body: "a" followed by
// C0 becomes "%61%C0".
std::string percentEncoded(const std::string& s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: as a signed char, C0 would be negative and the shift would give a
    // negative index. Here C0 gives 12 and 0, so "C0".
    for (unsigned char c : s) {
        out += '%';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

class GameServerTest : public ::testing::Test {
protected:
    // The folder is made here and not in startServer(), so that a restart within a test finds the
    // state of the server before it.
    void SetUp() override {
        dir = test::makeTempDir("game-server");
        startServer();
    }
    // Also called from a test body to restart. The assertion in it leaves only this function, so
    // after a failed start there the body would go on with a client not made anew.
    void startServer() {
        GameServer::Options o;
        // The folder name is joined without a separator, so dir must itself end in one. Otherwise
        // the state would lie beside dir and TearDown() would not remove it.
        o.stateDir = dir + "state";
        o.serversFile = RPG_DATA_DIR "/game-server/servers.csv";
        o.heroFile = RPG_DATA_DIR "/game-server/hero.csv";
        o.noticesDir = RPG_DATA_DIR "/game-server/notices";
        // The sink holds this and may run for as long as the server lives. Members are destroyed
        // in reverse order, lines and linesMutex before server, so TearDown() has to reset the
        // server explicitly.
        o.logSink = [this](const std::string& line) {
            std::lock_guard lock(linesMutex);
            lines.push_back(line);
        };
        server = std::make_unique<GameServer>(o);
        ASSERT_TRUE(server->start()) << server->error();
        server->setServerTime(kTime);
        // The port is asked of the started server, so the client can only be made after start()
        // and is made again on a restart.
        http = std::make_unique<httplib::Client>("127.0.0.1", server->port());
        // Five seconds without data ends a request with an empty result, so a server that hangs
        // fails the test and does not block the run.
        http->set_read_timeout(5, 0);
    }
    void TearDown() override {
        // The client goes first, then the server, and the folder last, so that no running server
        // is still using the state when it is removed.
        http.reset();
        server.reset();
        // The error_code overload does not throw, so a file that cannot be removed does not fail a
        // test that passed.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Bodies go out as given, without encoding. Callers encode special characters themselves.
    httplib::Result post(const std::string& path, const std::string& body) {
        return http->Post(path.c_str(), body, "application/x-www-form-urlencoded");
    }
    // The account answer's JSON, or null when there was no JSON answer.
    nlohmann::json account(const std::string& path, const std::string& body) {
        auto r = post(path, body);
        // An empty result means that no HTTP answer came at all, so it is tested before the status
        // is read. A status such as 500 also ends as null, which is why a test of the status calls
        // post() directly.
        if (!r || r->status != 200) return nullptr;
        // With exceptions turned off, a body that does not parse comes back as a discarded value,
        // not null. Neither is an object, and value() throws on both, so tests of doubtful answers
        // check is_object() first.
        return nlohmann::json::parse(r->body, nullptr, false);
    }
    // Both texts go straight into the form, so "pa%26ss" registers the password "pa&ss". After a
    // refusal that is still JSON, the uid and token come back empty.
    Account registered(const std::string& name, const std::string& password) {
        auto j = account("/account/register", "account=" + name + "&password=" + password);
        EXPECT_EQ(j.value("result", -1), 0) << name;
        return {j.value("uid", ""), j.value("token", "")};
    }
    // A login connection whose token was accepted on `serverId`.
    std::unique_ptr<Wire> loggedIn(const Account& a, int32_t serverId, RoleListBody* list = nullptr) {
        auto w = std::make_unique<Wire>(server->loginPort());
        EXPECT_TRUE(w->send(LoginOpcodes::C2L_ACCOUNT_AUTH, AccountAuthBody{a.uid, a.token, serverId}));
        RoleListBody answer;
        EXPECT_EQ(w->expect(LoginOpcodes::L2C_ROLE_LIST, answer), "");
        EXPECT_EQ(answer.result, loginResult::OK);
        if (list) *list = answer;
        return w;
    }
    // Does not require an accepted token, so a test can call it on a fresh connection to see
    // NOT_AUTHED. Only a missing or unreadable answer fails here; the result is left to the
    // caller.
    RoleCreateResultBody create(Wire& w, const std::string& name) {
        RoleCreateResultBody out;
        EXPECT_TRUE(w.send(LoginOpcodes::C2L_ROLE_CREATE, RoleCreateBody{name}));
        EXPECT_EQ(w.expect(LoginOpcodes::L2C_ROLE_CREATE_RESULT, out), "") << name;
        return out;
    }
    RoleEnterAnswerBody enter(Wire& w, int32_t roleId) {
        RoleEnterAnswerBody out;
        EXPECT_TRUE(w.send(LoginOpcodes::C2L_ROLE_ENTER, RoleEnterBody{roleId}));
        EXPECT_EQ(w.expect(LoginOpcodes::L2C_ROLE_ENTER, out), "");
        return out;
    }
    // The game server's answer to an entry with the key: its result (after the time and the hero
    // when it lets the role in).
    int32_t enterGame(int32_t roleId, const std::string& key, HeroInfoUpdateBody* hero = nullptr) {
        // Every call opens its own game connection, which closes on return, so one entry cannot
        // affect the next through the connection.
        Wire g(server->gamePort());
        EXPECT_TRUE(g.send(opCodes::C2G_ENTER_GAME, EnterGameBody{roleId, key}));
        auto frame = g.receive();
        // Each message begins with a two-byte id, so a shorter frame cannot be told apart. The
        // value -1 stands for no usable answer.
        if (!frame || frame->size() < 2) return -1;
        std::string why;
        // Reads the id from the first two bytes without consuming the frame, which is then
        // unpacked whole. An accepted entry begins with the server time and a refusal goes
        // straight to the entry answer, so this first id tells which sequence follows.
        if (engine::PacketReader(frame->data(), 2).readU16() == opCodes::G2C_SERVER_TIME) {
            ServerTimeBody time;
            EXPECT_TRUE(GameServer::unpack(frame->data(), frame->size(), time, why));
            EXPECT_EQ(time.serverTime, kTime);
            HeroInfoUpdateBody h;
            // The order is part of the check: time, hero, activities, then the entry answer. The
            // result comes last, so the messages before it have to be read first.
            EXPECT_EQ(g.expect(opCodes::G2C_HERO_INFO_UPDATE, h), "");
            if (hero) *hero = h;
            ActivityListBody activities;
            EXPECT_EQ(g.expect(opCodes::G2C_ACTIVITY_LIST, activities), "");
            EnterGameAnswerBody answer;
            EXPECT_EQ(g.expect(opCodes::G2C_ENTER_GAME, answer), "");
            EXPECT_EQ(answer.roleId, roleId);
            return answer.result;
        }
        EXPECT_EQ(engine::PacketReader(frame->data(), 2).readU16(), opCodes::G2C_ENTER_GAME);
        EnterGameAnswerBody answer;
        // A cut answer does not unpack and gives -1, which the "truncated" fault case counts on.
        return GameServer::unpack(frame->data(), frame->size(), answer, why) ? answer.result : -1;
    }
    // A round trip on the connection that changes nothing: its messages are handled in order, so
    // the log lines of those before it are written once its answer is in.
    void sync(Wire& w) { EXPECT_EQ(create(w, "").result, loginResult::BAD_NAME); }
    // Matches any part of any entry in the server's own log, whatever the order or number of
    // matches. It can therefore be satisfied by an entry from an earlier step unless the log was
    // cleared.
    bool logged(const std::string& needle) {
        for (const auto& e : server->log())
            if (e.line().find(needle) != std::string::npos) return true;
        return false;
    }

    std::string dir;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<httplib::Client> http;
    // Guards lines between the sink and the test. Tests that read lines while the server is
    // running must hold it too.
    std::mutex linesMutex;
    std::vector<std::string> lines;
};

// The cases share one server and run in order, so later ones use accounts made by earlier ones.
TEST_F(GameServerTest, AccountsRegisterAuthenticateAndRefuse) {
    Account alice = registered("alice", "pa%26ss");
    EXPECT_FALSE(alice.uid.empty());
    EXPECT_TRUE(isKey(alice.token));

    // Results seen here are 0 for success, 1 for an unknown account, 2 for a name already taken, 3
    // for a wrong password and 4 for a request that cannot be used. Names and passwords may have
    // 64 bytes but not 65. In a form, "+" is a space and %62 is "b", so "b+o%62" registers "b ob",
    // which "b%20ob" then finds.
    struct Case {
        const char* path;
        std::string body;
        int result;
    } cases[] = {
        {"/account/register", "account=alice&password=other", 2},
        {"/account/auth", "account=alice&password=pa%26ss", 0},
        {"/account/auth", "password=pa%26ss&account=alice", 0},
        {"/account/auth", "account=alice&password=pa", 3},
        {"/account/auth", "account=nobody&password=x", 1},
        {"/account/auth", "account=alice", 4},
        {"/account/register", "password=x", 4},
        {"/account/register", "account=&password=x", 4},
        {"/account/register", "account=" + std::string(65, 'n') + "&password=x", 4},
        {"/account/register", "account=x&password=" + std::string(65, 'p'), 4},
        {"/account/register", "account=" + std::string(64, 'n') + "&password=" + std::string(64, 'p'), 0},
        {"/account/auth", "account=al%zzice&password=x", 4},
        {"/account/auth", "account=alice&password=pa%2", 4},
        {"/account/register", "account=b+o%62&password=pw", 0},
        {"/account/auth", "account=b%20ob&password=pw", 0},
    };
    for (const auto& c : cases) {
        // Every refusal in the table still comes as status 200 with a JSON result; account() would
        // give null for another status.
        auto j = account(c.path, c.body);
        ASSERT_TRUE(j.is_object()) << c.body;
        EXPECT_EQ(j.value("result", -1), c.result) << c.path << " " << c.body;
        EXPECT_EQ(j.contains("token"), c.result == 0) << c.body;
        EXPECT_EQ(j.contains("uid"), c.result == 0) << c.body;
        // Picks out the successful authentications of alice. The broken "al%zzice" does not
        // contain her name and is refused anyway.
        if (c.result == 0 && c.body.find("alice") != std::string::npos) {
            EXPECT_EQ(j["uid"], alice.uid);
            EXPECT_NE(j["token"], alice.token) << "each authentication gets a new token";
        }
    }
    // account() labels this JSON text as a form, so it holds no account and password fields and
    // gets the same answer as a missing field.
    EXPECT_EQ(account("/account/auth", "{\"account\":\"alice\"}").value("result", -1), 4);
    // The body is the one that succeeded above and only the content type differs, so the refusal
    // can come from nothing else.
    auto typed = http->Post("/account/auth", "account=alice&password=pa%26ss", "application/json");
    ASSERT_TRUE(typed);
    EXPECT_EQ(nlohmann::json::parse(typed->body).value("result", -1), 4) << "only a form body is read";
    EXPECT_EQ(http->Get("/nothing")->status, 404);
}

TEST_F(GameServerTest, TheServerListComesFromTheDataAndCanBeSet) {
    auto r = http->Get("/serverlist");
    ASSERT_TRUE(r);
    auto j = nlohmann::json::parse(r->body);
    ASSERT_TRUE(j["servers"].is_array());
    ASSERT_GE(j["servers"].size(), 3u);
    int newOnes = 0, closed = 0;
    for (const auto& s : j["servers"]) {
        for (const char* key : {"ServerID", "ServerName", "IsNew", "State", "Version", "LoginIp", "LoginPort"})
            EXPECT_TRUE(s.contains(key)) << key;
        EXPECT_EQ(s["Version"], "1.0.1");
        EXPECT_EQ(s["LoginIp"], "127.0.0.1");
        EXPECT_EQ(s["LoginPort"], server->loginPort());
        // A true flag adds one, as does a State of 4 on the next line, so the sums count the rows.
        newOnes += s["IsNew"].get<bool>();
        closed += s["State"] == 4;
    }
    EXPECT_EQ(newOnes, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(j["recommend"], j["servers"][0]["ServerID"]) << "the new open server";
    EXPECT_EQ(j["servers"][0]["ServerName"], "晨曦之地");

    server->setServerVersion("1.2.0");
    // The last argument names the recommended server. Passing 8, the second entry, shows that the
    // recommendation follows the argument and not the position in the list.
    server->setServers({{7, "Solo", false, 1}, {8, "Duo", false, 2}}, 8);
    j = nlohmann::json::parse(http->Get("/serverlist")->body);
    EXPECT_EQ(j["recommend"], 8);
    ASSERT_EQ(j["servers"].size(), 2u);
    EXPECT_EQ(j["servers"][0]["Version"], "1.2.0");
    EXPECT_EQ(j["servers"][1]["ServerName"], "Duo");
}

TEST_F(GameServerTest, TheNoticeAnswersServeTheSampleNotices) {
    const std::string list = "/vomk/common/get_notice_info.php", detail = "/vomk/common/get_notice_detail.php";
    auto r = http->Get(list + "?platform=local&zoneid=1");
    ASSERT_TRUE(r);
    auto j = nlohmann::json::parse(r->body);
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), 3u);
    // The id decides its JSON type: 1001 goes out as a number, while "spring-2026" stays a text.
    EXPECT_EQ(j[0], nlohmann::json::array({1001, 1, "服务器维护公告"})) << "an id of digits goes out as a number";
    EXPECT_EQ(j[2][0], "spring-2026");

    // The detail text goes between the quotes as the file holds it: its backslashes stay for the client.
    r = http->Get(detail + "?platform=local&id=1002&geturl=1");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    // In a raw string, \n is a backslash and a letter, so this looks for the two characters in the
    // body and not for a line break.
    EXPECT_NE(r->body.find(R"(：\n1. )"), std::string::npos) << r->body;
    EXPECT_NE(r->body.find(R"(C:\\game\\rpg)"), std::string::npos) << r->body;
    EXPECT_NE(r->body.find(R"("url":"")"), std::string::npos) << r->body;
    j = nlohmann::json::parse(http->Get(detail + "?id=spring-2026")->body);
    EXPECT_EQ(j["url"], "https://example.com/notice/spring");
    EXPECT_EQ(http->Get(detail + "?id=999")->status, 404);
    // The id decodes to "../servers", which must be treated as one more unknown id and must not
    // lead out of the notices folder.
    EXPECT_EQ(http->Get(detail + "?id=..%2Fservers")->status, 404);

    // The two texts differ in who escapes them. The title is given plain and the server escapes
    // its quote, while the detail text is given with its escapes in place and is sent as it
    // stands, so \" reads back as one quote.
    server->setNotices({{"x", 0, "quote \" in title", R"(say \"hi\")", ""}});
    j = nlohmann::json::parse(http->Get(list)->body);
    EXPECT_EQ(j[0][2], "quote \" in title");
    EXPECT_EQ(nlohmann::json::parse(http->Get(detail + "?id=x")->body)["txt"], "say \"hi\"");
    EXPECT_TRUE(logged("http " + list + " 0"));
}

// The detail text is put between JSON quotes without escaping. A bare quote would end the string
// early, a final backslash would escape the closing quote, and a raw control byte is not allowed
// in JSON, so the reader must refuse all three.
TEST_F(GameServerTest, NoticeFilesThatCannotBeServedAreRefused) {
    struct Case {
        const char* csv;
        const char* txt;
        const char* why;
    } cases[] = {
        {"id,important,title,url\n../x,0,t,\n", "", "an id"},
        {"id,important,title,url\nn1,one,t,\n", "", "an id"},
        {"id,important,title,url\nn1,0,t,\n", "bare \" quote", "bare quote"},
        {"id,important,title,url\nn1,0,t,\n", "ends in \\", "backslash"},
        {"id,important,title,url\nn1,0,t,\n", "tab\there", "control"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        // The index comes from the address of c within the array, so the loop variable has to stay
        // a reference; a copy would give a meaningless difference.
        const std::string folder = dir + "notices-" + std::to_string(&c - cases);
        fs::create_directories(folder);
        test::writeFile(folder + "/notices.csv", c.csv);
        test::writeFile(folder + "/n1.txt", c.txt);
        std::vector<GameServer::Notice> out;
        std::string error;
        EXPECT_FALSE(GameServer::readNotices(folder, out, error));
        // The expected words are part of the message, so a case cannot pass by being refused for
        // some other reason.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    std::vector<GameServer::Notice> out;
    std::string error;
    ASSERT_TRUE(GameServer::readNotices(RPG_DATA_DIR "/game-server/notices", out, error)) << error;
    EXPECT_EQ(out[1].txt.find('\n'), std::string::npos) << "the file's last line break is not part of the text";
}

TEST_F(GameServerTest, TheLoginAndGameExchangesLeadToTheHero) {
    Account alice = registered("alice", "pw1");
    {
        // One connection goes through all the refusals, which also shows that neither an early
        // message nor a bad token closes it.
        Wire early(server->loginPort());
        RoleCreateResultBody made;
        ASSERT_TRUE(early.send(LoginOpcodes::C2L_ROLE_CREATE, RoleCreateBody{"Knight"}));
        ASSERT_EQ(early.expect(LoginOpcodes::L2C_ROLE_CREATE_RESULT, made), "");
        EXPECT_EQ(made.result, loginResult::NOT_AUTHED);
        EXPECT_EQ(enter(early, 1).result, loginResult::NOT_AUTHED);
        ASSERT_TRUE(early.send(LoginOpcodes::C2L_ACCOUNT_AUTH, AccountAuthBody{alice.uid, std::string(32, '0'), 1}));
        RoleListBody refused;
        ASSERT_EQ(early.expect(LoginOpcodes::L2C_ROLE_LIST, refused), "");
        EXPECT_EQ(refused.result, loginResult::BAD_TOKEN);
        EXPECT_EQ(create(early, "Knight").result, loginResult::NOT_AUTHED) << "still not authenticated";
    }

    RoleListBody list;
    auto login = loggedIn(alice, 1, &list);
    EXPECT_TRUE(list.roles.empty());
    EXPECT_EQ(list.lastRoleId, 0);
    EXPECT_EQ(create(*login, "").result, loginResult::BAD_NAME);
    // Both ends of the length rule give the same result: the empty name and one of 65 bytes.
    EXPECT_EQ(create(*login, std::string(65, 'k')).result, loginResult::BAD_NAME);
    RoleCreateResultBody knight = create(*login, "Knight");
    ASSERT_EQ(knight.result, loginResult::OK);
    EXPECT_EQ(knight.role.name, "Knight");
    EXPECT_EQ(knight.role.level, 1);
    // The leading line break and the trailing comma in the search tie the number to the first
    // column of a row, so 18000 cannot match inside a longer number.
    std::string pets = readFile(RPG_DATA_DIR "/data/config/Pet/PetConfig.csv");
    EXPECT_TRUE(knight.role.body == 18000 || knight.role.body == 18001);
    EXPECT_NE(pets.find("\n" + std::to_string(knight.role.body) + ","), std::string::npos) << "a PetConfig entry";
    EXPECT_EQ(create(*login, "Knight").result, loginResult::NAME_TAKEN);
    EXPECT_EQ(enter(*login, knight.role.id + 999).result, loginResult::NO_SUCH_ROLE);

    // Names are taken per server, whatever the account.
    Account bob = registered("bob", "pw2");
    // The connection is a temporary that lives to the end of the statement, long enough for
    // create() to get its answer.
    EXPECT_EQ(create(*loggedIn(bob, 1), "Knight").result, loginResult::NAME_TAKEN);
    // The same name is free on server 2, since a name is only taken within its server.
    auto bobLogin = loggedIn(bob, 2);
    RoleCreateResultBody bobKnight = create(*bobLogin, "Knight");
    ASSERT_EQ(bobKnight.result, loginResult::OK);
    // The role exists but belongs to bob. Alice gets the same result as for an id that does not
    // exist.
    EXPECT_EQ(enter(*login, bobKnight.role.id).result, loginResult::NO_SUCH_ROLE) << "another account's role";
    // Kept unused until the key checks at the end, where it must be fresh for the first of them to
    // mean anything.
    std::string bobKey = enter(*bobLogin, bobKnight.role.id).sessionKey;

    RoleEnterAnswerBody way = enter(*login, knight.role.id);
    ASSERT_EQ(way.result, loginResult::OK);
    EXPECT_EQ(way.roleId, knight.role.id);
    EXPECT_EQ(way.gameIp, "127.0.0.1");
    EXPECT_EQ(way.gamePort, server->gamePort());
    EXPECT_TRUE(isKey(way.sessionKey));

    HeroInfoUpdateBody hero;
    EXPECT_EQ(enterGame(knight.role.id, way.sessionKey, &hero), loginResult::OK);
    // Collected by name so that the order of the fields does not matter. Comparing whole maps also
    // fails on a field that is missing or extra.
    std::map<std::string, double> numbers;
    for (const auto& f : hero.numbers) numbers[f.name] = f.value;
    // The id and body are those of the created role, but the level is 30 although the role was
    // created at level 1, so the hero's numbers are not all taken from the role.
    std::map<std::string, double> expected = {
        {"id", knight.role.id}, {"body", knight.role.body}, {"level", 30},     {"experience", 1200},
        {"store_cash", 500},    {"gold", 10000},          {"power", 80},     {"energy", 120},
        {"status", 0},          {"faction", 0},           {"corpsId", 0},    {"VIP_level", 6},
        {"legend_powder", 800}, {"weapon_level", 12}, {"cloth_level", 10}, {"cap_level", 9},
        {"shoes_level", 7},     {"neck_level", 11},       {"belt_level", 8}, {"sacHoopLv", 5},
        {"JJCPoint", 900}};
    EXPECT_EQ(numbers, expected);
    ASSERT_EQ(hero.texts.size(), 1u);
    EXPECT_EQ(hero.texts[0].name, "name");
    EXPECT_EQ(hero.texts[0].text, "Knight");

    // The order of these checks matters. bobKey is first shown with the wrong role and refused,
    // and that alone uses it up, so it then fails for its own role too.
    EXPECT_EQ(enterGame(knight.role.id, way.sessionKey), loginResult::BAD_TOKEN) << "a key serves one entry";
    EXPECT_EQ(enterGame(knight.role.id, bobKey), loginResult::BAD_TOKEN) << "another role's key";
    EXPECT_EQ(enterGame(bobKnight.role.id, bobKey), loginResult::BAD_TOKEN) << "a key shown once is spent";
    EXPECT_EQ(enterGame(knight.role.id, std::string(32, 'a')), loginResult::BAD_TOKEN);

    // The same token opens a second login, so unlike a session key it is not spent by use. The
    // last role has changed from 0 to the one entered above.
    loggedIn(alice, 1, &list);
    ASSERT_EQ(list.roles.size(), 1u);
    EXPECT_EQ(list.roles[0].id, knight.role.id);
    EXPECT_EQ(list.roles[0].body, knight.role.body);
    EXPECT_EQ(list.lastRoleId, knight.role.id);
}

TEST_F(GameServerTest, StateSurvivesARestartAndHoldsNoSecret) {
    const std::string password = "Sup3rSecretPw";
    Account carol = registered("carol", password);
    auto login = loggedIn(carol, 1);
    RoleCreateResultBody made = create(*login, "Mage");
    std::string key = enter(*login, made.role.id).sessionKey;
    // Closes the login connection before the server behind it is stopped.
    login.reset();

    // The old server is stopped and destroyed before the new one opens the same state folder, so
    // two servers never work on it at once.
    server->stop();
    server.reset();
    startServer();
    auto j = account("/account/auth", "account=carol&password=" + password);
    EXPECT_EQ(j.value("result", -1), 0);
    EXPECT_EQ(j.value("uid", ""), carol.uid);
    EXPECT_EQ(account("/account/auth", "account=carol&password=nope").value("result", -1), 3);
    EXPECT_EQ(account("/account/register", "account=carol&password=x").value("result", -1), 2);
    // A new authentication supplies the token for the login after the restart, with the uid
    // carried over from before.
    Account again{carol.uid, j.value("token", "")};
    RoleListBody list;
    auto relogin = loggedIn(again, 1, &list);
    ASSERT_EQ(list.roles.size(), 1u);
    EXPECT_EQ(list.roles[0].name, "Mage");
    EXPECT_EQ(list.lastRoleId, made.role.id);
    EXPECT_EQ(enterGame(made.role.id, key), loginResult::BAD_TOKEN) << "keys live in memory only";
    // Role ids go on from the highest one kept, so a restart does not give an id a second time.
    EXPECT_EQ(create(*relogin, "Mage2").role.id, made.role.id + 1);

    // Gathers secrets from both runs, then looks for their plain bytes in every file under the
    // folder and in every log line.
    std::vector<std::string> secrets = {password, carol.token, again.token, key};
    for (const auto& f : fs::recursive_directory_iterator(dir)) {
        if (!f.is_regular_file()) continue;
        std::string bytes = readFile(f.path().string());
        for (const auto& s : secrets) EXPECT_EQ(bytes.find(s), std::string::npos) << f.path();
    }
    for (const auto& f : fs::recursive_directory_iterator(dir)) EXPECT_NE(f.path().extension(), ".tmp") << f.path();
    // The server is still running and may log at any time, so the lines are read under the lock.
    std::lock_guard lock(linesMutex);
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines)
        for (const auto& s : secrets) EXPECT_EQ(line.find(s), std::string::npos) << line;
}

TEST_F(GameServerTest, AStateFileThatCannotBeReadStopsTheStartAndIsKept) {
    // The fixture's own server uses this state folder, so it has to go before files are planted
    // there.
    server.reset();
    // This local text hides the fixture's account() method for the rest of the test.
    const std::string account = R"({"name": "ann", "uid": "100001", "salt": "00", "digest": "00", "rounds": 10000})";
    // Wraps one role record in a state that is otherwise sound, so a refusal can only come from
    // that record.
    auto withRole = [&](const std::string& role) {
        return R"({"accounts": [)" + account + R"(], "roles": [)" + role + R"(], "lastRoles": []})";
    };
    // Holds the fields that the cases share, without braces. Each case writes its own id and name
    // in front and closes the object.
    const std::string role = R"("uid": "100001", "serverId": 1, "level": 1, "body": 18000)";
    // The number cases fail in different ways: 1e300 is valid JSON but not a whole number, while
    // 4294967297 is whole but one more than 32 bits can count, and would wrap to 1 if it were cut
    // down.
    struct Case {
        std::string text;
        const char* why;
    } cases[] = {
        {"{\"accounts\": [", "not JSON"},
        {withRole(R"({"id": 10001, "name": "K)" + std::string("\xC0\x80") + "\", " + role + "}"), "not JSON"},  // the parser's own check
        {withRole(R"({"id": 10001, "name": "K\ud800", )" + role + "}"), "not JSON"},     // a lone surrogate escape
        {withRole(R"({"id": 1e300, "name": "K", )" + role + "}"), "roles[0].id: not a whole number"},
        {withRole(R"({"id": 4294967297, "name": "K", )" + role + "}"), "roles[0].id: out of range"},
        {withRole(R"({"id": 10001, "name": "", )" + role + "}"), "roles[0]: a uid of digits and a name"},
        {withRole(R"({"id": 10001, "name": ")" + std::string(65, 'k') + "\", " + role + "}"), "roles[0]: a uid of digits and a name"},
        {withRole(R"({"id": 10001, "name": "K", "nick": "x", )" + role + "}"), "no field \"nick\""},
        {R"({"accounts": [{"name": "ann", "uid": "1", "salt": "00", "digest": "00", "rounds": 0}]})", "rounds out of range"},
        {R"({"accounts": [{"name": "ann", "uid": "1", "rounds": 10000}]})", "a uid of digits, a salt and a digest"},
        {R"({"accounts": [{"name": "ann", "uid": "../x", "salt": "00", "digest": "00", "rounds": 10000}]})",
         "a uid of digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::writeFile(dir + "state/state.json", c.text);
        GameServer::Options o;
        // Only the state folder is set, and the error must name state.json, so the state has to be
        // what stops the start.
        o.stateDir = dir + "state";
        GameServer broken(o);
        EXPECT_FALSE(broken.start());
        EXPECT_NE(broken.error().find("state.json"), std::string::npos);
        EXPECT_NE(broken.error().find(c.why), std::string::npos) << broken.error();
        // Compared byte for byte: a failed start must not rewrite, mend or empty the file.
        EXPECT_EQ(readFile(dir + "state/state.json"), c.text);
    }
    // The same records, sound, read and write back as they were.
    GameServer::State state;
    std::string error;
    const std::string sound = withRole(R"({"id": 10001, "name": "骑士", )" + role + ", \"createTime\": 5}");
    ASSERT_TRUE(GameServer::readState(sound, state, error)) << error;
    ASSERT_EQ(state.roles.size(), 1u);
    EXPECT_EQ(state.roles[0].name, "骑士");
    // Both sides are compared as parsed JSON, so spacing and the order of keys may differ but no
    // field may be lost or added.
    EXPECT_EQ(nlohmann::json::parse(GameServer::stateText(state)), nlohmann::json::parse(sound));
}

TEST_F(GameServerTest, NamesThatAreNotUtf8AreRefusedAndTheServerGoesOn) {
    int n = 0;
    for (const BadUtf8& b : kBadUtf8) {
        SCOPED_TRACE(b.what);
        const std::string good = "good" + std::to_string(++n);
        // An account name: refused with result 4, neither kept nor logged, and the next one registers.
        for (const char* path : {"/account/register", "/account/auth"}) {
            // Percent encoding keeps the form itself valid, so the bad bytes only appear once the
            // server has decoded the name.
            auto j = account(path, "account=" + percentEncoded(badName(b, "acc")) + "&password=pw");
            ASSERT_TRUE(j.is_object()) << path;
            EXPECT_EQ(j.value("result", -1), 4) << path;
            EXPECT_FALSE(j.contains("token"));
        }
        EXPECT_TRUE(logged("http /account/register 4 [refused: the name is not UTF-8]"));
        Account a = registered(good, "pw");
        ASSERT_FALSE(a.token.empty());

        // A role name: BAD_NAME with no role, nothing kept; a good name, its entry and its game follow.
        auto login = loggedIn(a, 1);
        RoleCreateResultBody refused = create(*login, badName(b, "K"));
        EXPECT_EQ(refused.result, loginResult::BAD_NAME);
        EXPECT_EQ(refused.role.id, 0);
        // The refusal's answer can arrive before its log line is written, so a round trip is made
        // before the log is read.
        sync(*login);
        EXPECT_TRUE(logged("login C2L_ROLE_CREATE " + std::to_string(loginResult::BAD_NAME) + " account=" + good +
                           " [refused: the name is not UTF-8]"));
        RoleCreateResultBody made = create(*login, "Knight" + std::to_string(n));
        ASSERT_EQ(made.result, loginResult::OK);
        RoleEnterAnswerBody way = enter(*login, made.role.id);
        ASSERT_EQ(way.result, loginResult::OK);
        EXPECT_EQ(enterGame(made.role.id, way.sessionKey), loginResult::OK);
    }
    EXPECT_EQ(http->Get("/x%C0%80y")->status, 404);
    // The path decodes to x, C0, 80, y, and the log shows one question mark for each bad byte.
    EXPECT_TRUE(logged("http /x??y 404")) << "a path from the peer is not echoed as it came";
    // One good role was made in each round, so an equal count means that no refused name left a
    // role behind.
    EXPECT_EQ(server->roles().size(), std::size(kBadUtf8));
    for (const auto& r : server->roles()) EXPECT_TRUE(isUtf8(r.name)) << r.name;
    std::string state;
    // Accounts are kept one to a file, so the texts are joined to check them together. Finding
    // "good9", the last name, shows that the files really were read.
    for (const auto& f : fs::directory_iterator(dir + "state/accounts")) state += readFile(f.path().string());
    EXPECT_TRUE(isUtf8(state));
    EXPECT_NE(state.find("good9"), std::string::npos);
    std::lock_guard lock(linesMutex);
    for (const auto& line : lines) EXPECT_TRUE(isUtf8(line)) << "no bad byte echoed: " << line;
}

TEST_F(GameServerTest, NoticesWhoseTextsAreNotUtf8AreRefused) {
    const std::string list = "/vomk/common/get_notice_info.php", detail = "/vomk/common/get_notice_detail.php";
    int n = 0;
    for (const BadUtf8& b : kBadUtf8) {
        SCOPED_TRACE(b.what);
        // Each form of bad bytes is tried in the title and in the url, with the other field kept
        // sound.
        for (const bool inTitle : {true, false}) {
            const std::string bad = badName(b, inTitle ? "Title" : "https://example.com/");
            // notices.csv: the reader stops at the line, naming what is wrong.
            const std::string folder = dir + "notices-" + std::to_string(++n);
            fs::create_directories(folder);
            test::writeFile(folder + "/notices.csv", "id,important,title,url\nok,0,Fine,\nn2,1," +
                                                         (inTitle ? bad + ",\n" : "T," + bad + "\n"));
            std::vector<GameServer::Notice> out;
            std::string error;
            EXPECT_FALSE(GameServer::readNotices(folder, out, error));
            EXPECT_NE(error.find(std::string("notices.csv:3: notice n2: its ") + (inTitle ? "title" : "url") +
                                 " is not UTF-8"),
                      std::string::npos)
                << error;

            // Set in a running server: that notice is dropped with its line, the others are served.
            GameServer::Notice wrong{"n2", 1, inTitle ? bad : "T", "text", inTitle ? "" : bad};
            // Without this, the dropped line of an earlier round would satisfy the search below.
            // The notice number in that line counts from 1.
            server->clearLog();
            EXPECT_EQ(server->setNotices({{"ok", 0, "Fine", "fine", ""}, wrong}), 1u);
            EXPECT_TRUE(logged(std::string("[notice 2 dropped: its ") + (inTitle ? "title" : "url") + " is not UTF-8]"));
            auto r = http->Get(list);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->status, 200);
            EXPECT_EQ(nlohmann::json::parse(r->body), nlohmann::json::parse(R"([["ok", 0, "Fine"]])"));
            EXPECT_EQ(http->Get(detail + "?id=n2")->status, 404);
            EXPECT_EQ(http->Get(detail + "?id=ok")->status, 200);
        }
    }
    EXPECT_FALSE(registered("after", "pw").token.empty()) << "the server goes on";
}

TEST_F(GameServerTest, AStateThatCannotBeWrittenKeepsNoHalfMadeChange) {
    Account a = registered("ann", "pw");
    auto login = loggedIn(a, 1);
    RoleCreateResultBody knight = create(*login, "Knight");
    ASSERT_EQ(knight.result, loginResult::OK);
    // A file where the account files' folder goes makes every write fail.
    const std::string accounts = dir + "state/accounts";
    // The folder is moved away and not deleted, so the files written so far can be read now and
    // put back later.
    fs::rename(accounts, accounts + ".away");
    test::writeFile(accounts, "");
    // Taken before the failing calls, to show afterwards that none of them changed the account's
    // file.
    const std::string before = readFile(accounts + ".away/" + a.uid + ".json");

    // Uses post() because account() would turn the 500 into null and hide the status.
    auto r = post("/account/register", "account=bob&password=pw");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 500);
    EXPECT_EQ(create(*login, "Mage").result, loginResult::NOT_KEPT) << "a failure, not a full server";
    EXPECT_EQ(server->roles().size(), 1u) << "the role is not kept";
    // Creating a role must be kept to succeed, but entering one needs no write: only the note of
    // the last role is lost.
    RoleEnterAnswerBody way = enter(*login, knight.role.id);
    EXPECT_EQ(way.result, loginResult::OK) << "the entry goes on without its last role";
    sync(*login);
    EXPECT_TRUE(logged("login C2L_ROLE_CREATE 7 account=ann [state not kept]"));
    EXPECT_TRUE(logged("login C2L_ROLE_ENTER 0 account=ann [last role not kept]"));

    // The file in the way is removed first, so that the folder can take its name back and writes
    // work again.
    fs::remove(accounts);
    fs::rename(accounts + ".away", accounts);
    EXPECT_EQ(readFile(accounts + "/" + a.uid + ".json"), before);
    RoleListBody list;
    // The server was not restarted, so this list shows its memory. The entry above succeeded, yet
    // its last role must not be there since it was never written.
    loggedIn(a, 1, &list);
    EXPECT_EQ(list.lastRoleId, 0) << "memory keeps what the file holds";
    EXPECT_FALSE(registered("bob", "pw").token.empty()) << "the failed registration kept no account";
    // The same connection and name as in the failed attempt: the login is still good, and "Mage"
    // was not left marked as taken.
    EXPECT_EQ(create(*login, "Mage").result, loginResult::OK);
}

// The bad messages go out in a row on one connection, followed by a well-formed one. Its answer
// must be the first to come back, so the bad ones were neither answered nor a cause to close.
TEST_F(GameServerTest, MalformedInputIsIgnoredOrClosesThatConnectionOnly) {
    Wire w(server->loginPort());
    ASSERT_TRUE(w.connected());
    ASSERT_TRUE(w.sendFrame({0x01}));                                     // short
    ASSERT_TRUE(w.sendFrame({}));                                         // empty, legal
    // The id is read low byte first: E8 FD is FDE8, which is 65000, the number in the log line
    // below.
    ASSERT_TRUE(w.sendFrame({0xE8, 0xFD, 1, 2, 3}));                      // unknown id
    engine::PacketWriter cut;
    cut.writeU16(LoginOpcodes::C2L_ACCOUNT_AUTH);
    cut.writeU16(200);  // a text of 200 bytes with 3 sent
    cut.writeRaw("abc", 3);
    ASSERT_TRUE(w.sendFrame(cut.bytes()));
    ASSERT_TRUE(w.send(LoginOpcodes::C2L_ACCOUNT_AUTH, AccountAuthBody{"1", "2", 1}));
    RoleListBody answer;
    ASSERT_EQ(w.expect(LoginOpcodes::L2C_ROLE_LIST, answer), "") << "the connection goes on";
    EXPECT_EQ(answer.result, loginResult::BAD_TOKEN);
    EXPECT_TRUE(logged("short packet of 1 bytes"));
    EXPECT_TRUE(logged("login 65000 -1 [unknown message"));
    EXPECT_TRUE(logged("C2L_ACCOUNT_AUTH -1 [malformed"));

    Wire big(server->gamePort());
    engine::PacketWriter head;
    // A frame starts with its length in four bytes, and 5 << 20 is 5242880. Nothing follows the
    // head, so the server has to refuse on the length alone and not wait for the body.
    head.writeU32(5u << 20);
    ASSERT_TRUE(big.sendRaw(head.bytes()));
    EXPECT_TRUE(big.closedByPeer());
    EXPECT_TRUE(logged("packet of 5242880 bytes over the cap"));
    {
        Wire half(server->gamePort());
        // The writer still holds the first head and would send it again without this.
        head.clear();
        // Announces 100 bytes but sends only the two of the id. The end of the block then closes
        // the connection in the middle of the frame.
        head.writeU32(100);
        head.writeU16(opCodes::C2G_ENTER_GAME);
        ASSERT_TRUE(half.sendRaw(head.bytes()));
    }
    EXPECT_EQ(enterGame(1, std::string(32, 'b')), loginResult::BAD_TOKEN) << "the server goes on";
}

TEST_F(GameServerTest, FaultsChangeOneKindOfAnswer) {
    // This one token serves every login below, even after a case that authenticates dave again, so
    // a newer token does not end an older one.
    Account dave = registered("dave", "pw");
    // Sends only and reads nothing, so each case can look at the answer, the delay or the close
    // itself.
    auto authOn = [&](Wire& w) { return w.send(LoginOpcodes::C2L_ACCOUNT_AUTH, AccountAuthBody{dave.uid, dave.token, 1}); };
    auto fault = [](Kind kind, const std::string& what) {
        GameServer::Fault f;
        f.kind = kind;
        f.what = what;
        // One use per fault: the check in the case takes it, and the sound requests that follow in
        // the loop must find none left.
        f.count = 1;
        return f;
    };
    struct Case {
        const char* name;
        GameServer::Fault fault;
        std::function<void()> check;
    };
    GameServer::Fault delayList = fault(Kind::Delay, "L2C_ROLE_LIST");
    delayList.ms = 200;
    GameServer::Fault closeAfterOne = fault(Kind::CloseAfter, "login");
    // After one message the answer still arrives and then the connection closes. With 0, below, it
    // closes without an answer.
    closeAfterOne.messages = 1;
    GameServer::Fault closeAtFirst = fault(Kind::CloseAfter, "login");
    closeAtFirst.messages = 0;
    GameServer::Fault status = fault(Kind::Status, "/serverlist");
    status.status = 503;
    Case cases[] = {
        {"refuse login", fault(Kind::Refuse, "login"), [&] { EXPECT_TRUE(Wire(server->loginPort()).closedByPeer()); }},
        {"refuse game", fault(Kind::Refuse, "game"), [&] { EXPECT_TRUE(Wire(server->gamePort()).closedByPeer()); }},
        {"delay", delayList,
         [&] {
             Wire w(server->loginPort());
             // The clock starts before the request, so the measured time includes the whole delay.
             // There is no upper limit, since a slow machine may take longer.
             auto t0 = std::chrono::steady_clock::now();
             authOn(w);
             RoleListBody list;
             EXPECT_EQ(w.expect(LoginOpcodes::L2C_ROLE_LIST, list), "");
             EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(200));
         }},
        {"close after one", closeAfterOne,
         [&] {
             Wire w(server->loginPort());
             authOn(w);
             RoleListBody list;
             EXPECT_EQ(w.expect(LoginOpcodes::L2C_ROLE_LIST, list), "");
             EXPECT_TRUE(w.closedByPeer());
         }},
        {"close at the first", closeAtFirst,
         [&] {
             Wire w(server->loginPort());
             authOn(w);
             EXPECT_TRUE(w.closedByPeer());
         }},
        {"role list count", fault(Kind::Malformed, "L2C_ROLE_LIST"),
         [&] {
             Wire w(server->loginPort());
             authOn(w);
             RoleListBody list;
             EXPECT_EQ(w.expect(LoginOpcodes::L2C_ROLE_LIST, list), "malformed");
         }},
        {"truncated", fault(Kind::Malformed, "G2C_ENTER_GAME"),
         [&] { EXPECT_EQ(enterGame(1, std::string(32, 'c')), -1); }},
        {"http status", status, [&] { EXPECT_EQ(http->Get("/serverlist")->status, 503); }},
        {"http truncated", fault(Kind::Malformed, "/account/*"),
         [&] {
             auto r = post("/account/auth", "account=dave&password=pw");
             ASSERT_TRUE(r);
             EXPECT_TRUE(nlohmann::json::parse(r->body, nullptr, false).is_discarded());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Added just before its check, one at a time, so a fault cannot be used up by another
        // case's requests.
        server->addFault(c.fault);
        c.check();
        // Only the first use takes the fault: the next answers are whole.
        auto login = loggedIn(dave, 1);
        EXPECT_EQ(http->Get("/serverlist")->status, 200);
    }
    EXPECT_TRUE(logged("connect -1 [refused by fault]"));
    EXPECT_TRUE(logged("[delay L2C_ROLE_LIST]"));
    EXPECT_TRUE(logged("http /serverlist 503 [status]"));
}

}  // namespace
}  // namespace rpg::tools
