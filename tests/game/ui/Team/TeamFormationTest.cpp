/*
 * Tests the room's pet formation and the picker a member opens from it. Teams and pet rosters
 * arrive as server answers. The formation is then read from slot entries, actor viewers and the
 * total, and a drag is judged by the C2G_TEAM_QUEUE message it sends. Picks are followed from the
 * tapped cells to the defence pair held by TeamSystem. The roster and team are delivered before
 * the windows that show them are opened.
 */
#include <algorithm>

#include "engine/scene/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiTest.h"
#include "game/logic/DataTables.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/TipServices.h"
#include "game/logic/messages/PetMessages.h"
#include "game/ui/Gem/GemPetArrayFrame.h"
#include "game/ui/Team/TeamHeroListFrame.h"
#include "game/ui/Team/TeamFixture.h"

namespace rpg::test {

using namespace team_sample;

namespace {
// Attack ranges of the sample pets: fox, cat and wolf 2, wanderer and sprite 1.
constexpr int32_t kFox = 301, kWanderer = 18000, kCat = 18010, kSprite = 18006, kWolf = 18032;

// Slots count from 1 here, while slotEntries() is indexed from 0.
std::string view(int s) { return "TeamMemberFrame/teamMember_heroWindow" + std::to_string(s) + "_actorview"; }
}  // namespace

class TeamFormationTest : public TeamTest {
protected:
    // The hero captain (or in seat 2) of a team whose slots 1 to 5 hold fox, cat, wanderer, nothing, wolf.
    void openWithFormation(int heroSeat) {
        // Seat 1 is the captain's, so a heroSeat of 1 makes the hero captain and 2 makes the hero
        // a plain member under Ann.
        TeamInfoBody t = team(heroSeat);
        // Entry 0 means an empty slot. Those two keep slot()'s default force of 100, which must
        // not reach the total: 100 + 50 + 25 + 5 gives 180.
        t.teamDefenseQueue = {slot(kFox, 100), slot(kCat, 50), slot(kWanderer, 25), slot(0), slot(kWolf, 5), slot(0)};
        giveTeam(t);
        openRoom(1);
    }
    // Delivers a roster with uids from 701 up. The force is the entry modulo 1000, so the fox
    // (301) gets 301, the cat (18010) 10 and the wanderer (18000) 0. Quality is read from
    // PetConfig, which keeps it in step with the table.
    void roster(std::vector<int32_t> entries) {
        std::vector<PetRecordField> pets;
        int32_t uid = 700;
        for (int32_t entry : entries)
            pets.push_back(rosterPet(++uid, entry, kWandererSkills,
                                     {{"combateForce", static_cast<double>(entry % 1000)},
                                      {"quality", GetDataRow("PetConfig", entry).get("Quality").toNumber()}}));
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(pets); });
    }
    TeamHeroListFrame* pick() { return window<TeamHeroListFrame>("TeamHeroListFrame"); }
};

TEST_F(TeamFormationTest, TheFormationShowsItsPetsAndTheirTotal) {
    openWithFormation(1);
    const auto& entries = room()->slotEntries();
    EXPECT_EQ(std::vector<int64_t>(entries.begin(), entries.end()),
              (std::vector<int64_t>{kFox, kCat, kWanderer, 0, kWolf, 0}));
    EXPECT_EQ(title("TeamMemberFrame/total_fight"), Localize_cns("TEAM_TEXT_ZHANDOULI") + ":180");
    for (int s = 1; s <= 6; ++s) {
        auto* viewer = dynamic_cast<ui::ActorViewer*>(control(view(s)));
        ASSERT_NE(viewer, nullptr) << s;
        const auto* model = static_cast<const scene::Actor*>(viewer->actor());
        // The viewer itself exists for an empty slot too; only its actor is missing.
        EXPECT_EQ(model != nullptr, entries[static_cast<size_t>(s - 1)] != 0) << "a model stands in slot " << s;
        if (!model) continue;
        EXPECT_EQ(model->action(), "idle") << s;
        EXPECT_TRUE(model->isActionLooping()) << s;
        EXPECT_EQ(model->direction(), 3) << s;
    }
    room()->hideWnd();
    // This team has no defence queue. Reopening on it must bring the total down to 0 and not leave
    // the earlier 180.
    giveTeam(team(1));
    openRoom(1);
    EXPECT_EQ(title("TeamMemberFrame/total_fight"), Localize_cns("TEAM_TEXT_ZHANDOULI") + ":0");
}

