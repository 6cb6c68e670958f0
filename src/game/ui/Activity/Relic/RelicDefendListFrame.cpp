/*
 * Lists the mines the player has lost, each with a link to the rival, a button to ask for help
 * and, for a limited time, a prize panel. refresh turns the saved losses into rows_, and the lazy
 * list makes and fills controls only for rows near the view. A one-second timer runs while some
 * row is tall, updating countdowns and shrinking expired rows. Row heights are cached in rows_,
 * and both the list's pitches and the painting read them, so they have to be updated before
 * either.
 */
#include "game/ui/Activity/Relic/RelicDefendListFrame.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/Relic/RelicFriendHelpFrame.h"
#include "game/ui/Activity/Relic/RelicShared.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kDefListX = 20, kDefListY = 90, kDefListW = 600, kDefListH = 540;
constexpr float kDefSendW = 120;

// These characters have a meaning in the rich text or in the link payload. linkPayload encodes
// them and readLink rejects them when bare, so both directions must share this one set.
bool defendListNeedsCode(char c) {
    return c == '%' || c == '|' || c == '#' || c == ';' || c == '\n' || c == '\r' || c == 3;
}

int defendListHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Tells a non-hex character apart from the digit 0.
    return -1;
}
}  // namespace

WindowDesc RelicDefendListFrame::describe() {
    return {.path = "Activity/Relic/RelicDefendListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::ScrollWidget, .name = "defend_list", .x = kDefListX, .y = kDefListY, .w = kDefListW, .h = kDefListH},
                {.index_type = T::RichDisplayer, .name = "hint", .x = 20, .y = 640, .w = 600, .h = 50,
                 .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true},
            }};
}

void RelicDefendListFrame::onLoad() {
    rows_.clear();
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // Only the rows near the view are made, each written from the losses of the last refresh; a
    // row is tall while its prize counts down.
    if (auto* area = elem<ui::ScrollArea>("defend_list")) {
        // The callbacks look rows up by number at call time, so they keep working after refresh
        // has replaced rows_. Row numbers start at 1.
        area->setLazyRows({
            .make = [this](int i) { return makeRow(i); },
            .fill = [this](int i, ui::Control*) { fillRow(i); },
            .drop = nullptr,
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "defend_row"); },
        });
        // The short height is the starting pitch; refresh replaces it with one pitch per row.
        area->lazyRows()->setGrid({0, 0}, 0, kShortRowH);
    }
    if (ui::Control* t = mElemList["title"]) t->setTitle(Localize_cns("RELIC_TIPS8"));
    if (ui::Control* t = mElemList["return_title"]) t->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &RelicDefendListFrame::onClickReturn, this);
    if (auto* hint = elem<ui::RichDisplayer>("hint"))
        hint->addText(XmlConverter::parseText(Localize_cns("RELIC_TIPS16"),
                                              XmlStyle{.default_color = "white", .defalut_font = "HT_22_lc_stroke_ublack"}));
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void RelicDefendListFrame::onUnLoad() {
    // The timer calls back into this window and has to be gone before the rows are.
    killTimer();
    slides_.release();
    rows_.clear();
}

void RelicDefendListFrame::onShow() {
    BaseWnd::onShow();
    // Paired with the unregistering in onHide, so a hidden window does not rebuild its list on
    // hero updates.
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &RelicDefendListFrame::onHeroInfoUpdate, this);
    slides_.show();
    refresh();
}

void RelicDefendListFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &RelicDefendListFrame::onHeroInfoUpdate, this);
    slides_.hide();
    killTimer();
    BaseWnd::onHide();
}

void RelicDefendListFrame::killTimer() {
    if (timer_) Timer::getInstance()->killTimer(timer_);
    // A zero id is what allows refresh to start the timer again.
    timer_ = 0;
}

void RelicDefendListFrame::onClickReturn(const Value&) {
    if (!slides_.out()) hideWnd();
}

void RelicDefendListFrame::onHeroInfoUpdate(const Value& args) {
    const Value records = args.get("newProperty").get("saveRecord");
    // Hero updates come for many properties; the list is rebuilt only if this one carries the
    // record of lost mines.
    if (records.isTable() && !records.get(opSaveRecordKey::relicMineFailed).isNil()) refresh();
}

// ---- the links

