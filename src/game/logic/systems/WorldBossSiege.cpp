// The world boss's and the monster siege's fights on their maps: what the server tells of each
// (FINAL_BOSS_INFO, MONSTER_SIEGE_STATE) is checked whole before the activity object changes, then
// the windows hear of it.
#include <cmath>
#include <initializer_list>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/NewsChecks.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

using news_check::refused;
using news_check::whole;
using news_check::wholeOrAbsent;

// A list (or absent) whose every entry passes `ok`.
template <class F>
bool listOf(const Value& list, F ok) {
    // An absent list passes, as does an empty one; a value that isn't a table fails. Entries are
    // tried from 1 on, and the first that fails `ok` ends the search.
    if (list.isNil()) return true;
    if (!list.isTable()) return false;
    for (size_t i = 1; i <= list.len(); ++i)
        if (!ok(list.get(static_cast<int64_t>(i)))) return false;
    return true;
}

// The buff names that a siege record may carry. takeSiegeState also lets the empty text through,
// without asking here.
bool isSiegeBuff(const std::string& key) { return key == "att" || key == "criatt" || key == "hp" || key == "double"; }

// Does nothing while the hook isn't set, so the state can be updated with no windows present.
void tellWindow(const char* window, const char* operation, const Value& args = Value()) {
    if (windowHooks().callWindow) windowHooks().callWindow(window, operation, args);
}

}  // namespace

// Without a hero actor there is nothing to stop, and the call has no effect.
void HeroMoveStop() {
    if (HeroActor* hero = GetHero()) hero->moveStop();
}

// The second value is the time left and can be negative: an end of 500 gives {true, 60} at 440 and
// {false, -10} at 510. An end of 0 or below gives {false, 0}.
std::pair<bool, int64_t> BrokenHistoryActivity::isOnGuwu() const {
    const int64_t left = guwuEnd_ > 0 ? guwuEnd_ - GetServerTime() : 0;
    return {left > 0, left};
}

// ---- the world boss

void FinalBossActivity::_onStart() {
    note("_onStart");
    // Sends the request and changes no state here; the boss's figures and `inside` are taken from
    // the news in takeBossInfo.
    SendGameMessage(GetMessage(opCodes::C2G_WORLDBOSS_ENTER));
}

void FinalBossActivity::init(Args&) {
    // Remembered so that destory knows there is a registration to remove.
    listening_ = true;
    RegisterEvent(EventDefine::FINAL_BOSS_INFO, &FinalBossActivity::onBossNews, this);
}

void FinalBossActivity::destory() {
    // A second call, or one without init before it, ends here, so the handler is unregistered once
    // for each time it was set up.
    if (!listening_) return;
    listening_ = false;
    UnRegisterEvent(EventDefine::FINAL_BOSS_INFO, &FinalBossActivity::onBossNews, this);
}

// Works in three steps: check everything, store the parts that came, then tell the windows. False
// means that the record was refused and nothing changed. An absent field passes the check and
// leaves its stored value alone.
bool FinalBossActivity::takeBossInfo(const Value& record) {
    const char* news = EventDefine::FINAL_BOSS_INFO;
    // Each entry is a pair by position, a name in 1 and a whole damage from 0 in 2: {"A", 50}
    // passes and {"A", -1} refuses the whole record.
    const bool pairs = listOf(record.get("partRank"), [](const Value& e) {
        return e.isTable() && e.get(1).isText() && whole(e.get(2), 0);
    });
    const Value level = record.get("skillLevel");
    if (refused(news,
                record.isTable() &&
                    wholeOrAbsent(record, {"maxHp", "hp", "startTime", "damage", "total", "rank", "inside"}, 0) &&
                    (level.isNil() || (whole(level, 0) && level.toInteger() <= 10)) && pairs,
                "whole numbers from 0, a level up to 10, pairs of a name and a damage"))
        return false;
    if (!record.get("maxHp").isNil() || !record.get("hp").isNil())
        setBossHP(record.get("maxHp").toInteger(), record.get("hp").toInteger());
    if (!record.get("startTime").isNil()) startTime_ = record.get("startTime");
    // `damage` decides for all three: a `total` or `rank` that comes without it isn't taken over.
    if (!record.get("damage").isNil()) setMEKill(record.get("damage"), record.get("total"), record.get("rank"));
    if (!level.isNil()) skillLevel_ = level;
    const bool listCame = record.get("partRank").isTable();
    if (listCame) setKillPartRank(record.get("partRank"));
    // Absent means no news about the place, so the windows are neither opened nor hidden; 0 means
    // the hero is outside.
    const Value inside = record.get("inside");
    if (!inside.isNil()) setInside(inside.truthy() && inside.toInteger() != 0);
    // Entering the boss's map shows the plate and the panel; leaving it hides them.
    if (!inside.isNil()) {
        for (const char* window : {"BossHPFrame", "BossSKillFrame"}) {
            if (inside_ && windowHooks().openLoadedWindow) windowHooks().openLoadedWindow(window);
            if (!inside_ && windowHooks().hideWindow) windowHooks().hideWindow(window);
        }
    }
    // Fires for each accepted record, whichever fields it held. The rank panel is told after the
    // opening above, so a record that brings both the entry and the list finds the panel asked for
    // first.
    FireEvent(EventDefine::FINAL_BOSSHP_UPDATE);
    if (listCame) tellWindow("BossSKillFrame", "updatePartRank");
    return true;
}

