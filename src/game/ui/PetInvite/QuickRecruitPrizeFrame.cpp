/*
 * Builds ten hidden prize rows once at load and refills them from recruitPrize in onShow, so
 * setRecruitPrize has to be called before the window is shown. fillList also notes, by icon name,
 * what a tap on an icon previews, and sets hasWonPet and resetMark, which onClickClose reads to
 * choose the next window. makeRow and ResultAutoScroll share kSizes, so the row positions and the
 * scrolled height agree. A PET_ENTER_HOOP event that comes while the list is shown replaces it
 * with the circle over the hub.
 */
#include "game/ui/PetInvite/QuickRecruitPrizeFrame.h"

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kW = 600, kH = 860;
constexpr float kListX = 20, kListY = 90, kListW = 560;
constexpr float kRowW = 540;
// Localization keys for the row captions; row n uses index n - 1. Raising kRows without adding
// keys here would leave null pointers at the end of the array.
const char* const kNumerals[QuickRecruitPrizeFrame::kRows] = {"YI", "ER", "SAN", "SI", "WU",
                                                              "LIU", "QI", "BA", "JIU", "SHI"};

// Rows count from 1. The parts add suffixes such as _icon and _count to this name, and the full
// icon name is the key of iconPet and iconItem.
std::string rowName(int n) { return "row" + std::to_string(n); }
}  // namespace

// The banner stands 10 below the list's view: y = 90 + 668 + 10 = 768, and with its height of 80
// it ends at 848, inside the 860 of the window.
WindowDesc QuickRecruitPrizeFrame::describe() {
    return {
        .path = "PetInvite/QuickRecruitPrizeFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ScrollWidget, .name = "prizeList", .x = kListX, .y = kListY, .w = kListW,
             .h = kSizes.viewHeight},
            {.index_type = T::Label, .name = "finishBanner", .x = (kW - 300) / 2, .y = kListY + kSizes.viewHeight + 10,
             .w = 300, .h = 80, .image = "zhaoJiWanCheng"},
        },
    };
}

// ---- life

void QuickRecruitPrizeFrame::onLoad() {
    // Loaded before any control is made, so that image names from this set can be found.
    recruit_road::LoadRecruitImages();
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template06", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("PET_COLLECT"));
    if (ui::Control* back = mElemList["return"]) back->setVisible(false);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &QuickRecruitPrizeFrame::onClickClose, this);
    // The rows name prizeList as their parent, so the described controls must exist before makeRow
    // runs.
    createControls();
    for (int n = 1; n <= kRows; ++n) makeRow(n);
}

void QuickRecruitPrizeFrame::onUnLoad() { scroll.stop(); }

void QuickRecruitPrizeFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::PET_ENTER_HOOP, &QuickRecruitPrizeFrame::onEnterHoop, this);
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    fillList();
}

void QuickRecruitPrizeFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_ENTER_HOOP, &QuickRecruitPrizeFrame::onEnterHoop, this);
    // The hide can run with no root frame, while the event and the scroll still have to be let go.
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    // Without this the timer would go on moving a hidden list and show its banner.
    scroll.stop();
    BaseWnd::onHide();
}

void QuickRecruitPrizeFrame::setRecruitPrize(const Value& result) { recruitPrize = result; }

// Anything but a number is stored as nil, so onClickClose needs just one isNumber test to know
// whether a pet was given.
void QuickRecruitPrizeFrame::setCurrentRecruitPet(const Value& petEntry) {
    currentRecruitPet = petEntry.isNumber() ? petEntry : Value();
}

// ---- handlers

