/*
 * Lays out and drives two festival popups that share one frame form and one way of sliding in and
 * out. Data enters through layerCall's "setInfo", which stores the numbers and then either shows
 * the window, whose onShow repaints, or repaints it directly. Menu taps take their exchange number
 * from the end of the button's name and send it with the festival's own op code. Sending changes
 * no stored count, so the display moves on with the next setInfo, except for the national day
 * clock, which counts on by itself.
 */
#include "game/ui/Activity/Recharge/FestivalFrames.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/messages/PromotionPanelMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// The column is centred in the frame, at x = (640 - 480) / 2 = 80.
constexpr float kW = 640, kH = 960, kButtonW = 378, kButtonH = 90, kMenuW = 480;

// What tells the two popups' frames apart.
struct FormLook {
    const char* lady;
    float menuH;
};
constexpr FormLook kMoonLook{"zqhd_bg2", 260};
constexpr FormLook kNationalLook{"gq_ditu_bg1", 320};
// Both menus start at y = 560 and the foot strip follows 10 points below the menu: at 830 for a
// menu of 260, at 890 for one of 320. With its height of 40 the strip still ends inside the
// 960-point frame.
constexpr float kPanelY = 380, kMenuY = 560;

// The shared frame form: the figure, the speech bubble, the content panel's foot strip, the button
// column and the return button; the panel itself is each popup's own.
void addForm(std::vector<ElemInfo>& c, const FormLook& look, EventHandler onReturn, const std::vector<ElemInfo>& panel,
             bool scrollingMenu = false) {
    // The list keeps every parent ahead of its children: dialog before dialogContent, and menuWnd
    // before the buttons that the callers append afterwards. Keep that order when adding controls.
    c.push_back({.index_type = T::Label, .name = "lady", .x = 0, .y = 60, .w = 300, .h = 420, .image = look.lady});
    c.push_back({.index_type = T::Label, .name = "dialog", .x = 300, .y = 100, .w = 320, .h = 160,
                 .scale_image = "zqhd_bg1"});
    c.push_back({.index_type = T::RichDisplayer, .name = "dialogContent", .parent = "dialog", .x = 20, .y = 20,
                 .w = 280, .h = 120});
    // The popup's own panel goes in before the strip, the menu and the return button, which share
    // its area of the frame.
    c.insert(c.end(), panel.begin(), panel.end());
    c.push_back({.index_type = T::Label, .name = "bottom", .x = 20, .y = kMenuY + look.menuH + 10, .w = 600, .h = 40,
                 .scale_image = "zqhd_ui_bg3"});
    c.push_back({.index_type = scrollingMenu ? T::ScrollWidget : T::Window, .name = "menuWnd", .x = (kW - kMenuW) / 2,
                 .y = kMenuY, .w = kMenuW, .h = look.menuH});
    c.push_back({.index_type = T::Button, .name = "return", .x = kW - 110, .y = 40, .w = 90, .h = 90,
                 .image = "liaoTianFanHui", .event_name = ui::UiEvent::MouseUp, .fun_index = onReturn});
}

// The number k at the end of the name is what onClickMenu reads back, so renaming the buttons
// breaks the taps. The button is centred in the column at x = (480 - 378) / 2 = 51.
ElemInfo menuButton(int k, float y, const std::string& titleKey, EventHandler onTap) {
    return {.index_type = T::Button, .name = "menu_" + std::to_string(k), .parent = "menuWnd",
            .x = (kMenuW - kButtonW) / 2, .y = y, .w = kButtonW, .h = kButtonH, .titleKey = titleKey,
            .font = "ht_28_cc_stroke_saddlebrown", .color = "white", .image = "tongYong_anNiu1",
            .event_name = ui::UiEvent::MouseUp, .fun_index = onTap};
}

// The shared part of both onLoad methods. The controls must be created before the speech text can
// be looked up and written. The slides get popShowWnd as their callback, and the return buttons
// later ask them to slide out instead of hiding the window directly.
void loadForm(BaseWnd& wnd, const char* speech, PetPopupSlides& slides) {
    wnd.mRootFrame->setSize(kW, kH);
    wnd.mRootFrame->setAlign(ui::Align::Center, 0, 0);
    wnd.mRootFrame->setLayer(ui::Layer::Top);
    wnd.createControls();
    if (auto* box = wnd.elem("dialogContent")) {
        WriteActivityText(box, Localize_cns(speech), "white", "ht_24_cc", true);
        if (auto* rich = dynamic_cast<ui::RichDisplayer*>(box)) rich->setDisplayFlags(ui::TEXT_HCENTER | ui::TEXT_VCENTER);
    }
    slides.make(wnd.mRootFrame, &wnd, &BaseWnd::popShowWnd);
}

