/*
 * Builds and runs the VIP page inside `PayFrame`: its controls are created once in the constructor
 * and stored in the host's `mElemList`, so they are reached through `host->elem`. `refresh` takes
 * the hero's level and experience and sets the badge, the progress bar, the selected level box and
 * the privilege text. A tap on a level box changes only the box colours and the privilege text,
 * with `index` remembering the level on view. `show` guards against repeated shows and hides and
 * keeps the two ring animations going.
 */
#include "game/ui/Pay/VipPriWindow.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/VipSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kVipPage = "vipPriWindow";
constexpr const char* kTabs = "vipPriWindow_tabs";
constexpr const char* kTabGroup = "vipPriWindow_tab";
constexpr const char* kPrivileges = "vipPriWindow_privilege";
constexpr const char* kVipTabFont = "ht_24_cc_stroke_ublack_Y10";
constexpr const char* kSelectedTabFont = "ht_24_cc_stroke_saddlebrown_Y10";
constexpr float kPageW = 600, kTabsX = 60, kTabsW = 480, kTabsY = 215, kTabH = 62;
// The room from the text's top to 5 above the page's bottom. `showPrivileges` uses it as the
// greatest height of the text box.
constexpr float kPrivilegeY = 345, kPrivilegeH = PayFrame::kPageH - kPrivilegeY - 5;

Value ringTurn(float angle) { return Value::record({{"angle", angle}}); }

// Special levels have a localized title of their own, with the level number in the key; the others
// read like "VIP3".
std::string tabTitle(int64_t level) {
    if (pay_rewards::IsSpecialVipLevel(level)) return Localize_cns("VIP_LEVEL_ADD_TITLE_" + std::to_string(level));
    return "VIP" + std::to_string(level);
}
}  // namespace

VipPriWindow::VipPriWindow(PayFrame* host, ui::Control* rootFrame) : PayTabPage(host, rootFrame) {
    using T = ui::ControlType;
    // The row is as wide as all level boxes together and scrolls inside a view of 480.
    const float rowW = DEFALUT_VIP_MAX_LEVEL * kTabStep;
    std::vector<ElemInfo> c{
        {.index_type = T::Window, .name = kVipPage, .x = 20, .y = PayFrame::kPageY, .w = kPageW, .h = PayFrame::kPageH,
         .visible = false},
        {.index_type = T::Window, .name = "vipPriWindow_deco", .parent = kVipPage, .x = 0, .y = 0, .w = kPageW, .h = 200,
         .image = "VIPzhengTu", .clip = true},
        {.index_type = T::Label, .name = "vipPriWindow_ring1", .parent = "vipPriWindow_deco", .x = 10, .y = 10, .w = 180,
         .h = 180, .image = "guangQuan", .touchPassThrough = true},
        {.index_type = T::Label, .name = "vipPriWindow_ring2", .parent = "vipPriWindow_deco", .x = 10, .y = 10, .w = 180,
         .h = 180, .image = "guangQuan_02", .touchPassThrough = true},
        {.index_type = T::Label, .name = "vipPriWindow_vipImage", .parent = kVipPage, .x = 40, .y = 70, .w = 90, .h = 50,
         .image = "VIPbiaoShi_01"},
        {.index_type = T::Label, .name = "vipPriWindow_vipNum", .parent = kVipPage, .x = 132, .y = 70, .w = 50, .h = 50,
         .title = "", .font = "ht_30_lc_stroke_ublack", .color = "gold"},
        {.index_type = T::Label, .name = "vipPriWindow_rank", .parent = kVipPage, .x = 25, .y = 60, .w = 170, .h = 70,
         .image = "VIPbiaoShi_houjue2"},
        {.index_type = T::ImageBox, .name = "vipPriWindow_bar", .parent = kVipPage, .x = 210, .y = 50, .w = 370, .h = 30},
        {.index_type = T::RichDisplayer, .name = "vipPriWindow_line", .parent = kVipPage, .x = 210, .y = 95, .w = 380,
         .h = 90},
        {.index_type = T::Button, .name = "vipPriWindow_left", .parent = kVipPage, .x = 0, .y = kTabsY, .w = 55, .h = kTabH,
         .image = "zuoJianTou", .event_name = ui::UiEvent::MouseUp, .fun_index = &VipPriWindow::onClickLeft},
        {.index_type = T::Button, .name = "vipPriWindow_right", .parent = kVipPage, .x = kPageW - 55, .y = kTabsY, .w = 55,
         .h = kTabH, .image = "youJianTou", .event_name = ui::UiEvent::MouseUp, .fun_index = &VipPriWindow::onClickRight},
        {.index_type = T::ScrollWidget, .name = kTabs, .parent = kVipPage, .x = kTabsX, .y = kTabsY, .w = kTabsW, .h = kTabH},
        {.index_type = T::Tab, .name = kTabGroup, .parent = kTabs, .x = 0, .y = 0, .w = rowW, .h = kTabH,
         .overflow = true},
    };
    // Levels count from 1 and places from 0, so level 1 stands at x 0. Each box is 5 narrower than
    // its step, which leaves the gap.
    for (int64_t level = 1; level <= DEFALUT_VIP_MAX_LEVEL; ++level)
        c.push_back({.index_type = T::CheckBox, .name = tabName(level), .parent = kTabGroup,
                     .x = static_cast<float>(level - 1) * kTabStep, .y = 0, .w = kTabStep - 5, .h = kTabH,
                     .title = tabTitle(level), .font = kVipTabFont, .color = "white", .image = "beibaomenu_tab_v",
                     .event_name = ui::UiEvent::Click, .fun_index = &VipPriWindow::onClickCheckBox});
    c.push_back({.index_type = T::Label, .name = "vipPriWindow_privTitle", .parent = kVipPage, .x = 150, .y = 290, .w = 120,
                 .h = 45, .image = "VIPbiaoShi_02"});
    c.push_back({.index_type = T::Label, .name = "vipPriWindow_privTitle2", .parent = kVipPage, .x = 275, .y = 290,
                 .w = 170, .h = 45, .image = "VIPteQuan"});
    c.push_back({.index_type = T::RichDisplayer, .name = kPrivileges, .parent = kVipPage, .x = 20, .y = kPrivilegeY,
                 .w = kPageW - 40, .h = kPrivilegeH});
    ui_util::CreateElem(c, frame, host->mElemList, this);
    if (auto* tabs = host->elem<ui::ScrollArea>(kTabs)) tabs->setContentSize(rowW, kTabH);
    // Items are added in level order, so level n is item n - 1; the `select` call in `refresh`
    // relies on that.
    if (auto* group = host->elem<ui::Tab>(kTabGroup))
        for (int64_t level = 1; level <= DEFALUT_VIP_MAX_LEVEL; ++level)
            group->addItem(host->elem<ui::CheckBox>(tabName(level)));
    // The rings turn in opposite directions over the same time. Their labels must exist by now, so
    // this follows `CreateElem`.
    showAction1 = RotateAction::New(host->elem("vipPriWindow_ring1"), kRingTurnMs, ringTurn(-360),
                                    &VipPriWindow::onRing1Turned, this);
    showAction2 = RotateAction::New(host->elem("vipPriWindow_ring2"), kRingTurnMs, ringTurn(360),
                                    &VipPriWindow::onRing2Turned, this);
}

