/*
 * Shows a scrolling list of kills whose rows are built on demand, and turns a tapped name into a
 * question about where that player is. Showing the window sends the list request; the update event
 * then takes the activity's records into records_, which fillRow reads by row number. A tap
 * carries the name through the link payload into killerName_, and the later position event puts it
 * into the dialog. Both event listeners exist only between onShow and onHide.
 */
#include "game/ui/Activity/BrokenHistory/RevengeListFrame.h"

#include <algorithm>
#include <ctime>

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
#include "game/logic/TipServices.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Activity/BrokenHistory/ChaosEntryChecks.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"

namespace rpg {

using chaos_entry::field;
using chaos_entry::team;
using chaos_entry::trailingNumber;

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;


// Reads the row number back from a control name made by rowName: "revenge_item12" gives 12, while
// "revenge_line12" or a name without final digits gives 0, which no row uses since rows count from
// 1.
int rowOfName(std::string_view name) {
    size_t at = name.size();
    while (at > 0 && name[at - 1] >= '0' && name[at - 1] <= '9') --at;
    if (at == name.size() || name.substr(0, at) != "revenge_item") return 0;
    return std::stoi(std::string(name.substr(at)));
}

// "%" is coded too, because it opens the codes themselves; left plain, a name that already
// contains "%41" would come back with "A" in its place.
bool needsCode(char c) { return c == '%' || c == '|' || c == '#' || c == '\n' || c == '\r' || c == 3; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

WindowDesc RevengeListFrame::describe() {
    return {.path = "Activity/BrokenHistory/RevengeListFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {{.index_type = T::ScrollWidget, .name = "revengeScroll", .x = kListX, .y = kListY, .w = kListW,
                          .h = kListH}}};
}

// ---- life

void RevengeListFrame::onLoad() {
    // This assigns the whole element map, so it comes before createControls and before the lookups
    // of the template's title and buttons.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("HUNDUNSHIJIE10"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &RevengeListFrame::onClickReturn, this);
    createControls();
    if (ui::ScrollArea* area = scroll()) {
        area->setLazyRows({
            .make = [this](int n) { return makeRow(n); },
            .fill = [this](int n, ui::Control*) { fillRow(n); },
            .drop = {},
            .indexOf = rowOfName,
        });
        // The row height here must agree with the offsets in makeRow and the content height in
        // onRefresh.
        area->lazyRows()->setGrid({0, 0}, 0, kRowH);
    }
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void RevengeListFrame::onUnLoad() {
    slides_.drop();
    records_ = Value::table();
}

void RevengeListFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // Asked again on each show. records_ survives a hide, so the rows of the last show can stand
    // until the update event replaces them.
    sendBareRequest(opCodes::C2G_ROBBER_KILLER_LIST, true);
    RegisterEvent(EventDefine::ROBBER_KILLLIST_UPDATE, &RevengeListFrame::onRefresh, this);
    RegisterEvent(EventDefine::ROBBER_KILL_POS, &RevengeListFrame::onKillerPos, this);
}

void RevengeListFrame::onHide() {
    UnRegisterEvent(EventDefine::ROBBER_KILLLIST_UPDATE, &RevengeListFrame::onRefresh, this);
    UnRegisterEvent(EventDefine::ROBBER_KILL_POS, &RevengeListFrame::onKillerPos, this);
    slides_.hide();
    BaseWnd::onHide();
}

ui::ScrollArea* RevengeListFrame::scroll() const { return elem<ui::ScrollArea>("revengeScroll"); }

ui::LazyRows* RevengeListFrame::rows() const {
    ui::ScrollArea* area = scroll();
    return area ? area->lazyRows() : nullptr;
}

// ---- the list

