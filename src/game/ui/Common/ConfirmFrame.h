#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// The window of the tip system's dialog queue: one request at a time, laid out for its type
// (question, OK-only message, recharge offer), with the "not today" box for listed keys. Made by the
// tip system directly, without a registry entry; loaded at its first show and never unloaded.
class ConfirmFrame : public BaseWnd {
    RPG_WINDOW(ConfirmFrame)
public:
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void setMsgData(const DialogRequest& data) { msgData = data; }
    void setMsgText(const std::string& text);
    void setOkText(const std::string& text);
    void setOkImage(const std::string& name);
    void setOkWH(float width, float height);
    void setOkXY(float x, float y);
    void setCancelText(const std::string& text);
    void setCancelImage(const std::string& name);
    void setCancelWH(float width, float height);
    void setCancelXY(float x, float y);

    void OnClickOK(const Value& args);
    void OnClickCancel(const Value& args);

    DialogRequest msgData;

private:
    void answer(bool result);
};

}  // namespace rpg
