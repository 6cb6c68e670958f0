#pragma once
#include <array>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class LegionWarfareActivity;
namespace ui {
struct DrawOp;
}

// The champion mode's bracket of the home legion war: four legions in two semi-finals, then the
// final; seven slots with the legions' emblems and names, thirteen connector lines of which the
// winners' paths light up lime (the losers' branches dark), the rules and, for a legion taking part,
// the way onto the champion-mode map. Each show asks for the bracket afresh.
class ChampionModel_ResultFrame : public BaseWnd {
    RPG_WINDOW(ChampionModel_ResultFrame)
public:
    static constexpr int kSlots = 7, kLines = 13;
    static constexpr float kAreaW = 568, kAreaH = 448;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // LEGION_WARFARE_CHAMPION_INFO, LEGION_WARFARE_GET_STATUS and every show.
    void refreshWindow(const Value& args = Value());
    void onClickRule(const Value& args);
    void onClickEnter(const Value& args);
    void onClickReturn(const Value& args);

    // Whether line n (1 to 13) is lit, and the names of slot n's controls.
    bool isLineLit(int n) const { return lit_[static_cast<size_t>(n - 1)]; }
    static std::string slotName(int n);
    static std::string lineName(int n);

private:
    void colourLine(int n, bool lime);

    LegionWarfareActivity* activity_ = nullptr;
    std::array<bool, kLines> lit_{};
    std::array<ui::DrawOp*, kLines> fills_{};
    FrameSlides slides_;
};

// The add-flag notice, a small modal window of two text areas and one button, for the home and the
// cross-server war: the button sends the add-flag request; the cross-server notice then closes, the
// home one stays. A tap outside closes it.
class LegionWarfareChampionFrame : public BaseWnd {
    RPG_WINDOW(LegionWarfareChampionFrame)
public:
    static constexpr float kW = 445, kH = 345;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // Shows the notice with both texts (nil: empty); any `global` other than nil marks it cross-server.
    void setShowStrAndShow(const Value& str1, const Value& str2, const Value& global = Value());
    void onClickButton(const Value& args);
    // The game-logic layer's "setShowStrAndShow" {str1, str2, global}.
    Value layerCall(const std::string& operation, const Value& args) override;

    bool isGlobal() const { return global_; }

private:
    bool global_ = false;
};

}  // namespace rpg
