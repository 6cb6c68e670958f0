/*
 * Builds the siege page and keeps its boss panel and two time lines current. Each show hides the
 * Enter glow, then either counts down to a near opening or asks the server for the siege info;
 * updateFrame turns the activity object's state into the wave line, the portrait and the timers.
 * The three timers are kept by name in timerList, and each reads the fields that were filled just
 * before it started. Those fields must therefore be set before startTimer, whose first tick runs
 * inside the call. Hiding the page or destroying it kills the timers, so the next show starts from
 * an empty list.
 */
#include "game/ui/Activity/OrdinaryActivity/MonAggressWindow.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ActivityMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/MonAggress/MonAggressIntroFrame.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {

constexpr const char* kBoss = "monAggress_boss";
constexpr const char* kPortrait = "Image";
constexpr const char* kDefaultPortrait = "pet_4038";
// Indexed by wave - 1; it must keep kLastWave entries, because waveNumeral checks only against
// that constant before it reads the array.
constexpr const char* kWaveKeys[] = {"YI", "ER", "SAN", "SI", "WU"};

// The result can be null: refreshFrame then takes the opening time as 0, and updateFrame does
// nothing.
MonAggressActivity* siege() { return GetActivityAs<MonAggressActivity>(ActivityDefine::MonAggress); }

// The numeral of a wave; past the fifth (or before the first) the empty key is looked up.
std::string waveNumeral(int64_t wave) {
    // Wave 3 reads kWaveKeys[2], "SAN". Waves 0 and 6 fail the range check, so the array is not
    // read outside its five entries.
    return Localize_cns(wave >= 1 && wave <= MonAggressWindow::kLastWave ? kWaveKeys[wave - 1] : "");
}

// Every rich line of the page: the text converted with the line's own font and colour.
void writeRich(ui::RichDisplayer* line, const std::string& text, const std::string& font,
               const std::string& color = "oldlace") {
    // Callers pass the result of elem straight in, so a control that was not found is skipped here
    // once for all of them.
    if (!line) return;
    // Clearing first lets the timers call this every second: each text replaces the last instead
    // of being appended to it.
    line->clear();
    line->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font, .no_change_font = true}));
}

}  // namespace

MonAggressWindow::MonAggressWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow)
    : ActivityBaseWnd(host, rootFrame, rootWindow) {}

// The timers call back into this object, so they must be killed before it goes.
MonAggressWindow::~MonAggressWindow() { stopAllTimers(); }

