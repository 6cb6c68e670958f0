#pragma once
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "launch/framework/LaunchDefine.h"
#include "support/WindowTest.h"

namespace rpg::test {

// A battle scripted on the battle logic for the countdown bar, the wing-skill bar and its target
// picker: the second chapter opened or not, wings that fight with their skills, the hero's wing
// fighter at place 7 and fighters on both sides.
class FightBarsTest : public WindowTest {
protected:
    void TearDown() override {
        GAME_MODE = GAME_NORMAL;
        WindowTest::TearDown();
    }
    static FightSystem* fs() { return FightSystem::getInstance(); }
    static int64_t heroId() { return GetHeroProperty("id").toInteger(); }
    static void openSecondChapter(bool open = true) { CampaignSystem::getInstance()->setCurOpenCampaign(open ? 1010 : 1); }

    // Wings worn, with these skill ids on the common slots 1 to 4 and the advanced slots 1 to 6 (0: empty).
    static void giveWings(const std::vector<int64_t>& common, const std::vector<int64_t>& advanced) {
        Value commonSlots = Value::table(), advancedSlots = Value::table();
        for (size_t i = 0; i < common.size(); ++i) commonSlots.set(static_cast<int64_t>(i + 1), common[i]);
        for (size_t i = 0; i < advanced.size(); ++i) advancedSlots.set(static_cast<int64_t>(i + 1), advanced[i]);
        WingSystem* wing = WingSystem::getInstance();
        wing->setActive(true);
        wing->setWingInfo(Value::record({{"state", opWingState::On}, {"skillList", commonSlots},
                                         {"advancedSkillList", advancedSlots}}));
    }
    // A fighter at a place; combat id 10 * side + place.
    static FightActor* fighter(int side, int pos, int64_t roleId = 0, std::pair<int64_t, int64_t> hp = {100, 100}) {
        return fs()->placeFighter({.side = side, .pos = pos, .combatId = id(side, pos), .roleId = roleId, .entry = 301,
                                   .typeId = objectType::OBJECT_TYPE_PET, .hp = hp});
    }
    static int64_t id(int side, int pos) { return 10 * side + pos; }
    static void start(int kind = opFightType::FIGHT_TYPE_COMMON, bool video = false) {
        fs()->startFight({.fightType = kind, .video = video});
    }
    ui::Control* c(const std::string& path) { return control(path); }
    bool shown(const std::string& path) {
        ui::Control* x = control(path);
        return x && x->isVisible();
    }
    // The share of a progress image a box draws: its drawn height (or width) over the whole.
    static double drawnShare(const ui::Control* box, bool vertical, float whole) {
        double size = 0;
        for (const auto& op : box->draws())
            if (op->rect) size += vertical ? op->rect->bottom - op->rect->top : op->rect->right - op->rect->left;
        return size / whole;
    }
};

}  // namespace rpg::test
