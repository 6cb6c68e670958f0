/*
 * Shows the pet card over records built by hand and checks its skills, stars, numbers, name plate,
 * worn pieces and model. `show()` turns a `Pet` into a record, hands it over with setList() and
 * only then calls showWnd(), because the card takes up its list when it is shown. The tests then
 * read the controls under infoWnd by name. Loops hide the card at the end of each case, since a
 * list set while it is visible waits for the next show.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "game/logic/kit/NumberText.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"
#include "game/ui/Ranklist/PetRankFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The card over records made here, as the layer hands them over (pieces as item objects).
class UnderlingInfoFrameTest : public PetRankTest {
protected:
    // Every field has a default, so a test names only what it varies. Designated initializers must
    // follow the order of declaration: entry, name, skills, stage, pieces.
    struct Pet {
        int64_t entry = 301;
        std::string name = "Ember";
        std::vector<int64_t> skills = {};
        int64_t stage = 0;
        std::vector<std::pair<const char*, int64_t>> pieces = {};  // slot field, item entry
    };
    // Skill ids become the keys of a table stored under the NORMAL kind. The order in which a test
    // lists them is therefore not handed over as a sequence, and the card has to work out the
    // order of its slots itself.
    Value record(const Pet& p) {
        Value normal = Value::table();
        for (int64_t id : p.skills) normal.set(id, 1);
        Value skills = Value::table();
        skills.set(static_cast<int64_t>(petSkillType::NORMAL), normal);
        Value r = Value::record({{"id", 501}, {"entry", p.entry}, {"name", p.name}, {"level", 33},
                                 {"combateForce", 1234567}, {"max_hp", 2400123}, {"attack", 310456},
                                 {"defence", 150789}, {"activeLevel", p.stage}, {"skill_table", skills}});
        for (auto [slot, entry] : p.pieces) {
            Value fields = Value::record({{"id", 9000 + entry}, {"entry", entry}, {"count", 1}});
            // Only entry 5001 carries an enhance level. Other pieces come without the field, which
            // lets a test see what the card shows in its absence.
            if (entry == 5001) fields.set("enhance_level", 4);
            // The record receives a bare object pointer, so the item is kept in items_ first.
            // Without that owner the pointer would dangle as soon as this pass of the loop ended.
            items_.push_back(Item::New(fields));
            r.set(slot, Value(static_cast<Object*>(items_.back().get())));
        }
        return r;
    }
    UnderlingInfoFrame* show(const Pet& p) {
        UnderlingInfoFrame* c = card();
        // setList() takes a list of pets, hence the list of one around the record.
        c->setList(Value::list({record(p)}));
        c->showWnd();
        frames(2, 50);
        return c;
    }
    ui::Control* part(const std::string& name) { return control("UnderlingInfoFrame/infoWnd/" + name); }
    std::string image(const std::string& name) {
        ui::Control* c = part(name);
        return c ? c->image() : "<none>";
    }
    bool visible(const std::string& name) {
        ui::Control* c = part(name);
        return c && c->isShown();
    }
    int shownSlots() {
        int n = 0;
        for (int k = 1; k <= 4; ++k) n += visible("skill" + std::to_string(k)) ? 1 : 0;
        return n;
    }
    // Owns the pieces that records point to. Items are only added, so records made earlier in a
    // test stay valid until it ends.
    std::vector<ItemPtr> items_;
};

TEST_F(UnderlingInfoFrameTest, TheSkillsStandInIntimacyOrderCentredWithTheirTips) {
    struct Case {
        std::vector<int64_t> skills;
        std::vector<int64_t> shown;  // slot by slot
        float firstX;
        bool errorLine;
    };
    // The slots stand 114 apart around a fixed middle, so each skill fewer moves the first slot 57
    // to the right: 102 for four, 159 for three, 216 for two and 273 for one. In the last case
    // 2101 takes the second place and 2004, the fifth in order, is dropped with an error line.
    const Case cases[] = {
        {{}, {}, 0, false},
        {{2003, 2001, 2002}, {2001, 2002, 2003}, 159, false},
        {{2004, 2001}, {2001, 2004}, 216, false},
        // A skill without its row ends the row; the slots before it stay where they stand.
        {{2002, 9999}, {2002}, 273, false},
        {{2001, 2002, 2003, 2004, 2101}, {2001, 2101, 2002, 2003}, 102, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skills.size()) + " skills");
        if (c.errorLine) expectErrorLine("more than 4 normal skills");
        UnderlingInfoFrame* frame = show({.skills = c.skills});
        EXPECT_EQ(shownSlots(), static_cast<int>(c.shown.size()));
        // The sizes have to agree before the loop, which looks up every slot from 1 to the
        // expected count in this map.
        ASSERT_EQ(frame->labelNameToSkillId.size(), c.shown.size());
        for (size_t k = 1; k <= c.shown.size(); ++k) {
            EXPECT_EQ(frame->labelNameToSkillId[static_cast<int>(k)], c.shown[k - 1]);
            EXPECT_EQ(image("skill" + std::to_string(k)), "skill_" + std::to_string(c.shown[k - 1]));
            EXPECT_TRUE(visible("skillFrame" + std::to_string(k)));
        }
        if (!c.shown.empty()) {
            EXPECT_FLOAT_EQ(part("skill1")->x(), c.firstX);
            // Only the first frame is shifted against its icon; the second shares the position of
            // its own. The first also uses another picture, kuang03 instead of kuang02, as checked
            // further down.
            EXPECT_FLOAT_EQ(part("skillFrame1")->x(), c.firstX - 3) << "the first frame sits 3 left";
            EXPECT_FLOAT_EQ(part("skillFrame1")->y(), part("skill1")->y() - 3) << "and 3 higher";
            if (c.shown.size() > 1) {
                EXPECT_FLOAT_EQ(part("skill2")->x(), c.firstX + 114);
                EXPECT_FLOAT_EQ(part("skillFrame2")->x(), c.firstX + 114);
                EXPECT_FLOAT_EQ(part("skillFrame2")->y(), part("skill2")->y());
            }
        }
        frame->hideWnd();
    }
    show({.skills = {2003, 2001, 2002}});
    EXPECT_EQ(image("skillFrame1"), "kuang03");
    EXPECT_EQ(image("skillFrame2"), "kuang02");
    auto* tip = window<AwakeSkillHintFrame>("AwakeSkillHintFrame");
    press("UnderlingInfoFrame/infoWnd/skill1");
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->title, "Fox Fire");
    EXPECT_EQ(tip->skillImageName, "skill_2001");
    EXPECT_TRUE(tip->special) << "the first slot's tip wears the special frame";
    EXPECT_FALSE(tip->awake);
    // The first tip is put away and its frames run before the third slot is pressed, so the title
    // and the special flag read next belong to the new tip.
    tip->hideWnd();
    frames(6, 50);
    press("UnderlingInfoFrame/infoWnd/skill3");
    EXPECT_EQ(tip->title, "Shadow Bite");
    EXPECT_FALSE(tip->special);
}

TEST_F(UnderlingInfoFrameTest, StarsNumbersTypeAndRange) {
    struct Case {
        int64_t entry, stage;
        int lit;
        const char* type;
        std::string range;
    };
    // The entry decides the type picture and the range text, the stage only the stars. Entry 301
    // has no range text, and stage 6 lights five stars and reports an error.
    const Case cases[] = {
        {301, 0, 0, "minJie", ""}, {11, 5, 5, "liLiang", "近"}, {15, 3, 3, "zhiLi", "中"}, {12, 6, 5, "minJie", "远"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        if (c.stage > 5) expectErrorLine("awakening stage 6 past the 5 stars");
        UnderlingInfoFrame* frame = show({.entry = c.entry, .stage = c.stage});
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(visible("star" + std::to_string(k)), k <= c.lit) << k;
            // All five backgrounds stay visible whatever the stage; only the lit stars in front of
            // them vary.
            EXPECT_TRUE(visible("starBg" + std::to_string(k)));
        }
        EXPECT_EQ(image("petType"), c.type);
        EXPECT_EQ(part("range")->title(), c.range);
        EXPECT_EQ(part("rangeTitle")->title(), "攻击距离：");
        EXPECT_EQ(part("petLevel")->title(), "LV  33");
        EXPECT_EQ(part("zhanLi")->title(), MakeLongNumberShort(Value(1234567)));
        // The check above compares with the shortener's own result, so this one proves that the
        // number really is shortened. Health, attack and defence are shown in full.
        EXPECT_NE(part("zhanLi")->title(), "1234567");
        EXPECT_EQ(part("hp")->title(), "2400123");
        EXPECT_EQ(part("attack")->title(), "310456");
        EXPECT_EQ(part("defence")->title(), "150789");
        frame->hideWnd();
    }
}

TEST_F(UnderlingInfoFrameTest, TheNameSitsOnAPlateThatFitsIt) {
    struct Case {
        int64_t entry;
        std::string name;
        const char* plate;
        std::string shown;
    };
    // The plate's picture goes with the entry, not the name: both pets of entry 301 get the same
    // one.
    const Case cases[] = {
        {301, "E", "pinZhi_lv", "E"},
        {11, "Sunny the Great Knight of Dawn", "pinZhi_jin", "Sunny the Great Knight of Dawn"},
        {18001, "Drake", "02pinZhi_zi", "Drake"},
        // Another player's name: its tokens show as typed.
        {301, "#redBoss#nor", "pinZhi_lv", "#redBoss#nor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnderlingInfoFrame* frame = show({.entry = c.entry, .name = c.name});
        EXPECT_EQ(cardName(), c.shown);
        ui::Control* plate = part("pinZhi");
        ui::Control* name = part("petName");
        EXPECT_EQ(plate->image(), c.plate);
        EXPECT_FLOAT_EQ(plate->height(), 57);
        EXPECT_FLOAT_EQ(plate->y(), name->y() - 14);
        auto* rich = dynamic_cast<ui::RichDisplayer*>(name);
        float width = 0;
        // The name may break into several rows, and the widest of them sets the width of the
        // plate.
        for (const auto& r : rich->rows()) width = std::max(width, r.width);
        // The text counts as at least 80 wide, with 52 added around it. The single letter is
        // narrower than that, so its plate is 80 + 52 = 132.
        EXPECT_FLOAT_EQ(plate->width(), std::max(width, 80.0f) + 52);
        if (c.name.size() == 1) {
            EXPECT_FLOAT_EQ(plate->width(), 132);
        }
        // A name 100 wide in the card of 640 would start at 270. Its plate, 152 wide, would start
        // at 244, and both would have their middle at 320.
        EXPECT_FLOAT_EQ(name->x(), (640 - width) / 2) << "centred in the card";
        EXPECT_FLOAT_EQ(plate->x() + plate->width() / 2, name->x() + width / 2);
        frame->hideWnd();
    }
}

TEST_F(UnderlingInfoFrameTest, WornPiecesShowWithTipsThatOfferNothingEmptySlotsShowTheirShapes) {
    // The weapon belongs to slot 1 and the shoes to slot 4, which leaves slots 2 and 3 empty
    // between two filled ones.
    UnderlingInfoFrame* frame = show({.pieces = {{"weapon_item", 5001}, {"shoe_item", 5805}}});
    const char* shapes[] = {"Wu_wuQi", "Wu_kuiJia", "Wu_touKui", "Wu_xueZi"};
    // The shape pictures are set for all four slots, worn or not.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(image("equipShape" + std::to_string(k)), shapes[k - 1]);
    EXPECT_EQ(image("equip1"), "item_5001");
    EXPECT_EQ(image("equipQuality1"), GetItemQualityImageNameByEntryId(Value(5001)).image);
    EXPECT_EQ(part("enhance1")->title(), "4");
    EXPECT_EQ(image("equip4"), "item_5805");
    EXPECT_EQ(part("enhance4")->title(), "1") << "no enhance level shows 1";
    for (int k : {2, 3}) {
        EXPECT_EQ(image("equip" + std::to_string(k)), "");
        // An empty slot keeps a plain quality frame but has no item picture and no enhance number.
        EXPECT_EQ(image("equipQuality" + std::to_string(k)), "_kuang_3");
        EXPECT_FALSE(visible("enhance" + std::to_string(k)));
    }
    EXPECT_EQ(frame->equipList.size(), 2u);

    auto* hint = window<ItemHintFrame>("ItemHintFrame");
    press("UnderlingInfoFrame/infoWnd/equip2");
    EXPECT_FALSE(hint->isVisible()) << "an empty slot does nothing";
    press("UnderlingInfoFrame/infoWnd/equip1");
    ASSERT_TRUE(hint->isVisible());
    EXPECT_FALSE(hint->isHeroItem());
    // The button has to exist for the next check to mean anything: it is there, but hidden for a
    // piece that belongs to someone else's pet.
    ASSERT_NE(hint->getDealButton(), nullptr);
    EXPECT_FALSE(hint->getDealButton()->isVisible());
    hint->hideWnd();
    frames(6, 50);

    // A second pet leaves nothing of the first.
    frame->hideWnd();
    // The default `Pet` wears nothing, so any item frame or number still visible would come from
    // the pet shown before.
    show({});
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(image("equipQuality" + std::to_string(k)), "_kuang_3");
        EXPECT_FALSE(visible("enhance" + std::to_string(k)));
    }
    EXPECT_TRUE(frame->equipList.empty());
}

TEST_F(UnderlingInfoFrameTest, TheCardKeepsItsPetAcrossShowsAndItsModelOnlyWhileShown) {
    // Counted before the first show, this is the number the scene has to return to once the card
    // is hidden.
    const size_t actors = scene::Scene::get().actorCount();
    UnderlingInfoFrame* frame = show({.name = "Kept", .skills = {2001}});
    ASSERT_NE(frame->model(), nullptr);
    EXPECT_TRUE(frame->getRootFrame()->isModal());
    frame->setList(Value::list({record({.name = "Other", .skills = {2001, 2002, 2003}, .stage = 3,
                                        .pieces = {{"weapon_item", 5001}, {"cap_item", 5003}}})}));
    // The card is already visible here, so this call does not take up the new list and the old
    // name stays.
    frame->showWnd();
    EXPECT_EQ(cardName(), "Kept") << "a list set while shown waits for the next show";
    press("UnderlingInfoFrame/return");
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(frame->model(), nullptr) << "the model goes at hide";
    // One frame is run before counting, as the figure need not leave the scene at the very moment
    // the card lets go of its model.
    frames(1, 20);
    EXPECT_EQ(scene::Scene::get().actorCount(), actors) << "and its figure with it";
    EXPECT_FALSE(frame->getRootFrame()->isModal());
    // Hidden in between, the card now takes up the list that was waiting.
    frame->showWnd();
    EXPECT_EQ(cardName(), "Other");
    frame->hideWnd();
    // Hiding drops the model but not the pet, so this show has to build a new model from the list
    // it kept.
    frame->showWnd();
    EXPECT_EQ(cardName(), "Other") << "a show without setList shows the same pet";
    EXPECT_NE(frame->model(), nullptr);
    snapshotIfRequested("Ranklist_UnderlingInfoFrame", frame->getRootFrame());
}

TEST_F(UnderlingInfoFrameTest, AShowWithoutAPetDrawsNothing) {
    expectErrorLine("UnderlingInfoFrame.refreshLayer otherPetList is not Exsit");
    // card() is used directly because show() would set a list, and here there must be none when
    // showWnd() runs.
    UnderlingInfoFrame* frame = card();
    frame->showWnd();
    // The window itself still opens; only the pet's skills and model are absent.
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(shownSlots(), 0);
    EXPECT_EQ(frame->model(), nullptr);
}

}  // namespace
}  // namespace rpg::test
