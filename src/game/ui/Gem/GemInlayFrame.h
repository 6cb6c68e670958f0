#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class MoveAction;
class Player;
class TimerAction;

namespace ui {
class ActorViewer;
class Control;
}

// The magic-stone activation window: the hero's pets (a card with the pet's model and a run-across
// between pets, or a grid of their heads), the selected pet's colour slots, and the stones of the
// green or blue tab, each with a use button that activates it on the pet. A locked stone leads to
// its unlock book, which the window uses by itself as soon as it is gained. Openers show it with
// pushShowWnd, so its close shows them again.
class GemInlayFrame : public BaseWnd {
    RPG_WINDOW(GemInlayFrame)
public:
    static constexpr float kRowH = 115, kRowEnd = 20, kListH = 285;
    static constexpr float kGridCell = 110, kGridH = 300;
    static constexpr int kGridColumns = 5;
    static constexpr double kRunMs = 1000, kWaitMs = 5000, kStaggerMs = 50, kRowSlideMs = 200;
    static constexpr float kRunAt = 175;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Selects the pet of that entry in the list of the last refresh and redraws; an entry no pet
    // of that list has changes nothing.
    void setPetEntry(int64_t entryId);
    // The operation "setPetEntry" (entry): setPetEntry, for an opener by name.
    Value layerCall(const std::string& operation, const Value& args) override;

    // What the window shows, for its callers and tests.
    int selectedPosition() const { return selected_; }
    int64_t selectedEntry() const;
    int shownColour() const { return colour_; }
    const std::vector<Value>& petList() const { return pets_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    Item* rowStone(int i) const;
    bool hasPendingBook() const { return pending_; }
    int64_t pendingBook() const { return pendingBook_; }
    bool switching() const { return switchLock_; }
    bool gridShown() const { return grid_; }

    // Handlers.
    void onclose(const Value& args);
    void onOpenWnd(const Value& args);
    void onClickGemIcon(const Value& args);
    void onClickStoneRow(const Value& args);
    void onInlayGemToPet(const Value& args);
    void onUnlockGem(const Value& args);
    void nextPet(const Value& args);
    void prePet(const Value& args);
    void onChangePetWnd(const Value& args);
    void onClickSubordinateIcon(const Value& args);

    // Events.
    void onItemGain(const Value& args);
    void onRefreshAllWnd(const Value& args);
    void onRefreshList(const Value& args);

    static std::string rowPart(int i, const std::string& part = "");
    static std::string cellPart(int i, const std::string& part);
    static std::string iconPart(int i, const std::string& part = "");

private:
    enum class RowState { Usable, Locked, InUse };
    RowState rowState(const Item& stone) const;
    Value selectedPet() const;

    // The pet list and the selection.
    void readPets();
    void repairSelection();
    void setArrows();
    // The stone rows: a rebuild, then shown at once or staggered.
    void buildRows();
    void refreshRows(bool staggered);
    void onStratTimer();
    void stopTimer();
    void onTimerRun(double);
    ui::Control* makeRow(int i);
    void fillRow(int i, ui::Control* row);
    // The slots, the card and the grid of the selected pet.
    void onRefreshInfo();
    void drawSlots();
    void drawTabs();
    void drawCard();
    void drawGrid();
    ui::Control* makeIcon(int i);
    void fillIcon(int i, ui::Control* icon);
    void showCardModel(bool shown);
    void setView(bool grid);

    // The three models: 0 the card's, 1 the arriving one, 2 the leaving one.
    void initPalyer();
    void DeleteHero();
    void loadModel(int model, const Value& pet, const std::string& action, bool loop);
    void onModelNotice(int model, const std::string& notice);
    void onWaitEnd(Object* wait);
    void stopWaits();
    void switchPet(bool next);
    void onArrive(Object* move);
    ui::ActorViewer* viewerOf(int model);

    std::vector<Value> pets_;
    int selected_ = 1;
    int colour_ = 0;
    bool tabsShown_ = false;
    std::vector<ItemPtr> rows_;
    std::map<int, MoveAction*> rowSlides_;
    int revealTimer_ = 0;
    int revealed_ = 0;
    int64_t pendingBook_ = 0;
    bool pending_ = false;

    std::array<Player*, 3> models_{};
    std::array<std::string, 3> attacks_{};
    std::array<TimerAction*, 3> waits_{};
    MoveAction* moveNew_ = nullptr;
    MoveAction* moveOld_ = nullptr;
    bool switchLock_ = false;
    bool grid_ = false;
    int facing_ = 0;
    int runFacing_ = 0;
    FrameExplodeAction* explode_ = nullptr;
};

}  // namespace rpg
