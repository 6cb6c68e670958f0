/*
 * Lists the player's stones room by room in one scrolling column, each room with a header, its
 * level and an upgrade button above a grid of stones. onLoad builds the headers, while grid
 * controls are made on demand in setList and then reused, with spare ones hidden. Every refresh
 * fetches the stones again and stacks the rooms by the height each one reports. Control names
 * carry the 1-based row and cell numbers, which is how the handlers get from a tapped control back
 * to a room or a stone.
 */
#include "game/ui/Gem/GemUpdateFrame.h"

#include <algorithm>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Gem/GemMetallurgyFrame.h"
#include "game/ui/Gem/GemRooms.h"
#include "game/ui/Common/GemSlots.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The list runs from 90 to 650, and the tips line follows at 660, 10 below it.
constexpr float kUpW = DESIGN_WIDTH, kUpH = 800;
constexpr float kUpListX = 10, kUpListY = 90, kUpListH = 560;
// Half of the width left over after kPerLine cells and the kPerLine - 1 gaps between them, so the
// grid is centred in the list.
constexpr float kUpGridX = (GemUpdateFrame::kListW - GemUpdateFrame::kPerLine * GemUpdateFrame::kCell -
                          (GemUpdateFrame::kPerLine - 1) * GemUpdateFrame::kCellGap) / 2;
constexpr float kUpCellTop = 14;

// The listed rooms: colour and colour name; emblem and title colour are the colour's look.
struct RoomRow {
    // emblem and color use the result of lookOf directly, so a subtype may be listed here only if
    // it has a look.
    int subtype;
    const char* nameKey;
    const char* emblem() const { return gem_rooms::lookOf(subtype)->emblem; }
    const char* color() const { return gem_rooms::lookOf(subtype)->color; }
};
// Row numbers in control names start at 1 while this table starts at 0, so it is read with row -
// 1. The same offset applies to stones_, strips_ and cells_.
constexpr RoomRow kRoomRows[GemUpdateFrame::kRows] = {
    {opItemSubType::ITEM_TYPE_MAGIC_STONE_GEEN, "MAGIC_ROOM_LEVEL_1"},
    {opItemSubType::ITEM_TYPE_MAGIC_STONE_BULE, "MAGIC_ROOM_LEVEL_2"},
};
}  // namespace

WindowDesc GemUpdateFrame::describe() {
    return {
        .path = "Gem/GemUpdateFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ScrollWidget, .name = "Scroll", .x = kUpListX, .y = kUpListY, .w = kListW, .h = kUpListH},
            {.index_type = T::RichDisplayer, .name = "tips", .x = 0, .y = kUpListY + kUpListH + 10, .w = kUpW, .h = 30,
             .displayFlags = ui::TEXT_HCENTER},
        },
    };
}

// Gives names such as "window1". The row must stay at the very end, since onMetallurgy reads it
// back from the button's name.
std::string GemUpdateFrame::part(const char* prefix, int row) { return prefix + std::to_string(row); }
// Gives names such as "stoneIcon_1_7" for row 1, cell 7, the pattern that onopentips scans.
std::string GemUpdateFrame::cell(const char* prefix, int row, int n) {
    return prefix + std::to_string(row) + "_" + std::to_string(n);
}

// ---- life

void GemUpdateFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kUpW, kUpH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("UPDATE_MAGIC_STONE"));
    if (ui::Control* back = mElemList["return"]) {
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE") + "    ");
        ui_util::SubscribeEvent(back, E::MouseUp, &GemUpdateFrame::onclose, this);
    }
    // createControls makes "Scroll", the parent of the room windows, so it must come before
    // createList.
    createControls();
    // These count the grid controls that exist per room. They go back to 0 on every load, so that
    // setList makes the strips and cells anew under the fresh room windows.
    strips_ = {};
    cells_ = {};
    for (auto& list : stones_) list.clear();
    for (int row = 1; row <= kRows; ++row) createList(row);
    WriteRichText(elem("tips"), "#GANTANHAO" + Localize_cns("SHOW_PAGE_TIPS1"), "ublack", "ht_20_lc");
    explode_ = FrameExplodeAction::New(mRootFrame, std::string("GemMenuFrame/GemPack_btn"), Value(), {},
                                       &BaseWnd::popShowWnd, this);
}

