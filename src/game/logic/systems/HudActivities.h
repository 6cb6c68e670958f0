#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "core/Value.h"
#include "game/logic/systems/MapActivities.h"

namespace rpg {

// The activity objects the head card and the dynamic buttons ask about: whether the hero stands
// where players may fight, and whether the free stamina may be claimed. The activities' own
// code will ask the server; until then the tests and the server set the flags, and each keeps
// the calls it got ("onClickPkPlayer 7", "PkRobot 7").

// Shared by the maps where players fight: whether the hero is on the activity's map.
class PkMapActivity : public RecordingActivity {
    RPG_CLASS(PkMapActivity)
public:
    void setInside(bool inside) { inside_ = inside; }

protected:
    bool inside_ = false;
};

// The legion-war map (`ActivityDefine::LegionWarfare`) and the cross-server one (`GlobalLegion`).
class LegionWarfareActivity : public PkMapActivity {
    RPG_CLASS(LegionWarfareActivity)
public:
    bool getIsEnterMap() const { return inside_; }
    void onClickPkPlayer(const Value& id) { note("onClickPkPlayer " + id.toString()); }
    // The war's page shows (onStart) and hides (onStop); the player's choices on it.
    // onStart also asks the server for the war's status (LEGION_WARFARE_STATUS, then
    // LEGION_WARFARE_GET_STATUS).
    void onStart();
    void onStop() { note("onStop"); }
    void sendMsgToApplyWar() { note("sendMsgToApplyWar"); }
    // The two modes' buttons: each asks for its mode's state, and the answer shows the champion
    // mode's bracket or the knock-out round's start screen.
    void enterChampionModel();
    void enterOutModel();
    // The war's status code and the server time of its next change (0: none), as last told.
    std::pair<int, int64_t> getCurLegionWarStatus() const { return {status_, nextChange_}; }
    void setCurLegionWarStatus(int status, int64_t nextChange) { status_ = status, nextChange_ = nextChange; }

private:
    int status_ = 0;
    int64_t nextChange_ = 0;

    // ---- the war itself: the round, its map, the lists (LegionWarfareWar.cpp). The home object
    // takes the server's news of the war; the cross-server object is told by its hub's code (and
    // by tests) through the setters.
public:
    void init(Args& args);
    void destory();

    // The round as last told: status, nextStatusTime, myLegionInfo, otherLegionInfo (each side
    // {id, name, icon, memberCount, score, winType}). Always a record; any field may be absent.
    Value getReadyInfo() const { return readyInfo_; }
    void setReadyInfo(const Value& info) { readyInfo_ = info.isTable() ? info : Value::table(); }
    // Seconds until the hero may revive on the war map (0 once the wait is over), or nil while the
    // hero has no revive state: read from the save record factionWarWait (server seconds).
    Value getPlayerOpStatus() const;
    // The server second the senior's time ends, or nil.
    Value getSeniorTime() const { return seniorTime_; }
    void setSeniorTime(const Value& at) { seniorTime_ = at; }
    // The revive window and the walk to the map's leave NPC: noted until they are built.
    void showWaitTimeFrame() { note("showWaitTimeFrame"); }
    void FindLeaveNpc() { note("FindLeaveNpc"); }
    // Asks for the round (the start screen shows the answer) and for the hero's entry to its map.
    void sendMsgToGetReadyInfo();
    void sendMsgToEnterMap();
    // The members of the hero's legion with their war scores {id, name, body, level, score}: a list
    // the caller may sort in place (empty before the first answer).
    Value getLegionScoreList() const { return legionScores_; }
    void setLegionScoreList(const Value& list) { legionScores_ = list.isTable() ? list : Value::table(); }
    void sendMsgToGetLegionScoreList();
    // The champion mode's bracket: rounds 4, 2 and 1 to lists of {id, icon, name}; nil before an answer.
    Value getChampionInfoList() const { return championInfo_; }
    void setChampionInfoList(const Value& info) { championInfo_ = info; }
    void sendMsgToGetChampionInfo();
    bool getMyLegionIsJoinChampion() const { return joinChampion_; }
    void setMyLegionIsJoinChampion(bool join) { joinChampion_ = join; }
    void enterChampionMap();
    // The knock-out mode's applicants {name, icon, force}, a list the caller may sort in place.
    Value getApplyList() const { return applyList_; }
    void setApplyList(const Value& list) { applyList_ = list.isTable() ? list : Value::table(); }
    void sendMsgToGetApplyList();
    // The two legions' member scores {myLegionScoresList, otherLegionScoresList}, or nil.
    Value getScoresInfoList() const { return scoresInfo_; }
    void setScoresInfoList(const Value& info) { scoresInfo_ = info; }
    void sendMsgToGetScoresInfo();
    // The add-flag notice's answer.
    void sendMsgToAddFlag();

