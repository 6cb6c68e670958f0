#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WindowDesc.h"

namespace rpg {
namespace ui {
class LazyRows;
}

class FrameExplodeAction;
class MoveAction;
struct TraceListener;

// The task journal: one row per task of the hero (kind, name, trace, reward, Go) and a detail panel
// under a tapped row with the task's story and demand. It grows out of the second menu's tasks
// button and shrinks back into it; rows slide in one by one.
class TaskFrame : public BaseWnd {
    RPG_WINDOW(TaskFrame)
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 800;
    static constexpr float kRowWidth = 600;
    static constexpr float kRowHeight = 140;
    static constexpr float kRowGap = 20;
    static constexpr float kPanelHeight = 140;
    static constexpr double kRevealMs = 150;
    static constexpr double kSlideMs = 200;

    // A row's controls: "taskItem<p>" and its parts "taskItem<p>_<part>".
    static std::string rowName(int position) { return "taskItem" + std::to_string(position); }
    static std::string rowPart(int position, const char* part) { return rowName(position) + "_" + part; }

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame(const Value& args = Value());
    void onCloseFrame(const Value& args);

    // The row whose panel is open (0: none).
    int curWindowIndex = 0;
    Value taskList;
    // The names of the listed rows, one a task ("taskItem1" ...), read without keeping a string a row.
    struct RowNames {
        int count = 0;
        size_t size() const { return static_cast<size_t>(count); }
        bool empty() const { return count == 0; }
        std::string operator[](size_t i) const { return rowName(static_cast<int>(i) + 1); }
    } curWindowList;
    // Per row window: its position `index` and its `link` list.
    std::map<std::string, Value> controlDataTable;
    std::map<int, MoveAction*> showAction1;
    int timer = 0;
    int index = 0;
    FrameExplodeAction* frameAction = nullptr;

private:
    // The list makes a task's row only when it comes near the view and fills it there.
    ui::Control* addTaskItemWindow(int position);
    void fillRow(int position, ui::Control* row);
    void dropRow(int position);
    ui::LazyRows* rows() const;
    void refreshItemWindow(int position, const Value& entry);
    void refreshNorItemWindow(int position, const Value& entry);
    void refreshTaskWindow();
    // Places the rows and the open panel; with `showRows` every row is shown (the reveal is over).
    void adjustLayout(bool showRows = true);
    void onStratTimer();
    void resetTimer();
    void onTimerRun(double elapsed);
    void releaseActions();
    Value recordOf(const ui::Control* control) const;

    void onClickTaskWindow(const Value& args);
    void onClickTrace(const Value& args);
    void onRowMouseDown(const Value& args);
    void onFindWayLinkCmdEvent(const Value& args);
    void onDialogTranslateWord(const Value& args);
    void onTraceAnswer(const Value& answer, const Value& data);
    void onPrizeAnswer(const Value& answer, const Value& data);

    // Rows up to this position are revealed: a row made later shows at once, one after it waits
    // for the reveal.
    int revealed_ = 0;
    std::map<int, std::vector<std::shared_ptr<TraceListener>>> listeners_;
};

}  // namespace rpg