// `fontsFixed`: the text's own tokens may not change the font.
void writeRich(BaseWnd& wnd, const char* name, const std::string& text, const char* color, const char* font,
               bool fontsFixed) {
    WriteActivityText(wnd.elem(name), text, color, font, fontsFixed);
}

// A local-time part ("%Y", "%m", "%d", "%H") of an instant.
std::string datePart(int64_t seconds, const char* part) { return formatLocalDate(seconds, part).value_or(""); }
}  // namespace

// ---- moon festival

WindowDesc MidAutumnFestivalFrame::describe() {
    // Builds the panel with the question, the counts and the request line, then the six exchange
    // buttons, whose texts wait for refreshFrame.
    std::vector<ElemInfo> c;
    addForm(c, kMoonLook, &MidAutumnFestivalFrame::onClickReturn,
            {
                {.index_type = T::Label, .name = "moonBg", .x = 20, .y = kPanelY, .w = 600, .h = 470,
                 .scale_image = "zqhd_ui_bg4"},
                {.index_type = T::Label, .name = "moon", .parent = "moonBg", .x = 460, .y = 6, .w = 130, .h = 130,
                 .image = "zqhd_bg3"},
                {.index_type = T::RichDisplayer, .name = "question", .parent = "moonBg", .x = 30, .y = 20, .w = 420,
                 .h = 40},
                {.index_type = T::RichDisplayer, .name = "count", .parent = "moonBg", .x = 30, .y = 64, .w = 540,
                 .h = 40},
                {.index_type = T::Label, .name = "ask", .parent = "moonBg", .x = 60, .y = 112, .w = 480, .h = 50,
                 .scale_image = "zqhd_ui_bg1"},
                {.index_type = T::Label, .name = "askInfo", .parent = "ask", .x = 0, .y = 0, .w = 480, .h = 50,
                 .titleKey = "HOW_MUCH_MOONCAKE_WILL_YOU_SEND_ME", .font = "ht_24_cc", .color = "ublack"},
                {.index_type = T::Label, .name = "leftDecorate", .parent = "moonBg", .x = 14, .y = 117, .w = 40,
                 .h = 40, .image = "zqhd_ui_bg1"},
                {.index_type = T::Label, .name = "rightDecorate", .parent = "moonBg", .x = 546, .y = 117, .w = 40,
                 .h = 40, .image = "zqhd_ui_bg1"},
            },
            true);
    // The six buttons stand one under the other, 90 apart, in a column of 260 points that scrolls.
    for (int k = 1; k <= kButtons; ++k) {
        // The title stays empty because the button's text is rich text with a token in it, which
        // the menuInfo control on top displays.
        ElemInfo b = menuButton(k, static_cast<float>(k - 1) * kButtonH, "", &MidAutumnFestivalFrame::onClickMenu);
        // Buttons start hidden; refreshFrame shows as many as there are exchanges.
        b.visible = false;
        b.overflow = true;
        c.push_back(b);
        // This control lies over the button, so touches must pass through it for the tap to reach
        // onClickMenu.
        c.push_back({.index_type = T::RichDisplayer, .name = "menuInfo_" + std::to_string(k), .parent = menuName(k),
                     .x = 0, .y = 20, .w = kButtonW, .h = 50, .touchPassThrough = true});
    }
    return {
        .path = "Activity/Recharge/MidAutumnFestivalFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = c,
    };
}

void MidAutumnFestivalFrame::onLoad() {
    loadForm(*this, "YOU_CAN_GET_GIFT", slides_);
    // Six buttons of 90 give a content height of 540, more than the 260 points visible, so the
    // column scrolls.
    if (auto* column = elem<ui::ScrollArea>("menuWnd")) column->setContentSize(kMenuW, kButtonH * kButtons);
}

