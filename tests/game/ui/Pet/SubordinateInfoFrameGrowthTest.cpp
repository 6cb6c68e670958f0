#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Pet/AwakePreviewFrame.h"
#include "game/ui/Pet/BreakThroughFrame.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "game/ui/Pet/PetScreenTest.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The sample pets with linkage and awakening rows: the fox (linkage levels of 1, 3, 2 and 5
// friends; awakening steps needing level 20 and 45, then the last step), the wanderer, the violet
// sprite (levels of 2, 1 and 3 friends) and its stand-in, the violet queen.
constexpr int32_t kFox = 301, kWanderer = 18000, kDrake = 18001, kSprite = 18006, kGolem = 18030, kHawk = 18031,
                  kWolf = 18032, kQueen = 18034;
const std::string kRoot = "SubordinateInfoFrame/";

using Numbers = std::vector<std::pair<std::string, double>>;

// The pet main screen over a delivered roster in which the pet under test has the highest intimacy,
// so it is the one shown; the others are its linkage friends. Timings run over frames of 20 ms.
class SubordinateInfoFrameGrowthTest : public PetScreenTest {
protected:
    void SetUp() override {
        PetScreenTest::SetUp();
        GAME_FRESH = false;
        pets()->setNeedToChangePet(true);
        setUpHero(Value::record({{"level", 30}}));
    }
    void TearDown() override {
        GAME_FRESH = false;
        PetScreenTest::TearDown();
    }


    // The pet under test (uid 900, intimacy 900) and friends (entry, awakening stage), uids from 901.
    void roster(int32_t entry, Numbers numbers, std::vector<std::pair<int32_t, int>> friends = {},
                const char* skills = kFoxSkills) {
        numbers.insert(numbers.begin(), {"intimate", 900});
        std::vector<PetRecordField> list = {rosterPet(900, entry, skills, std::move(numbers))};
        int32_t uid = 901;
        for (auto [friendEntry, stage] : friends)
            list.push_back(rosterPet(uid++, friendEntry, kWandererSkills,
                                     {{"intimate", 0}, {"activeLevel", static_cast<double>(stage)}}));
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(list); });
        if (screen()->isVisible()) screen()->refreshFrame();
    }
    static void hold(std::vector<std::pair<int64_t, int64_t>> pieces) {
        for (auto [entry, quality] : pieces) ItemSystem::getInstance()->setItemCount(entry, quality, 1);
    }

    // The images of the ring's shown markers, in order, and how many markers exist.
    std::vector<std::string> ring() {
        std::vector<std::string> images;
        for (int n = 1; n <= screen()->circleFriendCreated; ++n)
            if (shown("circleFriendFrame" + std::to_string(n)))
                images.push_back(part("circleFriendState" + std::to_string(n))->image());
        return images;
    }
};

// ---- awakening progress

