#pragma once
#include <optional>

#include "game/ui/Activity/Welfare/WelfarePage.h"

namespace rpg {

// The picture share page: a row for each social network (1 Sina Weibo, 2 WeChat, 3 QQ Zone); a tap
// starts that network's picture share, and each row tells whether the hero's first share to it was
// recorded. The share's answer (SHARE_RETURN) goes to the share service as the network of the row
// last tapped. The hub's build step does not make it; a caller makes it and attaches it to the hub.
class ShareWindow : public BaseWnd, public WelfarePage {
    RPG_WINDOW(ShareWindow)
public:
    static constexpr int kRows = 3;

    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return shareWnd; }
    void onShow() override;
    void onHide() override;

    void onClickShareBtn(const Value& args);
    void onShareReturn(const Value& args);
    void refreshLayer(const Value& args = Value());

    ui::Control* frame = nullptr;
    ui::Control* shareWnd = nullptr;
    std::optional<int> curShare;
    Value firstXinlang, firstWeixin, firstQQ;
};


}  // namespace rpg
