/*
 * Draws the month card and one grid of sign-in cells that two tabs share. `curSignType` says whose
 * days the cells show, and the tap handlers read it to choose their branch, so it has to change
 * together with the drawing. The common tab is drawn whole by commonRefresh, which each welfare
 * update runs and which brings the page back to that tab. The VIP tab takes two steps: drawVipList
 * draws the prizes and sends a request, and onVipPrize adds stamps, locks and scrolling when its
 * event comes.
 */
#include "game/ui/Activity/Welfare/EverydayWindow.h"

#include <cmath>
#include <optional>

#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/messages/PayMessages.h"
#include "game/logic/messages/WelfareMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PaySystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/Welfare/WelfareGetFrame.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr const char* kEverydayPanel = "everyday_wnd";
constexpr float kCardH = 200, kTabY = 205, kGridY = 275, kGridH = 405, kCellPitchX = 150, kCellPitchY = 110;
constexpr float kCellW = 130, kCellH = 105, kIcon = 90;
// Room under the last row, so that the offset of row 8 can be reached in a grid this high.
constexpr float kContentH = 1038 + (kGridH - 228);

// A cell's parts are found again by name, as in "sign_cell12_icon", and cellOfName turns such a
// name back into its number; the prefix has to be the same in both.
std::string cell(int k, const char* part) { return "sign_cell" + std::to_string(k) + part; }

int cellOfName(const Value& args) {
    return ui_util::RowOfName(args.get("name").toString(), "sign_cell");
}

void addCell(std::vector<ElemInfo>& c, int k) {
    // Four cells a row: cell 6 gives column 5 % 4 = 1 and row 5 / 4 = 1, so it starts at x 155 and
    // 110 below the first row.
    const float x = 5 + kCellPitchX * static_cast<float>((k - 1) % 4);
    const float y = EverydayWindow::kGridTop + kCellPitchY * static_cast<float>((k - 1) / 4);
    const float ix = x + (kCellW - kIcon) / 2, iy = y + 2;
    c.push_back({.index_type = T::Label, .name = cell(k, "_bg"), .parent = "sign_scroll", .x = x, .y = y, .w = kCellW,
                 .h = kCellH, .scale_image = "qianDaoDi"});
    c.push_back({.index_type = T::Label, .name = cell(k, "_quality"), .parent = "sign_scroll", .x = ix, .y = iy,
                 .w = kIcon, .h = kIcon, .image = "kuang_1"});
    c.push_back({.index_type = T::Button, .name = cell(k, "_icon"), .parent = "sign_scroll", .x = ix + 5, .y = iy + 5,
                 .w = kIcon - 10, .h = kIcon - 10, .event_name = ui::UiEvent::MouseUp,
                 .fun_index = &EverydayWindow::onClickIcon});
    c.push_back({.index_type = T::Label, .name = cell(k, "_badge"), .parent = "sign_scroll", .x = ix - 5, .y = iy - 5,
                 .w = 50, .h = 50, .image = "songJinJiang", .visible = false, .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = cell(k, "_name"), .parent = "sign_scroll", .x = x, .y = y + 62,
                 .w = kCellW, .h = 24, .title = "", .font = "ht_18_cc_stroke_ublack", .color = "white",
                 .visible = false, .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = cell(k, "_count"), .parent = "sign_scroll", .x = x, .y = y + 80,
                 .w = kCellW, .h = 24, .title = "", .font = "ht_18_rc_stroke_ublack", .color = "white",
                 .visible = false, .touchPassThrough = true});
    // The lock spans the whole cell and is a button of its own: while it shows, the cell answers
    // through onClickLock and onLongLock instead of the icon's handler.
    c.push_back({.index_type = T::Button, .name = cell(k, "_lock"), .parent = "sign_scroll", .x = x, .y = y,
                 .w = kCellW, .h = kCellH, .scale_image = "qianDaoSuo", .event_name = ui::UiEvent::MouseUp,
                 .fun_index = &EverydayWindow::onClickLock, .visible = false,
                 .more_events = {{ui::UiEvent::LongDown, &EverydayWindow::onLongLock}}});
    c.push_back({.index_type = T::Label, .name = cell(k, "_stamp"), .parent = "sign_scroll", .x = x + 20, .y = y + 10,
                 .w = 90, .h = 90, .image = "yiQianDao", .visible = false, .touchPassThrough = true});
    // At 145 the pulse is larger than the 130 by 105 cell, so it is centred with negative offsets
    // (-7.5 and -20) and marked to overflow.
    c.push_back({.index_type = T::AnimBox, .name = cell(k, "_pulse"), .parent = "sign_scroll",
                 .x = x + (kCellW - 145) / 2, .y = y + (kCellH - 145) / 2, .w = 145, .h = 145, .anim_name = "guideFang",
                 .visible = false, .touchPassThrough = true, .overflow = true});
}

