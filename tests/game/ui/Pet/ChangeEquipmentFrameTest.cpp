#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/TipServices.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Pet/ChangeEquipmentFrame.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Pet/PetEquipTest.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

const std::string kList = "ChangeEquipmentFrame/listWnd/";

std::string rowPath(int i, const std::string& part = "") {
    return kList + ChangeEquipmentFrame::rowPart(i) + (part.empty() ? "" : "/" + ChangeEquipmentFrame::rowPart(i, part));
}

// The equipment list opened as every opener opens it, from the pet screen; 60 ms frames.
class ChangeEquipmentFrameTest : public PetEquipTest {
protected:
    ChangeEquipmentFrame* change() { return window<ChangeEquipmentFrame>("ChangeEquipmentFrame"); }
    ui::Control* part(int i, const std::string& name = "") {
        return change()->mElemList[ChangeEquipmentFrame::rowPart(i, name)];
    }
    // Opens the list of a slot of the pet; with `settle` the grow-out and the reveal run out.
    ChangeEquipmentFrame* openList(int32_t uid, int type = opItemType::ITEM_TYPE_WEAPON, bool settle = true) {
        if (!screen()->isVisible()) open();
        ChangeEquipmentFrame* w = change();
        w->setEquipType(type);
        w->setSubordinateId(uid);
        w->setPetLevel(pet(uid).get("level").toInteger());
        w->loadWnd();
        w->ShwoAction();
        screen()->pushShowWnd("ChangeEquipmentFrame", false);
        PetSystem::getInstance()->setNeedToChangePet(false);
        w->resetTimer();
        w->onStratTimer();
        if (settle) frames(20, 60);
        return w;
    }
    std::vector<int64_t> rowIds() {
        std::vector<int64_t> ids;
        for (const auto& r : change()->rows) ids.push_back(r.id);
        return ids;
    }
    bool pressed(int i) { return part(i, "btn")->image() == "anNiu13_pressed"; }
    // The answer of a wear: the piece leaves the bag for the pet, and the bag's store comes again.
    void answerWear(const Value& worn, const std::vector<Value>& restOfBag) {
        items()->getStore(itemRefStore::Equip)->remove(worn.get("id").toInteger());
        wear(kKnightId, "weapon_item", worn);
        bag(restOfBag);
    }
};

