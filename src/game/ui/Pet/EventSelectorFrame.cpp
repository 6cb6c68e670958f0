/*
 * Runs the screen where the player picks an outing for a pet, showing its intimacy, milestones,
 * price and remaining interactions. The pet is set first by setSubordinateId; onShow then
 * registers for the answers and calls refresh, which draws the pet and queries the server. The
 * count answer starts a timer whose ticks write the count and countdown, and a countdown that runs
 * out sends the query again. A tapped outing is checked for money and charges and sent, and the
 * event answer opens InteractionFrame. waitingData links these steps: it is set with each request
 * and blocks further outings until an answer clears it.
 */
#include "game/ui/Pet/EventSelectorFrame.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Pet/IntimateTaskTipsFrame.h"
#include "game/ui/Pet/InteractionFrame.h"
#include "game/ui/Common/AdvanceTree.h"
#include "game/ui/PetInvite/InvitePreviewFrame.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kW = 640, kH = 960;
// The steps are cell size plus gap: 300 - 280 leaves 20 between columns and 116 - 106 leaves 10
// between rows. Two columns end at 30 + 300 + 280 = 610, which keeps the same 30 margin on the
// right of the 640 wide window.
constexpr float kGridX = 30, kGridY = 206, kCellW = 280, kCellH = 106, kCellStepX = 300, kCellStepY = 116;
constexpr float kBarX = 60, kBarY = 742, kBarW = 520, kBarH = 16, kMarkSize = 40;
constexpr const char* kIntimacyBack = "qinMiDiTiao";
constexpr const char* kIntimacyFill = "buXiaQinMiTiao";
constexpr const char* kMilestoneBack = "huDongJinDuDi";
constexpr const char* kMilestoneFill = "huDongJinDuDiTiao";

// Marks are numbered from 1. describe, refresh and onClickMark all build the control name here, so
// the three agree on it.
std::string markName(size_t n) { return "point" + std::to_string(n); }
// Purple and above count as the top: no next quality is named and the invite preview is not
// opened.
bool highQuality(int64_t quality) { return quality >= opPetQuality::purple; }
}  // namespace

// The upper bounds are inclusive: an intimacy of 50 costs 300 and 51 costs 900. Above 600 the base
// is 0, which makes the whole price 0 whatever the quality rate.
int64_t EventSelectorFrame::baseCost(int64_t intimacy) {
    if (intimacy <= 50) return 300;
    if (intimacy <= 250) return 900;
    if (intimacy <= 500) return 1500;
    if (intimacy <= 600) return 3000;
    return 0;
}