    // The server's news of the war, each record checked whole before anything changes.
    bool takeReadyInfo(const Value& record);
    bool takeLegionScoreList(const Value& record);
    bool takeChampionInfo(const Value& record);
    bool takeApplyList(const Value& record);
    bool takeScoresInfo(const Value& record);
    bool takeEnterMap(const Value& record);
    // The war's call to add the flag (FACTIONWAR_FLAG_NOTICE {str1, str2}, texts or absent): the
    // notice window shows both lines (LegionWarfareChampionFrame setShowStrAndShow), for the home war.
    bool takeFlagNotice(const Value& record);

private:
    bool isGlobal() const;
    void onReadyNews(const Value& record) { takeReadyInfo(record); }
    void onScoreNews(const Value& record) { takeLegionScoreList(record); }
    void onChampionNews(const Value& record) { takeChampionInfo(record); }
    void onApplyNews(const Value& record) { takeApplyList(record); }
    void onScoresNews(const Value& record) { takeScoresInfo(record); }
    void onEnterNews(const Value& record) { takeEnterMap(record); }
    void onFlagNews(const Value& record) { takeFlagNotice(record); }

    bool listening_ = false;
    bool openStart_ = false, openBracket_ = false;
    Value readyInfo_ = Value::table();
    Value seniorTime_;
    Value legionScores_ = Value::table();
    Value championInfo_;
    bool joinChampion_ = false;
    Value applyList_ = Value::table();
    Value scoresInfo_;
};

// The maze palace (`ActivityDefine::PuzzlePalace`): inside while fighting is allowed.
class PuzzlePalaceActivity : public PkMapActivity {
    RPG_CLASS(PuzzlePalaceActivity)
public:
    bool isActivityAndCanFight() const { return inside_; }
    void onClickFightPlayer(const Value& id) { note("onClickFightPlayer " + id.toString()); }
    // Whether the maze palace runs now (the server tells; tests set it), inside or not.
    bool isStart() const { return started_; }
    void setStart(bool started) { started_ = started; }
    // Entering from the page and leaving: requestStart (at each show of the page) asks for the best
    // climb (C2G_PUZZLE_PALACE_INFO), sendMsgToStart (its enter button) enters the palace
    // (C2G_PUZZLE_PALACE_ENTER), requestStop (the HUD's leave button) leaves it
    // (C2G_PUZZLE_PALACE_LEAVE); MapEventSystem takes the answers.
    void requestStart();
    void sendMsgToStart();
    void requestStop();

private:
    bool started_ = false;

    // ---- what the palace's map screens read and ask (the HUD, its skill bar and the prize popup)
public:
    // The palace's record as last told: activityEndTime, activityStage, curFloor, havePrize, mySkill,
    // getSkill. A table always (empty before any); a new record refreshes the HUD when it shows.
    Value getActivityData() const { return activityData_; }
    void setActivityData(const Value& data);
    // The move cooldown: whether the hero may not move, the figure shown and the price of clearing it.
    std::tuple<bool, Value, Value> isActivityAndMoveCD() const { return {noMove_, moveCD_, needRMB_}; }
    void setMoveCD(bool noMove, const Value& moveCD, const Value& needRMB) {
        noMove_ = noMove, moveCD_ = moveCD, needRMB_ = needRMB;
    }
    // A skill's record: kind 1 the hero's own skill (no id), kind 2 the picked-up skill of that id;
    // nil when none is known.
    Value getSkillConfigByType(int kind, const Value& id = Value()) const;
    void setSkillConfig(int kind, const Value& id, const Value& record);
    // The hero's current palace buff (field 2 its end in server seconds, showBuffData {name, image}),
    // or nil; and the list of buffs (empty when none).
    Value getCurBuffInfo() const { return curBuff_; }
    Value getHaveBuffList() const { return buffList_; }
    void setBuffs(const Value& current, const Value& list) {
        curBuff_ = current, buffList_ = list.isTable() ? list : Value::table();
    }
    // The next floor that carries a prize and its prize list (cells 1 to 6).
    std::pair<Value, Value> getNextPrizeInfo() const { return {nextPrizeFloor_, nextPrizeList_}; }
    void setNextPrizeInfo(const Value& floor, const Value& prizes) { nextPrizeFloor_ = floor, nextPrizeList_ = prizes; }
    // The HUD's asks: a skill (0 the own, 1 or 2 a picked-up one), clearing the move cooldown, the
    // waiting floor prize.
    void sendMsgToUseSkill(int index) { note("sendMsgToUseSkill " + std::to_string(index)); }
    void sendMsgToClearEnterCD() { note("sendMsgToClearEnterCD"); }
    void sendMsgToGetPrize() { note("sendMsgToGetPrize"); }

private:
    Value activityData_ = Value::table();
    bool noMove_ = false;
    Value moveCD_ = 0, needRMB_ = 0;
    Value skills_ = Value::table();
    Value curBuff_;
    Value buffList_ = Value::table();
    Value nextPrizeFloor_, nextPrizeList_;

