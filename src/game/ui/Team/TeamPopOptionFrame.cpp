/*
 * Shows a small modal menu for one team member and carries out the chosen action. The caller first
 * stores the option set, touch point and member id through showWithSpaceXY, then shows the window;
 * onShow calls refreshFrame, which lays out the buttons of that set and pulls the frame back onto
 * the screen. The button handlers work from the stored id or member info and close the pop-up,
 * some before acting and some after.
 */
#include "game/ui/Team/TeamPopOptionFrame.h"

#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Chat/FriendChatFrame.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kOptionX = 43, kOptionW = 214, kOptionH = 70;

// Built hidden and all at the same spot; refreshFrame gives the buttons of the current set their
// real place and shows them.
ElemInfo option(const char* name, const char* key, EventHandler handler) {
    return {.index_type = T::Button, .name = name, .x = kOptionX, .y = 40, .w = kOptionW, .h = kOptionH,
            .titleKey = key, .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu2_default",
            .event_name = E::MouseUp, .fun_index = std::move(handler), .visible = false};
}

// The buttons of each option set, top to bottom.
const std::vector<const char*>& optionsOf(int index) {
    // Static lists keep the returned reference valid after the call. An unknown index gets the
    // empty list, so no button shows.
    static const std::vector<const char*> captain{"captain_btn", "info_btn", "friend_btn", "chat_btn", "kick_btn"};
    static const std::vector<const char*> member{"info_btn", "friend_btn", "chat_btn"};
    static const std::vector<const char*> leave{"leave_btn"};
    static const std::vector<const char*> none;
    return index == 1 ? captain : index == 2 ? member : index == 3 ? leave : none;
}
}  // namespace

WindowDesc TeamPopOptionFrame::describe() {
    return {
        .path = "Team/TeamPopOptionFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            option("captain_btn", "BUTTON_CHANECAPTAIN", &TeamPopOptionFrame::onClickCaptain),
            option("info_btn", "BUTTON_CHAKANXINXI", &TeamPopOptionFrame::onClickCheckInfo),
            option("friend_btn", "BUTTON_JIAWEIHAOYOU", &TeamPopOptionFrame::onClickAddFriend),
            option("chat_btn", "SILIAO", &TeamPopOptionFrame::onClickChat),
            option("kick_btn", "BUTTON_TICHUDUIWU", &TeamPopOptionFrame::onClickOutTeam),
            option("leave_btn", "BUTTON_TUICHUDUIWU", &TeamPopOptionFrame::onClickLeaveTeam),
        },
    };
}

float TeamPopOptionFrame::heightOf(int index) {
    // 80 points per button plus 80 of margin: five buttons give 480, three 320, one 160. A change
    // to a set in optionsOf needs its height changed here too.
    return index == 1 ? 480 : index == 2 ? 320 : index == 3 ? 160 : 100;
}

void TeamPopOptionFrame::onLoad() {
    // Sized for the tallest set at first; refreshFrame resizes it on showing.
    ui_util::SetFrameSize(mRootFrame, kWidth, heightOf(1), 0, 0, "JGGtongYongHeiDi");
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &TeamPopOptionFrame::onDoModalScreen, this);
}

void TeamPopOptionFrame::onUnLoad() {}

void TeamPopOptionFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    refreshFrame();
}

void TeamPopOptionFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

void TeamPopOptionFrame::showWithSpaceXY(int type, float x, float y, const Value& id, const std::string& align) {
    // Nothing is drawn here; onShow does that from these fields, so this call must come before the
    // window is shown.
    frameIndex = type;
    window_x = x, window_y = y;
    clickPlayerID = id;
    windowAlign = align.empty() ? "center" : align;
    clickPlayerInfo = TeamSystem::getInstance()->getMemberInfo(id);
}

void TeamPopOptionFrame::SetFrameIndex(int index) {
    frameIndex = index;
    refreshFrame();
}

void TeamPopOptionFrame::refreshFrame() {
    if (!mRootFrame) return;
    for (const char* name : {"captain_btn", "info_btn", "friend_btn", "chat_btn", "kick_btn", "leave_btn"})
        if (ui::Control* c = elem(name)) c->setVisible(false);
    // The member set lands at y 40, 120 and 200; a button that isn't found takes no space.
    float y = 40;
    for (const char* name : optionsOf(frameIndex))
        if (ui::Control* c = elem(name)) {
            c->setVisible(true);
            c->setPos(kOptionX, y);
            y += 80;
        }
    const float h = heightOf(frameIndex);
    // The corrected position is stored back, so a later SetFrameIndex starts from it: after a tall
    // set was pulled up, a shorter one stays at the higher place.
    if (window_x + kWidth > DESIGN_WIDTH) window_x = DESIGN_WIDTH - kWidth;
    if (window_y + h > DESIGN_HEIGHT) window_y = DESIGN_HEIGHT - h;
    mRootFrame->setSize(kWidth, h);
    mRootFrame->setAlign(ui::Align::LeftTop, window_x, window_y);
    // A missing activity casts to null and leaves the button enabled; only a started team warfare
    // disables handing over the captaincy.
    auto* tournament = dynamic_cast<TeamWarfareActivity*>(GetActivity(ActivityDefine::TeamWarfare));
    if (ui::Control* captain = elem("captain_btn")) captain->setEnabled(!(tournament && tournament->isStart()));
}

void TeamPopOptionFrame::close() { popShowWnd(); }

void TeamPopOptionFrame::onClickCaptain(const Value&) {
    sendTeamCaptain(clickPlayerID.toInteger());
    close();
}

void TeamPopOptionFrame::onClickCheckInfo(const Value&) {
    close();
    // The information opens by name, not by id, so for a member whose info isn't a table the
    // pop-up just closes.
    if (clickPlayerInfo.isTable()) UI_OpenPlayerInfoFrameByInfo(clickPlayerInfo.get("name").toString());
}

void TeamPopOptionFrame::onClickAddFriend(const Value&) {
    // A nil id sends no friend request; the pop-up still closes.
    if (!clickPlayerID.isNil()) FriendSystem::getInstance()->addFriend(clickPlayerID.toInteger());
    close();
}

void TeamPopOptionFrame::onClickChat(const Value&) {
    close();
    auto* chat = WngMrg::getInstance()->getWindow<FriendChatFrame>("FriendChatFrame");
    if (!chat) return;
    chat->loadWnd();
    chat->showFriendChatFrame(clickPlayerID.toInteger(), clickPlayerInfo.get("name").toString(),
                              clickPlayerInfo.get("body").toInteger());
}

void TeamPopOptionFrame::onClickOutTeam(const Value&) {
    sendTeamKick(clickPlayerID.toInteger());
    close();
}

void TeamPopOptionFrame::onClickLeaveTeam(const Value&) {
    sendTeamLeave();
    close();
}

void TeamPopOptionFrame::onDoModalScreen(const Value&) { close(); }

}  // namespace rpg
