/*
 * Exercises the social hub: its main tabs, the four sub-tabs of the friends page, the mascot of
 * empty pages, and the delete and mail windows opened from it. Tests put records into FriendSystem
 * or deliver server answers, then read rows, titles and sent messages. Pages hold their event
 * registrations only while shown, so data set before a page opens appears at opening, and later
 * data has to come with an event or an answer. Control names are built from a page prefix, a part
 * name and a row number counted from 1.
 */
#include <gtest/gtest.h>

#include "engine/ui/LazyRows.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/logic/messages/FriendMessages.h"
#include "core/Format.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/MailSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Chat/FriendChatFrame.h"
#include "game/ui/Friend/DeleteFriendFrame.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/MailFrame.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Friend/SocialPages.h"
#include "launch/framework/LaunchDefine.h"
#include "support/ScopedTimeZone.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Prefixes of the control names: the first belongs to the friends tab and its strip, and the
// others to the sub-pages for conversations, friends and applications. The blacklist's own list
// hangs on the first prefix instead, as "_4_list".
constexpr const char* kTalk = "haoyou_window";
constexpr const char* kContect = "haoyou_window_1";
constexpr const char* kFriends = "haoyou_window_2";
constexpr const char* kApply = "haoyou_window_3";

// The online state is a Value so that nil can leave the field out altogether. A friend without it
// is a case of its own: listed as online, but with a grey head.
Value friendRecord(int64_t id, const std::string& name, int64_t level, Value online, int64_t body = 301) {
    Value r = Value::record({{"roleId", id}, {"roleName", name}, {"level", level}, {"body", body}, {"VipLevel", 0},
                             {"friendShip", 7}});
    if (!online.isNil()) r.set("isOnline", online);
    return r;
}

// The social hub over the game state, opened as the second menu opens it.
class FriendsFrameTest : public WindowTest {
protected:
    static FriendSystem* friends() { return FriendSystem::getInstance(); }
    FriendsFrame* hub() { return window<FriendsFrame>("FriendsFrame"); }
    // Loads before showing, then runs enough frames for the strip of sub-tabs to unfold to its
    // full width, so that it can be tapped.
    void open() {
        hub()->loadWnd();
        hub()->showWnd();
        frames(8, 50);
    }
    SocialWindowBase* talk() { return hub()->page("haoyou"); }
    // Finds a sub-page by its place in the strip: 1 conversations, 2 friends, 3 applications. The
    // type has to fit the place, because another one gives null and the callers use the result
    // unchecked.
    template <class P>
    P* sub(int position) {
        return dynamic_cast<P*>(talk()->subPage(std::string(kTalk) + "checkBox" + std::to_string(position)));
    }
    void tapSubTab(int position) {
        ASSERT_TRUE(tap("FriendsFrame/" + std::string(kTalk) + "checkBox" + std::to_string(position)));
    }
    ui::Control* part(const std::string& name) { return control("FriendsFrame/" + name); }
    std::string title(const std::string& name) {
        ui::Control* c = part(name);
        return c ? c->title() : "<none>";
    }
    // A control that does not exist counts as not shown. The check that there is no fifth sub-tab
    // relies on this.
    bool shown(const std::string& name) {
        ui::Control* c = part(name);
        return c && c->isVisible();
    }
    UIEmptyMascot* mascot() { return hub()->mascot(); }
    // The mascot and its pane can each be missing, so both are tested before the pane is asked.
    bool mascotShown() { return mascot() && mascot()->pane() && mascot()->pane()->isVisible(); }
    // The whole of a rich text as the player reads it.
    std::string plain(const std::string& name) {
        auto* t = dynamic_cast<ui::RichDisplayer*>(part(name));
        std::string text = t ? t->plainText() : "<none>";
        // Line breaks are dropped, so an expected text need not know where the display wraps.
        std::erase(text, '\n');
        return text;
    }
    void deliverMails(const std::vector<MailField>& mails) {
        deliverAnswer<G2C_EMAIL_LIST>(opCodes::G2C_EMAIL_LIST, [&](G2C_EMAIL_LIST& m) { m.mails = mails; });
    }
};

// ---- the hub

