/*
 * Builds and drives a hub screen for climbing a tower: a data-made control list, a server-fed
 * floor record and rank list, and buttons whose clicks become network requests or other windows.
 * Showing the frame registers its event handlers, redraws from the record and asks for the
 * ranking; hiding undoes this and sends a prize choice still pending. Two flags steer most
 * methods: canClick locks the buttons during a climb, and refreshFloor decides whether the counter
 * follows the record or waits for the count-up. Two timers, one for the count-up and one for the
 * delayed close, keep their ids in fields where 0 means none is waiting.
 */
#include "game/ui/Activity/SkyTower/SkyTowerFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/messages/PetRankMessages.h"
#include "game/logic/messages/SkyTowerMessages.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/VipSystem.h"
#include "game/ui/Activity/SkyTower/SkyTowerBGMoiveFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerRankFrame.h"
#include "game/ui/Common/MsgWaitingFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerObject.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Movie/FullBalckFrame.h"
#include "game/ui/Common/PayRewards.h"
#include "game/ui/Team/TeamFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kTitleH = 65;
// Compared with the classname of a window that has just hidden: onUiHide reacts to these names and
// to no others, so a new window opened over the hub has to be added here to get the same
// treatment.
constexpr const char* kSubWindows[] = {"ConfirmFrame",  "SkyTowerRankFrame", "SkyTowerDescribeFrame",
                                       "SkyTowerServerPrizeFrame", "TeamFrame", "TeamMemberFrame",
                                       "TeamApplyFrame", "CampaignInfoFrame", "EmbattleFrame"};
// The confirm dialogs' user data.
constexpr int kAskRestart = 1, kAskTopUp = 2;
const std::string kSixBlanks = "      ";

// Looked up anew on each use instead of being kept, and the result may be null, so every caller
// tests it first.
SkyTowerBGMoiveFrame* backdrop() {
    return WngMrg::getInstance()->getWindow<SkyTowerBGMoiveFrame>("SkyTowerBGMoiveFrame");
}
void tip(const char* key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }
void setEnabled(ui::Control* c, bool on) {
    if (c) c->setEnabled(on);
}
// Joins a prefix and a row number, so "prize_row" and 2 give "prize_row2". describe() names the
// repeated controls with it and onTopRank finds the rank rows through it, which keeps both sides
// in step.
std::string rowName(const char* part, int k) { return part + std::to_string(k); }
}  // namespace

