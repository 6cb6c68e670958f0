/*
 * Fills the member picker and the two record pages of the legion warehouse from data that
 * ClubSystem holds. They share one path: onLoad builds the frame and hands the scroll area its
 * lazy-row callbacks, onShow registers for the answer and then sends the request, and onRefresh
 * takes the data into a local list before the rows are counted and redrawn. Rows are addressed by
 * a 1-based position that is also built into their control names, which is how a row or a clicked
 * button leads back to its entry. A map from position to row controls is filled when a row is
 * made, trimmed when it is dropped and cleared at unload.
 */
#include "game/ui/Legion/LegionAllocationFrames.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Legion/LegionMembers.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Path of control names to the button the record pages grow out of; it has to follow any renaming
// of that button or its parents.
constexpr const char* kRecordOrigin = "LegionFrame/Item_wnd/record_btn";



// The framed template with its title and its return button at the foot.
ElemList dress(ui::Control* root, float width, float height, const char* titleKey) {
    // The returned list replaces the caller's mElemList, so this has to run before any other
    // control is created and stored there. The template's own close button is hidden, which leaves
    // the return button as the way out.
    ElemList list = ui_util::SetLookAndFeelWindow("Wnd/template13", root, width, height);
    if (ui::Control* title = list["title"]) title->setTitle(Localize_cns(titleKey));
    if (ui::Control* close = list["close_btn"]) close->setVisible(false);
    if (ui::Control* caption = list["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    return list;
}
}  // namespace

// ---- the member picker

WindowDesc LegionAllocationMemberFrame::describe() {
    return {.path = "Legion/LegionAllocationMemberFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {{.index_type = T::ScrollWidget, .name = "memberScroll", .x = kListX, .y = kListY, .w = kRowW,
                          .h = kListH}}};
}

void LegionAllocationMemberFrame::onLoad() {
    mElemList = dress(mRootFrame, kWidth, kHeight, "LEGIONHINT52");
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &LegionAllocationMemberFrame::onClickReturn, this);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setModal(true);
    createControls();
    // The scroll area comes from the control list in describe(), so it can be looked up only after
    // createControls. The callbacks capture this and work on rows_: make adds an entry, fill reads
    // it, drop erases it.
    if (auto* area = scroll()) {
        area->setLazyRows({
            .make = [this](int p) { return makeRow(p); },
            .fill = [this](int p, ui::Control*) { fillRow(p); },
            .drop = [this](int p, ui::Control*) { rows_.erase(p); },
            .indexOf = legion_rows::position,
        });
        // The grid step must equal the step makeRow uses for its y, or the rows counted as visible
        // would not be the ones drawn there.
        area->lazyRows()->setGrid({0, 0}, 0, kRowPitch);
    }
}

// The entries refer to controls of this window, so they are dropped with it rather than kept for
// the next load.
void LegionAllocationMemberFrame::onUnLoad() { rows_.clear(); }

ui::ScrollArea* LegionAllocationMemberFrame::scroll() const {
    return elem<ui::ScrollArea>("memberScroll");
}

ui::LazyRows* LegionAllocationMemberFrame::rows() const {
    ui::ScrollArea* area = scroll();
    return area ? area->lazyRows() : nullptr;
}

// Takes shared ownership, so the item stays alive while the picker holds it even if the warehouse
// list lets it go. The item must already be owned by a shared_ptr for shared_from_this to work.
// Null clears the choice, and the allocate buttons then do nothing.
void LegionAllocationMemberFrame::SetItem(Item* item) { item_ = item ? item->shared_from_this() : nullptr; }

// Registers or unregisters the same set of handlers, so onShow and onHide stay paired. The full
// member list and a single member's update both lead to onRefresh, which redraws everything.
void LegionAllocationMemberFrame::listen(bool on) {
    for (const char* event : {EventDefine::GET_CLUB_MENBER_LIST, EventDefine::GET_CLUB_UPDATE_MENBER}) {
        if (on) RegisterEvent(event, &LegionAllocationMemberFrame::onRefresh, this);
        else UnRegisterEvent(event, &LegionAllocationMemberFrame::onRefresh, this);
    }
    if (on) RegisterEvent(EventDefine::CLUB_SEND_ITEM_TIMES, &LegionAllocationMemberFrame::onItemSent, this);
    else UnRegisterEvent(EventDefine::CLUB_SEND_ITEM_TIMES, &LegionAllocationMemberFrame::onItemSent, this);
}

