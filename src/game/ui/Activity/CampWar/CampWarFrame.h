#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class TimerAction;
class UIChatViewer;
class UIScrollList;

// The camp war screen: the two camps with their best players, the previous war's best player, the
// kill feed (newest first), the player's record, the matching line with its join / cancel button,
// the inspire level, the chat strip and a title counting down the war. Everything it shows is the
// camp war object's; the game-logic layer shows and refreshes it through `updateWnd`.
class CampWarFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(CampWarFrame)
public:
    static constexpr double kTickMs = 1000, kPollMs = 5000;
    static constexpr float kFeedRowW = 400, kFeedRowH = 84;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // ---- the layer's hooks
    void updateWnd();
    void updateBattleRecord();
    void updateIcon();
    void updateInspire(const Value& args = Value());

    void refreshFrame();
    void refreshNews();
    void setFrameTitle(double elapsed = 0);

    void onClickReturn(const Value& args);
    void onClickInspire(const Value& args);
    void onClickReady(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // The join button's state under its name `zhunbei`: absent until a refresh saw `ready` 0 or 1;
    // false not queued, true waiting for a match.
    std::map<std::string, bool> controlDataTable;
    int timer = 0;
    UIChatViewer* chatViewer() const { return chat_; }

private:
    void onPoll(Object* action);
    void writeLine(const char* name, const std::string& text, const char* font);

    TimerAction* poll_ = nullptr;
    UIScrollList* feed_ = nullptr;
    UIChatViewer* chat_ = nullptr;
    bool starting_ = false;
    bool stopWhenStarted_ = false;
};

// The kill feed's line of one kill record, and the history's line of one past war; the player
// names in them are shown as typed.
std::string campWarKillLine(const Value& record);
std::string campWarHistoryLine(const Value& record);

}  // namespace rpg
