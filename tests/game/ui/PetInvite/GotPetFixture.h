#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/StoreSdk.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/PetInvite/InviteChainFrame.h"
#include "game/ui/PetInvite/InviteSuccessExFrame.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "game/ui/PetInvite/SpaceTimeFrame.h"
#include "launch/SdkHelper.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The got-pet popups with the store-SDK bridge loaded (the popup tells it of a new pet), the pets'
// attack lasting `kAttackMs` and time driven in frames of `kFrameMs`.
class GotPetTest : public WindowTest {
protected:
    static constexpr double kFrameMs = 100;
    static constexpr int64_t kAttackMs = 600;
    // Pets of the sample PetConfig: two plain ones, a hidden target and a circle special pet.
    static constexpr int64_t kFox = 301, kGolem = 18030, kHawk = 18031, kSprite = 18006, kCat = 18010;

    void SetUp() override {
        WindowTest::SetUp();
        if (!SdkHelper::Class()) loadSdkHelperModule();
        SdkHelper::releaseInstance();
        for (int64_t pet : {kFox, kGolem, kHawk, kSprite, kCat})
            scene::Scene::get().models().define(std::to_string(pet), {{"attack", kAttackMs}, {"idle", 800}});
        firstSdkCall_ = engine::storeSdk().calls().size();
    }
    void TearDown() override {
        WindowTest::TearDown();
        SdkHelper::releaseInstance();
    }

    InviteSuccessFrame* popup() { return window<InviteSuccessFrame>("InviteSuccessFrame"); }
    InviteSuccessExFrame* variant() { return window<InviteSuccessExFrame>("InviteSuccessExFrame"); }
    InviteChainFrame* chainMap() { return window<InviteChainFrame>("InviteChainFrame"); }
    SelectPetToChallengeFrame* circle() { return window<SelectPetToChallengeFrame>("SelectPetToChallengeFrame"); }
    SpaceTimeFrame* hub() { return window<SpaceTimeFrame>("SpaceTimeFrame"); }
    BaseWnd* petScreen() { return window<BaseWnd>("SubordinateInfoFrame"); }

    // The arguments of the store SDK's "OnFirstPetInvite" calls made during the test.
    std::vector<std::string> firstPetCalls() const {
        std::vector<std::string> out;
        const auto& calls = engine::storeSdk().calls();
        for (size_t i = firstSdkCall_; i < calls.size(); ++i)
            if (calls[i].func == "OnFirstPetInvite") out.push_back(calls[i].args);
        return out;
    }
    static std::string richText(ui::Control* c) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(c);
        return box && box->isVisible() ? box->plainText() : "";
    }
    // Frames until `done` holds, at most `bound` of them; whether it came.
    bool pumpUntil(const std::function<bool()>& done, int bound = 100) {
        for (int i = 0; i < bound && !done(); ++i) frames(1, kFrameMs);
        return done();
    }
    static Value enterHoop() {
        return Value::record({{"quality", 1},
                              {"turnCost", 10},
                              {"freeHoopCount", 0},
                              {"petToShow", Value::list({18000})},
                              {"freeBattleCount", 0}});
    }
    // The recruit circle stands over the hub, after PET_ENTER_HOOP.
    void expectCircleOverHub() {
        EXPECT_TRUE(circle()->isVisible());
        EXPECT_TRUE(hub()->isVisible());
        EXPECT_EQ(circle()->getRelateParent(), hub());
    }

private:
    size_t firstSdkCall_ = 0;
};

}  // namespace rpg::test
