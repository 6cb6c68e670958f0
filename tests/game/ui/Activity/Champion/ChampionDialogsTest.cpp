/*
 * Tests the dialogs around the arena: the opponent card, the count and cooldown dialog, the top
 * ten, the fight records with their replay card, and the defence line-up popup. A test feeds a
 * dialog directly or through a server answer, taps its buttons, and then checks the controls, the
 * requests sent and the state left in CampaignSystem or FightSystem. ChampionTest supplies the
 * hero's pets and the sample opponents. The path to a battle runs from the card to the line-up
 * editor, and the request leaves once the editor confirms.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/Champion.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Activity/Champion/ChampionEnemyFrame.h"
#include "game/ui/Activity/Champion/ChampionPopFrame.h"
#include "game/ui/Activity/Champion/ChampionRankFrame.h"
#include "game/ui/Activity/Champion/ChampionRecodeFrame.h"
#include "game/ui/Activity/Champion/ChampionTipsFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "game/ui/Pet/AbilityInfoFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Activity/Champion/ChampionFixture.h"

namespace rpg::test {
namespace {

class ChampionDialogsTest : public ChampionTest {
protected:
    ChampionEnemyFrame* card() { return window<ChampionEnemyFrame>("ChampionEnemyFrame"); }
    ChampionTipsFrame* tips() { return window<ChampionTipsFrame>("ChampionTipsFrame"); }
    ChampionPopFrame* pop() { return window<ChampionPopFrame>("ChampionPopFrame"); }
    EmbattleFrame* editor() { return window<EmbattleFrame>("EmbattleFrame"); }
    // The card takes a Value record, so the typed field goes through the same visitor that names
    // its members, and tests can build opponents with player().
    static Value asRecord(ChampionPlayerField p) { return netfields::RecordVisitor::toValue(p); }
    // The opponent is set before the show, so the card has its data when it opens. A later
    // showWnd() alone brings back the same opponent.
    void showCard(const ChampionPlayerField& p) {
        card()->setEnemyInfo(asRecord(p));
        card()->showWnd();
    }
};

// ---- the opponent card

TEST_F(ChampionDialogsTest, TheCardShowsTheFormationInTwoColumnsAndThePrizeOfTheRank) {
    // Slots 1 and 4 are filled and the zeros mean empty, so slotEntries() must hold two entries.
    // Slots 1 and 4 share a row in different columns, which is what the x and y comparisons
    // establish.
    showCard(player("Ann", 5, {kFox, 0, 0, kSprite, 0, 0}));
    EXPECT_EQ(card()->slotEntries(), (std::map<std::string, int64_t>{{"enemy_frame_icon_1_btn", kFox},
                                                                     {"enemy_frame_icon_4_btn", kSprite}}));
    EXPECT_LT(card()->mElemList["enemy_frame_icon_1"]->x(), card()->mElemList["enemy_frame_icon_4"]->x());
    EXPECT_EQ(card()->mElemList["enemy_frame_icon_1"]->y(), card()->mElemList["enemy_frame_icon_4"]->y());
    EXPECT_EQ(card()->mElemList["title"]->title(), "Ann");
    EXPECT_TRUE(card()->mElemList["rankPrize"]->isVisible()) << "rank 5 earns 400 - 50";
    EXPECT_TRUE(drawsAPicture("ChampionEnemyFrame_card"));
    card()->hideWnd();
    // Rank 800 has no prize, and the card has already shown one for Ann. The prize and its caption
    // must therefore be hidden again and not keep the old state.
    showCard(player("Bob", 800));
    EXPECT_FALSE(card()->mElemList["rankPrize"]->isVisible()) << "no row holds rank 800";
    EXPECT_FALSE(card()->mElemList["rankPrize_test"]->isVisible());
}

TEST_F(ChampionDialogsTest, RankPrizesFollowTheLastMatchingRow) {
    struct Case {
        int64_t rank, points;
    };
    // The cases sit on the edges of the prize bands. The points fit 400 - 10 * rank from 2 to 10
    // (380 and 300) and 300 - rank from 11 to 100 (289 and 200), with a fixed 500 for the first
    // and nothing from 101 on.
    for (const Case& c : {Case{1, 500}, Case{2, 380}, Case{10, 300}, Case{11, 289}, Case{100, 200}, Case{101, 0},
                          Case{9999, 0}})
        EXPECT_EQ(championRankPrize(c.rank), c.points) << c.rank;
}

TEST_F(ChampionDialogsTest, ConfirmingTheEditorSendsOneChallengeAndItsReturnNothing) {
    showCard(player("Ann", 30));
    ASSERT_TRUE(tap("ChampionEnemyFrame/enemy_frame_fight").ok);
    ASSERT_TRUE(editor()->isVisible());
    // The editor serves several line-ups, and the array type tells it which one it edits. It has
    // to be the attack line-up here, not the defence one.
    EXPECT_EQ(CampaignSystem::getInstance()->getArrayType(), BattleQueueType::Champion);
    editor()->onReturn(Value());
    // Half a second passes before the count is read, so that a request sent with a delay would be
    // caught as well.
    frames(5, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_BATTLE), 0);
    EXPECT_FALSE(card()->isVisible()) << "the return does not bring the card back";

    // The card is shown again without a new setEnemyInfo(), so the request below also shows that
    // Ann and rank 30 outlived the cancelled attempt.
    card()->showWnd();
    ASSERT_TRUE(tap("ChampionEnemyFrame/enemy_frame_fight").ok);
    editor()->onSetFightArray(Value());
    frames(5, 100);
    // The count is asserted before the fields are read, since lastSent() needs a request to look
    // at. The rank and the name together identify the opponent to the server.
    ASSERT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_BATTLE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_CHAMPION_BATTLE).get("rank").toInteger(), 30);
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_CHAMPION_BATTLE).get("name").toString(), "Ann");
    // FightSystem must hold the opponent too, not just the request.
    EXPECT_EQ(FightSystem::getInstance()->getPlayerInfo().get("name").toString(), "Ann");
    EXPECT_FALSE(card()->isVisible());
}

TEST_F(ChampionDialogsTest, TheCardOpensOwnedPetsAndPlayersWithACard) {
    // Pet 18001 is not among the hero's three pets, while kFox is. The player id 0 stands for an
    // opponent without a player card, so one record covers the refusals as well as the accepted
    // pet.
    showCard(player("Ann", 30, {kFox, 0, 0, 18001, 0, 0}, 0));
    ASSERT_TRUE(tap("ChampionEnemyFrame/enemy_frame_icon_4_btn").ok);
    EXPECT_FALSE(window("AbilityInfoFrame")->isVisible()) << "a pet the hero does not own opens nothing";
    ASSERT_TRUE(tap("ChampionEnemyFrame/enemy_frame_icon_2_btn").ok);
    EXPECT_FALSE(window("AbilityInfoFrame")->isVisible()) << "an empty slot opens nothing";
    ASSERT_TRUE(tap("ChampionEnemyFrame/enemy_frame_info").ok);
    // With id 0 the info button floats a tip instead of opening a card.
    EXPECT_EQ(tagTexts().front(), Localize_cns("CHAMION_PLAYER_OFFLINE"));
    ASSERT_TRUE(tap("ChampionEnemyFrame/enemy_frame_icon_1_btn").ok);
    EXPECT_TRUE(window("AbilityInfoFrame")->isVisible());
    window("AbilityInfoFrame")->hideWnd();
    card()->hideWnd();

    showCard(player("Bob", 31, {kFox, 0, 0, 0, 0, 0}, 20003));
    ASSERT_TRUE(tap("ChampionEnemyFrame/enemy_frame_info").ok);
    // The request's playerName carries the player id as text, not the name "Bob".
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "20003");
}

TEST_F(ChampionDialogsTest, AnEmptySavedFormationBringsTheCardBackAndSendsNothing) {
    showCard(player("Ann", 30));
    card()->hideWnd();
    // The empty line-up is stored first and the handler called afterwards, so the card finds the
    // same six zeros in CampaignSystem and in its argument.
    CampaignSystem::getInstance()->updateCampaignArray(PetArray(6, 0), BattleQueueType::Champion);
    card()->onEmbattleSetArray(BattleQueueType::Champion, PetArray(6, 0));
    EXPECT_TRUE(card()->isVisible());
    EXPECT_EQ(tagTexts().front(), Localize_cns("TEXT_TIPS_NO_PET"));
    // A usable line-up of another queue type must not start a battle: the card reacts to the
    // attack line-up alone.
    card()->onEmbattleSetArray(BattleQueueType::ChampionDefence, PetArray{kFox, 0, 0, 0, 0, 0});
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_BATTLE), 0);
}

// ---- the count and cooldown dialog

TEST_F(ChampionDialogsTest, ClearingTheCooldownNeedsMoreDiamondsThanItCosts) {
    // Each case gives the hero some diamonds and says how many clear requests the yes button may
    // send.
    struct Case {
        Value gold;
        int clears;
    };
    // The cost is 10 and the comparison is strict: 10 diamonds are refused and 11 are enough. The
    // nil case is turned into a balance of zero below.
    for (const Case& c : {Case{Value(10), 0}, Case{Value(11), 1}, Case{Value(), 0}}) {
        SCOPED_TRACE(c.gold.isNil() ? std::string("no gold") : std::to_string(c.gold.toInteger()));
        // Requests of the previous case are dropped, so the count compared below belongs to this
        // case alone.
        clearSent();
        updateHero(Value::record({{"gold", c.gold.isNil() ? Value(0) : c.gold}}));
        // Type 1 is the cooldown question. With no callback given, the dialog carries out its own
        // action on yes.
        tips()->setTypeAndShow(1, nullptr, Localize_cns("BTN_YES"), Localize_cns("BTN_NO"));
        // This is the record the dialog takes while the cooldown runs. Its cost is what the yes
        // button compares with the hero's diamonds.
        tips()->updateTime(Value::record({{"time", "01:00"}, {"cost", 10}}));
        ASSERT_TRUE(tap("ChampionTipsFrame/yes_btn").ok);
        EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_CLEAR), c.clears);
        frames(2, 100);
        // The confirm window may not have been built yet, in which case the control is null and
        // counts as not shown.
        ui::Control* ok = control("ConfirmFrame/ok");
        EXPECT_EQ(ok && ok->isShown(), c.clears == 0) << "too few diamonds ask the top-up question";
        if (c.clears == 0) {
            EXPECT_EQ(ok->title(), Localize_cns("BUTTON_ACCEPT"));
            ASSERT_TRUE(tap("ConfirmFrame/cancel").ok);
            EXPECT_FALSE(tips()->isVisible()) << "the refusal closes the dialog";
        }
        // The dialog is hidden and the frames run on, so that the next case starts without windows
        // left from this one.
        tips()->hideWnd();
        frames(5, 100);
    }
}

TEST_F(ChampionDialogsTest, BuyingAChallengeSendsOneAndReopensTheLastCard) {
    openAndSettle();
    // No challenges are left, so the tap on place 2 opens no card and the arena just remembers the
    // place.
    record(40, four(), 0);
    ASSERT_TRUE(tap("ChampionFrame/enemy_window_2_btn").ok);
    // Type 2 is the offer to buy a challenge. Yes sends a purchase of one, closes the dialog and
    // has the arena open the card of the remembered place, which holds Bob. No server answer is
    // needed for that.
    tips()->setTypeAndShow(2, nullptr, Localize_cns("BTN_YES"), Localize_cns("BTN_NO"));
    ASSERT_TRUE(tap("ChampionTipsFrame/yes_btn").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_INCREASE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_CHAMPION_INCREASE).get("buyTime").toInteger(), 1);
    EXPECT_FALSE(tips()->isVisible());
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(card()->getEnemyInfo().get("name").toString(), "Bob");
}

TEST_F(ChampionDialogsTest, ButtonsFollowTheirTextsAndTheQueueCannotBeClosed) {
    // Without a text for no, that button is hidden and the yes button, 160 wide, moves to the
    // middle of the dialog.
    tips()->setTypeAndShow(3, nullptr, Localize_cns("BTN_YES"));
    EXPECT_TRUE(tips()->mElemList["yes_btn"]->isVisible());
    EXPECT_FALSE(tips()->mElemList["no_btn"]->isVisible());
    EXPECT_EQ(tips()->mElemList["yes_btn"]->x(), (ChampionTipsFrame::kW - 160) / 2);
    // Type 3 reads the place in the login queue from "pos", where type 1 reads a time and a cost.
    tips()->updateTime(Value::record({{"pos", 42}}));
    EXPECT_EQ(dynamic_cast<ui::RichDisplayer*>(tips()->mElemList["tip_test_1"])->plainText(),
              format(Localize_cns("LOGIN_QUEUE_TIPS1"), 42));
    tips()->onDoModalScreen();
    EXPECT_TRUE(tips()->isVisible()) << "the login queue stays";
    tips()->hideWnd();
    int answers = 0;
    // A callback replaces the dialog's own action: nothing is sent and the dialog stays open. Yes
    // adds 1 and no adds 10, so a sum of 11 means that both buttons answered once, with the right
    // value.
    tips()->setTypeAndShow(1, [&](bool yes) { answers += yes ? 1 : 10; }, Localize_cns("BTN_YES"), Localize_cns("BTN_NO"));
    ASSERT_TRUE(tap("ChampionTipsFrame/yes_btn").ok);
    ASSERT_TRUE(tap("ChampionTipsFrame/no_btn").ok);
    EXPECT_EQ(answers, 11);
    EXPECT_TRUE(tips()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_CLEAR), 0);
}

// ---- the top ten and the records

TEST_F(ChampionDialogsTest, TheTopTenSortsByRankAndAPlayerWithoutACardFloatsATip) {
    auto* rank = window<ChampionRankFrame>("ChampionRankFrame");
    rank->showWnd();
    frames(5, 50);
    // Showing the window asks the server once for the list. The rows are filled when the answer
    // arrives.
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_TOP_RANK), 1);
    Value list = Value::table();
    // Twelve players come in mixed order, so the rows prove both the sorting and the cut after
    // ten. The player of rank 2 gets id 0, which the tap on row 2 uses further down.
    for (int r : {12, 3, 1, 2, 11, 4, 5, 6, 7, 8, 9, 10})
        list.push(Value::record({{"id", r == 2 ? 0 : r}, {"name", "P" + std::to_string(r)}, {"level", 40}, {"body", 301},
                                 {"rank", r}}));
    deliver(EventDefine::CHAMPION_TOP_RANK, Value::record({{"enemyList", list}}));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(rank->mElemList[ChampionRankFrame::rowName("name_", i)]->title(), "P" + std::to_string(i));
    EXPECT_TRUE(rank->mElemList[ChampionRankFrame::rowName("bg_", 10)]->isVisible());
    // Ranks 1 to 3 have a badge of their own behind the number, and from row 4 on it is hidden.
    EXPECT_TRUE(rank->mElemList[ChampionRankFrame::rowName("rank_bg_", 3)]->isVisible());
    EXPECT_FALSE(rank->mElemList[ChampionRankFrame::rowName("rank_bg_", 4)]->isVisible());
    ASSERT_TRUE(tap("ChampionRankFrame/" + ChampionRankFrame::rowName("bg_", 2)).ok);
    EXPECT_EQ(tagTexts().front(), Localize_cns("CHAMION_PLAYER_OFFLINE"));
    EXPECT_TRUE(drawsAPicture("ChampionRankFrame_ten"));
}

TEST_F(ChampionDialogsTest, TwelveRecordsShowTheNewestTenAndAReplayPutsTheWinnerOnTop) {
    std::vector<ChampionRecordField> fights;
    // The ids are shuffled because the window orders the records by id, highest first. Fight 12 is
    // the one defeat, and the opponent of fight 11 has no player card.
    for (int32_t id : {3, 1, 12, 2, 5, 4, 6, 7, 8, 9, 10, 11}) {
        ChampionRecordField f;
        f.id = id, f.ownerID = 10001, f.result = id == 12 ? 0 : 1;
        f.selfInfo = {10001, "Hero", 30, 301, 2000};
        f.playerInfo = {id == 11 ? 0 : 20000 + id, "E" + std::to_string(id), 30, 301, 1000};
        fights.push_back(f);
    }
    auto* recode = window<ChampionRecodeFrame>("ChampionRecodeFrame");
    recode->showWnd();
    frames(5, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_RECORD), 1);
    deliverAnswer<G2C_FIGHT_CHAMPION_RECORD>(opCodes::G2C_FIGHT_CHAMPION_RECORD,
                                             [&](G2C_FIGHT_CHAMPION_RECORD& m) { m.recordList = fights; });
    // Row 1 holds fight 12 and row 10 holds fight 3, so fights 1 and 2 fall off the list.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(recode->mElemList[ChampionRecodeFrame::rowName("name_", i)]->title(), "E" + std::to_string(13 - i));
    // Row 1 is the lost fight 12 and row 2 the won fight 11, which gives one picture for each
    // result.
    EXPECT_EQ(recode->mElemList[ChampionRecodeFrame::rowName("result_", 1)]->image(), "bai");
    EXPECT_EQ(recode->mElemList[ChampionRecodeFrame::rowName("result_", 2)]->image(), "sheng");
    ASSERT_TRUE(tap("ChampionRecodeFrame/" + ChampionRecodeFrame::rowName("head_", 2)).ok);
    EXPECT_EQ(tagTexts().front(), Localize_cns("CHAMION_PLAYER_OFFLINE")) << "id 0 has no card";
    EXPECT_TRUE(drawsAPicture("ChampionRecodeFrame_ten"));

    ASSERT_TRUE(tap("ChampionRecodeFrame/" + ChampionRecodeFrame::rowName("play_", 1)).ok);
    auto* card = window<ChampionPlaybackFrame>("ChampionPlaybackFrame");
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->mElemList["side_1_name"]->title(), "E12") << "a lost fight puts the opponent on top";
    EXPECT_EQ(card->mElemList["side_2_name"]->title(), "Hero");
    ASSERT_TRUE(tap("ChampionPlaybackFrame/play_again_btn").ok);
    // The replay is looked up by the id of the record and the id of its owner, here fight 12 of
    // player 10001. The card stays open, so the fight can be played again.
    EXPECT_EQ(FightSystem::getInstance()->fightVideos().back().get("videoId").toInteger(), 12);
    EXPECT_EQ(FightSystem::getInstance()->fightVideos().back().get("roleId").toInteger(), 10001);
    EXPECT_TRUE(card->isVisible());
}

// ---- the defence line-up popup

TEST_F(ChampionDialogsTest, TheArenaWithoutADefenceShowsTheCampaignButEditsTheDefence) {
    // The hero has a campaign line-up but no arena defence, which is the case where the popup has
    // to borrow one for display.
    CampaignSystem::getInstance()->updateCampaignArray({kSprite, kWanderer, 0, 0, 0, 0}, BattleQueueType::Campaign);
    pop()->setWndTypeAndShow();
    EXPECT_EQ(pop()->getWndType(), 1);
    // The popup also asks the server for the defence, whatever it shows in the meantime.
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_GET_BATTLE_QUEUE).get("queueType").toInteger(), BattleQueueType::ChampionDefence);
    EXPECT_EQ(pop()->shownArray(), (PetArray{kSprite, kWanderer, 0, 0, 0, 0}));
    // Two of the three pets stand in the borrowed line-up, at a force of 1000 each.
    EXPECT_EQ(pop()->shownForce(), 2000);
    EXPECT_FALSE(CampaignSystem::getInstance()->getCampaignArray(BattleQueueType::ChampionDefence).has_value())
        << "nothing stored";
    // The two popup types swap these buttons: the arena offers to change the line-up, the mine
    // offers to leave.
    EXPECT_TRUE(pop()->mElemList["coption_btn"]->isVisible());
    EXPECT_FALSE(pop()->mElemList["evacuation_btn"]->isVisible());
    frames(5, 50);
    EXPECT_TRUE(showsTexts(pop()->getRootFrame(), {Localize_cns("BUTTON_TIAOZHENGZHENRONG")}));
    EXPECT_TRUE(drawsAPicture("ChampionPopFrame_arena"));
    ASSERT_TRUE(tap("ChampionPopFrame/coption_btn").ok);
    ASSERT_TRUE(editor()->isVisible());
    EXPECT_EQ(CampaignSystem::getInstance()->getArrayType(), BattleQueueType::ChampionDefence);
    // The check looks at the defence itself, not at the borrowed line-up on display, and so it
    // still finds nothing to save.
    EXPECT_FALSE(pop()->checkPetList()) << "an empty defence cannot be saved";
    EXPECT_EQ(tagTexts().front(), Localize_cns("CHAMPION_DEFENCE_NULL"));
}

TEST_F(ChampionDialogsTest, TheRelicMineStoresItsEmptyFallbackOnceAndLeavesTheMine) {
    int updates = 0;
    // The handler is kept in a variable because the same one has to be passed when it is
    // unregistered. That happens right after the show, so the later line-up changes are not
    // counted.
    const EventHandler count = makeEventHandler([&](Object*, const Value&) { ++updates; });
    RegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, count, nullptr);
    pop()->setWndTypeAndShow(2);
    UnRegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, count, nullptr);
    EXPECT_EQ(updates, 1) << "the empty copy is stored once";
    EXPECT_EQ(CampaignSystem::getInstance()->getCampaignArray(BattleQueueType::RelicMineDefence), PetArray(6, 0));
    EXPECT_EQ(pop()->shownForce(), 0);
    EXPECT_TRUE(pop()->slotEntries().empty());
    EXPECT_TRUE(pop()->mElemList["evacuation_btn"]->isVisible());
    EXPECT_FALSE(pop()->mElemList["coption_btn"]->isVisible());
    pop()->hideWnd();

    // A stored defence of six zeros is treated like a missing one: the popup copies the attack
    // line-up of the mine over it. Unlike the arena, the mine stores what it borrows.
    CampaignSystem::getInstance()->updateCampaignArray({kFox, 0, 0, 0, 0, 0}, BattleQueueType::RelicMine);
    CampaignSystem::getInstance()->updateCampaignArray(PetArray(6, 0), BattleQueueType::RelicMineDefence);
    pop()->setWndTypeAndShow(2);
    EXPECT_EQ(CampaignSystem::getInstance()->getCampaignArray(BattleQueueType::RelicMineDefence),
              (PetArray{kFox, 0, 0, 0, 0, 0}));

    auto* relic = RelicActivity::New(ActivityDefine::Relic);
    ActivitySystem::getInstance()->addActivity(relic);
    // The leave request takes its area and mine from the current relic info, so this has to be set
    // before the dialog is answered.
    relic->setCurRelicInfo(Value::record({{"areaID", 3}, {"id", 7}}));
    // A refusal sends nothing. The confirmed answer sends one request and closes the popup.
    pop()->DialogCallBack(false, Value());
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_MINE_LEAVE), 0);
    pop()->DialogCallBack(true, Value());
    ASSERT_EQ(sentCount(opCodes::C2G_RELIC_MINE_LEAVE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_MINE_LEAVE).get("relicAreaID").toInteger(), 3);
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_MINE_LEAVE).get("relicID").toInteger(), 7);
    EXPECT_FALSE(pop()->isVisible());
}

}  // namespace
}  // namespace rpg::test
