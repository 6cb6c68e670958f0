#pragma once
#include "game/logic/systems/AbsoZone.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/SealedGround.h"

namespace rpg {

// The activity objects of the timed events. Each is made from the server's announcement like the
// others (ActivitySystem) and holds its times and `info`; each keeps the calls its pages make
// ("setTips false", "beginStart"), and an event's screens add what else they
// call.

// The world quiz (`ActivityDefine::AnswerQuestion`).
class AnswerQuestionActivity : public RecordingActivity {
    RPG_CLASS(AnswerQuestionActivity)
public:
    // The flag its page hands over before a state query (false) and before the player's entry
    // (true); what it means is the quiz's own.
    void setTips(bool flag) {
        note(flag ? "setTips true" : "setTips false");
        tips_ = flag;
    }
    bool getTips() const { return tips_; }
    // Joins the quiz (its page's Enter), and leaves it (its map screen).
    void beginStart();
    void beginStop();

private:
    bool tips_ = false;
};

// The solo tournament (`ActivityDefine::Warfare`).
class WarfareActivity : public RecordingActivity {
    RPG_CLASS(WarfareActivity)
public:
    // The tournament's stage record as last told {stage, leftTime, matchRound} (WUDOU_STAGE), or nil
    // before any.
    Value getStage() const { return stage_; }
    void setStage(const Value& stage) { stage_ = stage; }
    // The last season's replays and ranking (lists; empty before the server told).
    Value getVideoList() const { return videos_; }
    void setVideoList(const Value& list) { videos_ = list; }
    Value getRankList() const { return ranks_; }
    void setRankList(const Value& list) { ranks_ = list; }

    // ---- the hub, the lists and the room
public:
    // The hub's record {stage, applyCount, championId, chamName, chamBody, chamLevel} (teams: the
    // three champions' fields with 1 to 3 appended and `lastCham`), or nil before the server told.
    Value getStageInfo() const { return stageInfo_; }
    void setStageInfo(const Value& info) { stageInfo_ = info; }
    // Whether the hero (teams: the hero's team) is registered, and once out of the matches.
    bool isApply() const { return apply_; }
    void setApply(bool apply) { apply_ = apply; }
    bool isFailWar() const { return failWar_; }
    void setFailWar(bool failed) { failWar_ = failed; }
    // False once the entrant no longer stands in the bracket.
    bool isOnWarStage() const { return onWarStage_; }
    void setOnWarStage(bool on) { onWarStage_ = on; }
    // The entrant's ready mark: nil (not told) counts as ready, as true does.
    Value isReadyToFight() const { return ready_; }
    void setReadyToFight(const Value& ready) { ready_ = ready; }
    // The registered entrants and the entrants one may bet on, in the server's order; the bet's id.
    Value getApplyList() const { return applyList_; }
    void setApplyList(const Value& list) { applyList_ = list.isTable() ? list : Value::table(); }
    Value getPlayerList() const { return playerList_; }
    void setPlayerList(const Value& list) { playerList_ = list.isTable() ? list : Value::table(); }
    Value getBetPlayerId() const { return betId_; }
    void setBetPlayerId(const Value& id) { betId_ = id; }
    // The present pairing {isWait, leftTime, targetId, targetBody, targetLevel, targetName,
    // targetReady, myWinCount, emWinCount} (teams: three of each side), or nil while none is held.
    Value getPrepareInfo() const { return prepare_; }
    void setPrepareInfo(const Value& info) { prepare_ = info; }
    // WAR_WAITTING_STATE of the entrant.
    int getWarState() const { return warState_; }
    void setWarState(int state) { warState_ = state; }
    // The tournament formation (slot 1 to 6 to pet entry, a missing slot empty) and the pets'
    // remaining health (pet entry to a record whose first value is the health left).
    Value getWarfareQueue() const { return queue_; }
    void setWarfareQueue(const Value& queue) { queue_ = queue.isTable() ? queue : Value::table(); }
    Value getTearQueue() const { return tear_; }
    void setTearQueue(const Value& tear) { tear_ = tear.isTable() ? tear : Value::table(); }
    // A pet's state for the formation editor {visible, enable, message}: barred, with
    // "SKYTOWER_BUXIAJINZHI", once its health left is 0 or less; a pet without a record is fit.
    Value petFightState(int64_t entry) const;
    // Whether the tournament runs now (tests set it).
    bool isStart() const { return started_; }
    void setStart(bool started) { started_ = started; }

private:
    Value stage_;
    Value videos_ = Value::table();
    Value ranks_ = Value::table();
    Value stageInfo_;
    bool apply_ = false;
    bool failWar_ = false;
    bool onWarStage_ = true;
    Value ready_;
    Value applyList_ = Value::table();
    Value playerList_ = Value::table();
    Value betId_;
    Value prepare_;
    int warState_ = 0;
    Value queue_ = Value::table();
    Value tear_ = Value::table();
    bool started_ = false;

