/*
 * Shows the first task of a list on a button and runs that task's latest link on request.
 * refreshFrame copies the first entry into taskElem_ and asks TaskExecutor to trace it;
 * onTraceAnswer then sets the image and name and adds links to the same entry, from which
 * runLastLink reads. State and task list events decide when the tracker shows, hides or refreshes.
 * The virtual kind() supplies the control names, the position and the choice of list, so the rest
 * of the logic is shared.
 */
#include "game/ui/Task/TaskTraceBase.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TableUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/StateManager.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kWidth = 147;
constexpr float kHeight = 137;

// The button's image by the task's kind and whether its trace says it is complete. The pet tracker
// keeps the unfinished image for a finished task of another kind.
std::string buttonImage(int kind, bool complete, bool pet) {
    if (kind == taskType::Main) return complete ? "zhuXian_wanCheng" : "zhuXian_weiWanCheng";
    return complete && !pet ? "buXia_wanCheng" : "buXia_weiWanCheng";
}
}  // namespace

// The button must stay first in the list, because the window descriptions attach the click handler
// to the front element. The name area ends at 86 + 60 = 146, below the button's 137, which is why
// it is allowed to overflow.
std::vector<ElemInfo> TaskTraceBase::controlsOf(const Kind& kind) {
    return {
        {.index_type = T::Button, .name = kind.button, .x = 0, .y = 0, .w = kWidth, .h = kHeight},
        {.index_type = T::RichDisplayer, .name = kind.nameText, .parent = kind.button, .x = 30, .y = 86, .w = 117,
         .h = 60, .displayFlags = ui::TEXT_HCENTER, .touchPassThrough = true, .overflow = true},
    };
}

// ---- life

void TaskTraceBase::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, kind().y);
    mRootFrame->setAlign(ui::Align::RightTop, 0, kind().y);
    mRootFrame->setLayer(ui::Layer::Normal);
    createControls();
    // Registered on load rather than on show, since these handlers are also what brings a hidden
    // tracker back. onUnLoad removes the same three.
    RegisterEvent(EventDefine::TASK_UPDATELIST, &TaskTraceBase::onTaskListUpdate, this);
    RegisterEvent(EventDefine::STATE_ACTIVE, &TaskTraceBase::onStateActive, this);
    RegisterEvent(EventDefine::STATE_DEACTIVE, &TaskTraceBase::onStateActive, this);
}

void TaskTraceBase::onUnLoad() {
    UnRegisterEvent(EventDefine::TASK_UPDATELIST, &TaskTraceBase::onTaskListUpdate, this);
    UnRegisterEvent(EventDefine::STATE_ACTIVE, &TaskTraceBase::onStateActive, this);
    UnRegisterEvent(EventDefine::STATE_DEACTIVE, &TaskTraceBase::onStateActive, this);
    taskElem_ = Value();
    listener_.reset();
}

// Refreshing on each show means that list changes missed while hidden need no separate handling.
void TaskTraceBase::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    refreshFrame();
}

void TaskTraceBase::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// ---- handlers

void TaskTraceBase::onStateActive(const Value&) {
    if (StateManager::getInstance()->GetCurrentStateType() == state_type::LIVE_BASE_STATE) {
        if (!isVisible()) showWnd();
        return;
    }
    if (!isVisible()) return;
    hideWnd();
    // A later pop of the show stack must not bring the pet tracker back outside the map.
    if (kind().pet) WngMrg::getInstance()->removeShowStatck(this);
}

void TaskTraceBase::onTaskListUpdate(const Value&) {
    // Outside a fight a list change shows a hidden tracker, and onShow does the refresh, hence the
    // return. During a fight it stays hidden and only its content is refreshed.
    if (!isVisible() && !FightSystem::getInstance()->isFight()) {
        showWnd();
        return;
    }
    refreshFrame();
}

