/*
 * Runs the NPC dialog window from a control table and a few entry points. The
 * TASK_DIALOG_TRANSFORM event shows, lays out or hides the window, and `layerCall` hands in each
 * line. `updateDialog` picks the speaking side, the portrait and the options, then keeps the
 * caller's handler. `updateOption` files each option's arguments with the controller under the
 * control that stands for it, so a tap only has to forward its event to that handler. `frameType`,
 * set by the event, decides whether new options are locked at first, so the layout has to arrive
 * before the line it applies to.
 */
#include "game/ui/Task/TaskDialogFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/SchoolText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TaskDialogue.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using task_dialog::DIALOG_OBJECT_SELF;
using task_dialog::DIALOG_OPTION_MAX_COUNT;
constexpr float kOptionAreaH = 598;
constexpr float kButtonW = 426;
constexpr float kButtonH = 60;
// The panel height in `updateOption` repeats this step as a literal 84, so the two have to change
// together or the panel and close button drift away from the option rows.
constexpr float kButtonStep = 84;
constexpr float kCloseW = 107;
constexpr float kCloseH = 88;
constexpr const char* kDefaultNpcModel = "3001";

const XmlStyle kLineStyle{.default_color = "black", .defalut_font = "ht_24_lc", .no_change_font = true};
const XmlStyle kOptionStyle{.default_color = "white", .defalut_font = "ht_24_lc_stroke_1_saddlebrown",
                            .no_change_font = true, .no_change_color = true};

// Clears the old text first, because `addText` adds to what is there. Dynamic words are converted
// before the markup is parsed, so markup they bring in is parsed too. A row distance of 0 leaves
// the displayer's own setting alone, which is how the option texts call it.
void showText(ui::RichDisplayer* displayer, const std::string& text, const XmlStyle& style, float rowDistance = 0) {
    if (!displayer) return;
    displayer->clear();
    if (rowDistance > 0) displayer->setRowDistance(rowDistance);
    displayer->addText(XmlConverter::parseText(XmlConverter::convertDynamicWord(text), style));
    displayer->scrollToLastRow();
}

// Builds a hidden button and its text for each possible option, so `updateOption` only shows and
// fills them. Button i sits at 100 + 84 * (i - 1): the first at 100, the second at 184, leaving a
// gap of 24 under each 60-high button. The text lets touches through so that a tap on the words
// still reaches the button.
std::vector<ElemInfo> optionButtons() {
    std::vector<ElemInfo> controls;
    for (int i = 1; i <= DIALOG_OPTION_MAX_COUNT; ++i) {
        const std::string name = TaskDialogFrame::optionName(i);
        controls.push_back({.index_type = T::Button, .name = name, .parent = "option_window", .x = 107,
                            .y = 100 + kButtonStep * static_cast<float>(i - 1), .w = kButtonW, .h = kButtonH,
                            .image = "anNiu14_default", .visible = false});
        controls.push_back({.index_type = T::RichDisplayer, .name = name + "_text", .parent = name, .x = 0, .y = 15,
                            .w = kButtonW, .h = 30, .displayFlags = ui::TEXT_HCENTER, .touchPassThrough = true});
    }
    return controls;
}
}  // namespace

