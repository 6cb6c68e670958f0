/*
 * Draws the stone composition popup and sends its requests. describe lays out the controls, and
 * onLoad fills them and caches the entry ids of the listed kinds. From then on two numbers,
 * currentSelected and selectToUpdate, decide what is shown, and entryAt turns the pair into an
 * item entry. Taps change them and redraw what depends on them, while ITEM_UPDATE redraws counts
 * and costs as long as the window is shown. compose checks coins and materials before it sends;
 * the window changes no counts itself, they follow with the next item update.
 */
#include "game/ui/Item/EquipMake/GemComposeFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/systems/EquipStones.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/EquipUpgradeAids.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kComposeW = 640, kComposeH = 800;
// The pitch and the view width fix how far the menu scrolls: eleven kinds make 11 * 199 = 2189 of
// content, and less the 464 in view that leaves 1725, which is kMenuEnd. A change to either value
// or to the number of kinds needs a new kMenuEnd.
constexpr float kGcKindPitch = 199, kGcKindW = 185, kGcKindY = 24, kGcMenuViewW = 464;
// Two rows of five fit between the menu and the hints: the second row starts at 205 + 136 = 341
// and ends at 461, just above hint1 at 466.
constexpr float kGcCellW = 100, kGcCellH = 120, kGcCellPitchX = 118, kGcCellPitchY = 136, kGcCellX = 35, kGcCellY = 205;
constexpr float kGcDimmed = 128, kGcFull = 255;
constexpr const char* kComposeName = "GemComposeFrame";

// Part names are built here for creation and for lookup alike, so both sides agree: kind 3 with
// "_pic" gives "kind3_pic", and an empty part gives the button itself.
std::string gcKindPart(int k, const char* part) { return GemComposeFrame::kindName(k) + part; }
std::string gcLevelPart(int i, const char* part) { return GemComposeFrame::levelName(i) + part; }
// Cells count from 1 and run five to a row. Cell 7 has column (7 - 1) % 5 = 1 and row (7 - 1) / 5
// = 1, so it stands at x 35 + 118 = 153 and y 205 + 136 = 341.
float gcCellX(int i) { return kGcCellX + static_cast<float>((i - 1) % 5) * kGcCellPitchX; }
float gcCellY(int i) { return kGcCellY + static_cast<float>((i - 1) / 5) * kGcCellPitchY; }

// The window names passed to FunTipsFrame::open; the coin shortage and the material shortage in
// compose hand over the same pair.
Value gcGuideCallers() { return Value::list({"EquipMakeFrame", kComposeName}); }
}  // namespace

WindowDesc GemComposeFrame::describe() {
    const std::string button = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> c = {
        {.index_type = T::Button, .name = "leftArrow", .x = 24, .y = 110, .w = 48, .h = 60, .event_name = E::MouseUp,
         .fun_index = &GemComposeFrame::onChangeBtn},
        {.index_type = T::Button, .name = "rightArrow", .x = 568, .y = 110, .w = 48, .h = 60, .event_name = E::MouseUp,
         .fun_index = &GemComposeFrame::onChangeBtn},
        {.index_type = T::ScrollWidget, .name = "menu", .x = 88, .y = 80, .w = kGcMenuViewW, .h = 120},
    };
    // Kinds are numbered from 1 in control names but from 0 in this list, hence the k - 1 at each
    // access. onSelect relies on the same numbering.
    const auto& kinds = equip_stones::listedKinds();
    for (int k = 1; k <= static_cast<int>(kinds.size()); ++k) {
        const float x = static_cast<float>(k - 1) * kGcKindPitch + 7;
        c.push_back({.index_type = T::Button, .name = kindName(k), .parent = "menu", .x = x, .y = kGcKindY, .w = kGcKindW, .h = 80,
                     .scale_image = "anNiu13_default", .event_name = E::MouseUp, .fun_index = &GemComposeFrame::onSelect,
                     .overflow = true});
        // Picture and caption are children of the menu, not of the button, so a move of the button
        // does not carry them along; raiseKind shifts the three together. They let touches through
        // so that a tap on them still reaches the button.
        c.push_back({.index_type = T::Label, .name = gcKindPart(k, "_pic"), .parent = "menu", .x = x + 5, .y = kGcKindY + 5,
                     .w = 70, .h = 70, .image = kinds[static_cast<size_t>(k - 1)].menuImage, .touchPassThrough = true,
                     .overflow = true});
        c.push_back({.index_type = T::Label, .name = gcKindPart(k, "_cap"), .parent = "menu", .x = x + 75, .y = kGcKindY,
                     .w = kGcKindW - 80, .h = 80, .font = "ht_20_lc_stroke_ublack", .color = "white", .touchPassThrough = true,
                     .overflow = true});
    }
    // The selection frame stands behind the cells, a border round the chosen one.
    c.push_back({.index_type = T::Label, .name = "selFrame", .x = gcCellX(1) - 6, .y = gcCellY(1) - 6, .w = kGcCellW + 12,
                 .h = kGcCellH + 12, .image = "wuPinDiKuang", .touchPassThrough = true});
    // A cell is a window with its icon, caption and count as children, so their positions are
    // relative to it. refreshFrame dims or lights the window as a whole by its alpha.
    for (int i = 1; i <= kLevels; ++i) {
        const float x = gcCellX(i), y = gcCellY(i);
        c.push_back({.index_type = T::Window, .name = levelName(i), .x = x, .y = y, .w = kGcCellW, .h = kGcCellH,
                     .scale_image = "tips"});
        // The level number stands right after "level" in the icon's name, because the tap and
        // long-press handlers get the cell from that name through RowOfName.
        c.push_back({.index_type = T::Button, .name = gcLevelPart(i, "_icon"), .parent = levelName(i), .x = 10, .y = 24,
                     .w = 80, .h = 70, .event_name = E::MouseUp, .fun_index = &GemComposeFrame::onSelectToUpdate});
        c.push_back({.index_type = T::Label, .name = gcLevelPart(i, "_cap"), .parent = levelName(i), .x = 0, .y = 2, .w = kGcCellW,
                     .h = 22, .title = "Lv." + std::to_string(i), .font = "ht_20_cc", .color = "ublack",
                     .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = gcLevelPart(i, "_count"), .parent = levelName(i), .x = 0, .y = 96,
                     .w = kGcCellW, .h = 22, .font = "ht_20_cc", .color = "red", .touchPassThrough = true});
    }
    // costPanel covers y 524 to 664 and tooHigh lies at 574, inside the same area. The two must
    // not show together, which refreshUpdateCostWnd sees to; tooHigh starts hidden until a refresh
    // decides.
    const std::vector<ElemInfo> rest = {
        {.index_type = T::RichDisplayer, .name = "hint1", .x = 20, .y = 466, .w = 600, .h = 26, .font = "ht_20_lc"},
        {.index_type = T::RichDisplayer, .name = "hint2", .x = 20, .y = 494, .w = 600, .h = 26, .font = "ht_20_lc"},
        {.index_type = T::Window, .name = "costPanel", .x = 20, .y = 524, .w = 600, .h = 140, .scale_image = "tips"},
        {.index_type = T::Button, .name = "srcIcon", .parent = "costPanel", .x = 20, .y = 10, .w = 80, .h = 80,
         .event_name = E::MouseUp, .fun_index = &GemComposeFrame::onClickIcon},
        {.index_type = T::Label, .name = "srcCount", .parent = "costPanel", .x = 10, .y = 92, .w = 100, .h = 24,
         .font = "ht_20_cc", .color = "ublack"},
        {.index_type = T::Label, .name = "levelLine", .parent = "costPanel", .x = 130, .y = 12, .w = 340, .h = 30,
         .font = "ht_24_cc", .color = "ublack"},
        {.index_type = T::Label, .name = "rateLine", .parent = "costPanel", .x = 130, .y = 46, .w = 340, .h = 30,
         .font = "ht_22_cc", .color = "ublack"},
        {.index_type = T::Label, .name = "costLabel", .parent = "costPanel", .x = 130, .y = 82, .w = 110, .h = 30,
         .titleKey = "COST_IN_ONE", .font = "ht_20_lc", .color = "ublack"},
        {.index_type = T::Label, .name = "costCoin", .parent = "costPanel", .x = 240, .y = 84, .w = 28, .h = 28,
         .image = "jinBi"},
        {.index_type = T::Label, .name = "costNum", .parent = "costPanel", .x = 272, .y = 82, .w = 90, .h = 30,
         .font = "ht_20_lc", .color = "ublack"},
        {.index_type = T::Label, .name = "cashCoin", .parent = "costPanel", .x = 366, .y = 84, .w = 28, .h = 28,
         .image = "jinBi"},
        {.index_type = T::Label, .name = "cashNum", .parent = "costPanel", .x = 398, .y = 82, .w = 90, .h = 30,
         .font = "ht_20_lc", .color = "ublack"},
        {.index_type = T::Button, .name = "dstIcon", .parent = "costPanel", .x = 500, .y = 10, .w = 80, .h = 80,
         .event_name = E::MouseUp, .fun_index = &GemComposeFrame::onClickIcon},
        {.index_type = T::Label, .name = "dstCount", .parent = "costPanel", .x = 490, .y = 92, .w = 100, .h = 24,
         .font = "ht_20_cc", .color = "ublack"},
        {.index_type = T::Label, .name = "tooHigh", .x = 20, .y = 574, .w = 600, .h = 40, .titleKey = "CURENT_GEM_LEVEL_TOO_HIGH",
         .font = "ht_24_cc", .color = "red", .visible = false},
        {.index_type = T::Button, .name = "composeOne", .x = 30, .y = 712, .w = 190, .h = 64, .titleKey = "COMPOSE_ONE",
         .font = button, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &GemComposeFrame::onClickComposeOne},
        {.index_type = T::Button, .name = "composeAll", .x = 420, .y = 712, .w = 190, .h = 64, .titleKey = "COMPOSE_ALL",
         .font = button, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &GemComposeFrame::onClickComposeAll},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "Item/EquipMake/GemComposeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// The kind has to be set before onLoad, which raises its button and takes the cell icons from it.
GemComposeFrame::GemComposeFrame() : currentSelected(opItemSubType::ITEM_SUB_TYPE_EQUIP_DEF_STONE) {}

// ---- life

void GemComposeFrame::onLoad() {
    // This assignment replaces the whole element map, so it must come before createControls, whose
    // controls are looked up in the map further down.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kComposeW, kComposeH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GEM_COMPOSE"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &GemComposeFrame::onCloseFrame, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    // One arrow picture serves both buttons; the left one is drawn mirrored.
    for (const char* arrow : {"leftArrow", "rightArrow"})
        if (ui::DrawOp* op = ui_util::CreateNormalImagePtr(mElemList[arrow], "YaoQingJianTou"))
            op->mirrored = std::string(arrow) == "leftArrow";
    const auto& kinds = equip_stones::listedKinds();
    for (size_t k = 0; k < kinds.size(); ++k)
        if (ui::Control* caption = mElemList[gcKindPart(static_cast<int>(k) + 1, "_cap")])
            caption->setTitle(" " + Localize_cns(kinds[k].title));
    // The content is as wide as the listed kinds at their pitch, not as the view, so that the last
    // kind can be scrolled into sight.
    if (auto* menu = elem<ui::ScrollArea>("menu"))
        menu->setContentSize(static_cast<float>(equip_stones::listedKinds().size()) * kGcKindPitch, 120);
    // The icon's description already carries the tap as its event, so the long press is subscribed
    // separately here.
    for (int i = 1; i <= kLevels; ++i)
        if (ui::Control* icon = mElemList[gcLevelPart(i, "_icon")])
            ui_util::SubscribeEvent(icon, E::LongDown, &GemComposeFrame::onLongPressLevel, this);
    equip_upgrade::writeRich(mElemList["hint1"], "#GANTANHAO " + Localize_cns("LONG_DOWN_GEM"), "ublack", "ht_20_lc");
    equip_upgrade::writeRich(mElemList["hint2"], "#GANTANHAO " + Localize_cns("COMPOSE_GEMS_TIPS"), "ublack", "ht_20_lc");
    // The initial raise belongs here and not in onShow: raiseKind shifts from the present
    // position, so repeating it at every show would push the button higher each time.
    if (const int k = kindIndex()) raiseKind(k, true);
    setLevelIcons();
    selectToUpdate = 1;
    moveSelection();
    // Cached once per load, in the order of listedKinds, so kind k is found at index k - 1. The
    // array has eleven places; a longer list of kinds needs a larger array.
    for (size_t k = 0; k < kinds.size(); ++k) stonesEntry[k] = equip_stones::entriesOf(kinds[k].subtype);
    menuPos = 0;
    // The end of the slide calls onSlideOutEnd, so closing takes two steps: onCloseFrame starts
    // the slide and popShowWnd follows when it is over.
    slides_.make(mRootFrame, this, &GemComposeFrame::onSlideOutEnd);
}

void GemComposeFrame::onUnLoad() { slides_.drop(); }

void GemComposeFrame::onShow() {
    BaseWnd::onShow();
    // Registered for the time on screen and taken back in onHide. Changes that came while the
    // window was hidden were not heard, which is why onShow ends with a full refresh.
    RegisterEvent(EventDefine::ITEM_UPDATE, &GemComposeFrame::refreshFrame, this);
    slides_.show(0, false);
    // The level returns to 1 at every show, while the chosen kind stays as it was; its raised
    // button and cell icons therefore need no update here.
    selectToUpdate = 1;
    moveSelection();
    refreshFrame();
}

void GemComposeFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &GemComposeFrame::refreshFrame, this);
    slides_.hide();
    BaseWnd::onHide();
}

