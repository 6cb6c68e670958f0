/*
 * Sends combat results to a fighter and checks the frames that pop up for them: the images they
 * draw, the slots the numbers take and the time they live. hit() builds a result record, show()
 * sends it and returns the fighter's window, and frames() moves time on. The window's
 * combatFrameList holds number and word results alike, while numberFrameList holds just the
 * numbers that got a slot. Results sent without frames() in between pile up, and several tests
 * count on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/scene/ActorServices.h"
#include "game/ui/Character/CharacterFightFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Character/ActorFramesFixture.h"

namespace rpg::test {
namespace {

// The point value carries no sign; nature does, with "-" for a loss and "+" for a gain. The words
// to draw come from textList, so crit = true with an empty list changes the digit images but adds
// no word.
Value hit(const std::string& type, const std::string& nature, int64_t point, int flag = powerXPFlag::NORMAL,
          bool crit = false, Value textList = Value::table()) {
    return Value::record({{"Type", Value(type)},
                          {"nature", Value(nature)},
                          {"point", Value(point)},
                          {"flag", Value(static_cast<int64_t>(flag))},
                          {"textList", textList},
                          {"crit_or_not", Value(crit)}});
}

class CharacterFightFrameTest : public ActorFramesTest {
protected:
    // The base SetUp enters the map, so it has to run before an actor is placed on it.
    void SetUp() override {
        ActorFramesTest::SetUp();
        fighter_ = actorAt<FightActor>(6, 10);
    }
    // The window is looked up after the command has run, and is handed to the teardown's checks
    // just once, however many results a test shows.
    CharacterFightFrame* show(const Value& info) {
        ShowCombatInfo(*fighter_, info);
        auto* f = actorFrameIfAny<CharacterFightFrame>(*fighter_);
        if (f && !tracked_) track(f), tracked_ = true;
        return f;
    }
    // Gives null both for an index past the end and for a control that has been deleted, since the
    // list holds references that turn null with their object.
    static ui::Control* frameAt(const std::vector<ObjectRef>& list, size_t i) {
        return i < list.size() ? dynamic_cast<ui::Control*>(list[i].get()) : nullptr;
    }
    // The images the result's box draws, in order.
    static std::vector<std::string> images(ui::Control* frame) {
        std::vector<std::string> out;
        // Draws without an image are skipped, so the result lists pictures alone and can be
        // compared with the expected names.
        for (const auto& d : frame->findChild("combat_info")->draws())
            if (!d->image.empty()) out.push_back(d->image);
        return out;
    }

    FightActor* fighter_ = nullptr;
    bool tracked_ = false;
};

TEST_F(CharacterFightFrameTest, TenNumbersTakeNineSlotsAndTheTenthPopsAtTheCentreUndimmed) {
    CharacterFightFrame* f = nullptr;
    // No time passes between the ten results, so none frees its slot. The values 10 to 18 fill the
    // nine slots; 19 finds none left and appears in combatFrameList only.
    for (int i = 0; i < 10; ++i) f = show(hit("hp", "-", 10 + i));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->numberList.size(), 9u);
    EXPECT_EQ(f->numberFrameList.size(), 9u);
    ASSERT_EQ(f->combatFrameList.size(), 10u);
    ui::Control* tenth = frameAt(f->combatFrameList, 9);
    EXPECT_EQ(tenth->alpha(), 255);
    // Index 0 is the oldest number and index 8 the last one to get a slot. The tenth is not in
    // this list, so it causes no fading of the ninth and is not faded itself.
    EXPECT_EQ(frameAt(f->numberFrameList, 0)->alpha(), 128) << "the older numbers fade to half";
    EXPECT_EQ(frameAt(f->numberFrameList, 8)->alpha(), 255) << "the last listed one stays whole";
    EXPECT_EQ(tenth->name(), "CharacterFightFrame_" + std::to_string(CharacterFightFrame::frameCounter));
    frames(2, 100);  // the move to the slot offset is over
    EXPECT_NEAR(tenth->alignOffset().x, 0, 0.01);
    // Slot 9 lies on a diagonal, 50 px from the centre: 50 / sqrt(2) = 35.36 on each axis, to the
    // left and down. Slot 5 is 40 px straight to the right.
    EXPECT_NEAR(frameAt(f->numberFrameList, 8)->alignOffset().x, -35.36, 0.01) << "slot 9";
    EXPECT_NEAR(frameAt(f->numberFrameList, 8)->alignOffset().y, 35.36, 0.01);
    EXPECT_NEAR(frameAt(f->numberFrameList, 4)->alignOffset().x, 40, 0.01) << "slot 5";
}

TEST_F(CharacterFightFrameTest, NumberFramesGoAfter700MsWordFramesAfter600AndTheSlotsFree) {
    CharacterFightFrame* f = show(hit("hp", "-", 120));
    show(hit("dodge", "", 0, powerXPFlag::NORMAL, false, Value::list({Value("dodge")})));
    ASSERT_EQ(f->combatFrameList.size(), 2u);
    // The references are taken while both frames are listed, because an ended frame leaves the
    // list and could no longer be found by index.
    ObjectRef number(frameAt(f->combatFrameList, 0)), word(frameAt(f->combatFrameList, 1));
    frames(5, 100);
    EXPECT_NE(number.get(), nullptr);
    EXPECT_NE(word.get(), nullptr);
    frames(1, 100);
    EXPECT_NE(number.get(), nullptr);
    EXPECT_EQ(word.get(), nullptr) << "a word lives 600 ms";
    ASSERT_EQ(f->numberFrameList.size(), 1u);
    EXPECT_EQ(frameAt(f->numberFrameList, 0), number.get()) << "the word's end leaves the number listed";
    frames(1, 100);
    EXPECT_EQ(number.get(), nullptr) << "a number lives 700 ms";
    EXPECT_TRUE(f->combatFrameList.empty());
    EXPECT_TRUE(f->numberFrameList.empty());
    EXPECT_TRUE(f->numberList.empty()) << "the slot is free once its timer passed 600 ms";
    EXPECT_EQ(timersOf(f), 0);
}

TEST_F(CharacterFightFrameTest, LossesHealsCritsAndWordsPickTheirImages) {
    // Each entry pairs a result with its images in drawing order. A loss has no sign image, a heal
    // starts with "num3_+", and max_hp with an empty nature uses the heal digits without a sign. A
    // word comes before the digits, and a word result with 0 points draws no "0".
    struct Case {
        Value info;
        std::vector<std::string> images;
    } cases[] = {
        {hit("hp", "-", 120), {"num2_1", "num2_2", "num2_0"}},
        {hit("hp", "+", 120), {"num3_+", "num3_1", "num3_2", "num3_0"}},
        {hit("hp", "-", 120, powerXPFlag::NORMAL, true), {"num_crit_1", "num_crit_2", "num_crit_0"}},
        {hit("max_hp", "", 7), {"num3_7"}},
        {hit("hp", "-", 45, powerXPFlag::CRITICAL, true, Value::list({Value("crit")})),
         {"zi_baoJi", "num_crit_4", "num_crit_5"}},
        {hit("resist", "", 0, powerXPFlag::NORMAL, false, Value::list({Value("resist")})), {"zi_diKang"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.info["Type"].toString() + " " + k.info["nature"].toString());
        CharacterFightFrame* f = show(k.info);
        ASSERT_FALSE(f->combatFrameList.empty());
        // Earlier cases are still on show because no time has passed, so this case's result is the
        // last one in the list.
        EXPECT_EQ(images(frameAt(f->combatFrameList, f->combatFrameList.size() - 1)), k.images);
    }
}

TEST_F(CharacterFightFrameTest, HiddenResultsShowNothing) {
    // The first result is hidden by its flag, although hp is normally drawn; the other two are
    // hidden by their type alone. The window itself exists in all three cases.
    for (const Value& info : {hit("hp", "-", 5, powerXPFlag::NOT_SHOW), hit("mp", "-", 5), hit("rp", "+", 5)}) {
        CharacterFightFrame* f = show(info);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->combatFrameList.empty()) << info["Type"].toString();
    }
}

TEST_F(CharacterFightFrameTest, DeletingTheWindowMidPopLeavesNoFrameTimerOrController) {
    CharacterFightFrame* f = show(hit("hp", "-", 99));
    ObjectRef frame(frameAt(f->combatFrameList, 0));
    frames(2, 100);
    Delete(f);
    frames(1, 16);
    EXPECT_EQ(frame.get(), nullptr);
    // The number was deleted 200 ms into its 700 ms life. Running another second passes the moment
    // it would have ended, so a timer or controller left behind would get its chance to fire on
    // the deleted window.
    frames(10, 100);
}

TEST_F(CharacterFightFrameTest, SnapshotOfCombatNumbers) {
    fighter_->actor().setCell(9, 16);
    frames(1, 16);
    show(hit("hp", "-", 1200));
    show(hit("hp", "+", 350));
    show(hit("hp", "-", 45, powerXPFlag::CRITICAL, true, Value::list({Value("crit")})));
    CharacterFightFrame* f = show(hit("dodge", "", 0, powerXPFlag::NORMAL, false, Value::list({Value("dodge")})));
    // 200 ms is well within the 600 ms of a word and the 700 ms of a number, so all four results
    // are still alive to be checked and drawn.
    frames(2, 100);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->combatFrameList.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        ui::Control* result = frameAt(f->combatFrameList, i);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->isShown()) << "result " << i;
        EXPECT_FALSE(images(result).empty()) << "result " << i << " draws its figures";
    }
    // The scene alone: the actors and what hangs on them, without the screen's windows.
    snapshotIfRequested("combat_numbers", scene::Scene::get().window());
}

}  // namespace
}  // namespace rpg::test
