/*
 * Registers the wing's messages and sends its requests. A sender asks for the message of its
 * opcode, gives up when there is none, writes the fields and passes the message to
 * SendGameMessage. The caller gets no result: the outcome comes later as messages from the server,
 * such as the wing record. Requests without fields share one sender that takes the opcode.
 */
#include "game/logic/messages/WingMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerWingMessages() {
    registerMessage<C2G_WING_DEVELOP>(opCodes::C2G_WING_DEVELOP);
    registerMessage<C2G_WING_SET_STATE>(opCodes::C2G_WING_SET_STATE);
    registerMessage<C2G_WING_ACTIVE>(opCodes::C2G_WING_ACTIVE);
    registerMessage<G2C_WING_INFO>(opCodes::G2C_WING_INFO);
    registerMessage<C2G_WING_SET_SKILL>(opCodes::C2G_WING_SET_SKILL);
    registerMessage<C2G_WING_IMPLANT_SKILL>(opCodes::C2G_WING_IMPLANT_SKILL);
    registerMessage<C2G_WING_OPEN_HOLE>(opCodes::C2G_WING_OPEN_HOLE);
    registerMessage<C2G_WING_ENTER_SKILL_LOTTERY>(opCodes::C2G_WING_ENTER_SKILL_LOTTERY);
    registerMessage<C2G_WING_SKILL_LOTTERY_LIB>(opCodes::C2G_WING_SKILL_LOTTERY_LIB);
    registerMessage<C2G_WING_SKILL_LOTTERY>(opCodes::C2G_WING_SKILL_LOTTERY);
    registerMessage<C2G_WING_SKILL_BOOK_ENERGY>(opCodes::C2G_WING_SKILL_BOOK_ENERGY);
    registerMessage<G2C_WING_SKILL_BOOK_LIB>(opCodes::G2C_WING_SKILL_BOOK_LIB);
}

void sendWingDevelop(const std::vector<std::pair<int64_t, int64_t>>& itemList) {
    auto* request = GetMessageAs<C2G_WING_DEVELOP>(opCodes::C2G_WING_DEVELOP);
    if (!request) return;
    // Cleared first because the loop appends: the request must list this call's stacks alone.
    request->itemList.clear();
    for (const auto& [id, count] : itemList)
        request->itemList.push_back({static_cast<int32_t>(id), static_cast<int32_t>(count)});
    SendGameMessage(request);
}

// Both fields are written for either state, so taking the wing off sends a `modelId` too.
void sendWingSetState(int state, int64_t modelId) {
    auto* request = GetMessageAs<C2G_WING_SET_STATE>(opCodes::C2G_WING_SET_STATE);
    if (!request) return;
    request->state = state;
    request->modelId = static_cast<int32_t>(modelId);
    SendGameMessage(request);
}

void sendWingActive() { sendWingRequest(opCodes::C2G_WING_ACTIVE); }

// For requests with nothing to fill in, such as C2G_WING_OPEN_HOLE; one with fields would go out
// with whatever they hold.
void sendWingRequest(int id) {
    if (MessageBase* request = GetMessage(id)) SendGameMessage(request);
}

// The position in the list is the slot: {5, 0, 7, 0} puts skill 5 in slot 1 and skill 7 in slot 3.
// Zeros are therefore sent too; dropping them would move 7 to slot 2.
void sendWingSetSkill(const std::vector<int64_t>& skillList) {
    auto* request = GetMessageAs<C2G_WING_SET_SKILL>(opCodes::C2G_WING_SET_SKILL);
    if (!request) return;
    request->skillList.clear();
    for (int64_t id : skillList) request->skillList.push_back(static_cast<int32_t>(id));
    SendGameMessage(request);
}

// With a book, `itemUId` names it; for a skill already unlocked it is 0. `implantType` has to
// agree with that choice, as nothing here derives one from the other.
void sendWingImplantSkill(int64_t itemUId, int implantType, int64_t skillId) {
    auto* request = GetMessageAs<C2G_WING_IMPLANT_SKILL>(opCodes::C2G_WING_IMPLANT_SKILL);
    if (!request) return;
    request->itemUId = static_cast<int32_t>(itemUId);
    request->implantType = implantType;
    request->skillId = static_cast<int32_t>(skillId);
    SendGameMessage(request);
}

void sendWingLotteryLib(int freshType) {
    auto* request = GetMessageAs<C2G_WING_SKILL_LOTTERY_LIB>(opCodes::C2G_WING_SKILL_LOTTERY_LIB);
    if (!request) return;
    request->freshType = freshType;
    SendGameMessage(request);
}

void sendWingLottery(int type) {
    auto* request = GetMessageAs<C2G_WING_SKILL_LOTTERY>(opCodes::C2G_WING_SKILL_LOTTERY);
    if (!request) return;
    request->type = type;
    SendGameMessage(request);
}

// `itemId` names a stack, not a kind of book.
void sendWingBookEnergy(int64_t itemId, int64_t count) {
    auto* request = GetMessageAs<C2G_WING_SKILL_BOOK_ENERGY>(opCodes::C2G_WING_SKILL_BOOK_ENERGY);
    if (!request) return;
    request->itemId = static_cast<int32_t>(itemId);
    request->count = static_cast<int32_t>(count);
    SendGameMessage(request);
}

}  // namespace rpg
