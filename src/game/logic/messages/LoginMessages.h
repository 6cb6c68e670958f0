#pragma once
#include "game/logic/GameNet.h"
#include "game/logic/messages/LoginWire.h"

namespace rpg {

// The login's messages on the login and game connections, one class per id with the fields of its
// body (LoginWire.h). Those that carry a token or a session key have their dump off.

class C2L_ACCOUNT_AUTH : public Message<C2L_ACCOUNT_AUTH>, public AccountAuthBody {
    RPG_CLASS(C2L_ACCOUNT_AUTH)
public:
    void init(Args&) { isdump = false; }
};

class L2C_ROLE_LIST : public Message<L2C_ROLE_LIST>, public RoleListBody {
    RPG_CLASS(L2C_ROLE_LIST)
};

class C2L_ROLE_CREATE : public Message<C2L_ROLE_CREATE>, public RoleCreateBody {
    RPG_CLASS(C2L_ROLE_CREATE)
};

class L2C_ROLE_CREATE_RESULT : public Message<L2C_ROLE_CREATE_RESULT>, public RoleCreateResultBody {
    RPG_CLASS(L2C_ROLE_CREATE_RESULT)
};

class C2L_ROLE_ENTER : public Message<C2L_ROLE_ENTER>, public RoleEnterBody {
    RPG_CLASS(C2L_ROLE_ENTER)
};

class L2C_ROLE_ENTER : public Message<L2C_ROLE_ENTER>, public RoleEnterAnswerBody {
    RPG_CLASS(L2C_ROLE_ENTER)
public:
    void init(Args&) { isdump = false; }
};

class C2G_ENTER_GAME : public Message<C2G_ENTER_GAME>, public EnterGameBody {
    RPG_CLASS(C2G_ENTER_GAME)
public:
    void init(Args&) { isdump = false; }
};

class G2C_ENTER_GAME : public Message<G2C_ENTER_GAME>, public EnterGameAnswerBody {
    RPG_CLASS(G2C_ENTER_GAME)
};

void registerLoginMessages();

}  // namespace rpg