// Lays the screen out as data; createControls in onLoad turns the list into controls, which the
// other methods then find by name in mElemList. Those lookups are null-checked, so a name changed
// here alone makes its feature go quiet without an error.
WindowDesc SkyTowerFrame::describe() {
    using R = SkyTowerFrame;
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = "bg_area", .x = 0, .y = kTitleH, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT - kTitleH},
        {.index_type = T::Label, .name = "title_bar", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = kTitleH,
         .titleKey = "TITLE_TIANKONGZHITA", .font = "ht_30_cc_stroke_ublack", .color = "gold", .scale_image = "biaoTiLan"},
        {.index_type = T::Label, .name = "cur_layer_title", .x = 20, .y = 80, .w = 200, .h = 40,
         .titleKey = "TOWER_CURRENT_LAYER", .font = "ht_26_lc_stroke_ublack", .color = "gold", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "cur_layer", .x = 220, .y = 80, .w = 160, .h = 40, .touchPassThrough = true},
        {.index_type = T::Button, .name = "describ", .x = 550, .y = 75, .w = 70, .h = 70, .image = "TKZTshuoMing",
         .event_name = E::MouseUp, .fun_index = &R::onClickDescribe},
        {.index_type = T::Button, .name = "restart", .x = 550, .y = 160, .w = 70, .h = 70, .image = "chongZhiAnNiu",
         .event_name = E::MouseUp, .fun_index = &R::onClickRestart},
        {.index_type = T::Label, .name = "reset_tips", .x = 330, .y = 160, .w = 290, .h = 30,
         .titleKey = "SKYTOWER_VIP_RESET_TIPS1", .font = "ht_20_rc", .color = "navajowhite"},
        {.index_type = T::Label, .name = "reset_tips1", .x = 330, .y = 192, .w = 290, .h = 30,
         .titleKey = "SKYTOWER_VIP_RESET_TIPS2", .font = "ht_20_rc", .color = "navajowhite"},
        {.index_type = T::Button, .name = "renkWnd", .x = 340, .y = 470, .w = 280, .h = 250, .scale_image = "diKuang1",
         .event_name = E::MouseUp, .fun_index = &R::onClickRank},
        {.index_type = T::Label, .name = "rank_title", .parent = "renkWnd", .x = 0, .y = 6, .w = 280, .h = 34,
         .titleKey = "TOWER_RANK", .font = "ht_24_cc", .color = "gold", .touchPassThrough = true},
        {.index_type = T::Label, .name = "my_rank", .parent = "renkWnd", .x = 0, .y = 210, .w = 280, .h = 30,
         .titleKey = "SKYTOWER_NO_RANK1", .font = "ht_20_cc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Window, .name = "prizeChooseWnd", .x = 20, .y = 560, .w = 300, .h = 160},
        {.index_type = T::Button, .name = "tips_bg", .x = 20, .y = 740, .w = 600, .h = 44, .scale_image = "tips_xinXiDi04",
         .event_name = E::MouseUp, .fun_index = &R::onClickPrizeTips},
        {.index_type = T::Label, .name = "tips", .parent = "tips_bg", .x = 0, .y = 0, .w = 600, .h = 44,
         .titleKey = "CHAMPION_RANG_GET_PRIZE", .font = "ht_22_cc", .color = "gold", .touchPassThrough = true},
        {.index_type = T::Label, .name = "server_tips_bg", .x = 20, .y = 690, .w = 600, .h = 44,
         .scale_image = "tips_xinXiDi04", .visible = false},
        {.index_type = T::Label, .name = "server_tips", .parent = "server_tips_bg", .x = 0, .y = 0, .w = 600, .h = 44,
         .title = "", .font = "ht_22_cc", .color = "gold"},
        {.index_type = T::Window, .name = "skyTowerTips", .x = 20, .y = 792, .w = 600, .h = 40},
        {.index_type = T::ImageBox, .name = "tips_tanHao", .parent = "skyTowerTips", .x = 0, .y = 2, .w = 36, .h = 36,
         .image = "tanHao"},
        {.index_type = T::Label, .name = "team_tips", .parent = "skyTowerTips", .x = 40, .y = 0, .w = 560, .h = 40,
         .titleKey = "TEAM_TIPS_EASY", .font = "ht_20_lc", .color = "white"},
        {.index_type = T::Button, .name = "team", .x = 20, .y = 860, .w = 210, .h = 84, .scale_image = "anNiu1_default",
         .event_name = E::MouseUp, .fun_index = &R::onClickTeam},
        {.index_type = T::Label, .name = "team_title", .parent = "team", .x = 0, .y = 0, .w = 210, .h = 84,
         .title = kSixBlanks + Localize_cns("BTN_KAISHIZUDUI"), .font = "ht_26_cc_stroke_ublack", .color = "white",
         .touchPassThrough = true},
        {.index_type = T::Button, .name = "start", .x = 410, .y = 860, .w = 210, .h = 84, .scale_image = "anNiu1_default",
         .event_name = E::MouseUp, .fun_index = &R::onClickStart},
        {.index_type = T::Label, .name = "start_title", .parent = "start", .x = 0, .y = 0, .w = 210, .h = 84,
         .title = kSixBlanks + Localize_cns("BTN_DANRENKAISHI"), .font = "ht_26_cc_stroke_ublack", .color = "white",
         .touchPassThrough = true},
    };
    // Row k starts at y = 10 + (k - 1) * 74, so the rows sit at 10 and 84. The second ends at 148,
    // inside the 160 high prizeChooseWnd; a third would start at 158 and no longer fit.
    for (int k = 1; k <= 2; ++k) {
        const std::string row = rowName("prize_row", k);
        const float y = 10 + static_cast<float>(k - 1) * 74;
        c.push_back({.index_type = T::Button, .name = row, .parent = "prizeChooseWnd", .x = 0, .y = y, .w = 300, .h = 64,
                     .scale_image = "jingYanTieHuanDiTiao", .event_name = E::MouseUp, .fun_index = &R::onClickPrizeRow});
        // Box, tick and text let touches through, so a press anywhere on the row reaches the row
        // button, whose name onClickPrizeRow reads.
        c.push_back({.index_type = T::ImageBox, .name = rowName("prize_box", k), .parent = row, .x = 12, .y = 14, .w = 36,
                     .h = 36, .image = "baiDi", .touchPassThrough = true});
        c.push_back({.index_type = T::ImageBox, .name = rowName("prize_tick", k), .parent = row, .x = 10, .y = 8, .w = 44,
                     .h = 40, .image = "gou", .visible = false, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = rowName("prize_text", k), .parent = row, .x = 60, .y = 0, .w = 240,
                     .h = 64, .titleKey = k == 1 ? "SKYTOWER_PLYAER_EXP" : "SKYTOWER_PET_EXP", .font = "ht_22_lc",
                     .color = "white", .touchPassThrough = true});
    }
    // Places start at y 46, 100 and 154, the last ending at 198, above the my_rank line at 210.
    for (int k = 1; k <= 3; ++k) {
        const float y = 46 + static_cast<float>(k - 1) * 54;
        c.push_back({.index_type = T::ImageBox, .name = rowName("rank_img", k), .parent = "renkWnd", .x = 10, .y = y,
                     .w = 44, .h = 44, .image = "paiMing_" + std::to_string(k), .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = rowName("rank_name", k), .parent = "renkWnd", .x = 60, .y = y,
                     .w = 120, .h = 44, .title = "", .font = "ht_20_lc", .color = "white", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = rowName("rank_layer", k), .parent = "renkWnd", .x = 180, .y = y,
                     .w = 95, .h = 44, .title = "", .font = "ht_20_rc", .color = "gold", .touchPassThrough = true});
        // Covers the same strip as the name and layer labels together (60 to 275). onTopRank shows
        // either this placeholder or that pair, so the texts never overlap once a ranking has been
        // drawn.
        c.push_back({.index_type = T::Label, .name = rowName("rank_none", k), .parent = "renkWnd", .x = 60, .y = y,
                     .w = 215, .h = 44, .titleKey = "SKYTOWER_NO_RANK", .font = "ht_20_lc", .color = "gray",
                     .touchPassThrough = true});
    }
    // The names in madeInCode have no entry in the list above; onLoad gets most of them from the
    // template's element map instead.
    return {.path = "Activity/SkyTower/SkyTowerFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title", "bg", "title_bg", "contrl_region"}};
}