// The first tuple of a day's prize list, from the row of that day in `table`.
Value dayPrize(const Value& table, int day) {
    const Value row = table.get(day);
    const Value prize = row.get("prize");
    // A day without a row or a prize list gives nil, which drawPrize shows as a cell with no icon.
    return prize.isTable() ? prize.get(1) : Value();
}
}  // namespace

WindowDesc EverydayWindow::describe() {
    return {.path = "Activity/Welfare/EverydayWindow", .group = NO_ENTRY};
}

// Adding 3 before the division rounds up to the row of four: days 1 to 4 give row 1, and day 5
// gives 8 / 4 = 2, so it lies one kRowStep below the top offset.
float EverydayWindow::rowOffset(int64_t day) {
    const int64_t row = (day + 3) / 4;
    return static_cast<float>(row - 1) * kRowStep + kGridTop;
}

void EverydayWindow::attach(WelfareGetFrame*, ui::Control* frame, ui::Control*) {
    panel_ = welfare_ui::MakePanel(*this, frame, kEverydayPanel);
    // The flag decides between two things in the same place: the month card or a picture that
    // covers its spot. The card's parts are created either way, so drawMonthCard can look them up
    // without a test.
    const bool canBuy = sdk_bridge::flag("CanBuyMonthCard", true);
    std::vector<ElemInfo> c{
        {.index_type = T::Window, .name = "yueka_wnd", .x = 0, .y = 0, .w = 640, .h = kCardH, .visible = canBuy},
        {.index_type = T::Label, .name = "yueka_bg", .parent = "yueka_wnd", .x = 20, .y = 5, .w = 600, .h = 190,
         .scale_image = "yueKaDi"},
        {.index_type = T::Label, .name = "yueka_title", .parent = "yueka_wnd", .x = 40, .y = 15, .w = 200, .h = 36,
         .titleKey = "WAEHORN10", .font = "ht_28_lc_stroke", .color = "orange"},
        {.index_type = T::Label, .name = "yueka_text1", .parent = "yueka_wnd", .x = 40, .y = 55, .w = 260, .h = 28,
         .titleKey = "WAEHORN13", .font = "ht_20_lc", .color = "white"},
        {.index_type = T::Label, .name = "yueka_text2", .parent = "yueka_wnd", .x = 40, .y = 85, .w = 160, .h = 28,
         .titleKey = "WAEHORN14", .font = "ht_20_lc", .color = "white"},
        {.index_type = T::Label, .name = "yueka_gold_icon", .parent = "yueka_wnd", .x = 200, .y = 82, .w = 34, .h = 34,
         .image = "item_10005"},
        {.index_type = T::Label, .name = "yueka_gold", .parent = "yueka_wnd", .x = 238, .y = 85, .w = 60, .h = 28,
         .title = "100", .font = "ht_20_lc", .color = "white"},
        {.index_type = T::Label, .name = "yueka_days", .parent = "yueka_wnd", .x = 40, .y = 115, .w = 200, .h = 28,
         .title = "", .font = "ht_20_lc", .color = "cyan"},
        {.index_type = T::RichDisplayer, .name = "yueka_rich", .parent = "yueka_wnd", .x = 40, .y = 145, .w = 380,
         .h = 44},
        {.index_type = T::Button, .name = "yueka_get", .parent = "yueka_wnd", .x = 450, .y = 60, .w = 150, .h = 70,
         .titleKey = "WAEHORN6", .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &EverydayWindow::onClickGet, .visible = false},
        {.index_type = T::AnimBox, .name = "yueka_get_pulse", .parent = "yueka_wnd", .x = 440, .y = 45, .w = 170,
         .h = 100, .anim_name = "guideFang", .visible = false, .touchPassThrough = true},
        {.index_type = T::Button, .name = "yueka_buy", .parent = "yueka_wnd", .x = 450, .y = 60, .w = 150, .h = 70,
         .titleKey = "BUY_HAOJIAO", .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &EverydayWindow::onClickBuy},
        {.index_type = T::Label, .name = "yueka_price", .parent = "yueka_wnd", .x = 430, .y = 135, .w = 190, .h = 28,
         .title = Localize_cns("SHOUJIA") + std::to_string(PaySystem::getInstance()->getYuekaRecharge()) + GetYuanTitle(),
         .font = "ht_20_cc", .color = "white"},
        {.index_type = T::Label, .name = "yueka_cover", .x = 20, .y = 5, .w = 600, .h = 190,
         .image = "chongZhiZheGaiTu", .visible = !canBuy},
        {.index_type = T::CheckBox, .name = "sign_tab1", .x = 20, .y = kTabY, .w = 180, .h = 64, .image = "fenYeAnNiu",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &EverydayWindow::onClickTab},
        {.index_type = T::RichDisplayer, .name = "sign_tab1_label", .parent = "sign_tab1", .x = 0, .y = 0, .w = 180,
         .h = 64, .touchPassThrough = true},
        {.index_type = T::CheckBox, .name = "sign_tab2", .x = 210, .y = kTabY, .w = 180, .h = 64, .image = "fenYeAnNiu",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &EverydayWindow::onClickTab, .visible = false},
        {.index_type = T::RichDisplayer, .name = "sign_tab2_label", .parent = "sign_tab2", .x = 0, .y = 0, .w = 180,
         .h = 64, .touchPassThrough = true},
        {.index_type = T::ScrollWidget, .name = "sign_scroll", .x = 15, .y = kGridY, .w = 610, .h = kGridH},
        {.index_type = T::RichDisplayer, .name = "sign_hint", .parent = "sign_scroll", .x = 5, .y = 10, .w = 600,
         .h = 50, .visible = false},
    };
    for (int k = 1; k <= kCells; ++k) addCell(c, k);
    ui_util::CreateElem(c, frame, mElemList, this, panel_);
    elem<ui::ScrollArea>("sign_scroll")->setContentSize(610, kContentH);
    for (const char* tab : {"sign_tab1", "sign_tab2"}) {
        auto* box = elem<ui::CheckBox>(tab);
        box->setCheckMode(true);
        box->setGroup(2);
    }
    welfare_ui::WriteRich(elem("sign_tab1_label"), Localize_cns("SIGN_COMMON"), "white", "ht_24_cc",
                          ui::TEXT_HCENTER | ui::TEXT_VCENTER);
    welfare_ui::WriteRich(elem("sign_tab2_label"), Localize_cns("SIGN_RICH"), "white", "ht_24_cc",
                          ui::TEXT_HCENTER | ui::TEXT_VCENTER);
    welfare_ui::WriteRich(elem("yueka_rich"), Localize_cns("WAEHORN15"), "white", "ht_18_lc", ui::TEXT_LEFT | ui::TEXT_TOP);
}

