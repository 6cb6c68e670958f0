/*
 * Gives the legion window tests their server answers and their ways to press and read controls.
 * The give helpers fill a message and deliver it under its opcode, so the systems and windows
 * react as they would to the server. The static builders make records with values derived from the
 * id, which lets a test tell records apart. A test usually gives the membership and the card
 * first, then presses a control by path and reads the result.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/systems/ClubSystem.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The legion windows over the sample hero (id 10001): answers built as the server sends them.
class LegionTest : public WindowTest {
protected:
    static constexpr int64_t kHero = 10001;
    static constexpr int32_t kMyLegion = 7;

    // Defaults describe a mid-sized legion: half of its degree filled, 90 of 180, and 12 of 30
    // members. Tests change the returned copy where they need other values.
    static LegionInfoBody card(int32_t level = 3, int32_t degree = 90, int32_t maxDegree = 180) {
        LegionInfoBody c;
        c.id = kMyLegion, c.name = "Iron Wolves", c.icon = 3, c.leader = "Brann", c.level = level;
        c.degree = degree, c.max_degree = maxDegree, c.renqi = 42, c.menberCount = 12, c.maxmenberCount = 30;
        c.notice = "Raid at nine", c.introduction = "We hunt wolves", c.post = 1;
        return c;
    }
    void giveCard(const LegionInfoBody& c) {
        // Only the LegionInfoBody part of the message is assigned; whatever else the message holds
        // keeps its own defaults.
        deliverAnswer<G2C_FACTION_CLUB_INFO>(opCodes::G2C_FACTION_CLUB_INFO,
                                             [&](G2C_FACTION_CLUB_INFO& m) { static_cast<LegionInfoBody&>(m) = c; });
    }
    // The hero as a member of the legion with a post, in a member list of its own.
    void giveMembership(int32_t post) {
        // The hero's own record and the member list both carry the post, so both are set to the
        // same value here.
        updateHero(Value::record({{"faction", kMyLegion}, {"factionPos", post}}));
        deliverAnswer<G2C_FACTION_MEMBER_LIST>(opCodes::G2C_FACTION_MEMBER_LIST, [&](G2C_FACTION_MEMBER_LIST& m) {
            // The second member keeps post 1 whatever post the hero gets, so the legion has a
            // leader even when the hero is an ordinary member.
            m.members = {{kHero, "Hero", 30, 301, 0, post, 0, 0, 1, 0}, {20002, "Brann", 40, 301, 2, 1, 9, 3, 0, 0}};
        });
    }
    // A member record as the server sends it.
    static LegionMemberField member(int64_t id, int32_t post, int32_t vip = 0, int32_t online = 1, int64_t logout = 0) {
        // Level and the later number follow from the id: 10001 gives level 20 + 1 = 21 and 10001 %
        // 100 = 1.
        return {id, "Member " + std::to_string(id), 20 + static_cast<int32_t>(id % 10), 301, vip, post,
                static_cast<int32_t>(id % 100), 5, online, logout};
    }
    // The list is taken by value and moved into the message, so the caller's own vector stays
    // usable.
    void giveMembers(std::vector<LegionMemberField> members) {
        deliverAnswer<G2C_FACTION_MEMBER_LIST>(opCodes::G2C_FACTION_MEMBER_LIST,
                                               [&](G2C_FACTION_MEMBER_LIST& m) { m.members = std::move(members); });
    }
    void giveMemberUpdate(const LegionMemberField& changed) {
        deliverAnswer<G2C_FACTION_MEMBER_UPDATE>(opCodes::G2C_FACTION_MEMBER_UPDATE,
                                                 [&](G2C_FACTION_MEMBER_UPDATE& m) { m.member = changed; });
    }
    void giveApplicants(std::vector<LegionApplicantField> list) {
        deliverAnswer<G2C_FACTION_APPLYER_LIST>(opCodes::G2C_FACTION_APPLYER_LIST,
                                                [&](G2C_FACTION_APPLYER_LIST& m) { m.applicants = std::move(list); });
    }
    void giveMeInfo(int32_t id, int32_t post = 7) {
        deliverAnswer<G2C_FACTION_ME_INFO>(opCodes::G2C_FACTION_ME_INFO, [&](G2C_FACTION_ME_INFO& m) {
            m.id = id, m.post = post;
        });
    }
    static LegionEntryField legion(int32_t id, int32_t level, int64_t force, std::string created,
                                   std::vector<int32_t> unions = {}) {
        LegionEntryField e;
        e.clubId = id, e.name = "Legion " + std::to_string(id), e.leader = "Leader " + std::to_string(id);
        e.level = level, e.allCount = 10, e.maxCount = 30, e.combateForce = force, e.createTime = std::move(created);
        // The remainder keeps the icon within 1 to 8: id 7 gives 8 and id 8 gives 1 again.
        e.icon = 1 + id % 8, e.notice = "Notice of " + std::to_string(id), e.unions = std::move(unions);
        return e;
    }
    void giveList(std::vector<LegionEntryField> legions) {
        deliverAnswer<G2C_FACTION_LIST>(opCodes::G2C_FACTION_LIST,
                                        [&](G2C_FACTION_LIST& m) { m.legions = std::move(legions); });
    }
    void giveApplied(std::vector<int32_t> ids) {
        deliverAnswer<G2C_FACTION_APPLY_LIST>(opCodes::G2C_FACTION_APPLY_LIST,
                                              [&](G2C_FACTION_APPLY_LIST& m) { m.clubIds = std::move(ids); });
    }
    // A failed tap is reported with its path and reason. ASSERT leaves only this helper, so the
    // calling test goes on to its next line.
    void press(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
    }
    // Answers the confirm dialog standing now.
    void answerDialog(bool yes) { press(std::string("ConfirmFrame/wnd/") + (yes ? "ok" : "cancel")); }
    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<no control " + path + ">";
    }
    // A control that does not exist counts as not shown, so a window that was never loaded can be
    // asked about too.
    bool shown(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isShown();
    }
};

}  // namespace rpg::test