void QuickRecruitPrizeFrame::onClickPrize(const Value& args) {
    // The icon's name leads to its prize through the two maps. An icon that the last fillList did
    // not fill is in neither, and its tap does nothing.
    const ui::Control* tapped = ui::controlOf(args.get("window"));
    if (!tapped) return;
    if (auto pet = iconPet.find(tapped->name()); pet != iconPet.end()) {
        // An owned pet whose record the layer does not give shows nothing.
        if (PetSystem::getInstance()->isPetExitsInEntry(pet->second)) {
            const Value record = PetSystem::getInstance()->getPetInfoEntry(pet->second);
            if (record.isTable()) DisplayPetInfoFrame::showCard(record);
        } else {
            // A pet not owned has no record to ask for, so its card is drawn from a placeholder
            // built from the entry.
            DisplayPetInfoFrame::showCard(pet_records::PetPlaceholderRecord(pet->second));
        }
        return;
    }
    if (auto item = iconItem.find(tapped->name()); item != iconItem.end()) {
        // The row keeps just the entry id, so an item is made from it for the hint to describe.
        ItemPtr preview = Item::New(Value::record({{"entry", item->second}}));
        if (!preview) return;
        ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))},
                                                               {"petInfo", Value()},
                                                               {"source", "shop"},
                                                               {"inorgeLocation", true}}));
    }
}

void QuickRecruitPrizeFrame::onClickClose(const Value&) {
    // The won pet comes first: fillList can set resetMark from an earlier row and then meet the
    // pet, and the pet's own popup has to win.
    if (hasWonPet) {
        showGotPet(wonPet, false);
        return;
    }
    if (resetMark) {
        // Known or not, the mark goes with this tap; with no pet known the list stays for the next.
        resetMark = false;
        // showGotPet hides this window; without a pet number the list stays open, and the next tap
        // goes on to the pending popups or back.
        if (currentRecruitPet.isNumber()) showGotPet(currentRecruitPet.toInteger(), true);
        return;
    }
    PetSystem* pets = PetSystem::getInstance();
    if (pets->gotPetPrizeEx()) {
        hideWnd();
        pets->showGotPetEx();
        return;
    }
    popShowWnd();
}

void QuickRecruitPrizeFrame::showGotPet(int64_t pet, bool pieces) {
    // Hidden before the popup is looked up, so the list is gone even when there is no popup to
    // show.
    hideWnd();
    auto* popup = WngMrg::getInstance()->getWindow<InviteSuccessFrame>("InviteSuccessFrame");
    if (!popup) return;
    popup->setResult(Value(pet), pieces);
    if (pieces) {
        popup->setDirectionFrame(0, true);
        popup->setCloseType(2);
        popup->setCloseToDo(1);
    } else {
        popup->setDirectionFrame(0);
    }
    popup->showWnd();
}

// The false leaves a circle that is already visible as it is, with its new values set.
void QuickRecruitPrizeFrame::onEnterHoop(const Value& args) { recruit_road::OpenCircleOverHub(*this, args, false); }

// ---- refreshes

void QuickRecruitPrizeFrame::makeRow(int n) {
    const std::string row = rowName(n);
    // With height 182, gap 2 and margin 10, row 1 stands at 10, row 2 at 194 and row 10 at 1666.
    // Row 10 ends at 1848, which is also contentHeight(10).
    const float y = kSizes.topMargin + (kSizes.rowHeight + kSizes.gap) * static_cast<float>(n - 1);
    // The parts nest, row, band, frame, icon, count, so a parent is listed before its children.
    // The count lies over the icon and lets touches through, or taps on it would miss the icon.
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = "prizeList", .x = (kListW - kRowW) / 2, .y = y, .w = kRowW,
         .h = kSizes.rowHeight, .scale_image = "tiaoDi2", .visible = false},
        {.index_type = T::Label, .name = row + "_caption", .parent = row, .x = 20, .y = 8, .w = 500, .h = 36,
         .title = format(Localize_cns("FIGHTSEQUENCE"), Localize_cns(kNumerals[n - 1])),
         .font = "ht_24_lc_stroke_ublack", .color = "peachpuff"},
        {.index_type = T::Label, .name = row + "_line", .parent = row, .x = 20, .y = 48, .w = 500, .h = 4,
         .scale_image = "tips_hengTiao"},
        {.index_type = T::Window, .name = row + "_band", .parent = row, .x = 0, .y = 56, .w = kRowW, .h = 120},
        {.index_type = T::Label, .name = row + "_frame", .parent = row + "_band", .x = (kRowW - 110) / 2, .y = 5,
         .w = 110, .h = 110, .image = "kuang_1"},
        {.index_type = T::Button, .name = row + "_icon", .parent = row + "_frame", .x = 5, .y = 5, .w = 100, .h = 100,
         .image = "kuang_1", .event_name = ui::UiEvent::MouseUp, .fun_index = &QuickRecruitPrizeFrame::onClickPrize},
        {.index_type = T::Label, .name = row + "_count", .parent = row + "_icon", .x = 0, .y = 60, .w = 95, .h = 40,
         .font = "ht_22_rc_stroke_ublack", .color = "white", .touchPassThrough = true},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
}

