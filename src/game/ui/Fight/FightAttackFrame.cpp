/*
 * Plays skill cut-ins one after another from a queue. onShowSkill filters and queues a skill and
 * shows the window; tick then takes one entry at a time, and refreshFrame sets it up and starts
 * the motion. The stages run as a chain in which each end starts the next: shade, banner, picture,
 * then snow and feathers near the end of the picture's slide. A separate clock, set to zero for
 * each cut-in, decides when it fades and when it is over. The actions are built once per load and
 * reused, while the controllers for the picture and the feather turns are made anew each time.
 */
#include "game/ui/Fight/FightAttackFrame.h"

#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/AttackElemInfo.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/SkillSystem.h"
#include "game/ui/Common/SdkBridge.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;

// Where each decoration stands at rest, where its first leg starts (the feathers start at rest) and
// where its legs lead.
struct DecorationPath {
    // Doubles as the control's name in the window description and as the key for finding it again,
    // so both uses stay in step.
    const char* name;
    ui::Point from;
    ui::Point rest;
    ui::Point firstEnd;
    ui::Point secondEnd;  // feathers only
    float w, h;
};
// Indexed by the decoration number, so the row order has to match the enum. Snow slides 100 units
// into place, for example snow_1 from x 346 to 246; feather_1 goes from (530, 458) to (510, 208)
// and on to (420, 38).
const DecorationPath kPaths[FightAttackFrame::kDecorations] = {
    {"snow_1", {346, 310}, {246, 310}, {246, 310}, {}, 307, 501},
    {"snow_2", {430, 530}, {430, 630}, {430, 630}, {}, 307, 501},
    {"feather_1", {530, 458}, {530, 458}, {510, 208}, {420, 38}, 80, 202},
    {"feather_2", {530, 458}, {530, 458}, {510, 708}, {480, 808}, 106, 91},
    {"feather_3", {530, 458}, {530, 458}, {130, 558}, {40, 708}, 63, 156},
};
constexpr float kSnowTurn = 100;
constexpr float kFirstTurn = 360;
constexpr float kSecondTurn = 120;
constexpr float kFeatherScale = 1.5f;
constexpr ui::Point kBannerFrom{-640, 158};
constexpr ui::Point kBannerRest{0, 288};
constexpr const char* kViewers[2] = {"actorview1", "actorview2"};

// Relies on the feathers being numbered after the snow, with nothing else behind them.
bool isFeather(int d) { return d >= FightAttackFrame::Feather1; }

// Places the decoration at its rest position; resetFrameData moves it to its starting point before
// a cut-in becomes visible.
ElemInfo decoration(int d, const char* image) {
    const DecorationPath& p = kPaths[d];
    return {.index_type = T::Label, .name = p.name, .x = p.rest.x, .y = p.rest.y, .w = p.w, .h = p.h, .image = image,
            .touchPassThrough = true, .overflow = true};
}

// Packs the two ends into the record that MoveAction takes. Without the inertial flag the moveType
// field is left out altogether.
Value move(ui::Point from, ui::Point to, bool inertial) {
    Value data = Value::record({{"startX", from.x}, {"startY", from.y}, {"endX", to.x}, {"endY", to.y}});
    if (inertial) data.set("moveType", "inertional");
    return data;
}
}  // namespace

// One known name per file decides whether that file is loaded, so calling this again does not load
// art that is already there.
void loadFightCutinArt() {
    ui::UiSystem& ui = ui::UiSystem::get();
    if (!ui.images().has("num5_0")) ui.images().loadFile("ui/fight_cutin.xml");
    if (!ui.anims().has("SH_bai")) ui.anims().loadFile("ui/fight_cutin_anims.xml");
}

