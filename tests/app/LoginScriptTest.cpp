/*
 * Checks a line-based script reader and the player that works its steps off against a live UI
 * tree. The parsing tests hand text to parse and inspect the step list or the error it leaves. The
 * playing tests build frames first, parse a short script, then call poll with a clock the test
 * supplies. A poll answers Running while steps remain, Done after the last one and Failed once a
 * step is late, with the reason in failure(). What the touches caused is read from the fixture's
 * seen list, from scroll positions or from captured callbacks, so parse must come before the first
 * poll.
 */
#include <gtest/gtest.h>
#include "TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../engine/ui/UiFixture.h"
#include "LoginScript.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFixture.h"

namespace rpg::tools {
namespace {

// The eight lines give six steps, numbered from 0: the comment and the end make none. Steps 0 and
// 3 open groups, so the first holds steps 1 and 2 and the second holds step 4.
TEST(LoginScriptTest, GroupsRunFromAnOptionalWaitToTheNextOrToEnd) {
    ::setenv("RPG_TEST_SECRET", "s3cret", 1);
    LoginScript script;
    std::string error;
    ASSERT_TRUE(script.parse("# comment\n"
                             "optional wait LoginAuthFrame 3000\n"
                             "  type LoginAuthFrame/a/b  x ${RPG_TEST_SECRET} y  \n"
                             "  tap LoginAuthFrame/login_btn\n"
                             "optional wait LoginRegisterFrame\n"
                             "  tap LoginRegisterFrame/register_btn 200   # trailing comment\n"
                             "end\n"
                             "wait LoginRecentFrame\n",
                             error))
        << error;
    const auto& steps = script.steps();
    ASSERT_EQ(steps.size(), 6u);
    // groupEnd is the index one past the group's last step, the place to go on from if the
    // optional wait is not met. The next optional wait closes the first group here, at step 3,
    // without an end.
    EXPECT_TRUE(steps[0].opensGroup);
    EXPECT_EQ(steps[0].timeoutMs, 3000);
    EXPECT_EQ(steps[0].groupEnd, 3);
    // Blanks around the text are trimmed, those inside stay, and the variable is already replaced
    // when parse returns.
    EXPECT_EQ(steps[1].text, "x s3cret y");
    EXPECT_EQ(steps[3].groupEnd, 5) << "end closes the group before the last wait";
    // A wait without a number gets 10000 ms. A tap may carry its own limit, as step 4 does with
    // 200, and the trailing comment after it is cut off before the number is read.
    EXPECT_EQ(steps[3].timeoutMs, 10000);
    EXPECT_EQ(steps[4].timeoutMs, 200);
    EXPECT_EQ(steps[5].line, 8);
    EXPECT_FALSE(steps[5].opensGroup);

    // The same script object is parsed again: the new steps replace the old six instead of joining
    // them, hence the size of 2.
    ASSERT_TRUE(script.parse("gone SecondMenuFrame 2500\ngone SecondMenuFrame\n", error)) << error;
    ASSERT_EQ(script.steps().size(), 2u);
    EXPECT_EQ(script.steps()[0].verb, "gone");
    EXPECT_EQ(script.steps()[0].target, "SecondMenuFrame");
    EXPECT_EQ(script.steps()[0].timeoutMs, 2500);
    EXPECT_EQ(script.steps()[1].timeoutMs, 10000);
}

TEST(LoginScriptTest, ABadLineIsRefusedWithItsNumber) {
    ::unsetenv("RPG_TEST_UNSET");
    // Some rules met here: a hold or a limit must be a number, a tap, press or shown needs a path
    // with a part after the slash, link numbers start at 1, and changed needs an earlier keep of
    // the same path.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"jump LoginAuthFrame", "line 1: not a step"},
        {"wait A\noptional tap A/b", "line 2: only a wait can be optional"},
        {"wait A soon", "line 1: a wait in milliseconds, not 'soon'"},
        {"tap LoginAuthFrame", "line 1: tap wants a control path"},
        {"shown FightFrame", "line 1: shown wants a control path"},
        {"press FriendsFrame", "line 1: press wants a control path"},
        {"press A/b long", "line 1: a hold in milliseconds, not 'long'"},
        {"drawn SkyTowerFrame num_1", "line 1: drawn wants a control path"},
        {"drawn SkyTowerFrame/cur_layer", "line 1: not a step"},
        {"type A/b ${RPG_TEST_UNSET}", "line 1: the environment variable RPG_TEST_UNSET is not set"},
        {"type A/b ${OPEN", "line 1: an unclosed ${"},
        {"changed A/b", "line 1: changed wants a keep of A/b before it"},
        {"game\ngame", "line 2: a second game step"},
        {"expect A/b", "line 1: not a step"},
        {"gone", "line 1: not a step"},
        {"gone A later", "line 1: a wait in milliseconds, not 'later'"},
        {"include /nonexistent/x.script", "line 1: cannot include"},
        {"tap-row Quests btn", "line 1: not a step"},
        {"tap-point Mask 600", "line 1: not a step"},
        {"tap-point Mask 600 low", "line 1: a point in design points, not '600 low'"},
        {"tap-link Mine/info 0", "line 1: a link number from 1, not '0'"},
        {"tap-link Mine 1", "line 1: tap-link wants a control path"},
    };
    for (const auto& c : cases) {
        // A fresh script for each case, so no kept path or game step from an earlier text can
        // change the answer.
        LoginScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, error)) << c.text;
        // rfind with position 0 can match only at the start, so this is a prefix test: the table
        // may leave out the end of a message, such as what follows "cannot include".
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}

