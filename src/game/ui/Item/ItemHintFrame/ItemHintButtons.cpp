// The item tips' bottom slots: selling the shown piece on the trading post, identifying an
// unidentified one, and the refresh that lays a shown piece out again when it changes.
#include <algorithm>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Deal/GoodSellFrame.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Item/ItemHintFrame/ItemHintLayout.h"
#include "launch/framework/Log.h"

namespace rpg {

using namespace item_hint;

// Only the hero's own pieces offer actions: a piece of another player (opened from a chat link)
// carries that player as its owner and is read-only.
bool ItemHintFrame::isHeroItem() const {
    Item* it = item();
    const Value hero = GetHeroProperty("id");
    return it && !hero.isNil() && it->getOwnerId() == hero.toInteger();
}

bool ItemHintFrame::offersSell() const { return !hasSource && petInfo.isNil() && isHeroItem(); }

bool ItemHintFrame::offersIdentify() const { return !hasSource && isHeroItem(); }

ui::Control* ItemHintFrame::showSlot(int slot, const char* captionKey) {
    ui::Control* button = mElemList["useItem" + std::to_string(slot)];
    if (!button) return nullptr;
    button->setTitle(Localize_cns(captionKey));
    button->setPos(kCloseX - kButtonW - kGap, rowY(height_));
    button->setEnabled(true);
    button->setVisible(true);
    return button;
}

// The identified sections' sell button: shown when the trading post takes the item, tappable only
// when its template allows selling. The opening hides it again; a refresh leaves it in view.
void ItemHintFrame::setSellButton() {
    if (!offersSell() || itemData.get("sell").isNil()) return;
    if (ui::Control* button = showSlot(1, "MARKET_TITLE")) button->setEnabled(!itemData.get("cansell").isNil());
}

void ItemHintFrame::setIdentifyButton() {
    if (offersIdentify()) showSlot(kUseSlots, "IDENTITY");
}

namespace {
constexpr int kListSlots = 3;

ItemHintButtonListener* buttonListener(const ObjectRef& frame) {
    return dynamic_cast<ItemHintButtonListener*>(frame.get());
}
}  // namespace

// Placed from the left as the sell button is; the captions stand as the opener gave them.
void ItemHintFrame::setNameListButtons() {
    if (!nameList.isTable() || !buttonListener(superFrame)) return;
    const int n = std::min(kListSlots, static_cast<int>(nameList.len()));
    for (int i = 1; i <= n; ++i) {
        ui::Control* button = mElemList["useItem" + std::to_string(i)];
        if (!button) continue;
        button->setTitle(nameList.get(i).toString());
        button->setPos(kMargin + static_cast<float>(i - 1) * (kButtonW + kGap), rowY(height_));
        button->setEnabled(true);
        button->setVisible(true);
    }
}

void ItemHintFrame::onUseButton(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const int slot = tapped ? tapped->name().back() - '0' : 0;
    ItemHintButtonListener* listener = buttonListener(superFrame);
    if (listener && nameList.isTable() && slot >= 1 && slot <= std::min(kListSlots, static_cast<int>(nameList.len()))) {
        const bool hide = listener->didCliclButton(dynamic_cast<BaseWnd*>(superFrame.get()),
                                                   nameList.get(slot).toString(), item(), petInfo, args);
        if (hide && isVisible()) hideWnd();
        return;
    }
    if (slot == 1) Opensellwnd(args);
}

void ItemHintFrame::Opensellwnd(const Value&) {
    Item* it = item();
    if (!it) return;
    if (auto* sell = WngMrg::getInstance()->getWindow<GoodSellFrame>("GoodSellFrame")) {
        sell->loadWnd();
        sell->showWnd();
        sell->ShortCut(it->getRefProperty("ItemEntry"), it->getProperty("id"));
    }
    if (isVisible()) hideWnd();
}

// No confirmation and no mark against a second tap: the tips stay open until the success event.
void ItemHintFrame::sendmessage(const Value&) {
    Item* it = item();
    const Value id = it ? it->getProperty("id") : Value();
    if (id.isNil()) {
        Log::Error("ItemHintFrame.sendmessage no item of the hero to identify, nothing sent");
        return;
    }
    ItemSystem::getInstance()->sendEquipIdentify(id.toInteger());

}

// Only a shown equipment piece changed under the same id is laid out again; goods, active items and
// previews stay as they are. The refresh does not hide the deal button as an opening does.
void ItemHintFrame::onItemUpdate(const Value& args) {
    Item* shown = item();
    Item* changed = Item::from(args.get("item"));
    if (!shown || !changed || !isVisible() || !shown->isEquip()) return;
    const Value shownId = shown->getProperty("id");
    if (shownId.isNil() || !(shownId == changed->getProperty("id"))) return;
    logicItem = ObjectRef(changed);
    set_frame_elem();
}

}  // namespace rpg
