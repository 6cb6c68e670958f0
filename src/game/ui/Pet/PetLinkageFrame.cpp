/*
 * Lays out the window as a flat control list, then fills it from the pet records on each show.
 * Callers enter through showWithPetEntry or runChainStep, which set petEntry before the window is
 * shown, because onShow reads it in both refreshes. Closing runs the other way: a close tap starts
 * the out slide, the end of that slide hides the window, and onHide may start the next chain step.
 * The tap handlers find what was tapped by control name, through headMap for pets and through
 * gemPart names for stone slots.
 */
#include "game/ui/Pet/PetLinkageFrame.h"

#include <algorithm>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/GemSlots.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/Pet/PetLinkageFrameRow.h"

namespace rpg {

namespace {

using T = ui::ControlType;
// The slot background is 24 points larger than the frame, so shifting it 12 points up and left
// centres the frame on it.
constexpr float kGemFrame = 88, kGemBg = 112, kGemY = 24, kMarkH = 20;
constexpr float kStripY = 500, kStripH = 230;

// Turns a window slot, 1 to kGemSlots, into the key under which magicStoneActiveList holds that
// slot's value.
int gemSubtype(int slot) { return gem_slots::subtypeOf(slot); }

}  // namespace

// Each parent stands in the list ahead of the controls that name it. Picture controls that cover a
// tap area pass touches through, so the pet's head and frame leave the tap to petHeadBtn.
WindowDesc PetLinkageFrame::describe() {
    WindowDesc d{
        .path = "Pet/PetLinkageFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Window, .name = "stateWnd", .x = 38, .y = 86, .w = 564, .h = 120},
            {.index_type = T::ImageBox, .name = "petFrame", .parent = "stateWnd", .x = 0, .y = 10, .w = 94, .h = 94,
             .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = "petHead", .parent = "stateWnd", .x = 0, .y = 10, .w = 94, .h = 94,
             .touchPassThrough = true},
            {.index_type = T::Window, .name = "petHeadBtn", .parent = "stateWnd", .x = 0, .y = 10, .w = 94, .h = 94,
             .event_name = ui::UiEvent::Click, .fun_index = &PetLinkageFrame::onIconClick},
            {.index_type = T::Label, .name = "curLevel", .parent = "stateWnd", .x = 110, .y = 10, .w = 454, .h = 40,
             .title = "", .font = "ht_24_lc_stroke_ublack", .color = "peachpuff"},
            {.index_type = T::Label, .name = "effectStrip", .parent = "stateWnd", .x = 110, .y = 56, .w = 454,
             .h = 44, .scale_image = "tiaoDi"},
            {.index_type = T::RichDisplayer, .name = "curEffect", .parent = "stateWnd", .x = 120, .y = 64, .w = 440,
             .h = 30},
            {.index_type = T::Window, .name = "conditionWnd", .x = 38, .y = 216, .w = PetLinkageFrameRow::kWidth,
             .h = 270},
        },
    };
    // The empty prefix gives the row plain names such as "friend1Btn". refreshFrame must pass the
    // same empty prefix to reset and fill, or they would not find these controls.
    for (ElemInfo& e : PetLinkageFrameRow::controls("", "conditionWnd", &PetLinkageFrame::onIconClick))
        d.controls.push_back(e);
    // The tip line starts at y 186, clear of the friend cells, whose stage labels end at 48 + 94 +
    // 2 + 26 = 170.
    const std::vector<ElemInfo> tips = {
        {.index_type = T::Label, .name = "tanHao", .parent = "conditionWnd", .x = 0, .y = 186, .w = 30, .h = 30,
         .scale_image = "tanHao"},
        {.index_type = T::RichDisplayer, .name = "friendTips", .parent = "conditionWnd", .x = 36, .y = 186, .w = 528,
         .h = 80},
        {.index_type = T::Label, .name = "gemStrip", .x = 45, .y = kStripY, .w = kStripWidth, .h = kStripH,
         .scale_image = "tiaoDi2"},
    };
    d.controls.insert(d.controls.end(), tips.begin(), tips.end());
    // Slot parts are created at x 0 with their final y. onRefreshPetGem later sets x only, since
    // it depends on how many slots are shown.
    for (int i = 1; i <= kGemSlots; ++i) {
        const std::vector<ElemInfo> slot = {
            {.index_type = T::Label, .name = gemPart(i, "Bg"), .parent = "gemStrip", .x = 0, .y = kGemY - 12,
             .w = kGemBg, .h = kGemBg, .scale_image = "geZiDi"},
            {.index_type = T::ImageBox, .name = gemPart(i, "Frame"), .parent = "gemStrip", .x = 0, .y = kGemY,
             .w = kGemFrame, .h = kGemFrame},
            {.index_type = T::Button, .name = gemPart(i, "Icon"), .parent = "gemStrip", .x = 0, .y = kGemY,
             .w = kGemFrame, .h = kGemFrame, .event_name = ui::UiEvent::MouseUp,
             .fun_index = &PetLinkageFrame::onOpenItemTips},
            {.index_type = T::Label, .name = gemPart(i, "Suo"), .parent = "gemStrip", .x = 0, .y = kGemY + 3,
             .w = 82, .h = 82, .scale_image = "weiKaiFangSuo", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = gemPart(i, "LockText"), .parent = "gemStrip", .x = 0,
             .y = kGemY + 30, .w = 80, .h = 50, .touchPassThrough = true},
            {.index_type = T::Label, .name = gemPart(i, "Mark"), .parent = "gemStrip", .x = 0,
             .y = kGemY + kGemFrame - kMarkH, .w = kGemFrame, .h = kMarkH, .titleKey = "PET_EQUIPMENT_TIPS6",
             .font = "ht_18_cc_stroke_ublack", .color = "lime", .touchPassThrough = true},
        };
        d.controls.insert(d.controls.end(), slot.begin(), slot.end());
    }
    // Both buttons cover the same rectangle. While the stone function is closed, gemBtn is
    // disabled and lets touches through, so the tap lands on gemTipBtn, which explains when the
    // function opens.
    const std::vector<ElemInfo> buttons = {
        {.index_type = T::Button, .name = "gemTipBtn", .parent = "gemStrip", .x = 200, .y = 150, .w = 150, .h = 64,
         .event_name = ui::UiEvent::MouseUp, .fun_index = &PetLinkageFrame::onGemBtnTips},
        {.index_type = T::Button, .name = "gemBtn", .parent = "gemStrip", .x = 200, .y = 150, .w = 150, .h = 64,
         .titleKey = "GEN_TIPS30", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu3",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &PetLinkageFrame::onOpenGem},
    };
    d.controls.insert(d.controls.end(), buttons.begin(), buttons.end());
    return d;
}

// ---- life

void PetLinkageFrame::onLoad() {
    // The template supplies the controls that describe does not list, such as "title" and
    // "return", so this comes before they are looked up below.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    // Over the pet screen, which stands in the top layer.
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("PET_LINKAGE_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &PetLinkageFrame::onClickClose, this);
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &PetLinkageFrame::onClickClose, this);
    createControls();
    // friendTips is one of the described controls, so it is looked up after createControls. Its
    // text does not depend on the pet and is written just once per load.
    if (auto* tips = elem<ui::RichDisplayer>("friendTips"))
        tips->addText(XmlConverter::parseText(Localize_cns("PET_FRIENDSHIP_TIPS"),
                                              {.default_color = "ublack", .defalut_font = "ht_20_lc"}));
    // hideWnd is the end action of the out slide, so closing hides the window when the slide has
    // finished and not at the tap.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

// The slide actions act on the root frame, so they are deleted with the window's unload.
void PetLinkageFrame::onUnLoad() { slides_.drop(); }

void PetLinkageFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refreshFrame();
    onRefreshPetGem();
}

// The chain step comes last because it shows this same window again. Run any earlier, the rest of
// the hide would act on the newly shown pet.
void PetLinkageFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
    if (returnType == kChain) runChainStep();
}

// ---- operations

void PetLinkageFrame::showWithPetEntry(int64_t entry, int64_t stage) {
    // Both fields are set before showWnd, as onShow draws from petEntry.
    petEntry = entry;
    aheadStage = stage;
    showWnd();
}

// Takes the activated pet with the lowest entry, shows it and stores the others for the next hide.
// With entries 30, 10 and 20 it shows 10 and stores 20 and 30; the next hide shows 20, the one
// after it 30.
void PetLinkageFrame::runChainStep() {
    PetSystem* pets = PetSystem::getInstance();
    std::vector<Value> records;
    if (const Table* list = pets->getActivatedList().tablePtr())
        for (const auto& [unused, record] : *list) records.push_back(record);
    // An empty list ends the chain: nothing is shown and returnType is left as it is.
    if (records.empty()) return;
    // Field 1 of a record is the pet's entry. The stable sort keeps records with the same entry in
    // list order, and each of them gets its own step.
    std::ranges::stable_sort(records, {}, [](const Value& r) { return r.get(1).toInteger(); });
    Value rest = Value::table();
    for (size_t i = 1; i < records.size(); ++i) rest.push(records[i]);
    // Marks the window as part of the chain, so that hiding this pet comes back here for the next
    // one.
    setReturnType(kChain);
    showWithPetEntry(records.front().get(1).toInteger(), 0);
    // Leaves out the record just shown. After the last pet this stores an empty table, which stops
    // the following step.
    pets->setActivatedList(rest);
}

