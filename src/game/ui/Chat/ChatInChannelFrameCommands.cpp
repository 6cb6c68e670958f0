// The chat window's developer commands: while GAME_DEBUG is on, a typed text whose first word is a
// command word runs that command before the send; some commands end the send there, the others let
// the text go on as an ordinary chat text. Also the test helpers that send game-master texts.
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/Hooks.h"
#include "core/Text.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/DevCommands.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GuideTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/messages/QuestMessages.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/FastJumpSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
// The words of a text split at every single blank (two blanks in a row give an empty word).
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    // The list from split holds views into the caller's text, so each word is copied into its own
    // string before it is kept.
    for (std::string_view word : split(text, ' ')) words.emplace_back(word);
    return words;
}

// A whole decimal number that fits 64 bits, or none.
std::optional<int64_t> numberOf(const std::string& word) {
    // strtoll reports an empty text as 0 with nothing consumed, which would pass the end check
    // below as a valid 0, so empty words are turned away first.
    if (word.empty()) return std::nullopt;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(word.c_str(), &end, 10);
    // The end pointer has to reach the last character: "12a" stops after "12" and gives none. A
    // number too large for 64 bits sets ERANGE and gives none too. A leading sign is accepted, so
    // "-5" is -5.
    if (errno != 0 || end != word.c_str() + word.size()) return std::nullopt;
    return n;
}

// A command's words: word(1) is the command word, word(2) to word(4) its arguments ("" when absent).
struct Words {
    std::vector<std::string> list;
    // Positions count from 1, so word(1) reads list[0]. Position 0 or one past the end gives ""
    // instead of reading outside the vector, which lets the commands ask for arguments without
    // checking how many were typed.
    std::string word(size_t n) const { return n >= 1 && n <= list.size() ? list[n - 1] : ""; }
    // Tells an absent word from an empty one, which word() cannot do because it gives "" for both.
    bool has(size_t n) const { return n >= 1 && n <= list.size(); }
    // Absent, empty and non-numeric words all come back as none, so each command decides for
    // itself between a default and doing nothing.
    std::optional<int64_t> number(size_t n) const { return numberOf(word(n)); }
};

// What a command returns, handed on unchanged by runDebugCommand: kEnds stops the send, kSent lets
// the typed text go on as chat.
constexpr bool kEnds = true, kSent = false;

// The function settings in ascending function id; setting n (from 1) is bit n - 1 of the guide record.
std::vector<int64_t> functionSettingIds() {
    // The set does two jobs: it sorts the ids, whatever order the table is walked in, and it folds
    // names that share an id into one entry. Both matter, because an id's place in the result
    // decides its bit.
    std::set<int64_t> ids;
    if (const Table* t = GuideFuncDefineTable().tablePtr())
        for (const auto& [name, id] : *t) ids.insert(id.toInteger());
    return {ids.begin(), ids.end()};
}

void sendNewbieRecord(int64_t errantry) {
    sendRoleNewbieSettingRecord(errantry);
}

// Does nothing when the activity is not found; the commands that call this let their text go on
// either way.
void liftTimeLimit(const char* activity) {
    if (ActivityBase* a = GetActivity(activity)) a->SetTimeLimit(false);
}

// The guide keys the fast finish marks as done, in this order.
constexpr const char* kFinishedGuideKeys[] = {"20000", "21000", "22000", "23000", "24000", "25000",
                                              "26000", "26100", "27000", "28000", "29000", "29100",
                                              "29200", "29300", "29400", "29500", "29600", "90004"};

// A pet's four equipment slots and the item entry each receives.
constexpr std::pair<const char*, int64_t> kEquipSlots[] = {
    {"cap_item", 300010}, {"weapon_item", 300008}, {"cloth_item", 300009}, {"shoe_item", 300011}};

// A slot counts as empty both when the record has no such field and when the field holds 0.
bool slotEmpty(const Value& pet, const char* slot) {
    const Value v = pet.get(slot);
    return v.isNil() || v.toInteger() == 0;
}

// The owned pets' records, in the list's order.
std::vector<Value> ownedPets() {
    // The records are gathered into a vector first, so callers that send requests per pet walk
    // this list and not the pet system's own table.
    std::vector<Value> pets;
    const Value list = PetSystem::getInstance()->getPetInfoList();
    if (const Table* t = list.tablePtr())
        for (const auto& [uid, pet] : *t)
            if (pet.isTable()) pets.push_back(pet);
    return pets;
}

