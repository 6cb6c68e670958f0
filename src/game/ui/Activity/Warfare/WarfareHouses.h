#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/messages/TournamentWire.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIChatViewer;
class UIPetIconBox;
class WarfareActivity;

// A tournament waiting room: where an entrant spends the matches between fights. The round, the
// entrant facing the drawn opponent (heads, names, the pairing's score, who is ready), the
// preparation time left, and the one button that sets the formation and declares the entrant
// ready. Nothing opens it by name: the layer shows and refreshes it through updateWnd. The solo and
// team rooms differ in the points their subclasses give.
class TournamentRoomFrame : public BaseWnd {
public:
    static constexpr double kTickMs = 1000;
    static constexpr float kHead = 106;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void updateWnd();
    void onHeroPrepare();
    void refreshFrame();
    void onWarfareStageUpdate(const Value& args);
    void onClickReady(const Value& args);
    void onClickIcon(const Value& args);

    // The room countdown: from `maxTime` seconds, the seconds elapsed counted from the timer's own
    // elapsed milliseconds; it shows 0 and stops once they pass the start value.
    void startCountdown(int64_t maxTime);
    void stopCountdown();
    // The countdown's text lines for so many seconds left.
    void updateRdTime(int64_t leftTime);

    int timeTickAction = 0;
    std::map<std::string, std::string> controlDataTable;

protected:
    virtual const char* activityId() const = 0;
    // One head a side, or three numbered 1 to 3.
    virtual int sides() const = 0;
    // The ready button's way after its checks.
    virtual void readyFormation() = 0;
    // Hides the room (teams: the tournament's screen is left first).
    virtual void leave() { hideWnd(); }

    std::string headName(const char* side, int n) const;
    std::string plateName(const char* side, int n) const;
    WarfareActivity* activity = nullptr;

private:
    void _updateWnd();
    void onTick(double elapsedMs);
    void setHead(const char* side, int n, const Value& body, const Value& level, const std::string& name);
    void emptyHead(int n);
    void setEntrantStamps();

    std::map<std::string, UIPetIconBox*> heads_;
    UIChatViewer* chat_ = nullptr;
    int64_t maxTime_ = 0;
    double curTime_ = 0;
};

// The solo tournament's room.
class WarfareHouseFrame : public TournamentRoomFrame {
    RPG_WINDOW(WarfareHouseFrame)
public:
    // The formation editor's confirm and pet test.
    void sendPrepareQueue(int arrayType, const PetArray& array);
    Value isPetFightAble(int64_t entryId) const;

protected:
    const char* activityId() const override;
    int sides() const override { return 1; }
    void readyFormation() override;
};

// The room of the tournament of teams of three; the ready button opens the team window.
class WarfareTeamHouseFrame : public TournamentRoomFrame {
    RPG_WINDOW(WarfareTeamHouseFrame)
public:
    // The captain's start in the team window: the team is ready; true lets the team window go.
    Value sendPrepareQueue();

protected:
    const char* activityId() const override;
    int sides() const override { return 3; }
    void readyFormation() override;
    void leave() override;
};

// A confirmed formation as the ready requests carry it: slot (1 to 6) to pet entry, empty slots out.
void packTournamentQueue(std::vector<TournamentQueueSlot>& queue, const PetArray& array);

// The round title of a room by the stage record's `matchRound` ("" for a round without one).
std::string roomRoundTitle(int64_t matchRound);

}  // namespace rpg
