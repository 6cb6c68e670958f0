/*
 * Shows the legion's own card with its two editable texts, an animated experience bar and a pair
 * of turning rings. Showing the page sends a request, registers the events and starts the rings;
 * the data is read from ClubSystem when an event calls onRefresh. That method stops the bar's
 * timer, fills the card and starts the timer again, an order that matters because fillCard sets
 * the degree_, maxDegree_ and fillCount_ that onFillTick works on. Edited texts are sent when
 * their box loses the focus, and the leave button goes through a confirmation that returns to
 * DialogCallBack.
 */
#include "game/ui/Legion/LegionNewsWindow.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/VipSystem.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Legion/BuffExplainFrame.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kArea = "news_wnd";
constexpr const char* kCaptionFont = "ht_24_cc_stroke_saddlebrown";
constexpr const char* kBarImages = "ui/legion.xml";

// The control table of the page, with small helpers for the shapes that repeat. The names given
// here are the keys used by the part and elems_ lookups further down, so a renamed control has to
// be renamed there too.
std::vector<ElemInfo> pageControls() {
    auto line = [](const char* name, float y, const char* font) {
        return ElemInfo{.index_type = T::Label, .name = name, .parent = kArea, .x = 240, .y = y, .w = 380, .h = 34,
                        .title = "", .font = font, .color = "white", .touchPassThrough = true};
    };
    // The buttons stand 150 apart at x 24, 174 and 324. The fourth, leave_btn at 474, is written
    // out by hand because its caption is a rich text child and not a title key.
    auto button = [](const char* name, float x, const char* key, EventHandler handler) {
        return ElemInfo{.index_type = T::Button, .name = name, .parent = kArea, .x = x, .y = 630, .w = 136, .h = 64,
                        .titleKey = key, .font = kCaptionFont, .color = "white", .scale_image = "anNiu7_default",
                        .event_name = E::MouseUp, .fun_index = handler};
    };
    // Both text boxes report the loss of focus, which is the moment their content is sent.
    auto box = [](const char* name, float y, EventHandler handler) {
        return ElemInfo{.index_type = T::MultiLineEditBox, .name = name, .parent = kArea, .x = 30, .y = y, .w = 580,
                        .h = 140, .font = "ht_20_lc", .color = "ublack", .scale_image = "gongGaoLanDiTiao",
                        .event_name = E::LoseFocus, .fun_index = handler};
    };
    return {
        {.index_type = T::ImageBox, .name = "Circle_frame", .parent = kArea, .x = 30, .y = 20, .w = 190, .h = 190,
         .image = "zhuanDong", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "Circle_frame1", .parent = kArea, .x = 50, .y = 40, .w = 150, .h = 150,
         .image = "di", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "icon", .parent = kArea, .x = 65, .y = 55, .w = 120, .h = 120,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = "rule_btn", .parent = kArea, .x = 8, .y = 4, .w = 56, .h = 55,
         .image = "gouxuan_tab", .event_name = E::MouseUp, .fun_index = &LegionNewsWindow::onClickRules},
        {.index_type = T::Button, .name = "buff_btn", .parent = kArea, .x = 8, .y = 160, .w = 48, .h = 48,
         .image = "xiaoTuBiaoTips", .event_name = E::MouseUp, .fun_index = &LegionNewsWindow::onClickBuff,
         .visible = false},
        line("name", 24, "ht_28_lc"),
        line("leader", 66, "ht_20_lc"),
        line("renqi", 100, "ht_20_lc"),
        line("menber", 134, "ht_20_lc"),
        {.index_type = T::Label, .name = "level", .parent = kArea, .x = 240, .y = 170, .w = 70, .h = 30, .title = "",
         .font = "ht_20_lc", .color = "gold", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "exp_bar", .parent = kArea, .x = 310, .y = 174, .w = 300, .h = 22,
         .image = "junTuanJingYanDi", .touchPassThrough = true},
        {.index_type = T::Label, .name = "exp_label", .parent = kArea, .x = 310, .y = 170, .w = 300, .h = 30,
         .title = "", .font = "ht_20_cc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "notice_title", .parent = kArea, .x = 30, .y = 222, .w = 580, .h = 34,
         .titleKey = "LEGIONHINT6", .font = "ht_24_lc", .color = "gold", .touchPassThrough = true},
        box("notice_edit", 258, &LegionNewsWindow::onNoticeLoseFocus),
        {.index_type = T::Label, .name = "intro_title", .parent = kArea, .x = 30, .y = 412, .w = 580, .h = 34,
         .titleKey = "LEGIONNOTICE", .font = "ht_24_lc", .color = "gold", .touchPassThrough = true},
        box("intro_edit", 448, &LegionNewsWindow::onIntroductionLoseFocus),
        button("sign_btn", 24, "LEGIONHINT8", &LegionNewsWindow::onClickSignIn),
        button("legion_list_btn", 174, "LEGIONLIST", &LegionNewsWindow::onClickLegionList),
        button("Activity_btn", 324, "LEGIONHINT23", &LegionNewsWindow::onClickActivity),
        {.index_type = T::Button, .name = "leave_btn", .parent = kArea, .x = 474, .y = 630, .w = 136, .h = 64,
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &LegionNewsWindow::onClickLeave},
        {.index_type = T::RichDisplayer, .name = "leave_txt", .parent = "leave_btn", .x = 10, .y = 16, .w = 116,
         .h = 34, .touchPassThrough = true},
    };
}

