// The first-clear list of the legion dungeons: rows as the server gives them, the clear's moment in
// local time, the emblem, and a shorter list after a longer one.
#include <gtest/gtest.h>

#include <ctime>

#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "core/Format.h"
#include "game/ui/Legion/LegionServerRankFrame.h"
#include "game/ui/Legion/LegionDungeonFixture.h"
#include "support/ScopedTimeZone.h"

namespace rpg::test {
namespace {

constexpr const char* kList = "LegionServerRankFrame/rankScroll/";

class LegionServerRankFrameTest : public LegionDungeonTest {
protected:
    // Shows the window and runs 250 ms for it to slide in. The list is asked for on showing, so a
    // test gives its answer after this call.
    LegionServerRankFrame* open() {
        auto* list = window<LegionServerRankFrame>("LegionServerRankFrame");
        list->showWnd();
        frames(5, 50);
        return list;
    }
    void giveClears(std::vector<SealedGroundRankField> records) {
        deliverAnswer<G2C_FACTIONMAP_RANK>(opCodes::G2C_FACTIONMAP_RANK,
                                           [&](G2C_FACTIONMAP_RANK& m) { m.records = std::move(records); });
    }
    // std::tm counts years from 1900 and months from 0, so 3 January 2027 goes in as 127, 0 and 3.
    // The -1 leaves daylight saving for mktime to work out. The result depends on the process's
    // time zone, so a test that needs a certain zone must set it before the call.
    static int64_t localMoment(int year, int month, int day, int hour, int min, int sec) {
        std::tm t{};
        t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day, t.tm_hour = hour, t.tm_min = min, t.tm_sec = sec;
        t.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&t));
    }
};

TEST_F(LegionServerRankFrameTest, EveryShowAsksAndAnEmptyListHasNoHeight) {
    auto* list = open();
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONMAP_RANKDATA), 1);
    giveClears({});
    EXPECT_EQ(list->rows()->contentHeight(), 0);
    // Without a record there isn't even a hidden row: the control itself is missing.
    EXPECT_EQ(control(std::string(kList) + "rank_item1"), nullptr);
    list->hideWnd();
    open();
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONMAP_RANKDATA), 2);
}

TEST_F(LegionServerRankFrameTest, ARowShowsTheDungeonTheLegionAndTheLocalMomentOfTheClear) {
    ScopedTimeZone zone("CST-8");
    open();
    const int64_t at = localMoment(2027, 1, 3, 9, 5, 7);
    // The dungeons come as 8 and then 2, and the rows keep that order. Emblem 7 becomes the image
    // ending in 07, and the parts of the moment are padded in the same way, so month 1 reads 01.
    giveClears({{8, "Iron Wolves", 7, at}, {2, "Red Hawks", 3, at + 86400}});
    const std::string r = std::string(kList) + "rank_item1/";
    EXPECT_EQ(title(r + "title1"), row(8).get("name").toString());
    EXPECT_EQ(image(r + "boss1"), "pet_18001") << "the first boss of the dungeon";
    EXPECT_EQ(image(r + "emblem1"), "junTuanTBxiao_07");
    EXPECT_EQ(title(r + "legion1"), "Iron Wolves");
    EXPECT_EQ(rich(r + "time1"), format(text("LEGIONHINT49"), "2027", "01", "03", "09", "05", "07"));
    EXPECT_EQ(title(std::string(kList) + "rank_item2/legion2"), "Red Hawks");
    EXPECT_EQ(window<LegionServerRankFrame>("LegionServerRankFrame")->rows()->contentHeight(),
              2 * LegionServerRankFrame::kRowPitch);
}

TEST_F(LegionServerRankFrameTest, AShorterLaterListHidesTheRowsPastItsEnd) {
    open();
    giveClears({{1, "A", 1, kNow}, {2, "B", 2, kNow}, {3, "C", 3, kNow}});
    ASSERT_TRUE(shown(std::string(kList) + "rank_item3"));
    // Rows 2 and 3 were already drawn for the longer list, so they must be hidden again and the
    // height must shrink from three pitches to one.
    giveClears({{4, "D", 4, kNow}});
    EXPECT_EQ(title(std::string(kList) + "rank_item1/legion1"), "D");
    EXPECT_FALSE(shown(std::string(kList) + "rank_item2"));
    EXPECT_FALSE(shown(std::string(kList) + "rank_item3"));
    EXPECT_EQ(window<LegionServerRankFrame>("LegionServerRankFrame")->rows()->contentHeight(),
              LegionServerRankFrame::kRowPitch);
}

TEST_F(LegionServerRankFrameTest, TheModalListSlidesOutAtItsReturnButton) {
    auto* list = open();
    EXPECT_EQ(title("LegionServerRankFrame/title"), text("LEGIONHINT28"));
    ui::Control* frame = control("LegionServerRankFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isModal());
    press("LegionServerRankFrame/return");
    // The slide out takes some frames. Once it is over, the window must have given up its modal
    // hold and its registrations too.
    frames(6, 50);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(frame->isModal());
    EXPECT_TRUE(registrationsOf(list).empty());
}

TEST_F(LegionServerRankFrameTest, AMalformedListChangesNothing) {
    open();
    giveClears({{1, "A", 1, kNow}});
    // The index in the message counts from 1, so records[2] is the second one. The first record of
    // that answer is in order, but the answer is refused as a whole: row 1 keeps A and the stored
    // list keeps its one entry.
    expectErrorLine("G2C_FACTIONMAP_RANK records[2] has dungeon 11");
    giveClears({{2, "B", 2, kNow}, {11, "Far", 1, kNow}});
    EXPECT_EQ(title(std::string(kList) + "rank_item1/legion1"), "A");
    EXPECT_EQ(sealed()->getLegionRank().len(), 1u);
}

}  // namespace
}  // namespace rpg::test
