/*
 * Lets the player pick a target quality and a cap on the gold to spend, and sends both in one
 * request after a confirm dialog. The cap lives in amount: slider, buttons and refreshFrame change
 * it, and showAmount prints it. Moves of the slider made by the code go through placeSlider, which
 * keeps onSliderChange from taking them for the player's. refreshFrame reads turnCost and
 * freeTimes on show, so both have to be set before. The answer comes back as an event, and
 * onTurnResult passes it to the result window.
 */
#include "game/ui/PetInvite/OneKeyTurnFrame.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetRecruitRunMessages.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/PetInvite/OneKeyTurnResultFrame.h"
#include "game/ui/Common/RecruitRoad.h"

namespace rpg {

namespace {
constexpr float kW = 560, kH = 700;
// These two fonts mark the chosen target's label and the other one; restoreChoice swaps them.
const char* const kChosenFont = "HT_28_lc_stroke";
const char* const kOtherFont = "HT_28_lc_stroke_saddlebrown";
const char* const kCaption = "ht_24_lc_stroke_ublack";
constexpr int kTargetGroup = 1;

// Read anew at each call, so the limits follow the hero's present gold.
int64_t heroGold() { return GetHeroPropertyInfo().get("gold").toInteger(); }
}  // namespace

WindowDesc OneKeyTurnFrame::describe() {
    using T = ui::ControlType;
    const auto mouseUp = ui::UiEvent::MouseUp;
    return {
        .path = "PetInvite/OneKeyTurnFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::RichDisplayer, .name = "hint", .x = 30, .y = 95, .w = 500, .h = 90, .font = "ht_22_lc",
             .displayFlags = ui::TEXT_LEFT | ui::TEXT_TOP},
            {.index_type = T::CheckBox, .name = "purplePet", .x = 40, .y = 200, .w = 50, .h = 50, .image = "gouXuan",
             .event_name = mouseUp, .fun_index = &OneKeyTurnFrame::onChooseTarget, .checkMode = true},
            {.index_type = T::Label, .name = "purpleLabel", .x = 95, .y = 200, .w = 170, .h = 50,
             .titleKey = "STOP_WHEN_PURPLE", .font = kChosenFont},
            {.index_type = T::CheckBox, .name = "goldPet", .x = 290, .y = 200, .w = 50, .h = 50, .image = "gouXuan",
             .event_name = mouseUp, .fun_index = &OneKeyTurnFrame::onChooseTarget, .checkMode = true},
            {.index_type = T::Label, .name = "goldLabel", .x = 345, .y = 200, .w = 170, .h = 50,
             .titleKey = "STOP_WHEN_GOLD", .font = kOtherFont},
            {.index_type = T::Label, .name = "fundCaption", .x = 40, .y = 280, .w = 150, .h = 40,
             .font = kCaption, .color = "white"},
            {.index_type = T::Label, .name = "fundIcon", .x = 190, .y = 280, .w = 40, .h = 40, .image = "zuanshi"},
            {.index_type = T::Label, .name = "fundValue", .x = 235, .y = 280, .w = 200, .h = 40, .font = kCaption,
             .color = "orange"},
            {.index_type = T::Label, .name = "capCaption", .x = 40, .y = 340, .w = 150, .h = 40,
             .titleKey = "STOP_WHEN", .font = kCaption, .color = "white"},
            {.index_type = T::Label, .name = "capIcon", .x = 190, .y = 340, .w = 40, .h = 40, .image = "zuanshi"},
            {.index_type = T::Label, .name = "capValue", .x = 235, .y = 340, .w = 200, .h = 40, .font = kCaption,
             .color = "orange"},
            {.index_type = T::Button, .name = "minus", .x = 40, .y = 410, .w = 60, .h = 60, .title = "-",
             .font = "ht_33_cc_stroke_ublack", .image = "anNiu2", .event_name = ui::UiEvent::MouseDown,
             .fun_index = &OneKeyTurnFrame::onPressMinus,
             .more_events = {{ui::UiEvent::LongDown, &OneKeyTurnFrame::onLongDownMinus}}},
            {.index_type = T::Slider, .name = "slider", .x = 110, .y = 420, .w = 340, .h = 40,
             .scale_image = "changDuDiTiao", .event_name = ui::UiEvent::ValueChange,
             .fun_index = &OneKeyTurnFrame::onSliderChange},
            {.index_type = T::Button, .name = "plus", .x = 460, .y = 410, .w = 60, .h = 60, .title = "+",
             .font = "ht_33_cc_stroke_ublack", .image = "anNiu2", .event_name = ui::UiEvent::MouseDown,
             .fun_index = &OneKeyTurnFrame::onPressPlus,
             .more_events = {{ui::UiEvent::LongDown, &OneKeyTurnFrame::onLongDownPlus}}},
            {.index_type = T::Button, .name = "turn", .x = 205, .y = 500, .w = 150, .h = 77,
             .titleKey = "START_TO_TURN", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu7",
             .event_name = mouseUp, .fun_index = &OneKeyTurnFrame::onClickTurn},
        },
    };
}

// ---- life

void OneKeyTurnFrame::onLoad() {
    // The assignment replaces the whole element list, so it stands before createControls; the
    // other way round the controls made there would drop out of the list.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("ONE_KEY_TURN"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &OneKeyTurnFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    createControls();
    if (ui::Control* fund = elem("fundCaption")) fund->setTitle(recruit_road::FundCaption());
    // restoreChoice only checks a box and never unchecks one, so it relies on this shared group to
    // clear the other.
    for (const char* name : {"purplePet", "goldPet"})
        if (auto* box = elem<ui::CheckBox>(name)) box->setGroup(kTargetGroup);
    if (auto* hint = elem<ui::RichDisplayer>("hint"))
        hint->addText(XmlConverter::parseText("#GANTANHAO" + Localize_cns("ONE_KEY_TURN_TIPS"),
                                              {.default_color = "navajowhite", .defalut_font = "ht_22_lc"}));
    if (auto* slider = elem<ui::Slider>("slider")) {
        slider->setStep(1);
        slider->setThumbImage("huaDongAnNiu", 40, 40);
    }
    slides_.make(mRootFrame, this, &OneKeyTurnFrame::slideEnd);
}

void OneKeyTurnFrame::onUnLoad() { slides_.drop(); }

void OneKeyTurnFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &OneKeyTurnFrame::onHeroInfoUpdate, this);
    RegisterEvent(EventDefine::ONE_KEY_TURN_RESULT, &OneKeyTurnFrame::onTurnResult, this);
    slides_.show();
    restoreChoice();
    // onSliderChange ignores the slider while a repeat runs, so one left over from an earlier
    // showing would block it.
    plusRepeat_.stop();
    minusRepeat_.stop();
    refreshFrame();
}

// Takes back what onShow registered, so a hidden window does not react to these events and the
// next show does not register them twice.
void OneKeyTurnFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &OneKeyTurnFrame::onHeroInfoUpdate, this);
    UnRegisterEvent(EventDefine::ONE_KEY_TURN_RESULT, &OneKeyTurnFrame::onTurnResult, this);
    plusRepeat_.stop();
    minusRepeat_.stop();
    slides_.hide();
    BaseWnd::onHide();
}

// Sets the cap as well: with free turns refreshFrame leaves amount alone, so this is where it gets
// its start value.
void OneKeyTurnFrame::setTurnCost(int64_t cost) {
    turnCost = cost;
    amount = cost;
}

void OneKeyTurnFrame::showTips(const std::string&, const std::string&) { showWnd(); }

// ---- handlers

void OneKeyTurnFrame::onChooseTarget(const Value& args) {
    // A name other than "goldPet" counts as purple, so there is always a target.
    chosenOption = args.get("name").toString() == "goldPet" ? "goldPet" : "purplePet";
    // Checks the box again from chosenOption, so a tap on the box already chosen does not leave
    // both of them empty.
    restoreChoice();
}

void OneKeyTurnFrame::restoreChoice() {
    const bool gold = chosenOption == "goldPet";
    targetHoop = gold ? opPetQuality::gold : opPetQuality::purple;
    if (auto* box = elem<ui::CheckBox>(gold ? "goldPet" : "purplePet")) box->setChecked(true);
    if (ui::Control* label = elem("purpleLabel")) label->setFont(gold ? kOtherFont : kChosenFont);
    if (ui::Control* label = elem("goldLabel")) label->setFont(gold ? kChosenFont : kOtherFont);
}

void OneKeyTurnFrame::onSliderChange(const Value&) {
    // Moves made by placeSlider or by a held button have already set amount. Working it out again
    // from the slider would overwrite the exact step.
    if (placingSlider_ || isRepeating()) return;
    auto* slider = elem<ui::Slider>("slider");
    if (!slider || static_cast<int64_t>(slider->value()) == amount) return;
    // The cap is a share of the hero's gold, rounded down and then raised to one turn's cost if it
    // is lower. With 1000 gold and a turn cost of 50, 37.5 percent gives 375, and 2 percent gives
    // 20, which becomes 50.
    amount = static_cast<int64_t>(std::floor(slider->percent() * static_cast<double>(heroGold()) / 100));
    if (amount < turnCost) amount = turnCost;
    showAmount();
}

