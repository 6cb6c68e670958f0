/*
 * Runs the overlay of the light temple activity: the crowd bar with a refresh countdown, the
 * hero's timed prizes, a percentage gauge and a panel of nearby players. onShow registers the
 * listeners and then calls the three update methods with an empty Value, so the map and gauge are
 * drawn from the activity's stored data while the prizes start blank. Later events call the same
 * methods with their data. The countdown is a timer that lives between a map update and its
 * expiry, the next update or onHide. The nearby panel works on a copy of player records taken when
 * it opens, from which its rows are painted on demand.
 */
#include "game/ui/Activity/LightTemple/LightTempleBottomFrame.h"

#include <algorithm>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kTempleW = DESIGN_WIDTH, kTempleH = DESIGN_HEIGHT;
constexpr const char* kPanel = "LightTempleNearlyPlayerFrame";
constexpr const char* kListName = "LightTempleNearlyPlayerFrame_list";
// The panel ends at y 280 + 480 = 760, just above the button at 770 that opens it.
constexpr float kPanelX = 330, kPanelY = 280, kPanelW = 300, kPanelH = 480;
constexpr const char* kGaugeBase = "icon_shuaijian_2";
constexpr const char* kGaugeFill = "icon_shuaijian_1";
constexpr const char* kBarBase = "moNvTouXiang";
constexpr const char* kBarFill = "moNvXurTiao";

const XmlStyle kPrizeLineStyle{.default_color = "lime", .defalut_font = "ht_20_cc", .no_change_font = true};
const XmlStyle kRowPrizeStyle{.default_color = "aquamarine", .defalut_font = "ht_18_cc_stroke_ublack"};

std::string templePart(const std::string& row, const char* name) { return row + name; }

// Replaces the whole text of a box; an empty text just clears it, which is how updateMyPrize
// blanks its lines. A null box is ignored, so a failed lookup may be passed straight in.
void templeWriteRich(ui::RichDisplayer* box, const std::string& text, const XmlStyle& style) {
    if (!box) return;
    box->clear();
    if (!text.empty()) box->addText(XmlConverter::parseText(text, style));
}
}  // namespace

