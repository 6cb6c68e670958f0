/*
 * Leads the recruiting windows to the circle and answers their questions about pets and attempts.
 * The circle first receives its values through SetCircleArgs(), then the hub opens and pushes the
 * circle on top, so the circle has its data before it is shown. The other functions read the save
 * record and config table afresh on each call and keep no state here.
 */
#include "game/ui/Common/RecruitRoad.h"

#include <algorithm>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PayRewards.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg::recruit_road {

namespace {
const char* const kCircle = "SelectPetToChallengeFrame";
const char* const kHub = "SpaceTimeFrame";
}  // namespace

BaseWnd* SetCircleArgs(const Value& enterHoop) {
    WngMrg* wm = WngMrg::getInstance();
    // A falsy result from setEnterHoop counts as no circle, so the operation has to return
    // something truthy for callers to get the window.
    if (!wm->callWindow(kCircle, "setEnterHoop", enterHoop).truthy()) return nullptr;
    return wm->findMadeWindow(kCircle);
}

void OpenCircleOverHub(BaseWnd& self, const Value& enterHoop, bool hideVisibleCircle, HubOpen hub) {
    self.hideWnd();
    ShowCircleOverHub(enterHoop, hideVisibleCircle, hub);
}

void ShowCircleOverHub(const Value& enterHoop, bool hideVisibleCircle, HubOpen hub) {
    BaseWnd* circle = SetCircleArgs(enterHoop);
    // Hidden only after the new values are in, so the show that follows draws them.
    if (hideVisibleCircle && circle && circle->isVisible()) circle->hideWnd();
    if (hub == HubOpen::ByIcon) {
        Icon_OpenLoadedWindows(kHub);
    } else if (BaseWnd* frame = WngMrg::getInstance()->getWindow(kHub)) {
        frame->showWnd();
    }
    // Looked up again because the icon route yields no pointer; without a hub nothing is pushed.
    if (BaseWnd* frame = WngMrg::getInstance()->getWindow(kHub)) frame->pushShowWnd(kCircle);
}

int64_t RecruitsMade(int64_t entry) {
    const Value record = getSaveRecord(opSaveRecordKey::quickRecruitList);
    return record.isTable() ? record.get(entry).toInteger() : 0;
}

std::vector<int64_t> CircleSpecialPets() {
    std::vector<int64_t> pets;
    // A table that is not there gives an empty list, and IsCircleSpecialPet() is then false for
    // every entry.
    if (const Table* rows = GetDataTable("SpecialPetToCallConfig").tablePtr())
        for (const auto& [id, row] : *rows)
            if (row.get("isInFaZhen").toInteger() == 1) pets.push_back(row.get("entryId").toInteger());
    return pets;
}

bool IsCircleSpecialPet(const Value& entry) {
    if (!entry.isNumber()) return false;
    const std::vector<int64_t> pets = CircleSpecialPets();
    return std::find(pets.begin(), pets.end(), entry.toInteger()) != pets.end();
}

void RaiseItself(ui::Control* control) {
    if (!control) return;
    const bool passes = control->moveFrontPassThrough();
    // Pass-through is off just for this one call and then put back as it was, so later raises
    // behave as before.
    control->setMoveFrontPassThrough(false);
    control->moveToFront();
    control->setMoveFrontPassThrough(passes);
}

void LoadRecruitImages() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One image stands for the whole file: if it is present, the file is not loaded again.
    if (!ui.images().has("zhaoJiJinDuDi")) ui.images().loadFile("ui/pet_recruit.xml");
}

std::string FundCaption() { return format(Localize_cns("I_HAVE_FUND"), ""); }

void AskForCircle() {
    sendEnterPetRecruitHoop();
}

void SendToTopUp() {
    MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
    pay_rewards::OpenTopUpAmounts();
}

}  // namespace rpg::recruit_road
