/*
 * Plays a single pet event and then returns to the pet screen. The ids stored by setPetInfo or
 * showInteractionFrame are read when the window shows, and refresh turns them into an outing or a
 * dialogue. An outing starts the floating change at once; a dialogue starts it from onSelect after
 * the choice is sent. From there two timers carry control: onFloat moves the text and icon, then
 * hands over to onCloseDelay, which closes. The timer ids double as the state floating() and
 * closing() report, and exitSent_ keeps the exit message to one per event.
 */
#include "game/ui/Pet/InteractionFrame.h"

#include <cstdlib>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kChangeY = 470;
constexpr int kBarEffect = 90031;
constexpr const char* kBarEffectModel = "9031";

struct GradeIcon {
    const char* name;
    const char* picture;
    const char* key;
};
// The order is the meaning: grade 1 is the first row, grade 3 the last. The name is the control to
// float, the key the words shown for a loss.
constexpr GradeIcon kGrades[] = {{"happy", "xin_02", "HAPPY"}, {"soso", "xin", "SOSO"}, {"notHappy", "kuLuTou", "NOT_HAPPY"}};

// A grade outside 1 to 3 gives null, so callers float the text without an icon. Grade 2 gives
// index 1, the "soso" row.
const GradeIcon* gradeIcon(int grade) { return grade >= 1 && grade <= 3 ? &kGrades[grade - 1] : nullptr; }
std::string effectView(int k) { return "effect" + std::to_string(k) + "View"; }
}  // namespace

// The frame, its title and its return button come from the template; the outing picture lies over
// the scene and under the intimacy panel.
WindowDesc InteractionFrame::describe() {
    std::vector<ElemInfo> c = PetEventScene::controls(&InteractionFrame::onSelect);
    std::vector<ElemInfo> outing = {
        {.index_type = T::ImageBox, .name = "outingPicture", .x = 0, .y = 80, .w = PetEventScene::kWidth, .h = 770,
         .visible = false},
        {.index_type = T::ActorViewer, .name = effectView(1), .parent = "outingPicture", .x = 0, .y = 0, .w = 200,
         .h = 200, .visible = false, .touchPassThrough = true},
        {.index_type = T::ActorViewer, .name = effectView(2), .parent = "outingPicture", .x = 0, .y = 0, .w = 200,
         .h = 200, .visible = false, .touchPassThrough = true},
    };
    // Controls are drawn in list order, so the outing picture goes in just before the panel. If no
    // control has that name, the picture is appended at the end.
    auto at = c.begin();
    while (at != c.end() && at->name != "intimatePanel") ++at;
    c.insert(at, outing.begin(), outing.end());
    c.push_back({.index_type = T::ActorViewer, .name = "barEffectView", .parent = "intimatePanel", .x = 130, .y = 8,
                 .w = 300, .h = 40, .touchPassThrough = true});
    // The icons share one place because a change shows one grade. An icon spans x 190 to 238, and
    // the text starts at 244 on the same kChangeY.
    for (const GradeIcon& g : kGrades)
        c.push_back({.index_type = T::Label, .name = g.name, .x = 190, .y = kChangeY, .w = 48, .h = 44,
                     .scale_image = g.picture, .visible = false});
    c.push_back({.index_type = T::Label, .name = "changeText", .x = 244, .y = kChangeY, .w = 380, .h = 44,
                 .font = "ht_24_lc_stroke_pink", .color = "white", .visible = false});
    c.push_back({.index_type = T::Label, .name = "bubbleAnchor", .x = 400, .y = 230, .w = 4, .h = 4});
    c.push_back({.index_type = T::Label, .name = "bubble", .x = 330, .y = 120, .w = 290, .h = 130,
                 .scale_image = "duiHuaKuang", .visible = false});
    c.push_back({.index_type = T::RichDisplayer, .name = "bubbleText", .parent = "bubble", .x = 20, .y = 16, .w = 250,
                 .h = 90});
    return {.path = "Pet/InteractionFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void InteractionFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, PetEventScene::kWidth,
                                              PetEventScene::kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &InteractionFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    scene.load(*this);
    // The window has no slide-out: it closes at once.
    slides_.make(mRootFrame, this, {});
    // Owned by this window and deleted in onUnLoad. It needs the bubble and its anchor, so
    // createControls must have run.
    explode_ = FrameExplodeAction::New(elem("bubble"), elem("bubbleAnchor"), Value(), {}, {}, this);
}

// The timers call back into this object, so they stop before the things they draw with are
// released.
void InteractionFrame::onUnLoad() {
    stopTimers();
    releaseActors();
    slides_.drop();
    if (explode_) Delete(explode_);
    explode_ = nullptr;
}

void InteractionFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refresh();
}

