/*
 * Lists the account's roles from LoginSystem and starts the game connection with the one confirmed
 * or, when the countdown runs out, with the last played one. refresh() runs on every show: it
 * fills the row controls, makes more when the list has grown, and starts the countdown if the last
 * role is among the records. Rows, their parts and roleByRow are tied together by name, such as
 * role_wnd3, role_wnd3_head and the key role_wnd3. Confirming a role, touching the screen and
 * hiding the window all go through stopCountdown().
 */
#include "game/ui/Login/LoginRoleListFrame.h"

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Login/LoginUIUtil.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kBoxW = 520, kBoxH = 120, kRowStep = 125;
constexpr double kCountdownMs = 1000;
// One more than the first number shown, because onAutoCountdown() lowers the value before writing
// it.
constexpr int kCountdownFrom = 4;
const std::string kRowPrefix = "role_wnd";

// The controls of a role box under `parent` (the last-role box or a row), named from `prefix`.
std::vector<ElemInfo> roleBox(const std::string& prefix, const std::string& parent) {
    using T = ui::ControlType;
    // The suffixes are a contract with fillBox(), makeRow() and onLoad(), which find the parts
    // again as prefix plus suffix. Renaming one here alone makes those lookups miss.
    return {
        {.index_type = T::Label, .name = prefix + "_bg", .parent = parent, .x = 0, .y = 0, .w = kBoxW, .h = kBoxH,
         .scale_image = "heFuTiao"},
        {.index_type = T::Label, .name = prefix + "_quality", .parent = parent, .x = 36, .y = 15, .w = 100, .h = 100,
         .image = "kuang_1"},
        {.index_type = T::Label, .name = prefix + "_head", .parent = parent, .x = 40, .y = 19, .w = 80, .h = 80,
         .image = "pet_player"},
        {.index_type = T::Label, .name = prefix + "_name", .parent = parent, .x = 150, .y = 20, .w = 200, .h = 30,
         .title = "", .font = "ht_24_lc"},
        {.index_type = T::Label, .name = prefix + "_level", .parent = parent, .x = 150, .y = 60, .w = 200, .h = 30,
         .title = "", .font = "ht_24_lc"},
    };
}
}  // namespace

WindowDesc LoginRoleListFrame::describe() {
    using T = ui::ControlType;
    const float H = DESIGN_HEIGHT;
    std::vector<ElemInfo> controls = {
        {.index_type = T::Label, .name = "title1", .x = 60, .y = 100, .w = 520, .h = 30, .title = "",
         .font = "ht_24_cc"},
        {.index_type = T::Window, .name = "last_role", .x = 60, .y = 130, .w = kBoxW, .h = kBoxH},
    };
    for (ElemInfo& e : roleBox("last_role", "last_role")) controls.push_back(std::move(e));
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Label, .name = "title2", .x = 60, .y = 250, .w = 520, .h = 30, .titleKey = "ALL_LOGIN_ROLE",
         .font = "ht_24_cc"},
        {.index_type = T::ScrollWidget, .name = "role_list", .x = 60, .y = 280, .w = kBoxW, .h = 530},
        {.index_type = T::Label, .name = "role_list_bar", .x = 60 + kBoxW + 2, .y = 280, .w = 6, .h = 530,
         .scale_image = "changDuTiao"},
        {.index_type = T::Button, .name = "return_btn", .x = 266, .y = 850, .w = 107, .h = 88,
         .image = "anNiu6_default",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &LoginRoleListFrame::onReturnClicked},
        // The countdown strip only shows the count: touches go through.
        {.index_type = T::Window, .name = "autoLoginFrame1", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = H,
         .layer = ui::Layer::Top, .visible = false, .touchPassThrough = true},
        {.index_type = T::Label, .name = "autoLoginBg1", .parent = "autoLoginFrame1", .x = 50, .y = (H - 40) / 2,
         .w = 540, .h = 40, .scale_image = "biaoQingDiKuang"},
        {.index_type = T::Label, .name = "autoLoginText1", .parent = "autoLoginFrame1", .x = 50, .y = (H - 30) / 2,
         .w = 540, .h = 30, .title = "", .font = "ht_24_cc", .touchPassThrough = true},
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    return {
        .path = "Login/LoginRoleListFrame",
        .group = PRECEDURE_LOGIN,
        .mode = LOAD_RECYCLE,
        .controls = std::move(controls),
    };
}