// Best first: quality, then score, then id; the worn piece takes its place among them, and a piece
// with take_effect or of another slot stays out.
TEST_F(ChangeEquipmentFrameTest, ListsTheSlotsPiecesBestFirstWithTheirMarks) {
    bag({piece(5, 5001, {{"equip_quality", 101}, {"equip_score", 80}}),
         piece(3, 5004, {{"equip_quality", 103}, {"equip_score", 50}, {"equip_star", 2}}),
         piece(2, 5004, {{"equip_quality", 103}, {"equip_score", 50}}),
         piece(9, 5005, {{"equip_quality", 100}, {"enhance_level", 40}}),
         piece(7, 5003, {{"equip_quality", 104}}),
         piece(8, 5004, {{"equip_quality", 104}, {"take_effect", 1}})});
    Item* worn = wear(kKnightId, "weapon_item", piece(100, 5002, {{"equip_quality", 102}, {"equip_score", 60}}));
    ChangeEquipmentFrame* w = openList(kKnightId);

    EXPECT_EQ(rowIds(), (std::vector<int64_t>{2, 3, 100, 5, 9}));
    EXPECT_EQ(worn->getOwnerId(), GetHeroProperty("id").toInteger());
    EXPECT_TRUE(pressed(3));
    EXPECT_EQ(part(3, "btn")->title(), Localize_cns("XIE_XIA"));
    for (int i : {1, 2, 4, 5}) EXPECT_EQ(part(i, "btn")->title(), Localize_cns("ZHUANG_BEI")) << i;
    // Only the piece of level 40 is above the pet's 30; a piece without a level needs 1.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(part(i, "red")->isVisible(), i == 5) << i;
    EXPECT_EQ(part(5, "level")->title(), Localize_cns("Strengthen_Level") + ":40");
    EXPECT_EQ(part(1, "level")->title(), Localize_cns("Strengthen_Level") + ":1");
    EXPECT_EQ(part(1, "score")->title(), "评分:50");
    EXPECT_EQ(ui::colorText(*part(1, "name")->titleColor()), ui::colorText(ui::colorByName("orange")));
    EXPECT_EQ(ui::colorText(*part(4, "name")->titleColor()), ui::colorText(ui::colorByName("lime")));
    EXPECT_TRUE(part(2, "star")->isVisible());
    EXPECT_EQ(part(2, "star")->title(), "2");
    EXPECT_FALSE(part(1, "star")->isVisible());
    EXPECT_EQ(w->elem<ui::ScrollArea>("listWnd")->contentSize().h, 5 * 110 + 4 * 18);
    EXPECT_EQ(w->getWindowByInfo(Value::record({{"entryID", 5004}, {"quality", 103}})), part(1, "btn"));
    EXPECT_EQ(w->getWindowByInfo(Value::record({{"entryID", 5004}})), nullptr) << "the quality must be given";
    snapshotIfRequested("ChangeEquipmentFrame_list");

    // A later refresh with fewer pieces hides the rows beyond them.
    bag({piece(2, 5004, {{"equip_quality", 103}})});
    EXPECT_EQ(rowIds(), (std::vector<int64_t>{2, 100}));
    EXPECT_EQ(w->rowsMade, 5);
    EXPECT_FALSE(part(3)->isVisible());
}

// One wear or take-off at a time: the in-flight mark stops further requests and the pause mark
// keeps a pet update from redrawing until the item update, which clears both.
TEST_F(ChangeEquipmentFrameTest, WearAndTakeOffOneRequestAtATime) {
    const Value axe = piece(2, 5004, {{"equip_quality", 103}});
    bag({axe});
    wear(kKnightId, "weapon_item", piece(100, 5002, {{"equip_quality", 102}}));
    ChangeEquipmentFrame* w = openList(kKnightId);
    ASSERT_EQ(rowIds(), (std::vector<int64_t>{2, 100}));
    screen()->showFlash = false;

    ASSERT_TRUE(tap(rowPath(1, "btn")).ok);
    EXPECT_EQ(GameSound::get().played.back(), SystemSound::effect_zhuangbei);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_SET_EQUIP).get("petId").toInteger(), kKnightId);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_SET_EQUIP).get("itemId").toInteger(), 2);
    EXPECT_TRUE(screen()->showFlash);
    EXPECT_TRUE(w->inFlight && w->paused);
    EXPECT_TRUE(pressed(1));

    // A second tap while in flight sends nothing; its look changes all the same.
    ASSERT_TRUE(tap(rowPath(2, "btn")).ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SET_EQUIP), 1);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_OFF_EQUIP), 0);
    EXPECT_FALSE(pressed(2));

    // The pet answer first: paused, the list stays as it is.
    items()->getStore(itemRefStore::Equip)->remove(2);
    wear(kKnightId, "weapon_item", axe);
    deliver(EventDefine::PET_LIST_UPDATE);
    EXPECT_EQ(rowIds(), (std::vector<int64_t>{2, 100}));
    // The item update: both marks cleared, the list drawn from the stores.
    bag({});
    EXPECT_FALSE(w->inFlight || w->paused);
    ASSERT_EQ(rowIds(), (std::vector<int64_t>{2}));
    EXPECT_TRUE(pressed(1));

    ASSERT_TRUE(tap(rowPath(1, "btn")).ok);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_OFF_EQUIP).get("itemId").toInteger(), 2);
    EXPECT_FALSE(pressed(1));
    // A request whose answer never comes holds the marks until the window hides.
    w->hideWnd();
    EXPECT_FALSE(w->inFlight || w->paused);
}