void MonAggressWindow::onLoad() {
    using T = ui::ControlType;
    const std::string p = kPanel;
    // The portrait's frame covers exactly the rectangle of the portrait button and lets touches
    // pass, so taps still reach onClickPortrait. The glow around Enter also lets them pass; it
    // reaches 10 units past the button on each side (x 390 to 590 around 400 to 580). The panel,
    // the boss box, the event countdown and the glow start hidden and are revealed by later steps.
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = p, .x = kPanelX, .y = kPanelY, .w = kPanelW, .h = kPanelH, .visible = false},
            {.index_type = T::Label, .name = "monAggress_bg", .parent = p, .x = 0, .y = 0, .w = 600, .h = 330,
             .image = "moWuGongCheng"},
            {.index_type = T::RichDisplayer, .name = "monAggress_intro", .parent = p, .x = 20, .y = 10, .w = 380, .h = 90},
            {.index_type = T::RichDisplayer, .name = "monAggress_actTime", .parent = p, .x = 0, .y = 270, .w = 600,
             .h = 50, .visible = false},
            {.index_type = T::Window, .name = kBoss, .parent = p, .x = 410, .y = 20, .w = 180, .h = 230, .visible = false},
            {.index_type = T::Button, .name = kPortrait, .parent = kBoss, .x = 45, .y = 0, .w = 90, .h = 90,
             .image = kDefaultPortrait, .event_name = ui::UiEvent::MouseUp, .fun_index = &MonAggressWindow::onClickPortrait},
            {.index_type = T::Label, .name = "monAggress_portraitFrame", .parent = kBoss, .x = 45, .y = 0, .w = 90,
             .h = 90, .image = "kuang_1", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "monAggress_bossLine", .parent = kBoss, .x = 0, .y = 100, .w = 180,
             .h = 120},
            {.index_type = T::Label, .name = "monAggress_prizeTitle", .parent = p, .x = 0, .y = 420, .w = 600, .h = 40,
             .titleKey = "PRIZE_EXPLAIN1", .font = "ht_26_cc_stroke_ublack", .color = "gold",
             .image = "rchd_huoDongTuHeibg3"},
            {.index_type = T::Label, .name = "monAggress_prizeIcon", .parent = p, .x = 540, .y = 420, .w = 40, .h = 40,
             .image = "tanHao"},
            {.index_type = T::RichDisplayer, .name = "monAggress_prize", .parent = p, .x = 10, .y = 465, .w = 580, .h = 120},
            {.index_type = T::Button, .name = "monAggress_rank", .parent = p, .x = 20, .y = 335, .w = 180, .h = 70,
             .titleKey = "MONAGGRESS_YINGXIONGBANG", .font = "ht_24_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &MonAggressWindow::onClickRank},
            {.index_type = T::Button, .name = "rule_btn", .parent = p, .x = 210, .y = 335, .w = 180, .h = 70,
             .titleKey = "BTN_GUIZESHUOMING", .font = "ht_24_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &MonAggressWindow::onClickRule},
            {.index_type = T::Button, .name = "enter_btn", .parent = p, .x = 400, .y = 335, .w = 180, .h = 70,
             .title = Localize_cns("MONAGGRESS_JINRUZHANCHANG") + "   ", .font = "ht_24_cc_stroke_ublack",
             .color = "white", .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &MonAggressWindow::onClickEnter},
            {.index_type = T::AnimBox, .name = "Enter_anmiation", .parent = p, .x = 390, .y = 325, .w = 200, .h = 90,
             .anim_name = "guideFang", .visible = false, .touchPassThrough = true},
        },
        rootFrame_, mElemList, this);
    // The animation is started once, here; from then on the glow is switched only through its
    // visibility.
    if (auto* anim = elem<ui::AnimBox>("Enter_anmiation")) anim->play(true);
    if (auto* intro = elem<ui::RichDisplayer>("monAggress_intro")) intro->setDisplayFlags(ui::TEXT_HCENTER);
    writeRich(elem<ui::RichDisplayer>("monAggress_intro"), Localize_cns("MONAGGRESS_JIESHAO"), "ht_20_lc_stroke",
              "navajowhite");
    writeRich(elem<ui::RichDisplayer>("monAggress_actTime"),
              format(Localize_cns("MONAGGRESS_HUODONGDAOJISHI"), "00:00:00"), "ht_33_lc_stroke", "lime");
    setBossLine("#orange" + Localize_cns("MONAGGRESS_JINGONGDAOJISHI") + "#rf");
    if (auto* prize = elem<ui::RichDisplayer>("monAggress_prize")) {
        prize->clear();
        prize->addText(XmlConverter::parseText(
            Localize_cns("MONAGGRESS_WUPINJIANLI"),
            {.default_color = "cyan", .defalut_font = "ht_20_lc_stroke", .no_change_color = true}));
    }
}

void MonAggressWindow::onShow() {
    // The handler is in place before the time info is asked for, and onHide removes it with the
    // same arguments.
    RegisterEvent(EventDefine::ACTIVITY_STATE_LIST, &MonAggressWindow::onActivityStateList, this);
    if (ui::Control* panel = elem(kPanel)) panel->setVisible(true);
    sendActivityTimeInfo({OrdinaryActivityIndex::MOWUGONGCHENG});
    refreshFrame();
    GuideSystem::getInstance()->clearBtnTips("monaggress");
}

void MonAggressWindow::onHide() {
    UnRegisterEvent(EventDefine::ACTIVITY_STATE_LIST, &MonAggressWindow::onActivityStateList, this);
    if (ui::Control* panel = mElemList[kPanel]) panel->setVisible(false);
    // With the list emptied, the next show can start each timer again with fresh values; a name
    // left in it would make startTimer return early.
    stopAllTimers();
}

// ---- the opening check and the update hook

