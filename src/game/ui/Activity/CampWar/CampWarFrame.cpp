/*
 * Draws the camp war's main screen and keeps it current while it is open. A timer updates the
 * countdown and closes the window at zero, while a second repeating action polls the server. The
 * answers land in CampWarActivity, and the layer's calls then make this window read it again;
 * apart from the ready state in controlDataTable, little is kept here. Controls are found by name,
 * so the names built in describe and campPanel must match those used by the refresh. The ready
 * button leads either to the battle array or to a confirmation dialog.
 */
#include "game/ui/Activity/CampWar/CampWarFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PointShopMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/UIChatViewer.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kFeed = "news_list";

// Ties a side to its data and its controls: key picks its table in the activity's detail, countKey
// the text of its head count, and panel is the prefix of its control names.
struct Camp {
    int side;
    const char* key;
    const char* countKey;
    const char* panel;
};
const Camp kCamps[] = {{CampWarSide::NVWANG, "nwInfo", "CAMPWAR_NVWANGZHENYING", "left"},
                       {CampWarSide::MONV, "mvInfo", "CAMPWAR_MONVZHENYING", "right"}};

// Null when the activity isn't there; the callers test for it and fall back to empty tables or
// zero.
CampWarActivity* campWar() { return GetActivityAs<CampWarActivity>(ActivityDefine::CampWar); }
// Any side other than NVWANG is coloured red, an unknown one included.
std::string sideColor(int64_t side) { return side == CampWarSide::NVWANG ? "#cyan" : "#red"; }
int64_t inspireLevel() { return getSaveRecord(opSaveRecordKey::zhenxingInspire).toInteger(); }
// Names are escaped before they enter the rich text, so that characters in a name aren't read as
// colour or image tokens.
std::string named(const Value& name) {
    return format(Localize_cns("CAMPWAR_ZHENYINGMINGZI"), XmlConverter::escapeTokens(name.toString()));
}

// Builds one camp's column at x. The names start with the panel prefix, such as "left_rank2_name",
// which is how refreshFrame reaches both camps in a single loop.
std::vector<ElemInfo> campPanel(const Camp& c, float x) {
    const std::string p = c.panel;
    std::vector<ElemInfo> out = {
        {.index_type = T::Label, .name = p + "_bg", .x = x, .y = 180, .w = 200, .h = 300, .scale_image = "diKuang3"},
        {.index_type = T::Label, .name = p + "_emblem", .x = x + 70, .y = 190, .w = 60, .h = 60,
         .image = c.side == CampWarSide::NVWANG ? "icon_zy_1_xiao" : "icon_zy_2_xiao"},
        {.index_type = T::Label, .name = p + "_count", .x = x, .y = 256, .w = 200, .h = 28, .font = "ht_20_cc",
         .color = "white"},
        {.index_type = T::Label, .name = p + "_pointIcon", .x = x + 40, .y = 288, .w = 30, .h = 30, .image = "icon_zy_jifen_2"},
        {.index_type = T::Label, .name = p + "_point", .x = x + 74, .y = 288, .w = 120, .h = 30, .font = "ht_22_lc",
         .color = "lime"},
    };
    for (int k = 1; k <= 3; ++k) {
        const std::string r = p + "_rank" + std::to_string(k);
        // The three rank rows stand 48 apart, at y 326, 374 and 422.
        const float y = 326 + static_cast<float>(k - 1) * 48;
        out.push_back({.index_type = T::Label, .name = r + "_name", .x = x + 10, .y = y, .w = 110, .h = 40, .font = "ht_20_lc",
                       .color = "white"});
        out.push_back({.index_type = T::Label, .name = r + "_icon", .x = x + 122, .y = y + 6, .w = 28, .h = 28,
                       .image = "icon_zy_jifen_2"});
        out.push_back({.index_type = T::Label, .name = r + "_point", .x = x + 152, .y = y, .w = 46, .h = 40, .font = "ht_20_lc",
                       .color = "lime"});
    }
    return out;
}
}  // namespace

