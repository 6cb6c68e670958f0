/*
 * Fills the named controls of a window that is passed into each call, so the scene itself keeps
 * only the model, the choice ids and the last drawn picture and bar fraction. The controls must
 * exist before load and the drawing calls look them up by name. fillOptions stores the ids that
 * choiceOf later returns for the number tappedOption finds. The model is made by the first
 * showScene, used again by later ones and deleted by release.
 */
#include "game/ui/Pet/PetEventScene.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameRandom.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kPanelY = 90, kBarX = 130, kBarY = 18, kBarW = 300, kBarH = 20;
constexpr float kOptionY = 692, kOptionStep = 56;
constexpr int kPictures = 3;

const XmlStyle kTextStyle{.default_color = "white", .defalut_font = "ht_24_lc", .no_change_font = true};
}  // namespace

double IntimacyFraction(const Value& pet) {
    const double maximum = GetDataRow("PetConfig", pet.get("entry")).get("IntimateMax").toNumber();
    // A pet without a row or with no maximum ends here, which also keeps the division below from
    // dividing by zero.
    if (maximum <= 0) return 0;
    // An intimacy above the maximum still gives 1: 250 against 200 would be 1.25 and is held at
    // 1.0.
    return std::clamp(pet.get("intimate").toNumber() / maximum, 0.0, 1.0);
}

std::vector<ElemInfo> PetEventScene::controls(EventHandler onSelect) {
    std::vector<ElemInfo> c = {
        {.index_type = T::ImageBox, .name = "scene", .x = 0, .y = 80, .w = kWidth, .h = 440},
        {.index_type = T::Label, .name = "shadow", .x = 220, .y = 420, .w = 200, .h = 60, .scale_image = "buXiaYinYing"},
        {.index_type = T::ActorViewer, .name = "actorView", .x = 170, .y = 190, .w = 300, .h = 280,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "intimatePanel", .x = 20, .y = kPanelY, .w = 600, .h = 92,
         .scale_image = "tanChuXinXiTiao"},
        {.index_type = T::Label, .name = "intimateCaption", .parent = "intimatePanel", .x = 12, .y = 12, .w = 110,
         .h = 28, .titleKey = "INTIMATE_QINMIDU", .font = "ht_22_lc", .color = "orange"},
        {.index_type = T::ImageBox, .name = "intimateBar", .parent = "intimatePanel", .x = kBarX, .y = kBarY,
         .w = kBarW, .h = kBarH},
        {.index_type = T::Label, .name = "intimateText", .parent = "intimatePanel", .x = kBarX, .y = kBarY - 2,
         .w = kBarW, .h = kBarH + 4, .font = "ht_18_cc_stroke", .color = "white"},
        {.index_type = T::Label, .name = "tanHao", .parent = "intimatePanel", .x = 12, .y = 56, .w = 28, .h = 28,
         .scale_image = "tanHao"},
        {.index_type = T::Label, .name = "inviteHint", .parent = "intimatePanel", .x = 46, .y = 56, .w = 540, .h = 28,
         .titleKey = "INTIMATE_ENOUGH_TO_INVITE_PET", .font = "ht_18_lc", .color = "navajowhite"},
    };
    // The marks of the three milestones under the bar.
    const std::pair<const char*, double> marks[] = {{"50%", 0.5}, {"70%", 0.7}, {"100%", 1.0}};
    // Each mark is 48 wide and moved 24 left to centre it on its point of the bar: 50% gives 130 +
    // 150 - 24 = 256, so its middle is at 280, the bar's middle. The names come out as "mark50%"
    // and so on.
    for (const auto& [text, at] : marks)
        c.push_back({.index_type = T::Label, .name = std::string("mark") + text, .parent = "intimatePanel",
                     .x = kBarX + static_cast<float>(at) * kBarW - 24, .y = kBarY + kBarH + 2, .w = 48, .h = 18,
                     .title = text, .font = "ht_16_cc", .color = "white"});
    c.push_back({.index_type = T::Label, .name = "name", .x = 40, .y = 530, .w = 560, .h = 34, .font = "ht_26_lc",
                 .color = "yellow"});
    c.push_back({.index_type = T::RichDisplayer, .name = "text", .x = 40, .y = 570, .w = 560, .h = 108});
    c.push_back({.index_type = T::Label, .name = "optionBg", .x = 20, .y = kOptionY - 8, .w = 600, .h = 172,
                 .scale_image = "tips_xinXiDi03"});
    // The buttons stand 56 apart, at y 692, 748 and 804. They start hidden, since only fillOptions
    // knows how many an event needs. Their names must come from optionName, which tappedOption
    // compares against.
    for (size_t k = 1; k <= kOptions; ++k)
        c.push_back({.index_type = T::Button, .name = optionName(k), .x = 36,
                     .y = kOptionY + static_cast<float>(k - 1) * kOptionStep, .w = 568, .h = 52, .font = "ht_24_lc",
                     .color = "white", .scale_image = "anNiu13_default", .event_name = ui::UiEvent::Click,
                     .fun_index = onSelect, .visible = false});
    return c;
}

void PetEventScene::load(BaseWnd& window) {
    ui::UiSystem& ui = ui::UiSystem::get();
    // The images stay with the UI system, so the presence of the bar's background tells that the
    // file need not be loaded again.
    if (!ui.images().has(kBarBack)) ui.images().loadFile("ui/pet_events.xml");
    for (size_t k = 1; k <= kOptions; ++k)
        if (ui::Control* option = window.elem(optionName(k))) option->setVisible(false);
    if (ui::Control* view = window.elem("actorView")) view->setVisible(false);
}

