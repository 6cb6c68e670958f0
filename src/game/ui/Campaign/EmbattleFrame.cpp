/*
 * Runs the formation editor: six slots with model views above a scrolling pet list, with confirm
 * and return buttons. An opening supplies callbacks and perhaps a fixed formation, and onShow
 * copies that or the stored one into arrayList, the working copy that is drawn and confirmed.
 * Either button starts the closing slide, and the matching callback runs when the slide ends, just
 * before the window closes. Hiding clears everything that belonged to the opening, so callers set
 * it again each time. Events about the stored formation or the pets refresh the window while it is
 * shown.
 */
#include "game/ui/Campaign/EmbattleFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

constexpr float kW = DESIGN_WIDTH, kH = DESIGN_HEIGHT;

// The bases of the six slots in the design screen; each slot's model view stands on its base.
constexpr ui::Point kSlotBase[EmbattleFrame::kSlots] = {{320, 180}, {435, 280}, {320, 390},
                                                        {60, 180},  {175, 280}, {60, 390}};
constexpr float kBaseW = 156, kBaseH = 90, kViewW = 120, kViewH = 170;
// A view is set 13 in from its base's left edge and starts 116 above its top. For slot 1, at 320,
// 180, that gives 333, 64; the view is 170 high, so it ends at 234, inside the base's 180 to 270.
constexpr float kViewLeft = 13, kViewRise = 116;

constexpr float kForceY = 488, kTipsY = 530, kListBackY = 565, kButtonY = 850;

CampaignSystem* campaign() { return CampaignSystem::getInstance(); }

// An entry of 0 is a free slot. A list with no entries also counts as empty.
bool allEmpty(const PetArray& list) {
    return std::ranges::all_of(list, [](int64_t entry) { return entry == 0; });
}

// The stored formation of the current type, or six empty slots.
PetArray storedOrEmpty() { return campaign()->getCampaignArray().value_or(PetArray(EmbattleFrame::kSlots, 0)); }

// Without the activity the answer is false, so the check for an empty formation in onSetFightArray
// does not apply.
bool insideFieldArea() {
    auto* field = GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    return field && field->GetIsBrokenActivity();
}

}  // namespace

