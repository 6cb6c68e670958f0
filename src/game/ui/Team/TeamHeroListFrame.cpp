/*
 * Shows the hero's pets as a grid of icon cells and keeps the member's picks as cell numbers.
 * refreshFrame rebuilds recordPetList, barred_ and selectIndex together, and everything else reads
 * them by cell number, which starts at 1 while the vectors start at 0. The opener sets the player
 * ID and the limit check before the show, since the refresh in onShow uses both. Picks stay local
 * until handOver writes them to TeamSystem; hiding the window any other way leaves the stored pair
 * as it was.
 */
#include "game/ui/Team/TeamHeroListFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Gem/GemPetArrayFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPickW = 640, kPickH = 450, kPickListW = 590, kPickListH = 240;
constexpr float kPickSlideY = 260;
constexpr double kPickSlideMs = 200;

std::string cellName(int n) { return "heroWindow" + std::to_string(n); }
std::string boxName(int n) { return "petArray_" + std::to_string(n); }

}  // namespace

WindowDesc TeamHeroListFrame::describe() {
    return {
        .path = "Team/TeamHeroListFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "petPanel", .x = (kPickW - 555) / 2, .y = 40, .w = 555, .h = 260,
             .scale_image = "JGGtouXiangDi"},
            {.index_type = T::ScrollWidget, .name = "petList", .x = (kPickW - kPickListW) / 2, .y = 50, .w = kPickListW,
             .h = kPickListH},
            {.index_type = T::Button, .name = "checkGem_btn", .x = 90, .y = 330, .w = 190, .h = 70,
             .titleKey = "GEN_TIPS31", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &TeamHeroListFrame::onClickGem},
            {.index_type = T::Button, .name = "TeamChooseHeroBtn", .x = 360, .y = 330, .w = 190, .h = 70,
             .titleKey = "SURE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu2_default", .event_name = E::MouseUp, .fun_index = &TeamHeroListFrame::onClickSure},
        },
    };
}

void TeamHeroListFrame::destory() { releaseAll(); }

void TeamHeroListFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kPickW, kPickH, 0, 450, "tips");
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (auto* list = elem<ui::ScrollArea>("petList")) {
        list->setLazyRows({
            .make = [this](int n) { return makeCell(n); },
            .fill = [this](int n, ui::Control*) { fillCell(n); },
            .drop = [this](int n, ui::Control*) { dropCell(n); },
            .indexOf = [](std::string_view name) {
                // A cell is known by two names, its window and its icon box, so "heroWindow7" and
                // "petArray_7_btn" both have to lead to cell 7. The second prefix is tried only
                // when the first gives no positive number.
                const int cell = ui_util::RowOfName(name, "heroWindow");
                return cell > 0 ? cell : ui_util::RowOfName(name, "petArray_");
            },
        });
        // Five columns from x 15 at a pitch of 110 put the last cell at 455 to 570, inside the
        // list width of 590.
        list->lazyRows()->setGrid({15, 5}, kPitchX, kPitchY, kColumns, 0);
    }
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd,
                 {.ms = kPickSlideMs, .inFromX = -kPickW, .outToX = kPickW, .y = kPickSlideY, .recentre = false});
}

void TeamHeroListFrame::onUnLoad() { releaseAll(); }

void TeamHeroListFrame::releaseAll() {
    // The window owns the icon boxes and deletes them itself. Clearing the map afterwards lets
    // this run a second time, from destory and onUnLoad, without deleting a box twice.
    for (auto& [n, box] : boxes_)
        if (box) Delete(box);
    boxes_.clear();
    slides_.release();
}

void TeamHeroListFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refreshFrame();
    RegisterEvent(EventDefine::TEAM_DISBAND, &TeamHeroListFrame::onTeamDisband, this);
}

void TeamHeroListFrame::onHide() {
    UnRegisterEvent(EventDefine::TEAM_DISBAND, &TeamHeroListFrame::onTeamDisband, this);
    slides_.hide();
    // The check and its listener last for one show only, so an opener that wants pets barred must
    // call setListener before each show.
    petLimit_ = {};
    listener_ = ObjectRef();
    BaseWnd::onHide();
}

void TeamHeroListFrame::setListener(TeamMemberFrame::PetLimitCallBack check, Object* listener) {
    petLimit_ = std::move(check);
    listener_ = ObjectRef(listener);
}

// ---- the cells

ui::Control* TeamHeroListFrame::makeCell(int n) {
    auto* list = elem<ui::ScrollArea>("petList");
    if (!list) return nullptr;
    const std::string name = cellName(n);
    ui_util::CreateElem({{.index_type = T::Window, .name = name, .x = 0, .y = 0, .w = kCellW, .h = kCellH}},
                        mRootFrame, mElemList, this, list);
    ui::Control* cell = mElemList[name];
    UIPetIconBox* box = UIPetIconBox::New(this, boxName(n), ui::Rect::xywh(0, 0, 114, 127), true);
    box->createIconImageBox(mRootFrame, mElemList, cell, true);
    // The map holds the pointer that fillCell draws through and dropCell deletes. A cell must be
    // dropped before it is made again under the same number, or this line would lose the earlier
    // box.
    boxes_[n] = box;
    if (ui::Control* button = mElemList[boxName(n) + "_btn"])
        ui_util::SubscribeEvent(button, E::MouseUp, &TeamHeroListFrame::onClickIcon, this);
    // The tick lies over the icon and passes touches through, so a tap on it can still reach the
    // icon's button and take the pick back.
    ui_util::CreateElem({{.index_type = T::Label, .name = name + "_sure", .x = 60, .y = 60, .w = 35, .h = 35,
                          .image = "xuanZhong", .visible = false, .touchPassThrough = true}},
                        mRootFrame, mElemList, this, cell);
    return cell;
}

