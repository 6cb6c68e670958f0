#pragma once
#include <optional>

namespace rpg {

// Opening the coins and stamina purchase (the MainMenu folder's GlodAndPowerBuyFrame) by its
// registered name, for the windows of other folders that send a player short of either to it.
namespace gold_power_buy {
// What the purchase buys (1 coins, 2 stamina) and how many purchases are wanted (none: no limit),
// then shows it: GlodAndPowerBuyFrame::SetType and showWnd.
void open(int type, std::optional<int> count = std::nullopt);
}  // namespace gold_power_buy

}  // namespace rpg
