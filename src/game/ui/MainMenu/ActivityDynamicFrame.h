#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/ui/Types.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/NoticeSlides.h"

namespace rpg {

// The row of buttons at the upper left of the map screen that stand only while their offer holds
// (the free stamina claim). It shows itself in the base map state and moves down while the public
// notice banner shows; it is made when the window manager starts and stays loaded.
class ActivityDynamicFrame : public BaseWnd {
    RPG_WINDOW(ActivityDynamicFrame)
public:
    static constexpr float kX = 20, kUpY = 180, kDownY = 240;

    // One button of the row: its image, whether it shows, what a tap does and its place.
    struct ButtonRow {
        std::string image;
        std::function<bool()> test;
        std::function<void()> action;
        int order = 0;
    };
    // The stamina test: only in the normal run mode, then the debug switch or the welfare logic.
    static bool canGetPower();

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onStateActive(const Value& args = Value());
    void onEnterGame(const Value& args = Value());
    void onServerEvent(const Value& args);
    void onNoticeShow(const Value& args);
    void onNoticeHide(const Value& args);
    void onClickButton(const Value& args);
    // Opens the limited-time top-up window (no button of the row is bound to it).
    void onClickChongzhi(const Value& args = Value());
    void refresh(const Value& args = Value());

    std::map<std::string, ButtonRow> buttons;

private:
    void lifeEvents(bool on);
    void showEvents(bool on);

    NoticeSlides slides_;
};

}  // namespace rpg