void SkyTowerFrame::init(Args&) {}

// Both timers call back into this object, so neither may outlive it.
void SkyTowerFrame::destory() {
    stopJumpTimer();
    stopCloseTimer();
}

void SkyTowerFrame::onLoad() {
    // Assigns the whole element map, so it has to come before createControls: the controls made
    // there are looked up in the same map, and a later assignment would drop them.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template10", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setLayer(ui::Layer::Top);
    // The backdrop is the hub's background and its own title bar the title.
    for (const char* name : {"bg", "title_bg", "contrl_region"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &SkyTowerFrame::onClickClose, this);
    createControls();
    if (ui::Control* area = mElemList["bg_area"]) {
        // The area goes behind the other controls before the backdrop is put into it, so the
        // moving picture stays under the counter and the buttons instead of covering them.
        area->moveToBack();
        if (SkyTowerBGMoiveFrame* bg = backdrop()) bg->addToSkyTowerFrame(area);
    }
    if (ui::Control* back = mElemList["return"]) back->moveToFront();
    // hideWnd is handed over here as the slides' callback; onCloseDelay itself calls no more than
    // slides_.out().
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd,
                 {.ms = kSlideMs, .align = ui::Align::LeftTop, .modal = false, .recentre = false});
}

void SkyTowerFrame::onUnLoad() {
    slides_.release();
    // The backdrop lives in this frame's tree: it goes with it.
    if (SkyTowerBGMoiveFrame* bg = backdrop(); bg && bg->isLoaded()) bg->unLoadWnd();
}

