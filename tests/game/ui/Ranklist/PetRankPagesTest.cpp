/*
 * Checks the two pet boards from request to pet card: a tab asks for its board, the answer fills
 * the rows, and a tap on a row asks for the pet or, on the head, for the player. Answers are
 * delivered by hand, so the tests can send them late, twice, empty or malformed. What an answer
 * does depends on the page being shown when it arrives and on whether the card is already open.
 * The cases run over both boards where their row layouts differ.
 */
#include <gtest/gtest.h>

#include "game/ui/Ranklist/PetRankFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class PetRankPagesTest : public PetRankTest {};

TEST_F(PetRankPagesTest, EachTabAsksForItsBoardAndOnlyTheShownPageDrawsItsAnswer) {
    openHub();
    clearSent();
    // Counts from the clearSent above, so what the opening itself sent is left out.
    auto asked = [&](int rankType) {
        int n = 0;
        for (const auto& r : sent())
            if (r.id == opCodes::C2G_ROLE_RANK && r.fields.get("rankType").toInteger() == rankType) ++n;
        return n;
    };
    pressTab(4);
    pressTab(5);
    // The strongest-pets answer comes after the switch: its page no longer hears it.
    giveBoard(sampleRows(3), true);
    pressTab(4);
    // Tab 4 was entered twice and asked each time, even though its first answer had been sent in
    // between. Returning to a page always means a new request.
    EXPECT_EQ(asked(configRankType::RANK_PET_MAX_FROCE), 2);
    EXPECT_EQ(asked(configRankType::RANK_EQUIP_FORCE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_RANK).get("index").toInteger(), 1);
    auto* strongest = hub()->pageAs<PetRankPage>("StrongestUnderlingRankWnd");
    ASSERT_NE(strongest, nullptr);
    // Checked before the next answer is given, since that one would fill the rows and hide the
    // difference.
    EXPECT_EQ(strongest->entryCount(), 0) << "the answer after the switch was not drawn";
    giveBoard(sampleRows(3), true);
    EXPECT_EQ(strongest->entryCount(), 3);
    EXPECT_FALSE(hub()->page("UnderlingEquipRankWnd")->shown());
}

// Each board lays its rows out in its own way: the pet's entry, the owner's level and the value.
TEST_F(PetRankPagesTest, RowsReadTheirBoardsPositions) {
    struct Case {
        bool strongest;
        const char* valueTitle;
        std::string value;  // 4,321,000 as the board shows it
    };
    // The same value is written in two ways: the strongest board divides 4321000 by 10000 and
    // shows 432.1万, while the equipment board prints it in full.
    for (const Case& c : {Case{true, "战力", "432.1万"}, Case{false, "装备战力", "4321000"}}) {
        SCOPED_TRACE(c.strongest ? "strongest" : "equipment");
        PetRankPage* page = openBoard(c.strongest);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(title(pagePath(wnd(c.strongest), "title4")), c.valueTitle);
        std::vector<PetRow> rows = sampleRows(4);
        // Gives the first row numbers that cannot be confused: owner level 45 against pet level
        // 27, and look 301 against entry 18006. Reading one board by the other's positions would
        // then show up in a text or in the request.
        rows[0] = {20002, "Ann", 301, 45, 18006, "Violet", 27, 4321000};
        giveBoard(rows, c.strongest);
        EXPECT_EQ(title(cell(c.strongest, 1, "name")), "Ann");
        EXPECT_EQ(title(cell(c.strongest, 1, "level")), "Lv.45") << "the owner's level";
        EXPECT_EQ(title(cell(c.strongest, 1, "petname")), "Violet");
        EXPECT_EQ(title(cell(c.strongest, 1, "petlevel")), "Lv.27") << "the pet's level, position 8";
        EXPECT_EQ(title(cell(c.strongest, 1, "value")), c.value);
        const auto [headImage, frameImage] = PetSystem::getInstance()->getPetIconImage(301);
        EXPECT_EQ(page->cell(1)->head->image(), headImage) << "the owner's look";
        EXPECT_EQ(page->cell(1)->headFrame->image(), frameImage);
        // The first three rows carry a medal picture and later ones digits, so rows 3 and 4 lie on
        // either side of the change.
        EXPECT_EQ(page->cell(1)->medal->image(), "jin");
        EXPECT_EQ(page->cell(3)->medal->image(), "tong");
        EXPECT_TRUE(page->cell(4)->digits->isVisible());
        EXPECT_FALSE(page->cell(4)->medal->isVisible());

        clearSent();
        pressOver(cell(c.strongest, 1, "petname"));
        const Value ask = lastSent(opCodes::C2G_ROLE_PET_LIST_INFO);
        EXPECT_EQ(ask.get("rankRoleId").toInteger(), 20002);
        EXPECT_EQ(ask.get("entryIdList").len(), 1u);
        // Lists are indexed from 1, so this is the first and only entry.
        EXPECT_EQ(ask.get("entryIdList").get(1).toInteger(), 18006) << "the pet's entry";
        hub()->hideWnd();
        frames(6, 50);
    }
}

