// The login state against the in-process login and game server over loopback: the windows as the
// player meets them, the game logic's flow between them, and what a refusal, a closed connection or
// a malformed answer leaves behind.
#include <gtest/gtest.h>
#include "TestPaths.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "engine/StoreSdk.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/SecureStorage.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/messages/TournamentMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Campaign/CampaignInfoFrame.h"
#include "game/ui/Fight/FightPrizeFrame.h"
#include "game/ui/Team/TeamFrame.h"
#include "game/ui/Team/TeamHeroListFrame.h"
#include "game/ui/Team/TeamMemberFrame.h"
#include "game/ui/Team/TeamPopOptionFrame.h"
#include "launch/SdkHelper.h"
#include "launch/framework/Event.h"
#include "support/FileHelpers.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using Fault = tools::GameServer::Fault;
using FaultKind = tools::GameServer::FaultKind;

class LoginFlowTest : public WindowTest {
protected:
    LoginFlowTest() {
        startState = PRECEDURE_LOADING;  // the login state starts on the first frame, with the settings below
        withSampleState = false;
        liveLogin = true;
    }
    void SetUp() override {
        stateDir = makeTempDir("rpg-login-flow");
        tools::GameServer::Options o;
        o.stateDir = stateDir;
        o.serversFile = std::string(RPG_SOURCE_DIR) + "/data/game-server/servers.csv";
        o.heroFile = std::string(RPG_SOURCE_DIR) + "/data/game-server/hero.csv";
        o.dataDir = std::string(RPG_SOURCE_DIR) + "/data/game-server";
        o.passwordRounds = 10000;
        server = std::make_unique<tools::GameServer>(o);
        ASSERT_TRUE(server->start()) << server->error();
        WindowTest::SetUp();
        if (!SdkHelper::Class()) loadSdkHelperModule();  // the launcher's bridge, which game tests leave out
        SdkHelper::releaseInstance();
        engine::storeSdk().setConfig("IsOfficialLogin", "true");
        engine::storeSdk().setConfig("LoginUrl", server->loginUrl());
        // What the player is told, as the tip system gets it.
        WindowHooks& hooks = windowHooks();
        auto tip = hooks.addTagTips;
        auto dialog = hooks.confirmDialogYes;
        hooks.addTagTips = [this, tip](const std::string& text) { tips.push_back(text), tip(text); };
        hooks.confirmDialogYes = [this, dialog](const std::string& text) { dialogs.push_back(text), dialog(text); };
        enteredHandler = makeEventHandler([this](Object*, const Value&) { ++entered; });
        RegisterEvent(EventDefine::HERO_ENTER_GAME, enteredHandler, nullptr);
        frames(1, 16);
    }
    void TearDown() override {
        UnRegisterEvent(EventDefine::HERO_ENTER_GAME, enteredHandler, nullptr);
        WindowTest::TearDown();
        SdkHelper::releaseInstance();
        server->stop();
        std::error_code ec;
        std::filesystem::remove_all(stateDir, ec);
    }

    bool shown(const std::string& name) { return windowHooks().isWindowShown(name); }
    bool waitFor(const std::function<bool()>& done, int wallMs = kWaitMs) { return eng().pumpUntil(done, wallMs); }
    bool waitShown(const std::string& name) { return waitFor([&] { return shown(name); }); }
    // Taps as a player does: once the control takes the touch. An answer or a state change that
    // shows a window may still hold the input for some frames (its waiting mark, a slide in), and on
    // a loaded machine the answers that end that hold come later than the window.
    void tapOk(const std::string& path) {
        waitFor([&] { return ui::testing::tapProblem(control(path)).empty(); });
        auto tapped = tap(path);
        ASSERT_TRUE(tapped) << path << ": " << tapped.reason;
    }
    void type(const std::string& path, const std::string& text) {
        tapOk(path);
        auto* edit = dynamic_cast<ui::Edit*>(control(path));
        ASSERT_NE(edit, nullptr) << path;
        edit->setText(text);
    }
    std::string text(const std::string& key) { return Localize_cns(key); }

