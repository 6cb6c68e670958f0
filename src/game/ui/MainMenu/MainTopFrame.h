#pragma once
#include "core/Value.h"
#include "engine/ui/Types.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/NoticeSlides.h"

namespace rpg {

// The strip across the top of the screen with the hero's coins, diamonds and stamina, each with its
// buy control; it moves down while the public notice banner shows.
class MainTopFrame : public BaseWnd {
    RPG_WINDOW(MainTopFrame)
public:
    static constexpr float kNoticeDrop = 54;
    static constexpr const char* kFirstShowPay = "firstShowPay";

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Every buy control: the tapped control's name says which.
    void OpenChangeFrame(const Value& args);
    // The three figures from the hero record; nothing before the hero has entered.
    void onRefreshTopmenu(const Value& args = Value());
    void SetLayer(ui::Layer layer);

    void onNoticeShow(const Value& args);
    void onNoticeHide(const Value& args);

private:
    void showEvents(bool on);

    NoticeSlides slides_;
};

}  // namespace rpg