WindowDesc EmbattleFrame::describe() {
    using T = ui::ControlType;
    const auto mouseUp = ui::UiEvent::MouseUp;
    WindowDesc d{
        .path = "Campaign/EmbattleFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kW, .h = kH, .image = "buZhenBeiJing"},
            {.index_type = T::Label, .name = "zhanLiDi", .x = 170, .y = kForceY, .w = 300, .h = 36,
             .scale_image = "diTiao01"},
            {.index_type = T::Label, .name = "zhanLi", .parent = "zhanLiDi", .x = 0, .y = 0, .w = 300, .h = 36,
             .title = "", .font = "ht_24_cc_stroke_ublack", .color = "orange"},
            {.index_type = T::Label, .name = "tipsIcon", .x = 40, .y = kTipsY, .w = 30, .h = 30,
             .image = "tiShiTuBiao", .visible = false},
            {.index_type = T::Label, .name = "tipsLabel", .x = 75, .y = kTipsY, .w = 525, .h = 30, .title = "",
             .font = "ht_20_lc", .color = "navajowhite"},
            {.index_type = T::Button, .name = "shuoMing", .x = 560, .y = 20, .w = 60, .h = 60,
             .image = "TKZTshuoMing", .event_name = mouseUp, .fun_index = &EmbattleFrame::onClickRules},
            {.index_type = T::Label, .name = "petListDi", .x = 25, .y = kListBackY, .w = 590, .h = kListH + 20,
             .scale_image = "diBan01"},
            {.index_type = T::ScrollWidget, .name = "petList", .x = 32, .y = kListBackY + 10, .w = kListW,
             .h = kListH, .clip = true},
            {.index_type = T::Button, .name = "modaoBtn", .x = 40, .y = kButtonY, .w = 150, .h = 77,
             .titleKey = "GEN_TIPS31", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu7",
             .event_name = mouseUp, .fun_index = &EmbattleFrame::onClickModao},
            {.index_type = T::Button, .name = "sureBtn", .x = 245, .y = kButtonY, .w = 150, .h = 77,
             .titleKey = "SURE", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu7",
             .event_name = mouseUp, .fun_index = &EmbattleFrame::onSetFightArray},
            {.index_type = T::Button, .name = "returnBtn", .x = 450, .y = kButtonY, .w = 150, .h = 77,
             .image = "fanHuiAnNiu", .event_name = mouseUp, .fun_index = &EmbattleFrame::onReturn},
        },
    };
    // Slots are numbered from 1 in control names, while kSlotBase counts from 0. Two passes put
    // all the bases ahead of all the views in the control list.
    for (int s = 1; s <= kSlots; ++s) {
        const ui::Point base = kSlotBase[s - 1];
        d.controls.push_back({.index_type = T::Label, .name = "zhanWei_" + std::to_string(s), .x = base.x,
                              .y = base.y, .w = kBaseW, .h = kBaseH, .image = "zhanWei_" + std::to_string(s)});
    }
    for (int s = 1; s <= kSlots; ++s) {
        const ui::Point base = kSlotBase[s - 1];
        // The views start hidden. One view takes press, click, drag begin and drag end, each with
        // its own handler, so picking up, dropping and clicking a pet all start here.
        d.controls.push_back({.index_type = T::ActorViewer, .name = slotView(s), .x = base.x + kViewLeft,
                              .y = base.y - kViewRise, .w = kViewW, .h = kViewH,
                              .event_name = ui::UiEvent::DragBegin, .fun_index = &EmbattleFrame::onBeginDrive,
                              .messageFlag = ui::MSG_ALL_MOUSE, .visible = false,
                              .more_events = {{ui::UiEvent::DragEnd, &EmbattleFrame::onEndDrive},
                                              {ui::UiEvent::MouseUp, &EmbattleFrame::onClickArrayImb},
                                              {ui::UiEvent::MouseDown, &EmbattleFrame::onMouseDown}}});
    }
    // The bubble lies above the slots and lets every touch through.
    d.controls.push_back({.index_type = T::Label, .name = "bubble", .x = 140, .y = 100, .w = 240, .h = 60,
                          .scale_image = "duiHuaZiJi01", .visible = false, .touchPassThrough = true,
                          .overflow = true});
    d.controls.push_back({.index_type = T::RichDisplayer, .name = "bubbleText", .parent = "bubble", .x = 15,
                          .y = 10, .w = 195, .h = 40, .touchPassThrough = true, .overflow = true});
    return d;
}

// ---- life

void EmbattleFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    // Has to come before the steps below that find controls by name, such as the drop marks on the
    // slot views.
    createControls();
    setUpPetList();
    for (int s = 1; s <= kSlots; ++s)
        if (ui::Control* view = elem(slotView(s))) view->setDropMarkImage("keTuoDongDi");
    // Makes a slide of the whole window between two x positions. The window enters from one screen
    // width on the left and leaves to one width on the right.
    auto slide = [this](float fromX, float toX, ActionHandler end) {
        Value data = Value::record({{"startX", fromX},
                                    {"endX", toX},
                                    {"align", static_cast<int>(ui::Align::CenterBottom)},
                                    {"moveType", "inertional"}});
        return MoveAlignAction::New(mRootFrame, kSlideMs, data, std::move(end), this);
    };
    showSlide_ = slide(-kW, 0, {});
    // The end of this slide is what reports the result: fightCallBack runs the confirm or return
    // callback and closes the window.
    hideSlide_ = slide(0, kW, &EmbattleFrame::fightCallBack);
    makeBubbleControls();
    mRootFrame->setVisible(false);
}

void EmbattleFrame::onUnLoad() {
    for (auto& [i, box] : icons_) Delete(box);
    icons_.clear();
    overlays_.clear();
    ctrlCount = 0;
    petRows_ = nullptr;
    // Takes the pointer by reference and clears it, so the null checks in onShow, onHide and
    // startHide hold after an unload.
    auto drop = [](auto*& action) {
        if (action) Delete(action);
        action = nullptr;
    };
    drop(showSlide_);
    drop(hideSlide_);
    drop(timeTick_);
    drop(showMonTick_);
}

