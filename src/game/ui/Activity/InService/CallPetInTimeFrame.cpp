/*
 * Shows a strip of discounted pets with the end time of their offer. Showing the window runs
 * refreshFrame(), which makes or reuses one cell per pet, lays the cells out and then starts the
 * time line. A repeating tick writes the end date until the server clock reaches endTime, then
 * sets isOut, which the go button passes on. Cells are created once per load and counted in
 * cellCount, so that count has to return to 0 whenever the controls are built anew. The timer and
 * the event handler live only between onShow() and onHide().
 */
#include "game/ui/Activity/InService/CallPetInTimeFrame.h"

#include <cmath>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/InService/LimitPetOffer.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// A strip of kStripWidth 600 at x 20 leaves 20 on either side of the 640 wide window.
constexpr float kStripX = 20;
constexpr float kStripY = 130;
constexpr float kStripH = 160;
}  // namespace

// The pet cells are absent from the control list because their number depends on the offer;
// makeCell() creates them under "petStrip", and madeInCode names their common prefix.
WindowDesc CallPetInTimeFrame::describe() {
    return {
        .path = "Activity/InService/CallPetInTimeFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "caption", .x = 20, .y = 88, .w = 600, .h = 34,
             .titleKey = "CALL_PET_TIPS", .font = "ht_24_cc_stroke_ublack", .color = "navajowhite"},
            {.index_type = T::ScrollWidget, .name = "petStrip", .x = kStripX, .y = kStripY, .w = kStripWidth,
             .h = kStripH},
            {.index_type = T::Label, .name = "timeText", .x = 20, .y = 300, .w = 600, .h = 30, .font = "ht_22_cc",
             .color = "lime"},
            {.index_type = T::Button, .name = "goBtn", .x = 245, .y = 340, .w = 150, .h = 77,
             .titleKey = "GO_TO_INVITE_PET", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &CallPetInTimeFrame::onClickGo},
        },
        .madeInCode = {"petCell"},
    };
}

// ---- life

void CallPetInTimeFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("CALL_NEW_PET_IN_TIME"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &CallPetInTimeFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    createControls();
    // No cells exist yet after a load. A count left above 0 would make refreshFrame() skip
    // makeCell() and look up cells that are not there.
    cellCount = 0;
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

void CallPetInTimeFrame::onUnLoad() {
    // The timer calls back into this object, so it is stopped before the rest is taken down.
    stopTimer();
    slides_.drop();
    cellCount = 0;
}

void CallPetInTimeFrame::onShow() {
    BaseWnd::onShow();
    // Registered for the time the window is shown; onHide() removes it with the same event, method
    // and object.
    RegisterEvent(EventDefine::PET_ENTER_HOOP, &CallPetInTimeFrame::onEnterHoop, this);
    slides_.show();
    refreshFrame();
}

void CallPetInTimeFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_ENTER_HOOP, &CallPetInTimeFrame::onEnterHoop, this);
    slides_.hide();
    // The next show starts the timer again through refreshFrame().
    stopTimer();
    BaseWnd::onHide();
}

// ---- refresh

void CallPetInTimeFrame::refreshFrame() {
    // The offer's pets are keyed by pet entry, and each record carries that pet's discount. When
    // pets is not a table, n stays 0 and the cells left from before are hidden.
    const PetSystem::LimitTimeOffer offer = PetSystem::getInstance()->getPetListToCallInLimitTime();
    int n = 0;
    if (const Table* pets = offer.pets.tablePtr())
        for (const auto& [entry, record] : *pets) {
            ++n;
            // Only places beyond cellCount need a new cell. With 3 cells made and 5 pets in the
            // offer, cells 4 and 5 are created and the first three are just made visible.
            if (n > cellCount) makeCell(n, entry.toInteger(), record);
            if (ui::Control* cell = mElemList[cellName(n)]) cell->setVisible(true);
        }
    // Cells left over from a longer offer are hidden, not destroyed, so they can be reused by a
    // later refresh.
    for (int i = n + 1; i <= cellCount; ++i)
        if (ui::Control* cell = mElemList[cellName(i)]) cell->setVisible(false);

    // There is one gap fewer than there are cells; the max() keeps an empty offer from giving a
    // negative width. Three pets take 3 * 94 + 2 * 30 = 342.
    const float width = kCell * static_cast<float>(n) + kGap * static_cast<float>(std::max(n - 1, 0));
    if (auto* strip = elem<ui::ScrollArea>("petStrip")) strip->setContentSize(width + 6, kStripH);
    // A row that fits is centred, a wider one starts 6 from the left and scrolls. Three pets start
    // at floor((600 - 342) / 2) = 129 and stand at 129, 253 and 377; six pets need 714, so they
    // start at 6.
    const float start = width <= kStripWidth ? std::floor((kStripWidth - width) / 2) : 6;
    for (int i = 1; i <= n; ++i)
        if (ui::Control* cell = mElemList[cellName(i)])
            cell->setPos(start + static_cast<float>(i - 1) * (kCell + kGap), 0);
    startTimeLine();
}

