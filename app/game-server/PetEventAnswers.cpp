// A pet's sudden events and pushed goals, which the server springs on the roles of an account by
// pet-pushes.csv: at the entry the first of the account's sudden events and the first of its goals
// that the role has not settled, for a pet it owns, and the next one once one is settled. A sudden
// event's choice pays as pet-outing-choices.csv says, never as the arguments sent with it. The
// outings are PetAnswers.cpp's.
#include "game-server/Features.h"

namespace rpg::tools {

namespace {

// A row of pet-pushes.csv: a push for the roles of `account` about their pet of entry `pet`: a goal
// (`kind` "goal", `event` its id) or a sudden event ("burst", `event` its dialogue event and `item`
// the item it names, 0 for none).
struct PetPushRow {
    static constexpr const char* kFile = "pet-pushes.csv";
    std::string account, kind;
    int32_t pet = 0;
    int32_t event = 0;
    int32_t item = 0;
    template <class V>
    void fields(V& v) {
        v("account", account);
        v("kind", kind);
        v("pet", pet);
        v("event", event);
        v("item", item);
    }
    std::string check() const {
        if (kind != "goal" && kind != "burst") return "kind goal or burst";
        if (pet <= 0 || event <= 0 || item < 0) return "a pet and an event above 0, an item of 0 or above";
        return kind == "goal" && item != 0 ? "a goal names no item" : "";
    }
};

// The pushes the role has settled (a goal dropped, a sudden event answered), by event id: each
// comes once.
struct PetPushesSettled {
    static constexpr const char* kKey = "petPushes";
    static constexpr const char* kFile = nullptr;
    std::vector<int32_t> settled;
    template <class V>
    void fields(V& v) {
        v("settled", settled);
    }
};

// The push of that kind the role has now: the first row of its account for a pet it owns that it
// has not settled (null: none).
const PetPushRow* pending(Answer& a, const std::string& kind) {
    const std::vector<int32_t>& settled = a.part<PetPushesSettled>().settled;
    for (const PetPushRow& r : a.table<PetPushRow>())
        if (r.account == a.session().account && r.kind == kind && hasPetOfEntry(a, r.pet) &&
            std::ranges::find(settled, r.event) == settled.end())
            return &r;
    return nullptr;
}

void pushGoal(Answer& a) {
    if (const PetPushRow* goal = pending(a, "goal"))
        a.fireEvent("PET_PUSH_EVENT", Value::record({{"petEntry", goal->pet}, {"eventId", goal->event}}));
}

void pushBurst(Answer& a) {
    if (const PetPushRow* burst = pending(a, "burst"))
        a.fireEvent("PET_BREAK_OUT_EVENT",
                    Value::record({{"petEntry", burst->pet}, {"eventData", Value::list({burst->event, burst->item})}}));
}

void pushAtEntry(Answer& a) {
    pushBurst(a);
    pushGoal(a);
}

// C2G_PET_BURST_EVENT: a choice of the sudden event pushed about that pet, settled as the choice
// table says (a choice settled by a fight has no row: the local server fights none); the event
// ends (PET_BREAK_OUT_EVENT_FINISH takes its push icon away) and the next one comes.
void burstChoice(Answer& a) {
    PetBurstEventBody in;
    if (!a.read(in)) return;
    if (in.args.size() > 8) return a.refuse("at most 8 arguments");
    PetRecordField* pet = petOfEntry(a, in.petEntry);
    if (!pet) return;
    const PetPushRow* burst = pending(a, "burst");
    if (!burst || burst->pet != in.petEntry) return a.refuse("no sudden event running");
    const PetPushRow settled = *burst;
    if (!settlePetChoice(a, *pet, settled.event, settled.item, in.chooseId)) return;
    a.part<PetPushesSettled>().settled.push_back(settled.event);
    a.fireEvent("PET_BREAK_OUT_EVENT_FINISH", Value::table());
    pushBurst(a);
}

// C2G_PET_PUSH_EVENT_FINISH: the server counts no goal's progress, so the goal pushed is never
// reached and is refused.
void finishGoal(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const PetPushRow* goal = pending(a, "goal");
    if (!goal) return a.refuse("no pet goal pushed");
    a.refuse("goal " + std::to_string(goal->event) + " is not reached");
}

// C2G_PET_PUSH_EVENT_REMOVE: the goal pushed is dropped (PET_EVENT_DELETE_SUCCESS) and the next comes.
void removeGoal(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const PetPushRow* goal = pending(a, "goal");
    if (!goal) return a.refuse("no pet goal pushed");
    a.part<PetPushesSettled>().settled.push_back(goal->event);
    a.fireEvent("PET_EVENT_DELETE_SUCCESS", Value::table());
    pushGoal(a);
}

}  // namespace

void petEventAnswers(FeatureSetup& s) {
    s.table<PetPushRow>();
    s.part<PetPushesSettled>();
    s.atEntry(&pushAtEntry);
    s.answer(opCodes::C2G_PET_BURST_EVENT, &burstChoice);
    s.answer(opCodes::C2G_PET_PUSH_EVENT_FINISH, &finishGoal);
    s.answer(opCodes::C2G_PET_PUSH_EVENT_REMOVE, &removeGoal);
}

}  // namespace rpg::tools
