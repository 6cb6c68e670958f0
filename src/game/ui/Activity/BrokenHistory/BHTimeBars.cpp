/*
 * Keeps two countdown labels at the top of the screen, one for the earnings boost and one for the
 * hero's timed status. A refresh asks the subclass for the seconds left and decides whether to
 * show, tick or hide; between refreshes the tick counts down locally without asking the activity.
 * refreshLayer and onShow lead into each other: a hidden bar with time left is shown, and that
 * show refreshes again, which starts the tick.
 */
#include "game/ui/Activity/BrokenHistory/BHTimeBars.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;

// Null when the activity is absent or of another type; both readState methods then report the
// state as off.
BrokenHistoryActivity* barField() { return dynamic_cast<BrokenHistoryActivity*>(GetActivity(ActivityDefine::BrokenHistory)); }

std::vector<ElemInfo> barControls() {
    return {{.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = FieldTimeBar::kW, .h = FieldTimeBar::kH,
             .scale_image = "rchd_huoDongTuHeibg3", .touchPassThrough = true},
            {.index_type = T::Label, .name = "time", .x = 0, .y = 0, .w = FieldTimeBar::kW, .h = FieldTimeBar::kH,
             .title = "00:00", .font = "ht_22_cc_stroke_ublack", .color = "gold", .touchPassThrough = true}};
}
}  // namespace

void FieldTimeBar::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    // The bars are 40 high and start at 150 and 195, so both can be shown at once with 5 between
    // them.
    mRootFrame->setAlign(ui::Align::CenterTop, 0, kind().y);
    mRootFrame->setTouchPassThrough(kind().passThrough);
    createControls();
}

void FieldTimeBar::onUnLoad() { countdown_.stop(); }

void FieldTimeBar::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // Tests the first character, so a kind that names no event registers nothing; onHide makes the
    // same test.
    if (const char* event = kind().refreshEvent; *event) {
        UnRegisterEvent(event, &FieldTimeBar::refreshLayer, this);
        RegisterEvent(event, &FieldTimeBar::refreshLayer, this);
    }
    // Dropping the old count means that a restarting bar can only stay up on a fresh reading; the
    // other kind may resume what it had left.
    if (kind().restartAtShow) timeCount = 0;
    refreshLayer();
}

void FieldTimeBar::onHide() {
    countdown_.stop();
    if (const char* event = kind().refreshEvent; *event) UnRegisterEvent(event, &FieldTimeBar::refreshLayer, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void FieldTimeBar::refreshLayer(const Value&) {
    int64_t left = 0;
    const bool on = readState(left);
    // The reading replaces the count only while the state is on. With 12 seconds left and the
    // state reported off, the boost bar hides at once, while the status bar runs on from 12.
    if (on) timeCount = left;
    if (timeCount <= 0 || (kind().hidesWhenOff && !on)) {
        if (isVisible()) hideWnd();
        return;
    }
    // A hidden bar is refreshed again by its own show.
    if (!isVisible()) return showWnd();
    // A running tick is left alone, so a refresh corrects the count without restarting the timer.
    if (!countdown_.isRunning()) countdown_.start(&FieldTimeBar::onTick, this);
}

void FieldTimeBar::onTick(double) {
    // The label is written before the count drops, so 0 is still drawn; the count is then -1 and
    // the next tick ends here.
    if (timeCount < 0) {
        countdown_.stop();
        hideWnd();
        return;
    }
    if (ui::Control* time = mElemList["time"]) time->setTitle(label(timeCount));
    --timeCount;
}

// ---- the two bars

WindowDesc BHDoubleTimeFrame::describe() {
    return {.path = "Activity/BrokenHistory/BHDoubleTimeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = barControls()};
}

const FieldTimeBar::Kind& BHDoubleTimeFrame::kind() const {
    static const Kind k{.y = 150, .restartAtShow = true, .hidesWhenOff = true, .passThrough = true,
                        .refreshEvent = EventDefine::UPDATE_DOUBLE_TIME};
    return k;
}

bool BHDoubleTimeFrame::readState(int64_t& left) const {
    const BrokenHistoryActivity* field = barField();
    if (!field || !field->getIsOnDouble()) return false;
    // Turns an end time into a remainder by the server's clock. With an end at 1000 and the clock
    // at 940, 60 seconds are left; a passed end gives zero or less, and the refresh hides the bar.
    left = field->getDoubleEndTime() - GetServerTime();
    return true;
}

std::string BHDoubleTimeFrame::label(int64_t left) const {
    return Localize_cns("DOUBLETIME") + "  " + simple_transform_time(left).second.hms();
}

WindowDesc BrokeyHistroyBuffTimeFrame::describe() {
    return {.path = "Activity/BrokenHistory/BrokeyHistroyBuffTimeFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE, .controls = barControls()};
}

const FieldTimeBar::Kind& BrokeyHistroyBuffTimeFrame::kind() const {
    static const Kind k{.y = 195, .restartAtShow = false, .hidesWhenOff = false, .passThrough = false, .refreshEvent = ""};
    return k;
}

bool BrokeyHistroyBuffTimeFrame::readState(int64_t& left) const {
    const BrokenHistoryActivity* field = barField();
    if (!field || !field->isOnTianfa()) return false;
    // This value is already a remainder, so no clock is subtracted.
    left = field->getTianfaTime();
    return true;
}

std::string BrokeyHistroyBuffTimeFrame::label(int64_t left) const {
    return Localize_cns("TIANFA") + "(" + simple_transform_time(left).second.ms() + ")";
}

}  // namespace rpg
