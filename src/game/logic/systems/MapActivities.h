#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/systems/ActivitySystem.h"

namespace rpg {

// An activity whose entry the world map and the jump links start. Where an activity does
// not ask the server itself, its object keeps the calls it got, in order
// ("requestStart WorldMapFrame", "requestStart", "onStart", "showFrameAndSetCallBack 2").
class RecordingActivity : public ActivityBase {
    RPG_CLASS(RecordingActivity)
public:
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // A call the layer notes on the object from outside it (StartActivity, StopActivity).
    void noteCall(std::string call) { note(std::move(call)); }

protected:
    void note(std::string call) { calls_.push_back(std::move(call)); }
    // "name" alone, or "name <class of the window>" when a window is given.
    void noteWithWindow(const std::string& name, const Object* window);

private:
    std::vector<std::string> calls_;
};

// The sky tower (`ActivityDefine::SkyTower`).
class SkyTowerActivity : public RecordingActivity {
    RPG_CLASS(SkyTowerActivity)
public:
    // Asks to enter the tower (C2G_SKYTOWER_START); `window` is the window the entry started from,
    // when there is one. The record's answer then shows the hub and slides it in.
    void requestStart(const Object* window = nullptr);
    // Opens the tower's team flow (1).
    void showFrameAndSetCallBack(int kind) { note("showFrameAndSetCallBack " + std::to_string(kind)); }
    // Enters the current floor of the tower (again): after a floor entry the floor screen shows in
    // the hub's place.
    void enterFloor();
    // Confirms the hub's solo start once the floor entry came (DAILY_ACTIVITY_ENTER_FLOOR): the
    // hub's buttons go off and the backdrop zooms into the tower, the black fade ending in the hub's
    // onEnterFloor.
    void onSureEnterTower();
    // Leaves the floor for the tower (C2G_SKYTOWER_EXIT_FLOOR): the floor screen hides, the hub shows.
    void exitFloor();
    // A team member's pets looked at when the climb ends.
    void checkTeamPetListState() { note("checkTeamPetListState"); }
    // The captain's leaving, told to the members (C2G_SKYTOWER_STOP_NOTICE), and leaving the tower
    // (C2G_SKYTOWER_STOP).
    void requestStopNoticMember();
    void requestStop();
    // The floor the hero stands on: always a record, `currentFloor` 0 outside a floor; `jumpTime`
    // and `jumpFloor` the jump of its fight when the entry told one.
    Value getFloorData() const { return floorData_; }
    void setFloorData(const Value& data) { floorData_ = data.isTable() ? data : Value::record({{"currentFloor", 0}}); }
    // The jump of the floor's fight: (time limit in seconds, floors), each nil when not told.
    std::pair<Value, Value> getJumpFloorConfig() const { return {floorData_.get("jumpTime"), floorData_.get("jumpFloor")}; }
    // The personal milestones by index, each a list {index, band, floor, diamonds, items, coins}
    // (skyTowerFirstPassConfig).
    Value getFirstPassConfig() const;
    // The floor of the lowest personal milestone above the record's current floor, or nil.
    Value getNearFloorByCurFloor() const;
    // The floor of the next server-first milestone above the record's floor that nobody passed, or
    // nil (the milestone window's answer).
    Value getServerNearFloor() const;
    // Keeps an answer of the record (G2C_SKYTOWER_RECORD) and tells the windows: the hub's kept
    // prize kind, SKYTOWER_PRIZE_CHOOSE, DAILY_ACTIVITY_RECORD_UPDATE; after a start, the hub.
    void onRecord(const Value& record, int prizeType);
    // Keeps a floor entry (G2C_SKYTOWER_ENTER_FLOOR) and fires DAILY_ACTIVITY_ENTER_FLOOR.
    void onEnterFloorAnswer(const Value& floorData);
    // The entry key the last floor won: {title, image name, item name}, or nil when none.
    Value GetSkytowerEnterKeyInfo() const { return enterKeyInfo_; }
    void setSkytowerEnterKeyInfo(const Value& info) { enterKeyInfo_ = info; }
    // Leaves the floor just won for the next one.
    void onOutFloorNextFloor() { note("onOutFloorNextFloor"); }
    // Whether the tower lets a pet into its formation: a record whose `enable` is false for a pet it
    // keeps out (those of `setEmbattlePetBarred`).
    Value onEmbattlePetLimit(int64_t entry) const { return Value::record({{"enable", barred_.count(entry) == 0}}); }
    void setEmbattlePetBarred(std::set<int64_t> entries) { barred_ = std::move(entries); }
    // The hero's tower record {currentFloor, jumpFloor}, or nil before it is known.
    Value getFloorRecord() const { return floorRecord_; }
    void setFloorRecord(const Value& record) { floorRecord_ = record; }
    // Takes the tower back to its own flow when the team room closes on a dissolved team.
    void onCampaignInfoReturnCallback() { note("onCampaignInfoReturnCallback"); }
    // The server's first player to pass the floor ahead (the record's current floor plus its jump),
    // as the milestone window keeps it (field 2 the name, 3 the icon entry), or nil; the prizes
    // promised to that player ({type, num, entry} each), or nil.
    Value GetFirstFloorEnterPlayer() const;
    Value GetSetverFirstFloorEnterPrize() const { return firstPrizes_; }
    void setSetverFirstFloorEnterPrize(const Value& prizes) { firstPrizes_ = prizes; }
    // The hero's tower record {maxFloor, ...}, or nil before it is known.
    Value GetSkyInfo() const { return skyInfo_; }
    void setSkyInfo(const Value& info) { skyInfo_ = info; }

private:
    Value floorData_ = Value::record({{"currentFloor", 0}});
    bool startPending_ = false;
    bool floorEntered_ = false;
    Value enterKeyInfo_;
    Value floorRecord_;
    std::set<int64_t> barred_;
    Value firstPrizes_;
    Value skyInfo_;
};

// The chaos world's field area (`ActivityDefine::BrokenHistory`): the entry road's state (the saved
// field target, the team mark, the map's open flag), the requests of the entry and the answers the
// windows read (the boss times, the killers). ChaosWorld.cpp.
class BrokenHistoryActivity : public RecordingActivity {
    RPG_CLASS(BrokenHistoryActivity)
public:
    void init(Args& args);
    void destory();