// One table serves both directions, so each handler registered on show is unregistered on hide
// with the same name and function. A new event needs just one row here. Both team events lead to
// onTeamUpdate, as each can change who may close the screen.
void SkyTowerFrame::listen(bool on) {
    using F = SkyTowerFrame;
    const std::pair<const char*, void (F::*)(const Value&)> events[] = {
        {EventDefine::DAILY_ACTIVITY_RECORD_UPDATE, &F::onRecordUpdate},
        {EventDefine::EXCITE_DATA, &F::onExciteData},
        {EventDefine::UI_HIDE, &F::onUiHide},
        {EventDefine::SKYTOWER_PRIZE_CHOOSE, &F::onPrizeChoose},
        {EventDefine::SKYTOWER_TOP_RANK, &F::onTopRank},
        {EventDefine::DAILY_ACTIVITY_ENTER_FLOOR, &F::onEnterFloorEvent},
        {EventDefine::HERO_INFO_UPDATE, &F::onHeroUpdate},
        {EventDefine::TEAM_DISBAND, &F::onTeamUpdate},
        {EventDefine::TEAM_INFO_UPDATE, &F::onTeamUpdate},
    };
    for (const auto& [name, fn] : events) {
        if (on) RegisterEvent(name, fn, this);
        else UnRegisterEvent(name, fn, this);
    }
}

// Handlers are registered before anything is drawn or requested, so an event raised by the later
// steps already finds them.
void SkyTowerFrame::onShow() {
    BaseWnd::onShow();
    listen(true);
    mRootFrame->setAlign(ui::Align::LeftTop, 0, 0);
    mRootFrame->setVisible(true);
    refresh();
    // The kept choice is drawn, not the pending one; after a hide the two are equal, because
    // onHide has passed the pending one on.
    showChooseTick(choosePrizeType);
    if (SkyTowerBGMoiveFrame* bg = backdrop()) bg->showWnd();
    // Goes last: onTopRank, which fills the rank panel, is listening by now.
    sendGetDailyRank(opDailyIndex::Six);
}

// Runs down in a fixed order: events off first, so nothing redraws a screen that is closing, then
// the slides and the backdrop, then the pending prize choice and the timers.
void SkyTowerFrame::onHide() {
    listen(false);
    slides_.hide();
    if (SkyTowerBGMoiveFrame* bg = backdrop()) bg->hideWnd();
    sendPrizeChoose();
    stopJumpTimer();
    // Gives the counter back to the record. If a climb was announced but its count-up never ran, a
    // flag left false would keep the old number on the next show.
    refreshFloor = true;
    // A close still waiting would leave the screen without input.
    if (closeTimer) {
        stopCloseTimer();
        setViewInputEnabled(true);
    }
    BaseWnd::onHide();
}

// Lets callers reach three operations by name, without this class's type. The comma expression
// runs the void method and then yields true; an unknown name falls through to the base class.
Value SkyTowerFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "setAllBtnEnable") return setAllBtnEnable(args.truthy()), Value(true);
    if (operation == "setSavePrizeType") return setSavePrizeType(args), Value(true);
    if (operation == "playerShowAction") return playerShowAction(), Value(true);
    return BaseWnd::layerCall(operation, args);
}

// ---- public operations

void SkyTowerFrame::resetWndToReadEnter() {
    if (SkyTowerBGMoiveFrame* bg = backdrop()) bg->fastEndNextFloor();
}

// Setting both fields to one value leaves nothing pending, so sendPrizeChoose will not send this
// choice back. The ticks are not redrawn here; the SKYTOWER_PRIZE_CHOOSE event or the next show
// does that.
void SkyTowerFrame::setSavePrizeType(const Value& chooseType) {
    const int kind = static_cast<int>(chooseType.toInteger());
    choosePrizeType = kind == opSkyTowerRewardChoose::playerExp ? kind : opSkyTowerRewardChoose::petExp;
    curChoosePrizeType = choosePrizeType;
}

// Locks or frees the screen around a climb. Before the window is loaded it returns at once and
// leaves canClick as it was.
void SkyTowerFrame::setAllBtnEnable(bool enable) {
    if (!mbLoad) return;
    // Locking counts as the end of choosing: a pending prize kind is sent before the buttons go
    // dead.
    if (!enable) sendPrizeChoose();
    // Has to be set before the rules below, which read it. The rank panel and the prize rows are
    // not disabled here; their handlers test canClick themselves.
    canClick = enable;
    for (const char* name : {"describ", "team", "start"}) setEnabled(mElemList[name], canClick);
    restartRule();
    closeRule();
    setEnabled(mElemList["return"], enable);
    setEnabled(mElemList["tips_bg"], canClick);
}

void SkyTowerFrame::playerShowAction() {
    slides_.in();
}