// The window's static layout: both speaking sides and the option area start hidden and are
// switched on per line. The list order matters, since the option area comes after the dimming
// layer and is thereby drawn above it.
WindowDesc TaskDialogFrame::describe() {
    std::vector<ElemInfo> controls = {
        // The NPC side, in the upper part of the screen.
        {.index_type = T::Window, .name = "npc_window", .x = 0, .y = -19, .w = DESIGN_WIDTH, .h = 340,
         .visible = false, .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = "npc_bg", .parent = "npc_window", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = 340,
         .scale_image = "NPCduiHuaDiKuang", .touchPassThrough = true},
        {.index_type = T::Window, .name = "npc_portrait", .parent = "npc_window", .x = -60, .y = -22, .w = 474,
         .h = 362, .touchPassThrough = true, .overflow = true},
        {.index_type = T::ActorViewer, .name = "npc_actor", .parent = "npc_portrait", .x = 0, .y = 0, .w = 474,
         .h = 362, .visible = false, .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "npc_bust", .parent = "npc_portrait", .x = 0, .y = 0, .w = 474, .h = 362,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "attack_label", .parent = "npc_portrait", .x = 0, .y = 0, .w = 474, .h = 362,
         .touchPassThrough = true},
        {.index_type = T::ActorViewer, .name = "actorview1", .parent = "npc_portrait", .x = 0, .y = 0, .w = 100,
         .h = 100, .visible = false, .touchPassThrough = true},
        {.index_type = T::ActorViewer, .name = "actorview2", .parent = "npc_portrait", .x = 0, .y = 0, .w = 100,
         .h = 100, .visible = false, .touchPassThrough = true},
        {.index_type = T::Label, .name = "npc_frame", .parent = "npc_window", .x = 250, .y = 120, .w = 380, .h = 210,
         .scale_image = "NPCduiHuaKuang02", .touchPassThrough = true},
        {.index_type = T::Label, .name = "npc_name", .parent = "npc_window", .x = 270, .y = 80, .w = 340, .h = 40,
         .font = "ht_33_lc_stroke_2_ublack", .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "npc_text", .parent = "npc_window", .x = 275, .y = 140, .w = 340,
         .h = 162, .event_name = ui::UiEvent::TranslateWord, .fun_index = &TaskDialogFrame::onDialogTranslateWord,
         .touchPassThrough = true},
        // The hero side, in the lower part.
        {.index_type = T::Window, .name = "role_window", .x = 0, .y = 398, .w = DESIGN_WIDTH, .h = 342,
         .visible = false, .touchPassThrough = true},
        {.index_type = T::Label, .name = "role_bg", .parent = "role_window", .x = 0, .y = 0, .w = DESIGN_WIDTH,
         .h = 342, .scale_image = "NPCduiHuaDiKuang", .touchPassThrough = true},
        {.index_type = T::Label, .name = "role_frame", .parent = "role_window", .x = 20, .y = 60, .w = 600, .h = 260,
         .scale_image = "xiTongLiaoTianKuang", .touchPassThrough = true},
        {.index_type = T::Label, .name = "role_name", .parent = "role_window", .x = 0, .y = 70, .w = DESIGN_WIDTH,
         .h = 40, .font = "ht_33_cc_stroke_2_ublack", .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "role_text", .parent = "role_window", .x = 45, .y = 120, .w = 550,
         .h = 162, .event_name = ui::UiEvent::TranslateWord, .fun_index = &TaskDialogFrame::onDialogTranslateWord,
         .touchPassThrough = true},
        // The dimming layer: always there; the side that speaks stands in front of it.
        {.index_type = T::Window, .name = "darkLayer", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
         .rect_color = "black", .alpha = 128, .touchPassThrough = true},
        // The options.
        {.index_type = T::ScrollWidget, .name = "option_window", .x = 0, .y = kOptionY, .w = DESIGN_WIDTH,
         .h = kOptionAreaH, .visible = false, .overflow = true},
        {.index_type = T::Label, .name = "optionBG", .parent = "option_window", .x = 20, .y = 0, .w = 600, .h = 260,
         .scale_image = "duiHuaXuanXiangDi"},
        {.index_type = T::Label, .name = "waitTime", .parent = "option_window", .x = 20, .y = 38, .w = 600, .h = 20,
         .font = "ht_24_cc_stroke_ublack", .color = "lime", .visible = false},
        {.index_type = T::Label, .name = "optionDeco", .parent = "option_window", .x = 20, .y = 40, .w = 600, .h = 20,
         .scale_image = "xuanXiangLiangBian"},
    };
    for (ElemInfo& e : optionButtons()) controls.push_back(std::move(e));
    // The resting place fits a list of two entries: `updateOption` puts the button at 84 * 2 + 92
    // - 6 = 254.
    controls.push_back({.index_type = T::Button, .name = "closeBtn", .parent = "option_window", .x = 266, .y = 254,
                        .w = kCloseW, .h = kCloseH, .image = "anNiu6_default", .event_name = ui::UiEvent::MouseUp,
                        .fun_index = &TaskDialogFrame::onClickOption});
    // Binds the option buttons by name prefix. The type check is needed because `option_window`
    // and the `_text` displayers share the prefix but must not take the click handler; `closeBtn`
    // lacks the prefix and keeps its own MouseUp binding.
    for (ElemInfo& e : controls)
        if (e.name.rfind("option_", 0) == 0 && e.index_type == T::Button) {
            e.event_name = ui::UiEvent::Click;
            e.fun_index = &TaskDialogFrame::onClickOption;
        }
    return {.path = "Task/TaskDialogFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_ALWAYS,
            .init = true,
            .controls = std::move(controls)};
}

