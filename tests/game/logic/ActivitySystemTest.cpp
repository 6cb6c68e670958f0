// The activity objects of the running game: made at the game state's start from the server's
// announcement, re-timed or dropped by later ones, kept or dropped across a return to login by
// their load modes; and the role's creation time the entry answer brings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/RetryLogin.h"
#include "game/logic/messages/ActivityMessages.h"
#include "game/logic/messages/LoginMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/Event.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

// Calls `fn` at each firing of an event while it lives.
class EventWatch {
public:
    // Wraps `fn` so that it gets the event's arguments without the object. What `fn` captures by
    // reference must outlive the watch, so tests declare those variables before it.
    EventWatch(std::string name, std::function<void(const Value&)> fn)
        : name_(std::move(name)), handler_(makeEventHandler([fn](Object*, const Value& a) { fn(a); })) {
        RegisterEvent(name_, handler_, nullptr);
    }
    // Unregisters with the same name, handler and null object as the registration, so no handler
    // is left pointing at a finished test's variables.
    ~EventWatch() { UnRegisterEvent(name_, handler_, nullptr); }

private:
    std::string name_;
    // Kept because the destructor has to hand back the very handler that was registered.
    EventHandler handler_;
};

// One entry of the server's list as a test writes it. An endTime of 0 means no end, and `info` is
// the text of a table, where blank text stands for an empty one.
struct Told {
    std::string id;
    uint32_t startTime = 0;
    uint32_t endTime = 0;
    std::string info;
};

class ActivitySystemTest : public GameTest {
protected:
    // Set in the constructor because the fixture's SetUp runs after it; the tests start at login
    // and enter the game state themselves.
    ActivitySystemTest() { startState = PRECEDURE_LOGIN; }

    // Delivers the list as the server's message. Before the game state it is held until that state
    // starts; within the state it takes effect at once.
    void announce(const std::vector<Told>& list) {
        deliverAnswer<G2C_ACTIVITY_LIST>(opCodes::G2C_ACTIVITY_LIST, [&](G2C_ACTIVITY_LIST& m) {
            for (const Told& t : list) m.activities.push_back({t.id, t.startTime, t.endTime, t.info});
        });
    }
    static ActivityBase* get(const char* id) { return GetActivity(id); }
    // The ids of the objects there are now, in ActivityDefine order.
    static std::vector<std::string> present() {
        // Walking the kinds, not the objects, gives the same order however the objects were made,
        // so the result can be compared with == to the lists below.
        std::vector<std::string> ids;
        for (const ActivityKind& k : activityKinds())
            if (GetActivity(k.id)) ids.push_back(k.id);
        return ids;
    }
    // The kinds kept for the run, and all that stand in every game state announced or not.
    static std::vector<std::string> keptAlways() {
        // Compared directly with present(), so these must be written in the order of
        // activityKinds().
        return {ActivityDefine::LegionWarfare, ActivityDefine::PuzzlePalace, ActivityDefine::TeamWarfare,
                ActivityDefine::Warfare};
    }
    static std::vector<std::string> standing() {
        // Goes through with(), so the ids added here may stand in any order.
        return with(keptAlways(), {ActivityDefine::AnswerQuestion, ActivityDefine::CampWar, ActivityDefine::Champion,
                                   ActivityDefine::FinalBoss,
                                   ActivityDefine::LightTemple, ActivityDefine::MonAggress,
                                   ActivityDefine::SealedGround});
    }
    // Joins the two lists in the order of activityKinds(). An id in both comes out once, and an id
    // that is no kind drops out.
    static std::vector<std::string> with(std::vector<std::string> ids, const std::vector<std::string>& more) {
        ids.insert(ids.end(), more.begin(), more.end());
        std::vector<std::string> ordered;
        for (const ActivityKind& k : activityKinds())
            if (std::find(ids.begin(), ids.end(), k.id) != ids.end()) ordered.push_back(k.id);
        return ordered;
    }
};