void TaskTraceBase::runLastLink() {
    const Value links = taskElem_.get("link");
    // There is no link list until an answer brings a link that is not empty, so a tap before that
    // only logs a warning.
    if (taskElem_.isNil() || links.isNil()) {
        Log::Warning(std::string(kind().window) + ".onClickButton the " + kind().entryField + " is nil!  %s",
                     taskElem_.typeName());
        return;
    }
    const int64_t n = static_cast<int64_t>(links.len());
    // The list counts from 1, so with two links get(2) is the latest. An empty list runs an empty
    // link.
    TaskExecutor::getInstance()->executeLink(n > 0 ? links.get(n).text() : "");
}

// ---- refresh

Value TaskTraceBase::takeList() const {
    TaskSystem* tasks = TaskSystem::getInstance();
    return kind().pet ? tasks->getSortPetTaskIdList() : tasks->getSortTaskIdList();
}

void TaskTraceBase::refreshFrame() {
    ui::Control* button = elem(kind().button);
    auto* name = elem<ui::RichDisplayer>(kind().nameText);
    if (!button || !name) return;
    // Everything from the previous task is cleared first, so each early return below leaves a
    // blank tracker instead of an old name or link.
    button->setImage("");
    name->clear();
    taskElem_ = Value();
    listener_.reset();
    mRootFrame->setEnabled(true);

    const Value first = takeList().get(1);
    // Having nothing to track hides the window. Only the main tracker logs it.
    if (first.isNil()) {
        if (!kind().pet) Log::Warning("TaskTraceFrame.refreshFrame the sortTaskList is empty!");
        hideWnd();
        return;
    }
    // The copy keeps a link field set later by onTraceAnswer out of the entry held by the task
    // list.
    taskElem_ = table_util::shallowCopy(first);

    const Value taskId = taskElem_.get("taskId");
    if (taskId.isNil()) {
        showDescribe(taskElem_);
        return;
    }
    TaskExecutor* executor = TaskExecutor::getInstance();
    // The listener gets the same table as taskElem_, so links pushed through its data show up in
    // runLastLink.
    listener_ = executor->getTraceListener(&TaskTraceBase::onTraceAnswer, this,
                                           Value::record({{"entry", taskElem_}}));
    executor->executeTraceTask(taskId.toInteger(), listener_);
}

void TaskTraceBase::onTraceAnswer(const Value& answer, const Value& data) {
    const Value entry = data.get("entry");
    ui::Control* button = elem(kind().button);
    if (!button) return;
    TaskSystem* tasks = TaskSystem::getInstance();
    const Value taskId = answer.get("taskId");
    button->setImage(buttonImage(tasks->getTaskType(taskId), answer.get("AllFinish").truthy(), kind().pet));
    setTaskName(elem(kind().nameText), tasks->getTaskName(taskId));
    const Value link = answer.get("link");
    // Empty links are skipped, so the last one in the list is not replaced by a blank when an
    // answer has nothing to run.
    if (link.isNil() || link.text().empty()) return;
    // The list is created with the first real link; until then nil tells runLastLink that there is
    // none.
    if (entry.get("link").isNil()) entry.set("link", Value::table());
    entry.get("link").push(link);
}

// Handles an entry known only by its type: name and a fixed image come straight from its
// description row, with no trace request and so no answer to add links.
void TaskTraceBase::showDescribe(const Value& entry) {
    const Value row = TaskSystem::getInstance()->getTaskDescribe(entry.get("type"));
    if (!row.isTable()) return;
    setTaskName(elem(kind().nameText), row.get("TaskName").text());
    if (ui::Control* button = elem(kind().button)) button->setImage("renWuDiWen");
}

// Replaces the shown name rather than adding to it. A control that is null or not a rich displayer
// is ignored.
void TaskTraceBase::setTaskName(ui::Control* displayer, const std::string& name) {
    auto* text = dynamic_cast<ui::RichDisplayer*>(displayer);
    if (!text) return;
    text->clear();
    text->addText(XmlConverter::parseText(
        name, {.default_color = "oldlace", .defalut_font = "ht_20_rc", .no_change_color = true}));
    text->scrollToLastRow();
}

}  // namespace rpg
