/*
 * Shared fixture of the arena tests: it brings the sample game to a known state and offers short
 * ways to act as the server. SetUp() pins the clock, delivers the pet list, stores the attack
 * line-up and begins to log the window animation events, and TearDown() ends that log before the
 * base cleans up. Tests build opponents with player(), send them with record() and use
 * openAndSettle() to get past the arena's opening.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/ChampionMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Activity/Champion/ChampionFrame.h"
#include "launch/framework/Event.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The arena's windows over the sample game: the hero owns three pets (301, 18000 and 18006, force
// 1000 each) and attacks with 301 and 18000; records and answers come as the server sends them.
class ChampionTest : public WindowTest {
protected:
    static constexpr int64_t kNow = 1800000000;
    static constexpr int64_t kFox = 301, kWanderer = 18000, kSprite = 18006;

    void SetUp() override {
        WindowTest::SetUp();
        setServerTime(kNow);
        std::vector<PetRecordField> pets;
        int32_t uid = 900;
        for (int64_t entry : {kFox, kWanderer, kSprite})
            pets.push_back(rosterPet(++uid, static_cast<int32_t>(entry), kWandererSkills));
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(pets); });
        CampaignSystem::getInstance()->updateCampaignArray({kFox, kWanderer, 0, 0, 0, 0}, BattleQueueType::Champion);
        // The handler keeps a pointer to this fixture, so it must be unregistered before the
        // fixture is gone. The log gains true when an opening starts and false when it ends.
        animations = makeEventHandler([this](Object*, const Value& a) { animationStates.push_back(a.get("state").asBool()); });
        RegisterEvent(EventDefine::WINDOW_ANIMATION_STATE, animations, nullptr);
    }
    void TearDown() override {
        UnRegisterEvent(EventDefine::WINDOW_ANIMATION_STATE, animations, nullptr);
        WindowTest::TearDown();
    }

    // The force follows the rank, so rank 30 has 1030. The id is the same for every player unless
    // a test passes another.
    static ChampionPlayerField player(const std::string& name, int32_t rank, std::vector<int32_t> queue = {301, 0, 0, 0, 0, 0},
                                      int32_t id = 20002) {
        ChampionPlayerField p;
        p.id = id, p.name = name, p.level = 30, p.body = 301, p.force = 1000 + rank, p.rank = rank, p.wins = 2;
        p.queue = std::move(queue);
        return p;
    }
    // By default 5 of 10 challenges are left and there is no cooldown; time is the cooldown in
    // seconds.
    void record(int32_t rank, std::vector<ChampionPlayerField> enemies, int32_t times = 5, int32_t time = 0) {
        deliverAnswer<G2C_FIGHT_CHAMPION_INFO>(opCodes::G2C_FIGHT_CHAMPION_INFO, [&](G2C_FIGHT_CHAMPION_INFO& m) {
            m.rank = rank, m.times = times, m.maxTimes = 10, m.time = time, m.enemyList = std::move(enemies);
        });
    }
    std::vector<ChampionPlayerField> four() {
        return {player("Ann", 30), player("Bob", 31), player("Cid", 32), player("Dee", 33)};
    }

    ChampionFrame* arena() { return window<ChampionFrame>("ChampionFrame"); }
    ui::Control* part(const std::string& name) { return arena()->mElemList[name]; }
    std::string richText(const std::string& path) {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(control(path));
        // When the control is missing or is no rich text, the result names the path, so a failed
        // comparison tells where it looked.
        return rich ? rich->plainText() : std::string("<no rich text at " + path + ">");
    }
    // Opens the arena and lets the whole opening run (wait and slide).
    void openAndSettle() {
        arena()->showWnd();
        // The 84 frames last 4200 ms, more than the 2000 ms wait and the 1500 ms slide together.
        frames(4, 50);
        frames(80, 50);
    }

    EventHandler animations;
    std::vector<bool> animationStates;
};

}  // namespace rpg::test
