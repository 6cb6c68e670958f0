/*
 * Offers one pet for recruiting by a single fight or a sweep of several, and shows the prices, the
 * player's gold and the progress towards the pet. refreshFrame recomputes the figures from the
 * tables and PetSystem, and the click handlers then work with those stored prices. A paid fight or
 * a sweep goes through a confirm dialog, whose answer comes back to DialogCallBack and on to
 * sendRecruit. The prize arrives later as an event and opens the prize window, with the pet
 * remembered in PetSystem in between.
 */
#include "game/ui/PetInvite/QuickRecruitFrame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetRecruitRunMessages.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/PetInvite/QuickRecruitPrizeFrame.h"
#include "game/ui/Common/RecruitRoad.h"

namespace rpg {

namespace {
constexpr float kW = 560, kH = 760;
// The bar, the label over it, the caption and the tip share this width, so they stay aligned when
// it changes.
constexpr float kBarW = 480, kBarH = 30;
const char* const kBarBack = "zhaoJiJinDuDi";
const char* const kBarFill = "zhaoJiJinDuTiao";
const char* const kCaption = "ht_24_lc_stroke_ublack";
const char* const kNumber = "ht_24_lc_stroke_ublack";
}  // namespace

// freeRow and bateRow occupy the same place on purpose: refreshFrame shows exactly one of them.
// The rich text on the sweep button covers all of it, so it is marked to let touches through to
// the button below.
WindowDesc QuickRecruitFrame::describe() {
    using T = ui::ControlType;
    const auto mouseUp = ui::UiEvent::MouseUp;
    return {
        .path = "PetInvite/QuickRecruitFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "petFrame", .x = 40, .y = 100, .w = 100, .h = 100, .image = "kuang_1"},
            {.index_type = T::Label, .name = "petHead", .parent = "petFrame", .x = 0, .y = 0, .w = 100, .h = 100,
             .image = "kuang_1", .touchPassThrough = true},
            {.index_type = T::Label, .name = "petName", .x = 160, .y = 105, .w = 360, .h = 40,
             .font = "ht_28_lc_stroke_ublack"},
            {.index_type = T::Label, .name = "fundCaption", .x = 160, .y = 155, .w = 150, .h = 40,
             .font = kCaption, .color = "white"},
            {.index_type = T::Label, .name = "fundIcon", .x = 310, .y = 155, .w = 40, .h = 40, .image = "zuanshi"},
            {.index_type = T::Label, .name = "fundValue", .x = 355, .y = 155, .w = 165, .h = 40, .font = kNumber,
             .color = "orange"},
            {.index_type = T::Window, .name = "freeRow", .x = 40, .y = 250, .w = 300, .h = 40},
            {.index_type = T::Label, .name = "freeCaption", .parent = "freeRow", .x = 0, .y = 0, .w = 200, .h = 40,
             .titleKey = "FREE_CHALLENGE_TIME", .font = kCaption, .color = "white"},
            {.index_type = T::Label, .name = "freeValue", .parent = "freeRow", .x = 200, .y = 0, .w = 100, .h = 40,
             .font = kNumber, .color = "lime"},
            {.index_type = T::Window, .name = "bateRow", .x = 40, .y = 250, .w = 300, .h = 40},
            {.index_type = T::Label, .name = "bateCaption", .parent = "bateRow", .x = 0, .y = 0, .w = 140, .h = 40,
             .titleKey = "NEED_COST", .font = kCaption, .color = "white"},
            {.index_type = T::Label, .name = "bateIcon", .parent = "bateRow", .x = 140, .y = 0, .w = 40, .h = 40,
             .image = "zuanshi"},
            {.index_type = T::Label, .name = "bateValue", .parent = "bateRow", .x = 185, .y = 0, .w = 115, .h = 40,
             .font = kNumber, .color = "orange"},
            {.index_type = T::Button, .name = "recruit", .x = 360, .y = 232, .w = 150, .h = 77, .titleKey = "RECRUIT",
             .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu7", .event_name = mouseUp,
             .fun_index = &QuickRecruitFrame::onClickRecruit},
            {.index_type = T::Window, .name = "wipeRow", .x = 40, .y = 360, .w = 300, .h = 40},
            {.index_type = T::Label, .name = "wipeCaption", .parent = "wipeRow", .x = 0, .y = 0, .w = 140, .h = 40,
             .titleKey = "NEED_COST", .font = kCaption, .color = "white"},
            {.index_type = T::Label, .name = "wipeIcon", .parent = "wipeRow", .x = 140, .y = 0, .w = 40, .h = 40,
             .image = "zuanshi"},
            {.index_type = T::Label, .name = "wipeValue", .parent = "wipeRow", .x = 185, .y = 0, .w = 115, .h = 40,
             .font = kNumber, .color = "orange"},
            {.index_type = T::Button, .name = "sweep", .x = 360, .y = 342, .w = 150, .h = 77, .image = "anNiu7",
             .event_name = mouseUp, .fun_index = &QuickRecruitFrame::onClickSweep},
            {.index_type = T::RichDisplayer, .name = "sweepText", .parent = "sweep", .x = 0, .y = 0, .w = 150, .h = 77,
             .font = "ht_24_cc_stroke_ublack", .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "progressCaption", .x = 40, .y = 460, .w = kBarW, .h = 36,
             .titleKey = "FRIEND_SHIP_PROGRESS", .font = kCaption, .color = "white"},
            {.index_type = T::Label, .name = "progressBar", .x = 40, .y = 505, .w = kBarW, .h = kBarH},
            {.index_type = T::Label, .name = "progressLabel", .parent = "progressBar", .x = 0, .y = 0, .w = kBarW,
             .h = kBarH, .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "progressTip", .x = 40, .y = 550, .w = kBarW, .h = 80,
             .font = "ht_22_lc", .displayFlags = ui::TEXT_LEFT | ui::TEXT_TOP},
        },
    };
}

