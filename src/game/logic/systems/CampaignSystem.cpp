#include "game/logic/systems/CampaignSystem.h"

#include "game/logic/DataTables.h"

namespace rpg {

std::string CampaignSystem::getCampaignName(int campaignId) const {
    Value row = GetDataRow("CampaignConfig", campaignId);
    return row.isNil() ? "" : row.get("name").toString();
}

std::pair<int, int> CampaignSystem::getCampaignStarLevel(int campaignId) const {
    auto it = stars_.find(campaignId);
    return {it == stars_.end() ? 0 : it->second, kMaxStars};
}

int CampaignSystem::getMapWithChapterId(int chapterId) const {
    const Value rows = GetDataTable("CampaignConfig");
    if (!rows.isTable() || chapterId <= 0) return 0;
    for (const auto& [key, row] : *rows.tablePtr())
        if (row.get("chapterId").toInteger() == chapterId) return static_cast<int>(row.get("mapId").toInteger());
    return 0;
}

std::pair<bool, bool> CampaignSystem::isChapterPass(int chapterId) const {
    const Value rows = GetDataTable("CampaignConfig");
    if (!rows.isTable() || chapterId <= 0) return {false, false};
    bool any = false, open = false, passed = true;
    for (const auto& [key, row] : *rows.tablePtr()) {
        if (row.get("chapterId").toInteger() != chapterId) continue;
        const int id = static_cast<int>(key.toInteger());
        any = true;
        open = open || isCampaignOpen(id);
        passed = passed && isCampaignPass(id);
    }
    return {any && passed, open};
}

}  // namespace rpg
