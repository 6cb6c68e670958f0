/*
 * Shows the outcome of one battle as a modal window with two mirrored panels, winner on the left
 * and loser on the right. describe() names the controls by side, onLoad() builds them on the
 * template, and onShow() then has refreshFrame() fill them from the record held in `param`. The
 * side prefix "left" or "right" is the link between these steps: the same word builds a control's
 * name and finds it again later. The fight-end handling and the return button's action come from
 * the base class.
 */
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionAccountFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/FightSystem.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using AccountW = GlobalLegionAccountFrame;

// One side's panel: the mark, the portrait with the level across its foot, the name, the token line
// and the points.
void addSidePanel(std::vector<ElemInfo>& c, const std::string& side, float x, const char* tokenKey,
                  const char* tokenColour) {
    // Every control of a side is named side plus a suffix, such as "left_points". refreshFrame()
    // rebuilds that name to find the points line, so a renamed suffix must change in both places.
    const std::string panel = side + "_panel";
    c.push_back({.index_type = T::Label, .name = panel, .x = x, .y = 90, .w = 260, .h = 400, .scale_image = "baiDi",
                 .touchPassThrough = true});
    c.push_back({.index_type = T::ImageBox, .name = side + "_mark", .parent = panel, .x = 95, .y = 10, .w = 70, .h = 70,
                 .touchPassThrough = true});
    c.push_back({.index_type = T::ImageBox, .name = side + "_frame", .parent = panel, .x = 80, .y = 90, .w = 100,
                 .h = 100, .image = "kuang_1", .touchPassThrough = true});
    // The portrait is inset by 4 on each edge of the 100 by 100 frame: 4 + 92 + 4 = 100.
    c.push_back({.index_type = T::ImageBox, .name = side + "_head", .parent = side + "_frame", .x = 4, .y = 4, .w = 92,
                 .h = 92, .touchPassThrough = true});
    // The level strip runs from 72 to 98 inside the frame, so it lies across the portrait's lower
    // edge.
    c.push_back({.index_type = T::Label, .name = side + "_level", .parent = side + "_frame", .x = 0, .y = 72, .w = 100,
                 .h = 26, .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = side + "_name", .parent = panel, .x = 10, .y = 200, .w = 240, .h = 34,
                 .title = "", .font = "ht_24_cc", .color = "saddlebrown", .touchPassThrough = true});
    c.push_back({.index_type = T::ImageBox, .name = side + "_token_icon", .parent = panel, .x = 15, .y = 250, .w = 44,
                 .h = 44, .image = "TB_lingPai", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = side + "_token", .parent = panel, .x = 65, .y = 255, .w = 185, .h = 34,
                 .titleKey = tokenKey, .font = "ht_22_lc_stroke_ublack", .color = tokenColour, .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = side + "_points", .parent = panel, .x = 10, .y = 320, .w = 240,
                 .h = 34, .title = "", .font = "ht_22_cc_stroke_ublack", .color = "oldlace", .touchPassThrough = true});
}
}  // namespace

WindowDesc GlobalLegionAccountFrame::describe() {
    std::vector<ElemInfo> c;
    // The panels span 25 to 285 and 355 to 615, which leaves 25 free at both edges of the 640 wide
    // window. The "vs" picture spans 280 to 360 and so overlaps each panel by 5.
    addSidePanel(c, "left", 25, "GLOBAL_JUNTUAN_QIANGDELINGPAI", "lime");
    addSidePanel(c, "right", 355, "GLOBAL_JUNTUAN_SHIQULINGPAI", "navajowhite");
    c.push_back({.index_type = T::ImageBox, .name = "vs", .x = 280, .y = 230, .w = 80, .h = 80,
                 .image = "kuaFuDouji_vs", .touchPassThrough = true});
    return {.path = "Activity/Global/LegionWarfare/GlobalLegionAccountFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .init = true,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title"}};
}

bool GlobalLegionAccountFrame::serves(int64_t kind) const { return kind == opFightType::FIGHT_TYPE_GLOBALLEGION; }

void GlobalLegionAccountFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One image name stands for its whole file: if it is already registered, the file is not
    // loaded again.
    if (!ui.images().has("sheng")) ui.images().loadFile("ui/fight_pk.xml");
    if (!ui.images().has("kuang_1")) ui.images().loadFile("ui/kit.xml");
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH, 0, kTop);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &TournamentAccountFrame::onReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    setTitle("WARFARE_BISAIJIEGUO");
    // Comes after the template has filled mElemList and the image files are loaded, since the
    // panels name pictures such as "kuang_1".
    createControls();
}

void GlobalLegionAccountFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    refreshFrame();
}

// Runs on every show and rewrites both sides, so nothing of an earlier battle stays on a reused
// window.
void GlobalLegionAccountFrame::refreshFrame() {
    const auto side = [&](const char* slot, const char* field, const char* mark) {
        const Value info = param.get(field);
        // A side whose record is not a table is still painted, with empty values and 0 points,
        // rather than left as it was.
        const bool known = info.isTable();
        paintSlot(slot, mark, known ? info.get("body") : Value(), known ? info.get("name").toString() : std::string(),
                  known ? info.get("level") : Value());
        if (ui::Control* c = mElemList[std::string(slot) + "_points"])
            c->setTitle(format(Localize_cns("GLOBAL_JUNTUAN_HUODEJIFEN"), known ? info.get("score").toInteger() : 0));
    };
    side("left", "winnerInfo", "sheng");
    side("right", "loserInfo", "bai");
}

void GlobalLegionAccountFrame::onHide() {
    if (mRootFrame) {
        // Modality is given up together with visibility, undoing what onShow() set, before the
        // base class finishes the hide.
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

}  // namespace rpg