void OneKeyTurnFrame::onPressMinus(const Value&) { stepAmount(-1); }
void OneKeyTurnFrame::onPressPlus(const Value&) { stepAmount(1); }

// The press itself has already taken one step through onPressMinus; holding adds further single
// steps.
void OneKeyTurnFrame::onLongDownMinus(const Value&) {
    minusRepeat_.start(this, [this] { stepAmount(-1); });
}

void OneKeyTurnFrame::onLongDownPlus(const Value&) {
    plusRepeat_.start(this, [this] { stepAmount(1); });
}

// Keeps amount between one turn's cost and the hero's gold. With a cost of 50 and 1000 gold, minus
// at 50 and plus at 1000 return without touching the slider or the label.
void OneKeyTurnFrame::stepAmount(int delta) {
    if (delta > 0 && amount < heroGold()) ++amount;
    else if (delta < 0 && amount > turnCost) --amount;
    else return;
    // Keeps the present range and moves only the thumb.
    if (auto* slider = elem<ui::Slider>("slider"))
        placeSlider(slider->minimum(), slider->maximum(), static_cast<float>(amount));
    showAmount();
}

void OneKeyTurnFrame::onClickTurn(const Value&) {
    // A purple target is pointless once the circle is gold, so the player gets a tip and no dialog
    // opens.
    if (currentHoop == opPetQuality::gold && targetHoop == opPetQuality::purple) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("CURRENT_IS_GOLD"));
        return;
    }
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("TURN_HOOP_TIPS"), amount), this,
                                            ConfirmFrom::ONE_KEY_TURN);
}

void OneKeyTurnFrame::DialogCallBack(bool result, const Value&) {
    if (!result) return;
    // Target and cap are read when the dialog is answered, not when it was opened.
    sendPetRecruitHoopEx(targetHoop, amount);
}

// The window is only popped in slideEnd, once the slide is over.
void OneKeyTurnFrame::onClickReturn(const Value&) { slides_.slideOut(); }

void OneKeyTurnFrame::slideEnd() { popShowWnd(); }

void OneKeyTurnFrame::onHeroInfoUpdate(const Value&) { refreshFrame(); }

void OneKeyTurnFrame::onTurnResult(const Value& args) {
    // The result window is filled before it is shown. Only the result comes with the event; the
    // qualities and the free turns are this window's own fields.
    if (auto* results = WngMrg::getInstance()->getWindow<OneKeyTurnResultFrame>("OneKeyTurnResultFrame")) {
        results->setTurnResult(args.get("result"));
        results->setCurrentHoop(currentHoop);
        results->setTargetPetHoop(targetHoop);
        results->setFreeTimes(freeTimes);
        results->showWnd();
    }
    // Hides the circle this window was pushed over, and the hub under the circle, with it.
    hideWnd();
    restoreChoice();
}

// ---- refreshes

void OneKeyTurnFrame::refreshFrame() {
    const int64_t gold = heroGold();
    if (ui::Control* fund = elem("fundValue")) fund->setTitle(std::to_string(gold));
    auto* slider = elem<ui::Slider>("slider");
    if (!slider) return;
    if (freeTimes <= 0) {
        // Without free turns a refresh puts the cap back to one turn's cost, and that includes the
        // refresh after a hero update. The slider then runs from 50 to 1000 for a cost of 50 and
        // 1000 gold, with the thumb at its left end.
        amount = turnCost;
        placeSlider(static_cast<float>(turnCost), static_cast<float>(gold), static_cast<float>(turnCost));
    } else {
        // With free turns the slider starts at 0, but the cap shown is the one the request carries.
        placeSlider(0, static_cast<float>(gold), static_cast<float>(amount));
    }
    showAmount();
}

void OneKeyTurnFrame::showAmount() {
    // Prints amount and not the slider's value, which is a float and cannot hold every whole
    // number above 16777216.
    if (ui::Control* cap = elem("capValue")) cap->setTitle(std::to_string(amount));
}

void OneKeyTurnFrame::placeSlider(float min, float max, float value) {
    auto* slider = elem<ui::Slider>("slider");
    if (!slider) return;
    // Setting the range or the value can raise ValueChange, and the flag makes onSliderChange
    // return for as long as these two calls last. The range goes first, so the value is placed
    // within the new bounds.
    placingSlider_ = true;
    slider->setRange(min, max);
    slider->setValue(value);
    placingSlider_ = false;
}

}  // namespace rpg
