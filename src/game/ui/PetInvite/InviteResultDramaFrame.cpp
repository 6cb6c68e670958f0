/*
 * Plays the scene as a chain of callbacks: onShow builds the actors and bubbles and starts the
 * run-in, whose end shows the source's line, a wait then starts the target's attack, the attack's
 * end shows the result line, and a tap or a second wait finishes. Each step starts the next one,
 * so onHide breaks the chain by stopping the actions and lowering resultShowing and dstPlaying_.
 * The settings are read while showing, for actors and lines, and again at the finish, for the
 * popup, so they have to be set before the show. The four actions are made once at load and rerun,
 * while the actors are made anew for a showing.
 */
#include "game/ui/PetInvite/InviteResultDramaFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/PetInvite/InviteFailedFrame.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kBarW = 1256, kBarH = 842, kBarY = 62, kStripH = 62;
constexpr float kPetW = 220, kPetH = 300, kPetY = 362;
// kDstX counts from the bar's left edge, so the pan carries it: 996 - 616 leaves the target's
// frame at x 380, while the source's ends at 60 + 80 = 140.
constexpr float kSrcX = 60, kDstX = 996;  // the running pet on the screen; the waiting one on the backdrop
constexpr float kSrcTipsX = 150, kDstTipsX = 400;
// The feet from the centre of a pet's viewer.
constexpr float kFootY = 125;
// The bubble is 84 higher than its text; the text sits this far below its top edge.
constexpr float kBubbleExtraH = 84, kTextTop = 30, kRowSpacing = 2;

// A pet's frame: its shadow under its model's viewer.
void petFrame(std::vector<ElemInfo>& c, const std::string& side, const std::string& parent, float x, float y) {
    // The names built from side are the keys that onLoad, onShow and refresh look up, such as
    // "srcPetWnd" and "dstPetView", so a change of the pattern has to be made there too.
    const std::string frame = side + "PetWnd";
    c.push_back({.index_type = T::Window, .name = frame, .parent = parent, .x = x, .y = y, .w = kPetW, .h = kPetH,
                 .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = side + "Shadow", .parent = frame, .x = 30, .y = kPetH - 40,
                 .w = kPetW - 60, .h = 40, .image = "buXiaYinYing", .touchPassThrough = true});
    c.push_back({.index_type = T::ActorViewer, .name = side + "PetView", .parent = frame, .x = 0, .y = 0, .w = kPetW,
                 .h = kPetH - 10, .touchPassThrough = true});
}

// The height of 120 is only a start value: fillBubble resizes the box to its text and keeps the
// lower edge at kBubbleBottom. The bubble starts hidden and is shown by the timeline.
void bubble(std::vector<ElemInfo>& c, const std::string& side, float x) {
    const std::string tips = side + "Tips";
    c.push_back({.index_type = T::Label, .name = tips, .x = x, .y = InviteResultDramaFrame::kBubbleBottom - 120,
                 .w = InviteResultDramaFrame::kBubbleW, .h = 120, .scale_image = "NPCduiHuaKuang", .visible = false,
                 .touchPassThrough = true});
    c.push_back({.index_type = T::RichDisplayer, .name = tips + "Text", .parent = tips, .x = 15, .y = kTextTop,
                 .w = InviteResultDramaFrame::kTextW, .h = 30, .touchPassThrough = true, .overflow = true});
}

// A column's text, "" when the row or the text is missing.
std::string textOf(const Value& row, const char* column) {
    // The table test comes first, so a missing row gives a nil text and is not asked for a column.
    const Value text = row.isTable() ? row.get(column) : Value();
    return text.isNil() ? "" : text.toString();
}

// Takes the pointer by reference, so the member itself ends up null and the null test in onHide
// can skip it.
template <class A>
void dropAction(A*& action) {
    if (action) Delete(action);
    action = nullptr;
}
}  // namespace

