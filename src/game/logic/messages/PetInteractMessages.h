#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/PetWire.h"

namespace rpg {

// Asks the server to start an intimacy interaction with one of the hero's pets; G2C_PET_INTERACT_COUNT
// answers.
class C2G_PET_ENTER_INTERACT : public Message<C2G_PET_ENTER_INTERACT>, public PetIdBody {
    RPG_CLASS(C2G_PET_ENTER_INTERACT)
};

// The free interaction charges, the wait between charges and the pending events.
class G2C_PET_INTERACT_COUNT : public Message<G2C_PET_INTERACT_COUNT>, public PetInteractCountBody {
    RPG_CLASS(G2C_PET_INTERACT_COUNT)
};

// Asks the server for the success rate of advancing one of the hero's pets into its invite target;
// G2C_PET_INVITE_ADVANCE answers.
class C2G_PET_INVITE_ADVANCE : public Message<C2G_PET_INVITE_ADVANCE>, public PetIdBody {
    RPG_CLASS(C2G_PET_INVITE_ADVANCE)
};

// The success rate of the advance asked for, in hundredths of a per cent (10000 is 100 %).
class G2C_PET_INVITE_ADVANCE : public Message<G2C_PET_INVITE_ADVANCE>, public PetAdvanceRateBody {
    RPG_CLASS(G2C_PET_INVITE_ADVANCE)
};

// Advances one of the hero's pets into the target its invite list names; G2C_PET_ADVANCE answers.
class C2G_PET_ADVANCE : public Message<C2G_PET_ADVANCE>, public PetIdBody {
    RPG_CLASS(C2G_PET_ADVANCE)
};

// The outcome of an advance: 0 failed, 1 the target was already owned and turned into soul items,
// otherwise the entry of the pet got.
class G2C_PET_ADVANCE : public Message<G2C_PET_ADVANCE>, public PetAdvanceResultBody {
    RPG_CLASS(G2C_PET_ADVANCE)
};

// Gives one of the hero's pets gift items from the props store; the bag and pet answers tell the
// changes.
class C2G_INTIMATE_GIFTS : public Message<C2G_INTIMATE_GIFTS>, public IntimateGiftsBody {
    RPG_CLASS(C2G_INTIMATE_GIFTS)
};

// Starts one of the eight intimacy outings of a pet; PET_INTERACT_EVENT_ID {eventId, itemEntryId}
// tells the event to play.
class C2G_PET_INTERACT_EVENT : public Message<C2G_PET_INTERACT_EVENT>, public PetInteractEventBody {
    RPG_CLASS(C2G_PET_INTERACT_EVENT)
};

// The player's choice in a dialogue event of a pet's interaction; sent once per event.
class C2G_PET_INTERACT_CHOOSE : public Message<C2G_PET_INTERACT_CHOOSE>, public PetInteractChooseBody {
    RPG_CLASS(C2G_PET_INTERACT_CHOOSE)
};

// Ends a pet's interaction once its result was shown.
class C2G_PET_EXIT_INTERACT : public Message<C2G_PET_EXIT_INTERACT>, public PetIdBody {
    RPG_CLASS(C2G_PET_EXIT_INTERACT)
};

// The record SHOW_INTERACTION_COST carries when an outing starts: {cost}, the coins it cost.
struct InteractionCost {
    static Value New(int64_t cost) { return Value::record({{"cost", cost}}); }
};

// The player's answer to a sudden pet event: the pet, the choice and what the choice pays. A fight
// choice is sent again with empty arguments once the formation is confirmed.
class C2G_PET_BURST_EVENT : public Message<C2G_PET_BURST_EVENT>, public PetBurstEventBody {
    RPG_CLASS(C2G_PET_BURST_EVENT)
};

// Hands in the pet goal the server pushed; PET_EVENT_FINISH_SUCCESS tells it was accepted.
class C2G_PET_PUSH_EVENT_FINISH : public Message<C2G_PET_PUSH_EVENT_FINISH> {
    RPG_CLASS(C2G_PET_PUSH_EVENT_FINISH)
public:
    template <class V>
    void fields(V&) {}
};

// Drops the pet goal the server pushed; PET_EVENT_DELETE_SUCCESS tells it is gone.
class C2G_PET_PUSH_EVENT_REMOVE : public Message<C2G_PET_PUSH_EVENT_REMOVE> {
    RPG_CLASS(C2G_PET_PUSH_EVENT_REMOVE)
public:
    template <class V>
    void fields(V&) {}
};

// The argument record of PET_INTERACT_COUNT {interactCount, interval, interactEvent: event id to item
// entry}, or nil with an error line when the answer is malformed (a negative count, an interval below
// -1, which says no charge is being restored, an event id standing twice, a negative item entry).
// Nothing of a malformed answer is kept.
Value petInteractCountRecord(const G2C_PET_INTERACT_COUNT& answer);
// The argument record of SUCCESS_RATE_UPDATE {successRate}, or nil with an error line when the rate
// is no number from 0 to 10000.
Value successRateRecord(const G2C_PET_INVITE_ADVANCE& answer);

// The answers of the pet interaction and invite requests: each is checked whole, then the hero's
// free charges are updated (PET_INTERACT_COUNT) and the event is fired.
class PetInteractAnswers : public GameSystem {
    RPG_CLASS(PetInteractAnswers)
public:
    void registerAnswers() override;

    // Sends C2G_PET_INVITE_ADVANCE for the pet. The answers come in the order of the requests: the
    // answer to a request of the failed-invite popup (`forFailedPopup`) fires
    // SUCCESS_RATE_UPDATE_FOR_FAILED, any other SUCCESS_RATE_UPDATE.
    void askSuccessRate(int64_t petId, bool forFailedPopup);
    // Requests sent through askSuccessRate and not answered yet, oldest first: whether each came
    // from the failed-invite popup.
    const std::deque<bool>& pendingRateAsks() const { return rateAsks_; }

private:
    void onInteractCount(NetDispatcher* dispatch, MessageBase* message);
    void onSuccessRate(NetDispatcher* dispatch, MessageBase* message);
    void onAdvance(NetDispatcher* dispatch, MessageBase* message);

    std::deque<bool> rateAsks_;
};

void registerPetInteractMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendPetEnterInteract(int64_t petId, bool waitAnswer = false);
bool sendPetAdvance(int64_t petId, bool waitAnswer = false);
bool sendIntimateGifts(int64_t petId, int64_t itemId, int64_t count, bool waitAnswer = false);
bool sendPetInteractEvent(int64_t petId, int64_t eventId, bool waitAnswer = false);
bool sendPetInteractChoose(int64_t petId, int64_t chooseId, const PetChooseArgs& args, bool waitAnswer = false);
bool sendPetExitInteract(int64_t petId, bool waitAnswer = false);
bool sendPetBurstEvent(int64_t petEntry, int64_t chooseId, const std::vector<PetEventArg>& args,
                       bool waitAnswer = false);
bool sendPetPushEventFinish(bool waitAnswer = false);
bool sendPetPushEventRemove(bool waitAnswer = false);

}  // namespace rpg
