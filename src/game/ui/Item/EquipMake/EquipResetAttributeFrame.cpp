/*
 * Shows the fixed attributes of one piece and lets the player recast the single ratio that scales
 * them all. While the window is shown, events drive it: item updates redraw the attributes, hero
 * updates redraw the cost, and the two recast replies switch between cost and result mode.
 * updateEquipPropertyInfo must run before updateResultWnd, because it saves the current ratio that
 * the pending one is compared with. That comparison sets resetAttributeUp, which decides whether
 * keeping or discarding needs a confirmation.
 */
#include "game/ui/Item/EquipMake/EquipResetAttributeFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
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
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Tells openGuide and tapMaterial which window the player comes from.
constexpr const char* kResetName = "EquipResetAttributeFrame";
// These names must match the created controls. The icon and title of max_btn are its children and
// so are not listed separately.
const std::vector<std::string> kResetCostOnly = {"reset", "max_btn", "return"};
const std::vector<std::string> kResetResultOnly = {"reStart"};

// The ratio bands for the piece's star, taken from its legend equipment row. Both the current and
// the pending ratio are graded against them through tierOf, so their tiers are comparable.
Value baseBands(const Item& piece) {
    return EquipConfigValue("baseStar", LegendEquipRow(piece.getEntryId()).get("equipStar").toString());
}
}  // namespace

WindowDesc EquipResetAttributeFrame::describe() {
    const std::string button = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> c = equip_result::controls("EQUIP_INTENSIFY_TIPS8", "EQUIP_INTENSIFY_TIPS7",
                                                     "EQUIP_INTENSIFY_TIPS17", &EquipResetAttributeFrame::onClickItem,
                                                     &EquipResetAttributeFrame::onClickCancelReset);
    // The max button is built from three controls; its icon and title pass touches through so that
    // a tap on them still reaches the button. The reset and reStart buttons share one rectangle,
    // and reStart stays hidden until result mode.
    const std::vector<ElemInfo> buttons = {
        {.index_type = T::Button, .name = "reset", .x = 430, .y = 870, .w = 180, .h = 70,
         .titleKey = "EQUIP_INTENSIFY_TIPS6", .font = button, .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &EquipResetAttributeFrame::onClickSendMsgReset},
        {.index_type = T::Button, .name = "max_btn", .x = 30, .y = 870, .w = 190, .h = 70,
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &EquipResetAttributeFrame::onClickMax},
        {.index_type = T::Label, .name = "max_icon", .parent = "max_btn", .x = 5, .y = 5, .w = 60, .h = 60,
         .image = "chongZhuShengShui", .touchPassThrough = true},
        {.index_type = T::Label, .name = "max_title", .parent = "max_btn", .x = 65, .y = 0, .w = 120, .h = 70,
         .titleKey = "EQUIP_INTENSIFY_TIPS24", .font = button, .color = "white", .touchPassThrough = true},
        {.index_type = T::Button, .name = "reStart", .x = 430, .y = 870, .w = 180, .h = 70,
         .titleKey = "EQUIP_INTENSIFY_TIPS18", .font = button, .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &EquipResetAttributeFrame::onClickSureReset, .visible = false},
    };
    c.insert(c.end(), buttons.begin(), buttons.end());
    return {.path = "Item/EquipMake/EquipResetAttributeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void EquipResetAttributeFrame::onLoad() {
    // Comes first because the lookup of "return" below reads this list.
    mElemList = equip_upgrade::dressWindow(mRootFrame);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &EquipResetAttributeFrame::onClickReturn, this);
    createControls();
    // Hiding waits for the end of the slide: onClickReturn starts it and onSlideOutEnd calls
    // hideWnd.
    slides_.make(mRootFrame, this, &EquipResetAttributeFrame::onSlideOutEnd);
}

void EquipResetAttributeFrame::onUnLoad() { slides_.drop(); }

