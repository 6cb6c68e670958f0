/*
 * Fetches the players asking to join the legion, lists them in lazily made rows and sends the
 * hero's answers. onShow only requests the list and starts listening; onRefresh, run by the list
 * event, sorts the entries into list_, sizes the scroll area and starts the reveal. A row position
 * p, counted from 1, is the key throughout: it indexes list_, rows_ and slides_ and goes into the
 * names of the row's controls, which is how a click finds its applicant. revealed_ links the timed
 * reveal with rows that are made later, and onHide stops both the reveal and the listening.
 */
#include "game/ui/Legion/LegionApplayListWindow.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionMembers.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kMascotY = 110;



int64_t heroId() { return GetHeroProperty("id").toInteger(); }
}  // namespace

LegionApplayListWindow::LegionApplayListWindow(LegionFrame* hub, ui::Control* rootFrame)
    : LegionPage(hub, rootFrame, "apply_wnd") {
    const std::vector<ElemInfo> controls = {
        {.index_type = T::ScrollWidget, .name = "applyScroll", .parent = containerName_, .x = kListX, .y = kListY,
         .w = kRowW, .h = kListH},
        {.index_type = T::Label, .name = "applyCount", .parent = containerName_, .x = 40, .y = kListY + kListH + 12,
         .w = 300, .h = 34, .title = "", .font = "ht_22_lc", .color = "white"},
    };
    ui_util::CreateElem(controls, rootFrame_, elems_, this);
    if (auto* area = scroll()) {
        // The list calls back for a row by position: makeRow builds the controls, fillRow writes
        // the applicant into them and dropRow forgets them. indexOf turns a control's name back
        // into its position, so it has to stay the counterpart of legion_rows::name used in
        // makeRow.
        area->setLazyRows({
            .make = [this](int p) { return makeRow(p); },
            .fill = [this](int p, ui::Control*) { fillRow(p); },
            .drop = [this](int p, ui::Control*) { dropRow(p); },
            .indexOf = legion_rows::position,
        });
        // The pitch has to match the y that makeRow computes, or the list would expect rows at
        // other heights than they stand at.
        area->lazyRows()->setGrid({0, 0}, 0, kRowPitch);
    }
    mascot_ = UIEmptyMascot::New(rootFrame_, container(),
                                 {.pane = ui::Rect::xywh(0, 0, kWidth, kMascotY + UIEmptyMascot::kFrameH),
                                  .frameY = kMascotY});
    mascot_->create(elems_);
}

LegionApplayListWindow::~LegionApplayListWindow() {
    // The reveal and the event handlers both call into this object, so they end before its slides
    // and mascot are deleted.
    stopReveal();
    listen(false);
    for (auto& [p, slide] : slides_)
        if (slide) Delete(slide);
    if (mascot_) Delete(mascot_);
}

ui::ScrollArea* LegionApplayListWindow::scroll() const { return dynamic_cast<ui::ScrollArea*>(elems_["applyScroll"]); }

ui::LazyRows* LegionApplayListWindow::rows() const {
    ui::ScrollArea* area = scroll();
    return area ? area->lazyRows() : nullptr;
}

int LegionApplayListWindow::rowsMade() const {
    ui::LazyRows* list = rows();
    return list ? list->madeCount() : 0;
}

// Registers or removes both handlers together, so that showing and hiding stay symmetrical. The
// off branch also runs when nothing was registered, because the hub hides pages that are not on
// show.
void LegionApplayListWindow::listen(bool on) {
    if (on) {
        RegisterEvent(EventDefine::GET_CLUB_APPLY_LIST, &LegionApplayListWindow::onRefresh, this);
        RegisterEvent(EventDefine::GET_CLUB_UPDATE_MENBER, &LegionApplayListWindow::onMemberUpdate, this);
    } else {
        UnRegisterEvent(EventDefine::GET_CLUB_APPLY_LIST, &LegionApplayListWindow::onRefresh, this);
        UnRegisterEvent(EventDefine::GET_CLUB_UPDATE_MENBER, &LegionApplayListWindow::onMemberUpdate, this);
    }
}

// The page area stays hidden until the first list arrives.
void LegionApplayListWindow::onShow() {
    sendBareRequest(opCodes::C2G_FACTION_APPLY_REFRESH, true);
    if (mascot_) {
        mascot_->makeActor();
        mascot_->turnHalos();
    }
    listen(true);
    shown_ = true;
}

// Runs for every page the hub holds on each page change, so it can reach a page that was never
// shown. shown_ keeps the mascot's teardown to a page whose onShow has run; the other steps are
// simply repeated.
void LegionApplayListWindow::onHide() {
    LegionPage::onHide();
    if (ui::LazyRows* list = rows()) list->forEachMade([](int, ui::Control* row) { row->setVisible(false); });
    if (shown_ && mascot_) {
        mascot_->dropActor();
        mascot_->stopHalos();
    }
    stopReveal();
    // With the mark back at 0, a row filled from now on stays hidden until the next reveal reaches
    // it.
    revealed_ = 0;
    listen(false);
    shown_ = false;
}

