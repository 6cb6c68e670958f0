#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "game/ui/Pet/PetScreenTest.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using Numbers = std::vector<std::pair<std::string, double>>;
const std::string kWnd = "ImmolationFrame/";
constexpr double kFrameMs = 60;

// The levelling window over gray pets (the wanderer's entry, so need(n) is 50 n) and soul cards of
// the five grades (100, 500, 2000, 5000 and 20000 experience). Time runs in frames of 60 ms.
class ImmolationFrameTest : public PetScreenTest {
protected:
    void SetUp() override {
        PetScreenTest::SetUp();
        setUpHero(Value::record({{"level", 20}}));
    }
    ImmolationFrame* frame() { return window<ImmolationFrame>("ImmolationFrame"); }
    // Gray pets at a level with their experience; uids from 100 in the order given.
    static PetRecordField pet(int32_t uid, int32_t entry, int level, int xp, Numbers more = {}) {
        Numbers numbers = {{"quality", 1}, {"level", level}, {"xp", xp}, {"max_xp", 50.0 * (level + 1)},
                           {"combateForce", 1000}};
        for (const auto& [name, value] : more) {
            auto same = std::find_if(numbers.begin(), numbers.end(), [&](const auto& f) { return f.first == name; });
            if (same != numbers.end()) same->second = value;
            else numbers.emplace_back(name, value);
        }
        return rosterPet(uid, entry, kWandererSkills, numbers);
    }
    void roster(std::vector<PetRecordField> list) {
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(list); });
    }
    // Stacks of cards by grade (1 gray ... 5 gold); each stack an item of its own.
    static void cards(std::vector<std::pair<int, int64_t>> stacks) {
        std::vector<Value> items;
        int64_t id = 1;
        for (auto [grade, count] : stacks)
            items.push_back(Value::record({{"id", id++}, {"entry", 30000 + grade}, {"count", count}}));
        ItemSystem::getInstance()->setStoreItems(itemRefStore::YingHun, items);
    }
    void open(int32_t uid) {
        frame()->setSubordinateId(uid);
        frame()->showWnd();
    }
    std::string rich(const std::string& name) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(control(kWnd + name));
        return box ? box->plainText() : "<none>";
    }
    std::string markup(const std::string& name) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(control(kWnd + name));
        return box ? box->markup() : "";
    }
    std::string planTip(int i) { return rich(ImmolationFrame::slotName(i) + "/" + ImmolationFrame::slotName(i) + "_plan"); }
    std::string use(int i) { return kWnd + ImmolationFrame::slotName(i) + "/" + ImmolationFrame::slotName(i) + "_btn"; }
    ConfirmFrame* dialog() { return MsgSystem::getInstance()->confirmDialog; }
    bool asking() { return dialog() && dialog()->isVisible(); }
    // Frames of `ms` until the request leaves, at most `bound`; the number of frames it took.
    int framesUntilSent(int bound, double ms = kFrameMs) {
        for (int n = 1; n <= bound; ++n) {
            frames(1, ms);
            if (sentCount(opCodes::C2G_PET_SOUL_FETE) > 0) return n;
        }
        return -1;
    }
    Value sentCards() { return lastSent(opCodes::C2G_PET_SOUL_FETE).get("itemList"); }
    std::string levelLabel() { return control(kWnd + "petPanel/petLevel")->title(); }
    // The width the experience bar's fill is drawn at (the bar is 360 wide).
    float barFill() {
        float w = 0;
        for (const auto& op : control(kWnd + "petPanel/expBar")->draws())
            if (op->image.rfind("buXiaJingYanTiao2", 0) == 0 && op->rect) w += op->rect->right - op->rect->left;
        return w;
    }
};

