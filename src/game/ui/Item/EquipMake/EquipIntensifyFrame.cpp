/*
 * Lays out the enhance window for one piece and redraws its before and after cards. describe()
 * puts two cards into one panel, and refreshFrame() fills them with lines from attributeLine(),
 * reading curLevel once beginRefresh() has returned a piece. The values stored on the piece
 * already contain its present bonus, so each preview first divides that bonus out. The short
 * overrides at the end give the base class the level, the table row and the count text for this
 * kind of upgrade.
 */
#include "game/ui/Item/EquipMake/EquipIntensifyFrame.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Card positions inside cardPanel, shared by describe() and refreshFrame() so that a redraw
// returns the cards to where they were built. kIntensifyCapH is both the height of maxLabel and
// the distance the lower card moves down to clear it.
constexpr float kIntensifyCardW = 600, kIntensifyUpperY = 10, kIntensifyLowerY = 220, kIntensifyCapH = 40;

}  // namespace

WindowDesc EquipIntensifyFrame::describe() {
    const std::string button = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "goldBar", .x = 360, .y = 85, .w = 260, .h = 40, .scale_image = "tips"},
        {.index_type = T::Label, .name = "goldIcon", .parent = "goldBar", .x = 5, .y = 2, .w = 36, .h = 36,
         .image = "jinBi_da"},
        {.index_type = T::Label, .name = "goldNum", .parent = "goldBar", .x = 50, .y = 0, .w = 200, .h = 40,
         .font = "ht_24_lc", .color = "white"},
        {.index_type = T::Window, .name = "cardPanel", .x = 20, .y = 130, .w = kIntensifyCardW, .h = 430},
        {.index_type = T::Label, .name = "maxLabel", .parent = "cardPanel", .x = 0, .y = kIntensifyUpperY, .w = kIntensifyCardW,
         .h = kIntensifyCapH, .titleKey = "EQUIP_INTENSIFY_TIPS5", .font = "ht_26_cc_stroke_ublack", .color = "orange",
         .visible = false},
    };
    equip_upgrade::addPieceCard(c, "upCard", "cardPanel", kIntensifyUpperY);
    equip_upgrade::addPieceCard(c, "downCard", "cardPanel", kIntensifyLowerY);
    // matFrame spans 40 to 140 and so covers the whole matIcon button, which spans 44 to 136. Its
    // touchPassThrough lets a tap reach the button and onClickItem; the labels laid over the
    // button need the flag for the same reason.
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Label, .name = "arrow", .parent = "cardPanel", .x = 270, .y = 195, .w = 60, .h = 40,
         .image = "moDaoShenJiaJT", .touchPassThrough = true},
        {.index_type = T::Window, .name = "costPanel", .x = 20, .y = 580, .w = kIntensifyCardW, .h = 250, .scale_image = "tips"},
        {.index_type = T::Label, .name = "costTitle", .parent = "costPanel", .x = 150, .y = 5, .w = 300, .h = 34,
         .titleKey = "EQUIP_INTENSIFY_TIPS1", .font = "ht_24_cc", .color = "navajowhite"},
        {.index_type = T::Label, .name = "matBg", .parent = "costPanel", .x = 40, .y = 70, .w = 100, .h = 100,
         .image = "kuang04"},
        {.index_type = T::Button, .name = "matIcon", .parent = "costPanel", .x = 44, .y = 74, .w = 92, .h = 92,
         .event_name = E::MouseUp, .fun_index = &EquipIntensifyFrame::onClickItem},
        {.index_type = T::Label, .name = "matFrame", .parent = "costPanel", .x = 40, .y = 70, .w = 100, .h = 100, .image = "kuang_1",
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "matName", .parent = "costPanel", .x = 40, .y = 100, .w = 100, .h = 40,
         .font = "ht_20_cc", .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "matCount", .parent = "costPanel", .x = 20, .y = 180, .w = 140,
         .h = 30, .font = "ht_22_cc", .displayFlags = ui::TEXT_HCENTER, .touchPassThrough = true},
        {.index_type = T::Label, .name = "buyHint", .parent = "costPanel", .x = 20, .y = 45, .w = 140, .h = 24,
         .titleKey = "CLICK_FAST_GET", .font = "ht_20_cc", .color = "lime", .visible = false, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "goldLine", .parent = "costPanel", .x = 200, .y = 100, .w = 380,
         .h = 40, .font = "ht_24_cc"},
        {.index_type = T::Button, .name = "intensify", .x = 40, .y = 850, .w = 170, .h = 70,
         .titleKey = "EQUIP_INTENSIFY_TIPS2", .font = button, .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &EquipIntensifyFrame::onClickIntensify},
        {.index_type = T::Button, .name = "autoIntensify", .x = 430, .y = 850, .w = 170, .h = 70,
         .titleKey = "AUTO_INTENSIFY_EQUIP", .font = button, .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &EquipIntensifyFrame::onClickAutoIntensify},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "Item/EquipMake/EquipIntensifyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- the preview