TEST_F(FriendsFrameTest, TheHubOpensOnConversationsWithTheStripUnfoldingAndItsTabsSwapThePagesEvents) {
    open();
    EXPECT_EQ(hub()->getRootFrame()->layer(), ui::Layer::Top);
    EXPECT_EQ(hub()->currentTab(), "haoyou");
    EXPECT_EQ(talk()->currentCheck(), std::string(kTalk) + "checkBox1");
    EXPECT_TRUE(sub<SocialContectWindow>(1)->isShown());
    EXPECT_TRUE(shown(std::string(kTalk) + "second_menu"));
    EXPECT_FLOAT_EQ(part(std::string(kTalk) + "second_menu")->width(), 640) << "unfolded by now";

    // Only the shown sub-page listens to events: the friends list takes up its four registrations
    // now, and the conversations page is hidden.
    tapSubTab(2);
    auto* list = sub<SocialFriendWindow>(2);
    EXPECT_TRUE(list->isShown());
    EXPECT_EQ(registrationsOf(list).size(), 4u);
    EXPECT_FALSE(sub<SocialContectWindow>(1)->isShown());

    ASSERT_TRUE(tap("FriendsFrame/youjian"));
    EXPECT_TRUE(registrationsOf(list).empty()) << "the friends tab's pages let go of their events";
    auto* mail = dynamic_cast<SocialYoujianWindow*>(hub()->page("youjian"));
    EXPECT_EQ(registrationsOf(mail).size(), 2u);
    ASSERT_TRUE(tap("FriendsFrame/youjian"));
    EXPECT_EQ(registrationsOf(mail).size(), 2u) << "tapping the current tab does nothing";

    ASSERT_TRUE(tap("FriendsFrame/zhandui"));
    EXPECT_FALSE(mail->isShown()) << "the combat-team page takes the mail page's place";
    EXPECT_FALSE(shown("youjian_window_bg"));
    ASSERT_TRUE(tap("FriendsFrame/haoyou"));
    EXPECT_TRUE(sub<SocialContectWindow>(1)->isShown()) << "the friends tab reopens on conversations";

    hub()->hideWnd();
    // After the hide none of the four sub-pages may still be registered, whichever of them was
    // last shown.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(registrationsOf(talk()->subPage(talk()->checkBoxName(i))).empty());
    EXPECT_TRUE(registrationsOf(mail).empty());
    // A multiset keeps duplicates, so a second registration for the same event would fail the
    // comparison as well.
    EXPECT_EQ(registrationsOf(hub()), (std::multiset<std::string>{EventDefine::APPLY_TO_FRIEND}))
        << "only the load's registration stays";
}

// Events that are not about the friend list itself still refill it, because the hub refreshes
// whichever sub-page is current.
TEST_F(FriendsFrameTest, EveryRefreshOfTheHubRefillsTheCurrentSubPageAndAnEventWhileHiddenShowsNothing) {
    open();
    tapSubTab(2);
    EXPECT_TRUE(sub<SocialFriendWindow>(2)->rows().empty());
    friends()->setFriendInfo(friendRecord(5, "Ann", 30, 1));
    deliver(EventDefine::MESSAGE_LIST_UPDATE);
    EXPECT_EQ(sub<SocialFriendWindow>(2)->rows().size(), 1u);
    friends()->setFriendInfo(friendRecord(6, "Bob", 31, 1));
    deliver(EventDefine::APPLY_TO_FRIEND);
    EXPECT_EQ(sub<SocialFriendWindow>(2)->rows().size(), 2u);
    hub()->hideWnd();
    // The hub keeps its registration for this event while hidden. Its handler must then neither
    // show a page nor make the sub-page register again.
    deliver(EventDefine::APPLY_TO_FRIEND);
    EXPECT_FALSE(hub()->isVisible());
    EXPECT_FALSE(sub<SocialFriendWindow>(2)->isShown());
    EXPECT_TRUE(registrationsOf(sub<SocialFriendWindow>(2)).empty());
}

TEST_F(FriendsFrameTest, TheStripHasFourSubTabsWithoutTheInvitationPage) {
    struct Case {
        bool fresh;
        const char* why;
    };
    for (const Case& c : {Case{true, "review mode"}, Case{false, "the SDK's invitation setting off"}}) {
        SCOPED_TRACE(c.why);
        // A global setting, so it is set before the hub is loaded in each pass and put back to
        // false after the loop, or later tests would inherit it.
        GAME_FRESH = c.fresh;
        EXPECT_EQ(SocialHaoyouWindow::subPageClasses().size(), 4u);
        open();
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(shown(talk()->checkBoxName(i))) << i;
        EXPECT_FALSE(shown(talk()->checkBoxName(5)));
        hub()->hideWnd();
        // Unloads the hub as well as hiding it, so the next pass builds the strip again under the
        // other setting.
        hub()->unLoadWnd();
    }
    GAME_FRESH = false;
}

TEST_F(FriendsFrameTest, TheMascotRunsInForOneSecondThenIdlesAndSaysThePagesLine) {
    open();  // no conversation: text 3
    ASSERT_TRUE(mascotShown());
    ASSERT_NE(mascot()->actor(), nullptr);
    EXPECT_FALSE(shown("talk_bg")) << "silent while it runs";
    // 39 is the place where the mascot comes to rest. It runs in from the right, so until then its
    // x is larger.
    EXPECT_GT(mascot()->frame()->x(), 39);
    // Twelve frames of 100 are 1200, past the one second of the run, so the mascot now stands
    // still and speaks.
    frames(12, 100);
    EXPECT_TRUE(shown("talk_bg"));
    EXPECT_EQ(plain("talk_txt"), Localize_cns("FRAME_EMPTY_TIPS3"));
    EXPECT_FLOAT_EQ(mascot()->frame()->x(), 39);

    // The friend is stored before the sub-tab is tapped, so the page already has a row when it
    // opens and has no need of the mascot.
    friends()->setFriendInfo(friendRecord(5, "Ann", 30, 1));
    tapSubTab(2);
    EXPECT_FALSE(mascotShown()) << "a page with rows hides it";
    ASSERT_TRUE(tap("FriendsFrame/return"));
    // The close is animated, and the actor is released only once the hub is hidden.
    frames(6, 50);
    EXPECT_FALSE(hub()->isVisible()) << "the close button folds the hub away";
    EXPECT_EQ(mascot()->actor(), nullptr);
}

