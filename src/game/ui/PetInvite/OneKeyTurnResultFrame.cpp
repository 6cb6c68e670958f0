/*
 * Turns the server's list of turns into a window with a row per turn, a total and a closing image.
 * refreshFrame walks the list once, works out each turn's starting quality and cost into turns_,
 * and only then gives the row count to the long list, whose callbacks makeRow and fillRow read
 * turns_ by row number. The setters store their values without redrawing, so they must run before
 * the window is shown. Closing sends a request, and the window leaves when PET_ENTER_HOOP answers
 * it.
 */
#include "game/ui/PetInvite/OneKeyTurnResultFrame.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/RecruitRoad.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kW = 600, kH = 900;
constexpr float kListX = 20, kListY = 90, kListW = 560;
constexpr float kRowW = 540, kFirstRowY = 10;
const char* const kCaption = "ht_24_lc_stroke_ublack";

// The prefix must stay the same as the one given to RowOfName in onLoad, which turns a row's name
// back into its number.
std::string rowName(int n) { return "turnRow" + std::to_string(n); }

// Qualities count from 1, so 4 gives kKeys[3], the purple key. Anything outside 1 to 5 gives an
// empty string, which fillRow tests before it looks up a text.
const char* hoopNameKey(int64_t quality) {
    static const char* const kKeys[] = {"GRAY_PET_HOOP", "GREEN_PET_HOOP", "BLUE_PET_HOOP", "PURPLE_PET_HOOP",
                                        "GOLD_PET_HOOP"};
    return quality >= 1 && quality <= 5 ? kKeys[quality - 1] : "";
}
}  // namespace

WindowDesc OneKeyTurnResultFrame::describe() {
    return {
        .path = "PetInvite/OneKeyTurnResultFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ScrollWidget, .name = "resultList", .x = kListX, .y = kListY, .w = kListW,
             .h = kSizes.viewHeight},
            {.index_type = T::Label, .name = "totalCaption", .x = 60, .y = 705, .w = 180, .h = 40,
             .titleKey = "ALL_COST", .font = kCaption, .color = "white"},
            {.index_type = T::Label, .name = "totalIcon", .x = 240, .y = 705, .w = 40, .h = 40, .image = "zuanshi"},
            {.index_type = T::Label, .name = "totalValue", .x = 285, .y = 705, .w = 200, .h = 40, .font = kCaption,
             .color = "orange"},
            {.index_type = T::Label, .name = "resultImage", .x = (kW - 300) / 2, .y = 760, .w = 300, .h = 90,
             .image = "shuHuanJieShu", .visible = false},
        },
    };
}

// ---- life

void OneKeyTurnResultFrame::onLoad() {
    recruit_road::LoadRecruitImages();
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template06", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("ONE_KEY_TURN"));
    // The template's return button is hidden, leaving close_btn as the one wired to onClickClose.
    if (ui::Control* back = mElemList["return"]) back->setVisible(false);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &OneKeyTurnResultFrame::onClickClose, this);
    createControls();
    rowsMade = 0;
    if (auto* list = elem<ui::ScrollArea>("resultList")) {
        // The callbacks capture this and take row numbers from 1. rowsMade goes up in makeRow and
        // down in drop, so it follows the rows that exist at the moment and not the number of
        // turns.
        list->setLazyRows({
            .make = [this](int n) { return makeRow(n); },
            .fill = [this](int n, ui::Control*) { fillRow(n); },
            .drop = [this](int, ui::Control*) { --rowsMade; },
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "turnRow"); },
        });
        // These figures must match the place makeRow gives a new row: the same left edge, the same
        // first y and the same step of 120 + 2 = 122.
        list->lazyRows()->setGrid({(kListW - kRowW) / 2, kFirstRowY}, 0, kSizes.rowHeight + kSizes.gap);
    }
    // try_emplace never overwrites, so without this clear a second load would keep the costs of
    // the first.
    turnCostByQuality.clear();
    if (const Table* rows = GetDataTable("PetQuickRecruitConfig").tablePtr())
        for (const auto& [entry, row] : *rows) {
            const Value pet = GetDataRow("PetConfig", entry);
            // An entry without a PetConfig row has no quality to file its cost under.
            if (!pet.isTable()) continue;
            turnCostByQuality.try_emplace(pet.get("Quality").toInteger(), row.get("hoopGold").toInteger());
        }
}

// refreshFrame handed the scroll this window's list and image controls, so it is stopped when the
// window unloads.
void OneKeyTurnResultFrame::onUnLoad() {
    scroll.stop();
    rowsMade = 0;
}

// The rows are built from whatever the setters stored last. The circle's event is listened to only
// between here and onHide.
void OneKeyTurnResultFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    refreshFrame();
    RegisterEvent(EventDefine::PET_ENTER_HOOP, &OneKeyTurnResultFrame::onEnterHoop, this);
}

// The root frame may be absent here, so it is tested first; the scroll and the event are released
// either way.
void OneKeyTurnResultFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    scroll.stop();
    UnRegisterEvent(EventDefine::PET_ENTER_HOOP, &OneKeyTurnResultFrame::onEnterHoop, this);
    BaseWnd::onHide();
}

// ---- handlers

