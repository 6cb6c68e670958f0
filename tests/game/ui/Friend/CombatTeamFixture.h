/*
 * Opens the social hub on its combat-team tab and gives tests ways to feed it members and pets and
 * to read its controls. A test normally calls open() first, then giveMembers(), and then reads the
 * page through title(), shown() and plain().
 */
#pragma once
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/SocialZhanDuiWindow.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The social hub opened on its combat-team tab, with member records as the member list carries them.
class CombatTeamFixture : public WindowTest {
protected:
    static constexpr int64_t kHero = 10001;

    FriendsFrame* hub() { return window<FriendsFrame>("FriendsFrame"); }
    // Gives null when the hub's page is missing or of another type.
    SocialZhanDuiWindow* page() { return dynamic_cast<SocialZhanDuiWindow*>(hub()->page("zhandui")); }
    // Writes the corps id to the role data and, if the hero has an actor in the scene, to the
    // actor too, so both agree before the hub loads. The 400 ms of frames come before the tab is
    // tapped. A failed assertion here leaves only this helper, and the calling test goes on.
    void open(int64_t corpsId = 0) {
        Value hero = GetHeroPropertyInfo();
        hero.set("corpsId", corpsId);
        setHero(hero);
        if (HeroActor* actor = GetHero()) actor->setPropertyInfo(hero);
        hub()->loadWnd();
        hub()->showWnd();
        frames(8, 50);
        ASSERT_TRUE(tap("FriendsFrame/zhandui"));
    }
    void tapTab(const std::string& tab) { ASSERT_TRUE(tap("FriendsFrame/" + tab)) << tab; }
    ui::Control* part(const std::string& name) { return control("FriendsFrame/" + name); }
    std::string title(const std::string& name) {
        ui::Control* c = part(name);
        return c ? c->title() : "<none>";
    }
    // False covers both a hidden control and a missing one.
    bool shown(const std::string& name) {
        ui::Control* c = part(name);
        return c && c->isShown();
    }
    std::string plain(const std::string& name) {
        auto* t = dynamic_cast<ui::RichDisplayer*>(part(name));
        std::string text = t ? t->plainText() : "<none>";
        std::erase(text, '\n');
        return text;
    }
    // Only the values that tests vary are parameters; level 30 and the zero faction fields are the
    // same for every member.
    static Value member(int64_t id, const std::string& name, int64_t pos, int64_t vip = 0, int64_t jiban = 0,
                        int64_t body = 301) {
        return Value::record({{"playerId", id}, {"playerName", name}, {"playerBody", body}, {"playerLevel", 30},
                              {"playerVipLevel", vip}, {"playerTeamPos", pos}, {"playerFactionId", 0},
                              {"playerFactionPos", 0}, {"jiban", jiban}});
    }
    // Keeps the order of the rows, and no rows give an empty table.
    static Value listOf(const std::vector<Value>& rows) {
        Value list = Value::table();
        for (const Value& r : rows) list.push(r);
        return list;
    }
    // Takes the route of a server reply, so the page is filled by its own event handling rather
    // than directly.
    void giveMembers(const std::vector<Value>& members, const std::string& teamName = "Dawn") {
        deliverServerEvent(EventDefine::QUERY_MEMBER_LIST,
                           Value::record({{"memberList", listOf(members)}, {"teamName", teamName}}));
    }
    // A pet the hero owns, by uid, entry and combat force.
    static void givePet(int64_t uid, int64_t entry, int64_t force) {
        // The uid serves as the key and as the record's own id, which keeps the two equal.
        PetSystem::getInstance()->setPetInfo(
            uid, Value::record({{"id", uid}, {"entry", entry}, {"level", 30}, {"combateForce", force}}));
    }
};

}  // namespace rpg::test
