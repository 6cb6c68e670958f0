#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Pet/PetSkillRow.h"

namespace rpg {

class AlphaAction;
class Player;
class ZoomAction;

// The pet card: one pet, owned, a placeholder or another player's, with its model on two turning
// rings, its name plate, numbers, four normal skills, how-to-get line, introduction and linkage
// buttons. What it keeps lives in the window object, across shows and unloads.
class DisplayPetInfoFrame : public BaseWnd {
    RPG_WINDOW(DisplayPetInfoFrame)
public:
    static constexpr float kWidth = 640, kHeight = 845;
    static constexpr float kModelWidth = 280;
    static constexpr float kMinNameWidth = 80, kPlateSide = 26, kPlateHeight = 57, kPlateAbove = 14;
    static constexpr double kRingTurnMs = 10000, kPlateMs = 300;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The skill slot (1 to 4) whose unlock effect plays at every later show, -1 for none.
    void setUnlockSkill(int slot) { unlockSkill = slot; }
    // Keeps the record, clears the special path, sets the other-player mode and shows the card.
    void showFrameWithPetInfo(const Value& petInfo, bool bForAllPlayers = false);
    // Opens the card of the window manager with a record, without an unlock effect
    // (`setUnlockSkill(-1)`, then `showFrameWithPetInfo(record)`); nothing when it has none.
    static void showCard(const Value& record);
    // The operation "showCard" {record}: showCard, for a window that opens the card by name.
    Value layerCall(const std::string& operation, const Value& args) override;
    // Keeps the record and `pathToGet` as the how-to-get text and shows the card; the mode stays.
    void showFrameWithSpecialPetInfo(const Value& petInfo, const std::string& pathToGet);
    // The other player whose linkage the linkage button asks for.
    void setRoleId(int64_t id) { roleId = id; }
    // Hides the card at once, without the slide.
    void onCloseFrame() { hideWnd(); }

    void onClickReturn(const Value& args);
    void onClickSkill(const Value& args);
    void onClickIntroduction(const Value& args);
    void onClickLinkage(const Value& args);
    void onPetActiveInfo(const Value& args);
    void onUnlockEffectEnd(const Value& args);

    Value petInfo;
    int64_t petEntry = 0;
    bool showPath = false;
    std::string path;
    int unlockSkill = -1;
    bool isForAllPlayers = false;
    int64_t roleId = 0;

    // The skill row's map of skill slot to skill id.
    const PetSkillRow& skillRow() const { return skills_; }

private:
    void show(const Value& record);
    void refresh();
    void refreshName();
    void refreshModel();
    void startRings();
    void onRingTurned(const Value& args);
    void resetPlate();
    void dropModel();

    PetSkillRow skills_;
    PetPopupSlides slides_;
    AlphaAction* plateFade_ = nullptr;
    ZoomAction* plateZoom_ = nullptr;
    Player* model_ = nullptr;
    int64_t ringTurn_ = 0;
};

}  // namespace rpg
