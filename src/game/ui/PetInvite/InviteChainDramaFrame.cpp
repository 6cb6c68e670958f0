/*
 * Plays a scripted drama: the picture zooms up, and three dialogues lead in turn to the spots
 * appearing one by one, to a shake with a glass image after which the spots burst into rising
 * dots, and to a swelling blue light that ends in the hide. Control passes along callbacks: an
 * action or timer ends and its callback starts the next step, while nextDialogue_ tells
 * closeDialogue which part follows. onLoad builds controls, spots and actions once; onShow resets
 * them and starts over. onHide stops actions and timers, so nothing carries the drama on behind a
 * hidden window.
 */
#include "game/ui/PetInvite/InviteChainDramaFrame.h"

#include <initializer_list>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/PetInvite/InviteChainSpots.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kPictureW = 1082, kPictureH = 1067;
// A picture larger than the design size gets a negative offset, so it overhangs the screen equally
// on both sides.
constexpr float kPictureX = (DESIGN_WIDTH - kPictureW) / 2, kPictureY = (DESIGN_HEIGHT - kPictureH) / 2;
constexpr float kStartScale = 0.5f;
constexpr float kSpotFrame = 134;
constexpr float kBurstSize = 200;
constexpr float kBoxW = DESIGN_WIDTH, kBoxH = 148;
// Puts the middle of the box 400 below the middle of the screen; its top is 400 - 148 / 2 = 326
// below it.
constexpr float kBoxY = DESIGN_HEIGHT / 2 + 400 - kBoxH / 2;
constexpr float kGlassW = DESIGN_WIDTH * 1.5f, kGlassH = DESIGN_HEIGHT * 1.2f;
constexpr const char* kBurstAnim = "kuangKuang";
// The rise, and the turns and waits of the shake and the finale.
constexpr double kDarkFadeMs = 2000, kRiseWaitMs = 800, kRiseMs = 1500, kPulseMs = 1000;
constexpr double kShakeWaitMs = 500, kGlassWaitMs = 100, kGlassStayMs = 600, kGlassFadeMs = 1000;
constexpr double kSpotFadeMs = 1000;
constexpr double kSlowTurnMs = 3000, kFastTurnMs = 1000, kBlueTurnMs = 2000;
constexpr double kBlueWaitMs = 800, kSwellWaitMs = 800, kSwellMs = 2400;
constexpr float kSwellScale = 100;

std::string part(const char* name, int n) { return name + std::to_string(n); }

Value fullTurn() { return Value::record({{"angle", 360}}); }
}  // namespace

// A row holds the spot's number, its place in the picture and the wait from the start of the
// fly-off to its burst. The numbers have gaps (there is no 10, 14, 18, 22, 26 or 30), so a number
// is not an index into this table.
const std::array<InviteChainDramaFrame::SpotPlace, 27>& InviteChainDramaFrame::layout() {
    static const std::array<SpotPlace, 27> places = {{
        {0, 496, 487, 1000},  {1, 496, 624, 3000},  {2, 496, 356, 1500},  {3, 260, 620, 2000},
        {4, 496, 756, 2000},  {5, 724, 622, 3000},  {6, 260, 354, 1100},  {7, 496, 220, 3000},
        {8, 728, 354, 1200},  {9, 208, 738, 3000},  {11, 340, 846, 2000}, {12, 640, 846, 1000},
        {13, 776, 748, 2000}, {15, 122, 434, 1600}, {16, 258, 186, 2000}, {17, 406, 110, 1100},
        {19, 728, 186, 2000}, {20, 870, 434, 2000}, {21, 45, 630, 3000},  {23, 416, 952, 1000},
        {24, 564, 952, 3000}, {25, 948, 630, 2000}, {27, 53, 320, 2000},  {28, 116, 194, 1000},
        {29, 560, 14, 3000},  {31, 870, 194, 2100}, {32, 942, 320, 1000},
    }};
    return places;
}

// Each wait counts from the spot before, not from the start: 100, then 220, then 400 puts spot 2
// about 720 ms in. The 27 numbers are those of layout(); a spot left out here would burst in the
// fly-off without having been shown.
const std::array<InviteChainDramaFrame::RevealStep, 27>& InviteChainDramaFrame::revealOrder() {
    static const std::array<RevealStep, 27> order = {{
        {0, 100},  {1, 220},  {2, 400},  {6, 450},  {7, 400},  {8, 20},  {3, 20},  {5, 20},  {11, 20},
        {12, 20},  {13, 20},  {20, 20},  {19, 20},  {17, 20},  {16, 20}, {15, 20}, {27, 20}, {28, 20},
        {29, 20},  {31, 20},  {32, 20},  {25, 20},  {24, 20},  {23, 20}, {21, 20}, {4, 20},  {9, 20},
    }};
    return order;
}

