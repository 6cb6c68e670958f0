/*
 * Drives a strip that slides sideways between a closed place at x 550 and an open one at x 25.
 * Loading builds the buttons and two slide actions, the tab taps run them, hiding stops them and
 * unloading deletes them. No flag records whether the strip is open: the visible tab button is the
 * state, so setOpenLook has to accompany each change of place. A formation tap branches on the
 * hero's team, and for a hero alone it can come back to itself through a dialog while the
 * formation is empty.
 */
#include "game/ui/Activity/BrokenHistory/BrokenHistroyMenuFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/ShowAction.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kTabW = 70, kButtonW = 120, kButtonH = 90;

BrokenHistoryActivity* menuField() { return GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory); }

// Loads the window and shows it in its field-menu mode.
void showFromFieldMenu(const char* name) { showAction(name, 2); }

// Acts only on a window that exists and is hidden, so one already on screen does not get a second
// showWnd; hideIfShown is the mirror case.
void showIfHidden(const char* name) {
    if (BaseWnd* w = WngMrg::getInstance()->getWindow(name); w && !w->isVisible()) w->showWnd();
}
void hideIfShown(const char* name) {
    if (BaseWnd* w = WngMrg::getInstance()->findMadeWindow(name); w && w->isVisible()) w->hideWnd();
}
}  // namespace

WindowDesc BrokenHistroyMenuFrame::describe() {
    // Only name, x, title key and handler differ between the four buttons. They stand 130 apart
    // and are 120 wide, which leaves gaps of 10, and the last one ends at 480 + 120 = 600 inside
    // the 620 wide strip. The y is (108 - 90) / 2 = 9.
    auto button = [](const char* name, float x, const char* key, EventHandler tap) {
        return ElemInfo{.index_type = T::Button, .name = name, .x = x, .y = (kHeight - kButtonH) / 2, .w = kButtonW,
                        .h = kButtonH, .titleKey = key, .font = "ht_20_cc_stroke_saddlebrown", .color = "white",
                        .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = tap};
    };
    return {
        .path = "Activity/BrokenHistory/BrokenHistroyMenuFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kWidth, .h = kHeight, .scale_image = "diBuDi"},
            {.index_type = T::Button, .name = "HDtanChu", .x = 0, .y = 10, .w = kTabW, .h = kHeight - 20,
             .image = "HDtanChu", .event_name = E::MouseUp, .fun_index = &BrokenHistroyMenuFrame::onClickOpen},
            {.index_type = T::Button, .name = "HDshouHui", .x = 0, .y = 10, .w = kTabW, .h = kHeight - 20,
             .image = "HDshouHui", .event_name = E::MouseUp, .fun_index = &BrokenHistroyMenuFrame::onClickClose},
            button("formation_btn", 90, "BUTTON_TITIL_ZHENXING", &BrokenHistroyMenuFrame::onClickFormation),
            button("Pet_btn", 220, "BUXIA", &BrokenHistroyMenuFrame::onClickPet),
            button("Beibao_btn", 350, "SECOND_MENU_PACKET", &BrokenHistroyMenuFrame::onClickBeibao),
            button("exchange_btn", 480, "DEBRIS_EXCHANGE_TITLE", &BrokenHistroyMenuFrame::onClickExchange),
        },
    };
}

// Frees the same slides as onUnLoad; either may run first, because dropSlides leaves null pointers
// behind.
void BrokenHistroyMenuFrame::destory() { dropSlides(); }

void BrokenHistroyMenuFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, kClosedX, kY);
    createControls();
    // The two slides are mirror images over the same frame, 550 to 25 and 25 to 550, each 200 ms
    // long. Since both write the frame's position, one must be stopped before the other runs.
    out_ = MoveAction::New(mRootFrame, kSlideMs,
                           Value::record({{"startX", kClosedX}, {"startY", kY}, {"endX", kOpenX}, {"endY", kY},
                                          {"moveType", "inertional"}}));
    back_ = MoveAction::New(mRootFrame, kSlideMs,
                            Value::record({{"startX", kOpenX}, {"startY", kY}, {"endX", kClosedX}, {"endY", kY},
                                           {"moveType", "inertional"}}));
}

void BrokenHistroyMenuFrame::onUnLoad() { dropSlides(); }

void BrokenHistroyMenuFrame::dropSlides() {
    // Walks the addresses of the members, not copies, so that setting null reaches out_ and back_
    // themselves. That makes a second call harmless and keeps the null tests elsewhere truthful.
    for (MoveAction** slide : {&out_, &back_}) {
        if (*slide) Delete(*slide);
        *slide = nullptr;
    }
}

