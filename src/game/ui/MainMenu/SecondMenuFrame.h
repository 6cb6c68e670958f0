#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class SecondMenuFrame;

// One button of the second menu: its control name (the path "SecondMenuFrame/<name>" is where the
// screen it opens grows out of), its title key and image, what unlocks it and what it opens. A
// later function adds its row to menuItems() before the menu first loads.
struct SecondMenuItem {
    std::string name;
    std::string titleKey;
    std::string image;
    int funcId = 0;                   // the tutorial function that unlocks it; 0: none
    int minLevel = 0;                 // the hero level that unlocks it; 0: none
    std::string levelTipKey{};        // the tip of a tap while the level is too low
    void (*open)(SecondMenuFrame&) = nullptr;
    bool (*unlocked)() = nullptr;     // a test of its own that unlocks it; none: the two above
};

// The panel of function buttons that grows out of the round button (SecondMenuButton). Locked
// buttons are greyed and covered by a cover that tells what unlocks them. A choice always closes
// the panel; a press outside it or a second tap of the round button closes it only while the
// tutorial allows closing (setClickState).
class SecondMenuFrame : public BaseWnd {
    RPG_WINDOW(SecondMenuFrame)
public:
    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The buttons in their order (eleven at first).
    static std::vector<SecondMenuItem>& menuItems();
    // The panel's height for a number of buttons, three to a row: 575 for three rows, 127 more per row.
    static float frameHeight(size_t buttons);

    // A close asked by the round button: the shrink-back while closing is allowed, else nothing.
    void onDeactivate();
    void setClickState(bool state) { canClickClose = state; }
    // The operation "setClickState" (state): setClickState, for the tutorial's mask by name.
    Value layerCall(const std::string& operation, const Value& args) override;
    bool getClickState() const { return canClickClose; }
    // Enables the buttons whose function is open and the covers of the others.
    void refreshFrame(const Value& args);

    void onclickmenu(const Value& args);
    void onOpenTips(const Value& args);
    void onMouseDown(const Value& args);
    void onUserCenter(const Value& args);

    bool canClickClose = true;
    FrameExplodeAction* frameAction = nullptr;

private:
    const SecondMenuItem* itemOf(const std::string& controlName) const;
    void hideAction(bool fromOutside = false);
};

}  // namespace rpg
