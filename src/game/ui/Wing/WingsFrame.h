#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Wing/WingStage.h"

namespace rpg {

class Effect;
class FrameExplodeAction;
class MoveAction;
class Player;

// The wing hub: the hero's model wearing one of the wing's looks, the grade and the levelling panel
// with its bless bar, the common and advanced skill slots, the energy line and the rules; every
// other wing window is reached from it. It reads the wing record afresh at every refresh; what it
// keeps across hides is the look selected and the facing.
class WingsFrame : public BaseWnd {
    RPG_WINDOW(WingsFrame)
public:
    static constexpr int64_t kFallbackModel = 90057;
    static constexpr int64_t kBlessModel = 90060;
    static constexpr int kSlotEffect = 90069;
    static constexpr double kSlideMs = 1000;
    static constexpr int kWearVipLevel = 3;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Grows out of the second menu's wing button; the caller loads the window first.
    void SHOW_Action(const Value& index = Value());
    // The operation "SHOW_Action" (index): SHOW_Action, for an opener by name (showAction).
    Value layerCall(const std::string& operation, const Value& args) override;
    void refreshFrame(const Value& args = Value());
    // Selects the look of that model id when the list holds it, then refreshes.
    void selectModel(int64_t model);

    // The look in the centre: the model at the selected position, the first look when the position
    // is past the list.
    int64_t selectedModel() const;
    // The share of the bless bar last drawn (0 to 1).
    double blessProgress() const { return blessProgress_; }

    // Window state, kept while the window object lives.
    std::vector<int64_t> wingsList;
    int selectedFairyIndex = 1;
    int fairyDir = 0;
    bool firstShown = false;
    std::map<std::string, int64_t> nameToSkillId;
    std::map<int, Effect*> effect;
    // The item fed to the wing: the material of the wing's level row once one was found.
    int64_t daoJuEntry = 10001;

private:
    // ---- refresh steps
    void initWingsData();
    void refreshSelectedWing();
    void refreshCommonRow(const Value& info);
    void refreshAdvancedRow(const Value& info);
    void playSlotEffect(int slot);
    void refreshEnergy(int64_t level);
    void refreshMaterial(const Value& row);
    void refreshLookPanels(const Value& info);
    void refreshWearCaption(const Value& info);
    void refreshBlessBar(int64_t level, const Value& row);
    void showCostTag(const std::string& tag, const std::string& text, int64_t skillId);
    void showRow(bool common);
    // The wear state shown for the selected look: the record's, Off for a look not the worn one.
    int shownState(const Value& info) const;
    // The selected position, 1 when it is past the list.
    int currentIndex() const;

    // ---- handlers
    void onClickClose(const Value& args);
    void onClickCommonTab(const Value& args);
    void onClickAdvancedTab(const Value& args);
    void onClickSkillIcon(const Value& args);
    void onClickAdvancedIcon(const Value& args);
    void onLongDownAdvancedIcon(const Value& args);
    void onClickLock(const Value& args);
    void onClickAddSkill(const Value& args);
    void onClickAddSkillInfo(const Value& args);
    void onClickBooks(const Value& args);
    void onClickProperty(const Value& args);
    void onClickPreview(const Value& args);
    void openBless(const Value& args);
    void onWingUpdate(const Value& args);
    void onOneKeyWingUpdate(const Value& args);
    void onItemIconClick(const Value& args);
    void onActiveItemClick(const Value& args);
    void onActivate(const Value& args);
    void setFollowHero(const Value& args);
    void onUnlockWing(const Value& args);
    void onUnLockItemIconClick(const Value& args);
    void switchToNextFairyInRight(const Value& args);
    void switchToNextFairyInLeft(const Value& args);

    // ---- slides
    void startSlide(bool toLeft);
    void onSlideLeftEnd();
    void onSlideRightEnd();
    void stopSlides();
    void releaseActors();
    void releaseEffects();
    void releaseActions();

    wing_util::ModelStage centre_;
    wing_util::ModelStage left_;
    wing_util::ModelStage right_;
    MoveAction* fairyInRightGoToMidPointAction = nullptr;
    MoveAction* fairyInMipPointGoToRightAction = nullptr;
    MoveAction* fairyInLeftGoToMidPointAction = nullptr;
    MoveAction* fairyInMidPointGoToLeftAction = nullptr;
    FrameExplodeAction* frameAction = nullptr;
    double blessProgress_ = 0;
};

}  // namespace rpg