// The title picture and both effect viewers are children of origan_pic, so they travel with it and
// their positions are relative to it. The controls let touches through, so a click reaches the
// root, where onClickFrame listens.
WindowDesc FightAttackFrame::describe() {
    return {
        .path = "Fight/FightAttackFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            {.index_type = T::Window, .name = "shade_bg", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
             .rect_color = "black", .alpha = 0, .touchPassThrough = true},
            decoration(Feather1, "attack_feather_1"),
            decoration(Feather2, "attack_feather_2"),
            decoration(Feather3, "attack_feather_3"),
            decoration(Snow1, "attack_snow"),
            decoration(Snow2, "attack_snow"),
            {.index_type = T::Label, .name = "white_banner", .x = kBannerRest.x, .y = kBannerRest.y, .w = kBannerW,
             .h = 420, .image = "attack_white_banner", .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = "origan_pic", .x = 0, .y = 0, .w = kPictureW, .h = kPictureH,
             .touchPassThrough = true, .overflow = true},
            {.index_type = T::ImageBox, .name = "attack_label", .parent = "origan_pic", .x = 0, .y = 0, .w = 200,
             .h = 200, .touchPassThrough = true},
            {.index_type = T::ActorViewer, .name = "actorview1", .parent = "origan_pic", .x = 0, .y = 0, .w = 200,
             .h = 200, .visible = false, .touchPassThrough = true},
            {.index_type = T::ActorViewer, .name = "actorview2", .parent = "origan_pic", .x = 0, .y = 0, .w = 200,
             .h = 200, .visible = false, .touchPassThrough = true},
        },
    };
}

// ---- life

void FightAttackFrame::init(Args&) {
    skillList.clear();
    animTimeScale = 2.0 / 7.0;
    // Registered for the whole life of the window, because the event has to be heard while it is
    // hidden: that is when a cut-in usually needs to bring it up.
    RegisterEvent(EventDefine::COMBAT_FIGHT_SHOW_SKILL, &FightAttackFrame::onShowSkillEvent, this);
}

// The timer goes first so that no tick can run on deleted actions.
void FightAttackFrame::destory() {
    UnRegisterEvent(EventDefine::COMBAT_FIGHT_SHOW_SKILL, &FightAttackFrame::onShowSkillEvent, this);
    stopTick();
    deleteActions();
    for (int i = 0; i < 2; ++i) dropEffect(i);
}

void FightAttackFrame::onLoad() {
    loadFightCutinArt();
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Effect);
    ui_util::CreateDrawRectPtr(mRootFrame, "#00000080");  // the half-transparent backdrop
    createControls();
    // The snow's tilt is set once per load and no later step turns it, unlike the feathers, whose
    // rotation is reset for each cut-in.
    for (const char* snow : {"snow_1", "snow_2"})
        if (ui::Control* c = elem(snow)) c->setRotation(kSnowTurn);
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::MouseUp, &FightAttackFrame::onClickFrame, this);
}

// The actions were made for the controls of this load, so they go with them. Motion is stopped
// first, and the next cut-in after a new load builds a fresh set.
void FightAttackFrame::onUnLoad() {
    stopMotion();
    deleteActions();
}

void FightAttackFrame::onShow() {
    BaseWnd::onShow();
    // The window counts as shown from here on, but the player sees nothing until refreshFrame has
    // put everything in its starting place.
    mRootFrame->setVisible(false);  // until the first cut-in starts
    time = 0;
    // A timer that is already running is kept, so two ticks can never advance the same clock.
    if (!timeId) timeId = Timer::getInstance()->setTimer(&FightAttackFrame::tick, this, kTickMs);
    FireEvent(EventDefine::COMBAT_FIGHT_ATTACK_BIGIN);
}

void FightAttackFrame::onHide() {
    BaseWnd::onHide();
    stopTick();
    stopMotion();
    for (int i = 0; i < 2; ++i) dropEffect(i);
    // The cut-in under way is over; what waits in the queue plays at the next show.
    showing = false;
    FireEvent(EventDefine::COMBAT_FIGHT_ATTACK_FINISH);
}

// The zeroed id is what lets onShow start a new timer, and it makes a second call harmless.
void FightAttackFrame::stopTick() {
    if (timeId) Timer::getInstance()->killTimer(timeId);
    timeId = 0;
}

// ---- queue and tick

Value FightAttackFrame::layerCall(const std::string& operation, const Value& args) {
    // Lets other layers start a cut-in by operation name. Just the two ids and the stay flag are
    // passed on; other operations go to the base class.
    if (operation != "onShowSkill") return BaseWnd::layerCall(operation, args);
    onShowSkill(Value::record({{"skillId", args.get("skillId")}, {"entryId", args.get("entryId")}}),
                args.get("stay").truthy());
    return Value();
}

