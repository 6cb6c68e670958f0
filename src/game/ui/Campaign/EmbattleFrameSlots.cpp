// The formation editor's two views of the working list: the six slots with the placed pets' models
// and the grid of owned pets, and the ways to place, take off and swap a pet.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {

constexpr int kNoScope = 100;
constexpr float kIconSize = 100, kIconStepX = 110, kIconStepY = 112;
constexpr float kOverlayW = 95;

// The sort key of a slot: the pet's attack scope, 100 for an empty slot, an entry without config and
// a config without a scope.
int scopeKey(int64_t entry) {
    if (entry == 0) return kNoScope;
    const Value scope = GetDataRow("PetConfig", entry).get("AttackScope");
    return scope.isNumber() ? static_cast<int>(scope.toInteger()) : kNoScope;
}

// The drag rule: a pet without config or without a scope matches no slot.
std::optional<int64_t> dragScope(int64_t entry) {
    const Value scope = GetDataRow("PetConfig", entry).get("AttackScope");
    if (entry == 0 || !scope.isNumber()) return std::nullopt;
    return scope.toInteger();
}

void playEffect(const char* name) { GameSound::get().playEffect(name); }

}  // namespace

UIPetIconBox* EmbattleFrame::iconBox(int i) const {
    // A far icon is made when asked for, as a guide or a test pointing at it needs it.
    if (petRows_ && icons_.find(i) == icons_.end()) petRows_->ensure(i);
    auto it = icons_.find(i);
    return it == icons_.end() ? nullptr : it->second;
}

int EmbattleFrame::slotOf(const Value& args) {
    const ui::Control* view = ui::controlOf(args["window"]);
    if (!view) return 0;
    for (int s = 1; s <= kSlots; ++s)
        if (view->name() == slotView(s)) return s;
    return 0;
}

// ---- order

void EmbattleFrame::sortArrayList() {
    // Stable: each entry moves forward past every earlier one of a strictly greater key.
    for (size_t i = 1; i < arrayList.size(); ++i)
        for (size_t j = i; j > 0 && scopeKey(arrayList[j - 1]) > scopeKey(arrayList[j]); --j)
            std::swap(arrayList[j - 1], arrayList[j]);
}

// ---- pet list

void EmbattleFrame::setUpPetList() {
    auto* list = elem<ui::ScrollArea>("petList");
    if (!list) return;
    list->setLazyRows({
        .make = [this](int i) { return makeIcon(i); },
        .fill = [this](int i, ui::Control*) { fillIcon(i); },
        .drop = [this](int i, ui::Control*) { dropIcon(i); },
        .indexOf = &EmbattleFrame::iconOfName,
    });
    // The content ends 13 points below the last row's pitch.
    list->lazyRows()->setGrid({5, 2}, kIconStepX, kIconStepY, kListColumns, 13);
    petRows_ = list->lazyRows();
}

ui::Control* EmbattleFrame::makeIcon(int i) {
    auto* list = elem<ui::ScrollArea>("petList");
    if (!list || !list->lazyRows()) return nullptr;
    // The icon is the list's row; the overlay of a disabled pet stands over it as its sibling, and
    // goes with it.
    const ui::Point at = list->lazyRows()->itemPos(i);
    UIPetIconBox* box = UIPetIconBox::New(this, iconName(i), ui::Rect::xywh(at.x, at.y, kIconSize, kIconSize), true);
    box->createIconImageBox(mRootFrame, mElemList, list, true);
    icons_[i] = box;
    ctrlCount = static_cast<int>(icons_.size());
    if (ui::Control* button = mElemList[iconName(i) + "_btn"]) {
        ui_util::SubscribeEvent(button, ui::UiEvent::MouseUp, &EmbattleFrame::onSetPetOnFight, this);
        ui_util::SubscribeEvent(button, ui::UiEvent::MouseDown, &EmbattleFrame::onMouseDown, this);
    }
    using T = ui::ControlType;
    ui_util::CreateElem({{.index_type = T::Label, .name = overlayName(i), .x = at.x, .y = at.y, .w = kOverlayW,
                          .h = kIconSize, .event_name = ui::UiEvent::MouseUp,
                          .fun_index = &EmbattleFrame::onClickEventLabel, .visible = false}},
                        mRootFrame, mElemList, this, list);
    overlays_[i] = ObjectRef(mElemList[overlayName(i)]);
    return box->box();
}

