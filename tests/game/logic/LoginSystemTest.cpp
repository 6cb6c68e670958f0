// The login's game-logic side without servers: the server list as the service answers it, the
// choice of the server to enter, the role list, what goes out on the login connection, and the
// text rules the login windows use.
#include <gtest/gtest.h>

#include "game/logic/OpCodes.h"
#include "game/logic/StringUtil.h"
#include "game/logic/messages/LoginMessages.h"
#include "game/logic/systems/LoginSystem.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

class LoginSystemTest : public GameTest {
protected:
    // gtest constructs the fixture before it calls SetUp, so the start state is already in place
    // when the set-up steps run.
    LoginSystemTest() { startState = PRECEDURE_LOGIN; }
    LoginSystem& login() { return *LoginSystem::getInstance(); }
    static std::string server(const std::string& fields) { return "{" + fields + "}"; }
};

TEST_F(LoginSystemTest, TheServerListKeepsWellFormedServersAndSkipsTheRest) {
    // The number in each line is the entry's place in the sent array, counted from 1: the second
    // entry has an id but no name, the third a name but no id.
    expectErrorLine("server 2 has no ServerID or ServerName");
    expectErrorLine("server 3 has no ServerID or ServerName");
    ASSERT_TRUE(login().setServerListJson(
        R"({"recommend":7,"servers":[{"ServerID":5,"ServerName":"A","IsNew":true,"State":2,"Version":"1.0.1",)"
        R"("LoginIp":"127.0.0.1","LoginPort":7002},{"ServerID":6},{"ServerName":"C"},{"ServerID":7,"ServerName":"D"}]})"));
    // Kept servers close up the gaps: D was sent fourth but sits at index 2, since two entries
    // before it were dropped.
    Value list = login().getServerConfig();
    ASSERT_EQ(list.len(), 2u);
    EXPECT_EQ(list.get(int64_t{1})["ServerName"], Value("A"));
    EXPECT_EQ(list.get(int64_t{1})["State"], Value(int64_t{2}));
    EXPECT_EQ(list.get(int64_t{2})["State"], Value(int64_t{StateType::NORMAL})) << "a missing state reads as normal";
    // Indices start at 1, so 3 and 0 lie just outside the list of two on either side, and both
    // answer nil.
    EXPECT_TRUE(login().getServerConfigInfo(3).isNil());
    EXPECT_TRUE(login().getServerConfigInfo(0).isNil());

    // Text that is no list keeps the list as it was.
    expectErrorLine("server list is not a list of servers");
    // The three texts fail at different depths: the first is not JSON, the second has a "servers"
    // that is no array, and the third is an array where an object is needed.
    for (const char* bad : {"not json", "{\"servers\":5}", "[1,2]"}) EXPECT_FALSE(login().setServerListJson(bad)) << bad;
    EXPECT_EQ(login().getServerConfig().len(), 2u);
}

TEST_F(LoginSystemTest, TheServerToEnterIsTheChosenOneThenTheRecommendedThenTheFirst) {
    EXPECT_EQ(login().getLastSelectedServerIndex(), 0) << "no list yet";
    EXPECT_TRUE(login().getRecentLoginServerInfo().isNil());
    const std::string three = R"({"recommend":%d,"servers":[{"ServerID":1,"ServerName":"A"},)"
                              R"({"ServerID":2,"ServerName":"B"},{"ServerID":3,"ServerName":"C"}]})";
    // An ASSERT inside a lambda returns only from the lambda, so a list that fails to load marks
    // the test failed but the lines after the call still run.
    auto list = [&](int recommend) {
        std::string text = three;
        text.replace(text.find("%d"), 2, std::to_string(recommend));
        ASSERT_TRUE(login().setServerListJson(text));
    };
    list(2);
    EXPECT_EQ(login().getLastSelectedServerIndex(), 2);
    // No server has id 9, so the recommendation is passed over and index 1 is the answer.
    list(9);
    EXPECT_EQ(login().getLastSelectedServerIndex(), 1) << "a recommended server not in the list";
    // From here on a choice exists, and it outranks the recommendation: the list loaded next
    // recommends 2, yet index 3 stays.
    login().setSelectedServerIndex(3);
    list(2);
    EXPECT_EQ(login().getLastSelectedServerIndex(), 3) << "kept by its id across lists";
    EXPECT_EQ(login().getRecentLoginServerInfo()["ServerName"], Value("C"));
    expectErrorLine("setSelectedServerIndex 9: no such server");
    login().setSelectedServerIndex(9);
    EXPECT_EQ(login().getLastSelectedServerIndex(), 3);
}

