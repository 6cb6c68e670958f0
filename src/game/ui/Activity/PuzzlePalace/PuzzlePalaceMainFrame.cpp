/*
 * Lays out the maze palace overlay and keeps it in step with the activity object. describe lists
 * the controls, onLoad finishes what a static list can't express, and onShow registers the events
 * and runs refreshWindow. That method reads the activity data afresh, sets texts, mask and prize
 * button from it, and starts the one-second timers, whose ticks then rewrite just the parts that
 * change with time. Taps become requests to the activity object or calls on nearby_, so the window
 * itself holds little state: the timer ids, havePrize and the skill records. onHide undoes the
 * registrations and stops the timers.
 */
#include "game/ui/Activity/PuzzlePalace/PuzzlePalaceMainFrame.h"

#include <cstdio>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/PuzzlePalace/PuzzlePalacePrizeFrame.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPalaceW = DESIGN_WIDTH, kPalaceH = DESIGN_HEIGHT;
constexpr float kPalacePanelW = NearbyPlayerList::kPanelW;
// The slots start at 200 and advance by 120, so slots 1 to 3 sit at x 200, 320 and 440 with a gap
// of 14 between them.
constexpr float kPalaceSlotW = 106, kPalaceSlotH = 107, kPalaceSlotStep = 120, kPalaceSlotX = 200, kPalaceSlotY = 820;
// The mask has two fonts: this one for the stage text, and the CD one, which showMoveCD sets for
// the cooldown line. refreshWindow puts this one back first.
constexpr const char* kPalaceMaskFont = "ht_28_cc_stroke_2_ublack";
constexpr const char* kPalaceMaskFontCD = "ht_24_cc_stroke_1_ublack";

std::string palaceText(const char* key) { return Localize_cns(key); }

// Builds five controls per slot, numbered from 1. The numbered names are the link between a slot's
// parts, so a rename here must be matched wherever the parts are looked up.
std::vector<ElemInfo> palaceSlotControls() {
    std::vector<ElemInfo> c;
    for (int k = 1; k <= PuzzlePalaceMainFrame::kSlots; ++k) {
        const std::string n = std::to_string(k);
        const float x = kPalaceSlotX + static_cast<float>(k - 1) * kPalaceSlotStep;
        // The button is the slot's touch target: a release uses the skill and a long press shows
        // its tip. The image, time and light controls lie on top of it and pass touches through,
        // otherwise they would swallow both.
        c.push_back({.index_type = T::Button, .name = PuzzlePalaceMainFrame::slotName(k), .x = x, .y = kPalaceSlotY,
                     .w = kPalaceSlotW, .h = kPalaceSlotH, .image = "mHgD_uibg3", .event_name = E::MouseUp,
                     .fun_index = &PuzzlePalaceMainFrame::onClickUseSkill,
                     .more_events = {{E::LongDown, &PuzzlePalaceMainFrame::onLongClickSkillInfo}}});
        // An inset of 8 leaves the slot's border visible around the picture: 8 + 90 + 8 fills the
        // width of 106.
        c.push_back({.index_type = T::ImageBox, .name = "skill_image" + n, .parent = PuzzlePalaceMainFrame::slotName(k),
                     .x = 8, .y = 8, .w = 90, .h = 90, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = "skill_time" + n, .parent = PuzzlePalaceMainFrame::slotName(k),
                     .x = 0, .y = 35, .w = kPalaceSlotW, .h = 36, .title = "", .font = "ht_26_cc_stroke_ublack",
                     .color = "white", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = "skill_light" + n, .parent = PuzzlePalaceMainFrame::slotName(k),
                     .x = 0, .y = 0, .w = kPalaceSlotW, .h = kPalaceSlotH, .image = "mHgD_xuanZhong", .visible = false,
                     .touchPassThrough = true});
        // The name has no parent slot, so it is placed in window coordinates, 32 above the slot's
        // top edge (y 788 for a slot at 820).
        c.push_back({.index_type = T::Label, .name = "skill_name" + n, .x = x, .y = kPalaceSlotY - 32, .w = kPalaceSlotW, .h = 30,
                     .title = "", .font = "ht_20_cc_stroke", .color = "gold", .touchPassThrough = true});
    }
    return c;
}
}  // namespace