void FightAttackFrame::onShowSkill(const Value& args, bool stayMode) {
    // The flag belongs to the window and not to the queued entry, so the latest call decides for
    // everything still to be played.
    stay = stayMode;
    const int64_t skillId = args["skillId"].toInteger();
    SkillSystem* skills = SkillSystem::getInstance();
    // Only skills that have a drawing and are cast manually get a cut-in. The others return before
    // showWnd, so they do not open the window.
    if (!skills->isSkillShowDrawing(skillId) || !skills->ismanualSkill(skillId)) return;
    skillList.push_back({skillId, args["entryId"].toInteger()});
    showWnd();
}

void FightAttackFrame::onClickFrame(const Value&) {
    // A click closes the window only in stay mode; otherwise tick hides it when the queue runs
    // dry.
    if (stay) hideWnd();
}

void FightAttackFrame::tick(double elapsed) {
    time += elapsed;
    // The end of a cut-in and what follows take two ticks: one clears showing, and the next either
    // starts the waiting entry or hides the window. In stay mode with an empty queue the last
    // picture simply remains.
    if (!showing) {
        if (!skillList.empty()) {
            // Copied before the pop, because the reference from front() ends with the element.
            const SkillEntry next = skillList.front();
            skillList.pop_front();
            showing = true;
            refreshFrame(next);
        } else if (!stay) {
            hideWnd();
        }
        return;
    }
    // The over mark is tested first, so past it no fade is started. In stay mode the fade is left
    // out, but showing still ends, so a further entry can replace the picture.
    if (time > scaled(kOverAtMs)) showing = false;
    else if (time >= scaled(kFadeAtMs) && !stay && fade_) fade_->run();
}

// ---- one cut-in

void FightAttackFrame::refreshFrame(const SkillEntry& entry) {
    GameSound::get().playEffect(SystemSound::effect_bisha);
    // The order matters: the actions must exist before shade_ runs, and the pictures and positions
    // are set before the root becomes visible, or the end of the previous cut-in would flash up.
    makeActions();
    if (auto* picture = elem("origan_pic"))
        picture->setImage(PetSystem::getInstance()->getPetFullImage(entry.entryId, "attack"));
    const Value art = AttackElemInfo(entry.entryId);
    if (auto* title = elem("attack_label")) {
        const Value name = art["attackName"];
        title->setImage(name.isText() ? name.text() : std::string());  // no image without a row
        // Relative to the picture, since the label is its child.
        title->setPos(static_cast<float>(art["attX"].toNumber()), static_cast<float>(art["attY"].toNumber()));
    }
    refreshEffects(art, sdk_bridge::flag("coverAttack", true));
    resetFrameData();
    mRootFrame->setVisible(true);
    if (shade_) shade_->run();
}

// The effects of the last cut-in go; new ones come only with "coverAttack" and a model other than 0.
void FightAttackFrame::refreshEffects(const Value& art, bool cover) {
    for (int i = 0; i < 2; ++i) {
        auto* viewer = elem<ui::ActorViewer>(kViewers[i]);
        if (!viewer) continue;
        // Hidden and emptied before the new art is looked at, so a skill without effects does not
        // inherit those of the one before.
        viewer->setVisible(false);
        dropEffect(i);
        // The fields are numbered from 1 and the viewers from 0. For i = 0 the model is read from
        // effect1 and its place from effect1X and effect1Y; a model of 305 loads "effect_305".
        const std::string field = "effect" + std::to_string(i + 1);
        const int64_t model = cover && art.isTable() ? art[field].toInteger() : 0;
        if (model == 0) continue;
        viewer->setVisible(true);
        Effect* effect = Effect::New(effectIndex::ClickMap);
        effect->loadModel("effect_" + std::to_string(model));
        effect->changeActionWithIndex(0, 1, true);
        effect->enterViewer(viewer);
        effects_[i] = ObjectRef(effect);
        viewer->setPos(static_cast<float>(art[field + "X"].toNumber()), static_cast<float>(art[field + "Y"].toNumber()));
    }
}

