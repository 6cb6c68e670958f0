#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

// The arena's yes/no dialog with two texts: type 1 clears the running cooldown for diamonds, type 2
// buys one more challenge, type 3 shows the place in the login queue (the player cannot close it).
// The main window drives the type-1 countdown from outside through updateTime.
class ChampionTipsFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(ChampionTipsFrame)
public:
    static constexpr float kW = 445, kH = 345;
    static constexpr int kDefaultCost = 10;
    using ClickCallBack = std::function<void(bool yes)>;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setTypeAndShow(int type = 1, ClickCallBack callBack = nullptr, std::optional<std::string> yesContent = std::nullopt,
                        std::optional<std::string> noContent = std::nullopt);
    void updateTime(const Value& info);
    void updateShowStr(const std::optional<std::string>& str1, const std::optional<std::string>& str2);
    void onDoModalScreen(const Value& args = Value());
    void onClickYes(const Value& args);
    void onClickNo(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;
    void DialogShowCallBack(ConfirmFrame* dialog, const Value& userData) override;

    int wndType = 1;
    int needCost = kDefaultCost;

private:
    void setTexts(const std::string& upper, const std::string& lower);

    ClickCallBack clickCallBack_;
    std::optional<std::string> yes_content, no_content;
};

}  // namespace rpg
