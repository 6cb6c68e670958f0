/*
 * Shows how two legions' scores compare on a parted bar, and lists the members of one legion at a
 * time under two tabs. Both halves read the GlobalLegionActivity afresh at each refresh:
 * refreshScoreInfo drives the bar and its labels, refreshWindow the rows. onLoad builds the
 * controls, onShow goes back to the first tab and runs both refreshes, and layerCall lets the
 * layer run either one. Rows are made when a list first needs them and then reused, with made_
 * counting how many exist.
 */
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarScoreFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
using ScoreW = GlobalLegionWarScoreFrame;
constexpr float kScoreListX = 30, kScoreListY = 160, kPanelY = 745;

// Can be null, so both refreshes test the result and fall back to an empty Value.
GlobalLegionActivity* scoreWar() { return GetActivityAs<GlobalLegionActivity>(ActivityDefine::GlobalLegion); }
// Part names hang on the row's name, so the level label of row 3 is "score_row_3_level"; makeRow
// and refreshWindow must build them the same way.
std::string scorePart(int i, const char* name) { return ScoreW::rowName(i) + "_" + name; }
}  // namespace

WindowDesc GlobalLegionWarScoreFrame::describe() {
    std::vector<ElemInfo> c;
    c.push_back({.index_type = T::Tab, .name = "tabs", .x = 60, .y = 90, .w = 520, .h = 60});
    // The boxes stand 265 apart and are 255 wide, so menu2 starts at x 265 and leaves a gap of 10.
    // onOpenWindow tells them apart by these names.
    for (int i = 1; i <= 2; ++i)
        c.push_back({.index_type = T::CheckBox, .name = "menu" + std::to_string(i), .parent = "tabs",
                     .x = static_cast<float>(i - 1) * 265, .y = 0, .w = 255, .h = 60,
                     .titleKey = i == 1 ? "LEGION_WAR_TITLE1" : "LEGION_WAR_TITLE2", .font = "ht_24_cc_stroke_ublack",
                     .color = "white", .image = "gouxuan_tab", .event_name = E::MouseUp, .fun_index = &ScoreW::onOpenWindow});
    c.push_back({.index_type = T::ScrollWidget, .name = "score_list", .x = kScoreListX, .y = kScoreListY, .w = kListW,
                 .h = kListH});
    c.push_back({.index_type = T::Window, .name = "bottom_panel", .x = 30, .y = kPanelY, .w = kBarW, .h = 110});
    c.push_back({.index_type = T::Label, .name = "left_label", .parent = "bottom_panel", .x = 0, .y = 0, .w = 290,
                 .h = 32, .title = "", .font = "ht_22_lc_stroke_ublack", .color = "white"});
    c.push_back({.index_type = T::Label, .name = "right_label", .parent = "bottom_panel", .x = 290, .y = 0, .w = 290,
                 .h = 32, .title = "", .font = "ht_22_rc_stroke_ublack", .color = "white"});
    c.push_back({.index_type = T::Window, .name = "bar", .parent = "bottom_panel", .x = 0, .y = 45, .w = kBarW,
                 .h = kBarH});
    // right_bar keeps the full width of 580 and left_bar lies across it. Only left_bar is resized
    // later, so the right legion's share is whatever left_bar leaves uncovered.
    c.push_back({.index_type = T::Label, .name = "right_bar", .parent = "bar", .x = 0, .y = 0, .w = kBarW, .h = kBarH,
                 .scale_image = "lw_ld_2"});
    c.push_back({.index_type = T::Label, .name = "left_bar", .parent = "bar", .x = 0, .y = 0, .w = kBarW / 2,
                 .h = kBarH, .scale_image = "lw_ld_1"});
    // Centred on the seam of an even split: x is 290 - 32 = 258. At 64 high on a bar of 20 it
    // starts at y -22 and sticks out 22 above and below, hence overflow.
    c.push_back({.index_type = T::ImageBox, .name = "vs_light", .parent = "bar", .x = kBarW / 2 - kLightW / 2,
                 .y = (kBarH - kLightW) / 2, .w = kLightW, .h = kLightW, .image = "kuaFuDouji_vs", .overflow = true});
    c.push_back({.index_type = T::ImageBox, .name = "note_icon", .parent = "bottom_panel", .x = 0, .y = 76, .w = 30,
                 .h = 30, .image = "GANTANHAO"});
    c.push_back({.index_type = T::Label, .name = "note", .parent = "bottom_panel", .x = 35, .y = 74, .w = 545, .h = 34,
                 .titleKey = "LEGION_WAR_CONTENT1", .font = "ht_20_lc", .color = "darksalmon"});
    // The three names in madeInCode are not in the control list above; onLoad finds them in the
    // template.
    return {.path = "Activity/Global/LegionWarfare/GlobalLegionWarScoreFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title"}};
}

