/*
 * Draws one piece's kept and pending promotion attributes and turns the player's taps into
 * promotion requests. onSetItemAndShow stores the piece, and refreshFrame, run on showing and on
 * each hero or item update, reads it again and redraws everything. The piece's own tempPromote
 * property decides between cost mode and result mode, so no reply handler is needed. A refresh
 * also leaves behind the needs and the two grades that the tap handlers test before they send or
 * ask for confirmation.
 */
#include "game/ui/Item/EquipMake/EquipPromoteFrame.h"

#include <cmath>

#include "core/NumberText.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Item/EquipMake/EquipResultPanels.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Passed to openGuide and tapMaterial as the name of the window the player comes from.
constexpr const char* kPromoteName = "EquipPromoteFrame";
// Bands 1 to 10 have a label of their own; any other band is shown with the label of grade 1.
constexpr int kLabelledGrades = 10;
// Control names handed to setMode, each list belonging to one mode alone. They must match the
// names the controls are created under, so a renamed control has to be renamed here too.
const std::vector<std::string> kPromoteCostOnly = {"promote", "return"};
const std::vector<std::string> kPromoteResultOnly = {"replace"};

Value promoteConfig(const std::string& group, const std::string& key) {
    return GetDataTable("EquipPromoteConfig").get(group).get(key).get("value");
}

// The count of a promotion slot: the held count in lime, red when short, then "/" and the need.
std::string promoteCount(int64_t held, int64_t needed) {
    // Holding 3 of 5 gives "#red 3#nor/5 ", while 5 of 5 turns lime, as an exact match is enough.
    return std::string(held >= needed ? "#lime " : "#red ") + std::to_string(held) + "#nor/" + std::to_string(needed) + " ";
}

// A promotion attribute {index, value} as text: its name, "+", the value times the attribute's
// multiplier (or `noBase` when it has none), and its grade label in brackets.
std::string promoteText(const Value& pair, const std::string& noBase) {
    const int index = static_cast<int>(pair.get(1).toInteger());
    const std::string attribute = IndexToabilityName(index);
    const double value = pair.get(2).toNumber();
    const int band = EquipPromoteFrame::bandOf(attribute, value);
    // A value outside the bands has band -1 and borrows the label GRADE_1. That substitution
    // touches the text only; bandOf itself still reports -1 to other callers.
    const std::string label = Localize_cns("GRADE_" + std::to_string(band >= 1 && band <= kLabelledGrades ? band : 1));
    const Value multiplier = promoteConfig("wordBase", attribute).get(1);
    // The product is rounded down: a multiplier of 100 and a value of 0.257 make 25.7, shown as
    // "+25". Without a numeric multiplier noBase replaces both name and number, but the grade
    // label still follows it.
    const std::string head = multiplier.isNumber() ? ItemSystem::getInstance()->getName(index) + "+" +
                                                         realToText(std::floor(multiplier.toNumber() * value))
                                                   : noBase;
    return head + "(" + label + ")";
}
}  // namespace

