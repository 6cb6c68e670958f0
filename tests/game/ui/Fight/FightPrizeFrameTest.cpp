/*
 * Tests the window shown after most won battles: which fight kinds it answers, how it fills its
 * panels, the timed reveal of the prizes and the ways out. A test prepares the hero, pets,
 * activities or team, delivers a win through win() or storyWin(), and steps the clock in 50 ms
 * frames until the exits appear. The window's own state, such as skipAction, controlDataTable and
 * closeTimer, is read along with its controls to tell the stages apart. Leaving normally runs the
 * event's continuation once, while hiding the window from outside drops the continuation together
 * with the remaining stages. Counters in the fixture record those runs, the hide events and the
 * wait events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/StateManager.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/SkyTower/SkyTowerBGMoiveFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerGetEnterKeyFrame.h"
#include "game/ui/Fight/FightPrizeFrame.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Movie/FullBalckFrame.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using namespace opFightType;
using Slots = std::vector<int>;

constexpr int64_t kStarPrize = 5002;
constexpr int64_t kChest = 6001;

// A list of items won: {entry, count, quality code} each.
Value items(std::initializer_list<std::array<int64_t, 3>> list) {
    // The entries are one-based lists inside a one-based list, as triple() reads them with get(1)
    // to get(3). A quality code of 0 leaves the quality to the item's own entry.
    Value out = Value::table();
    for (const auto& t : list) out.push(Value::list({t[0], t[1], t[2]}));
    return out;
}
std::string triple(const Value& t) {
    return t.get(1).toString() + " " + t.get(2).toString() + " " + t.get(3).toString();
}
// Gives n separate wins of the same entry 5001 with the counts 1 to n. Equal entries are not
// merged into one slot, so the number of filled slots shows the grid's capacity.
Value nItems(int n) {
    Value out = Value::table();
    for (int i = 1; i <= n; ++i) out.push(Value::list({5001, i, 0}));
    return out;
}

class FightPrizeFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Gives the level-up effect a "play" animation of 800, so that a reveal waiting for the
        // effect has an end to wait for.
        scene::Scene::get().models().define("effect_" + std::to_string(effectIndex::LevelUp), {{"play", 800}});
        // The sound recorder is shared by all tests, so both of its records are emptied before a
        // test counts anything.
        GameSound::get().played.clear();
        GameSound::get().resets = 0;
        RegisterEvent(EventDefine::UI_HIDE, hideHandler_, nullptr);
        RegisterEvent(EventDefine::MSG_WAIT_BEGIN, waitHandler_, nullptr);
    }
    void TearDown() override {
        // The handlers capture this fixture, so they have to be gone before it is destroyed.
        // Removal names the same event, handler and null owner as the registration in SetUp().
        UnRegisterEvent(EventDefine::UI_HIDE, hideHandler_, nullptr);
        UnRegisterEvent(EventDefine::MSG_WAIT_BEGIN, waitHandler_, nullptr);
        WindowTest::TearDown();
    }
    FightPrizeFrame* frame() { return window<FightPrizeFrame>("FightPrizeFrame"); }
    ui::Control* part(const std::string& name) { return frame()->mElemList[name]; }
    bool shown(const std::string& name) {
        ui::Control* c = part(name);
        // A name without a control counts as hidden, so a mistyped name makes an expectation of
        // visibility fail but lets an expectation of hiding pass.
        return c && c->isVisible();
    }

    // The battle logic's win: the record, and a continuation that counts its calls.
    void win(int type, const Value& common = Value::table(), const Value& extra = Value()) {
        Value param = Value::record({{"fightType", type}, {"commonList", common}});
        // The chest sits beside commonList in the record and not inside it. Without an extra value
        // the field is left out altogether, which is the usual case for a fight that has no chest.
        if (!extra.isNil()) param.set("baoxiang", extra);
        Value fn = Value::function([this](std::span<const Value> args) {
            ++calls;
            if (!args.empty()) lastOwner = args[0].object();
            return Value();
        });
        deliver(EventDefine::COMBAT_FIGHT_WIN,
                Value::record({{"param", param}, {"callBack", fn}, {"obj", Value(FightSystem::getInstance())}}));
    }
    // A story stage won with its stars, a star prize and items.
    void storyWin(const Value& itemList, bool starPrize = true, int stars = 3) {
        Value common = Value::record({{"star", stars}, {"funds", 120}, {"plrExp", 60}, {"itemList", itemList}});
        // The star prize also picks the grid: with it a story stage uses specItem and its slot 8,
        // without it the plain allItem.
        if (starPrize) common.set("starItem", kStarPrize);
        win(FIGHT_TYPE_COMMON, common);
    }
    // Runs 50 ms frames until the exits show (or `limitMs` passes); the time it took.
    double untilExits(double limitMs = 8000) {
        double t = 0;
        // A pending closeTimer counts as an exit too, because teams in the tower or a field area
        // get a countdown and no return button. The result is a multiple of 50 and equals the
        // limit or more when no exit came, so callers that need the exits check for them.
        while (t < limitMs && !shown("return") && frame()->closeTimer == 0) {
            frames(1, 50);
            t += 50;
        }
        return t;
    }
    // The slots of a grid that hold a registered prize, in slot order.
    Slots registered(const std::string& grid) {
        Slots out;
        // Slots are numbered from 1. A slot enters the table when its prize is registered during
        // the reveal, so a frame that is drawn but not yet filled is not listed.
        for (int s = 1; s <= FightPrizeFrame::kSlots; ++s)
            if (frame()->controlDataTable.count(FightPrizeFrame::slotName(grid, s))) out.push_back(s);
        return out;
    }
    std::string count(const std::string& grid, int slot) {
        ui::Control* c = part(FightPrizeFrame::slotName(grid, slot) + "_num");
        // Keeps two cases apart: "(hidden)" means that the prize has not appeared yet, while an
        // empty string means that it has and is a single piece without a figure.
        return c && c->isVisible() ? c->title() : "(hidden)";
    }
    static void ownPet(int64_t uid, int64_t entry, int64_t level) {
        // Pets are stored by uid, while a battle's petExp is keyed by entry. The window therefore
        // has to find the owned pet by its entry, and an entry nobody owns gets no box.
        PetSystem::getInstance()->setPetInfo(uid, Value::record({{"entry", entry}, {"level", level}, {"quality", 2}}));
    }
    static void heroAt(int64_t level, int64_t experience) {
        RoleSystem::getInstance()->updateHeroProperties(Value::record({{"level", level}, {"experience", experience}}));
    }
    template <class T>
    T* activity(const char* id) {
        T* a = T::New(id);
        ActivitySystem::getInstance()->addActivity(a);
        return a;
    }
    // The hero's space name decides whether the window takes the player to be in the tower.
    static void inSkyTower(bool inside) { GetHero()->setHeroSpace(inside ? "DAILY" : ""); }
    int played(const std::string& sound) const {
        const auto& p = GameSound::get().played;
        return static_cast<int>(std::count(p.begin(), p.end(), sound));
    }

    int calls = 0;
    Object* lastOwner = nullptr;
    std::vector<std::string> hides;
    int waits = 0;

private:
    EventHandler hideHandler_ = makeEventHandler([this](Object*, const Value& args) {
        if (Object* w = args.get("window").object()) hides.push_back(w->classname());
    });
    // Counts the starts of an input lock, which the repeat-battle test uses to see that a request
    // locks the input once.
    EventHandler waitHandler_ = makeEventHandler([this](Object*, const Value&) { ++waits; });
};

// ---- who answers

TEST_F(FightPrizeFrameTest, AnswersItsOwnKindsOfWinWithTheirPanel) {
    EXPECT_EQ(registrationsOf(frame()), (std::multiset<std::string>{EventDefine::COMBAT_FIGHT_WIN}))
        << "made at start, listening before any battle";
    struct Case {
        const char* what;
        int type;
        Value itemList;
        bool shows;
        int callsAtOnce;
        const char* panel;  // the panel that shows, when the window does
        const char* coins = nullptr;  // the coins figure of the spoils panel, where it is read at once
    };
    // The kinds fall into three groups. Some open one of the two panels and call nothing yet,
    // recruit without items and the world boss run the continuation at once without a window, and
    // the rest are left to other screens with neither.
    const Case cases[] = {
        {"story stage", FIGHT_TYPE_COMMON, nItems(1), true, 0, "zhanlipin_window", "250"},
        {"daily-activity fight", FIGHT_TYPE_DAILY, nItems(1), true, 0, "zhanlipin_window", "320"},
        {"arena", FIGHT_TYPE_CHAMPION, Value(), true, 0, "zhanlipin_window"},
        {"recruit with items", FIGHT_TYPE_RECRUIT, nItems(2), true, 0, "zhanlipin_remain_window"},
        {"recruit without items: the confirm exit at once", FIGHT_TYPE_RECRUIT, Value::table(), false, 1, ""},
        {"task", FIGHT_TYPE_TASK, nItems(1), true, 0, "zhanlipin_remain_window"},
        {"event", FIGHT_TYPE_EVENT, Value(), true, 0, "zhanlipin_remain_window"},
        {"forest", FIGHT_TYPE_FOREST, Value(), true, 0, "zhanlipin_remain_window"},
        {"dead field", FIGHT_TYPE_DEADFIELD, Value(), true, 0, "zhanlipin_remain_window"},
        {"a kind the table does not name", 99, Value(), true, 0, "zhanlipin_remain_window"},
        {"world boss: the callback alone", FIGHT_TYPE_WORLDBOSS, nItems(1), false, 1, ""},
        {"field battle", FIGHT_TYPE_PK, nItems(1), false, 0, ""},
        {"tournament", FIGHT_TYPE_WUDOU, nItems(1), false, 0, ""},
        {"team tournament", FIGHT_TYPE_WUDOUTEAM, nItems(1), false, 0, ""},
        {"relic", FIGHT_TYPE_RELIC, nItems(1), false, 0, ""},
        {"relic mine", FIGHT_TYPE_MINIRELICMINE, nItems(1), false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, because the kinds that are answered at once would otherwise add to
        // the next case's count.
        calls = 0;
        Value common = Value::record({{"funds", c.coins ? std::stoi(c.coins) : 250}});
        if (!c.itemList.isNil()) common.set("itemList", c.itemList);
        win(c.type, common);
        EXPECT_EQ(frame()->isVisible(), c.shows);
        EXPECT_EQ(calls, c.callsAtOnce);
        if (!c.shows) continue;
        EXPECT_TRUE(shown(c.panel));
        if (c.coins) {
            EXPECT_EQ(part("coins_num")->title(), c.coins);
        }
        // The two panels exclude each other, so opening one has to hide the other, including when
        // the previous case had used it.
        EXPECT_FALSE(shown(std::string(c.panel) == "zhanlipin_window" ? "zhanlipin_remain_window" : "zhanlipin_window"));
        frame()->hideWnd();
        EXPECT_EQ(calls, 0) << "another window hiding it calls nothing";
    }
    // A loss is not this window's.
    deliver(EventDefine::COMBAT_FIGHT_LOST,
            Value::record({{"param", Value::record({{"fightType", FIGHT_TYPE_COMMON}})}}));
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_EQ(registrationsOf(frame()).size(), 1u) << "kept after every hide";
}

// ---- fill

TEST_F(FightPrizeFrameTest, StoryStarsAtMostThreeCentredOnTheirPlaces) {
    // A small star's left edge is its centre minus half of its width of 30. Three stars stand at
    // 410, 449 and 488, two at 429.5 and 468.5, and one at 449. Binary floats hold these values
    // exactly, so the lists can be compared without a tolerance.
    const float mid = 464, step = 39, half = 15;
    struct Case {
        const char* what;
        Value star;
        int boxes;
        std::vector<float> smallX;  // left edges of the shown small stars
    };
    const Case cases[] = {
        {"5 stars count as 3", 5, 3, {mid - step - half, mid - half, mid + step - half}},
        {"none", 0, 0, {}},
        {"no star field", Value(), 0, {}},
        {"one takes the middle place", 1, 1, {mid - half}},
        {"two stand on the midpoints", 2, 2, {mid - step / 2 - half, mid + step / 2 - half}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSound::get().played.clear();
        Value common = Value::record({{"starItem", kStarPrize}});
        if (!c.star.isNil()) common.set("star", c.star);
        win(FIGHT_TYPE_COMMON, common);
        std::vector<float> small;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(shown("star" + std::to_string(i)), i <= c.boxes) << i;
            if (shown("specItem_star" + std::to_string(i))) small.push_back(part("specItem_star" + std::to_string(i))->x());
        }
        EXPECT_EQ(small, c.smallX);
        // The star sound is played once for the group and not once per star, and it stays silent
        // when no star is shown.
        EXPECT_EQ(played(SystemSound::effect_xingxing), c.boxes > 0 ? 1 : 0);
        EXPECT_EQ(played(SystemSound::effect_win), 1);
        EXPECT_EQ(part("specItem_xingjijiangli")->title(), Localize_cns("FIGHT_PRIZE_XINGJIJIANGLI"));
        frame()->hideWnd();
    }
}

TEST_F(FightPrizeFrameTest, GridsTheirCapacitiesAndTheSpecialPrize) {
    struct Case {
        const char* what;
        int type;
        Value common;
        Value chest;
        const char* grid;
        Slots slots;
        Value slot8;  // the entry registered in slot 8 of the special grid
        const char* captionKey;
    };
    // Both grids have eight slots, but specItem keeps slot 8 for the special prize. Ten items
    // therefore fill slots 1 to 7 there and the prize takes 8, while allItem gives all eight to
    // items. The order of the cases matters too: the chest case follows a plain grid and so checks
    // the switch back.
    const Case cases[] = {
        {"story stage with a star prize, ten items", FIGHT_TYPE_COMMON,
         Value::record({{"starItem", kStarPrize}, {"itemList", nItems(10)}}), Value(), "specItem",
         {1, 2, 3, 4, 5, 6, 7, 8}, kStarPrize, "FIGHT_PRIZE_XINGJIJIANGLI"},
        {"story stage without one, ten items", FIGHT_TYPE_COMMON, Value::record({{"itemList", nItems(10)}}), Value(),
         "allItem", {1, 2, 3, 4, 5, 6, 7, 8}, Value(), nullptr},
        {"daily fight with a chest, right after a plain grid", FIGHT_TYPE_DAILY,
         Value::record({{"itemList", nItems(2)}}), Value::list({kChest}), "specItem", {1, 2, 8}, kChest,
         "FIGHT_PRIZE_BAOXIANGJIANGLI"},
        {"daily fight with a chest of 0", FIGHT_TYPE_DAILY, Value::record({{"itemList", nItems(2)}}),
         Value::list({0}), "allItem", {1, 2}, Value(), nullptr},
        {"no items on the special grid: only the prize", FIGHT_TYPE_COMMON,
         Value::record({{"starItem", kStarPrize}}), Value(), "specItem", {8}, kStarPrize, nullptr},
        {"general panel ignores a star prize", FIGHT_TYPE_TASK,
         Value::record({{"starItem", kStarPrize}, {"itemList", nItems(3)}}), Value(), "allItem", {1, 2, 3}, Value(),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win(c.type, c.common, c.chest);
        EXPECT_EQ(frame()->gridName(), c.grid);
        // The slots are registered during the reveal, so they can be compared only after it has
        // ended.
        untilExits();
        EXPECT_EQ(registered(c.grid), c.slots);
        const std::string other = std::string(c.grid) == "specItem" ? "allItem" : "specItem";
        EXPECT_TRUE(shown(c.grid));
        EXPECT_FALSE(shown(other));
        if (!c.slot8.isNil()) {
            // The special prize arrives as a bare entry number, so the window fills in a count of
            // 1 and a quality of 0.
            EXPECT_EQ(triple(frame()->controlDataTable[FightPrizeFrame::slotName(c.grid, 8)]),
                      c.slot8.toString() + " 1 0");
        }
        if (c.captionKey) {
            EXPECT_EQ(part("specItem_xingjijiangli")->title(), Localize_cns(c.captionKey));
        }
        ASSERT_TRUE(tap("FightPrizeFrame/return"));
    }
}

// The record holds three items on purpose: the arena shows no grid and must register none of them.
// A missing jjPoint is drawn as "0" without the plus sign.
TEST_F(FightPrizeFrameTest, ArenaShowsTheRankClimbAndNoGrid) {
    for (const auto& [points, figure] : std::vector<std::pair<Value, std::string>>{{15, "+15"}, {Value(), "0"}}) {
        SCOPED_TRACE(figure);
        Value common = Value::record({{"jjcRank", 42}, {"funds", 300}, {"itemList", nItems(3)}});
        if (!points.isNil()) common.set("jjPoint", points);
        win(FIGHT_TYPE_CHAMPION, common);
        const double t = untilExits();
        // The time is read in steps of 50 ms, so a tolerance of 60 allows one frame either way.
        EXPECT_NEAR(t, 2650, 60) << "the exits come with the count-up's end";
        EXPECT_TRUE(shown("zhanlipin_window_paiming"));
        EXPECT_FALSE(shown("specItem"));
        EXPECT_FALSE(shown("allItem"));
        EXPECT_TRUE(frame()->controlDataTable.empty());
        EXPECT_EQ(part("paiming_num")->title(), "42");
        EXPECT_EQ(part("jjpoint_num")->title(), figure);
        EXPECT_EQ(part("coins_num")->title(), "300");
        ASSERT_TRUE(tap("FightPrizeFrame/return"));
    }
}

// Of the seven entries the first six are examined. Entry 777 is not owned and 18010 won nothing,
// so four boxes remain, and they close up to positions 1 to 4. The lists in the window follow the
// boxes and not the entries of the record.
TEST_F(FightPrizeFrameTest, PetBoxesLevelUpsAndBars) {
    heroAt(30, 3090);  // 3100 fill level 30
    ownPet(1, 301, 20);     // 1050 fill level 20: levels up
    ownPet(2, 18000, 30);   // at the hero's level: never past it
    ownPet(3, 18001, 40);   // the top level
    ownPet(4, 18010, 10);
    ownPet(5, 18006, 12);   // 650 fill level 12: stays
    ownPet(6, 18020, 5);    // the seventh entry: never looked at
    Value petExp = Value::table();
    // Each value is {experience before, experience won}. For 301 that is 1000 + 150 = 1150, which
    // passes the 1050 of level 20, while 18006 reaches only 110 of 650.
    petExp.set(301, Value::list({1000, 150}));
    petExp.set(777, Value::list({10, 10}));     // not owned: no box, still counted
    petExp.set(18000, Value::list({3000, 500}));
    petExp.set(18001, Value::list({0, 300}));
    petExp.set(18010, Value::list({100, 0}));   // won nothing: no box
    petExp.set(18006, Value::list({100, 10}));
    petExp.set(18020, Value::list({1, 1}));
    win(FIGHT_TYPE_COMMON, Value::record({{"plrExp", 20}, {"petExp", petExp}}));

    EXPECT_TRUE(frame()->heroLevelUp) << "3090 + 20 reaches 3100";
    std::vector<int64_t> boxes;
    for (int i = 1; i <= 6; ++i)
        if (shown("pet" + std::to_string(i))) boxes.push_back(i);
    EXPECT_EQ(boxes, (std::vector<int64_t>{1, 2, 3, 4})) << "no gaps";
    EXPECT_EQ(frame()->actorLevelList.pets, (std::vector<int64_t>{20, 30, 40, 12}));
    EXPECT_EQ(frame()->levelUpIndex, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(frame()->petExpList[2].maxExp, 0) << "the top level takes the experience before";
    // Right after the win the bar still shows the share before the battle, 1000 of 1050. The won
    // experience moves it only later in the reveal.
    EXPECT_DOUBLE_EQ(frame()->barFraction["pet1_exp_bar"], 1000.0 / 1050);
    EXPECT_DOUBLE_EQ(frame()->barFraction["pet3_exp_bar"], 1.0) << "0 before at the top level: drawn full";
    // The shown row stands centred in the hero panel.
    EXPECT_FLOAT_EQ(part("pet1")->x(), (600 - 4 * 96) / 2.0f);

    // The level-up effect lengthens the reveal, hence the longer limit.
    untilExits(12000);
    EXPECT_EQ(part("pet1_exp")->title(), "XP+150");
    EXPECT_EQ(part("hero_exp_num")->title(), "20");
    EXPECT_DOUBLE_EQ(frame()->barFraction["hero_exp_bar"], 1.0);
    EXPECT_TRUE(shown("pet1_levelup"));
    EXPECT_EQ(part("pet1_newlevel")->title(), "Lv21");
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(shown("pet" + std::to_string(i) + "_levelup")) << i;
    // The hero's 3090 + 20 = 3110 passes the 3100 of level 30, so the new level shown is 31.
    EXPECT_EQ(part("hero_newlevel")->title(), "Lv31");
}

// At the highest level there is no experience limit to divide by, so the limit is held as 0 and
// the bar is drawn full. The won experience must not count as a level-up, although 50 is more than
// 0.
TEST_F(FightPrizeFrameTest, TopLevelHeroNeverLevelsUpAndItsBarIsFull) {
    heroAt(40, 0);  // no level 41: nothing fills the level
    win(FIGHT_TYPE_TASK, Value::record({{"plrExp", 50}}));
    EXPECT_FALSE(frame()->heroLevelUp);
    EXPECT_EQ(frame()->heroMaxExp, 0);
    untilExits();
    EXPECT_DOUBLE_EQ(frame()->barFraction["hero_exp_bar"], 1.0) << "no division by zero: a full bar";
    EXPECT_FALSE(shown("hero_levelup"));

    // Without plrExp the window writes 0 into the record.
    ASSERT_TRUE(tap("FightPrizeFrame/return"));
    heroAt(30, 3090);
    win(FIGHT_TYPE_TASK, Value::table());
    // Compared with a real 0 and not with an absent field, so later readers of the record can rely
    // on a number. Nothing is won, so 3090 stays below 3100 and no level-up follows.
    EXPECT_EQ(frame()->param.get("commonList").get("plrExp"), Value(0));
    EXPECT_FALSE(frame()->heroLevelUp);
}

TEST_F(FightPrizeFrameTest, PrizeTapsOpenTheTips) {
    Item* own = nullptr;
    ItemSystem::getInstance()->setStoreItems(itemRefStore::Equip,
                                             {Value::record({{"id", 77}, {"entry", 5004}, {"count", 1},
                                                             {"equip_quality", 102}})});
    own = ItemSystem::getInstance()->getItemById(77);
    ASSERT_NE(own, nullptr);
    // Slot 1 holds an entry that is not in the bag, slot 2 matches the stored piece in entry 5004
    // and quality 102, and slot 3 is a material. Each takes a different path when it is drawn or
    // tapped.
    storyWin(items({{5001, 3, 0}, {5004, 1, 102}, {7001, 2, 0}}));
    auto* tips = window<ItemHintFrame>("ItemHintFrame");
    // The result of the tap is not checked, because the slot may not take input yet. What counts
    // is that no item is handed to the tips.
    tap("FightPrizeFrame/specItem/specItem_item_imb1");
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), nullptr) << "a slot the reveal has not filled does nothing";
    untilExits();

    // Slot 1: not in the bag, a preview of the template's quality; the quality 0 took the entry's own.
    EXPECT_EQ(triple(frame()->controlDataTable["specItem_item_imb1"]), "5001 3 101");
    ASSERT_TRUE(tap("FightPrizeFrame/specItem/specItem_item_imb1"));
    EXPECT_TRUE(tips->isVisible());
    Item* shownItem = ItemSystem::getInstance()->shownItem();
    ASSERT_NE(shownItem, nullptr);
    EXPECT_EQ(shownItem->getProperty("entry").toInteger(), 5001);
    EXPECT_EQ(shownItem->getProperty("equip_preview").toInteger(), 1);
    EXPECT_EQ(shownItem->getProperty("equip_quality").toInteger(), 101);
    EXPECT_EQ(tips->show_source, "shop");
    EXPECT_EQ(tips->petInfo.get("count"), Value(3));
    tips->hideWnd();  // the tips stand over the prizes until closed

    // Slot 2: the bag's own piece of that entry and quality.
    ASSERT_TRUE(tap("FightPrizeFrame/specItem/specItem_item_imb2"));
    // The same object as in the bag is shown and not a preview built from the entry, so the player
    // sees the real piece's properties.
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), own);
    EXPECT_EQ(count("specItem", 1), "x3");
    EXPECT_EQ(count("specItem", 2), "") << "a single piece shows no count";
    EXPECT_TRUE(shown("specItem_item_imb3_sucai")) << "a material's caption";
}

// ---- reveal

// When each step of the reveal first shows, over 50 ms frames.
class RevealClock {
public:
    void watch(const std::string& what, std::function<bool()> test) { steps_.push_back({what, std::move(test), {}}); }
    void run(const std::function<void()>& frame, double untilMs) {
        for (double t = 50; t <= untilMs; t += 50) {
            frame();
            for (Step& s : steps_)
                if (!s.at && s.test()) s.at = t;
        }
    }
    std::optional<double> at(const std::string& what) const {
        for (const Step& s : steps_)
            if (s.what == what) return s.at;
        // A condition that did not hold during the run and a name that was not watched both give
        // an empty result. The caller has to check for a value before reading it.
        return std::nullopt;
    }

private:
    struct Step {
        std::string what;
        std::function<bool()> test;
        std::optional<double> at;
    };
    std::vector<Step> steps_;
};

TEST_F(FightPrizeFrameTest, TheTypicalRunOfTheReveal) {
    storyWin(items({{5001, 1, 0}, {5003, 2, 0}, {6001, 1, 0}}));
    RevealClock clock;
    clock.watch("panels", [&] { return shown("exp_window"); });
    // skipAction is empty before the count stage, false while it runs without a skip and true
    // after one. Comparing with false therefore holds only from the start of that stage.
    clock.watch("count", [&] { return frame()->skipAction == false; });
    for (int s : {4, 3, 2, 1})
        clock.watch("column " + std::to_string(s), [&, s] {
            // The slot number is captured by value because the loop variable is gone when the
            // clock runs the test. The skipAction check keeps a column from counting before the
            // count stage has begun.
            return frame()->skipAction == false && shown(FightPrizeFrame::slotName("specItem", s));
        });
    for (int s : {1, 2, 3, 8})
        clock.watch("glow " + std::to_string(s), [&, s] { return shown(FightPrizeFrame::glowName("specItem", s)); });
    for (int s : {1, 2, 3}) clock.watch("prize " + std::to_string(s), [&, s] { return count("specItem", s) != "(hidden)"; });
    // numberTimer is also 0 before the count-up has started, so the set skipAction is needed to
    // tell the end from the beginning.
    clock.watch("count-up end", [&] { return frame()->numberTimer == 0 && frame()->skipAction.has_value(); });
    clock.watch("exits", [&] { return shown("return"); });
    clock.run([&] { frames(1, 50); }, 6000);

    // Columns enter from right to left 100 ms apart, glows follow 300 ms apart with the special
    // slot last, and prizes 200 ms apart. The count-up runs beside them and ends at 2650, between
    // two glows, so it does not hold back the exits here.
    const std::pair<const char*, double> expected[] = {
        {"panels", 600},    {"count", 1100},    {"column 4", 1200}, {"column 3", 1300}, {"column 2", 1400},
        {"column 1", 1500}, {"glow 1", 2100},   {"glow 2", 2400},   {"glow 3", 2700},   {"glow 8", 3000},
        {"prize 1", 3500},  {"prize 2", 3700},  {"prize 3", 3900},  {"count-up end", 2650}, {"exits", 4300},
    };
    for (const auto& [what, ms] : expected) {
        ASSERT_TRUE(clock.at(what).has_value()) << what;
        EXPECT_NEAR(*clock.at(what), ms, 60) << what;
    }
    EXPECT_FALSE(shown("specItem_item_guang8")) << "the prize slot lost its glow when it appeared";
    // Three items and the star prize make four slots, and each slot sounds once for its glow and
    // once for its prize.
    EXPECT_EQ(played(SystemSound::effect_chuxian), 8) << "four glows and four prizes";
    EXPECT_EQ(timersOf(frame()), 0) << "every stage's timer stopped";
}

TEST_F(FightPrizeFrameTest, ShortRevealsAndTheLevelUpEffect) {
    struct Case {
        const char* what;
        int type;
        Value common;
        bool levelUp;
        double exitsAt;
    };
    // Without prizes the exits come much earlier, and what they wait for depends on the kind. The
    // level-up case has no fixed time, so its exitsAt of 0 is not read.
    const Case cases[] = {
        {"no items on the plain grid: before the count-up ends", FIGHT_TYPE_TASK, Value::table(), false, 2350},
        {"arena: at the count-up's end", FIGHT_TYPE_CHAMPION, Value::table(), false, 2650},
        {"a hero level-up waits for the effect", FIGHT_TYPE_TASK, Value::record({{"plrExp", 100}}), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With 3050 before and 100 won the hero reaches 3150 and passes 3100. The other cases
        // start from 0, so no level-up effect can delay their exits.
        heroAt(30, c.levelUp ? 3050 : 0);
        // This figure keeps growing across the cases, so only its difference before and after the
        // case tells whether this reveal raised it.
        const int before = RoleSystem::getInstance()->showLevelUpChanges();
        win(c.type, c.common);
        const double t = untilExits();
        if (c.levelUp) {
            EXPECT_GT(t, 2350 + 100) << "after the effect's end";
        } else {
            EXPECT_NEAR(t, c.exitsAt, 60);
        }
        EXPECT_EQ(shown("hero_newlevel"), c.levelUp);
        EXPECT_EQ(RoleSystem::getInstance()->showLevelUpChanges() - before, c.levelUp ? 1 : 0);
        if (c.levelUp) {
            EXPECT_EQ(part("hero_newlevel")->title(), "Lv31");
            EXPECT_FALSE(shown("actorview"));
            EXPECT_TRUE(RoleSystem::getInstance()->hasShowedLevelUp());
        }
        ASSERT_TRUE(tap("FightPrizeFrame/return"));
    }
}

TEST_F(FightPrizeFrameTest, ASkipShowsEverythingAtOnceOnlyInTheCountStage) {
    // Nine items are won but the grid holds eight. The counts 1 to 9 tell the slots apart, so "x8"
    // in the last slot shows that the ninth was dropped and the order kept.
    Value eight = items({{5001, 1, 0}, {5001, 2, 0}, {5003, 3, 0}, {5003, 4, 0}, {6001, 5, 0}, {6001, 6, 0},
                         {7001, 7, 0}, {7001, 8, 0}, {8001, 9, 0}});
    win(FIGHT_TYPE_TASK, Value::record({{"plrExp", 40}, {"itemList", eight}}));
    // At 300 ms not even the panels have come in, which the typical run puts at 600.
    frames(6, 50);
    deliver(EventDefine::ROOTWINDOW_MOUSE_UP, Value::record({{"x", 10}, {"y", 10}}));
    EXPECT_FALSE(frame()->skipAction.has_value()) << "a tap before the count stage does nothing";
    frames(18, 50);  // 1.2 s: the count stage runs
    ASSERT_EQ(frame()->skipAction, false);
    ASSERT_TRUE(tap("FightPrizeFrame/bg"));
    EXPECT_EQ(frame()->skipAction, true);
    // The skip has to register the prizes as well as draw them, because a tap on a slot needs the
    // registered data.
    EXPECT_EQ(registered("allItem"), (Slots{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int s = 1; s <= 8; ++s) {
        EXPECT_TRUE(shown(FightPrizeFrame::slotName("allItem", s))) << s;
        EXPECT_FALSE(shown(FightPrizeFrame::glowName("allItem", s))) << s;
    }
    EXPECT_EQ(count("allItem", 1), "");
    EXPECT_EQ(count("allItem", 8), "x8");
    EXPECT_EQ(part("hero_exp_num")->title(), "40") << "final figures";
    EXPECT_TRUE(shown("return")) << "the exits at once";

    // Later taps and ticks change nothing: no glow lights again, the stages end.
    ASSERT_TRUE(tap("FightPrizeFrame/bg"));
    // Three more seconds would be enough for the skipped glows and prizes to come. A timer left
    // running by the skip would show up here as a lit glow, a sound or a remaining timer.
    frames(60, 50);
    for (int s = 1; s <= 8; ++s) EXPECT_FALSE(shown(FightPrizeFrame::glowName("allItem", s))) << s;
    EXPECT_EQ(played(SystemSound::effect_chuxian), 0);
    EXPECT_EQ(timersOf(frame()), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(FightPrizeFrameTest, AHideMidRevealStopsEveryLaterStage) {
    storyWin(nItems(4));
    // The first glow is due at 2100, so the hide comes just before it. A single glow sound
    // afterwards would mean that a stage outlived the window.
    frames(40, 50);  // 2 s: columns in, glows about to light
    frame()->hideWnd();
    EXPECT_EQ(timersOf(frame()), 0);
    EXPECT_TRUE(frame()->param.isNil());
    // Five more seconds reach well past the 4300 at which a full reveal shows its exits.
    frames(100, 50);
    EXPECT_EQ(played(SystemSound::effect_chuxian), 0) << "no glow stage after the hide";
    EXPECT_FALSE(shown("return"));
    EXPECT_EQ(registrationsOf(frame()), (std::multiset<std::string>{EventDefine::COMBAT_FIGHT_WIN}));
    EXPECT_EQ(calls, 0);
    // Hiding must also leave no animation controller behind, since the columns had just been
    // moving.
    EXPECT_EQ(strayControllers(), 0u);
}

// ---- exits

TEST_F(FightPrizeFrameTest, AloneOnATowerFloorConfirmRunsTheFloorStep) {
    auto* tower = activity<SkyTowerActivity>(ActivityDefine::SkyTower);
    tower->setSkytowerEnterKeyInfo(Value::list({"Key won", "item_6001", "Tower key"}));
    inSkyTower(true);
    auto* hub = window<SkyTowerFrame>("SkyTowerFrame");
    win(FIGHT_TYPE_DAILY, Value::record({{"itemList", nItems(1)}}), Value::list({kChest}));
    untilExits();
    auto* popup = window<SkyTowerGetEnterKeyFrame>("SkyTowerGetEnterKeyFrame");
    // The key popup is open by the time the exits show, so it does not wait for the confirm.
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->title, "Key won");
    EXPECT_EQ(popup->itemName, "Tower key");

    ASSERT_TRUE(tap("FightPrizeFrame/return"));
    EXPECT_TRUE(window<FullBalckFrame>("FullBalckFrame")->isVisible());
    EXPECT_FALSE(hub->refreshFloor);
    EXPECT_EQ(calls, 0) << "not before the black screen covers";
    // The cover takes between 400 and 600 ms: after eight frames nothing has run, after twelve the
    // continuation has run once.
    frames(8, 50);
    EXPECT_EQ(calls, 0);
    frames(4, 50);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tower->calls(), (std::vector<std::string>{"onOutFloorNextFloor"}));
    EXPECT_FALSE(frame()->isVisible());
}

TEST_F(FightPrizeFrameTest, TeamsInTheTowerOrAFieldAreaCloseByThemselves) {
    struct Case {
        const char* what;
        bool tower, field;
        bool floorEntryFirst;
        int callsAfter3s;  // the callback count 3 s after the exits, before any fade
        bool fades;
    };
    // In all three cases the window closes without a button, but by different ways: through the
    // black screen, at once through the floor event, or through the plain confirm exit after the
    // countdown.
    const Case cases[] = {
        {"tower: the floor step after 3 s", true, false, false, 0, true},
        {"tower: the floor entry comes first", true, false, true, 1, false},
        {"field area: the confirm exit after 3 s", false, true, false, 1, false},
    };
    auto* tower = activity<SkyTowerActivity>(ActivityDefine::SkyTower);
    auto* field = activity<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    auto* backdrop = window<SkyTowerBGMoiveFrame>("SkyTowerBGMoiveFrame");
    TeamSystem::getInstance()->setTeam(true);
    ownPet(1, 301, 20);
    Value petExp = Value::table();
    petExp.set(301, Value::list({2000, 150}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls = 0;
        tower->clearCalls();
        // The backdrop's state and the tower's call list outlast a case, so both are put back
        // before the next one can read them.
        backdrop->state = SkyTowerBGMoiveFrame::NONE;
        inSkyTower(c.tower);
        field->setIsBrokenActivity(c.field);
        win(FIGHT_TYPE_DAILY, Value::record({{"petExp", petExp}}));
        untilExits();
        ASSERT_NE(frame()->closeTimer, 0);
        EXPECT_FALSE(shown("return")) << "no button";
        // Pet 301 goes from 2000 to 2150 and so passes the 1050 of level 20, yet no mark may show
        // while the window closes by itself. The same record shows the mark at the end of this
        // test, where the button is used.
        EXPECT_FALSE(shown("pet1_levelup")) << "no pet level-up marks";
        if (c.floorEntryFirst) {
            frames(20, 50);
            deliver(EventDefine::DAILY_ACTIVITY_ENTER_FLOOR);
            EXPECT_EQ(calls, 1) << "at once";
            EXPECT_FALSE(frame()->isVisible());
            EXPECT_EQ(backdrop->state, SkyTowerBGMoiveFrame::NEXT) << "the climb finished at once";
        } else {
            // 59 frames make 2950 ms, one short of the 3 s countdown, and the next frame completes
            // it.
            frames(59, 50);
            EXPECT_EQ(calls, 0);
            frames(1, 50);
            EXPECT_EQ(calls, c.callsAfter3s);
        }
        EXPECT_EQ(window<FullBalckFrame>("FullBalckFrame")->isVisible(), c.fades);
        if (c.fades) {
            // The fade needs up to 550 ms more before the floor step runs and the continuation
            // with it.
            frames(11, 50);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(tower->calls(), (std::vector<std::string>{"onOutFloorNextFloor"}));
            // The black screen is closed by hand, so that the next case does not find it still
            // open.
            window<FullBalckFrame>("FullBalckFrame")->hideWnd();
        }
        EXPECT_FALSE(frame()->isVisible());
        // Four more seconds reach past any countdown. When the floor event came first, the
        // countdown must have been cancelled, or the continuation would run a second time.
        frames(80, 50);
        EXPECT_EQ(calls, 1) << "once";
    }
    // A floor entry with no countdown pending changes nothing.
    inSkyTower(false);
    field->setIsBrokenActivity(false);
    calls = 0;
    win(FIGHT_TYPE_DAILY, Value::record({{"petExp", petExp}}));
    untilExits();
    EXPECT_TRUE(shown("return")) << "a team elsewhere: the ordinary confirm";
    EXPECT_TRUE(shown("pet1_levelup"));
    deliver(EventDefine::DAILY_ACTIVITY_ENTER_FLOOR);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(calls, 0);
}

TEST_F(FightPrizeFrameTest, ReChallengeChecksInOrderAndSendsOneRequest) {
    CampaignSystem::getInstance()->setCurOpenCampaign(1010);
    GuideSystem::getInstance()->setFuncOpen(121, true);
    struct Case {
        const char* what;
        int currentType;
        int stage;
        bool chapter2Open, funcOpen;
        int64_t power;
        bool button;
    };
    const Case cases[] = {
        {"all hold", FIGHT_TYPE_COMMON, 1004, true, true, 80, true},
        {"the battle logic no longer reports a story stage", FIGHT_TYPE_DAILY, 1004, true, true, 80, false},
        {"chapter 2 not open", FIGHT_TYPE_COMMON, 1004, false, true, 80, false},
        {"no CampaignConfig row", FIGHT_TYPE_COMMON, 4242, true, true, 80, false},
        {"the stage's function locked", FIGHT_TYPE_COMMON, 1004, true, false, 80, false},
        {"less stamina than the cost", FIGHT_TYPE_COMMON, 1004, true, true, 5, false},
        {"a building's function named, open", FIGHT_TYPE_COMMON, 1003, true, true, 80, true},
        {"a building's function named, locked", FIGHT_TYPE_COMMON, 1003, true, false, 80, false},
        {"exactly the cost, no function needed", FIGHT_TYPE_COMMON, 1001, true, true, 6, true},
    };
    // Each round sets all conditions anew and changes one of them from the passing case, so a
    // missing button points to one check. Both functions are switched together, because stages
    // 1003 and 1004 do not name the same one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CampaignSystem::getInstance()->setCurOpenCampaign(c.chapter2Open ? 1010 : 1);
        GuideSystem::getInstance()->setFuncOpen(121, c.funcOpen);
        GuideSystem::getInstance()->setFuncOpen(GuideFuncDefine::FIELD_FUNC_JINGJICHANG, c.funcOpen);
        RoleSystem::getInstance()->updateHeroProperties(Value::record({{"power", c.power}}));
        // This sets what the battle logic reports, while storyWin() below delivers a story win in
        // any case. The second case uses the difference: a story record alone is not enough for
        // the button.
        FightSystem::getInstance()->startFight({.fightType = c.currentType, .stageId = c.stage});
        storyWin(Value::table(), false);
        untilExits();
        EXPECT_EQ(shown("reChallenge"), c.button);
        EXPECT_EQ(shown("consume_hp"), c.button);
        EXPECT_EQ(shown("consume_hp_icon"), c.button);
        if (c.button) {
            // The cost of these stages is 6, so 5 stamina hides the button and exactly 6 still
            // shows it.
            EXPECT_EQ(part("consume_hp")->title(), format(Localize_cns("FIGHT_CAMPAIGN_TILIXIAOHAO"), 6));
        }
        ASSERT_TRUE(tap("FightPrizeFrame/return"));
        // Ends the fight started for this case, so that the next startFight() sets the stage
        // afresh.
        FightSystem::getInstance()->leaveFight(state_type::LIVE_BASE_STATE);
    }

    // Stamina spent since the check: the tip, nothing sent. Then the tap with enough: one request with
    // the stage, input locked, the window stays and calls nothing.
    calls = 0;
    RoleSystem::getInstance()->updateHeroProperties(Value::record({{"power", 80}}));
    FightSystem::getInstance()->startFight({.fightType = FIGHT_TYPE_COMMON, .stageId = 1004});
    storyWin(Value::table(), false);
    untilExits();
    // The button was shown with 80 stamina and is still there with 2. The tap therefore has to
    // check the cost again and not trust the earlier check.
    RoleSystem::getInstance()->updateHeroProperties(Value::record({{"power", 2}}));
    auto r = tap("FightPrizeFrame/reChallenge");
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_ENTER_CAMPAIGN), 0);
    EXPECT_EQ(tagTips().back(), Localize_cns("FIGHT_CAMPAIGN_TILIBUZU"));
    EXPECT_EQ(waits, 0);
    RoleSystem::getInstance()->updateHeroProperties(Value::record({{"power", 80}}));
    r = tap("FightPrizeFrame/reChallenge");
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_ENTER_CAMPAIGN), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_ENTER_CAMPAIGN).get("index"), Value(1004));
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(calls, 0);

    // The combat state's end hides it without the callback; another state's end is ignored.
    deliver(EventDefine::STATE_DEACTIVE, Value::record({{"stateType", state_type::LIVE_BASE_STATE}}));
    EXPECT_TRUE(frame()->isVisible());
    deliver(EventDefine::STATE_DEACTIVE, Value::record({{"stateType", state_type::COMBAT_BASE_STATE}}));
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_EQ(calls, 0);
}

// ---- the whole way

TEST_F(FightPrizeFrameTest, EndToEndFromTheCombatStateToConfirm) {
    // The two battle windows open with the combat state, and the test needs them visible first, to
    // see that the prize window hides them.
    FightSystem::getInstance()->setFight(true);
    setGameStateType(state_type::COMBAT_BASE_STATE);
    BaseWnd* panel = wm().getWindow("FightFrame");
    BaseWnd* bar = wm().getWindow("FightTimeFrame");
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(bar->isVisible());

    storyWin(items({{5001, 2, 0}, {6001, 1, 0}}));
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(bar->isVisible());
    untilExits();
    // The win itself has already hidden other windows, so the list is emptied to count only what
    // the confirm announces.
    hides.clear();
    ASSERT_TRUE(tap("FightPrizeFrame/return"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastOwner, FightSystem::getInstance());
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_EQ(std::count(hides.begin(), hides.end(), "FightPrizeFrame"), 1) << "the hide the item goal watches";
    frame()->hideWnd();
    EXPECT_EQ(std::count(hides.begin(), hides.end(), "FightPrizeFrame"), 1) << "a second hide announces nothing";
    // One second gives a delayed relation between windows time to act, and the two battle windows
    // still have to stay hidden.
    frames(20, 50);
    EXPECT_FALSE(panel->isVisible()) << "no relation shows them again";
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(calls, 1);
    // The resets were set to 0 in SetUp(), so this is the one sound reset of the whole way from
    // the win to the confirm.
    EXPECT_EQ(GameSound::get().resets, 1);
}

// ---- the screen

TEST_F(FightPrizeFrameTest, Snapshots) {
    ownPet(1, 301, 20);
    ownPet(2, 18001, 33);
    ownPet(3, 18010, 25);
    Value petExp = Value::table();
    petExp.set(301, Value::list({2000, 150}));
    petExp.set(18001, Value::list({100, 80}));
    petExp.set(18010, Value::list({900, 40}));
    // Fills every part of the story panel at once: three stars, the funds, the hero's and three
    // pets' experience, and seven items with the star prize in slot 8.
    Value common = Value::record({{"star", 3},
                                  {"starItem", kStarPrize},
                                  {"funds", 1250},
                                  {"plrExp", 320},
                                  {"petExp", petExp},
                                  {"itemList", items({{5001, 1, 0}, {5003, 2, 0}, {6001, 5, 0}, {7001, 3, 0},
                                                      {5004, 1, 102}, {8001, 2, 0}, {5005, 1, 0}})}});
    win(FIGHT_TYPE_COMMON, common);
    untilExits();
    // Two short frames after the exits let the last changes be drawn before the picture is
    // compared.
    frames(2, 16);
    EXPECT_EQ(registered("specItem").size(), 8u);
    EXPECT_TRUE(drawsAPicture("FightPrizeFrame_campaign", frame()->getRootFrame()));
    ASSERT_TRUE(tap("FightPrizeFrame/return"));

    // The arena result reuses the same window right after the story stage, so the picture would
    // also show any star or grid left over from it.
    win(FIGHT_TYPE_CHAMPION, Value::record({{"jjcRank", 128}, {"jjPoint", 15}, {"funds", 300}, {"plrExp", 90},
                                            {"petExp", petExp}}));
    untilExits();
    frames(2, 16);
    EXPECT_TRUE(shown("zhanlipin_window_paiming"));
    EXPECT_TRUE(drawsAPicture("FightPrizeFrame_arena", frame()->getRootFrame()));
}

}  // namespace
}  // namespace rpg::test