WindowDesc InviteResultDramaFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "bar", .x = 0, .y = kBarY, .w = kBarW, .h = kBarH, .scale_image = "bar",
         .touchPassThrough = true, .overflow = true},
    };
    // As a child of the bar this frame moves with the pan. Its y is relative to the bar: 362 - 62
    // = 300, which puts both pets at 362 on the screen.
    petFrame(c, "dst", "bar", kDstX, kPetY - kBarY);
    c.push_back({.index_type = T::Label, .name = "topStrip", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = kStripH,
                 .scale_image = "dingTiao", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = "bottomStrip", .x = 0, .y = DESIGN_HEIGHT - kStripH, .w = DESIGN_WIDTH,
                 .h = kStripH, .scale_image = "dingTiao", .touchPassThrough = true});
    // Without a parent the source stays out of the pan and is moved by runIn_ alone.
    petFrame(c, "src", "", kSrcX, kPetY);
    bubble(c, "src", kSrcTipsX);
    bubble(c, "dst", kDstTipsX);
    return {.path = "PetInvite/InviteResultDramaFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void InviteResultDramaFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    createControls();
    // Both strips use the same image, so the lower one is turned over here.
    if (ui::Control* strip = mElemList["bottomStrip"])
        for (const auto& d : strip->draws()) d->flipped = true;
    // The controls let touches through, so a tap anywhere reaches the root frame. Taps before the
    // result line are dropped in finishDrama.
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::MouseUp, &InviteResultDramaFrame::onClickFrame, this);

    // Only x changes, from 0 to -616, which brings the right edge of the 1256 wide bar to 640. The
    // pan has no end callback: it lasts as long as the run-in, and the run-in's end carries the
    // timeline on.
    pan_ = MoveAlignAction::New(mElemList["bar"], kRunInMs,
                                Value::record({{"startX", 0},
                                               {"startY", kBarY},
                                               {"endX", kPanX},
                                               {"endY", kBarY},
                                               {"align", static_cast<int>(ui::Align::LeftTop)},
                                               {"moveType", "inertional"}}));
    runIn_ = MoveAction::New(mElemList["srcPetWnd"], kRunInMs,
                             Value::record({{"startX", kSrcX},
                                            {"startY", kPetY},
                                            {"endX", kSrcX + kRunX},
                                            {"endY", kPetY},
                                            {"moveType", "inertional"}}),
                             &InviteResultDramaFrame::onRunInEnd, this);
    srcWait_ = TimerAction::New(mRootFrame, kWaitMs, Value(), &InviteResultDramaFrame::onSrcWaitEnd, this);
    resultWait_ = TimerAction::New(mRootFrame, kWaitMs, Value(), &InviteResultDramaFrame::onResultWaitEnd, this);
}

// Only the actions are deleted here. The actors belong to a showing and go in onHide.
void InviteResultDramaFrame::onUnLoad() {
    dropAction(pan_);
    dropAction(runIn_);
    dropAction(srcWait_);
    dropAction(resultWait_);
}

void InviteResultDramaFrame::onShow() {
    BaseWnd::onShow();
    // A drama without an advance step shows no pets and goes straight to its (empty) result line, so
    // the player is never held on it.
    if (!refresh()) {
        // Neither pan nor run-in is started on this path, so the timeline is entered at its last
        // step, where the result wait ends the drama after a second.
        showResultLine();
        return;
    }
    if (ui::Control* bar = mElemList["bar"]) bar->setVisible(true);
    pan_->run();
    if (ui::Control* src = mElemList["srcPetWnd"]) src->setVisible(true);
    runIn_->run();
}

void InviteResultDramaFrame::onHide() {
    // With both flags down, a late animation notice returns early from onDstNotice and a late tap
    // from finishDrama.
    resultShowing = false;
    dstPlaying_ = false;
    for (UIAction* a : {static_cast<UIAction*>(srcWait_), static_cast<UIAction*>(resultWait_),
                        static_cast<UIAction*>(pan_), static_cast<UIAction*>(runIn_)})
        if (a) a->stop();
    releaseActors();
    BaseWnd::onHide();
}

// ---- operations

Value InviteResultDramaFrame::showInviteResultDramaFrame() {
    showWnd();
    return Value(isVisible());
}

Value InviteResultDramaFrame::layerCall(const std::string& operation, const Value& args) {
    const Value first = args.get(1);
    if (operation == "setSrcPetEntry") setSrcPetEntry(first);
    else if (operation == "setDstPetEntry") setDstPetEntry(first);
    else if (operation == "setPetId") setPetId(first);
    else if (operation == "setInviteResult") setInviteResult(first);
    else if (operation == "setFakePet") setFakePet(first.truthy());
    else if (operation == "setIsHidePet") setIsHidePet(first.truthy());
    else if (operation == "setHidePet") setHidePet(first);
    else if (operation == "setDirectionFrame") setDirectionFrame(static_cast<int>(first.toInteger()), args.get(2).truthy());
    else if (operation == "showInviteResultDramaFrame") return showInviteResultDramaFrame();
    else return BaseWnd::layerCall(operation, args);
    // The setters return nothing, so true only tells the caller that the operation was known here.
    return Value(true);
}

