/*
 * Shows the goals of a seven-day period by day and kind, claims their prizes and turns fragments
 * into stones. Records enter through layerCall as saveDayInfo, which stores them by day and
 * updates the reminder dot even while the window is closed. curShowDayIndex and curShowAimType
 * choose what onUpdatePrizeInfo draws, while curDayIndex follows the server clock through the
 * updateTime tick. A redraw refills rowGoals, rowJumps and cellItems, and the click handlers look
 * up the clicked control's name or row number in them. init and destory frame the event handlers
 * that outlive a showing; onShow and onHide frame the rest.
 */
#include "game/ui/Activity/Welfare/SevenDayAimFrame.h"

#include <algorithm>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/messages/SevenDayMessages.h"
#include "game/logic/systems/FastJumpSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;

constexpr const char* kChatButton = "MiniChatFrame/chat_btn";
constexpr const char* kAimList = "aim_list";
// Cell i begins at 100 + (i - 1) * 110, so the third is at x = 320. addAimCells and moveAimCells
// both use this and have to agree.
constexpr float kAimListY = 250, kAimListH = 520, kAimCellSize = 80, kAimCellStep = 110, kAimCellX = 100;
// One full turn of the stone background takes ten seconds.
constexpr double kStoneTurnMs = 10000;

// What each goal kind shows and uses: its tab, title, fragment and stone entries, the stone button's
// background and icon, and the prefix of the completion count.
struct AimKind {
    const char* tabTitle;
    int64_t fragment;
    int64_t stone;
    const char* stoneBg;
    const char* stoneIcon;
    const char* countPrefix;
    const char* pressedIcon;
    const char* defaultIcon;
};
// Ordered by kind: kind 1 is the first entry and kind 2 the second, which aimKindOf relies on.
const AimKind kKinds[] = {
    {"SEVEN_DAY_AIM_CONTENT13", 40067, 40043, "qiRiRenWu_bg2", "qiRiRenWu_icon3", "SEVEN_DAY_AIM_CONTENT7",
     "qiRiRenWu_icon1_pressed", "qiRiRenWu_icon1_default"},
    {"SEVEN_DAY_AIM_CONTENT12", 10133, 40039, "qiRiRenWu_bg4", "qiRiRenWu_icon4", "SEVEN_DAY_AIM_CONTENT6",
     "qiRiRenWu_icon2_pressed", "qiRiRenWu_icon2_default"},
};
// A value other than 2 falls back to the first entry, so the index stays inside the table.
const AimKind& aimKindOf(int kind) { return kKinds[kind == 2 ? 1 : 0]; }

// The stone fragments by goal kind.
const int64_t supperStoneConfig[] = {0, 40067, 10133};

// The number comes last in the day and tab names because onDayClick and onTabClick read it from
// the end of the clicked control's name.
std::string dayButton(int d) { return "day_btn" + std::to_string(d); }
std::string tabButton(int kind) { return "menu" + std::to_string(kind); }
std::string aimRowName(int k) { return "aim_row" + std::to_string(k); }
std::string aimCellName(const std::string& prefix, int i) { return prefix + "_cell" + std::to_string(i); }

// The fragments that make one stone: the second value of the fragment template's `effects`.
int64_t fragmentsPerStone(int64_t fragment) {
    const Value effects = ItemSystem::getInstance()->getItemTemplateInfo(fragment).get("effects");
    // Answers 0 when the template has no effects table. Callers take 0 as "cannot be composed" and
    // must test it before dividing.
    return effects.isTable() ? effects.get(2).toInteger() : 0;
}

// A missing reward list reads as empty here, so fillCells can ask for each cell without checking
// the list itself.
Value aimNth(const Value& list, int64_t i) { return list.isTable() ? list.get(i) : Value(); }

// Columns that are absent or not text read as "", which updateOneAimWnd uses to tell a goal
// without tips.
std::string aimTextOr(const Value& v) { return v.isText() ? v.text() : std::string(); }

// Replaces the box's content. An empty text leaves it cleared, and a control that is not a
// RichDisplayer is left alone.
void aimWriteRich(ui::Control* control, const std::string& text, const char* color, const char* font,
               unsigned flags = ui::TEXT_LEFT | ui::TEXT_TOP) {
    auto* box = dynamic_cast<ui::RichDisplayer*>(control);
    if (!box) return;
    box->clear();
    box->setDisplayFlags(flags);
    if (!text.empty())
        box->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font, .no_change_font = true}));
}

// The reward cells of a row or of the completion panel: frame, icon, name, count and the rich text
// of diamonds and coins.
void addAimCells(std::vector<ElemInfo>& c, const std::string& parent, const std::string& prefix, float y, EventHandler tap) {
    // Parts are created hidden and fillCells shows those a reward needs. The icon button alone
    // handles taps; the name, count and rich text let touches pass through to it.
    for (int i = 1; i <= SevenDayAimFrame::kCells; ++i) {
        const std::string cell = aimCellName(prefix, i);
        const float x = kAimCellX + static_cast<float>(i - 1) * kAimCellStep;
        c.push_back({.index_type = T::Label, .name = cell + "_frame", .parent = parent, .x = x, .y = y, .w = kAimCellSize,
                     .h = kAimCellSize, .image = "kuang_1", .visible = false});
        c.push_back({.index_type = T::Button, .name = cell + "_icon", .parent = parent, .x = x + 6, .y = y + 6,
                     .w = kAimCellSize - 12, .h = kAimCellSize - 12, .event_name = ui::UiEvent::MouseUp, .fun_index = tap,
                     .visible = false});
        c.push_back({.index_type = T::Label, .name = cell + "_name", .parent = parent, .x = x - 15, .y = y + kAimCellSize - 28,
                     .w = kAimCellSize + 30, .h = 24, .title = "", .font = "ht_18_cc_stroke_ublack", .color = "white",
                     .visible = false, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = cell + "_count", .parent = parent, .x = x, .y = y + kAimCellSize - 26,
                     .w = kAimCellSize - 4, .h = 24, .title = "", .font = "ht_18_rc_stroke_ublack", .color = "white",
                     .visible = false, .touchPassThrough = true});
        c.push_back({.index_type = T::RichDisplayer, .name = cell + "_rich", .parent = parent, .x = x - 15, .y = y,
                     .w = kAimCellSize + 30, .h = kAimCellSize, .visible = false, .touchPassThrough = true});
    }
}

