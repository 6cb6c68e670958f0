/*
 * Sets up the legion dungeon's state for window tests and reads back what the windows show. SetUp
 * fixes the server time, giveInfo then delivers a state answer through the same message path as
 * the game, and the readers look up controls by path.
 */
#pragma once
#include <string>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/messages/SealedGroundMessages.h"
#include "game/logic/systems/SealedGround.h"
#include "game/ui/Legion/LegionFixture.h"

namespace rpg::test {

// The legion dungeon's windows over the sample hero: the dungeon object set as the answers set it.
class LegionDungeonTest : public LegionTest {
protected:
    // Boss times are given relative to this, so kNow + 60 is a boss one minute off at the start of
    // a test.
    static constexpr int64_t kNow = 1782900000;

    void SetUp() override {
        // The base must be set up first, before the clock is changed.
        LegionTest::SetUp();
        setServerTime(kNow);
    }
    static SealedGroundActivity* sealed() { return GetActivityAs<SealedGroundActivity>(ActivityDefine::SealedGround); }
    static Value row(int index) { return GetDataRow("SealedGroundConfig", index); }
    // The dungeon open for the legion and its run, as G2C_FACTIONMAP_INFO brings them.
    void giveInfo(int32_t open, int32_t index, int64_t bossTime, int32_t allKill = 0, int32_t killCount = 0,
                  int32_t bossStatus = 0) {
        // An open index of 0 means no dungeon is open; an index of 0 means no run.
        deliverAnswer<G2C_FACTIONMAP_INFO>(opCodes::G2C_FACTIONMAP_INFO, [&](G2C_FACTIONMAP_INFO& m) {
            m.openIndex = open, m.index = index, m.bossTime = bossTime, m.Allkill = allKill, m.killCount = killCount;
            m.bossStatus = bossStatus;
        });
    }
    // A missing or wrong control gives a text naming its path, so a failed comparison tells which
    // one it was.
    std::string rich(const std::string& path) {
        auto* r = dynamic_cast<ui::RichDisplayer*>(control(path));
        return r ? r->plainText() : "<no rich text " + path + ">";
    }
    std::string image(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->image() : "<no control " + path + ">";
    }
    bool enabled(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isEnabled();
    }
    static std::string text(const char* key) { return Localize_cns(key); }
};

}  // namespace rpg::test
