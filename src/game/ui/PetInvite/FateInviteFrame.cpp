/*
 * Runs the screen where a pet is invited to become another: it shows the source and target models,
 * the materials, and the success rate. The setters supply the source uid, target entry and rate
 * before the show; refreshFrame() then turns the uid into srcPetEntry, and that pair of entries
 * selects the advance step behind the materials and the possible hidden pet. While the window is
 * shown, item updates redraw the materials and the invite result is passed on to the result
 * windows. Models live from a refresh until the hide, whereas material slots are kept and reused
 * until the window is unloaded.
 */
#include "game/ui/PetInvite/FateInviteFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Common/MaterialSlot.h"
#include "game/ui/Common/PetEquipLooks.h"
#include "game/ui/Common/PetNumberText.h"
#include "game/ui/PetInvite/InviteFailedFrame.h"
#include "game/ui/PetInvite/InviteResultDramaFrame.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kW = DESIGN_WIDTH, kH = DESIGN_HEIGHT;
constexpr const char* kBarBack = "huDongJinDuDi";
constexpr const char* kBarFill = "huDongJinDuDiTiao";
constexpr float kMatAreaY = 575, kMatAreaH = 240;

// Indexed by Model in showModel() and releaseModels(), so the order here must match that enum's
// values and there must be kModels names.
const char* const kViews[] = {"srcView", "dstView", "normalView", "hideView"};

// One pet's place: its model view, a shadow under the model's feet (the view's centre) and its name
// below.
void petSpot(std::vector<ElemInfo>& c, const std::string& prefix, const std::string& parent, float x, float y, float w,
             float h) {
    // The shadow is 140 by 40 and centred on the view. For the source pet, the view at (20, 70)
    // sized 240 by 260 has its centre at (140, 200), so the shadow starts at (70, 180). The names
    // made from the prefix are the ones kViews and writeName() look up.
    c.push_back({.index_type = T::Label, .name = prefix + "Shadow", .parent = parent, .x = x + w / 2 - 70,
                 .y = y + h / 2 - 20, .w = 140, .h = 40, .image = "buXiaYinYing", .touchPassThrough = true});
    c.push_back({.index_type = T::ActorViewer, .name = prefix + "View", .parent = parent, .x = x, .y = y, .w = w,
                 .h = h, .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = prefix + "Name", .parent = parent, .x = x, .y = y + h / 2 + 25, .w = w,
                 .h = 34, .font = "ht_24_cc_stroke_ublack", .color = "white"});
}
}  // namespace

