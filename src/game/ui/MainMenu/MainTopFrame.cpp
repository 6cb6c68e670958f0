/*
 * Builds the 640 by 53 resource strip, fills its three figures from the hero record and sends taps
 * on its buy controls to the windows behind them. Showing the window refreshes the figures and
 * then subscribes to the hero and notice events; hiding it ends those subscriptions, so a change
 * made meanwhile reaches the labels at the next show. Taps share one handler, which chooses by
 * control name. The slide helper is made at load, before any show places it, and released at
 * unload.
 */
#include "game/ui/MainMenu/MainTopFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "game/ui/MainMenu/MainMenuFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

WindowDesc MainTopFrame::describe() {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    const std::string font = "ht_20_cc";
    const std::string strip = "ZJM_ziYuanTiao";
    return {
        .path = "MainMenu/MainTopFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .autoshow = true,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = 640, .h = 53, .scale_image = "ziYuanDiTiao"},
            // Coins: the buy button lies under the icon and the figure, which let taps through to it.
            {.index_type = T::Button, .name = "buygold_btn", .x = 39, .y = 2, .w = 173, .h = 40,
             .image = "ziYuanGouMai_default", .event_name = up, .fun_index = &MainTopFrame::OpenChangeFrame},
            {.index_type = T::Label, .name = "buygold_btn1", .x = 43, .y = 10, .image = "jinBi_xiao",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "gold_label", .x = 67, .y = 7, .w = 110, .h = 33, .font = font,
             .scale_image = strip, .touchPassThrough = true},
            // Diamonds: icon, figure and button each open the top-up screen.
            {.index_type = T::Label, .name = "buydiamond_btn1", .x = 240, .y = 7, .image = "zhuanShi_xiao",
             .event_name = up, .fun_index = &MainTopFrame::OpenChangeFrame},
            {.index_type = T::Label, .name = "diamond_label", .x = 270, .y = 7, .w = 90, .h = 33, .font = font,
             .scale_image = strip, .event_name = up, .fun_index = &MainTopFrame::OpenChangeFrame},
            {.index_type = T::Button, .name = "buydiamond_btn", .x = 360, .y = 2, .image = "chongZhi",
             .event_name = up, .fun_index = &MainTopFrame::OpenChangeFrame},
            // Stamina, as the coins.
            {.index_type = T::Button, .name = "buypower_btn", .x = 465, .y = 2, .w = 173, .h = 40,
             .image = "ziYuanGouMai_default", .event_name = up, .fun_index = &MainTopFrame::OpenChangeFrame},
            {.index_type = T::Label, .name = "buypower_btn1", .x = 470, .y = 8, .image = "tiLi",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "power_label", .x = 498, .y = 7, .w = 95, .h = 33, .font = font,
             .scale_image = strip, .touchPassThrough = true},
        },
    };
}

void MainTopFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 640, 53, 0, 0);
    mRootFrame->setLayer(ui::Layer::Bottom);
    createControls();
    // The last argument is the y of the lowered strip: 54, one more than its height of 53.
    slides_.make(mRootFrame, 0, 0, kNoticeDrop);
    slides_.place(mRootFrame);
}

void MainTopFrame::onUnLoad() { slides_.release(); }

void MainTopFrame::onShow() {
    BaseWnd::onShow();
    // Events that came while the window was hidden were not heard, so the figures are read afresh
    // here.
    onRefreshTopmenu();
    showEvents(true);
    // Notice events are missed while hidden too, so the frame is placed again at each show.
    slides_.place(mRootFrame);
}

void MainTopFrame::onHide() {
    BaseWnd::onHide();
    slides_.stop();
    showEvents(false);
}

// One list serves both subscribing and unsubscribing, so the two cannot drift apart; an event
// added here is also dropped on hide.
void MainTopFrame::showEvents(bool on) {
    setHudEvents({{EventDefine::HERO_ENTER_GAME, &MainTopFrame::onRefreshTopmenu},
                  {EventDefine::HERO_INFO_UPDATE, &MainTopFrame::onRefreshTopmenu},
                  {EventDefine::NOTICE_FRAME_SHOW, &MainTopFrame::onNoticeShow},
                  {EventDefine::NOTICE_FRAME_HIDE, &MainTopFrame::onNoticeHide}},
                 this, on);
}

void MainTopFrame::onNoticeShow(const Value&) { slides_.down(); }
void MainTopFrame::onNoticeHide(const Value&) { slides_.up(); }

// Two names lead to the buy window, "buygold_btn" as type 1 and "buypower_btn" as type 2. Any
// other name falls through to the pay window, which is how the icon, figure and button of the
// diamonds share one path. A new control bound to this handler opens the pay window unless it gets
// a branch of its own.
void MainTopFrame::OpenChangeFrame(const Value& args) {
    const std::string name = args["name"].toString();
    WngMrg* wm = WngMrg::getInstance();
    if (name == "buygold_btn" || name == "buypower_btn") {
        auto* buy = wm->getWindow<GlodAndPowerBuyFrame>("GlodAndPowerBuyFrame");
        if (!buy) return;
        buy->SetType(name == "buygold_btn" ? 1 : 2);
        buy->showWnd();
        return;
    }
    auto* pay = wm->getWindow<PayFrame>("PayFrame");
    if (!pay) return;
    // The first diamond tap of each role opens the gift page, every later one the top-up amounts.
    Config* config = Config::getInstance();
    // The flag is a role setting that defaults to false. It is written only once the pay window
    // has been found, so a tap that returned above does not use up the first visit.
    if (!config->getRoleSetting("bool", kFirstShowPay, false).truthy()) {
        config->setRoleSetting("bool", kFirstShowPay, true);
        pay->showPayFrame(1);
    } else {
        pay->showPayFrame(2);
    }
}

// Without a hero record, or with one that has no level yet, the labels keep what they last showed.
void MainTopFrame::onRefreshTopmenu(const Value&) {
    Value hero = GetHeroPropertyInfo();
    if (!hero.isTable() || hero.get("level").isNil()) return;
    // Pairs of label and hero field. The names cross over: the coin label reads "store_cash",
    // while the field called "gold" holds the figure for the diamond label.
    const std::pair<const char*, const char*> figures[] = {
        {"gold_label", "store_cash"}, {"diamond_label", "gold"}, {"power_label", "power"}};
    for (const auto& [label, field] : figures) {
        Value amount = hero.get(field);
        // A field absent from the record blanks its label instead of leaving an old figure there.
        if (ui::Control* c = elem(label)) c->setTitle(amount.isNil() ? "" : amount.toString());
    }
}

void MainTopFrame::SetLayer(ui::Layer layer) {
    if (ui::Control* frame = getRootFrame()) frame->setLayer(layer);
}

}  // namespace rpg