// Hidden from outside while the change floats or the close waits: the timers go, and the server
// hears once that the interaction ended.
void InteractionFrame::onHide() {
    // closeToPetScreen stops the timers before it hides, so this branch is skipped on that path
    // and the exit goes out from its own last step.
    if (floating() || closing()) {
        stopTimers();
        sendExit();
    }
    // Needed when a float is cut short: the icon and text would otherwise stay up and halfway
    // along their path.
    putBack();
    slides_.hide();
    GameSound::get().resetEffect();
    releaseActors();
    BaseWnd::onHide();
}

// ---- playing an event

void InteractionFrame::refresh() {
    const Value pet = PetSystem::getInstance()->getPetInfo(petUid);
    if (pet.isNil()) {
        Log::Error("InteractionFrame.refresh petInfo is not Exsit");
        return;
    }
    // The bar first shows the intimacy from before the event, as passed in by the caller. onFloat
    // redraws it with the pet's own value once the change has risen.
    scene.drawBar(*this, pet.get("entry"), intimate.toInteger());
    if (ui::Control* bubble = elem("bubble")) bubble->setVisible(false);
    const Value event = GetDataRow("PetInteractEventLibConfig", eventId);
    // The id alone decides: 2000 plays as a dialogue, 2001 as an outing.
    if (eventId.toInteger() >= kFirstOuting) playOuting(pet, event);
    else playDialogue(pet, event);
}

// Fills the two effect views from the fields effect1, effect1X, effect1Y and their effect2 twins.
// An id of 0 hides that view and the loop goes on to the other.
void InteractionFrame::showEffects() {
    const Value row = GetDataRow("PetInteractionConfig", eventId);
    for (int k = 1; k <= 2; ++k) {
        auto* view = elem<ui::ActorViewer>(effectView(k));
        if (!view) continue;
        const std::string field = "effect" + std::to_string(k);
        const int64_t id = row.get(field).toInteger();
        if (row.isNil() || id == 0) {
            view->setVisible(false);
            continue;
        }
        auto* effect = dynamic_cast<Effect*>(effects_[k - 1].get());
        // The actor is made once and kept in effects_ until releaseActors; a later call loads the
        // new model into the same actor.
        if (!effect) {
            effect = Effect::New(id);
            effects_[k - 1] = ObjectRef(effect);
        }
        effect->loadModel("effect_" + std::to_string(id));
        effect->changeActionWithIndex(0, 1, true);
        view->setPos(row.get(field + "X").toNumber(), row.get(field + "Y").toNumber());
        view->setVisible(true);
        effect->enterViewer(view);
    }
}

