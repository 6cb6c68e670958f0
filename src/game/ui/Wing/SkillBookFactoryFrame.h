#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The skill-book workshop: the lottery board (a ring of eighteen cells showing the library of books,
// or chests without one, spun for diamonds or energy) and the exchange of spare books into energy.
// A spin circles the highlight in laps of 2000 ms until the answer (SERVER_RETURN_BOOK) is in and one
// lap is done, walks it to the won book's cell and shows the book in ServerReturnSkillBookFrame.
class SkillBookFactoryFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(SkillBookFactoryFrame)
public:
    static constexpr int kCells = 18;
    static constexpr double kLapMs = 2000, kLapTickMs = 100, kWalkTickMs = 10;
    static constexpr double kShortWalkMs = 400, kLongWalkMs = 2000;
    // Cell number to its grid place "row_column", clockwise from the top left.
    static const std::array<const char*, kCells> lineToPlane;
    // Cell number to its chest type (2, 3 or 5).
    static constexpr std::array<int, kCells> boxConfig = {5, 3, 2, 3, 5, 3, 5, 3, 2, 2, 5, 3, 5, 2, 2, 3, 5, 3};

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;
    void DialogCallBack(bool result, const Value& userData) override;

    // The library: cell number to book entry; an empty map shows the chests.
    void setBoxContent(const Value& content);
    void setPointerVisible(bool visible);
    void refreshFrame(const Value& args = Value());

    std::map<int64_t, int64_t> boxContent;
    std::map<std::string, int64_t> nameToBoxItemEntry;
    int timer = 0;
    int useType = 0;
    double runTime = 0;
    int index = 1;
    int loop = 0;
    bool send = false;
    bool serverReturn = false;
    Value serverReturnArgs;
    std::vector<int> finalList;
    // The exchange tab.
    std::vector<Value> skillList;
    std::map<std::string, int64_t> nameToItemEntry;

private:
    enum class Ask { None, LibEnergy, LibGold, SpinGold, SpinEnergy };

    void showTab(int id);
    void refreshExchangeList();
    void showCell(int cell, const std::string& icon, const std::string& frame);
    void moveHighlight(int cell);
    void startRun(int type);
    void buildWalk();
    void showPopup();
    void runAround(double ms);
    void runToTarget(double ms);
    void stopTimer();
    void onServerReturnBook(const Value& args);
    void onClickLib(const Value& args);
    void onClickRmbRun(const Value& args);
    void onClickEnergyRun(const Value& args);
    void onClickCell(const Value& args);
    void onClickRules(const Value& args);
    void onClickTab(const Value& args);
    void onClickExchange(const Value& args);
    void onClickReturn(const Value& args);
    void lackOfGold();

    Ask asked_ = Ask::None;
    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg
