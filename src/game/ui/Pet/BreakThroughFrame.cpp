/*
 * Shows a pet's current break-through level beside the next one with its cost, and sends the
 * request once the cost can be paid. setPetEntry has to come before the window is shown: onShow
 * calls refresh, which draws the model and name and goes on to refreshLevel and refreshCost.
 * refreshCost fills materials and coinsNeeded, and the click handlers judge by those stored
 * values. While the window is shown, an item update redraws just the cost, and the success event
 * plays the pet's action and redraws the level.
 */
#include "game/ui/Pet/BreakThroughFrame.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Common/MaterialSlot.h"
#include "game/ui/Common/PetEquipLooks.h"
#include "game/ui/Common/PetNumberText.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kW = DESIGN_WIDTH, kH = DESIGN_HEIGHT;
// Six lines fit into a column: the last starts at 45 + 5 * 35 = 220 and is 32 high, so it ends at
// 252 of the 255.
constexpr float kColumnY = 365, kColumnW = 260, kColumnH = 255, kLineH = 35;
// The parts are stacked by fixed numbers: the columns end at 365 + 255 = 620, the cost area runs
// from 625 to 885 and the buttons start at 890. Making one taller means moving those below it.
constexpr float kCostY = 625, kGridY = 35, kGridH = 140;
constexpr int64_t kAlwaysPlainTip = 18000;

// For these pets refreshCost shows a tip of their own and onMaterialClick gives a message instead
// of opening the guide. The break-through itself is not barred to them.
constexpr int64_t kSpecialPets[] = {18006, 18011, 18030, 18031, 18032, 18033, 18034,
                                    18043, 18044, 18045, 18046, 18047, 18048};
// The attributes whose values are fractions, shown as percentages.
constexpr const char* kDecimalAttributes[] = {"critdamage", "critdadec", "speed", "fireadd"};

bool isDecimal(const std::string& name) {
    return std::ranges::find(kDecimalAttributes, name) != std::end(kDecimalAttributes);
}

// One bonus line: the attribute's name, "+" and its value (a fraction as a percentage, anything
// else as its whole-number part).
std::string bonusLine(const std::string& name, double value) {
    // trunc cuts toward zero, so 12.9 is shown as 12 and not rounded up to 13.
    const std::string shown = isDecimal(name) ? pet_text::percent(value) : pet_text::plain(std::trunc(value));
    return PetSystem::getInstance()->getName(abilityNameToIndex(name)) + "+" + shown;
}

ElemInfo column(const std::string& name, float x) {
    return {.index_type = T::Window, .name = name, .x = x, .y = kColumnY, .w = kColumnW, .h = kColumnH,
            .scale_image = "tips"};
}
}  // namespace

bool BreakThroughFrame::isSpecialPet(int64_t entry) {
    return std::ranges::find(kSpecialPets, entry) != std::end(kSpecialPets);
}