// Leaves the name and count where they are, because fillCells places those from the frame's
// position. It therefore has to run before fillCells.
void moveAimCells(BaseWnd& w, const std::string& prefix, float y) {
    for (int i = 1; i <= SevenDayAimFrame::kCells; ++i) {
        const std::string cell = aimCellName(prefix, i);
        const float x = kAimCellX + static_cast<float>(i - 1) * kAimCellStep;
        w.elem(cell + "_frame")->setPos(x, y);
        w.elem(cell + "_icon")->setPos(x + 6, y + 6);
        w.elem(cell + "_rich")->setPos(x - 15, y);
    }
}
}  // namespace

WindowDesc SevenDayAimFrame::describe() {
    // Holds the fixed controls. Goal rows are missing here since their number depends on the
    // records; makeRow adds them on demand.
    std::vector<ElemInfo> c;
    for (int d = 1; d <= 7; ++d) {
        // Seven buttons 88 apart from x = 12: the last begins at 540 and ends at 620.
        c.push_back({.index_type = T::Button, .name = dayButton(d), .x = 12 + static_cast<float>(d - 1) * 88, .y = kDayY,
                     .w = 80, .h = 80, .title = std::to_string(d), .font = "ht_28_cc_stroke_ublack", .color = "white",
                     .image = "icon_day_1", .event_name = ui::UiEvent::MouseUp, .fun_index = &SevenDayAimFrame::onDayClick});
        c.push_back({.index_type = T::Label, .name = dayButton(d) + "_tips", .parent = dayButton(d), .x = 47, .y = 0,
                     .w = 33, .h = 33, .title = "", .image = "TanHao2", .visible = false, .touchPassThrough = true});
    }
    for (int kind = 1; kind <= 2; ++kind) {
        const std::string tab = tabButton(kind);
        c.push_back({.index_type = T::Button, .name = tab, .x = 20 + static_cast<float>(kind - 1) * 190, .y = 175, .w = 180,
                     .h = 66, .titleKey = aimKindOf(kind).tabTitle, .font = "ht_24_lc_stroke_ublack", .color = "darksalmon",
                     .image = "qiRiRenWu_tab", .event_name = ui::UiEvent::MouseUp, .fun_index = &SevenDayAimFrame::onTabClick});
        c.push_back({.index_type = T::Label, .name = tab + "_icon", .parent = tab, .x = 110, .y = 5, .w = 56, .h = 56,
                     .image = aimKindOf(kind).defaultIcon, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = tab + "_tips", .parent = tab, .x = 147, .y = 0, .w = 33, .h = 33,
                     .title = "", .image = "TanHao2", .visible = false, .touchPassThrough = true});
    }
    // The stone button: its turning background, its icon and the bar of fragments held.
    c.push_back({.index_type = T::Button, .name = "stone_btn", .x = 430, .y = 160, .w = 190, .h = 86,
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &SevenDayAimFrame::onClickStoneBtn});
    // The parts inside stone_btn pass touches through, so a tap on the icon or bar still reaches
    // the button.
    c.push_back({.index_type = T::Label, .name = "stone_bg", .parent = "stone_btn", .x = 0, .y = 0, .w = 86, .h = 86,
                 .image = "qiRiRenWu_bg2", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = "stone_icon", .parent = "stone_btn", .x = 13, .y = 13, .w = 60, .h = 60,
                 .image = "qiRiRenWu_icon3", .touchPassThrough = true});
    c.push_back({.index_type = T::ImageBox, .name = "stone_bar", .parent = "stone_btn", .x = 88, .y = 48, .w = 100, .h = 20,
                 .touchPassThrough = true});
    // Shown for kind 2 alone, by updateSupperStoneInfo.
    c.push_back({.index_type = T::Label, .name = "stone_overlay", .parent = "stone_btn", .x = 88, .y = 48, .w = 100, .h = 20,
                 .image = "qiRiRenWu_loading2", .visible = false, .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = "stone_label", .parent = "stone_btn", .x = 88, .y = 14, .w = 100, .h = 30,
                 .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true});
    c.push_back({.index_type = T::AnimBox, .name = "stone_glow", .parent = "stone_btn", .x = 0, .y = 0, .w = 86, .h = 86,
                 .anim_name = "guideFang", .visible = false, .touchPassThrough = true});
    c.push_back({.index_type = T::ScrollWidget, .name = kAimList, .x = 20, .y = kAimListY, .w = kRowW, .h = kAimListH});
    // The completion panel over the foot of the list, and the all-done panel in the list's place.
    c.push_back({.index_type = T::Window, .name = "finish_panel", .x = 20, .y = kAimListY + kAimListH - kListFoot - 40, .w = kRowW,
                 .h = kListFoot + 40});
    c.push_back({.index_type = T::Label, .name = "finish_bg", .parent = "finish_panel", .x = 0, .y = 0, .w = kRowW,
                 .h = kListFoot + 40, .scale_image = "tips_xinXiDi"});
    c.push_back({.index_type = T::Label, .name = "finish_title", .parent = "finish_panel", .x = 10, .y = 5, .w = 380, .h = 30,
                 .title = "", .font = "ht_24_lc", .color = "navajowhite"});
    c.push_back({.index_type = T::Label, .name = "finish_count", .parent = "finish_panel", .x = 390, .y = 5, .w = 200,
                 .h = 30, .title = "", .font = "ht_22_rc", .color = "red"});
    addAimCells(c, "finish_panel", "finish", 45, &SevenDayAimFrame::onClickCell);
    c.push_back({.index_type = T::Button, .name = "finish_btn", .parent = "finish_panel", .x = 450, .y = 65, .w = 130,
                 .h = 60, .titleKey = "LINGQU", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7", .event_name = ui::UiEvent::MouseUp, .fun_index = &SevenDayAimFrame::onClickFinish});
    c.push_back({.index_type = T::Window, .name = "done_panel", .x = 20, .y = kAimListY + 120, .w = kRowW, .h = 300,
                 .visible = false});
    c.push_back({.index_type = T::Label, .name = "done_image", .parent = "done_panel", .x = 200, .y = 0, .w = 200, .h = 160,
                 .image = "icon_goodjob"});
    c.push_back({.index_type = T::Label, .name = "done_text1", .parent = "done_panel", .x = 0, .y = 170, .w = kRowW,
                 .h = 36, .titleKey = "SEVEN_DAY_AIM_CONTENT8", .font = "ht_28_cc", .color = "lime"});
    c.push_back({.index_type = T::Label, .name = "done_text2", .parent = "done_panel", .x = 0, .y = 215, .w = kRowW,
                 .h = 30, .titleKey = "SEVEN_DAY_AIM_CONTENT9", .font = "ht_22_cc", .color = "navajowhite"});
    c.push_back({.index_type = T::Label, .name = "time_icon", .x = 30, .y = kAimListY + kAimListH + 8, .w = 40, .h = 40,
                 .image = "tanHao"});
    c.push_back({.index_type = T::RichDisplayer, .name = "time_text", .x = 75, .y = kAimListY + kAimListH + 12, .w = 540,
                 .h = 36, .touchPassThrough = true});
    return {.path = "Activity/Welfare/SevenDayAimFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .init = true,
            .controls = std::move(c), .madeInCode = {}};
}

void SevenDayAimFrame::init(Args& args) {
    BaseWnd::init(args);
    // Records are reset here rather than in onShow, since the reminder dot needs them while the
    // window is closed.
    savePrizeInfo.clear();
    saveDailyPrizeInfo.clear();
    curShowAimType = 1;
    // These two handlers stay for the window's whole life, so that records are requested at login
    // and dropped at the end of the game state without the window being opened.
    RegisterEvent(EventDefine::PLAYER_CREAT_TIME, &SevenDayAimFrame::onLoginQuery, this);
    RegisterEvent(EventDefine::PRECEDURE_DEACTIVE, &SevenDayAimFrame::onStateEnd, this);
}

void SevenDayAimFrame::destory() {
    UnRegisterEvent(EventDefine::PLAYER_CREAT_TIME, &SevenDayAimFrame::onLoginQuery, this);
    UnRegisterEvent(EventDefine::PRECEDURE_DEACTIVE, &SevenDayAimFrame::onStateEnd, this);
    // Stops the tick before the base teardown, so that updateTime is not called on a destroyed
    // window.
    stopTick();
    BaseWnd::destory();
}

// ---- life

void SevenDayAimFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // The image set is loaded once; finding one of its images means that an earlier load has done
    // it.
    if (!ui.images().has("qiRiRenWu_bg3")) ui.images().loadFile("ui/seven_day.xml");
    // This assignment replaces mElemList, so it has to come before createControls; the elem
    // lookups further down need the controls made there.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("SEVEN_DAY_AIM_CONTENT1"));
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &SevenDayAimFrame::onReturn, this);
    if (ui::Control* backTitle = mElemList["return_title"]) backTitle->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    // Anchoring at the centre makes the background spin in place instead of swinging around its
    // corner.
    elem("stone_bg")->setAnchor(0.5f, 0.5f);
    elem("stone_bg")->setTransformAboutAnchor(true);
    // A single action kept until onUnLoad; onStoneTurned restarts it after a turn.
    stoneTurn_ = RotateAction::New(elem("stone_bg"), kStoneTurnMs, Value::record({{"angle", 360.0}}),
                                   &SevenDayAimFrame::onStoneTurned, this);
}

