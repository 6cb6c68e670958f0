#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/PetEquipMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/ui/Common/MsgWaitingFrame.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Pet/AwakePreviewFrame.h"
#include "game/ui/Pet/PetEquipTest.h"
#include "game/ui/Pet/PetEquipText.h"
#include "game/ui/Pet/PetLinkageFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using pet_equip_text::attributeName;

// The Star set of the lucky cat's first stage, by part (cap, weapon, cloth, belt, shoe, neck).
constexpr int64_t kStage1[6] = {5801, 5802, 5803, 5804, 5805, 5806};

// The awakening window of the lucky cat opened from the pet screen, over 50 ms frames.
class AwakePreviewFrameTest : public PetEquipTest {
protected:
    AwakePreviewFrame* preview() { return window<AwakePreviewFrame>("AwakePreviewFrame"); }
    ui::Control* c(const std::string& name) { return preview()->mElemList[name]; }
    std::string slot(int part, const char* what) { return AwakePreviewFrame::slotName(part) + what; }
    void hold(int64_t quality = opEquipQuality::Gold, int except = 0) {
        for (int p = 1; p <= 6; ++p)
            if (p != except) items()->setItemCount(kStage1[p - 1], quality, 1);
    }
    void show() {
        if (!screen()->isVisible()) open();
        AwakePreviewFrame* w = preview();
        w->setPetEntry(kCat);
        w->setPetId(kCatId);
        w->setOpenType(1);
        w->setNextLevel(0);
        w->setPetDir(0);
        screen()->pushShowWnd("AwakePreviewFrame");
        frames(5, 50);
    }
    std::vector<std::string> lines(const std::string& column) {
        std::vector<std::string> out;
        for (int k = 1; k <= AwakePreviewFrame::kLines; ++k)
            if (ui::Control* l = c(column + "_line" + std::to_string(k)); l && l->isVisible()) out.push_back(l->title());
        return out;
    }
    std::string colorOf(const std::string& name) { return ui::colorText(*c(name)->titleColor()); }
    static std::string named(const char* colour) { return ui::colorText(ui::colorByName(colour)); }
    bool offered() { return c("awakeBtn")->isVisible() && c("awakeLight")->isVisible(); }
    void awakenAnswer(int32_t stage, std::vector<int32_t> activated) {
        deliverAnswer<G2C_PET_ACTIVE_ADVANCE>(opCodes::G2C_PET_ACTIVE_ADVANCE, [&](G2C_PET_ACTIVE_ADVANCE& m) {
            m.petId = kCatId, m.petEntry = kCat, m.activeLevel = stage, m.activated = std::move(activated);
        });
    }
};

// Stage 0: the initial state against stage 1's preview, its values as they read (0.125 is 12.5%,
// 120 is +120), the level need in cyan at level 30.
TEST_F(AwakePreviewFrameTest, StageZeroShowsTheInitialStateBesideStageOne) {
    show();
    EXPECT_EQ(c("title")->title(), " " + Localize_cns("PET_AWAKE"));
    EXPECT_EQ(c("leftTitle")->title(), Localize_cns("PET_INIT_STATE"));
    EXPECT_EQ(c("leftNoEffect")->title(), Localize_cns("HAVE_NO_EFFECT"));
    EXPECT_TRUE(lines("left").empty());
    EXPECT_EQ(c("rightTitle")->title(), format(Localize_cns("AWAKE_STAGE"), 1) + Localize_cns("PREVIEW"));
    EXPECT_EQ(lines("right"), (std::vector<std::string>{attributeName("attack") + "+120",
                                                         attributeName("critical") + "+12.5%"}));
    EXPECT_EQ(c("levelNeed")->title(), Localize_cns("PET_AWAKE_LEVEL_NEED") + "Lv 20");
    EXPECT_EQ(colorOf("levelNeed"), named("cyan"));
    EXPECT_EQ(c("levelLabel")->title(), "LV  30");
    EXPECT_EQ(pet_equip_text::awakeValueText(0.05), "5%");
    EXPECT_TRUE(c("arrow")->isVisible());
    EXPECT_GT(c("ringA")->rotation(), 0) << "the halo rings turn from the show on, one each way";
    EXPECT_LT(c("ringB")->rotation(), 0);
}

