#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"

namespace rpg {

// The limited-time recruit offer inside the promotion hub: a strip of pet cards with their discounts,
// the offer's end and a go button to the recruit circle. Each showing reads the offer again, builds
// the cards it lacks, fills every card with the pet now in its place and restarts the countdown; a
// tap on a card opens the pet card window, also for pets the player does not own.
class LimitCallPetWindow : public AllActivityBaseWnd {
public:
    static constexpr float kStripW = 600, kStripH = 162, kCardW = 139, kCardH = 162, kCardGap = 10;
    static constexpr double kTickMs = 100;
    static std::string cardName(int i) { return "callPet_card" + std::to_string(i); }
    static std::string cardPart(int i, const char* part) { return cardName(i) + "_" + part; }

    using AllActivityBaseWnd::AllActivityBaseWnd;
    ~LimitCallPetWindow() override;

    void onLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame();
    void onClickGo(const Value& args);
    void onClickPet(const Value& args);
    void onEnterHoop(const Value& args);

    ui::Control* limitCallPetWnd = nullptr;
    int64_t endTime = 0;
    bool timeIsOut = true;
    int timer = 0;
    // The card slots built so far, numbered from 1.
    int CREATED_COUNT = 0;

private:
    void makeCard(int i);
    void fillCard(int i, int64_t entry, const Value& record);
    void startCountDown();
    void stopTimer();
    void onTick(double elapsed);
    void writeOut();
};

}  // namespace rpg
