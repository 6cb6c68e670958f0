#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class SdkHelper;

// The phone's local reminders, switched on and off by group, and the keeper of their schedule: at
// the hero's first entry into the game, and at every close of the window, every reminder of an
// enabled group is scheduled through the store SDK and every other one cancelled. Made when the
// window manager starts and kept for the run, so the first HERO_ENTER_GAME reaches it.
class NoticeConfigFrame : public BaseWnd {
    RPG_WINDOW(NoticeConfigFrame)
public:
    struct Group {
        const char* name;
        const char* titleKey;
        std::vector<const char*> ids;
        bool onByDefault;
    };
    // The groups in row order.
    static const std::vector<Group>& groups();
    // The per-user setting that keeps the choices as saved-table text.
    static constexpr const char* kSettingKey = "noticeConfig";

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Remembers the control the window grows out of, then shows the window.
    void SetActionWndAndShow(ui::Control* wnd);
    // The first group whose reminders hold the id, or the empty text.
    std::string getGroupNameById(const std::string& noticeid) const;
    // The saved choice of the group, else its default.
    bool getGroupNameStatus(const std::string& groupId);
    // Schedules every reminder of an enabled group and cancels the others.
    void InitNotificationTime();

    void onEnterGame(const Value& args);
    void onSwitchChange(const Value& args);
    void onClickReturn(const Value& args);

private:
    void loadSavedChoices();
    void save();
    // The reminder's record as the SDK bridge takes it, or false with an error line.
    bool addReminder(SdkHelper& sdk, const std::string& id, const Value& record, int64_t now);

    bool entered_ = false;
    bool loaded_ = false;
    Value choices_;
    ObjectRef actionWnd_;
    std::map<std::string, std::string> rowGroups_;  // check box name -> group name
    FrameExplodeAction* action_ = nullptr;
};

}  // namespace rpg