// The button is offered only with all six pieces held at the exact quality and the level reached;
// a missing piece shows disabled and unchecked, with the make hint when the forge can make it.
TEST_F(AwakePreviewFrameTest, TheButtonNeedsSixPiecesAtTheirQualityAndTheLevel) {
    struct Case {
        const char* what;
        int64_t quality;
        int missing;  // part position, 0 none
        double level;
        bool offered;
    };
    const std::vector<Case> cases = {
        {"all six, level 30", opEquipQuality::Gold, 0, 30, true},
        {"five of six", opEquipQuality::Gold, 1, 30, false},
        {"all six at another quality", opEquipQuality::Orange, 0, 30, false},
        {"all six, level 15", opEquipQuality::Gold, 0, 15, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        items()->clearState();
        hold(k.quality, k.missing);
        roster({{"level", k.level}});
        show();
        EXPECT_EQ(offered(), k.offered);
        EXPECT_EQ(c("return_btn")->pos().x, k.offered ? 90 : 245);
        EXPECT_EQ(colorOf("levelNeed"), named(k.level < 20 ? "red" : "cyan"));
        const int missing = k.quality == opEquipQuality::Gold ? k.missing : 1;
        if (missing) {
            EXPECT_FALSE(c(slot(missing, "_icon"))->isEnabled());
            EXPECT_FALSE(c(slot(missing, "_gou"))->isVisible());
            // The cap of the Star set is made at the forge from hero level 20.
            EXPECT_EQ(c(slot(1, "_make"))->isVisible(), true);
            EXPECT_FALSE(c(slot(2, "_make"))->isVisible());
        } else {
            for (int p = 1; p <= 6; ++p) EXPECT_TRUE(c(slot(p, "_gou"))->isVisible()) << p;
        }
        preview()->onCloseFrame();
        frames(5, 50);
    }
}

// Awakening: the request with the wait, the success event of another pet ignored, the cat's own
// answer moving the window to stage 1 with its attack; leaving opens the linkage windows, 18006
// before 18010.
TEST_F(AwakePreviewFrameTest, AnAwakeningAndTheLinkagesItActivated) {
    hold();
    show();
    ASSERT_TRUE(offered());
    ASSERT_TRUE(tap("AwakePreviewFrame/awakeBtn").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_ACTIVE_ADVANCE).get("petId").toInteger(), kCatId);
    EXPECT_NE(window<MsgWaitingFrame>("MsgWaitingFrame")->delayShowTimer, 0) << "the wait began";

    deliver(EventDefine::PET_AWAKE_SUCCESS, Value::record({{"petEntry", kKnight}}));
    EXPECT_EQ(preview()->openType, 1) << "another pet's success";
    EXPECT_EQ(c("leftTitle")->title(), Localize_cns("PET_INIT_STATE"));

    awakenAnswer(1, {18010, 18006});
    EXPECT_EQ(window<MsgWaitingFrame>("MsgWaitingFrame")->delayShowTimer, 0) << "the answer ended the wait";
    EXPECT_EQ(pet(kCatId).get("activeLevel").toInteger(), 1);
    EXPECT_EQ(preview()->openType, 2);
    EXPECT_EQ(preview()->nextLevel, 1);
    EXPECT_EQ(c("leftTitle")->title(), format(Localize_cns("AWAKE_STAGE"), 1));
    EXPECT_EQ(c("leftNoEffect")->title(), "");
    EXPECT_EQ(lines("left").size(), 2u);
    EXPECT_EQ(lines("right").size(), 3u) << "stage 2's bonuses";
    EXPECT_TRUE(preview()->attackFlag);
    frames(20, 50);  // the attack of 800 ms ends
    EXPECT_FALSE(preview()->attackFlag);

    ASSERT_TRUE(tap("AwakePreviewFrame/return_btn").ok);
    frames(5, 50);
    EXPECT_FALSE(preview()->isVisible());
    EXPECT_TRUE(screen()->isVisible());
    auto* linkage = window<PetLinkageFrame>("PetLinkageFrame");
    EXPECT_TRUE(linkage->isVisible());
    EXPECT_EQ(linkage->petEntry, 18006);
    EXPECT_EQ(linkage->returnType, PetLinkageFrame::kChain);
    const Value rest = PetSystem::getInstance()->getActivatedList();
    ASSERT_EQ(rest.len(), 1u);
    EXPECT_EQ(rest.get(1).get(1).toInteger(), 18010);
}

TEST_F(AwakePreviewFrameTest, LeavingWithoutASuccessOpensNoLinkage) {
    PetSystem::getInstance()->setActivatedList(Value::list({Value::list({18006})}));
    show();
    ASSERT_TRUE(tap("AwakePreviewFrame/return_btn").ok);
    frames(5, 50);
    EXPECT_FALSE(preview()->isVisible());
    EXPECT_FALSE(window("PetLinkageFrame")->isVisible());
    EXPECT_EQ(PetSystem::getInstance()->getActivatedList().len(), 1u);
}