// The frame, its title and its return button come from the template.
WindowDesc EventSelectorFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "intimateCaption", .x = 30, .y = 88, .w = 120, .h = 30, .titleKey = "QINMIDU",
         .font = "ht_24_lc", .color = "orange"},
        {.index_type = T::ImageBox, .name = "intimateBar", .x = 150, .y = 93, .w = 300, .h = 20},
        {.index_type = T::Label, .name = "intimateText", .x = 150, .y = 90, .w = 300, .h = 26, .font = "ht_18_cc_stroke",
         .color = "white"},
        {.index_type = T::Label, .name = "countCaption", .x = 30, .y = 124, .w = 120, .h = 30, .titleKey = "HUDONGCISHU",
         .font = "ht_24_lc", .color = "orange"},
        {.index_type = T::RichDisplayer, .name = "countText", .x = 150, .y = 124, .w = 440, .h = 30},
        {.index_type = T::RichDisplayer, .name = "note", .x = 20, .y = 162, .w = 600, .h = 34},
    };
    for (size_t i = 0; i < kOutings.size(); ++i) {
        const Outing& o = kOutings[i];
        // Cells fill row by row, two to a row. Index 3 is column 1, row 1, so x = 30 + 300 = 330
        // and y = 206 + 116 = 322.
        const float x = kGridX + static_cast<float>(i % 2) * kCellStepX;
        const float y = kGridY + static_cast<float>(i / 2) * kCellStepY;
        const std::string b = o.button;
        c.push_back({.index_type = T::Button, .name = b, .x = x, .y = y, .w = kCellW, .h = kCellH,
                     .scale_image = o.picture, .event_name = ui::UiEvent::Click,
                     .fun_index = &EventSelectorFrame::onClickOuting});
        c.push_back({.index_type = T::Label, .name = b + "_title", .x = x, .y = y + kCellH - 36, .w = kCellW, .h = 32,
                     .titleKey = o.titleKey, .font = "ht_24_cc_stroke", .color = "white", .touchPassThrough = true});
        // The lock covers its cell exactly and starts hidden. Its text is a child placed relative
        // to it, so refresh has to switch just the lock.
        c.push_back({.index_type = T::Window, .name = b + "_lock", .x = x, .y = y, .w = kCellW, .h = kCellH,
                     .scale_image = "huDong_weiJieSuo", .visible = false});
        c.push_back({.index_type = T::Label, .name = b + "_lockText", .parent = b + "_lock", .x = 0, .y = 30,
                     .w = kCellW, .h = 32, .font = "ht_22_cc_stroke", .color = "red"});
    }
    const float costY = 682;
    c.push_back({.index_type = T::Label, .name = "costCaption", .x = 30, .y = costY, .w = 130, .h = 30,
                 .titleKey = "INTERACTION_COST", .font = "ht_22_lc", .color = "orange"});
    c.push_back({.index_type = T::Label, .name = "costCoin", .x = 160, .y = costY, .w = 30, .h = 30, .scale_image = "jinBi"});
    c.push_back({.index_type = T::Label, .name = "cost", .x = 196, .y = costY, .w = 110, .h = 30, .font = "ht_22_lc"});
    c.push_back({.index_type = T::Label, .name = "fundCaption", .x = 330, .y = costY, .w = 100, .h = 30,
                 .font = "ht_22_lc", .color = "orange"});
    c.push_back({.index_type = T::Label, .name = "fundCoin", .x = 430, .y = costY, .w = 30, .h = 30, .scale_image = "jinBi"});
    c.push_back({.index_type = T::Label, .name = "fund", .x = 466, .y = costY, .w = 140, .h = 30, .font = "ht_22_lc"});
    c.push_back({.index_type = T::ImageBox, .name = "milestoneBar", .x = kBarX, .y = kBarY, .w = kBarW, .h = kBarH});
    for (size_t n = 1; n <= kMarks.size(); ++n) {
        // Half the mark's size is taken off so that its centre sits on the percentage. A mark at
        // 50 gives 60 + 260 - 20 = 300, with its centre at 320, the middle of the bar. Vertically,
        // 742 - 12 + 20 = 750 is also the centre of the 16 high bar.
        const float x = kBarX + kBarW * static_cast<float>(kMarks[n - 1]) / 100 - kMarkSize / 2;
        c.push_back({.index_type = T::Button, .name = markName(n), .x = x, .y = kBarY - 12, .w = kMarkSize,
                     .h = kMarkSize, .image = "qinMiDu_weiDaCheng", .event_name = ui::UiEvent::Click,
                     .fun_index = &EventSelectorFrame::onClickMark});
        // The caption is 20 wider than the mark and starts 10 further left, so both share one
        // centre.
        c.push_back({.index_type = T::Label, .name = markName(n) + "_caption", .x = x - 10, .y = kBarY + 30,
                     .w = kMarkSize + 20, .h = 20, .title = std::to_string(kMarks[n - 1]) + "%", .font = "ht_18_cc",
                     .color = "white"});
    }
    c.push_back({.index_type = T::Button, .name = "advance", .x = 30, .y = 790, .w = 90, .h = 66, .scale_image = "kuang_1",
                 .event_name = ui::UiEvent::Click, .fun_index = &EventSelectorFrame::onClickAdvance});
    // The caption lies over the button and has the same handler, so a tap on either opens the
    // preview. The wenHao label below lets taps through instead.
    c.push_back({.index_type = T::Label, .name = "advanceCaption", .x = 30, .y = 808, .w = 90, .h = 30,
                 .font = "ht_22_cc_stroke", .event_name = ui::UiEvent::Click,
                 .fun_index = &EventSelectorFrame::onClickAdvance});
    c.push_back({.index_type = T::Label, .name = "wenHao", .x = 55, .y = 803, .w = 40, .h = 40, .scale_image = "wenHao",
                 .visible = false, .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = "inviteAvailable", .x = 132, .y = 796, .w = 300, .h = 28,
                 .titleKey = "INVITE_AVAILABLE", .font = "ht_22_lc", .color = "white"});
    c.push_back({.index_type = T::Label, .name = "tanHao", .x = 132, .y = 830, .w = 26, .h = 26, .scale_image = "tanHao"});
    c.push_back({.index_type = T::Label, .name = "inviteHint", .x = 162, .y = 830, .w = 440, .h = 26,
                 .titleKey = "INTIMATE_ENOUGH_TO_INVITE_PET", .font = "ht_18_lc", .color = "navajowhite"});
    return {.path = "Pet/EventSelectorFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void EventSelectorFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One picture serves as the test for the whole file, so a window that is loaded again doesn't
    // read it twice.
    if (!ui.images().has(kIntimacyBack)) ui.images().loadFile("ui/pet_events.xml");
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("QINMIDUEVENT"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &EventSelectorFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    // This caption's text comes from recruit_road, so it has no titleKey in describe and is set
    // once the controls exist.
    if (ui::Control* fund = elem("fundCaption")) fund->setTitle(recruit_road::FundCaption());
    if (auto* note = elem<ui::RichDisplayer>("note")) {
        note->clear();
        note->addText(XmlConverter::parseText("#GANTANHAO" + Localize_cns("HUDONGHUIFUTISHI"),
                                              {.default_color = "navajowhite", .defalut_font = "ht_20_cc"}));
    }
    // Kept from load on; onClickAdvance looks the pet's entry up in it.
    advanceIndex_ = advance_tree::AdvanceRelation();
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

void EventSelectorFrame::onUnLoad() {
    stopTimer();
    slides_.drop();
}

void EventSelectorFrame::onShow() {
    BaseWnd::onShow();
    // Both events are registered before refresh, because refresh sends the query that
    // PET_INTERACT_COUNT answers.
    RegisterEvent(EventDefine::PET_INTERACT_COUNT, &EventSelectorFrame::onRecvInteractCount, this);
    RegisterEvent(EventDefine::PET_INTERACT_EVENT_ID, &EventSelectorFrame::onRecvEventId, this);
    slides_.show(0, false);
    refresh();
}

void EventSelectorFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_INTERACT_COUNT, &EventSelectorFrame::onRecvInteractCount, this);
    UnRegisterEvent(EventDefine::PET_INTERACT_EVENT_ID, &EventSelectorFrame::onRecvEventId, this);
    slides_.hide();
    // The timer calls onTick on this object, so it is stopped whenever the window is hidden; the
    // count answer after the next show starts it again.
    stopTimer();
    BaseWnd::onHide();
}

