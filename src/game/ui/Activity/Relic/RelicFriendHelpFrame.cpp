/*
 * Lists the friends or legion members who can be asked to help with one relic mine, and sends the
 * request when a row's button is tapped. setRelicIndexAndShow stores the mine and shows the
 * window; onShow and onClickTab pick a tab and call refresh, which takes a new player list and
 * sets the row count. The scroll area then calls back makeRow and fillRow, which work from a
 * 1-based row number. players_ gives a row its data, and asked_ keeps a button off after a
 * request.
 */
#include "game/ui/Activity/Relic/RelicFriendHelpFrame.h"

#include <cstdlib>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Activity/Relic/RelicShared.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kHelpListX = 20, kHelpListY = 170, kHelpListW = 600, kHelpListH = 520;
}  // namespace

WindowDesc RelicFriendHelpFrame::describe() {
    using P = RelicFriendHelpFrame;
    return {.path = "Activity/Relic/RelicFriendHelpFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Tab, .name = "tabs", .x = 30, .y = 90, .w = 420, .h = 64},
                {.index_type = T::CheckBox, .name = "tab_friend", .parent = "tabs", .x = 0, .y = 0, .w = 200, .h = 64,
                 .titleKey = "TEAM_BTN_FRIEND_LISTY", .font = "ht_24_cc_stroke_ublack", .color = "white",
                 .image = "gouxuan_tab", .event_name = E::MouseUp, .fun_index = &P::onClickTab},
                {.index_type = T::CheckBox, .name = "tab_legion", .parent = "tabs", .x = 210, .y = 0, .w = 200, .h = 64,
                 .titleKey = "LEGIONLIST", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "gouxuan_tab",
                 .event_name = E::MouseUp, .fun_index = &P::onClickTab},
                {.index_type = T::ScrollWidget, .name = "help_list", .x = kHelpListX, .y = kHelpListY, .w = kHelpListW,
                 .h = kHelpListH},
            }};
}

void RelicFriendHelpFrame::onLoad() {
    players_ = Value::table();
    asked_.clear();
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // Only the rows near the view are made, each written from the players of the last refresh.
    if (auto* area = elem<ui::ScrollArea>("help_list")) {
        // make builds the controls of a row and fill writes the player into them, so fill must
        // cope with a row that already showed somebody else. indexOf turns a control name back
        // into its row number.
        area->setLazyRows({
            .make = [this](int i) { return makeRow(i); },
            .fill = [this](int i, ui::Control*) { fillRow(i); },
            .drop = nullptr,
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "help_row"); },
        });
        // The pitch has to match the y that makeRow computes, or the rows and the grid disagree:
        // row 3 starts at 115 * 2 = 230.
        area->lazyRows()->setGrid({0, 0}, 0, kRowPitch);
    }
    if (ui::Control* t = mElemList["title"]) t->setTitle(Localize_cns("RELIC_TIPS11"));
    if (ui::Control* t = mElemList["return_title"]) t->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &RelicFriendHelpFrame::onClickReturn, this);
    // The order of adding fixes the indices that select uses: 0 is the friends box, 1 the legion
    // box.
    if (auto* tab = elem<ui::Tab>("tabs"))
        for (const char* name : {"tab_friend", "tab_legion"})
            if (auto* box = elem<ui::CheckBox>(name)) tab->addItem(box);
}

void RelicFriendHelpFrame::setRelicIndexAndShow(int areaIndex, int relicID) {
    area_ = areaIndex, mine_ = relicID;
    showWnd();
}

void RelicFriendHelpFrame::onUnLoad() {
    players_ = Value::table();
    asked_.clear();
}

void RelicFriendHelpFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    // Each showing starts on the friends tab, whichever was open before; tab_ is set first because
    // refresh asks for the list of that tab.
    tab_ = kFriends;
    if (auto* tab = elem<ui::Tab>("tabs")) tab->select(0);
    refresh();
}

void RelicFriendHelpFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

void RelicFriendHelpFrame::onClickReturn(const Value&) { hideWnd(); }