// ---- show and hide

void EverydayWindow::onShow() {
    // The handlers go in before the request below, so that its answer finds them; the flag keeps a
    // second show from registering them again.
    if (!registered_) {
        RegisterEvent(EventDefine::EVERYDAYONLINE_UPDTAE, &EverydayWindow::onWelfare, this);
        RegisterEvent(EventDefine::UPDATE_WELFARE, &EverydayWindow::onWelfare, this);
        RegisterEvent(EventDefine::VIP_SING_IN_ACTIVITY_UPDATE, &EverydayWindow::onVipActivity, this);
        RegisterEvent(EventDefine::VIP_SING_IN_PRIZE_UPDATE, &EverydayWindow::onVipPrize, this);
        registered_ = true;
    }
    if (panel_) panel_->setVisible(true);
    commonRefresh();
    sendBareRequest(opCodes::C2G_WAR_HORN_REWARD_INFO, true);
    curSignType = 1;
}

void EverydayWindow::onHide() {
    if (registered_) {
        UnRegisterEvent(EventDefine::EVERYDAYONLINE_UPDTAE, &EverydayWindow::onWelfare, this);
        UnRegisterEvent(EventDefine::UPDATE_WELFARE, &EverydayWindow::onWelfare, this);
        UnRegisterEvent(EventDefine::VIP_SING_IN_ACTIVITY_UPDATE, &EverydayWindow::onVipActivity, this);
        UnRegisterEvent(EventDefine::VIP_SING_IN_PRIZE_UPDATE, &EverydayWindow::onVipPrize, this);
        registered_ = false;
    }
    if (panel_) panel_->setVisible(false);
}