std::string RelicDefendListFrame::linkPayload(int64_t playerId, const std::string& name) {
    // The layout is type;id;id;name, with the name last and its special characters as % and two
    // hex digits. For player 42 named "a;b" the part after the type is 42;42;a%3Bb.
    std::string out = std::to_string(channelOption::PLAYER) + ";" + std::to_string(playerId) + ";" +
                      std::to_string(playerId) + ";";
    for (char c : name) {
        if (defendListNeedsCode(c)) out += format("%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        else out += c;
    }
    return out;
}

RelicDefendListFrame::LinkTarget RelicDefendListFrame::readLink(const std::string& payload) {
    size_t at = 0;
    // Reads at most the given number of digits and moves the shared position past them. An empty
    // result means that no digit was found.
    const auto digits = [&](size_t most) {
        const size_t from = at;
        while (at < payload.size() && at - from < most && std::isdigit(static_cast<unsigned char>(payload[at]))) ++at;
        return payload.substr(from, at - from);
    };
    // Consumes the separator only when it is there, so a failed test leaves the position
    // unchanged.
    const auto semicolon = [&] { return at < payload.size() && payload[at] == ';' ? (++at, true) : false; };
    const std::string type = digits(1);
    if (type.empty() || !semicolon()) return {};
    // Eighteen digits fit into 64 bits, so the conversion below cannot overflow. A longer id fails
    // at the semicolon test.
    const std::string id = digits(18);
    if (id.empty() || !semicolon()) return {};
    // The second id must be present but is not compared with the first.
    if (digits(18).empty() || !semicolon()) return {};
    if (std::atoi(type.c_str()) != channelOption::PLAYER) return {};
    LinkTarget target{.ok = true, .playerId = std::strtoll(id.c_str(), nullptr, 10), .name = {}};
    for (size_t i = at; i < payload.size(); ++i) {
        const char c = payload[i];
        // Both hex digits must lie inside the payload. "%3B" becomes 3 * 16 + 11 = 59, the
        // semicolon again.
        if (c == '%' && i + 2 < payload.size() + 0 && defendListHex(payload[i + 1]) >= 0 && defendListHex(payload[i + 2]) >= 0) {
            target.name += static_cast<char>(defendListHex(payload[i + 1]) * 16 + defendListHex(payload[i + 2]));
            i += 2;
        } else if (defendListNeedsCode(c)) {
            // One bare special character voids the whole link. This includes a % without two hex
            // digits after it, because % belongs to the encoded set.
            return {};
        } else {
            target.name += c;
        }
    }
    return target;
}

void RelicDefendListFrame::onClickLink(const Value& args) {
    const LinkTarget target = readLink(args.get("command").toString());
    // A payload that does not parse is dropped without any request.
    if (!target.ok) return;
    if (RelicActivity* relic = relicActivity()) relic->sendMsgToGetPlayerRelicInfo(Value(target.playerId), target.name);
}

// ---- the list

ui::Control* RelicDefendListFrame::makeRow(int i) {
    using P = RelicDefendListFrame;
    const std::string row = rowName(i);
    const std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = row, .parent = "defend_list", .x = 0, .y = 0, .w = kDefListW, .h = kShortRowH},
        {.index_type = T::RichDisplayer, .name = rowPart(i, "text"), .parent = row, .x = 15, .y = 0, .w = kDefListW - kDefSendW - 30,
         .h = kShortRowH, .event_name = E::Link, .fun_index = &P::onClickLink,
         .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER},
        {.index_type = T::Button, .name = rowPart(i, "send"), .parent = row, .x = kDefListW - kDefSendW - 10, .y = 6, .w = kDefSendW,
         .h = 54, .titleKey = "CHAT_SEND", .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &P::onClickSend},
        {.index_type = T::Window, .name = rowPart(i, "prize"), .parent = row, .x = 15, .y = kShortRowH, .w = kDefListW - 30,
         .h = kTallRowH - kShortRowH - 5, .visible = false},
        {.index_type = T::RichDisplayer, .name = rowPart(i, "time"), .parent = rowPart(i, "prize"), .x = 0, .y = 0, .w = 380,
         .h = 100, .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER, .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rowPart(i, "frame"), .parent = rowPart(i, "prize"), .x = 420, .y = 5, .w = 96,
         .h = 96, .image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::Button, .name = rowPart(i, "icon"), .parent = rowPart(i, "prize"), .x = 423, .y = 8, .w = 90, .h = 90,
         .event_name = E::MouseUp, .fun_index = &P::onClickPrize},
        {.index_type = T::Label, .name = rowPart(i, "count"), .parent = rowPart(i, "prize"), .x = 450, .y = 70, .w = 64, .h = 28,
         .title = "", .font = "ht_20_rc_stroke_ublack", .color = "white", .touchPassThrough = true},
    };
    // Creates the row window together with its parts, which name it or its prize panel as parent.
    // The prize panel begins hidden below the short part of the row; paintPrize decides whether it
    // shows.
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    ui::Control* made = mElemList[row];
    if (made) ui_util::CreateCrossScaleImagePtr(made, "wuPinhengTiao");
    return made;
}

