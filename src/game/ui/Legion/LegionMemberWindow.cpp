/*
 * Keeps a scrolling list of legion members in step with the club system. Showing the page sends a
 * request and registers two events; when either arrives, onRefresh reads the list from ClubSystem,
 * sorts it, makes the rows still lacking, fills them and starts the timed reveal. One 1-based
 * position ties everything together: it indexes list_ and rows_ and ends the control names, so a
 * click leads from a control back to its member. Rows stay in rows_ until the window is destroyed,
 * so a shorter list hides the surplus instead of deleting it.
 */
#include "game/ui/Legion/LegionMemberWindow.h"

#include <algorithm>

#include "engine/ui/Control.h"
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
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Legion/LegionAppointFrame.h"
#include "game/ui/Legion/LegionMembers.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kFrame = "ScrollWidgetFrame";
constexpr const char* kContainer = "ScrollWidgetContainer";

std::string rowName(int p) { return "window" + std::to_string(p); }

}  // namespace

LegionMemberWindow::LegionMemberWindow(LegionFrame* hub, ui::Control* rootFrame)
    : LegionPage(hub, rootFrame, "member_wnd") {
    // The count label hangs from the page container and not from the scroll area, so it stays put
    // while the rows scroll. Its y is 10 + 640 + 12 = 662, just below the list.
    const std::vector<ElemInfo> controls = {
        {.index_type = T::ScrollWidget, .name = "Scroll", .parent = containerName_, .x = kListX, .y = kListY,
         .w = kRowW, .h = kListH},
        {.index_type = T::Window, .name = kFrame, .parent = "Scroll", .x = 0, .y = 0, .w = kRowW, .h = kMinHeight},
        {.index_type = T::Window, .name = kContainer, .parent = kFrame, .x = 0, .y = 0, .w = kRowW, .h = kMinHeight},
        {.index_type = T::Label, .name = "count", .parent = containerName_, .x = 40, .y = kListY + kListH + 12,
         .w = 300, .h = 34, .title = "", .font = "ht_22_lc", .color = "white"},
    };
    ui_util::CreateElem(controls, rootFrame_, elems_, this);
}

LegionMemberWindow::~LegionMemberWindow() {
    // The reveal has to stop before the slides are deleted, since revealRow runs the slide of the
    // row it shows.
    stopReveal();
    listen(false);
    for (auto& [p, r] : rows_)
        if (r.slide) Delete(r.slide);
}

// Gives null when the control is missing or is not a ScrollArea, so the result needs a test before
// use.
ui::ScrollArea* LegionMemberWindow::scroll() const { return dynamic_cast<ui::ScrollArea*>(elems_["Scroll"]); }

void LegionMemberWindow::hideRows() {
    for (auto& [p, r] : rows_)
        if (r.window) r.window->setVisible(false);
}

void LegionMemberWindow::listen(bool on) {
    // Registering and unregistering walk the same event list with the same handler, so an event
    // added here is also given back.
    for (const char* event : {EventDefine::GET_CLUB_MENBER_LIST, EventDefine::GET_CLUB_UPDATE_MENBER}) {
        if (on) RegisterEvent(event, &LegionMemberWindow::onRefresh, this);
        else UnRegisterEvent(event, &LegionMemberWindow::onRefresh, this);
    }
}

// The page area stays hidden until the first answer.
void LegionMemberWindow::onShow() {
    sendBareRequest(opCodes::C2G_FACTION_MEMBER_REFRESH, true);
    listen(true);
}

void LegionMemberWindow::onHide() {
    LegionPage::onHide();
    hideRows();
    listen(false);
    stopReveal();
}

void LegionMemberWindow::onRefresh(const Value&) {
    // The base page's show is called here and not in onShow, so it runs again with each answer,
    // not just the first.
    LegionPage::onShow();
    ClubSystem* club = ClubSystem::getInstance();
    list_ = club->getClubMenberList();
    // An answer that is no table becomes an empty one, so the code below can take its length and
    // shows no rows.
    if (!list_.isTable()) list_ = Value::table();
    // Sorting must come before the filling: row p displays entry p, and onClickRow later reads the
    // same entry by the same position.
    legion_text::sortByPost(list_);
    const int count = static_cast<int>(list_.len());
    // Only positions not reached before get new controls. If the list shrinks from 12 members to
    // 9, rows 10 to 12 remain in rows_ with their old content; hideRows hides them and the reveal
    // is given a count of 9.
    for (int p = 1; p <= count; ++p) {
        if (!rows_.count(p)) makeRow(p);
        fillRow(p);
    }
    hideRows();
    // Five members need 5 * 121 = 605, which is raised to 690; six need 726 and are taken as they
    // are. The scroll content and both nested windows get the same height, because the rows sit
    // inside them.
    const float height = std::max(kRowPitch * static_cast<float>(count), kMinHeight);
    if (ui::ScrollArea* area = scroll()) area->setContentSize(kRowW, height);
    for (const char* frame : {kFrame, kContainer})
        if (ui::Control* c = elems_[frame]) c->setSize(kRowW, height);
    if (ui::Control* counter = elems_["count"]) {
        const Value legion = club->getCurClubInfo();
        // Without a club record the number of listed members stands on both sides of the slash, so
        // nine members read "9/9".
        counter->setTitle(legion.isNil() ? std::to_string(count) + "/" + std::to_string(count)
                                         : legion.get("menberCount").toString() + "/" +
                                               legion.get("maxmenberCount").toString());
    }
    startReveal(count, false);
}

