/*
 * Shows the workshop's operations as buttons in titled groups and opens the window behind the one
 * tapped. The table in group() drives it all: describe() creates a control for each entry, and
 * onRefresh() shows and places those the hero has unlocked. A tap finds its way back through the
 * id at the end of the button's name, which onClickBtn() looks up in kHubActions, so both tables
 * must use the same ids. The border lines are created once in onLoad() and only moved by later
 * refreshes.
 */
#include "game/ui/Item/EquipMake/EquipMakeFrame.h"

#include <cmath>

#include "core/Hooks.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The first group starts 30 below the top of the list because its title reaches 25 above the
// group's own edge. The two pitches are the steps between columns and rows in onRefresh().
constexpr float kHubW = 640, kHubH = 800, kHubListY = 80, kHubListH = 625;
constexpr float kHubFirstX = 20, kHubFirstY = 30, kHubButtonPitch = 145, kHubRowPitch = 108;

// The selector's type each upgrade button opens, and the window each other button pushes.
struct HubAction {
    int id;
    int64_t selectorType;  // 0: pushes `window`
    const char* window;
};
// The ids are those of group(), not the selector's kinds: id 1 opens Intensify, which is kind 2,
// and id 2 opens Wash, which is kind 1. Kinds start at 1, which leaves 0 free as the marker for a
// pushed window. A button whose id has no entry here does nothing when tapped.
constexpr HubAction kHubActions[] = {
    {1, EquipChangeAttributeFrame::Intensify, ""},      {6, EquipChangeAttributeFrame::AddStar, ""},
    {3, EquipChangeAttributeFrame::ResetAttribute, ""}, {2, EquipChangeAttributeFrame::Wash, ""},
    {5, 0, "DustToLegendFrame"},                        {4, 0, "EquipResolveFrame"},
    {9, 0, "JipinMakeFrame"},
};
}  // namespace

const std::vector<EquipMakeFrame::Group>& EquipMakeFrame::group() {
    // Built on the first call and shared by reference afterwards. The order of entries is the
    // order on screen, and -1 in either of the last two fields means that requirement does not
    // hold the entry back.
    static const std::vector<Group> groups = {
        {"EQUIP_INTENSIFY_TIPS26",
         {{1, "EQUIP_INTENSIFY", "gongFan_anniuIcon1", 1060, -1},
          {6, "EQUIP_ADD_STAR", "gongFan_anniuIcon2", -1, 40},
          {3, "EQUIP_INTENSIFY_TIPS9", "gongFan_anniuIcon3", 1096, -1},
          {2, "EQUIP_INTENSIFY_TIPS12", "gongFan_anniuIcon4", 1096, -1},
          {5, "EQUIP_INTENSIFY_TIPS10", "gongFan_anniuIcon5", -1, -1},
          {4, "EQUIP_INTENSIFY_TIPS11", "gongFan_anniuIcon7", -1, -1}}},
        {"EQUIP_INTENSIFY_TIPS28", {{9, "JIPINDAZAO", "gongFan_anniuIcon11", -1, -1}}},
    };
    return groups;
}