// Rebuilds the page from the club system's current list; the event's argument is not used. This is
// also where the page area becomes visible, through the base class's onShow.
void LegionApplayListWindow::onRefresh(const Value&) {
    LegionPage::onShow();
    list_ = ClubSystem::getInstance()->getApplyList();
    if (!list_.isTable()) list_ = Value::table();
    std::vector<Value> sorted;
    for (size_t i = 1; i <= list_.len(); ++i) sorted.push_back(list_.get(static_cast<int64_t>(i)));
    // Highest level first; the stable sort keeps applicants of equal level in the order they came.
    // Levels 30, 45, 45 become 45, 45, 30, with the two at 45 not swapped.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
        return a.get("level").toInteger() > b.get("level").toInteger();
    });
    // Written back under keys 1 to n, so that row p and list_ entry p are the same applicant.
    // fillRow and the click handlers rely on this.
    for (size_t i = 0; i < sorted.size(); ++i) list_.set(Value(static_cast<int64_t>(i + 1)), sorted[i]);
    const int count = static_cast<int>(sorted.size());
    // Reset before the rows are refreshed: fillRow compares p with this mark, and the old value
    // would show rows ahead of their turn.
    revealed_ = 0;
    if (ui::LazyRows* list = rows()) {
        list->setCount(count);
        list->refresh();
        list->forEachMade([](int, ui::Control* row) { row->setVisible(false); });
    }
    if (ui::ScrollArea* area = scroll())
        area->setContentSize(kRowW, std::max(kRowPitch * static_cast<float>(count), kMinHeight));
    if (ui::Control* counter = elems_["applyCount"])
        counter->setTitle(std::to_string(count) + "/" + std::to_string(defaultValue::DEFAULT_FACTION_APPLY));
    // Comes after the rows were hidden, since the first row is revealed at once and would
    // otherwise be hidden again.
    startReveal(count, true);
    if (mascot_) {
        // Hidden on every refresh, so a mascot left from an empty list does not stand over new
        // applicants.
        mascot_->hide();
        if (count == 0) mascot_->runIn("LEGIONHINT21");
    }
}

// Reveals row k if it is made, and otherwise only moves the mark. If k is 8 while just rows 1 to 6
// exist, revealed_ becomes 8 and fillRow shows row 8 as soon as it is made, without a slide.
void LegionApplayListWindow::revealRow(int k) {
    revealed_ = std::max(revealed_, k);
    ui::LazyRows* list = rows();
    if (ui::Control* row = list ? list->row(k) : nullptr) row->setVisible(true);
    if (auto it = slides_.find(k); it != slides_.end() && it->second) it->second->run();
}

void LegionApplayListWindow::onMemberUpdate(const Value&) {
    const Value me = ClubSystem::getInstance()->getRoleClub(heroId());
    // Post 7 is the ordinary member, who has no say over applications. A hero without a club
    // record is left on this page.
    if (me.isNil() || me.get("post").toInteger() != 7) return;
    if (LegionPage* info = hub_ ? hub_->page(1) : nullptr) info->onShow();
    onHide();
}