void QuickRecruitPrizeFrame::fillList() {
    // The rows outlive a show, so those of a longer earlier list have to be hidden first.
    for (int n = 1; n <= kRows; ++n)
        if (ui::Control* row = mElemList[rowName(n)]) row->setVisible(false);
    iconPet.clear();
    iconItem.clear();
    hasWonPet = false;
    resetMark = false;
    shownRows = 0;
    // A prize list that is no table gives 0 rows: the list stays empty and the banner shows at
    // once.
    const size_t count = recruitPrize.isTable() ? recruitPrize.len() : 0;
    if (count > static_cast<size_t>(kRows))
        Log::Error("QuickRecruitPrizeFrame: %d prizes for %d rows, the first %d shown", static_cast<int64_t>(count),
                   kRows, kRows);
    for (int n = 1; n <= kRows && static_cast<size_t>(n) <= count; ++n) {
        const Value prize = recruitPrize.get(n);
        // A kind that is not text becomes an empty string, matches no branch below and is skipped.
        const std::string kind = prize.get(1).isText() ? prize.get(1).toString() : "";
        const std::string row = rowName(n);
        ui::Control* icon = mElemList[row + "_icon"];
        ui::Control* label = mElemList[row + "_count"];
        ui::Control* frame = mElemList[row + "_frame"];
        if (kind == "pet") {
            const int64_t entry = prize.get(2).toInteger();
            const auto [head, quality] = PetSystem::getInstance()->getPetIconImage(entry);
            if (icon) icon->setImage(head);
            if (frame) frame->setImage(quality.empty() ? "kuang_1" : quality);
            // Clears the count that an item may have left on this row in an earlier show.
            if (label) label->setTitle("");
            iconPet[row + "_icon"] = entry;
            wonPet = entry;
            hasWonPet = true;
        } else if (kind == "item" || kind == "piece") {
            // Items nest a second pair: {"item", {501, 3}} in row 2 shows "x3" and stores 501
            // under "row2_icon".
            const Value entry = prize.get(2).get(1);
            const EntryImageName look = GetItemImageNameByEntryId(entry);
            if (icon) icon->setImage(look.image);
            // Puts back the plain frame, since a pet shown here before may have left its quality
            // frame.
            if (frame) frame->setImage("kuang_1");
            if (label) label->setTitle("x" + prize.get(2).get(2).toString());
            iconItem[row + "_icon"] = entry.toInteger();
            // Overwritten by each later item or piece: pieces in row 1 and an item in row 2 leave
            // it false.
            resetMark = kind == "piece";
        } else {
            // The row stays hidden but its place stays empty, because row positions are fixed by
            // makeRow.
            continue;
        }
        if (ui::Control* r = mElemList[row]) r->setVisible(true);
        // The row's number and not a tally, so a skipped prize in between still counts in the
        // height: rows 1 and 3 filled give 3.
        shownRows = n;
        if (hasWonPet) break;
    }
    // Three rows are 3 x 182 + 2 x 2 + 10 = 560 high and fit the view of 668; four are 744 and
    // scroll.
    scroll.fill(this, elem<ui::ScrollArea>("prizeList"), shownRows, elem("finishBanner"));
}

}  // namespace rpg
