#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"
#include "game/logic/Defines.h"                // objectType, state_type
#include "game/logic/scene/ActorServices.h"  // fightSide
#include "game/logic/scene/SceneManagers.h"  // GetFightActor, GetFightActorByPos

namespace rpg {

class FightActor;

// The kinds of battle (`getCurFightType`'s first value).
namespace opFightType {
inline constexpr int FIGHT_TYPE_COMMON = 1;  // a story stage
inline constexpr int FIGHT_TYPE_DAILY = 2;   // daily activities, the sky tower's floors among them
inline constexpr int FIGHT_TYPE_CHAMPION = 3;
inline constexpr int FIGHT_TYPE_PK = 4;
inline constexpr int FIGHT_TYPE_RECRUIT = 5;
inline constexpr int FIGHT_TYPE_TASK = 6;
inline constexpr int FIGHT_TYPE_EVENT = 7;
inline constexpr int FIGHT_TYPE_FOREST = 8;
inline constexpr int FIGHT_TYPE_DEADFIELD = 9;
inline constexpr int FIGHT_TYPE_WORLDBOSS = 10;
inline constexpr int FIGHT_TYPE_RELIC = 11;
inline constexpr int FIGHT_TYPE_MINIRELICMINE = 12;
inline constexpr int FIGHT_TYPE_WUDOU = 13;
inline constexpr int FIGHT_TYPE_WUDOUTEAM = 14;
inline constexpr int FIGHT_TYPE_GLOBALLEGION = 15;  // a battle of the cross-server legion war
}  // namespace opFightType

// Formation places of a side: 1 to 3 the front row, 4 to 6 the back row; place 7 of the left side
// is the hero's own wing fighter.
inline constexpr int PET_COUNT = 6;
inline constexpr int WING_FIGHTER_POS = 7;

// Whether a side is one of the two, and a place one a fighter of that side may stand on. The battle
// logic ignores anything else with an error line.
bool isFightSide(int side);
bool isFightPos(int side, int pos);

// A fighter's quality as the panel frames it: pets by their `Quality`, anything else as `no`.
namespace opPetQuality {
inline constexpr int no = 0;
}  // namespace opPetQuality
// The head frame of a fighter by quality (opPetQuality::no: the plain frame of a non-pet).
std::string FightPetQualityImage(int64_t quality);

// One fighter as a scripted battle places it.
struct FighterSetup {
    int side = 0;
    int pos = 0;
    int64_t combatId = 0;
    int64_t roleId = 0;  // its owner's role id
    int64_t entry = 0;
    int typeId = 0;      // objectType::OBJECT_TYPE_PET for pets
    std::pair<int64_t, int64_t> hp{100, 100};
    std::pair<int64_t, int64_t> rp{0, 100};
};

// What a battle is, set before it starts.
struct FightSetup {
    int fightType = opFightType::FIGHT_TYPE_COMMON;
    int stageId = 0;
    bool video = false;         // a replay
    bool clientFighting = false;  // a client-side scripted battle (the tutorial's)
    int selfSide = 0;           // 0: the left side
};

// The battle shown: its kind, replay flag, fight clock, suspension and end, the calls waiting for its
// end, and its fighters (actors of the scene, found with GetFightActor / GetFightActorByPos).
//
// A battle runs from setFight(true) to setFight(false); the combat state's entry and exit
// (StateManager, state_type::COMBAT_BASE_STATE) show and hide its screens. startFight and leaveFight
// do both in order. While a battle runs, the fight clock follows the frames: fightTime always,
// realFightTime (the clock cool-downs and the countdown read) only while the show is not suspended
// and the battle is not ending. advanceFightTime moves both at once.
class FightSystem : public GameSystem {
    RPG_CLASS(FightSystem)
public:
    using EndFightHandler = std::function<void(Object* owner, const Value& param)>;

    void destory();
    void clearState() override;
    // Plays the stored fight `fightId` of the hero again (the developer's "@playFight"): asks the
    // server for its replay, which comes as a `video` battle.
    void showClientFight(int64_t fightId);
    void registerAnswers() override;