    // ---- the point shop
public:
    // The hero's tournament points as last told (WARFARE_POINT), 0 before.
    int64_t getWarfarePoint() const { return warfarePoint_; }
    void setWarfarePoint(int64_t point) { warfarePoint_ = point; }
    // Asks for the points: C2G_WUDOU_QUERY_POINT, C2G_WUDOUTEAM_QUERY_POINT or
    // C2G_WUDOUSERVER_QUERY_POINT by the object's kind.
    void queryWarfarePoint();

private:
    int64_t warfarePoint_ = 0;
};

// The tournament of teams of three (`ActivityDefine::TeamWarfare`).
class TeamWarfareActivity : public WarfareActivity {
    RPG_CLASS(TeamWarfareActivity)
public:
    // Opens the tournament's team screen.
    void enterWudouFrame() { note("enterWudouFrame"); }
    // The team room's pet check of the pick window: a pet without health left is barred.
    Value onTeamPetLimit(int64_t entry) const { return petFightState(entry); }
};

// The cross-server tournament (`ActivityDefine::GlobalWarfare`).
class GlobalWarfareActivity : public WarfareActivity {
    RPG_CLASS(GlobalWarfareActivity)
};

// The cross-server legion war (`ActivityDefine::GlobalLegion`): a legion-war map like the home one.
class GlobalLegionActivity : public LegionWarfareActivity {
    RPG_CLASS(GlobalLegionActivity)

    // ---- the cross-server hub
public:
    // The cross-server war's record, or nil before the server told.
    Value getGlobalInfo() const { return globalInfo_; }
    void setGlobalInfo(const Value& info) { globalInfo_ = info; }

private:
    Value globalInfo_;
};

// The monster siege (`ActivityDefine::MonAggress`).
class MonAggressActivity : public RecordingActivity {
    RPG_CLASS(MonAggressActivity)
public:
    // Asks to end the hero's revive wait for diamonds, from the wait dialog `window`.
    void quickRestore(const Object* window) { noteWithWindow("quickRestore", window); }

    // ---- the entry page
public:
    // Seconds until the siege opens (0 or below: open or not coming).
    int64_t getActivityOpenLeft() const { return openLeft_; }
    void setActivityOpenLeft(int64_t left) { openLeft_ = left; }
    // The siege's info {openTime, round, bossId}: always a record.
    Value getActInfo() const { return actInfo_; }
    void setActInfo(const Value& info) { actInfo_ = info.isTable() ? info : Value::table(); }
    // The server time the next boss comes; 0 while the wave's boss attacks.
    int64_t getNextBossTime() const { return nextBoss_; }
    void setNextBossTime(int64_t at) { nextBoss_ = at; }
    // The damage ranking, best first ({name, damage} each).
    Value getRankList() const { return ranks_; }
    void setRankList(const Value& list) { ranks_ = list; }

private:
    int64_t openLeft_ = 0;
    Value actInfo_ = Value::table();
    int64_t nextBoss_ = 0;
    Value ranks_ = Value::table();
};

// The misty forest (`ActivityDefine::MiWuSenLin`).
class MiWuSenLinActivity : public RecordingActivity {
    RPG_CLASS(MiWuSenLinActivity)
};

// Tells the game logic the hero enters (StartActivity) or leaves (StopActivity) an activity's own
// screen; the activity's object notes "StartActivity" or "StopActivity".
void StartActivity(const std::string& id);
void StopActivity(const std::string& id);

// The activity host's update of one page (ActivityFrame:updateWnd), when the host shows.
void UpdateActivityPage(const std::string& page);

// Defines the classes above (the layer's start, after defineHudActivityClasses).
void defineTimedActivityClasses();

}  // namespace rpg
