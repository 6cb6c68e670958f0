// The refresh of the selected pet on the pet main screen: bottom row, type, level, force with its
// count-up, bars, stats, tip text, name plate, roster position, intimacy and stars; and the stage
// model with its attack picture.
#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/NumberText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/PetAttackFrame.h"
#include "game/ui/Common/PetLooks.h"
#include "game/ui/Common/PetNumberText.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"


namespace rpg {

namespace {

// The distance word of an attack scope, or null for a scope that has none.
const char* distanceKey(int64_t scope) {
    switch (scope) {
        case 13: return "DISTANCE_NEAR";
        case 18: return "DISTANCE_MID";
        case 25: return "DISTANCE_FAR";
        default: return nullptr;
    }
}

std::string wholeText(double value) { return pet_text::plain(std::floor(value)); }

}  // namespace

std::string SubordinateInfoFrame::typeIconOf(const Value& config) {
    return pet_look::typeIcon(config.get("Type").toInteger());
}

void SubordinateInfoFrame::writeRich(const std::string& name, const std::string& text, const char* color,
                                     const char* font) {
    auto* rich = elem<ui::RichDisplayer>(name);
    if (!rich) return;
    rich->clear();
    rich->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font, .no_change_font = true}));
    rich->scrollToLastRow();
}

// ---- the refresh

void SubordinateInfoFrame::refreshPetInfo() {
    const Value* selected = selectedPet();
    if (!isVisible() || !selected) return;
    const Value pet = *selected;
    placeBottomRow();
    if (ui::Control* notice = mElemList["breakOutEventNotify"]) notice->setVisible(false);
    const Value config = GetDataRow("PetConfig", pet.get("entry"));
    if (!config.isTable()) return;

    if (ui::Control* type = mElemList["petType"]) type->setImage(typeIconOf(config));
    if (ui::Control* level = mElemList["petLevel"]) level->setTitle("LV  " + pet.get("level").toString());
    const char* distance = distanceKey(config.get("AttackScope").toInteger());
    // A scope without a distance word shows the force alone.
    rangeStr = distance ? "  " + Localize_cns("ATTACK_RANGE") + Localize_cns(distance) : "";

    const double force = pet.get("combateForce").toNumber();
    ui::Control* forceLabel = mElemList["petForce"];
    if (!oldForce || (forceLabel && forceLabel->title().empty())) writeForce(MakeLongNumberShort(pet.get("combateForce")));
    else playAnimToSetForce(*oldForce, force);
    oldForce = force;

    const int64_t level = pet.get("level").toInteger();
    if (level < HeroConfig::MAX_LEVEL) {
        setExpProgressBar(pet.get("xp").toNumber(), pet.get("max_xp").toNumber());
    } else {
        const double full = GetDataRow("PlayerExpConfig", HeroConfig::MAX_LEVEL).get("petExp").toNumber() *
                            opPetLevelUpRatio(pet.get("quality").toInteger());
        setExpProgressBar(full, full);
    }
    setQinMiDuProgressBar(pet.get("intimate").toNumber(), config.get("IntimateMax").toNumber());
    refreshAwakeAndBreak(pet);
    if (!refreshTips(pet, config)) return;

    writeRich("value_rd",
              Localize_cns("SHENGMINGSHANGXIAN") + pet_text::plain(pet.get("max_hp").toNumber()) + "#space" +
                  Localize_cns("SHANGHAI") + pet_text::plain(pet.get("attack").toNumber()) + "#space" +
                  Localize_cns("HUJIA") + pet_text::plain(pet.get("defence").toNumber()),
              "navajowhite", "ht_20_lc");
    if (ui::Control* link = mElemList["friendShipLevel"])
        link->setTitle(format(Localize_cns("LEVEL_TO_ACTIVATE"), pet.get("linkageLevel").toInteger()));
    refreshNameAndPlate(pet, config);
    refreshPosition();
    refreshIntimate(pet, config);
    if (pet.get("quality").toInteger() <= opPetQuality::blue) {
        checkInviteList(PetSystem::getInstance()->getInviteResult());
    } else {
        dstPetEntry = 0;
        inviteAvailable = false;
    }
    const int64_t stars = pet.get("activeLevel").toInteger();
    for (int n = 1; n <= 5; ++n)
        if (ui::Control* star = mElemList["starYellow" + std::to_string(n)]) star->setVisible(n <= stars);
    refreshFakePet();
    refreshCircleFriend();
    refreshEquipment();
    refreshSkill();
}