void MonAggressWindow::refreshFrame() {
    // The glow goes out at each show and is lit again only by onActivityStateList.
    if (ui::Control* glow = elem("Enter_anmiation")) glow->setVisible(false);
    MonAggressActivity* s = siege();
    const int64_t openLeft = s ? s->getActivityOpenLeft() : 0;
    // Both limits matter: 300 s left starts the countdown, while 301 s, or 0 for an opening that
    // is not ahead, goes to the siege info request instead.
    if (openLeft > 0 && openLeft <= kSoonSeconds) {
        showBossPanel(true);
        if (ui::Control* portrait = elem(kPortrait)) portrait->setImage(kDefaultPortrait);
        // startTimer would ignore a running timer anyway, but the check must also cover the two
        // fields: resetting them would restart a countdown already under way.
        if (!timerList.count("firstBoss")) {
            openLeft_ = openLeft;
            firstElapsedMs_ = 0;
            startTimer("firstBoss", &MonAggressWindow::onFirstBossTick);
        }
    } else {
        sendBareRequest(opCodes::C2G_MONSTER_SIEGE_INFO);
        showBossPanel(false);
    }
    // The event countdown stays hidden until a tick of "actTime" has written a real time into it.
    if (ui::Control* countdown = elem("monAggress_actTime")) countdown->setVisible(false);
}

void MonAggressWindow::updateFrame() {
    MonAggressActivity* s = siege();
    if (!s) return;
    const Value info = s->getActInfo();
    const int64_t nextBoss = s->getNextBossTime();
    const int64_t actLeft = info.get("openTime").toInteger() + kEventSeconds - GetServerTime();
    // The time left lies in 0 to 1800 only between the opening and the end. With openTime 10000
    // and a server time of 10300, 1500 s remain and the timer starts; at 9900 it would be 1900,
    // and no timer starts.
    if (actLeft >= 0 && actLeft <= kEventSeconds && !timerList.count("actTime")) {
        actEnd_ = info.get("openTime").toInteger() + kEventSeconds;
        startTimer("actTime", &MonAggressWindow::onActTimeTick);
    }
    // The panel is shown before "nextBoss" may start, since the first tick of that timer can hide
    // it again when the time has already come.
    showBossPanel(true);
    const int64_t round = info.get("round").toInteger();
    // A next boss time of 0 means no wave to count down to, so the line names the current round.
    // Otherwise the countdown names the round after it: in round 2 the numeral is that of wave 3.
    if (nextBoss == 0) {
        setBossLine("#orange" + format(Localize_cns("MONAGGRESS_JINGONGDAOJISHI"), waveNumeral(round)));
    } else if (!timerList.count("nextBoss")) {
        nextNumeral_ = waveNumeral(round + 1);
        nextBossAt_ = nextBoss;
        startTimer("nextBoss", &MonAggressWindow::onNextBossTick);
    }
    const Value bossId = info.get("bossId");
    const Value icon = GetDataRow("MonAggressBoss", bossId).get("icon");
    // Without an icon in the boss's row the portrait keeps the picture it had.
    if (!icon.isNil() && icon.toString() != "")
        if (ui::Control* portrait = elem(kPortrait)) portrait->setImage("pet_" + icon.toString());
    if (!bossId.isNil()) controlDataTable[kPortrait] = bossId.toInteger();
}

// ---- the timers

void MonAggressWindow::onFirstBossTick(double elapsed) {
    // This countdown adds up the elapsed milliseconds instead of reading the server clock. With
    // openLeft_ 125 and 2500 ms gone, floor(2.5) is 2, so 123 s are left and the line gets 2
    // minutes and 3 seconds.
    firstElapsedMs_ += elapsed;
    const int64_t left = openLeft_ - static_cast<int64_t>(std::floor(firstElapsedMs_ / 1000));
    if (left > 0) {
        setBossLine("#lime" + format(Localize_cns("MONAGGRESS_JINGONGDAOJISHI1"), left / 60, left % 60));
        return;
    }
    showBossPanel(false);
    // The countdown has run out, so the siege info is asked for now; the panel stays hidden until
    // updateFrame shows it with the boss.
    sendBareRequest(opCodes::C2G_MONSTER_SIEGE_INFO);
    stopTimer("firstBoss");
}

