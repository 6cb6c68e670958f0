#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAction;
class MoveAlignAction;
class Player;
class TimerAction;

// The short scene between an invite and its result popup: the backdrop pans to the waiting target
// while the source pet runs in and speaks, the target plays its attack and answers with the line of
// the result, and a tap (or a second's wait) hands over to the popup that fits the result, pushed
// over the drama. The settings stay until set again; the window lives for the session.
class InviteResultDramaFrame : public BaseWnd {
    RPG_WINDOW(InviteResultDramaFrame)
public:
    // The fixed pet a fake source shows running in, and the row of the special pets' lines.
    static constexpr int64_t kFakePetEntry = 18000;
    static constexpr double kRunInMs = 2000, kWaitMs = 1000;
    static constexpr float kPanX = -616, kRunX = 80;
    static constexpr float kBubbleW = 210, kTextW = 180, kBubbleBottom = 505;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setSrcPetEntry(const Value& entry) { srcPetEntry = entry; }
    void setDstPetEntry(const Value& entry) { dstPetEntry = entry; }
    void setPetId(const Value& uid) { petId = uid; }
    // 0 failed, 1 succeeded with the target already owned, otherwise the entry of the pet got.
    void setInviteResult(const Value& result) { this->result = result; }
    void setFakePet(bool flag) { isFakePet = flag; }
    void setIsHidePet(bool flag) { isHidePet = flag; }
    void setHidePet(const Value& entry) { hidePet = entry; }
    // 1: the follow-up depends on the result; 0: the gained-item popup. The reset flag shows the
    // target's got-pet popup in soul form whatever the result, once.
    void setDirectionFrame(int direction, bool reset = false) {
        directionFrame = direction;
        resetFaZhen = reset;
    }
    Value showInviteResultDramaFrame();
    // The game-logic layer's calls: the setters and the show by their names.
    Value layerCall(const std::string& operation, const Value& args) override;

    // The two lines of a drama with the present settings: the source's, then the target's.
    struct Lines {
        std::string src;
        std::string dst;
    };
    Lines pickLines() const;

    Value srcPetEntry;
    Value dstPetEntry;
    Value petId;
    Value result;
    bool isFakePet = false;
    bool isHidePet = false;
    Value hidePet;
    int directionFrame = 1;
    bool resetFaZhen = false;
    // The result line shows: only then does a tap finish the drama.
    bool resultShowing = false;

private:
    bool refresh();
    void fillBubble(const std::string& bubble, const std::string& text);
    Player* makeActor(const std::string& viewer, const Value& entry, const char* action, int direction);
    void releaseActors();
    void onRunInEnd();
    void onSrcWaitEnd();
    void onDstNotice(const std::string& notice);
    void showResultLine();
    void onResultWaitEnd();
    void onClickFrame(const Value& args);
    void finishDrama();
    void openSuccess(const Value& pet, bool soul);

    MoveAlignAction* pan_ = nullptr;
    MoveAction* runIn_ = nullptr;
    TimerAction* srcWait_ = nullptr;
    TimerAction* resultWait_ = nullptr;
    ObjectRef srcActor_;
    ObjectRef dstActor_;
    bool dstPlaying_ = false;
    Lines lines_;
};

}  // namespace rpg
