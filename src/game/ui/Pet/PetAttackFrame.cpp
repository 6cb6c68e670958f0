/*
 * Fills one full-screen window from a pet record and the pet's PetConfig row. The picture's
 * rectangle is settled in init, so that onLoad can lay the control out with it. showAttack stores
 * the record before showing, because refresh reads it back from petInfo during onShow. A tap
 * leaves through slides_, which holds the root frame and hideWnd from onLoad until onUnLoad drops
 * it.
 */
#include "game/ui/Pet/PetAttackFrame.h"

#include <string>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/ShownText.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/PetLooks.h"
#include "game/ui/Pet/PetPictureImages.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
// The picture whose width tells which size the attack pictures have.
constexpr const char* kProbePicture = "attack_3024";

// The frame and backing of a quality (1 gray to 5 gold); none for any other quality.
std::string qualityImage(const char* prefix, int64_t quality) {
    // The digit completes the image name: "TJKuang_0" with quality 3 gives "TJKuang_03". Outside 1
    // to 5 the empty name is returned, so no name without a picture is built.
    if (quality < 1 || quality > 5) return "";
    return prefix + std::to_string(quality);
}

// The large type icon: the type icon's name with "_da"; none for another type.
std::string typeIcon(int64_t type) {
    const std::string icon = pet_look::typeIcon(type);
    // An empty name stays empty; with the suffix added, "_da" alone would be taken for an image.
    return icon.empty() ? icon : icon + "_da";
}
}  // namespace

WindowDesc PetAttackFrame::describe() {
    using T = ui::ControlType;
    constexpr float w = DESIGN_WIDTH, h = DESIGN_HEIGHT;
    return {
        .path = "Pet/PetAttackFrame",
        .group = PRECEDURE_GAME,
        .controls = {
            {.index_type = T::ImageBox, .name = "backing", .x = 0, .y = 0, .w = w, .h = h, .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = "picture", .x = 0, .y = 0, .w = w, .h = h, .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = "frame", .x = 0, .y = 0, .w = w, .h = h, .touchPassThrough = true},
            {.index_type = T::Label, .name = "name", .x = 0, .y = 24, .w = w, .h = 50, .title = "",
             .font = "ht_28_cc_stroke_2_ublack", .color = "white", .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = "typeIcon", .x = 24, .y = 14, .w = 90, .h = 90,
             .touchPassThrough = true},
        },
    };
}

// ---- life

void PetAttackFrame::init(Args&) {
    LoadPetPictureImages();
    image_set::preLoadImage(kProbePicture, true);
    const float probeWidth = image_set::getImageSize(kProbePicture).first;
    // Only a probe exactly DESIGN_WIDTH wide selects the 640 by 960 rectangle; every other width
    // gets the large one. That one starts at -69 and is 778 wide, so its middle is at -69 + 389 =
    // 320, the middle of a 640 wide screen.
    pictureRect_ = probeWidth == DESIGN_WIDTH ? kScreenPicture : kLargePicture;
}

void PetAttackFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // The description gives the picture the full design size, and the chosen rectangle can replace
    // it only after createControls has made the control.
    if (ui::Control* picture = elem("picture")) {
        picture->setPos(pictureRect_.left, pictureRect_.top);
        picture->setSize(pictureRect_.width(), pictureRect_.height());
    }
    // All the controls let touches through, so one handler on the root frame hears a tap wherever
    // it lands.
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::MouseUp, &PetAttackFrame::onClickAnywhere, this);
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void PetAttackFrame::onUnLoad() { slides_.drop(); }

void PetAttackFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refresh();
}

void PetAttackFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// ---- operations and handlers

void PetAttackFrame::showAttack(const Value& record) {
    petInfo = record;
    showWnd();
}

void PetAttackFrame::onClickAnywhere(const Value&) { slides_.slideOut(); }

// ---- refresh

// Quality and type come from the pet's config; a quality or type outside the tables shows no frame,
// backing or icon and the name in white.
void PetAttackFrame::refresh() {
    const int64_t entry = petInfo.get("entry").toInteger();
    const Value config = GetDataRow("PetConfig", entry);
    const int64_t quality = config.get("Quality").toInteger();
    if (ui::Control* backing = elem("backing")) backing->setImage(qualityImage("TJKuangDi_0", quality));
    if (ui::Control* frame = elem("frame")) frame->setImage(qualityImage("TJKuang_0", quality));
    if (ui::Control* name = elem("name")) {
        // An empty colour name means the quality has no colour of its own, and white stands in for
        // it.
        const std::string color = PetQualityColor(quality);
        name->setTitle(ShownText(petInfo.get("name")));
        name->setTitleColor(ui::colorByName(color.empty() ? "white" : color));
    }
    if (ui::Control* icon = elem("typeIcon")) icon->setImage(typeIcon(config.get("Type").toInteger()));
    // The picture is looked up by entry alone, so it is requested even when the type or quality is
    // unknown.
    if (ui::Control* picture = elem("picture"))
        picture->setImage(PetSystem::getInstance()->getPetFullImage(entry, "attack"));
}

}  // namespace rpg
