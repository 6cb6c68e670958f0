// The arena's cooldown clearing and challenge purchase. The local arena starts no cooldown after a
// challenge, and sells no challenges beyond the day's (the battle feature counts those started), so
// both requests are refused with their reason, after their bodies are read whole.
#include "game-server/Features.h"
#include "game/logic/messages/ChampionWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg::tools {

namespace {

// C2G_FIGHT_CHAMPION_CLEAR: clears the cooldown after a challenge.
void clearCooldown(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.refuse("no cooldown runs");
}

// C2G_FIGHT_CHAMPION_INCREASE: buys challenges while the day's are spent.
void buyChallenges(Answer& a) {
    ChampionIncreaseBody in;
    if (!a.read(in)) return;
    if (in.buyTime < 1 || in.buyTime > 10) return a.refuse("1 to 10 challenges");
    if (arenaChallengesLeft(a) > 0) return a.refuse("challenges left today");
    a.refuse("the local arena sells no challenges");
}

}  // namespace

void arenaChallengeAnswers(FeatureSetup& s) {
    s.answer(opCodes::C2G_FIGHT_CHAMPION_CLEAR, &clearCooldown);
    s.answer(opCodes::C2G_FIGHT_CHAMPION_INCREASE, &buyChallenges);
}

}  // namespace rpg::tools
