/*
 * Drives a card for one player record, from fill to automatic disappearance. setWindowInfo stores
 * the record and either refreshes a visible card or shows a hidden one; onShow then starts a
 * repeating timer, lays the card out and runs the slide-in. When the countdown is used up the
 * slide-out runs, and its end handler hides the window, which also stops the timer. The slides are
 * built for fixed end points, so whatever changes window_x or window_y has to rebuild them through
 * makeSlides.
 */
#include "game/ui/MainMenu/MainMenuTopHeadFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/HudRequests.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Team/TeamMainMenuFrame.h"
#include "game/ui/Team/TeamPopOptionFrame.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr float kMadeW = 400, kCardH = 120;
constexpr float kMinNameW = 60;

// Status is tested as a set of flags here, so other bits may be set beside the one asked for.
bool hasBit(const Value& status, int bit) { return (status.toInteger() & bit) != 0; }

TeamMainMenuFrame* teamWidget() { return WngMrg::getInstance()->getWindow<TeamMainMenuFrame>("TeamMainMenuFrame"); }

// The result can be null, so callers test it before asking for the activity's state.
template <class T>
T* activity(const char* id) {
    return GetActivityAs<T>(id);
}
}  // namespace

WindowDesc MainMenuTopHeadFrame::describe() {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    const std::string pkFont = "ht_24_cc_stroke_saddlebrown";
    // The widths are only starting values; refresh fits them to the name. PK_Icon and PK_title lie
    // over PK_btn and pass touches through, so that a tap on them still reaches the button.
    return {
        .path = "MainMenu/MainMenuTopHeadFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::Label, .name = "backgroud", .x = 0, .y = 0, .w = kMadeW, .h = kCardH,
             .scale_image = "hunDunDiKuang"},
            {.index_type = T::Label, .name = "HeadBG", .x = 10, .y = 15, .image = "kuang_2"},
            {.index_type = T::Label, .name = "Head", .x = 15, .y = 20, .image = "pet_player", .event_name = up,
             .fun_index = &MainMenuTopHeadFrame::onClickHead},
            {.index_type = T::Label, .name = "vip_level", .x = 15, .y = 80, .w = 80, .h = 20, .image = "VIP0",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "nameBG", .x = 85, .y = 25, .w = 160, .h = 30,
             .scale_image = "changJingMingZiDiTiao"},
            {.index_type = T::RichDisplayer, .name = "name", .x = 105, .y = 25, .w = 200, .h = 30, .font = "ht_24_lc",
             .overflow = true},
            {.index_type = T::Label, .name = "LVBG", .x = 85, .y = 65, .w = 160, .h = 27,
             .scale_image = "changJingMingZiDiTiao"},
            {.index_type = T::Label, .name = "LV", .x = 105, .y = 65, .w = 150, .h = 27, .font = "ht_24_lc"},
            {.index_type = T::Button, .name = "PK_btn", .x = 250, .y = 15, .font = pkFont, .image = "anNiu4_default",
             .event_name = up, .fun_index = &MainMenuTopHeadFrame::onPKplayer},
            {.index_type = T::Label, .name = "PK_Icon", .x = 250, .y = 25, .w = 108, .h = 54, .image = "gongJiTB_Xiao",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "PK_title", .x = 250, .y = 65, .w = 108, .h = 24,
             .titleKey = "FIGHT_ATTACK_TITLE", .font = pkFont, .touchPassThrough = true},
        },
    };
}

void MainMenuTopHeadFrame::init(Args&) {
    window_x = kBaseX, window_y = kMadeY;
    showTime = kShowTicks, overShowTime = 0;
    timer_ = 0;
    slideIn_ = slideOut_ = nullptr;
}

// Both the timer and the slides were given this object, so they must go before it does.
void MainMenuTopHeadFrame::destory() {
    killTimer();
    releaseSlides();
}

void MainMenuTopHeadFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kMadeW, kCardH, kBaseX, kMadeY);
    mRootFrame->setAlign(ui::Align::LeftTop, kBaseX, kMadeY);
    mRootFrame->setLayer(ui::Layer::Bottom);
    createControls();
}

// The slides were made for mRootFrame and must not outlive it.
void MainMenuTopHeadFrame::onUnLoad() { releaseSlides(); }

void MainMenuTopHeadFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setLayer(ui::Layer::Bottom);
    // The check keeps a second show from starting another timer and losing the id of the first.
    if (!timer_) timer_ = Timer::getInstance()->setTimer(&MainMenuTopHeadFrame::onTick, this, kTickMs, true);
    // refresh must come before the run, because it is what builds slideIn_ for the current resting
    // place.
    refresh();
    if (slideIn_) slideIn_->run();
    mRootFrame->moveToFront();
}

// Also reached from the end of the slide-out, through hideWnd. The slides are stopped but kept;
// the next refresh replaces them.
void MainMenuTopHeadFrame::onHide() {
    for (MoveAlignAction* a : {slideIn_, slideOut_})
        if (a) a->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    killTimer();
    BaseWnd::onHide();
}

// The record is stored before showWnd, since onShow refreshes from it. Each fill restarts the
// countdown, so a card that keeps being filled stays. A missing level, name or body is logged but
// does not prevent the show.
void MainMenuTopHeadFrame::setWindowInfo(const Value& info) {
    if (info.isNil()) {
        slideOut();
        return;
    }
    overShowTime = showTime;
    playerInfo = info;
    for (const char* field : {"level", "name", "body"})
        if (info.get(field).isNil()) Log::Error("playerInfo.%s is nil ", field);
    // A card already shown is refilled in place; a hidden one is refreshed by its show.
    if (isVisible()) refresh();
    else showWnd();
}

// With showTime 5, five ticks bring the counter to 0 and the sixth starts the slide-out. Later
// ticks keep asking until the window hides, which slideOut tolerates.
void MainMenuTopHeadFrame::onTick(double) {
    if (overShowTime > 0) --overShowTime;
    else slideOut();
}

// A running slide-out is left alone, otherwise each further tick would start it afresh.
void MainMenuTopHeadFrame::slideOut() {
    if (slideOut_ && !slideOut_->isRunning()) slideOut_->run();
}

void MainMenuTopHeadFrame::killTimer() {
    if (!timer_) return;
    Timer::getInstance()->killTimer(timer_);
    timer_ = 0;
}

float MainMenuTopHeadFrame::teamOffset() {
    TeamMainMenuFrame* team = teamWidget();
    if (!team || !team->isVisible()) return 0;
    return team->getMoveType() == 1 ? 170 : 40;
}

// One active activity is enough. The same six are asked in onPKplayer, so a new kind of fighting
// place has to be added to both.
bool MainMenuTopHeadFrame::isPkPlace() {
    auto* field = activity<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    auto* legion = activity<LegionWarfareActivity>(ActivityDefine::LegionWarfare);
    auto* global = activity<LegionWarfareActivity>(ActivityDefine::GlobalLegion);
    auto* maze = activity<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace);
    auto* trial = activity<TestBrokenHistoryActivity>(ActivityDefine::TestBrokenHistory);
    auto* temple = activity<LightTempleActivity>(ActivityDefine::LightTemple);
    return (field && field->GetIsBrokenActivity()) || (legion && legion->getIsEnterMap()) ||
           (global && global->getIsEnterMap()) || (maze && maze->isActivityAndCanFight()) ||
           (trial && trial->GetIsTestPaly()) || (temple && temple->isStart());
}