WindowDesc EquipMakeFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "hubBack", .x = 15, .y = 80, .w = kHubW - 30, .h = kHubH - 190, .scale_image = "TJ_diTu",
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "header", .x = 20, .y = 85, .w = kHubW - 40, .h = 70, .image = "gongfangDiTu",
         .touchPassThrough = true},
        {.index_type = T::ScrollWidget, .name = "groups", .x = 0, .y = kHubListY, .w = kHubW, .h = kHubListH},
    };
    const auto& groups = group();
    for (int g = 1; g <= static_cast<int>(groups.size()); ++g) {
        const std::string name = groupName(g);
        // Every group is created hidden, at the same spot and one row high; onRefresh() gives it
        // its real place and size.
        c.push_back({.index_type = T::Window, .name = name, .parent = "groups", .x = kHubFirstX, .y = kHubFirstY, .w = kGroupW,
                     .h = btnH + 2 * kPad, .visible = false, .overflow = true});
        // At y -25 with height 50 the title is centred on the group's top edge, in the gap that
        // drawGroupRect() leaves there.
        c.push_back({.index_type = T::Label, .name = name + "title", .parent = name, .x = 10, .y = -25, .w = 140, .h = 50,
                     .titleKey = groups[static_cast<size_t>(g - 1)].title, .font = "ht_24_cc", .color = "ublack",
                     .overflow = true});
        for (const Row& r : groups[static_cast<size_t>(g - 1)].list) {
            const std::string id = std::to_string(r.id);
            // This name is an interface: onRefresh() finds the button through buttonName(), which
            // has to produce the same text, and onClickBtn() parses the number after
            // "btn_parent_".
            const std::string button = name + "btn_parent_" + id;
            c.push_back({.index_type = T::Button, .name = button, .parent = name, .x = kPad, .y = kPad, .w = btnW, .h = btnH,
                         .image = "gongFan_anniu1", .event_name = E::MouseUp, .fun_index = &EquipMakeFrame::onClickBtn});
            c.push_back({.index_type = T::Label, .name = name + "btn_label_" + id, .parent = button, .x = 32, .y = 6,
                         .w = 70, .h = 60, .image = r.icon, .touchPassThrough = true});
            c.push_back({.index_type = T::Label, .name = name + "btn_label2_" + id, .parent = button, .x = 0, .y = 66,
                         .w = btnW, .h = 28, .titleKey = r.caption, .font = "ht_20_cc_stroke_ublack", .color = "white",
                         .touchPassThrough = true});
        }
    }
    return {.path = "Item/EquipMake/EquipMakeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void EquipMakeFrame::init(Args&) { frameAction = nullptr; }

void EquipMakeFrame::destory() {
    // onUnLoad() also deletes the action and clears the pointer, so whichever of the two runs
    // second finds null and does nothing.
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void EquipMakeFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template14", mRootFrame, kHubW, kHubH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("WORK_SHOP"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &EquipMakeFrame::onclose, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    createControls();
    lines_.clear();
    const ui::Color black = ui::colorByName("ublack");
    // The boxes can be looked up only after createControls(). A group without a box still adds an
    // entry of null pointers, so that lines_[g - 1] keeps matching group g.
    for (int g = 1; g <= static_cast<int>(group().size()); ++g) {
        std::array<ui::DrawOp*, 5> ops{};
        ui::Control* box = mElemList[groupName(g)];
        for (ui::DrawOp*& op : ops) op = box ? ui_util::CreateDrawLinePtr(box, 0, 0, 0, 0, black) : nullptr;
        lines_.push_back(ops);
    }
    // A repeated load replaces the earlier action instead of leaking it. The new one receives
    // hideWnd as its callback, which is why onclose() only starts hideAction() when an action
    // exists.
    if (frameAction) Delete(frameAction);
    frameAction = FrameExplodeAction::New(mRootFrame, "MainMenuFrame/equip_make_btn", Value(), {}, &BaseWnd::hideWnd, this);
}

void EquipMakeFrame::onUnLoad() {
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
    // The entries are plain pointers to lines drawn on the group boxes. Once the list is empty,
    // drawGroupRect() returns at its range check.
    lines_.clear();
}

void EquipMakeFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // Laid out again on each show, since the hero's level and campaign progress decide which
    // buttons appear.
    onRefresh();
}