void EmbattleFrame::onShow() {
    BaseWnd::onShow();
    // Both events are heard only while the window is shown; onHide removes the same two handlers.
    RegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, &EmbattleFrame::onCampaignArrayUpdate, this);
    RegisterEvent(EventDefine::PET_LIST_UPDATE, &EmbattleFrame::onPetListUpdate, this);
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // Both slides move the same root frame, so the closing one is stopped before the opening one
    // runs.
    if (hideSlide_) hideSlide_->stop();
    if (showSlide_) showSlide_->run();
    // A formation given by the caller wins over the stored one. The copy leaves forceArray itself
    // unchanged while the player edits.
    arrayList = forceArray ? *forceArray : storedOrEmpty();
    refreshFrame();
}

void EmbattleFrame::onHide() {
    UnRegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, &EmbattleFrame::onCampaignArrayUpdate, this);
    UnRegisterEvent(EventDefine::PET_LIST_UPDATE, &EmbattleFrame::onPetListUpdate, this);
    for (MoveAlignAction* a : {showSlide_, hideSlide_})
        if (a) a->stop();
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    // Drops the callbacks, the listener and the given formation, so the next opening cannot
    // inherit them.
    clearOpening();
    // Also reset here because a hide from elsewhere stops the slide before fightCallBack can do
    // it; otherwise both buttons would stay blocked at the next show.
    clickBtn = 0;
    stopBubbleDelays();
    monologue.clear();
    releaseActors();
    BaseWnd::onHide();
}

// Everything that belongs to one opening.
void EmbattleFrame::clearOpening() {
    listener = ObjectRef();
    confirmCallback = nullptr;
    returnCallback = nullptr;
    generalStateCallback = nullptr;
    clickConfirmCallback = nullptr;
    forceArray.reset();
    tipsInfo.reset();
    hideModao = false;
    arrayList.clear();
}

// ---- operations

Value EmbattleFrame::layerCall(const std::string& operation, const Value& args) {
    // Answers with the working copy, so a caller sees the moves made so far, saved or not. The
    // list is empty while the window is hidden, since clearOpening empties it.
    if (operation == "getCurPetArrayList") {
        Value list = Value::table();
        for (int64_t entry : arrayList) list.push(Value(entry));
        return list;
    }
    // Null when the arguments carry no Opening, and the call then goes on to the base class. The
    // callbacks are moved out of the object, so one Opening serves one call.
    auto* opening = dynamic_cast<embattle::Opening*>(args.object());
    if (operation == "showWithListener" && opening)
        showWithListener(opening->listener, std::move(opening->onConfirm), std::move(opening->onReturn),
                         opening->arrayType, std::move(opening->onState), std::move(opening->onVeto));
    else if (operation == "showWithArray" && opening)
        showWithArray(std::move(opening->array), opening->listener, std::move(opening->onConfirm),
                      std::move(opening->onReturn), std::move(opening->onState), std::move(opening->tips),
                      opening->refresh);
    else return BaseWnd::layerCall(operation, args);
    return Value(true);
}

void EmbattleFrame::showWithListener(Object* obj, ConfirmCallback onConfirm, ReturnCallback onReturn,
                                     int arrayType, StateCallback onState, VetoCallback onVeto) {
    listener = ObjectRef(obj);
    confirmCallback = std::move(onConfirm);
    returnCallback = std::move(onReturn);
    generalStateCallback = std::move(onState);
    clickConfirmCallback = std::move(onVeto);
    // A type of 0 keeps the current one. The type is set before the window is shown, because
    // onShow loads the stored formation of the current type.
    if (arrayType != 0) campaign()->setArrayType(arrayType);
    if (!isVisible()) showWnd();
}

// Opens the editor on a given formation, or on the stored one when `array` is empty. On a visible
// window it swaps the contents in place, without a new slide.
void EmbattleFrame::showWithArray(std::optional<PetArray> array, Object* obj, ConfirmCallback onConfirm,
                                  ReturnCallback onReturn, StateCallback onState, std::optional<std::string> tips,
                                  bool refresh) {
    listener = ObjectRef(obj);
    confirmCallback = std::move(onConfirm);
    returnCallback = std::move(onReturn);
    generalStateCallback = std::move(onState);
    if (array) array = FitPetArray(std::move(*array), "EmbattleFrame.showWithArray", "the given list");
    forceArray = std::move(array);
    tipsInfo = std::move(tips);
    if (isVisible()) {
        arrayList = forceArray ? *forceArray : storedOrEmpty();
        refreshFrame();
        return;
    }
    // With `refresh` set the call is meant for an open window only: a closed one stays closed.
    if (!refresh) {
        showWnd();
        return;
    }
    // Undoes what was stored above, since the window did not open; otherwise a later opening could
    // start with this caller's formation and tips.
    listener = ObjectRef();
    confirmCallback = nullptr;
    returnCallback = nullptr;
    generalStateCallback = nullptr;
    forceArray.reset();
    tipsInfo.reset();
}