// Shows one row that onRefresh had hidden and starts its slide. A position without a row is
// ignored.
void LegionMemberWindow::revealRow(int k) {
    auto it = rows_.find(k);
    if (it == rows_.end()) return;
    if (it->second.window) it->second.window->setVisible(true);
    if (it->second.slide) it->second.slide->run();
}

void LegionMemberWindow::makeRow(int p) {
    const std::string row = rowName(p), bg = legion_rows::name("bg", p);
    // Positions start at 1, so row 1 stands at 0 and row 3 at 2 * 121 = 242. With a row height of
    // 115 this leaves a gap of 6 between rows.
    const float y = static_cast<float>(p - 1) * kRowPitch;
    // The labels and pictures lie over the bg button and let touches through, so that they don't
    // take the press meant for it.
    auto text = [&](const char* name, float x, float ty, float w, const char* font, const char* color) {
        return ElemInfo{.index_type = T::Label, .name = legion_rows::name(name, p), .parent = bg, .x = x, .y = ty, .w = w, .h = 30,
                        .title = "", .font = font, .color = color, .touchPassThrough = true};
    };
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = kContainer, .x = 0, .y = y, .w = kRowW, .h = kRowH},
        {.index_type = T::Button, .name = bg, .parent = row, .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = E::MouseUp, .fun_index = &LegionMemberWindow::onClickRow,
         .more_events = {{E::MouseDown, &LegionMemberWindow::onRowDown}}},
        {.index_type = T::ImageBox, .name = legion_rows::name("frame", p), .parent = bg, .x = 12, .y = 10, .w = 95, .h = 95,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = legion_rows::name("head", p), .parent = bg, .x = 20, .y = 18, .w = 80, .h = 80,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = legion_rows::name("vip", p), .parent = bg, .x = 8, .y = 4, .w = 56, .h = 28,
         .touchPassThrough = true},
        text("name", 120, 8, 200, "ht_24_lc", "ublack"),
        text("level", 320, 8, 90, "ht_20_lc", "saddlebrown"),
        text("post", 420, 8, 170, "ht_20_lc", "saddlebrown"),
        text("gongxian", 120, 44, 200, "ht_20_lc", "ublack"),
        text("renqi", 320, 44, 270, "ht_20_lc", "ublack"),
        text("online", 120, 78, 470, "ht_20_lc", "ublack"),
    };
    ui_util::CreateElem(controls, rootFrame_, elems_, this);
    // The controls are looked up by name once and their pointers kept, so a refill needs no
    // further lookups.
    Row r;
    r.window = elems_[row];
    // This label is held beside the parts because MemberParts::fill does not write it; fillRow
    // does.
    r.renqi = elems_[legion_rows::name("renqi", p)];
    r.parts = {.frame = elems_[legion_rows::name("frame", p)],
               .head = elems_[legion_rows::name("head", p)],
               .vip = elems_[legion_rows::name("vip", p)],
               .name = elems_[legion_rows::name("name", p)],
               .level = elems_[legion_rows::name("level", p)],
               .gongxian = elems_[legion_rows::name("gongxian", p)],
               .post = elems_[legion_rows::name("post", p)],
               .online = elems_[legion_rows::name("online", p)]};
    // The row is 600 wide, so a start at -640 puts its right edge at -40, outside the container.
    // Both y values are equal, so it moves sideways only.
    if (r.window)
        r.slide = MoveAction::New(r.window, kSlideMs,
                                  Value::record({{"startX", -640.0f}, {"startY", y}, {"endX", 0.0f}, {"endY", y},
                                                 {"moveType", "inertional"}}));
    // The map entry now holds the slide, which the destructor deletes.
    rows_[p] = r;
}

void LegionMemberWindow::fillRow(int p) {
    auto found = rows_.find(p);
    if (found == rows_.end()) return;
    const Row& r = found->second;
    const Value member = list_.get(p);
    r.parts.fill(member, true);
    // A member with usePower 7 and VipLevel 2 reads 7/22 after the caption.
    if (r.renqi)
        r.renqi->setTitle(Localize_cns("FACTION_RENQI") + member.get("usePower").toString() + "/" +
                          std::to_string(legion_text::popularityCap(member.get("VipLevel").toInteger())));
}

void LegionMemberWindow::onRowDown(const Value&) { GameSound::get().playEffect(SystemSound::effect_btnClick); }

void LegionMemberWindow::onClickRow(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    if (!c) return;
    // The clicked control is the row's background, so "bg12" gives 12; a name without a usable
    // number gives 0 and is turned away below.
    const int p = legion_rows::position(c->name());
    const Value member = list_.get(p);
    const Value me = ClubSystem::getInstance()->getRoleClub(GetHeroProperty("id").toInteger());
    if (p == 0 || member.isNil() || me.isNil()) return;
    // The hero's own row answers with a tip instead of the card.
    if (member.get("id").toInteger() == me.get("id").toInteger())
        return MsgSystem::getInstance()->AddTagTips(Localize_cns("FACTION_NOT_APPOINT_SELF"));
    auto* card = WngMrg::getInstance()->getWindow<LegionAppointFrame>("LegionAppointFrame");
    if (!card) return;
    // The card receives the member, the hero's own record and the row position before it is shown.
    card->loadWnd();
    card->Setmember(member, me);
    card->OpenSHOW_Action(p);
    card->showWnd();
}

}  // namespace rpg