// The names given here are the keys by which the other methods fetch controls, mostly without a
// null test, so a control renamed or removed here must be changed there too. The leave button and
// the prize window start at kHiddenY, the height placeBanner gives them while no notice is shown.
WindowDesc LightTempleBottomFrame::describe() {
    return {
        .path = "Activity/LightTemple/LightTempleBottomFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Button, .name = "leave_btn", .x = 540, .y = kHiddenY, .w = 90, .h = 90,
             .image = "anNiu_likai", .event_name = E::MouseUp, .fun_index = &LightTempleBottomFrame::onClickLeave},
            {.index_type = T::Window, .name = "my_prize_window", .x = 10, .y = kHiddenY, .w = 300, .h = 200},
            {.index_type = T::Label, .name = "my_prize_bg", .parent = "my_prize_window", .x = 0, .y = 0, .w = 300,
             .h = 200, .scale_image = "tongYong_bg6", .touchPassThrough = true},
            {.index_type = T::Label, .name = "my_prize_title", .parent = "my_prize_window", .x = 0, .y = 5, .w = 300,
             .h = 30, .titleKey = "LIGHT_TEMPLE_CONTENT5", .font = "ht_22_cc_stroke", .color = "gold",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "big_icon", .parent = "my_prize_window", .x = 40, .y = 40, .w = 50,
             .h = 50, .image = "shenxiang_b_1", .touchPassThrough = true},
            {.index_type = T::Label, .name = "big_count", .parent = "my_prize_window", .x = 90, .y = 55, .w = 50,
             .h = 26, .title = "", .font = "ht_20_lc_stroke", .color = "white", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "big_lines", .parent = "my_prize_window", .x = 10, .y = 95,
             .w = 135, .h = 100, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_TOP, .touchPassThrough = true},
            {.index_type = T::Label, .name = "small_icon", .parent = "my_prize_window", .x = 185, .y = 40, .w = 50,
             .h = 50, .image = "shenxiang_a_1", .touchPassThrough = true},
            {.index_type = T::Label, .name = "small_count", .parent = "my_prize_window", .x = 235, .y = 55, .w = 50,
             .h = 26, .title = "", .font = "ht_20_lc_stroke", .color = "white", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "small_lines", .parent = "my_prize_window", .x = 155, .y = 95,
             .w = 135, .h = 100, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_TOP, .touchPassThrough = true},
            {.index_type = T::Window, .name = kPanel, .x = kPanelX, .y = kPanelY, .w = kPanelW, .h = kPanelH,
             .visible = false},
            {.index_type = T::Label, .name = "nearby_bg", .parent = kPanel, .x = 0, .y = 0, .w = kPanelW, .h = kPanelH,
             .scale_image = "zuDuiQi"},
            {.index_type = T::Button, .name = "nearby_btn", .x = 550, .y = 770, .w = 80, .h = 80,
             .image = "anNiu_NengLi", .event_name = E::MouseUp, .fun_index = &LightTempleBottomFrame::onClickNearby},
            {.index_type = T::RichDisplayer, .name = "nearby_title", .parent = "nearby_btn", .x = 0, .y = 25, .w = 80,
             .h = 30, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
            {.index_type = T::Button, .name = "embattle_btn", .x = 440, .y = 775, .w = 100, .h = 70,
             .titleKey = "WARFARE_ZHANDOUZHUNBEI", .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp,
             .fun_index = &LightTempleBottomFrame::onClickEmbattle},
            {.index_type = T::Label, .name = "bottom_strip", .x = 0, .y = kTempleH - 100, .w = kTempleW, .h = 100,
             .scale_image = "tongYong_bg6"},
            {.index_type = T::ImageBox, .name = "player_bar", .parent = "bottom_strip", .x = 20, .y = 60, .w = 300,
             .h = 24},
            {.index_type = T::Label, .name = "player_count_content", .parent = "bottom_strip", .x = 20, .y = 10,
             .w = 300, .h = 40, .title = "", .font = "ht_24_lc_stroke", .color = "white"},
            {.index_type = T::Label, .name = "next_update_time", .parent = "bottom_strip", .x = 330, .y = 10,
             .w = 290, .h = 40, .titleKey = "LIGHT_TEMPLE_CONTENT3", .font = "ht_22_rc_stroke", .color = "lime"},
            {.index_type = T::Label, .name = "buff_caption", .x = 20, .y = 590, .w = 120, .h = 30,
             .titleKey = "LIGHT_TEMPLE_CONTENT4", .font = "ht_20_cc_stroke", .color = "white"},
            {.index_type = T::ImageBox, .name = "buff_image", .x = 60, .y = 625, .w = 40, .h = 160},
            {.index_type = T::Label, .name = "buff_percent", .x = 20, .y = 790, .w = 120, .h = 30, .title = "0%",
             .font = "ht_22_cc_stroke", .color = "red"},
        },
    };
}

// ---- life

void LightTempleBottomFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // The gauge images come from a set that may not be loaded yet; the test on one of its images
    // avoids loading the file again.
    if (!ui.images().has(kGaugeFill)) ui.images().loadFile("ui/map_events.xml");
    ui_util::SetFrameSize(mRootFrame, kTempleW, kTempleH, 0, 0);
    mRootFrame->setLayer(ui::Layer::Bottom);
    // The root covers the whole design area, so touches that hit none of its controls have to pass
    // through to what lies beneath.
    mRootFrame->setTouchPassThrough(true);
    // Must come before the lookups below, which fetch controls created here.
    createControls();
    templeWriteRich(elem<ui::RichDisplayer>("nearby_title"), Localize_cns("BROKENHISTROY_FUJINDEREN"),
              {.default_color = "white", .defalut_font = "ht_20_cc_stroke", .no_change_font = true,
               .no_change_color = true});
    // The list is owned by this window and deleted in onUnLoad; it is built inside the nearby
    // panel and so is shown and hidden with it.
    list_ = UIScrollList::New(mRootFrame, elem(kPanel));
    list_->createScrollWidget(kListName, mElemList, ui::Rect::xywh(5, 10, kPanelW - 10, kPanelH - 20));
    // Only the rows near the view are made, each written from the records of the last fill.
    list_->setLazyRows(
        kRowW, kRowH, [this](int k, ui::Control* window, bool made) { paintNearbyRow(k, window, made); },
        std::nullopt, kRowStep - kRowH, 0);
    drawGauge(0);
    elem("buff_percent")->setTitle("0%");
}