// The lists hold plain item pointers that this window does not delete; they are dropped so that
// none is kept past the unload.
void GemUpdateFrame::onUnLoad() {
    if (explode_) Delete(explode_);
    explode_ = nullptr;
    for (auto& list : stones_) list.clear();
}

// The refresh on show picks up whatever changed while the window was hidden, as item updates are
// heard only between onShow and onHide.
void GemUpdateFrame::onShow() {
    RegisterEvent(EventDefine::ITEM_UPDATE, &GemUpdateFrame::onRefresh, this);
    if (explode_) explode_->showAction();
    BaseWnd::onShow();
    onRefresh();
}

void GemUpdateFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &GemUpdateFrame::onRefresh, this);
    if (explode_) explode_->stop();
    BaseWnd::onHide();
}

// Builds one room's header with an empty grid area below it. The window's position and the grid's
// height are placeholders that setList fills in, as are the name and the rank.
void GemUpdateFrame::createList(int row) {
    const RoomRow& r = kRoomRows[row - 1];
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = part("window", row), .parent = "Scroll", .x = 0, .y = 0, .w = kListW,
             .h = kHeaderH, .overflow = true},
            {.index_type = T::Label, .name = part("bg_label", row), .parent = part("window", row), .x = 0, .y = 4,
             .w = kListW, .h = 100, .scale_image = "tiaoDi"},
            {.index_type = T::Label, .name = part("image", row), .parent = part("window", row), .x = 20, .y = 14,
             .w = 80, .h = 80, .image = r.emblem(), .touchPassThrough = true},
            {.index_type = T::Label, .name = part("name", row), .parent = part("window", row), .x = 115, .y = 20,
             .w = 260, .h = 36, .title = "", .font = "ht_26_lc_stroke_ublack", .color = r.color(),
             .touchPassThrough = true},
            {.index_type = T::Label, .name = part("rank_bg", row), .parent = part("window", row), .x = 115, .y = 60,
             .w = 160, .h = 32, .scale_image = "tiaoDi", .touchPassThrough = true},
            {.index_type = T::Label, .name = part("rank", row), .parent = part("window", row), .x = 115, .y = 60,
             .w = 160, .h = 32, .title = "", .font = "ht_22_cc_stroke_ublack", .color = "white",
             .touchPassThrough = true},
            {.index_type = T::Button, .name = part("use_btn", row), .parent = part("window", row), .x = 440, .y = 24,
             .w = 160, .h = 64, .titleKey = "SHENGJI", .font = "ht_26_cc_stroke_ublack", .color = "white",
             .image = "anNiu2_default", .event_name = E::MouseUp, .fun_index = &GemUpdateFrame::onMetallurgy},
            {.index_type = T::Window, .name = part("magicStoneRoom", row), .parent = part("window", row), .x = 0,
             .y = kHeaderH, .w = kListW, .h = 0, .overflow = true},
            {.index_type = T::Label, .name = part("window_bg", row), .parent = part("magicStoneRoom", row), .x = 0,
             .y = 0, .w = kListW, .h = 0, .scale_image = "diBan", .touchPassThrough = true},
        },
        mRootFrame, mElemList, this);
}

// ---- handlers