// With the advance preview the row is gift, preview, levelling 20 apart; without it gift and
// levelling 40 apart; centred on the window's width.
void SubordinateInfoFrame::placeBottomRow() {
    const bool preview = checkCanPreviewInvite();
    if (ui::Control* c = mElemList["invitePreviewBtn"]) c->setVisible(preview);
    const std::vector<const char*> row = preview ? std::vector<const char*>{"gift", "invitePreviewBtn", "xianJi"}
                                                 : std::vector<const char*>{"gift", "xianJi"};
    const float gap = preview ? 20 : 40;
    const float n = static_cast<float>(row.size());
    float x = std::floor((kWidth - n * kBottomBtnW - (n - 1) * gap) / 2);
    for (const char* name : row) {
        if (ui::Control* c = mElemList[name]) c->setPos(x, kBottomY);
        x += kBottomBtnW + gap;
    }
}

// A pet of blue quality or below whose PetConfig row has a `Pos` other than -1 may be previewed.
bool SubordinateInfoFrame::checkCanPreviewInvite() const {
    const Value* pet = selectedPet();
    if (!pet) return false;
    return pet->get("quality").toInteger() <= opPetQuality::blue && selectedConfig().get("Pos").toInteger() != -1;
}

void SubordinateInfoFrame::writeForce(const std::string& number) {
    if (ui::Control* c = mElemList["petForce"]) c->setTitle(Localize_cns("ZHANLI") + number + rangeStr);
}

void SubordinateInfoFrame::refreshAwakeAndBreak(const Value& pet) {
    const std::optional<AwakeProgress> progress = getAwakeProgress();
    const double fill = !progress ? 0 : progress->state == 1 ? 1 : progress->count / 6.0;
    if (ui::Control* note = mElemList["awakeLevelNotEnough"]) note->setVisible(progress && awakeNoteShown(*progress));
    setPetAwakeProgressBar(fill);
    if (ui::Control* label = mElemList["awakeButton_label"])
        label->setTitle(format(Localize_cns("AWAKE_PROGRESS"), pet_text::plain(std::round(fill * 10000) / 100)) + "%");

    const Table* levels = GetDataRow("PetBreakConfig", pet.get("entry")).tablePtr();
    const double finalLevel = levels ? static_cast<double>(levels->size()) : 0;
    const double reached = pet.get("breakThroughLevel").toNumber();
    // A pet without break-through levels counts as through them all; no fill divides by 0.
    const double breakFill = reached >= finalLevel ? 1 : std::clamp(reached / finalLevel, 0.0, 1.0);
    setPetBreakThoughProgressBar(breakFill);
    writeRich("currentBreakThroughLevel",
              format(Localize_cns("PET_BREAK_THROUGH_LEVEL"), pet.get("breakThroughLevel").toInteger()), "white",
              "HT_20_cc_stroke_blue");
}

// Whether the task is the one the pet's love chain (TaskHeroConfig) is at.
bool SubordinateInfoFrame::isPetChainTask(int64_t entry, int64_t taskId) {
    if (const Table* chain = GetDataTable("TaskHeroConfig").tablePtr())
        for (const auto& [id, row] : *chain)
            if (row.get("hero").toInteger() == entry && row.get("curTask").toInteger() == taskId) return true;
    return false;
}

// The tip in the heart: the pet's conversation line, or its love task's text while the hero holds
// a task of its chain. False when a task has no TaskConfig row, which ends the refresh.
bool SubordinateInfoFrame::refreshTips(const Value& pet, const Value& config) {
    const int64_t entry = pet.get("entry").toInteger();
    std::string tip =
        GetDataRow("PetConversationConfig", entry).get(pet.get("conversationEventId")).get("tips").text();
    taskList = TaskSystem::getInstance()->getSortAllTaskIdList();
    if (const Table* tasks = taskList.tablePtr())
        for (const auto& [unused, task] : *tasks) {
            const Value taskId = task.get("taskId");
            if (taskId.isNil()) continue;
            if (!GetDataRow("TaskConfig", taskId).isTable()) {
                Log::Error("SubordinateInfoFrame.onInteractionBtnClick the taskRef is empty:%d", taskId.toInteger());
                return false;
            }
            if (isPetChainTask(entry, taskId.toInteger())) {
                tip = config.get("LoveTask").text();
                if (ui::Control* notice = mElemList["breakOutEventNotify"]) notice->setVisible(true);
            }
        }
    writeRich("tips", tip, "white", "ht_20_lc");
    return true;
}

