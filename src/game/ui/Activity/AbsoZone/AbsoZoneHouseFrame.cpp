/*
 * Paints the inside of the zone from the field record and sends the player's actions to the
 * server. refreshFrame rebuilds everything from that record, while updateTimeInfo restarts only
 * the wave countdown. Two timers run side by side: the wave's compares a deadline with server
 * time, the close's advances a sampled week clock. refreshFrame also fills cells_, keyed by button
 * name, which the skill taps read back through cellOf. A tap on the monster goes through the
 * line-up window and returns in onFightStart, which requests the fight.
 */
#include "game/ui/Activity/AbsoZone/AbsoZoneHouseFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/AbsoZoneMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/AbsoZone.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/AbsoZone/AbsoZoneShared.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/CommonTipsFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kSkillList = "skill_list";
constexpr const char* kHpImage = "siWan_ui_loading1";
constexpr const char* kWaveImage = "siWan_ui_loading2";
constexpr float kHouseW = DESIGN_WIDTH, kHouseH = DESIGN_HEIGHT;

// The position is the skill id less one, so id 3 reads the third row. Reordering rows changes
// which skill an id shows, and adding one also needs the upper bound in skillOf raised.
const AbsoZoneHouseFrame::Skill kSkills[] = {
    {"siWan_shiKong", "ABSOZONE_SKILL1", "ABSOZONE_SKILLDEC1"},
    {"siWan_shengGuang", "ABSOZONE_SKILL2", "ABSOZONE_SKILLDEC2"},
    {"siWan_shiQi", "ABSOZONE_SKILL3", "ABSOZONE_SKILLDEC3"},
    {"siWan_yongWan", "ABSOZONE_SKILL4", "ABSOZONE_SKILLDEC4"},
    {"siWan_xinJing", "ABSOZONE_SKILL5", "ABSOZONE_SKILLDEC5"},
};

XmlStyle plain(const char* font, const char* color) { return {.default_color = color, .defalut_font = font}; }

// Clears before adding, so the wave tick, which calls this again and again, replaces its line
// instead of piling up text. A null box is accepted, which lets callers pass an elem() result
// unchecked.
void setRich(ui::RichDisplayer* box, const std::string& text, const XmlStyle& style) {
    if (!box) return;
    box->clear();
    box->addText(XmlConverter::parseText(text, style));
}
}  // namespace