TEST_F(FriendsFrameTest, SetFriendsFramePageOpensTheBlacklistAndShowPlayerInfoFetchesBySendType) {
    // The game-logic layer reaches both operations by name.
    hub()->layerCall("setFriendsFramePage",
                     Value::record({{"pageName", "haoyou"}, {"curShow", std::string(kTalk) + "checkBox4"}}));
    // The page was chosen before the hub was shown, and this show must open on it and not on the
    // conversations, which are the usual start.
    hub()->showWnd();
    EXPECT_TRUE(talk()->subPage(talk()->checkBoxName(4))->isShown());
    frames(8, 50);
    tapSubTab(2);
    EXPECT_TRUE(sub<SocialFriendWindow>(2)->isShown()) << "the strip answers a tap after opening on the blacklist";
    EXPECT_FALSE(talk()->subPage(talk()->checkBoxName(4))->isShown());

    auto* card = window<PlayerAllInfoFrame>("PlayerAllInfoFrame");
    const Value info = Value::record({{"roleId", 20002}, {"roleName", "Ann"}, {"level", 3}, {"body", 301}, {"VipLevel", 0}});
    // Send types 1 and 4 make the card fetch the pets, while 5 and a missing type do not. The flag
    // on the card tells which of the two happened.
    for (auto [type, fetch] : {std::pair{Value(1), true}, std::pair{Value(4), true}, std::pair{Value(5), false},
                               std::pair{Value(), false}}) {
        SCOPED_TRACE(type.toString());
        hub()->layerCall("showPlayerInfo", Value::record({{"playerInfo", info}, {"sendType", type}}));
        EXPECT_EQ(card->isShowPetInfo, fetch);
        // Hidden after each pass, so that the next call has to open the card again.
        card->hideWnd();
    }
}

// ---- friends and conversations

TEST_F(FriendsFrameTest, FriendsListOnlineFirstByLevelAMissingStateGreyedAndAnEmptyListBringsTheMascot) {
    open();
    tapSubTab(2);
    EXPECT_TRUE(mascotShown());
    EXPECT_EQ(hub()->emptyIndex(), 2);
    // Online friends come first and each group runs from high to low level. E has no state and
    // counts as online, so the order is 45, 30, 20 and then 60, 10, although 60 is the highest
    // level of all.
    friends()->setFriendInfo(friendRecord(1, "A", 30, 1));
    friends()->setFriendInfo(friendRecord(2, "B", 45, 1));
    friends()->setFriendInfo(friendRecord(3, "C", 60, 0));
    friends()->setFriendInfo(friendRecord(4, "D", 10, 0));
    friends()->setFriendInfo(friendRecord(5, "E", 20, Value()));
    // Sets the red dot first, so that its absence after the event shows that the refill cleared
    // it.
    GuideSystem::getInstance()->showBtnList("friend");
    deliver(EventDefine::FRIEND_LIST_UPDATE);
    EXPECT_FALSE(GuideSystem::getInstance()->hasBtnTips("friend")) << "the filled list clears its red dot";
    std::vector<int64_t> levels;
    for (const Value& f : sub<SocialFriendWindow>(2)->rows()) levels.push_back(f["level"].toInteger());
    EXPECT_EQ(levels, (std::vector<int64_t>{45, 30, 20, 60, 10}));
    const std::string row = std::string(kFriends) + "_row";
    EXPECT_EQ(title(row + "1_level"), "Lv 45");
    EXPECT_EQ(title(row + "1_name"), "B");
    const auto [icon, quality] = PetSystem::getInstance()->getPetIconImage(301);
    EXPECT_EQ(part(row + "1_icon")->image(), icon) << "the head is the look's";
    EXPECT_EQ(part(row + "1_quality")->image(), quality);
    EXPECT_TRUE(part(row + "1_icon")->isEnabled());
    // Row 3 is E, whose missing state sorts with the online friends, while the head is enabled
    // only for a state that says online.
    EXPECT_FALSE(part(row + "3_icon")->isEnabled()) << "a missing state lists online but greys the head";
    EXPECT_FALSE(part(row + "4_icon")->isEnabled());
}

// The friend list, the hint line and the search bar stand one under the other inside the hub's
// panel, none over another.
TEST_F(FriendsFrameTest, TheFriendListEndsAboveTheHintAndTheSearchBarInsideThePanel) {
    open();
    tapSubTab(2);
    const std::string page = kFriends;
    // Screen rectangles are used because the parts may hang on different parents. The y axis runs
    // downwards, so a bottom edge no larger than the next top edge means no overlap.
    const ui::Rect list = part(page + "_list")->screenRect(), hint = part(page + "_hint")->screenRect(),
                   bar = part(page + "_search_bar")->screenRect(), panel = part("abcdefgTips02")->screenRect();
    EXPECT_EQ(list.width(), 640);
    EXPECT_LE(list.bottom, hint.top);
    EXPECT_LE(hint.bottom, bar.top);
    EXPECT_LE(bar.bottom, panel.bottom);
    EXPECT_TRUE(shown(page + "_list"));
}

