/*
 * Drives the player card window through a test fixture: it opens the card as the game does, plays
 * the server's answers, advances time in frames and then reads the controls and the requests sent.
 * The tests cover the spaced detail requests, the tabs, the team button, the role and wing pages
 * and the request for a card by name or id, and end with one long story. The card and the systems
 * behind it keep state between openings, so tests that open it repeatedly close it in between. The
 * detail answers are played after an opening, because hiding the card empties them. Taps come
 * after a few frames, since the card first slides in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/PlayerCardMessages.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Chat/FriendChatFrame.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Friend/PlayerInfo/RoleInfoWindow.h"
#include "game/ui/Friend/PlayerInfo/WingInfoWindow.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The shared id of the viewed player. The sample record and the pet, fairy and wing answers all
// carry it, and the tests look for it in outgoing requests, so a mismatch here would make the
// answers speak of another player than the card shows.
constexpr int kAnn = 20002;

// The team the card's invitation forms: the hero leading Ann, as the server tells it.
void formTeamWithAnn() {
    // Members are keyed by role id, and captainId repeats the key of the member at pos 1. This
    // only fills TeamSystem; a test must still deliver TEAM_INFO_UPDATE itself for the card to
    // react.
    Value members = Value::table();
    members.set(10001, Value::record({{"id", 10001}, {"name", "Hero"}, {"pos", 1}}));
    members.set(kAnn, Value::record({{"id", kAnn}, {"name", "Ann"}, {"pos", 2}}));
    TeamSystem::getInstance()->setTeamInfo(Value::record({{"captainId", 10001}, {"membersList", members}}));
}

// The viewed player: Ann, a fox look of VIP 2 with a sacrifice circle; the hero is of level 30.
Value player(int level = 35, Value extra = Value::table()) {
    // The defaults are written first and the extra fields after them, so an extra field replaces a
    // default of the same key. Passing roleId 20003 and roleName "Bob" gives another player who
    // still has body 301 and VIP level 2.
    Value record = Value::record({{"roleId", kAnn}, {"roleName", "Ann"}, {"level", level}, {"body", 301},
                                  {"VipLevel", 2}, {"fazhenLevel", 3}, {"fazhenInfo", Value::table()}});
    // tablePtr() gives null for a value that is no table, and the defaults then stand unchanged.
    if (const Table* more = extra.tablePtr())
        for (const auto& [key, value] : *more) record.set(key, value);
    return record;
}

PetRecordField linePet(int uid) {
    // Only the id differs between the pets of a line-up; entry 301 and level 20 are the same for
    // each.
    PetRecordField pet;
    pet.id = uid, pet.entry = 301;
    pet.numbers = {{"level", 20}};
    return pet;
}

class PlayerCardTest : public WindowTest {
protected:
    template <class T>
    static T* activity(const char* id) {
        // Looks the activity up before making one, so a test that loops over cases sets its flags
        // on the same registered object instead of adding a second one under the same id. The
        // flags therefore last from one case to the next, and each case has to write all those it
        // depends on.
        if (T* a = GetActivityAs<T>(id)) return a;
        T* a = T::New(id);
        ActivitySystem::getInstance()->addActivity(a);
        return a;
    }

    PlayerAllInfoFrame* card() { return window<PlayerAllInfoFrame>("PlayerAllInfoFrame"); }
    // Opens the card as the social hub's hook does.
    void open(const Value& record, int sendType = 0) {
        Value args = Value::record({{"playerInfo", record}});
        // A sendType of 0 is left out of the arguments altogether. A test that needs an explicit 0
        // in the record has to build the arguments itself.
        if (sendType) args.set("sendType", sendType);
        window<FriendsFrame>("FriendsFrame")->showPlayerInfo(args);
    }
    std::vector<Value> detailRequests() const {
        // Collects the fields of the detail requests in the order they were sent, counting from
        // the last clearSent(). Tests that expect exact counts after an earlier opening clear the
        // list first.
        std::vector<Value> out;
        for (const SentRequest& r : sent())
            if (r.id == opCodes::C2G_ROLE_DETAILED_INFO) out.push_back(r.fields);
        return out;
    }

    void answerPets(int count) {
        // Pet ids run from 601 upwards. A count of 0 still delivers an answer, only with an empty
        // line-up, and a count above 6 is used to provoke the rejection of the whole message. The
        // index is fixed to the campaign queue, which is the one an opening with sendType 3 asks
        // for.
        deliverAnswer<G2C_ROLE_DETAILED_PETS>(opCodes::G2C_ROLE_DETAILED_PETS, [&](G2C_ROLE_DETAILED_PETS& m) {
            m.id = kAnn, m.index = BattleQueueType::Campaign;
            for (int i = 0; i < count; ++i) m.pets.push_back(linePet(601 + i));
            m.stones = {{1100, 3}};
        });
    }
    void answerFairy() {
        // The entry id must not be 0 when has is 1, or the answer is dropped as naming no fairy.
        deliverAnswer<G2C_ROLE_DETAILED_FAIRY>(opCodes::G2C_ROLE_DETAILED_FAIRY, [](G2C_ROLE_DETAILED_FAIRY& m) {
            m.id = kAnn, m.has = 1, m.entryId = 5001, m.level = 12, m.skillList = {7, 0};
        });
    }
    void answerWing(std::vector<int32_t> skills, std::vector<int32_t> advanced = {}, int level = 4) {
        // The defaults describe a valid wing. The four attribute values 11 to 14 differ so that
        // the wing text can be checked for the right number beside each name, and currentModel 3
        // is what the actor in the wing viewer must wear. More than 4 common skills make the
        // message invalid, which one test does on purpose.
        deliverAnswer<G2C_ROLE_DETAILED_WING>(opCodes::G2C_ROLE_DETAILED_WING, [&](G2C_ROLE_DETAILED_WING& m) {
            m.id = kAnn, m.has = 1, m.level = level, m.currentModel = 3;
            m.baseProperty = {{objectField::UNIT_FIELD_STRENGTH, 11}, {objectField::UNIT_FIELD_AGILITY, 12},
                              {objectField::UNIT_FIELD_INTELLECT, 13}, {objectField::UNIT_FIELD_POWER, 14}};
            m.skillList = std::move(skills), m.advancedSkillList = std::move(advanced);
        });
    }

    ui::Control* cardControl(const std::string& name) { return card()->mElemList[name]; }
    bool tabEnabled(int n) { return cardControl("tab_" + std::to_string(n))->isEnabled(); }
    // The casts give null when the page is absent or of another type, so a test should have the
    // page shown before it reads through these helpers.
    RoleInfoWindow* role() { return dynamic_cast<RoleInfoWindow*>(card()->page(1)); }
    WingInfoWindow* wing() { return dynamic_cast<WingInfoWindow*>(card()->page(4)); }
    std::string roleTitle(const std::string& name) { return role()->mElemList[name]->title(); }
    std::string roleMarkup(const std::string& name) {
        return dynamic_cast<ui::RichDisplayer*>(role()->mElemList[name])->markup();
    }
    bool roleEnabled(const std::string& name) { return role()->mElemList[name]->isEnabled(); }
    bool wingIconShown(const std::string& name) { return wing()->mElemList[name]->isVisible(); }
    // Opens Ann's card with the wing answer in and shows the wing page.
    void openWingPage(std::vector<int32_t> skills, std::vector<int32_t> advanced = {}, int level = 4) {
        // The order matters: sendType 3 starts the fetch, the wing answer enables tab 4 for a
        // player of level 35, and five frames of 50 ms let the slide end so that the tap lands. A
        // failed ASSERT leaves only this helper, not the test that called it, so the caller still
        // runs on.
        open(player(), 3);
        answerWing(std::move(skills), std::move(advanced), level);
        frames(5, 50);  // the card slides in first
        ASSERT_TRUE(tap("PlayerAllInfoFrame/tab_4").ok);
        ASSERT_NE(wing(), nullptr);
    }
    void closeCard() {
        // Hiding also empties the fetched details and drops the team button's override and status,
        // which is what keeps one case of a loop from leaking into the next.
        card()->hideWnd();
        frames(1, 50);
    }
    std::string tip() {
        // Gives the first hint text on screen, or an empty string when there is none, so a missing
        // hint shows up as a failed comparison instead of a read from an empty vector.
        const std::vector<std::string> texts = tagTexts();
        return texts.empty() ? std::string() : texts.front();
    }
    std::string text(const char* key) { return Localize_cns(key); }
};

// ---- opening and the detail requests

TEST_F(PlayerCardTest, DetailRequestsGoOutOneHundredMillisecondsApartForTheNamedQueue) {
    // Each sendType from 1 to 4 stands for one battle queue, and only the first of the three
    // requests carries it; the fairy and wing requests go out with index 0.
    struct Case {
        int sendType, queue;
    } cases[] = {{1, BattleQueueType::DailySix},
                 {2, BattleQueueType::ChampionDefence},
                 {3, BattleQueueType::Campaign},
                 {4, BattleQueueType::RelicMineDefence}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sendType);
        clearSent();
        open(player(), c.sendType);
        ASSERT_TRUE(card()->isVisible());
        ASSERT_EQ(detailRequests().size(), 1u) << "the first step goes out at once";
        // Walks up to the edge of the interval: at 99 ms there is still one request, at 100 ms the
        // second goes out, and at 200 ms the third. Another 300 ms at the end must add nothing.
        frames(1, 99);
        EXPECT_EQ(detailRequests().size(), 1u);
        frames(1, 1);
        ASSERT_EQ(detailRequests().size(), 2u);
        frames(1, 100);
        const std::vector<Value> sent = detailRequests();
        ASSERT_EQ(sent.size(), 3u);
        const int expected[3][2] = {{opSelectPlayerInfo::BattleTypeInfo, c.queue},
                                    {opSelectPlayerInfo::FairyInfo, 0},
                                    {opSelectPlayerInfo::WingInfo, 0}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sent[i].get("id").toInteger(), kAnn);
            EXPECT_EQ(sent[i].get("checkType").toInteger(), expected[i][0]) << "step " << i + 1;
            EXPECT_EQ(sent[i].get("index").toInteger(), expected[i][1]) << "step " << i + 1;
        }
        EXPECT_EQ(timersOf(card()), 0) << "the timer ends with the third step";
        frames(3, 100);
        EXPECT_EQ(detailRequests().size(), 3u);
        closeCard();
    }
}

TEST_F(PlayerCardTest, WithoutASendTypeNothingIsFetchedAndOnlyTheRoleTabIsUsable) {
    // Details cached by another opening are emptied by its hide.
    open(player(), 3);
    answerPets(2), answerFairy(), answerWing({101});
    EXPECT_TRUE(tabEnabled(2) && tabEnabled(4));
    closeCard();
    clearSent();
    // Nil, 0 and 5 must all count as no queue: the known values run from 1 to 4. The arguments are
    // built here by hand because open() would drop the 0.
    for (Value sendType : {Value(), Value(0), Value(5)}) {
        SCOPED_TRACE(sendType.toString());
        Value args = Value::record({{"playerInfo", player()}, {"sendType", sendType}});
        window<FriendsFrame>("FriendsFrame")->showPlayerInfo(args);
        frames(3, 100);
        EXPECT_TRUE(detailRequests().empty());
        EXPECT_TRUE(tabEnabled(1));
        for (int n = 2; n <= 4; ++n) EXPECT_FALSE(tabEnabled(n)) << "tab " << n;
        closeCard();
    }
}

TEST_F(PlayerCardTest, ClosingBeforeTheSecondStepSendsOnlyTheFirst) {
    open(player(), 3);
    // The hide falls at 50 ms, between the first request at once and the second at 100 ms. The 400
    // ms that follow are long enough for both remaining steps to show up if the timer had outlived
    // the card.
    frames(1, 50);
    card()->hideWnd();
    frames(4, 100);
    EXPECT_EQ(detailRequests().size(), 1u);
    EXPECT_EQ(timersOf(card()), 0);
}

// A fetching opening during the steps starts them again for the new player, on one timer.
TEST_F(PlayerCardTest, AFetchingOpeningDuringTheStepsStartsThemAgain) {
    open(player(), 3);
    frames(1, 50);
    // Bob's opening comes 50 ms into Ann's steps, so only her first request has gone out. His own
    // three follow from the start, which makes four in all. A second timer left running would add
    // further entries to the lists compared below.
    open(player(35, Value::record({{"roleId", 20003}, {"roleName", "Bob"}})), 3);
    frames(4, 100);
    std::vector<int64_t> ids, steps;
    for (const Value& r : detailRequests()) {
        ids.push_back(r.get("id").toInteger());
        steps.push_back(r.get("checkType").toInteger());
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{kAnn, 20003, 20003, 20003}));
    EXPECT_EQ(steps, (std::vector<int64_t>{opSelectPlayerInfo::BattleTypeInfo, opSelectPlayerInfo::BattleTypeInfo,
                                           opSelectPlayerInfo::FairyInfo, opSelectPlayerInfo::WingInfo}));
    EXPECT_EQ(timersOf(card()), 0);
}

TEST_F(PlayerCardTest, TabsFollowTheAnsweredDetailsAndThePlayersLevel) {
    // The levels sit on both sides of each limit: the fairy tab is off at 25 and on at 26, the
    // wing tab off at 30 and on at 31. The pet tab follows the number of pets in the answer, so it
    // is off with none and on with 1 or 3. All three answers are delivered in each case, so a
    // disabled tab is never due to a missing answer.
    struct Case {
        int level, pets;
        bool petTab, fairyTab, wingTab;
    } cases[] = {{26, 1, true, true, false}, {25, 0, false, false, false}, {30, 0, false, true, false},
                 {31, 3, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        open(player(c.level), 3);
        EXPECT_FALSE(tabEnabled(2) || tabEnabled(3) || tabEnabled(4)) << "nothing answered yet";
        answerPets(c.pets), answerFairy(), answerWing({101});
        EXPECT_EQ(tabEnabled(2), c.petTab);
        EXPECT_EQ(tabEnabled(3), c.fairyTab);
        EXPECT_EQ(tabEnabled(4), c.wingTab);
        EXPECT_FALSE(cardControl("tab_3")->isVisible()) << "the fairy tab is built but kept hidden";
        closeCard();
    }
    // A record without a level leaves the fairy and wing tabs disabled, whatever the last opening
    // enabled.
    Value noLevel = player();
    noLevel.set("level", Value());
    open(noLevel, 3);
    answerFairy(), answerWing({101});
    EXPECT_FALSE(tabEnabled(3) || tabEnabled(4));
}

TEST_F(PlayerCardTest, ASecondOpeningWhileShownRetargetsTheCard) {
    open(player(31), 3);
    answerWing({101});
    // Lets the two remaining steps run out before the list is cleared; otherwise a late request
    // for Ann would be counted against Bob's opening, which must send none.
    frames(3, 100);
    clearSent();
    Value bob = player(20, Value::record({{"roleId", 20003}, {"roleName", "Bob"}}));
    open(bob);
    EXPECT_EQ(roleTitle("name"), "Bob");
    EXPECT_EQ(roleTitle("id"), "ID:20003");
    EXPECT_TRUE(detailRequests().empty());
    EXPECT_TRUE(tabEnabled(4)) << "the tabs change only at the next announcement";
    // The card was not hidden in between, so the wing details fetched for Ann are still stored. It
    // is the level check, made again on this event, that turns the tab off for Bob at level 20.
    deliver(EventDefine::CHECK_PLAYER_INFO_UPDATE);
    EXPECT_FALSE(tabEnabled(4)) << "Bob is below level 31";
    open(player(31), 3);
    EXPECT_EQ(detailRequests().size(), 1u) << "the requests start again when asked for";
    EXPECT_EQ(card()->curShowIndex, 1);
}

TEST_F(PlayerCardTest, HidingEmptiesTheDetailsAndForgetsTheOverrideAndStatus) {
    open(player(), 3);
    answerPets(2), answerFairy(), answerWing({101});
    // Sets both a status and an override so that the hide has something to clear; getPlayerInfo()
    // gives the status as its second part.
    card()->setMakeGroupBtn(opStatusType::STATUS_TYPE_TEAM, makeEventHandler([](Object*, const Value&) {}), card());
    closeCard();
    EXPECT_EQ(card()->getPlayerInfo().second, 0);
    EXPECT_FALSE(card()->teamBtnCallback);
    // The two kinds of detail are emptied differently: pets and stones stay tables without
    // entries, while the fairy and wing details become nil. Code that reads them after a hide has
    // to expect both forms.
    const auto [pets, stones] = ActorManager::getInstance()->GetPlayerInfo();
    EXPECT_EQ(pets.tablePtr()->size(), 0u);
    EXPECT_EQ(stones.tablePtr()->size(), 0u);
    EXPECT_TRUE(FriendSystem::getInstance()->getPlayerFairyInfo().isNil());
    EXPECT_TRUE(FriendSystem::getInstance()->getPlayerWingInfo().isNil());
}

TEST_F(PlayerCardTest, AMalformedDetailAnswerIsDroppedAndItsTabStaysDisabled) {
    // Level 31 is enough for the fairy and wing tabs, so in this test only a dropped answer can
    // keep them disabled. Each expected error line is announced before the message that causes it.
    open(player(31), 3);
    expectErrorLine("G2C_ROLE_DETAILED_WING skillList holds 5 ids, at most 4");
    answerWing({101, 102, 103, 104, 201});
    // The message counts entries from 1, so baseProperty[1] is the single entry sent here.
    expectErrorLine("G2C_ROLE_DETAILED_WING baseProperty[1].field 2 is no attribute");
    deliverAnswer<G2C_ROLE_DETAILED_WING>(opCodes::G2C_ROLE_DETAILED_WING, [](G2C_ROLE_DETAILED_WING& m) {
        m.has = 1, m.baseProperty = {{objectField::UNIT_FIELD_ATTACK, 5}};
    });
    expectErrorLine("G2C_ROLE_DETAILED_PETS pets holds 7 pets, at most 6");
    answerPets(7);
    expectErrorLine("G2C_ROLE_DETAILED_FAIRY entryId 0 is no fairy");
    deliverAnswer<G2C_ROLE_DETAILED_FAIRY>(opCodes::G2C_ROLE_DETAILED_FAIRY,
                                           [](G2C_ROLE_DETAILED_FAIRY& m) { m.has = 1; });
    for (int n = 2; n <= 4; ++n) EXPECT_FALSE(tabEnabled(n)) << "tab " << n;
    EXPECT_TRUE(FriendSystem::getInstance()->getPlayerWingInfo().isNil());
    // A player without a wing is an answer too: the tab stays disabled without an error.
    deliverAnswer<G2C_ROLE_DETAILED_WING>(opCodes::G2C_ROLE_DETAILED_WING, [](G2C_ROLE_DETAILED_WING& m) { m.has = 0; });
    EXPECT_FALSE(tabEnabled(4));
}

// ---- the team button

TEST_F(PlayerCardTest, TheTeamButtonRefusesInItsOrder) {
    // The first case sets every reason to refuse at once, with both players at level 5, and the
    // world boss hint must win. The later cases leave one reason each. Level 10 is required of
    // both players, so the last two cases put one of them at 9 while the other is high enough.
    struct Case {
        const char* what;
        bool boss, dungeon;
        int viewedLevel, heroLevel;
        const char* tip;
    } cases[] = {{"world boss before the dungeon", true, true, 5, 5, "FINAL_BOSS_TIPS22"},
                 {"legion dungeon", false, true, 35, 30, "LEGIONACTIVITY_TIPS_15"},
                 {"the viewed player of level 9", false, false, 9, 30, "TEAM_ERR_NO_LEVEL10"},
                 {"the hero of level 9", false, false, 35, 9, "TEAM_ERR_NO_LEVEL10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both flags are written in each case, since the activity objects stay registered and
        // would otherwise keep the value of the case before.
        activity<FinalBossActivity>(ActivityDefine::FinalBoss)->setInside(c.boss);
        activity<SealedGroundActivity>(ActivityDefine::SealedGround)->setInActivity(c.dungeon);
        setUpHero(Value::record({{"level", c.heroLevel}}));
        open(player(c.viewedLevel));
        frames(5, 50);  // the card slides in first
        ASSERT_TRUE(tap("PlayerAllInfoFrame/team_btn").ok);
        EXPECT_EQ(tip(), text(c.tip));
        EXPECT_EQ(sentCount(opCodes::C2G_TEAM_INVITE), 0);
        // A refused tap must not leave the mark that makes the next team update hide the card or
        // show the team widget.
        EXPECT_FALSE(card()->clickMakeGroupBtn);
        closeCard();
    }
}

TEST_F(PlayerCardTest, TheHeadCardsOverrideReplacesTheInvitationUntilTheCardHides) {
    int overrideRuns = 0;
    auto counter = [&](Object*, const Value&) { ++overrideRuns; };
    open(player(), 3);
    card()->setMakeGroupBtn(0, makeEventHandler(counter), card());
    frames(5, 50);  // the card slides in first
    ASSERT_TRUE(tap("PlayerAllInfoFrame/team_btn").ok);
    EXPECT_EQ(overrideRuns, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_TEAM_INVITE), 0);
    // The mark is set even though the override ran in place of the invitation, so a team formed by
    // the override's own action is followed up in the same way.
    EXPECT_TRUE(card()->clickMakeGroupBtn);
    closeCard();
    // Opens again without setting a handler: the count stays at 1 and the normal invitation goes
    // out, which shows that the hide dropped the override.
    open(player());
    frames(5, 50);  // the card slides in first
    ASSERT_TRUE(tap("PlayerAllInfoFrame/team_btn").ok);
    EXPECT_EQ(overrideRuns, 1);
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_INVITE).get("id").toInteger(), kAnn);
}

TEST_F(PlayerCardTest, TheTapsMarkSurvivesACloseAndTheFirstTeamUpdateShowsTheWidget) {
    auto* widget = window("TeamMainMenuFrame");
    // The widget starts hidden, so its visibility below can only come from the event under test.
    widget->hideWnd();
    deliver(EventDefine::TEAM_INFO_UPDATE);
    EXPECT_FALSE(widget->isVisible()) << "without a tap the event is ignored";

    open(player());
    frames(5, 50);  // the card slides in first
    ASSERT_TRUE(tap("PlayerAllInfoFrame/team_btn").ok);
    closeCard();
    // The team must be in TeamSystem before the event is delivered, because the widget is shown
    // only if the hero has a team at that moment.
    formTeamWithAnn();
    deliver(EventDefine::TEAM_INFO_UPDATE);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_FALSE(card()->clickMakeGroupBtn);
    widget->hideWnd();
    deliver(EventDefine::TEAM_INFO_UPDATE);
    EXPECT_FALSE(widget->isVisible()) << "the mark is spent";

    // Shown at the update, the card hides at once; without a team no widget comes.
    TeamSystem::getInstance()->setTeam(false);
    // The second round keeps the card open and has no team, which separates the two effects of the
    // event: the card hides either way, the widget depends on the team.
    open(player());
    frames(5, 50);  // the card slides in first
    ASSERT_TRUE(tap("PlayerAllInfoFrame/team_btn").ok);
    deliver(EventDefine::TEAM_INFO_UPDATE);
    EXPECT_FALSE(card()->isVisible());
    EXPECT_FALSE(widget->isVisible());
}

// ---- the role page

TEST_F(PlayerCardTest, TheSacrificeLineReadsTheCirclesBonus) {
    // Builds the circle's nodes, the active ones first. The third number of a node is its state: 3
    // counts towards the bonus, 1 does not.
    auto nodes = [](int active, int other) {
        Value list = Value::table();
        for (int i = 0; i < active + other; ++i) list.push(Value::list({i + 1, i + 1, i < active ? 3 : 1}));
        return list;
    };
    // The expected values fit 12% for each level plus 2% for each node in state 3. Level 3 with
    // two such nodes gives 36 + 4 = 40, level 9 with six gives 108 + 12 = 120, and level 4 with
    // none gives 48. At level 10 the six nodes add nothing to the 120. A record without a level
    // gives 0.
    struct Case {
        Value fazhenLevel;
        int active, other;
        const char* bonus;
    } cases[] = {{3, 2, 1, "40%"}, {9, 6, 0, "120%"}, {10, 6, 0, "120%"}, {4, 0, 6, "48%"}, {Value(), 0, 0, "0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        Value record = player();
        record.set("fazhenLevel", c.fazhenLevel);
        record.set("fazhenInfo", nodes(c.active, c.other));
        EXPECT_EQ(std::to_string(RoleInfoWindow::fazhenBonus(record)) + "%", c.bonus);
        open(record);
        // The bonus is checked first as a number from the static method and then in the text on
        // the page, where it must appear once followed by two spaces and once right after the life
        // bonus label.
        const std::string line = roleMarkup("fazhen");
        const std::string twice = std::string(c.bonus) + "  ";
        EXPECT_NE(line.find(twice), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("生命加成") + c.bonus), std::string::npos) << line;
        closeCard();
    }
}

TEST_F(PlayerCardTest, TheRolePageShowsTheCardFace) {
    // The legion line takes its name from factionName and the combat team line from superTeamName.
    // The head picture is named after the body number, here 301.
    open(player(35, Value::record({{"factionName", "Dawn"}, {"superTeamName", "Knights"}})));
    EXPECT_EQ(roleTitle("name"), "Ann");
    EXPECT_EQ(roleTitle("level"), "35");
    EXPECT_EQ(role()->mElemList["vip"]->image(), "VIP2");
    EXPECT_EQ(roleTitle("legion"), text("LEGION") + ":Dawn");
    EXPECT_EQ(roleTitle("combat_team"), text("QI_SHI_TUAN") + ":Knights");
    EXPECT_EQ(role()->mElemList["head"]->image(), "pet_301");
    closeCard();
    // A record without names or VIP level leaves those empty.
    open(player(35, Value::record({{"VipLevel", 0}})));
    EXPECT_EQ(roleTitle("legion"), text("LEGION") + ":");
    EXPECT_EQ(roleTitle("combat_team"), text("QI_SHI_TUAN") + ":");
    EXPECT_EQ(role()->mElemList["vip"]->image(), "");
}

TEST_F(PlayerCardTest, TheBlacklistCaptionFollowsTheList) {
    // The list is set before the opening, so the first caption already offers the removal. Each
    // tap then turns the entry round, and no answer is delivered between a tap and the check of
    // the caption.
    FriendSystem::getInstance()->setBlackList({kAnn});
    open(player());
    EXPECT_EQ(roleTitle("black_text"), text("NO_BLACK"));
    frames(5, 50);  // the card slides in first
    ASSERT_TRUE(tap("PlayerAllInfoFrame/black_btn").ok);
    EXPECT_FALSE(FriendSystem::getInstance()->checkPlayerInBlack(kAnn));
    EXPECT_EQ(roleTitle("black_text"), text("ADD_BLACK")) << "without reopening";
    ASSERT_TRUE(tap("PlayerAllInfoFrame/black_btn").ok);
    EXPECT_EQ(roleTitle("black_text"), text("NO_BLACK"));
    // Another source of the change is heard too.
    FriendSystem::getInstance()->setBlackList({});
    deliver(EventDefine::BLACK_INFO_LIST);
    EXPECT_EQ(roleTitle("black_text"), text("ADD_BLACK"));
}

TEST_F(PlayerCardTest, TheTeamCaptionFollowsTheStatusBits) {
    // The caption offers to apply only when the viewed player has the teammate or team bit and the
    // hero has no team. With a team of his own, or with only the fight bit set, the hero sees the
    // ordinary invitation caption.
    struct Case {
        int status;
        bool heroHasTeam;
        const char* caption;
    } cases[] = {{opStatusType::STATUS_TYPE_TEAMMATE, false, "TEAM_BUTTON_APPLY"},
                 {opStatusType::STATUS_TYPE_TEAM, false, "TEAM_BUTTON_APPLY"},
                 {opStatusType::STATUS_TYPE_TEAMMATE, true, "TITLE_ZUDUI"},
                 {opStatusType::STATUS_TYPE_FIGHT, false, "TITLE_ZUDUI"},
                 {0, false, "TITLE_ZUDUI"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        TeamSystem::getInstance()->setTeam(c.heroHasTeam);
        // The status is given before the card opens, so an opening must keep it. closeCard() then
        // resets it for the next case.
        card()->setMakeGroupBtn(c.status);
        open(player());
        EXPECT_EQ(roleTitle("team_text"), text(c.caption));
        closeCard();
    }
}

TEST_F(PlayerCardTest, TheTeamButtonIsDisabledWhereTeamsCannotForm) {
    struct Case {
        bool legionWarMap, campWar, palace, enabled;
    } cases[] = {{true, false, false, false}, {true, true, true, false}, {false, true, false, false},
                 {false, false, true, false}, {false, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.legionWarMap << c.campWar << c.palace);
        // Any one of the three activities is enough to disable the button, and only the last case,
        // with all of them off, leaves it enabled. All three flags are written each time because
        // the activities outlive the case.
        activity<LegionWarfareActivity>(ActivityDefine::LegionWarfare)->setInside(c.legionWarMap);
        activity<CampWarActivity>(ActivityDefine::CampWar)->setInside(c.campWar);
        activity<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace)->setStart(c.palace);
        open(player());
        EXPECT_EQ(roleEnabled("team_btn"), c.enabled);
        closeCard();
    }
}

TEST_F(PlayerCardTest, TheCombatTeamButtonFollowsTheHerosCombatTeam) {
    open(player());
    EXPECT_FALSE(roleEnabled("invite_btn")) << "the sample hero has no combat team";
    // A tap on a disabled button reports failure, and nothing may be sent.
    EXPECT_FALSE(tap("PlayerAllInfoFrame/invite_btn").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_COMBATTEAM_INVITE), 0);
    closeCard();
    // The card is unloaded before the hero gets a combat team, so the button is judged on a window
    // built anew, not on one refreshed while loaded.
    card()->unLoadWnd();
    updateHero(Value::record({{"corpsId", 7}}));
    open(player());
    frames(5, 50);  // the card slides in first
    ASSERT_TRUE(tap("PlayerAllInfoFrame/invite_btn").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_COMBATTEAM_INVITE).get("playerId").toInteger(), kAnn);
}

TEST_F(PlayerCardTest, TheFriendAndChatButtonsActOnTheViewedPlayer) {
    open(player());
    frames(5, 50);  // the card slides in first
    ASSERT_TRUE(tap("PlayerAllInfoFrame/friend_btn").ok);
    ASSERT_EQ(FriendSystem::getInstance()->friendAsks().size(), 1u);
    EXPECT_EQ(FriendSystem::getInstance()->friendAsks().back(), kAnn);

    ASSERT_TRUE(tap("PlayerAllInfoFrame/chat_btn").ok);
    EXPECT_TRUE(window("FriendChatFrame")->isVisible());
    EXPECT_TRUE(card()->isVisible()) << "the card stays under the chat";
    // Ann is not in the friend list here, so the chat needs its own record of her. It is kept
    // among the strangers, with the name, look and VIP level the card was opened with.
    const Value contact = FriendSystem::getInstance()->getChatStranger(kAnn);
    EXPECT_EQ(contact.get("roleName").toString(), "Ann");
    EXPECT_EQ(contact.get("body").toInteger(), 301);
    EXPECT_EQ(contact.get("VipLevel").toInteger(), 2);
}

// ---- the wing page

TEST_F(PlayerCardTest, TheWingSkillsPackIntoTheFirstSlots) {
    // Zeros stand for empty places and are squeezed out with the order kept: {0, 102, 0, 201}
    // becomes {102, 201}, so slots 1 and 2 are filled and 3 and 4 are empty. An advanced row of
    // six zeros becomes an empty list.
    openWingPage({0, 102, 0, 201}, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(wing()->SkillList, (std::vector<int64_t>{102, 201}));
    EXPECT_TRUE(wingIconShown("skillIcon_1") && wingIconShown("skillIcon_2"));
    EXPECT_FALSE(wingIconShown("skillIcon_3") || wingIconShown("skillIcon_4"));
    EXPECT_EQ(wing()->mElemList["skillIcon_1"]->image(), "skill_102");
    EXPECT_EQ(wing()->mElemList["skillIcon_2"]->image(), "skill_201");

    auto* popup = window<AwakeSkillHintFrame>("AwakeSkillHintFrame");
    struct Case {
        const char* slot;
        const char* name;
        bool special;
    } cases[] = {{"skill_1", "Mend", true}, {"skill_2", "Storm", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        ASSERT_TRUE(tap(std::string("PlayerAllInfoFrame/") + c.slot).ok);
        ASSERT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->title, c.name);
        EXPECT_EQ(popup->special, c.special);
        EXPECT_FALSE(popup->awake);
        // The popup is hidden after each case so that its visibility at the next check belongs to
        // the next tap alone.
        popup->hideWnd();
    }
    ASSERT_TRUE(tap("PlayerAllInfoFrame/skill_3").ok);
    EXPECT_FALSE(popup->isVisible()) << "an empty slot opens nothing";

    // An advanced row of zeros: six empty frames, nothing to tap.
    ASSERT_TRUE(tap("PlayerAllInfoFrame/subtab_2").ok);
    EXPECT_TRUE(wing()->superSkillList.empty());
    for (int n = 1; n <= 6; ++n) {
        EXPECT_FALSE(wingIconShown("superSkillIcon_" + std::to_string(n)));
        ASSERT_TRUE(tap("PlayerAllInfoFrame/superSkill_" + std::to_string(n)).ok);
    }
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(PlayerCardTest, ASkillWithoutItsRowShowsAnEmptySlotThatOpensNothing) {
    expectErrorLine("SpiritSkillConfig has no skill 999");
    // Unlike a zero, an unknown id is not squeezed out: 999 keeps slot 1 with no icon, and 101
    // stays in slot 2. The advanced row holds a known skill, which shows that the missing row does
    // not disturb the rest.
    openWingPage({999, 101}, {203});
    EXPECT_FALSE(wingIconShown("skillIcon_1"));
    EXPECT_TRUE(wingIconShown("skillIcon_2"));
    ASSERT_TRUE(tap("PlayerAllInfoFrame/skill_1").ok);
    EXPECT_FALSE(window("AwakeSkillHintFrame")->isVisible());
    ASSERT_TRUE(tap("PlayerAllInfoFrame/subtab_2").ok);
    ASSERT_TRUE(tap("PlayerAllInfoFrame/superSkill_1").ok);
    EXPECT_EQ(window<AwakeSkillHintFrame>("AwakeSkillHintFrame")->title, "Judgement");
    EXPECT_TRUE(window<AwakeSkillHintFrame>("AwakeSkillHintFrame")->special);
}

TEST_F(PlayerCardTest, AWingPageShownAgainReturnsToTheCommonSkills) {
    openWingPage({101}, {201});
    ASSERT_TRUE(tap("PlayerAllInfoFrame/subtab_2").ok);
    EXPECT_TRUE(wing()->mElemList["advanced_row"]->isVisible());
    EXPECT_FALSE(wing()->mElemList["common_row"]->isVisible());
    // The ending con8 is the second tab's picture while chosen and con7 the one while not chosen;
    // con4 is the first tab's chosen picture.
    EXPECT_EQ(wing()->mElemList["subtab_2"]->image(), "tongYong_biaoQianI1con8");
    closeCard();
    openWingPage({101}, {201});
    EXPECT_TRUE(wing()->mElemList["common_row"]->isVisible());
    EXPECT_FALSE(wing()->mElemList["advanced_row"]->isVisible());
    EXPECT_EQ(wing()->mElemList["subtab_1"]->image(), "tongYong_biaoQianI1con4");
    EXPECT_EQ(wing()->mElemList["subtab_2"]->image(), "tongYong_biaoQianI1con7");
}

TEST_F(PlayerCardTest, TheWingTextGivesTheFireBonusAtEveryLevel) {
    // Level 0 is shown as level 1 in the text, while 1 and 9 appear as they are. The fire bonus
    // stays the same at all three levels.
    for (int level : {0, 1, 9}) {
        SCOPED_TRACE(level);
        openWingPage({101}, {}, level);
        const std::string line = dynamic_cast<ui::RichDisplayer*>(wing()->mElemList["wing_text"])->markup();
        EXPECT_NE(line.find("10%"), std::string::npos) << line;
        EXPECT_NE(line.find("25"), std::string::npos) << line;
        EXPECT_NE(line.find("翅膀等级" + std::to_string(level == 0 ? 1 : level)), std::string::npos) << line;
        EXPECT_NE(line.find("力量11"), std::string::npos) << line;
        EXPECT_NE(line.find("耐力14"), std::string::npos) << line;
        // The first and last place of the phrase are the same only if it does not occur twice.
        // Text appended to that of an earlier showing would make them differ in the second round.
        EXPECT_EQ(line.find("火焰抗性"), line.rfind("火焰抗性")) << "each showing writes the text anew";
        closeCard();
    }
}

TEST_F(PlayerCardTest, NoModelStaysInAViewerAfterAHide) {
    openWingPage({101});
    // The viewers are fetched once and held, because they are asked again after the card has
    // closed. A hide must take the actor out of its viewer, so at most one of the two holds an
    // actor at a time.
    ui::Control* roleViewer = role()->mElemList["actorview"];
    ui::Control* wingViewer = wing()->mElemList["actorview"];
    auto& scene = scene::Scene::get();
    ASSERT_NE(scene.actorInViewer(wingViewer), nullptr);
    EXPECT_EQ(scene.actorInViewer(wingViewer)->wing(), "3");
    EXPECT_EQ(scene.actorInViewer(roleViewer), nullptr) << "the role page hid when the wing tab was chosen";
    ASSERT_TRUE(tap("PlayerAllInfoFrame/tab_1").ok);
    ASSERT_NE(scene.actorInViewer(roleViewer), nullptr);
    EXPECT_EQ(scene.actorInViewer(wingViewer), nullptr);
    closeCard();
    EXPECT_EQ(scene.actorInViewer(roleViewer), nullptr);
    EXPECT_EQ(scene.actorInViewer(wingViewer), nullptr);
}

// ---- the opener and the card answer

TEST_F(PlayerCardTest, TheOpenerAsksByNameOrIdAndTheAnswerOpensTheCard) {
    // The request has a single text field for both ways of asking, so the numeric id goes out as
    // "20002".
    struct Case {
        Value asked;
        const char* sent;
    } cases[] = {{Value("Ann"), "Ann"}, {Value(kAnn), "20002"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        clearSent();
        UI_OpenPlayerInfoFrameByInfo(c.asked, 2);
        EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), c.sent);
        EXPECT_FALSE(card()->isVisible()) << "the card waits for its answer";
        deliverAnswer<G2C_PLAYER_CARD>(opCodes::G2C_PLAYER_CARD, [](G2C_PLAYER_CARD& m) {
            m.roleId = kAnn, m.roleName = "Ann", m.level = 35, m.body = 301, m.fazhenLevel = 2;
            m.fazhenInfo = {{1, 1, 3}};
        });
        ASSERT_TRUE(card()->isVisible());
        EXPECT_EQ(card()->getQueueType, 2);
        EXPECT_TRUE(card()->isShowPetInfo);
        // No time has passed since the card opened, so only the first step has been sent and the
        // last request in the list is the one that carries the queue.
        EXPECT_EQ(detailRequests().back().get("index").toInteger(), BattleQueueType::ChampionDefence);
        // Level 2 gives 24% and the one node in state 3 adds 2%.
        EXPECT_NE(roleMarkup("fazhen").find("26%"), std::string::npos);
        EXPECT_TRUE(card()->savePlayerInfo.get("factionName").isNil()) << "an empty name is none";
        closeCard();
    }
    // A card nobody asked for opens nothing; a malformed one is dropped.
    deliverAnswer<G2C_PLAYER_CARD>(opCodes::G2C_PLAYER_CARD, [](G2C_PLAYER_CARD& m) { m.roleId = 7, m.roleName = "Cid"; });
    EXPECT_FALSE(card()->isVisible());
    // The card is asked for first, so that the answer is dropped for its values and not because
    // nobody waits for it.
    UI_OpenPlayerInfoFrameByInfo("Ann");
    expectErrorLine("G2C_PLAYER_CARD VipLevel 0 or fazhenLevel 11 is out of range");
    deliverAnswer<G2C_PLAYER_CARD>(opCodes::G2C_PLAYER_CARD,
                                   [](G2C_PLAYER_CARD& m) { m.roleId = kAnn, m.roleName = "Ann", m.fazhenLevel = 11; });
    EXPECT_FALSE(card()->isVisible());
    UI_OpenPlayerInfoFrameByInfo(Value(""));
    // The list was last cleared at the start of the second round, so the two requests are the one
    // by id from that round and the one for "Ann" above.
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 2) << "an empty name sends nothing";
}

// ---- a player's story

TEST_F(PlayerCardTest, AFriendsCardFromHerRowAndTheOpenerToTheWingSkillAndATeam) {
    // Ann is a friend: her row in the social hub asks for her card by id and names no battle
    // queue, so the card shows her role page alone.
    FriendSystem::getInstance()->setFriendInfo(Value::record({{"roleId", kAnn}, {"roleName", "Ann"}, {"level", 35},
                                                              {"body", 301}, {"VipLevel", 2}, {"isOnline", 1},
                                                              {"friendShip", 120}}));
    auto* hub = window<FriendsFrame>("FriendsFrame");
    hub->loadWnd();
    hub->showWnd();
    frames(8, 50);
    ASSERT_TRUE(tap("FriendsFrame/haoyou_windowcheckBox2").ok);
    ASSERT_TRUE(tap("FriendsFrame/haoyou_window_2_row1_touch").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), std::to_string(kAnn));
    const auto annsCard = [](G2C_PLAYER_CARD& m) {
        m.roleId = kAnn, m.roleName = "Ann", m.level = 35, m.body = 301, m.VipLevel = 2, m.factionName = "Dawn";
    };
    deliverAnswer<G2C_PLAYER_CARD>(opCodes::G2C_PLAYER_CARD, annsCard);
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(roleTitle("name"), "Ann");
    frames(3, 100);
    // The hub has grown to its full size and the card slid in: the card lies above the hub.
    EXPECT_EQ(ui::testing::tapProblem(control("PlayerAllInfoFrame/return")), "");
    EXPECT_TRUE(detailRequests().empty());
    EXPECT_FALSE(tabEnabled(2));
    EXPECT_FALSE(tabEnabled(4));
    closeCard();
    hub->hideWnd();
    frames(8, 50);

    // The head card asks for her card with her campaign line-up, as the leaderboards do.
    UI_OpenPlayerInfoFrameByInfo("Ann", 3);
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "Ann");
    deliverAnswer<G2C_PLAYER_CARD>(opCodes::G2C_PLAYER_CARD, annsCard);
    ASSERT_TRUE(card()->isVisible());
    // Two more frames of 100 ms bring out the second and third request after the one sent on
    // opening.
    frames(2, 100);
    ASSERT_EQ(detailRequests().size(), 3u);

    // The three answers come; each tab opens as its answer is stored.
    answerPets(3);
    EXPECT_TRUE(tabEnabled(2));
    EXPECT_FALSE(tabEnabled(4));
    answerFairy();
    // The zeros are squeezed out, so 101 takes slot 1 and 102 slot 2. That is why a tap on skill_2
    // below opens "Mend".
    answerWing({0, 101, 0, 102}, {201});
    EXPECT_TRUE(tabEnabled(4));

    // The wing tab, then a skill's description.
    ASSERT_TRUE(tap("PlayerAllInfoFrame/tab_4").ok);
    EXPECT_EQ(roleTitle("name"), "Ann") << "the role page keeps its controls";
    EXPECT_FALSE(role()->mElemList["role_root"]->isVisible());
    frames(5, 50);
    EXPECT_TRUE(drawsAPicture("Friend_PlayerCard_wing_page"));
    ASSERT_TRUE(tap("PlayerAllInfoFrame/skill_2").ok);
    auto* popup = window<AwakeSkillHintFrame>("AwakeSkillHintFrame");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->title, "Mend");
    popup->hideWnd();

    // Back on the role page: the team invitation, and the team it forms shows the team widget.
    ASSERT_TRUE(tap("PlayerAllInfoFrame/tab_1").ok);
    ASSERT_TRUE(tap("PlayerAllInfoFrame/team_btn").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_INVITE).get("id").toInteger(), kAnn);
    auto* widget = window("TeamMainMenuFrame");
    // Hidden before the team forms, so that the widget can be visible at the end only because of
    // the event.
    widget->hideWnd();
    formTeamWithAnn();
    deliverServerEvent(EventDefine::TEAM_INFO_UPDATE, Value::table());
    EXPECT_FALSE(card()->isVisible());
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(FriendSystem::getInstance()->getPlayerWingInfo().isNil()) << "the card's hide emptied the details";
}

}  // namespace
}  // namespace rpg::test
