/*
 * Shows the list of dungeon clears in a sliding modal window. onShow registers for the rank event
 * and asks the server; when the event comes, onRefresh takes the list from the sealed-ground
 * activity into records_ and tells the lazy rows how many there are. The rows then call makeRow
 * for the controls and fillRow for the contents, both with a position that counts from 1. Closing
 * goes through slides_, which is given hideWnd when it is made.
 */
#include "game/ui/Legion/LegionServerRankFrame.h"

#include <ctime>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/SealedGround.h"
#include "game/ui/Legion/LegionMembers.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr double kRankSlideMs = 200;

// Pads a single digit with a zero, so 7 becomes 07.
std::string twoDigits(int n) { return format("%02d", n); }

// A table cell that may hold one number or a list of them: its first value, or nil.
Value firstOf(const Value& cell) { return cell.isTable() ? cell.get(1) : cell; }
}  // namespace

WindowDesc LegionServerRankFrame::describe() {
    return {.path = "Legion/LegionServerRankFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {{.index_type = T::ScrollWidget, .name = "rankScroll", .x = kListX, .y = kListY, .w = kListW,
                          .h = kListH}}};
}

// ---- life

void LegionServerRankFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("LEGIONHINT28"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &LegionServerRankFrame::onClickReturn, this);
    createControls();
    if (ui::ScrollArea* area = scroll()) {
        // Both callbacks take the row's position from 1. No drop step is given because this window
        // keeps no pointers to a row's controls: fillRow looks them up by name each time.
        area->setLazyRows({
            .make = [this](int p) { return makeRow(p); },
            .fill = [this](int p, ui::Control*) { fillRow(p); },
            .drop = {},
            .indexOf = legion_rows::position,
        });
        // The pitch must stay the one makeRow uses for its y: row 3 sits at 2 * 195 = 390, and a
        // row of height 175 leaves a gap of 20 before the next.
        area->lazyRows()->setGrid({0, 0}, 0, kRowPitch);
    }
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.ms = kRankSlideMs});
}

void LegionServerRankFrame::onUnLoad() {
    slides_.release();
    records_ = Value();
}

void LegionServerRankFrame::onShow() {
    BaseWnd::onShow();
    // Registered before the request is sent, so a listener is in place when the answer arrives.
    // onHide takes away the same pair of event and method.
    RegisterEvent(EventDefine::SEALED_GROUND_RANK, &LegionServerRankFrame::onRefresh, this);
    slides_.show();
    sendBareRequest(opCodes::C2G_FACTIONMAP_RANKDATA);
}

void LegionServerRankFrame::onHide() {
    UnRegisterEvent(EventDefine::SEALED_GROUND_RANK, &LegionServerRankFrame::onRefresh, this);
    slides_.hide();
    BaseWnd::onHide();
}

ui::ScrollArea* LegionServerRankFrame::scroll() const { return elem<ui::ScrollArea>("rankScroll"); }

ui::LazyRows* LegionServerRankFrame::rows() const {
    ui::ScrollArea* area = scroll();
    return area ? area->lazyRows() : nullptr;
}

// ---- the list

void LegionServerRankFrame::onRefresh(const Value&) {
    auto* sealed = GetActivityAs<SealedGroundActivity>(ActivityDefine::SealedGround);
    // Without the activity the list becomes an empty table rather than nil, so the count below is
    // 0 and the view is emptied.
    records_ = sealed ? sealed->getLegionRank() : Value::table();
    if (ui::LazyRows* list = rows()) {
        // records_ is already replaced at this point, which matters because fillRow reads it by
        // position as the rows are filled.
        list->setCount(static_cast<int>(records_.len()));
        list->refresh();
    }
    // A new list starts at the top, even if the player had scrolled down the old one.
    if (ui::ScrollArea* area = scroll()) area->scrollTo(0, 0);
}