void EquipResetAttributeFrame::onShow() {
    BaseWnd::onShow();
    // Each event has its own handler, so a change of the hero's coins redraws the cost alone. All
    // four must be unregistered in onHide with the same handlers.
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipResetAttributeFrame::updateNeedWnd, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &EquipResetAttributeFrame::updateEquipPropertyInfo, this);
    RegisterEvent(EventDefine::EQUIP_RESET_RETURN, &EquipResetAttributeFrame::openResultWnd, this);
    RegisterEvent(EventDefine::EQUIP_RESET_CHOOSE_RETURN, &EquipResetAttributeFrame::closeResultWnd, this);
    slides_.show();
    // The window may have been hidden in result mode, so it goes back to cost mode with its info
    // cleared; onRefreshWnd then turns to result mode if a roll is still pending.
    setResultMode(false);
    equip_result::hideInfo(mElemList);
    onRefreshWnd();
}

void EquipResetAttributeFrame::onHide() {
    slides_.hide();
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipResetAttributeFrame::updateNeedWnd, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &EquipResetAttributeFrame::updateEquipPropertyInfo, this);
    UnRegisterEvent(EventDefine::EQUIP_RESET_RETURN, &EquipResetAttributeFrame::openResultWnd, this);
    UnRegisterEvent(EventDefine::EQUIP_RESET_CHOOSE_RETURN, &EquipResetAttributeFrame::closeResultWnd, this);
    BaseWnd::onHide();
}

void EquipResetAttributeFrame::onSetItemAndShow(const Value& piece) {
    // Stored ahead of showing, since onRefreshWnd hides the window again when it finds no piece.
    item.take(piece);
    if (!isVisible()) showWnd();
}

void EquipResetAttributeFrame::onClickReturn(const Value&) { slides_.slideOut(); }
void EquipResetAttributeFrame::onSlideOutEnd() { hideWnd(); }

void EquipResetAttributeFrame::setResultMode(bool result) {
    result_ = result;
    equip_result::setMode(mElemList, result, kResetCostOnly, kResetResultOnly);
}

// Switches the mode only. The result line is written by updateResultWnd, which
// updateEquipPropertyInfo calls.
void EquipResetAttributeFrame::openResultWnd(const Value&) { setResultMode(true); }

void EquipResetAttributeFrame::closeResultWnd(const Value&) {
    setResultMode(false);
    // Empties the line so that the next opening of the panel does not begin with the previous
    // roll.
    equip_upgrade::writeRich(mElemList["resultLine"], "", "white", "ht_24_cc_stroke");
}

// ---- refreshes

void EquipResetAttributeFrame::onRefreshWnd() {
    const Item* piece = item.get();
    if (!piece) return hideWnd();
    equip_result::drawHeader(mElemList, *piece);
    // A cast_value on the piece is a roll the player has not answered yet. The mode is switched
    // before the update below, as updateResultWnd skips a hidden panel.
    if (!piece->getProperty("cast_value").isNil()) setResultMode(true);
    updateEquipPropertyInfo();
}

void EquipResetAttributeFrame::updateEquipPropertyInfo(const Value& args) {
    if (!item.get()) return hideWnd();
    // A call with arguments comes from an item update and rereads the piece; onRefreshWnd passes
    // none and uses the piece as held.
    if (!args.isNil()) item.refetch();
    const Item& piece = *item.get();
    if (ui::Control* level = mElemList["levelLine"])
        level->setTitle(Localize_cns("EQUIP_INTENSIFY_TIPS13") + std::to_string(equip_upgrade::enhanceLevel(piece)));
    const double ratio = piece.getProperty("equip_build").get(1).toNumber();
    // One ratio covers all fixed attributes, so one tier marks every row.
    const int tier = tierOf(baseBands(piece), ratio);
    const Value maxima = GetEquipAttributeRangeByKeywork(piece, "fixed_value").second;
    // Assumed true until a value below its maximum is found. A piece without values, or without
    // numeric maxima, therefore counts as being at its maximum.
    haveMaxValue = true;
    saveOldValue.clear();
    int k = 0;
    if (const Table* values = piece.getProperty("fixed_value").tablePtr())
        for (const auto& [index, value] : *values) {
            // Raised before the test, so k runs from 1 to 3 and doubles as the number in attr1 to
            // attr3; a fourth value ends the loop.
            if (++k > 3) break;
            const Value most = maxima.get(index);
            const std::string line = equip_upgrade::tierToken(tier) +
                                     ItemSystem::getInstance()->getName(static_cast<int>(index.toInteger())) + "+" +
                                     equip_upgrade::pieceValue(piece.getType(), value.toNumber()) +
                                     "#stroke_24_orange (" + Localize_cns("EQUIP_INTENSIFY_TIPS20") +
                                     equip_upgrade::pieceValue(piece.getType(), most.toNumber()) + ") ";
            ui::Control* row = mElemList["attr" + std::to_string(k)];
            if (row) row->setVisible(true);
            equip_upgrade::writeRich(row, line, "white", "ht_24_lc_stroke");
            if (most.isNumber() && value.toNumber() < most.toNumber()) haveMaxValue = false;
            // Despite the name, what is stored under each attribute index is the piece's ratio,
            // not the attribute's value. updateResultWnd compares it with the pending ratio.
            saveOldValue[index.toInteger()] = ratio;
        }
    updateNeedWnd();
    // Has to follow the loop above, which fills saveOldValue.
    updateResultWnd();
    // Usable only while at least one of the items it consumes is held; onClickMax checks the count
    // again.
    if (ui::Control* max = mElemList["max_btn"])
        max->setEnabled(ItemSystem::getInstance()->ItemCount(equip_items::MaxBaseItem) > 0);
}