WindowDesc AbsoZoneHouseFrame::describe() {
    // The bubble mon_rd_bg overlaps the monster's viewer, so it and its text let touches through
    // and a tap there can still reach actor_btn. It starts hidden and is shown by setMonster only
    // when there is text.
    return {.path = "Activity/AbsoZone/AbsoZoneHouseFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kHouseW, .h = kHouseH, .scale_image = "JGGtongYongHeiDi"},
                {.index_type = T::Label, .name = "zone", .x = 120, .y = 20, .w = 400, .h = 50, .title = "",
                 .font = "ht_30_cc_stroke_ublack", .color = "gold"},
                {.index_type = T::Label, .name = "time", .x = 40, .y = 74, .w = 560, .h = 36, .title = "",
                 .font = "ht_22_cc_stroke_ublack", .color = "lime"},
                {.index_type = T::Label, .name = "pro_title", .x = 40, .y = 116, .w = 560, .h = 36, .title = "",
                 .font = "ht_24_cc_stroke_ublack", .color = "peachpuff"},
                {.index_type = T::ImageBox, .name = "daojishi_imb", .x = 195, .y = 160, .w = kBarW, .h = 30},
                {.index_type = T::RichDisplayer, .name = "daojishi_rd", .x = 160, .y = 194, .w = 320, .h = 34,
                 .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
                {.index_type = T::ActorViewer, .name = "actor_view", .x = 120, .y = 240, .w = 400, .h = 380},
                // The viewer takes no touch itself: a bare button over it answers the tap.
                {.index_type = T::Button, .name = "actor_btn", .parent = "actor_view", .x = 0, .y = 0, .w = 400, .h = 380,
                 .image = "", .event_name = E::MouseUp, .fun_index = &AbsoZoneHouseFrame::onClickMonster},
                {.index_type = T::Label, .name = "mon_rd_bg", .x = 330, .y = 236, .w = 280, .h = 90, .scale_image = "qiPao",
                 .visible = false, .touchPassThrough = true},
                {.index_type = T::RichDisplayer, .name = "mon_rd", .parent = "mon_rd_bg", .x = 10, .y = 8, .w = 260, .h = 74,
                 .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true},
                {.index_type = T::ImageBox, .name = "hp_imb", .x = 195, .y = 630, .w = kBarW, .h = 30},
                {.index_type = T::Label, .name = "hp_lb", .parent = "hp_imb", .x = 0, .y = 0, .w = kBarW, .h = 30, .title = "",
                 .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
                {.index_type = T::Window, .name = "skill_panel", .x = 20, .y = 672, .w = 600, .h = 150},
                {.index_type = T::RichDisplayer, .name = "rules", .x = 40, .y = 826, .w = 380, .h = 34,
                 .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER},
                {.index_type = T::Button, .name = "return", .x = 450, .y = 860, .w = 150, .h = 77, .titleKey = "BUTTON_CLOSE",
                 .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu7",
                 .event_name = E::MouseUp, .fun_index = &AbsoZoneHouseFrame::onClickReturn},
            }};
}

const AbsoZoneHouseFrame::Skill* AbsoZoneHouseFrame::skillOf(int64_t id) {
    return id >= 1 && id <= 5 ? &kSkills[id - 1] : nullptr;
}

// For ratios from 0 to 1 the drawn part runs from 20 to 231 of the bar's 251 units. Empty health
// gives 20 / 251, about 0.08; half gives 125.5 / 251 = 0.5; full gives 231 / 251, about 0.92. The
// casts keep the division from truncating to 0.
double AbsoZoneHouseFrame::healthFraction(int64_t health, int64_t maximum) {
    const double ratio = maximum > 0 ? static_cast<double>(health) / static_cast<double>(maximum) : 0;
    return (20 + 211 * ratio) / kBarW;
}

// Multiplies before dividing, since integer division the other way round would give 0 for anything
// below full. The result is cut, not rounded: 304 of 345 is 88, and 344 of 345 is 99. A maximum of
// 0 gives 0.
int64_t AbsoZoneHouseFrame::healthPercent(int64_t health, int64_t maximum) {
    return maximum > 0 ? health * 100 / maximum : 0;
}

// ---- life

void AbsoZoneHouseFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One image serves as the test for the whole set, so the file is read only when that image is
    // not registered yet.
    if (!ui.images().has(kHpImage)) ui.images().loadFile("ui/abso_zone.xml");
    ui_util::SetFrameSize(mRootFrame, kHouseW, kHouseH, 0, 0);
    createControls();
    // Removes the button's own drawing so that it does not cover the model beneath, while it still
    // takes the tap.
    if (ui::Control* b = elem("actor_btn")) b->clearDraws();
    skills_ = UIScrollList::New(mRootFrame, elem("skill_panel"));
    skills_->createScrollWidget(kSkillList, mElemList, ui::Rect::xywh(0, 0, 600, 150), true);
    setRich(elem<ui::RichDisplayer>("rules"), "#GANTANHAO" + Localize_cns("LONG_DOWN_INFO"), plain("ht_20_lc", "navajowhite"));
    setHealth(304, 345);
}

void AbsoZoneHouseFrame::onUnLoad() {
    if (skills_) Delete(skills_);
    skills_ = nullptr;
    // The entries belong to buttons of the list just deleted. The pet is not released here; onHide
    // does that through setMonster.
    cells_.clear();
}

void AbsoZoneHouseFrame::onShow() {
    BaseWnd::onShow();
    refreshFrame();
    sendBareRequest(opCodes::C2G_DEAD_FIELD_INFO);
}

void AbsoZoneHouseFrame::onHide() {
    // With the wave timer stopped, a hidden view cannot send the time-over request. The nil layer
    // below makes setMonster take the pet out of the viewer and delete it.
    waveTimer_.stop();
    closeTimer_.stop();
    setMonster(Value());
    BaseWnd::onHide();
}

Value AbsoZoneHouseFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updateWnd") updateWnd();
    else if (operation == "updateTimeInfo") updateTimeInfo();
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

// ---- the layer's hooks

void AbsoZoneHouseFrame::updateWnd() {
    // A hidden view ignores the call instead of opening itself; onShow refreshes when it is shown.
    if (isVisible()) refreshFrame();
}