void GlobalLegionWarScoreFrame::onLoad() {
    // The template has to come first, as it fills mElemList, from which the title, the caption and
    // the return button are taken.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("LEGION_WARFARE_CONTENT8"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &GlobalLegionWarScoreFrame::onClickReturn, this);
    createControls();
    // The boxes exist only after createControls. They are added in the order menu1, menu2 because
    // onOpenWindow selects by index, tab number minus one.
    if (auto* tab = elem<ui::Tab>("tabs")) {
        for (const char* name : {"menu1", "menu2"})
            if (auto* box = elem<ui::CheckBox>(name)) tab->addItem(box);
        tab->select(0);
    }
    // Rows belong to the window just built, so the count starts from zero and refreshWindow makes
    // them again.
    made_ = 0;
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.recentre = false});
}

void GlobalLegionWarScoreFrame::onUnLoad() {
    slides_.release();
    made_ = 0;
}

void GlobalLegionWarScoreFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // Each show starts on the first tab, whichever was open before. curTab_ must be set before
    // refreshWindow, which picks the list by it.
    curTab_ = 1;
    if (auto* tab = elem<ui::Tab>("tabs")) tab->select(0);
    refreshScoreInfo();
    refreshWindow();
}

void GlobalLegionWarScoreFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// Both operations ignore args and report true even when the refresh itself returns early; other
// names go to the base class.
Value GlobalLegionWarScoreFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "refreshScoreInfo") refreshScoreInfo();
    else if (operation == "refreshWindow") refreshWindow();
    else return BaseWnd::layerCall(operation, args);
    return Value(true);
}

void GlobalLegionWarScoreFrame::onClickReturn(const Value&) {
    // When out() returns false the window is hidden at once; otherwise hiding is left to the
    // hideWnd callback handed to slides_ in onLoad.
    if (!slides_.out()) hideWnd();
}

void GlobalLegionWarScoreFrame::onOpenWindow(const Value& args) {
    ui::Control* box = ui::controlOf(args["window"]);
    if (!box) return;
    // Any box other than menu2 counts as tab 1.
    const int tab = box->name() == "menu2" ? 2 : 1;
    // The selection is set again even for the tab already open; only a real change goes on to
    // refill the rows.
    if (auto* tabs = elem<ui::Tab>("tabs")) tabs->select(tab - 1);
    if (tab == curTab_) return;
    curTab_ = tab;
    refreshWindow();
}

void GlobalLegionWarScoreFrame::refreshScoreInfo() {
    // The layer may call this at any time, so it needs both a visible window and loaded controls.
    if (!isVisible() || !mbLoad) return;
    double total = 0, left = 0;
    GlobalLegionActivity* war = scoreWar();
    const Value info = war ? war->getReadyInfo() : Value();
    const Value first = info.get("myLegionInfo"), second = info.get("otherLegionInfo");
    // One side's table is enough to fill both labels. With neither, captions and colours stay as
    // they are and the bar goes to the even split.
    if (first.isTable() || second.isTable()) {
        const int64_t a = first.get("score").toInteger(), b = second.get("score").toInteger();
        total = static_cast<double>(a + b);
        left = static_cast<double>(a);
        const std::string score = Localize_cns("LEGION_WAR_TITLE3");
        // The nil test keeps a missing id from being compared with the hero's faction as if it
        // were a number. When the first legion is not the hero's, the second is taken to be.
        const bool heroFirst = !first.get("id").isNil() && first.get("id").toInteger() == GetHeroProperty("faction").toInteger();
        const auto label = [&](const char* name, const char* caption, int64_t value) {
            if (ui::Control* c = elem(name)) c->setTitle(Localize_cns(caption) + score + std::to_string(value));
        };
        // Captions and images swap together, so the hero's legion has LEGION_WAR_TITLE1 and
        // lw_ld_1 on either side. The scores do not swap: a stays left and b right.
        label("left_label", heroFirst ? "LEGION_WAR_TITLE1" : "LEGION_WAR_TITLE2", a);
        label("right_label", heroFirst ? "LEGION_WAR_TITLE2" : "LEGION_WAR_TITLE1", b);
        if (ui::Control* c = elem("left_bar")) c->setImage(heroFirst ? "lw_ld_1" : "lw_ld_2");
        if (ui::Control* c = elem("right_bar")) c->setImage(heroFirst ? "lw_ld_2" : "lw_ld_1");
    }
    // No score yet, or no total to part, is the even split; a share never leaves the bar.
    float width = kBarW / 2;
    // With scores 300 and 100 the share is 0.75 and the width 435.
    if (left > 0 && total > 0) width = static_cast<float>(std::min(left / total, 1.0) * kBarW);
    if (ui::Control* c = elem("left_bar")) c->setSize(width, kBarH);
    // The light follows the seam by its centre: a width of 435 puts its left edge at 403.
    if (ui::Control* c = elem("vs_light")) c->setPos(width - kLightW / 2, (kBarH - kLightW) / 2);
}

