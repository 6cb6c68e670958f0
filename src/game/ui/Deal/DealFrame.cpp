/*
 * Lays out the hub from one table and turns a tapped button's name into the window to open. The
 * opening and closing animation is a single action object, created in onLoad, used by onShow,
 * onHide and OnClickClose, and deleted in onUnLoad. Each of those users checks it for null, so the
 * hub still shows and hides when there is no action.
 */
#include "game/ui/Deal/DealFrame.h"

#include "engine/ui/Widgets.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Deal/GoodBuyFrame.h"
#include "game/ui/Deal/GoodSellFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kHubW = 640, kHubH = 960;
// Entries start at y 260, 470 and 680. The first button ends at 370 and its hint covers 385 to
// 425, which leaves 45 before the next button; a smaller step or a taller hint must respect that
// gap.
constexpr float kEntryW = 300, kEntryH = 110, kEntryY = 260, kEntryStep = 210;
struct HubEntry {
    const char* button;
    const char* captionKey;
    const char* hintKey;
};
// The row order sets the order on screen and pairs each button with its hint control. The button
// names are compared as text in onOpenFrame, so renaming one here needs the same change there, or
// its tap opens nothing.
constexpr HubEntry kHubEntries[] = {{"sell_btn", "GOOD_SELL", "DEALHINI6"},
                                    {"buy_btn", "GOOD_BUY", "DEALHINI7"},
                                    {"blackMarket_btn", "BLACK_MARKET", "BLACK_MARKET_CONTENT2"}};
std::string hintName(size_t i) { return "hint" + std::to_string(i + 1); }
}  // namespace

WindowDesc DealFrame::describe() {
    using T = ui::ControlType;
    WindowDesc d{.path = "Deal/DealFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
    d.controls.push_back({.index_type = T::Label, .name = "deal_bg", .x = 20, .y = 90, .w = kHubW - 40, .h = 130,
                          .scale_image = "xinXiDi", .touchPassThrough = true});
    for (size_t i = 0; i < std::size(kHubEntries); ++i) {
        const float y = kEntryY + static_cast<float>(i) * kEntryStep;
        d.controls.push_back({.index_type = T::Button, .name = kHubEntries[i].button, .x = (kHubW - kEntryW) / 2, .y = y,
                              .w = kEntryW, .h = kEntryH, .titleKey = kHubEntries[i].captionKey,
                              .font = "ht_30_cc_stroke_saddlebrown", .color = "white", .image = "anNiu7",
                              .event_name = ui::UiEvent::MouseUp, .fun_index = &DealFrame::onOpenFrame});
        d.controls.push_back({.index_type = T::RichDisplayer, .name = hintName(i), .x = 40, .y = y + kEntryH + 15,
                              .w = kHubW - 80, .h = 40, .touchPassThrough = true});
    }
    return d;
}

DealFrame::DealFrame() = default;
DealFrame::~DealFrame() = default;

void DealFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template14", mRootFrame, kHubW, kHubH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("DEALHINI5"));
    if (ui::Control* back = mElemList["return"]) {
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &DealFrame::OnClickClose, this);
    }
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &DealFrame::OnClickClose, this);
    createControls();
    for (size_t i = 0; i < std::size(kHubEntries); ++i)
        if (auto* hint = elem<ui::RichDisplayer>(hintName(i))) {
            hint->clear();
            hint->addText(XmlConverter::parseText("#GANTANHAO" + Localize_cns(kHubEntries[i].hintKey),
                                                  {.default_color = "linen", .defalut_font = "HT_18_lc_stroke_ublack"}));
        }
    // hideWnd is handed to the action here, which is why OnClickClose can start hideAction and
    // leave the hiding to it.
    explode_ = FrameExplodeAction::New(mRootFrame, std::string("MainMenuFrame/shop_btn"), Value(), {}, &BaseWnd::hideWnd,
                                       this);
}

void DealFrame::onUnLoad() {
    if (explode_) Delete(explode_);
    // Cleared so that a later onHide or OnClickClose does not reach the deleted action.
    explode_ = nullptr;
}

void DealFrame::onShow() {
    BaseWnd::onShow();
    if (explode_) explode_->showAction();
    mRootFrame->setVisible(true);
    GuideSystem::getInstance()->clearBtnTips("shop");
}

void DealFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    if (explode_) explode_->stop();
    BaseWnd::onHide();
}

// Closes through the action when there is one and hides directly otherwise.
void DealFrame::OnClickClose(const Value&) {
    if (explode_) explode_->hideAction();
    else hideWnd();
}

// The buy and sell windows are fetched, loaded and given showAction before they are pushed, and
// nothing is pushed if the fetch yields null. The black market is pushed by name alone. An unknown
// button name is ignored.
void DealFrame::onOpenFrame(const Value& args) {
    const std::string name = args.get("name").toString();
    if (name == "buy_btn") {
        if (auto* buy = WngMrg::getInstance()->getWindow<GoodBuyFrame>("GoodBuyFrame")) {
            buy->loadWnd();
            buy->showAction();
            pushShowWnd("GoodBuyFrame");
        }
    } else if (name == "sell_btn") {
        if (auto* sell = WngMrg::getInstance()->getWindow<GoodSellFrame>("GoodSellFrame")) {
            sell->loadWnd();
            sell->showAction();
            pushShowWnd("GoodSellFrame");
        }
    } else if (name == "blackMarket_btn") {
        pushShowWnd("BlackMarketFrame");
    }
}

}  // namespace rpg