WindowDesc BreakThroughFrame::describe() {
    const std::string button = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = "bgFrame", .x = 0, .y = 0, .w = kW, .h = kH, .scale_image = "JGGtongYongHeiDi"},
        {.index_type = T::Label, .name = "title", .x = 170, .y = 20, .w = 300, .h = 60, .titleKey = "PET_BREAK_THROUGH",
         .font = "ht_30_cc_stroke_saddlebrown", .color = "white"},
        {.index_type = T::ActorViewer, .name = "actorView", .x = 170, .y = 80, .w = 300, .h = 240,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "petName", .x = 170, .y = 320, .w = 300, .h = 40,
         .font = "ht_26_cc_stroke_black", .color = "white"},
        column("curCol", 20),
        column("nextCol", 360),
        {.index_type = T::Label, .name = "arrow", .x = 290, .y = 465, .w = 60, .h = 60, .scale_image = "jianTou_you"},
    };
    for (const char* col : {"curCol", "nextCol"}) {
        // refreshLevel and fillColumn build the same names again to find these controls, for
        // example nextCol_line3, so the naming must change in all places together.
        const std::string prefix = col;
        c.push_back({.index_type = T::Label, .name = prefix + "_level", .parent = prefix, .x = 0, .y = 5, .w = kColumnW,
                     .h = 36, .font = "ht_24_cc_stroke_black", .color = "orange"});
        for (int k = 1; k <= kLines; ++k)
            c.push_back({.index_type = T::RichDisplayer, .name = prefix + "_line" + std::to_string(k), .parent = prefix,
                         .x = 20, .y = 45 + static_cast<float>(k - 1) * kLineH, .w = kColumnW - 40, .h = 32,
                         .font = "ht_20_lc", .visible = false});
    }
    // The notice at y 720 lies within the cost area's 625 to 885. That works because refreshLevel
    // shows at most one of the two at a time.
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Window, .name = "costArea", .x = 0, .y = kCostY, .w = kW, .h = 260},
        {.index_type = T::Label, .name = "costTitle", .parent = "costArea", .x = 170, .y = 0, .w = 300, .h = 30,
         .titleKey = "BREAK_THROUGH_COST", .font = "ht_22_cc", .color = "navajowhite"},
        {.index_type = T::ScrollWidget, .name = "grid", .parent = "costArea", .x = 0, .y = kGridY, .w = kW, .h = kGridH},
        {.index_type = T::Label, .name = "hideTip", .parent = "costArea", .x = 120, .y = 172, .w = 400, .h = 24,
         .titleKey = "HIDE_PET_TIPS", .font = "ht_20_cc", .color = "orange", .scale_image = "fenGeXian"},
        {.index_type = T::RichDisplayer, .name = "coins", .parent = "costArea", .x = 20, .y = 197, .w = 600, .h = 34,
         .font = "ht_20_cc", .displayFlags = ui::TEXT_HCENTER},
        {.index_type = T::RichDisplayer, .name = "tipLine", .parent = "costArea", .x = 20, .y = 232, .w = 600, .h = 26,
         .font = "ht_20_cc", .displayFlags = ui::TEXT_HCENTER},
        {.index_type = T::RichDisplayer, .name = "notice", .x = 20, .y = 720, .w = 600, .h = 40, .font = "ht_24_cc",
         .displayFlags = ui::TEXT_HCENTER, .visible = false},
        {.index_type = T::Button, .name = "return_btn", .x = 60, .y = 890, .w = 150, .h = 60, .titleKey = "RETURN_TITLE",
         .font = button, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &BreakThroughFrame::onClickReturn},
        {.index_type = T::Button, .name = "break_btn", .x = 430, .y = 890, .w = 150, .h = 60, .titleKey = "BREAK_THROUGH",
         .font = button, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &BreakThroughFrame::onClickBreak},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "Pet/BreakThroughFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// ---- life

void BreakThroughFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    createControls();
    // Counts the material slots created in the current frame. A count left from an earlier load
    // would make refreshCost look for slots that the new frame does not have.
    slotsMade = 0;
    slides_.make(mRootFrame, this, &BreakThroughFrame::onSlideOutEnd);
}

void BreakThroughFrame::onUnLoad() {
    slides_.drop();
    slotsMade = 0;
}

void BreakThroughFrame::onShow() {
    BaseWnd::onShow();
    // Registered on show and removed in onHide with the same function and object, so a hidden
    // window does not react to either event.
    RegisterEvent(EventDefine::BREAK_THROUGH_SUCCESS, &BreakThroughFrame::onBreakSuccess, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &BreakThroughFrame::refreshCost, this);
    slides_.show();
    refresh();
}

void BreakThroughFrame::onHide() {
    UnRegisterEvent(EventDefine::BREAK_THROUGH_SUCCESS, &BreakThroughFrame::onBreakSuccess, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &BreakThroughFrame::refreshCost, this);
    slides_.hide();
    // The model lives only while the window is shown; the next refresh creates another.
    releaseModel();
    // Forgets an action that was still playing, so an end notice from the next model is not taken
    // for its end.
    attackFlag = false;
    BaseWnd::onHide();
}

// ---- operations

void BreakThroughFrame::setPetEntry(const Value& entry) { petEntry = entry; }
void BreakThroughFrame::back() { slides_.slideOut(); }
// Hides at once, without the slide-out of back and the popShowWnd that follows it.
void BreakThroughFrame::onCloseFrame() { hideWnd(); }
void BreakThroughFrame::onClickReturn(const Value&) { back(); }
void BreakThroughFrame::onSlideOutEnd() { popShowWnd(); }

// ---- the model

void BreakThroughFrame::showModel(const Value& config) {
    auto* model = dynamic_cast<Player*>(model_.get());
    // An existing model is reused and only loads its new look. The listener is added at creation
    // alone, so repeated refreshes do not make one notice arrive several times.
    if (!model) {
        model = Player::New();
        model_ = ObjectRef(model);
        model->addAnimListener({this, [](Object* self, const std::string& notice) {
                                    static_cast<BreakThroughFrame*>(self)->onModelNotice(notice);
                                }});
    }
    model->loadModel(config.get("Model").toString());
    model->changeAction("idle", 1, true);
    model->setDirection(0);
    if (auto* viewer = elem<ui::ActorViewer>("actorView")) model->enterViewer(viewer);
    model->setViewerPos(0, 0);
}

