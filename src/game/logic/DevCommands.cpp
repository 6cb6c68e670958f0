/*
 * Notes developer operations as text lines in a bounded list and holds the data those operations
 * leave for the game systems. Most functions only format their arguments and pass the line to
 * noteDevCall, so devCalls shows them in call order. FastJumpSystem also does real work: it maps a
 * jump's key to an opener, which asks the window hooks for a window. TaskSystem answers from the
 * same place map that clearDevCalls empties along with the list.
 */
#include "game/logic/DevCommands.h"

#include <utility>

#include "core/Format.h"
#include "core/Hooks.h"
#include "game/logic/DataTables.h"
#include "game/logic/TableUtil.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/FastJumpSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/logic/systems/TaskSystem.h"

namespace rpg {

bool GLOBAL_WUDOU_TEST = false;
bool CAMPWAR_TEST = false;
int64_t TRACE_EFFECT_ID = 0;

namespace {
std::vector<std::string>& calls() {
    static std::vector<std::string> list;
    return list;
}

// A missing number is written as nil, so a note tells an absent port from port 0.
std::string numberText(std::optional<int64_t> n) { return n ? std::to_string(*n) : "nil"; }
}  // namespace

void noteDevCall(std::string call) {
    std::vector<std::string>& list = calls();
    // With 512 notes in the list the oldest goes before the new one is added, so the size stays at
    // 512 and the former second note is now the first.
    if (list.size() >= kDevCallsKept) list.erase(list.begin());
    list.push_back(std::move(call));
}

// Hands out the live list, not a copy: a later note or clearDevCalls changes it and can invalidate
// references to its lines.
const std::vector<std::string>& devCalls() { return calls(); }

void clearDevCalls() {
    calls().clear();
    devNpcPlaces().clear();
}

std::map<int64_t, DevNpcPlace>& devNpcPlaces() {
    static std::map<int64_t, DevNpcPlace> places;
    return places;
}

void ConfirmBeginCrossServer(const std::string& text, std::optional<int64_t> address, std::optional<int64_t> port,
                             const std::string& serverName, const std::string& extra) {
    noteDevCall(format("ConfirmBeginCrossServer '%s' %s %s '%s' '%s'", text, numberText(address), numberText(port),
                       serverName, extra));
}

void ConfirmFinishCrossServer(const std::string& text) { noteDevCall(format("ConfirmFinishCrossServer '%s'", text)); }

void Command_JumpMapToTalkNpc(int64_t mapId, int64_t x, int64_t y, int64_t cellX, int64_t cellY, int64_t scope,
                              int64_t entry, int requestId, const Value& autoAction) {
    noteDevCall(format("Command_JumpMapToTalkNpc %d %d %d %d %d %d %d %d %s", mapId, x, y, cellX, cellY, scope, entry,
                       int64_t{requestId}, table_util::save(autoAction)));
}

// ---- the stand-ins of operations whose subsystems come later

void GuideSystem::doGuideByIndex(int64_t index) { noteDevCall(format("GuideSystem:doGuideByIndex %d", index)); }

void GuideSystem::setGuideRecord(const std::string& key, const std::string& value) {
    noteDevCall("GuideSystem:setGuideRecord " + key + " " + value);
}

void MovieSystem::beginPlay(const std::string& movieName) { noteDevCall("MovieSystem:beginPlay " + movieName); }

void FastJumpSystem::setSevenDayAllOpen(bool open) {
    noteDevCall(std::string("FastJumpSystem:setSevenDayAllOpen ") + (open ? "true" : "false"));
    sevenDayAllOpen_ = open;
}

bool FastJumpSystem::getSevenDayAllOpen() const { return GAME_DEBUG && sevenDayAllOpen_; }

// The key goes into jumps_ before the lookup, so a jump that has no opener is recorded too. The
// result is true only when an opener is found, is not empty and itself returns true.
bool FastJumpSystem::doFastJump(const std::string& key, const Value& param) {
    jumps_.push_back(key);
    const auto it = openers_.find(key);
    return it != openers_.end() && it->second && it->second(param);
}

// A second opener for the same key replaces the first.
void FastJumpSystem::setOpener(const std::string& key, Opener opener) { openers_[key] = std::move(opener); }

void FastJumpSystem::registerAnswers() {
    setOpener("gem_stove", [](const Value&) { return windowHooks().openLoadedWindow("GemStoveFrame"); });
    // The misty forest's point shop, which asks for the points and its goods itself.
    setOpener("exchange_fog_forest", [](const Value&) { return windowHooks().openLoadedWindow("FogForestExchangeFrame"); });
    // The maze palace's entry page in the activity host, under the palace's name.
    setOpener("PuzzlePalace", [](const Value&) {
        const Value page = Value::record({{"wndIndex", "PuzzlePalaceWindow"}, {"title", Localize_cns("PUZZLE_PALACE_TITLE")}});
        // Without a callWindow hook the jump answers false; with one, the truthiness of the call's
        // result decides.
        return windowHooks().callWindow && windowHooks().callWindow("ActivityFrame", "showFrameWithTitle", page).truthy();
    });
}

void ActivityBase::SetTimeLimit(bool limit) {
    noteDevCall(activityId + ":SetTimeLimit " + (limit ? "true" : "false"));
}

void ActivityBase::start() { noteDevCall(activityId + ":start"); }

// Uses find because operator[] would add a blank place for an unknown entry. An entry without a
// place gives a default Value, not a record with empty fields.
Value TaskSystem::getDynamicNpcName(const Value&, int64_t entry) const {
    auto it = devNpcPlaces().find(entry);
    if (it == devNpcPlaces().end()) return Value();
    return Value::record(
        {{"name", it->second.name}, {"mapId", it->second.mapId}, {"x", it->second.x}, {"y", it->second.y}});
}

}  // namespace rpg