    // A new account typed into the account window, registered, and back at the panel with the
    // server list in.
    void registerAccount(const std::string& account, const std::string& password) {
        ASSERT_TRUE(waitShown("LoginAuthFrame"));
        type("LoginAuthFrame/account_bg/account_edit", account);
        type("LoginAuthFrame/psw_bg/psw_edit", password);
        tapOk("LoginAuthFrame/login_btn");
        ASSERT_TRUE(waitShown("LoginRegisterFrame"));
        tapOk("LoginRegisterFrame/register_btn");
        ASSERT_TRUE(waitFor([&] { return shown("LoginRecentFrame") && LoginSystem::getInstance()->getServerConfig().len(); }));
    }
    // From the panel: the role creation with its suggested name, into the game.
    void makeRoleAndEnter() {
        tapOk("LoginRecentFrame/enter_btn");
        ASSERT_TRUE(waitShown("LoginRoleSpecFrame"));
        tapOk("LoginRoleSpecFrame/cfm_btn");
        ASSERT_TRUE(waitFor([&] { return currentState() == PRECEDURE_GAME; }));
        // The entry's own requests hold the screen's input until they are answered, which on a
        // loaded machine comes some frames after the state change: a player waits for it too.
        ASSERT_TRUE(waitFor([] { return !GameNetDispatcher::getInstance()->isWaiting() && ui::UiSystem::get().touchesOn(); }));
    }

    // The battle's rounds on the fight clock until `done`, each answer waited for as it comes
    // (`each` runs after every frame).
    void playRounds(const std::function<bool()>& done, const std::function<void()>& each = {}) {
        FightSystem* fight = FightSystem::getInstance();
        for (int i = 0; i < 600 && !done(); ++i) {
            const int32_t round = fight->shownRound();
            const int asked = sentCount(opCodes::C2G_FIGHT_ROUND);
            frames(1, 100);
            if (each) each();
            if (sentCount(opCodes::C2G_FIGHT_ROUND) > asked) {
                ASSERT_TRUE(waitFor([&] { return fight->shownRound() > round || fight->isFightEnding(); }));
            }
        }
    }

    std::string stateDir;
    std::unique_ptr<tools::GameServer> server;
    std::vector<std::string> tips, dialogs;
    EventHandler enteredHandler;
    int entered = 0;
};

TEST_F(LoginFlowTest, ANewAccountIsRegisteredGetsARoleAndEntersWithTheServersHero) {
    registerAccount("newplayer1", "secret123");
    EXPECT_EQ(Config::getInstance()->getCommonSetting("string", "username", "").toString(), "newplayer1");
    EXPECT_EQ(SecureStorage::get("password").value_or(""), "secret123");
    makeRoleAndEnter();
    EXPECT_EQ(entered, 1);
    ASSERT_EQ(server->roles().size(), 1u);
    const auto role = server->roles()[0];
    EXPECT_EQ(GetHeroProperty("name").toString(), role.name);
    EXPECT_TRUE(GetHeroProperty("level").isNumber());
    EXPECT_FALSE(shown("LoginRoleSpecFrame"));
    // The main screen, with the server's hero: its figures and the bar's five functions open.
    for (const char* name : {"MainMenuFrame", "MainTopFrame", "MiniChatFrame", "SecondMenuButton"})
        EXPECT_TRUE(shown(name)) << name;
    for (const char* button : {"equip_make_btn", "partner_btn", "war_btn", "image_btn", "shop_btn"})
        EXPECT_TRUE(control(std::string("MainMenuFrame/") + button)->isEnabled()) << button;
    EXPECT_EQ(control("MainMenuFrame/rank")->title(), "Lv.30");
    EXPECT_EQ(control("MainTopFrame/diamond_label")->title(), "10000");
    for (const auto& line : log().lines()) EXPECT_EQ(line.text.find("secret123"), std::string::npos) << line.text;
    // The server's sample roster and campaign formation follow the entry.
    ASSERT_TRUE(waitFor([] { return PetSystem::getInstance()->getPetInfoList().tablePtr()->size() == 3; }));
    EXPECT_EQ(PetSystem::getInstance()->getPetInfoEntry(18006)["quality"].toInteger(), opPetQuality::purple);
    ASSERT_TRUE(waitFor([] { return CampaignSystem::getInstance()->isExsitArray(BattleQueueType::Campaign); }));
    EXPECT_EQ(*CampaignSystem::getInstance()->getCampaignArray(BattleQueueType::Campaign), (PetArray{18000, 301, 0, 0, 0, 0}));
}