WindowDesc InviteChainDramaFrame::describe() {
    using T = ui::ControlType;
    // These layers get the picture's exact rectangle, so equal zooms keep them aligned with it.
    const auto layer = [](const char* name, const char* image, std::optional<ui::Layer> on = std::nullopt,
                          bool visible = true) {
        return ElemInfo{.index_type = T::Label, .name = name, .x = kPictureX, .y = kPictureY, .w = kPictureW,
                        .h = kPictureH, .image = image, .layer = on, .visible = visible, .overflow = true};
    };
    const auto inPicture = [](const char* name, const char* image) {
        return ElemInfo{.index_type = T::Label, .name = name, .parent = "picture", .x = 0, .y = 0, .w = kPictureW,
                        .h = kPictureH, .image = image};
    };
    return {
        .path = "PetInvite/InviteChainDramaFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            layer("ring", "TJ_beiJingLanQuan", ui::Layer::Bottom),
            layer("glow", "TJ_guangQuan_faGuang", ui::Layer::Bottom),
            {.index_type = T::Window, .name = "picture", .x = kPictureX, .y = kPictureY, .w = kPictureW,
             .h = kPictureH, .overflow = true},
            inPicture("liuMangXingDi", "liuMangXingDi"),
            inPicture("TJ_guangQuan", "TJ_guangQuan"),
            inPicture("staticBlue", "jieSuoLanGuang"),
            inPicture("huiSeTouXiangDi", "huiSeTouXiangDi"),
            {.index_type = T::Label, .name = "glass", .x = (DESIGN_WIDTH - kGlassW) / 2,
             .y = (DESIGN_HEIGHT - kGlassH) / 2, .w = kGlassW, .h = kGlassH, .image = "TJboLi", .visible = false,
             .overflow = true},
            layer("blueLight", "jieSuoLanGuang", ui::Layer::Top, false),
            {.index_type = T::Label, .name = "darkCover", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
             .image = "TJheiDi", .layer = ui::Layer::Top, .visible = false},
            {.index_type = T::Window, .name = "dialogueBox", .x = 0, .y = kBoxY, .w = kBoxW, .h = kBoxH,
             .layer = ui::Layer::Top, .visible = false},
            {.index_type = T::Label, .name = "NPCduiHuaDiKuang", .parent = "dialogueBox", .x = 0, .y = 0, .w = kBoxW,
             .h = kBoxH, .image = "NPCduiHuaDiKuang"},
            {.index_type = T::Label, .name = "xiTongLiaoTianKuang", .parent = "dialogueBox", .x = 16, .y = 14,
             .w = kBoxW - 32, .h = kBoxH - 28, .image = "xiTongLiaoTianKuang"},
            {.index_type = T::RichDisplayer, .name = "dialogueText", .parent = "dialogueBox", .x = 30, .y = 24,
             .w = kBoxW - 60, .h = kBoxH - 48, .font = "ht_24_lc"},
            {.index_type = T::Window, .name = "tapLayer", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
             .event_name = ui::UiEvent::MouseUp, .fun_index = &InviteChainDramaFrame::onTap, .layer = ui::Layer::Top},
        },
    };
}

// ---- life

void InviteChainDramaFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0, "TJ_beiJing");
    mRootFrame->setLayer(ui::Layer::Top);
    ui::UiSystem& ui = ui::UiSystem::get();
    // The file is loaded only if the animation is not known yet, and before buildSpots gives it to
    // the burst boxes.
    if (!ui.anims().has(kBurstAnim)) ui.anims().loadFile("ui/pet_level_anims.xml");
    createControls();
    for (int i = 0; i < 3; ++i) dialogues_[static_cast<size_t>(i)] = Localize_cns(part("DIALOGUE", i + 1));
    buildSpots();

    ui::Control* ring = mElemList["ring"];
    ui::Control* glow = mElemList["glow"];
    ui::Control* picture = mElemList["picture"];
    ui::Control* blue = mElemList["blueLight"];
    darkFade_ = AlphaAction::New(mElemList["darkCover"], kDarkFadeMs, Value::record({{"alpha", 0}}),
                                 &InviteChainDramaFrame::onDarkFaded, this);
    pulseIn_ = AlphaAction::New(glow, kPulseMs, Value::record({{"alpha", 255}}), &InviteChainDramaFrame::onPulseIn, this);
    pulseOut_ = AlphaAction::New(glow, kPulseMs, Value::record({{"alpha", 0}}), &InviteChainDramaFrame::onPulseOut, this);
    glassFade_ = AlphaAction::New(mElemList["glass"], kGlassFadeMs, Value::record({{"alpha", 0}}),
                                  &InviteChainDramaFrame::onGlassFaded, this);
    const Value full = Value::record({{"scale", 1}});
    // The picture's own zoom comes first: its end shows the first dialogue.
    rise_.push_back(ZoomAction::New(picture, kRiseMs, full, &InviteChainDramaFrame::onPictureRisen, this));
    // These zooms carry no callback: all four last 1500 ms, and a second callback would call
    // showDialogue again. The blue light is zoomed while still hidden, so it has the picture's
    // size when it later replaces staticBlue.
    for (ui::Control* c : {glow, ring, blue}) rise_.push_back(ZoomAction::New(c, kRiseMs, full));
    swell_ = ZoomAction::New(blue, kSwellMs, Value::record({{"scale", kSwellScale}}), &InviteChainDramaFrame::onSwollen,
                             this);
    ringSlow_ = RotateAction::New(ring, kSlowTurnMs, fullTurn(), &InviteChainDramaFrame::onRingTurned, this);
    ringQuick_ = RotateAction::New(ring, kFastTurnMs, fullTurn(), &InviteChainDramaFrame::onRingTurned, this);
    blueTurn_ = RotateAction::New(blue, kBlueTurnMs, fullTurn(), &InviteChainDramaFrame::onBlueLightTurned, this);
    riseDelay_ = TimerAction::New(mRootFrame, kRiseWaitMs, Value(), &InviteChainDramaFrame::onRiseDelay, this);
    dialogueDelay_ = TimerAction::New(mRootFrame, kDialogueMs, Value(), &InviteChainDramaFrame::onDialogueTimeUp, this);
    shakeDelay_ = TimerAction::New(mRootFrame, kShakeWaitMs, Value(), &InviteChainDramaFrame::onShakeDelay, this);
    glassDelay_ = TimerAction::New(mRootFrame, kGlassWaitMs, Value(), &InviteChainDramaFrame::onGlassDelay, this);
    glassStay_ = TimerAction::New(mRootFrame, kGlassStayMs, Value(), &InviteChainDramaFrame::onGlassStayed, this);
    blueDelay_ = TimerAction::New(mRootFrame, kBlueWaitMs, Value(), &InviteChainDramaFrame::onBlueLightDelay, this);
    swellDelay_ = TimerAction::New(mRootFrame, kSwellWaitMs, Value(), &InviteChainDramaFrame::onSwellDelay, this);
    shake_ = FrameShakeAction::New(mRootFrame);
}

// Gathers what onHide stops and onUnLoad deletes. An action made in onLoad but missing here would
// be neither stopped nor deleted by them; shake_ is not in the list, and both handle it
// separately. Entries can be null, so the callers test each one.
std::vector<UIAction*> InviteChainDramaFrame::timedActions() const {
    std::vector<UIAction*> actions = {darkFade_,  pulseIn_,    pulseOut_,  glassFade_, swell_,
                                      ringSlow_,  ringQuick_,  blueTurn_,  riseDelay_, dialogueDelay_,
                                      shakeDelay_, glassDelay_, glassStay_, blueDelay_, swellDelay_};
    actions.insert(actions.end(), rise_.begin(), rise_.end());
    for (const Spot& s : spots_) actions.push_back(s.fade);
    return actions;
}

void InviteChainDramaFrame::onUnLoad() {
    // Deleting comes before the clears below, because timedActions finds some of its actions
    // through rise_ and spots_.
    for (UIAction* action : timedActions())
        if (action) Delete(action);
    if (shake_) Delete(shake_);
    darkFade_ = pulseIn_ = pulseOut_ = glassFade_ = nullptr;
    swell_ = nullptr;
    ringSlow_ = ringQuick_ = blueTurn_ = nullptr;
    riseDelay_ = dialogueDelay_ = shakeDelay_ = glassDelay_ = glassStay_ = blueDelay_ = swellDelay_ = nullptr;
    shake_ = nullptr;
    rise_.clear();
    spots_.clear();
    spotIndex_.fill(0);
    reveal_.clear();
}

