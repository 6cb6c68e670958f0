#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "game/logic/GameNet.h"
#include "game/logic/messages/WingWire.h"

namespace rpg {

// The wing's requests and its record answer.

// Feeds the wing item stacks; the server answers with the wing record, the bag and the save record.
class C2G_WING_DEVELOP : public Message<C2G_WING_DEVELOP>, public WingDevelopBody {
    RPG_CLASS(C2G_WING_DEVELOP)
};

// Wears a look or takes the wing off; the wing record answers.
class C2G_WING_SET_STATE : public Message<C2G_WING_SET_STATE>, public WingSetStateBody {
    RPG_CLASS(C2G_WING_SET_STATE)
};

// Activates the wing with its item; the wing record answers.
class C2G_WING_ACTIVE : public Message<C2G_WING_ACTIVE> {
    RPG_CLASS(C2G_WING_ACTIVE)
public:
    template <class V>
    void fields(V&) {}
};

// The hero's wing record: WingSystem keeps it, with whether the wing is active, and fires WING_UPDATE.
class G2C_WING_INFO : public Message<G2C_WING_INFO>, public WingInfoBody {
    RPG_CLASS(G2C_WING_INFO)
};

void registerWingMessages();

// (item id, count) pairs, in the order given.
void sendWingDevelop(const std::vector<std::pair<int64_t, int64_t>>& itemList);
void sendWingSetState(int state, int64_t modelId);
void sendWingActive();

}  // namespace rpg
