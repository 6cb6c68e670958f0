// The invite (advance) entry and the gift entry of the pet main screen: whether the heart runs the
// invite, the rate request and the fate invite window, and the gift window.
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/GiveGiftFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "game/ui/PetInvite/FateInviteFrame.h"

namespace rpg {

namespace {
// The stage the player clears to open the gift window.
constexpr int kGiftStage = 1010;
}  // namespace

void SubordinateInfoFrame::checkInviteList(const Value& inviteList) {
    const Value* selected = selectedPet();
    if (!selected) return;
    const Value pet = *selected;
    const Value entry = pet.get("entry");
    const Value target = inviteList.get(entry);
    if (!target.isNumber() || target.toInteger() == 0) {
        dstPetEntry = 0;
        inviteAvailable = false;
        return;
    }
    inviteAvailable = true;
    const Value step = GetDataRow("PetAdvanceConfig", entry).get(target);
    if (step.isTable() && pet.get("level").toInteger() < step.get("level").toInteger()) {
        dstPetEntry = 0;
        inviteAvailable = false;
        return;
    }
    // In list mode the target waits for the next call in card mode.
    if (isListMode()) return;
    setShown({"breakOutEventNotify"}, true);
    dstPetEntry = target.toInteger();
    writeRich("tips", selectedConfig().get("Invite").text(), "white", "ht_20_lc");
}

void SubordinateInfoFrame::onInviteBtnClick() {
    if (PetSystem::getInstance()->isPetExitsInEntry(dstPetEntry)) {
        MsgSystem::getInstance()->ConfirmDialog(Localize_cns("GOT_SOUL_TIPS"), this, Value::record({{"ask", static_cast<int>(kAskGotSoul)}}));
        return;
    }
    checkSuccessRate();
}

void SubordinateInfoFrame::checkSuccessRate() {
    const Value* selected = selectedPet();
    if (!selected) return;
    PetInteractAnswers::getInstance()->askSuccessRate(selected->get("id").toInteger(), false);
}

void SubordinateInfoFrame::onRecvSuccessRate(const Value& args) {
    successRate = args.get("successRate").toNumber();
    gotoInvitePet();
}

void SubordinateInfoFrame::onSuccessRateUpdate(const Value& args) { onRecvSuccessRate(args); }

void SubordinateInfoFrame::gotoInvitePet() {
    const Value* selected = selectedPet();
    auto* invite = WngMrg::getInstance()->getWindow<FateInviteFrame>("FateInviteFrame");
    if (!selected || !invite) return;
    invite->setDstPetEntry(dstPetEntry);
    invite->setSubordinateId(selected->get("id"));
    invite->setSuccessRate(successRate);
    pushShowWnd("FateInviteFrame", false);
    PetSystem::getInstance()->setNeedToChangePet(false);
}

// Acts during a pet switch too.
void SubordinateInfoFrame::onGiftBtnClick(const Value&) {
    const Value* selected = selectedPet();
    if (!selected) return;
    if (!CampaignSystem::getInstance()->isCampaignPass(kGiftStage)) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("SEND_GIFT_LIMIT"));
        return;
    }
    if (auto* gift = WngMrg::getInstance()->getWindow<GiveGiftFrame>("GiveGiftFrame"))
        gift->showWidthPetUId(selected->get("id"));
    PetSystem::getInstance()->setNeedToChangePet(false);
}

void SubordinateInfoFrame::onGiftClick(const Value& args) { onGiftBtnClick(args); }

}  // namespace rpg