void RevengeListFrame::onRefresh(const Value&) {
    BrokenHistoryActivity* f = field();
    records_ = f ? f->GetRevengeList() : Value::table();
    ui::ScrollArea* area = scroll();
    if (area) area->scrollTo(0, 0);
    const int count = static_cast<int>(records_.len());
    if (ui::LazyRows* list = rows()) {
        list->setCount(count);
        list->refresh();
    }
    // The content never gets shorter than the view: 3 records need 240 but get 720, while 10
    // records get 800.
    if (area) area->setContentSize(kListW, std::max(kRowH * static_cast<float>(count), kListH));
}

// Creates a row and its text line without text, which fillRow writes. Row numbers start at 1, so
// row 3 lies at y = 160.
ui::Control* RevengeListFrame::makeRow(int n) {
    const std::string row = rowName(n);
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = "revengeScroll", .x = 0, .y = static_cast<float>(n - 1) * kRowH,
         .w = kListW, .h = kRowH, .scale_image = "wuPinhengTiao"},
        {.index_type = T::RichDisplayer, .name = lineName(n), .parent = row, .x = 10, .y = 0, .w = kListW - 20,
         .h = kRowH, .font = "ht_22_cc", .color = "white", .event_name = E::Link, .fun_index = &RevengeListFrame::onClickName,
         .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    return mElemList[row];
}

void RevengeListFrame::fillRow(int n) {
    if (n < 1 || static_cast<size_t>(n) > records_.len()) return;
    const Value record = records_.get(n);
    const std::time_t t = static_cast<std::time_t>(record.get("time").toInteger());
    std::tm local{};
    localtime_r(&t, &local);
    const std::string name = record.get("name").toString();
    auto* line = elem<ui::RichDisplayer>(lineName(n));
    if (!line) return;
    line->clear();
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. The name goes in twice:
    // encoded as the link's payload, which onClickName decodes, and escaped as the text to be
    // read.
    line->addText(XmlConverter::parseText(format(Localize_cns("HUNDUNSHIJIE20"), std::to_string(local.tm_year + 1900),
                                                 std::to_string(local.tm_mon + 1), std::to_string(local.tm_mday),
                                                 std::to_string(local.tm_hour), std::to_string(local.tm_min),
                                                 linkOfName(name), XmlConverter::escapeTokens(name))));
}

// Bytes that need no code pass unchanged, those of multi-byte UTF-8 characters included: "a|b"
// becomes "a%7Cb".
std::string RevengeListFrame::linkOfName(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (needsCode(c)) out += format("%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        else out += c;
    }
    return out;
}

std::string RevengeListFrame::nameOfLink(const std::string& link) {
    std::string out;
    for (size_t i = 0; i < link.size(); ++i) {
        // Only a "%" with two hex digits after it is decoded, and i then skips them; any other "%"
        // stays as it is. "a%7Cb" gives "a|b", and "50%" remains "50%".
        if (link[i] == '%' && i + 2 < link.size() && hexDigit(link[i + 1]) >= 0 && hexDigit(link[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(link[i + 1]) * 16 + hexDigit(link[i + 2]));
            i += 2;
        } else {
            out += link[i];
        }
    }
    return out;
}

// ---- a name and its place

void RevengeListFrame::onClickName(const Value& args) {
    const std::string link = args.get("command").toString();
    if (link.empty()) return;
    // Kept because the position event is read only for mapId and index, so the dialog has to take
    // the name from here.
    killerName_ = nameOfLink(link);
    if (BrokenHistoryActivity* f = field()) f->requestKillerPos(killerName_);
}

void RevengeListFrame::onKillerPos(const Value& args) {
    const int map = GetBrokenMapId(args.get("mapId"));
    if (map == 0) return;
    // The place's text key ends in the index: index 2 makes "HUNDUNSHIJIE12".
    const std::string place = Localize_cns("HUNDUNSHIJIE1" + std::to_string(args.get("index").toInteger()));
    MsgSystem::getInstance()->ConfirmDialog_YES(
        format(Localize_cns("HUNDUNSHIJIE30"), killerName_, GetDataRow("MapConfig", map).get("mapInfo").toString(), place));
}

void RevengeListFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg
