#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAction;

namespace ui {
class Control;
class ScrollArea;
}

// The energy item picker over the stone energy window: every energy item the player holds, a tick
// box on each; it starts from a copy of the stored choice, its confirm button stores the ticked
// items and its return button leaves the choice as it was. With no energy item it plays a scene in
// place of the list: two turning rings and a pet that runs in and says the list is empty.
class GemAddPowerFrame : public BaseWnd {
    RPG_WINDOW(GemAddPowerFrame)
public:
    static constexpr float kRowW = 570, kRowH = 110, kRowPitch = 115, kListW = 595, kListH = 675;
    static constexpr double kTickMs = 50, kRowSlideMs = 200, kRunMs = 1000, kRingMs = 10000;
    static constexpr int64_t kScenePet = 18010;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onRefresh();
    // What the picker shows, for tests.
    int candidateCount() const { return static_cast<int>(list_.size()); }
    const std::vector<ItemPtr>& workingChoice() const { return ItemList_; }
    bool rowTicked(int i);
    bool sceneShown() const;
    Object* sceneModel() const { return player_.get(); }

    // Handlers.
    void onOpenTips(const Value& args);
    void SetItem(const Value& args);
    void onSure(const Value& args);
    void onCloseframe(const Value& args);
    void onRingTurned(const Value& args);

    static std::string row(int i, const std::string& part = "");

private:
    void getList();
    ui::Control* makeRow(int i);
    void setlist(int i, ui::Control* row);
    void onTimerRun(double);
    void resetTimer();
    void onplay();
    void stopRings();
    void runHero();
    void stopHero(Object* move);
    void dropHero();
    Item* candidate(int i) const;
    ui::ScrollArea* listArea() const;

    std::vector<Item*> list_;
    std::vector<ItemPtr> ItemList_;
    std::map<int, MoveAction*> rowSlides_;
    int timer_ = 0;
    int index_ = 0;
    int64_t innerTurn_ = 0;
    int64_t outerTurn_ = 0;
    ObjectRef player_;
    MoveAction* heroMove_ = nullptr;
    FrameSlides slides_;
};

}  // namespace rpg
