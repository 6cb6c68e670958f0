/*
 * Builds the hub window from a control table and ties its life to events: onLoad lays the
 * template, adds the table's controls and listens for circle records, while onShow and onHide
 * bracket the server broadcasts and the turning rings. A tap on collectPets just asks for the
 * circle, which onEnterHoop pushes once the record comes. The sacrifice lock is decided in
 * isSacrificeOpen and drawn by refresh, which also sets the banner at a show; onServerEvent
 * changes the banner in between. The rings run in rounds that onRingRound restarts while the
 * window is visible.
 */
#include "game/ui/PetInvite/SpaceTimeFrame.h"

#include "core/Format.h"
#include "core/Hooks.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/PetInvite/InviteChainFrame.h"
#include "game/ui/Common/RecruitRoad.h"
#include "game/ui/PetInvite/TurningRings.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kRing1 = 560;
constexpr float kRing2 = 440;
// Both rings share this centre, so their tops differ: 470 - 280 = 190 for ring1 and 470 - 220 =
// 250 for ring2.
constexpr float kCentreY = 470;
constexpr float kButtonW = 220;
constexpr float kButtonH = 90;
constexpr float kTopY = 150;
// Where each of the three buttons stands in `topWnd`.
constexpr float kCollectX = (DESIGN_WIDTH - kButtonW) / 2, kCollectY = 40;
constexpr float kSpaceTimeX = 50, kSpaceTimeY = 400;
// Mirrors kSpaceTimeX: the same margin of 50, measured from the right edge.
constexpr float kTeamSkillX = DESIGN_WIDTH - 50 - kButtonW, kTeamSkillY = 400;
}  // namespace

// The control names are keys that other code looks up in mElemList: TurningRings needs "ring1" and
// "ring2" and turns neither if one is missing, and refresh needs "teamSkill", "btn_teamskill_zhe"
// and "updateActived". Children of topWnd are placed relative to it, but the banner is not a
// child, so it adds kTopY itself: 150 + 400 - 60 = 490, and with its height of 56 it ends 4 above
// the sacrifice button at 550.
WindowDesc SpaceTimeFrame::describe() {
    using T = ui::ControlType;
    using W = SpaceTimeFrame;
    const std::string font = "ht_24_cc_stroke_saddlebrown";
    return {
        .path = "PetInvite/SpaceTimeFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "ring1", .x = (DESIGN_WIDTH - kRing1) / 2, .y = kCentreY - kRing1 / 2,
             .w = kRing1, .h = kRing1, .image = "SKquan_1"},
            {.index_type = T::Label, .name = "ring2", .x = (DESIGN_WIDTH - kRing2) / 2, .y = kCentreY - kRing2 / 2,
             .w = kRing2, .h = kRing2, .image = "SKquan_2"},
            {.index_type = T::Window, .name = "topWnd", .x = 0, .y = kTopY, .w = DESIGN_WIDTH, .h = 640},
            {.index_type = T::Button, .name = "collectPets", .parent = "topWnd", .x = kCollectX, .y = kCollectY,
             .w = kButtonW, .h = kButtonH, .titleKey = "PET_COLLECT", .font = font, .color = "white",
             .image = "anniu_da", .event_name = ui::UiEvent::MouseUp, .fun_index = &W::onClickCollectPets},
            {.index_type = T::Button, .name = "spaceTime", .parent = "topWnd", .x = kSpaceTimeX, .y = kSpaceTimeY,
             .w = kButtonW, .h = kButtonH, .titleKey = "SPACE-TIME_MAGIC", .font = font, .color = "white",
             .image = "anniu_da", .event_name = ui::UiEvent::MouseUp, .fun_index = &W::onClickSpaceTime},
            {.index_type = T::Button, .name = "teamSkill", .parent = "topWnd", .x = kTeamSkillX, .y = kTeamSkillY,
             .w = kButtonW, .h = kButtonH, .titleKey = "SACRIFICE", .font = font, .color = "white",
             .image = "anniu_da", .event_name = ui::UiEvent::MouseUp, .fun_index = &W::onClickTeamSkill},
            // Over the locked sacrifice button: its tap tells when the entry opens.
            {.index_type = T::Button, .name = "btn_teamskill_zhe", .parent = "topWnd", .x = kTeamSkillX,
             .y = kTeamSkillY, .w = kButtonW, .h = kButtonH, .event_name = ui::UiEvent::MouseUp,
             .fun_index = &W::onClickLocked, .visible = false},
            {.index_type = T::Label, .name = "updateActived", .x = kTeamSkillX, .y = kTopY + kTeamSkillY - 60,
             .w = kButtonW, .h = 56, .image = "FZtiShengDi", .visible = false},
            {.index_type = T::Label, .name = "updateActivedTips", .parent = "updateActived", .x = 0, .y = 0,
             .w = kButtonW, .h = 56, .titleKey = "FA_ZHEN_RATE_UP_TIPS", .font = "ht_20_cc", .color = "yellow"},
        },
    };
}

// ---- life

void SpaceTimeFrame::onLoad() {
    // Replaces mElemList, so it comes before the lookups below and before createControls, whose
    // controls refresh later finds in the same list.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("SPACE-TIME_MAGIC"));
    if (ui::Control* close = mElemList["return"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &SpaceTimeFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    createControls();
    // hideWnd is handed to the action here, which is why onClickReturn calls it directly only when
    // there is no action.
    explode_ = FrameExplodeAction::New(mRootFrame, "MainMenuFrame/image_btn", Value(), {}, &BaseWnd::hideWnd, this);
    // Heard from the load on: the hub acts on it only while shown.
    RegisterEvent(EventDefine::PET_ENTER_HOOP, &SpaceTimeFrame::onEnterHoop, this);
}

void SpaceTimeFrame::onUnLoad() {
    UnRegisterEvent(EventDefine::PET_ENTER_HOOP, &SpaceTimeFrame::onEnterHoop, this);
    // Deleted and then nulled, since the other methods test this pointer before they use it.
    if (explode_) Delete(explode_);
    explode_ = nullptr;
}

void SpaceTimeFrame::onShow() {
    // Paired with the unregistration in onHide. A broadcast sent while the hub is hidden is
    // missed, and the refresh below makes up for it by reading the activity's state anew.
    RegisterEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST, &SpaceTimeFrame::onServerEvent, this);
    if (explode_) explode_->showAction();
    mRootFrame->setVisible(true);
    rings_.start(mElemList, kRingTurnMs, &SpaceTimeFrame::onRingRound, this);
    if (ui::Control* close = mElemList["return"]) close->moveToFront();
    refresh();
}

void SpaceTimeFrame::onHide() {
    UnRegisterEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST, &SpaceTimeFrame::onServerEvent, this);
    if (explode_) explode_->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    // Nothing of the rings shows while the hub is hidden, so they stop at once.
    rings_.stop(mElemList);
}

// ---- handlers

void SpaceTimeFrame::onClickCollectPets(const Value&) {
    recruit_road::AskForCircle();
}

void SpaceTimeFrame::onEnterHoop(const Value& args) {
    // A record that comes while the hub is hidden is dropped before SetCircleArgs, so it neither
    // changes the circle's state nor opens a window.
    if (!isVisible()) return;
    // The state has to be handed over before the push, because the circle draws it when shown; a
    // refused record pushes nothing.
    if (!recruit_road::SetCircleArgs(args)) return;
    pushShowWnd("SelectPetToChallengeFrame");
}

void SpaceTimeFrame::onClickSpaceTime(const Value&) {
    auto* map = WngMrg::getInstance()->getWindow<InviteChainFrame>("InviteChainFrame");
    // Without the map window the tap does nothing, and the "skfz" tip stays because it is cleared
    // last.
    if (!map) return;
    map->loadWnd();
    map->SHOW_Action();
    GuideSystem::getInstance()->clearBtnTips("skfz");
}

void SpaceTimeFrame::onClickTeamSkill(const Value&) {
    // The button's look dates from the last refresh, so the lock is asked again at the tap.
    if (isSacrificeOpen()) pushShowWnd("SacrificeFrame", false);
}

void SpaceTimeFrame::onClickLocked(const Value&) {
    const Value stage = GetDataRow("CampaignConfig", kSacrificeStage);
    // With no config row there is no stage name to put in the tip, so none is shown.
    if (!stage.isTable()) return;
    MsgSystem::getInstance()->AddTagTips(format(Localize_cns("GUIDE_TIPS_XIAYIGONGNENG"), Localize_cns("SACRIFICE"),
                                                stage.get("indexName").toString()));
}

void SpaceTimeFrame::onClickReturn(const Value&) {
    if (explode_) explode_->hideAction();
    else hideWnd();
}

void SpaceTimeFrame::onServerEvent(const Value& args) {
    const int64_t event = args.get("serverEvent").toInteger();
    // The broadcast carries other server events too; they must leave the banner as it is.
    if (event != ConfigServerEvent::SACRIFICE_SUCCESS_BEGIN && event != ConfigServerEvent::SACRIFICE_SUCCESS_END) return;
    if (ui::Control* banner = mElemList["updateActived"])
        banner->setVisible(event == ConfigServerEvent::SACRIFICE_SUCCESS_BEGIN);
}

// ---- refresh

bool SpaceTimeFrame::isSacrificeOpen() {
    return GAME_DEBUG || CampaignSystem::getInstance()->isCampaignPass(kSacrificeStage);
}

// The button and its cover fill the same rectangle and always get opposite states: when locked,
// the button is disabled and the cover takes the tap for onClickLocked.
void SpaceTimeFrame::refresh() {
    const bool open = isSacrificeOpen();
    if (ui::Control* button = mElemList["teamSkill"]) button->setEnabled(open);
    if (ui::Control* cover = mElemList["btn_teamskill_zhe"]) cover->setVisible(!open);
    if (ui::Control* banner = mElemList["updateActived"])
        banner->setVisible(ActivitySystem::getInstance()->isPlayActivityBegin(opActiitiesIndex::Sacrifice));
}

// ---- rings

void SpaceTimeFrame::onRingRound(const Value& args) {
    // isRoundEnd is asked first because it also forgets the finished round. After onHide has
    // stopped the rings it returns false, so a late finish event cannot start them again.
    if (rings_.isRoundEnd(args) && isVisible()) rings_.start(mElemList, kRingTurnMs, &SpaceTimeFrame::onRingRound, this);
}

}  // namespace rpg
