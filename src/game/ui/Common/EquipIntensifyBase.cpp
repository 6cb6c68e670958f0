/*
 * Runs the flow shared by the enhance windows, from taking a piece to sending the request.
 * setEquipInfoAndShow stores the piece, and onShow registers the update events and calls the
 * derived window's refreshFrame. beginRefresh and showStep are the two ends of such a redraw: the
 * first clears the old cost and reads the levels, the second stores the new cost and has
 * updateNeedGold draw it. The taps then check those same members before anything is sent.
 */
#include "game/ui/Common/EquipIntensifyBase.h"

#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// ---- life

void EquipIntensifyBase::onLoad() {
    mElemList = equip_upgrade::dressWindow(mRootFrame);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("EQUIP_INTENSIFY"));
    if (ui::Control* back = mElemList["return"]) {
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &EquipIntensifyBase::onCloseFrame, this);
        placeReturn(*back);
    }
    createControls();
    slides_.make(mRootFrame, this, &EquipIntensifyBase::onSlideOutEnd);
}

void EquipIntensifyBase::onUnLoad() { slides_.drop(); }

void EquipIntensifyBase::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipIntensifyBase::updateNeedGold, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &EquipIntensifyBase::refreshFrame, this);
    slides_.show();
    refreshFrame();
    // Called again because a redraw that does not reach showStep leaves the cost panel as it was.
    updateNeedGold();
}

void EquipIntensifyBase::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipIntensifyBase::updateNeedGold, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &EquipIntensifyBase::refreshFrame, this);
    slides_.hide();
    BaseWnd::onHide();
}

void EquipIntensifyBase::setEquipInfoAndShow(const Value& item) {
    equipInfo.take(item);
    if (keepsShown() && isVisible()) return;
    showWnd();
}

// A close only starts the slide; the window is hidden, and its events unregistered, when the slide
// has ended.
void EquipIntensifyBase::onCloseFrame(const Value&) { slides_.slideOut(); }
void EquipIntensifyBase::onSlideOutEnd() { hideWnd(); }

// ---- the preview

const Item* EquipIntensifyBase::beginRefresh(const Value& args) {
    // The cost is forgotten before the early return below, so a missing piece cannot leave the
    // previous piece's price to be drawn or checked.
    needGold.reset();
    needItemInfo.reset();
    if (ui::Control* arrow = mElemList["arrow"]) arrow->setVisible(true);
    if (ui::Control* cap = mElemList["maxLabel"]) cap->setVisible(false);
    if (ui::Control* hint = mElemList["buyHint"]) hint->setVisible(false);
    if (!args.isNil()) equipInfo.refetch();
    const Item* piece = equipInfo.get();
    if (!piece) return nullptr;
    curLevel = equip_upgrade::enhanceLevel(*piece);
    // The cap stays empty for a piece without an owner, and also when the owner's record is not
    // found. Empty therefore means that no wearer's level is known, not a level of 0.
    maxLlevel.reset();
    if (const Value owner = piece->getProperty("equip_owner"); !owner.isNil()) {
        const Value pet = PetSystem::getInstance()->getPetInfoEntry(owner.toInteger());
        if (pet.isTable()) maxLlevel = pet.get("level").toInteger();
    }
    return piece;
}

void EquipIntensifyBase::showStep(const Value& step) {
    needGold = step.get("needFunds").toInteger();
    // Lists count from 1, and a material is a pair of entry and amount. A row with needFunds 500
    // and a first material of {1001, 3} gives a needGold of 500 and a needItemInfo of (1001, 3).
    // Without a first material needItemInfo keeps its value, which beginRefresh has emptied.
    const Value pair = step.get("materialList").get(1);
    if (pair.isTable()) needItemInfo = std::make_pair(pair.get(1).toInteger(), pair.get(2).toInteger());
    updateNeedGold();
}

// ---- the cost