void LoginRoleListFrame::init(Args&) {
    totalWndCount = 0;
    autoTime = 0;
    autoTimer = 0;
}

void LoginRoleListFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0, "jieSuanJiangLiDiKuang");
    mRootFrame->setAlign(ui::Align::Center);
    createControls();
    LoginUIUtil::fitToImages(this, {"return_btn", "last_role_quality", "last_role_head"});
    // Rows are made again after every load.
    totalWndCount = 0;
    roleByRow.clear();
}

void LoginRoleListFrame::onShow() {
    // Registered before refresh() starts the countdown, so a touch can stop it from the first
    // moment.
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &LoginRoleListFrame::onMouseDown, this);
    BaseWnd::onShow();
    refresh();
}

void LoginRoleListFrame::onHide() {
    UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &LoginRoleListFrame::onMouseDown, this);
    BaseWnd::onHide();
    // Without this the timer would go on after hiding and connect with the last role.
    stopCountdown();
}

// ---- rows

ui::Control* LoginRoleListFrame::makeRow(int index) {
    // index counts from 1: row 1 lies at y 0, row 2 at 125, row 3 at 250, with a gap of 5 between
    // boxes. Without the list control the result is null, which makes refresh() stop adding rows.
    ui::Control* list = mElemList["role_list"];
    if (!list) return nullptr;
    const std::string name = kRowPrefix + std::to_string(index);
    std::vector<ElemInfo> row = {
        {.index_type = ui::ControlType::Window, .name = name, .parent = "role_list", .x = 0,
         .y = (index - 1) * kRowStep, .w = list->width(), .h = kBoxH},
    };
    for (ElemInfo& e : roleBox(name, name)) row.push_back(std::move(e));
    row.push_back({.index_type = ui::ControlType::Button, .name = name + "_btn", .parent = name, .x = 380, .y = 15,
                   .w = 120, .h = 77, .titleKey = "CONFIRM_INFO", .font = "ht_24_cc_stroke_saddlebrown", .image = "anNiu13_default",
                   .event_name = ui::UiEvent::MouseUp, .fun_index = &LoginRoleListFrame::onRoleConfirm});
    ui_util::CreateElem(row, mRootFrame, mElemList, this);
    for (const char* part : {"_quality", "_head", "_btn"}) LoginUIUtil::fitToImage(mElemList[name + part]);
    return mElemList[name];
}

void LoginRoleListFrame::fillBox(const std::string& prefix, const Value& role) {
    if (ui::Control* name = mElemList[prefix + "_name"]) name->setTitle(role["name"].toString());
    if (ui::Control* level = mElemList[prefix + "_level"]) level->setTitle("Lv" + role["level"].toString());
    auto [head, quality] = PetSystem::getInstance()->getPetIconImage(role["body"].toInteger());
    // Name and level are already set at this point, so a role whose body has no picture still
    // shows them; its head and frame keep the images they had.
    if (head.empty()) {
        Log::Error("LoginRoleListFrame: no avatar entry %s for role %s", role["body"].toString(),
                   role["id"].toString());
        return;
    }
    for (const auto& [part, image] : {std::pair{"_head", head}, std::pair{"_quality", quality}}) {
        if (ui::Control* c = mElemList[prefix + part]) {
            c->setImage(image);
            LoginUIUtil::fitToImage(c);
        }
    }
}