// Gives the parsed caption of the leave button the same font and colour as the captions of the
// other three.
const XmlStyle kCaptionStyle{.default_color = "white", .defalut_font = kCaptionFont};
}  // namespace

LegionNewsWindow::LegionNewsWindow(LegionFrame* hub, ui::Control* rootFrame, ui::Control* rootWindow)
    : LegionPage(hub, rootFrame, kArea), rootWindow_(rootWindow) {
    ui::UiSystem& ui = ui::UiSystem::get();
    // drawBar needs this image by name. The set is loaded only if the image is not there yet, so
    // building the page again does not load it twice.
    if (!ui.images().has(kBarFill)) ui.images().loadFile(kBarImages);
    ui_util::CreateElem(pageControls(), rootFrame, elems_, this);
    for (const char* name : {"notice_edit", "intro_edit"})
        if (auto* edit = part<ui::Edit>(name)) edit->setMaxLength(kTextMax);
    if (auto* caption = part<ui::RichDisplayer>("leave_txt"))
        caption->addText(XmlConverter::parseText(Localize_cns("LEGIONHINT9"), kCaptionStyle));
}

// The timer, the ring controller's finish event and the registered events all call back into this
// object, so each has to be released before it goes.
LegionNewsWindow::~LegionNewsWindow() {
    stopFill();
    stopRings();
    listen(false);
}

// The page's six events, taken at its show and given back at its hide.
void LegionNewsWindow::listen(bool on) {
    // One table serves both registering and unregistering, so the pairs always match. Three of the
    // events lead to the same full refresh, while the other three have narrower handlers.
    const std::pair<const char*, void (LegionNewsWindow::*)(const Value&)> events[] = {
        {EventDefine::GET_CLUB_INFO, &LegionNewsWindow::onRefresh},
        {EventDefine::GET_CLUB_UPDATE_MENBER, &LegionNewsWindow::onRefresh},
        {EventDefine::HERO_INFO_UPDATE, &LegionNewsWindow::onRefresh},
        {EventDefine::UPDATE_CLUB_NOTICE, &LegionNewsWindow::onNoticeUpdate},
        {EventDefine::UPDATE_CLUB_INFO, &LegionNewsWindow::onLegionInfo},
        {EventDefine::UPDATE_CLUB_MEINFO, &LegionNewsWindow::onMeInfo},
    };
    for (const auto& [name, handler] : events) {
        if (on) RegisterEvent(name, handler, this);
        else UnRegisterEvent(name, handler, this);
    }
}

// ---- life

// The page area stays hidden until the answer brings the legion's card.
void LegionNewsWindow::onShow() {
    sendBareRequest(opCodes::C2G_FACTION_INFO_REFRESH, true);
    listen(true);
    // The rings start at once, without waiting for the answer that makes the area visible.
    turnRings();
}