// ---- refresh

void EventSelectorFrame::refresh() {
    // Without a pet nothing is drawn and no query goes out.
    const Value pet = PetSystem::getInstance()->getPetInfo(subordinateId);
    if (pet.isNil()) {
        Log::Error("EventSelectorFrame.refresh petInfo is not Exsit");
        return;
    }
    quality = pet.get("quality").toInteger();
    const int64_t intimacy = pet.get("intimate").toInteger();
    const int64_t maximum = GetDataRow("PetConfig", pet.get("entry")).get("IntimateMax").toInteger();
    // A pet without a maximum shows no progress.
    progress = maximum > 0 ? static_cast<double>(intimacy) / static_cast<double>(maximum) * 100 : 0;
    // Just the bars use the clamped fraction; progress stays unclamped for the unlock and
    // milestone tests. An intimacy of 150 out of 600 gives a progress of 25 and a fraction of
    // 0.25.
    const double fraction = std::clamp(progress / 100, 0.0, 1.0);
    image_set::setBoxProgress(elem("intimateBar"), kIntimacyBack, kIntimacyFill, fraction);
    image_set::setBoxProgress(elem("milestoneBar"), kMilestoneBack, kMilestoneFill, fraction);
    if (ui::Control* text = elem("intimateText")) text->setTitle(std::to_string(intimacy) + "/" + std::to_string(maximum));

    sendQuery();
    // The pet's wished event is kept so that onClickOuting can tell whether the chosen outing
    // matches it.
    wish = pet.get("conversationEventId").toInteger();

    const bool lover = pet.get("lover").toInteger() > 0;
    for (const Outing& o : kOutings) {
        const Value range = GetDataRow("PetInteractEventLibConfig", o.id).get("range");
        const double from = range.get(1).toNumber();
        // An outing opens once progress reaches the first value of its range, the bound included:
        // at 25, one that starts at 30 stays locked. A lover has every outing open whatever the
        // progress.
        const bool open = lover || from <= progress;
        const std::string b = o.button;
        if (ui::Control* lock = elem(b + "_lock")) lock->setVisible(!open);
        if (ui::Control* text = elem(b + "_lockText"))
            text->setTitle(Localize_cns("INTIMATE") + range.get(1).toString() + "%" + Localize_cns("UNLOCK"));
    }
    for (size_t n = 1; n <= kMarks.size(); ++n)
        if (ui::Control* mark = elem(markName(n)))
            mark->setImage(progress >= kMarks[n - 1] ? "qinMiDu_daCheng" : "qinMiDu_weiDaCheng");

    // This one value is used for the label, for the money check in onClickOuting and for what
    // InteractionFrame and SHOW_INTERACTION_COST receive. An intimacy of 100 has a base of 900,
    // which the quality rate then multiplies.
    cost = baseCost(intimacy) * opInteractQualityRate(quality);
    if (ui::Control* label = elem("cost")) label->setTitle(std::to_string(cost));
    if (ui::Control* label = elem("fund")) label->setTitle(GetHeroPropertyInfo().get("store_cash").toString());

    const bool high = highQuality(quality);
    if (ui::Control* caption = elem("advanceCaption")) {
        static const char* const kNextKeys[] = {"GREEN_PET", "BLUE_PET", "PURPLE_PET"};
        // The caption names the next quality up: quality 1 reads index 0, GREEN_PET, and quality 3
        // reads PURPLE_PET. The range test comes first because quality - 1 is used as an index;
        // outside it the caption is empty. The colour is likewise that of quality + 1.
        caption->setTitle(high || quality < opPetQuality::gray ? "" : Localize_cns(kNextKeys[quality - 1]));
        if (!high && quality >= opPetQuality::gray) caption->setTitleColor(ui::colorByName(PetQualityColor(quality + 1)));
    }
    if (ui::Control* mark = elem("wenHao")) mark->setVisible(high);
}

