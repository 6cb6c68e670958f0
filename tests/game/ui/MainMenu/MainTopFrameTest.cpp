/*
 * Checks the top bar with its figures and purchase buttons, and the small chat button beside it,
 * as hero data, taps, battles, cut-scenes and the notice banner act on them. State reaches the
 * windows through delivered events, but the cut-scene flag, the banner flag and the current role
 * are set directly on shared singletons. Such a value has to be in place before the event, show or
 * tap that reads it, and many steps build on what earlier ones left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "game/ui/MainMenu/MainMenuFrame.h"
#include "game/ui/MainMenu/MainTopFrame.h"
#include "game/ui/MainMenu/MiniChatFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class MainTopFrameTest : public WindowTest {
protected:
    // The cut-scene flag lives in a singleton, so a test that stops half way through a scene would
    // otherwise pass it on to the next test.
    void TearDown() override {
        MovieSystem::getInstance()->setPlayingMovie(false);
        WindowTest::TearDown();
    }
    MainTopFrame* top() { return window<MainTopFrame>("MainTopFrame"); }
    MiniChatFrame* chat() { return window<MiniChatFrame>("MiniChatFrame"); }
    std::string figure(const std::string& name) { return top()->mElemList[name]->title(); }
    // The strips slide by changing the root's alignment offset, so these two read the position
    // relative to the anchor, not the place on the screen.
    static float y(BaseWnd* w) { return w->getRootFrame()->alignOffset().y; }
    static float x(BaseWnd* w) { return w->getRootFrame()->alignOffset().x; }
};

TEST_F(MainTopFrameTest, TheFiguresFollowTheHeroAndStayBeforeItExists) {
    ASSERT_TRUE(top()->isVisible());
    EXPECT_EQ(top()->getRootFrame()->layer(), ui::Layer::Bottom);
    EXPECT_EQ(figure("gold_label"), "500");
    EXPECT_EQ(figure("diamond_label"), "10000");
    EXPECT_EQ(figure("power_label"), "80");
    snapshotIfRequested("MainTopFrame", top()->getRootFrame());

    // The names cross over: gold_label shows the hero's store_cash, and diamond_label shows its
    // gold. Three different values make a mix-up visible.
    updateHero(Value::record({{"store_cash", 12345}, {"gold", 7}, {"power", 120}}));
    EXPECT_EQ(figure("gold_label"), "12345");
    EXPECT_EQ(figure("diamond_label"), "7");
    EXPECT_EQ(figure("power_label"), "120");

    // Neither record has a level. The second holds a gold of 1, so the label staying at 7 shows
    // that the whole refresh is skipped, not just the missing fields.
    for (Value hero : {Value(), Value::record({{"gold", 1}})}) {
        setHero(hero);
        deliver(EventDefine::HERO_ENTER_GAME);
        EXPECT_EQ(figure("diamond_label"), "7") << "no hero record with a level: nothing changes";
    }
}

TEST_F(MainTopFrameTest, CoinAndStaminaStripsOpenTheDiamondExchange) {
    struct Case {
        const char* button;
        const char* icon;
        const char* figure;
        int type;
    } cases[] = {{"buygold_btn", "buygold_btn1", "gold_label", 1}, {"buypower_btn", "buypower_btn1", "power_label", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const ui::Rect strip = top()->mElemList[c.button]->screenRect();
        // The icon and the figure lie over the button. They must let touches through and stay
        // inside its rectangle, or part of what looks like the button would not answer a tap.
        for (const char* over : {c.icon, c.figure}) {
            ui::Control* control = top()->mElemList[over];
            EXPECT_TRUE(control->touchPassThrough()) << over << " lets taps through to the button";
            const ui::Rect r = control->screenRect();
            EXPECT_TRUE(r.left >= strip.left && r.right <= strip.right && r.top >= strip.top && r.bottom <= strip.bottom)
                << over << " lies on the button";
        }
        auto r = tap(std::string("MainTopFrame/") + c.button);
        ASSERT_TRUE(r.ok) << r.reason;
        auto* buy = window<GlodAndPowerBuyFrame>("GlodAndPowerBuyFrame");
        EXPECT_EQ(buy->type1, c.type);
        EXPECT_FALSE(buy->sum.has_value()) << "no limit";
        EXPECT_TRUE(buy->isVisible());
        answerExchanges();
        buy->hideWnd();
    }
}

TEST_F(MainTopFrameTest, TheFirstDiamondTapOfEachRoleOpensTheGiftPage) {
    auto* pay = window<PayFrame>("PayFrame");
    // The order of the rows matters. The first tap of a role opens page 1 and later ones page 2,
    // whichever of the three controls is used. The last row returns to 10001 after 20002 has had
    // its turn and still gets page 2, because the mark is kept for each role.
    struct Case {
        const char* role;
        const char* path;
        int page;
    } cases[] = {
        {"10001", "MainTopFrame/diamond_label", 1},   {"10001", "MainTopFrame/buydiamond_btn", 2},
        {"10001", "MainTopFrame/buydiamond_btn1", 2}, {"20002", "MainTopFrame/buydiamond_btn1", 1},
        {"20002", "MainTopFrame/diamond_label", 2},   {"10001", "MainTopFrame/diamond_label", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " " + c.path);
        // The role has to be set before the tap, which reads and writes the mark of the current
        // role.
        Config::getInstance()->setRole(c.role);
        auto r = tap(c.path);
        ASSERT_TRUE(r.ok) << r.reason;
        EXPECT_TRUE(pay->isVisible());
        EXPECT_EQ(pay->curIndex, "checkBox" + std::to_string(c.page));
        // The default passed is false, so a true answer can only come from a stored mark.
        EXPECT_TRUE(Config::getInstance()->getRoleSetting("bool", MainTopFrame::kFirstShowPay, false).truthy());
        answerMonthCard();
        pay->hideWnd();
    }
}

TEST_F(MainTopFrameTest, SetLayerMovesTheBar) {
    top()->SetLayer(ui::Layer::Top);
    EXPECT_EQ(top()->getRootFrame()->layer(), ui::Layer::Top);
    top()->SetLayer(ui::Layer::Bottom);
    EXPECT_EQ(top()->getRootFrame()->layer(), ui::Layer::Bottom);
}

// The two strips near the top move by the banner's height in 200 ms, start low when the banner is
// already on, and stop where they are when hidden mid-slide.
TEST_F(MainTopFrameTest, BothStripsSlideWithTheNoticeBanner) {
    // x and up are the resting offsets and drop is the way down: MainTopFrame goes from 0 to 54,
    // MiniChatFrame from 60 to 123.
    struct Case {
        const char* name;
        float x, up, drop;
    } cases[] = {{"MainTopFrame", 0, 0, 54}, {"MiniChatFrame", 554, 60, 63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseWnd* w = window(c.name);
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(x(w), c.x);
        EXPECT_EQ(y(w), c.up);

        deliver(EventDefine::NOTICE_FRAME_SHOW);
        // Ten frames of 10 ms are half of the slide, so the offset must lie strictly between its
        // ends; the next ten finish it.
        frames(10, 10);
        EXPECT_GT(y(w), c.up);
        EXPECT_LT(y(w), c.up + c.drop);
        frames(10, 10);
        EXPECT_EQ(y(w), c.up + c.drop);
        deliver(EventDefine::NOTICE_FRAME_HIDE);
        frames(20, 10);
        EXPECT_EQ(y(w), c.up);

        deliver(EventDefine::NOTICE_FRAME_SHOW);
        frames(10, 10);
        w->hideWnd();
        // Read after the hide, half way down. The 200 ms that follow would finish a slide that was
        // still running.
        const float stopped = y(w);
        frames(20, 10);
        EXPECT_EQ(y(w), stopped) << "a hide stops the slide where it is";

        // Only the flag is set here and no event is sent, so the low position has to come from
        // showWnd() reading it.
        ChannelMrg::getInstance()->setPublicNoticeIsOn(true);
        w->showWnd();
        EXPECT_EQ(y(w), c.up + c.drop) << "the banner on: low at once";
        frames(20, 10);
        EXPECT_EQ(y(w), c.up + c.drop);
        // The flag is cleared before the hide and show, since it is the show that picks the
        // resting place. It must also not stay on for the next case.
        ChannelMrg::getInstance()->setPublicNoticeIsOn(false);
        w->hideWnd();
        w->showWnd();
        EXPECT_EQ(y(w), c.up);
        // Both strips hear the banner: the other one is brought back up for its own case.
        deliver(EventDefine::NOTICE_FRAME_HIDE);
        // Time for the other strip to arrive. In the first pass MiniChatFrame has been sent down
        // as well, and its own case expects to find it at 60.
        frames(20, 10);
    }
}

TEST_F(MainTopFrameTest, TheChatButtonFollowsBattlesAndCutScenes) {
    // The steps form one story: each starts with the battle flag and the visibility the step
    // before it left, so they cannot be reordered or run alone.
    struct Step {
        const char* what;
        bool movie;  // a cut-scene plays at the step
        std::function<void()> act;
        bool shown;
    };
    // event and fight only build the action. Nothing is sent until the loop calls act(), after it
    // has set the step's cut-scene flag.
    auto event = [this](const char* name) { return [this, name] { deliver(name); }; };
    auto fight = [this](bool on) { return [this, on] { setFight(on); }; };
    const Step steps[] = {
        {"shown with the game state", false, [] {}, true},
        {"a cut-scene begins", true, event(EventDefine::MOVIE_BEGIN), false},
        {"a battle begins during it", true, fight(true), false},
        {"the cut-scene ends in the battle", false, event(EventDefine::MOVIE_END), true},
        {"the battle's result while it runs", false, event(EventDefine::COMBAT_FIGHT_WIN), false},
        {"a battle begins", false, event(EventDefine::COMBAT_BEGIN), true},
        {"a cut-scene in the battle", true, event(EventDefine::MOVIE_BEGIN), false},
        {"the battle ends", true, fight(false), false},
        {"the cut-scene ends outside a battle", false, event(EventDefine::MOVIE_END), false},
        {"the next battle", false, fight(true), true},
        {"a loss once the flag is off", false,
         [this] {
             // The flag goes off before the result arrives. That is the difference from the win
             // further up, which comes during the battle and hides the button; after the battle a
             // result leaves it shown.
             setFight(false);
             deliver(EventDefine::COMBAT_FIGHT_LOST);
         },
         true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Set before the action, so that the handlers meet the state the step describes. With a
        // cut-scene playing, the start of a battle leaves the button hidden.
        MovieSystem::getInstance()->setPlayingMovie(s.movie);
        s.act();
        EXPECT_EQ(chat()->isVisible(), s.shown);
    }
}

TEST_F(MainTopFrameTest, TheChatButtonOpensTheChatWindowAndAResultClosesIt) {
    auto r = tap("MiniChatFrame/chat_btn");
    ASSERT_TRUE(r.ok) << r.reason;
    auto* channel = window<ChatInChannelFrame>("ChatInChannelFrame");
    ASSERT_TRUE(channel->isVisible()) << "the button loads the window and runs its slide-in";
    EXPECT_TRUE(wm().isVisible("ChatTraceFrame")) << "the chat strip shows with the button";

    for (const char* result : {EventDefine::COMBAT_FIGHT_WIN, EventDefine::COMBAT_FIGHT_LOST}) {
        SCOPED_TRACE(result);
        // The first result closes the window, so it is shown again for the second. On the first
        // pass it is still open from the tap.
        channel->showWnd();
        deliver(result);
        EXPECT_FALSE(channel->isVisible()) << "closed although no battle is flagged";
        EXPECT_TRUE(chat()->isVisible()) << "the button stays";
    }
    // The chat strip came with the button and has to go with it.
    chat()->hideWnd();
    EXPECT_FALSE(wm().isVisible("ChatTraceFrame"));
}

TEST_F(MainTopFrameTest, TheMainScreen) {
    for (int f : {GuideFuncDefine::FIELD_FUNC_GONGFANG, GuideFuncDefine::FIELD_FUNC_BUXIA,
                  GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, GuideFuncDefine::FIELD_FUNC_TUJIAN,
                  GuideFuncDefine::FIELD_FUNC_JIAOYI})
        setFuncOpen(f, true);
    // The unlocks above reach the menu bar's buttons only with this event, so it comes before the
    // screen is drawn and compared.
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    for (const char* name : {"MainMenuFrame", "MainTopFrame", "MiniChatFrame", "SecondMenuButton"})
        EXPECT_TRUE(wm().isVisible(name)) << name;
    // The sample hero's cash, gold and level, and the chat's button, as the screen shows them.
    EXPECT_TRUE(showsTexts(window("MainTopFrame")->getRootFrame(), {"500", "10000"}));
    EXPECT_TRUE(showsTexts(window("MainMenuFrame")->getRootFrame(), {"Lv.30"}));
    EXPECT_TRUE(drawsAPicture("MiniChatFrame", chat()->getRootFrame()));
    EXPECT_TRUE(drawsAPicture("MainScreen"));
}

}  // namespace
}  // namespace rpg::test
