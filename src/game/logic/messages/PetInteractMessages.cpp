/*
 * Runs the message traffic of pet interactions and invites. The send functions fill one request
 * each; PetInteractAnswers receives the three answers, has the count and the success rate checked
 * by the record builders, and fires events with the result. A nil record from a builder means the
 * answer was dropped, and then no event fires. The only state kept between calls is rateAsks_,
 * which matches each success rate answer to the window that asked.
 */
#include "game/logic/messages/PetInteractMessages.h"

#include <cmath>
#include <set>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

// Builds the record only after the checks pass, so one bad event discards the whole answer, its
// count included. An empty event list is valid and gives an empty table.
Value petInteractCountRecord(const G2C_PET_INTERACT_COUNT& answer) {
    // An interval of -1 says no charge is being restored.
    if (answer.interactCount < 0 || answer.interval < -1) {
        Log::Error("G2C_PET_INTERACT_COUNT: count %d or interval %d is out of range, answer dropped",
                   answer.interactCount, answer.interval);
        return Value();
    }
    Value events = Value::table();
    std::set<int32_t> seen;
    for (const PetInteractEventField& e : answer.events) {
        // The insert reports false for an id already seen, so events {3, 100} and {3, 200} drop
        // the answer instead of letting the second overwrite the first. Item entry 0 is accepted.
        if (!seen.insert(e.eventId).second || e.itemEntry < 0) {
            Log::Error("G2C_PET_INTERACT_COUNT: event %d (item %d) stands twice or is malformed, answer dropped",
                       e.eventId, e.itemEntry);
            return Value();
        }
        events.set(e.eventId, e.itemEntry);
    }
    return Value::record(
        {{"interactCount", answer.interactCount}, {"interval", answer.interval}, {"interactEvent", events}});
}

Value successRateRecord(const G2C_PET_INVITE_ADVANCE& answer) {
    // The finite test is needed because NaN compares false with both bounds and would otherwise
    // pass. The bounds themselves are valid: 0 and 10000 are kept, 10001 is dropped.
    if (!std::isfinite(answer.successRate) || answer.successRate < 0 || answer.successRate > 10000) {
        Log::Error("G2C_PET_INVITE_ADVANCE: success rate %f is out of range, answer dropped", answer.successRate);
        return Value();
    }
    return Value::record({{"successRate", answer.successRate}});
}

void PetInteractAnswers::registerAnswers() {
    onGameAnswer(opCodes::G2C_PET_INTERACT_COUNT, &PetInteractAnswers::onInteractCount, this);
    onGameAnswer(opCodes::G2C_PET_INVITE_ADVANCE, &PetInteractAnswers::onSuccessRate, this);
    onGameAnswer(opCodes::G2C_PET_ADVANCE, &PetInteractAnswers::onAdvance, this);
}

// Rate requests must go through here: one sent without a queued flag would shift the match, and
// later answers would fire the event of the wrong window.
void PetInteractAnswers::askSuccessRate(int64_t petId, bool forFailedPopup) {
    auto* request = GetMessageAs<C2G_PET_INVITE_ADVANCE>(opCodes::C2G_PET_INVITE_ADVANCE);
    // Leaves before the flag is queued, so a request that could not be created does not wait for
    // an answer.
    if (!request) return;
    request->petId = static_cast<int32_t>(petId);
    SendGameMessage(request);
    rateAsks_.push_back(forFailedPopup);
}

void PetInteractAnswers::onInteractCount(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_PET_INTERACT_COUNT>(message);
    if (!m) return;
    const Value record = petInteractCountRecord(*m);
    if (record.isNil()) return;
    // The hero's count is updated before the event fires, so listeners run after that call. Both
    // take the same number from the answer.
    RoleSystem::getInstance()->updateHeroProperties(Value::record({{"interactCount", m->interactCount}}));
    FireEvent(EventDefine::PET_INTERACT_COUNT, record);
}

// Takes the oldest flag off the queue for each rate answer. With asks queued as false then true,
// the first answer fires SUCCESS_RATE_UPDATE and the second SUCCESS_RATE_UPDATE_FOR_FAILED. An
// answer that finds the queue empty counts as not from the popup.
void PetInteractAnswers::onSuccessRate(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_PET_INVITE_ADVANCE>(message);
    if (!m) return;
    // A dropped answer still answers its request.
    const bool forFailedPopup = !rateAsks_.empty() && rateAsks_.front();
    // Must come before the range check below: returning on a bad rate with the flag still queued
    // would give it to the next answer.
    if (!rateAsks_.empty()) rateAsks_.pop_front();
    const Value record = successRateRecord(*m);
    if (record.isNil()) return;
    FireEvent(forFailedPopup ? EventDefine::SUCCESS_RATE_UPDATE_FOR_FAILED : EventDefine::SUCCESS_RATE_UPDATE, record);
}

// Passes the result on as it came; telling failure, an already owned target and a new pet apart is
// left to the listeners.
void PetInteractAnswers::onAdvance(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_PET_ADVANCE>(message);
    if (m) FireEvent(EventDefine::PET_INVITE_RESULT, Value::record({{"result", m->result}}));
}

