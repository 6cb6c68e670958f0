#include "game/ui/WindowModules.h"

#include "game/ui/Pet/BreakOutEventSelectorFrame.h"
#include "game/ui/Pet/EventPlayerFrame.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "game/ui/Pet/SelectEquipmentFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addPetWindows(WindowFragment& f) {
    f.module("Pet/SubordinateInfoFrame", &loadSubordinateInfoFrameModule);
    f.module("Pet/EventPlayerFrame", &loadEventPlayerFrameModule);
    f.module("Pet/BreakOutEventSelectorFrame", &loadBreakOutEventSelectorFrameModule);
    f.module("Pet/SelectEquipmentFrame", &loadSelectEquipmentFrameModule);
    f.module("Pet/ImmolationFrame", &loadImmolationFrameModule);

    f.state(PRECEDURE_GAME, {.name = "SubordinateInfoFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Pet/SubordinateInfoFrame"});
    f.state(PRECEDURE_GAME, {.name = "EventPlayerFrame", .mode = LOAD_RECYCLE_STATE, .path = "Pet/EventPlayerFrame"});
    f.state(PRECEDURE_GAME, {.name = "BreakOutEventSelectorFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Pet/BreakOutEventSelectorFrame"});
    f.state(PRECEDURE_GAME, {.name = "SelectEquipmentFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Pet/SelectEquipmentFrame"});
    f.state(PRECEDURE_GAME, {.name = "ImmolationFrame", .mode = LOAD_RECYCLE_STATE, .path = "Pet/ImmolationFrame"});
}

}  // namespace rpg
