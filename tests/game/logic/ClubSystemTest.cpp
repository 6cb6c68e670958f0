/*
 * Feeds legion answers to ClubSystem through deliverAnswer and checks what it keeps: the list with
 * its alliances, the members and the current legion's card. The fixture counts the fires of both
 * club events in one counter, so a test can tell an accepted answer from a dropped one. Each test
 * first builds the state it needs, then delivers the answer in question and reads the outcome
 * through the getters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/systems/ClubSystem.h"
#include "launch/framework/Event.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

class ClubSystemTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        counter_ = makeEventHandler([this](Object*, const Value&) { ++fired; });
        RegisterEvent(EventDefine::GET_CLUB_LIST, counter_, nullptr);
        RegisterEvent(EventDefine::GET_CLUB_MENBER_LIST, counter_, nullptr);
    }
    // The handler holds this fixture's address, so it has to be unregistered while the fixture
    // still exists, and before the base class takes down its part.
    void TearDown() override {
        UnRegisterEvent(EventDefine::GET_CLUB_LIST, counter_, nullptr);
        UnRegisterEvent(EventDefine::GET_CLUB_MENBER_LIST, counter_, nullptr);
        GameTest::TearDown();
    }
    static LegionEntryField entry(int32_t id, std::vector<int32_t> unions = {}) {
        LegionEntryField e;
        e.clubId = id, e.name = "L" + std::to_string(id), e.unions = std::move(unions);
        return e;
    }
    void giveList(std::vector<LegionEntryField> legions) {
        deliverAnswer<G2C_FACTION_LIST>(opCodes::G2C_FACTION_LIST, [&](G2C_FACTION_LIST& m) { m.legions = legions; });
    }
    ClubSystem* club() { return ClubSystem::getInstance(); }
    // Both events add to this one number. A test that wants only the later fires sets it back to 0
    // first.
    int fired = 0;

private:
    EventHandler counter_;
};

TEST_F(ClubSystemTest, TheListNamesTheHerosAlliesAndEachLegionsOwn) {
    updateHero(Value::record({{"faction", 2}}));
    giveList({entry(1, {2}), entry(2, {1, 3}), entry(3)});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(club()->getClubList().len(), 3u);
    const Value mine = club()->GetMyUnionInfo();
    ASSERT_TRUE(mine.isTable());
    // The allies are keyed by legion id, not by position: an array of two allies would fill 1 and
    // 2 and leave 3 nil.
    EXPECT_TRUE(mine.get(1).truthy());
    EXPECT_TRUE(mine.get(3).truthy());
    EXPECT_TRUE(mine.get(2).isNil());
    EXPECT_TRUE(club()->getLegionUnionList(3).isNil()) << "no allies gives nil";
    EXPECT_TRUE(club()->GetIsHaveUnion());
    EXPECT_EQ(club()->GetUnionFactonName(3), "L3");
}

TEST_F(ClubSystemTest, AnUnsoundAnswerIsDroppedWholeWithItsErrorLine) {
    giveList({entry(1), entry(2)});
    // The good list above has already fired once, and the check after the loop must see only what
    // the bad answers fire.
    fired = 0;
    struct Case {
        const char* what;
        std::vector<LegionEntryField> legions;
        const char* line;
    };
    std::vector<LegionEntryField> many(ClubSystem::kMaxLegions + 1);
    // The ids run from 1 up without a repeat or a 0, so the length is what gets this list refused.
    for (size_t i = 0; i < many.size(); ++i) many[i].clubId = static_cast<int32_t>(i + 1);
    LegionEntryField badText = entry(9);
    // The byte C3 opens a two-byte UTF-8 sequence, and "(" cannot continue one.
    badText.notice = "\xC3(";
    // Positions in the error lines count from 1, so the second entry(5) is reported as legions[2].
    const Case cases[] = {
        {"a legion twice", {entry(5), entry(5)}, "legions[2].clubId 5 is not a new legion id"},
        {"an id of 0", {entry(0)}, "legions[1].clubId 0"},
        {"too many", many, "over 1000"},
        {"a text that is no UTF-8", {badText}, "notice is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectErrorLine(c.line);
        giveList(c.legions);
        EXPECT_EQ(club()->getClubList().len(), 2u) << "the last good list stays";
    }
    EXPECT_EQ(fired, 0);

    expectErrorLine("members[2].id 10001 is not a new role id");
    deliverAnswer<G2C_FACTION_MEMBER_LIST>(opCodes::G2C_FACTION_MEMBER_LIST, [](G2C_FACTION_MEMBER_LIST& m) {
        m.members = {{10001, "a", 1, 1, 0, 1, 0, 0, 1, 0}, {10001, "b", 1, 1, 0, 7, 0, 0, 1, 0}};
    });
    // No member list was accepted before this one, so nil shows that the sound first row was not
    // kept either.
    EXPECT_TRUE(club()->getRoleClub(10001).isNil());
    EXPECT_EQ(fired, 0);
}

TEST_F(ClubSystemTest, LeavingTheLegionForgetsItsCardAndMembers) {
    deliverAnswer<G2C_FACTION_CLUB_INFO>(opCodes::G2C_FACTION_CLUB_INFO, [](G2C_FACTION_CLUB_INFO& m) {
        m.id = 7, m.name = "Wolves", m.notice = "old";
    });
    deliverAnswer<G2C_FACTION_MEMBER_LIST>(opCodes::G2C_FACTION_MEMBER_LIST, [](G2C_FACTION_MEMBER_LIST& m) {
        m.members = {{10001, "Hero", 1, 1, 0, 1, 0, 0, 1, 0}};
    });
    deliverAnswer<G2C_FACTION_NOTICE>(opCodes::G2C_FACTION_NOTICE, [](G2C_FACTION_NOTICE& m) { m.notice = "new"; });
    EXPECT_EQ(club()->getNotice(), "new");
    EXPECT_EQ(club()->getRoleClub(10001)["post"].toInteger(), 1);
    // An id of 0 means the hero is in no legion. It clears the card and the members, while the
    // hero's own record remains and reads back id 0.
    deliverAnswer<G2C_FACTION_ME_INFO>(opCodes::G2C_FACTION_ME_INFO, [](G2C_FACTION_ME_INFO& m) { m.id = 0; });
    EXPECT_TRUE(club()->getCurClubInfo().isNil());
    EXPECT_TRUE(club()->getRoleClub(10001).isNil());
    EXPECT_EQ(club()->getRoleClubInfo()["id"].toInteger(), 0);
}

}  // namespace
}  // namespace rpg::test