// The step after the pet's current one decides: parts held by their first option only, the level
// note only with all six held, a complete awakening at the `ultimate` step or without a next step.
TEST_F(SubordinateInfoFrameGrowthTest, TheAwakeningButtonFollowsTheNextStep) {
    struct Case {
        const char* what;
        double level, activeLevel;
        std::vector<std::pair<int64_t, int64_t>> pieces;
        int state, count;
        bool levelEnough;
        const char* label;
        bool note;
    };
    const std::vector<std::pair<int64_t, int64_t>> five = {{5101, 2}, {5102, 2}, {5103, 2}, {5104, 2}, {5105, 2}};
    auto six = five;
    six.emplace_back(5106, 2);
    auto fiveAndSecondOption = five;
    fiveAndSecondOption.emplace_back(5107, 2);
    auto fiveAndWrongQuality = five;
    fiveAndWrongQuality.emplace_back(5106, 3);
    const std::vector<Case> cases = {
        {"five of six", 30, 0, five, 0, 5, true, "觉醒83.33%", false},
        {"the second option of a part does not count", 30, 0, fiveAndSecondOption, 0, 5, true, "觉醒83.33%", false},
        {"another quality does not count", 30, 0, fiveAndWrongQuality, 0, 5, true, "觉醒83.33%", false},
        {"six of six, level too low", 10, 0, six, 0, 6, false, "觉醒100%", true},
        {"six of six at the step's level", 20, 0, six, 0, 6, true, "觉醒100%", false},
        {"the next step is the ultimate one", 10, 2, six, 1, 6, false, "觉醒100%", false},
        {"no step after the current one", 10, 3, {}, 1, 6, false, "觉醒100%", false},
        {"nothing held", 30, 1, six, 0, 0, false, "觉醒0%", false},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int64_t entry = 5101; entry <= 5107; ++entry)
            for (int64_t quality : {2, 3}) ItemSystem::getInstance()->setItemCount(entry, quality, 0);
        hold(c.pieces);
        roster(kFox, {{"level", c.level}, {"activeLevel", c.activeLevel}});
        const auto progress = screen()->getAwakeProgress();
        ASSERT_TRUE(progress.has_value());
        EXPECT_EQ(progress->state, c.state);
        EXPECT_EQ(progress->count, c.count);
        EXPECT_EQ(progress->levelEnough, c.levelEnough);
        EXPECT_EQ(part("awakeButton_label")->title(), c.label);
        EXPECT_EQ(shown("awakeLevelNotEnough"), c.note);
    }
}

// ---- growth entries

// Hero level 5, a pet at the cap (also with the hero there), a pet at the hero's level, and else the
// levelling window; only the last two keep the selected pet for the next refresh.
TEST_F(SubordinateInfoFrameGrowthTest, TheLevellingButtonTakesTheFirstRuleThatHolds) {
    struct Case {
        const char* what;
        double heroLevel, petLevel;
        const char* tip;  // "" none
        bool guide, levelling;
    };
    const std::vector<Case> cases = {
        {"hero level 5", 5, 5, "主角6级开放", false, false},
        {"pet at the cap", 40, HeroConfig::MAX_LEVEL, "宠物已达到等级上限", false, false},
        {"pet at the hero's level", 30, 30, "", true, false},
        {"pet below the hero", 35, 30, "", false, true},
    };
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    auto* levelling = window<ImmolationFrame>("ImmolationFrame");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setUpHero(Value::record({{"level", c.heroLevel}}));
        roster(kFox, {{"level", c.petLevel}});
        open();
        levelling->subordinateId = Value();
        pets()->setNeedToChangePet(true);
        const size_t before = tagTips().size();
        ASSERT_TRUE(tap(kRoot + "rootWnd/xianJi").ok);
        const std::vector<std::string> tips = tagTips();
        const std::vector<std::string> added(tips.begin() + static_cast<std::ptrdiff_t>(std::min(before, tips.size())),
                                             tips.end());
        EXPECT_EQ(added, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_EQ(guide->isVisible(), c.guide);
        EXPECT_EQ(screen()->isVisible(), !c.guide) << "the guide hides the pet screen";
        EXPECT_EQ(levelling->isVisible(), c.levelling);
        EXPECT_EQ(pets()->isNeedToChangePet(), !(c.guide || c.levelling));
        if (c.levelling) {
            EXPECT_TRUE(levelling->slideOnClose) << "ShowAction before the push";
            EXPECT_EQ(levelling->subordinateId.toInteger(), 900);
            EXPECT_TRUE(levelling->petTargetLevel.isNil());
            EXPECT_EQ(levelling->getRelateParent(), screen());
        }
        if (c.guide) {
            guide->_hideWnd();
            screen()->hideWnd();
        }
        levelling->_hideWnd();
        screen()->hideWnd();
    }
}