void LegionAllocationMemberFrame::onShow() {
    BaseWnd::onShow();
    // Listening starts before the request goes out, so the answer finds its handler. Until it
    // comes, the rows of the previous show remain.
    listen(true);
    mRootFrame->setVisible(true);
    sendBareRequest(opCodes::C2G_FACTION_MEMBER_REFRESH, true);
}

void LegionAllocationMemberFrame::onHide() {
    listen(false);
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void LegionAllocationMemberFrame::onRefresh(const Value&) {
    list_ = ClubSystem::getInstance()->getClubMenberList();
    // Anything but a table becomes an empty one, so the sorting, counting and row lookups below
    // need no further check.
    if (!list_.isTable()) list_ = Value::table();
    // Sorting comes before the refresh because row p shows entry p of this list.
    legion_text::sortByPost(list_);
    const int count = static_cast<int>(list_.len());
    if (ui::LazyRows* list = rows()) {
        list->setCount(count);
        list->refresh();
    }
    // The content never gets shorter than kMinHeight: 5 members need 625 and get 720, while 6
    // members get 750.
    if (ui::ScrollArea* area = scroll())
        area->setContentSize(kRowW, std::max(kRowPitch * static_cast<float>(count), kMinHeight));
}

// Builds the controls of position p, without data; fillRow writes that. Rows start at 1, so row 1
// sits at y 0 and row 3 at 250. The allocate button alone lacks touchPassThrough, as it is the one
// control here that handles a click.
ui::Control* LegionAllocationMemberFrame::makeRow(int p) {
    const std::string row = legion_rows::name("member", p);
    auto text = [&](const char* name, float x, float y, float w, const char* font) {
        return ElemInfo{.index_type = T::Label, .name = legion_rows::name(name, p), .parent = row, .x = x, .y = y, .w = w, .h = 30,
                        .title = "", .font = font, .color = "ublack", .touchPassThrough = true};
    };
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = "memberScroll", .x = 0,
         .y = static_cast<float>(p - 1) * kRowPitch, .w = kRowW, .h = kRowH, .scale_image = "wuPinhengTiao",
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = legion_rows::name("frame", p), .parent = row, .x = 10, .y = 12, .w = 94, .h = 94,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = legion_rows::name("head", p), .parent = row, .x = 17, .y = 19, .w = 80, .h = 80,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = legion_rows::name("vip", p), .parent = row, .x = 6, .y = 4, .w = 56, .h = 28,
         .touchPassThrough = true},
        text("name", 114, 8, 190, "ht_22_lc"),
        text("level", 304, 8, 90, "ht_20_lc"),
        text("post", 114, 44, 150, "ht_20_lc"),
        text("gongxian", 264, 44, 140, "ht_20_lc"),
        text("online", 114, 80, 300, "ht_18_lc"),
        {.index_type = T::Button, .name = legion_rows::name("allot", p), .parent = row, .x = 420, .y = 30, .w = 130, .h = 56,
         .titleKey = "LEGIONHINT36", .font = "ht_20_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu13_default", .event_name = E::MouseUp,
         .fun_index = &LegionAllocationMemberFrame::onClickAllot},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    // Keeps the looked-up controls so that fillRow need not search by name on each redraw. Making
    // position p again overwrites its entry.
    rows_[p] = {.frame = mElemList[legion_rows::name("frame", p)],
                .head = mElemList[legion_rows::name("head", p)],
                .vip = mElemList[legion_rows::name("vip", p)],
                .name = mElemList[legion_rows::name("name", p)],
                .level = mElemList[legion_rows::name("level", p)],
                .gongxian = mElemList[legion_rows::name("gongxian", p)],
                .post = mElemList[legion_rows::name("post", p)],
                .online = mElemList[legion_rows::name("online", p)]};
    return mElemList[row];
}

// A position whose row is not made at the moment has no entry and is skipped; it gets its data
// when it is made and filled.
void LegionAllocationMemberFrame::fillRow(int p) {
    auto found = rows_.find(p);
    if (found != rows_.end()) found->second.fill(list_.get(p), true, false);
}