void GemComposeFrame::onCloseFrame(const Value&) { slides_.slideOut(); }
void GemComposeFrame::onSlideOutEnd() { popShowWnd(); }

// ---- helpers

int GemComposeFrame::kindIndex() const { return equip_stones::kindPosition(currentSelected); }

// Cell i reads entry i - 1 of the cached list, so that list must be in level order starting at
// level 1: refreshFrame places the held stones by their own level property, and both must mean the
// same cell. The 0 for a missing kind or cell is passed on to compoundRow or tested by the caller.
int64_t GemComposeFrame::entryAt(int cell) const {
    const int k = kindIndex();
    if (k < 1 || cell < 1) return 0;
    const std::vector<int64_t>& entries = stonesEntry[static_cast<size_t>(k - 1)];
    return cell <= static_cast<int>(entries.size()) ? entries[static_cast<size_t>(cell - 1)] : 0;
}

// Works by a relative shift of 16, upwards when raised: a button at y 24 goes to 8 and its picture
// from 29 to 13. Calls for one kind must alternate between raise and lower, or the parts drift
// from their place.
void GemComposeFrame::raiseKind(int k, bool raised) {
    const float dy = raised ? -kRaise : kRaise;
    for (const char* part : {"", "_pic", "_cap"})
        if (ui::Control* c = mElemList[gcKindPart(k, part)]) c->setPos(c->pos().x, c->pos().y + dy);
}