void SevenDayAimFrame::onUnLoad() {
    stopTick();
    // The window owns both actions. Clearing the pointers matters because onHide, remakeAction and
    // onStoneTurned test them before use.
    if (frameAction_) Delete(frameAction_);
    frameAction_ = nullptr;
    if (stoneTurn_) Delete(stoneTurn_);
    stoneTurn_ = nullptr;
    // The rows go with the window's controls, so the next load has to make them again; a stale
    // count would make onUpdatePrizeInfo look up rows that are gone.
    madeRows = 0;
}

// Lets other code call the window by operation name. saveDayInfo takes its arguments by position:
// 1 the day, 2 the goal records, 3 the completion prizes claimed. Operations without a result
// answer true, and unknown names go to BaseWnd.
Value SevenDayAimFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "saveDayInfo")
        return saveDayInfo(args.get(1).toInteger(), args.get(2), args.get(3)), Value(true);
    if (operation == "getShowTips") return getShowTips();
    if (operation == "OnClickClose") return OnClickClose(), Value(true);
    if (operation == "setFrameAction") return setFrameAction(ui::controlOf(args)), Value(true);
    return BaseWnd::layerCall(operation, args);
}

// Seconds left of the period, counted from the role's creation on the server clock. Zero or less
// means it is over, and callers test for that first.
int64_t SevenDayAimFrame::timeLeft() { return kPeriod - (GetServerTime() - RoleSystem::getInstance()->getRoleCreateTime()); }

int SevenDayAimFrame::dayOfTimeLeft(int64_t left) {
    // Whole days left are subtracted from 7: two and a half days left gives 7 - 2 = 5, and less
    // than one day gives 7. Exactly seven days left would give 0, which the clamp raises to 1.
    const int64_t day = 7 - left / kDay;
    return static_cast<int>(std::clamp<int64_t>(day, 1, 7));
}

void SevenDayAimFrame::onShow() {
    RegisterEvent(EventDefine::SEVEN_DAY_PRIZE_INFO, &SevenDayAimFrame::onUpdatePrizeInfo, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &SevenDayAimFrame::onItemUpdate, this);
    const int64_t left = timeLeft();
    if (left <= 0) return hideWnd();
    // The window opens on today's goals and the first tab, whatever was shown before.
    curDayIndex = dayOfTimeLeft(left);
    curShowDayIndex = curDayIndex;
    // Rows from an earlier showing may still be on screen until the next redraw. With these maps
    // empty, a click on one finds nothing and does nothing.
    rowGoals.clear();
    rowJumps.clear();
    cellItems.clear();
    curShowAimType = 1;
    stopTick();
    // If the first tick hides the window inside setTimer, the stopTick in onHide still sees the
    // old timer value of 0. The visibility check that follows therefore kills the timer just
    // stored.
    timer = Timer::getInstance()->setTimer(&SevenDayAimFrame::updateTime, this, 1000, true);
    // The first tick may have closed the window already (a run mode other than normal).
    if (!mVisible) return stopTick();
    // Made anew at each showing, because saveActionWindow may have changed since the last one.
    remakeAction();
    updateSupperStoneInfo();
    // Sends the request for the shown day; the list itself is redrawn when SEVEN_DAY_PRIZE_INFO
    // arrives.
    refreshDays();
    if (frameAction_) frameAction_->showAction();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    setTabLooks();
}

