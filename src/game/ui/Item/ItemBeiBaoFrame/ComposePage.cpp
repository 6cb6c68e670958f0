/*
 * Turns a tap on a row's compose button into a quantity dialog, and the dialog's answer into an
 * item-use request. The tapped item is kept in saveItemInfo between the two steps, so the answer
 * applies to that item even if a refresh has since put another one in the row. Need and count are
 * read again when the answer arrives, as the stack may have shrunk meanwhile.
 */
#include "game/ui/Item/ItemBeiBaoFrame/ComposePage.h"

#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr float kComposeX = 470;
constexpr float kComposeY = 25;
}  // namespace

ComposePage::ComposePage(BaseWnd* window, ui::Control* rootFrame, Look look, bool heroSoul)
    : BagPage(window, rootFrame, std::move(look)), heroSoul_(heroSoul) {}

// Drops the item remembered from an earlier visit before the page refreshes.
void ComposePage::onShow() {
    firstOpen = true;
    saveItemInfo = Value();
    BagPage::onShow();
}

ComposeRule ComposePage::rule() const { return heroSoul_ ? ComposeRule::Nested : ComposeRule::Plain; }

void ComposePage::buildComposeButton(int k, ui::Control* r) {
    makeParts(r, {{.index_type = ui::ControlType::Button, .name = partName("compose_btn", k), .x = kComposeX,
                   .y = kComposeY, .w = 110, .h = 60, .titleKey = "COMPOSE", .font = "ht_24_cc_stroke_saddlebrown",
                   .color = "white", .event_name = ui::UiEvent::MouseUp, .fun_index = &ComposePage::onComposeItem}});
}

void ComposePage::onComposeItem(const Value& event) {
    Item* item = itemAt(rowOfEvent(event));
    if (!item) return;
    if (!heroSoul_) {
        // A material is checked before the dialog opens; a hero soul's dialog offers what it can.
        const int64_t need = GetComposeNeed(*item, rule());
        // No positive need means the item has no compose, so the tap ends without a tip.
        if (need <= 0) return;
        if (item->getProperty("count").toInteger() < need) {
            tipTooFew(need);
            return;
        }
    }
    saveItemInfo = Value(static_cast<Object*>(item));
    auto* dialog = WngMrg::getInstance()->getWindow<DealItemFrame>("DealItemFrame");
    if (!dialog) return;
    // The callback casts its owner back to ComposePage, which holds because this page passes
    // itself as the owner.
    dialog->setItemAndCallback(
        saveItemInfo, this, [](Object* owner, int n) { static_cast<ComposePage*>(owner)->onClickSendMessage(n); },
        heroSoul_ ? DealItemFrame::kComposeHeroSoul : DealItemFrame::kComposeMaterial);
    dialog->showWnd();
}

void ComposePage::onClickSendMessage(int n) {
    Item* item = Item::from(saveItemInfo);
    if (!item || n <= 0) return;
    const int64_t need = GetComposeNeed(*item, rule());
    if (need <= 0) return;
    // With a need of 5 and n = 3 the stack must hold 15; at 12 nothing is sent and the tip gets 5,
    // the need of one compose.
    if (item->getProperty("count").toInteger() < need * n) {
        tipTooFew(need);
        return;
    }
    // The amount is counted in items consumed, not in composes.
    ItemSystem::getInstance()->sendItemUse(item->getId(), need * n);
}

}  // namespace rpg
