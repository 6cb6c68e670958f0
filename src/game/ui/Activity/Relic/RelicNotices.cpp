/*
 * Builds three relic popups that share one pattern: a rules text, a tip in two kinds and a notice
 * with player rows. Loading takes a look-and-feel template, adds the popup's own controls to the
 * same element map and binds the closing button; showing and hiding then switch the root frame on
 * and off as a modal. Fixed texts are added at load, while the tip chooses its text at each show
 * from the kind stored beforehand. The notice's rows are filled from outside, one player record at
 * a time, once the window is loaded.
 */
#include "game/ui/Activity/Relic/RelicNotices.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// Visibility and modality change together, so a hidden root is not left modal. A null root is
// ignored.
void showModal(ui::Control* root, bool on) {
    if (!root) return;
    root->setVisible(on);
    root->setModal(on);
}

// The handler is bound to the window that owns it. If the template has no such button, nothing is
// subscribed and loading goes on.
void closeOn(BaseWnd* wnd, ui::Control* button, EventHandler handler) {
    if (button) ui_util::SubscribeEvent(button, E::MouseUp, std::move(handler), wnd);
}

// Row 2 with "head" gives "player2_head". The notice creates its controls and later finds them by
// these names, so both sides must build them here.
std::string rowName(int row, const char* part) { return "player" + std::to_string(row) + "_" + part; }
}  // namespace

// ---- the rules

