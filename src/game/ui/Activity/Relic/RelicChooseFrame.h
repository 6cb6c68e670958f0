#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The product choice of a newly taken mine: coins or one of two materials, protection on a small
// mine, with a countdown that chooses coins when it runs out.
class RelicChooseFrame : public BaseWnd {
    RPG_WINDOW(RelicChooseFrame)
public:
    struct Size {
        static constexpr int small = 1;
        static constexpr int medium = 2;
        static constexpr int big = 3;
    };
    static constexpr int kOptions = 3;
    static constexpr float kW = 520, kSmallH = 640, kOtherH = 460, kButtonsUp = 128;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onClickOption(const Value& args);
    void onClickTick(const Value& args);
    void onClickSure(const Value& args);
    void onClickClose(const Value& args);
    void onCountdown(double ms);

    int getChosen() const { return chosen_; }
    bool isProtected() const { return protect_; }

private:
    void refresh();
    void select(int option);
    void send(int code);

    Value record_;
    int size_ = Size::small;
    int chosen_ = 1;
    bool protect_ = false;
    int timer_ = 0;
};

}  // namespace rpg
