/*
 * Builds the game's window registry from one function per window folder. registerWindowModules
 * adds the window manager's module first, then runs the functions in list order, each filling a
 * fragment whose modules go into the table under the game's work path and the module root.
 */
#include "game/ui/WindowModules.h"

#include "engine/ModuleTable.h"
#include "game/logic/WindowHooks.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg {

const std::vector<FragmentFunction>& windowFragments() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<FragmentFunction> fragments = {
        &addCommonWindows,   &addLoginWindows,    &addMainMenuWindows,   &addMapWindows,
        &addMovieWindows,    &addItemWindows,     &addEquipMakeWindows,  &addFightWindows,
        &addCampaignWindows, &addPetWindows,      &addPetInviteWindows,  &addChatWindows,
        &addTaskWindows,     &addGuideWindows,    &addGemWindows,        &addWingWindows,
        &addTeamWindows,     &addFriendWindows,   &addPlayerInfoWindows, &addDealWindows,
        &addLegionWindows,   &addRanklistWindows, &addPayWindows,        &addActivityWindows,
        &addRechargeActivityWindows, &addWelfareWindows, &addChampionWindows, &addBrokenHistoryWindows,
        &addCharacterWindows,
        &addInServiceWindows,
        &addSkyTowerWindows,
        &addFairyWindows,
        &addFinalBossWindows,
        &addLegionWarfareWindows,
        &addGlobalLegionWarfareWindows,
        &addMapEventWindows,
        &addCampWarWindows,
        &addWarfareWindows,
        &addGlobalWarfareWindows,
        &addMonAggressWindows,
        &addRelicWindows,
        &addAbsoZoneWindows,
        &addFogForestWindows,
    };
    return fragments;
}

void registerWindowModules(engine::ModuleTable& table) {
    const std::string prefix = std::string(kGameWorkPath);
    table.add(prefix + kWindowManagerModule, &loadWngMrgModule);
    for (FragmentFunction fn : windowFragments()) {
        // A fresh fragment for each function; a shared one would still hold the earlier folders'
        // modules and add them to the table again.
        WindowFragment f;
        fn(f);
        for (const auto& m : f.modules()) table.add(prefix + kWindowModuleRoot + m.path, m.fn);
    }
}

}  // namespace rpg
