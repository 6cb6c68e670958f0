/*
 * Pins down the rules that windows share through BaseWnd: loading on first show, show orders,
 * parent and child relations, hiding, unloading and deletion. Three probe windows without
 * behaviour of their own are registered afresh for each test, and real windows step in where
 * another load mode or a real control is needed. Most tests drive windows through showWnd and
 * hideWnd, then compare visibility, relations and the recorded event lines. Time moves only when a
 * test calls frames, so timed behaviour can be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include "core/ScriptError.h"
#include "engine/ModuleTable.h"

#include "engine/ui/UiSystem.h"
#include "game/ui/Common/CommonTipsFrame.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "launch/framework/Timer.h"
#include "support/WindowTest.h"
#include "WindowEvents.h"

namespace rpg::test {

// Plain windows of the tests' own, so the framework's rules are tried on windows without behaviour
// of their own.
class ProbeAFrame : public StandInWnd {
    RPG_CLASS(ProbeAFrame)
};
class ProbeBFrame : public StandInWnd {
    RPG_CLASS(ProbeBFrame)
};
class ProbeCFrame : public StandInWnd {
    RPG_CLASS(ProbeCFrame)
};

namespace {

using Calls = std::vector<std::string>;

// The login state shows no window by itself, so the first window a test shows takes order 100.
class BaseWndTest : public WindowTest {
protected:
    // Set in the constructor because WindowTest::SetUp runs after it and needs the state in place
    // by then.
    BaseWndTest() { startState = PRECEDURE_LOGIN; }
    void SetUp() override {
        WindowTest::SetUp();
        addProbe<ProbeAFrame>("ProbeAFrame");
        addProbe<ProbeBFrame>("ProbeBFrame");
        addProbe<ProbeCFrame>("ProbeCFrame");
    }
    // Makes T available as a window under the given name: an entry in WndsMap says how and from
    // where to load it, and a module under the matching script path defines the class on top of
    // BaseWnd. The two paths must agree on the "Test/" part.
    template <class T>
    void addProbe(const std::string& name) {
        WndsMap.add(PRECEDURE_GAME, {.name = name, .mode = LOAD_RECYCLE_STATE, .path = "Test/" + name});
        eng().modules().add("script/game/logic/ui/Test/" + name, [] { redefine<T>(BaseWnd::requireClass()); });
        // The class may already exist, for instance from an earlier test in the same process; it
        // is then reset so that this test does not start from the old one.
        if (T::Class()) resetClass(name);
    }

    StandInWnd* win(const std::string& name) { return window<StandInWnd>(name); }
    BaseWnd* wnd(const std::string& name) { return window<BaseWnd>(name); }
    std::vector<std::string> childrenOf(BaseWnd* w) {
        std::vector<std::string> out;
        for (BaseWnd* c : w->getRelateChildren()) out.push_back(c->classname());
        return out;
    }
};

TEST_F(BaseWndTest, FirstShowLoadsThenAnnouncesAndASecondShowDoesNothing) {
    WindowEventLog events;
    StandInWnd* deal = win("ProbeBFrame");
    ASSERT_NE(deal, nullptr);
    EXPECT_FALSE(deal->isLoaded());
    EXPECT_EQ(deal->getRootFrame(), nullptr);

    deal->showWnd();
    // The order matters to listeners: the frame is loaded before UI_SHOW_START, and UI_SHOW comes
    // last, after the window's own onShow.
    EXPECT_EQ(events.of("ProbeBFrame"),
              (Calls{"ProbeBFrame.onLoad", "UI_SHOW_START ProbeBFrame", "ProbeBFrame.onShow", "UI_SHOW ProbeBFrame"}));
    EXPECT_TRUE(deal->isVisible());
    ASSERT_NE(deal->getRootFrame(), nullptr);
    EXPECT_EQ(deal->getRootFrame()->name(), "ProbeBFrame");
    EXPECT_TRUE(deal->getRootFrame()->isShown());
    EXPECT_EQ(deal->getShowOrder(), 100);

    deal->showWnd();
    // Still the four lines of the first show, so the second one neither loaded nor announced
    // anything.
    EXPECT_EQ(events.lines.size(), 4u);
    EXPECT_EQ(deal->getShowOrder(), 100);
    EXPECT_EQ(deal->callCount("onLoad"), 1);
}

TEST_F(BaseWndTest, ShowOrdersRiseFromOneHundredInTheOrderWindowsShow) {
    BaseWnd* a = wnd("ProbeAFrame");
    BaseWnd* b = wnd("ProbeBFrame");
    a->showWnd();
    b->showWnd();
    EXPECT_EQ(a->getShowOrder(), 100);
    EXPECT_EQ(b->getShowOrder(), 101);
    a->hideWnd();
    a->showWnd();
    // A window gets a new number when it is shown again, not its old 100, which puts it above b at
    // 101. ORDER_SEED holds the next number to give out, so three shows leave it at 103.
    EXPECT_EQ(a->getShowOrder(), 102);
    EXPECT_EQ(ORDER_SEED, 103);
}

TEST_F(BaseWndTest, ShowingWithAnotherParentMovesTheWindowAndNoParentDetachesIt) {
    BaseWnd* a = wnd("ProbeAFrame");
    BaseWnd* b = wnd("ProbeBFrame");
    BaseWnd* c = wnd("ProbeCFrame");
    a->showWnd();
    b->showWnd();
    c->showWnd(a);
    EXPECT_EQ(c->getRelateParent(), a);
    EXPECT_EQ(childrenOf(a), Calls{"ProbeCFrame"});

    int order = c->getShowOrder();
    c->showWnd(b);
    EXPECT_EQ(c->getRelateParent(), b);
    EXPECT_TRUE(childrenOf(a).empty());
    EXPECT_EQ(childrenOf(b), Calls{"ProbeCFrame"});
    EXPECT_EQ(c->getShowOrder(), order) << "a shown window keeps its order when it changes parent";

    // Leaving out the parent is not neutral: on a shown window it cuts the existing relation.
    c->showWnd();
    EXPECT_EQ(c->getRelateParent(), nullptr);
    EXPECT_TRUE(childrenOf(b).empty());

    c->addRelateChild(a);
    c->addRelateChild(a);
    EXPECT_EQ(childrenOf(c), Calls{"ProbeAFrame"}) << "a child is listed once";
    c->removeRelateChild(a);
    EXPECT_TRUE(childrenOf(c).empty());
}

TEST_F(BaseWndTest, PushAndPopWalkTheChainAndHideClosesIt) {
    BaseWnd* a = wnd("ProbeAFrame");
    a->showWnd();
    // The second argument decides whether the opener is hidden, true here; either way the opener
    // becomes the parent of the pushed window, which is how popShowWnd finds its way back.
    a->pushShowWnd("ProbeBFrame", true);
    BaseWnd* b = wnd("ProbeBFrame");
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->getRelateParent(), a);

    b->popShowWnd();
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(a->isVisible());

    // Forward again, then close: the whole chain goes.
    a->pushShowWnd("ProbeBFrame", true);
    // Unlike popShowWnd, hideWnd does not bring the parent back: the hidden opener stays hidden.
    b->hideWnd();
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());

    // Opened above a window that stays: closing the child closes the parent too.
    a->showWnd();
    a->pushShowWnd("ProbeBFrame", false);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    b->hideWnd();
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());

    // A window without a parent only hides on pop; a hidden one ignores it.
    b->showWnd();
    b->popShowWnd();
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(a->isVisible());
    b->popShowWnd();
    EXPECT_FALSE(a->isVisible());
}

TEST_F(BaseWndTest, HidingARecycledWindowUnloadsItBeforeTheHideIsAnnounced) {
    WindowEventLog events;
    BaseWnd* panel = window("LoginRecentFrame");  // LOAD_RECYCLE
    panel->showWnd();
    events.lines.clear();
    bool loadedAtHide = true;
    // Samples the load state at the moment UI_HIDE fires. The flag starts as true, so a handler
    // that was never called would fail the check too.
    EventHandler h = makeEventHandler([&](Object*, const Value&) { loadedAtHide = panel->isLoaded(); });
    RegisterEvent(EventDefine::UI_HIDE, h, nullptr);
    panel->hideWnd();
    // The handler refers to locals of this test, so it must be taken off before they go out of
    // scope.
    UnRegisterEvent(EventDefine::UI_HIDE, h, nullptr);
    EXPECT_EQ(events.of("LoginRecentFrame"), (Calls{"UI_HIDE LoginRecentFrame"}));
    EXPECT_FALSE(loadedAtHide);
    EXPECT_FALSE(panel->isLoaded());
    EXPECT_EQ(panel->getRootFrame(), nullptr);
    EXPECT_EQ(control("LoginRecentFrame"), nullptr);

    panel->showWnd();
    EXPECT_TRUE(panel->isLoaded());

    // Hiding a hidden window fires nothing.
    panel->hideWnd();
    events.lines.clear();
    panel->hideWnd();
    panel->_hideWnd();
    EXPECT_TRUE(events.lines.empty());
}

TEST_F(BaseWndTest, WindowsKeptLoadedOrMadeWithoutAnEntryStayLoadedWhenHidden) {
    BaseWnd* bag = window("ItemBeiBaoFrame");  // LOAD_ALWAYS
    bag->showWnd();
    bag->hideWnd();
    EXPECT_TRUE(bag->isLoaded());
    EXPECT_FALSE(bag->getRootFrame()->isVisible());

    BaseWnd* deal = wnd("ProbeAFrame");  // LOAD_RECYCLE_STATE: unloaded only when its state ends
    deal->showWnd();
    deal->hideWnd();
    EXPECT_TRUE(deal->isLoaded());

    ConfirmFrame::description().load();
    auto* dialog = ConfirmFrame::New();
    track(dialog);
    // A window made directly with New has no entry and so no load mode that would unload it on
    // hiding.
    EXPECT_FALSE(dialog->info.has_value());
    dialog->showWnd();
    dialog->hideWnd();
    EXPECT_TRUE(dialog->isLoaded());
}

// The typed lookup names the window and the control when it finds nothing of the asked type, and a
// window's controls are gone from it once it unloads.
TEST_F(BaseWndTest, ControlsAreLookedUpByNameAndType) {
    // Names are matched by case: gouXuan exists and gouxuan does not. A wrong type and a wrong
    // name both return null, and only the error line tells them apart.
    expectErrorLine("ConfirmFrame control ok is a button, not a ui::CheckBox");
    expectErrorLine("ConfirmFrame has no control gouxuan");
    ConfirmFrame::description().load();
    auto* dialog = ConfirmFrame::New();
    track(dialog);
    dialog->loadWnd();
    EXPECT_NE(dialog->elem<ui::CheckBox>("gouXuan"), nullptr);
    EXPECT_EQ(dialog->elem("ok"), control("ConfirmFrame/wnd/ok"));
    EXPECT_EQ(dialog->elem<ui::CheckBox>("ok"), nullptr);
    EXPECT_EQ(dialog->elem("gouxuan"), nullptr);
    dialog->unLoadWnd();
    EXPECT_EQ(dialog->mElemList.size(), 0u);
}

TEST_F(BaseWndTest, AModalWindowClosesWithItsRelationsOnATapOutside) {
    BaseWnd* a = wnd("ProbeCFrame");  // not modal itself
    BaseWnd* popup = wnd("ProbeBFrame");
    a->showWnd();
    popup->showWnd(a);
    // The frame is not modal yet, so this call has no effect and the setting has to be asked for
    // again once setModal has run.
    popup->SetDoModelAutoClose(true);
    EXPECT_FALSE(popup->SetDomodelColse) << "a frame that is not modal is left alone";

    // Taps inside the frame must land on it for the test of the inside tap.
    popup->getRootFrame()->setTouchPassThrough(false);
    popup->getRootFrame()->setModal(true);
    popup->SetDoModelAutoClose(true);
    // Asking twice must not subscribe twice, hence the count of 1 below.
    popup->SetDoModelAutoClose(true);
    EXPECT_TRUE(popup->SetDomodelColse);
    EXPECT_EQ(popup->getRootFrame()->subscriberCount(ui::UiEvent::ModalScreen), 1u);

    ui::Rect inside = popup->getRootFrame()->screenRect();
    ui::UiSystem::get().tap(inside.left + 5, inside.top + 5);
    EXPECT_TRUE(popup->isVisible()) << "a tap inside the frame keeps it";

    // The point (5, 5) lies outside the popup's frame, so the tap reaches the modal screen. The
    // popup then closes by way of its relations, taking its parent with it.
    ui::UiSystem::get().tap(5, 5);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(a->isVisible());
}

TEST_F(BaseWndTest, TheKeyboardLiftsTheRootFrameOntoItsTopEdge) {
    BaseWnd* w = wnd("ProbeAFrame");
    w->showWnd();
    // The keyboard covers the lower half of a 640 by 960 screen. The frame is centred over it, (0
    // + 640) / 2 = 320, and its bottom edge comes to rest on the keyboard's top at 480.
    w->adjustImePos(Value::record({{"left", 0}, {"top", 480}, {"right", 640}, {"bottom", 960}}));
    ui::Rect r = w->getRootFrame()->screenRect();
    EXPECT_FLOAT_EQ((r.left + r.right) / 2, 320);
    EXPECT_FLOAT_EQ(r.bottom, 480);
}

// A window opened above another closes with it, and so do the windows opened above it in turn; a
// child already hidden is not hidden a second time.
TEST_F(BaseWndTest, HidingAWindowHidesItsShownChildrenAndTheirChildren) {
    WindowEventLog events;
    BaseWnd* a = wnd("ProbeAFrame");
    BaseWnd* child = wnd("ProbeBFrame");
    BaseWnd* grandchild = wnd("ProbeCFrame");
    BaseWnd* hidden = window("ItemBeiBaoFrame");
    a->showWnd();
    child->showWnd(a);
    grandchild->showWnd(child);
    hidden->showWnd(a);
    // _hideWnd hides this one window and leaves its relations alone; hideWnd would close the
    // parent a as well and spoil the setup.
    hidden->_hideWnd();
    events.lines.clear();

    a->hideWnd();
    EXPECT_FALSE(child->isVisible());
    EXPECT_FALSE(grandchild->isVisible());
    // The hides are announced from the parent downwards. ItemBeiBaoFrame is still listed as a
    // child but was hidden before, so it is missing here.
    EXPECT_EQ(events.named(EventDefine::UI_HIDE), (Calls{"ProbeAFrame", "ProbeBFrame", "ProbeCFrame"}));
}

TEST_F(BaseWndTest, HidingAHiddenWindowLeavesItsShownChildren) {
    BaseWnd* a = wnd("ProbeAFrame");
    BaseWnd* child = wnd("ProbeBFrame");
    a->showWnd();
    child->showWnd(a);
    // With a already hidden, the hideWnd that follows returns before it reaches the relations, so
    // the child survives a call that would otherwise close it.
    a->_hideWnd();
    a->hideWnd();
    EXPECT_TRUE(child->isVisible());
    child->hideWnd();
    EXPECT_FALSE(child->isVisible());
}

TEST_F(BaseWndTest, ARelationLoopIsRefusedBeforeAnythingChanges) {
    WindowEventLog events;
    BaseWnd* a = wnd("ProbeAFrame");
    BaseWnd* b = wnd("ProbeBFrame");
    BaseWnd* c = wnd("ProbeCFrame");
    a->showWnd();
    b->showWnd(a);
    c->showWnd(b);
    events.lines.clear();

    // A hidden window shown under its own descendant is neither shown nor linked.
    a->hideWnd();
    ASSERT_FALSE(a->isVisible());
    expectErrorLine("ProbeAFrame showWnd loop");
    expectErrorLine("ProbeBFrame showWnd loop");
    // Hiding keeps the relations: c still leads to b and b to a, so putting a under c would close
    // a circle. The check comes before any change, which is why no UI_SHOW is recorded and neither
    // side is linked.
    EXPECT_THROW(a->showWnd(c), ScriptError);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->getRelateParent(), nullptr);
    EXPECT_TRUE(childrenOf(c).empty());
    EXPECT_TRUE(events.named(EventDefine::UI_SHOW).empty());

    // A shown window keeps its place.
    a->showWnd();
    b->showWnd(a);
    c->showWnd(b);
    EXPECT_THROW(b->showWnd(c), ScriptError);
    EXPECT_EQ(b->getRelateParent(), a);
    EXPECT_TRUE(childrenOf(c).empty());
    // A window as its own parent is the shortest loop and is refused in the same way.
    EXPECT_THROW(a->showWnd(a), ScriptError);
    EXPECT_EQ(a->getRelateParent(), nullptr);

    // The chain still ends, so hiding walks it once.
    c->hideWnd();
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
}

TEST_F(BaseWndTest, AWindowWithoutItsOwnLoadAndUnloadSaysSo) {
    // BaseWnd is used directly here, so its own onLoad and onUnLoad run and log their lines.
    // Neither stops the window from being shown. Having no entry, it stays loaded after hideWnd,
    // so unLoadWnd must be called to reach the second line.
    auto* plain = BaseWnd::New();
    track(plain);
    expectErrorLine("BaseWnd BaseWnd.onLoad Implement me!!");
    expectErrorLine("BaseWnd BaseWnd.onUnLoad Implement me!!");
    plain->showWnd();
    EXPECT_TRUE(plain->isVisible());
    plain->hideWnd();
    plain->unLoadWnd();
    EXPECT_EQ(plain->getRootFrame(), nullptr);
}

TEST_F(BaseWndTest, DeletingAShownWindowHidesItAndLetsGoOfItsFrameAndRelations) {
    BaseWnd* a = wnd("ProbeAFrame");
    BaseWnd* bag = window("ItemBeiBaoFrame");
    a->showWnd();
    bag->showWnd(a);
    Delete(bag);
    // The object can still be read right after Delete. The window manager is asked only after the
    // next frame, when it must no longer find the window.
    EXPECT_FALSE(bag->isVisible());
    EXPECT_FALSE(a->isVisible()) << "the delete hides the chain";
    EXPECT_EQ(control("ItemBeiBaoFrame"), nullptr) << "no frame stays in the tree for a window that is gone";
    EXPECT_TRUE(a->getRelateChildren().empty());
    frames(1, 16);
    EXPECT_EQ(wm().findMadeWindow("ItemBeiBaoFrame"), nullptr);
}

TEST_F(BaseWndTest, ARecycledWindowClosedByItsOwnCloseButton) {
    BaseWnd* reg = window("LoginRegisterFrame");  // LOAD_RECYCLE, with the template's close button
    reg->showWnd();
    // The tap unloads the window and with it the very button that is handling the tap, so the
    // close has to cope with its own control going away. The frames that follow run with the
    // window already gone.
    ASSERT_TRUE(tap("LoginRegisterFrame/close_btn"));
    EXPECT_FALSE(reg->isVisible());
    EXPECT_FALSE(reg->isLoaded());
    EXPECT_EQ(control("LoginRegisterFrame"), nullptr);
    frames(2, 16);
    // Shown again, it builds a new button that closes it the same way.
    reg->showWnd();
    ASSERT_TRUE(tap("LoginRegisterFrame/close_btn"));
    EXPECT_FALSE(reg->isVisible());
    frames(1, 16);
}

TEST_F(BaseWndTest, TheKeyboardSimulationShowsForFourSecondsThenStops) {
    std::vector<std::string> seen;
    EventHandler onShow =
        makeEventHandler([&](Object*, const Value& args) { seen.push_back("show " + args["top"].toString()); });
    EventHandler onHide = makeEventHandler([&](Object*, const Value&) { seen.push_back("hide"); });
    RegisterEvent(EventDefine::SYSTEM_IME_SHOW, onShow, nullptr);
    RegisterEvent(EventDefine::SYSTEM_IME_HIDE, onHide, nullptr);
    // Compared at the end to show that the simulation leaves no timer of its own behind.
    size_t timersBefore = Timer::getInstance()->timerList.size();
    TestIme();
    // Stops one millisecond short of a full second, so the single millisecond that follows shows
    // that the keyboard appears at 1000 ms and not before.
    frames(1, 999);
    EXPECT_TRUE(seen.empty());
    frames(1, 1);
    EXPECT_EQ(seen, (Calls{"show 480"}));
    ui::Control* keyboard = control("TestIMEFrame");
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->isShown());
    EXPECT_EQ(keyboard->layer(), ui::Layer::Effect);
    ui::Rect r = keyboard->screenRect();
    EXPECT_EQ(r, (ui::Rect{0, 480, 640, 960}));

    // Brings the clock to 4000 ms, three seconds after the show, with no further event. The next
    // second makes it 5000 ms, four seconds after the show, and the hide arrives.
    frames(3, 1000);
    EXPECT_EQ(seen.size(), 1u);
    frames(1, 1000);
    EXPECT_EQ(seen, (Calls{"show 480", "hide"}));
    EXPECT_FALSE(keyboard->isVisible());
    frames(3, 1000);
    EXPECT_EQ(seen.size(), 2u) << "the timer ended with the hide";
    EXPECT_EQ(Timer::getInstance()->timerList.size(), timersBefore);
    UnRegisterEvent(EventDefine::SYSTEM_IME_SHOW, onShow, nullptr);
    UnRegisterEvent(EventDefine::SYSTEM_IME_HIDE, onHide, nullptr);
}

}  // namespace
}  // namespace rpg::test
