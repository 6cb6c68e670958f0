/*
 * Runs a welfare tab that sends the player to a browser page and reports a daily share once the
 * game resumes. look() supplies what differs between variants: texts, share type and whether the
 * store page or the official site opens. attach builds the panel, onShow starts listening for the
 * resume event and onHide stops. bComment links the two halves: onAppraise sets it, onGameResume
 * consumes it.
 */
#include "game/ui/Activity/Welfare/AppraiseTab.h"

#include "engine/Device.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/WelfareMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/SdkBridge.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
}

// frame has to be set before MakePanel uses it, and the rich text is written last because its
// control must exist by then.
void AppraiseTab::attach(WelfareGetFrame*, ui::Control* hubFrame, ui::Control*) {
    frame = hubFrame;
    panel_ = welfare_ui::MakePanel(*this, frame, look().panel);
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = part("_bg"), .x = 20, .y = 10, .w = 600, .h = 640, .scale_image = "tips_xinXiDi03"},
            {.index_type = T::RichDisplayer, .name = part("_text"), .x = 40, .y = 30, .w = 560, .h = 300},
            {.index_type = T::Label, .name = part("_reward"), .x = 40, .y = 350, .w = 560, .h = 34,
             .titleKey = look().rewardKey, .font = "ht_24_cc", .color = "orange"},
            {.index_type = T::Label, .name = part("_frame"), .x = 275, .y = 395, .w = 90, .h = 90, .image = "kuang_1"},
            {.index_type = T::Label, .name = part("_icon"), .x = 280, .y = 400, .w = 80, .h = 80, .image = "item_40001"},
            {.index_type = T::Label, .name = part("_count"), .x = 240, .y = 490, .w = 160, .h = 28, .title = "x99",
             .font = "ht_20_cc_stroke_ublack", .color = "white"},
            {.index_type = T::Button, .name = part("_btn"), .x = 230, .y = 540, .w = 180, .h = 70, .titleKey = look().buttonKey,
             .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &AppraiseTab::onAppraise},
        },
        frame, mElemList, this, panel_);
    welfare_ui::WriteRich(elem(part("_text")), Localize_cns(look().textKey), "cyan", "ht_28_lc_stroke",
                          ui::TEXT_LEFT | ui::TEXT_TOP);
}

void AppraiseTab::onShow() {
    if (panel_) panel_->setVisible(true);
    refreshLayer();
    // registered_ keeps a repeated onShow from registering the handler twice and lets onHide
    // remove only what was added.
    if (!registered_) RegisterEvent(EventDefine::GAME_RESUME, &AppraiseTab::onGameResume, this);
    registered_ = true;
    // A tap from an earlier showing no longer counts once the tab is shown again.
    bComment = false;
}

void AppraiseTab::onHide() {
    if (panel_) panel_->setVisible(false);
    if (registered_) UnRegisterEvent(EventDefine::GAME_RESUME, &AppraiseTab::onGameResume, this);
    registered_ = false;
}

void AppraiseTab::refreshLayer() {
    // Only the amount comes from the first reward (50 gives "x50"); the icon is the gold item's,
    // whatever the reward's kind. Without a reward table the labels keep what they had, at first
    // the values from attach.
    const Value first = GetDataTable("DailySharePrize").get(look().shareType).get("reward").get(1);
    if (!first.isTable()) return;
    const Value icon = ItemSystem::getInstance()->getItemTemplateInfo(SpecailItemId::GOLD).get("Icon");
    elem(part("_icon"))->setImage("item_" + icon.toString());
    elem(part("_count"))->setTitle("x" + first.get(2).toString());
}

void AppraiseTab::onAppraise(const Value&) {
    // Set before the browser opens, so that the resume on the player's return finds it.
    bComment = true;
    if (look().storePage) {
        engine::device().openBrowser(std::string(BrowserDefine::APP_COMMENT));
        return;
    }
    const std::string url = sdk_bridge::setting("OfficialUrl");
    if (!url.empty()) engine::device().openBrowser(url);
}

void AppraiseTab::onGameResume(const Value&) {
    if (!bComment) return;
    // Cleared before sending, so further resumes without a new tap send nothing.
    bComment = false;
    sendPlatDailyShare(look().shareType);
}

}  // namespace rpg
