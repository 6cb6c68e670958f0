#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WindowDesc.h"

namespace rpg {

// The moon festival popup: the player gives moon cakes in fixed amounts, one button per exchange,
// for the festival's gifts; it shows the player's count, its cap and the overall count. Nothing
// opens it: the game-logic layer's `setInfo` shows it, and refreshes it while it shows.
class MidAutumnFestivalFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(MidAutumnFestivalFrame)
public:
    static constexpr int kButtons = 6;
    static std::string menuName(int k) { return "menu_" + std::to_string(k); }

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The exchanges {index, entry, count} (sorted here by index), the overall count, the player's
    // count and its cap.
    void setInfo(const Value& records, const Value& all, const Value& mine, const Value& cap);
    void refreshFrame();
    void onClickMenu(const Value& args);
    void onClickReturn(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    std::vector<Value> info;
    int64_t myCount = 0;
    int64_t maxCount = 0;
    int64_t allCount = 0;

private:
    void sendExchange(int index);
    PetPopupSlides slides_;
    // The exchanges asked about, oldest first.
    std::deque<int> asked_;
};

// The national day popup: an exchange tied to the player's cumulative online time, with a clock that
// runs every second while it shows, and one tied to the player's chaos-world kills; the event's
// period and rules. Shown and refreshed by the game-logic layer's `setInfo`.
class NationalDayFrame : public BaseWnd {
    RPG_WINDOW(NationalDayFrame)
public:
    static constexpr double kTickMs = 1000;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void setInfo(int64_t start, int64_t end, int64_t online, int64_t onlineClaimed, int64_t kills,
                 int64_t killsClaimed);
    void refreshFrame();
    void onClickMenu(const Value& args);
    void onClickRule(const Value& args);
    void onClickReturn(const Value& args);

    int64_t startTime = 0;
    int64_t endTime = 0;
    int64_t onLineTime = 0;
    int64_t receiveOnLineAward = 0;
    int64_t killCount = 0;
    int64_t receiveKillCount = 0;
    int timer = 0;

private:
    void writeOnline();
    void onTick(double elapsed);
    void stopTimer();
    PetPopupSlides slides_;
};

}  // namespace rpg
