/*
 * Lays out the lobby window, fills it from the zone's layer record and turns taps into server
 * requests. Showing it paints what the zone object already holds, then asks for a fresh record;
 * the answer comes back through layerCall, which leads to refreshFrame again. refreshFrame ends in
 * setOpenTime, which picks the countdown kind and starts the timer that drives onTick. weekNow_
 * and countdown_ are shared by those last two, so setOpenTime has to run before a tick means
 * anything.
 */
#include "game/ui/Activity/AbsoZone/AbsoZoneFrame.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/UIItemList.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/RankMessages.h"
#include "game/logic/systems/AbsoZone.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/AbsoZone/AbsoZoneShared.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Pushed into the preview in this order, one per cell, so the count goes with kCells and its five
// rectangles.
constexpr int64_t kPreviewItems[] = {70008, 40207, 40217, 40125, 40127};
constexpr float kLobbyW = DESIGN_WIDTH, kLobbyH = DESIGN_HEIGHT;
}  // namespace

WindowDesc AbsoZoneFrame::describe() {
    // The names are the keys that elem() looks up later. Those lookups are null-checked, so a name
    // changed only here makes its control stop updating without an error. The tips label covers
    // its whole button and therefore lets touches through, or onClickPrize would not get the tap.
    return {.path = "Activity/AbsoZone/AbsoZoneFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "zone_bg", .x = 120, .y = 96, .w = 400, .h = 56, .scale_image = "tiaoWen1"},
                {.index_type = T::Label, .name = "zone", .parent = "zone_bg", .x = 0, .y = 0, .w = 400, .h = 56,
                 .title = "", .font = "ht_30_cc_stroke_ublack", .color = "gold"},
                {.index_type = T::Label, .name = "time", .x = 40, .y = 160, .w = 560, .h = 40, .titleKey = "CAMPWAR_KAIQISHIJIAN",
                 .font = "ht_22_cc_stroke_ublack", .color = "lime"},
                {.index_type = T::Label, .name = "prize_view_bg", .x = 40, .y = 210, .w = kPreviewW, .h = kPreviewH,
                 .scale_image = "diKuang1"},
                {.index_type = T::Label, .name = "prize_view_title", .parent = "prize_view_bg", .x = 0, .y = 6, .w = kPreviewW,
                 .h = 34, .titleKey = "ABSOZONE_JIANGLIYULAN", .font = "ht_24_cc_stroke_ublack", .color = "peachpuff",
                 .touchPassThrough = true},
                {.index_type = T::Button, .name = "tips_bg", .x = 40, .y = 394, .w = 480, .h = 56, .scale_image = "tiaoWen1",
                 .event_name = E::MouseUp, .fun_index = &AbsoZoneFrame::onClickPrize},
                {.index_type = T::Label, .name = "tips", .parent = "tips_bg", .x = 0, .y = 0, .w = 480, .h = 56,
                 .titleKey = "CAMPAIGN_SHOUGETONGGUAN", .font = "ht_22_cc_stroke_ublack", .color = "navajowhite",
                 .touchPassThrough = true},
                {.index_type = T::Button, .name = "rule", .x = 536, .y = 390, .w = 64, .h = 64, .image = "anNiu_wenHao",
                 .event_name = E::MouseUp, .fun_index = &AbsoZoneFrame::onClickRule},
                {.index_type = T::RichDisplayer, .name = "rules", .x = 40, .y = 470, .w = 560, .h = 220,
                 .displayFlags = ui::TEXT_LEFT},
                {.index_type = T::Button, .name = "mode_solo", .x = 220, .y = 720, .w = 200, .h = 80,
                 .font = "ht_28_cc_stroke_ublack", .color = "white", .scale_image = "anNiu1_default",
                 .event_name = E::MouseUp, .fun_index = &AbsoZoneFrame::onClickEnter},
            }};
}

// ---- life

