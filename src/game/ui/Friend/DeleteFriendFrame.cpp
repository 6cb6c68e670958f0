/*
 * A small modal window with one button that removes either a friend or a chat record, told apart
 * by deleteType (1 friend, 2 chat). The opener stores the player id and shows the window; the
 * button acts on that id and closes, while a ModalScreen event closes it with nothing removed.
 */
#include "game/ui/Friend/DeleteFriendFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

WindowDesc DeleteFriendFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Friend/DeleteFriendFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
                 .scale_image = "JGGtongYongHeiDi"},
                {.index_type = T::Button, .name = "delete_btn", .x = (kWidth - 180) / 2, .y = (kHeight - 80) / 2,
                 .w = 180, .h = 80, .titleKey = "DELETE_FRIEND", .font = "ht_33_cc", .image = "anNiu2_default",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &DeleteFriendFrame::onClickDelete},
            }};
}

void DeleteFriendFrame::init(Args&) {
    deleteType = 1;
    friendIdToDelete = 0;
}

void DeleteFriendFrame::onLoad() {
    mRootFrame->setSize(kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &DeleteFriendFrame::onDeactivate, this);
}

void DeleteFriendFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
}

void DeleteFriendFrame::onHide() {
    if (mRootFrame) {
        // Modal mode is taken off before the frame is hidden, undoing what onShow set.
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

void DeleteFriendFrame::setDeleteTypeAndShow(int type, int64_t playerId) {
    deleteType = type;
    friendIdToDelete = playerId;
    loadWnd();
    showWnd();
    // The button exists only once loadWnd has made the controls, so its title is set last; type 2
    // replaces the DELETE_FRIEND title given in describe.
    if (ui::Control* button = elem("delete_btn")) button->setTitle(Localize_cns(type == 2 ? "DELETE_CHAT" : "DELETE_FRIEND"));
}

void DeleteFriendFrame::showDeleteFriendFrame(int64_t playerId) {
    friendIdToDelete = playerId;
    loadWnd();
    showWnd();
}

void DeleteFriendFrame::onDeactivate(const Value&) { hideWnd(); }

void DeleteFriendFrame::onClickDelete(const Value&) {
    FriendSystem* friends = FriendSystem::getInstance();
    // A type other than 1 or 2 deletes nothing, yet the window still closes.
    if (deleteType == 1) {
        friends->deleteFriend(friendIdToDelete);
    } else if (deleteType == 2) {
        friends->deleteChatInfoByID(friendIdToDelete);
        // The friends window may not exist, hence the null check; when it does, it is refreshed
        // after the chat is deleted.
        if (auto* hub = WngMrg::getInstance()->getWindow<FriendsFrame>("FriendsFrame")) hub->refreshFrame();
    }
    hideWnd();
}

}  // namespace rpg