// The include is found through the directory given to parse as its third argument. Its steps are
// put in place of the include line, ahead of the steps that follow.
TEST(LoginScriptTest, AnIncludedScriptAndTheGameStepsFollowInOrder) {
    const std::string dir = ::testing::TempDir() + "login-script-include/";
    std::filesystem::create_directories(dir);
    {
        // The stream is a temporary, destroyed at the end of the statement, so the file is flushed
        // and closed before parse opens it.
        std::ofstream(dir + "login.script") << "optional wait LoginAuthFrame 300\n  tap LoginAuthFrame/login_btn\n";
    }
    LoginScript script;
    std::string error;
    ASSERT_TRUE(script.parse("include login.script\n"
                             "  tap LoginRecentFrame/enter_btn\n"  // closes nothing: the include closed its group
                             "game 5000\n"
                             "keep Bag/count1\n"
                             "tap Bag/use1\n"
                             "changed Bag/count1 2000\n"
                             "expect Chat  hello  there \n"
                             "drawn Tower/floor  num_1 num_2\n",
                             error, dir))
        << error;
    const auto& steps = script.steps();
    // Two steps come from the included file and seven from the text itself; the include line makes
    // no step of its own.
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].file, "login.script");
    // The included file has no end line, yet its group stops at step 2. Without that the tap on
    // LoginRecentFrame would belong to the optional group and be skipped along with it.
    EXPECT_EQ(steps[0].groupEnd, 2) << "the included group ends with its file";
    EXPECT_EQ(steps[2].line, 2);
    EXPECT_EQ(steps[3].verb, "game");
    EXPECT_EQ(steps[3].timeoutMs, 5000);
    EXPECT_EQ(steps[6].timeoutMs, 2000);
    // An expected text keeps its inner double blank because it is compared as text, while the
    // image names of a drawn step are separate words and are joined again by single blanks.
    EXPECT_EQ(steps[7].text, "hello  there");
    EXPECT_EQ(steps[8].text, "num_1 num_2") << "the images one blank apart";
    EXPECT_TRUE(script.hasGameSteps());
    // The flag for game steps belongs to the latest parse, so a script without a game line clears
    // it.
    ASSERT_TRUE(script.parse("wait LoginAuthFrame\n", error));
    EXPECT_FALSE(script.hasGameSteps());
}

// A press holds the finger down across the script's polls, as the frames go, so the toolkit's own
// long-press gesture fires; the finger comes up at the end of the hold and the next step follows.
class LoginScriptPressTest : public test::UiTest {};

