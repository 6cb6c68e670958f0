/*
 * Drives the leaderboard hub through simulated taps and checks what it shows and what it asks of
 * the server. The tests open the hub with openHub, press tabs or buttons, then read the shown page
 * windows, the strip's offset and the log of sent requests. That log runs on until clearSent, so
 * an exact count holds only from the last clear. The hub keeps its pages while hidden, so several
 * tests open it more than once to tell remembered pages from remembered tab choices, which must
 * not survive a close.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Ranklist/FirstPassRankPages.h"
#include "game/ui/Ranklist/RankListPages.h"
#include "game/ui/Ranklist/RanklistFixture.h"

namespace rpg::test {
namespace {

class MainRankListFrameTest : public RanklistTest {
protected:
    // The cast gives null when the path is missing or names another kind of control, so a wrong
    // path cannot pass for a tab group.
    ui::Tab* group(const char* name) { return dynamic_cast<ui::Tab*>(control(std::string("MainRankListFrame/") + name)); }
    ui::ScrollArea* strip() { return dynamic_cast<ui::ScrollArea*>(control("MainRankListFrame/scroll_view")); }
    // The page windows shown now.
    std::vector<std::string> shownPages() {
        std::vector<std::string> names;
        // Walks the hub's own tab-to-class list, so names come out in that order. A class whose
        // page was never opened yields null and is skipped. Two tabs may share one page, and the
        // find keeps its window from being listed twice.
        for (const auto& [tab, cls] : MainRankListFrame::ScrollWndBottonNameList())
            if (RankTabPage* p = hub()->page(cls); p && p->shown() &&
                std::find(names.begin(), names.end(), p->wndName()) == names.end())
                names.push_back(p->wndName());
        return names;
    }
    int rankSends(int rankType) {
        int n = 0;
        // The boards share one request id, so the board is told apart by the rankType field.
        // Counts everything since the last clearSent.
        for (const SentRequest& r : sent())
            if (r.id == opCodes::C2G_ROLE_RANK && r.fields["rankType"].toInteger() == rankType) ++n;
        return n;
    }
};

TEST_F(MainRankListFrameTest, OpeningShowsTheCampaignFirstClearsWhateverTabWasLast) {
    // The second pass opens a hub that the first left on tab 8. The same expectations must hold
    // again, which shows that opening resets the tab, the strip's offset and the close button.
    // Clearing the log inside the loop makes the campaign request count one per opening.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        clearSent();
        openHub();
        EXPECT_EQ(group("scroll_view/tabBox")->selected(), 0);
        EXPECT_EQ(shownPages(), std::vector<std::string>{"TollgateFirstPass_wnd"});
        EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_ALL_SERVER_FIRST_CAMP), 1);
        EXPECT_FALSE(shown("MainRankListFrame/secondroletab"));
        EXPECT_FALSE(shown("MainRankListFrame/secondlegiontab"));
        EXPECT_FALSE(shown("MainRankListFrame/secondBg"));
        EXPECT_EQ(strip()->scrollPos().x, 0);
        EXPECT_TRUE(shown("MainRankListFrame/return"));
        EXPECT_EQ(title("MainRankListFrame/return/return_title"), "关闭");
        EXPECT_TRUE(hub()->getRootFrame()->isModal());
        EXPECT_EQ(hub()->getRootFrame()->layer(), ui::Layer::Top);
        // Leave it on the sky-tower tab, scrolled and without its close button.
        pressTab(8);
        EXPECT_FALSE(shown("MainRankListFrame/return"));
        hub()->hideWnd();
    }
}

TEST_F(MainRankListFrameTest, TheTabsStandSideBySideInTheirStrips) {
    openHub();
    // The expected positions follow a fixed pitch. Main tab n starts at 125 * (n - 1), so menu8 is
    // at 875, and eight pitches make the content width of 1000. Role tab n starts at 20 + 150 * (n
    // - 1), which puts the fourth at 470. Legion tab n starts at 50 + 150 * (n - 1), which puts
    // the third at 350.
    const struct {
        const char* path;
        float x, w;
    } tabs[] = {
        {"scroll_view/tabBox/menu1", 0, 123},         {"scroll_view/tabBox/menu2", 125, 123},
        {"scroll_view/tabBox/menu8", 875, 123},       {"secondroletab/secondrolemenu1", 20, 150},
        {"secondroletab/secondrolemenu4", 470, 150},  {"secondlegiontab/secondlegionmenu1", 50, 150},
        {"secondlegiontab/secondlegionmenu3", 350, 150},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.path);
        ui::Control* c = control(std::string("MainRankListFrame/") + t.path);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->x(), t.x);
        EXPECT_EQ(c->width(), t.w);
    }
    EXPECT_EQ(strip()->contentSize().w, 1000);
}

// Each case starts on a freshly opened hub and taps main tabs (m), role tabs (r) or legion tabs (l).
TEST_F(MainRankListFrameTest, TabsShowTheirPagesAndATapOnTheCurrentTabAsksNothing) {
    struct Case {
        std::vector<std::string> taps;
        std::string page;  // the one page window shown after the taps
        bool roleStrip, legionStrip;
        int roleTab;                          // the selected role tab (from 0)
        std::map<int, int> rankSends;         // C2G_ROLE_RANK by rank type
        int campaignSends;                    // C2G_EXCITE_ALL_SERVER_FIRST_CAMP, the opening's included
    };
    // A second tap asks nothing when the first tap chose that tab, as in m3 r2 r2. A tab chosen on
    // the player's behalf does ask when tapped: m1 right after opening brings the campaign
    // requests to 2, and r1 right after m3 brings type 1 to 2. Leaving a group forgets its second
    // tab, so m3 m6 m3 asks for type 1 again, while m3 r2 m3 stays on role tab 2.
    const Case cases[] = {
        {{"m1"}, "TollgateFirstPass_wnd", false, false, 0, {}, 2},
        {{"m3"}, "RoleLevel_wnd", true, false, 0, {{1, 1}}, 1},
        {{"m3", "r2"}, "UnderlingPower_wnd", true, false, 1, {{1, 1}, {2, 1}}, 1},
        {{"m3", "r2", "r2"}, "UnderlingPower_wnd", true, false, 1, {{1, 1}, {2, 1}}, 1},
        {{"m3", "r2", "m3"}, "UnderlingPower_wnd", true, false, 1, {{1, 1}, {2, 1}}, 1},
        {{"m3", "m6", "m3"}, "RoleLevel_wnd", true, false, 0, {{1, 2}, {5, 1}}, 1},
        {{"m3", "r1"}, "RoleLevel_wnd", true, false, 0, {{1, 2}}, 1},
        {{"m3", "r4"}, "VIPLevel_wnd", true, false, 3, {{1, 1}, {4, 1}}, 1},
        {{"m6"}, "LegionLevel_wnd", false, true, 0, {{5, 1}}, 1},
        {{"m6", "l3", "l2"}, "LegionPopularity_wnd", false, true, 0, {{5, 1}, {7, 1}, {6, 1}}, 1},
        {{"m3", "r3", "m7"}, "ChampionRank_wnd", false, false, 0, {{1, 1}, {3, 1}}, 1},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& t : c.taps) trace += t + " ";
        SCOPED_TRACE(trace);
        clearSent();
        openHub();
        for (const std::string& t : c.taps) {
            // A tap label is one letter and one digit, so "m3" gives 3. A tab number of two digits
            // would not fit this form.
            const int n = t[1] - '0';
            if (t[0] == 'm') pressTab(n);
            else if (t[0] == 'r') pressRole(n);
            else pressLegion(n);
        }
        EXPECT_EQ(shownPages(), std::vector<std::string>{c.page});
        EXPECT_EQ(shown("MainRankListFrame/secondroletab"), c.roleStrip);
        EXPECT_EQ(shown("MainRankListFrame/secondlegiontab"), c.legionStrip);
        EXPECT_EQ(shown("MainRankListFrame/secondBg"), c.roleStrip || c.legionStrip);
        // Checked even while the role strip is hidden: after m3 r3 m7 the selection must already
        // be back at 0.
        EXPECT_EQ(group("secondroletab")->selected(), c.roleTab);
        // Goes through all seven types rather than just those in the map, so a request nobody
        // expected fails too. A type absent from the map means zero sends.
        for (int type = 1; type <= 7; ++type) {
            auto want = c.rankSends.find(type);
            EXPECT_EQ(rankSends(type), want == c.rankSends.end() ? 0 : want->second) << "rank type " << type;
        }
        EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_ALL_SERVER_FIRST_CAMP), c.campaignSends);
        hub()->hideWnd();
    }
    // Main tab 3 and role tab 1 drive one page, as do main tab 6 and legion tab 1.
    EXPECT_EQ(hub()->pageCount(), 9u);
}

TEST_F(MainRankListFrameTest, TheSkyTowerTabHidesTheCloseButtonAndItsPageClosesTheHub) {
    openHub();
    pressTab(8);
    EXPECT_FALSE(shown("MainRankListFrame/return"));
    EXPECT_FALSE(shown("MainRankListFrame/return/return_title"));
    // Going to another tab and back shows that the close button returns with the next page, and is
    // not lost once the tower tab has been opened.
    pressTab(7);
    EXPECT_TRUE(shown("MainRankListFrame/return"));
    pressTab(8);
    press("MainRankListFrame/SkyTowerRank_wnd/close_btn");
    frames(6, 50);
    EXPECT_FALSE(hub()->isVisible());
}

TEST_F(MainRankListFrameTest, ArrowsPageTheStripWithinItsBounds) {
    openHub();
    // The strip starts at 0, so this press has nowhere to go and must not produce a negative
    // offset.
    press("MainRankListFrame/leftBtn");
    frames(5, 50);
    EXPECT_EQ(strip()->scrollPos().x, 0);
    press("MainRankListFrame/rightBtn");
    frames(5, 50);
    EXPECT_EQ(strip()->scrollPos().x, MainRankListFrame::kArrowStep);
    // Keeps pressing so that the steps run into the end of the strip, where further presses must
    // leave the offset unchanged.
    for (int i = 0; i < 12; ++i) {
        press("MainRankListFrame/rightBtn");
        frames(5, 50);
    }
    // The strip's own end (1000 points of tabs in its view) comes before the arrows' bound of 920.
    const float end = std::min(MainRankListFrame::kArrowMax, strip()->contentSize().w - strip()->width());
    // The furthest offset is the content width less the visible width, since beyond it the view
    // would show empty space. The smaller of that and the arrows' own bound wins.
    EXPECT_EQ(strip()->scrollPos().x, end);
    for (int i = 0; i < 12; ++i) {
        press("MainRankListFrame/leftBtn");
        frames(5, 50);
    }
    EXPECT_EQ(strip()->scrollPos().x, 0);
}

TEST_F(MainRankListFrameTest, OnlyTheCloseButtonClosesTheHubAndItShrinksIntoTheRankingButton) {
    openHub();
    ui::UiSystem::get().touchDown(320, 4);
    ui::UiSystem::get().touchUp(320, 4);
    frames(6, 50);
    EXPECT_TRUE(hub()->isVisible()) << "a tap outside the frame does not close it";
    press("MainRankListFrame/return");
    // Both checks are needed: visible right after the press and hidden some frames later. The
    // second alone would also pass if the hub vanished at once without shrinking.
    EXPECT_TRUE(hub()->isVisible()) << "it shrinks first";
    frames(6, 50);
    EXPECT_FALSE(hub()->isVisible());
}

TEST_F(MainRankListFrameTest, ClosingHidesEveryPageAndAReopenMakesNoneAgain) {
    openHub();
    for (int n = 1; n <= MainRankListFrame::menucount; ++n) pressTab(n);
    // The role strip shows only under main tab 3 and the legion strip only under main tab 6, so
    // each main tab is pressed again before its second tabs.
    pressTab(3);
    for (int n = 2; n <= 4; ++n) pressRole(n);
    pressTab(6);
    for (int n = 2; n <= 3; ++n) pressLegion(n);
    // Eight main tabs, three further role pages and two further legion pages make 13. Role tab 1
    // and legion tab 1 add none, as they share the pages of main tabs 3 and 6.
    ASSERT_EQ(hub()->pageCount(), 13u);
    // Keeps the page addresses by class, so the reopened hub can be shown to use the same objects
    // and not merely the same number of them.
    std::map<std::string, RankTabPage*> made;
    for (const auto& [tab, cls] : MainRankListFrame::ScrollWndBottonNameList()) made[cls] = hub()->page(cls);

    press("MainRankListFrame/return");
    frames(6, 50);
    for (const auto& [cls, p] : made) {
        SCOPED_TRACE(cls);
        EXPECT_FALSE(p->shown());
        // A hidden page must hold no event registrations, otherwise it would go on handling
        // answers meant for the page on screen.
        EXPECT_TRUE(registrationsOf(p).empty());
    }
    clearSent();
    openHub();
    EXPECT_EQ(hub()->pageCount(), 13u);
    for (const auto& [cls, p] : made) EXPECT_EQ(hub()->page(cls), p) << cls;
    EXPECT_TRUE(made["TollgateFirstPassRankWnd"]->shown());
    EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_ALL_SERVER_FIRST_CAMP), 1);
    // The state's end unloads the hub: its pages go with its controls.
    hub()->hideWnd();
    // The pointers in made must not be used past this call.
    hub()->unLoadWnd();
    EXPECT_EQ(hub()->pageCount(), 0u);
}

// The left arrow is the right one's picture mirrored left to right, standing where its own
// description places it (a scale of -1 would turn it upside down about its centre).
TEST_F(MainRankListFrameTest, TheLeftArrowIsTheRightArrowsPictureMirroredInPlace) {
    openHub();
    for (const auto& [name, mirrored] : {std::pair{"leftBtn", true}, {"rightBtn", false}}) {
        ui::Control* arrow = control(std::string("MainRankListFrame/") + name);
        ASSERT_NE(arrow, nullptr) << name;
        EXPECT_FLOAT_EQ(arrow->scale(), 1) << name;
        EXPECT_EQ(arrow->image(), "scorllbar_up") << name;
        // Without this check an arrow that draws nothing would pass, because the loop below would
        // have no draw to test. Both arrows use one image, so the mirrored flag is what tells them
        // apart.
        ASSERT_FALSE(arrow->draws().empty()) << name;
        for (const auto& op : arrow->draws()) EXPECT_EQ(op->mirrored, mirrored) << name;
    }
}

}  // namespace
}  // namespace rpg::test
