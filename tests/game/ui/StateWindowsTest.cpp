#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "support/WindowTest.h"

namespace rpg::test {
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

}  // namespace
}  // namespace rpg::test
