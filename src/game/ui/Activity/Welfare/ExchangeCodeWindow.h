#pragma once
#include <string>

#include "game/ui/Activity/Welfare/WelfarePage.h"

namespace rpg {

// The code exchange page: a gift code (sixteen letters and digits, checked and shown in four groups
// of four when the keyboard closes) and an invitation code (another player's invitation number,
// taken only before the first top-up and while the player has no inviter).
class ExchangeCodeWindow : public BaseWnd, public WelfarePage {
    RPG_WINDOW(ExchangeCodeWindow)
public:
    static constexpr size_t kCodeLength = 16, kGroupedLength = 19, kInviteLength = 20;
    // The channel whose hint lines come from the text keys, and its players' group number there.
    static constexpr const char* kOwnChannel = "plavenet";
    static constexpr const char* kGroupNumber = "310512846";

    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return duihuanma_wnd; }
    void onShow() override;
    void onHide() override;
    void refreshLayer(const Value& args = Value());

    ui::Control* frame = nullptr;
    ui::Control* duihuanma_wnd = nullptr;
    std::string curClickWndName;
    bool setShowStr = false;

private:
    void onSend_qudao(const Value& args);
    void onSend_yaoqing(const Value& args);
    void onClickInputEdit(const Value& args);
    void onImeShow(const Value& args);
    void onImeHide(const Value& args);
    bool registered_ = false;
};

}  // namespace rpg
