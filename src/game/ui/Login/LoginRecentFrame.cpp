/*
 * Shows the server and account for the next login and turns a press of the enter button into an
 * authentication request. onLoad builds the rows once; onRefresh fills them from LoginSystem and
 * GameAccount on each show and again whenever one of the two bound events arrives. The press
 * handler reads the recent server's record anew rather than what the rows display. lastLoginTime
 * and lastLoginCount hold the state of its repeat guard and start afresh with each show.
 */
#include "game/ui/Login/LoginRecentFrame.h"

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/Login/LoginUIUtil.h"
#include "launch/Boot.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr int64_t kRepeatGuardMs = 3000;
constexpr float kRowW = 415, kRowH = 70;
}  // namespace

WindowDesc LoginRecentFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Login/LoginRecentFrame",
        .group = PRECEDURE_LOGIN,
        .mode = LOAD_RECYCLE,
        .controls = {
            {.index_type = T::Label, .name = "line", .x = 10, .y = 160, .w = 425, .h = 4,
             .scale_image = "tips_hengTiao"},
            {.index_type = T::Button, .name = "enter_btn", .x = 130, .y = 165, .w = 190, .h = 80,
             .image = "jinRuYouXi",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &LoginRecentFrame::onEnterBtnClickedHandler},
        },
    };
}

void LoginRecentFrame::init(Args&) {
    lastLoginTime = -1;
    lastLoginCount = 0;
}

void LoginRecentFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 450, 265, 0, 0, "hunDunDiKuang");
    mRootFrame->setAlign(ui::Align::CenterTop, 0, 670);
    createControls();
    LoginUIUtil::fitToImages(this, {"enter_btn"});

    // Without the IsReLogin flag the account row is hidden and the server row sits alone at y 55
    // to 125. With it the two rows take 15 to 85 and 90 to 160, ending at the separator line.
    const bool relogin = sdk_bridge::flag("IsReLogin", true);
    LoginUIUtil::createLoginServerItem("server", 10, relogin ? 15 : 55, kRowW, kRowH, this);
    ui::Control* account = LoginUIUtil::createLoginLabelItem("account", 10, 90, kRowW, kRowH, this);
    if (account && !relogin) account->setVisible(false);
    if (ui::Control* caption = mElemList["account_label1"]) caption->setTitle(Localize_cns("TYPE_ACC") + ":");
    if (ui::Control* name = mElemList["server_label2"]) name->setPos(name->x() - 10, name->y());
    if (ui::Control* badge = mElemList["server_icon2"]) badge->setVisible(false);
    if (ui::Control* c = mElemList["account_label2"])
        ui_util::SubscribeEvent(c, ui::UiEvent::MouseUp, &LoginRecentFrame::onAccountClicked, this);
    if (ui::Control* c = mElemList["server_label2"])
        ui_util::SubscribeEvent(c, ui::UiEvent::MouseUp, &LoginRecentFrame::onServerClicked, this);
}

void LoginRecentFrame::onShow() {
    lastLoginTime = -1;
    lastLoginCount = 0;
    BaseWnd::onShow();
    // Filled directly first, because the update events are bound only from the next line on and
    // changes made while hidden went unnoticed.
    onRefresh();
    registerEvents(true);
}

void LoginRecentFrame::onHide() {
    BaseWnd::onHide();
    registerEvents(false);
}

void LoginRecentFrame::registerEvents(bool on) {
    LoginUIUtil::bindEvents(this, on,
                            {{EventDefine::LOGIN_ACCOUNT_AUTH_SUCC, &LoginRecentFrame::onRefresh},
                             {EventDefine::LOGIN_SERVERLIST_UPDATE, &LoginRecentFrame::onRefresh}});
}

// ---- handlers

void LoginRecentFrame::onEnterBtnClickedHandler(const Value&) {
    LoginSystem* login = LoginSystem::getInstance();
    const Value record = login->getRecentLoginServerInfo();
    if (!record.isTable() || record["State"].toInteger() == StateType::UNABLE) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("LOGIN_ERROR7"));
        return;
    }
    // The versions are compared only when checkUpdate() says so. Like the check above, a refusal
    // here returns before the guard, so it neither starts nor extends the three seconds.
    if (LoginUIUtil::checkUpdate() &&
        CompareVersion(GetCacheResVer(), record["Version"].toString()).full) {
        MsgSystem::getInstance()->ConfirmDialog_YES(Localize_cns("LOGIN_SERVER_VER_ERROR"));
        return;
    }
    // The guard runs from the last accepted press; the first refusal is silent.
    const int64_t now = GetCurMillSec();
    // After a press accepted at 10000, one at 11000 is dropped silently, one at 12000 shows the
    // tip and one at 13000 is accepted, since exactly 3000 ms is no longer too early. Refusals
    // leave lastLoginTime alone, so pressing on does not lengthen the wait.
    if (lastLoginTime >= 0 && now - lastLoginTime < kRepeatGuardMs) {
        if (++lastLoginCount >= 2) MsgSystem::getInstance()->AddTagTips(Localize_cns("LOGIN_SERVER_TOO_OFTEN"));
        return;
    }
    lastLoginTime = now;
    lastLoginCount = 0;
    login->startBridgeAuth();
}

void LoginRecentFrame::onAccountClicked(const Value&) {
    if (sdk_bridge::mode() == SdkMode::Officiail) {
        pushShowWnd("LoginAuthFrame", true);
    } else if (sdk_bridge::setting("ShowLoginSelect", "0") == "1") {
        pushShowWnd("LoginSdkAuthFrame", true);
    } else {
        LoginSystem::getInstance()->setThirdPartySDKAuthType("logout");
    }
}

void LoginRecentFrame::onServerClicked(const Value&) { pushShowWnd("LoginServerSpecFrame", true); }

// ---- refresh

void LoginRecentFrame::onRefresh(const Value&) {
    if (!isLoaded()) return;
    const Value record = LoginSystem::getInstance()->getRecentLoginServerInfo();
    // Without a record the server row keeps what it showed before, while the account name below is
    // still updated.
    if (record.isTable()) LoginUIUtil::fillLoginServerItem("server", record, this);
    if (ui::Control* name = mElemList["account_label2"])
        name->setTitle(GameAccount::getInstance()->getUserLoginName());
}

}  // namespace rpg