// Runs both as part of a full update and alone on a hero update, so it checks the piece itself.
// The coins and needs it stores are what onClickSendMsgReset tests later.
void EquipResetAttributeFrame::updateNeedWnd(const Value&) {
    const Item* piece = item.get();
    const Value hero = GetHeroPropertyInfo();
    if (!piece || !hero.isTable()) return hideWnd();
    gold = hero.get("store_cash").toInteger();
    // The cost is found in two steps: the config row of the cast operation, then the entry for the
    // piece's star.
    const Value cost = GetDataRow("ReplaceAttributeConfig", opEquipRebuildOperate::Cast)
                           .get(LegendEquipRow(piece->getEntryId()).get("equipStar"));
    needGold = cost.get("funds").toInteger();
    needItemList.clear();
    const Value list = cost.get("material");
    // Stops when the list ends or the slots on screen are used up, whichever comes first.
    for (size_t i = 1; i <= list.len() && needItemList.size() < equip_result::kSlots; ++i) {
        const Value pair = list.get(static_cast<int64_t>(i));
        needItemList.emplace_back(pair.get(1).toInteger(), pair.get(2).toInteger());
    }
    equip_result::fillSlots(mElemList, needItemList, DESIGN_WIDTH, &equip_upgrade::countLine, true);
}

// The values at the pending ratio: each current value carries the enhance bonus in proportion to its
// base, so scaling it by the ratio's change scales the base alone. An old ratio of 0 leaves the
// values as they are.
void EquipResetAttributeFrame::updateResultWnd() {
    ui::Control* panel = mElemList["resultPanel"];
    const Item* piece = item.get();
    if (!panel || !panel->isVisible() || !piece) return;
    const Value cast = piece->getProperty("cast_value");
    // Without a numeric pending ratio there is nothing to preview, so the line and
    // resetAttributeUp keep their former state.
    if (!cast.isNumber()) {
        Log::Error("get result_ratio  is nil ");
        return;
    }
    const double newRatio = cast.toNumber();
    const Value old = piece->getProperty("equip_build").get(1);
    // A piece that has no ratio yet counts as 1, which makes the preview the value times the new
    // ratio.
    const double oldRatio = old.isNil() ? 1 : old.toNumber();
    const int tier = tierOf(baseBands(*piece), newRatio);
    // Cleared on each draw and raised only by a strictly higher ratio, so an equal roll counts as
    // no improvement.
    resetAttributeUp = false;
    std::string line;
    if (const Table* values = piece->getProperty("fixed_value").tablePtr())
        for (const auto& [index, value] : *values) {
            // A value of 120 at an old ratio of 0.8 and a pending one of 1.0 previews as 120 * 1.0
            // / 0.8 = 150. The test for 0 avoids the division.
            const double preview = oldRatio == 0 ? value.toNumber() : value.toNumber() * newRatio / oldRatio;
            const auto saved = saveOldValue.find(index.toInteger());
            std::string arrow;
            // With 0.8 saved and 1.0 pending the attribute gets the up arrow. Equal ratios get
            // none, nor does an attribute missing from saveOldValue, such as one past the third
            // row.
            if (saved != saveOldValue.end() && saved->second < newRatio) {
                arrow = "#EFFECT_UP";
                resetAttributeUp = true;
            } else if (saved != saveOldValue.end() && saved->second > newRatio) {
                arrow = "#EFFECT_DOWN";
            }
            line += equip_upgrade::tierToken(tier) +
                    ItemSystem::getInstance()->getName(static_cast<int>(index.toInteger())) + "+" +
                    equip_upgrade::pieceValue(piece->getType(), preview) + arrow + " ";
        }
    equip_upgrade::writeRich(mElemList["resultLine"], line, "white", "ht_24_cc_stroke");
}

