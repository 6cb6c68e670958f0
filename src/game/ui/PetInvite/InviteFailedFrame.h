#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The failed-invite popup: the target that was not won stands for one cycle of its idle action and
// vanishes in the death effect; a tap after that closes the popup (direction 0) or asks the server
// for a new success rate (direction 1), whose answer reopens the fate invite over the pet screen.
class InviteFailedFrame : public BaseWnd {
    RPG_WINDOW(InviteFailedFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setDstPetEntry(const Value& entry) { petEntry = entry; }
    void setDstPetId(const Value& petId) { subordinateId = petId; }
    // 0: a tap closes; 1: a tap retries. Any other value closes as 0 does.
    void setDirectionFrame(int dir) { directionFrame = dir; }
    // Stores the source pet and shows the popup.
    bool showInviteFailedFrame(const Value& petId);

    Value petEntry;
    Value subordinateId;
    int directionFrame = 1;
    // Run state: the model's first cycle, then the death effect, still playing.
    bool modelPlaying = false;
    bool deathPlaying = false;

private:
    void startSequence();
    void onModelNotice(const std::string& notice);
    void onDeathNotice(const std::string& notice);
    void releaseActors();
    void onClickCatcher(const Value& args);
    void onRateUpdate(const Value& args);

    ObjectRef model_;
    ObjectRef death_;
};

}  // namespace rpg
