// The pet main screen's resonance effects (the glow behind the four slots and the resonance button,
// the one-turn flash over the slots, the bobbing resonance button) and its three side entries: the
// resonance window, the linkage window and the advance preview.
#include <string>
#include <vector>

#include "game/logic/kit/Actions.h"
#include "game/logic/systems/PetEquipSlots.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/EquipResonanceFrame.h"
#include "game/ui/Pet/PetLinkageFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "game/ui/PetInvite/InvitePreviewFrame.h"

namespace rpg {

namespace {

// At scale 0.6 a glow of 256 comes to about 154 across on a slot, at 0.8 to about 205 on the
// button.
constexpr float kGlowSize = 256, kGlowSlotScale = 0.6f, kGlowButtonScale = 0.8f;
constexpr float kFlashW = 221, kFlashH = 238, kFlashScale = 0.9f;

// Every action of the list, made with one maker per index.
template <class Make>
std::vector<RotateAction*> rotations(const std::vector<ui::Control*>& frames, Make make) {
    // The result keeps the order of the frames, so the action at an index turns the frame at the
    // same index.
    std::vector<RotateAction*> actions;
    for (ui::Control* frame : frames) actions.push_back(make(frame));
    return actions;
}

// The list is taken by reference and emptied, so the member it stands for keeps no pointer to a
// deleted action.
void deleteAll(std::vector<RotateAction*>& actions) {
    for (RotateAction* a : actions)
        if (a) Delete(a);
    actions.clear();
}

}  // namespace

// ---- the effects, made with the window's controls

void SubordinateInfoFrame::makeResonanceEffects() {
    // Starting from empty lists lets this run again: the frame lists below are appended to and the
    // actions are overwritten, so a second run would otherwise double the frames and lose the old
    // actions undeleted.
    releaseResonanceEffects();
    ui::Control* area = mElemList["equipInfoWnd"];
    ui::Control* button = mElemList["resonanceBtnFrame"];
    if (!area || !button) return;
    // Centres inside the area: the four slots, then the resonance button (a frame of its own).
    std::vector<ui::Point> centres;
    // The way over screen coordinates works whatever parent a control has; the result is in the
    // area's own coordinates, which the glows and flashes need as its children.
    auto centreOf = [area](const ui::Control* c) {
        return area->screenToLocal(c->localToScreen({c->width() / 2, c->height() / 2}));
    };
    for (const PetEquipSlot& slot : kPetEquipSlots)
        if (ui::Control* icon = mElemList[std::string(slot.prefix) + "_icon"]) centres.push_back(centreOf(icon));
    // All slots or none: with one icon missing, the indices below would no longer tell the slots
    // from the button. The lists then stay empty, and the effect operations loop over nothing.
    if (centres.size() != kPetEquipSlots.size()) return;
    centres.push_back(centreOf(button));

    using T = ui::ControlType;
    std::vector<ElemInfo> glows, flashes;
    for (size_t i = 0; i < centres.size(); ++i) {
        // A centre at x 300 puts the left edge at 300 - 128 = 172. The names count from 1 while
        // the index counts from 0.
        glows.push_back({.index_type = T::Label, .name = "resonanceEffectPic_" + std::to_string(i + 1),
                         .parent = "equipInfoWnd", .x = centres[i].x - kGlowSize / 2, .y = centres[i].y - kGlowSize / 2,
                         .w = kGlowSize, .h = kGlowSize, .image = "flashlight_1", .visible = false,
                         .touchPassThrough = true, .overflow = true});
        // The last centre is the button's, which gets a glow but no flash.
        if (i < kPetEquipSlots.size())
            flashes.push_back({.index_type = T::Label, .name = "resonanceLightEffectPic_" + std::to_string(i + 1),
                               .parent = "equipInfoWnd", .x = centres[i].x - kFlashW / 2,
                               .y = centres[i].y - kFlashH / 2, .w = kFlashW, .h = kFlashH, .image = "flashlight_0",
                               .visible = false, .touchPassThrough = true, .overflow = true});
    }
    // The flashes are created only after the slot parts have come to the front again, so they end
    // up above the slots and the glows below.
    ui_util::CreateElem(glows, mRootFrame, mElemList, this);
    // The glows lie behind the slots: everything else of the area comes to the front again.
    std::vector<ui::Control*> slotParts;
    // The parts are collected first, because moving a child to the front while walking the area's
    // children could change the list under the loop.
    for (ui::Control* c : area->children())
        if (c->name().rfind("resonanceEffectPic_", 0) != 0) slotParts.push_back(c);
    // Moving them one after another in their old order keeps their stacking among themselves.
    for (ui::Control* c : slotParts) c->moveToFront();
    ui_util::CreateElem(flashes, mRootFrame, mElemList, this);
    for (size_t i = 0; i < centres.size(); ++i) {
        ui::Control* glow = mElemList["resonanceEffectPic_" + std::to_string(i + 1)];
        glow->setScale(i < kPetEquipSlots.size() ? kGlowSlotScale : kGlowButtonScale);
        resonanceEffectFrames.push_back(glow);
        if (i >= kPetEquipSlots.size()) continue;
        ui::Control* flash = mElemList["resonanceLightEffectPic_" + std::to_string(i + 1)];
        flash->setScale(kFlashScale);
        resonanceLightEffectFrames.push_back(flash);
    }
    // A glow turns without end: each turn starts the next.
    resonanceEffectActions = rotations(resonanceEffectFrames, [this](ui::Control* frame) {
        // A full turn ends in the position it began in, so the restart shows no jump. The handler
        // gets the finished action as its second argument and runs that same one again.
        return RotateAction::New(frame, kGlowTurnMs, Value::record({{"angle", -360}}),
                                 ActionHandler([](Object*, Object* self) { static_cast<RotateAction*>(self)->run(); }),
                                 this);
    });
    // A flash is one turn: the first to end hides all four.
    resonanceLightEffectActions = rotations(resonanceLightEffectFrames, [this](ui::Control* frame) {
        return RotateAction::New(frame, kFlashTurnMs, Value::record({{"angle", 360}}),
                                 ActionHandler([](Object* owner, Object*) {
                                     auto* self = static_cast<SubordinateInfoFrame*>(owner);
                                     // All four turns start together in resonanceFlash with the
                                     // same duration, so stopping the others at the first end cuts
                                     // off next to nothing.
                                     for (RotateAction* a : self->resonanceLightEffectActions) a->stop();
                                     for (ui::Control* f : self->resonanceLightEffectFrames) f->setVisible(false);
                                 }),
                                 this);
    });
    // The bob: up, then down, then up again.
    auto bob = [this, button](float fromY, float toY, MoveAction** next) {
        // `next` is the address of the member, not its value: the up action is made while the down
        // action does not exist yet, so the partner is looked up only when a move ends.
        return MoveAction::New(button, kBobMs,
                               Value::record({{"startX", kResonanceRestX}, {"startY", fromY}, {"endX", kResonanceRestX},
                                              {"endY", toY}, {"moveType", "inertional"}}),
                               ActionHandler([next](Object*, Object* self) {
                                   static_cast<MoveAction*>(self)->stop();
                                   if (*next) (*next)->run();
                               }),
                               this);
    };
    // Each move starts at the height where the other ends, so the button does not jump between the
    // two.
    resonanceBtnUpAction = bob(kResonanceRestY, kResonanceRestY - kResonanceBob, &resonanceBtnDownAction);
    resonanceBtnDownAction = bob(kResonanceRestY - kResonanceBob, kResonanceRestY, &resonanceBtnUpAction);
}

// Deletes the actions but only forgets the frames, which stay in the window as controls.
void SubordinateInfoFrame::releaseResonanceEffects() {
    deleteAll(resonanceEffectActions);
    deleteAll(resonanceLightEffectActions);
    // The loop goes over the addresses of the two members so that it can null them; the bob
    // operations test for null before use.
    for (MoveAction** m : {&resonanceBtnUpAction, &resonanceBtnDownAction}) {
        if (*m) Delete(*m);
        *m = nullptr;
    }
    resonanceEffectFrames.clear();
    resonanceLightEffectFrames.clear();
}

// ---- effect operations

void SubordinateInfoFrame::resonanceGlowOn(const std::string& picture) {
    // The picture is set on every call, so the glow can change its look while it turns; the turn
    // itself goes on undisturbed, because a running action is not started again.
    for (ui::Control* f : resonanceEffectFrames) {
        f->setImage(picture);
        f->setVisible(true);
    }
    for (RotateAction* a : resonanceEffectActions)
        if (!a->isRunning()) a->run();
}

void SubordinateInfoFrame::resonanceGlowOff() {
    // The frames stay as controls, hidden until the next resonanceGlowOn.
    for (RotateAction* a : resonanceEffectActions) a->stop();
    for (ui::Control* f : resonanceEffectFrames) f->setVisible(false);
}

void SubordinateInfoFrame::resonanceFlash() {
    // Nothing here hides the frames again; the end handler of the turns does that.
    for (ui::Control* f : resonanceLightEffectFrames) f->setVisible(true);
    for (RotateAction* a : resonanceLightEffectActions) a->run();
}

void SubordinateInfoFrame::resonanceBobOn() {
    // Only one half of the bob runs at a time, so both are asked: asking for the upward one alone
    // would start it in the middle of a downward move.
    const bool bobbing = (resonanceBtnUpAction && resonanceBtnUpAction->isRunning()) ||
                         (resonanceBtnDownAction && resonanceBtnDownAction->isRunning());
    if (!bobbing && resonanceBtnUpAction) resonanceBtnUpAction->run();
}

void SubordinateInfoFrame::resonanceBobOff() {
    for (MoveAction* m : {resonanceBtnUpAction, resonanceBtnDownAction})
        if (m) m->stop();
    // A stopped move leaves the button somewhere on its way, so it is put back to the rest
    // position from which the next bob starts.
    if (ui::Control* button = mElemList["resonanceBtnFrame"]) button->setPos(kResonanceRestX, kResonanceRestY);
}

void SubordinateInfoFrame::stopResonanceEffects() {
    resonanceGlowOff();
    // A stopped flash is hidden here by hand rather than left to the end of its turn.
    for (RotateAction* a : resonanceLightEffectActions) a->stop();
    for (ui::Control* f : resonanceLightEffectFrames) f->setVisible(false);
    resonanceBobOff();
}

// ---- entries

void SubordinateInfoFrame::onOpenEquipResonanceFrame() {
    const Value* pet = selectedPet();
    // While two models run for an arrow switch the window does not open.
    if (petIsRunning || !pet) return;
    if (auto* w = WngMrg::getInstance()->getWindow<EquipResonanceFrame>("EquipResonanceFrame")) {
        w->loadWnd();
        w->showWithPetInfo(*pet);
    }
}

void SubordinateInfoFrame::onPetLinkageBtnClick() {
    const Value* pet = selectedPet();
    if (!pet) return;
    // refreshFrame asks for this flag: while it is unset, the refresh keeps the pet selected by id
    // instead of jumping to a remembered entry.
    PetSystem::getInstance()->setNeedToChangePet(false);
    if (auto* w = WngMrg::getInstance()->getWindow<PetLinkageFrame>("PetLinkageFrame")) {
        w->loadWnd();
        w->setReturnType(PetLinkageFrame::kPlain);
        w->showWithPetEntry(pet->get("entry").toInteger(), 1);
    }
}

void SubordinateInfoFrame::onCheckInvitePreviewBtnClick() {
    const Value* pet = selectedPet();
    // The same condition decides in placeBottomRow whether the button shows; it is tested again
    // because the selection may have changed since.
    if (!pet || !checkCanPreviewInvite()) return;
    if (auto* w = WngMrg::getInstance()->getWindow<InvitePreviewFrame>("InvitePreviewFrame")) {
        w->loadWnd();
        // The window is told its pet before it is shown.
        w->setSrcPet(pet->get("entry"));
        pushShowWnd("InvitePreviewFrame", false);
    }
}

void SubordinateInfoFrame::onEquipResonanceClick(const Value&) { onOpenEquipResonanceFrame(); }
void SubordinateInfoFrame::onPetLinkageClick(const Value&) { onPetLinkageBtnClick(); }
void SubordinateInfoFrame::onInvitePreviewClick(const Value&) { onCheckInvitePreviewBtnClick(); }

}  // namespace rpg
