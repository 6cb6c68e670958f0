/*
 * Checks the launcher's global handles, screen sizes and constants against the running engine. The
 * fixtures choose the engine's options, and the tests then compare gb and the size variables with
 * what eng() reports. One test changes the engine and loads the module again to tell refreshed
 * values from kept ones. The constant tests need no engine and use no fixture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "engine/ui/UiSystem.h"
#include "launch/framework/LaunchDefine.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

class LaunchDefineTest : public test::FrameworkTest {
protected:
    // The options are set in the constructor because gtest runs it before SetUp, where the base
    // fixture does its work. The frame size differs from the design size, so the two cannot be
    // mixed up in the checks.
    LaunchDefineTest() {
        options.platform = engine::Platform::IPhone;
        options.frameWidth = 750;
        options.frameHeight = 1334;
    }
};

TEST_F(LaunchDefineTest, HandlesAreTheEnginesServices) {
    EXPECT_EQ(gb.app, &eng());
    EXPECT_EQ(gb.config, &eng().config());
    EXPECT_EQ(gb.log, &eng().log());
    EXPECT_EQ(gb.report, &eng().reporter());
    // Compared as a pointer, without taking an address, because the engine may have no profiler
    // and then gives null.
    EXPECT_EQ(gb.profiler, eng().profiler());
    EXPECT_EQ(gb.files, &eng().files());
    EXPECT_EQ(gb.target_platform, engine::Platform::IPhone);
    EXPECT_EQ(SCREEN_WIDTH, 750);
    EXPECT_EQ(SCREEN_HEIGHT, 1334);
    // The design size is fixed at 640 by 960 and does not follow the 750 by 1334 frame.
    EXPECT_EQ(DESIGN_WIDTH, 640);
    EXPECT_EQ(DESIGN_HEIGHT, 960);
}

TEST_F(LaunchDefineTest, ReloadFetchesTheServicesAgainAndKeepsWhatLaterLayersSet) {
    int viewport = 0;
    // The address of a local variable serves as a recognisable value that the reload must leave
    // alone.
    gb.main.viewport = &viewport;
    eng().setFrameSize(480, 800);
    // Loading again reads the engine's current state: the screen size goes from 750 by 1334 to 480
    // by 800, while the viewport set above is kept.
    loadLaunchDefineModule();
    EXPECT_EQ(gb.main.viewport, &viewport);
    // The widget system and its root window come from the engine's toolkit.
    EXPECT_EQ(gb.ui_sys, &ui::UiSystem::get());
    EXPECT_EQ(gb.main.root_window, ui::UiSystem::get().rootWindow());
    EXPECT_EQ(gb.log, &eng().log());
    EXPECT_EQ(SCREEN_WIDTH, 480);
    EXPECT_EQ(SCREEN_HEIGHT, 800);
    // The handle points at a local variable, so it is reset before that variable goes out of
    // scope.
    gb.main.viewport = nullptr;
}

// Starts the engine without a profiler, so the handle has to be null.
class NoProfilerDefineTest : public test::FrameworkTest {
protected:
    NoProfilerDefineTest() { options.withProfiler = false; }
};

TEST_F(NoProfilerDefineTest, ProfilerHandleMayBeAbsent) { EXPECT_EQ(gb.profiler, nullptr); }

// Pins the numeric values, so renumbering a constant fails here.
TEST(LaunchConstants, StateIdsWeightsAndModes) {
    EXPECT_EQ(PRECEDURE_VERSION_UPDATE, 19);
    EXPECT_EQ(PRECEDURE_LOADING, 20);
    EXPECT_EQ(PRECEDURE_LOGIN, 22);
    EXPECT_EQ(PRECEDURE_GAME, 25);
    EXPECT_EQ(RESOURCE_WEIGHT_BASE, 10);
    EXPECT_EQ(RESOURCE_WEIGHT_PATCH, 5);
    EXPECT_EQ(SdkMode::Officiail, 1);
    EXPECT_EQ(SdkMode::ThirdPartySDK, 2);
    EXPECT_EQ(BrowserDefine::APP_HOME, "app:home");
    EXPECT_EQ(BrowserDefine::APP_COMMENT, "app:comment");
}

TEST(LaunchConstants, AnalyticsAndSdkCallNamesAreDistinctTexts) {
    // Each value is its own name (the names are spelt out here as the launcher and the SDK use them).
    const std::string_view events[] = {
        SdkEventDefine::ACTIVE_APP, SdkEventDefine::CHECK_VERSION_BEGIN, SdkEventDefine::DOWNLOAD_RES_REJECT,
        SdkEventDefine::LOGIN_CONNET_BEGIN, SdkEventDefine::ENTER_GAMESVR_FINISH};
    const std::string_view expected[] = {"ACTIVE_APP", "CHECK_VERSION_BEGIN", "DOWNLOAD_RES_REJECT",
                                         "LOGIN_CONNET_BEGIN", "ENTER_GAMESVR_FINISH"};
    // The values are compared as text, not by address. The expected names are written out so that
    // a changed spelling, "CONNET" included, is noticed.
    for (size_t i = 0; i < std::size(events); ++i) EXPECT_EQ(events[i], expected[i]);
    EXPECT_EQ(SdkFunctionDefine::QueryVisitorBindState, "QueryVisitorBindState");
    EXPECT_EQ(SdkFunctionDefine::OnEnterGame, "OnEnterGame");
    const std::string_view calls[] = {
        SdkFunctionDefine::SetPlayerInfo,   SdkFunctionDefine::VisitorBind,      SdkFunctionDefine::FBLogin,
        SdkFunctionDefine::FBLogout,        SdkFunctionDefine::FBShare,          SdkFunctionDefine::FBInvite,
        SdkFunctionDefine::FBInviteFriendsInfo, SdkFunctionDefine::LineShareText, SdkFunctionDefine::LineShareImage,
        SdkFunctionDefine::ShowServiceView, SdkFunctionDefine::AddNotification,  SdkFunctionDefine::RemoveNotification,
        SdkFunctionDefine::OnCreateRole,    SdkFunctionDefine::OnLevelUp};
    // A set keeps one copy of equal texts, so two calls sharing a name would make it smaller than
    // the array of 14.
    std::set<std::string_view> distinct(std::begin(calls), std::end(calls));
    EXPECT_EQ(distinct.size(), std::size(calls));
}

}  // namespace
}  // namespace rpg
