#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WindowDesc.h"

namespace rpg {

struct TraceListener;

// The two task trackers of the main screen (TaskTraceFrame follows the first task to track,
// PetTaskTraceFrame the first pet task): a button at the right edge showing the task's name over an
// image of its kind and state; a tap runs the task's last link. Loaded with the game state, they
// hear the task lists and the state changes for their whole life.
class TaskTraceBase : public BaseWnd {
public:
    // What tells the two trackers apart.
    struct Kind {
        const char* window;      // the class name, in log lines
        const char* button;      // the button control
        const char* nameText;    // the name displayer inside it
        const char* entryField;  // the tracked entry's field name, in log lines
        float y;                 // the offset from the screen's right-top corner
        bool pet;
    };
    static std::vector<ElemInfo> controlsOf(const Kind& kind);

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Refills the tracker from its list; an empty list hides it.
    void refreshFrame();
    // Writes a task's name into a displayer.
    static void setTaskName(ui::Control* displayer, const std::string& name);

    void onTaskListUpdate(const Value& args);
    void onStateActive(const Value& args);

    // The tracked entry (nil when none) with its `link` list.
    const Value& trackedEntry() const { return taskElem_; }

protected:
    virtual const Kind& kind() const = 0;
    // Runs the tracked task's last link.
    void runLastLink();

private:
    Value takeList() const;
    void onTraceAnswer(const Value& answer, const Value& data);
    void showDescribe(const Value& entry);

    Value taskElem_;
    std::shared_ptr<TraceListener> listener_;
};

}  // namespace rpg