    // The battle requests; each refuses a value its field cannot hold with an Error line (false).
    // Sends the battle command of the fight `fightId` (C2G_FIGHT_CMD).
    bool sendFightCmd(int64_t fightId, bool waitAnswer = false);
    // Enters the stage `index` (C2G_FIGHT_ENTER_CAMPAIGN).
    bool sendFightEnterCampaign(int64_t index, bool waitAnswer = false);
    // Sweeps the stage `campaignId` `weapCount` times (C2G_CHAMPION_WEAP).
    bool sendChampionWeap(int64_t campaignId, int64_t weapCount, bool waitAnswer = false);

    bool isFight() const { return fighting_; }
    // Starts or ends the battle (tests set it directly): fires COMBAT_BEGIN or COMBAT_END, and an end
    // runs the waiting calls once each, in the order given. A start sets the fight clock to 0 and
    // clears the ending and suspension.
    void setFight(bool fighting);
    // Runs `handler(owner, param)` once the current battle has ended; at once when none runs. A call
    // whose owner is gone by then is skipped.
    void addEndFightHandler(EndFightHandler handler, Object* owner, const Value& param = Value());

    // ---- a scripted battle ----
    // Takes the setup, starts the battle (setFight(true)) and enters the combat state. Place the
    // fighters before, so the screens find them when they show.
    void startFight(const FightSetup& setup);
    // Leaves the combat state for `nextState`, ends the battle and removes its fighters.
    void leaveFight(int nextState);
    // Makes and places a fighter and fires COMBAT_FIGHTER_ADD; a bad side or place, or a combat id
    // already standing, is ignored with an error line (null).
    FightActor* placeFighter(const FighterSetup& setup);
    // Deletes every fighter of the battle.
    void removeFighters();

    // ---- what the screens read ----
    bool isFightVideo() const { return setup_.video; }
    bool isClientFighting() const { return setup_.clientFighting; }
    bool isFightEnding() const { return ending_; }
    // (fight type, stage id).
    std::pair<int, int> getCurFightType() const { return {setup_.fightType, setup_.stageId}; }
    // (fightTime, realFightTime) in milliseconds.
    std::pair<int64_t, int64_t> getCurFightTime() const { return {fightTime_, realFightTime_}; }
    int getSelfFightSide() const;
    // Automatic casting of ultimates: the player's automatic-play choice (CampaignSystem), never in
    // a replay.
    bool isAutoShowSkill() const;
    bool isFightSuspending() const { return suspended_; }
    // While a skill's show holds the battle.
    bool isPauseSkill() const { return pauseSkill_; }

    // ---- what the screens drive ----
    // Suspends (true) or resumes the battle's show; the fight clock's second value stands meanwhile.
    void suspendFightShow(bool flag) { suspended_ = flag; }
    // Ends the battle's show at once (the replay's skip): marks it ending and fires COMBAT_SHOW_END;
    // leaving the battle is then up to the battle logic. Nothing when no battle runs or it is ending.
    void forceEndFight();
    int forceEndCount() const { return forceEnds_; }

    // ---- the battle logic's own changes (and tests') ----
    void setFightEnding(bool ending) { ending_ = ending; }
    void setPauseSkill(bool paused) { pauseSkill_ = paused; }
    // The hero's wing-skill point pool for this battle (0 until told), and whether the battle is being
    // played on screen (the wing-skill bar casts only then).
    int64_t getFunnalPoint() const { return funnalPoint_; }
    void setFunnalPoint(int64_t points) { funnalPoint_ = points; }
    bool isShowingFight() const { return fighting_ && !showHidden_; }
    void setShowingFight(bool showing) { showHidden_ = !showing; }
    void setFightVideo(bool video) { setup_.video = video; }
    void setClientFighting(bool on) { setup_.clientFighting = on; }
    void setCurFightType(int fightType, int stageId = 0) { setup_.fightType = fightType, setup_.stageId = stageId; }
    // The arena opponent's record of the battle (its `id` is read; 0 for a player without a card), or
    // nil when the battle has none.
    Value getPlayerInfo() const { return playerInfo_; }
    void setPlayerInfo(const Value& record) { playerInfo_ = record; }
    // The stored replays asked for with GetFightVideo, {videoId, roleId} each, in order.
    const std::vector<Value>& fightVideos() const { return fightVideos_; }
    void noteFightVideo(const Value& request) { fightVideos_.push_back(request); }
    // Moves the fight clock on by `ms` (both values; the second only while not suspended or ending).
    void advanceFightTime(int64_t ms);
    // The show is over (its last action played): fires COMBAT_SHOW_END.
    void endFightShow();

