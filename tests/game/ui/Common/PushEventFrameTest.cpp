/*
 * Drives the column of push icons on the main screen through game events and checks which pushes
 * stand in it, in what order and size, and what a tap on one opens. An event or a hero update
 * makes the rules object add or drop a push record under a string key, and the bar shows it as a
 * window that carries the same id. The fixture joins the two by that id to read the column back.
 * Role age, save records and the server clock have to be in place before the event that makes the
 * rules look at them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/StateManager.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "game/ui/Common/MainMenuPushEventFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PushEventFrame.h"
#include "game/ui/Pay/FirstPayFrame.h"
#include "game/ui/Pay/RechargeActivityFrame.h"
#include "game/ui/Pet/BreakOutEventSelectorFrame.h"
#include "game/ui/Pet/EventPlayerFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// In seconds, the unit of the server clock and of the role's creation time. frames() takes
// milliseconds, so a day played through frames is kDay * 1000.
constexpr int64_t kDay = 86400;
constexpr int64_t kNow = 1'800'000'000;

class PushEventFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        StateManager::getInstance()->changeState(state_type::LIVE_BASE_STATE);
        ServerClock::getInstance()->setServerTime(kNow);
        // Buttons declared 0x0 take the size of their image, which the pushes' image set gives: the
        // rules load it themselves, as nothing else of the main screen does.
        ASSERT_FALSE(ui::UiSystem::get().images().has("chongZhiHuoDongAN"));
        // The check above has to come before this call: once the rules have loaded the image set
        // the image is there, and the check could no longer show that they load it themselves.
        tips().initPushEventMsg();
        track(bar());
        track(tips().IconMsgFrame);
        track(rules());
    }
    void TearDown() override {
        // One test sets this global to 2. Resetting it here also covers a test that an assertion
        // ended early, so the next one starts in normal mode.
        GAME_MODE = GAME_NORMAL;
        WindowTest::TearDown();
    }
    MsgSystem& tips() { return *MsgSystem::getInstance(); }
    PushEventFrame* rules() { return tips().getPushEventMsg(); }
    MainMenuPushEventFrame* bar() { return tips().getPushMsgFrame(); }
    // Counts back from kNow, not from the running clock: 2 days gives 1'800'000'000 - 172'800 =
    // 1'799'827'200. A test that has moved the clock must set it back for the age to hold.
    void roleMadeDaysAgo(int64_t days) { RoleSystem::getInstance()->setRoleCreateTime(kNow - days * kDay); }
    // Builds on a new sample hero, so records from an earlier call do not carry over. Tests that
    // want a change to the present hero use updateHero instead.
    void saveRecords(const Value& records) {
        Value hero = sampleHero();
        hero.set("saveRecord", records);
        setHero(hero);
    }
    // The shown pushes from the top of the column: key and slot top.
    std::vector<std::string> column() {
        std::vector<std::pair<float, std::string>> rows;
        for (const auto& e : bar()->showMsgList)
            if (e.window->isVisible()) rows.emplace_back(e.window->screenRect().top, e.userData.get("pushKey").toString());
        // Pairs compare by top first and by key on a tie, so the result does not depend on the
        // order of showMsgList.
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> keys;
        for (const auto& [top, key] : rows) keys.push_back(key);
        return keys;
    }
    // The rules know the key and the bar knows the window, so the id is the link between them. The
    // result is null when the bar has no entry with that id, and most callers use it unchecked, so
    // ask only for a push that is up.
    ui::Control* slotOf(const std::string& key) {
        int id = static_cast<int>(rules()->getOnePushByKey(key).get("id").toInteger());
        for (const auto& e : bar()->showMsgList)
            if (e.id == id) return e.window;
        return nullptr;
    }
};

TEST_F(PushEventFrameTest, APetEventAboveTheFirstTopUpAndTheirLook) {
    deliver(EventDefine::PET_PUSH_EVENT, Value::record({{"petEntry", 3001}, {"eventId", 7001}}));
    auto* events = window<EventPlayerFrame>("EventPlayerFrame");
    EXPECT_EQ(events->eventId.toInteger(), 7001) << "the event window hears of it at once";
    EXPECT_FALSE(events->isVisible());
    Value records = Value::table();
    // A 1 here stands for an open first top-up offer, which is what puts up the firstRecharge
    // push. A change to 0 closes the offer.
    records.set(opSaveRecordKey::IsFirstRecharge, Value::list({1}));
    saveRecords(records);
    deliver(EventDefine::HERO_ENTER_GAME);
    EXPECT_EQ(column(), (std::vector<std::string>{"pushEvent", "firstRecharge"}));
    ui::Control* first = slotOf("firstRecharge");
    // The pet event arrived before the hero entered and takes the upper slot at 266; the first
    // top-up follows 106 lower, at 372.
    EXPECT_FLOAT_EQ(slotOf("pushEvent")->screenRect().top, 266);
    EXPECT_FLOAT_EQ(first->screenRect().top, 372);
    EXPECT_FLOAT_EQ(first->width(), 128);
    EXPECT_FLOAT_EQ(first->height(), 85);
    // Compares pointers: the pay window has to hold the very slot control that stands in the
    // column, not one that looks like it.
    EXPECT_EQ(window<FirstPayFrame>("FirstPayFrame")->actionWindow.get(), first);
    ui::Control* button = first->findChild("first_push_bg");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->image(), "shouChongShuangBei");

    // A tap opens the window a frame later and leaves the push where it is (pet 3001 is no owned pet).
    expectErrorLine("EventPlayerFrame.refreshFrame petInfo is not Exsit");
    ASSERT_TRUE(tap(slotOf("pushEvent")->findChild("push_bg")->path()));
    EXPECT_FALSE(events->isVisible());
    frames(1, 16);
    EXPECT_TRUE(events->isVisible());
    EXPECT_EQ(events->petEntry.toInteger(), 3001);
    EXPECT_EQ(column().size(), 2u);

    // Only the pet event's push goes; the first top-up was put up by another event and has to
    // stay.
    deliver(EventDefine::PET_EVENT_DELETE_SUCCESS);
    EXPECT_EQ(column(), (std::vector<std::string>{"firstRecharge"}));
}

TEST_F(PushEventFrameTest, TheTopUpActivityComesFirstWithItsBadge) {
    roleMadeDaysAgo(2);
    // One entry is enough for the activityRecharge push. The role's age of two days accounts for
    // the other two pushes in the column below.
    ActivitySystem::getInstance()->setAllRechergeActivity(Value::list({Value::record({{"id", 1}})}));
    deliver(EventDefine::PLAYER_CREAT_TIME);
    // The seven-day goals' login query waits for its answer.
    deliverServerEvent(EventDefine::SEVEN_DAY_DAY_NEWS, Value::record({{"dayIndex", 1}}));
    EXPECT_EQ(column(), (std::vector<std::string>{"activityRecharge", "sevenDay", "dailyRecharge"}));
    ui::Control* slot = slotOf("activityRecharge");
    EXPECT_FLOAT_EQ(slot->width(), 100);
    EXPECT_FLOAT_EQ(slot->height(), 80);
    ui::Control* button = slot->findChild("activityRecharge_bg");
    EXPECT_FLOAT_EQ(button->width(), 100) << "declared 0x0, the button takes its image's size: a finger can reach it";
    EXPECT_FLOAT_EQ(button->height(), 80);
    ui::Control* badge = slot->findChild("activityRecharge_bg")->findChild("btnTips");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->image(), "TanHao2");
    // The badge is placed from the button's right edge: 100 wide less 33 gives x 67. Had the
    // button stayed at its declared width of 0, the badge would land left of it.
    EXPECT_FLOAT_EQ(badge->x(), 100 - 33);
    EXPECT_EQ(slotOf("sevenDay")->findChild("sevenDay_btn")->findChild("btnTips")->image(), "TanHao2");
    // The daily push carries no badge, so the null result is the expected one here.
    EXPECT_EQ(slotOf("dailyRecharge")->findChild("daily_push_bg")->findChild("btnTips"), nullptr);

    // With no top-up activity running at the tap, the push goes instead.
    ActivitySystem::getInstance()->setAllRechergeActivity(Value::table());
    ASSERT_TRUE(tap(slot->findChild("activityRecharge_bg")->path()));
    frames(1, 16);
    EXPECT_FALSE(wm().isVisible("RechargeActivityFrame"));
    // getOnePushByKey gives nil for a key that is not up, which is how these tests tell that a
    // push is gone.
    EXPECT_TRUE(rules()->getOnePushByKey("activityRecharge").isNil());

    // The daily push's image is missing from the image set: its slot falls back to 80x80.
    ui::Control* daily = slotOf("dailyRecharge");
    EXPECT_FLOAT_EQ(daily->width(), 80);
    EXPECT_FLOAT_EQ(daily->height(), 80);
    // The hub opens on its first tab, which asks for its record, then on the daily top-up's.
    ActivitySystem::getInstance()->setAllRechergeActivity(Value::list({"dailyAccRecharge", "dailyRecharge"}));
    // Calls the tap's handler with the push record directly, so the hub is open at once and no
    // frame has to pass before the checks.
    rules()->IconMsgCallBack(rules()->getOnePushByKey("dailyRecharge"));
    auto* all = window<AllActivityFrame>("AllActivityFrame");
    EXPECT_TRUE(all->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_EVE_DAY_ACCU_PAY), 1);
    EXPECT_EQ(all->selectedKey(), "dailyRecharge");
    // Tabs count from 1: dailyRecharge is the second name in the activity list set above.
    EXPECT_EQ(all->showMenuIndex, 2);
}

TEST_F(PushEventFrameTest, TheDailyTopUpEndsWithTheRolesFirstWeekOrWhenItsRecordChanges) {
    // At six days old the role has one day of its first week left, and the frames below play
    // through just that day.
    roleMadeDaysAgo(6);
    deliver(EventDefine::PLAYER_CREAT_TIME);
    ASSERT_FALSE(rules()->getOnePushByKey("dailyRecharge").isNil());
    // A single frame of 86'399'000 ms stops one second before the week ends. The next one, of 2000
    // ms, ends one second past it, so the push must go between the two.
    frames(1, kDay * 1000.0 - 1000);
    EXPECT_FALSE(rules()->getOnePushByKey("dailyRecharge").isNil());
    frames(1, 2000);
    EXPECT_TRUE(rules()->getOnePushByKey("dailyRecharge").isNil());
    // The timer's id is cleared along with the push, so a later offer can start a new countdown.
    EXPECT_EQ(rules()->dailyRechargeTimer, 0);

    // Offered again by a first top-up; taking the daily reward ends it at once.
    ServerClock::getInstance()->setServerTime(kNow);
    Value records = Value::table();
    records.set(opSaveRecordKey::IsFirstRecharge, Value::list({1}));
    saveRecords(records);
    Value firstTopUp = Value::table();
    firstTopUp.set(opSaveRecordKey::IsFirstRecharge, Value::list({0}));
    // The record goes from 1 to 0 on a hero that is already in the game. The offer has to follow
    // from this update alone, as PLAYER_CREAT_TIME is not delivered again.
    updateHero(Value::record({{"saveRecord", firstTopUp}}));
    ASSERT_FALSE(rules()->getOnePushByKey("dailyRecharge").isNil());
    Value taken = Value::table();
    // A 1 under dailyRecharge marks the day's reward as taken. The role is still within its week,
    // so the record is what ends the push.
    taken.set(opSaveRecordKey::dailyRecharge, Value::list({1}));
    updateHero(Value::record({{"saveRecord", taken}}));
    EXPECT_TRUE(rules()->getOnePushByKey("dailyRecharge").isNil());
}

TEST_F(PushEventFrameTest, NoDailyTopUpWhileTheFirstTopUpOfferIsOpenOrForAnOldRole) {
    Value records = Value::table();
    records.set(opSaveRecordKey::IsFirstRecharge, Value::list({1}));
    saveRecords(records);
    roleMadeDaysAgo(1);
    deliver(EventDefine::PLAYER_CREAT_TIME);
    EXPECT_TRUE(rules()->getOnePushByKey("dailyRecharge").isNil());
    // The seven-day push proves that the event was handled and the role is young enough, so the
    // open offer alone held the daily one back.
    EXPECT_FALSE(rules()->getOnePushByKey("sevenDay").isNil());

    // Drops what the first half put up, so that an empty list below speaks for the old role only.
    rules()->onClear();
    roleMadeDaysAgo(8);
    // Empty records leave no open first top-up offer, so it is the age of eight days that keeps
    // the pushes away.
    saveRecords(Value::table());
    deliver(EventDefine::PLAYER_CREAT_TIME);
    EXPECT_TRUE(rules()->pushLish.empty());

    GAME_MODE = 2;
    // A role of one day would get pushes in normal mode, as the first half showed, so an empty
    // list here can only come from the mode.
    roleMadeDaysAgo(1);
    deliver(EventDefine::PLAYER_CREAT_TIME);
    EXPECT_TRUE(rules()->pushLish.empty()) << "only in normal mode";
}

// The player's story of a sudden event: the push, the icon, a paid choice, the server's settling.
TEST_F(PushEventFrameTest, ASuddenEventIsPushedAnsweredWithCoinsAndSettled) {
    deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST,
                                [](G2C_PET_LIST& m) { m.pets = {rosterPet(501, 301, kFoxSkills)}; });
    updateHero(Value::record({{"store_cash", 500}}));
    // The first number of eventData is the event and the second an item entry: the selector
    // further down reads 801 and 6001 from the second delivery. Event 999 is not known, so nothing
    // is put up for it.
    deliver(EventDefine::PET_BREAK_OUT_EVENT, Value::record({{"petEntry", 301}, {"eventData", Value::list({999, 5})}}));
    EXPECT_TRUE(rules()->getOnePushByKey("breakOutEvent").isNil()) << "an unknown event puts up nothing";
    deliver(EventDefine::PET_BREAK_OUT_EVENT,
            Value::record({{"petEntry", 301}, {"eventData", Value::list({801, 6001})}}));
    ASSERT_FALSE(rules()->getOnePushByKey("breakOutEvent").isNil());
    EXPECT_EQ(rules()->getOnePushByKey("breakOutEvent").get("petBreakOutEvent").toInteger(), 801);

    ASSERT_TRUE(tap(slotOf("breakOutEvent")->findChild("push_bg")->path()));
    frames(1, 16);
    auto* selector = window<BreakOutEventSelectorFrame>("BreakOutEventSelectorFrame");
    ASSERT_TRUE(selector->isVisible());
    EXPECT_EQ(selector->eventId.toInteger(), 801);
    EXPECT_EQ(selector->itemEntryId.toInteger(), 6001);
    frames(5, 50);
    ASSERT_TRUE(tap("BreakOutEventSelectorFrame/option2"));
    const Value sent = lastSent(opCodes::C2G_PET_BURST_EVENT);
    EXPECT_EQ(sent.get("petEntry").toInteger(), 301);
    EXPECT_EQ(sent.get("chooseId").toInteger(), 8012);
    EXPECT_EQ(sent.get("args").get(1).get("key").toString(), "funds");
    // The option's cost travels with the answer. The hero was given 500 coins above, so 200 can be
    // paid.
    EXPECT_EQ(sent.get("args").get(1).get("value").toInteger(), 200);
    EXPECT_EQ(column().size(), 1u) << "the icon stays until the server settles the event";

    // Called directly in place of the server's settling. The push goes at once, while the window
    // is given 45 * 50 = 2250 ms to hide.
    selector->showReact();
    EXPECT_TRUE(column().empty());
    frames(45, 50);
    EXPECT_FALSE(selector->isVisible());
}

TEST_F(PushEventFrameTest, AReachedConditionMarksThePetEventDone) {
    deliver(EventDefine::PET_PUSH_EVENT, Value::record({{"petEntry", 3001}, {"eventId", 7001}}));
    // The control is fetched once and read after each update: progress changes the image of the
    // standing push and must not rebuild it, or this pointer would go stale.
    ui::Control* button = slotOf("pushEvent")->findChild("push_bg");
    PetSystem::getInstance()->setPushEvenFinishProgress(Value::table());
    deliver(EventDefine::PET_PUSH_EVENT_PROGRESS_UPDATE);
    EXPECT_EQ(button->image(), "huDongShiJian");
    PetSystem::getInstance()->setPushEvenFinishProgress(Value::list({Value::list({1, 3})}));
    deliver(EventDefine::PET_PUSH_EVENT_PROGRESS_UPDATE);
    EXPECT_EQ(button->image(), "huDongShiJian");
    // The added {2, 2} is what turns the image to its finished form; an empty table and {1, 3}
    // alone both left it as it was.
    PetSystem::getInstance()->setPushEvenFinishProgress(Value::list({Value::list({1, 3}), Value::list({2, 2})}));
    deliver(EventDefine::PET_PUSH_EVENT_PROGRESS_UPDATE);
    EXPECT_EQ(button->image(), "huDongShiJianWanCheng");
}

TEST_F(PushEventFrameTest, ADuplicateKeyIsLoggedAndReplaced) {
    // Puts up the push without an event, to have a known id to compare with.
    rules()->addSevenDayPush();
    int firstId = static_cast<int>(rules()->getOnePushByKey("sevenDay").get("id").toInteger());
    expectErrorLine("PushEventFrame.addOnePush Error sevenDay is had");
    rules()->addOnePush("sevenDay", Value::record({{"pushKey", "sevenDay"}}));
    // A new id with still one window in the bar shows that the old push was taken down before the
    // new one went up.
    EXPECT_NE(rules()->getOnePushByKey("sevenDay").get("id").toInteger(), firstId);
    EXPECT_EQ(bar()->showMsgList.size(), 1u);
    // Removing a key that is not up leaves the list as it is and expects no error line.
    rules()->removeOnePush("absent");
    EXPECT_EQ(bar()->showMsgList.size(), 1u);
}

}  // namespace
}  // namespace rpg::test