WindowDesc RelicDescribeFrame::describe() {
    return {.path = "Activity/Relic/RelicDescribeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void RelicDescribeFrame::onLoad() {
    constexpr float w = 615, h = 760;
    // The assignment replaces the whole element map, so it has to come before CreateElem, which
    // works on that same map.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, w, h);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("BTN_GUIZESHUOMING"));
    closeOn(this, mElemList["close_btn"], &RelicDescribeFrame::onClickClose);
    // The text area is what the window leaves: 615 - 60 = 555 wide and 760 - 90 - 30 = 640 high.
    const ElemInfo text[] = {{.index_type = T::RichDisplayer, .name = "rules", .x = 30, .y = 90, .w = w - 60,
                              .h = h - 90 - 30, .touchPassThrough = true}};
    ui_util::CreateElem(text, mRootFrame, mElemList, this);
    if (auto* rules = elem<ui::RichDisplayer>("rules")) {
        rules->setRowDistance(5);
        rules->setWrapWord(true);
        const XmlStyle style{.default_color = "linen", .defalut_font = "ht_22_cc"};
        // The keys run from RELIC_HELP_TEXT1 to RELIC_HELP_TEXT11. The rows are added at load and
        // not at show, so reopening the window does not repeat them.
        for (int n = 1; n <= kRows; ++n) {
            const std::string row = Localize_cns("RELIC_HELP_TEXT" + std::to_string(n));
            // The indent goes on the first row alone, and before parsing, because the parser has
            // to see it as part of the markup.
            rules->addText(XmlConverter::parseText(n == 1 ? "#space#space" + row : row, style));
        }
        // Comes after the last row is added, so that the text opens on its first row.
        rules->scrollToTop();
    }
}

void RelicDescribeFrame::onShow() {
    BaseWnd::onShow();
    showModal(mRootFrame, true);
}

// Mirrors onShow: the root is switched off before the base class does its own hiding.
void RelicDescribeFrame::onHide() {
    showModal(mRootFrame, false);
    BaseWnd::onHide();
}

void RelicDescribeFrame::onClickClose(const Value&) { hideWnd(); }

// ---- the tip popup

WindowDesc RelicTipsFrame::describe() {
    return {.path = "Activity/Relic/RelicTipsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void RelicTipsFrame::onLoad() {
    constexpr float w = 450, h = 400;
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template06", mRootFrame, w, h);
    mRootFrame->setLayer(ui::Layer::Top);
    // The template's corner button is hidden, which leaves "return" as the one button bound to
    // close the tip.
    if (ui::Control* c = mElemList["close_btn"]) c->setVisible(false);
    const ElemInfo text[] = {{.index_type = T::RichDisplayer, .name = "tip", .x = 30, .y = 90, .w = w - 60, .h = 180,
                              .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true}};
    ui_util::CreateElem(text, mRootFrame, mElemList, this);
    closeOn(this, mElemList["return"], &RelicTipsFrame::onClickClose);
}

void RelicTipsFrame::setWndTypeAndShow(int kind) {
    // Any kind but 2 falls back to `out`, so the default 0 is stored as 1. It is stored before
    // showWnd because onShow picks the texts from it.
    curWndType = kind == WndType::in ? WndType::in : WndType::out;
    showWnd();
}

void RelicTipsFrame::onShow() {
    BaseWnd::onShow();
    showModal(mRootFrame, true);
    const bool in = curWndType == WndType::in;
    if (auto* tip = elem<ui::RichDisplayer>("tip")) {
        // This runs at each show and addText appends, so without the clear a second opening would
        // show both tips one under the other.
        tip->clear();
        tip->addText(XmlConverter::parseText(Localize_cns(in ? "RELIC_TIPS2" : "RELIC_TIPS1"), XmlStyle{.default_color = "white"}));
    }
    // The button's caption follows the kind as well, so it is set here again at each show and not
    // once at load.
    if (ui::Control* t = mElemList["return_title"]) t->setTitle(Localize_cns(in ? "RELIC_BTN_CHELI" : "SURE"));
}

void RelicTipsFrame::onHide() {
    showModal(mRootFrame, false);
    BaseWnd::onHide();
}

void RelicTipsFrame::onClickClose(const Value&) { hideWnd(); }

// ---- the notice

WindowDesc RelicOpenWelfareFrame::describe() {
    return {.path = "Activity/Relic/RelicOpenWelfareFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void RelicOpenWelfareFrame::onLoad() {
    constexpr float w = 640, h = 820;
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, w, h);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("MY_RELIC_TEXT26"));
    if (ui::Control* t = mElemList["return_title"]) t->setTitle(Localize_cns("BUTTON_CLOSE"));
    closeOn(this, mElemList["return"], &RelicOpenWelfareFrame::onClickClose);
    // Positions of the children count from "notice_bg", or from their row. Parents stand in the
    // list before the controls that name them.
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "notice_bg", .x = 20, .y = 85, .w = w - 40, .h = 620, .scale_image = "tips_xinXiDi"},
        {.index_type = T::ImageBox, .name = "picture", .parent = "notice_bg", .x = 150, .y = 10, .w = 300, .h = 150,
         .image = "yiJi_kaiCai"},
        {.index_type = T::Label, .name = "headline", .parent = "notice_bg", .x = 20, .y = 165, .w = w - 80, .h = 36,
         .titleKey = "LEGIONHINT24", .font = "ht_24_cc_stroke_ublack", .color = "yellow"},
    };
    for (int r = 1; r <= kRows; ++r) {
        // Rows start at 210, 330 and 450. Each is 110 high, which leaves a gap of 10, and the last
        // ends at 560, just above the footnote at 572.
        const float y = 210 + 120 * static_cast<float>(r - 1);
        const std::string row = "player" + std::to_string(r);
        c.push_back({.index_type = T::Label, .name = row, .parent = "notice_bg", .x = 20, .y = y, .w = w - 80, .h = 110,
                     .scale_image = "kuang02"});
        c.push_back({.index_type = T::ImageBox, .name = rowName(r, "quality"), .parent = row, .x = 10, .y = 10, .w = 90,
                     .h = 90, .image = "kuang_1"});
        // The head is 80 wide inside a 90 wide frame, so 5 of the frame shows on each side. It has
        // no image until a record arrives.
        c.push_back({.index_type = T::ImageBox, .name = rowName(r, "head"), .parent = row, .x = 15, .y = 15, .w = 80,
                     .h = 80});
        c.push_back({.index_type = T::Label, .name = rowName(r, "name"), .parent = row, .x = 120, .y = 10, .w = 260,
                     .h = 40, .title = "", .font = "ht_24_lc_stroke_ublack", .color = "white"});
        c.push_back({.index_type = T::Label, .name = rowName(r, "level"), .parent = row, .x = 120, .y = 55, .w = 200,
                     .h = 40, .title = "", .font = "ht_22_lc", .color = "lime"});
        c.push_back({.index_type = T::RichDisplayer, .name = rowName(r, "line"), .parent = row, .x = 330, .y = 10,
                     .w = 220, .h = 90});
    }
    c.push_back({.index_type = T::ImageBox, .name = "foot_icon", .parent = "notice_bg", .x = 20, .y = 575, .w = 30,
                 .h = 30, .image = "tanHao"});
    c.push_back({.index_type = T::Label, .name = "foot_label", .parent = "notice_bg", .x = 55, .y = 572, .w = 120,
                 .h = 36, .titleKey = "REILC_TEAM_CONTENT1", .font = "ht_22_lc", .color = "orange"});
    c.push_back({.index_type = T::RichDisplayer, .name = "foot_text", .parent = "notice_bg", .x = 180, .y = 572,
                 .w = w - 240, .h = 44});
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    // The footnote never changes with the players, so it is written once here.
    if (auto* foot = elem<ui::RichDisplayer>("foot_text")) {
        foot->setRowDistance(5);
        foot->addText(XmlConverter::parseText(Localize_cns("REILC_TEAM_CONTENT2"), XmlStyle{.default_color = "linen"}));
    }
}

void RelicOpenWelfareFrame::onShow() {
    BaseWnd::onShow();
    showModal(mRootFrame, true);
}

void RelicOpenWelfareFrame::onHide() {
    showModal(mRootFrame, false);
    BaseWnd::onHide();
}

void RelicOpenWelfareFrame::onClickClose(const Value&) { hideWnd(); }

void RelicOpenWelfareFrame::updateOnePlayerWnd(int row, const Value& record) {
    // Rows count from 1. Before loading there are no controls to fill, and the record is dropped,
    // not kept for later, so callers must load the window first.
    if (row < 1 || row > kRows || !mbLoad) return;
    // The one body id yields both pictures: the head image and the frame that goes into the
    // "quality" control behind it.
    const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(record.get("body").toInteger());
    if (ui::Control* c = mElemList[rowName(row, "head")]) c->setImage(head);
    if (ui::Control* c = mElemList[rowName(row, "quality")]) c->setImage(frame);
    if (ui::Control* c = mElemList[rowName(row, "name")]) c->setTitle(record.get("name").toString());
    if (ui::Control* c = mElemList[rowName(row, "level")]) c->setTitle("Lv " + record.get("level").toString());
}

}  // namespace rpg
