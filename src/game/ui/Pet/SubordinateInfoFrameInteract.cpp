// The interaction entry of the pet main screen: the heart's chain of rules (invite, entry 18000, a
// running pet task, the daily ask, the level and intimacy checks, the last-played advice), the
// request, its answer, and the notice over the heart for free charges. The screen's questions are
// answered in DialogCallBack.
#include <string>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/SchoolText.h"
#include "game/logic/TableUtil.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/EventSelectorFrame.h"
#include "game/ui/Pet/InteractionFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// The one entry that onInteractionBtnClick stops with a tip when it cannot interact, where other
// pets below purple get the daily ask instead.
constexpr int64_t kWandererEntry = 18000;
constexpr const char* kTipsRecordSetting = "tipsRecordStr";

// Builds the user data of a confirm dialog, which DialogCallBack later gets back with the answer.
// `ask` selects the branch there; `what` holds the pet's entry for kAskAdvice, its uid for
// kAskYinHun, and stays nil for kAskInteractTips.
Value question(SubordinateInfoFrame::DialogAsk ask, const Value& what = Value()) {
    return Value::record({{"ask", static_cast<int>(ask)}, {"what", what}});
}

bool canInteract(int64_t entry) { return PetSystem::getInstance()->checkPetIsCanInteract(entry); }

// The hero's level allows the pet and its intimacy is below its maximum.
bool levelAndIntimacyAllow(const Value& pet, const Value& config) {
    // Reaching the level exactly is enough, while the intimacy has to be strictly below its
    // maximum: with an interactLevel of 20 a hero of level 20 passes, but a pet with 100 of 100
    // intimacy does not.
    return GetHeroProperty("level").toInteger() >= config.get("interactLevel").toInteger() &&
           pet.get("intimate").toNumber() < config.get("IntimateMax").toNumber();
}

// The rule of the notice over the heart for free charges.
bool chargeRuleHolds(const Value& pet, const Value& config) {
    // Purple and better pets pass on quality alone; a lower one also needs checkPetIsCanInteract
    // to agree.
    return levelAndIntimacyAllow(pet, config) &&
           (canInteract(pet.get("entry").toInteger()) || pet.get("quality").toInteger() >= opPetQuality::purple);
}

// Returns null for a quality without a word, so the result has to be tested before it goes to
// Localize_cns.
const char* qualityWordKey(int64_t quality) {
    switch (quality) {
        case opPetQuality::gray: return "GRAY_PET";
        case opPetQuality::green: return "GREEN_PET";
        case opPetQuality::blue: return "BLUE_PET";
        default: return nullptr;
    }
}

void tip(const char* key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }

// Marks the request as the screen's own and sends it for the pet of that uid.
void sendInteract(bool& realClick, const Value& petId) {
    // The flag is a reference to the screen's own member and is set before the request leaves,
    // because onRecvInteractCount uses it to tell the answer to a click from a mere update of the
    // count.
    realClick = true;
    sendPetEnterInteract(petId.toInteger());
}

}  // namespace

// ---- the daily ask record

Value SubordinateInfoFrame::readTipsRecord() {
    // The record maps a pet's entry to the server time until which its daily question stays
    // silent, and is kept as text in the role settings.
    const Value saved = Config::getInstance()->getRoleSetting("string", kTipsRecordSetting, Value(""));
    Value record;
    std::string error;
    // Read as a data literal only; a text that is none reads as no record at all.
    if (!saved.isText() || !table_util::tryLoad(saved.text(), record, error) || !record.isTable()) {
        // The warning depends on the loader having left an error text; with or without it the
        // caller gets an empty table it can read from and write to.
        if (!error.empty()) Log::Warning("SubordinateInfoFrame %s unreadable, read as empty: %s", kTipsRecordSetting, error);
        return Value::table();
    }
    return record;
}

// ---- the heart

