/*
 * Feeds version server replies to the launch helper and checks which answer it then reports. The
 * helper is a singleton that reads its launch switches when it is created, so the tests release it
 * to start afresh. parse() either refuses a reply and keeps the last answer, or takes over its
 * fields and then weighs the answered resource version against the cached one. That comparison can
 * switch on GAME_FRESH, a global which, like the cached version, the fixture resets before each
 * test.
 */
#include "launch/LaunchHelper.h"

#include <gtest/gtest.h>

#include <sstream>

#include "launch/Boot.h"
#include "engine/ConfigStore.h"
#include "launch/framework/LaunchDefine.h"
#include "support/FileHelpers.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

class LaunchHelperTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GAME_FRESH = false;
        // An empty cached version is not newer than the answers used here, so GAME_FRESH stays off
        // unless a test sets a newer one.
        SetCacheResVer("");
        loadLaunchHelperModule();
        // Drops what the setup itself logged, so that logged() speaks for the test alone.
        log().clearLines();
    }
    void TearDown() override {
        // Released while the engine still stands; the next test then gets a new instance with no
        // answer left in it.
        LaunchHelper::releaseInstance();
        GAME_FRESH = false;
        FrameworkTest::TearDown();
    }

    bool parse(const std::string& reply) {
        std::istringstream stream(reply);
        return LaunchHelper::getInstance()->parse(stream);
    }
    LaunchHelper* helper() { return LaunchHelper::getInstance(); }
};

TEST_F(LaunchHelperTest, InitReadsTheLaunchSwitchesWithTheirDefaults) {
    LaunchHelper* shipped = helper();
    EXPECT_TRUE(shipped->isCheckUpdate());
    EXPECT_FALSE(shipped->isMicroUpdate());
    EXPECT_FALSE(shipped->isSeachPkgFirst());
    EXPECT_TRUE(shipped->isCheckServerList());
    EXPECT_EQ(shipped->getLogicErrorUrl(), "");
    // The switches are read on creation, so the changed file below takes effect only in a new
    // instance.
    LaunchHelper::releaseInstance();

    test::writeFile(eng().files().getWritablePath() + "launch.ini",
                    "[launch]\ncheckUpdate=false\nmicroUpdate=true\nseachPkgFirst=true\nserverlist=false\n"
                    "logicErrorUrl=http://127.0.0.1/err\n");
    // The store has already been asked for launch.ini, so it is told to read the file again before
    // the new helper does.
    eng().config().reload("launch.ini");
    LaunchHelper* set = helper();
    EXPECT_FALSE(set->isCheckUpdate());
    EXPECT_TRUE(set->isMicroUpdate());
    EXPECT_TRUE(set->isSeachPkgFirst());
    EXPECT_FALSE(set->isCheckServerList());
    EXPECT_EQ(set->getLogicErrorUrl(), "http://127.0.0.1/err");
}

struct RefusedReply {
    const char* name;
    std::string reply;
    // Whether the refusal also writes a log line. Empty input and an empty array are refused
    // silently.
    bool logged;
};

class LaunchHelperRefusedTest : public LaunchHelperTest, public ::testing::WithParamInterface<RefusedReply> {};