// The rings are not stopped here. onRingRound decides at the end of a turn, by the hub's
// visibility, whether they go on.
void LegionNewsWindow::onHide() {
    LegionPage::onHide();
    listen(false);
    stopFill();
}

// ---- refresh

void LegionNewsWindow::onRefresh(const Value&) {
    const Value club = ClubSystem::getInstance()->getCurClubInfo();
    // Without a club record the page stays as it was: an area still hidden remains hidden, and a
    // card already drawn keeps its content.
    if (club.isNil()) return;
    club_ = club;
    // The old timer must end first. startFill overwrites fillTimer_, and a timer still running
    // under the old id could then no longer be killed.
    stopFill();
    if (ui::Control* area = container()) area->setVisible(true);
    fillCard(club);
    startFill();
    setEditRights();
}

void LegionNewsWindow::setBoxText(const char* name, const std::string& text) {
    if (auto* edit = part<ui::Edit>(name)) {
        edit->setMaxLength(kTextMax);
        edit->setText(text);
    }
}

void LegionNewsWindow::fillCard(const Value& club) {
    // The icon number is appended to a fixed prefix, so icon 3 uses the image "junTuanTB_03".
    if (ui::Control* icon = part("icon")) icon->setImage("junTuanTB_0" + club.get("icon").toString());
    if (ui::Control* name = part("name")) name->setTitle(club.get("name").toString());
    if (ui::Control* c = part("leader")) c->setTitle("  " + Localize_cns("TUANZHANG") + ":" + club.get("leader").toString());
    if (ui::Control* c = part("renqi")) c->setTitle("  " + Localize_cns("POPULARITY") + ":" + club.get("renqi").toString());
    if (ui::Control* c = part("menber"))
        c->setTitle("  " + Localize_cns("PEOPLENUMBER") + ":" + club.get("menberCount").toString() + "/" +
                    club.get("maxmenberCount").toString());
    if (ui::Control* c = part("level")) c->setTitle("Lv " + club.get("level").toString());

    // Below the top level, the first card leaves fillCount_ at its starting value so that the
    // ticks can run the bar up to degree_. Later cards set it to degree_ straight away; the first
    // tick then draws the final length and ends the timer, so a refresh does not replay the
    // animation.
    degree_ = club.get("degree").toNumber();
    maxDegree_ = club.get("max_degree").toNumber();
    const bool top = club.get("level").toInteger() >= opFactionDefaultValue::FACTION_MAX_LEVEL;
    if (top) fillCount_ = maxDegree_;
    else if (!firstFill_) fillCount_ = degree_;
    firstFill_ = false;
    // At the top level the label reads "max"; below it, a degree of 300 out of 1200 reads
    // "300/1200".
    if (ui::Control* c = part("exp_label"))
        c->setTitle(top ? std::string("max") : club.get("degree").toString() + "/" + club.get("max_degree").toString());

    setBoxText("notice_edit", club.get("notice").toString());
    setBoxText("intro_edit", club.get("introduction").toString());

    const Value buff = VipSystem::getInstance()->GetVipBuff();
    // The button is visible only when there is a buff record and its factionLeaderBuff is not
    // zero.
    if (ui::Control* c = part("buff_btn")) c->setVisible(!buff.isNil() && buff.get("factionLeaderBuff").toInteger() != 0);
}

// The leader and the sub-leader edit both texts; everyone else reads them.
void LegionNewsWindow::setEditRights() {
    // The post is read anew at each refresh, so a promotion or demotion changes the boxes without
    // reopening the page.
    const Value me = ClubSystem::getInstance()->getRoleClub(GetHeroProperty("id").toInteger());
    const int64_t post = me.get("post").toInteger();
    const bool editor = post == opFactionOfficeOptions::LEADER || post == opFactionOfficeOptions::SUB_LEADER;
    for (const char* name : {"notice_edit", "intro_edit"})
        if (auto* edit = part<ui::Edit>(name)) {
            edit->setEnabled(editor);
            edit->setReadOnly(!editor);
        }
}

// ---- the experience bar

