#pragma once
#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/PlayerCardMessages.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Ranklist/MainRankListFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The leaderboard hub over the sample hero (id 10001), taps by path and answers as the server sends
// them (generic server events).
class RanklistTest : public WindowTest {
protected:
    static constexpr int64_t kHero = 10001;

    MainRankListFrame* hub() { return window<MainRankListFrame>("MainRankListFrame"); }
    // The hub opened, its grow-out over.
    void openHub() {
        hub()->loadWnd();
        hub()->showWnd();
        frames(6, 50);
    }
    void press(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
    }
    // A main tab, the strip first dragged so that the tab is in view, as a player does.
    // A finger put down and lifted on the middle of a control, whichever control takes it there (a
    // part of a row that lets taps through to the row).
    void pressOver(const std::string& path) {
        ui::Control* c = control(path);
        ASSERT_NE(c, nullptr) << path;
        ASSERT_TRUE(c->isShown()) << path;
        const ui::Rect r = c->screenRect();
        const float x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        ui::UiSystem::get().touchDown(x, y);
        ui::UiSystem::get().touchUp(x, y);
    }
    void pressTab(int n) {
        if (auto* strip = dynamic_cast<ui::ScrollArea*>(control("MainRankListFrame/scroll_view")))
            strip->scrollTo(static_cast<float>(n - 1) * MainRankListFrame::kTabPitch - 200, 0);
        press("MainRankListFrame/scroll_view/tabBox/menu" + std::to_string(n));
    }
    void pressRole(int n) { press("MainRankListFrame/secondroletab/secondrolemenu" + std::to_string(n)); }
    void pressLegion(int n) { press("MainRankListFrame/secondlegiontab/secondlegionmenu" + std::to_string(n)); }
    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<no control " + path + ">";
    }
    bool shown(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isShown();
    }
    // The card request sent last: the name (or id) asked for, then the send type the card takes once
    // the server answers it ("" and 0 when none was sent).
    std::pair<std::string, int> cardAsked() {
        const Value last = lastSent(opCodes::C2G_PLAYER_GET_CARD);
        if (last.isNil()) return {"", 0};
        const std::string asked = last.get("playerName").toString();
        deliverAnswer<G2C_PLAYER_CARD>(opCodes::G2C_PLAYER_CARD, [&](G2C_PLAYER_CARD& m) {
            m.roleId = 20002, m.roleName = asked, m.level = 35, m.body = 301;
        });
        auto* card = window<PlayerAllInfoFrame>("PlayerAllInfoFrame");
        const int sendType = card && card->isVisible() ? card->getQueueType : 0;
        if (card) card->hideWnd();
        clearSent();
        return {asked, sendType};
    }
    // A control of a page window by its path under the page ("rank_list/window3/name3").
    std::string pagePath(const std::string& wnd, const std::string& rest) {
        return "MainRankListFrame/" + wnd + "/" + rest;
    }
};

}  // namespace rpg::test