// ---- life

void TaskDialogFrame::init(Args&) {
    frameType = 1;
    // Registered for the object's whole life and not per show, because this event is also what
    // brings a hidden dialog up again.
    RegisterEvent(EventDefine::TASK_DIALOG_TRANSFORM, &TaskDialogFrame::onDialogTrans, this);
}

// Undoes `init` with the same event, method and object, then stops the countdown, whose callback
// holds `this` and would otherwise run on a destroyed window. The effects and the actor are owned
// here and are deleted last.
void TaskDialogFrame::destory() {
    UnRegisterEvent(EventDefine::TASK_DIALOG_TRANSFORM, &TaskDialogFrame::onDialogTrans, this);
    if (waitTimer) Timer::getInstance()->killTimer(waitTimer);
    waitTimer = 0;
    releaseEffects();
    saveNpcActor(nullptr);
}

void TaskDialogFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    // A press anywhere on the root goes to the same handler as the options. This is what lets a
    // line with a single entry be answered by tapping any spot.
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::MouseDown, &TaskDialogFrame::onClickOption, this);
    // The lookups below depend on this call, since it creates the controls they search for.
    createControls();
    if (auto* text = elem<ui::RichDisplayer>("npc_text")) text->setRowDistance(2);
    if (auto* text = elem<ui::RichDisplayer>("role_text")) text->setRowDistance(2);
    // The option texts are subscribed here because the table built by `optionButtons` gives them
    // no event, unlike `npc_text` and `role_text`, which carry theirs in `describe`.
    for (int i = 1; i <= DIALOG_OPTION_MAX_COUNT; ++i)
        if (ui::Control* text = mElemList[optionName(i) + "_text"])
            ui_util::SubscribeEvent(text, ui::UiEvent::TranslateWord, &TaskDialogFrame::onDialogTranslateWord, this);
}

void TaskDialogFrame::onUnLoad() {
    releaseEffects();
    saveNpcActor(nullptr);
    curNpcModelId.clear();
}

void TaskDialogFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
}

// Drops the actor and effects on each hide, not just on unload. The release calls come before the
// base class hides the window, and clearing the model id goes with deleting the actor, so the next
// line builds its portrait afresh.
void TaskDialogFrame::onHide() {
    for (const char* side : {"npc_window", "role_window"})
        if (ui::Control* c = mElemList[side]) c->setVisible(false);
    releaseEffects();
    saveNpcActor(nullptr);
    curNpcModelId.clear();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// Entry point for callers that address the window by operation name. Both operations handled here
// return an empty value; other names go on to the base class. The sayer is passed as a string
// because it can carry a school part that `updateDialog` has to split off.
Value TaskDialogFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updateDialog") {
        updateDialog(args["sayerId"].toString(), args["content"].text(), args["functionRef"], args["list"]);
    } else if (operation == "setFrameJumpData") {
        setFrameJumpData(args);
    } else {
        return BaseWnd::layerCall(operation, args);
    }
    return Value();
}

// Fetches the controller on first use and keeps the pointer. The window does not own it, so no
// release path deletes it.
TaskDialogue* TaskDialogFrame::controller() {
    if (!diaMrg) diaMrg = TaskDialogue::getInstance();
    return diaMrg;
}

// ---- the controller's calls