// The pet's entry as text, the form in which the "@pet me" texts name a pet. It is not the pet's
// id, which equipRequests takes.
std::string entryText(const Value& pet) { return std::to_string(pet.get("entry").toInteger()); }

// A piece put on a pet at full strength: enhanced, its base ability drawn, worn, five stars added.
void equipRequests(int64_t petId, int64_t pieceId) {
    sendEquipAllEnhance(pieceId);
    sendEquipItemBaseAbility(pieceId);
    sendPetSetEquip(petId, pieceId);
    for (int i = 0; i < 5; ++i) sendEquipAddStar(pieceId);
}

using Command = std::function<bool(ChatInChannelFrame&, const Words&)>;

// Empties the chat window's edit.
void emptyEdit(ChatInChannelFrame& chat) {
    // The edit is looked up on each call and skipped when the window has none.
    if (auto* edit = chat.elem<ui::Edit>("input_edit")) edit->setText("");
}

// A command that runs `run`, then empties the edit.
Command emptying(std::function<void(ChatInChannelFrame&)> run, bool ends) {
    // The edit is emptied whichever value `ends` has; `ends` only chooses what is returned. `run`
    // is moved into the closure because the table keeps the command for the whole run of the
    // program.
    return [run = std::move(run), ends](ChatInChannelFrame& chat, const Words&) {
        run(chat);
        emptyEdit(chat);
        return ends;
    };
}

