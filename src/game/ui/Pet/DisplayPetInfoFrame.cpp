/*
 * Builds the pet card's controls and runs it through load, show, hide and unload. The show
 * functions store the record and its options before showing the window, so that onShow can draw
 * from those fields: looks and texts come from the PetConfig row of the pet's entry, numbers from
 * the record. Controls, slides and plate actions last from onLoad to onUnLoad, the model only
 * until the next hide. Two chains run on finish events: a ring turn starts the next one, and the
 * end of an unlock effect brings in the unlock plate. PET_ACTIVE_INFO, heard only while shown,
 * swaps the card for the friend list.
 */
#include "game/ui/Pet/DisplayPetInfoFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/NumberText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetActiveMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/FriendListFrame.h"
#include "game/ui/Common/PetLooks.h"
#include "game/ui/Common/PetNumberText.h"
#include "game/ui/Pet/SubordinateIntroductionFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {

using T = ui::ControlType;
// Centred in the model window: at x 20, a ring 240 wide leaves 20 free on either side of
// kModelWidth (280).
constexpr float kRing = 240;
// Column of the skill tiles. describe uses it for the effect boxes and onLoad for the tiles, so an
// effect stays on its tile. Position k lies at y 4 + 110 * (k - 1): 4 for the first, 334 for the
// fourth.
constexpr float kSkillX = 92, kSkillY = 4, kSkillStep = 110;
// The animation's name. The unlock plate is a control with the same text as its name, but the two
// are looked up in different places.
constexpr const char* kUnlockAnim = "jiNengJieSuo";

// describe and refresh both take the name from here, so the box made for a slot is the one found
// for it later.
std::string effectName(int slot) { return "jiNeng" + std::to_string(slot) + "Effect"; }

// A number of the record as the card writes it: a text ("?") as it stands, a number in its shortest form.
std::string shown(const Value& v) { return v.isText() ? v.text() : pet_text::plain(v.toNumber()); }

// Measures the rows already laid out, so the text must be added first. With no rows the width is
// 0.
float widestRow(const ui::RichDisplayer* box) {
    float width = 0;
    for (const auto& row : box->rows()) width = std::max(width, row.width);
    return width;
}

}  // namespace