WindowDesc FateInviteFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = "petArea", .x = 0, .y = 90, .w = kW, .h = 400},
    };
    petSpot(c, "src", "petArea", 20, 70, 240, 260);
    c.push_back({.index_type = T::Window, .name = "oneTarget", .parent = "petArea", .x = 260, .y = 0, .w = 380, .h = 400});
    c.push_back({.index_type = T::Label, .name = "arrow", .parent = "oneTarget", .x = 0, .y = 150, .w = 80, .h = 60,
                 .image = "jianTou_you"});
    petSpot(c, "dst", "oneTarget", 110, 70, 240, 260);
    // Covers the same rectangle as "oneTarget" and starts hidden; layoutHiddenPet() shows one of
    // the two, depending on whether the step has a hidden pet.
    c.push_back({.index_type = T::Window, .name = "twoTargets", .parent = "petArea", .x = 260, .y = 0, .w = 380, .h = 400,
                 .visible = false});
    c.push_back({.index_type = T::Label, .name = "arrowUp", .parent = "twoTargets", .x = 0, .y = 90, .w = 80, .h = 60,
                 .image = "jianTou_youShang"});
    c.push_back({.index_type = T::Label, .name = "arrowDown", .parent = "twoTargets", .x = 0, .y = 250, .w = 80, .h = 60,
                 .image = "jianTou_youXia"});
    petSpot(c, "normal", "twoTargets", 130, 40, 200, 150);
    petSpot(c, "hide", "twoTargets", 130, 220, 200, 150);
    c.push_back({.index_type = T::Label, .name = "hideTips", .parent = "twoTargets", .x = 100, .y = 356, .w = 260,
                 .h = 26, .titleKey = "HIDE_PET_TIPS", .font = "ht_20_cc", .color = "orange"});
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Label, .name = "tanHao", .x = 60, .y = 500, .w = 30, .h = 30, .image = "tanHao"},
        {.index_type = T::Label, .name = "failTips", .x = 95, .y = 500, .w = 500, .h = 30, .titleKey = "INVITE_FAIL_TIPS",
         .font = "ht_20_lc", .color = "navajowhite"},
        {.index_type = T::Label, .name = "costTitle", .x = 170, .y = 538, .w = 300, .h = 30, .titleKey = "INVITE_COST",
         .font = "ht_22_cc", .color = "navajowhite", .scale_image = "fenGeXian"},
        {.index_type = T::Window, .name = "matArea", .x = 0, .y = kMatAreaY, .w = kW, .h = kMatAreaH},
        {.index_type = T::Label, .name = "rateTitle", .x = 20, .y = 822, .w = 110, .h = 34, .titleKey = "SUCCESS_RATE",
         .font = "ht_22_cc", .color = "white"},
        {.index_type = T::ImageBox, .name = "rateBar", .x = 135, .y = 824, .w = 360, .h = 30},
        {.index_type = T::Label, .name = "rateText", .x = 500, .y = 822, .w = 120, .h = 34, .font = "ht_24_cc_stroke_ublack",
         .color = "lime"},
        {.index_type = T::Button, .name = "inviteBtn", .x = 460, .y = 865, .w = 150, .h = 77, .titleKey = "YAO_QING",
         .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .image = "anNiu7", .event_name = E::MouseUp,
         .fun_index = &FateInviteFrame::onClickInvite},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "PetInvite/FateInviteFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void FateInviteFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // The bar's back image stands for the whole image file: if it is already known, the file is
    // not loaded again.
    if (!ui.images().has(kBarBack)) ui.images().loadFile("ui/pet_invite.xml");
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("MINGYUNYAOQING"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &FateInviteFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    // The slots are not part of describe(), so a freshly loaded window has none. A count left over
    // from an earlier load would make refreshMaterials() skip building them.
    slotsMade = 0;
    slotMap_.clear();
    slides_.make(mRootFrame, this, &FateInviteFrame::onSlideOutEnd);
    // The item-source guide loads the invite to set its layer without showing it: loaded, it stays
    // hidden (and off the touches) until it is shown.
    mRootFrame->setVisible(false);
}

void FateInviteFrame::onUnLoad() {
    slides_.drop();
    slotsMade = 0;
    slotMap_.clear();
}

void FateInviteFrame::onShow() {
    BaseWnd::onShow();
    // Registered only while shown, and onHide() must remove the same event and handler pairs.
    // Otherwise a hidden window would still answer invite results, and a second show would
    // register again.
    RegisterEvent(EventDefine::PET_INVITE_RESULT, &FateInviteFrame::onInviteResult, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &FateInviteFrame::refreshMaterials, this);
    // SetLayer() may have moved the window to another layer, so each show starts again from Top.
    mRootFrame->setLayer(ui::Layer::Top);
    slides_.show();
    refreshFrame();
}

void FateInviteFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_INVITE_RESULT, &FateInviteFrame::onInviteResult, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &FateInviteFrame::refreshMaterials, this);
    slides_.hide();
    // The models are taken out of their views while the base class has not yet handled the hide.
    releaseModels();
    BaseWnd::onHide();
}

// ---- operations

void FateInviteFrame::SetLayer(ui::Layer layer) {
    if (ui::Control* frame = getRootFrame()) frame->setLayer(layer);
}

void FateInviteFrame::setDstPetEntry(const Value& entry) { dstPetEntry = entry; }
void FateInviteFrame::setSubordinateId(const Value& uid) { subordinateId = uid; }
void FateInviteFrame::setSuccessRate(const Value& rate) { successRate = rate; }

