/*
 * Follows fairy data from the list message into FairySystem, and then whole player journeys across
 * several windows. The first two tests check how records are linked to worn pieces and how a
 * malformed list is refused; the other three tap from window to window and read the request that
 * leaves. No server answers here, so the test delivers the changed pieces and records itself, and
 * the open windows redraw from them. Frames run between the taps so that a slide has finished
 * before the next control is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/Fairy/FairyEquipDecomposeFrame.h"
#include "game/ui/Fairy/FairyEquipFrame.h"
#include "game/ui/Fairy/FairyEquipIntensifyFrame.h"
#include "game/ui/Fairy/FairyListFrame.h"
#include "game/ui/Fairy/FairyEquipOperateFrame.h"
#include "game/ui/Fairy/FairyPropertyFrame.h"
#include "game/ui/Fairy/FairySkillListFrame.h"
#include "game/ui/Fairy/FairyFixture.h"

namespace rpg::test {
namespace {

class FairyStoryTest : public FairyFixture {};

TEST_F(FairyStoryTest, TheFairyListAnswerFillsTheRecordsWithTheirWornPieces) {
    // The message names worn pieces by id alone. 41 is in the worn store before the list arrives
    // and becomes an item in the record, while 99 has nothing behind it and becomes nil without
    // making the list fail.
    fairyPiece(41, 9001, 2, 2, true);
    FairyInfoBody f = sampleFairy();
    f.wuQi = 41, f.xieZi = 99;
    sendFairy(f);
    FairySystem* fairies = FairySystem::getInstance();
    const Value record = fairies->getFairyInfo(kFairyId);
    ASSERT_TRUE(record.isTable());
    EXPECT_EQ(Item::from(record.get("wuQi"))->getId(), 41);
    EXPECT_TRUE(record.get("xieZi").isNil()) << "a piece the worn store does not hold";
    EXPECT_EQ(record.get("propertyGrowValue").get(STR).toNumber(), 1.2345);
    EXPECT_EQ(fairies->getAllFairyEquipList().size(), 1u);
    EXPECT_FALSE(fairies->notHaveEquip(opItemType::ITEM_TYPE_FAIRY_WEAPON)) << "worn by the fairy";
    EXPECT_TRUE(fairies->notHaveEquip(opItemType::ITEM_TYPE_FAIRY_SHOE));
    EXPECT_TRUE(fairies->getFairyInfo(Value(2)).isNil());
}

TEST_F(FairyStoryTest, AMalformedFairyListIsDroppedWholeWithItsLine) {
    // Leaves a known level 3 record in place, against which the state after each refused list is
    // compared.
    sendFairy();
    struct Case {
        const char* field;
        // Damages one field of an otherwise valid fairy. A lambda without captures converts to
        // this plain function pointer.
        void (*spoil)(FairyInfoBody&);
    };
    // Six skills are one more than the five slots. The skill -1, the id 0 and the level -1 lie
    // below what is accepted, and the added STR growth is a second entry for an attribute
    // sampleFairy already has.
    const std::vector<Case> cases = {
        {"skillList", [](FairyInfoBody& f) { f.skillList = {1, 2, 3, 4, 5, 6}; }},
        {"skillList", [](FairyInfoBody& f) { f.skillList = {-1}; }},
        {"id", [](FairyInfoBody& f) { f.id = 0; }},
        {"level", [](FairyInfoBody& f) { f.level = -1; }},
        {"baseProperty", [](FairyInfoBody& f) { f.baseProperty.push_back({1, 5}); }},
        {"propertyGrowValue", [](FairyInfoBody& f) { f.propertyGrowValue.push_back({STR, 2}); }},
        {"remakeProperty", [](FairyInfoBody& f) { f.remakeProperty = {{99, 1}}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        FairyInfoBody good = sampleFairy();
        // The valid fairy stands first, with an id and level of its own. If entries were stored
        // one by one it would get in before the bad one is met, so its absence afterwards shows
        // that the list is checked as a whole first. The [2] in the error line counts from 1.
        good.id = 2, good.level = 9;
        FairyInfoBody bad = sampleFairy();
        c.spoil(bad);
        expectErrorLine(std::string("G2C_FAIRY_LIST fairyList[2].") + c.field + " out of range, dropped");
        sendFairies({good, bad});
        EXPECT_EQ(FairySystem::getInstance()->getFairyInfo(kFairyId).get("level").toInteger(), 3) << "nothing changed";
        EXPECT_TRUE(FairySystem::getInstance()->getFairyInfo(Value(2)).isNil());
    }
    expectErrorLine("G2C_FAIRY_LIST fairyList[2].id out of range, dropped");
    // Both fairies are valid by themselves but share one id, and the fault is reported at the
    // second.
    sendFairies({sampleFairy(), sampleFairy()});
}

TEST_F(FairyStoryTest, ThePlayerPutsASkillIntoASlotFromTheSheet) {
    sendFairy();
    auto* sheet = window<FairyPropertyFrame>("FairyPropertyFrame");
    sheet->setFairyId(Value(kFairyId));
    sheet->showWnd();
    slide();
    ASSERT_TRUE(tap("FairyPropertyFrame/skillIcon_2"));
    slide();
    auto* catalogue = window<FairySkillListFrame>("FairySkillListFrame");
    ASSERT_TRUE(catalogue->isVisible());
    EXPECT_TRUE(sheet->isVisible()) << "the sheet stays beneath as the catalogue's parent";
    EXPECT_EQ(catalogue->skillPos, 2);
    // Rows count from 1, so a 0 left over here would mean that 102 is not listed.
    int row = 0;
    for (size_t k = 0; k < catalogue->skillList.size(); ++k)
        if (catalogue->skillList[k].get("skillId").toInteger() == 102) row = static_cast<int>(k) + 1;
    const std::string button = "FairySkillListFrame/skillList/skillList_item" + std::to_string(row) + "/skillList_item" +
                               std::to_string(row) + "useSkill";
    ASSERT_TRUE(tap(button));
    const Value sent = lastSent(opCodes::C2G_FAIRY_SET_SKILL);
    EXPECT_EQ(sent.get("pos").toInteger(), 2);
    EXPECT_EQ(sent.get("skillId").toInteger(), 102);

    // Plays the answer, with 102 now in slot 2. The one message has to reach both windows: the
    // button caption in the catalogue and the icon on the sheet beneath it.
    FairyInfoBody after = sampleFairy();
    after.skillList = {101, 102, 103};
    sendFairy(after);
    EXPECT_EQ(text(button), Localize_cns("CANSEL_USE_SKILL"));
    EXPECT_EQ(control("FairyPropertyFrame/skillIcon_2")->image(), "skill_102");

    ASSERT_TRUE(tap("FairySkillListFrame/return"));
    slide();
    EXPECT_FALSE(catalogue->isVisible());
    EXPECT_TRUE(sheet->isVisible()) << "the slide-out shows the sheet again";
    // With the sheet closed as well, neither window may still hold an event registration.
    sheet->onCloseFrame();
    EXPECT_TRUE(registrationsOf(sheet).empty());
    EXPECT_TRUE(registrationsOf(catalogue).empty());
}

TEST_F(FairyStoryTest, ThePlayerStrengthensAPieceFromTheList) {
    hero(30, 1000);
    material(61, 7310, 5);
    fairyPiece(41, 9001, 2, 2, true);
    FairyInfoBody f = sampleFairy();
    f.wuQi = 41;
    sendFairy(f);
    auto* list = window<FairyEquipOperateFrame>("FairyEquipOperateFrame");
    // Set before the show. With operation 1 a row's button leads to the strengthening window.
    list->setOperation(1);
    list->showWnd();
    slide();
    ASSERT_TRUE(tap("FairyEquipOperateFrame/pieceList/row1/row1_btn"));
    slide();
    auto* strengthen = window<FairyEquipIntensifyFrame>("FairyEquipIntensifyFrame");
    ASSERT_TRUE(strengthen->isVisible());
    ASSERT_TRUE(tap("FairyEquipIntensifyFrame/intensify"));
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_STRENGTHEN), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_EQUIP_STRENGTHEN).get("itemUID").toInteger(), 41);

    // The same piece delivered again, one level higher, serves as the answer. The strengthening
    // window and the list it was opened from must both change from 2 to 3, so the list has to go
    // on listening while the other window is open.
    fairyPiece(41, 9001, 3, 2, true);
    EXPECT_EQ(text("FairyEquipIntensifyFrame/downRow_level"), Localize_cns("EQUIP_INTENSIFY_TIPS13") + "3");
    EXPECT_EQ(text("FairyEquipOperateFrame/pieceList/row1/row1_level"), Localize_cns("Strengthen_Level") + ":3");
    // The result is kept so that a failure prints why the control could not be tapped.
    const auto back = tap("FairyEquipIntensifyFrame/return");
    ASSERT_TRUE(back.ok) << back.reason;
    slide();
    EXPECT_FALSE(strengthen->isVisible());
    EXPECT_TRUE(list->isVisible());
}

TEST_F(FairyStoryTest, FromTheSecondMenuThePlayerWearsAPieceAndDecomposesAnother) {
    hero(30, 1000, 1000);
    // Both pieces start in the bag: 60 fits the fairy's empty xieZi slot, and 61 is the one left
    // to decompose.
    fairyPiece(60, 9004, 3);
    fairyPiece(61, 9001, 2);
    sendFairy();
    // Follows a tap with 8 frames of 50 ms, which gives a window 400 ms to finish its slide before
    // the next press. A failed ASSERT leaves the lambda only and the test goes on, so the printed
    // path helps to find the first press that failed.
    auto press = [&](const std::string& path) {
        const auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(8, 50);
    };
    press("SecondMenuButton/second_btn");
    press("SecondMenuFrame/fairy");
    auto* hub = window<FairyListFrame>("FairyListFrame");
    ASSERT_TRUE(hub->isVisible());

    // An empty slot with a piece of its kind in the bag: the picker, and the piece put on.
    press("FairyListFrame/content/equip_xieZi_icon");
    auto* picker = window<FairyEquipFrame>("FairyEquipFrame");
    ASSERT_TRUE(picker->isVisible());
    press("FairyEquipFrame/equipList/equipList_item1/equipList_item1wear");
    ASSERT_EQ(sentCount(opCodes::C2G_FAIRY_ON_EQUIP), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_ON_EQUIP).get("equipId").toInteger(), 60);
    // The answer to wearing has three parts: the piece enters the worn store, the bag is replaced
    // by a list holding just 61, and the fairy record names 60 in xieZi. The record comes last,
    // when the piece it refers to is already in the worn store. The bag update matters further
    // down, where the decompose window must list 61 alone.
    fairyPiece(60, 9004, 3, 2, true);
    ItemSystem::getInstance()->setStoreItems(itemRefStore::FairyEquip, {Value::record({{"id", 61}, {"entry", 9001}, {"count", 1}})});
    FairyInfoBody worn = sampleFairy();
    worn.xieZi = 60;
    sendFairy(worn);
    EXPECT_EQ(text("FairyListFrame/content/equip_xieZi_strengthenLevel"), "3");
    EXPECT_EQ(text("FairyListFrame/content/equip_xieZi_tips_test"), "");
    press("FairyEquipFrame/return");
    EXPECT_FALSE(picker->isVisible());

    // The other piece decomposed through the confirm.
    press("FairyListFrame/content/decompose");
    auto* decompose = window<FairyEquipDecomposeFrame>("FairyEquipDecomposeFrame");
    ASSERT_TRUE(decompose->isVisible());
    EXPECT_EQ(decompose->listedIds(), (std::vector<int64_t>{61}));
    press("FairyEquipDecomposeFrame/row1_choose");
    // Resolving leads to the confirm window, and the split request is expected after that window's
    // own button.
    press("FairyEquipDecomposeFrame/resolve_btn");
    press("FairyEquipDecomposeConfirmFrame/resolve_btn");
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_SPLIT), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_EQUIP_SPLIT).get("list").get(1).toInteger(), 61);

    // Closing shrinks the hub back into its button and closes what it opened.
    hub->onReturnBtnClick();
    // The shrink runs over time, so 500 ms pass before the visibility is read.
    frames(10, 50);
    EXPECT_FALSE(hub->isVisible());
    EXPECT_FALSE(decompose->isVisible());
}

}  // namespace
}  // namespace rpg::test