// Builds the rich text of one kill: the winner, the loser, any streak phrases and the points won.
// Each name takes its side's colour and "#nor" ends the coloured stretch.
std::string campWarKillLine(const Value& r) {
    const std::string a = sideColor(r.get("winSide").toInteger()), b = sideColor(r.get("lostSide").toInteger());
    std::string streak;
    const int64_t ended = r.get("zhongjiels").toInteger(), run = r.get("liansha").toInteger();
    // A streak is mentioned from 2 kills on. With zhongjiels 5 and liansha 1, only the phrase for
    // the ended streak appears, in the loser's colour; the winner's own streak would use the
    // winner's colour.
    if (ended > 1) streak += format(Localize_cns("CAMPWAR_ZHONGJIELIANSHA"), b, ended, "#nor");
    if (run > 1) streak += format(Localize_cns("CAMPWAR_YILIANSHA"), a, run, "#nor");
    return a + named(r.get("winName")) + "#nor" + Localize_cns("CAMPWAR_JISHALE") + b + named(r.get("lostName")) + "#nor" +
           Localize_cns("DOUHAO") + streak + "#nor" + Localize_cns("CAMPWAR_HUODE") + "#CAMP_POINT" + "#lime " +
           std::to_string(r.get("point").toInteger());
}

// Builds the line of a past war: its date and up to three names in the winning side's colour. A
// side other than MONV gets the NVWANG text and colour.
std::string campWarHistoryLine(const Value& r) {
    const bool monv = r.get("winSide").toInteger() == CampWarSide::MONV;
    const std::string color = monv ? "#red" : "#cyan";
    std::string names;
    for (const char* key : {"rank1", "rank2", "rank3"}) {
        const std::string name = r.get(key).toString();
        // Empty ranks are skipped, and the separator goes in only before a later name. With rank1
        // and rank3 filled and rank2 empty, the line shows two names and one separator.
        if (name.empty()) continue;
        if (!names.empty()) names += Localize_cns("DOUHAO");
        names += color + " " + XmlConverter::escapeTokens(name) + "#ublack";
    }
    // A time that can't be turned into a date gives a default LocalDate, so the line is still
    // built.
    const LocalDate d = localDateOf(r.get("time").toInteger()).value_or(LocalDate{});
    // Pads months and days to two digits: 3 becomes "03" and 12 stays "12".
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return format(Localize_cns(monv ? "CAMPWAR_ZHENYINGLISHIXIANGMV" : "CAMPWAR_ZHENYINGLISHIXIANGNW"),
                  std::to_string(d.year), two(d.month), two(d.day), names);
}

