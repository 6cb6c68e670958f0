#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GuideTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

// The guide logic against a screen of window names: the hooks show and hide names and note the
// overlays' operations, so the steps can be driven in 100 ms frames without the windows.
class GuideSystemTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WindowHooks& hooks = windowHooks();
        hooks.openLoadedWindow = [this](const std::string& name) {
            screen.insert(name);
            return true;
        };
        hooks.isWindowShown = [this](const std::string& name) { return screen.count(name) != 0; };
        hooks.hideWindow = [this](const std::string& name) { screen.erase(name); };
        hooks.callWindow = [this](const std::string& name, const std::string& op, const Value&) {
            if (op != "setTipsData" && isOverlay(name)) calls.push_back(name + ":" + op);
            if (op == "hideWnd" || op == "onClickTips" || op == "onGameNetFalseEvent") screen.erase(name);
            if (op == "onClickDoModel") screen.insert("ErrorDoTipsFrame");
            return Value(true);
        };
        // Two guides of our own: the war button's in three steps, the social one in one.
        Value table = GetDataTable("GuideStepConfig");
        std::vector<Value> keys;
        for (const auto& [key, row] : *table.tablePtr()) keys.push_back(key);
        for (const Value& key : keys) table.set(key, Value());
        auto row = [&](int64_t id, int64_t guide, int64_t step, const char* overlay, const char* window,
                       const char* endOn) {
            table.set(id, Value::record({{"Id", id}, {"guide", guide}, {"step", step}, {"overlay", overlay},
                                         {"window", window}, {"target", ""}, {"endOn", endOn},
                                         {"record", Value::record({{"content", "a line"}})}}));
        };
        row(11301, GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, 1, "DramaTipsFrame", "MainMenuFrame", "hidden:DramaTipsFrame");
        row(11302, GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, 2, "GuideMaskFrame", "MainMenuFrame", "shown:WorldMapFrame");
        row(11303, GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, 2, "GuideTipsFrame", "MainMenuFrame", "");
        row(11304, GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, 3, "AnimTipsFrame", "WorldMapFrame", "shown:CopyCardFrame");
        row(12201, GuideFuncDefine::FIELD_FUNC_SHEJIAO, 1, "DramaTipsFrame", "MainMenuFrame", "hidden:DramaTipsFrame");
        guide()->clearState();
    }
    void TearDown() override {
        guide()->clearState();  // a guide left running stops its timer
        GameTest::TearDown();
    }
    GuideSystem* guide() { return GuideSystem::getInstance(); }
    static bool isOverlay(const std::string& name) {
        for (const char* overlay : kOverlays)
            if (name == overlay) return true;
        return false;
    }
    static constexpr const char* kOverlays[] = {"AnimTipsFrame", "DramaTipsFrame", "ErrorDoTipsFrame", "GuideMaskFrame",
                                                "GuideTipsFrame"};
    // The overlays on the screen, in name order.
    std::string overlays() const {
        std::string out;
        for (const char* name : kOverlays)
            if (screen.count(name)) out += (out.empty() ? "" : " ") + std::string(name);
        return out;
    }
    void tellRecord(int32_t record) {
        deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE,
                                            [&](G2C_HERO_INFO_UPDATE& m) { m.saveRecords = {{kNewbieRecordKey, {record}}}; });
    }
    void enter() { deliver(EventDefine::HERO_ENTER_GAME); }

    std::set<std::string> screen;
    std::vector<std::string> calls;
};

const int64_t kWarBit = int64_t{1} << FunctionSettingBit(GuideFuncDefine::FIELD_FUNC_ZHENGZHAN);
const int64_t kSocialBit = int64_t{1} << FunctionSettingBit(GuideFuncDefine::FIELD_FUNC_SHEJIAO);