void SevenDayAimFrame::onHide() {
    // The counterpart of the two registrations in onShow; the ones made in init stay.
    UnRegisterEvent(EventDefine::SEVEN_DAY_PRIZE_INFO, &SevenDayAimFrame::onUpdatePrizeInfo, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &SevenDayAimFrame::onItemUpdate, this);
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    if (frameAction_) frameAction_->stop();
    if (stoneTurn_) stoneTurn_->stop();
    stopTick();
}

void SevenDayAimFrame::stopTick() {
    // May be called repeatedly: with timer at 0 it does nothing, and a timer that has already
    // ended is not killed again.
    if (timer && Timer::getInstance()->isRunning(timer)) Timer::getInstance()->killTimer(timer);
    timer = 0;
}

void SevenDayAimFrame::remakeAction() {
    if (frameAction_) Delete(frameAction_);
    // The window grows out of the control given to setFrameAction, or out of the chat button when
    // there is none. hideWnd is passed as the action's callback, so OnClickClose can start the
    // closing animation and leave the hiding to it.
    if (ui::Control* origin = dynamic_cast<ui::Control*>(saveActionWindow.get()))
        frameAction_ = FrameExplodeAction::New(mRootFrame, origin, Value(), {}, &BaseWnd::hideWnd, this);
    else
        frameAction_ = FrameExplodeAction::New(mRootFrame, std::string(kChatButton), Value(), {}, &BaseWnd::hideWnd, this);
}

void SevenDayAimFrame::OnClickClose(const Value&) {
    // Plays the closing animation when there is one and the window is visible; otherwise it hides
    // at once.
    if (frameAction_ && mVisible) frameAction_->hideAction();
    else hideWnd();
}

void SevenDayAimFrame::onReturn(const Value&) { OnClickClose(); }

// ---- the records and the reminders

void SevenDayAimFrame::setFrameAction(ui::Control* wnd) { saveActionWindow = ObjectRef(wnd); }

void SevenDayAimFrame::saveDayInfo(int64_t dayIndex, const Value& prizeInfo, const Value& DailyPrizeInfo) {
    // Anything that is not a table becomes an empty one. Both maps are written together, so a day
    // found in savePrizeInfo also has an entry in saveDailyPrizeInfo.
    savePrizeInfo[dayIndex] = prizeInfo.isTable() ? prizeInfo : Value::table();
    saveDailyPrizeInfo[dayIndex] = DailyPrizeInfo.isTable() ? DailyPrizeInfo : Value::table();
    // Updates the dot on the outside button as soon as records arrive, without waiting for the
    // window to open.
    const Value tips = getShowTips();
    updatePushIconTips(tips.isTable() && !tips.tablePtr()->empty());
}

Value SevenDayAimFrame::getShowTips() const {
    // The result has a true entry for each day with something to claim and no entry for the
    // others, so callers test for nil or for an empty table.
    Value set = Value::table();
    for (const auto& [day, goals] : savePrizeInfo) {
        const Table* t = goals.tablePtr();
        if (!t) continue;
        bool toClaim = false, allFinished = true;
        for (const auto& [index, g] : *t) {
            // In a goal record, 1 and 2 are progress and target, 3 is the finished flag and 4 the
            // claimed flag. A record of 5, 5, 1, 0 is finished but unclaimed and marks its day.
            const int64_t finished = g.get(3).toInteger(), claimed = g.get(4).toInteger();
            if (finished == 1 && claimed != 1) toClaim = true;
            if (finished != 1) allFinished = false;
        }
        const auto claims = saveDailyPrizeInfo.find(day);
        // A completion prize is open while the day's claims hold no value under the kind shown.
        const bool prizeOpen = claims != saveDailyPrizeInfo.end() && claims->second.isTable() &&
                               claims->second.get(static_cast<int64_t>(curShowAimType)).isNil();
        if (toClaim || (allFinished && prizeOpen)) set.set(day, true);
    }
    return set;
}

void SevenDayAimFrame::updatePushIconTips(bool visible) {
    // The button and its dot are looked up below the control given to setFrameAction; if one of
    // them is missing, nothing happens.
    ui::Control* slot = dynamic_cast<ui::Control*>(saveActionWindow.get());
    if (!slot) return;
    ui::Control* button = slot->findChild("sevenDay_btn");
    ui::Control* dot = button ? button->findChild("btnTips") : nullptr;
    if (dot) dot->setVisible(visible);
}

void SevenDayAimFrame::onLoginQuery(const Value&) {
    if (GetHeroPropertyInfo().isNil()) return;
    const int64_t left = timeLeft();
    if (left <= 0) return;
    // Requests day 1 up to today, since earlier days may still hold unclaimed prizes. With four
    // and a half days left, 7 - 4 = 3, so days 1, 2 and 3 are asked for.
    const int64_t last = 7 - left / kDay;
    for (int64_t day = 1; day <= last; ++day) sendSevenDayPrizeInfo(day, true);
}

void SevenDayAimFrame::onStateEnd(const Value& args) {
    // Reacts to the end of the game state alone. Dropping the records keeps one session's
    // reminders out of the next; onLoginQuery requests them again.
    if (args.get("state").toInteger() != PRECEDURE_GAME) return;
    savePrizeInfo.clear();
    saveDailyPrizeInfo.clear();
}

// ---- the day strip and the tabs

void SevenDayAimFrame::refreshDays(int day) {
    // A positive day becomes the shown one; 0 or less keeps the current one, which updateTime
    // relies on when the day changes.
    if (day > 0) curShowDayIndex = day;
    for (int d = 1; d <= 7; ++d) {
        ui::Control* b = elem(dayButton(d));
        // Days up to today and later days get different images, and the shown day's button is
        // moved to kShownDayY to set it apart.
        b->setImage(d <= curDayIndex ? "icon_day_1" : "icon_day_2");
        b->setPos(b->x(), d == curShowDayIndex ? kShownDayY : kDayY);
    }
    sendSevenDayPrizeInfo(curShowDayIndex, true);
}

