/*
 * Runs the scrolling notice banner on simulated frames. Announcements enter through MsgSystem with
 * a pass count; the banner slides in, scrolls the text in passes of 30000 ms, prefers a waiting
 * announcement to passes left over, and slides out when none remains. The fixture records the show
 * and hide events in order of arrival, because the hide event comes at the last pass's end, before
 * the window is gone. The remaining tests follow a link from its text through readNoticeLink to a
 * tap, which acts only if the game state and the function's gate allow it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/StateManager.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class PublicNoticeFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Link taps are ignored in the combat state, so each test starts from the live one.
        StateManager::getInstance()->changeState(state_type::LIVE_BASE_STATE);
        for (const char* name : {EventDefine::NOTICE_FRAME_SHOW, EventDefine::NOTICE_FRAME_HIDE}) {
            std::string event = name;
            handlers_.emplace_back(event, makeEventHandler([this, event](Object*, const Value&) {
                                       noticeEvents.push_back(event);
                                   }));
            RegisterEvent(event, handlers_.back().second, nullptr);
        }
    }
    void TearDown() override {
        // The handlers hold a pointer to this fixture, so they have to be unregistered before it
        // is destroyed, each with the same event name and handler it was registered with.
        for (const auto& [event, h] : handlers_) UnRegisterEvent(event, h, nullptr);
        WindowTest::TearDown();
    }
    MsgSystem& tips() { return *MsgSystem::getInstance(); }
    PublicNoticeFrame* banner() { return tips().publicNoticeFrame; }
    void add(const std::string& text, int count) {
        tips().AddPubilcMsg(text, count);
        track(banner());
    }
    std::string current() { return banner()->curMsgData ? banner()->curMsgData->text : "(none)"; }
    ui::RichDisplayer* content() { return banner()->mElemList.get<ui::RichDisplayer>("content"); }
    // Passes of 30000 ms in frames of 100 ms.
    void passes(double n) { frames(static_cast<int>(n * 300), 100); }
    // Calls the banner's link handler directly with a command, so a test can try any link without
    // an announcement that contains it.
    void clickLink(const std::string& command) {
        banner()->onClickHyperLink(Value::record({{"command", command}}));
    }

    std::vector<std::string> noticeEvents;

private:
    std::vector<std::pair<std::string, EventHandler>> handlers_;
};

TEST_F(PublicNoticeFrameTest, ThreePassesThenTheBannerSlidesAway) {
    add("server maintenance at noon", 3);
    ASSERT_TRUE(banner()->isVisible());
    EXPECT_EQ(noticeEvents, (std::vector<std::string>{"NOTICE_FRAME_SHOW"}));
    EXPECT_TRUE(ChannelMrg::getInstance()->IsPublicNoticeOn());
    ui::Control* frame = banner()->getRootFrame();
    EXPECT_EQ(frame->layer(), ui::Layer::Effect);
    // The banner starts 63 units off its resting place and has reached it after two frames.
    EXPECT_FLOAT_EQ(frame->alignOffset().y, -63);
    frames(2, 100);
    EXPECT_FLOAT_EQ(frame->alignOffset().y, 0);
    EXPECT_TRUE(showsImages(frame, {"gongGaoDi"})) << "the banner's strip under the text";
    float width = content()->width();
    EXPECT_FLOAT_EQ(width, content()->layoutWidth() + 4);

    // 200 ms in: the third pass ends at 90000 ms.
    frames(897, 100);
    // 200 ms and 897 frames make 89900 ms, one frame before the end. The count of 1 stands for the
    // pass still running, so it drops to 1 with the last pass and not after it.
    EXPECT_EQ(current(), "server maintenance at noon");
    EXPECT_EQ(banner()->curMsgData->count, 1);
    EXPECT_EQ(noticeEvents.size(), 1u);
    frames(1, 100);
    // The event and the ChannelMrg flag both change when the last pass ends, while the window
    // itself stays visible until it has slid out.
    EXPECT_EQ(noticeEvents, (std::vector<std::string>{"NOTICE_FRAME_SHOW", "NOTICE_FRAME_HIDE"}));
    EXPECT_FALSE(ChannelMrg::getInstance()->IsPublicNoticeOn());
    EXPECT_TRUE(banner()->isVisible()) << "visible during the slide-out";
    frames(2, 100);
    EXPECT_FALSE(banner()->isVisible());
    EXPECT_EQ(current(), "(none)");
}

TEST_F(PublicNoticeFrameTest, WaitingAnnouncementsWinOverPassesLeftAndGoInOrder) {
    add("A", 3);
    frames(10, 100);
    add("B", 1);
    add("C", 0);
    EXPECT_EQ(current(), "A");
    // With the 1000 ms already run, this check falls 1000 ms after A's first pass ended at 30000
    // ms. A had two passes left then, but B was waiting.
    passes(1);
    EXPECT_EQ(current(), "B") << "A's other two passes are dropped";
    passes(1);
    EXPECT_EQ(current(), "C");
    passes(1);
    EXPECT_EQ(current(), "(none)") << "a count of 0 runs once";
    frames(2, 100);
    EXPECT_FALSE(banner()->isVisible());
}

TEST_F(PublicNoticeFrameTest, AnAnnouncementDuringTheSlideOutBringsTheBannerBack) {
    add("A", 1);
    frames(2, 100);
    passes(1);
    ASSERT_EQ(noticeEvents.back(), "NOTICE_FRAME_HIDE");
    frames(1, 100);
    add("B", 1);
    EXPECT_EQ(noticeEvents.back(), "NOTICE_FRAME_SHOW");
    EXPECT_TRUE(ChannelMrg::getInstance()->IsPublicNoticeOn());
    frames(5, 100);
    EXPECT_TRUE(banner()->isVisible());
    EXPECT_FLOAT_EQ(banner()->getRootFrame()->alignOffset().y, 0);
    EXPECT_EQ(current(), "B");
    passes(1);
    frames(2, 100);
    EXPECT_FALSE(banner()->isVisible());
}

TEST_F(PublicNoticeFrameTest, ClearTakesTheBannerDownAtOnceWithOneHideEvent) {
    add("A", 5);
    add("B", 1);
    frames(20, 100);
    // At this point A is in its first pass of five and B is waiting, so clearing has to drop a
    // running pass as well as the queue. The window is gone without any slide-out frames.
    tips().onClear();
    EXPECT_FALSE(banner()->isVisible());
    EXPECT_EQ(noticeEvents, (std::vector<std::string>{"NOTICE_FRAME_SHOW", "NOTICE_FRAME_HIDE"}));
    EXPECT_TRUE(banner()->messageList.empty());
    // Two passes' worth of time would let a scroll that survived the clear reach its end, which
    // would show up as another event or a log line.
    passes(2);
    EXPECT_EQ(noticeEvents.size(), 2u);
    // Has to come before the direct call below, which logs this very line.
    EXPECT_FALSE(logged("PublicNoticeFrame.onMoveFinishCallback"));

    // A pass ending with nothing current is logged and ignored.
    expectErrorLine("PublicNoticeFrame.onMoveFinishCallback");
    banner()->onMoveFinishCallback(nullptr);
}

TEST_F(PublicNoticeFrameTest, LinksShowTheirLabelInRedAndCarryDashesInTheirCommand) {
    std::string sign(1, LinkSign);
    // The text holds two pairs of signs, but only the first encloses a type, an index and a label,
    // so only that one becomes a link. The other keeps its words as plain text.
    add("Join " + sign + "2;5;the recruit circle" + sign + " now, " + sign + "no link here" + sign, 1);
    std::vector<ui::RichDisplayer::Link> links = content()->links();
    ASSERT_EQ(links.size(), 1u);
    // The spaces of the label turn into dashes in the command alone; the text on screen keeps them
    // and leaves out the numbers in front.
    EXPECT_EQ(links[0].command, "2;5;the-recruit-circle");
    std::string plain = content()->plainText();
    EXPECT_NE(plain.find("the recruit circle"), std::string::npos);
    EXPECT_NE(plain.find("no link here"), std::string::npos);
    EXPECT_EQ(plain.find("2;5;"), std::string::npos);
    EXPECT_NE(content()->markup().find("red"), std::string::npos);
}

TEST(PublicNoticeLinkTest, ReadsTheFirstLinkShapeAndItsLabelToTheLineEnd) {
    struct Case {
        std::string payload;
        std::optional<NoticeLink> link;
    };
    const Case cases[] = {
        {"2;5;the recruit circle", NoticeLink{2, 5, "the recruit circle"}},
        {"go 12;07;x;y", NoticeLink{12, 7, "x;y"}},           // found anywhere, from its first digit
        {"1;;3;4;label", NoticeLink{3, 4, "label"}},          // an empty field: the next shape wins
        {"1;2;first\nsecond", NoticeLink{1, 2, "first"}},     // the label stops at a line break
        {"1;2;\n3;4;z", NoticeLink{3, 4, "z"}},               // a label needs one character first
        {"1;2;", std::nullopt},
        {"a;2;x", std::nullopt},
        {"1;b;x", std::nullopt},
        {"99999999999;2;x", std::nullopt},                    // too long for a number: no window
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<NoticeLink> link = readNoticeLink(c.payload);
        // Past this check both sides are either set or empty, so the skip on an empty link also
        // covers c.link, which is dereferenced below.
        ASSERT_EQ(link.has_value(), c.link.has_value()) << c.payload;
        if (!link) continue;
        EXPECT_EQ(link->type, c.link->type) << c.payload;
        EXPECT_EQ(link->windowIndex, c.link->windowIndex) << c.payload;
        EXPECT_EQ(link->label, c.link->label) << c.payload;
    }
}

// An announcement of the longest text a server message carries: its link's label was once matched
// by a recursive pattern that ran out of stack.
TEST_F(PublicNoticeFrameTest, ALongAnnouncementLinkIsReadInBoundedStack) {
    std::string sign(1, LinkSign);
    std::string label(65000, 'x');
    std::optional<NoticeLink> link = readNoticeLink("3;5;" + label);
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->label.size(), label.size());
    // Two long texts without a link: the first has no semicolon at all, and the second has no
    // digit after its first semicolon. They have to be refused at full length, just as the long
    // label has to be accepted.
    EXPECT_FALSE(readNoticeLink(std::string(65000, '7')).has_value());
    EXPECT_FALSE(readNoticeLink(std::string(32500, '1') + std::string(32500, ';')).has_value());

    add("Now " + sign + "3;5;" + label + sign, 1);
    std::vector<ui::RichDisplayer::Link> links = content()->links();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].command, "3;5;" + label);
}

TEST_F(PublicNoticeFrameTest, LinkTapsActByWindowIndexWhenTheStateAndTheGateAllow) {
    add("links", 1);
    auto* activity = window<ActivityFrame>("ActivityFrame");
    // The type stays 1 in these links; the index alone selects the window. The label is written
    // with a dash, as it would appear in a real command.
    auto link = [](int index) { return "1;" + std::to_string(index) + ";go-there"; };

    clickLink(link(wndToJump::FINAL_DRAGON));
    // wndIndex is what the tests below go by: it changes when a tap is accepted and keeps its old
    // value when one is ignored.
    EXPECT_TRUE(activity->wndIndex.empty()) << "the activity function is closed";
    EXPECT_FALSE(activity->isVisible());
    GuideSystem::getInstance()->setFuncOpen(GuideFuncDefine::FIELD_FUNC_HUODONG, true);
    clickLink(link(wndToJump::FINAL_DRAGON));
    EXPECT_EQ(activity->wndIndex, "FinalBossWindow");
    ASSERT_TRUE(activity->isVisible());
    EXPECT_TRUE(activity->page("FinalBossWindow")->load) << "the host shows the boss page";
    clickLink(link(wndToJump::MONAGGRESS));
    EXPECT_EQ(activity->wndIndex, "MonAggressWindow");

    // In a battle, or during a field area's trial play, links do nothing.
    StateManager::getInstance()->changeState(state_type::COMBAT_BASE_STATE);
    // CAMPWAR differs from the page opened last, so an ignored tap leaves MonAggressWindow in
    // place. A repeated MONAGGRESS tap could not tell the two outcomes apart.
    clickLink(link(wndToJump::CAMPWAR));
    EXPECT_EQ(activity->wndIndex, "MonAggressWindow");
    StateManager::getInstance()->changeState(state_type::LIVE_BASE_STATE);
    auto* trial = ActivityBase::New(ActivityDefine::TestBrokenHistory);
    trial->info = Value::record({{"isTestPaly", true}});
    ActivitySystem::getInstance()->addActivity(trial);
    clickLink(link(wndToJump::CAMPWAR));
    EXPECT_EQ(activity->wndIndex, "MonAggressWindow");
    // The same activity stays registered and only its flag changes, so the accepted tap that
    // follows shows that the flag was what blocked it.
    trial->info.set("isTestPaly", false);
    clickLink(link(wndToJump::CAMPWAR));
    EXPECT_EQ(activity->wndIndex, "CampWarWindow");

    auto* chaos = window<BrokenHistroyFrame>("BrokenHistroyFrame");
    clickLink(link(wndToJump::MESS_WORLD));
    EXPECT_FALSE(chaos->isVisible());
    // This window has a gate of its own: the activity function opened earlier does not let the tap
    // through.
    GuideSystem::getInstance()->setFuncOpen(GuideFuncDefine::FIELD_FUNC_HUNDUN, true);
    clickLink(link(wndToJump::MESS_WORLD));
    EXPECT_TRUE(chaos->isVisible());

    clickLink("no link");
    clickLink(link(99));
    // Covers the whole test: neither the accepted taps nor the unreadable and unknown ones have
    // sent a recruit request.
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);
}

TEST_F(PublicNoticeFrameTest, TheRecruitReplyOpensTheCircleOnlyWhileTheBannerShows) {
    add("recruit", 1);
    banner()->onClickHyperLink(Value::record({{"command", "1;5;recruit-now"}}));
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
    Value reply = Value::record({{"quality", 2},
                                 {"turnCost", 20},
                                 {"freeHoopCount", 1},
                                 {"petToShow", Value::list({301, 15})},
                                 {"freeBattleCount", 0}});
    // The tap has only sent the request; the circle opens when this reply arrives. The pets are
    // sent as 301, 15 and kept as 15, 301, so the window does not keep the order of the reply.
    deliver(EventDefine::PET_ENTER_HOOP, reply);
    auto* recruit = window<SelectPetToChallengeFrame>("SelectPetToChallengeFrame");
    EXPECT_TRUE(recruit->isVisible());
    EXPECT_EQ(recruit->petToShow, (std::vector<int64_t>{15, 301}));

    // Hidden here so that the last check can only see a window opened by the second reply.
    recruit->hideWnd();
    passes(1);
    // 300 ms cover the slide-out after the single pass, since the banner still counts as showing
    // until it is gone.
    frames(3, 100);
    ASSERT_FALSE(banner()->isVisible());
    deliver(EventDefine::PET_ENTER_HOOP, reply);
    EXPECT_FALSE(recruit->isVisible());
}

}  // namespace
}  // namespace rpg::test