// A refused reply leaves the last answer as it was.
TEST_P(LaunchHelperRefusedTest, RefusesTheReplyAndKeepsTheLastAnswer) {
    // Sets a known answer first; the checks below would notice any field that a refused reply
    // overwrote.
    ASSERT_TRUE(parse(R"({"clientVer":"1.0.0","resourceVer":"1.0.1","resourceUpdateUrl":"http://h/r/"})"));
    log().clearLines();

    EXPECT_FALSE(parse(GetParam().reply));
    EXPECT_EQ(logged("LaunchHelper.parase"), GetParam().logged);
    EXPECT_EQ(helper()->getNewAppVer(), "1.0.0");
    EXPECT_EQ(helper()->getNewResVer(), "1.0.1");
    EXPECT_EQ(helper()->getNewReUrl(), "http://h/r/");
    EXPECT_FALSE(GAME_FRESH);
}

// One bad field refuses the whole reply, even the optional clientVer. "1.0" is unreadable because
// a version needs three numbers. In the last case the padding alone is kVersionAnswerMaxBytes
// long, so the reply is over the limit whatever the other fields take up.
INSTANTIATE_TEST_SUITE_P(
    Replies, LaunchHelperRefusedTest,
    ::testing::Values(RefusedReply{"EmptyArray", "[]", false}, RefusedReply{"Empty", "", false},
                      RefusedReply{"NotJson", "<html>502</html>", true},
                      RefusedReply{"Array", R"([{"resourceVer":"1.0.2"}])", true},
                      RefusedReply{"Truncated", R"({"resourceVer":"1.0.2")", true},
                      RefusedReply{"NumberMember", R"({"resourceVer":102,"resourceUpdateUrl":"http://h/"})", true},
                      RefusedReply{"UnreadableClientVer",
                                   R"({"clientVer":"new","resourceVer":"1.0.2","resourceUpdateUrl":"http://h/"})", true},
                      RefusedReply{"UnreadableResourceVer", R"({"resourceVer":"1.0","resourceUpdateUrl":"http://h/"})",
                                   true},
                      RefusedReply{"LongerThanTheReader",
                                   R"({"resourceVer":"1.0.2","resourceUpdateUrl":"http://h/","pad":")" +
                                       std::string(kVersionAnswerMaxBytes, 'x') + "\"}",
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// The client fields are optional and unknown members are skipped. The suffix in "1.0.2-beta"
// passes the version check and is kept as written.
TEST_F(LaunchHelperTest, AnAnswerWithoutClientVersionIsUsable) {
    EXPECT_TRUE(parse(R"({"resourceVer":"1.0.2-beta","resourceUpdateUrl":"http://h/r/","extra":{"a":1}})"));
    EXPECT_EQ(helper()->getNewAppVer(), "");
    EXPECT_EQ(helper()->getNewAppUrl(), "");
    EXPECT_EQ(helper()->getNewResVer(), "1.0.2-beta");
    EXPECT_FALSE(logged("LaunchHelper.parase"));
}

// A well-formed reply without resourceUpdateUrl also returns false, but unlike a refused one it is
// not logged and its fields replace the old answer.
TEST_F(LaunchHelperTest, MissingResourceFieldsFailButKeepWhatWasRead) {
    EXPECT_FALSE(parse(R"({"clientVer":"2.0.0","clientUpdateUrl":"http://store/","resourceVer":"1.0.3"})"));
    EXPECT_EQ(helper()->getNewAppVer(), "2.0.0");
    EXPECT_EQ(helper()->getNewResVer(), "1.0.3");
    EXPECT_EQ(helper()->getNewReUrl(), "");
    EXPECT_FALSE(logged("LaunchHelper.parase"));
}

struct ReviewCase {
    const char* name;
    std::string cached;
    std::string answered;
    std::string reviewUrl;
    bool review;
};

class LaunchHelperReviewTest : public LaunchHelperTest, public ::testing::WithParamInterface<ReviewCase> {};

// Review mode needs both a cached version above the answered one and a review address. The helper
// then reports the cached version as the new one, leaving no newer version to fetch, and swaps in
// the review address.
TEST_P(LaunchHelperReviewTest, ReviewModeOnlyForANewerCacheWithAReviewAddress) {
    const ReviewCase& c = GetParam();
    SetCacheResVer(c.cached);
    ASSERT_TRUE(parse(R"({"resourceVer":")" + c.answered + R"(","resourceUpdateUrl":"http://h/live/",)" +
                      R"("resReviewUpdateUrl":")" + c.reviewUrl + R"("})"));
    EXPECT_EQ(GAME_FRESH, c.review);
    EXPECT_EQ(helper()->getNewResVer(), c.review ? c.cached : c.answered);
    EXPECT_EQ(helper()->getNewReUrl(), c.review ? c.reviewUrl : "http://h/live/");
}

// 1.0.9 over 1.0.8 switches to review; equal or older versions do not. "junk" cannot be read as a
// version and must not pass for a newer one.
INSTANTIATE_TEST_SUITE_P(Cases, LaunchHelperReviewTest,
                         ::testing::Values(ReviewCase{"NewerCache", "1.0.9", "1.0.8", "http://h/review/", true},
                                           ReviewCase{"NoReviewAddress", "1.0.9", "1.0.8", "", false},
                                           ReviewCase{"EqualVersions", "1.0.8", "1.0.8", "http://h/review/", false},
                                           ReviewCase{"OlderCache", "1.0.7", "1.0.8", "http://h/review/", false},
                                           ReviewCase{"UnreadableCache", "junk", "1.0.8", "http://h/review/", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rpg