InviteResultDramaFrame::Lines InviteResultDramaFrame::pickLines() const {
    // With dstPetEntry 20, a result of 0 is a failure, 1 and 20 both mean the target, and 31 means
    // another pet. A result that is not a number matches neither test and is treated like another
    // pet.
    const bool failed = result.isNumber() && result.toInteger() == 0;
    const bool target = result.isNumber() && (result.toInteger() == 1 || result == dstPetEntry);
    // Circle special pets keep their lines in one shared row, keyed by the target alone, so the
    // source plays no part. They have no line for another pet, and that case answers with an empty
    // text.
    if (recruit_road::IsCircleSpecialPet(dstPetEntry)) {
        const Value row = GetDataRow("SpecialPetAdvanceConfig", Value(kFakePetEntry)).get(dstPetEntry);
        return {textOf(row, "myTips"), failed ? textOf(row, "fail") : target ? textOf(row, "success") : ""};
    }
    const Value row = GetDataRow("PetAdvanceConfig", srcPetEntry).get(dstPetEntry);
    // A second line of the row replaces the first only where the row has one.
    auto either = [&row](bool second, const char* alt, const char* plain) {
        const std::string text = second ? textOf(row, alt) : "";
        return text.empty() ? textOf(row, plain) : text;
    };
    if (failed) return {textOf(row, "myTips"), either(isFakePet, "fail2", "fail")};
    if (target) return {textOf(row, "myTips"), textOf(row, "destTips")};
    return {textOf(row, "myTips"), either(isHidePet, "hideTips2", "hideTips")};
}

// ---- the stage

// False when the drama has nothing to play: the target is no circle special pet and no advance step
// leads to it from the source.
bool InviteResultDramaFrame::refresh() {
    // The old actors go first because the references are overwritten below, and an actor still
    // held there would lose the only pointer through which it gets deleted.
    releaseActors();
    resultShowing = false;
    dstPlaying_ = false;
    for (const char* tips : {"srcTips", "dstTips"})
        if (ui::Control* c = mElemList[tips]) c->setVisible(false);
    const bool playable =
        recruit_road::IsCircleSpecialPet(dstPetEntry) || !GetDataRow("PetAdvanceConfig", srcPetEntry).get(dstPetEntry).isNil();
    lines_ = playable ? pickLines() : Lines{};
    // The bubbles are filled even when nothing can be played: the empty lines wipe the text of an
    // earlier drama.
    fillBubble("srcTips", lines_.src);
    fillBubble("dstTips", lines_.dst);
    if (!playable) {
        Log::Warning("InviteResultDramaFrame no advance from %s to %s", srcPetEntry.toString(), dstPetEntry.toString());
        return false;
    }
    // The fake and the hidden pet change only the models shown. pickLines looks its rows up by
    // srcPetEntry and dstPetEntry, whichever models stand on the stage.
    srcActor_ = ObjectRef(makeActor("srcPetView", isFakePet ? Value(kFakePetEntry) : srcPetEntry, "run", 2));
    dstActor_ = ObjectRef(makeActor("dstPetView", isHidePet ? hidePet : dstPetEntry, "idle", 0));
    return true;
}

// The caller takes over the new actor: refresh keeps it in an ObjectRef, and releaseActors deletes
// it.
Player* InviteResultDramaFrame::makeActor(const std::string& viewer, const Value& entry, const char* action,
                                          int direction) {
    Player* actor = Player::New();
    actor->loadModel(GetDataRow("PetConfig", entry).get("Model").toString());
    actor->changeAction(action, 1, true);
    actor->setDir(direction);
    if (auto* view = elem<ui::ActorViewer>(viewer)) actor->enterViewer(view);
    // The feet stand on the shadow, near the viewer's lower edge.
    actor->setViewerPos(0, kFootY);
    return actor;
}

void InviteResultDramaFrame::releaseActors() {
    for (const auto& [ref, viewer] : {std::pair{&srcActor_, "srcPetView"}, std::pair{&dstActor_, "dstPetView"}}) {
        // An empty reference gives a null pointer here and is skipped, so the method can run twice
        // in a row, as it does when onHide is followed by the next refresh.
        if (auto* actor = dynamic_cast<Player*>(ref->get())) {
            // The actor leaves the viewer before it is deleted, so the viewer is not left holding
            // a dead one.
            if (auto* view = elem<ui::ActorViewer>(viewer)) actor->leaveViewer(view);
            Delete(actor);
        }
        *ref = ObjectRef();
    }
}

// The line is made into markup, laid out 180 wide, and the bubble grows upward from its lower edge.
void InviteResultDramaFrame::fillBubble(const std::string& bubble, const std::string& text) {
    ui::Control* box = mElemList[bubble];
    auto* content = elem<ui::RichDisplayer>(bubble + "Text");
    if (!box || !content) return;
    const XmlStyle style{.default_color = "black", .defalut_font = "ht_20_lc", .no_change_font = true};
    content->clear();
    // The last call shrank the control to its own text, so the full width is restored before the
    // new text is added. Otherwise a long line after a short one would be laid out in the short
    // one's width.
    content->setSize(kTextW, 30);
    content->setRowDistance(kRowSpacing);
    content->addText(XmlConverter::parseText(XmlConverter::convertDynamicWord(text), style));
    const float w = content->layoutWidth() + 6, h = content->allRowsHeight() + 4;
    content->setSize(w, h);
    // Rows 46 high give h = 50, a box of 50 + 84 = 134 and a top edge at 505 - 134 = 371. A longer
    // text moves the top edge up and leaves the lower one at 505.
    box->setSize(kBubbleW, h + kBubbleExtraH);
    box->setPos(box->pos().x, kBubbleBottom - (h + kBubbleExtraH));
    // The source's bubble faces the other way.
    for (const auto& d : box->draws()) d->mirrored = bubble == "srcTips";
}