// Each entry's hand-over, and what it does to the need-to-change flag: levelling, the awakening
// preview and break-through keep the selected pet; the attribute sheet and the attack picture leave
// the flag alone. In review mode the model opens nothing.
TEST_F(SubordinateInfoFrameGrowthTest, EachEntryHandsThePetOverAndSetsTheFlagAsItShould) {
    struct Case {
        const char* what;
        std::string path;
        const char* opened;
        bool flagAfter;
        bool review = false;
    };
    const std::vector<Case> cases = {
        {"attribute sheet", "rootWnd/attrWnd/abilityBtn", "AbilityInfoFrame", true},
        {"levelling", "rootWnd/xianJi", "ImmolationFrame", false},
        {"awakening preview", "rootWnd/awakeButton", "AwakePreviewFrame", false},
        {"break-through", "breakThroughBtnFrame/breakThroughButton", "BreakThroughFrame", false},
        {"attack picture", "rootWnd/clickForAttack", "PetAttackFrame", true},
        {"attack picture in review mode", "rootWnd/clickForAttack", nullptr, true, true},
    };
    setUpHero(Value::record({{"level", 35}}));
    roster(kFox, {{"level", 30}}, {{kWanderer, 1}});
    open();
    screen()->currentDir = SubordinateInfoFrame::kDirRight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GAME_FRESH = c.review;
        pets()->setNeedToChangePet(true);
        ASSERT_TRUE(tap(kRoot + c.path).ok);
        EXPECT_EQ(pets()->isNeedToChangePet(), c.flagAfter);
        EXPECT_TRUE(screen()->isVisible()) << "the pet screen stays shown";
        if (!c.opened) {
            EXPECT_FALSE(window("PetAttackFrame")->isVisible());
            continue;
        }
        BaseWnd* opened = window(c.opened);
        EXPECT_TRUE(opened->isVisible());
        opened->_hideWnd();
    }
    auto* preview = window<AwakePreviewFrame>("AwakePreviewFrame");
    EXPECT_EQ(preview->petEntry.toInteger(), kFox);
    EXPECT_EQ(preview->petId.toInteger(), 900);
    EXPECT_EQ(preview->openType, 1);
    EXPECT_EQ(preview->petDir, SubordinateInfoFrame::kDirRight);
    EXPECT_EQ(window<BreakThroughFrame>("BreakThroughFrame")->petEntry.toInteger(), kFox);
}

// During the 1000 ms of a pet switch the attribute, levelling, awakening and break-through buttons
// do nothing; the attack picture still opens.
TEST_F(SubordinateInfoFrameGrowthTest, TapsDuringASwitchOpenOnlyTheAttackPicture) {
    setUpHero(Value::record({{"level", 35}}));
    roster(kFox, {{"level", 30}}, {{kWanderer, 1}});
    open();
    ASSERT_TRUE(tap(kRoot + "leftBtnFrame/pre_btn").ok);
    frames(10, 20);
    ASSERT_TRUE(screen()->petIsRunning);
    pets()->setNeedToChangePet(true);
    for (const char* path : {"rootWnd/attrWnd/abilityBtn", "rootWnd/xianJi", "rootWnd/awakeButton",
                             "breakThroughBtnFrame/breakThroughButton"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(tap(kRoot + path).ok);
    }
    for (const char* name : {"AbilityInfoFrame", "ImmolationFrame", "AwakePreviewFrame", "BreakThroughFrame"})
        EXPECT_FALSE(window(name)->isVisible()) << name;
    EXPECT_TRUE(pets()->isNeedToChangePet());
    ASSERT_TRUE(tap(kRoot + "rootWnd/clickForAttack").ok);
    EXPECT_TRUE(window("PetAttackFrame")->isVisible());
}

// ---- link circle

// Which level the ring shows and how each marker reads: the current level (1 at level 0), or the
// next one while the current level is complete and not the last; 18006 present through 18034.
TEST_F(SubordinateInfoFrameGrowthTest, TheRingShowsTheLevelStillToReach) {
    struct Case {
        const char* what;
        int32_t entry;
        double linkageLevel;
        std::vector<std::pair<int32_t, int>> friends;
        std::vector<std::string> ring;
    };
    const std::vector<Case> cases = {
        {"level 0 with level 1 all awake", kSprite, 0, {{kFox, 1}, {kWanderer, 1}}, {"LD_2liang", "LD_2liang"}},
        {"level 0, a friend not awake enough", kSprite, 0, {{kFox, 0}, {kWanderer, 1}}, {"LD_2", "LD_2liang"}},
        {"the last level complete stays on it", kSprite, 3, {{kQueen, 1}, {kGolem, 1}, {kHawk, 1}},
         {"LD_3liang", "LD_3liang", "LD_3liang"}},
        {"level 2 not complete (one friend not owned)", kFox, 2, {{kWanderer, 2}, {kGolem, 1}},
         {"LD_3liang", "LD_3liang", "LD_3"}},
        {"level 2 complete shows level 3 of two friends", kFox, 2, {{kWanderer, 2}, {kGolem, 1}, {kWolf, 1}},
         {"LD_2", "LD_2"}},
        {"18006 through 18034", kFox, 3, {{kQueen, 2}}, {"LD_2liang", "LD_2"}},
        {"18034 below the stage asked", kFox, 3, {{kQueen, 1}}, {"LD_2", "LD_2"}},
        {"18006 without 18034", kFox, 3, {{kDrake, 1}}, {"LD_2", "LD_2liang"}},
        {"a level of one friend draws no ring", kFox, 0, {{kWanderer, 0}}, {}},
        {"a level of five friends draws no ring", kFox, 4, {}, {}},
    };
    roster(kFox, {});
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        roster(c.entry, {{"linkageLevel", c.linkageLevel}}, c.friends);
        EXPECT_EQ(ring(), c.ring);
    }
    EXPECT_EQ(screen()->circleFriendCreated, 3) << "markers are made once and kept";
    EXPECT_EQ(screen()->frames.size(), 3u);
}

// Markers sit and turn by the ring's size, around the linkage button (24, 150), in the top layer;
// list mode hides them.
TEST_F(SubordinateInfoFrameGrowthTest, MarkersStandAroundTheLinkageButton) {
    roster(kFox, {{"linkageLevel", 2}}, {{kWanderer, 1}, {kGolem, 1}, {kWolf, 1}});
    open();
    struct Place {
        float x, y, degrees;
    };
    const std::vector<Place> three = {{11, 109, 0}, {42, 168, 121}, {-22, 168, 238}};
    for (size_t i = 0; i < three.size(); ++i) {
        ui::Control* frame = part("circleFriendFrame" + std::to_string(i + 1));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->x(), three[i].x);
        EXPECT_EQ(frame->y(), three[i].y);
        EXPECT_EQ(frame->rotation(), three[i].degrees);
        EXPECT_EQ(frame->width(), 89);
        EXPECT_EQ(frame->height(), 65);
        EXPECT_EQ(frame->layer(), ui::Layer::Top);
    }
    roster(kFox, {{"linkageLevel", 2}}, {{kWanderer, 2}, {kGolem, 1}, {kWolf, 1}});
    EXPECT_EQ(part("circleFriendFrame2")->x(), 10);
    EXPECT_EQ(part("circleFriendFrame2")->y(), 175);
    EXPECT_EQ(part("circleFriendFrame2")->rotation(), 180);
    ASSERT_TRUE(tap(kRoot + "rootWnd/attrWnd/switchBtn").ok);
    EXPECT_EQ(ring(), std::vector<std::string>{});
}

// ---- skill markers

