// The growth side of the pet main screen: the four progress pictures, the awakening progress of the
// selected pet, and the entries to the attribute sheet, levelling, the awakening preview and the
// break-through window. (The stage model and the attack picture sit with the refresh.)
#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Pet/AbilityInfoFrame.h"
#include "game/ui/Pet/AwakePreviewFrame.h"
#include "game/ui/Pet/BreakThroughFrame.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"

namespace rpg {

namespace {

// The hero level from which a pet may be levelled.
constexpr int64_t kLevellingHeroLevel = 6;
// The parts an awakening step needs.
constexpr int kAwakeParts = 6;

// Whether the player holds the first option (item entry, equipment quality) of a part at least once.
bool holdsFirstOption(const Value& part) {
    const Value option = part.get(1);
    if (!option.isTable()) return false;
    return ItemSystem::getInstance()->ItemCount(option.get(1), option.get(2), "equal") > 0;
}

}  // namespace

// ---- progress pictures and awakening

// The step after the pet's current one decides; a pet without such a step, like one whose next
// step is the `ultimate` one, counts as completely awakened.
std::optional<SubordinateInfoFrame::AwakeProgress> SubordinateInfoFrame::getAwakeProgress() const {
    const Value* pet = selectedPet();
    if (!pet) return std::nullopt;
    const Value step =
        GetDataRow("PetAwakeAdvanceConfig", pet->get("entry")).get(pet->get("activeLevel").toInteger() + 1);
    if (!step.isTable() || step.get("ultimate").toInteger() == 1)
        return AwakeProgress{.state = 1, .count = kAwakeParts, .levelEnough = false};
    AwakeProgress progress;
    const Value parts = step.get("equip");
    for (int64_t k = 1; k <= kAwakeParts; ++k)
        if (holdsFirstOption(parts.get(k))) ++progress.count;
    progress.levelEnough = pet->get("level").toInteger() >= step.get("level").toInteger();
    return progress;
}

// The red note shows only for an incomplete awakening with all six parts held and too low a level.
bool SubordinateInfoFrame::awakeNoteShown(const AwakeProgress& progress) const {
    return progress.state == 0 && progress.count == kAwakeParts && !progress.levelEnough;
}

// No fraction divides by a maximum of 0 or below: the experience bar is then drawn full (the top
// level), the heart empty.
void SubordinateInfoFrame::setExpProgressBar(double exp, double maxExp) {
    image_set::setBoxProgress(mElemList["jingYanBar"], "buXiaJingYandi3", "buXiaJingYantiao3", maxExp > 0 ? exp / maxExp : 1,
                        false);
}
void SubordinateInfoFrame::setQinMiDuProgressBar(double qinMiDu, double maxQinMiDu) {
    image_set::setBoxProgress(mElemList["interactionBtn"], "huDong_xinDi", "huDong_xin",
                        maxQinMiDu > 0 ? qinMiDu / maxQinMiDu : 0, true);
}
void SubordinateInfoFrame::setPetAwakeProgressBar(double progress) {
    image_set::setBoxProgress(mElemList["awakeButton"], "zb_juxing_1", "zb_juxing_0", progress, true);
}
void SubordinateInfoFrame::setPetBreakThoughProgressBar(double progress) {
    image_set::setBoxProgress(mElemList["breakThroughButton"], "btn_tupo_2", "btn_tupo_1", progress, true);
}

// ---- growth entries
// The attribute, levelling, awakening and break-through buttons do nothing while a switch runs or
// without a selected pet.

void SubordinateInfoFrame::onCheckAbilityInfoBtnClick(const Value&) {
    const Value* pet = selectedPet();
    if (petIsRunning || !pet) return;
    if (auto* sheet = WngMrg::getInstance()->getWindow<AbilityInfoFrame>("AbilityInfoFrame"))
        sheet->setSubordinateId(pet->get("id"));
    pushShowWnd("AbilityInfoFrame", false);
}

// The first rule that holds: the hero below level 6, the pet at the level cap (before the hero's
// level, so a hero at the cap too gets this tip), the pet at the hero's level (the item-source guide
// for the hero's level, which hides this screen and shows it again), else the levelling window.
void SubordinateInfoFrame::onImmolationBtnClick(const Value&) {
    const Value* pet = selectedPet();
    if (petIsRunning || !pet) return;
    const int64_t heroLevel = GetHeroPropertyInfo().get("level").toInteger();
    const int64_t level = pet->get("level").toInteger();
    if (heroLevel < kLevellingHeroLevel) {
        MsgSystem::getInstance()->AddTagTips(format(Localize_cns("PET_HUDONG_TIPS"), kLevellingHeroLevel));
        return;
    }
    if (level == HeroConfig::MAX_LEVEL) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("PET_LEVEL_MAX"));
        return;
    }
    if (level == heroLevel) {
        item_guide::open(Value::list({Value("hero_level")}), Value("SubordinateInfoFrame"));
        PetSystem::getInstance()->setNeedToChangePet(false);
        return;
    }
    if (auto* levelling = WngMrg::getInstance()->getWindow<ImmolationFrame>("ImmolationFrame")) {
        levelling->setSubordinateId(pet->get("id"), Value());
        levelling->loadWnd();
        levelling->ShowAction();
    }
    pushShowWnd("ImmolationFrame", false);
    PetSystem::getInstance()->setNeedToChangePet(false);
}

// The preview of the pet's next awakening step, its model idling and facing as on this stage.
void SubordinateInfoFrame::onTouchAwakeSkillInfo(const Value&) {
    const Value* pet = selectedPet();
    if (petIsRunning || !pet) return;
    if (auto* preview = WngMrg::getInstance()->getWindow<AwakePreviewFrame>("AwakePreviewFrame")) {
        preview->setPetEntry(pet->get("entry"));
        preview->setPetId(pet->get("id"));
        preview->setOpenType(1);
        preview->setNextLevel(0);
        preview->setPetDir(currentDir);
    }
    pushShowWnd("AwakePreviewFrame");
    PetSystem::getInstance()->setNeedToChangePet(false);
}

void SubordinateInfoFrame::onPetBreakThoughClick(const Value&) {
    const Value* pet = selectedPet();
    if (petIsRunning || !pet) return;
    if (auto* breakThrough = WngMrg::getInstance()->getWindow<BreakThroughFrame>("BreakThroughFrame"))
        breakThrough->setPetEntry(pet->get("entry"));
    pushShowWnd("BreakThroughFrame");
    PetSystem::getInstance()->setNeedToChangePet(false);
}

}  // namespace rpg