// The list is put together in three steps because the skill tiles and effect boxes come from loops
// between two fixed lists. The other methods find controls by these names and test for null, so a
// name changed only here leaves its control undrawn without an error.
WindowDesc DisplayPetInfoFrame::describe() {
    WindowDesc d{
        .path = "Pet/DisplayPetInfoFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Window, .name = "modelWnd", .x = 20, .y = 90, .w = kModelWidth, .h = 440},
            {.index_type = T::Label, .name = "ringShun", .parent = "modelWnd", .x = 20, .y = 120, .w = kRing,
             .h = kRing, .scale_image = "huanShun", .touchPassThrough = true},
            {.index_type = T::Label, .name = "ringNi", .parent = "modelWnd", .x = 20, .y = 120, .w = kRing,
             .h = kRing, .scale_image = "huanNi", .touchPassThrough = true},
            {.index_type = T::Label, .name = "shadow", .parent = "modelWnd", .x = 70, .y = 330, .w = 140, .h = 40,
             .scale_image = "yinYing", .touchPassThrough = true},
            {.index_type = T::ActorViewer, .name = "petView", .parent = "modelWnd", .x = 0, .y = 80, .w = kModelWidth,
             .h = 320, .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = "pinZhi", .parent = "modelWnd", .x = 74, .y = 0, .w = 132,
             .h = kPlateHeight, .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "petName", .parent = "modelWnd", .x = 0, .y = kPlateAbove,
             .w = kModelWidth, .h = 32, .touchPassThrough = true},
            {.index_type = T::Window, .name = "statsWnd", .x = 20, .y = 545, .w = 600, .h = 110},
            {.index_type = T::ImageBox, .name = "petType", .parent = "statsWnd", .x = 0, .y = 0, .w = 50, .h = 50},
            {.index_type = T::Label, .name = "petLevel", .parent = "statsWnd", .x = 60, .y = 0, .w = 120, .h = 50,
             .title = "", .font = "ht_24_lc", .color = "white"},
            {.index_type = T::Label, .name = "zhanLiTitle", .parent = "statsWnd", .x = 190, .y = 0, .w = 80, .h = 50,
             .titleKey = "ZHANLI", .font = "ht_24_lc", .color = "darksalmon"},
            {.index_type = T::Label, .name = "zhanLi", .parent = "statsWnd", .x = 270, .y = 0, .w = 160, .h = 50,
             .title = "", .font = "ht_24_lc", .color = "navajowhite"},
            {.index_type = T::Label, .name = "hpTitle", .parent = "statsWnd", .x = 0, .y = 60, .w = 110, .h = 40,
             .titleKey = "SHENGMINGSHANGXIAN", .font = "ht_20_lc", .color = "darksalmon"},
            {.index_type = T::Label, .name = "hp", .parent = "statsWnd", .x = 110, .y = 60, .w = 90, .h = 40,
             .title = "", .font = "ht_20_lc", .color = "navajowhite"},
            {.index_type = T::Label, .name = "attackTitle", .parent = "statsWnd", .x = 210, .y = 60, .w = 80, .h = 40,
             .titleKey = "SHANGHAI", .font = "ht_20_lc", .color = "darksalmon"},
            {.index_type = T::Label, .name = "attack", .parent = "statsWnd", .x = 290, .y = 60, .w = 90, .h = 40,
             .title = "", .font = "ht_20_lc", .color = "navajowhite"},
            {.index_type = T::Label, .name = "defenceTitle", .parent = "statsWnd", .x = 390, .y = 60, .w = 80, .h = 40,
             .titleKey = "HUJIA", .font = "ht_20_lc", .color = "darksalmon"},
            {.index_type = T::Label, .name = "defence", .parent = "statsWnd", .x = 470, .y = 60, .w = 110, .h = 40,
             .title = "", .font = "ht_20_lc", .color = "navajowhite"},
            {.index_type = T::Window, .name = "skillsWnd", .x = 320, .y = 95, .w = 300, .h = 440},
        },
    };
    for (ElemInfo& e : PetSkillRow::controls("skillsWnd", &DisplayPetInfoFrame::onClickSkill)) d.controls.push_back(e);
    // One box per skill tile, hidden until refresh picks the slot to unlock. Its finish event
    // leads to onUnlockEffectEnd, which is what brings in the plate.
    for (int k = 1; k <= PetSkillRow::kPositions; ++k)
        d.controls.push_back({.index_type = T::AnimBox, .name = effectName(k), .parent = "skillsWnd", .x = kSkillX,
                              .y = kSkillY + kSkillStep * (k - 1), .w = PetSkillRow::kTile, .h = PetSkillRow::kTile,
                              .event_name = ui::UiEvent::AnimFinish, .fun_index = &DisplayPetInfoFrame::onUnlockEffectEnd,
                              .visible = false, .touchPassThrough = true});
    // The unlock plate that closes this list is centred across the card: 171 + 298 / 2 = 320, half
    // of kWidth.
    const std::vector<ElemInfo> rest = {
        {.index_type = T::RichDisplayer, .name = "pathText", .x = 30, .y = 665, .w = 420, .h = 80},
        {.index_type = T::Button, .name = "linkageBtn", .x = 470, .y = 660, .w = 140, .h = 64, .image = "anNiu3",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &DisplayPetInfoFrame::onClickLinkage},
        {.index_type = T::Label, .name = "linkageTitle", .parent = "linkageBtn", .x = 0, .y = 0, .w = 140, .h = 64,
         .titleKey = "PET_LINKAGE", .font = "ht_24_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "tanHao", .parent = "linkageBtn", .x = 110, .y = 0, .w = 30, .h = 30,
         .scale_image = "tanHao", .touchPassThrough = true},
        {.index_type = T::Button, .name = "introBtn", .x = 40, .y = 755, .w = 150, .h = 70, .titleKey = "PET_INTRODUCTION",
         .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu3", .event_name = ui::UiEvent::MouseUp,
         .fun_index = &DisplayPetInfoFrame::onClickIntroduction},
        {.index_type = T::Label, .name = "jiNengJieSuo", .x = 171, .y = 300, .w = 298, .h = 112,
         .scale_image = "jiNengJieSuoWenZi", .layer = ui::Layer::Top, .visible = false, .touchPassThrough = true},
    };
    d.controls.insert(d.controls.end(), rest.begin(), rest.end());
    return d;
}

