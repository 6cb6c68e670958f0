#pragma once
#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The activities the server runs (body in GameWire.h, shared with the local server). ActivitySystem
// checks the whole list before it makes, re-times or drops any activity object.
class G2C_ACTIVITY_LIST : public Message<G2C_ACTIVITY_LIST>, public ActivityListBody {
    RPG_CLASS(G2C_ACTIVITY_LIST)
};

void registerActivityMessages();

}  // namespace rpg