// Gives the static layout in design coordinates. Controls with a parent are placed relative to it,
// so moving title_bg, time_bg or prize_btn takes their labels along. Controls that depend on the
// activity's state start hidden or with an empty title, and are filled once the window is shown.
WindowDesc PuzzlePalaceMainFrame::describe() {
    std::vector<ElemInfo> c{
        {.index_type = T::Window, .name = "can_not_click", .x = 0, .y = 0, .w = kPalaceW, .h = kPalaceH, .visible = false},
        {.index_type = T::Label, .name = "can_not_click_tips", .parent = "can_not_click", .x = 0, .y = 0, .w = kPalaceW,
         .h = kPalaceH, .title = "", .font = kPalaceMaskFont, .color = "white", .touchPassThrough = true},
        {.index_type = T::Button, .name = "clickMoveCD_btn", .parent = "can_not_click", .x = 220, .y = 560, .w = 200,
         .h = 70, .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &PuzzlePalaceMainFrame::onClickClearCD, .visible = false},
        {.index_type = T::Label, .name = "title_bg", .x = 170, .y = kBandsY, .w = 300, .h = 44,
         .scale_image = "tongYong_bg6", .touchPassThrough = true},
        {.index_type = T::Label, .name = "floor_title", .parent = "title_bg", .x = 0, .y = 0, .w = 300, .h = 44,
         .title = "", .font = "ht_26_cc_stroke_ublack", .color = "gold", .touchPassThrough = true},
        {.index_type = T::Label, .name = "time_bg", .x = 0, .y = kBandsY, .w = 160, .h = 40,
         .scale_image = "tongYong_bg6", .touchPassThrough = true},
        {.index_type = T::Label, .name = "time_label", .parent = "time_bg", .x = 0, .y = 0, .w = 160, .h = 40,
         .title = "", .font = "ht_24_cc_stroke_ublack", .color = "lime", .touchPassThrough = true},
        {.index_type = T::Button, .name = "leave_btn", .x = 540, .y = kButtonsY, .w = 90, .h = 90,
         .image = "anNiu_likai", .event_name = E::MouseUp, .fun_index = &PuzzlePalaceMainFrame::onClickReturn},
        {.index_type = T::Button, .name = "prize_btn", .x = 10, .y = kButtonsY, .w = 90, .h = 90,
         .image = "anNiu_baoXiang", .event_name = E::MouseUp, .fun_index = &PuzzlePalaceMainFrame::onClickPrize},
        {.index_type = T::Label, .name = "prize_txt", .parent = "prize_btn", .x = -20, .y = 90, .w = 130, .h = 30,
         .title = "", .font = "ht_20_cc_stroke", .color = "white", .touchPassThrough = true, .overflow = true},
        {.index_type = T::AnimBox, .name = "prize_anim", .parent = "prize_btn", .x = -10, .y = -10, .w = 110,
         .h = 110, .anim_name = "guideFang", .visible = false, .touchPassThrough = true, .overflow = true},
        {.index_type = T::Window, .name = "list_window", .x = kPalaceW - kPalacePanelW, .y = kPanelY, .w = kPalacePanelW,
         .h = NearbyPlayerList::kPanelH, .visible = false},
        {.index_type = T::Button, .name = "btn", .x = 550, .y = 770, .w = 80, .h = 80, .image = "anNiu_NengLi",
         .event_name = E::MouseUp, .fun_index = &PuzzlePalaceMainFrame::onClickBtn, .layer = ui::Layer::Top},
        {.index_type = T::RichDisplayer, .name = "btn_title", .parent = "btn", .x = 0, .y = 25, .w = 80, .h = 30,
         .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
        {.index_type = T::Button, .name = "embattle_btn", .x = 550, .y = 855, .w = 80, .h = 60,
         .title = "   " + palaceText("BUTTON_TITIL_ZHENXING"), .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
         .image = "anNiu_zhenXing", .event_name = E::MouseUp, .fun_index = &PuzzlePalaceMainFrame::onClickEmbattle},
        {.index_type = T::Window, .name = "buff_wnd", .x = 10, .y = 700, .w = 300, .h = 50, .visible = false},
        {.index_type = T::Label, .name = "buff_bg", .parent = "buff_wnd", .x = 0, .y = 0, .w = 300, .h = 50,
         .scale_image = "tongYong_bg6", .touchPassThrough = true},
        {.index_type = T::Label, .name = "buff_icon", .parent = "buff_wnd", .x = 5, .y = 5, .w = 40, .h = 40,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "buff_text", .parent = "buff_wnd", .x = 50, .y = 5, .w = 245, .h = 40,
         .title = "", .font = "ht_20_lc_stroke", .color = "darksalmon", .touchPassThrough = true},
    };
    for (ElemInfo& slot : palaceSlotControls()) c.push_back(std::move(slot));
    // The tip box is 98 high and starts 98 above the slots, so its lower edge meets their top edge
    // at 820. While open it covers the row of skill names.
    c.push_back({.index_type = T::Label, .name = "skill_tips_bg", .x = kPalaceSlotX, .y = kPalaceSlotY - 98, .w = kTipW, .h = 98,
                 .scale_image = "tongYong_tipsbg", .visible = false, .touchPassThrough = true});
    // Ten units are kept free on both sides, which leaves 175 of the box's 195 for the text.
    c.push_back({.index_type = T::RichDisplayer, .name = "skill_tips_text", .parent = "skill_tips_bg", .x = 10,
                 .y = 24, .w = kTipW - 20, .h = kTipMinH, .touchPassThrough = true, .overflow = true});
    c.push_back({.index_type = T::Label, .name = "hint_line", .x = 0, .y = kPalaceH - 30, .w = kPalaceW, .h = 28,
                 .titleKey = "PUZZLE_PALACE_CONTENT5", .font = "ht_20_cc_stroke", .color = "white",
                 .touchPassThrough = true});
    return {.path = "Activity/PuzzlePalace/PuzzlePalaceMainFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// ---- life

void PuzzlePalaceMainFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One image is used as a probe for the whole set, so the file isn't loaded again when the set
    // is already there.
    if (!ui.images().has("mHgD_jiNengCD")) ui.images().loadFile("ui/map_events.xml");
    ui_util::SetFrameSize(mRootFrame, kPalaceW, kPalaceH, 0, 0);
    mRootFrame->setLayer(ui::Layer::Bottom);
    // The root covers the full design area. Without pass-through it would take the touches meant
    // for the map below, even where no control is drawn.
    mRootFrame->setTouchPassThrough(true);
    createControls();
    // Black at alpha 128 of 255 gives the mask its roughly half-dark look.
    ui_util::CreateDrawRectPtr(elem("can_not_click"), ui::Color{0, 0, 0, 128});
    if (auto* anim = elem<ui::AnimBox>("prize_anim")) anim->play(true);
    if (auto* title = elem<ui::RichDisplayer>("btn_title")) {
        title->clear();
        title->addText(XmlConverter::parseText(palaceText("BROKENHISTROY_FUJINDEREN"),
                                               {.default_color = "white", .defalut_font = "ht_20_cc_stroke",
                                                .no_change_font = true, .no_change_color = true}));
    }
    // The end position inToX repeats the x that describe gives list_window, so change both
    // together. The start position lies beyond the right edge of the design area. The callbacks
    // are methods of this class, which forward to nearby_ again.
    nearby_.initListWindow({.owner = this, .rootFrame = mRootFrame, .panel = elem("list_window"),
                            .onRefresh = &PuzzlePalaceMainFrame::onClickRefreshBtn,
                            .onRow = &PuzzlePalaceMainFrame::onClickPlayer, .inFromX = kPalaceW + kPalacePanelW,
                            .inToX = kPalaceW - kPalacePanelW, .y = kPanelY},
                           mElemList);
    // Brings the skill bar to its empty state before the first refresh fills it.
    clearAllBuffImage();
}

void PuzzlePalaceMainFrame::onUnLoad() {
    nearby_.drop();
    saveSkillData.clear();
}

void PuzzlePalaceMainFrame::onShow() {
    RegisterEvent(EventDefine::NOTICE_FRAME_SHOW, &PuzzlePalaceMainFrame::onShowFrameEvent, this);
    RegisterEvent(EventDefine::NOTICE_FRAME_HIDE, &PuzzlePalaceMainFrame::onHideFrameEvent, this);
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &PuzzlePalaceMainFrame::onMouseDown, this);
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_UP, &PuzzlePalaceMainFrame::onMouseUp, this);
    // Must come before refreshWindow, which returns at once while the window isn't visible.
    mRootFrame->setVisible(true);
    nearby_.hidePanel();
    // The show and hide events report changes from now on, so a notice bar that is already open
    // has to be asked for here. Otherwise the top controls would stay at their normal height
    // beneath it.
    const PublicNoticeFrame* notice = MsgSystem::getInstance()->publicNoticeFrame;
    placeTopControls(notice && notice->isVisible());
    refreshWindow();
    mRootFrame->moveToBack();
    if (PuzzlePalaceActivity* palace = activity()) {
        // A buff may already be running when the window opens, so its record is fetched once here.
        // Nil means there is none, and the buff line is left alone.
        const Value buff = palace->getCurBuffInfo();
        if (!buff.isNil()) updateBuffBuOne(buff);
    }
}

