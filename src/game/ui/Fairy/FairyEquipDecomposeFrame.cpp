/*
 * Supplies the fairy versions of the decomposition list and of its confirm popup on top of the
 * forge's two window classes. The list window describes its fixed controls, hands over the bag's
 * pieces through gatherItems and writes the fairy look of a row in dressRow. Its buttons are bound
 * directly to EquipResolveFrame's handlers, so the choice and the step to the confirm popup are
 * not handled here. The confirm popup sets only the layout of its controls.
 */
#include "game/ui/Fairy/FairyEquipDecomposeFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/EquipMake.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Fairy/FairyAids.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kDecomposeListX = 12, kDecomposeListY = 90, kDecomposeListW = 625, kDecomposeListH = 500;
// Works out to 90 + 500 + 4 = 594, so the strip and the buttons follow the list when it is moved
// or resized. The hint below has fixed positions: the buttons end at 654 and the hint starts at
// 664, so a taller list needs the hint moved too.
constexpr float kDecomposeStripY = kDecomposeListY + kDecomposeListH + 4;
}  // namespace

WindowDesc FairyEquipDecomposeFrame::describe() {
    // The fenJian icon lies inside resolve_btn (420 to 460 within 410 to 610) and has the same
    // handler, so a tap on the icon acts like a tap on the button around it. The count label is
    // placed relative to its parent strip.
    return {.path = "Fairy/FairyEquipDecomposeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::ScrollWidget, .name = "list", .x = kDecomposeListX, .y = kDecomposeListY, .w = kDecomposeListW,
                 .h = kDecomposeListH},
                {.index_type = T::Label, .name = "list_bar", .x = kDecomposeListX + kDecomposeListW - 8, .y = kDecomposeListY, .w = 6,
                 .h = kDecomposeListH, .scale_image = "changDuTiao"},
                {.index_type = T::Label, .name = "strip", .x = 12, .y = kDecomposeStripY, .w = 180, .h = 40,
                 .scale_image = "JGGxinXinDi"},
                {.index_type = T::Label, .name = "count", .parent = "strip", .x = 10, .y = 3, .w = 160, .h = 34,
                 .font = "ht_22_cc", .color = "white"},
                {.index_type = T::Button, .name = "resolveAll_btn", .x = 220, .y = kDecomposeStripY, .w = 170, .h = 60,
                 .titleKey = "FENGJIE_HIMI6", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu2_default", .event_name = E::MouseUp, .fun_index = &EquipResolveFrame::onClickResolveAll},
                {.index_type = T::Button, .name = "resolve_btn", .x = 410, .y = kDecomposeStripY, .w = 200, .h = 60,
                 .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu2_default",
                 .event_name = E::MouseUp, .fun_index = &EquipResolveFrame::onClickResolve},
                {.index_type = T::Button, .name = "fenJian", .x = 420, .y = kDecomposeStripY + 10, .w = 40, .h = 40,
                 .image = "fenJian", .event_name = E::MouseUp, .fun_index = &EquipResolveFrame::onClickResolve},
                {.index_type = T::Label, .name = "hintIcon", .x = 30, .y = 666, .w = 28, .h = 28, .image = "tanHao"},
                {.index_type = T::Label, .name = "hint", .x = 64, .y = 664, .w = 540, .h = 32,
                 .titleKey = "FAIRY_EQUIP_DISCOMPOSE_TIPS", .font = "ht_18_lc", .color = "ublack"},
            },
            .madeInCode = {"row"}};
}

std::vector<Item*> FairyEquipDecomposeFrame::gatherItems() const {
    ItemStore* store = ItemSystem::getInstance()->getStore(itemRefStore::FairyEquip);
    // A missing store gives an empty list, so the caller needs no null check.
    std::vector<Item*> pieces = store ? store->getItemList() : std::vector<Item*>{};
    // Too many pieces are only logged; the whole list is still returned, and keeping the rows
    // within pageSize() is left to the code that makes them.
    if (static_cast<int>(pieces.size()) > pageSize())
        Log::Error("FairyEquipDecomposeFrame: %d pieces in the bag, rows for the first %d", static_cast<int>(pieces.size()),
                   pageSize());
    return pieces;
}

// A fairy piece shows its own quality frame, its entry's icon and its strengthen level (1 without one).
void FairyEquipDecomposeFrame::dressRow(int n, const Item& item) {
    if (ui::Control* c = mElemList[rowPart(n, "icon")]) c->setImage(GetItemImageNameByEntryId(item.getRefProperty("ItemEntry")).image);
    // A special item has only its icon written here and keeps whatever its frame and level
    // controls already show, because the lines below read the quality and strengthen level of a
    // fairy piece.
    if (equip_make::isSpecialItem(item)) return;
    if (ui::Control* c = mElemList[rowPart(n, "frame")]) c->setImage(ItemSystem::getInstance()->getFairyEquipQualityImage(item));
    if (ui::Control* c = mElemList[rowPart(n, "level")])
        c->setTitle(Localize_cns("QIANGHUADENGJI") + ":" + std::to_string(fairy_util::enhanceLevel(item)));
}

WindowDesc FairyEquipDecomposeConfirmFrame::describe() {
    // Both rectangles are 200 by 70 at the same height, from 40 to 240 and from 310 to 510, which
    // leaves a gap of 70 between them.
    return {.path = "Fairy/FairyEquipDecomposeConfirmFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = previewControls(45, ui::Rect::xywh(40, 395, 200, 70), ui::Rect::xywh(310, 395, 200, 70), "anNiu7_default")};
}

}  // namespace rpg
