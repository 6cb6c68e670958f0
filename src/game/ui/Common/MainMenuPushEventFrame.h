#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The column of up to three push icons at the right edge of the main screen. It shows whatever push
// records it is given (see PushEventFrame for the records): a record's `showUpPriority` orders the
// column and may displace a lower push into the wait list.
class MainMenuPushEventFrame : public BaseWnd {
    RPG_WINDOW(MainMenuPushEventFrame)
public:
    static constexpr int MaxSize = 3;
    static constexpr float kTop = 266;
    static constexpr float kGap = 10;

    struct Entry {
        int id = 0;
        ObjectRef cbObj;
        Value userData;  // the caller's record, shared
        double showUpPriority = 0;
        ui::Control* window = nullptr;
    };

    void init(Args& args);
    void destory();
    void onLoad() override {}
    void onUnLoad() override {}

    int addNewMsg(Object* cbObj, const Value& userData);
    std::optional<Entry> removeMsg(int id);
    // Calls updateCallback(slot, bar) for the shown entry of the id.
    void refreshMsgByID(int id, const Value& updateCallback);
    void clearMsg();
    void resetShowWnd();
    void hideShowWnd();
    void refreshUI();
    ui::Control* getFreeIconSlot() const;
    void ReleasePushFrame(ui::Control* slot);
    void onPushIconClick(const Value& args);

    std::deque<Entry> waitMsgList;
    std::vector<Entry> showMsgList;
    int idSeed = 100;
    bool hideState = true;
    bool isLoad = false;
    std::vector<ui::Control*> iconList;

private:
    void makeSlots();
    void place(Entry entry, ui::Control* slot);
    void buildSlot(const Entry& entry);
    void onPushTimer(double elapsed);

    // The tap waiting for the next frame.
    Entry pendingTap_;
    int tapTimer_ = 0;
};

}  // namespace rpg