// ---- handlers

void PetLinkageFrame::onClickClose(const Value&) { slides_.slideOut(); }

// Serves the pet's own head as well as the friend overlays. headMap holds the entry for each
// tappable name of the current draw, and a name it lacks is ignored.
void PetLinkageFrame::onIconClick(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    auto it = headMap.find(tapped->name());
    if (it == headMap.end()) return;
    DisplayPetInfoFrame::showCard(pet_records::PetCardRecord(it->second, true));
}

// Finds the slot by comparing the tapped name with "gemIcon1" to "gemIcon4", then reads the slot's
// value afresh from the pet's record.
void PetLinkageFrame::onOpenItemTips(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    for (int i = 1; i <= kGemSlots; ++i) {
        if (tapped->name() != gemPart(i, "Icon")) continue;
        const Value value = PetSystem::getInstance()->getPetInfoEntry(petEntry).get("magicStoneActiveList").get(
            gemSubtype(i));
        // A locked or empty slot holds a status instead of a stone, so a tap on it opens nothing.
        if (gem_slots::isStone(value)) gem_slots::showStoneTips(gem_slots::firstStoneOf(value.toInteger()));
        return;
    }
}

void PetLinkageFrame::onOpenGem(const Value&) {
    // The entry is copied before the other window is shown, so that window gets the pet that was
    // tapped even if petEntry changes meanwhile, as a chain step changes it.
    const int64_t entry = petEntry;
    pushShowWnd("GemInlayFrame", true);
    WngMrg::getInstance()->callWindow("GemInlayFrame", "setPetEntry", Value(entry));
}

// Tells the player which campaign stage opens the stone function, by finding the stage whose
// funcIndex resolves to that function.
void PetLinkageFrame::onGemBtnTips(const Value&) {
    const Value func = GetDataRow("FuncInfoConfig", GuideFuncDefine::FIELD_FUNC_MODAOSHI);
    // Stage id 1000 is the fallback when no campaign row names the function.
    Value stageId = 1000;
    if (const Table* stages = GetDataTable("CampaignConfig").tablePtr())
        for (const auto& [id, row] : *stages)
            if (GuideSystem::FuncIdByName(row.get("funcIndex").toString()) == GuideFuncDefine::FIELD_FUNC_MODAOSHI) {
                stageId = row.get("Id");
                break;
            }
    const Value stage = GetDataRow("CampaignConfig", stageId);
    // Both names go into the message, so without either row no tip is shown.
    if (!func.isTable() || !stage.isTable()) return;
    MsgSystem::getInstance()->AddTagTips(
        format(Localize_cns("GUIDE_TIPS_XIAYIGONGNENG"), func.get("name"), stage.get("indexName")));
}

