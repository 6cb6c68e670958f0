#pragma once
#include <string>
#include <utility>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Pet/PetEventScene.h"

namespace rpg {

class FrameExplodeAction;
class TimerAction;

// The sudden pet event: the pet says what happened and the player answers with one of up to three
// choices, which may hand over the event's item, cost coins or diamonds or be fought out. The answer
// goes to the server; the pet's reaction grows out of a bubble and the window closes 2000 ms later.
class BreakOutEventSelectorFrame : public BaseWnd {
    RPG_WINDOW(BreakOutEventSelectorFrame)
public:
    static constexpr double kCloseDelayMs = 2000;
    static constexpr int64_t kCoins = 50001;
    static constexpr int64_t kPieceQuality = 101;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the pet entry, the event id and the item entry; the caller then shows the window.
    void setPetEvent(const Value& petEntry, const Value& eventId, const Value& itemEntryId);
    // The operation "setPetEvent" {petEntry, eventId, itemEntryId}: setPetEvent, by name.
    Value layerCall(const std::string& operation, const Value& args) override;
    // Keeps the pet and the event and clears the sent mark.
    void setPetInfo(const Value& petEntry, const Value& eventId);
    // Keeps them and shows the window; the item entry stays as last set.
    void showBreakOutEventSelectorFrame(const Value& petEntry, const Value& eventId);
    // The server settled the event: the mask and the reaction's bubble, then the close; the push icon
    // goes (PET_BREAK_OUT_EVENT_FINISH).
    void showReact();
    void onFinishEvent(const Value& args = Value());

    Value petEntry;
    Value eventId;
    Value itemEntryId;
    bool haveSelected = false;
    PetEventScene scene;

private:
    // The pet and the choice of the fight tap that opened the battle editor.
    std::pair<int64_t, int64_t> fightChoice;
    void refreshFrame();
    void onSelect(const Value& args);
    // The formation editor's confirm of a fight choice.
    void goToFight();
    void growBubble();
    void onBubbleShown();
    void onCloseDelay();
    void onClickReturn(const Value& args);

    PetPopupSlides slides_;
    FrameExplodeAction* explode_ = nullptr;
    TimerAction* delay_ = nullptr;
};

}  // namespace rpg