void RelicFriendHelpFrame::onClickTab(const Value& args) {
    ui::Control* box = ui::controlOf(args["window"]);
    if (!box) return;
    const int tab = box->name() == "tab_legion" ? kLegion : kFriends;
    // The box is selected even when its tab is already current, but then the method stops before
    // refresh, which would empty asked_ and fetch the list again.
    if (auto* tabs = elem<ui::Tab>("tabs")) tabs->select(tab == kLegion ? 1 : 0);
    if (tab == tab_) return;
    tab_ = tab;
    refresh();
}

// Builds the controls of row i, counted from 1; the player's texts and pictures come from fillRow,
// which finds them by the same rowPart names. The send button starts 150 left of the right edge
// and is 130 wide, so 20 stay free.
ui::Control* RelicFriendHelpFrame::makeRow(int i) {
    const std::string row = rowName(i);
    const std::vector<ElemInfo> c = {
        {.index_type = T::ImageBox, .name = row, .parent = "help_list", .x = 0, .y = kRowPitch * static_cast<float>(i - 1),
         .w = kHelpListW, .h = kRowH, .scale_image = "wuPinhengTiao"},
        {.index_type = T::ImageBox, .name = rowPart(i, "frame"), .parent = row, .x = 12, .y = 8, .w = 94, .h = 94,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rowPart(i, "head"), .parent = row, .x = 15, .y = 11, .w = 88, .h = 88,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "name"), .parent = row, .x = 125, .y = 18, .w = 260, .h = 32, .title = "",
         .font = "ht_24_lc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "level"), .parent = row, .x = 125, .y = 60, .w = 200, .h = 30, .title = "",
         .font = "ht_22_lc", .color = "lime", .touchPassThrough = true},
        {.index_type = T::Button, .name = rowPart(i, "send"), .parent = row, .x = kHelpListW - 150, .y = 25, .w = 130, .h = 60,
         .titleKey = "CHAT_SEND", .font = "ht_22_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &RelicFriendHelpFrame::onClickSend},
    };
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    return mElemList[row];
}

// Writes player i into the row and works out the button state anew, so a row filled again after a
// request still shows it disabled.
void RelicFriendHelpFrame::fillRow(int i) {
    const Value p = players_.get(i);
    const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(p.get("body").toInteger());
    if (ui::Control* c = mElemList[rowPart(i, "head")]) c->setImage(head);
    if (ui::Control* c = mElemList[rowPart(i, "frame")]) c->setImage(frame);
    if (ui::Control* c = mElemList[rowPart(i, "name")]) c->setTitle(p.get("name").toString());
    if (ui::Control* c = mElemList[rowPart(i, "level")]) c->setTitle("LV " + p.get("level").toString());
    if (ui::Control* c = mElemList[rowPart(i, "send")])
        c->setEnabled(p.get("saveState").toInteger() != 1 && !asked_.contains(p.get("id").toInteger()));
}

// players_ must be replaced before setCount, since fillRow reads it for the rows that come into
// view. Without a relic object, or when the answer is no table, the list is empty and the count 0.
void RelicFriendHelpFrame::refresh() {
    asked_.clear();
    players_ = relicActivity() ? relicActivity()->getOnLinePlayerListByType(tab_) : Value::table();
    if (!players_.isTable()) players_ = Value::table();
    if (auto* area = elem<ui::ScrollArea>("help_list"))
        if (ui::LazyRows* rows = area->lazyRows()) rows->setCount(static_cast<int>(players_.len()));
}

void RelicFriendHelpFrame::onClickSend(const Value& args) {
    ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    // The row number is read from the button's name, help_row3_send for row 3, and checked against
    // the list before players_ is read.
    const int i = ui_util::RowOfName(button->name(), "help_row");
    if (i < 1 || i > static_cast<int>(players_.len())) return;
    const int64_t id = players_.get(i).get("id").toInteger();
    RelicActivity* relic = relicActivity();
    // The id is remembered and the button disabled only when the send reports success; otherwise
    // the player can be asked again.
    if (relic && relic->sendMsgToFriendCallHelp(Value(id), area_, mine_)) {
        asked_.insert(id);
        button->setEnabled(false);
    }
}

}  // namespace rpg