// From here until an answer comes, onClickOuting ignores taps.
void EventSelectorFrame::sendQuery() {
    sendPetEnterInteract(subordinateId.toInteger());
    waitingData = true;
}

// ---- answers

void EventSelectorFrame::onRecvInteractCount(const Value& args) {
    interactCount = args["interactCount"].toInteger();
    // The interval is a point in server time, not a duration, since onTick subtracts the current
    // server time from it. A value of -1 means no charge is being restored, so no countdown is
    // shown.
    nextTime = args["interval"].toInteger();
    restore = nextTime != -1;
    // A running timer is kept, so repeated answers don't stack up timers; its next tick picks up
    // the new values.
    if (!timer_) timer_ = Timer::getInstance()->setTimer(&EventSelectorFrame::onTick, this, kTickMs, true);
    waitingData = false;
}

// Rebuilds the count line from the stored values. A full count gets the "full" note, even while
// restore is set; below that the remaining time is shown if a charge is coming back, and otherwise
// the bare count. A count of 0 is written in red.
void EventSelectorFrame::onTick(double) {
    const int64_t left = nextTime - GetServerTime();
    const std::string count =
        (interactCount == 0 ? "#red0#rf" : std::to_string(interactCount)) + "/" + std::to_string(kMaxCharges);
    std::string text = "#little_space" + count;
    if (interactCount >= kMaxCharges) {
        text += "#cyan(" + Localize_cns("IT_IS_FULL") + ")#rf";
    } else if (restore) {
        text += "#lime(" + minutesClockText(left) + ")#rf";
    }
    if (auto* box = elem<ui::RichDisplayer>("countText")) {
        box->clear();
        box->addText(XmlConverter::parseText(text, {.default_color = "oldlace", .defalut_font = "ht_22_lc"}));
    }
    // The timer is stopped before asking again; otherwise each further tick would send another
    // query while the answer is on its way. onRecvInteractCount then starts a new one.
    if (restore && left <= 0 && timer_) {
        stopTimer();
        sendQuery();
    }
}

// Zero marks that no timer runs, so this may be called repeatedly, as happens when a return tap is
// followed by onHide.
void EventSelectorFrame::stopTimer() {
    if (timer_) Timer::getInstance()->killTimer(timer_);
    timer_ = 0;
}

void EventSelectorFrame::onRecvEventId(const Value& args) {
    const Value pet = PetSystem::getInstance()->getPetInfo(subordinateId);
    if (pet.isNil()) {
        Log::Error("EventSelectorFrame.onRecvEventId petInfo is not Exsit");
        return;
    }
    if (auto* play = WngMrg::getInstance()->getWindow<InteractionFrame>("InteractionFrame")) {
        // The window gets its data before it is shown. bestChoise was fixed when the outing was
        // tapped, and cost dates from the last refresh.
        play->setPetInfo(subordinateId, args["eventId"], pet.get("intimate"), args["itemEntryId"], Value(bestChoise),
                         Value(cost));
        pushShowWnd("InteractionFrame", false);
    }
    GuideSystem::getInstance()->clearBtnTips("hudong");
    waitingData = false;
    // Listeners are told the price once the server has answered with an event, not at the tap.
    FireEvent(EventDefine::SHOW_INTERACTION_COST, InteractionCost::New(cost));
}

