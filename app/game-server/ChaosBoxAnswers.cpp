// The chaos world's debris box: C2G_ROBBER_LOTTERY spends 1000 green debris, gives the prize of the
// slot the draw stops on (robber-box.csv, the eighteen slots of every field's box) and answers
// through the generic event ROBBER_RECV_LOTTERY {stopIndex, item {entryId, propertyInfo}}. The
// draws of a run stop on the slots of kBoxDrawOrder in turn, so a session is easy to follow.
#include "game-server/Features.h"
#include "game/logic/messages/ChaosWorldWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kBoxDebris = 40002, kBoxCost = 1000;
constexpr int32_t kBoxDrawOrder[] = {7, 1, 18, 12, 3};

// One slot of the box: the prize `entry` x `count`.
struct RobberBoxRow {
    static constexpr const char* kFile = "robber-box.csv";
    int32_t slot = 0;
    int32_t entry = 0;
    int32_t count = 0;
    template <class V>
    void fields(V& v) {
        v("slot", slot);
        v("entry", entry);
        v("count", count);
    }
    std::string check() const { return slot >= 1 && slot <= 18 && entry > 0 && count > 0 ? "" : "a slot 1 to 18, an entry, a count"; }
};

// The draws made since the server started, across roles.
struct RobberBoxDraws {
    size_t drawn = 0;
};

void robberBoxDraw(Answer& a) {
    RobberLotteryBody in;
    if (!a.read(in)) return;
    if (in.index != 0) return a.refuse("index is 0");
    Bag& bag = a.part<Bag>();
    if (bag.countOf(kBoxDebris) < kBoxCost)
        return a.refuse("only " + std::to_string(bag.countOf(kBoxDebris)) + " of entry " + std::to_string(kBoxDebris));
    size_t& drawn = a.shared<RobberBoxDraws>().drawn;
    const int32_t slot = kBoxDrawOrder[drawn % std::size(kBoxDrawOrder)];
    const RobberBoxRow* prize = nullptr;
    for (const RobberBoxRow& r : a.table<RobberBoxRow>())
        if (r.slot == slot) prize = &r;
    if (!prize) return a.refuse("no prize in slot " + std::to_string(slot));
    // The draw moves on only with a kept draw: a refused one, or one whose state was not written,
    // leaves the next role the same slot.
    a.afterCommit([&drawn] { ++drawn; });
    BagEdit edit(bag);
    if (!edit.takeEntry(kBoxDebris, kBoxCost)) return a.refuse("the debris cannot be taken");
    edit.give(storeOf(a, prize->entry), prize->entry, prize->count);
    a.note("slot " + std::to_string(slot));
    sendChange(a, edit);
    a.fireEvent("ROBBER_RECV_LOTTERY",
                Value::record({{"stopIndex", slot},
                               {"item", Value::record({{"entryId", prize->entry}, {"propertyInfo", Value::table()}})}}));
}

}  // namespace

void chaosBoxAnswers(FeatureSetup& s) {
    s.table<RobberBoxRow>();
    s.answer(opCodes::C2G_ROBBER_LOTTERY, &robberBoxDraw);
}

}  // namespace rpg::tools
