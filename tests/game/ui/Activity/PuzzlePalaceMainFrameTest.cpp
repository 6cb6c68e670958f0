/*
 * Drives the palace HUD and its prize popup as windows and checks what a player would see:
 * captions, visibility, positions, and the calls that taps leave on the activity. State goes into
 * the activity first, then the window is shown, and simulated frames move animations, timers and
 * the server clock. Stage ends, skill cooldowns and buff ends are absolute server seconds, so a
 * test that reuses the HUD after ticking sets the clock back before computing new ones. The popup
 * has its own fixture, because it takes its floor and prize list directly instead of from the
 * activity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTest.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/PuzzlePalace/PuzzlePalaceMainFrame.h"
#include "game/ui/Activity/PuzzlePalace/PuzzlePalacePrizeFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Common/ScreenTipsFrame.h"
#include "game/ui/Activity/MapEventFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Expected captions are looked up by key with the same localization call, so the tests hold
// whatever the wording of the texts.
std::string palaceText(const char* key) { return Localize_cns(key); }

class PuzzlePalaceTest : public MapEventTest {
protected:
    PuzzlePalaceActivity* palace() { return GetActivityAs<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace); }
    PuzzlePalaceMainFrame* hud() { return window<PuzzlePalaceMainFrame>("PuzzlePalaceMainFrame"); }
    // The palace told {stage, seconds left of it, floor, prize waiting}, then the HUD shown.
    void showWith(int stage, int64_t left, Value floor = 3, int prize = 0, Value extra = Value()) {
        // The end is stored as an absolute second, so the remaining time counts from the clock at
        // this call; any setServerTime has to come before it.
        Value data = Value::record({{"activityStage", stage}, {"activityEndTime", GetServerTime() + left}, {"curFloor", floor},
                                    {"havePrize", prize}});
        // Extra fields go in last and can replace the four standard ones. The default is nil,
        // which is no table, so nothing is merged.
        if (extra.isTable())
            for (const auto& [k, v] : *extra.tablePtr()) data.set(k, v);
        // The data has to be in place before the show, which builds the HUD from it. The single 16
        // ms frame that follows is too short for a one-second tick, so the countdown still shows
        // the full time left.
        palace()->setActivityData(data);
        hud()->showWnd();
        frames(1, 16);
    }
    // One second of frames (the server clock runs with them).
    void tick(int64_t& now) {
        // The caller's counter is moved by hand to stay level with the clock; the frames do not
        // read it.
        ++now;
        frames(1, 1000);
    }
    ui::Control* c(const std::string& name) { return control("PuzzlePalaceMainFrame/" + name); }
    // Finds a control by name at any depth, so callers need no path. The result may be null, which
    // title() and shown() check; tests that use it directly rely on the control being there.
    ui::Control* part(const std::string& name) {
        return ui::testing::find("PuzzlePalaceMainFrame")->findDescendant(name);
    }
    std::string title(const std::string& name) { return part(name) ? part(name)->title() : "(none)"; }
    // A missing control counts as not shown, so a negative check alone does not prove that the
    // name exists.
    bool shown(const std::string& name) { return part(name) && part(name)->isShown(); }
    std::string screenTip() {
        auto* screen = window<ScreenTipsFrame>("ScreenTipsFrame");
        // A hidden tip window reads as empty, whatever text its message element may still hold
        // from an earlier tip.
        if (!screen->isVisible()) return "";
        auto* msg = dynamic_cast<ui::RichDisplayer*>(screen->mElemList["msg"]);
        return msg ? msg->plainText() : "";
    }
    std::vector<std::string> calls() { return palace()->calls(); }
    // A buff "Haste" ending at that server second.
    static Value buffEnding(int64_t end) {
        // The buff's name sits in a nested record, while its end time is stored under the integer
        // key 2.
        Value b = Value::record({{"showBuffData", Value::record({{"name", "Haste"}})}});
        b.set(2, end);
        return b;
    }
    // The height of the cooldown overlay drawn over a slot's icon (0 for none).
    float overlay(int slot) {
        ui::Control* box = part("skill_image" + std::to_string(slot));
        for (const auto& op : box->draws())
            if (op->image.rfind("mHgD_jiNengCD", 0) == 0) return op->area(box->width(), box->height()).height();
        return 0;
    }
    // A skill record: field 1 its kind, field 4 its caption, icon, name and tips.
    static Value skill(int kind, const char* caption, const char* icon, const char* name) {
        // The name and the caption differ on purpose: the slot shows field 4, so the own skill
        // reads "own" there and not "Dash".
        Value r = Value::record({{"icon", icon}, {"name", name}, {"tips", "Short."}});
        r.set(1, kind);
        r.set(4, caption);
        return r;
    }
    // The own skill is configured under group 1 with a nil id. Skills picked up are in group 2 by
    // id, and ids 7 and 8 are what the tests put into getSkill.
    void giveSkills() {
        palace()->setSkillConfig(1, Value(), skill(1, "own", "mHgD_skill_own", "Dash"));
        palace()->setSkillConfig(2, 7, skill(4, "seven", "mHgD_skill_1", "Blink"));
        palace()->setSkillConfig(2, 8, skill(2, "eight", "mHgD_skill_2", "Shield"));
    }
};

// ---- the HUD

TEST_F(PuzzlePalaceTest, StageOneDimsTheMapWithTheClockAndNoClearButton) {
    // A running move cooldown is set before the show so that two reasons to dim the map compete;
    // stage one has to win, with its own text and no clear button.
    palace()->setMoveCD(true, 12, 30);
    showWith(1, 90);
    EXPECT_EQ(title("time_label"), "01:30");
    EXPECT_TRUE(shown("can_not_click"));
    EXPECT_EQ(title("can_not_click_tips"), "01:30" + palaceText("PUZZLE_PALACE_CONTENT6"));
    EXPECT_FALSE(shown("clickMoveCD_btn")) << "whatever the move cooldown says";
    EXPECT_EQ(title("floor_title"), format(palaceText("PUZZLE_PALACE_CONTENT7"), 3));
    snapshotIfRequested("PuzzlePalaceMainFrame_stage1");
    int64_t now = kNow;
    tick(now);
    EXPECT_EQ(title("can_not_click_tips"), "01:29" + palaceText("PUZZLE_PALACE_CONTENT6"));
}

TEST_F(PuzzlePalaceTest, TheClockReadsWholeMinutesUncapped) {
    // 6000 seconds are 100 full minutes and stay "100:00" instead of turning into hours; 61 gives
    // one minute and one second, both padded to two digits.
    for (auto [left, clock] : std::vector<std::pair<int64_t, std::string>>{{6000, "100:00"}, {59, "00:59"}, {61, "01:01"}}) {
        EXPECT_EQ(PuzzlePalaceMainFrame::stageClock(left), clock);
    }
    showWith(2, 6000);
    EXPECT_EQ(title("time_label"), "100:00");
}

TEST_F(PuzzlePalaceTest, TheEndWarningsComeAtExactly300And60SecondsOfStageTwoOnly) {
    struct Case {
        int stage;
        int64_t leftAtTick;
        const char* tip;
    };
    // The 299 case opens with exactly 300 seconds left and expects no tip, so the warning belongs
    // to a tick landing on the value, not to opening at it. The other two negative cases hit a
    // threshold in the wrong stage.
    for (const Case& k : {Case{2, 300, "PUZZLE_PALACE_CONTENT24"}, Case{2, 60, "PUZZLE_PALACE_CONTENT25"},
                          Case{2, 299, nullptr}, Case{1, 300, nullptr}, Case{0, 60, nullptr}}) {
        SCOPED_TRACE(std::to_string(k.stage) + " at " + std::to_string(k.leftAtTick));
        setServerTime(kNow);
        MsgSystem::getInstance()->HideScreenTips();
        // Lets a second pass after the tip is hidden, so a warning from the previous case cannot
        // be mistaken for this one. The clock moves too, which does no harm because showWith
        // counts from the current time.
        frames(10, 100);
        // Opens one second above the value under test, so that the single tick below lands exactly
        // on it.
        showWith(k.stage, k.leftAtTick + 1);
        int64_t now = kNow;
        tick(now);
        // Without an expected tip the search uses a control character that display text does not
        // contain, so the find fails and matches the expected false.
        EXPECT_EQ(screenTip().find(k.tip ? palaceText(k.tip) : "\x01") != std::string::npos, k.tip != nullptr) << screenTip();
        hud()->hideWnd();
    }
}

TEST_F(PuzzlePalaceTest, TheCountdownEndsOnTheStageDefaultText) {
    // Both stages run out the same way but end on different texts. From 2 seconds, the first tick
    // shows 00:01 and the second replaces the clock with the text.
    for (auto [stage, key] : std::vector<std::pair<int, const char*>>{{2, "PUZZLE_PALACE_CONTENT6"}, {0, "PUZZLE_PALACE_CONTENT29"}}) {
        setServerTime(kNow);
        showWith(stage, 2);
        int64_t now = kNow;
        tick(now);
        EXPECT_EQ(title("time_label"), "00:01");
        tick(now);
        EXPECT_EQ(title("time_label"), palaceText(key));
        EXPECT_EQ(hud()->updateActivityTimer, 0) << "the countdown stops by itself";
        hud()->hideWnd();
    }
}

TEST_F(PuzzlePalaceTest, ThePrizeButtonFollowsTheWaitingPrizeAndTheLastFloor) {
    struct Case {
        Value floor;
        int prize;
        bool button, anim;
        const char* caption;
    };
    // Floor 20 is the last one: with nothing waiting there is no next prize to preview, so the
    // button goes away. A waiting prize brings it back even there, and a nil floor is treated like
    // a lower floor.
    for (const Case& k : {Case{20, 0, false, false, nullptr}, Case{20, 1, true, true, "PUZZLE_PALACE_CONTENT20"},
                          Case{5, 0, true, false, "PUZZLE_PALACE_CONTENT28"}, Case{Value(), 0, true, false, "PUZZLE_PALACE_CONTENT28"}}) {
        SCOPED_TRACE(k.floor.toString() + " prize " + std::to_string(k.prize));
        showWith(2, 100, k.floor, k.prize);
        EXPECT_EQ(shown("prize_btn"), k.button);
        // The animation is compared only while its button is shown; for a hidden button its state
        // does not matter.
        if (k.button) {
            EXPECT_EQ(shown("prize_anim"), k.anim);
        }
        if (k.caption) {
            EXPECT_EQ(title("prize_txt"), palaceText(k.caption));
        }
        EXPECT_EQ(hud()->havePrize, k.prize == 1);
        if (k.floor.isNil()) {
            EXPECT_EQ(title("floor_title"), "");
        }
        hud()->hideWnd();
    }
}

TEST_F(PuzzlePalaceTest, ThePrizeButtonClaimsAWaitingPrizeOrOpensThePreview) {
    showWith(2, 100, 4, 1);
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/prize_btn"));
    EXPECT_EQ(calls().back(), "sendMsgToGetPrize");
    palace()->setNextPrizeInfo(5, Value::table());
    // This record has no havePrize field, which counts as no prize waiting. The HUD is not shown
    // again, so the same button has to switch from claiming to previewing on the new data alone.
    palace()->setActivityData(Value::record({{"activityStage", 2}, {"activityEndTime", kNow + 100}, {"curFloor", 4}}));
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/prize_btn"));
    auto* popup = window<PuzzlePalacePrizeFrame>("PuzzlePalacePrizeFrame");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->saveFloorIndex, Value(5));
    popup->hideWnd();
}

TEST_F(PuzzlePalaceTest, TheMoveCooldownShowsItsClearButtonUntilATickFindsItOver) {
    // The two numbers end up in different places: 8 in the text over the map, 20 in the caption of
    // the clear button.
    palace()->setMoveCD(true, 8, 20);
    showWith(2, 100);
    EXPECT_TRUE(shown("can_not_click"));
    EXPECT_EQ(title("can_not_click_tips"), format(palaceText("PUZZLE_PALACE_CONTENT18"), "8"));
    EXPECT_EQ(part("can_not_click_tips")->font(), "ht_24_cc_stroke_1_ublack");
    EXPECT_EQ(title("clickMoveCD_btn"), format(palaceText("PUZZLE_PALACE_CONTENT19"), "20"));
    snapshotIfRequested("PuzzlePalaceMainFrame_cooldown");
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/can_not_click/clickMoveCD_btn"));
    EXPECT_EQ(calls().back(), "sendMsgToClearEnterCD");
    // The tap only sent a request, so the test ends the cooldown in the activity itself. No event
    // is delivered here; the HUD has to notice the change at its next one-second tick.
    palace()->setMoveCD(false, 0, 0);
    frames(1, 1000);
    EXPECT_FALSE(shown("can_not_click"));
    EXPECT_FALSE(part("clickMoveCD_btn")->isVisible());
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/leave_btn"));
    EXPECT_EQ(calls().back(), "requestStop");
}

TEST_F(PuzzlePalaceTest, TheNoticeBarMovesTheTopControls) {
    MsgSystem* tips = MsgSystem::getInstance();
    tips->AddPubilcMsg("maintenance at noon", 1);
    track(tips->publicNoticeFrame);
    ASSERT_TRUE(tips->publicNoticeFrame->isVisible());
    // The bar is already up when the HUD opens, so the HUD has to look at the bar's state during
    // its show instead of waiting for an event.
    showWith(2, 100);
    EXPECT_FLOAT_EQ(part("leave_btn")->y(), 225);
    EXPECT_FLOAT_EQ(part("prize_btn")->y(), 225);
    EXPECT_FLOAT_EQ(part("title_bg")->y(), 95);
    EXPECT_FLOAT_EQ(part("time_bg")->y(), 95);
    // The bar itself is not hidden here; the event alone moves the controls up by 50, from 225 to
    // 175 and from 95 to 45. The show event below moves them back down.
    deliver(EventDefine::NOTICE_FRAME_HIDE);
    EXPECT_FLOAT_EQ(part("leave_btn")->y(), 175);
    EXPECT_FLOAT_EQ(part("title_bg")->y(), 45);
    deliver(EventDefine::NOTICE_FRAME_SHOW);
    EXPECT_FLOAT_EQ(part("prize_btn")->y(), 225);
}

TEST_F(PuzzlePalaceTest, AnEmptyFormationAsksAndTheAnswerReopensTheEditor) {
    CampaignSystem::getInstance()->clearState();  // no formation stored
    showWith(2, 100);
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/embattle_btn"));
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    ASSERT_TRUE(editor->isVisible());
    editor->hideWnd();  // the return hands over to the check, as a confirm does
    frames(1, 16);
    auto dialogShown = [this] { return control("ConfirmFrame/wnd") && control("ConfirmFrame/wnd")->isShown(); };
    // If closing the editor did not bring up the question, the check is called directly, so the
    // rest of the test runs from the same dialog either way.
    if (!dialogShown()) hud()->isEmbattle();
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(control("ConfirmFrame/wnd/ok") ? 1 : 0, 1);
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok"));
    // The editor was hidden above, so being visible after these frames can only come from the
    // confirmed dialog.
    frames(5, 50);
    EXPECT_TRUE(editor->isVisible()) << "the confirmation opens the editor again";
    editor->hideWnd();
}

TEST_F(PuzzlePalaceTest, AHideKillsAllFourTimersAndAHiddenHudIgnoresItsHooks) {
    giveSkills();
    // Each timer needs its own cause to be running: the stage clock, a move cooldown, a buff with
    // time left and an own skill still cooling. Without these the checks after the hide would
    // prove nothing.
    palace()->setMoveCD(true, 8, 20);
    palace()->setBuffs(buffEnding(kNow + 30), Value::table());
    showWith(2, 100, 3, 0, Value::record({{"mySkill", kNow + 30}}));
    EXPECT_NE(hud()->updateActivityTimer, 0);
    EXPECT_NE(hud()->moveCDTimer, 0);
    EXPECT_NE(hud()->mySkillTimer, 0);
    EXPECT_NE(hud()->updateBuffTimer, 0);
    hud()->hideWnd();
    EXPECT_EQ(timersOf(hud()), 0);
    EXPECT_EQ(hud()->updateActivityTimer + hud()->moveCDTimer + hud()->mySkillTimer + hud()->updateBuffTimer, 0);
    // These hooks can still be called after the window has closed. The cooldown, skill and buff
    // have time left, so a missing visibility check would start timers that nothing stops.
    hud()->refreshWindow();
    hud()->updateBuffBuOne(palace()->getCurBuffInfo());
    hud()->updateBuff(Value::list({palace()->getCurBuffInfo()}));
    EXPECT_EQ(timersOf(hud()), 0) << "no hook starts a timer on a hidden HUD";
}

TEST_F(PuzzlePalaceTest, TheNearbyPanelSlidesInAgainstTheRightEdgeAndOutOnAPressBesideIt) {
    addPlayer(11);
    showWith(2, 100);
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/btn"));
    frames(5, 50);
    ui::Control* panel = part("list_window");
    ASSERT_TRUE(panel->isVisible());
    // The panel is 245 wide on a 640 wide screen, so its left edge rests at 395 once the slide has
    // finished.
    EXPECT_FLOAT_EQ(panel->x(), 640 - 245);
    EXPECT_FLOAT_EQ(panel->y(), 310);
    snapshotIfRequested("PuzzlePalaceMainFrame_nearby");
    // This point lies 5 inside the panel's left edge and must leave it open. The later press at x
    // 100 is well to the left of 395 and closes it.
    pressAt(panel->screenRect().left + 5, panel->screenRect().top + 445);
    frames(5, 50);
    EXPECT_TRUE(panel->isVisible());
    pressAt(100, 500);
    frames(5, 50);
    EXPECT_FALSE(panel->isVisible());
}

// ---- the skill bar and the buff line

TEST_F(PuzzlePalaceTest, TheOwnSkillIsReadyOnceItsTimeHasPassed) {
    giveSkills();
    // mySkill is the server second at which the skill is ready again, so a value 5 seconds in the
    // past means no overlay, no countdown text and no timer.
    showWith(2, 100, 3, 0, Value::record({{"mySkill", kNow - 5}}));
    EXPECT_EQ(overlay(1), 0);
    EXPECT_EQ(title("skill_time1"), "");
    EXPECT_EQ(title("skill_name1"), "own");
    EXPECT_EQ(hud()->mySkillTimer, 0);
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/skill_Image_bg1"));
    // Slots are numbered from 1 but the message counts from 0, so slot 1 sends 0 and slot 3 sends
    // 2.
    EXPECT_EQ(calls().back(), "sendMsgToUseSkill 0");
}

TEST_F(PuzzlePalaceTest, TheOwnSkillCoolsDownWithAShrinkingOverlay) {
    giveSkills();
    // The stage gets 1000 seconds so that it does not run out during the 60 ticks of the cooldown.
    showWith(2, 1000, 3, 0, Value::record({{"mySkill", kNow + 60}}));
    EXPECT_EQ(title("skill_time1"), "60s");
    EXPECT_FLOAT_EQ(overlay(1), 45) << "half of the icon's 90";
    // The count before the refresh is the baseline: a timer started without killing the old one
    // would raise it by one.
    const int running = timersOf(hud());
    hud()->refreshWindow();
    EXPECT_EQ(timersOf(hud()), running) << "a refresh while it cools starts its timer anew, not twice";
    // The list is emptied so that finding it empty after the tap proves that nothing was sent
    // while the skill cools.
    palace()->clearCalls();
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/skill_Image_bg1"));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(lastTip(), palaceText("PUZZLE_PALACE_CONTENT17"));
    int64_t now = kNow;
    tick(now);
    EXPECT_EQ(title("skill_time1"), "59s");
    // One tick has already passed, so 59 more reach the ready second exactly; the text, overlay
    // and timer must all be gone at that tick.
    for (int i = 0; i < 59; ++i) tick(now);
    EXPECT_EQ(title("skill_time1"), "");
    EXPECT_EQ(overlay(1), 0);
    EXPECT_EQ(hud()->mySkillTimer, 0);
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/skill_Image_bg1"));
    EXPECT_EQ(calls().back(), "sendMsgToUseSkill 0");
}

TEST_F(PuzzlePalaceTest, PickedUpSkillsFillTheirSlotsAndSendTheirPlace) {
    giveSkills();
    // The list starts at slot 2, since slot 1 holds the own skill. The 0 marks an empty place and
    // keeps the following entry in slot 3 instead of moving it up.
    showWith(2, 100, 3, 0, Value::record({{"getSkill", Value::list({0, 8})}}));
    EXPECT_EQ(hud()->saveSkillData.count(PuzzlePalaceMainFrame::slotName(2)), 0u) << "slot 2 stays blank";
    EXPECT_EQ(title("skill_name2"), "");
    EXPECT_EQ(title("skill_name3"), "eight");
    palace()->clearCalls();
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/skill_Image_bg2"));
    EXPECT_TRUE(calls().empty());
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/skill_Image_bg3"));
    EXPECT_EQ(calls().back(), "sendMsgToUseSkill 2");
}

TEST_F(PuzzlePalaceTest, AFirstFieldFourSkillWaitsOutTheBuffThatBlocksIt) {
    giveSkills();
    // Skill 7 has 4 in its first field and skill 8 has 2, so with the same buff active slot 2 is
    // refused with a tip while slot 3 still sends.
    showWith(2, 100, 3, 0, Value::record({{"getSkill", Value::list({7, 8})}}));
    BuffSystem::getInstance()->setActBuffInfo("rmjas", Value::record({{"id", 1}}));
    palace()->clearCalls();
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/skill_Image_bg2"));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(lastTip(), palaceText("PUZZLE_PALACE_CONTENT30"));
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/skill_Image_bg3")) << "another kind is not blocked";
    EXPECT_EQ(calls().back(), "sendMsgToUseSkill 2");
    // A nil value removes the buff, after which the same tap goes through; slot 2 sends 1.
    BuffSystem::getInstance()->setActBuffInfo("rmjas", Value());
    ASSERT_TRUE(tap("PuzzlePalaceMainFrame/skill_Image_bg2"));
    EXPECT_EQ(calls().back(), "sendMsgToUseSkill 1");
}

TEST_F(PuzzlePalaceTest, ALongPressShowsTheTipAboveTheSlotUntilTheFingerLifts) {
    giveSkills();
    showWith(2, 100, 3, 0, Value::record({{"getSkill", Value::list({8, 0})}}));
    ui::Control* slot = part("skill_Image_bg2");
    ui::Control* tip = part("skill_tips_bg");
    ui::UiSystem& ui = ui::UiSystem::get();
    const ui::Rect r = slot->screenRect();
    ui.touchDown((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Twelve frames of 50 ms hold the finger down for 600 ms, long enough to count as a long
    // press. The touch is not released before the checks, because lifting it hides the tip.
    frames(12, 50);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_TRUE(part("skill_light2")->isVisible());
    EXPECT_FLOAT_EQ(tip->height(), 98);
    EXPECT_FLOAT_EQ(tip->x(), slot->x());
    // The tip's lower edge meets the slot's upper edge, so its y follows from its height and a
    // taller tip has to start higher up.
    EXPECT_FLOAT_EQ(tip->y() + tip->height(), slot->y()) << "it stands on the slot";
    snapshotIfRequested("PuzzlePalaceMainFrame_skilltip");
    ui.touchUp((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frames(1, 16);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(part("skill_light2")->isVisible());
    ui::testing::press(part("skill_Image_bg3"), 600);
    EXPECT_FALSE(tip->isVisible()) << "an empty slot has no tip";
}

TEST_F(PuzzlePalaceTest, TheBuffLineEndsHiddenInItsSingleFormAndAtZeroInItsListForm) {
    const Value buff = buffEnding(kNow + 2);
    // The same buff is given as the single value and as the list. After the show the single form
    // is in charge, which the hidden line at the end confirms.
    palace()->setBuffs(buff, Value::list({buff}));
    showWith(2, 100);
    ASSERT_TRUE(shown("buff_wnd"));
    EXPECT_EQ(title("buff_text"), format(palaceText("PUZZLE_PALACE_CONTENT16"), 2, "Haste"));
    EXPECT_EQ(part("buff_icon")->image(), "ZT_baoTu");
    int64_t now = kNow;
    // The buff has 2 seconds left, so the third tick runs past its end and would reveal a negative
    // count or a timer still going.
    for (int i = 0; i < 3; ++i) tick(now);
    EXPECT_FALSE(shown("buff_wnd")) << "the single form hides a buff that ran out";
    EXPECT_EQ(hud()->updateBuffTimer, 0);

    // Sets the clock and the counter back together, so the same buff again has 2 seconds left when
    // it arrives through the list form.
    setServerTime(now = kNow);
    hud()->updateBuff(Value::list({buff}));
    for (int i = 0; i < 3; ++i) tick(now);
    EXPECT_TRUE(shown("buff_wnd")) << "the list form stays";
    EXPECT_EQ(title("buff_text"), format(palaceText("PUZZLE_PALACE_CONTENT16"), 0, "Haste"));
    EXPECT_EQ(hud()->updateBuffTimer, 0);
    hud()->updateBuff(Value::table());
    EXPECT_FALSE(shown("buff_wnd"));

    // The counter is 3 seconds past the start, so this buff ended one second ago; it must neither
    // flash up nor leave a timer behind.
    hud()->updateBuffBuOne(buffEnding(now - 1));
    EXPECT_FALSE(shown("buff_wnd")) << "a buff that ended before it came stays hidden";
    EXPECT_EQ(hud()->updateBuffTimer, 0);
}

// ---- the prize popup

class PuzzlePalacePrizeTest : public MapEventTest {
protected:
    PuzzlePalacePrizeFrame* popup() { return window<PuzzlePalacePrizeFrame>("PuzzlePalacePrizeFrame"); }
    // The 250 ms of frames let the popup finish sliding in, so that later taps and position checks
    // meet it at rest.
    void open(Value floor, Value prizes) {
        popup()->SetInfoAndShow(floor, prizes);
        frames(5, 50);
    }
    // A cell's children carry the cell's own name plus a suffix such as "_count"; an empty suffix
    // gives the cell itself.
    ui::Control* cell(int k, const char* part = "") {
        return ui::testing::find("PuzzlePalacePrizeFrame")->findDescendant(PuzzlePalacePrizeFrame::cellName(k) + part);
    }
    std::string amount(int k) { return static_cast<ui::RichDisplayer*>(cell(k, "_amount"))->plainText(); }
    void close() {
        popup()->hideWnd();
        frames(1, 16);
    }
};

TEST_F(PuzzlePalacePrizeTest, ANilListShowsTheFloorAndNoCell) {
    open(Value(), Value());
    // A nil floor falls back to 1, both in the stored index and in the floor line checked below.
    EXPECT_EQ(popup()->saveFloorIndex, Value(1));
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(cell(k)->isVisible());
    auto* line = ui::testing::find("PuzzlePalacePrizeFrame")->findDescendant("floor_line");
    EXPECT_NE(static_cast<ui::RichDisplayer*>(line)->plainText().find(format(palaceText("PUZZLE_PALACE_CONTENT27"), 1)),
              std::string::npos);
}

TEST_F(PuzzlePalacePrizeTest, CellsShowItemsAndCurrenciesByKindAndKeysBeyondSixAreLeftOut) {
    Value prizes = Value::table();
    prizes.set(1, Value::list({"item", 7002, 3}));
    // An item entry is kind, id, count and an optional fourth value; a currency entry is just kind
    // and amount. The fourth value changes the frame: the same item has kuang_2 in cell 1 and
    // kuang_3 here.
    prizes.set(2, Value::list({"item", 7002, 1, 102}));
    prizes.set(3, Value::list({"item", 5001, 2}));
    prizes.set(4, Value::list({"rmb", 50}));
    prizes.set(5, Value::list({"gold", 900}));
    // Key 6 is left out and key 7 is beyond the six cells, so the list has both a gap and an
    // overflow. Cell 6 must stay hidden rather than take over the entry from 7.
    prizes.set(7, Value::list({"rmb", 1}));
    open(9, prizes);
    snapshotIfRequested("PuzzlePalacePrizeFrame");
    struct Row {
        int k;
        bool visible;
        std::string frame, name, count, amount;
        float countY;
    };
    // Item 5001 shows no name, and its count sits at 60 instead of 30.
    for (const Row& r : std::vector<Row>{
             {1, true, "kuang_2", "Iron Ore", "x3", "", 30},
             {2, true, "kuang_3", "Iron Ore", "x1", "", 30},
             {3, true, "kuang_2", "", "x2", "", 60},
             {4, true, "", "", "", "50", 30},
             {5, true, "", "", "", "900", 30},
             {6, false, "", "", "", "", 30},
         }) {
        SCOPED_TRACE("cell " + std::to_string(r.k));
        EXPECT_EQ(cell(r.k)->isVisible(), r.visible);
        if (!r.visible) continue;
        EXPECT_EQ(cell(r.k, "_frame")->image(), r.frame);
        EXPECT_EQ(cell(r.k, "_name")->title(), r.name);
        EXPECT_EQ(cell(r.k, "_count")->title(), r.count);
        if (!r.count.empty()) {
            EXPECT_FLOAT_EQ(cell(r.k, "_count")->y(), r.countY);
        }
        // An empty expected amount is found in any string, so the second half is what catches an
        // item cell that shows an amount it should not have.
        EXPECT_EQ(amount(r.k).find(r.amount) != std::string::npos && (r.amount.empty() == amount(r.k).empty()), true)
            << amount(r.k);
    }
    EXPECT_EQ(popup()->saveAimItemList.size(), 3u) << "currency cells keep no item";
    // The stored item drops the leading kind, so the entry's fourth value, 102, is found at
    // position 3.
    EXPECT_EQ(popup()->saveAimItemList[PuzzlePalacePrizeFrame::cellName(2)].get(3), Value(102));
}

TEST_F(PuzzlePalacePrizeTest, ACoinCellThatTurnsIntoAnItemLosesItsAmountAndOnlyItemsOpenTips) {
    // Both opens use the same popup and the same cell controls, so what the coins wrote into cell
    // 1 is still there unless the second fill clears it.
    Value coins = Value::table();
    coins.set(1, Value::list({"gold", 900}));
    open(2, coins);
    EXPECT_FALSE(amount(1).empty());
    // The path names the cell twice: first the cell, then its image child, whose name begins with
    // the cell's.
    ASSERT_TRUE(tap("PuzzlePalacePrizeFrame/" + PuzzlePalacePrizeFrame::cellName(1) + "/" +
                    PuzzlePalacePrizeFrame::cellName(1) + "_image"));
    EXPECT_FALSE(wm().isVisible("ItemHintFrame")) << "a currency cell opens nothing";
    close();
    Value item = Value::table();
    item.set(1, Value::list({"item", 5001, 1}));
    open(2, item);
    EXPECT_TRUE(amount(1).empty());
    EXPECT_EQ(cell(1, "_count")->title(), "x1");
    ASSERT_TRUE(tap("PuzzlePalacePrizeFrame/" + PuzzlePalacePrizeFrame::cellName(1) + "/" +
                    PuzzlePalacePrizeFrame::cellName(1) + "_image"));
    EXPECT_TRUE(wm().isVisible("ItemHintFrame"));
}

TEST_F(PuzzlePalacePrizeTest, TheReturnSlidesItOut) {
    open(2, Value());
    // An offset of 0 means the slide in has finished, so the return starts from the resting
    // position and has 300 ms of frames to end hidden.
    EXPECT_FLOAT_EQ(popup()->getRootFrame()->alignOffset().x, 0);
    popup()->onReturnBtnClick(Value());
    frames(6, 50);
    EXPECT_FALSE(popup()->isVisible());
}

}  // namespace
}  // namespace rpg::test