// ---- refresh

void PetLinkageFrame::refreshFrame() {
    // Old names must go first: an overlay that the new pet does not use would otherwise still lead
    // to the previous pet's friend.
    headMap.clear();
    // fill touches only the cells it needs. Going from a pet with five friends to one with two,
    // cells 3 to 5 would stay visible without this reset.
    PetLinkageFrameRow::reset(mElemList, "");
    const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(petEntry);
    if (ui::Control* c = mElemList["petHead"]) c->setImage(head);
    if (ui::Control* c = mElemList["petFrame"]) c->setImage(frame);
    headMap["petHeadBtn"] = petEntry;
    const int64_t current = PetSystem::getInstance()->getPetInfoEntry(petEntry).get("linkageLevel").toInteger();
    // The condition area shows the level to reach next. At level 0 with a row for level 1 the
    // target is 1; at the top level, where no next row exists, it stays at the current level.
    const int64_t target = pet_records::LinkageRow(petEntry, current + 1).isTable() ? current + 1 : current;
    PetLinkageFrameRow::fill(mElemList, "", petEntry, target, pet_records::LinkageFriendsOwned(petEntry, target),
                             headMap);
    // Level 0 has a text of its own and no effect yet, so the effect line and its strip are hidden
    // below.
    if (ui::Control* line = mElemList["curLevel"])
        line->setTitle(current == 0 ? Localize_cns("FRIENDSHIP_LEVEL_ZERO")
                                    : format(Localize_cns("FRIENDSHIP_LEVEL"), current));
    for (const char* name : {"effectStrip", "curEffect"})
        if (ui::Control* c = mElemList[name]) c->setVisible(current != 0);
    if (auto* effect = elem<ui::RichDisplayer>("curEffect")) {
        effect->clear();
        if (current != 0)
            effect->addText(XmlConverter::parseText(pet_records::LinkageEffectLine(petEntry, current),
                                                    {.default_color = "navajowhite", .defalut_font = "ht_20_lc"}));
    }
}