// Mirrors onShow: each registration is removed with the same event, method and target it was made
// with. The four timers are stopped as well, so no tick works on a hidden window; the next onShow
// starts what is needed through refreshWindow.
void PuzzlePalaceMainFrame::onHide() {
    UnRegisterEvent(EventDefine::NOTICE_FRAME_SHOW, &PuzzlePalaceMainFrame::onShowFrameEvent, this);
    UnRegisterEvent(EventDefine::NOTICE_FRAME_HIDE, &PuzzlePalaceMainFrame::onHideFrameEvent, this);
    UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &PuzzlePalaceMainFrame::onMouseDown, this);
    UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_UP, &PuzzlePalaceMainFrame::onMouseUp, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    nearby_.stopSlides();
    stopTimer(updateActivityTimer);
    stopTimer(mySkillTimer);
    stopTimer(moveCDTimer);
    stopTimer(updateBuffTimer);
}

// Lets callers reach the activity hooks by name. The comma expressions run the void method first
// and then return true, and a name that isn't listed goes to the base class.
Value PuzzlePalaceMainFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "refreshWindow") return refreshWindow(), Value(true);
    if (operation == "updateBuffBuOne") return updateBuffBuOne(args), Value(true);
    if (operation == "updateBuff") return updateBuff(args), Value(true);
    if (operation == "OnClickClose") return OnClickClose(), Value(true);
    return BaseWnd::layerCall(operation, args);
}

