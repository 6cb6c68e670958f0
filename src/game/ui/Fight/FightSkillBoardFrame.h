#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAction;

// The skills being cast, on small boards at the left edge of the battle screen: at most three at a
// time, each for two seconds, fading over its last half second. A new board slides in at the bottom
// of the column and steps the older ones up; casts queue without limit while the column is full.
// The battle logic calls `onShowSkill` (through the window hooks); the window hides itself one tick
// after its last board is gone.
class FightSkillBoardFrame : public BaseWnd {
    RPG_WINDOW(FightSkillBoardFrame)
public:
    static constexpr size_t windowCount = 3;
    static constexpr double MAX_STAY_TIME = 2000;
    static constexpr double kFadeMs = 500;
    // Below this much stay left a board keeps its last opacity until it is cleared.
    static constexpr double kLastFadeStepMs = 50;
    static constexpr double kTickMs = 100;
    static constexpr double kSlideMs = 200;
    static constexpr float kBoardW = 160, kBoardH = 80;
    // The bottom slot of the column and the step between slots (a board's height and a gap of 5).
    static constexpr float kBottomY = 175, kStepY = 85;

    struct Entry {
        int64_t skillId = 0;
        int64_t entryId = 0;
    };

    void init(Args&) {}
    void destory() { dropBoards(); }
    void onLoad() override;
    void onUnLoad() override { dropBoards(); }
    void onShow() override;
    void onHide() override;

    // args.skillId, args.entryId: queues a board for a skill that shows one and shows the window.
    void onShowSkill(const Value& args);
    // "onShowSkill" from the battle logic.
    Value layerCall(const std::string& operation, const Value& args) override;

    void onTick(double elapsed);
    void onSlideInEnd();

    // A board's controls by board name (its icon, skill id and skill name), for tests and snapshots.
    ui::Control* boardPart(const std::string& board, const std::string& part) const;

    std::deque<Entry> boardList;
    std::vector<std::string> curBoardList;
    std::deque<std::string> boardQueue;
    std::map<std::string, double> boardTime;
    std::map<std::string, MoveAction*> showAction;
    std::map<std::string, MoveAction*> boardAction;
    bool someWindowRun = false;
    double nowTime = 0;
    int timeId = 0;

private:
    std::string takeBoard();
    void clearBoard(const std::string& name);
    void fadeBoard(const std::string& name);
    void enterBoard();
    void stopMoveUp(const std::string& name);
    void killTimer();
    void dropBoards();

    std::map<std::string, ElemList> parts_;
};

}  // namespace rpg
