/*
 * Shows a modal card about one function row, in a plain form or in a taller one for a campaign
 * stage. showFuncTips stores the request in the fields and then shows the window; onShow makes the
 * frame modal and calls layout, which reads those fields, so they must be set before the show.
 * layout creates the pet model when a card needs one, and dropPet removes it on hide and on
 * unload. A hide clears the callback and its owner but keeps the function and stage values.
 */
#include "game/ui/Guide/GuideFuncTipsFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/ui/Guide/GuideImages.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/GuideTables.h"
#include "game/logic/kit/ShownText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"

namespace rpg {

namespace {
// The row of a function as the callers name it: an id, or a text of its digits or of a field
// building's name (the chapter map's stage rows).
Value funcRow(const Value& funcIndex) {
    // The value is tried as it stands first. Only a text that found no row is looked up by name,
    // and an id of 0 from that lookup gives an empty Value. A miss on a value that is not text is
    // returned unchanged.
    Value row = FuncInfoConfig(funcIndex);
    if (row.isTable() || !funcIndex.isText()) return row;
    const int id = GuideSystem::FuncIdByName(funcIndex.text());
    return id ? FuncInfoConfig(Value(id)) : Value();
}
}  // namespace

WindowDesc GuideFuncTipsFrame::describe() {
    using T = ui::ControlType;
    using E = ui::UiEvent;
    // The controls that depend on the kind of card start hidden, and layout switches them for each
    // show. The title, the line under it, the introduction and `return` belong to both forms. The
    // `return` position given here is the one for the plain card.
    return {
        .path = "Guide/GuideFuncTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "title", .x = 55, .y = 30, .w = 450, .h = 48,
             .titleKey = "SKYTOWER_TEXT_GONGXI", .font = "ht_33_cc_stroke"},
            {.index_type = T::Label, .name = "hengtiao", .x = 48, .y = 85, .w = 464, .h = 4,
             .scale_image = "tips_hengTiao"},
            {.index_type = T::RichDisplayer, .name = "introduce_rd", .x = 30, .y = 90, .w = 500, .h = 60,
             .displayFlags = ui::TEXT_CENTER},
            {.index_type = T::Label, .name = "func_icon", .x = 180, .y = 150, .w = 200, .h = 160, .visible = false},
            {.index_type = T::ActorViewer, .name = "actorview", .x = 110, .y = 220, .w = 360, .h = 230,
             .visible = false},
            {.index_type = T::RichDisplayer, .name = "tips_rd", .x = 30, .y = 310, .w = 500, .h = 40,
             .displayFlags = ui::TEXT_CENTER, .visible = false},
            {.index_type = T::RichDisplayer, .name = "next_func_tips_rd", .x = 30, .y = 345, .w = 500, .h = 40,
             .displayFlags = ui::TEXT_CENTER, .visible = false},
            {.index_type = T::Button, .name = "return", .x = 226, .y = 370, .w = 107, .h = 88, .image = "anNiu6_default",
             .event_name = E::MouseUp, .fun_index = &GuideFuncTipsFrame::onClickReturn},
            {.index_type = T::Button, .name = "not_to_show", .x = 110, .y = 435, .w = 160, .h = 70,
             .titleKey = "GUIDE_TIPS_BUZAITISHI", .font = "ht_24_cc_stroke", .image = "anNiu7_default",
             .event_name = E::MouseUp, .fun_index = &GuideFuncTipsFrame::onClickNotShow, .visible = false},
        },
    };
}

// ---- life

void GuideFuncTipsFrame::onLoad() {
    loadGuideImages();
    // This is the plain size, centred on the design screen; layout replaces both size and position
    // at each show.
    ui_util::SetFrameSize(mRootFrame, kWidth, kPlainHeight, (DESIGN_WIDTH - kWidth) / 2,
                          (DESIGN_HEIGHT - kPlainHeight) / 2, "tips");
    mRootFrame->setLayer(ui::Layer::Modal);  // the preview stands over the window that opens it
    createControls();
}

void GuideFuncTipsFrame::onUnLoad() { dropPet(); }

void GuideFuncTipsFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    layout();
}

void GuideFuncTipsFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    callBack_ = {};
    obj_ = ObjectRef();
    dropPet();
    BaseWnd::onHide();
}

void GuideFuncTipsFrame::showFuncTips(const Value& funcIndex, const Value& isNextFunc, const EventHandler& callBack,
                                      Object* obj) {
    funcIndex_ = funcIndex;
    isNextFunc_ = isNextFunc;
    callBack_ = callBack;
    obj_ = ObjectRef(obj);
    showWnd();
}

void GuideFuncTipsFrame::onClickReturn(const Value&) { hideWnd(); }

