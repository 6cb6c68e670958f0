/*
 * Drives the area popup, the room list and the way into the field by pressing controls and
 * delivering server replies, then checks what shows, what was sent and which field calls were
 * recorded. An area opens the popup, whose buttons lead to the room list or the team flow. Tapping
 * a room sends a test request, and only the reply to it starts the second half, which ends in the
 * enter request. Table-driven tests run their cases against the same windows and system state, so
 * each round closes what it opened and compares message counts with a baseline where earlier
 * rounds may have sent some.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/BrokenHistory/BossTipsFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Activity/BrokenHistory/ChaosWorldFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using team_sample::slot;
using team_sample::team;

// ---- the area popup

class ChaosWorldPopupTest : public ChaosWorldTest {
protected:
    // The name is a path below the popup's root, so nested controls such as
    // keyFrame/keyInner/keyIcon can be passed too.
    bool enabled(const std::string& name) { return control("BrokenHistroyHintFrame/" + name)->isEnabled(); }
    // Gives only the number of visible slots, not which ones, so a test that cares about position
    // must check the slot itself as well.
    int bossesShown() {
        int n = 0;
        for (int s = 1; s <= 4; ++s) n += shown("BrokenHistroyHintFrame/bossFrame" + std::to_string(s)) ? 1 : 0;
        return n;
    }
};

TEST_F(ChaosWorldPopupTest, TabsBossesAndTheKeyFollowTheAreasRow) {
    openArea(50014);
    EXPECT_FALSE(shown("BrokenHistroyHintFrame/tab")) << "tab 1 needs no key: no tabs at all";
    EXPECT_EQ(title("BrokenHistroyHintFrame/title"), "Ash Road");
    EXPECT_EQ(title("BrokenHistroyHintFrame/levelLabel"), "10 - 19");
    EXPECT_EQ(bossesShown(), 2) << "two bosses hide slots 3 and 4";
    EXPECT_FALSE(shown("BrokenHistroyHintFrame/keyFrame"));
    EXPECT_FALSE(shown("BrokenHistroyFrame/return")) << "the map's return waits for the popup";
    popup()->hideWnd();
    EXPECT_TRUE(shown("BrokenHistroyFrame/return"));

    openArea(50015);
    EXPECT_TRUE(shown("BrokenHistroyHintFrame/tab"));
    EXPECT_TRUE(shown("BrokenHistroyHintFrame/keyFrame"));
    EXPECT_EQ(control("BrokenHistroyHintFrame/keyFrame/keyInner/keyIcon")->image(), "item_40008");
    snapshotIfRequested("BrokenHistroyHintFrame");
    // The tabs are pressed in the order 3, 4, 2, so the count goes from one boss to four. That
    // proves slots hidden by one tab are shown again by the next.
    press("BrokenHistroyHintFrame/tab/menu3");
    EXPECT_EQ(popup()->getMenuIndex(), 3);
    EXPECT_EQ(bossesShown(), 1);
    EXPECT_TRUE(shown("BrokenHistroyHintFrame/bossFrame1")) << "the one boss in the first slot";
    EXPECT_FALSE(shown("BrokenHistroyHintFrame/keyFrame")) << "tab 3 needs no key";
    EXPECT_EQ(title("BrokenHistroyHintFrame/prizeHead"), text("HUNDUNSHIJIE58"));
    press("BrokenHistroyHintFrame/tab/menu4");
    EXPECT_EQ(bossesShown(), 4);
    press("BrokenHistroyHintFrame/tab/menu2");
    EXPECT_EQ(title("BrokenHistroyHintFrame/prizeHead"), text("HUNDUNSHIJIE60")) << "no reward text";
    // Pressed while tab 2 is selected, so the menu index (2) and the boss index (1) differ and a
    // mix-up of the two would be noticed.
    press("BrokenHistroyHintFrame/bossFrame1/boss1");
    auto* tips = window<BossTipsFrame>("BossTipsFrame");
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->menuIndex(), 2);
    EXPECT_EQ(tips->bossIndex(), 1);
}

TEST_F(ChaosWorldPopupTest, TheTowerGateDisablesBothWaysInAndTheKeyIcon) {
    auto* tower = addActivity<SkyTowerActivity>(ActivityDefine::SkyTower);
    struct Case {
        const char* what;
        Value record;
        bool open;
    };
    // Floors 4 and 5 sit on either side of the limit for area 50018: 4 is refused and 5 is let in,
    // so the comparison includes the limit. A missing record counts as open, not as floor 0.
    const Case cases[] = {{"no tower record", Value(), true},
                          {"floor below", Value::record({{"maxFloor", 4}}), false},
                          {"floor reached", Value::record({{"maxFloor", 5}}), true}};
    setHeroLevel(35);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is replaced before the area is opened again, so every case checks a freshly
        // opened popup and not one refreshed in place.
        tower->setSkyInfo(c.record);
        openArea(50018);
        EXPECT_EQ(enabled("enter_btn"), c.open);
        EXPECT_EQ(enabled("team_btn"), c.open);
        EXPECT_EQ(enabled("keyFrame/keyInner/keyIcon"), c.open);
        popup()->hideWnd();
    }
    openArea(50017);
    EXPECT_TRUE(enabled("enter_btn")) << "a row without a floor";
}

TEST_F(ChaosWorldPopupTest, TheTeamButtonAloneSavesTheTargetAndOpensTheTeamListOverTheMap) {
    openArea(50016);
    press("BrokenHistroyHintFrame/tab/menu2");
    press("BrokenHistroyHintFrame/team_btn");
    // Lets the window changes started by the press run before anything is checked.
    frames(5, 50);
    EXPECT_EQ(popup()->getEnterWay(), 2);
    EXPECT_TRUE(wm().isVisible("TeamFrame"));
    EXPECT_TRUE(map()->isVisible());
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_ACTIVITY_QUERY).get("activity").toInteger(), ConfigTeamStatus::ACTIVITY_2);
    // The saved target is a list read from index 1: the area id, then the tab. Here it is 50016
    // and 2. It has two entries because no room is chosen yet; tapping a room makes it three.
    const Value target = field->getActivityData().get("dataList");
    EXPECT_EQ(target.len(), 2u) << "the list forgets nothing while the map shows";
    EXPECT_EQ(target.get(1).toInteger(), 50016);
    EXPECT_EQ(target.get(2).toInteger(), 2);
}

TEST_F(ChaosWorldPopupTest, TheCaptainsWayInIsTheTeamRoomWhoseStartOpensTheRooms) {
    // The hero leads this team, which turns the popup's enter button into the team path that the
    // previous test reached through team_btn.
    TeamInfoBody t = team(1, 3, ConfigTeamStatus::ACTIVITY_2);
    giveTeam(t);
    openArea(50017);
    press("BrokenHistroyHintFrame/enter_btn");
    frames(5, 50);
    EXPECT_EQ(popup()->getEnterWay(), 2) << "the captain's enter button is the team button";
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_ACTIVITY_DATA).get("dataList").len(), 2u);
    EXPECT_EQ(lastSent(opCodes::C2G_DAILY_ENTER_NOTICE).get("index").toInteger(), ConfigTeamStatus::ACTIVITY_2);
    EXPECT_EQ(fieldCalls("SetTeamType").size(), 1u);
    ASSERT_TRUE(room()->isVisible());
    EXPECT_EQ(room()->getWindowType(), 2);
    // Calls the popup's handler directly instead of pressing a control in the team room. The room
    // list query that follows must still carry the area chosen earlier.
    popup()->onClickTeamStart();
    EXPECT_TRUE(rooms()->isVisible());
    EXPECT_EQ(lastSent(opCodes::C2G_ROBBER_QUERY_COPYMAP).get("map_id").toInteger(), 50017);
}

TEST_F(ChaosWorldPopupTest, TheTeamFlowStopsOnTheKeyOrALevelWithTheTargetKept) {
    struct Case {
        const char* what;
        bool inTeam;
        int64_t area;
        int openLevel;   // the hero's level when the area is opened
        int heroLevel;   // and when the team button is tapped
        bool keyMissing;
        const char* dialog;  // nullptr: none
    };
    // The second case opens the area at level 30 and drops to 12 before the tap, so the refusal
    // comes from the button's own check. The team case stands last because nothing in the loop
    // takes the team away again, and the other two need a hero alone.
    const Case cases[] = {{"alone, no key", false, 50017, 30, 30, true, nullptr},
                          {"alone, below the level", false, 50017, 30, 12, false, "HUNDUNSHIJIE6"},
                          {"team, a member below", true, 50019, 40, 40, false, "HUNDUNSHIJIE16"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.inTeam) giveTeam(team(1, 3, ConfigTeamStatus::ACTIVITY_2));
        setHeroLevel(c.openLevel);
        // Missing keys are named by the area's index, not its id, hence the conversion. The empty
        // set clears what an earlier case left.
        field->setKeyMissing(c.keyMissing ? std::set<int64_t>{GetBrokenIndex(Value(c.area))} : std::set<int64_t>{});
        // Counted before the area is opened, so the later comparison covers this case only.
        const int queries = sentCount(opCodes::C2G_TEAM_ACTIVITY_QUERY);
        openArea(c.area);
        setHeroLevel(c.heroLevel);
        press("BrokenHistroyHintFrame/team_btn");
        frames(5, 50);
        EXPECT_FALSE(wm().isVisible("TeamFrame"));
        EXPECT_FALSE(room()->isVisible());
        EXPECT_EQ(sentCount(opCodes::C2G_TEAM_ACTIVITY_QUERY), queries);
        EXPECT_EQ(sentCount(opCodes::C2G_DAILY_ENTER_NOTICE), 0);
        if (c.dialog) {
            // Only the first six bytes of the text have to appear, so differences further along in
            // the message do not matter.
            EXPECT_NE(dialogText().find(text(c.dialog).substr(0, 6)), std::string::npos) << dialogText();
        } else {
            EXPECT_EQ(dialogText(), "");
        }
        if (!dialogText().empty()) answerDialog(true);
        EXPECT_FALSE(field->getActivityData().isNil()) << "the saved target stays";
        popup()->hideWnd();
        map()->hideWnd();
    }
}

// ---- the room list and the entry

class ChaosWorldRoomsTest : public ChaosWorldTest {
protected:
    // Returns a marker for a hidden label, so a hidden band cannot be confused with a visible one
    // whose text is empty.
    std::string band(int n) {
        const std::string path = "BrokenHistroyActivityListFrame/roomScroll/" + BrokenHistroyActivityListFrame::rowName(n) +
                                 "/room_effect" + std::to_string(n);
        return shown(path) ? title(path) : "<hidden>";
    }
    void tapRoom(int n) {
        press("BrokenHistroyActivityListFrame/roomScroll/" + BrokenHistroyActivityListFrame::rowName(n) + "/" +
              BrokenHistroyActivityListFrame::enterName(n));
    }
    // Plays the server's answer to the test request. Tapping a room does not go on by itself, so a
    // test must call this to reach the second half. The value is 1 for a hero alone and 2 for a
    // captain.
    void answerTest(int isTeam) { deliver(EventDefine::ROBBER_TEST_ENTER, Value::record({{"isTeam", isTeam}})); }
    int entries() const { return sentCount(opCodes::C2G_ROBBER_ENTER); }
    EmbattleFrame* editor() { return window<EmbattleFrame>("EmbattleFrame"); }
};

TEST_F(ChaosWorldRoomsTest, RoomsShowTheirCrowdAndEarningsBandInReplyOrder) {
    openRooms(50014, {});
    EXPECT_EQ(lastSent(opCodes::C2G_ROBBER_QUERY_COPYMAP).get("index").toInteger(), 1);
    giveRooms({40}, {50});
    EXPECT_EQ(band(1), "<hidden>") << "one room shows no band";
    // The second list holds the earnings and is chosen around the band limits: 100 gets the first
    // text, 99 and 80 share the second, and 79 falls to the third.
    giveRooms({5, 20, 30, 40}, {100, 99, 80, 79});
    EXPECT_EQ(title("BrokenHistroyActivityListFrame/title"), "Ash Road" + text("FUBEN"));
    EXPECT_EQ(band(1), text("LABEL_HUNDUNSHIJIE5"));
    EXPECT_EQ(band(2), text("LABEL_HUNDUNSHIJIE6"));
    EXPECT_EQ(band(3), text("LABEL_HUNDUNSHIJIE6"));
    EXPECT_EQ(band(4), text("LABEL_HUNDUNSHIJIE7"));
    EXPECT_EQ(title("BrokenHistroyActivityListFrame/roomScroll/room_item2/room_people2"), text("LABEL_HUNDUNSHIJIE3") + "20");
    snapshotIfRequested("BrokenHistroyActivityListFrame");
    // Twelve rooms must give a content height of 1440, which is 120 for each row.
    giveRooms(std::vector<int>(12, 3));
    auto* scroll = dynamic_cast<ui::ScrollArea*>(control("BrokenHistroyActivityListFrame/roomScroll"));
    EXPECT_FLOAT_EQ(scroll->contentSize().h, 1440);
    // Shrinks the list from twelve rooms to two, so rows 3 to 12 are left over from the longer
    // reply and have to be hidden.
    giveRooms({1, 2});
    EXPECT_FALSE(shown("BrokenHistroyActivityListFrame/roomScroll/room_item3")) << "spare rows hide";
    EXPECT_FALSE(shown("BrokenHistroyActivityListFrame/roomScroll/room_item12")) << "the last one too";
    EXPECT_TRUE(rooms()->getRootFrame()->isModal());
    press("BrokenHistroyActivityListFrame/return");
    // The list is checked only after some frames, and its root must give up being modal as well as
    // disappear.
    frames(10, 50);
    EXPECT_FALSE(rooms()->isVisible());
    EXPECT_FALSE(rooms()->getRootFrame()->isModal());
}

TEST_F(ChaosWorldRoomsTest, AloneBothHalvesEndInTheEntryAfterTheEditorsConfirm) {
    giveFormation();
    openRooms(50016, {10, 20, 30});
    tapRoom(3);
    // First half: the tap sends only a test request with the area, the room and isTeam 1. The
    // enter request waits for the reply and the editor's confirm.
    const Value test = lastSent(opCodes::C2G_ROBBER_TEST_ENTER);
    EXPECT_EQ(test.get("map_id").toInteger(), 50016);
    EXPECT_EQ(test.get("room").toInteger(), 3);
    EXPECT_EQ(test.get("isTeam").toInteger(), 1);
    // The room has joined the area and the tab in the saved target, which makes three entries.
    EXPECT_EQ(field->getActivityData().get("dataList").len(), 3u);
    answerTest(1);
    frames(5, 50);
    ASSERT_TRUE(editor()->isVisible());
    press("EmbattleFrame/sureBtn");
    frames(6, 50);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ROBBER_ENTER).get("room").toInteger(), 3);
    EXPECT_FALSE(rooms()->isVisible());
}

TEST_F(ChaosWorldRoomsTest, EachRefusalAloneStopsOnceAndSendsNothing) {
    struct Case {
        const char* what;
        int64_t punishEnd;  // 0: none
        bool keyMissing;
        int heroLevel;
        bool formation;
        const char* dialog;
        bool penaltyWindow;
        bool tested;  // the first half got through
    };
    // Each case breaks one condition and keeps the others good. The penalty alone stops before the
    // test request; the other three pass the first half and are refused in the second.
    const Case cases[] = {
        {"penalty", kNow + 60, false, 30, true, nullptr, true, false},
        {"no key", 0, true, 30, true, nullptr, false, true},
        {"below the level", 0, false, 19, true, "HUNDUNSHIJIE6", false, true},
        {"no formation", 0, false, 30, false, "HUNDUNSHIJIE8", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Zero clears the penalty of an earlier case.
        setRecord(opSaveRecordKey::robberPunishTime, c.punishEnd);
        field->setKeyMissing(c.keyMissing ? std::set<int64_t>{3} : std::set<int64_t>{});
        // The formation has six places. A single filled one is enough, while six zeros count as no
        // formation.
        CampaignSystem::getInstance()->updateCampaignArray(
            c.formation ? PetArray{301, 0, 0, 0, 0, 0} : PetArray(6, 0), BattleQueueType::Campaign);
        // An earlier case may have left the level at 19, so it goes back to 30 for opening the
        // list and drops to the case's level only before the tap.
        setHeroLevel(30);
        const int tests = sentCount(opCodes::C2G_ROBBER_TEST_ENTER);
        openRooms(50016);
        setHeroLevel(c.heroLevel);
        tapRoom(1);
        EXPECT_EQ(wm().isVisible("BrokenDieTiemFrame"), c.penaltyWindow);
        EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_TEST_ENTER), tests + (c.tested ? 1 : 0));
        if (c.tested) answerTest(1);
        frames(5, 50);
        // The editor need not appear in every case. Where it does, it is confirmed, so the refusal
        // must hold whether it comes before or after that step.
        if (editor()->isVisible()) {
            press("EmbattleFrame/sureBtn");
            frames(6, 50);
        }
        if (c.dialog) {
            EXPECT_NE(dialogText().find(text(c.dialog).substr(0, 6)), std::string::npos) << dialogText();
        }
        if (!dialogText().empty()) answerDialog(true);
        // Compared with zero and not a baseline, because no case in this test may send an entry.
        EXPECT_EQ(entries(), 0);
        EXPECT_TRUE(rooms()->isVisible()) << "a refusal leaves the list open";
        if (editor()->isVisible()) editor()->hideWnd();
        wm().hideWindow("BrokenDieTiemFrame");
        rooms()->hideWnd();
        popup()->hideWnd();
        map()->hideWnd();
    }
}

TEST_F(ChaosWorldRoomsTest, BackingOutOfTheEditorClosesTheList) {
    giveFormation();
    openRooms(50016);
    tapRoom(1);
    answerTest(1);
    frames(5, 50);
    // Leaving the editor gives up the entry and takes the list with it, unlike a refusal, which
    // leaves the list open for another try.
    press("EmbattleFrame/returnBtn");
    frames(6, 50);
    EXPECT_FALSE(rooms()->isVisible());
    EXPECT_EQ(entries(), 0);
}

TEST_F(ChaosWorldRoomsTest, TheCaptainsEntryChecksTheTeamAndSendsOnce) {
    struct Case {
        const char* what;
        int64_t area;
        bool formation;
        bool ready;
        const char* refusal;  // a dialog or tag key, nullptr: entered
        bool tag;
    };
    // Area 50016 is the one the members do not fit, while 50018 suits them. The last case has no
    // refusal text because it ends in another window flow, not in a message.
    const Case cases[] = {
        {"enters", 50018, true, true, nullptr, false},
        {"no team formation", 50018, false, true, "HUNDUNSHIJIE8", false},
        {"members out of range", 50016, true, true, "HUNDUNSHIJIE71", true},
        {"not all ready", 50018, true, false, nullptr, false},
    };
    setHeroLevel(35);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeamInfoBody t = team(1, 3, ConfigTeamStatus::ACTIVITY_2);
        for (TeamMemberBody& m : t.membersList) m.ready = c.ready ? 1 : 0;
        // For a captain the formation comes from the team's own queue, so this test fills that and
        // not the campaign formation.
        if (c.formation) t.teamDefenseQueue = {slot(301)};
        giveTeam(t);
        const int before = entries();
        const size_t flows = fieldCalls("showFrameAndSetCallBack").size();
        openArea(c.area);
        popup()->onClickTeamStart();  // the team room's start
        giveRooms({10, 20});
        tapRoom(2);
        EXPECT_EQ(lastSent(opCodes::C2G_ROBBER_TEST_ENTER).get("isTeam").toInteger(), 2);
        EXPECT_EQ(lastSent(opCodes::C2G_TEAM_ACTIVITY_DATA).get("dataList").len(), 3u) << "the captain hands the room on";
        answerTest(2);
        frames(2, 50);
        // Must be asked before the refusal: the case that is not ready also has a null refusal and
        // would otherwise be checked as a successful entry.
        if (!c.ready) {
            EXPECT_EQ(fieldCalls("showFrameAndSetCallBack").size(), flows + 1);
            EXPECT_FALSE(rooms()->isVisible()) << "the team flow takes over";
            EXPECT_EQ(entries(), before);
        } else if (!c.refusal) {
            EXPECT_EQ(entries(), before + 1);
            EXPECT_FALSE(rooms()->isVisible());
        } else {
            EXPECT_EQ(entries(), before);
            EXPECT_TRUE(rooms()->isVisible());
            if (c.tag) {
                // Ends the test here when there is no tag, since the next lines read the first
                // element.
                ASSERT_FALSE(tagTexts().empty());
                EXPECT_NE(tagTexts().front().find("Ann"), std::string::npos) << tagTexts().front();
                EXPECT_NE(tagTexts().front().find(","), std::string::npos) << "the names joined";
            } else {
                EXPECT_NE(dialogText().find(text(c.refusal)), std::string::npos) << dialogText();
                answerDialog(true);
            }
        }
        rooms()->hideWnd();
        popup()->hideWnd();
        map()->hideWnd();
        room()->hideWnd();
        frames(30, 100);
    }
}

TEST_F(ChaosWorldRoomsTest, TheSingleRoomAreaEntersRoomOneWithoutAQueryOrClosesBehindThePenalty) {
    // Area 1 skips the choice of a room: the enter button sends the test request for room 1
    // straight away, with no room list query before it.
    openArea(1);
    press("BrokenHistroyHintFrame/enter_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_QUERY_COPYMAP), 0);
    EXPECT_EQ(lastSent(opCodes::C2G_ROBBER_TEST_ENTER).get("room").toInteger(), 1);
    EXPECT_TRUE(rooms()->isVisible());
    // Only the list is closed. The popup stays up so that its enter button can be pressed again
    // under the penalty.
    rooms()->hideWnd();

    setRecord(opSaveRecordKey::robberPunishTime, GetServerTime() + 60);
    // The first press has already sent one test request, so the blocked press is measured against
    // this count.
    const int tests = sentCount(opCodes::C2G_ROBBER_TEST_ENTER);
    press("BrokenHistroyHintFrame/enter_btn");
    EXPECT_TRUE(wm().isVisible("BrokenDieTiemFrame"));
    EXPECT_FALSE(rooms()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_TEST_ENTER), tests);
}

TEST_F(ChaosWorldRoomsTest, TheTeamRoomShowingOrTheFieldEntryClosesTheList) {
    openRooms(50014);
    // Showing the team room is enough to close the list; no press or server message is involved.
    room()->showWnd();
    EXPECT_FALSE(rooms()->isVisible());
    room()->hideWnd();
    popup()->hideWnd();
    openRooms(50014);
    // The server's entry event closes the map along with the list, and an empty table is enough to
    // trigger it.
    deliver(EventDefine::ROBBER_ENTER, Value::table());
    EXPECT_FALSE(rooms()->isVisible());
    EXPECT_FALSE(map()->isVisible());
}

// The player's whole road from the world map's building to the field.
TEST_F(ChaosWorldRoomsTest, FromTheWorldMapBuildingToTheField) {
    giveFormation();
    // Starts at the field's own entry point, so the map has to come up through the activity and
    // not through a fixture helper.
    field->requestStart();
    frames(5, 50);
    ASSERT_TRUE(map()->isVisible()) << "the activity's start shows the map";
    press(areaButton(50015));
    frames(5, 50);
    press("BrokenHistroyHintFrame/enter_btn");
    deliverServerEvent(EventDefine::BROKENHISTROY_RECV_ROOMLIST,
                       Value::record({{"roomList", Value::list({Value::record({{"people", 3}, {"effect", 100}}),
                                                                 Value::record({{"people", 9}, {"effect", 80}})})}}));
    tapRoom(2);
    // The recorded call reads area 50015, tab 1, room 2 and isTeam 1. The later enter call carries
    // the same first three values without the last.
    EXPECT_EQ(fieldCalls("TestEnter"), std::vector<std::string>{"TestEnter 50015 1 2 1"});
    deliverServerEvent(EventDefine::ROBBER_TEST_ENTER, Value::record({{"isTeam", 1}}));
    frames(5, 50);
    press("EmbattleFrame/sureBtn");
    frames(6, 50);
    EXPECT_EQ(fieldCalls("requestEnterRobber"), std::vector<std::string>{"requestEnterRobber 50015 1 2"});
    // The windows close on this event from the server, the last step after the enter request.
    deliverServerEvent(EventDefine::ROBBER_ENTER, Value::table());
    EXPECT_FALSE(map()->isVisible());
    EXPECT_FALSE(rooms()->isVisible());
}

}  // namespace
}  // namespace rpg::test