void LightTempleBottomFrame::onUnLoad() {
    // The list's row callback holds this window's pointer, so the list goes first, before the
    // records that the callback reads are cleared.
    if (list_) Delete(list_);
    list_ = nullptr;
    totalPlayerWndCount = 0;
    controlDataTable.clear();
    nearby_.clear();
}

// Listeners are registered before the first drawing, and the drawing below does not wait for an
// event. Each registration has its counterpart in onHide.
void LightTempleBottomFrame::onShow() {
    RegisterEvent(EventDefine::LIGHT_TEMPLE_MAP_INFO, &LightTempleBottomFrame::updateMapInfo, this);
    RegisterEvent(EventDefine::LIGHT_TEMPLE_PLAYER_INFO, &LightTempleBottomFrame::updateMyPrize, this);
    RegisterEvent(EventDefine::LIGHT_TEMPLE_BUFF_INFO, &LightTempleBottomFrame::updateBuff, this);
    RegisterEvent(EventDefine::NOTICE_FRAME_SHOW, &LightTempleBottomFrame::onShowFrameEvent, this);
    RegisterEvent(EventDefine::NOTICE_FRAME_HIDE, &LightTempleBottomFrame::onHideFrameEvent, this);
    mRootFrame->setVisible(true);
    elem(kPanel)->setVisible(false);
    // Notice events sent while this window was hidden were not heard, so the banner's present
    // state is read here once; afterwards the two events keep the position up to date.
    const PublicNoticeFrame* notice = MsgSystem::getInstance()->publicNoticeFrame;
    placeBanner(notice && notice->isVisible());
    stopCountdown();
    // The empty Value means that no event data is at hand: the map and the gauge read the
    // activity's own records, while updateMyPrize clears the prize window and the hero's marker.
    updateMapInfo(Value());
    updateMyPrize(Value());
    updateBuff(Value());
}

