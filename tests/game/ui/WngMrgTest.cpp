/*
 * Exercises the window manager: making windows from their registry entries, showing and hiding
 * them with the game state, saving and restoring the shown set on a stack of snapshots, and
 * applying the rules that tie windows to each other. Cases act through wm() or by delivering
 * events, then check visibility, show order, parents and logged lines. SetUp registers two entries
 * for the tests under a separate state. An error line a case provokes is announced with
 * expectErrorLine before the call that logs it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ModuleTable.h"
#include "game/logic/GameLogic.h"
#include "game/logic/LayerClass.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Team/SacrificeFrame.h"
#include "launch/Boot.h"
#include "support/WindowTest.h"
#include "WindowEvents.h"

namespace rpg::test {

// A window of the tests' own, whose module counts its runs.
class ProbeFrame : public StandInWnd {
    RPG_CLASS(ProbeFrame)
};

namespace {

using Names = std::vector<std::string>;

// File-wide because the module loader is a plain function with no fixture to reach; SetUp sets it
// back to zero for each test.
int g_probeRuns = 0;
// Plays the part of a window's script module: it counts the run and defines the ProbeFrame class
// on top of BaseWnd, which is what the manager looks for after loading the module.
void loadProbeFrameModule() {
    ++g_probeRuns;
    redefine<ProbeFrame>(BaseWnd::requireClass());
}

constexpr int kTestState = 90;
// The main-screen windows checked as one group. The chat strip is left out because it follows
// MiniChatFrame by a relation rule.
const char* const kHud[] = {"MainMenuFrame", "SecondMenuButton", "MainTopFrame", "MiniChatFrame"};

class WngMrgTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The tests' own entries, in a state of their own: a window whose module defines it, and one
        // whose module defines nothing.
        WndsMap.add(kTestState, {.name = "ProbeFrame", .mode = LOAD_ALWAYS, .path = "Test/ProbeFrame"});
        WndsMap.add(kTestState, {.name = "GhostFrame", .mode = LOAD_ALWAYS, .path = "Test/GhostFrame"});
        eng().modules().add("script/game/logic/ui/Test/ProbeFrame", &loadProbeFrameModule);
        // Loading this module succeeds but leaves no class behind, so the making of GhostFrame
        // fails at the step after the load.
        eng().modules().add("script/game/logic/ui/Test/GhostFrame", [] {});
        // A class defined in an earlier test is still there, and the module would then not run
        // again. Resetting it makes the run counts start from the same point in each test.
        if (ProbeFrame::Class()) resetClass("ProbeFrame");
        g_probeRuns = 0;
    }

    // Makes the window if it doesn't exist yet. Where a test must find out whether a window was
    // made, it has to use findMadeWindow instead.
    BaseWnd* win(const std::string& name) { return window<BaseWnd>(name); }
    bool shown(const std::string& name) { return wm().isVisible(name); }
    // Sorted by class name, so expected lists must be alphabetical, and the result says nothing
    // about the order of showing.
    Names visible() {
        Names out;
        for (BaseWnd* w : wm().windowList())
            if (w->isVisible()) out.push_back(w->classname());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Counts lines that are at error level and also contain the text, so a repeated error can be
    // told from a single one.
    int errorLines(const std::string& text) {
        int n = 0;
        for (const auto& l : log().lines()) n += l.level == engine::LogLevel::Error && l.text.find(text) != std::string::npos;
        return n;
    }
    void expectHud(bool on) {
        for (const char* name : kHud) EXPECT_EQ(shown(name), on) << name;
    }
};

TEST_F(WngMrgTest, AWindowIsMadeOnceFromItsEntryAndAFailureKeepsNothing) {
    BaseWnd* probe = win("ProbeFrame");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(win("ProbeFrame"), probe);
    // Two lookups but one run of the module: the second returned the window kept by the first.
    EXPECT_EQ(g_probeRuns, 1);
    ASSERT_TRUE(probe->info.has_value());
    EXPECT_EQ(probe->info->path, "Test/ProbeFrame");
    EXPECT_FALSE(probe->isLoaded()) << "making a window does not load it";

    BaseWnd* copy = wm().createWindow("ProbeFrame");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, probe);
    EXPECT_EQ(win("ProbeFrame"), probe) << "a window made apart is not kept";
    // The manager keeps no hold on a window from createWindow, so the caller has to delete it.
    Delete(copy);

    expectErrorLine("WngMrg.getWindow NoSuchFrame info not exsit");
    expectErrorLine("WngMrg.showWindow NoSuchFrame");
    expectErrorLine("WngMrg.hideWindow NoSuchFrame");
    expectErrorLine("WngMrg.isVisible NoSuchFrame");
    // With an unknown name the getter gives null, show and hide do nothing, and isVisible says
    // false; each logs its own line.
    EXPECT_EQ(win("NoSuchFrame"), nullptr);
    wm().showWindow("NoSuchFrame");
    wm().hideWindow("NoSuchFrame");
    EXPECT_FALSE(wm().isVisible("NoSuchFrame"));

    expectErrorLine("WngMrg.getWindow _G[GhostFrame] not exsit");
    EXPECT_EQ(win("GhostFrame"), nullptr);
    EXPECT_EQ(win("GhostFrame"), nullptr);
    EXPECT_EQ(errorLines("_G[GhostFrame] not exsit"), 2) << "nothing is kept, so each call tries again";
    // Asked through findMadeWindow, since win() would try to make the window a third time.
    EXPECT_EQ(wm().findMadeWindow("GhostFrame"), nullptr);

    // A parent that cannot be made leaves the window without one.
    wm().showWindow("DealFrame", "NoSuchFrame");
    // The second argument names the parent. Failing to make it must not stop the window itself
    // from being shown.
    EXPECT_TRUE(shown("DealFrame"));
    EXPECT_EQ(win("DealFrame")->getRelateParent(), nullptr);
}

TEST_F(WngMrgTest, AWindowIsCalledByItsRegisteredNameAndAnUnknownNameOrOperationIsAnErrorLine) {
    // The top-up screen is made on the call and opens on the tab the call names.
    EXPECT_EQ(wm().findMadeWindow("PayFrame"), nullptr);
    EXPECT_TRUE(wm().callWindow("PayFrame", "showPayFrame", Value(2)).truthy());
    EXPECT_TRUE(shown("PayFrame"));

    expectErrorLine("WngMrg.getWindow NoSuchFrame info not exsit");
    expectErrorLine("WngMrg.callWindow NoSuchFrame showPayFrame");
    // Both failures come back as nil, for a window that isn't registered and for an operation it
    // lacks, while the successful call above gave a truthy value.
    EXPECT_TRUE(wm().callWindow("NoSuchFrame", "showPayFrame", Value(2)).isNil());
    expectErrorLine("PayFrame has no operation noSuchOperation");
    EXPECT_TRUE(wm().callWindow("PayFrame", "noSuchOperation").isNil());
    EXPECT_TRUE(shown("PayFrame")) << "an unknown operation changes nothing";
}

TEST_F(WngMrgTest, TheTypedGetterRefusesAWindowOfAnotherClass) {
    ASSERT_NE(window<SacrificeFrame>("SacrificeFrame"), nullptr);
    expectErrorLine("WngMrg.getWindow DealFrame is DealFrame, not SacrificeFrame");
    // The window exists but is of another class, so the typed getter returns null instead of
    // handing out a pointer of the wrong type.
    EXPECT_EQ(window<SacrificeFrame>("DealFrame"), nullptr);
}

TEST_F(WngMrgTest, TheWelfareHubLoadsItsThirteenPagesInOrderBeforeItsOwnModule) {
    // With the class already defined the modules would not be loaded again, so it is reset to make
    // this a first load.
    if (findClass("WelfareGetFrame")) resetClass("WelfareGetFrame");
    standInModuleRuns().clear();
    ASSERT_NE(win("WelfareGetFrame"), nullptr);
    const auto& pages = FrameDelayLoadMap.at("WelfareGetFrame");
    EXPECT_EQ(pages.size(), 13u);
    EXPECT_EQ(pages.front(), "Activity/Welfare/EverydayWindow");
    // The class name is the last part of the page's path: "Activity/Welfare/EverydayWindow" must
    // have defined EverydayWindow.
    for (const auto& page : pages) EXPECT_NE(findClass(page.substr(page.rfind('/') + 1)), nullptr) << page;
    // Every page is built: no stand-in module runs with the hub's.
    EXPECT_TRUE(standInModuleRuns().empty());
}

TEST_F(WngMrgTest, TheStateWindowsFollowTheStateEvents) {
    // The game state's start showed its main-screen windows and, through them, the chat strip.
    expectHud(true);
    EXPECT_TRUE(shown("ChatTraceFrame"));
    EXPECT_FALSE(shown("MsgWaitingFrame")) << "the Common group is shown by no state";
    // The windows marked for it were made at the start, without loading.
    for (const char* name : {"MsgWaitingFrame", "LoginLogoFrame", "FightFrame", "FightTimeFrame", "TeamMainMenuFrame"}) {
        // findMadeWindow is needed here, because win() would make the window and the check would
        // pass by itself.
        BaseWnd* w = wm().findMadeWindow(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->isLoaded()) << name;
    }

    wm().showWindow("DealFrame");
    // Makes sure the window does not exist before the state ends, so that finding it afterwards
    // shows the end of the state made it.
    ASSERT_EQ(wm().findMadeWindow("BrokenHistroyMenuFrame"), nullptr);
    deliver(EventDefine::PRECEDURE_DEACTIVE, Value::record({{"state", PRECEDURE_GAME}}));
    expectHud(false);
    EXPECT_FALSE(shown("DealFrame"));
    // The end of a state hides its windows and unloads those not marked to stay loaded: DealFrame
    // loses its load, MainMenuFrame keeps it.
    EXPECT_FALSE(win("DealFrame")->isLoaded()) << "unloaded with its state";
    EXPECT_TRUE(win("MainMenuFrame")->isLoaded()) << "kept loaded";
    EXPECT_NE(wm().findMadeWindow("BrokenHistroyMenuFrame"), nullptr) << "the state's windows never made are made at its end";

    // With the switch off, the start of a state shows none of its windows. The event is delivered
    // again after switching back on, since that is what shows them.
    wm().setShowStateWindow(false);
    deliver(EventDefine::PRECEDURE_ACTIVE, Value::record({{"state", PRECEDURE_GAME}}));
    expectHud(false);
    wm().setShowStateWindow(true);
    deliver(EventDefine::PRECEDURE_ACTIVE, Value::record({{"state", PRECEDURE_GAME}}));
    expectHud(true);
    // A state without any windows registered; the call only has to return.
    deliver(EventDefine::PRECEDURE_ACTIVE, Value::record({{"state", 999}}));
}

TEST_F(WngMrgTest, APopBringsBackWhatThePushSavedInTheOrderItWasShown) {
    WindowEventLog events;
    wm().showWindow("DealFrame");
    wm().showWindow("SacrificeFrame");
    wm().showWindow("MsgWaitingFrame");
    // The order grows with each show, so DealFrame, shown first, has the lower number. The
    // snapshot must keep this number for the restore to follow it.
    int dealOrder = win("DealFrame")->getShowOrder();
    ASSERT_LT(dealOrder, win("SacrificeFrame")->getShowOrder());

    PushUIShow(nullptr);
    EXPECT_TRUE(visible().empty()) << "every window is hidden, the common ones too";
    ASSERT_EQ(wm().showStackDepth(), 1u);
    EXPECT_FALSE(wm().newestSnapshot()->orderOf(win("MsgWaitingFrame"))) << "common windows are not saved";
    EXPECT_EQ(wm().newestSnapshot()->orderOf(win("DealFrame")), dealOrder);

    // Drops the events of the shows and the push, so that the list read below holds the restore
    // alone.
    events.lines.clear();
    PopUIShow(nullptr);
    EXPECT_EQ(wm().showStackDepth(), 0u);
    // It was hidden by the push but not saved, so the pop has nothing to bring it back from.
    EXPECT_FALSE(shown("MsgWaitingFrame"));
    // Shown back by ascending saved order: the main screen first, as it was shown first, then the
    // two windows; the chat strip, saved too, is shown by the mini chat button's rule on the way, and
    // the strips that show in the base map state were saved with the main screen.
    Names back = events.named(EventDefine::UI_SHOW_START);
    EXPECT_EQ(back, (Names{"MainMenuFrame", "SecondMenuButton", "MainTopFrame", "MiniChatFrame", "ChatTraceFrame",
                           "NoticeListEntryFrame", "MainMenuStateFrame", "ActivityDynamicFrame", "DealFrame", "SacrificeFrame"}));
}

TEST_F(WngMrgTest, TwoPushesAndTwoPopsRestoreTheNewerSetFirst) {
    wm().showWindow("DealFrame");
    wm().pushShowStatck();
    wm().showWindow("BrokenHistroyMenuFrame");
    // This snapshot holds BrokenHistroyMenuFrame alone, because the first push had already hidden
    // DealFrame and the main screen.
    wm().pushShowStatck();
    EXPECT_EQ(wm().showStackDepth(), 2u);

    wm().popShowStatck();
    EXPECT_EQ(visible(), (Names{"BrokenHistroyMenuFrame"}));
    wm().popShowStatck();
    EXPECT_FALSE(shown("BrokenHistroyMenuFrame")) << "the pop hides what is shown before it restores";
    EXPECT_TRUE(shown("DealFrame"));
    expectHud(true);
    EXPECT_EQ(wm().showStackDepth(), 0u);
    wm().popShowStatck();
    EXPECT_TRUE(shown("DealFrame")) << "a pop without a stack does nothing";
}

TEST_F(WngMrgTest, ExceptListsRemovalsAndAddsShapeWhatComesBack) {
    wm().showWindow("DealFrame");
    wm().showWindow("SacrificeFrame");
    wm().showWindow("WorldMapFrame");
    // Hidden and restored like the others except for this flag, which the pop has to respect.
    win("WorldMapFrame")->bAutoReshow = false;
    // There has to be a snapshot to add to; without one the call is refused with false.
    EXPECT_FALSE(wm().addHideStatck(win("BrokenHistroyMenuFrame"), false)) << "no stack yet";

    wm().pushShowStatck({"SacrificeFrame"});
    EXPECT_FALSE(shown("SacrificeFrame")) << "a window on the push's list is hidden but not saved";
    // Both calls change the snapshot and not the screen: DealFrame is taken out of the set to
    // restore, and a window that was not shown at the push is put in.
    wm().removeShowStatck(win("DealFrame"));
    EXPECT_TRUE(wm().addHideStatck(win("BrokenHistroyMenuFrame"), false));

    wm().showWindow("ChangeCharacterFrame");
    wm().popShowStatck({"ChangeCharacterFrame"});
    EXPECT_TRUE(shown("ChangeCharacterFrame")) << "a window on the pop's list is not hidden";
    EXPECT_FALSE(shown("SacrificeFrame"));
    EXPECT_FALSE(shown("DealFrame")) << "removed from the snapshot";
    EXPECT_FALSE(shown("WorldMapFrame")) << "its own setting keeps it from coming back";
    EXPECT_TRUE(shown("BrokenHistroyMenuFrame")) << "added to the snapshot";
    expectHud(true);

    // With two snapshots, isFirst adds to the oldest one.
    wm().pushShowStatck();
    // Everything is hidden already, yet this push still adds a snapshot, which makes the oldest
    // and the newest two different ones.
    wm().pushShowStatck();
    EXPECT_TRUE(wm().addHideStatck(win("DealFrame"), true));
    wm().popShowStatck();
    // The first pop takes the newest snapshot, which lacks DealFrame; the window returns with the
    // second pop, from the oldest.
    EXPECT_FALSE(shown("DealFrame"));
    wm().popShowStatck();
    EXPECT_TRUE(shown("DealFrame"));
}

TEST_F(WngMrgTest, HidingAllButOneSparesTheMainScreenUnlessToldAndNothingHappensInAFight) {
    wm().showWindow("MsgWaitingFrame");
    wm().showWindow("DealFrame");
    wm().showWindow("BrokenHistroyMenuFrame");
    // Made but not shown. The key window has to exist beforehand, because the call shows one
    // already made and doesn't make one, as the WorldMapFrame step below checks.
    win("SacrificeFrame");

    // The chat strip is no main-screen window of its own: it goes with the others.
    wm().hideOtherWndExceptKeyWnd("SacrificeFrame", false);
    // With false the main screen stays. MsgWaitingFrame, a common window, stays under either
    // setting.
    EXPECT_EQ(visible(), (Names{"MainMenuFrame", "MainTopFrame", "MiniChatFrame", "MsgWaitingFrame", "SacrificeFrame",
                                "SecondMenuButton"}));
    EXPECT_EQ(win("SacrificeFrame")->getRelateParent(), nullptr);

    {
        WindowEventLog events;
        wm().hideOtherWndExceptKeyWnd("SacrificeFrame", true);
        EXPECT_TRUE(events.of("SacrificeFrame").empty()) << "the shown key window is left as it is";
    }
    // With true the main-screen windows go as well.
    EXPECT_EQ(visible(), (Names{"MsgWaitingFrame", "SacrificeFrame"}));

    wm().showWindow("DealFrame");
    setFight(true);
    wm().hideOtherWndExceptKeyWnd("SacrificeFrame", true);
    // During a fight the call does nothing at all, so a window other than the key one stays shown.
    EXPECT_TRUE(shown("DealFrame"));
    setFight(false);

    wm().hideOtherWndExceptKeyWnd("WorldMapFrame", true);
    EXPECT_EQ(wm().findMadeWindow("WorldMapFrame"), nullptr) << "a key window never made is not made";
    // The others are hidden even though the key window was not there to show, so SacrificeFrame
    // and DealFrame are both gone.
    EXPECT_EQ(visible(), (Names{"MsgWaitingFrame"}));
}

TEST_F(WngMrgTest, TheRelationRulesShowAndHideTheNamedWindows) {
    wm().hideWindow("MiniChatFrame");
    EXPECT_FALSE(shown("ChatTraceFrame"));
    wm().showWindow("MiniChatFrame");
    EXPECT_TRUE(shown("ChatTraceFrame"));

    // The wing-skill bar stays shown only while the hero's wings fight.
    WingSystem::getInstance()->setActive(true);
    WingSystem::getInstance()->setWingInfo(
        Value::record({{"state", opWingState::On}, {"skillList", Value::list({101})}}));
    // Puts a fighter with the hero's id in the wing position on the left side. Together with the
    // active wing in state On, this meets the bar's condition to stay shown with FightFrame.
    FightSystem::getInstance()->placeFighter(
        {.side = fightSide::FIGHT_LEFT, .pos = WING_FIGHTER_POS, .combatId = 70, .roleId = GetHeroProperty("id").toInteger()});
    wm().showWindow("FightFrame");
    EXPECT_TRUE(shown("FightFunnalFrame"));
    // The dialog hides FightFrame, and the wing-skill bar goes with it; hiding the dialog brings
    // both back.
    wm().showWindow("MovieFightDialogFrame");
    EXPECT_FALSE(shown("FightFrame"));
    EXPECT_FALSE(shown("FightFunnalFrame"));
    wm().hideWindow("MovieFightDialogFrame");
    EXPECT_TRUE(shown("FightFrame"));
    EXPECT_TRUE(shown("FightFunnalFrame"));

    wm().showWindow("FightTimeFrame");
    wm().showWindow("FightPrizeFrame");
    EXPECT_FALSE(shown("FightFrame"));
    EXPECT_FALSE(shown("FightTimeFrame"));
    wm().hideWindow("FightPrizeFrame");
    EXPECT_FALSE(shown("FightFrame")) << "the victory screen's hide shows nothing";
    // The victory screen left FightFrame hidden, so it is shown by hand; otherwise the check after
    // FightLostFrame would pass without testing anything.
    wm().showWindow("FightFrame");
    wm().showWindow("FightLostFrame");
    EXPECT_FALSE(shown("FightFrame"));

    wm().showWindow("TaskFrame");
    EXPECT_FALSE(shown("SecondMenuButton"));
    wm().hideWindow("TaskFrame");
    EXPECT_TRUE(shown("SecondMenuButton"));
}

TEST_F(WngMrgTest, WindowsOnTheNoWalkListStopTheHeroWhereItStands) {
    wm().showWindow("BrokenHistroyMenuFrame");
    // This window is not on the list, so its show must not touch the hero.
    EXPECT_TRUE(heroCalls().empty());
    wm().showWindow("SubordinateInfoFrame");
    // The hero is stopped first and then sent a move to 12 34, the place where it already stands.
    EXPECT_EQ(heroCalls(), (Names{"moveStop", "Command_Move 12 34"}));

    // The tip system's dialog is made by the tip system itself, outside the registry.
    ConfirmFrame::description().load();
    auto* dialog = ConfirmFrame::New();
    track(dialog);
    // Shown by its own showWnd and not by name through the manager, so the rule has to act on the
    // show itself. It adds the same two calls, which makes four.
    dialog->showWnd();
    EXPECT_EQ(heroCalls().size(), 4u);
    EXPECT_EQ(heroCalls().back(), "Command_Move 12 34");
}

TEST_F(WngMrgTest, AReloadMakesTheWindowAnewFromItsModuleAndShowsItAgain) {
    wm().showWindow("ProbeFrame");
    BaseWnd* old = win("ProbeFrame");
    ASSERT_EQ(g_probeRuns, 1);
    // The old window is retired by the reload and can still be asked about it below; the name now
    // leads to the new one.
    wm().reloadWindow("ProbeFrame");
    BaseWnd* fresh = win("ProbeFrame");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(old->isRetired());
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(g_probeRuns, 2) << "the window's module runs again";
    EXPECT_EQ(control("ProbeFrame"), fresh->getRootFrame()) << "one frame of that name, the new window's";

    // A hidden window comes back loaded and hidden; the delayed modules do not run again.
    if (findClass("WelfareGetFrame")) resetClass("WelfareGetFrame");
    win("WelfareGetFrame");
    // Cleared after the first making, so that module runs from the reload alone would show up.
    standInModuleRuns().clear();
    wm().reloadWindow("WelfareGetFrame");
    EXPECT_TRUE(standInModuleRuns().empty()) << "the delayed pages' modules do not run again";
    EXPECT_TRUE(win("WelfareGetFrame")->isLoaded());
    EXPECT_FALSE(shown("WelfareGetFrame"));
}

TEST_F(WngMrgTest, WalksGoOverACopyWhileTheRulesMakeWindowsOnTheWay) {
    // Rules of the tests' own, naming every window of the game state not made yet: the walks make
    // them as they go, enough of them to move the manager's list in memory while windows made
    // after the one whose rule runs are still to be walked.
    wm().showWindow("DealFrame");
    wm().showWindow("BrokenHistroyMenuFrame");
    // The windows shown without the pet they need say so, as they must.
    expectBareShowLines();
    Names unmade;
    for (const auto& e : WndsMap.stateGroup(PRECEDURE_GAME)->entries)
        if (!wm().findMadeWindow(e.name) && e.name != "DealFrame" && e.name != "SacrificeFrame") unmade.push_back(e.name);
    // Guards the setup: with too few windows left to make, the manager's list might not have to
    // move, and the walks would not be put to the test.
    ASSERT_GT(unmade.size(), 40u);
    // One half is made while windows are being hidden, the other while one is being shown.
    Names half(unmade.begin(), unmade.begin() + unmade.size() / 2), rest(unmade.begin() + unmade.size() / 2, unmade.end());
    // Hiding DealFrame shows the first half, so the push sets this rule off in the middle of its
    // own walk.
    WndsOpenRelationMap["DealFrame"] = {.hide = {.Mutex = half}};
    // Showing SacrificeFrame shows the second half, which makes those windows on the way.
    WndsOpenRelationMap["SacrificeFrame"] = {.show = {.Relation = rest}};
    size_t before = wm().windowList().size();
    wm().pushShowStatck();
    EXPECT_GT(wm().windowList().size(), before);
    EXPECT_TRUE(shown(half.front())) << "shown by the rule after the walk had passed it";
    // Shown only after the push had begun to hide things, so it must not be taken for part of the
    // saved set.
    EXPECT_FALSE(wm().newestSnapshot()->orderOf(win(half.front())));

    // Clears what the rule left shown before the second rule is set off.
    for (const auto& name : half) wm().hideWindow(name);
    wm().showWindow("SacrificeFrame");
    wm().popShowStatck();
    EXPECT_TRUE(shown("DealFrame"));

    // DealFrame is shown again after the pop, so hiding it here sets off its rule once more, now
    // during the walk that hides all but one window.
    wm().hideOtherWndExceptKeyWnd("SacrificeFrame", true);
    EXPECT_TRUE(shown("SacrificeFrame"));
}

TEST_F(WngMrgTest, TheManagerDestroyedWhileWindowsAreShownTakesThemAndTheirFramesAlong) {
    wm().showWindow("DealFrame");
    win("DealFrame")->pushShowWnd("SacrificeFrame", false);
    wm().showWindow("FightFrame");
    wm().showWindow("ItemBeiBaoFrame");
    ASSERT_NE(control("FightFrame"), nullptr);
    WngMrg* old = &wm();
    WngMrg::releaseInstance();
    EXPECT_FALSE(old->getWngMrgRunState());
    for (const char* name : {"DealFrame", "SacrificeFrame", "FightFrame", "FightFunnalFrame", "ItemBeiBaoFrame",
                             "MainMenuFrame"})
        EXPECT_EQ(control(name), nullptr) << name;
    // The handlers of both the manager and its windows must be gone, or a later event would call
    // into destroyed objects.
    EXPECT_EQ(EventManager::getInstance()->handlerCount(EventDefine::UI_SHOW), 0u);
    EXPECT_EQ(EventManager::getInstance()->handlerCount(EventDefine::COMBAT_GUIDE_FREEZE), 0u);
    frames(2, 16);
    // Events a gone window listened to reach nobody.
    deliver(EventDefine::COMBAT_GUIDE_FREEZE, Value::record({{"isFreeze", true}}));
    deliver(EventDefine::PRECEDURE_ACTIVE, Value::record({{"state", PRECEDURE_GAME}}));
    // The state event above found nobody to show the main screen, and the manager that wm() gives
    // here starts with an empty list.
    EXPECT_TRUE(wm().windowList().empty()) << "a new manager has made nothing";
}

TEST_F(WngMrgTest, IconOpenLoadedWindowsLoadsAndShowsByName) {
    // The result tells whether the window could be shown: true for a registered name, false for an
    // unknown one, which also logs the getter's line.
    EXPECT_TRUE(Icon_OpenLoadedWindows("BrokenHistroyMenuFrame"));
    EXPECT_TRUE(shown("BrokenHistroyMenuFrame"));
    expectErrorLine("WngMrg.getWindow NoSuchFrame info not exsit");
    EXPECT_FALSE(Icon_OpenLoadedWindows("NoSuchFrame"));
}

}  // namespace
}  // namespace rpg::test