void EquipIntensifyFrame::refreshFrame(const Value& args) {
    // The branch for the highest level moves downCard, and the controls outlive a single refresh.
    // Without this reset a lower piece shown afterwards would keep the moved position.
    if (ui::Control* up = mElemList["upCard"]) up->setPos(0, kIntensifyUpperY);
    if (ui::Control* down = mElemList["downCard"]) down->setPos(0, kIntensifyLowerY);
    const Item* piece = beginRefresh(args);
    if (!piece) return;
    const Value legend = LegendEquipRow(piece->getEntryId());
    if (!legend.isTable()) return;
    const Value grade = legend.get("equipStar");
    // Row L holds the bonus gained by going from level L to L + 1, so the present bonus is in the
    // row below the current level. At level 5 the old bonus comes from row 4 and the new one from
    // row 5; at level 1 there is no bonus yet.
    const double oldBonus = curLevel > 1 ? EquipEnhanceRow(grade, curLevel - 1).get("value").toNumber() : 0;
    // Passing the same bonus twice makes the division and the multiplication cancel, so this card
    // shows the piece's values as they stand.
    equip_upgrade::drawPieceCard(mElemList, "downCard", *piece, curLevel, attributeLine(*piece, oldBonus, oldBonus));
    // Hidden ahead of the two early returns below, so neither of them can leave a stale preview on
    // screen.
    if (ui::Control* up = mElemList["upCard"]) up->setVisible(false);
    // At the highest level there is no next step: the single card goes to y 10 + 40 = 50, just
    // under the label.
    if (opPetEquipConfig::MaxEnhanceLevel <= curLevel) {
        if (ui::Control* cap = mElemList["maxLabel"]) cap->setVisible(true);
        if (ui::Control* down = mElemList["downCard"]) down->setPos(0, kIntensifyUpperY + kIntensifyCapH);
        if (ui::Control* arrow = mElemList["arrow"]) arrow->setVisible(false);
        return;
    }
    // A missing row is logged and ends the redraw with only the current card visible, because the
    // preview and the cost both depend on it.
    const Value step = EquipEnhanceRow(grade, curLevel);
    if (!step.isTable()) {
        Log::Error("EquipIntensifyFrame: no EquipEnhance row for grade %s level %d", grade.toString(), curLevel);
        return;
    }
    equip_upgrade::drawPieceCard(mElemList, "upCard", *piece, curLevel + 1,
                                 attributeLine(*piece, oldBonus, step.get("value").toNumber()));
    if (ui::Control* up = mElemList["upCard"]) up->setVisible(true);
    showStep(step);
}

// Every base attribute, in the order the piece holds them: the k-th pairs with the k-th key of its
// type's attribute choice, whose ratio scales the bonus. The bonus in the current value comes out
// first, so the line shows the value at the new bonus.
std::string EquipIntensifyFrame::attributeLine(const Item& piece, double oldBonus, double newBonus) const {
    // Example: a stored 120 with old bonus 0.2 and ratio 1 gives divisor 1.2 and base 100; a new
    // bonus of 0.3 then shows 130.
    const int64_t type = piece.getType();
    const Value keys = EquipConfigValue("baseAttrChoice", opEquipTypeToName(type));
    std::string line;
    // The pairing goes by position and not by attribute index. k is raised before each lookup, so
    // the first attribute uses key 1; walking the values in another order would scale them by the
    // wrong ratios.
    int64_t k = 0;
    if (const Table* values = piece.getProperty("fixed_value").tablePtr())
        for (const auto& [index, value] : *values) {
            const double ratio = EquipConfigValue("enhanceRatio", keys.get(++k).toString()).get(1).toNumber();
            const double divisor = 1 + oldBonus * ratio;
            // A bonus times ratio of -1 would make the divisor zero; the base then counts as 0
            // instead of dividing by it.
            const double base = divisor == 0 ? 0 : value.toNumber() / divisor;
            line += ItemSystem::getInstance()->getName(static_cast<int>(index.toInteger())) + "+" +
                    equip_upgrade::pieceValue(type, base * (1 + newBonus * ratio)) + " ";
        }
    // Each entry ends with a space, so the line does too. A piece without a fixed_value table
    // gives an empty line.
    return line;
}

// ---- what this window differs in

int64_t EquipIntensifyFrame::levelToCheck(const Item& piece) const { return equip_upgrade::enhanceLevel(piece); }

// Finds the row through the legend's equipStar, the same key refreshFrame() uses, so the base
// class and the preview read the same steps.
Value EquipIntensifyFrame::enhanceRow(const Item& piece, int64_t level) const {
    return EquipEnhanceRow(LegendEquipRow(piece.getEntryId()).get("equipStar"), level);
}

std::string EquipIntensifyFrame::materialCountLine(int64_t held, int64_t needed) const {
    return equip_upgrade::countLine(held, needed);
}

}  // namespace rpg