// The name in its quality colour, centred, on a plate as wide as the name (at least 80) and 26 more
// on each side, 57 high, its top 14 above the name's.
void SubordinateInfoFrame::refreshNameAndPlate(const Value& pet, const Value& config) {
    const pet_look::Quality look = pet_look::quality(config.get("Quality").toInteger());
    writeRich("petName", pet.get("name").text(), look.color, "ht_24_cc");
    auto* name = elem<ui::RichDisplayer>("petName");
    ui::Control* plate = mElemList["petQuality"];
    if (!name || !plate) return;
    // The layout is measured whether or not the name shows (list mode hides it).
    const float width = std::max(name->layoutWidth(), 80.0f) + 52;
    plate->setSize(width, 57);
    plate->setPos(std::floor((kWidth - width) / 2), name->y() - 14);
    plate->setImage(pet_look::plate(config.get("Quality").toInteger(), config.get("special").toInteger()));
}

// "3/12" with the position larger in navajowhite, centred 4 left of the middle, on a plate 16 wider
// on each side.
void SubordinateInfoFrame::refreshPosition() {
    writeRich("pos", "#navajowhite24" + std::to_string(currentIndex) + "#rf/" + std::to_string(petList.size()),
              "darksalmon", "ht_20_cc");
    auto* pos = elem<ui::RichDisplayer>("pos");
    ui::Control* plate = mElemList["posBG"];
    if (!pos || !plate) return;
    const float width = pos->layoutWidth();
    pos->setSize(width, pos->height());
    pos->setPos(std::floor((kWidth - width) / 2) - 4, pos->y());
    plate->setSize(width + 32, 25);
    plate->setPos(pos->x() - 16, pos->y());
}

void SubordinateInfoFrame::refreshIntimate(const Value& pet, const Value& config) {
    writeRich("petIntimate",
              Localize_cns("QINMIDU") + pet.get("intimate").toString() + "/" + config.get("IntimateMax").toString(),
              "darksalmon", "ht_18_cc");
    auto* text = elem<ui::RichDisplayer>("petIntimate");
    ui::Control* plate = mElemList["intimateBG"];
    if (!text || !plate) return;
    const float width = text->layoutWidth();
    plate->setSize(width + 32, plate->height());
    plate->setPos(text->x() + std::floor((text->width() - width) / 2) - 16, plate->y());
}

// ---- the force count-up

void SubordinateInfoFrame::playAnimToSetForce(double begin, double end) {
    if (forceCountUp && forceCountUp->timerId && Timer::getInstance()->isRunning(forceCountUp->timerId))
        Timer::getInstance()->killTimer(forceCountUp->timerId);
    forceCountUp = CountUp{.elapsed = 0, .total = kCountUpMs, .begin = begin, .end = end, .step = (end - begin) / kCountUpMs};
    forceCountUp->timerId = Timer::getInstance()->setTimer(&SubordinateInfoFrame::playForceUpdate, this, kCountUpTickMs);
}

void SubordinateInfoFrame::playForceUpdate(double elapsedMs) {
    if (!forceCountUp) return;
    forceCountUp->elapsed += elapsedMs;
    if (forceCountUp->elapsed >= forceCountUp->total) {
        finishCountUp();
        return;
    }
    writeForce(wholeText(forceCountUp->begin + forceCountUp->step * forceCountUp->elapsed));
}

// A running count-up writes its final text at once and stops.
void SubordinateInfoFrame::finishCountUp() {
    if (!forceCountUp) return;
    const CountUp done = *forceCountUp;
    forceCountUp.reset();
    if (done.timerId && Timer::getInstance()->isRunning(done.timerId)) Timer::getInstance()->killTimer(done.timerId);
    writeForce(wholeText(done.end));
}

// ---- the stage model

void SubordinateInfoFrame::refreshFakePet() {
    const Value* pet = selectedPet();
    const Value config = selectedConfig();
    if (!pet || !config.isTable()) return;
    initPlayers();
    firstPlayer->loadModel(PetSystem::getInstance()->getPetModel(pet->get("entry").toInteger()));
    firstPlayer->changeAction("idle", 1, true);
    firstPlayer->setDirection(currentDir);
    if (auto* view = elem<ui::ActorViewer>("selectedPetActor")) firstPlayer->enterViewer(view);
    if (!listMode_) showInteractPanel();
    if (waitForAttack) waitForAttack->run();
}

// The pet's attack picture, also during a switch; nothing in review mode.
void SubordinateInfoFrame::onClickForAttack(const Value&) {
    const Value* pet = selectedPet();
    if (GAME_FRESH || !pet) return;
    if (auto* attack = WngMrg::getInstance()->getWindow<PetAttackFrame>("PetAttackFrame")) attack->showAttack(*pet);
}

}  // namespace rpg
