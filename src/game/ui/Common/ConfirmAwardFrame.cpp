/*
 * Queues campaign awards and shows them one at a time in a modal popup. MsgSystem::AddAwardMsg
 * finds the window and calls addAwardInfo, which queues the award and asks for the show. Both
 * onShow and a tap on the confirm button lead to refreshFrame, which takes the front award or
 * hides the window when the queue is empty. An award zooms in, then a timer runs, and the end of
 * that timer turns the confirm button on again.
 */
#include "game/ui/Common/ConfirmAwardFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/LayerClass.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "core/Format.h"

namespace rpg {

namespace {

// Ties the key a caller passes to the number a queued award carries and to the text keys of its
// title and description.
struct AwardType {
    const char* key;
    int number;
    const char* titleKey;
    const char* textKey;
};
// Both lookups walk this table, so keys and numbers must stay unique. "XIANTONG" is queued as 2,
// and refreshFrame finds its texts again by that 2.
const AwardType kAwardTypes[] = {
    {"SHOUTONG", 1, "CAMPAIGN_SHOUGETONGGUAN", "CAMPAIGN_SHOUTONGMIAOSHU"},
    {"XIANTONG", 2, "CAMPAIGN_XIANSHITONGGUAN", "CAMPAIGN_XIANTONGMIAOSHU"},
};

const AwardType* typeByKey(const std::string& key) {
    for (const AwardType& t : kAwardTypes)
        if (key == t.key) return &t;
    return nullptr;
}

const AwardType* typeByNumber(int number) {
    for (const AwardType& t : kAwardTypes)
        if (number == t.number) return &t;
    return nullptr;
}

}  // namespace

// The null pointers matter until onLoad makes the actions: onHide, onUnLoad and beginAction test
// them.
void ConfirmAwardFrame::init(Args&) {
    acheList.clear();
    zoom_ = nullptr;
    hold_ = nullptr;
}

// The award's own controls; the frame, its title and its confirm button come from the template.
WindowDesc ConfirmAwardFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Common/ConfirmAwardFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::RichDisplayer, .name = "des_rd", .x = 45, .y = 95, .w = 430, .h = 65},
            {.index_type = T::Label, .name = "award_panel", .x = 45, .y = 175, .w = 430, .h = 110,
             .scale_image = "tips_xinXiDi03"},
            {.index_type = T::Label, .name = "award_bar", .parent = "award_panel", .x = 115, .y = 35, .w = 200,
             .h = 40, .image = "changDuDiTiao"},
            {.index_type = T::Label, .name = "award_icon", .parent = "award_panel", .x = 125, .y = 31, .w = 42,
             .h = 48, .image = "zhuanShi"},
            {.index_type = T::Label, .name = "icon_num", .parent = "award_panel", .x = 170, .y = 35, .w = 140,
             .h = 40, .title = "", .font = "ht_24_cc"},
        },
    };
}

void ConfirmAwardFrame::onLoad() {
    // This assignment replaces the whole element list, so it comes before createControls adds the
    // award's own controls.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, 520, 431);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setModal(true);
    if (ui::Control* confirm = mElemList["close_btn"]) {
        confirm->setSize(214, 79);
        confirm->setPos(153, 303);
        confirm->setImage("anNiu2_default");
        confirm->setFont("ht_28_cc_stroke");
        confirm->setTitle(Localize_cns("TASK_EDIT_NODE_OPTION_CONFIRM"));
        ui_util::SubscribeEvent(confirm, ui::UiEvent::MouseUp, &ConfirmAwardFrame::onReturn, this);
    }
    createControls();
    // Both actions are made once and run again for each award: 200 ms of zoom to scale 1, then
    // 2000 ms of hold, so the button stays off for about 2.2 seconds.
    zoom_ = ZoomAction::New(mRootFrame, kZoomMs, Value::record({{"scale", 1}}), &ConfirmAwardFrame::finishZoomAction,
                            this);
    hold_ = TimerAction::New(mRootFrame, kHoldMs, Value(), &ConfirmAwardFrame::clearHold, this);
}

void ConfirmAwardFrame::onUnLoad() {
    if (zoom_) Delete(zoom_);
    if (hold_) Delete(hold_);
    zoom_ = nullptr;
    hold_ = nullptr;
}

void ConfirmAwardFrame::onShow() {
    BaseWnd::onShow();
    refreshFrame();
}

// Awards still waiting are dropped with the hide. Stopping the zoom halfway would leave the frame
// small, so the scale is set back to 1.
void ConfirmAwardFrame::onHide() {
    BaseWnd::onHide();
    acheList.clear();
    if (zoom_) zoom_->stop();
    if (hold_) hold_->stop();
    if (mRootFrame) mRootFrame->setScale(1);
}

void ConfirmAwardFrame::addAwardInfo(const std::string& aType, const Value& number, int campaignId) {
    const AwardType* type = typeByKey(aType);
    if (!type) return;
    // The award must be queued before the show, since refreshFrame hides the window again when it
    // finds the queue empty.
    acheList.push_back({type->number, number, campaignId});
    // A hidden window shows the award at its show; one already up lets it wait its turn.
    showWnd();
}

void ConfirmAwardFrame::refreshFrame() {
    if (acheList.empty()) {
        hideWnd();
        return;
    }
    // The award leaves the queue as it is shown, so acheList holds just the waiting ones. With two
    // queued before the show, the first appears at once, the first tap on confirm brings the
    // second, and the next tap hides the window.
    Award award = acheList.front();
    acheList.pop_front();
    const AwardType* type = typeByNumber(award.type);
    if (!type) return;
    std::string stage = CampaignSystem::getInstance()->getCampaignName(award.campaignId);
    std::string text = format(Localize_cns(type->textKey), stage);
    if (auto* rich = elem<ui::RichDisplayer>("des_rd")) {
        rich->clear();
        rich->addText(XmlConverter::parseText(text));
        rich->scrollToLastRow();
    }
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns(type->titleKey));
    if (ui::Control* num = mElemList["icon_num"]) num->setTitle(award.amount.toString());
    beginAction();
}

void ConfirmAwardFrame::onReturn(const Value&) { refreshFrame(); }

// Both actions stop first, so a hold left from the previous award cannot turn the button on early
// for this one. Testing zoom_ covers hold_ too, as the two are made and deleted together.
void ConfirmAwardFrame::beginAction() {
    if (!zoom_ || !mRootFrame) return;
    zoom_->stop();
    hold_->stop();
    mRootFrame->setScale(0.1f);
    zoom_->run();
    if (ui::Control* confirm = mElemList["close_btn"]) confirm->setEnabled(false);
}

// The hold starts only once the zoom has ended, so the full two seconds run with the award at its
// final size.
void ConfirmAwardFrame::finishZoomAction(Object*) {
    if (!hold_) return;
    hold_->stop();
    hold_->run();
}

void ConfirmAwardFrame::clearHold(Object*) {
    if (ui::Control* confirm = mElemList["close_btn"]) confirm->setEnabled(true);
}

// When no such window is found the award is dropped without a message.
void MsgSystem::AddAwardMsg(const Value& aType, const Value& value, const Value& campaignId) {
    if (auto* award = WngMrg::getInstance()->getWindow<ConfirmAwardFrame>("ConfirmAwardFrame"))
        award->addAwardInfo(aType.toString(), value, static_cast<int>(campaignId.toInteger()));
}


}  // namespace rpg