// Planning one grade, for the pet's level L, its experience x, the hero's level H and the cards held.
TEST_F(ImmolationFrameTest, EachGradeIsPlannedFromTheLevelTheExperienceAndTheHeroLevel) {
    struct Case {
        const char* what;
        int level, xp, hero, grade;
        int64_t owned;
        int64_t use;
        std::vector<int64_t> stages;
        int64_t future;
        std::string tip;
    };
    auto go = [](int64_t cards, int64_t levels) { return format(Localize_cns("GO_TO_NEXT_LEVEL"), cards, levels); };
    const std::string notEnough = Localize_cns("CURRENT_NUM_NOT_ENOUGH");
    const std::vector<Case> cases = {
        {"all the cards fall short", 10, 0, 20, 1, 3, 3, {300}, 0, notEnough},
        {"one card exactly to the next level", 10, 50, 20, 2, 1, 1, {550, 0}, 11, go(1, 1)},
        {"several cards exactly to the next level", 10, 150, 20, 1, 5, 4, {550, 0}, 0, go(4, 1)},
        {"several cards exactly, at the hero's level", 10, 150, 10, 1, 5, 4, {550}, 0, go(4, 1)},
        {"several cards past the next level", 10, 0, 20, 1, 10, 6, {550, 50}, 0, go(6, 1)},
        {"several cards past the next level at the hero's level", 10, 0, 10, 1, 10, 6, {550}, 11, go(6, 1)},
        {"one card of many levels at the hero's level", 10, 0, 10, 5, 1, 1, {550}, 29, go(1, 19)},
        {"one card carrying the pet past the hero", 10, 0, 12, 5, 1, 1, {550, 600}, 29, go(1, 19)},
        {"one card of many levels below the hero", 10, 0, 40, 5, 1, 1,
         {550, 600, 650, 700, 750, 800, 850, 900, 950, 1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1000},
         29, go(1, 19)},
        {"no card of the grade", 10, 0, 20, 3, 0, 0, {}, 0, Localize_cns("NOT_HAVE_SOUL")},
        {"the top level", 40, 0, 40, 1, 5, 0, {}, 0, Localize_cns("HAVE_REACHED_MAX_LEVEL")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setUpHero(Value::record({{"level", c.hero}}));
        roster({pet(100, 18000, c.level, c.xp)});
        cards(c.owned ? std::vector<std::pair<int, int64_t>>{{c.grade, c.owned}} : std::vector<std::pair<int, int64_t>>{});
        open(100);
        const ImmolationFrame::Slot& s = frame()->slot(c.grade);
        EXPECT_EQ(s.use, c.use);
        EXPECT_EQ(s.stages, c.stages);
        EXPECT_EQ(s.futureLevel, c.future);
        EXPECT_EQ(planTip(c.grade), c.tip);
        ui::Control* button = control(use(c.grade));
        EXPECT_EQ(button->isEnabled(), c.level < 40);
        if (c.level < 40) {
            EXPECT_EQ(button->title(), Localize_cns(c.owned ? "XIANJI" : "HUO_QU"));
        }
        const std::string tip = markup(ImmolationFrame::slotName(c.grade) + "/" + ImmolationFrame::slotName(c.grade) + "_plan");
        EXPECT_EQ(tip.find("red") != std::string::npos, c.owned == 0) << "no card: the tip in red";
        frame()->hideWnd();
    }
}

// A tap plays the light frame, then 500 ms of flight; the request leaves only then, and the bar
// fills a quarter of a stage per 1 ms tick (one tick a frame). Meanwhile taps do nothing; at the end
// the window re-plans from the pet's record.
TEST_F(ImmolationFrameTest, ATapAnimatesThenSendsAfterTheFlightAndFillsTheBarStageByStage) {
    roster({pet(100, 18000, 10, 50), pet(101, 18001, 5, 0)});
    cards({{2, 1}, {1, 9}});
    open(100);
    EXPECT_NEAR(barFill(), 360.0 * 50 / 550, 0.01);
    ASSERT_TRUE(tap(use(2)).ok);
    ASSERT_TRUE(frame()->isPlaying());
    auto* anim = dynamic_cast<ui::AnimBox*>(control(kWnd + "slot2/slot2_anim"));
    ASSERT_TRUE(anim && anim->isVisible() && anim->isPlaying());
    EXPECT_FALSE(control(kWnd + "petPanel/left_btn")->isEnabled());

    // Ignored meanwhile: another grade, the arrows and the return button.
    for (const std::string& path : {use(1), kWnd + "petPanel/left_btn", kWnd + "petPanel/right_btn", kWnd + "return_btn"})
        tap(path);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(frame()->subordinateId.toInteger(), 100);

    frames(4, kFrameMs);  // the four frames of the light frame
    EXPECT_FALSE(anim->isVisible());
    EXPECT_TRUE(control(kWnd + "ball")->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SOUL_FETE), 0);
    const int flight = framesUntilSent(20);
    EXPECT_EQ(flight, 9) << "500 ms of flight in ticks of 60 ms";
    EXPECT_FALSE(control(kWnd + "ball")->isVisible());
    const Value sent = lastSent(opCodes::C2G_PET_SOUL_FETE);
    EXPECT_EQ(sent.get("petId").toInteger(), 100);
    ASSERT_EQ(sentCards().len(), 1u);
    EXPECT_EQ(sentCards().get(1).get("entry").toInteger(), 30002);
    EXPECT_EQ(sentCards().get(1).get("count").toInteger(), 1);

    // Stages 550 then 0 from 50: a step of 138 a tick, the level label rising at the stage's end.
    std::vector<std::string> figures;
    for (int n = 0; n < 8 && frame()->isPlaying(); ++n) {
        frames(1, kFrameMs);
        figures.push_back(rich("petPanel/expText") + " " + levelLabel());
    }
    EXPECT_EQ(figures, (std::vector<std::string>{"(188/550) Lv.10", "(326/550) Lv.10", "(464/550) Lv.10",
                                                 "(550/550) Lv.11", "(50/550) Lv.10"}))
        << "the last stage (0 of 600) ends at once in the refresh from the record, still at level 10";
    EXPECT_FALSE(frame()->isPlaying());
    EXPECT_TRUE(control(kWnd + "petPanel/left_btn")->isEnabled());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SOUL_FETE), 1);
}