void GemUpdateFrame::onMetallurgy(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    const std::optional<int> row = button ? ui_util::NameEndNumber(button->name()) : std::nullopt;
    // The row comes from the name's trailing number and is checked before it indexes the table:
    // "use_btn2" gives row 2 and reads kRoomRows[1].
    if (!row || *row < 1 || *row > kRows) return;
    auto* upgrade = WngMrg::getInstance()->getWindow<GemMetallurgyFrame>("GemMetallurgyFrame");
    if (!upgrade) return;
    const int subtype = kRoomRows[*row - 1].subtype;
    // The room and its current level are handed over before the window is pushed, so that it has
    // them by the time it is shown.
    upgrade->SetRoomToUpdate(subtype, levels_.get(subtype).toInteger());
    pushShowWnd("GemMetallurgyFrame");
}

void GemUpdateFrame::onopentips(const Value& args) {
    const ui::Control* icon = ui::controlOf(args["window"]);
    if (!icon) return;
    int row = 0, n = 0;
    // Both numbers must be read: "stoneIcon_1_7" gives row 1 and cell 7. The row is checked here
    // because it indexes stones_ next.
    if (std::sscanf(icon->name().c_str(), "stoneIcon_%d_%d", &row, &n) != 2 || row < 1 || row > kRows) return;
    const std::vector<Item*>& list = stones_[static_cast<size_t>(row - 1)];
    // The cell is checked against the current list, which may be shorter than the number of cells
    // ever made. Cell 7 reads element 6.
    if (n >= 1 && n <= static_cast<int>(list.size())) gem_slots::showStoneTips(list[static_cast<size_t>(n - 1)]);
}