// Takes only the source pet; the target entry and the rate have to be set beforehand, because the
// refresh on show reads them. That refresh can close the window again when the target has no
// config row, hence the answer is the visibility and not a plain true.
bool FateInviteFrame::showFateInviteFrame(const Value& petId) {
    subordinateId = petId;
    showWnd();
    return isVisible();
}

// Leaving by the return button takes two steps: the slide out starts here, and onSlideOutEnd(),
// handed to slides_ in onLoad(), then closes the window. onCloseFrame() hides it without the
// slide.
void FateInviteFrame::back() { slides_.slideOut(); }
void FateInviteFrame::onCloseFrame() { hideWnd(); }

void FateInviteFrame::onHideCallBack() {
    hideWnd();
    Icon_OpenLoadedWindows("SubordinateInfoFrame");
}

void FateInviteFrame::onClickReturn(const Value&) { back(); }
void FateInviteFrame::onSlideOutEnd() { popShowWnd(); }

// ---- the models

void FateInviteFrame::showModel(Model which, const Value& entry) {
    // An empty slot gives null here, and a new Player is made and kept in models_. Later calls
    // reuse that object and only load another model into it, so repeated refreshes do not pile up
    // actors.
    auto* model = dynamic_cast<Player*>(models_[which].get());
    if (!model) {
        model = Player::New();
        models_[which] = ObjectRef(model);
    }
    model->loadModel(GetDataRow("PetConfig", entry).get("Model").toString());
    model->changeAction("idle", 1, true);
    model->setDir(0);
    if (auto* view = elem<ui::ActorViewer>(kViews[which])) model->enterViewer(view);
    model->setViewerPos(0, 0);
}

void FateInviteFrame::releaseModels() {
    for (int i = 0; i < kModels; ++i) {
        if (auto* model = dynamic_cast<Player*>(models_[i].get())) {
            // The model leaves its view before it is deleted, so the view is not left holding a
            // deleted actor.
            if (auto* view = elem<ui::ActorViewer>(kViews[i])) model->leaveViewer(view);
            Delete(model);
        }
        // Clearing the reference makes the next showModel() create a new Player instead of finding
        // the old one.
        models_[i] = ObjectRef();
    }
}

void FateInviteFrame::writeName(const std::string& label, const Value& entry) {
    if (ui::Control* name = mElemList[label]) name->setTitle(GetDataRow("PetConfig", entry).get("Name").toString());
}

// ---- refreshes

// A refresh that stops early leaves no source, so that a bag change builds no slots either.
void FateInviteFrame::refreshFrame() {
    srcPetEntry = Value();
    if (subordinateId.isNil()) {
        Log::Error("FateInviteFrame.refreshFrame SubordinateId is not Exsit");
        return;
    }
    const Value pet = PetSystem::getInstance()->getPetInfo(subordinateId);
    if (!pet.isTable()) {
        Log::Error("FateInviteFrame.refreshFrame subordinateId is not Exsit");
        return;
    }
    srcPetEntry = pet.get("entry");
    showModel(kSource, srcPetEntry);
    // A target without a config row cannot be drawn, so the window closes itself before any name,
    // material or rate is written.
    if (!GetDataRow("PetConfig", dstPetEntry).isTable()) {
        popShowWnd();
        return;
    }
    showModel(kTarget, dstPetEntry);
    writeName("srcName", srcPetEntry);
    writeName("dstName", dstPetEntry);
    // The step is found by source first and target second. refreshMaterials() looks it up again
    // for itself because it also runs alone, on item updates.
    const Value step = GetDataRow("PetAdvanceConfig", srcPetEntry).get(dstPetEntry);
    refreshMaterials();
    layoutHiddenPet(step);
    refreshRate();
}

