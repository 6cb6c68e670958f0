/*
 * Shows a pet's present awakening stage beside the next one, the six pieces of equipment the next
 * stage asks for, and the awaken button once they are all held and the level is reached. Callers
 * store the pet and the way of opening through the setters before the show; refresh then derives
 * fullyAwakened, shownLevel and levelNeed, which fillColumns and fillStrip read. A tap on the
 * button only sends the request, and the success event switches openType to 2 and refreshes. With
 * openType 2 the model plays its action once, and sliding out goes on to PetLinkageFrame for the
 * pets in the activated list.
 */
#include "game/ui/Pet/AwakePreviewFrame.h"

#include <algorithm>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetEquipMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Common/PetEquipLooks.h"
#include "game/ui/Pet/PetEquipText.h"
#include "game/ui/Pet/PetLinkageFrame.h"
#include "game/ui/Common/PetLooks.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kColumnW = 250, kColumnY = 400, kLineH = 26;
// The two columns cover 50 to 300 and 340 to 590; kMiddleX centres a lone column at 195 + 125 =
// 320, midway between those outer edges.
constexpr float kLeftX = 50, kRightX = 340, kMiddleX = 195;
constexpr float kStripY = 720, kSlotSize = 80, kSlotStep = 95, kStripX = 40;
// The return button is centred on 320 when alone (245 + 75); beside the awaken button the pair
// covers 90 to 240 and 400 to 550, again even around 320.
constexpr float kButtonY = 870, kReturnMiddleX = 245, kReturnAsideX = 90, kAwakeX = 400;
// The slot of each part (by its position in `equip`), counted from the left.
constexpr std::array<int, 6> kColumnOfPart{3, 1, 2, 6, 4, 5};

std::string lineName(const std::string& column, int k) { return column + "_line" + std::to_string(k); }
}  // namespace

// Positions count from 1 to 6 while the part table counts from 0. The result is the common prefix
// of a slot's controls, so describe, fillStrip and onSlotClick must all build their names from it.
std::string AwakePreviewFrame::slotName(int position) {
    return std::string("awake_") + kPetEquipParts[static_cast<size_t>(position - 1)].word;
}

WindowDesc AwakePreviewFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = "bgFrame", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
         .scale_image = "JGGtongYongHeiDi"},
        {.index_type = T::Label, .name = "title", .x = 170, .y = 20, .w = 300, .h = 60,
         .font = "ht_30_cc_stroke_saddlebrown", .color = "white"},
        {.index_type = T::Label, .name = "ringA", .x = 210, .y = 120, .w = 220, .h = 220, .scale_image = "guangQuan"},
        {.index_type = T::Label, .name = "ringB", .x = 210, .y = 120, .w = 220, .h = 220, .scale_image = "guangQuan_02"},
        {.index_type = T::ActorViewer, .name = "actorView", .x = 220, .y = 110, .w = 200, .h = 240,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "levelLabel", .x = 40, .y = 90, .w = 120, .h = 30, .font = "ht_24_lc",
         .color = "white"},
        {.index_type = T::Label, .name = "nameLabel", .x = 40, .y = 124, .w = 200, .h = 30, .font = "ht_24_lc"},
        {.index_type = T::Label, .name = "leftTitle", .x = kLeftX, .y = kColumnY, .w = kColumnW, .h = 30,
         .font = "ht_24_cc", .color = "yellow"},
        {.index_type = T::Label, .name = "leftNoEffect", .x = kLeftX, .y = kColumnY + 40, .w = kColumnW, .h = 30,
         .font = "ht_22_cc", .color = "navajowhite"},
        {.index_type = T::Label, .name = "arrow", .x = 300, .y = kColumnY + 80, .w = 40, .h = 40, .scale_image = "jianTou"},
        {.index_type = T::Label, .name = "rightTitle", .x = kRightX, .y = kColumnY, .w = kColumnW, .h = 30,
         .font = "ht_24_cc", .color = "yellow"},
    };
    // Both columns get the same fixed set of lines, hidden at first; fillLines shows as many as
    // the effect has.
    for (const char* column : {"left", "right"})
        for (int k = 1; k <= kLines; ++k)
            c.push_back({.index_type = T::Label, .name = lineName(column, k),
                         .x = std::string(column) == "left" ? kLeftX : kRightX,
                         .y = kColumnY + 40 + static_cast<float>(k - 1) * kLineH, .w = kColumnW, .h = kLineH,
                         .font = "ht_20_cc", .color = "lime", .visible = false});
    c.push_back({.index_type = T::Label, .name = "separator", .x = 40, .y = 680, .w = 560, .h = 4,
                 .scale_image = "fenGeXian", .visible = false});
    c.push_back({.index_type = T::Label, .name = "levelNeed", .x = 120, .y = 688, .w = 400, .h = 28, .font = "ht_22_cc",
                 .visible = false});
    for (int p = 1; p <= 6; ++p) {
        const std::string s = slotName(p);
        // The column comes from the part, not from the loop order: part 1 has column 3 and lies at
        // 40 + 2 * 95 = 230, part 2 has column 1 and lies at 40, part 4 has column 6 and lies at
        // 515.
        const float x = kStripX + static_cast<float>(kColumnOfPart[static_cast<size_t>(p - 1)] - 1) * kSlotStep;
        c.push_back({.index_type = T::Label, .name = s + "_frame", .x = x, .y = kStripY, .w = kSlotSize, .h = kSlotSize,
                     .scale_image = "kuang_di"});
        c.push_back({.index_type = T::Label, .name = s + "_quality", .x = x, .y = kStripY, .w = kSlotSize,
                     .h = kSlotSize});
        // Lets touches through, so that a tap is handled by the `_touch` window of the slot even
        // while fillStrip has the icon disabled.
        c.push_back({.index_type = T::Button, .name = s + "_icon", .x = x + 6, .y = kStripY + 6, .w = kSlotSize - 12,
                     .h = kSlotSize - 12, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = s + "_gou", .x = x + kSlotSize - 30, .y = kStripY + kSlotSize - 30,
                     .w = 30, .h = 30, .scale_image = "gou_xiao", .visible = false});
        c.push_back({.index_type = T::Label, .name = s + "_make", .x = x - 5, .y = kStripY + kSlotSize + 2,
                     .w = kSlotSize + 10, .h = 24, .titleKey = "PET_EQUIPMENT_TIPS3", .font = "ht_18_cc",
                     .color = "cyan", .visible = false});
        // onSlotClick finds the slot by this name, so the suffix must be the same in both places.
        c.push_back({.index_type = T::Window, .name = s + "_touch", .x = x, .y = kStripY, .w = kSlotSize,
                     .h = kSlotSize, .event_name = ui::UiEvent::MouseUp, .fun_index = &AwakePreviewFrame::onSlotClick});
    }
    c.push_back({.index_type = T::Label, .name = "maxText", .x = 120, .y = kStripY + 20, .w = 400, .h = 40,
                 .titleKey = "AWAKE_MAX_LEVEL", .font = "ht_26_cc", .color = "orange", .visible = false});
    c.push_back({.index_type = T::RichDisplayer, .name = "tipsLine", .x = 40, .y = 820, .w = 560, .h = 36,
                 .visible = false});
    // Frames the awaken button with 10 points on each side: 170 by 97 around 150 by 77.
    c.push_back({.index_type = T::AnimBox, .name = "awakeLight", .x = kAwakeX - 10, .y = kButtonY - 10, .w = 170,
                 .h = 97, .anim_name = "guideFang", .visible = false, .touchPassThrough = true});
    c.push_back({.index_type = T::Button, .name = "awakeBtn", .x = kAwakeX, .y = kButtonY, .w = 150, .h = 77,
                 .titleKey = "JUEXING", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = ui::UiEvent::Click,
                 .fun_index = &AwakePreviewFrame::onClickAwake, .visible = false});
    c.push_back({.index_type = T::Button, .name = "return_btn", .x = kReturnMiddleX, .y = kButtonY, .w = 150, .h = 77,
                 .titleKey = "RETURN_TITLE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
                 .fun_index = &AwakePreviewFrame::onClickReturn});
    return {.path = "Pet/AwakePreviewFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void AwakePreviewFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // awakeLight plays "guideFang", so its file is loaded before createControls builds that box,
    // and only if the animation is not there yet.
    if (!ui.anims().has("guideFang")) ui.anims().loadFile("ui/anims.xml");
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, 0);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    createControls();
    if (ui::Control* title = mElemList["title"]) title->setTitle(" " + Localize_cns("PET_AWAKE"));
    // Needs the two ring controls, so it comes after createControls.
    halos_.make(mElemList["ringA"], mElemList["ringB"], this);
    slides_.make(mRootFrame, this, &AwakePreviewFrame::onSlideOutEnd);
}

