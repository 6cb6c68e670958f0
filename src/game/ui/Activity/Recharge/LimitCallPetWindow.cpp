/*
 * Lays out one card per pet of the running offer and counts down to the offer's end. onLoad builds
 * the fixed controls; refreshFrame, run by onShow, takes the offer from PetSystem, has makeCard
 * add missing slots and fillCard paint them, then places them by total width. It finishes in
 * startCountDown, which sets endTime and timeIsOut and arms the timer behind onTick. Built slots
 * outlive hiding and are reused, while onHide kills the timer.
 */
#include "game/ui/Activity/Recharge/LimitCallPetWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/InService/LimitPetOffer.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kStripX = 20, kStripY = 250;
// Centres the head in the card: (139 - 96) / 2 = 21.5 on either side.
constexpr float kHeadSize = 96, kHeadX = (LimitCallPetWindow::kCardW - kHeadSize) / 2, kHeadY = 48;
}  // namespace

// Repeats the clean-up of onHide for a window destroyed while shown: the event and the timer were
// both given this pointer and would otherwise call into a dead object.
LimitCallPetWindow::~LimitCallPetWindow() {
    UnRegisterEvent(EventDefine::PET_ENTER_HOOP, &LimitCallPetWindow::onEnterHoop, this);
    stopTimer();
}

// No card is built here, because their number depends on the offer; callPet_strip starts empty, as
// the parent makeCard hangs them on.
void LimitCallPetWindow::onLoad() {
    limitCallPetWnd = makePanelWindow("callPet_wnd");
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = "callPet_bg", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
             .scale_image = "hdxt_zhaoJinbg"},
            {.index_type = T::Label, .name = "callPet_tips", .x = 40, .y = 14, .w = 200, .h = 48,
             .titleKey = "CHONGZHIHINI", .font = "ht_28_lc_stroke_2_ublack", .color = "oldlace"},
            {.index_type = T::Label, .name = "callPet_tips_time", .x = 240, .y = 14, .w = 360, .h = 48,
             .titleKey = "CHONGZHIHINI", .font = "ht_24_lc", .color = "lime"},
            {.index_type = T::RichDisplayer, .name = "callPet_info", .x = 40, .y = 76, .w = 560, .h = 150},
            {.index_type = T::Label, .name = "callPet_bg2", .x = 10, .y = kStripY - 13, .w = 620, .h = 188,
             .scale_image = "hdxt_zhaoJinbg2"},
            {.index_type = T::ScrollWidget, .name = "callPet_strip", .x = kStripX, .y = kStripY, .w = kStripW,
             .h = kStripH},
            {.index_type = T::Button, .name = "callPet_go", .x = 230, .y = 470, .w = 180, .h = 77,
             .title = "  " + Localize_cns("GO_TO_INVITE_PET"), .font = "ht_28_cc_stroke_saddlebrown",
             .color = "white", .image = "hdxt_icon1", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &LimitCallPetWindow::onClickGo},
        },
        mRootFrame, hub_->mElemList, this, limitCallPetWnd);
    WriteActivityText(part("callPet_info"), Localize_cns("CALL_PET_TIPS"), "white", "ht_24_lc");
}

void LimitCallPetWindow::onShow() {
    // Listening lasts from here to onHide, so a hidden panel does not answer PET_ENTER_HOOP.
    RegisterEvent(EventDefine::PET_ENTER_HOOP, &LimitCallPetWindow::onEnterHoop, this);
    limitCallPetWnd->setVisible(true);
    refreshFrame();
}

void LimitCallPetWindow::onHide() {
    UnRegisterEvent(EventDefine::PET_ENTER_HOOP, &LimitCallPetWindow::onEnterHoop, this);
    limitCallPetWnd->setVisible(false);
    stopTimer();
}

// ---- the strip

void LimitCallPetWindow::refreshFrame() {
    // The local offer keeps the pets table alive while the loop walks it through a raw pointer.
    const PetSystem::LimitTimeOffer offer = PetSystem::getInstance()->getPetListToCallInLimitTime();
    int n = 0;
    if (const Table* pets = offer.pets.tablePtr())
        for (const auto& [entry, record] : *pets) {
            // n is both the count and the slot number. Slots are built without gaps, so n passes
            // CREATED_COUNT by one at most and makeCard(n) adds just the next one.
            ++n;
            if (n > CREATED_COUNT) makeCard(n);
            // A slot shows the pet now in its place, whichever it was built for.
            fillCard(n, entry.toInteger(), record);
            part(cardName(n))->setVisible(true);
        }
    // Slots left from a longer offer stay built but are hidden: with 5 built and 3 pets now, cards
    // 4 and 5 disappear.
    for (int i = n + 1; i <= CREATED_COUNT; ++i) part(cardName(i))->setVisible(false);

    // n cards have n - 1 gaps: 4 pets take 4 * 139 + 3 * 10 = 586, and 5 take 735. The max keeps
    // an empty offer at 0 instead of -10.
    const float width = kCardW * static_cast<float>(n) + kCardGap * static_cast<float>(std::max(n - 1, 0));
    if (auto* strip = dynamic_cast<ui::ScrollArea*>(part("callPet_strip"))) {
        // The extra 6 makes up for the left margin of a row too wide for the strip: 5 cards start
        // at 6 and end at 6 + 735 = 741, the content width.
        strip->setContentSize(width + 6, 188);
        strip->scrollTo(0, 0);
    }
    // A row that fits is centred and rounded down: 586 leaves 14 of 600, so the cards start at 7,
    // 156, 305 and 454.
    const float start = width > kStripW ? 6 : std::floor((kStripW - width) / 2);
    for (int i = 1; i <= n; ++i) part(cardName(i))->setPos(start + static_cast<float>(i - 1) * (kCardW + kCardGap), 0);
    startCountDown();
}

