/*
 * Presents the cross-server top-up ranking twice, as the hub panel RechargeRankWindow and as the
 * separate window RechargeRankFrame. Both clear their list and tap map, read the shared record and
 * pass it to fillRanks, which gets a row per prize rank and has it built and filled by the
 * recharge_rank functions. The player's own amount isn't part of that record: the panel receives
 * it through updateFrame and the window through the "setMyAmount" layer call. Tapping a reward
 * goes back through the map from icon name to item.
 */
#include "game/ui/Activity/Recharge/RechargeRankWindows.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/PromotionPanelMessages.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "game/ui/Activity/Recharge/RechargeRankRows.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// The area begins below the server text, which ends at 80 + 110 = 190. The headings end at 4 + 24
// = 28, and both lists start at 30 beneath them.
constexpr float kAreaY = 200, kHeadingY = 4;

// The column headings along the top of a list area: rank, holder, amount and rewards.
void addHeadings(std::vector<ElemInfo>& c, const std::string& p, const std::string& parent) {
    // The text key is also part of the control's name, so the keys have to differ from one
    // another.
    struct Heading {
        const char* key;
        float x, w;
    };
    // The positions follow the columns of a row: the holder starts at 100, the amount at 300, and
    // the rewards take 184 from 410, the place and width of the reward box.
    static constexpr Heading kHeadings[] = {{"BTN_LABEL_UNDERLING_RANK_1", 10, 90},
                                            {"BTN_LABEL_UNDERLING_RANK_2", 100, 200},
                                            {"PAI_HANG_CHONG_ZHI_JINGSHI_SHU", 300, 110},
                                            {"PAI_HANG_JIANG_LI", 410, 184}};
    for (const Heading& h : kHeadings)
        c.push_back({.index_type = T::Label, .name = p + "_head_" + h.key, .parent = parent, .x = h.x, .y = kHeadingY,
                     .w = h.w, .h = 24, .titleKey = h.key, .font = "ht_22_cc", .color = "navajowhite"});
}

// A settled ranking needs no further request from the panel and is announced there as over,
// whatever its end time.
bool settled(const Value& record) { return record.get("hasAward").toInteger() == 1; }

// Rows from the record's prize ranks into `scroll`, built when new; each holder from `roles`.
template <class Make>
void fillRanks(UIScrollList* scroll, const Value& record, float w, float h, std::optional<float> offsetX,
               std::optional<float> space, std::map<std::string, Value>& taps, ElemList& elems,
               std::string (*rowName)(int), Make make) {
    const Value prices = record.get("prices");
    const Value roles = record.get("roles");
    // The prize list decides how many rows there are. A rank with prizes but no entry in roles
    // still gets a row, which FillRow shows as empty.
    for (size_t i = 1; prices.isTable() && i <= prices.len(); ++i) {
        const int k = static_cast<int>(i);
        auto [window, made] = scroll->getItemWindow(k, w, h, offsetX, space);
        if (!window) continue;
        // Controls are created once per window. `make` must name them with the same rowName that
        // the next line uses, or FillRow would look for controls that don't exist.
        if (made) make(window, k);
        recharge_rank::FillRow(elems, rowName(k), prices.get(k), roles.get(k), taps);
    }
}
}  // namespace

// ---- the hub's panel

void RechargeRankWindow::onLoad() {
    rechargeRankWnd = makePanelWindow("rechargeRank_wnd");
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = "rechargeRank_band", .x = 0, .y = 8, .w = kWidth, .h = 60,
         .scale_image = "hdxt_bg8"},
        {.index_type = T::Label, .name = "rechargeRank_edgeTop", .x = 0, .y = 6, .w = kWidth, .h = 4,
         .scale_image = "hdxt_bg9"},
        {.index_type = T::Label, .name = "rechargeRank_edgeBottom", .x = 0, .y = 66, .w = kWidth, .h = 4,
         .scale_image = "hdxt_bg10"},
        {.index_type = T::Label, .name = "rechargeRank_tips", .x = 40, .y = 14, .w = 220, .h = 48,
         .titleKey = "CHONGZHIHINI", .font = "ht_28_lc_stroke_2_ublack", .color = "oldlace"},
        {.index_type = T::Label, .name = "rechargeRank_tips_time", .x = 250, .y = 14, .w = 360, .h = 48,
         .titleKey = "CHONGZHIHINI", .font = "ht_24_lc", .color = "lime"},
        {.index_type = T::RichDisplayer, .name = "rechargeRank_serverInfo", .x = 30, .y = 80, .w = 580, .h = 110},
        {.index_type = T::Label, .name = "rechargeRank_area", .x = 10, .y = kAreaY, .w = 620, .h = kHeight - kAreaY,
         .scale_image = "hdxt_bg7"},
    };
    // Added after the area control, which the headings name as their parent.
    addHeadings(c, "rechargeRank", "rechargeRank_area");
    ui_util::CreateElem(c, mRootFrame, hub_->mElemList, this, wnd);
    // The list lives inside the area, so the area must have been created by the call above.
    scroll = UIScrollList::New(mRootFrame, part("rechargeRank_area"));
    scroll->createScrollWidget("rechargeRank_list", hub_->mElemList,
                               ui::Rect::xywh(-2, 30, 625, kHeight - kAreaY - 30));
}

