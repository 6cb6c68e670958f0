/*
 * Draws a lazily built list of fairy equipment and routes the taps on its rows. refreshFrame()
 * rebuilds rowMap from gatherPieces() and gives the list the new row count; the list works through
 * makeRow() and fillRow() with row numbers that start at 1, and fillRow() reads rowMap by that
 * number. A tap goes the other way: the row number is read out of the tapped control's name and
 * looked up in rowMap. The operation decides the title, the button text and whether the button
 * acts, so setOperation() has to come before the refresh that should show it.
 */
#include "game/ui/Fairy/FairyEquipOperateFrame.h"

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Fairy/FairyAids.h"
#include "game/ui/Fairy/FairyEquipIntensifyFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// The popup's size, from which onLoad() also places the return button.
constexpr float kPieceFrameW = 640, kPieceFrameH = 800;
constexpr const char* kPieceList = "pieceList";

// The title and row button keys of an operation; empty for an operation without a row.
struct Operation {
    const char* title;
    const char* button;
};
// The strings must not be null: callers test the first character, as in *op.title, so an operation
// without a row gives empty strings instead.
Operation operationOf(int op) {
    if (op == 1) return {"MAGIC_WEAPON_STRENGTHEN", "EQUIP_INTENSIFY_TIPS3"};
    if (op == 2) return {"MAGIC_WEAPON_DECOMPOSE", "WEAPON_DECOMPOSE"};
    return {"", ""};
}

// part(3) is "row3" and part(3, "btn") is "row3_btn". The prefix and the number right after it
// matter: the list's indexOf and pieceOfControl() read the row number back from these names.
std::string part(int row, const char* name = nullptr) {
    return "row" + std::to_string(row) + (name ? std::string("_") + name : std::string());
}

// A quality without a case of its own falls to white.
const char* nameColor(int64_t quality) {
    switch (quality) {
        case opEquipQuality::White: return "navajowhite";
        case opEquipQuality::Bule: return "lime";
        case opEquipQuality::Gold: return "cyan";
        case opEquipQuality::Orange: return "orange";
        case opEquipQuality::Green: return "magenta";
        default: return "white";
    }
}
}  // namespace

WindowDesc FairyEquipOperateFrame::describe() {
    return {.path = "Fairy/FairyEquipOperateFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::ScrollWidget, .name = kPieceList, .x = 5, .y = 70, .w = 630, .h = 640},
                {.index_type = T::Label, .name = "hintIcon", .x = 30, .y = 716, .w = 24, .h = 24, .image = "tanHao"},
                {.index_type = T::Label, .name = "hint", .x = 60, .y = 712, .w = 400, .h = 32, .titleKey = "NEW_EQUIP_FRAME_TIPS2",
                 .font = "ht_20_lc", .color = "oldlace"},
            }};
}

void FairyEquipOperateFrame::init(Args&) { operation = 1; }

// ---- life

void FairyEquipOperateFrame::onLoad() {
    // Assigns mElemList as a whole, so entries put there earlier would be lost; createControls()
    // has to follow it. The title given here is replaced by refreshFrame() according to the
    // operation.
    mElemList = fairy_util::dressPopup(mRootFrame, kPieceFrameW, kPieceFrameH, "MAGIC_WEAPON_STRENGTHEN",
                                       &FairyEquipOperateFrame::onReturn, this, false);
    // The button goes to the bottom right: x = 640 - 190 = 450 and y = 800 - 96 = 704, which
    // leaves 20 units beside its width of 170 and 8 below its height of 88.
    if (ui::Control* back = mElemList["return"]) {
        back->setImage("anNiu1_default");
        back->setSize(170, 88);
        back->setPos(kPieceFrameW - 190, kPieceFrameH - 96);
    }
    createControls();
    // The list can be looked up only after createControls() has made it. make builds a row's
    // controls, fill puts a piece into them, and indexOf turns a control name back into its row
    // number.
    if (auto* list = elem<ui::ScrollArea>(kPieceList)) {
        list->setLazyRows({
            .make = [this](int i) { return makeRow(i); },
            .fill = [this](int i, ui::Control* row) { fillRow(i, row); },
            .drop = {},
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "row"); },
        });
        // Rows are 110 high on a pitch of 120, so 10 units stay free between neighbours; the last
        // argument is that gap as a negative, 110 - 120 = -10.
        list->lazyRows()->setGrid({0, 2}, 0, kRowPitch, 1, kRowH - kRowPitch);
    }
    slides_.make(mRootFrame, this, &FairyEquipOperateFrame::onSlideOutEnd);
}