void PuzzlePalaceMainFrame::OnClickClose() { hideWnd(); }

// Looked up on each use instead of being stored, so the window doesn't hold a pointer that
// outlives the activity. The result can be null, and callers test it before use.
PuzzlePalaceActivity* PuzzlePalaceMainFrame::activity() const {
    return GetActivityAs<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace);
}

// ---- timers

void PuzzlePalaceMainFrame::startTimer(int& id, void (PuzzlePalaceMainFrame::*tick)(double)) {
    stopTimer(id);
    id = Timer::getInstance()->setTimer(tick, this, kTickMs);
}

void PuzzlePalaceMainFrame::stopTimer(int& id) {
    if (id) Timer::getInstance()->killTimer(id);
    // Zero marks "no timer". Resetting the id makes a second stop harmless and keeps an old id
    // from being killed later.
    id = 0;
}

// Works on seconds, and the caller passes only positive values. 300 gives "05:00", and 3725 gives
// "62:05" because hours are not split off.
std::string PuzzlePalaceMainFrame::stageClock(int64_t left) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(left / 60), static_cast<long long>(left % 60));
    return buf;
}

// ---- the full refresh

PuzzlePalaceMainFrame::StageClock PuzzlePalaceMainFrame::runStageClock(const Value& data) {
    StageClock c;
    c.stage = data.get("activityStage").toInteger();
    // Measured against the server's clock, so the device's own time has no influence. With an end
    // time of 1000 and a server time of 700, left is 300.
    c.left = data.get("activityEndTime").toInteger() - GetServerTime();
    stopTimer(updateActivityTimer);
    // These are the texts for a clock that has run out; the block below replaces them while time
    // remains. Stage 0 has its own wording in the time label.
    c.timeText = palaceText(c.stage == 0 ? "PUZZLE_PALACE_CONTENT29" : "PUZZLE_PALACE_CONTENT6");
    c.maskText = palaceText("PUZZLE_PALACE_CONTENT6");
    if (c.left > 0) {
        c.timeText = stageClock(c.left);
        c.maskText = stageClock(c.left) + palaceText("PUZZLE_PALACE_CONTENT6");
        startTimer(updateActivityTimer, &PuzzlePalaceMainFrame::updateActivityTimeFunc);
    }
    return c;
}

