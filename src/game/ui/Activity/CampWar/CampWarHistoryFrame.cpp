/*
 * Shows past wars as a scrolling list in a window on the modal layer. onLoad() builds the fixed
 * controls and a lazy list; a refresh stores the camp war object's history in history_ and gives
 * the list its row count, and the list then has fillRow() write rows as they are needed. history_
 * is the link between the two, so it has to be current before the row count is set.
 */
#include "game/ui/Activity/CampWar/CampWarHistoryFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/CampWar/CampWarFrame.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kHistoryW = 600, kHistoryH = 820;
constexpr const char* kHistoryList = "history_list";
}  // namespace

WindowDesc CampWarHistoryFrame::describe() {
    return {.path = "Activity/CampWar/CampWarHistoryFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Window, .name = "bg", .x = 0, .y = 0, .w = kHistoryW, .h = kHistoryH, .scale_image = "diKuang1"},
                {.index_type = T::Label, .name = "title", .x = 100, .y = 16, .w = 400, .h = 40, .titleKey = "CAMPWAR_ZHENYINGLISHI",
                 .font = "ht_28_cc_stroke_ublack", .color = "gold"},
                {.index_type = T::Button, .name = "return_btn", .x = kHistoryW - 160, .y = kHistoryH - 80, .w = 140, .h = 64,
                 .titleKey = "RETURN_TITLE", .font = "ht_24_cc_stroke_ublack", .color = "white", .scale_image = "anNiu1_default",
                 .event_name = E::MouseUp, .fun_index = &CampWarHistoryFrame::onReturn},
            }};
}

void CampWarHistoryFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kHistoryW, kHistoryH, (DESIGN_WIDTH - kHistoryW) / 2, (DESIGN_HEIGHT - kHistoryH) / 2);
    mRootFrame->setLayer(ui::Layer::Modal);
    createControls();
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    // The view is 820 - 160 = 660 high and ends at y 730, 10 above the return button at y 740.
    list_->createScrollWidget(kHistoryList, mElemList, ui::Rect::xywh(20, 70, kRowW, kHistoryH - 160));
    // Only the rows near the view are made, each written from the history of the last refresh.
    list_->setLazyRows(kRowW, kRowH, [this](int k, ui::Control* row, bool made) { fillRow(k, row, made); }, 0.0f, 4.0f,
                       0.0f);
}

void CampWarHistoryFrame::onUnLoad() {
    // A null list_ also makes a later refreshList() return at once.
    if (list_) Delete(list_);
    list_ = nullptr;
    history_ = Value();
}

void CampWarHistoryFrame::onShow() {
    BaseWnd::onShow();
    refreshList();
}

void CampWarHistoryFrame::onHide() { BaseWnd::onHide(); }

Value CampWarHistoryFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "updateWnd") return BaseWnd::layerCall(operation, args);
    // A window already on screen only needs new rows; a hidden one is shown, and onShow() does the
    // refresh.
    if (isVisible()) refreshList();
    else showWnd();
    return Value();
}

void CampWarHistoryFrame::onReturn(const Value&) { hideWnd(); }

void CampWarHistoryFrame::refreshList() {
    if (!list_) return;
    auto* war = GetActivityAs<CampWarActivity>(ActivityDefine::CampWar);
    // Without a camp war object the history becomes an empty table; that, like a value that is no
    // table, gives 0 rows.
    history_ = war ? war->getWarHistory() : Value::table();
    list_->setRowCount(history_.isTable() ? static_cast<int>(history_.len()) : 0);
    list_->refreshScroll(true);
}

// Child controls are created only when `made` is true; otherwise the row has them already and just
// its text is replaced. Their names start with the row's own name, which is how the text box is
// found again in both cases.
void CampWarHistoryFrame::fillRow(int k, ui::Control* row, bool made) {
    const std::string n = row->name();
    if (made)
        ui_util::CreateElem(
            {
                {.index_type = T::Label, .name = n + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "tiaoWen1"},
                {.index_type = T::RichDisplayer, .name = n + "_text", .x = 10, .y = 6, .w = kRowW - 20, .h = kRowH - 12},
            },
            mRootFrame, mElemList, this, row);
    if (auto* box = elem<ui::RichDisplayer>(n + "_text")) {
        box->clear();
        box->addText(XmlConverter::parseText(campWarHistoryLine(history_.get(Value(static_cast<int64_t>(k)))),
                                             {.default_color = "oldlace", .defalut_font = "ht_20_lc", .no_change_font = true}));
    }
}

}  // namespace rpg