void AbsoZoneFrame::onLoad() {
    // The template supplies title, return_title and return, which are not in describe(). That is
    // why they are filled and subscribed by hand here, before createControls adds the window's own
    // controls.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template05", mRootFrame, kLobbyW, kLobbyH, 0, 0);
    if (ui::Control* c = mElemList["title"]) c->setTitle(Localize_cns("ABSOZONE_TITLE"));
    if (ui::Control* c = mElemList["return_title"]) c->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &AbsoZoneFrame::onClickReturn, this);
    createControls();
    if (ui::Control* c = elem("zone")) c->setTitle(format(Localize_cns("ABSOZONE_DIJIQU"), 33));
    if (ui::Control* c = elem("mode_solo")) c->setTitle(" " + Localize_cns("BUTTON_ENTER"));
    if (auto* rules = elem<ui::RichDisplayer>("rules")) {
        const XmlStyle style{.default_color = "navajowhite", .defalut_font = "ht_20_lc"};
        rules->clear();
        rules->addText(XmlConverter::parseText(Localize_cns("ABSOZONE_RULE_1"), style));
        rules->addText(XmlConverter::parseText(Localize_cns("ABSOZONE_RULE_2"), style));
        rules->scrollToLastRow();
    }
    std::vector<ui::Rect> cells;
    // Cells are 96 wide on a step of 108, leaving gaps of 12. The last one, k = 4, starts at 20 +
    // 432 = 452 and ends at 548, inside the 560 wide panel.
    for (int k = 0; k < kCells; ++k) cells.push_back(ui::Rect::xywh(20 + static_cast<float>(k) * 108, 50, 96, 96));
    preview_ = UIItemList::New(mRootFrame, elem("prize_view_bg"), mElemList, cells, "");
}

void AbsoZoneFrame::onUnLoad() {
    if (preview_) Delete(preview_);
    // Nulled after the delete because refreshFrame tests this pointer before using the list.
    preview_ = nullptr;
}

void AbsoZoneFrame::onShow() {
    BaseWnd::onShow();
    // Paints from the record at hand first, so the window need not wait for the reply to the
    // request below.
    refreshFrame();
    sendBareRequest(opCodes::C2G_DEAD_FIELD_LAYER_INFO);
    GuideSystem::getInstance()->clearBtnTips("dead_field");
}

void AbsoZoneFrame::onHide() {
    // A hidden lobby does not tick, so weekNow_ goes stale here. It is sampled anew by setOpenTime
    // rather than resumed.
    timer_.stop();
    countdown_ = Countdown::None;
    BaseWnd::onHide();
}

// Maps the operation name to a hook. Only onRecvExciteData reads the arguments; a name not listed
// falls through to the base window, and a handled one returns an empty Value.
Value AbsoZoneFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updateWnd") updateWnd();
    else if (operation == "getExciteInfo") getExciteInfo();
    else if (operation == "onRecvExciteData") onRecvExciteData(args);
    else if (operation == "onResetCount") onResetCount();
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

// ---- the layer's hooks

void AbsoZoneFrame::updateWnd() {
    // A hidden lobby is brought up by this call instead of being repainted, since onShow does its
    // own refresh.
    if (!isVisible()) showWnd();
    else refreshFrame();
}

void AbsoZoneFrame::getExciteInfo() { abso_zone::askMilestones("singleDead"); }

void AbsoZoneFrame::onRecvExciteData(const Value& data) {
    // Replies for other milestone types are dropped. The string has to match the one getExciteInfo
    // asks with.
    if (data.get("exciteType").toString() != "singleDead") return;
    // A layer above 0 is named in the tip; 0 or less means there is no layer to name and selects
    // the other text.
    const int64_t layer = abso_zone::nearestUnreachedLayer(data.get("exciteData"));
    if (ui::Control* c = elem("tips"))
        c->setTitle(layer > 0 ? format(Localize_cns("ABSOZONE_JIANGLITISHI"), layer) : Localize_cns("CHAMPION_STORE"));
}

void AbsoZoneFrame::onResetCount() {
    sendBareRequest(opCodes::C2G_RESET_DEAD_FIELD);
}