// Forgetting the open questions makes DialogCallBack ignore an answer that arrives after the
// unload.
void MidAutumnFestivalFrame::onUnLoad() {
    slides_.drop();
    asked_.clear();
}

void MidAutumnFestivalFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refreshFrame();
}

void MidAutumnFestivalFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// Arguments count from 1: the exchanges, the overall count, the player's count and the cap. Other
// operations go to the base class.
Value MidAutumnFestivalFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "setInfo") return setInfo(args.get(1), args.get(2), args.get(3), args.get(4)), Value(true);
    return BaseWnd::layerCall(operation, args);
}

// A `records` that is not a table leaves the list empty, and refreshFrame then shows no button.
// The sort is stable, so records with equal indices keep the order they came in.
void MidAutumnFestivalFrame::setInfo(const Value& records, const Value& all, const Value& mine, const Value& cap) {
    info.clear();
    for (size_t i = 1; records.isTable() && i <= records.len(); ++i) info.push_back(records.get(static_cast<int64_t>(i)));
    std::stable_sort(info.begin(), info.end(),
                     [](const Value& a, const Value& b) { return a.get("index").toNumber() < b.get("index").toNumber(); });
    allCount = all.toInteger();
    myCount = mine.toInteger();
    maxCount = cap.toInteger();
    // showWnd leads to onShow, which refreshes, so a hidden window needs no refresh of its own
    // here.
    if (!isVisible()) showWnd();
    else refreshFrame();
}

// The menu buttons are used without a null check, so this may run only once loadForm has created
// the controls.
void MidAutumnFestivalFrame::refreshFrame() {
    writeRich(*this, "question", format(Localize_cns("THE_MOONCAKE_IS_HERE"), maxCount), "ublack", "ht_24_cc", true);
    writeRich(*this, "count", format(Localize_cns("MOON_CAKE_COUNT"), myCount, maxCount, allCount), "ublack", "ht_24_cc",
              false);
    for (int k = 1; k <= kButtons; ++k) elem(menuName(k))->setVisible(false);
    // Records beyond the sixth get no button; with four records, buttons 5 and 6 stay hidden.
    const int shown = std::min<int>(kButtons, static_cast<int>(info.size()));
    for (int k = 1; k <= shown; ++k) {
        // Button k shows the k-th record in sorted order, while onClickMenu searches for the
        // record whose index is k. The two agree as long as the indices run 1, 2, 3 and so on
        // without gaps.
        const Value& record = info[static_cast<size_t>(k) - 1];
        elem(menuName(k))->setVisible(true);
        const int64_t entry = record.get("entry").toInteger();
        // Each of these two entries has its own token, which is added after formatting; any other
        // entry gets an empty text.
        const char* token = entry == 40180 ? "#HUANG_YUE_BING" : entry == 40181 ? "#BING_PI_YUE_BING" : nullptr;
        std::string text;
        if (token) text = format(Localize_cns("SEND_MOONCAKE"), record.get("count")) + token;
        const std::string box = "menuInfo_" + std::to_string(k);
        writeRich(*this, box.c_str(), text, "white", "ht_28_cc_stroke_2_saddlebrown", true);
        if (auto* rich = elem<ui::RichDisplayer>(box)) rich->setDisplayFlags(ui::TEXT_HCENTER | ui::TEXT_VCENTER);
    }
}

// Finds the exchange by the tapped button's number and sends it, or asks first. A name without a
// number, or a number with no record, does nothing.
void MidAutumnFestivalFrame::onClickMenu(const Value& args) {
    const std::optional<int> k = ui_util::NameEndNumber(args.get("name").toString());
    if (!k) return;
    const auto it = std::find_if(info.begin(), info.end(), [&](const Value& r) { return r.get("index").toInteger() == *k; });
    if (it == info.end()) return;
    const int64_t count = it->get("count").toInteger();
    // Reaching the cap exactly needs no question: with a cap of 100 and 90 given, an exchange of
    // 10 goes straight out, while with 95 given it makes 105 and passes the first test. Both tests
    // must hold for the question to appear.
    if (count + myCount > maxCount && ItemSystem::getInstance()->ItemCount(it->get("entry")) > count) {
        // The dialog's user data names only the kind of question, so the exchange number waits in
        // this queue. It is added before the dialog opens, so that the answer finds it.
        asked_.push_back(*k);
        MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CONFIRM_SEND_MOONCAKE"), this,
                                                Value(ConfirmFrom::SEND_MOONCAKE));
        return;
    }
    sendExchange(*k);
}