void InteractionFrame::playOuting(const Value&, const Value& event) {
    showEffects();
    // The window is kept between events, so whatever a dialogue left showing has to be hidden
    // here.
    for (const char* name : {"bubble", "text", "scene", "optionBg", "shadow", "actorView", "name"})
        if (ui::Control* c = elem(name)) c->setVisible(false);
    for (size_t k = 1; k <= PetEventScene::kOptions; ++k)
        if (ui::Control* option = elem(PetEventScene::optionName(k))) option->setVisible(false);
    if (ui::Control* picture = elem("outingPicture")) {
        picture->setVisible(true);
        picture->setImage(GAME_FRESH ? std::string("wanshua") : event.get("picture").toString());
    }
    if (ui::Control* title = mElemList["title"]) title->setTitle(event.get("name").toString());
    GameSound::get().playEffect("effect_" + eventId.toString());
    if (ui::Control* back = mElemList["return"]) back->setVisible(false);
    // A float that already runs is left alone; a second startChange would overwrite floatTimer_,
    // and the first timer could no longer be stopped.
    if (floating()) return;
    // An outing has no choice row, so grade and words follow from bestChoise: grade 1 with +3, or
    // grade 2 with +1. These numbers are display text; the bar takes its value from PetSystem.
    grade = bestChoise ? 1 : 2;
    startChange(bestChoise ? Localize_cns("HAPPY") + " +3" + Localize_cns("BEST_CHOICE")
                           : Localize_cns("SOSO") + " +1" + Localize_cns("NOT_BEST_CHOICE"),
                "ht_24_lc_stroke_pink");
}

void InteractionFrame::playDialogue(const Value& pet, const Value& event) {
    if (ui::Control* back = mElemList["return"]) back->setVisible(true);
    for (const char* name : {"outingPicture", "bubble"})
        if (ui::Control* c = elem(name)) c->setVisible(false);
    scene.showScene(*this, pet);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("INTERACTIONEVENT"));
    std::string text = event.get("tips").toString();
    // With an item set, the event's text is a pattern that takes the item's name; with 0 it is
    // used as it stands.
    if (itemEntry.toInteger() != 0)
        text = format(text, ItemSystem::getInstance()->getItemTemplateInfo(itemEntry).get("name").toString());
    scene.setText(*this, text, "oldlace", 2);
    scene.fillOptions(*this, event.get("choose"), "InteractionFrame", false);
}

// ---- the change and the close

void InteractionFrame::startChange(const std::string& text, const char* font) {
    // Sets up the text and the bar effect, then starts the float. Callers check floating() first
    // and set grade, which picks the icon in onFloat.
    if (ui::Control* label = elem("changeText")) {
        label->setTitle(text);
        label->setFont(font);
        label->setVisible(true);
    }
    auto* effect = dynamic_cast<Effect*>(barEffect_.get());
    if (!effect) {
        effect = Effect::New(kBarEffect);
        barEffect_ = ObjectRef(effect);
    }
    effect->loadModel(kBarEffectModel);
    effect->changeActionWithIndex(0, 1, true);
    if (auto* view = elem<ui::ActorViewer>("barEffectView")) effect->enterViewer(view);
    // Zero tells onFloat that its first call must record the starting heights.
    elapsed_ = 0;
    floatTimer_ = Timer::getInstance()->setTimer(&InteractionFrame::onFloat, this, 1, true);
}

void InteractionFrame::onFloat(double step) {
    const GradeIcon* g = gradeIcon(grade);
    ui::Control* icon = g ? elem(g->name) : nullptr;
    ui::Control* text = elem("changeText");
    if (icon) icon->setVisible(true);
    // The opening call has step 0 and measures the path. From 470 up to 320 is 150 units in 1500
    // ms, a speed of 0.1 per ms.
    if (elapsed_ == 0 && step == 0 && text) {
        textStart_ = text->pos().y;
        iconStart_ = icon ? icon->pos().y : textStart_;
        speed_ = (textStart_ - kFloatTop) / static_cast<float>(kFloatMs);
    }
    elapsed_ += step;
    // Heights are worked out from the start and the total time, not added up step by step, so
    // uneven steps don't drift. After 500 ms the rise is 50, which puts the text at 420.
    if (elapsed_ < kFloatMs) {
        const float rise = speed_ * static_cast<float>(elapsed_);
        if (text) text->setPos(text->pos().x, textStart_ - rise);
        if (icon) icon->setPos(icon->pos().x, iconStart_ - rise);
        return;
    }
    // The id is cleared along with the timer, so floating() turns false before the close timer
    // makes closing() true.
    Timer::getInstance()->killTimer(floatTimer_);
    floatTimer_ = 0;
    putBack();
    elapsed_ = 0;
    // The pet is read again because its intimacy may have changed since the window opened. If it
    // is gone, the bar stays as it was and the window still closes.
    const Value pet = PetSystem::getInstance()->getPetInfo(petUid);
    if (!pet.isNil()) scene.drawBar(*this, pet.get("entry"), pet.get("intimate").toInteger());
    closeTimer_ = Timer::getInstance()->setTimer(&InteractionFrame::onCloseDelay, this, kCloseMs, true);
}

