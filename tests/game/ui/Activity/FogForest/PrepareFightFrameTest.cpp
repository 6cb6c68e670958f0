/*
 * Drives the screen that prepares a fog forest fight through the shared fixture, and checks what
 * it draws, what it sends and which windows it opens. A test sets the hero's pets and formation,
 * then open() hands over a layer record and a health list, and the assertions read controls by
 * path or ask the screen itself. That order counts, because the board is painted from what is held
 * at that moment. Formation slots run from 1 to 6, and a slot holding 0 or a fallen pet is drawn
 * as an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FogForestFixture.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/ui/Activity/FogForest/PrepareFightFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "game/ui/Pet/AbilityInfoFrame.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class PrepareFightFrameTest : public FogForestTest {
protected:
    PrepareFightFrame* prep() { return window<PrepareFightFrame>("PrepareFightFrame"); }
    // Data goes in before showWnd or refreshFrame, since both paint from what was set. While the
    // screen is still up, a further open() takes the refresh path, so a table of cases covers both
    // ways. The 15 frames of 16 ms give the screen 240 ms before its controls are read.
    void open(const Value& record, const Value& hp) {
        prep()->setPlayerData(record);
        prep()->setPetListHP(hp);
        if (prep()->isVisible()) prep()->refreshFrame();
        else prep()->showWnd();
        frames(15, 16);
    }
    // The "_info" control is a sibling of the cell box under the window, so tests append it to
    // this path, while part() goes one level deeper.
    std::string cell(int slot) { return "PrepareFightFrame/" + PrepareFightFrame::playerCell(slot); }
    // A part of a player's cell box ("_caption", "_btn").
    std::string part(int slot, const std::string& suffix) {
        // The cell name appears twice because a part carries its box's name as a prefix: the
        // button of slot 3 is found at window/cell/cell_btn.
        return cell(slot) + "/" + PrepareFightFrame::playerCell(slot) + suffix;
    }
    bool tipShown(int slot) { return shown("PrepareFightFrame/tip" + std::to_string(slot)); }
    // Collected in rising slot order, so the result compares directly with the lists in the cases.
    std::vector<int> tips() {
        std::vector<int> out;
        for (int slot = 1; slot <= 6; ++slot)
            if (tipShown(slot)) out.push_back(slot);
        return out;
    }
    // A drawn head is a second draw on the box's picture, over its frame.
    bool monsterDrawn(int slot) {
        // Exactly two draws are required: the frame alone makes one, and a missing control counts
        // as not drawn.
        ui::Control* picture = control("PrepareFightFrame/" + PrepareFightFrame::enemyCell(slot) + "/" +
                                       PrepareFightFrame::enemyCell(slot) + "imageBox");
        return picture && picture->draws().size() == 2;
    }
};

TEST_F(PrepareFightFrameTest, TheBoardShowsLivingPetsOnlyWithTheirForceAndTheDeployTips) {
    struct Case {
        const char* what;
        std::vector<std::pair<int64_t, int64_t>> owned;
        // Pet entries by slot, the first element being slot 1. A 0 leaves its slot free, and a
        // list shorter than six leaves the rest free.
        std::vector<int64_t> slots;
        Value hp;
        int64_t force;
        std::vector<int> tips;
    };
    // Force adds up the living placed pets: in the first case 100 + 400 = 500, because 18001 with
    // its 200 has health 0. The expected tips stand on empty slots numbered no higher than the
    // count of living pets owned. With two alive, empty slot 2 gets a tip and 4 to 6 do not; with
    // three alive and slots 1 to 3 empty, those three do; with one alive the empty slots begin at
    // 2, so there is none.
    const Case cases[] = {
        {"a fallen pet in slot 2", {{301, 100}, {18001, 200}, {18010, 400}}, {301, 18001, 18010}, health({{18001, 0}}), 500,
         {2}},
        {"three owned, one living pet in slot 4", {{301, 100}, {18001, 200}, {18010, 400}}, {0, 0, 0, 301}, Value::table(),
         100, {1, 2, 3}},
        {"six placed, no tip",
         {{301, 1}, {18001, 1}, {18010, 1}, {18006, 1}, {18030, 1}, {18031, 1}, {18032, 1}},
         {301, 18001, 18010, 18006, 18030, 18031}, Value::table(), 6, {}},
        {"an empty health list counts every pet alive", {{301, 10}, {18001, 20}}, {301, 18001}, Value::table(), 30, {}},
        {"health above 0 is alive, 0 and below are dead", {{301, 10}, {18001, 20}, {18010, 40}}, {301, 18001, 18010},
         health({{301, 5}, {18001, -3}, {18010, 0}}), 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ownPets(c.owned);
        formation(c.slots);
        // The first case shows the screen and the later ones refresh it, because nothing in this
        // loop hides it.
        open(Value::record({{"layer", 3}, {"powerMaxLayer", 0}}), c.hp);
        EXPECT_EQ(prep()->force(), c.force);
        EXPECT_EQ(title("PrepareFightFrame/my_force"), text("CHAMPION_TEXT_ZHANLI") + std::to_string(c.force));
        EXPECT_EQ(tips(), c.tips);
        for (int slot = 1; slot <= 6; ++slot) {
            // Slots count from 1 and the vector from 0; beyond the end of a short formation the
            // slot reads as 0.
            const int64_t entry = static_cast<size_t>(slot) <= c.slots.size() ? c.slots[static_cast<size_t>(slot - 1)] : 0;
            const bool alive = entry != 0 && !prep()->isPetDead(entry);
            // The "_info" control and the caption exclude one another, and a fallen pet gets the
            // caption just as a free slot does.
            EXPECT_EQ(shown(cell(slot) + "_info"), alive) << "slot " << slot;
            EXPECT_EQ(shown(part(slot, "_caption")), !alive) << "slot " << slot;
        }
    }
    // A dead pet in slot 2 stands in the inner left cell of row 2 (column 2, row 2) as an empty cell.
    EXPECT_EQ(PrepareFightFrame::slotAt(2, 2), 2);
    // Slot 4 stands in the left column at x 20, level with slot 1, and slot 2 lies 120 further
    // right at x 140.
    EXPECT_EQ(PrepareFightFrame::slotAt(1, 1), 4);
    EXPECT_EQ(control(cell(2))->x(), 140);
    EXPECT_EQ(control(cell(4))->x(), 20);
    EXPECT_EQ(control(cell(4))->y(), control(cell(1))->y());
}

TEST_F(PrepareFightFrameTest, TheLayersRowGivesTheTitleTheSuggestedPetsTheMonstersAndTheCost) {
    ownPets({{301, 100}});
    formation({301});
    open(Value::record({{"layer", 3}, {"powerMaxLayer", 0}}), Value::table());
    EXPECT_EQ(title("PrepareFightFrame/title"), format(text("ENTER_FOG_FOREST"), 3));
    EXPECT_EQ(prep()->powerCost(), 10);
    EXPECT_EQ(rich("PrepareFightFrame/power_bg/power"), format(text("TI_LI_XIAO_HAO"), 10));
    EXPECT_EQ(prep()->suggestedPets().size(), 5u) << "the first five of six";
    EXPECT_EQ(control("PrepareFightFrame/suggest_strip/suggest1")->x(), -45) << "five heads spill over the strip by the rule";
    // Heads stand 124 apart, so the fifth begins at -45 + 496 = 451. The row is centred, so its
    // left edge moves back by 62, half a step, per added head: 141 for two, 141 - 3 * 62 = -45 for
    // five.
    EXPECT_EQ(control("PrepareFightFrame/suggest_strip/suggest5")->x(), -45 + 4 * 124);
    // Layer 3's monsters stand in slots 1, 2, 3 and 5.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(monsterDrawn(slot), slot != 4 && slot != 6) << "enemy slot " << slot;
    if (!snapshotDir().empty()) snapshotIfRequested("PrepareFightFrame");

    // This refreshes the visible screen, so the five heads of layer 3 have to shrink to two and be
    // centred anew.
    open(Value::record({{"layer", 1}, {"powerMaxLayer", 2}}), Value::table());
    EXPECT_EQ(prep()->powerCost(), 0) << "powerMaxLayer not 0 costs nothing";
    EXPECT_EQ(prep()->suggestedPets().size(), 2u);
    EXPECT_EQ(control("PrepareFightFrame/suggest_strip/suggest1")->x(), PrepareFightFrame::suggestedLeft(2));
    EXPECT_EQ(PrepareFightFrame::suggestedLeft(2), 141);
    // An empty record must also clear what layer 1 left behind: the title formats 0, and cost and
    // suggestions fall to nothing.
    open(Value::table(), Value::table());
    EXPECT_EQ(title("PrepareFightFrame/title"), format(text("ENTER_FOG_FOREST"), 0));
    EXPECT_EQ(prep()->powerCost(), 0);
    EXPECT_TRUE(prep()->suggestedPets().empty()) << "no layer, no row";
}

TEST_F(PrepareFightFrameTest, TheStartChecksTheStaminaFirstThenALivingPlacedPet) {
    struct Case {
        const char* what;
        int64_t power;
        int64_t powerMaxLayer;
        std::vector<int64_t> slots;
        Value hp;
        const char* tip;  // nullptr: the fight is asked for
        bool buys;
    };
    // Equality is enough for the stamina: 10 pays a cost of 10, 9 does not. With 1 stamina and no
    // formation both checks would refuse, and expecting the stamina tip pins their order. A
    // powerMaxLayer of 3 makes the fight free, so even 0 stamina passes.
    const Case cases[] = {
        {"stamina 9 against 10", 9, 0, {301}, Value::table(), "FIGHT_CAMPAIGN_TILIBUZU", true},
        {"stamina 10 against 10", 10, 0, {301}, Value::table(), nullptr, false},
        {"no cost beyond powerMaxLayer", 0, 3, {301}, Value::table(), nullptr, false},
        {"no formation", 50, 0, {}, Value::table(), "NO_PET_YOU_CAN_NOT_FIGHT", false},
        {"every placed pet fallen, others alive", 50, 0, {301, 18001}, health({{301, 0}, {18001, 0}}),
         "NO_PET_YOU_CAN_NOT_FIGHT", false},
        {"stamina before the pets", 1, 0, {}, Value::table(), "FIGHT_CAMPAIGN_TILIBUZU", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 18010 is not placed in these cases, so when 301 and 18001 have fallen a living pet is
        // still owned, and the start must be refused all the same.
        ownPets({{301, 100}, {18001, 100}, {18010, 100}});
        formation(c.slots);
        updateHero(Value::record({{"power", c.power}}));
        // After a case that started the fight the screen is hidden and gets shown again; after a
        // refusal it is still up and gets refreshed.
        open(Value::record({{"layer", 3}, {"powerMaxLayer", c.powerMaxLayer}}), c.hp);
        auto* buy = window<GlodAndPowerBuyFrame>("GlodAndPowerBuyFrame");
        // Drops what opening may have sent, so the count below belongs to the tap.
        clearSent();
        tapOk("PrepareFightFrame/start_btn");
        EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_FIGHT), c.tip ? 0 : 1);
        EXPECT_EQ(prep()->isVisible(), c.tip != nullptr) << "the start hides the screen at once";
        if (c.tip) { EXPECT_TRUE(hasTip(text(c.tip))); }
        EXPECT_EQ(buy->isVisible(), c.buys);
        if (c.buys) {
            EXPECT_EQ(buy->type1, 2);
            EXPECT_EQ(buy->sum, 1);
            answerExchanges();
            // Closed by hand, so that the next case does not find it still visible.
            buy->hideWnd();
        }
        // One event registration lives as long as the screen is shown; a leftover would let a
        // hidden screen react.
        EXPECT_TRUE(registrationsOf(prep()).size() == (prep()->isVisible() ? 1u : 0u));
    }
}

TEST_F(PrepareFightFrameTest, TheCellsOpenTheEditorTheSheetAndTheCardAndAnyQueueUpdateRedraws) {
    ownPets({{301, 100}, {18001, 200}});
    formation({301, 18001});
    open(Value::record({{"layer", 3}}), health({{18001, 0}}));
    // The answer is a record: enable tells whether the pet may be placed, and message gives the
    // reason for a refusal.
    EXPECT_EQ(prep()->onFightSetArray(18001).get("message"), Value(text("SKYTOWER_BUXIAJINZHI")));
    EXPECT_FALSE(prep()->onFightSetArray(18001).get("enable").asBool());
    EXPECT_TRUE(prep()->onFightSetArray(301).get("enable").asBool());
    EXPECT_TRUE(prep()->onFightSetArray(77777).get("enable").asBool()) << "a pet without an entry is alive";

    tapOk(cell(1) + "_info");
    auto* sheet = window<AbilityInfoFrame>("AbilityInfoFrame");
    EXPECT_TRUE(sheet->isVisible());
    // 901 is the id of the hero's own pet record, not the entry 301 that stands in the formation.
    EXPECT_EQ(sheet->subordinateId, Value(901));
    sheet->onCloseFrame();
    // The handler is called directly because the "_info" control of a fallen pet's cell is hidden
    // and leaves nothing to tap.
    prep()->onClickInfo(Value::record({{"window", Value(static_cast<Object*>(control(cell(2) + "_info")))}}));
    EXPECT_FALSE(sheet->isVisible()) << "a dead pet's cell has no info";

    // A suggested pet the hero owns shows its own record; another the placeholder and its way to get it.
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    tapOk("PrepareFightFrame/suggest_strip/suggest1");
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->petInfo.get("id"), Value(901));
    card->onCloseFrame();
    tapOk("PrepareFightFrame/suggest_strip/suggest4");  // 18006: a special call's pet
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->petInfo.get("level"), Value("?"));
    EXPECT_EQ(card->path, "#orange限时召唤#nor中获得");
    card->onCloseFrame();

    tapOk(part(3, "_btn"));
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(CampaignSystem::getInstance()->getArrayType(), BattleQueueType::DailyOne);
    editor->hideWnd();

    // 301 moves from slot 1 to slot 5. The event names DailyThree while the editor was opened on
    // DailyOne, so the changed cells prove that the type is not filtered.
    formation({0, 0, 0, 18001, 301});
    deliver(EventDefine::CAMPAIGN_ARRAY_UPDATE, Value::record({{"type", BattleQueueType::DailyThree}}));
    EXPECT_TRUE(shown(cell(5) + "_info")) << "an update of another kind redraws too";
    EXPECT_FALSE(shown(cell(1) + "_info"));

    // Return: the slide out, then the screen closes.
    tapOk("PrepareFightFrame/return_btn");
    // Unlike a start, the return hides the screen after its movement, for which 20 frames of 16 ms
    // give 320 ms.
    frames(20, 16);
    EXPECT_FALSE(prep()->isVisible());
    EXPECT_TRUE(registrationsOf(prep()).empty());
}

}  // namespace
}  // namespace rpg::test
