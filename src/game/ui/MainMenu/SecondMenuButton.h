#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The round button at the bottom left, above the main bar, that opens and closes the second menu.
// The menu grows out of its `second_btn` ("SecondMenuButton/second_btn"), so the button is shown
// with the game state, before the menu first loads.
class SecondMenuButton : public BaseWnd {
    RPG_WINDOW(SecondMenuButton)
public:
    void onLoad() override;
    void onUnLoad() override {}

    // Shows the menu, or asks a shown menu to close (which it may refuse while the tutorial bars it).
    void onclicksecondmenu(const Value& args);
};

}  // namespace rpg
