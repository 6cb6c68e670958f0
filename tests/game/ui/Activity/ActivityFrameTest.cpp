/*
 * Runs the activity host window through shows, hides, updates and returns, and checks which page
 * appears and in what order pages load, show and hide. A request made while the host is hidden
 * shows the named page at once, but one made while it is visible is kept for the next show, so the
 * tests hide the host between pages. Two pages can be swapped for spies that append to one shared
 * log, which makes the order of steps across pages comparable as a single list. The remaining
 * tests use the real pages and read their controls by path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Format.h"
#include "core/Hooks.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/ActivityHubFixture.h"

namespace rpg::test {
namespace {

// A page that notes its steps in a shared log ("Boss show", "Boss hide").
class SpyPage : public ActivityBaseWnd {
public:
    SpyPage(BaseWnd* host, std::string name, std::vector<std::string>* log)
        : ActivityBaseWnd(host, host->getRootFrame(), host->getRootWindow()), name_(std::move(name)), log_(log) {}
    std::string pageName() const override { return name_; }
    void onLoad() override { log_->push_back(name_ + " load"); }
    void onShow() override { log_->push_back(name_ + " show"); }
    void onHide() override { log_->push_back(name_ + " hide"); }

private:
    std::string name_;
    // Borrowed from the fixture, so the spies of both pages write into one sequence.
    std::vector<std::string>* log_;
};

class ActivityFrameTest : public ActivityHubTest {
protected:
    // Puts spies in place of two pages of the loaded host.
    void spyOn(const std::string& first, const std::string& second) {
        // The host is loaded before the swap, so that the real pages are already in the list and
        // the later show uses the spies instead.
        host()->loadWnd();
        host()->wndList[first] = std::make_unique<SpyPage>(host(), first, &steps);
        host()->wndList[second] = std::make_unique<SpyPage>(host(), second, &steps);
    }
    // The text must match what the host logs to the letter, with the page name at its end. The log
    // keeps growing during a test, so callers compare with a count taken earlier.
    size_t warnings(const std::string& name) {
        return log().count("ActivityFrame.refreshFrame wndIndex is nil! " + name);
    }
    std::vector<std::string> steps;
};

TEST_F(ActivityFrameTest, AHostWithoutAKnownPageWarnsOncePerShowAndHides) {
    GAME_DEBUG = true;  // warnings are written with debug logging on
    struct Case {
        const char* page;
        const char* logged;
    };
    // An empty page name is logged as "xx", hence the separate text to look for.
    for (const Case c : {Case{"EquipLottoWindow", "EquipLottoWindow"}, Case{"", "xx"}}) {
        SCOPED_TRACE(c.logged);
        const size_t before = warnings(c.logged);
        host()->showFrameWithTitle(c.page, "banner");
        EXPECT_FALSE(host()->isVisible());
        EXPECT_EQ(warnings(c.logged), before + 1);
        // A plain show tries the kept name again, so it fails the same way and adds the second
        // warning.
        host()->showWnd();
        EXPECT_FALSE(host()->isVisible());
        EXPECT_EQ(warnings(c.logged), before + 2);
        EXPECT_EQ(host()->wndIndex, c.page) << "the name stays until the next call";
    }
}

TEST_F(ActivityFrameTest, EveryShowAndHideHidesEveryLoadedPageBeforeTheChosenOneShows) {
    spyOn("FinalBossWindow", "LegionWarfareWindow");
    openPage("FinalBossWindow");
    // No hide comes first, because neither page had been loaded when this show began.
    EXPECT_EQ(steps, (std::vector<std::string>{"FinalBossWindow load", "FinalBossWindow show"}));
    steps.clear();
    host()->hideWnd();
    EXPECT_EQ(steps, (std::vector<std::string>{"FinalBossWindow hide"}));
    steps.clear();
    openPage("LegionWarfareWindow");
    // The boss page is hidden again although the close already hid it: the host goes by what is
    // loaded, not by what is visible. The second page is not loaded yet and so gets no hide.
    EXPECT_EQ(steps, (std::vector<std::string>{"FinalBossWindow hide", "LegionWarfareWindow load",
                                             "LegionWarfareWindow show"}));
    steps.clear();
    host()->hideWnd();
    openPage("FinalBossWindow");
    // Both loaded pages hide at the close and again before the show; neither loads again.
    EXPECT_EQ(steps, (std::vector<std::string>{"FinalBossWindow hide", "LegionWarfareWindow hide", "FinalBossWindow hide",
                                             "LegionWarfareWindow hide", "FinalBossWindow show"}));
}

TEST_F(ActivityFrameTest, ACallWhileShowingWaitsForTheNextShow) {
    openPage("FinalBossWindow", "FINAL_DRAGON");
    ui::Control* banner = control("ActivityFrame/title_label");
    EXPECT_EQ(banner->title(), text("FINAL_DRAGON"));
    // The host is visible, so the new page and title are only remembered. Banner, panel and page
    // list must look untouched until the hide and show below.
    host()->showFrameWithTitle("LightTempleWindow", text("LIGHT_TEMPLE_CONTENT2"));
    EXPECT_EQ(banner->title(), text("FINAL_DRAGON"));
    EXPECT_TRUE(control("ActivityFrame/finalBossPanel")->isShown());
    EXPECT_FALSE(host()->page("LightTempleWindow")->load);
    EXPECT_EQ(host()->getRelateParent(), nullptr);

    host()->hideWnd();
    // No page is named here; the show picks up the one requested while the host was open.
    host()->showWnd();
    EXPECT_FLOAT_EQ(host()->getRootFrame()->scale(), ActivityFrame::kStartScale) << "each show zooms in from the start";
    frames(5, 50);
    EXPECT_FLOAT_EQ(host()->getRootFrame()->scale(), 1);
    EXPECT_EQ(banner->title(), text("LIGHT_TEMPLE_CONTENT2"));
    EXPECT_FALSE(control("ActivityFrame/finalBossPanel")->isShown());
    EXPECT_TRUE(control("ActivityFrame/lightTemplePanel")->isShown());
}

TEST_F(ActivityFrameTest, TheUpdateHookRepaintsOnlyTheShownPage) {
    auto* war = GetActivityAs<CampWarActivity>(ActivityDefine::CampWar);
    ASSERT_NE(war, nullptr);
    // Looks the control up at each call, so it reads the current text even after the page was
    // hidden and shown again.
    const auto count = [&] { return control("ActivityFrame/campWarPanel/campWar_nvwangCount")->title(); };
    openPage("CampWarWindow");
    const std::string before = count();
    host()->hideWnd();
    openPage("FinalBossWindow");
    // Changes the data without telling the window. If one of the next three updates painted
    // wrongly, the count text would differ from the one noted before.
    war->setWarInfo(Value::record({{"nwCount", 7}}));
    host()->updateWnd("CampWarWindow");  // another page shows: nothing
    host()->updateWnd("FinalBossWindow");  // a page without a repaint: nothing
    EXPECT_EQ(count(), before);
    host()->hideWnd();
    host()->updateWnd("CampWarWindow");
    EXPECT_EQ(count(), before) << "a hidden host repaints nothing";
    openPage("CampWarWindow");
    // A new number is set after the show, so the text with 9 can only come from the update call
    // and not from the show itself.
    war->setWarInfo(Value::record({{"nwCount", 9}}));
    host()->updateWnd("CampWarWindow");
    EXPECT_EQ(count(), format(text("CAMPWAR_NVWANGZHENYING"), 9));
}

TEST_F(ActivityFrameTest, ReturnShowsThePusherAgainOrOnlyHides) {
    // A plain show has no relate parent: return only hides.
    openPage("LightTempleWindow");
    ASSERT_TRUE(tap("ActivityFrame/return").ok);
    EXPECT_FALSE(host()->isVisible());

    list()->showWnd();
    frames(6, 50);
    // The page is chosen before the list pushes the host, so the push opens the host on it with
    // the list as the window to return to.
    host()->showFrameWithTitle("LightTempleWindow", "", true);
    list()->pushShowWnd("ActivityFrame", true);
    frames(5, 50);
    EXPECT_FALSE(list()->isVisible());
    ASSERT_TRUE(tap("ActivityFrame/return").ok);
    EXPECT_FALSE(host()->isVisible());
    EXPECT_TRUE(list()->isVisible());
}

TEST_F(ActivityFrameTest, PagesLoadOnceAndThoseNeverShownHaveNoControls) {
    openPage("LightTempleWindow");
    host()->hideWnd();
    openPage("LightTempleWindow");
    EXPECT_TRUE(host()->page("LightTempleWindow")->load);
    EXPECT_EQ(host()->wndList.size(), 8u);
    for (const auto& [name, page] : host()->wndList) {
        if (name == "LightTempleWindow") continue;
        EXPECT_FALSE(page->load) << name;
        EXPECT_EQ(page->mElemList.size(), 0u) << name;
    }
    // Controls are built when a page loads, so the seven pages never shown add no Enter button of
    // their own that this search by name could find.
    EXPECT_EQ(host()->getRootFrame()->findDescendant("Enter_btn"), control("ActivityFrame/lightTemplePanel/Enter_btn"))
        << "one Enter button: the temple page's controls were built once";
    EXPECT_EQ(host()->getRootFrame()->align(), ui::Align::Center) << "centred on a screen of any height";
}

}  // namespace
}  // namespace rpg::test