// Makes the empty controls of row i, counted from 1; refreshWindow fills them. Row 3 stands at y
// 240, and the pitch of 120 leaves 2 between rows 118 high. The parent is named before its
// children in the list, as they refer to it by name.
void GlobalLegionWarScoreFrame::makeRow(int i) {
    const std::string row = rowName(i);
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = row, .parent = "score_list", .x = 7,
             .y = static_cast<float>(i - 1) * kRowPitch, .w = kRowW, .h = kRowH, .scale_image = "tiaoDi2"},
            {.index_type = T::ImageBox, .name = scorePart(i, "frame"), .parent = row, .x = 15, .y = 10, .w = 98,
             .h = 98},
            {.index_type = T::ImageBox, .name = scorePart(i, "head"), .parent = scorePart(i, "frame"), .x = 5, .y = 5,
             .w = 88, .h = 88},
            {.index_type = T::Label, .name = scorePart(i, "name"), .parent = row, .x = 130, .y = 18, .w = 250, .h = 34,
             .title = "", .font = "ht_26_lc", .color = "white"},
            {.index_type = T::Label, .name = scorePart(i, "level"), .parent = row, .x = 130, .y = 64, .w = 200,
             .h = 30, .title = "", .font = "ht_22_lc", .color = "navajowhite"},
            {.index_type = T::Label, .name = scorePart(i, "score"), .parent = row, .x = 340, .y = 42, .w = 210,
             .h = 34, .title = "", .font = "ht_24_cc", .color = "lime"},
        },
        mRootFrame, mElemList, this);
}

void GlobalLegionWarScoreFrame::refreshWindow() {
    if (!isVisible() || !mbLoad) return;
    // All rows made so far are hidden first, so a shorter list leaves no old members showing below
    // its end.
    for (int i = 1; i <= made_; ++i)
        if (ui::Control* row = elem(rowName(i))) row->setVisible(false);
    GlobalLegionActivity* war = scoreWar();
    const Value scores = war ? war->getScoresInfoList() : Value();
    Value list = scores.get(curTab_ == 2 ? "otherLegionScoresList" : "myLegionScoresList");
    // A missing list becomes an empty one, which leaves all rows hidden and the content height at
    // 0.
    if (!list.isTable()) list = Value::table();
    const int count = static_cast<int>(list.len());
    const std::string scoreCaption = Localize_cns("LEGION_WAR_TITLE3");
    for (int i = 1; i <= count; ++i) {
        // i rises by one, so rows are made without gaps and made_ is also the highest row number.
        // If 8 rows exist and the list has 10, only 9 and 10 are made; with 5, rows 6 to 8 stay
        // hidden for later use.
        if (i > made_) makeRow(i), made_ = i;
        if (ui::Control* row = elem(rowName(i))) row->setVisible(true);
        const Value r = list.get(i);
        const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(r.get("body").toInteger());
        if (ui::Control* c = elem(scorePart(i, "frame"))) c->setImage(frame);
        if (ui::Control* c = elem(scorePart(i, "head"))) c->setImage(head);
        if (ui::Control* c = elem(scorePart(i, "name"))) c->setTitle(r.get("name").toString());
        if (ui::Control* c = elem(scorePart(i, "level"))) c->setTitle("Lv " + std::to_string(r.get("level").toInteger()));
        if (ui::Control* c = elem(scorePart(i, "score")))
            c->setTitle(scoreCaption + std::to_string(r.get("score").toInteger()));
    }
    // The height follows the members shown, not the rows made: 4 members take 480 and fit the 570
    // of the list, 5 take 600 and need scrolling.
    if (auto* area = elem<ui::ScrollArea>("score_list")) area->setContentSize(kListW, static_cast<float>(count) * kRowPitch);
}

}  // namespace rpg
