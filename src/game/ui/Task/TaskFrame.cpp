/*
 * Fills a scrolling task list, slides its rows in and opens a detail panel under the tapped row.
 * refreshFrame takes the sorted list from TaskSystem and sets the row count; the lazy list then
 * calls addTaskItemWindow, fillRow and dropRow as rows come and go. A row's record in
 * controlDataTable, keyed by the row control's name, ties a tap to its task, and trace answers add
 * their links to that same record. A timer reveals rows in order, and revealed_ tells a row filled
 * later whether it may show. Positions start at 1, so 0 in curWindowIndex means that no panel is
 * open.
 */
#include "game/ui/Task/TaskFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/SchoolText.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// Between the template's title bar and its return button.
constexpr float kScrollY = 78;
// 800 - 78 - 100 = 622 units of list, so between three and four rows of pitch 160 fit in the view.
constexpr float kScrollHeight = TaskFrame::kHeight - kScrollY - 100;
constexpr float kPanelWidth = 550;
constexpr float kPanelX = 14;
// A row is 140 high, so the panel starts 140 - 54 = 86 below the row's top and covers its lower
// part.
constexpr float kPanelRise = 54;  // the panel's top above its row's bottom edge
constexpr const char* kPanel = "taskPanel";

// Gives the text key for a task kind. For any other kind it gives null, and the caller then leaves
// the kind label as it is.
const char* kindKey(int kind) {
    switch (kind) {
    case taskType::Main: return "ZHUXIANTASK";
    case taskType::Branch: return "ZHIXIANTASK";
    case taskType::Special: return "BUXIATASK";
    default: return nullptr;
    }
}

// A text of the journal's displayers: dynamic words filled in, then converted.
void appendText(ui::Control* control, const std::string& text, const XmlStyle& style) {
    // The cast also yields null for a null control, so callers can pass a lookup result without
    // checking it first.
    auto* displayer = dynamic_cast<ui::RichDisplayer*>(control);
    if (!displayer) return;
    // Dynamic words are replaced before parsing, so markup that a replacement brings in is parsed
    // along with the rest.
    displayer->addText(XmlConverter::parseText(XmlConverter::convertDynamicWord(text), style));
    displayer->scrollToLastRow();
}

void clearText(ui::Control* control) {
    if (auto* displayer = dynamic_cast<ui::RichDisplayer*>(control)) displayer->clear();
}

// The three styles differ in what they pin down: the trace sets a default colour and keeps its
// font fixed, the panel only keeps its font fixed, and the prize leaves the font free to change.
const XmlStyle kTraceStyle{.default_color = "ublack", .defalut_font = "ht_20_lc", .no_change_font = true};
const XmlStyle kPrizeStyle{.defalut_font = "ht_20_lc"};
const XmlStyle kPanelStyle{.defalut_font = "ht_20_lc", .no_change_font = true};
}  // namespace

// The panel is a child of taskScroll, so it scrolls with the rows and adjustLayout can place it in
// the same coordinates as theirs. It starts hidden and is shared by all rows; only its texts and
// position change. Row controls are not listed here because addTaskItemWindow makes them by
// position, under the taskItem prefix.
WindowDesc TaskFrame::describe() {
    return {
        .path = "Task/TaskFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ScrollWidget, .name = "taskScroll", .x = 0, .y = kScrollY, .w = kWidth,
             .h = kScrollHeight},
            {.index_type = T::Label, .name = "taskScroll_bar", .x = kWidth - 10, .y = kScrollY, .w = 6,
             .h = kScrollHeight, .scale_image = "changDuTiao"},
            {.index_type = T::Window, .name = kPanel, .parent = "taskScroll", .x = kPanelX, .y = 0, .w = kPanelWidth,
             .h = kPanelHeight, .scale_image = "sheZhiDi_01", .visible = false},
            {.index_type = T::Label, .name = "taskPanel_describeTitle", .parent = kPanel, .x = 4, .y = 3, .w = 100,
             .h = 65, .titleKey = "TASK_DESCRIBE", .font = "ht_20_lc", .color = "ublack"},
            {.index_type = T::RichDisplayer, .name = "taskPanel_describe", .parent = kPanel, .x = 104, .y = 3,
             .w = 443, .h = 65, .scale_image = "sheZhiDi_02", .event_name = ui::UiEvent::TranslateWord,
             .fun_index = &TaskFrame::onDialogTranslateWord},
            {.index_type = T::Label, .name = "taskPanel_demendTitle", .parent = kPanel, .x = 4, .y = 72, .w = 100,
             .h = 65, .titleKey = "TASK_DEMEND", .font = "ht_20_lc", .color = "ublack"},
            {.index_type = T::RichDisplayer, .name = "taskPanel_demend", .parent = kPanel, .x = 104, .y = 72, .w = 443,
             .h = 65, .scale_image = "sheZhiDi_02", .event_name = ui::UiEvent::TranslateWord,
             .fun_index = &TaskFrame::onDialogTranslateWord},
        },
        .madeInCode = {"taskItem"},
    };
}

