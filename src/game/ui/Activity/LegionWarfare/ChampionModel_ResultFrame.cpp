/*
 * Draws the championship bracket of the legion war and, in a second window, a notice with one
 * button that sends an add-flag request. The bracket has 7 slots joined by 13 lines. On show it
 * picks up the home war, asks for the champion data and draws what is already held; the registered
 * events redraw it later. refreshWindow() resets the whole picture, fills the slots round by
 * round, then lights the path of each legion that also appears in the following round. Slot, line
 * and entry numbers count from 1, while the arrays behind them count from 0.
 */
#include "game/ui/Activity/LegionWarfare/ChampionModel_ResultFrame.h"

#include <algorithm>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ShownText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/LegionWarfare/LegionWarParts.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
using R = ChampionModel_ResultFrame;
constexpr float kAreaX = 36, kAreaY = 300, kSlotW = 88, kSlotH = 120;

struct Point {
    float x, y;
};
// Slot 1 at the top belongs to round 1, slots 2 and 3 to round 2, and slots 4 to 7 along the
// bottom to round 4.
constexpr Point kSlotAt[R::kSlots] = {{240, 4}, {87, 168}, {393, 168}, {13, 346}, {161, 346}, {319, 346}, {467, 346}};
struct Rect {
    float x, y, w, h;
};
constexpr Rect kLineAt[R::kLines] = {
    {283, 94, 4, 119}, {177, 211, 110, 4}, {283, 211, 110, 4}, {130, 258, 4, 44}, {436, 258, 4, 44},
    {58, 300, 76, 4},  {130, 300, 76, 4},  {364, 300, 76, 4},  {436, 300, 76, 4}, {56, 300, 4, 45},
    {204, 300, 4, 45}, {362, 300, 4, 45},  {510, 300, 4, 45},
};

// The slot of entry e (from 1) of a round; 0 for an entry beyond the round's places.
int slotOf(int round, int e) {
    // Entry 2 goes to slot 6 and entry 3 to slot 5, so that the two sides of a match stand next to
    // each other under the slot they play for.
    static constexpr int kSemi[] = {4, 6, 5, 7};  // semi-final entries 1 and 3 meet, 2 and 4
    if (round == 1) return e == 1 ? 1 : 0;
    if (round == 2) return e >= 1 && e <= 2 ? 1 + e : 0;
    if (round == 4) return e >= 1 && e <= 4 ? kSemi[e - 1] : 0;
    return 0;
}

// A winner's lines: lit, then dark; by the winner's round and entry.
struct WinLines {
    // The entry counts within its round, as in slotOf(); the numbers in the lists are line
    // numbers.
    int round, entry;
    std::initializer_list<int> lime, dark;
};
const WinLines kWinLines[] = {
    {4, 1, {4, 6, 10}, {7, 11}}, {4, 2, {5, 8, 12}, {9, 13}}, {4, 3, {4, 7, 11}, {6, 10}},
    {4, 4, {5, 9, 13}, {8, 12}}, {2, 1, {1, 2}, {3}},          {2, 2, {1, 3}, {2}},
};
}  // namespace

