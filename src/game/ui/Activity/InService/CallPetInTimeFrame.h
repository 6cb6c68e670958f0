#pragma once
#include <cstdint>
#include <string>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WindowDesc.h"

namespace rpg {

// The limited-time recruit offer: the pets that can be recruited at a discount for a while, each with
// its discount, the time the offer ends and a button to the recruit circle. A tap on a pet shows its
// card with the way to get it. The game-logic layer shows it by name; modal, top layer.
class CallPetInTimeFrame : public BaseWnd {
    RPG_WINDOW(CallPetInTimeFrame)
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 540;
    static constexpr float kStripWidth = 600;
    static constexpr float kCell = 94;
    static constexpr float kGap = 30;
    static constexpr double kTimeMs = 100;
    static std::string cellName(int i) { return "petCell" + std::to_string(i); }
    static std::string cellPart(int i, const char* part) { return cellName(i) + "_" + part; }

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame();
    void onClickGo(const Value& args);
    void onClickReturn(const Value& args);
    void onClickPet(const Value& args);
    void onEnterHoop(const Value& args);

    int cellCount = 0;
    int64_t endTime = 0;
    bool isOut = false;
    int timeTimer = 0;

private:
    void makeCell(int i, int64_t entry, const Value& record);
    void startTimeLine();
    void stopTimer();
    void onTimeTick(double elapsed);
    void writeEndTime();

    PetPopupSlides slides_;
};

}  // namespace rpg