// The list is drawn again when a friend comes online or goes offline, and when a private chat
// opened from it closes.
TEST_F(FriendsFrameTest, TheFriendsListRefillsOnOnlineChangesAndWhenAPrivateChatCloses) {
    open();
    tapSubTab(2);
    friends()->setFriendInfo(friendRecord(1, "A", 30, 1));
    // B has the higher level but is offline, so A leads. Each change of B's state therefore swaps
    // the first row, which makes the refill visible in a single title.
    friends()->setFriendInfo(friendRecord(2, "B", 45, 0));
    deliver(EventDefine::FRIEND_LIST_UPDATE);
    const std::string row = std::string(kFriends) + "_row";
    EXPECT_EQ(title(row + "1_name"), "A");
    for (int online : {1, 0}) {
        SCOPED_TRACE(online ? "B comes online" : "B goes offline");
        friends()->setFriendInfo(friendRecord(2, "B", 45, online));
        deliver(EventDefine::FRIEND_ONOFF_LINE);
        EXPECT_EQ(title(row + "1_name"), online ? "B" : "A");
    }
    // The loop ends with B offline, so row 1 is A again and the chat opens with A.
    ASSERT_TRUE(tap("FriendsFrame/" + row + "1_chat"));
    frames(20, 50);
    ASSERT_TRUE(window<FriendChatFrame>("FriendChatFrame")->isVisible());
    // Only the record changes here and no online event is delivered, so B can reach the first row
    // only through the refill when the chat closes.
    friends()->setFriendInfo(friendRecord(2, "B", 45, 1));
    ASSERT_TRUE(tap("FriendChatFrame/close_btn"));
    EXPECT_EQ(title(row + "1_name"), "B") << "the closed chat refilled the list";
}