void GemUpdateFrame::onclose(const Value&) {
    // The action got popShowWnd as its callback in onLoad; when there is no action the window is
    // popped directly.
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

// ---- refresh

void GemUpdateFrame::onRefresh(const Value&) {
    float height = 0;
    // The height so far is the next room's top. The first room sits at 0 and the second at the
    // first one's height, and the final sum becomes the scroll content's size.
    for (int row = 1; row <= kRows; ++row) height += setList(row, height);
    if (auto* list = elem<ui::ScrollArea>("Scroll")) list->setContentSize(kListW, height);
}

// Refills one room at the given top and returns its total height, which the caller needs to place
// the next room.
float GemUpdateFrame::setList(int row, float top) {
    const RoomRow& r = kRoomRows[row - 1];
    const size_t at = static_cast<size_t>(row - 1);
    const int64_t level = levels_.get(r.subtype).toInteger();
    if (ui::Control* rank = elem(part("rank", row))) rank->setTitle("Lv." + std::to_string(level));
    if (ui::Control* name = elem(part("name", row))) {
        // gradeText is empty for a level outside the bands, and then the room's own name stands
        // alone.
        name->setTitle(gem_rooms::gradeText(level, r.subtype) + Localize_cns(r.nameKey));
        name->setTitleColor(ui::colorByName(r.color()));
    }
    if (ui::Control* emblem = elem(part("image", row))) emblem->setImage(r.emblem());

    std::vector<Item*>& list = stones_[at];
    // list refers to the element of stones_, so the stones drawn below are the same ones, in the
    // same order, that onopentips looks up.
    list = gem_rooms::roomStones(r.subtype);

    // All existing strips and cells are hidden before those in use are shown again. Without this,
    // a room that went from 9 stones to 5 would still show the last four.
    for (int line = 1; line <= strips_[at]; ++line)
        if (ui::Control* strip = mElemList[cell("rowBg_", row, line)]) strip->setVisible(false);
    for (int n = 1; n <= cells_[at]; ++n)
        if (ui::Control* c = mElemList[cell("stone_", row, n)]) c->setVisible(false);

    const int count = static_cast<int>(list.size());
    // Rounds up: no stones give 0 lines, kPerLine stones give 1, and one more gives 2.
    const int lines = (count + kPerLine - 1) / kPerLine;
    for (int line = 1; line <= lines; ++line) {
        // Lines are visited in ascending order, so a missing strip is always the next one after
        // strips_, and just one has to be made per step.
        if (line > strips_[at]) makeStrip(row, line);
        if (ui::Control* strip = mElemList[cell("rowBg_", row, line)]) strip->setVisible(true);
    }
    ItemSystem* items = ItemSystem::getInstance();
    for (int n = 1; n <= count; ++n) {
        // The same growth rule as for strips: cells made earlier are reused with new images and
        // text, and controls are added only when a room holds more stones than it has ever shown.
        if (n > cells_[at]) makeCell(row, n);
        Item* stone = list[static_cast<size_t>(n - 1)];
        if (ui::Control* c = mElemList[cell("stone_", row, n)]) c->setVisible(true);
        if (ui::Control* frame = mElemList[cell("stoneQuality_", row, n)]) frame->setImage(items->getImageName(*stone).image);
        if (ui::Control* icon = mElemList[cell("stoneIcon_", row, n)])
            icon->setImage(GetItemImageNameByEntryId(stone->getRefProperty("ItemEntry")).image);
        if (ui::Control* label = mElemList[cell("level_", row, n)])
            label->setTitle("Lv " + std::to_string(stone->getProperty("stone_level").toInteger()));
    }
    // The header plus one line height per line, so an empty room shrinks to its header. The window
    // gets this full height, while the grid area and its background get the lines alone.
    const float height = kHeaderH + kLineH * static_cast<float>(lines);
    if (ui::Control* window = elem(part("window", row))) {
        window->setPos(0, top);
        window->setSize(kListW, height);
    }
    if (ui::Control* room = elem(part("magicStoneRoom", row))) room->setSize(kListW, kLineH * static_cast<float>(lines));
    if (ui::Control* bg = elem(part("window_bg", row))) bg->setSize(kListW, kLineH * static_cast<float>(lines));
    return height;
}

void GemUpdateFrame::makeStrip(int row, int line) {
    ui_util::CreateElem({{.index_type = T::Label, .name = cell("rowBg_", row, line), .parent = part("magicStoneRoom", row),
                          .x = 10, .y = kLineH * static_cast<float>(line - 1) + 4, .w = kListW - 20, .h = kLineH - 8,
                          .scale_image = "tiaoDi", .touchPassThrough = true}},
                        mRootFrame, mElemList, this);
    // Storing the line as the new count is right only if strips are made one after another;
    // skipping a line would mark a strip that does not exist as made.
    strips_[static_cast<size_t>(row - 1)] = line;
}

void GemUpdateFrame::makeCell(int row, int n) {
    const int col = (n - 1) % kPerLine, line = (n - 1) / kPerLine;
    const float x = kUpGridX + static_cast<float>(col) * (kCell + kCellGap);
    const float y = kUpCellTop + static_cast<float>(line) * kLineH;
    // The "stone_" window is the parent of the other three, so setList can show or hide a whole
    // cell through it. The frame and the level label let touches through to the icon button, which
    // opens the tips.
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = cell("stone_", row, n), .parent = part("magicStoneRoom", row), .x = x,
             .y = y, .w = kCell, .h = kCell},
            {.index_type = T::ImageBox, .name = cell("stoneQuality_", row, n), .parent = cell("stone_", row, n),
             .x = 0, .y = 0, .w = kCell, .h = kCell, .touchPassThrough = true},
            {.index_type = T::Button, .name = cell("stoneIcon_", row, n), .parent = cell("stone_", row, n), .x = 4,
             .y = 4, .w = kCell - 8, .h = kCell - 8, .event_name = E::MouseUp, .fun_index = &GemUpdateFrame::onopentips},
            {.index_type = T::Label, .name = cell("level_", row, n), .parent = cell("stone_", row, n), .x = 0,
             .y = kCell - 24, .w = kCell, .h = 22, .title = "", .font = "ht_18_cc_stroke_ublack", .color = "white",
             .touchPassThrough = true},
        },
        mRootFrame, mElemList, this);
    // Like the strip count, this relies on cells being made in sequence.
    cells_[static_cast<size_t>(row - 1)] = n;
}

}  // namespace rpg
