/*
 * Runs a settings window whose check boxes mirror state kept in GameSound, ActorManager and
 * FriendSystem. refresh() copies that state into the boxes and rebuilds shown_, the list that
 * gives the button slots their titles and that onClickButton uses to find a slot's action. Taps on
 * the switches are applied at once, except the friend refusal, which waits for onHide. Event
 * handlers and the clock timer run from onShow to onHide, while frameAction_ lasts from onLoad to
 * onUnLoad or destory.
 */
#include "game/ui/MainMenu/SystemSettingFrame.h"

#include <algorithm>
#include <map>

#include "engine/Device.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/RetryLogin.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/MainMenu/NoticeConfigFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

// The home page of the channel "plavenet" is supplied with the build; without it that channel takes
// the "OfficialUrl" setting like any other.
#ifndef RPG_PLAVENET_HOME_PAGE
#define RPG_PLAVENET_HOME_PAGE ""
#endif

namespace rpg {

namespace {
constexpr float kWidth = 640, kHeight = 720;
constexpr double kClockMs = 1000;
const char* const kSwitchFont = "ht_24_lc";

// Slots count from 1, three to a row: slot 5 is column 1 of row 1, so x = 68 + 176 = 244 and y =
// 430 + 80 = 510.
float buttonX(int i) { return 68 + static_cast<float>((i - 1) % 3) * 176; }
float buttonY(int i) { return 430 + static_cast<float>((i - 1) / 3) * 80; }
std::string buttonName(int i) { return "btn_" + std::to_string(i); }

// A switch: its box, its label and where the box stands.
ElemInfo switchBox(const char* name, float x, float y) {
    // x and y are the label's corner, not the box's. A label at 60 is 160 wide and ends at 220,
    // and the box starts at 230.
    return {.index_type = ui::ControlType::CheckBox, .name = name, .x = x + 170, .y = y + 5, .w = 100, .h = 50,
            .image = "switch", .event_name = ui::UiEvent::MouseUp, .fun_index = &SystemSettingFrame::onSwitch,
            .checkMode = true};
}
ElemInfo switchLabel(const std::string& name, const char* key, float x, float y, float h = 60) {
    return {.index_type = ui::ControlType::Label, .name = name, .x = x, .y = y, .w = 160, .h = h, .titleKey = key,
            .font = kSwitchFont, .color = "white"};
}

void setBox(ui::CheckBox* box, bool on) {
    // A missing box is skipped, and one that already shows the right state is not set again, so
    // repeated refreshes leave it alone.
    if (box && box->isChecked() != on) box->setChecked(on);
}

bool always() { return true; }
// While GAME_FRESH is set, the buttons using this test stay hidden.
bool notReview() { return !GAME_FRESH; }
}  // namespace

const std::vector<SystemSettingFrame::Button>& SystemSettingFrame::buttons() {
    // shown_ keeps pointers into this list, so it must stay unchanged once built. There is one
    // slot per row; a seventh row would also need a larger kButtonSlots, or the lowest one shown
    // could be left without a slot.
    static const std::vector<Button> list{
        {"UPDATE_NOTICE", 10, &notReview,
         [](SystemSettingFrame&, ui::Control*) {
             if (BaseWnd* notice = WngMrg::getInstance()->getWindow("UpdateNoticeFrame")) notice->showWnd();
         }},
        {"ENTER_OFFICALWEB", 9, &notReview, [](SystemSettingFrame& w, ui::Control*) { w.openOfficialPage(); }},
        {"RETURN_LOGIN", 8, &always,
         [](SystemSettingFrame&, ui::Control*) { ConfirmRetryLogin(Localize_cns("RETURN_LOGIN_CONFIRM"), false); }},
        {"ROLE_BING_ACCOUNT", 7,
         [] {
             // Offered only while the prize can be had and no account is bound.
             // VISITOR_BIND_UPDATE triggers a refresh, which tests this again while the window is
             // open.
             RoleSystem* role = RoleSystem::getInstance();
             return role->canGetBindAccountPrize() && !role->isBindAccount();
         },
         [](SystemSettingFrame&, ui::Control*) { sdk_bridge::call("VisitorBind", "content=" + Localize_cns("VISTORBIND_PRIZE")); }},
        {"NOTICE_CONFIG_BTN", 6, &always,
         [](SystemSettingFrame&, ui::Control* pressed) {
             if (auto* notice = WngMrg::getInstance()->getWindow<NoticeConfigFrame>("NoticeConfigFrame"))
                 notice->SetActionWndAndShow(pressed);
         }},
        {"SHOW_SERVICE", 5, [] { return sdk_bridge::setting("ShowServiceInSetting", "0") != "0"; },
         [](SystemSettingFrame&, ui::Control*) { sdk_bridge::call("ShowServiceView", ""); }},
    };
    return list;
}

WindowDesc SystemSettingFrame::describe() {
    using T = ui::ControlType;
    std::vector<ElemInfo> controls{
        switchLabel("musicTitle", "SYS_MUSIC", 60, 110),
        switchBox("music", 60, 110),
        switchLabel("soundTitle", "SYS_SOUND", 340, 110),
        switchBox("sound", 340, 110),
        switchLabel("hidePlayerTitle", "SYS_HIDEPLAYER", 60, 200),
        switchBox("hidePlayer", 60, 200),
        switchLabel("refuseFriendTitle", "SYS_REFUSEFIREND", 340, 200),
        switchBox("refuseFriend", 340, 200),
        switchLabel("autoVoiceTitle1", "SYS_AUTO_VOICE_1", 60, 285, 35),
        switchLabel("autoVoiceTitle2", "SYS_AUTO_VOICE_2", 60, 320, 35),
        switchBox("autoVoice", 60, 290),
        {.index_type = T::Label, .name = "serverTime", .x = 0, .y = 372, .w = kWidth, .h = 40, .font = "ht_24_cc",
         .color = "white"},
    };
    // The slots are made hidden and without a title; which entry each one stands for is settled by
    // refresh().
    for (int i = 1; i <= kButtonSlots; ++i)
        controls.push_back({.index_type = T::Button, .name = buttonName(i), .x = buttonX(i), .y = buttonY(i), .w = 150,
                            .h = 70, .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .image = "anNiu7_default",
                            .event_name = ui::UiEvent::MouseUp, .fun_index = &SystemSettingFrame::onClickButton,
                            .visible = false});
    return {.path = "MainMenu/SystemSettingFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS,
            .controls = std::move(controls)};
}

void SystemSettingFrame::init(Args&) {
    // The action and the timer id are reset, not released, so init must run while neither is in
    // use.
    frameAction_ = nullptr;
    clockTimer_ = 0;
}

void SystemSettingFrame::destory() {
    // Repeats the release in onUnLoad for a window destroyed without one; the null set by
    // whichever ran first prevents a second delete.
    if (frameAction_) Delete(frameAction_);
    frameAction_ = nullptr;
}

void SystemSettingFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("SYS_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &SystemSettingFrame::onClickReturn, this);
    createControls();
    // The path is the second menu's button of the row named "system", so the two names must change
    // together.
    frameAction_ = FrameExplodeAction::New(mRootFrame, "SecondMenuFrame/system", Value(), {}, &BaseWnd::hideWnd, this);
}

void SystemSettingFrame::onUnLoad() {
    if (frameAction_) Delete(frameAction_);
    frameAction_ = nullptr;
    // The slots' controls belong to the load that ends here, so their assignment goes too; the
    // next show builds it again.
    shown_.clear();
}

void SystemSettingFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    RegisterEvent(EventDefine::VISITOR_BIND_UPDATE, &SystemSettingFrame::refresh, this);
    RegisterEvent(EventDefine::SERVER_APPLY_STATUS, &SystemSettingFrame::refresh, this);
    if (frameAction_) frameAction_->showAction();
    // Shows the values known now without waiting for the server. The handlers are registered
    // before the request further down, so an answer announced by SERVER_APPLY_STATUS finds
    // refresh() listening.
    refresh();
    startClock();
    FriendSystem::getInstance()->sendMsgToGetApplyStatus();
}

