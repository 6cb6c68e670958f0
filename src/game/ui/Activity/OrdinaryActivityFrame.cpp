/*
 * Shows the daily or weekly activity list and opens the page behind a row. Showing the window or
 * changing the tab selects the tab, asks the server for its activity flags and paints at once from
 * the flags held; the reply replaces those flags and paints again. Each repaint rebuilds the rows,
 * the red dots and controlDataTable, through which onClickPage finds the page of a tapped button.
 * Timers are kept by key in timerList, so each purpose has at most one, and hiding the window
 * stops them.
 */
#include "game/ui/Activity/OrdinaryActivityFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ButtonMarks.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ActivityMessages.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace S = activity_schedule;

namespace {
constexpr const char* kTabFont = "ht_24_cc_stroke_saddlebrown";
// These two are keys into timerList, not control names, although both also occur as names of
// controls.
constexpr const char* kClockKey = "serverTime";
constexpr const char* kReturnKey = "return";
constexpr const char* kGrey = "#lightslategray_b";
// The list area ends at 240 + 520 = 760, just above the refresh line at 770; a taller list would
// run into it.
constexpr float kListY = 240, kListH = 520;

// Monday comes first and Sunday last, whereas a row's time table has Sunday under key 0;
// activityTimeLine converts between the two.
const char* const kDayNames[] = {"ZHOUYI", "ZHOUER", "ZHOUSAN", "ZHOUSI", "ZHOUWU", "ZHOULIU", "ZHOURI"};

XmlStyle style(const char* font, const char* color) { return {.default_color = color, .defalut_font = font}; }

// Accepts null, so callers can pass the result of a control lookup straight in.
void setRich(ui::RichDisplayer* rich, const std::string& text, const XmlStyle& s) {
    if (!rich) return;
    rich->clear();
    rich->addText(XmlConverter::parseText(text, s));
}
}  // namespace

// The two check boxes take the tab keys as their names, so the name in a click event can be used
// directly as curIndex. The "serverTime" label stays empty until the first clock tick.
WindowDesc OrdinaryActivityFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Activity/OrdinaryActivityFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "backdrop", .x = 15, .y = 80, .w = 610, .h = 770, .image = "TJ_diTu"},
                {.index_type = T::Label, .name = "banner_bg", .x = 20, .y = 90, .w = 600, .h = 70,
                 .image = "riChangHuoDongDi"},
                {.index_type = T::Label, .name = "banner", .parent = "banner_bg", .x = 150, .y = 5, .w = 300, .h = 60,
                 .image = "riChangHuoDong"},
                {.index_type = T::Tab, .name = "tab", .x = 20, .y = 170, .w = 400, .h = 62},
                {.index_type = T::CheckBox, .name = S::kDailyTab, .parent = "tab", .x = 0, .y = 0, .w = 190, .h = 62,
                 .titleKey = "ACTIVITY_MEIRIHUODONG", .font = kTabFont, .image = "beibaomenu_tab_v",
                 .event_name = ui::UiEvent::Click, .fun_index = &OrdinaryActivityFrame::onClickTab},
                {.index_type = T::CheckBox, .name = S::kWeeklyTab, .parent = "tab", .x = 200, .y = 0, .w = 190,
                 .h = 62, .titleKey = "ACTIVITY_MEIZHOUHUODONG", .font = kTabFont, .image = "beibaomenu_tab_v",
                 .event_name = ui::UiEvent::Click, .fun_index = &OrdinaryActivityFrame::onClickTab},
                {.index_type = T::Window, .name = "listArea", .x = 20, .y = kListY, .w = kRowW, .h = kListH},
                {.index_type = T::Label, .name = "refreshIcon", .x = 30, .y = 772, .w = 32, .h = 32,
                 .image = "xinXiAnNiu"},
                {.index_type = T::Label, .name = "refreshLine", .x = 70, .y = 770, .w = 540, .h = 36,
                 .titleKey = "ACTIVITY_SHUAXINSHIJIAN", .font = "ht_20_lc_stroke_ublack", .color = "white"},
                {.index_type = T::Label, .name = "clockIcon", .x = 30, .y = 810, .w = 32, .h = 32,
                 .image = "xinXiAnNiu"},
                {.index_type = T::Label, .name = "serverTime", .x = 70, .y = 808, .w = 540, .h = 36, .title = "",
                 .font = "ht_20_lc_stroke_ublack", .color = "white"},
            }};
}