// Goes from the entry id to a window id through petWindowList and from there to the icon box. The
// result is null when the pet is not in that list or has no box.
ui::Control* EmbattleFrame::getWindowByInfo(const Value& info) const {
    const int64_t entry = info.get("entryID").toInteger();
    for (const PetWindow& w : petWindowList)
        if (w.entryID == entry) {
            const UIPetIconBox* box = iconBox(w.windowID);
            return box ? box->box() : nullptr;
        }
    return nullptr;
}

// ---- the whole window

void EmbattleFrame::refreshFrame() {
    // Before loading there are no controls to fill, and onShow redraws from arrayList in any case.
    if (!isLoaded()) return;
    sortArrayList();
    refreshPetWindow();
    refreshArrayWindow();
    if (ui::Control* modao = elem("modaoBtn")) modao->setVisible(!hideModao);
    // The icon follows whether a tip was given, so an empty text still shows it.
    if (ui::Control* icon = elem("tipsIcon")) icon->setVisible(tipsInfo.has_value());
    if (ui::Control* label = elem("tipsLabel")) label->setTitle(tipsInfo.value_or(""));
}

void EmbattleFrame::onSetFightArray(const Value&) {
    if (clickBtn != 0) return;  // the closing slide runs already
    // The opening's own check comes before the built-in ones and before the save. A false answer
    // leaves the window open with nothing stored.
    if (clickConfirmCallback && !clickConfirmCallback()) return;
    // A given formation skips both the empty checks and the save; its result reaches the caller
    // through the confirm callback alone.
    if (!forceArray) {
        // An empty formation is refused with a tip in two cases, inside the field area and for the
        // Champion type. Other types may store six empty slots.
        if (insideFieldArea() && allEmpty(arrayList)) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("HUNDUNSHIJIE21"));
            return;
        }
        if (campaign()->getArrayType() == BattleQueueType::Champion && allEmpty(arrayList)) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("TEXT_TIPS_NO_PET"));
            return;
        }
        campaign()->updateCampaignArray(arrayList);
    }
    startHide(1);
}

void EmbattleFrame::onReturn(const Value&) {
    if (clickBtn != 0) return;
    // Leaves without saving: the moves in arrayList are lost when the window hides.
    startHide(2);
}

void EmbattleFrame::startHide(int button) {
    // Remembers 1 for confirm or 2 for return until the slide ends. Any value but 0 also makes
    // both buttons ignore further clicks, so the result is reported once.
    clickBtn = button;
    if (showSlide_) showSlide_->stop();
    if (hideSlide_) hideSlide_->run();
}

void EmbattleFrame::fightCallBack() {
    // The button and the type are read before the callback, which may itself change them.
    const int button = clickBtn;
    const int type = campaign()->getArrayType();
    // Held across the call: a callback that opens the editor again replaces the stored ones.
    if (button == 1 && confirmCallback) {
        ConfirmCallback call = confirmCallback;
        call(listener.get(), type, arrayList);
    } else if (button == 2 && returnCallback) {
        ReturnCallback call = returnCallback;
        call(listener.get(), type);
    }
    clickBtn = 0;
    // Closing comes last, because hiding clears the listener and arrayList that the callbacks are
    // given.
    popShowWnd();
}

void EmbattleFrame::onCampaignArrayUpdate(const Value& args) {
    // Updates for another formation type are ignored. A matching one reloads the stored formation,
    // which replaces moves not yet confirmed.
    if (args.get("queueType").toInteger() != campaign()->getArrayType()) return;
    arrayList = storedOrEmpty();
    refreshFrame();
}

// Redraws without reloading the stored formation, unlike the handler above.
void EmbattleFrame::onPetListUpdate(const Value&) { refreshFrame(); }

}  // namespace rpg
