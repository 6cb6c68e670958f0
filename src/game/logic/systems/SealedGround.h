#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/logic/systems/HudActivities.h"

namespace rpg {

// The legion dungeon (`ActivityDefine::SealedGround`): the dungeon open for the hero's legion, the
// state of its run, the boss and the server's first clears, as the last answers told (the setters are
// what those answers and the tests use). It stands through every game state, so no window meets
// none. Its operations send the dungeon's requests; entering and leaving move the hero between maps
// and show or hide the dungeon's bars and death popup.
class SealedGroundActivity : public RecordingActivity {
    RPG_CLASS(SealedGroundActivity)
public:
    static constexpr int kMaxRankRecords = 1000;

    // Whether the hero is inside the legion dungeon.
    bool isInActivity() const { return inside_; }
    void setInActivity(bool inside) { inside_ = inside; }

    // The index (a `SealedGroundConfig` key) of the dungeon open for the legion, 0 when none.
    int GetTranScriptIndex() const { return openIndex_; }
    void setTranScriptIndex(int index) { openIndex_ = index; }
    // The run's state {index, bossTime, Allkill, killCount}: always a record, `index` 0 while none runs.
    Value GetTranscrptState() const { return state_; }
    void setTranscrptState(const Value& state);
    // 0 while the boss lives, another value once it is killed.
    int getBossStatus() const { return bossStatus_; }
    void setBossStatus(int status) { bossStatus_ = status; }
    // The first clears as last received, in the order to show (a list of {index, name, legionIcon,
    // time}).
    Value getLegionRank() const { return rank_; }
    void setLegionRank(const Value& list) { rank_ = list.isTable() ? list : Value::table(); }

    // Asks the server to open that dungeon for the legion (SEALED_GROUND_CREATE follows once open).
    void onCreateLegionActive(int index);
    // Asks to take the hero into that dungeon, and out of it.
    void onStart(int index);
    void onLeave();

    // What the answers do: the hero now stands inside the dungeon on that map (the card, the map and
    // the hub closed, both bars shown), or
    // back outside on that one (the bars and the death popup hidden, ACTIVITY_RECV_LEAVE_RESULT); the
    // hero died inside (the death popup).
    void enterDungeon(int mapId, int width, int height, int x, int y);
    void leaveDungeon(int mapId, int width, int height, int x, int y);
    void onHeroDie();

    void init(Args& args);

private:
    bool inside_ = false;
    int openIndex_ = 0;
    Value state_;
    int bossStatus_ = 0;
    Value rank_;
};

}  // namespace rpg