// ---- refreshes

void AbsoZoneFrame::refreshFrame() {
    AbsoZoneActivity* zone = abso_zone::zone();
    const Value info = zone ? zone->getLayerInfo() : Value::table();
    // A missing zone object and an empty record both end here, leaving the labels, the preview and
    // the countdown as they were.
    if (!hasEntries(info)) return;
    if (ui::Control* c = elem("zone")) c->setTitle(format(Localize_cns("ABSOZONE_DIJIQU"), info.get("layer").toInteger()));
    Value items = Value::table();
    // Each entry is wrapped in a pair with 1, so the first one pushed is {70008, 1}.
    for (int64_t entry : kPreviewItems) items.push(Value::list({Value(entry), Value(1)}));
    if (preview_) preview_->onRefreshItemList(items, true);
    setOpenTime();
}

void AbsoZoneFrame::setOpenTime() {
    // Stops and resets first, so a repeated refresh cannot leave the earlier countdown running or
    // its kind set.
    timer_.stop();
    countdown_ = Countdown::None;
    weekNow_ = static_cast<double>(abso_zone::weekNow());
    AbsoZoneActivity* zone = abso_zone::zone();
    // An open zone counts down to its close. A closed one counts to the opening only while this
    // week's opening is still ahead; once that time has passed, the kind stays None and the fixed
    // opening text is shown without a timer.
    if (zone && zone->isActivityOpen()) countdown_ = Countdown::ToClose;
    else if (weekNow_ < static_cast<double>(AbsoZoneActivity::openWeekTime())) countdown_ = Countdown::ToOpen;
    if (countdown_ == Countdown::None) {
        if (ui::Control* c = elem("time")) c->setTitle(Localize_cns("ABSOZONE_KAIQISHIJIAN"));
        return;
    }
    timer_.start(&AbsoZoneFrame::onTick, this);
}

void AbsoZoneFrame::onTick(double elapsed) {
    // The elapsed time is in milliseconds and weekNow_ in seconds, so a tick of 500 adds 0.5. The
    // clock is advanced locally from the sample setOpenTime took.
    weekNow_ += elapsed / 1000;
    const bool toClose = countdown_ == Countdown::ToClose;
    const int64_t left = toClose ? abso_zone::secondsLeft(AbsoZoneActivity::closeWeekTime(), weekNow_,
                                                          AbsoZoneActivity::kOpenSpan)
                                 : abso_zone::secondsLeft(AbsoZoneActivity::openWeekTime(), weekNow_);
    if (ui::Control* c = elem("time"))
        c->setTitle(abso_zone::countdownLine(toClose ? "FINAL_BOSS_TIPS11" : "FINAL_BOSS_TIPS9", left));
    // At zero the last line stays on the label and nothing restarts here; the next refreshFrame
    // chooses the kind again.
    if (left == 0) {
        timer_.stop();
        countdown_ = Countdown::None;
    }
}

// ---- taps

void AbsoZoneFrame::onClickEnter(const Value&) {
    // A hero exactly at the limit level passes. This test comes before the opening test, so a
    // low-level hero sees the level message even while the zone is closed.
    if (GetHeroProperty("level").toInteger() < opDeadFieldConfig::limitLevel) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("ABSOZONE_DENGJIXIANSHI"));
        return;
    }
    AbsoZoneActivity* zone = abso_zone::zone();
    if (!zone || !zone->isActivityOpen()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("HUODONG_LABEL5"));
        return;
    }
    // Only asks to enter: the lobby neither hides itself nor opens the inner view here.
    sendBareRequest(opCodes::C2G_ENTER_DEAD_FIELD);
}

void AbsoZoneFrame::onClickPrize(const Value&) { WngMrg::getInstance()->showWindow("AbsoZonePrizeFrame"); }

void AbsoZoneFrame::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("warfare", Value(Localize_cns("ABSOZONE_GUIZE")));
}

void AbsoZoneFrame::onClickReturn(const Value&) { hideWnd(); }

}  // namespace rpg
