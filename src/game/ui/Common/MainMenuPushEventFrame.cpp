/*
 * Runs the bar of push icons stacked down the right side of the screen. addNewMsg gives an entry a
 * free slot, lets it displace a shown one of lower priority, or queues it; removeMsg and
 * resetShowWnd move queued entries into freed slots. place only assigns a slot, and refreshUI then
 * sorts the shown entries, builds their buttons and stacks them. hideState reads the other way
 * round: true means the bar may show. The MsgSystem methods at the end create the bar on first use
 * and forward to it.
 */
#include "game/ui/Common/MainMenuPushEventFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "game/ui/Common/IconMsgFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
double priorityOf(const Value& record) {
    Value p = record.get("showUpPriority");
    return p.isNumber() ? p.toNumber() : 0;
}
}  // namespace

void MainMenuPushEventFrame::init(Args&) {
    waitMsgList.clear();
    showMsgList.clear();
    idSeed = 100;
    hideState = true;
    isLoad = false;
    iconList.clear();
    tapTimer_ = 0;
}

void MainMenuPushEventFrame::destory() {
    // A tap timer still pending would call onPushTimer on this bar after its slots are gone.
    if (tapTimer_) Timer::getInstance()->killTimer(tapTimer_);
    tapTimer_ = 0;
    for (ui::Control* slot : iconList) ui_util::ReleaseWindow(slot);
    iconList.clear();
}

// The tip system makes the bar itself; its slots are made from the bar's size in code.
WindowDesc MainMenuPushEventFrame::describe() { return {.group = NO_ENTRY}; }

void MainMenuPushEventFrame::makeSlots() {
    // Slots are made once, on the first need, so both addNewMsg and resetShowWnd can call this
    // freely. They start hidden, which is what marks them as free.
    if (isLoad) return;
    isLoad = true;
    ElemList list;
    std::vector<ElemInfo> elems;
    for (int i = 1; i <= MaxSize; ++i)
        elems.push_back({.index_type = ui::ControlType::Window, .name = "MainMenuPushFrame" + std::to_string(i),
                         .x = 0, .y = 0, .w = 99, .h = 96, .layer = ui::Layer::Bottom, .visible = false});
    ui_util::CreateElem(elems, mRootWindow, list, this);
    for (int i = 1; i <= MaxSize; ++i) iconList.push_back(list["MainMenuPushFrame" + std::to_string(i)]);
}

ui::Control* MainMenuPushEventFrame::getFreeIconSlot() const { return noticerow_util::freeSlot(iconList, showMsgList); }

void MainMenuPushEventFrame::place(Entry entry, ui::Control* slot) {
    // The slot stays hidden until refreshUI builds it; meanwhile the entry in showMsgList keeps
    // freeSlot from handing it out again.
    entry.window = slot;
    showMsgList.push_back(entry);
}

int MainMenuPushEventFrame::addNewMsg(Object* cbObj, const Value& userData) {
    Entry entry{++idSeed, ObjectRef(cbObj), userData, priorityOf(userData), nullptr};
    // While the bar is hidden new entries queue even if slots are free; resetShowWnd brings them
    // in.
    if (!hideState) {
        waitMsgList.push_back(entry);
        return entry.id;
    }
    makeSlots();
    if (ui::Control* slot = getFreeIconSlot()) {
        place(entry, slot);
        refreshUI();
    } else if (userData.get("showUpPriority").isNumber()) {
        double mine = priorityOf(userData);
        auto lowest = showMsgList.end();
        for (auto it = showMsgList.begin(); it != showMsgList.end(); ++it) {
            double p = priorityOf(it->userData);
            // Only a strictly lower priority below 1000 can be displaced, and the lowest such
            // entry goes. With 1000, 5 and 3 shown, a new 4 displaces the 3; a new 3 would wait.
            if (p < mine && p < 1000 && (lowest == showMsgList.end() || p < priorityOf(lowest->userData))) lowest = it;
        }
        if (lowest == showMsgList.end()) {
            waitMsgList.push_back(entry);
        } else {
            Entry displaced = *lowest;
            showMsgList.erase(lowest);
            ui::Control* slot = displaced.window;
            // The old buttons must go before the slot is reused, because buildSlot leaves a slot
            // that has children as it is.
            ReleasePushFrame(slot);
            slot->setVisible(false);
            displaced.window = nullptr;
            // The displaced entry keeps its id, so its owner can still remove it, but it queues
            // behind those already waiting.
            waitMsgList.push_back(displaced);
            place(entry, slot);
            refreshUI();
        }
    } else {
        waitMsgList.push_back(entry);
    }
    return entry.id;
}