void RechargeRankWindow::onShow() {
    rechargeRankWnd->setVisible(true);
    // An unsettled ranking can still change, so it is asked for again at each showing. The panel
    // is drawn straight away from the record already held.
    if (!settled(recharge_rank::Record())) sendBareRequest(opCodes::C2G_RECHARGE_SERVERS_PRICE);
    refreshFrame();
}

void RechargeRankWindow::onHide() { rechargeRankWnd->setVisible(false); }

// Only keeps the amount. Nothing in the panel displays it, so there is no redraw; GetShowStr reads
// it when asked.
bool RechargeRankWindow::updateFrame(const Value& info) {
    amount = info;
    return true;
}

// Redraws the caption, the server text and the rows from the current record. The map is emptied
// with the list so that it holds just the icons filled in this pass.
void RechargeRankWindow::refreshFrame() {
    scroll->clearItemList();
    nameToEntry.clear();
    const Value record = recharge_rank::Record();
    const Value end = record.get("etime");
    ui::Control* tips = part("rechargeRank_tips");
    ui::Control* time = part("rechargeRank_tips_time");
    if (end.isNumber() && !settled(record)) {
        // The comparison is strict: with an end time of 1000, the promotion still runs at server
        // time 1000 and is finished at 1001.
        const bool over = end.toInteger() < GetServerTime();
        tips->setTitle(Localize_cns(over ? "RANK_IN_SERVERS_FINISHED" : "ALL_ACTIVITY_CONTENT2"));
        time->setTitle(over ? "" : ActivityMinuteText(end.toInteger()));
    } else {
        tips->setTitle(Localize_cns("ACTIVITY_IS_OUT"));
        time->setTitle("");
    }
    WriteActivityText(part("rechargeRank_serverInfo"), recharge_rank::ServersLine(record), "white", "ht_24_cc", true);
    // The true selects the panel look: a highlight on rank 1 and no image in empty ranks.
    const recharge_rank::RowLook look{kRowW, kRowH, true};
    fillRanks(scroll, record, kRowW, kRowH, 0, 5, nameToEntry, hub_->mElemList, &RechargeRankWindow::rowName,
              [&](ui::Control* window, int k) {
                  recharge_rank::MakeRow(mRootFrame, hub_->mElemList, this, window, rowName(k), k, look,
                                         &RechargeRankWindow::onClickReward);
              });
    scroll->refreshScroll(true);
}

// Joins the player's rank and own amount with "#br". The rank starts as the text for an unranked
// player and is replaced when HeroRank finds one; an amount not yet received is shown as 0.
std::string RechargeRankWindow::GetShowStr() {
    std::string rank = "#ublack" + Localize_cns("FINALBOSSLABEL");
    const std::string own = format(Localize_cns("ALL_ACTIVITY_CONTENT13"), amount.isNil() ? Value(0) : amount);
    // Ranks start at 1, so a result of 0 skips the branch and keeps the unranked text.
    if (const int k = recharge_rank::HeroRank(recharge_rank::Record().get("roles")))
        rank = format(Localize_cns("ALL_ACTIVITY_CONTENT14"), k);
    saveShowStr = rank + "#br" + own;
    return saveShowStr;
}

void RechargeRankWindow::onClickReward(const Value& args) { openRewardTips(args, nameToEntry); }

// ---- the window of its own

