#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/DataTables.h"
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
    EXPECT_FALSE(jumps->doFastJump("skillBook_get"));
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(jumps->jumps(), (std::vector<std::string>{"gem_stove", "gem_stove", "skillBook_get"}));
}

// The misty forest's shop jump shows the shop by name; the maze palace's jump asks the activity host
// for the palace's page under its title, and answers what the host says.
TEST_F(FastJumpSystemTest, TheForestShopAndMazePalaceJumpsOpenTheirScreens) {
    FastJumpSystem* jumps = FastJumpSystem::getInstance();
    EXPECT_TRUE(jumps->doFastJump("exchange_fog_forest"));
    EXPECT_EQ(opened, std::vector<std::string>{"FogForestExchangeFrame"});

    auto savedCall = windowHooks().callWindow;
    std::vector<std::string> calls;
    Value answer(true);
    windowHooks().callWindow = [&](const std::string& name, const std::string& operation, const Value& args) {
        calls.push_back(name + " " + operation + " " + args.get("wndIndex").toString() + " " + args.get("title").toString());
        return answer;
    };
    EXPECT_TRUE(jumps->doFastJump("PuzzlePalace"));
    answer = Value();
    EXPECT_FALSE(jumps->doFastJump("PuzzlePalace")) << "no host to show the page";
    windowHooks().callWindow = savedCall;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "ActivityFrame showFrameWithTitle PuzzlePalaceWindow " + Localize_cns("PUZZLE_PALACE_TITLE"));
}

}  // namespace
}  // namespace rpg::test