TEST_F(LoginFlowTest, ARememberedAccountEntersByTheLoadingScreensAndTheRoleListsCountdowns) {
    registerAccount("backagain1", "secret123");
    makeRoleAndEnter();
    GameAccount::getInstance()->clearAuthor();
    clearSent();
    enterState(PRECEDURE_LOGIN);  // a new session: nothing typed, nothing tapped
    ASSERT_TRUE(waitFor([&] { return GameAccount::getInstance()->getAuthorInfo().isTable(); }));
    ASSERT_TRUE(waitFor([&] { return LoginSystem::getInstance()->getServerConfig().len() > 0; }));
    // 3 s until the countdown starts, 3 s of countdown; then the role list's own 3 s.
    for (int i = 0; i < 10 && !shown("LoginRoleListFrame"); ++i) {
        frames(1, 1000);
        waitFor([&] { return shown("LoginRoleListFrame"); }, 200);
    }
    ASSERT_TRUE(shown("LoginRoleListFrame"));
    frames(4, 1000);
    ASSERT_TRUE(waitFor([&] { return currentState() == PRECEDURE_GAME; }));
    EXPECT_EQ(sentCount(LoginOpcodes::C2L_ROLE_CREATE), 0);
}

TEST_F(LoginFlowTest, RefusalsAreShownAndLeaveThePlayerWhereTheyWere) {
    registerAccount("tookname1", "secret123");
    makeRoleAndEnter();
    const std::string roleName = server->roles()[0].name;

    // A wrong password, then a new account asking for the role name already taken.
    GameAccount::getInstance()->clearAuthor();
    enterState(PRECEDURE_LOGIN);
    ASSERT_TRUE(waitFor([&] { return GameAccount::getInstance()->getAuthorInfo().isTable(); })) << "the remembered one";
    GameAccount::getInstance()->clearAuthor();
    LoginSystem::getInstance()->startOfficiailHttpAccountAuth("tookname1", "wrongpass");
    ASSERT_TRUE(waitFor([&] { return !dialogs.empty(); }));
    EXPECT_EQ(dialogs.back(), text("LOGIN_WRONG_PASSWORD"));
    EXPECT_FALSE(GameAccount::getInstance()->getAuthorInfo().isTable());

    LoginSystem::getInstance()->startOfficiailRegister(Value::record({{"ACC", "tookname1"}, {"PWD", "other123"}}));
    ASSERT_TRUE(waitFor([&] { return dialogs.size() == 2; }));
    EXPECT_EQ(dialogs.back(), text("LOGIN_ACCOUNT_TAKEN"));
    frames(1, 16);
    tapOk("ConfirmFrame/wnd/ok");
    frames(1, 16);
    tapOk("ConfirmFrame/wnd/ok");  // the wrong password's, queued behind

    LoginSystem::getInstance()->startOfficiailRegister(Value::record({{"ACC", "secondone1"}, {"PWD", "other123"}}));
    ASSERT_TRUE(waitFor([&] { return GameAccount::getInstance()->getAuthorInfo().isTable() && shown("LoginRecentFrame"); }));
    tapOk("LoginRecentFrame/enter_btn");
    ASSERT_TRUE(waitShown("LoginRoleSpecFrame"));
    type("LoginRoleSpecFrame/name_bg/name_edit", roleName);
    tapOk("LoginRoleSpecFrame/cfm_btn");
    ASSERT_TRUE(waitFor([&] { return dialogs.size() == 3; }));
    EXPECT_EQ(dialogs.back(), text("LOGIN_ROLE_NAME_TAKEN"));
    EXPECT_TRUE(shown("LoginRoleSpecFrame")) << "the player can try another name";
    EXPECT_EQ(currentState(), PRECEDURE_LOGIN);
}

