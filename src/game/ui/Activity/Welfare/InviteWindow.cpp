/*
 * Shows the player's invitation number and figures, and passes share results on to ShareSystem.
 * attach builds the controls, with share buttons only if sharing is on at that moment. onShow asks
 * for fresh figures and registers the handlers, and the texts are written when an update event
 * reaches onRefresh, which calls setcontext. A share runs from onClickShare, which stores the
 * chosen channel in index, through SocialConfirmFrame to an SDK event handled by onShareReturn.
 * That handler depends on index still being set, and onHide clears it.
 */
#include "game/ui/Activity/Welfare/InviteWindow.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/messages/WelfareMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ShareSystem.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/SocialConfirmFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr const char* kInvitePanel = "invite_wnd";
// The bar's background, its fill and the count text share this origin so that they lie exactly on
// top of each other.
constexpr float kBarX = 120, kBarY = 250;
}  // namespace

WindowDesc InviteWindow::describe() {
    return {.path = "Activity/Welfare/InviteWindow", .group = NO_ENTRY};
}

// Both conditions must hold, and an absent SDK flag counts as off.
bool InviteWindow::sharingOn() { return !GAME_FRESH && sdk_bridge::flag("InviteShare", false); }

void InviteWindow::attach(WelfareGetFrame*, ui::Control* hubFrame, ui::Control*) {
    frame = hubFrame;
    invite_wnd = welfare_ui::MakePanel(*this, frame, kInvitePanel);
    // Read once, so the buttons and the reward hints below cannot disagree. A later change of the
    // flag does not alter a page that is already built.
    const bool share = sharingOn();
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = "invite_bg", .x = 20, .y = 10, .w = 600, .h = 640, .scale_image = "tips_xinXiDi03"},
        {.index_type = T::Label, .name = "invite_id_title", .x = 40, .y = 40, .w = 200, .h = 34, .titleKey = "INVITE1",
         .font = "ht_24_lc", .color = "orange"},
        {.index_type = T::Label, .name = "invite_id", .x = 240, .y = 40, .w = 360, .h = 34, .title = "",
         .font = "ht_24_lc", .color = "white"},
        {.index_type = T::Label, .name = "invite_person", .x = 40, .y = 100, .w = 560, .h = 34, .title = "",
         .font = "ht_22_lc", .color = "white"},
        {.index_type = T::Label, .name = "invite_progress_title", .x = 40, .y = kBarY, .w = 80, .h = kBarH,
         .titleKey = "INVITE4", .font = "ht_22_lc", .color = "white"},
        {.index_type = T::Label, .name = "invite_bar_bg", .x = kBarX, .y = kBarY, .w = kBarW, .h = kBarH,
         .image = "YQjinDuDi"},
        {.index_type = T::Label, .name = "invite_bar", .x = kBarX, .y = kBarY, .w = 0, .h = kBarH,
         .image = "YQjinDuTiao"},
        {.index_type = T::Label, .name = "invite_count", .x = kBarX, .y = kBarY, .w = kBarW, .h = kBarH, .title = "",
         .font = "ht_20_cc_stroke_ublack", .color = "white"},
        {.index_type = T::RichDisplayer, .name = "invite_rich", .x = 40, .y = 310, .w = 560, .h = 200},
        {.index_type = T::Button, .name = "Invite_btn", .x = 230, .y = 170, .w = 180, .h = 66, .titleKey = "INVITE9",
         .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &InviteWindow::OnOpenAchievement, .visible = false},
    };
    // The number at the end of each name is its channel code: 1 for Facebook and 2 for LINE.
    // onClickShare reads it from the name, so renaming a button changes what it shares.
    if (share) {
        c.push_back({.index_type = T::Button, .name = "share1", .x = 90, .y = 540, .w = 200, .h = 70,
                     .titleKey = "FACEBOOK_SHARE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                     .scale_image = "anNiu7", .event_name = ui::UiEvent::MouseUp, .fun_index = &InviteWindow::onClickShare});
        c.push_back({.index_type = T::Button, .name = "share2", .x = 350, .y = 540, .w = 200, .h = 70,
                     .titleKey = "LINE_SHARE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                     .scale_image = "anNiu7", .event_name = ui::UiEvent::MouseUp, .fun_index = &InviteWindow::onClickShare});
    }
    ui_util::CreateElem(c, frame, mElemList, this, invite_wnd);
    std::string text = "#GANTANHAO" + Localize_cns("INVITE5");
    // The hints about share rewards are added only when the buttons they speak of exist.
    if (share)
        text += "#br#GANTANHAO" + Localize_cns("FACEBOOK_SHARE_GET_TIPS") + "#br#GANTANHAO" +
                Localize_cns("LINE_SHARE_GET_TIPS");
    welfare_ui::WriteRich(elem("invite_rich"), text, "white", "ht_22_lc", ui::TEXT_LEFT | ui::TEXT_TOP, 30);
}

void InviteWindow::onShow() {
    if (invite_wnd) invite_wnd->setVisible(true);
    // The figures are not painted here. Until an update event arrives, the labels keep their last
    // content, which is empty after attach.
    sendBareRequest(opCodes::C2G_UPDATE_AMBASSADOR_COUNT, true);
    if (!registered_) {
        RegisterEvent(EventDefine::UPDATE_WELFARE, &InviteWindow::onRefresh, this);
        RegisterEvent(EventDefine::UPDATE_INVITE_RECHARGE_NUM, &InviteWindow::onRefresh, this);
        // Both channels report to the same handler. The event does not tell it which one finished,
        // so it relies on index.
        RegisterEvent(std::string(SdkFunctionDefine::FBShare), &InviteWindow::onShareReturn, this);
        RegisterEvent(std::string(SdkFunctionDefine::LineShareText), &InviteWindow::onShareReturn, this);
        registered_ = true;
    }
}

void InviteWindow::onHide() {
    if (invite_wnd) invite_wnd->setVisible(false);
    if (registered_) {
        // Each call must match its registration in onShow, with the same event and the same
        // method. An event added there needs its counterpart here.
        UnRegisterEvent(EventDefine::UPDATE_WELFARE, &InviteWindow::onRefresh, this);
        UnRegisterEvent(EventDefine::UPDATE_INVITE_RECHARGE_NUM, &InviteWindow::onRefresh, this);
        UnRegisterEvent(std::string(SdkFunctionDefine::FBShare), &InviteWindow::onShareReturn, this);
        UnRegisterEvent(std::string(SdkFunctionDefine::LineShareText), &InviteWindow::onShareReturn, this);
        registered_ = false;
    }
    // Back to "no share chosen", so that a result from before the page was hidden is not credited
    // to a channel after it is shown again.
    index = 0;
}

// Serves both update events and ignores their arguments: the figure is read anew from the welfare
// activity, or set to 0 when there is none.
void InviteWindow::onRefresh(const Value&) {
    WelfareActivity* welfare = welfare_ui::activity();
    person = welfare ? welfare->GetInviteNews() : 0;
    setcontext();
}

// Can run without a hero or a welfare activity: the number is then left blank and the progress
// counts as zero.
void InviteWindow::setcontext() {
    HeroActor* hero = GetHero();
    elem("invite_id")->setTitle(hero ? std::to_string(hero->getId()) : std::string());
    elem("invite_person")->setTitle(format(Localize_cns("INVITE3"), person));
    WelfareActivity* welfare = welfare_ui::activity();
    // The progress is the length of a list held in the second achievement's recharge condition,
    // not a ready-made number. It is separate from person, which comes from GetInviteNews.
    const Value list = welfare ? welfare->getAchievementList() : Value();
    // Fewer than two achievements: no progress to count.
    const Value counted = list.get(2).get("condition").get("recharge").get(2);
    const int64_t n = counted.isTable() ? static_cast<int64_t>(counted.len()) : 0;
    // The casts keep the division from being cut to 0, and the cap stops the bar from outgrowing
    // its background. Three entries give 0.6, a bar 240 wide and the text "3/5"; five or more give
    // the full 400 and "max".
    const float fill = n < kGoal ? static_cast<float>(n) / static_cast<float>(kGoal) : 1.0f;
    elem("invite_count")->setTitle(n < kGoal ? std::to_string(n) + "/" + std::to_string(kGoal) : "max");
    ui::Control* bar = elem("invite_bar");
    bar->setSize(kBarW * fill, kBarH);
    // At zero the bar is hidden instead of being drawn with no width.
    bar->setVisible(fill > 0);
}

void InviteWindow::onClickShare(const Value& args) {
    const std::optional<int> which = ui_util::NameEndNumber(args.get("name").toString());
    // A name without a number at its end, or with one other than 1 or 2, is ignored and leaves
    // index as it was.
    if (!which || (*which != 1 && *which != 2)) return;
    // Set before the dialog opens, because the result handler can name the channel only through
    // this value.
    index = *which;
    const Value server = LoginSystem::getInstance()->getRecentLoginServerInfo();
    const Value serverName = server.get("ServerName");
    // The order is fixed: hero id first, then the name of the recent login server, or an empty
    // text if that name is nil.
    const std::vector<std::string> params{GetHeroProperty("id").toString(),
                                          serverName.isNil() ? std::string() : serverName.toString()};
    if (auto* confirm = WngMrg::getInstance()->getWindow<SocialConfirmFrame>("SocialConfirmFrame"))
        confirm->showFrameWithType(index == 1 ? "fbShare" : "lineShare", params);
}

// Translates the SDK's result into the record form that ShareSystem is given: 200 becomes id 0
// with an empty info text, and any other number becomes id -200. Without a chosen channel the
// event is dropped.
void InviteWindow::onShareReturn(const Value& args) {
    if (index == 0) return;
    const int64_t result = args.toInteger(0);
    const Value record = result == 200 ? Value::record({{"id", 0}, {"info", ""}}) : Value::record({{"id", -200}});
    ShareSystem::getInstance()->onShareReturn(index == 1 ? ShareTypeIndex::FBShare : ShareTypeIndex::LineShare, record);
}

void InviteWindow::OnOpenAchievement(const Value&) { Icon_OpenLoadedWindows("AchievementFrame"); }

}  // namespace rpg