void InviteChainDramaFrame::onShow() {
    // Every show plays the whole drama again.
    resetDrama();
    nextDialogue_ = 1;
    mRootFrame->setVisible(true);
    if (ui::Control* dark = mElemList["darkCover"]) {
        dark->setAlpha(255);
        dark->setVisible(true);
    }
    // The cover fades for 2000 ms while the rise starts at 800 and ends at 2300, so most of the
    // zoom is seen through a thinning cover.
    darkFade_->run();
    if (ui::Control* glow = mElemList["glow"]) {
        glow->setAlpha(0);
        glow->setVisible(true);
    }
    pulseIn_->run();
    riseDelay_->run();
    // Written when the drama starts, not when it ends, so a drama hidden halfway has set it too.
    Config::getInstance()->setRoleSetting("int", "inviteDramaFinish", 1);
}

void InviteChainDramaFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    // The reveal, the pause and the fly-off run on Timer, which timedActions does not cover.
    killTimers();
    nextDialogue_ = 1;
    revealStep_ = 0;
    gathered_ = 0;
    // Nothing of the drama goes on behind a hidden window.
    for (UIAction* action : timedActions())
        if (action) action->stop();
    if (shake_) shake_->stop();
    for (Spot& s : spots_)
        if (s.burst) s.burst->stop();
    ringTurn_ = 0;
    blueTurning_ = false;
}

// ---- building

void InviteChainDramaFrame::buildSpots() {
    using T = ui::ControlType;
    std::vector<int> numbers;
    for (const SpotPlace& p : layout()) numbers.push_back(p.spot);
    ui::Control* picture = mElemList["picture"];
    for (const invite_chain::SpotPet& pet : invite_chain::CollectSpots("InviteChainDramaFrame", numbers)) {
        const SpotPlace* place = nullptr;
        for (const SpotPlace& p : layout())
            if (p.spot == pet.spot) place = &p;
        const int n = pet.spot;
        const std::string frame = part("spotFrame", n);
        // The offsets line up the middles: for spot 0 at x = 496 the frame spans 476 to 610 and
        // the burst 443 to 643, both centred on 543. The burst and the dot do not name the frame
        // as their parent, as the frame fades out while the burst plays.
        const std::vector<ElemInfo> controls = {
            {.index_type = T::Window, .name = frame, .x = place->x - 20, .y = place->y - 20, .w = kSpotFrame,
             .h = kSpotFrame, .visible = false},
            {.index_type = T::Label, .name = part("spotQuality", n), .parent = frame, .x = 0, .y = 0, .w = kSpotFrame,
             .h = kSpotFrame, .image = invite_chain::SpotFrameImage(pet.quality), .visible = false},
            {.index_type = T::Label, .name = part("spotHead", n), .parent = frame, .x = 0, .y = 0, .w = kSpotFrame,
             .h = kSpotFrame, .image = PetSystem::getInstance()->getPetIconImage(pet.entry).first, .visible = false},
            {.index_type = T::Label, .name = part("spotGlow", n), .parent = frame, .x = -21, .y = -20, .w = 176,
             .h = 175, .image = "wuPin_Guang", .visible = false},
            {.index_type = T::AnimBox, .name = part("spotBurst", n), .x = place->x - 53, .y = place->y - 54,
             .w = kBurstSize, .h = kBurstSize, .visible = false},
            {.index_type = T::Label, .name = part("spotDot", n), .x = place->x - 53, .y = place->y - 54,
             .w = kBurstSize, .h = kBurstSize, .image = "huangDian", .visible = false},
        };
        ui_util::CreateElem(controls, mRootFrame, mElemList, this, picture);
        Spot spot{.spot = n, .flyWaitMs = place->flyWaitMs, .dotX = place->x - 53, .dotHomeY = place->y - 54};
        spot.dotY = spot.dotHomeY;
        spot.frame = mElemList[frame];
        spot.glow = mElemList[part("spotGlow", n)];
        spot.burst = elem<ui::AnimBox>(part("spotBurst", n));
        spot.dot = mElemList[part("spotDot", n)];
        // No callback is needed: the end of the burst, not of the fade, sends the dot off.
        spot.fade = AlphaAction::New(spot.frame, kSpotFadeMs, Value::record({{"alpha", 0}}));
        if (spot.burst) {
            spot.burst->setAnimation(kBurstAnim);
            // One handler serves all the spots; it reads the spot from the number at the end of
            // the control's name, so the names must keep it there.
            ui_util::SubscribeEvent(spot.burst, ui::UiEvent::AnimFinish, &InviteChainDramaFrame::onBurstEnd, this);
        }
        spots_.push_back(spot);
        // Taken after the push, so positions count from 1 and 0 is free to mean "no such spot":
        // the first spot built gets 1 and sits in spots_[0].
        spotIndex_[static_cast<size_t>(n)] = static_cast<int>(spots_.size());
    }
    // The reveal and the fly-off count the spots that were built.
    for (const RevealStep& step : revealOrder())
        if (spotByNumber(step.spot)) reveal_.push_back(step);
}