// The ten cells share one icon per kind, so this depends on currentSelected alone and runs when
// the kind changes, not on item updates.
void GemComposeFrame::setLevelIcons() {
    const int k = kindIndex();
    const std::string icon = k ? equip_stones::listedKinds()[static_cast<size_t>(k - 1)].cellIcon : "";
    for (int i = 1; i <= kLevels; ++i)
        if (ui::Control* c = mElemList[gcLevelPart(i, "_icon")]) c->setImage(icon);
}

// The offset of 6 matches the frame's size, which is 12 larger than a cell in both directions, and
// so leaves an even border.
void GemComposeFrame::moveSelection() {
    if (ui::Control* frame = mElemList["selFrame"]) frame->setPos(gcCellX(selectToUpdate) - 6, gcCellY(selectToUpdate) - 6);
}

// ---- refreshes

void GemComposeFrame::refreshFrame(const Value&) {
    // First the cells are set to the state of a stone not held, dimmed with a red text. The loop
    // below lights those it finds, so a stone used up since the last refresh falls back by itself.
    for (int i = 1; i <= kLevels; ++i) {
        if (ui::Control* cell = mElemList[levelName(i)]) cell->setAlpha(kGcDimmed);
        if (ui::Control* count = mElemList[gcLevelPart(i, "_count")]) {
            count->setTitle(Localize_cns("NONE"));
            count->setTitleColor(ui::colorByName("red"));
        }
    }
    ItemSystem* items = ItemSystem::getInstance();
    for (Item* stone : items->getStoreItemList(itemRefStore::EquipStone)) {
        // The store holds stones of several kinds; those of the chosen one go on.
        if (stone->getRefProperty("subtype").toInteger() != currentSelected) continue;
        const int64_t level = stone->getRefProperty("level").toInteger();
        // A level outside 1 to 10 has no cell and is skipped before it is used to build a control
        // name.
        if (level < 1 || level > kLevels) continue;
        const int i = static_cast<int>(level);
        if (ui::Control* cell = mElemList[levelName(i)]) cell->setAlpha(kGcFull);
        if (ui::Control* count = mElemList[gcLevelPart(i, "_count")]) {
            // The count is asked by entry and not added up from the list, so two stacks of the
            // same stone write the same text twice instead of a partial number.
            count->setTitle(format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), items->ItemCount(stone->getEntryId())));
            count->setTitleColor(ui::colorByName("ublack"));
        }
    }
    // The cost part comes last and follows the chosen level; it shows counts too, so it has to be
    // redrawn with the cells.
    refreshUpdateCostWnd(entryAt(selectToUpdate));
}

