#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// Shows the window in the game's base map state and hides it in every other one.
void showOnlyInBaseMapState(BaseWnd* window);

// The strip of state icons at the lower left of the map screen: the hero's PK value as one of three
// icons by its points; a tap explains the tier. It shows itself only in the base map state, so it is
// made when the window manager starts and hears the state changes from then on.
class MainMenuStateFrame : public BaseWnd {
    RPG_WINDOW(MainMenuStateFrame)
public:
    struct Tier {
        int index;
        const char* image;
    };
    // The tier of a PK point: up to 30, up to 90, above.
    static Tier tierOf(double point);
    // The buff keys shown, in order.
    static const std::vector<std::string>& buffKeys();
    static std::string iconName(int n) { return "buff_icon" + std::to_string(n); }

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onStateActive(const Value& args = Value());
    void refreshLayer(const Value& args = Value());
    void onClickIcon(const Value& args);

    int totalBuffIcon = 0;
    std::map<int, Value> saveBuffInfo;

private:
    void showEvents(bool on);
};

}  // namespace rpg