// Stopping a key that has no timer does nothing, so this may run after onHide has already stopped
// both.
void OrdinaryActivityFrame::destory() { stopTimer(kClockKey), stopTimer(kReturnKey); }

// ---- life

void OrdinaryActivityFrame::onLoad() {
    // This replaces the whole control map, so it has to come before anything adds controls to it.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* caption = mElemList["title"]) caption->setTitle(Localize_cns("ACTIVITY"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &OrdinaryActivityFrame::onClickReturn, this);
    if (ui::Control* backTitle = mElemList["return_title"]) backTitle->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    // The order of adding sets the tab indices that selectTab relies on: daily 0, weekly 1.
    if (auto* tab = elem<ui::Tab>("tab")) {
        tab->addItem(elem<ui::CheckBox>(S::kDailyTab));
        tab->addItem(elem<ui::CheckBox>(S::kWeeklyTab));
    }
    // Needs the "listArea" control, so it must follow createControls.
    scroll = UIScrollList::New(mRootFrame, elem("listArea"));
    scroll->createScrollWidget("list", mElemList, {0, 0, kRowW, kListH});
    // hideWnd is handed over as the callback, which is why onReturnDelay calls just hideAction
    // when this object exists.
    frameAction = FrameExplodeAction::New(mRootFrame, "SecondMenuFrame/richang", Value(), {}, &BaseWnd::hideWnd, this);
}

// The dots sit on row buttons, so they are released while the list still exists. The pointers are
// set to null because refreshFrame, rowWindow, onShow and onHide test them.
void OrdinaryActivityFrame::onUnLoad() {
    releaseRedDots();
    controlDataTable.clear();
    if (scroll) Delete(scroll);
    scroll = nullptr;
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void OrdinaryActivityFrame::onShow() {
    // Registered before sendRequest, so that the reply finds its handler.
    RegisterEvent(EventDefine::ACTIVITY_STATE_LIST, &OrdinaryActivityFrame::onStateList, this);
    if (frameAction) frameAction->showAction();
    mRootFrame->setVisible(true);
    if (curIndex.empty()) curIndex = S::kDailyTab;
    selectTab();
    sendRequest();
    // Paints without waiting for the reply. onHide emptied the flags, so after a hide the rows
    // first appear as if the server had reported nothing open.
    refreshFrame();
    // A second show without a hide in between keeps the running clock; a new timer would overwrite
    // the id and leave the old one beyond the reach of stopTimer.
    if (!timerList.count(kClockKey))
        timerList[kClockKey] = Timer::getInstance()->setTimer(&OrdinaryActivityFrame::onClockTick, this, kClockMs, true);
}

void OrdinaryActivityFrame::onHide() {
    UnRegisterEvent(EventDefine::ACTIVITY_STATE_LIST, &OrdinaryActivityFrame::onStateList, this);
    if (frameAction) frameAction->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    // Dropping the flags keeps the next show from painting activities as open on the strength of
    // an old reply.
    state = Value::table();
    stopTimer(kClockKey);
    stopTimer(kReturnKey);
}

// ---- the schedule

S::TabList OrdinaryActivityFrame::getActivityList() const { return S::getActivityList(curIndex, GetServerTime(), state); }

// Finds the row by the id derived from its key and judges it with the flags now held; an id that
// matches no row gives a default RowState.
S::RowState OrdinaryActivityFrame::checkOrdinaryActTime(int64_t time, int actIndex) const {
    for (const S::ActivityRow& r : S::activityInfoList())
        if (S::activityIdOf(r.key) == actIndex) return S::checkOrdinaryActTime(r, time, S::isOpen(state, actIndex));
    return {};
}

// ---- handlers

void OrdinaryActivityFrame::onClickTab(const Value& args) {
    const std::string name = args["name"].toString();
    // A tap on the current tab, or on a name without activities, just puts the selection back on
    // curIndex, with no request and no repaint.
    if (name == curIndex || S::tabKeys(name).empty()) {
        selectTab();
        return;
    }
    curIndex = name;
    selectTab();
    sendRequest();
    refreshFrame();
}

void OrdinaryActivityFrame::onClickPage(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    // A missing button and an unknown button name both end at the same return.
    auto it = button ? controlDataTable.find(button->name()) : controlDataTable.end();
    if (it == controlDataTable.end()) return;
    // A row without a host title opens its own window by name, in the list's place as the host
    // takes it: the list stands on the modal layer and would cover the window.
    if (it->second.second.empty()) {
        pushShowWnd(it->second.first, true);
        return;
    }
    auto* host = WngMrg::getInstance()->getWindow<ActivityFrame>("ActivityFrame");
    if (!host) return;
    // The host is given its page and title first and pushed afterwards.
    host->showFrameWithTitle(it->second.first, Localize_cns(it->second.second), true);
    pushShowWnd("ActivityFrame", true);
}

void OrdinaryActivityFrame::onClickReturn(const Value&) {
    // While a return is pending, further taps are ignored, so it can't be scheduled twice.
    if (timerList.count(kReturnKey)) return;
    timerList[kReturnKey] = Timer::getInstance()->setTimer(&OrdinaryActivityFrame::onReturnDelay, this, kReturnDelayMs);
}

void OrdinaryActivityFrame::onReturnDelay(double) {
    // Removes the key first, so that a later tap can schedule a return again.
    stopTimer(kReturnKey);
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

void OrdinaryActivityFrame::onStateList(const Value& args) {
    const Value list = args.get("stateList");
    // The reply replaces the flags as a whole; one without a table leaves them empty rather than
    // keeping the old ones.
    state = list.isTable() ? list : Value::table();
    refreshFrame();
}

void OrdinaryActivityFrame::onClockTick(double) {
    if (ui::Control* clock = elem("serverTime"))
        clock->setTitle(Localize_cns("ACTIVITY_FUWUQISHIJIAN") + " " +
                        formatLocalDate(GetServerTime(), "%H:%M:%S").value_or(""));
}

void OrdinaryActivityFrame::stopTimer(const std::string& key) {
    auto it = timerList.find(key);
    if (it == timerList.end()) return;
    // The id is copied because erasing invalidates the iterator. The entry is gone before the
    // timer is killed, and an id of 0 is dropped without a kill.
    const int id = it->second;
    timerList.erase(it);
    if (id) Timer::getInstance()->killTimer(id);
}

// ---- requests and the repaint

void OrdinaryActivityFrame::selectTab() {
    // Anything but the weekly key selects the first tab. The chosen box is then raised above its
    // neighbour.
    if (auto* tab = elem<ui::Tab>("tab")) tab->select(curIndex == S::kWeeklyTab ? 1 : 0);
    if (ui::Control* chosen = elem(curIndex)) chosen->moveToFront();
}

void OrdinaryActivityFrame::sendRequest() {
    std::vector<int64_t> actIndexList;
    // The server is asked by numeric id, so each key of the tab is converted first.
    for (const std::string& key : S::tabKeys(curIndex)) actIndexList.push_back(S::activityIdOf(key));
    sendActivityTimeInfo(actIndexList);
}

void OrdinaryActivityFrame::refreshFrame() {
    if (!scroll) return;
    const S::TabList list = getActivityList();
    // Button names belong to row windows, not to activities, so the old name-to-page entries must
    // go before rows are filled again. The dots go too, since fillRow skips an activity that is
    // still in redDotList.
    scroll->clearItemList();
    controlDataTable.clear();
    releaseRedDots();
    int position = 0;
    for (const S::ActivityRow& r : list.rows) {
        // Positions count from 1. made tells fillRow whether the window is new and still lacks its
        // controls.
        auto [row, made] = scroll->getItemWindow(++position, kRowW, kRowH, 0, kRowGap, 0);
        if (row) fillRow(row, made, r, list.soonest);
    }
    scroll->refreshScroll();
}

void OrdinaryActivityFrame::releaseRedDots() {
    for (auto& [index, dot] : redDotList)
        if (dot && !dot->isReleased()) ui_util::ReleaseWindow(dot);
    redDotList.clear();
}

// All rows share one control map, so each part carries its row's name as a prefix to stay unique.
std::string OrdinaryActivityFrame::rowPart(const ui::Control* row, const char* part) {
    return row->name() + "_" + part;
}

ui::Control* OrdinaryActivityFrame::rowWindow(int position) const { return scroll ? scroll->itemWindow(position) : nullptr; }

// Runs once for a new row window; the texts and states that vary come from fillRow. "introduction"
// and "btn" share the top right corner, and "look" and "go" cover the same button, so fillRow has
// to show one of each pair. Both captions let touches through to the button beneath them.
void OrdinaryActivityFrame::buildRow(ui::Control* row) {
    using T = ui::ControlType;
    const auto n = [row](const char* part) { return rowPart(row, part); };
    ui_util::SetFrameSize(row, kRowW, kRowH, row->x(), row->y(), "rchd_huoDongTuHeibg3");
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = n("highlight"), .x = 0, .y = 0, .w = kRowW, .h = kRowH,
             .scale_image = "hdxt_bg14", .touchPassThrough = true},
            {.index_type = T::Label, .name = n("bgpic"), .x = 10, .y = 10, .w = 180, .h = 150},
            {.index_type = T::Label, .name = n("title"), .x = 200, .y = 8, .w = 230, .h = 36, .title = "",
             .font = "ht_26_lc_stroke_ublack", .color = "gold"},
            {.index_type = T::RichDisplayer, .name = n("content"), .x = 200, .y = 48, .w = 235, .h = 60},
            {.index_type = T::RichDisplayer, .name = n("introduction"), .x = 440, .y = 10, .w = 150, .h = 36},
            {.index_type = T::Button, .name = n("btn"), .x = 440, .y = 8, .w = 150, .h = 56, .image = "anNiu13",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &OrdinaryActivityFrame::onClickPage},
            {.index_type = T::Label, .name = n("look"), .parent = n("btn"), .x = 0, .y = 0, .w = 150, .h = 56,
             .titleKey = "CHAKANXIANGQING", .font = "ht_22_cc_stroke_ublack", .color = "white",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = n("go"), .parent = n("btn"), .x = 0, .y = 0, .w = 150, .h = 56,
             .titleKey = "TASK_PANEL_QIANWANG", .font = "ht_22_cc_stroke_ublack", .color = "white",
             .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = n("time"), .x = 200, .y = 112, .w = 390, .h = 50},
            {.index_type = T::Label, .name = n("badge"), .x = 0, .y = 0, .w = 110, .h = 40, .title = "",
             .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        },
        mRootFrame, mElemList, this, row);
}

void OrdinaryActivityFrame::fillRow(ui::Control* row, bool made, const S::ActivityRow& r, int64_t soonest) {
    if (made) buildRow(row);
    const auto part = [&](const char* name) { return elem(rowPart(row, name)); };
    if (ui::Control* c = part("bgpic")) c->setImage(r.bgpic);
    // A row window can be reused for another activity, so the optional parts are first put back to
    // their starting state; otherwise a badge or highlight of the previous one would remain.
    for (const char* hidden : {"introduction", "btn", "badge", "highlight", "go"})
        if (ui::Control* c = part(hidden)) c->setVisible(false);
    if (ui::Control* c = part("look")) c->setVisible(true);
    ui::Control* button = part("btn");
    const bool running = r.state == S::kRunning;
    // Marks running page rows, with one dot per sort number. A dot that could not be made is not
    // recorded.
    if (running && r.type == S::kPageRow && button && !redDotList.count(r.index))
        if (ui::Control* dot = UI_AddRedDot(mRootFrame, button)) {
            dot->moveToFront();
            redDotList[r.index] = dot;
        }
    if (r.type == S::kPageRow && button) {
        button->setVisible(true);
        // This entry is what makes the button work: onClickPage ignores names it can't find here.
        controlDataTable[button->name()] = {r.page, r.pageTitle};
    } else if (ui::Control* intro = part("introduction")) {
        // Rows without a page, or whose button is missing, show a short text in its place.
        intro->setVisible(true);
        setRich(elem<ui::RichDisplayer>(rowPart(row, "introduction")), Localize_cns(r.introduction),
                style("ht_18_cc_stroke_ublack", "lime"));
    }
    setRich(elem<ui::RichDisplayer>(rowPart(row, "content")), Localize_cns(r.content),
            style("HT_18_cc_stroke_ublack", "navajowhite"));
    if (ui::Control* c = part("title")) c->setTitle(Localize_cns(r.title));
    setRich(elem<ui::RichDisplayer>(rowPart(row, "time")), activityTimeLine(r, soonest), style("ht_20_lc", "cyan"));

    ui::Control* badge = part("badge");
    // A finished row keeps its badge hidden and its "look" caption.
    if (!badge || r.state == S::kDone) return;
    badge->setVisible(true);
    badge->moveToFront();
    if (running) {
        badge->setImage("rchd_jinXingZhong");
        badge->setTitle(Localize_cns("ZHENGZAIJINXING"));
        if (ui::Control* c = part("highlight")) c->setVisible(true);
        if (r.type == S::kPageRow) {
            // On a running page row the "go" caption takes the place of "look".
            if (ui::Control* c = part("look")) c->setVisible(false);
            if (ui::Control* c = part("go")) c->setVisible(true);
        }
    } else if (r.leftTime == soonest) {
        // Several rows can share the shortest lead: with waits of 600, 600 and 3600 seconds and
        // soonest at 600, the first two get this badge and the third the plain one below.
        badge->setImage("rchd_jiJiangJinXing");
        badge->setTitle(Localize_cns("JIJIANGKAISHI"));
    } else {
        badge->setImage("rchd_weiJinXing");
        badge->setTitle(Localize_cns("SEVEN_DAY_FAST_JUMP_TIPS2"));
    }
}

// ---- the time line

std::string activityTimeLine(const S::ActivityRow& row, int64_t soonest) {
    struct Item {
        std::string text;
        bool current = false;
        bool dayName = false;
    };
    std::vector<Item> items;
    const std::optional<S::TimeIndex> at = row.timeIndex;
    std::vector<std::string> slots;
    if (row.daily()) {
        // at throws when the key is absent, so a daily row must have an entry under kEveryDay.
        slots = row.time.at(S::kEveryDay);
    } else {
        for (int d = 1; d <= 7; ++d) {
            // d runs from Monday 1 to Sunday 7, and d % 7 turns Sunday into key 0 while still
            // listing it last.
            auto it = row.time.find(d % 7);
            if (it == row.time.end()) continue;
            // Each day found overwrites slots, so the times of the last listed day are the ones
            // shown after the day names.
            slots = it->second;
            items.push_back({Localize_cns(kDayNames[d - 1]), at && at->day == d % 7, true});
        }
    }
    // The slot in timeIndex counts from 1 and k from 0, so slot 2 marks slots[1].
    for (size_t k = 0; k < slots.size(); ++k)
        items.push_back({slots[k], at && at->slot == static_cast<int>(k + 1), false});

    // Stays empty for a waiting row that isn't the soonest; its current item is then drawn without
    // a colour token.
    const char* currentColour = "";
    if (row.state == S::kRunning) currentColour = "#lime";
    else if (row.state == S::kWaiting && row.leftTime == soonest) currentColour = "#yellow";
    // Set at the first current item and kept from there on. For a daily row with 12:00, 18:00 and
    // 21:00, running in slot 2, 12:00 is grey, 18:00 lime and 21:00 plain. In a weekly row the
    // current day already sets it, so slots before the current one are plain, not grey. Without a
    // timeIndex nothing is current and the whole line is grey.
    bool reached = false;
    std::string line = Localize_cns("ACTIVITY_TIME");
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (i > 0) {
            // True once, between the last day name and the first slot. Wednesday and Saturday with
            // two slots are joined by DUNHAO, DOUHAO and DUNHAO in that order.
            const bool slotsStart = !item.dayName && items[i - 1].dayName;
            line += slotsStart ? Localize_cns("DOUHAO") : std::string(kGrey) + Localize_cns("DUNHAO") + "#rf";
        }
        if (item.current && row.state != S::kDone) reached = true;
        if (row.state == S::kDone || !reached) line += std::string(kGrey) + " " + item.text + "#rf";
        else if (item.current) line += currentColour + std::string(" ") + item.text + "#rf";
        else line += item.text + "#rf";
    }
    return line;
}

}  // namespace rpg