void EquipMakeFrame::onHide() {
    if (frameAction) frameAction->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void EquipMakeFrame::SHOW_Action() {
    if (frameAction) frameAction->showAction();
    showWnd();
}

void EquipMakeFrame::onclose(const Value&) {
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

// ---- layout

std::vector<EquipMakeFrame::Row> EquipMakeFrame::getPassList(const Group& g) {
    const Value heroLevel = GetHeroProperty("level");
    const double level = heroLevel.toNumber();
    std::vector<Row> passed;
    for (const Row& r : g.list) {
        // Both conditions must hold, and a stage of 0 or less asks for no campaign. GAME_DEBUG
        // lets every entry through.
        bool pass = r.level <= level;
        if (pass && r.stage > 0) pass = CampaignSystem::getInstance()->isCampaignPass(r.stage);
        if (pass || GAME_DEBUG) passed.push_back(r);
    }
    return passed;
}

void EquipMakeFrame::onRefresh() {
    // Without a hero level nothing can be judged, so the layout stays as it was.
    if (GetHeroProperty("level").isNil()) return;
    float y = kHubFirstY;
    const auto& groups = group();
    for (int g = 1; g <= static_cast<int>(groups.size()); ++g) {
        const Group& grp = groups[static_cast<size_t>(g - 1)];
        ui::Control* box = mElemList[groupName(g)];
        if (!box) continue;
        // The group and all its buttons are hidden first, so an entry that does not pass cannot
        // linger from an earlier layout. A group with no passing entry stays hidden and takes up
        // no height.
        box->setVisible(false);
        for (const Row& r : grp.list)
            if (ui::Control* b = mElemList[buttonName(g, r.id)]) b->setVisible(false);
        const std::vector<Row> passed = getPassList(grp);
        const int n = static_cast<int>(passed.size());
        if (n == 0) continue;
        // Rounds up to rows of four: 4 buttons give 7 / 4 = 1 row, 5 give 8 / 4 = 2.
        const int rows = n < 4 ? 1 : (n + 3) / 4;
        const float h = n < 4 ? btnH + 2 * kPad : btnH * static_cast<float>(rows) + kPad * static_cast<float>(rows + 1);
        box->setPos(kHubFirstX, y);
        box->setSize(kGroupW, h);
        box->setVisible(true);
        drawGroupRect(g, kGroupW, h);
        // Centres a short row of one to three buttons, counting n widths and n - 1 gaps. It stays
        // centred only while kHubButtonPitch equals btnW + kPad. Fuller groups ignore it and start
        // at kPad.
        const float firstX = (kGroupW - (static_cast<float>(n) * btnW + static_cast<float>(n - 1) * kPad)) / 2;
        for (int k = 0; k < n; ++k) {
            ui::Control* b = mElemList[buttonName(g, passed[static_cast<size_t>(k)].id)];
            if (!b) continue;
            // With 6 buttons, k = 5 falls in column 1 of row 1, at kPad + 145 across and kPad +
            // 108 down.
            if (n < 4) b->setPos(firstX + static_cast<float>(k) * kHubButtonPitch, kPad);
            else b->setPos(kPad + static_cast<float>(k % 4) * kHubButtonPitch, kPad + static_cast<float>(k / 4) * kHubRowPitch);
            b->setVisible(true);
        }
        y += h + kGroupGap;
    }
}

// Five lines frame a group and leave a gap in its top edge from x 20 to 140 for the title.
void EquipMakeFrame::drawGroupRect(int g, float w, float h) {
    // g counts from 1, as in the group names; the check also covers the time when no lines exist.
    if (g < 1 || g > static_cast<int>(lines_.size())) return;
    const ui::Point ends[5][2] = {{{0, 0}, {20, 0}}, {{0, 0}, {0, h}}, {{0, h}, {w, h}}, {{w, h}, {w, 0}}, {{w, 0}, {140, 0}}};
    for (int k = 0; k < 5; ++k)
        if (ui::DrawOp* op = lines_[static_cast<size_t>(g - 1)][static_cast<size_t>(k)]) {
            op->from = ends[k][0];
            op->to = ends[k][1];
        }
    // The line ends were changed in place, so the box is told afterwards that its drawing has
    // changed.
    if (ui::Control* box = mElemList[groupName(g)]) box->changed();
}

// ---- taps

void EquipMakeFrame::onClickBtn(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    if (!c) return;
    const std::string& name = c->name();
    const size_t at = name.find("btn_parent_");
    if (at == std::string::npos) return;
    // 11 is the length of "btn_parent_", so a name ending in "btn_parent_6" gives 6.
    const int id = std::atoi(name.c_str() + at + 11);
    for (const HubAction& a : kHubActions) {
        if (a.id != id) continue;
        if (a.selectorType) {
            if (auto* selector = WngMrg::getInstance()->getWindow<EquipChangeAttributeFrame>("EquipChangeAttributeFrame"))
                selector->setWndTypeAndShow(Value(a.selectorType));
        } else {
            pushShowWnd(a.window);
        }
        return;
    }
}

// Lets a caller that has only the operation's name start the animated opening; other names go on
// to the base class.
Value EquipMakeFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "SHOW_Action") return BaseWnd::layerCall(operation, args);
    SHOW_Action();
    return Value();
}

}  // namespace rpg
