/*
 * Checks the strip of state icons on the main screen and the box that explains an icon. A "killer"
 * record goes into BuffSystem, a refresh message makes the strip read it, the points choose a tier
 * with its image, and a tap on the icon hands tier and record to the box. The strip listens for
 * that message only while it is visible in the base map state and refreshes itself when that state
 * returns. The box must be given its tier before it is shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/MainMenu/BuffInfoFrame.h"
#include "game/ui/MainMenu/MainMenuStateFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class StateAndBuffTest : public WindowTest {
protected:
    MainMenuStateFrame* strip() { return window<MainMenuStateFrame>("MainMenuStateFrame"); }
    BuffInfoFrame* info() { return window<BuffInfoFrame>("BuffInfoFrame"); }
    // The points sit in a record at the third place of the list; the tests vary nothing else in
    // it.
    static Value killer(double point) {
        return Value::list({Value("killer"), Value(1), Value::record({{"point", point}})});
    }
    // Storing the record does not reach the strip by itself. The message has to follow it, so that
    // the refresh finds the new value.
    void setKiller(const Value& record) {
        BuffSystem::getInstance()->setActBuffInfo("killer", record);
        deliver(EventDefine::ROBBER_STATUE_STATUS_REFRESHLAYER);
    }
    ui::Control* icon(int n) { return strip()->mElemList[MainMenuStateFrame::iconName(n)]; }
};

TEST_F(StateAndBuffTest, TheStripFollowsTheBaseMapState) {
    setGameStateType(state_type::LIVE_BASE_STATE);
    ASSERT_TRUE(strip()->isVisible()) << "made at the manager's start, it hears the state change";
    EXPECT_EQ(strip()->getRootFrame()->layer(), ui::Layer::Bottom);
    EXPECT_EQ(strip()->totalBuffIcon, 0) << "no killer record: an empty strip";

    // Stored without the refresh message, so the icon seen further down can come only from the
    // strip's own refresh on its return.
    BuffSystem::getInstance()->setActBuffInfo("killer", killer(40));
    for (int type : {state_type::COMBAT_BASE_STATE, state_type::LIVE_STORY_STATE}) {
        setGameStateType(type);
        EXPECT_FALSE(strip()->isVisible());
        // The hidden strip must have dropped its listener, and showing it again must not depend on
        // a message it no longer hears.
        EXPECT_TRUE(registrationsOf(strip()).count(EventDefine::ROBBER_STATUE_STATUS_REFRESHLAYER) == 0);
        setGameStateType(state_type::LIVE_BASE_STATE);
        ASSERT_TRUE(strip()->isVisible());
        EXPECT_TRUE(icon(1)->isVisible()) << "the return refreshes";
    }
}

TEST_F(StateAndBuffTest, ARefreshPutsTheStripBehindItsLayer) {
    setGameStateType(state_type::LIVE_BASE_STATE);
    ui::Control* root = strip()->getRootFrame();
    ASSERT_NE(root->parent(), nullptr);
    ui::Control* other = ui::UiSystem::get().createControl(ui::ControlType::Frame, "other_bottom");
    root->parent()->addChild(other);
    other->setLayer(ui::Layer::Bottom);
    // Puts the second window behind the strip first; the check before the refresh confirms this,
    // so the later change of order is the refresh's doing.
    other->moveToBack();
    auto firstBottom = [&] {
        for (ui::Control* c : root->parent()->childrenInDrawOrder())
            if (c->layer() == ui::Layer::Bottom) return c;
        // The cast keeps both returns of the lambda at the same type; a bare nullptr would break
        // the deduction of its return type.
        return static_cast<ui::Control*>(nullptr);
    };
    ASSERT_EQ(firstBottom(), other);
    setKiller(killer(40));
    EXPECT_EQ(firstBottom(), root) << "the strip lies beneath the other windows of its layer";
}

TEST_F(StateAndBuffTest, TheIconFollowsThePkTier) {
    setGameStateType(state_type::LIVE_BASE_STATE);
    // The points stand on both sides of the limits: up to 30 is tier 1, 31 to 90 is tier 2, and 91
    // upwards is tier 3.
    struct Case {
        double point;
        const char* image;
        int tier;
    } cases[] = {{0, "ZT_eRen", 1}, {30, "ZT_eRen", 1}, {31, "ZT_baoTu", 2}, {90, "ZT_baoTu", 2}, {91, "ZT_moTou", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        setKiller(killer(c.point));
        ASSERT_NE(icon(1), nullptr);
        EXPECT_TRUE(icon(1)->isVisible());
        EXPECT_EQ(icon(1)->image(), c.image);
        EXPECT_EQ(strip()->totalBuffIcon, 1) << "the icon is made once and reused";

        ASSERT_TRUE(tap("MainMenuStateFrame/" + MainMenuStateFrame::iconName(1)).ok);
        ASSERT_TRUE(info()->isVisible());
        EXPECT_EQ(info()->buffIndex, c.tier);
        // The box is modal and would take the tap meant for the icon in the next case.
        info()->hideWnd();
    }
    setKiller(Value());
    EXPECT_FALSE(icon(1)->isVisible()) << "the record went: the icon hides";

    // A record without a point keeps the image and opens nothing.
    setKiller(Value::list({Value("killer")}));
    EXPECT_TRUE(icon(1)->isVisible());
    ASSERT_TRUE(tap("MainMenuStateFrame/" + MainMenuStateFrame::iconName(1)).ok);
    EXPECT_FALSE(info() && info()->isVisible());
}

TEST_F(StateAndBuffTest, TheBuffInfoNamesTheTierAndTheWearOffTime) {
    // Ten points wear off in an hour, so one takes six minutes: 10 points give 1 hour and 0
    // minutes, and 95 give 570 minutes, or 9 hours and 30. With 0 points there is no time to tell
    // and another text is used.
    struct Case {
        int tier;
        double point;
        const char* name;
        std::string time;
    } cases[] = {{1, 0, "HUNDUNSHIJIE36", Localize_cns("PLAYER_PK_BUFF_TIME_TIPS1")},
                 {1, 10, "HUNDUNSHIJIE36", format(Localize_cns("PLAYER_PK_BUFF_TIME_TIPS"), 1, 0)},
                 {3, 95, "HUNDUNSHIJIE38", format(Localize_cns("PLAYER_PK_BUFF_TIME_TIPS"), 9, 30)}};
    auto* w = window<BuffInfoFrame>("BuffInfoFrame");
    std::map<int, std::string> textOfTier;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        w->setBuffIndex(c.tier, killer(c.point));
        w->showWnd();
        EXPECT_TRUE(w->getRootFrame()->isModal());
        EXPECT_EQ(w->getRootFrame()->layer(), ui::Layer::Modal) << "over the main screen's windows";
        EXPECT_EQ(w->mElemList["title"]->title(), format(Localize_cns("HUNDUNSHIJIE35"), Localize_cns(c.name)));
        EXPECT_EQ(w->mElemList["time"]->title(), c.time);
        auto* text = w->elem<ui::RichDisplayer>("context");
        // emplace keeps the text stored first for a tier, so the second showing of tier 1 is
        // compared with the first. Text added to the box without clearing it would come out
        // doubled and fail.
        EXPECT_FALSE(text->plainText().empty());
        // Shown again for its tier, the box holds the tier's text once.
        EXPECT_EQ(text->plainText(), textOfTier.emplace(c.tier, text->plainText()).first->second);
        // The box grows with its text: the height of the rows plus a margin of 10.
        EXPECT_FLOAT_EQ(text->size().h, text->allRowsHeight() + 10);
        if (c.point == 95) snapshotIfRequested("BuffInfoFrame", w->getRootFrame());
        ASSERT_TRUE(tap("BuffInfoFrame/close_btn").ok);
        EXPECT_FALSE(w->isVisible());
    }
    // A tap beside the box closes it as its close button does.
    w->showWnd();
    ui::UiSystem::get().tap(5, 5);
    EXPECT_FALSE(w->isVisible());

    // Tier 0 with no record must empty both titles, which still held the texts of tier 3 from the
    // last case.
    w->setBuffIndex(0, Value());
    w->showWnd();
    EXPECT_EQ(w->mElemList["title"]->title(), "");
    EXPECT_EQ(w->mElemList["time"]->title(), "");
    w->hideWnd();
}

TEST_F(StateAndBuffTest, ABattleTakesTheBuffInfoOutOfTheShowStack) {
    auto* w = window<BuffInfoFrame>("BuffInfoFrame");
    w->setBuffIndex(2, killer(50));
    w->showWnd();
    // Saves the shown windows, the box among them, as a battle would before covering the screen.
    // The battle message must come after this, since it is the saved snapshot that the box has to
    // be taken out of; restoring it then leaves the box hidden.
    wm().pushShowStatck();
    ASSERT_NE(wm().newestSnapshot(), nullptr);
    ASSERT_TRUE(wm().newestSnapshot()->orderOf(w).has_value());
    deliver(EventDefine::COMBAT_BEGIN);
    EXPECT_FALSE(wm().newestSnapshot()->orderOf(w).has_value());
    wm().popShowStatck();
    EXPECT_FALSE(w->isVisible()) << "it does not come back after the battle";
}

}  // namespace
}  // namespace rpg::test