void AbsoZoneHouseFrame::updateTimeInfo() {
    if (!isVisible()) return;
    AbsoZoneActivity* zone = abso_zone::zone();
    if (!zone) return;
    const Value time = zone->getTimeInfo();
    const int64_t deadline = time.get("deadLineTime").toInteger();
    // The span is the wave's full length and serves as the bar's 100 percent: begin 1000 and
    // deadline 1060 give a span of 60.
    startWaveCountdown(deadline, deadline - time.get("beginTime").toInteger());
}

// ---- refreshes

void AbsoZoneHouseFrame::refreshFrame() {
    AbsoZoneActivity* zone = abso_zone::zone();
    const Value info = zone ? zone->getFieldInfo() : Value::table();
    // Without a record the previous picture stays, and neither countdown is restarted.
    if (!hasEntries(info)) return;
    // Emptied together with the list, so a tap cannot find a skill of the previous record under a
    // reused button name.
    cells_.clear();
    if (skills_) {
        skills_->clearItemList();
        int k = 0;
        if (const Table* list = info.get("skillList").tablePtr())
            for (const auto& [id, uses] : *list) {
                // Cells are numbered from 1 in the table's order. The made flag tells a new cell
                // from a reused one: controls are created and the long press subscribed only for a
                // new cell, otherwise a refresh would add them a second time.
                auto [cell, made] = skills_->getItemWindow(++k, kCellW, kCellH, 0, 6, 0);
                if (!cell) continue;
                const std::string n = cell->name();
                if (made) {
                    ui_util::CreateElem(
                        {
                            {.index_type = T::Button, .name = n + "_btn", .x = 10, .y = 0, .w = 90, .h = 90,
                             .event_name = E::MouseUp, .fun_index = &AbsoZoneHouseFrame::onClickSkill},
                            {.index_type = T::Label, .name = n + "_badge", .x = 70, .y = 0, .w = 36, .h = 30,
                             .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white", .image = "hongDian",
                             .touchPassThrough = true},
                            {.index_type = T::Label, .name = n + "_name", .x = 0, .y = 96, .w = kCellW, .h = 34,
                             .title = "", .font = "ht_20_cc_stroke_ublack", .color = "navajowhite",
                             .touchPassThrough = true},
                        },
                        mRootFrame, mElemList, this, cell);
                    if (ui::Control* b = elem(n + "_btn"))
                        ui_util::SubscribeEvent(b, E::LongDown, &AbsoZoneHouseFrame::onLongSkill, this);
                }
                const Skill* skill = skillOf(id.toInteger());
                // An id outside the skill table still takes up a cell, but with no image, name or
                // badge and a disabled button, and it gets no entry in cells_.
                Cell data{skill ? skill->image : "", uses.toInteger(), skill ? Localize_cns(skill->name) : "",
                          id.toInteger(), skill ? Localize_cns(skill->description) : ""};
                if (ui::Control* b = elem(n + "_btn")) {
                    b->setImage(data.image);
                    // A skill with 0 uses left stays visible with a badge of 0 but cannot be
                    // pressed.
                    b->setEnabled(skill && data.uses >= 1);
                }
                if (ui::Control* c = elem(n + "_badge")) {
                    c->setTitle(skill ? std::to_string(data.uses) : "");
                    c->setVisible(skill != nullptr);
                }
                if (ui::Control* c = elem(n + "_name")) c->setTitle(data.name);
                // The key has to equal the button's control name, because cellOf looks up the name
                // of the control that raised the event.
                if (skill) cells_[n + "_btn"] = data;
            }
        skills_->refreshScroll(true);
    }
    const int64_t layer = info.get("layer").toInteger();
    if (ui::Control* c = elem("zone")) c->setTitle(format(Localize_cns("ABSOZONE_DIJIQU"), layer));
    setHealth(info.get("curHp").toInteger(), info.get("maxHp").toInteger());
    const int64_t deadline = info.get("deadLineTime").toInteger();
    startWaveCountdown(deadline, deadline - info.get("beginTime").toInteger());
    const int64_t order = info.get("monsterOrder").toInteger();
    // The order counts from 0 and the title from 1: order 0 shows 1/3 and order 2 shows 3/3.
    // Values outside that range are held at 1 or 3. setMonster below receives the order itself,
    // not this number.
    const int64_t wave = std::clamp<int64_t>(order + 1, 1, 3);
    if (ui::Control* c = elem("pro_title")) c->setTitle(Localize_cns("ABSOZONE_DANGQIANBOSHU") + std::to_string(wave) + "/3");
    setMonster(Value(layer), order);
    startCloseCountdown();
}