// The first call comes at once and does nothing; the second closes.
void InteractionFrame::onCloseDelay(double step) {
    if (step == 0) return;
    closeToPetScreen();
}

void InteractionFrame::closeToPetScreen() {
    // Stopping first makes floating() and closing() false, so onHide, run by the hide below, does
    // not take its interrupted path.
    stopTimers();
    haveSelected = false;
    if (ui::Control* bubble = elem("bubble")) bubble->setVisible(false);
    hideWnd();
    // Set before the pet screen opens, so the mark is already in place when that window comes up.
    PetSystem::getInstance()->setNeedToChangePet(true);
    Icon_OpenLoadedWindows("SubordinateInfoFrame");
    sendExit();
}

// The grade icons and the change text hidden, back at their resting places.
void InteractionFrame::putBack() {
    // onFloat takes its start from where the controls stand, so they must rest at kChangeY before
    // a new float. Left at 420, the next one would cover 100 units instead of 150 and move more
    // slowly.
    for (const GradeIcon& g : kGrades)
        if (ui::Control* icon = elem(g.name)) {
            icon->setVisible(false);
            icon->setPos(icon->pos().x, kChangeY);
        }
    if (ui::Control* text = elem("changeText")) {
        text->setVisible(false);
        text->setPos(text->pos().x, kChangeY);
    }
}

void InteractionFrame::stopTimers() {
    // An id of 0 means no timer, so calling this with nothing running does no harm.
    for (int* timer : {&floatTimer_, &closeTimer_}) {
        if (*timer) Timer::getInstance()->killTimer(*timer);
        *timer = 0;
    }
    elapsed_ = 0;
}

void InteractionFrame::sendExit() {
    // Several ways of closing lead here, and the mark lets the first one send. setPetInfo and
    // showInteractionFrame clear it for the next event.
    if (exitSent_) return;
    exitSent_ = true;
    sendPetExitInteract(petUid.toInteger());
}

void InteractionFrame::releaseActors() {
    // The actor leaves its view before it is deleted, and the reference is emptied so the next
    // show makes a new one. An empty reference passes through, which lets both onHide and onUnLoad
    // call this.
    auto drop = [](ObjectRef& ref, ui::ActorViewer* view) {
        if (auto* actor = dynamic_cast<SceneActor*>(ref.get())) {
            if (view) actor->leaveViewer(view);
            Delete(actor);
        }
        ref = ObjectRef();
    };
    drop(effects_[0], elem<ui::ActorViewer>(effectView(1)));
    drop(effects_[1], elem<ui::ActorViewer>(effectView(2)));
    drop(barEffect_, elem<ui::ActorViewer>("barEffectView"));
    scene.release(*this);
}

// ---- taps