// ---- life

void QuickRecruitFrame::onLoad() {
    // The images are loaded before the controls that name them are created.
    recruit_road::LoadRecruitImages();
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("PET_COLLECT"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &QuickRecruitFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    // The controls named in describe exist only from here on, so the lookups of fundCaption and of
    // the tip must follow.
    createControls();
    if (ui::Control* fund = elem("fundCaption")) fund->setTitle(recruit_road::FundCaption());
    writeTip();
    // slideEnd is handed over here and is what finally pops the window after a slide out.
    slides_.make(mRootFrame, this, &QuickRecruitFrame::slideEnd);
}

// The slides were made on this load's root frame, so they are dropped with it and made again by
// the next onLoad.
void QuickRecruitFrame::onUnLoad() { slides_.drop(); }

void QuickRecruitFrame::onShow() {
    BaseWnd::onShow();
    // No tap has been taken in this showing, so the first one is not held back by a tap from an
    // earlier showing.
    lastRecruitTap = -1;
    // Shown through ShowAction the window slides in; otherwise it is made visible, modal and
    // centred directly. The flag is cleared below, so it serves one showing.
    if (slideOnShow_) {
        slides_.show();
    } else {
        mRootFrame->setVisible(true);
        mRootFrame->setModal(true);
        mRootFrame->setAlign(ui::Align::Center, 0, 0);
    }
    slideOnShow_ = false;
    refreshFrame();
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &QuickRecruitFrame::onHeroInfoUpdate, this);
    RegisterEvent(EventDefine::PET_QUICK_RECRUIT_PRIZE, &QuickRecruitFrame::onRecruitPrize, this);
}

// Undoes onShow: both events registered there are removed here, so a hidden window neither
// refreshes on them nor opens the prize window.
void QuickRecruitFrame::onHide() {
    slides_.hide();
    slideOnShow_ = false;
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &QuickRecruitFrame::onHeroInfoUpdate, this);
    UnRegisterEvent(EventDefine::PET_QUICK_RECRUIT_PRIZE, &QuickRecruitFrame::onRecruitPrize, this);
    BaseWnd::onHide();
}

// Of these values only entryId lasts. Once the window is loaded, refreshFrame replaces the free
// count, both prices and the remaining times with its own figures for that entry.
void QuickRecruitFrame::setRecruitArgs(const Value& entry, const Value& freeBate, const Value& bateNeed,
                                       const Value& wideNeed, const Value& remain) {
    entryId = entry.toInteger();
    freeBateCount = freeBate.toInteger();
    bateNeedGold = bateNeed.toInteger();
    wideNeedGold = wideNeed.toInteger();
    remainTimes = remain.toInteger();
}

// Must be called before the window is shown, since onShow reads the flag. It does not show the
// window itself.
void QuickRecruitFrame::ShowAction() {
    if (!isLoaded()) loadWnd();
    slideOnShow_ = true;
}

// The argument is ignored: the new count is read from PetSystem during the refresh.
void QuickRecruitFrame::UpdateFreeCount(const Value&) { refreshFrame(); }
void QuickRecruitFrame::onRecvRecruitBateConsume(const Value&) { refreshFrame(); }

// Lets a caller reach the two refreshes by name. A handled name returns true, and any other name
// goes to the base window.
Value QuickRecruitFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "UpdateFreeCount") UpdateFreeCount(args);
    else if (operation == "onRecvRecruitBateConsume") onRecvRecruitBateConsume(args);
    else return BaseWnd::layerCall(operation, args);
    return Value(true);
}

// ---- handlers

void QuickRecruitFrame::onClickRecruit(const Value&) {
    // Microseconds become milliseconds here, the unit kGuardMs is compared in. After a tap taken
    // at 5000, another is dropped until 5000 + kGuardMs. A dropped tap does not move
    // lastRecruitTap, so tapping on does not prolong the wait.
    const int64_t now = engine::engine().nowMicros() / 1000;
    if (lastRecruitTap >= 0 && now - lastRecruitTap < kGuardMs) return;
    // Taken at once: a tap the checks below refuse still starts the guard.
    lastRecruitTap = now;
    // While free fights are left bateNeedGold is 0, so this check passes and the recruit goes out
    // below without a dialog.
    if (GetHeroPropertyInfo().get("gold").toInteger() < bateNeedGold) {
        recruit_road::SendToTopUp();
        return;
    }
    if (bateNeedGold > 0) {
        MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("CONSUME_ZHAOJIBUXIA"), bateNeedGold), this,
                                                ConfirmFrom::CALL_PET_IN_ONE);
        return;
    }
    sendRecruit(opQuickRecruitType::Combate);
}

// Only asks. The gold for a sweep is checked when the answer comes, against the balance at that
// moment, while a single fight has its check before its dialog.
void QuickRecruitFrame::onClickSweep(const Value&) {
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("SWEEP_TIPS"), wideNeedGold), this,
                                            ConfirmFrom::CALL_PET_IN_TEN);
}

void QuickRecruitFrame::DialogCallBack(bool result, const Value& userData) {
    // An answer that comes after the window closed is for a pet no longer shown.
    if (!result || !isVisible()) return;
    // Both dialogs answer here, and the tag each was opened with tells them apart. An answer with
    // another tag does nothing.
    if (userData.isText() && userData.text() == ConfirmFrom::CALL_PET_IN_ONE) {
        sendRecruit(opQuickRecruitType::Combate);
    } else if (userData.isText() && userData.text() == ConfirmFrom::CALL_PET_IN_TEN) {
        if (GetHeroPropertyInfo().get("gold").toInteger() < wideNeedGold) {
            recruit_road::SendToTopUp();
            return;
        }
        sendRecruit(opQuickRecruitType::Wipe);
    }
}

// Besides sending, notes in PetSystem which kind of answer to expect: 2 for a sweep, 1 for a
// single fight. Only a sweep stores the pet, which onRecruitPrize later passes to the prize
// window.
void QuickRecruitFrame::sendRecruit(int rtype) {
    sendPetQuickRecruit(entryId, rtype);
    PetSystem* pets = PetSystem::getInstance();
    if (rtype == opQuickRecruitType::Wipe) {
        pets->setCurrentRecruitPet(Value(entryId));
        pets->setRecvType(2);
    } else {
        pets->setRecvType(1);
    }
}

// Starts the slide only. The window is popped in slideEnd, so the slide is not cut short.
void QuickRecruitFrame::onClickReturn(const Value&) { slides_.slideOut(); }

void QuickRecruitFrame::slideEnd() { popShowWnd(); }

// Gold spent or gained while the window is open shows at once, since the refresh reads the balance
// again.
void QuickRecruitFrame::onHeroInfoUpdate(const Value&) { refreshFrame(); }

// The prize window gets its data before it is pushed, so the data is in place when it shows. The
// remembered pet is cleared last, after it has been handed over; if the prize window cannot be
// had, it stays stored.
void QuickRecruitFrame::onRecruitPrize(const Value& args) {
    auto* list = WngMrg::getInstance()->getWindow<QuickRecruitPrizeFrame>("QuickRecruitPrizeFrame");
    if (!list) return;
    PetSystem* pets = PetSystem::getInstance();
    list->setRecruitPrize(args.get("result"));
    list->setCurrentRecruitPet(pets->getCurrentRecruitPet());
    pushShowWnd("QuickRecruitPrizeFrame");
    pets->setCurrentRecruitPet(Value());
}

// ---- refreshes