// The closing row: one column in the middle with the current stage, the max text in place of the
// strip. A stage without a next row is checked before it indexes: the same layout and an error line.
TEST_F(AwakePreviewFrameTest, AFullyAwakenedPetShowsOneColumn) {
    struct Case {
        const char* what;
        double stage;
        const char* error;
    };
    for (const Case& k : {Case{"closing row next", 2, nullptr}, Case{"no next row", 5, "no awakening row after stage 5"}}) {
        SCOPED_TRACE(k.what);
        if (k.error) expectErrorLine(k.error);
        roster({{"activeLevel", k.stage}});
        show();
        EXPECT_TRUE(preview()->fullyAwakened);
        for (const char* hidden : {"leftTitle", "arrow", "separator", "levelNeed", "tipsLine", "awakeBtn"})
            EXPECT_FALSE(c(hidden)->isVisible()) << hidden;
        EXPECT_TRUE(c("maxText")->isVisible());
        EXPECT_EQ(c("rightTitle")->pos().x, 195);
        EXPECT_EQ(c("rightTitle")->title(), format(Localize_cns("AWAKE_STAGE"), static_cast<int64_t>(k.stage)));
        for (int p = 1; p <= 6; ++p) EXPECT_FALSE(c(slot(p, "_icon"))->isVisible()) << p;
        ASSERT_TRUE(tap("AwakePreviewFrame/" + slot(2, "_touch")).ok);
        EXPECT_FALSE(window("FunTipsFrame")->isVisible()) << "an empty slot does nothing";
        if (!k.error) {
            EXPECT_EQ(lines("right").size(), 3u) << "stage 2's bonuses";
            snapshotIfRequested("AwakePreviewFrame_fullyAwakened");
        }
        preview()->onCloseFrame();
        frames(5, 50);
    }
}

// A missing piece hides the window and the pet screen and opens the guide on it; the guide's close
// shows both again. A held piece opens its tips as a shop preview.
TEST_F(AwakePreviewFrameTest, ASlotLeadsToTheGuideOrTheTips) {
    hold(opEquipQuality::Gold, 1);
    show();
    ASSERT_TRUE(tap("AwakePreviewFrame/" + slot(1, "_touch")).ok);
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    ASSERT_TRUE(guide->isVisible());
    EXPECT_FALSE(preview()->isVisible());
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_EQ(guide->getEvent(), "item");
    EXPECT_EQ(guide->getEventId().toInteger(), 5801);
    EXPECT_EQ(guide->getQuality().toInteger(), opEquipQuality::Gold);
    EXPECT_EQ(guide->getLevelCallers(),
              (std::vector<std::string>{"SubordinateInfoFrame", "AwakePreviewFrame"}));
    EXPECT_EQ(guide->getNeedItemFinish().get(1).toInteger(), 5801);
    EXPECT_EQ(guide->getNeedItemFinish().get(3).toInteger(), opEquipQuality::Gold);
    guide->onClickReturn(Value());
    frames(5, 50);
    EXPECT_TRUE(screen()->isVisible());
    EXPECT_TRUE(preview()->isVisible());

    frames(5, 50);  // shown again, it slides in again
    ASSERT_TRUE(tap("AwakePreviewFrame/" + slot(2, "_touch")).ok);
    EXPECT_TRUE(window("ItemHintFrame")->isVisible());
    ASSERT_TRUE(items()->shownItem());
    EXPECT_EQ(items()->shownItem()->getEntryId(), 5802);
    EXPECT_EQ(items()->shownItem()->getQuality(), opEquipQuality::Gold);
}

// Another player's pet is shown read-only, for one showing; the pet screen's next opening shows
// the player's own pet.
TEST_F(AwakePreviewFrameTest, AnotherPlayersPetIsReadOnlyForOneShowing) {
    hold();
    open();
    AwakePreviewFrame* w = preview();
    Value other = Value::record({{"entry", kCat}, {"name", "their cat"}, {"level", 60}, {"activeLevel", 0}});
    w->setPetEntry(kCat);
    w->setPetId(999);
    w->setOpenType(1);
    w->setNextLevel(0);
    w->setPetOwnType(2);
    w->setOtherPetDate(other);
    screen()->pushShowWnd("AwakePreviewFrame");
    frames(5, 50);
    EXPECT_EQ(c("levelLabel")->title(), "LV  60");
    EXPECT_EQ(c("nameLabel")->title(), "their cat");
    EXPECT_FALSE(offered()) << "not the hero's pet";
    w->onCloseFrame();
    frames(5, 50);
    EXPECT_EQ(w->ownType, 1);
    EXPECT_TRUE(w->otherPet.isNil());

    show();
    EXPECT_EQ(c("levelLabel")->title(), "LV  30");
    EXPECT_TRUE(offered());
    snapshotIfRequested("AwakePreviewFrame_ready");
}

}  // namespace
}  // namespace rpg::test
