#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "engine/ui/Control.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// The hub of the running top-up activities: a panel of image buttons, one for each running activity
// the button table knows, three to a row, each leading to that activity's screen. It grows out of
// the top-up activities push icon, which hands itself over with `setFrameAction` at each draw, and
// keeps that icon's red mark. The object is made when the window manager starts, so it hears the
// hero's entry and sends the discount query then.
class RechargeActivityFrame : public BaseWnd {
    RPG_WINDOW(RechargeActivityFrame)
public:
    static constexpr float kWidth = 640;
    static constexpr float kCellW = 140, kCellH = 100;
    static constexpr float kCellX = 40, kCellY = 20, kStepX = 150, kStepY = 110;
    static constexpr int kColumns = 3;
    static constexpr float kRightInset = 20, kTopWithoutIcon = 100;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The push icon the panel grows from and whose red mark it drives; null keeps the one held.
    void setFrameAction(ui::Control* window);
    // With the panel's controls made, the whole panel refreshes; without, only the push icon's mark.
    void updateBtnTips(const Value& visible = Value());
    bool getShowBtnTips() const { return showBtnTips; }
    void setShowBtnTips(bool v) { showBtnTips = v; }
    // The limited-time pet-recruit offer {petList = {data, stime, etime}}, handed to the pet logic
    // while it runs (both ends inclusive), cleared otherwise.
    void onRecvCallPetInTime(const Value& args);
    void applyActivityInfo();
    void onClickEquipGrowGoal(const Value& args);

    void onEnterGame(const Value& args);
    void onMouseDown(const Value& args);
    void onRefresh(const Value& args);
    void onClickCell(const Value& args);
    void onClickClose(const Value& args);

    // The level fund's mark: a role younger than seven days in normal play with something in the fund.
    static bool checkInvestmentRMB();
    static bool checkSevenDayPrize() { return false; }
    // The keys the button table knows, in the table's order.
    static std::vector<std::string> knownKeys();
    static std::string cellName(int n) { return "btn_window" + std::to_string(n); }

    ObjectRef saveActionWindow;
    bool showBtnTips = true;
    // The cells used by the last refresh, and which key each shows.
    int usedCells = 0;
    std::map<int, std::string> cellKeys;
    std::map<std::string, int> keyCells;

private:
    void refresh();
    void placePanel(int rows);
    void remakeAction();
    // Shows the cells' marks; whether any check held.
    bool drawCellTips();
    void drawIconTips(bool anyHeld);
    void closePanel();
    ui::Control* actionWindow() const;

    FrameExplodeAction* frameAction_ = nullptr;
    int madeCells_ = 0;
};

}  // namespace rpg
