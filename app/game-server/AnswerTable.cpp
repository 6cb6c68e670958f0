// The one table of the local game server's features: each line names a feature and its setup
// function, which lives in the feature's own file and registers its answers (request id to
// handler), its state and what it pushes at the entry. Entry pushes go out in this order, after
// G2C_ENTER_GAME (the running activities go before it, so that the client's game state starts
// with them). A later feature is one file and one line here.
#include "game-server/World.h"

#define RPG_GAME_FEATURES(X)           \
    X("items", itemAnswers)            \
    X("pets", petAnswers)              \
    X("recruit", recruitAnswers)       \
    X("magic-stones", magicStoneAnswers) \
    X("team", teamAnswers)             \
    X("wing", wingAnswers)             \
    X("sacrifice", sacrificeAnswers)   \
    X("fairy", fairyAnswers)           \
    X("social", friendAnswers)         \
    X("topup", topUpAnswers)           \
    X("chat", chatAnswers)             \
    X("cards", playerCardAnswers)      \
    X("pay", payAnswers)               \
    X("equip-upgrade", equipUpgradeAnswers) \
    X("forge", forgeAnswers)           \
    X("legion", legionAnswers)         \
    X("legion-dungeon", legionDungeonAnswers) \
    X("activity-hub", activityHubAnswers) \
    X("ranks", rankAnswers)            \
    X("trade", tradeAnswers)           \
    X("workshop", workshopAnswers)     \
    X("black-market", blackMarketAnswers) \
    X("combat-team", combatTeamAnswers) \
    X("pet-ranks", petRankAnswers) \
    X("arena", championAnswers) \
    X("hero-profile", heroProfileAnswers) \
    X("promotions", promotionAnswers) \
    X("map-events", mapEventAnswers) \
    X("puzzle-palace", puzzlePalaceAnswers) \
    X("chaos-world", chaosWorldAnswers) \
    X("chaos-box", chaosBoxAnswers) \
    X("activity-pages", activityPagesAnswers) \
    X("promotion-panels", promotionPanelAnswers) \
    X("relic", relicAnswers)                     \
    X("tournament", tournamentAnswers)           \
    X("welfare", welfareAnswers)                 \
    X("legion-war", legionWarAnswers)            \
    X("point-shops", pointShopAnswers)           \
    X("seven-day", sevenDayAnswers)              \
    X("global-legion-war", globalLegionAnswers)  \
    X("lottery", lotteryAnswers)                 \
    X("global-tournament", globalTournamentAnswers) \
    X("boss-maps", bossMapAnswers)                  \
    X("sky-tower", skyTowerAnswers)                 \
    X("abso-zone", absoZoneAnswers)                 \
    X("fog-forest", fogForestAnswers)               \
    X("welfare-claims", welfareClaimAnswers)        \
    X("arena-challenges", arenaChallengeAnswers)    \
    X("friend-status", friendStatusAnswers)         \
    X("developer", developerAnswers)                \
    X("chat-voice", chatVoiceAnswers)               \
    X("field", fieldAnswers)                        \
    X("pet-events", petEventAnswers)                \
    X("battles", battleAnswers)

namespace rpg::tools {

#define RPG_DECLARE(name, setup) void setup(FeatureSetup& s);
RPG_GAME_FEATURES(RPG_DECLARE)
#undef RPG_DECLARE

const std::vector<FeatureRow>& featureTable() {
#define RPG_ROW(name, setup) {name, &setup},
    static const std::vector<FeatureRow> rows = {RPG_GAME_FEATURES(RPG_ROW)};
#undef RPG_ROW
    return rows;
}

}  // namespace rpg::tools
