/*
 * The small card that slides in for another player is tested here, together with the menu that
 * pops up beside one. setWindowInfo() fills and shows the card in one call; the card then hides by
 * its own timer, or at once on nil. Its place, its PK button and the result of a head tap depend
 * on the activities, on the team and on the two players' status, so a test sets these up before it
 * fills the card. Sent messages, tips and the calls recorded by the activities show the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/messages/PlayerCardMessages.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/MainMenu/MainMenuPopFrame.h"
#include "game/ui/MainMenu/MainMenuTopHeadFrame.h"
#include "game/ui/Team/TeamMainMenuFrame.h"
#include "game/ui/Team/TeamPopOptionFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using opStatusType::STATUS_TYPE_TEAM;
using opStatusType::STATUS_TYPE_TEAMMATE;

// The helpers keep to one player, id 7 and name Ann, so that the card, the server's answer and the
// team data speak of the same person.
class HeadCardTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Buttons declared 0x0 take the size of their image.
        ui::UiSystem::get().images().registerImage("anNiu4_default", "common.png", 0, 480, 108, 90);
        ui::UiSystem::get().images().registerImage("anNiu_default", "common.png", 0, 480, 166, 60);
        // An open team widget pushes the card to the right, so it is put away here; otherwise the
        // positions in the tests would depend on it.
        if (auto* team = window<TeamMainMenuFrame>("TeamMainMenuFrame")) team->hideWnd();
    }
    MainMenuTopHeadFrame* card() { return window<MainMenuTopHeadFrame>("MainMenuTopHeadFrame"); }
    ui::Control* root() { return card()->getRootFrame(); }
    ui::Control* part(const std::string& name) { return card()->mElemList[name]; }
    // Status 0 means a player without a team; STATUS_TYPE_TEAM is a leader and
    // STATUS_TYPE_TEAMMATE a plain member. The defaults give a player for whom no special rule
    // applies.
    static Value player(int id = 7, int status = 0, const std::string& name = "Ann") {
        return Value::record({{"id", id}, {"name", name}, {"level", 33}, {"body", 18000}, {"VipLevel", 2},
                              {"status", status}});
    }
    // Shows the card and lets the slide-in end.
    void fill(const Value& info) {
        // One call for both new data and the show. The 300 ms afterwards are already part of the
        // card's five seconds, which the timing tests have to count in.
        card()->setWindowInfo(info);
        frames(3, 100);
    }
    // The place flag is set before the activity is added. The returned pointer lets a test read
    // the calls the activity has recorded.
    template <class T>
    T* announce(const char* id, bool inside) {
        T* a = T::New(id);
        a->setInside(inside);
        ActivitySystem::getInstance()->addActivity(a);
        return a;
    }
    // The server's card of the player the head card shows.
    void answerCard() {
        // Opens the full player window, which waits for this message after the request. Its id and
        // name match the default player().
        deliverAnswer<G2C_PLAYER_CARD>(opCodes::G2C_PLAYER_CARD, [](G2C_PLAYER_CARD& m) {
            m.roleId = 7, m.roleName = "Ann", m.level = 20, m.body = 301;
        });
    }
    // Not made through announce(), because this activity tells that the hero is on its map by
    // setIsBrokenActivity() and not by setInside().
    BrokenHistoryActivity* enterField() {
        auto* field = BrokenHistoryActivity::New(ActivityDefine::BrokenHistory);
        field->setIsBrokenActivity(true);
        ActivitySystem::getInstance()->addActivity(field);
        return field;
    }
    float x() { return root()->alignOffset().x; }
    float y() { return root()->alignOffset().y; }
};

TEST_F(HeadCardTest, SlidesInFillsAndSlidesOutFiveSecondsLater) {
    fill(player());
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(root()->layer(), ui::Layer::Bottom);
    EXPECT_FLOAT_EQ(x(), 10);
    EXPECT_FLOAT_EQ(y(), 285) << "plain map";
    EXPECT_EQ(part("LV")->title(), "Lv.33");
    EXPECT_EQ(part("vip_level")->image(), "VIP2");
    // The expected pictures are asked from PetSystem by the same body id, so the test holds when
    // the icon table changes.
    const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(18000);
    EXPECT_EQ(part("Head")->image(), head) << "the head of the player's body";
    EXPECT_EQ(part("HeadBG")->image(), frame);
    EXPECT_FALSE(part("PK_btn")->isVisible());
    EXPECT_FLOAT_EQ(root()->size().w, 190) << "a short name still gets 60 px";
    EXPECT_FLOAT_EQ(part("nameBG")->size().w, 85);
    snapshotIfRequested("MainMenuTopHeadFrame", root());

    frames(46, 100);  // 4.9 s after the show
    EXPECT_TRUE(card()->isVisible());
    frames(4, 100);  // 5.3 s: the slide-out started at 5 s and took 200 ms
    EXPECT_FALSE(card()->isVisible());
    // A timer left behind by a hidden card could later slide out a card shown for another player.
    EXPECT_EQ(timersOf(card()), 0);
}

TEST_F(HeadCardTest, ARefillRestartsTheTicksAndNilSlidesOut) {
    fill(player());
    frames(30, 100);
    fill(player(8, 0, "Bob"));  // 3.3 s
    frames(50, 100);            // 8.3 s: 5 s after the refill
    EXPECT_TRUE(card()->isVisible()) << "a refill of a shown card restarts the 5 ticks";
    frames(15, 100);
    EXPECT_FALSE(card()->isVisible()) << "between 5 and 6 s after the refill";

    // The card is shown afresh after it has hidden itself. Nil then closes it within 300 ms,
    // without waiting for the five seconds.
    fill(player());
    card()->setWindowInfo(Value());
    frames(3, 100);
    EXPECT_FALSE(card()->isVisible());
}

TEST_F(HeadCardTest, AMissingFieldIsLoggedAndTheCardStillShows) {
    // Expected lines are registered before the fill that writes them.
    expectErrorLine("playerInfo.body is nil ");
    Value info = player();
    info.set("body", Value());
    info.set("VipLevel", Value());
    fill(info);
    EXPECT_TRUE(card()->isVisible());
    EXPECT_EQ(part("vip_level")->image(), "") << "no VIP level: no badge";
    EXPECT_EQ(part("Head")->image(), "") << "no body: no head";

    expectErrorLine("playerInfo.level is nil ");
    expectErrorLine("playerInfo.name is nil ");
    // Just an id is enough to show the card. The missing parts are left empty, so a text or
    // picture of the player before does not stay.
    fill(Value::record({{"id", 3}}));
    EXPECT_TRUE(card()->isVisible());
    EXPECT_EQ(part("LV")->title(), "");
    EXPECT_EQ(card()->elem<ui::RichDisplayer>("name")->plainText(), "");
}

TEST_F(HeadCardTest, TheNameShowsItsTokensButNeverOpensMarkup) {
    fill(player(7, 0, "#red<b>Ann&</b>"));
    auto* name = card()->elem<ui::RichDisplayer>("name");
    // The name #red<b>Ann&</b> holds two kinds of markup. The token #red is read as a colour and
    // vanishes from the plain text, while <b> must be seen as typed. It is thus missing from the
    // markup in its raw form, since there it would switch to bold.
    EXPECT_EQ(name->plainText(), "<b>Ann&</b>");
    EXPECT_EQ(name->markup().find("<b>"), std::string::npos) << name->markup();
    EXPECT_NE(name->markup().find("red"), std::string::npos) << "the name's colour token is kept";
}

TEST_F(HeadCardTest, RidesHigherInTheWorldBossMap) {
    // Announced before the fill, where the card takes its height: 360 instead of the 285 of a
    // plain map.
    announce<FinalBossActivity>(ActivityDefine::FinalBoss, true);
    fill(player());
    EXPECT_FLOAT_EQ(y(), 360);
}

TEST_F(HeadCardTest, PkButtonOnFightMapsGreyedForTeamMembers) {
    // Being a plain member on either side greys the button, while a leader can still be attacked.
    // The button is disabled, not hidden, so the card keeps the same width in the four cases.
    struct Case {
        const char* what;
        int playerStatus;
        int heroStatus;
        bool enabled;
    } cases[] = {{"a player without a team", 0, 0, true},
                 {"a team leader can be attacked", STATUS_TYPE_TEAM, 0, true},
                 {"a team member", STATUS_TYPE_TEAMMATE, 0, false},
                 {"the hero is a team member", 0, STATUS_TYPE_TEAMMATE, false}};
    BrokenHistoryActivity* field = enterField();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hero's status is set before the fill, which decides whether the button is enabled.
        updateHero(Value::record({{"status", c.heroStatus}}));
        fill(player(7, c.playerStatus));
        EXPECT_TRUE(part("PK_btn")->isVisible());
        EXPECT_TRUE(part("PK_Icon")->isVisible());
        EXPECT_EQ(part("PK_btn")->isEnabled(), c.enabled);
        // 310 against 190 on a plain map: the button adds 120 to the width.
        EXPECT_FLOAT_EQ(root()->size().w, 310);
        EXPECT_FLOAT_EQ(part("PK_btn")->pos().x, 195);
    }
    // The last case left the hero as a team member, which would keep the button greyed and the tap
    // without effect.
    updateHero(Value::record({{"status", 0}}));
    fill(player(7, 0));
    // Drops what the activity has recorded so far, since the check below compares the complete
    // list.
    field->clearCalls();
    ASSERT_TRUE(tap("MainMenuTopHeadFrame/PK_btn").ok);
    EXPECT_EQ(field->calls(), std::vector<std::string>{"onActorClick 7"});
}

// With several places holding at once, a fixed order decides and not the order of adding. The
// legion comes before the maze, and the temple, added last, takes the PK from the legion. The
// temple was not there at the fill, so the place is looked up at the press.
TEST_F(HeadCardTest, PkGoesToTheActivityOfThePlace) {
    auto* legion = announce<LegionWarfareActivity>(ActivityDefine::GlobalLegion, true);
    auto* maze = announce<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace, true);
    fill(player(9));
    EXPECT_TRUE(part("PK_btn")->isVisible());
    card()->onPKplayer(Value());
    EXPECT_EQ(legion->calls(), std::vector<std::string>{"onClickPkPlayer 9"});
    EXPECT_TRUE(maze->calls().empty()) << "the first place that holds takes the PK";
    auto* temple = announce<LightTempleActivity>(ActivityDefine::LightTemple, true);
    card()->onPKplayer(Value());
    EXPECT_EQ(temple->calls(), std::vector<std::string>{"sendMsgPKPlayer 9"});
}

TEST_F(HeadCardTest, TheTeamWidgetShiftsTheCard) {
    // The widget shows for a team of two, the hero and the card's player.
    Value members = Value::table();
    members.set(10001, Value::record({{"id", 10001}, {"pos", 1}}));
    members.set(7, Value::record({{"id", 7}, {"pos", 2}, {"name", "Ann"}}));
    TeamSystem::getInstance()->setTeamInfo(Value::record({{"captainId", 10001}, {"membersList", members}}));
    auto* team = window<TeamMainMenuFrame>("TeamMainMenuFrame");
    team->showWnd();
    fill(player());
    EXPECT_FLOAT_EQ(x(), 180) << "the unfolded widget pushes the card right";
    // The argument is a shift on top of the usual 10: 40 gives 50, and 170 gives the 180 seen with
    // the widget unfolded.
    card()->resetActionAndRun(40);
    EXPECT_FLOAT_EQ(x(), 50);
    card()->resetActionAndRun(170);
    EXPECT_FLOAT_EQ(x(), 180);
    card()->setWindowInfo(Value());
    frames(1, 100);
    // A slide-out that started again from the usual 10 would make the card jump to the left under
    // the widget before it leaves.
    EXPECT_GT(x(), 180) << "the slide-out starts from the card's place";
    frames(2, 100);
    EXPECT_FALSE(card()->isVisible());
}

TEST_F(HeadCardTest, AHeadTapOpensTheCardOrTheTeamOptions) {
    // The tap always leads to the player window here, and the status decides what its team button
    // does. The hero has no team in these cases, so the second argument of setTeam() plays no
    // part.
    struct Case {
        const char* what;
        int status;
        bool heroHasTeam;
        int sentInvite, sentApply;
    } cases[] = {{"no team: invite", 0, false, 1, 0},
                 {"a leader: apply", STATUS_TYPE_TEAM, false, 0, 1},
                 {"a member while the hero has no team: apply", STATUS_TYPE_TEAMMATE, false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeamSystem::getInstance()->setTeam(c.heroHasTeam, true);
        clearSent();
        fill(player(7, c.status));
        ASSERT_TRUE(tap("MainMenuTopHeadFrame/Head").ok);
        auto* info = window<PlayerAllInfoFrame>("PlayerAllInfoFrame");
        // The window asks for the player by name, while the card itself is filled by id. It is
        // visible only once the answer has come.
        EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "Ann");
        answerCard();
        ASSERT_TRUE(info->isVisible());
        // The status travels from the card into the window, and the team button relies on it; the
        // server's answer in this test does not carry one.
        EXPECT_EQ(info->getPlayerInfo().second, c.status);
        ASSERT_TRUE(info->teamBtnCallback);
        // The callback is run directly, with the arguments a press would bring, after the ASSERT
        // has made sure that one was set.
        info->teamBtnCallback(info->obj.get(), Value());
        EXPECT_EQ(sentCount(opCodes::C2G_TEAM_INVITE), c.sentInvite);
        EXPECT_EQ(sentCount(opCodes::C2G_TEAM_APPLY), c.sentApply);
        info->hideWnd();
    }

    // A member of a team the hero is in but does not lead: the card keeps its own button.
    TeamSystem::getInstance()->setTeam(true, false);
    fill(player(7, STATUS_TYPE_TEAMMATE));
    ASSERT_TRUE(tap("MainMenuTopHeadFrame/Head").ok);
    answerCard();
    EXPECT_FALSE(window<PlayerAllInfoFrame>("PlayerAllInfoFrame")->teamBtnCallback);
    window<PlayerAllInfoFrame>("PlayerAllInfoFrame")->hideWnd();

    // The hero's own team: the options pop-up, not the card.
    TeamSystem::getInstance()->setTeamMembers({"7"});
    for (bool captain : {true, false}) {
        TeamSystem::getInstance()->setTeam(true, captain);
        fill(player(7, STATUS_TYPE_TEAMMATE));
        ASSERT_TRUE(tap("MainMenuTopHeadFrame/Head").ok);
        auto* pop = window<TeamPopOptionFrame>("TeamPopOptionFrame");
        EXPECT_EQ(pop->getFrameIndex(), captain ? 1 : 2);
        EXPECT_EQ(pop->getClickPlayerID().toInteger(), 7);
        EXPECT_EQ(pop->getWindowAlign(), "top");
        EXPECT_TRUE(pop->isVisible());
        pop->hideWnd();
    }
}

TEST_F(HeadCardTest, TheApplicationOfAPlainMemberIsRefused) {
    TeamSystem::getInstance()->setTeam(true, false);
    // The target leads a team, so sendMsgInviteTeam() would apply instead of invite. The hero is
    // in a team without leading it, so nothing is sent and a tip gives the reason.
    fill(player(7, STATUS_TYPE_TEAM));
    card()->sendMsgInviteTeam();
    EXPECT_EQ(sentCount(opCodes::C2G_TEAM_APPLY), 0);
    ASSERT_FALSE(tagTexts().empty());
    EXPECT_EQ(tagTexts().front(), Localize_cns("TEAM_TEXT_NOT_CAPTAIN"));
}

// The pop menu beside a player.
TEST_F(HeadCardTest, PopMenuTeamButton) {
    auto* pop = window<MainMenuPopFrame>("MainMenuPopFrame");
    // The title depends on the target's status alone: status 0 offers to team up, another one to
    // apply. The hero's own part decides whether the message goes out. Unlike the head card, this
    // menu sends no application to a plain member.
    struct Case {
        const char* what;
        int status;
        bool hasTeam, captain;
        const char* title;
        int invites, applies;
        const char* tip;
    } cases[] = {
        {"no team on either side: invite", 0, false, false, "TITLE_ZUDUI", 1, 0, "TEXT_SEND_INVETE"},
        {"the captain invites", 0, true, true, "TITLE_ZUDUI", 1, 0, "TEXT_SEND_INVETE"},
        {"a plain member may not invite", 0, true, false, "TITLE_ZUDUI", 0, 0, "TEAM_TEXT_NOT_CAPTAIN"},
        {"apply to a leader", STATUS_TYPE_TEAM, false, false, "TEAM_BUTTON_APPLY", 0, 1, nullptr},
        {"any other status sends nothing", STATUS_TYPE_TEAMMATE, false, false, "TEAM_BUTTON_APPLY", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeamSystem::getInstance()->setTeam(c.hasTeam, c.captain);
        clearSent();
        frames(25, 100);  // lets earlier tag tips run out
        // Gives the menu its place and its player before the show; the tap takes the id 5 for the
        // invitation from this record.
        pop->setWindowXY(120, 300, Value::record({{"id", 5}, {"status", c.status}}));
        pop->showWnd();
        EXPECT_TRUE(pop->getRootFrame()->isModal());
        EXPECT_FLOAT_EQ(pop->getRootFrame()->alignOffset().x, 120);
        EXPECT_EQ(pop->mElemList["pop_btn_team"]->title(), Localize_cns(c.title));
        ASSERT_TRUE(tap("MainMenuPopFrame/pop_btn_team").ok);
        EXPECT_EQ(sentCount(opCodes::C2G_TEAM_INVITE), c.invites);
        EXPECT_EQ(sentCount(opCodes::C2G_TEAM_APPLY), c.applies);
        if (c.invites) {
            EXPECT_EQ(lastSent(opCodes::C2G_TEAM_INVITE).get("id").toInteger(), 5);
        }
        const auto tips = tagTexts();
        if (c.tip) {
            // An empty list is turned into an empty string, because front() must not be called on
            // it. A case with a null tip demands that no tip appears.
            EXPECT_EQ(tips.empty() ? "" : tips.front(), Localize_cns(c.tip));
        } else {
            EXPECT_TRUE(tips.empty());
        }
        // Holds for the refused and the silent cases too, not just when a message was sent.
        EXPECT_FALSE(pop->isVisible()) << "the tap closes the menu";
    }
}

}  // namespace
}  // namespace rpg::test