// Safe to repeat: it rebuilds the state from the activity data and stops or replaces the timers it
// uses. While the window is hidden it does nothing, since onShow runs it again.
void PuzzlePalaceMainFrame::refreshWindow() {
    if (!isVisible() || !mRootFrame) return;
    PuzzlePalaceActivity* palace = activity();
    if (!palace) return;
    elem("skill_tips_bg")->setVisible(false);
    const Value data = palace->getActivityData();
    // Stopped before the stage is known, because the cooldown tick must not go on in stage 1,
    // where the mask belongs to the stage clock. The branch below starts it again if needed.
    stopTimer(moveCDTimer);
    const StageClock clock = runStageClock(data);
    const int64_t stage = clock.stage;
    elem("time_label")->setTitle(clock.timeText);
    ui::Control* tips = elem("can_not_click_tips");
    tips->setTitle(clock.maskText);

    const Value floor = data.get("curFloor");
    // Without a floor in the data the title is emptied, so no earlier floor number stays on
    // screen.
    elem("floor_title")->setTitle(floor.isNil() ? "" : format(palaceText("PUZZLE_PALACE_CONTENT7"), floor.toInteger()));

    // The stage text, its font and the hidden button are the default. They are set before the
    // branch because showMoveCD overwrites them during a cooldown and, without one, changes
    // visibility alone.
    tips->setFont(kPalaceMaskFont);
    elem("clickMoveCD_btn")->setVisible(false);
    if (stage == 1) {
        elem("can_not_click")->setVisible(true);
        tips->setVisible(true);
    } else {
        // Outside stage 1 the mask stands for the move cooldown. The three values are whether
        // moving is blocked, the cooldown to print and the price for clearing it. The tick is
        // needed only while moving is blocked.
        const auto [noMove, moveCD, needRMB] = palace->isActivityAndMoveCD();
        showMoveCD(noMove, moveCD, needRMB);
        if (noMove) startTimer(moveCDTimer, &PuzzlePalaceMainFrame::updateMoveCDTimeFunc);
    }

    refreshSkills();

    ui::Control* prize = elem("prize_btn");
    ui::Control* anim = elem("prize_anim");
    ui::Control* caption = elem("prize_txt");
    // havePrize decides what a tap on the button does, so it has to change together with the
    // caption. There are three cases: a prize to collect (animation shown), the last floor with
    // nothing to collect (button hidden), and otherwise the preview of the next prize.
    havePrize = false;
    if (data.get("havePrize").toInteger() == 1) {
        prize->setVisible(true);
        anim->setVisible(true);
        caption->setTitle(palaceText("PUZZLE_PALACE_CONTENT20"));
        havePrize = true;
    } else if (!floor.isNil() && floor.toInteger() == kLastFloor) {
        prize->setVisible(false);
    } else {
        prize->setVisible(true);
        anim->setVisible(false);
        caption->setTitle(palaceText("PUZZLE_PALACE_CONTENT28"));
    }
}

// Shows or hides mask, text and clear button as one. The texts are written only while moving is
// blocked; otherwise all three are hidden and their old titles don't matter.
void PuzzlePalaceMainFrame::showMoveCD(bool noMove, const Value& moveCD, const Value& needRMB) {
    ui::Control* mask = elem("can_not_click");
    ui::Control* tips = elem("can_not_click_tips");
    ui::Control* button = elem("clickMoveCD_btn");
    if (noMove) {
        tips->setTitle(format(palaceText("PUZZLE_PALACE_CONTENT18"), moveCD.toString()));
        tips->setFont(kPalaceMaskFontCD);
        button->setTitle(format(palaceText("PUZZLE_PALACE_CONTENT19"), needRMB.toString()));
    }
    mask->setVisible(noMove);
    tips->setVisible(noMove);
    button->setVisible(noMove);
}

void PuzzlePalaceMainFrame::updateActivityTimeFunc(double) {
    PuzzlePalaceActivity* palace = activity();
    if (!palace) return stopTimer(updateActivityTimer);
    const StageClock clock = runStageClock(palace->getActivityData());
    // The comparison is exact, so a warning belongs to the one tick whose remaining time is 300 or
    // 60 seconds. Testing for "less than" would repeat it on every later tick. The earlier screen
    // tip is removed first to make room.
    if (clock.stage == 2 && (clock.left == kWarnLong || clock.left == kWarnShort)) {
        MsgSystem::getInstance()->HideScreenTips();
        MsgSystem::getInstance()->ShowScreenTips(
            palaceText(clock.left == kWarnLong ? "PUZZLE_PALACE_CONTENT24" : "PUZZLE_PALACE_CONTENT25"), kWarnMs);
    }
    elem("time_label")->setTitle(clock.timeText);
    // In other stages the mask text belongs to the cooldown, and writing the stage text there
    // would overwrite it. Whether the mask is visible is not decided here but in refreshWindow.
    if (clock.stage == 1) {
        elem("can_not_click_tips")->setTitle(clock.maskText);
        elem("clickMoveCD_btn")->setVisible(false);
    }
}