void FateInviteFrame::refreshMaterials(const Value&) {
    // Built anew each time from the config. Without a step or a materials list it stays empty, and
    // the loop below then hides all the slots made so far.
    itemToUse.clear();
    const Value step = GetDataRow("PetAdvanceConfig", srcPetEntry).get(dstPetEntry);
    if (const Table* list = step.get("materials").tablePtr())
        for (const auto& [k, triple] : *list)
            itemToUse.push_back({triple.get(1).toInteger(), triple.get(2).toInteger(), triple.get(3).toInteger()});

    slotMap_.clear();
    ItemSystem* items = ItemSystem::getInstance();
    const int n = static_cast<int>(itemToUse.size());
    // Runs over the slots needed and the slots already made, whichever is more. With 2 materials
    // and 5 slots made, slots 3 to 5 are hidden; with 5 materials and 2 made, slots 3 to 5 are
    // built on the way.
    for (int k = 1; k <= std::max(n, slotsMade); ++k) {
        if (k > slotsMade) makeSlot(k);
        ui::Control* slot = mElemList[slotName(k)];
        if (!slot) continue;
        slot->setVisible(k <= n);
        if (k > n) continue;
        const Material& m = itemToUse[static_cast<size_t>(k - 1)];
        // Each row is centred by the number of slots it really holds. With kPerRow + 1 materials
        // the first row is full, while the second has across = 1, so its single slot sits in the
        // middle of the width. Positions are relative to "matArea", so the first row is at y = 0.
        const int row = (k - 1) / kPerRow, across = std::min(kPerRow, n - row * kPerRow);
        const float firstX = std::floor((kW - kSlotW * static_cast<float>(across) - kSlotGap * static_cast<float>(across - 1)) / 2);
        slot->setPos(firstX + static_cast<float>((k - 1) % kPerRow) * (kSlotW + kSlotGap), static_cast<float>(row) * kRowPitch);
        // Keyed by the icon's control name, since onMaterialClick() looks up the name of the
        // tapped control. The map was cleared above, so hidden slots have no entry.
        slotMap_[slotName(k) + "_icon"] = m;
        if (ui::Control* frame = mElemList[slotName(k) + "_quality"]) frame->setImage(equip_look::frame(m.quality));
        if (ui::Control* icon = mElemList[slotName(k) + "_icon"])
            icon->setImage("item_" + items->getItemTemplateInfo(m.entry).get("Icon").toString());
        auto* count = elem<ui::RichDisplayer>(slotName(k) + "_count");
        if (!count) continue;
        // The display adds to what it holds, so the old count has to go first. The new text is
        // owned over needed, such as "3/5", counting only items of exactly this quality.
        count->clear();
        count->addText(XmlConverter::parseText(
            std::to_string(items->ItemCount(m.entry, m.quality, "equal")) + "/" + std::to_string(m.need),
            {.default_color = "white", .defalut_font = "ht_24_cc_stroke_ublack", .no_change_font = true}));
    }
}

void FateInviteFrame::makeSlot(int k) {
    const std::vector<ElemInfo> parts = materialSlotControls(slotName(k), "matArea", kSlotW,
                                                             &FateInviteFrame::onMaterialClick, "ht_24_cc_stroke_ublack");
    // The new controls go into mElemList, where refreshMaterials() finds them by name right after
    // this call.
    ui_util::CreateElem(parts, mRootFrame, mElemList, this);
    // Slots must be made in order without gaps, since this number is taken to mean that slots 1 to
    // k all exist.
    slotsMade = k;
}

// Without an advance step the layout stays as it was.
void FateInviteFrame::layoutHiddenPet(const Value& step) {
    if (!step.isTable()) return;
    const Value hideId = step.get("hideId");
    // A hideId of zero means that the step has no hidden pet, and the single target layout is
    // used.
    const bool two = hideId.toInteger() != 0;
    if (ui::Control* one = mElemList["oneTarget"]) one->setVisible(!two);
    if (ui::Control* both = mElemList["twoTargets"]) both->setVisible(two);
    if (!two) return;
    // The target appears here in a model of its own, apart from the kTarget one, whose view lies
    // in the "oneTarget" area just hidden.
    showModel(kNormal, dstPetEntry);
    showModel(kHidden, hideId);
    writeName("normalName", dstPetEntry);
    writeName("hideName", hideId);
}