void EmbattleFrame::dropIcon(int i) {
    // The list releases the icon itself.
    if (auto it = icons_.find(i); it != icons_.end()) {
        if (it->second) {
            it->second->forgetControls();
            Delete(it->second);
        }
        icons_.erase(it);
    }
    if (auto it = overlays_.find(i); it != overlays_.end()) {
        if (ui::Control* overlay = ui::controlOf(Value(it->second))) ui_util::ReleaseWindow(overlay);
        overlays_.erase(it);
    }
    ctrlCount = static_cast<int>(icons_.size());
}

// Draws icon i and files what its taps read: the pet it shows, whether it is placed, and the
// message of a disabled pet's overlay.
void EmbattleFrame::fillIcon(int i) {
    UIPetIconBox* box = iconBox(i);
    if (!box || !box->box() || i < 1 || i > static_cast<int>(iconStates_.size())) return;
    const IconState& state = iconStates_[static_cast<size_t>(i - 1)];
    box->setPetIcon(state.entry, PetIconType::PET);
    box->box()->setVisible(true);
    box->box()->setEnabled(state.enabled);
    if (ui::Control* overlay = ui::controlOf(Value(overlays_[i]))) overlay->setVisible(!state.enabled);
    box->setIconChecked(state.checked);
    const std::string icon = iconName(i);
    controlDataTable[icon] = Value(state.entry);
    checkedList[icon] = state.checked;
    if (state.enabled)
        controlDataTable.erase(overlayName(i));
    else
        controlDataTable[overlayName(i)] = state.message;
}

int EmbattleFrame::iconOfName(std::string_view name) { return ui_util::RowOfName(name, "pet_icon_"); }

void EmbattleFrame::refreshPetWindow() {
    controlDataTable.clear();
    checkedList.clear();
    petWindowList.clear();
    iconStates_.clear();
    int used = 0;
    for (const Value& pet : PetSystem::getInstance()->getPetInfoListByStrength()) {
        const int64_t entry = pet.get("entry").toInteger();
        IconState shown;
        shown.entry = entry;
        shown.enabled = true;
        if (generalStateCallback) {
            const Value state = generalStateCallback(listener.get(), entry);
            if (!state.isTable() || !(state.get("visible").isBool() && state.get("visible").asBool())) continue;
            const Value enable = state.get("enable");
            if (enable.isBool() && !enable.asBool()) {
                // Taken out where it stands: no re-sort and no event.
                if (auto at = std::ranges::find(arrayList, entry); at != arrayList.end()) *at = 0;
                shown.enabled = false;
                shown.message = state.get("message");
            }
        }
        shown.checked = shown.enabled && std::ranges::find(arrayList, entry) != arrayList.end();
        petWindowList.push_back({++used, entry});
        iconStates_.push_back(std::move(shown));
    }
    // Only the icons near the view are made and drawn; the others as the list scrolls to them.
    if (auto* list = elem<ui::ScrollArea>("petList"); list && list->lazyRows()) {
        list->lazyRows()->setCount(used);
        list->setContentSize(kListW, std::max(kListH, list->lazyRows()->contentHeight()));
    }
    // The list hides the icons past the count it keeps; their overlays are hidden with them.
    for (auto& [i, overlay] : overlays_)
        if (ui::Control* c = ui::controlOf(Value(overlay)); c && i > used) c->setVisible(false);
}

// ---- slots and total

void EmbattleFrame::refreshArrayWindow(bool ignoreMonologue) {
    for (int s = 1; s <= kSlots; ++s) {
        auto* view = elem<ui::ActorViewer>(slotView(s));
        if (!view) continue;
        const int64_t entry = s <= static_cast<int>(arrayList.size()) ? arrayList[s - 1] : 0;
        if (entry == 0) {
            view->setVisible(false);
            continue;
        }
        Pet*& actor = actorList[s];
        if (!actor) {
            actor = Pet::New();
            actor->setViewerPos(0, -70);
            actor->setDir(4);
            actor->enterViewer(view);
        }
        const std::string model = PetSystem::getInstance()->getPetModel(entry);
        actor->loadModel(model.empty() ? kDefaultModel : model);
        actor->changeAction("idle", 1, true);
        view->setVisible(true);
    }
    if (ui::Control* force = elem("zhanLi"))
        force->setTitle(format(Localize_cns("FIGHT_CAMPAIGN_ZHANLI"), combatForce()));
    if (!ignoreMonologue) refreshPetMonologue();
}

