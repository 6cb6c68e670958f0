/*
 * Holds the steps the recruit windows share: handing hoop values to the circle, showing it over
 * the hub, reading recruit records and special pets, and sending a hero short of gold to top-up.
 * The circle gets its values before it is pushed, because it draws from them when shown. Windows
 * are looked up by name at each call, and one that is not found is passed over.
 */
#include "game/ui/PetInvite/RecruitRoad.h"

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
#include "game/ui/Common/WngMrg.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "game/ui/PetInvite/SpaceTimeFrame.h"

namespace rpg::recruit_road {

namespace {
const char* const kCircle = "SelectPetToChallengeFrame";
const char* const kHub = "SpaceTimeFrame";
}  // namespace

// Returns null, with nothing set, when the circle's window cannot be had; ShowCircleOverHub goes
// on to the hub even then.
SelectPetToChallengeFrame* SetCircleArgs(const Value& enterHoop) {
    auto* circle = WngMrg::getInstance()->getWindow<SelectPetToChallengeFrame>(kCircle);
    if (!circle) return nullptr;
    std::vector<int64_t> pets;
    const Value list = enterHoop.get("petToShow");
    // Value lists count from 1, so the loop runs up to and including len().
    for (size_t i = 1; i <= list.len(); ++i) pets.push_back(list.get(static_cast<int64_t>(i)).toInteger());
    circle->setQuickRecruitArgs(enterHoop.get("quality"), enterHoop.get("turnCost"), enterHoop.get("freeHoopCount"),
                                std::move(pets), enterHoop.get("freeBattleCount"));
    return circle;
}

void OpenCircleOverHub(BaseWnd& self, const Value& enterHoop, bool hideVisibleCircle, HubOpen hub) {
    self.hideWnd();
    ShowCircleOverHub(enterHoop, hideVisibleCircle, hub);
}

void ShowCircleOverHub(const Value& enterHoop, bool hideVisibleCircle, HubOpen hub) {
    SelectPetToChallengeFrame* circle = SetCircleArgs(enterHoop);
    // A circle already on screen is hidden first, so that the push below shows it afresh with the
    // new values.
    if (hideVisibleCircle && circle && circle->isVisible()) circle->hideWnd();
    if (hub == HubOpen::ByIcon) {
        Icon_OpenLoadedWindows(kHub);
    } else if (BaseWnd* frame = WngMrg::getInstance()->getWindow(kHub)) {
        frame->showWnd();
    }
    // The push is made from the hub, after the hub was opened, so the circle lies over it.
    if (BaseWnd* frame = WngMrg::getInstance()->getWindow(kHub)) frame->pushShowWnd(kCircle);
}

int64_t RecruitsMade(int64_t entry) {
    const Value record = getSaveRecord(opSaveRecordKey::quickRecruitList);
    // With no record table yet, no fight counts as made.
    return record.isTable() ? record.get(entry).toInteger() : 0;
}

std::vector<int64_t> CircleSpecialPets() {
    std::vector<int64_t> pets;
    // The pet is the row's entryId, not the table key. A missing table gives an empty list.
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
    // While the flag is set a raise is passed on, so it is cleared for this one call to move the
    // control itself, then put back as it was.
    const bool passes = control->moveFrontPassThrough();
    control->setMoveFrontPassThrough(false);
    control->moveToFront();
    control->setMoveFrontPassThrough(passes);
}

void LoadRecruitImages() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One image of the file stands for the whole set, so repeated calls load it once.
    if (!ui.images().has("zhaoJiJinDuDi")) ui.images().loadFile("ui/pet_recruit.xml");
}

std::string FundCaption() { return format(Localize_cns("I_HAVE_FUND"), ""); }

void AskForCircle() {
    sendEnterPetRecruitHoop();
}

void SendToTopUp() {
    MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
    if (auto* pay = WngMrg::getInstance()->getWindow<PayFrame>("PayFrame")) pay->showPayFrame(2);
}

}  // namespace rpg::recruit_road
