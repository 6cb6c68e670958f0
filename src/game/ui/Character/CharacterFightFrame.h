#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The results of the hits on one fighter: each result pops in a short-lived frame of its own under
// the fighter's anchor window, numbers in nine slots around it (the older ones dimmed), words
// alone above it. The window itself has no root frame: its hooks do nothing.
class CharacterFightFrame : public BaseWnd {
    RPG_WINDOW(CharacterFightFrame)
public:
    static constexpr int kSlots = 9;
    static constexpr int kSlotTickMs = 100;
    static constexpr double kSlotBusyMs = 600;

    void init(Args& args);
    void destory();

    void onLoad() override {}
    void onUnLoad() override {}
    void onShow() override {}
    void onHide() override {}

    // `number_info`: Type, nature, point, flag, textList, crit_or_not.
    void showCombatInfo(const Value& number_info, const Value& all_time = Value());
    void onCombatFrameFinishMove(const Value& args);

    std::vector<ObjectRef> combatFrameList;
    std::vector<ObjectRef> numberFrameList;
    // Slot (1 to 9) to the timer that keeps it busy.
    std::map<int, int> numberList;

    // The frames' shared counter (names "CharacterFightFrame_<n>").
    static int frameCounter;

private:
    ui::Control* makeResultFrame();
    void setComposedImage(ui::Control* box, const Value& textList, const std::string* number, const std::string& prefix);
    void popNumber(const Value& textList, const std::string& number, const std::string& prefix);
    void popWord(const Value& textList);
    void onSlotTick(double dt);
    void freeSlots();

    std::map<int, double> slotElapsed_;
};

}  // namespace rpg