// A new role's first entry, frame by frame: each step waits for its window and for the entry's
// notes, shows its overlays together, and ends when its end holds; the guide done goes to the
// server and the next guide begins.
TEST_F(GuideSystemTest, ANewRolesGuideRunsStepByStepAndIsKeptDone) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, true);
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_SHEJIAO, true);
    tellRecord(0);
    enter();
    struct Moment {
        const char* what;
        std::vector<std::string> shows, hides;
        std::string overlays;
        int64_t stepId;
    };
    const std::vector<Moment> story = {
        {"no main screen yet", {}, {}, "", 11301},
        {"the version's notes over it", {"MainMenuFrame", "UpdateNoticeFrame"}, {}, "", 11301},
        {"the notes closed", {}, {"UpdateNoticeFrame"}, "DramaTipsFrame", 11301},
        {"the lines read to their end", {}, {"DramaTipsFrame"}, "GuideMaskFrame GuideTipsFrame", 11302},
        {"the war button used", {"WorldMapFrame"}, {}, "AnimTipsFrame", 11304},
        {"the entry taken", {"CopyCardFrame"}, {}, "", 12201},
    };
    for (const Moment& m : story) {
        SCOPED_TRACE(m.what);
        for (const std::string& w : m.shows) screen.insert(w);
        for (const std::string& w : m.hides) screen.erase(w);
        frames(1, GuideSystem::kGuideTickMs);
        EXPECT_EQ(overlays(), m.overlays);
        EXPECT_EQ(guide()->runningStepId(), m.stepId);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"DramaTipsFrame:hideWnd", "GuideMaskFrame:onClickTips",
                                               "GuideTipsFrame:hideWnd", "GuideTipsFrame:unLoadWnd",
                                               "AnimTipsFrame:onClickTips"}))
        << "the mask and the animated tip end with their tap, the pointer tip is unloaded";
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD).get("errantry"), Value(kWarBit));
    EXPECT_EQ(guide()->runningGuide(), GuideFuncDefine::FIELD_FUNC_SHEJIAO) << "the next guide begins";

    // The next entry: the server's record holds the war guide done, so only the social one runs.
    guide()->clearState();
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, true);
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_SHEJIAO, true);
    tellRecord(static_cast<int32_t>(kWarBit));
    enter();
    EXPECT_EQ(guide()->runningGuide(), GuideFuncDefine::FIELD_FUNC_SHEJIAO);
    frames(1, GuideSystem::kGuideTickMs);
    EXPECT_EQ(overlays(), "DramaTipsFrame");
    screen.erase("DramaTipsFrame");
    frames(1, GuideSystem::kGuideTickMs);
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD).get("errantry"), Value(kWarBit | kSocialBit));
    EXPECT_EQ(guide()->runningGuide(), 0);
}

// What keeps a guide from beginning: no record told by the server, a closed function, a guide done.
TEST_F(GuideSystemTest, NoGuideBeginsWithoutTheServersRecordOrForAClosedOrDoneFunction) {
    screen.insert("MainMenuFrame");
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, true);
    enter();
    EXPECT_EQ(guide()->runningGuide(), 0) << "a role whose server tells no record runs none";
    tellRecord(static_cast<int32_t>(kWarBit));
    enter();
    EXPECT_EQ(guide()->runningGuide(), 0) << "the war guide is done and the social function closed";
    tellRecord(0);
    enter();
    EXPECT_EQ(guide()->runningGuide(), GuideFuncDefine::FIELD_FUNC_ZHENGZHAN);
}

// A failed connection takes the step's overlays away, stops the guide and sends nothing.
TEST_F(GuideSystemTest, AFailedConnectionTakesTheStepsOverlaysAwayAndEndsTheGuide) {
    screen.insert("MainMenuFrame");
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, true);
    tellRecord(0);
    enter();
    frames(1, GuideSystem::kGuideTickMs);
    screen.erase("DramaTipsFrame");
    frames(1, GuideSystem::kGuideTickMs);
    ASSERT_EQ(overlays(), "GuideMaskFrame GuideTipsFrame");

    calls.clear();
    deliver(EventDefine::GAME_DISCONNECT, Value::record({{"code", 0}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"GuideMaskFrame:onClickTips", "GuideTipsFrame:onGameNetFalseEvent"}));
    EXPECT_EQ(overlays(), "");
    EXPECT_EQ(guide()->runningGuide(), 0);
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD), 0);
}

}  // namespace
}  // namespace rpg::test