TEST_F(LoginFlowTest, AClosedOrRefusedConnectionEndsTheWaitAndGoesBackToThePanel) {
    registerAccount("closing01", "secret123");
    makeRoleAndEnter();
    struct Case {
        const char* what;
        Fault fault;
    } cases[] = {
        {"login refused", {.kind = FaultKind::Refuse, .what = "login"}},
        {"login closed after the role list", {.kind = FaultKind::CloseAfter, .what = "login", .messages = 1}},
        {"game refused", {.kind = FaultKind::Refuse, .what = "game"}},
    };
    GameAccount::getInstance()->clearAuthor();
    enterState(PRECEDURE_LOGIN);
    ASSERT_TRUE(waitFor([&] {
        return shown("LoginRecentFrame") && LoginSystem::getInstance()->getServerConfig().len() &&
               GameAccount::getInstance()->getAuthorInfo().isTable();
    }));
    windowHooks().callWindow("LoginLogoFrame", "autoLogin", false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->clearFaults();
        server->addFault(c.fault);
        tips.clear();
        frames(1, 3000);  // the wait spinner's input lock and the panel's repeat guard are over
        tapOk("LoginRecentFrame/enter_btn");
        if (std::string(c.what) == "game refused") {
            ASSERT_TRUE(waitShown("LoginRoleListFrame"));
            frames(4, 1000);  // the role list's countdown enters
        }
        ASSERT_TRUE(waitFor([&] { return !tips.empty(); }));
        EXPECT_EQ(tips.back(), text("LOGIN_CONNECT_LOST"));
        EXPECT_TRUE(shown("LoginRecentFrame"));
        EXPECT_FALSE(shown("LoginRoleListFrame"));
        clearSent();
        frames(5, 1000);
        EXPECT_EQ(sentCount(LoginOpcodes::C2L_ROLE_ENTER), 0) << "no countdown runs on";
        EXPECT_EQ(currentState(), PRECEDURE_LOGIN);
    }
}

TEST_F(LoginFlowTest, AMalformedRoleListIsDroppedWithItsErrorLine) {
    registerAccount("badlist01", "secret123");
    server->addFault({.kind = FaultKind::Malformed, .what = "L2C_ROLE_LIST"});
    expectErrorLine("L2C_ROLE_LIST");
    tapOk("LoginRecentFrame/enter_btn");
    ASSERT_TRUE(waitFor([&] {
        for (const auto& line : log().lines())
            if (line.level == engine::LogLevel::Error && line.text.find("L2C_ROLE_LIST") != std::string::npos) return true;
        return false;
    }));
    frames(2, 16);
    EXPECT_FALSE(shown("LoginRoleListFrame"));
    EXPECT_FALSE(shown("LoginRoleSpecFrame"));
    EXPECT_TRUE(LoginSystem::getInstance()->getRoleInfoList().len() == 0);
}

