#pragma once
#include <map>
#include <string>
#include <utility>

#include "game/logic/GameSystem.h"

namespace rpg {

// The story campaign's stages. The campaign issue fills in the rest.
class CampaignSystem : public GameSystem {
    RPG_CLASS(CampaignSystem)
public:
    // The stage's name from `CampaignConfig`, or "" when there is no such stage.
    std::string getCampaignName(int campaignId) const;

    void clearState() override { curCampaign_ = 0, curOpen_ = 0, stars_.clear(), autoFight_ = false; }
    // The stage selected on the chapter map; 0 for none.
    void setCurCampaign(int campaignId = 0) { curCampaign_ = campaignId; }
    int getCurCampaign() const { return curCampaign_; }

    // The furthest stage the hero has opened (0: none yet); every stage up to it is open.
    int getCurOpenCampaign() const { return curOpen_; }
    bool isCampaignOpen(int campaignId) const { return campaignId > 0 && campaignId <= curOpen_; }
    // Whether the hero has won the stage: a later stage is open.
    bool isCampaignPass(int campaignId) const { return campaignId > 0 && campaignId < curOpen_; }
    // The stars won on a stage and the most it can give (3).
    std::pair<int, int> getCampaignStarLevel(int campaignId) const;
    // The map of a chapter: the `mapId` of the first `CampaignConfig` row of that chapter, 0 for none.
    int getMapWithChapterId(int chapterId) const;

    // (passed, open) of a story chapter (`CampaignConfig` `chapterId`): open once one of its stages is
    // open, passed once all of them are won; (false, false) for a chapter without stages.
    std::pair<bool, bool> isChapterPass(int chapterId) const;

    // The player's automatic-play choice in battles (the countdown bar's toggle stores it).
    bool isAutoFight() const { return autoFight_; }
    void setAutoFight(bool on) { autoFight_ = on; }

    // The progress as the server tells it (tests set it directly).
    void setCurOpenCampaign(int campaignId) { curOpen_ = campaignId; }
    void setCampaignStarLevel(int campaignId, int stars) { stars_[campaignId] = stars; }

    static constexpr int kMaxStars = 3;

private:
    int curCampaign_ = 0;
    int curOpen_ = 0;
    std::map<int, int> stars_;
    bool autoFight_ = false;
};

}  // namespace rpg