WindowDesc EquipPromoteFrame::describe() {
    const std::string button = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> c = equip_result::controls("CURRENT_SHENZHUANG_SHUXING", "GAI_ZAO_XIAO_HAO", "GAI_ZAO_JIE_GUO",
                                                     &EquipPromoteFrame::onClickItem,
                                                     &EquipPromoteFrame::onClickCancelReset);
    // The promote and replace buttons occupy the same rectangle, so only one may be visible at a
    // time; replace starts hidden and setResultMode swaps them. Both check boxes share one
    // handler, which tells them apart by control name. The parent costPanel is not declared in
    // this list, so its name must stay in step with the place that creates it.
    const std::vector<ElemInfo> more = {
        {.index_type = T::Label, .name = "noteIcon", .x = 40, .y = 430, .w = 36, .h = 36, .image = "tanHao"},
        {.index_type = T::Label, .name = "noteText", .x = 80, .y = 430, .w = 520, .h = 36, .titleKey = "DANG_CI_SHUO_MING",
         .font = "ht_20_lc", .color = "navajowhite"},
        {.index_type = T::CheckBox, .name = "choosePowder", .parent = "costPanel", .x = 30, .y = 55, .w = 50, .h = 50,
         .image = "gouXuan", .event_name = E::MouseUp, .fun_index = &EquipPromoteFrame::onClickChoose, .checkMode = true},
        {.index_type = T::RichDisplayer, .name = "powderLine", .parent = "costPanel", .x = 90, .y = 60, .w = 400, .h = 40,
         .font = "ht_24_lc"},
        {.index_type = T::CheckBox, .name = "chooseItem", .parent = "costPanel", .x = 30, .y = 190, .w = 50, .h = 50,
         .image = "gouXuan", .event_name = E::MouseUp, .fun_index = &EquipPromoteFrame::onClickChoose, .checkMode = true},
        {.index_type = T::Button, .name = "promote", .x = 430, .y = 870, .w = 180, .h = 70, .titleKey = "JING_LIAN",
         .font = button, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &EquipPromoteFrame::onClickSendMsgPromote},
        {.index_type = T::Button, .name = "replace", .x = 430, .y = 870, .w = 180, .h = 70,
         .titleKey = "EQUIP_INTENSIFY_TIPS18", .font = button, .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &EquipPromoteFrame::onClickSureReset, .visible = false},
    };
    c.insert(c.end(), more.begin(), more.end());
    return {.path = "Item/EquipMake/EquipPromoteFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// Both ends of a band are inclusive and the first match wins, so a value on a shared border gets
// the lower position: with bands {1, 5} and {5, 9}, a value of 5 is grade 1. Positions count from
// 1, which makes the order of the table's bands the order of the grades.
int EquipPromoteFrame::bandOf(const std::string& attribute, double value) {
    const Value bands = promoteConfig("wordValue", attribute);
    for (size_t i = 1; i <= bands.len(); ++i) {
        const Value band = bands.get(static_cast<int64_t>(i));
        if (band.get(1).toNumber() <= value && value <= band.get(2).toNumber()) return static_cast<int>(i);
    }
    return -1;
}

// Grade 1, and anything outside 2 to 5 such as the -1 of bandOf, takes the default colour.
std::string EquipPromoteFrame::gradeColor(int grade) {
    switch (grade) {
        case 2: return "lime";
        case 3: return "cyan";
        case 4: return "magenta";
        case 5: return "orange";
        default: return "navajowhite";
    }
}

// ---- life

void EquipPromoteFrame::init(Args&) {
    needToUse = false;
    oldGrade = newGrade = 0;
    // Registered for the window's whole life rather than while it is shown, so a powder box that
    // arrives while the window is hidden still reaches gotPowder. destory is the matching end.
    RegisterEvent(EventDefine::GOT_POWDER_BOX, &EquipPromoteFrame::gotPowder, this);
}

void EquipPromoteFrame::destory() { UnRegisterEvent(EventDefine::GOT_POWDER_BOX, &EquipPromoteFrame::gotPowder, this); }

void EquipPromoteFrame::onLoad() {
    // The element list has to be filled before "return" is looked up in it.
    mElemList = equip_upgrade::dressWindow(mRootFrame);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &EquipPromoteFrame::onClickReturn, this);
    createControls();
    // The slide-out reports its end to onSlideOutEnd. onClickReturn therefore only starts the
    // slide, and the window is hidden once it has finished.
    slides_.make(mRootFrame, this, &EquipPromoteFrame::onSlideOutEnd);
}

void EquipPromoteFrame::onUnLoad() { slides_.drop(); }

void EquipPromoteFrame::onShow() {
    BaseWnd::onShow();
    // Both events lead to the same full refresh, since hero data feeds the powder count and item
    // data feeds the piece and the materials.
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipPromoteFrame::refreshFrame, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &EquipPromoteFrame::refreshFrame, this);
    slides_.show();
    refreshFrame();
    // Each showing starts on the powder option. This stands outside refreshFrame so that an update
    // event does not undo the player's choice.
    choose(true);
}

// Undoes onShow. Updates that come while the window is hidden are not followed; the refresh in
// onShow makes up for them.
void EquipPromoteFrame::onHide() {
    slides_.hide();
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipPromoteFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &EquipPromoteFrame::refreshFrame, this);
    BaseWnd::onHide();
}

void EquipPromoteFrame::onSetItemAndShow(const Value& piece) {
    // The piece is stored before showing because the refresh in onShow reads it and hides the
    // window when there is none.
    item.take(piece);
    if (!isVisible()) showWnd();
}

void EquipPromoteFrame::onClickReturn(const Value&) { slides_.slideOut(); }
void EquipPromoteFrame::onSlideOutEnd() { hideWnd(); }

void EquipPromoteFrame::setResultMode(bool result) {
    result_ = result;
    equip_result::setMode(mElemList, result, kPromoteCostOnly, kPromoteResultOnly);
}