// Hiding during the light frame or the flight sends nothing, and the next showing takes taps again.
TEST_F(ImmolationFrameTest, HidingBeforeTheFlightEndsSendsNothingAndTheNextShowTakesTaps) {
    roster({pet(100, 18000, 10, 50)});
    cards({{2, 1}});
    for (int before : {2, 4 + 5}) {
        SCOPED_TRACE(before);
        open(100);
        ASSERT_TRUE(tap(use(2)).ok);
        frames(before, kFrameMs);
        frame()->hideWnd();
        EXPECT_FALSE(frame()->isPlaying());
        frames(20, kFrameMs);
        EXPECT_EQ(sentCount(opCodes::C2G_PET_SOUL_FETE), 0);
    }
    open(100);
    ASSERT_TRUE(tap(use(2)).ok);
    EXPECT_TRUE(frame()->isPlaying()) << "taps are taken again";
    frames(4, kFrameMs);
    EXPECT_EQ(framesUntilSent(20, 50), 10) << "the flight ends at 500 ms exactly";
}

// The guide for a grade without cards and for a pet full at the hero's level; the question before
// cards that pass the hero's level.
TEST_F(ImmolationFrameTest, ShortfallsOpenTheGuideAndPassingTheHeroAsksFirst) {
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    setUpHero(Value::record({{"level", 12}}));
    roster({pet(100, 18000, 10, 0)});
    cards({{5, 1}});
    open(100);
    ASSERT_TRUE(tap(use(1)).ok);
    EXPECT_TRUE(guide->isVisible()) << "no gray card: the guide on it";
    EXPECT_FALSE(frame()->isPlaying());
    guide->_hideWnd();

    open(100);
    ASSERT_TRUE(tap(use(5)).ok);
    ASSERT_TRUE(asking());
    EXPECT_FALSE(frame()->isPlaying());
    ASSERT_TRUE(tap("ConfirmFrame/wnd/cancel").ok);
    EXPECT_FALSE(frame()->isPlaying());
    ASSERT_TRUE(tap(use(5)).ok);
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok").ok);
    EXPECT_TRUE(frame()->isPlaying());
    frame()->hideWnd();

    setUpHero(Value::record({{"level", 10}}));
    roster({pet(100, 18000, 10, 550)});
    open(100);
    ASSERT_TRUE(tap(use(5)).ok);
    EXPECT_TRUE(guide->isVisible()) << "full at the hero's level: the guide on the hero's level";
    EXPECT_FALSE(frame()->isPlaying());
}

// The arrows run over the pets by quality, then entry, both descending, and wrap; one pet: nothing.
TEST_F(ImmolationFrameTest, TheArrowsStepThroughThePetsInOrderAndWrap) {
    roster({pet(100, 18000, 10, 0), pet(101, 18001, 10, 0, {{"quality", 4}}), pet(102, 18010, 10, 0, {{"quality", 4}}),
            pet(103, 301, 10, 0, {{"quality", 2}})});
    open(100);  // order: 18010, 18001, 301, 18000
    std::vector<int64_t> left, right;
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(tap(kWnd + "petPanel/left_btn").ok);
        left.push_back(frame()->subordinateId.toInteger());
    }
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(tap(kWnd + "petPanel/right_btn").ok);
        right.push_back(frame()->subordinateId.toInteger());
    }
    EXPECT_EQ(left, (std::vector<int64_t>{102, 101, 103, 100}));
    EXPECT_EQ(right, (std::vector<int64_t>{103, 101, 102, 100}));

    frame()->setSubordinateId(999);
    ASSERT_TRUE(tap(kWnd + "petPanel/left_btn").ok);
    EXPECT_EQ(frame()->subordinateId.toInteger(), 101) << "a missing pet counts as the first: left gives the second";
    frame()->setSubordinateId(999);
    ASSERT_TRUE(tap(kWnd + "petPanel/right_btn").ok);
    EXPECT_EQ(frame()->subordinateId.toInteger(), 100) << "right gives the last";

    roster({pet(100, 18000, 10, 0)});
    ASSERT_TRUE(tap(kWnd + "petPanel/left_btn").ok);
    EXPECT_EQ(frame()->subordinateId.toInteger(), 100);
}