void TaskDialogFrame::onDialogTrans(const Value& args) {
    const int64_t index = args["index"].toInteger();
    if (index < 1 || index > 3) {
        // A later pop of the show stack must not bring the dialog back.
        WngMrg::getInstance()->removeShowStatck(this);
        hideWnd();
        return;
    }
    showWnd();
    ui::Control* options = mElemList["option_window"];
    if (index == 2) {
        if (ui::Control* npc = mElemList["npc_window"]) npc->setVisible(false);
    }
    if (options) options->setPos(0, index == 2 ? kOptionYLow : kOptionY);
    frameType = static_cast<int>(index);
}

// Files the data under the root frame, the same key `updateOption` uses for a single closing
// entry, so a later one-entry list replaces it.
void TaskDialogFrame::setFrameJumpData(const Value& data) {
    controller()->setJumpData(TaskDialogue::keyOf(mRootFrame), data);
}

void TaskDialogFrame::onClickNext(const Value&) {
    if (ui::Control* dark = mElemList["darkLayer"]) dark->setVisible(true);
}

void TaskDialogFrame::onCloseFrame(const Value&) { hideWnd(); }

// Shows one line. The options are hidden first and come back only for an NPC line with a non-empty
// list, so the previous line's choices don't linger; a hero line doesn't read the list at all. If
// the window isn't loaded, the call ends early and the former handler stays in place.
void TaskDialogFrame::updateDialog(const std::string& sayerId, const std::string& content, const Value& functionRef,
                                   const Value& list) {
    controller();
    if (!isLoaded()) return;
    const int64_t sayer = Value(GetStringSplitBySchool(sayerId)).toInteger();
    if (ui::Control* options = mElemList["option_window"]) options->setVisible(false);

    if (sayer == DIALOG_OBJECT_SELF) {
        speak("role_window", "npc_window", GetHeroProperty("name").text(), content);
    } else {
        ActorManager* actors = ActorManager::getInstance();
        const Value npcRef = actors->getNpcRefWithEntryId(sayer);
        // A row without a model (none or 0) shows the default one in review mode.
        const Value model = npcRef.get("model");
        // A missing model becomes "0" so that the bust branch still forms a complete image name,
        // `bust_0`.
        const std::string modelText = model.isNil() ? "0" : model.toString();
        auto* viewer = mElemList["npc_actor"];
        auto* bust = mElemList["npc_bust"];
        // The two portrait kinds share one spot, so each branch hides the other's control before
        // showing its own: an animated actor here, a still bust image below.
        if (GAME_FRESH) {
            if (bust) bust->setVisible(false);
            if (viewer) viewer->setVisible(true);
            refreshActorModel(model.toInteger() == 0 ? kDefaultNpcModel : modelText);
        } else {
            if (viewer) viewer->setVisible(false);
            if (bust) {
                bust->setVisible(true);
                bust->setImage("bust_" + modelText);
            }
        }
        if (list.len() > 0) {
            if (ui::Control* options = mElemList["option_window"]) options->setVisible(true);
            if (ui::Control* role = mElemList["role_window"]) role->setVisible(false);
            updateOption(list);
        }
        refreshMask(sayer);
        speak("npc_window", "role_window", actors->getNpcNameWithEntryId(sayer), content);
    }
    // Kept until the next line replaces it; `onClickOption` calls it for option, close and root
    // taps alike.
    handlerRef = functionRef;
}

// The speaking side in front of the dimming layer, the other one behind it (still visible, dimmed).
// The option area, made last, stays above the dimming layer; it never shares the screen with a
// speaking side (the hero side hides while options show).
void TaskDialogFrame::speak(const char* side, const char* other, const std::string& name, const std::string& content) {
    ui::Control* speaking = mElemList[side];
    if (!speaking) return;
    speaking->setVisible(true);
    speaking->moveToFront();
    if (ui::Control* behind = mElemList[other]) behind->moveToBack();
    const bool hero = std::string(side) == "role_window";
    if (ui::Control* label = mElemList[hero ? "role_name" : "npc_name"]) label->setTitle(name);
    showText(elem<ui::RichDisplayer>(hero ? "role_text" : "npc_text"), content, kLineStyle, 2);
}