void OneKeyTurnResultFrame::onClickClose(const Value&) {
    // The window stays until PET_ENTER_HOOP takes the player to the circle.
    recruit_road::AskForCircle();
}

void OneKeyTurnResultFrame::onEnterHoop(const Value& args) { recruit_road::OpenCircleOverHub(*this, args, true); }

// ---- refreshes

ui::Control* OneKeyTurnResultFrame::makeRow(int n) {
    const std::string row = rowName(n);
    const float y = kFirstRowY + (kSizes.rowHeight + kSizes.gap) * static_cast<float>(n - 1);
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = "resultList", .x = (kListW - kRowW) / 2, .y = y, .w = kRowW,
         .h = kSizes.rowHeight, .scale_image = "tiaoDi2"},
        {.index_type = T::Label, .name = row + "_times", .parent = row, .x = 20, .y = 10, .w = 300, .h = 40,
         .font = kCaption, .color = "peachpuff"},
        {.index_type = T::Label, .name = row + "_hoopCaption", .parent = row, .x = 20, .y = 65, .w = 170, .h = 40,
         .titleKey = "CURRENT_PET_HOOP", .font = kCaption, .color = "white"},
        {.index_type = T::Label, .name = row + "_hoopName", .parent = row, .x = 190, .y = 65, .w = 150, .h = 40,
         .font = kCaption},
        {.index_type = T::Label, .name = row + "_arrow", .parent = row, .x = 340, .y = 65, .w = 30, .h = 40,
         .image = "shangShen"},
        {.index_type = T::Label, .name = row + "_icon", .parent = row, .x = 390, .y = 40, .w = 40, .h = 40,
         .image = "zuanshi"},
        {.index_type = T::Label, .name = row + "_cost", .parent = row, .x = 435, .y = 40, .w = 100, .h = 40,
         .font = kCaption, .color = "orange"},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    ++rowsMade;
    return mElemList[row];
}

void OneKeyTurnResultFrame::fillRow(int n) {
    // Row numbers start at 1 and turns_ at 0. A number outside the current run leaves the row
    // untouched.
    if (n < 1 || n > static_cast<int>(turns_.size())) return;
    const Turn& turn = turns_[static_cast<size_t>(n - 1)];
    const std::string row = rowName(n);
    if (ui::Control* c = mElemList[row + "_times"]) c->setTitle(format(Localize_cns("TURN_TIMES"), n));
    if (ui::Control* c = mElemList[row + "_hoopName"]) {
        const char* key = hoopNameKey(turn.reached);
        c->setTitle(*key ? Localize_cns(key) : "");
        // An unknown quality has an empty colour name and is written in white.
        c->setTitleColor(ui::colorByName(*PetQualityColor(turn.reached) ? PetQualityColor(turn.reached) : "white"));
    }
    if (ui::Control* c = mElemList[row + "_arrow"]) {
        // Compares with the quality just before this turn, not with the one the run began at. An
        // equal quality hides the arrow, which a reused row may still be showing from another
        // turn.
        c->setImage(turn.reached > turn.previous ? "shangShen" : turn.reached < turn.previous ? "xiaJiang" : "");
        c->setVisible(turn.reached != turn.previous);
    }
    if (ui::Control* c = mElemList[row + "_cost"]) c->setTitle("-" + std::to_string(turn.cost));
}

// Free turns are used up first; after them a turn costs what the quality before it asks, or 0 if
// that quality has no entry. With one free turn, a start at 2, results 3, 2, 4 and costs of 10 for
// quality 2 and 20 for quality 3, the turns cost 0, 20 and 10, and totalCost is 30.
void OneKeyTurnResultFrame::refreshFrame() {
    if (!isLoaded()) return;
    // A result that is not a table counts as a run of no turns: no rows and a total of 0.
    const int n = turnResult.isTable() ? static_cast<int>(turnResult.len()) : 0;
    int64_t previous = currentHoop;
    int64_t freeLeft = freeTimes;
    totalCost = 0;
    turns_.clear();
    turns_.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const int64_t reached = turnResult.get(i).toInteger();
        int64_t cost = 0;
        if (freeLeft > 0) {
            --freeLeft;
        } else if (auto it = turnCostByQuality.find(previous); it != turnCostByQuality.end()) {
            cost = it->second;
        }
        turns_.push_back({reached, previous, cost});
        totalCost += cost;
        // The quality reached here is the start of the next turn, so this must come after the cost
        // lookup and the push.
        previous = reached;
    }
    // The rows near the view are made or refilled now, the others as the list scrolls to them.
    auto* list = elem<ui::ScrollArea>("resultList");
    // turns_ has to be complete by now, because rows may be filled during this call.
    if (list && list->lazyRows()) list->lazyRows()->setCount(n);
    ui::Control* image = elem("resultImage");
    if (image) {
        // Only the last turn is compared with the target, and a run without turns takes the other
        // image. The image is chosen now but kept hidden, and is then passed to the scroll.
        image->setImage(n > 0 && turnResult.get(n).toInteger() == targetHoop ? "shuHuanChengGong" : "shuHuanJieShu");
        image->setVisible(false);
    }
    if (ui::Control* total = elem("totalValue")) total->setTitle(std::to_string(totalCost));
    scroll.fill(this, list, n, image);
}

}  // namespace rpg
