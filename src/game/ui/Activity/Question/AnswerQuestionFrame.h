#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class MoveAction;
class TimerAction;

// The quiz's overlay over the map. For each question it unrolls the paper scroll (5,504 ms in all),
// then opens the answer time on a 100 ms countdown: picking box A or B walks the hero into that
// answer's area and sends the side; the double and follow skills help; each result shows on a rising
// banner, which holds the next question back until it ends. It hears the question and score events
// from its making, so it always holds the current question; the quiz's activity object shows and
// hides it.
class AnswerQuestionFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(AnswerQuestionFrame)
public:
    static constexpr double kTickMs = 100;
    static constexpr int64_t kScrollFrom = 20;
    static constexpr double kUnrollMs = 952, kRollerMs = 200, kHoldMs = 3000, kOutMs = 600, kBannerMs = 2000;
    static constexpr float kBannerFromY = 500, kBannerToY = 200;
    struct Cell {
        int x, y;
    };
    static constexpr Cell kCentre{20, 24}, kAreaA{8, 32}, kAreaB{32, 32}, kAloneA{9, 31}, kAloneB{31, 31};

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Events
    void onQuestion(const Value& args);
    void onQuestionInfo(const Value& args);
    void onQuestionResult(const Value& args);
    void onNpcEnterMap(const Value& args);

    // Taps
    void onClickLeave(const Value& args);
    void onClickChat(const Value& args);
    void onChooseBox(const Value& args);
    void onClickDouble(const Value& args);
    void onClickFollow(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // ---- state
    int64_t questionIndex = 0;
    int64_t questionTime = 0;
    int64_t index = 0;
    std::string leftAnswer, rightAnswer, correctAnswer;
    int64_t score = 0;
    int64_t followTimes = 0, doubleScoreTimes = 0;
    bool useDoubleScore = false;
    bool gotDoubleScore = false;
    bool inited = false;
    // The box chosen last (0 A, 1 B), and the one selected now (-1 none).
    int currentSelected = 0;
    int selectedSide = -1;

    bool countdownRuns() const { return countdown_ != 0; }

private:
    void newQuestion();
    void fill();
    void fillBubble();
    void startScroll();
    void openQuestion();
    void onCountdownTick(double elapsed);
    void closeAnswerTime();
    void stopCountdown();
    void stopScroll();
    void choose(int side);
    void deselect();
    void enableBoxes(bool on);
    void enableSkill(const char* skill, bool on);
    void drawCounts();
    void showHighlights(bool on);
    void listen(bool on);
    Cell scattered(Cell cell) const;

    // Chain ends
    void onUnrolled();
    void onHeld();
    void onRolledBack();
    void onRolledOut();
    void onBannerEnd();

    bool listening_ = false;
    int countdown_ = 0;
    bool starting_ = false;
    bool stopWhenStarted_ = false;
    MoveAction* paperIn_ = nullptr;
    MoveAction* rollerIn_ = nullptr;
    TimerAction* hold_ = nullptr;
    MoveAction* paperBack_ = nullptr;
    MoveAction* paperOut_ = nullptr;
    MoveAction* rollerOut_ = nullptr;
    MoveAction* banner_ = nullptr;
};

}  // namespace rpg
