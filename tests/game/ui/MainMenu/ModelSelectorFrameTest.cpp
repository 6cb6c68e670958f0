#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/MainMenu/HeroProfileFixture.h"
#include "game/ui/MainMenu/ModelSelectorFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

const std::string kSel = "ModelSelectorFrame/";

// The sample looks: 18000 and 18001 base, 18002 owned-pet (level 20, needs the pet 18002), 18006 item
// (addBody), 18007 arena first, 18010 VIP 2 at level 35, 18030 VIP 3, 18034 tournament first. The
// sample hero is level 30, VIP 0, look 18000, and owns no pet of these.
class ModelSelectorFrameTest : public HeroProfileTest {
protected:
    void TearDown() override {
        HeroProfileTest::TearDown();
        resetDataTables();
    }
    ModelSelectorFrame* selector() { return window<ModelSelectorFrame>("ModelSelectorFrame"); }
    void open(const Value& arena = 0, const Value& tournament = 0) {
        openCard();
        selector()->setChampionAndWudouResult(arena, tournament);
        selector()->loadWnd();
        selector()->ShowAction();
        card()->pushShowWnd("ModelSelectorFrame", false);
        settle();
    }
    std::string look(int64_t body, const char* part) {
        return kSel + "backdrop/looks/pet_" + std::to_string(body) + "_btn" +
               (std::string(part) == "btn" ? "" : "/pet_" + std::to_string(body) + "_" + part);
    }
    bool locked(int64_t body) { return visible(look(body, "lock")); }
    // Scrolls the look into view and taps its button, or its lock when that shows.
    void tapLook(int64_t body) {
        auto* area = dynamic_cast<ui::ScrollArea*>(control(kSel + "backdrop/looks"));
        ASSERT_NE(area, nullptr);
        area->scrollTo(0, control(look(body, "btn"))->y());
        auto r = tap(locked(body) ? look(body, "lock") : look(body, "btn"));
        ASSERT_TRUE(r.ok) << r.reason;
    }
    void own(std::vector<int64_t> entries) {
        Value pets = Value::table();
        int64_t uid = 900;
        for (int64_t e : entries) pets.set(std::to_string(uid), Value::record({{"id", uid}, {"entry", e}})), ++uid;
        PetSystem::getInstance()->setPetList(pets);
        deliver(EventDefine::PET_UPDATE);
    }
};

TEST_F(ModelSelectorFrameTest, GroupsFollowTheirOrderAndLooksTheirSort) {
    EXPECT_EQ(ModelSelectorFrame::typeOrder({4, 3, 5, 2, 1, 0, 2}), (std::vector<int64_t>{0, 1, 2, 5, 3, 4}));
    EXPECT_EQ(ModelSelectorFrame::typeOrder({7, 5, 3, 6, 2}), (std::vector<int64_t>{2, 5, 3, 6, 7}));
    std::vector<int64_t> base;
    for (const Value& r : ModelSelectorFrame::sortedLooks(0)) base.push_back(r.get("bodyId").toInteger());
    EXPECT_EQ(base, (std::vector<int64_t>{18000, 18001})) << "equal VIP, level and quality: by bodyId";
    std::vector<int64_t> vip;
    for (const Value& r : ModelSelectorFrame::sortedLooks(2)) vip.push_back(r.get("bodyId").toInteger());
    EXPECT_EQ(vip, (std::vector<int64_t>{18010, 18030})) << "by VIP level first";

    open();
    const float header0 = control(kSel + "backdrop/looks/header_0")->y();
    float last = header0;
    for (int type : {1, 2, 5, 3, 4}) {
        const float y = control(kSel + "backdrop/looks/header_" + std::to_string(type))->y();
        EXPECT_GT(y, last) << type;
        last = y;
    }
    EXPECT_EQ(title(kSel + "backdrop/looks/header_5"), Localize_cns("AVAILABLE_WHEN_PROP_UNLOCK"));
    EXPECT_EQ(control(look(18010, "vip"))->image(), "VIP2");
    EXPECT_EQ(control(look(18000, "vip")), nullptr) << "no badge without a VIP level";
    // A group of two is centred on its own width: the first look stands right of the four-wide block's start.
    EXPECT_GT(control(look(18000, "btn"))->x(), 10.0f);
}