void MonAggressWindow::onActTimeTick(double) {
    const int64_t left = actEnd_ - GetServerTime();
    // Exactly 0 s left is still written; the timer stops on the first tick after the end.
    if (left < 0) {
        stopTimer("actTime");
        return;
    }
    writeRich(elem<ui::RichDisplayer>("monAggress_actTime"),
              format(Localize_cns("MONAGGRESS_HUODONGDAOJISHI"), "#little_space" + simple_transform_time(left).second.hms()),
              "ht_33_lc_stroke", "lime");
    // Shown only after the text is written, so the "00:00:00" set at load is not seen.
    if (ui::Control* countdown = elem("monAggress_actTime")) countdown->setVisible(true);
}

void MonAggressWindow::onNextBossTick(double) {
    const int64_t now = GetServerTime();
    if (nextBossAt_ > now) {
        const TransformText left = simple_transform_time(nextBossAt_ - now).second;
        setBossLine("#lime" + format(Localize_cns("MONAGGRESS_JINGONGDAOJISHI2"), nextNumeral_, left.mins, left.secs));
        return;
    }
    // Once the wave is due the panel disappears, and the next updateFrame brings it back with the
    // current round or a new countdown.
    stopTimer("nextBoss");
    showBossPanel(false);
}

// setTimer runs the first tick before it returns the id, so during that tick the timer is not yet
// in timerList. starting_ holds its name meanwhile, and stopTimer leaves a note in stopAtStart_
// instead of looking for an id. Afterwards the id is either killed or stored. While one timer is
// starting, a request to start another is ignored.
void MonAggressWindow::startTimer(const std::string& name, const TimerHandler& tick) {
    if (timerList.count(name) || !starting_.empty()) return;
    starting_ = name;
    stopAtStart_ = false;
    const int id = Timer::getInstance()->setTimer(tick, this, kTickMs, true);
    starting_.clear();
    if (stopAtStart_) Timer::getInstance()->killTimer(id);
    else timerList[name] = id;
}

// Unknown or already stopped names are ignored, so a tick may call this without checking first.
void MonAggressWindow::stopTimer(const std::string& name) {
    if (starting_ == name) {
        stopAtStart_ = true;
        return;
    }
    auto it = timerList.find(name);
    if (it == timerList.end()) return;
    Timer::getInstance()->killTimer(it->second);
    timerList.erase(it);
}

void MonAggressWindow::stopAllTimers() {
    for (auto& [name, id] : timerList) Timer::getInstance()->killTimer(id);
    timerList.clear();
}

// No colour is passed, so the default applies wherever the text has no code of its own; callers
// put codes such as #lime in front.
void MonAggressWindow::setBossLine(const std::string& text) {
    writeRich(elem<ui::RichDisplayer>("monAggress_bossLine"), text, "ht_28_lc_stroke");
}

void MonAggressWindow::showBossPanel(bool show) {
    if (ui::Control* panel = elem(kBoss)) panel->setVisible(show);
}

// ---- events and taps

void MonAggressWindow::onActivityStateList(const Value& args) {
    // The list is looked up by activity index. A missing or false entry leaves the glow as it is;
    // this handler never turns it off.
    if (!args.get("stateList").get(static_cast<int64_t>(OrdinaryActivityIndex::MOWUGONGCHENG)).truthy()) return;
    if (ui::Control* glow = elem("Enter_anmiation")) glow->setVisible(true);
}

void MonAggressWindow::onClickPortrait(const Value&) {
    // find is used so that a tap adds no entry. Until an update has brought a boss id, taps on the
    // default portrait do nothing.
    auto it = controlDataTable.find(kPortrait);
    if (it == controlDataTable.end()) return;
    if (auto* intro = WngMrg::getInstance()->getWindow<MonAggressIntroFrame>("MonAggressIntroFrame"))
        intro->showWithBOssEntry(it->second);
}

void MonAggressWindow::onClickEnter(const Value&) {
    // Players in a team get a tip and no request is sent.
    if (TeamSystem::getInstance()->isHaveTeam()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("MONAGGRESS_ZUDUILANJIE"));
        return;
    }
    sendBareRequest(opCodes::C2G_MONSTER_SIEGE_ENTER);
}

void MonAggressWindow::onClickRank(const Value&) { WngMrg::getInstance()->showWindow("MonAggressRankFrame"); }

void MonAggressWindow::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("warfare", Localize_cns("MONAGGRESS_GUIZE"));
}

}  // namespace rpg