void EquipIntensifyBase::updateNeedGold(const Value&) {
    ui::Control* panel = mElemList["costPanel"];
    auto* button = elem<ui::Control>("intensify");
    // The panel and the button start off and come back once the hero's record is there, so nothing
    // can be enhanced while the coins are unknown.
    if (panel) panel->setVisible(false);
    if (button) button->setEnabled(false);
    const Value hero = GetHeroPropertyInfo();
    if (!hero.isTable()) return;
    gold = hero.get("store_cash").toInteger();
    if (ui::Control* num = mElemList["goldNum"]) num->setTitle(std::to_string(*gold));
    if (button) button->setEnabled(true);
    if (panel) panel->setVisible(true);
    const int64_t cost = needGold.value_or(0);
    // Exactly enough coins is not a shortage: with a cost of 100, 99 coins turn the line red and
    // 100 do not. A cost that is not set is written as 0.
    equip_upgrade::writeRich(mElemList["goldLine"],
                             std::string(*gold < cost ? "#red" : "#navajowhite") + "#PRIZE_JINBI_33" + std::to_string(cost),
                             "white", "ht_24_cc", true);
    ui::Control* frame = mElemList["matFrame"];
    ui::Control* icon = mElemList["matIcon"];
    ui::Control* name = mElemList["matName"];
    ui::Control* count = mElemList["matCount"];
    ui::Control* hint = mElemList["buyHint"];
    // Without a material the tile is emptied, so the previous one does not stay on show; the coin
    // line above is kept.
    if (!needItemInfo) {
        for (ui::Control* c : {frame, icon}) if (c) c->setImage("");
        dressMaterialTile(false, false);
        if (name) name->setTitle("");
        equip_upgrade::writeRich(count, "", "white", "ht_22_cc");
        if (hint) hint->setVisible(false);
        return;
    }
    const auto [entry, needed] = *needItemInfo;
    const bool byName = equip_upgrade::fillMaterialCell(entry, frame, icon, name);
    dressMaterialTile(true, byName);
    const int64_t held = ItemSystem::getInstance()->ItemCount(entry);
    equip_upgrade::writeRich(count, materialCountLine(held, needed), "white", "ht_22_cc");
    // The hint appears only while material is short: held 2 of 3 shows it, 3 of 3 hides it.
    if (hint) hint->setVisible(held < needed);
    // A tile with a caption instead of a frame moves the count up by 30 and the hint down by 30.
    if (count) count->setPos(20, byName ? 150 : 180);
    if (hint) hint->setPos(20, byName ? 75 : 45);
}

// ---- taps

void EquipIntensifyBase::onClickIntensify(const Value&) {
    const Item* piece = equipInfo.get();
    if (!piece) return;
    // The check works on the same coins, cost and material that the panel shows, with the starting
    // level chosen by the derived window. The false passed below asks for one level; the confirmed
    // automatic run passes true.
    if (!equip_upgrade::checkOneLevel({levelToCheck(*piece), gold, needGold, needItemInfo, maxLlevel}, classname())) return;
    equip_upgrade::sendEnhance(piece->getId(), false);
}

// Walks the levels from the piece's own while coins, material, the hero's level and the wearer's
// level allow, and asks before it sends. A level without a row ends the walk.
void EquipIntensifyBase::onClickAutoIntensify(const Value&) {
    const Item* piece = equipInfo.get();
    if (!piece) return;
    const auto text = equip_upgrade::autoEnhanceText(equip_upgrade::enhanceLevel(*piece), autoLastLevel(), maxLlevel,
                                                     [&](int64_t level) { return enhanceRow(*piece, level); });
    // Nothing is sent yet: the answer arrives in DialogCallBack, and without a text no question is
    // asked.
    if (text) MsgSystem::getInstance()->ConfirmDialog(*text, this);
}

void EquipIntensifyBase::DialogCallBack(bool result, const Value&) {
    // The piece is looked up again instead of being kept from the tap, because it may have changed
    // or gone while the question was open.
    const Item* piece = equipInfo.get();
    if (result && piece) equip_upgrade::sendEnhance(piece->getId(), true);
}

void EquipIntensifyBase::onClickItem(const Value&) {
    // An emptied tile has no material to act on, so its tap does nothing.
    if (!needItemInfo) return;
    const auto [entry, needed] = *needItemInfo;
    equip_upgrade::tapMaterial(entry, needed, classname());
}

}  // namespace rpg
