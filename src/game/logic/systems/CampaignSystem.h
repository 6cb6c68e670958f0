#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The battle queues: each battle entry keeps its own six-slot formation under one of these types.
namespace BattleQueueType {
inline constexpr int Campaign = 1;
inline constexpr int DailySix = 2;
inline constexpr int DailyThree = 3;
inline constexpr int DailyOne = 4;
inline constexpr int Champion = 5;
inline constexpr int ChampionDefence = 6;
inline constexpr int RelicMine = 7;
inline constexpr int RelicMineDefence = 8;
inline constexpr int WorldBoss = 9;
inline constexpr int BattleQueueHelp1 = 10;
inline constexpr int BattleQueueHelp2 = 11;
}  // namespace BattleQueueType

// A formation: the pet entries of slots 1 to 6 in order, 0 for an empty slot.
using PetArray = std::vector<int64_t>;

// The list as six slots: a longer list keeps its first six entries, a shorter one is padded with
// empty slots; either way with an error line naming `who` and `what` ("queue 5").
PetArray FitPetArray(PetArray list, const std::string& who, const std::string& what);

// The record of PET_EMBATTLE_STATE: a pet placed into the formation editor's slots (true) or taken
// off them (false).
struct PetEmbattleStateEvent {
    static Value New(int64_t petEntry, bool placed) {
        return Value::record({{"petEntry", petEntry}, {"placed", placed}});
    }
};

// The kinds of a stage's prize numbers.
namespace CampaignPrizeType {
inline constexpr int MONEY = 1;
inline constexpr int YUANBAO = 2;
inline constexpr int EQUIP = 3;
inline constexpr int POWER = 4;
}  // namespace CampaignPrizeType

// The story campaign's stages.
class CampaignSystem : public GameSystem {
    RPG_CLASS(CampaignSystem)
public:
    // The stage's name from `CampaignConfig`, or "" when there is no such stage.
    std::string getCampaignName(int campaignId) const;

    void clearState() override { curCampaign_ = 0, curMap_ = 0, curChapter_ = 0, curOpen_ = 0, stars_.clear(), autoFight_ = false, firstPass_.clear(), firstPrize_.clear(), serverPrize_.clear(), shownAnims_.clear(), clearArrays(), championRecords_ = Value::table(); }
    // The stored formation answer G2C_CAMPAIGN_ARRAY (CampaignSystem.cpp).
    void registerAnswers() override;

    // The current battle queue type: the one the formation editor edits and that the calls below
    // read and store when they are given no type (0). Campaign until set.
    void setArrayType(int type) { arrayType_ = type; }
    int getArrayType() const { return arrayType_; }
    // A copy of the stored formation of a type (0: the current one), nothing when none is stored;
    // editing the copy changes nothing stored.
    std::optional<PetArray> getCampaignArray(int type = 0) const;
    // Stores the formation of a type (0: the current one) and fires CAMPAIGN_ARRAY_UPDATE {queueType}.
    // A list of another length than six keeps its first six entries or is padded with empty slots,
    // with an error line.
    void updateCampaignArray(const PetArray& list, int type = 0);
    // Whether the stored formation of a type (0: the current one) holds a pet.
    bool isExsitArray(int type = 0) const;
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
    // Whether no stage of the chapter has been won yet (also for a chapter without stages).
    bool isChapterNonePass(int chapterId) const;
    // Whether the unlock of the stage played while the hero holds this quest is still to be shown;
    // setShowAnim(taskId, false) records it as shown.
    bool canShowAnim(int64_t taskId) const { return !shownAnims_.contains(taskId); }
    void setShowAnim(int64_t taskId, bool canShow) {
        if (canShow) shownAnims_.erase(taskId);
        else shownAnims_.insert(taskId);
    }
    // The chapter map's choice of campaign map and chapter. The map is the one the chapter map was
    // last opened on (0 until then); the chapter is the one set, else the chapter of the furthest open
    // stage.
    void setCurMap(int mapId) { curMap_ = mapId; }
    int getCurMap() const { return curMap_; }
    void setCurChapter(int chapterId) { curChapter_ = chapterId; }
    int getCurChapter() const;
    // The chapters of a campaign map (no argument: the current one) in display order, the order of
    // their ids in `CampaignConfig`; empty for a map without stages.
    std::vector<int> getCurChapterList(std::optional<int> mapId = std::nullopt) const;
    // The stages of a chapter in id order.
    std::vector<int> getCurCampaignList(int chapterId) const;
    // The display name of a chapter: the `chapterName` of its first stage, "" for none.
    std::string getChapterName(int chapterId) const;
    // (chapter, map) of a stage; (0, 0) when `CampaignConfig` holds no such stage.
    std::pair<int, int> getLocalCharpterId(int campaignId) const;