// The slot is cleared before the deletion, so a repeated call finds it empty. The effect leaves
// its viewer first, which is possible only while the controls are loaded; destory may call this
// without them.
void FightAttackFrame::dropEffect(int index) {
    auto* effect = dynamic_cast<Effect*>(effects_[index].get());
    effects_[index] = ObjectRef();
    if (!effect) return;
    if (isLoaded())
        if (auto* viewer = elem<ui::ActorViewer>(kViewers[index])) effect->leaveViewer(viewer);
    Delete(effect);
}

void FightAttackFrame::resetFrameData() {
    // Motion has to stop before anything is placed, or a running action could move a control away
    // from its start again.
    stopMotion();
    // Undoes the fade of the previous cut-in, which ends with the root at alpha 0.
    mRootFrame->setAlpha(255);
    time = 0;
    // The picture waits a full width to the left, the same x from which onBannerIn starts its
    // slide.
    if (ui::Control* picture = elem("origan_pic")) picture->setPos(-kPictureW, 0);
    if (ui::Control* band = elem("white_banner")) band->setPos(-kBannerW, kBannerRest.y);
    if (ui::Control* shade = elem("shade_bg")) shade->setAlpha(0);
    for (int d = 0; d < kDecorations; ++d) {
        ui::Control* c = elem(kPaths[d].name);
        if (!c) continue;
        c->setPos(kPaths[d].from.x, kPaths[d].from.y);
        if (isFeather(d)) {
            c->setRotation(0);
            c->setScale(1);
        }
        // Allows startDecorations to launch this decoration once more.
        hasActionBegin[d] = false;
    }
}

// Halts every motion of the cut-in where it stands.
void FightAttackFrame::stopMotion() {
    if (!isLoaded()) return;
    // The action types differ, so each is cast to the common base to fit into one list. Null
    // entries are normal before the first cut-in.
    for (UIAction* a : {static_cast<UIAction*>(fade_), static_cast<UIAction*>(shade_), static_cast<UIAction*>(banner_)})
        if (a) a->stop();
    for (MoveAction* a : firstLeg_)
        if (a) a->stop();
    for (MoveAction* a : secondLeg_)
        if (a) a->stop();
    // An id of 0 means that no slide is under way, so there is nothing to remove.
    if (ui::Control* picture = elem("origan_pic"); picture && pictureId_) ui_util::RemoveController(picture, pictureId_);
    pictureId_ = 0;
    // The list keeps ids without their controls, hence the null control. Ids of turns from both
    // legs collect here until this point.
    for (int64_t id : featherTurns_) ui::UiSystem::get().controllers().remove(nullptr, id);
    featherTurns_.clear();
}

void FightAttackFrame::makeActions() {
    // shade_ stands for the whole set: if it exists, so do the rest, and they are reused.
    // deleteActions nulls it, which makes the next call build them again.
    if (shade_) return;
    using Self = FightAttackFrame;
    fade_ = AlphaAction::New(mRootFrame, scaled(kFadeMs), Value::record({{"alpha", 0}}));
    // 127.5 is half of 255, so the scene behind stays half visible.
    shade_ = AlphaAction::New(elem("shade_bg"), scaled(kShadeMs), Value::record({{"alpha", 127.5}}), &Self::onShadeIn,
                              this);
    banner_ = MoveAction::New(elem("white_banner"), scaled(kBannerMs), move(kBannerFrom, kBannerRest, false),
                              &Self::onBannerIn, this);
    for (int d = 0; d < kDecorations; ++d) {
        const DecorationPath& p = kPaths[d];
        // Snow has a single leg and no end callback; only feathers report back, to start their
        // second leg.
        if (!isFeather(d)) {
            firstLeg_[d] = MoveAction::New(elem(p.name), scaled(kSnowMs), move(p.from, p.rest, true));
            continue;
        }
        firstLeg_[d] = MoveAction::New(elem(p.name), scaled(kFeatherLegMs), move(p.rest, p.firstEnd, true),
                                       &Self::onFeatherLeg, this);
        // This array holds feathers alone, so its index starts at 0 for Feather1.
        secondLeg_[d - Feather1] =
            MoveAction::New(elem(p.name), scaled(kFeatherLegMs), move(p.firstEnd, p.secondEnd, true));
    }
}