// ---- the monster siege

void MonAggressActivity::init(Args&) {
    listening_ = true;
    RegisterEvent(EventDefine::MONSTER_SIEGE_STATE, &MonAggressActivity::onSiegeNews, this);
}

void MonAggressActivity::destory() {
    if (!listening_) return;
    listening_ = false;
    UnRegisterEvent(EventDefine::MONSTER_SIEGE_STATE, &MonAggressActivity::onSiegeNews, this);
}

// Follows the same three steps as takeBossInfo. The flags `hp`, `next`, `pos`, `mine` and `list`
// note which parts came, so that the window calls at the end refresh just those, after all the
// state is stored.
bool MonAggressActivity::takeSiegeState(const Value& record) {
    const char* news = EventDefine::MONSTER_SIEGE_STATE;
    const bool top = listOf(record.get("topList"), [](const Value& e) {
        return e.isTable() && e.get("name").isText() && whole(e.get("scorse"), 0) && whole(e.get("bossMHP"), 0);
    });
    const Value buff = record.get("buff");
    // `round` is checked apart from the others because it starts at 1, not 0. The buff may be
    // absent, empty or one of the known names.
    if (refused(news,
                record.isTable() &&
                    wholeOrAbsent(record, {"openTime", "bossId", "nextBossTime", "bossHp", "bossMaxHp", "cellX",
                                           "myRank", "myScorse", "sumScorse", "inside"}, 0) &&
                    wholeOrAbsent(record, {"round"}, 1) && top &&
                    (buff.isNil() || (buff.isText() && (buff.toString().empty() || isSiegeBuff(buff.toString())))),
                "whole numbers from 0, a round from 1, a known buff, top entries {name, scorse, bossMHP}"))
        return false;
    // The current info is fetched, changed and put back, so a record with just `round` keeps the
    // earlier `openTime` and `bossId`.
    Value info = getActInfo();
    for (const char* name : {"openTime", "round", "bossId"})
        if (!record.get(name).isNil()) info.set(name, record.get(name));
    setActInfo(info);
    const bool hp = !record.get("bossHp").isNil() || !record.get("bossMaxHp").isNil();
    if (hp) setBossHp(record.get("bossHp").toInteger(), record.get("bossMaxHp").toInteger());
    const bool next = !record.get("nextBossTime").isNil();
    if (next) setNextBossTime(record.get("nextBossTime").toInteger());
    const bool pos = !record.get("cellX").isNil();
    if (pos) setBossPos(record.get("cellX"));
    // `myScorse` decides for the rank and the sum too; without it neither is passed on.
    const bool mine = !record.get("myScorse").isNil();
    if (mine)
        setMySumScorse(record.get("myRank").toInteger(), record.get("myScorse").toInteger(),
                       record.get("sumScorse").toInteger());
    const bool list = record.get("topList").isTable();
    if (list) setCrrentRank(record.get("topList"));
    // The buff goes into the hero's save record as a list: "hp" becomes {"hp"}, and the empty text
    // an empty table. An absent buff skips the update.
    if (!buff.isNil()) {
        Value records = Value::table();
        records.set(opSaveRecordKey::monsterSiegeBuff, buff.toString().empty() ? Value::table() : Value::list({buff}));
        RoleSystem::getInstance()->updateHeroProperties(Value::record({{"saveRecord", records}}));
    }
    // Comes before the window calls below, so that on entry the frame is asked to open before it
    // is told to refresh its parts.
    const Value inside = record.get("inside");
    if (!inside.isNil()) {
        inside_ = inside.toInteger() != 0;
        if (inside_ && windowHooks().openLoadedWindow) windowHooks().openLoadedWindow("MonAggressFrame");
        if (!inside_ && windowHooks().hideWindow) windowHooks().hideWindow("MonAggressFrame");
    }
    if (hp) tellWindow("MonAggressFrame", "updateBossHp");
    if (pos) tellWindow("MonAggressFrame", "updateBossPos");
    if (next) tellWindow("MonAggressFrame", "updateNextBoss");
    // `bossId` has no flag of its own; its presence in the record is tested again here.
    if (!record.get("bossId").isNil()) tellWindow("MonAggressFrame", "updateBossIcon");
    if (mine) tellWindow("MonAggressFrame", "updateMyScorse");
    if (list) tellWindow("MonAggressFrame", "updateCrrentRank");
    return true;
}

}  // namespace rpg
