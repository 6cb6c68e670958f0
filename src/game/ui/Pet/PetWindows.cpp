/*
 * Gathers the window descriptions of the pet screens into one fragment, so that a caller holding a
 * WindowFragment gets the whole group through a single call while each layout stays in its own
 * frame class.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Pet/AbilityInfoFrame.h"
#include "game/ui/Pet/AwakePreviewFrame.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"
#include "game/ui/Pet/BreakOutEventSelectorFrame.h"
#include "game/ui/Pet/BreakThroughFrame.h"
#include "game/ui/Pet/ChangeEquipmentFrame.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/Pet/EquipResonanceFrame.h"
#include "game/ui/Pet/EventPlayerFrame.h"
#include "game/ui/Pet/EventSelectorFrame.h"
#include "game/ui/Pet/FriendListFrame.h"
#include "game/ui/Pet/GetGiftFrame.h"
#include "game/ui/Pet/GiveGiftFrame.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "game/ui/Pet/InteractionCostFrame.h"
#include "game/ui/Pet/InteractionFrame.h"
#include "game/ui/Pet/IntimateTaskTipsFrame.h"
#include "game/ui/Pet/OnLineInteractionFrame.h"
#include "game/ui/Pet/PassBattleSurprise.h"
#include "game/ui/Pet/PetAttackFrame.h"
#include "game/ui/Pet/PetCombatForceTipsFrame.h"
#include "game/ui/Pet/PetLinkageFrame.h"
#include "game/ui/Pet/SelectEquipmentFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "game/ui/Pet/SubordinateIntroductionFrame.h"
#include "game/ui/Pet/UndressFrame.h"

namespace rpg {

// The caller owns the fragment; this function only appends to it and keeps nothing, so a second
// call on the same fragment would hand over every description again. A new pet window needs two
// edits here, its header above and its add() line below; with the header alone the code still
// compiles, but the fragment never receives the window.
void addPetWindows(WindowFragment& f) {
    // description() is called on the class, so no frame object has to exist at this point.
    // SubordinateInfoFrame and SelectEquipmentFrame, for instance, lay out their controls in their
    // own describe(), and a layout change there needs no edit here.
    f.add(SubordinateInfoFrame::description());
    f.add(EventPlayerFrame::description());
    f.add(BreakOutEventSelectorFrame::description());
    f.add(SelectEquipmentFrame::description());
    f.add(ImmolationFrame::description());
    f.add(BreakThroughFrame::description());
    f.add(AwakePreviewFrame::description());
    f.add(AwakeSkillHintFrame::description());
    f.add(SubordinateIntroductionFrame::description());
    f.add(AbilityInfoFrame::description());
    f.add(DisplayPetInfoFrame::description());
    f.add(PetLinkageFrame::description());
    f.add(FriendListFrame::description());
    f.add(PetAttackFrame::description());
    f.add(PetCombatForceTipsFrame::description());
    f.add(PassBattleSurprise::description());
    f.add(UndressFrame::description());
    f.add(ChangeEquipmentFrame::description());
    f.add(EquipResonanceFrame::description());
    f.add(EventSelectorFrame::description());
    f.add(GiveGiftFrame::description());
    f.add(IntimateTaskTipsFrame::description());
    f.add(InteractionCostFrame::description());
    f.add(OnLineInteractionFrame::description());
    f.add(InteractionFrame::description());
    f.add(GetGiftFrame::description());
}

}  // namespace rpg