WindowDesc ChampionModel_ResultFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "victory", .x = 220, .y = 110, .w = 200, .h = 120, .image = "icon_victory"},
        {.index_type = T::Label, .name = "victory_text", .x = 20, .y = 235, .w = 600, .h = 40,
         .titleKey = "LEGION_WARFARE_CONTENT11", .font = "ht_26_cc_stroke_ublack", .color = "gold"},
        {.index_type = T::Button, .name = "rule_btn", .x = 560, .y = 110, .w = 50, .h = 50, .image = "TKZTshuoMing",
         .event_name = E::MouseUp, .fun_index = &R::onClickRule},
        {.index_type = T::Label, .name = "bg_paiwei", .x = kAreaX, .y = kAreaY, .w = kAreaW, .h = kAreaH,
         .scale_image = "bg_paiwei"},
    };
    // Lines and slots are children of "bg_paiwei", so their coordinates count from its corner, not
    // from the window's.
    for (int n = 1; n <= kLines; ++n) {
        const Rect& r = kLineAt[n - 1];
        c.push_back({.index_type = T::Label, .name = lineName(n), .parent = "bg_paiwei", .x = r.x, .y = r.y, .w = r.w,
                     .h = r.h});
    }
    for (int n = 1; n <= kSlots; ++n) {
        const Point& p = kSlotAt[n - 1];
        const std::string s = slotName(n);
        c.push_back({.index_type = T::Label, .name = s, .parent = "bg_paiwei", .x = p.x, .y = p.y, .w = kSlotW,
                     .h = kSlotH, .overflow = true});
        c.push_back({.index_type = T::Label, .name = s + "_frame", .parent = s, .x = 0, .y = 0, .w = kSlotW,
                     .h = kSlotW, .image = "kuang_1"});
        // The icon sits inside the frame with a margin of 6 on each side, hence 88 - 12 = 76.
        c.push_back({.index_type = T::ImageBox, .name = s + "_icon", .parent = s + "_frame", .x = 6, .y = 6,
                     .w = kSlotW - 12, .h = kSlotW - 12, .image = "wenHao"});
        // The name label is 128 wide and starts 20 left of the 88 wide slot, which keeps it
        // centred. Slots 4 and 5 are 148 apart, so their labels do not touch.
        c.push_back({.index_type = T::Label, .name = s + "_name", .parent = s, .x = -20, .y = 90, .w = kSlotW + 40,
                     .h = 28, .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white", .overflow = true});
    }
    c.push_back({.index_type = T::Button, .name = "enter_btn", .x = 440, .y = 865, .w = 180, .h = 77,
                 .title = "    " + Localize_cns("LEGION_WARFARE_CONTENT12"), .font = "ht_26_cc_stroke_ublack",
                 .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                 .fun_index = &R::onClickEnter});
    return {.path = "Activity/LegionWarfare/ChampionModel_ResultFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

std::string ChampionModel_ResultFrame::slotName(int n) { return "slot_" + std::to_string(n); }
std::string ChampionModel_ResultFrame::lineName(int n) { return "line_" + std::to_string(n); }

void ChampionModel_ResultFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("LEGION_WARFARE_CONTENT10"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &R::onClickReturn, this);
    createControls();
    // Pointers from an earlier load refer to controls that are gone; refreshWindow() sets them
    // again.
    for (int n = 1; n <= kLines; ++n) fills_[static_cast<size_t>(n - 1)] = nullptr;
    // hideWnd is handed over for the slide out; onClickReturn() calls it directly when no slide
    // starts.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.recentre = false});
}

void ChampionModel_ResultFrame::onUnLoad() {
    slides_.release();
    fills_.fill(nullptr);
}

void ChampionModel_ResultFrame::onShow() {
    BaseWnd::onShow();
    // Both events lead to the same full redraw. They are registered before the request is sent, so
    // the handler is in place when an answer comes.
    RegisterEvent(EventDefine::LEGION_WARFARE_CHAMPION_INFO, &R::refreshWindow, this);
    RegisterEvent(EventDefine::LEGION_WARFARE_GET_STATUS, &R::refreshWindow, this);
    // Looked up again on each show and possibly null, which is why the users of activity_ test it
    // first.
    activity_ = legion_war::homeWar();
    if (activity_) activity_->sendMsgToGetChampionInfo();
    slides_.show();
    // Draws at once from the data already held, without waiting for the answer to the request.
    refreshWindow();
}

void ChampionModel_ResultFrame::onHide() {
    UnRegisterEvent(EventDefine::LEGION_WARFARE_CHAMPION_INFO, &R::refreshWindow, this);
    UnRegisterEvent(EventDefine::LEGION_WARFARE_GET_STATUS, &R::refreshWindow, this);
    slides_.hide();
    BaseWnd::onHide();
}

void ChampionModel_ResultFrame::colourLine(int n, bool lime) {
    // The state is recorded before the control is looked up, so lit_ is right even when the line
    // has no control.
    lit_[static_cast<size_t>(n - 1)] = lime;
    ui::Control* line = elem(lineName(n));
    if (!line) return;
    fills_[static_cast<size_t>(n - 1)] = ui_util::CreateDrawRectPtr(line, lime ? "lime" : "ublack");
    // Lines overlap where they meet, so a lit one is raised; otherwise a dark neighbour could
    // cover its end.
    if (lime) line->moveToFront();
}

void ChampionModel_ResultFrame::refreshWindow(const Value&) {
    // The controls exist only while the window is loaded.
    if (!mbLoad) return;
    // Slots and lines go back to their empty look first, so nothing of an earlier result remains
    // where the new data has no entry.
    for (int n = 1; n <= kSlots; ++n) {
        if (ui::Control* c = elem(slotName(n) + "_icon")) c->setImage("wenHao");
        if (ui::Control* c = elem(slotName(n) + "_name")) c->setTitle("");
    }
    for (int n = 1; n <= kLines; ++n) colourLine(n, false);
    const Value rounds = activity_ ? activity_->getChampionInfoList() : Value();
    if (rounds.isTable()) {
        // The rounds are keyed by the number of legions in them: 4, then 2, then the single
        // winner.
        for (int round : {4, 2, 1}) {
            const Value list = rounds.get(round);
            for (size_t e = 1; e <= list.len(); ++e) {
                const int slot = slotOf(round, static_cast<int>(e));
                // Once slotOf() gives 0 it does so for all higher entries too, so the loop can end
                // here.
                if (slot == 0) break;  // entries beyond the round's places
                const Value entry = list.get(static_cast<int64_t>(e));
                const int64_t icon = entry.get("icon").toInteger();
                // An entry without an icon leaves its slot with the question picture and the empty
                // name set above.
                if (icon <= 0) continue;
                if (ui::Control* c = elem(slotName(slot) + "_icon")) c->setImage(ClubSystem::getClubIconImageByType(icon));
                // An entry without a name shows its emblem alone.
                if (ui::Control* c = elem(slotName(slot) + "_name")) c->setTitle(ShownText(entry.get("name")));
            }
        }
        // A legion in a later round is the winner of its entry in the round before.
        for (const auto& [later, before] : {std::pair{2, 4}, std::pair{1, 2}}) {
            const Value winners = rounds.get(later), previous = rounds.get(before);
            for (size_t w = 1; w <= winners.len() && slotOf(later, static_cast<int>(w)); ++w) {
                const int64_t id = winners.get(static_cast<int64_t>(w)).get("id").toInteger();
                // An id of 0 marks an empty place. Without this test it would match the empty
                // places of the round before and light their lines.
                if (id == 0) continue;
                for (size_t e = 1; e <= previous.len() && slotOf(before, static_cast<int>(e)); ++e) {
                    if (previous.get(static_cast<int64_t>(e)).get("id").toInteger() != id) continue;
                    for (const WinLines& wl : kWinLines) {
                        if (wl.round != before || wl.entry != static_cast<int>(e)) continue;
                        // Dark lines are drawn before the lit ones, so the lit ones end up in
                        // front.
                        for (int n : wl.dark) colourLine(n, false);
                        for (int n : wl.lime) colourLine(n, true);
                    }
                }
            }
        }
    }
    // The button works only when there is a war and the player's own legion takes part in the
    // championship.
    if (ui::Control* enter = elem("enter_btn")) enter->setEnabled(activity_ && activity_->getMyLegionIsJoinChampion());
}

void ChampionModel_ResultFrame::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("LegionWarfare_champion", Localize_cns("LEGION_WARFARE_CONTENT1"));
}

void ChampionModel_ResultFrame::onClickEnter(const Value&) {
    // Uses the war found by the last onShow().
    if (activity_) activity_->enterChampionMap();
}

void ChampionModel_ResultFrame::onClickReturn(const Value&) {
    if (!slides_.out()) hideWnd();
}

// ---- the add-flag notice

WindowDesc LegionWarfareChampionFrame::describe() {
    using N = LegionWarfareChampionFrame;
    // The place and width given for "str2" are only a start; setShowStrAndShow() fits both to the
    // text.
    return {.path = "Activity/LegionWarfare/LegionWarfareChampionFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::RichDisplayer, .name = "str1", .x = 50, .y = 50, .w = 345, .h = 195},
                {.index_type = T::RichDisplayer, .name = "str2", .x = 0, .y = 145, .w = kW, .h = 30},
                {.index_type = T::Button, .name = "no_btn", .x = (kW - 160) / 2, .y = kH - 120, .w = 160, .h = 70,
                 .titleKey = "LEGION_WARFARE_CONTENT43", .font = "ht_26_cc_stroke_ublack", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &N::onClickButton},
            }};
}