void SevenDayAimFrame::onDayClick(const Value& args) {
    const std::optional<int> day = ui_util::NameEndNumber(args.get("name").toString());
    // Clicking the day already shown sends no new request. Later days are accepted too;
    // updateOneAimWnd disables their unfinished goals.
    if (!day || *day < 1 || *day > 7 || *day == curShowDayIndex) return;
    refreshDays(*day);
}

void SevenDayAimFrame::onTabClick(const Value& args) {
    const std::optional<int> kind = ui_util::NameEndNumber(args.get("name").toString());
    if (!kind || (*kind != 1 && *kind != 2) || *kind == curShowAimType) return;
    // Needs no request, because a day's records cover both kinds. The kind is set first, since the
    // three calls below read it.
    curShowAimType = *kind;
    updateSupperStoneInfo();
    onUpdatePrizeInfo();
    setTabLooks();
}

void SevenDayAimFrame::setTabLooks() {
    for (int kind = 1; kind <= 2; ++kind) {
        const bool shown = kind == curShowAimType;
        ui::Control* tab = elem(tabButton(kind));
        tab->setVisible(true);
        tab->setTitleColor(ui::colorByName(shown ? "oldlace" : "darksalmon"));
        tab->setFont(shown ? "ht_24_lc_stroke_saddlebrown" : "ht_24_lc_stroke_ublack");
        elem(tabButton(kind) + "_icon")->setImage(shown ? aimKindOf(kind).pressedIcon : aimKindOf(kind).defaultIcon);
    }
}

// ---- the goal list

void SevenDayAimFrame::onUpdatePrizeInfo(const Value&) {
    // Rows are kept and reused between redraws, so they are hidden first and shown again as they
    // are filled.
    for (int k = 1; k <= madeRows; ++k) elem(aimRowName(k))->setVisible(false);
    for (int kind = 1; kind <= 2; ++kind) elem(tabButton(kind) + "_tips")->setVisible(false);
    // Keyed by row number and cell name, which stand for other goals after a redraw; a leftover
    // entry would send a claim or jump for the wrong goal.
    rowGoals.clear();
    rowJumps.clear();
    cellItems.clear();
    const auto records = savePrizeInfo.find(curShowDayIndex);
    if (records == savePrizeInfo.end()) return;
    // State of the completion prize: 1 while a goal of this kind is unfinished, 2 when it can be
    // claimed, 3 once it has been claimed.
    int status = 2;
    dailyTotalAimCount = 0;
    dailyFinishAimCount = 0;
    struct Listed {
        int64_t index;
        Value row;
        Value record;
    };
    std::vector<Listed> listed;
    const Value day = GetDataTable("SevenDayDetailPrizeConfig").get(static_cast<int64_t>(curShowDayIndex));
    for (const Value& row : pay_rewards::RowsInKeyOrder(day)) {
        // Column 2 of the config row is the goal's index, which is also its key in the day's
        // records. Goals without a record are skipped.
        const int64_t index = row.get(2).toInteger();
        const Value record = records->second.get(index);
        if (!record.isTable()) continue;
        const int64_t finished = record.get(3).toInteger(), claimed = record.get(4).toInteger();
        const int64_t kind = row.get("pType").toInteger();
        // Set before the filter on kind below, so that the tab not shown gets its dot as well.
        if (finished == 1 && claimed != 1 && (kind == 1 || kind == 2)) elem(tabButton(static_cast<int>(kind)) + "_tips")->setVisible(true);
        if (kind != curShowAimType) continue;
        if (finished == 0) status = 1;
        if (finished == 1) ++dailyFinishAimCount;
        ++dailyTotalAimCount;
        // Claimed goals leave the list but stay in the counts. With five goals, two claimed, one
        // finished and two unfinished, three rows are listed, the count reads 3/5 and status is 1.
        if (!(finished == 1 && claimed == 1)) listed.push_back({index, row, record});
    }
    // Finished goals come first so that claims are at the top. They compare as equal, and the
    // stable sort keeps their table order; unfinished ones follow by index. Goals 1, 2, 3, 4 with
    // 2 and 4 finished become 2, 4, 1, 3.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        const bool fa = a.record.get(3).toInteger() == 1, fb = b.record.get(3).toInteger() == 1;
        if (fa != fb) return fa;
        return !fa && a.index < b.index;
    });
    float bottom = 0;
    for (size_t n = 0; n < listed.size(); ++n) {
        const int k = static_cast<int>(n) + 1;
        // k grows by one per pass, so at most the row right after madeRows is missing and row
        // numbers stay without gaps.
        if (k > madeRows) makeRow(k);
        const Listed& goal = listed[n];
        rowGoals[k] = goal.index;
        const Value key = goal.row.get("fastTpye");
        // Has to be stored before updateOneAimWnd, which checks rowJumps to choose between the go
        // button and the disabled one.
        if (key.isText() && !key.text().empty()) rowJumps[k] = {key.text(), goal.row.get("param")};
        updateOneAimWnd(k, Value::record({{"read", goal.row.get("read")},
                                          {"tips", goal.row.get("tips")},
                                          {"index", goal.index},
                                          {"record", goal.record},
                                          {"prize", goal.row.get("prize")},
                                          {"fastTpye", key}}));
        ui::Control* row = elem(aimRowName(k));
        // Placed after updateOneAimWnd, because that sets the row's height, and the next row
        // starts from this one's bottom.
        row->setPos(0, bottom + kRowGap);
        row->setVisible(true);
        bottom = row->y() + row->height();
    }
    auto* list = elem<ui::ScrollArea>(kAimList);
    // The extra kListFoot gives room to scroll the last rows up from behind the completion panel.
    list->setContentSize(kRowW, bottom + kListFoot);
    list->scrollTo(0, 0);
    const bool kindClaimed = !saveDailyPrizeInfo[curShowDayIndex].get(static_cast<int64_t>(curShowAimType)).isNil();
    // A claimed completion prize overrides whatever the goals said.
    if (kindClaimed) status = 3;
    // The all-done panel takes the list's place, so it also requires that no goal is left to list.
    elem("done_panel")->setVisible(kindClaimed && listed.empty());
    updateAllFinishPrize(curShowDayIndex, status);
    const Value tips = getShowTips();
    for (int d = 1; d <= 7; ++d) elem(dayButton(d) + "_tips")->setVisible(!tips.get(static_cast<int64_t>(d)).isNil());
}

