/*
 * Turns the war's stage record into two status strips and decides which mode button may enter.
 * layerCall() leads to updateWnd() and refresh(), which either writes a fixed "in progress" line
 * or starts a one-second timer whose ticks rewrite the strip through writePanel(). Stages 1 and 2
 * mean that the elimination or the finals are running, while 3 and 4 mean that the same round can
 * be entered ahead of its start. The timers call back into this object, so they are stopped on
 * hide, on unload and before each repaint.
 */
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Common/UIChatViewer.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
using HubW = GlobalLegionFrame;
constexpr const char* kHubOrigin = "ActivityFrame/legionWarfareWnd/global_mode";
constexpr const char* kHubLead = "#GANTANHAO#stroke_24_lime ";

GlobalLegionActivity* hubWar() { return GetActivityAs<GlobalLegionActivity>(ActivityDefine::GlobalLegion); }

// A mode button and the status panel under it: a dark strip with one centred rich-text line.
void addHubMode(std::vector<ElemInfo>& c, const char* button, const char* caption, EventHandler handler, float y,
             const char* panel) {
    // The suffix ties three names together: panel "1" gives the text "rd1" inside the strip
    // "rd1_bg". writePanel() and refresh() look them up by these names.
    const std::string rd = std::string("rd") + panel;
    c.push_back({.index_type = T::Button, .name = button, .x = 170, .y = y, .w = 300, .h = 110, .image = caption,
                 .event_name = E::MouseUp, .fun_index = std::move(handler)});
    // The strip starts 118 below the button's top, 8 under its 110 high picture. For the upper
    // button at 230 that is 348, and even the two-line height ends at 418, clear of the lower
    // button at 450.
    c.push_back({.index_type = T::Label, .name = rd + "_bg", .x = (DESIGN_WIDTH - HubW::kStripW) / 2, .y = y + 118,
                 .w = HubW::kStripW, .h = HubW::kOneLineH, .scale_image = "tongYong_heiTiao", .touchPassThrough = true});
    c.push_back({.index_type = T::RichDisplayer, .name = rd, .parent = rd + "_bg", .x = 0, .y = 0, .w = HubW::kStripW,
                 .h = HubW::kTwoLinesH, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true,
                 .overflow = true});
}
}  // namespace

WindowDesc GlobalLegionFrame::describe() {
    std::vector<ElemInfo> c = {{.index_type = T::Label, .name = "map_bg", .x = 0, .y = 85, .w = DESIGN_WIDTH,
                                .h = 760, .image = "kuaFUjunTuanDitu2", .touchPassThrough = true}};
    addHubMode(c, "btn_guanjun", "kuaFujunTuan_bt2", &HubW::onClickGuanjun, 230, "1");
    addHubMode(c, "btn_taotai", "kuaFujunTuan_bt3", &HubW::onClickTaotai, 450, "2");
    c.push_back({.index_type = T::Button, .name = "btn_jincheng", .x = 220, .y = 690, .w = 200, .h = 80,
                 .titleKey = "GLOBAL_JUNTUAN_JINCHENG", .font = "ht_26_cc_stroke_ublack",
                 .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                 .fun_index = &HubW::onClickJincheng});
    c.push_back({.index_type = T::ImageBox, .name = "btn_jincheng_icon", .parent = "btn_jincheng", .x = 5, .y = 10,
                 .w = 60, .h = 60, .image = "AnNiu_mingDang", .touchPassThrough = true});
    return {.path = "Activity/Global/LegionWarfare/GlobalLegionFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title"}};
}

void GlobalLegionFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GLOBAL_JUNTUAN_TITLE"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"]) {
        // Only the height is changed; the x position stays as the template set it.
        back->setPos(back->x(), kReturnY);
        ui_util::SubscribeEvent(back, E::MouseUp, &GlobalLegionFrame::onClickReturn, this);
    }
    createControls();
    // Needs the controls made just above. Both strips get a zero countdown so that they hold a
    // line before the first stage record is painted.
    for (const char* panel : {"1", "2"})
        writePanel(panel, kHubLead + Localize_cns("GLOBAL_KAISHIDAOJISHI") + " 00:00:00", false);
    chat_ = UIChatViewer::New(this, mRootFrame, mElemList, 5, 80);
    // Given hideWnd as its callback, so the handlers that call hideAction() do not hide the window
    // themselves.
    explode_ = FrameExplodeAction::New(mRootFrame, std::string(kHubOrigin), Value(), {}, &BaseWnd::hideWnd, this);
}

void GlobalLegionFrame::onUnLoad() {
    // The timers go first, because their callbacks use this object and its controls. The pointers
    // are cleared after deletion since the other methods test them before use.
    killTicks();
    if (explode_) Delete(explode_);
    explode_ = nullptr;
    if (chat_) Delete(chat_);
    chat_ = nullptr;
}

void GlobalLegionFrame::onShow() {
    // No countdown is started here: after a hide both timers are dead, and the strips keep their
    // last text until the next updateWnd().
    BaseWnd::onShow();
    if (chat_) chat_->setVisible(true);
}

void GlobalLegionFrame::onHide() {
    killTicks();
    if (explode_) explode_->stop();
    if (chat_) chat_->setVisible(false);
    BaseWnd::onHide();
}

Value GlobalLegionFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "updateWnd") return BaseWnd::layerCall(operation, args);
    // The operation reports true even when the window is hidden and nothing was painted.
    updateWnd();
    return Value(true);
}

void GlobalLegionFrame::updateWnd() {
    // Without this test a stage record arriving after the hide would start timers again that
    // onHide() has just stopped.
    if (isVisible()) refresh();
}

void GlobalLegionFrame::killTicks() {
    // Setting the id to 0 marks the countdown as stopped, so calling this twice in a row does no
    // harm.
    for (int* id : {&timerList_.tick1, &timerList_.tick2}) {
        if (*id) Timer::getInstance()->killTimer(*id);
        *id = 0;
    }
}

void GlobalLegionFrame::refresh() {
    GlobalLegionActivity* war = hubWar();
    const Value info = war ? war->getGlobalInfo() : Value();
    // With no record the strips and any running countdowns are left untouched.
    if (!info.isTable()) return;
    // Hiding the background hides its child text too. A strip comes back only through
    // writePanel(), so a round that is neither running nor ahead shows no line.
    for (const char* panel : {"rd1_bg", "rd2_bg"})
        if (ui::Control* c = elem(panel)) c->setVisible(false);
    const int64_t now = GetServerTime();
    // The old timers must stop before new ids are stored, or a repeated update would leave timers
    // running that no id can reach.
    killTicks();
    const int64_t stage = info.get("globalStage").toInteger();
    const int64_t juesai = info.get("juesaiStart").toInteger(), taotai = info.get("taotaiStart").toInteger();
    // In these stages both countdowns may run side by side. In stage 3, for example, the
    // elimination strip counts down with the "may enter" line, while the finals strip counts down
    // without it.
    const bool countingStage = stage == 0 || stage == 3 || stage == 4;
    // The finals line.
    if (stage == 2) {
        writePanel("1", kHubLead + Localize_cns("WARFARE_BISAIJINXINGZHONG"), false);
    } else if (countingStage && now < juesai) {
        // The end time and the entry flag are set before the timer starts, because the first tick
        // already reads them.
        juesaiEnd_ = juesai, juesaiEnter_ = stage == 4;
        timerList_.tick1 = Timer::getInstance()->setTimer(&GlobalLegionFrame::onTick1, this, kTickMs, true);
    }
    // The elimination line.
    if (stage == 1) {
        writePanel("2", kHubLead + Localize_cns("WARFARE_BISAIJINXINGZHONG"), false);
    } else if (countingStage && now < taotai) {
        taotaiEnd_ = taotai, taotaiEnter_ = stage == 3;
        timerList_.tick2 = Timer::getInstance()->setTimer(&GlobalLegionFrame::onTick2, this, kTickMs, true);
    }
}

