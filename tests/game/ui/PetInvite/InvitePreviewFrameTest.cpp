#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/PetInvite/InvitePreviewFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The advance tree over sample advance rows: the fox (301) advances into 18031 and 18030, the latter
// with the hidden gold 18034; the star mage (15) into 18030 alone; the archer (12) into five.
class InvitePreviewFrameTest : public WindowTest {
protected:
    static constexpr int64_t kFox = 301, kMage = 15, kArcher = 12;
    static constexpr int64_t kHawk = 18031, kGolem = 18030, kQueen = 18034;

    void SetUp() override {
        WindowTest::SetUp();
        // Rows in table order, the higher target first.
        advance(kFox, {{kHawk, 0}, {kGolem, kQueen}});
        advance(kMage, {{kGolem, 0}});
        advance(kArcher, {{18032, 0}, {18031, 0}, {18002, 11}, {18007, 0}});
        own(1, kHawk);
    }
    static void advance(int64_t source, const std::vector<std::pair<int64_t, int64_t>>& targets) {
        Value rows = Value::table();
        for (const auto& [target, hidden] : targets) rows.set(target, Value::record({{"hideId", hidden}}));
        GetDataTable("PetAdvanceConfig").set(source, rows);
    }
    static void own(int64_t uid, int64_t entry) {
        PetSystem::getInstance()->setPetInfo(uid, Value::record({{"id", uid}, {"entry", entry}, {"level", 7}}));
    }
    InvitePreviewFrame* preview() { return window<InvitePreviewFrame>("InvitePreviewFrame"); }
    void open(int64_t source) {
        preview()->loadWnd();
        preview()->setSrcPet(Value(source));
        preview()->showWnd();
        frames(3, 100);
    }

    struct Segment {
        float x, y, w, h;
        std::string image;
        bool operator==(const Segment&) const = default;
    };
    // The segments in use, in the pool's order.
    std::vector<Segment> segments() {
        std::vector<Segment> out;
        for (int i = 1; i <= InvitePreviewFrame::kSegments; ++i) {
            ui::Control* c = preview()->elem(InvitePreviewFrame::numbered("line", i));
            if (c->isVisible()) out.push_back({c->x(), c->y(), c->width(), c->height(), c->image()});
        }
        return out;
    }
    std::vector<std::string> shownNames() {
        std::vector<std::string> out;
        for (int k = 1; k <= InvitePreviewFrame::kTargets; ++k)
            if (ui::Control* c = preview()->elem("nameTar" + std::to_string(k)); c->isVisible())
                out.push_back(c->title());
        return out;
    }
};

// Three targets: ascending entries whatever the rows' order, the hidden target added, the middle one
// joined straight down and the outer two by elbows; grey to all, green again to the owned one.
TEST_F(InvitePreviewFrameTest, ThreeTargetsElbowsAtTheSidesAndAStraightMiddle) {
    open(kFox);
    for (const auto& [tip, key] : {std::pair{"tipUp", "PET_INVITE_REVIEW_TIP2"}, std::pair{"tipDown", "PET_INVITE_REVIEW_TIP"}})
        EXPECT_NE(preview()->elem<ui::RichDisplayer>(tip)->plainText().find(Localize_cns(key)), std::string::npos) << tip;
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Stone Golem", "Wind Hawk", "Violet Queen"}));
    EXPECT_EQ(preview()->elem("frameTar1")->x(), 138);
    EXPECT_EQ(preview()->elem("frameTar2")->x(), 256);
    EXPECT_EQ(preview()->elem("frameTar3")->x(), 374);
    const std::string g = "huiDian01", l = "lvDian";
    const std::vector<Segment> expected = {
        {296, 188, 7, 63, g},  {178, 244, 120, 7, g}, {178, 244, 7, 56, g},  // left elbow
        {296, 188, 7, 63, g},  {296, 244, 7, 56, g},                          // straight down
        {296, 188, 7, 63, g},  {296, 244, 120, 7, g}, {414, 244, 7, 56, g},  // right elbow
        {296, 188, 7, 63, l},  {296, 244, 7, 56, l},                          // the owned hawk again
    };
    EXPECT_EQ(segments(), expected);

    // The unowned gold target: a question mark, disabled; the owned one enabled with its head.
    EXPECT_EQ(preview()->elem("headTar3")->image(), "wenHao");
    EXPECT_FALSE(preview()->elem("headTar3")->isEnabled());
    EXPECT_EQ(preview()->elem("frameTar3")->image(), "kuang_5");
    EXPECT_TRUE(preview()->elem("headTar2")->isEnabled());
    EXPECT_EQ(preview()->elem("headTar2")->image(), PetSystem::getInstance()->getPetIconImage(kHawk).first);
    EXPECT_FALSE(preview()->elem("headTar1")->isEnabled());
    snapshotIfRequested("InvitePreviewFrame_three");
}

// One target stands straight below in two segments; a later show of another tree hides the old
// segments and starts the pool again. Four owned targets take 24 segments, and a fifth is left out.
TEST_F(InvitePreviewFrameTest, TheSegmentPoolStartsAgainAtEveryShow) {
    for (int64_t pet : {18032, 18002, 11, 18007}) own(pet, pet);
    open(kArcher);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Sun Knight", "Tide Spirit", "Ember Lion", "Wind Hawk"}));
    EXPECT_EQ(segments().size(), 24u);
    preview()->hideWnd();

    open(kMage);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Stone Golem"}));
    const std::string g = "huiDian01";
    EXPECT_EQ(segments(), (std::vector<Segment>{{296, 188, 7, 63, g}, {296, 244, 7, 56, g}}));
    EXPECT_EQ(preview()->nextSegment, 3);
}

// A tap on a pet opens its card: the owned record, or the placeholder with "?" values for one the
// player lacks (the question-mark target too).
TEST_F(InvitePreviewFrameTest, TappingAPetOpensItsCard) {
    open(kFox);
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    struct Case {
        const char* tap;
        int64_t entry;
        Value level;
    };
    for (const Case& c : {Case{"tapTar2", kHawk, Value(7)}, Case{"tapTar3", kQueen, Value("?")},
                          Case{"tapSrc", kFox, Value("?")}}) {
        SCOPED_TRACE(c.tap);
        ASSERT_TRUE(tap(std::string("InvitePreviewFrame/") + c.tap).ok);
        ASSERT_TRUE(card->isVisible());
        EXPECT_EQ(card->petInfo.get("entry").toInteger(), c.entry);
        EXPECT_EQ(card->petInfo.get("level"), c.level);
        card->hideWnd();
    }
}

// The return control slides the window out to the right in 200 ms, then it hides.
TEST_F(InvitePreviewFrameTest, ReturnSlidesOutThenHides) {
    open(kMage);
    ASSERT_TRUE(tap("InvitePreviewFrame/return").ok);
    frames(1, 100);
    EXPECT_TRUE(preview()->isVisible());
    frames(2, 100);
    EXPECT_FALSE(preview()->isVisible());
}

}  // namespace
}  // namespace rpg::test