// Either event redraws the whole page, which also ends a look at the VIP tab, as the shared cells
// are refilled with the common days.
void EverydayWindow::onWelfare(const Value&) { commonRefresh(); }

void EverydayWindow::onVipActivity(const Value&) { updateVipTab(); }

// ---- common sign-in

void EverydayWindow::commonRefresh() {
    WelfareActivity* welfare = welfare_ui::activity();
    times = welfare ? welfare->getTimes() : 0;
    isget = welfare ? welfare->getisGet() : 0;
    drawCommonList();
    welfare_ui::UpdateHubTips();
    drawMonthCard();
    elem<ui::CheckBox>("sign_tab1")->setChecked(true);
    curSignType = 1;
    elem("sign_hint")->setVisible(false);
    updateVipTab();
}

void EverydayWindow::drawCommonList() {
    // The first 30 sign-ins use prize table 1 and later ones table 2; onClickLock repeats this
    // choice and has to stay equal to it, or the preview shows another prize than the cell.
    const Value table = GetDataTable("PrizeConfig").get(times <= 30 ? 1 : 2);
    for (int k = 1; k <= kCells; ++k) {
        emptyCell(k);
        elem(cell(k, "_bg"))->setVisible(true);
        elem(cell(k, "_quality"))->setVisible(true);
        elem(cell(k, "_icon"))->setVisible(true);
        drawPrize(k, dayPrize(table, k));
    }
    // Maps the running total to a day of the 30-day round: 15 stays 15, 31 gives 1, and 30 gives
    // remainder 0, which is put back to 30. onClickIcon works out the same day, so the two must
    // agree.
    int64_t d = times % 30;
    if (d == 0) d = 30;
    auto* grid = elem<ui::ScrollArea>("sign_scroll");
    // The reset matters for days 1 to 4, for which no second scroll follows; otherwise the grid
    // would stay where the VIP tab or the player left it. Day 15 scrolls to row (15 + 3) / 4 = 4.
    grid->scrollTo(0, 0);
    if (d > 4) grid->scrollTo(0, rowOffset(d));
    for (int k = 1; k <= kCells; ++k) {
        ui::Control* stamp = elem(cell(k, "_stamp"));
        ui::Control* pulse = elem(cell(k, "_pulse"));
        ui::Control* lock = elem(cell(k, "_lock"));
        lock->setVisible(false);
        // Days before the current one are stamped, later ones locked. For the current day `isget`
        // 1 means the prize is still to be taken and 0 that it's taken, the reverse of the month
        // card's `isget`.
        if (k < d) {
            stamp->setVisible(true), pulse->setVisible(false);
        } else if (k == d) {
            stamp->setVisible(isget == 0);
            pulse->setVisible(isget == 1);
        } else {
            stamp->setVisible(false), pulse->setVisible(false), lock->setVisible(true);
        }
    }
}

