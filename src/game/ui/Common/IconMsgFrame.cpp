/*
 * Shows a row of tappable icon messages in a fixed set of slots and queues those that find no slot
 * or arrive while icons are hidden. A message enters through addNewMsg, gets a slot in openNextMsg
 * and leaves through removeMsg, which passes the freed slot to the first one waiting. State events
 * switch the row on and off without losing messages. MsgSystem owns the row and creates it on
 * first use.
 */
#include "game/ui/Common/IconMsgFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/StateManager.h"
#include "game/ui/Common/MainMenuPushEventFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Common/PushEventFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

bool isFieldTrialPlayRunning() {
    ActivityBase* trial = GetActivity(ActivityDefine::TestBrokenHistory);
    return trial && trial->info.get("isTestPaly").truthy();
}

void IconMsgFrame::init(Args&) {
    waitMsgList.clear();
    showMsgList.clear();
    // Raised before use, so the first message gets id 101.
    idSeed = 100;
    // True means that icons may show; addNewMsg queues everything while it is false.
    hideState = true;
    slots.clear();
    RegisterEvent(EventDefine::STATE_ACTIVE, &IconMsgFrame::onStateActive, this);
    RegisterEvent(EventDefine::STATE_DEACTIVE, &IconMsgFrame::onStateActive, this);
}

void IconMsgFrame::destory() {
    UnRegisterEvent(EventDefine::STATE_ACTIVE, &IconMsgFrame::onStateActive, this);
    UnRegisterEvent(EventDefine::STATE_DEACTIVE, &IconMsgFrame::onStateActive, this);
    hideWnd();
}

// The tip system makes the row itself; its slots are made from the row's size in code.
WindowDesc IconMsgFrame::describe() { return {.group = NO_ENTRY}; }

void IconMsgFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 0, 0, 0, 0);
    ElemList list;
    std::vector<ElemInfo> elems;
    for (int i = 1; i <= MaxSize; ++i)
        elems.push_back({.index_type = ui::ControlType::Window, .name = "iconFrame" + std::to_string(i), .x = 0,
                         .y = 0, .w = 78, .h = 85, .scale_image = "tuiSongTiShi",
                         .event_name = ui::UiEvent::MouseUp, .fun_index = &IconMsgFrame::onIconClick,
                         .layer = ui::Layer::Bottom, .visible = false});
    ui_util::CreateElem(elems, mRootWindow, list, this);
    slots.clear();
    for (int i = 1; i <= MaxSize; ++i) slots.push_back(list["iconFrame" + std::to_string(i)]);
}

void IconMsgFrame::onUnLoad() {
    for (ui::Control* slot : slots) ui_util::ReleaseWindow(slot);
    slots.clear();
}

void IconMsgFrame::onHide() {
    BaseWnd::onHide();
    hideShowWnd();
}

int IconMsgFrame::addNewMsg(Object* cbObj, const Value& userData) {
    Entry entry{++idSeed, ObjectRef(cbObj), userData, nullptr};
    if (!hideState) {
        waitMsgList.push_back(entry);
        return entry.id;
    }
    // The window is shown before a slot is sought, because the slots exist only after onLoad has
    // made them.
    showWnd();
    if (getFreeIconSlot()) openNextMsg(entry);
    else waitMsgList.push_back(entry);
    return entry.id;
}

void IconMsgFrame::openNextMsg(Entry msgData) {
    ui::Control* slot = getFreeIconSlot();
    if (!slot) {
        // With no slot free, the message goes to the back of the queue and is not dropped.
        waitMsgList.push_back(msgData);
        return;
    }
    msgData.window = slot;
    Value layer = msgData.userData.get("layer");
    showMsgList.push_back(msgData);
    slot->setVisible(true);
    slot->setLayer(layer.isNumber() ? static_cast<ui::Layer>(layer.toInteger()) : ui::Layer::Bottom);
    refreshUI();
}

void IconMsgFrame::refreshUI() {
    if (showMsgList.empty() || slots.empty()) return;
    float w = slots[0]->width(), step = w - 6;
    float n = static_cast<float>(showMsgList.size());
    // Centres the row: neighbours overlap by 6, so with slots 78 wide the step is 72 and three
    // icons span 78 + 2 * 72 = 222. The first icon starts at half of the width left over.
    float x0 = (DESIGN_WIDTH - (w + (n - 1) * step)) / 2;
    for (size_t i = 0; i < showMsgList.size(); ++i)
        showMsgList[i].window->setAlign(ui::Align::LeftBottom, x0 + static_cast<float>(i) * step, -185);
}