void SubordinateInfoFrame::onInteractionBtnClick(const Value&) {
    // A possible invite takes over the heart before any interaction rule is looked at;
    // checkInviteList keeps this flag up to date for the selected pet.
    if (inviteAvailable) {
        onInviteBtnClick();
        return;
    }
    const Value* selected = selectedPet();
    if (!selected) return;
    const Value pet = *selected;
    const int64_t entry = pet.get("entry").toInteger();
    // Comes before the task search, so this pet gets the tip even while a task of its chain is
    // running.
    if (entry == kWandererEntry && !canInteract(kWandererEntry)) {
        tip("QUAN_CANNOT_INTERACT");
        return;
    }

    // A running task of the pet's chain sends the hero to the task's NPC instead.
    taskList = TaskSystem::getInstance()->getSortAllTaskIdList();
    if (const Table* tasks = taskList.tablePtr())
        for (const auto& [unused, task] : *tasks) {
            const Value taskId = task.get("taskId");
            // An element without a task id is passed over, whereas a task id without a config row
            // ends the whole click below.
            if (taskId.isNil()) continue;
            const Value taskRef = GetDataRow("TaskConfig", taskId);
            if (!taskRef.isTable()) {
                Log::Error("SubordinateInfoFrame.onInteractionBtnClick the taskRef is empty:%d", taskId.toInteger());
                return;
            }
            // The first task in the sorted list that belongs to the pet's chain decides; later
            // ones are not looked at.
            if (!isPetChainTask(entry, taskId.toInteger())) continue;
            hideWnd();
            const std::string npc = GetStringSplitBySchool(taskRef.get("NpcIds").text());
            TaskExecutor* executor = TaskExecutor::getInstance();
            executor->executeLink(executor->genTalkNpcLink(Value(npc).toInteger(), taskId.toInteger()));
            return;
        }

    // A pet that cannot take part asks once a day; the ask is used up before the answer.
    if (pet.get("quality").toInteger() < opPetQuality::purple && !canInteract(entry)) {
        Value record = readTipsRecord();
        const Value reset = record.get(entry);
        const int64_t now = GetServerTime();
        // Asks if the entry has no time yet or its time has passed. Asked at 15:00, the record
        // holds the coming midnight; a click at 18:00 finds a later time and goes straight on, and
        // one at 00:01 the next day asks again.
        if (!reset.isNumber() || reset.toInteger() < now) {
            record.set(entry, nextLocalMidnight(now));
            // The whole record is written back, so the times of the other pets are kept.
            Config::getInstance()->setRoleSetting("string", kTipsRecordSetting, Value(table_util::save(record)));
            MsgSystem::getInstance()->ConfirmDialog(Localize_cns("INTERACT_TIPS"), this, question(kAskInteractTips));
            return;
        }
    }
    continueToCheckInteract();
}

// Runs directly from the click or later from the dialog's yes, so it reads the selected pet anew
// instead of relying on what the click saw.
void SubordinateInfoFrame::continueToCheckInteract() {
    const Value* selected = selectedPet();
    if (!selected) return;
    const Value pet = *selected;
    const Value config = selectedConfig();
    const int64_t interactLevel = config.get("interactLevel").toInteger();
    const int64_t quality = pet.get("quality").toInteger();
    if (GetHeroProperty("level").toInteger() < interactLevel) {
        // Purple and gold pets have no quality word: the tip names the level alone.
        const char* word = qualityWordKey(quality);
        MsgSystem::getInstance()->AddTagTips(
            format(Localize_cns("INTERACT_LEVEL_NOT_REACHED"), word ? Localize_cns(word) : std::string(), interactLevel));
        return;
    }
    if (pet.get("intimate").toNumber() >= config.get("IntimateMax").toNumber()) {
        tip("QIN_MI_DU_IS_FULL");
        return;
    }
    // Remembered in a member because the advice dialog answers after this method has returned; a
    // no there continues with this pet.
    petToInteract = pet.get("id");

    const int64_t lastEntry = GetHeroProperty("petEntryLastPlay").toInteger();
    const Value last = lastEntry ? PetSystem::getInstance()->getPetInfoEntry(lastEntry) : Value();
    // No pet played yet, or one the player no longer owns: no advice.
    if (!last.isTable()) {
        goToInteract(petToInteract);
        return;
    }
    // Compared with the maximum of the last-played pet's own config row, since the selected pet's
    // may differ.
    const bool lastBelowMax =
        last.get("intimate").toNumber() < GetDataRow("PetConfig", lastEntry).get("IntimateMax").toNumber();
    const bool advise = lastEntry != pet.get("entry").toInteger() && lastBelowMax &&
                        (quality >= opPetQuality::purple || canInteract(lastEntry));
    if (advise) checkInteractAdvice(lastEntry);
    else goToInteract(petToInteract);
}

// The question carries the entry and not the pet's data, so DialogCallBack looks the pet up again
// when the answer arrives.
void SubordinateInfoFrame::checkInteractAdvice(int64_t petEntry) {
    const Value last = PetSystem::getInstance()->getPetInfoEntry(petEntry);
    if (!last.isTable()) {
        goToInteract(petToInteract);
        return;
    }
    const std::string name = std::string("#") + PetQualityColor(last.get("quality").toInteger()) + last.get("name").text() + "#rf";
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("INTERACT_ADVICE"), name), this,
                                            question(kAskAdvice, petEntry));
}

void SubordinateInfoFrame::goToInteract(const Value& petId) {
    const Value pet = PetSystem::getInstance()->getPetInfo(petId);
    if (!pet.isTable()) return;
    const int64_t quality = pet.get("quality").toInteger();
    // Only a green or blue pet with an intimacy of exactly 0 can be stopped by this question; for
    // other pets the request goes out at once.
    if ((quality == opPetQuality::green || quality == opPetQuality::blue) && pet.get("intimate").toNumber() == 0 &&
        PetSystem::getInstance()->hasInvitedOneMore(pet.get("entry").toInteger())) {
        // The uid travels with the question, so a yes sends for this pet whatever is selected by
        // then. A no sends nothing.
        MsgSystem::getInstance()->ConfirmDialog_YES(Localize_cns("FATE_INVITE_GET_YINHUN"), this,
                                                    question(kAskYinHun, petId));
        return;
    }
    sendInteract(realClickInteractionBtn, petId);
}

// ---- the answer

void SubordinateInfoFrame::onRecvInteractCount(const Value& args) {
    if (WngMrg::getInstance()->isVisible("EventSelectorFrame")) return;
    const Value* selected = selectedPet();
    if (realClickInteractionBtn) {
        // Cleared at once, so that the next message counts as an update unless another request was
        // sent.
        realClickInteractionBtn = false;
        interactEvent = args.get("interactEvent").isTable() ? args.get("interactEvent") : Value::table();
        if (!selected) return;
        const Value pet = *selected;
        // Checked again because the level, the intimacy or the selection can have changed between
        // the request and its answer; no window opens if the rule no longer holds.
        if (!levelAndIntimacyAllow(pet, selectedConfig())) return;
        const Table* events = interactEvent.tablePtr();
        if (events && !events->empty()) {
            for (const auto& [eventId, itemEntry] : *events) {
                if (eventId.toInteger() <= 0) continue;
                if (auto* w = WngMrg::getInstance()->getWindow<InteractionFrame>("InteractionFrame"))
                    w->setPetInfo(pet.get("id"), eventId, pet.get("intimate"), itemEntry);
                pushShowWnd("InteractionFrame", false);
            }
            return;
        }
        // Reached when the answer names no event: the player gets the selector window, which is
        // filled before it is shown.
        if (auto* w = WngMrg::getInstance()->getWindow<EventSelectorFrame>("EventSelectorFrame")) {
            w->setSubordinateId(pet.get("id"));
            w->setBestEvent(pet.get("conversationEventId"));
        }
        pushShowWnd("EventSelectorFrame", true);
        PetSystem::getInstance()->setNeedToChangePet(false);
        return;
    }
    if (args.get("interactCount").toInteger() > 0 && selected && chargeRuleHolds(*selected, selectedConfig()))
        setShown({"breakOutEventNotify"}, true);
}

void SubordinateInfoFrame::onPetInteractCount(const Value& args) { onRecvInteractCount(args); }

void SubordinateInfoFrame::refreshInteractTips() {
    // Applies the same rule as the update branch of onRecvInteractCount, but takes the count from
    // the hero's property, so it needs no message.
    if (GetHeroProperty("interactCount").toInteger() <= 0 || !isLoaded() || !isVisible()) return;
    const Value* selected = selectedPet();
    if (selected && chargeRuleHolds(*selected, selectedConfig())) setShown({"breakOutEventNotify"}, true);
}

// ---- the questions

void SubordinateInfoFrame::DialogCallBack(bool result, const Value& userData) {
    const Value what = userData.get("what");
    switch (userData.get("ask").toInteger()) {
        case kAskInteractTips:
            if (result) continueToCheckInteract();
            break;
        case kAskAdvice: {
            // Looked up anew, as the pet may be gone by the time of the answer; then, as after a
            // no, the interaction goes on with the pet first chosen.
            const Value last = PetSystem::getInstance()->getPetInfoEntry(what.toInteger());
            if (!result || !last.isTable()) {
                goToInteract(petToInteract);
                break;
            }
            // The last-played pet comes on the stage; nothing is sent.
            petToInteract = selectedPetId = last.get("id");
            // The uid and the index describe the same selection and move together before
            // refreshPetInfo runs; a uid missing from the map leaves the index as it was.
            if (auto it = idToIndex.find(last.get("id").toInteger()); it != idToIndex.end()) currentIndex = it->second;
            refreshPetInfo();
            setShown({"selectedPetActor", "selectedPetShadow"}, true);
            setShown({"heroEnterFrame", "heroLeaveFrame"}, false);
            if (waitForAttack) waitForAttack->stop();
            setShown({"scrollView"}, false);
            if (petList.size() > 1) setArrowsShown(true);
            setShown({"switchBtn"}, false);
            setShown({"switchBtn"}, true);
            // inviteAvailable and dstPetEntry belong to the selected pet. Without this call the
            // next click on the heart would still follow the invite state of the pet that just
            // left the stage.
            checkInviteList(PetSystem::getInstance()->getInviteResult());
            break;
        }
        case kAskYinHun:
            if (result) sendInteract(realClickInteractionBtn, what);
            break;
        // Asked by onInviteBtnClick when the target pet is already owned; a yes goes on to the
        // rate request, a no ends the invite.
        case kAskGotSoul:
            if (result) checkSuccessRate();
            break;
        default: break;
    }
}

// Only the advice gets its own button texts, because its two answers are two ways to go on: yes
// switches to the last-played pet, no continues with the selected one.
void SubordinateInfoFrame::DialogShowCallBack(ConfirmFrame* dialog, const Value& userData) {
    if (!dialog || userData.get("ask").toInteger() != kAskAdvice) return;
    dialog->setOkText(Localize_cns("TASK_PANEL_QIANWANG"));
    dialog->setCancelText(Localize_cns("HU_LUE"));
}

}  // namespace rpg