// A prize is a tuple whose first entry is its kind. Funds and gold carry the amount second, items
// the entry second and the number third, pets their entry second. The cells are reused, so name,
// count, badge and frame are reset before the kind is acted on.
void EverydayWindow::drawPrize(int k, const Value& prize) {
    ui::Control* name = elem(cell(k, "_name"));
    ui::Control* count = elem(cell(k, "_count"));
    ui::Control* icon = elem(cell(k, "_icon"));
    ui::Control* quality = elem(cell(k, "_quality"));
    name->setVisible(false), name->setTitle("");
    count->setVisible(false), count->setTitle("");
    // Works out the count's home position again as addCell set it, since an item with a caption
    // moves it up by 20 and repeated draws would otherwise add up.
    count->setPos(count->x(), EverydayWindow::kGridTop + kCellPitchY * static_cast<float>((k - 1) / 4) + 80);
    quality->setImage("kuang_1");
    const std::string kind = prize.get(1).isText() ? prize.get(1).text() : "";
    const int64_t entry = prize.get(2).toInteger();
    elem(cell(k, "_badge"))->setVisible(kind == "item" && (entry == SpecailItemId::ZIZHAOHUAN ||
                                                           entry == SpecailItemId::JINZHAOHUAN));
    if (kind == "funds" || kind == "gold") {
        icon->setImage(kind == "funds" ? "item_10003" : "item_10005");
        count->setTitle("x" + std::to_string(entry));
        count->setVisible(true);
    } else if (kind == "item") {
        const EntryImageName look = GetItemImageNameByEntryId(Value(entry));
        icon->setImage(look.image);
        const int64_t n = prize.get(3).toInteger();
        count->setVisible(true);
        if (n > 1) count->setTitle("x" + std::to_string(n));
        if (look.caption.isText() || look.caption.isNumber()) {
            name->setTitle(look.caption.toString());
            name->setVisible(true);
            count->setPos(count->x(), count->y() - 20);
        }
        if (!look.quality.isNil()) quality->setImage(EquipQualityImage(static_cast<int>(look.quality.toInteger())));
    } else if (kind == "pet") {
        icon->setImage("pet_" + PetSystem::getInstance()->getPetModel(entry));
        const Value q = GetDataRow("PetConfig", entry).get("Quality");
        quality->setImage(q.isNil() ? "kuang_1" : PetQualityImage(q.toInteger()));
        count->setVisible(true);
    } else {
        icon->setImage("");
    }
}

// Hides all nine parts of a cell. Both lists call it before they draw, so nothing of the other tab
// shows through, such as a stamp or a name.
void EverydayWindow::emptyCell(int k) {
    for (const char* part : {"_bg", "_quality", "_icon", "_badge", "_name", "_count", "_lock", "_stamp", "_pulse"})
        elem(cell(k, part))->setVisible(false);
}

// ---- month card

void EverydayWindow::drawMonthCard() {
    WelfareActivity* welfare = welfare_ui::activity();
    warhorn_list = welfare ? welfare->GetWarHorn() : Value();
    ui::Control* get = elem("yueka_get");
    ui::Control* pulse = elem("yueka_get_pulse");
    ui::Control* days = elem("yueka_days");
    const std::string dayWord = Localize_cns("TITLE_DAY");
    // An `index` above 0 stands for a running month card: the claim button then replaces the buy
    // button and the price. Otherwise the buy side returns and the days show 0.
    if (warhorn_list.get("index").toInteger() > 0) {
        get->setVisible(true);
        elem("yueka_buy")->setVisible(false);
        elem("yueka_price")->setVisible(false);
        if (warhorn_list.get("isget").toInteger() == 0) {
            get->setEnabled(true);
            pulse->setVisible(true);
        } else {
            get->setEnabled(false);
            pulse->setVisible(false);
            if (changeTips) welfare_ui::Tip("YUE_KA_3_DAY_TIPS");
        }
        const int64_t left = warhorn_list.get("time").toInteger() / 86400;
        // Remembers a claimable card with three days left; a `time` of 270000 gives 270000 / 86400
        // = 3. The refresh after the claim then shows the tip, and as the pulse is off by that
        // time the flag drops again, which keeps the tip to one showing. The pulse has to be set
        // before this line.
        changeTips = left == 3 && pulse->isVisible();
        days->setTitle(std::to_string(left) + dayWord);
    } else {
        get->setEnabled(false);
        get->setVisible(false);
        pulse->setVisible(false);
        elem("yueka_buy")->setVisible(true);
        elem("yueka_price")->setVisible(true);
        days->setTitle("0" + dayWord);
    }
}

void EverydayWindow::onClickGet(const Value&) {
    sendGetWarHornReward(1);
}

void EverydayWindow::onClickBuy(const Value&) {
    PaySystem::getInstance()->payFromId(gb.target_platform == engine::Platform::WindowsPhone ? 2 : 1000);
}

// ---- VIP sign-in

