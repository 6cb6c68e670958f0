#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/ui/UiTest.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WngMrg.h"
#include "support/GameTest.h"

namespace rpg::ui {
class RootWindow;
}
namespace rpg {
class UIScrollList;
}

namespace rpg::test {

// The game-logic layer with the real window layer: the windows' modules in the module table, the
// window manager started by the layer's start and following the chosen state (`startState`, the
// game state by default), the toolkit's root window, taps by control path and a hero that records
// how its walk was stopped. At teardown the manager is destroyed and the test fails when an event
// registration, a timer or a controller is left for a window that is gone.
class WindowTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void registerModules() override;
    void installWindowHooks() override;
    void resetProcessCounters() override;

    WngMrg& wm() { return *WngMrg::getInstance(); }
    ui::RootWindow* root() const;
    // The window of a name through the manager, made on first use; T checked.
    template <class T = BaseWnd>
    T* window(const std::string& name) {
        return WngMrg::getInstance()->getWindow<T>(name);
    }
    // Taps a control by its path under the root window ("Window/control").
    ui::testing::TapResult tap(const std::string& path) { return ui::testing::tapPath(path); }
    // Drags by control paths: from the middle of one control to the middle of another, or by a
    // distance (see ui::testing::drag); the release point's control is the toolkit's to decide.
    ui::testing::TapResult drag(const std::string& from, const std::string& to) {
        return ui::testing::dragPath(from, to);
    }
    ui::testing::TapResult dragBy(const std::string& path, float dx, float dy) {
        ui::Control* from = ui::testing::find(path);
        if (!from) return {false, "no control at " + path};
        return ui::testing::dragBy(from, dx, dy);
    }
    ui::Control* control(const std::string& path) const { return ui::testing::find(path); }
    // Scrolls a kit list so that row `index` stands at the top of its view (as far as the content
    // allows), as a finger would before reading or tapping a row far down a long list; gives the
    // row window (null when the list has no such row).
    static ui::Control* scrollToRow(UIScrollList* list, int index);

    // The error lines of the windows that need a pet to draw and say so when a walk over every
    // window shows them bare: each is expected once.
    void expectBareShowLines();

    // The server's answers to the waited requests of the top-up amounts tab (the month card's state)
    // and of the coins and stamina purchase (the day's exchanges: `count` left at `cost` diamonds).
    // A test that opens either on the way answers it, so that the wait spinner lets taps through.
    void answerMonthCard();
    void answerExchanges(int64_t count = 5, int64_t cost = 20);

    // Windows a test made itself (outside the manager), checked at teardown like the manager's.
    void track(Object* window) { extraWindows_.push_back(ObjectRef(window)); }

    // What an object still holds: the event names it is registered for (one per registration) and
    // its running timers.
    static std::multiset<std::string> registrationsOf(const Object* owner);
    static int timersOf(const Object* owner);
    // Controllers running on controls that are no longer in the root window's tree.
    static size_t strayControllers();

    // The calls the hero actor got, in order ("moveStop", "Command_Move x y").
    std::vector<std::string> heroCalls() const;
    // The floating tips of the tip system standing now, oldest first, as plain text.
    static std::vector<std::string> tagTips();
    // The texts of the floating tag tips on the screen now, newest first.
    static std::vector<std::string> tagTexts();

private:
    std::vector<ObjectRef> extraWindows_;
};

}  // namespace rpg::test