// Fills the lower part from the compound row of the source: entryId is the stone it becomes, funds
// the coins and rate the percentage.
void GemComposeFrame::refreshUpdateCostWnd(int64_t source) {
    const Value row = equip_stones::compoundRow(source);
    ui::Control* panel = mElemList["costPanel"];
    ui::Control* tooHigh = mElemList["tooHigh"];
    // Without a row there is nothing to compose into, so the message takes the panel's place. The
    // two remembered entries stay untouched, but their icons are hidden with the panel.
    if (row.isNil()) {
        if (panel) panel->setVisible(false);
        if (tooHigh) tooHigh->setVisible(true);
        return;
    }
    if (panel) panel->setVisible(true);
    if (tooHigh) tooHigh->setVisible(false);
    const int64_t result = row.get("entryId").toInteger();
    // Kept for onClickIcon, so that a tap previews the stones the panel shows.
    currentItemEntry = source;
    futureItemEntry = result;
    ItemSystem* items = ItemSystem::getInstance();
    if (ui::Control* c = mElemList["srcIcon"]) c->setImage(GetItemImageNameByEntryId(source).image);
    if (ui::Control* c = mElemList["dstIcon"]) c->setImage(GetItemImageNameByEntryId(result).image);
    const std::string held = Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM");
    if (ui::Control* c = mElemList["srcCount"]) c->setTitle(format(held, items->ItemCount(source)));
    if (ui::Control* c = mElemList["dstCount"]) c->setTitle(format(held, items->ItemCount(result)));
    if (ui::Control* c = mElemList["costNum"]) c->setTitle(row.get("funds").toString());
    if (ui::Control* c = mElemList["cashNum"]) c->setTitle(std::to_string(GetHeroProperty("store_cash").toInteger()));
    // The levels come from the item templates, not from the compound row, so both templates must
    // be there before the line can be built, for example "Lv.3==>Lv.4".
    const Value from = items->getItemTemplateInfo(source), to = items->getItemTemplateInfo(result);
    if (!from.isTable() || !to.isTable()) return;
    if (ui::Control* c = mElemList["levelLine"])
        c->setTitle("Lv." + from.get("level").toString() + "==>Lv." + to.get("level").toString());
    if (ui::Control* c = mElemList["rateLine"])
        c->setTitle(Localize_cns("SUCCESS_RATE") + ":" + row.get("rate").toString() + "%");
}

// ---- taps