InviteChainDramaFrame::Spot* InviteChainDramaFrame::spotByNumber(int spot) {
    // Reuses the const lookup. Casting the const away is valid because this overload is called on
    // a non-const object.
    return const_cast<Spot*>(static_cast<const InviteChainDramaFrame*>(this)->spotByNumber(spot));
}

const InviteChainDramaFrame::Spot* InviteChainDramaFrame::spotByNumber(int spot) const {
    if (spot < 0 || spot > invite_chain::kHighestSpot) return nullptr;
    const int index = spotIndex_[static_cast<size_t>(spot)];
    return index ? &spots_[static_cast<size_t>(index - 1)] : nullptr;
}

// A number without a built spot gives false, here and in hasSpotBurst.
bool InviteChainDramaFrame::isSpotShown(int spot) const {
    const Spot* s = spotByNumber(spot);
    return s && s->frame->isVisible();
}

bool InviteChainDramaFrame::hasSpotBurst(int spot) const {
    const Spot* s = spotByNumber(spot);
    return s && s->burstDone;
}

void InviteChainDramaFrame::resetDrama() {
    for (Spot& s : spots_) {
        s.frame->setVisible(false);
        s.frame->setAlpha(255);
        for (const char* name : {"spotQuality", "spotHead", "spotGlow"})
            if (ui::Control* c = mElemList[part(name, s.spot)]) c->setVisible(false);
        s.burst->stop();
        s.burst->setVisible(false);
        s.dotY = s.dotHomeY;
        s.dot->setPos(s.dotX, s.dotY);
        s.dot->setVisible(false);
        // The flags are set in the order burstDone, flying, finished. A burstDone left over would
        // make the fly-off skip this spot's burst and then wait for a dot that never starts.
        s.burstDone = s.flying = s.finished = false;
    }
    burstOrder_.clear();
    revealStep_ = 0;
    gathered_ = 0;
    // startFlyOff does not reset the clock; without this a second show would burst all the spots
    // at once.
    flyClock_ = 0;
    for (const char* name : {"ring", "glow", "picture", "blueLight"}) {
        if (ui::Control* c = mElemList[name]) {
            // Back to the size before the rise; the blue light would otherwise keep the scale of
            // 100 from its swell.
            c->setScale(kStartScale);
            c->setRotation(0);
        }
    }
    if (ui::Control* c = mElemList["blueLight"]) c->setVisible(false);
    if (ui::Control* c = mElemList["staticBlue"]) c->setVisible(true);
    if (ui::Control* c = mElemList["glass"]) {
        c->setVisible(false);
        c->setAlpha(255);
    }
    if (ui::Control* c = mElemList["dialogueBox"]) c->setVisible(false);
    // The layer is up from the start. A tap before the first dialogue finds nextDialogue_ at 1, so
    // closeDialogue only takes the layer down, and showDialogue raises it again.
    if (ui::Control* c = mElemList["tapLayer"]) c->setVisible(true);
}

// ---- rise and dialogues

void InviteChainDramaFrame::onDarkFaded() {
    if (ui::Control* dark = mElemList["darkCover"]) dark->setVisible(false);
}

void InviteChainDramaFrame::onPulseIn() {
    // The two pulses start each other, giving a cycle of 2000 ms that ends once the window is
    // hidden.
    if (isVisible()) pulseOut_->run();
}

void InviteChainDramaFrame::onPulseOut() {
    if (isVisible()) pulseIn_->run();
}

