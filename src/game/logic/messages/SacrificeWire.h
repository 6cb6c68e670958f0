#pragma once
#include <cstdint>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the sacrifice circle's, the slot enchanting's and the sacrifice skills' requests and
// answers as plain records: the client's message classes take their fields from them, and the local
// game server writes the same records.

// One node of the circle: its id (183 to 188), its extra success rate in per cent and its state
// (1 the node to raise next, 3 raised at the current level, anything else not raised).
struct SacrificeNodeBody {
    int32_t id = 0;
    double rate = 0;
    int32_t state = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("rate", rate);
        v("state", state);
    }
};

// The circle (G2C_SACRIFICE_INFO): its level (0 to 10), its nodes and the life and damage bonus
// totals in per cent.
struct SacrificeInfoBody {
    int32_t level = 0;
    std::vector<SacrificeNodeBody> nodes;
    double hpTotal = 0;
    double damageTotal = 0;
    template <class V>
    void fields(V& v) {
        v("level", level);
        v("nodes", nodes);
        v("hpTotal", hpTotal);
        v("damageTotal", damageTotal);
    }
};

// An equipment slot raised (G2C_SKILL_UPDATE): the slot's hero level-field id and its new level.
struct SkillUpdateBody {
    int32_t field = 0;
    int32_t level = 0;
    template <class V>
    void fields(V& v) {
        v("field", field);
        v("level", level);
    }
};

// One learned sacrifice skill: its id, whether it stands in the series and whether it is bound.
struct SacrificeSkillBody {
    int32_t id = 0;
    int32_t isActive = 0;
    int32_t isBind = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("isActive", isActive);
        v("isBind", isBind);
    }
};

// The learned sacrifice skills (G2C_SKILL_LIST_INFO), sent for the series' request and after each
// refine, learn, bind and unbind.
struct SacrificeSkillListBody {
    std::vector<SacrificeSkillBody> skillList;
    template <class V>
    void fields(V& v) {
        v("skillList", skillList);
    }
};

// C2G_LEARN_EQUIP_ENCHANT: a circle node id, or the hero level-field id of an equipment slot.
struct LearnEnchantBody {
    int32_t index = 0;
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
};

// A request naming one sacrifice skill (learn, bind, unbind).
struct SacrificeSkillIdBody {
    int32_t skillId = 0;
    template <class V>
    void fields(V& v) {
        v("skillId", skillId);
    }
};

}  // namespace rpg