// ---- life

void DisplayPetInfoFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &DisplayPetInfoFrame::onClickReturn, this);
    createControls();
    // Has to follow createControls, which makes the tiles that are placed here.
    for (int k = 1; k <= PetSkillRow::kPositions; ++k)
        PetSkillRow::place(mElemList, k, kSkillX, kSkillY + kSkillStep * (k - 1));
    // With the anchor in the middle a ring turns about its own centre instead of swinging round a
    // corner.
    for (const char* ring : {"ringShun", "ringNi"})
        if (ui::Control* c = mElemList[ring]) c->setAnchor(0.5f, 0.5f);
    // Both actions hold only the end state, full alpha and scale 1. The start state comes from
    // resetPlate, so that must run before each start.
    if (ui::Control* plate = elem("jiNengJieSuo")) {
        plate->setAnchor(0.5f, 0.5f);
        plateFade_ = AlphaAction::New(plate, kPlateMs, Value::record({{"alpha", 255}}));
        plateZoom_ = ZoomAction::New(plate, kPlateMs, Value::record({{"scale", 1}}));
    }
    ui::AnimSet& anims = ui::UiSystem::get().anims();
    // The animation set belongs to the UI system and not to this window, so after a reload of the
    // card the file is usually there already.
    if (!anims.has(kUnlockAnim)) anims.loadFile("ui/pet_card_anims.xml");
    resetPlate();
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

// The window object outlives its controls, so the pointers and the turn id are cleared here.
// Otherwise the next onHide or startRings would work with actions and a controller that are gone.
void DisplayPetInfoFrame::onUnLoad() {
    slides_.drop();
    if (plateFade_) Delete(plateFade_);
    if (plateZoom_) Delete(plateZoom_);
    plateFade_ = nullptr;
    plateZoom_ = nullptr;
    dropModel();
    ringTurn_ = 0;
}

void DisplayPetInfoFrame::onShow() {
    BaseWnd::onShow();
    // The record is already stored when this runs, as show() sets it before showWnd.
    slides_.show();
    refresh();
    startRings();
    RegisterEvent(EventDefine::PET_ACTIVE_INFO, &DisplayPetInfoFrame::onPetActiveInfo, this);
}

void DisplayPetInfoFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_ACTIVE_INFO, &DisplayPetInfoFrame::onPetActiveInfo, this);
    slides_.hide();
    // The actions are stopped before the plate is reset; a running one would go on changing the
    // alpha and scale just set.
    if (plateFade_) plateFade_->stop();
    if (plateZoom_) plateZoom_->stop();
    resetPlate();
    dropModel();
    // showFrameWithSpecialPetInfo leaves the mode alone, so without this a card opened that way
    // after another player's pet would still send its linkage request to that player.
    isForAllPlayers = false;
    BaseWnd::onHide();
}

// ---- operations

void DisplayPetInfoFrame::show(const Value& record) {
    // Record and entry are set before showWnd because onShow redraws from them.
    petInfo = record;
    petEntry = record.get("entry").toInteger();
    showWnd();
}

void DisplayPetInfoFrame::showCard(const Value& record) {
    auto* card = WngMrg::getInstance()->getWindow<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    if (!card) return;
    // The slot outlives a show, so one left from an earlier unlock would play its effect again on
    // this card.
    card->setUnlockSkill(-1);
    card->showFrameWithPetInfo(record);
}

Value DisplayPetInfoFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "showCard") return BaseWnd::layerCall(operation, args);
    showCard(args);
    // The caller learns whether the card is up, since showCard itself returns nothing.
    return Value(isVisible());
}

void DisplayPetInfoFrame::showFrameWithPetInfo(const Value& record, bool bForAllPlayers) {
    // An older special path may stay in `path`; with showPath false, refresh takes the text from
    // the config row.
    showPath = false;
    isForAllPlayers = bForAllPlayers;
    show(record);
}

void DisplayPetInfoFrame::showFrameWithSpecialPetInfo(const Value& record, const std::string& pathToGet) {
    showPath = true;
    path = pathToGet;
    show(record);
}

// ---- handlers

void DisplayPetInfoFrame::onClickReturn(const Value&) { slides_.slideOut(); }