void BreakThroughFrame::releaseModel() {
    if (auto* model = dynamic_cast<Player*>(model_.get())) {
        // The model leaves the viewer before it is deleted, so the viewer is not left with a
        // deleted actor.
        if (auto* viewer = elem<ui::ActorViewer>("actorView")) model->leaveViewer(viewer);
        Delete(model);
    }
    model_ = ObjectRef();
}

void BreakThroughFrame::onModelNotice(const std::string& notice) {
    // Only the end of the action started by onBreakSuccess matters. An end notice that comes while
    // attackFlag is false is ignored, so idle is not restarted for nothing.
    if (notice != "end" || !attackFlag) return;
    attackFlag = false;
    if (auto* model = dynamic_cast<Player*>(model_.get())) model->changeAction("idle", 1, true);
}

// ---- refreshes

void BreakThroughFrame::refresh() {
    const Value config = GetDataRow("PetConfig", petEntry);
    showModel(config);
    if (ui::Control* name = mElemList["petName"]) {
        name->setTitle(config.get("Name").toString());
        name->setTitleColor(ui::colorByName(PetQualityColor(config.get("Quality").toInteger())));
    }
    refreshLevel();
}

// A level from the server at or above the pet's row count counts as the last level.
bool BreakThroughFrame::atLastLevel(const Value& pet) const {
    // The pet's table has one row per level, so its size is the highest level. With 10 rows, level
    // 9 can still go on and level 10 cannot. A pet without rows gives 0, which makes even level 0
    // the last.
    const Table* levels = GetDataRow("PetBreakConfig", petEntry).tablePtr();
    const int64_t last = levels ? static_cast<int64_t>(levels->size()) : 0;
    return pet.get("breakThroughLevel").toInteger() >= last;
}

void BreakThroughFrame::refreshLevel() {
    const Value pet = PetSystem::getInstance()->getPetInfoEntry(petEntry.toInteger());
    // A pet the hero does not own shows its model and name only, and nothing to pay.
    for (const char* name : {"curCol", "nextCol", "arrow", "costArea", "notice"})
        if (ui::Control* c = mElemList[name]) c->setVisible(pet.isTable() && std::string(name) != "notice");
    // Enabled here for any owned pet; further down it is disabled again at the last level.
    if (ui::Control* button = mElemList["break_btn"]) button->setEnabled(pet.isTable());
    if (!pet.isTable()) return;

    // A negative level from the server is treated as 0, which keeps the row numbers below at 1 or
    // more.
    const int64_t level = std::max<int64_t>(0, pet.get("breakThroughLevel").toInteger());
    const Value rows = GetDataRow("PetBreakConfig", petEntry);
    const bool last = atLastLevel(pet);
    const std::string stage = Localize_cns("JUEXING_JIE");
    if (ui::Control* c = mElemList["curCol_level"]) c->setTitle(std::to_string(level) + stage);
    if (ui::Control* c = mElemList["nextCol_level"]) c->setTitle(std::to_string(level + 1) + stage);
    // Second pass over the visibility: at the last level there is nothing to move on to or pay
    // for, so only the current column stays, together with the notice.
    for (const char* name : {"nextCol", "arrow", "costArea"})
        if (ui::Control* c = mElemList[name]) c->setVisible(!last);
    if (ui::Control* notice = mElemList["notice"]) {
        notice->setVisible(last);
        if (last) WriteRichText(notice, Localize_cns("CURENT_BREAK_THROUGH_LEVEL_TOO_HIGH"), "lime", "ht_24_cc");
    }
    if (ui::Control* button = mElemList["break_btn"]) button->setEnabled(!last);

    const int64_t rowCount = rows.isTable() ? static_cast<int64_t>(rows.tablePtr()->size()) : 0;
    // The level can exceed the table, so the row is capped while the heading keeps the server's
    // number: level 12 with 10 rows reads row 10. Level 0 has no row of its own and borrows the
    // attribute names of row 1 with zero values.
    if (level >= 1) fillColumn("curCol", rows.get(std::min(level, rowCount)).get("effect"), false);
    else fillColumn("curCol", rows.get(1).get("effect"), true);
    // The empty value passed at the last level has no pairs, so fillColumn hides all the lines of
    // the next column.
    if (!last) fillColumn("nextCol", rows.get(level + 1).get("effect"), false);
    else fillColumn("nextCol", Value(), false);
    refreshCost();
}