// A changed force counts up over 1000 ms; a need of 0 draws an empty bar without dividing; the
// window shows the wanderer when no pet was ever set.
TEST_F(ImmolationFrameTest, TheForceCountsUpAndTheDefaultPetIsTheWanderer) {
    roster({pet(100, 18000, 10, 0), pet(101, 18001, 5, 0)});
    frame()->showWnd();
    EXPECT_EQ(frame()->subordinateId.toInteger(), 100);
    EXPECT_EQ(rich("petPanel/force"), Localize_cns("ZHANLI") + "1000");
    roster({pet(100, 18000, 10, 0, {{"combateForce", 2000}})});
    frames(25, 20);
    EXPECT_EQ(rich("petPanel/force"), Localize_cns("ZHANLI") + "1500");
    frames(26, 20);
    EXPECT_EQ(rich("petPanel/force"), Localize_cns("ZHANLI") + "2000");
    EXPECT_EQ(timersOf(frame()), 0);

    roster({pet(100, 18000, 10, 0, {{"max_xp", 0}})});
    frames(60, 20);
    EXPECT_EQ(rich("petPanel/expText"), "(0/0)");
}

// The plan's button: the confirmation with the cards and the level, one request of every card; the
// hero's level caps it with a tip; a refresh between the question and the answer sends nothing; no
// cards at all and nothing needed gives an empty plan that sends nothing.
TEST_F(ImmolationFrameTest, ThePlanConfirmsAndSendsAllItsCardsInOneRequest) {
    roster({pet(100, 18000, 10, 150)});
    cards({{1, 5}, {3, 1}});
    frame()->setSubordinateId(100, 12);
    frame()->showWnd();
    ASSERT_TRUE(frame()->checkPetTargetLevel(100, 12));
    EXPECT_FALSE(frame()->checkPetTargetLevel(100, 20)) << "2500 experience does not reach level 20";
    EXPECT_FALSE(frame()->hasPlan());
    ASSERT_TRUE(frame()->checkPetTargetLevel(100, 12));
    control(kWnd + "auto_btn")->setVisible(true);
    ASSERT_TRUE(tap(kWnd + "auto_btn").ok);
    ASSERT_TRUE(asking());
    const std::string text = format(Localize_cns("USE_ITEM_COUNT"), 5, "Gray Soul Card") + "," +
                             format(Localize_cns("USE_ITEM_COUNT"), 1, "Blue Soul Card");
    auto* question = dynamic_cast<ui::RichDisplayer*>(control("ConfirmFrame/wnd/text"));
    std::string asked = question->plainText();
    std::erase(asked, '\n');
    EXPECT_EQ(asked, format(Localize_cns("GO_TO_LEVEL"), text, 14));
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok").ok);
    ASSERT_EQ(sentCount(opCodes::C2G_PET_SOUL_FETE), 1);
    EXPECT_EQ(sentCards().len(), 2u);
    EXPECT_EQ(sentCards().get(2).get("entry").toInteger(), 30003);

    // A refresh in between drops the plan.
    clearSent();
    ASSERT_TRUE(frame()->checkPetTargetLevel(100, 12));
    control(kWnd + "auto_btn")->setVisible(true);
    ASSERT_TRUE(tap(kWnd + "auto_btn").ok);
    cards({{1, 5}, {3, 1}});
    EXPECT_FALSE(frame()->hasPlan());
    EXPECT_FALSE(control(kWnd + "auto_btn")->isVisible());
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SOUL_FETE), 0);

    // Above the hero's level: the tip and nothing else.
    setUpHero(Value::record({{"level", 13}}));
    ASSERT_TRUE(frame()->checkPetTargetLevel(100, 12));
    control(kWnd + "auto_btn")->setVisible(true);
    ASSERT_TRUE(tap(kWnd + "auto_btn").ok);
    EXPECT_FALSE(asking());
    EXPECT_EQ(tagTips().back(), Localize_cns("PET_AUTO_UP_LEVEL"));

    // A full bar, no target beyond the next level, and no card at all.
    cards({});
    roster({pet(100, 18000, 10, 550)});
    ASSERT_TRUE(frame()->checkPetTargetLevel(100, 11));
    EXPECT_TRUE(frame()->plan().empty());
    control(kWnd + "auto_btn")->setVisible(true);
    ASSERT_TRUE(tap(kWnd + "auto_btn").ok);
    EXPECT_FALSE(asking()) << "an empty plan offers nothing";
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SOUL_FETE), 0);
    EXPECT_FALSE(frame()->checkPetTargetLevel(999, 11)) << "no such pet";
}

