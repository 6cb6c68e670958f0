#pragma once
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// The shared rules popup of the activities and features: the rules of a fixed key as a scrolling
// list of lines, always opened at the first line.
class BossExplainFrame : public BaseWnd {
    RPG_WINDOW(BossExplainFrame)
public:
    static constexpr double kSlideMs = 200;

    void init(Args& args);

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Shows the popup with the rules of `activity`; `content` is read for "warfare" only.
    void showWithActivity(const std::string& activity, const Value& content = Value());
    void onCloseExplain(const Value& args);

private:
    void addLine(const std::string& text);
    void addKeyLines(const std::string& prefix, int from, int to, bool withBreak);
    void addRuleTable(const std::string& table);

    FrameSlides slides_;
};

}  // namespace rpg