    // Notes the call and shows the chaos-world map.
    void requestStart(const Object* window = nullptr);
    // Opens the chaos world's team flow (2).
    void showFrameAndSetCallBack(int kind) { note("showFrameAndSetCallBack " + std::to_string(kind)); }
    // Whether the hero is inside the field area now.
    bool GetIsBrokenActivity() const { return inside_; }
    void setIsBrokenActivity(bool inside) { inside_ = inside; }
    // A tap on another player in the field area (the head card's PK button).
    void onActorClick(const Value& id) { note("onActorClick " + id.toString()); }
    // The field target chosen for a new team, {activity, dataList}, or nil; saving nil forgets it.
    Value getActivityData() const { return activityData_; }
    void saveActivityData(const Value& activity, const Value& dataList) {
        activityData_ = activity.isNil() ? Value() : Value::record({{"activity", activity}, {"dataList", dataList}});
    }

    // ---- the entry road
    // Whether the hero may enter the area of that config index as far as its key item goes (true
    // unless the area was barred with setKeyMissing).
    bool isHaveKey(const Value& index) const { return keyMissing_.count(index.toInteger()) == 0; }
    void setKeyMissing(std::set<int64_t> indexes) { keyMissing_ = std::move(indexes); }
    // Marks the coming entry as a team entry.
    void SetTeamType() {
        note("SetTeamType");
        teamType_ = true;
    }
    bool isTeamType() const { return teamType_; }
    // Asks the server to test the entry (C2G_ROBBER_TEST_ENTER); ROBBER_TEST_ENTER {isTeam} answers.
    void TestEnter(const Value& areaId, const Value& menuIndex, const Value& roomNum, int isTeam);
    // The entry request (C2G_ROBBER_ENTER); ROBBER_ENTER follows once the hero is in the field.
    void requestEnterRobber(const Value& areaId, const Value& menuIndex, const Value& roomNum);
    void SetIsBrokenHistroyFrameOpen(bool open) { mapOpen_ = open; }
    bool isBrokenHistroyFrameOpen() const { return mapOpen_; }

