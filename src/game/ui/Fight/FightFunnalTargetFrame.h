#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FightActor;

// The wing-skill target picker across the bottom of the battle screen: the player's side (grid 1)
// and the opposing side (grid 2), six cells each in the formation's arrangement, holding the living
// fighters a skill may be aimed at. A tap on a fighter casts the skill at it (C2G_FIGHT_SPIRIT_SKILL
// with its combat id, the bar's common cool-down) and closes the picker; the return button or a press
// outside both the picker and the wing-skill bar's background closes it without a cast.
class FightFunnalTargetFrame : public BaseWnd {
    RPG_WINDOW(FightFunnalTargetFrame)
public:
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // The wing-skill bar's way in: the side filter (1 the player's side, 2 the opposing side, 3 both),
    // the skill's name and id. A shown picker redraws for the new skill; a hidden one shows.
    void showTargetList(int targetType, const std::string& skillName, int64_t skillId);

    void onMouseDown(const Value& args);
    void onFighterDieing(const Value& args);
    void onStateUpdate(const Value& args);
    void onShowSkill(const Value& args);
    void onReturn(const Value& args);

    static constexpr int kGrids = 2;
    static constexpr int kCells = 6;
    // The formation position shown in each cell of a grid, row by row, two a row.
    static constexpr int kGridPositions[kGrids][kCells] = {{4, 1, 5, 2, 6, 3}, {1, 4, 2, 5, 3, 6}};

    int targetSide = 0;
    int64_t skillId = 0;
    std::string skillName;
    // Cell icon name to the combat id of the fighter shown in it; filled cells only.
    std::map<std::string, int64_t> controlDataTable;

private:
    void shownEvents(bool on);
    void refreshFrame();
    void fillCell(int grid, int pos, FightActor* actor);
    void setActorHp(int grid, int pos, FightActor* actor);
};

}  // namespace rpg