void registerPetInteractMessages() {
    registerMessage<C2G_PET_ENTER_INTERACT>(opCodes::C2G_PET_ENTER_INTERACT);
    registerMessage<G2C_PET_INTERACT_COUNT>(opCodes::G2C_PET_INTERACT_COUNT);
    registerMessage<C2G_PET_INVITE_ADVANCE>(opCodes::C2G_PET_INVITE_ADVANCE);
    registerMessage<G2C_PET_INVITE_ADVANCE>(opCodes::G2C_PET_INVITE_ADVANCE);
    registerMessage<C2G_PET_ADVANCE>(opCodes::C2G_PET_ADVANCE);
    registerMessage<G2C_PET_ADVANCE>(opCodes::G2C_PET_ADVANCE);
    registerMessage<C2G_INTIMATE_GIFTS>(opCodes::C2G_INTIMATE_GIFTS);
    registerMessage<C2G_PET_INTERACT_EVENT>(opCodes::C2G_PET_INTERACT_EVENT);
    registerMessage<C2G_PET_INTERACT_CHOOSE>(opCodes::C2G_PET_INTERACT_CHOOSE);
    registerMessage<C2G_PET_EXIT_INTERACT>(opCodes::C2G_PET_EXIT_INTERACT);
    registerMessage<C2G_PET_BURST_EVENT>(opCodes::C2G_PET_BURST_EVENT);
    registerMessage<C2G_PET_PUSH_EVENT_FINISH>(opCodes::C2G_PET_PUSH_EVENT_FINISH);
    registerMessage<C2G_PET_PUSH_EVENT_REMOVE>(opCodes::C2G_PET_PUSH_EVENT_REMOVE);
}

bool sendPetEnterInteract(int64_t petId, bool waitAnswer) {
    return Request<C2G_PET_ENTER_INTERACT>(opCodes::C2G_PET_ENTER_INTERACT)
        .set("petId", &C2G_PET_ENTER_INTERACT::petId, petId)
        .send(waitAnswer);
}

bool sendPetAdvance(int64_t petId, bool waitAnswer) {
    return Request<C2G_PET_ADVANCE>(opCodes::C2G_PET_ADVANCE).set("petId", &C2G_PET_ADVANCE::petId, petId).send(waitAnswer);
}

bool sendIntimateGifts(int64_t petId, int64_t itemId, int64_t count, bool waitAnswer) {
    return Request<C2G_INTIMATE_GIFTS>(opCodes::C2G_INTIMATE_GIFTS)
        .set("petId", &C2G_INTIMATE_GIFTS::petId, petId)
        .set("itemId", &C2G_INTIMATE_GIFTS::itemId, itemId)
        .set("count", &C2G_INTIMATE_GIFTS::count, count)
        .send(waitAnswer);
}

bool sendPetInteractEvent(int64_t petId, int64_t eventId, bool waitAnswer) {
    return Request<C2G_PET_INTERACT_EVENT>(opCodes::C2G_PET_INTERACT_EVENT)
        .set("petId", &C2G_PET_INTERACT_EVENT::petId, petId)
        .set("eventId", &C2G_PET_INTERACT_EVENT::eventId, eventId)
        .send(waitAnswer);
}

bool sendPetInteractChoose(int64_t petId, int64_t chooseId, const PetChooseArgs& args, bool waitAnswer) {
    return Request<C2G_PET_INTERACT_CHOOSE>(opCodes::C2G_PET_INTERACT_CHOOSE)
        .set("petId", &C2G_PET_INTERACT_CHOOSE::petId, petId)
        .set("chooseId", &C2G_PET_INTERACT_CHOOSE::chooseId, chooseId)
        .set("args", &C2G_PET_INTERACT_CHOOSE::args, args)
        .send(waitAnswer);
}

bool sendPetExitInteract(int64_t petId, bool waitAnswer) {
    return Request<C2G_PET_EXIT_INTERACT>(opCodes::C2G_PET_EXIT_INTERACT)
        .set("petId", &C2G_PET_EXIT_INTERACT::petId, petId)
        .send(waitAnswer);
}

// Names the pet by its entry, unlike the other pet requests here, which take the pet's id.
bool sendPetBurstEvent(int64_t petEntry, int64_t chooseId, const std::vector<PetEventArg>& args, bool waitAnswer) {
    return Request<C2G_PET_BURST_EVENT>(opCodes::C2G_PET_BURST_EVENT)
        .set("petEntry", &C2G_PET_BURST_EVENT::petEntry, petEntry)
        .set("chooseId", &C2G_PET_BURST_EVENT::chooseId, chooseId)
        .set("args", &C2G_PET_BURST_EVENT::args, args)
        .send(waitAnswer);
}

// Sets no field because the message body is empty: the request cannot say which goal it means.
bool sendPetPushEventFinish(bool waitAnswer) {
    return Request<C2G_PET_PUSH_EVENT_FINISH>(opCodes::C2G_PET_PUSH_EVENT_FINISH).send(waitAnswer);
}

bool sendPetPushEventRemove(bool waitAnswer) {
    return Request<C2G_PET_PUSH_EVENT_REMOVE>(opCodes::C2G_PET_PUSH_EVENT_REMOVE).send(waitAnswer);
}

}  // namespace rpg
