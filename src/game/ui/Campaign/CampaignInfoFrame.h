#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class UIPetIconBox;

// The stage sheet between choosing a fight and fighting it: both formations, force, recommended level,
// stamina cost, drops and first-clear prizes, and the fight entry. One window serves three modes,
// "campaign" (a story stage), "petTask" (a pet task's fight) and "SkyTower" (a floor of the tower).
// CampaignInfoFrame.cpp: the window, its modes, formations and fight entry; CampaignInfoFramePrizes.cpp:
// the drop row, the first-prize box and the first-clearer strip.
class CampaignInfoFrame : public BaseWnd {
    RPG_WINDOW(CampaignInfoFrame)
public:
    static constexpr int kSlots = 6;
    static constexpr int kDropCells = 5;
    static constexpr float kFirstPrizeW = 150;

    // (owner, the parameter record's ordered elements).
    using FightCallback = std::function<void(Object* obj, const Value& param)>;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ---- operations
    // Keeps the callback, its owner, the parameter record (empty when nil) and the mode ("campaign"
    // when empty), then shows the sheet; a visible sheet only keeps them until its next refresh.
    void showCampaignFrame(Object* obj = nullptr, FightCallback fightCallback = {}, const Value& param = Value(),
                           const std::string& showType = "");
    // The chapter map's stage button on page `page` at `index` opens the sheet: its opening animation.
    void SetSHOWACTION(int page, int index);
    void clearFrameActionList();
    void setClickState(bool enable);

    // ---- the whole sheet
    void refreshFrame();
    void onRefreshEvent(const Value& args);
    void onCombatBeginBefore(const Value& args);
    void onHeroInfoUpdate(const Value& args);
    void onClickFight(const Value& args);
    void onClickReturn(const Value& args);
    void onClickSlot(const Value& args);
    void onClickInfo(const Value& args);
    void onClickSweep(const Value& args);

    // ---- prizes and first clearer (CampaignInfoFramePrizes.cpp)
    void clearPrizes();
    void refreshPrizes(const Value& record);
    void onFirstPassUpdate(const Value& args);
    void onClickPrize(const Value& args);
    void onClickVideo(const Value& args);

    std::string showType = "campaign";
    int curCampaignId = 0;
    FightCallback fightCallback;
    ObjectRef obj;
    Value param = Value::table();
    Value returnCallBack;
    Value returnObj;
    int64_t consume = 0;
    Value videoId;
    Value roleId;
    std::map<std::string, Value> controlDataTable;
    std::map<int, FrameExplodeAction*> frameAction;
    int openingKey = 0;

    // The name of the box at grid column 1 to 4, row 1 to 3, and the slot it shows.
    static std::string boxName(int column, int row) {
        return "petIcon_" + std::to_string(column) + "_" + std::to_string(row);
    }
    static std::string infoName(int column, int row) { return boxName(column, row) + "_info"; }
    static int slotOf(int column, int row) { return (column == 1 || column == 4 ? 3 : 0) + row; }
    static std::string markerName(int slot) { return "keChuanDai_" + std::to_string(slot); }
    static std::string dropName(int i, const std::string& part) { return "drop" + std::to_string(i) + "_" + part; }
    UIPetIconBox* iconBox(int column, int row) const;

private:
    void lifeEvents(bool on);
    void clearSheet();
    Value stageRecord();
    // The player's formation: slot to {entry, level}, and whether it is the team's defence queue.
    std::map<int, std::pair<int64_t, int>> playerFormation() const;
    int64_t playerForce(const std::map<int, std::pair<int64_t, int>>& formation) const;
    void refreshMarkers(const std::map<int, std::pair<int64_t, int>>& formation);
    bool skyTower() const { return showType == "SkyTower"; }
    void drawItemIcon(const std::string& icon, const Value& entry);
    std::string qualityFrame(const Value& entry, int quality) const;
    void refreshFirstPrize(const Value& record);
    void refreshDrops(const Value& list, float reserved);
    void refreshFirstClearer();

    std::map<int, UIPetIconBox*> iconElemList;
};

}  // namespace rpg