    // ---- the boss times
    // Asks for the boss (`kind` 1) refresh times of an area, room 1 (C2G_ROBBER_REFRESH_TIME); the answer
    // BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME {bossTime, monsterTime} is kept before the windows hear it.
    void sendMessageForTime(const Value& areaId, int kind);
    // The boss's and the hard monsters' next appearance in server seconds; -1 while not told.
    std::pair<int64_t, int64_t> getBossRefreshTime() const { return {bossTime_, monsterTime_}; }
    void setBossRefreshTime(int64_t boss, int64_t monster) { bossTime_ = boss, monsterTime_ = monster; }

    // ---- the killers
    // The hero's killers, a list of {time, name} (server seconds), as ROBBER_KILLLIST_UPDATE told them.
    Value GetRevengeList() const { return killers_; }
    void setRevengeList(const Value& list) { killers_ = list.isTable() ? list : Value::table(); }
    // Asks where a tapped killer stands (C2G_ROBBER_KILL_POS); ROBBER_KILL_POS {mapId, index} answers.
    void requestKillerPos(const std::string& name);

    // ---- the world boss's inspire boost: (whether it runs, seconds left; 0 or less when none).
    std::pair<bool, int64_t> isOnGuwu() const;
    // The server second the boost ends (0: none).
    void setGuwuEnd(int64_t at) { guwuEnd_ = at; }

    // ---- earnings potions, the timed status and the debris box
    // The earnings boost runs until a server second; UPDATE_DOUBLE_TIME {endTime} sets it before the
    // windows hear it (an absent or malformed time ends the boost).
    bool getIsOnDouble() const;
    int64_t getDoubleEndTime() const { return doubleEnd_; }
    void setDoubleEndTime(int64_t at) { doubleEnd_ = at; }
    // The timed status captioned "TIANFA": whether it runs and its seconds left (0 when over).
    bool isOnTianfa() const;
    int64_t getTianfaTime() const;
    void setTianfaEnd(int64_t at) { tianfaEnd_ = at; }
    // The eighteen prizes of the current field map's debris box (`RobberBoxConfig`), a list of
    // {item entry, count}; an empty list without a row for the map.
    Value getBoxConfigByMapID() const;

    // ---- in a field area: the bar, the menu, auto fight, the statuses, the leave and the banner
    // (FieldPlay.cpp). ROBBER_ENTER and ROBBER_FRAME_UPDATE carry a field record, kept before the
    // windows hear it: areaId, menuIndex, room, killCount, personCount, Time (the area's next
    // update), BuffTime (the end of the killer status), multiple, bossTime, monsterTime and
    // statusList (the icons held); a field left out keeps its value. The entry shows the field's
    // windows; SendLeave hides them.
    static const std::vector<std::string>& fieldWindows();
    // (area id, reward tab, room number); each nil while not set.
    std::tuple<Value, Value, Value> getCurRoom() const { return {curArea_, curTab_, curRoom_}; }
    void setCurRoom(const Value& areaId, const Value& menuIndex, const Value& room = Value());
    // The hero's kills in the area, nil before the server told them.
    Value GetKillCount() const { return kills_; }
    // The prize multiple of the area (1 when none), and the extra one bought with potions (0: none).
    int64_t getMultiple() const { return multiple_; }
    int64_t getDoubleMultiple() const { return doubleMultiple_; }
    void setDoubleMultiple(int64_t extra) { doubleMultiple_ = extra < 0 ? 0 : extra; }
    // {Time, personCount, BuffTime}; each nil until told.
    Value GetBrokenHistoryInfo() const { return fieldInfo_; }
    // The status icons held, in the strip's order (a list; empty when none).
    Value getStatusList() const { return statusList_; }
    void setStatusList(const Value& list);
    // Auto fight: the switch's window is told with its onRefresh.
    bool getAutoFire() const { return autoFire_; }
    void setAutoFire(bool on);
    // Leaves the field area: the field's windows hide and the hero is outside.
    void SendLeave();
    // Sends the hero to the leave point of the area.
    void FindLeaveNpc() { note("FindLeaveNpc"); }
    // The captain's way into the team's preparation.
    void SendOpenPrepareFrameMSG() { note("SendOpenPrepareFrameMSG"); }
    // Asks for the current area's boss times (C2G_ROBBER_REFRESH_TIME for the current room).
    void sendMessageForTime();
    // The announcement the banner shows (rich text), or nil.
    Value getTipsContent() const { return tips_; }
    void setTipsContent(const Value& tips) { tips_ = tips; }
    // Keeps a field record (the fields above); false, keeping nothing, when a field has the wrong
    // kind or a count is below 0.
    bool takeFieldRecord(const Value& record);

private:
    void onFieldEnter(const Value& record);
    void onFieldUpdate(const Value& record) { takeFieldRecord(record); }

