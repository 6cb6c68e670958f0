#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
namespace ui {
class Control;
}

// The area chooser over the relic map: one numbered button per area, four to a row; a choice makes
// the map jump to that area.
class RelicChooseAreaFrame : public BaseWnd {
    RPG_WINDOW(RelicChooseAreaFrame)
public:
    static constexpr float kButton = 120, kPitch = 130;
    static constexpr int kPerRow = 4;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setShowAction(ui::Control* control);
    void onClickArea(const Value& args);
    void onClickReturn(const Value& args = Value());

    int getTotalAreaCount() const { return totalAreaCount; }
    static std::string areaButtonName(int n) { return "area_" + std::to_string(n); }

private:
    void listAreas();

    int totalAreaCount = 0;
    ObjectRef saveActionWnd;
    FrameExplodeAction* frameAction = nullptr;
};

}  // namespace rpg