// From the main screen against the server: the top bar's coin button, the day's exchanges and one
// exchange, paid in diamonds; the top-up screen's tabs filled from the server's answers.
TEST_F(LoginFlowTest, TheTopBarBuysCoinsWithDiamondsAndTheTopUpTabsFillFromTheServer) {
    registerAccount("coinbuyer", "secret123");
    makeRoleAndEnter();
    const int64_t coins = GetHeroProperty("store_cash").toInteger(), diamonds = GetHeroProperty("gold").toInteger();
    tapOk("MainTopFrame/buygold_btn");
    ASSERT_TRUE(waitFor([&] { return control("GlodAndPowerBuyFrame/change_count")->title() == text("SURPLUS_COUNT") + "10"; }));
    tapOk("GlodAndPowerBuyFrame/buy_btn");
    tapOk("ConfirmFrame/ok");
    ASSERT_TRUE(waitFor([&] { return GetHeroProperty("store_cash").toInteger() == coins + 10000; }));
    EXPECT_EQ(GetHeroProperty("gold").toInteger(), diamonds - 20);
    ASSERT_TRUE(waitFor([&] { return control("GlodAndPowerBuyFrame/change_count")->title() == text("SURPLUS_COUNT") + "9"; }));
    tapOk("GlodAndPowerBuyFrame/close_btn");
    ASSERT_TRUE(waitFor([&] { return !shown("GlodAndPowerBuyFrame"); }));

    // The VIP tab offers the VIP 6 gift; its claim is the server's to grant.
    tapOk("MainTopFrame/buydiamond_btn");
    ASSERT_TRUE(waitShown("PayFrame"));
    ASSERT_TRUE(waitFor([] { return !GameNetDispatcher::getInstance()->isWaiting(); }));
    tapOk("PayFrame/checkBox3");
    ASSERT_TRUE(waitShown("VipGiftFrame"));
    tapOk("VipGiftFrame/lingqu");
    ASSERT_TRUE(waitFor([&] { return GetHeroProperty("gold").toInteger() == diamonds - 20 + 100; }));
    EXPECT_EQ(getSaveRecord(opSaveRecordKey::vipGifts).toInteger(), 1);
}

// The legion's road against the local game server: the join view with the server's legions, an
// application, a new legion, and the hub of its leader.
TEST_F(LoginFlowTest, ANewPlayerAppliesFoundsALegionAndOpensItsHub) {
    registerAccount("legionary1", "secret123");
    makeRoleAndEnter();
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_JUNTUAN, true);
    auto settle = [this](const std::string& path) {
        tapOk(path);
        frames(6, 50);
    };
    ClubSystem* club = ClubSystem::getInstance();
    settle("SecondMenuButton/second_btn");
    settle("SecondMenuFrame/legion");
    ASSERT_TRUE(waitFor([&] { return club->getClubList().len() == 12 && club->getLegionApplyList().isTable(); }));
    frames(20, 50);
    settle("LegionListFrame/listScroll/legion_item3/legion_apply3");
    ASSERT_TRUE(waitFor([&] { return club->getLegionApplyList().tablePtr()->size() == 1; }));

    settle("LegionListFrame/create_btn");
    ASSERT_TRUE(shown("MakeLegionFrame"));
    type("MakeLegionFrame/name_edit", "Wolves");
    settle("MakeLegionFrame/create_btn");
    ASSERT_TRUE(waitFor([&] { return club->getRoleClubInfo()["id"].toInteger() != 0; }));
    frames(6, 50);
    EXPECT_FALSE(shown("LegionListFrame"));
    EXPECT_FALSE(shown("MakeLegionFrame"));
    ASSERT_TRUE(waitFor([] { return GetHeroProperty("faction").toInteger() != 0; }));

    settle("SecondMenuButton/second_btn");
    settle("SecondMenuFrame/legion");
    ASSERT_TRUE(shown("LegionFrame"));
    ASSERT_TRUE(waitFor([&] { return control("LegionFrame/news_wnd")->isVisible(); }));
    EXPECT_EQ(control("LegionFrame/news_wnd/name")->title(), "Wolves");
    EXPECT_EQ(control("MainTopFrame/diamond_label")->title(), "9500");
}

