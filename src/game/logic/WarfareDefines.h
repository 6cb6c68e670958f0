#pragma once
#include <array>
#include <string>

namespace rpg {

// The stages of the solo tournament as the server tells them (the stage record's `stage`).
namespace WUDOU_STAGE {
inline constexpr int BAOMING = 1;        // registration open
inline constexpr int BAOMINGJIESHU = 2;  // registration closed, the matches about to start
inline constexpr int BISAI = 3;          // the matches running
inline constexpr int JIESHU = 4;         // over for the season
}  // namespace WUDOU_STAGE

// The tournament of teams of three keeps a stage table of its own, of the same values.
namespace Activity_TeamWarfare::WUDOU_STAGE {
inline constexpr int BAOMING = 1;
inline constexpr int BAOMINGJIESHU = 2;
inline constexpr int BISAI = 3;
inline constexpr int JIESHU = 4;
}  // namespace Activity_TeamWarfare::WUDOU_STAGE

// The knock-out stages by the stage record's `matchRound`, counted from 1.
inline const std::array<std::string, 6> RoundStr = {"64强", "32强", "16强", "8强", "半决赛", "决赛"};
// The display string of a `matchRound`; empty for an index the table does not hold.
inline std::string roundStrOf(long long matchRound) {
    if (matchRound < 1 || matchRound > static_cast<long long>(RoundStr.size())) return "";
    return RoundStr[static_cast<size_t>(matchRound - 1)];
}

// Who sells through C2G_ITEM_SELL_LIST (`seller`), and the point shops' ids (`entryId`).
namespace Message_C2G_ITEM_SELL_LIST {
inline constexpr int NPC_TYPE = 1;
}  // namespace Message_C2G_ITEM_SELL_LIST
inline constexpr int ZHENYING_SELLID = 9001;   // the camp-goods shop
inline constexpr int WUDOU_SELLID = 9002;      // the solo tournament's point shop
inline constexpr int WUDOUTEAM_SELLID = 9003;  // the team tournament's point shop
namespace Activity_GlobalWarfare {
inline constexpr int SELLID = 9004;  // the cross-server tournament's point shop
}  // namespace Activity_GlobalWarfare
// The arena point store's shop id.
inline constexpr int CHAMPION_SELLID = 9999;

}  // namespace rpg
