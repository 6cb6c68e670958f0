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

// The common skills chosen; the wing record answers.
class C2G_WING_SET_SKILL : public Message<C2G_WING_SET_SKILL>, public WingSetSkillBody {
    RPG_CLASS(C2G_WING_SET_SKILL)
};

// Implants an advanced skill; the wing record (and, with a book, the bag) answers.
class C2G_WING_IMPLANT_SKILL : public Message<C2G_WING_IMPLANT_SKILL>, public WingImplantSkillBody {
    RPG_CLASS(C2G_WING_IMPLANT_SKILL)
};

// Opens the next advanced slot for its price; the wing record and the bag answer.
class C2G_WING_OPEN_HOLE : public Message<C2G_WING_OPEN_HOLE> {
    RPG_CLASS(C2G_WING_OPEN_HOLE)
public:
    template <class V>
    void fields(V&) {}
};

// Asks for the skill-book board's library; G2C_WING_SKILL_BOOK_LIB answers.
class C2G_WING_ENTER_SKILL_LOTTERY : public Message<C2G_WING_ENTER_SKILL_LOTTERY> {
    RPG_CLASS(C2G_WING_ENTER_SKILL_LOTTERY)
public:
    template <class V>
    void fields(V&) {}
};

// A new library; G2C_WING_SKILL_BOOK_LIB and the hero's balances answer.
class C2G_WING_SKILL_LOTTERY_LIB : public Message<C2G_WING_SKILL_LOTTERY_LIB>, public WingSkillLotteryLibBody {
    RPG_CLASS(C2G_WING_SKILL_LOTTERY_LIB)
};

// One spin; SERVER_RETURN_BOOK (through G2C_FIRE_EVENT) and the bag answer.
class C2G_WING_SKILL_LOTTERY : public Message<C2G_WING_SKILL_LOTTERY>, public WingSkillLotteryBody {
    RPG_CLASS(C2G_WING_SKILL_LOTTERY)
};

// Books into energy; the bag and the hero's energy answer.
class C2G_WING_SKILL_BOOK_ENERGY : public Message<C2G_WING_SKILL_BOOK_ENERGY>, public WingSkillBookEnergyBody {
    RPG_CLASS(C2G_WING_SKILL_BOOK_ENERGY)
};

// The board's library: WingSystem hands it to the board (setBoxContent).
class G2C_WING_SKILL_BOOK_LIB : public Message<G2C_WING_SKILL_BOOK_LIB>, public WingSkillBookLibBody {
    RPG_CLASS(G2C_WING_SKILL_BOOK_LIB)
};

void registerWingMessages();

// (item id, count) pairs, in the order given.
void sendWingDevelop(const std::vector<std::pair<int64_t, int64_t>>& itemList);
void sendWingSetState(int state, int64_t modelId);
void sendWingActive();
// The common skill slots 1 to 4 as the list holds them (0 for an empty slot).
void sendWingSetSkill(const std::vector<int64_t>& skillList);
void sendWingImplantSkill(int64_t itemUId, int implantType, int64_t skillId);
// A request without fields, by id.
void sendWingRequest(int id);
void sendWingLotteryLib(int freshType);
void sendWingLottery(int type);
void sendWingBookEnergy(int64_t itemId, int64_t count);

}  // namespace rpg
