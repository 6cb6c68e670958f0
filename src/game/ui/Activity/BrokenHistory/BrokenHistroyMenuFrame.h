#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the chaos-world field menu, recording the calls it gets until the window itself is built.
// It has the two buttons other windows grow out of: the bag button `Beibao_btn` and the pet button
// `Pet_btn`.
class BrokenHistroyMenuFrame : public StandInWnd {
    RPG_WINDOW(BrokenHistroyMenuFrame)
public:
    void onLoad() override;
    // Opens the bag in its field-menu mode (SHOW_Action(2)).
    void onClickBeibao(const Value& args);
    // Opens the pet main screen in its field-menu mode (SHOW_Action(2)).
    void onClickPet(const Value& args);
};

}  // namespace rpg