void AbsoZoneHouseFrame::drawBar(const char* box, const char* image, double fraction) {
    ui::Control* target = elem(box);
    if (!target) return;
    // A new picture is made for each call and the progress image is drawn into it between
    // beginDraw and endDraw, before the box receives the result.
    std::shared_ptr<image_set::Image> picture = image_set::createImageWithName(image);
    image_set::beginDraw(picture);
    image_set::drawImageProgress(image, fraction, 0, 0);
    image_set::endDraw();
    image_set::setBoxImage(target, *picture);
}

void AbsoZoneHouseFrame::setHealth(int64_t health, int64_t maximum) {
    // The bar and the label use different scales: at full health the fraction is about 0.92 while
    // the label reads 100%.
    hpFraction_ = healthFraction(health, maximum);
    drawBar("hp_imb", kHpImage, hpFraction_);
    if (ui::Control* c = elem("hp_lb")) c->setTitle(std::to_string(healthPercent(health, maximum)) + "%");
}

void AbsoZoneHouseFrame::startWaveCountdown(int64_t deadline, int64_t span) {
    // Stopped before the change and started after it, so a tick reads a deadline and span that
    // belong together.
    waveTimer_.stop();
    deadline_ = deadline;
    span_ = span;
    waveTimer_.start(&AbsoZoneHouseFrame::onWaveTick, this);
}

void AbsoZoneHouseFrame::onWaveTick(double) {
    // Taken from server time on each tick, not summed from the elapsed time, so late or skipped
    // ticks do not shift the countdown.
    int64_t left = deadline_ - GetServerTime();
    // The deadline second itself still counts as running: with a deadline of 1000 the request goes
    // out from 1001 on. Stopping the timer limits it to one request per start, and the code below
    // still draws the bar at 0.
    if (left < 0) {
        waveTimer_.stop();
        sendBareRequest(opCodes::C2G_TIME_OVER_DEAD_FIELD);
    }
    // Bounds the rest to the span, so a clock ahead of the wave's beginning cannot overfill the
    // bar: with a span of 60, 75 left becomes 60 and 15 left draws 0.25. The inner max keeps the
    // upper bound from dropping below 0, which std::clamp requires, and a span of 0 draws an empty
    // bar instead of dividing by it.
    left = std::clamp<int64_t>(left, 0, std::max<int64_t>(span_, 0));
    waveFraction_ = span_ > 0 ? static_cast<double>(left) / static_cast<double>(span_) : 0;
    drawBar("daojishi_imb", kWaveImage, waveFraction_);
    setRich(elem<ui::RichDisplayer>("daojishi_rd"),
            "#TIME_ICON" + Localize_cns("ABSOZONE_DAOJISHI") + simple_transform_time(left).second.ms(),
            plain("ht_20_lc_stroke_ublack", "white"));
}

void AbsoZoneHouseFrame::startCloseCountdown() {
    closeTimer_.stop();
    // Sampled once per start; onCloseTick then adds the elapsed milliseconds as seconds, so a
    // refresh also brings this clock back in line.
    weekNow_ = static_cast<double>(abso_zone::weekNow());
    closeTimer_.start(&AbsoZoneHouseFrame::onCloseTick, this);
}

void AbsoZoneHouseFrame::onCloseTick(double elapsed) {
    weekNow_ += elapsed / 1000;
    const int64_t left = abso_zone::secondsLeft(AbsoZoneActivity::closeWeekTime(), weekNow_, AbsoZoneActivity::kOpenSpan);
    if (ui::Control* c = elem("time")) c->setTitle(abso_zone::countdownLine("FINAL_BOSS_TIPS11", left));
    if (left == 0) closeTimer_.stop();
}