// Spreads the list over the controls. Entries count from 1, and the last one is the closing entry,
// not a button. With n = 3, buttons 1 and 2 take entries 1 and 2 and the close button takes entry
// 3; with n = 1, no button shows and the root frame takes the entry.
void TaskDialogFrame::updateOption(const Value& list) {
    const int n = static_cast<int>(list.len());
    TaskDialogue* dialogue = controller();
    if (ui::Control* bg = mElemList["optionBG"]) bg->setVisible(n >= 2);
    // Comes before the loop so that this list's data is stored into a fresh set, without leftovers
    // from the previous options.
    dialogue->resetJumpData();
    float bottom = 0;
    for (int i = 1; i <= DIALOG_OPTION_MAX_COUNT; ++i) {
        ui::Control* button = mElemList[optionName(i)];
        if (!button) continue;
        // Strictly less than n, which keeps the closing entry off the buttons. Buttons past the
        // end are hidden again, since they may still show from a longer list.
        const bool shown = i < n;
        button->setVisible(shown);
        if (!shown) continue;
        const Value option = list.get(i);
        showText(elem<ui::RichDisplayer>(optionName(i) + "_text"), option.get("title").text(), kOptionStyle);
        dialogue->setJumpData(TaskDialogue::keyOf(button), option.get("args"));
        dialogue->addOption(button, i, option.get("args"));
        // Tracks the lower edge of the last visible button for the scroll area's content height:
        // for n = 3 that is 184 + 60 = 244, giving 254 with the margin.
        bottom = std::max(bottom, button->y() + button->height());
    }
    // The panel grows by one step per entry, the closing one included. For n = 3 it is 84 * 3 + 92
    // = 344 high, and the close button overlaps its lower edge from 338.
    const float h = 84.0f * static_cast<float>(n) + 92;
    if (ui::Control* bg = mElemList["optionBG"]) bg->setSize(600, h);
    ui::Control* close = mElemList["closeBtn"];
    if (close) close->setPos(266, h - 6);

    // The closing entry: the close button's, or with no other option the root frame's, so that a tap
    // anywhere on the dialog answers it.
    const Value last = list.get(n);
    Object* owner = n >= 2 ? static_cast<Object*>(close) : static_cast<Object*>(mRootFrame);
    if (n == 1)
        if (ui::Control* options = mElemList["option_window"]) options->setVisible(false);
    if (n >= 1 && owner) {
        dialogue->setJumpData(TaskDialogue::keyOf(owner), last.get("args"));
        dialogue->addOption(owner, n, last.get("args"));
    }
    if (auto* area = elem<ui::ScrollArea>("option_window")) area->setContentSize(DESIGN_WIDTH, bottom > 0 ? bottom + 10 : 0);

    // The lock: the options take taps three seconds after they show, except in layout 3.
    if (n > 1 && frameType != 3) {
        if (ui::Control* area = mElemList["option_window"]) area->setEnabled(false);
        if (ui::Control* wait = mElemList["waitTime"]) {
            wait->setEnabled(true);
            wait->setVisible(true);
            wait->moveToFront();
        }
        // Starting at 2 gives three ticks, because `countDown` also shows 0. A timer that is still
        // running is reused: a second one would lower the same counter twice as fast, and its id
        // would overwrite the first, which could then no longer be killed.
        count = 2;
        if (!waitTimer) waitTimer = Timer::getInstance()->setTimer(&TaskDialogFrame::countDown, this, kCountDownMs);
    }
}

// Shows the count before lowering it, so the ticks go 2, 1, 0. The third brings the count to -1,
// which stops the timer, enables the options again and blanks the label for its next use. Clearing
// `waitTimer` is what allows a new countdown to start.
void TaskDialogFrame::countDown(double) {
    ui::Control* wait = mElemList["waitTime"];
    if (wait) wait->setTitle(Localize_cns("COUNT_DOWN") + std::to_string(count));
    --count;
    if (count > -1) return;
    if (waitTimer) Timer::getInstance()->killTimer(waitTimer);
    waitTimer = 0;
    if (ui::Control* area = mElemList["option_window"]) area->setEnabled(true);
    if (wait) {
        wait->setVisible(false);
        wait->setTitle("");
    }
}

// ---- the portrait

