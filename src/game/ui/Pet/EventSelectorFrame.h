#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the outing choice of a pet, recording the calls it gets until the window itself is
// built. While shown it takes the PET_INTERACT_COUNT answers (recorded as "onRecvInteractCount").
class EventSelectorFrame : public StandInWnd {
    RPG_WINDOW(EventSelectorFrame)
public:
    void onShow() override;
    void onHide() override;
    // The pet (by its uid) of the choice, and its best conversation event, marked in the choice.
    void setSubordinateId(const Value& uid);
    void setBestEvent(const Value& eventId);

    Value subordinateId;
    Value bestEvent;

private:
    void onRecvInteractCount(const Value& args);
};

}  // namespace rpg
