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
inline constexpr int QUXIAO = 5;         // called off
}  // namespace WUDOU_STAGE

// The tournament of teams of three keeps a stage table of its own, of the same values.
namespace Activity_TeamWarfare::WUDOU_STAGE {
inline constexpr int BAOMING = 1;
inline constexpr int BAOMINGJIESHU = 2;
inline constexpr int BISAI = 3;
inline constexpr int JIESHU = 4;
inline constexpr int QUXIAO = 5;
}  // namespace Activity_TeamWarfare::WUDOU_STAGE

// The knock-out stages by the stage record's `matchRound`, counted from 1.
inline const std::array<std::string, 6> RoundStr = {"64强", "32强", "16强", "8强", "半决赛", "决赛"};
// The display string of a `matchRound`; empty for an index the table does not hold.
inline std::string roundStrOf(long long matchRound) {
    if (matchRound < 1 || matchRound > static_cast<long long>(RoundStr.size())) return "";
    return RoundStr[static_cast<size_t>(matchRound - 1)];
}

// The knock-out rounds by the stage record's `matchRound`: the values RoundStr names. The last
// four stands between the last eight and the semi-final and has no RoundStr entry of its own.
namespace MATCH_ROUND {
inline constexpr int MATCH8 = 1;  // last 64 (cross-server only)
inline constexpr int MATCH7 = 2;  // last 32
inline constexpr int MATCH6 = 3;  // last 16
inline constexpr int MATCH5 = 4;  // last 8
inline constexpr int MATCH3 = 5;  // semi-final
inline constexpr int MATCH2 = 6;  // final
inline constexpr int MATCH4 = 7;  // last 4
}  // namespace MATCH_ROUND

// An entrant's state in the matches (getWarState): waiting for the server to draw the pairing.
namespace WAR_WAITTING_STATE {
inline constexpr int ZHUNBEI = 0;  // free to set the formation
inline constexpr int DENGDAI = 1;  // waiting: the formation cannot be set
}  // namespace WAR_WAITTING_STATE

// The tournaments' fixed settings.
struct ConfigWuDouTable {
    int limitLevel = 30;  // the lowest hero level that may register
};
inline constexpr ConfigWuDouTable ConfigWuDou{};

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