// The hold spans many polls, so the test has to advance the script's clock and the UI's frames
// together. If only one moved, the finger would come up early or the long press would never fire.
TEST_F(LoginScriptPressTest, APressHoldsTheFingerDownUntilTheLongPressFiresThenLetsGo) {
    ui::Control* pad = frame("Pad", 0, 0, 640, 960);
    ui::Control* row = child(pad, ui::ControlType::Button, "row", 100, 100, 200, 100);
    // Both events go to one log, so it shows their order and also that the long press brought no
    // mouse_up of its own.
    record(row, {ui::UiEvent::LongDown, ui::UiEvent::MouseUp});
    LoginScript script;
    std::string error;
    ASSERT_TRUE(script.parse("press Pad/row 800\ntap Pad/row\n", error)) << error;
    ASSERT_EQ(script.steps()[0].holdMs, 800);
    std::vector<std::string> taken;
    // A step's line is reported when the step has finished, which is how the test tells a finger
    // still down from one let go.
    script.onLine = [&](const std::string& line) { taken.push_back(line); };
    int64_t now = 0;
    // Polls once, then runs one 50 ms frame, so 450 means nine polls, at 0 to 400, and leaves the
    // clock at 450. It stops early, without advancing the clock, once the script is no longer
    // running.
    auto pollFor = [&](int ms) {
        for (int left = ms; left > 0; left -= 50, now += 50) {
            if (script.poll(now) != LoginScript::Result::Running) return;
            frames(1, 50);
        }
    };
    pollFor(450);
    EXPECT_TRUE(seen.empty()) << "still held, short of the threshold";
    // Six more polls, at 450 to 700, carry the UI to 750 ms: past the long-press threshold, but
    // still short of the 800 ms hold.
    pollFor(300);
    EXPECT_EQ(seen, std::vector<std::string>{"row:long_down"});
    EXPECT_TRUE(taken.empty()) << "the finger is still down";
    // These polls come at 750 and 800, so the hold runs out and the finger is lifted.
    pollFor(100);
    ASSERT_EQ(taken, std::vector<std::string>{"login script: press Pad/row"});
    EXPECT_EQ(seen, std::vector<std::string>{"row:long_down"}) << "a long press is no tap";
    pollFor(100);
    EXPECT_EQ(seen, (std::vector<std::string>{"row:long_down", "row:mouse_up"}))
        << "the next step's tap, once the row stood still at two looks";
}

// A list whose rows stand in an order that varies (the day's activities): the row is met by what it
// shows, a hidden row that shows the same is passed over, a row below the list's view is scrolled
// into it before the tap, and a text no row shows fails the step.
class LoginScriptRowTest : public rpg::test::UiTest {};

// One script runs through three outcomes in order: a row already in view, a row that must be
// scrolled to, and a text that no visible row carries.
TEST_F(LoginScriptRowTest, TapRowTapsThePartOfTheShownRowThatShowsTheText) {
    ui::Control* window = frame("Quests", 0, 0, 600, 600);
    // The generic control has to be cast, because the content size and the scroll position belong
    // to ScrollArea. The view is 300 high over 800 of content, so it can scroll by 500 at most.
    auto* list = dynamic_cast<ui::ScrollArea*>(child(window, ui::ControlType::ScrollWidget, "list", 0, 100, 600, 300));
    ASSERT_NE(list, nullptr);
    list->setContentSize(600, 800);
    const struct {
        const char* row;
        const char* title;
        float y;
        bool shown;
    } rows[] = {{"row1", "Temple", 0, false}, {"row2", "Quiz", 0, true}, {"row3", "Arena", 120, true},
                {"row4", "Temple of light", 600, true}};
    // Parts are named after their row, row3_btn for instance, and a step's part "btn" is matched
    // to that ending. Hidden row1 shows "Temple" exactly, while visible row4 contains it in
    // "Temple of light", so a match on part of the title is enough.
    for (const auto& r : rows) {
        ui::Control* row = frame(r.row, 0, r.y, 600, 100, list);
        child(row, ui::ControlType::Label, std::string(r.row) + "_title", 0, 0, 300, 100)->setTitle(r.title);
        record(child(row, ui::ControlType::Button, std::string(r.row) + "_btn", 400, 20, 150, 60), {ui::UiEvent::MouseUp});
        row->setVisible(r.shown);
    }
    LoginScript script;
    std::string error;
    ASSERT_TRUE(script.parse("tap-row Quests btn Arena\ntap-row Quests btn Temple\ntap-row Quests btn Inn 500\n", error))
        << error;
    ASSERT_EQ(script.steps()[0].part, "btn");
    // Other steps read a last number as a limit; here it stays in the text, since a row's title
    // may itself end in a number.
    EXPECT_EQ(script.steps()[2].text, "Inn 500") << "the text is the rest of the line";
    EXPECT_EQ(script.poll(0), LoginScript::Result::Running);
    EXPECT_TRUE(seen.empty()) << "a first look: the row may still be moving";
    // All these polls pass time 0: standing still is judged by comparing two looks, not by elapsed
    // time.
    EXPECT_EQ(script.poll(0), LoginScript::Result::Running);
    EXPECT_EQ(seen, std::vector<std::string>{"row3_btn:mouse_up"}) << "a row that stands still in the view is tapped";
    EXPECT_EQ(script.poll(0), LoginScript::Result::Running);
    EXPECT_EQ(seen.size(), 1u) << "the row below the view is scrolled to first";
    // Row4 starts at 600, but 800 of content less the 300 of view stops the scroll at 500. The row
    // then stands 100 below the top of the view, fully inside it.
    EXPECT_EQ(list->scrollPos().y, 500) << "as far as the content lets it";
    // The scroll moved the row, so two new looks are needed: this poll takes the first and the
    // next one taps. The script stays Running after that tap because the third step is still to
    // come.
    EXPECT_EQ(script.poll(10), LoginScript::Result::Running);
    EXPECT_EQ(script.poll(10), LoginScript::Result::Running);
    EXPECT_EQ(seen, (std::vector<std::string>{"row3_btn:mouse_up", "row4_btn:mouse_up"}));
    // A plain tap scrolls its control into the view as well.
    list->scrollTo(0, 0);
    LoginScript tapOnly;
    ASSERT_TRUE(tapOnly.parse("tap Quests/row4_btn\n", error)) << error;
    // This poll spends itself on scrolling; the two after it are the still looks, and the last of
    // them taps and ends the script.
    EXPECT_EQ(tapOnly.poll(0), LoginScript::Result::Running);
    EXPECT_EQ(list->scrollPos().y, 500);
    EXPECT_EQ(tapOnly.poll(10), LoginScript::Result::Running);
    EXPECT_EQ(tapOnly.poll(10), LoginScript::Result::Done);
    EXPECT_EQ(seen.back(), "row4_btn:mouse_up");
    // Back to the first script, still waiting on its third step. The jump to 20000 carries it past
    // its limit, and the failure quotes the whole text, "Inn 500".
    EXPECT_EQ(script.poll(100), LoginScript::Result::Running) << "not late yet";
    EXPECT_EQ(script.poll(20000), LoginScript::Result::Failed);
    EXPECT_NE(script.failure().find("no shown row shows \"Inn 500\""), std::string::npos) << script.failure();
}

