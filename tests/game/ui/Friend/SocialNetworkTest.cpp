/*
 * Drives the friends window's social sub-tab and its confirm window against a fake store SDK. A
 * test plays both remote sides: raise() delivers the SDK's answers and giveInvited() the server's
 * invite list, while calls(), lastArgs() and the sent-message counters show what the windows asked
 * for. The page joins the two answers, the SDK's friends giving the rows and the server's names
 * marking them, so the tests deliver them in both orders. An invitation goes from the row's button
 * through the confirm window to the SDK, and its success answer leads to the message for the
 * server.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/StoreSdk.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/ui/Common/MsgWaitingFrame.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/SocialConfirmFrame.h"
#include "game/ui/Friend/SocialFaceBookWindow.h"
#include "launch/SdkHelper.h"
#include "support/LoopbackPeer.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Three friends but two names: Ann stands twice under different ids, so marking by name has to hit
// rows 1 and 2 together, while Bob in row 3 stays free to be invited.
constexpr const char* kTwoFriends = R"([{"name": "Ann", "id": "fb1"}, {"name": "Ann", "id": "fb2"}, {"name": "Bob", "id": "fb3"}])";

// The friends tab with the social network's sub-tab, the store allowing invitations.
class SocialNetworkTest : public WindowTest {
protected:
    // The store settings belong to the SDK object and not to a window, so they are set again
    // before each test. The name "Rpg" is the one that turns up in the expected share and
    // invitation texts.
    void SetUp() override {
        WindowTest::SetUp();
        if (!SdkHelper::Class()) loadSdkHelperModule();
        SdkHelper::releaseInstance();
        engine::storeSdk().setConfig("InviteFacebook", "true");
        engine::storeSdk().setConfig("GameName", "Rpg");
        engine::storeSdk().setConfig("LineShareDesc", "");
    }
    void TearDown() override {
        engine::storeSdk().setConfig("InviteFacebook", "false");
        engine::storeSdk().setConfig("GameName", "");
        SdkHelper::releaseInstance();
        WindowTest::TearDown();
    }
    FriendsFrame* hub() { return window<FriendsFrame>("FriendsFrame"); }
    // Null when the tab is missing or its fifth sub-page is not a SocialFaceBookWindow. The first
    // test asserts on that before it goes on; the others use the pointer directly.
    SocialFaceBookWindow* page() {
        SocialWindowBase* tab = hub()->page("haoyou");
        return dynamic_cast<SocialFaceBookWindow*>(tab ? tab->subPage(tab->checkBoxName(5)) : nullptr);
    }
    // The window gets 400 ms (8 frames of 50) before the sub-tab is tapped. A failed ASSERT here
    // leaves open() alone and not the calling test, which runs on with the failure recorded.
    void open() {
        hub()->loadWnd();
        hub()->showWnd();
        frames(8, 50);
        ASSERT_TRUE(tap("FriendsFrame/haoyou_windowcheckBox5"));
    }
    static size_t calls(const std::string& func) { return engine::storeSdk().callCount(func); }
    static std::string lastArgs(const std::string& func) {
        const auto& all = engine::storeSdk().calls();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->func == func) return it->args;
        return "<none>";
    }
    // The SDK answers under the name of the function that was called: a call of FBInvite is
    // answered by an event FBInvite whose params are the result.
    static void raise(const std::string& name, const std::string& params) {
        engine::storeSdk().raiseGameEvent(name, params);
    }
    // Wraps a name in a table of its own, the shape of the server's list: {"Ann", "b"} becomes
    // {{"Ann"}, {"b"}}. The type can be changed to send a list that is not this page's.
    void giveInvited(const std::vector<std::string>& names, int type = opInviteType::faceBook) {
        Value list = Value::table();
        for (const std::string& n : names) {
            Value entry = Value::table();
            entry.push(Value(n));
            list.push(entry);
        }
        deliverServerEvent(EventDefine::ROLE_INVITE_LIST, Value::record({{"inviteType", type}, {"inviteList", list}}));
    }
    ui::Control* part(const std::string& name) { return control("FriendsFrame/" + name); }
    bool shown(const std::string& name) {
        ui::Control* c = part(name);
        return c && c->isShown();
    }
    // Rows count from 1 in the order of the SDK's list, so row(3, "_invite") is Bob's button when
    // kTwoFriends is loaded.
    std::string row(int k, const std::string& suffix) { return page()->pageName() + "_row" + std::to_string(k) + suffix; }
    // The mascot is taken from the hub and not from the page, so its being visible is not enough:
    // the index has to be 5 as well, the text of this sub-tab.
    bool mascotShown() {
        UIEmptyMascot* m = hub()->mascot();
        return m && m->pane() && m->pane()->isVisible() && hub()->emptyIndex() == 5;
    }
};

TEST_F(SocialNetworkTest, TheFirstShowAsksBothListsAndTheFriendRowsComeFromTheSdksAnswer) {
    // SDK calls are compared with a count taken beforehand, so calls made before the window opens
    // do not matter.
    const size_t asked = calls("FBInviteFriendsInfo");
    open();
    ASSERT_NE(page(), nullptr) << "the store allows invitations: the fifth sub-tab has its page";
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_INVITE_FRIEND_LIST), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_INVITE_FRIEND_LIST)["inviteType"].toInteger(), opInviteType::faceBook);
    EXPECT_NE(window<MsgWaitingFrame>("MsgWaitingFrame")->delayShowTimer, 0) << "the invite list is waited for";
    EXPECT_EQ(calls("FBInviteFriendsInfo"), asked + 1);
    EXPECT_EQ(lastArgs("FBInviteFriendsInfo"), "");
    EXPECT_TRUE(page()->rows().empty());
    EXPECT_TRUE(mascotShown()) << "no list yet: the mascot with text 5";
    EXPECT_FALSE(shown(std::string(SocialFaceBookWindow::kPrefix) + "_bg1"));

    // The invited names come before there are any rows. The page has to keep them and apply them
    // when the friends arrive, or the two Anns would show as not invited.
    giveInvited({"Ann"});
    raise("FBInviteFriendsInfo", kTwoFriends);
    ASSERT_EQ(page()->rows().size(), 3u);
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_INVITE_FRIEND_LIST), 1) << "the refresh after the answer asks nothing";
    EXPECT_TRUE(shown(std::string(SocialFaceBookWindow::kPrefix) + "_bg1"));
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(shown(row(k, "_invited"))) << "both friends of that name are marked";
        EXPECT_FALSE(part(row(k, "_invite"))->isEnabled());
    }
    EXPECT_FALSE(shown(row(3, "_invited")));
    EXPECT_TRUE(part(row(3, "_invite"))->isEnabled());
    frames(25, 50);
    snapshotIfRequested("social_network_page");

    // Bob is named here on purpose: his is the one unmarked row, so it would change if the page
    // took the list without looking at its invite type.
    giveInvited({"Bob"}, 2);
    EXPECT_FALSE(shown(row(3, "_invited"))) << "a list of another invite type is ignored";

    // Leaving and coming back asks again and starts with no rows.
    frames(25, 50);
    { auto r = tap("FriendsFrame/haoyou_windowcheckBox2"); ASSERT_TRUE(r) << r.reason; }
    ASSERT_TRUE(tap("FriendsFrame/haoyou_windowcheckBox5"));
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_INVITE_FRIEND_LIST), 2);
    // Both lists are asked for again, and the remembered names are dropped together with the rows,
    // so old marks cannot land on the new list.
    EXPECT_EQ(calls("FBInviteFriendsInfo"), asked + 2);
    EXPECT_TRUE(page()->rows().empty());
    EXPECT_TRUE(page()->inviteList.empty());
}

TEST_F(SocialNetworkTest, ABrokenOrFailedFriendListCountsAsNoList) {
    open();
    // An answer of the cap's size is read; one byte more is refused whole.
    const std::string one = R"([{"name": "Cy", "id": "x"})";
    // The padding goes between the object and the closing bracket, where JSON allows blanks. The
    // 26 characters of the opening part, the cap less 27 blanks and the bracket add up to exactly
    // the cap.
    const std::string atCap = one + std::string(SocialFaceBookWindow::kMaxAnswerBytes - one.size() - 1, ' ') + "]";
    raise("FBInviteFriendsInfo", atCap);
    EXPECT_EQ(page()->rows().size(), 1u);
    // The expected error has to be announced before the answer that causes it. The extra blank in
    // front leaves the JSON valid, so the size alone can be the reason for the refusal, and the
    // row from the answer before goes too.
    expectErrorLine("over the cap");
    raise("FBInviteFriendsInfo", " " + atCap);
    EXPECT_TRUE(page()->rows().empty());
    // In turn: an error object, a list cut off before its bracket, a bare string, a list with a
    // number among its objects, and an empty list. The fourth loses its good first entry as well,
    // since a list is taken whole or not at all.
    for (const char* answer : {R"({"errorCode": 3})", "[{\"name\": \"Ann\"", "\"Ann\"", R"([{"name": "Ann"}, 5])", "[]"}) {
        SCOPED_TRACE(answer);
        // A good list goes first so that there is one row to lose; without it the checks for no
        // rows would pass even if the bad answer were ignored.
        raise("FBInviteFriendsInfo", R"([{"name": "Cy", "id": "x"}])");
        ASSERT_EQ(page()->rows().size(), 1u);
        if (std::string(answer).find("5]") != std::string::npos) expectErrorLine("not a list of objects");
        raise("FBInviteFriendsInfo", answer);
        EXPECT_TRUE(page()->rows().empty());
        EXPECT_TRUE(mascotShown());
        EXPECT_FALSE(shown(std::string(SocialFaceBookWindow::kPrefix) + "_bg1"));
    }
}

TEST_F(SocialNetworkTest, AnInviteAsksFirstThenTheSdksSuccessSendsTheNameWhileConnected) {
    open();
    giveInvited({});
    raise("FBInviteFriendsInfo", kTwoFriends);
    { auto r = tap("FriendsFrame/" + row(3, "_invite")); ASSERT_TRUE(r) << r.reason; }
    auto* confirm = window<SocialConfirmFrame>("SocialConfirmFrame");
    ASSERT_TRUE(confirm->isVisible());
    EXPECT_EQ(confirm->typeIndex(), "fbYaoqing");
    // The whole SDK argument is built before the question is asked and travels through the confirm
    // window as its first parameter. The second is the friend's name, which the server message
    // needs later.
    const std::string argument = "text=" + format(Localize_cns("FACEBOOK_SHARE_MIAOSHU"), "Rpg") + "&ids=fb3";
    EXPECT_EQ(confirm->param(), (std::vector<std::string>{argument, "Bob"}));
    EXPECT_EQ(page()->inviteName, "Bob");
    const size_t invites = calls("FBInvite");
    ASSERT_TRUE(tap("SocialConfirmFrame/confirm_btn"));
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_EQ(calls("FBInvite"), invites + 1);
    EXPECT_EQ(lastArgs("FBInvite"), argument);
    EXPECT_TRUE(confirm->typeIndex().empty()) << "closing forgets the type and the parameters";
    EXPECT_TRUE(confirm->param().empty());
    EXPECT_FALSE(confirm->getRootFrame()->isModal());

    // The SDK's success and the server connection are independent. Without a connection the answer
    // sends nothing, but the name stays, so a later success can still send it.
    raise("FBInvite", "success");
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_INVITE_FRIEND), 0) << "not connected: nothing sent, the name kept";
    EXPECT_EQ(page()->inviteName, "Bob");
    // The peer lives until the end of the test, so it outlasts the connection closed further down.
    // connect() returning true is only the start: isConnect() has to be pumped for before a send
    // can count.
    LoopbackPeer peer;
    auto* game = GameNetDispatcher::getInstance();
    ASSERT_TRUE(game->connect("127.0.0.1", peer.port()));
    ASSERT_TRUE(eng().pumpUntil([&] { return game->isConnect(); }, kWaitMs));
    raise("FBInvite", "success");
    raise("FBInvite", "success");
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_INVITE_FRIEND), 2) << "the name stays remembered";
    const Value sentInvite = lastSent(opCodes::C2G_ROLE_INVITE_FRIEND);
    EXPECT_EQ(sentInvite["name"].toString(), "Bob");
    EXPECT_EQ(sentInvite["id"].toString(), "");
    EXPECT_EQ(sentInvite["inviteType"].toInteger(), opInviteType::faceBook);
    // The answers fall into three groups: "success" sends and keeps the name, "failed" forgets it,
    // and an answer such as "cancelled" changes nothing. After "failed" a success has no name to
    // send, so the count stays at 2 though the connection is still up.
    raise("FBInvite", "cancelled");
    EXPECT_EQ(page()->inviteName, "Bob") << "another answer does nothing";
    raise("FBInvite", "failed");
    EXPECT_TRUE(page()->inviteName.empty());
    raise("FBInvite", "success");
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_INVITE_FRIEND), 2);
    game->disconnect();

    { auto r = tap("FriendsFrame/" + row(3, "_invite")); ASSERT_TRUE(r) << r.reason; }
    ASSERT_TRUE(tap("SocialConfirmFrame/return"));
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_EQ(calls("FBInvite"), invites + 1) << "the return button makes no call";
}

// A tier is reached when the number of invited names is at least the tier's num. One name reaches
// the first tier; five reach the second but not the third, so the third asks for more than five.
TEST_F(SocialNetworkTest, TiersComeFromThePrizeTableAndTheInviteListMarksTheReachedOnes) {
    open();
    raise("FBInviteFriendsInfo", kTwoFriends);
    const Value tiers = GetDataTable("InviteFriendPrize");
    for (int k = 1; k <= SocialFaceBookWindow::kTiers; ++k)
        EXPECT_EQ(part(SocialFaceBookWindow::tierPart("_title", k))->title(),
                  format(Localize_cns("YAOQINGJIANGLI"), tiers.get(k)["num"].toInteger()));
    EXPECT_EQ(part(SocialFaceBookWindow::tierPart("_count", 1))->title(), "x2");
    EXPECT_EQ(part(SocialFaceBookWindow::tierPart("_item", 3))->image(), "pet_301") << "a pet reward's head";
    struct Case {
        std::vector<std::string> invited;
        std::vector<bool> reached;
    };
    const Case cases[] = {
        {{}, {false, false, false, false, false}},
        {{"Ann"}, {true, false, false, false, false}},
        {{"a", "b", "c", "d", "e"}, {true, true, false, false, false}},
    };
    // The count is the length of the server's list: "a" to "e" are not among the friends and still
    // count. The cases run upwards, which leaves five names for the count line below.
    for (const Case& c : cases) {
        giveInvited(c.invited);
        for (int k = 1; k <= SocialFaceBookWindow::kTiers; ++k)
            EXPECT_EQ(shown(SocialFaceBookWindow::tierPart("_icon", k)), c.reached[static_cast<size_t>(k - 1)])
                << c.invited.size() << " invited, tier " << k;
    }
    auto* line = dynamic_cast<ui::RichDisplayer*>(part(std::string(SocialFaceBookWindow::kPrefix) + "_countLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->plainText(), format(Localize_cns("YINGJINGYAOQING"), 5));
    // A new friend list sets the tiers up again: the marks wait for the next invite list.
    raise("FBInviteFriendsInfo", kTwoFriends);
    EXPECT_FALSE(shown(SocialFaceBookWindow::tierPart("_icon", 1)));
    EXPECT_EQ(line->plainText(), format(Localize_cns("YINGJINGYAOQING"), 5)) << "the count line keeps its count";
}

TEST_F(SocialNetworkTest, TiersMissingFromThePrizeTableStayHiddenAndTheTitlesFollowTheTable) {
    // The Value shares the game's own table, so these changes reach the page. They are made before
    // the window opens, and resetDataTables() at the end takes them back for the tests that
    // follow.
    const Value tiers = GetDataTable("InviteFriendPrize");
    tiers.get(1).set("num", 2);
    tiers.set(4, Value());
    tiers.set(5, Value());
    open();
    raise("FBInviteFriendsInfo", kTwoFriends);
    EXPECT_EQ(part(SocialFaceBookWindow::tierPart("_title", 1))->title(), format(Localize_cns("YAOQINGJIANGLI"), 2));
    EXPECT_TRUE(shown(SocialFaceBookWindow::tierPart("_tier", 3)));
    EXPECT_FALSE(shown(SocialFaceBookWindow::tierPart("_tier", 4)));
    EXPECT_FALSE(shown(SocialFaceBookWindow::tierPart("_tier", 5)));
    giveInvited({"a"});
    EXPECT_FALSE(shown(SocialFaceBookWindow::tierPart("_icon", 1))) << "one invited friend is below the tier of 2";
    // Two names meet the raised first tier, and Ann is one of them, so the same list checks the
    // tier mark and the row mark.
    giveInvited({"Ann", "b"});
    EXPECT_TRUE(shown(SocialFaceBookWindow::tierPart("_icon", 1)));
    EXPECT_TRUE(shown(row(1, "_invited"))) << "an invite list after the rows marks them";
    resetDataTables();
}

TEST_F(SocialNetworkTest, TheSharesCallTheSdkAtOnceAndClose) {
    auto* confirm = window<SocialConfirmFrame>("SocialConfirmFrame");
    const size_t shares = calls("FBShare");
    // The same window serves questions and shares, and the type decides. A share type goes
    // straight to the SDK with the two given values and leaves the window hidden, so there is no
    // button to tap.
    confirm->showFrameWithType("fbShare", {"10001", "Dawn"});
    EXPECT_FALSE(confirm->isVisible()) << "a share asks nothing";
    EXPECT_EQ(calls("FBShare"), shares + 1);
    EXPECT_EQ(lastArgs("FBShare"), "title=Rpg&explain=" + format(Localize_cns("FACEBOOK_SHARE_EXPLAIN"), "Rpg") +
                                       "&desc=" + format(Localize_cns("FACEBOOK_SHARE_DESC"), "10001", "Dawn"));
    struct Case {
        const char* setting;
        std::string expected;
    };
    // The values fill the line text in a fixed order: first parameter, game name, second
    // parameter. With the store's own text "id %s, %s on %s & more" that gives "id 10001, Rpg on
    // Dawn & more", the ampersand passed on as it is.
    const Case cases[] = {
        {"", "text=" + format(Localize_cns("LINE_SHARE_DESC"), "10001", "Rpg", "Dawn")},
        {"id %s, %s on %s & more", "text=id 10001, Rpg on Dawn & more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        engine::storeSdk().setConfig("LineShareDesc", c.setting);
        confirm->showFrameWithType("lineShare", {"10001", "Dawn"});
        EXPECT_FALSE(confirm->isVisible());
        EXPECT_EQ(lastArgs("LineShareText"), c.expected);
    }
}

}  // namespace
}  // namespace rpg::test
