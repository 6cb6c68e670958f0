/*
 * Lists the props of the bag and offers up to three buttons per row: use, batch use and compose.
 * The buttons are built once with the row, and each fill chooses which of them show, from the
 * item's action, its batch flag, its super-item row and whether it is a pet breakthrough item. Use
 * and batch use go through a confirm dialog whose record comes back to DialogCallBack, while
 * compose sends its request at once. Breakthrough items leave this path and open their own window
 * instead.
 */
#include "game/ui/Item/ItemBeiBaoFrame/DaoJuFrame.h"

#include <algorithm>
#include <functional>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/BreakThroughFrame.h"
#include "launch/LaunchInit.h"

namespace rpg {

namespace {
constexpr float kButtonW = 110;
constexpr float kButtonH = 60;
constexpr const char* kButtonFont = "ht_24_cc_stroke_saddlebrown";

// The super-item row of an entry (SuperItemUseConfig), nil when the entry is no super item.
Value superRow(const Item& item) { return GetDataRow("SuperItemUseConfig", item.getEntryId()); }
}  // namespace

DaoJuFrame::DaoJuFrame(BaseWnd* window, ui::Control* rootFrame)
    : BagPage(window, rootFrame, {.name = "DaoJuFrame", .superType = opItemSuperType::ITEM_SUPER_TYPE_GOODS}) {}

void DaoJuFrame::onShow() {
    firstOpen = true;
    BagPage::onShow();
}

// The sort by entry must come first: it brings the stacks of one entry together, and the bound
// pass then settles their order within the entry, which the sort leaves open.
void DaoJuFrame::getList() {
    copyStore(itemRefStore::DaoJu);
    sortByKeys(list, [](const Item* item) { return item->getEntryId(); }, std::less<>());
    boundStacksLast(list);
}

void DaoJuFrame::buildRow(ui::Control* r, int k) {
    buildStandardRow(r, k, {.level = true});
    const std::string batch = partName("batch_btn", k);
    // Use and compose are built at the same place, so fillRow has to hide one or move compose
    // aside. The batch caption is a child of its button and covers it fully, so it lets touches
    // through; otherwise it would take the taps meant for the button.
    makeParts(r, {
                     {.index_type = ui::ControlType::Button, .name = partName("use_btn", k), .x = kUseX, .y = kButtonY,
                      .w = kButtonW, .h = kButtonH, .titleKey = "USE", .font = kButtonFont, .color = "white",
                      .event_name = ui::UiEvent::MouseUp, .fun_index = &DaoJuFrame::onUseItem},
                     {.index_type = ui::ControlType::Button, .name = batch, .x = kBatchX, .y = kButtonY,
                      .w = kButtonW, .h = kButtonH, .event_name = ui::UiEvent::MouseUp,
                      .fun_index = &DaoJuFrame::onBatchUse},
                     {.index_type = ui::ControlType::RichDisplayer, .name = partName("batch_text", k),
                      .parent = batch, .x = 0, .y = 0, .w = kButtonW, .h = kButtonH,
                      .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true},
                     {.index_type = ui::ControlType::Button, .name = partName("compose_btn", k), .x = kUseX,
                      .y = kButtonY, .w = kButtonW, .h = kButtonH, .titleKey = "COMPOSE", .font = kButtonFont,
                      .color = "white", .event_name = ui::UiEvent::MouseUp, .fun_index = &DaoJuFrame::onComposeItem},
                 });
    // The caption is the same for every item, so it is written once here and fillRow only shows or
    // hides it.
    if (auto* caption = dynamic_cast<ui::RichDisplayer*>(rowPart(k, "batch_text"))) {
        if (!isChinese()) caption->setRowDistance(10);
        caption->addText(XmlConverter::parseText(
            Localize_cns("BATCH_USE"), {.default_color = "white", .defalut_font = kButtonFont}));
    }
}

// Rows are reused for other items, so each state set for one kind of item must also be set back
// for the rest. The blocks run from general to special and later ones override earlier ones:
// action first, then super item, then pet breakthrough.
void DaoJuFrame::fillRow(ui::Control*, Item* item, int k) {
    fillStandardRow(item, k, {.frameImage = "kuang_1", .nameColor = "white"});
    ui::Control* use = rowPart(k, "use_btn");
    ui::Control* batch = rowPart(k, "batch_btn");
    ui::Control* caption = rowPart(k, "batch_text");
    ui::Control* compose = rowPart(k, "compose_btn");
    if (!use || !batch || !caption || !compose) return;
    const std::string action = item->getRefProperty("action").toString();
    const Value super = superRow(*item);

    use->setEnabled(!action.empty());
    // Batch use needs at least two items; a stack of 1 leaves the button disabled, though it may
    // still be visible.
    batch->setEnabled(item->getProperty("count").toInteger() > 1);
    compose->setEnabled(true);
    if (action == "exchangeItem") {
        compose->setVisible(true);
        use->setVisible(false);
        batch->setVisible(false);
        caption->setVisible(false);
    } else {
        const bool batchable = item->getRefProperty("batch").toInteger() == 1;
        compose->setVisible(false);
        use->setVisible(true);
        batch->setVisible(batchable);
        caption->setVisible(batchable);
    }
    // A super item can be used even when its action is empty, so use is enabled again here.
    // Compose is only switched on, never off: without a rule at index 1 it keeps the visibility
    // the action gave it.
    if (super.isTable()) {
        if (super.get(1).isTable()) compose->setVisible(true);
        // A super item's compose stands left of its use button, in the batch button's place.
        compose->setPos(kBatchX, kButtonY);
        batch->setVisible(false);
        caption->setVisible(false);
        use->setVisible(true);
        use->setEnabled(true);
    } else {
        // Undoes the move to the batch place when the row last showed a super item.
        compose->setPos(kUseX, kButtonY);
    }
    // Comes last so that a breakthrough item keeps a working use button whatever its action says,
    // since onUseItem handles it without one.
    if (PetSystem::getInstance()->isPetBreakThroughItem(item->getEntryId())) {
        use->setVisible(true);
        use->setEnabled(true);
    }
}

void DaoJuFrame::onUseItem(const Value& event) {
    Item* item = itemAt(rowOfEvent(event));
    if (!item) return;
    const Value pet = PetSystem::getInstance()->getPetOfBreakThroughItem(item->getEntryId());
    if (!pet.isNil()) {
        if (auto* breakThrough = WngMrg::getInstance()->getWindow<BreakThroughFrame>("BreakThroughFrame")) {
            breakThrough->setPetEntry(pet);
            breakThrough->showWnd();
        }
        // Returns even when the window could not be had, so a breakthrough item never reaches the
        // ordinary use request.
        return;
    }
    // The record carries the item's id and not its pointer, because the item may be gone by the
    // time the player answers. The super flag is fixed now and later picks the request.
    MsgSystem::getInstance()->ConfirmDialog(
        format(Localize_cns("ITEM_USE_TIPS"), item->getName()), this,
        Value::record({{"kind", "use"}, {"id", item->getId()}, {"super", superRow(*item).isTable()}}));
}

void DaoJuFrame::onBatchUse(const Value& event) {
    Item* item = itemAt(rowOfEvent(event));
    if (!item) return;
    // The count is read once, so the number the player confirms is the number sent, even if the
    // stack changes while the dialog is open.
    const int64_t count = item->getProperty("count").toInteger();
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("ITEM_ALL_USE_TIPS"), count, item->getName()), this,
                                            Value::record({{"kind", "batch"}, {"id", item->getId()}, {"count", count}}));
}