ui::Control* IconMsgFrame::getFreeIconSlot() const { return noticerow_util::freeSlot(slots, showMsgList); }

std::optional<IconMsgFrame::Entry> IconMsgFrame::removeMsg(int id) {
    // A message still waiting holds no slot, so nothing is redrawn and the caller gets no entry
    // back.
    if (noticerow_util::takeOut(waitMsgList, id)) return std::nullopt;
    std::optional<Entry> removed = noticerow_util::takeShown(showMsgList, id);
    if (removed) {
        removed->window->setVisible(false);
        if (!waitMsgList.empty()) {
            Entry next = waitMsgList.front();
            waitMsgList.pop_front();
            openNextMsg(next);
            // Taken while icons are hidden, the slot waits for them to show again.
            if (!hideState) showMsgList.back().window->setVisible(false);
        }
        refreshUI();
    }
    // The window closes only when nothing is shown and nothing waits.
    if (showMsgList.empty() && waitMsgList.empty()) hideWnd();
    return removed;
}

void IconMsgFrame::onIconClick(const Value& args) {
    ui::Control* tapped = ui::controlOf(args["window"]);
    for (const Entry& e : showMsgList) {
        if (e.window != tapped) continue;
        // Copied because removeMsg takes the entry out of the list being walked; for the same
        // reason the function returns right after the callback.
        Entry entry = e;
        // The icon goes first, so that a waiting one moves in before the callback runs.
        removeMsg(entry.id);
        // A target that is gone or does not implement the callback is skipped, yet its icon has
        // already been removed.
        if (auto* target = dynamic_cast<IconMsgCallBackTarget*>(entry.cbObj.get())) target->IconMsgCallBack(entry.userData);
        return;
    }
}

void IconMsgFrame::onStateActive(const Value&) {
    // Both state events land here, and the current state is asked for instead of being read from
    // the event.
    int type = StateManager::getInstance()->GetCurrentStateType();
    bool show = type == state_type::LIVE_BASE_STATE ||
                (type == state_type::LIVE_ACTIVITY_BROKENHISTORY && !isFieldTrialPlayRunning());
    setShowState(show);
}

void IconMsgFrame::setShowState(bool state) {
    hideState = state;
    if (state) {
        showWnd();
        resetShowWnd();
    } else {
        hideWnd();
        hideShowWnd();
    }
}

void IconMsgFrame::hideShowWnd() {
    for (const Entry& e : showMsgList) e.window->setVisible(false);
}

void IconMsgFrame::resetShowWnd() {
    // Messages that already own a slot come back first; only the slots left over are filled from
    // the queue, oldest first.
    for (const Entry& e : showMsgList) e.window->setVisible(true);
    for (int free = MaxSize - static_cast<int>(showMsgList.size()); free > 0 && !waitMsgList.empty(); --free) {
        Entry next = waitMsgList.front();
        waitMsgList.pop_front();
        openNextMsg(next);
    }
}

void IconMsgFrame::clearMsg() {
    // Hiding comes before clearing, since onHide finds the slots to switch off through
    // showMsgList.
    hideWnd();
    waitMsgList.clear();
    showMsgList.clear();
}

// ---- the tip system's side

IconMsgFrame* tipIconRow(MsgSystem& tips) {
    if (!tips.IconMsgFrame) {
        // The class has to be defined before New can make the row.
        ensureTipClass<IconMsgFrame>(BaseWnd::requireClass());
        tips.IconMsgFrame = IconMsgFrame::New();
    }
    return tips.IconMsgFrame;
}

int MsgSystem::AddIconMsg(Object* ret, const Value& userData) { return tipIconRow(*this)->addNewMsg(ret, userData); }

void MsgSystem::RemoveIconMsg(int id) { tipIconRow(*this)->removeMsg(id); }

void MsgSystem::reShowIconMsg() {
    // Does not create the row: without one there are no icons to bring back.
    if (IconMsgFrame) IconMsgFrame->resetShowWnd();
}

void MsgSystem::onClear() {
    if (publicNoticeFrame) publicNoticeFrame->clearMsg();
    if (IconMsgFrame) IconMsgFrame->clearMsg();
    if (PushMsgFrame) PushMsgFrame->clearMsg();
}

}  // namespace rpg