void PetEventScene::drawPet(BaseWnd& window, const Value& pet) {
    drawBar(window, pet.get("entry"), pet.get("intimate").toInteger());
    showScene(window, pet);
}

void PetEventScene::drawBar(BaseWnd& window, const Value& entry, int64_t intimacy) {
    const int64_t maximum = GetDataRow("PetConfig", entry).get("IntimateMax").toInteger();
    // A small record is made here because IntimacyFraction reads a pet record, while the intimacy
    // to draw may differ from the one the pet holds. Only the bar is limited to the maximum; the
    // text may read "250/200".
    barFraction = IntimacyFraction(Value::record({{"entry", entry}, {"intimate", intimacy}}));
    image_set::setBoxProgress(window.elem("intimateBar"), kBarBack, kBarFill, barFraction);
    if (ui::Control* text = window.elem("intimateText"))
        text->setTitle(std::to_string(intimacy) + "/" + std::to_string(maximum));
}

void PetEventScene::showScene(BaseWnd& window, const Value& pet) {
    for (const char* name : {"text", "name", "scene", "optionBg", "shadow"})
        if (ui::Control* c = window.elem(name)) c->setVisible(true);
    // Both bounds can be drawn, so the name runs from "hudong_01" to "hudong_03". The number is a
    // single digit after the fixed zero, which holds only while kPictures is below 10.
    picture = "hudong_0" + std::to_string(GameRandom(1, kPictures));
    if (ui::Control* scene = window.elem("scene")) scene->setImage(picture);

    // A model left from an earlier call is loaded with the new pet; a new Player is made only when
    // the reference yields none.
    auto* model = dynamic_cast<Player*>(model_.get());
    if (!model) {
        model = Player::New();
        model_ = ObjectRef(model);
    }
    model->loadModel(PetSystem::getInstance()->getPetModel(pet.get("entry").toInteger()));
    model->changeAction("idle", 1, true);
    model->setDirection(0);
    // load hides the viewer, so it has to be made visible here before the model enters it.
    if (auto* view = window.elem<ui::ActorViewer>("actorView")) {
        view->setVisible(true);
        model->enterViewer(view);
    }
    if (ui::Control* name = window.elem("name")) name->setTitle(pet.get("name").toString() + Localize_cns("MAOHAO"));
}

void PetEventScene::setText(BaseWnd& window, const std::string& text, const char* color, float rowDistance) {
    auto* box = window.elem<ui::RichDisplayer>("text");
    if (!box) return;
    // The box is emptied first, because addText would otherwise put the new event's text behind
    // the old one.
    box->clear();
    box->setRowDistance(rowDistance);
    // The colour is set on a copy, leaving the shared style with its white default for the next
    // call.
    XmlStyle style = kTextStyle;
    style.default_color = color;
    box->addText(XmlConverter::parseText("#space#space" + text, style));
    box->scrollToLastRow();
}

void PetEventScene::fillOptions(BaseWnd& window, const Value& choose, const char* owner, bool stopAtMissing) {
    // A `choose` that is not a table counts as an empty list: all the options are hidden, and the
    // sound still plays.
    size_t count = choose.isTable() ? choose.len() : 0;
    if (count > kOptions) {
        Log::Error("%s: event lists %zu choices, the first %zu are shown", owner, count, kOptions);
        // The limit also protects `select`, which has room for kOptions ids and is written at k -
        // 1 below.
        count = kOptions;
    }
    size_t k = 1;
    for (; k <= count; ++k) {
        const int64_t id = choose.get(static_cast<int64_t>(k)).toInteger();
        const Value row = GetDataRow("PetInteractEventChooseConfig", id);
        // With choices 11, 99, 12 and no row for 99, option 1 is set and the function returns;
        // options 2 and 3 keep their title, visibility and id. Without stopAtMissing, option 2 is
        // shown with its number and an empty tip.
        if (row.isNil() && stopAtMissing) return;
        if (ui::Control* option = window.elem(optionName(k))) {
            option->setTitle("  " + std::to_string(k) + ".  " + row.get("tips").toString());
            option->setVisible(true);
        }
        // The id is kept even if the window has no such button. k counts from 1 and the array from
        // 0.
        select[k - 1] = id;
    }
    // k goes on from the first option not filled. Its id is set to 0 so that a choice of an
    // earlier event cannot be returned by choiceOf.
    for (; k <= kOptions; ++k) {
        if (ui::Control* option = window.elem(optionName(k))) option->setVisible(false);
        select[k - 1] = 0;
    }
    GameSound::get().playEffect(SystemSound::effect_HDchoice);
}

void PetEventScene::release(BaseWnd& window) {
    if (auto* model = dynamic_cast<Player*>(model_.get())) {
        // The model leaves the viewer before it is deleted, so that the viewer is not left showing
        // a deleted object.
        if (auto* view = window.elem<ui::ActorViewer>("actorView")) model->leaveViewer(view);
        Delete(model);
    }
    // Clearing the reference makes the next showScene build a new model, and a second release
    // finds nothing to delete.
    model_ = ObjectRef();
}

size_t PetEventScene::tappedOption(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return 0;
    // The button is recognised by its control name. The 0 returned for any other control is
    // outside the option range, so choiceOf answers 0 for it too.
    for (size_t k = 1; k <= kOptions; ++k)
        if (tapped->name() == optionName(k)) return k;
    return 0;
}

}  // namespace rpg
