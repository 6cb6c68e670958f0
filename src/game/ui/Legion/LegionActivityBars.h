#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The bars over the legion dungeon's scene, which the sealed-ground activity shows and hides.

// The top bar: the countdown to the boss, then whether it is due or killed. It takes no touches.
class LegionActivityBossTipsFrame : public BaseWnd {
    RPG_WINDOW(LegionActivityBossTipsFrame)
public:
    static constexpr double kTickMs = 1000;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // Re-reads the boss and the run's state and redraws (the handler of SEALED_GROUND_UPDATA).
    void onRefresh(const Value& args = Value());
    // One tick of the countdown.
    void SetTime();
    void onTick(double elapsed);
    // Starts the countdown (first tick at once) unless it runs; kills it and forgets its id.
    void onStratTimer();
    void resetTimer();
    bool isCounting() const { return timer_ != 0; }
    // The bar's text as last written (plain).
    std::string text() const;

private:
    void write(const std::string& text);

    bool hasEnd_ = false;
    int64_t end_ = 0;
    int timer_ = 0;
};

// The bottom bar: the run's kill count out of 10 and its total in digit images, the formation
// button and the way out.
class LegionActivityMenuFrame : public BaseWnd {
    RPG_WINDOW(LegionActivityMenuFrame)
public:
    static constexpr float kDigitPitch = 30;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Re-reads the run's state and redraws both counts; while no run stands (`index` 0) it keeps
    // what it drew.
    void onRefresh(const Value& args = Value());
    // Shows digit `num` at position `i` (from 1) of the kill row or of the total row, making the
    // image the first time that position is needed.
    void creatKillCount(int i, int num);
    void creatAllKillCount(int i, int num);
    void onChangeEmbattle(const Value& args = Value());
    void checkEmbattle();
    void onLeaveActivity(const Value& args = Value());
    void onReopenTick(double elapsed);

    // The images of the digits shown now, row by row ("num3_1", "num3_2").
    std::vector<std::string> shownDigits(bool killRow) const;

private:
    void creatDigit(const char* prefix, const char* set, float y, std::vector<std::string>& made, int i, int num);
    // Draws a count's digits on a row and gives how many it drew.
    int drawCount(int64_t count, bool killRow);

    std::vector<std::string> killDigits_;
    std::vector<std::string> allDigits_;
    int reopen_ = 0;
};

// The death popup inside the dungeon: the time left of the revive wait and the revive button.
class LegionDieTipsFrame : public BaseWnd {
    RPG_WINDOW(LegionDieTipsFrame)
public:
    static constexpr double kTickMs = 1000;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // Restarts the countdown (first tick at once); the argument has no effect.
    void SetTime(const Value& time = Value());
    // One tick: closes the popup once the wait is over.
    void onRefresh();
    void onTick(double elapsed);
    // SEALED_GROUND_UPDATA: closes the popup once the wait is over.
    void checkTime(const Value& args = Value());
    void onRebirth(const Value& args = Value());
    void onCloseFrame(const Value& args = Value());
    bool isCounting() const { return timer_ != 0; }

private:
    void killTick();
    static int64_t timeLeft();

    int timer_ = 0;
};

}  // namespace rpg