    Value curArea_, curTab_, curRoom_;
    Value kills_;
    int64_t multiple_ = 1;
    int64_t doubleMultiple_ = 0;
    Value fieldInfo_ = Value::table();
    Value statusList_ = Value::table();
    bool autoFire_ = false;
    Value tips_;

private:
    int64_t doubleEnd_ = 0;
    int64_t tianfaEnd_ = 0;
    void onDoubleTime(const Value& args);
    int64_t guwuEnd_ = 0;
    void onBossTime(const Value& args);
    void onKillList(const Value& args);

    bool inside_ = false;
    Value activityData_;
    std::set<int64_t> keyMissing_;
    bool teamType_ = false;
    bool mapOpen_ = false;
    int64_t bossTime_ = -1;
    int64_t monsterTime_ = -1;
    Value killers_ = Value::table();
};

// The relic mines (`ActivityDefine::Relic`): areas of eight mines, the mines the server told (a mine
// record: areaID, id, relicType, lockState, occupationTime, produce {code, {entry, amount}},
// playerInfo {1 id, 2 name, 3 level, 4 legion id, 5 legion name, 6 legion buff, 8 force, 9 look},
// defenceQueue, teamDefendList, prizeInfo {entry, time}, protectInfo {kind, end time}, attackDown),
// the hero's own mine and the mines it may fight back for. MapActivities.cpp.
class RelicActivity : public RecordingActivity {
    RPG_CLASS(RelicActivity)
public:
    static constexpr int kMinesPerArea = 8;

    // Takes the summary that came before the object was made (the entry's push).
    void init(Args& args);

    // Enters the relic mines: asks for the summary (C2G_RELIC_START).
    void requestStart();
    // Shows the relic map.
    void onStart();
    // Asks for an area's mines (C2G_RELIC_AREA_QUERY); RELIC_LIST_REFRESH {relicAreaID} follows.
    void requestStartByPage(int area);
    // (areas, mines); nil mines before the summary came.
    std::pair<int, Value> getTotalRelicInfo() const { return {areaCount_, mineCount_}; }
    // Mine number to mine record, or nil for an area not told yet.
    Value getRelicListByArea(int area) const;
    Value getOneRelic(int area, int mine) const;
    // Asks for one mine (C2G_RELIC_MINE_QUERY); RELIC_ONE_REFRESH {relicAreaID, relicID} follows.
    void sendMsgOneRelicInfo(int area, int mine);
    // The mine open in the relic mine window (nil before one is opened).
    Value getCurRelicInfo() const { return curRelic_; }
    void setCurRelicInfo(const Value& info) { curRelic_ = info; }
    // {area, mine} of the hero's mine, or nil.
    Value getMyRelic() const;
    // (protection kind or nil, whole seconds left).
    std::pair<Value, int64_t> getRelicProtectStateByInfo(const Value& record) const;
    // (attack-down percent, nil).
    std::pair<int64_t, Value> getBuffStateByInfo(const Value& record) const;
    struct FightBack {
        bool can = false;
        int64_t secondsLeft = 0;
        int64_t prizeEntry = 0;
        int64_t count = 0;
    };
    FightBack checkRelicIsCanFightBack(int area, int mine) const;
    int getMonsterLevelByRelicType(int size) const;
    // The monster defender's (head, frame) images.
    std::pair<std::string, std::string> getOneImageName() const;
    // {pTime, funds, produce1, produce2, rivalPrize} of RelicMineConfig, or nil.
    Value getRelicConfigByTypeAndLv(int size, int64_t level) const;
    // The two material entries of a size and level (empty without settings).
    std::vector<int64_t> getRelicProduceByLv(int size, int64_t level) const;