void LegionNewsWindow::drawBar(double fraction) {
    // A level that needs no experience draws an empty bar.
    barFraction_ = maxDegree_ > 0 && std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0;
    // The clamped fraction is already stored at this point, so barFraction_ is up to date even
    // when there is no bar control to draw on.
    ui::Control* bar = part("exp_bar");
    if (!bar) return;
    // The fill is drawn into an image of its own, cut to barFraction_, and that image is then put
    // on the box. The drawing call has to stand between beginDraw and endDraw.
    std::shared_ptr<image_set::Image> image = image_set::createImageWithName(kBarFill);
    image_set::beginDraw(image);
    image_set::drawImageProgress(kBarFill, barFraction_, 0, 0);
    image_set::endDraw();
    image_set::setBoxImage(bar, *image);
}

void LegionNewsWindow::startFill() {
    // Must be cleared before setTimer: a first tick inside that call may set it, and clearing it
    // afterwards would lose the sign that the fill is over.
    fillEnded_ = false;
    fillStarting_ = true;
    const int id = Timer::getInstance()->setTimer(&LegionNewsWindow::onFillTick, this, kFillTickMs, true);
    fillStarting_ = false;
    // The first tick runs inside the call and may end the fill before the id is known.
    if (fillEnded_) Timer::getInstance()->killTimer(id);
    else fillTimer_ = id;
}

void LegionNewsWindow::stopFill() {
    // An id of 0 means that no timer is held, so calling this twice, or before any fill has
    // started, does nothing.
    if (fillTimer_) Timer::getInstance()->killTimer(fillTimer_);
    fillTimer_ = 0;
}

void LegionNewsWindow::onFillTick(double) {
    // Keeps the counter from standing above its goal, for instance when the degree has dropped
    // since the last card. Otherwise the equality test below would not be met.
    if (fillCount_ > degree_) fillCount_ = degree_;
    drawBar(maxDegree_ > 0 ? fillCount_ / maxDegree_ : 0);
    // The comparison of doubles is exact because the counter arrives by assignment: std::min or
    // the clamp above hands it degree_ itself. The bar is drawn before this test, so the last tick
    // still shows the final length.
    if (fillCount_ == degree_) {
        fillEnded_ = true;
        stopFill();
        return;
    }
    // Each tick adds the same share of degree_. If degree_ were 100 and kFillSteps 20, the counter
    // would grow by 5 per tick, and std::min would cut off any overshoot. A degree_ of 0 adds
    // nothing, but a counter at 0 or above has then already ended in the test before.
    fillCount_ = std::min(fillCount_ + degree_ / kFillSteps, degree_);
}

// ---- rings

void LegionNewsWindow::turnRings() {
    // onHide leaves a turn running, so showing the page again may find controllers still in place.
    // Removing them first keeps a second pair from being added to the same rings.
    stopRings();
    ui::Control* outer = part("Circle_frame");
    ui::Control* inner = part("Circle_frame1");
    if (!outer || !inner) return;
    // A ring stopped in mid-turn would otherwise begin the new turn from a slanted position.
    for (ui::Control* ring : {outer, inner}) ring->setRotation(0);
    // The rings turn in opposite directions for the same time. Only the outer one reports its
    // finish, and that single event restarts both.
    ControllerRef turn = ui_util::CreateControllerRotate(outer, -360, kRingTurnMs, true);
    ringTurn_ = turn.id;
    ui_util::SubscribeEvent(turn.controller.get(), E::ControllerFinish, &LegionNewsWindow::onRingRound, this);
    ringTurn1_ = ui_util::CreateControllerRotate(inner, 360, kRingTurnMs, true).id;
}

void LegionNewsWindow::stopRings() {
    // Ids of 0 are skipped and both are cleared at the end, so repeated calls are harmless. A
    // finish event that still carries a removed id then no longer matches in onRingRound.
    if (ringTurn_)
        if (ui::Control* ring = elems_["Circle_frame"]) ui_util::RemoveController(ring, ringTurn_);
    if (ringTurn1_)
        if (ui::Control* ring = elems_["Circle_frame1"]) ui_util::RemoveController(ring, ringTurn1_);
    ringTurn_ = ringTurn1_ = 0;
}