TEST_F(FriendsFrameTest, ASearchSendsTheTrimmedTextAndNothingForBlanks) {
    open();
    tapSubTab(2);
    auto* edit = dynamic_cast<ui::Edit*>(part(std::string(kFriends) + "_edit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->placeholder(), Localize_cns("INPUT_FRIEND_NAME_OR_ID"));
    // Blanks alone count as no input, and no request goes out.
    edit->setText("   ");
    ASSERT_TRUE(tap("FriendsFrame/" + std::string(kFriends) + "_search_btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0);
    edit->setText("Ann");
    ASSERT_TRUE(tap("FriendsFrame/" + std::string(kFriends) + "_search_btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "Ann");
    EXPECT_EQ(edit->text(), "Ann");

    // The soft keyboard lifts the hub above it and puts it back as it closes; a hub hidden while
    // lifted opens centred again.
    ui::Control* root = hub()->getRootFrame();
    // The event carries the top edge of the keyboard, and the hub's bottom edge is put exactly
    // there. Across, it stays centred at 320.
    deliver(EventDefine::SYSTEM_IME_SHOW, Value::record({{"top", 400}}));
    EXPECT_EQ(root->align(), ui::Align::CenterBottom);
    EXPECT_FLOAT_EQ(root->screenRect().bottom, 400) << "its bottom edge on the keyboard";
    EXPECT_FLOAT_EQ((root->screenRect().left + root->screenRect().right) / 2, 320);
    deliver(EventDefine::SYSTEM_IME_HIDE);
    EXPECT_EQ(root->align(), ui::Align::Center);
    // The hub is hidden while lifted and no keyboard-hide event follows, so the next show has to
    // restore the alignment by itself.
    deliver(EventDefine::SYSTEM_IME_SHOW, Value::record({{"top", 400}}));
    hub()->hideWnd();
    hub()->showWnd();
    EXPECT_EQ(root->align(), ui::Align::Center);
}

TEST_F(FriendsFrameTest, ALongPressAsksToDeleteATapBesideCancelsAndTheRowStaysUntilTheList) {
    friends()->setFriendInfo(friendRecord(7, "Ann", 30, 1));
    open();
    tapSubTab(2);
    const std::string touch = "FriendsFrame/" + std::string(kFriends) + "_row1_touch";
    // A long press on the row's touch area opens the question. Both presses use the same place, so
    // the first, cancelled round must leave the row as it was.
    ASSERT_TRUE(ui::testing::press(control(touch), 1500));
    auto* popup = window<DeleteFriendFrame>("DeleteFriendFrame");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(control("DeleteFriendFrame/delete_btn")->title(), Localize_cns("DELETE_FRIEND"));
    // This point lies beside the popup, so the tap closes it and no delete request may go out.
    ui::UiSystem::get().tap(5, 5);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_FRIEND_DELETE), 0);

    ASSERT_TRUE(ui::testing::press(control(touch), 1500));
    ASSERT_TRUE(tap("DeleteFriendFrame/delete_btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_FRIEND_DELETE).get("friendId").toInteger(), 7);
    EXPECT_EQ(sub<SocialFriendWindow>(2)->rows().size(), 1u) << "the row waits for the new list";
    // An empty list from the server is what finally removes the row.
    deliverAnswer<G2C_FRIEND_LIST>(opCodes::G2C_FRIEND_LIST, {});
    EXPECT_TRUE(sub<SocialFriendWindow>(2)->rows().empty());
}

TEST_F(FriendsFrameTest, ConversationRowsShowBadgesTagsAndVoiceIconsAndSkipWhatCannotBeListed) {
    friends()->setFriendInfo(friendRecord(11, "Ann", 32, 1));
    struct Case {
        int64_t id;
        int unread;
        const char* badge;
    };
    // The badge shows the number up to 99 and "99+" from 100 on, so 99 and 100 test both sides of
    // the limit. Without unread messages there is no badge.
    const Case cases[] = {{11, 0, ""}, {12, 5, "5"}, {13, 99, "99"}, {14, 100, "99+"}};
    for (const Case& c : cases) {
        // 11 is already a friend. The others are strangers with an empty name, which makes their
        // rows fall back to the id.
        if (c.id != 11) friends()->addChatStranger(Value::record({{"roleId", c.id}, {"roleName", ""}, {"body", 0}}));
        // Even the case without unread messages gets one line, because a conversation without
        // lines is not listed. Its count is then set back to zero below.
        for (int i = 0; i < std::max(c.unread, 1); ++i)
            friends()->addReceivedMessage(Value::record({{"roleId", c.id}, {"name", ""}, {"data", "hi"}, {"MsgType", 3}}));
        if (c.unread == 0) friends()->setFriendMsgCountZero(c.id);
    }
    // Added after the received line, so the newest line of conversation 11 is the player's own and
    // its bubble differs from that of row 2.
    friends()->addMessageInfo(Value::record({{"fromFriendId", 11}, {"data", "mine"}, {"msgType", 2}}));
    open();
    auto* page = sub<SocialContectWindow>(1);
    ASSERT_EQ(page->rows(), (std::vector<int64_t>{11, 12, 13, 14}));
    const std::string row = std::string(kContect) + "_row";
    // The cases count from 0 and the row names from 1, hence i + 1.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string r = row + std::to_string(i + 1);
        EXPECT_EQ(shown(r + "_badge"), cases[i].unread != 0) << i;
        if (cases[i].unread != 0) {
            EXPECT_EQ(title(r + "_badge"), cases[i].badge);
        }
    }
    EXPECT_EQ(title(row + "1_name"), "Ann  Lv 32");
    EXPECT_EQ(title(row + "1_tagText"), Localize_cns("HAOYOU"));
    EXPECT_EQ(part(row + "1_bubble")->image(), "xiTongLiaoTianKuang") << "the player's own voice line";
    // The title is the name, two spaces and the level. The id stands in for the missing name, and
    // nothing follows the spaces without a level.
    EXPECT_EQ(title(row + "2_name"), "12  ") << "a stranger without name or level";
    EXPECT_EQ(part(row + "2_tag")->image(), "biaoQian_moShengRen");
    EXPECT_EQ(part(row + "2_bubble")->image(), "haoYouXinXiKuang");

    // A conversation without lines is logged and skipped; the others stay listed once each.
    friends()->getFriendMessage(11)->clear();
    // The log line is announced before the event, because the refill writes it as it skips
    // conversation 11.
    expectErrorLine("show an empty chat return ~~~~!!!!! ");
    deliver(EventDefine::MESSAGE_LIST_UPDATE);
    EXPECT_EQ(page->rows(), (std::vector<int64_t>{12, 13, 14}));
}

// Unlike a friend, a conversation is dropped as soon as the delete is confirmed, with no answer
// from the server needed.
TEST_F(FriendsFrameTest, AConfirmedConversationDeleteGoesAtOnceAndNoneLeftBringsTheMascot) {
    friends()->addChatStranger(Value::record({{"roleId", 21}, {"roleName", "Zed"}, {"body", 0}}));
    friends()->addReceivedMessage(Value::record({{"roleId", 21}, {"name", "Zed"}, {"data", "yo"}}));
    open();
    EXPECT_FALSE(mascotShown());
    // The same delete window serves friends and conversations, and its button title tells which of
    // the two it is asking about.
    ASSERT_TRUE(ui::testing::press(control("FriendsFrame/" + std::string(kContect) + "_row1_touch"), 1500));
    EXPECT_EQ(control("DeleteFriendFrame/delete_btn")->title(), Localize_cns("DELETE_CHAT"));
    ASSERT_TRUE(tap("DeleteFriendFrame/delete_btn"));
    EXPECT_TRUE(sub<SocialContectWindow>(1)->rows().empty());
    EXPECT_TRUE(mascotShown());
    EXPECT_EQ(hub()->emptyIndex(), 3);
}

// ---- applications and the blacklist

TEST_F(FriendsFrameTest, TheRecommendationIsAskedOnceAndItsBlockShowsAtMostTwoPlayers) {
    open();
    // Visits the applications twice with another sub-tab between, so a request tied to each
    // showing would be counted twice.
    tapSubTab(3);
    tapSubTab(1);
    tapSubTab(3);
    EXPECT_EQ(sentCount(opCodes::C2G_FRIEND_RECOMMEND_FRIENDS), 1);
    EXPECT_TRUE(mascotShown()) << "no application: text 4";
    EXPECT_EQ(hub()->emptyIndex(), 4);
    struct Case {
        int players;
        bool block;
        int slots;
    };
    // The answers grow from none to three players, so the block has to appear, grow and then stop
    // at two slots. Its height is 40 + 110 per slot + 10, which makes 160 for one and 260 for two
    // or three players.
    for (const Case& c : {Case{0, false, 0}, Case{1, true, 1}, Case{2, true, 2}, Case{3, true, 2}}) {
        SCOPED_TRACE(c.players);
        deliverAnswer<G2C_FRIEND_RECOMMEND>(opCodes::G2C_FRIEND_RECOMMEND, [&](G2C_FRIEND_RECOMMEND& m) {
            // Player i gets id 30 + i, name P and i, and level 10 + i, so slot 1 shows level 11
            // and slot 2 stands for id 32.
            for (int i = 1; i <= c.players; ++i) m.players.push_back({30 + i, "P" + std::to_string(i), 10 + i, 5, 301});
        });
        EXPECT_EQ(shown("recommend_window"), c.block);
        for (int s = 1; s <= 2; ++s) EXPECT_EQ(shown("recommend_window_slot" + std::to_string(s)), s <= c.slots);
        if (c.slots > 0) {
            EXPECT_FLOAT_EQ(part("recommend_window")->height(), 40 + 110.0f * c.slots + 10);
        }
    }
    EXPECT_EQ(title("recommend_window_slot1_level"), "LV 11");
    ASSERT_TRUE(tap("FriendsFrame/recommend_window_slot2_head"));
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "P2") << "the head opens the card";
    ASSERT_TRUE(tap("FriendsFrame/recommend_window_slot2_add"));
    // Adding a recommended player sends two messages with the same id: one takes the player off
    // the recommendations and the other asks for the friendship.
    EXPECT_EQ(lastSent(opCodes::C2G_DELETE_RECOMMEND_FRIEND).get("deleteID").toInteger(), 32);
    EXPECT_EQ(lastSent(opCodes::C2G_FRIEND_ADD).get("friendId").toInteger(), 32);
    // Three players were delivered and one was added, so two remain without waiting for a new
    // list.
    EXPECT_EQ(friends()->getRecommendFriendList().size(), 2u);
}

TEST_F(FriendsFrameTest, AnApplicationIsAnsweredEachTapAndItsRowStaysUntilTheList) {
    open();
    tapSubTab(3);
    deliverAnswer<G2C_FRIEND_APPLY_LIST>(opCodes::G2C_FRIEND_APPLY_LIST, [](G2C_FRIEND_APPLY_LIST& m) {
        m.players.push_back({41, "Dag", 22, 301, 0, 1, 3});
    });
    const std::string row = std::string(kApply) + "_row1";
    EXPECT_EQ(title(row + "_level"), "Lv 22");
    // An answer does not lock the buttons. The second agree and the refuse after it each go out
    // again, with isAgree telling them apart.
    ASSERT_TRUE(tap("FriendsFrame/" + row + "_agree"));
    EXPECT_EQ(lastSent(opCodes::C2G_APPLY_FRIEND_ADD_AGREE).get("isAgree").toInteger(), 1);
    ASSERT_TRUE(tap("FriendsFrame/" + row + "_agree"));
    EXPECT_EQ(sentCount(opCodes::C2G_APPLY_FRIEND_ADD_AGREE), 2);
    ASSERT_TRUE(tap("FriendsFrame/" + row + "_refuse"));
    EXPECT_EQ(lastSent(opCodes::C2G_APPLY_FRIEND_ADD_AGREE).get("isAgree").toInteger(), 0);
    EXPECT_EQ(sub<SocialApplyWindow>(3)->rows().size(), 1u);
    // Only the next list from the server, an empty one here, takes the row away.
    deliverAnswer<G2C_FRIEND_APPLY_LIST>(opCodes::G2C_FRIEND_APPLY_LIST, {});
    EXPECT_TRUE(sub<SocialApplyWindow>(3)->rows().empty());
}

TEST_F(FriendsFrameTest, BlacklistRowsAreReusedAsTheListShrinksAndGrowsAndNamesShowAsTyped) {
    // Delivers a blacklist of n players with ids from 51 on. From the second on, the names contain
    // markup signs, which must be shown as typed.
    auto black = [&](int n) {
        deliverAnswer<G2C_BLACK_LIST>(opCodes::G2C_BLACK_LIST, [&](G2C_BLACK_LIST& m) {
            for (int i = 1; i <= n; ++i) m.players.push_back({50 + i, i == 1 ? "Gus the Loud" : "a|b#br" + std::to_string(i)});
        });
    };
    // Skips the usual open and starts the hub directly on the fourth sub-page.
    hub()->setFriendsFramePage("haoyou", std::string(kTalk) + "checkBox4");
    hub()->showWnd();
    auto* list = dynamic_cast<ui::ScrollArea*>(part(std::string(kTalk) + "_4_list"));
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->contentSize().h, 0);
    EXPECT_FALSE(mascotShown()) << "the blacklist never calls the mascot";
    black(5);
    // Each row takes 110 including a gap of 10, and the last row has no gap after it: 5 * 110 - 10
    // = 540.
    EXPECT_FLOAT_EQ(list->contentSize().h, 110 * 5 - 10);
    // The pointer to the fourth row is kept across the changes of the list. A shorter list must
    // hide this control, and a longer one must show the very same one again.
    ui::Control* row4 = control("FriendsFrame/player_wnd4");
    black(3);
    EXPECT_FALSE(row4->isVisible());
    black(5);
    EXPECT_EQ(control("FriendsFrame/player_wnd4"), row4);
    EXPECT_TRUE(row4->isVisible());
    EXPECT_NE(plain("player_wnd1_text").find("Gus the Loud"), std::string::npos);
    EXPECT_NE(plain("player_wnd2_text").find("a|b#br2"), std::string::npos) << "a name cannot open markup";
    ASSERT_TRUE(tap("FriendsFrame/player_wnd2_remove"));
    ASSERT_TRUE(tap("FriendsFrame/player_wnd2_remove"));
    EXPECT_EQ(sentCount(opCodes::C2G_BLACK_REMOVE), 2);
    // Two taps on the second row send two requests, each for id 50 + 2 = 52, as the row is not
    // locked while it waits.
    EXPECT_EQ(lastSent(opCodes::C2G_BLACK_REMOVE).get("playerId").toInteger(), 52);
    // Shown again, the page lists the blacklist held now, without waiting for an answer.
    frames(8, 50);
    tapSubTab(2);
    // The list is changed while the page is hidden and no server answer is delivered, so the new
    // rows can come only from the showing itself. With two entries the height is 2 * 110 - 10 =
    // 210.
    friends()->setBlackListEntries({{61, "Ivo"}, {62, "Jon"}});
    tapSubTab(4);
    EXPECT_FLOAT_EQ(list->contentSize().h, 110 * 2 - 10);
    EXPECT_NE(plain("player_wnd2_text").find("Jon"), std::string::npos);
    EXPECT_FALSE(row4->isVisible());
}

// ---- mail

MailField mailOf(int32_t id, int32_t status, int64_t sent, std::vector<MailItemField> items = {},
                 std::vector<int32_t> pets = {}) {
    // Builds one mail. The body text carries the id, while the title value is the same for each
    // mail, so neither it nor the body bears on the order.
    MailField m;
    m.id = id, m.status = status, m.send_time = sent, m.title = 1, m.context = "Body " + std::to_string(id);
    m.items = std::move(items), m.pets = std::move(pets);
    return m;
}

TEST_F(FriendsFrameTest, MailsAreSortedByStatusThenNewestWithLocalDates) {
    // In this notation the sign is reversed, so CST-8 lies eight hours ahead of UTC. The zone is
    // fixed because the expected date depends on it.
    ScopedTimeZone zone("CST-8");
    open();
    // 1798732800 is 2027-01-01 00:00 in UTC+8 and still 2026-12-31 in UTC.
    deliverMails({mailOf(1, opEmailStatus::ReadedGot, 1798732800), mailOf(2, opEmailStatus::UnReadNoGet, 100),
                  mailOf(3, opEmailStatus::UnReadNoGet, 0), mailOf(4, opEmailStatus::ReadedNoGet, 5)});
    ASSERT_TRUE(tap("FriendsFrame/youjian"));
    std::vector<int64_t> ids;
    for (const Value& m : dynamic_cast<SocialYoujianWindow*>(hub()->page("youjian"))->rows())
        ids.push_back(m["id"].toInteger());
    // Status goes before time: the two unread mails lead, 2 before 3 because 100 is later than 0,
    // then 4, which is read but not claimed. Mail 1 is the newest by far and still comes last, as
    // it is already claimed.
    EXPECT_EQ(ids, (std::vector<int64_t>{2, 3, 4, 1}));
    // Row 2 is mail 3, whose send time of 0 gives a single space and not a date in 1970.
    EXPECT_EQ(title("youjian_window_row2_date"), " ");
    EXPECT_EQ(title("youjian_window_row4_date"), format(Localize_cns("MAIL_HIMI10"), 2027, 1, 1));
    EXPECT_EQ(part("youjian_window_row1_status")->image(), "weiDu");
    EXPECT_EQ(part("youjian_window_row4_status")->image(), "yiDu");
}

TEST_F(FriendsFrameTest, AnEmptyMailboxBringsTheMascotAndDropsTheNotification) {
    // Plants a notification first, to show that opening the mail page drops it even when there is
    // no mail to list.
    friends()->addIconMsgInfo("MAIL_LIST");
    hub()->setFriendsFramePage("youjian");
    hub()->showWnd();
    EXPECT_TRUE(mascotShown());
    EXPECT_EQ(hub()->emptyIndex(), 1);
    EXPECT_FALSE(shown("mail_window"));
    EXPECT_EQ(friends()->iconMsgCount("MAIL_LIST"), 0);
}

TEST_F(FriendsFrameTest, TheReaderRemovesAnEmptyMailAtEachDrawAndShowsClaimedMailsDisabled) {
    // The zone is set to UTC, where 1798761600 is exactly 2027-01-01 00:00, the date expected
    // further down.
    ScopedTimeZone zone("UTC");
    open();
    deliverMails({mailOf(1, opEmailStatus::UnReadNoGet, 0),
                  mailOf(2, opEmailStatus::ReadedGot, 1798761600, {{10001, 2, 102}})});
    ASSERT_TRUE(tap("FriendsFrame/youjian"));
    // The unread mail without attachments: removed as drawn, read after.
    ASSERT_TRUE(tap("FriendsFrame/youjian_window_row1_bg"));
    auto* reader = window<MailFrame>("MailFrame");
    ASSERT_TRUE(reader->isVisible());
    EXPECT_FALSE(control("MailFrame/annex")->isVisible());
    EXPECT_FALSE(control("MailFrame/get_btn")->isVisible());
    EXPECT_EQ(control("MailFrame/date")->title(), " ");
    // The size is unsigned, so with fewer than two messages the index size() - 2 would wrap round.
    // The assert stops the test before that.
    ASSERT_GE(sent().size(), 2u);
    // The order matters here: drawing the mail asks for its removal, and the read notice follows
    // after that.
    EXPECT_EQ(sent()[sent().size() - 2].id, opCodes::C2G_EMAIL_REMOVE);
    EXPECT_EQ(sent().back().id, opCodes::C2G_EMAIL_READ);
    // The update arrives while the reader shows this mail, so it is drawn again and asks for the
    // removal a second time.
    deliverAnswer<G2C_EMAIL_UPDATE>(opCodes::G2C_EMAIL_UPDATE,
                                    [](G2C_EMAIL_UPDATE& m) { m.mail = mailOf(1, opEmailStatus::ReadedGot, 0); });
    EXPECT_EQ(sentCount(opCodes::C2G_EMAIL_REMOVE), 2) << "every draw asks again";
    reader->hideWnd();

    auto r = tap("FriendsFrame/youjian_window_row1_bg");  // the claimed mails now, newest first
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_TRUE(control("MailFrame/get_btn")->isVisible());
    EXPECT_FALSE(control("MailFrame/get_btn")->isEnabled());
    // A claimed mail asks for its removal as well, although it still has an attachment to show.
    EXPECT_EQ(lastSent(opCodes::C2G_EMAIL_REMOVE).get("mailId").toInteger(), 2);
    EXPECT_EQ(control("MailFrame/slot1_quality")->image(), GetItemQualityImageNameByEntryId(10001).image)
        << "the template's quality goes before the attachment's own";
    // The reader pads month and day to two digits, while the mail list shows them as plain
    // numbers.
    EXPECT_EQ(control("MailFrame/date")->title(), format(Localize_cns("MAIL_HIMI10"), "2027", "01", "01"));
    EXPECT_EQ(control("MailFrame/slot1_count")->title(), "x2");
}

TEST_F(FriendsFrameTest, AClaimClosesTheReaderAtTheNextMailReadAndExtraAttachmentsAreLeftOut) {
    open();
    // Three items and two pets make five attachments for four slots. Items go first, so slot 4
    // holds the first pet and the second pet is the one left out.
    deliverMails({mailOf(3, opEmailStatus::ReadedNoGet, 0, {{10001, 1, 0}, {10002, 0, 0}, {10003, 3, 0}},
                         {18000, 18000})});
    ASSERT_TRUE(tap("FriendsFrame/youjian"));
    expectErrorLine("MailFrame.setcontext mail 3 holds 1 attachments beyond the 4 slots, left out");
    ASSERT_TRUE(tap("FriendsFrame/youjian_window_row1_bg"));
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(control("MailFrame/slot" + std::to_string(s))->isVisible()) << s;
    EXPECT_EQ(control("MailFrame/slot1_count")->title(), "") << "a count of 1 shows none";
    EXPECT_EQ(control("MailFrame/slot2_count")->title(), "") << "nor does 0";
    EXPECT_EQ(control("MailFrame/slot4_pic")->image(), "pet_18000");
    // Slot 4 holds a pet and so has no item record. A tap on it only writes this line to the log.
    expectErrorLine("itemInfo is nil   slot4_pic");
    ASSERT_TRUE(tap("MailFrame/slot4_pic"));
    EXPECT_TRUE(control("MailFrame/get_btn")->isEnabled());
    // The claim is sent at once, but the reader stays open until the event for a read mail
    // arrives.
    ASSERT_TRUE(tap("MailFrame/get_btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_EMAIL_GET_ANNEX).get("id").toInteger(), 3);
    EXPECT_TRUE(window<MailFrame>("MailFrame")->isVisible());
    deliver(EventDefine::MAIL_READ);
    EXPECT_FALSE(window<MailFrame>("MailFrame")->isVisible());
}

}  // namespace
}  // namespace rpg::test
