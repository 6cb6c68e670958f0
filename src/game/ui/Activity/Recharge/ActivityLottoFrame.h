#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/ui/Activity/Recharge/ActivityLottoWindow.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WindowDesc.h"

namespace rpg {

class ZoomAction;

// The welfare lottery window: a full-screen window that hosts the wheel panel and a return button.
// It makes its panel at its load and keeps it while it stays loaded; every show hides and shows the
// panel again, which starts it at rest, and its hide hides the panel with it.
class ActivityLottoFrame : public BaseWnd {
    RPG_WINDOW(ActivityLottoFrame)
public:

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The activity whose wheel the next show turns (opActiitiesIndex); forgotten at each hide. The
    // window shows the welfare lottery whatever it holds.
    void setActivityType(int activityType);
    // The operation "setActivityType" {type}: setActivityType, for a window that opens the lottery
    // by name.
    Value layerCall(const std::string& operation, const Value& args) override;
    void refreshFrame();
    void onClickReturn(const Value& args);
    ActivityLottoWindow* panel() const;

    int activityType = 0;
    std::string wndIndex = "ActivityLottoWindow";
    std::map<std::string, std::unique_ptr<ActivityLottoWindow>> wndList;
    ZoomAction* frameAction = nullptr;
};

}  // namespace rpg