// ---- life

void TaskFrame::destory() { releaseActions(); }

// Builds the window once per load: template first, since mElemList is assigned from it, then the
// described controls, then the row callbacks on the scroll area. No row is requested here, as the
// count is set in refreshFrame.
void TaskFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("TASK"));
    if (ui::Control* back = mElemList["return"]) {
        back->setImage("anNiu1_default");
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &TaskFrame::onCloseFrame, this);
    }
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    createControls();
    if (auto* scroll = elem<ui::ScrollArea>("taskScroll")) {
        // The callbacks capture this and work by position. indexOf is the inverse of rowName: it
        // gets the position back from a control name that starts with taskItem.
        scroll->setLazyRows({
            .make = [this](int p) { return addTaskItemWindow(p); },
            .fill = [this](int p, ui::Control* row) { fillRow(p, row); },
            .drop = [this](int p, ui::Control*) { dropRow(p); },
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "taskItem"); },
        });
        // One column with a pitch of 140 + 20 = 160, the same step addTaskItemWindow uses for its
        // y. The two must change together.
        scroll->lazyRows()->setGrid({0, 0}, 0, kRowHeight + kRowGap);
    }
    // hideWnd is handed over as the action's callback, which is why onCloseFrame can start the
    // closing animation and leave the hiding to it.
    frameAction = FrameExplodeAction::New(mRootFrame, "SecondMenuFrame/renwu", Value(), {}, &BaseWnd::hideWnd, this);
    revealed_ = 0;
}

// The timer is stopped before the actions are deleted, because a tick looks up and runs entries of
// showAction1. The remaining state goes back to its starting values so that a later load begins
// with no rows, records or open panel.
void TaskFrame::onUnLoad() {
    resetTimer();
    releaseActions();
    revealed_ = 0;
    curWindowList.count = 0;
    controlDataTable.clear();
    listeners_.clear();
    curWindowIndex = 0;
}

// The list event is heard only between onShow and onHide. Changes made while the window is hidden
// are picked up by the full refresh at the end.
void TaskFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::TASK_UPDATELIST, &TaskFrame::refreshFrame, this);
    if (frameAction) frameAction->showAction();
    mRootFrame->setVisible(true);
    refreshFrame();
}