    // ---- the entry page
public:
    // The best climb so far {name, body, floor} (name empty: none yet), or nil before the server told.
    Value getBestRecord() const { return bestRecord_; }
    void setBestRecord(const Value& record) { bestRecord_ = record; }

private:
    Value bestRecord_;
};

// The trial field play (`ActivityDefine::TestBrokenHistory`).
class TestBrokenHistoryActivity : public PkMapActivity {
    RPG_CLASS(TestBrokenHistoryActivity)
public:
    bool GetIsTestPaly() const { return inside_; }
    // A fight against a trial robot; the robot {body, name, level} is kept for the battle's result.
    void PkRobot(const Value& player) {
        note("PkRobot " + player.get("id").toString());
        robot_ = player;
    }
    const Value& pkRobot() const { return robot_; }

private:
    Value robot_;
};

// The robot opponent of the trial field play's last fight, or nil.
Value GetPkRobot();

// The light temple (`ActivityDefine::LightTemple`): inside while it runs.
class LightTempleActivity : public PkMapActivity {
    RPG_CLASS(LightTempleActivity)
public:
    bool isStart() const { return inside_; }
    void sendMsgPKPlayer(const Value& player) { note("sendMsgPKPlayer " + player.get("id").toString()); }
    // Asks to enter the temple (its page's Enter) and to leave it (its map screen).
    void requestStart();
    void requestStop();
    // The statue pieces a player holds, {big, small}, or nil when the server told of none.
    Value getBuffInfoByID(const Value& roleId) const { return buffs_.get(roleId.toString()); }
    void setBuffInfo(const Value& roleId, const Value& pieces) { buffs_.set(roleId.toString(), pieces); }

private:
    Value buffs_ = Value::table();

    // ---- what the temple's map screen reads
public:
    // The players on the map and the server time of the map's next refresh.
    std::pair<Value, Value> getMapInfo() const { return {mapCount_, nextRefresh_}; }
    void setMapInfo(const Value& count, const Value& nextRefresh) { mapCount_ = count, nextRefresh_ = nextRefresh; }
    // The hero's own record {big, small, gauge}, or nil.
    Value getBuffInfo() const { return heroBuff_; }
    void setHeroBuffInfo(const Value& record) { heroBuff_ = record; }

private:
    Value mapCount_ = 0, nextRefresh_ = 0;
    Value heroBuff_;
};

// The camp war (`ActivityDefine::CampWar`): inside while it runs.
class CampWarActivity : public PkMapActivity {
    RPG_CLASS(CampWarActivity)
public:
    bool isStart() const { return inside_; }
    // The note its page leaves that the server reported the war open.
    void setServerOpen(bool open) {
        note(open ? "setServerOpen true" : "setServerOpen false");
        serverOpen_ = open;
    }
    bool isServerOpen() const { return serverOpen_; }

private:
    bool serverOpen_ = false;

    // ---- the entry page
public:
    bool getServerOpen() const { return serverOpen_; }
    // The last war info {mySide, lastWin, nwCount, mvCount}: always a record, its fields absent until
    // the server told them.
    Value getWarInfo() const { return warInfo_; }
    void setWarInfo(const Value& info) { warInfo_ = info.isTable() ? info : Value::table(); }
    // Seconds left of the running war; 0 when none runs.
    int64_t getActTimeLeft() const { return timeLeft_; }
    void setActTimeLeft(int64_t left) { timeLeft_ = left; }

private:
    Value warInfo_ = Value::table();
    int64_t timeLeft_ = 0;

