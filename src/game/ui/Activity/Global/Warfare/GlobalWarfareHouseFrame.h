#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class RotateAction;
class TimerAction;
class UIChatViewer;
class WarfareActivity;

// The cross-server tournament's waiting room: the entrant and the drawn opponent as large portraits
// with name, level and readiness, each side's won fights as marks over turning rings, the round, the
// preparation time left and the ready button. When the preparation time begins and the entrant is
// not ready it opens the formation editor by itself (once a showing); while no preparation time
// runs it asks for the pairing every 3000 ms. The layer shows and refreshes it through updateWnd
// and onHeroPrepare; it registers no events.
class GlobalWarfareHouseFrame : public BaseWnd {
    RPG_WINDOW(GlobalWarfareHouseFrame)
public:
    static constexpr double kTickMs = 1000;
    static constexpr double kPollMs = 3000;
    static constexpr double kRingMs = 35000;
    // Marks and rings a side.
    static constexpr int kMarks = 3;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void updateWnd();
    void onHeroPrepare();
    void refreshFrame();
    // The ready button; the refresh calls it with true (redraw an open editor only) or false.
    void onClickReady(const Value& args);
    // The formation editor's confirm and pet test.
    void sendPrepareQueue(int arrayType, const PetArray& array);
    Value isPetFightAble(int64_t entryId) const;
    UIChatViewer* chatViewer() const { return chat_; }

    // The countdown strip's text for so many seconds left.
    void updateRdTime(int64_t leftTime);

    // Automatic openings of the editor: 1 when made and after each hide.
    int sEmbattle = 1;
    int timeTickAction = 0;
    bool isPolling() const;

private:
    void applyPrepare(Object*);
    void finishRotate(Object* action);
    void startCountdown(int64_t maxTime);
    void stopCountdown();
    void onTick(double elapsedMs);
    void setEntrantReady();
    void setTips(const char* key);
    void setPortrait(const char* name, const Value& body);

    WarfareActivity* activity = nullptr;
    TimerAction* tickAction = nullptr;
    std::vector<RotateAction*> actionList;
    UIChatViewer* chat_ = nullptr;
    int64_t maxTime_ = 0;
    double curTime_ = 0;
};

// The room's round title by `matchRound` (the local rooms' titles and the last 64); "" for a round
// without one.
std::string globalRoomRoundTitle(int64_t matchRound);

}  // namespace rpg
