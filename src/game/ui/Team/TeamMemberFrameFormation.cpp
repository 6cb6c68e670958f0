// The team room's formation: the six shared slots as pet models with the team's fight total, and
// the captain's drags between slots of one attack range. The room sends the move and waits for the
// team logic's new queue; nothing moves here by itself.
#include <optional>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/TipServices.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Team/TeamMemberFrame.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kFormX = 20, kFormY = 100, kFormW = 600, kFormH = 365;
constexpr float kFormSlotW = 140, kFormSlotH = 180;
// Offsets inside the formation window, indexed by slot number minus 1. Slots 1 to 3 form one wedge
// and 4 to 6 the same wedge 290 points further left: slot 2 stands at x 445, slot 5 at 155.
constexpr ui::Point kFormSlotPos[TeamMemberFrame::kSlots] = {{300, -45}, {445, 55}, {300, 155},
                                                         {10, -45},  {155, 55}, {10, 155}};

// The drag handlers read the slot number back out of this name with RowOfName, so the prefix here
// and the one they pass must stay the same.
std::string formSlotName(int s) { return "teamMember_heroWindow" + std::to_string(s); }
std::string formViewName(int s) { return formSlotName(s) + "_actorview"; }

// The attack range of a pet with a PetConfig row (0 when the row has none), or nothing.
std::optional<int64_t> scopeOf(int64_t entry) {
    // Entry 0 marks an empty slot. It yields nothing rather than 0, so an empty slot can't match a
    // pet whose range is 0.
    if (entry == 0) return std::nullopt;
    const Value row = GetDataRow("PetConfig", entry);
    if (!row.isTable()) return std::nullopt;
    return row.get("AttackScope").toInteger();
}
}  // namespace

void TeamMemberFrame::buildFormation() {
    std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = "teamMember_heroWindow", .x = kFormX, .y = kFormY, .w = kFormW, .h = kFormH},
    };
    // Each slot window comes before the label and viewer that name it as parent. The drag events
    // sit on the viewer, one level below the slot window, which is why the handlers look at the
    // parent's name.
    for (int s = 1; s <= kSlots; ++s) {
        const ui::Point p = kFormSlotPos[s - 1];
        controls.push_back({.index_type = T::Window, .name = formSlotName(s), .parent = "teamMember_heroWindow", .x = p.x,
                            .y = p.y, .w = kFormSlotW, .h = kFormSlotH, .overflow = true});
        controls.push_back({.index_type = T::Label, .name = formSlotName(s) + "_num", .parent = formSlotName(s), .x = 10,
                            .y = 120, .w = 60, .h = 50, .image = "zhanWei_" + std::to_string(s),
                            .touchPassThrough = true});
        controls.push_back({.index_type = T::ActorViewer, .name = formViewName(s), .parent = formSlotName(s), .x = 15, .y = 0,
                            .w = kFormSlotW, .h = kFormSlotH, .event_name = E::DragBegin,
                            .fun_index = &TeamMemberFrame::onDragBegin, .messageFlag = ui::MSG_ALL_MOUSE,
                            .overflow = true,
                            .more_events = {{E::Drop, &TeamMemberFrame::onDrop},
                                            {E::DragEnd, &TeamMemberFrame::onDragEnd}}});
    }
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    for (int s = 1; s <= kSlots; ++s)
        if (ui::Control* view = mElemList[formViewName(s)]) view->setDropMarkImage("keTuoDongDi");
}

void TeamMemberFrame::releaseModels() {
    for (auto& [actor, view] : playerList) {
        if (!actor) continue;
        // The actor leaves its viewer before it is deleted, so the viewer isn't left with a dead
        // model; clearing the list afterwards keeps a second call from deleting it twice.
        if (view) actor->leaveViewer(view);
        Delete(actor);
    }
    playerList.clear();
}

void TeamMemberFrame::refreshHereWindow() {
    // Everything is rebuilt from the queue: the old models go first, and a slot missing from the
    // queue stays at entry 0, which onDragBegin refuses to pick up.
    releaseModels();
    savePetEntryList.fill(0);
    int64_t total = 0;
    const Value queue = teamInfo.get("teamDefenseQueue");
    if (queue.isTable())
        for (const auto& [key, slot] : *queue.tablePtr()) {
            // The queue's key is the slot number: key 4 fills teamMember_heroWindow4_actorview and
            // savePetEntryList[3]. Field 2 is the pet's entry, field 5 its share of the fight
            // total.
            const int64_t s = key.toInteger();
            const int64_t entry = slot.get(2).toInteger();
            if (entry == 0) continue;
            if (s < 1 || s > kSlots) {
                Log::Error("TeamMemberFrame formation slot %d outside 1 to 6, skipped", s);
                continue;
            }
            auto* view = elem<ui::ActorViewer>(formViewName(static_cast<int>(s)));
            if (!view) continue;
            Player* actor = Player::New();
            actor->loadModel(PetSystem::getInstance()->getPetModel(entry));
            actor->changeAction("idle", 1, true);
            actor->setPositionXY(0, -80);
            actor->enterViewer(view);
            actor->setDir(3);
            playerList.emplace_back(actor, view);
            total += slot.get(5).toInteger();
            savePetEntryList[static_cast<size_t>(s - 1)] = entry;
        }
    if (ui::Control* label = elem("total_fight"))
        label->setTitle(Localize_cns("TEAM_TEXT_ZHANDOULI") + ":" + std::to_string(total));
}

void TeamMemberFrame::onDragBegin(const Value& args) {
    ui::Control* view = ui::controlOf(args["window"]);
    const int s = view && view->parent() ? ui_util::RowOfName(view->parent()->name(), "teamMember_heroWindow") : 0;
    // The range test must stand before the array read. Only the player with playerSelfIndex 1 may
    // drag, and a refusal goes back through args before dragSlot_ is set.
    if (s < 1 || s > kSlots || savePetEntryList[static_cast<size_t>(s - 1)] == 0 || playerSelfIndex != 1) {
        args.set("refuse", true);
        return;
    }
    dragSlot_ = s;
    GameSound::get().playEffect(SystemSound::effect_itemPick);
    Value targets = Value::table();
    // With ranges 1, 2, 1 in slots 1 to 3, dragging slot 1 offers views 1 and 3; the dragged slot
    // itself is among them. A pet with no PetConfig row gets an empty target list.
    if (const std::optional<int64_t> scope = scopeOf(savePetEntryList[static_cast<size_t>(s - 1)]))
        for (int t = 1; t <= kSlots; ++t)
            if (scopeOf(savePetEntryList[static_cast<size_t>(t - 1)]) == scope)
                if (ui::Control* target = elem(formViewName(t))) targets.push(Value(static_cast<Object*>(target)));
    args.set("targets", targets);
}

void TeamMemberFrame::onDrop(const Value& args) {
    const ui::Control* target = ui::controlOf(args["target"]);
    const int from = dragSlot_;
    // A zero dragSlot_ means no accepted drag is under way. It stays set here; onDragEnd clears
    // it.
    if (!target || !target->parent() || from == 0) return;
    const int to = ui_util::RowOfName(target->parent()->name(), "teamMember_heroWindow");
    if (to < 1 || to > kSlots) return;
    sendTeamQueue(ConfigTeamQueue::MOVE, {from, to});
}

void TeamMemberFrame::onDragEnd(const Value&) {
    // A refused drag never set dragSlot_, so it ends without the drop sound.
    if (dragSlot_ == 0) return;
    dragSlot_ = 0;
    GameSound::get().playEffect(SystemSound::effect_itemDrop);
}

}  // namespace rpg