    // ---- the war screen, its inspire dialog, its history and its shop
public:
    // The newest kill records kept; older ones give way.
    static constexpr size_t kMaxRecords = 100;
    // The war's detail {nwInfo, mvInfo, lastWinInfo, myInfo}, each part absent until told.
    Value getDetail() const { return detail_; }
    void setDetail(const Value& detail) { detail_ = detail.isTable() ? detail : Value::table(); }
    // The kill records, oldest first, at most kMaxRecords of the newest.
    Value getRecordList() const { return records_; }
    void setRecordList(const Value& records);
    // The pet entries barred from the war's formation.
    Value getBlackPetList() const { return blackPets_; }
    void setBlackPetList(const Value& list) { blackPets_ = list.isTable() ? list : Value::table(); }
    // The past wars, newest first as the server sends them.
    Value getWarHistory() const { return history_; }
    void setWarHistory(const Value& list) { history_ = list.isTable() ? list : Value::table(); }
    // The hero's camp points, spent in the camp shop.
    int64_t getCampWarPoint() const { return campPoint_; }
    void setCampWarPoint(int64_t point) { campPoint_ = point; }
    // Asks to buy one inspire level (C2G_ZHENXING_INSPIRE); the level comes back as a hero update.
    void upSkillInspire();

private:
    Value detail_ = Value::table();
    Value records_ = Value::table();
    Value blackPets_ = Value::table();
    Value history_ = Value::table();
    int64_t campPoint_ = 0;
};

// The world boss (`ActivityDefine::FinalBoss`): inside while the hero is on its map.
class FinalBossActivity : public PkMapActivity {
    RPG_CLASS(FinalBossActivity)
public:
    bool isEnterFinalBoss() const { return inside_; }
    // Asks to enter the boss fight (its page's Enter): C2G_WORLDBOSS_ENTER, answered with the
    // boss's FINAL_BOSS_INFO.
    void _onStart();
    // Asks to end the hero's revive wait for diamonds.
    void SendClearTimeMessage() { note("SendClearTimeMessage"); }
    // The last damage board: the last hit {body, name} (body 0: none yet) and the lines, best first,
    // each {name, body, damage, harm (the damage shown), percent (a fraction of 1)}. Empty until the
    // first board arrives.
    std::pair<Value, Value> GetKillRank() const { return {lastKill_, rankList_}; }
    void setKillRank(const Value& lastKill, const Value& rankList) { lastKill_ = lastKill, rankList_ = rankList; }

private:
    Value lastKill_ = Value::record({{"body", 0}, {"name", ""}});
    Value rankList_ = Value::table();

    // ---- the fight on the boss's map (WorldBossSiege.cpp): what the plate, the panel, the inspire
    // and the auto-fight dialogs read, kept from the server's FINAL_BOSS_INFO records.
public:
    void init(Args& args);
    void destory();

    // (maximum HP, current HP), both 0 before the first record.
    std::pair<int64_t, int64_t> GetBossHP() const { return {bossMaxHp_, bossHp_}; }
    void setBossHP(int64_t maxHp, int64_t hp) { bossMaxHp_ = maxHp, bossHp_ = hp; }
    // (own damage, HP total the share is measured against, own rank); the damage is nil until told.
    std::tuple<Value, Value, Value> GetMEKill() const { return {myDamage_, myTotal_, myRank_}; }
    void setMEKill(const Value& damage, const Value& total, const Value& rank) {
        myDamage_ = damage, myTotal_ = total, myRank_ = rank;
    }
    // The server second the fight's countdown ends, or nil.
    Value GetStartTime() const { return startTime_; }
    void setStartTime(const Value& at) { startTime_ = at; }
    // The live damage list, a list of {name, damage} pairs in the order to show.
    Value GetKillPartRank() const { return partRank_; }
    void setKillPartRank(const Value& list) { partRank_ = list.isTable() ? list : Value::table(); }
    // Sends the hero towards the boss.
    void FindBoss() { note("FindBoss"); }
    // The inspire level as the server last told it, or nil (the save record is read then).
    Value GetSkill_level() const { return skillLevel_; }
    void setSkill_level(const Value& level) { skillLevel_ = level; }
    // Asks to buy the next inspire level; the level comes back as a hero update.
    void SendAutoUpSkillMessage() { note("SendAutoUpSkillMessage"); }
    // The automatic fight and its three options.
    bool GetAutoClearTime() const { return autoClearTime_; }
    void SetAutoClearTime(bool on) { autoClearTime_ = on; }
    bool GetAutoUpSkill() const { return autoUpSkill_; }
    void SetAutoUpSkill(bool on) { autoUpSkill_ = on; }
    bool GetAutoShowSkill() const { return autoShowSkill_; }
    void SetAutoShowSkill(bool on) { autoShowSkill_ = on; }
    bool GetAutoFight() const { return autoFight_; }
    void SetAutoFight(bool on) { autoFight_ = on; }
    // Acts on the options: fights for the hero while the automatic fight is on.
    void StartAutoFight() { note("StartAutoFight"); }
    // The announcement the map's banner shows (rich text), or nil.
    Value getTipsContent() const { return tips_; }
    void setTipsContent(const Value& tips) { tips_ = tips; }

