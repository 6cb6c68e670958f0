#include <gtest/gtest.h>

#include "engine/ModuleTable.h"
#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Common/StandInWnd.h"
#include "launch/framework/Event.h"
#include "support/WindowTest.h"

namespace rpg::test {

// Windows of the tests' own that their state loads when it starts: one kept loaded, one unloaded
// with its state.
class StateLoadedFrame : public StandInWnd {
    RPG_CLASS(StateLoadedFrame)
};
class StateRecycledFrame : public StandInWnd {
    RPG_CLASS(StateRecycledFrame)
};

namespace {

// The game-logic layer's start, then the login state and the game state, as a player goes in.
class StateWindowsTest : public WindowTest {
protected:
    StateWindowsTest() { startState = PRECEDURE_LOGIN; }
};

TEST_F(StateWindowsTest, TheGameStateShowsItsMainScreenAndTheLoginWindowsGo) {
    // The start started the manager once: it follows the state and window events with one
    // handler each.
    EXPECT_EQ(registrationsOf(&wm()),
              (std::multiset<std::string>{EventDefine::PRECEDURE_ACTIVE, EventDefine::PRECEDURE_DEACTIVE,
                                          EventDefine::UI_HIDE, EventDefine::UI_SHOW}));
    EXPECT_NE(wm().findMadeWindow("LoginLogoFrame"), nullptr);

    // The login flow opens its windows by name.
    wm().showWindow("LoginAuthFrame");
    wm().showWindow("LoginServerSpecFrame");
    EXPECT_FALSE(wm().findMadeWindow("MainMenuFrame"));

    enterState(PRECEDURE_GAME);
    for (const char* name : {"LoginAuthFrame", "LoginServerSpecFrame"}) {
        EXPECT_FALSE(wm().isVisible(name)) << name;
        EXPECT_FALSE(window(name)->isLoaded()) << name;
    }
    for (const auto& e : WndsMap.stateGroup(PRECEDURE_LOGIN)->entries) {
        BaseWnd* w = wm().findMadeWindow(e.name);
        ASSERT_NE(w, nullptr) << e.name << " is made when its state ends";
        EXPECT_FALSE(w->isVisible()) << e.name;
    }
    for (const auto& e : WndsMap.stateGroup(PRECEDURE_GAME)->entries) {
        if (e.autoshow) {
            EXPECT_TRUE(wm().isVisible(e.name)) << e.name;
        }
    }
    for (const char* name : {"MainMenuFrame", "MainTopFrame", "MiniChatFrame"}) EXPECT_TRUE(wm().isVisible(name));
    EXPECT_TRUE(wm().isVisible("ChatTraceFrame"));

    // Back at the login, the main screen goes; what the game state unloads with it is unloaded.
    wm().showWindow("DealFrame");
    enterState(PRECEDURE_LOGIN);
    EXPECT_FALSE(wm().isVisible("MainMenuFrame"));
    EXPECT_TRUE(window("MainMenuFrame")->isLoaded());
    EXPECT_FALSE(window("DealFrame")->isLoaded());
}

class StateLoadTest : public StateWindowsTest {
protected:
    void SetUp() override {
        StateWindowsTest::SetUp();
        WndsMap.add(PRECEDURE_GAME, {.name = "StateLoadedFrame", .mode = LOAD_ALWAYS, .path = "Test/StateLoadedFrame",
                                     .autoload = true});
        WndsMap.add(PRECEDURE_GAME, {.name = "StateRecycledFrame", .mode = LOAD_RECYCLE_STATE,
                                     .path = "Test/StateRecycledFrame", .autoload = true});
        eng().modules().add("script/game/logic/ui/Test/StateLoadedFrame",
                            [] { redefine<StateLoadedFrame>(BaseWnd::requireClass()); });
        eng().modules().add("script/game/logic/ui/Test/StateRecycledFrame",
                            [] { redefine<StateRecycledFrame>(BaseWnd::requireClass()); });
    }
    StandInWnd* probe(const std::string& name) { return dynamic_cast<StandInWnd*>(wm().findMadeWindow(name)); }
    // Loaded and out of sight, neither shown to the manager nor drawn.
    void expectLoadedNotShown(const std::string& name) {
        StandInWnd* w = probe(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->isLoaded()) << name;
        EXPECT_FALSE(w->isVisible()) << name;
        ASSERT_NE(w->getRootFrame(), nullptr) << name;
        EXPECT_FALSE(w->getRootFrame()->isVisible()) << name;
        EXPECT_EQ(w->callCount("onShow"), 0) << name;
    }
};

TEST_F(StateLoadTest, TheStateLoadsItsMarkedWindowsBeforeItShowsItsMainScreen) {
    EXPECT_EQ(probe("StateLoadedFrame"), nullptr) << "another state's start loads nothing of the game state";

    // What the main screen announces on its show, the loaded windows already hear.
    std::vector<std::string> loadedAtShow;
    EventHandler onShow = makeEventHandler([&](Object*, const Value& args) {
        BaseWnd* w = windowOf(args);
        if (w && w->classname() == "MainMenuFrame")
            loadedAtShow.push_back(probe("StateLoadedFrame") && probe("StateLoadedFrame")->isLoaded() ? "loaded" : "not");
    });
    RegisterEvent(EventDefine::UI_SHOW, onShow, nullptr);
    enterState(PRECEDURE_GAME);
    UnRegisterEvent(EventDefine::UI_SHOW, onShow, nullptr);
    EXPECT_EQ(loadedAtShow, std::vector<std::string>{"loaded"});
    expectLoadedNotShown("StateLoadedFrame");
    expectLoadedNotShown("StateRecycledFrame");
    ASSERT_TRUE(probe("StateLoadedFrame")->info.has_value());
    EXPECT_TRUE(probe("StateLoadedFrame")->info->autoload) << "the window's own entry keeps the flag";

    // A shown window that hides goes on as before: a later show draws it.
    wm().showWindow("StateLoadedFrame");
    EXPECT_TRUE(probe("StateLoadedFrame")->getRootFrame()->isVisible());
    wm().hideWindow("StateLoadedFrame");

    // The end of the state unloads what goes with it; the next start loads it again, and the switch
    // that keeps the main screen hidden does not keep the marked windows unloaded.
    enterState(PRECEDURE_LOGIN);
    EXPECT_TRUE(probe("StateLoadedFrame")->isLoaded());
    EXPECT_FALSE(probe("StateRecycledFrame")->isLoaded());
    wm().setShowStateWindow(false);
    enterState(PRECEDURE_GAME);
    EXPECT_FALSE(wm().isVisible("MainMenuFrame"));
    EXPECT_TRUE(probe("StateRecycledFrame")->isLoaded());
    EXPECT_EQ(probe("StateRecycledFrame")->callCount("onLoad"), 2);
    EXPECT_EQ(probe("StateLoadedFrame")->callCount("onLoad"), 1) << "a window still loaded is not loaded again";
}

}  // namespace
}  // namespace rpg::test