void LightTempleBottomFrame::onHide() {
    UnRegisterEvent(EventDefine::LIGHT_TEMPLE_MAP_INFO, &LightTempleBottomFrame::updateMapInfo, this);
    UnRegisterEvent(EventDefine::LIGHT_TEMPLE_PLAYER_INFO, &LightTempleBottomFrame::updateMyPrize, this);
    UnRegisterEvent(EventDefine::LIGHT_TEMPLE_BUFF_INFO, &LightTempleBottomFrame::updateBuff, this);
    UnRegisterEvent(EventDefine::NOTICE_FRAME_SHOW, &LightTempleBottomFrame::onShowFrameEvent, this);
    UnRegisterEvent(EventDefine::NOTICE_FRAME_HIDE, &LightTempleBottomFrame::onHideFrameEvent, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    // The timer runs apart from the event listeners, so it needs its own stop; left alive it would
    // go on writing to a hidden window.
    stopCountdown();
}

// Looked up at each call and not stored, so the answer follows the present state of the
// activities; callers have to expect null.
LightTempleActivity* LightTempleBottomFrame::activity() const {
    return GetActivityAs<LightTempleActivity>(ActivityDefine::LightTemple);
}

// ---- the crowd and the refresh countdown

void LightTempleBottomFrame::updateMapInfo(const Value&) {
    LightTempleActivity* temple = activity();
    if (!temple || !mRootFrame) return;
    const auto [countValue, refresh] = temple->getMapInfo();
    const int64_t count = countValue.toInteger();
    elem("player_count_content")
        ->setTitle(Localize_cns("HUNDUNSHIJIE46") + ":" + std::to_string(count) + "/" + std::to_string(MAP_MAX_PLAYER));
    // The text above shows the count as received, but the bar needs a share from 0 to 1, so the
    // count is clamped first. The cast to double keeps the division from dropping the fraction.
    const double share = static_cast<double>(std::clamp<int64_t>(count, 0, MAP_MAX_PLAYER)) / MAP_MAX_PLAYER;
    image_set::setBoxProgress(elem("player_bar"), kBarBase, kBarFill, share);
    nextRefreshTime = refresh.toInteger();
    // Both times are on the server's clock in seconds. Zero seconds left still counts as running;
    // a negative rest shows the expired text instead. A timer still alive at that point ends
    // itself at its next tick, since it reads the same nextRefreshTime.
    const int64_t left = nextRefreshTime - GetServerTime();
    if (left < 0) {
        elem("next_update_time")->setTitle(Localize_cns("LIGHT_TEMPLE_CONTENT13"));
        return;
    }
    writeRefreshText(left);
    // Each map update starts a new timer, so the previous one is stopped first; otherwise its id
    // would be overwritten and it could no longer be killed.
    stopCountdown();
    countdownTimer = Timer::getInstance()->setTimer(&LightTempleBottomFrame::onCountdownTick, this, kTickMs);
}

// Splits the seconds into minutes and seconds: 125 gives 2 and 5. Callers pass no negative value,
// as both test for it before.
void LightTempleBottomFrame::writeRefreshText(int64_t left) {
    elem("next_update_time")->setTitle(format(Localize_cns("LIGHT_TEMPLE_CONTENT6"), left / 60, left % 60));
}

void LightTempleBottomFrame::onCountdownTick(double) {
    // The rest is worked out from the server clock at each tick and not counted down, so late or
    // skipped ticks cause no drift.
    const int64_t left = nextRefreshTime - GetServerTime();
    if (left < 0) {
        stopCountdown();
        elem("next_update_time")->setTitle(Localize_cns("LIGHT_TEMPLE_CONTENT13"));
        return;
    }
    writeRefreshText(left);
}

// May be called with no timer running, since 0 stands for none; resetting the id keeps a second
// call from killing the same timer twice.
void LightTempleBottomFrame::stopCountdown() {
    if (countdownTimer) Timer::getInstance()->killTimer(countdownTimer);
    countdownTimer = 0;
}

// ---- the hero's prizes, the markers and the gauge

std::string LightTempleBottomFrame::markerText(int64_t big, int64_t small) {
    // Kinds with a count of zero or less are left out: 2 and 0 give "#LT_BIG_ICON_TB
    // #green20stroke x2", and 0 and 0 give an empty text, the same text updateMyPrize sends to
    // blank the hero's marker.
    std::string text;
    if (big > 0) text += "#LT_BIG_ICON_TB #green20stroke x" + std::to_string(big);
    if (small > 0) text += "#LT_SMALL_ICON_TB #green20stroke x" + std::to_string(small);
    return text;
}

namespace {
// A null actor is skipped, which lets the hero be passed without a test of its own.
void templeSetMarker(SceneActor* actor, const std::string& text) {
    if (actor) actor->doCommand(ActorCommand::SetLTIconRD, Value::record({{"text", text}}));
}
}  // namespace

void LightTempleBottomFrame::updateMyPrize(const Value& args) {
    if (!mRootFrame) return;
    // Everything is blanked before the data is looked at, so an early return for a missing or
    // empty list leaves zero counts, no lines and an empty marker, not the values of an earlier
    // event.
    const std::string zero = format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), 0);
    elem("big_count")->setTitle(zero);
    elem("small_count")->setTitle(zero);
    templeWriteRich(elem<ui::RichDisplayer>("big_lines"), "", kPrizeLineStyle);
    templeWriteRich(elem<ui::RichDisplayer>("small_lines"), "", kPrizeLineStyle);
    templeSetMarker(GetHero(), "");
    const Value list = args.isTable() ? args.get("prizeInfoList") : Value();
    if (!list.isTable() || list.len() == 0) return;

    const int64_t now = GetServerTime();
    std::vector<int64_t> big, small;
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value entry = list.get(static_cast<int64_t>(i));
        if (!entry.isTable()) continue;
        // In an entry, field 1 is the kind and field 2 the end time in server seconds. A prize
        // ending exactly now is already dropped, so the lines show at least 1s.
        const int64_t end = entry.get(2).toInteger();
        if (end <= now) continue;
        (entry.get(1).toInteger() == kBigPrize ? big : small).push_back(end);
    }
    // Soonest end first, because the lines show just the first kPrizeLines entries. At time 1000
    // the ends 1030, 1012 and 990 leave 1012 and 1030, written as "12s#br30s" if two lines are
    // allowed.
    std::sort(big.begin(), big.end());
    std::sort(small.begin(), small.end());
    templeSetMarker(GetHero(), markerText(static_cast<int64_t>(big.size()), static_cast<int64_t>(small.size())));
    // Captures the time read once above, so that filtering and display agree; a second reading of
    // the clock could turn a prize just kept into 0s.
    auto lines = [now](const std::vector<int64_t>& ends) {
        std::string text;
        for (size_t i = 0; i < ends.size() && i < kPrizeLines; ++i) {
            if (i) text += "#br";
            text += std::to_string(ends[i] - now) + "s";
        }
        return text;
    };
    templeWriteRich(elem<ui::RichDisplayer>("big_lines"), lines(big), kPrizeLineStyle);
    templeWriteRich(elem<ui::RichDisplayer>("small_lines"), lines(small), kPrizeLineStyle);
    // The counts cover all running prizes, including those beyond the lines shown.
    elem("big_count")->setTitle(format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), static_cast<int64_t>(big.size())));
    elem("small_count")->setTitle(format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), static_cast<int64_t>(small.size())));
}