    // What the battle shows over the fighters, through the window hooks: the start effect of a replay,
    // a cast skill (its board, and the cut-in's event for an ultimate), a combo hit with the combo's
    // total so far, and an award text over a fighter.
    void playStartEffect();
    void castSkill(int64_t skillId, int64_t entryId);
    void showDoubleHit(double point, double sum);
    void showAwardInfo(const std::string& content, const std::string& color, FightActor* actor);

    // The answer handlers (G2C_FIGHT_*), each checking the whole answer before it changes a fighter.
    void onFighterAdd(NetDispatcher*, MessageBase*);
    void onFighterUpdate(NetDispatcher*, MessageBase*);
    void onFighterDead(NetDispatcher*, MessageBase*);
    void onFighterBuff(NetDispatcher*, MessageBase*);

    // ---- a battle the server fights ----
    // G2C_FIGHT_START places the fighters and starts the battle (a battle still shown is left first);
    // each G2C_FIGHT_ROUND that is not the last asks for the next round (C2G_FIGHT_ROUND) once the
    // round has been shown for kRoundShowMs of the fight clock; G2C_FIGHT_SKILL shows a cast ultimate;
    // G2C_FIGHT_RESULT ends the show and announces COMBAT_FIGHT_WIN or COMBAT_FIGHT_LOST with the
    // fight record, whose continuation leaves the battle for the live state; G2C_FIGHT_REFUSED ends
    // the wait of a refused request. Answers of another battle than the one shown are dropped.
    static constexpr int64_t kRoundShowMs = 1200;
    uint32_t serverFightId() const { return serverFightId_; }
    int32_t shownRound() const { return shownRound_; }
    // The fight record of the last result (nil before one).
    const Value& lastFightRecord() const { return lastRecord_; }
    void onFightStart(NetDispatcher*, MessageBase*);
    void onFightRound(NetDispatcher*, MessageBase*);
    void onFightSkill(NetDispatcher*, MessageBase*);
    void onFightResult(NetDispatcher*, MessageBase*);
    void onFightRefused(NetDispatcher*, MessageBase*);
    // The continuation of a result window: leaves the battle of that id for the live state, once.
    void leaveServerFight(uint32_t fightId);

private:
    void onClockTick(double ms);
    void stopClock();

    struct Waiting {
        EndFightHandler handler;
        ObjectRef owner;
        bool hasOwner;
        Value param;
    };
    bool fighting_ = false;
    std::vector<Waiting> waiting_;
    FightSetup setup_;
    bool ending_ = false;
    bool suspended_ = false;
    bool pauseSkill_ = false;
    int64_t fightTime_ = 0;
    int64_t realFightTime_ = 0;
    double clockRest_ = 0;
    int clockTimer_ = 0;
    int forceEnds_ = 0;
    int64_t funnalPoint_ = 0;
    bool showHidden_ = false;
    std::vector<ObjectRef> fighters_;
    Value playerInfo_;
    std::vector<Value> fightVideos_;
    uint32_t serverFightId_ = 0;
    int32_t shownRound_ = 0;
    int64_t roundDueAt_ = -1;  // realFightTime at which the next round is asked for; -1: none
    Value lastRecord_;
};

// Fetches and plays a stored battle replay (C2G_FIGHT_VIDEO); the request is also kept in
// FightSystem::fightVideos(). Fires COMBAT_FIGHT_VIDEO_APPLY at once; the battle logic fires
// COMBAT_FIGHT_VIDEO_BEGIN when the replay starts.
void GetFightVideo(const Value& videoId, const Value& roleId);
// A cross-server replay: kept beside the local ones with `global` true.
void GetGlobalFightVideo(const Value& videoId, const Value& roleId);

}  // namespace rpg