void AwakePreviewFrame::onUnLoad() {
    halos_.drop();
    slides_.drop();
}

void AwakePreviewFrame::onShow() {
    BaseWnd::onShow();
    // Paired with the call in onHide, so the frame listens only while it is shown.
    RegisterEvent(EventDefine::PET_AWAKE_SUCCESS, &AwakePreviewFrame::onAwakeSuccess, this);
    slides_.show();
    // Reads the fields the setters store; a setter called after the show has no effect until the
    // next refresh.
    refresh();
    halos_.start();
}

void AwakePreviewFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_AWAKE_SUCCESS, &AwakePreviewFrame::onAwakeSuccess, this);
    slides_.hide();
    releaseModel();
    if (auto* light = elem<ui::AnimBox>("awakeLight")) light->stop();
    // Whose pet is shown counts for one showing: after hiding, the frame is back to the player's
    // own pet, and another player's record has to be set again before each show. The pet's entry
    // and id, openType and the direction are kept.
    ownType = 1;
    otherPet = Value();
    BaseWnd::onHide();
}

// Takes the model out of the viewer before deleting it, then clears the reference, so that the
// next showModel makes a new model with a new listener. Without a model only the reference is
// reset.
void AwakePreviewFrame::releaseModel() {
    if (auto* model = dynamic_cast<Player*>(model_.get())) {
        if (auto* viewer = elem<ui::ActorViewer>("actorView")) model->leaveViewer(viewer);
        Delete(model);
    }
    model_ = ObjectRef();
}

// ---- operations

void AwakePreviewFrame::setPetEntry(const Value& entry) { petEntry = entry; }
void AwakePreviewFrame::setPetId(const Value& id) { petId = id; }
void AwakePreviewFrame::setOpenType(int type) { openType = type; }
void AwakePreviewFrame::setNextLevel(int level) { nextLevel = level; }
void AwakePreviewFrame::setPetDir(int dir) { petDir = dir; }
void AwakePreviewFrame::setPetOwnType(int type) { ownType = type; }
void AwakePreviewFrame::setOtherPetDate(const Value& record) { otherPet = record; }
// Hides at once instead of starting the slide-out as the return button does.
void AwakePreviewFrame::onCloseFrame() { hideWnd(); }

// ---- handlers

void AwakePreviewFrame::onAwakeSuccess(const Value& args) {
    // The event may concern another pet than the one on show; only a matching entry changes the
    // frame.
    if (args.get("petEntry").toInteger() != petEntry.toInteger()) return;
    // Has to be set before refresh: showModel then plays the pet's action instead of idle, and the
    // later slide-out leads on to the linkage window.
    openType = 2;
    nextLevel = 1;
    refresh();
}

void AwakePreviewFrame::onModelNotice(const std::string& notice) {
    // attackFlag lets one "end" through for each showModel. Later ends, such as those of the idle
    // action itself, are ignored and do not start idle anew.
    if (notice != "end" || !attackFlag) return;
    attackFlag = false;
    if (auto* model = dynamic_cast<Player*>(model_.get())) model->changeAction("idle", 1, true);
}

// A tap on a required piece leads to one of two places: a piece the player lacks closes the frame
// and opens the item guide, a piece already held opens its hint. A fully awakened pet asks for
// nothing, so taps are ignored.
void AwakePreviewFrame::onSlotClick(const Value& args) {
    if (fullyAwakened) return;
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    int position = 0;
    for (int p = 1; p <= 6; ++p)
        if (tapped->name() == slotName(p) + "_touch") position = p;
    // Positions start at 1, so 0 means that no slot name matched.
    if (!position) return;
    const SlotTarget target = targets[static_cast<size_t>(position - 1)];
    // Entry 0 is a slot for which the next stage names no piece.
    if (!target.entry) return;
    // The same query as in fillStrip, so while the bag is unchanged a ticked slot opens the hint
    // and an unticked one the guide.
    if (ItemSystem::getInstance()->ItemCount(target.entry, target.quality, "equal") == 0) {
        hideWnd();
        item_guide::open(Value::list({"item", target.entry, target.quality}),
                         Value::list({"SubordinateInfoFrame", "AwakePreviewFrame"}), Value(),
                         Value::list({target.entry, 1, target.quality}));
        return;
    }
    // Built only for the hint, with the quality the stage asks for, and not taken from the
    // player's bag.
    ItemPtr preview = Item::New(Value::record({{"entry", target.entry}, {"equip_quality", target.quality},
                                               {"count", 1}, {"equip_preview", 1}}));
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))},
                                                           {"petInfo", Value()},
                                                           {"source", "shop"}}));
}

