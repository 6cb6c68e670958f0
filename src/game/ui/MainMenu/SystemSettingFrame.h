#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// The settings window: the sound, player and friend switches, the server's clock, and up to six
// buttons (update notice, official page, back to login, account binding, notification settings,
// customer service), shown by their conditions in a fixed order. It grows out of the second menu's
// system button and shrinks back into it.
class SystemSettingFrame : public BaseWnd {
    RPG_WINDOW(SystemSettingFrame)
public:
    // One of the buttons: its text key, its place in the order (high first), when it shows and what it does.
    struct Button {
        const char* textKey;
        int index;
        bool (*shown)();
        void (*action)(SystemSettingFrame& window, ui::Control* pressed);
    };
    static const std::vector<Button>& buttons();
    static constexpr int kButtonSlots = 6;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Sets the switches from their sources and lays the buttons out again.
    void refresh(const Value& args = Value());
    void onSwitch(const Value& args);
    void onClickButton(const Value& args);
    void onClickReturn(const Value& args);
    void onClockTick(double elapsed);

    // The official page of the channel, or the empty text when none is known.
    static std::string officialUrl();
    void openOfficialPage();

private:
    void startClock();
    void stopClock();

    FrameExplodeAction* frameAction_ = nullptr;
    int clockTimer_ = 0;
    std::vector<const Button*> shown_;
};

}  // namespace rpg
