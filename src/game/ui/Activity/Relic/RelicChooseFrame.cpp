/*
 * Lets the player pick what a newly taken mine produces and sends that choice as a single code.
 * onShow finds the player's mine record and resets the choice, refresh fits the layout to the mine
 * size and starts a one-second countdown, and the click handlers change the choice. Both the sure
 * button and a run-out countdown end in send followed by a hide, while the close button hides
 * without sending. The hide stops the timer.
 */
#include "game/ui/Activity/Relic/RelicChooseFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/RelicMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/Relic/RelicShared.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kOptW = 140, kOptH = 170, kOptY = 130;
// Indexed by option minus one, so the order has to match the codes that send passes on.
constexpr const char* kCaptions[RelicChooseFrame::kOptions] = {"JINBI", "RELIC_TIPS7", "RELIC_TIPS6"};

// optionName(2, "frame") gives "opt2_frame". onClickOption relies on the number being the fourth
// character.
std::string optionName(int i, const char* part) { return "opt" + std::to_string(i) + "_" + part; }

}  // namespace

WindowDesc RelicChooseFrame::describe() {
    using P = RelicChooseFrame;
    std::vector<ElemInfo> c = {
        {.index_type = T::RichDisplayer, .name = "countdown", .x = 20, .y = 85, .w = kW - 40, .h = 36,
         .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
    };
    for (int i = 1; i <= kOptions; ++i) {
        const std::string frame = optionName(i, "frame");
        // Columns are 165 apart: option 3 starts at 25 + 330 = 355 and ends at 495, inside the
        // width of 520.
        c.push_back({.index_type = T::Button, .name = frame, .x = 25 + 165 * static_cast<float>(i - 1), .y = kOptY,
                     .w = kOptW, .h = kOptH, .scale_image = "kuang02", .event_name = E::MouseUp, .fun_index = &P::onClickOption});
        c.push_back({.index_type = T::ImageBox, .name = optionName(i, "quality"), .parent = frame, .x = 25, .y = 15,
                     .w = 90, .h = 90, .image = "kuang_1", .touchPassThrough = true});
        // Option 1 has a fixed picture; those of options 2 and 3 depend on mine size and hero
        // level and are set in refresh.
        c.push_back({.index_type = T::ImageBox, .name = optionName(i, "image"), .parent = frame, .x = 30, .y = 20,
                     .w = 80, .h = 80, .image = i == 1 ? "item_10003" : "", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = optionName(i, "caption"), .parent = frame, .x = 0, .y = 115,
                     .w = kOptW, .h = 40, .titleKey = kCaptions[i - 1], .font = "ht_22_cc", .color = "white",
                     .touchPassThrough = true});
        c.push_back({.index_type = T::ImageBox, .name = optionName(i, "select"), .parent = frame, .x = 0, .y = 0,
                     .w = kOptW, .h = kOptH, .image = "kuang_xuanZhong", .visible = false, .touchPassThrough = true});
    }
    c.insert(c.end(), {
        {.index_type = T::Window, .name = "protect_panel", .x = 20, .y = 320, .w = kW - 40, .h = 180},
        {.index_type = T::Button, .name = "tick_box", .parent = "protect_panel", .x = 10, .y = 10, .w = 44, .h = 44,
         .image = "baiDi", .event_name = E::MouseUp, .fun_index = &P::onClickTick},
        {.index_type = T::ImageBox, .name = "tick", .parent = "tick_box", .x = 2, .y = 2, .w = 40, .h = 40,
         .image = "gou", .visible = false, .touchPassThrough = true},
        {.index_type = T::Label, .name = "protect_caption", .parent = "protect_panel", .x = 64, .y = 10, .w = 300,
         .h = 44, .titleKey = "RELIC_TIPS5", .font = "ht_22_lc", .color = "white"},
        {.index_type = T::ImageBox, .name = "tanHao", .parent = "protect_panel", .x = 10, .y = 70, .w = 30, .h = 30,
         .image = "tanHao"},
        {.index_type = T::RichDisplayer, .name = "protect_text", .parent = "protect_panel", .x = 48, .y = 66,
         .w = kW - 110, .h = 100},
        {.index_type = T::Button, .name = "sure_btn", .x = (kW - 150) / 2, .y = kSmallH - kButtonsUp, .w = 150, .h = 64,
         .titleKey = "SURE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &P::onClickSure},
    });
    return {.path = "Activity/Relic/RelicChooseFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

void RelicChooseFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kW, kSmallH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("RELIC_TIPS4"));
    createControls();
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &RelicChooseFrame::onClickClose, this);
    // This text does not depend on the mine, so it is written once at load and not at each show.
    if (auto* text = elem<ui::RichDisplayer>("protect_text")) {
        text->setRowDistance(10);
        text->setWrapWord(true);
        text->addText(XmlConverter::parseText(Localize_cns("RELIC_TIPS3"),
                                              XmlStyle{.default_color = "linen", .defalut_font = "ht_20_cc"}));
    }
}

void RelicChooseFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    RelicActivity* r = relicActivity();
    const Value my = r ? r->getMyRelic() : Value();
    // A non-nil value can only have come from a non-null r, which makes the call on r valid.
    // Elements 1 and 2 are the area and the mine.
    record_ = my.isNil() ? Value() : r->getOneRelic(static_cast<int>(my.get(1).toInteger()), static_cast<int>(my.get(2).toInteger()));
    // Without a mine there is nothing to choose. Returning here keeps the countdown from starting
    // and leaves the line-ups alone.
    if (record_.isNil()) {
        hideWnd();
        return;
    }
    // The window is reused, so an earlier choice must not carry over. refresh brings the highlight
    // and the tick back in line with these two values.
    chosen_ = 1;
    protect_ = false;
    size_ = static_cast<int>(record_.get("relicType").toInteger(Size::small));
    // This may already close the window, when the time has run out before it opened. The line-up
    // step below runs all the same.
    refresh();
    // A relic defence without any pet takes the attack line-up.
    CampaignSystem* campaign = CampaignSystem::getInstance();
    // A missing line-up counts as six empty slots, so it passes the all-zero test below just like
    // a stored empty one. If the attack line-up is missing too, six zeros are written.
    const PetArray defence = campaign->getCampaignArray(BattleQueueType::RelicMineDefence).value_or(PetArray(6, 0));
    if (std::ranges::all_of(defence, [](int64_t e) { return e == 0; }))
        campaign->updateCampaignArray(campaign->getCampaignArray(BattleQueueType::RelicMine).value_or(PetArray(6, 0)),
                                      BattleQueueType::RelicMineDefence);
}

