#include "game/logic/systems/CampaignSystem.h"

#include "game/logic/DataTables.h"

namespace rpg {

std::string CampaignSystem::getCampaignName(int campaignId) const {
    Value row = GetDataRow("CampaignConfig", campaignId);
    return row.isNil() ? "" : row.get("name").toString();
}

}  // namespace rpg
