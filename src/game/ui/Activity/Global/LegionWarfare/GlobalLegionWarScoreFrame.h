#pragma once
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The scores of the two legions of a cross-server round: a bar at the bottom parts its width by the
// two legions' totals (the hero's legion captioned and coloured as such on whichever side it
// stands), and two tabs list either legion's members with their own scores, in the server's order.
// The game-logic layer shows it and calls its two refresh operations.
class GlobalLegionWarScoreFrame : public BaseWnd {
    RPG_WINDOW(GlobalLegionWarScoreFrame)
public:
    static constexpr float kRowW = 566, kRowH = 118, kRowPitch = 120, kListW = 580, kListH = 570;
    static constexpr float kBarW = 580, kBarH = 20, kLightW = 64;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The bar and its two labels from the ready info; nothing while hidden.
    void refreshScoreInfo();
    // The current tab's member rows; nothing while hidden.
    void refreshWindow();
    void onOpenWindow(const Value& args);
    void onClickReturn(const Value& args);

    int curTab() const { return curTab_; }
    int madeRows() const { return made_; }
    static std::string rowName(int i) { return "score_row_" + std::to_string(i); }

private:
    void makeRow(int i);

    int curTab_ = 1;
    int made_ = 0;
    FrameSlides slides_;
};

}  // namespace rpg