// Matches answers to questions by order, the oldest first. The number is removed on a refusal too;
// otherwise the next answer would apply to the wrong exchange.
void MidAutumnFestivalFrame::DialogCallBack(bool result, const Value&) {
    if (asked_.empty()) return;
    const int k = asked_.front();
    asked_.pop_front();
    if (result) sendExchange(k);
}

void MidAutumnFestivalFrame::sendExchange(int index) { sendFestivalExchange(opCodes::C2G_FESTIVAL_MIDAUTUMN_EXCHANGE, index); }

// Starts the slide-out only; hiding the window is not done here.
void MidAutumnFestivalFrame::onClickReturn(const Value&) { slides_.slideOut(); }

// ---- national day

WindowDesc NationalDayFrame::describe() {
    // This panel starts 100 points higher than the moon festival's, at y = 280, to make room for
    // the rules and the period above the menu.
    std::vector<ElemInfo> c;
    addForm(c, kNationalLook, &NationalDayFrame::onClickReturn,
            {
                {.index_type = T::Label, .name = "ruleBg", .x = 20, .y = kPanelY - 100, .w = 600, .h = 570,
                 .scale_image = "zqhd_ui_bg4"},
                {.index_type = T::Label, .name = "ruleBg2", .parent = "ruleBg", .x = 20, .y = 20, .w = 560, .h = 160,
                 .scale_image = "gq_ui_bg2"},
                {.index_type = T::Label, .name = "ruleBox", .parent = "ruleBg2", .x = 10, .y = 10, .w = 540, .h = 140,
                 .scale_image = "gq_ditu_bg2"},
                {.index_type = T::RichDisplayer, .name = "rule", .parent = "ruleBox", .x = 10, .y = 10, .w = 470,
                 .h = 90},
                {.index_type = T::RichDisplayer, .name = "time", .parent = "ruleBox", .x = 10, .y = 104, .w = 520,
                 .h = 30},
                {.index_type = T::Button, .name = "ruleBtn", .parent = "ruleBox", .x = 484, .y = 10, .w = 50, .h = 50,
                 .image = "TKZTshuoMing", .event_name = ui::UiEvent::MouseUp, .fun_index = &NationalDayFrame::onClickRule},
            });
    // Each exchange takes 150 points: a state strip of 44, then the button from 50 to 140. The
    // second button ends at 290, inside the menu height of 320, so this menu does not scroll.
    for (int k = 1; k <= 2; ++k) {
        const float y = static_cast<float>(k - 1) * 150;
        const std::string strip = "stateBg_" + std::to_string(k);
        c.push_back({.index_type = T::Label, .name = strip, .parent = "menuWnd", .x = 0, .y = y, .w = kMenuW, .h = 44,
                     .scale_image = "gq_ui_bg1"});
        c.push_back({.index_type = T::RichDisplayer, .name = "state_" + std::to_string(k), .parent = strip, .x = 0,
                     .y = 4, .w = kMenuW, .h = 36});
        c.push_back(menuButton(k, y + 50, "NATIONAL_DAY_RULE_TITLE_" + std::to_string(k), &NationalDayFrame::onClickMenu));
    }
    return {
        .path = "Activity/Recharge/NationalDayFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = c,
    };
}

void NationalDayFrame::onLoad() {
    loadForm(*this, "DO_NOT_MISS_ME", slides_);
    if (auto* rule = elem<ui::RichDisplayer>("rule")) rule->setRowDistance(4);
    // The rules do not depend on setInfo, so they are written once here, while the period and the
    // two states are rewritten at each refresh.
    writeRich(*this, "rule", Localize_cns("NATIONAL_DAY_RULE_1") + Localize_cns("NATIONAL_DAY_RULE_2"), "ublack",
              "ht_24_cc", true);
}

// The timer stops first, because its tick calls back into this object and writes to its controls.
void NationalDayFrame::onUnLoad() {
    stopTimer();
    slides_.drop();
}

void NationalDayFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refreshFrame();
}

void NationalDayFrame::onHide() {
    slides_.hide();
    // The clock runs only while the popup shows; the refresh at the next show starts it again.
    stopTimer();
    BaseWnd::onHide();
}