// Adds row k at the end and records it in madeRows; callers pass madeRows + 1. The row number is
// the first number in its controls' names, which onClickClaim and onClickGo depend on.
void SevenDayAimFrame::makeRow(int k) {
    const std::string row = aimRowName(k);
    std::vector<ElemInfo> c{
        {.index_type = T::Window, .name = row, .parent = kAimList, .x = 0, .y = 0, .w = kRowW, .h = kRowH},
        {.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "tips_wuPinTiao"},
        {.index_type = T::Label, .name = row + "_num", .parent = row, .x = 10, .y = 8, .w = 40, .h = 32, .title = "",
         .font = "ht_24_cc_stroke_ublack", .color = "white"},
        {.index_type = T::Label, .name = row + "_title", .parent = row, .x = 55, .y = 8, .w = 340, .h = 32, .title = "",
         .font = "ht_24_lc", .color = "saddlebrown"},
        {.index_type = T::Label, .name = row + "_progress", .parent = row, .x = 400, .y = 8, .w = 190, .h = 32,
         .title = "", .font = "ht_22_rc", .color = "red"},
        {.index_type = T::RichDisplayer, .name = row + "_tips", .parent = row, .x = 20, .y = 42, .w = 560, .h = 30},
        {.index_type = T::Label, .name = row + "_caption", .parent = row, .x = 15, .y = 100, .w = 80, .h = 30,
         .titleKey = "SEVEN_DAY_AIM_PRIZE", .font = "ht_20_lc", .color = "saddlebrown"},
    };
    addAimCells(c, row, row, 75, &SevenDayAimFrame::onClickCell);
    c.push_back({.index_type = T::Button, .name = row + "_claim", .parent = row, .x = 450, .y = 95, .w = 130, .h = 60,
                 .titleKey = "LINGQU", .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &SevenDayAimFrame::onClickClaim});
    // Shares the place of the claim button; updateOneAimWnd shows one of the two.
    c.push_back({.index_type = T::Button, .name = row + "_go", .parent = row, .x = 450, .y = 95, .w = 130, .h = 60,
                 .titleKey = "TASK_PANEL_QIANWANG", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu13_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &SevenDayAimFrame::onClickGo,
                 .visible = false});
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    madeRows = k;
}

void SevenDayAimFrame::updateOneAimWnd(int k, const Value& goal) {
    const std::string row = aimRowName(k);
    const Value record = goal.get("record");
    const bool finished = record.get(3).toInteger() == 1;
    const std::string tips = aimTextOr(goal.get("tips"));
    const bool hasTips = !tips.empty();
    // A goal without tips gets the short row, and what stands below the tips line moves up by 20:
    // the buttons from 95 to 75, the cells from 75 to 55.
    const float h = hasTips ? kRowH : kRowShortH, lift = hasTips ? 0 : 20;
    elem(row)->setSize(kRowW, h);
    elem(row + "_bg")->setSize(kRowW, h);
    elem(row + "_num")->setTitle(std::to_string(k));
    elem(row + "_title")->setTitle(aimTextOr(goal.get("read")));
    aimWriteRich(elem(row + "_tips"), tips, "ublack", "ht_20_lc");
    elem(row + "_tips")->setVisible(hasTips);
    ui::Control* progress = elem(row + "_progress");
    progress->setTitle(format(Localize_cns("SEVEN_DAY_AIM_CONTENT"), record.get(1).toInteger(), record.get(2).toInteger()));
    progress->setTitleColor(ui::colorByName(finished ? "lime" : "red"));

    ui::Control* claim = elem(row + "_claim");
    ui::Control* go = elem(row + "_go");
    claim->setPos(450, 95 - lift);
    go->setPos(450, 95 - lift);
    elem(row + "_caption")->setPos(15, 100 - lift);
    // Comes before fillCells below, which reads the frames' new positions to place names and
    // counts.
    moveAimCells(*this, row, 75 - lift);
    // A later day's goals count as reached when getSevenDayAllOpen says so.
    const bool reached = curShowDayIndex <= curDayIndex || FastJumpSystem::getInstance()->getSevenDayAllOpen();
    const bool hasJump = rowJumps.count(k) != 0;
    // Both buttons are hidden, then one branch shows one. The order sets the priority: a finished
    // goal can be claimed even on a later day, an unreached one is locked even if it has a jump,
    // and a goal without a jump gets a disabled claim button.
    claim->setVisible(false);
    go->setVisible(false);
    if (finished) {
        // A claimed goal is never listed: a finished one here can still be claimed.
        const bool claimed = record.get(4).toInteger() == 1;
        claim->setVisible(true);
        claim->setTitle(Localize_cns(claimed ? "YILINGQU" : "LINGQU"));
        claim->setEnabled(!claimed);
    } else if (!reached) {
        go->setVisible(true);
        go->setTitle(Localize_cns("SEVEN_DAY_FAST_JUMP_TIPS2"));
        go->setEnabled(false);
    } else if (hasJump) {
        go->setVisible(true);
        go->setTitle(Localize_cns("TASK_PANEL_QIANWANG"));
        go->setEnabled(true);
    } else {
        claim->setVisible(true);
        claim->setTitle(Localize_cns("TASK_PANEL_WEIWANCHENG"));
        claim->setEnabled(false);
    }
    fillCells(row, goal.get("prize"), "ublack");
}

