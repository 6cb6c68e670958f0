#pragma once
#include <string>

#include "core/Value.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

// A campaign map of its own for the chapter map's notices and unlock: map 90 with chapter 91 (a boss
// stage, an ordinary one and a boss stage with a function) and chapter 92 (an ordinary stage and a
// boss stage with a function). The stages lie above every sample stage, so a progress among them
// counts every sample stage as won.
class ChapterMapFixture : public WindowTest {
protected:
    static constexpr int kMap = 90;
    static constexpr int kFirst = 91, kSecond = 92;

    void SetUp() override {
        WindowTest::SetUp();
        stage(9101, kFirst, "Dawn Gate", "");
        stage(9102, kFirst, "", "");
        stage(9103, kFirst, "Old Keep", "124");
        stage(9201, kSecond, "", "");
        stage(9202, kSecond, "Sky Hall", "121");
    }

    // A stage row; its quest is 50000 + its id.
    static void stage(int id, int chapter, const std::string& name, const std::string& funcIndex) {
        const bool first = chapter == kFirst;
        GetDataTable("CampaignConfig")
            .set(id, Value::record({{"Id", id},
                                    {"name", name},
                                    {"indexName", std::to_string(chapter) + "-" + std::to_string(id % 100)},
                                    {"funcIndex", funcIndex},
                                    {"chapterId", chapter},
                                    {"mapId", kMap},
                                    {"x", 100 + (id % 100) * 140},
                                    {"y", 300},
                                    {"taskId", taskOf(id)},
                                    {"chapterIndexName", first ? "Chapter 91" : "Chapter 92"},
                                    {"chapterName", first ? "The Dawn Road" : "The Sky Road"}}));
    }
    static int64_t taskOf(int stage) { return 50000 + stage; }

    // The furthest open stage, whose quest the hero holds (the stage to play now); its unlock still
    // to show only when asked.
    static void reach(int stage, bool unlockDue = false) {
        CampaignSystem::getInstance()->setCurOpenCampaign(stage);
        TaskSystem::getInstance()->setTaskHeld(taskOf(stage), true);
        CampaignSystem::getInstance()->setShowAnim(taskOf(stage), unlockDue);
    }

    CopyCardFrame* map() { return window<CopyCardFrame>("CopyCardFrame"); }
    void open(const Value& chapter, const Value& stageId = Value()) { map()->showCopyCard(Value(kMap), chapter, stageId); }
    ui::Control* part(int p, int k, const std::string& suffix) { return map()->cardPart(p, k, suffix); }
    ui::Control* mapElem(const std::string& name) { return map()->mElemList[name]; }
    bool shown(const std::string& name) {
        ui::Control* c = mapElem(name);
        return c && c->isVisible();
    }
};

}  // namespace rpg::test
