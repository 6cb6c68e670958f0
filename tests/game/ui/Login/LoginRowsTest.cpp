/*
 * Checks the rows that LoginUIUtil builds for the login windows: where their parts lie, how they
 * look, what happens when a prefix is used twice and how touches pass through them. The fixture
 * shows LoginRecentFrame and hands it to the builders as host. Each part is then found in the
 * host's mElemList under the row's prefix and a suffix, such as "probe_label1".
 */
#include "game/ui/Login/LoginUIUtil.h"
#include "game/ui/Login/LoginRecentFrame.h"
#include "game/ui/Login/LoginWindowTest.h"

namespace rpg::test {
namespace {

// The rows are built into a loaded login window, as the windows build theirs in their load.
class LoginRowsTest : public LoginWindowTest {
protected:
    void SetUp() override {
        LoginWindowTest::SetUp();
        wm().showWindow("LoginRecentFrame");
        host = window<LoginRecentFrame>("LoginRecentFrame");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use host
        // without checking it.
        ASSERT_TRUE(host && host->isLoaded());
    }
    ui::Control* c(const std::string& name) { return host->mElemList[name]; }
    LoginRecentFrame* host = nullptr;
};

TEST_F(LoginRowsTest, EachKindOfRowPlacesItsControlsByTheRowsProportions) {
    const float w = 400;
    ui::Control* server = LoginUIUtil::createLoginServerItem("probe", 5, 6, w, 50, host);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server, c("probe_bg"));
    EXPECT_EQ(server->height(), 70) << "a server row is 70 high whatever is asked";
    EXPECT_EQ(server->x(), 5);
    EXPECT_EQ(server->y(), 6);
    // The labels take 0.69 of the row's height and are centred: 10.85 above, 48.3 for the label
    // and 10.85 below make 70.
    const float wy = (1 - 0.69f) * 70 / 2;
    struct Case {
        const char* suffix;
        float x, y, w, h;
    };
    // With a width of 400 the name runs from 108 to 376 and the badge from 316 to 376, so both end
    // at the same right edge. The state icon is 20 high and centred at 25. The background has a
    // fixed height of 50 and sits 3 lower than the name.
    for (const Case& k : {Case{"_label1", 0.03f * w, wy, 0.23f * w, 0.69f * 70},
                          Case{"_label2bg", 0.27f * w, wy + 3, 0.67f * w, 50},
                          Case{"_label2", 0.27f * w, wy, 0.67f * w, 0.69f * 70},
                          Case{"_icon", 0.027f * w, 25, 20, 20}, Case{"_icon2", 0.79f * w, 0, 60, 40}}) {
        ui::Control* part = c(std::string("probe") + k.suffix);
        ASSERT_NE(part, nullptr) << k.suffix;
        EXPECT_EQ(part->parent(), server) << k.suffix;
        EXPECT_FLOAT_EQ(part->x(), k.x) << k.suffix;
        EXPECT_FLOAT_EQ(part->y(), k.y) << k.suffix;
        EXPECT_FLOAT_EQ(part->width(), k.w) << k.suffix;
        EXPECT_FLOAT_EQ(part->height(), k.h) << k.suffix;
    }
    EXPECT_EQ(c("probe_icon")->image(), "baoMan");
    EXPECT_EQ(c("probe_label1")->titleColor(), ui::colorByName("oldlace"));
    EXPECT_EQ(c("probe_label2")->titleColor(), ui::colorByName("cyan"));
    EXPECT_TRUE(c("probe_icon2")->touchPassThrough());

    // Unlike a server row, an edit row keeps the height asked for, so its margin is 0.31 * 60 / 2
    // = 9.3 and the box lies at 113, 17.3.
    ui::Control* edit = LoginUIUtil::createLoginEditItem("typed", 0, 0, w, 60, host);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->height(), 60);
    const float ewy = (1 - 0.69f) * 60 / 2;
    ui::Control* box = c("typed_edit");
    ASSERT_NE(dynamic_cast<ui::Edit*>(box), nullptr);
    EXPECT_FLOAT_EQ(box->x(), 0.27f * w + 5);
    EXPECT_FLOAT_EQ(box->y(), ewy + 8);
    EXPECT_EQ(box->font(), "ht_24_cc");
    EXPECT_EQ(c("typed_label1")->font(), "ht_24_rc_stroke");
    EXPECT_EQ(c("typed_label1")->titleColor(), ui::colorByName("white"));

    ASSERT_NE(LoginUIUtil::createLoginLabelItem("shown", 0, 0, w, 70, host), nullptr);
    EXPECT_EQ(c("shown_label1")->titleColor(), ui::colorByName("oldlace"));
    EXPECT_EQ(c("shown_label2")->titleColor(), ui::colorByName("white"));
    EXPECT_FALSE(host->mElemList.contains("shown_edit"));
    EXPECT_FALSE(host->mElemList.contains("shown_icon"));
}

TEST_F(LoginRowsTest, ARowBuiltAgainUnderItsPrefixReplacesTheEntriesOfTheFirst) {
    ui::Control* first = LoginUIUtil::createLoginServerItem("again", 0, 0, 415, 70, host);
    // Once the first row is released this pointer serves only as an address to compare with and
    // must not be read through.
    ui::Control* firstName = c("again_label2");
    first->release();
    ui::Control* second = LoginUIUtil::createLoginServerItem("again", 0, 100, 415, 70, host);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(c("again_bg"), second);
    EXPECT_NE(c("again_label2"), firstName);
    EXPECT_EQ(c("again_label2")->parent(), second);
}

TEST_F(LoginRowsTest, ATouchOnTheNewServerBadgeReachesTheNameBeneathIt) {
    LoginUIUtil::createLoginServerItem("badge", 10, 400, 415, 70, host);
    int clicks = 0;
    c("badge_label2")->subscribeEvent(ui::UiEvent::MouseUp, [&](const Value&) { ++clicks; });
    const ui::Rect r = c("badge_icon2")->screenRect();
    // The point must lie on both controls. The badge covers 0 to 40 of the row's height and the
    // name starts at 10.85, so 5 above the badge's bottom hits both, while a tap near its top
    // would miss the name.
    ui::UiSystem::get().tap(r.left + 5, r.bottom - 5);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rpg::test
