#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The field area's bottom bar: the reward tab and its multiple, the hero's kills in digit images,
// the crowd against the area's best count (a bar and a coloured tip), the stamina one fight costs
// and the countdown to the area's next update, which asks for the update when it runs out. The
// field activity shows and hides it; ROBBER_FRAME_UPDATE repaints it while it is shown.
class BrokenHistroyLayer : public BaseWnd {
    RPG_WINDOW(BrokenHistroyLayer)
public:
    static constexpr float kWidth = 640, kHeight = 100;
    static constexpr float kDigitX = 90, kDigitPitch = 27, kDigitY = 10, kDigitW = 27, kDigitH = 36;
    static constexpr float kCrowdX = 140, kCrowdY = -25;
    static constexpr const char* kCrowdImage = "hunDunRenShuTiao";

    void init(Args& args);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Takes the bar out of the newest saved set of the show stack.
    void onHIDE();
    void onRefresh(const Value& args = Value());
    void onClickDouble(const Value& args = Value());

    // The best player count as read when the window was made, and the crowd bar's share drawn last
    // (0 to 1).
    int64_t bestPlayerCount() const { return bestPlayerCount_; }
    double crowdShare() const { return crowdShare_; }
    // The digit images shown now, most significant first, with their x.
    std::vector<std::pair<std::string, float>> shownDigits() const;

private:
    void onTick(double);
    void drawKills(int64_t kills);
    void drawCrowd(int64_t people);
    void writeCost(int64_t cost);

    int64_t bestPlayerCount_ = 0;
    double crowdShare_ = 0;
    int64_t updateTime_ = 0;
    int digitsMade_ = 0;
    FieldCountdown countdown_;
};

}  // namespace rpg