// A cell is filled when it is made, with the pet of its place in the offer's own order.
void CallPetInTimeFrame::makeCell(int i, int64_t entry, const Value& record) {
    // The caller has to pass i as cellCount + 1, because the count is set to i at the end. The
    // cell is created at x 0 and gets its real position in refreshFrame(), once the number of pets
    // is known.
    const std::string cell = cellName(i);
    const Value row = GetDataRow("PetConfig", entry);
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = cell, .parent = "petStrip", .x = 0, .y = 0, .w = kCell, .h = kStripH},
        {.index_type = T::Label, .name = cellPart(i, "discount"), .parent = cell, .x = 0, .y = 0, .w = kCell, .h = 28,
         .title = limit_pet_offer::DiscountText(record),
         .font = "ht_22_cc_stroke_ublack", .color = "yellow"},
        {.index_type = T::Label, .name = cellPart(i, "frame"), .parent = cell, .x = 0, .y = 32, .w = kCell, .h = kCell,
         .scale_image = "wuPinKuang"},
        {.index_type = T::ImageBox, .name = cellPart(i, "quality"), .parent = cell, .x = 0, .y = 32, .w = kCell,
         .h = kCell},
        {.index_type = T::ImageBox, .name = cellPart(i, "head"), .parent = cell, .x = 3, .y = 35, .w = kCell - 6,
         .h = kCell - 6},
        {.index_type = T::Button, .name = cellPart(i, "tap"), .parent = cell, .x = 0, .y = 32, .w = kCell, .h = kCell,
         .event_name = ui::UiEvent::Click, .fun_index = &CallPetInTimeFrame::onClickPet},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    // The quality and head pictures depend on the pet, so they are set after CreateElem() has put
    // the controls into mElemList.
    if (ui::Control* quality = mElemList[cellPart(i, "quality")])
        quality->setImage(PetQualityImage(row.get("Quality").toInteger()));
    if (ui::Control* head = mElemList[cellPart(i, "head")])
        head->setImage(PetSystem::getInstance()->getPetIconImage(entry).first);
    // The tap button carries the pet entry as text in its hint; onClickPet() turns it back into a
    // number.
    if (ui::Control* tap = mElemList[cellPart(i, "tap")]) tap->setHint(std::to_string(entry));
    cellCount = i;
}

// ---- the time line

void CallPetInTimeFrame::startTimeLine() {
    // The old timer is stopped before a new one is set, so repeated refreshes never leave two
    // running. An offer that has already ended gets its notice at once and no timer.
    endTime = PetSystem::getInstance()->getPetListToCallInLimitTime().endTime;
    stopTimer();
    isOut = GetServerTime() > endTime;
    if (isOut) {
        if (ui::Control* line = mElemList["timeText"]) line->setTitle(Localize_cns("ACTIVITY_IS_OUT"));
        return;
    }
    timeTimer = Timer::getInstance()->setTimer(&CallPetInTimeFrame::onTimeTick, this, kTimeMs, true);
}

void CallPetInTimeFrame::stopTimer() {
    if (timeTimer) Timer::getInstance()->killTimer(timeTimer);
    // 0 stands for no timer, which makes a second call harmless.
    timeTimer = 0;
}

// Within one show this is the step that can turn isOut to true after the window opened with the
// offer still running.
void CallPetInTimeFrame::onTimeTick(double) {
    if (endTime <= GetServerTime()) {
        // Over: the line keeps the end date until the next show.
        isOut = true;
        stopTimer();
        return;
    }
    // The date is written by the tick, so it first appears one interval (100 ms) after the time
    // line starts.
    writeEndTime();
}

void CallPetInTimeFrame::writeEndTime() {
    // When endTime cannot be turned into a date, the fields of a default LocalDate are shown
    // instead.
    const LocalDate at = localDateOf(static_cast<int64_t>(endTime)).value_or(LocalDate{});
    if (ui::Control* line = mElemList["timeText"])
        line->setTitle(format(Localize_cns("ACTIVITY_FINISH_TIME"), int64_t{at.year}, int64_t{at.month},
                              int64_t{at.day}, int64_t{at.hour}, int64_t{at.minute}));
}

// ---- handlers

void CallPetInTimeFrame::onClickGo(const Value&) { limit_pet_offer::GoToCircle(isOut); }

// The window is not hidden here directly: slides_ was given popShowWnd in onLoad().
void CallPetInTimeFrame::onClickReturn(const Value&) { slides_.slideOut(); }

// Recovers the pet entry from the hint that makeCell() wrote, so a hint of "1203" opens the card
// of entry 1203. An event without a window control is ignored.
void CallPetInTimeFrame::onClickPet(const Value& args) {
    const ui::Control* tap = ui::controlOf(args["window"]);
    if (!tap) return;
    limit_pet_offer::OpenPetCard(Value(tap->hint()).toInteger());
}

// This window hides itself before the recruit circle is shown. SetCircleArgs() takes the event's
// arguments and may return null, in which case nothing is opened.
void CallPetInTimeFrame::onEnterHoop(const Value& args) {
    if (!isVisible()) return;
    hideWnd();
    if (BaseWnd* circle = recruit_road::SetCircleArgs(args)) circle->showWnd();
}

}  // namespace rpg