// Reads the position back from the clicked button's name and looks it up in the sorted list, so
// the list and the drawn rows must change together, as onRefresh does. Without a control, a member
// or an item nothing is sent. The window stays open here; onItemSent closes it.
void LegionAllocationMemberFrame::onClickAllot(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    const Value member = c ? list_.get(legion_rows::position(c->name())) : Value();
    if (member.isNil() || !item_) return;
    sendFactionItemChoose(member.get("id").toInteger(), item_->getId());
}

void LegionAllocationMemberFrame::onItemSent(const Value&) {
    MsgSystem::getInstance()->AddTagTips(Localize_cns("LEGIONHINT61"));
    hideWnd();
}

void LegionAllocationMemberFrame::onClickReturn(const Value&) { hideWnd(); }

// ---- the records

void LegionRecordFrame::onLoad() {
    // titleKey() is answered by the derived page, which lets both pages share this whole setup.
    mElemList = dress(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, titleKey());
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &LegionRecordFrame::onClickReturn, this);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // The list is created here because the describe() of the derived pages names no controls. It
    // must exist before scroll() is asked for it below.
    const ElemInfo list{.index_type = T::ScrollWidget, .name = "recordScroll", .x = kListX, .y = kListY, .w = kRowW,
                        .h = kListH};
    ui_util::CreateElem({list}, mRootFrame, mElemList, this);
    if (auto* area = scroll()) {
        area->setLazyRows({
            .make = [this](int p) { return makeRow(p); },
            .fill = [this](int p, ui::Control*) { fillRow(p); },
            .drop = [this](int p, ui::Control*) { texts_.erase(p); },
            .indexOf = legion_rows::position,
        });
        area->lazyRows()->setGrid({0, 0}, 0, kRowPitch);
    }
}

void LegionRecordFrame::onUnLoad() {
    releaseExplode();
    texts_.clear();
}

// Resetting the pointer matters: onShow creates a new action only when it is null, and a second
// call finds nothing to delete.
void LegionRecordFrame::releaseExplode() {
    if (explode_) Delete(explode_);
    explode_ = nullptr;
}

ui::ScrollArea* LegionRecordFrame::scroll() const { return elem<ui::ScrollArea>("recordScroll"); }

ui::LazyRows* LegionRecordFrame::rows() const {
    ui::ScrollArea* area = scroll();
    return area ? area->lazyRows() : nullptr;
}

void LegionRecordFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(event(), &LegionRecordFrame::onRefresh, this);
    sendBareRequest(request());
    // One action is created at the first show and reused until unload. It gets hideWnd as its
    // callback, which onClickReturn depends on to close the window.
    if (!explode_) explode_ = FrameExplodeAction::New(mRootFrame, std::string(kRecordOrigin), Value(), {}, &BaseWnd::hideWnd, this);
    explode_->showAction();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
}

void LegionRecordFrame::onHide() {
    UnRegisterEvent(event(), &LegionRecordFrame::onRefresh, this);
    // The action outlives the hide, so it is stopped but not deleted; the next show starts it
    // again.
    if (explode_) explode_->stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

void LegionRecordFrame::onRefresh(const Value&) {
    // The lines are replaced before the count is set, since fillRow reads them by position.
    lines_ = makeLines();
    if (ui::LazyRows* list = rows()) {
        list->setCount(static_cast<int>(lines_.size()));
        list->refresh();
    }
}

// Each row is 84 high in a step of 90, which leaves a gap of 6. The text is inset by 16 at the
// sides and 4 above and below, so it measures 528 by 76.
ui::Control* LegionRecordFrame::makeRow(int p) {
    const std::string row = legion_rows::name("record", p);
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = "recordScroll", .x = 0,
         .y = static_cast<float>(p - 1) * kRowPitch, .w = kRowW, .h = kRowH, .scale_image = "wuPinhengTiao"},
        {.index_type = T::RichDisplayer, .name = legion_rows::name("line", p), .parent = row, .x = 16, .y = 4, .w = kRowW - 32,
         .h = kRowH - 8, .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER, .touchPassThrough = true},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    texts_[p] = elem<ui::RichDisplayer>(legion_rows::name("line", p));
    return mElemList[row];
}