void MainMenuTopHeadFrame::refresh() {
    if (!mRootFrame) return;
    const Value& info = playerInfo;
    const float a = teamOffset();

    // A record lacking a field shows the card without it.
    std::pair<std::string, std::string> look{"", "kuang_2"};
    if (!info.get("body").isNil()) look = PetSystem::getInstance()->getPetIconImage(info.get("body").toInteger());
    if (ui::Control* c = elem("Head")) c->setImage(look.first);
    if (ui::Control* c = elem("HeadBG")) c->setImage(look.second);
    const int64_t vip = info.get("VipLevel").toInteger();
    if (ui::Control* c = elem("vip_level")) c->setImage(vip > 0 ? "VIP" + std::to_string(vip) : "");
    if (ui::Control* c = elem("LV")) c->setTitle(info.get("level").isNil() ? "" : "Lv." + info.get("level").toString());

    // The name's laid-out width w sets all the other widths, with 60 as the least. A name 100 wide
    // gives a card of 230, or 350 with the PK controls, which then start at x 235; a name 40 wide
    // counts as 60 and gives 190.
    float w = kMinNameW;
    if (auto* name = elem<ui::RichDisplayer>("name")) {
        name->clear();
        const XmlStyle style{.default_color = "white", .defalut_font = "ht_24_lc", .no_change_font = false};
        name->addText(XmlConverter::parseText(info.get("name").isNil() ? "" : info.get("name").toString(), style));
        name->scrollToLastRow();
        w = std::max(kMinNameW, name->layoutWidth());
    }
    auto size = [this](const char* control, float cw, float ch) {
        if (ui::Control* c = elem(control)) c->setSize(cw, ch);
    };
    size("LVBG", w + 25, 30);
    size("LV", w + 10, 30);
    size("nameBG", w + 25, 30);
    size("backgroud", 130 + w, kCardH);
    mRootFrame->setSize(130 + w, kCardH);

    // Hidden first on every refill, because the card may have been filled before in a place where
    // the PK controls showed.
    for (const char* c : {"PK_btn", "PK_Icon", "PK_title"})
        if (ui::Control* control = elem(c)) control->setVisible(false);
    if (isPkPlace()) {
        size("backgroud", 250 + w, kCardH);
        mRootFrame->setSize(250 + w, kCardH);
        for (const char* c : {"PK_btn", "PK_Icon", "PK_title"}) {
            ui::Control* control = elem(c);
            if (!control) continue;
            control->setPos(135 + w, control->pos().y);
            control->setVisible(true);
        }
        const bool teammate = hasBit(GetHeroPropertyInfo().get("status"), opStatusType::STATUS_TYPE_TEAMMATE) ||
                              hasBit(info.get("status"), opStatusType::STATUS_TYPE_TEAMMATE);
        if (ui::Control* btn = elem("PK_btn")) btn->setEnabled(!teammate);
    }

    auto* boss = activity<FinalBossActivity>(ActivityDefine::FinalBoss);
    // The height must be settled before makeSlides, which copies window_y into both slides.
    window_y = boss && boss->isEnterFinalBoss() ? kWorldBossY : kPlainY;
    window_x = kBaseX + a;
    // A refill during the slide-out keeps the card: it rests again where it stands shown.
    if (slideOut_ && slideOut_->isRunning()) slideOut_->stop();
    // During a slide-in the frame is left to the action; setting its resting place now would make
    // the card jump.
    if (!(slideIn_ && slideIn_->isRunning())) mRootFrame->setAlign(ui::Align::LeftTop, window_x, window_y);
    makeSlides(window_x);
}

void MainMenuTopHeadFrame::makeSlides(float restX) {
    // Read before releaseSlides, which clears the pointers. A slide-in that was under way is run
    // again with the new end point.
    const bool sliding = slideIn_ && slideIn_->isRunning();
    releaseSlides();
    auto slide = [this](float fromX, float toX, ActionHandler end) {
        return MoveAlignAction::New(mRootFrame, kSlideMs,
                                    Value::record({{"startX", fromX},
                                                   {"startY", window_y},
                                                   {"endX", toX},
                                                   {"endY", window_y},
                                                   {"align", static_cast<int>(ui::Align::LeftTop)},
                                                   {"moveType", "inertional"}}),
                                    std::move(end), this);
    };
    slideIn_ = slide(-250, restX, {});
    // The end handler is what hides the window; without it the card would stay visible at x 680
    // with its timer running.
    slideOut_ = slide(restX, 680, &BaseWnd::hideWnd);
    if (sliding) slideIn_->run();
}