void SevenDayAimFrame::fillCells(const std::string& prefix, const Value& rewards, const char* richColor) {
    for (int i = 1; i <= kCells; ++i) {
        const std::string cell = aimCellName(prefix, i);
        // Cells are reused, so parts of an earlier reward are hidden before the tuple is checked;
        // a cell without a tuple stays empty.
        for (const char* part : {"_frame", "_icon", "_name", "_count", "_rich"}) elem(cell + part)->setVisible(false);
        const Value tuple = aimNth(rewards, i);
        if (!tuple.isTable()) continue;
        const std::string kind = aimTextOr(tuple.get(1));
        if (kind == "item") {
            const int64_t entry = tuple.get(2).toInteger();
            const EntryImageName look = GetItemImageNameByEntryId(entry);
            // An item tuple holds "item", the entry, the count and optionally a quality, which
            // takes precedence over the item's own. If no frame image results, kuang_1 is used.
            const Value quality = !tuple.get(4).isNil() ? tuple.get(4) : look.quality;
            std::string frame = quality.isNil() ? std::string() : EquipQualityImage(static_cast<int>(quality.toInteger()));
            if (frame.empty()) frame = "kuang_1";
            elem(cell + "_frame")->setImage(frame);
            elem(cell + "_icon")->setImage(look.image);
            const Value name = ItemSystem::getInstance()->getItemTemplateInfo(entry).get("name");
            const bool named = name.isText() && !name.text().empty();
            elem(cell + "_name")->setTitle(named ? name.text() : std::string());
            const float x = elem(cell + "_frame")->x(), y = elem(cell + "_frame")->y();
            // The name sits at y + 80 - 46 = y + 34, and the count at y + 56 below it, or at y +
            // 60 when there is no name.
            elem(cell + "_name")->setPos(x - 15, y + kAimCellSize - 46);
            elem(cell + "_count")->setTitle("x" + std::to_string(tuple.get(3).toInteger()));
            // The count stands under the name when there is one, else lower in the cell.
            elem(cell + "_count")->setPos(x, y + kAimCellSize - (named ? 24.0f : 20.0f));
            for (const char* part : {"_frame", "_icon", "_count"}) elem(cell + part)->setVisible(true);
            elem(cell + "_name")->setVisible(named);
            // Keyed by the icon's control name, which is what onClickCell receives. Keeping the
            // quality lets the tip show the same one as the cell.
            cellItems[cell + "_icon"] = {entry, quality};
        } else {
            // Kinds other than item and rmb are written as coins. A tuple of "rmb" and 50 becomes
            // "#DIAMOND 50".
            const std::string text = (kind == "rmb" ? "#DIAMOND " : "#PRIZE_JINBI ") + tuple.get(2).toString();
            aimWriteRich(elem(cell + "_rich"), text, richColor, "ht_24_cc", ui::TEXT_CENTER | ui::TEXT_VCENTER);
            elem(cell + "_rich")->setVisible(true);
        }
    }
}

void SevenDayAimFrame::updateAllFinishPrize(int day, int status) {
    ui::Control* panel = elem("finish_panel");
    // Status 3 means that the prize has been claimed, so the panel gives up its place over the
    // list.
    if (status == 3) return panel->setVisible(false);
    panel->setVisible(true);
    // Today has its own wording; another day is named by its number.
    const std::string which =
        day == curDayIndex ? Localize_cns("SEVEN_DAY_AIM_CONTENT10") : Localize_cns("SEVEN_DAY_INDEX") + std::to_string(day);
    elem("finish_title")->setTitle(format(Localize_cns("SEVEN_DAY_AIM_CONTENT14"), which));
    ui::Control* count = elem("finish_count");
    count->setTitle(Localize_cns(aimKindOf(curShowAimType).countPrefix) + ":" + std::to_string(dailyFinishAimCount) + "/" +
                    std::to_string(dailyTotalAimCount));
    count->setTitleColor(ui::colorByName(dailyFinishAimCount < dailyTotalAimCount ? "red" : "lime"));
    ui::Control* button = elem("finish_btn");
    button->setTitle(Localize_cns(status == 1 ? "TASK_PANEL_WEIWANCHENG" : "LINGQU"));
    // Only status 2 enables the claim; status 1 shows the unfinished title on a disabled button.
    button->setEnabled(status == 2);
    // The config is looked up by day, then by kind, and column 3 of that row holds the rewards.
    const Value row = GetDataTable("SevenDayPrizeConfig").get(static_cast<int64_t>(day)).get(static_cast<int64_t>(curShowAimType));
    fillCells("finish", row.isTable() ? row.get(3) : Value(), "white");
}

// ---- claims, jumps and tips

void SevenDayAimFrame::onClickClaim(const Value& args) {
    const std::string name = args.get("name").toString();
    // Takes the first number in the name: atoi reads "12_claim" from "aim_row12_claim" and stops
    // at the underscore, giving row 12.
    const auto digits = name.find_first_of("0123456789");
    if (digits == std::string::npos) return;
    // The row number is a position in the sorted list, so the goal's own index has to come from
    // rowGoals.
    const auto goal = rowGoals.find(std::atoi(name.c_str() + digits));
    if (goal == rowGoals.end()) return;
    sendSevenDayGetPrize(1, goal->second, curShowDayIndex);
}

void SevenDayAimFrame::onClickFinish(const Value&) {
    // The first argument tells the two claims apart: 1 with a goal index, 2 with a kind for the
    // completion prize.
    sendSevenDayGetPrize(2, curShowAimType, curShowDayIndex);
}

void SevenDayAimFrame::onClickGo(const Value& args) {
    const std::string name = args.get("name").toString();
    const auto digits = name.find_first_of("0123456789");
    if (digits == std::string::npos) return;
    const auto jump = rowJumps.find(std::atoi(name.c_str() + digits));
    if (jump == rowJumps.end()) return;
    // The window closes when doFastJump answers false and stays open when it answers true.
    if (!FastJumpSystem::getInstance()->doFastJump(jump->second.first, jump->second.second)) OnClickClose();
}

void SevenDayAimFrame::onClickCell(const Value& args) {
    // Serves the goal rows and the completion panel alike, since their cell names differ by
    // prefix: "aim_row2_cell1_icon" and "finish_cell1_icon". Diamond and coin cells are not in the
    // map.
    const auto it = cellItems.find(args.get("name").toString());
    if (it == cellItems.end()) return;
    // A temporary item built from entry and quality, because the reward is not one the player
    // holds.
    ItemPtr preview = Item::New(Value::record({{"entry", it->second.first}, {"equip_quality", it->second.second}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"source", "shop"},
                                                           {"petInfo", Value()},
                                                           {"logicItem", Value(static_cast<Object*>(preview.get()))},
                                                           {"inorgeLocation", true}}));
}

// ---- the stone button

void SevenDayAimFrame::onItemUpdate(const Value& args) {
    const Item* item = Item::from(args.get("item"));
    if (!item) return;
    const int64_t entry = item->getProperty("entry").toInteger();
    // Redraws for the shown kind's fragment or for either stone. The other kind's fragment can be
    // ignored, because onTabClick reads the counts afresh.
    if (entry == supperStoneConfig[curShowAimType] || entry == 40039 || entry == 40043) updateSupperStoneInfo();
}

