#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Pet/PetEventScene.h"

namespace rpg {

// The pet goal event: the pet in the event scene with the goal's text and its progress on the first
// option. The first option leads to where the goal is pursued, or hands a finished goal in; the second
// drops the goal. The progress is followed for the window's whole life, hidden or not.
class EventPlayerFrame : public BaseWnd {
    RPG_WINDOW(EventPlayerFrame)
public:
    // Where a goal's first option leads: a window's SHOW_Action (1), a window through the icon road
    // (2), a world-map building (3), the chapter map (4), a window pushed over this one (5), the
    // recruit circle's entry request (6), the buying window by its type (7).
    struct GoalTarget {
        int goal;
        const char* name;
        int type;  // the SHOW_Action argument or the buying type; 0 for none
        int anotherOpen;
    };
    static const GoalTarget* targetOf(int64_t goal);

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the pet entry and the goal; draws nothing (an open window shows them at its next show).
    // Another goal than the one kept clears the progress and the hand-in state.
    void setPetEvent(const Value& petEntry, const Value& eventId);
    void setPetInfo(const Value& petEntry, const Value& eventId) { setPetEvent(petEntry, eventId); }
    // Keeps them and shows the window.
    void showEventPlayerFrame(const Value& petEntry, const Value& eventId);
    // The operations "setPetEvent" and "showEventPlayerFrame" {petEntry, eventId}, by name.
    Value layerCall(const std::string& operation, const Value& args) override;

    Value petEntry;
    Value eventId;
    std::string progress;
    bool finishTask = false;
    PetEventScene scene;

private:
    void refreshFrame();
    void refreshProgress(const Value& args = Value());
    void putProgress();
    void forgetProgress();
    void onSelect(const Value& args);
    void openTarget(const GoalTarget& target);
    void onFinishEvent(const Value& args);
    void onEnterQuickRecruit(const Value& args);
    void onClickReturn(const Value& args);

    PetPopupSlides slides_;
};

}  // namespace rpg
