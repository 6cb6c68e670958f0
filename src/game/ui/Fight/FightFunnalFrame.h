#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// Loads the images and animations of the battle's countdown bar, wing-skill bar and target picker
// into the widget system, once per system.
void loadFightWingImages();

// The wing-skill bar above the fighter panel, in battles in which the hero's wings fight: five slots
// a page over two pages of the hero's wing skills, the point pool at the left and the page button at
// the right. A tap on a castable slot casts at once (C2G_FIGHT_SPIRIT_SKILL) or, for a skill that is
// aimed, opens the target picker (FightFunnalTargetFrame). Cool-downs belong to slot positions and
// are measured on the fight clock; the common cool-down after a cast is the bar's own. The bar stays
// loaded for the game state (the picker reads its background `bg` at every press) and hears
// COMBAT_FIGHT_ADD_ALIEN from its load to its unload. Its hide also closes the picker.
class FightFunnalFrame : public BaseWnd {
    RPG_WINDOW(FightFunnalFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Starts (or restarts) the common cool-down of `time` ms; nothing at 0 or less.
    void onShowSkill(int64_t time = kCommonCoolDownMs);

    void onFighterAdd(const Value& args);
    void onFunnalPointUpdate(const Value& args);
    void onFunnalCDUpdate(const Value& args);
    void onFightFinish(const Value& args);
    void onUIHide(const Value& args);
    void onClickSkill(const Value& args);
    void onClickBlock(const Value& args);
    void onClickPage(const Value& args);
    void onLongDownSkill(const Value& args);

    static constexpr int pageRow = 5;
    static constexpr int kPages = 2;
    static constexpr int64_t kCommonCoolDownMs = 1500;
    static constexpr int kShadeTickMs = 50;
    static constexpr float kIconH = 72;
    // The key of the common cool-down in the cool-down tables (slots are 1 to 5).
    static constexpr int common = 0;

    std::vector<int64_t> skillList;
    int curPage = 1;
    int64_t maxMp = 1;
    int64_t curMp = 1;
    // Running cool-down timers and their ends on the fight clock, by slot position and `common`;
    // an end of 0 means none runs.
    std::map<int, int> coolDownList;
    std::map<int, int64_t> coolDownTimeList;
    // Slot button and cover names to their slot position.
    std::map<std::string, int> controlDataTable;

private:
    // Shows the bar when a battle in the combat state wants it (not in the tool mode, a movie or a replay).
    void onStateActive(int stateType);
    void shownEvents(bool on);
    // Builds skillList and the pool; false when there is no bar.
    bool initSkillList();
    void refreshFrame();
    void updateSumPoint();
    void updateSkillIcon(int slot, std::optional<int64_t> points = std::nullopt);
    void updateSkillCoolDown(int slot, int64_t end);
    void onShadeTick(int slot);
    void stopCoolDown(int key);
    void setSlotShown(int slot, bool shown);
    void setBlocked(int slot, bool blocked);
    void setShadeHeight(int slot, float height);
    void clearSelected();
    void setPageArrow();
    void hideTargetFrame();
    // The skill on slot position `slot` of the page up, or 0.
    int64_t skillAt(int slot) const;
    int slotOf(const Value& args) const;
    bool isCoolingDown(int key) const;
    static int64_t fightClock();
    // Shade spans by slot, counted from each cool-down's start.
    std::map<int, int64_t> coolDownSpan_;
};

}  // namespace rpg