std::optional<MainMenuPushEventFrame::Entry> MainMenuPushEventFrame::removeMsg(int id) {
    if (noticerow_util::takeOut(waitMsgList, id)) return std::nullopt;
    std::optional<Entry> removed = noticerow_util::takeShown(showMsgList, id);
    if (removed) {
        ReleasePushFrame(removed->window);
        // Hiding the slot makes it free again for the getFreeIconSlot call below.
        removed->window->setVisible(false);
        if (!waitMsgList.empty()) {
            if (ui::Control* slot = getFreeIconSlot()) {
                // The longest waiting entry moves up, whatever its priority; refreshUI then sorts
                // it into place.
                Entry next = waitMsgList.front();
                waitMsgList.pop_front();
                place(next, slot);
            }
        }
        // The slot may already belong to the next entry, so the returned one must not point to it.
        removed->window = nullptr;
    }
    refreshUI();
    return removed;
}

void MainMenuPushEventFrame::refreshMsgByID(int id, const Value& updateCallback) {
    for (const Entry& e : showMsgList)
        if (e.id == id) updateCallback({Value(static_cast<Object*>(e.window)), Value(static_cast<Object*>(this))});
}

void MainMenuPushEventFrame::buildSlot(const Entry& entry) {
    ui::Control* slot = entry.window;
    if (!slot->children().empty()) return;
    ElemList list;
    Value infos = entry.userData.get("createInfoList");
    std::vector<ElemInfo> elems;
    for (size_t i = 1; i <= infos.len(); ++i) {
        Value info = infos[static_cast<int64_t>(i)];
        // These buttons are created without a tap handler; the default button below is bound to
        // onPushIconClick.
        elems.push_back({.index_type = ui::ControlType::Button, .name = info["name"].toString(), .x = 0, .y = 0,
                         .w = static_cast<float>(info["w"].toNumber()), .h = static_cast<float>(info["h"].toNumber()),
                         .image = info["image"].toString()});
    }
    if (elems.empty())
        elems.push_back({.index_type = ui::ControlType::Button, .name = "push_bg", .x = 0, .y = 0, .w = 99, .h = 96,
                         .image = "huDongShiJian", .event_name = ui::UiEvent::MouseUp,
                         .fun_index = &MainMenuPushEventFrame::onPushIconClick});
    ui_util::CreateElem(elems, slot, list, this);
    slot->setVisible(true);
}

void MainMenuPushEventFrame::refreshUI() {
    if (!hideState || showMsgList.empty()) return;
    // The stable sort keeps entries of equal priority in their present order.
    std::stable_sort(showMsgList.begin(), showMsgList.end(),
                     [](const Entry& a, const Entry& b) { return a.showUpPriority > b.showUpPriority; });
    float y = kTop;
    for (const Entry& e : showMsgList) {
        ui::Control* slot = e.window;
        buildSlot(e);
        Value refresh = e.userData.get("refreshPushCallback");
        // The callback runs before the height is read, so a size it sets counts for the stacking.
        // At the default height of 96 the second icon sits at kTop + 96 + kGap.
        if (refresh.isFunction()) refresh({Value(static_cast<Object*>(slot)), Value(static_cast<Object*>(this))});
        else slot->setSize(99, 96);
        slot->setAlign(ui::Align::RightTop, 0, y);
        y += slot->height() + kGap;
    }
}