void InviteChainDramaFrame::onRiseDelay() {
    for (ZoomAction* zoom : rise_) zoom->run();
}

void InviteChainDramaFrame::onPictureRisen() { showDialogue(); }

void InviteChainDramaFrame::showDialogue() {
    // nextDialogue_ is the number of the dialogue to show, from 1 to 3, and is raised at the end,
    // so closeDialogue finds 2 after the first one.
    if (nextDialogue_ < 1 || nextDialogue_ > 3) return;
    if (auto* text = elem<ui::RichDisplayer>("dialogueText")) {
        XmlStyle style{.default_color = "ublack", .defalut_font = "ht_24_lc", .no_change_font = true};
        text->clear();
        text->setRowDistance(8);
        text->addText(XmlConverter::parseText(
            XmlConverter::convertDynamicWord(dialogues_[static_cast<size_t>(nextDialogue_ - 1)]), style));
        text->scrollToLastRow();
    }
    for (const char* name : {"dialogueBox", "tapLayer"})
        if (ui::Control* c = mElemList[name]) c->setVisible(true);
    dialogueDelay_->run();
    ++nextDialogue_;
}

void InviteChainDramaFrame::onTap(const Value&) {
    // Stopped before closing, or the end of the waiting time would close a second time and start
    // the next part again.
    dialogueDelay_->stop();
    closeDialogue();
}

void InviteChainDramaFrame::onDialogueTimeUp() { closeDialogue(); }