void DisplayPetInfoFrame::onClickSkill(const Value& args) {
    if (const ui::Control* tapped = ui::controlOf(args["window"])) skills_.openTip(tapped->name());
}

void DisplayPetInfoFrame::onClickIntroduction(const Value&) {
    auto* intro = WngMrg::getInstance()->getWindow<SubordinateIntroductionFrame>("SubordinateIntroductionFrame");
    const Value text = GetDataRow("PetConfig", petEntry).get("Introduction");
    if (intro) intro->showTips(Localize_cns("PETINTRODUCTION"), text.isText() ? text.text() : "");
}

void DisplayPetInfoFrame::onClickLinkage(const Value&) {
    // For another player's pet the data is asked for by roleId, which the opener has to set
    // through setRoleId. For an own pet it is built here and sent out as the event that
    // onPetActiveInfo listens to.
    if (isForAllPlayers) {
        sendPetActiveInfo(roleId, petEntry);
        return;
    }
    // A pet without linkage levels has nothing to list, so the tap does nothing and the card stays
    // open.
    if (pet_records::LinkageLevelCount(petEntry) == 0) return;
    FireEvent(EventDefine::PET_ACTIVE_INFO, PetActiveInfo::New(pet_records::BuildLinkageMap(petEntry)));
}

void DisplayPetInfoFrame::onPetActiveInfo(const Value& args) {
    // Taken before the card hides, so the list gets the pet that was on show.
    const int64_t entry = petEntry;
    hideWnd();
    if (auto* list = WngMrg::getInstance()->getWindow<FriendListFrame>("FriendListFrame"))
        list->showFriendList(entry, args["petActiveInfo"]);
}

void DisplayPetInfoFrame::onUnlockEffectEnd(const Value& args) {
    if (ui::Control* box = ui::controlOf(args["window"])) box->setVisible(false);
    // Puts the plate back to small and transparent before the actions run; at a second effect it
    // would otherwise already stand at full size and alpha, with nothing left to animate.
    resetPlate();
    if (ui::Control* plate = mElemList["jiNengJieSuo"]) plate->setVisible(true);
    if (plateFade_) plateFade_->run();
    if (plateZoom_) plateZoom_->run();
}

// ---- refresh

void DisplayPetInfoFrame::refresh() {
    // The config row gives what is the same for every pet of this entry; level, force and the
    // other numbers come from the record.
    const Value row = GetDataRow("PetConfig", petEntry);
    if (ui::Control* type = mElemList["petType"]) type->setImage(pet_look::typeIcon(row.get("Type").toInteger()));
    if (ui::Control* level = mElemList["petLevel"]) level->setTitle("LV  " + shown(petInfo.get("level")));
    if (ui::Control* force = mElemList["zhanLi"]) force->setTitle(MakeLongNumberShort(petInfo.get("combateForce")));
    // Pairs of control name and record field. Only the first differs: the label `hp` shows the
    // field `max_hp`.
    for (const auto& [name, field] : {std::pair{"hp", "max_hp"}, {"attack", "attack"}, {"defence", "defence"}})
        if (ui::Control* value = mElemList[name]) value->setTitle(shown(petInfo.get(field)));
    refreshModel();
    refreshName();
    if (auto* line = elem<ui::RichDisplayer>("pathText")) {
        // A special path replaces the config text even when it is empty.
        const Value text = showPath ? Value(path) : row.get("path");
        line->clear();
        line->addText(XmlConverter::parseText(text.isText() ? text.text() : "",
                                              {.default_color = "navajowhite",
                                               .defalut_font = "ht_20_cc_stroke_ublack",
                                               .no_change_font = true}));
    }
    skills_.fill(mElemList, petInfo, {.loverOpens = false, .quality = row.get("Quality").toInteger()});
    // All boxes are hidden first, since one whose effect was cut short by a hide is still visible
    // and may belong to another slot.
    for (int k = 1; k <= PetSkillRow::kPositions; ++k)
        if (ui::Control* box = mElemList[effectName(k)]) box->setVisible(false);
    if (unlockSkill == -1) return;
    if (auto* box = elem<ui::AnimBox>(effectName(unlockSkill))) {
        box->setAnimation(kUnlockAnim);
        box->play(false);
        box->setVisible(true);
    }
}