// A point tapped beside a modal frame is turned away as a finger's touch is (the frame hears its
// modal-screen event); while the screen takes no touches the step waits, and fails when late.
class LoginScriptPointTest : public rpg::test::UiTest {};

// The dialog covers 100 to 300 both ways, so 600, 900 lies beside it and 150.5, 150 lies inside.
// Fractions of a design point are kept.
TEST_F(LoginScriptPointTest, TapPointTouchesTheScreenOnceItTakesTouches) {
    ui::Control* dialog = frame("Dialog", 100, 100, 200, 200);
    dialog->setModal(true);
    record(dialog, {ui::UiEvent::ModalScreen, ui::UiEvent::MouseUp});
    LoginScript script;
    std::string error;
    ASSERT_TRUE(script.parse("tap-point Dialog 600 900\ntap-point Dialog 150.5 150\n", error)) << error;
    EXPECT_EQ(script.steps()[1].x, 150.5f);
    ui().setInputEnabled(false);
    EXPECT_EQ(script.poll(0), LoginScript::Result::Running);
    EXPECT_TRUE(seen.empty()) << "no touch while the screen takes none";
    ui().setInputEnabled(true);
    // A point has no control to watch for movement, so it is touched at the first poll that finds
    // input on. The second point likewise takes a single poll.
    EXPECT_EQ(script.poll(10), LoginScript::Result::Running);
    EXPECT_EQ(seen, std::vector<std::string>{"Dialog:modal_screen"});
    EXPECT_EQ(script.poll(20), LoginScript::Result::Done);
    EXPECT_EQ(seen.back(), "Dialog:mouse_up") << "a point inside the frame reaches it";
    // A separate script, since the first is already Done. Input stays off from its first poll
    // until past the limit, and the failure has to name that cause.
    LoginScript late;
    ASSERT_TRUE(late.parse("tap-point Dialog 600 900\n", error)) << error;
    ui().setInputEnabled(false);
    EXPECT_EQ(late.poll(0), LoginScript::Result::Running);
    EXPECT_EQ(late.poll(20000), LoginScript::Result::Failed);
    EXPECT_NE(late.failure().find("took no touches"), std::string::npos) << late.failure();
}

// A control that moves between two looks (a window sliding in) is tapped only once it stands still.
class LoginScriptStillTest : public rpg::test::UiTest {};