void BrokenHistroyMenuFrame::onShow() {
    BaseWnd::onShow();
    // Each show starts closed, whatever the state at the last hide. Place and tab look are reset
    // together, because isOpen would otherwise disagree with where the strip stands.
    mRootFrame->setPos(kClosedX, kY);
    mRootFrame->setVisible(true);
    setOpenLook(false);
    ui::Control* exchange = elem("exchange_btn");
    if (!exchange) return;
    // Enabled first, so that a block from an earlier area does not stay on. The button is switched
    // off only when the area's row exists and its pieceCount is empty; with no activity or no row
    // it stays enabled.
    exchange->setEnabled(true);
    BrokenHistoryActivity* field = menuField();
    if (!field) return;
    const Value row = GetDataRow("RobberConfig", GetBrokenIndex(std::get<0>(field->getCurRoom())));
    if (row.isTable() && row.get("pieceCount").len() == 0) exchange->setEnabled(false);
}

void BrokenHistroyMenuFrame::onHide() {
    // The slides are stopped but kept, since the next tab tap runs the same two objects again.
    for (MoveAction* slide : {out_, back_})
        if (slide) slide->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// Differs from onHide only in letter case, yet it is a separate method: it touches the show stack
// and leaves visibility alone.
void BrokenHistroyMenuFrame::onHIDE() { WngMrg::getInstance()->removeShowStatck(this); }

bool BrokenHistroyMenuFrame::isOpen() const {
    // A missing close button reads as closed.
    ui::Control* close = mElemList["HDshouHui"];
    return close && close->isVisible();
}

void BrokenHistroyMenuFrame::setOpenLook(bool open) {
    // Both tabs occupy the same rectangle at the left of the strip, so exactly one of them may be
    // visible at a time.
    if (ui::Control* openTab = elem("HDtanChu")) openTab->setVisible(!open);
    if (ui::Control* closeTab = elem("HDshouHui")) closeTab->setVisible(open);
}

void BrokenHistroyMenuFrame::onClickOpen(const Value&) {
    setOpenLook(true);
    // The opposite slide is stopped first; a quick close and open would otherwise leave two
    // actions moving one frame.
    if (back_) back_->stop();
    if (out_) out_->run();
    hideIfShown("StateFrame");
    hideIfShown("BrokeyHistroyBossRefreshTimeFrame");
}

void BrokenHistroyMenuFrame::onClickClose(const Value&) {
    setOpenLook(false);
    if (out_) out_->stop();
    if (back_) back_->run();
    showIfHidden("StateFrame");
    showIfHidden("BrokeyHistroyBossRefreshTimeFrame");
}

void BrokenHistroyMenuFrame::onClickFormation(const Value&) {
    TeamSystem* team = TeamSystem::getInstance();
    // In a team the editor below is never reached: a member gets a tip, and the captain sends the
    // prepare message instead.
    if (team->isHaveTeam()) {
        if (!team->isCaptain()) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("HUNDUNSHIJIE23"));
            return;
        }
        if (BrokenHistoryActivity* field = menuField()) field->SendOpenPrepareFrameMSG();
        return;
    }
    // The variadic tail lets one lambda serve both callbacks, one of which also carries a pet
    // list. The dynamic_cast yields null for a null listener or one of another type, and the check
    // is then skipped.
    auto check = [](Object* listener, auto&&...) {
        if (auto* menu = dynamic_cast<BrokenHistroyMenuFrame*>(listener)) menu->checkFormation();
    };
    embattle::showWithListener(
        this, [check](Object* listener, int type, PetArray list) { check(listener, type, list); },
        [check](Object* listener, int type) { check(listener, type); }, BattleQueueType::Campaign);
}

void BrokenHistroyMenuFrame::checkFormation() {
    // An existing formation ends the round here. Otherwise the dialog opens with this window as
    // its target, and its answer arrives in DialogCallBack.
    if (CampaignSystem::getInstance()->isExsitArray()) return;
    MsgSystem::getInstance()->ConfirmDialog_YES(Localize_cns("HUNDUNSHIJIE21"), this);
}

void BrokenHistroyMenuFrame::DialogCallBack(bool result, const Value&) {
    // Goes through the full tap again, so the team is tested afresh: a hero who joined one while
    // the dialog stood open takes the team branch. Any other answer ends the round.
    if (result) onClickFormation();
}

void BrokenHistroyMenuFrame::onClickPet(const Value&) { showFromFieldMenu("SubordinateInfoFrame"); }

void BrokenHistroyMenuFrame::onClickBeibao(const Value&) { showFromFieldMenu("ItemBeiBaoFrame"); }

void BrokenHistroyMenuFrame::onClickExchange(const Value&) { WngMrg::getInstance()->showWindow("TimeBoxEquipLottoFrame"); }

}  // namespace rpg