void SkyTowerFrame::onEnterFloor() {
    if (SkyTowerActivity* t = skytower::object()) t->enterFloor();
    if (auto* black = WngMrg::getInstance()->getWindow<FullBalckFrame>("FullBalckFrame")) black->playAlphaChange(2);
}

void SkyTowerFrame::resetBgMovie() {
    if (SkyTowerBGMoiveFrame* bg = backdrop()) bg->reset();
    setAllBtnEnable(true);
}

// ---- refresh

void SkyTowerFrame::drawFloor(int64_t floor) {
    // Recorded before the control is looked up, so the list also holds numbers drawn while the
    // counter box is absent.
    drawnFloors.push_back(floor);
    if (ui::Control* box = mElemList["cur_layer"]) ui_util::DrawImageBoxNumberString(box, "num_", Value(floor));
}

// Redraws everything that depends on the floor record, the VIP level or the team. It runs on show
// and on each record update of this activity.
void SkyTowerFrame::refresh() {
    SkyTowerActivity* t = skytower::object();
    const Value record = t ? t->getFloorRecord() : Value();
    const int64_t current = record.get("currentFloor").toInteger(0);
    // A record without a jump counts as one floor: currentFloor 12 with jumpFloor 3 gives 15,
    // without it 13. With neither value the result is 0 + 1 = 1, the first floor, which
    // onClickRestart refuses to restart.
    const int64_t jump = record.get("jumpFloor").isNil() ? 1 : record.get("jumpFloor").toInteger();
    curLayer = oldLayer = current + jump;
    // While a count-up is awaited the layer fields still move on, but the visible number stays;
    // refreshFloorAnimation draws it later.
    if (refreshFloor) drawFloor(curLayer);
    if (SkyTowerBGMoiveFrame* bg = backdrop()) bg->updatePlayerWnd();
    // The restart button and the two tip labels exclude each other: a VIP level with restarts
    // shows the button, any other shows the tips.
    const bool restarts = VipSystem::getInstance()->GetVipCanRestartTower() > 0;
    if (ui::Control* c = mElemList["restart"]) c->setVisible(restarts);
    for (const char* name : {"reset_tips", "reset_tips1"})
        if (ui::Control* c = mElemList[name]) c->setVisible(!restarts);
    updateMilestoneTips();
    restartRule();
    closeRule();
}

void SkyTowerFrame::updateMilestoneTips() {
    if (SkyTowerBGMoiveFrame* bg = backdrop()) bg->updatePlayerWnd();
    // Hidden first, so the early return below leaves no outdated server milestone on screen.
    if (ui::Control* c = mElemList["server_tips_bg"]) c->setVisible(false);
    SkyTowerActivity* t = skytower::object();
    const Value near = t ? t->getNearFloorByCurFloor() : Value();
    // A nil answer and kNoFloor mean the same here. A near floor of 30 puts 30 into the prize
    // text; at 100000 or above the line falls back to the general caption.
    const int64_t floor = near.isNil() ? kNoFloor : near.toInteger();
    if (ui::Control* c = mElemList["tips"])
        c->setTitle(floor < kNoFloor ? format(Localize_cns("SKYTOWER_FLOOR_GET_PRIZE"), floor) : Localize_cns("CHAMPION_STORE"));
    const Value server = t ? t->getServerNearFloor() : Value();
    const int64_t serverFloor = server.isNil() ? kNoFloor : server.toInteger();
    if (serverFloor >= kNoFloor) return;
    if (ui::Control* c = mElemList["server_tips_bg"]) c->setVisible(true);
    if (ui::Control* c = mElemList["server_tips"])
        c->setTitle(Localize_cns("CHAMPION_SERVER_FIRST") + format(Localize_cns("SKYTOWER_FLOOR_GET_PRIZE"), serverFloor));
}

void SkyTowerFrame::restartRule() { setEnabled(mElemList["restart"], canClick); }

// Leaving is open to a player alone or to a captain, and not while the buttons are locked. Being a
// rule over canClick and the team, it must run again whenever either changes.
void SkyTowerFrame::closeRule() {
    TeamSystem* team = TeamSystem::getInstance();
    setEnabled(mElemList["return"], canClick && (!team->isHaveTeam() || team->isCaptain()));
}

// ---- the buttons

void SkyTowerFrame::onClickStart(const Value&) {
    // Refuses entry from 23:55 to 23:59 server time. Without a server time the optional is empty
    // and the check is passed over, so the click goes on.
    if (const std::optional<LocalDate> now = GetServerNormalTime(); now && now->hour == 23 && now->minute >= 55)
        return tip("SKYTOWER_RESET_TIPS");
    // The highest floor itself can still be entered; only a number beyond it is refused.
    if (curLayer > opSkyTowerMaxFloor) return tip("SKYTOWER_MORE_FLOOR_NO_OPEN");
    TeamSystem* team = TeamSystem::getInstance();
    if (team->isHaveTeam()) {
        // A captain's solo button leads to the team screen, so a team never enters through the
        // single-player request below.
        if (team->isCaptain()) return teamEntry();
        return tip("TEAM_MEMBER_NO_DO");
    }
    sendDailyEnterFloor(opDailyIndex::Six, true);
    // Notes that this button asked for the entry. onEnterFloorEvent drops an entry event that
    // comes without the flag.
    clickEnterGame = true;
}

void SkyTowerFrame::onClickTeam(const Value&) { teamEntry(); }

// Branches on the team: with one, the tower object shows its own frame; without one, the team list
// opens on this activity so the player can join or found a group.
void SkyTowerFrame::teamEntry() {
    if (TeamSystem::getInstance()->isHaveTeam()) {
        if (SkyTowerActivity* t = skytower::object()) t->showFrameAndSetCallBack(1);
        return;
    }
    auto* list = WngMrg::getInstance()->getWindow<TeamFrame>("TeamFrame");
    if (!list) return;
    // Loaded first, because the slide-in and the type setting work on the loaded window. The list
    // type and the query name the same activity, so the answer matches what the list is set to
    // show.
    list->loadWnd();
    list->FrameshowAction();
    list->showWnd();
    list->SetType(ConfigTeamStatus::ACTIVITY_1);
    sendTeamActivityQuery(ConfigTeamStatus::ACTIVITY_1);
}

// Three outcomes follow from two counts. With kept 0 and vip 0 there is just a tip; with vip 1 the
// restart dialog comes up, provided the floor is above 1 and there is no team; with kept 2 and vip
// 0 the top-up dialog comes up instead.
void SkyTowerFrame::onClickRestart(const Value&) {
    const int64_t kept = getSaveRecord(opSaveRecordKey::dailyActivity).toInteger();
    const int64_t vip = VipSystem::getInstance()->GetCurVipSkytowerCount();
    if (kept + vip <= 0) return tip("SKYTOWER_VIP_COUNT1");
    if (vip > 0) {
        if (curLayer == 1) return tip("SKYTOWER_FLOOR_ONE");
        if (TeamSystem::getInstance()->isHaveTeam()) return tip("SKYTOWER_HAVE_TEAM_NO_RESTART");
        return MsgSystem::getInstance()->ConfirmDialog(Localize_cns("TOWER_RESET_CONFIRM"), this, Value(kAskRestart));
    }
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("SKYTOWER_VIP_COUNT"), this, Value(kAskTopUp));
}

// Both dialogs answer here, told apart by the user data they were opened with. Declining either
// one changes nothing.
void SkyTowerFrame::DialogCallBack(bool result, const Value& userData) {
    if (!result) return;
    if (userData.toInteger() == kAskRestart) {
        sendDailyResetRecord(opDailyIndex::Six);
    } else if (userData.toInteger() == kAskTopUp) {
        pay_rewards::OpenTopUp(2);
    }
}

void SkyTowerFrame::onClickClose(const Value&) {
    TeamSystem* team = TeamSystem::getInstance();
    const bool member = team->isHaveTeam() && !team->isCaptain();
    if (member) {
        tip("TEAM_MEMBER_NO_DO");
    } else if (!closeTimer) {
        // Input stays off during the short delay, which keeps a second click from landing
        // meanwhile. onCloseDelay turns it on again, or onHide if the window goes first.
        setViewInputEnabled(false);
        closeTimer = Timer::getInstance()->setTimer(&SkyTowerFrame::onCloseDelay, this, kCloseDelayMs);
    }
    // The stop requests go out at once, not after the delay. Past the member check a team means a
    // captain, who has the members notified before the tower itself is asked to stop.
    SkyTowerActivity* t = skytower::object();
    if (!t || member) return;
    if (team->isHaveTeam()) t->requestStopNoticMember();
    t->requestStop();
}