// A piece above the pet's level: with the hero at the pet's level the guide opens on the hero's
// level; when the soul cards cannot take the pet there, on the pet's level with the piece. Nothing
// is sent and the button keeps its look.
TEST_F(ChangeEquipmentFrameTest, APieceAboveThePetsLevelLeadsToTheGuide) {
    struct Case {
        const char* what;
        int64_t heroLevel;
        const char* topic;
    };
    for (const Case& c : {Case{"hero at the pet's level", 30, "hero_level"}, Case{"no soul cards", 50, "pet_level"}}) {
        SCOPED_TRACE(c.what);
        setUpHero(Value::record({{"level", c.heroLevel}}));
        bag({piece(9, 5005, {{"enhance_level", 40}})});
        ChangeEquipmentFrame* w = openList(kKnightId);
        ASSERT_TRUE(tap(rowPath(1, "btn")).ok);
        auto* guide = window<FunTipsFrame>("FunTipsFrame");
        EXPECT_TRUE(guide->isVisible());
        EXPECT_EQ(guide->getEvent(), c.topic);
        EXPECT_EQ(guide->getLevelCallers(), (std::vector<std::string>{"SubordinateInfoFrame"}));
        if (std::string(c.topic) == "pet_level") {
            EXPECT_EQ(guide->getEventId().toInteger(), kKnightId);
            EXPECT_EQ(guide->getSaveItemUseLevel().toInteger(), 40);
            EXPECT_EQ(guide->getSaveItemUID().toInteger(), 9);
        }
        EXPECT_EQ(sentCount(opCodes::C2G_PET_SET_EQUIP), 0);
        EXPECT_FALSE(pressed(1));
        EXPECT_FALSE(w->pendingWear);
        guide->hideWnd();
        w->hideWnd();
        screen()->hideWnd();
        frames(10, 60);
    }
}

// The return fires PET_GOT_A_AWAKE_EQUIP only when the slot now holds a piece it did not hold at
// the opening.
TEST_F(ChangeEquipmentFrameTest, ReturnTellsOfANewlyWornPieceOnly) {
    struct Case {
        const char* what;
        bool wornAtOpen;
        int tapRow;  // 0: no tap
        int events;
    };
    const Value old = piece(100, 5002, {{"equip_quality", 102}});
    const Value axe = piece(2, 5004, {{"equip_quality", 103}});
    const std::vector<Case> cases = {
        {"worn, no change", true, 0, 0},
        {"worn, another put on", true, 1, 1},
        {"empty, one put on", false, 1, 1},
        {"worn, taken off", true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pet(kKnightId).set("weapon_item", Value());
        if (c.wornAtOpen) wear(kKnightId, "weapon_item", old);
        bag({axe});
        EventCount got(EventDefine::PET_GOT_A_AWAKE_EQUIP);
        ChangeEquipmentFrame* w = openList(kKnightId);
        if (c.tapRow) {
            ASSERT_TRUE(tap(rowPath(c.tapRow, "btn")).ok);
            if (c.tapRow == 1) {
                answerWear(axe, c.wornAtOpen ? std::vector<Value>{old} : std::vector<Value>{});
            } else {
                pet(kKnightId).set("weapon_item", Value());
                bag({axe, old});
            }
        }
        ASSERT_TRUE(tap("ChangeEquipmentFrame/close_btn").ok);
        EXPECT_EQ(got.count, c.events);
        if (c.events) {
            EXPECT_EQ(got.last.get("petEntry").toInteger(), kKnight);
        }
        frames(10, 60);
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(screen()->isVisible());
    }
}

// With nothing to list, the lucky cat runs in from the right for 1000 ms and then says so; every
// refresh that finds nothing plays the scene from the start, and the hide gives the model back.
TEST_F(ChangeEquipmentFrameTest, NothingToListPlaysTheEmptyScene) {
    bag({piece(7, 5003)});  // a cap only
    ChangeEquipmentFrame* w = openList(kKnightId, opItemType::ITEM_TYPE_WEAPON, false);
    ui::Control* view = w->mElemList["actorView"];
    EXPECT_TRUE(w->mElemList["banner"]->isVisible());
    EXPECT_EQ(w->mElemList["banner"]->title(), " " + Localize_cns("NOT_HAVE_EQUIP"));
    EXPECT_FALSE(w->mElemList["listWnd"]->isVisible());
    EXPECT_TRUE(w->mElemList["ringA"]->isVisible() && w->mElemList["ringB"]->isVisible());
    EXPECT_EQ(view->pos().x, 640);
    EXPECT_FALSE(w->mElemList["bubble"]->isVisible());
    frames(10, 60);
    EXPECT_LT(view->pos().x, 640);
    EXPECT_FALSE(w->mElemList["bubble"]->isVisible()) << "still running in";
    frames(8, 60);
    EXPECT_EQ(view->pos().x, 130);
    EXPECT_EQ(view->pos().y, 230);
    EXPECT_TRUE(w->mElemList["bubble"]->isVisible());
    snapshotIfRequested("ChangeEquipmentFrame_empty");

    bag({piece(8, 5003)});  // still nothing for the weapon slot
    EXPECT_EQ(view->pos().x, 640) << "played from the start";
    EXPECT_FALSE(w->mElemList["bubble"]->isVisible());
    w->hideWnd();
    EXPECT_EQ(w->elem<ui::ActorViewer>("actorView")->actor(), nullptr);
}

// The rows appear from the top, one every 150 ms; hiding the window stops the reveal (the list
// shown again is revealed afresh by its opener).
TEST_F(ChangeEquipmentFrameTest, TheRowsAreRevealedOneEvery150ms) {
    bag({piece(1, 5004), piece(2, 5004), piece(3, 5004), piece(4, 5004)});
    ChangeEquipmentFrame* w = openList(kKnightId, opItemType::ITEM_TYPE_WEAPON, false);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(part(i)->isVisible()) << i;
    frames(3, 50);  // 150 ms
    EXPECT_TRUE(part(1)->isVisible());
    EXPECT_FALSE(part(2)->isVisible());
    frames(8, 50);  // 550 ms
    EXPECT_TRUE(part(3)->isVisible());
    EXPECT_FALSE(part(4)->isVisible());
    frames(1, 50);  // 600 ms = 4 x 150
    EXPECT_TRUE(part(4)->isVisible());
    frames(4, 50);
    EXPECT_EQ(w->revealIndex, 0);
    EXPECT_EQ(w->revealTimer, 0);

    w->onStratTimer();
    frames(3, 50);
    w->hideWnd();
    EXPECT_EQ(timersOf(w), 0);
    EXPECT_EQ(w->revealIndex, 0);
}

// A tap on a row's strip opens the item tips with the pet and one button, which closes them.
TEST_F(ChangeEquipmentFrameTest, ARowsStripOpensTheTipsWithItsButton) {
    bag({piece(2, 5004, {{"equip_quality", 103}})});
    openList(kKnightId);
    ASSERT_TRUE(tap(rowPath(1)).ok);
    auto* tips = window<ItemHintFrame>("ItemHintFrame");
    ASSERT_TRUE(tips->isVisible());
    ASSERT_TRUE(items()->shownItem());
    EXPECT_EQ(items()->shownItem()->getId(), 2);
    EXPECT_EQ(tips->petInfo.get("id").toInteger(), kKnightId);
    ui::Control* button = tips->mElemList["useItem1"];
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->title(), "petSkill_putin");
    frames(5, 60);
    const auto r = tap("ItemHintFrame/useItem1");
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_FALSE(tips->isVisible());
    EXPECT_TRUE(change()->isVisible());
}

