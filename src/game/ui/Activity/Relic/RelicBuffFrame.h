#pragma once
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The tip of a buff of the mine window: the caller's title and text, slid in and out.
class RelicBuffFrame : public BaseWnd {
    RPG_WINDOW(RelicBuffFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    bool showTips(int kind, const std::string& title, const std::string& content);
    void onClickClose(const Value& args = Value());
    int getKind() const { return kind_; }
    const std::string& getTitle() const { return title_; }
    const std::string& getContent() const { return content_; }
    bool isSliding() const;

private:
    int kind_ = 1;
    std::string title_, content_;
    FrameSlides slides_;
};

}  // namespace rpg