void SystemSettingFrame::onHide() {
    UnRegisterEvent(EventDefine::VISITOR_BIND_UPDATE, &SystemSettingFrame::refresh, this);
    UnRegisterEvent(EventDefine::SERVER_APPLY_STATUS, &SystemSettingFrame::refresh, this);
    stopClock();
    if (frameAction_) frameAction_->stop();
    if (mRootFrame) mRootFrame->setModal(false);
    if (auto* refuse = elem<ui::CheckBox>("refuseFriend")) {
        FriendSystem* friends = FriendSystem::getInstance();
        // Any status other than 0 counts as refusing. A ticked box against status 1 sends nothing,
        // against 0 it sends 1, and a cleared box against 1 sends 0.
        if (refuse->isChecked() != (friends->getApplyStatue() != 0)) friends->setMsgToSetApplyStatue(refuse->isChecked() ? 1 : 0);
    }
    BaseWnd::onHide();
}

// Serves both as a direct call and as the handler of two events; the argument is not read.
void SystemSettingFrame::refresh(const Value&) {
    GameSound& sound = GameSound::get();
    setBox(elem<ui::CheckBox>("music"), sound.getMusicStatus());
    setBox(elem<ui::CheckBox>("sound"), sound.getEffectStatus());
    // The box says hide while the manager keeps show, so the value is inverted here and again in
    // onSwitch. The two must be changed together.
    setBox(elem<ui::CheckBox>("hidePlayer"), !ActorManager::getInstance()->getShowPlayerStatus());
    setBox(elem<ui::CheckBox>("refuseFriend"), FriendSystem::getInstance()->getApplyStatue() != 0);
    setBox(elem<ui::CheckBox>("autoVoice"), sound.getAutoVoicStatus());

    shown_.clear();
    for (const Button& b : buttons())
        if (b.shown()) shown_.push_back(&b);
    // Highest index first, with equal ones kept in list order. If only RETURN_LOGIN (8) and
    // NOTICE_CONFIG_BTN (6) pass their tests, they take slots 1 and 2 and the other four slots are
    // hidden.
    std::stable_sort(shown_.begin(), shown_.end(), [](const Button* a, const Button* b) { return a->index > b->index; });
    for (int i = 1; i <= kButtonSlots; ++i) {
        ui::Control* button = mElemList[buttonName(i)];
        if (!button) continue;
        // Slot i shows entry i - 1, so this test also keeps the index below within shown_.
        const bool used = static_cast<size_t>(i) <= shown_.size();
        button->setVisible(used);
        if (used) button->setTitle(Localize_cns(shown_[static_cast<size_t>(i - 1)]->textKey));
    }
}