TEST_F(ActivitySystemTest, TheEntrysListMakesTheObjectsAtTheGameStatesStartWithTheirTimesAndInfo) {
    // One kind that exists just when announced, one that stands in each game state and one kept
    // for the run, so each way of making an object gets a time.
    announce({{ActivityDefine::SkyTower, 1000, 5000, "{floor = 3, name = \"top\"}"},
              {ActivityDefine::CampWar, 2000, 0, ""},
              {ActivityDefine::Warfare, 3000, 4000, ""}});
    EXPECT_TRUE(present().empty()) << "no object before the game state";

    // Windows that hear the state begin find the objects made.
    std::vector<std::string> seenAtStart;
    EventWatch watch(EventDefine::PRECEDURE_ACTIVE, [&](const Value& a) {
        // The event comes for other states too, so the handler looks at the state before it takes
        // its picture.
        if (a["state"].toInteger() == PRECEDURE_GAME) seenAtStart = present();
    });
    enterState(PRECEDURE_GAME);
    // SkyTower alone is added, as CampWar and Warfare are among the standing kinds already.
    const std::vector<std::string> expected = with(standing(), {ActivityDefine::SkyTower});
    EXPECT_EQ(seenAtStart, expected);
    EXPECT_EQ(present(), expected);

    auto* tower = GetActivityAs<SkyTowerActivity>(ActivityDefine::SkyTower);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->activityId, ActivityDefine::SkyTower);
    EXPECT_TRUE(tower->announced);
    EXPECT_EQ(tower->startTime, 1000);
    EXPECT_EQ(tower->endTime, 5000);
    // The info text arrives as a table with typed values: 3 is an integer, not the text "3".
    EXPECT_EQ(tower->info["floor"], Value(int64_t{3}));
    EXPECT_EQ(tower->info["name"], Value("top"));
    auto* war = GetActivityAs<CampWarActivity>(ActivityDefine::CampWar);
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(war->endTime, 0) << "no end set";
    EXPECT_TRUE(war->info.isTable() && war->info.len() == 0) << "a blank info is an empty table";
    EXPECT_EQ(get(ActivityDefine::Relic), nullptr) << "not announced";

    // The standing objects are there whether announced or not; the record says which.
    ASSERT_NE(GetActivityAs<WarfareActivity>(ActivityDefine::Warfare), nullptr);
    EXPECT_TRUE(get(ActivityDefine::Warfare)->announced);
    EXPECT_EQ(get(ActivityDefine::Warfare)->startTime, 3000);
    // Neither is in the list: PuzzlePalace is kept for the run and FinalBoss is made for the
    // state. Both exist with blank times.
    for (const char* id : {ActivityDefine::PuzzlePalace, ActivityDefine::FinalBoss}) {
        ASSERT_NE(get(id), nullptr) << id;
        EXPECT_FALSE(get(id)->announced) << id;
        EXPECT_EQ(get(id)->startTime, 0) << id;
    }
}

TEST_F(ActivitySystemTest, EveryActivityIdHasAnObjectOfItsOwnClass) {
    std::vector<Told> all;
    for (const ActivityKind& k : activityKinds()) all.push_back({k.id, 10, 20, ""});
    // The state is entered first here, so the list has to make the missing objects on arrival
    // instead of at the state's start.
    enterState(PRECEDURE_GAME);
    announce(all);
    std::vector<std::string> classes;
    for (const ActivityKind& k : activityKinds()) {
        ActivityBase* a = get(k.id);
        ASSERT_NE(a, nullptr) << k.id;
        EXPECT_EQ(a->activityId, k.id);
        EXPECT_TRUE(a->announced) << k.id;
        classes.push_back(a->classname());
    }
    // A new kind changes this count and needs a class of its own to pass the check below.
    EXPECT_EQ(classes.size(), 20u);
    std::vector<std::string> unique = classes;
    // Sorting brings equal names together, so adjacent_find sees any class used twice. It works on
    // a copy.
    std::sort(unique.begin(), unique.end());
    EXPECT_EQ(std::adjacent_find(unique.begin(), unique.end()), unique.end()) << "two ids share a class";
    // The classes the landed windows cast to.
    EXPECT_NE(GetActivityAs<LegionWarfareActivity>(ActivityDefine::GlobalLegion), nullptr);
    EXPECT_NE(GetActivityAs<TestBrokenHistoryActivity>(ActivityDefine::TestBrokenHistory), nullptr);
    EXPECT_NE(GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory), nullptr);
    EXPECT_NE(GetActivityAs<LightTempleActivity>(ActivityDefine::LightTemple), nullptr);
    EXPECT_NE(GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss), nullptr);
    EXPECT_NE(GetActivityAs<WelfareActivity>(ActivityDefine::Welfare), nullptr);
    EXPECT_NE(GetActivityAs<RelicActivity>(ActivityDefine::Relic), nullptr);
    EXPECT_NE(GetActivityAs<SealedGroundActivity>(ActivityDefine::SealedGround), nullptr);
    // An id that is no kind gives null instead of a default kind.
    EXPECT_EQ(findActivityKind("Nowhere"), nullptr);
}

