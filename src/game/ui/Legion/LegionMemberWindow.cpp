#include "game/ui/Legion/LegionMemberWindow.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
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
    const std::vector<ElemInfo> controls = {
        {.index_type = T::ScrollWidget, .name = "Scroll", .parent = containerName_, .x = kListX, .y = kListY,
         .w = kRowW, .h = kListH},
        {.index_type = T::Window, .name = kFrame, .parent = "Scroll", .x = 0, .y = 0, .w = kRowW, .h = kMinHeight},
        {.index_type = T::Window, .name = kContainer, .parent = kFrame, .x = 0, .y = 0, .w = kRowW, .h = kMinHeight},
        {.index_type = T::Label, .name = "count", .parent = containerName_, .x = 40, .y = kListY + kListH + 12,
         .w = 300, .h = 34, .title = "", .font = "ht_22_lc", .color = "white"},
    };
    ui_util::CreateElem(controls, rootFrame_, elems_, this);
    if (auto* area = scroll()) {
        area->setLazyRows({
            .make = [this](int p) { return makeRow(p); },
            .fill = [this](int p, ui::Control*) { fillRow(p); },
            .drop = [this](int p, ui::Control*) { dropRow(p); },
            .indexOf = legion_rows::position,
        });
        area->lazyRows()->setGrid({0, 0}, 0, kRowPitch);
    }
}

LegionMemberWindow::~LegionMemberWindow() {
    stopReveal();
    listen(false);
    for (auto& [p, slide] : slides_)
        if (slide) Delete(slide);
}

ui::ScrollArea* LegionMemberWindow::scroll() const { return dynamic_cast<ui::ScrollArea*>(elems_["Scroll"]); }

ui::LazyRows* LegionMemberWindow::rows() const {
    ui::ScrollArea* area = scroll();
    return area ? area->lazyRows() : nullptr;
}

int LegionMemberWindow::rowsMade() const {
    ui::LazyRows* list = rows();
    return list ? list->madeCount() : 0;
}

void LegionMemberWindow::listen(bool on) {
    for (const char* event : {EventDefine::GET_CLUB_MENBER_LIST, EventDefine::GET_CLUB_UPDATE_MENBER}) {
        if (on) RegisterEvent(event, &LegionMemberWindow::onRefresh, this);
        else UnRegisterEvent(event, &LegionMemberWindow::onRefresh, this);
    }
}

// The page area stays hidden until the first answer.
void LegionMemberWindow::onShow() {
    if (MessageBase* refresh = GetMessage(opCodes::C2G_FACTION_MEMBER_REFRESH)) SendGameMessage(refresh, true);
    listen(true);
}

void LegionMemberWindow::onHide() {
    LegionPage::onHide();
    if (ui::LazyRows* list = rows()) list->forEachMade([](int, ui::Control* row) { row->setVisible(false); });
    listen(false);
    stopReveal();
    revealed_ = 0;
}

void LegionMemberWindow::onRefresh(const Value&) {
    LegionPage::onShow();
    ClubSystem* club = ClubSystem::getInstance();
    list_ = club->getClubMenberList();
    if (!list_.isTable()) list_ = Value::table();
    legion_text::sortByPost(list_);
    const int count = static_cast<int>(list_.len());
    revealed_ = 0;
    if (ui::LazyRows* list = rows()) {
        list->setCount(count);
        list->refresh();
        list->forEachMade([](int, ui::Control* row) { row->setVisible(false); });
    }
    const float height = std::max(kRowPitch * static_cast<float>(count), kMinHeight);
    if (ui::ScrollArea* area = scroll()) area->setContentSize(kRowW, height);
    for (const char* frame : {kFrame, kContainer})
        if (ui::Control* c = elems_[frame]) c->setSize(kRowW, height);
    if (ui::Control* counter = elems_["count"]) {
        const Value legion = club->getCurClubInfo();
        counter->setTitle(legion.isNil() ? std::to_string(count) + "/" + std::to_string(count)
                                         : legion.get("menberCount").toString() + "/" +
                                               legion.get("maxmenberCount").toString());
    }
    startReveal(count, false);
}

void LegionMemberWindow::revealRow(int k) {
    revealed_ = std::max(revealed_, k);
    ui::LazyRows* list = rows();
    if (ui::Control* row = list ? list->row(k) : nullptr) row->setVisible(true);
    if (auto it = slides_.find(k); it != slides_.end() && it->second) it->second->run();
}

ui::Control* LegionMemberWindow::makeRow(int p) {
    const std::string row = rowName(p), bg = legion_rows::name("bg", p);
    const float y = static_cast<float>(p - 1) * kRowPitch;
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
    Row r;
    r.window = elems_[row];
    r.renqi = elems_[legion_rows::name("renqi", p)];
    r.parts = {.frame = elems_[legion_rows::name("frame", p)],
               .head = elems_[legion_rows::name("head", p)],
               .vip = elems_[legion_rows::name("vip", p)],
               .name = elems_[legion_rows::name("name", p)],
               .level = elems_[legion_rows::name("level", p)],
               .gongxian = elems_[legion_rows::name("gongxian", p)],
               .post = elems_[legion_rows::name("post", p)],
               .online = elems_[legion_rows::name("online", p)]};
    rows_[p] = r;
    if (r.window)
        slides_[p] = MoveAction::New(r.window, kSlideMs,
                                     Value::record({{"startX", -640.0f}, {"startY", y}, {"endX", 0.0f}, {"endY", y},
                                                    {"moveType", "inertional"}}));
    return r.window;
}

void LegionMemberWindow::dropRow(int p) {
    if (auto it = slides_.find(p); it != slides_.end()) {
        if (it->second) Delete(it->second);
        slides_.erase(it);
    }
    rows_.erase(p);
    elems_.erase(rowName(p));
}

void LegionMemberWindow::fillRow(int p) {
    auto found = rows_.find(p);
    if (found == rows_.end()) return;
    const Row& r = found->second;
    const Value member = list_.get(p);
    if (r.window) r.window->setVisible(p <= revealed_);
    r.parts.fill(member, true);
    if (r.renqi)
        r.renqi->setTitle(Localize_cns("FACTION_RENQI") + member.get("usePower").toString() + "/" +
                          std::to_string(legion_text::popularityCap(member.get("VipLevel").toInteger())));
}

void LegionMemberWindow::onRowDown(const Value&) { GameSound::get().playEffect(SystemSound::effect_btnClick); }

void LegionMemberWindow::onClickRow(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    if (!c) return;
    const int p = legion_rows::position(c->name());
    const Value member = list_.get(p);
    const Value me = ClubSystem::getInstance()->getRoleClub(GetHeroProperty("id").toInteger());
    if (p == 0 || member.isNil() || me.isNil()) return;
    if (member.get("id").toInteger() == me.get("id").toInteger())
        return MsgSystem::getInstance()->AddTagTips(Localize_cns("FACTION_NOT_APPOINT_SELF"));
    auto* card = WngMrg::getInstance()->getWindow<LegionAppointFrame>("LegionAppointFrame");
    if (!card) return;
    card->loadWnd();
    card->Setmember(member, me);
    card->OpenSHOW_Action(p);
    card->showWnd();
}

}  // namespace rpg
