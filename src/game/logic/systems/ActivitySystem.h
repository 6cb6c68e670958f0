#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The base of the activity objects GetActivity hands out; each activity derives its own
// with the operations its screens call. The object holds what the server's latest announcement
// (G2C_ACTIVITY_LIST) told of its activity.
class ActivityBase : public Object {
    RPG_CLASS(ActivityBase)
public:
    void init(Args& args);
    void destory() {}

    // Shows a text in the activity's own tip box (server results routed to the activity).
    virtual void refreshTipsContent(const std::string& text) { (void)text; }
    // Lifts or sets the activity's time limit, and starts it (where an activity does not
    // override it, the call is noted, DevCommands.h).
    void SetTimeLimit(bool limit);
    void start();

    std::string activityId;
    // Whether the latest announcement named the activity; its start and end in server seconds (0:
    // none set); and the rest of what it told, a table (empty for nothing).
    bool announced = false;
    int64_t startTime = 0;
    int64_t endTime = 0;
    Value info;
};

// How long an activity object lives, after the window load modes of the same names.
enum class ActivityLoadMode {
    // Stands while the server announces the activity inside the game state: made when an
    // announcement names it (at the state's start from one that came before), dropped when one
    // leaves it out and when the game state ends.
    Recycle,
    // Stands through every game state, announced or not: made at the state's start, re-timed by
    // each announcement (one that leaves it out marks it not announced), dropped at the state's end.
    RecycleState,
    // As RecycleState, but made once and kept for the run: a return to login keeps the object.
    Always,
};

// One activity the client knows: its ActivityDefine id, its load mode and how its object is made.
struct ActivityKind {
    const char* id;
    ActivityLoadMode mode;
    ActivityBase* (*make)(const std::string& id);
};

// Every ActivityDefine id, in the order of ActivityDefine.
const std::vector<ActivityKind>& activityKinds();
// The kind of an id, or null for one the client does not know.
const ActivityKind* findActivityKind(std::string_view id);

// The activities known to the client, by their ActivityDefine id. It owns them.
class ActivitySystem : public GameSystem {
    RPG_CLASS(ActivitySystem)
public:
    void destory();
    void registerAnswers() override;
    void clearState() override;

    ActivityBase* getActivity(const std::string& id) const;
    // Takes the activity over under its id, deleting one it replaces (tests set objects up so).
    void addActivity(ActivityBase* activity);
    void removeActivity(const std::string& id);

    // The game state's start and end (GamePrecedure): the start makes the objects the latest
    // announcement names and those that stand announced or not; the end drops every object but
    // those kept always, and forgets the announcement, so that the next entry brings its own.
    void onGameStateStart();
    void onGameStateEnd();
    // The server's announcement: checked whole (an unknown id, an id twice, an end before the start
    // or an info text that is no table drops it with an error line), then kept and, inside the game
    // state, applied at once.
    void onActivityList(NetDispatcher* dispatch, MessageBase* message);
    // The world boss's damage board: checked whole (a body or damage below 0, a share outside 0 to
    // 100 drops it with an error line), kept on the world boss object, then FINAL_BOSS_KILLCOUNT_UPDATE.
    void onWorldBossRank(NetDispatcher* dispatch, MessageBase* message);
    // The legion dungeon's answers (SealedGround.cpp), each checked whole before the sealed-ground
    // object changes: the open dungeon and the run's state (SEALED_GROUND_UPDATA), an opening
    // (SEALED_GROUND_CREATE), the first clears (SEALED_GROUND_RANK), the entry, the way out and a death.
    void onSealedGroundInfo(NetDispatcher* dispatch, MessageBase* message);
    void onSealedGroundOpen(NetDispatcher* dispatch, MessageBase* message);
    void onSealedGroundRank(NetDispatcher* dispatch, MessageBase* message);
    void onSealedGroundEnter(NetDispatcher* dispatch, MessageBase* message);
    void onSealedGroundLeave(NetDispatcher* dispatch, MessageBase* message);
    void onSealedGroundDie(NetDispatcher* dispatch, MessageBase* message);

    // The top-up activities running now (a list; empty when none).
    Value getAllRechergeActivity() const { return rechargeActivities_; }
    // With `onceEach`, a key the server listed twice comes once, at its first place (what a strip of
    // tabs needs); without it, the list as told.
    Value getAllRechergeActivity(bool onceEach) const;
    void setAllRechergeActivity(const Value& list) { rechargeActivities_ = list; }
    // One running top-up activity's record by its key ("rechargeGetDouble", "limitRecharge",
    // "limitRebate"), or nil.
    Value getRechargeActivityInfo(const std::string& key) const { return rechargeInfo_.get(key); }
    void setRechargeActivityInfo(const std::string& key, const Value& info) { rechargeInfo_.set(key, info); }
    // Whether a timed activity of opActiitiesIndex runs now (the server's broadcasts and the
    // activity answers set it; none runs until set).
    bool isPlayActivityBegin(int index) const { return playing_.count(index) != 0; }
    void setPlayActivityBegin(int index, bool begun) { begun ? (void)playing_.insert(index) : (void)playing_.erase(index); }

    // The entry pages' news from the server (EntryPageNews.cpp), each checked whole before the
    // activity object changes: the legion war's status, the camp war's info, the siege's info and
    // ranking, the two tournaments' stages, the tournament's replays and ranking.
    void onLegionWarStatus(const Value& record);
    void onCampWarInfo(const Value& record);
    void onMonsterSiegeInfo(const Value& record);
    void onWudouStage(const Value& record);
    void onWudouTeamStage(const Value& record);
    void onWudouVideoList(const Value& record);
    void onWudouRankList(const Value& record);
    // The tournaments' hub detail, registered and bet lists and pairing (TournamentNews.cpp); each
    // record names its tournament by `team` (0 solo, 1 teams, 2 cross-server).
    void onWudouDetail(const Value& record);
    void onWudouApplyList(const Value& record);
    void onWudouPlayerList(const Value& record);
    void onWudouPrepare(const Value& record);
    // The cross-server event's times {startTime, closeTime, isThereActive}.
    void onWudouServerActTime(const Value& record);

    // The VIP sign-in: the event {stime, etime, data = by day {item = {entry, count}, needRecharge}}
    // (an empty table while none is known) and the player's state {curDayIndex, curCanGet, isGet}
    // (nil while none is known), as the welfare news keep them.
    Value getVipSignActivityData() const { return vipSignActivity_; }
    Value getVipSignListData() const { return vipSignList_; }
    void setVipSignActivityData(const Value& data) { vipSignActivity_ = data.isTable() ? data : Value::table(); }
    void setVipSignListData(const Value& data) { vipSignList_ = data; }

private:
    Value vipSignActivity_ = Value::table();
    Value vipSignList_;
    void registerEntryPageNews();
    void unregisterEntryPageNews();
    Value rechargeInfo_ = Value::table();
    struct Announced {
        std::string id;
        int64_t startTime = 0;
        int64_t endTime = 0;
        Value info;
    };
    void registerSealedGroundAnswers();
    // Makes, re-times and drops the objects as the kept announcement says.
    void applyAnnouncement();

    std::map<std::string, ActivityBase*> activities_;
    std::vector<Announced> announced_;
    bool inGameState_ = false;
    Value rechargeActivities_ = Value::table();
    std::set<int> playing_;
};

// The activity object of an ActivityDefine id, or null.
ActivityBase* GetActivity(const std::string& id);

}  // namespace rpg