Value EverydayWindow::vipDays() const { return ActivitySystem::getInstance()->getVipSignActivityData().get("data"); }

void EverydayWindow::updateVipTab() {
    const Value event = ActivitySystem::getInstance()->getVipSignActivityData();
    const int64_t now = GetServerTime();
    // The start belongs to the period and the end doesn't: at `now` equal to `etime` the tab is
    // already hidden. A missing start, as with no activity data, also keeps it hidden.
    const bool open = event.get("stime").isNumber() && event.get("stime").toInteger() <= now &&
                      now < event.get("etime").toInteger();
    elem("sign_tab2")->setVisible(open);
}

void EverydayWindow::onClickTab(const Value& args) {
    const int tab = args.get("name").toString() == "sign_tab2" ? 2 : 1;
    // A tap on the current tab has nothing to redraw; checking the box again undoes whatever the
    // tap did to its mark.
    if (tab == curSignType) {
        elem<ui::CheckBox>(tab == 1 ? "sign_tab1" : "sign_tab2")->setChecked(true);
        return;
    }
    if (tab == 1) {
        curSignType = 1;
        elem("sign_hint")->setVisible(false);
        commonRefresh();
        return;
    }
    // The type goes to 2 before drawVipList sends its request, because onVipPrize drops its event
    // while the common tab is current.
    curSignType = 2;
    elem("sign_hint")->setVisible(true);
    elem<ui::CheckBox>("sign_tab2")->setChecked(true);
    drawVipList();
}

void EverydayWindow::drawVipList() {
    const Value days = vipDays();
    if (!days.isTable()) return;
    for (int k = 1; k <= kCells; ++k) emptyCell(k);
    // Days beyond the cells that exist are left out, and with fewer days the remaining cells stay
    // hidden.
    const int n = std::min<int>(static_cast<int>(days.len()), kCells);
    for (int k = 1; k <= n; ++k) {
        const Value item = days.get(k).get("item");
        const EntryImageName look = GetItemImageNameByEntryId(item.get(1));
        elem(cell(k, "_bg"))->setVisible(true);
        ui::Control* quality = elem(cell(k, "_quality"));
        quality->setVisible(true);
        quality->setImage(look.quality.isNil() ? "kuang_1" : EquipQualityImage(static_cast<int>(look.quality.toInteger())));
        ui::Control* icon = elem(cell(k, "_icon"));
        icon->setVisible(true);
        icon->setImage(look.image);
        ui::Control* count = elem(cell(k, "_count"));
        count->setPos(count->x(), EverydayWindow::kGridTop + kCellPitchY * static_cast<float>((k - 1) / 4) + 80);
        count->setTitle(item.get(2).toString());
        count->setVisible(true);
    }
    // Until the state arrives the cells show their prizes without stamp, lock or pulse.
    sendBareRequest(opCodes::C2G_VIP_SING_IN_GET_DATA);
}

void EverydayWindow::onVipPrize(const Value&) {
    const Value state = ActivitySystem::getInstance()->getVipSignListData();
    // An answer can arrive after the player has gone back to the common tab; drawing it then would
    // put VIP stamps and locks on the common days.
    if (curSignType == 1 || !state.isTable()) return;
    const Value days = vipDays();
    const int n = std::min<int>(static_cast<int>(days.len()), kCells);
    const int64_t c = state.get("curDayIndex").toInteger();
    const bool open = state.get("isGet").toInteger() == 1;
    auto* grid = elem<ui::ScrollArea>("sign_scroll");
    // An open day scrolls to its own row, a day not yet open to the row of the day before it. For
    // c = 9 that's row 3 when open and, through day 8, row 2 when not. A closed day 5 stays at the
    // top, as day 4 lies in the first row.
    if (c > 4 && open) grid->scrollTo(0, rowOffset(c), 200);
    else if (c >= 6 && c <= 30) grid->scrollTo(0, rowOffset(c - 1), 200);
    else grid->scrollTo(0, 0, 200);
    ui::Control* hint = elem("sign_hint");
    for (int k = 1; k <= n; ++k) {
        ui::Control* stamp = elem(cell(k, "_stamp"));
        ui::Control* pulse = elem(cell(k, "_pulse"));
        ui::Control* lock = elem(cell(k, "_lock"));
        lock->setVisible(false);
        if (k < c) {
            stamp->setVisible(true), pulse->setVisible(false);
        } else if (k == c) {
            stamp->setVisible(false);
            lock->setVisible(!open);
            pulse->setVisible(open);
            if (open) {
                welfare_ui::WriteRich(hint, format(Localize_cns("REACH_GOLD_CAN_GET2"), days.get(k).get("needRecharge").toInteger()),
                                      "white", "ht_22_cc", ui::TEXT_HCENTER | ui::TEXT_VCENTER);
                hint->setVisible(true);
            }
        } else {
            stamp->setVisible(false), pulse->setVisible(false), lock->setVisible(true);
        }
    }
    // The hint speaks of the current day, so it goes when that day isn't open or when the 30 days
    // are over.
    if (!open || c > 30) hint->setVisible(false);
}

// ---- taps

void EverydayWindow::onClickIcon(const Value& args) {
    const int k = cellOfName(args);
    if (k == 0) return;
    if (curSignType == 1) {
        // On the common tab a tap sends a request for one cell, today's, and just while its prize
        // is untaken. Stamped past days end at the comparison with d.
        if (isget == 0) return;
        int64_t d = times % 30;
        if (d == 0) d = 30;
        if (k != d) return;
        sendQiandaoAward(1);
        return;
    }
    const Value state = ActivitySystem::getInstance()->getVipSignListData();
    // The VIP tests run in order: no open day means no reaction at all; an open day whose recharge
    // isn't reached names the amount for the tapped cell; otherwise the current day's cell sends
    // the request and others do nothing.
    if (!state.isTable() || state.get("isGet").toInteger() == 0) return;
    const Value day = vipDays().get(k);
    if (state.get("curCanGet").toInteger() == 0) {
        if (day.isTable()) welfare_ui::TipText(format(Localize_cns("REACH_GOLD_CAN_GET"), day.get("needRecharge").toInteger()));
        return;
    }
    if (k == state.get("curDayIndex").toInteger()) sendBareRequest(opCodes::C2G_VIP_SING_IN_GET_PRIZE);
}

void EverydayWindow::onClickLock(const Value& args) {
    const int k = cellOfName(args);
    if (k == 0) return;
    if (curSignType == 1) {
        const Value prize = dayPrize(GetDataTable("PrizeConfig").get(times <= 30 ? 1 : 2), k);
        const std::string kind = prize.get(1).isText() ? prize.get(1).text() : "";
        // A pet's tuple goes through as it is, while funds and gold become an item with their
        // special entry: {"gold", 50} turns into {"item", SpecailItemId::GOLD, 50}. An empty kind
        // opens nothing.
        if (kind == "pet") pay_rewards::ShowRewardPreview(prize);
        else if (kind == "funds" || kind == "gold")
            pay_rewards::ShowRewardPreview(Value::list({"item", kind == "funds" ? SpecailItemId::FUNDS : SpecailItemId::GOLD,
                                                        prize.get(2)}));
        else if (kind == "item") pay_rewards::ShowRewardPreview(Value::list({"item", prize.get(2), prize.get(3)}));
        return;
    }
    const Value day = vipDays().get(k);
    if (!day.isTable()) return;
    const int64_t entry = day.get("item").get(1).toInteger();
    pricelist.set(k, entry);
    const Value quality = ItemSystem::getInstance()->getItemTemplateInfo(entry).get("quality");
    // The hint is given an item object rather than an entry, so one is made up from a record. The
    // quality fields are added when the template has a quality above 0.
    Value record = Value::record({{"entry", entry}});
    if (quality.toInteger() > 0) record.set("equip_quality", quality), record.set("equip_preview", 1);
    ItemPtr preview = Item::New(record);
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))}}));
}

void EverydayWindow::onLongLock(const Value& args) {
    const int k = cellOfName(args);
    // Common days have no recharge amount, so holding a lock there does nothing; on the VIP tab a
    // tap previews the item and a hold names the recharge.
    if (k == 0 || curSignType == 1) return;
    const Value day = vipDays().get(k);
    if (day.isTable()) welfare_ui::TipText(format(Localize_cns("REACH_GOLD_CAN_GET"), day.get("needRecharge").toInteger()));
}

}  // namespace rpg