// The player's story: a piece of level 31 for a pet of level 30. The window offers the soul cards,
// the yes sends them at once, the pet answer shows level 31 and the piece goes on by itself; a tap
// before that, or a hide and show, drops the waiting wear.
TEST_F(ChangeEquipmentFrameTest, EndToEndAWearAboveThePetsLevel) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_BUXIA, true);
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    items()->setStoreItems(itemRefStore::YingHun, {piece(501, 30002, {{"count", 3}})});
    bag({piece(9, 5004, {{"equip_quality", 103}, {"enhance_level", 31}})});
    ASSERT_TRUE(tap("MainMenuFrame/partner_btn").ok);
    frames(12, 20);
    ASSERT_TRUE(tap("SubordinateInfoFrame/rootWnd/equipInfoWnd/equip_wuQi_icon").ok);
    ChangeEquipmentFrame* w = change();
    ASSERT_TRUE(w->isVisible());
    ASSERT_EQ(w->subordinateId.toInteger(), screen()->selectedPet()->get("id").toInteger());
    const int32_t uid = static_cast<int32_t>(w->subordinateId.toInteger());
    const int32_t entry = static_cast<int32_t>(pet(uid).get("entry").toInteger());
    pet(uid).set("xp", 0);
    pet(uid).set("max_xp", 100);
    frames(20, 60);
    ASSERT_TRUE(part(1, "red")->isVisible());

    ASSERT_TRUE(tap(rowPath(1, "btn")).ok);
    ConfirmFrame* confirm = MsgSystem::getInstance()->confirmDialog;
    ASSERT_TRUE(confirm && confirm->isVisible());
    EXPECT_NE(confirm->msgData.msg.find("31"), std::string::npos) << confirm->msgData.msg;
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SOUL_FETE), 0) << "nothing before the yes";
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_SOUL_FETE).get("petId").toInteger(), uid);
    EXPECT_GE(lastSent(opCodes::C2G_PET_SOUL_FETE).get("itemList").len(), 1u);
    ASSERT_TRUE(w->pendingWear);
    EXPECT_EQ(w->pendingWear->itemId, 9);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SET_EQUIP), 0);

    // The pet answer of level 31: the waiting piece goes on without another tap, once.
    deliverAnswer<G2C_PET_UPDATE>(opCodes::G2C_PET_UPDATE, [&](G2C_PET_UPDATE& m) {
        m.pet = petUpdate(uid, entry, {{"level", 31}});
    });
    EXPECT_EQ(lastSent(opCodes::C2G_PET_SET_EQUIP).get("petId").toInteger(), uid);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_SET_EQUIP).get("itemId").toInteger(), 9);
    EXPECT_FALSE(w->pendingWear);
    EXPECT_FALSE(w->inFlight) << "the automatic wear sets no mark";
    EXPECT_FALSE(part(1, "red")->isVisible());
    deliverAnswer<G2C_PET_UPDATE>(opCodes::G2C_PET_UPDATE, [&](G2C_PET_UPDATE& m) {
        m.pet = petUpdate(uid, entry, {{"level", 32}});
    });
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SET_EQUIP), 1);

    // A waiting wear is dropped by a tap on a row and by hiding and showing the window.
    bag({piece(9, 5004, {{"equip_quality", 103}, {"enhance_level", 33}}), piece(10, 5004)});
    ASSERT_TRUE(tap(rowPath(1, "btn")).ok);
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok").ok);
    ASSERT_TRUE(w->pendingWear);
    frames(5, 60);  // the new row slides in
    ASSERT_TRUE(tap(rowPath(2, "btn")).ok);
    EXPECT_FALSE(w->pendingWear);
    ASSERT_TRUE(tap(rowPath(1, "btn")).ok);
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok").ok);
    ASSERT_TRUE(w->pendingWear);
    w->hideWnd();
    w->showWnd();
    EXPECT_FALSE(w->pendingWear);
}

}  // namespace
}  // namespace rpg::test