// The formation's figures live while the room shows: a hide releases every one of them.
TEST_F(TeamFormationTest, AHideReleasesTheFormationsFigures) {
    // Counted before the room opens, so that the difference is the formation's alone: four filled
    // slots give four actors.
    const size_t before = scene::Scene::get().actorCount();
    openWithFormation(1);
    ASSERT_EQ(scene::Scene::get().actorCount(), before + 4);
    room()->hideWnd();
    frames(1, 20);
    EXPECT_EQ(scene::Scene::get().actorCount(), before);
}

TEST_F(TeamFormationTest, TheCaptainMovesPetsOnlyWithinOneAttackRange) {
    struct Case {
        const char* what;
        int heroSeat, from, to;  // to 0: released beside every slot; -1: a short drag back onto its own slot
        bool sent;
    };
    // Slots 1, 2 and 5 hold pets of range 2, so moves among them are sent. Slot 3 has range 1 and
    // slot 4 is empty, so both refuse. The last case repeats the first drag with the hero in seat
    // 2, where it sends nothing.
    const Case cases[] = {
        {"same range", 1, 1, 2, true},   {"same range across", 1, 1, 5, true}, {"own slot", 1, 2, -1, true},
        {"other range", 1, 1, 3, false}, {"onto empty", 1, 1, 4, false},       {"from empty", 1, 4, 1, false},
        {"beside", 1, 1, 0, false},      {"member", 2, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWithFormation(c.heroSeat);
        // Cleared after opening, so a move found later can only come from this case's drag.
        clearSent();
        GameSound::get().played.clear();
        if (c.to > 0) (void)drag(view(c.from), view(c.to));
        else if (c.to == 0) (void)dragBy(view(c.from), 0, 600);
        else (void)dragBy(view(c.from), 30, 0);
        frames(2, 16);
        const Value move = lastSent(opCodes::C2G_TEAM_QUEUE);
        EXPECT_EQ(!move.isNil(), c.sent);
        if (c.sent) {
            EXPECT_EQ(move.get("op").toInteger(), ConfigTeamQueue::MOVE);
            EXPECT_EQ(move.get("args").get(1).toInteger(), c.from);
            // A drop on the pet's own slot is still sent, with the same slot twice: from 2 with to
            // -1 expects 2 and 2.
            EXPECT_EQ(move.get("args").get(2).toInteger(), c.to > 0 ? c.to : c.from);
        }
        EXPECT_EQ(room()->slotEntries()[0], kFox) << "nothing swaps before the team logic answers";
        // The drop marks must be gone after the release, whether or not the move was sent.
        for (int s = 1; s <= 6; ++s) EXPECT_FALSE(control(view(s))->isDropMarked()) << s;
        room()->hideWnd();
    }
}

TEST_F(TeamFormationTest, ThePickKeepsTheTwoLatestAndHandsThemOver) {
    roster({kFox, kWanderer, kCat, kSprite});
    // With the hero in seat 2, the button in teamMember_window2 is the hero's own.
    giveTeam(team(2));
    TeamSystem::getInstance()->setMemberDefenseByID(Value(kHero), Value::list({kCat}));
    openRoom(1);
    press("TeamMemberFrame/teamMember_window2_selfBtn");
    frames(5, 50);
    ASSERT_TRUE(pick()->isVisible());
    const std::vector<int64_t> cells = pick()->cellEntries();
    // Turns a pet entry into its cell number, counted from 1, so the test does not depend on how
    // the picker sorts its cells.
    auto cellOf = [&](int64_t entry) { return static_cast<int>(std::ranges::find(cells, entry) - cells.begin()) + 1; };
    EXPECT_EQ(pick()->picks(), std::vector<int>{cellOf(kCat)}) << "the current pair comes picked";
    auto tapPet = [&](int64_t entry) { press("TeamHeroListFrame/petArray_" + std::to_string(cellOf(entry)) + "_btn"); };
    // Cat is already picked. Fox fills the second place and sprite is one too many, so cat drops
    // out and fox and sprite remain.
    tapPet(kFox);
    tapPet(kSprite);
    EXPECT_EQ(pick()->picks(), (std::vector<int>{cellOf(kFox), cellOf(kSprite)})) << "the oldest pick goes";
    tapPet(kSprite);
    EXPECT_EQ(pick()->picks(), std::vector<int>{cellOf(kFox)}) << "a second tap unpicks";
    press("TeamHeroListFrame/TeamChooseHeroBtn");
    // One pick is left at this point, so confirming opens a question, and refusing it returns to
    // the picker.
    answerDialog(false);
    EXPECT_TRUE(pick()->isVisible()) << "fewer than two asks first";
    tapPet(kWanderer);
    // With fox and wanderer picked no dialog comes up, and the pair is stored in the order of
    // picking.
    press("TeamHeroListFrame/TeamChooseHeroBtn");
    frames(6, 50);
    EXPECT_FALSE(pick()->isVisible());
    EXPECT_TRUE(room()->isVisible());
    const Value pair = TeamSystem::getInstance()->getMemberDefenseByID(Value(kHero), false);
    EXPECT_EQ(pair.get(1).toInteger(), kFox);
    EXPECT_EQ(pair.get(2).toInteger(), kWanderer);
}

TEST_F(TeamFormationTest, ABarredPetCannotBePickedAndTheStonesShowThePicks) {
    roster({kFox, kWanderer, kCat});
    giveTeam(team(2));
    TeamMemberFrame* r = room();
    // Set by hand because openRoom passes an empty check. The callback bars the fox alone and is
    // in place before the room shows.
    r->setWindowType(1, [](Object*, int64_t entry) { return Value::record({{"enable", entry != kFox}}); });
    r->showWnd();
    frames(5, 50);  // the room slides in first
    press("TeamMemberFrame/teamMember_window2_selfBtn");
    frames(5, 50);
    const std::vector<int64_t> cells = pick()->cellEntries();
    const int fox = static_cast<int>(std::ranges::find(cells, kFox) - cells.begin()) + 1;
    const int cat = static_cast<int>(std::ranges::find(cells, kCat) - cells.begin()) + 1;
    EXPECT_FALSE(control("TeamHeroListFrame/petArray_" + std::to_string(fox))->isEnabled());
    (void)tap("TeamHeroListFrame/petArray_" + std::to_string(fox) + "_btn");
    // The tap on the barred cell is allowed to fail; what counts is that it leaves no pick.
    EXPECT_TRUE(pick()->picks().empty());
    press("TeamHeroListFrame/petArray_" + std::to_string(cat) + "_btn");
    press("TeamHeroListFrame/checkGem_btn");
    auto* stones = window<GemPetArrayFrame>("GemPetArrayFrame");
    EXPECT_TRUE(stones->isVisible());
    EXPECT_EQ(stones->getArray(), PetArray{kCat});
}

TEST_F(TeamFormationTest, WithoutPetsConfirmingHandsOverAnEmptyPair) {
    roster({});
    giveTeam(team(2));
    // A pair is stored beforehand, so the empty result below shows that confirming replaces the
    // old pair and does not keep it.
    TeamSystem::getInstance()->setMemberDefenseByID(Value(kHero), Value::list({kFox}));
    openRoom(1);
    press("TeamMemberFrame/teamMember_window2_selfBtn");
    frames(5, 50);
    EXPECT_TRUE(pick()->cellEntries().empty());
    press("TeamHeroListFrame/TeamChooseHeroBtn");
    // No picks is also fewer than two, so the question must be accepted before the empty pair is
    // handed over.
    answerDialog(true);
    EXPECT_EQ(TeamSystem::getInstance()->getMemberDefenseByID(Value(kHero), false).len(), 0u);
}

}  // namespace rpg::test
