/*
 * Runs a popup that counts down a penalty and sells its early end. onShow starts the countdown,
 * and its ticks redraw the price and the clock, both worked out afresh from the saved penalty time
 * less the server's time. Nothing is kept between ticks, so a change of the saved time shows at
 * the next one. A tap on the clear button checks the hero's gold and sends the request, and the
 * window stays open until a tick finds no time left.
 */
#include "game/ui/Activity/BrokenHistory/BrokenDieTiemFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChaosWorldMessages.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
}  // namespace

WindowDesc BrokenDieTiemFrame::describe() {
    return {
        .path = "Activity/BrokenHistory/BrokenDieTiemFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kWidth, .h = kHeight, .scale_image = "tips"},
            {.index_type = T::Button, .name = "close_btn", .x = kWidth - 80, .y = 5, .w = 75, .h = 75,
             .image = "anNiu6_default", .event_name = E::MouseUp, .fun_index = &BrokenDieTiemFrame::onClickClose},
            {.index_type = T::RichDisplayer, .name = "priceText", .x = 30, .y = 90, .w = kWidth - 60, .h = 60,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
            {.index_type = T::Label, .name = "timeText", .x = 30, .y = 160, .w = kWidth - 60, .h = 40, .title = "",
             .font = "ht_26_cc", .color = "gold"},
            {.index_type = T::Button, .name = "clear_btn", .x = (kWidth - 200) / 2, .y = 250, .w = 200, .h = 70,
             .titleKey = "FINAL_BOSS_TIPS2", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &BrokenDieTiemFrame::onClickClear},
        },
    };
}

void BrokenDieTiemFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, 0);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
}

void BrokenDieTiemFrame::onUnLoad() {}

void BrokenDieTiemFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    countdown_.start(&BrokenDieTiemFrame::onTick, this);
}

void BrokenDieTiemFrame::onHide() {
    // The countdown stops before the frame is hidden, so no tick runs on a hidden window. The
    // frame may be null here, hence the check.
    countdown_.stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

// Adding 59 before the whole-number division rounds up to started minutes, at 2 each: 60 seconds
// give 119 / 60 = 1 and cost 2, 61 give 120 / 60 = 2 and cost 4. Zero or less costs nothing.
int64_t BrokenDieTiemFrame::priceOf(int64_t left) { return left <= 0 ? 0 : (left + 59) / 60 * 2; }

int64_t BrokenDieTiemFrame::secondsLeft() {
    // Negative once the deadline has passed; onTick and priceOf both treat that as over.
    return getSaveRecord(opSaveRecordKey::robberPunishTime).toInteger() - GetServerTime();
}

void BrokenDieTiemFrame::onTick(double) {
    const int64_t left = secondsLeft();
    if (left <= 0) {
        countdown_.stop();
        hideWnd();
        return;
    }
    if (auto* price = elem<ui::RichDisplayer>("priceText")) {
        static const XmlStyle style{.default_color = "white", .defalut_font = "ht_20_lc"};
        price->clear();
        price->addText(XmlConverter::parseText(format(Localize_cns("HUNDUNSHIJIE18"), std::to_string(priceOf(left))), style));
    }
    if (ui::Control* time = elem("timeText")) time->setTitle(fieldClockText(left));
}

void BrokenDieTiemFrame::onClickClear(const Value&) {
    // Priced again at the tap, since a minute may have ended after the last tick drew the text.
    const int64_t price = priceOf(secondsLeft());
    if (GetHeroPropertyInfo().get("gold").toInteger() < price) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("NOT_HAVE_ENOUGH_GOLD"));
        pay_rewards::OpenTopUp(2);
        return;
    }
    sendBareRequest(opCodes::C2G_ROBBER_CLEAR_PUNISH);
}

void BrokenDieTiemFrame::onClickClose(const Value&) {
    countdown_.stop();
    hideWnd();
}

}  // namespace rpg
