#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Actor.h"
#include "game/logic/DataTables.h"
#include "game/logic/GuideTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Guide/ActivateButtonFrame.h"
#include "game/ui/Guide/GuideFixture.h"
#include "game/ui/Guide/GuideFuncTipsFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The function preview and the new-function popup, over the game state.
class FuncPreviewTest : public GuideFixture {
protected:
    GuideFuncTipsFrame* preview() { return window<GuideFuncTipsFrame>("GuideFuncTipsFrame"); }
    ActivateButtonFrame* popup() { return window<ActivateButtonFrame>("ActivateButtonFrame"); }
    ui::Control* in(const std::string& name) { return control("GuideFuncTipsFrame/" + name); }
    bool shows(const std::string& name) {
        ui::Control* c = in(name);
        return c && c->isVisible();
    }
    std::string richText(ui::Control* c) {
        std::string all;
        if (auto* text = dynamic_cast<ui::RichDisplayer*>(c))
            for (const ui::RichRow& row : text->rows())
                for (const auto& run : row.runs) all += run.text;
        return all;
    }

    // The chapter map's never-again handler stands in a small owner of the test's own.
    struct Owner : Object {
        std::vector<Value> stages;
        void onNever(const Value& stage) { stages.push_back(stage); }
    };
};

// A plain preview of a function shown by its picture, and one of a pet shown by its model.
TEST_F(FuncPreviewTest, APlainPreviewShowsThePictureOrThePetsModel) {
    preview()->showFuncTips(Value(GuideFuncDefine::FIELD_FUNC_BEIBAO));
    ASSERT_TRUE(preview()->isVisible());
    ui::Control* card = preview()->getRootFrame();
    EXPECT_TRUE(card->isModal());
    EXPECT_FLOAT_EQ(card->width(), 560);
    EXPECT_FLOAT_EQ(card->height(), 500);
    EXPECT_FLOAT_EQ(card->x(), 40);
    EXPECT_TRUE(shows("func_icon"));
    EXPECT_EQ(in("func_icon")->image(), "beiBao");
    EXPECT_TRUE(shows("tips_rd"));
    EXPECT_EQ(richText(in("tips_rd")), Localize_cns("FUNC_TIPS_BEIBAO"));
    EXPECT_EQ(richText(in("introduce_rd")), "背包里存放你的物品。");
    EXPECT_FALSE(shows("not_to_show"));
    EXPECT_FALSE(shows("next_func_tips_rd"));
    EXPECT_FALSE(shows("actorview"));
    EXPECT_FLOAT_EQ(in("return")->x(), 226);
    EXPECT_FLOAT_EQ(in("return")->y(), 370);
    snapshotIfRequested("GuideFuncTipsFrame_plain");
    ASSERT_TRUE(tap("GuideFuncTipsFrame/return").ok) << tap("GuideFuncTipsFrame/return").reason;
    EXPECT_FALSE(preview()->isVisible());

    preview()->showFuncTips(Value(GuideFuncDefine::FIELD_FUNC_BUXIA));
    EXPECT_TRUE(shows("actorview"));
    EXPECT_FALSE(shows("func_icon"));
    EXPECT_FALSE(shows("tips_rd"));
    ASSERT_NE(preview()->petModel(), nullptr);
    const scene::Actor& pet = preview()->petModel()->actor();
    EXPECT_EQ(pet.model(), PetSystem::getInstance()->getPetModel(18001));
    EXPECT_EQ(pet.direction(), 3);
    EXPECT_EQ(pet.action(), "idle");
    preview()->hideWnd();
    EXPECT_EQ(preview()->petModel(), nullptr) << "the hide deletes the model";
}

// The next-function layout: from the world map (no callback) and from the chapter map (never again).
TEST_F(FuncPreviewTest, TheNextFunctionLayoutWithAndWithoutTheNeverAgainButton) {
    preview()->showFuncTips(Value(GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA), Value(1010), {}, nullptr);
    EXPECT_FLOAT_EQ(preview()->getRootFrame()->height(), 550);
    EXPECT_TRUE(shows("func_icon"));
    EXPECT_FALSE(shows("tips_rd"));
    EXPECT_TRUE(shows("next_func_tips_rd"));
    EXPECT_EQ(richText(in("next_func_tips_rd")), "天空之塔将在通关2-1后开启");
    EXPECT_FALSE(shows("not_to_show"));
    EXPECT_FLOAT_EQ(in("return")->x(), 226);
    EXPECT_FLOAT_EQ(in("return")->y(), 425);
    preview()->hideWnd();

    Owner owner;
    preview()->showFuncTips(Value("124"), Value(1005), &Owner::onNever, &owner);
    EXPECT_TRUE(shows("not_to_show"));
    EXPECT_FLOAT_EQ(in("return")->x(), 350);
    EXPECT_EQ(in("func_icon")->image(), "beiBao") << "a text of digits names the function";
    snapshotIfRequested("GuideFuncTipsFrame_next");
    // A second call while it shows keeps the values and lays nothing out again.
    preview()->showFuncTips(Value(GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA), Value(1010), &Owner::onNever, &owner);
    EXPECT_EQ(in("func_icon")->image(), "beiBao");
    EXPECT_EQ(preview()->campaignId(), Value(1010));
    ASSERT_TRUE(tap("GuideFuncTipsFrame/not_to_show"));
    ASSERT_EQ(owner.stages.size(), 1u);
    EXPECT_EQ(owner.stages[0], Value(1010));
    EXPECT_FALSE(preview()->isVisible());

    // A stage the campaign table lacks: picture and introduction, an empty next-function text.
    preview()->showFuncTips(Value(GuideFuncDefine::FIELD_FUNC_BEIBAO), Value(424242));
    EXPECT_TRUE(shows("func_icon"));
    EXPECT_EQ(richText(in("next_func_tips_rd")), "");
    EXPECT_FALSE(richText(in("introduce_rd")).empty());
    EXPECT_FALSE(shows("not_to_show"));
    preview()->hideWnd();
}

