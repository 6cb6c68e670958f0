/*
 * Drives the notification settings window by taps and messages and reads the outcome from the
 * recorded SDK calls. Two paths lead to the SDK: the hero's first entry and the closing of the
 * window. Both take a group's saved choice, or its default where none is saved, and add or remove
 * the group's reminders. The choices travel as table text under one user setting, which the tests
 * write before an entry and read after a close. A tap on a box changes neither the setting nor the
 * schedule until the window closes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/GameLogic.h"
#include "game/logic/NotificationTime.h"
#include "game/logic/TableUtil.h"
#include "game/logic/systems/Config.h"
#include "game/ui/MainMenu/MenuWindowTest.h"
#include "game/ui/MainMenu/NoticeConfigFrame.h"
#include "game/ui/MainMenu/SecondMenuFrame.h"
#include "game/ui/MainMenu/SystemSettingFrame.h"
#include "support/FileHelpers.h"
#include "support/ScopedTimeZone.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The thirteen reminder ids the tests reckon with. The first entry adds four and must cancel the
// other nine, and the test of saved choices removes them all between cases, so an id missing here
// would upset the count or leak into the next case.
const std::set<std::string> kAllIds = {"notify_1",   "notify_2",   "notify_3",   "notify_4",   "notify_5",
                                       "notify_6",   "notify_7",   "notify_8_1", "notify_8_2", "notify_8_3",
                                       "notify_8_4", "notify_9_1", "notify_9_2"};

// The two helpers for saved choices use the same scope and key as the window, so a change of that
// key has to be made in both of them too.
class NoticeConfigTest : public MenuWindowTest {
protected:
    NoticeConfigFrame* notices() { return window<NoticeConfigFrame>("NoticeConfigFrame"); }
    // Compares by id alone: the set drops the order of scheduling and would hide a reminder held
    // twice, so a test that cares about repeats counts the SDK calls instead.
    std::set<std::string> scheduled() {
        std::set<std::string> ids;
        for (const auto& n : sdk().notifications()) ids.insert(n.id);
        return ids;
    }
    void saveChoices(const std::string& text) { Config::getInstance()->setUserSetting("string", "noticeConfig", Value(text)); }
    // With nothing stored, the default is an empty text and the result is nil, which is how a test
    // tells "not saved yet" from a saved 0.
    Value savedChoices() {
        return table_util::load(Config::getInstance()->getUserSetting("string", "noticeConfig", Value("")).text());
    }
    // A failed ASSERT here leaves just this helper: GoogleTest records the failure, but the
    // calling test runs on from the next statement. The same holds for close().
    void openFromSettings() {
        ASSERT_TRUE(Icon_OpenLoadedWindows("SystemSettingFrame"));
        settle();
        press("SystemSettingFrame/btn_4");  // update notice, official page, back to login, notifications
        ASSERT_TRUE(notices()->isVisible());
    }
    void close() {
        press("NoticeConfigFrame/return");
        ASSERT_FALSE(notices()->isVisible());
    }
    ui::CheckBox* row(const std::string& group) { return box("NoticeConfigFrame/switch_" + group); }
};

// No choice is saved here, so the defaults decide: get_power brings notify_1 and notify_2,
// activity_warfare brings notify_6 and notify_7.
TEST_F(NoticeConfigTest, TheFirstEntryPassSchedulesTheDefaultGroupsOnce) {
    ASSERT_NE(wm().findMadeWindow("NoticeConfigFrame"), nullptr) << "made before the hero enters";
    deliver("HERO_ENTER_GAME");
    EXPECT_EQ(scheduled(), (std::set<std::string>{"notify_1", "notify_2", "notify_6", "notify_7"}));
    std::vector<std::string> removed = sdkCalls("RemoveNotification");
    // The set counts an id once even if it was cancelled twice: 13 ids less the 4 scheduled leaves
    // 9.
    EXPECT_EQ(std::set<std::string>(removed.begin(), removed.end()).size(), kAllIds.size() - 4) << "the others are cancelled";
    const std::string first = sdk().notifications().front().args;
    EXPECT_NE(first.find("notifyId=1&"), std::string::npos);
    EXPECT_NE(first.find("times=1&cycleTime=86400000"), std::string::npos) << "seconds handed over as milliseconds";

    // Calls of any kind are counted, so a second entry that merely cancelled reminders again would
    // fail too.
    const size_t calls = sdk().calls().size();
    deliver("HERO_ENTER_GAME");
    EXPECT_EQ(sdk().calls().size(), calls) << "a later entry schedules nothing";
}

TEST_F(NoticeConfigTest, SavedChoicesOverrideTheDefaults) {
    // A group named in the text takes its saved value, the others keep their defaults. In the
    // second case get_power = 0 drops notify_1 and notify_2, activity_warfare = 0 drops notify_6
    // and notify_7, and activity_boss = 1 adds notify_3, which then stands alone. The last two
    // texts are refused whole: one holds a call where a plain value belongs, the other is a number
    // and not a table.
    const struct {
        const char* saved;
        std::set<std::string> ids;
        const char* error;
    } cases[] = {
        {"{hundun_boss = 1}", {"notify_1", "notify_2", "notify_6", "notify_7", "notify_9_1", "notify_9_2"}, nullptr},
        {"{get_power = 0, activity_warfare = 0, activity_boss = 1}", {"notify_3"}, nullptr},
        {"{get_power = os.exit()}", {"notify_1", "notify_2", "notify_6", "notify_7"}, "noticeConfig"},
        {"7", {"notify_1", "notify_2", "notify_6", "notify_7"}, "NoticeConfigFrame saved choices unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        saveChoices(c.saved);
        if (c.error) expectErrorLine("NoticeConfigFrame saved choices unreadable");
        // Each case needs a new window, because a window schedules on its first entry alone and
        // would stay silent for the second text.
        auto* fresh = static_cast<NoticeConfigFrame*>(wm().createWindow("NoticeConfigFrame"));
        track(fresh);
        fresh->onEnterGame(Value());
        EXPECT_EQ(scheduled(), c.ids);
        Delete(fresh);
        // Clears what the case scheduled, so that the next comparison does not meet this case's
        // ids.
        for (const std::string& id : kAllIds) SdkHelper::getInstance()->removeNotification(Value(id));
    }
}

TEST_F(NoticeConfigTest, ClosingStoresTheChoiceAndReschedules) {
    deliver("HERO_ENTER_GAME");
    openFromSettings();
    const struct {
        const char* group;
        bool ticked;
    } rows[] = {{"get_power", true},  {"activity_answer", false}, {"activity_boss", false},
                {"activity_warfare", true}, {"hundun_double", false},  {"hundun_boss", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.group);
        ASSERT_NE(row(r.group), nullptr);
        EXPECT_EQ(row(r.group)->isChecked(), r.ticked);
    }
    snapshotIfRequested("MainMenu_NoticeConfigFrame");
    press("NoticeConfigFrame/switch_get_power");
    EXPECT_TRUE(savedChoices().isNil()) << "nothing is stored before the close";
    EXPECT_EQ(scheduled().count("notify_1"), 1u) << "nor scheduled";
    close();
    // A box turned off is stored as 0 and not left out: a missing group would fall back to its
    // default, which is on for get_power.
    EXPECT_EQ(savedChoices().get("get_power"), Value(0));
    EXPECT_EQ(scheduled(), (std::set<std::string>{"notify_6", "notify_7"}));

    // The one group still on is activity_warfare, so its notify_6 and notify_7 make the two
    // further calls.
    const size_t adds = sdk().callCount("AddNotification");
    openFromSettings();
    close();
    EXPECT_EQ(sdk().callCount("AddNotification"), adds + 2) << "a close without a change schedules again";
    EXPECT_FALSE(row("get_power")->isChecked());
}

TEST_F(NoticeConfigTest, ARowTheSdkWouldRefuseIsSkippedAndTheChoiceKept) {
    deliver("HERO_ENTER_GAME");
    openFromSettings();
    auto* list = dynamic_cast<ui::ScrollArea*>(control("NoticeConfigFrame/list"));
    ASSERT_NE(list, nullptr);
    // Six rows of 105 make 630. With 400 in view, 630 - 400 = 230 is the furthest scroll, which
    // brings the last rows within reach of the tap.
    EXPECT_FLOAT_EQ(list->contentSize().h, 6 * 105);
    list->scrollTo(0, 230);  // the last rows lie below the area's 400
    press("NoticeConfigFrame/switch_hundun_double");
    // Announced before the close, since the close is what logs it. One refused row must neither
    // stop notify_8_3 of the same group nor undo the saved 1.
    expectErrorLine("NoticeConfigFrame reminder notify_8_4 is malformed, skipped");
    close();
    EXPECT_EQ(savedChoices().get("hundun_double"), Value(1));
    const std::set<std::string> ids = scheduled();
    EXPECT_EQ(ids.count("notify_8_3"), 1u);
    EXPECT_EQ(ids.count("notify_8_4"), 0u);
}

TEST_F(NoticeConfigTest, EachMalformedFieldSkipsItsRowAlone) {
    // The groups of these rows are on by default; each row but the first is wrong in one field.
    const std::string dir = tempDir + "reminders/";
    // The faults in turn: an id of 2.5 is no whole number, a count is 0, a cycle of 86400.5
    // seconds has a fraction, and hour 25 lies outside the day.
    writeFile(dir + "data/config/Notice/TimeNotificationConfig.csv",
              "reminders\nId_ks,notifyId_n,msg_s,count_n,cycleTime_n,hour_n,minute_n,weekDay_n\n"
              "notify_1,1,NOTIFY_POWER_NOON,1,86400,12,0,0\n"
              "notify_2,2.5,NOTIFY_POWER_EVENING,1,86400,18,0,0\n"
              "notify_6,6,NOTIFY_WARFARE_1,0,604800,20,0,6\n"
              "notify_7,7,NOTIFY_WARFARE_2,1,86400.5,20,0,7\n"
              "notify_8_1,81,NOTIFY_HUNDUN_DOUBLE,1,86400,25,0,0\n");
    // The old paths are taken out and put back behind the test's directory, so its table is found
    // first while the other files are still found in their former order.
    auto& files = eng().files();
    const std::vector<std::string> before = files.searchPaths();
    for (const auto& p : before) files.removeSearchPath(p);
    files.addSearchPath(dir);
    for (const auto& p : before) files.addSearchPath(p);
    resetDataTables();
    // hundun_double is off by default, so it is turned on to give notify_8_1 a reason to be
    // scheduled at all.
    saveChoices("{hundun_double=1}");
    for (const char* id : {"notify_2", "notify_6", "notify_7", "notify_8_1"})
        expectErrorLine(std::string("NoticeConfigFrame reminder ") + id + " is malformed, skipped");
    // The bad hour is reported twice: by the delay computation, and by the window that skips the
    // row.
    expectErrorLine("GetNotificationDelayTime notify_8_1 has no time of day");
    deliver("HERO_ENTER_GAME");
    EXPECT_EQ(scheduled(), (std::set<std::string>{"notify_1"}));
}

TEST_F(NoticeConfigTest, TheFirstShowingIsTheNextTimeOfDayOrOfTheWeek) {
    // The hours of a record are local times, so the zone is pinned; in another zone the same
    // instant would give other delays.
    const ScopedTimeZone zone("UTC");
    const int64_t now = 1700000000;  // Tuesday 22:13:20 UTC
    // Day 0 means daily, 1 to 7 run from Monday to Sunday. From 22:13:20, 23:00 is 46 min 40 s
    // away, or 2800 s. 22:13 passed 20 s ago, so it waits 86400 - 20 = 86380 s. Noon on Tuesday
    // passed 36800 s ago and waits 604800 - 36800 = 568000 s. Hour 24 and day 8 are out of range
    // and give nil.
    const struct {
        int hour, minute, weekDay;
        Value delay;
    } cases[] = {
        {23, 0, 0, Value(2800)},    {12, 0, 0, Value(49600)},  {22, 13, 0, Value(86380)},
        {23, 0, 2, Value(2800)},    {12, 0, 2, Value(568000)}, {20, 0, 7, Value(424000)},
        {24, 0, 0, Value()},        {10, 0, 8, Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " day " + std::to_string(c.weekDay));
        if (c.delay.isNil()) expectErrorLine("GetNotificationDelayTime");
        const Value record = Value::record({{"Id", "n"}, {"hour", c.hour}, {"minute", c.minute}, {"weekDay", c.weekDay}});
        EXPECT_EQ(GetNotificationDelayTime(now, record), c.delay);
    }
}

// An unknown id yields an empty group name and an unknown group counts as off. The other statuses
// are the defaults, as no choice is saved.
TEST_F(NoticeConfigTest, GroupLookups) {
    NoticeConfigFrame* n = notices();
    EXPECT_EQ(n->getGroupNameById("notify_8_2"), "hundun_double");
    EXPECT_EQ(n->getGroupNameById("notify_99"), "");
    EXPECT_TRUE(n->getGroupNameStatus("activity_warfare"));
    EXPECT_FALSE(n->getGroupNameStatus("activity_answer"));
    EXPECT_FALSE(n->getGroupNameStatus("no_such_group"));
}

// The player's story: the hero enters, goes to the world map from the bar and picks a place, which
// asks the server for the map; then opens the second menu, the settings and the notification
// settings, turns the stamina reminders off and closes: the SDK hears each step.
TEST_F(NoticeConfigTest, FromTheBarAndTheRoundButtonToTheServerAndTheSdk) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, true);
    deliver("HERO_ENTER_GAME");
    ASSERT_EQ(scheduled().count("notify_1"), 1u);
    TaskSystem::getInstance()->setTaskHeld(404, true);  // the place's task
    press("MainMenuFrame/war_btn");
    ASSERT_TRUE(window("WorldMapFrame")->isVisible());
    press("WorldMapFrame/map_enter_3");
    EXPECT_EQ(sentCount(opCodes::C2G_MAP_ENTER), 1);
    EXPECT_FALSE(window("WorldMapFrame")->isVisible());

    press("SecondMenuButton/second_btn");
    press("SecondMenuFrame/system");
    EXPECT_FALSE(window<SecondMenuFrame>("SecondMenuFrame")->isVisible());
    ASSERT_TRUE(window<SystemSettingFrame>("SystemSettingFrame")->isVisible());
    press("SystemSettingFrame/btn_4");
    ASSERT_TRUE(notices()->isVisible());
    // Marks the end of the call log, so that the loop below looks just at the calls made by the
    // close and not at the cancellations of the first entry.
    const size_t before = sdk().calls().size();
    press("NoticeConfigFrame/switch_get_power");
    EXPECT_EQ(sdk().calls().size(), before);
    close();
    std::vector<std::string> removedAfter;
    for (size_t i = before; i < sdk().calls().size(); ++i)
        if (sdk().calls()[i].func == "RemoveNotification") removedAfter.push_back(idOf(sdk().calls()[i].args));
    EXPECT_NE(std::find(removedAfter.begin(), removedAfter.end(), "notify_1"), removedAfter.end());
    EXPECT_EQ(scheduled(), (std::set<std::string>{"notify_6", "notify_7"}));
    press("SystemSettingFrame/return");
    EXPECT_FALSE(window<SystemSettingFrame>("SystemSettingFrame")->isVisible());
}

}  // namespace
}  // namespace rpg::test