// Once the hub is hidden the rings stop after the turn under way.
void LegionNewsWindow::onRingRound(const Value& args) {
    // Events of an earlier turn carry another id and are dropped, so they cannot restart the
    // rings.
    if (args.get("id").toInteger() != ringTurn_) return;
    // This turn is over, so its id is cleared and the stopRings inside turnRings does not try to
    // remove it. The inner ring's id is left for stopRings to deal with.
    ringTurn_ = 0;
    if (hub_->isVisible()) turnRings();
}

// ---- answers

void LegionNewsWindow::onNoticeUpdate(const Value&) { setBoxText("notice_edit", ClubSystem::getInstance()->getNotice()); }

void LegionNewsWindow::onLegionInfo(const Value& args) {
    const Value hero = GetHeroPropertyInfo();
    // News of another legion is ignored, as it is when the hero's data is not available.
    if (!hero.isTable() || hero.get("faction").toInteger() != args.get("legionID").toInteger()) return;
    // The event's "notice" field holds the text for the introduction box; the notice box is served
    // by onNoticeUpdate.
    setBoxText("intro_edit", args.get("notice").toString());
}

void LegionNewsWindow::onMeInfo(const Value&) {
    // An id of 0 in the hero's club record means that there is no legion to show any more, so the
    // whole hub closes and not just this page.
    if (ClubSystem::getInstance()->getRoleClubInfo().get("id").toInteger() == 0) hub_->hideWnd();
}

// ---- handlers

// A box that loses the focus sends its whole text, changed or not.
void LegionNewsWindow::sendBox(const char* boxName, bool (*send)(const std::string&, bool)) {
    // The request function comes in as a pointer, so both boxes share this step. Nothing is sent
    // if the box is missing.
    if (auto* edit = part<ui::Edit>(boxName)) send(edit->text(), false);
}

void LegionNewsWindow::onNoticeLoseFocus(const Value&) {
    sendBox("notice_edit", sendFactionNotice);
}

void LegionNewsWindow::onIntroductionLoseFocus(const Value&) {
    sendBox("intro_edit", sendFactionIntroduction);
}

// Whether the hero may sign in today is the server's to answer; the button stays.
void LegionNewsWindow::onClickSignIn(const Value&) {
    sendBareRequest(opCodes::C2G_FACTION_ATTENDANCE);
    GameSound::get().playEffect(SystemSound::effect_baodao);
    // The hint on the button is cleared by the click itself, whatever the server answers.
    GuideSystem::getInstance()->clearBtnTips("juntuanbaodao");
}

void LegionNewsWindow::onClickLegionList(const Value&) {
    auto* list = WngMrg::getInstance()->getWindow<LegionListFrame>("LegionListFrame");
    if (!list) return;
    list->loadWnd();
    // The path spells out the hub, the page area and the button by their control names, so
    // renaming kArea or the button means changing it here as well.
    list->setAndShowByType(1, "LegionFrame/news_wnd/legion_list_btn");
}

void LegionNewsWindow::onClickActivity(const Value&) { Icon_OpenLoadedWindows("LegionActivityFrame"); }

void LegionNewsWindow::onClickRules(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("LegionActivity");
}

void LegionNewsWindow::onClickBuff(const Value&) {
    auto* popup = WngMrg::getInstance()->getWindow<BuffExplainFrame>("BuffExplainFrame");
    if (!popup) return;
    // The type is set before the popup is shown.
    popup->SetBuffType(1);
    popup->showWnd();
}

// Nothing is sent yet. The dialog is given this object, and the choice arrives in DialogCallBack.
void LegionNewsWindow::onClickLeave(const Value&) { MsgSystem::getInstance()->ConfirmDialog(Localize_cns("LEGIONHINT12"), this); }

// Yes leaves at once, without waiting for the answer.
void LegionNewsWindow::DialogCallBack(bool result, const Value&) {
    if (!result) return;
    sendBareRequest(opCodes::C2G_FACTION_LEAVE);
    hub_->hideWnd();
}

}  // namespace rpg