// Changes nothing on the frame itself: the stage, the columns and the strip are redrawn when
// PET_AWAKE_SUCCESS arrives for this pet.
void AwakePreviewFrame::onClickAwake(const Value&) {
    sendPetActiveAdvance(petId.toInteger());
    FireEvent(EventDefine::MSG_WAIT_BEGIN);
}

void AwakePreviewFrame::onClickReturn(const Value&) { slides_.slideOut(); }

// Closes the frame and, after an awakening, takes one step through the activated pets: the one
// with the lowest number goes to PetLinkageFrame, the others go back to PetSystem for a later
// step. Entries 30, 10 and 20 show 10 and leave 20 and 30.
void AwakePreviewFrame::onSlideOutEnd() {
    popShowWnd();
    // Still valid after the frame is hidden, because onHide does not reset openType.
    if (openType != 2) return;
    PetSystem* pets = PetSystem::getInstance();
    std::vector<Value> list;
    const Value activated = pets->getActivatedList();
    // Copied into a vector because the sort needs random access; the script-style list counts from
    // 1.
    for (int64_t k = 1; k <= static_cast<int64_t>(activated.len()); ++k) list.push_back(activated.get(k));
    // An empty list ends the chain.
    if (list.empty()) return;
    // Each entry is itself a list whose first element is the pet's entry number; entries with
    // equal numbers keep their order.
    std::ranges::stable_sort(list, {}, [](const Value& e) { return e.get(1).toInteger(); });
    Value rest = Value::table();
    for (size_t k = 1; k < list.size(); ++k) rest.push(list[k]);
    if (auto* linkage = WngMrg::getInstance()->getWindow<PetLinkageFrame>("PetLinkageFrame")) {
        linkage->setReturnType(PetLinkageFrame::kChain);
        linkage->showWithPetEntry(list.front().get(1).toInteger(), 0);
    }
    pets->setActivatedList(rest);
}

// ---- refresh

void AwakePreviewFrame::refresh() {
    // Without a config row nothing is redrawn. The model needs only this row, so it appears even
    // when the pet's record is missing and the rest is left as it was.
    const Value config = GetDataRow("PetConfig", petEntry);
    if (!config.isTable()) return;
    showModel(config);
    // Another player's record counts only if both the type and the record were set; otherwise the
    // player's own pet is looked up by petId.
    const Value pet = ownType == 2 && otherPet.isTable() ? otherPet : PetSystem::getInstance()->getPetInfo(petId);
    if (!pet.isTable()) return;

    const Value rows = GetDataRow("PetAwakeAdvanceConfig", petEntry);
    // Stage 0 is a pet not yet awakened. Rows count from 1, so it has no current row, and a
    // negative value is treated as 0.
    const int64_t stage = std::max<int64_t>(0, pet.get("activeLevel").toInteger());
    const Value current = stage >= 1 ? rows.get(stage) : Value();
    const Value next = rows.get(stage + 1);
    if (!next.isTable())
        Log::Error("AwakePreviewFrame: pet %d has no awakening row after stage %d; shown as fully awakened",
                   petEntry.toInteger(), stage);
    // The top is reached when there is no next row or when the next row is marked ultimate. With
    // stage 2 and row 3 marked, the pet counts as complete and row 2 supplies the effects shown.
    fullyAwakened = !next.isTable() || next.get("ultimate").toInteger() == 1;

    shownLevel = pet.get("level").toInteger();
    levelNeed = fullyAwakened ? 0 : next.get("level").toInteger();
    for (const char* name : {"separator", "levelNeed"})
        if (ui::Control* c = mElemList[name]) c->setVisible(!fullyAwakened);
    if (ui::Control* need = mElemList["levelNeed"]; need && !fullyAwakened) {
        need->setTitle(Localize_cns("PET_AWAKE_LEVEL_NEED") + "Lv " + std::to_string(levelNeed));
        // The required level itself is enough: with 30 needed, level 29 is red and level 30 cyan,
        // matching the test for the button in fillStrip.
        need->setTitleColor(ui::colorByName(shownLevel < levelNeed ? "red" : "cyan"));
    }
    if (ui::Control* level = mElemList["levelLabel"]) level->setTitle("LV  " + std::to_string(shownLevel));
    if (ui::Control* name = mElemList["nameLabel"]) {
        name->setTitle(pet.get("name").toString());
        name->setTitleColor(ui::colorByName(pet_look::quality(config.get("Quality").toInteger()).color));
    }
    // These two come last because they read fullyAwakened, shownLevel and levelNeed set above.
    fillColumns(pet, current, next);
    fillStrip(pet, next);
}

void AwakePreviewFrame::showModel(const Value& config) {
    // Armed before the action starts, so that its end is not missed.
    attackFlag = true;
    auto* model = dynamic_cast<Player*>(model_.get());
    auto* viewer = elem<ui::ActorViewer>("actorView");
    // The model is reused by later refreshes while the frame is shown. The listener is added only
    // when the model is made; adding it on each refresh would deliver every notice several times.
    if (!model) {
        model = Player::New();
        model_ = ObjectRef(model);
        model->addAnimListener({this, [](Object* self, const std::string& notice) {
                                    static_cast<AwakePreviewFrame*>(self)->onModelNotice(notice);
                                }});
    }
    model->loadModel(config.get("Model").toString());
    // The attack plays once: its end turns the model to idle.
    if (openType == 2) model->changeAction(config.get("action").toString(), 1, false);
    else model->changeAction("idle", 1, true);
    model->setDirection(petDir);
    if (viewer) model->enterViewer(viewer);
    model->setViewerPos(0, 0);
}

// Before the top, the left column shows the present stage and the right one the next as a preview:
// stage 1 stands beside stage 2. At the top the left column and the arrow disappear, and the right
// column moves to the middle with the present stage.
void AwakePreviewFrame::fillColumns(const Value& pet, const Value& current, const Value& next) {
    const int64_t stage = std::max<int64_t>(0, pet.get("activeLevel").toInteger());
    for (const char* name : {"leftTitle", "leftNoEffect", "arrow"})
        if (ui::Control* c = mElemList[name]) c->setVisible(!fullyAwakened);
    const float rightX = fullyAwakened ? kMiddleX : kRightX;
    if (ui::Control* title = mElemList["rightTitle"]) {
        title->setPos(rightX, kColumnY);
        title->setTitle(fullyAwakened ? format(Localize_cns("AWAKE_STAGE"), stage)
                                      : format(Localize_cns("AWAKE_STAGE"), stage + 1) + Localize_cns("PREVIEW"));
    }
    // The position is set on every refresh, not just at the top, since the same controls may have
    // been centred for a pet shown before.
    for (int k = 1; k <= kLines; ++k)
        if (ui::Control* line = mElemList[lineName("right", k)]) line->setPos(rightX, line->pos().y);
    if (ui::Control* left = mElemList["leftTitle"])
        left->setTitle(stage == 0 ? Localize_cns("PET_INIT_STATE") : format(Localize_cns("AWAKE_STAGE"), stage));
    // Made visible along with the left column, so from stage 1 on an empty text is what removes
    // the note.
    if (ui::Control* none = mElemList["leftNoEffect"]) none->setTitle(stage == 0 ? Localize_cns("HAVE_NO_EFFECT") : "");
    // A nil effect hides all lines of the column, which is what stage 0 and the hidden left column
    // need.
    fillLines("left", !fullyAwakened && stage >= 1 ? current.get("effect") : Value());
    fillLines("right", fullyAwakened ? current.get("effect") : next.get("effect"));
}