void MainMenuPushEventFrame::ReleasePushFrame(ui::Control* slot) {
    if (!slot) return;
    // Works on a copy of the child list, so releasing a child cannot disturb the loop. The slot
    // itself stays for reuse.
    std::vector<ui::Control*> children = slot->children();
    for (ui::Control* child : children) ui_util::ReleaseWindow(child);
}

void MainMenuPushEventFrame::onPushIconClick(const Value& args) {
    ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    for (const Entry& e : showMsgList) {
        if (e.window != tapped->parent()) continue;
        // A second tap inside the same frame would set the same timer twice: the first one stands.
        if (tapTimer_) return;
        // A copy is kept, so the tap is still answered if the entry is removed before the timer
        // fires. Answering from the timer also lets the target remove the icon without releasing a
        // button in the middle of its own event.
        pendingTap_ = e;
        tapTimer_ = Timer::getInstance()->setTimer(&MainMenuPushEventFrame::onPushTimer, this, 0);
        return;
    }
}

void MainMenuPushEventFrame::onPushTimer(double) {
    Timer::getInstance()->killTimer(tapTimer_);
    tapTimer_ = 0;
    Entry entry = pendingTap_;
    // Timer and pending entry are cleared before the target is called, so a tap arriving from then
    // on can be taken.
    pendingTap_ = {};
    // A target that is gone or does not implement IconMsgCallBackTarget makes the cast null, and
    // the tap is dropped.
    if (auto* target = dynamic_cast<IconMsgCallBackTarget*>(entry.cbObj.get())) target->IconMsgCallBack(entry.userData);
}

void MainMenuPushEventFrame::resetShowWnd() {
    hideState = true;
    makeSlots();
    // Entries placed while the bar was hidden become visible here too; refreshUI fills their slots
    // afterwards.
    for (const Entry& e : showMsgList) e.window->setVisible(true);
    for (int free = MaxSize - static_cast<int>(showMsgList.size()); free > 0 && !waitMsgList.empty(); --free) {
        ui::Control* slot = getFreeIconSlot();
        if (!slot) break;
        Entry next = waitMsgList.front();
        waitMsgList.pop_front();
        place(next, slot);
    }
    refreshUI();
}

void MainMenuPushEventFrame::hideShowWnd() {
    hideState = false;
    // The entries keep their slots and buttons, so resetShowWnd can show them again without
    // rebuilding.
    for (const Entry& e : showMsgList) e.window->setVisible(false);
}

void MainMenuPushEventFrame::clearMsg() {
    // The queue is emptied as well, so nothing moves up into the freed slots; idSeed runs on, so
    // old ids are not reused.
    waitMsgList.clear();
    for (const Entry& e : showMsgList) {
        ReleasePushFrame(e.window);
        e.window->setVisible(false);
    }
    showMsgList.clear();
}

// ---- the tip system's side

MainMenuPushEventFrame* MsgSystem::getPushMsgFrame() {
    if (!PushMsgFrame) {
        // The class has to be defined before New can make the window. A refresh or removal also
        // passes through here and creates the bar if there is none.
        ensureTipClass<MainMenuPushEventFrame>(BaseWnd::requireClass());
        PushMsgFrame = MainMenuPushEventFrame::New();
    }
    return PushMsgFrame;
}

int MsgSystem::AddPushMsg(Object* ret, const Value& userData) { return getPushMsgFrame()->addNewMsg(ret, userData); }

void MsgSystem::refreshPushMsgByID(int id, const Value& func) { getPushMsgFrame()->refreshMsgByID(id, func); }

void MsgSystem::RemovePushMsg(int id) { getPushMsgFrame()->removeMsg(id); }

}  // namespace rpg