void AbsoZoneHouseFrame::setMonster(const Value& layer, int64_t order) {
    // Hidden before anything else, so the early returns below cannot leave the previous monster's
    // text on show.
    if (ui::Control* c = elem("mon_rd_bg")) c->setVisible(false);
    auto* view = elem<ui::ActorViewer>("actor_view");
    if (layer.isNil()) {
        if (actor_) {
            // The pet leaves the viewer before it is deleted, so that the viewer is not left
            // holding it.
            if (view) actor_->leaveViewer(view);
            Delete(actor_);
        }
        actor_ = nullptr;
        return;
    }
    AbsoZoneActivity* zone = abso_zone::zone();
    if (!zone) return;
    // One pet serves all waves and layers until the view is hidden; later calls only load another
    // model into it and start the idle action again.
    if (!actor_) {
        actor_ = Pet::New();
        actor_->setDir(0);
        actor_->setPositionXY(0, 0);
        if (view) actor_->enterViewer(view);
    }
    actor_->loadModel(zone->getCurMonterModel(layer.toInteger(), order));
    actor_->changeAction("idle", 1, true);
    // The text columns count from 1, so order 0 reads content1. A nil or empty text leaves the
    // bubble hidden.
    const Value text = zone->getAbsoZoneRef(layer.toInteger(), "content" + std::to_string(order + 1));
    const std::string bubble = text.isNil() ? "" : text.toString();
    if (bubble.empty()) return;
    if (ui::Control* c = elem("mon_rd_bg")) c->setVisible(true);
    setRich(elem<ui::RichDisplayer>("mon_rd"), bubble, plain("ht_20_cc", "black"));
}

// ---- taps

const AbsoZoneHouseFrame::Cell* AbsoZoneHouseFrame::cellOf(const Value& args) const {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return nullptr;
    const auto it = cells_.find(button->name());
    return it == cells_.end() ? nullptr : &it->second;
}

void AbsoZoneHouseFrame::onClickSkill(const Value& args) {
    const Cell* cell = cellOf(args);
    if (!cell) return;
    // The dialog carries the skill id, not the cell, because the record may be refreshed before
    // the player answers.
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("ABSOZONE_USESKILL_CFM"), cell->name), this,
                                            Value(cell->id));
}

void AbsoZoneHouseFrame::DialogCallBack(bool result, const Value& userData) {
    if (!result) return;
    // The uses left are not lowered here; the badge changes when a later record is drawn.
    sendUseSkillDeadField(userData.toInteger());
}

void AbsoZoneHouseFrame::onLongSkill(const Value& args) {
    const Cell* cell = cellOf(args);
    if (!cell) return;
    if (auto* tips = WngMrg::getInstance()->getWindow<CommonTipsFrame>("CommonTipsFrame"))
        tips->showCommonTips(cell->name, cell->description, ui::controlOf(args["window"]));
}

void AbsoZoneHouseFrame::onClickMonster(const Value&) {
    AbsoZoneActivity* zone = abso_zone::zone();
    if (!zone || !hasEntries(zone->getFieldInfo())) return;
    embattle::showWithListener(
        this,
        [](Object* listener, int arrayType, PetArray) {
            if (auto* self = dynamic_cast<AbsoZoneHouseFrame*>(listener)) self->onFightStart(arrayType);
        },
        {}, BattleQueueType::DailyThree,
        [](Object* listener, int64_t entry) {
            auto* self = dynamic_cast<AbsoZoneHouseFrame*>(listener);
            return self ? self->petState(entry) : Value::record({{"visible", true}, {"enable", true}});
        });
}

Value AbsoZoneHouseFrame::petState(int64_t entry) const {
    AbsoZoneActivity* zone = abso_zone::zone();
    const Value record = zone ? zone->getFieldInfo().get("petData").get(Value(entry)) : Value();
    // A pet is barred only when its record exists and the value under 1 is 0 or less; it stays
    // visible, with a message. A pet with no record is free to use.
    if (record.isTable() && record.get(1).toNumber() <= 0)
        return Value::record({{"visible", true}, {"enable", false}, {"message", Localize_cns("SKYTOWER_BUXIAJINZHI")}});
    return Value::record({{"visible", true}, {"enable", true}});
}

void AbsoZoneHouseFrame::onFightStart(int arrayType) {
    const PetArray queue = CampaignSystem::getInstance()->getCampaignArray(arrayType).value_or(PetArray{});
    // A zero marks an empty slot: a queue of 0, 0, 0 sends nothing, while one nonzero entry is
    // enough. A missing queue is treated like an empty one.
    if (std::none_of(queue.begin(), queue.end(), [](int64_t e) { return e != 0; })) return;
    sendBareRequest(opCodes::C2G_CREATE_FIGHT_DEAD_FIELD);
}

void AbsoZoneHouseFrame::onClickReturn(const Value&) {
    // Hidden first, so the timers are stopped by the time the exit request is sent.
    hideWnd();
    sendBareRequest(opCodes::C2G_EXIT_DEAD_FIELD);
}

}  // namespace rpg
