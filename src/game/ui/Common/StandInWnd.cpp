/*
 * Gives a placeholder window that logs its own life: each hook adds a named entry to the record,
 * which can then be counted, searched or listed in order. Show and hide still pass on to BaseWnd
 * after the entry is made, so the window behaves like an ordinary one.
 */
#include "game/ui/Common/StandInWnd.h"

#include "engine/ui/Control.h"

namespace rpg {

void StandInRecord::recordCall(const std::string& name, Value args) { calls_.push_back({name, std::move(args)}); }

int StandInRecord::callCount(const std::string& name) const {
    int n = 0;
    for (const auto& c : calls_) n += c.name == name;
    return n;
}

// Searches from the newest entry back. The pointer reaches into the stored vector, so it holds
// only until the next recordCall() or clearCalls().
const StandInCall* StandInRecord::lastCall(const std::string& name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

std::vector<std::string> StandInRecord::callNames() const {
    std::vector<std::string> out;
    for (const auto& c : calls_) out.push_back(c.name);
    return out;
}

void StandInWnd::onLoad() {
    recordCall("onLoad");
    using T = ui::ControlType;
    // Stand-ins shown one after another sit side by side, so each close button can be tapped.
    int place = getShowOrder() % 16;
    ui_util::SetFrameSize(mRootFrame, 240, 120, 40.0f + 320 * (place % 2), 120.0f * (place / 2));
    // The frame only names the window: taps beside the close button reach what lies beneath.
    mRootFrame->setTouchPassThrough(true);
    static const ElemInfo controls[] = {
        {.index_type = T::Label, .name = "stand_in", .x = 0, .y = 0, .w = 180, .h = 120, .title = "",
         .font = "ht_20_cc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Button, .name = "close_btn", .x = 180, .y = 0, .w = 60, .h = 60,
         .event_name = ui::UiEvent::MouseUp, .fun_index = &StandInWnd::onClickClose},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    if (ui::Control* label = elem("stand_in")) label->setTitle(classname() + " (stand-in)");
}

void StandInWnd::onUnLoad() { recordCall("onUnLoad"); }

void StandInWnd::onShow() {
    recordCall("onShow");
    BaseWnd::onShow();
}

void StandInWnd::onHide() {
    recordCall("onHide");
    BaseWnd::onHide();
}

void StandInWnd::onClickClose(const Value&) { hideWnd(); }

// Returned by reference, so callers append to and read the same list.
std::vector<std::string>& standInModuleRuns() {
    static std::vector<std::string> runs;
    return runs;
}

}  // namespace rpg