// A voice message over the real server: the clip sent on the World channel comes back as the chat
// line, and the line's voice fetched by its id plays the very bytes, from the copy the client keeps.
TEST_F(LoginFlowTest, AVoiceMessageSentOnTheWorldChannelIsFetchedByItsIdAndPlays) {
    registerAccount("speaker1", "secret123");
    makeRoleAndEnter();
    Value line;
    EventHandler onLine = makeEventHandler([&line](Object*, const Value& args) { line = args["packet"]; });
    RegisterEvent(EventDefine::CHAT_RECV_CHANNEL_MSG, onLine, nullptr);
    GameSound& sound = GameSound::get();
    sound.resetRecorder();
    const std::string clip(3200, 'v');
    ASSERT_TRUE(sendChannelVoice(channelType::WORLD, GetHeroProperty("name").toString(), clip, 3200, 2));
    ASSERT_TRUE(waitFor([&] { return line.isTable() && line["MsgType"].toInteger() == 2; }));
    const int64_t id = std::stoll(line["data"].toString());
    ASSERT_TRUE(sendChannelGetVoice(channelType::WORLD, id));
    ASSERT_TRUE(waitFor([&] { return !sound.records.empty(); }));
    EXPECT_TRUE(sound.records.back().known);
    EXPECT_EQ(sound.records.back().seconds, 2);
    EXPECT_TRUE(sound.hasRecord(sound.records.back().voiceId));
    // An id the server does not keep plays nothing: the fetch after it is the next to play.
    ASSERT_TRUE(sendChannelGetVoice(channelType::WORLD, id + 1000));
    ASSERT_TRUE(sendChannelGetVoice(channelType::WORLD, id));
    ASSERT_TRUE(waitFor([&] { return sound.records.size() >= 2; }));
    frames(2, 50);
    ASSERT_EQ(sound.records.size(), 2u);
    EXPECT_TRUE(sound.records[1].known);
    UnRegisterEvent(EventDefine::CHAT_RECV_CHANNEL_MSG, onLine, nullptr);
}

TEST_F(LoginFlowTest, ANewPlayerIsInATeamPicksGetsGoingThenLeavesAndJoinsAnotherFromTheList) {
    registerAccount("teammate1", "secret123");
    makeRoleAndEnter();
    TeamSystem* team = TeamSystem::getInstance();
    // The server puts the hero at the head of a team with Ann: the widget shows her.
    ASSERT_TRUE(waitShown("TeamMainMenuFrame"));
    frames(2, 50);
    EXPECT_EQ(control("TeamMainMenuFrame/member1_name")->title(), "Ann");
    tapOk("TeamMainMenuFrame/member1_head");
    auto* pop = wm().getWindow<TeamPopOptionFrame>("TeamPopOptionFrame");
    ASSERT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->getFrameIndex(), 1) << "the captain's options";
    pop->hideWnd();

    // The room as an activity opens it: two pets picked, then the start the activity takes over.
    ASSERT_TRUE(waitFor([] { return PetSystem::getInstance()->getPetInfoList().isTable() &&
                                    PetSystem::getInstance()->getPetInfoList().tablePtr()->size() >= 2; }));
    auto* room = wm().getWindow<TeamMemberFrame>("TeamMemberFrame");
    int starts = 0;
    room->setWindowType(1, {}, nullptr, [&starts](Object*) { return Value(++starts > 0); });
    room->showWnd();
    frames(6, 50);
    EXPECT_EQ(room->slotEntries()[0], 12) << "Ann's pair in the formation";
    tapOk("TeamMemberFrame/teamMember_window1_selfBtn");
    frames(6, 50);
    tapOk("TeamHeroListFrame/petArray_1_btn");
    tapOk("TeamHeroListFrame/petArray_2_btn");
    tapOk("TeamHeroListFrame/TeamChooseHeroBtn");
    frames(6, 50);
    EXPECT_EQ(team->getMemberDefenseByID(GetHeroProperty("id"), false).len(), 2u);
    ASSERT_TRUE(control("TeamMemberFrame/teamMember_btn_start")->isEnabled()) << "Ann is ready";
    tapOk("TeamMemberFrame/teamMember_btn_start");
    frames(6, 50);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(room->isVisible());

    // Leaving from the widget, then the sky tower's team list: auto team joins the first free team.
    tapOk("TeamMainMenuFrame/leave_btn");
    tapOk("ConfirmFrame/wnd/ok");
    ASSERT_TRUE(waitFor([&] { return !team->isHaveTeam(); }));
    frames(2, 50);
    EXPECT_FALSE(shown("TeamMainMenuFrame"));
    auto* list = wm().getWindow<TeamFrame>("TeamFrame");
    list->loadWnd();
    list->FrameshowAction();
    list->showWnd();
    list->SetType(ConfigTeamStatus::ACTIVITY_1);
    sendTeamActivityQuery(ConfigTeamStatus::ACTIVITY_1);
    ASSERT_TRUE(waitFor([&] { return list->shownCount() == 3; }));
    frames(6, 50);
    tapOk("TeamFrame/autoTeam_btn");
    ASSERT_TRUE(waitFor([&] { return team->isHaveTeam(); }));
    frames(6, 50);
    EXPECT_FALSE(list->isVisible()) << "the team's record closes the list";
    EXPECT_EQ(team->getTeamInfo().get("captainId").toInteger(), 30001);
}