// The checks run item, coins, diamonds; the first shortfall ends the tap and nothing is sent.
void InteractionFrame::onSelect(const Value& args) {
    // One answer per event: once a choice has been sent, further taps do nothing.
    if (haveSelected) return;
    const int64_t chooseId = scene.choiceOf(PetEventScene::tappedOption(args));
    if (!chooseId) return;
    const Value choice = GetDataRow("PetInteractEventChooseConfig", chooseId);
    // The answer is written while the bubble is still hidden. A tap refused below returns before
    // the bubble is shown, so the player doesn't see it.
    if (auto* talk = elem<ui::RichDisplayer>("bubbleText")) {
        talk->clear();
        talk->setRowDistance(2);
        talk->addText(XmlConverter::parseText(choice.get("talk").toString(),
                                              {.default_color = "ublack", .defalut_font = "ht_22_lc"}));
    }
    grade = static_cast<int>(choice.get("grade").toInteger());
    change = choice.get("intimate").toInteger();

    const Value handOver = choice.get("item");
    // The row says that an item is wanted by holding a non-empty list; the item checked and sent
    // is itemEntry, not the list's content.
    const bool givesItem = handOver.isTable() && handOver.len() > 0;
    if (givesItem && !ItemSystem::getInstance()->haveItem(itemEntry)) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_THE_OBJECT"));
        return;
    }
    const Value hero = GetHeroPropertyInfo();
    const int64_t funds = choice.get("funds").toInteger();
    // The amount may be negative, so its size is compared: with funds at -500, 499 coins are
    // refused and 500 pass. The message carries the value with its sign.
    if (funds != 0 && hero.get("store_cash").toInteger() < std::llabs(funds)) {
        item_guide::open(Value::list({"item", kCoins}), Value::list({"SubordinateInfoFrame", "InteractionFrame"}));
        MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
        return;
    }
    const int64_t gold = choice.get("gold").toInteger();
    if (gold != 0 && hero.get("gold").toInteger() < std::llabs(gold)) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
        return;
    }
    sendPetInteractChoose(petUid.toInteger(), chooseId, {givesItem ? itemEntry.toInteger() : 0, funds, gold});
    // Set after the checks, so a refused tap leaves the player free to pick another option.
    haveSelected = true;

    putBack();
    if (!floating()) {
        const GradeIcon* g = gradeIcon(grade);
        const std::string said = g ? Localize_cns(g->key) : std::string();
        // A negative number brings its own minus sign, while the gain branch adds a "+". A change
        // of 0 counts as a gain and reads "+0".
        if (change < 0) {
            GameSound::get().playEffect(SystemSound::effect_intimacyReduce);
            startChange(said + std::to_string(change) + Localize_cns("NOT_BEST_CHOICE"), "ht_24_lc_stroke_blue");
        } else {
            // A gain of grade 3 has no words of its own.
            const std::string words = grade == 1 ? Localize_cns("HAPPY") + "+" + std::to_string(change) +
                                                       Localize_cns("BEST_CHOICE")
                                      : grade == 2 ? Localize_cns("SOSO") + "+" + std::to_string(change) +
                                                         Localize_cns("NOT_BEST_CHOICE")
                                                   : "+" + std::to_string(change);
            GameSound::get().playEffect(SystemSound::effect_intimacyAdd);
            startChange(words, "ht_24_lc_stroke_pink");
        }
    }
    if (ui::Control* bubble = elem("bubble")) bubble->setVisible(true);
    if (explode_) explode_->showAction();
}

// The hide stops a float or a close that runs and sends the exit, as any hide does.
void InteractionFrame::onClickReturn(const Value&) {
    // The return button belongs to dialogues: playDialogue shows it and playOuting hides it.
    haveSelected = false;
    if (ui::Control* bubble = elem("bubble")) bubble->setVisible(false);
    hideWnd();
    PetSystem::getInstance()->setNeedToChangePet(true);
    Icon_OpenLoadedWindows("SubordinateInfoFrame");
}

// ---- operations

void InteractionFrame::setPetInfo(const Value& uid, const Value& event, const Value& oldIntimate,
                                  const Value& item, const Value& best, const Value& outingCost) {
    petUid = uid;
    eventId = event;
    intimate = oldIntimate;
    itemEntry = item;
    // Accepts a bool or a number; a number other than 0 counts as true.
    bestChoise = best.isBool() ? best.asBool() : best.toInteger() != 0;
    cost = outingCost;
    haveSelected = false;
    exitSent_ = false;
}

void InteractionFrame::showInteractionFrame(const Value& uid, const Value& event, const Value& oldIntimate) {
    // The item, the best-choice mark and haveSelected keep their earlier values, so setPetInfo is
    // the call that starts an event afresh.
    petUid = uid;
    eventId = event;
    intimate = oldIntimate;
    exitSent_ = false;
    showWnd();
}

}  // namespace rpg