// The rate is held in hundredths of a percent: 2500 gives 25 before the percent sign is added.
std::string FateInviteFrame::rateText(double rate) { return pet_text::plain(rate / 100) + "%"; }

double FateInviteFrame::rateFraction(double rate) {
    // A rate that is not a finite number gives an empty bar. The clamp alone would let NaN through
    // and turn infinity into a full bar.
    if (!std::isfinite(rate)) return 0;
    return std::clamp(rate / kFullRate, 0.0, 1.0);
}

void FateInviteFrame::refreshRate() {
    const double rate = successRate.toNumber();
    if (ui::Control* label = mElemList["rateText"]) label->setTitle(rateText(rate));
    image_set::setBoxProgress(mElemList["rateBar"], kBarBack, kBarFill, rateFraction(rate));
}

// ---- handlers

void FateInviteFrame::onMaterialClick(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    auto it = slotMap_.find(tapped->name());
    if (it == slotMap_.end()) return;
    const Material m = it->second;
    // The guide to an item's sources opens only when none of this quality is owned. Having some
    // but too few, say 1 of 3, makes the tap do nothing.
    if (ItemSystem::getInstance()->ItemCount(m.entry, m.quality, "equal") > 0) return;
    hideWnd();
    // The first list names the item wanted; the second names this window and the pet info window.
    item_guide::open(Value::list({"item", m.entry, m.quality}),
                       Value::list({"SubordinateInfoFrame", "FateInviteFrame"}));
}

// No mark of the send is kept: the server checks the materials, and a second tap sends again.
void FateInviteFrame::onClickInvite(const Value&) {
    // The first material that falls short stops the invite with a tip, before anything is sent.
    // The count uses the same exact quality match as the slots show, so the check agrees with the
    // numbers on screen.
    for (const Material& m : itemToUse)
        if (ItemSystem::getInstance()->ItemCount(m.entry, m.quality, "equal") < m.need) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("MATERIAL_NOT_ENOUGH"));
            return;
        }
    sendPetAdvance(subordinateId.toInteger());
}

void FateInviteFrame::onInviteResult(const Value& args) {
    const Value result = args.get("result");
    const int64_t code = result.toInteger();
    // The result is 0 for a failed invite, 1 for a success, or a number above 1 that must be a
    // pet's entry in PetConfig. Negative numbers, unknown entries and values that are not numbers
    // are logged and dropped before any window is touched.
    const bool known = result.isNumber() && (code == 0 || code == 1 || (code > 1 && GetDataRow("PetConfig", code).isTable()));
    if (!known) {
        Log::Error("FateInviteFrame: invite result %s is neither 0, 1 nor a pet, ignored", result.toString());
        return;
    }
    WngMrg* wm = WngMrg::getInstance();
    if (code == 0) {
        if (auto* failed = wm->getWindow<InviteFailedFrame>("InviteFailedFrame")) failed->setDirectionFrame(1);
    } else if (auto* success = wm->getWindow<InviteSuccessFrame>("InviteSuccessFrame")) {
        // The success window gets direction 2 for the plain result 1 and direction 1 when the
        // result names a pet.
        success->setDirectionFrame(code == 1 ? 2 : 1);
    }
    auto* drama = wm->getWindow<InviteResultDramaFrame>("InviteResultDramaFrame");
    if (!drama) return;
    // The drama window is given everything it needs before it is shown at the end. The entries and
    // the uid are those held by this window, and only the result code comes from the event.
    drama->setSrcPetEntry(srcPetEntry);
    drama->setDstPetEntry(dstPetEntry);
    drama->setPetId(subordinateId);
    drama->setFakePet(false);
    drama->setIsHidePet(false);
    drama->setDirectionFrame(1);
    drama->setInviteResult(Value(code));
    pushShowWnd("InviteResultDramaFrame", false);
}

}  // namespace rpg
