#pragma once
#include "game/logic/GameSystem.h"

namespace rpg {

// The account, server and role choice of the login. The login issue fills it in.
class LoginSystem : public GameSystem {
    RPG_CLASS(LoginSystem)
};

}  // namespace rpg