void QuickRecruitFrame::refreshFrame() {
    // Calls by name can arrive before the window is loaded, when there are no controls to write
    // to.
    if (!isLoaded()) return;
    const Value row = GetDataRow("PetQuickRecruitConfig", entryId);
    const int64_t bateGold = row.get("bateGold").toInteger();
    recruitCount = row.get("count").toInteger();
    freeBateCount = PetSystem::getInstance()->getRecruitFreeFights();
    // A free fight costs nothing, but the sweep price below takes no account of free fights and
    // counts kSweepFights at full price.
    bateNeedGold = freeBateCount > 0 ? 0 : bateGold;
    wideNeedGold = kSweepFights * bateGold;
    // The remaining times are the pet's required count less the recruits already made: with a
    // count of 20 and 15 made, 5 remain.
    remainTimes = recruitCount - recruit_road::RecruitsMade(entryId);
    const Value offer = PetSystem::getInstance()->getPetListToCallInLimitTime().pets.get(entryId);
    // Only a pet on the limited-time list with a numeric discount gets a reduced price. The
    // discount is a factor, and the result is rounded down: 50 at 0.75 is 37.5 and becomes 37. The
    // sweep is rounded once on its whole price, so it can differ from the rounded single price
    // times the number of fights. A free fight stays at 0.
    if (offer.isTable() && offer.get("discount").isNumber()) {
        const double discount = offer.get("discount").toNumber();
        bateNeedGold = static_cast<int64_t>(std::floor(static_cast<double>(bateNeedGold) * discount));
        wideNeedGold = static_cast<int64_t>(std::floor(static_cast<double>(wideNeedGold) * discount));
    }

    const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(entryId);
    if (ui::Control* c = elem("petHead")) c->setImage(head);
    // A pet without a frame image gets the plain frame from the control table, which also replaces
    // the frame of a pet shown before.
    if (ui::Control* c = elem("petFrame")) c->setImage(frame.empty() ? "kuang_1" : frame);
    if (ui::Control* c = elem("petName")) {
        const Value pet = GetDataRow("PetConfig", entryId);
        c->setTitle(pet.get("Name").isText() ? pet.get("Name").toString() : "");
        // The colour name is empty for a quality without one, and the name is then white.
        const char* color = PetQualityColor(pet.get("Quality").toInteger());
        c->setTitleColor(ui::colorByName(*color ? color : "white"));
    }
    if (ui::Control* c = elem("freeRow")) c->setVisible(freeBateCount > 0);
    if (ui::Control* c = elem("bateRow")) c->setVisible(freeBateCount <= 0);
    if (ui::Control* c = elem("freeValue")) c->setTitle(std::to_string(freeBateCount));
    if (ui::Control* c = elem("bateValue")) c->setTitle(std::to_string(bateNeedGold));
    if (ui::Control* c = elem("wipeValue")) c->setTitle(std::to_string(wideNeedGold));
    if (auto* c = elem<ui::RichDisplayer>("sweepText")) {
        // Rich text is added to what is already there, so without the clear each refresh would
        // append another copy.
        c->clear();
        c->addText(XmlConverter::parseText(format(Localize_cns("SWEEP"), kSweepFights),
                                           {.default_color = "white", .defalut_font = "ht_24_cc_stroke_ublack"}));
    }
    if (ui::Control* c = elem("fundValue")) c->setTitle(std::to_string(GetHeroPropertyInfo().get("gold").toInteger()));
    drawProgress();
    writeTip();
}

// The fraction is the share already done: with a count of 20 and 5 remaining it is 1 - 5 / 20 =
// 0.75. It reaches 1 when nothing remains, and goes above 1 if more recruits were made than the
// count asks.
void QuickRecruitFrame::drawProgress() {
    // A pet whose count is 0 fills nothing (no division by it).
    const double fraction =
        recruitCount > 0 ? 1.0 - static_cast<double>(remainTimes) / static_cast<double>(recruitCount) : 0.0;
    image_set::setBoxProgress(elem("progressBar"), kBarBack, kBarFill, fraction);
    // The full text needs a count above 0 as well, so a pet without a count reads as not full.
    // Testing for at least 1 also covers a fraction above it.
    if (ui::Control* label = elem("progressLabel"))
        label->setTitle(Localize_cns(recruitCount > 0 && fraction >= 1.0 ? "INTIMATE_IS_FULL" : "INTIMATE_IS_NOT_FULL"));
}

// Called from onLoad and again at the end of each refresh, so it clears the old text first. The
// call in onLoad writes the remainTimes held at that time; refreshFrame calls it after working out
// the new number.
void QuickRecruitFrame::writeTip() {
    auto* tip = elem<ui::RichDisplayer>("progressTip");
    if (!tip) return;
    tip->clear();
    tip->addText(XmlConverter::parseText(format(Localize_cns("CALL_FAIL_TIPS"), remainTimes),
                                         {.default_color = "navajowhite", .defalut_font = "ht_22_lc"}));
}

}  // namespace rpg
