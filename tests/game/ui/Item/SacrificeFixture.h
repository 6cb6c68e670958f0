#pragma once
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The sacrifice windows driven as a player does: the circle, the raised slot and the skill list come
// as the server's answers, the hero's numbers as hero updates, the bag's counts set directly, and
// time runs in explicit frames.
class SacrificeFixture : public WindowTest {
protected:
    // (id, extra rate, state)
    using Node = std::tuple<int, double, int>;

    void circle(int level, const std::vector<Node>& nodes, double hpTotal = 0, double damageTotal = 0) {
        deliverAnswer<G2C_SACRIFICE_INFO>(opCodes::G2C_SACRIFICE_INFO, [&](G2C_SACRIFICE_INFO& m) {
            m.level = level;
            m.hpTotal = hpTotal;
            m.damageTotal = damageTotal;
            for (const auto& [id, rate, state] : nodes) m.nodes.push_back({id, rate, state});
        });
    }
    // (id, isActive, isBind)
    using Skill = std::tuple<int, int, int>;
    void skills(const std::vector<Skill>& list) {
        deliverAnswer<G2C_SKILL_LIST_INFO>(opCodes::G2C_SKILL_LIST_INFO, [&](G2C_SKILL_LIST_INFO& m) {
            for (const auto& [id, active, bound] : list) m.skillList.push_back({id, active, bound});
        });
    }
    static void hold(int64_t entry, int64_t count) { ItemSystem::getInstance()->setItemCount(entry, 0, count); }

    ui::Control* ctl(const std::string& path) { return control(path); }
    bool shows(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isShown();
    }
    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<none>";
    }
};

}  // namespace rpg::test