void GemComposeFrame::onSelect(const Value& args) {
    // The kind number is read from the name of the tapped button; a missing control gives 0, which
    // the range check below rejects.
    const ui::Control* c = ui::controlOf(args.get("window"));
    const int k = c ? ui_util::RowOfName(c->name(), "kind") : 0;
    const auto& kinds = equip_stones::listedKinds();
    if (k < 1 || k > static_cast<int>(kinds.size())) return;
    const int subtype = kinds[static_cast<size_t>(k - 1)].subtype;
    // A second tap on the chosen kind ends here and so keeps the chosen level, which would
    // otherwise jump back to 1.
    if (subtype == currentSelected) return;
    // The old button must be lowered before currentSelected changes, since kindIndex derives its
    // number from that field. The icons and the refresh need the new value and come after it.
    if (const int old = kindIndex()) raiseKind(old, false);
    raiseKind(k, true);
    currentSelected = subtype;
    setLevelIcons();
    selectToUpdate = 1;
    moveSelection();
    refreshFrame();
}

// Choosing a level changes no counts, so the cells are left alone; the selection frame moves and
// the cost part is redrawn.
void GemComposeFrame::onSelectToUpdate(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    const int i = c ? ui_util::RowOfName(c->name(), "level") : 0;
    if (i < 1 || i > kLevels) return;
    selectToUpdate = i;
    moveSelection();
    refreshUpdateCostWnd(entryAt(i));
}

// Previews the stone under the finger without choosing it. A cell without an entry gives 0 and
// shows nothing.
void GemComposeFrame::onLongPressLevel(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    const int i = c ? ui_util::RowOfName(c->name(), "level") : 0;
    if (const int64_t entry = i >= 1 && i <= kLevels ? entryAt(i) : 0) equip_upgrade::showPreviewTips(entry, true);
}

void GemComposeFrame::onChangeBtn(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    if (!c) return;
    const bool left = c->name() == "leftArrow";
    // One tap moves the menu by 115, so fifteen taps go from 0 to the end at 1725. The clamp keeps
    // menuPos in that range; without it, extra taps at an end would have to be undone before the
    // menu moved back.
    menuPos = std::clamp(menuPos + (left ? -kMenuStep : kMenuStep), 0.0f, kMenuEnd);
    if (auto* menu = elem<ui::ScrollArea>("menu")) menu->scrollTo(menuPos, 0, 200);
}

void GemComposeFrame::onClickIcon(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    if (!c) return;
    // The panel's two icons share this handler; the name tells the source from the result. Both
    // entries are 0 until the panel has been filled once.
    const int64_t entry = c->name() == "srcIcon" ? currentItemEntry : futureItemEntry;
    if (entry) equip_upgrade::showPreviewTips(entry, true);
}

void GemComposeFrame::onClickComposeOne(const Value&) { compose(false); }
void GemComposeFrame::onClickComposeAll(const Value&) { compose(true); }

// Checks coins first, then materials, and stops at the first shortage with the source guide and a
// message, so nothing is sent. The row is read again from the current choice instead of from the
// labels.
void GemComposeFrame::compose(bool all) {
    const int64_t source = entryAt(selectToUpdate);
    const Value row = equip_stones::compoundRow(source);
    if (row.isNil()) return;
    MsgSystem* tips = MsgSystem::getInstance();
    // Exactly the price is enough: with funds 500, a hero holding 500 passes and one holding 499
    // is led to the coins guide.
    if (GetHeroProperty("store_cash").toInteger() < row.get("funds").toInteger()) {
        FunTipsFrame::open(Value::list({"item", equip_items::Coins}), gcGuideCallers());
        return tips->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
    }
    ItemSystem* items = ItemSystem::getInstance();
    const Value materials = row.get("material");
    // The material list counts from 1 and holds pairs of entry and needed count. The first pair
    // held in too small a number is the one the guide opens on.
    for (size_t m = 1; m <= materials.len(); ++m) {
        const Value pair = materials.get(static_cast<int64_t>(m));
        if (items->ItemCount(pair.get(1)) < pair.get(2).toInteger()) {
            FunTipsFrame::open(Value::list({"item", pair.get(1)}), gcGuideCallers());
            return tips->AddTagTips(Localize_cns("MATERIAL_NOT_ENOUGH"));
        }
    }
    // The checks above cover one composition in both cases. The request for the whole stock
    // carries just the source entry; the number of compositions is not worked out here.
    if (all) sendEquipStoneCompoundsAll(source);
    else sendEquipStoneCompounds(source);
}

}  // namespace rpg
