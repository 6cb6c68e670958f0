#pragma once
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The activities of a newly opened server, one tab per row of OpenServiceActivityConfig: title,
// time, description, prizes and a go button to the window where the activity is played.
class OpenServiceActivityFrame : public BaseWnd {
    RPG_WINDOW(OpenServiceActivityFrame)
public:
    static constexpr float kWidth = 640, kHeight = 820;
    static constexpr float kTabW = 186, kTabH = 78, kTabStep = 190;
    static constexpr double kSlideMs = 200;

    static std::string tabName(int k) { return "menu_" + std::to_string(k); }
    // The rows of the table in id order (1, 2, ... while rows follow).
    static Value activityRows();

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Selects tab `index` and fills the panel from its row.
    void refreshActivity(int index);
    // The operation "refreshActivity" (index): refreshActivity, for an opener by name.
    Value layerCall(const std::string& operation, const Value& args) override;
    // Tab 1, when there are rows.
    void refreshFrame();

    void onClickCheckBox(const Value& args);
    void onChangeBtn(const Value& args);
    void onOpenWindow(const Value& args);
    void onReturnBtnClick(const Value& args = Value());

    std::string windowToOpen;
    int rowCount = 0;

private:
    void fillRich(const char* name, const std::string& text, const char* color);

    FrameSlides slides_;
};

}  // namespace rpg