class ActivateButtonFrameTest : public FuncPreviewTest {
protected:
    void SetUp() override {
        FuncPreviewTest::SetUp();
        Config::getInstance()->setRole("10001");
    }
    bool recorded(int id) { return GetRoleFunctionSetting(RoleFunctionSetting(Value(id))); }
    ui::Control* at(const std::string& name) { return control("ActivateButtonFrame/" + name); }
};

// Refused ids: a value that is no catalogue id quietly, a catalogue id without a row of type 1 with
// the error line; neither shows anything nor changes the stored id.
TEST_F(ActivateButtonFrameTest, RefusedIdsShowNothing) {
    for (const Value& id : {Value("124"), Value(999), Value("@openfunc"), Value()}) {
        popup()->showActBtnFrame(id);
        EXPECT_FALSE(popup()->isVisible()) << id.toString();
    }
    expectErrorLine("ActivateButtonFrame.refreshFrame the funcIndex 112 is nil");
    expectErrorLine("ActivateButtonFrame.refreshFrame the funcIndex 101 is nil");
    popup()->showActBtnFrame(Value(GuideFuncDefine::FIELD_FUNC_BUXIA));  // a pet row
    popup()->showActBtnFrame(Value(GuideFuncDefine::FIELD_FUNC_HUODONG));  // no row
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(popup()->curFuncIndex.isNil());
}

// An accepted id shows the popup, records the function and turns the rings; a second call while it
// shows only changes the stored id; hiding and showing again refills and records the second.
TEST_F(ActivateButtonFrameTest, ShowingRecordsTheFunctionAndTurnsTheRings) {
    popup()->showActBtnFrame(Value(GuideFuncDefine::FIELD_FUNC_JUNBU));
    ASSERT_TRUE(popup()->isVisible());
    ui::Control* panel = popup()->getRootFrame();
    EXPECT_TRUE(panel->isModal());
    EXPECT_TRUE(ui::UiSystem::get().images().has("guangQuan")) << "the rings' images are read";
    EXPECT_FLOAT_EQ(panel->width(), 535);
    EXPECT_FLOAT_EQ(panel->y(), 40);
    EXPECT_EQ(at("title")->title(), "军部");
    EXPECT_EQ(richText(at("jieshao_rd")), "军部可以招募部下。");
    EXPECT_TRUE(recorded(GuideFuncDefine::FIELD_FUNC_JUNBU));
    snapshotIfRequested("ActivateButtonFrame_shown");

    popup()->showActBtnFrame(Value(GuideFuncDefine::FIELD_FUNC_BEIBAO));
    EXPECT_EQ(popup()->curFuncIndex, Value(GuideFuncDefine::FIELD_FUNC_BEIBAO));
    EXPECT_EQ(at("title")->title(), "军部") << "the panel keeps its content";
    EXPECT_FALSE(recorded(GuideFuncDefine::FIELD_FUNC_BEIBAO));

    // The rings turn opposite ways, one full turn every 7000 ms, for as long as it shows.
    for (int turn = 0; turn < 2; ++turn) {
        frames(35, 100);
        EXPECT_NEAR(at("array1")->rotation(), 180, 1) << "turn " << turn;
        EXPECT_NEAR(at("array2")->rotation(), -180, 1) << "turn " << turn;
        frames(35, 100);
    }
    ASSERT_TRUE(tap("ActivateButtonFrame/go"));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_FALSE(panel->isModal());
    EXPECT_FALSE(popup()->rotate1->isRunning());
    EXPECT_FALSE(popup()->rotate2->isRunning());
    EXPECT_TRUE(popup()->isLoaded()) << "it stays loaded";

    popup()->showWnd();
    EXPECT_EQ(at("title")->title(), "背包");
    EXPECT_EQ(at("icon")->draws().size(), 1u) << "the new icon alone, not drawn over the last";
    EXPECT_TRUE(recorded(GuideFuncDefine::FIELD_FUNC_BEIBAO));
    EXPECT_TRUE(popup()->rotate1->isRunning());
    popup()->onReturn(Value());
    EXPECT_FALSE(popup()->isVisible());
    // Unloaded anyway, it makes its rings' turns anew at the next show.
    popup()->unLoadWnd();
    popup()->showActBtnFrame(Value(GuideFuncDefine::FIELD_FUNC_JUNBU));
    frames(35, 100);
    EXPECT_NEAR(at("array1")->rotation(), 180, 1);
    popup()->hideWnd();
}

}  // namespace
}  // namespace rpg::test
