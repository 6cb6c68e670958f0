/*
 * Checks the skill windows that hang on the circle: the series with its refining and flash,
 * binding and unbinding, the catalogue of skills, the book and detail popups, and the way back
 * through a chain of hidden windows. Lists reach a window either directly, through listOf() and a
 * setter before the show, or as a server answer through skills() while it is open. Nothing answers
 * the requests that are sent, so a list stays as it was until the test delivers a new one. The
 * tests tell a refused action from a sent one by the tip shown and by the count of requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Item/EquipMake/AuthenticateSkillFrame.h"
#include "game/ui/Item/EquipMake/BindSkillFrame.h"
#include "game/ui/Item/EquipMake/SacrificeSkillFrame.h"
#include "game/ui/Item/EquipMake/SkillBookAchievePathFrame.h"
#include "game/ui/Item/EquipMake/SkillBookDetailFrame.h"
#include "game/ui/Item/EquipMake/SkillDetailFrame.h"
#include "game/ui/Item/SacrificeFixture.h"
#include "game/ui/Pay/PayFrame.h"
#include "game/ui/WindowEvents.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The sample skills: 901 to 905 common, 906 to 909 advanced, 910 and 911 god skills; skill 90n's
// book is item 8200n.
class SacrificeSkillTest : public SacrificeFixture {
protected:
    // Builds the records with the field names id, isActive and isBind and appends them in the
    // given order, so a test decides the order in which a window receives the skills.
    static Value listOf(const std::vector<Skill>& skills) {
        Value list = Value::table();
        for (const auto& [id, active, bound] : skills)
            list.push(Value::record({{"id", id}, {"isActive", active}, {"isBind", bound}}));
        return list;
    }
    // Eight active skills, the first `bound` of them bound.
    static std::vector<Skill> eight(int bound) {
        std::vector<Skill> s;
        // eight(3) binds 901, 902 and 903. The series sorts the bound ones to the front, so they
        // take places 1 to 3 and the unbound ones places 4 to 8.
        for (int i = 0; i < 8; ++i) s.push_back({901 + i, 1, i < bound ? 1 : 0});
        return s;
    }
    SacrificeSkillFrame* series() { return window<SacrificeSkillFrame>("SacrificeSkillFrame"); }
    BindSkillFrame* binding() { return window<BindSkillFrame>("BindSkillFrame"); }
    AuthenticateSkillFrame* catalogue() { return window<AuthenticateSkillFrame>("AuthenticateSkillFrame"); }
    // A series that is still open is hidden first, so the new list is set before a full show and
    // nothing of the previous run, such as a flash, carries over.
    void openSeries(const std::vector<Skill>& skills) {
        if (series()->isVisible()) series()->hideWnd();
        series()->setSkillList(listOf(skills));
        series()->showWnd();
        frames(5, 50);
    }
    std::string icon(const std::string& window, int place) {
        ui::Control* c = ctl(window + "/place" + std::to_string(place) + "/place" + std::to_string(place) + "_icon");
        return c ? c->image() : "<none>";
    }
    // Reads "bangDing" for a bound skill and an empty string for one that is not bound.
    std::string mark(const std::string& window, int place) {
        ui::Control* c = ctl(window + "/place" + std::to_string(place) + "/place" + std::to_string(place) + "_bind");
        return c ? c->image() : "<none>";
    }
    bool lit(int place) {
        return shows("SacrificeSkillFrame/place" + std::to_string(place) + "/place" + std::to_string(place) + "_light");
    }
    // Returns the text with its markup, which is where the red or lime colour can be found.
    // materialText() gives the same line without it.
    std::string materialNum() {
        return dynamic_cast<ui::RichDisplayer*>(ctl("SacrificeSkillFrame/materialNum"))->markup();
    }
    std::string materialText() {
        std::string text = dynamic_cast<ui::RichDisplayer*>(ctl("SacrificeSkillFrame/materialNum"))->plainText();
        // Drops the leading spaces. If there is nothing but spaces, the search finds no position
        // and the whole text is erased, leaving an empty string.
        text.erase(0, text.find_first_not_of(' '));
        return text;
    }
};

TEST_F(SacrificeSkillTest, TheSeriesPutsBoundSkillsFirstByDescendingIdAndLeavesOutWhatItCannotShow) {
    expectErrorLine("SacrificeSkillFrame: more than 8 active skills, the rest take no place");
    // 999 has no config row; 904 stands out of the series; nine showable active skills in all.
    openSeries({{903, 1, 0}, {901, 1, 1}, {999, 1, 1}, {905, 1, 1}, {902, 1, 0}, {904, 0, 0}, {906, 1, 0}, {907, 1, 0},
                {908, 1, 0}, {909, 1, 0}, {910, 1, 0}});
    // The list counts from 1, so the loop runs from 1 up to and including its length.
    std::vector<int64_t> order;
    for (size_t i = 1; i <= series()->skillList().len(); ++i)
        order.push_back(series()->skillList().get(static_cast<int64_t>(i)).get("id").toInteger());
    // Bound skills come first by descending id, 999, 905, 901, and the others keep the order they
    // were given in. The list still holds the skills that get no place.
    EXPECT_EQ(order, (std::vector<int64_t>{999, 905, 901, 903, 902, 904, 906, 907, 908, 909, 910}));
    // 999 and 904 are passed over without leaving a gap, so 905 stands at place 1 and 902 at place
    // 4. That leaves nine skills for eight places, and 910, the last one, causes the error line.
    const char* icons[] = {"skill_905", "skill_901", "skill_903", "skill_902", "skill_906", "skill_907", "skill_908", "skill_909"};
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(icon("SacrificeSkillFrame", p), icons[p - 1]) << p;
    EXPECT_EQ(mark("SacrificeSkillFrame", 1), "bangDing");
    EXPECT_EQ(mark("SacrificeSkillFrame", 2), "bangDing");
    EXPECT_EQ(mark("SacrificeSkillFrame", 3), "");
    EXPECT_EQ(series()->bindCount(), 2) << "the unknown skill is not counted";
}

TEST_F(SacrificeSkillTest, TheRefineNeedGrowsWithTheBoundSkillsAndAShortfallSendsNothing) {
    // Pairs of bound skills and material needed, chosen at the edges of the steps: 2 bound still
    // need 1, 3 need 2, 4 still need 2, and 5 need 3.
    const std::pair<int, int> needs[] = {{0, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {8, 3}};
    for (auto [bound, need] : needs) {
        SCOPED_TRACE(bound);
        // Forgets the requests of the previous round, so the counts of 0 and 1 below belong to
        // this round alone.
        clearSent();
        // One piece short of the need. With nothing bound this is 0 of 1, so an empty bag is
        // covered as well.
        hold(SacrificeSkillFrame::kMaterial, need - 1);
        openSeries(eight(bound));
        EXPECT_EQ(series()->materialNeed(), need);
        EXPECT_EQ(materialText(), std::to_string(need - 1) + "/" + std::to_string(need));
        EXPECT_NE(materialNum().find("red"), std::string::npos) << materialNum();
        EXPECT_EQ(materialNum().find("lime"), std::string::npos) << materialNum();
        ASSERT_TRUE(tap("SacrificeSkillFrame/succinct"));
        EXPECT_EQ(tagTexts().front(), Localize_cns("NOT_HAVE_ENOUGH_MATERIAL"));
        EXPECT_EQ(sentCount(opCodes::C2G_SKILL_SERIES_UPGRADE), 0);
        EXPECT_FALSE(series()->flashing());

        hold(SacrificeSkillFrame::kMaterial, need);
        // The event comes after the new count is set, so the open window redraws its line with the
        // count already in place.
        deliver(EventDefine::ITEM_UPDATE);
        EXPECT_EQ(materialText(), std::to_string(need) + "/" + std::to_string(need));
        EXPECT_NE(materialNum().find("lime"), std::string::npos) << materialNum();
        ASSERT_TRUE(tap("SacrificeSkillFrame/succinct"));
        EXPECT_EQ(sentCount(opCodes::C2G_SKILL_SERIES_UPGRADE), 1);
        EXPECT_EQ(series()->flashing(), bound != 8) << "all eight bound: sent, and nothing flashes";
        series()->hideWnd();
    }
}

TEST_F(SacrificeSkillTest, TheFlashPutsThePlacesOutOneByOneAndAHideEndsIt) {
    hold(SacrificeSkillFrame::kMaterial, 9);
    openSeries(eight(0));
    ASSERT_TRUE(tap("SacrificeSkillFrame/succinct"));
    snapshotIfRequested("SacrificeSkillFrame_flash");
    // The moments in ms at which the places go dark. The first takes 110 ms and the second 130 ms
    // more, and from there the wait grows by 10 ms a place up to 190 ms for the last.
    const int outAt[] = {110, 240, 380, 530, 690, 860, 1040, 1230};
    int now = 0;
    for (int p = 1; p <= 8; ++p) {
        // Stops one frame before the expected moment and then runs that frame. For place 2 this is
        // (240 - 10 - 110) / 10 = 12 frames up to 230 ms, still lit, and one more to 240 ms, dark.
        frames((outAt[p - 1] - 10 - now) / 10, 10);
        EXPECT_TRUE(lit(p)) << p << " at " << outAt[p - 1] - 10;
        frames(1, 10);
        EXPECT_FALSE(lit(p)) << p << " at " << outAt[p - 1];
        now = outAt[p - 1];
    }
    EXPECT_FALSE(series()->flashing());

    // Three bound: places 4 to 8 light at once, and 4 goes out first, after more than 140 ms.
    openSeries(eight(3));
    ASSERT_TRUE(tap("SacrificeSkillFrame/succinct"));
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(lit(p), p >= 4) << p;
    // 14 frames make 140 ms, which is not yet enough, and the 15th puts place 4 out at 150 ms.
    // That is the same wait it has in the full run, so the time depends on the place and not on
    // how many went before it.
    frames(14, 10);
    EXPECT_TRUE(lit(4));
    frames(1, 10);
    EXPECT_FALSE(lit(4));
    EXPECT_TRUE(lit(5));
    // A second tap while it runs sends again without starting over.
    ASSERT_TRUE(tap("SacrificeSkillFrame/succinct"));
    // Counts the taps of both runs, as the requests were not cleared in between. If the flash had
    // started over, place 4 would be lit again.
    EXPECT_EQ(sentCount(opCodes::C2G_SKILL_SERIES_UPGRADE), 3);
    EXPECT_FALSE(lit(4));

    series()->hideWnd();
    EXPECT_EQ(timersOf(series()), 0);
    EXPECT_FALSE(shows("SacrificeSkillFrame/succinct")) << "nothing of it stays on the screen";
    // The hide came in the middle of the flash, so this makes sure that the places do not come
    // back lit.
    openSeries(eight(3));
    for (int p = 1; p <= 8; ++p) EXPECT_FALSE(lit(p)) << p;
}

TEST_F(SacrificeSkillTest, APlaceOpensItsDetailsAndTheButtonsOpenBindingAndCatalogue) {
    // 904 is not active and takes no place, so place 1 is filled and place 2 is empty.
    openSeries({{902, 1, 0}, {904, 0, 0}});
    ASSERT_TRUE(tap("SacrificeSkillFrame/place2/place2_icon"));
    EXPECT_FALSE(window("SkillDetailFrame")->isVisible()) << "an empty place";
    ASSERT_TRUE(tap("SacrificeSkillFrame/place1/place1_icon"));
    auto* detail = window<SkillDetailFrame>("SkillDetailFrame");
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->skillId(), 902);
    frames(5, 50);
    // The expected name is read from the config row, so the test holds when the text in the table
    // changes.
    EXPECT_EQ(title("SkillDetailFrame/info/name"), SacrificeSkillConfig(902).get("name").toString());
    snapshotIfRequested("SkillDetailFrame");
    ui::UiSystem::get().tap(10, 10);
    frames(5, 50);
    EXPECT_FALSE(detail->isVisible()) << "a tap outside closes it";
    EXPECT_TRUE(series()->isVisible());

    ASSERT_TRUE(tap("SacrificeSkillFrame/skillBind"));
    EXPECT_TRUE(binding()->isVisible());
    EXPECT_EQ(binding()->skillList(), series()->skillList()) << "the same list";
    frames(5, 50);  // the binding slides in first
    ASSERT_TRUE(tap("BindSkillFrame/return"));
    frames(10, 50);
    EXPECT_FALSE(binding()->isVisible()) << "the return slides it out";
    EXPECT_TRUE(series()->isVisible());
    ASSERT_TRUE(tap("SacrificeSkillFrame/skillPreview"));
    EXPECT_TRUE(catalogue()->isVisible());
    frames(5, 50);
    // The catalogue counts a skill as learned when it is in the list at all. isActive only decides
    // whether it stands in the series, so 904 with 0 has no learn button.
    EXPECT_FALSE(shows("AuthenticateSkillFrame/list/row4/learnBtn4")) << "904 is learned though out of the series";
}

TEST_F(SacrificeSkillTest, BindingNeedsOneSealAndUnbindingFiveHundredDiamonds) {
    // 901 is bound and sorted to place 1, 902 is unbound at place 2. The state of the skill
    // decides which popup a tap opens: cancel for a bound one, confirm for an unbound one.
    openSeries({{901, 1, 1}, {902, 1, 0}});
    ASSERT_TRUE(tap("SacrificeSkillFrame/skillBind"));
    frames(5, 50);
    snapshotIfRequested("BindSkillFrame");
    // One attempt: the place to tap, the popup and button it leads to, what the player owns, and
    // the outcome. With a tip the request must not be sent, without one it must be.
    struct Case {
        int place;
        const char* popup;
        const char* button;
        int64_t seals, diamonds;
        const char* tip;  // nullptr: sent
        int request;
    };
    // Each price is tried one below and exactly at the limit, 0 and 1 seal, then 499 and 500
    // diamonds, so a comparison that is off by one fails here.
    const Case cases[] = {
        {2, "BindSkillConfirmFrame", "confirm", 0, 0, "SKILL_BOOK_NOT_ENOUGH", opCodes::C2G_BIND_SACRIFICE_SKILL},
        {2, "BindSkillConfirmFrame", "confirm", 1, 0, nullptr, opCodes::C2G_BIND_SACRIFICE_SKILL},
        {1, "BindSkillCancelFrame", "cancelBind", 0, 499, "DO_NOT_HAVE_ENOUGH_GOLD", opCodes::C2G_UNBIND_SACRIFICE_SKILL},
        {1, "BindSkillCancelFrame", "cancelBind", 0, 500, nullptr, opCodes::C2G_UNBIND_SACRIFICE_SKILL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.popup) + " " + std::to_string(c.seals + c.diamonds));
        clearSent();
        hold(BindSkillFrame::kMaterial, c.seals);
        // The diamonds are the hero's field "gold", so they come with a hero update and not from
        // the bag.
        updateHero(Value::record({{"gold", c.diamonds}}));
        ASSERT_TRUE(tap("BindSkillFrame/place" + std::to_string(c.place) + "/place" + std::to_string(c.place) + "_icon"));
        frames(5, 50);
        ASSERT_TRUE(window(c.popup)->isVisible());
        ASSERT_TRUE(tap(std::string(c.popup) + "/" + c.button));
        frames(5, 50);
        if (c.tip) {
            EXPECT_EQ(tagTexts().front(), Localize_cns(c.tip));
            EXPECT_EQ(sentCount(c.request), 0);
            EXPECT_TRUE(window(c.popup)->isVisible()) << "a refusing popup stays open";
            // True only for the refusal at 499 diamonds, as the refused binding has 0. Too few
            // diamonds also open the pay window, which is closed here so that it does not lie over
            // the next round.
            if (c.diamonds) {
                EXPECT_TRUE(window("PayFrame")->isVisible());
                EXPECT_EQ(window<PayFrame>("PayFrame")->curIndex.value_or(""), "checkBox2") << "the top-up amounts";
                window("PayFrame")->hideWnd();
                answerMonthCard();
            }
            window(c.popup)->hideWnd();
        } else {
            // The request carries the skill's id and not its place. No new list follows, so the
            // places stay as they are for the next round.
            EXPECT_EQ(lastSent(c.request).get("skillId").toInteger(), c.place == 1 ? 901 : 902);
            EXPECT_FALSE(window(c.popup)->isVisible());
        }
        // The next round taps a place in this window, so it is shown again and given time to slide
        // in.
        binding()->showWnd();
        frames(5, 50);
    }
}

TEST_F(SacrificeSkillTest, TheBindingWindowFollowsNewListsAndTheBagAndALongPressShowsDetails) {
    hold(BindSkillFrame::kMaterial, 1);
    // The binding window works without the series below it when its list is set before the show.
    binding()->setServerData(listOf({{902, 1, 0}, {903, 1, 0}}));
    binding()->showWnd();
    frames(5, 50);
    EXPECT_EQ(title("BindSkillFrame/materialNum"), "x1");
    hold(BindSkillFrame::kMaterial, 3);
    deliver(EventDefine::ITEM_UPDATE);
    EXPECT_EQ(title("BindSkillFrame/materialNum"), "x3");

    // This time the list comes as a server answer to the open window. 903 is now bound and passes
    // 902, which moves to place 2, and the long press below relies on that.
    skills({{902, 1, 0}, {903, 1, 1}});
    EXPECT_EQ(icon("BindSkillFrame", 1), "skill_903") << "newly bound: to the front";
    EXPECT_EQ(mark("BindSkillFrame", 1), "bangDing");

    // The list has two skills, so place 3 is empty and holding it does nothing. Holding a filled
    // place for 1500 ms shows the details, where a short tap would open the popup for binding or
    // unbinding.
    ASSERT_TRUE(ui::testing::press(ctl("BindSkillFrame/place3/place3_icon"), 1500));
    EXPECT_FALSE(window("SkillDetailFrame")->isVisible()) << "an empty place";
    ASSERT_TRUE(ui::testing::press(ctl("BindSkillFrame/place2/place2_icon"), 1500));
    EXPECT_TRUE(window("SkillDetailFrame")->isVisible());
    EXPECT_EQ(window<SkillDetailFrame>("SkillDetailFrame")->skillId(), 902);
}

TEST_F(SacrificeSkillTest, TheCatalogueListsATypeByTabAndLeadsToTheBookOrToWhereItIsGot) {
    // The book of skill 903, which is not learned. Row 3 therefore has a book to show while row 4
    // has none.
    hold(82003, 1);
    // This table is keyed by skill id, unlike the lists from listOf(), which count from 1. 902 has
    // isActive 0 and still counts as learned.
    Value learned = Value::table();
    learned.set(901, Value::record({{"id", 901}, {"isActive", 1}}));
    learned.set(902, Value::record({{"id", 902}, {"isActive", 0}}));
    catalogue()->setServerData(learned);
    catalogue()->showWnd();
    frames(5, 50);
    snapshotIfRequested("AuthenticateSkillFrame");
    struct Row {
        int row;
        bool learned, book;
    };
    // Rows 1 to 4 are the skills 901 to 904: two learned, one unlearned with its book in the bag,
    // and one unlearned without it. The learn button is the exact opposite of the learned mark.
    for (const Row& r : {Row{1, true, false}, Row{2, true, false}, Row{3, false, true}, Row{4, false, false}}) {
        const std::string at = "AuthenticateSkillFrame/list/row" + std::to_string(r.row) + "/row" + std::to_string(r.row);
        EXPECT_EQ(shows(at + "_learned"), r.learned) << r.row;
        EXPECT_EQ(shows("AuthenticateSkillFrame/list/row" + std::to_string(r.row) + "/learnBtn" + std::to_string(r.row)),
                  !r.learned)
            << r.row;
        EXPECT_EQ(shows(at + "_bookFrame"), r.book) << r.row;
    }
    // Fewer rows on the god tab: the surplus is hidden and built again for nothing.
    ASSERT_TRUE(tap("AuthenticateSkillFrame/tab/menu3"));
    // The god type has just 910 and 911, so row 3 must vanish.
    EXPECT_EQ(catalogue()->currentType(), 3);
    EXPECT_TRUE(shows("AuthenticateSkillFrame/list/row2"));
    EXPECT_FALSE(shows("AuthenticateSkillFrame/list/row3"));
    ASSERT_TRUE(tap("AuthenticateSkillFrame/tab/menu1"));
    EXPECT_TRUE(shows("AuthenticateSkillFrame/list/row5"));
    // Five rows were built for the first tab, and going to two rows and back to five built no
    // others. The hidden ones are used again.
    EXPECT_EQ(catalogue()->rowsBuilt(), 5);

    // Row 4 (904) has no book: where to get it; a book gained meanwhile counts at the next tap.
    ASSERT_TRUE(tap("AuthenticateSkillFrame/list/row4/learnBtn4"));
    EXPECT_TRUE(window("SkillBookAchievePathFrame")->isVisible());
    window("SkillBookAchievePathFrame")->hideWnd();
    catalogue()->showWnd();
    frames(5, 50);
    // No item event is delivered, so the tap itself has to look at the bag. The same button that
    // led to the path window now opens the book.
    hold(82004, 1);
    ASSERT_TRUE(tap("AuthenticateSkillFrame/list/row4/learnBtn4"));
    auto* book = window<SkillBookDetailFrame>("SkillBookDetailFrame");
    EXPECT_TRUE(book->isVisible());
    EXPECT_EQ(book->skillId(), 904);
    frames(5, 50);
    EXPECT_EQ(title("SkillBookDetailFrame/name"), "Book of Deep Breath");
    EXPECT_FALSE(ctl("SkillBookDetailFrame/icon")->image().empty()) << "the skill's picture";
    EXPECT_NE(dynamic_cast<ui::RichDisplayer*>(ctl("SkillBookDetailFrame/desc"))->plainText(), "");
    ASSERT_TRUE(tap("SkillBookDetailFrame/learn"));
    // Learning sends the id of the skill, 904, and not that of its book, 82004.
    EXPECT_EQ(lastSent(opCodes::C2G_UNLOCK_SACRIFICE_SKILL).get("skillId").toInteger(), 904);
    frames(5, 50);
    EXPECT_FALSE(book->isVisible());

    // A new list redraws the catalogue: 904 is now learned.
    skills({{901, 1, 0}, {904, 0, 0}});
    EXPECT_FALSE(shows("AuthenticateSkillFrame/list/row4/learnBtn4"));
    EXPECT_FALSE(shows("AuthenticateSkillFrame/list/row2/row2_learned"));
}

TEST_F(SacrificeSkillTest, WhereToGetHidesTheWholeChainAndTheGuideBringsItBackInOrder) {
    GAME_DEBUG = true;
    // Builds the chain the way a player would, with each window opened from the one before it. The
    // order of these steps is the order in which the windows must later return.
    window("SpaceTimeFrame")->showWnd();
    frames(5, 50);
    window("SpaceTimeFrame")->pushShowWnd("SacrificeFrame");
    frames(5, 50);
    window("SacrificeFrame")->pushShowWnd("SacrificeSkillFrame");
    frames(5, 50);
    ASSERT_TRUE(tap("SacrificeSkillFrame/skillPreview"));
    frames(5, 50);
    ASSERT_TRUE(tap("AuthenticateSkillFrame/list/row4/learnBtn4"));
    frames(5, 50);
    WindowEventLog events;
    // One tap hides the five windows at once, before a frame has run, and opens the guide.
    ASSERT_TRUE(tap("SkillBookAchievePathFrame/get"));
    const char* chain[] = {"SpaceTimeFrame", "SacrificeFrame", "SacrificeSkillFrame", "AuthenticateSkillFrame",
                           "SkillBookAchievePathFrame"};
    for (const char* w : chain) EXPECT_FALSE(window(w)->isVisible()) << w;
    EXPECT_FALSE(shows("AuthenticateSkillFrame/tab/menu1")) << "nothing of the catalogue stays on the screen";
    ASSERT_TRUE(window("FunTipsFrame")->isVisible());
    // Drops the events of the hiding and of the guide's opening, so what is logged from here on
    // comes from the way back.
    events.lines.clear();
    frames(5, 50);  // the guide slides in first
    ASSERT_TRUE(tap("FunTipsFrame/return"));
    frames(10, 50);
    std::vector<std::string> shown;
    // The guide's own show is left out. The rest is compared as a whole sequence, so a window that
    // is missing, shown twice or shown out of order fails the test.
    for (const std::string& w : events.named(EventDefine::UI_SHOW))
        if (w != "FunTipsFrame") shown.push_back(w);
    EXPECT_EQ(shown, (std::vector<std::string>(std::begin(chain), std::end(chain))));
    GAME_DEBUG = false;
}

TEST_F(SacrificeSkillTest, TheRulesPopupClosesWithAHideOnATapOutside) {
    BaseWnd* rules = window("SacrificeSkillConfirmFrame");
    rules->showWnd();
    frames(5, 50);
    EXPECT_NE(dynamic_cast<ui::RichDisplayer*>(ctl("SacrificeSkillConfirmFrame/rule"))->plainText(), "");
    ASSERT_TRUE(tap("SacrificeSkillConfirmFrame/decide"));
    EXPECT_TRUE(rules->isVisible()) << "the decide button does nothing";
    // The point near the corner of the screen lies outside the popup. The frames after it give the
    // hide time to finish before the check.
    ui::UiSystem::get().tap(10, 10);
    frames(5, 50);
    EXPECT_FALSE(rules->isVisible());
}

}  // namespace
}  // namespace rpg::test