// Asks the activity for the current values instead of counting down locally, so a cooldown that
// has been cleared or has ended hides the mask on the next tick.
void PuzzlePalaceMainFrame::updateMoveCDTimeFunc(double) {
    PuzzlePalaceActivity* palace = activity();
    if (!palace) return stopTimer(moveCDTimer);
    const auto [noMove, moveCD, needRMB] = palace->isActivityAndMoveCD();
    showMoveCD(noMove, moveCD, needRMB);
}

// ---- buttons

void PuzzlePalaceMainFrame::onClickClearCD(const Value&) {
    // Sends the request and changes nothing on screen. The mask goes when a later tick or refresh
    // finds moving allowed.
    if (PuzzlePalaceActivity* palace = activity()) palace->sendMsgToClearEnterCD();
}

void PuzzlePalaceMainFrame::onClickReturn(const Value&) {
    if (PuzzlePalaceActivity* palace = activity()) palace->requestStop();
}

void PuzzlePalaceMainFrame::onClickPrize(const Value&) {
    PuzzlePalaceActivity* palace = activity();
    if (!palace) return;
    // The same button collects a waiting prize or opens the preview, depending on the flag set by
    // the last refreshWindow.
    if (havePrize) return palace->sendMsgToGetPrize();
    const auto [floor, prizes] = palace->getNextPrizeInfo();
    if (auto* popup = WngMrg::getInstance()->getWindow<PuzzlePalacePrizeFrame>("PuzzlePalacePrizeFrame"))
        popup->SetInfoAndShow(floor, prizes);
}

void PuzzlePalaceMainFrame::onClickEmbattle(const Value&) {
    // Both callbacks of the formation window lead to the same check. The listener comes in as an
    // argument and is cast, so a null or a different object is ignored and the lambda needs no
    // captured pointer to this window.
    auto check = [](Object* listener) {
        if (auto* self = dynamic_cast<PuzzlePalaceMainFrame*>(listener)) self->isEmbattle();
    };
    embattle::showWithListener(
        this, [check](Object* listener, int, PetArray) { check(listener); },
        [check](Object* listener, int) { check(listener); }, BattleQueueType::Campaign);
}

// Runs after the formation window reports back. If there is still no formation, a dialog appears
// with this window as its target; confirming it leads through DialogCallBack to the formation
// window again, so the round repeats until a formation exists or the player declines.
void PuzzlePalaceMainFrame::isEmbattle() {
    if (!CampaignSystem::getInstance()->isExsitArray())
        MsgSystem::getInstance()->ConfirmDialog_YES(palaceText("HUNDUNSHIJIE21"), this);
}

void PuzzlePalaceMainFrame::DialogCallBack(bool result, const Value&) {
    if (result) onClickEmbattle(Value());
}

// Moves the controls down by 50 while the notice bar shows: buttons from 175 to 225, bands from 45
// to 95. Positions are absolute, not added up, so repeated events do no harm, and each x is kept.
void PuzzlePalaceMainFrame::placeTopControls(bool shifted) {
    const float buttons = shifted ? kButtonsYShifted : kButtonsY;
    const float bands = shifted ? kBandsYShifted : kBandsY;
    for (const char* name : {"leave_btn", "prize_btn"}) {
        ui::Control* c = elem(name);
        c->setPos(c->x(), buttons);
    }
    ui::Control* title = elem("title_bg");
    title->setPos(title->x(), bands);
    ui::Control* time = elem("time_bg");
    time->setPos(time->x(), bands);
}

void PuzzlePalaceMainFrame::onShowFrameEvent(const Value&) { placeTopControls(true); }
void PuzzlePalaceMainFrame::onHideFrameEvent(const Value&) { placeTopControls(false); }

// ---- the nearby-player list

void PuzzlePalaceMainFrame::onClickBtn(const Value&) { nearby_.onClickBtn(); }
void PuzzlePalaceMainFrame::onClickRefreshBtn(const Value&) { nearby_.onClickRefreshBtn(); }
void PuzzlePalaceMainFrame::onClickPlayer(const Value& args) { nearby_.onClickPlayer(args); }
// The open panel goes along with the event, which lets the list tell where the press landed
// relative to it.
void PuzzlePalaceMainFrame::onMouseDown(const Value& args) { nearby_.onMouseDown(args, nearby_.panel()); }

}  // namespace rpg
