/*
 * Tests the pet popups against a delivered roster: the skill tip, the introduction, and the
 * attribute sheet with its row of skill tiles. The roster answer fills the pet system, the sheet
 * reads a pet from there by uid or takes a record handed to it, and a tap on one of its tiles
 * opens the skill tip. The tests then read texts, images and positions from the controls. Opening
 * and closing slide over several frames, so taps and position checks come after the frames have
 * been stepped, while the written values can be read at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/AbilityInfoFrame.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"
#include "game/ui/Common/PetNumberText.h"
#include "game/ui/Pet/PetSkillRow.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "game/ui/Pet/SubordinateIntroductionFrame.h"
#include "game/logic/PetRosterAnswer.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The roster of these tests: the fox (four skills at intimacy 0, 200, 500, 1000; it has reached 250),
// the wanderer (two skills, no intimacy yet) and the violet sprite, entry 18006 of purple quality
// with no skill open.
class PetPopupsTest : public WindowTest {
protected:
    // The fox's record of 250 lies between its second and third thresholds, 200 and 500, so two of
    // its skills are open and two locked. The sprite's record of 0 keeps all of its tiles locked.
    void SetUp() override {
        WindowTest::SetUp();
        roster({rosterPet(501, 301, kFoxSkills, {{"maxIntimateRecord", 250}}),
                rosterPet(502, 18000, kWandererSkills),
                rosterPet(503, 18006, kSpriteSkills, {{"quality", opPetQuality::purple}, {"maxIntimateRecord", 0}})});
    }
    // Each call delivers a complete list, so a test that changes one pet names all the pets it
    // still needs.
    void roster(std::vector<PetRecordField> pets) {
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(pets); });
    }

    AwakeSkillHintFrame* tip() { return window<AwakeSkillHintFrame>("AwakeSkillHintFrame"); }
    SubordinateIntroductionFrame* intro() { return window<SubordinateIntroductionFrame>("SubordinateIntroductionFrame"); }
    AbilityInfoFrame* sheet() { return window<AbilityInfoFrame>("AbilityInfoFrame"); }
    ui::Control* sheetControl(const std::string& name) { return sheet()->mElemList[name]; }
    std::string sheetValue(const std::string& row) { return sheetControl("value_" + row)->title(); }
    // A missing control counts as not shown, so a false result alone does not prove that the
    // control exists and is hidden.
    bool shown(const std::string& name) {
        ui::Control* c = sheetControl(name);
        return c && c->isVisible();
    }
};

// ---- skill tip and introduction popup

TEST_F(PetPopupsTest, TheSkillTipDrawsBothModes) {
    struct Case {
        bool awake, special;
        float height, panelY, closeY, nameY;
        const char* frame;
        float frameX, frameY;
    };
    // The awake popup is 34 taller (376 against 342) and its close button sits 34 lower (248
    // against 214), while the skill panel moves down by 58 to make room for the header. The
    // special frame image stands 3 further left and up than the other one, at (50, 11) against
    // (53, 14).
    const Case cases[] = {
        {true, true, 376, 80, 248, 8, "kuang03", 50, 11},
        {false, false, 342, 22, 214, 6, "kuang02", 53, 14},
        {false, true, 342, 22, 214, 6, "kuang03", 50, 11},
    };
    for (const Case& c : cases) {
        tip()->showTips("Fox Fire", "skill_2001", "Burns #yellowtwo#nor rounds.", c.awake, c.special);
        frames(5, 50);
        SCOPED_TRACE(std::string(c.awake ? "awake " : "plain ") + (c.special ? "special" : "other"));
        ui::Control* root = tip()->getRootFrame();
        ASSERT_FALSE(root->draws().empty());
        EXPECT_EQ(root->draws().front()->image, "tips") << "the popup's backing";
        EXPECT_FLOAT_EQ(root->size().w, 552);
        EXPECT_FLOAT_EQ(root->size().h, c.height);
        EXPECT_EQ(tip()->mElemList["header"]->isVisible(), c.awake);
        EXPECT_FLOAT_EQ(tip()->mElemList["skillWnd"]->pos().y, c.panelY);
        EXPECT_FLOAT_EQ(tip()->mElemList["closeBtn"]->pos().y, c.closeY);
        EXPECT_FLOAT_EQ(tip()->mElemList["skillName"]->pos().y, c.nameY);
        ui::Control* frame = tip()->mElemList["skillFrame"];
        EXPECT_EQ(frame->image(), c.frame);
        EXPECT_FLOAT_EQ(frame->pos().x, c.frameX);
        EXPECT_FLOAT_EQ(frame->pos().y, c.frameY);
        EXPECT_EQ(tip()->mElemList["skillName"]->title(), "Fox Fire");
        EXPECT_EQ(tip()->mElemList["skillIcon"]->image(), "skill_2001");
        auto* text = tip()->mElemList.get<ui::RichDisplayer>("skillContent");
        // The colour marks #yellow and #nor are consumed by the rich text, so only the words
        // between them remain in the plain text.
        EXPECT_EQ(text->plainText(), "Burns two rounds.");
        EXPECT_FLOAT_EQ(text->rowDistance(), 8);
        if (c.awake) snapshotIfRequested("AwakeSkillHintFrame_awake");
        else if (!c.special) snapshotIfRequested("AwakeSkillHintFrame_plain");
        // Hiding empties the three stored texts, so one case cannot leak its name, icon or text
        // into the next.
        tip()->hideWnd();
        EXPECT_TRUE(tip()->title.empty() && tip()->skillImageName.empty() && tip()->content.empty());
    }
}

TEST_F(PetPopupsTest, TheSkillTipKeepsANewTextForItsNextShowAndStartsAtTheTop) {
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "#brline " + std::to_string(i);
    tip()->showTips("Long", "skill_2001", longText);
    auto* text = tip()->mElemList.get<ui::RichDisplayer>("skillContent");
    ASSERT_GT(text->maxScroll(), 0);
    // Scrolls away from the top first, so that the offset of 0 at the end of the test can only
    // come from the new show.
    text->scrollBy(200);
    // Shown already: kept, not drawn.
    tip()->showTips("Name only", "skill_2002", "");
    // The control still draws the old name while the field beside it already holds the new one;
    // only a show of a hidden tip writes fields to controls.
    EXPECT_EQ(tip()->mElemList["skillName"]->title(), "Long");
    EXPECT_EQ(tip()->title, "Name only");
    tip()->hideWnd();
    tip()->showTips("Name only", "skill_2002", "");
    EXPECT_EQ(tip()->mElemList["skillName"]->title(), "Name only");
    // An empty text must clear the box, or the forty lines of the earlier show would stay under
    // the new name.
    EXPECT_EQ(text->plainText(), "");
    tip()->hideWnd();
    tip()->showTips("Long", "skill_2001", longText);
    EXPECT_FLOAT_EQ(text->scrollOffset(), 0);
}

TEST_F(PetPopupsTest, ATapOutsideSlidesTheSkillTipOutButNotTheIntroduction) {
    tip()->showTips("Fox Fire", "skill_2001", "text");
    frames(5, 50);
    ui::UiSystem::get().tap(10, 10);
    // Halfway through the slide the tip is still visible and its offset is positive, so it leaves
    // to the right; three more frames finish the slide and hide it.
    frames(2, 50);
    EXPECT_TRUE(tip()->isVisible());
    EXPECT_GT(tip()->getRootFrame()->alignOffset().x, 0);
    frames(3, 50);
    EXPECT_FALSE(tip()->isVisible());

    intro()->showTips(Localize_cns("PETINTRODUCTION"), "A quick fox.");
    frames(1, 50);
    EXPECT_LT(intro()->getRootFrame()->alignOffset().x, 0) << "slides in from the left";
    frames(4, 50);
    EXPECT_FLOAT_EQ(intro()->getRootFrame()->alignOffset().x, 0);
    // The same outside tap that closes the skill tip must leave this popup open; only its own
    // close button slides it out.
    ui::UiSystem::get().tap(10, 10);
    frames(5, 50);
    EXPECT_TRUE(intro()->isVisible());
    auto* text = intro()->mElemList.get<ui::RichDisplayer>("content");
    EXPECT_EQ(intro()->mElemList["title"]->title(), "宠物介绍");
    EXPECT_EQ(text->plainText(), "A quick fox.");
    EXPECT_FLOAT_EQ(text->rowDistance(), 18);
    snapshotIfRequested("SubordinateIntroductionFrame");
    ASSERT_TRUE(tap("SubordinateIntroductionFrame/close_btn"));
    frames(5, 50);
    EXPECT_FALSE(intro()->isVisible());
    EXPECT_TRUE(intro()->title.empty() && intro()->content.empty());
}

// ---- skill row

TEST_F(PetPopupsTest, TheCardLocksByIntimacyAloneTheSheetOpensEverythingForALover) {
    struct Case {
        double maxIntimate, lover;
        int64_t skill;  // its intimate
        bool cardLocked, sheetLocked;
    };
    // The last argument of the check chooses the rule: false is the card's, which looks at
    // intimacy alone, true is the sheet's, which also accepts a lover. For skill 2002 the limit is
    // 200, so 200 opens it and 199 does not. Skill 2004 needs 1000, so a record of 0 with a lover
    // stays locked on the card but opens on the sheet.
    const Case cases[] = {
        {200, 0, 2002, false, false},  // equal intimacy opens
        {199, 0, 2002, true, true},
        {0, 7, 2004, true, false},     // a lover opens it on the sheet only
        {0, 0, 2001, false, false},    // intimacy 0 is always open
    };
    for (const Case& c : cases) {
        const Value record = Value::record({{"maxIntimateRecord", c.maxIntimate}, {"lover", c.lover}});
        EXPECT_EQ(isPetSkillLocked(record, c.skill, false), c.cardLocked) << c.skill << " " << c.maxIntimate;
        EXPECT_EQ(isPetSkillLocked(record, c.skill, true), c.sheetLocked) << c.skill << " " << c.maxIntimate;
    }
    // The card's placeholder record ("?" as lover) locks what needs intimacy.
    const Value placeholder = Value::record({{"maxIntimateRecord", 0}, {"lover", "?"}});
    // The text in the lover field must not be taken for a lover or break the check.
    EXPECT_TRUE(isPetSkillLocked(placeholder, 2002, false));
    EXPECT_FALSE(isPetSkillLocked(placeholder, 2001, false));
}

TEST_F(PetPopupsTest, TheSheetRowShowsLocksFramesAndSpecialTexts) {
    sheet()->showAbilityInfoFrame(501);
    // Fox: 2001 (0) and 2002 (200) open at 250; 2003, 2004 locked with the standard texts.
    EXPECT_FALSE(shown("jiNeng2Suo"));
    // An open skill hides its unlock texts along with the lock.
    EXPECT_FALSE(shown("jiNeng2Text1"));
    EXPECT_TRUE(shown("jiNeng3Suo"));
    EXPECT_EQ(sheetControl("jiNeng3Text1")->title(), "亲密度");
    // The number in the text is the skill's own intimacy limit, 1000 for the fox's fourth skill.
    EXPECT_EQ(sheetControl("jiNeng4Text2")->title(), "1000解锁");
    EXPECT_EQ(sheetControl("jiNeng1Kuang")->image(), "kuang03");
    EXPECT_EQ(sheetControl("jiNeng2Kuang")->image(), "kuang02");
    // The special frame image is offset by 3 from its tile to the left, the plain one by nothing,
    // so the frame has to be moved whenever its image changes.
    EXPECT_FLOAT_EQ(sheetControl("jiNeng1Kuang")->pos().x, sheetControl("jiNeng1Tips")->pos().x - 3);
    EXPECT_FLOAT_EQ(sheetControl("jiNeng2Kuang")->pos().x, sheetControl("jiNeng2Tips")->pos().x);
    EXPECT_EQ(sheetControl("jiNeng1Type")->title(), "主动");
    EXPECT_EQ(sheetControl("jiNeng2Type")->title(), "被动");
    EXPECT_EQ(sheetControl("jiNeng1Icon")->image(), "skill_2001");
    sheet()->onCloseFrame();

    // The sprite, purple, nothing open: standard texts on 1 and 2, the special ones on 3 and 4.
    sheet()->showAbilityInfoFrame(503);
    EXPECT_EQ(sheetControl("jiNeng2Text1")->title(), "亲密度");
    EXPECT_EQ(sheetControl("jiNeng2Text2")->title(), "300解锁");
    // Positions 3 and 4 of a purple pet name a special trial in place of an intimacy number,
    // whatever the skill's limit is.
    for (const char* k : {"3", "4"}) {
        EXPECT_EQ(sheetControl(std::string("jiNeng") + k + "Text1")->title(), "特殊试炼");
        EXPECT_EQ(sheetControl(std::string("jiNeng") + k + "Text2")->title(), "通过后解锁");
    }
    frames(5, 50);
    snapshotIfRequested("AbilityInfoFrame");
    sheet()->onCloseFrame();

    // The record's own quality counts, not PetConfig's: the same entry of blue quality is standard.
    roster({rosterPet(503, 18006, kSpriteSkills, {{"quality", opPetQuality::blue}})});
    // With blue quality the third position goes back to the intimacy text, here with the limit
    // 300.
    sheet()->showAbilityInfoFrame(503);
    EXPECT_EQ(sheetControl("jiNeng3Text2")->title(), "300解锁");
    sheet()->onCloseFrame();

    // An open third position shows no text; a lover opens every skill.
    roster({rosterPet(503, 18006, kSpriteSkills, {{"quality", opPetQuality::purple}, {"maxIntimateRecord", 300}}),
            rosterPet(504, 301, kFoxSkills, {{"lover", 3}})});
    // A record of 300 just reaches the limit of the third skill, so its text goes away, while the
    // fourth stays locked with its own.
    sheet()->showAbilityInfoFrame(503);
    EXPECT_FALSE(shown("jiNeng3Text1"));
    EXPECT_TRUE(shown("jiNeng4Text1"));
    sheet()->onCloseFrame();
    sheet()->showAbilityInfoFrame(504);
    for (const char* k : {"1", "2", "3", "4"}) EXPECT_FALSE(shown(std::string("jiNeng") + k + "Suo")) << k;
}

TEST_F(PetPopupsTest, ATileTapOpensTheSkillTipAndAnEmptyTileDoesNothing) {
    sheet()->showAbilityInfoFrame(502);
    frames(5, 50);
    EXPECT_FALSE(shown("jiNeng3Tips"));
    // Tells a hidden tile from a missing one: the third tile exists for this two-skill pet and is
    // only hidden.
    EXPECT_EQ(sheet()->mElemList["jiNeng3Tips"] != nullptr, true);

    // The path leads through the skill panel, and the tap only lands once the sheet has finished
    // sliding in.
    auto result = tap("AbilityInfoFrame/skillsWnd/jiNeng1Tips");
    ASSERT_TRUE(result) << result.reason;
    ASSERT_TRUE(tip()->isVisible());
    EXPECT_EQ(tip()->title, "Iron Guard");
    EXPECT_EQ(tip()->skillImageName, "skill_2101");
    // From a tile the tip opens in its plain mode, without the header of the awake one.
    EXPECT_FALSE(tip()->awake);
    EXPECT_EQ(tip()->mElemList["skillFrame"]->image(), "kuang03");
    // A tap outside the tip closes the tip alone.
    frames(5, 50);
    // The sheet lies under the tip, and the tap must be used up by the tip and not close both.
    ui::UiSystem::get().tap(10, 10);
    frames(5, 50);
    EXPECT_FALSE(tip()->isVisible());
    EXPECT_TRUE(sheet()->isVisible());

    ASSERT_TRUE(tap("AbilityInfoFrame/skillsWnd/jiNeng2Tips"));
    EXPECT_EQ(tip()->mElemList["skillFrame"]->image(), "kuang02");
    tip()->hideWnd();
    // Hidden tap areas cannot be reached, and the row maps nothing for them either.
    EXPECT_FALSE(tap("AbilityInfoFrame/skillsWnd/jiNeng3Tips"));
    // Calls the handler directly with the hidden tile as its window, since a tap cannot get there.
    // The handler must find no skill for it and open nothing.
    sheet()->onClickSkill(Value::record({{"window", Value(sheetControl("jiNeng3Tips"))}}));
    EXPECT_FALSE(tip()->isVisible());
}

// ---- attribute sheet

TEST_F(PetPopupsTest, NumberFormats) {
    struct Case {
        std::string shown, expected;
    };
    // Seconds are the inverse of the speed: 2 gives 0.5, 3 gives 0.33, and zero or less gives 0 so
    // that nothing is divided by zero. Percent multiplies by 100 and keeps at most one decimal, so
    // 0.1234 becomes 12.3% and 1.5 becomes 150% with no trailing zero. The plain format writes up
    // to 14 significant digits, as the third of 1 shows.
    const Case cases[] = {
        {pet_text::seconds(2), "0.5秒"},      {pet_text::seconds(3), "0.33秒"},
        {pet_text::seconds(1), "1秒"},        {pet_text::seconds(0), "0秒"},
        {pet_text::seconds(-4), "0秒"},       {pet_text::percent(1.5), "150%"},
        {pet_text::percent(0.1234), "12.3%"}, {pet_text::percent(0.125), "12.5%"},
        {pet_text::twoDecimals(0.5), "0.50"}, {pet_text::plain(0.5), "0.5"},
        {pet_text::plain(5200), "5200"},      {pet_text::plain(1.0 / 3), "0.33333333333333"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);

    // The sheet writes each row in its format, growth values from PetConfig.
    sheet()->showAbilityInfoFrame(501);
    EXPECT_EQ(sheetValue("chuShouSuDu"), "0.5秒");
    EXPECT_EQ(sheetValue("baoJiShangHai"), "150%");
    EXPECT_EQ(sheetValue("baoJiShangHaiJianMian"), "12.3%");
    EXPECT_EQ(sheetValue("huoXiShangHaiJiaCheng"), "0.50");
    EXPECT_EQ(sheetValue("huoXiKangXing"), "0.5");
    EXPECT_EQ(sheetValue("shengMingShangXian"), "5200");
    EXPECT_EQ(sheetValue("liLiangChengZhang"), "1.25");
    EXPECT_EQ(sheetValue("tiLiChengZhang"), "1.5");
    // The growth name drops the colon of the attribute's name; each value follows its name.
    auto* growthName = sheet()->mElemList.get<ui::RichDisplayer>("liLiangChengZhang");
    EXPECT_EQ(growthName->plainText(), "力量成长：");
    // The value starts where the drawn name ends, at 300 plus the width of its row, so it moves
    // with the length of the name.
    EXPECT_FLOAT_EQ(sheetControl("value_liLiangChengZhang")->pos().x, 300 + growthName->rows().front().width);
    auto* lastName = sheet()->mElemList.get<ui::RichDisplayer>("bingXiKangXing");
    // Works out to 28 + 352 + 40 = 420 for this row.
    EXPECT_FLOAT_EQ(lastName->pos().y, 28 + 32 * 11 + 40);
    // Centres a value 26 high on the name's row: half of the height difference is added to the
    // name's top.
    EXPECT_FLOAT_EQ(sheetControl("value_bingXiKangXing")->pos().y,
                    lastName->pos().y + (lastName->rows().front().height - 26) / 2);
    // Every attribute stands in a place of its own, none over another.
    std::map<std::pair<float, float>, std::string> places;
    for (const std::string& name : sheet()->mElemList.names()) {
        if (name.rfind("value_", 0) != 0) continue;
        // Dropping the six characters of the prefix turns a value's name into the name of its
        // label, whose position is what gets compared.
        const ui::Point at = sheetControl(name.substr(6))->pos();
        // Inserting at a place already taken leaves the first entry and reports false, so the
        // failure message can name both attributes.
        const auto [other, fresh] = places.emplace(std::pair{at.x, at.y}, name);
        EXPECT_TRUE(fresh) << name << " stands on " << other->second;
    }
    EXPECT_EQ(places.size(), 23u);
    sheet()->onCloseFrame();

    // A speed of 0 goes through the whole sheet here, and must give 0 seconds on the row as it
    // does in the format alone.
    roster({rosterPet(501, 301, kFoxSkills, {{"speed", 0}})});
    sheet()->showAbilityInfoFrame(501);
    EXPECT_EQ(sheetValue("chuShouSuDu"), "0秒");
}

TEST_F(PetPopupsTest, TilesAreCentredByTheirNumber) {
    struct Case {
        const char* skills;
        std::vector<float> xs;
    };
    // Tiles stand 134 apart around the single tile's place, 269. Each further tile moves the first
    // one left by 67, so two start at 202, three at 135 and four at 68.
    const Case cases[] = {
        {"{[1]={[2001]=1}}", {269}},
        {"{[1]={[2001]=1, [2002]=1}}", {202, 336}},
        {"{[1]={[2001]=1, [2002]=1, [2003]=1}}", {135, 269, 403}},
        {kFoxSkills, {68, 202, 336, 470}},
    };
    for (const Case& c : cases) {
        roster({rosterPet(501, 301, c.skills)});
        sheet()->showAbilityInfoFrame(501);
        frames(5, 50);
        for (size_t k = 1; k <= 4; ++k) {
            const std::string tile = PetSkillRow::tapName(static_cast<int>(k));
            // Tiles beyond the number of skills must be hidden again, because the same sheet is
            // reused from case to case.
            EXPECT_EQ(shown(tile), k <= c.xs.size()) << c.skills << " " << k;
            if (k > c.xs.size()) continue;
            const ui::Rect r = sheetControl(tile)->screenRect();
            EXPECT_FLOAT_EQ(r.left, c.xs[k - 1]) << c.skills << " " << k;
            EXPECT_FLOAT_EQ(r.top, AbilityInfoFrame::kSkillRowY) << c.skills;
        }
        sheet()->onCloseFrame();
    }
    // A skill without a SkillInfoConfig row stops the filling: the tiles before it keep their places.
    roster({rosterPet(501, 301, "{[1]={[2001]=1, [2002]=1, [9999]=1}}")});
    // The failed third skill ends the work before the tiles are centred. The two good ones
    // therefore stay at 68 and 202, the first places of a full row of four, and not at 202 and 336
    // as two tiles normally would.
    sheet()->showAbilityInfoFrame(501);
    frames(5, 50);
    EXPECT_TRUE(shown("jiNeng2Tips"));
    EXPECT_FALSE(shown("jiNeng3Tips"));
    EXPECT_FLOAT_EQ(sheetControl("jiNeng1Tips")->screenRect().left, 68);
    EXPECT_FLOAT_EQ(sheetControl("jiNeng2Tips")->screenRect().left, 202);
}

TEST_F(PetPopupsTest, ClosingSlidesOutAndPopsToTheParentAlone) {
    // The pet main screen (a stand-in) shows the sheet over itself.
    auto* parent = window<SubordinateInfoFrame>("SubordinateInfoFrame");
    parent->showWnd();
    // The uid has to be set before the push, because the sheet fills itself while it is being
    // shown and the push carries no pet.
    sheet()->setSubordinateId(501);
    parent->pushShowWnd("AbilityInfoFrame");
    ASSERT_TRUE(sheet()->isVisible());
    EXPECT_EQ(sheetValue("shangHai"), "640");
    frames(5, 50);
    auto back = tap("AbilityInfoFrame/return");
    ASSERT_TRUE(back) << back.reason;
    // The return button slides the sheet out: after two frames it is still visible, after five it
    // is gone and the parent remains.
    frames(2, 50);
    EXPECT_TRUE(sheet()->isVisible());
    frames(3, 50);
    EXPECT_FALSE(sheet()->isVisible());
    EXPECT_TRUE(parent->isVisible());

    // The game logic's close is at once and takes the parent along.
    parent->pushShowWnd("AbilityInfoFrame");
    // Called directly, the close runs no slide, so both windows must be hidden before any frame is
    // stepped.
    sheet()->onCloseFrame();
    EXPECT_FALSE(sheet()->isVisible());
    EXPECT_FALSE(parent->isVisible());
}

TEST_F(PetPopupsTest, AGivenRecordStaysUntilTheNextOpeningByUid) {
    // Changes the attack to 77 and the id to 9, a uid no pet of the roster has, so a value of 77
    // can only come from the record handed over.
    Value given = PetSystem::getInstance()->getPetInfo(502);
    given.set("attack", 77);
    given.set("id", 9);
    sheet()->showFrameWithPetInfo(given, false);
    EXPECT_EQ(sheetValue("shangHai"), "77");
    frames(5, 50);  // the popup slides in first
    ASSERT_TRUE(tap("AbilityInfoFrame/return"));
    frames(5, 50);
    // Opening by uid must drop the given record, or the fox's sheet would still show 77.
    sheet()->showAbilityInfoFrame(501);
    EXPECT_EQ(sheetValue("shangHai"), "640");
    sheet()->onCloseFrame();
    // With the flag true the show reads the uid kept instead of the given record.
    sheet()->showFrameWithPetInfo(given, true);
    // The uid kept is 501 from the opening just before, so the fox's 640 appears and not the
    // record's 77.
    EXPECT_EQ(sheetValue("shangHai"), "640");
}

TEST_F(PetPopupsTest, AMissingUidOrRecordLogsAndLeavesTheSheet) {
    // The expected line is announced before the show that logs it, as the sheet logs while it
    // opens.
    expectErrorLine("AbilityInfoFrame.refreshFrame SubordinateId is not Exsit");
    sheet()->showWnd();
    // With no uid set, the refresh stops before writing, and the control keeps the text it had
    // before the sheet was first filled.
    EXPECT_EQ(sheetValue("shangHai"), "999999");
    sheet()->onCloseFrame();
    sheet()->showAbilityInfoFrame(501);
    sheet()->onCloseFrame();
    expectErrorLine("AbilityInfoFrame.refreshFrame subordinateIdInfo is not Exsit");
    sheet()->showAbilityInfoFrame(777);
    // Uid 777 has no record, so the sheet keeps the 640 written for the fox and does not blank its
    // rows.
    EXPECT_EQ(sheetValue("shangHai"), "640");
}

}  // namespace
}  // namespace rpg::test