// From the pet screen: the levelling button pushes the window over the screen with its slide; a
// grade tapped, the request after the flight, the pet and bag answers as real messages, and the
// window re-plans from them; the return button slides out back to the screen.
TEST_F(ImmolationFrameTest, EndToEndFromThePetScreenThroughTheAnswersToTheReplan) {
    setUpHero(Value::record({{"level", 30}}));
    roster({pet(100, 18000, 10, 50, {{"intimate", 900}})});
    cards({{2, 2}});
    PetScreenTest::open();
    ASSERT_TRUE(tap("SubordinateInfoFrame/rootWnd/xianJi").ok);
    ASSERT_TRUE(frame()->isVisible());
    EXPECT_EQ(frame()->getRelateParent(), screen());
    frames(4, 60);
    snapshotIfRequested("ImmolationFrame_shown");
    ASSERT_TRUE(tap(use(2)).ok);
    ASSERT_GT(framesUntilSent(20), 0);
    frames(2, kFrameMs);
    snapshotIfRequested("ImmolationFrame_filling");
    frames(8, kFrameMs);
    ASSERT_FALSE(frame()->isPlaying());

    deliverAnswer<G2C_ITEM_CHANGE>(opCodes::G2C_ITEM_CHANGE, [](G2C_ITEM_CHANGE& m) {
        m.updated.push_back({itemRefStore::YingHun, 0, {1, 30002, 1, {}, {}}});
    });
    deliverAnswer<G2C_PET_UPDATE>(opCodes::G2C_PET_UPDATE, [](G2C_PET_UPDATE& m) {
        m.pet = petUpdate(100, 18000, {{"level", 11}, {"xp", 0}, {"max_xp", 600}, {"combateForce", 1100}});
    });
    EXPECT_EQ(levelLabel(), "Lv.11");
    EXPECT_EQ(frame()->slot(2).owned, 1);
    EXPECT_EQ(frame()->slot(2).stages, (std::vector<int64_t>{500})) << "re-planned: one card, 500 of 600";
    EXPECT_EQ(planTip(2), Localize_cns("CURRENT_NUM_NOT_ENOUGH"));
    frames(60, 20);

    ASSERT_TRUE(tap(kWnd + "return_btn").ok);
    frames(5, 60);
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_TRUE(screen()->isVisible());
}

// The target level and the return action live until the window hides; the pet stays. Shown for a
// pet straight away, no level and no action of an earlier caller are kept. The return button runs the
// action first.
TEST_F(ImmolationFrameTest, TheTargetAndTheReturnActionLastUntilTheHide) {
    roster({pet(7, 18000, 10, 0), pet(12, 18001, 10, 0)});
    auto* levelling = frame();
    int returns = 0;
    levelling->setSubordinateId(7, 40, [&returns] { ++returns; });
    levelling->showWnd();
    ASSERT_TRUE(tap(kWnd + "return_btn").ok);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(levelling->isVisible()) << "not shown with ShowAction: hidden at once";
    EXPECT_TRUE(levelling->petTargetLevel.isNil());
    EXPECT_FALSE(levelling->returnCallBack);
    EXPECT_EQ(levelling->subordinateId.toInteger(), 7);
    levelling->setSubordinateId(7, 40, [&returns] { ++returns; });
    levelling->showImmolationFrame(12);
    EXPECT_TRUE(levelling->isVisible());
    EXPECT_EQ(levelling->subordinateId.toInteger(), 12);
    EXPECT_TRUE(levelling->petTargetLevel.isNil());
    EXPECT_FALSE(levelling->returnCallBack);
    levelling->hideWnd();
    levelling->showWnd();
    EXPECT_EQ(levelling->subordinateId.toInteger(), 12) << "the pet of the last showing";
}

}  // namespace
}  // namespace rpg::test
