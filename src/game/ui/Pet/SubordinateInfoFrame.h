#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {
namespace ui {
class LazyRows;
}

class FrameExplodeAction;
class MoveAction;
class RotateAction;
class Player;
class TimerAction;

// The pet main screen: the pets the hero owns, one at a time on a stage (card mode) or all of them
// in a grid (list mode), and the way to every growth window of a pet. It grows out of the menu
// button that opened it and shrinks back into it. The entry keeps it loaded across openings
// (LOAD_RECYCLE_STATE): the list cells and the remembered selection live on while it is hidden.
//
// SubordinateInfoFrame.cpp      the description, the life, the entry modes, the close
// SubordinateInfoFrameRoster.cpp the pet order, the selection, the list view, the card/list switch,
//                               the arrow switch with its models and the idle/attack loop
// SubordinateInfoFrameRefresh.cpp the refresh of the selected pet and the force count-up
// SubordinateInfoFrameGrowth.cpp the progress pictures, the awakening progress, the growth entries
// SubordinateInfoFrameCircle.cpp the link circle and the skill markers
// SubordinateInfoFrameEquip.cpp / SubordinateInfoFrameResonance.cpp the equipment slots, their tips,
//                               the resonance and the side entries
// SubordinateInfoFrameInteract.cpp / SubordinateInfoFrameInvite.cpp the heart: interaction, invite, gift
class SubordinateInfoFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(SubordinateInfoFrame)
public:
    static constexpr float kWidth = 640, kHeight = 800;
    // The arrow switch: both moves take this long; the stage model stands at x 180.
    static constexpr double kSwitchMs = 1000;
    static constexpr float kStageX = 180, kStageY = 250, kStageW = 280, kStageH = 300;
    static constexpr float kRunOutLeftX = -360, kRunInRightX = 640, kRunOutRightX = 680, kRunInLeftX = -280;
    // The idle/attack loop of each model.
    static constexpr double kAttackWaitMs = 5000;
    // The force count-up.
    static constexpr double kCountUpMs = 1000, kCountUpTickMs = 20;
    // The list grid: five columns of 108 x 152 cells.
    static constexpr int kColumns = 5;
    static constexpr float kCellW = 108, kCellH = 152, kCellStepX = 118, kCellStepY = 158;
    static constexpr float kCellX = 12, kCellY = 8;
    // The position text, under the stage; it moves down by kPosShift in list mode, below the grid.
    static constexpr float kPosY = 486, kPosShift = 58;
    // The bottom row.
    static constexpr float kBottomY = 740, kBottomBtnW = 126;

    // A facing of the models: leftwards (the left arrow's run) or rightwards.
    static constexpr int kDirLeft = 0, kDirRight = 2;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ---- public operations
    // Opens with the grow-out: index 1 out of the main bar's pet button, any other index out of the
    // field menu's. Callers load the window first.
    void SHOW_Action(int index);
    // The operation "SHOW_Action" (index): SHOW_Action, for an opener by name (showAction).
    Value layerCall(const std::string& operation, const Value& args) override;
    static std::string originOf(int index);
    // The pet of that entry is shown by the next refresh that chooses afresh.
    void setShowPetEntry(int64_t petEntry);
    // Keeps the pet id and shows the window; the selection still follows the roster rules.
    void setSubordinateId(const Value& subordinateId);
    // Re-reads the roster, orders it, chooses the selected pet, rebuilds the list and redraws.
    void refreshFrame();
    // Rebuilds the list cells from petList.
    void refreshTable();
    std::string selectedCellName() const;
    // Redraws everything of the selected pet (also the PET_INVITE_LIST_UPDATE handler).
    void refreshPetInfo();
    // Whether PetAdvanceConfig has advance steps for the entry.
    bool checkCanInvite(int64_t entry) const;
    // The list cell that shows the pet whose entry is info.entryID, or null.
    ui::Control* getWindowByInfo(const Value& info) const;

    // ---- roster and switching (SubordinateInfoFrameRoster.cpp)
    // The roster order: high intimacy first, equal intimacy by config entry, high first.
    static bool rosterLess(const Value& a, const Value& b);
    // The owned pets in the roster order; `ids` and `entries`, when given, get each one's id and entry.
    static std::vector<Value> orderedRoster(std::vector<int64_t>* ids = nullptr, std::vector<int64_t>* entries = nullptr);
    // Whether the task is the one the pet's love chain stands at (SubordinateInfoFrameRefresh.cpp).
    static bool isPetChainTask(int64_t entry, int64_t taskId);
    void initPlayers();
    // The right arrow next_btn: the preceding pet runs in from the left.
    void prePet();
    // The left arrow pre_btn: the following pet runs in from the right.
    void nextPet();
    void switchToPre(int inIndex, int outIndex);
    void switchToNext(int outIndex, int inIndex);
    // The card/list switch; also run by a cell tap and on hide.
    void onSwitchBtnClick();
    void onClickSubordinateIcon(const Value& args);
    void enterHeroRLChangeToIdle();
    void enterHeroLRChangeToIdle();
    void waitForSelectedAttack();
    void enterRLChangeToAttack();
    void enterLRChangeToAttack();
    bool isListMode() const { return listMode_; }

    // ---- refresh (SubordinateInfoFrameRefresh.cpp)
    void playAnimToSetForce(double oldForce, double combatForce);
    void playForceUpdate(double elapsedMs);
    // The stage model of the selected pet (its model, idle, facing, view, and the attack timer).
    void refreshFakePet();

    // ---- the second half of the screen (the files of growth, circle, equipment, interaction, invite)
    struct AwakeProgress {
        int state = 0;
        int count = 0;
        bool levelEnough = false;
    };
    std::optional<AwakeProgress> getAwakeProgress() const;
    bool awakeNoteShown(const AwakeProgress& progress) const;
    void setExpProgressBar(double exp, double maxExp);
    void setQinMiDuProgressBar(double qinMiDu, double maxQinMiDu);
    void setPetAwakeProgressBar(double progress);
    void setPetBreakThoughProgressBar(double progress);
    bool checkCanPreviewInvite() const;
    void checkInviteList(const Value& inviteList);
    void refreshCircleFriend();
    void hideCircleFriends();
    void refreshSkill();
    void refreshEquipment();
    void refreshEquipTips();
    void getPetEquipCheckList();
    void setShowFlash(bool flag);
    void stopResonanceEffects();

    // ---- interaction, invite and gift (SubordinateInfoFrameInteract.cpp, SubordinateInfoFrameInvite.cpp)
    void continueToCheckInteract();
    void checkInteractAdvice(int64_t petEntry);
    void goToInteract(const Value& petId);
    void onRecvInteractCount(const Value& args);
    void refreshInteractTips();
    void onInviteBtnClick();
    void checkSuccessRate();
    void onRecvSuccessRate(const Value& args);
    void gotoInvitePet();
    void onGiftBtnClick(const Value& args);
    // The screen's questions: the `ask` field of a question's user data.
    enum DialogAsk : int { kAskInteractTips = 1, kAskAdvice = 2, kAskYinHun = 3, kAskGotSoul = 4 };
    // The answers of the screen's questions, by the key each question carries.
    void DialogCallBack(bool result, const Value& userData) override;
    void DialogShowCallBack(ConfirmFrame* dialog, const Value& userData) override;
    // The daily ask record: pet entry to the reset time of its question; an absent or unreadable
    // setting reads as an empty map.
    static Value readTipsRecord();
    // ---- equipment slots, tips and resonance (SubordinateInfoFrameEquip.cpp)
    void checkEquipResonance();
    static std::string getEquipQualityImage(const Value& item);
    void onEquipClick(const Value& args);
    void refreshByItemUpdate(const Value& args);
    void refreshByPetUpdate(const Value& args);
    // The tip state: the latest check, the one before it, and per pet key armed (true) or
    // dismissed (false); all kept for the window object's life.
    Value savePetEquipCheckList;
    Value oldPetEquipCheckList;
    std::map<std::string, bool> recordPetCheckLlist;
    // ---- resonance effects and side entries (SubordinateInfoFrameResonance.cpp)
    static constexpr float kResonanceRestX = 20, kResonanceRestY = 406, kResonanceBob = 10;
    static constexpr double kGlowTurnMs = 2000, kFlashTurnMs = 1600, kBobMs = 1000;
    void onOpenEquipResonanceFrame();
    void onPetLinkageBtnClick();
    void onCheckInvitePreviewBtnClick();
    void resonanceGlowOn(const std::string& picture);
    void resonanceGlowOff();
    void resonanceFlash();
    void resonanceBobOn();
    void resonanceBobOff();
    void makeResonanceEffects();
    void releaseResonanceEffects();
    std::vector<ui::Control*> resonanceEffectFrames;
    std::vector<RotateAction*> resonanceEffectActions;
    std::vector<ui::Control*> resonanceLightEffectFrames;
    std::vector<RotateAction*> resonanceLightEffectActions;
    MoveAction* resonanceBtnUpAction = nullptr;
    MoveAction* resonanceBtnDownAction = nullptr;

    // ---- state
    std::vector<Value> petList;
    int currentIndex = 1;
    Value selectedPetId;
    std::unordered_map<int64_t, int> idToIndex;
    std::unordered_map<int64_t, int> entryToIndex;
    // The id and entry of each pet of petList, read once by the order.
    std::vector<int64_t> rosterIds_, rosterEntries_;
    std::map<std::string, int64_t> controlDataTable;
    struct PetHead {
        int headID;
        int64_t entryID;
    };
    std::vector<PetHead> petHeadList;
    int64_t saveShowPetEntry = 0;
    Value subordinateId;

    bool petIsRunning = false;
    int currentDir = kDirLeft;
    bool canAnim = false;
    Player* firstPlayer = nullptr;
    Player* playerLeave = nullptr;
    Player* playerEnter = nullptr;
    MoveAction* heroEnterRLAction = nullptr;
    MoveAction* heroExitRLAction = nullptr;
    MoveAction* heroEnterLRAction = nullptr;
    MoveAction* heroExitLRAction = nullptr;
    TimerAction* waitEnterRLAction = nullptr;
    TimerAction* waitEnterLRAction = nullptr;
    TimerAction* waitForAttack = nullptr;
    FrameExplodeAction* frameAction = nullptr;
    FrameExplodeAction* interactFrameShowAction = nullptr;

    std::optional<double> oldForce;
    std::string rangeStr;
    Value taskList;
    struct CountUp {
        int timerId = 0;
        double elapsed = 0, total = kCountUpMs, begin = 0, end = 0, step = 0;
    };
    std::optional<CountUp> forceCountUp;
    int64_t dstPetEntry = 0;
    bool inviteAvailable = false;
    double successRate = 0;
    Value petToInteract;
    bool realClickInteractionBtn = false;
    Value interactEvent = Value::table();
    int tipPetCount = 0;
    bool showFlash = false;
    // The highest list cell made so far; it only grows while the window is loaded.
    int cellCount = 0;
    // The link circle's markers in order, made when a ring first needs that many and kept while the
    // window is loaded (SubordinateInfoFrameCircle.cpp).
    std::vector<ui::Control*> frames;
    int circleFriendCreated = 0;
    // The skill markers' unlock memory: per pet entry, whether it was seen and the skill positions
    // seen unlocked. It only grows and lives as long as the window object.
    struct SkillUnlock {
        bool inited = false;
        std::vector<int> unlockList;
    };
    std::map<int64_t, SkillUnlock> skillUnlock;

    // The selected pet's record, or null when petList holds nothing at currentIndex.
    const Value* selectedPet() const;
    // Its PetConfig row, or nil.
    Value selectedConfig() const;
    // The type icon of a PetConfig row's `Type`; the empty name for another type.
    static std::string typeIconOf(const Value& config);