TEST_F(ModelSelectorFrameTest, FiveLooksLieFourInARowAndOneFromTheLeft) {
    // Five looks of one kind, by a table of the test's own.
    GetDataTable("BodyChangeConfig").set(18100, Value::record({{"bodyId", 18100}, {"type", 6}, {"vipLevel", 0}, {"plrLevel", 1}}));
    for (int64_t b : {18101, 18102, 18103, 18104})
        GetDataTable("BodyChangeConfig").set(b, Value::record({{"bodyId", b}, {"type", 6}, {"vipLevel", 0}, {"plrLevel", 1}}));
    open();
    const float y0 = control(look(18100, "btn"))->y();
    EXPECT_FLOAT_EQ(control(look(18103, "btn"))->y(), y0);
    EXPECT_GT(control(look(18104, "btn"))->y(), y0);
    EXPECT_FLOAT_EQ(control(look(18104, "btn"))->x(), control(look(18100, "btn"))->x()) << "the fifth starts at the left";
    EXPECT_EQ(title(kSel + "backdrop/looks/header_6"), "") << "an unknown kind has no header text";
}

TEST_F(ModelSelectorFrameTest, LocksAndTapsAreTwoTests) {
    saveRecord(opSaveRecordKey::addBody, Value::list({18006}));
    // An arena look above the hero's level: the lock reads the first place alone, the tap the level first.
    GetDataTable("BodyChangeConfig").set(18031, Value::record({{"bodyId", 18031}, {"type", 3}, {"vipLevel", 0}, {"plrLevel", 50}}));
    open(1, 0);
    snapshotIfRequested("ModelSelectorFrame");
    struct Case {
        const char* what;
        int64_t body;
        bool lock;
        std::string tip;  // "" sends the look
    } cases[] = {
        {"a base look without its own pet shows the lock, yet the tap sends", 18001, true, ""},
        {"owned-pet look without the pet: lock and the condition", 18002, true, "拥有潮汐之灵后可用"},
        {"item look unlocked by the record", 18006, false, ""},
        {"arena first passed in as 1", 18007, false, ""},
        {"tournament first passed in as 0", 18034, true, Localize_cns("WUDOU_FIRST_CAN_USE")},
        {"VIP look below the VIP level", 18030, true, Localize_cns("CHANGE_MODEL_TIPS")},
        {"arena look open by the first place, refused by the level", 18031, false, Localize_cns("CHANGE_MODEL_TIPS")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(locked(c.body), c.lock);
        if (!selector()->isVisible()) open(1, 0);
        clearSent();
        tapLook(c.body);
        if (c.tip.empty()) {
            EXPECT_EQ(lastSent(opCodes::C2G_ROLE_APPEAR).get("petEntry").toInteger(), c.body);
            EXPECT_FALSE(selector()->isVisible()) << "closes at once";
        } else {
            EXPECT_EQ(sentCount(opCodes::C2G_ROLE_APPEAR), 0);
            EXPECT_TRUE(tipShown(c.tip)) << c.tip;
            EXPECT_TRUE(selector()->isVisible());
        }
    }
    // VIP 2 reaches 18010's VIP level but not its hero level: no lock, yet the tap refuses.
    updateHero(Value::record({{"VIP_level", 2}}));
    if (selector()->isVisible()) selector()->popShowWnd();
    open(1, 0);
    EXPECT_FALSE(locked(18010));
    clearSent();
    tapLook(18010);
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_APPEAR), 0);
    EXPECT_TRUE(tipShown(Localize_cns("CHANGE_MODEL_TIPS")));
    // Owning the pet lifts the lock of its look at the next PET_UPDATE.
    own({18002});
    EXPECT_FALSE(locked(18002));
}

TEST_F(ModelSelectorFrameTest, TheCurrentLookGivesTheTipSendsNothingAndCloses) {
    open();
    tapLook(18000);
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_APPEAR), 0);
    EXPECT_TRUE(tipShown(Localize_cns("PET_MODEL_CHANGE_SUCCESS")));
    EXPECT_FALSE(selector()->isVisible());
    EXPECT_FALSE(selector()->getRootFrame()->isVisible());
    EXPECT_FALSE(selector()->getRootFrame()->isModal());
    EXPECT_TRUE(card()->isVisible()) << "the card shows again";
    saveRecord(opSaveRecordKey::addBody, Value());
    open();
    EXPECT_TRUE(locked(18006)) << "no unlock record locks the item look";
}

}  // namespace
}  // namespace rpg::test
