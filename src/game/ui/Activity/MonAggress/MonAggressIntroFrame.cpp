/*
 * Shows one siege boss from its MonAggressBoss row. A caller enters through showWithBOssEntry,
 * which stores the id and shows the window; onShow then looks up the row and fills the controls,
 * or hides the window again if there is none. onHide forgets the id, so each opening has to name
 * its boss.
 */
#include "game/ui/Activity/MonAggress/MonAggressIntroFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
}  // namespace

WindowDesc MonAggressIntroFrame::describe() {
    // The picture sits 6 units inside its frame on each side: 30 + 6 = 36 and 150 - 2 * 6 = 138.
    return {.path = "Activity/MonAggress/MonAggressIntroFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "frame", .x = 30, .y = 80, .w = 150, .h = 150, .image = "kuang02"},
                {.index_type = T::Label, .name = "picture", .x = 36, .y = 86, .w = 138, .h = 138, .image = "pet_4038"},
                {.index_type = T::Label, .name = "frame_top", .x = 30, .y = 80, .w = 150, .h = 150, .image = "kuang_1"},
                {.index_type = T::Window, .name = "name_plate", .x = 20, .y = 240, .w = 170, .h = 44, .scale_image = "tips_wuPinDiTiao"},
                {.index_type = T::Label, .name = "name", .parent = "name_plate", .x = 0, .y = 0, .w = 170, .h = 44, .title = "",
                 .font = "ht_22_cc", .color = "gold"},
                {.index_type = T::RichDisplayer, .name = "text", .x = 200, .y = 80, .w = 340, .h = 270},
            }};
}

void MonAggressIntroFrame::onLoad() {
    // The template supplies the close button and the title, so mElemList has to be filled before
    // either is looked up.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &MonAggressIntroFrame::onClickClose, this);
    createControls();
    if (auto* text = elem<ui::RichDisplayer>("text")) text->setRowDistance(4);
}

void MonAggressIntroFrame::showWithBOssEntry(int64_t id) {
    if (isVisible()) return;
    // Has to be set before showWnd, because onShow reads it to find the row.
    bossId = id;
    showWnd();
}

void MonAggressIntroFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // A show without an id gives nil here and takes the same way out as an id without a row.
    const Value row = bossId ? GetDataRow("MonAggressBoss", *bossId) : Value();
    if (!row.isTable()) {
        Log::Warning("MonAggressIntroFrame.refreshFrame the bossId is empty!");
        hideWnd();
        return;
    }
    if (auto* text = elem<ui::RichDisplayer>("text")) {
        static const XmlStyle style{.default_color = "navajowhite", .defalut_font = "ht_24_lc", .no_change_font = true};
        // Builds one paragraph: a coloured caption, then the value, escaped so that characters in
        // the table's text are not taken for formatting tokens.
        const auto line = [&](const char* caption, const Value& value) {
            return "#oldlace24" + Localize_cns(caption) + "#rf" + XmlConverter::escapeTokens(value.toString());
        };
        // The control outlives a hide, so the text of the boss shown before must go first.
        text->clear();
        text->addText(XmlConverter::parseText(line("MONAGGRESS_BOSSXUELIANG", row.get("maxHp")) + "#br" +
                                                  line("MONAGGRESS_BOSSTEXING", row.get("feature")) + "#br" +
                                                  line("MONAGGRESS_BOSSJIESHAO", row.get("intro")),
                                              style));
        text->scrollToLastRow();
    }
    // The name plate is the same for every boss; the number in the title and the picture tell them
    // apart.
    if (ui::Control* c = elem("name")) c->setTitle("Abyss Arch-enemy");
    if (ui::Control* c = mElemList["title"]) c->setTitle(format(Localize_cns("MONAGGRESS_BOSSTITLE"), row.get("number")));
    if (ui::Control* c = elem("picture")) c->setImage("pet_" + row.get("icon").toString());
}

void MonAggressIntroFrame::onHide() {
    // Without this a later show that names no boss would bring up the last one.
    bossId.reset();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void MonAggressIntroFrame::onClickClose(const Value&) { hideWnd(); }

}  // namespace rpg