void MainMenuTopHeadFrame::releaseSlides() {
    for (MoveAlignAction** a : {&slideIn_, &slideOut_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

// x is the team widget's offset: 170 puts the card at 180 and 40 puts it at 50. Nothing is rebuilt
// if the card already stands there. The present y is kept, and a running slide-in is finished
// before the position is read.
void MainMenuTopHeadFrame::resetActionAndRun(float x) {
    if (!mRootFrame) return;
    if (slideIn_ && slideIn_->isRunning()) slideIn_->finish();
    const ui::Point at = mRootFrame->alignOffset();
    if (at.x == kBaseX + x) return;
    mRootFrame->setAlign(ui::Align::LeftTop, kBaseX + x, at.y);
    mRootFrame->moveToFront();
    TeamMainMenuFrame* team = teamWidget();
    window_x = team && team->isVisible() ? kBaseX + x : kBaseX;
    makeSlides(window_x);
}

void MainMenuTopHeadFrame::onClickHead(const Value& args) {
    if (playerInfo.isNil()) return;
    const Value id = playerInfo.get("id");
    const Value status = playerInfo.get("status");
    TeamSystem* team = TeamSystem::getInstance();
    // t is 0 for a player outside the hero's team, 1 for a teammate when the hero is captain, and
    // 2 for a teammate when he is not.
    int t = 0;
    if (team->isHaveTeam() && team->isTeamMember(id)) t = team->isCaptain() ? 1 : 2;
    if (t == 0) {
        UI_OpenPlayerInfoFrameByInfo(playerInfo.get("name").toString(), 3);
        auto* card = WngMrg::getInstance()->getWindow<PlayerAllInfoFrame>("PlayerAllInfoFrame");
        if (!card) return;
        // The button action depends on the player's status. With neither team bit set it invites;
        // with exactly STATUS_TYPE_TEAM, or exactly STATUS_TYPE_TEAMMATE while the hero has no
        // team, it applies. Other combinations set no button.
        const int64_t s = status.toInteger();
        if (!hasBit(status, opStatusType::STATUS_TYPE_TEAM) && !hasBit(status, opStatusType::STATUS_TYPE_TEAMMATE))
            card->setMakeGroupBtn(static_cast<int>(s), &MainMenuTopHeadFrame::sendMsgAddTeam, this);
        else if (s == opStatusType::STATUS_TYPE_TEAM || (s == opStatusType::STATUS_TYPE_TEAMMATE && !team->isHaveTeam()))
            card->setMakeGroupBtn(static_cast<int>(s), &MainMenuTopHeadFrame::sendMsgInviteTeam, this);
        return;
    }
    auto* pop = WngMrg::getInstance()->getWindow<TeamPopOptionFrame>("TeamPopOptionFrame");
    if (!pop) return;
    // The tap position places the options beside the head, and t tells that window which role the
    // hero has.
    pop->showWithSpaceXY(t, static_cast<float>(args.get("x").toNumber()), static_cast<float>(args.get("y").toNumber()),
                         id, "top");
    pop->showWnd();
}

void MainMenuTopHeadFrame::sendMsgAddTeam(const Value&) {
    sendTeamInvite(playerInfo.get("id").toInteger());
    MsgSystem::getInstance()->AddTagTips(Localize_cns("TEXT_SEND_INVETE"));
}

// Sends an application for the player's team; a hero who is a plain member of a team gets only the
// tip.
void MainMenuTopHeadFrame::sendMsgInviteTeam(const Value&) {
    TeamSystem* team = TeamSystem::getInstance();
    if (team->isCaptain() || !team->isHaveTeam()) sendTeamApply(playerInfo.get("id").toInteger());
    else MsgSystem::getInstance()->AddTagTips(Localize_cns("TEAM_TEXT_NOT_CAPTAIN"));
}

// The first active activity takes the request and ends the method, so the order decides if two are
// active. Some take the whole record and others only the id, which is 0 when no record is held.
void MainMenuTopHeadFrame::onPKplayer(const Value&) {
    const Value id = playerInfo.isNil() ? Value(0) : playerInfo.get("id");
    if (auto* field = activity<BrokenHistoryActivity>(ActivityDefine::BrokenHistory); field && field->GetIsBrokenActivity())
        return field->onActorClick(id);
    if (auto* trial = activity<TestBrokenHistoryActivity>(ActivityDefine::TestBrokenHistory); trial && trial->GetIsTestPaly())
        return trial->PkRobot(playerInfo);
    if (auto* temple = activity<LightTempleActivity>(ActivityDefine::LightTemple); temple && temple->isStart())
        return temple->sendMsgPKPlayer(playerInfo);
    for (const char* legionId : {ActivityDefine::LegionWarfare, ActivityDefine::GlobalLegion})
        if (auto* legion = activity<LegionWarfareActivity>(legionId); legion && legion->getIsEnterMap())
            return legion->onClickPkPlayer(id);
    if (auto* maze = activity<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace); maze && maze->isActivityAndCanFight())
        return maze->onClickFightPlayer(id);
}

// Lets a caller that knows the window only by name fill the card; every other operation goes on to
// BaseWnd.
Value MainMenuTopHeadFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "setWindowInfo") return BaseWnd::layerCall(operation, args);
    setWindowInfo(args);
    return Value();
}

}  // namespace rpg