// Positions start at 1 and the vector at 0, so row 1 shows lines_[0]. A row without its text
// control, or beyond the current lines, is left alone. Clearing first keeps a redraw from
// appending to the old text.
void LegionRecordFrame::fillRow(int p) {
    auto found = texts_.find(p);
    if (found == texts_.end() || !found->second || p < 1 || p > static_cast<int>(lines_.size())) return;
    found->second->clear();
    found->second->addText(lines_[static_cast<size_t>(p - 1)]);
}

// With an action present only its hide animation is started here; the window is hidden directly
// only when there is none.
void LegionRecordFrame::onClickReturn(const Value&) {
    if (explode_) explode_->hideAction();
    else hideWnd();
}

// A nil entry and an id without a template both give an empty name, so the record still gets its
// line.
std::string LegionRecordFrame::itemName(const Value& entry) {
    const Value row = entry.isNil() ? Value() : ItemSystem::getInstance()->getItemTemplateInfo(entry.toInteger());
    return row.isNil() ? std::string() : row.get("name").toString();
}

std::string LegionRecordFrame::moment(const Value& seconds) {
    const int64_t at = seconds.toInteger();
    return at == 0 ? std::string("0") : legion_text::moment(at);
}

namespace {
const XmlStyle kRecordStyle{.default_color = "ublack"};
}  // namespace

WindowDesc LegionAllotRecordFrame::describe() {
    return {.path = "Legion/LegionAllotRecordFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}
uint16_t LegionAllotRecordFrame::request() const { return opCodes::C2G_FACTION_ALLOCA_RECORD; }
const char* LegionAllotRecordFrame::event() const { return EventDefine::REFRESH_ALLOR_RECORD; }

// Player names go in as typed: their "#" tokens are escaped; the item names are the table's.
std::vector<std::string> LegionAllotRecordFrame::makeLines() const {
    const Value records = ClubSystem::getInstance()->getAllotRecord();
    // The records are copied into a vector so that sorting leaves the order of the table in
    // ClubSystem untouched.
    std::vector<Value> sorted;
    for (size_t i = 1; i <= records.len(); ++i) sorted.push_back(records.get(static_cast<int64_t>(i)));
    // Field 4 is the time, compared in descending order. The sort is stable, so equal times keep
    // the order they came in: 100, 300, 300 becomes 300, 300, 100 with the earlier of the two 300s
    // still first.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Value& a, const Value& b) { return a.get(4).toInteger() > b.get(4).toInteger(); });
    std::vector<std::string> lines;
    lines.reserve(sorted.size());
    const std::string format = Localize_cns("ALLOTLABEL");
    // The arguments follow the order of the localized format: number, item, player, time. Escaping
    // is applied to the player name alone and before formatting, because parseText then reads the
    // whole line and the format's own tokens must still work.
    for (const Value& r : sorted)
        lines.push_back(XmlConverter::parseText(
            rpg::format(format, std::to_string(r.get(3).toInteger()), itemName(r.get(2)),
                        XmlConverter::escapeTokens(r.get(1).isNil() ? std::string() : r.get(1).toString()),
                        moment(r.get(4))),
            kRecordStyle));
    return lines;
}

WindowDesc LegionBuyRecordFrame::describe() {
    return {.path = "Legion/LegionBuyRecordFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}
uint16_t LegionBuyRecordFrame::request() const { return opCodes::C2G_FACTION_BUY_RECORD; }
const char* LegionBuyRecordFrame::event() const { return EventDefine::REFRESH_BUYGOODS_RECORD; }

// The fields sit one place later than in the allocation records: player 2, item 3, number 4, time
// 5. The format also takes them in another order, namely player, time, number, item, so the two
// loops are not interchangeable.
std::vector<std::string> LegionBuyRecordFrame::makeLines() const {
    const Value records = ClubSystem::getInstance()->getBuyRecord();
    std::vector<std::string> lines;
    lines.reserve(records.len());
    const std::string format = Localize_cns("BUYRECORDLABEL");
    for (size_t i = 1; i <= records.len(); ++i) {
        const Value r = records.get(static_cast<int64_t>(i));
        lines.push_back(XmlConverter::parseText(
            rpg::format(format, XmlConverter::escapeTokens(r.get(2).isNil() ? std::string() : r.get(2).toString()),
                        moment(r.get(5)), std::to_string(r.get(4).toInteger()), itemName(r.get(3))),
            kRecordStyle));
    }
    return lines;
}

}  // namespace rpg