void TaskFrame::onHide() {
    UnRegisterEvent(EventDefine::TASK_UPDATELIST, &TaskFrame::refreshFrame, this);
    // A reveal must not run on after the hide, on rows that may be released with the window.
    resetTimer();
    if (frameAction) frameAction->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// Deletes the slide actions and the frame action, which this class owns through raw pointers. Both
// destory and onUnLoad call it; clearing the map and nulling frameAction make a second call do
// nothing.
void TaskFrame::releaseActions() {
    for (auto& [position, action] : showAction1)
        if (action) Delete(action);
    showAction1.clear();
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

// ---- handlers

void TaskFrame::onCloseFrame(const Value&) {
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

// Looks a record up by control name. Nil comes back for a null control, for a row that has been
// dropped and for one whose task data was not found, so callers test for nil before acting.
Value TaskFrame::recordOf(const ui::Control* control) const {
    if (!control) return Value();
    auto it = controlDataTable.find(control->name());
    return it == controlDataTable.end() ? Value() : it->second;
}

void TaskFrame::onRowMouseDown(const Value&) { GameSound::get().playEffect(SystemSound::effect_btnClick); }

void TaskFrame::onClickTaskWindow(const Value& args) {
    const Value record = recordOf(ui::controlOf(args["window"]));
    if (record.isNil()) return;
    const int position = static_cast<int>(record.get("index").toInteger());
    // Tapping the open row closes it: with row 3 open, a tap on row 3 gives 0 and a tap on row 5
    // gives 5.
    curWindowIndex = curWindowIndex == position ? 0 : position;
    // The texts are filled first, then adjustLayout places and shows the panel. refreshTaskWindow
    // by itself only ever hides it.
    refreshTaskWindow();
    adjustLayout();
}

// Runs the last link of the row that holds the Go button. The record is stored under the row's
// name, not the button's, hence the step to the parent.
void TaskFrame::onClickTrace(const Value& args) {
    const ui::Control* go = ui::controlOf(args["window"]);
    if (!go || !go->parent()) return;
    const Value record = recordOf(go->parent());
    const Value links = record.get("link");
    // No links yet means that no trace answer has come in, and the tap then leaves the window
    // open.
    if (record.isNil() || links.len() == 0) return;
    hideWnd();
    // Lists count from 1, so the length is the index of the last link: with three links, get(3).
    // The local links value keeps the list reachable after hideWnd.
    TaskExecutor::getInstance()->executeLink(links.get(static_cast<int64_t>(links.len())).text());
}

// A link inside the reward text carries its own command, so no row record is needed. Unlike Go,
// this handler does not hide the window.
void TaskFrame::onFindWayLinkCmdEvent(const Value& args) {
    const std::string link = args["command"].toString();
    if (!link.empty()) TaskExecutor::getInstance()->executeLink(link);
}

void TaskFrame::onDialogTranslateWord(const Value& args) {
    TaskExecutor::getInstance()->answerTranslateWord(args);
}

// ---- refresh

ui::LazyRows* TaskFrame::rows() const {
    auto* scroll = elem<ui::ScrollArea>("taskScroll");
    return scroll ? scroll->lazyRows() : nullptr;
}

// Every row is hidden until the reveal reaches it; the rows near the view are filled now, the
// others when they come near it.
void TaskFrame::refreshFrame(const Value&) {
    // The list, the cleared tables and revealed_ must all be in place before setCount, because
    // filling a row reads taskList and revealed_ and writes to both tables. Clearing them
    // afterwards would wipe the records of rows just filled.
    curWindowIndex = 0;
    taskList = TaskSystem::getInstance()->getSortAllTaskIdList();
    controlDataTable.clear();
    listeners_.clear();
    revealed_ = 0;
    curWindowList.count = static_cast<int>(taskList.len());
    if (ui::LazyRows* list = rows()) {
        // Removes the space kept for a previously open panel before the new count is laid out.
        list->setGapAfter(0, 0);
        list->setCount(curWindowList.count);
    }
    refreshTaskWindow();
    // Passing false keeps the rows hidden for the reveal; the default would show them all at once.
    adjustLayout(false);
    // onStratTimer does nothing while a timer is running, so a refresh in mid-reveal has to stop
    // the old one to start again from row 1.
    resetTimer();
    onStratTimer();
}

// Fills a made row from its list entry; entries without a taskId are described by type instead.
void TaskFrame::fillRow(int p, ui::Control* row) {
    const Value entry = taskList.get(p);
    if (entry.get("taskId").isNil()) refreshNorItemWindow(p, entry);
    else refreshItemWindow(p, entry);
    // With revealed_ at 3, rows 1 to 3 show as soon as they are filled, while row 4 stays hidden
    // until the fourth tick.
    row->setVisible(p <= revealed_);
}

// Undoes what making and filling a row stored for its position: the slide action, the listeners
// and the record. Erasing the action entry along with the object keeps onTimerRun from running a
// deleted one.
void TaskFrame::dropRow(int p) {
    if (auto it = showAction1.find(p); it != showAction1.end()) {
        if (it->second) Delete(it->second);
        showAction1.erase(it);
    }
    listeners_.erase(p);
    controlDataTable.erase(rowName(p));
}

ui::Control* TaskFrame::addTaskItemWindow(int p) {
    const std::string row = rowName(p);
    // Row 3 sits at 2 * 160 = 320.
    const float y = static_cast<float>(p - 1) * (kRowHeight + kRowGap);
    // The decorative labels and the trace text pass touches through, so a tap on them reaches the
    // row window and toggles the panel. The prize text and the Go button do not, as they have
    // click handlers of their own.
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = "taskScroll", .x = 0, .y = y, .w = kRowWidth, .h = kRowHeight,
         .event_name = ui::UiEvent::MouseUp, .fun_index = &TaskFrame::onClickTaskWindow,
         .more_events = {{ui::UiEvent::MouseDown, &TaskFrame::onRowMouseDown}}},
        {.index_type = T::Label, .name = rowPart(p, "bg"), .parent = row, .x = 0, .y = 0, .w = kRowWidth,
         .h = kRowHeight, .scale_image = "wuPinhengTiao", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(p, "kindBg"), .parent = row, .x = 6, .y = 6, .w = 150, .h = 40,
         .scale_image = "shouChongHengTiao", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(p, "kind"), .parent = row, .x = 6, .y = 6, .w = 150, .h = 40,
         .titleKey = "ZHUXIANTASK", .font = "ht_28_lc_BOLD", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(p, "title"), .parent = row, .x = 166, .y = 6, .w = 300, .h = 40,
         .titleKey = "TASK_PANEL_TEST", .font = "ht_24_lc", .color = "ublack", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(p, "tipsTitle"), .parent = row, .x = 16, .y = 58, .w = 80, .h = 26,
         .titleKey = "TASK_TIPS", .font = "ht_20_lc", .color = "ublack"},
        {.index_type = T::RichDisplayer, .name = rowPart(p, "trace"), .parent = row, .x = 96, .y = 58, .w = 380,
         .h = 26, .scale_image = "wuPinXinXiTiao", .event_name = ui::UiEvent::TranslateWord,
         .fun_index = &TaskFrame::onDialogTranslateWord, .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(p, "prizeTitle"), .parent = row, .x = 16, .y = 98, .w = 80, .h = 26,
         .titleKey = "TASK_PRIZE", .font = "ht_20_lc", .color = "ublack"},
        {.index_type = T::RichDisplayer, .name = rowPart(p, "prize"), .parent = row, .x = 96, .y = 98, .w = 380,
         .h = 26, .scale_image = "wuPinXinXiTiao", .event_name = ui::UiEvent::TranslateWord,
         .fun_index = &TaskFrame::onDialogTranslateWord,
         .more_events = {{ui::UiEvent::Link, &TaskFrame::onFindWayLinkCmdEvent}}},
        {.index_type = T::ImageBox, .name = rowPart(p, "state"), .parent = row, .x = 486, .y = 70, .w = 100, .h = 60,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = rowPart(p, "go"), .parent = row, .x = 486, .y = 10, .w = 106, .h = 56,
         .titleKey = "TASK_PANEL_QIANWANG", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu13_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &TaskFrame::onClickTrace},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    ui::Control* made = mElemList[row];
    if (made)
        showAction1[p] = MoveAction::New(made, kSlideMs,
                                         Value::record({{"startX", -kWidth}, {"startY", y}, {"endX", 0.0f},
                                                        {"endY", y}, {"moveType", "inertional"}}));
    return made;
}

void TaskFrame::refreshItemWindow(int p, const Value& entry) {
    const Value taskId = entry.get("taskId");
    const Value taskRef = GetDataRow("TaskConfig", taskId);
    // Returning here stores no record, so recordOf finds nothing for this row and taps on it are
    // ignored.
    if (!taskRef.isTable()) {
        Log::Error("TaskFrame.refreshItemWindow the taskRef is empty:%d", taskId.toInteger());
        return;
    }
    // The link list starts empty and is filled by onTraceAnswer. The record goes both into
    // controlDataTable and into the listener's data, so links pushed there are seen by
    // onClickTrace.
    const Value record = Value::record({{"index", p}, {"link", Value::table()}, {"taskId", taskId}});
    controlDataTable[rowName(p)] = record;

    TaskSystem* tasks = TaskSystem::getInstance();
    if (ui::Control* title = mElemList[rowPart(p, "title")])
        title->setTitle(Localize_cns("ZUOSHUMINGHAO") + taskRef.get("TaskName").text() + Localize_cns("YOUSHUMINGHAO"));
    if (const char* key = kindKey(tasks->getTaskType(taskId)))
        if (ui::Control* kind = mElemList[rowPart(p, "kind")]) kind->setTitle(Localize_cns(key));

    TaskExecutor* executor = TaskExecutor::getInstance();
    ui::Control* trace = mElemList[rowPart(p, "trace")];
    clearText(trace);
    auto listener = executor->getTraceListener(&TaskFrame::onTraceAnswer, this,
                                               Value::record({{"displayer", static_cast<Object*>(trace)},
                                                              {"record", record}}));
    listener->isRichDisplayer = true;
    // Assigning a new list lets go of the listeners from an earlier fill of this position; the
    // prize listener is appended below. Both are stored before their request is made, so they are
    // already held if an answer comes at once.
    listeners_[p] = {listener};
    executor->executeTraceTask(taskId.toInteger(), listener);

    ui::Control* prize = mElemList[rowPart(p, "prize")];
    clearText(prize);
    auto prizes = executor->getTraceListener(&TaskFrame::onPrizeAnswer, this,
                                             Value::record({{"displayer", static_cast<Object*>(prize)}}));
    listeners_[p].push_back(prizes);
    executor->executeTracePrize(taskId.toInteger(), prizes);

    if (ui::Control* state = mElemList[rowPart(p, "state")])
        state->setImage(entry.get("state").toInteger() == TaskStatus::FINISH ? "yiWanCheng" : "");
}

// A describe-type entry: a task known by its kind, whose row comes from TaskDescribe.
void TaskFrame::refreshNorItemWindow(int p, const Value& entry) {
    const Value row = TaskSystem::getInstance()->getTaskDescribe(entry.get("type"));
    if (!row.isTable()) {
        Log::Error("TaskFrame.refreshNorItemWindow the taskRef is empty:%s", entry.get("type").toString());
        return;
    }
    // Its one link talks to the row's NPC (the hero school's part of `NpcId`).
    const int64_t npc = Value(GetStringSplitBySchool(row.get("NpcId").text())).toInteger();
    const Value links = Value::list({TaskExecutor::getInstance()->genTalkNpcLink(npc, 0)});
    // The describe field marks this kind of record: refreshTaskWindow takes the panel texts from
    // it instead of looking up TaskConfig.
    const Value record = Value::record({{"index", p}, {"link", links}, {"describe", row}});
    controlDataTable[rowName(p)] = record;
    if (ui::Control* title = mElemList[rowPart(p, "title")]) title->setTitle(row.get("TaskName").text());
    clearText(mElemList[rowPart(p, "trace")]);
    ui::Control* prize = mElemList[rowPart(p, "prize")];
    clearText(prize);
    appendText(prize, row.get("prize").text(), kPrizeStyle);
    if (ui::Control* state = mElemList[rowPart(p, "state")])
        state->setImage(entry.get("state").toInteger() == TaskStatus::FINISH ? "yiWanCheng" : "");
}

void TaskFrame::onTraceAnswer(const Value& answer, const Value& data) {
    const Value record = data.get("record");
    const Value link = answer.get("link");
    // An answer without a link still adds an empty string, so the list grows by one per answer and
    // its last entry belongs to the latest answer.
    record.get("link").push(link.isNil() ? Value("") : link);
    std::string content = answer.get("content").text();
    if (const Task* task = TaskSystem::getInstance()->getTask(answer.get("taskId").toInteger())) {
        const int64_t segment = task->getPropertyInfo().get("segment").toInteger();
        // Only a segment above 0 puts the formatted title in front of the content; a missing task
        // or segment 0 leaves the content as it came.
        if (segment > 0) content = format(Localize_cns("TASK_HOOP_TITLE_EX"), segment) + content;
    }
    appendText(ui::controlOf(data.get("displayer")), content, kTraceStyle);
}

void TaskFrame::onPrizeAnswer(const Value& answer, const Value& data) {
    // Only answers flagged as XML hold reward text to show; others are dropped.
    if (!answer.get("isXml").truthy()) return;
    appendText(ui::controlOf(data.get("displayer")), answer.get("xml").text(), kPrizeStyle);
}

void TaskFrame::refreshTaskWindow() {
    ui::Control* panel = mElemList[kPanel];
    if (!panel) return;
    ui::Control* describe = mElemList["taskPanel_describe"];
    ui::Control* demend = mElemList["taskPanel_demend"];
    clearText(describe);
    clearText(demend);
    // Nil both when no row is open and when the open position has no record; either way the panel
    // is hidden with its texts already cleared.
    const Value record = curWindowIndex > 0 ? recordOf(mElemList[rowName(curWindowIndex)]) : Value();
    if (record.isNil()) {
        panel->setVisible(false);
        return;
    }
    if (const Value row = record.get("describe"); row.isTable()) {
        appendText(describe, row.get("describe").text(), kPanelStyle);
        appendText(demend, "#white" + Localize_cns("TASK_TIPS") + "#rf" + row.get("condition").text(), kPanelStyle);
        appendText(demend, row.get("tips").text(), kPanelStyle);
        return;
    }
    const Value taskRef = GetDataRow("TaskConfig", record.get("taskId"));
    appendText(describe, taskRef.get("TaskBackground").text(), kPanelStyle);
    appendText(demend, taskRef.get("TaskTips").text(), kPanelStyle);
}

void TaskFrame::adjustLayout(bool showRows) {
    ui::LazyRows* list = rows();
    // With no rows the panel's visibility is not touched here, so refreshFrame relies on
    // refreshTaskWindow having hidden it.
    if (!list || list->count() == 0) return;
    ui::Control* panel = mElemList[kPanel];
    const bool placed = panel && curWindowIndex >= 1 && curWindowIndex <= list->count();
    // Opens a gap of one panel height, 140, below the open row. Position 0 stands for no row and
    // so for no gap.
    list->setGapAfter(placed ? curWindowIndex : 0, kPanelHeight);
    if (showRows) {
        // Raising revealed_ to the count makes rows filled later show at once too, not just the
        // ones made so far.
        revealed_ = list->count();
        list->forEachMade([](int, ui::Control* row) { row->setVisible(true); });
    }
    if (panel) {
        // For row 2, whose top is at 160, the panel goes to 160 + 140 - 54 = 246 and ends at 386.
        if (placed) panel->setPos(kPanelX, list->itemPos(curWindowIndex).y + kRowHeight - kPanelRise);
        panel->setVisible(placed);
        // Over the lower edge of its row, which it hangs from.
        if (placed) panel->moveToFront();
    }
}

// ---- reveal

void TaskFrame::onStratTimer() {
    if (timer) return;
    index = 0;
    timer = Timer::getInstance()->setTimer(&TaskFrame::onTimerRun, this, kRevealMs);
}

void TaskFrame::resetTimer() {
    // A timer id of 0 means that none is running, so this may be called at any time, including
    // from inside the tick.
    if (timer) Timer::getInstance()->killTimer(timer);
    timer = 0;
    index = 0;
}

// Each tick reveals one row, starting with row 1 after 150 ms. A slide lasts 200 ms, so
// neighbouring slides overlap. With five rows, the sixth tick finds index past the count and stops
// the timer.
void TaskFrame::onTimerRun(double) {
    ++index;
    ui::LazyRows* list = rows();
    if (!list || index > list->count()) {
        resetTimer();
        return;
    }
    // A tap during the reveal may already have raised revealed_ to the count; the maximum keeps a
    // later tick from lowering it.
    revealed_ = std::max(revealed_, index);
    // A row far from the view may not be made yet. The tick still counts it as revealed, and
    // fillRow shows it when it is made.
    if (ui::Control* row = list->row(index)) row->setVisible(true);
    auto it = showAction1.find(index);
    if (it != showAction1.end() && it->second) it->second->run();
}

}  // namespace rpg