// ---- taps

void EventSelectorFrame::onClickOuting(const Value& args) {
    if (waitingData) return;
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    const Outing* outing = nullptr;
    // All outing buttons share this handler, and the tapped control's name tells which one it was.
    for (const Outing& o : kOutings)
        if (tapped->name() == o.button) outing = &o;
    if (!outing) return;
    // Money is checked before charges, so a player short of both is told about the money and sent
    // to the coin guide. Having exactly the price is enough.
    if (GetHeroPropertyInfo().get("store_cash").toInteger() < cost) {
        item_guide::open(Value::list({"item", kCoins}), Value::list({"SubordinateInfoFrame", "EventSelectorFrame"}));
        MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
        return;
    }
    if (interactCount <= 0) {
        // The tip depends on restore: either a charge is on its way back or none is coming.
        MsgSystem::getInstance()->AddTagTips(Localize_cns(restore ? "INTERACT_WILL_RESTORE" : "HUDONGTISHI"));
        return;
    }
    // Worked out before sending, because onRecvEventId passes it on when the answer arrives.
    bestChoise = outing->id == wish;
    sendPetInteractEvent(subordinateId.toInteger(), outing->id);
    waitingData = true;
}

void EventSelectorFrame::onClickMark(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    // Marks count from 1, which leaves 0 to mean that no mark matched.
    size_t n = 0;
    for (size_t k = 1; k <= kMarks.size(); ++k)
        if (tapped->name() == markName(k)) n = k;
    if (!n) return;
    const std::string percent = std::to_string(kMarks[n - 1]);
    const bool reached = tapped->image() == "qinMiDu_daCheng";
    // The text key is built from the mark's number: a reached mark at 50 gives
    // INTIMATE_50_PERCENT_FINISH. A new value in kMarks therefore needs both of its texts. High
    // quality pets get one text for all marks.
    const std::string key = highQuality(quality) ? "NOT_HAVE_LOVE_TASK"
                                                 : "INTIMATE_" + percent + (reached ? "_PERCENT_FINISH" : "_PERCENT_UNFINISH");
    if (auto* tip = WngMrg::getInstance()->getWindow<IntimateTaskTipsFrame>("IntimateTaskTipsFrame")) {
        tip->showTips("", Localize_cns(key));
        const ui::Rect r = tapped->screenRect();
        // The tip is placed at the middle of the mark, 20 below its top edge. For a left of 300
        // and a width of 40, x is 320; floor drops the half that an odd width would leave.
        tip->setXY(r.left + std::floor(r.width() / 2), r.top + 20);
    }
}

void EventSelectorFrame::onClickAdvance(const Value&) {
    const Value pet = PetSystem::getInstance()->getPetInfo(subordinateId);
    if (pet.isNil()) {
        Log::Error("EventSelectorFrame.onClickAdvance petInfo is not Exsit");
        return;
    }
    // The quality is read afresh from the pet here, not from the field that refresh stored.
    if (highQuality(pet.get("quality").toInteger())) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("NO_INVITE_MORE"));
        return;
    }
    const int64_t entry = pet.get("entry").toInteger();
    // A pet whose entry has no place in the advance relations gets no preview and no message.
    if (!advanceIndex_.count(entry)) return;
    if (auto* tree = WngMrg::getInstance()->getWindow<InvitePreviewFrame>("InvitePreviewFrame")) {
        // The source pet is set before the preview is shown.
        tree->setSrcPet(entry);
        tree->showWnd();
    }
}

void EventSelectorFrame::onClickReturn(const Value&) {
    // Stopped at once, so no tick redraws the count or sends a query while the window slides out.
    stopTimer();
    PetSystem::getInstance()->setNeedToChangePet(false);
    slides_.slideOut();
}

// ---- operations

void EventSelectorFrame::setSubordinateId(const Value& petId) { subordinateId = petId; }
void EventSelectorFrame::setBestEvent(const Value& eventId) { bestEvent = eventId; }
// The argument is ignored. The pet comes from setSubordinateId, which has to be called first
// because showing the window refreshes from it.
void EventSelectorFrame::showEventSelectorFrame(const Value&) { showWnd(); }

}  // namespace rpg