WindowDesc CampWarFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = "bg", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT, .scale_image = "diKuang1"},
        {.index_type = T::Label, .name = "title", .x = 120, .y = 20, .w = 400, .h = 44, .font = "ht_28_cc_stroke_ublack",
         .color = "gold"},
        {.index_type = T::Button, .name = "return_btn", .x = 500, .y = 14, .w = 130, .h = 60, .titleKey = "RETURN_TITLE",
         .font = "ht_24_cc_stroke_ublack", .color = "white", .scale_image = "anNiu1_default", .event_name = E::MouseUp,
         .fun_index = &CampWarFrame::onClickReturn},
    };
    // The camp columns are 200 wide and cover x 10 to 210 and 430 to 630, which leaves the middle
    // panel its place from 215 to 425.
    for (const auto& part : {campPanel(kCamps[0], 10), campPanel(kCamps[1], 430)}) c.insert(c.end(), part.begin(), part.end());
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Label, .name = "middle_bg", .x = 215, .y = 180, .w = 210, .h = 470, .scale_image = "diKuang3"},
        {.index_type = T::RichDisplayer, .name = "last_win", .x = 10, .y = 490, .w = 200, .h = 80},
        {.index_type = T::Label, .name = "record_bg", .x = 10, .y = 660, .w = 620, .h = 110, .scale_image = "diKuang3"},
        {.index_type = T::Label, .name = "record_title", .x = 20, .y = 664, .w = 200, .h = 30, .titleKey = "CAMPWAR_ZHANJI",
         .font = "ht_22_lc", .color = "gold"},
        {.index_type = T::Label, .name = "my_emblem", .x = 24, .y = 700, .w = 60, .h = 60},
        {.index_type = T::Label, .name = "my_maxKill", .x = 100, .y = 700, .w = 240, .h = 30, .font = "ht_20_lc", .color = "white"},
        {.index_type = T::Label, .name = "my_winCount", .x = 100, .y = 734, .w = 240, .h = 30, .font = "ht_20_lc",
         .color = "white"},
        {.index_type = T::Label, .name = "my_pointIcon", .x = 360, .y = 714, .w = 30, .h = 30, .image = "icon_zy_jifen_2"},
        {.index_type = T::Label, .name = "my_point", .x = 396, .y = 714, .w = 200, .h = 30, .font = "ht_22_lc", .color = "lime"},
        {.index_type = T::RichDisplayer, .name = "match_line", .x = 10, .y = 780, .w = 620, .h = 36},
        {.index_type = T::Button, .name = "inspire_btn", .x = 30, .y = 830, .w = 100, .h = 100, .image = "icon_guwu",
         .event_name = E::MouseUp, .fun_index = &CampWarFrame::onClickInspire},
        {.index_type = T::Label, .name = "inspire_caption", .x = 20, .y = 900, .w = 120, .h = 26, .titleKey = "FINAL_BOSS_TIPS12",
         .font = "ht_20_cc_stroke_ublack", .color = "white"},
        {.index_type = T::Label, .name = "inspire_level", .x = 140, .y = 860, .w = 100, .h = 30, .font = "ht_22_lc",
         .color = "lime"},
        {.index_type = T::Button, .name = "zhunbei", .x = 400, .y = 840, .w = 220, .h = 80, .titleKey = "CAMPWAR_CANZHAN",
         .font = "ht_26_cc_stroke_ublack", .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &CampWarFrame::onClickReady},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "Activity/CampWar/CampWarFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = c};
}

// ---- life

void CampWarFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    createControls();
    // A starting text of 30 minutes that stands until setFrameTitle writes the real time left.
    if (ui::Control* t = elem("title")) t->setTitle(format(Localize_cns("CAMPWAR_TITLE_DAOJISHI"), 30, "00"));
    feed_ = UIScrollList::New(mRootFrame, mRootFrame);
    // The list lies inside the middle panel; the rows added by refreshNews are made 4 narrower
    // than it.
    feed_->createScrollWidget(kFeed, mElemList, ui::Rect::xywh(220, 186, kFeedRowW - 200, 458));
    chat_ = UIChatViewer::New(this, mRootFrame, mElemList, 5, 65);
}

// Clearing the pointers matters as much as deleting: onShow, onHide and refreshNews test them
// before use.
void CampWarFrame::onUnLoad() {
    if (chat_) Delete(chat_);
    chat_ = nullptr;
    if (feed_) Delete(feed_);
    feed_ = nullptr;
}

// Draws the current data first, then starts the countdown and the poll. A timer that already runs
// is kept, so a repeated show doesn't add a second one.
void CampWarFrame::onShow() {
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &CampWarFrame::updateInspire, this);
    BaseWnd::onShow();
    if (chat_) chat_->setVisible(true);
    refreshFrame();
    if (!timer && !starting_) {
        // Covers a hide that comes while setTimer is still running, for instance when the callback
        // finds no time left. At that moment timer is still 0 and onHide has no id to kill, so it
        // raises stopWhenStarted_ instead and the new timer is killed here.
        starting_ = true;
        stopWhenStarted_ = false;
        const int id = Timer::getInstance()->setTimer(&CampWarFrame::setFrameTitle, this, kTickMs, true);
        starting_ = false;
        if (stopWhenStarted_) Timer::getInstance()->killTimer(id);
        else timer = id;
        // The window has been hidden meanwhile, so the poll must not start: onHide has already run
        // and wouldn't end it.
        if (stopWhenStarted_) return;
    }
    if (!poll_) poll_ = TimerAction::New(mRootFrame, kPollMs, Value(), &CampWarFrame::onPoll, this);
    poll_->run();
}