// ---- the timeline

void InviteResultDramaFrame::onRunInEnd() {
    // A missing actor only skips the change of pose; the bubble and the wait follow in either
    // case.
    if (auto* src = dynamic_cast<Player*>(srcActor_.get())) src->changeAction("idle", 1, true);
    if (ui::Control* tips = mElemList["srcTips"]) tips->setVisible(true);
    srcWait_->run();
}

// The waiting pet plays the attack of the pet it shows (the hidden pet's own when that one stands
// there), once: the end of its cycle brings the result line.
void InviteResultDramaFrame::onSrcWaitEnd() {
    auto* dst = dynamic_cast<Player*>(dstActor_.get());
    // Without an actor no end notice could arrive, and the drama would hang here, so the result
    // line is shown at once.
    if (!dst) {
        showResultLine();
        return;
    }
    dst->addAnimListener({this, [](Object* self, const std::string& notice) {
                              static_cast<InviteResultDramaFrame*>(self)->onDstNotice(notice);
                          }});
    // Raised before the action changes, so that an end notice sent from within changeAction would
    // already be accepted.
    dstPlaying_ = true;
    dst->changeAction(GetDataRow("PetConfig", isHidePet ? hidePet : dstPetEntry).get("action").toString(), 1, false);
}

void InviteResultDramaFrame::onDstNotice(const std::string& notice) {
    if (notice != "end" || !dstPlaying_) return;
    // Lowered before idle starts, so an end notice from the idle action cannot bring the result
    // line a second time.
    dstPlaying_ = false;
    if (auto* dst = dynamic_cast<Player*>(dstActor_.get())) dst->changeAction("idle", 1, true);
    showResultLine();
}

// onShow, onSrcWaitEnd and onDstNotice all end up here, so whichever way the scene went, the wait
// is started and the drama can finish without a tap.
void InviteResultDramaFrame::showResultLine() {
    if (ui::Control* tips = mElemList["dstTips"]) tips->setVisible(true);
    resultShowing = true;
    resultWait_->run();
}

void InviteResultDramaFrame::onResultWaitEnd() { finishDrama(); }

void InviteResultDramaFrame::onClickFrame(const Value&) { finishDrama(); }

// Runs once per showing: the result flag goes with the first finish.
void InviteResultDramaFrame::finishDrama() {
    if (!resultShowing) return;
    resultShowing = false;
    // After a tap the wait is still running, so it is stopped before the next window opens.
    resultWait_->stop();
    WngMrg* wm = WngMrg::getInstance();
    // The order of the tests matters: direction 0 wins over the reset flag, and the reset flag
    // wins over the result. With direction 1 and no reset, 0 opens the failure popup, 1 the target
    // in soul form, and 31 pet 31 as a new pet.
    if (directionFrame == 0) {
        pushShowWnd("GetGiftFrame", false);
    } else if (resetFaZhen) {
        resetFaZhen = false;
        openSuccess(dstPetEntry, true);
    } else if (result.isNumber() && result.toInteger() == 0) {
        if (auto* failed = wm->getWindow<InviteFailedFrame>("InviteFailedFrame")) {
            failed->setDstPetEntry(dstPetEntry);
            failed->setDstPetId(petId);
        }
        pushShowWnd("InviteFailedFrame", false);
    } else if (result.isNumber() && result.toInteger() == 1) {
        openSuccess(dstPetEntry, true);
    } else {
        // Here the result is itself the entry of the pet got. A result equal to the target's entry
        // also comes this way, so the target is then shown as a pet and not in soul form.
        openSuccess(result, false);
    }
}

// The popup is filled before it is pushed, so its show finds the pet already set. If the window
// cannot be had, the push is still asked for.
void InviteResultDramaFrame::openSuccess(const Value& pet, bool soul) {
    if (auto* popup = WngMrg::getInstance()->getWindow<InviteSuccessFrame>("InviteSuccessFrame")) {
        popup->setResult(pet, soul);
        popup->setCloseType(2);
        popup->setCloseToDo(1);
    }
    pushShowWnd("InviteSuccessFrame", false);
}

}  // namespace rpg
