/*
 * Drives the update notice through the two hook calls the game logic uses, setUpdateList and then
 * onEnterGameCheck, and reads back visibility, time and body. Whether the window shows depends on
 * the global g_VersionChange, on the notes handed over before the entry check and on a running
 * fight. The teardown clears the global, so a test that sets it does not change the next one.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "game/logic/GameLogic.h"
#include "game/logic/WindowHooks.h"
#include "game/ui/MainMenu/MenuWindowTest.h"
#include "game/ui/MainMenu/UpdateNoticeFrame.h"
#include "launch/Boot.h"

namespace rpg::test {
namespace {

class UpdateNoticeTest : public MenuWindowTest {
protected:
    void TearDown() override {
        g_VersionChange = false;
        MenuWindowTest::TearDown();
    }
    UpdateNoticeFrame* notice() { return window<UpdateNoticeFrame>("UpdateNoticeFrame"); }
    // What the game-logic layer does: hand the notes over, then check at the hero's entry.
    void handNotes(const Value& notes) { windowHooks().callWindow("UpdateNoticeFrame", "setUpdateList", notes); }
    void enterGame() { windowHooks().callWindow("UpdateNoticeFrame", "onEnterGameCheck", Value::table()); }
    // A list with one entry, which is itself a list of time and body. The no-notice cases vary
    // this shape by dropping the body or the whole list.
    static Value notes(const std::string& time, const std::string& body) {
        return Value::list({Value::list({time, body})});
    }
    std::string body() { return dynamic_cast<ui::RichDisplayer*>(control("UpdateNoticeFrame/content"))->plainText(); }
    std::string timeText() { return control("UpdateNoticeFrame/updateTime")->title(); }
};

TEST_F(UpdateNoticeTest, AVersionChangeShowsTheNotesOncePerRun) {
    g_VersionChange = true;
    handNotes(notes("2026-12-01", "first line\nsecond line"));
    enterGame();
    ASSERT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice()->getRootFrame()->layer(), ui::Layer::Effect) << "over the main screen";
    EXPECT_EQ(timeText(), "2026-12-01");
    EXPECT_EQ(body(), "first line\nsecond line");
    press("UpdateNoticeFrame/close_btn");
    EXPECT_FALSE(notice()->isVisible());
    enterGame();
    EXPECT_FALSE(notice()->isVisible()) << "once per run";
}

TEST_F(UpdateNoticeTest, EnteringDuringABattleWaitsForItsEnd) {
    g_VersionChange = true;
    handNotes(notes("v2", "one line only"));
    setFight(true);
    enterGame();
    EXPECT_FALSE(notice()->isVisible()) << "never over a battle";
    setFight(false);
    ASSERT_TRUE(notice()->isVisible());
    EXPECT_EQ(body(), "one line only");
}

TEST_F(UpdateNoticeTest, WithoutAChangeOrWithoutNotesNothingShowsByItself) {
    const struct {
        bool changed;
        // Three ways to get no notice: full notes without a version change, a change whose entry
        // has a time but no body, and a change with an empty value in place of the list.
        Value first;
    } cases[] = {{false, notes("v2", "a")}, {true, Value::list({Value::list({"v2"})})}, {true, Value()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changed);
        // The rounds share one window, so bShow is put back before each of them.
        notice()->bShow = false;
        g_VersionChange = c.changed;
        handNotes(c.first);
        enterGame();
        EXPECT_FALSE(notice()->isVisible());
        handNotes(notes("v3", "later"));
        enterGame();
        EXPECT_FALSE(notice()->isVisible()) << "notes handed in later do not show by themselves";
    }
}

TEST_F(UpdateNoticeTest, TheSettingsWindowShowsItOnDemand) {
    // Neither setUpdateList nor onEnterGameCheck has run here, so what the window shows is its
    // content without notes.
    ASSERT_TRUE(Icon_OpenLoadedWindows("SystemSettingFrame"));
    settle();
    press("SystemSettingFrame/btn_1");
    ASSERT_TRUE(notice()->isVisible()) << "no version change needed";
    EXPECT_EQ(body(), "") << "no notes: an empty body";
    EXPECT_EQ(timeText(), Localize_cns("TOWER_DESCRIB"));}

}  // namespace
}  // namespace rpg::test