void InviteChainDramaFrame::closeDialogue() {
    for (const char* name : {"dialogueBox", "tapLayer"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    // The value is one above the dialogue just closed: 2 leads to the reveal, 3 to the shake and
    // fly-off, 4 to the finale. The first two parts end in showDialogue, the last one in the hide.
    switch (nextDialogue_) {
        case 2: startReveal(); break;
        case 3: shakeDelay_->run(); break;
        case 4: startFinale(); break;
        default: break;
    }
}

// ---- reveal

void InviteChainDramaFrame::startReveal() {
    // A reveal already running is left alone, so a second call cannot start another timer over the
    // same steps.
    if (revealTimer_ && Timer::getInstance()->isRunning(revealTimer_)) return;
    revealTimer_ = Timer::getInstance()->setTimer(&InviteChainDramaFrame::onRevealTick, this, kRevealTickMs);
}

void InviteChainDramaFrame::onRevealTick(double ms) {
    if (revealStep_ < reveal_.size()) {
        gathered_ += ms;
        // At most one spot appears per tick, and time beyond the wait is dropped by the reset to
        // 0. If ticks report 16 ms, a wait of 20 is over at 32, and the next wait counts from
        // there.
        if (gathered_ > reveal_[revealStep_].waitMs) {
            if (Spot* s = spotByNumber(reveal_[revealStep_].spot)) {
                s->frame->setVisible(true);
                for (const char* name : {"spotQuality", "spotHead", "spotGlow"})
                    if (ui::Control* c = mElemList[part(name, s->spot)]) c->setVisible(true);
            }
            ++revealStep_;
            gathered_ = 0;
        }
    }
    // Passed in the same tick that shows the last spot, and in the first tick when no spot was
    // built.
    if (revealStep_ < reveal_.size()) return;
    Timer::getInstance()->killTimer(revealTimer_);
    revealTimer_ = 0;
    if (!pauseTimer_) pauseTimer_ = Timer::getInstance()->setTimer(&InviteChainDramaFrame::onPauseEnd, this, kPauseMs);
}

void InviteChainDramaFrame::onPauseEnd(double) {
    // Killed in its first call, so the timer acts as a single delay.
    Timer::getInstance()->killTimer(pauseTimer_);
    pauseTimer_ = 0;
    for (Spot& s : spots_) s.glow->setVisible(false);
    ringTurn_ = 1;
    ringSlow_->run();
    showDialogue();
}

void InviteChainDramaFrame::onRingTurned() {
    if (!isVisible()) return;
    // Both ring actions end here: 1 repeats the 3000 ms turn, 2 the 1000 ms turn, and 0 lets the
    // ring rest.
    if (ringTurn_ == 1) ringSlow_->run();
    else if (ringTurn_ == 2) ringQuick_->run();
}

// ---- shake, glass and fly-off

void InviteChainDramaFrame::onShakeDelay() {
    // From the close of the second dialogue to the fly-off it takes 500 ms of waiting, 100 until
    // the glass, 600 with it standing and 1000 of fading: 2200 ms in all.
    shake_->runShowAction();
    glassDelay_->run();
}

void InviteChainDramaFrame::onGlassDelay() {
    if (ui::Control* glass = mElemList["glass"]) {
        glass->setAlpha(255);
        glass->setVisible(true);
    }
    glassStay_->run();
}

void InviteChainDramaFrame::onGlassStayed() { glassFade_->run(); }

void InviteChainDramaFrame::onGlassFaded() { startFlyOff(); }

void InviteChainDramaFrame::startFlyOff() {
    if (flyTimer_ && Timer::getInstance()->isRunning(flyTimer_)) return;
    flyTimer_ = Timer::getInstance()->setTimer(&InviteChainDramaFrame::onFlyTick, this, kFlyTickMs);
}

void InviteChainDramaFrame::onFlyTick(double ms) {
    flyClock_ += ms;
    bool allFinished = true;
    for (Spot& s : spots_) {
        // flyClock_ is the time since the fly-off began, and each spot measures its own wait on
        // it: spot 0 bursts in the first tick past 1000 ms, spot 1 past 3000. burstDone makes that
        // happen once.
        if (!s.burstDone && flyClock_ > s.flyWaitMs) {
            s.burstDone = true;
            burstOrder_.push_back(s.spot);
            s.fade->run();
            s.burst->setAnimation(kBurstAnim);
            s.burst->setVisible(true);
            s.burst->play(false);
        }
        // onBurstEnd sets flying, so the dot waits for the burst animation to finish. It climbs
        // kDotRise per tick, whatever ms is, while it has covered less than kDotTravel.
        if (s.flying) {
            if (s.dotHomeY - s.dotY < kDotTravel) {
                s.dotY -= kDotRise;
                s.dot->setPos(s.dotX, s.dotY);
            }
            if (s.dotY < kDotGoneY) s.finished = true;
        }
        // One unfinished spot keeps the timer going. With no spots built the value stays true, and
        // the first tick goes on to the third dialogue.
        allFinished = allFinished && s.finished;
    }
    if (!allFinished) return;
    Timer::getInstance()->killTimer(flyTimer_);
    flyTimer_ = 0;
    showDialogue();
}

void InviteChainDramaFrame::onBurstEnd(const Value& args) {
    Spot* s = spotByNumber(ui_util::NameEndNumber(args.get("name").toString()).value_or(-1));
    // Ignores a name without a known spot, a burst the fly-off did not start, and a second end for
    // a dot already on its way.
    if (!s || !s->burstDone || s->flying) return;
    s->burst->setVisible(false);
    s->dot->setVisible(true);
    s->flying = true;
}

// ---- finale

void InviteChainDramaFrame::startFinale() {
    // The slow turn is stopped first, so that two actions do not turn the ring at once; ringTurn_
    // at 2 then makes onRingTurned repeat the quick one.
    ringSlow_->stop();
    ringTurn_ = 2;
    ringQuick_->run();
    blueDelay_->run();
}

void InviteChainDramaFrame::onBlueLightDelay() {
    // Swaps the blue image inside the picture for the same image on the top layer. Both have the
    // same place and size by now, and only the top one can turn and swell apart from the picture.
    if (ui::Control* c = mElemList["staticBlue"]) c->setVisible(false);
    if (ui::Control* c = mElemList["blueLight"]) c->setVisible(true);
    blueTurning_ = true;
    blueTurn_->run();
    swellDelay_->run();
}

void InviteChainDramaFrame::onBlueLightTurned() {
    if (isVisible() && blueTurning_) blueTurn_->run();
}

void InviteChainDramaFrame::onSwellDelay() { swell_->run(); }

// The hide comes 800 + 800 + 2400 = 4000 ms after the third dialogue closes, and onHide then stops
// the ring and the light, which would otherwise go on turning.
void InviteChainDramaFrame::onSwollen() { hideWnd(); }

void InviteChainDramaFrame::killTimers() {
    // Goes through pointers so that the fields themselves become 0; the pause starts its timer
    // only when its id is 0.
    for (int* id : {&revealTimer_, &pauseTimer_, &flyTimer_}) {
        if (*id && Timer::getInstance()->isRunning(*id)) Timer::getInstance()->killTimer(*id);
        *id = 0;
    }
}

}  // namespace rpg
