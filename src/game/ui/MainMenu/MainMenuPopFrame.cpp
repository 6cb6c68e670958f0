/*
 * Shows a small modal menu for one player record and sends a team request from it. The caller
 * first hands over a point and the record through setWindowXY and then shows the window, because
 * onShow reads both to place the frame and pick the team button's title. A click turns the
 * record's status, together with the hero's own team state, into an invitation, an application or
 * a tip, and then hides the menu.
 */
#include "game/ui/MainMenu/MainMenuPopFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/HudRequests.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr float kWidth = 200, kHeight = 350;
}  // namespace

// The template gives the frame; the buttons are made on it.
WindowDesc MainMenuPopFrame::describe() {
    return {.path = "MainMenu/MainMenuPopFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void MainMenuPopFrame::init(Args&) {
    x = y = 0;
    playerInfo = Value();
}

void MainMenuPopFrame::onLoad() {
    using T = ui::ControlType;
    mElemList = ui_util::SetLookAndFeelWindow("Window/template03", mRootFrame, kWidth, kHeight, 0, 0);
    mRootFrame->setAlign(ui::Align::LeftTop, 0, 0);
    // The event type follows from the handler: an empty one yields UiEvent::None, so such a button
    // is drawn but bound to no event.
    auto button = [](const char* name, float by, const char* titleKey, EventHandler handler) {
        return ElemInfo{.index_type = T::Button, .name = name, .x = 17, .y = by, .titleKey = titleKey,
                        .font = "ht_28_cc", .image = "anNiu_default",
                        .event_name = handler ? ui::UiEvent::MouseUp : ui::UiEvent::None, .fun_index = handler};
    };
    std::vector<ElemInfo> controls{
        button("pop_btn_team", 250, "TITLE_ZUDUI", &MainMenuPopFrame::onClickTeam),
        button("pop_btn1", 40, "BUTTON_ACTION", {}),
        button("pop_btn2", 110, "BUTTON_ACTION", {}),
        button("pop_btn3", 180, "BUTTON_ACTION", {}),
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    SetDoModelAutoClose(true);
}

// Only stores the values. A menu that is already open does not move until its next onShow.
void MainMenuPopFrame::setWindowXY(float px, float py, const Value& info) {
    x = px, y = py;
    playerInfo = info;
}

// The alignment is set again on every show, since onLoad placed the frame at 0, 0 and the stored
// point can differ each time.
void MainMenuPopFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    mRootFrame->setAlign(ui::Align::LeftTop, x, y);
    const Value status = playerInfo.get("status");
    if (ui::Control* team = elem("pop_btn_team")) {
        if (status.toInteger() == 0) team->setTitle(Localize_cns("TITLE_ZUDUI"));
        else if (status.toInteger() == opStatusType::STATUS_TYPE_TEAM) team->setTitle(Localize_cns("TEAM_BUTTON_APPLY"));
    }
}

void MainMenuPopFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

// With status 0 an invitation goes out if the hero is captain or has no team; a plain member gets
// the tip instead. With STATUS_TYPE_TEAM the hero applies, but only while teamless. Each of these
// paths ends in hideWnd; a nil record returns before it.
void MainMenuPopFrame::onClickTeam(const Value&) {
    if (playerInfo.isNil()) return;
    TeamSystem* team = TeamSystem::getInstance();
    const int64_t status = playerInfo.get("status").toInteger();
    const int64_t id = playerInfo.get("id").toInteger();
    if (status == 0) {
        if (team->isCaptain() || !team->isHaveTeam()) {
            sendTeamInvite(id);
            MsgSystem::getInstance()->AddTagTips(Localize_cns("TEXT_SEND_INVETE"));
        } else {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("TEAM_TEXT_NOT_CAPTAIN"));
        }
    } else if (status == opStatusType::STATUS_TYPE_TEAM && !team->isHaveTeam()) {
        sendTeamApply(id);
    }
    hideWnd();
}

}  // namespace rpg
