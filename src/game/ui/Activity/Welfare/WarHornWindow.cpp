/*
 * Shows the month-card tiers with their buy buttons, a strip for the owned tier and the button
 * that claims its daily diamonds. attach builds the controls and one slide action per row; onShow
 * asks the server for the card data, and each UPDATE_WELFARE runs onRefresh, which rereads
 * warhorn_list and fills the rows. Two timers then work from that state: one keeps the strip
 * current, the other reveals the rows one after another through the shared index. Both must be
 * stopped before the window is hidden or its actions are deleted.
 */
#include "game/ui/Activity/Welfare/WarHornWindow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/WelfareMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PaySystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// The ids must stay consecutive and in row order, because onClickBuy computes the id from the row
// number instead of reading it here.
const WarHornTier kHornTiers[WarHornWindow::kRows] = {
    {1000, "WAEHORN8", "heiTie"}, {1001, "WAEHORN9", "baiYin"}, {1002, "WAEHORN10", "huangJin"}};

// The number stands at the end of the name so that onClickBuy can read it back.
std::string hornRowName(int k) { return "haojiao_row" + std::to_string(k); }
}  // namespace

// The result points into a static table, so callers may keep it and must not free it. Null means
// that the id is no known tier, which includes 0 for no card owned.
const WarHornTier* warHornTierOf(int64_t id) {
    for (const WarHornTier& t : kHornTiers)
        if (t.id == id) return &t;
    return nullptr;
}

WindowDesc WarHornWindow::describe() {
    return {.path = "Activity/Welfare/WarHornWindow", .group = NO_ENTRY};
}

// Everything that depends on server data starts blank, hidden or disabled here and waits for
// onRefresh.
void WarHornWindow::attach(WelfareGetFrame*, ui::Control* hubFrame, ui::Control*) {
    frame = hubFrame;
    haojiao_wnd = welfare_ui::MakePanel(*this, frame, "haojiao_wnd");
    std::vector<ElemInfo> c{
        {.index_type = T::ScrollWidget, .name = "haojiao_scroll", .x = 0, .y = 0, .w = 640, .h = 470},
    };
    for (int k = 1; k <= kRows; ++k) {
        const std::string row = hornRowName(k);
        // Rows are kRowH apart below a margin of 5, so row 3 starts at 5 + 2 * kRowH. Each is
        // kRowH - 10 high, which leaves a gap of 10.
        const float y = 5 + static_cast<float>(k - 1) * kRowH;
        c.push_back({.index_type = T::Window, .name = row, .parent = "haojiao_scroll", .x = 10, .y = y, .w = 620,
                     .h = kRowH - 10, .visible = false});
        c.push_back({.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 0, .y = 0, .w = 620, .h = kRowH - 10,
                     .scale_image = "wuPinhengTiao"});
        c.push_back({.index_type = T::Label, .name = row + "_frame", .parent = row, .x = 15, .y = 20, .w = 100, .h = 100,
                     .image = "kuang02"});
        c.push_back({.index_type = T::Label, .name = row + "_image", .parent = row, .x = 20, .y = 25, .w = 90, .h = 90,
                     .image = kHornTiers[k - 1].image});
        c.push_back({.index_type = T::Label, .name = row + "_title", .parent = row, .x = 130, .y = 10, .w = 300, .h = 34,
                     .titleKey = "WAEHORN" + std::to_string(k), .font = "ht_24_lc", .color = "saddlebrown"});
        c.push_back({.index_type = T::Label, .name = row + "_level", .parent = row, .x = 130, .y = 50, .w = 300, .h = 30,
                     .title = "", .font = "ht_20_lc", .color = "ublack"});
        c.push_back({.index_type = T::Label, .name = row + "_gold", .parent = row, .x = 130, .y = 85, .w = 300, .h = 30,
                     .title = "", .font = "ht_20_lc", .color = "ublack"});
        c.push_back({.index_type = T::Label, .name = row + "_price", .parent = row, .x = 440, .y = 10, .w = 170, .h = 34,
                     .title = "", .font = "ht_20_cc", .color = "white", .scale_image = "tips_xinXiDi"});
        // Disabled until onRefresh has compared the hero's level and the owned tier.
        c.push_back({.index_type = T::Button, .name = row + "_buy", .parent = row, .x = 460, .y = 60, .w = 130, .h = 60,
                     .titleKey = "BUY", .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
                     .event_name = ui::UiEvent::MouseUp, .fun_index = &WarHornWindow::onClickBuy, .enabled = false});
    }
    const std::vector<ElemInfo> rest{
        {.index_type = T::Label, .name = "haojiao_strip", .x = 20, .y = 475, .w = 600, .h = 100, .scale_image = "tips_xinXiDi",
         .visible = false},
        {.index_type = T::Label, .name = "haojiao_strip_frame", .parent = "haojiao_strip", .x = 10, .y = 5, .w = 90, .h = 90,
         .image = "kuang05"},
        {.index_type = T::Label, .name = "haojiao_strip_image", .parent = "haojiao_strip", .x = 15, .y = 10, .w = 80, .h = 80,
         .image = ""},
        {.index_type = T::Label, .name = "haojiao_strip_caption", .parent = "haojiao_strip", .x = 110, .y = 10, .w = 150,
         .h = 36, .titleKey = "WAEHORN7", .font = "ht_22_lc", .color = "oldlace"},
        {.index_type = T::Label, .name = "haojiao_strip_name", .parent = "haojiao_strip", .x = 260, .y = 10, .w = 330,
         .h = 36, .title = "", .font = "ht_22_lc", .color = "lime"},
        {.index_type = T::Label, .name = "haojiao_strip_caption2", .parent = "haojiao_strip", .x = 110, .y = 55, .w = 150,
         .h = 36, .titleKey = "WAEHORN12", .font = "ht_22_lc", .color = "oldlace"},
        {.index_type = T::Label, .name = "haojiao_strip_days", .parent = "haojiao_strip", .x = 260, .y = 55, .w = 330,
         .h = 36, .title = "", .font = "ht_22_lc", .color = "lime"},
        {.index_type = T::Label, .name = "haojiao_kehuode", .x = 20, .y = 590, .w = 100, .h = 36, .titleKey = "KEHUODE",
         .font = "ht_22_lc", .color = "oldlace"},
        {.index_type = T::Label, .name = "haojiao_diamond", .x = 120, .y = 588, .w = 40, .h = 40, .image = "zhuanShi"},
        {.index_type = T::Label, .name = "haojiao_gold", .x = 165, .y = 590, .w = 100, .h = 36, .title = "0",
         .font = "ht_22_cc", .color = "white", .scale_image = "tips_xinXiDi"},
        {.index_type = T::Button, .name = "haojiao_get", .x = 290, .y = 578, .w = 150, .h = 60, .titleKey = "WAEHORN6",
         .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &WarHornWindow::onWarHorn, .enabled = false},
        {.index_type = T::Button, .name = "haojiao_go", .x = 460, .y = 578, .w = 160, .h = 60, .titleKey = "QIANWANGCHONGZHI",
         .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu13_default"},
        {.index_type = T::Label, .name = "haojiao_info", .x = 20, .y = 640, .w = 36, .h = 36, .image = "xinXiAnNiu"},
        {.index_type = T::RichDisplayer, .name = "haojiao_hint", .x = 60, .y = 640, .w = 560, .h = 40},
    };
    // Joined into one list so that a single call makes all controls of the panel.
    c.insert(c.end(), rest.begin(), rest.end());
    ui_util::CreateElem(c, frame, mElemList, this, haojiao_wnd);
    scroll = elem("haojiao_scroll");
    // The height covers the top margin of 5 and all rows, so the last row can be scrolled fully
    // into view.
    elem<ui::ScrollArea>("haojiao_scroll")->setContentSize(640, 5 + kRows * kRowH);
    welfare_ui::WriteRich(elem("haojiao_hint"), Localize_cns("WAEHORNHIMI1"), "ublack", "ht_20_lc",
                          ui::TEXT_LEFT | ui::TEXT_VCENTER);
    for (int k = 1; k <= kRows; ++k) {
        const float y = 5 + static_cast<float>(k - 1) * kRowH;
        // Row k uses showAction[k - 1]. The slide ends at x 10 and at the y the row was created
        // with; if either position formula changes, the other must follow, or the row comes to
        // rest in the wrong place. The window holds these actions until destory deletes them.
        showAction.push_back(MoveAction::New(elem(hornRowName(k)), kSlideMs,
                                             Value::record({{"startX", -640.0f}, {"startY", y}, {"endX", 10.0f},
                                                            {"endY", y}, {"moveType", "inertional"}}),
                                             {}, this));
    }
}

void WarHornWindow::destory() {
    // The slide timer's callback uses showAction, so the timers stop before the actions are
    // deleted.
    stopTimers();
    for (MoveAction* a : showAction) Delete(a);
    showAction.clear();
    BaseWnd::destory();
}

void WarHornWindow::onShow() {
    if (haojiao_wnd) haojiao_wnd->setVisible(true);
    // Asks for fresh data on each show; the rows are filled when UPDATE_WELFARE calls onRefresh,
    // not here.
    sendBareRequest(opCodes::C2G_WAR_HORN_REWARD_INFO, true);
    // Unregistering first keeps one registration per event when the page is shown twice in a row.
    UnRegisterEvent(EventDefine::UPDATE_WELFARE, &WarHornWindow::onRefresh, this);
    UnRegisterEvent(EventDefine::PAY_FORM_GAME_SERVER, &WarHornWindow::onPayReturnFromGameServer, this);
    RegisterEvent(EventDefine::UPDATE_WELFARE, &WarHornWindow::onRefresh, this);
    RegisterEvent(EventDefine::PAY_FORM_GAME_SERVER, &WarHornWindow::onPayReturnFromGameServer, this);
}

void WarHornWindow::onHide() {
    if (haojiao_wnd) haojiao_wnd->setVisible(false);
    UnRegisterEvent(EventDefine::UPDATE_WELFARE, &WarHornWindow::onRefresh, this);
    UnRegisterEvent(EventDefine::PAY_FORM_GAME_SERVER, &WarHornWindow::onPayReturnFromGameServer, this);
    // Stops a slide that is still under way; the next refresh starts it again from the first row.
    stopTimers();
}

// An id of 0 means that no timer is set. onRefresh tests timer for this, so the ids must be
// cleared as well as killed, or the rows would stay hidden after the next refresh.
void WarHornWindow::stopTimers() {
    Timer* t = Timer::getInstance();
    if (timer2 && t->isRunning(timer2)) t->killTimer(timer2);
    timer2 = 0;
    if (timer && t->isRunning(timer)) t->killTimer(timer);
    timer = 0;
    index = 0;
}

void WarHornWindow::onRefresh(const Value&) {
    Timer* t = Timer::getInstance();
    // Each refresh sets a new strip timer below, so the previous one has to go first or they would
    // add up.
    if (timer2 && t->isRunning(timer2)) t->killTimer(timer2);
    timer2 = 0;
    WelfareActivity* welfare = welfare_ui::activity();
    // Without the welfare activity the list becomes nil.
    warhorn_list = welfare ? welfare->GetWarHorn() : Value();
    const int64_t heroLevel = welfare_ui::HeroNumber("level");
    const int64_t owned = warhorn_list.get("index").toInteger();
    const WarHornTier* ownedTier = warHornTierOf(owned);
    // 0 is the normal case of no card and is not logged; only a nonzero id missing from the tier
    // table is.
    if (owned != 0 && !ownedTier)
        Log::Error("WarHornWindow: the owned tier %d is none of 1000 to 1002; no daily diamonds, no strip", owned);
    for (int k = 1; k <= kRows; ++k) {
        const std::string row = hornRowName(k);
        const WarHornTier& tier = kHornTiers[k - 1];
        // The list holds each tier's record under its id, next to the plain entries "index" (the
        // owned tier) and "time".
        const Value r = warhorn_list.get(tier.id);
        elem(row + "_level")->setTitle(format(Localize_cns("WAEHORN5"), r.get("level").toInteger()));
        elem(row + "_gold")->setTitle(format(Localize_cns("WAEHORN4"), r.get("gold").toInteger()));
        elem(row + "_price")->setTitle(format(Localize_cns("PRICE_TITLE2"), r.get("rmb").toInteger()));
        elem(row + "_image")->setImage(tier.image);
        // A tier can be bought at or above its level when it is not lower than the owned one. With
        // 1001 owned, 1000 is disabled, while 1001 and 1002 depend on the level alone; with none
        // owned (0), the level decides for all three.
        elem(row + "_buy")->setEnabled(heroLevel >= r.get("level").toInteger() && tier.id >= owned);
        // Hidden again so that onSlideStep can bring the rows in one by one.
        elem(row)->setVisible(false);
    }
    elem("haojiao_get")->setEnabled(owned != 0);
    // Shows the owned tier's gold, or 0 when no known tier is owned.
    elem("haojiao_gold")->setTitle(ownedTier ? warhorn_list.get(owned).get("gold").toString() : "0");
    timer2 = t->setTimer(&WarHornWindow::onStripTick, this, 1000, true);
    // Reset even while a slide is running: the running timer then starts over at row 1, and no
    // second timer is made.
    index = 0;
    if (!timer) {
        slideEnded_ = false;
        timer = t->setTimer(&WarHornWindow::onSlideStep, this, kStepMs, true);
    }
    welfare_ui::UpdateHubTips();
}

// Works from the list stored by the last refresh and sends no request.
void WarHornWindow::onStripTick(double) {
    const int64_t owned = warhorn_list.get("index").toInteger();
    const Value time = warhorn_list.get("time");
    const WarHornTier* tier = warHornTierOf(owned);
    // The strip needs a known tier and time left. Otherwise its texts are cleared and it is
    // hidden, which also removes a strip shown for an earlier state.
    if (!tier || time.isNil() || time.toInteger() <= 0) {
        elem("haojiao_strip_name")->setTitle("");
        elem("haojiao_strip_days")->setTitle("");
        elem("haojiao_strip")->setVisible(false);
        return;
    }
    elem("haojiao_strip")->setVisible(true);
    elem("haojiao_strip_name")->setTitle(Localize_cns(tier->nameKey));
    // Whole days only, with the rest dropped: 200000 seconds give 200000 / 86400 = 2.
    elem("haojiao_strip_days")->setTitle(std::to_string(time.toInteger() / 86400) + Localize_cns("TITLE_DAY"));
    elem("haojiao_strip_image")->setImage(tier->image);
}

void WarHornWindow::onSlideStep(double) {
    // Raised before use, so the steps see 1, 2 and 3 for the rows, and the fourth step finds 4 and
    // ends the slide.
    ++index;
    if (index > kRows) {
        if (timer && Timer::getInstance()->isRunning(timer)) Timer::getInstance()->killTimer(timer);
        // Cleared so that the next refresh sees no running slide and sets a new timer.
        timer = 0;
        return;
    }
    showAction[static_cast<size_t>(index) - 1]->run();
    elem(hornRowName(index))->setVisible(true);
}

void WarHornWindow::onClickBuy(const Value& args) {
    const std::string name = args.get("name").toString();
    // The part after the last underscore is cut off before the number is read: "haojiao_row2_buy"
    // becomes "haojiao_row2", which gives row 2.
    const std::optional<int> k = ui_util::NameEndNumber(name.substr(0, name.rfind('_')));
    if (!k || *k < 1 || *k > kRows) return;
    // Maps the row to its tier id: row 1 gives 1000 and row 3 gives 1002.
    itemid = *k + 999;
    PaySystem::getInstance()->payFromId(itemid);
}

void WarHornWindow::onWarHorn(const Value&) {
    // Claims for the owned tier as the last refresh stored it; the button is enabled only when
    // that id is not 0.
    sendGetWarHornReward(warhorn_list.get("index").toInteger());
}

// Only ends the wait; the rows and the strip change with the next UPDATE_WELFARE.
void WarHornWindow::onPayReturnFromGameServer(const Value&) { FireEvent(EventDefine::MSG_WAIT_END); }

}  // namespace rpg
