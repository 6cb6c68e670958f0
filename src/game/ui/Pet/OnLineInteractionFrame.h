#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// A read-only popup of a pet's full-body picture with the text of an interaction event; the game
// logic opens it. It sends nothing and offers no choice.
class OnLineInteractionFrame : public BaseWnd {
    RPG_WINDOW(OnLineInteractionFrame)
public:
    static constexpr float kWidth = 560, kHeight = 700;

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    void onUnLoad() override {}

    // An owned pet and an event of PetInteractEventLibConfig; shows the popup.
    void showOnLineInteractionFrame(const Value& subordinateId, const Value& eventId);
    void setSubordinateId(const Value& subordinateId);

    Value subordinateId;
    Value eventId;

private:
    void onClickClose(const Value& args);
};

}  // namespace rpg