Value NationalDayFrame::layerCall(const std::string& operation, const Value& args) {
    // The six numbers are the start, the end, the online seconds and their claimed state, then the
    // kills and theirs. The comma expression runs setInfo and returns true.
    if (operation == "setInfo")
        return setInfo(args.get(1).toInteger(), args.get(2).toInteger(), args.get(3).toInteger(), args.get(4).toInteger(),
                       args.get(5).toInteger(), args.get(6).toInteger()),
               Value(true);
    return BaseWnd::layerCall(operation, args);
}

// The online time passed in replaces the locally counted one, so each call also corrects the
// clock. While the popup shows, the running timer carries on from the new value.
void NationalDayFrame::setInfo(int64_t start, int64_t end, int64_t online, int64_t onlineClaimed, int64_t kills,
                               int64_t killsClaimed) {
    startTime = start;
    endTime = end;
    onLineTime = online;
    receiveOnLineAward = onlineClaimed;
    killCount = kills;
    receiveKillCount = killsClaimed;
    if (!isVisible()) showWnd();
    else refreshFrame();
}

// Kept apart from refreshFrame so that the tick rewrites only this line. The claimed note is added
// only when the state is exactly 1.
void NationalDayFrame::writeOnline() {
    const TransformText t = simple_transform_time(onLineTime).second;
    std::string text = format(Localize_cns("LEI_JI_ZAI_XIAN"), format(Localize_cns("ONLINE_TIME"), t.hours, t.mins, t.secs));
    if (receiveOnLineAward == 1) text += Localize_cns("YI_LING_QU");
    writeRich(*this, "state_1", text, "ublack", "ht_20_cc", false);
    if (auto* rich = elem<ui::RichDisplayer>("state_1")) rich->setDisplayFlags(ui::TEXT_HCENTER | ui::TEXT_VCENTER);
}

void NationalDayFrame::refreshFrame() {
    writeOnline();
    // Starts the clock only if none runs. A second timer from a repeated setInfo would make the
    // online time advance two seconds per second.
    if (!timer) timer = Timer::getInstance()->setTimer(&NationalDayFrame::onTick, this, kTickMs);
    writeRich(*this, "state_2", format(Localize_cns("HUN_DUN_JI_SHA"), killCount), "ublack", "ht_20_cc", false);
    if (auto* rich = elem<ui::RichDisplayer>("state_2")) rich->setDisplayFlags(ui::TEXT_HCENTER | ui::TEXT_VCENTER);
    // The start is written to the day and the end to the hour, both in local time; the two texts
    // are then joined into the period line.
    const std::string start = format(Localize_cns("NATIONAL_DAY_ACTIVITY_START"), datePart(startTime, "%Y"),
                                     datePart(startTime, "%m"), datePart(startTime, "%d"));
    const std::string end = format(Localize_cns("NATIONAL_DAY_ACTIVITY_END"), datePart(endTime, "%Y"),
                                   datePart(endTime, "%m"), datePart(endTime, "%d"), datePart(endTime, "%H"));
    writeRich(*this, "time", format(Localize_cns("NATIONAL_DAY_TIME"), start, end), "ublack", "ht_24_cc", false);
}

// Adds one second per call whatever time has really passed, which fits the timer's 1000 ms
// interval. A late tick is made good only by the next setInfo.
void NationalDayFrame::onTick(double) {
    ++onLineTime;
    writeOnline();
}

// Zero means that no timer runs, so a second call does nothing and refreshFrame can start a new
// one. Both onHide and onUnLoad rely on this.
void NationalDayFrame::stopTimer() {
    if (timer) Timer::getInstance()->killTimer(timer);
    timer = 0;
}

// The button number, 1 for the online time and 2 for the kills, is sent as the exchange index
// without a question first.
void NationalDayFrame::onClickMenu(const Value& args) {
    const std::optional<int> k = ui_util::NameEndNumber(args.get("name").toString());
    if (k) sendFestivalExchange(opCodes::C2G_FESTIVAL_NATIONALDAY_EXCHANGE, *k);
}

// The rules open in the shared explanation window, under the key "NationalDay"; if that window
// cannot be had, the tap does nothing.
void NationalDayFrame::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("NationalDay");
}

void NationalDayFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg
