/*
 * Shows a tournament's entrants as a scrolling list, with or without bet buttons, the variant
 * being set by the Traits record that a subclass returns. refreshFrame takes the entries and the
 * current bet from the activity; the scroll list then calls back for the rows near the view, which
 * initItemWindow builds when new and refreshItemWindow paints. Painting also records in
 * controlDataTable what a tap on a control stands for, so the tap handlers need just the tapped
 * control's name. onLoad has to come before any refresh, since it finds the activity and makes the
 * scroll list.
 */
#include "game/ui/Activity/Warfare/WarfareLists.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/TournamentMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/Warfare/WarfareHubs.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kListX = 20, kListY = 150, kListW = 600, kListH = 700;
constexpr const char* kListFont = "ht_22_lc_stroke_ublack";

// The controls of all rows share one flat mElemList, so a control's name carries its row's name:
// for a row named r, part(row, "bet") is r_bet and member(row, "vip", 2) is r_vip2. Building and
// painting must use the same names, or the lookup finds no control.
std::string part(const ui::Control* row, const char* name) { return row->name() + "_" + name; }
std::string member(const ui::Control* row, const char* name, int n) { return part(row, name) + std::to_string(n); }
}  // namespace

std::string withoutServerName(const std::string& name, const std::string& serverName) {
    // An empty search text is found at every position and would not move `from` forward, so the
    // loop below would never end.
    if (serverName.empty()) return name;
    std::string out;
    size_t from = 0;
    // For "s7-Ann-s7" and server "s7", the first hit at 0 adds nothing and sets `from` to 2, the
    // second at 7 adds "-Ann-" and sets it to 9, and the result is "-Ann-". The search runs over
    // the original name, so text that a removal joins is not matched again: "aabb" without "ab"
    // gives "ab".
    for (size_t at = name.find(serverName); at != std::string::npos; at = name.find(serverName, from)) {
        out.append(name, from, at - from);
        from = at + serverName.size();
    }
    // Adds what follows the last hit, or the whole name when there was none. `from` may equal the
    // length, which append accepts and takes as an empty tail.
    return out.append(name, from, std::string::npos);
}

// ---- life

void TournamentListFrame::onLoad() {
    const Traits& t = traits();
    activity = GetActivityAs<WarfareActivity>(t.activityId);
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns(t.titleKey));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &TournamentListFrame::onRetrun, this);
    // Tests the first character, so "" makes no tip line. The key must never be null.
    if (*t.tipKey) {
        ui_util::CreateElem({{.index_type = T::RichDisplayer, .name = "tips_rd", .x = 20, .y = 100, .w = 600, .h = 44,
                              .touchPassThrough = true}},
                            mRootFrame, mElemList, this);
        if (auto* tips = elem<ui::RichDisplayer>("tips_rd")) {
            tips->setDisplayFlags(ui::TEXT_HCENTER | ui::TEXT_VCENTER);
            tips->addText(XmlConverter::parseText(Localize_cns(t.tipKey)));
        }
    }
    scroll = UIScrollList::New(mRootFrame, nullptr);
    scroll->createScrollWidget("list", mElemList, ui::Rect::xywh(kListX, kListY, kListW, kListH));
    // Only the rows near the view are made; a row's icon box goes with it.
    scroll->setLazyRows(
        kRowW, kRowH,
        [this](int k, ui::Control* row, bool made) {
            // Child controls are built once per row control; a repaint of an existing row skips
            // this and only changes its texts, pictures and button state. The order matters, as
            // painting looks up the controls built here.
            if (made) initItemWindow(row);
            refreshItemWindow(row, k, entries_.get(k), betId_);
        },
        0, 5, 5,
        [this](int, ui::Control* row) {
            // Looks for a box under the key initItemWindow used. Lists without icon boxes find
            // none and leave. The entry is erased with its box so that a row later made under this
            // name starts clean and no deleted pointer stays behind for onUnLoad.
            const auto it = iconBoxes_.find(part(row, "head"));
            if (it == iconBoxes_.end()) return;
            Delete(it->second);
            iconBoxes_.erase(it);
        });
    // Registered lists slide in and out, with hideWnd handed over as the step that closes the
    // window. Bet lists skip this, and onRetrun hides them directly.
    if (t.slides) {
        slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
    }
}

void TournamentListFrame::onUnLoad() {
    // The boxes go before the scroll list, and the map is emptied at once, so a row dropped while
    // the list is being deleted finds no box to delete a second time.
    for (auto& [name, box] : iconBoxes_) Delete(box);
    iconBoxes_.clear();
    if (scroll) Delete(scroll);
    scroll = nullptr;
    slides_.release();
    controlDataTable.clear();
    entries_ = betId_ = Value();
}