    // The next game function a stage opens: (true, {funcIndex, stage id}) for the first stage in id
    // order that is not won yet and names a function, (false, nil) when none is left.
    std::pair<bool, Value> isThereNextFunc() const;

    // The player's automatic-play choice in battles (the countdown bar's toggle stores it).
    bool isAutoFight() const { return autoFight_; }
    void setAutoFight(bool on) { autoFight_ = on; }

    // The progress as the server tells it (tests set it directly).
    void setCurOpenCampaign(int campaignId) { curOpen_ = campaignId; }
    void setCampaignStarLevel(int campaignId, int stars) { stars_[campaignId] = stars; }
    // The first clearer of a stage, {campaignId, name, videoId, roleId}, or nil while none is known (the
    // answer G2C_CAMPAIGN_FIRST_PASS sets it).
    Value getFirstPass(int campaignId) const {
        auto it = firstPass_.find(campaignId);
        return it == firstPass_.end() ? Value() : it->second;
    }
    void setFirstPass(int campaignId, const Value& record) { firstPass_[campaignId] = record; }
    // The stage's first-pass prize record {entry, count, quality}, or nil.
    Value getChampionFirstPrize(int campaignId) const { return found(firstPrize_, campaignId); }
    void setChampionFirstPrize(int campaignId, const Value& record) { firstPrize_[campaignId] = record; }
    // The prize promised to the server's first clearer of the stage (a text), or nil.
    Value getCampaignServerFirstPrize(int campaignId) const { return found(serverPrize_, campaignId); }
    void setCampaignServerFirstPrize(int campaignId, const Value& prize) { serverPrize_[campaignId] = prize; }

    static constexpr int kMaxStars = 3;

    // The hero's latest arena fights, as the last answer to C2G_FIGHT_CHAMPION_RECORD brought them
    // (a list of fight records; empty before it).
    Value getChampionRecord() const { return championRecords_; }
    void setChampionRecord(const Value& list) { championRecords_ = list; }

private:
    Value championRecords_ = Value::table();
    void clearArrays() { arrays_.clear(), arrayType_ = BattleQueueType::Campaign; }
    void onCampaignArray(NetDispatcher* dispatch, MessageBase* message);
    // The first-clear answer G2C_CAMPAIGN_FIRST_PASS: kept by stage, then CAMPAIGN_FIRST_PASS_UPDATE.
    void onCampaignFirstPass(NetDispatcher* dispatch, MessageBase* message);
    // The stars of the stages won, G2C_CAMPAIGN_STARS (checked whole: stages above 0, 0 to 3 stars).
    void onCampaignStars(NetDispatcher* dispatch, MessageBase* message);

    std::map<int, PetArray> arrays_;
    int arrayType_ = BattleQueueType::Campaign;
    int curCampaign_ = 0;
    int curMap_ = 0;
    int curChapter_ = 0;
    int curOpen_ = 0;
    std::map<int, int> stars_;
    static Value found(const std::map<int, Value>& map, int campaignId) {
        auto it = map.find(campaignId);
        return it == map.end() ? Value() : it->second;
    }
    std::map<int, Value> firstPass_;
    std::map<int, Value> firstPrize_;
    std::map<int, Value> serverPrize_;
    std::set<int64_t> shownAnims_;
    bool autoFight_ = false;
};

}  // namespace rpg