// Expects i to be CREATED_COUNT + 1. The count is set to i at the end, so a skipped number would
// make refreshFrame take unbuilt slots for built ones.
void LimitCallPetWindow::makeCard(int i) {
    const std::string card = cardName(i);
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = card, .parent = "callPet_strip", .x = 0, .y = 0, .w = kCardW, .h = kCardH},
            {.index_type = T::Label, .name = cardPart(i, "bg"), .parent = card, .x = 0, .y = 0, .w = kCardW,
             .h = kCardH, .scale_image = "hdxt_bg11"},
            {.index_type = T::Label, .name = cardPart(i, "discount"), .parent = card, .x = 0, .y = 8, .w = kCardW,
             .h = 32, .title = "", .font = "ht_24_cc_stroke_ublack", .color = "yellow"},
            {.index_type = T::Label, .name = cardPart(i, "frame"), .parent = card, .x = kHeadX - 4, .y = kHeadY - 4,
             .w = kHeadSize + 8, .h = kHeadSize + 8, .image = "kuang02"},
            {.index_type = T::ImageBox, .name = cardPart(i, "quality"), .parent = card, .x = kHeadX, .y = kHeadY,
             .w = kHeadSize, .h = kHeadSize},
            {.index_type = T::ImageBox, .name = cardPart(i, "head"), .parent = card, .x = kHeadX + 4, .y = kHeadY + 4,
             .w = kHeadSize - 8, .h = kHeadSize - 8},
            {.index_type = T::Button, .name = cardPart(i, "tap"), .parent = card, .x = kHeadX, .y = kHeadY,
             .w = kHeadSize, .h = kHeadSize, .event_name = ui::UiEvent::Click,
             .fun_index = &LimitCallPetWindow::onClickPet},
        },
        mRootFrame, hub_->mElemList, this);
    CREATED_COUNT = i;
}

// Whatever depends on the pet has to be set here, since a slot is reused for other pets and a
// missed control would go on showing the earlier one.
void LimitCallPetWindow::fillCard(int i, int64_t entry, const Value& record) {
    PetSystem* pets = PetSystem::getInstance();
    part(cardPart(i, "discount"))->setTitle(limit_pet_offer::DiscountText(record));
    part(cardPart(i, "quality"))->setImage(PetQualityImage(GetDataRow("PetConfig", entry).get("Quality").toInteger()));
    part(cardPart(i, "head"))->setImage(pets->getPetIconImage(entry).first);
    // The hint carries the entry as decimal text, and onClickPet turns it back into a number.
    part(cardPart(i, "tap"))->setHint(std::to_string(entry));
}

// ---- the countdown

void LimitCallPetWindow::writeOut() {
    part("callPet_tips")->setTitle(Localize_cns("ACTIVITY_IS_OUT"));
    part("callPet_tips_time")->setTitle("");
}

void LimitCallPetWindow::startCountDown() {
    // An offer without an end has ended.
    endTime = PetSystem::getInstance()->getPetListToCallInLimitTime().endTime;
    // A refresh can come while a countdown runs; without this the old handle would be overwritten
    // and its timer could no longer be killed.
    stopTimer();
    // Only a time past the end counts as out here, while onTick also ends on the equal moment: an
    // offer exactly at its end still gets a timer, and its first tick closes it.
    timeIsOut = GetServerTime() > endTime;
    if (timeIsOut) {
        writeOut();
        return;
    }
    timer = Timer::getInstance()->setTimer(&LimitCallPetWindow::onTick, this, kTickMs, true);
}

void LimitCallPetWindow::stopTimer() {
    // 0 stands for no timer, which lets onHide, the destructor and startCountDown call this
    // without checking.
    if (timer) Timer::getInstance()->killTimer(timer);
    timer = 0;
}

void LimitCallPetWindow::onTick(double) {
    if (endTime <= GetServerTime()) {
        // Over: the labels stay until the next showing.
        timeIsOut = true;
        stopTimer();
        return;
    }
    // Both labels are rewritten on each tick, as startCountDown writes them only for an offer that
    // is out.
    part("callPet_tips")->setTitle(Localize_cns("ALL_ACTIVITY_CONTENT2"));
    part("callPet_tips_time")->setTitle(ActivityMinuteText(endTime));
}

// ---- taps

void LimitCallPetWindow::onClickGo(const Value&) { limit_pet_offer::GoToCircle(timeIsOut); }

// Reads the pet from the tapped control rather than from a slot number; a tap whose control cannot
// be resolved does nothing.
void LimitCallPetWindow::onClickPet(const Value& args) {
    const ui::Control* tap = ui::controlOf(args["window"]);
    if (tap) limit_pet_offer::OpenPetCard(Value(tap->hint()).toInteger());
}

// The hub goes away before the circle is shown, and a null from SetCircleArgs means there is no
// window to show.
void LimitCallPetWindow::onEnterHoop(const Value& args) {
    if (!shown()) return;
    WngMrg::getInstance()->hideWindow("AllActivityFrame");
    if (BaseWnd* circle = recruit_road::SetCircleArgs(args)) circle->showWnd();
}

}  // namespace rpg
