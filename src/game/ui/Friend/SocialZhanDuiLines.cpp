// The combat team's two lines of pets: the attack line (battle queue BattleQueueHelp1) on the left
// half, the defence line (BattleQueueHelp2) on the right, each a grid of two columns and three rows
// edited in the formation editor, with one line per pet.
#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/SocialZhanDuiWindow.h"
#include "game/ui/Pet/AbilityInfoFrame.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// Both createAttackAndDefendWnd and initArrayContrl derive the panel names yiJiGrid_panel1 and
// yiJiGrid_panel2 from this, so the two must keep the same form.
constexpr const char* kLineGrid = "yiJiGrid";
constexpr float kLineGridX = 10, kLineGridY = 6, kLineGridW = 620, kLineGridH = 500;
constexpr float kLinePanelW = 245, kLinePanelH = 461, kLinePanelY = 20;
constexpr float kLinePanelX[2] = {40, kLineGridW - 40 - kLinePanelW};
// Rows step by 110 from y 70, so the third ends at 70 + 220 + 100 = 390, just above the force
// texts at 400.
constexpr float kLineCell = 100, kLineGapX = 12, kLineGapY = 10, kLineCellTop = 70;
constexpr float kLineInfo = 34;
// Columns count across both panels: 1 and 2 are the attack line, 3 and 4 the defence line.
constexpr int kLineColumns = 4, kLineRows = 3;

std::string markNameLine(const std::string& cell) { return cell + "_sign"; }

// The six slots of a queue; a queue the layer does not hold counts as six empty slots.
PetArray queueSlotsLine(int type) {
    // The resize pads a short queue with 0, the sign of an empty slot, so refreshCampaignInfo can
    // index by slot without testing the length.
    PetArray slots = CampaignSystem::getInstance()->getCampaignArray(type).value_or(PetArray{});
    slots.resize(PET_COUNT, 0);
    return slots;
}

bool holdsLine(const PetArray& slots, int64_t entry) { return std::find(slots.begin(), slots.end(), entry) != slots.end(); }

// The editor's record for a pet of the line being edited: disabled when it stands in the other one.
Value petStateLine(int otherQueue, int64_t entry) {
    // The other line is read from CampaignSystem at the moment of the call, not from the drawn
    // cells.
    Value state = Value::record({{"visible", true}});
    if (holdsLine(queueSlotsLine(otherQueue), entry)) {
        state.set("enable", false);
        state.set("message", Localize_cns("REILC_TEAM_CONTENT11"));
    }
    return state;
}
}  // namespace

// Maps a cell to its one-based slot. Inner columns 2 and 3 hold slots 1 to 3, outer columns 1 and
// 4 hold 4 to 6, so the lines mirror each other: column 1, row 2 gives 2 + 3 = 5, while column 3,
// row 2 gives 2. Outside the grid the result is 0, which must not be turned into an index by
// subtracting 1.
int SocialZhanDuiWindow::slotOf(int column, int row) {
    if (column < 1 || column > kLineColumns || row < 1 || row > kLineRows) return 0;
    const bool outer = column == 1 || column == 4;
    return row + (outer ? 3 : 0);
}

// No range test here: column 0 would pass as the attack line, so onEmbattle leaves before this
// call when it finds no column.
int SocialZhanDuiWindow::queueOf(int column) {
    return column <= 2 ? BattleQueueType::BattleQueueHelp1 : BattleQueueType::BattleQueueHelp2;
}

// A name such as yiJiCell3_2 is at once the control name, the key in cells_ and cellEntries_, and
// the stem of the _btn and _sign names.
std::string SocialZhanDuiWindow::cellName(int column, int row) {
    return "yiJiCell" + std::to_string(column) + "_" + std::to_string(row);
}

int64_t SocialZhanDuiWindow::cellEntry(int column, int row) const {
    auto found = cellEntries_.find(cellName(column, row));
    return found == cellEntries_.end() ? 0 : found->second;
}

// ---- build