void SevenDayAimFrame::updateSupperStoneInfo() {
    const AimKind& kind = aimKindOf(curShowAimType);
    ItemSystem* items = ItemSystem::getInstance();
    elem("stone_bg")->setImage(kind.stoneBg);
    elem("stone_icon")->setImage(kind.stoneIcon);
    elem("stone_overlay")->setVisible(curShowAimType == 2);
    ui::Control* glow = elem("stone_glow");
    glow->setVisible(false);
    // Both are cleared first so that at most one is set afterwards; onClickStoneBtn uses them to
    // decide between using a stone and composing one.
    stoneItem = Value();
    fragmentItem = Value();
    // Stays 1 when a stone is held, which shows the bar full.
    double fraction = 1;
    // A stone in the packet takes precedence over fragments. If none is found there, the fragment
    // branch runs.
    Item* stone = items->ItemCount(kind.stone) > 0 ? items->getItemLogicInfoByEntry(kind.stone, storeOptions::PACKET) : nullptr;
    if (stone) {
        stoneItem = Value(static_cast<Object*>(stone));
        elem("stone_label")->setTitle(Localize_cns("USE"));
        glow->setVisible(true);
    } else {
        Item* stack = items->getItemLogicInfoByEntry(kind.fragment, storeOptions::PACKET);
        if (stack) fragmentItem = Value(static_cast<Object*>(stack));
        const int64_t needed = fragmentsPerStone(kind.fragment);
        // Counts the one stack found, which is also the stack that onCompose will use.
        const int64_t held = stack ? stack->getProperty("count").toInteger() : 0;
        glow->setVisible(needed > 0 && held >= needed);
        elem("stone_label")->setTitle(Localize_cns("SEVEN_DAY_AIM_CONTENT15") + std::to_string(held) + "/" + std::to_string(needed));
        // Capped at a full bar and guarded against division by 0: with 50 needed, 30 held gives
        // 0.6 and 70 held gives 1.
        fraction = needed > 0 ? static_cast<double>(std::min(held, needed)) / static_cast<double>(needed) : 0;
    }
    image_set::setBoxProgress(elem("stone_bar"), "qiRiRenWu_bg3", "qiRiRenWu_loading1", fraction);
    if (stoneTurn_ && mVisible) stoneTurn_->run();
}

void SevenDayAimFrame::onStoneTurned(Object*) {
    // The action ends after one turn, so running it again keeps the stone turning; once the window
    // is hidden, it is left at rest.
    if (stoneTurn_ && mVisible) stoneTurn_->run();
}

void SevenDayAimFrame::onClickStoneBtn(const Value&) {
    MsgSystem* msg = MsgSystem::getInstance();
    // A held stone is used after a confirmation. Its id travels as the dialog's user data and
    // comes back in DialogCallBack.
    if (Item* stone = Item::from(stoneItem)) {
        msg->ConfirmDialog(format(Localize_cns("ITEM_USE_TIPS"), stone->getRefProperty("name").toString()), this,
                           Value(stone->getId()));
        return;
    }
    Item* stack = Item::from(fragmentItem);
    const int64_t needed = fragmentsPerStone(aimKindOf(curShowAimType).fragment);
    // Without enough fragments for one stone, a hint is shown instead of the compose dialog.
    if (!stack || needed <= 0 || stack->getProperty("count").toInteger() < needed) {
        msg->ConfirmDialog_YES(Localize_cns("SEVEN_DAY_STONE_BTN_TIPS"));
        return;
    }
    auto* dialog = WngMrg::getInstance()->getWindow<DealItemFrame>("DealItemFrame");
    if (!dialog) return;
    // The callback captures nothing and gets the window back as owner, which is why it casts; the
    // number chosen in the dialog goes to onCompose.
    dialog->setItemAndCallback(
        fragmentItem, this, [](Object* owner, int n) { static_cast<SevenDayAimFrame*>(owner)->onCompose(n); },
        DealItemFrame::kComposeMaterial);
    dialog->showWnd();
}

void SevenDayAimFrame::DialogCallBack(bool result, const Value& userData) {
    // Declining sends nothing. On acceptance, userData is the id of the stone to use, one at a
    // time.
    if (!result) return;
    ItemSystem::getInstance()->sendItemUse(userData.toInteger(), 1);
}

void SevenDayAimFrame::onCompose(int stones) {
    // Looked up again because the item may have changed while the dialog was open.
    Item* stack = Item::from(fragmentItem);
    if (!stack) return;
    const int64_t needed = fragmentsPerStone(aimKindOf(curShowAimType).fragment);
    // The chosen number is in stones and the stack in fragments: two stones at 50 each need 100,
    // so a stack of 70 gets the tip and sends nothing.
    if (stones > 0 && stack->getProperty("count").toInteger() < needed * stones) {
        MsgSystem::getInstance()->AddTagTips(format(Localize_cns("HECHENGSHULIANG"), needed));
        return;
    }
    // Sends the number of fragments to use up, not the number of stones.
    ItemSystem::getInstance()->sendItemUse(stack->getId(), needed * stones);

}

// ---- the tick

void SevenDayAimFrame::updateTime(double) {
    const int64_t left = timeLeft();
    // Closes the window when the period ends while it is open, or when the game is not in normal
    // mode.
    if (left <= 0 || GAME_MODE != GAME_NORMAL) return hideWnd();
    // What remains of the current day, split below into hours, minutes and seconds: 3725 gives 1,
    // 2 and 5.
    const int64_t toNext = left % kDay;
    aimWriteRich(elem("time_text"),
              format(Localize_cns("SEVEN_DAY_AIM_CONTENT4"), toNext / 3600, toNext % 3600 / 60, toNext % 60) +
                  Localize_cns("SEVEN_DAY_AIM_CONTENT5"),
              "white", "ht_24_cc", ui::TEXT_CENTER | ui::TEXT_VCENTER);
    const int day = dayOfTimeLeft(left);
    // At a day change the strip is redrawn and the shown day requested again, but curShowDayIndex
    // stays, so the player is not moved away from the day being read.
    if (day != curDayIndex) {
        curDayIndex = day;
        refreshDays();
    }
}

}  // namespace rpg