void RelicDefendListFrame::fillRow(int i) {
    // The list may ask for a row that no longer exists after a shorter refresh. Hiding it keeps
    // stale text out of view.
    if (i < 1 || static_cast<size_t>(i) > rows_.size()) {
        if (ui::Control* w = mElemList[rowName(i)]) w->setVisible(false);
        return;
    }
    const Row& row = rows_[static_cast<size_t>(i - 1)];
    if (auto* text = elem<ui::RichDisplayer>(rowPart(i, "text"))) {
        text->clear();
        // The name appears twice in different forms: encoded in the payload, so that readLink can
        // restore it, and escaped in the visible part, so that its characters are not read as
        // markup.
        text->addText(XmlConverter::parseText(
            "#name_cyan_underline_24|" + linkPayload(row.playerId, row.name) + "|" + XmlConverter::escapeTokens(row.name) +
                "#rf" + format(Localize_cns("RELIC_TIPS9"), row.area, row.mine),
            XmlStyle{.default_color = "white", .defalut_font = "HT_22_lc_stroke_ublack"}));
    }
    // Comes with each fill because a reused control may still have the height and prize panel of
    // another loss.
    paintPrize(i);
}

ui::LazyRows* RelicDefendListFrame::lazyRows() {
    auto* area = elem<ui::ScrollArea>("defend_list");
    return area ? area->lazyRows() : nullptr;
}

void RelicDefendListFrame::refresh() {
    rows_.clear();
    const Value losses = getSaveRecord(opSaveRecordKey::relicMineFailed);
    // No saved record gives a count of 0 and thus an empty list.
    const size_t count = losses.isTable() ? losses.len() : 0;
    const int64_t level = GetHeroProperty("level").toInteger(0);
    rows_.reserve(count);
    bool counting = false;
    // The settings are the same for every loss of one mine type: each type is looked up once.
    RelicActivity* relic = relicActivity();
    std::map<int, Value> configOf;
    for (size_t k = 1; k <= count; ++k) {
        // The elements are read by position: 1 area, 2 mine, 3 player id, 4 name, 5 end time, 6
        // prize flag, 7 mine type, which defaults to 1.
        const Value loss = losses.get(static_cast<int64_t>(k));
        Row row;
        row.area = static_cast<int>(loss.get(1).toInteger());
        row.mine = static_cast<int>(loss.get(2).toInteger());
        row.endTime = loss.get(5).toInteger();
        row.prizeFlag = loss.get(6).toInteger() == 1;
        row.playerId = loss.get(3).toInteger();
        row.name = loss.get(4).toString();
        const int type = static_cast<int>(loss.get(7).toInteger(1));
        // fresh is true only the first time a type occurs. Without the activity the stored value
        // stays nil, and rows of that type get no prize.
        auto [at, fresh] = configOf.try_emplace(type);
        if (fresh && relic) at->second = relic->getRelicConfigByTypeAndLv(type, level);
        const Value& config = at->second;
        if (!config.isNil()) {
            // Only the first item of the rival prize is shown, with its entry and count taken from
            // elements 1 and 2.
            const Value prize = config.get("rivalPrize").get("item").get(1);
            row.hasPrize = true;
            row.prizeEntry = prize.get(1).toInteger(30001);
            row.prizeCount = prize.get(2).toInteger(1);
        }
        // Needs endTime, prizeFlag and hasPrize, so it comes after they are set.
        row.height = heightNow(row);
        counting = counting || row.height == kTallRowH;
        rows_.push_back(std::move(row));
    }
    if (ui::LazyRows* rows = lazyRows()) {
        // The pitches must come from the same rows_ as the count set next, or rows would be placed
        // by heights of the old list.
        rows->setItemPitches(heights());
        rows->setCount(static_cast<int>(rows_.size()));
    }
    // Refreshing while the timer runs keeps the existing one, so ticks do not double.
    if (counting && !timer_) timer_ = Timer::getInstance()->setTimer(&RelicDefendListFrame::onTick, this, 1000);
}

int64_t RelicDefendListFrame::prizeSecondsLeft(const Row& row) {
    // The time until endTime gives the age of the loss, and the age is taken from the prize
    // period. With sample periods of 1000 for the loss and 300 for the prize, 900 seconds to the
    // end mean an age of 100 and 200 seconds left.
    return kPrizeSeconds - (kLossSeconds - (row.endTime - GetServerTime()));
}

float RelicDefendListFrame::heightNow(const Row& row) {
    // A row is tall only with time left, the flag set and a known prize. At exactly 0 seconds it
    // is still tall.
    return prizeSecondsLeft(row) >= 0 && row.prizeFlag && row.hasPrize ? kTallRowH : kShortRowH;
}

std::vector<float> RelicDefendListFrame::heights() const {
    std::vector<float> out;
    out.reserve(rows_.size());
    for (const Row& row : rows_) out.push_back(row.height);
    return out;
}

void RelicDefendListFrame::paintPrize(int i) {
    // There is no range check here: the caller must pass a row number from 1 to rows_.size().
    const Row& row = rows_[static_cast<size_t>(i - 1)];
    // Uses the cached height instead of working it out again, so the panel agrees with the pitches
    // the list was given.
    const bool shows = row.height == kTallRowH;
    if (ui::Control* panel = mElemList[rowPart(i, "prize")]) panel->setVisible(shows);
    if (ui::Control* w = mElemList[rowName(i)]) w->setSize(kDefListW, row.height);
    if (!shows) return;
    const int64_t left = prizeSecondsLeft(row);
    if (auto* time = elem<ui::RichDisplayer>(rowPart(i, "time"))) {
        time->clear();
        // Splits the seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5.
        time->addText(XmlConverter::parseText(format(Localize_cns("RELIC_TIPS17"), left / 3600, (left % 3600) / 60, left % 60),
                                              XmlStyle{.default_color = "white", .defalut_font = "HT_20_lc_stroke_ublack"}));
    }
    if (ui::Control* c = mElemList[rowPart(i, "icon")]) c->setImage("item_" + std::to_string(row.prizeEntry));
    if (ui::Control* c = mElemList[rowPart(i, "count")]) c->setTitle("x" + std::to_string(row.prizeCount));
}

void RelicDefendListFrame::onTick(double) {
    bool moved = false, counting = false;
    // Goes through all rows, including those without controls, because an expired row out of view
    // still moves the ones below it.
    for (Row& row : rows_) {
        const float height = heightNow(row);
        moved = moved || height != row.height;
        row.height = height;
        counting = counting || height == kTallRowH;
    }
    ui::LazyRows* rows = lazyRows();
    // New pitches are set only when some height has changed; most ticks merely rewrite the
    // countdown.
    if (rows && moved) rows->setItemPitches(heights());
    // Only the rows made near the view show a countdown.
    if (rows)
        rows->forEachMade([this](int i, ui::Control*) {
            // A row control can still exist for a number past the end of a shortened list, and
            // paintPrize would then read outside rows_.
            if (static_cast<size_t>(i) <= rows_.size()) paintPrize(i);
        });
    // Runs after the painting, so the tick on which the last prize expires still hides its panel.
    if (!counting) killTimer();
}

// ---- the row buttons

void RelicDefendListFrame::onClickSend(const Value& args) {
    ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    // Skips the row prefix and reads digits up to the first other character: a name beginning with
    // "defend_row3_" gives 3. A name without a number gives 0 and is turned away by the next test.
    const int i = std::atoi(button->name().c_str() + std::string("defend_row").size());
    if (i < 1 || static_cast<size_t>(i) > rows_.size()) return;
    const Row& row = rows_[static_cast<size_t>(i - 1)];
    if (auto* help = WngMrg::getInstance()->getWindow<RelicFriendHelpFrame>("RelicFriendHelpFrame"))
        help->setRelicIndexAndShow(row.area, row.mine);
}

void RelicDefendListFrame::onClickPrize(const Value& args) {
    ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    const int i = std::atoi(button->name().c_str() + std::string("defend_row").size());
    // Without a prize, prizeEntry was never read from the settings, so there is no item to show.
    if (i < 1 || static_cast<size_t>(i) > rows_.size() || !rows_[static_cast<size_t>(i - 1)].hasPrize) return;
    // The hint needs an item object, so one is built from the entry number alone; the count is not
    // part of it.
    ItemPtr preview = Item::New(Value::record({{"entry", rows_[static_cast<size_t>(i - 1)].prizeEntry}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))}}));
}

}  // namespace rpg