TEST_F(ActivitySystemTest, ALaterListReTimesObjectsInPlaceAndDropsTheOnesItLeavesOut) {
    enterState(PRECEDURE_GAME);
    EXPECT_EQ(present(), standing()) << "nothing announced yet";
    // Covers the three fates that the next list decides: Relic exists by announcement alone,
    // CampWar and FinalBoss stand for the state, and LegionWarfare is kept for the run.
    announce({{ActivityDefine::CampWar, 100, 200, ""}, {ActivityDefine::Relic, 0, 0, ""},
              {ActivityDefine::LegionWarfare, 100, 900, "{round = 1}"}, {ActivityDefine::FinalBoss, 5, 6, ""}});
    // The addresses are kept to tell a re-timed object from one made anew.
    ActivityBase* war = get(ActivityDefine::CampWar);
    ActivityBase* legion = get(ActivityDefine::LegionWarfare);
    ActivityBase* boss = get(ActivityDefine::FinalBoss);
    ASSERT_NE(war, nullptr);
    ASSERT_NE(get(ActivityDefine::Relic), nullptr);
    EXPECT_EQ(legion->info["round"], Value(int64_t{1}));

    // Names CampWar alone. A list replaces the one before it as a whole, so the other three count
    // as no longer announced.
    announce({{ActivityDefine::CampWar, 300, 400, "{side = 2}"}});
    EXPECT_EQ(get(ActivityDefine::CampWar), war) << "the same object, re-timed";
    EXPECT_EQ(war->startTime, 300);
    EXPECT_EQ(war->endTime, 400);
    // The info is replaced together with the times.
    EXPECT_EQ(war->info["side"], Value(int64_t{2}));
    EXPECT_EQ(get(ActivityDefine::Relic), nullptr) << "left out: dropped";
    // Standing kinds left out of a list are not dropped but emptied: the same object, unannounced,
    // with no times and an empty info. Windows holding such an object can thus go on using it.
    for (ActivityBase* kept : {legion, boss}) {
        EXPECT_EQ(get(kept->activityId.c_str()), kept) << kept->activityId << " stands, the same object";
        EXPECT_FALSE(kept->announced);
        EXPECT_EQ(kept->endTime, 0);
        EXPECT_EQ(kept->info.len(), 0u);
    }
}

