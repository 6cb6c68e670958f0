/*
 * Tests the windows that show a pet's card, its linkage level and the list of linked friends,
 * along with the stone slots inside the linkage window. The fixture delivers a roster whose pets
 * differ in linkage level, awakening and slots, and the tests open windows on those records or on
 * placeholders for pets the hero lacks. Control passes from the linkage window to a card, from the
 * card to the friend list, and from a friend's head to that friend's card. The windows keep
 * settings such as the unlock slot, the return type and the role id between shows, so the helpers
 * reset the first two before opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/PetActiveMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Gem/GemInlayFrame.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/Pet/FriendListFrame.h"
#include "game/ui/Pet/PetLinkageFrame.h"
#include "game/ui/Pet/PetLinkageFrameRow.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The roster: the fox (301, linkage level 1, awakening 2, intimacy 250, three stone slots: a stone,
// an open slot and a locked one), the wanderer (18000, level 0, awakening 2, two slots), the golem
// (18030, awakening 1, one locked slot no row opens), the violet queen (18034, awakening 3, at her
// last level, no slot) and the wolf (18032, awakening 0). The hero owns neither 18006 nor 18001.
class PetCardTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        roster();
    }
    // Rebuilds the whole roster and varies only the fox's linkage level, which decides the target
    // level its linkage window shows: level 1 aims at level 2, and level 2 at level 3.
    void roster(double foxLinkage = 1) {
        PetRecordField fox = rosterPet(501, 301, kFoxSkills,
                                       {{"linkageLevel", foxLinkage}, {"activeLevel", 2}, {"maxIntimateRecord", 250}});
        // The value of a slot is the entry of the stone in it, 1 when it is open and empty, or 0
        // when it is locked. Here slot 1100 holds stone 7110, 1101 is open and 1102 is locked.
        fox.tables.push_back({"magicStoneActiveList", "{[1100]=7110, [1101]=1, [1102]=0}"});
        PetRecordField wanderer = rosterPet(502, 18000, kWandererSkills, {{"linkageLevel", 0}, {"activeLevel", 2}});
        wanderer.tables.push_back({"magicStoneActiveList", "{[1100]=1, [1101]=0}"});
        PetRecordField golem = rosterPet(503, 18030, "{}", {{"linkageLevel", 0}, {"activeLevel", 1}});
        golem.tables.push_back({"magicStoneActiveList", "{[1102]=0}"});
        std::vector<PetRecordField> pets = {fox, wanderer, golem,
                                            rosterPet(504, 18034, kSpriteSkills, {{"linkageLevel", 1}, {"activeLevel", 3}}),
                                            rosterPet(505, 18032, "{}", {{"activeLevel", 0}})};
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = pets; });
    }
    // Reads the record the pet system holds now, so after a new roster it must be called again to
    // see the change.
    static Value owned(int64_t entry) { return PetSystem::getInstance()->getPetInfoEntry(entry); }

    DisplayPetInfoFrame* card() { return window<DisplayPetInfoFrame>("DisplayPetInfoFrame"); }
    PetLinkageFrame* linkage() { return window<PetLinkageFrame>("PetLinkageFrame"); }
    FriendListFrame* list() { return window<FriendListFrame>("FriendListFrame"); }
    GemInlayFrame* gems() { return window<GemInlayFrame>("GemInlayFrame"); }

    // Gives null for a name without a control. Tests that use the result directly rely on the
    // control being there.
    static ui::Control* in(BaseWnd* w, const std::string& name) { return w->mElemList[name]; }
    static std::string title(BaseWnd* w, const std::string& name) {
        ui::Control* c = in(w, name);
        return c ? c->title() : "<none>";
    }
    static std::string rich(BaseWnd* w, const std::string& name) {
        auto* c = w->mElemList.get<ui::RichDisplayer>(name);
        return c ? c->plainText() : "<none>";
    }
    static bool shown(BaseWnd* w, const std::string& name) {
        ui::Control* c = in(w, name);
        return c && c->isVisible();
    }
    // The card keeps its unlock slot from show to show, so it is cleared first. Otherwise a slot
    // set earlier would play its effect again.
    void showCard(const Value& record) {
        card()->setUnlockSkill(-1);
        card()->showFrameWithPetInfo(record);
        frames(5, 50);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The frames let the
    // close finish before the card is checked.
    void closeCard() {
        ASSERT_TRUE(tap("DisplayPetInfoFrame/return"));
        frames(5, 50);
        ASSERT_FALSE(card()->isVisible());
    }
    // The return type outlives a close. Setting it to plain keeps an earlier chain from deciding
    // what this window does on return.
    void showLinkage(int64_t entry) {
        linkage()->setReturnType(PetLinkageFrame::kPlain);
        linkage()->showWithPetEntry(entry, 1);
        frames(5, 50);
    }
    // Does not check that the window is hidden, because in a chain the same tap brings up the next
    // pet instead.
    void closeLinkage() {
        frames(5, 50);  // each linked pet's card slides in first
        ASSERT_TRUE(tap("PetLinkageFrame/return"));
        frames(5, 50);
    }
    // The shown friend cells of a row: "entry-image enabled tick" per cell, with the cell's x.
    struct Cell {
        std::string head;
        bool enabled, tick;
        float x;
    };
    // The prefix chooses the row: empty for the linkage window, "panel2_" for the second panel of
    // the list. Hidden slots are skipped, so an index in the result is a place among the shown
    // cells, not a slot number. The x comes from the cell's background, since the head is offset
    // within it.
    static std::vector<Cell> cells(BaseWnd* w, const std::string& prefix) {
        std::vector<Cell> out;
        for (int k = 1; k <= PetLinkageFrameRow::kSlots; ++k) {
            ui::Control* head = in(w, PetLinkageFrameRow::part(prefix, k, "Head"));
            if (!head || !head->isVisible()) continue;
            out.push_back({head->image(), head->isEnabled(), shown(w, PetLinkageFrameRow::part(prefix, k, "Gou")),
                           in(w, PetLinkageFrameRow::part(prefix, k, "Bg"))->pos().x});
        }
        return out;
    }
};

// ---- the card

TEST_F(PetCardTest, ThePlaceholderShowsQuestionMarksAndTheLocksOfItsConfiguredSkills) {
    showCard(pet_records::PetPlaceholderRecord(301));
    EXPECT_EQ(ui::UiSystem::get().activeModal(), card()->getRootFrame()) << "taps beside the card reach nothing";
    EXPECT_EQ(title(card(), "petLevel"), "LV  ?");
    for (const char* value : {"zhanLi", "hp", "attack", "defence"}) EXPECT_EQ(title(card(), value), "?") << value;
    EXPECT_EQ(card()->skillRow().labelNameToSkillId.size(), 4u);
    // A placeholder has reached no intimacy, yet its first skill has no lock.
    EXPECT_FALSE(shown(card(), "jiNeng1Suo"));
    for (const char* lock : {"jiNeng2Suo", "jiNeng3Suo", "jiNeng4Suo"}) EXPECT_TRUE(shown(card(), lock)) << lock;
    EXPECT_EQ(title(card(), "jiNeng2Text2"), "200解锁");
    snapshotIfRequested("DisplayPetInfoFrame_placeholder");
    closeCard();
    // The owned fox: its numbers, its type image and its skills open up to the intimacy it reached.
    showCard(owned(301));
    EXPECT_EQ(title(card(), "petLevel"), "LV  30");
    EXPECT_EQ(title(card(), "zhanLi"), "1000");
    EXPECT_EQ(title(card(), "hp"), "5200");
    EXPECT_EQ(in(card(), "petType")->image(), "minJie");
    // The fox's highest intimacy is 250, which is past the 200 that the second skill asks for but
    // short of the third. So the second lock goes and the third stays.
    EXPECT_FALSE(shown(card(), "jiNeng2Suo"));
    EXPECT_TRUE(shown(card(), "jiNeng3Suo"));
    EXPECT_EQ(rich(card(), "pathText"), "主线关卡掉落");
    snapshotIfRequested("DisplayPetInfoFrame_owned");
}

TEST_F(PetCardTest, ThePlateFollowsTheNameAndTheSpecialMark) {
    struct Case {
        int64_t entry;
        const char* name;
        const char* plate;
        // A width of 0 means the case has no fixed numbers, and only the relations between name
        // and plate are checked.
        float width = 0, plate_w = 0;  // a name of a known width and its plate
    };
    const Case cases[] = {
        {301, "Fox", "02pinZhi_lv"},
        {18006, "Violet Sprite", "pinZhi_zi"},
        {18001, "Golden Drake", "02pinZhi_zi"},
        {18010, "金", "02pinZhi_lan", 24, 132},
        {18031, "紫晶小精灵", "02pinZhi_lan", 120, 172},
    };
    // Clears the special mark on the four other pets so that 18006 stands alone with it. 18001
    // shares its colour suffix but gets the "02" plate, so the two images differ by the mark.
    for (int64_t entry : {301, 18001, 18010, 18031}) GetDataTable("PetConfig").get(entry).set("special", 0);
    // These two names have known widths: one character is 24 wide and five are 120.
    GetDataTable("PetConfig").get(18010).set("Name", "金");
    GetDataTable("PetConfig").get(18031).set("Name", "紫晶小精灵");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showCard(pet_records::PetPlaceholderRecord(c.entry));
        auto* name = card()->mElemList.get<ui::RichDisplayer>("petName");
        ui::Control* plate = in(card(), "pinZhi");
        EXPECT_EQ(name->plainText(), c.name);
        // A name may wrap into several rows, so the widest one sets the width.
        float width = 0;
        for (const auto& row : name->rows()) width = std::max(width, row.width);
        EXPECT_EQ(plate->image(), c.plate);
        // The plate is the name's width, but at least 80, plus 52. A name 24 wide gives 80 + 52 =
        // 132, and one 120 wide gives 172.
        EXPECT_FLOAT_EQ(plate->size().w, std::max(width, 80.0f) + 52);
        EXPECT_FLOAT_EQ(plate->size().h, 57);
        // The name is centred in a space of 280: a width of 24 puts it at 128, with its middle at
        // 140. The plate of 132 around that middle then starts at 74.
        EXPECT_FLOAT_EQ(name->pos().x, (280 - width) / 2);
        EXPECT_FLOAT_EQ(plate->pos().x + plate->size().w / 2, name->pos().x + width / 2);
        EXPECT_FLOAT_EQ(plate->pos().y, name->pos().y - 14);
        if (c.width) {
            EXPECT_FLOAT_EQ(width, c.width);
            EXPECT_FLOAT_EQ(plate->size().w, c.plate_w);
        }
        if (c.entry == 18006) snapshotIfRequested("DisplayPetInfoFrame_special");
        // Each case needs a hidden card, because a show while it is visible does not redraw it.
        card()->onCloseFrame();
    }
}

TEST_F(PetCardTest, AShowWhileShownKeepsTheRecordForTheNextShow) {
    showCard(owned(301));
    // The entry moves on at once while the controls go on showing the fox. The wanderer is drawn
    // only by the show after a close.
    card()->showFrameWithPetInfo(owned(18000));
    frames(2, 50);
    EXPECT_EQ(title(card(), "petLevel"), "LV  30");
    EXPECT_EQ(rich(card(), "petName"), "Fox");
    EXPECT_EQ(card()->petEntry, 18000);
    card()->onCloseFrame();
    card()->showFrameWithPetInfo(owned(18000));
    EXPECT_EQ(rich(card(), "petName"), "Wanderer");
}

TEST_F(PetCardTest, TheSpecialPathStandsUntilAPlainShow) {
    card()->setUnlockSkill(-1);
    // The colour marks do not count as text: the plain text read back below holds just the words
    // between and after them.
    card()->showFrameWithSpecialPetInfo(pet_records::PetPlaceholderRecord(18006), "#orange限时召唤#nor中获得");
    frames(5, 50);
    EXPECT_EQ(rich(card(), "pathText"), "限时召唤中获得");
    card()->onCloseFrame();
    // A plain show drops the special path. 18006 then has an empty one, while the fox shown next
    // has its own.
    showCard(pet_records::PetPlaceholderRecord(18006));
    EXPECT_EQ(rich(card(), "pathText"), "");
    card()->onCloseFrame();
    showCard(owned(301));
    EXPECT_EQ(rich(card(), "pathText"), "主线关卡掉落");
}

TEST_F(PetCardTest, TheUnlockEffectPlaysAtEveryShowThenThePlateFadesAndGrows) {
    auto* box = card()->mElemList.get<ui::AnimBox>("jiNeng2Effect");
    ui::Control* plate = nullptr;
    // Set once, before the loop, so the second pass proves that neither a show nor a close uses it
    // up.
    card()->setUnlockSkill(2);
    for (int show = 1; show <= 2; ++show) {
        SCOPED_TRACE("show " + std::to_string(show));
        card()->showFrameWithPetInfo(owned(301));  // the second show keeps the slot set before the first
        box = card()->mElemList.get<ui::AnimBox>("jiNeng2Effect");
        plate = in(card(), "jiNengJieSuo");
        ASSERT_TRUE(box && plate);
        EXPECT_TRUE(box->isVisible() && box->isPlaying());
        EXPECT_EQ(box->animation(), "jiNengJieSuo");
        EXPECT_FALSE(shown(card(), "jiNeng1Effect"));
        EXPECT_FALSE(plate->isVisible());
        // At 320 the animation still runs, and one more step of 80 ends it. Only then does the
        // plate appear, close to its starting scale of 0.2.
        frames(4, 80);
        EXPECT_TRUE(box->isPlaying());
        frames(1, 80);
        EXPECT_FALSE(box->isVisible());
        EXPECT_TRUE(plate->isVisible());
        EXPECT_LT(plate->scale(), 0.3f);
        // Part of the way in, the alpha lies strictly between its ends. Four more steps bring the
        // plate to full alpha and scale.
        frames(3, 50);
        EXPECT_GT(plate->alpha(), 0);
        EXPECT_LT(plate->alpha(), 255);
        frames(4, 50);
        EXPECT_FLOAT_EQ(plate->alpha(), 255);
        EXPECT_FLOAT_EQ(plate->scale(), 1);
        // The close must put the plate back to scale 0.2 and alpha 0, or the second show would
        // start from a plate already grown.
        card()->onCloseFrame();
        EXPECT_FALSE(plate->isVisible());
        EXPECT_FLOAT_EQ(plate->scale(), 0.2f);
        EXPECT_FLOAT_EQ(plate->alpha(), 0);
    }
    EXPECT_EQ(card()->unlockSkill, 2);

    // Opened by name, as the pay rewards open it: the record shown, without the unlock effect.
    EXPECT_TRUE(WngMrg::getInstance()
                    ->callWindow("DisplayPetInfoFrame", "showCard", pet_records::PetPlaceholderRecord(18006))
                    .truthy());
    EXPECT_EQ(rich(card(), "petName"), "Violet Sprite");
    EXPECT_FALSE(shown(card(), "jiNeng2Effect"));
}

TEST_F(PetCardTest, TheLinkageButtonBuildsTheMapOrAsksTheServer) {
    // Another player's pet: the request, and nothing else until the answer.
    card()->setRoleId(77);
    card()->setUnlockSkill(-1);
    // The second argument marks the pet as another player's. The linkage button then asks the
    // server with the role id set above, instead of building the list from the hero's roster.
    card()->showFrameWithPetInfo(pet_records::PetPlaceholderRecord(18006), true);
    frames(5, 50);
    ASSERT_TRUE(tap("DisplayPetInfoFrame/linkageBtn"));
    const Value request = lastSent(opCodes::C2G_PET_ACTIVE_INFO);
    EXPECT_EQ(request["roleId"].toInteger(), 77);
    EXPECT_EQ(request["petEntry"].toInteger(), 18006);
    EXPECT_TRUE(card()->isVisible());
    EXPECT_FALSE(list()->isVisible());
    deliverAnswer<G2C_PET_ACTIVE_INFO>(opCodes::G2C_PET_ACTIVE_INFO, [](G2C_PET_ACTIVE_INFO& m) {
        m.roleId = 77;
        m.petEntry = 18006;
        // A friend's record is its entry, whether it is owned, its awakening and the awakening
        // needed. So {301, 1, 3, 1} is an owned fox at 3 where 1 is enough. The outer list has one
        // item per linkage level, here two.
        m.levels = {{{{301, 1, 3, 1}, {18000, 1, 1, 1}}}, {{{18001, 1, 2, 2}}}};
    });
    EXPECT_FALSE(card()->isVisible());
    ASSERT_TRUE(list()->isVisible());
    EXPECT_EQ(list()->petEntry, 18006);
    EXPECT_EQ(list()->friendList.len(), 2u);
    // The mark lasts for one request, so the next show of another player's pet passes true again.
    EXPECT_FALSE(card()->isForAllPlayers);
    list()->hideWnd();

    // An answer after the card was hidden opens nothing.
    card()->showFrameWithPetInfo(pet_records::PetPlaceholderRecord(18006), true);
    frames(5, 50);
    ASSERT_TRUE(tap("DisplayPetInfoFrame/linkageBtn"));
    // The close comes between the request and its answer, so the answer finds the card hidden.
    card()->onCloseFrame();
    deliverAnswer<G2C_PET_ACTIVE_INFO>(opCodes::G2C_PET_ACTIVE_INFO, [](G2C_PET_ACTIVE_INFO& m) {
        m.petEntry = 18006;
        m.levels = {{{{301, 1, 3, 1}}}};
    });
    EXPECT_FALSE(list()->isVisible());

    // The own fox after the other player's pet: built here, the role id kept.
    clearSent();
    showCard(owned(301));
    ASSERT_TRUE(tap("DisplayPetInfoFrame/linkageBtn"));
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ACTIVE_INFO), 0);
    EXPECT_EQ(card()->roleId, 77);
    EXPECT_FALSE(card()->isVisible());
    ASSERT_TRUE(list()->isVisible());
    EXPECT_EQ(list()->friendList.len(), 4u);
    // Level 2: the wanderer at 2 of 2, the golem at 1 of 1, the wolf at 0 of 1.
    const Value second = list()->friendList.get(2);
    EXPECT_EQ(second.get(1).get(1).toInteger(), 18000);
    EXPECT_EQ(second.get(3).get(2).toInteger(), 1);
    EXPECT_EQ(second.get(3).get(3).toInteger(), 0);
    // Level 3: 18006 is not the hero's (no stand-in here), so owned 0.
    EXPECT_EQ(list()->friendList.get(3).get(1).get(2).toInteger(), 0);
    list()->hideWnd();

    // A pet without linkage rows does nothing.
    showCard(owned(18032));
    // With no linkage rows there is nothing to list, so the card must not hide itself as it did
    // for the fox.
    ASSERT_TRUE(tap("DisplayPetInfoFrame/linkageBtn"));
    EXPECT_TRUE(card()->isVisible());
    EXPECT_FALSE(list()->isVisible());
}

// ---- the linkage window

TEST_F(PetCardTest, TheLinkageWindowShowsTheCurrentAndTheTargetLevel) {
    struct Case {
        const char* what;
        int64_t entry;
        // The level the fox is given for this case. It changes the result only where the fox
        // itself is shown, as its record is the one that varies.
        double foxLinkage;
        const char* current;
        bool effect;
        const char* header;
        const char* state;
        // A head is enabled when the hero owns the friend, and ticked when its awakening suffices
        // too. The wolf is owned but at awakening 0, so it is enabled without a tick.
        std::vector<bool> enabled, ticks;
        // Cells stand 114 apart around 235. Three give 121, 235 and 349, while two are moved by
        // half a step to 178 and 292.
        std::vector<float> xs;
    };
    const Case cases[] = {
        {"level 0, activated before the level rises", 18000, 1, "当前羁绊：未激活", false, "1级羁绊", "已激活",
         {true}, {true}, {235}},
        {"the last level", 18034, 1, "当前羁绊：1级", true, "1级羁绊", "已激活", {true}, {true}, {235}},
        {"three friends centred", 301, 1, "当前羁绊：1级", true, "2级羁绊", "未激活", {true, true, true},
         {true, true, false}, {121, 235, 349}},
        {"18034 for 18006, an unowned friend", 301, 2, "当前羁绊：2级", true, "3级羁绊", "未激活", {true, false},
         {true, false}, {178, 292}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The roster must arrive before the show, since the window draws its levels from the
        // records it finds then.
        roster(c.foxLinkage);
        showLinkage(c.entry);
        EXPECT_EQ(title(linkage(), "curLevel"), c.current);
        EXPECT_EQ(shown(linkage(), "curEffect"), c.effect);
        EXPECT_EQ(shown(linkage(), "effectStrip"), c.effect);
        EXPECT_EQ(title(linkage(), "levelText"), c.header);
        EXPECT_EQ(title(linkage(), "stateText"), c.state);
        const std::vector<Cell> row = cells(linkage(), "");
        // The sizes must match before the loop reads the expected lists by index.
        ASSERT_EQ(row.size(), c.enabled.size());
        for (size_t k = 0; k < row.size(); ++k) {
            EXPECT_EQ(row[k].enabled, c.enabled[k]) << k;
            EXPECT_EQ(row[k].tick, c.ticks[k]) << k;
            EXPECT_FLOAT_EQ(row[k].x, c.xs[k]) << k;
        }
        if (c.entry == 301 && c.foxLinkage == 1) {
            EXPECT_EQ(rich(linkage(), "curEffect"), "Fox出战时攻击提升5%");
            EXPECT_EQ(title(linkage(), "friend1Stage"), "觉醒二阶");
            // Head and tick keep their offsets from the cell: with its background at 121 the head
            // sits 3 to the left and the tick 58 to the right.
            EXPECT_FLOAT_EQ(in(linkage(), "friend1Head")->pos().x, 118);
            EXPECT_FLOAT_EQ(in(linkage(), "friend1Gou")->pos().x, 179);
            snapshotIfRequested("PetLinkageFrame_stones");
        }
        closeLinkage();
        EXPECT_FALSE(linkage()->isVisible());
    }
    // A pet without linkage rows (the data's fault) shows an empty effect line, never "nil".
    roster(1);
    showLinkage(12);
    EXPECT_EQ(rich(linkage(), "effectText"), "");
    closeLinkage();
}

TEST_F(PetCardTest, ALinkageHeadOpensTheCardOfItsPetOrAPlaceholder) {
    // At level 2 the window aims at level 3, whose friends are 18006, which the hero has only
    // through 18034, and 18001, which the hero lacks.
    roster(2);
    showLinkage(301);
    struct Case {
        const char* control;
        int64_t entry;
        const char* level;
    };
    const Case cases[] = {
        {"PetLinkageFrame/stateWnd/petHeadBtn", 301, "LV  30"},
        {"PetLinkageFrame/conditionWnd/friend1Btn", 18034, "LV  30"},  // 18006 through 18034
        {"PetLinkageFrame/conditionWnd/friend2Btn", 18001, "LV  ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_TRUE(tap(c.control));
        frames(5, 50);
        EXPECT_TRUE(card()->isVisible());
        // For the friend 18006 this is 18034: the card opens on the record of the pet the hero
        // really has. 18001 has no such record and gets the placeholder with its "?".
        EXPECT_EQ(card()->petEntry, c.entry);
        EXPECT_EQ(title(card(), "petLevel"), c.level);
        EXPECT_TRUE(linkage()->isVisible());
        closeCard();
    }
}

TEST_F(PetCardTest, TheActivationChainShowsEachActivatedPetInEntryOrder) {
    // The list is given out of order so that the sequence seen can only come from sorting by
    // entry: 301, 18000, 18034.
    PetSystem::getInstance()->setActivatedList(Value::list({Value::list({18034}), Value::list({301}), Value::list({18000})}));
    linkage()->setReturnType(PetLinkageFrame::kChain);
    // The window starts on a pet outside the list, which makes four pets in all for a list of
    // three.
    linkage()->showWithPetEntry(18030, 0);
    frames(5, 50);
    std::vector<int64_t> seen = {linkage()->petEntry};
    for (int i = 0; i < 3; ++i) {
        // In a chain the return button leads to the next activated pet, so the window is still
        // visible after each of these three closes.
        closeLinkage();
        ASSERT_TRUE(linkage()->isVisible());
        seen.push_back(linkage()->petEntry);
        EXPECT_EQ(linkage()->aheadStage, 0);
    }
    EXPECT_EQ(seen, (std::vector<int64_t>{18030, 301, 18000, 18034}));
    EXPECT_EQ(PetSystem::getInstance()->getActivatedList().len(), 0u);
    // The list is empty now, so this close really hides the window. The return type stays at
    // chain, which is why showLinkage sets it anew.
    closeLinkage();
    EXPECT_FALSE(linkage()->isVisible());
    EXPECT_EQ(linkage()->returnType, PetLinkageFrame::kChain);

    // A show while shown only keeps the entry.
    showLinkage(301);
    linkage()->showWithPetEntry(18000, 1);
    // The header is still the fox's target level although the entry has already become the
    // wanderer's.
    EXPECT_EQ(title(linkage(), "levelText"), "2级羁绊");
    EXPECT_EQ(linkage()->petEntry, 18000);
}

// ---- the stone slots

TEST_F(PetCardTest, TheStoneSlotsShrinkTheWindowAndCentreTheCells) {
    GuideSystem::getInstance()->setFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI, true);
    struct Case {
        int64_t entry;
        // The window is 620 high without slots and 845 with them, and the return button keeps 120
        // above the bottom edge, at 500 or 725.
        float height;
        // Slots stand 120 apart around 235: one at 235, two at 175 and 295, three at 115, 235 and
        // 355.
        std::vector<float> xs;  // the cells' x in the strip, slot by slot
        // An empty name leaves the frame image of that slot unchecked, as for the fox's first
        // slot, which holds a stone.
        std::vector<const char*> frames;
        // The text names the linkage level that opens the slot. The golem's slot is opened by no
        // row, so it reads level 0.
        std::vector<const char*> locks;  // the lock texts of the shown slots ("" unlocked)
    };
    const Case cases[] = {
        {18034, 620, {}, {}, {}},
        {18000, 845, {175, 295}, {"kuang_1", "kuang_1"}, {"", "2级羁绊开启"}},
        {18030, 845, {235}, {"kuang_1"}, {"0级羁绊开启"}},
        {301, 845, {115, 235, 355}, {"", "kuang_1", "kuang_1"}, {"", "", "3级羁绊开启"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        showLinkage(c.entry);
        ui::Control* root = linkage()->getRootFrame();
        EXPECT_FLOAT_EQ(root->size().h, c.height);
        EXPECT_FLOAT_EQ(in(linkage(), "return")->pos().y, c.height - 120);
        EXPECT_EQ(shown(linkage(), "gemStrip"), !c.xs.empty());
        EXPECT_EQ(shown(linkage(), "gemBtn"), !c.xs.empty());
        std::vector<float> xs;
        std::vector<std::string> lockTexts;
        for (int i = 1; i <= 4; ++i) {
            if (!shown(linkage(), PetLinkageFrame::gemPart(i, "Frame"))) continue;
            xs.push_back(in(linkage(), PetLinkageFrame::gemPart(i, "Frame"))->pos().x);
            EXPECT_FLOAT_EQ(in(linkage(), PetLinkageFrame::gemPart(i, "Bg"))->pos().x, xs.back() - 12);
            const bool locked = shown(linkage(), PetLinkageFrame::gemPart(i, "Suo"));
            std::string lockText = locked ? rich(linkage(), PetLinkageFrame::gemPart(i, "LockText")) : "";
            std::erase(lockText, '\n');  // the text wraps in its cell
            lockTexts.push_back(lockText);
            // The x was pushed just above, so size minus one is the place of this slot in the
            // case's lists.
            if (c.frames[xs.size() - 1][0]) {
                EXPECT_EQ(in(linkage(), PetLinkageFrame::gemPart(i, "Frame"))->image(), c.frames[xs.size() - 1]);
            }
        }
        EXPECT_EQ(xs, c.xs);
        // The whole x list has been compared by now, and the lock texts need equal sizes before
        // they are read by index.
        ASSERT_EQ(lockTexts.size(), c.locks.size());
        for (size_t k = 0; k < lockTexts.size(); ++k) EXPECT_EQ(lockTexts[k], c.locks[k]);
        if (c.entry == 18034) snapshotIfRequested("PetLinkageFrame_noStones");
        closeLinkage();
    }
}

TEST_F(PetCardTest, StoneTapsTipsAndMarkers) {
    GuideSystem* guide = GuideSystem::getInstance();
    // Locked function: the button is disabled and the tap beneath it names where it opens.
    guide->setFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI, false);
    showLinkage(301);
    ui::Control* button = in(linkage(), "gemBtn");
    EXPECT_FALSE(button->isEnabled());
    // A finger on the disabled button reaches the tip button beneath it.
    const ui::Rect at = button->screenRect();
    ui::UiSystem::get().tap((at.left + at.right) / 2, (at.top + at.bottom) / 2);
    ASSERT_FALSE(tagTexts().empty());
    EXPECT_EQ(tagTexts().front(), "魔导石将在通关1-6后开启");
    EXPECT_FALSE(gems()->isVisible());
    // A function without its row names nothing, though the fallback stage has one.
    const Value funcs = GetDataTable("FuncInfoConfig");
    // The row is kept so that it can be put back after the tap. The steps below need the function
    // in the table again.
    const Value func = funcs.get(GuideFuncDefine::FIELD_FUNC_MODAOSHI);
    funcs.set(GuideFuncDefine::FIELD_FUNC_MODAOSHI, Value());
    ui::UiSystem::get().tap((at.left + at.right) / 2, (at.top + at.bottom) / 2);
    // Still the one tip from the first tap, so the second tap added none.
    EXPECT_EQ(tagTexts().size(), 1u);
    funcs.set(GuideFuncDefine::FIELD_FUNC_MODAOSHI, func);
    // The stone in slot 1 is not in the store: nothing; once it is, its tips.
    ASSERT_TRUE(tap("PetLinkageFrame/gemStrip/gemIcon1"));
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), nullptr);
    // Stone 7110 is the one in the fox's first slot, and its store id 9 is what the tips must
    // show. The second stone, 7111, is in no slot.
    ItemSystem::getInstance()->setStoreItems(itemRefStore::Gem, {Value::record({{"id", 9}, {"entry", 7110}, {"count", 1}}),
                                                                 Value::record({{"id", 10}, {"entry", 7111}, {"count", 1}})});
    ASSERT_TRUE(tap("PetLinkageFrame/gemStrip/gemIcon2"));  // an open slot holds no stone
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), nullptr);
    ASSERT_TRUE(tap("PetLinkageFrame/gemStrip/gemIcon1"));
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getProperty("id").toInteger(), 9);
    window("ItemHintFrame")->hideWnd();
    // Open function: the marker of the open slot 1101 that a blue stone fits.
    guide->setFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI, true);
    // The window is closed and shown again so that the button and the markers are drawn with the
    // function open.
    closeLinkage();
    showLinkage(301);
    EXPECT_TRUE(in(linkage(), "gemBtn")->isEnabled());
    // A marker needs an open slot with no stone in it. Slot 1 already holds one and slot 3 is
    // locked, which leaves slot 2.
    EXPECT_FALSE(shown(linkage(), "gemMark1"));
    EXPECT_TRUE(shown(linkage(), "gemMark2"));
    EXPECT_FALSE(shown(linkage(), "gemMark3"));
}

TEST_F(PetCardTest, TheStoneButtonHidesTheWindowSoTheChainGoesOnBeneath) {
    GuideSystem::getInstance()->setFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI, true);
    PetSystem::getInstance()->setActivatedList(Value::list({Value::list({18000})}));
    linkage()->setReturnType(PetLinkageFrame::kChain);
    linkage()->showWithPetEntry(301, 0);
    // One step in, the window is still left of its place, and it is already modal. The four steps
    // after it finish the slide, so that the button can be tapped where it belongs.
    frames(1, 50);
    EXPECT_LT(linkage()->getRootFrame()->alignOffset().x, 0) << "slides in from the left";
    EXPECT_EQ(ui::UiSystem::get().activeModal(), linkage()->getRootFrame());
    frames(4, 50);
    ASSERT_TRUE(tap("PetLinkageFrame/gemStrip/gemBtn"));
    frames(2, 50);
    ASSERT_TRUE(gems()->isVisible());
    // The stone window keeps the pet it was opened for, 301, while the linkage window beneath has
    // moved on to 18000. Hiding it counts as a close, and a close in a chain shows the next pet.
    EXPECT_EQ(gems()->selectedEntry(), 301);
    EXPECT_TRUE(linkage()->isVisible());
    EXPECT_EQ(linkage()->petEntry, 18000);
    // The activation window's close shows its caller again.
    frames(5, 50);
    ASSERT_TRUE(tap("GemInlayFrame/return"));
    frames(5, 50);
    EXPECT_FALSE(gems()->isVisible());
    EXPECT_TRUE(linkage()->isVisible());
}

// ---- the linkage list

TEST_F(PetCardTest, TheListMakesAPanelPerLevelAndKeepsThem) {
    // Collects friends' records into one level of the map, the shape in which showFriendList takes
    // them.
    auto level = [](std::vector<Value> records) {
        Value l = Value::table();
        for (Value& r : records) l.push(r);
        return l;
    };
    // With the record's order of entry, owned, awakening and need, the first friend is at 2 of 1
    // and gets a tick. The second is not owned and stands at 0 of 1.
    const Value met = Value::list({18000, 1, 2, 1}), unowned = Value::list({18001, 0, 0, 1});
    struct Case {
        const char* what;
        std::vector<Value> levels;
        int panels;
        float height;
        size_t secondCells;  // the cells shown in the second level's panel
    };
    // A panel is 212 high with 28 between panels and 10 added once: four give 848 + 84 + 10 = 942.
    // The largest case comes first so that the later ones meet panels already made and must hide
    // or refill them.
    const Case cases[] = {
        {"five levels", {level({met}), level({met}), level({met}), level({met}), level({met})}, 5, 5 * 212 + 4 * 28 + 10,
         1},
        {"four levels", {level({met}), level({met, unowned}), level({met}), level({met})}, 4, 942, 2},
        {"a kept panel refilled with fewer friends", {level({met}), level({met})}, 2, 2 * 212 + 28 + 10, 1},
        {"none", {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value map = Value::table();
        for (const Value& l : c.levels) map.push(l);
        list()->showFriendList(301, map);
        frames(5, 50);
        auto* area = list()->mElemList.get<ui::ScrollArea>("friendList");
        EXPECT_FLOAT_EQ(area->contentSize().h, c.height);
        for (int i = 1; i <= 5; ++i) {
            // All five panels made by the first case are still there, but only as many as the case
            // has levels may be shown.
            EXPECT_NE(in(list(), FriendListFrame::panelName(i)), nullptr) << i;
            EXPECT_EQ(shown(list(), FriendListFrame::panelName(i)), i <= c.panels) << i;
        }
        if (c.panels >= 2) {
            // In the third case the second panel held two cells before and now has one friend, so
            // a cell left over would be counted here.
            EXPECT_EQ(cells(list(), "panel2_").size(), c.secondCells);
        }
        if (c.secondCells == 2) {
            // Panels start at 10 and follow every 240, the 212 of a panel plus the gap of 28. The
            // fourth is therefore at 730.
            EXPECT_FLOAT_EQ(in(list(), "panel4")->pos().y, 10 + 3 * 240);
            EXPECT_EQ(title(list(), "panel1_stateText"), "已激活");
            // One friend that is not owned is enough to keep the whole level from being active.
            EXPECT_EQ(title(list(), "panel2_stateText"), "未激活");
            const std::vector<Cell> row = cells(list(), "panel2_");
            ASSERT_EQ(row.size(), 2u);
            EXPECT_TRUE(row[0].enabled && row[0].tick);
            EXPECT_FALSE(row[1].enabled || row[1].tick);
            EXPECT_EQ(title(list(), "panel2_levelText"), "2级羁绊");
            EXPECT_EQ(rich(list(), "panel2_effectText"), "Fox出战时生命提升8%");
            snapshotIfRequested("FriendListFrame");
        }
        ASSERT_TRUE(tap("FriendListFrame/return"));
        frames(5, 50);
        EXPECT_FALSE(list()->isVisible());
    }
}

TEST_F(PetCardTest, AnotherPlayersFriendsOpenTheHerosOwnRecordsOrPlaceholders) {
    Value map = Value::table();
    // The records say that the other player owns all three friends, so each head is enabled,
    // whatever the hero has.
    map.push(Value::list({Value::list({18001, 1, 3, 1}), Value::list({18006, 1, 2, 1}), Value::list({18000, 1, 5, 1})}));
    struct Case {
        int slot;
        int64_t entry;
        const char* level;
    };
    const Case cases[] = {{1, 18001, "LV  ?"}, {2, 18006, "LV  ?"}, {3, 18000, "LV  30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        list()->showFriendList(18006, map);
        frames(5, 50);
        EXPECT_TRUE(in(list(), "panel1_friend" + std::to_string(c.slot) + "Head")->isEnabled());
        ASSERT_TRUE(tap("FriendListFrame/friendList/panel1/panel1_friend" + std::to_string(c.slot) + "Btn"));
        EXPECT_FALSE(list()->isVisible());
        ASSERT_TRUE(card()->isVisible());
        EXPECT_EQ(card()->petEntry, c.entry);
        frames(5, 50);
        // The card looks only at the hero's own roster. 18000 is there and shows level 30, while
        // 18001 is not. 18006 gets a placeholder too: 18034, which replaces it in the linkage
        // window, does not do so here.
        EXPECT_EQ(title(card(), "petLevel"), c.level);
        closeCard();
    }
}

// ---- from the linkage window to a friend's card and back

TEST_F(PetCardTest, FromThePetScreenThroughTheLinkageAndTheListToAFriendsCardAndBack) {
    // The partner button belongs to a function that must be open, and the event then tells the
    // menu that the list of functions has changed.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_BUXIA, true);
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    auto* screen = window<SubordinateInfoFrame>("SubordinateInfoFrame");
    // The entry is chosen before the screen opens, so the linkage button there leads to the fox.
    screen->setShowPetEntry(301);
    ASSERT_TRUE(tap("MainMenuFrame/partner_btn"));
    frames(12, 20);
    ASSERT_TRUE(screen->isVisible());
    ASSERT_TRUE(tap("SubordinateInfoFrame/rootWnd/petLinkageBtn"));
    frames(5, 50);
    ASSERT_TRUE(linkage()->isVisible());
    EXPECT_EQ(linkage()->petEntry, 301);
    snapshotIfRequested("PetLinkageFrame");
    // The result is kept so that a failed tap can print its reason.
    const auto head = tap("PetLinkageFrame/stateWnd/petHeadBtn");
    ASSERT_TRUE(head) << head.reason;
    frames(5, 50);
    ASSERT_TRUE(card()->isVisible());
    ASSERT_TRUE(tap("DisplayPetInfoFrame/linkageBtn"));
    frames(5, 50);
    ASSERT_TRUE(list()->isVisible());
    // The card gives way to the list, whereas the linkage window stays open beneath both.
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(list()->friendList.len(), 4u);
    EXPECT_EQ(title(list(), "panel1_stateText"), "已激活");
    // The wanderer's head of level 1 opens the wanderer's own card.
    ASSERT_TRUE(tap("FriendListFrame/friendList/panel1/panel1_friend1Btn"));
    frames(5, 50);
    EXPECT_FALSE(list()->isVisible());
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(card()->petEntry, 18000);
    EXPECT_EQ(rich(card(), "petName"), "Wanderer");
    closeCard();
    // Closing the friend's card leads back to the linkage window and not to the list, which closed
    // when the head was tapped. It still shows the fox, as the card's change of pet does not reach
    // it.
    EXPECT_TRUE(linkage()->isVisible());
    EXPECT_EQ(linkage()->petEntry, 301);
    closeLinkage();
    EXPECT_FALSE(linkage()->isVisible());
    // The pet screen has been open under the whole path and is what remains at its end.
    EXPECT_TRUE(screen->isVisible());
}

}  // namespace
}  // namespace rpg::test
