/*
 * Sells the next skill slot: it shows the item and count needed, enables the button when the bag
 * holds enough, and sends the request to open the slot. The request's result is not awaited here;
 * a later wing update with a higher slot count closes the popup. Item updates refresh the price
 * and the button. Both the refresh and the tap on the item get their price from nextPrice, which
 * works from the current wing info.
 */
#include "game/ui/Wing/SkillAddSlotFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/WingMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Wing/WingStage.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The popup's size, from which the controls are centred: the item cell of 100 starts at 440 / 2 -
// 50 = 170.
constexpr float kSlotPopupW = 440, kSlotPopupH = 490;
}  // namespace

WindowDesc SkillAddSlotFrame::describe() {
    return {.path = "Wing/SkillAddSlotFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Button, .name = "itemCell", .x = kSlotPopupW / 2 - 50, .y = 110, .w = 100, .h = 100, .image = "kuang_1", .event_name = E::MouseUp, .fun_index = &SkillAddSlotFrame::onAddSlotItemClick},
                {.index_type = T::Label, .name = "itemIcon", .parent = "itemCell", .x = 6, .y = 6, .w = 88, .h = 88, .touchPassThrough = true},
                {.index_type = T::Label, .name = "itemCount", .x = kSlotPopupW / 2 - 100, .y = 216, .w = 200, .h = 34, .font = "ht_24_cc_stroke", .color = "white"},
                {.index_type = T::Button, .name = "addSlotBtn", .x = kSlotPopupW / 2 - 80, .y = 270, .w = 160, .h = 66, .titleKey = "WING_SKILL_ADD_SLOT", .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SkillAddSlotFrame::onAddSlot},
                {.index_type = T::Label, .name = "rules", .x = 20, .y = 360, .w = kSlotPopupW - 40, .h = 34, .titleKey = "YOU_WILL_SUCCESS", .font = "ht_20_cc", .color = "navajowhite"},
            }};
}

// ---- life

void SkillAddSlotFrame::onLoad() {
    mElemList = wing_util::dressPopup(mRootFrame, kSlotPopupW, kSlotPopupH, "WING_SKILL_ADD_SLOT", &SkillAddSlotFrame::onClickClose, this,
                                      "Wnd/template15");
    // The popup closes through close_btn, so the template's return button is hidden.
    if (ui::Control* back = mElemList["return"]) back->setVisible(false);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &SkillAddSlotFrame::onClickClose, this);
    createControls();
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void SkillAddSlotFrame::onUnLoad() { slides_.drop(); }

void SkillAddSlotFrame::onShow() {
    RegisterEvent(EventDefine::WING_UPDATE, &SkillAddSlotFrame::addSlotSuccess, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &SkillAddSlotFrame::refreshFrame, this);
    slides_.show();
    refreshFrame();
    // The slot count at the time of showing, against which addSlotSuccess measures later updates.
    oldSlot = WingSystem::getInstance()->getWingInfo()["skillSlot"].toInteger();
}

void SkillAddSlotFrame::onHide() {
    UnRegisterEvent(EventDefine::WING_UPDATE, &SkillAddSlotFrame::addSlotSuccess, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &SkillAddSlotFrame::refreshFrame, this);
    slides_.hide();
}

// ---- refresh

std::optional<std::pair<int64_t, int64_t>> SkillAddSlotFrame::nextPrice(bool& allOpen) const {
    // There are three outcomes: a price, no price with allOpen true when the config has no row for
    // the next slot, and no price with allOpen false when the row names no item. With 2 slots open
    // it reads row 3. Callers have to test allOpen first, since both failures return nullopt.
    allOpen = false;
    const Value row = WingSkillHoleConfig(WingSystem::getInstance()->getWingInfo()["skillSlot"].toInteger() + 1);
    if (!row.isTable()) {
        allOpen = true;
        return std::nullopt;
    }
    // Script lists count from 1, so this is the first pair, holding the item's entry and then its
    // count.
    const Value pair = row.get("itemList").get(1);
    const Value entry = pair.get(1), count = pair.get(2);
    if (entry.isNil() && count.isNil()) return std::nullopt;
    // A pair with one half missing still gives a price: kDefaultItem stands in for the entry, 0
    // for the count.
    return std::pair{entry.isNil() ? kDefaultItem : entry.toInteger(), count.toInteger(0)};
}

void SkillAddSlotFrame::refreshFrame(const Value&) {
    // Without wing info there is no slot count to price from, so the controls stay as they are.
    if (wing_util::isEmptyRecord(WingSystem::getInstance()->getWingInfo())) return;
    bool allOpen = false;
    const auto price = nextPrice(allOpen);
    // No slot is left to sell, so the popup closes without a slide; this can happen straight from
    // onShow.
    if (allOpen) return hideWnd();
    if (!price) return;
    wing_util::showItemNeed(mElemList["itemIcon"], mElemList["itemCount"], price->first, price->second);
    // Holding exactly the needed count is enough: with 5 needed, 5 enables the button and 4 does
    // not.
    if (ui::Control* open = mElemList["addSlotBtn"])
        open->setEnabled(ItemSystem::getInstance()->ItemCount(price->first) >= price->second);
}

// Wing updates also come for other changes, so only a higher slot count closes the popup: from 2,
// an update with 3 hides it and another with 2 does nothing.
void SkillAddSlotFrame::addSlotSuccess(const Value&) {
    if (WingSystem::getInstance()->getWingInfo()["skillSlot"].toInteger() > oldSlot) hideWnd();
}

// ---- handlers

void SkillAddSlotFrame::onAddSlot(const Value&) { sendWingRequest(opCodes::C2G_WING_OPEN_HOLE); }

// Works the price out again at the tap, with the same guards as refreshFrame, instead of keeping
// the one last shown.
void SkillAddSlotFrame::onAddSlotItemClick(const Value&) {
    if (wing_util::isEmptyRecord(WingSystem::getInstance()->getWingInfo())) return;
    bool allOpen = false;
    const auto price = nextPrice(allOpen);
    if (allOpen) return hideWnd();
    if (!price) return;
    wing_util::onNeedItemTap(price->first, price->second, Value::list({"WingsFrame", "SkillAddSlotFrame"}));
}

// Only starts the slide; hideWnd follows as the end handler given in onLoad.
void SkillAddSlotFrame::onClickClose(const Value&) { slides_.slideOut(); }

}  // namespace rpg