// Builds the controls of row p and records them in rows_ and slides_; the texts and images of the
// applicant are left to fillRow. Row 3 stands at y = 2 * 121 = 242.
ui::Control* LegionApplayListWindow::makeRow(int p) {
    const std::string row = legion_rows::name("apply_item", p);
    const float y = static_cast<float>(p - 1) * kRowPitch;
    // The labels let touches through, as the images do, so a press anywhere outside the two
    // buttons reaches the row itself.
    auto text = [&](const char* name, float x, float ty, float w, const char* font, const char* color) {
        return ElemInfo{.index_type = T::Label, .name = legion_rows::name(name, p), .parent = row, .x = x, .y = ty, .w = w, .h = 30,
                        .title = "", .font = font, .color = color, .touchPassThrough = true};
    };
    // The buttons are direct children of the row window; answer() depends on that when it takes
    // the position from the parent's name.
    auto button = [&](const char* name, const char* key, float x, EventHandler handler) {
        return ElemInfo{.index_type = T::Button, .name = legion_rows::name(name, p), .parent = row, .x = x, .y = 30, .w = 110,
                        .h = 56, .titleKey = key, .font = "ht_20_cc_stroke_saddlebrown", .color = "white",
                        .scale_image = "anNiu13_default", .event_name = E::MouseUp, .fun_index = handler};
    };
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = "applyScroll", .x = 0, .y = y, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = E::MouseUp, .fun_index = &LegionApplayListWindow::onClickRow,
         .more_events = {{E::MouseDown, &LegionApplayListWindow::onRowDown}}},
        {.index_type = T::ImageBox, .name = legion_rows::name("apply_frame", p), .parent = row, .x = 12, .y = 10, .w = 95, .h = 95,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = legion_rows::name("apply_head", p), .parent = row, .x = 20, .y = 18, .w = 80, .h = 80,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = legion_rows::name("apply_vip", p), .parent = row, .x = 8, .y = 4, .w = 56, .h = 28,
         .touchPassThrough = true},
        text("apply_name", 120, 8, 200, "ht_24_lc", "ublack"),
        text("apply_level", 120, 44, 120, "ht_20_lc", "saddlebrown"),
        text("apply_caption", 240, 44, 110, "ht_18_lc", "ublack"),
        text("apply_time", 120, 78, 240, "ht_18_lc", "ublack"),
        button("agree", "BUTTON_AGREE", 360, &LegionApplayListWindow::onClickAgree),
        button("refuse", "BUTTON_REFUSE", 480, &LegionApplayListWindow::onClickRefuse),
    };
    ui_util::CreateElem(controls, rootFrame_, elems_, this);
    Row r{.row = elems_[row],
          .frame = elems_[legion_rows::name("apply_frame", p)],
          .head = elems_[legion_rows::name("apply_head", p)],
          .vip = elems_[legion_rows::name("apply_vip", p)],
          .name = elems_[legion_rows::name("apply_name", p)],
          .level = elems_[legion_rows::name("apply_level", p)],
          .time = elems_[legion_rows::name("apply_time", p)]};
    if (ui::Control* caption = elems_[legion_rows::name("apply_caption", p)]) caption->setTitle(Localize_cns("LEGION_APPLY_TIME"));
    rows_[p] = r;
    if (r.row)
        slides_[p] = MoveAction::New(r.row, kSlideMs,
                                     Value::record({{"startX", -640.0f}, {"startY", y}, {"endX", 0.0f}, {"endY", y},
                                                    {"moveType", "inertional"}}));
    return r.row;
}

// Counterpart of makeRow. The slide works on the row control and rows_ holds bare pointers to its
// children, so both entries go together with the row; a fillRow for p after this finds nothing and
// returns.
void LegionApplayListWindow::dropRow(int p) {
    if (auto it = slides_.find(p); it != slides_.end()) {
        if (it->second) Delete(it->second);
        slides_.erase(it);
    }
    rows_.erase(p);
}

void LegionApplayListWindow::fillRow(int p) {
    auto found = rows_.find(p);
    if (found == rows_.end()) return;
    const Row& r = found->second;
    const Value entry = list_.get(p);
    // The list may fill a row before its turn in the reveal or long after it, so visibility is
    // decided here as well as in revealRow.
    if (r.row) r.row->setVisible(p <= revealed_);
    const auto [headImage, frameImage] = PetSystem::getInstance()->getPetIconImage(entry.get("body").toInteger());
    if (r.head) r.head->setImage(headImage);
    if (r.frame) r.frame->setImage(frameImage);
    const int64_t vip = entry.get("VipLevel").toInteger();
    // Set in both cases, because the same row can be filled again for another applicant after a
    // refresh. Level 3 gives the image name "VIP3".
    if (r.vip) r.vip->setImage(vip > 0 ? "VIP" + std::to_string(vip) : std::string());
    if (r.name) r.name->setTitle(entry.get("name").toString());
    if (r.level) r.level->setTitle("Lv " + entry.get("level").toString());
    if (r.time) r.time->setTitle(legion_text::moment(entry.get("time").toInteger()));
}

void LegionApplayListWindow::onRowDown(const Value&) { GameSound::get().playEffect(SystemSound::effect_btnClick); }

void LegionApplayListWindow::onClickRow(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    const Value entry = c ? list_.get(legion_rows::position(c->name())) : Value();
    // An entry that is the hero's own opens no player card.
    if (entry.isNil() || entry.get("applyId").toInteger() == heroId()) return;
    UI_OpenPlayerInfoFrameByInfo(entry.get("applyId"));
}

// Finds the applicant from the button's parent row and sends yes as 1 or 0. A button in row 4
// gives list_ entry 4 and its applyId. list_ is not changed here; the rows change when the next
// list event arrives.
void LegionApplayListWindow::answer(const Value& args, int yes) {
    const ui::Control* c = ui::controlOf(args["window"]);
    const ui::Control* row = c ? c->parent() : nullptr;
    const Value entry = row ? list_.get(legion_rows::position(row->name())) : Value();
    if (entry.isNil()) return;
    sendFactionCheck(entry.get("applyId").toInteger(), yes);
}

void LegionApplayListWindow::onClickAgree(const Value& args) { answer(args, 1); }
void LegionApplayListWindow::onClickRefuse(const Value& args) { answer(args, 0); }

}  // namespace rpg