void LightTempleBottomFrame::updateBuff(const Value& args) {
    LightTempleActivity* temple = activity();
    if (!temple || !mRootFrame) return;
    const Value info = args.isTable() ? args.get("buffInfo") : Value();
    // Two separate jobs follow: the event's data, if present, updates the marker of the one player
    // it names, and the gauge is then redrawn from the activity's own record, with or without
    // event data.
    if (info.isTable()) {
        const int64_t id = info.get("playerID").toInteger();
        for (Player* player : ActorManager::getInstance()->getPlayerList()) {
            // The event names the player by id; if no actor in the present list has it, no marker
            // changes.
            if (player->getProperty("id").toInteger() != id) continue;
            templeSetMarker(player, markerText(info.get("bigCount").toInteger(), info.get("smallCount").toInteger()));
        }
    }
    const Value record = temple->getBuffInfo();
    if (!record.isTable()) return;
    // Field 3 is used as a percentage. Clamping it to 0 to 100 keeps gauge and label in agreement:
    // 130 draws a full gauge and reads 100%.
    const int64_t value = std::clamp<int64_t>(record.get(3).toInteger(), 0, 100);
    drawGauge(static_cast<double>(value));
    elem("buff_percent")->setTitle(std::to_string(value) + "%");
}

void LightTempleBottomFrame::drawGauge(double value) {
    // The image helper wants a share, so 45 becomes 0.45; value must be a double for this division
    // to keep its fraction.
    image_set::setBoxProgress(elem("buff_image"), kGaugeBase, kGaugeFill, value / 100.0, true);
}

// ---- the notice banner

void LightTempleBottomFrame::placeBanner(bool shown) {
    // Just the height changes; each control keeps its own x. The prize window's children are
    // placed relative to it and move along.
    const float y = shown ? kShownY : kHiddenY;
    for (const char* name : {"leave_btn", "my_prize_window"}) {
        ui::Control* c = elem(name);
        c->setPos(c->x(), y);
    }
}

void LightTempleBottomFrame::onShowFrameEvent(const Value&) { placeBanner(true); }
void LightTempleBottomFrame::onHideFrameEvent(const Value&) { placeBanner(false); }

// ---- buttons

void LightTempleBottomFrame::onClickLeave(const Value&) {
    // Nothing is left yet: the dialog is given this window as its listener and reports the choice
    // to DialogCallBack.
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("LIGHT_TEMPLE_CONTENT7"), this);
}

void LightTempleBottomFrame::DialogCallBack(bool result, const Value&) {
    if (!result) return;
    // The activity is looked up again because it may have ended while the dialog was open.
    if (LightTempleActivity* temple = activity()) temple->requestStop();
}

void LightTempleBottomFrame::onClickEmbattle(const Value&) {
    embattle::showWithListener(this, {}, {}, BattleQueueType::Campaign);
}

void LightTempleBottomFrame::onClickNearby(const Value&) {
    ui::Control* panel = elem(kPanel);
    // The same button opens and closes the panel. Closing keeps the rows, and each opening takes a
    // new list of players.
    if (panel->isVisible()) return panel->setVisible(false);
    panel->setVisible(true);
    fillNearby();
}

// ---- the nearby panel

void LightTempleBottomFrame::fillNearby() {
    if (!list_ || !activity()) return;
    // The row table is emptied with the records, so that a tap cannot find a player of the
    // previous list; it fills again as rows are painted.
    controlDataTable.clear();
    nearby_.clear();
    for (Player* player : ActorManager::getInstance()->getPlayerList()) nearby_.push_back(player->getPropertyInfo());
    // Comes after nearby_ is filled, because painting a row reads its record from there.
    list_->setRowCount(static_cast<int>(nearby_.size()));
    list_->refreshScroll(true);
}

