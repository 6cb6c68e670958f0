#pragma once
#include <array>

#include "game/ui/Activity/Welfare/WelfarePage.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// The daily card draw page: six prize cards face up; a draw (50 diamonds and VIP 1 at least, after a
// confirmation) turns them face down, gathers them spinning in the middle and spreads them again,
// and the player picks one. The server decides the prize: the picked card shows it and the card that
// stood for that prize takes the picked card's row. One pick counts per shuffle.
class DivinationWindow : public BaseWnd, public WelfarePage, public DialogCallBackTarget {
    RPG_WINDOW(DivinationWindow)
public:
    static constexpr int kCards = 6;
    static constexpr float kCardW = 189, kCardH = 236, kGatherX = 225, kGatherY = 167;
    static constexpr double kGatherMs = 500, kSpreadMs = 700;

    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return panel_; }
    void onShow() override;
    void onHide() override;
    void DialogCallBack(bool result, const Value& userData) override;
    void DialogShowCallBack(ConfirmFrame* dialog, const Value& userData) override;

    // The row a card's tips describe now (nil for none).
    Value tipsRowOf(int card) const;

    Value divination_list;
    int choice = 0;
    std::array<Value, kCards + 1> prize{};
    int timer2 = 0;
    // The picked card and the won position while a result is shown; 0 otherwise.
    int resultCard = 0, resultWon = 0;
    // Whether the spread backs take a pick now.
    bool picking = false;

private:
    void onWelfare(const Value& args);
    void onResult(const Value& args);
    void faceDown();
    void drawCard(int card, const Value& row);
    void placeCards();
    void startShuffle();
    void onSpread(double ms);
    bool moving(int card) const;
    void killShuffle();

    void onClickDraw(const Value& args);
    void onClickBack(const Value& args);
    void onClickIcon(const Value& args);

    ui::Control* panel_ = nullptr;
    std::array<ControllerRef, kCards + 1> feather1Move{};
    std::array<ControllerRef, kCards + 1> spin_{};
    bool registered_ = false;
};

}  // namespace rpg