void DisplayPetInfoFrame::refreshModel() {
    // The actor is reused when refresh runs again during one show; only its model is loaded anew
    // for the current entry.
    if (!model_) model_ = Player::New();
    model_->loadModel(PetSystem::getInstance()->getPetModel(petEntry));
    model_->changeAction("idle", 1, true);
    model_->setDirection(0);
    if (auto* viewer = elem<ui::ActorViewer>("petView")) model_->enterViewer(viewer);
    model_->setViewerPos(0, 0);
}

void DisplayPetInfoFrame::dropModel() {
    if (!model_) return;
    // The actor leaves the viewer before it is deleted, so the viewer does not keep a pointer to
    // it.
    if (auto* viewer = elem<ui::ActorViewer>("petView")) model_->leaveViewer(viewer);
    Delete(model_);
    model_ = nullptr;
}

void DisplayPetInfoFrame::refreshName() {
    auto* name = elem<ui::RichDisplayer>("petName");
    ui::Control* plate = elem("pinZhi");
    if (!name || !plate) return;
    const Value row = GetDataRow("PetConfig", petEntry);
    const pet_look::Quality look = pet_look::quality(row.get("Quality").toInteger());
    name->clear();
    name->addText(XmlConverter::parseText(row.get("Name").isText() ? row.get("Name").text() : "",
                                          {.default_color = look.color, .defalut_font = "ht_24_cc", .no_change_font = true}));
    // The name is centred by moving the whole box: its left edge goes to where the widest row has
    // equal space on both sides. A row 100 wide in 280 gives 90.
    const float width = widestRow(name);
    const float left = (kModelWidth - width) / 2;
    name->setPos(left, name->pos().y);
    // Short names still get a plate of a minimum width. With a name 40 wide, inner is 80, the
    // plate is 80 + 2 * 26 = 132 wide and its x is 120 + 20 - 66 = 74, the place describe gives
    // it. A name 100 wide gets a plate of 152 at x 64.
    const float inner = std::max(width, kMinNameWidth);
    plate->setImage(pet_look::plate(row.get("Quality").toInteger(), row.get("special").toInteger()));
    plate->setSize(inner + 2 * kPlateSide, kPlateHeight);
    plate->setPos(left + width / 2 - (inner + 2 * kPlateSide) / 2, name->pos().y - kPlateAbove);
}

// ---- rings and plate

void DisplayPetInfoFrame::startRings() {
    ui::Control* clockwise = mElemList["ringShun"];
    ui::Control* anticlockwise = mElemList["ringNi"];
    if (!clockwise || !anticlockwise) return;
    // A turn still running from an earlier show is taken off first, so its finish cannot start a
    // further chain.
    if (ringTurn_) ui_util::RemoveController(clockwise, ringTurn_);
    // A full turn ends where it began, so going back to 0 between turns does not show.
    for (ui::Control* ring : {clockwise, anticlockwise}) ring->setRotation(0);
    ControllerRef turn = ui_util::CreateControllerRotate(clockwise, 360, kRingTurnMs, true);
    ringTurn_ = turn.id;
    // Only the clockwise ring reports its end. Both turns take kRingTurnMs, so that one event
    // serves to restart the pair.
    ui_util::SubscribeEvent(turn.controller.get(), ui::UiEvent::ControllerFinish, &DisplayPetInfoFrame::onRingTurned,
                            this);
    ui_util::CreateControllerRotate(anticlockwise, -360, kRingTurnMs, true);
}

void DisplayPetInfoFrame::onRingTurned(const Value& args) {
    // Lets through only the turn now on record; a finish from a replaced one is ignored.
    if (args["id"].toInteger() != ringTurn_) return;
    // Cleared before the restart, so startRings does not try to remove a controller that has
    // already finished.
    ringTurn_ = 0;
    // While the card is hidden the chain simply ends here, and the next onShow starts it again.
    if (isVisible()) startRings();
}

void DisplayPetInfoFrame::resetPlate() {
    ui::Control* plate = mElemList["jiNengJieSuo"];
    if (!plate) return;
    // The starting point of the zoom and fade: a fifth of the size, fully transparent, growing to
    // scale 1 and alpha 255 in kPlateMs.
    plate->setScale(0.2f);
    plate->setAlpha(0);
    plate->setVisible(false);
}

}  // namespace rpg
