/*
 * Shows one month-card tier in a modal popup and starts its payment. SetList stores the tier
 * record and its id; onShow then takes the name and image from the local tier table and the
 * numbers from the record, so SetList has to run before the window is shown. The buy button hands
 * the same id to PaySystem. While the popup is open, the game server's payment event is turned
 * into MSG_WAIT_END.
 */
#include "game/ui/Activity/Welfare/WarHornBuyFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/PaySystem.h"
#include "game/ui/Activity/Welfare/WarHornWindow.h"
#include "launch/framework/Event.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// The image and the text labels start empty because they depend on the tier; onShow fills them
// each time.
WindowDesc WarHornBuyFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Activity/Welfare/WarHornBuyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "buy_frame", .x = 40, .y = 90, .w = 120, .h = 120, .image = "kuang02"},
                {.index_type = T::Label, .name = "buy_image", .x = 50, .y = 100, .w = 100, .h = 100, .image = ""},
                {.index_type = T::Label, .name = "buy_name", .x = 180, .y = 95, .w = 300, .h = 36, .title = "",
                 .font = "ht_26_lc", .color = "saddlebrown"},
                {.index_type = T::Label, .name = "buy_level", .x = 180, .y = 140, .w = 300, .h = 30, .title = "",
                 .font = "ht_20_lc", .color = "ublack"},
                {.index_type = T::Label, .name = "buy_price", .x = 180, .y = 175, .w = 300, .h = 30, .title = "",
                 .font = "ht_20_lc", .color = "ublack"},
                {.index_type = T::Label, .name = "buy_gold", .x = 40, .y = 240, .w = 440, .h = 60, .title = "",
                 .font = "ht_22_cc", .color = "saddlebrown", .scale_image = "tips_xinXiDi"},
                {.index_type = T::Button, .name = "buy_btn", .x = 175, .y = 400, .w = 170, .h = 70, .titleKey = "BUY",
                 .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &WarHornBuyFrame::onClickBuy},
            }};
}

void WarHornBuyFrame::onLoad() {
    // Assigns the whole element map from the window template, so it must run before the template's
    // buttons are looked up and before createControls.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template06", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &WarHornBuyFrame::OnClickClose, this);
    // The popup is left through close_btn, so the template's return button is hidden.
    if (ui::Control* back = mElemList["return"]) back->setVisible(false);
    createControls();
}

// Only stores the data. A popup that is already open keeps its old labels until the next onShow.
void WarHornBuyFrame::SetList(const Value& record) {
    prize = record;
    index = record.get("index").toInteger();
    itemid = index;
}

void WarHornBuyFrame::onShow() {
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // An id outside the tier table gives null: image and name are then blank, while level, price
    // and gold still come from the record.
    const WarHornTier* tier = warHornTierOf(index);
    elem("buy_image")->setImage(tier ? tier->image : "");
    elem("buy_name")->setTitle(tier ? Localize_cns(tier->nameKey) : std::string());
    elem("buy_level")->setTitle(format(Localize_cns("WAEHORN5"), prize.get("level").toInteger()));
    elem("buy_price")->setTitle(format(Localize_cns("PRICE_TITLE2"), prize.get("rmb").toInteger()));
    elem("buy_gold")->setTitle(format(Localize_cns("WAEHORN11"), prize.get("gold").toInteger()));
    // Removing the handler first keeps a single registration when the window is shown again
    // without a hide between.
    UnRegisterEvent(EventDefine::PAY_FORM_GAME_SERVER, &WarHornBuyFrame::onPayReturnFromGameServer, this);
    RegisterEvent(EventDefine::PAY_FORM_GAME_SERVER, &WarHornBuyFrame::onPayReturnFromGameServer, this);
}

void WarHornBuyFrame::onHide() {
    if (mRootFrame) {
        // Releases the modal state taken in onShow together with the visibility.
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    UnRegisterEvent(EventDefine::PAY_FORM_GAME_SERVER, &WarHornBuyFrame::onPayReturnFromGameServer, this);
}

// The tier id doubles as the recharge id, so index goes to the payment unchanged.
void WarHornBuyFrame::onClickBuy(const Value&) { PaySystem::getInstance()->payFromId(index); }

void WarHornBuyFrame::OnClickClose(const Value&) { hideWnd(); }

// Ends the wait only; the popup stays open until it is closed.
void WarHornBuyFrame::onPayReturnFromGameServer(const Value&) { FireEvent(EventDefine::MSG_WAIT_END); }

}  // namespace rpg