TEST_F(LoginSystemTest, ARoleIsEnteredOnlyFromARoleListAndTheTokenGoesOutWithTheServer) {
    // With neither a choice nor a recommendation the first server is used, which is why the auth
    // message below carries serverId 4.
    ASSERT_TRUE(login().setServerListJson(R"({"servers":[{"ServerID":4,"ServerName":"A"}]})"));
    // The account has to be filled in before startBridgeAuth, because the uid and token of the
    // message come from it.
    GameAccount::getInstance()->setAuthor("u1", "t0ken", "player01");
    login().startBridgeAuth();
    Value auth = lastSent(LoginOpcodes::C2L_ACCOUNT_AUTH);
    EXPECT_EQ(auth["uid"], Value("u1"));
    EXPECT_EQ(auth["token"], Value("t0ken"));
    EXPECT_EQ(auth["serverId"], Value(int64_t{4}));

    login().startGameConnection(Value::record({{"id", 11}}));
    EXPECT_EQ(sentCount(LoginOpcodes::C2L_ROLE_ENTER), 0) << "no role list came yet";

    // Only role 11 survives, as the second record has a name but no id. The 0 passed beside the
    // list stands for no last role and reads back as nil.
    expectErrorLine("role 2 has no id");
    login().setRoleList(Value::list({Value::record({{"id", 11}, {"name", "a"}}), Value::record({{"name", "b"}})}), 0);
    EXPECT_EQ(login().getRoleInfoList().len(), 1u);
    EXPECT_TRUE(login().getLastLoginRoleID().isNil());
    // The two calls follow each other with no answer delivered between them, so the second one
    // must send nothing.
    login().startGameConnection(login().getRoleInfoList().get(int64_t{1}));
    login().startGameConnection(login().getRoleInfoList().get(int64_t{1}));
    EXPECT_EQ(sentCount(LoginOpcodes::C2L_ROLE_ENTER), 1) << "a second choice while the first is on its way";
    EXPECT_EQ(lastSent(LoginOpcodes::C2L_ROLE_ENTER)["roleId"], Value(int64_t{11}));
}

TEST_F(LoginSystemTest, MessagesCarryingASecretAreNeverDumped) {
    // The casts give the braced list a single element type, which the loop needs to deduce it from
    // ids of different enums.
    for (int id : {int(LoginOpcodes::C2L_ACCOUNT_AUTH), int(LoginOpcodes::L2C_ROLE_ENTER), int(opCodes::C2G_ENTER_GAME)})
        EXPECT_FALSE(GetMessage(id)->isdump) << id;
    EXPECT_TRUE(GetMessage(LoginOpcodes::L2C_ROLE_LIST)->isdump);
}

TEST(StringUtilTest, NumbersLettersAndCharacters) {
    using namespace string_util;
    // A number may have a sign and a decimal point but no exponent, so "1e3" fails as a number and
    // passes as letters and digits, while "-3" does the reverse. Characters are counted by UTF-8
    // sequence, and a byte that belongs to no whole sequence counts as one: "ab\xe6\x9d" starts a
    // three-byte character it never finishes and gives 1 + 1 + 2 = 4.
    const struct {
        const char* text;
        bool number, alphanumber;
        size_t chars;
    } cases[] = {
        {"", false, false, 0},         {"12", true, true, 2},        {"-3", true, false, 2},
        {"1.5", true, false, 3},       {".5", true, false, 2},       {"1e3", false, true, 3},
        {"12a", false, true, 3},       {"a_b", false, false, 3},     {"-", false, false, 1},
        {"李逍遥", false, false, 3},   {"\xff\xfe", false, false, 2}, {"ab\xe6\x9d", false, false, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_number(c.text), c.number) << c.text;
        EXPECT_EQ(is_alphanumber(c.text), c.alphanumber) << c.text;
        EXPECT_EQ(utf8Length(c.text), c.chars) << c.text;
    }
}

}  // namespace
}  // namespace rpg::test
