// A player's social round from the main screen: the hub out of the second menu on its
// conversations, the friend list, private chat with a friend and back, then a mail claimed.
#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/FriendMessages.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/ui/Chat/FriendChatFrame.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/MailFrame.h"
#include "game/ui/Friend/SocialPages.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class FriendsStoryTest : public WindowTest {
protected:
    // The assertion inside this helper ends only the helper, so a failed tap is recorded with its
    // path and the test body still goes on. The 8 frames of 50 ms give a window 0.4 s to open or
    // close before the next check.
    void step(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(8, 50);
    }
};

TEST_F(FriendsStoryTest, APlayerChatsWithAFriendFromTheHubAndClaimsAMail) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_SHEJIAO, true);
    deliverAnswer<G2C_FRIEND_LIST>(opCodes::G2C_FRIEND_LIST, [](G2C_FRIEND_LIST& m) {
        m.players.push_back({20002, "Ann", 35, 301, 2, 1, 120});
        m.players.push_back({20003, "Bob", 28, 18006, 0, 0, 15});
    });
    // This one waiting message is what the badge "1" on Ann's row counts, and it also gives the
    // conversation tab its first row.
    FriendSystem::getInstance()->addReceivedMessage(
        Value::record({{"roleId", 20002}, {"name", "Ann"}, {"data", "hello there"}}));
    // The mail has been read but its attachment is not yet taken. The same object is sent again
    // later with another status, so id, title and items stay equal between both answers.
    MailField gift;
    gift.id = 1, gift.status = opEmailStatus::ReadedNoGet, gift.title = 1, gift.context = "A gift";
    gift.items.push_back({10001, 2, 0});
    deliverAnswer<G2C_EMAIL_LIST>(opCodes::G2C_EMAIL_LIST, [&](G2C_EMAIL_LIST& m) { m.mails = {gift}; });

    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/social");
    auto* hub = window<FriendsFrame>("FriendsFrame");
    ASSERT_TRUE(hub->isVisible());
    EXPECT_EQ(hub->explode()->origin(), control("SecondMenuFrame/social")) << "the hub grows out of the button";
    EXPECT_EQ(control("FriendsFrame/haoyou_window_1_row1_name")->title(), "Ann  Lv 35");
    EXPECT_EQ(control("FriendsFrame/haoyou_window_1_row1_badge")->title(), "1");

    step("FriendsFrame/haoyou_windowcheckBox2");
    EXPECT_EQ(control("FriendsFrame/haoyou_window_2_row1_name")->title(), "Ann");
    step("FriendsFrame/haoyou_window_2_row1_chat");
    auto* chat = window<FriendChatFrame>("FriendChatFrame");
    ASSERT_TRUE(chat->isVisible());
    step("FriendChatFrame/close_btn");
    EXPECT_FALSE(chat->isVisible());
    // The count is read from the system after the chat has closed, so it shows that opening the
    // conversation marked the message as read; the hidden badge below then follows from it.
    EXPECT_EQ(FriendSystem::getInstance()->getFriendUnReadMsgCount(20002), 0);
    step("FriendsFrame/haoyou_windowcheckBox1");
    EXPECT_FALSE(control("FriendsFrame/haoyou_window_1_row1_badge")->isVisible()) << "read by now";

    step("FriendsFrame/youjian");
    step("FriendsFrame/youjian_window_row1_bg");
    auto* reader = window<MailFrame>("MailFrame");
    ASSERT_TRUE(reader->isVisible());
    step("MailFrame/get_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_EMAIL_GET_ANNEX).get("id").toInteger(), 1);
    // A claim is a request first. The test plays the server here by sending mail 1 back as
    // ReadedGot, and after that answer the reader is closed and the remove request for the same id
    // has gone out.
    gift.status = opEmailStatus::ReadedGot;
    deliverAnswer<G2C_EMAIL_UPDATE>(opCodes::G2C_EMAIL_UPDATE, [&](G2C_EMAIL_UPDATE& m) { m.mail = gift; });
    EXPECT_FALSE(reader->isVisible());
    EXPECT_EQ(lastSent(opCodes::C2G_EMAIL_REMOVE).get("mailId").toInteger(), 1) << "a claimed mail is removed";
}

}  // namespace
}  // namespace rpg::test
