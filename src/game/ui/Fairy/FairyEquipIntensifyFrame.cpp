/*
 * Shows a fairy piece at its present strengthen level beside a preview of the next one, with the
 * cost panel below. refreshFrame leads: beginRefresh gives the piece, the lower row is drawn from
 * its present values, and below the level cap the upper row is drawn from nextValue and the step's
 * config row goes to showStep. The member quality is stored during that refresh and read again by
 * enhanceRow, so a refresh has to come first. The short methods at the end supply the points in
 * which this window has its own rules, such as config rows, count text and button position.
 */
#include "game/ui/Fairy/FairyEquipIntensifyFrame.h"

#include <cmath>

#include "core/Format.h"
#include "core/NumberText.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kLevelPanelW = 590, kPieceRowW = 545, kPieceRowH = 110;
// The upper row covers 10 to 120 in the panel and the lower one 220 to 330, with the arrow between
// them at 160 to 210. At the level cap the lower row moves up to 100, just under maxLabel, which
// ends at 90.
constexpr float kPieceUpperY = 10, kPieceLowerY = 220, kLowerAtMaxY = 100;

// The row's name is also the prefix of its parts, as in "upRow_icon", and drawRow finds them by
// it. All parts have the row as parent, so refreshFrame can move or hide a whole row through one
// control.
void addRow(std::vector<ElemInfo>& c, const std::string& row, float y) {
    c.push_back({.index_type = T::Label, .name = row, .parent = "levelPanel", .x = 22, .y = y, .w = kPieceRowW, .h = kPieceRowH,
                 .scale_image = "wuPinhengTiao", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_icon", .parent = row, .x = 14, .y = 10, .w = 90, .h = 90, .touchPassThrough = true});
    // The frame is 98 wide around an icon of 90 and starts 4 earlier in both directions, which
    // leaves an even border of 4 on each side.
    c.push_back({.index_type = T::Label, .name = row + "_frame", .parent = row, .x = 10, .y = 6, .w = 98, .h = 98, .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_name", .parent = row, .x = 120, .y = 8, .w = 400, .h = 30, .font = "ht_24_lc",
                 .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_level", .parent = row, .x = 120, .y = 42, .w = 400, .h = 26,
                 .font = "ht_20_lc", .color = "navajowhite", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_attr", .parent = row, .x = 120, .y = 72, .w = 400, .h = 26, .font = "ht_20_lc",
                 .color = "lime", .touchPassThrough = true});
}

// The piece's fixed attribute: its index and value (the first of `fixed_value`), or none.
std::optional<std::pair<int, double>> fixedAttribute(const Item& piece) {
    // A property that is no table, or an empty one, gives none, and refreshFrame then leaves the
    // attribute text empty. With several entries only the first is used.
    const Table* values = piece.getProperty("fixed_value").tablePtr();
    if (!values || values->empty()) return std::nullopt;
    const auto& [index, value] = *values->begin();
    // The index comes along because refreshFrame asks ItemSystem for the attribute's name with it.
    return std::pair{static_cast<int>(index.toInteger()), value.toNumber()};
}
}  // namespace

WindowDesc FairyEquipIntensifyFrame::describe() {
    const std::string button = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "goldBar", .x = 360, .y = 85, .w = 260, .h = 40, .scale_image = "tips"},
        {.index_type = T::Label, .name = "goldIcon", .parent = "goldBar", .x = 5, .y = 2, .w = 36, .h = 36, .image = "jinBi_da"},
        {.index_type = T::Label, .name = "goldNum", .parent = "goldBar", .x = 50, .y = 0, .w = 200, .h = 40, .font = "ht_24_lc",
         .color = "white"},
        {.index_type = T::Label, .name = "levelPanel", .x = 25, .y = 135, .w = kLevelPanelW, .h = 354, .scale_image = "tips_xinXiDi"},
        {.index_type = T::Label, .name = "maxLabel", .parent = "levelPanel", .x = 0, .y = 50, .w = kLevelPanelW, .h = 40,
         .titleKey = "EQUIP_INTENSIFY_TIPS5", .font = "ht_26_cc_stroke_ublack", .color = "orange", .visible = false},
    };
    // The rows go in after levelPanel, which is their parent, and this is why the control list is
    // put together in three parts.
    addRow(c, "upRow", kPieceUpperY);
    addRow(c, "downRow", kPieceLowerY);
    // The labels laid over matIcon, matFrame and matName, let touches through, so the button
    // beneath them gets the tap that runs onClickItem.
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Label, .name = "arrow", .parent = "levelPanel", .x = 265, .y = 160, .w = 60, .h = 50,
         .image = "moDaoShenJiaJT", .touchPassThrough = true},
        {.index_type = T::Label, .name = "costPanel", .x = 14, .y = 500, .w = 612, .h = 310, .scale_image = "tips_xinXiDi02"},
        {.index_type = T::Label, .name = "costTitle", .parent = "costPanel", .x = 156, .y = 8, .w = 300, .h = 34,
         .titleKey = "EQUIP_INTENSIFY_TIPS1", .font = "ht_24_cc", .color = "navajowhite"},
        {.index_type = T::Label, .name = "matBg", .parent = "costPanel", .x = 40, .y = 70, .w = 100, .h = 100, .image = "kuang04"},
        {.index_type = T::Button, .name = "matIcon", .parent = "costPanel", .x = 44, .y = 74, .w = 92, .h = 92,
         .event_name = E::MouseUp, .fun_index = &FairyEquipIntensifyFrame::onClickItem},
        {.index_type = T::Label, .name = "matFrame", .parent = "costPanel", .x = 40, .y = 70, .w = 100, .h = 100,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "matName", .parent = "costPanel", .x = 40, .y = 100, .w = 100, .h = 40, .font = "ht_20_cc",
         .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "matCount", .parent = "costPanel", .x = 20, .y = 180, .w = 140, .h = 30,
         .font = "ht_22_cc", .displayFlags = ui::TEXT_HCENTER, .touchPassThrough = true},
        {.index_type = T::Label, .name = "buyHint", .parent = "costPanel", .x = 20, .y = 45, .w = 140, .h = 24,
         .titleKey = "CLICK_FAST_GET", .font = "ht_20_cc", .color = "lime", .visible = false, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "goldLine", .parent = "costPanel", .x = 200, .y = 110, .w = 380, .h = 40,
         .font = "ht_24_cc", .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
        {.index_type = T::Button, .name = "autoIntensify", .x = 40, .y = 850, .w = 170, .h = 70, .titleKey = "AUTO_INTENSIFY_EQUIP",
         .font = button, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &FairyEquipIntensifyFrame::onClickAutoIntensify},
        {.index_type = T::Button, .name = "intensify", .x = 235, .y = 850, .w = 170, .h = 70, .titleKey = "EQUIP_INTENSIFY_TIPS2",
         .font = button, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &FairyEquipIntensifyFrame::onClickIntensify},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "Fairy/FairyEquipIntensifyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- the preview

double FairyEquipIntensifyFrame::nextValue(const Item& piece, int64_t q, double bonus) {
    // The base value is looked up by the piece's subtype and then by the quality `q`. The product
    // below scales it: a base of 100, a build factor of 1.2, a correction of 1 and a bonus of 0.5
    // give 100 * 1.2 * 1 * 1.5 = 180.
    const double base = FairyEquipConfigValue("baseAttr", piece.getRefProperty("subtype").toString()).get(q).toNumber();
    const Value factor = piece.getProperty("equip_build").get(opEquipBuildConfig::baseFactorValue);
    // A piece without a build factor counts as 1, so the product keeps its base instead of falling
    // to zero.
    const double build = factor.isNumber() ? factor.toNumber() : 1;
    const double correction = FairyEquipConfigValue("entryId", std::to_string(piece.getEntryId())).get(1).toNumber();
    // The bonus is a share added on top: 0 leaves the value as it is and 1 doubles it.
    return base * build * correction * (1 + bonus);
}

// Both rows show the same piece, so picture, name and colour come from it, while the level and the
// attribute text are passed in because they differ between the present and the next state.
void FairyEquipIntensifyFrame::drawRow(const std::string& row, const Item& piece, int64_t level, const std::string& attributes) {
    ItemSystem* items = ItemSystem::getInstance();
    if (ui::Control* frame = mElemList[row + "_frame"]) frame->setImage(items->getFairyEquipQualityImage(piece));
    if (ui::Control* icon = mElemList[row + "_icon"]) icon->setImage("item_" + piece.getRefProperty("Icon").toString());
    if (ui::Control* name = mElemList[row + "_name"]) {
        name->setTitle(piece.getName());
        name->setTitleColor(ui::colorByName(items->GetQualityImage(piece).color));
    }
    if (ui::Control* line = mElemList[row + "_level"]) line->setTitle(Localize_cns("EQUIP_INTENSIFY_TIPS13") + std::to_string(level));
    if (ui::Control* line = mElemList[row + "_attr"]) line->setTitle(attributes);
}

void FairyEquipIntensifyFrame::refreshFrame(const Value& args) {
    // Both rows go back to their normal places first, since the branch for the level cap moves the
    // lower one. Without this, a piece below the cap shown after one at the cap would keep the
    // shifted layout.
    if (ui::Control* up = mElemList["upRow"]) up->setPos(22, kPieceUpperY);
    if (ui::Control* down = mElemList["downRow"]) down->setPos(22, kPieceLowerY);
    const Item* piece = beginRefresh(args);
    if (!piece) return;
    // Must be stored before the config is read: the step below and later calls of enhanceRow both
    // look it up by this member.
    quality = piece->getProperty("fairy_equip_quality").toInteger(1);
    // A piece without a legend row ends the refresh here, before either row is written.
    if (!LegendEquipRow(piece->getEntryId()).isTable()) return;
    const auto attribute = fixedAttribute(*piece);
    const std::string name = attribute ? ItemSystem::getInstance()->getName(attribute->first) : std::string();
    // The present value is rounded down for display, so 12.9 appears as "+12" after the
    // attribute's name.
    drawRow("downRow", *piece, curLevel, attribute ? name + "+" + realToText(std::floor(attribute->second)) + " " : "");
    // Hidden until the cap has been ruled out, so the preview of an earlier piece does not stay on
    // view at the highest level.
    if (ui::Control* up = mElemList["upRow"]) up->setVisible(false);
    // At the cap there is no next step: the lower row moves up under the caption, and neither the
    // preview nor showStep is reached.
    if (curLevel >= opPetEquipConfig::MaxEnhanceLevel) {
        if (ui::Control* cap = mElemList["maxLabel"]) cap->setVisible(true);
        if (ui::Control* down = mElemList["downRow"]) down->setPos(22, kLowerAtMaxY);
        return;
    }
    // The row is read by the present level, not the next one: for a piece at level 3, row 3 holds
    // the bonus used to preview level 4.
    const Value step = FairyEquipEnhanceConfig(quality, curLevel);
    drawRow("upRow", *piece, curLevel + 1,
            attribute ? name + "+" + realToText(nextValue(*piece, quality, step.get("value").toNumber())) + " " : "");
    // Shown only once its texts are written, so the row never appears with the values of an
    // earlier piece.
    if (ui::Control* up = mElemList["upRow"]) up->setVisible(true);
    showStep(step);
}

// ---- what this window differs in

int64_t FairyEquipIntensifyFrame::autoLastLevel() const { return playerOptions::maxLevel - 1; }

// The item is ignored; the quality comes from the last refresh, so the answer fits the piece drawn
// then and not necessarily the one passed in.
Value FairyEquipIntensifyFrame::enhanceRow(const Item&, int64_t level) const {
    return FairyEquipEnhanceConfig(quality, level);
}

// Colours only the held count, and having exactly enough counts as enough: 5 of 5 gives "#lime
// 5#nor/5 " and 3 of 5 gives "#red 3#nor/5 ". The codes need a rich text control, such as
// matCount.
std::string FairyEquipIntensifyFrame::materialCountLine(int64_t held, int64_t needed) const {
    return std::string(held >= needed ? "#lime " : "#red ") + std::to_string(held) + "#nor/" + std::to_string(needed) +
           " ";
}

// The material's slot keeps its empty frame unless the tile shows a caption.
void FairyEquipIntensifyFrame::dressMaterialTile(bool shown, bool byName) {
    // Written on every call, so the frame comes back by itself when a tile with a caption is
    // followed by one without.
    if (ui::Control* slot = mElemList["matBg"]) slot->setImage(shown && byName ? "" : "kuang04");
}

void FairyEquipIntensifyFrame::placeReturn(ui::Control& back) {
    // Measured from the right edge of the design width, with a margin of 40: a control 60 wide
    // starts 100 before that edge. Its height on the screen is kept.
    back.setPos(DESIGN_WIDTH - back.width() - 40, back.y());
}

}  // namespace rpg
