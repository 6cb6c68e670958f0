/*
 * Tests the sheet shown before a fight in its three modes, campaign stage, pet task and tower
 * floor, by feeding the game's systems, tapping controls and reading back texts, images and sent
 * messages. The fixture gives each test three owned pets, 100 stamina and a registered tower
 * activity, and its helpers open the sheet and turn its controls into plain strings and sets.
 * Queues, stars and prizes go into the systems before the show that draws them. Tests that use
 * several modes hide the sheet in between, because a show while it is open takes effect only at
 * the next refresh.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/SkyTower/SkyTowerFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerServerPrizeFrame.h"
#include "game/ui/Campaign/CampaignInfoFrame.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The last three digits also become a pet's force in own(): 301 for kFox, 0 for kWanderer, 1 for
// kDrake. kSprite is not among the pets handed out; it serves as an enemy or as a teammate's pet.
constexpr int64_t kFox = 301, kWanderer = 18000, kDrake = 18001, kSprite = 18006;
// Stage 1001: enemies 18001, -, 18006, 18030; drops MONEY, YUANBAO, "5001_102", "6001"; a three-star prize
// {6001, 3, 101}; cost 6; level 12. Stage 1002: enemy 18032 in slot 4; drops EQUIP and the unknown kind 9.
constexpr int kStage = 1001, kOtherStage = 1002;

using Calls = std::vector<std::string>;

class CampaignInfoFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        own({kFox, kWanderer, kDrake});
        power(100);
        // The pointer is kept so that tests can set floors, prizes and barred pets on the same
        // object the activity system holds.
        tower = SkyTowerActivity::New(ActivityDefine::SkyTower);
        ActivitySystem::getInstance()->addActivity(tower);
    }

    // Delivers the pets as a server answer, with uids counting from 701. Force is entry % 1000, so
    // expected sums can be worked out from the ids alone.
    void own(std::initializer_list<int64_t> entries) {
        std::vector<PetRecordField> pets;
        int32_t uid = 700;
        for (int64_t entry : entries)
            pets.push_back(rosterPet(++uid, static_cast<int32_t>(entry), kWandererSkills,
                                     {{"combateForce", static_cast<double>(entry % 1000)}}));
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(pets); });
    }
    // Sets the stamina that the fight button compares with the stage's cost.
    static void power(int64_t value) { RoleSystem::getInstance()->updateHeroProperties(Value::record({{"power", value}})); }
    static CampaignSystem* campaign() { return CampaignSystem::getInstance(); }
    CampaignInfoFrame* sheet() { return window<CampaignInfoFrame>("CampaignInfoFrame"); }
    // The chapter map opened on the sample's first chapter (map 10), stage 1001 its second card.
    CopyCardFrame* openMap() {
        // Only raises the open stage, never lowers it, so a test that has already opened more
        // keeps its progress.
        if (campaign()->getCurOpenCampaign() < kStage) campaign()->setCurOpenCampaign(kStage);
        auto* map = window<CopyCardFrame>("CopyCardFrame");
        map->showCopyCard(10);
        return map;
    }
    std::string title(const std::string& name) { return sheet()->mElemList[name]->title(); }
    bool shown(const std::string& name) { return sheet()->mElemList[name]->isVisible(); }
    std::string image(const std::string& name) { return sheet()->mElemList[name]->image(); }
    // The head drawn into an icon box's picture, "" when it shows none.
    std::string head(int column, int row) {
        const auto& draws = sheet()->mElemList[CampaignInfoFrame::boxName(column, row) + "imageBox"]->draws();
        // The head is the first of several draws; a picture with a single draw counts as having no
        // head.
        return draws.size() > 1 ? draws.front()->image : "";
    }

    // The fight callback writes its owner's class and the parameter record's elements into `calls`.
    CampaignInfoFrame::FightCallback recorder() {
        return [this](Object* owner, const Value& param) {
            std::string line = owner ? owner->classname() : "none";
            for (size_t i = 1; i <= param.len(); ++i) line += " " + param.get(static_cast<int64_t>(i)).toString();
            calls.push_back(line);
        };
    }
    // The stage must be set first, because showCampaignFrame() without arguments takes it from the
    // campaign system.
    void showStage(int stage = kStage) {
        campaign()->setCurCampaign(stage);
        sheet()->showCampaignFrame();
        frames(2, 16);
    }
    // A nil info stands for floor 3 with kSprite in the enemy's slot 1. param mixes one list
    // element, which the fight callback logs, with keyed entries for the floor and the way back.
    void showTower(Value info = Value()) {
        if (info.isNil()) info = Value::record({{"floor", 3}, {"normal", Value::list({kSprite})}});
        Value param = Value::list({"floorParam"});
        param.set("skyTowerInfo", info);
        // returnObj arrives as the first argument, so a return tap logs "return tower".
        param.set("returnCallBack", Value::function([this](std::span<const Value> a) {
            calls.push_back("return " + a[0].toString());
            return Value();
        }));
        param.set("returnObj", "tower");
        sheet()->showCampaignFrame(tower, recorder(), param, "SkyTower");
        frames(2, 16);
    }
    // Comparing the whole set makes a marker too many fail just as a missing one does.
    std::set<int> markers() {
        std::set<int> on;
        for (int s = 1; s <= 6; ++s)
            if (shown(CampaignInfoFrame::markerName(s))) on.insert(s);
        return on;
    }
    // The slot boxes as "slot:entry" of the shown pet heads, read from the info buttons' map.
    std::string playerSide() {
        std::string out;
        for (int slot = 1; slot <= 6; ++slot) {
            // Slots 1 to 3 lie in column 2 and slots 4 to 6 in column 1: slot 5 is column 1, row
            // 2.
            const int column = slot <= 3 ? 2 : 1, row = slot <= 3 ? slot : slot - 3;
            // find() leaves the map as it is, where operator[] would add an entry for an empty
            // slot and make it look filled.
            auto it = sheet()->controlDataTable.find(CampaignInfoFrame::infoName(column, row));
            if (it != sheet()->controlDataTable.end()) out += std::to_string(slot) + ":" + it->second.toString() + " ";
        }
        return out;
    }
    // Maps slots as playerSide() does: slot 4 is the button of the box in column 1, row 1. This
    // button opens the formation; the one named by infoName() opens the pet.
    static std::string slotPath(int slot) {
        const int column = slot <= 3 ? 2 : 1, row = slot <= 3 ? slot : slot - 3;
        const std::string box = CampaignInfoFrame::boxName(column, row);
        return "CampaignInfoFrame/" + box + "/" + box + "_btn";
    }

    SkyTowerActivity* tower = nullptr;
    Calls calls;
};

// ---- modes and fight entry

TEST_F(CampaignInfoFrameTest, EachModeDrawsItsRecordAndEntersItsFight) {
    struct Case {
        const char* mode;
        bool callback;
        std::string name;
        std::string level;
        int64_t cost;
        std::string enemy3;  // the head in the enemy's slot 3
        bool sweep;
        int requests;        // C2G_FIGHT_ENTER_CAMPAIGN sent by one tap
        Calls afterTap;      // the callback's calls (the tower's fight button is tapped twice)
        // A sheet that sends the request itself waits open until combat begins. With a callback,
        // the campaign and pet task close at the tap, while the tower stays open through both.
        bool visibleAfterTap;
        bool visibleAfterBegin;
    };
    const Case cases[] = {
        {"campaign", false, "Forest Gate", "12", 6, "monster_18006", true, 1, {}, true, false},
        {"campaign", true, "Forest Gate", "12", 6, "monster_18006", true, 0, {"CopyCardFrame"}, false, false},
        {"petTask", true, "", "", 0, "monster_18001", false, 0, {"CopyCardFrame 42"}, false, false},
        {"SkyTower", true, "", "", 0, "", false, 0, {"SkyTowerActivity floorParam", "SkyTowerActivity floorParam"}, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.callback ? " with callback" : ""));
        calls.clear();
        // kFox in slot 1 gives the campaign and the pet task an info entry to draw. The tower
        // doesn't draw this queue, so the same entry must be missing there.
        campaign()->updateCampaignArray({kFox, 0, 0, 0, 0, 0}, BattleQueueType::Campaign);
        const std::string mode = c.mode;
        // The counter runs on across the cases, so only the difference belongs to this one.
        const int sentBefore = sentCount(opCodes::C2G_FIGHT_ENTER_CAMPAIGN);
        int waits = 0;
        auto wait = makeEventHandler([&](Object*, const Value&) { ++waits; });
        RegisterEvent(EventDefine::MSG_WAIT_BEGIN, wait, nullptr);
        if (mode == "SkyTower") {
            showTower();
        } else if (mode == "petTask") {
            Value param = Value::list({42});
            // The zeros leave enemy slots 1 and 2 empty and put kDrake in slot 3, which head(3, 3)
            // reads.
            param.set("monster", Value::list({0, 0, kDrake}));
            sheet()->showCampaignFrame(window("CopyCardFrame"), recorder(), param, "petTask");
            frames(2, 16);
        } else {
            campaign()->setCurCampaign(kStage);
            sheet()->showCampaignFrame(window("CopyCardFrame"), c.callback ? recorder() : nullptr);
            frames(2, 16);
        }
        // The tower's title is built from its floor, 3 by showTower()'s default, so the table
        // leaves the name blank.
        const std::string name = mode == "SkyTower" ? format(Localize_cns("SKYTOWER_FLOOR_TEST"), 3) : c.name;
        EXPECT_EQ(title("campaignName"), name);
        EXPECT_EQ(title("camLevel"), c.level);
        EXPECT_EQ(title("stamina"), format(Localize_cns("FIGHT_CAMPAIGN_TILIXIAOHAO"), c.cost));
        EXPECT_EQ(sheet()->consume, c.cost);
        EXPECT_EQ(shown("sweepBtn"), c.sweep);
        EXPECT_EQ(head(3, 3), c.enemy3);
        EXPECT_EQ(sheet()->controlDataTable.count(CampaignInfoFrame::infoName(2, 1)), mode == "SkyTower" ? 0u : 1u);
        // Stamina falls to 0 after the sheet is drawn, so the pet task and the tower have to enter
        // without any; the campaign gets 100 back to cover its cost of 6.
        power(0);  // no mode but the campaign costs stamina
        if (mode == "campaign") power(100);
        ASSERT_TRUE(tap("CampaignInfoFrame/fightBtn"));
        // The tower's sheet is still open after the first tap, and the second must reach the
        // callback again.
        if (mode == "SkyTower") {
            ASSERT_TRUE(tap("CampaignInfoFrame/fightBtn"));
        }
        frames(1, 16);
        EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_ENTER_CAMPAIGN) - sentBefore, c.requests);
        // One wait begins per request sent, and none when a callback takes the fight over.
        EXPECT_EQ(waits, c.requests);
        if (c.requests) {
            EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_ENTER_CAMPAIGN).get("index").toInteger(), kStage);
        }
        EXPECT_EQ(calls, c.afterTap);
        EXPECT_EQ(sheet()->isVisible(), c.visibleAfterTap);
        if (c.visibleAfterTap) {
            FireEvent(EventDefine::COMBAT_BEGIN_BEFORE);
            EXPECT_EQ(sheet()->isVisible(), c.visibleAfterBegin);
        }
        // Hiding puts showType back to "campaign", so a mode doesn't leak into the next plain
        // show.
        EXPECT_EQ(sheet()->showType, sheet()->isVisible() ? mode : "campaign");
        // The handler refers to waits, which ends with this iteration, so it has to be
        // unregistered before then.
        UnRegisterEvent(EventDefine::MSG_WAIT_BEGIN, wait, nullptr);
        sheet()->hideWnd();
        frames(1, 16);
    }
}

TEST_F(CampaignInfoFrameTest, AReplayBeginningLeavesTheSheetOpen) {
    showStage();
    // The same event is fired with the replay flag on and then off, so the flag alone accounts for
    // the different outcome.
    FightSystem::getInstance()->setFightVideo(true);
    FireEvent(EventDefine::COMBAT_BEGIN_BEFORE);
    EXPECT_TRUE(sheet()->isVisible());
    FightSystem::getInstance()->setFightVideo(false);
    FireEvent(EventDefine::COMBAT_BEGIN_BEFORE);
    EXPECT_FALSE(sheet()->isVisible());
}

TEST_F(CampaignInfoFrameTest, FightChecksPetsThenStaminaInOrder) {
    struct Case {
        const char* what;
        PetArray queue;
        int64_t power;
        bool sent;
        const char* tip;
        bool buyShown;
    };
    // The first row fails both checks, having no pet and 0 stamina, yet expects only the pet tip
    // and no purchase window; that fixes the order. 5 and 6 lie on either side of the boundary at
    // the cost of 6.
    const Case cases[] = {
        {"no pet", PetArray(6, 0), 0, false, "TEXT_TIPS_NO_PET", false},
        {"one point short", {kFox, 0, 0, 0, 0, 0}, 5, false, "FIGHT_CAMPAIGN_TILIBUZU", true},
        {"exactly the cost", {kFox, 0, 0, 0, 0, 0}, 6, true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        campaign()->updateCampaignArray(c.queue, BattleQueueType::Campaign);
        power(c.power);
        showStage();
        const int before = sentCount(opCodes::C2G_FIGHT_ENTER_CAMPAIGN);
        // Tips pile up across the cases; a refused tap must add exactly one, an accepted tap none.
        const size_t tipsBefore = tagTips().size();
        ASSERT_TRUE(tap("CampaignInfoFrame/fightBtn"));
        EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_ENTER_CAMPAIGN) - before, c.sent ? 1 : 0);
        const auto tips = tagTips();
        if (c.tip) {
            ASSERT_EQ(tips.size(), tipsBefore + 1);
            EXPECT_EQ(tips.back(), Localize_cns(c.tip));
        } else {
            EXPECT_EQ(tips.size(), tipsBefore);
        }
        auto* buy = window<GlodAndPowerBuyFrame>("GlodAndPowerBuyFrame");
        EXPECT_EQ(buy->isVisible(), c.buyShown);
        if (c.buyShown) {
            EXPECT_EQ(buy->type1, 2);
            EXPECT_EQ(buy->sum, 1);
            answerExchanges();
            buy->hideWnd();
        }
        sheet()->hideWnd();
    }
}

TEST_F(CampaignInfoFrameTest, SlotTapsOpenTheFormationOfTheMode) {
    // The campaign and pet task push the editor on the campaign queue.
    campaign()->setArrayType(BattleQueueType::DailySix);
    showStage();
    ASSERT_TRUE(tap(slotPath(4)));
    frames(5, 50);
    // The type was DailySix before the sheet opened, so Campaign here means the sheet switched it.
    EXPECT_EQ(campaign()->getArrayType(), BattleQueueType::Campaign);
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    EXPECT_TRUE(editor->isVisible());
    editor->hideWnd();
    sheet()->hideWnd();
    frames(5, 50);

    // The tower without a team: the editor on DailySix with the tower's pet limit.
    tower->setEmbattlePetBarred({kDrake});
    showTower();
    ASSERT_TRUE(tap(slotPath(1)));
    frames(5, 50);
    EXPECT_EQ(campaign()->getArrayType(), BattleQueueType::DailySix);
    ASSERT_TRUE(editor->isVisible());
    // Asserted first because the next lines call it. It answers with one record per pet, whose
    // "enable" is false for the barred kDrake and true for kFox.
    ASSERT_TRUE(editor->generalStateCallback);
    EXPECT_FALSE(editor->generalStateCallback(nullptr, kDrake).get("enable").asBool());
    EXPECT_TRUE(editor->generalStateCallback(nullptr, kFox).get("enable").asBool());
    editor->hideWnd();
    frames(5, 50);

    // In a team: the captain calls the team to the formation step, a member gets nothing.
    TeamSystem::getInstance()->setTeam(true, false);
    // The second flag of setTeam() marks the captain. The sheet stays open while it changes, and
    // the same slot tap goes from sending nothing to sending one notice.
    ASSERT_TRUE(tap(slotPath(2)));
    EXPECT_EQ(sentCount(opCodes::C2G_TEAM_MEMBER_NOTICE), 0);
    TeamSystem::getInstance()->setTeam(true, true);
    ASSERT_TRUE(tap(slotPath(2)));
    ASSERT_EQ(sentCount(opCodes::C2G_TEAM_MEMBER_NOTICE), 1);
    const Value notice = lastSent(opCodes::C2G_TEAM_MEMBER_NOTICE);
    EXPECT_EQ(notice.get("key").toInteger(), ConfigTeamStatus::ACTIVITY_1);
    EXPECT_EQ(notice.get("value").toInteger(), 1);
    frames(5, 50);
    // The captain's tap sends the notice in place of opening the editor, which was hidden above
    // and must stay so.
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(CampaignInfoFrameTest, InfoButtonOpensTheOwnedPetOnceChapterTwoIsOpen) {
    campaign()->updateCampaignArray({kFox, 0, 0, 0, 0, 0}, BattleQueueType::Campaign);
    const std::string info = "CampaignInfoFrame/" + CampaignInfoFrame::infoName(2, 1);
    auto* sheetOfPet = window("AbilityInfoFrame");
    showStage();
    ASSERT_TRUE(tap(info));
    EXPECT_FALSE(sheetOfPet->isVisible());  // chapter 2 not open yet
    // Stage 1010 opens chapter 2. Until then even kFox's own info button leaves the pet window
    // shut.
    campaign()->setCurOpenCampaign(1010);
    // Slot 2 holds 0 in the queue, so its button has no pet to show although chapter 2 is open.
    ASSERT_TRUE(tap("CampaignInfoFrame/" + CampaignInfoFrame::infoName(2, 2)));  // an empty slot
    EXPECT_FALSE(sheetOfPet->isVisible());
    ASSERT_TRUE(tap(info));
    EXPECT_TRUE(sheetOfPet->isVisible());
}

TEST_F(CampaignInfoFrameTest, ReturnPopsToTheMapOrCallsTheTowerBack) {
    auto* map = openMap();
    ASSERT_TRUE(map->isVisible());
    campaign()->setCurCampaign(kStage);
    // Pushed from the map rather than shown on its own, so that return has a window to pop back
    // to.
    map->pushShowWnd("CampaignInfoFrame", false);
    frames(2, 16);
    ASSERT_TRUE(sheet()->isVisible());
    ASSERT_TRUE(tap("CampaignInfoFrame/returnBtn"));
    frames(2, 16);
    EXPECT_FALSE(sheet()->isVisible());
    EXPECT_TRUE(map->isVisible());
    map->hideWnd();

    showTower();
    ASSERT_TRUE(tap("CampaignInfoFrame/returnBtn"));
    EXPECT_EQ(calls, Calls{"return tower"});
    // In the tower, return just calls returnCallBack and leaves closing to it; the recorder here
    // closes nothing, so the sheet stays.
    EXPECT_TRUE(sheet()->isVisible());
}

// The sheet grows out of the chapter map's stage button and return shrinks it back into that button
// before it pops.
TEST_F(CampaignInfoFrameTest, OpensOutOfTheStageButtonAndShrinksBackIntoIt) {
    auto* map = openMap();
    ui::Control* stageButton = control(CopyCardFrame::stageButtonPath(1, 2));
    ASSERT_TRUE(stageButton);
    // Both lookups must give the same control, or the origin check below would compare against a
    // different button.
    ASSERT_EQ(stageButton, map->cardPart(1, 2, "_button"));
    campaign()->setCurCampaign(kStage);
    map->pushShowWnd("CampaignInfoFrame", false);
    // Comes after the push but before any frame runs, so the opening can start from the button.
    sheet()->SetSHOWACTION(1, 2);
    ASSERT_EQ(sheet()->frameAction.size(), 1u);
    EXPECT_EQ(sheet()->frameAction.begin()->second->origin(), stageButton);
    // 400 ms lets the growth finish. After the return tap, 40 ms still finds the sheet on its way
    // back and another 400 ms finds it gone.
    frames(20, 20);
    ASSERT_TRUE(sheet()->isVisible());
    ASSERT_TRUE(tap("CampaignInfoFrame/returnBtn"));
    frames(2, 20);
    EXPECT_TRUE(sheet()->isVisible()) << "shrinking back";
    frames(20, 20);
    EXPECT_FALSE(sheet()->isVisible());
    EXPECT_TRUE(map->isVisible());
    sheet()->SetSHOWACTION(1, 2);
    EXPECT_EQ(sheet()->frameAction.size(), 1u) << "one animation per stage button, made once";
    map->hideWnd();
}

TEST_F(CampaignInfoFrameTest, AShowWhileVisibleWaitsForTheNextRefresh) {
    showStage();
    Value param = Value::list({1});
    // On an open sheet this call draws nothing: the level keeps the stage's 12 until the update
    // event, and only then does the pet task blank it.
    sheet()->showCampaignFrame(nullptr, recorder(), param, "petTask");
    EXPECT_EQ(title("camLevel"), "12");
    FireEvent(EventDefine::DAILY_ACTIVITY_RECORD_UPDATE);
    EXPECT_EQ(title("camLevel"), "");
    EXPECT_EQ(sheet()->showType, "petTask");
}

TEST_F(CampaignInfoFrameTest, AStageWithoutARecordLeavesTheSheetCleared) {
    // The error has to be announced before the show that logs it.
    expectErrorLine("CampaignInfoFrame.refreshFrame is not exsit campaignId:4242");
    showStage(4242);
    // A cleared name control reads its own element name, not an empty text, while the cost falls
    // back to 0.
    EXPECT_EQ(title("campaignName"), "campaignName");
    EXPECT_EQ(title("stamina"), format(Localize_cns("FIGHT_CAMPAIGN_TILIXIAOHAO"), 0));
    EXPECT_EQ(playerSide(), "");
}

// ---- deploy markers and force

TEST_F(CampaignInfoFrameTest, MarkersShowWhereAnOwnedPetCouldStillGo) {
    struct Case {
        const char* what;
        std::vector<int64_t> owned;
        PetArray queue;
        std::set<int> expected;
    };
    // The expected sets fit one rule: no marker once at least as many slots are filled as pets are
    // owned, otherwise the empty ones among the first n slots, n being the pets owned. With pets
    // in 4 and 5 and three owned, that gives 1, 2 and 3 and leaves slot 6 bare.
    const Case cases[] = {
        {"full formation", {kFox, kWanderer, kDrake}, {kFox, kWanderer, kDrake, kFox, kWanderer, kDrake}, {}},
        {"3 of 3 owned", {kFox, kWanderer, kDrake}, {kFox, kWanderer, kDrake, 0, 0, 0}, {}},
        {"slots 4 and 5, 3 owned", {kFox, kWanderer, kDrake}, {0, 0, 0, kFox, kWanderer, 0}, {1, 2, 3}},
        {"slots 4 and 5, 2 of 2 owned", {kFox, kWanderer}, {0, 0, 0, kFox, kWanderer, 0}, {}},
        {"empty, 1 owned", {kFox}, PetArray(6, 0), {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PetRecordField> pets;
        int32_t uid = 900;
        for (int64_t e : c.owned) pets.push_back(rosterPet(++uid, static_cast<int32_t>(e), kWandererSkills));
        // Each list must replace the one before it. Were kDrake still owned in the fourth case,
        // markers 1 to 3 would show.
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(pets); });
        campaign()->updateCampaignArray(c.queue, BattleQueueType::Campaign);
        showStage();
        EXPECT_EQ(markers(), c.expected);
        sheet()->hideWnd();
    }
}

TEST_F(CampaignInfoFrameTest, ForceSumsTheFormationOrTheTeamsDefenceInEveryMode) {
    campaign()->updateCampaignArray({kFox, 0, 0, kDrake, 0, 0}, BattleQueueType::Campaign);
    showStage();
    // kFox brings 301 and kDrake 18001 % 1000 = 1, so the sheet shows 302.
    EXPECT_EQ(title("force"), std::to_string(301 + 1));
    EXPECT_EQ(playerSide(), "1:301 4:18001 ");
    sheet()->hideWnd();

    // In a team the team's defence force counts, also in the campaign; the tower draws that queue.
    TeamSystem::getInstance()->setTeam(true, false);
    // Keyed by slot. In each list the second field is the pet's entry and the fifth the force that
    // is summed: 1500 + 700 = 2200.
    Value defence = Value::table();
    defence.set(2, Value::list({0, kWanderer, 0, 30, 1500}));
    defence.set(5, Value::list({0, kSprite, 0, 20, 700}));
    TeamSystem::getInstance()->setMemberDefense(defence);
    showStage();
    EXPECT_EQ(title("force"), "2200");
    // Force and formation come from different sources here: the sum is the team's, while the
    // campaign still draws the player's own queue.
    EXPECT_EQ(playerSide(), "1:301 4:18001 ");
    sheet()->hideWnd();
    showTower();
    EXPECT_EQ(title("force"), "2200");
    EXPECT_EQ(playerSide(), "2:18000 5:18006 ");
    EXPECT_EQ(markers(), std::set<int>{});
    TeamSystem::getInstance()->setMemberDefense(Value::table());
    // The event redraws the open sheet. With the team's defence empty only slot 1 is marked,
    // although three pets are owned, so the owned count doesn't set the range in a team.
    FireEvent(EventDefine::G2C_TEAM_COMBAT_QUEUE);
    EXPECT_EQ(markers(), std::set<int>{1});
}

// ---- prizes and first clearer

TEST_F(CampaignInfoFrameTest, FirstPrizeBoxOffersTheFirstPassOrTheThreeStarPrize) {
    struct Case {
        const char* what;
        int open;  // the furthest open stage: 1001 not cleared, 1002 cleared
        int stars;
        bool box;
        const char* title;
        float firstDropX;
    };
    // Four drops: gap 23; the row is centred in 640 or in 490 beside the box.
    const float row = 92 * 4 + 23 * 3;
    // The row is 92 * 4 + 23 * 3 = 437 wide, so the first slot starts at 101.5 when centred in 640
    // and at 26.5 when centred in 490.
    const Case cases[] = {
        {"cleared with 3 stars", 1002, 3, false, nullptr, (640 - row) / 2},
        {"not cleared, a three-star prize", 1001, 0, true, "CAMPAIGN_SANXINGJIANGLI", (490 - row) / 2},
        {"cleared with 2 stars", 1002, 2, true, "CAMPAIGN_SANXINGJIANGLI", (490 - row) / 2},
    };
    // A champion prize of item 5002 is set too, yet both rows with a box expect item 6001, so the
    // three-star prize goes before it.
    campaign()->setChampionFirstPrize(kStage, Value::list({5002, 1, 103}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        campaign()->setCurOpenCampaign(c.open);
        campaign()->setCampaignStarLevel(kStage, c.stars);
        showStage();
        EXPECT_EQ(shown("firstPrizeBg"), c.box);
        if (c.box) {
            EXPECT_EQ(title("firstPrizeTitle"), Localize_cns(c.title));
            // The count is the second field of {6001, 3, 101}. The first field, the item's entry,
            // is kept as the icon's data, and the tap previews that item.
            EXPECT_EQ(title("firstPrizeCount"), "x3");
            EXPECT_EQ(sheet()->controlDataTable["firstPrizeIcon"].get(1).toInteger(), 6001);
            EXPECT_EQ(image("firstPrizeIcon"), GetItemImageNameByEntryId(Value(6001)).image);
            ASSERT_TRUE(tap("CampaignInfoFrame/firstPrizeIcon"));
            ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
            EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), 6001);
        }
        EXPECT_FLOAT_EQ(sheet()->mElemList[CampaignInfoFrame::dropName(1, "slot")]->x(), c.firstDropX);
        sheet()->hideWnd();
    }
}

TEST_F(CampaignInfoFrameTest, DropRowLaysOutItsEntriesAndPreviewsThem) {
    // The tower's list by the hub's choice; gaps 47 for one entry, 15 for five; six drawn as five.
    auto records = [](int n) {
        // The closing {0} record must neither draw a cell nor widen the row; otherwise one entry
        // would be laid out as two.
        Value list = Value::table();
        for (int i = 0; i < n; ++i) list.push(Value::list({6001}));
        list.push(Value::list({0}));  // field 1 of 0 adds nothing
        return list;
    };
    struct Case {
        int n;
        // An x2 of 0 means the second slot's place isn't checked.
        float x1, x2;
    };
    // Five entries take 5 * 92 + 4 * 15 = 520, which leaves 60 on either side and puts the second
    // slot at 167. Six are measured as six with gaps of 7, starting at 26.5, though five cells are
    // drawn. The gaps follow 55 minus 8 per entry.
    const Case cases[] = {{1, (640 - 92) / 2.0f, 0}, {5, 60, 60 + 92 + 15}, {6, (640 - 92 * 6 - 7 * 5) / 2.0f, 0}};
    std::optional<float> iconDx;  // the icon's place on its slot, the same in every row
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        showTower(Value::record({{"floor", 2}, {"prizeItem", records(c.n)}, {"prizePlrItem", records(1)}}));
        int cells = 0;
        for (int i = 1; i <= 5; ++i) cells += shown(CampaignInfoFrame::dropName(i, "slot"));
        EXPECT_EQ(cells, std::min(c.n, 5));
        EXPECT_FLOAT_EQ(sheet()->mElemList[CampaignInfoFrame::dropName(1, "slot")]->x(), c.x1);
        const float dx = sheet()->mElemList[CampaignInfoFrame::dropName(1, "icon")]->x() - c.x1;
        // The first case sets the reference and the later ones must match it, so an icon moves
        // together with its slot.
        if (!iconDx) iconDx = dx;
        EXPECT_FLOAT_EQ(dx, *iconDx);
        if (c.x2) {
            EXPECT_FLOAT_EQ(sheet()->mElemList[CampaignInfoFrame::dropName(2, "slot")]->x(), c.x2);
        }
        sheet()->hideWnd();
    }
    // With playerExp chosen the sheet must read prizePlrItem, which has one record, instead of
    // prizeItem with four; the hidden second slot tells the two apart.
    window<SkyTowerFrame>("SkyTowerFrame")->setSavePrizeType(Value(opSkyTowerRewardChoose::playerExp));
    showTower(Value::record({{"prizeItem", records(4)}, {"prizePlrItem", records(1)}}));
    EXPECT_TRUE(shown(CampaignInfoFrame::dropName(1, "slot")));
    EXPECT_FALSE(shown(CampaignInfoFrame::dropName(2, "slot")));
    sheet()->hideWnd();

    // Stage 1001: kinds show their images; "5001_102" takes the item's fixed quality 101.
    showStage();
    EXPECT_EQ(image(CampaignInfoFrame::dropName(1, "icon")), "item_50001");
    EXPECT_EQ(sheet()->controlDataTable[CampaignInfoFrame::dropName(3, "icon")].get(2).toInteger(), 101);
    // The frame has to follow the same quality as the stored data, or the border and the preview
    // would disagree.
    EXPECT_EQ(image(CampaignInfoFrame::dropName(3, "frame")), EquipQualityImage(101));
    sheet()->hideWnd();
    // Stage 1002: the unknown kind 9 shows "item_10003" and previews 10007.
    showStage(kOtherStage);
    EXPECT_EQ(image(CampaignInfoFrame::dropName(2, "icon")), "item_10003");
    expectErrorLine("item 0: entry 10007 has no template row");  // the sample items hold no 10007
    ASSERT_TRUE(tap("CampaignInfoFrame/" + CampaignInfoFrame::dropName(2, "icon")));
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), 10007);
}

TEST_F(CampaignInfoFrameTest, FirstClearerStripAndItsReplay) {
    campaign()->setCampaignServerFirstPrize(kStage, "500 diamonds");
    showStage();
    // With no first clearer there is no replay to offer, so the button is off and the strip names
    // the prize still to be won.
    EXPECT_FALSE(sheet()->mElemList["videoBtn"]->isEnabled());
    EXPECT_EQ(title("firstPassText"), format(Localize_cns("FAST_PASS_PALYER_PRIZE"), "500 diamonds"));
    // The result of the tap is dropped on purpose; the check is that no replay was asked for.
    static_cast<void>(tap("CampaignInfoFrame/videoBtn"));  // a disabled button takes no tap
    EXPECT_TRUE(FightSystem::getInstance()->fightVideos().empty());
    // An update for another stage changes nothing; one for this stage offers its replay.
    FireEvent(EventDefine::CAMPAIGN_FIRST_PASS_UPDATE,
              Value::record({{"campaignId", kOtherStage}, {"name", "Other"}, {"roleId", 1}, {"videoId", 2}}));
    EXPECT_FALSE(sheet()->mElemList["videoBtn"]->isEnabled());
    // This update arrives as the server's message instead of a fired event, which also covers the
    // way from the answer to the open sheet.
    deliverAnswer<G2C_CAMPAIGN_FIRST_PASS>(opCodes::G2C_CAMPAIGN_FIRST_PASS, [](G2C_CAMPAIGN_FIRST_PASS& m) {
        m.campaignId = kStage;
        m.name = "Ayla";
        m.roleId = 77;
        m.videoId = 9001;
    });
    EXPECT_EQ(title("firstPassText"), format(Localize_cns("FAST_PASS_PALYER"), "Ayla"));
    ASSERT_TRUE(tap("CampaignInfoFrame/videoBtn"));
    ASSERT_EQ(FightSystem::getInstance()->fightVideos().size(), 1u);
    sheet()->hideWnd();

    // The tower's server-first prizes: at most three written, each but the list's last followed by ",".
    tower->setSetverFirstFloorEnterPrize(Value::list({Value::record({{"type", "diamond"}, {"num", 10}}),
                                                      Value::record({{"type", "gold"}, {"num", 20}}),
                                                      Value::record({{"type", "item"}, {"num", 1}, {"entry", 6001}}),
                                                      Value::record({{"type", "gold"}, {"num", 5}})}));
    // The third prize written is not the last of the four stored, so it keeps its comma: "Red
    // Potionx1,". The two-entry list further down ends without one.
    showTower();
    // Without a first passer the tower hides the button, where the campaign only disables it.
    EXPECT_FALSE(shown("videoBtn"));
    EXPECT_EQ(title("firstPassText"), Localize_cns("FIRST_PASS_SERVER_GET") + Localize_cns("JING_SHI") + "x10," +
                                          Localize_cns("JINBI") + "x20,Red Potionx1,");
    sheet()->hideWnd();
    tower->setSetverFirstFloorEnterPrize(Value::list({Value::record({{"type", "diamond"}, {"num", 10}}),
                                                      Value::record({{"type", "gold"}, {"num", 20}})}));
    showTower();
    EXPECT_EQ(title("firstPassText"), Localize_cns("FIRST_PASS_SERVER_GET") + Localize_cns("JING_SHI") + "x10," +
                                          Localize_cns("JINBI") + "x20");
    sheet()->hideWnd();
    // The floor ahead (9 + 1) is the server milestone of index 1, whose first passer the milestone
    // window keeps.
    tower->setFloorRecord(Value::record({{"currentFloor", 9}, {"jumpFloor", 1}}));
    // Keyed by the milestone's index, with the passer's name as the second field.
    Value passers = Value::table();
    passers.set(1, Value::list({1, "Bran"}));
    window<SkyTowerServerPrizeFrame>("SkyTowerServerPrizeFrame")->updatePrizeStateList(passers);
    showTower();
    EXPECT_TRUE(shown("videoBtn"));
    EXPECT_EQ(title("firstPassText"), format(Localize_cns("FAST_PASS_PALYER"), "Bran"));
}

// ---- the whole story

TEST_F(CampaignInfoFrameTest, FromStageToFight) {
    campaign()->updateCampaignArray(PetArray(6, 0), BattleQueueType::Campaign);
    auto* map = openMap();
    campaign()->setCurCampaign(kStage);
    map->pushShowWnd("CampaignInfoFrame", false);
    frames(2, 16);
    EXPECT_EQ(markers(), (std::set<int>{1, 2, 3}));
    ASSERT_TRUE(tap(slotPath(1)));
    frames(5, 50);
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    ASSERT_TRUE(editor->isVisible());
    // Adds the pet directly on the editor; sureBtn then commits it, and the sheet beneath shows
    // kFox in slot 1 without being opened again.
    editor->addPetToArray(kFox);
    ASSERT_TRUE(tap("EmbattleFrame/sureBtn"));
    frames(10, 50);
    EXPECT_FALSE(editor->isVisible());
    ASSERT_TRUE(sheet()->isVisible());
    EXPECT_EQ(playerSide(), "1:301 ");
    // Slot 1 is filled and two of the three pets are still free, so 2 and 3 stay marked.
    EXPECT_EQ(markers(), (std::set<int>{2, 3}));
    ASSERT_TRUE(tap("CampaignInfoFrame/fightBtn"));
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_ENTER_CAMPAIGN).get("index").toInteger(), kStage);
    FireEvent(EventDefine::COMBAT_BEGIN_BEFORE);
    // The start of combat closes the sheet and also the map it was pushed from.
    EXPECT_FALSE(sheet()->isVisible());
    EXPECT_FALSE(map->isVisible());
}

TEST_F(CampaignInfoFrameTest, SnapshotsOfTheThreeModes) {
    campaign()->updateCampaignArray({kFox, 0, 0, kDrake, 0, 0}, BattleQueueType::Campaign);
    // The list's order is name, replay id, player id, the reverse of how the message in the strip
    // test sets its two ids.
    campaign()->setFirstPass(kStage, Value::list({"Ayla", 9001, 77}));
    showStage();
    // Taken once for all three modes: hiding the sheet keeps its root frame, so the pointer stays
    // good as long as nothing unloads the window.
    const ui::Control* frame = sheet()->getRootFrame();
    EXPECT_TRUE(showsTexts(frame, {"Forest Gate", "302", "12", format(Localize_cns("FIGHT_CAMPAIGN_TILIXIAOHAO"), 6),
                                   format(Localize_cns("FAST_PASS_PALYER"), "Ayla"), Localize_cns("BUTTON_TITLE_SWEEP"),
                                   Localize_cns("CAMPAIGN_SANXINGJIANGLI"), "x3"}));
    EXPECT_TRUE(showsImages(frame, {"item_50001", "item_50002", "item_5001", "item_6001"})) << "the four drops";
    snapshotIfRequested("CampaignInfoFrame_campaign");
    sheet()->hideWnd();
    Value param = Value::list({1});
    param.set("monster", Value::list({kWanderer, kSprite}));
    // No owner is given; recorder() would log "none" for it if the fight were started.
    sheet()->showCampaignFrame(nullptr, recorder(), param, "petTask");
    frames(2, 16);
    EXPECT_TRUE(showsTexts(frame, {format(Localize_cns("FIGHT_CAMPAIGN_TILIXIAOHAO"), 0),
                                   Localize_cns("FIGHT_CAMPAIGN_KENENGHUODE")}));
    EXPECT_FALSE(shown("sweepBtn")) << "a pet task is not swept";
    snapshotIfRequested("CampaignInfoFrame_petTask");
    sheet()->hideWnd();
    // No server-first prizes are set on the tower in this test, so the strip falls back to
    // NO_FIRST_PRIZE.
    showTower(Value::record({{"floor", 7}, {"normal", Value::list({kSprite, kDrake})},
                             {"prizeItem", Value::list({Value::list({6001}), Value::list({5001})})}}));
    EXPECT_TRUE(showsTexts(frame, {format(Localize_cns("SKYTOWER_FLOOR_TEST"), 7), Localize_cns("NO_FIRST_PRIZE")}));
    EXPECT_TRUE(showsImages(frame, {"item_6001", "item_5001"})) << "the floor's prizes";
    snapshotIfRequested("CampaignInfoFrame_SkyTower");
}

}  // namespace
}  // namespace rpg::test