// A player's story: the stage sheet's fight button, the battle the server fights shown round by
// round with one ultimate ordered from the fighter panel, the victory screen, and its return to the
// live state with the next stage open.
TEST_F(LoginFlowTest, AStageFoughtFromItsSheetEndsOnTheVictoryScreensReturn) {
    registerAccount("fighter1", "secret123");
    makeRoleAndEnter();
    CampaignSystem* campaign = CampaignSystem::getInstance();
    FightSystem* fight = FightSystem::getInstance();
    ASSERT_TRUE(waitFor([&] { return campaign->isExsitArray(BattleQueueType::Campaign) && PetSystem::getInstance()->getPetInfoEntry(18000).isTable(); }));
    EXPECT_EQ(campaign->getCurOpenCampaign(), 1001);
    campaign->setCurCampaign(1001);
    auto* sheet = WngMrg::getInstance()->getWindow<CampaignInfoFrame>("CampaignInfoFrame");
    ASSERT_NE(sheet, nullptr);
    sheet->showCampaignFrame();
    frames(2, 16);
    tapOk("CampaignInfoFrame/fightBtn");
    ASSERT_TRUE(waitFor([&] { return fight->isFight(); }));
    EXPECT_EQ(fight->getCurFightType(), (std::pair{1, 1001}));
    ASSERT_NE(GetFightActor(1), nullptr);
    EXPECT_EQ(GetFightActor(1)->getProperty("entry").toInteger(), 18000);
    ASSERT_NE(GetFightActor(101), nullptr);
    EXPECT_TRUE(waitShown("FightFrame"));

    // Round after round on the fight clock; the first fighter's ultimate is ordered once it is ready.
    bool ordered = false;
    playRounds([&] { return shown("FightPrizeFrame"); }, [&] {
        if (!ordered && GetFightActor(1) && GetFightActor(1)->getRP().first >= GetFightActor(1)->getRP().second &&
            !fight->isFightEnding()) {
            const int orders = sentCount(opCodes::C2G_FIGHT_CMD);
            tapOk("FightFrame/fight_1");
            ordered = sentCount(opCodes::C2G_FIGHT_CMD) > orders;
        }
    });
    // The last round's answer may still be on its way when the rounds above run out on a loaded
    // machine: the victory screen comes with it.
    ASSERT_TRUE(waitFor([&] { return shown("FightPrizeFrame"); }));
    EXPECT_TRUE(ordered);
    EXPECT_FALSE(shown("FightFrame")) << "the victory screen hides the fighter panel";
    const Value record = fight->lastFightRecord();
    EXPECT_EQ(record.get("commonList").get("star").toInteger(), 3);
    EXPECT_EQ(record.get("commonList").get("funds").toInteger(), 240);
    EXPECT_EQ(campaign->getCampaignStarLevel(1001).first, 3);
    // The prizes are in the state: the coins, and the next stage open.
    ASSERT_TRUE(waitFor([&] { return campaign->getCurOpenCampaign() == 1002; }));
    EXPECT_EQ(GetHeroProperty("store_cash").toInteger(), 740);

    // The reveal runs to its exits; the return leaves the battle for the live state.
    auto exits = [&] { return control("FightPrizeFrame/return") && control("FightPrizeFrame/return")->isVisible(); };
    for (int i = 0; i < 200 && !exits(); ++i) frames(1, 50);
    tapOk("FightPrizeFrame/return");
    frames(2, 16);
    EXPECT_FALSE(shown("FightPrizeFrame"));
    EXPECT_FALSE(fight->isFight());
    EXPECT_EQ(GetFightActor(1), nullptr);
    for (const auto& e : server->log())
        if (e.what.find("FIGHT") != std::string::npos) {
            EXPECT_EQ(e.note.find("unknown message"), std::string::npos) << e.line();
        }
}