void FairyEquipOperateFrame::onUnLoad() {
    slides_.drop();
    rowMap.clear();
}

// The scroll to the top belongs to opening the window. refreshFrame() doesn't scroll by itself, so
// an item or fairy update while the window is open doesn't send the player back to row 1.
void FairyEquipOperateFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::FAIRY_UPDATE, &FairyEquipOperateFrame::refreshFrame, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &FairyEquipOperateFrame::refreshFrame, this);
    slides_.show(0, false);
    refreshFrame();
    if (auto* list = elem<ui::ScrollArea>(kPieceList)) list->scrollTo(0, 0);
}

void FairyEquipOperateFrame::onHide() {
    UnRegisterEvent(EventDefine::FAIRY_UPDATE, &FairyEquipOperateFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &FairyEquipOperateFrame::refreshFrame, this);
    slides_.hide();
    BaseWnd::onHide();
}

// Leaving is done in two steps: the tap starts the slide, and onSlideOutEnd(), handed to slides_
// in onLoad(), pops the window.
void FairyEquipOperateFrame::onReturn(const Value&) { slides_.slideOut(); }
void FairyEquipOperateFrame::onSlideOutEnd() { popShowWnd(); }

// ---- the list

std::vector<Item*> FairyEquipOperateFrame::gatherPieces() {
    // This is a local copy, so appending the bag's pieces leaves the fairy system's own list
    // alone.
    std::vector<Item*> pieces = FairySystem::getInstance()->getAllFairyEquipList();
    for (Item* item : ItemSystem::getInstance()->getStore(itemRefStore::FairyEquip)->getItemList()) pieces.push_back(item);
    return pieces;
}

void FairyEquipOperateFrame::refreshFrame(const Value&) {
    const Operation op = operationOf(operation);
    if (ui::Control* title = mElemList["title"]) title->setTitle(*op.title ? Localize_cns(op.title) : "");
    // rowMap has to be complete before setCount(), because fillRow() looks its pieces up there.
    rowMap.clear();
    for (Item* piece : gatherPieces()) rowMap.push_back(Value(static_cast<Object*>(piece)));
    auto* list = elem<ui::ScrollArea>(kPieceList);
    if (!list || !list->lazyRows()) return;
    list->lazyRows()->setCount(static_cast<int>(rowMap.size()));
    // The height is read after setCount(), so that it belongs to the new number of rows.
    list->setContentSize(620, list->lazyRows()->contentHeight());
}

// Builds the fixed parts of a row at 0, 0 and leaves its place to the list's grid. Name, level,
// images and button text come from fillRow(), so a row can be refilled without being rebuilt. The
// labels marked touchPassThrough let a tap reach the bg button that spans the row.
ui::Control* FairyEquipOperateFrame::makeRow(int i) {
    const std::string r = part(i);
    const std::vector<ElemInfo> parts = {
        {.index_type = T::Window, .name = r, .parent = kPieceList, .x = 0, .y = 0, .w = kRowW, .h = kRowH},
        {.index_type = T::Button, .name = part(i, "bg"), .parent = r, .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = ui::UiEvent::MouseUp, .fun_index = &FairyEquipOperateFrame::onRowTap},
        {.index_type = T::Label, .name = part(i, "icon"), .parent = r, .x = 14, .y = 10, .w = 90, .h = 90, .touchPassThrough = true},
        {.index_type = T::Label, .name = part(i, "frame"), .parent = r, .x = 10, .y = 6, .w = 98, .h = 98, .touchPassThrough = true},
        {.index_type = T::Label, .name = part(i, "name"), .parent = r, .x = 120, .y = 8, .w = 300, .h = 30, .font = "ht_24_lc",
         .touchPassThrough = true},
        {.index_type = T::Label, .name = part(i, "level"), .parent = r, .x = 120, .y = 42, .w = 300, .h = 26, .font = "ht_20_lc",
         .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::Label, .name = part(i, "tips"), .parent = r, .x = 120, .y = 72, .w = 300, .h = 26, .font = "ht_20_lc",
         .color = "lime", .touchPassThrough = true},
        {.index_type = T::Label, .name = part(i, "worn"), .parent = r, .x = 60, .y = 4, .w = 48, .h = 48, .image = "yiZhuangBei"},
        {.index_type = T::Button, .name = part(i, "btn"), .parent = r, .x = 440, .y = 22, .w = 150, .h = 66,
         .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .image = "anNiu13_default",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &FairyEquipOperateFrame::onOperate},
    };
    ui_util::CreateElem(parts, mRootFrame, mElemList, this);
    return mElemList[r];
}

