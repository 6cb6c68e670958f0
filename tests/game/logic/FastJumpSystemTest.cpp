#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/WindowHooks.h"
#include "game/logic/systems/FastJumpSystem.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

class FastJumpSystemTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        saved = windowHooks().openLoadedWindow;
        windowHooks().openLoadedWindow = [this](const std::string& name) {
            opened.push_back(name);
            return shows;
        };
    }
    void TearDown() override {
        windowHooks().openLoadedWindow = saved;
        GameTest::TearDown();
    }
    std::function<bool(const std::string&)> saved;
    std::vector<std::string> opened;
    bool shows = true;
};

TEST_F(FastJumpSystemTest, TheGemStoveJumpShowsTheFurnaceByItsName) {
    FastJumpSystem* jumps = FastJumpSystem::getInstance();
    EXPECT_TRUE(jumps->doFastJump("gem_stove"));
    EXPECT_EQ(opened, std::vector<std::string>{"GemStoveFrame"});
    // A furnace that does not show answers the jump false; a key without an opener opens nothing.
    shows = false;
    EXPECT_FALSE(jumps->doFastJump("gem_stove"));
    EXPECT_FALSE(jumps->doFastJump("PuzzlePalace"));
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(jumps->jumps(), (std::vector<std::string>{"gem_stove", "gem_stove", "PuzzlePalace"}));
}

}  // namespace
}  // namespace rpg::test
