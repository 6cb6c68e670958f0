#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The social network's confirmation dialog: it asks before an invitation ("fbYaoqing") and makes its
// SDK call on confirm; the two shares ("fbShare", "lineShare") make their call at once and close
// within the show. It keeps the type and the caller's parameter list from showFrameWithType until it
// closes.
class SocialConfirmFrame : public BaseWnd {
    RPG_WINDOW(SocialConfirmFrame)
public:
    static constexpr float kWidth = 550, kHeight = 380;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void showFrameWithType(const std::string& sType, const std::vector<std::string>& param);
    void refreshFrame();
    void onClickConfirm(const Value& args = Value());
    void onReturn(const Value& args = Value());
    void showRdContent(const std::string& content);

    const std::string& typeIndex() const { return typeIndex_; }
    const std::vector<std::string>& param() const { return param_; }

private:
    void callSdk() const;
    void close();

    std::string typeIndex_;
    std::vector<std::string> param_;
};

}  // namespace rpg