void TournamentListFrame::onShow() {
    BaseWnd::onShow();
    // The bet lists have no slides: their frame shows and hides as it is.
    slides_.in();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // Every show rereads the activity, so a list that missed updates while hidden still opens with
    // the current entries and bet.
    refreshFrame();
}

void TournamentListFrame::onHide() {
    // Stops a slide that is still running before the frame is put back in the centre; otherwise
    // the slide could move it again and the next show would start from a shifted place.
    slides_.stop();
    if (mRootFrame) {
        mRootFrame->setAlign(ui::Align::Center, 0, 0);
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

Value TournamentListFrame::layerCall(const std::string& operation, const Value& args) {
    // Only lists with a bet request answer updateWnd; on the others the call goes on to BaseWnd.
    // refreshFrame works on every list, even a hidden one.
    if (operation == "updateWnd" && traits().betRequest) updateWnd();
    else if (operation == "refreshFrame") refreshFrame();
    else return BaseWnd::layerCall(operation, args);
    return Value(true);
}

void TournamentListFrame::updateWnd() {
    if (isVisible()) refreshFrame();
}

// ---- rows

void TournamentListFrame::refreshFrame() {
    // Without a scroll list (before onLoad or after onUnLoad) or without the activity there is
    // nothing to fill, and the previous entries stay as they are.
    if (!scroll || !activity) return;
    const Traits& t = traits();
    entries_ = t.applyList ? activity->getApplyList() : activity->getPlayerList();
    betId_ = activity->getBetPlayerId();
    // Emptied before the rows are repainted, because painting fills it again. Clearing it later
    // would wipe the fresh entries and leave the buttons without effect.
    controlDataTable.clear();
    const int count = static_cast<int>(entries_.len());
    // With a limit of 100, 250 entries give 100 rows and 40 give 40. A limit of 0 shows them all.
    scroll->setRowCount(t.rows ? std::min(count, t.rows) : count);
    scroll->refreshScroll(t.betRequest != 0);
}

// Builds the controls of one row with empty texts, as children of `row`. The Traits decide which
// parts exist, and refreshItemWindow has to follow the same choices. The server plate takes the
// top left, which is why the rank moves down from 35 to 60 on cross-server lists.
void TournamentListFrame::initItemWindow(ui::Control* row) {
    const Traits& t = traits();
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = part(row, "bg"), .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "tiaoDi2", .touchPassThrough = true},
        {.index_type = T::Label, .name = part(row, "rank"), .x = 10, .y = t.crossServer ? 60 : 35, .w = 110, .h = 36,
         .title = "", .font = kListFont, .color = "gold", .touchPassThrough = true},
        {.index_type = T::Label, .name = part(row, "force"), .x = t.team ? 330 : 250, .y = 60, .w = 200, .h = 32,
         .title = "", .font = kListFont, .color = "white", .touchPassThrough = true},
    };
    if (t.crossServer)
        c.push_back({.index_type = T::Label, .name = part(row, "server"), .x = 10, .y = 15, .w = 110, .h = 36,
                     .title = "", .font = kListFont, .color = "white", .scale_image = "rchd_huoDongTuHeibg3",
                     .touchPassThrough = true});
    if (t.team) {
        for (int n = 1; n <= 3; ++n) {
            // The three member lines start at 5, 39 and 73; each is 30 high, so the last ends at
            // 103, inside the row's 110.
            const float y = 5 + static_cast<float>(n - 1) * 34;
            c.push_back({.index_type = T::Button, .name = member(row, "vip", n), .x = 120, .y = y, .w = 60, .h = 30,
                         .title = "", .font = kListFont, .color = "gold", .image = "VIP", .event_name = E::MouseUp,
                         .fun_index = &TournamentListFrame::onClickIcon});
            c.push_back({.index_type = T::Label, .name = member(row, "name", n), .x = 185, .y = y, .w = 140, .h = 30,
                         .title = "", .font = kListFont, .color = "white", .touchPassThrough = true});
            c.push_back({.index_type = T::Label, .name = member(row, "level", n), .x = 330, .y = y, .w = 80, .h = 30,
                         .title = "", .font = kListFont, .color = "lime", .touchPassThrough = true});
        }
    } else {
        // The plain head is a button with its frame picture laid over it. The frame lets touches
        // through, so the tap reaches the button and arrives with the name under which the entrant
        // was stored.
        if (!t.iconBoxes) {
            c.push_back({.index_type = T::Button, .name = part(row, "head"), .x = 130, .y = 8, .w = 94, .h = 94,
                         .event_name = E::MouseUp, .fun_index = &TournamentListFrame::onClickIcon});
            c.push_back({.index_type = T::ImageBox, .name = part(row, "frame"), .parent = part(row, "head"), .x = 0,
                         .y = 0, .w = 94, .h = 94, .touchPassThrough = true});
        }
        c.push_back({.index_type = T::Label, .name = part(row, "name"), .x = 250, .y = 15, .w = 200, .h = 32,
                     .title = "", .font = kListFont, .color = "white", .touchPassThrough = true});
        if (t.crossServer || t.iconBoxes)
            c.push_back({.index_type = T::Label, .name = part(row, "level"), .x = 250, .y = 60, .w = 100, .h = 32,
                         .title = "", .font = kListFont, .color = "lime", .visible = t.crossServer, .touchPassThrough = true});
    }
    if (t.betRequest)
        c.push_back({.index_type = T::Button, .name = part(row, "bet"), .x = 450, .y = 25, .w = 140, .h = 60,
                     .title = "", .font = "ht_22_cc_stroke_ublack", .color = "white", .scale_image = "anNiu7_default",
                     .event_name = E::MouseUp, .fun_index = &TournamentListFrame::onClickBet});
    ui_util::CreateElem(c, mRootFrame, mElemList, this, row);
    // This runs outside the team branch, so a list with team rows must keep iconBoxes false: its
    // painting never fills a box. The tap is taken by the box's own button, named after the head
    // with "_btn" added.
    if (t.iconBoxes) {
        const std::string head = part(row, "head");
        UIPetIconBox* box = UIPetIconBox::New(this, head, ui::Rect::xywh(130, 8, 94, 94), true);
        box->createIconImageBox(mRootFrame, mElemList, row);
        if (ui::Control* btn = mElemList[head + "_btn"])
            ui_util::SubscribeEvent(btn, E::MouseUp, &TournamentListFrame::onClickIcon, this);
        // Stored under the head's name, the key that both the painting and the drop callback use.
        iconBoxes_[head] = box;
    }
}

// Paints one entry into a built row and records its tap targets. It may run many times on the same
// row with different entries, so it sets each shown text anew. Controls that a variant did not
// build are passed over by `set`.
void TournamentListFrame::refreshItemWindow(ui::Control* row, int position, const Value& entry, const Value& betId) {
    const Traits& t = traits();
    const auto set = [&](const std::string& name, const std::string& text) {
        if (ui::Control* c = mElemList[name]) c->setTitle(text);
    };
    const std::string name = tournamentText(entry.get("name"));
    if (t.crossServer) {
        set(part(row, "rank"), format(Localize_cns("PAI_HANG_MING_CI"), entry.get("index").toInteger()));
        set(part(row, "server"), tournamentText(entry.get("serverName")));
        set(part(row, "force"), format(Localize_cns("FIGHT_CAMPAIGN_ZHANLI"), entry.get("force").toInteger()));
        set(part(row, "level"), "Lv " + std::to_string(entry.get("level").toInteger()));
        set(part(row, "name"), withoutServerName(name, tournamentText(entry.get("serverName"))));
    } else {
        // A team's rank is its place in the list, so the third row shows 3 whatever its entry
        // says. A single player's rank comes from the entry's own index.
        const int64_t rank = t.team ? position : entry.get("index").toInteger();
        set(part(row, "rank"), Localize_cns("WARFARE_BAOMINGPAIMING") + std::to_string(rank));
        set(part(row, "force"), format(Localize_cns("WARFARE_ZONGZHANLI"), entry.get("force").toInteger()));
    }
    if (t.team) {
        for (int n = 1; n <= 3; ++n) {
            // Team entries are flat records with numbered fields, such as vip1, name1 and level1
            // for the first member.
            const std::string k = std::to_string(n);
            set(member(row, "vip", n), std::to_string(entry.get("vip" + k).toInteger()));
            set(member(row, "name", n), tournamentText(entry.get("name" + k)));
            set(member(row, "level", n), "Lv " + std::to_string(entry.get("level" + k).toInteger()));
        }
    } else {
        if (!t.crossServer) set(part(row, "name"), name);
        const std::string head = part(row, "head");
        if (t.iconBoxes) {
            // Relies on initItemWindow having stored a box for this row; with a missing key the
            // map would add a null pointer, and the call would go through it.
            iconBoxes_[head]->setPetIcon(PetLook{entry.get("body").toInteger(),
                                                 static_cast<int>(entry.get("level").toInteger())},
                                         PetIconType::PLAYER);
            // The key is the box's button, not the head itself, because the lookup uses the name
            // of the control that was tapped.
            controlDataTable[head + "_btn"] = Value(name);
        } else {
            const auto [image, frame] = PetSystem::getInstance()->getPetIconImage(entry.get("body").toInteger());
            if (ui::Control* c = mElemList[head]) c->setImage(image);
            if (ui::Control* c = mElemList[part(row, "frame")]) c->setImage(frame);
            controlDataTable[head] = Value(name);
        }
    }
    if (t.betRequest) {
        ui::Control* bet = mElemList[part(row, "bet")];
        if (!bet) return;
        // A nil bet id means that no bet is placed, and then every button stays open. Otherwise
        // exactly the entries with that id are marked and disabled.
        const bool current = !betId.isNil() && betId == entry.get("id");
        bet->setTitle(Localize_cns(current ? "WARFARE_YIYAZHU" : "WARFARE_YAZHU"));
        bet->setEnabled(!current);
        // The current bet gets no table entry, so even a tap that reached its button would send
        // nothing.
        if (!current) controlDataTable[bet->name()] = entry.get("id");
    }
}

// ---- taps

void TournamentListFrame::onClickBet(const Value& args) {
    ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    const auto it = controlDataTable.find(button->name());
    if (it == controlDataTable.end()) return;
    // Sends the entrant's id and changes nothing on screen; the rows show a new bet once the
    // activity holds it and a refresh follows.
    sendTournamentBet(traits().betRequest, it->second.toInteger());
}

void TournamentListFrame::onClickIcon(const Value& args) {
    ui::Control* head = ui::controlOf(args["window"]);
    if (!head) return;
    const auto it = controlDataTable.find(head->name());
    if (it == controlDataTable.end()) return;
    UI_OpenPlayerInfoFrameByInfo(it->second);
}

void TournamentListFrame::onRetrun(const Value&) {
    // When no slide starts, as on a list that made none, the window has to be hidden here.
    if (!slides_.out()) hideWnd();
}

// ---- the five lists

WindowDesc tournamentListDesc(const char* path) {
    // The three names are those onLoad looks up after it has applied the template.
    return {.path = path, .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .madeInCode = {"return", "title", "return_title"}};
}

WindowDesc WarfareBetFrame::describe() { return tournamentListDesc("Activity/Warfare/WarfareBetFrame"); }
const TournamentListFrame::Traits& WarfareBetFrame::traits() const {
    // The values are matched to the Traits fields by position, and four neighbouring fields are
    // bools, so a swapped pair would still compile. The record is static because callers receive a
    // reference to it.
    static const Traits t{ActivityDefine::Warfare, false, false, false, opCodes::C2G_WUDOU_BET_PLAYER, 0, false,
                          false, "WARFARE_BISAIYAZHU", "WARFARE_YAZHUTISHI"};
    return t;
}

WindowDesc WarfareTeamBetFrame::describe() { return tournamentListDesc("Activity/Warfare/WarfareTeamBetFrame"); }
const TournamentListFrame::Traits& WarfareTeamBetFrame::traits() const {
    // The team flag makes the rows read numbered member fields, and the bet goes out under the
    // team tournament's own request.
    static const Traits t{ActivityDefine::TeamWarfare, false, true, false, opCodes::C2G_WUDOUTEAM_BET_PLAYER, 0, false,
                          false, "WARFARE_BISAIYAZHU", "WARFARE_YAZHUTISHI1"};
    return t;
}

WindowDesc WarfareRegRankFrame::describe() { return tournamentListDesc("Activity/Warfare/WarfareRegRankFrame"); }
const TournamentListFrame::Traits& WarfareRegRankFrame::traits() const {
    // Takes the apply list instead of the player list. The bet request 0 leaves out the bet
    // buttons and also makes layerCall pass updateWnd on.
    static const Traits t{ActivityDefine::Warfare, true, false, false, 0, kRegisteredRows, true, true,
                          "WARFARE_BAOMINGWANJIA", ""};
    return t;
}

WindowDesc WarfareTeamRegRankFrame::describe() { return tournamentListDesc("Activity/Warfare/WarfareTeamRegRankFrame"); }
const TournamentListFrame::Traits& WarfareTeamRegRankFrame::traits() const {
    // Differs from the solo registered list in its activity, title and team rows, and has
    // iconBoxes off because team rows show no head.
    static const Traits t{ActivityDefine::TeamWarfare, true, true, false, 0, kRegisteredRows, true, false,
                          "WARFARE_BAOMINGDUIWU", ""};
    return t;
}

}  // namespace rpg