int64_t EmbattleFrame::combatForce() const {
    int64_t total = 0;
    for (int64_t entry : arrayList)
        if (entry != 0) total += PetSystem::getInstance()->getPetInfoEntry(entry).get("combateForce").toInteger();
    return total;
}

void EmbattleFrame::releaseActors() {
    for (auto& [slot, actor] : actorList) {
        if (!actor) continue;
        if (auto* view = elem<ui::ActorViewer>(slotView(slot))) actor->leaveViewer(view);
        Delete(actor);
    }
    actorList.clear();
}

// ---- placing

bool EmbattleFrame::addPetToArray(int64_t entry) {
    for (int64_t& slot : arrayList) {
        if (slot == entry) return false;
        if (slot == 0) {
            slot = entry;
            return true;
        }
    }
    return false;
}

void EmbattleFrame::onSetPetOnFight(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    std::string icon = button->name();
    if (icon.ends_with("_btn")) icon.resize(icon.size() - 4);
    auto shown = controlDataTable.find(icon);
    if (shown == controlDataTable.end()) return;
    const int64_t entry = shown->second.toInteger();
    auto at = std::ranges::find(arrayList, entry);
    if (checkedList[icon] && at != arrayList.end()) {
        *at = 0;
        refreshFrame();
        return;
    }
    if (!addPetToArray(entry)) return;
    sortArrayList();
    FireEvent(EventDefine::PET_EMBATTLE_STATE, PetEmbattleStateEvent::New(entry, true));
    refreshFrame();
}

void EmbattleFrame::onClickEventLabel(const Value& args) {
    const ui::Control* overlay = ui::controlOf(args["window"]);
    if (!overlay) return;
    auto it = controlDataTable.find(overlay->name());
    if (it == controlDataTable.end() || !it->second.isText() || it->second.toString().empty()) return;
    MsgSystem::getInstance()->AddTagTips(it->second.toString());
}

void EmbattleFrame::onClickArrayImb(const Value& args) {
    const int s = slotOf(args);
    if (s == 0 || s > static_cast<int>(arrayList.size()) || arrayList[s - 1] == 0) return;
    const int64_t entry = arrayList[s - 1];
    FireEvent(EventDefine::PET_EMBATTLE_STATE, PetEmbattleStateEvent::New(entry, false));
    arrayList[s - 1] = 0;
    refreshFrame();
}

void EmbattleFrame::onMouseDown(const Value&) { playEffect(SystemSound::effect_btnClick); }

// ---- dragging between slots of one attack scope

void EmbattleFrame::onBeginDrive(const Value& args) {
    const int s = slotOf(args);
    const int64_t entry = s > 0 && s <= static_cast<int>(arrayList.size()) ? arrayList[s - 1] : 0;
    if (entry == 0) {
        args.set("refuse", true);
        return;
    }
    dragSlot_ = s;
    playEffect(SystemSound::effect_itemPick);
    // Nothing but a slot of the same scope takes the drop.
    Value targets = Value::list({});
    int64_t count = 0;
    if (const std::optional<int64_t> scope = dragScope(entry))
        for (int t = 1; t <= kSlots; ++t)
            if (dragScope(arrayList[t - 1]) == scope)
                if (ui::Control* view = elem(slotView(t))) targets.set(Value(++count), Value(static_cast<Object*>(view)));
    args.set("targets", targets);
}

void EmbattleFrame::onEndDrive(const Value& args) {
    const int from = dragSlot_;
    dragSlot_ = 0;
    const ui::Control* target = ui::controlOf(args["target"]);
    if (from == 0 || !target) return;
    int to = 0;
    for (int t = 1; t <= kSlots; ++t)
        if (target->name() == slotView(t)) to = t;
    if (to == 0) return;
    playEffect(SystemSound::effect_itemDrop);
    if (TimerAction* next = timeTickAction()) next->finish();
    std::swap(arrayList[from - 1], arrayList[to - 1]);
    refreshArrayWindow(true);
}

}  // namespace rpg