void LegionWarfareChampionFrame::onLoad() {
    // Half of what the window leaves free of the design size goes to each side, which centres it.
    ui_util::SetFrameSize(mRootFrame, kW, kH, (DESIGN_WIDTH - kW) / 2, (DESIGN_HEIGHT - kH) / 2, "tanKuangDi");
    mRootFrame->setLayer(ui::Layer::Modal);
    createControls();
}

void LegionWarfareChampionFrame::onShow() {
    BaseWnd::onShow();
    // onHide() takes the modal state back; if it stayed on, the hidden window would still be
    // modal.
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
    mRootFrame->setVisible(true);
}

void LegionWarfareChampionFrame::onHide() {
    // The root frame may be missing here, but the base class is told about the hide in either
    // case.
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

void LegionWarfareChampionFrame::setShowStrAndShow(const Value& str1, const Value& str2, const Value& global) {
    // Showing comes first because the text boxes are looked up by name below and exist only after
    // createControls() has run.
    showWnd();
    // Only the presence of the argument counts: any value other than nil, even false or 0, selects
    // the global war.
    global_ = !global.isNil();
    static const XmlStyle style{.default_color = "white", .defalut_font = "ht_24_cc", .no_change_font = true};
    if (auto* first = elem<ui::RichDisplayer>("str1")) {
        first->clear();
        first->addText(XmlConverter::parseText(str1.isNil() ? std::string() : str1.toString(), style));
    }
    if (auto* second = elem<ui::RichDisplayer>("str2")) {
        // The previous call may have shrunk this box to its text. Without going back to the full
        // width, a longer text would be laid out in the old narrow box and measured wrongly.
        second->setSize(kW, second->height());
        second->clear();
        second->addText(XmlConverter::parseText(str2.isNil() ? std::string() : str2.toString(), style));
        // Centred across the window by the width of its text.
        const float w = std::min(kW, second->layoutWidth());
        // The box shrinks to the text and moves by half of the free space: a text 100 narrower
        // than the window starts at x 50.
        second->setSize(w, second->height());
        second->setPos((kW - w) / 2, second->y());
    }
}

// Lets a caller that knows the window only by name set its texts. A key absent from args arrives
// as nil, which means an empty text for the strings and the home war for "global".
Value LegionWarfareChampionFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "setShowStrAndShow") {
        setShowStrAndShow(args.get("str1"), args.get("str2"), args.get("global"));
        return Value();
    }
    return BaseWnd::layerCall(operation, args);
}

void LegionWarfareChampionFrame::onClickButton(const Value&) {
    // global_ was set by the latest setShowStrAndShow() and decides which war receives the
    // request. The war is looked up at the click and may be null, in which case nothing is sent.
    if (global_) {
        if (LegionWarfareActivity* war = legion_war::globalWar()) war->sendMsgToAddFlag();
        hideWnd();
        return;
    }
    if (LegionWarfareActivity* war = legion_war::homeWar()) war->sendMsgToAddFlag();
}

}  // namespace rpg