// Makes the two boxes act as one choice: usePowder and both ticks are set together, so one is
// ticked and the other is not.
void EquipPromoteFrame::choose(bool powderOption) {
    usePowder = powderOption;
    if (auto* box = elem<ui::CheckBox>("choosePowder")) box->setChecked(powderOption);
    if (auto* box = elem<ui::CheckBox>("chooseItem")) box->setChecked(!powderOption);
}

void EquipPromoteFrame::onClickChoose(const Value& args) {
    const ui::Control* box = ui::controlOf(args.get("window"));
    // The choice follows which box was tapped, not its new tick. Tapping the box that is already
    // chosen therefore ticks it again instead of leaving both empty.
    if (box) choose(box->name() == "choosePowder");
}

// ---- refreshes

// The piece is read again from the store it names; one that has left it, like no piece, hides the
// window. Every refresh starts in cost mode and turns to result mode while a promotion is pending.
void EquipPromoteFrame::refreshFrame(const Value&) {
    const Item* held = item.get();
    if (held) {
        const Value store = held->getProperty("store");
        // A piece without a store property is looked up in store 1.
        Item* fresh = ItemSystem::getInstance()->getItemLogicInfoByID(held->getId(), store.isNil() ? 1 : static_cast<int>(store.toInteger()));
        // The held piece is replaced here, so the earlier pointer must not be used past this
        // point; piece is fetched anew below.
        item.item = fresh ? Value(static_cast<Object*>(fresh)) : Value();
    }
    setResultMode(false);
    equip_result::hideInfo(mElemList);
    const Item* piece = item.get();
    if (!piece) return hideWnd();
    equip_result::drawHeader(mElemList, *piece);
    // The mode must be settled before the property update, because updateResultWnd draws nothing
    // while the result panel is hidden.
    if (piece->getProperty("tempPromote").isTable()) setResultMode(true);
    updateEquipPropertyInfo();
}

// Dereferences the piece unchecked and relies on refreshFrame having returned early when there is
// none.
void EquipPromoteFrame::updateEquipPropertyInfo() {
    const Item& piece = *item.get();
    if (ui::Control* level = mElemList["levelLine"])
        level->setTitle(Localize_cns("EQUIP_INTENSIFY_TIPS13") + std::to_string(equip_upgrade::enhanceLevel(piece)));
    const Value kept = piece.getProperty("finalPromote");
    // The old grade is the piece's own grade, while the new one is worked out from the band of the
    // pending value. The two are compared when the player keeps or discards.
    oldGrade = piece.getGrade();
    ui::Control* row = mElemList["attr1"];
    if (row) row->setVisible(true);
    equip_upgrade::writeRich(row, kept.isTable() ? promoteText(kept, Localize_cns("NONE")) : Localize_cns("NONE"),
                             gradeColor(oldGrade), "ht_24_lc_stroke");
    updateNeedWnd();
    updateResultWnd();
}

// Rebuilds the needs from the material table, whose groups mix two kinds of entry: {"item", id,
// count} becomes a slot, and {"powder", amount} sets needPowder and the powder line.
void EquipPromoteFrame::updateNeedWnd() {
    const Value hero = GetHeroPropertyInfo();
    if (!item.get() || !hero.isTable()) return hideWnd();
    needItemList.clear();
    const Value groups = promoteConfig("material", "1");
    for (size_t g = 1; g <= groups.len(); ++g) {
        const Value group = groups.get(static_cast<int64_t>(g));
        for (size_t i = 1; i <= group.len(); ++i) {
            const Value entry = group.get(static_cast<int64_t>(i));
            const std::string kind = entry.get(1).toString();
            // Items beyond the number of slots on screen are not taken into the list.
            if (kind == "item" && needItemList.size() < equip_result::kSlots) {
                needItemList.emplace_back(entry.get(2).toInteger(), entry.get(3).toInteger());
            } else if (kind == "powder") {
                powder = hero.get("legend_powder").toInteger();
                needPowder = entry.get(2).toInteger();
                // With 30 powder held and 50 needed the line is "#red#FEN_MO30#rf/50".
                equip_upgrade::writeRich(mElemList["powderLine"],
                                         std::string(powder < needPowder ? "#red" : "#lime") + "#FEN_MO" +
                                             std::to_string(powder) + "#rf/" + std::to_string(needPowder),
                                         "white", "ht_24_lc");
            }
        }
    }
    equip_result::fillSlots(mElemList, needItemList, DESIGN_WIDTH, &promoteCount, false);
}