const std::map<std::string, Command>& commands() {
    // Built once, on the first call, and then shared. The commands capture nothing from a window;
    // the chat frame and the words come in as arguments, so one table serves every call. Keys are
    // matched exactly, including upper and lower case.
    static const std::map<std::string, Command> table{
        {"@reload", [](ChatInChannelFrame&, const Words& w) { WngMrg::getInstance()->reloadWindow(w.word(2)); return kSent; }},
        {"@link", [](ChatInChannelFrame&, const Words& w) { TaskExecutor::getInstance()->executeLink(w.word(2)); return kSent; }},
        {"@findway",
         [](ChatInChannelFrame&, const Words& w) {
             // Both coordinates are needed: "@findway 12 30" moves to (12, 30), while "@findway
             // 12" moves nowhere. The text goes on as chat in both cases.
             const auto x = w.number(2), y = w.number(3);
             if (x && y) Command_Move(static_cast<int>(*x), static_cast<int>(*y));
             return kSent;
         }},
        {"@openworldmap", [](ChatInChannelFrame&, const Words&) { WngMrg::getInstance()->callWindow("WorldMapFrame", "SetOpenWorldMap"); return kSent; }},
        {"@clearBossTime", [](ChatInChannelFrame&, const Words&) { liftTimeLimit(ActivityDefine::FinalBoss); return kSent; }},
        {"@fireQuestion", [](ChatInChannelFrame&, const Words&) { liftTimeLimit(ActivityDefine::AnswerQuestion); return kSent; }},
        {"@EnterTestPaly",
         [](ChatInChannelFrame&, const Words&) {
             if (ActivityBase* a = GetActivity(ActivityDefine::TestBrokenHistory)) a->start();
             return kSent;
         }},
        {"@openfunc",
         [](ChatInChannelFrame&, const Words& w) {
             // "all" sets each function in the guide table in ascending id order and lets the text
             // go on; any other argument opens the button frame for one function and ends the
             // send.
             if (w.word(2) == "all") {
                 for (int64_t id : functionSettingIds()) SetRoleFunctionSetting(RoleFunctionSetting(Value(id)));
                 return kSent;
             }
             // The argument is passed as an integer when it parses as one and as plain text
             // otherwise, so "@openfunc 12" gives funcIndex 12 and "@openfunc abc" gives funcIndex
             // "abc".
             const auto n = w.number(2);
             WngMrg::getInstance()->callWindow("ActivateButtonFrame", "showActBtnFrame",
                                               Value::record({{"funcIndex", n ? Value(*n) : Value(w.word(2))}}));
             return kEnds;
         }},
        // The window this command would open is not part of the game yet.
        {"@openCloud", [](ChatInChannelFrame&, const Words&) { return kEnds; }},
        {"@fire",
         [](ChatInChannelFrame&, const Words&) {
             // The event's record carries a list even for one name, so the name is pushed into a
             // table of its own.
             Value list = Value::table();
             list.push(Value("baishi"));
             FireEvent(EventDefine::GUIDE_FUNC_FINISH, Value::record({{"list", list}}));
             return kEnds;
         }},
        {"@jumpfind",
         [](ChatInChannelFrame&, const Words& w) {
             // A missing or non-numeric argument becomes entry 0, and the lookup then decides
             // whether there is anything to jump to.
             const int64_t entry = w.number(2).value_or(0);
             const Value npc = TaskSystem::getInstance()->getDynamicNpcName(Value(), entry);
             // Without a map id there is no place to jump to, so the command stops here, still
             // ending the send.
             if (npc.isNil() || npc.get("mapId").isNil()) return kEnds;
             const int64_t mapId = npc.get("mapId").toInteger();
             Value action = Value::table();
             // The action is an array from 1: the kind of automatic action, then the target as
             // "map name:npc name".
             action.set(int64_t{1}, AutoActionType::FINDWAY_NPC);
             action.set(int64_t{2}, GetDataRow("MapConfig", mapId).get("mapName").toString() + ":" +
                                        npc.get("name").toString());
             Command_JumpMapToTalkNpc(mapId, 50, 50, npc.get("x").toInteger(), npc.get("y").toInteger(), NPCTALK_MIN_SCOPE,
                                      entry, opCodes::C2G_TASK_GUIDE_JUMP, action);
             return kEnds;
         }},
        {"@closefunc",
         [](ChatInChannelFrame&, const Words& w) {
             // "clear" sends a record of 0, with no bit set. Any other word is looked up by name
             // in the guide table, so here the argument is a name, unlike the number "@openfunc"
             // also accepts.
             if (w.word(2) == "clear") sendNewbieRecord(0);
             else SetRoleFunctionSetting(RoleFunctionSetting(GuideFuncDefineTable().get(w.word(2))), true);
             return kEnds;
         }},
        {"@showWindow", [](ChatInChannelFrame&, const Words& w) { WngMrg::getInstance()->showWindow(w.word(2)); return kEnds; }},
        {"@playMovie", [](ChatInChannelFrame&, const Words& w) { MovieSystem::getInstance()->beginPlay(w.word(2)); return kEnds; }},
        {"@playFight",
         [](ChatInChannelFrame&, const Words& w) {
             // Without a valid number no fight is shown, but the text is still held back from the
             // chat.
             if (const auto id = w.number(2)) FightSystem::getInstance()->showClientFight(*id);
             return kEnds;
         }},
        {"@attack",
         [](ChatInChannelFrame&, const Words& w) {
             // The typed order is entry, then skill: "@attack 5 12" gives entryId 5 and skillId
             // 12. A missing or non-numeric argument becomes 0.
             WngMrg::getInstance()->callWindow(
                 "FightAttackFrame", "onShowSkill",
                 Value::record({{"skillId", w.number(3).value_or(0)}, {"entryId", w.number(2).value_or(0)}, {"stay", true}}));
             return kEnds;
         }},
        {"@guide",
         [](ChatInChannelFrame& chat, const Words& w) {
             // onClickClose is called only after a guide was asked for by number; with a bad or
             // missing index just the edit is emptied.
             if (const auto index = w.number(2)) {
                 GuideSystem::getInstance()->doGuideByIndex(*index);
                 chat.onClickClose();
             }
             emptyEdit(chat);
             return kEnds;
         }},
        {"@devpack", emptying([](ChatInChannelFrame& chat) { chat.testFastFinishGuide(), chat.onTextPet(); }, kSent)},
        {"@devpack1", emptying([](ChatInChannelFrame& chat) { chat.onTextEquip(); }, kSent)},
        {"@devpack2", emptying([](ChatInChannelFrame& chat) { chat.onTestHundunshijie(); }, kEnds)},
        {"@sevenDayOpen", emptying([](ChatInChannelFrame&) { FastJumpSystem::getInstance()->setSevenDayAllOpen(true); }, kEnds)},
        {"@finishGuide", emptying([](ChatInChannelFrame& chat) { chat.testFastFinishGuide(); }, kEnds)},
        {"@dropAllPet", emptying([](ChatInChannelFrame& chat) { chat.testDropAllPet(); }, kEnds)},
        {"@changeTrace",
         [](ChatInChannelFrame&, const Words& w) {
             // Three cases: no argument sets 0, a number sets that number, and a word that is not
             // a number falls back to 10493.
             TRACE_EFFECT_ID = !w.has(2) ? 0 : w.number(2).value_or(10493);
             return kSent;
         }},
        {"@camTest", [](ChatInChannelFrame&, const Words&) { CAMPAIGNXXX = true; return kSent; }},
        {"@campWar", [](ChatInChannelFrame&, const Words&) { CAMPWAR_TEST = true; return kSent; }},
        {"@kuafu", [](ChatInChannelFrame&, const Words&) { GLOBAL_WUDOU_TEST = true; return kSent; }},
        {"xxxxxx", [](ChatInChannelFrame&, const Words&) { MsgSystem::getInstance()->NetTipsHandler(103, Value::table()); return kEnds; }},
        {"@jump",
         [](ChatInChannelFrame&, const Words& w) {
             // The two numbers are passed on as optionals, so a missing or malformed one arrives
             // as none and not as 0.
             ConfirmBeginCrossServer("", w.number(2), w.number(3), w.word(4), "");
             return kEnds;
         }},
    };
    return table;
}
}  // namespace

