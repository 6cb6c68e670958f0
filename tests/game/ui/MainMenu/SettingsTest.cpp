/*
 * Checks the settings window: which buttons it offers, what its switches read and write, and what
 * it does on showing and hiding. The buttons are collected into numbered slots without gaps, so
 * the number a test presses depends on the conditions set before the window opens. Most switches
 * act at the tap, but refusing friends is sent when the window hides, and then only if the status
 * differs. The server clock runs on a timer that lives as long as the window is shown.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/Device.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/MainMenu/MenuWindowTest.h"
#include "game/ui/MainMenu/SystemSettingFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class SettingsTest : public MenuWindowTest {
protected:
    // GAME_FRESH is a global that several tests turn on. Left set, it would shift the button
    // numbers in whichever test runs next.
    void TearDown() override {
        GAME_FRESH = false;
        MenuWindowTest::TearDown();
    }
    SystemSettingFrame* settings() { return window<SystemSettingFrame>("SystemSettingFrame"); }
    void open() {
        ASSERT_TRUE(Icon_OpenLoadedWindows("SystemSettingFrame"));
        settle();
    }
    void close() {
        press("SystemSettingFrame/return");
        ASSERT_FALSE(settings()->isVisible());
    }
    // Reads the titles in slot order and passes over slots that are absent or hidden, so the
    // result shows both the choice of buttons and their sequence.
    std::vector<std::string> shownButtons() {
        std::vector<std::string> out;
        for (int i = 1; i <= SystemSettingFrame::kButtonSlots; ++i) {
            ui::Control* b = control("SystemSettingFrame/btn_" + std::to_string(i));
            if (b && b->isVisible()) out.push_back(b->title());
        }
        return out;
    }
    ui::CheckBox* sw(const std::string& name) { return box("SystemSettingFrame/" + name); }
};

TEST_F(SettingsTest, ButtonsFollowTheirConditionsInIndexOrder) {
    // Review drops the update notice and the official page; the prize flag and the service setting
    // each add a button at a fixed place in the sequence. The others close up: back to login is
    // btn_3 in the first case and btn_1 in the second.
    const struct {
        bool review, bindPrize, service;
        std::vector<const char*> keys;
    } cases[] = {
        {false, false, false, {"UPDATE_NOTICE", "ENTER_OFFICALWEB", "RETURN_LOGIN", "NOTICE_CONFIG_BTN"}},
        {true, false, false, {"RETURN_LOGIN", "NOTICE_CONFIG_BTN"}},
        {true, true, true, {"RETURN_LOGIN", "ROLE_BING_ACCOUNT", "NOTICE_CONFIG_BTN", "SHOW_SERVICE"}},
        {false, true, true,
         {"UPDATE_NOTICE", "ENTER_OFFICALWEB", "RETURN_LOGIN", "ROLE_BING_ACCOUNT", "NOTICE_CONFIG_BTN", "SHOW_SERVICE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.review ? "review" : "normal") + (c.bindPrize ? " bind" : "") + (c.service ? " service" : ""));
        GAME_FRESH = c.review;
        // The first flag offers the prize for binding, the second tells that the account is bound
        // already. The button needs the first without the second.
        RoleSystem::getInstance()->setBindAccountFlags(c.bindPrize, false);
        sdk().setConfig("ShowServiceInSetting", c.service ? "1" : "0");
        // The conditions are set while the window is closed, since the buttons are collected when
        // it opens.
        open();
        std::vector<std::string> want;
        for (const char* k : c.keys) want.push_back(Localize_cns(k));
        EXPECT_EQ(shownButtons(), want);
        close();
    }
    RoleSystem::getInstance()->setBindAccountFlags(true, true);
    sdk().setConfig("ShowServiceInSetting", "0");
    open();
    EXPECT_EQ(shownButtons().size(), 4u) << "a bound account has no binding button";
    snapshotIfRequested("MainMenu_SystemSettingFrame");
    const size_t calls = sdk().calls().size();
    // Four buttons are collected, so btn_6 has none behind it. The handler is called directly
    // because such a slot cannot be tapped, and it must do nothing.
    settings()->onClickButton(Value::record({{"name", "btn_6"}}));  // beyond the collected buttons
    EXPECT_EQ(sdk().calls().size(), calls);
}

TEST_F(SettingsTest, TheBindingAndServiceButtonsCallTheSdk) {
    // With these three conditions the slots are back to login, binding, notifications and service,
    // which makes binding btn_2 and service btn_4.
    GAME_FRESH = true;
    RoleSystem::getInstance()->setBindAccountFlags(true, false);
    sdk().setConfig("ShowServiceInSetting", "1");
    open();
    press("SystemSettingFrame/btn_2");
    ASSERT_EQ(sdk().callCount("VisitorBind"), 1u);
    EXPECT_EQ(sdk().calls().back().args, "content=" + Localize_cns("VISTORBIND_PRIZE"));
    press("SystemSettingFrame/btn_4");
    EXPECT_EQ(sdk().callCount("ShowServiceView"), 1u);
}

TEST_F(SettingsTest, BackToLoginAsksAndReturnsToTheLoginState) {
    // Puts back to login in the first slot, hence btn_1 below.
    GAME_FRESH = true;
    open();
    press("SystemSettingFrame/btn_1");
    ConfirmFrame* dialog = MsgSystem::getInstance()->confirmDialog;
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->msgData.msg, Localize_cns("RETURN_LOGIN_CONFIRM"));
    EXPECT_EQ(currentState(), PRECEDURE_GAME) << "nothing before the answer";
    press("ConfirmFrame/ok");
    EXPECT_EQ(currentState(), PRECEDURE_LOGIN);
}

TEST_F(SettingsTest, SwitchesReadAndWriteTheirSources) {
    // The box says "hide" while the manager stores "show", so the two are opposite: a stored false
    // ticks the box, and the tap that clears it stores true. The sound switches carry their status
    // over unchanged.
    ActorManager::getInstance()->setShowPlayerStatus(false);
    GameSound::get().setEffectStatus(false);
    open();
    EXPECT_TRUE(sw("hidePlayer")->isChecked()) << "other players hidden";
    EXPECT_TRUE(sw("music")->isChecked());
    EXPECT_FALSE(sw("sound")->isChecked());
    EXPECT_TRUE(sw("autoVoice")->isChecked());

    press("SystemSettingFrame/hidePlayer");
    EXPECT_TRUE(ActorManager::getInstance()->getShowPlayerStatus());
    press("SystemSettingFrame/music");
    EXPECT_FALSE(GameSound::get().getMusicStatus());
    press("SystemSettingFrame/sound");
    EXPECT_TRUE(GameSound::get().getEffectStatus());
    press("SystemSettingFrame/autoVoice");
    EXPECT_FALSE(GameSound::get().getAutoVoicStatus());
    close();
    // Opening again reads the boxes from their sources, which shows that the taps reached them and
    // not just the window.
    open();
    EXPECT_FALSE(sw("hidePlayer")->isChecked());
    EXPECT_FALSE(sw("music")->isChecked()) << "the switches last";
}

TEST_F(SettingsTest, RefuseFriendsIsSentOnHideOnlyWhenChanged) {
    open();
    EXPECT_EQ(sentCount(opCodes::C2G_FRIEND_GET_APPLY_STATUS), 1) << "the status is asked at each show";
    deliverAnswer<G2C_FRIEND_APPLY_STATUS>(opCodes::G2C_FRIEND_APPLY_STATUS, [](G2C_FRIEND_APPLY_STATUS& m) { m.status = 1; });
    EXPECT_TRUE(sw("refuseFriend")->isChecked()) << "the answer refreshes the box";

    // Each case starts from the status the one before it left, beginning with 1. Two toggles
    // return to 1 and send nothing; one toggle gives 0 and sends 0; one more gives 1 and sends 1.
    const struct {
        int toggles;
        int sent;
        int status;  // the status sent, and kept, when one is sent
    } cases[] = {{0, 0, 1}, {2, 0, 1}, {1, 1, 0}, {1, 1, 1}};
    int sentSoFar = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggles);
        // The first case uses the window opened above, the later ones open it again. No further
        // answer is delivered, so the box then shows the status that was kept.
        if (!settings()->isVisible()) open();
        for (int i = 0; i < c.toggles; ++i) press("SystemSettingFrame/refuseFriend");
        EXPECT_EQ(sentCount(opCodes::C2G_FRIEND_SET_APPLY_STATUS), sentSoFar) << "nothing before the hide";
        close();
        // sentCount covers the whole test, so the expectation is a running total.
        sentSoFar += c.sent;
        EXPECT_EQ(sentCount(opCodes::C2G_FRIEND_SET_APPLY_STATUS), sentSoFar);
        if (c.sent) {
            EXPECT_EQ(lastSent(opCodes::C2G_FRIEND_SET_APPLY_STATUS)["status"], Value(c.status));
        }
        EXPECT_EQ(FriendSystem::getInstance()->getApplyStatue(), c.status);
    }
}

TEST_F(SettingsTest, TheServerClockShowsAtOnceAndStopsOnHide) {
    setServerTime(1700000000);
    // Builds the label as the window must: the caption, two spaces and the local time of day. Both
    // sides use the process's own zone and locale, so no fixed text is needed.
    auto expected = [](int64_t seconds) {
        const std::time_t t = static_cast<std::time_t>(seconds);
        std::tm local{};
        localtime_r(&t, &local);
        char text[64] = {};
        std::strftime(text, sizeof text, "%X", &local);
        return Localize_cns("TITLE_SERVER_TIME") + "  " + text;
    };
    // Opened without the open() helper, whose settle() would come before the first reading and
    // could hide a label that starts empty.
    ASSERT_TRUE(Icon_OpenLoadedWindows("SystemSettingFrame"));
    EXPECT_EQ(control("SystemSettingFrame/serverTime")->title(), expected(1700000000)) << "no second's wait";
    frames(1, 1000);
    EXPECT_EQ(control("SystemSettingFrame/serverTime")->title(), expected(GetServerTime()));
    settle();
    // One timer while shown and none after the hide: a timer left running would go on working for
    // a hidden window, and a second one would be added at the next show.
    EXPECT_EQ(timersOf(settings()), 1);
    close();
    EXPECT_EQ(timersOf(settings()), 0);
}

TEST_F(SettingsTest, TheOfficialPageOpensInTheBrowserOrTellsItIsMissing) {
    sdk().setConfig("QD_Key", "plavenet");  // its built-in page is not supplied with this build
    open();
    press("SystemSettingFrame/btn_2");
    EXPECT_TRUE(tipShown(Localize_cns("UNIMPLEMENT_TIPS")));
    EXPECT_TRUE(engine::device().browserCalls().empty());
    // Set while the window stays open: the address is looked up at the press, so the same button
    // now opens the browser instead of showing the tip.
    sdk().setConfig("OfficialUrl", "https://example.com/home");
    press("SystemSettingFrame/btn_2");
    ASSERT_EQ(engine::device().browserCalls().size(), 1u);
    EXPECT_EQ(engine::device().browserCalls().back(), "https://example.com/home");
}

}  // namespace
}  // namespace rpg::test