void GlobalLegionFrame::onTick1(double) { tick(timerList_.tick1, "1", juesaiEnd_, juesaiEnter_); }
void GlobalLegionFrame::onTick2(double) { tick(timerList_.tick2, "2", taotaiEnd_, taotaiEnter_); }

void GlobalLegionFrame::tick(int& timer, const char* panel, int64_t end, bool canEnter) {
    int64_t left = end - GetServerTime();
    if (left <= 0) {
        // The first tick runs before the id is known; a countdown starts only while its end lies ahead.
        if (timer) Timer::getInstance()->killTimer(timer);
        timer = 0;
        left = 0;
        // The timer was stopped just above, so a finished countdown does not repeat this request
        // every second while the answer is on its way.
        sendBareRequest(opCodes::C2G_FACTIONWARSERVER_QUERY_STAGEEX);
    }
    // The second line is empty unless the round can be entered, and the same flag picks the
    // strip's height in writePanel().
    const std::string second = canEnter ? Localize_cns("KE_JIN_CHANG") : std::string();
    writePanel(panel,
               kHubLead + Localize_cns("GLOBAL_KAISHIDAOJISHI") + " " + simple_transform_time(left).second.hms() +
                   "#br#cyan_24" + second,
               canEnter);
}

void GlobalLegionFrame::writePanel(const char* panel, const std::string& line, bool secondLine) {
    const std::string rd = std::string("rd") + panel;
    // Strip and text get the same height, 70 for two lines and 50 for one, so the vertically
    // centred text stays in the middle of the dark strip.
    if (ui::Control* bg = elem(rd + "_bg")) {
        bg->setVisible(true);
        bg->setSize(kStripW, secondLine ? kTwoLinesH : kOneLineH);
    }
    if (auto* text = elem<ui::RichDisplayer>(rd)) {
        text->setSize(kStripW, secondLine ? kTwoLinesH : kOneLineH);
        text->clear();
        text->addText(XmlConverter::parseText(
            line, {.default_color = "white", .defalut_font = "ht_24_cc_stroke_ublack"}));
    }
}

void GlobalLegionFrame::enterOr(int64_t stageA, int64_t stageB, const char* tip) {
    GlobalLegionActivity* war = hubWar();
    const Value info = war ? war->getGlobalInfo() : Value();
    // Without a record the stage is -1, which matches none of the stages the buttons pass, so the
    // player gets the tip.
    const int64_t stage = info.isTable() ? info.get("globalStage").toInteger() : -1;
    if (stage != stageA && stage != stageB) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns(tip));
        return;
    }
    // The close is only started here; the request below is sent in the same call.
    if (explode_) explode_->hideAction();
    else hideWnd();
    sendBareRequest(opCodes::C2G_FACTIONWARSERVER_SERVERINFO);
}

// Each button accepts its round while it is running or open for entry: 2 or 4 for the finals, 1 or
// 3 for the elimination.
void GlobalLegionFrame::onClickGuanjun(const Value&) { enterOr(2, 4, "GLOBAL_JUNTUAN_FEIJUESAI"); }
void GlobalLegionFrame::onClickTaotai(const Value&) { enterOr(1, 3, "GLOBAL_JUNTUAN_FEITAOTAI"); }

void GlobalLegionFrame::onClickJincheng(const Value&) {
    WngMrg::getInstance()->showWindow("GlobalLegionProFrame");
    sendBareRequest(opCodes::C2G_FACTIONWARSERVER_MATCHTREE);
}

void GlobalLegionFrame::onClickReturn(const Value&) {
    if (explode_) explode_->hideAction();
    else hideWnd();
    // The legion war page is reopened only if the activity window can be fetched; otherwise this
    // screen simply closes.
    if (auto* host = WngMrg::getInstance()->getWindow<ActivityFrame>("ActivityFrame"))
        host->showFrameWithTitle("LegionWarfareWindow", Localize_cns("LEGION_WARFARE_CONTENT1"));
}

}  // namespace rpg
