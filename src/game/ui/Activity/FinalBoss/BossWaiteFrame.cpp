/*
 * Runs the revive wait as a modal window for either of two activities, chosen by actIndex_. The
 * index is set before the window is shown, picks the save record that onTick counts towards and
 * the activity that onClickRevive asks, and is cleared on hide. The window closes by the same
 * hideWnd whether the wait runs out, the revive event arrives or the player taps close.
 */
#include "game/ui/Activity/FinalBoss/BossWaiteFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
}  // namespace

WindowDesc BossWaiteFrame::describe() {
    return {
        .path = "Activity/FinalBoss/BossWaiteFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "timeText", .x = 30, .y = 100, .w = kWidth - 60, .h = 40, .title = "",
             .font = "ht_26_cc", .color = "gold"},
            {.index_type = T::Label, .name = "tipsText", .x = 30, .y = 160, .w = kWidth - 60, .h = 40,
             .titleKey = "FINAL_BOSS_TIPS1", .font = "ht_22_cc", .color = "navajowhite"},
            {.index_type = T::Button, .name = "revive_btn", .x = 90, .y = 260, .w = 200, .h = 70,
             .titleKey = "FINAL_BOSS_TIPS2", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &BossWaiteFrame::onClickRevive},
            {.index_type = T::Label, .name = "diamond", .x = 310, .y = 275, .w = 40, .h = 40, .image = "zhuanShi_xiao"},
            {.index_type = T::Label, .name = "price", .x = 355, .y = 275, .w = 80, .h = 40, .title = "10",
             .font = "ht_24_lc", .color = "white"},
        },
    };
}

void BossWaiteFrame::onLoad() {
    // The template supplies the title and close button in mElemList; the window's own controls are
    // added afterwards by createControls.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("FINAL_BOSS_TIPS3"));
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &BossWaiteFrame::onClickClose, this);
    createControls();
}

void BossWaiteFrame::onUnLoad() {}

void BossWaiteFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::FINAL_BOSS_PLAYER_REVIVE, &BossWaiteFrame::onRevived, this);
    // A plain showWnd, as from the boss panel, leaves the index empty and so means the world boss.
    if (actIndex_.empty()) actIndex_ = ActivityDefine::FinalBoss;
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // Last, because SetTime does nothing while the window isn't visible.
    SetTime();
}

void BossWaiteFrame::onHide() {
    UnRegisterEvent(EventDefine::FINAL_BOSS_PLAYER_REVIVE, &BossWaiteFrame::onRevived, this);
    countdown_.stop();
    // Cleared so that a siege index doesn't carry over to the next plain showWnd.
    actIndex_.clear();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

void BossWaiteFrame::showFrameWithActIndex(const std::string& index) {
    // Set before showWnd, since onShow fills in the world boss when it finds the index empty.
    actIndex_ = index;
    showWnd();
}

// The argument is ignored, so a caller's older figure can't alter the display.
void BossWaiteFrame::SetTime(const Value&) {
    if (!isVisible()) return;
    countdown_.start(&BossWaiteFrame::onTick, this);
}

void BossWaiteFrame::onTick(double) {
    // Any index other than the world boss's reads the siege record.
    const int key = actIndex_ == ActivityDefine::FinalBoss ? opSaveRecordKey::worldbossWait : opSaveRecordKey::monsterSiegeWait;
    const int64_t left = getSaveRecord(key).toInteger() - GetServerTime();
    if (left <= 0) {
        countdown_.stop();
        hideWnd();
        return;
    }
    if (ui::Control* time = elem("timeText"))
        time->setTitle(Localize_cns("FINAL_BOSS_WAITTIEM") + ":" + fieldClockText(left));
}

// The world boss's branch only sends the request; the window stays up until the revive event or
// the end of the wait closes it. The siege is handed this window along with the request.
void BossWaiteFrame::onClickRevive(const Value&) {
    if (actIndex_ == ActivityDefine::FinalBoss) {
        if (auto* boss = GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss)) boss->SendClearTimeMessage();
        return;
    }
    if (auto* siege = GetActivityAs<MonAggressActivity>(actIndex_)) siege->quickRestore(this);
}

void BossWaiteFrame::onClickClose(const Value&) { hideWnd(); }

void BossWaiteFrame::onRevived(const Value&) { hideWnd(); }

}  // namespace rpg