// Heights follow the unlock intimacy on the heart (the fox's skills unlock at 0, 200, 500 and its
// highest intimacy 1000); slot 1 has no image; the dark ones stand below the record.
TEST_F(SubordinateInfoFrameGrowthTest, SkillMarkersSitAtTheirUnlockIntimacy) {
    roster(kFox, {{"maxIntimateRecord", 300}});
    open();
    struct Marker {
        float x, y;
        const char* image;
    };
    const std::vector<Marker> markers = {
        {0, 186, ""}, {0, 149.2f, "zb_skillicon_2_a"}, {0, 94, "zb_skillicon_3_b"}, {12, 10, "zb_skillicon_4_b"}};
    for (size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ui::Control* marker = part("skillInfo" + std::to_string(i + 1));
        EXPECT_TRUE(marker->isShown());
        EXPECT_EQ(marker->x(), markers[i].x);
        EXPECT_FLOAT_EQ(marker->y(), markers[i].y);
        EXPECT_EQ(marker->image(), markers[i].image);
    }
    roster(kFox, {{"maxIntimateRecord", 0}, {"lover", 1}});
    EXPECT_EQ(part("skillInfo4")->image(), "zb_skillicon_4_a") << "a lover shows every skill unlocked";
    EXPECT_EQ(part("skillInfo1")->image(), "");
    // The wanderer's two skills: two markers only.
    roster(kWanderer, {}, {}, kWandererSkills);
    EXPECT_TRUE(shown("skillInfo2"));
    EXPECT_FALSE(shown("skillInfo3"));
    EXPECT_FALSE(shown("skillInfo4"));
}

// The card opens once per skill seen unlocking on this screen, never for skills unlocked at the
// first sight of the pet, never with a lover, and not again after the screen reopens; two unlocks
// before one refresh both enter the memory, the card asked for each in turn.
TEST_F(SubordinateInfoFrameGrowthTest, ASkillSeenUnlockingOpensTheCardOnce) {
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    auto memory = [&](int64_t entry) { return screen()->skillUnlock[entry].unlockList; };
    roster(kFox, {{"maxIntimateRecord", 250}});
    open();
    EXPECT_FALSE(card->isVisible()) << "unlocked at the first sight";
    EXPECT_EQ(memory(kFox), (std::vector<int>{1, 2}));

    roster(kFox, {{"maxIntimateRecord", 600}});
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->unlockSkill, 3);
    EXPECT_EQ(card->petInfo.get("id").toInteger(), 900);
    card->_hideWnd();
    frames(2, 20);
    roster(kFox, {{"maxIntimateRecord", 600}});
    EXPECT_FALSE(card->isVisible()) << "once only";
    screen()->hideWnd();
    open();
    EXPECT_FALSE(card->isVisible()) << "not after the screen reopens";

    roster(kFox, {{"maxIntimateRecord", 1000}});
    EXPECT_EQ(memory(kFox), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(card->isVisible());
    card->_hideWnd();
    frames(2, 20);

    // A lover: lit, no card, no memory.
    roster(kSprite, {{"maxIntimateRecord", 0}, {"lover", 1}}, {}, kSpriteSkills);
    roster(kSprite, {{"maxIntimateRecord", 1000}, {"lover", 1}}, {}, kSpriteSkills);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(memory(kSprite), (std::vector<int>{1}));
}

// Two skills unlocking before the same refresh: the card is asked for the first, then the second.
TEST_F(SubordinateInfoFrameGrowthTest, TwoUnlocksBeforeOneRefreshAskTheCardForEach) {
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    roster(kFox, {{"maxIntimateRecord", 250}});
    open();
    roster(kFox, {{"maxIntimateRecord", 1000}});
    EXPECT_EQ(screen()->skillUnlock[kFox].unlockList, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->unlockSkill, 4) << "the later request is the card's to take";
}

// ---- picture

TEST_F(SubordinateInfoFrameGrowthTest, SnapshotOfTheCardWithTheAwakeningNoteAndTheRing) {
    hold({{5101, 3}, {5102, 3}, {5103, 3}, {5104, 3}, {5105, 3}, {5106, 3}});
    roster(kSprite, {{"level", 10}, {"maxIntimateRecord", 400}}, {{kFox, 1}, {kWanderer, 0}}, kSpriteSkills);
    open();
    EXPECT_TRUE(shown("awakeLevelNotEnough"));
    EXPECT_EQ(ring(), (std::vector<std::string>{"LD_2liang", "LD_2"}));
    snapshotIfRequested("SubordinateInfo_growth");
}

}  // namespace
}  // namespace rpg::test