// The solo tournament's first match in the running game, on the sample's timeline (registration
// closed from the start, the first round 3725 s after it, its match 60 s later): the server draws
// the pairing and the waiting room shows it; the room's ready button sets the line-up through the
// formation editor; at the match moment the server starts the battle itself, whose end brings the
// tournament's result screen, and closing it asks for the room, which shows the score.
TEST_F(LoginFlowTest, ATournamentMatchComesAtItsMomentAndEndsOnTheResultScreen) {
    const uint32_t start = server->serverNow();  // the timeline began at the server's start, just before
    // The sample's timed script has called the legion war's flag (at +900) before the role enters.
    server->setServerTime(start + 3000);
    server->pumpTimed();
    registerAccount("entrant1", "secret123");
    makeRoleAndEnter();
    FightSystem* fight = FightSystem::getInstance();
    auto* solo = GetActivityAs<WarfareActivity>(ActivityDefine::Warfare);
    ASSERT_NE(solo, nullptr);
    ASSERT_TRUE(waitFor([&] { return PetSystem::getInstance()->getPetInfoEntry(18000).isTable(); }));
    sendTournamentApply(opCodes::C2G_WUDOU_APPLY, 0);  // as the hub's register button does
    ASSERT_TRUE(waitFor([&] { return solo->isApply(); }));

    server->setServerTime(start + 3730);
    ASSERT_TRUE(waitShown("WarfareHouseFrame")) << "the pairing drawn as the round begins";
    EXPECT_EQ(solo->getPrepareInfo().get("targetName").toString(), "Fenn");
    EXPECT_EQ(solo->getPrepareInfo().get("isWait").toInteger(), 1);
    tapOk("WarfareHouseFrame/ready");
    ASSERT_TRUE(waitShown("EmbattleFrame"));
    const int readies = sentCount(opCodes::C2G_WUDOU_SET_READY);
    tapOk("EmbattleFrame/sureBtn");
    ASSERT_TRUE(waitFor([&] { return sentCount(opCodes::C2G_WUDOU_SET_READY) > readies; })) << "sent as the editor leaves";
    ASSERT_TRUE(waitFor([&] { return solo->isReadyToFight().toInteger() == 1; })) << "the campaign formation, confirmed";

    server->setServerTime(start + 3790);
    ASSERT_TRUE(waitFor([&] { return fight->isFight(); })) << "the server starts the match";
    EXPECT_EQ(fight->getCurFightType().first, opFightType::FIGHT_TYPE_WUDOU);
    playRounds([&] { return shown("WarfareAccountFrame"); });
    ASSERT_TRUE(waitShown("WarfareAccountFrame"));
    EXPECT_FALSE(shown("FightPrizeFrame")) << "the tournament's own result screen";
    EXPECT_EQ(fight->lastFightRecord().get("wudouList").get(2).toString(), GetHeroProperty("name").toString())
        << "the hero won, on the first side";
    const int asked = sentCount(opCodes::C2G_WUDOU_GET_PREPARE);
    tapOk("WarfareAccountFrame/return");
    EXPECT_GT(sentCount(opCodes::C2G_WUDOU_GET_PREPARE), asked);
    ASSERT_TRUE(waitFor([&] { return !fight->isFight() && solo->getPrepareInfo().get("myWinCount").toInteger() == 1; }));
    EXPECT_TRUE(waitShown("WarfareHouseFrame")) << "the room again, with the score";
    for (const auto& e : server->log()) EXPECT_EQ(e.note.find("unknown message"), std::string::npos) << e.line();
}

}  // namespace
}  // namespace rpg::test