void SystemSettingFrame::onSwitch(const Value& args) {
    const std::string name = args.get("name").toString();
    auto* box = elem<ui::CheckBox>(name);
    if (!box) return;
    // The box's own state is taken as the player's choice, and the handler passes it on without
    // changing the box.
    const bool on = box->isChecked();
    GameSound& sound = GameSound::get();
    if (name == "music") sound.setMusicStatus(on);
    else if (name == "sound") sound.setEffectStatus(on);
    else if (name == "hidePlayer") ActorManager::getInstance()->setShowPlayerStatus(!on);
    else if (name == "autoVoice") sound.setAutoVoiceStatus(on);
    // The refuse-friends box is sent when the window hides, and only when it changed.
}

void SystemSettingFrame::onClickButton(const Value& args) {
    const std::string name = args.get("name").toString();
    for (int i = 1; i <= kButtonSlots; ++i) {
        if (name != buttonName(i)) continue;
        // The slot is resolved through the same shown_ that gave it its title, so the action
        // matches the text even if a condition has changed since the last refresh. A slot past the
        // end of the list does nothing.
        if (static_cast<size_t>(i) <= shown_.size()) shown_[static_cast<size_t>(i - 1)]->action(*this, ui::controlOf(args.get("window")));
        return;
    }
}

void SystemSettingFrame::onClickReturn(const Value&) {
    // Takes the closing action when there is one; hideWnd is its callback and also the direct way
    // out without it.
    if (frameAction_) frameAction_->hideAction();
    else hideWnd();
}

void SystemSettingFrame::startClock() {
    // A timer id other than 0 means the clock is running, so a second call does not add a second
    // timer. Nothing is written here; the time line changes only in onClockTick.
    if (clockTimer_) return;
    clockTimer_ = Timer::getInstance()->setTimer(&SystemSettingFrame::onClockTick, this, kClockMs, true);
}

void SystemSettingFrame::stopClock() {
    if (!clockTimer_) return;
    Timer::getInstance()->killTimer(clockTimer_);
    // Without this reset the next startClock() would take the clock as still running and set no
    // timer.
    clockTimer_ = 0;
}

void SystemSettingFrame::onClockTick(double) {
    // %X is the locale's form of the time of day. If formatting yields nothing, the line keeps its
    // label with no time after it.
    const std::string clock = formatLocalDate(GetServerTime(), "%X").value_or("");
    if (ui::Control* line = mElemList["serverTime"]) line->setTitle(Localize_cns("TITLE_SERVER_TIME") + "  " + clock);
}

std::string SystemSettingFrame::officialUrl() {
    static const std::map<std::string, std::string> kPages{{"plavenet", RPG_PLAVENET_HOME_PAGE}};
    const std::string channel = sdk_bridge::setting("QD_Key", "");
    // The channel's own page wins only if it is listed and not empty; otherwise the setting
    // decides, and that may be empty too.
    if (auto it = kPages.find(channel); it != kPages.end() && !it->second.empty()) return it->second;
    return sdk_bridge::setting("OfficialUrl", "");
}

void SystemSettingFrame::openOfficialPage() {
    const std::string url = officialUrl();
    // With no page known the player gets a tip, and the browser is not opened with an empty
    // address.
    if (url.empty()) MsgSystem::getInstance()->AddTagTips(Localize_cns("UNIMPLEMENT_TIPS"));
    else engine::device().openBrowser(url);
}

}  // namespace rpg