void SocialZhanDuiWindow::createAttackAndDefendWnd() {
    // Must run before initArrayContrl, which looks up the two panels built here to hang the cells
    // in them.
    const std::string wnd = subName("attackAndDefend");
    const std::string grid = kLineGrid;
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = wnd + "_bg", .parent = wnd, .x = 0, .y = 0, .w = kSubW, .h = kSubH,
         .image = "zhanDuiDiTu"},
        {.index_type = T::Window, .name = grid, .parent = wnd, .x = kLineGridX, .y = kLineGridY, .w = kLineGridW, .h = kLineGridH},
    };
    // The suffix ties controls to a line: force1 and help1 belong to attack, force2 and help2 to
    // defence. The refresh and caption code addresses them by these names.
    for (int line = 0; line < 2; ++line) {
        const std::string panel = grid + "_panel" + std::to_string(line + 1);
        const std::string n = std::to_string(line + 1);
        c.push_back({.index_type = T::Label, .name = panel, .parent = grid, .x = kLinePanelX[line], .y = kLinePanelY,
                     .w = kLinePanelW, .h = kLinePanelH, .scale_image = "buJiangDi"});
        c.push_back({.index_type = T::Label, .name = "help" + n, .parent = panel, .x = 0, .y = 10, .w = kLinePanelW,
                     .h = 36, .font = "ht_22_cc_stroke_ublack"});
        c.push_back({.index_type = T::Label, .name = grid + "_zhanli" + n, .parent = panel, .x = 20, .y = 400,
                     .w = 90, .h = 36, .titleKey = "ZHANLI", .font = "ht_22_lc"});
        c.push_back({.index_type = T::Label, .name = "force" + n, .parent = panel, .x = 110, .y = 400, .w = 120,
                     .h = 36, .font = "ht_22_lc", .color = "yellow"});
    }
    for (int i = 0; i < 2; ++i) {
        const std::string note = wnd + "_note" + std::to_string(i + 1);
        const float y = kLineGridY + kLineGridH + 8 + static_cast<float>(i) * 56;
        c.push_back({.index_type = T::Label, .name = note + "_icon", .parent = wnd, .x = 20, .y = y, .w = 40, .h = 40,
                     .image = "tanHao"});
        c.push_back({.index_type = T::Label, .name = note, .parent = wnd, .x = 66, .y = y, .w = 560, .h = 48,
                     .titleKey = i == 0 ? "YI_JI_TIPS_1" : "YI_JI_TIPS_2", .font = "ht_20_lc",
                     .color = "navajowhite"});
    }
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
}

void SocialZhanDuiWindow::initArrayContrl() {
    for (int column = 1; column <= kLineColumns; ++column)
        for (int row = 1; row <= kLineRows; ++row) {
            const int line = column <= 2 ? 0 : 1;
            const std::string panel = std::string(kLineGrid) + "_panel" + std::to_string(line + 1);
            ui::Control* parent = elem(panel);
            // A cell without its panel gets no box, which is one reason the refresh code tests
            // boxes for null.
            if (!parent) continue;
            const int inPanel = (column - 1) % 2;
            // Centres the pair of columns: (245 - 200 - 12) / 2 = 16.5 for the first, 16.5 + 112 =
            // 128.5 for the second.
            const float x = (kLinePanelW - 2 * kLineCell - kLineGapX) / 2 + static_cast<float>(inPanel) * (kLineCell + kLineGapX);
            const float y = kLineCellTop + static_cast<float>(row - 1) * (kLineCell + kLineGapY);
            const std::string cell = cellName(column, row);
            UIPetIconBox* box = UIPetIconBox::New(this, cell, ui::Rect::xywh(x, y, kLineCell, kLineCell), true);
            box->createIconImageBox(mRootFrame, *mElemList, parent, true);
            cells_[cell] = box;
            box->emptyIcon(Localize_cns("FIGHT_CAMPAIGN_DIANJIBUJIANG"));
            if (ui::Control* boxControl = box->box())
                ui_util::SubscribeEvent(boxControl, E::MouseUp, &SocialZhanDuiWindow::onEmbattle, this);
            // The sheet button sits in the cell's lower right corner; the rest of the cell edits the line.
            if (mElemList->contains(cell + "_btn"))
                if (ui::Control* info = elem(cell + "_btn")) {
                    info->setSize(kLineInfo, kLineInfo);
                    info->setPos(kLineCell - kLineInfo, kLineCell - kLineInfo);
                    ui_util::CreateNormalImagePtr(info, "xinXi");
                    ui_util::SubscribeEvent(info, E::MouseUp, &SocialZhanDuiWindow::onShowPetInfo, this);
                }
            // Hidden until refreshPetSign shows it. At x 60, y -10 and 50 square it sticks out 10
            // above and to the right, hence overflow; touches pass through so a tap on the mark
            // still reaches the cell.
            ui_util::CreateElem({{.index_type = T::AnimBox, .name = markNameLine(cell), .parent = cell,
                                  .x = kLineCell - 40, .y = -10, .w = 50, .h = 50, .bAdapteWindow = true,
                                  .anim_name = "keChuanDai", .visible = false, .touchPassThrough = true,
                                  .overflow = true}},
                                mRootFrame, *mElemList, this, box->box());
        }
}

