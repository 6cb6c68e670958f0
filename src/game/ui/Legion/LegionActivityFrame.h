#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// The legion dungeon map: every dungeon of `SealedGroundConfig` as a building on one picture, locked
// while the legion's level is below the dungeon's (a tap on a locked one tells its level), the open
// dungeon highlighted, with the buttons to the hub's warehouse page and to the first-clear list. An
// unlocked building opens the dungeon's card. It grows out of the info page's dungeon button, or out
// of its own centre when the hub has never been made.
class LegionActivityFrame : public BaseWnd {
    RPG_WINDOW(LegionActivityFrame)
public:
    static constexpr int kMaxPoints = 10;
    static constexpr const char* kPointPrefix = "map_FYZD";

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Locks, unlocks and highlights the points from the legion record and the open dungeon; without
    // a legion record every point stays as it was.
    void refreshMap(const Value& args = Value());

    void onClickPoint(const Value& args);
    void onClickLocked(const Value& args);
    void onClickWarehouse(const Value& args);
    void onClickRank(const Value& args);
    void onClickReturn(const Value& args);

    FrameExplodeAction* explode() const { return explode_; }
    // The dungeon index a point's control name carries ("map_FYZD3_tips" -> 3), or 0.
    static int pointIndex(const std::string& name);

private:
    void makePoint(const Value& row);

    FrameExplodeAction* explode_ = nullptr;
    // The rows of the points made at load, by dungeon index.
    std::map<int, Value> points_;
};

}  // namespace rpg
