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
    made_ = 0;
    rowPlayers_.clear();
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (ui::Control* t = mElemList["title"]) t->setTitle(Localize_cns("RELIC_TIPS11"));
    if (ui::Control* t = mElemList["return_title"]) t->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &RelicFriendHelpFrame::onClickReturn, this);
    if (auto* tab = elem<ui::Tab>("tabs"))
        for (const char* name : {"tab_friend", "tab_legion"})
            if (auto* box = elem<ui::CheckBox>(name)) tab->addItem(box);
}

void RelicFriendHelpFrame::setRelicIndexAndShow(int areaIndex, int relicID) {
    area_ = areaIndex, mine_ = relicID;
    showWnd();
}

void RelicFriendHelpFrame::onUnLoad() {
    made_ = 0;
    rowPlayers_.clear();
}

void RelicFriendHelpFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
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
    if (auto* tabs = elem<ui::Tab>("tabs")) tabs->select(tab == kLegion ? 1 : 0);
    if (tab == tab_) return;
    tab_ = tab;
    refresh();
}

void RelicFriendHelpFrame::makeRow(int i) {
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
}

void RelicFriendHelpFrame::refresh() {
    for (int i = 1; i <= made_; ++i)
        if (ui::Control* w = mElemList[rowName(i)]) w->setVisible(false);
    rowPlayers_.clear();
    const Value players = relicActivity() ? relicActivity()->getOnLinePlayerListByType(tab_) : Value::table();
    const int count = static_cast<int>(players.len());
    const PetSystem& pets = *PetSystem::getInstance();
    for (int i = 1; i <= count; ++i) {
        const Value p = players.get(i);
        if (i > made_) makeRow(i), made_ = i;
        if (ui::Control* w = mElemList[rowName(i)]) w->setVisible(true);
        const auto [head, frame] = pets.getPetIconImage(p.get("body").toInteger());
        if (ui::Control* c = mElemList[rowPart(i, "head")]) c->setImage(head);
        if (ui::Control* c = mElemList[rowPart(i, "frame")]) c->setImage(frame);
        if (ui::Control* c = mElemList[rowPart(i, "name")]) c->setTitle(p.get("name").toString());
        if (ui::Control* c = mElemList[rowPart(i, "level")]) c->setTitle("LV " + p.get("level").toString());
        if (ui::Control* c = mElemList[rowPart(i, "send")]) c->setEnabled(p.get("saveState").toInteger() != 1);
        rowPlayers_[i] = p.get("id").toInteger();
    }
    if (auto* area = elem<ui::ScrollArea>("help_list")) area->setContentSize(kHelpListW, kRowPitch * static_cast<float>(count));
}

void RelicFriendHelpFrame::onClickSend(const Value& args) {
    ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    const auto it = rowPlayers_.find(std::atoi(button->name().c_str() + std::string("help_row").size()));
    if (it == rowPlayers_.end()) return;
    RelicActivity* relic = relicActivity();
    if (relic && relic->sendMsgToFriendCallHelp(Value(it->second), area_, mine_)) button->setEnabled(false);
}

}  // namespace rpg