// The six lines of a column from a level's bonuses; `zero` shows the names with nothing gained.
void BreakThroughFrame::fillColumn(const std::string& column, const Value& effect, bool zero) {
    for (int k = 1; k <= kLines; ++k) {
        ui::Control* line = mElemList[column + "_line" + std::to_string(k)];
        // Each entry is a pair of attribute name and value. When a level has fewer pairs than
        // there are lines, the remaining lines are hidden, which also removes text from an earlier
        // refresh.
        const Value pair = effect.get(k);
        if (!line) continue;
        line->setVisible(pair.isTable());
        if (!pair.isTable()) continue;
        const std::string name = pair.get(1).toString();
        const std::string text =
            zero ? PetSystem::getInstance()->getName(abilityNameToIndex(name)) + "+" + (isDecimal(name) ? "0%" : "0")
                 : bonusLine(name, pair.get(2).toNumber());
        WriteRichText(line, text, "white", "ht_20_lc");
    }
}

void BreakThroughFrame::refreshCost(const Value&) {
    const Value pet = PetSystem::getInstance()->getPetInfoEntry(petEntry.toInteger());
    // Repeats the checks of refreshLevel because item updates call this method directly. Returning
    // here keeps the previous materials, which does no harm: the cost area is hidden and
    // onClickBreak stops on the same test.
    if (!pet.isTable() || atLastLevel(pet)) return;
    const int64_t level = std::max<int64_t>(0, pet.get("breakThroughLevel").toInteger());
    // A row holds the price of reaching its level, so a pet at level 3 pays what row 4 asks.
    const Value row = GetDataRow("PetBreakConfig", petEntry).get(level + 1);
    // Emptied first because this runs again on each item update and would otherwise append the
    // same materials once more.
    materials.clear();
    if (const Table* items = row.get("item").tablePtr())
        for (const auto& [k, triple] : *items)
            materials.push_back({triple.get(1).toInteger(), triple.get(2).toInteger(), triple.get(3).toInteger()});
    coinsNeeded = row.get("funds").toInteger();

    const int64_t cash = GetHeroProperty("store_cash").toInteger();
    WriteRichText(mElemList["coins"],
              "#little_space" + std::string(cash >= coinsNeeded ? "#nor" : "#red") + "#PRIZE_JINBI_33" +
                  std::to_string(coinsNeeded),
              "white", "ht_20_cc");

    const int64_t entry = petEntry.toInteger(), quality = GetDataRow("PetConfig", petEntry).get("Quality").toInteger();
    std::string tip;
    // The order decides: the single entry comes before the special list, and both come before the
    // quality. A quality outside the four named here leaves the tip text empty.
    if (entry == kAlwaysPlainTip) tip = Localize_cns("TU_PO_TIPS_QUAN");
    else if (isSpecialPet(entry)) tip = Localize_cns("TU_PO_TIPS_SPECIAL");
    else if (quality == opPetQuality::green || quality == opPetQuality::blue) tip = Localize_cns("TU_PO_TIPS_LV_LAN");
    else if (quality == opPetQuality::purple || quality == opPetQuality::gold) tip = Localize_cns("TU_PO_TIPS_ZI_JIN");
    WriteRichText(mElemList["tipLine"], "#GANTANHAO" + tip, "navajowhite", "ht_20_cc");

    const int n = static_cast<int>(materials.size());
    const int across = std::min(n, kPerRow);
    // Centres a full row: the width left after the slots and the gaps between them is split in
    // two. A shorter last row uses the same start, so its slots line up under those above.
    const float firstX = std::floor((kW - kSlotW * static_cast<float>(across) - kSlotGap * static_cast<float>(across - 1)) / 2);
    // Slots are created once and then reused, so the loop covers whichever is larger, the needed
    // or the made ones. With 5 made and 3 needed, slots 4 and 5 are hidden; with 7 needed, slots 6
    // and 7 are created.
    for (int k = 1; k <= std::max(n, slotsMade); ++k) {
        if (k > slotsMade) makeSlot(k);
        ui::Control* slot = mElemList[slotName(k)];
        if (!slot) continue;
        slot->setVisible(k <= n);
        if (k > n) continue;
        const Material& m = materials[static_cast<size_t>(k - 1)];
        // Slots count from 1, so k - 1 gives the column by remainder and the row by whole
        // division: slot kPerRow + 1 opens the second row at the left.
        slot->setPos(firstX + static_cast<float>((k - 1) % kPerRow) * (kSlotW + kSlotGap),
                     static_cast<float>((k - 1) / kPerRow) * kRowPitch);
        if (ui::Control* frame = mElemList[slotName(k) + "_quality"]) frame->setImage(equip_look::frame(m.quality));
        if (ui::Control* icon = mElemList[slotName(k) + "_icon"])
            icon->setImage("item_" + ItemSystem::getInstance()->getItemTemplateInfo(m.entry).get("Icon").toString());
        // Counted by entry alone, without the quality. onMaterialClick and onClickBreak count the
        // same way, so the colour shown agrees with what they decide.
        const int64_t held = ItemSystem::getInstance()->ItemCount(m.entry);
        WriteRichText(mElemList[slotName(k) + "_count"],
                  std::string(held < m.need ? "#red" : "#lime") + std::to_string(held) + "#rf/" +
                      std::to_string(m.need),
                  "white", "ht_20_cc");
    }
    if (auto* grid = elem<ui::ScrollArea>("grid")) {
        // Rounds up, so one slot beyond a full row adds a row. One row gives a height of 118, two
        // give kRowPitch + 118, and no material gives 0.
        const int rowsShown = (n + kPerRow - 1) / kPerRow;
        grid->setContentSize(kW, rowsShown > 0 ? static_cast<float>(rowsShown - 1) * kRowPitch + 118 : 0);
        // Runs on item updates too, so those also bring the grid back to its top.
        grid->scrollTo(0, 0);
    }
}

