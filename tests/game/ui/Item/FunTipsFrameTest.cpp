/*
 * Drives the item-source guide: a request such as {"item", 5001} selects a FunTipsConfig row, the
 * row's approaches become buttons, and a button leads on to a window, a walk, a jump or a server
 * request. The windows that asked for the guide are its callers, hidden when it opens and shown
 * again when a marked way ends or the item goal is met. Levels of nested openings, the copy-card
 * flag and the goal outlive a single opening. Tests with several cases therefore depend on their
 * order, or clear what the previous case left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FastJumpSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Item/EquipMake/EquipmakehintFrame.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Sample rows of FunTipsConfig: item 5001 (weapon, "jiaoyi", "goumai", "make", stages 5, 8, 12, 20),
// 5003 (cap, make third), 5002 (legend), 7001 (material), 6001 (star stages), 5004 (all 32 kinds),
// 8001 (make level but no forge), and the kinds hero_level, pet_level and equipment.
class FunTipsFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A starting progress for the tests that do not care about it. Those that check which
        // stages are picked set their own value before opening.
        CampaignSystem::getInstance()->setCurOpenCampaign(1003);
        MapSystem::getInstance()->enterMap(10, 100, 100, 1, 1);  // a map with chapters, for the chapter map
        // Both activities are kept as pointers because the tests read their recorded calls and
        // switch the field state on the very objects the guide reaches through ActivitySystem.
        tower = SkyTowerActivity::New(ActivityDefine::SkyTower);
        field = BrokenHistoryActivity::New(ActivityDefine::BrokenHistory);
        ActivitySystem::getInstance()->addActivity(tower);
        ActivitySystem::getInstance()->addActivity(field);
    }
    SkyTowerActivity* tower = nullptr;
    BrokenHistoryActivity* field = nullptr;
    FunTipsFrame* guide() { return window<FunTipsFrame>("FunTipsFrame"); }
    // Loads the window before asking it to show, then runs 250 ms so that the opening movement is
    // over before a test taps. Leaving `quality` nil does not reset the index of an earlier
    // request; it keeps it.
    void open(const Value& request, const Value& callers = Value(), const Value& quality = Value()) {
        guide()->loadWnd();
        guide()->SHOW_Action(request, callers, quality);
        frames(5, 50);
    }
    // Gives one string per button in display order: the kind alone, or the kind and its value, so
    // that the button for stage 12 reads "fight 12".
    std::vector<std::string> buttons() {
        std::vector<std::string> out;
        for (const auto& b : guide()->getButtons()) out.push_back(b.kind + (b.value.isNil() ? "" : " " + b.value.toString()));
        return out;
    }
    ui::Control* elem(const std::string& name) { return guide()->mElemList[name]; }
    // The index counts from 1, as the button names do. The scroll offset is therefore index - 1
    // steps: button 1 scrolls to 0 and button 3 to two steps.
    void press(size_t index) {
        // The list scrolls the button into its area first, as a finger would.
        if (auto* list = dynamic_cast<ui::ScrollArea*>(elem("list")))
            list->scrollTo(0, FunTipsFrame::kButtonStep * static_cast<float>(index - 1));
        auto r = tap("FunTipsFrame/" + FunTipsFrame::buttonName(index));
        ASSERT_TRUE(r.ok) << r.reason;
        frames(5, 50);
    }
    // Taps the first button of a kind ("goumai", "fight 12").
    void pressKind(const std::string& kind) {
        // The whole string has to match, value included; "fight" does not find "fight 12". With
        // equal strings the first button is pressed.
        const std::vector<std::string> all = buttons();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == kind) return press(i + 1);
        // FAIL leaves this helper, not the test that called it, so the test runs on and its later
        // checks may fail as a consequence.
        FAIL() << "no button " << kind;
    }
    // Calls the handler directly instead of tapping, so it does not depend on the return button
    // being reachable at that moment.
    void pressReturn() {
        guide()->onClickReturn(Value());
        frames(5, 50);
    }
    void showCaller(const std::string& name) { wm().showWindow(name); }
    // The coin purchase's close button and its 200 ms slide-out.
    void closeExchange() {
        ASSERT_TRUE(tap("GlodAndPowerBuyFrame/close_btn").ok);
        // Twelve frames of 20 ms make 240 ms, which outlasts the slide-out, so the checks that
        // follow see the window gone.
        frames(12, 20);
    }
    bool visible(const std::string& name) { return wm().isVisible(name); }
    static Value item(int entry) { return Value::list({"item", entry}); }
};

TEST_F(FunTipsFrameTest, BuildsTheButtonsOfTheRequest) {
    // Item 5001 has stages 5, 8, 12 and 20. At progress 10 the reached ones come highest first, 8
    // and 5, followed by 12 and 20. At progress 4 none is reached, so just the two lowest, 5 and
    // 8, remain.
    struct Case {
        Value request;
        int open;
        std::vector<std::string> expected;
    } cases[] = {
        // Stage picks: the two highest reached, then the two lowest unreached; make moved first.
        {item(5001), 10, {"make", "fight 8", "fight 5", "fight 12", "fight 20", "jiaoyi", "goumai"}},
        {item(5001), 4, {"make", "fight 5", "fight 8", "jiaoyi", "goumai"}},
        {item(7001), 10, {"fight 12", "fight 20"}},
        // A row of another kind keeps no stage buttons.
        {Value::list({"hero_level"}), 10, {"xianji2", "jingjichang"}},
        // Star stages sorted; the fully starred first one is left out.
        {item(6001), 10, {"starfight 1002", "starfight 1003"}},
        // Make third in the order comes first.
        {item(5003), 10, {"make", "xianji2", "xianji", "task"}},
        {Value::list({"no_such_kind"}), 10, {}},
    };
    CampaignSystem::getInstance()->setCampaignStarLevel(1001, 3);
    // The guide is not closed between cases, so each request has to replace the buttons of the one
    // before it completely.
    for (const Case& c : cases) {
        CampaignSystem::getInstance()->setCurOpenCampaign(c.open);
        // An unknown kind logs an error but still shows the guide, with no buttons. The line is
        // expected ahead of the opening that writes it.
        if (c.expected.empty()) expectErrorLine("no FunTipsConfig row for no_such_kind");
        open(c.request);
        EXPECT_EQ(buttons(), c.expected) << c.request.get(1).toString() << " " << c.request.get(2).toString();
        EXPECT_TRUE(guide()->isVisible());
    }
    // The table's own row is never changed by the picks.
    EXPECT_EQ(GetDataRow("FunTipsConfig", 1).get("approach").get("fight").len(), 4u);
}

// Stage buttons move the invitation window between layers only when it is loaded: loading it for
// that alone would leave its frame on the screen, unshown, taking the touches beneath it.
TEST_F(FunTipsFrameTest, StageButtonsLeaveAnUnloadedInvitationWindowUnloaded) {
    CampaignSystem::getInstance()->setCurOpenCampaign(10);
    open(item(7001));
    ASSERT_EQ(buttons(), (std::vector<std::string>{"fight 12", "fight 20"}));
    ASSERT_TRUE(tap("FunTipsFrame/return").ok);
    frames(12, 20);
    // Asking the manager for the window does not load it, so this check cannot itself cause the
    // state it looks for.
    BaseWnd* invite = wm().getWindow("FateInviteFrame");
    ASSERT_NE(invite, nullptr);
    EXPECT_FALSE(invite->isLoaded());
}

TEST_F(FunTipsFrameTest, HeaderLooksByQualityLegendMaterialAndWarning) {
    struct Case {
        Value request;
        Value qualityIndex;
        std::string frame;
        std::string name;
        bool banner;
        bool plate;
        std::string warning;
    } cases[] = {
        {Value::list({"item", 5001, opEquipQuality::Bule}), Value(), "kuang_2", "Iron Sword", false, false, ""},
        {item(5002), Value(), "kuang_5", "Legend Blade", true, false, ""},
        {item(7001), Value(), "", "Dragon Scale", false, true, ""},
        // A quality index stays for the later requests that give none.
        {Value::list({"item", 5001, opEquipQuality::Gold}), opEquipQuality::Orange, "kuang_3", "Iron Sword", false,
         false, "需要橙色品质的Iron Sword"},
        {item(5001), Value(), "kuang_1", "Iron Sword", false, false, "需要橙色品质的Iron Sword"},
    };
    // The order of the cases matters. The fourth sets the quality index to orange, and the fifth
    // gives none yet expects the same warning; the first three expect no warning and so have to
    // run before the index is set.
    for (const Case& c : cases) {
        open(c.request, Value(), c.qualityIndex);
        EXPECT_TRUE(elem("item_panel")->isVisible());
        // An empty frame name skips the check. That is the material case, which is shown on a
        // plate instead.
        if (!c.frame.empty()) {
            EXPECT_EQ(elem("item_frame")->image(), c.frame);
        }
        EXPECT_EQ(elem("item_name")->title(), c.name);
        EXPECT_EQ(elem("legend_banner")->isVisible(), c.banner);
        EXPECT_EQ(elem("item_plate")->isVisible(), c.plate);
        // The legend banner takes 60 from the list's height, 430 down to 370, to make room for
        // itself.
        EXPECT_EQ(elem("list")->height(), c.banner ? 370 : 430);
        EXPECT_EQ(elem("warning")->isVisible(), !c.warning.empty());
        if (!c.warning.empty()) {
            EXPECT_EQ(elem("warning_text")->title(), c.warning);
        }
        pressReturn();
    }
    open(item(5002));
    EXPECT_EQ(elem("legend_slot")->image(), "_wuQi");
    EXPECT_EQ(elem("item_level")->title(), "强化等级 3");
    snapshotIfRequested("FunTipsFrame_legend", guide()->getRootFrame());
    pressReturn();
    open(item(5001));
    EXPECT_EQ(elem("item_level")->title(), "强化等级 1");
    snapshotIfRequested("FunTipsFrame_item", guide()->getRootFrame());
    pressReturn();
    // An entry without a row or a template: both logged, the list empty and the item panel hidden.
    expectErrorLine("no FunTipsConfig row for item 9999");
    expectErrorLine("no ItemConfig row for item 9999");
    open(item(9999));
    EXPECT_TRUE(guide()->getButtons().empty());
    EXPECT_FALSE(elem("item_panel")->isVisible());
    EXPECT_EQ(elem("list_title")->title(), Localize_cns("FUNTIPS_HIMI10"));
    pressReturn();
    // A request that is not about an item hides the item panel and explains itself in text_panel,
    // and the list gets a different title from the one item requests use.
    open(Value::list({"hero_level"}));
    EXPECT_FALSE(elem("item_panel")->isVisible());
    EXPECT_EQ(elem("text_panel")->title(), Localize_cns("FUNTIPS_HIMI8"));
    EXPECT_EQ(elem("list_title")->title(), Localize_cns("FUNTIPS_HIMI11"));
    snapshotIfRequested("FunTipsFrame_level", guide()->getRootFrame());
}

// An item row's tips stand under the item; a request of another kind, or an item without tips,
// leaves the line empty.
TEST_F(FunTipsFrameTest, AnItemRowsTipsStandUnderTheItem) {
    // Returns a marker text when the control is missing or is not rich text. A missing control
    // then cannot pass for an empty line in the checks below.
    const auto tips = [&] {
        auto* box = dynamic_cast<ui::RichDisplayer*>(elem("item_tips"));
        return box ? box->plainText() : "<no item_tips>";
    };
    open(item(5001));
    EXPECT_EQ(tips(), "Forged at the workshop or won in the campaign");
    pressReturn();
    open(item(5003));
    EXPECT_EQ(tips(), "");
    pressReturn();
    open(item(5002));
    pressReturn();
    open(Value::list({"hero_level"}));
    EXPECT_EQ(tips(), "");
}

// A legend item's banner pushes the list and its title down together; a plain item leaves both.
TEST_F(FunTipsFrameTest, TheListTitleMovesWithTheListUnderALegendBanner) {
    open(item(5001));
    // The plain item's positions are the baseline. Comparing the two shifts instead of fixed
    // coordinates lets the layout move without breaking the rule that title and list go together.
    const float plainTitle = elem("list_title")->y(), plainList = elem("list")->y();
    pressReturn();
    open(item(5002));
    const float shift = elem("list")->y() - plainList;
    EXPECT_GT(shift, 0);
    EXPECT_FLOAT_EQ(elem("list_title")->y() - plainTitle, shift);
}

// In a team the chaos world enters only from its own team state, and the guide stays up.
TEST_F(FunTipsFrameTest, TheChaosWorldInATeamEntersFromItsOwnStateOrTheCaptain) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_HUNDUN, true);
    // The second argument tells whether the hero is the captain. A plain member gets in here
    // because the team is already in ACTIVITY_2, the chaos world's own state.
    TeamSystem::getInstance()->setTeam(true, false, ConfigTeamStatus::ACTIVITY_2);
    open(Value::list({"item", 5004}));
    pressKind("hundun");
    EXPECT_EQ(field->calls(), (std::vector<std::string>{"requestStart", "showFrameAndSetCallBack 2"}));
    EXPECT_TRUE(guide()->isVisible());
    TeamSystem::getInstance()->setTeam(true, false, ConfigTeamStatus::NULL_);
    pressKind("hundun");
    EXPECT_EQ(tagTips().back(), Localize_cns("TEAM_TEXT_ONLY_CAPTAIN_ENTER2"));
    // Still two calls, both from the first press: the refusal comes before the activity is
    // reached.
    EXPECT_EQ(field->calls().size(), 2u);
    // A captain needs no team state to start. The press adds a single requestStart, without the
    // showFrameAndSetCallBack that followed it for the member.
    TeamSystem::getInstance()->setTeam(true, true, ConfigTeamStatus::NULL_);
    pressKind("hundun");
    EXPECT_EQ(field->calls().size(), 3u);
    EXPECT_EQ(field->calls().back(), "requestStart");
    EXPECT_TRUE(guide()->isVisible());
}

// The same two callers leave by two different ways. Making marks the level as awaiting a return,
// so closing the forge brings both back. The light temple leaves the level unmarked, so closing
// the activity window shows neither.
TEST_F(FunTipsFrameTest, ForgeJumpBringsBothCallersBackAndActivityPageLetsThemGo) {
    showCaller("EquipMakeFrame");
    showCaller("SubordinateInfoFrame");
    open(Value::list({"item", 5001, 101}), Value::list({"EquipMakeFrame", "SubordinateInfoFrame"}));
    EXPECT_FALSE(visible("EquipMakeFrame"));
    EXPECT_FALSE(visible("SubordinateInfoFrame"));
    EXPECT_EQ(guide()->getLevelCallers(1).size(), 2u);  // hides during the opening were ignored
    press(1);                                      // make
    EXPECT_FALSE(guide()->isVisible());
    // The weapon list found the sword's recipe and handed it to the forge.
    EXPECT_FALSE(visible("WeaponMakeFrame"));
    ASSERT_TRUE(visible("EquipmakehintFrame"));
    EXPECT_EQ(window<EquipmakehintFrame>("EquipmakehintFrame")->showItemList.back().get("Id").toInteger(), 5001);
    ASSERT_TRUE(tap("EquipmakehintFrame/return_btn").ok);
    EXPECT_TRUE(visible("EquipMakeFrame"));
    EXPECT_TRUE(visible("SubordinateInfoFrame"));
    // The callers' return raises the fate invitation only when it is loaded: none stands over them.
    EXPECT_EQ(control("FateInviteFrame"), nullptr);

    open(Value::list({"item", 5004}), Value::list({"EquipMakeFrame", "SubordinateInfoFrame"}));
    // Holds a position counted from 1, as `press` expects, hence the `i + 1` in the search.
    size_t light = 0;
    for (size_t i = 0; i < guide()->getButtons().size(); ++i)
        if (guide()->getButtons()[i].kind == "lightTemple") light = i + 1;
    press(light);
    EXPECT_TRUE(visible("ActivityFrame"));
    EXPECT_EQ(window<ActivityFrame>("ActivityFrame")->wndIndex, "LightTempleWindow");
    EXPECT_TRUE(control("ActivityFrame/lightTemplePanel")->isShown()) << "the host shows the temple page";
    frames(5, 50);  // the host's zoom
    ASSERT_TRUE(tap("ActivityFrame/return").ok);
    EXPECT_FALSE(visible("EquipMakeFrame"));
    EXPECT_FALSE(visible("SubordinateInfoFrame"));
}

// The first level is still waiting for the coin purchase when a second one opens over it.
// Returning from the second restores its own caller and lowers the index from 2 to 1, while
// EquipMakeFrame stays hidden until the purchase window closes.
TEST_F(FunTipsFrameTest, NestedOpeningKeepsTheFirstReturnPending) {
    showCaller("EquipMakeFrame");
    open(item(5001), "EquipMakeFrame");
    pressKind("goumai");  // marked
    EXPECT_TRUE(visible("GlodAndPowerBuyFrame"));
    answerExchanges();
    showCaller("SubordinateInfoFrame");
    open(Value::list({"hero_level"}), "SubordinateInfoFrame");
    EXPECT_EQ(guide()->getShowIndex(), 2);
    pressReturn();
    EXPECT_TRUE(visible("SubordinateInfoFrame"));
    EXPECT_EQ(guide()->getShowIndex(), 1);
    EXPECT_FALSE(visible("EquipMakeFrame"));
    closeExchange();
    EXPECT_TRUE(visible("EquipMakeFrame"));
    EXPECT_EQ(window<GlodAndPowerBuyFrame>("GlodAndPowerBuyFrame")->type1, 1);
}

TEST_F(FunTipsFrameTest, ItemGoalClosesTheChapterMapAfterTheVictory) {
    showCaller("EquipMakeFrame");
    open(item(5001), "EquipMakeFrame");
    // The goal is {entry, count, quality}. A nil quality sets no condition, so the single white
    // sword delivered below meets it.
    guide()->setNeedItemFinish(Value::list({5001, 1, Value()}));
    pressKind("fight 12");  // chapter map at the stage, copy-card flag set
    EXPECT_TRUE(guide()->getIsOpenCopyCard());
    EXPECT_TRUE(visible("CopyCardFrame"));
    // Shown so that the test can see the met goal close this window along with the chapter map.
    wm().showWindow("CampaignInfoFrame");
    // The victory screen shows for a won story stage; its hide is the moment the rewards are in the bag.
    deliver("COMBAT_FIGHT_WIN", Value::record({{"param", Value::record({{"fightType", 1}})}}));
    ASSERT_TRUE(visible("FightPrizeFrame"));
    // The item has to be counted before the prize window hides, because the hide is when the guide
    // compares the bag with its goal.
    ItemSystem::getInstance()->setItemCount(5001, opEquipQuality::White, 1);
    wm().hideWindow("FightPrizeFrame");
    EXPECT_FALSE(visible("CampaignInfoFrame"));
    EXPECT_FALSE(visible("CopyCardFrame"));
    EXPECT_TRUE(visible("EquipMakeFrame"));
    // A goal that has been met is dropped, so it cannot close windows again after a later fight.
    EXPECT_TRUE(guide()->getNeedItemFinish().isNil());
}

TEST_F(FunTipsFrameTest, StageJumpReopensTheChapterMapAfterAFightAndItsCloseLetsTheCallersBack) {
    showCaller("EquipMakeFrame");
    open(item(5001), "EquipMakeFrame");
    pressKind("fight 12");
    auto* chapters = window<CopyCardFrame>("CopyCardFrame");
    wm().hideWindow("CopyCardFrame");  // the fight hides it; the flag keeps the callers waiting
    EXPECT_FALSE(visible("EquipMakeFrame"));
    deliver("COMBAT_END");
    // No map and no chapter: the map opens pointing at the stage, on the stage's map.
    ASSERT_TRUE(chapters->isVisible());
    EXPECT_EQ(chapters->animCam, Value(12));
    EXPECT_EQ(chapters->mapId, Value(12));
    tap("CopyCardFrame/return");
    // The player's own close ends the wait. It clears the flag and brings the caller back, whereas
    // the hide during the fight left the flag set and the caller hidden.
    EXPECT_FALSE(guide()->getIsOpenCopyCard());
    EXPECT_TRUE(visible("EquipMakeFrame"));
    // A goal reached by the fight: the chapter map reopened after it closes at once.
    open(item(5001), "EquipMakeFrame");
    guide()->setNeedItemFinish(Value::list({5001, 2, opEquipQuality::Bule}));
    pressKind("fight 20");
    wm().hideWindow("CopyCardFrame");
    // Two blue swords are wanted. One blue and five white make six swords but just one that
    // counts, so the map stays open after the fight; with the second blue, the same event ends
    // with the map closed.
    ItemSystem::getInstance()->setItemCount(5001, opEquipQuality::Bule, 1);
    ItemSystem::getInstance()->setItemCount(5001, opEquipQuality::White, 5);
    deliver("COMBAT_END");
    EXPECT_TRUE(visible("CopyCardFrame"));  // one of the quality asked for is not enough
    wm().hideWindow("CopyCardFrame");
    ItemSystem::getInstance()->setItemCount(5001, opEquipQuality::Bule, 2);
    deliver("COMBAT_END");
    EXPECT_FALSE(visible("CopyCardFrame"));
    EXPECT_FALSE(guide()->getIsOpenCopyCard());
    EXPECT_TRUE(guide()->getNeedItemFinish().isNil());
    EXPECT_TRUE(visible("EquipMakeFrame"));
}

// One row per kind: label, enabled, what the click did, and whether the guide stayed up and the level
// was marked.
TEST_F(FunTipsFrameTest, EveryKindOfApproach) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA, true);
    // The chaos world is closed on purpose, which is why its row in the table expects a disabled
    // button.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_HUNDUN, false);
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_JUNTUAN, true);
    // A tracked task, so that the task tracker stays shown when the guide sends the hero on.
    TaskExecutor::getInstance()->setTraceLines(902, {Value::record({{"content", "step"}, {"link", "walk:902"}})});
    TaskSystem::getInstance()->setSortTaskIdList(Value::list({Value::record({{"taskId", 902}, {"state", 0}})}));
    struct Case {
        std::string kind;
        std::string label;
        bool enabled;
        std::string opened;  // a window shown, "send <id>", "jump <key>" or ""
        bool stays;
        bool marked;
    } cases[] = {
        {"xianji2", "英雄升级", true, "HeroUpgradeFrame", false, true},
        {"xianji", "宠物升级", true, "ImmolationFrame", false, true},
        {"starfight 1002", "精英关卡 Old Bridge", true, "CopyCardFrame", false, true},
        {"fight 1001", "挑战关卡 Forest Gate", true, "CopyCardFrame", false, true},
        {"fight", "前往关卡区域", true, "", false, false},
        {"make", "锻造获得(需要10级)", true, "WeaponMakeFrame", false, true},
        {"tiankongzhita", "", true, "", false, false},
        {"hundun", "", false, "BrokenHistroyFrame", false, false},
        {"jiaoyi", "交易所购买", true, "", false, true},
        {"task", "完成任务获得", true, "TaskTraceFrame", false, false},
        {"goumai", "购买金币", true, "GlodAndPowerBuyFrame", false, true},
        {"juntuan", "军团副本", false, "", false, false},
        {"copyCard 1001", "挑战关卡 Forest Gate-Arena Steps", true, "", false, true},
        {"equiplotto", "装备抽奖", false, "", false, false},
        {"hundun_boss", "混沌首领掉落", false, "BrokenHistroyFrame", false, false},
        {"hundun_smallBoss", "混沌小怪掉落", false, "BrokenHistroyFrame", false, false},
        {"faction_copyCard", "军团副本", true, "LegionListFrame", false, false},
        {"jingjichang", "竞技场积分兑换", true, "ChampionStoreFrame", false, false},
        {"activity_boss", "终焉之龙", true, "ActivityFrame", false, false},
        {"exchange", "传说兑换", true, "DustToLegendFrame", false, false},
        {"lightTemple", "光明神殿", true, "ActivityFrame", false, false},
        {"CampWar", "阵营战", true, "ActivityFrame", false, false},
        {"LegionWar", "军团战", true, "ActivityFrame", false, false},
        {"spaceTime", "时空法阵获得碎片", true, "SpaceTimeFrame", false, false},
        {"exchange_warfare", "战场兑换", true, "jump exchange_warfare", false, false},
        {"exchange_team_warfare", "组队战场兑换", true, "jump exchange_team_warfare", false, false},
        {"exchange_fog_forest", "迷雾森林商店", true, "jump exchange_fog_forest", false, false},
        {"gem_stove", "神石熔炉", true, "jump gem_stove", false, false},
        {"activity", "活动获得", false, "", false, false},
        {"PuzzlePalace", "迷宫殿堂", true, "jump PuzzlePalace", false, false},
        {"skillBook_get", "获得高级技能书", true, "jump skillBook_get", false, false},
        {"exchange_fairy_equip", "仙灵装备兑换", true, "jump exchange_fairy_equip", false, false},
        {"buy_month_card", "购买月卡", true, "jump buy_month_card", false, false},
    };
    open(Value::list({"item", 5004}));
    // Ties the table to the sample row: an approach added to item 5004 without a case here fails
    // at once instead of going unchecked.
    ASSERT_EQ(buttons().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.kind);
        // Cases that open the activity window or the chapter map leave it up, so both are hidden
        // before the next click. The copy-card flag is dropped too, as it would make the next case
        // wait for a map that is not its own.
        wm().hideWindow("ActivityFrame");
        wm().hideWindow("CopyCardFrame");
        guide()->setIsOpenCopyCard(false);
        if (!guide()->isVisible()) open(Value::list({"item", 5004}));
        const std::vector<std::string> all = buttons();
        // Button names count from 1, which leaves 0 to mean that the kind was not found. The
        // search runs again for each case because the guide may have been reopened.
        size_t index = 0;
        for (size_t j = 0; j < all.size(); ++j)
            if (all[j] == c.kind) index = j + 1;
        ASSERT_GT(index, 0u);
        ui::Control* button = elem(FunTipsFrame::buttonName(index));
        if (!c.label.empty()) {
            EXPECT_EQ(button->title(), c.label);
        }
        EXPECT_EQ(button->isEnabled(), c.enabled);
        FastJumpSystem::getInstance()->clearState();
        clearSent();
        // The handler is called directly, with the button as the event's window, so disabled
        // buttons are exercised as well. The "hundun" case relies on this: its button is disabled,
        // yet the click has to open BrokenHistroyFrame.
        guide()->onClickBtn(Value::record({{"window", Value(static_cast<Object*>(button))}}));
        frames(5, 50);
        // A jump opens no window here; it is recorded by FastJumpSystem. The prefix "jump " has
        // five characters, so `substr(5)` leaves the key, as in "gem_stove".
        if (c.opened.rfind("jump ", 0) == 0) {
            ASSERT_EQ(FastJumpSystem::getInstance()->jumps().size(), 1u);
            EXPECT_EQ(FastJumpSystem::getInstance()->jumps()[0], c.opened.substr(5));
        } else if (!c.opened.empty()) {
            EXPECT_TRUE(visible(c.opened));
            if (c.opened != "ActivityFrame" && c.opened != "CopyCardFrame") wm().hideWindow(c.opened);
        }
        EXPECT_EQ(guide()->isVisible(), c.stays);
        EXPECT_EQ(guide()->getLevelCallBack(), c.marked);
        // This approach sends the hero walking and leaves a root mouse-down handler registered.
        // The simulated touch ends the walk, so that neither reaches the next case.
        if (c.kind == "copyCard 1001") guide()->onRootMouseDown(Value());
        if (c.stays) pressReturn();
        // Takes off a show-stack entry the case left behind, so that later cases do not start on
        // top of it.
        if (wm().showStackDepth() > 0) PopUIShow(nullptr);
    }
}

TEST_F(FunTipsFrameTest, FieldAreaRefusesStagesAndTasks) {
    // In the field area, stage and task buttons must neither open their window nor close the
    // guide. Elsewhere the same task button closes the guide and shows TaskTraceFrame, as the
    // table of approaches expects.
    field->setIsBrokenActivity(true);
    open(item(5001));
    for (const char* kind : {"fight 20", "fight 12"}) {
        pressKind(kind);
        EXPECT_TRUE(guide()->isVisible());
        EXPECT_FALSE(visible("CopyCardFrame"));
    }
    EXPECT_EQ(tagTips().back(), Localize_cns("FUNTIPS_HIMI22"));
    pressReturn();
    open(item(5003));
    pressKind("task");
    EXPECT_TRUE(guide()->isVisible());
    EXPECT_FALSE(visible("TaskTraceFrame"));
    field->setIsBrokenActivity(false);
}

TEST_F(FunTipsFrameTest, TeamOutcomesOfTheSkyTowerAndTheChaosWorld) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_HUNDUN, true);
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA, true);
    // The team is in ACTIVITY_1, which is not the chaos world's state. Even the captain is refused
    // there with a tip, while the sky tower accepts the press by sending the daily-enter notice
    // and closes the guide.
    TeamSystem::getInstance()->setTeam(true, true, ConfigTeamStatus::ACTIVITY_1);
    open(Value::list({"item", 5004}));
    pressKind("hundun");
    EXPECT_EQ(tagTips().back(), Localize_cns("TEAM_HAVE_OTHER_ACTIVITY"));
    EXPECT_TRUE(guide()->isVisible());
    pressKind("tiankongzhita");
    EXPECT_EQ(sentCount(opCodes::C2G_DAILY_ENTER_NOTICE_RET), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_DAILY_ENTER_NOTICE_RET).get("index").toInteger(), opDailyIndex::Six);
    EXPECT_FALSE(guide()->isVisible());
    TeamSystem::getInstance()->setTeam(false);
    open(Value::list({"item", 5004}));
    pressKind("tiankongzhita");
    // Exactly one call is expected over both presses. With the team the tower was entered by the
    // notice, without touching this object; without a team the guide asks the object to start.
    EXPECT_EQ(tower->calls(), std::vector<std::string>{"requestStart"});
}

TEST_F(FunTipsFrameTest, PetLevellingEquipsOnlyAtTheTargetLevel) {
    // Without a pet the button does nothing and the guide stays up.
    open(Value::list({"pet_level", 0, 20, 9001}));
    pressKind("xianji");
    EXPECT_TRUE(guide()->isVisible());
    EXPECT_FALSE(visible("ImmolationFrame"));
    pressReturn();
    // The request reads {kind, pet, target level, item}: once pet 77 reaches level 20 it should
    // put on item 9001. The 0 in the request above means no pet.
    open(Value::list({"pet_level", 77, 20, 9001}));
    pressKind("xianji");
    auto* levelling = window<ImmolationFrame>("ImmolationFrame");
    ASSERT_TRUE(levelling->returnCallBack);
    // One level below the target the callback sends nothing. It stays usable, and the second call
    // at level 20 sends the equip request, so reaching the target exactly is enough.
    PetSystem::getInstance()->setPetInfo(77, Value::record({{"level", 19}}));
    levelling->returnCallBack();
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SET_EQUIP), 0);
    PetSystem::getInstance()->setPetInfo(77, Value::record({{"level", 20}}));
    levelling->returnCallBack();
    ASSERT_EQ(sentCount(opCodes::C2G_PET_SET_EQUIP), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_SET_EQUIP).get("petId").toInteger(), 77);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_SET_EQUIP).get("itemId").toInteger(), 9001);
}

TEST_F(FunTipsFrameTest, MakeRefusedWithoutForgeOrLevel) {
    open(item(8001));
    press(1);
    EXPECT_EQ(tagTips().back(), Localize_cns("FUNTIPS_HIMI7"));
    // Unlike the team refusals, which leave the guide up, a refused make closes it.
    EXPECT_FALSE(guide()->isVisible());
    open(item(5001));
    // The level is lowered after the buttons were built, so the refusal has to come from a check
    // made at the click.
    setUpHero(Value::record({{"level", 5}}));
    press(1);
    EXPECT_EQ(tagTips().back(), Localize_cns("FUNTIPS_HIMI7"));
    EXPECT_FALSE(visible("WeaponMakeFrame"));
    EXPECT_FALSE(visible("EquipmakehintFrame"));
}

TEST_F(FunTipsFrameTest, CopyCardWalksOnItsOwnMapAndATouchStopsIt) {
    MapSystem::getInstance()->enterMap(10, 100, 100, 1, 1);
    // The hero already stands on the map of this copy card, so the press gives a walk command
    // instead of opening a window. The flag and the chapter id are set meanwhile to remember what
    // the walk is for.
    open(item(5002));
    ASSERT_EQ(buttons()[0], "copyCard 1001");
    press(1);
    EXPECT_EQ(heroCalls().back(), "Command_Move 23 32");
    EXPECT_TRUE(guide()->getIsOpenCopyCard());
    EXPECT_EQ(guide()->getOpenChapterId().toInteger(), 1);
    // The root handler lives no longer than the walk. The touch removes it together with the flag
    // and the chapter id; left registered, it would react to touches that have nothing to do with
    // this walk.
    EXPECT_EQ(registrationsOf(guide()).count("ROOTWINDOW_MOUSE_DOWN"), 1u);
    guide()->onRootMouseDown(Value());
    // Stopping is the last call but one, since the touch adds one more hero call after it.
    EXPECT_EQ(heroCalls()[heroCalls().size() - 2], "moveStop");
    EXPECT_FALSE(guide()->getIsOpenCopyCard());
    EXPECT_TRUE(guide()->getOpenChapterId().isNil());
    EXPECT_EQ(registrationsOf(guide()).count("ROOTWINDOW_MOUSE_DOWN"), 0u);
}

TEST_F(FunTipsFrameTest, CallerLackingAnItemBuysCoinsAndComesBack) {
    showCaller("EquipMakeFrame");
    open(item(5001), "EquipMakeFrame");
    pressKind("goumai");
    EXPECT_TRUE(visible("GlodAndPowerBuyFrame"));
    answerExchanges();
    // The server's answer does not bring the caller back by itself. EquipMakeFrame returns when
    // the player closes the purchase window.
    EXPECT_FALSE(visible("EquipMakeFrame"));
    closeExchange();
    EXPECT_TRUE(visible("EquipMakeFrame"));
    // Unloading clears the guide's nesting: the index returns to 0 and the first level forgets its
    // callers, so a later load starts from nothing.
    guide()->unLoadWnd();
    EXPECT_EQ(guide()->getShowIndex(), 0);
    EXPECT_TRUE(guide()->getLevelCallers(1).empty());
}

}  // namespace
}  // namespace rpg::test