// Returns true when the send has to stop here. False covers three cases: debugging is off, the
// first word is no command, or a command ran and lets its text go on.
bool ChatInChannelFrame::runDebugCommand(const std::string& text) {
    if (!GAME_DEBUG) return false;
    const Words words{splitWords(text)};
    // A text that begins with a blank has an empty first word, which matches no key, so it is
    // treated as ordinary chat.
    auto found = commands().find(words.word(1));
    if (found == commands().end()) return false;
    return found->second(*this, words);
}

// Uses the channel currently chosen for sending, so a helper's texts go out on whichever channel
// the player has selected when it runs.
void ChatInChannelFrame::sendGmText(const std::string& text) { sendChannelText(mCurSendChannel, text); }

void ChatInChannelFrame::testFastFinishGuide() {
    // One bit per function setting; the sum is kept to the 64 bits the record carries.
    const std::vector<int64_t> settings = functionSettingIds();
    uint64_t errantry = 0;
    // With three settings the loop sets bits 0, 1 and 2, giving 7. The limit of 64 is needed as
    // well as the size check, because shifting a 64-bit value by 64 or more is undefined.
    for (size_t bit = 0; bit < settings.size() && bit < 64; ++bit) errantry |= uint64_t{1} << bit;
    // The cast keeps the bit pattern: with all 64 bits set the record is sent as -1.
    sendNewbieRecord(static_cast<int64_t>(errantry));
    GuideSystem* guide = GuideSystem::getInstance();
    guide->setGuideRecord("guide", "finish");
    for (const char* key : kFinishedGuideKeys) guide->setGuideRecord(key, "-1");
}

// Asks for levels and materials by text. onTextEquip later looks for the same equipment entries
// and for three of the stones asked for here, so a change to either list has to be matched in the
// other.
void ChatInChannelFrame::onTextPet() {
    sendGmText("@set me level 70");
    // Both ends are included, so this asks for fifteen items.
    for (int entry = 40151; entry <= 40165; ++entry) sendGmText("@give me item " + std::to_string(entry));
    for (const Value& pet : ownedPets()) {
        const std::string entry = entryText(pet);
        sendGmText("@pet me level " + entry + " 70");
        sendGmText("@pet me intimate " + entry + " 600");
        sendGmText("@pet me active " + entry + " 5");
        // Pets of other qualities get the three texts above and nothing more; break-through
        // materials and equipment are for quality 5 only.
        if (GetDataRow("PetConfig", pet.get("entry")).get("Quality").toInteger() != 5) continue;
        if (const Table* levels = GetDataRow("PetBreakConfig", pet.get("entry")).tablePtr()) {
            for (const auto& [level, row] : *levels) {
                // A level that names no item or no funds asks for none.
                const Value first = row.get("item").get(int64_t{1});
                // The first item is a pair of entry and count: {40053, 3} becomes "@give me item
                // 40053 c3".
                if (first.isTable())
                    sendGmText("@give me item " + std::to_string(first.get(int64_t{1}).toInteger()) + " c" +
                               std::to_string(first.get(int64_t{2}).toInteger()));
                if (!row.get("funds").isNil()) sendGmText("@give me gold " + std::to_string(row.get("funds").toInteger()));
            }
        }
        for (const auto& [slot, item] : kEquipSlots) {
            // The whole bundle below is asked for once per empty slot, so a pet with two empty
            // slots asks for it twice and a fully equipped one not at all.
            if (!slotEmpty(pet, slot)) continue;
            sendGmText("@give me item " + std::to_string(item));
            sendGmText("@give me item 70016 c110");
            sendGmText("@give me gold 18894114");
            for (int stone : {40053, 60139, 60159, 60169}) sendGmText("@give me item " + std::to_string(stone));
            sendGmText("@give me item 70013 c14");
            sendGmText("@give me gold 2805286");
        }
    }
}