void EquipPromoteFrame::updateResultWnd() {
    ui::Control* panel = mElemList["resultPanel"];
    const Item* piece = item.get();
    if (!panel || !panel->isVisible() || !piece) return;
    const Value pending = piece->getProperty("tempPromote");
    // A pending value that fits no band leaves newGrade at -1 and is drawn in the default colour.
    newGrade = bandOf(IndexToabilityName(static_cast<int>(pending.get(1).toInteger())), pending.get(2).toNumber());
    // The empty fallback means an attribute without a multiplier shows just its bracketed label.
    equip_upgrade::writeRich(mElemList["resultLine"], promoteText(pending, ""), gradeColor(newGrade), "ht_24_cc_stroke");
}

// ---- taps

void EquipPromoteFrame::send(int id) {
    // The piece is looked up at the moment of sending, as it may have gone while a confirmation
    // dialog was open; then nothing is sent. Ids other than choose and cancel are ignored.
    const Item* piece = item.get();
    if (!piece) return;
    if (id == opCodes::C2G_EQUIP_PROMATE_CHOOSE) sendEquipPromateChoose(piece->getId());
    else if (id == opCodes::C2G_EQUIP_PROMATE_CANCEL) sendEquipPromateCancel(piece->getId());
}

void EquipPromoteFrame::onClickSendMsgPromote(const Value&) {
    const Item* piece = item.get();
    if (!piece) return;
    // The powder is read live from the hero, while the need is the one stored by the last
    // updateNeedWnd.
    if (usePowder && GetHeroProperty("legend_powder").toInteger() < needPowder) {
        equip_upgrade::openGuide(Value::list({"item", equip_items::PowderBox}), kPromoteName);
        // Marks that this window is waiting for a box; without the flag gotPowder ignores the
        // event.
        needToUse = true;
        return;
    }
    // Materials matter only when they are the chosen payment, and the first one that is short
    // stops the request with a tip.
    if (!usePowder)
        for (const auto& [entry, needed] : needItemList)
            if (ItemSystem::getInstance()->ItemCount(entry) < needed)
                return MsgSystem::getInstance()->AddTagTips(Localize_cns("SKILL_HINT_NOT_ENOUGH_CAILIAO"));
    // The request carries the payment as a number: 1 for powder, 2 for materials.
    sendEquipPromate(piece->getId(), usePowder ? 1 : 2);
}

void EquipPromoteFrame::onClickSureReset(const Value&) {
    // Only a loss is questioned: going from grade 4 to 2 asks first, while an equal or higher
    // grade is sent at once.
    if (newGrade < oldGrade)
        return MsgSystem::getInstance()->ConfirmDialog(Localize_cns("GAI_ZAO_REPLACE_CONFIRM"), this, "keep");
    send(opCodes::C2G_EQUIP_PROMATE_CHOOSE);
}

void EquipPromoteFrame::onClickCancelReset(const Value&) {
    // The mirror of keeping: throwing away a strictly higher grade asks first, and an equal one is
    // discarded without a question.
    if (newGrade > oldGrade)
        return MsgSystem::getInstance()->ConfirmDialog(Localize_cns("GAI_ZAO_CANCEL_CONFIRM"), this, "discard");
    send(opCodes::C2G_EQUIP_PROMATE_CANCEL);
}

void EquipPromoteFrame::DialogCallBack(bool result, const Value& userData) {
    // Refusing either question sends nothing, so the roll stays pending and the player can choose
    // again.
    if (!result) return;
    send(userData.text() == "keep" ? opCodes::C2G_EQUIP_PROMATE_CHOOSE : opCodes::C2G_EQUIP_PROMATE_CANCEL);
}

void EquipPromoteFrame::onClickItem(const Value& args) {
    const int k = equip_result::tappedSlot(args);
    // Slots count from 1 and the list from 0; a tap on a slot that has no material behind it is
    // dropped.
    if (k < 1 || k > static_cast<int>(needItemList.size())) return;
    // The pair is copied out, so its values hold even if a refresh rebuilds the list meanwhile.
    const auto [entry, needed] = needItemList[static_cast<size_t>(k - 1)];
    equip_upgrade::tapMaterial(entry, needed, kPromoteName);
}

void EquipPromoteFrame::gotPowder(const Value& args) {
    if (!needToUse) return;
    // The flag is cleared before the box is opened, so one shortfall opens boxes for one arrival,
    // and a further event raised by the opening is ignored.
    needToUse = false;
    equip_upgrade::openPowderBoxes(args.get("uid"));
}

}  // namespace rpg