void SkyTowerFrame::onCloseDelay(double) {
    // Sets closeTimer to 0 before the slide, so onHide no longer sees a close waiting and does not
    // switch the input a second time.
    stopCloseTimer();
    setViewInputEnabled(true);
    slides_.out();
}

void SkyTowerFrame::onClickDescribe(const Value&) { Icon_OpenLoadedWindows("SkyTowerDescribeFrame"); }

void SkyTowerFrame::onClickPrizeTips(const Value&) { Icon_OpenLoadedWindows("SkyTowerServerPrizeFrame"); }

void SkyTowerFrame::onClickRank(const Value&) {
    if (canClick) Icon_OpenLoadedWindows("SkyTowerRankFrame");
}

// Changes the pending kind and its tick, nothing more; the request waits for a lock or a hide. The
// first row means player experience and any other row pet experience.
void SkyTowerFrame::onClickPrizeRow(const Value& args) {
    if (!canClick) return;
    const ui::Control* row = ui::controlOf(args["window"]);
    if (!row) return;
    curChoosePrizeType = row->name() == "prize_row1" ? opSkyTowerRewardChoose::playerExp : opSkyTowerRewardChoose::petExp;
    showChooseTick(curChoosePrizeType);
}

// The kinds differ, so at most one tick is visible; a kind that is neither clears both.
void SkyTowerFrame::showChooseTick(int kind) {
    if (ui::Control* c = mElemList["prize_tick1"]) c->setVisible(kind == opSkyTowerRewardChoose::playerExp);
    if (ui::Control* c = mElemList["prize_tick2"]) c->setVisible(kind == opSkyTowerRewardChoose::petExp);
}

// Sends the final choice, not each click: going from pet to player and back to pet leaves both
// fields equal and sends nothing. Updating the kept field first makes a second call without a new
// click do nothing.
void SkyTowerFrame::sendPrizeChoose() {
    if (curChoosePrizeType == choosePrizeType) return;
    choosePrizeType = curChoosePrizeType;
    sendSkyTowerRewardChoose(choosePrizeType);
}

// ---- events

void SkyTowerFrame::onRecordUpdate(const Value& args) {
    // The event serves several activities; a record of another one must not redraw this counter.
    if (args.get("index") == Value(ActivityDefine::SkyTower)) refresh();
}

void SkyTowerFrame::onExciteData(const Value& args) {
    const std::string kind = args.get("exciteType").toString();
    if (kind == "singletower" || kind == "servertower") updateMilestoneTips();
}

// When a listed window closes, waiting messages are fetched, but only if the hub is then the
// topmost frame. With another window still above it the fetch is left to a later hide.
void SkyTowerFrame::onUiHide(const Value& args) {
    const BaseWnd* w = windowOf(args);
    if (!w || std::ranges::find(kSubWindows, w->classname()) == std::end(kSubWindows)) return;
    auto* rootWindow = dynamic_cast<ui::RootWindow*>(mRootWindow);
    const ui::Control* top = rootWindow ? rootWindow->topmostFrame() : nullptr;
    if (top && top == mRootFrame) GetAndShowWaitMsgList();
}

void SkyTowerFrame::onPrizeChoose(const Value&) { showChooseTick(choosePrizeType); }

