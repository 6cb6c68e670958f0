/*
 * Drives four small pet windows over a roster of three delivered pets: an attack picture that
 * slides in, a force number that rises, a surprise that waits for a battle's end, and a picture
 * uncovered cell by cell. A test starts a window by its own show call or by delivering a game
 * event, lets time pass with frames(count, milliseconds), then reads back images, titles, offsets
 * and visibility from the named controls. A window already on screen treats a new show differently
 * from a hidden one, so loops over several cases leave the window hidden before the next round.
 * Two derived fixtures reuse the roster, one adding picture sizes as parameters, the other helpers
 * that build and read the uncovering record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Actor.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/ImageSet.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/PassBattleSurprise.h"
#include "game/ui/Pet/PetAttackFrame.h"
#include "game/ui/Pet/PetCombatForceTipsFrame.h"
#include "game/ui/Pet/UndressFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The roster of these tests: the fox (entry 301, green, agility), the wanderer (18000, gray,
// strength) and the golden drake (18001, purple, intellect).
class PetSmallWindowsTest : public WindowTest {
protected:
    // The base set-up comes first because the roster is delivered as a server answer through it.
    // Ids 501 to 503 are the owned pets, while 301, 18000 and 18001 are their config entries; the
    // windows are given sometimes one and sometimes the other.
    void SetUp() override {
        WindowTest::SetUp();
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [](G2C_PET_LIST& m) {
            m.pets = {rosterPet(501, 301, kFoxSkills), rosterPet(502, 18000, kWandererSkills),
                      rosterPet(503, 18001, kWandererSkills)};
        });
    }

    PetAttackFrame* attack() { return window<PetAttackFrame>("PetAttackFrame"); }
    PetCombatForceTipsFrame* force() { return window<PetCombatForceTipsFrame>("PetCombatForceTipsFrame"); }
    PassBattleSurprise* surprise() { return window<PassBattleSurprise>("PassBattleSurprise"); }
    UndressFrame* reveal() { return window<UndressFrame>("UndressFrame"); }

    // A rich text as read, without the breaks of its wrapped rows.
    static std::string flat(const ui::RichDisplayer* text) {
        // Dropping the line breaks keeps the expected sentences independent of where the text
        // control wraps them.
        std::string out = text->plainText();
        std::erase(out, '\n');
        return out;
    }
    // A name without a control reads as not shown, so a false answer alone does not prove that the
    // control exists.
    static bool shown(BaseWnd* w, const std::string& name) {
        ui::Control* c = w->mElemList[name];
        return c && c->isVisible();
    }
};

// ---- attack picture

TEST_F(PetSmallWindowsTest, TheAttackPictureShowsThePetInTheLookOfItsConfig) {
    struct Case {
        int entry;
        const char* name;
        const char* frame;
        const char* backing;
        const char* icon;
        const char* picture;
    };
    // The record's quality is not read: the fox's record says 2, the drake's says 2 too.
    const Case cases[] = {
        {301, "pet 501", "TJKuang_02", "TJKuangDi_02", "minJie_da", "petFull_301_attack"},
        {18000, "pet 502", "TJKuang_01", "TJKuangDi_01", "liLiang_da", "petFull_3000_attack"},
        {18001, "pet 503", "TJKuang_04", "TJKuangDi_04", "zhiLi_da", "petFull_3001_attack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        attack()->showAttack(PetSystem::getInstance()->getPetInfoEntry(c.entry));
        // 250 ms, enough for the slide-in to end, so the snapshot shows the picture at rest.
        frames(5, 50);
        EXPECT_EQ(attack()->mElemList["name"]->title(), c.name);
        EXPECT_EQ(attack()->mElemList["frame"]->image(), c.frame);
        EXPECT_EQ(attack()->mElemList["backing"]->image(), c.backing);
        EXPECT_EQ(attack()->mElemList["typeIcon"]->image(), c.icon);
        EXPECT_EQ(attack()->mElemList["picture"]->image(), c.picture);
        if (c.entry == 301) snapshotIfRequested("PetAttackFrame");
        // Without this hide the next round's record would only be stored and the old pet would
        // stay on screen.
        attack()->hideWnd();
    }
    // Read after the last hide: the controls keep their contents while the window is hidden.
    EXPECT_EQ(attack()->mElemList["name"]->titleColor(), ui::colorByName("magenta"));
}

// A second showAttack on a visible window stores its record but does not redraw. The plain showWnd
// after the hide is given no record, so "pet 502" can only come from the stored one.
TEST_F(PetSmallWindowsTest, TheAttackPictureKeepsARecordGivenWhileShownForItsNextShow) {
    PetSystem* pets = PetSystem::getInstance();
    attack()->showAttack(pets->getPetInfoEntry(301));
    attack()->showAttack(pets->getPetInfoEntry(18000));
    EXPECT_EQ(attack()->mElemList["name"]->title(), "pet 501");
    attack()->hideWnd();
    attack()->showWnd();
    EXPECT_EQ(attack()->mElemList["name"]->title(), "pet 502");
}

TEST_F(PetSmallWindowsTest, ATapAnywhereSlidesTheAttackPictureOut) {
    // The layers let the touch through to the root frame: the picture's middle, the name, the type icon.
    for (const ui::Point at : {ui::Point{320, 480}, ui::Point{320, 49}, ui::Point{69, 59}}) {
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        attack()->showAttack(PetSystem::getInstance()->getPetInfoEntry(301));
        ui::Control* root = attack()->getRootFrame();
        // The root starts one screen width to the left (-640) and has reached 0 after 250 ms.
        EXPECT_FLOAT_EQ(root->alignOffset().x, -640);
        frames(5, 50);
        EXPECT_FLOAT_EQ(root->alignOffset().x, 0);
        ui::UiSystem::get().tap(at.x, at.y);
        // The way out continues to the right instead of turning back: 100 ms after the tap the
        // window is still visible with a positive offset, and by 250 ms it is hidden.
        frames(2, 50);
        EXPECT_TRUE(attack()->isVisible());
        EXPECT_GT(root->alignOffset().x, 0);
        frames(3, 50);
        EXPECT_FALSE(attack()->isVisible());
    }
}

// One size for the probe picture and the rectangle expected from it, given as left, top, right,
// bottom.
struct PictureCase {
    float probeWidth, probeHeight;
    ui::Rect rect;
};

class AttackPictureSizeTest : public PetSmallWindowsTest, public testing::WithParamInterface<PictureCase> {};

// The probe picture is measured when the window is made: registered first, its size wins.
TEST_P(AttackPictureSizeTest, ThePictureCoversItsRectangle) {
    const PictureCase& c = GetParam();
    ui::UiSystem::get().images().registerImage("attack_3024", "ui/pet_pictures.png", 0, 0, c.probeWidth,
                                               c.probeHeight);
    attack()->showAttack(PetSystem::getInstance()->getPetInfoEntry(301));
    // Both the computed rectangle and the control's own position and size are checked, since the
    // first could be right without having been applied to the second.
    EXPECT_EQ(attack()->pictureRect(), c.rect);
    ui::Control* picture = attack()->mElemList["picture"];
    EXPECT_FLOAT_EQ(picture->pos().x, c.rect.left);
    EXPECT_FLOAT_EQ(picture->pos().y, c.rect.top);
    EXPECT_FLOAT_EQ(picture->size().w, c.rect.width());
    EXPECT_FLOAT_EQ(picture->size().h, c.rect.height());
}

// The picture is centred across the 640 wide screen but pinned to the top. At 778 wide it starts
// at (640 - 778) / 2 = -69 and ends at 709; its height of 1004 begins at 0, so all the extra
// height goes to the bottom.
INSTANTIATE_TEST_SUITE_P(BothSizes, AttackPictureSizeTest,
                         testing::Values(PictureCase{640, 960, {0, 0, 640, 960}},
                                         PictureCase{778, 1004, {-69, 0, 709, 1004}}));

// ---- force float

TEST_F(PetSmallWindowsTest, TheForceFloatShowsAGainOrALossCentredInTheStrip) {
    struct Case {
        int delta;
        const char* head;
        std::vector<std::string> digits;
    };
    // The sign of the change picks both the heading and the digit set, num6 for a gain and num7
    // for a loss. The sign is an image too, so 35 takes three images.
    const Case cases[] = {
        {35, "zhanLiJia", {"num6_+", "num6_3", "num6_5"}},
        {-35, "zhanLiJian", {"num7_-", "num7_3", "num7_5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        deliver(EventDefine::SHOW_COMBATFORCE_CHANGED, Value::record({{"petEntry", 301}, {"delta", c.delta}}));
        ASSERT_TRUE(force()->isVisible());
        ui::Control* head = force()->mElemList["head"];
        ui::Control* number = force()->mElemList["number"];
        EXPECT_EQ(head->image(), c.head);
        // The number control draws one image per character, so its draw list, read in order, is
        // the text on screen.
        std::vector<std::string> drawn;
        for (const auto& op : number->draws()) drawn.push_back(op->image);
        EXPECT_EQ(drawn, c.digits);
        // Three digits of 34 x 46: the group is 148 + 102 wide.
        EXPECT_FLOAT_EQ(number->size().w, 102);
        // With 148 + 102 = 250 the group starts at (640 - 250) / 2 = 195, the number follows at
        // 343, and both sit (100 - 46) / 2 = 27 down in the strip.
        EXPECT_FLOAT_EQ(head->pos().x, (640 - 250) / 2.0f);
        EXPECT_FLOAT_EQ(head->pos().y, (100 - 46) / 2.0f);
        EXPECT_FLOAT_EQ(number->pos().x, head->pos().x + 148);
        EXPECT_FLOAT_EQ(number->pos().y, head->pos().y);
        for (ui::Control* part : {head, number}) {
            const ui::Rect r = part->screenRect();
            // Touches the middle of the control. Nothing hit, or something behind it, both pass;
            // only the heading or the number itself would fail.
            const ui::Control* hit = ui::UiSystem::get().hitTest((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            EXPECT_TRUE(hit != head && hit != number) << part->name() << " lets touches through";
        }
        if (c.delta > 0) {
            frames(10, 50);
            snapshotIfRequested("PetCombatForceTipsFrame");
        }
        force()->hideWnd();
    }
}

// The root rises from offset 500 to 200. After 1000 ms it only has to lie between the two, so the
// test does not fix the pace of the movement.
TEST_F(PetSmallWindowsTest, TheForceFloatRisesFor1500MsAndARestartBeginsAtTheBottom) {
    deliver(EventDefine::SHOW_COMBATFORCE_CHANGED, Value::record({{"petEntry", 301}, {"delta", 35}}));
    ui::Control* root = force()->getRootFrame();
    EXPECT_FLOAT_EQ(root->alignOffset().y, 500);
    frames(20, 50);
    const float halfway = root->alignOffset().y;
    EXPECT_LT(halfway, 500);
    EXPECT_GT(halfway, 200);
    // Not added up: the new number alone, from the bottom again.
    deliver(EventDefine::SHOW_COMBATFORCE_CHANGED, Value::record({{"petEntry", 18000}, {"delta", 7}}));
    // 7 and not 42: the second change replaces the 35 still on screen.
    EXPECT_EQ(force()->delta, 7);
    EXPECT_FLOAT_EQ(root->alignOffset().y, 500);
    // The plus sign and the 7; the three images of the first number are gone.
    EXPECT_EQ(force()->mElemList["number"]->draws().size(), 2u);
    // Counted from the restart: 1450 ms is still inside the rise, and two more frames make 1550
    // ms, past its end. Had the first run's clock gone on, the window would have been hidden long
    // before.
    frames(29, 50);
    EXPECT_TRUE(force()->isVisible());
    frames(2, 50);
    EXPECT_FALSE(force()->isVisible());
    EXPECT_FLOAT_EQ(root->alignOffset().y, 200);
}

TEST_F(PetSmallWindowsTest, TheForceFloatIgnoresNoChangeAndPetsNotOwned) {
    // No change is dropped without an error line, unlike the pet that is not owned.
    deliver(EventDefine::SHOW_COMBATFORCE_CHANGED, Value::record({{"petEntry", 301}, {"delta", 0}}));
    EXPECT_FALSE(force()->isVisible());
    expectErrorLine("PetCombatForceTipsFrame do not have the pet");
    // Entry 18010 is not in the roster. The delta must stay 0 afterwards, which shows that a
    // refused event leaves nothing stored in the window.
    deliver(EventDefine::SHOW_COMBATFORCE_CHANGED, Value::record({{"petEntry", 18010}, {"delta", 35}}));
    EXPECT_FALSE(force()->isVisible());
    EXPECT_EQ(force()->delta, 0);
    // It listens from its making, without being loaded or shown first.
    EXPECT_EQ(registrationsOf(force()).count(EventDefine::SHOW_COMBATFORCE_CHANGED), 1u);
}

// ---- pass-battle surprise

TEST_F(PetSmallWindowsTest, AnAnnouncementOutsideABattleShowsThePetAtOnce) {
    // The tip is lit beforehand so that its absence after the show proves that showing the
    // surprise clears it.
    GuideSystem::getInstance()->showBtnTipsByIndex(PassBattleSurprise::kPetTipIndex);
    deliver(EventDefine::PET_PASS_BATTLE_EVENT, Value::record({{"petEntry", 18002}}));
    ASSERT_TRUE(surprise()->isVisible());
    EXPECT_FALSE(GuideSystem::getInstance()->hasBtnTipsByIndex(PassBattleSurprise::kPetTipIndex));
    auto* model = dynamic_cast<Player*>(surprise()->actor.get());
    ASSERT_NE(model, nullptr);
    // Pet 18002 is not in the delivered roster: the announcement needs a config for the pet, not
    // an owned record.
    EXPECT_EQ(model->actor().model(), "18002");
    EXPECT_EQ(model->actor().action(), "idle");
    EXPECT_TRUE(model->actor().isActionLooping());
    EXPECT_EQ(model->actor().direction(), 0);
    EXPECT_EQ(model->actor().viewer(), surprise()->mElemList["actorView"]);
    auto* text = surprise()->mElemList.get<ui::RichDisplayer>("text");
    EXPECT_EQ(flat(text), "潮汐精灵在战斗中被你的勇气打动，决定追随你！");
    // The text stands scrolled to its end; when all of it fits, both values are equal anyway.
    EXPECT_FLOAT_EQ(text->scrollOffset(), text->maxScroll());
    EXPECT_FLOAT_EQ(text->rowDistance(), 4);
    frames(2, 50);
    snapshotIfRequested("PassBattleSurprise");

    ASSERT_TRUE(tap("PassBattleSurprise/return").ok);
    EXPECT_FALSE(surprise()->isVisible());
    // The window's actor and the viewer's link to it must go together, or one would still refer to
    // a model the other has let go.
    EXPECT_EQ(surprise()->actor.get(), nullptr);
    EXPECT_EQ(surprise()->mElemList.get<ui::ActorViewer>("actorView")->actor(), nullptr);

    // The next pet's words replace the last one's.
    deliver(EventDefine::PET_PASS_BATTLE_EVENT, Value::record({{"petEntry", 18007}}));
    // The text control fetched before the close is used again here, so it has to survive the hide.
    // A text that was appended instead of replaced would still hold the first pet's sentence.
    EXPECT_EQ(flat(text), "烈焰雄狮见证了你的胜利，愿意成为你的伙伴！");
}

TEST_F(PetSmallWindowsTest, AnnouncementsDuringABattleWaitForItsEndAndShowTheLastPetOnce) {
    setFight(true);
    deliver(EventDefine::PET_PASS_BATTLE_EVENT, Value::record({{"petEntry", 18002}}));
    deliver(EventDefine::PET_PASS_BATTLE_EVENT, Value::record({{"petEntry", 18007}}));
    EXPECT_FALSE(surprise()->isVisible());
    // The end of the battle is itself the trigger; no further announcement is delivered before the
    // window shows.
    setFight(false);
    ASSERT_TRUE(surprise()->isVisible());
    EXPECT_EQ(dynamic_cast<Player*>(surprise()->actor.get())->actor().model(), "18007");
    EXPECT_EQ(flat(surprise()->mElemList.get<ui::RichDisplayer>("text")),
              "烈焰雄狮见证了你的胜利，愿意成为你的伙伴！");
    // One show: closing it leaves nothing queued behind.
    surprise()->hideWnd();
    // A second battle without an announcement would bring the window back if the waiting pet had
    // not been cleared by the first show.
    setFight(true);
    setFight(false);
    EXPECT_FALSE(surprise()->isVisible());
}

TEST_F(PetSmallWindowsTest, AnAnnouncementWhileShownOrWithoutAConfigChangesNothingOnScreen) {
    deliver(EventDefine::PET_PASS_BATTLE_EVENT, Value::record({{"petEntry", 18002}}));
    deliver(EventDefine::PET_PASS_BATTLE_EVENT, Value::record({{"petEntry", 18007}}));
    // While the window is up, the stored entry and the model on screen may differ: the new entry
    // is taken over, but the pet already shown stays.
    EXPECT_EQ(surprise()->petEntry, Value(18007));
    EXPECT_EQ(dynamic_cast<Player*>(surprise()->actor.get())->actor().model(), "18002");
    surprise()->hideWnd();
    deliver(EventDefine::PET_PASS_BATTLE_EVENT, Value::record({{"petEntry", 99999}}));
    EXPECT_FALSE(surprise()->isVisible());
}

// ---- picture reveal

class UndressFrameTest : public PetSmallWindowsTest {
protected:
    // Shows the fox's picture with a record of those uncovered cells and finished kinds.
    void showFox(Value record) {
        // Entry and record go in before the show, which draws from them. 301 is the config entry,
        // 501 the id of the owned pet.
        reveal()->setSubordinateEntry(301);
        reveal()->setUndressInfo(record);
        reveal()->showUndressFrame(501);
    }
    // Lists the covers still visible in cell order, so its size is 20 less the cells validly
    // uncovered.
    std::vector<std::string> covered() {
        std::vector<std::string> names;
        for (int cell = 1; cell <= UndressFrame::kCells; ++cell)
            if (shown(reveal(), UndressFrame::coverName(cell))) names.push_back(UndressFrame::coverName(cell));
        return names;
    }
    static Value cells(std::initializer_list<Value> numbers) {
        return Value::record({{"appreciatePuzzle", Value::list(numbers)}});
    }
};

TEST_F(UndressFrameTest, CellNumbersCountRowByRowAndOthersAreSkipped) {
    struct Case {
        int64_t cell;
        const char* cover;
    };
    // Four cells to a row, counted from 1: cell 5 gives row (5 - 1) / 4 + 1 = 2 and column (5 - 1)
    // % 4 + 1 = 1. Numbers outside 1 to 20 give an empty name.
    const Case cases[] = {{1, "grid_1_1"}, {4, "grid_1_4"}, {5, "grid_2_1"}, {20, "grid_5_4"},
                          {0, ""},         {21, ""},        {-3, ""}};
    for (const Case& c : cases) EXPECT_EQ(UndressFrame::coverName(c.cell), c.cover) << c.cell;

    // Of the seven values only 1, 4, 5 and 20 count, leaving 20 - 4 = 16 covers. The text "7" is
    // not read as a number, otherwise 15 would be left.
    showFox(cells({1, 4, 5, 20, 0, 21, "7"}));
    const std::vector<std::string> left = covered();
    EXPECT_EQ(left.size(), 16u);
    for (const char* gone : {"grid_1_1", "grid_1_4", "grid_2_1", "grid_5_4"})
        EXPECT_FALSE(shown(reveal(), gone)) << gone;
    ui::Control* last = reveal()->mElemList["grid_5_4"];
    // Column 4 and row 5 lie three widths and four heights from the first cell: 36 + 405 = 441 and
    // 18 + 500 = 518. The cover keeps its place although it is hidden here.
    EXPECT_FLOAT_EQ(last->pos().x, 36 + 135 * 3);
    EXPECT_FLOAT_EQ(last->pos().y, 18 + 125 * 4);
    EXPECT_FLOAT_EQ(last->size().w, 135);
    snapshotIfRequested("UndressFrame");
}

TEST_F(UndressFrameTest, TheRecordDecidesTheCoversAndANewRecordRedraws) {
    Value all = Value::table();
    for (int cell = 1; cell <= 20; ++cell) all.push(cell);
    struct Case {
        const char* what;
        Value record;
        size_t covers;
    };
    // A missing record, a missing list and an empty list all mean that nothing is uncovered yet,
    // so every cover stays.
    const Case cases[] = {
        {"no record", Value(), 20},
        {"an empty record", Value::table(), 20},
        {"no list", Value::record({{"intimate", Value::record({{"finish", 0}})}}), 20},
        {"an empty list", cells({}), 20},
        {"all twenty", Value::record({{"appreciatePuzzle", all}}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showFox(c.record);
        EXPECT_EQ(covered().size(), c.covers);
        EXPECT_EQ(reveal()->mElemList["picture"]->image(), "petFull_301_defeat");
        reveal()->hideWnd();
    }

    // The window holds the record itself: a change to it shows at the next redraw.
    Value record = cells({2, 3});
    showFox(record);
    EXPECT_EQ(covered().size(), 18u);
    // A redraw has to put covers back as well as take them away: cell 2 is absent from the new
    // list and is covered again, 3 stays open, and 9 opens row 3, column 1.
    reveal()->setUndressInfo(cells({3, 9}));
    reveal()->refreshFrame();
    EXPECT_TRUE(shown(reveal(), "grid_1_2"));
    EXPECT_FALSE(shown(reveal(), "grid_1_3"));
    EXPECT_FALSE(shown(reveal(), "grid_3_1"));
    record.get("appreciatePuzzle").push(20);
    reveal()->setUndressInfo(record);
    reveal()->refreshFrame();
    // The first record now lists 2, 3 and 20, hence 20 - 3 covers; cell 9 of the record in between
    // is covered again.
    EXPECT_EQ(covered().size(), 17u);
}

TEST_F(UndressFrameTest, ConditionLinesShowTheirTextsAndTheStageNameAndTheirChecks) {
    showFox(Value::record({{"star", Value::record({{"finish", 1}})}, {"intimate", Value::record({{"finish", 0}})}}));
    EXPECT_EQ(reveal()->mElemList["condition_1"]->title(), "1.亲密度达到500");
    EXPECT_EQ(reveal()->mElemList["condition_2"]->title(), "2.Forest Gate获得三星");
    for (const char* name : {"condition_1", "condition_2", "gou_2"}) EXPECT_TRUE(shown(reveal(), name)) << name;
    for (const char* name : {"condition_3", "condition_4", "gou_1", "gou_3", "gou_4"})
        EXPECT_FALSE(shown(reveal(), name)) << name;
    EXPECT_EQ(reveal()->mElemList["unlockEffect"]->title(), "解锁效果：Attack +50");
    EXPECT_EQ(reveal()->mElemList["conditionTitle"]->title(), "解锁条件");

    // Without a record no check shows; the texts and the bonus still do.
    reveal()->hideWnd();
    // The check set by the previous record must be taken off again, not merely left undrawn on a
    // fresh window.
    showFox(Value());
    EXPECT_FALSE(shown(reveal(), "gou_2"));
    EXPECT_TRUE(shown(reveal(), "condition_2"));
}

TEST_F(UndressFrameTest, KindsAreTickedByTheRecordAndConditionsPastTheFourthAreLeftOut) {
    // A pet of five conditions: two of the kind "pet", one of two kinds, and a fifth.
    GetDataTable("PetAppreciateConfig")
        .set(18000, Value::record({
                        {"condtionTip", Value::list({"a", "b", "c", "d", "e"})},
                        {"condition", Value::list({Value::record({{"pet", Value::list({301})}}),
                                                   Value::record({{"pet", Value::list({18001})}}),
                                                   Value::record({{"awake", Value::list({2})},
                                                                  {"intimate", Value::list({300})}}),
                                                   Value::record({{"awake", Value::list({3})}}),
                                                   Value::record({{"intimate", Value::list({900})}})})},
                        {"field", Value::list({Value::list({"attack", 50}), Value::list({"hp", 300})})},
                    }));
    // The bonus name loses its colon.
    GetDataTable("AbilityConfig").get(2).set("name", "Attack：");
    reveal()->setSubordinateEntry(18000);
    reveal()->setUndressInfo(Value::record({{"pet", Value::record({{"finish", 1}})},
                                            {"intimate", Value::record({{"finish", 1}})},
                                            {"awake", Value::record({{"finish", 2}})}}));
    reveal()->showUndressFrame(502);
    for (const char* name : {"gou_1", "gou_2", "gou_3"}) EXPECT_TRUE(shown(reveal(), name)) << name;
    EXPECT_FALSE(shown(reveal(), "gou_4"));
    EXPECT_EQ(reveal()->mElemList["condition_4"]->title(), "4.d");
    // The config lists two bonuses, attack 50 and hp 300, and the line shows the first only.
    EXPECT_EQ(reveal()->mElemList["unlockEffect"]->title(), "解锁效果：Attack +50");
    // The fifth condition has no controls at all, as opposed to hidden ones, so code that walks
    // the conditions must stop at four.
    EXPECT_EQ(reveal()->mElemList.get<ui::Control>("condition_5"), nullptr);
    EXPECT_EQ(reveal()->mElemList.get<ui::Control>("gou_5"), nullptr);
}

TEST_F(UndressFrameTest, TheCloseButtonHidesAndKeepsEntryAndRecordForTheNextShow) {
    showFox(cells({1}));
    ASSERT_TRUE(tap("UndressFrame/close_btn").ok);
    EXPECT_FALSE(reveal()->isVisible());
    // Shown again without calling either setter: cell 1 can only be open if the close left the
    // record in place.
    reveal()->showUndressFrame(501);
    EXPECT_FALSE(shown(reveal(), "grid_1_1"));
    EXPECT_EQ(reveal()->entry, 301);
}

}  // namespace
}  // namespace rpg::test