void TeamHeroListFrame::dropCell(int n) {
    auto it = boxes_.find(n);
    if (it == boxes_.end()) return;
    if (it->second) Delete(it->second);
    boxes_.erase(it);
}

void TeamHeroListFrame::fillCell(int n) {
    if (n < 1 || n > static_cast<int>(recordPetList.size())) return;
    auto it = boxes_.find(n);
    if (it == boxes_.end() || !it->second) return;
    const int64_t entry = recordPetList[static_cast<size_t>(n - 1)];
    // An entry of 0 stands for a cell without a pet and gets the empty icon.
    if (entry == 0) it->second->emptyIcon(n);
    else it->second->setPetIcon(entry, PetIconType::PET);
    if (ui::Control* box = it->second->box()) box->setEnabled(!barred_[static_cast<size_t>(n - 1)]);
    if (ui::Control* mark = mElemList[cellName(n) + "_sure"]) mark->setVisible(picked(n));
}

void TeamHeroListFrame::refreshFrame() {
    // The three vectors are filled anew as a set. Picks not yet handed over are lost here, because
    // the selection is read back from the stored pair.
    recordPetList.clear(), barred_.clear(), selectIndex.clear();
    petInfoList = PetSystem::getInstance()->getPetInfoListByStrength();
    const Value pair = TeamSystem::getInstance()->getMemberDefenseByID(Value(palyerID), false);
    for (const Value& pet : petInfoList) {
        const int64_t entry = pet.get("entry").toInteger();
        recordPetList.push_back(entry);
        // With no check set, nothing is barred; otherwise a pet is barred unless the answer's
        // "enable" is truthy.
        barred_.push_back(petLimit_ && !petLimit_(listener_.get(), entry).get("enable").truthy());
        const int n = static_cast<int>(recordPetList.size());
        // Stored entries are turned back into cell numbers. The picked test keeps a cell from
        // being added twice if the pair holds one entry twice, and 0 never matches. Picks
        // therefore start in cell order, whichever was chosen first.
        for (size_t i = 1; i <= pair.len(); ++i)
            if (pair.get(static_cast<int64_t>(i)).toInteger() == entry && entry != 0 && !picked(n))
                selectIndex.push_back(n);
    }
    if (auto* list = elem<ui::ScrollArea>("petList"); list && list->lazyRows()) {
        const int count = static_cast<int>(recordPetList.size());
        list->lazyRows()->setCount(count);
        // Rounds up to whole rows: 12 pets give (12 + 4) / 5 = 3 rows and a height of 5 + 230 +
        // 115 = 350.
        const int rows = (count + kColumns - 1) / kColumns;
        list->setContentSize(kPickListW, rows == 0 ? 0 : 5 + kPitchY * static_cast<float>(rows - 1) + 115);
    }
}

bool TeamHeroListFrame::picked(int n) const { return std::ranges::find(selectIndex, n) != selectIndex.end(); }

void TeamHeroListFrame::onClickIcon(const Value& args) {
    ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    const int n = ui_util::RowOfName(tapped->name(), "petArray_");
    if (n < 1 || n > static_cast<int>(recordPetList.size()) || barred_[static_cast<size_t>(n - 1)]) return;
    auto mark = [this](int cell, bool on) {
        if (ui::Control* m = mElemList[cellName(cell) + "_sure"]) m->setVisible(on);
    };
    if (picked(n)) {
        std::erase(selectIndex, n);
        mark(n, false);
        return;
    }
    selectIndex.push_back(n);
    mark(n, true);
    // The new pick is added first and the oldest then leaves: with cells 2 and 5 picked, a tap on
    // 7 leaves 5 and 7. The tick of 2 is cleared before erase, while front() still names it.
    if (selectIndex.size() > 2) {
        mark(selectIndex.front(), false);
        selectIndex.erase(selectIndex.begin());
    }
}

std::vector<int64_t> TeamHeroListFrame::pickedEntries() const {
    std::vector<int64_t> entries;
    // Entries come out in pick order, oldest first, and each cell number is lowered by one to
    // index the vector.
    for (int n : selectIndex) entries.push_back(recordPetList[static_cast<size_t>(n - 1)]);
    return entries;
}

// Stores whatever is picked, which can be one entry or none when the member confirmed the
// question, and only then slides out.
void TeamHeroListFrame::handOver() {
    Value list = Value::table();
    for (int64_t e : pickedEntries()) list.push(e);
    TeamSystem::getInstance()->setMemberDefenseByID(Value(palyerID), list);
    slides_.out();
}

void TeamHeroListFrame::onClickSure(const Value&) {
    if (selectIndex.size() < 2) {
        MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CONFIRM_PET_NOT_TWO"), this);
        return;
    }
    handOver();
}

void TeamHeroListFrame::DialogCallBack(bool result, const Value&) {
    // A refusal changes nothing: the window stays open with its picks.
    if (result) handOver();
}

void TeamHeroListFrame::onClickGem(const Value&) {
    auto* stones = WngMrg::getInstance()->getWindow<GemPetArrayFrame>("GemPetArrayFrame");
    if (!stones) return;
    // Passes on the picks as they stand at the tap, even when they are not yet confirmed.
    stones->setArray(pickedEntries());
    stones->showWnd();
}

// Hides at once without handOver, so picks made in a disbanded team are not stored.
void TeamHeroListFrame::onTeamDisband(const Value&) { hideWnd(); }

}  // namespace rpg