void TaskDialogFrame::refreshActorModel(const std::string& model) {
    if (model == curNpcModelId && npcActor) return;
    auto* viewer = elem<ui::ActorViewer>("npc_actor");
    if (!viewer) return;
    NpcActor* actor = NpcActor::New();
    actor->loadModel(model);
    actor->changeAction("idle", 1, true);
    actor->setViewerPos(-120, -150);
    actor->setDirection(4);
    // Hands over ownership: the former actor leaves the viewer and is deleted here, before the new
    // one enters.
    saveNpcActor(actor);
    actor->enterViewer(viewer);
    curNpcModelId = model;
}

// Single place where the owned actor changes hands; passing null just releases it. The actor is
// taken out of its viewer before deletion, and the viewer is looked up only while the window is
// loaded, as its controls exist only then.
void TaskDialogFrame::saveNpcActor(NpcActor* actor) {
    if (npcActor) {
        if (isLoaded())
            if (auto* viewer = elem<ui::ActorViewer>("npc_actor")) npcActor->leaveViewer(viewer);
        Delete(npcActor);
    }
    npcActor = actor;
}

// Dresses the portrait with the overlay image and up to two effects from the NPC's `NPCMask` row.
void TaskDialogFrame::refreshMask(int64_t npc) {
    Value row = GetDataRow("NPCMask", npc);
    // An empty table stands in when there is no row or the flag is off. The code below then runs
    // unchanged and wipes the previous NPC's overlay and effects instead of leaving them on the
    // new portrait.
    if (!row.isTable() || !sdk_bridge::flag("coverHalfIcon", true)) row = Value::table();
    if (ui::Control* mask = mElemList["attack_label"]) {
        mask->setImage(row.get("attackName").text());
        mask->setPos(static_cast<float>(row.get("attX").toNumber()), static_cast<float>(row.get("attY").toNumber()));
    }
    // Pointers to the members, so that an effect created in the loop is stored in `effect1` or
    // `effect2` itself, where `releaseEffects` will find it.
    Effect** effects[2] = {&effect1, &effect2};
    for (int i = 0; i < 2; ++i) {
        const std::string field = "effect" + std::to_string(i + 1);
        auto* view = elem<ui::ActorViewer>("actorview" + std::to_string(i + 1));
        if (!view) continue;
        // Hidden first, so an id of 0 leaves the view off. The effect object, if one exists, is
        // kept for a later NPC.
        view->setVisible(false);
        const int64_t id = row.get(field).toInteger();
        if (id == 0) continue;
        view->setVisible(true);
        Effect*& effect = *effects[i];
        // Created once per slot and reused: the kind given here is only a starting point, as
        // `loadModel` puts in the row's own model, for example `effect_12` for id 12. The effect
        // leaves the viewer before the reload and enters again after it, so it isn't entered
        // twice.
        if (!effect) effect = EffectManager::getInstance()->createEffect(effectIndex::LevelUp);
        effect->leaveViewer(view);
        effect->loadModel("effect_" + std::to_string(id));
        effect->changeActionWithIndex(0, 1, true);
        effect->enterViewer(view);
        view->setPos(static_cast<float>(row.get(field + "X").toNumber()),
                     static_cast<float>(row.get(field + "Y").toNumber()));
    }
}

// Can be called repeatedly, as hide, unload and `destory` do, because empty slots are skipped and
// each deleted one is set to null.
void TaskDialogFrame::releaseEffects() {
    Effect** effects[2] = {&effect1, &effect2};
    for (int i = 0; i < 2; ++i) {
        Effect*& effect = *effects[i];
        if (!effect) continue;
        if (isLoaded())
            if (auto* view = elem<ui::ActorViewer>("actorview" + std::to_string(i + 1)))
                effect->leaveViewer(view);
        Delete(effect);
        effect = nullptr;
    }
}

// ---- taps

void TaskDialogFrame::onClickOption(const Value& args) {
    if (!handlerRef.isFunction()) return;
    handlerRef({Value(static_cast<Object*>(controller())), args});
}

void TaskDialogFrame::onDialogTranslateWord(const Value& args) { controller()->onDialogTranslateWord(args); }

}  // namespace rpg