// Ends whatever onShow started: the event registration, the countdown and the poll. A timer of 0
// means that none is running, which lets the next show start one.
void CampWarFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &CampWarFrame::updateInspire, this);
    BaseWnd::onHide();
    if (chat_) chat_->setVisible(false);
    if (timer) Timer::getInstance()->killTimer(timer);
    timer = 0;
    if (starting_) stopWhenStarted_ = true;
    if (poll_) Delete(poll_);
    poll_ = nullptr;
}

// Maps the layer's operation names to methods. A name that isn't listed goes on to the base class,
// and the handled ones return an empty Value.
Value CampWarFrame::layerCall(const std::string& operation, const Value&) {
    if (operation == "updateWnd") updateWnd();
    else if (operation == "updateBattleRecord") updateBattleRecord();
    else if (operation == "updateIcon") updateIcon();
    else if (operation == "updateInspire") updateInspire();
    else return BaseWnd::layerCall(operation, Value());
    return Value();
}

// Asks the server for an update and then runs the same action again, which is what makes the poll
// repeat until onHide deletes it.
void CampWarFrame::onPoll(Object*) {
    sendBareRequest(opCodes::C2G_ZHENXING_UPDATE);
    if (poll_) poll_->run();
}

// ---- the layer's hooks

void CampWarFrame::updateWnd() {
    FightSystem* fight = FightSystem::getInstance();
    // Shared by both paths below: it opens a hidden window, whose onShow refreshes it, and just
    // refreshes one that is already open. The owner arrives as an Object, hence the cast and the
    // check.
    const auto second = [](Object* owner, const Value&) {
        auto* self = dynamic_cast<CampWarFrame*>(owner);
        if (!self) return;
        if (!self->isVisible()) self->showWnd();
        else self->refreshFrame();
    };
    // During a fight the window must not appear over it, so the same step is left to run when the
    // fight ends.
    if (fight && fight->isFight()) {
        fight->addEndFightHandler(second, this);
        return;
    }
    second(this, Value());
}

void CampWarFrame::updateBattleRecord() {
    // A hidden window needs no update here, because its next show redraws the feed.
    if (isVisible()) refreshNews();
}

void CampWarFrame::updateIcon() {
    if (!isVisible()) return;
    CampWarActivity* war = campWar();
    const int64_t side = war ? war->getWarInfo().get("mySide").toInteger() : 0;
    // An unknown side, or no activity, clears the emblem.
    if (ui::Control* c = elem("my_emblem"))
        c->setImage(side == CampWarSide::NVWANG ? "icon_zy_1_xiao" : side == CampWarSide::MONV ? "icon_zy_2_xiao" : "");
}

void CampWarFrame::updateInspire(const Value&) {
    // This is also an event handler, so it first asks whether the label exists.
    if (ui::Control* c = mElemList.contains("inspire_level") ? elem("inspire_level") : nullptr)
        c->setTitle("Lv" + std::to_string(inspireLevel()));
}

// ---- the refresh

void CampWarFrame::writeLine(const char* name, const std::string& text, const char* font) {
    auto* box = elem<ui::RichDisplayer>(name);
    if (!box) return;
    box->clear();
    box->addText(XmlConverter::parseText(text, {.default_color = "oldlace", .defalut_font = font, .no_change_font = true}));
}