void FairyEquipOperateFrame::fillRow(int i, ui::Control* row) {
    // Row numbers start at 1 and rowMap at 0: with 3 pieces, row 3 reads rowMap[2], while row 0 or
    // row 4 finds no piece and is hidden.
    Item* piece = i >= 1 && i <= static_cast<int>(rowMap.size()) ? Item::from(rowMap[static_cast<size_t>(i - 1)]) : nullptr;
    if (!piece) return row->setVisible(false);
    ItemSystem* items = ItemSystem::getInstance();
    if (ui::Control* frame = mElemList[part(i, "frame")]) frame->setImage(items->getFairyEquipQualityImage(*piece));
    if (ui::Control* icon = mElemList[part(i, "icon")]) icon->setImage(GetItemImageNameByEntryId(piece->getEntryId()).image);
    if (ui::Control* name = mElemList[part(i, "name")]) {
        name->setTitle(piece->getName());
        name->setTitleColor(ui::colorByName(nameColor(piece->getRefProperty("quality").toInteger())));
    }
    // A piece without an enhance_level counts as level 1.
    if (ui::Control* level = mElemList[part(i, "level")])
        level->setTitle(Localize_cns("Strengthen_Level") + ":" + std::to_string(piece->getProperty("enhance_level").toInteger(1)));
    if (ui::Control* tips = mElemList[part(i, "tips")]) tips->setTitle(piece->GetShortTips());
    // Set both ways at each fill, as the same controls may have shown another piece before.
    if (ui::Control* worn = mElemList[part(i, "worn")])
        worn->setVisible(piece->getProperty("store").toInteger() == itemRefStore::FairyWorn);
    const Operation op = operationOf(operation);
    if (ui::Control* button = mElemList[part(i, "btn")]) button->setTitle(*op.button ? Localize_cns(op.button) : "");
}

// ---- taps

Item* FairyEquipOperateFrame::pieceOfControl(const Value& args) const {
    // A tap on "row12_btn" gives 12 and so rowMap[11]. A control without a number in its name, or
    // a number beyond the current rows, gives null.
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const std::optional<int> row = tapped ? fairy_util::firstNumber(tapped->name()) : std::nullopt;
    if (!row || *row < 1 || *row > static_cast<int>(rowMap.size())) return nullptr;
    return Item::from(rowMap[static_cast<size_t>(*row - 1)]);
}

void FairyEquipOperateFrame::onOperate(const Value& args) {
    Item* piece = pieceOfControl(args);
    // Strengthening is the one operation that acts here; for any other value the tap ends without
    // effect.
    if (!piece || operation != 1) return;
    if (auto* strengthen = WngMrg::getInstance()->getWindow<FairyEquipIntensifyFrame>("FairyEquipIntensifyFrame"))
        strengthen->setEquipInfoAndShow(Value(static_cast<Object*>(piece)));
}

void FairyEquipOperateFrame::onRowTap(const Value& args) { fairy_util::showPieceTips(pieceOfControl(args)); }

}  // namespace rpg