// Works from what the stores hold at the moment of the call and skips whatever is missing, so
// items asked for by onTextPet have to have arrived before this runs.
void ChatInChannelFrame::onTextEquip() {
    ItemSystem* items = ItemSystem::getInstance();
    // Pieces already handed out in this run. Without it, two pets with the same empty slot would
    // both be given the piece with the lowest id.
    std::set<int64_t> usedPieces;
    std::map<int64_t, int64_t> stonesTaken;  // bag item id -> times this run set it
    for (const Value& pet : ownedPets()) {
        const int64_t entry = pet.get("entry").toInteger();
        const Value config = GetDataRow("PetConfig", entry);
        const int64_t type = config.get("Type").toInteger();
        // The range check guards the array index below: type 2 reads kTypeStone[1], which is
        // 60003. Pets of another type get no stone requests.
        if (type >= 1 && type <= 3) {
            constexpr int64_t kTypeStone[] = {60001, 60003, 60004};
            for (int64_t stone : {kTypeStone[type - 1], int64_t{60007}, int64_t{60015}, int64_t{60016}}) {
                Item* held = items->getItemLogicInfoByEntry(Value(stone), storeOptions::PACKET);
                if (held) sendMagicStoneActive(held->getId(), entry);
            }
        }
        if (config.get("Quality").toInteger() != 5) continue;
        // These requests, like the stone requests above, name the pet by its entry; the equipment
        // requests further down use its id.
        for (int i = 0; i < 5; ++i)
            sendPetBreakThrough(entry);
        for (const auto& [slot, pieceEntry] : kEquipSlots) {
            if (!slotEmpty(pet, slot)) continue;
            // The equipment store's first piece of that entry not used yet, by id.
            Item* piece = nullptr;
            // Taking the lowest free id makes the choice independent of the list's order: with
            // pieces 9, 4 and 7 and 4 already used, 7 is chosen.
            for (Item* it : items->getStore(itemRefStore::PetEquip)->getItemList())
                if (it->getEntryId() == pieceEntry && !usedPieces.count(it->getId()) && (!piece || it->getId() < piece->getId()))
                    piece = it;
            // No free piece for this slot; the remaining slots are still tried.
            if (!piece) continue;
            const int64_t id = piece->getId();
            usedPieces.insert(id);
            equipRequests(pet.get("id").toInteger(), id);
            // Each stone entry has a fixed position on the piece, from 1 to 3.
            constexpr std::pair<int, int64_t> kStones[] = {{1, 60139}, {2, 60159}, {3, 60169}};
            for (const auto& [pos, stoneEntry] : kStones) {
                Item* stone = items->getItemLogicInfoByEntry(Value(stoneEntry), storeOptions::PACKET);
                // The null test comes first so that only a real stack is tallied. With a count of
                // 2, the first and second uses pass and the third (3 > 2) is skipped, so one run
                // does not ask for more stones than the stack showed.
                if (!stone || ++stonesTaken[stone->getId()] > stone->getProperty("count").toInteger()) continue;
                sendEquipSetStone(id, stone->getId(), pos);
            }
        }
    }
}

void ChatInChannelFrame::onTestHundunshijie() {
    // Seven entries, four texts each: 28 texts, asking for 4 x 888 = 3552 of each item. The loop
    // below adds 40 more texts.
    for (int entry : {80001, 70004, 70005, 70001, 70002, 70006, 70007})
        for (int i = 0; i < 4; ++i) sendGmText("@give me item " + std::to_string(entry) + " c888");
    for (int i = 0; i < 20; ++i) {
        sendGmText("@give me item 40125 c998");
        sendGmText("@give me item 70013 c998");
    }
}

// Pets are told apart by entry, not by id, both in the test for the kept pet and in the text that
// is sent.
void ChatInChannelFrame::testDropAllPet() {
    // The starter pet is never released.
    constexpr int64_t kKeptPet = 18000;
    for (const Value& pet : ownedPets())
        if (pet.get("entry").toInteger() != kKeptPet) sendGmText("@pet me drop " + entryText(pet));
}

}  // namespace rpg