// Redraws the whole screen from the activity's detail. Without an activity the detail is an empty
// table: the camp panels keep what they show and the hero's own figures read 0.
void CampWarFrame::refreshFrame() {
    CampWarActivity* war = campWar();
    const Value detail = war ? war->getDetail() : Value::table();
    for (const Camp& camp : kCamps) {
        const Value info = detail.get(camp.key);
        // A camp without data is skipped, so its panel stays as last drawn.
        if (!info.isTable()) continue;
        const std::string p = camp.panel;
        if (ui::Control* c = elem(p + "_count")) c->setTitle(format(Localize_cns(camp.countKey), info.get("count").toInteger()));
        if (ui::Control* c = elem(p + "_point")) c->setTitle("x" + std::to_string(info.get("point").toInteger()));
        const Value ranks = info.get("rankList");
        for (int k = 1; k <= 3; ++k) {
            const Value entry = ranks.isTable() ? ranks.get(Value(k)) : Value();
            const std::string name = entry.isTable() ? entry.get("name").toString() : "";
            const std::string r = p + "_rank" + std::to_string(k);
            // A rank's name, icon and points show or hide together. With two entries in the list,
            // the third row disappears.
            for (const char* part : {"_name", "_icon", "_point"})
                if (ui::Control* c = elem(r + part)) c->setVisible(!name.empty());
            if (name.empty()) continue;
            if (ui::Control* c = elem(r + "_name")) c->setTitle(std::to_string(k) + "." + name);
            if (ui::Control* c = elem(r + "_point")) c->setTitle(std::to_string(entry.get("point").toInteger()));
        }
    }
    const Value last = detail.get("lastWinInfo");
    // The line needs a winning side and a name; otherwise it is hidden, not left with an old
    // result.
    const bool lastShown = last.isTable() && last.get("win").toInteger() != 0 && !last.get("name").toString().empty();
    if (ui::Control* c = elem("last_win")) c->setVisible(lastShown);
    if (lastShown)
        writeLine("last_win",
                  "#navajowhite" + XmlConverter::escapeTokens(last.get("name").toString()) + "#nor" + Localize_cns("MAOHAO") +
                      "#lime " + std::to_string(last.get("maxKill").toInteger()) + Localize_cns("CAMPWAR_LIANSHA"),
                  "ht_22_lc");
    const Value mine = detail.get("myInfo");
    const int64_t mySide = mine.isTable() ? mine.get("mySide").toInteger() : 0;
    // A detail without a valid side means that the hero's info hasn't come yet, so it is
    // requested. This happens on each refresh until the side is known.
    if (mySide != 1 && mySide != 2) sendBareRequest(opCodes::C2G_ZHENXING_QUERY_INFO);
    // The emblem takes the side from the war info, as updateIcon does, and not from the detail's
    // own mySide checked above.
    const int64_t side = war ? war->getWarInfo().get("mySide").toInteger() : 0;
    if (ui::Control* c = elem("my_emblem"))
        c->setImage(side == CampWarSide::NVWANG ? "icon_zy_1_xiao" : side == CampWarSide::MONV ? "icon_zy_2_xiao" : "");
    const auto own = [&](const char* field) { return mine.isTable() ? mine.get(field).toInteger() : 0; };
    if (ui::Control* c = elem("my_maxKill")) c->setTitle(format(Localize_cns("CAMPWAR_ZUIGAOLIANSHA"), own("maxKill")));
    if (ui::Control* c = elem("my_winCount")) c->setTitle(format(Localize_cns("CAMPWAR_LIANSHENG"), own("winCount")));
    if (ui::Control* c = elem("my_point")) c->setTitle(std::to_string(own("point")));
    const Value ready = mine.isTable() ? mine.get("ready") : Value();
    // 0 means not ready and 1 waiting for an opponent. With any other value the line is blanked,
    // while the button's caption and the stored state stay as they were.
    if (ready.isNumber() && (ready.toInteger() == 0 || ready.toInteger() == 1)) {
        const bool waiting = ready.toInteger() == 1;
        writeLine("match_line",
                  "#GANTANHAO#ublack_24" + Localize_cns(waiting ? "CAMPWAR_DENGDAIPIPEI" : "CAMPWAR_TISHIZHUNBEI"),
                  "ht_24_lc");
        if (ui::Control* c = elem("zhunbei"))
            c->setTitle(Localize_cns(waiting ? "CAMPWAR_QUXIAOZHUNBEI" : "CAMPWAR_CANZHAN") + "   ");
        // onClickReady reads this to decide whether a tap joins or cancels, so it has to change
        // together with the caption.
        controlDataTable["zhunbei"] = waiting;
    } else {
        writeLine("match_line", "", "ht_24_lc");
    }
    updateInspire();
    refreshNews();
}