void BreakThroughFrame::makeSlot(int k) {
    const std::vector<ElemInfo> parts =
        materialSlotControls(slotName(k), "grid", kSlotW, &BreakThroughFrame::onMaterialClick, "ht_20_cc");
    ui_util::CreateElem(parts, mRootFrame, mElemList, this);
    // Correct only when slots are made one after another, as the loop in refreshCost does;
    // skipping a number would leave a gap counted as made.
    slotsMade = k;
}

// ---- handlers

void BreakThroughFrame::openGuide(const Value& topic) {
    item_guide::open(topic, Value::list({"SubordinateInfoFrame", "BreakThroughFrame"}));
}

void BreakThroughFrame::onMaterialClick(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    // The tapped control is a part inside the slot, so the slot and its number are found through
    // the parent.
    const ui::Control* slot = tapped ? tapped->parent() : nullptr;
    if (!slot) return;
    // Skips the three characters before the number in the slot's name. If no digits follow, atoi
    // gives 0, which the range check below rejects.
    const int k = std::atoi(slot->name().c_str() + 3);
    if (k < 1 || k > static_cast<int>(materials.size())) return;
    // Comes before the count, so a special pet gets this message even for a material that is
    // already held in full.
    if (isSpecialPet(petEntry.toInteger())) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("TU_PO_TIPS_SPECIAL"));
        return;
    }
    const Material& m = materials[static_cast<size_t>(k - 1)];
    if (ItemSystem::getInstance()->ItemCount(m.entry) >= m.need) return;
    const Value topic = Value::list({"item", m.entry, m.quality});
    // The window is hidden before the guide opens, unlike the coin shortage in onClickBreak, which
    // calls openGuide without hiding it first.
    hideWnd();
    openGuide(topic);
}

void BreakThroughFrame::onClickBreak(const Value&) {
    const Value pet = PetSystem::getInstance()->getPetInfoEntry(petEntry.toInteger());
    // The level is looked up afresh, since it may have changed after the last drawing.
    if (!pet.isTable() || atLastLevel(pet)) return;
    // Materials are checked before coins and the first shortage ends the tap, so with both lacking
    // only the material message appears.
    for (const Material& m : materials)
        if (ItemSystem::getInstance()->ItemCount(m.entry) < m.need) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("MATERIAL_NOT_ENOUGH"));
            return;
        }
    if (GetHeroProperty("store_cash").toInteger() < coinsNeeded) {
        openGuide(Value::list({"item", kCoinsItem}));
        MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
        return;
    }
    // Nothing is deducted or redrawn here; the window changes when the success event or an item
    // update arrives.
    sendPetBreakThrough(petEntry.toInteger());
}

void BreakThroughFrame::onBreakSuccess(const Value&) {
    MsgSystem::getInstance()->AddTagTips(Localize_cns("BREAK_THROUGH_SUCCESS"));
    // Set before the action starts, so that its end notice is recognised and returns the model to
    // idle.
    attackFlag = true;
    if (auto* model = dynamic_cast<Player*>(model_.get()))
        model->changeAction(GetDataRow("PetConfig", petEntry).get("action").toString(), 1, true);
    // Not refresh, because that would run showModel and set the model back to idle, cutting off
    // the action just started.
    refreshLevel();
}

}  // namespace rpg