private:
    // Handlers bound to the controls.
    void OnClickClose(const Value& args);
    void onClickPre(const Value& args);
    void onClickNext(const Value& args);
    void onClickSwitch(const Value& args);
    void onClickForAttack(const Value& args);
    void onPetUpdate(const Value& args);
    void onTaskUpdate(const Value& args);
    void onInviteListUpdate(const Value& args);
    // Events of the second half.
    void onItemUpdate(const Value& args);
    void onSuccessRateUpdate(const Value& args);
    void onPetInteractCount(const Value& args);
    void onCheckAbilityInfoBtnClick(const Value& args);
    void onImmolationBtnClick(const Value& args);
    void onTouchAwakeSkillInfo(const Value& args);
    void onPetBreakThoughClick(const Value& args);
    void onInteractionBtnClick(const Value& args);
    void onGiftClick(const Value& args);
    void onInvitePreviewClick(const Value& args);
    void onPetLinkageClick(const Value& args);
    void onEquipResonanceClick(const Value& args);
    void onEquipIconClick(const Value& args);

    void showEvents(bool on);
    void makeActions();
    void releaseActions();
    void releasePlayers();
    void releasePlayer(Player*& player, const char* viewName);
    Player* makePlayer(void (SubordinateInfoFrame::*onNotice)(const std::string&));
    void onSelectAnimNotify(const std::string& notice);
    void onEnterRLAnimNotify(const std::string& notice);
    void onEnterLRAnimNotify(const std::string& notice);
    void toIdleOnEnd(Player* player, const std::string& notice);
    void playAttack(Player* player, TimerAction* timer);
    void stopAttackTimers();
    // Loads a pet into a model running in a direction and puts it in its view.
    void loadRunner(Player* player, const char* viewName, const Value& pet, int dir);
    void startSwitch(int newIndex, bool toFollowing);
    void finishSwitch(bool toFollowing);
    void placeSelector(const std::string& cellName);
    void setUpGrid();
    ui::LazyRows* grid() const;
    ui::Control* buildCell(int cellNumber);
    void fillCell(int cellNumber, const Value& pet);
    void showCell(int cellNumber, bool shown);
    void setShown(std::initializer_list<const char*> names, bool shown);
    void setArrowsShown(bool shown);
    void showInteractPanel();
    void setSwitchPicture();
    void toListMode();
    void toCardMode();
    // Parts of the refresh.
    void placeBottomRow();
    void writeForce(const std::string& number);
    void finishCountUp();
    bool refreshTips(const Value& pet, const Value& config);
    void refreshNameAndPlate(const Value& pet, const Value& config);
    void refreshPosition();
    void refreshIntimate(const Value& pet, const Value& config);
    void refreshAwakeAndBreak(const Value& pet);
    void writeRich(const std::string& name, const std::string& text, const char* color, const char* font);

    void buildAdvanceRelation();

    bool listMode_ = false;
    std::map<int64_t, std::vector<int64_t>> advanceByEntry_;
};

}  // namespace rpg
