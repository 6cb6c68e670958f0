/*
 * Lists the linkage levels of one pet, a panel for each level. showFriendList stores the pet entry
 * and the level list and shows the window; onShow then starts the slide and fills the panels. Each
 * refresh also rebuilds headMap, which onIconClick uses to turn the name of a tapped control into
 * a pet entry. Panels are hidden between refreshes, not destroyed, and panelCount tells how many
 * exist.
 */
#include "game/ui/Pet/FriendListFrame.h"

#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/Pet/PetLinkageFrameRow.h"

namespace rpg {

namespace {
using T = ui::ControlType;
}  // namespace

WindowDesc FriendListFrame::describe() {
    return {
        .path = "Pet/FriendListFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ScrollWidget, .name = "friendList", .x = 30, .y = 82, .w = kListWidth,
             .h = kListHeight},
            {.index_type = T::Label, .name = "tanHao", .x = 40, .y = 724, .w = 30, .h = 30, .scale_image = "tanHao"},
            {.index_type = T::RichDisplayer, .name = "friendTips", .x = 76, .y = 724, .w = 524, .h = 48},
        },
    };
}

// ---- life

void FriendListFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    // Over the pet screen, which stands in the top layer.
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("PET_LINKAGE_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &FriendListFrame::onClickClose, this);
    createControls();
    if (auto* tips = elem<ui::RichDisplayer>("friendTips"))
        tips->addText(XmlConverter::parseText(Localize_cns("PET_FRIENDSHIP_TIPS"),
                                              {.default_color = "navajowhite", .defalut_font = "ht_20_lc_stroke_2_ublack"}));
    panelCount = 0;
    // The slides get hideWnd as their callback, and the close button calls only slideOut, so
    // hiding the window on that path is left to them.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void FriendListFrame::onUnLoad() {
    slides_.drop();
    // The count must match the panels in mElemList; a stale count after a new load would make
    // refreshFriendList skip makePanel.
    panelCount = 0;
}

void FriendListFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refreshFriendList();
}

void FriendListFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// ---- operations

void FriendListFrame::showFriendList(int64_t entry, const Value& list) {
    // Both fields are set before showWnd because the refresh in onShow reads them.
    petEntry = entry;
    friendList = list;
    showWnd();
}

// ---- handlers

void FriendListFrame::onClickClose(const Value&) { slides_.slideOut(); }

void FriendListFrame::onIconClick(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    auto it = headMap.find(tapped->name());
    if (it == headMap.end()) return;
    // Copied out of the map first, so the card no longer depends on headMap once the window hides.
    const int64_t entry = it->second;
    hideWnd();
    DisplayPetInfoFrame::showCard(pet_records::PetCardRecord(entry, false));
}

// ---- refresh

void FriendListFrame::makePanel(int level) {
    // Levels count from 1, so level 3 sits at y = 10 + (212 + 28) * 2 = 490.
    const std::string name = panelName(level);
    std::vector<ElemInfo> controls = {{.index_type = T::Window, .name = name, .parent = "friendList", .x = kPanelX,
                                       .y = kPanelY + (kPanelHeight + kPanelGap) * (level - 1), .w = kPanelWidth,
                                       .h = kPanelHeight, .scale_image = "tiaoDi2"}};
    for (ElemInfo& e : PetLinkageFrameRow::controls(panelPrefix(level), name, &FriendListFrame::onIconClick)) {
        // Moves the row inside its panel; the dereference requires each row control to have x and
        // y set.
        e.x = *e.x + 2;
        e.y = *e.y + 12;
        controls.push_back(e);
    }
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
}

void FriendListFrame::refreshFriendList() {
    headMap.clear();
    // Hiding them all first keeps panels of a longer, earlier list from showing below a shorter
    // one.
    for (int i = 1; i <= panelCount; ++i)
        if (ui::Control* panel = mElemList[panelName(i)]) panel->setVisible(false);
    const int n = static_cast<int>(friendList.len());
    for (int i = 1; i <= n; ++i) {
        if (i > panelCount) {
            makePanel(i);
            panelCount = i;
        }
        if (ui::Control* panel = mElemList[panelName(i)]) panel->setVisible(true);
        PetLinkageFrameRow::reset(mElemList, panelPrefix(i));
        PetLinkageFrameRow::fill(mElemList, panelPrefix(i), petEntry, i,
                                 pet_records::LinkageFriendsOfMap(friendList.get(i)), headMap);
    }
    // Three levels give 212 * 3 + 28 * 2 + 10 = 702, more than the 636 in view; an empty list
    // gives 0.
    if (auto* list = elem<ui::ScrollArea>("friendList"))
        list->setContentSize(kListWidth, n > 0 ? kPanelHeight * n + kPanelGap * (n - 1) + kPanelY : 0);
}

}  // namespace rpg