// Rebuilds the rank panel from enemyList, a table of force classes that each hold their ranked
// entries, both counted from 1.
void SkyTowerFrame::onTopRank(const Value& args) {
    int64_t force = 0;
    // The hero's force is the sum over the pets in the campaign line-up. Zero entries are skipped,
    // and without a line-up the force stays 0.
    if (const auto queue = CampaignSystem::getInstance()->getCampaignArray(BattleQueueType::Campaign))
        for (int64_t entry : *queue)
            if (entry != 0) force += PetSystem::getInstance()->getPetInfoEntry(entry).get("combateForce").toInteger();
    const Value list = args.get("enemyList");
    const std::string hero = GetHeroProperty("name").toString();
    const int forceClass = skytower::forceClassOf(force);
    // The class by force is only the fallback: being listed in another class wins. Found second in
    // table 3, the hero gets shownClass 3 and place 2, and the non-zero place also ends the outer
    // loop.
    int shownClass = forceClass, place = 0;
    for (size_t i = 1; list.isTable() && i <= list.len() && place == 0; ++i) {
        const Value entries = list.get(static_cast<int64_t>(i));
        for (size_t k = 1; entries.isTable() && k <= entries.len(); ++k)
            if (entries.get(static_cast<int64_t>(k)).get("name").toString() == hero) {
                shownClass = static_cast<int>(i), place = static_cast<int>(k);
                break;
            }
    }
    if (ui::Control* c = mElemList["my_rank"])
        c->setTitle(place > 0 ? Localize_cns("CHAMPION_MY_RANK_TITLE1") + std::to_string(place) : Localize_cns("SKYTOWER_NO_RANK1"));
    // Without a class above 0 or a proper list this is nil, and all three places below show their
    // placeholder.
    const Value entries = shownClass > 0 && list.isTable() ? list.get(static_cast<int64_t>(shownClass)) : Value();
    for (int k = 1; k <= 3; ++k) {
        const Value e = entries.isTable() ? entries.get(static_cast<int64_t>(k)) : Value();
        const bool has = e.isTable();
        if (ui::Control* c = mElemList[rowName("rank_name", k)]) {
            c->setVisible(has);
            c->setTitle(has ? e.get("name").toString() : "");
        }
        if (ui::Control* c = mElemList[rowName("rank_layer", k)]) {
            c->setVisible(has);
            c->setTitle(has ? format(Localize_cns("SKYTOWER_FLOOR_TEST"), e.get("layer").toInteger()) : "");
        }
        if (ui::Control* c = mElemList[rowName("rank_none", k)]) c->setVisible(!has);
    }
}

void SkyTowerFrame::onEnterFloorEvent(const Value&) {
    if (!clickEnterGame) return;
    // Cleared before entering, so one click gives at most one entry even if the event comes again.
    clickEnterGame = false;
    if (SkyTowerActivity* t = skytower::object()) t->onSureEnterTower();
}

void SkyTowerFrame::onHeroUpdate(const Value&) { restartRule(); }

void SkyTowerFrame::onTeamUpdate(const Value&) { closeRule(); }

// ---- the floor count-up

void SkyTowerFrame::refreshFloorAnimation(double animationTime) {
    // Works once per announced climb: setRefreshFloorEnable(false) has to come first, and the flag
    // is set back here, so a repeated call returns without restarting the count.
    if (refreshFloor) return;
    refreshFloor = true;
    SkyTowerActivity* t = skytower::object();
    const Value record = t ? t->getFloorRecord() : Value();
    const int64_t current = record.get("currentFloor").toInteger(0);
    // A jump below one floor counts as one: the step never divides by zero.
    const int64_t jump = std::max<int64_t>(1, record.get("jumpFloor").isNil() ? 1 : record.get("jumpFloor").toInteger());
    curLayer = current + jump;
    oldLayer = current;
    drawFloor(oldLayer);
    // With floor 10, a jump of 4 and 2800 ms the counter starts at 10 and gains one floor every
    // 700 ms up to 14. More floors than milliseconds would round the step down to 0, so the timer
    // takes at least 1.
    const double step = std::floor(animationTime / static_cast<double>(jump));
    // A count already running keeps its timer and its pace; a second one beside it would count
    // twice as fast.
    if (!jumpFloorTimer)
        jumpFloorTimer = Timer::getInstance()->setTimer(&SkyTowerFrame::onJumpFloorTick, this, std::max(1.0, step), true);
}

// Each tick draws one floor. The target is drawn by one tick and the timer stops on the next, so
// 10 to 14 takes five ticks.
void SkyTowerFrame::onJumpFloorTick(double) {
    if (oldLayer < curLayer) {
        ++oldLayer;
        drawFloor(oldLayer);
        return;
    }
    stopJumpTimer();
}

// The id is zeroed even if the timer has already ended; a leftover id would keep
// refreshFloorAnimation from starting a new count.
void SkyTowerFrame::stopJumpTimer() {
    if (jumpFloorTimer && Timer::getInstance()->isRunning(jumpFloorTimer)) Timer::getInstance()->killTimer(jumpFloorTimer);
    jumpFloorTimer = 0;
}

// A zero id also tells onClickClose and onHide that no close is waiting.
void SkyTowerFrame::stopCloseTimer() {
    if (closeTimer && Timer::getInstance()->isRunning(closeTimer)) Timer::getInstance()->killTimer(closeTimer);
    closeTimer = 0;
}

}  // namespace rpg
