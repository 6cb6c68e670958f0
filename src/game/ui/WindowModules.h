#pragma once
#include <vector>

#include "game/ui/Common/WndsMap.h"

namespace rpg {

namespace engine {
class ModuleTable;
}

// One fragment per window folder: each adds the modules of its folder's windows and their registry
// entries. A folder's windows are added in its own fragment, so windows built apart never edit one
// table; a new folder adds its fragment to the list.
void addCommonWindows(WindowFragment& f);
void addLoginWindows(WindowFragment& f);
void addMainMenuWindows(WindowFragment& f);
void addMapWindows(WindowFragment& f);
void addMovieWindows(WindowFragment& f);
void addItemWindows(WindowFragment& f);
void addEquipMakeWindows(WindowFragment& f);
void addFightWindows(WindowFragment& f);
void addCampaignWindows(WindowFragment& f);
void addPetWindows(WindowFragment& f);
void addPetInviteWindows(WindowFragment& f);
void addChatWindows(WindowFragment& f);
void addTaskWindows(WindowFragment& f);
void addGuideWindows(WindowFragment& f);
void addGemWindows(WindowFragment& f);
void addWingWindows(WindowFragment& f);
void addFairyWindows(WindowFragment& f);
void addTeamWindows(WindowFragment& f);
void addFriendWindows(WindowFragment& f);
void addPlayerInfoWindows(WindowFragment& f);
void addDealWindows(WindowFragment& f);
void addLegionWindows(WindowFragment& f);
void addRanklistWindows(WindowFragment& f);
void addPayWindows(WindowFragment& f);
void addActivityWindows(WindowFragment& f);
void addRechargeActivityWindows(WindowFragment& f);
void addWelfareWindows(WindowFragment& f);
void addChampionWindows(WindowFragment& f);
void addBrokenHistoryWindows(WindowFragment& f);
void addSkyTowerWindows(WindowFragment& f);
void addCharacterWindows(WindowFragment& f);
void addInServiceWindows(WindowFragment& f);
void addFinalBossWindows(WindowFragment& f);
void addLegionWarfareWindows(WindowFragment& f);
void addGlobalLegionWarfareWindows(WindowFragment& f);
void addMapEventWindows(WindowFragment& f);
void addCampWarWindows(WindowFragment& f);
void addWarfareWindows(WindowFragment& f);
void addGlobalWarfareWindows(WindowFragment& f);
void addMonAggressWindows(WindowFragment& f);
void addRelicWindows(WindowFragment& f);
void addAbsoZoneWindows(WindowFragment& f);
void addFogForestWindows(WindowFragment& f);

// The fragments in registry order.
const std::vector<FragmentFunction>& windowFragments();

// The window manager's module path and every window module of the fragments, under the game's work
// path and the module root ("script/game/logic/ui/...").
void registerWindowModules(engine::ModuleTable& table);

}  // namespace rpg
