#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

// The inspire dialog of the camp war: the inspire level and its effect, the price of a level (10
// diamonds) and the diamonds held; the upgrade asks the camp war object to buy one level, refuses at
// the cap (10) and offers the top-up screen when the diamonds are short.
class CampWarInspireFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(CampWarInspireFrame)
public:
    static constexpr int kMaxLevel = 10;
    static constexpr int kPrice = 10;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onRefresh(const Value& args = Value());
    void onUpdate(const Value& args);
    void onClose(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;
};

}  // namespace rpg