void LightTempleBottomFrame::paintNearbyRow(int k, ui::Control* window, bool made) {
    // Rows count from 1, so row 1 reads nearby_[0]. A number outside the present list is ignored
    // before it can index past the records.
    if (k < 1 || static_cast<size_t>(k) > nearby_.size()) return;
    const Value& player = nearby_[static_cast<size_t>(k) - 1];
    LightTempleActivity* temple = activity();
    const PetSystem& pets = *PetSystem::getInstance();
    const std::string row = window->name();
    // The row window's name is the base of all names in the row: it prefixes the child controls
    // and is the key in controlDataTable.
    if (made) {
        ++totalPlayerWndCount;
        // Children are created just for a new window; a reused one has them already and gets new
        // contents below. They let touches through, except the background button, so a tap
        // anywhere on the row reaches that button.
        ui_util::CreateElem(
            {
                {.index_type = T::Button, .name = templePart(row, "_bg"), .x = 0, .y = 0, .w = kRowW, .h = kRowH,
                 .scale_image = "hunDunDiKuang", .event_name = E::Click,
                 .fun_index = &LightTempleBottomFrame::onClickRow},
                {.index_type = T::Label, .name = templePart(row, "_frame"), .x = 10, .y = 10, .w = 88, .h = 88,
                 .touchPassThrough = true},
                {.index_type = T::Label, .name = templePart(row, "_head"), .x = 14, .y = 14, .w = 80, .h = 80,
                 .touchPassThrough = true},
                {.index_type = T::Label, .name = templePart(row, "_name"), .x = 105, .y = 15, .w = 180, .h = 30,
                 .title = "", .font = "ht_20_lc_stroke", .color = "white", .touchPassThrough = true},
                {.index_type = T::Label, .name = templePart(row, "_level"), .x = 105, .y = 55, .w = 180, .h = 30,
                 .title = "", .font = "ht_20_lc_stroke", .color = "lime", .touchPassThrough = true},
                {.index_type = T::RichDisplayer, .name = templePart(row, "_prize"), .x = 0, .y = 105, .w = kRowW,
                 .h = 36, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
            },
            mRootFrame, mElemList, this, window);
    }
    const int64_t body = player.get("body").toInteger();
    // These lookups rely on the block above having run when this window was new.
    mElemList[templePart(row, "_frame")]->setImage(pets.getPetQualityCase(body));
    mElemList[templePart(row, "_head")]->setImage(pets.getPetIconImage(body).first);
    mElemList[templePart(row, "_name")]->setTitle(player.get("name").toString());
    mElemList[templePart(row, "_level")]->setTitle("Lv" + player.get("level").toString());
    // Overwrites the entry when a window is reused for another row, so a tap finds the player now
    // shown there.
    controlDataTable[row] = player;
    // Fields 1 and 2 are the counts of big and small pieces. Without a record both are written as
    // 0: in the last literals the token is #green33 and the final 0 is the count. Counts 2 and 1
    // end in #green332 and #green331.
    const Value pieces = temple ? temple->getBuffInfoByID(player.get("id")) : Value();
    const std::string line =
        pieces.isTable() ? "#LT_BIG_ICON_TB#green33" + pieces.get(1).toString() + "#LT_SMALL_ICON_TB#green33" +
                               pieces.get(2).toString()
                         : "#LT_BIG_ICON_TB#green330#LT_SMALL_ICON_TB#green330";
    templeWriteRich(elem<ui::RichDisplayer>(templePart(row, "_prize")), line, kRowPrizeStyle);
}

void LightTempleBottomFrame::onClickRow(const Value& args) {
    // The event comes from the background button, whose parent is the row window; it is the
    // parent's name under which paintNearbyRow stored the player.
    const ui::Control* tapped = ui::controlOf(args.get("window"));
    const ui::Control* row = tapped ? tapped->parent() : nullptr;
    if (!row) return;
    auto it = controlDataTable.find(row->name());
    // A row with no stored record does nothing; otherwise the whole property record is handed on
    // to the head frame.
    if (it == controlDataTable.end()) return;
    WngMrg::getInstance()->callWindow("MainMenuTopHeadFrame", "setWindowInfo", it->second);
}

}  // namespace rpg
