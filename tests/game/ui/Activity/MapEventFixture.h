#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/scene/SceneManagers.h"
#include "launch/framework/Class.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The map-event screens on the window layer: other players put on the map through the actor
// manager, presses at screen points, and the server clock at a fixed second.
class MapEventTest : public WindowTest {
protected:
    static constexpr int64_t kNow = 1'800'000'000;

    void SetUp() override {
        WindowTest::SetUp();
        setServerTime(kNow);
        // The main screen lies above the map screens; an event's map has it out of the way.
        wm().hideStateWindows(PRECEDURE_GAME);
        // Presses on the screen reach the windows as ROOTWINDOW_MOUSE_DOWN and _UP, as the launcher sets up.
        loadUiUtilModule();
        frames(1, 16);
    }
    void TearDown() override {
        for (ObjectRef& ref : players_)
            if (Object* p = ref.get()) Delete(p);
        players_.clear();
        WindowTest::TearDown();
    }

    // Another player on the map: {id, name "P<id>", level, body, status (absent when nil)}.
    Player* addPlayer(int64_t id, const Value& status = Value(), int64_t level = 30, int64_t body = 301) {
        Player* p = Player::New();
        Value record = Value::record({{"id", id}, {"name", "P" + std::to_string(id)}, {"level", level}, {"body", body},
                                      {"VipLevel", 2}});
        if (!status.isNil()) record.set("status", status);
        p->setPropertyInfo(record);
        p->enterMap();
        ActorManager::getInstance()->addPlayer(p);
        players_.push_back(ObjectRef(p));
        return p;
    }
    void removePlayer(Player* p) { Delete(p); }
    void removeAllPlayers() {
        for (ObjectRef& ref : players_)
            if (Object* p = ref.get()) Delete(p);
        players_.clear();
    }

    // A finger pressed and lifted at a screen point, a frame apart.
    void pressAt(float x, float y) {
        ui::UiSystem::get().touchDown(x, y);
        frames(1, 16);
        ui::UiSystem::get().touchUp(x, y);
        frames(1, 16);
    }
    void second() { frames(1, 1000); }
    // The newest floating tip, or "".
    static std::string lastTip() {
        const std::vector<std::string> tips = tagTips();
        return tips.empty() ? "" : tips.back();
    }

private:
    std::vector<ObjectRef> players_;
};

}  // namespace rpg::test
