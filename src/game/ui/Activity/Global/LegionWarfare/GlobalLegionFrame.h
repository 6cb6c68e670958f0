#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the cross-server legion war hub: a show does not repaint it; the layer's "updateWnd"
// paints the cross-server legion war object's record ("paint"; nothing while it has none). Its close
// button is the return: it closes and shows the legion war page again.
class GlobalLegionFrame : public StandInWnd {
    RPG_WINDOW(GlobalLegionFrame)
public:
    Value layerCall(const std::string& operation, const Value& args) override;
    void onClickClose(const Value& args) override;
};

}  // namespace rpg