TEST_F(ActivitySystemTest, AReturnToLoginDropsTheStatesObjectsAndKeepsTheOnesKeptAlways) {
    enterState(PRECEDURE_GAME);
    announce({{ActivityDefine::SkyTower, 1, 2, ""}, {ActivityDefine::Warfare, 5, 6, "{stage = 4}"}});
    // Both are kept for the run, one announced and one not, and both must come back as the same
    // objects after the return.
    ActivityBase* warfare = get(ActivityDefine::Warfare);
    ActivityBase* palace = get(ActivityDefine::PuzzlePalace);
    // A hand-made object of the state goes with it like an announced one.
    ActivitySystem::getInstance()->addActivity(RelicActivity::New(ActivityDefine::Relic));
    // A mark on the old object. If it is still set after the next entry, the object was carried
    // over; a pointer would not tell, as a new object may get the same address.
    GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss)->setInside(true);

    // Windows that hear the state end still find its objects.
    std::vector<std::string> seenAtEnd;
    EventWatch watch(EventDefine::PRECEDURE_DEACTIVE, [&](const Value& a) {
        // Takes its picture while the game state ends, before its objects are dropped.
        if (a["state"].toInteger() == PRECEDURE_GAME) seenAtEnd = present();
    });
    RetryLogin();
    EXPECT_EQ(currentState(), PRECEDURE_LOGIN);
    // The standing kinds, the hand-made Relic and the announced SkyTower are all still there at
    // that moment; the next line finds just the four kept for the run.
    EXPECT_EQ(seenAtEnd, with(standing(), {ActivityDefine::Relic, ActivityDefine::SkyTower}));
    EXPECT_EQ(present(), keptAlways());
    EXPECT_EQ(get(ActivityDefine::Warfare), warfare);
    EXPECT_EQ(get(ActivityDefine::PuzzlePalace), palace);

    // The next entry starts from its own list: none yet, so the standing objects are unannounced,
    // the kept ones the same as before and the others made anew.
    enterState(PRECEDURE_GAME);
    EXPECT_EQ(present(), standing());
    EXPECT_FALSE(GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss)->isEnterFinalBoss()) << "a new object";
    EXPECT_EQ(get(ActivityDefine::Warfare), warfare);
    // The object is the same but its record is not: the "{stage = 4}" announced before the return
    // is gone.
    EXPECT_FALSE(warfare->announced);
    EXPECT_EQ(warfare->info.len(), 0u);
    // A kept object takes new times in the new state like any other.
    announce({{ActivityDefine::Warfare, 7, 8, ""}, {ActivityDefine::SkyTower, 7, 9, ""}});
    EXPECT_EQ(get(ActivityDefine::Warfare), warfare);
    EXPECT_EQ(warfare->startTime, 7);
    EXPECT_NE(get(ActivityDefine::SkyTower), nullptr);
}