void GuideFuncTipsFrame::onClickNotShow(const Value&) {
    // Callback, owner and stage are copied before the call, because the callback may hide or
    // refill this card, and onHide clears the fields they come from. With no callback or no owner
    // the call is skipped, but the card still closes.
    const EventHandler callBack = callBack_;
    Object* owner = obj_.get();
    const Value stage = isNextFunc_;
    if (callBack && owner) callBack(owner, stage);
    hideWnd();
}

// ---- laying out

void GuideFuncTipsFrame::layout() {
    ui::Control* icon = elem("func_icon");
    ui::Control* view = elem("actorview");
    ui::Control* tips = elem("tips_rd");
    ui::Control* next = elem("next_func_tips_rd");
    ui::Control* back = elem("return");
    ui::Control* never = elem("not_to_show");
    // All six controls are fetched before anything is changed, so a missing one leaves the frame
    // as it was instead of half laid out.
    if (!icon || !view || !tips || !next || !back || !never) return;
    // The presence of a stage id selects the taller form; whether the id has a table row matters
    // only for the text naming the stage.
    const bool nextLayout = !isNextFunc_.isNil();
    mRootFrame->setSize(kWidth, nextLayout ? kNextHeight : kPlainHeight);
    // The position uses the height just set, so the resize has to come first. The stage card is
    // 550 high against 500, so its top edge stands 25 points higher than the plain one's.
    mRootFrame->setPos((DESIGN_WIDTH - kWidth) / 2, (DESIGN_HEIGHT - mRootFrame->height()) / 2);
    never->setVisible(nextLayout);
    next->setVisible(nextLayout);
    tips->setVisible(false);
    // A previous stage card may have left the button at y 425, so the plain form puts it back. At
    // x 226 and width 107 it is centred in the 560 wide frame.
    if (!nextLayout) back->setPos(226, 370);

    const Value row = funcRow(funcIndex_);
    icon->setVisible(false);
    view->setVisible(false);
    fillRich("introduce_rd", ShownText(row.get("introduce")), "white");
    // Emptied first, so that a stage without a table row does not show the line of an earlier
    // card.
    fillRich("next_func_tips_rd", "", "navajowhite");
    // Three cases: type 1 without a stage shows picture and tips, any type with a stage shows the
    // picture, and the rest show a pet model. A type 2 row opened with a stage id therefore still
    // gets its picture.
    if (row.get("type").toInteger() == 1 && !nextLayout) {
        icon->setImage(row.get("imageName").toString());
        icon->setVisible(true);
        tips->setVisible(true);
        fillRich("tips_rd", Localize_cns(row.get("tips").toString()), "navajowhite");
    } else if (nextLayout) {
        icon->setImage(row.get("imageName").toString());
        icon->setVisible(true);
        const Value stage = GetDataRow("CampaignConfig", isNextFunc_);
        if (stage.isTable())
            fillRich("next_func_tips_rd",
                     format(Localize_cns("GUIDE_TIPS_XIAYIGONGNENG"), row.get("name").toString(),
                            stage.get("indexName").toString()),
                     "navajowhite");
    } else {
        view->setVisible(true);
        // The model is made and entered into the viewer once and then reused until dropPet;
        // direction, model and action are set at every layout.
        if (!pet_) {
            pet_ = Pet::New();
            if (auto* viewer = dynamic_cast<ui::ActorViewer*>(view)) pet_->enterViewer(viewer);
        }
        pet_->setDir(3);
        pet_->loadModel(PetSystem::getInstance()->getPetModel(row.get("entryId").toInteger()));
        pet_->changeAction("idle", 1, true);
    }
    if (nextLayout) {
        // This overrides the visibility set above, since without a callback the button would have
        // nothing to call. With both buttons, `not_to_show` spans x 110 to 270 and `return` starts
        // at 350; alone, `return` goes back to the centre.
        never->setVisible(static_cast<bool>(callBack_));
        back->setPos(callBack_ ? 350 : 226, 425);
    }
}

void GuideFuncTipsFrame::fillRich(const char* name, const std::string& text, const char* color) {
    auto* box = elem<ui::RichDisplayer>(name);
    if (!box) return;
    // Clearing comes before the check for empty text, so an empty string is the way to blank a
    // box.
    box->clear();
    const XmlStyle style{.default_color = color, .defalut_font = "ht_24_cc", .no_change_font = true};
    if (!text.empty()) box->addText(XmlConverter::parseText(text, style));
    box->scrollToLastRow();
}

// The pet leaves the viewer before it is deleted, so the viewer is not left holding a deleted
// model. The pointer is then nulled, which makes the second call, from an unload after a hide, do
// nothing.
void GuideFuncTipsFrame::dropPet() {
    if (!pet_) return;
    if (auto* viewer = elem<ui::ActorViewer>("actorview")) pet_->leaveViewer(viewer);
    Delete(pet_);
    pet_ = nullptr;
}

}  // namespace rpg