void CampWarFrame::refreshNews() {
    if (!feed_) return;
    feed_->clearItemList();
    CampWarActivity* war = campWar();
    const Value records = war ? war->getRecordList() : Value::table();
    int k = 0;
    // Walks the records backwards, so the last one takes row 1: of five records, record 5 comes
    // first and record 1 fifth. The index stops at 1, so the unsigned counter never wraps, and an
    // empty list adds no rows.
    for (size_t i = records.len(); i >= 1; --i) {
        const Value r = records.get(Value(static_cast<int64_t>(i)));
        auto [row, made] = feed_->getItemWindow(++k, kFeedRowW - 204, kFeedRowH, 0, 2, 0);
        if (!row) continue;
        const std::string n = row->name();
        // Row windows may come back from an earlier refresh. Their controls are created once, when
        // the window is new, and the text below is rewritten each time.
        if (made)
            ui_util::CreateElem(
                {
                    {.index_type = T::Label, .name = n + "_bg", .x = 0, .y = 0, .w = kFeedRowW - 204, .h = kFeedRowH,
                     .scale_image = "tiaoWen1"},
                    {.index_type = T::RichDisplayer, .name = n + "_text", .x = 4, .y = 2, .w = kFeedRowW - 212, .h = kFeedRowH - 4},
                },
                mRootFrame, mElemList, this, row);
        if (auto* box = elem<ui::RichDisplayer>(n + "_text")) {
            box->clear();
            box->addText(XmlConverter::parseText(campWarKillLine(r),
                                                 {.default_color = "oldlace", .defalut_font = "ht_18_lc", .no_change_font = true}));
        }
    }
    feed_->refreshScroll(true);
}

// The countdown's tick. No time left and no activity are treated alike: the activity is stopped
// and the window hidden, which also kills this timer through onHide.
void CampWarFrame::setFrameTitle(double) {
    CampWarActivity* war = campWar();
    const int64_t left = war ? war->getActTimeLeft() : 0;
    if (left <= 0) {
        StopActivity(ActivityDefine::CampWar);
        hideWnd();
        return;
    }
    const TransformText t = simple_transform_time(left).second;
    if (ui::Control* c = elem("title")) c->setTitle(format(Localize_cns("CAMPWAR_TITLE_DAOJISHI"), t.mins, t.secs));
}

// ---- taps

void CampWarFrame::onClickReturn(const Value&) {
    // The leave is sent before the query, so the info is asked for after the hero has left.
    sendBareRequest(opCodes::C2G_ZHENXING_LEAVE);
    sendBareRequest(opCodes::C2G_ZHENXING_QUERY_INFO);
    StopActivity(ActivityDefine::CampWar);
    hideWnd();
}

void CampWarFrame::onClickInspire(const Value&) { WngMrg::getInstance()->showWindow("CampWarInspireFrame"); }

// Before a refresh has seen a valid ready state there is no entry in controlDataTable, and the tap
// does nothing. Afterwards a waiting hero is asked to confirm the cancellation, and any other goes
// to the array window.
void CampWarFrame::onClickReady(const Value&) {
    const auto state = controlDataTable.find("zhunbei");
    if (state == controlDataTable.end()) return;
    if (state->second) {
        MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CAMPWAR_QUXIAOLIANSHA"), this, Value(this));
        return;
    }
    embattle::showWithListener(
        this,
        [](Object*, int, PetArray) {
            // Readiness is sent only if a Champion array exists. The argument runs opposite to the
            // detail's ready value: 0 is sent to join and 1, from DialogCallBack, to cancel.
            if (!CampaignSystem::getInstance()->isExsitArray(BattleQueueType::Champion)) return;
            sendZhenxingReady(0);
        },
        {}, BattleQueueType::Champion,
        [](Object*, int64_t entry) {
            // Decides how a pet is offered for the array: a barred one stays visible but disabled,
            // with a message. The list is read at each call, and without an activity no pet is
            // barred.
            CampWarActivity* war = campWar();
            const Value barred = war ? war->getBlackPetList() : Value::table();
            for (size_t k = 1; k <= barred.len(); ++k)
                if (barred.get(Value(static_cast<int64_t>(k))).toInteger() == entry)
                    return Value::record({{"visible", true}, {"enable", false}, {"message", Localize_cns("SKYTOWER_BUXIAJINZHI")}});
            return Value::record({{"visible", true}, {"enable", true}});
        });
}

// The answer to the cancel question from onClickReady; a refusal leaves the hero waiting.
void CampWarFrame::DialogCallBack(bool result, const Value&) {
    if (!result) return;
    sendZhenxingReady(1);
}

}  // namespace rpg
