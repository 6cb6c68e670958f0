/*
 * Draws a pet's current goal with its text, options and progress, and turns a tap on an option
 * into a jump, a hand-in or a removal. setPetEvent stores the pet entry and the goal, and onShow
 * draws from them, so they have to be set before the window is shown. The progress arrives
 * separately by event: refreshProgress turns it into a text and the finishTask flag, and onSelect
 * reads that flag to choose between handing the goal in and openTarget. Hand-in and recruit circle
 * are both completed by a later event, heard while the window is shown.
 */
#include "game/ui/Pet/EventPlayerFrame.h"

#include <array>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WorldMapConfig.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Common/ShowAction.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/GoldPowerBuy.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;

// Each row is goal, name, type and route, the route being the case that openTarget runs. Goal 4008
// takes route 1 and calls SHOW_Action(1) on SubordinateInfoFrame, while 4011 takes route 7 and
// calls gold_power_buy::open(2). Routes 2 to 6 don't read the type.
constexpr std::array<EventPlayerFrame::GoalTarget, 13> kGoals{{
    {4001, "Jingjichang", 1, 3},
    {4002, "Tiankongzhita", 1, 3},
    {4003, "CopyCardFrame", 1, 4},
    {4004, "SacrificeFrame", 1, 5},
    {4005, "WelfareGetFrame", 1, 2},
    {4006, "SelectPetToChallengeFrame", 1, 6},
    {4007, "LegionFrame", 0, 2},
    {4008, "SubordinateInfoFrame", 1, 1},
    {4009, "SubordinateInfoFrame", 1, 1},
    {4010, "EquipMakeFrame", 0, 2},
    {4011, "GlodAndPowerBuyFrame", 2, 7},
    {4012, "GlodAndPowerBuyFrame", 1, 7},
    {4013, "ChatInChannelFrame", 0, 1},
}};

}  // namespace

// The result points into the constant table, so it stays valid and nobody frees it. An unlisted
// goal gives nullptr, and onSelect then ignores the tap.
const EventPlayerFrame::GoalTarget* EventPlayerFrame::targetOf(int64_t goal) {
    for (const GoalTarget& target : kGoals)
        if (target.goal == goal) return &target;
    return nullptr;
}

// The frame, its title and its return button come from the template; the progress stands at the
// right end of the first option and lets taps through to it.
WindowDesc EventPlayerFrame::describe() {
    std::vector<ElemInfo> c = PetEventScene::controls(&EventPlayerFrame::onSelect);
    c.push_back({.index_type = T::Label, .name = "progress", .parent = PetEventScene::optionName(1), .x = 340, .y = 10,
                 .w = 220, .h = 32, .font = "ht_22_rc", .color = "lime", .touchPassThrough = true});
    return {.path = "Pet/EventPlayerFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void EventPlayerFrame::init(Args&) {
    progress.clear();
    // Registered here and not in onShow, so progress that arrives while the window is hidden still
    // updates the text and finishTask. destory removes it with the same method and object.
    RegisterEvent(EventDefine::PET_PUSH_EVENT_PROGRESS_UPDATE, &EventPlayerFrame::refreshProgress, this);
}

void EventPlayerFrame::destory() {
    UnRegisterEvent(EventDefine::PET_PUSH_EVENT_PROGRESS_UPDATE, &EventPlayerFrame::refreshProgress, this);
}

void EventPlayerFrame::onLoad() {
    // The template fills mElemList with the return button and the titles, so it has to run before
    // the lookups below.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, PetEventScene::kWidth,
                                              PetEventScene::kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &EventPlayerFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    scene.load(*this);
    // hideWnd is the method handed to the slides; onClickReturn itself just starts slideOut.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void EventPlayerFrame::onUnLoad() { slides_.drop(); }

void EventPlayerFrame::onShow() {
    BaseWnd::onShow();
    slides_.show(0, false);
    refreshFrame();
    RegisterEvent(EventDefine::PET_EVENT_FINISH_SUCCESS, &EventPlayerFrame::onFinishEvent, this);
    RegisterEvent(EventDefine::PET_ENTER_HOOP, &EventPlayerFrame::onEnterQuickRecruit, this);
}

// Mirrors onShow: the two events registered there are removed here, while the progress event stays
// until destory. The scene is released on each hide, and refreshFrame draws the pet again at the
// next show.
void EventPlayerFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_EVENT_FINISH_SUCCESS, &EventPlayerFrame::onFinishEvent, this);
    UnRegisterEvent(EventDefine::PET_ENTER_HOOP, &EventPlayerFrame::onEnterQuickRecruit, this);
    slides_.hide();
    scene.release(*this);
    BaseWnd::onHide();
}

// ---- drawing

void EventPlayerFrame::refreshFrame() {
    // An unknown pet stops the refresh before anything is drawn. A missing event row is milder:
    // pet, title and progress are still drawn, and the text and options are left alone.
    const Value pet = PetSystem::getInstance()->getPetInfoEntry(petEntry.toInteger());
    if (pet.isNil()) {
        Log::Error("EventPlayerFrame.refreshFrame petInfo is not Exsit");
        return;
    }
    scene.drawPet(*this, pet);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GOALEVENT"));
    const Value event = GetDataRow("PetInteractEventLibConfig", eventId);
    if (!event.isNil()) {
        scene.setText(*this, event.get("tips").toString());
        scene.fillOptions(*this, event.get("choose"), "EventPlayerFrame", true);
    }
    // Progress may have come before the label existed, so the kept text is written again on each
    // show.
    putProgress();
}

