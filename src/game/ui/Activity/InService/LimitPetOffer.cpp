/*
 * Holds stateless helpers for the limited-time pet offer: they turn an offer record into discount
 * text, decide what the go button does, and open a pet's card. The caller passes in whether the
 * offer is over.
 */
#include "game/ui/Activity/InService/LimitPetOffer.h"

#include <cmath>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg::limit_pet_offer {

namespace {
constexpr int64_t kLockCampaign = 1005;
}  // namespace

std::string DiscountText(const Value& record) {
    const Value discount = record.get("discount");
    const double factor = discount.isNumber() ? discount.toNumber() : 1.0;
    // Rounded, not truncated: a factor of 0.78 gives 7.8 and is shown as 8, and a record without a
    // discount gives 10.
    return format(Localize_cns("DISCOUNT_INFO"), static_cast<int64_t>(std::lround(factor * 10)));
}

void GoToCircle(bool offerIsOut) {
    MsgSystem* tips = MsgSystem::getInstance();
    // The end of the offer is tested first, so its tip appears even when the recruit circle is
    // still locked.
    if (offerIsOut) {
        tips->AddTagTips(Localize_cns("ACTIVITY_IS_OUT"));
        return;
    }
    if (GuideSystem::getInstance()->isFuncOpen(GuideFuncDefine::FIELD_FUNC_TUJIAN)) {
        recruit_road::AskForCircle();
        return;
    }
    const Value stage = GetDataRow("CampaignConfig", kLockCampaign);
    if (!stage.isTable()) return;
    const Value func = GetDataRow("FuncInfoConfig", GuideFuncDefine::FIELD_FUNC_TUJIAN);
    // The hint names the locked function first and the campaign second, in the order the format
    // text receives them.
    tips->AddTagTips(format(Localize_cns("GUIDE_TIPS_XIAYIGONGNENG"), func.get("name").text(),
                            stage.get("indexName").text()));
}

void OpenPetCard(int64_t entry) {
    auto* card = WngMrg::getInstance()->getWindow<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    if (!card) return;
    PetSystem* pets = PetSystem::getInstance();
    if (pets->isPetExitsInEntry(entry)) {
        // Set before the card is shown, on this path and on the one for a pet not owned.
        card->setUnlockSkill(-1);
        card->showFrameWithPetInfo(pets->getPetInfoEntry(entry));
        return;
    }
    // The way to get it: its own path, or that of the last special-call row naming it.
    std::string path = GetDataRow("PetConfig", entry).get("path").text();
    // The loop has no break, so each further match replaces the path found before it. Without a
    // match the pet's own path stays.
    if (const Table* rows = GetDataTable("SpecialPetToCallConfig").tablePtr())
        for (const auto& [key, row] : *rows)
            if (row.get("entryId").toInteger() == entry) path = row.get("pathToGet").text();
    card->setUnlockSkill(-1);
    card->showFrameWithSpecialPetInfo(pet_records::PetPlaceholderRecord(entry), path);
}

}  // namespace rpg::limit_pet_offer