void AwakePreviewFrame::fillLines(const std::string& column, const Value& effect) {
    // Effects beyond kLines are not shown; an effect that is no table counts as having none.
    const int n = std::min(kLines, static_cast<int>(effect.isTable() ? effect.len() : 0));
    for (int k = 1; k <= kLines; ++k) {
        ui::Control* line = mElemList[lineName(column, k)];
        if (!line) continue;
        // Unused lines are hidden again, because a previous stage or pet may have filled more of
        // them.
        line->setVisible(k <= n);
        if (k > n) continue;
        // Each effect is a pair: the attribute's name key first, its value second.
        const Value pair = effect.get(k);
        line->setTitle(pet_equip_text::attributeName(pair.get(1).toString()) + "+" +
                       pet_equip_text::awakeValueText(pair.get(2).toNumber()));
    }
}

void AwakePreviewFrame::fillStrip(const Value& pet, const Value& next) {
    (void)pet;
    // Cleared first, so that a slot left empty below cannot be tapped for a piece from an earlier
    // fill.
    targets = {};
    ItemSystem* items = ItemSystem::getInstance();
    // Counts slots whose piece is held. A slot without a required piece is skipped and adds
    // nothing, so the awakening is offered only if all six slots name a piece and each is held.
    int held = 0;
    for (int p = 1; p <= 6; ++p) {
        const std::string s = slotName(p);
        if (ui::Control* make = mElemList[s + "_make"]) make->setVisible(false);
        // Only the first alternative listed for the part is used; it holds the item's entry and
        // then its quality.
        const Value first = fullyAwakened ? Value() : next.get("equip").get(p).get(1);
        for (const char* part : {"_frame", "_quality", "_icon"})
            if (ui::Control* c = mElemList[s + part]) c->setVisible(first.isTable());
        if (ui::Control* gou = mElemList[s + "_gou"]) gou->setVisible(false);
        if (!first.isTable()) continue;
        const SlotTarget target{first.get(1).toInteger(), first.get(2).toInteger()};
        targets[static_cast<size_t>(p - 1)] = target;
        if (ui::Control* quality = mElemList[s + "_quality"]) quality->setImage(equip_look::frame(target.quality));
        const bool has = items->ItemCount(target.entry, target.quality, "equal") > 0;
        if (ui::Control* icon = mElemList[s + "_icon"]) {
            icon->setImage("item_" + GetDataRow("ItemConfig", target.entry).get("Icon").toString());
            icon->setEnabled(has);
        }
        if (ui::Control* gou = mElemList[s + "_gou"]) gou->setVisible(has);
        if (has) {
            ++held;
        } else if (ui::Control* make = mElemList[s + "_make"]) {
            // The make note concerns pieces not held, and appears if the answer has something
            // under the gold or the orange quality.
            const Value codes = items->checkMakeByID(target.entry);
            make->setVisible(codes.isTable() && (!codes.get(opEquipQuality::Gold).isNil() ||
                                                 !codes.get(opEquipQuality::Orange).isNil()));
        }
    }
    // Another player's pet is read-only: its awakening is not offered.
    const bool offered = !fullyAwakened && held == 6 && shownLevel >= levelNeed && !(ownType == 2 && otherPet.isTable());
    layoutButtons(offered);
    if (ui::Control* max = mElemList["maxText"]) max->setVisible(fullyAwakened);
    if (auto* tips = elem<ui::RichDisplayer>("tipsLine")) {
        tips->clear();
        // The line was cleared just before because addText appends; otherwise each refresh would
        // add the tip once more.
        if (!fullyAwakened)
            tips->addText(XmlConverter::parseText("#GANTANHAO" + Localize_cns("AWAKE_TIPS"),
                                                  {.default_color = "navajowhite", .defalut_font = "ht_20_lc"}));
        tips->setVisible(!fullyAwakened);
    }
}

// Keeps the button, its light and the return button in step: the light plays only while the
// awakening is offered, and the return button moves aside to make room or goes back to the middle.
void AwakePreviewFrame::layoutButtons(bool offered) {
    if (ui::Control* button = mElemList["awakeBtn"]) button->setVisible(offered);
    if (auto* light = elem<ui::AnimBox>("awakeLight")) {
        light->setVisible(offered);
        if (offered) light->play(true);
        else light->stop();
    }
    if (ui::Control* back = mElemList["return_btn"]) back->setPos(offered ? kReturnAsideX : kReturnMiddleX, kButtonY);
}

}  // namespace rpg
