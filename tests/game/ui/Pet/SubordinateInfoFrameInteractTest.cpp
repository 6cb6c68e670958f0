/*
 * Drives the pet screen through its heart button and checks what leaves it: a request to the
 * server, a tag tip, a question in the confirm dialog, or another window. A test delivers a
 * roster, opens the screen on one pet with openOn(), clears the recorded requests and then taps.
 * Where the reply matters, answerCount() or answerRate() plays the server's part. The screen marks
 * that it asked for an interaction, and that mark decides whether an interaction count opens a
 * window or just updates the notice. Server time and time zone are pinned because one question
 * depends on the local day.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/SchoolText.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Pet/EventSelectorFrame.h"
#include "game/ui/Pet/GiveGiftFrame.h"
#include "game/ui/Pet/InteractionFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "game/ui/PetInvite/FateInviteFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/ScopedTimeZone.h"
#include "support/Snapshot.h"
#include "game/ui/Pet/PetScreenTest.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Sample pets: the archer (blue, intimacy up to 800, interaction from level 10, an advance into the
// wind hawk at level 40), the mage (green, up to 600, interaction from level 25), the drake
// (purple), the wanderer (gray, entry 18000) and the knight (gold).
constexpr int32_t kArcher = 12, kMage = 15, kDrake = 18001, kWanderer = 18000, kKnight = 11, kHawk = 18031;
// The uids differ from the entries on purpose: requests and windows are checked for the uid, while
// selection, invite targets and the daily record use the entry. Mixing the two, say 12 for 712,
// fails a comparison.
constexpr int32_t kArcherUid = 712, kMageUid = 715, kDrakeUid = 721, kWandererUid = 730, kHawkUid = 731;
const std::string kRoot = "SubordinateInfoFrame/";
// Built from kRoot, so it must stay below it: objects of one source file are initialized from top
// to bottom.
const std::string kHeart = kRoot + "interactFrame/interactionBtn";
// 27 December 2026, 10:00 on the pinned calendar (UTC+8), and the next local midnight.
constexpr int64_t kMorning = 1798336800, kMidnight = kMorning + 14 * 3600;

// Fixture for the heart button. Its time zone member is constructed before SetUp() and destroyed
// after TearDown(), so the whole test runs in the pinned zone. In POSIX zone strings the sign is
// reversed, so "XST-8" is eight hours ahead of UTC.
class SubordinateInfoFrameInteractTest : public PetScreenTest {
protected:
    // The base class sets up first, since the lines after it use the pet system and the hero. The
    // hero's level 30 lies above the interaction levels 10 and 25, so a level refusal has to be
    // arranged by a test. School 2 decides which NPC the task test expects.
    void SetUp() override {
        PetScreenTest::SetUp();
        for (const char* model : {"11", "12", "15", "18000", "18001", "18031"})
            scene::Scene::get().models().define(model, {{"idle", 1000}, {"run", 500}, {"attack", 800}, {"shoot", 800},
                                                        {"cast", 800}});
        // A global that outlives a single test, hence it is set here and put back in TearDown().
        GAME_FRESH = false;
        pets()->setNeedToChangePet(true);
        setServerTime(kMorning);
        setUpHero(Value::record({{"level", 30}, {"petEntryLastPlay", 0}, {"interactCount", 0}, {"school", 2}}));
        schoolTextCalls().clear();
    }
    // The global is reset before the base class takes the windows down, so the next test starts
    // from the same value whatever this one did.
    void TearDown() override {
        GAME_FRESH = false;
        PetScreenTest::TearDown();
    }

    // Builds one roster record. The quality comes from the entry's PetConfig row, so the entry
    // needs such a row. Level 30 is the default because it stays below the archer's advance level
    // 40; a test that wants the invite passes 40.
    static PetRecordField pet(int32_t uid, int32_t entry, double intimate, double level = 30) {
        return rosterPet(uid, entry, kWandererSkills,
                         {{"intimate", intimate},
                          {"level", level},
                          {"conversationEventId", 1},
                          {"quality", GetDataRow("PetConfig", entry).get("Quality").toNumber()}});
    }
    // Takes the list by value and moves it into the message, so a caller's own vector stays usable
    // afterwards.
    void roster(std::vector<PetRecordField> list) {
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(list); });
    }
    // Reads the heart's text as one string without blanks, so "A new light calls." becomes
    // "Anewlightcalls.". If the control is not a rich text the cast gives null and the result is
    // empty.
    std::string heartText() {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(screen()->mElemList["tips"]);
        std::string all = rich ? rich->plainText() : "";
        // Rows joined again without their blanks, however they wrap.
        std::erase(all, '\n');
        std::erase(all, ' ');
        return all;
    }
    // Opens the screen on the pet of that entry.
    void openOn(int64_t entry) {
        // Hiding first makes the load below a new opening even when the screen is already up from
        // an earlier step.
        screen()->hideWnd();
        // The asked-for entry counts when the pet is chosen afresh, which this flag brings about.
        // Tests that need it false must therefore clear it after openOn().
        pets()->setNeedToChangePet(true);
        screen()->setShowPetEntry(entry);
        screen()->loadWnd();
        screen()->SHOW_Action(1);
        // Runs 240 ms so that the opening growth is over before anything is tapped.
        frames(12, 20);
        // A failed ASSERT leaves this helper, not the test that called it; the test goes on with
        // its next line.
        ASSERT_EQ(screen()->selectedPet()->get("entry").toInteger(), entry);
    }
    ConfirmFrame* dialog() { return MsgSystem::getInstance()->confirmDialog; }
    // Checks the pointer before the visibility, so it can be asked before a dialog exists.
    bool dialogShown() { return dialog() && dialog()->isVisible(); }
    // Gives "" when no dialog shows, which lets a test compare against "" to state that nothing
    // was asked.
    std::string dialogText() { return dialogShown() ? dialog()->msgData.msg : ""; }
    // Takes the front of the tag list as the newest tip. Old tips stay in that list, so a caller
    // that must know whether a tip is new compares the list's size as well.
    std::string lastTip() {
        auto texts = tagTexts();
        return texts.empty() ? "" : texts.front();
    }
    // The pet uid of the last interaction request, 0 when none went out.
    int64_t interactSentFor() { return lastSent(opCodes::C2G_PET_ENTER_INTERACT).get("petId").toInteger(); }
    // Plays the server's interaction answer. Without events it leads to the event selector, with
    // one to the pending event. The interval is fixed at a valid 60, so a count of -1 is the one
    // thing wrong in a malformed answer.
    void answerCount(int count, std::vector<PetInteractEventField> events = {}) {
        deliverAnswer<G2C_PET_INTERACT_COUNT>(opCodes::G2C_PET_INTERACT_COUNT, [&](G2C_PET_INTERACT_COUNT& m) {
            m.interactCount = count;
            m.interval = 60;
            m.events = std::move(events);
        });
    }
    // Plays the server's answer to an invite request. The rate is passed on unscaled: 6250 is
    // accepted, 15000 is out of range.
    void answerRate(double rate) {
        deliverAnswer<G2C_PET_INVITE_ADVANCE>(opCodes::G2C_PET_INVITE_ADVANCE,
                                              [&](G2C_PET_INVITE_ADVANCE& m) { m.successRate = rate; });
    }
    // A value's saved text, to compare lists by their contents.
    static std::string saved(const Value& v) { return table_util::save(v); }
    // Reads the stored setting directly instead of through SubordinateInfoFrame::readTipsRecord().
    // Here a record not yet written is nil, whereas the screen's reader turns unusable text into
    // an empty table.
    static Value tipsRecord() {
        return table_util::load(Config::getInstance()->getRoleSetting("string", "tipsRecordStr", "").text());
    }

private:
    // The daily ask works on the local calendar: the zone is pinned.
    ScopedTimeZone zone_{"XST-8"};
};

// ---- the interaction chain

TEST_F(SubordinateInfoFrameInteractTest, TheHeartWalksTheChainOfRules) {
    // One row is one tap on a fresh state: who is selected, owned and barred, and the single
    // outcome expected.
    struct Case {
        const char* name;
        int32_t selected;
        std::vector<PetRecordField> roster;
        std::vector<int32_t> cannotInteract;
        Value hero;           // changes of the hero record
        int64_t sentFor;      // the uid of the interaction request, 0 for none
        std::string tip;      // the tag tip, "" for none
        std::string dialog;   // the question asked, "" for none
    };
    // Uses the same localized pieces as the screen, so the test does not depend on the wording. 25
    // is the green pet's interaction level, and the row that expects this tip lowers the hero to
    // 20.
    const std::string levelTip = format(Localize_cns("INTERACT_LEVEL_NOT_REACHED"), Localize_cns("GREEN_PET"), 25);
    // Neighbouring rows differ in one condition, which shows what that condition does. With the
    // archer selected and the mage last played at 100 of 600, the tap asks and sends nothing. With
    // the mage at 600, or barred, the same tap sends 712. With the drake selected, a barred mage
    // still brings the question.
    const Case cases[] = {
        {"no pet played yet", kArcher, {pet(kArcherUid, kArcher, 100)}, {}, Value::table(), kArcherUid, "", ""},
        {"the wanderer that cannot interact", kWanderer, {pet(kWandererUid, kWanderer, 100)}, {kWanderer},
         Value::table(), 0, Localize_cns("QUAN_CANNOT_INTERACT"), ""},
        {"a purple pet that cannot interact is not asked", kDrake, {pet(kDrakeUid, kDrake, 100)}, {kDrake},
         Value::table(), kDrakeUid, "", ""},
        {"hero below the green pet's level", kMage, {pet(kMageUid, kMage, 100)}, {},
         Value::record({{"level", 20}}), 0, levelTip, ""},
        {"intimacy at its maximum", kArcher, {pet(kArcherUid, kArcher, 800)}, {}, Value::table(), 0,
         Localize_cns("QIN_MI_DU_IS_FULL"), ""},
        {"the last played can interact: advice", kArcher, {pet(kArcherUid, kArcher, 100), pet(kMageUid, kMage, 100)},
         {}, Value::record({{"petEntryLastPlay", kMage}}), 0, "", "advice"},
        {"the last played cannot interact: the blue pet is sent", kArcher,
         {pet(kArcherUid, kArcher, 100), pet(kMageUid, kMage, 100)}, {kMage},
         Value::record({{"petEntryLastPlay", kMage}}), kArcherUid, "", ""},
        {"the same for a purple pet still advises", kDrake, {pet(kDrakeUid, kDrake, 100), pet(kMageUid, kMage, 100)},
         {kMage}, Value::record({{"petEntryLastPlay", kMage}}), 0, "", "advice"},
        {"the last played at its maximum", kArcher, {pet(kArcherUid, kArcher, 100), pet(kMageUid, kMage, 600)}, {},
         Value::record({{"petEntryLastPlay", kMage}}), kArcherUid, "", ""},
        {"the last played is the selected one", kArcher, {pet(kArcherUid, kArcher, 100)}, {},
         Value::record({{"petEntryLastPlay", kArcher}}), kArcherUid, "", ""},
        {"the last played is no longer owned", kArcher, {pet(kArcherUid, kArcher, 100)}, {},
         Value::record({{"petEntryLastPlay", kMage}}), kArcherUid, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the bars set by the previous row; without this the wanderer's or the mage's bar
        // would leak into later rows.
        pets()->clearState();
        for (int32_t e : c.cannotInteract) pets()->setPetCanInteract(e, false);
        // Starts from a known hero before the row's own changes, so a last played pet or a level
        // of 20 does not carry over.
        setUpHero(Value::record({{"level", 30}, {"petEntryLastPlay", 0}}));
        // A row without changes holds an empty table and the loop below does nothing.
        if (const Table* t = c.hero.tablePtr())
            for (const auto& [k, v] : *t) updateHero(Value::record({{k.text(), v}}));
        roster(c.roster);
        openOn(c.selected);
        // Comes after the opening, so what opening the screen may send is not counted as a result
        // of the tap.
        clearSent();
        // Tips pile up over the rows. Without this size a row that expects no tip would read the
        // one of an earlier row.
        const size_t tipsBefore = tagTexts().size();
        ASSERT_TRUE(tap(kHeart).ok);
        EXPECT_EQ(interactSentFor(), c.sentFor);
        EXPECT_EQ(tagTexts().size() > tipsBefore ? lastTip() : "", c.tip);
        const std::string asked = dialogText();
        // The table holds just the word "advice", so the long question is reduced to that word and
        // printed if the comparison fails.
        EXPECT_EQ(!asked.empty() ? "advice" : "", c.dialog) << asked;
        if (dialogShown()) {
            // The advice names the last played pet, the mage with uid 715, in the colour of its
            // quality, and not the selected one.
            EXPECT_NE(asked.find(PetQualityColor(opPetQuality::green) + std::string("pet 715#rf")), std::string::npos);
            EXPECT_EQ(control("ConfirmFrame/ok")->title(), Localize_cns("TASK_PANEL_QIANWANG"));
            EXPECT_EQ(control("ConfirmFrame/cancel")->title(), Localize_cns("HU_LUE"));
            ASSERT_TRUE(tap("ConfirmFrame/cancel").ok);
            // Cancel here means "ignore the advice": the request for the selected pet goes out
            // after all. The two rows that ask have the archer and the drake selected, hence the
            // two uids.
            EXPECT_EQ(interactSentFor(), c.selected == kArcher ? kArcherUid : kDrakeUid) << "no sends for the pet";
        }
        // No row bars the selected blue archer, the case that would write the daily record, so the
        // setting must still be empty.
        EXPECT_TRUE(tipsRecord().isNil()) << "no daily ask";
    }
}

TEST_F(SubordinateInfoFrameInteractTest, TheAdvicesYesBringsTheLastPlayedPetOnStageWithoutARequest) {
    roster({pet(kArcherUid, kArcher, 100), pet(kMageUid, kMage, 100)});
    updateHero(Value::record({{"petEntryLastPlay", kMage}}));
    openOn(kArcher);
    // With the flag true a refresh would pick the last played mage by itself. Clearing it leaves
    // the dialog's yes as the reason for the change of pet. It has to follow openOn(), which sets
    // the flag.
    pets()->setNeedToChangePet(false);
    clearSent();
    ASSERT_TRUE(tap(kHeart).ok);
    ASSERT_TRUE(tap("ConfirmFrame/ok").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ENTER_INTERACT), 0);
    EXPECT_EQ(screen()->selectedPet()->get("entry").toInteger(), kMage);
    // The yes stores the mage's uid in both fields, while the selection is checked by entry.
    EXPECT_EQ(screen()->petToInteract.toInteger(), kMageUid);
    EXPECT_EQ(screen()->selectedPetId.toInteger(), kMageUid);
    // The mage stands on the stage at once, without the run-in of a switch, so the entering stage
    // stays hidden.
    EXPECT_TRUE(shown("selectedPetActor"));
    EXPECT_FALSE(shown("heroEnterFrame"));
    EXPECT_TRUE(shown("leftBtnFrame")) << "two pets: both arrows";
    EXPECT_TRUE(shown("switchBtn"));
}

TEST_F(SubordinateInfoFrameInteractTest, APetTaskSendsTheHeroToItsNpcInstead) {
    roster({pet(kArcherUid, kArcher, 100)});
    // Puts a task into the sorted list that the heart looks through before its interaction rules.
    TaskSystem::getInstance()->setSortAllTaskIdList(Value::list({Value::record({{"taskId", 902}})}));
    openOn(kArcher);
    clearSent();
    ASSERT_TRUE(tap(kHeart).ok);
    EXPECT_FALSE(screen()->isVisible());
    // The task names one NPC per school, divided by bars. The hero's school is 2, so the second of
    // the three, 5102, is taken, and the link is first generated and then run with the task's id.
    EXPECT_EQ(schoolTextCalls(), std::vector<std::string>{"5101|5102|5103"});
    EXPECT_EQ(TaskExecutor::getInstance()->linkCalls(),
              (std::vector<std::string>{"gen talk:5102:902", "run talk:5102:902"})) << "the second school's NPC";
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ENTER_INTERACT), 0);

    // A task without its TaskConfig row ends the tap with the error line.
    TaskSystem::getInstance()->setSortAllTaskIdList(Value::list({Value::record({{"taskId", 777}})}));
    // Announced before the opening, since a refresh of the pet's heart can log this line before
    // the tap does.
    expectErrorLine("SubordinateInfoFrame.onInteractionBtnClick the taskRef is empty:777");
    openOn(kArcher);
    ASSERT_TRUE(tap(kHeart).ok);
    // Unlike the valid task above, the broken one neither closes the screen nor falls through to a
    // request.
    EXPECT_TRUE(screen()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ENTER_INTERACT), 0);
}

// The question of a pet that cannot take part comes once a day on the local calendar; a no uses
// up the day's question too.
TEST_F(SubordinateInfoFrameInteractTest, TheDailyAskComesOncePerLocalDay) {
    roster({pet(kArcherUid, kArcher, 100)});
    pets()->setPetCanInteract(kArcher, false);
    openOn(kArcher);
    clearSent();

    // The first tap asks and stores 1798336800 + 50400 = 1798387200 under the entry 12, the moment
    // from which the question may come again.
    ASSERT_TRUE(tap(kHeart).ok);
    EXPECT_EQ(dialogText(), Localize_cns("INTERACT_TIPS"));
    EXPECT_EQ(tipsRecord().get(kArcher).toInteger(), kMidnight) << "written before the answer";
    ASSERT_TRUE(tap("ConfirmFrame/cancel").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ENTER_INTERACT), 0);

    // The two times lie one second either side of the stored midnight. Just before it the tap
    // skips the question and goes straight to the request, though the earlier answer was no.
    setServerTime(kMidnight - 1);
    ASSERT_TRUE(tap(kHeart).ok);
    EXPECT_FALSE(dialogShown()) << "the same day";
    EXPECT_EQ(interactSentFor(), kArcherUid);

    clearSent();
    setServerTime(kMidnight + 1);
    ASSERT_TRUE(tap(kHeart).ok);
    EXPECT_EQ(dialogText(), Localize_cns("INTERACT_TIPS")) << "after the next local midnight";
    // Asking again moves the stored time on by one whole day, to 1798473600.
    EXPECT_EQ(tipsRecord().get(kArcher).toInteger(), kMidnight + 24 * 3600);
    ASSERT_TRUE(tap("ConfirmFrame/ok").ok);
    EXPECT_EQ(interactSentFor(), kArcherUid) << "yes goes on to the checks";
}

// The record is data: a saved text that would run something, or is no table, reads as no record.
TEST_F(SubordinateInfoFrameInteractTest, TheDailyAskRecordIsReadAsDataOnly) {
    roster({pet(kArcherUid, kArcher, 100)});
    pets()->setPetCanInteract(kArcher, false);
    openOn(kArcher);
    // One text with a call in it, one with a statement, one that is plain words and one that is a
    // number: none is a table of plain data.
    for (const char* saved : {"{ [12] = os.time() + 99999 }", "return 5", "not a table at all", "7"}) {
        SCOPED_TRACE(saved);
        // Also overwrites the record stored by the previous round; otherwise the second round
        // would fall on the same day and ask nothing.
        Config::getInstance()->setRoleSetting("string", "tipsRecordStr", Value(saved));
        // The reader gives an empty table rather than nil, so the screen can look up an entry and
        // write one without a further check.
        EXPECT_TRUE(SubordinateInfoFrame::readTipsRecord().isTable());
        EXPECT_TRUE(SubordinateInfoFrame::readTipsRecord().tablePtr()->empty());
        ASSERT_TRUE(tap(kHeart).ok);
        EXPECT_EQ(dialogText(), Localize_cns("INTERACT_TIPS"));
        ASSERT_TRUE(tap("ConfirmFrame/cancel").ok);
        EXPECT_EQ(tipsRecord().get(kArcher).toInteger(), kMidnight) << "written anew";
    }
}

TEST_F(SubordinateInfoFrameInteractTest, AGreenPetWithoutIntimacyAsksFirstWhenInvitedOneMore) {
    // Both pets have intimacy 0 and both are marked as invited once more, so the quality is what
    // separates the two halves of the test.
    roster({pet(kMageUid, kMage, 0), pet(kDrakeUid, kDrake, 0)});
    pets()->setInvitedOneMore(kMage, true);
    pets()->setInvitedOneMore(kDrake, true);
    openOn(kMage);
    clearSent();
    ASSERT_TRUE(tap(kHeart).ok);
    EXPECT_EQ(dialogText(), Localize_cns("FATE_INVITE_GET_YINHUN"));
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ENTER_INTERACT), 0);
    ASSERT_TRUE(tap("ConfirmFrame/ok").ok);
    EXPECT_EQ(interactSentFor(), kMageUid);
    // The mark is set as the request goes out; the answer handler looks at it to tell an awaited
    // answer from an unasked one.
    EXPECT_TRUE(screen()->realClickInteractionBtn);

    openOn(kDrake);
    clearSent();
    ASSERT_TRUE(tap(kHeart).ok);
    EXPECT_FALSE(dialogShown()) << "a purple pet is not asked";
    EXPECT_EQ(interactSentFor(), kDrakeUid);
}

// ---- the answer

TEST_F(SubordinateInfoFrameInteractTest, TheAnswerOpensThePendingEventOrTheEventSelector) {
    roster({pet(kArcherUid, kArcher, 100)});
    openOn(kArcher);
    auto* interaction = window<InteractionFrame>("InteractionFrame");
    auto* selector = window<EventSelectorFrame>("EventSelectorFrame");

    ASSERT_TRUE(tap(kHeart).ok);
    // Event 3 with item 5001 is pending, so the interaction window gets uid 712, the event, the
    // pet's intimacy 100 and the item, and the mark is used up.
    answerCount(2, {{3, 5001}});
    EXPECT_FALSE(screen()->realClickInteractionBtn);
    EXPECT_EQ(saved(Value::list({interaction->petUid, interaction->eventId, interaction->intimate,
                                 interaction->itemEntry})),
              saved(Value::list({kArcherUid, 3, 100, 5001})));
    EXPECT_TRUE(interaction->isVisible());
    EXPECT_TRUE(screen()->isVisible()) << "the pet screen stays";
    EXPECT_EQ(GetHeroProperty("interactCount").toInteger(), 2);
    // Closed so that the second half starts with the pet screen alone.
    interaction->hideWnd();

    openOn(kArcher);
    pets()->setNeedToChangePet(true);
    ASSERT_TRUE(tap(kHeart).ok);
    // With no pending event the selector opens instead and, unlike the interaction window,
    // replaces the pet screen.
    answerCount(2);
    EXPECT_EQ(selector->subordinateId.toInteger(), kArcherUid);
    EXPECT_EQ(selector->bestEvent.toInteger(), 1);
    EXPECT_TRUE(selector->isVisible());
    EXPECT_FALSE(screen()->isVisible()) << "the pet screen hides";
    // Cleared by the answer, so that coming back keeps the same pet rather than choosing afresh.
    EXPECT_FALSE(pets()->isNeedToChangePet());

    // While the selector shows it takes the answers; the screen's mark waits.
    screen()->realClickInteractionBtn = true;
    // Carries a new event to show who handles it: the selector takes the count 1, while the pet
    // screen neither spends its mark nor opens event 4.
    answerCount(1, {{4, 5002}});
    EXPECT_EQ(selector->interactCount, 1);
    EXPECT_TRUE(screen()->realClickInteractionBtn);
    EXPECT_EQ(interaction->eventId.toInteger(), 3) << "the pending event stays the one first opened";
}

TEST_F(SubordinateInfoFrameInteractTest, AnAnswerNotAskedForOnlyLightsTheNotice) {
    // The notice needs a free charge and a pet that may interact. A bar counts against the blue
    // pet but not against the purple one, as with the heart itself.
    struct Case {
        const char* name;
        int32_t entry;
        bool canInteract;
        int count;
        bool lit;
    } cases[] = {
        {"free charges", kArcher, true, 1, true},
        {"no charges", kArcher, true, 0, false},
        {"a blue pet that cannot interact", kArcher, false, 1, false},
        {"a purple pet that cannot interact", kDrake, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pets()->clearState();
        pets()->setPetCanInteract(c.entry, c.canInteract);
        // The answer of the row before left its count on the hero; without this reset the notice
        // could be lit before the answer arrives.
        updateHero(Value::record({{"interactCount", 0}}));
        roster({pet(kArcherUid, kArcher, 100), pet(kDrakeUid, kDrake, 100)});
        openOn(c.entry);
        ASSERT_FALSE(shown("breakOutEventNotify"));
        // Sends an event along although nobody tapped, so the interaction window would open if the
        // mark were not checked.
        answerCount(c.count, {{3, 5001}});
        EXPECT_EQ(shown("breakOutEventNotify"), c.lit);
        EXPECT_FALSE(window<InteractionFrame>("InteractionFrame")->isVisible());
        // The hint of the tip display follows the same rule from the hero's charges.
        screen()->refreshPetInfo();
        screen()->refreshInteractTips();
        EXPECT_EQ(shown("breakOutEventNotify"), c.lit);
    }
}

TEST_F(SubordinateInfoFrameInteractTest, MalformedAnswersAreDroppedWhole) {
    roster({pet(kArcherUid, kArcher, 100)});
    openOn(kArcher);
    // Sets the mark first, so a valid answer would open a window; that none opens is then due to
    // the answers being dropped.
    ASSERT_TRUE(tap(kHeart).ok);
    expectErrorLine("G2C_PET_INTERACT_COUNT: count -1 or interval 60 is out of range, answer dropped");
    answerCount(-1);
    expectErrorLine("G2C_PET_INTERACT_COUNT: event 3 (item 5002) stands twice or is malformed, answer dropped");
    // Event 3 comes twice with different items. The whole answer goes, its valid count 1 included,
    // which is why the hero's charges are still 0 at the end.
    answerCount(1, {{3, 5001}, {3, 5002}});
    // The rate is logged with six decimals, and the expected line must match that form.
    expectErrorLine("G2C_PET_INVITE_ADVANCE: success rate 15000.000000 is out of range, answer dropped");
    answerRate(15000);
    EXPECT_TRUE(screen()->realClickInteractionBtn) << "nothing arrived";
    EXPECT_FALSE(window<InteractionFrame>("InteractionFrame")->isVisible());
    EXPECT_FALSE(window<FateInviteFrame>("FateInviteFrame")->isVisible());
    EXPECT_EQ(GetHeroProperty("interactCount").toInteger(), 0);
}

// ---- invite and gift

TEST_F(SubordinateInfoFrameInteractTest, TheInviteNeedsThePetsLevelAndRunsTheHeartInCardMode) {
    // The invite result maps an owned pet's entry to the entry it can advance into, here the
    // archer 12 to the hawk 18031.
    pets()->setInviteResult([] {
        Value r = Value::table();
        r.set(kArcher, kHawk);
        return r;
    }());
    // The target is known in both rows and the level decides: at 35 the heart stays an ordinary
    // interaction, at 40 it becomes the invite.
    struct Case {
        double level;
        bool invite;
    } cases[] = {{35, false}, {40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        roster({pet(kArcherUid, kArcher, 100, c.level)});
        openOn(kArcher);
        clearSent();
        EXPECT_EQ(screen()->inviteAvailable, c.invite);
        EXPECT_EQ(screen()->dstPetEntry, c.invite ? kHawk : 0);
        EXPECT_EQ(shown("breakOutEventNotify"), c.invite);
        // Compared in both directions: at level 40 the heart must show the invite's text, at 35 it
        // must not.
        EXPECT_EQ(heartText() == "Anewlightcalls.", c.invite) << "the rows joined: " << heartText();
        ASSERT_TRUE(tap(kHeart).ok);
        // The two requests exclude each other, so a tap counted for one must be missing from the
        // other.
        EXPECT_EQ(sentCount(opCodes::C2G_PET_INVITE_ADVANCE), c.invite ? 1 : 0);
        EXPECT_EQ(sentCount(opCodes::C2G_PET_ENTER_INTERACT), c.invite ? 0 : 1);
        if (c.invite) {
            EXPECT_EQ(lastSent(opCodes::C2G_PET_INVITE_ADVANCE).get("petId").toInteger(), kArcherUid);
        }
    }
    // In list mode the target stays until the next call in card mode.
    ASSERT_TRUE(tap(kRoot + "rootWnd/attrWnd/switchBtn").ok);
    // 5 is no target from the result, just a value that shows whether the call below overwrites
    // it. The roster still holds the archer at level 40, so switching back finds the hawk again.
    screen()->dstPetEntry = 5;
    screen()->checkInviteList(pets()->getInviteResult());
    EXPECT_EQ(screen()->dstPetEntry, 5);
    ASSERT_TRUE(tap(kRoot + "rootWnd/attrWnd/switchBtn").ok);
    EXPECT_EQ(screen()->dstPetEntry, kHawk);
}

TEST_F(SubordinateInfoFrameInteractTest, AnOwnedTargetAsksFirstAndTheInviteAlsoWinsForTheWanderer) {
    Value invites = Value::table();
    invites.set(kArcher, kHawk);
    invites.set(kWanderer, kHawk);
    pets()->setInviteResult(invites);
    pets()->setPetCanInteract(kWanderer, false);
    // The hawk is already owned, which brings the question before the invite. The archer is at 40,
    // since at the default 30 it would have no invite.
    roster({pet(kArcherUid, kArcher, 100, 40), pet(kHawkUid, kHawk, 100), pet(kWandererUid, kWanderer, 100)});
    openOn(kArcher);
    clearSent();
    ASSERT_TRUE(tap(kHeart).ok);
    EXPECT_EQ(dialogText(), Localize_cns("GOT_SOUL_TIPS"));
    ASSERT_TRUE(tap("ConfirmFrame/cancel").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_INVITE_ADVANCE), 0);
    // A no sends nothing and is not remembered: the next tap asks again, unlike the daily
    // question.
    ASSERT_TRUE(tap(kHeart).ok);
    ASSERT_TRUE(tap("ConfirmFrame/ok").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_INVITE_ADVANCE), 1);

    openOn(kWanderer);
    clearSent();
    ASSERT_TRUE(tap(kHeart).ok);
    ASSERT_TRUE(tap("ConfirmFrame/ok").ok);
    // A barred wanderer without an invite gets a refusing tip; with one in the result the invite
    // is handled earlier and the bar is not reached.
    EXPECT_EQ(sentCount(opCodes::C2G_PET_INVITE_ADVANCE), 1) << "before the wanderer's rule";
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ENTER_INTERACT), 0);
}

TEST_F(SubordinateInfoFrameInteractTest, OnlyLowQualitiesWithAPositionHaveTheAdvancePreview) {
    struct Case {
        int32_t entry;
        bool preview;
    } cases[] = {{kArcher, true}, {kDrake, false}, {18010, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        roster({pet(800, c.entry, 100)});
        openOn(c.entry);
        EXPECT_EQ(screen()->checkCanPreviewInvite(), c.preview);
    }
    // Takes an entry and not the selection: the last roster delivered holds just 18010, and the
    // archer still qualifies.
    EXPECT_TRUE(screen()->checkCanInvite(kArcher));
    EXPECT_FALSE(screen()->checkCanInvite(kDrake));
}

TEST_F(SubordinateInfoFrameInteractTest, GiftsOpenOnceStage1010IsCleared) {
    roster({pet(kArcherUid, kArcher, 100), pet(kMageUid, kMage, 100)});
    openOn(kArcher);
    auto* gift = window<GiveGiftFrame>("GiveGiftFrame");
    // The number is the stage now open, so 1010 means that 1010 itself is not yet cleared, and
    // 1011 that it is.
    CampaignSystem::getInstance()->setCurOpenCampaign(1010);
    ASSERT_TRUE(tap(kRoot + "rootWnd/gift").ok);
    EXPECT_EQ(lastTip(), Localize_cns("SEND_GIFT_LIMIT"));
    EXPECT_FALSE(gift->isVisible());

    CampaignSystem::getInstance()->setCurOpenCampaign(1011);
    ASSERT_TRUE(tap(kRoot + "leftBtnFrame/pre_btn").ok);
    ASSERT_TRUE(tap(kRoot + "rootWnd/gift").ok) << "also during a switch";
    ASSERT_TRUE(screen()->petIsRunning);
    // The selection moves to the new pet when the switch starts, not when it ends, so the gift
    // window gets the pet running in.
    EXPECT_EQ(gift->petUid.toInteger(), screen()->selectedPet()->get("id").toInteger()) << "the pet coming in";
    EXPECT_TRUE(gift->isVisible());
    // Choosing a gift must not change the pet, so the flag is cleared as the window opens.
    EXPECT_FALSE(pets()->isNeedToChangePet());
}

// ---- the player's story

TEST_F(SubordinateInfoFrameInteractTest, EndToEndTheHeartOpensTheFateInvite) {
    Value invites = Value::table();
    invites.set(kArcher, kHawk);
    pets()->setInviteResult(invites);
    roster({pet(kArcherUid, kArcher, 100, 40), pet(kMageUid, kMage, 100)});
    // The screen is opened by the menu button here, without an asked-for entry, so the last played
    // pet decides that the archer shows.
    updateHero(Value::record({{"petEntryLastPlay", kArcher}}));
    // The partner button needs its function opened, and the event makes the menu take that in
    // before the tap.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_BUXIA, true);
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    ASSERT_TRUE(tap("MainMenuFrame/partner_btn").ok);
    frames(12, 20);
    ASSERT_EQ(screen()->selectedPet()->get("entry").toInteger(), kArcher);
    EXPECT_TRUE(shown("breakOutEventNotify"));
    snapshotIfRequested("SubordinateInfo_inviteHeart");

    ASSERT_TRUE(tap(kHeart).ok);
    ASSERT_EQ(sentCount(opCodes::C2G_PET_INVITE_ADVANCE), 1);
    // The fate window gets the target from the pet screen, the uid of the pet and the rate exactly
    // as the server sent it.
    answerRate(6250);
    auto* invite = window<FateInviteFrame>("FateInviteFrame");
    EXPECT_EQ(invite->dstPetEntry.toInteger(), kHawk);
    EXPECT_EQ(invite->subordinateId.toInteger(), kArcherUid);
    EXPECT_EQ(invite->successRate.toNumber(), 6250);
    EXPECT_TRUE(invite->isVisible());
    EXPECT_TRUE(screen()->isVisible()) << "the pet screen stays beneath";
    EXPECT_FALSE(pets()->isNeedToChangePet());
}

}  // namespace
}  // namespace rpg::test

namespace rpg::test {
namespace {

// The player's story of an outing: the heart, the outing screen, the count, an outing, the event to
// play, the change floating, and the close onto the pet screen with one exit request.
TEST_F(SubordinateInfoFrameInteractTest, EndToEndAnOutingEndsOnThePetScreen) {
    roster({pet(kArcherUid, kArcher, 100)});
    updateHero(Value::record({{"store_cash", 5000}}));
    openOn(kArcher);
    ASSERT_TRUE(tap(kHeart).ok);
    // No pending event, so the outing screen opens and takes over from the pet screen.
    answerCount(2);
    auto* outing = window<EventSelectorFrame>("EventSelectorFrame");
    ASSERT_TRUE(outing->isVisible());
    EXPECT_FALSE(screen()->isVisible());
    frames(5, 50);
    // The selector now shows, so this second count goes to it and not to the hidden pet screen.
    answerCount(2);
    ASSERT_TRUE(tap("EventSelectorFrame/guangJie").ok);
    ASSERT_EQ(sentCount(opCodes::C2G_PET_INTERACT_EVENT), 1);
    // The server's event, not the tap, opens the interaction window; the tap just sends the
    // request.
    deliverServerEvent(EventDefine::PET_INTERACT_EVENT_ID, Value::record({{"eventId", 2001}, {"itemEntryId", 0}}));
    auto* play = window<InteractionFrame>("InteractionFrame");
    ASSERT_TRUE(play->isVisible());
    EXPECT_TRUE(outing->isVisible()) << "under the outing";
    EXPECT_TRUE(window("InteractionCostFrame")->isVisible()) << "the cost floats";
    // 60 frames of 50 ms are 3000 ms, enough for the event to play and for the windows to close by
    // themselves.
    frames(60, 50);
    EXPECT_FALSE(play->isVisible());
    EXPECT_FALSE(outing->isVisible()) << "the chain under the outing goes with it";
    EXPECT_TRUE(screen()->isVisible());
    // Two windows close here, yet the server must hear of the end once, with the uid of the pet
    // that was out.
    EXPECT_EQ(sentCount(opCodes::C2G_PET_EXIT_INTERACT), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_EXIT_INTERACT).get("petId").toInteger(), kArcherUid);
}

}  // namespace
}  // namespace rpg::test