void SocialZhanDuiWindow::dropCells() {
    for (auto& [name, box] : cells_)
        if (box) Delete(box);
    // Clearing drops the deleted pointers, so a repeated call finds nothing to delete twice.
    cells_.clear();
}

// ---- refresh

void SocialZhanDuiWindow::refreshYiJiZhenXing(const Value&) {
    // Runs on CAMPAIGN_ARRAY_UPDATE and at the end of refresh and onSwitchWnd. While the page is
    // hidden it does nothing; opening the tab redraws from the current queues.
    if (!hasElem(subName("attackAndDefend"))) return;
    ui::Control* wnd = elem(subName("attackAndDefend"));
    if (!wnd || !wnd->isShown()) return;
    // Must come first: refreshCampaignInfo skips empty slots, so a cell whose pet has left would
    // otherwise keep the old icon and entry.
    restoreFrame();
    refreshCampaignInfo();
}

void SocialZhanDuiWindow::restoreFrame() {
    cellEntries_.clear();
    for (auto& [name, box] : cells_)
        if (box) box->emptyIcon(Localize_cns("FIGHT_CAMPAIGN_DIANJIBUJIANG"));
    setTitleOf("force1", "0");
    setTitleOf("force2", "0");
}

void SocialZhanDuiWindow::refreshCampaignInfo() {
    const PetArray lines[2] = {queueSlotsLine(BattleQueueType::BattleQueueHelp1),
                               queueSlotsLine(BattleQueueType::BattleQueueHelp2)};
    int64_t force[2] = {0, 0};
    placed_ = {0, 0};
    for (int column = 1; column <= kLineColumns; ++column)
        for (int row = 1; row <= kLineRows; ++row) {
            const int line = column <= 2 ? 0 : 1;
            // Column 4, row 1 is slot 4, so it reads index 3 of the defence queue.
            const int64_t entry = lines[line][static_cast<size_t>(slotOf(column, row) - 1)];
            if (entry == 0) continue;
            const std::string cell = cellName(column, row);
            const Value pet = PetSystem::getInstance()->getPetInfoEntry(entry);
            // A pet without a record adds no force, yet it is still drawn and counted as placed.
            if (pet.isTable()) force[line] += pet.get("combateForce").toInteger(0);
            if (UIPetIconBox* box = cells_[cell]) box->setPetIcon(entry, PetIconType::PET);
            cellEntries_[cell] = entry;
            ++placed_[static_cast<size_t>(line)];
        }
    setTitleOf("force1", std::to_string(force[0]));
    setTitleOf("force2", std::to_string(force[1]));
    // Last, because the marks depend on placed_ and cellEntries_ as just filled.
    refreshPetSign();
}

// Marks the empty cells of a line that can still take a pet. Each line is judged by its own count:
// with 4 pets owned and 4 in attack, attack shows no marks (4 < 4 fails), while a defence line
// holding 1 marks its five empty cells.
void SocialZhanDuiWindow::refreshPetSign() {
    const Value pets = PetSystem::getInstance()->getPetInfoList();
    const int owned = pets.isTable() ? static_cast<int>(pets.tablePtr()->size()) : 0;
    for (int column = 1; column <= kLineColumns; ++column)
        for (int row = 1; row <= kLineRows; ++row) {
            const std::string cell = cellName(column, row);
            if (!hasElem(markNameLine(cell))) continue;
            const int count = placed_[column <= 2 ? 0 : 1];
            const bool mark = count < PET_COUNT && count < owned && cellEntry(column, row) == 0;
            setVisible(markNameLine(cell), mark);
            if (mark)
                if (auto* anim = elem<ui::AnimBox>(markNameLine(cell))) anim->play(true);
        }
}

// ---- editing

void SocialZhanDuiWindow::onEmbattle(const Value& args) {
    // Finds the column by comparing the control name with the twelve cell names. The row is not
    // kept, since the editor opens on the whole queue.
    const std::string cell = args.get("name").toString();
    int column = 0;
    for (int c = 1; c <= kLineColumns && column == 0; ++c)
        for (int r = 1; r <= kLineRows; ++r)
            if (cell == cellName(c, r)) column = c;
    if (column == 0) return;
    const bool attack = column <= 2;
    // The lambda captures just the flag and takes the page from the listener it is handed; a
    // listener of another type leaves the pet plainly visible.
    embattle::showWithListener(this, {}, {}, queueOf(column), [attack](Object* listener, int64_t entry) -> Value {
        auto* page = dynamic_cast<SocialZhanDuiWindow*>(listener);
        if (!page) return Value::record({{"visible", true}});
        return attack ? page->onEmbattlePetLimit1(entry) : page->onEmbattlePetLimit2(entry);
    });
}

// The check crosses over: while attack is edited, the pets standing in defence are the disabled
// ones.
Value SocialZhanDuiWindow::onEmbattlePetLimit1(int64_t entry) const {
    return petStateLine(BattleQueueType::BattleQueueHelp2, entry);
}

Value SocialZhanDuiWindow::onEmbattlePetLimit2(int64_t entry) const {
    return petStateLine(BattleQueueType::BattleQueueHelp1, entry);
}

void SocialZhanDuiWindow::onShowPetInfo(const Value& args) {
    std::string cell = args.get("name").toString();
    // Turns yiJiCell2_3_btn back into the key yiJiCell2_3.
    if (cell.size() > 4 && cell.ends_with("_btn")) cell.resize(cell.size() - 4);
    auto found = cellEntries_.find(cell);
    if (found == cellEntries_.end() || found->second == 0) return;
    // The cell stores the pet's entry, but the sheet wants the id from its record, hence this
    // lookup.
    const Value pet = PetSystem::getInstance()->getPetInfoEntry(found->second);
    if (!pet.isTable()) return;
    if (auto* sheet = WngMrg::getInstance()->getWindow<AbilityInfoFrame>("AbilityInfoFrame"))
        sheet->showAbilityInfoFrame(pet.get("id"));
}

// ---- captions

void SocialZhanDuiWindow::setCaptions(const std::map<int64_t, std::string>& teammates) {
    // The map is ordered by id: the largest sets the attack line's caption, the other the defence's.
    auto it = teammates.rbegin();
    // With teammates 12 and 40, help1 names 40 and help2 names 12. An empty map leaves both
    // captions as they were, and a single teammate changes help1 alone.
    if (it == teammates.rend()) return;
    setTitleOf("help1", format(Localize_cns("REILC_TEAM_CONTENT14"), it->second));
    if (++it == teammates.rend()) return;
    setTitleOf("help2", format(Localize_cns("REILC_TEAM_CONTENT14"), it->second));
}

}  // namespace rpg
