/*
 * Runs the chapter map window on two maps of its own: which chapters become pages, how pages turn,
 * what each stage card shows, what is left when pages are reused, and how a tap leads to the stage
 * sheet. A test sets the progress in CampaignSystem and the held quests in TaskSystem, calls
 * showCopyCard, then reads the controls through part and shown. The state must be set before the
 * show, because that is when the cards are filled. A map already on display ignores a further
 * showCopyCard, so tests that show it repeatedly close it in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Campaign/CampaignInfoFrame.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Guide/GuideFuncTipsFrame.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Map 20: chapter 21 holds stages 2101 to 2105 (boss stages 2102 and 2104 have names), chapter 22
// stages 2106 and 2107, chapter 23 stages 2108 and 2109. Map 30: chapter 31, stages 3101 and 3102.
// Each stage's quest is its id + 10000.
constexpr int kMap = 20, kOtherMap = 30;
constexpr int kFirstChapter = 21, kSecondChapter = 22, kThirdChapter = 23, kOtherChapter = 31;

int64_t taskOf(int stage) { return stage + 10000; }

class CopyCardFrameTest : public WindowTest {
protected:
    // Stage ids rise through map 20 and on into map 30, so one progress number decides what is
    // open: 2106 opens chapters 21 and 22, and 3101 opens the whole of map 20 as well.
    void SetUp() override {
        WindowTest::SetUp();
        addStage(2101, kFirstChapter, kMap, "", 40, 700);
        addStage(2102, kFirstChapter, kMap, "Gate", 160, 560);
        addStage(2103, kFirstChapter, kMap, "", 300, 620);
        addStage(2104, kFirstChapter, kMap, "Keep", 420, 460);
        addStage(2105, kFirstChapter, kMap, "", 500, 300);
        addStage(2106, kSecondChapter, kMap, "Tower", 100, 600);
        addStage(2107, kSecondChapter, kMap, "", 300, 150);
        addStage(2108, kThirdChapter, kMap, "", 100, 600);
        addStage(2109, kThirdChapter, kMap, "Peak", 300, 150);
        addStage(3101, kOtherChapter, kOtherMap, "Shore", 100, 600);
        addStage(3102, kOtherChapter, kOtherMap, "", 300, 400);
        // Two spots give card 1 two dots, and bgImage gives the page of chapter 21 its own
        // background. The other rows have neither, which the page reuse test relies on.
        stage(2101).set("spot", Value::list({Value::list({20, 760}), Value::list({30, 740})}));
        stage(2101).set("bgImage", "guanKa_07");
    }
    void TearDown() override {
        // The flag is a global that outlives the window, and a test may end with it on, so it is
        // put back here for the next one.
        CAMPAIGNXXX = false;
        WindowTest::TearDown();
    }

    // The row has no funcIndex, title, offset, spot or bgImage. Tests that need one of these set
    // it on the row before showing the map.
    static void addStage(int id, int chapter, int map, const std::string& name, int x, int y) {
        GetDataTable("CampaignConfig")
            .set(id, Value::record({{"Id", id},
                                    {"name", name},
                                    {"chapterId", chapter},
                                    {"mapId", map},
                                    {"x", x},
                                    {"y", y},
                                    {"taskId", taskOf(id)},
                                    {"chapterIndexName", "Chapter " + std::to_string(chapter)},
                                    {"chapterName", "Land " + std::to_string(chapter)}}));
    }
    // Setting a field on the returned value changes the table's row itself; the tests use this to
    // alter a stage between two shows.
    static Value stage(int id) { return GetDataRow("CampaignConfig", id); }
    static CampaignSystem* campaign() { return CampaignSystem::getInstance(); }
    // The stage the hero plays now: every stage before it cleared, its quest held, its unlock shown.
    static void playing(int stageId) {
        campaign()->setCurOpenCampaign(stageId);
        TaskSystem::getInstance()->setTaskHeld(taskOf(stageId), true);
        // With an unlock still due, the show would have that to play first; false puts the stage
        // straight into its settled state.
        campaign()->setShowAnim(taskOf(stageId), false);
    }
    CopyCardFrame* map() { return window<CopyCardFrame>("CopyCardFrame"); }
    ui::Control* part(int p, int k, const std::string& suffix) { return map()->cardPart(p, k, suffix); }
    bool shown(ui::Control* c) { return c && c->isShown(); }
    bool shown(const std::string& name) { return shown(map()->mElemList[name]); }
    std::string title() { return map()->mElemList["title"]->title(); }
    int starsShown(int p, int k) {
        int n = 0;
        for (const char* s : {"_star1", "_star2", "_star3"}) n += part(p, k, s)->isVisible() ? 1 : 0;
        return n;
    }
    int dotsShown(int p, int k) {
        // Goes through all dot slots and does not stop at the first hidden one, so a dot left over
        // further along is counted too.
        int n = 0;
        for (int i = 1; i <= CopyCardFrame::kMaxDots; ++i) n += part(p, k, "_dot" + std::to_string(i))->isVisible();
        return n;
    }
    // Closes with the window's own return button, as a player would. An ASSERT that fails in here
    // ends this helper, not the test that called it.
    void close() {
        ASSERT_TRUE(tap("CopyCardFrame/return"));
        ASSERT_FALSE(map()->isVisible());
    }
};

// An empty Value stands for an argument not given. The fields from page to next are compared only
// when the map opens, and error is null when no error line is expected.
struct OpenCase {
    const char* what;
    int progress;  // the furthest open stage
    Value mapId, chapterId, animCam;
    bool opens;
    int page;  // the page on display, from 1
    int pages;
    std::string title;
    bool pre, next;
    const char* error;
};

TEST_F(CopyCardFrameTest, OpensOnTheFocusedChapterOfItsMap) {
    GAME_DEBUG = true;
    // The page count is the number of open chapters. Progress 2106 reaches chapter 22, so there
    // are 2 pages; 2108 reaches chapter 23, so there are 3. The page shown comes from the stage if
    // one is given, then from the chapter asked for, then from the progress: stage 2101 opens page
    // 1 although chapter 23 was asked for.
    const OpenCase cases[] = {
        {"no chapter on the map", 2109, 99, {}, {}, false, 0, 0, "", false, false, nullptr},
        {"every chapter closed", 0, kMap, {}, {}, false, 0, 0, "", false, false, nullptr},
        {"the current chapter", 2106, kMap, {}, {}, true, 2, 2, "Land 22", true, false, nullptr},
        {"a chapter asked for", 2108, kMap, kSecondChapter, {}, true, 2, 3, "Land 22", true, true, nullptr},
        {"the stage's chapter wins", 2108, kMap, kThirdChapter, 2101, true, 1, 3, "Land 21", false, true, nullptr},
        {"a stage on another map", 3101, kMap, {}, 3101, true, 1, 1, "Land 31", false, false, nullptr},
        {"a closed chapter focuses the first page", 2103, kMap, kThirdChapter, {}, true, 1, 1, "Land 21", false,
         false, nullptr},
        {"an unknown stage is dropped", 2106, kMap, kFirstChapter, 9999, true, 1, 2, "Land 21", false, true,
         "Check the arg animCam!"},
        {"the hero's map when none is given", 2106, {}, {}, {}, false, 0, 0, "", false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        campaign()->setCurOpenCampaign(c.progress);
        // Showing a map can set the current chapter, so it is cleared to keep one case from
        // deciding the focus of the next.
        campaign()->setCurChapter(0);
        if (c.error) expectErrorLine(c.error);
        // The sent messages are cleared per case so that the count below covers this show alone:
        // one question if the map opens, none if it stays closed.
        clearSent();
        map()->showCopyCard(c.mapId, c.chapterId, c.animCam);
        EXPECT_EQ(map()->isVisible(), c.opens);
        EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_NOT_SERVER_FIRST_CAMP), c.opens ? 1 : 0);
        // Nothing is on display in these cases, so there is no page to read and no return button
        // for close to tap.
        if (!c.opens) continue;
        EXPECT_EQ(map()->currentPage(), c.page);
        EXPECT_EQ(map()->pageView()->pageCount(), c.pages);
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(shown("pre_btn"), c.pre);
        EXPECT_EQ(shown("next_btn"), c.next);
        close();
    }
    EXPECT_TRUE(logged("CopyCardFrame.showCopyCard chapterList in map 99 is empty!"));
    // Opened pointing at a stage of another map, that map's first chapter became the current one.
    campaign()->setCurChapter(0);
    campaign()->setCurOpenCampaign(3101);
    map()->showCopyCard(kMap, Value(), 3101);
    EXPECT_EQ(campaign()->getCurChapter(), kOtherChapter);
    // A shown map changes nothing, even for another chapter.
    map()->showCopyCard(kOtherMap, kFirstChapter);
    EXPECT_EQ(title(), "Land 31");
    EXPECT_EQ(map()->animCam, Value(3101));
}

TEST_F(CopyCardFrameTest, ArrowsAndSwipesTurnOnePageAndTheTitleAndArrowsFollow) {
    // 2109 is the last stage of map 20, so its three chapters are all open and there is a middle
    // page with both arrows.
    campaign()->setCurOpenCampaign(2109);
    struct Step {
        const char* what;
        std::string path;  // an arrow to tap, or "" for a swipe
        float dx;
        bool swiping;
        int page;
    };
    // The steps build on each other: each starts on the page where the one before ended. A drag of
    // 200 turns the page and one of 40 does not. Switching swiping off stops the drag but not the
    // arrows.
    const Step steps[] = {
        {"at first: the first page, no arrow back", "", 0, true, 1},
        {"next arrow", "CopyCardFrame/next_btn", 0, true, 2},
        {"a swipe to the left", "", -200, true, 3},
        {"a short swipe springs back", "", 40, true, 3},
        {"a swipe to the right", "", 200, true, 2},
        {"swiping off keeps the page", "", -200, false, 2},
        {"the arrows work with swiping off", "CopyCardFrame/next_btn", 0, false, 3},
        {"back arrow", "CopyCardFrame/pre_btn", 0, false, 2},
    };
    map()->showCopyCard(kMap, kFirstChapter);
    EXPECT_FALSE(shown("pre_btn"));
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        map()->setTouchMoveEnable(s.swiping);
        if (!s.path.empty()) {
            ASSERT_TRUE(tap(s.path));
        } else if (s.dx != 0) {
            auto r = ui::testing::swipe(map()->page(map()->currentPage()), s.dx, 0);
            ASSERT_TRUE(r) << r.reason;
        }
        // Gives the turn 250 ms to finish, so that the scroll position is read at rest.
        frames(5, 50);
        EXPECT_EQ(map()->currentPage(), s.page);
        // Pages are 640 wide, so page 1 rests at 0, page 2 at 640 and page 3 at 1280.
        EXPECT_FLOAT_EQ(map()->pageView()->scrollPos().x, 640.0f * static_cast<float>(s.page - 1));
        EXPECT_EQ(title(), "Land " + std::to_string(20 + s.page));
        EXPECT_EQ(shown("pre_btn"), s.page > 1);
        EXPECT_EQ(shown("next_btn"), s.page < 3);
    }
    // The focused chapter stays the one of the show.
    EXPECT_EQ(map()->curChapterId, Value(kFirstChapter));
}

TEST_F(CopyCardFrameTest, SwipingCannotBeSwitchedWithoutThePageControl) {
    expectErrorLine("pageView can't find ");
    map()->setTouchMoveEnable(false);  // made at the manager's start, not loaded yet
}

// The hero's campaign record (the local server's sample hero holds one) opens the chapters.
TEST_F(CopyCardFrameTest, TheHerosCampaignRecordOpensItsChapters) {
    deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [](G2C_HERO_INFO_UPDATE& m) {
        // 2106 is the first stage of chapter 22, the smallest progress that opens a second
        // chapter. The stages 2101 to 2105 alone would give one page.
        m.saveRecords.push_back({opSaveRecordKey::CampaignOpen, {2106}});
    });
    EXPECT_EQ(campaign()->getCurOpenCampaign(), 2106);
    map()->showCopyCard(kMap);
    EXPECT_EQ(map()->onShowPage, (std::vector<int64_t>{kFirstChapter, kSecondChapter}));
}

// One card's expected look. k is the card's place on the page, from 1; hero stands for the
// _icon_bg part and marker for the _animbox part.
struct CardCase {
    int k;
    const char* image;
    bool enabled;
    int stars;
    bool hero, marker;
};

TEST_F(CopyCardFrameTest, CardsShowTheStateOfTheirStage) {
    playing(2103);
    campaign()->setCampaignStarLevel(2101, 3);  // an ordinary stage shows no star whatever it has
    campaign()->setCampaignStarLevel(2102, 2);
    map()->showCopyCard(kMap);
    // With progress 2103, cards 1 to 3 are open and 4 and 5 locked. Named stages (2 and 4) use
    // other images than unnamed ones, and the locked cards are disabled. Stars appear on card 2
    // alone, a named stage already cleared.
    const CardCase cases[] = {
        {1, "puTongGuanKa", true, 0, false, false},
        {2, "yiTongGuan", true, 2, false, false},
        {3, "puTongGuanKa", true, 0, true, true},
        {4, "zhengZaiTiaoZhan", false, 0, false, false},
        {5, "puTongGuanKa_hui", false, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(part(1, c.k, "_button")->image(), c.image);
        EXPECT_EQ(part(1, c.k, "_button")->isEnabled(), c.enabled);
        EXPECT_EQ(starsShown(1, c.k), c.stars);
        EXPECT_EQ(part(1, c.k, "_icon_bg")->isVisible(), c.hero);
        EXPECT_EQ(part(1, c.k, "_animbox")->isVisible(), c.marker);
    }
    // Two stars centred over the boss button (card 175 wide), 5 below the row's height.
    EXPECT_FLOAT_EQ(part(1, 2, "_star1")->x(), 32.5f);
    EXPECT_FLOAT_EQ(part(1, 2, "_star2")->x(), 62.5f);
    EXPECT_FLOAT_EQ(part(1, 2, "_star1")->y(), 133);
    EXPECT_EQ(map()->page(1)->draws().front()->image, "guanKa_07");
    // The two dots come from the spots set on stage 2101 in SetUp; the second spot's x is 30, as
    // checked on the next line.
    EXPECT_EQ(dotsShown(1, 1), 2);
    EXPECT_FLOAT_EQ(part(1, 1, "_dot2")->x(), 30);
    // One effect is held while the map is shown. Closing must empty the list, or a reopened map
    // would start with an old effect in it.
    EXPECT_EQ(map()->effectList.size(), 1u);
    // A locked stage does not react.
    EXPECT_FALSE(tap(CopyCardFrame::stageButtonPath(1, 5)));
    snapshotIfRequested("CopyCardFrame_cards");
    close();
    EXPECT_TRUE(map()->effectList.empty());
}

TEST_F(CopyCardFrameTest, TheHeroMarkerStandsOnTheFurthestOpenStageAlsoAtAChapterEnd) {
    struct Case {
        int progress, page, k;
    };
    // 2103 lies inside chapter 21, 2105 is its last stage and 2106 the first of chapter 22. At
    // 2105 the head must stay on card 5 and not move on to the next page.
    for (const Case& c : {Case{2103, 1, 3}, Case{2105, 1, 5}, Case{2106, 2, 1}}) {
        SCOPED_TRACE(c.progress);
        campaign()->setCurOpenCampaign(c.progress);
        map()->showCopyCard(kMap);
        int heroes = 0;
        // Counts over each page in use, not just the expected card, so a second head on another
        // page would be noticed. The loops end at the first page that is missing or hidden and at
        // the first card that does not exist.
        for (int p = 1; map()->page(p) && map()->page(p)->isVisible(); ++p)
            for (int k = 1; map()->card(p, k); ++k)
                heroes += map()->card(p, k)->isVisible() && part(p, k, "_icon_bg")->isVisible();
        EXPECT_EQ(heroes, 1);
        EXPECT_TRUE(part(c.page, c.k, "_icon_bg")->isVisible());
        close();
    }
}

TEST_F(CopyCardFrameTest, OneCurrentStageMarkerPerShowAlsoWhenPointingAtAStage) {
    struct Case {
        const char* what;
        Value animCam;
        std::vector<int> held;  // stages whose quest the hero holds (unlock shown)
        int marked;             // the one card (page 1) whose marker shows
    };
    // Without a stage to point at, the marker goes to the first stage whose quest is held: 2103
    // before 2105. With animCam 2101 it moves to card 1 and must leave card 3, although the quest
    // of 2103 is still held.
    const Case cases[] = {
        {"the stage to play now", {}, {2103}, 3},
        {"two stages to play: the first in order", {}, {2103, 2105}, 3},
        {"pointing at a cleared stage", 2101, {2103}, 1},
        {"pointing at the stage to play", 2103, {2103}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        campaign()->setCurOpenCampaign(2103);
        for (int s : c.held) TaskSystem::getInstance()->setTaskHeld(taskOf(s), true), campaign()->setShowAnim(taskOf(s), false);
        map()->showCopyCard(kMap, Value(), c.animCam);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(part(1, k, "_animbox")->isVisible(), k == c.marked) << k;
        close();
        // The quests are given back after each case; otherwise the one of 2105 would still be held
        // in the cases that follow.
        for (int s : c.held) TaskSystem::getInstance()->setTaskHeld(taskOf(s), false);
    }
}

TEST_F(CopyCardFrameTest, AFunctionStageShowsItsBadgeOrBubble) {
    // Function 901 has a title, which calls for a bubble. Function 902 has none, so it can show
    // just a badge.
    GetDataTable("FuncInfoConfig").set(901, Value::record({{"Id", 901}, {"title", "Arena opens"},
                                                           {"offset", Value::list({10, -60, 30, 0, 200, 2})}}));
    GetDataTable("FuncInfoConfig").set(902, Value::record({{"Id", 902}}));
    struct Case {
        const char* what;
        const char* funcIndex;  // "" for none
        bool cleared, xxx;
        const char* ownTitle;   // the stage's own hint
        bool bubble, badge;
    };
    // No case expects bubble and badge together. For a cleared stage both depend on CAMPAIGNXXX:
    // the same stage with function 902 shows nothing without the flag and the badge with it.
    const Case cases[] = {
        {"a locked function with a hint", "901", false, false, "", true, false},
        {"a locked function without a hint: badge once chapter 2 is open", "902", false, false, "", false, true},
        {"a cleared stage of a locked function", "902", true, false, "", false, false},
        {"a cleared stage under the debug flag", "902", true, true, "", false, true},
        {"an open function: the stage's own hint", "121", false, false, "Go on", true, false},
        {"a cleared stage's own hint only under the debug flag", "", true, false, "Go on", false, false},
        {"a cleared stage's own hint under the debug flag", "", true, true, "Go on", true, false},
    };
    setFuncOpen(121, true);
    campaign()->setCurOpenCampaign(2103);  // chapter 2 of the sample (stages 1010 to 1012) is open
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Progress is 2103, so 2101 serves as the cleared stage and 2103 as the one still to be
        // won. The card number is the id less 2100.
        const int id = c.cleared ? 2101 : 2103;
        stage(id).set("funcIndex", c.funcIndex);
        stage(id).set("title", c.ownTitle);
        stage(id).set("offset", Value::list({0, -50, 20, 0}));
        CAMPAIGNXXX = c.xxx;
        map()->showCopyCard(kMap);
        const int k = id - 2100;
        EXPECT_EQ(part(1, k, "_funcBtn_lb2")->isVisible(), c.bubble);
        EXPECT_EQ(part(1, k, "_funcBtn_lb1")->isVisible(), c.bubble);
        EXPECT_EQ(part(1, k, "_funcBtn")->isVisible(), c.badge);
        // The badge's record in controlDataTable must come and go with the badge, so that no
        // record of an earlier case stays behind a hidden one.
        EXPECT_EQ(map()->controlDataTable.count(CopyCardFrame::cardName(1, k) + "_funcBtn") > 0, c.badge);
        if (c.bubble) {
            // The bubble reaches beyond its own card, so the card as a whole is raised to the top
            // layer.
            EXPECT_EQ(map()->card(1, k)->layer(), ui::Layer::Top);
        }
        close();
        // Both fields are emptied again because the next case may use the other stage, and this
        // one would then still show its badge or bubble.
        stage(id).set("funcIndex", "");
        stage(id).set("title", "");
    }
    // The hint's text decides the bubble's size and the pointer turns by quarter turns.
    stage(2103).set("funcIndex", "901");
    map()->showCopyCard(kMap);
    // The 2 at the end of the offset of function 901 means two quarter turns, 2 x 90 = 180. Its
    // first number, 10, is the bubble's x checked below.
    EXPECT_FLOAT_EQ(part(1, 3, "_funcBtn_lb1")->rotation(), 180);
    EXPECT_FLOAT_EQ(part(1, 3, "_funcBtn_lb2")->x(), 10);
    EXPECT_FLOAT_EQ(part(1, 3, "_funcBtn_lb2")->width(), part(1, 3, "_funcBtn_rd")->width() + 45);
    close();
    // A bubble laid over its stage, text and all, lets the tap through to the stage.
    CAMPAIGNXXX = true;
    // Stage 2103 loses its function so that the bubble under test is the one of 2101. That stage
    // is cleared, so its own hint needs the flag set above, and the zero offset puts the bubble
    // right over the button.
    stage(2103).set("funcIndex", "");
    stage(2101).set("title", "Go on and on");
    stage(2101).set("offset", Value::list({0, 0, 0, 0}));
    map()->showCopyCard(kMap);
    ASSERT_TRUE(part(1, 1, "_funcBtn_rd")->isShown());
    // An empty answer means that nothing stands between the tap and the button.
    EXPECT_EQ(ui::testing::tapProblem(part(1, 1, "_button")), "");
    close();
    stage(2101).set("title", "");
    // A badge opens the preview; a function without a record only tips.
    CAMPAIGNXXX = true;
    // Both stages are cleared, so their badges show because of the flag. Function 902 has a row in
    // FuncInfoConfig and 777 has none, which decides between the preview and the tip.
    stage(2101).set("funcIndex", "902");
    stage(2102).set("funcIndex", "777");
    map()->showCopyCard(kMap);
    ASSERT_TRUE(tap("CopyCardFrame/contrl_region/pageView/pageWindow1/pageWindow1_1/pageWindow1_1_funcBtn"));
    auto* tips = window<GuideFuncTipsFrame>("GuideFuncTipsFrame");
    ASSERT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->funcIndex(), Value("902"));
    tips->hideWnd();
    ASSERT_TRUE(tap("CopyCardFrame/contrl_region/pageView/pageWindow1/pageWindow1_2/pageWindow1_2_funcBtn"));
    EXPECT_EQ(tagTexts().front(), "The Function information is empty!");
}

TEST_F(CopyCardFrameTest, AReusedPageShowsNothingOfTheEarlierChapter) {
    std::vector<Value> points;
    // More spots than a card has dots for: the check below finds every dot slot in use and no
    // failure from the rest.
    for (int i = 0; i < 25; ++i) points.push_back(Value::list({10 * i, 900}));
    Value spot = Value::list({});
    for (const Value& p : points) spot.push(p);
    stage(2105).set("spot", spot);
    // 3102 lies above all stages of both maps, so map 20 first fills three pages and map 30 can
    // then be shown with the same progress.
    campaign()->setCurOpenCampaign(3102);
    map()->showCopyCard(kMap, kFirstChapter);
    EXPECT_EQ(dotsShown(1, 5), CopyCardFrame::kMaxDots);
    close();
    map()->showCopyCard(kOtherMap);
    ASSERT_EQ(map()->pageView()->pageCount(), 1);
    EXPECT_FALSE(map()->page(2)->isVisible());
    // An unused page is taken out of the page control as well as hidden, so it does not count as a
    // page to turn to.
    EXPECT_NE(map()->page(2)->parent(), map()->pageView());
    // Chapter 31 has two stages, so cards 3 to 5 are left over from chapter 21 and must lose their
    // dots too, including the full set on card 5.
    for (int k = 3; k <= 5; ++k) {
        EXPECT_FALSE(map()->card(1, k)->isVisible()) << k;
        EXPECT_EQ(dotsShown(1, k), 0) << k;
    }
    EXPECT_EQ(dotsShown(1, 1), 0);
    auto* name = dynamic_cast<ui::RichDisplayer*>(part(1, 1, "_title"));
    EXPECT_NE(name->markup().find("Shore"), std::string::npos);
    // Stage 3102 has no name. Its title must be emptied, or the card would still read "Gate" from
    // stage 2102.
    EXPECT_EQ(dynamic_cast<ui::RichDisplayer*>(part(1, 2, "_title"))->markup(), "");
    EXPECT_EQ(map()->page(1)->draws().front()->image, CopyCardFrame::kDefaultPage);
    // A hidden card must also give up its button's record, not just its looks.
    EXPECT_EQ(map()->controlDataTable.count(CopyCardFrame::buttonName(1, 3)), 0u);
}

// A chapter of more than 60 stages keeps its error line, and a later, smaller chapter on the same
// page still hides every card the big one left.
TEST_F(CopyCardFrameTest, AChapterBeyondSixtyStagesLeavesNoCardBehind) {
    for (int i = 1; i <= 62; ++i) addStage(4000 + i, 41, 40, "", 10 * (i % 50), 100 + 10 * (i / 10));
    // 4062 opens the whole chapter and, being above 3102, map 30 too, so the second show needs no
    // other progress.
    campaign()->setCurOpenCampaign(4062);
    map()->showCopyCard(40);
    EXPECT_TRUE(map()->card(1, 62)->isVisible());
    close();
    expectErrorLine("CopyCardFrame.refreshPageWindow the button number is out of limit!");
    map()->showCopyCard(kOtherMap);
    // Card 3 is the first one that the two stages of map 30 leave unused; 60, 61 and 62 lie on
    // both sides of the limit of sixty.
    for (int k : {3, 60, 61, 62}) EXPECT_FALSE(map()->card(1, k)->isVisible()) << k;
}

TEST_F(CopyCardFrameTest, AStageTapPushesTheSheetUnlessInATeamAndNotAfterASwipe) {
    playing(2103);
    map()->showCopyCard(kMap, kFirstChapter);
    // In a team: only the tip.
    TeamSystem::getInstance()->setTeam(true);
    // The tap itself succeeds, since the button stays enabled in a team. It is the handler that
    // answers with the tip and leaves the sheet closed.
    ASSERT_TRUE(tap(CopyCardFrame::stageButtonPath(1, 3)));
    EXPECT_FALSE(window("CampaignInfoFrame")->isVisible());
    EXPECT_EQ(tagTexts().front(), Localize_cns("NO_TEAM_JOIN"));
    TeamSystem::getInstance()->setTeam(false);
    // A drag that starts on a stage button swipes and opens nothing.
    campaign()->setCurOpenCampaign(2106);
    close();
    map()->showCopyCard(kMap, kFirstChapter);
    ASSERT_TRUE(dragBy(CopyCardFrame::stageButtonPath(1, 3), -200, 0));
    frames(5, 50);
    EXPECT_EQ(map()->currentPage(), 2);
    EXPECT_FALSE(window("CampaignInfoFrame")->isVisible());
    // Still 0 after the tap in a team and after the drag: neither of them may choose a stage, even
    // without opening the sheet.
    EXPECT_EQ(campaign()->getCurCampaign(), 0);
}

// A map shown again stands on its first page at once: the turn back from the page it was left on is
// not animated.
TEST_F(CopyCardFrameTest, AMapShownAgainStandsOnItsFirstPageAtOnce) {
    playing(2106);
    map()->showCopyCard(kMap, kFirstChapter);
    ASSERT_TRUE(dragBy(CopyCardFrame::stageButtonPath(1, 3), -200, 0));
    frames(5, 50);
    ASSERT_EQ(map()->currentPage(), 2);
    close();
    map()->showCopyCard(kMap, kFirstChapter);
    // No frame runs between the show and these checks, so a turn that was animated would still be
    // on its way from page 2.
    EXPECT_EQ(map()->currentPage(), 1);
    EXPECT_FLOAT_EQ(map()->pageView()->scrollPos().x, 0);
}

// The guide sends the player to a stage: the map opens on its chapter, the stage opens the sheet out of
// its button, and a fight hides both.
TEST_F(CopyCardFrameTest, TheGuideOpensTheMapAtAStageWhoseSheetAFightHides) {
    playing(2106);
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    guide->setIsOpenCopyCard(true);
    map()->showCopyCard(Value(), Value(), 2106);  // what the guide's "fight" approach calls
    ASSERT_FALSE(map()->isVisible()) << "the hero's own map has no chapter";
    // The map id is left empty in the calls, so the hero's own map decides. He is put on map 20 in
    // both systems before the same call is tried again.
    campaign()->setCurMap(kMap);
    MapSystem::getInstance()->enterMap(kMap, 10, 10, 1, 1);
    map()->showCopyCard(Value(), Value(), 2106);
    ASSERT_TRUE(map()->isVisible());
    EXPECT_EQ(map()->currentPage(), 2);
    // 2106 is the first stage of chapter 22, so its button is card 1 on page 2.
    auto r = tap(CopyCardFrame::stageButtonPath(2, 1));
    ASSERT_TRUE(r) << r.reason;
    auto* sheet = window<CampaignInfoFrame>("CampaignInfoFrame");
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(campaign()->getCurCampaign(), 2106);
    ASSERT_EQ(sheet->frameAction.size(), 1u);
    // The opening animation must start from the very button that was tapped, so the control itself
    // is compared and not just its position.
    EXPECT_EQ(sheet->frameAction.begin()->second->origin(), control(CopyCardFrame::stageButtonPath(2, 1)));
    frames(20, 20);
    deliver(EventDefine::COMBAT_BEGIN_BEFORE);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(map()->isVisible());
    EXPECT_TRUE(sheet->frameAction.empty()) << "the map's hide drops the sheet's opening animations";
    // The first-clear event is listened to only while the map is shown; a registration left after
    // the hide would let an answer reach a hidden map.
    EXPECT_TRUE(registrationsOf(map()).count(EventDefine::CAMPAIGN_NOTPASS_SERVER) == 0);
    // The close button ends the guide's copy-card errand.
    map()->showCopyCard(Value(), Value(), 2106);
    // Uses the return button on purpose: the check below is about what that button does to the
    // guide's flag, which was set at the start of the test.
    close();
    EXPECT_FALSE(guide->getIsOpenCopyCard());
}

// The sample's first chapter as the local server's sample hero sees it (stage 1003 the furthest open).
TEST_F(CopyCardFrameTest, TheSampleHeroSeesTheFirstChapterOfMapTen) {
    campaign()->setCurOpenCampaign(1003);
    map()->showCopyCard(10);
    ASSERT_TRUE(map()->isVisible());
    EXPECT_EQ(title(), "Forest Road");
    EXPECT_EQ(map()->onShowPage, (std::vector<int64_t>{1}));
    // A card's number is its place in the chapter and not part of the stage id: 1003 stands on
    // card 4, while 2103 in the test's own map stands on card 3.
    EXPECT_TRUE(part(1, 4, "_icon_bg")->isVisible()) << "the hero's head over stage 1003";
    snapshotIfRequested("CopyCardFrame_sample");
}

}  // namespace
}  // namespace rpg::test