// ---- taps

void EquipResetAttributeFrame::send(int id) {
    // The id is taken from the piece held now, so an answer given after the piece is gone sends
    // nothing.
    const Item* piece = item.get();
    if (!piece) return;
    if (id == opCodes::C2G_EQUIP_CAST) sendEquipCast(piece->getId(), true);
    else if (id == opCodes::C2G_EQUIP_CAST_CHOOSE) sendEquipCastChoose(piece->getId(), true);
    else if (id == opCodes::C2G_EQUIP_CAST_CANCEL) sendEquipCastCancel(piece->getId(), true);
}

void EquipResetAttributeFrame::onClickSendMsgReset(const Value&) {
    if (!item.get()) return;
    MsgSystem* tips = MsgSystem::getInstance();
    // Coins are checked before materials, and a shortage of them opens the guide as well as
    // showing a tip. Both figures date from the last updateNeedWnd.
    if (gold < needGold) {
        equip_upgrade::openGuide(Value::list({"item", equip_items::Coins}), kResetName);
        return tips->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
    }
    // Counts are read live from the item system; the first material that is short ends the
    // attempt.
    for (const auto& [entry, needed] : needItemList)
        if (ItemSystem::getInstance()->ItemCount(entry) < needed)
            return tips->AddTagTips(Localize_cns("SKILL_HINT_NOT_ENOUGH_CAILIAO"));
    send(opCodes::C2G_EQUIP_CAST);
}

void EquipResetAttributeFrame::onClickSureReset(const Value&) {
    // A better roll is kept at once. An equal or lower one, say 0.7 against 0.9, asks first.
    if (resetAttributeUp) return send(opCodes::C2G_EQUIP_CAST_CHOOSE);
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("EQUIP_RESET_ATTRIBUTE_DOWN"), this, "keep");
}

void EquipResetAttributeFrame::onClickCancelReset(const Value&) {
    // The reverse of keeping: only a better roll is worth a question before it is thrown away.
    if (!resetAttributeUp) return send(opCodes::C2G_EQUIP_CAST_CANCEL);
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("EQUIP_RESET_ATTRIBUTE_UP"), this, "discard");
}

// A worse or equal roll asked to be kept: yes keeps it, no discards it. A better roll asked to be
// discarded: yes discards it, no leaves it pending.
void EquipResetAttributeFrame::DialogCallBack(bool result, const Value& userData) {
    if (userData.text() == "keep") return send(result ? opCodes::C2G_EQUIP_CAST_CHOOSE : opCodes::C2G_EQUIP_CAST_CANCEL);
    if (result) send(opCodes::C2G_EQUIP_CAST_CANCEL);
}

void EquipResetAttributeFrame::onClickMax(const Value&) {
    const Item* piece = item.get();
    MsgSystem* tips = MsgSystem::getInstance();
    if (!piece) return;
    // Tested before the item count, so a piece already at its maximum gets its own message and no
    // request goes out.
    if (haveMaxValue) return tips->AddTagTips(Localize_cns("EQUIP_INTENSIFY_TIPS25"));
    if (ItemSystem::getInstance()->ItemCount(equip_items::MaxBaseItem) <= 0)
        return tips->AddTagTips(Localize_cns("SKILL_HINT_NOT_ENOUGH_CAILIAO"));
    sendEquipItemBaseAbility(piece->getId());
}

void EquipResetAttributeFrame::onClickItem(const Value& args) {
    const int k = equip_result::tappedSlot(args);
    // Slot numbers start at 1; a tap outside the filled slots does nothing.
    if (k < 1 || k > static_cast<int>(needItemList.size())) return;
    const auto [entry, needed] = needItemList[static_cast<size_t>(k - 1)];
    equip_upgrade::tapMaterial(entry, needed, kResetName);
}

}  // namespace rpg