TEST_F(ActivitySystemTest, AMalformedListIsDroppedWholeAndChangesNothing) {
    enterState(PRECEDURE_GAME);
    // The good list whose effects must outlast every bad one below.
    announce({{ActivityDefine::CampWar, 100, 200, "{side = 1}"}, {ActivityDefine::Relic, 0, 0, ""}});
    ActivityBase* war = get(ActivityDefine::CampWar);
    // `why` names the case in a failure, `list` is what the server sends and `line` is the error
    // expected for it.
    struct Case {
        const char* why;
        std::vector<Told> list;
        const char* line;
    };
    // The lists hold SkyTower, which is not there yet, and the first two open with an entry that
    // is good in itself: applying a list up to its fault would show in present(). Entries are
    // numbered from 1 in the error lines, so activities[2] is the second. The last info, "42", can
    // be read but is a number and no table.
    const Case cases[] = {
        {"unknown id", {{ActivityDefine::SkyTower, 1, 2, ""}, {"Nowhere", 1, 2, ""}},
         "G2C_ACTIVITY_LIST activities[2].id \"Nowhere\" is no activity"},
        {"an id twice", {{ActivityDefine::SkyTower, 1, 2, ""}, {ActivityDefine::SkyTower, 3, 4, ""}},
         "G2C_ACTIVITY_LIST activities[2].id \"SkyTower\" stands twice"},
        {"end before start", {{ActivityDefine::SkyTower, 500, 499, ""}},
         "G2C_ACTIVITY_LIST activities[1].endTime 499 lies before its startTime 500"},
        {"info no data", {{ActivityDefine::SkyTower, 1, 2, "{floor = "}},
         "G2C_ACTIVITY_LIST activities[1].info of SkyTower is no data"},
        {"info no table", {{ActivityDefine::SkyTower, 1, 2, "42"}},
         "G2C_ACTIVITY_LIST activities[1].info of SkyTower is no table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The error is announced before the list is delivered and checked within the same turn, so
        // a missing line is reported under its own case.
        expectErrorLine(c.line);
        announce(c.list);
        checkErrorLines();
        // SkyTower was not added, and Relic, which the bad list leaves out, was not dropped;
        // CampWar below keeps its object, time and info.
        EXPECT_EQ(present(), with(standing(), {ActivityDefine::Relic}));
        EXPECT_EQ(get(ActivityDefine::CampWar), war);
        EXPECT_EQ(war->startTime, 100);
        EXPECT_EQ(war->info["side"], Value(int64_t{1}));
    }

    // Nor does a dropped list stand in for the next entry's: the kept one was the last good list.
    enterState(PRECEDURE_LOGIN);
    expectErrorLine("activities[1].id \"Nowhere\" is no activity");
    announce({{"Nowhere", 1, 2, ""}});
    enterState(PRECEDURE_GAME);
    // Relic is missing as well: the good list of the earlier game state does not carry over into
    // this one.
    EXPECT_EQ(present(), standing());
}

// The offline entry: a role chosen from the list, the login server's answer and the game server's.
class RoleEntryTest : public GameTest {
protected:
    // Both settings belong in the constructor, since the base fixture's SetUp runs after it.
    RoleEntryTest() {
        startState = PRECEDURE_LOGIN;
        withSampleState = false;
    }
    // Plays a whole entry in the order a client meets it: the role list, the chosen role's
    // connection, the login server's answer, then the game server's. `createdAt` travels in the
    // last one. It can be called again after a return to login.
    void enterRole(uint32_t createdAt) {
        LoginSystem& login = *LoginSystem::getInstance();
        login.setRoleList(Value::list({Value::record({{"id", 11}, {"name", "a"}})}), 11);
        // Lists count from 1, so this is the first and sole role, id 11, which both answers below
        // name again.
        login.startGameConnection(login.getRoleInfoList().get(int64_t{1}));
        deliverAnswer<L2C_ROLE_ENTER>(
            LoginOpcodes::L2C_ROLE_ENTER,
            [](L2C_ROLE_ENTER& m) {
                m.roleId = 11;
                m.gameIp = "127.0.0.1";
                m.gamePort = 7003;
                m.sessionKey = "k3y";
            },
            NetChannel::Login);
        // Goes without a channel argument, unlike the login answer above, which names
        // NetChannel::Login.
        deliverAnswer<G2C_ENTER_GAME>(opCodes::G2C_ENTER_GAME, [&](G2C_ENTER_GAME& m) {
            m.roleId = 11;
            m.roleCreateTime = createdAt;
        });
    }
};

TEST_F(RoleEntryTest, TheEntryAnswerSetsTheRolesCreationTimeAndFiresPlayerCreatTimeOnceAfterTheEntry) {
    std::vector<std::string> seen;
    // Both watches write into one list, so the order of the two events is checked along with their
    // number.
    EventWatch entered(EventDefine::HERO_ENTER_GAME, [&](const Value&) { seen.push_back("entered"); });
    // Reads the time from RoleSystem inside the handler, which shows that it is already set when
    // the event fires and that the game state is already current.
    EventWatch created(EventDefine::PLAYER_CREAT_TIME, [&, this](const Value&) {
        seen.push_back("created " + std::to_string(RoleSystem::getInstance()->getRoleCreateTime()) + " in " +
                       std::to_string(currentState()));
    });
    enterRole(1700000000);
    EXPECT_EQ(currentState(), PRECEDURE_GAME);
    // 25 is the number of PRECEDURE_GAME, as the line above confirms.
    EXPECT_EQ(seen, (std::vector<std::string>{"entered", "created 1700000000 in 25"}));

    // The same answer again enters nothing and fires nothing.
    deliverAnswer<G2C_ENTER_GAME>(opCodes::G2C_ENTER_GAME, [](G2C_ENTER_GAME& m) { m.roleCreateTime = 5; });
    EXPECT_EQ(seen.size(), 2u);
    // The repeated answer carried 5, which would show here had it been taken.
    EXPECT_EQ(RoleSystem::getInstance()->getRoleCreateTime(), 1700000000);

    // Each entry after a return to login fires it once more, with that entry's time.
    RetryLogin();
    enterRole(1700000500);
    // The list was not cleared in between, so it holds both entries: two events for each and
    // nothing from the repeated answer.
    EXPECT_EQ(seen, (std::vector<std::string>{"entered", "created 1700000000 in 25", "entered",
                                              "created 1700000500 in 25"}));
}

}  // namespace
}  // namespace rpg::test
