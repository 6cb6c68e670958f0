#pragma once
#include "game/logic/systems/AbsoZone.h"
#include "game/logic/systems/FogForest.h"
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
    Value getPreVideoList() const { return videos_; }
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
public:
    // The event's times {startTime, closeTime} in server seconds, or nil before the server told.
    Value getActTime() const { return actTime_; }
    void setActTime(const Value& times) { actTime_ = times; }
    // Whether a cross-server event is scheduled.
    bool isThereActive() const { return thereActive_; }
    void setThereActive(bool scheduled) { thereActive_ = scheduled; }

private:
    Value actTime_;
    bool thereActive_ = false;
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

    // ---- the hub's server news, the match tree and the point list (GlobalLegionWar.cpp)
public:
    void init(Args& args);
    void destory();

    // The knock-out tree as last told: a list of nodes {deep, index, legionId, legionIcon, legionName,
    // sName} in no order, or nil before the server told.
    Value getMatchTree() const { return matchTree_; }
    void setMatchTree(const Value& tree) { matchTree_ = tree; }
    // The players ranked by their war points {id, name, body, level, score}: a list the caller may
    // sort in place (empty before the first answer).
    Value getPointList() const { return pointList_; }
    void setPointList(const Value& list) { pointList_ = list.isTable() ? list : Value::table(); }

    // The server's news, each record checked whole before anything changes; the windows that show
    // it are told by their direct refresh operations.
    // FACTIONWARSERVER_STAGE {globalStage 0 to 4, taotaiStart, juesaiStart}: the hub's updateWnd.
    bool takeGlobalStage(const Value& record);
    // FACTIONWARSERVER_MATCHTREE {tree}: the match tree's updateWnd.
    bool takeMatchTree(const Value& record);
    // FACTIONWARSERVER_ALL_SCORES {list}: the point list's updateWnd.
    bool takePointList(const Value& record);
    // FACTIONWARSERVER_SCORES_INFO {myLegionScoresList, otherLegionScoresList}: on the war map, the
    // war scores window shows (or repaints its bar and rows when it is shown already).
    bool takeGlobalScores(const Value& record);

private:
    void onGlobalStageNews(const Value& record) { takeGlobalStage(record); }
    void onGlobalTreeNews(const Value& record) { takeMatchTree(record); }
    void onGlobalPointNews(const Value& record) { takePointList(record); }
    void onGlobalScoresNews(const Value& record) { takeGlobalScores(record); }

    bool listeningGlobal_ = false;
    Value matchTree_;
    Value pointList_ = Value::table();
};

// The monster siege (`ActivityDefine::MonAggress`).
class MonAggressActivity : public RecordingActivity {
    RPG_CLASS(MonAggressActivity)
public:
    // Asks to end the hero's revive wait for diamonds, from the wait dialog `window` (or the display).
    void quickRestore(const Object* window = nullptr) { noteWithWindow("quickRestore", window); }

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
    // The damage ranking, best first ({playerName, scorse, body, playerId} each).
    Value getRankList() const { return ranks_; }
    void setRankList(const Value& list) { ranks_ = list.isTable() ? list : Value::table(); }

private:
    int64_t openLeft_ = 0;
    Value actInfo_ = Value::table();
    int64_t nextBoss_ = 0;
    Value ranks_ = Value::table();

    // ---- the siege map (WorldBossSiege.cpp): what its display, entrust and inspire dialogs read,
    // kept from the server's MONSTER_SIEGE_STATE records.
public:
    void init(Args& args);
    void destory();

    int64_t getOpenTime() const { return actInfo_.get("openTime").toInteger(); }
    int64_t getCurBossId() const { return actInfo_.get("bossId").toInteger(); }
    int64_t getCurRound() const { return actInfo_.get("round").toInteger(); }
    // {bossHp, bossMaxHp} of the boss up now.
    Value getBossHp() const { return bossHp_; }
    void setBossHp(int64_t hp, int64_t maxHp) { bossHp_ = Value::record({{"bossHp", hp}, {"bossMaxHp", maxHp}}); }
    // {cellX}: the boss's map column; cellX absent while not told.
    Value getBossPos() const { return bossPos_; }
    void setBossPos(const Value& cellX) { bossPos_ = cellX.isNil() ? Value::table() : Value::record({{"cellX", cellX}}); }
    // The live top list {name, scorse, bossMHP} in rank order.
    Value getCrrentRank() const { return topList_; }
    void setCrrentRank(const Value& list) { topList_ = list.isTable() ? list : Value::table(); }
    // {myRank, myScorse, sumScorse}.
    Value getMySumScorse() const { return myScore_; }
    void setMySumScorse(int64_t rank, int64_t score, int64_t sum) {
        myScore_ = Value::record({{"myRank", rank}, {"myScorse", score}, {"sumScorse", sum}});
    }
    // Whether the hero is on the siege map (a record's `inside`: 1 shows the display, 0 hides it).
    bool isInside() const { return inside_; }
    // Held set while the hero waits to revive or is asked whether to leave.
    void setFreezeUp(bool on) { freezeUp_ = on; }
    bool isFreezeUp() const { return freezeUp_; }
    // The entrust options and the automatic fight.
    bool getAutoRestore() const { return autoRestore_; }
    void setAutoRestore(bool on) { autoRestore_ = on; }
    bool getAutoInspire() const { return autoInspire_; }
    void setAutoInspire(bool on) { autoInspire_ = on; }
    bool getAutoShowSkill() const { return autoShowSkill_; }
    void setAutoShowSkill(bool on) { autoShowSkill_ = on; }
    bool getAutoFight() const { return autoFight_; }
    void setAutoFight(bool on) { autoFight_ = on; }
    // Acts on the four flags.
    void startEntrust() { note("startEntrust"); }
    // Asks to buy the next inspire level.
    void upSkillLevel() { note("upSkillLevel"); }

    // A MONSTER_SIEGE_STATE record, checked whole before anything changes: openTime, round, bossId,
    // nextBossTime, bossHp, bossMaxHp, cellX, myRank, myScorse, sumScorse, inside (whole numbers, each
    // optional), buff (a known buff key or "") and topList ({name, scorse, bossMHP} each). The display
    // then hears each part that came.
    bool takeSiegeState(const Value& record);

private:
    void onSiegeNews(const Value& record) { takeSiegeState(record); }

    bool listening_ = false;
    bool inside_ = false;
    Value bossHp_ = Value::record({{"bossHp", 0}, {"bossMaxHp", 0}});
    Value bossPos_ = Value::table();
    Value topList_ = Value::table();
    Value myScore_ = Value::record({{"myRank", 0}, {"myScorse", 0}, {"sumScorse", 0}});
    bool freezeUp_ = false;
    bool autoRestore_ = false, autoInspire_ = false, autoShowSkill_ = false, autoFight_ = false;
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