    // ---- the attack line-up, the haul ranking and the help requests
    // Asks for the relic line-ups of the hero's combat team (C2G_RELIC_DEFENSE_LIST).
    void sendMsgToGetDefenseList();
    // A member's relic line-up (pet entries) and total force, as the last line-up answer told them;
    // (nil, nil) for a player it did not hold.
    std::pair<Value, Value> getQueueByPlayerID(const Value& playerId) const;
    // The attack on a mine with the attackers' order codes (C2G_RELIC_FIGHT).
    void sendMsgFightRelic(int area, int mine, const Value& order);
    // Asks for the haul ranking of a product tab, 1 to 3 (C2G_RELIC_RANK_LIST); RELIC_MAX_RANK_LIST
    // follows.
    void sendMsgToGetRankList(int tab);
    // The ranking of a tab as last told ({plrId, body, name, level, factName, proItem, proNum} rows in
    // ranking order), empty before its first answer.
    Value getReilcGetRankList(int tab) const;
    // Asks for the mine a player holds (C2G_RELIC_PLAYER_MINE); the mine's answer fires
    // RELIC_ONE_REFRESH.
    void sendMsgToGetPlayerRelicInfo(const Value& playerId, const std::string& name);
    // The online players who may be asked for help: kind 1 the friends, 2 the legion members, each
    // {id, name, level, body, saveState} (saveState 1: asked already).
    Value getOnLinePlayerListByType(int kind) const;
    // Asks a listed player for help with a mine (C2G_RELIC_CALL_HELP); false, and nothing sent, for
    // a player who is not listed online or was asked already.
    bool sendMsgToFriendCallHelp(const Value& playerId, int area, int mine);

    // ---- answers (the relic answers and tests hand them in)
    // The summary: counts, the hero's mine (0, 0 for none) and the mines to fight back for
    // ({areaID, id, endTime, prize, count} each). Fires RELIC_MY_REFRESH when the hero's mine changed.
    // When the hero comes to hold a mine, its product choice (RelicChooseFrame) shows once the mine's
    // record is held, while the choice is still open (ReciprocalTime seconds from the occupation).
    void setSummary(int areas, int mines, int myArea, int myMine, const Value& fightBack);
    // An area's mines as a list of mine records; fires RELIC_LIST_REFRESH.
    void setAreaList(int area, const Value& mines);
    // One mine; fires RELIC_ONE_REFRESH.
    void setOneRelic(int area, int mine, const Value& record);
    // Checks a mine record before it is kept: a table whose areaID and id are the given ones.
    static bool checkMine(const Value& record, int area, int mine, const char* answer);
    // A tab's ranking, and the combat team's line-ups ({playerId, queue, force} rows).
    void setRankList(int tab, const Value& rows);
    void setDefenseList(const Value& rows);

private:
    int areaCount_ = 0;
    Value mineCount_;
    std::map<int, Value> areas_;
    int myArea_ = 0, myMine_ = 0;
    Value fightBack_ = Value::table();
    Value curRelic_;
    std::map<int, Value> ranks_;
    std::map<int64_t, std::pair<Value, Value>> queues_;
    std::set<int64_t> asked_;
    // The hero came to hold a mine whose product choice has not been shown yet.
    bool choicePending_ = false;
    void showChoiceWhenOpen();
};

// The rich text naming a material entry in its quality colour ("#cyan" and the name), to be
// followed directly by an amount; the entry itself for an entry without a template.
std::string GetSuCaiNameColorByEntryId(const Value& entry);

// Defines the classes above under ActivityBase (the layer's start).
void defineMapActivityClasses();

}  // namespace rpg
