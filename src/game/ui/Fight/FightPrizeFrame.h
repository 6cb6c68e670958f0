#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class Effect;
class UIPetIconBox;

// The result of a won battle. Made when the manager starts, it hears COMBAT_FIGHT_WIN from its making
// to its deletion, keeps {param, callBack, obj} of every win and shows for the kinds of battle that are
// its own: stars, the experience of the hero and of up to six pets, coins, diamonds or the arena's
// rank, and the items won, revealed in timed stages that a tap cuts short (FightPrizeReveal.cpp). Its
// exits (FightPrizeExits.cpp) hand control back to the battle logic with callBack(obj), once.
class FightPrizeFrame : public BaseWnd {
    RPG_WINDOW(FightPrizeFrame)
public:
    static constexpr int kStars = 3;
    static constexpr int kPetBoxes = 6;
    static constexpr int kSlots = 8;
    static constexpr int kSpecialCapacity = 7;   // the special grid: slots 1 to 7, the prize in slot 8
    static constexpr int kPlainCapacity = 8;  // the plain grid: two rows of four
    static constexpr float kPetBarWidth = 88;
    static constexpr double kCountUpMs = 1500;
    static constexpr double kCloseMs = 3000;
    static constexpr double kFloorFadeMs = 500;

    // One pet box's experience: before the fight, won, and what fills the bar.
    struct PetExp {
        int64_t before = 0;
        int64_t won = 0;
        int64_t maxExp = 0;
    };

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ---- fill
    void onCombatWin(const Value& args);
    void refreshFrame();
    bool isThereSpecItem() const;
    // Draws one slot: an item entry (or, with isImageName, an image name; "" is empty) in the frame of
    // a quality code (nil: no frame).
    void setItemIcon(ui::Control* imb, const Value& itemId, bool isImageName, const Value& quality);
    // Draws one experience bar at exp_cur / exp_max; a bar whose filling experience is 0 is full.
    void setExpProgress(ui::Control* imb, double exp_cur, double exp_max, bool hero);
    void onClickItemIcon(const Value& args);
    void onAnimFinish(const Value& args);
    void onReturnCallback();

    // ---- reveal
    void waitTick(double delay);
    void startAnimation();
    void startSecondAnimation();
    void numberTick(double delay);
    void zhanliTick(double delay);
    void startThirdAnimation();
    void thirdTick(double delay);
    void startFourthAnimation();
    void fourthTick(double delay);
    void startLastAnimation();
    void onEffectFinish(const std::string& notify);
    void refreshFrameSkip();
    void onClickSrceen(const Value& args);

    // ---- exits
    void showButton();
    void showReChalBtn();
    void onReturn(const Value& args);
    void onReChallenge(const Value& args);
    void onOutFloorNextFloor();
    void faseEndActionAndHide(const Value& args);
    void onStateDeactve(const Value& args);

    Value callBack;
    Value obj;
    Value param;
    std::vector<PetExp> petExpList;
    std::vector<bool> levelUpIndex;
    struct ActorLevels {
        std::vector<int64_t> pets;
        int64_t heroLevel = 0;
    } actorLevelList;
    int64_t heroExp = 0;
    int64_t heroMaxExp = 0;
    bool heroLevelUp = false;
    std::map<std::string, Value> controlDataTable;
    std::optional<bool> skipAction;
    Effect* effect = nullptr;
    int waitTimer = 0, numberTimer = 0, zhanliTimer = 0, thirdTimer = 0, fourthTimer = 0, closeTimer = 0;
    double waitTime = 0, numberTime = 0;
    int itemIndex = 0;
    std::vector<int> curItemCount;
    size_t index = 0;

    // The fraction each experience bar was last drawn at, by bar name (0 to 1).
    std::map<std::string, double> barFraction;
    // The icon each slot was last drawn with, by slot name ("" for an empty slot).
    std::map<std::string, std::string> slotIcon;

    // The layout of a shown kind: the spoils panel (story stage, daily-activity fight, arena) or the
    // general one (every other kind shown).
    bool usesSpoilsPanel() const;
    // The grid in use: "specItem", "allItem" or "" (the arena has none).
    std::string gridName() const;
    int gridCapacity() const;
    static std::string slotName(const std::string& grid, int slot);
    static std::string glowName(const std::string& grid, int slot);

private:
    void listen(bool on);
    void resetShowElem();
    void onRefreshCommon();
    void onRefreshDaily();
    void onRefreshChampion();
    void onRefreshRemain();
    void fillHero();
    void fillPets();
    void setStar(int count);
    int fightType() const;
    Value common() const;
    Value itemList() const;
    int shownItemCount() const;
    // The special prize's entry: the chest after a daily-activity fight, else the star prize (nil for none).
    Value specItemEntry() const;
    // Draws the items won into their slots, registers them for taps and sets their counts.
    void drawItems(bool showCounts);
    // Draws slot 8 of the special grid with a prize entry and registers it with a count of 1.
    void drawSpecSlot(const Value& entry);
    void drawCounts(double heroFraction);
    void drawFinalFigures();
    void slideIn(const std::string& name, float dx, double ms, bool listenEnd = false);
    void onSlotSlideEnd(const Value& args);
    void onHeroSlideEnd(const Value& args);
    // The next slot of the reveal list, or 0 (its stage timer stopped) at the list's end or after a skip.
    int nextListSlot(int& timer);
    void killTimer(int& id);
    void killAllTimers();
    void releaseEffect();
    bool inTowerOrField() const;
    bool insideSkyTower() const;
    void floorStep();
    void onCloseTick(double delay);
    void closeAndCallBack();
    void setVisible(const std::string& name, bool visible);
    void setTitle(const std::string& name, const std::string& text);

    bool listening_ = false;
    bool shownEvents_ = false;
    std::map<std::string, ui::Point> home_;
    std::map<std::string, UIPetIconBox*> heads_;
    std::map<std::string, int64_t> slides_;
};

}  // namespace rpg
