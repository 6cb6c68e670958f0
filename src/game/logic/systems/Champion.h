#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/logic/GameSystem.h"
#include "game/logic/systems/MapActivities.h"

namespace rpg {

class MessageBase;
class NetDispatcher;

// The arena (`ActivityDefine::Champion`): the hero's latest arena record, as the answers
// (ChampionAnswers) stored it. Made at the game state's start, so the arena's main window finds it
// whenever an answer comes.
class ChampionActivity : public RecordingActivity {
    RPG_CLASS(ChampionActivity)
public:
    // Asks the server for the arena record (C2G_FIGHT_CHAMPION_INFO); CHAMPION_REFRESH follows.
    void requestInfo();
    // The arena record: `rank`, `times` (challenges left today), `maxTimes`, `time` (cooldown seconds
    // left when it came; 0 none) and `enemyList` (the offered opponents, arena player records). Nil
    // before the first answer.
    Value getChampionInfo() const { return info_; }
    void setChampionInfo(const Value& record) { info_ = record; }
    // Takes the counts and cooldown of a count answer into the record held, the rest kept.
    void setChampionCounts(const Value& counts);

private:
    Value info_;
};

// The arena's answers, each checked whole before anything changes; a malformed one is dropped with
// an error line naming the field:
// - G2C_FIGHT_CHAMPION_INFO: the record stored on the arena object, then CHAMPION_REFRESH (the record);
// - G2C_FIGHT_CHAMPION_COUNT: the counts and cooldown stored, then CHAMPION_REFRESH_EX (the counts);
// - G2C_FIGHT_CHAMPION_TOP_RANK: CHAMPION_TOP_RANK {enemyList};
// - G2C_FIGHT_CHAMPION_RECORD: the fights stored (CampaignSystem::getChampionRecord), then the
//   records window repainted when it is shown.
class ChampionAnswers : public GameSystem {
    RPG_CLASS(ChampionAnswers)
public:
    // Pets in a formation, offered opponents and kept fight records at most.
    static constexpr size_t kQueueSlots = 6;
    static constexpr size_t kMaxEnemies = 20;
    static constexpr size_t kMaxTopRank = 50;
    static constexpr size_t kMaxRecords = 50;
    // The longest cooldown and the most challenges a day a record may carry.
    static constexpr int32_t kMaxCooldown = 24 * 3600;
    static constexpr int32_t kMaxTimes = 1000;

    void registerAnswers() override;
    void onChampionInfo(NetDispatcher* dispatch, MessageBase* message);
    void onChampionCount(NetDispatcher* dispatch, MessageBase* message);
    void onChampionTopRank(NetDispatcher* dispatch, MessageBase* message);
    void onChampionRecord(NetDispatcher* dispatch, MessageBase* message);
};

// The arena points a rank earns a day: floor(`point`(rank)) of the last row of
// `ChampionRankPrizeConfig` whose `rankUp` to `rankDown` holds the rank; 0 when none does.
int64_t championRankPrize(int64_t rank);

// The record of WINDOW_ANIMATION_STATE: a window's opening animation starts (true) or ends (false).
struct WindowAnimationStateEvent {
    static Value New(const std::string& windowName, bool playing);
};

// Defines the arena object's class under RecordingActivity (the layer's start).
void defineChampionClasses();

}  // namespace rpg