// The actions call back into this page, so they must not outlive it. Looping over the addresses of
// the two members lets each be set to null after its delete.
VipPriWindow::~VipPriWindow() {
    for (RotateAction** a : {&showAction1, &showAction2}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

// ---- life

void VipPriWindow::onShow() {
    if (show) return;
    // Set before the actions run, because a finished turn starts the next only while `show` is
    // true.
    show = true;
    host->elem(kVipPage)->setVisible(true);
    host->elem("vip_feed")->setVisible(true);
    for (RotateAction* a : {showAction1, showAction2})
        if (a) a->run();
    refresh();
    WngMrg::getInstance()->showWindow("VipGiftFrame");
}

void VipPriWindow::onHide() {
    if (!show) return;
    for (RotateAction* a : {showAction1, showAction2})
        if (a) a->stop();
    // From here on a turn that still reports its end starts no new one.
    show = false;
    host->elem(kVipPage)->setVisible(false);
    host->elem("vip_feed")->setVisible(false);
}

// The rings turn for as long as the tab shows: each turn starts the next.
void VipPriWindow::onRing1Turned() {
    if (show && showAction1) showAction1->run();
}
void VipPriWindow::onRing2Turned() {
    if (show && showAction2) showAction2->run();
}

// ---- refresh

double VipPriWindow::barFraction(int64_t level, int64_t exp) {
    const Value next = GetDataRow("VipEXP", level + 1);
    if (!next.isTable()) return 1;
    const int64_t need = next.get("exp").toInteger();
    return need > 0 ? static_cast<double>(exp) / static_cast<double>(need) : 0;
}

void VipPriWindow::refresh() {
    const Value hero = GetHeroPropertyInfo();
    const int64_t level = hero.get("VIP_level").toInteger();
    const int64_t exp = hero.get("VIP_exp").toInteger();
    const bool special = pay_rewards::IsSpecialVipLevel(level);
    // The rank image and the VIP image with its number share the same place, so exactly one of the
    // two forms is visible.
    host->elem("vipPriWindow_rank")->setVisible(special);
    host->elem("vipPriWindow_rank")->setImage(pay_rewards::VipRankImage(level, "2"));
    host->elem("vipPriWindow_vipImage")->setVisible(!special);
    host->elem("vipPriWindow_vipNum")->setVisible(!special);
    host->elem("vipPriWindow_vipNum")->setTitle(std::to_string(level));

    // The top level has no next one to name, so it gets a fixed text. Otherwise the text takes the
    // present level, the value of `GetVipFeed` and the level after it.
    line =
        level == DEFALUT_VIP_MAX_LEVEL
            ? Localize_cns("CHONG_ZHI_TIPS7")
            : format(Localize_cns("CHONG_ZHI_TIPS13"), pay_rewards::VipToken(level), VipSystem::getInstance()->GetVipFeed(),
                     pay_rewards::VipToken(level + 1));
    if (auto* text = host->elem<ui::RichDisplayer>("vipPriWindow_line")) {
        text->clear();
        text->addText(XmlConverter::parseText(line, {.default_color = "white", .defalut_font = "ht_24_cc_stroke_ublack"}));
    }

    // The level whose box and privileges are shown, held between 1 and the maximum. Level 0 has no
    // box and shows level 1; level 5 selects item 4 and scrolls to 4 * kTabStep.
    const int64_t shown = level >= DEFALUT_VIP_MAX_LEVEL ? DEFALUT_VIP_MAX_LEVEL : (level == 0 ? 1 : level);
    if (auto* tabs = host->elem<ui::ScrollArea>(kTabs)) tabs->scrollTo(static_cast<float>(shown - 1) * kTabStep, 0);
    if (auto* group = host->elem<ui::Tab>(kTabGroup)) group->select(static_cast<int>(shown - 1));
    colourTabs(shown);

    // Uses the real level and not `shown`: at level 0 the bar measures the way to level 1,
    // although the box of level 1 is selected.
    shownFraction = barFraction(level, exp);
    image_set::setBoxProgress(host->elem("vipPriWindow_bar"), "VIPdiTiao", "VIPTiao", shownFraction);
    showPrivileges(shown);
    // Marks this level as the one on view, so a tap on its box is turned away in
    // `onClickCheckBox`.
    index = shown;
}

// Goes over all the boxes, so the one selected before gets its plain font back without being
// remembered. The colour is white for each; only the font tells the selected one apart.
void VipPriWindow::colourTabs(int64_t selected) {
    for (int64_t level = 1; level <= DEFALUT_VIP_MAX_LEVEL; ++level) {
        ui::Control* tab = host->elem(tabName(level));
        tab->setTitleColor(ui::colorByName("white"));
        tab->setFont(level == selected ? kSelectedTabFont : kVipTabFont);
    }
}

void VipPriWindow::showPrivileges(int64_t level) {
    auto* text = host->elem<ui::RichDisplayer>(kPrivileges);
    if (!text) return;
    text->clear();
    text->setRowDistance(2);
    const Value lines = GetDataRow("VIPExplain", level).get("privilege");
    const XmlStyle style{.default_color = "navajowhite", .defalut_font = "ht_20_cc"};
    // Without a list of lines for the level, the loop is skipped and the box stays empty.
    for (size_t i = 1; lines.isTable() && i <= lines.len(); ++i) {
        std::string body = lines.get(static_cast<int64_t>(i)).toString();
        // Only the first line is a pattern, filled with the level's value from `getVipSumDia`; the
        // others are used as written.
        if (i == 1) body = format(body, VipSystem::getInstance()->getVipSumDia(level));
        // Numbers the lines and puts a break before each but the first: "1.…", then "#br2.…".
        text->addText(XmlConverter::parseText((i > 1 ? "#br" : "") + std::to_string(i) + "." + body, style));
    }
    text->scrollToTop();
    // Measured after all lines are in: the box shrinks to the text plus 10, but never grows past
    // the page. Rows 200 high give 210.
    text->setSize(text->width(), std::min(kPrivilegeH, text->allRowsHeight() + 10));
}

// ---- taps

void VipPriWindow::onClickCheckBox(const Value& args) {
    const std::string name = args["name"].toString();
    // The level is read back from the number that ends the control's name, so `tabName` must keep
    // it there.
    const std::optional<int> level = ui_util::NameEndNumber(name);
    // A name without a number and a tap on the level already shown both end here, logged and
    // without a redraw. While `index` is empty, as before the first refresh, no level counts as
    // shown.
    if (!level || (index && *level == *index)) {
        Log::Error("VipPriWindow.onClickCheckBox checkBox name is %s", name);
        return;
    }
    index = *level;
    colourTabs(*level);
    showPrivileges(*level);
}

void VipPriWindow::onClickLeft(const Value&) {
    auto* tabs = host->elem<ui::ScrollArea>(kTabs);
    if (!tabs) return;
    // Moves the row by one box and stops at 0. The arrows only scroll: the selected level and its
    // text stay.
    tabs->scrollTo(std::max(0.0f, tabs->scrollPos().x - kTabStep), 0);
}

void VipPriWindow::onClickRight(const Value&) {
    auto* tabs = host->elem<ui::ScrollArea>(kTabs);
    if (!tabs) return;
    // The limit is the full width of the row, the same product as `rowW` in the constructor.
    tabs->scrollTo(std::min(DEFALUT_VIP_MAX_LEVEL * kTabStep, tabs->scrollPos().x + kTabStep), 0);
}

}  // namespace rpg