void RelicChooseFrame::onHide() {
    // The callback is bound to this window, so the timer must not outlive the showing. Setting the
    // id to 0 lets the next refresh start a new one.
    if (timer_) Timer::getInstance()->killTimer(timer_);
    timer_ = 0;
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

void RelicChooseFrame::refresh() {
    select(1);
    const bool small = size_ == Size::small;
    // Only a small mine shows the protection panel and needs the taller window. The buttons move
    // with the bottom edge: y is 640 - 128 = 512 for a small mine and 460 - 128 = 332 for the
    // others.
    const float h = small ? kSmallH : kOtherH;
    if (ui::Control* panel = mElemList["protect_panel"]) panel->setVisible(small);
    if (ui::Control* tick = mElemList["tick"]) tick->setVisible(false);
    mRootFrame->setSize(kW, h);
    if (ui::Control* bg = mElemList["bg"]) bg->setSize(kW, h);
    if (ui::Control* sure = mElemList["sure_btn"]) sure->setPos(sure->x(), h - kButtonsUp);
    if (ui::Control* close = mElemList["close_btn"]) close->setPos(close->x(), h - kButtonsUp);
    RelicActivity* r = relicActivity();
    // Without the activity the list is empty, and both material options are left without a
    // picture.
    const std::vector<int64_t> entries =
        r ? r->getRelicProduceByLv(size_, GetHeroProperty("level").toInteger(0)) : std::vector<int64_t>{};
    for (int i = 2; i <= kOptions; ++i) {
        // Option 2 takes entry 0 and option 3 entry 1. A missing or zero entry clears the image,
        // which would otherwise still show the previous mine's material.
        const size_t at = static_cast<size_t>(i - 2);
        if (ui::Control* image = mElemList[optionName(i, "image")])
            image->setImage(at < entries.size() && entries[at] ? "item_" + std::to_string(entries[at]) : "");
    }
    // The first tick runs at once, after the id is kept: a run-out countdown closes the window
    // there, and the hide must find the timer to stop it.
    if (!timer_) {
        timer_ = Timer::getInstance()->setTimer(&RelicChooseFrame::onCountdown, this, 1000);
        onCountdown(0);
    }
}

void RelicChooseFrame::select(int option) {
    chosen_ = option;
    // Visits all the options, so exactly one highlight remains for a valid option.
    for (int i = 1; i <= kOptions; ++i)
        if (ui::Control* s = mElemList[optionName(i, "select")]) s->setVisible(i == option);
}

void RelicChooseFrame::onCountdown(double) {
    if (!isVisible() || record_.isNil()) return;
    // Seconds left, counted from when the mine was taken and not from when the window opened;
    // reopening does not extend the time.
    const int64_t left = opRelicExploreConfig::ReciprocalTime - (GetServerTime() - record_.get("occupationTime").toInteger());
    if (auto* line = elem<ui::RichDisplayer>("countdown")) {
        line->clear();
        // The time may be below zero on the closing tick, and the clamp keeps the text at 0:00.
        // With 125 seconds left the text gets 2 and 5.
        const int64_t shown = std::max<int64_t>(left, 0);
        line->addText(XmlConverter::parseText(format(Localize_cns("RELIC_TIPS21"), shown / 60, shown % 60),
                                              XmlStyle{.default_color = "linen", .defalut_font = "ht_20_cc"}));
    }
    // At exactly 0 the window stays open for one more tick. After that, code 1 is sent, which
    // means coins without protection, whatever was selected or ticked.
    if (left < 0) {
        select(1);
        send(1);
        hideWnd();
    }
}

void RelicChooseFrame::onClickOption(const Value& args) {
    ui::Control* frame = ui::controlOf(args["window"]);
    // The length test makes reading character 3 valid.
    if (!frame || frame->name().size() < 4) return;
    // Reads one digit, "opt2_frame" giving 2, so the naming supports at most nine options.
    const int i = frame->name()[3] - '0';
    if (i >= 1 && i <= kOptions) select(i);
}

void RelicChooseFrame::onClickTick(const Value&) {
    // Protection belongs to small mines only; onClickSure checks the size again before adding it
    // to the code.
    if (size_ != Size::small) return;
    protect_ = !protect_;
    if (ui::Control* tick = mElemList["tick"]) tick->setVisible(protect_);
}

void RelicChooseFrame::onClickSure(const Value&) {
    if (record_.isNil()) {
        Log::Debug("RelicChooseFrame.onClickSure err");
        hideWnd();
        return;
    }
    // Codes 1 to 3 are the plain options and 4 to 6 the same options with protection: option 2
    // with the tick set is sent as 5.
    send(chosen_ + (protect_ && size_ == Size::small ? 3 : 0));
    hideWnd();
}

void RelicChooseFrame::onClickClose(const Value&) { hideWnd(); }

void RelicChooseFrame::send(int code) {
    // Needs a non-nil record_; both callers check that first.
    sendRelicMineProduce(record_.get("areaID").toInteger(), record_.get("id").toInteger(), code);
}

}  // namespace rpg