// Redraws the stone area and fits the window to it. A slot whose value is nil is left out, the
// others close up and are centred, and with none at all the window shrinks to kShortHeight.
void PetLinkageFrame::onRefreshPetGem() {
    const Value slots = PetSystem::getInstance()->getPetInfoEntry(petEntry).get("magicStoneActiveList");
    const bool open = GuideSystem::getInstance()->isFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI);
    if (ui::Control* button = mElemList["gemBtn"]) {
        // Enabling and touch pass-through are switched together: a closed function needs the tap
        // to fall through to gemTipBtn.
        button->setEnabled(open);
        button->setTouchPassThrough(!open);
    }
    std::vector<int> shown;
    for (int i = 1; i <= kGemSlots; ++i) {
        const Value value = slots.get(gemSubtype(i));
        // This also hides the slot's mark, so it has to run before the marks are set at the end.
        setPetGem(i, !value.isNil(), value);
        if (!value.isNil()) shown.push_back(i);
    }
    const int c = static_cast<int>(shown.size());
    const float height = c > 0 ? kHeight : kShortHeight;
    mRootFrame->setSize(kWidth, height);
    if (ui::Control* bg = mElemList["bg"]) bg->setSize(kWidth, height);
    for (const char* name : {"gemStrip", "gemBtn", "gemTipBtn"})
        if (ui::Control* control = mElemList[name]) control->setVisible(c > 0);
    for (int k = 1; k <= c; ++k) {
        const int i = shown[static_cast<size_t>(k - 1)];
        // Centres c steps of 120 in the 550-point strip, with each frame 20 points into its step.
        // For c = 2 the first x is (550 - 240) / 2 + 20 = 175 and the second 295; for c = 4 they
        // run 55, 175, 295, 415.
        const float x = (kStripWidth - kGemStep * c) / 2 + 20 + kGemStep * (k - 1);
        // The offsets keep the parts aligned with the frame: the larger background starts 12
        // points earlier, and the 82-point lock sits 3 points inside the 88-point frame.
        const std::pair<const char*, float> places[] = {{"Bg", x - 12}, {"Frame", x},   {"Icon", x},
                                                        {"Suo", x + 3}, {"LockText", x + 5}, {"Mark", x}};
        for (const auto& [what, at] : places)
            if (ui::Control* part = mElemList[gemPart(i, what)]) part->setPos(at, part->pos().y);
    }
    // Keeps the return button 120 points above the foot: y 725 at full height, 500 at the short
    // one.
    if (ui::Control* back = mElemList["return"]) back->setPos(back->pos().x, height - kCloseAboveFoot);
    const Value usable = GuideSystem::getInstance()->checkPetCanUseGem(petEntry).second;
    if (const Table* keys = usable.tablePtr())
        for (const auto& [key, unused] : *keys) {
            // The keys are item subtypes counted from ITEM_TYPE_MAGIC_STONE_BEGIN, so that value
            // gives slot 1 and the value three above it slot 4. Keys outside the four slots are
            // skipped.
            const int64_t slot = key.toInteger() - opItemSubType::ITEM_TYPE_MAGIC_STONE_BEGIN + 1;
            if (slot < 1 || slot > kGemSlots) continue;
            // A usable stone marks its slot only if the slot itself is shown; otherwise the mark
            // would stand alone at an old position.
            if (ui::Control* mark = mElemList[gemPart(static_cast<int>(slot), "Mark")])
                mark->setVisible(!slots.get(gemSubtype(static_cast<int>(slot))).isNil());
        }
}

// Draws one slot from its value, which is a stone, the UnActive status or another status. Lock,
// lock text and mark are hidden first, so nothing remains from the previous pet, and only the
// UnActive case brings the lock and its text back.
void PetLinkageFrame::setPetGem(int slot, bool shown, const Value& value) {
    for (const char* what : {"Bg", "Frame", "Icon"})
        if (ui::Control* c = mElemList[gemPart(slot, what)]) c->setVisible(shown);
    for (const char* what : {"Suo", "LockText", "Mark"})
        if (ui::Control* c = mElemList[gemPart(slot, what)]) c->setVisible(false);
    if (!shown) return;
    ui::Control* frame = mElemList[gemPart(slot, "Frame")];
    ui::Control* icon = mElemList[gemPart(slot, "Icon")];
    if (gem_slots::isStone(value)) {
        const gem_slots::StoneLook look = gem_slots::lookOf(value.toInteger());
        if (frame) frame->setImage(look.frame);
        if (icon) icon->setImage(look.icon);
        return;
    }
    if (frame) frame->setImage("kuang_1");
    if (icon) icon->setImage("");
    // Any other status is a slot without a stone that is not locked, and the plain frame is enough
    // for it.
    if (value.toInteger() != opPetMagicStoneStatus::UnActive) return;
    // The level at which this slot opens depends on the pet as well as the slot, so it is looked
    // up here and written over the lock.
    const int64_t level = gem_slots::lockLevel(petEntry, gemSubtype(slot));
    if (ui::Control* lock = mElemList[gemPart(slot, "Suo")]) lock->setVisible(true);
    if (auto* text = elem<ui::RichDisplayer>(gemPart(slot, "LockText"))) {
        text->clear();
        text->addText(XmlConverter::parseText(format(Localize_cns("GEN_TIPS29"), level),
                                              {.default_color = "oldlace", .defalut_font = "ht_18_lc_stroke_ublack"}));
        text->setVisible(true);
    }
}

}  // namespace rpg
