/*
 * Collects the descriptions of the workshop's windows into a single window fragment. The caller
 * passes the fragment in and one function adds each window to it, from the hub and the crafting
 * windows to the skill and gem windows. Every description is asked of a window class rather than
 * of an object, so no window has to exist when this runs. The file keeps no state of its own.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Item/EquipMake/AccessoriesMakeFrame.h"
#include "game/ui/Item/EquipMake/ArmorMakeFrame.h"
#include "game/ui/Item/EquipMake/DustToLegendFrame.h"
#include "game/ui/Item/EquipMake/EquipAddStarFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeChoiceFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"
#include "game/ui/Item/EquipMake/EquipIntensifyFrame.h"
#include "game/ui/Item/EquipMake/EquipMakeFrame.h"
#include "game/ui/Item/EquipMake/EquipPromoteFrame.h"
#include "game/ui/Item/EquipMake/EquipmakehintFrame.h"
#include "game/ui/Item/EquipMake/EquipResetAttributeFrame.h"
#include "game/ui/Item/EquipMake/EquipResolveFrame.h"
#include "game/ui/Item/EquipMake/EquipResolveRetrunFrame.h"
#include "game/ui/Item/EquipMake/JipinMakeFrame.h"
#include "game/ui/Item/EquipMake/RebuildAbilityScopeFrame.h"
#include "game/ui/Item/EquipMake/ResolveSureFrame.h"
#include "game/ui/Item/EquipMake/WeaponMakeFrame.h"
#include "game/ui/Item/EquipMake/OnSacrificeFrame.h"
#include "game/ui/Item/EquipMake/TeamSkillFrame.h"
#include "game/ui/Item/EquipMake/SacrificeSkillFrame.h"
#include "game/ui/Item/EquipMake/AuthenticateSkillFrame.h"
#include "game/ui/Item/EquipMake/SkillBookDetailFrame.h"
#include "game/ui/Item/EquipMake/SkillBookAchievePathFrame.h"
#include "game/ui/Item/EquipMake/BindSkillFrame.h"
#include "game/ui/Item/EquipMake/BindSkillConfirmFrame.h"
#include "game/ui/Item/EquipMake/BindSkillCancelFrame.h"
#include "game/ui/Item/EquipMake/SkillDetailFrame.h"
#include "game/ui/Item/EquipMake/SacrificeSkillConfirmFrame.h"
#include "game/ui/Item/EquipMake/EquipAddGemFrame.h"
#include "game/ui/Item/EquipMake/GemComposeFrame.h"

namespace rpg {

// The fragment belongs to the caller and is only added to here, never read or cleared. A new
// workshop window needs two edits in this file: the include of its header above and an add line
// below. The include alone compiles but leaves the window out of this fragment. The hub comes
// first, followed by crafting, upgrading, resolving, skills and gems; keeping to that grouping
// makes a forgotten window easier to spot.
void addEquipMakeWindows(WindowFragment& f) {
    f.add(EquipMakeFrame::description());
    f.add(WeaponMakeFrame::description());
    f.add(AccessoriesMakeFrame::description());
    f.add(ArmorMakeFrame::description());
    f.add(JipinMakeFrame::description());
    f.add(EquipmakehintFrame::description());
    f.add(DustToLegendFrame::description());
    f.add(EquipIntensifyFrame::description());
    f.add(EquipResetAttributeFrame::description());
    f.add(EquipChangeAttributeChoiceFrame::description());
    f.add(EquipAddStarFrame::description());
    f.add(EquipChangeAttributeFrame::description());
    f.add(RebuildAbilityScopeFrame::description());
    f.add(EquipPromoteFrame::description());
    f.add(EquipResolveFrame::description());
    f.add(EquipResolveRetrunFrame::description());
    f.add(ResolveSureFrame::description());
    f.add(OnSacrificeFrame::description());
    f.add(TeamSkillFrame::description());
    f.add(SacrificeSkillFrame::description());
    f.add(AuthenticateSkillFrame::description());
    f.add(SkillBookDetailFrame::description());
    f.add(SkillBookAchievePathFrame::description());
    f.add(BindSkillFrame::description());
    f.add(BindSkillConfirmFrame::description());
    f.add(BindSkillCancelFrame::description());
    f.add(SkillDetailFrame::description());
    f.add(SacrificeSkillConfirmFrame::description());
    f.add(EquipAddGemFrame::description());
    f.add(GemComposeFrame::description());
}

}  // namespace rpg
