#pragma once
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameZoomAction;
class UIItemList;

// The popup that announces a cleared layer of the abso zone, with three item cells (left empty:
// nothing hands it items). The game-logic layer shows it; it zooms in and closes with a zoom-out.
class AbsoZonePassFrame : public BaseWnd {
    RPG_WINDOW(AbsoZonePassFrame)
public:
    static constexpr float kW = 500, kH = 360;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onClickClose(const Value& args);
    UIItemList* items() const { return items_; }
    bool isClosing() const { return closing_; }

private:
    void onZoomedOut(Object* action);

    UIItemList* items_ = nullptr;
    FrameZoomAction* zoom_ = nullptr;
    bool closing_ = false;
};

}  // namespace rpg