// Batch is tested first, as its record has no super field; a single use then goes by that flag to
// the extended or the plain request.
void DaoJuFrame::DialogCallBack(bool result, const Value& userData) {
    if (!result) return;
    const int64_t id = userData.get("id").toInteger();
    if (userData.get("kind").toString() == "batch") ItemSystem::getInstance()->sendItemUse(id, userData.get("count").toInteger());
    else if (userData.get("super").truthy()) ItemSystem::getInstance()->sendItemUseEx(id, 1, 2);
    else ItemSystem::getInstance()->sendItemUse(id, 1);
}

void DaoJuFrame::onComposeItem(const Value& event) {
    Item* item = itemAt(rowOfEvent(event));
    if (!item) return;
    const int64_t count = item->getProperty("count").toInteger();
    // A super item's own compose rule takes precedence over the template's, and its request
    // differs too.
    const Value rule = superRow(*item).get(1);
    if (rule.isTable()) {
        const int64_t need = rule.get("count").toInteger();
        if (count < need) tipTooFew(need);
        else ItemSystem::getInstance()->sendItemUseEx(item->getId(), 20, 1);
        return;
    }
    // A compose-able prop, and a super item without a compose rule that is also compose-able: one
    // compose by the template's rule. A rule of no items offers no compose.
    const int64_t need = GetComposeNeed(*item, ComposeRule::Plain);
    if (need <= 0) return;
    // Exactly one compose is sent per tap: with a need of 5, a stack of 12 sends 5 and a stack of
    // 4 only shows the tip.
    if (count < need) tipTooFew(need);
    else ItemSystem::getInstance()->sendItemUse(item->getId(), need);
}

}  // namespace rpg
