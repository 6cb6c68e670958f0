#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "game/ui/PetInvite/SpaceTimeFrame.h"
#include "launch/framework/Event.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The hub and the circle over it, with a hero of 1000 diamonds at VIP level 0 and no recruit records,
// the server clock at 100000 s and the turn effect lasting `kEffectMs`.
class RecruitCircleTest : public WindowTest {
protected:
    static constexpr double kEffectMs = 3000;

    void SetUp() override {
        WindowTest::SetUp();
        setEffectMs(kEffectMs);
        updateHero(Value::record({{"gold", 1000}, {"VIP_level", 0}}));
        setServerTime(100000);
        RegisterEvent(EventDefine::GET_PET_ANIMATION, animation_, nullptr);
    }
    void TearDown() override {
        UnRegisterEvent(EventDefine::GET_PET_ANIMATION, animation_, nullptr);
        WindowTest::TearDown();
    }

    void setEffectMs(double ms) {
        scene::Scene::get().models().define("effect_" + std::to_string(SelectPetToChallengeFrame::kTurnEffect),
                                            {{"play", static_cast<int64_t>(ms)}});
    }
    SpaceTimeFrame* hub() { return window<SpaceTimeFrame>("SpaceTimeFrame"); }
    SelectPetToChallengeFrame* circle() { return window<SelectPetToChallengeFrame>("SelectPetToChallengeFrame"); }

    static Value hoop(int64_t quality, int64_t cost, int64_t freeHoops, const std::vector<int64_t>& pets) {
        Value list = Value::table();
        for (int64_t p : pets) list.push(p);
        return Value::record({{"quality", quality},
                              {"turnCost", cost},
                              {"freeHoopCount", freeHoops},
                              {"petToShow", list},
                              {"freeBattleCount", 0}});
    }
    void openHub() {
        hub()->showWnd();
        frames(3, 100);
    }
    // The one road: the hub's recruit button, its request, the reply, the circle grown out.
    void openCircle(int64_t quality, int64_t cost, int64_t freeHoops, const std::vector<int64_t>& pets) {
        if (!hub()->isVisible()) openHub();
        ASSERT_TRUE(tap("SpaceTimeFrame/topWnd/collectPets"));
        deliverServerEvent(EventDefine::PET_ENTER_HOOP, hoop(quality, cost, freeHoops, pets));
        frames(3, 100);
        ASSERT_TRUE(circle()->isVisible());
    }
    // The hero's save records, key to the record's first value (a table for the pair records).
    void setRecords(const std::map<int, Value>& records) {
        Value all = Value::table();
        for (const auto& [key, value] : records) all.set(key, Value::list({value}));
        updateHero(Value::record({{"saveRecord", all}}));
    }
    ui::Control* ctl(const std::string& name) { return control("SelectPetToChallengeFrame/" + name); }
    // The places shown, each as (pet entry, place position).
    std::vector<std::pair<int64_t, ui::Point>> shownPets() {
        std::vector<std::pair<int64_t, ui::Point>> out;
        for (int n = 1; n <= SelectPetToChallengeFrame::MAX_ACTOR; ++n) {
            ui::Control* place = ctl(SelectPetToChallengeFrame::placeName(n));
            if (place && place->isVisible()) out.emplace_back(circle()->placePet[static_cast<size_t>(n)], place->pos());
        }
        return out;
    }

    std::vector<bool> animations;

private:
    EventHandler animation_ = makeEventHandler([this](Object*, const Value& args) {
        animations.push_back(args.get("show").truthy());
    });
};

}  // namespace rpg::test