void FightAttackFrame::deleteActions() {
    // Takes the pointer by reference, so the member itself is nulled and not a copy.
    auto drop = [](auto*& action) {
        if (action) Delete(action);
        action = nullptr;
    };
    drop(fade_);
    drop(shade_);
    drop(banner_);
    for (MoveAction*& a : firstLeg_) drop(a);
    for (MoveAction*& a : secondLeg_) drop(a);
}

// ---- the stages

void FightAttackFrame::onShadeIn() { banner_->run(); }

void FightAttackFrame::onBannerIn() {
    ui::Control* picture = elem("origan_pic");
    if (!picture) return;
    // Made anew for each cut-in, unlike the actions. The Custom type leaves the path to
    // onOriginalPicPositionCal, and the id is kept so that stopMotion can end the slide early.
    ControllerRef move = ui_util::CreateControllerPosition(picture, ui::MoveType::Custom, scaled(kPictureMs), -kPictureW,
                                                           0, 0, 0, ui::MoveXYType::Frame);
    pictureId_ = move.id;
    ui_util::SubscribeEvent(move.controller.get(), ui::UiEvent::ControllerCalculate,
                            &FightAttackFrame::onOriginalPicPositionCal, this);
    ui_util::SubscribeEvent(move.controller.get(), ui::UiEvent::ControllerFinish, &FightAttackFrame::onPictureMoved,
                            this);
}

void FightAttackFrame::onOriginalPicPositionCal(const Value& args) {
    const double p = args["percent"].toNumber();
    const double startX = args["startX"].toNumber(), endX = args["endX"].toNumber();
    // The slide has two paces that meet here. At p = kPaceSplit both formulas give nearEnd, so
    // there is no jump, and at p = 1 the second gives endX; the last kPaceShort units take the
    // rest of the time.
    const double nearEnd = endX - kPaceShort;
    double x;
    if (p < kPaceSplit) {
        x = startX + (nearEnd - startX) * (p / kPaceSplit);
    } else {
        x = nearEnd + (endX - nearEnd) * ((p - kPaceSplit) / (1 - kPaceSplit));
        // Reached on each calculation past the split; the hasActionBegin flags make sure that each
        // decoration starts only once.
        startDecorations();
    }
    // The result goes back through the same record the controller passed in. y keeps its starting
    // value, so the slide is purely horizontal.
    args.set("x", x);
    args.set("y", args["startY"]);
}

// The slide is over, so its id is forgotten and stopMotion will not try to remove it.
void FightAttackFrame::onPictureMoved(const Value&) { pictureId_ = 0; }

void FightAttackFrame::startDecorations() {
    for (int d = 0; d < kDecorations; ++d) {
        if (hasActionBegin[d] || !firstLeg_[d]) continue;
        hasActionBegin[d] = true;
        firstLeg_[d]->run();
        if (!isFeather(d)) continue;
        ui::Control* feather = elem(kPaths[d].name);
        // The turn and the growth last as long as the first leg, so all three end together.
        featherTurns_.push_back(ui_util::CreateControllerRotate(feather, kFirstTurn, scaled(kFeatherLegMs)).id);
        featherTurns_.push_back(ui_util::CreateControllerScale(feather, kFeatherScale, scaled(kFeatherLegMs)).id);
    }
}

void FightAttackFrame::onFeatherLeg(Object* action) {
    for (int d = Feather1; d < kDecorations; ++d) {
        // The callback brings only the finished action, so the feather is found by comparing
        // pointers. The second leg starts where the first ended, with a smaller turn of 120 in
        // place of 360.
        if (firstLeg_[d] != action) continue;
        secondLeg_[d - Feather1]->run();
        ui::Control* feather = elem(kPaths[d].name);
        featherTurns_.push_back(ui_util::CreateControllerRotate(feather, kSecondTurn, scaled(kFeatherLegMs)).id);
        featherTurns_.push_back(ui_util::CreateControllerScale(feather, kFeatherScale, scaled(kFeatherLegMs)).id);
    }
}

}  // namespace rpg
