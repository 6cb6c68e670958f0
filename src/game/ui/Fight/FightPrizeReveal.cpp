// The victory screen's reveal: a wait for the stars, the experience panels sliding in, the count-up
// while the slots slide in column by column, a glow on every prize slot, the prizes under their glows,
// and the hero's level-up effect before the exits. A tap from the count stage on shows everything at
// once.
#include <cmath>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/TipServices.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Fight/FightPrizeFrame.h"
#include "game/ui/Fight/FightPrizeLayout.h"
#include "launch/framework/Timer.h"

namespace rpg {

using namespace fight_prize;

// The id comes in by reference and ends as 0, because the stages set a timer only while its id is
// 0. An id that is already 0 or no longer running skips the kill call.
void FightPrizeFrame::killTimer(int& id) {
    if (id && Timer::getInstance()->isRunning(id)) Timer::getInstance()->killTimer(id);
    id = 0;
}

void FightPrizeFrame::killAllTimers() {
    for (int* id : {&waitTimer, &numberTimer, &zhanliTimer, &thirdTimer, &fourthTimer, &closeTimer}) killTimer(*id);
}

// A slide from `dx` points beside the control's own place back to it.
void FightPrizeFrame::slideIn(const std::string& name, float dx, double ms, bool listenEnd) {
    ui::Control* c = mElemList[name];
    if (!c) return;
    // A recorded home wins over the current position. A control caught in mid-slide would
    // otherwise take its passing position as the place to return to.
    const ui::Point home = home_.count(name) ? home_[name] : c->pos();
    // A slide still registered under this name is removed first, so that two controllers never
    // pull the same control towards different positions.
    if (auto running = slides_.find(name); running != slides_.end()) ui_util::RemoveController(c, running->second);
    ControllerRef slide = ui_util::CreateControllerPosition(c, ui::MoveType::Inertial, ms, home.x + dx, home.y, home.x,
                                                            home.y, ui::MoveXYType::Frame);
    slides_[name] = slide.id;
    if (listenEnd) {
        // The end of the hero panel's slide leads to the count stage. The end of any other
        // listened slide is taken as the last slot's arrival and leads to the glows.
        const bool hero = name == "hero_panel";
        ui_util::SubscribeEvent(slide.controller.get(), ui::UiEvent::ControllerFinish,
                                hero ? EventHandler(&FightPrizeFrame::onHeroSlideEnd)
                                     : EventHandler(&FightPrizeFrame::onSlotSlideEnd),
                                this);
    }
}

// ---- stages

void FightPrizeFrame::waitTick(double delay) {
    waitTime += delay;
    // The comparison is strict: with ticks of exactly 100 ms the sum is 500 on the fifth tick and
    // still waits, and the sixth tick moves on.
    if (waitTime <= kWaitMs) return;
    // Stopped before the next stage starts, so that a further tick cannot start the panels sliding
    // again.
    killTimer(waitTimer);
    for (int i = 1; i <= kStars; ++i)
        if (auto* box = elem<ui::AnimBox>("star" + std::to_string(i))) {
            box->stop();
            box->setImage(kStillStar);
        }
    startAnimation();
}

void FightPrizeFrame::startAnimation() {
    setVisible("exp_window", true);
    // The two panels enter from opposite sides in the same time. Just the hero panel is listened
    // to, so the count stage starts once.
    if (ui::Control* panel = mElemList["hero_panel"]) slideIn("hero_panel", -panel->width(), kPanelSlideMs, true);
    if (ui::Control* plate = mElemList["exp_plate"]) slideIn("exp_plate", plate->width(), kPanelSlideMs);
}

void FightPrizeFrame::onHeroSlideEnd(const Value&) {
    // The finished slide's id is forgotten, so a later slideIn does not try to remove a controller
    // that has already ended.
    slides_.erase("hero_panel");
    if (param.isTable()) startSecondAnimation();
}

void FightPrizeFrame::startSecondAnimation() {
    // This opens the span in which a tap counts. The optional has three states: empty at first,
    // false while the reveal can be cut short, true once the last stage is reached. Empty equals
    // neither false nor true, so earlier taps do nothing.
    skipAction = false;
    setVisible("hero_exp_bar", true);
    if (!param.isTable()) return;
    const bool arena = fightType() == opFightType::FIGHT_TYPE_CHAMPION;
    numberTime = 0;
    if (!numberTimer) numberTimer = Timer::getInstance()->setTimer(&FightPrizeFrame::numberTick, this, kNumberTickMs);
    if (!arena) {
        // Slots arrive from column 4 down to column 1. The arena has no grid and skips this timer;
        // its reveal goes on from the end of the count-up instead.
        itemIndex = 4;
        if (!zhanliTimer) zhanliTimer = Timer::getInstance()->setTimer(&FightPrizeFrame::zhanliTick, this, kZhanliTickMs);
    }
    const std::string grid = gridName();
    if (!grid.empty())
        for (int slot = 1; slot <= gridCapacity(); ++slot) {
            setVisible(slotName(grid, slot), false);
            setVisible(slotName(grid, slot) + "_num", false);
        }
    const bool spoils = usesSpoilsPanel();
    if (ui::Control* plain = mElemList[kPlainGrid]) {
        // The new height goes into home_ as well as the control, because slideIn ends at the
        // recorded home and would otherwise carry the grid back to its old height.
        home_[kPlainGrid] = {home_[kPlainGrid].x, spoils ? kPlainGridUnderOne : kPlainGridUnderTwo};
        plain->setPos(home_[kPlainGrid].x, home_[kPlainGrid].y);
    }
    const std::string shown = arena ? "zhanlipin_window_paiming" : grid;
    if (ui::Control* c = mElemList[shown]) {
        c->setVisible(true);
        slideIn(shown, -c->width(), kPanelSlideMs);
    }
    const std::vector<const char*> plates =
        spoils ? std::vector<const char*>{"coins_plate"} : std::vector<const char*>{"remain_coins_plate", "diamonds_plate"};
    for (const char* plate : plates)
        if (ui::Control* c = mElemList[plate]) {
            c->setVisible(true);
            slideIn(plate, c->width(), kPanelSlideMs);
        }
}

// Draws the experience figures at a fraction of the count-up, from 0 to 1. Texts are rounded down
// while bars take the exact value: 333 won at 750 of 1500 ms gives part 0.5, so the text shows 166
// and the bar adds 166.5.
void FightPrizeFrame::drawCounts(double part) {
    const int64_t plrExp = common().get("plrExp").toInteger();
    setTitle("hero_exp_num", std::to_string(static_cast<int64_t>(std::floor(static_cast<double>(plrExp) * part))));
    setExpProgress(mElemList["hero_exp_bar"], static_cast<double>(heroExp) + static_cast<double>(plrExp) * part,
                   static_cast<double>(heroMaxExp), true);
    for (size_t i = 0; i < petExpList.size(); ++i) {
        const PetExp& pet = petExpList[i];
        const int box = static_cast<int>(i) + 1;
        const std::string prefix = "pet" + std::to_string(box) + "_";
        setTitle(prefix + "exp",
                 "XP+" + std::to_string(static_cast<int64_t>(std::floor(static_cast<double>(pet.won) * part))));
        setExpProgress(mElemList[prefix + "exp_bar"], static_cast<double>(pet.before) + static_cast<double>(pet.won) * part,
                       static_cast<double>(pet.maxExp), false);
    }
}

// A fraction of exactly 1 shows the full amounts, whatever time the last tick happened to reach.
void FightPrizeFrame::drawFinalFigures() { drawCounts(1); }

void FightPrizeFrame::numberTick(double delay) {
    if (!param.isTable()) return;
    numberTime += delay;
    // Once skipAction is true, through a tap or because the slot stages ended first, the next tick
    // leaves the count-up and jumps to the final figures.
    if (numberTime <= kCountUpMs && skipAction != true) {
        drawCounts(numberTime / kCountUpMs);
        return;
    }
    drawFinalFigures();
    killTimer(numberTimer);
    // The arena has no slot stages to reach the exits, so the count-up does it. After a tap this
    // call returns at once, since skipAction is already true.
    if (fightType() == opFightType::FIGHT_TYPE_CHAMPION) startLastAnimation();
}

void FightPrizeFrame::zhanliTick(double) {
    if (skipAction == true || itemIndex < 1) {
        killTimer(zhanliTimer);
        return;
    }
    const std::string grid = gridName();
    const bool specialGrid = grid == kSpecialGrid;
    const int column = itemIndex--;
    // The special grid's lower row has three slots, so column 4 brings slots 4 and 7, column 2
    // brings 2 and 5, and column 1 brings slot 1 alone. In the plain grid column 4 brings 4 and 8,
    // and column 1 brings 1 and 5. Slot 8 of the special grid belongs to no column.
    const int lower = specialGrid ? (column > 1 ? column + 3 : 0) : column + 4;
    for (int slot : {column, lower}) {
        if (slot == 0) continue;
        const std::string name = slotName(grid, slot);
        // Slots slide in empty; their prizes are drawn later, once the glows cover them.
        setItemIcon(mElemList[name], "", true, Value());
        setVisible(glowName(grid, slot), false);
        setVisible(name, true);
        const bool lowerPlain = !specialGrid && slot > 4;
        // One slot of the last column reports its end, so the glow stage starts once. In the plain
        // grid that is slot 5, whose 350 ms slide outlasts the 300 ms of slot 1 above it.
        const bool starts = specialGrid ? slot == 1 : slot == 5;
        slideIn(name, -kSlotSlide, lowerPlain ? kLowerRowSlideMs : kSlotSlideMs, starts);
    }
}

void FightPrizeFrame::onSlotSlideEnd(const Value&) {
    startThirdAnimation();
}

void FightPrizeFrame::startThirdAnimation() {
    // A slot slide may still end after a tap has shown everything; this check keeps it from
    // starting the glows over the finished screen.
    if (!param.isTable() || skipAction == true) return;
    curItemCount.clear();
    // The list holds slot numbers, not counts: three items in the special grid give 1, 2, 3, 8.
    // The glow stage and the stage after it both walk this list.
    for (int slot = 1; slot <= shownItemCount(); ++slot) curItemCount.push_back(slot);
    if (gridName() == kSpecialGrid) curItemCount.push_back(kSlots);
    index = 0;
    if (!thirdTimer) thirdTimer = Timer::getInstance()->setTimer(&FightPrizeFrame::thirdTick, this, kThirdTickMs);
}

int FightPrizeFrame::nextListSlot(int& timer) {
    // The end is noticed one tick after the last entry, so a list of four slots takes five ticks.
    // The callers move on at 0 after a tap too, and the next stage's own skipAction check stops
    // them there.
    if (skipAction == true || index >= curItemCount.size()) {
        killTimer(timer);
        return 0;
    }
    return curItemCount[index++];
}

void FightPrizeFrame::thirdTick(double) {
    const int slot = nextListSlot(thirdTimer);
    if (!slot) {
        startFourthAnimation();
        return;
    }
    setVisible(glowName(gridName(), slot), true);
    GameSound::get().playEffect(SystemSound::effect_chuxian);
}

void FightPrizeFrame::drawItems(bool showCounts) {
    const std::string grid = gridName();
    const Value list = itemList();
    for (int slot = 1; slot <= shownItemCount(); ++slot) {
        const Value triple = list.get(slot);
        // An entry is read as id, count, quality. A quality of 0 is replaced by the item's own, if
        // it has one, before the entry is drawn and registered, so the frame and the tap data
        // agree.
        if (triple.get(3).toInteger() == 0) {
            const Value fixed = GetItemImageNameByEntryId(triple.get(1)).quality;
            if (!fixed.isNil()) triple.set(3, fixed);
        }
        const std::string name = slotName(grid, slot);
        setItemIcon(mElemList[name], triple.get(1), false, triple.get(3));
        controlDataTable[name] = triple;
        const int64_t count = triple.get(2).toInteger();
        // A single item gets an empty text: a count of 3 reads x3, a count of 1 shows nothing.
        setTitle(name + "_num", count > 1 ? "x" + std::to_string(count) : "");
        setVisible(name + "_num", showCounts);
    }
}

void FightPrizeFrame::drawSpecSlot(const Value& entry) {
    const std::string name = slotName(kSpecialGrid, kSlots);
    if (entry.isNil()) return;
    setItemIcon(mElemList[name], entry, false, 0);
    // Same order as the entries of drawItems: id, count, quality.
    controlDataTable[name] = Value::list({entry, 1, 0});
}

void FightPrizeFrame::startFourthAnimation() {
    if (skipAction == true) return;
    // All prizes are drawn at once under their glows with the counts hidden; the ticks then
    // uncover them one by one. The index returns to 0 to walk the same list again.
    drawItems(false);
    if (gridName() == kSpecialGrid) drawSpecSlot(specItemEntry());
    index = 0;
    if (!fourthTimer) fourthTimer = Timer::getInstance()->setTimer(&FightPrizeFrame::fourthTick, this, kFourthTickMs);
}

void FightPrizeFrame::fourthTick(double) {
    const int slot = nextListSlot(fourthTimer);
    if (!slot) {
        startLastAnimation();
        return;
    }
    const std::string grid = gridName();
    setVisible(glowName(grid, slot), false);
    setVisible(slotName(grid, slot) + "_num", true);
    GameSound::get().playEffect(SystemSound::effect_chuxian);
}

void FightPrizeFrame::startLastAnimation() {
    if (skipAction == true) return;
    // Set before anything else, this lets the stage run once, ends the effect of taps and stops
    // the remaining stage timers at their next tick. onEffectFinish also requires it to be true.
    skipAction = true;
    auto* view = elem<ui::ActorViewer>("actorview");
    if (!heroLevelUp) {
        showButton();
        return;
    }
    // Without an effect or a viewer no end notice would come, so it is given directly; otherwise
    // the buttons would never appear after a level-up.
    if (!effect || !view) {
        onEffectFinish("end");
        return;
    }
    view->setLayer(ui::Layer::Top);
    view->setVisible(true);
    effect->enterViewer(view);
    effect->changeAction("play");
}

void FightPrizeFrame::onEffectFinish(const std::string& notify) {
    if (notify != "end" || !heroLevelUp || skipAction != true || !param.isTable()) return;
    if (auto* view = elem<ui::ActorViewer>("actorview")) {
        if (effect) effect->leaveViewer(view);
        view->setVisible(false);
    }
    setVisible("hero_levelup", true);
    setVisible("hero_newlevel", true);
    // The stored level is raised by one for display: 41 reads Lv42.
    setTitle("hero_newlevel", "Lv" + std::to_string(actorLevelList.heroLevel + 1));
    RoleSystem::getInstance()->changeShowLevelUp(true);
    showButton();
}

// ---- skip

void FightPrizeFrame::onClickSrceen(const Value&) {
    if (skipAction == false) refreshFrameSkip();
}

void FightPrizeFrame::refreshFrameSkip() {
    // The skip leaves the stage timers running; each sees skipAction on its next tick and stops
    // itself.
    if (skipAction != false) return;
    setVisible("exp_window", true);
    drawFinalFigures();
    const std::string grid = gridName();
    const bool arena = fightType() == opFightType::FIGHT_TYPE_CHAMPION;
    if (!grid.empty()) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            setVisible(slotName(grid, slot), true);
            setVisible(glowName(grid, slot), false);
        }
        drawItems(true);
    }
    setVisible("zhanlipin_window_paiming", arena);
    if (!grid.empty()) setVisible(grid, true);
    if (grid == kSpecialGrid) {
        const Value star = common().get("starItem");
        drawSpecSlot(star.isNil() ? param.get("baoxiang").get(1) : star);
    }
    // This comes last and sets skipAction itself. Setting the flag earlier in this method would
    // make startLastAnimation return at once, with neither level-up effect nor buttons.
    startLastAnimation();
}

}  // namespace rpg