// A goal with several conditions shows the pair of the condition visited last.
void EventPlayerFrame::refreshProgress(const Value&) {
    if (eventId.isNil()) return;
    const Value row = GetDataRow("PetPushEventConfig", eventId);
    if (row.isNil()) return;
    const Value table = PetSystem::getInstance()->getPushEvenFinishProgress();
    const Table* pairs = table.tablePtr();
    // With no pairs to read, the earlier text and flag stay as they are.
    if (!pairs || pairs->empty()) return;
    if (const Table* conditions = row.get("condition").tablePtr())
        for (const auto& [key, unused] : *conditions) {
            // The condition's key finds its pair in the progress table: current value first,
            // needed value second. A pair of 3 and 5 ends in ":3/5)" and leaves the goal
            // unfinished; 5 and 5 sets finishTask, since reaching the needed value is enough. Keys
            // without a pair are skipped.
            const Value pair = table.get(key);
            if (!pair.isTable()) continue;
            progress = "(" + Localize_cns("PUSH_EVENT_PROGRESS") + ":" + pair.get(1).toString() + "/" +
                       pair.get(2).toString() + ")";
            finishTask = pair.get(1).toNumber() >= pair.get(2).toNumber();
        }
    putProgress();
}

// Only once the controls exist: the progress is also heard before the first load.
void EventPlayerFrame::putProgress() {
    if (!mRootFrame) return;
    if (ui::Control* label = elem("progress")) label->setTitle(progress);
}

// ---- taps

void EventPlayerFrame::onSelect(const Value& args) {
    // Taps are ignored until the window has finished sliding in.
    if (slides_.slidingIn()) return;
    switch (PetEventScene::tappedOption(args)) {
    case 1:
        if (finishTask) {
            // The window stays open after the hand-in is sent; onFinishEvent closes it once
            // success is reported.
            sendPetPushEventFinish();
        } else if (const GoalTarget* target = targetOf(eventId.toInteger())) {
            openTarget(*target);
        }
        break;
    case 2:
        // Dropping a goal doesn't wait for an answer: the progress is forgotten and the window
        // hidden right after sending.
        sendPetPushEventRemove();
        forgetProgress();
        hideWnd();
        break;
    default:
        break;
    }
}

void EventPlayerFrame::openTarget(const GoalTarget& target) {
    WngMrg& wm = *WngMrg::getInstance();
    const std::string name = target.name;
    switch (target.anotherOpen) {
    case 1:
        if (name == "SubordinateInfoFrame") {
            if (auto* w = wm.getWindow<SubordinateInfoFrame>(name)) {
                // The window is loaded before SHOW_Action, so the action works on a loaded window.
                w->loadWnd();
                w->SHOW_Action(target.type);
            }
        } else {
            showAction(name);
        }
        break;
    case 2:
        Icon_OpenLoadedWindows(name);
        break;
    case 3:
        ExcuteWorldMapHandle(name);
        break;
    case 4:
        if (auto* w = wm.getWindow<CopyCardFrame>(name))
            w->showCopyCard(Value(), Value(), CampaignSystem::getInstance()->getCurOpenCampaign());
        break;
    case 5:
        pushShowWnd(name);
        break;
    case 6:
        // This just asks for entry. The circle's window opens later, in onEnterQuickRecruit, when
        // PET_ENTER_HOOP arrives.
        recruit_road::AskForCircle();
        break;
    case 7:
        gold_power_buy::open(target.type);
        break;
    default:
        break;
    }
}

void EventPlayerFrame::onFinishEvent(const Value&) {
    // PetSystem holds the table that refreshProgress reads, so it is reset along with this
    // window's own copies, which forgetProgress clears.
    PetSystem::getInstance()->resetPushEvenFinishProgress();
    forgetProgress();
    hideWnd();
}

// A goal that ended leaves nothing for the next: no progress text, no hand-in.
void EventPlayerFrame::forgetProgress() {
    progress.clear();
    finishTask = false;
    putProgress();
}

// The circle opens over this window, which stays shown beneath it.
void EventPlayerFrame::onEnterQuickRecruit(const Value& args) {
    // Arguments that SetCircleArgs turns down open nothing.
    if (!recruit_road::SetCircleArgs(args)) return;
    pushShowWnd("SelectPetToChallengeFrame");
}

void EventPlayerFrame::onClickReturn(const Value&) { slides_.slideOut(); }

// ---- operations

// A new goal starts without the progress of the one before.
void EventPlayerFrame::setPetEvent(const Value& entry, const Value& event) {
    // The comparison needs the old eventId, so it comes before the assignment. Setting 4001 again
    // keeps the progress; going from 4001 to 4008 clears it.
    if (!eventId.isNil() && event.toInteger() != eventId.toInteger()) forgetProgress();
    petEntry = entry;
    eventId = event;
}

// Names not handled here go on to BaseWnd; the two handled ones return an empty Value.
Value EventPlayerFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "setPetEvent") setPetEvent(args.get("petEntry"), args.get("eventId"));
    else if (operation == "showEventPlayerFrame") showEventPlayerFrame(args.get("petEntry"), args.get("eventId"));
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

void EventPlayerFrame::showEventPlayerFrame(const Value& entry, const Value& event) {
    // Stored first, because showing the window draws from petEntry and eventId.
    setPetEvent(entry, event);
    showWnd();
}

}  // namespace rpg