TEST_F(PetRankPagesTest, TheHeadOpensThePlayerTheRestOfTheRowAsksForThePet) {
    openBoard(true);
    giveBoard(sampleRows(2), true);
    struct Case {
        const char* part;
        std::pair<std::string, int> card;
        int petAsks;
    };
    // An empty name with 0 means that no player card was asked for. The head is the one part that
    // asks for the player, and it must not ask for the pet as well.
    const Case cases[] = {{"head", {"Owner2", 3}, 0}, {"rank_bg", {"", 0}, 1}, {"name", {"", 0}, 1},
                          {"level", {"", 0}, 1},      {"value", {"", 0}, 1},   {"rank", {"", 0}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        clearSent();
        pressOver(cell(true, 2, c.part));
        EXPECT_EQ(sentCount(opCodes::C2G_ROLE_PET_LIST_INFO), c.petAsks);
        EXPECT_EQ(cardAsked(), c.card);
        frames(40, 100);
    }
}

TEST_F(PetRankPagesTest, EveryTapAsksAndTheSecondAnswerLeavesTheShownCard) {
    openBoard(true);
    giveBoard(sampleRows(3), true);
    clearSent();
    pressOver(cell(true, 1, "rank_bg"));
    // The second tap comes before the first is answered, so two answers are due. The card then
    // keeps whichever arrives first.
    pressOver(cell(true, 2, "rank_bg"));
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_PET_LIST_INFO), 2) << "no request is marked in flight";
    givePet(301, "First");
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(cardName(), "First");
    givePet(18006, "Second");
    EXPECT_TRUE(card()->isVisible());
    EXPECT_EQ(cardName(), "First") << "a shown card is not redrawn";
    // The card is closed before the snapshot, so the picture holds the board alone.
    pressOver("UnderlingInfoFrame/return");
    EXPECT_FALSE(card()->isVisible());
    snapshotIfRequested("Ranklist_StrongestUnderlingRankWnd", hub()->getRootFrame());
}

TEST_F(PetRankPagesTest, AnAnswerWithoutPetsOrAfterLeavingThePageOpensNothing) {
    openBoard(false);
    giveBoard(sampleRows(2), false);
    deliverAnswer<G2C_ROLE_PET_LIST_INFO>(opCodes::G2C_ROLE_PET_LIST_INFO, [](G2C_ROLE_PET_LIST_INFO&) {});
    EXPECT_FALSE(card()->isVisible()) << "no pet";
    // An answer read whole first: a piece on a pet the answer lacks drops it all.
    expectErrorLine("G2C_ROLE_PET_LIST_INFO pieces[1]: owner 777 slot \"weapon_item\" is unknown or worn twice");
    deliverAnswer<G2C_ROLE_PET_LIST_INFO>(opCodes::G2C_ROLE_PET_LIST_INFO, [](G2C_ROLE_PET_LIST_INFO& m) {
        PetRecordField pet;
        pet.id = 501, pet.entry = 301;
        m.pets = {pet};
        DetailWornField w{777, "weapon_item", {}};
        w.item.id = 9001, w.item.entry = 5001, w.item.count = 1;
        m.pieces = {w};
    });
    EXPECT_FALSE(card()->isVisible()) << "a malformed answer";
    pressTab(3);
    // This answer is valid and would open the card on the pet board, so the hidden page is the
    // only reason that nothing appears.
    givePet(301, "Late");
    EXPECT_FALSE(card()->isVisible()) << "the page is hidden";
}

TEST_F(PetRankPagesTest, AShorterAnswerHidesTheSurplusRowsWhichTakeNoTaps) {
    PetRankPage* page = openBoard(true);
    giveBoard(sampleRows(5), true);
    ASSERT_TRUE(shown(cell(true, 5, "rank_bg")));
    // The row's place is taken while it is still shown. The later tap goes to the middle of that
    // rectangle by raw coordinates, as a player would touch the spot where the row used to be.
    const ui::Rect fifth = control(cell(true, 5, "rank_bg"))->screenRect();
    giveBoard(sampleRows(2), true);
    EXPECT_EQ(page->entryCount(), 2);
    EXPECT_FALSE(shown(cell(true, 3, "rank_bg")));
    clearSent();
    ui::UiSystem::get().touchDown((fifth.left + fifth.right) / 2, (fifth.top + fifth.bottom) / 2);
    ui::UiSystem::get().touchUp((fifth.left + fifth.right) / 2, (fifth.top + fifth.bottom) / 2);
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_PET_LIST_INFO), 0);
    // An empty list must clear the board completely, not leave the previous first row standing.
    giveBoard({}, true);
    EXPECT_EQ(page->entryCount(), 0);
    EXPECT_FALSE(shown(cell(true, 1, "rank_bg")));
}

TEST_F(PetRankPagesTest, TheEquipmentPageLooksRight) {
    openBoard(false);
    // Six rows put three medals and three digit ranks in one picture.
    giveBoard(sampleRows(6), false);
    snapshotIfRequested("Ranklist_UnderlingEquipRankWnd", hub()->getRootFrame());
}

}  // namespace
}  // namespace rpg::test