void LoginRoleListFrame::refresh() {
    // All rows are hidden first and only those with a record come back: after five roles and then
    // three, rows 4 and 5 stay hidden.
    for (int i = 1; i <= totalWndCount; ++i)
        if (ui::Control* row = mElemList[kRowPrefix + std::to_string(i)]) row->setVisible(false);
    roleByRow.clear();
    lastRoleInfo = Value();

    LoginSystem* login = LoginSystem::getInstance();
    const Value roles = login->getRoleInfoList();
    const Value lastId = login->getLastLoginRoleID();
    const int count = static_cast<int>(roles.len());
    for (int i = 1; i <= count; ++i) {
        const Value role = roles.get(i);
        // A record that is not a table leaves its slot blank, as positions follow the index and
        // later rows do not move up.
        if (!role.isTable()) continue;
        // totalWndCount is the highest row number made since the load; up to it no control is
        // created.
        if (i > totalWndCount) {
            if (!makeRow(i)) break;
            totalWndCount = i;
        }
        const std::string name = kRowPrefix + std::to_string(i);
        fillBox(name, role);
        if (ui::Control* row = mElemList[name]) row->setVisible(true);
        roleByRow[name] = role;
        // Without a last role ID, or with one that is not in the list, lastRoleInfo stays nil and
        // no countdown starts.
        if (!lastId.isNil() && role["id"] == lastId) lastRoleInfo = role;
    }
    // Sized by all entries, blank slots included: six give 6 * 125 = 750, scrolled in a view 530
    // high.
    if (auto* list = elem<ui::ScrollArea>("role_list")) list->setContentSize(list->width(), count * kRowStep);

    ui::Control* box = mElemList["last_role"];
    ui::Control* title = mElemList["title1"];
    if (lastRoleInfo.isTable()) {
        if (box) box->setVisible(true);
        fillBox("last_role", lastRoleInfo);
        if (title) title->setTitle(Localize_cns("LAST_LOGIN_ROLE"));
        startCountdown();
    } else {
        if (box) box->setVisible(false);
        if (title) title->setTitle(Localize_cns("NOT_LAST_LOGIN_ROLE") + Localize_cns("LAST_LOGIN_ROLE"));
    }
}

// ---- countdown

void LoginRoleListFrame::startCountdown() {
    // Ends a countdown still running, so that a second refresh() does not leave two timers ticking
    // on the same autoTime.
    stopCountdown();
    autoTime = kCountdownFrom;
    if (ui::Control* strip = mElemList["autoLoginFrame1"]) strip->setVisible(true);
    autoTimer = Timer::getInstance()->setTimer(&LoginRoleListFrame::onAutoCountdown, this, kCountdownMs, true);
}

void LoginRoleListFrame::stopCountdown() {
    LoginUIUtil::stopTimer(autoTimer);
    if (ui::Control* strip = mElemList["autoLoginFrame1"]) strip->setVisible(false);
}

void LoginRoleListFrame::onAutoCountdown(double) {
    // Starting from 4, the ticks at 1, 2 and 3 s write 3, 2 and 1; the tick at 4 s finds 1 and
    // connects.
    if (autoTime <= 1) {
        const Value role = lastRoleInfo;
        stopCountdown();
        // The record can be nil here if a refresh() found no last role while the timer ran; the
        // countdown then just ends.
        if (role.isTable()) LoginSystem::getInstance()->startGameConnection(role);
        return;
    }
    --autoTime;
    if (ui::Control* title = mElemList["title1"]) title->setTitle(Localize_cns("LAST_LOGIN_ROLE"));
    ui::Control* strip = mElemList["autoLoginFrame1"];
    if (ui::Control* text = mElemList["autoLoginText1"]; text && strip && strip->isVisible())
        text->setTitle(format(Localize_cns("AUTO_LOGIN_ROLE2"), autoTime));
}

// ---- handlers

void LoginRoleListFrame::onRoleConfirm(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    const ui::Control* row = button ? button->parent() : nullptr;
    // The row is the button's parent, and its name is the key. A missing button, a missing parent
    // and an unknown name all come out as end() and do nothing.
    auto it = row ? roleByRow.find(row->name()) : roleByRow.end();
    if (it == roleByRow.end()) return;
    // Held in a local value so that the call below does not depend on the map entry, which
    // refresh() clears.
    const Value role = it->second;
    stopCountdown();
    LoginSystem::getInstance()->startGameConnection(role);
}

void LoginRoleListFrame::onReturnClicked(const Value&) { hideWnd(); }

// The countdown does not resume after a touch; only the next refresh() starts it again.
void LoginRoleListFrame::onMouseDown(const Value&) { stopCountdown(); }

}  // namespace rpg