WindowDesc RechargeRankFrame::describe() {
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = "endTime", .x = 20, .y = 84, .w = 600, .h = 36, .titleKey = "CHONGZHIHINI",
         .font = "ht_24_cc", .color = "lime"},
        {.index_type = T::RichDisplayer, .name = "serverInfo", .x = 30, .y = 124, .w = 580, .h = 100},
        {.index_type = T::Label, .name = "headingBar", .x = 20, .y = 230, .w = 600, .h = 44,
         .titleKey = "KUA_FU_PAI_HANG", .font = "ht_26_cc_stroke_ublack", .color = "gold", .scale_image = "tiaoDi"},
        {.index_type = T::Window, .name = "listArea", .x = 10, .y = 280, .w = 620, .h = 520},
        {.index_type = T::Label, .name = "myRank", .x = 30, .y = 808, .w = 290, .h = 40, .title = "",
         .font = "ht_24_lc", .color = "navajowhite"},
        {.index_type = T::Label, .name = "myAmount", .x = 320, .y = 808, .w = 290, .h = 40, .title = "",
         .font = "ht_24_rc", .color = "navajowhite"},
    };
    // A prefix of its own gives these headings names different from those in the hub's panel.
    addHeadings(c, "rankFrame", "listArea");
    return {
        .path = "Activity/Recharge/RechargeRankFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = c,
    };
}

// The template comes first because it supplies the element list that the following lines search.
// Its title, return button and close button are adapted only if they are present, and the close
// button is hidden so that the return button serves as the way out.
void RechargeRankFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template14", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("JINGSHI_BIAOTI"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &RechargeRankFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    // listArea exists only after this call, and the scroll list is attached to it next.
    createControls();
    scroll = UIScrollList::New(mRootFrame, elem("listArea"));
    scroll->createScrollWidget("rankList", mElemList, ui::Rect::xywh(0, 30, kRowW + 20, 490));
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

// Releases what onLoad made. The pointer is cleared after the deletion so that a second unload
// can't delete the list again, and the map goes because its names belong to the deleted rows.
void RechargeRankFrame::onUnLoad() {
    slides_.drop();
    if (scroll) Delete(scroll);
    scroll = nullptr;
    nameToEntry.clear();
}

void RechargeRankFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refreshFrame();
    // Done after the refill, so each showing starts at the first rank wherever the player had
    // scrolled before.
    if (ui::ScrollArea* area = scroll->getScrollWidget()) area->scrollTo(0, 0);
}

// Undoes onShow in reverse order, the slide before the base window.
void RechargeRankFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// Lets other code set the amount by operation name, with the value at position 1 of the arguments.
// The comma expression runs the setter and then returns true; other operations go to the base
// class.
Value RechargeRankFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "setMyAmount") return setMyAmount(args.get(1)), Value(true);
    return BaseWnd::layerCall(operation, args);
}

// Nil is stored as 0, so refreshFrame can print the amount without a check. The new value appears
// at the next refresh, not at once.
void RechargeRankFrame::setMyAmount(const Value& value) { amount = value.isNil() ? Value(0) : value; }

// Rebuilds the window's texts and rows from the current record. It writes the unranked text into
// myRank first and replaces it near the end if the hero is among the holders.
void RechargeRankFrame::refreshFrame() {
    scroll->clearItemList();
    nameToEntry.clear();
    const Value record = recharge_rank::Record();
    const Value end = record.get("etime");
    if (end.isNumber())
        elem("endTime")->setTitle(end.toInteger() < GetServerTime() ? Localize_cns("RANK_IN_SERVERS_FINISHED")
                                                                    : pay_rewards::FinishTimeText(end.toInteger()));
    WriteActivityText(elem("serverInfo"), recharge_rank::ServersLine(record), "ublack", "ht_24_cc", true);
    elem("myRank")->setTitle(Localize_cns("FINALBOSSLABEL"));
    elem("myAmount")->setTitle(Localize_cns("JINGSHI_WODEGOUMAI") + amount.toString());
    // The false selects the window look: no highlight on rank 1, and an image beside the texts of
    // an empty rank.
    const recharge_rank::RowLook look{kRowW, kRowH, false};
    fillRanks(scroll, record, kRowW, kRowH, 10, 0, nameToEntry, mElemList, &RechargeRankFrame::rowName,
              [&](ui::Control* window, int k) {
                  recharge_rank::MakeRow(mRootFrame, mElemList, this, window, rowName(k), k, look,
                                         &RechargeRankFrame::onClickReward);
              });
    if (const int k = recharge_rank::HeroRank(record.get("roles")))
        elem("myRank")->setTitle(Localize_cns("MONAGGRESS_WODEPAIMING") + format(Localize_cns("PAI_HANG_MING_CI"), k));
    scroll->refreshScroll(true);
}

void RechargeRankFrame::onClickReturn(const Value&) { slides_.slideOut(); }

// The map stores just the item's entry id, so the preview is asked for with a count of 1, not the
// count printed under the icon. A name without an entry does nothing.
void RechargeRankFrame::onClickReward(const Value& args) {
    auto it = nameToEntry.find(args.get("name").toString());
    if (it != nameToEntry.end() && it->second.isNumber())
        pay_rewards::ShowRewardPreview(Value::list({"item", it->second, 1}));
}

}  // namespace rpg
