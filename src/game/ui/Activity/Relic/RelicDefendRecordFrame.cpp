/*
 * Builds a popup with two fixed cards, a versus mark between them and a banner across its top
 * edge. The layout comes from describe as a flat list of controls, which onLoad creates on a
 * shared window template before it writes the titles and wires the return button. onShow and
 * onHide then switch the banner and the root together, so whoever changes one must change the
 * other.
 */
#include "game/ui/Activity/Relic/RelicDefendRecordFrame.h"

#include <string>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kRecordCardX = 30, kRecordCardW = 500, kRecordCardH = 150;

// Adds one card and its children to the list. The number n goes into each name, so the second
// card's name label is "card2_name" and the two cards never clash. The head is inset by 5 points
// on each side of its frame (90 inside 100), and the three labels start at 20, 58 and 96, the last
// ending at 130 of the card's 150. They start empty.
void addRecordCard(std::vector<ElemInfo>& c, int n, float y, const char* mark) {
    const std::string card = "card" + std::to_string(n);
    c.push_back({.index_type = T::ImageBox, .name = card, .x = kRecordCardX, .y = y, .w = kRecordCardW, .h = kRecordCardH,
                 .scale_image = "wuPinhengTiao", .touchPassThrough = true});
    c.push_back({.index_type = T::ImageBox, .name = card + "_mark", .parent = card, .x = 10, .y = 45, .w = 60, .h = 60,
                 .image = mark, .touchPassThrough = true});
    c.push_back({.index_type = T::ImageBox, .name = card + "_frame", .parent = card, .x = 80, .y = 25, .w = 100, .h = 100,
                 .image = "kuang_1", .touchPassThrough = true});
    c.push_back({.index_type = T::ImageBox, .name = card + "_head", .parent = card, .x = 85, .y = 30, .w = 90, .h = 90,
                 .touchPassThrough = true});
    const char* parts[] = {"_name", "_level", "_force"};
    for (int k = 0; k < 3; ++k)
        c.push_back({.index_type = T::Label, .name = card + parts[k], .parent = card, .x = 200, .y = 20 + 38 * static_cast<float>(k),
                     .w = 280, .h = 34, .title = "", .font = "ht_22_lc", .color = "white", .touchPassThrough = true});
}
}  // namespace

WindowDesc RelicDefendRecordFrame::describe() {
    std::vector<ElemInfo> c;
    addRecordCard(c, 1, 90, "sheng");
    c.push_back({.index_type = T::ImageBox, .name = "vs", .x = kW / 2 - 40, .y = 245, .w = 80, .h = 80, .image = "VS",
                 .touchPassThrough = true});
    addRecordCard(c, 2, 330, "bai");
    // The banner runs from -90 to 20, so only its last 20 points overlap the popup. It starts
    // hidden and is switched by name in onShow and onHide.
    c.push_back({.index_type = T::Window, .name = "banner", .x = (kW - 300) / 2, .y = -90, .w = 300, .h = 110,
                 .layer = ui::Layer::Effect, .visible = false, .touchPassThrough = true});
    c.push_back({.index_type = T::ImageBox, .name = "banner_image", .parent = "banner", .x = 0, .y = 0, .w = 300, .h = 110,
                 .image = "shiBai", .touchPassThrough = true});
    return {.path = "Activity/Relic/RelicDefendRecordFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

void RelicDefendRecordFrame::onLoad() {
    // This fills mElemList, so it must come before createControls and the lookups below. The title
    // and return controls are not in describe; they come with the template.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (ui::Control* t = mElemList["title"]) t->setTitle(Localize_cns("RELIC_TIPS10"));
    if (ui::Control* t = mElemList["return_title"]) t->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &RelicDefendRecordFrame::onClickReturn, this);
}

// The layout holds nothing of its own to let go.
void RelicDefendRecordFrame::onUnLoad() {}

void RelicDefendRecordFrame::onShow() {
    BaseWnd::onShow();
    if (ui::Control* banner = mElemList["banner"]) banner->setVisible(true);
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
}

void RelicDefendRecordFrame::onHide() {
    if (ui::Control* banner = mElemList["banner"]) banner->setVisible(false);
    // The base class is called last here and first in onShow, so the two mirror each other.
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

void RelicDefendRecordFrame::onClickReturn(const Value&) { hideWnd(); }

}  // namespace rpg