ui::Control* LegionServerRankFrame::makeRow(int p) {
    // Each control's name carries the row number, which keeps names unique in mElemList and lets
    // fillRow find the controls of row p again.
    const std::string row = legion_rows::name("rank_item", p);
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = "rankScroll", .x = 0,
         .y = static_cast<float>(p - 1) * kRowPitch, .w = kListW, .h = kRowH, .scale_image = "wuPinhengTiao"},
        {.index_type = T::Label, .name = legion_rows::name("title", p), .parent = row, .x = 20, .y = 10, .w = 300,
         .h = 36, .title = "", .font = "ht_26_lc_stroke_ublack", .color = "gold", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = legion_rows::name("boss", p), .parent = row, .x = 20, .y = 50, .w = 110,
         .h = 110, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = legion_rows::name("time", p), .parent = row, .x = 140, .y = 60,
         .w = 260, .h = 80, .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER, .touchPassThrough = true},
        {.index_type = T::Label, .name = legion_rows::name("caption", p), .parent = row, .x = 420, .y = 10, .w = 170,
         .h = 32, .titleKey = "LEGIONHINT35", .font = "ht_22_cc", .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = legion_rows::name("emblem", p), .parent = row, .x = 465, .y = 46, .w = 80,
         .h = 80, .touchPassThrough = true},
        {.index_type = T::Label, .name = legion_rows::name("legion", p), .parent = row, .x = 420, .y = 130, .w = 170,
         .h = 32, .title = "", .font = "ht_22_cc", .color = "white", .touchPassThrough = true},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    return mElemList[row];
}

void LegionServerRankFrame::fillRow(int p) {
    // A position outside the current records leaves the row as it is.
    if (p < 1 || static_cast<size_t>(p) > records_.len()) return;
    const Value record = records_.get(p);
    const Value dungeon = GetDataRow("SealedGroundConfig", record.get("index"));
    // A record whose dungeon is not in the table still gets its row: title and boss picture stay
    // blank, while emblem, legion name and time are filled as usual.
    if (!dungeon.isTable())
        Log::Error("LegionServerRankFrame.fillRow SealedGroundConfig has no dungeon %d", record.get("index").toInteger());
    if (ui::Control* c = elem(legion_rows::name("title", p)))
        c->setTitle(dungeon.isTable() ? dungeon.get("name").toString() : std::string());
    if (ui::Control* c = elem(legion_rows::name("boss", p))) {
        // Boss1 may list several bosses and only the first is pictured. A first value of 12 gives
        // the image pet_12, and nil gives an empty image name.
        const Value boss = dungeon.isTable() ? firstOf(dungeon.get("Boss1")) : Value();
        c->setImage(boss.isNil() ? std::string() : "pet_" + boss.toString());
    }
    // The zero belongs to the fixed part of the name, so icon 3 gives junTuanTBxiao_03.
    if (ui::Control* c = elem(legion_rows::name("emblem", p)))
        c->setImage("junTuanTBxiao_0" + std::to_string(record.get("legionIcon").toInteger()));
    if (ui::Control* c = elem(legion_rows::name("legion", p))) c->setTitle(record.get("name").toString());
    if (auto* line = elem<ui::RichDisplayer>(legion_rows::name("time", p))) {
        const std::array<std::string, 6> at = clearParts(record.get("time").toInteger());
        // The same row is filled again on later refreshes, and addText adds to what the line
        // holds, so the old time has to go first.
        line->clear();
        static const XmlStyle style{.default_color = "lime", .defalut_font = "ht_22_lc"};
        line->addText(XmlConverter::parseText(
            format(Localize_cns("LEGIONHINT49"), at[0], at[1], at[2], at[3], at[4], at[5]), style));
    }
}

// Converts through the device's time zone. tm_year counts from 1900 and tm_mon from 0, hence the
// two corrections: in UTC, 86400 seconds gives tm_year 70, tm_mon 0 and tm_mday 2, which come out
// as 1970, 01, 02, 00, 00, 00.
std::array<std::string, 6> LegionServerRankFrame::clearParts(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return {format("%04d", local.tm_year + 1900), twoDigits(local.tm_mon + 1), twoDigits(local.tm_mday),
            twoDigits(local.tm_hour), twoDigits(local.tm_min), twoDigits(local.tm_sec)};
}

void LegionServerRankFrame::onClickReturn(const Value&) {
    // Hides directly only when out() reports false; otherwise the closing is left to the slide,
    // which has hideWnd from onLoad.
    if (!slides_.out()) hideWnd();
}

}  // namespace rpg
