#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIPetIconBox;

// The arena's opponent card: name, rank, force, wins, the points of the opponent's rank and the
// opponent's six-slot formation; the challenge goes through the formation editor on the arena
// formation. The main window hands it the opponent with setEnemyInfo before each show.
class ChampionEnemyFrame : public BaseWnd {
    RPG_WINDOW(ChampionEnemyFrame)
public:
    static constexpr int kSlots = 6;
    static constexpr float kW = 515, kH = 560;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setEnemyInfo(const Value& record) { enemyInfo = record; }
    const Value& getEnemyInfo() const { return enemyInfo; }

    void onClickEnemyInfo(const Value& args);
    void onClickEnemyFight(const Value& args);
    void onShowPetInfo(const Value& args);
    void onEmbattleSetArray(int arrayType, const PetArray& copy);
    void onEmbattleFrameReturn(int arrayType);
    void onModalScreen(const Value& args);

    // The pet entry behind a slot's button, for the slots that hold one.
    const std::map<std::string, int64_t>& slotEntries() const { return controlDataTable; }
    static std::string slotName(int i) { return "enemy_frame_icon_" + std::to_string(i); }

private:
    void refreshEnemyInfoFrame();

    Value enemyInfo;
    std::map<std::string, int64_t> controlDataTable;
    std::map<int, UIPetIconBox*> enemyIconElemList;
};

}  // namespace rpg