TEST_F(LoginScriptStillTest, ATapWaitsUntilTheControlStandsStill) {
    ui::Control* panel = frame("Panel", 0, 0, 640, 960);
    ui::Control* ok = child(panel, ui::ControlType::Button, "ok", 100, 100, 200, 80);
    record(ok, {ui::UiEvent::MouseUp});
    LoginScript script;
    std::string error;
    ASSERT_TRUE(script.parse("tap Panel/ok\n", error)) << error;
    // The button rides on its panel, so its screen position goes from -100 to 0 to 100. Each look
    // differs from the one before, and the wait starts over.
    for (float x : {-200.f, -100.f, 0.f}) {
        panel->setPos(x, 0);
        EXPECT_EQ(script.poll(0), LoginScript::Result::Running) << x;
    }
    EXPECT_TRUE(seen.empty()) << "moved at every look";
    // The panel was not moved since the last look, so this poll finds the button in the same
    // place, taps it and finishes.
    EXPECT_EQ(script.poll(0), LoginScript::Result::Done);
    EXPECT_EQ(seen, std::vector<std::string>{"ok:mouse_up"});
}

// A link of a rich text, met by its number: the step waits for the text to hold it, taps its middle
// (the link's command fires, not the text's own tap), and fails once late when the text holds too few.
class LoginScriptLinkTest : public rpg::test::UiTest {};

// Link numbers count from 1 in the order of the text, so number 2 is the attack link, whose
// command is 1;5;2.
TEST_F(LoginScriptLinkTest, TapLinkTapsTheLinkOfThatNumber) {
    ui::Control* window = frame("Mine", 0, 0, 600, 600);
    auto* text = dynamic_cast<ui::RichDisplayer*>(child(window, ui::ControlType::RichDisplayer, "info", 100, 200, 400, 40));
    ASSERT_NE(text, nullptr);
    std::vector<std::string> commands;
    // Commands are caught apart from the text's own mouse_up, so the test can show that a tap on a
    // link raises the one and not the other.
    text->subscribeEvent(ui::UiEvent::Link, [&](const Value& a) { commands.push_back(a["command"].text()); });
    record(text, {ui::UiEvent::MouseUp});
    LoginScript script;
    std::string error;
    ASSERT_TRUE(script.parse("tap-link Mine/info 2\ntap-link Mine/info 3\n", error)) << error;
    EXPECT_EQ(script.steps()[0].link, 2u);
    EXPECT_EQ(script.poll(0), LoginScript::Result::Running);
    EXPECT_TRUE(commands.empty()) << "no link yet: the step waits";
    text->addText("up <link cmd=1;10;1>defence</link> and <link cmd=1;5;2>attack</link>");
    // The text now has two links, so the first step is done at this poll. The second asks for link
    // 3 and keeps waiting, since more text could still arrive.
    EXPECT_EQ(script.poll(10), LoginScript::Result::Running);
    EXPECT_EQ(commands, std::vector<std::string>{"1;5;2"});
    EXPECT_TRUE(seen.empty()) << "a link's tap is no tap of the text";
    EXPECT_EQ(script.poll(20), LoginScript::Result::Running) << "not late yet";
    EXPECT_EQ(script.poll(20000), LoginScript::Result::Failed);
    EXPECT_NE(script.failure().find("shows 2 links, not link 3"), std::string::npos) << script.failure();
    EXPECT_EQ(commands.size(), 1u);
}

// The demo scripts are only read, not played, which catches a line the grammar no longer accepts.
// A step naming an unset variable is refused, so the account variables are set before loading.
TEST(LoginScriptTest, TheDemoScriptReads) {
    ::setenv("RPG_DEMO_ACCOUNT", "demoplayer", 1);
    ::setenv("RPG_DEMO_PASSWORD", "x", 1);
    LoginScript script;
    std::string error;
    EXPECT_TRUE(script.load(std::string(RPG_SOURCE_DIR) + "/data/demo/login.script", error)) << error;
    EXPECT_TRUE(script.load(std::string(RPG_SOURCE_DIR) + "/data/demo/main-screen.script", error)) << error;
    EXPECT_TRUE(script.load(std::string(RPG_SOURCE_DIR) + "/data/demo/tour.script", error)) << error;
    // Each load replaces the steps of the one before, so this speaks of the tour script alone.
    EXPECT_TRUE(script.hasGameSteps());
    EXPECT_FALSE(script.load("/nonexistent/login.script", error));
}

}  // namespace
}  // namespace rpg::tools
