/*
 * Checks the confirm dialog behind `MsgSystem`: one dialog serves all requests, and those made
 * while it shows wait in `confirmDialogMsgList`. Each request carries a caller and user data; a
 * button press answers the caller and then opens the next request. Some keys used as user data add
 * a "not today" box, whose tick is stored with the server time in the role settings and answers
 * later questions for the rest of that local date. The tests press real controls, set the server
 * clock and look at the recorded answers. Later tests cover callers deleted and dialogs hidden in
 * between.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/LayerClass.h"
#include "game/logic/TableUtil.h"
#include "game/logic/systems/Config.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "support/ScopedTimeZone.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// A caller that records its answers ("true KEY") and may ask again from inside an answer.
class Caller : public DialogCallBackTarget {
public:
    // User data is stored as text, so a request made without any is recorded as "nil", for example
    // "false nil".
    std::vector<std::string> answers;
    std::function<void(bool)> onAnswer;
    std::function<void(ConfirmFrame*)> onShow;
    int shows = 0;

    void DialogCallBack(bool result, const Value& userData) override {
        // The answer is recorded before `onAnswer` runs, so a question asked from inside it finds
        // this one already noted.
        answers.push_back(std::string(result ? "true " : "false ") + userData.toString());
        if (onAnswer) onAnswer(result);
    }
    void DialogShowCallBack(ConfirmFrame* dialog, const Value&) override {
        ++shows;
        if (onShow) onShow(dialog);
    }
};

// A caller that is an object of the class model, so it can be deleted while its question waits.
class ObjectCaller : public Object, public DialogCallBackTarget {
    RPG_CLASS(ObjectCaller)
public:
    void init(Args&) {}
    void destory() {}
    void DialogCallBack(bool, const Value&) override { ++answers; }
    int answers = 0;
};

// Local dates are read in a zone eight hours east of UTC, so a day that has begun locally while it
// is still the day before in UTC tells the local date from the UTC one.
class MsgSystemTest : public WindowTest {
protected:
    MsgSystem& tips() { return *MsgSystem::getInstance(); }
    ConfirmFrame* dialog() { return tips().confirmDialog; }
    bool dialogShown() { return dialog() && dialog()->isVisible(); }
    // What the player reads in the box, its wrapped rows as one line.
    std::string shownText() {
        // Before the first question there is no dialog yet, and the text is then empty instead of
        // a null access.
        auto* text = dialog() ? dynamic_cast<ui::RichDisplayer*>(ctl("text")) : nullptr;
        std::string plain = text ? text->plainText() : "";
        std::erase(plain, '\n');
        return plain;
    }
    // This needs a dialog that already exists: it reads `dialog()` without a null check, so ask a
    // question first.
    ui::Control* ctl(const std::string& name) { return dialog()->mElemList[name]; }
    void press(const std::string& name) {
        auto r = tap("ConfirmFrame/" + name);
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // after a press that did not land.
        ASSERT_TRUE(r.ok) << name << ": " << r.reason;
    }
    // Sets the box directly, without a tap. The test that presses "gouXuan" covers the way through
    // the control.
    void tick(bool on) { dynamic_cast<ui::CheckBox*>(ctl("gouXuan"))->setChecked(on); }
    // The setting is one text holding a table from question key to the server time of the confirm.
    // A role without the setting reads as an empty table.
    Value noNotifyRecord() {
        return table_util::load(
            Config::getInstance()->getRoleSetting("string", kTodayNoNotifySetting, Value("{}")).text());
    }

    static constexpr int64_t kMar10At10 = 1773108000;     // 2026-03-10 10:00 local
    static constexpr int64_t kMar10At23 = 1773154800;     // 2026-03-10 23:00 local
    // 00:30 local is 16:30 UTC on the day before, so comparing UTC dates would wrongly find the
    // same day as at 10:00.
    static constexpr int64_t kMar11At0030 = 1773160200;   // 2026-03-11 00:30 local, still Mar 10 in UTC
    static constexpr int64_t kApr10At11 = 1775790000;     // 2026-04-10 11:00 local: same day of the month

private:
    // POSIX zone strings count hours west of UTC as positive, so the minus sign here means eight
    // hours east.
    ScopedTimeZone zone_{"CST-8"};
};

TEST_F(MsgSystemTest, QuestionsShowOneAtATimeInTheOrderAsked) {
    Caller a, b, c;
    tips().ConfirmDialog("first", &a, "a");
    tips().ConfirmDialog("second", &b, "b");
    tips().ConfirmDialog("third", &c, "c");
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(shownText(), "first");
    // The request on screen is not part of the list, so three questions leave two waiting.
    EXPECT_EQ(tips().confirmDialogMsgList.size(), 2u);

    press("ok");
    EXPECT_EQ(a.answers, std::vector<std::string>{"true a"});
    EXPECT_EQ(shownText(), "second");
    press("cancel");
    EXPECT_EQ(b.answers, std::vector<std::string>{"false b"});
    EXPECT_EQ(shownText(), "third");
    press("ok");
    EXPECT_EQ(c.answers, std::vector<std::string>{"true c"});
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(tips().confirmDialogMsgList.empty());
}

TEST_F(MsgSystemTest, EachTypeLaysItsButtonsOutWhateverTheRequestBeforeLeft) {
    Caller styler;
    // The callback changes text, size and place of the OK button. The message after it must show
    // none of this, so a layout sets every one of these values again and relies on nothing from
    // before.
    styler.onShow = [](ConfirmFrame* d) {
        d->setOkText("go");
        d->setOkWH(300, 20);
        d->setOkXY(1, 1);
    };
    tips().ConfirmDialog("question", &styler);
    EXPECT_EQ(styler.shows, 1);
    EXPECT_EQ(ctl("ok")->title(), "go") << "the caller's restyling runs after the layout";
    EXPECT_TRUE(ctl("cancel")->isVisible());
    EXPECT_EQ(ctl("cancel")->title(), Localize_cns("CANCEL"));
    EXPECT_FALSE(ctl("doNotAskToday")->isVisible()) << "no listed key";
    snapshotIfRequested("ConfirmFrame_question");
    press("ok");

    tips().ConfirmDialog_YES("message");
    EXPECT_FALSE(ctl("cancel")->isVisible());
    EXPECT_EQ(ctl("ok")->title(), Localize_cns("SURE"));
    EXPECT_EQ(ctl("ok")->width(), 150);
    // The box is 450 wide and the button 150, which puts its left edge at 150.
    EXPECT_EQ(ctl("ok")->x(), (450 - 150) / 2) << "centred in the box";
    press("ok");

    Caller recharge;
    tips().ConfirmDialog_RECHARGE("offer", &recharge);
    EXPECT_TRUE(ctl("cancel")->isVisible());
    EXPECT_EQ(ctl("cancel")->title(), "");
    EXPECT_EQ(ctl("cancel")->image(), "anNiu6_default");
    EXPECT_EQ(ctl("ok")->title(), Localize_cns("CHONG_ZHI"));
    EXPECT_EQ(ctl("ok")->width(), 208);
    press("cancel");
    EXPECT_EQ(recharge.answers, std::vector<std::string>{"false nil"}) << "the close icon answers false";
}

TEST_F(MsgSystemTest, TheDialogDimsTheScreenAndTakesEveryTapWhileItShows) {
    tips().ConfirmDialog("question");
    EXPECT_EQ(dialog()->getRootFrame()->layer(), ui::Layer::Effect);
    EXPECT_EQ(heroCalls(), (std::vector<std::string>{"moveStop", "Command_Move 12 34"})) << "the hero stops where it stands";
    press("ok");
    ui::Control* probe = ui::UiSystem::get().createFrame("Probe", root());
    probe->setPos(0, 0);
    probe->setSize(40, 40);
    // This first tap proves that the probe can be hit, so the failure further down comes from the
    // dialog lying above it.
    auto first = tap("Probe");
    ASSERT_TRUE(first.ok) << first.reason;
    tips().ConfirmDialog("again");
    EXPECT_FALSE(tap("Probe").ok) << "the dim frame covers what lies below";
    EXPECT_TRUE(dialogShown()) << "a tap beside the box answers nothing";
    // The test created the probe itself, so it also has to release it.
    ui_util::ReleaseWindow(probe);
}

TEST_F(MsgSystemTest, AQuestionAskedFromInsideAnAnswerShowsAfterTheDialogClosesAndNothingIsLost) {
    Caller inner, waiting, outer;
    // The inner question is asked while the outer one is still being answered and "waiting" is
    // already in the list. It must neither open over the closing dialog nor pass the older
    // request.
    outer.onAnswer = [&](bool) { tips().ConfirmDialog("from the answer", &inner, "inner"); };
    tips().ConfirmDialog("outer", &outer, "outer");
    tips().ConfirmDialog("waiting", &waiting, "waiting");

    press("ok");
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(shownText(), "waiting") << "requests keep the order they were made in";
    press("ok");
    EXPECT_EQ(shownText(), "from the answer");
    press("cancel");
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(outer.answers, std::vector<std::string>{"true outer"});
    EXPECT_EQ(waiting.answers, std::vector<std::string>{"true waiting"});
    EXPECT_EQ(inner.answers, std::vector<std::string>{"false inner"});

    // With nothing waiting the question from the answer is the next one shown.
    Caller second;
    Caller first;
    first.onAnswer = [&](bool) { tips().ConfirmDialog("again", &second); };
    tips().ConfirmDialog("once", &first);
    // With an empty queue the closing of the first question must not also hide the one its answer
    // has just asked.
    press("ok");
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(shownText(), "again");
    press("ok");
    EXPECT_EQ(second.answers.size(), 1u);
}

TEST_F(MsgSystemTest, NotTodayHoldsForTheRestOfTheLocalDateOnly) {
    Caller caller;
    setServerTime(kMar10At10);
    tips().ConfirmDialog("buy gold?", &caller, ConfirmFrom::BUY_GOLD);
    ASSERT_TRUE(ctl("doNotAskToday")->isVisible());
    EXPECT_FALSE(dynamic_cast<ui::CheckBox*>(ctl("gouXuan"))->isChecked());
    snapshotIfRequested("ConfirmFrame_not_today");
    press("gouXuan");
    press("ok");
    // The stored value is the server time of the confirm, not a flag, so the date can be compared
    // later.
    EXPECT_EQ(noNotifyRecord()[ConfirmFrom::BUY_GOLD].toInteger(), kMar10At10);

    setServerTime(kMar10At23);
    tips().ConfirmDialog("buy gold?", &caller, ConfirmFrom::BUY_GOLD);
    EXPECT_FALSE(dialogShown()) << "answered at once the same day";
    // A skipped question still answers its caller with true, as if OK had been pressed; without
    // that the caller's action would be lost.
    EXPECT_EQ(caller.answers, (std::vector<std::string>{"true BUY_GOLD", "true BUY_GOLD"}));

    // Past local midnight it asks again, though the UTC date is still the same.
    setServerTime(kMar11At0030);
    tips().ConfirmDialog("buy gold?", &caller, ConfirmFrom::BUY_GOLD);
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(dynamic_cast<ui::CheckBox*>(ctl("gouXuan"))->isChecked()) << "the box starts unticked every time";
    press("cancel");

    // The same day of the month in a later month is another date.
    setServerTime(kApr10At11);
    // Comparing the day of the month alone would match here, since both are the 10th.
    tips().ConfirmDialog("buy gold?", &caller, ConfirmFrom::BUY_GOLD);
    EXPECT_TRUE(dialogShown());
    press("ok");
    EXPECT_EQ(noNotifyRecord()[ConfirmFrom::BUY_GOLD].toInteger(), kMar10At10) << "nothing stored unticked";
}

TEST_F(MsgSystemTest, OnlyAConfirmWithTheBoxTickedRecordsAndOnlyQuestionsAreSkipped) {
    setServerTime(kMar10At10);
    Caller caller;
    tips().ConfirmDialog("power?", &caller, ConfirmFrom::BUY_POWER);
    tick(true);
    press("cancel");
    // The box counts together with a confirm, so a ticked cancel leaves no record that would later
    // answer true for the player.
    EXPECT_TRUE(noNotifyRecord()[ConfirmFrom::BUY_POWER].isNil()) << "cancel ignores the box";

    tips().ConfirmDialog_YES("turn?", &caller, ConfirmFrom::TURN_HOOP);
    ASSERT_TRUE(ctl("doNotAskToday")->isVisible());
    tick(true);
    press("ok");
    EXPECT_EQ(noNotifyRecord()[ConfirmFrom::TURN_HOOP].toInteger(), kMar10At10);
    // TURN_HOOP has just been recorded for today, and the message shows all the same: the record
    // is looked up for questions, not for this type.
    tips().ConfirmDialog_YES("turn?", &caller, ConfirmFrom::TURN_HOOP);
    EXPECT_TRUE(dialogShown()) << "an OK-only message shows every time";
    press("ok");
}

TEST_F(MsgSystemTest, AnUnreadableStoredRecordAsksAgainAndIsWrittenFresh) {
    setServerTime(kMar10At10);
    // The stored text contains a function call, which the table reader refuses. The record then
    // counts as empty, and the next ticked confirm replaces the text with a readable one.
    Config::getInstance()->setRoleSetting("string", kTodayNoNotifySetting, Value("{ BUY_GOLD = os.time() }"));
    expectErrorLine("table.load refused");
    Caller caller;
    tips().ConfirmDialog("gold?", &caller, ConfirmFrom::BUY_GOLD);
    ASSERT_TRUE(dialogShown());
    tick(true);
    press("ok");
    EXPECT_EQ(noNotifyRecord()[ConfirmFrom::BUY_GOLD].toInteger(), kMar10At10);
}

TEST_F(MsgSystemTest, ACallerDeletedWhileItsQuestionWaitsGetsNoAnswerAndTheQueueMovesOn) {
    redefine<ObjectCaller>(nullptr);
    Caller first, last;
    tips().ConfirmDialog("first", &first);
    ObjectCaller* gone = ObjectCaller::New();
    ObjectCaller* kept = ObjectCaller::New();
    tips().ConfirmDialog("to a deleted caller", gone);
    tips().ConfirmDialog("to a kept caller", kept);
    tips().ConfirmDialog("last", &last);
    // The request still refers to the caller when it is deleted. Running a frame frees the
    // storage, so an answer sent through a stale pointer would touch freed memory.
    Delete(gone);
    frames(1, 16);  // its storage is freed after the frame

    press("ok");
    EXPECT_EQ(shownText(), "to a deleted caller") << "it still shows";
    // Nobody is answered here, but the press must still open the next request, or the kept caller
    // behind it would wait for good.
    press("ok");
    EXPECT_EQ(shownText(), "to a kept caller");
    press("ok");
    EXPECT_EQ(kept->answers, 1);
    EXPECT_EQ(shownText(), "last");
    press("ok");
    EXPECT_EQ(last.answers.size(), 1u);
    Delete(kept);
}

TEST_F(MsgSystemTest, ADialogHiddenByAnotherWindowDropsItsRequestAndTheQueueWaitsForTheNextAnswer) {
    Caller shown, waiting, next;
    tips().ConfirmDialog("shown", &shown);
    tips().ConfirmDialog("waiting", &waiting);
    // Hiding is no answer: the shown request is dropped and the waiting one is not opened. The
    // queue moves on with a button press, so it stands still until another question has been
    // answered.
    dialog()->hideWnd();
    EXPECT_TRUE(shown.answers.empty()) << "dropped without an answer";
    EXPECT_FALSE(dialogShown());

    tips().ConfirmDialog("next", &next);
    // "next" gets ahead of the older "waiting", an exception to the order of asking that occurs
    // when the dialog is free while the list is not empty.
    EXPECT_EQ(shownText(), "next") << "the dialog is free, so a new request opens at once";
    press("cancel");
    EXPECT_EQ(next.answers, std::vector<std::string>{"false nil"});
    EXPECT_EQ(shownText(), "waiting");
    press("ok");
    EXPECT_EQ(waiting.answers.size(), 1u);
}

}  // namespace
}  // namespace rpg::test