    // A FINAL_BOSS_INFO record, checked whole before anything changes: maxHp, hp, startTime, damage,
    // total, rank, inside (whole numbers from 0), skillLevel (0 to 10), partRank (a list of {name,
    // damage}). `inside` 1 puts the hero on the boss's map and shows the plate and the panel; 0 hides
    // them.
    bool takeBossInfo(const Value& record);

private:
    void onBossNews(const Value& record) { takeBossInfo(record); }

    bool listening_ = false;
    int64_t bossMaxHp_ = 0, bossHp_ = 0;
    Value myDamage_, myTotal_, myRank_;
    Value startTime_;
    Value partRank_ = Value::table();
    Value skillLevel_;
    bool autoClearTime_ = false, autoUpSkill_ = false, autoShowSkill_ = false, autoFight_ = false;
    Value tips_;
};

// Stops the hero's walk where it stands.
void HeroMoveStop();

// The welfare record the layer keeps for the welfare activity (WelfareNews.cpp); emptied with the
// activity system's state.
Value& WelfareRecord();

// The welfare logic (`ActivityDefine::Welfare`): whether the free stamina of the moment may be claimed.
class WelfareActivity : public RecordingActivity {
    RPG_CLASS(WelfareActivity)
public:
    bool isShowGetPower() const { return showGetPower_; }
    void setShowGetPower(bool show) { showGetPower_ = show; }
    // The VIP-level reward rows of the last UPDATE_WELFARE (a list; empty before it), each
    // {number, prize}. PaySystem keeps them, so rows that came before this object are not lost.
    Value GetRecharge() const;

    // The welfare pages' state as the server's welfare records left it (WelfareNews.cpp checks each
    // record whole first and keeps it for the layer, so a record that came before this object was
    // made is not lost): the closed page ids (a list of numbers), the sign-in run's day count and
    // whether today's sign-in can still be taken (1) or was taken (0), the month card {index, isget,
    // time}, the day's card-draw list (prize rows 1..6 and `count`, the draws left), the position in
    // it of the last draw's prize, the invitation figure and the ambassador achievements.
    Value GetOutList() const { return WelfareRecord().get("outList"); }
    int64_t getTimes() const { return WelfareRecord().get("times").toInteger(); }
    int64_t getisGet() const { return WelfareRecord().get("isget").toInteger(); }
    Value GetWarHorn() const { return WelfareRecord().get("warhorn"); }
    Value GetDivination() const { return WelfareRecord().get("divination"); }
    int64_t GetDivination_card() const { return WelfareRecord().get("divinationCard").toInteger(); }
    int64_t GetInviteNews() const { return WelfareRecord().get("invite").toInteger(); }
    Value getAchievementList() const { return WelfareRecord().get("achievements"); }
    // The prayer record {status (1: a prayer can be made now), count, prize1, prize2} and the level
    // reward list (entries {level, rank_list} and the field `recordList`, the claimable levels as keys);
    // nil before the server sends them.
    Value GetPary() const { return WelfareRecord().get("pary"); }
    Value GetRankList() const { return WelfareRecord().get("rankList"); }
    // Takes the fields a checked record carries; fields it leaves out keep their values.
    void setWelfareFields(const Value& record);
    void setDivination_card(int64_t position) { WelfareRecord().set("divinationCard", position); }

private:
    bool showGetPower_ = false;
};

// The activity object of that id when it is of class T, else null.
template <class T>
T* GetActivityAs(const std::string& id) {
    return dynamic_cast<T*>(GetActivity(id));
}

// The layer's switch that lets the client show offers without asking the server's rules (a debug
// aid; off in a normal run).
extern bool ingoreClientResult;

// Opens another player's card: asks the server for the card of the player named by role name (a
// text) or role id (a number); the answer builds the player card record and opens the card through
// the social hub's `showPlayerInfo` with `sendType` (1 to 4 name the battle queue whose pets the card
// fetches; 0 or any other value fetches nothing). Nothing is sent for a name or id that is empty.
void UI_OpenPlayerInfoFrameByInfo(const Value& nameOrId, int sendType = 0);

// Defines the classes above under RecordingActivity (the layer's start).
void defineHudActivityClasses();

}  // namespace rpg
