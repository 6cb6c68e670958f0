/*
 * Shows the black market's offers by type in a list whose rows are made on demand, and sends a
 * purchase once the player confirms it. Picking a tab sets curType and requests that type's list;
 * the answer is stored by type and copied to saveItemInfo if that type is still the one shown.
 * Rows count from 1, and the number ending a control's name leads a tap back to its offer. onLoad
 * builds the controls, the mascot and the closing animation, and onUnLoad removes the helpers.
 * onShow starts listening and requests the first list, and onHide ends both the listening and the
 * countdown timer.
 */
#include "game/ui/Deal/BlackMarketFrame.h"

#include <ctime>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TradeData.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/MainMenu/MainTopFrame.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kMarketW = 640, kMarketH = 800, kMarketTop = 45;
constexpr float kMarketTabY = 75, kMarketTabW = 150, kMarketTabH = 60, kListY = 140;
constexpr float kMerchantY = 223;
const char* const kMarketTabOn = "ht_24_cc_stroke_saddlebrown_Y10";
const char* const kMarketTabOff = "ht_24_cc_stroke_ublack_Y10";
// One tab: the key of its caption, the offer type it requests and whether it can be seen.
struct MarketTab {
    const char* captionKey;
    int type;
    bool shown;
};
// Tab n is entry n - 1. The third tab is created but not visible; it keeps its number, so
// typeOfTab(3) still gives trade::kHeroSoul.
constexpr MarketTab kMarketTabs[] = {
    {"DEAL_DAOJU", trade::kProps, true}, {"SUCAI", trade::kMaterial, true}, {"DEAL_YINGHUN", trade::kHeroSoul, false}};
// Must match the number of entries above, since the loops index the table with it.
constexpr int kMarketTabCount = 3;
// Gives "menu1" for the first tab. onOpenWindow reads the number back from the end of the name.
std::string marketTabName(int n) { return "menu" + std::to_string(n); }
// The parts of an offer's row; each name ends with the row number, the row frame first.
constexpr std::string_view kOfferParts[] = {"window",   "bm_icon_bg", "bm_icon",  "bm_caption", "bm_name",
                                            "bm_stock", "bm_daily",   "bm_price", "bm_time",    "bm_buy"};
// Builds a row control's name, for example "bm_buy3" for the buy button of row 3; rowOfName and
// rowOf take it apart again.
std::string offerPart(std::string_view part, int n) { return std::string(part) + std::to_string(n); }
const XmlStyle kPriceStyle{.default_color = "ublack", .defalut_font = "ht_20_lc"};
}  // namespace

WindowDesc BlackMarketFrame::describe() {
    using T = ui::ControlType;
    WindowDesc d{.path = "Deal/BlackMarketFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
    d.controls.push_back({.index_type = T::Window, .name = "menu_wnd", .x = 20, .y = kMarketTabY, .w = kMarketW - 40,
                          .h = kMarketTabH});
    // Tabs stand side by side with a gap of 5: with a width of 150 their x is 0, 155 and 310. They
    // share one handler, which tells them apart by name.
    for (int n = 1; n <= kMarketTabCount; ++n)
        d.controls.push_back({.index_type = T::CheckBox, .name = marketTabName(n), .parent = "menu_wnd",
                              .x = static_cast<float>(n - 1) * (kMarketTabW + 5), .y = 0, .w = kMarketTabW,
                              .h = kMarketTabH, .titleKey = kMarketTabs[n - 1].captionKey, .font = kMarketTabOff,
                              .color = "white", .image = "beibao_tab", .event_name = ui::UiEvent::MouseUp,
                              .fun_index = &BlackMarketFrame::onOpenWindow, .checkMode = true,
                              .visible = kMarketTabs[n - 1].shown});
    // Centred in the window's width. The tabs end at 75 + 60 = 135, so the list at 140 starts just
    // below them.
    d.controls.push_back({.index_type = T::ScrollWidget, .name = "offer_list", .x = (kMarketW - kListW) / 2, .y = kListY,
                          .w = kListW, .h = kViewH});
    d.controls.push_back({.index_type = T::Button, .name = "chongzhi_btn", .x = 30, .y = kMarketH - 90, .w = 200,
                          .h = 70, .titleKey = "QIANWANGCHONGZHI", .font = "ht_24_cc_stroke_saddlebrown",
                          .color = "white", .image = "anNiu7", .event_name = ui::UiEvent::MouseUp,
                          .fun_index = &BlackMarketFrame::onRecharge});
    return d;
}

BlackMarketFrame::BlackMarketFrame() = default;
BlackMarketFrame::~BlackMarketFrame() = default;

// Returns 0 for a number outside the table. onOpenWindow reads 0 as "no such tab", so 0 must not
// become the type of a tab.
int BlackMarketFrame::typeOfTab(int tab) {
    return tab >= 1 && tab <= kMarketTabCount ? kMarketTabs[tab - 1].type : 0;
}

ui::ScrollArea* BlackMarketFrame::list() const { return elem<ui::ScrollArea>("offer_list"); }

// Null when there is no list control, so callers test the result before using it.
ui::LazyRows* BlackMarketFrame::rows() const {
    ui::ScrollArea* l = list();
    return l ? l->lazyRows() : nullptr;
}

// ---- life

void BlackMarketFrame::onLoad() {
    // The template supplies the first entries of mElemList, which the lookups right below need.
    // Its title and close button are hidden, and its return button does the closing.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kMarketW, kMarketH, 0.0f, kMarketTop);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setVisible(false);
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* back = mElemList["return"]) {
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &BlackMarketFrame::OnClickClose, this);
    }
    // Creates the controls declared in describe, so it has to come before the lookups of the tabs
    // and the list.
    createControls();
    // The offer list reaches down behind the return button, which stays above it (at the template's
    // place, clear of the rows' buy buttons), so a tap on it always closes the market.
    if (ui::Control* back = mElemList["return"]) back->moveToFront();
    for (int n = 1; n <= kMarketTabCount; ++n)
        if (auto* t = elem<ui::CheckBox>(marketTabName(n))) t->setGroup(1);
    if (ui::ScrollArea* l = list()) {
        // make builds the controls of row n, fill writes offer n into them, and indexOf turns a
        // control's name into its row number. The callbacks hold this frame's pointer, which is
        // why onUnLoad clears them.
        l->setLazyRows({
            .make = [this](int n) { return creatItemList(n); },
            .fill = [this](int n, ui::Control*) { updateItemInfo(n); },
            .drop = {},
            .indexOf = [this](std::string_view name) { return rowOfName(name); },
        });
        l->lazyRows()->setGrid({0, 0}, 0, kRowH);
        // Until an answer arrives the content is just as tall as the view, which leaves nothing to
        // scroll.
        l->setContentSize(kListW, kViewH);
    }
    mascot_ = UIEmptyMascot::New(mRootFrame, nullptr,
                                 {.pane = ui::Rect::xywh(0, 0, kMarketW, kMarketH), .frameY = kMerchantY});
    mascot_->create(mElemList);
    // popShowWnd is handed over as the action's callback, so OnClickClose only starts the
    // animation and leaves the closing to it.
    explode_ = FrameExplodeAction::New(mRootFrame, std::string("DealFrame/blackMarket_btn"), Value(), {},
                                       &BaseWnd::popShowWnd, this);
}

// The row callbacks go first, then the helpers. The pointers are set to null because other methods
// test them, and a later onLoad fills them again.
void BlackMarketFrame::onUnLoad() {
    if (ui::ScrollArea* l = list()) l->setLazyRows({});
    if (explode_) Delete(explode_);
    explode_ = nullptr;
    if (mascot_) Delete(mascot_);
    mascot_ = nullptr;
}

void BlackMarketFrame::onShow() {
    BaseWnd::onShow();
    // Registered before onRefresh sends the request, so the answer cannot arrive unheard.
    RegisterEvent(EventDefine::BLACK_MARKET_LIST_RETURN, &BlackMarketFrame::onRevGetTypeList, this);
    mRootFrame->setVisible(true);
    onRefresh();
    if (mascot_) {
        // onHide drops the actor, so it is made anew on each show, and before the halos are
        // turned.
        mascot_->makeActor();
        mascot_->turnHalos();
    }
    // Lifts the top bar to the same layer as this window, which would otherwise cover it; onHide
    // moves it back to the bottom layer.
    if (auto* top = WngMrg::getInstance()->getWindow<MainTopFrame>("MainTopFrame")) top->SetLayer(ui::Layer::Top);
}

void BlackMarketFrame::onHide() {
    UnRegisterEvent(EventDefine::BLACK_MARKET_LIST_RETURN, &BlackMarketFrame::onRevGetTypeList, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    if (auto* top = WngMrg::getInstance()->getWindow<MainTopFrame>("MainTopFrame")) top->SetLayer(ui::Layer::Bottom);
    // A tickTimer of 0 means that no timer runs. It is reset after the kill so that the first
    // answer after the next show starts a new one.
    if (tickTimer) Timer::getInstance()->killTimer(static_cast<int>(tickTimer));
    tickTimer = 0;
    if (mascot_) mascot_->dropActor();
    if (explode_) explode_->stop();
    // The base class comes last here and first in onShow, so the window undoes its own part before
    // the base does.
    BaseWnd::onHide();
}

// ---- lists

void BlackMarketFrame::sendMsgGetList(int type) { sendBlackMarketList(type); }

// Each show starts on the first tab again, whichever tab was open before.
void BlackMarketFrame::onRefresh() {
    for (int n = 1; n <= kMarketTabCount; ++n)
        if (auto* t = elem<ui::CheckBox>(marketTabName(n))) t->setChecked(n == 1);
    // Set before the request, because refreshByType passes over answers of any other type.
    curType = typeOfTab(1);
    sendMsgGetList(curType);
    drawTabs(1);
}

void BlackMarketFrame::onOpenWindow(const Value& args) {
    // A tap on "menu2" gives 2 and so requests trade::kMaterial. A name without a number, or with
    // one outside the table, is ignored.
    const std::optional<int> n = ui_util::NameEndNumber(args.get("name").toString());
    if (!n || typeOfTab(*n) == 0) return;
    drawTabs(*n);
    curType = typeOfTab(*n);
    sendMsgGetList(curType);
}

// Changes only the captions' look. The check marks are set separately, in onRefresh.
void BlackMarketFrame::drawTabs(int current) {
    for (int n = 1; n <= kMarketTabCount; ++n)
        if (ui::Control* t = elem(marketTabName(n))) {
            t->setFont(n == current ? kMarketTabOn : kMarketTabOff);
            t->setTitleColor(ui::colorByName("white"));
        }
}

void BlackMarketFrame::onRevGetTypeList(const Value& args) {
    const int type = static_cast<int>(args.get("getType").toInteger());
    // Kept under its own type even when another tab is open by now; refreshByType decides whether
    // it is shown.
    allItemList[type] = args.get("blackMarketList");
    refreshByType(type);
    // Started by the first answer after a show, since there is nothing to count down before. Later
    // answers keep the running timer.
    if (!tickTimer) tickTimer = Timer::getInstance()->setTimer(&BlackMarketFrame::tickTimeUpdate, this, kTickMs);
}

void BlackMarketFrame::resetWindow() {
    // Rows already made are hidden and kept for reuse; updateItemInfo makes a row visible again
    // when it fills it.
    if (ui::LazyRows* made = rows()) made->forEachMade([](int, ui::Control* row) { row->setVisible(false); });
    saveItemInfo.clear();
}

void BlackMarketFrame::refreshByType(int type) {
    // Guards against late answers. If the player taps tab 2 and then tab 1, an answer for tab 2
    // that arrives last leaves the visible list alone.
    if (type != curType) return;
    resetWindow();
    const Value offers = allItemList[type];
    // An answer that is no table counts as an empty list.
    const size_t n = offers.isTable() ? offers.len() : 0;
    // The received list counts from 1 and the vector from 0, so offer i lies at index i - 1. The
    // other row methods rely on this shift.
    for (size_t i = 1; i <= n; ++i) saveItemInfo.push_back(offers.get(static_cast<int64_t>(i)));
    ui::ScrollArea* l = list();
    // Set only after saveItemInfo is filled, because the fill callback reads the offers from
    // there.
    if (ui::LazyRows* made = rows()) made->setCount(static_cast<int>(n));
    if (n > 0) {
        if (l) {
            // The content grows with the number of offers but is at least as tall as the view.
            l->setContentSize(kListW, std::max(kViewH, kOfferPitch * static_cast<float>(n)));
            l->setVisible(true);
        }
        if (mascot_) mascot_->hide();
        return;
    }
    // With no offers the list is hidden and the mascot comes in with a message instead. The branch
    // above undoes both.
    if (l) {
        l->setContentSize(kListW, kViewH);
        l->setVisible(false);
    }
    if (mascot_) mascot_->runIn("BLACK_MARKET_CONTENT3");
}

// ---- rows

int BlackMarketFrame::rowOfName(std::string_view name) const {
    // Some parts begin alike: "bm_icon_bg3" also starts with "bm_icon". The rest, "_bg3", is not
    // all digits, so that prefix is refused and only "bm_icon_bg" yields row 3.
    for (std::string_view prefix : kOfferParts) {
        if (!name.starts_with(prefix)) continue;
        const std::string_view digits = name.substr(prefix.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
        const std::optional<int> n = ui_util::NameEndNumber(digits);
        // A row beyond the present offers gives 0, which stands for no row.
        return n && *n <= static_cast<int>(saveItemInfo.size()) ? *n : 0;
    }
    return 0;
}

// Takes the number from the control itself and falls back on the name in the arguments. It is
// checked against the present offers, since the list may have become shorter; 0 means no row.
int BlackMarketFrame::rowOf(const Value& args) const {
    const ui::Control* c = ui::controlOf(args["window"]);
    std::optional<int> n = c ? ui_util::NameEndNumber(c->name()) : std::nullopt;
    if (!n) n = ui_util::NameEndNumber(args.get("name").toString());
    return n && *n >= 1 && *n <= static_cast<int>(saveItemInfo.size()) ? *n : 0;
}

// Makes the controls of row n without its data, which updateItemInfo writes later. Returns the
// row's frame for the lazy list to manage.
ui::Control* BlackMarketFrame::creatItemList(int n) {
    using T = ui::ControlType;
    const std::string row = offerPart("window", n);
    // Makes one text label of the row. Touches pass through it, so a drag that begins on a text
    // still reaches what lies beneath.
    auto text = [&](std::string_view part, float x, float y, float w, const char* color) {
        return ElemInfo{.index_type = T::Label, .name = offerPart(part, n), .parent = row, .x = x, .y = y, .w = w,
                        .h = 30, .title = "", .font = "ht_20_lc", .color = color, .touchPassThrough = true};
    };
    // The row frame stands first because the parts after it name it as their parent. Row 1 lies at
    // y 0, and each further row is kRowH lower.
    ui_util::CreateElem(
        {{.index_type = T::Window, .name = row, .parent = "offer_list", .x = 0, .y = static_cast<float>(n - 1) * kRowH,
          .w = kRowW, .h = kRowH, .scale_image = "wuPinhengTiao", .touchPassThrough = true},
         {.index_type = T::Label, .name = offerPart("bm_icon_bg", n), .parent = row, .x = 10, .y = 8, .w = 100,
          .h = 100, .image = "kuang_1", .touchPassThrough = true},
         {.index_type = T::Button, .name = offerPart("bm_icon", n), .parent = row, .x = 10, .y = 8, .w = 100, .h = 100,
          .font = "ht_20_cc_stroke_ublack", .event_name = ui::UiEvent::MouseUp,
          .fun_index = &BlackMarketFrame::onOpenItemTips},
         text("bm_name", 125, 8, 280, "ublack"),
         text("bm_stock", 125, 40, 140, "ublack"),
         text("bm_daily", 265, 40, 170, "ublack"),
         {.index_type = T::RichDisplayer, .name = offerPart("bm_price", n), .parent = row, .x = 125, .y = 74, .w = 140,
          .h = 34, .touchPassThrough = true},
         text("bm_time", 265, 76, 185, "ublack"),
         {.index_type = T::Button, .name = offerPart("bm_buy", n), .parent = row, .x = 450, .y = 25, .w = 130, .h = 66,
          .titleKey = "BUY", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu7",
          .event_name = ui::UiEvent::MouseUp, .fun_index = &BlackMarketFrame::onOpenBuy}},
        mRootFrame, mElemList, this);
    return elem(row);
}

void BlackMarketFrame::updateItemInfo(int n) {
    // The list may ask for a row that the present offers no longer reach; such a row stays
    // unfilled.
    if (n < 1 || n > static_cast<int>(saveItemInfo.size())) return;
    const Value& offer = saveItemInfo[static_cast<size_t>(n - 1)];
    const Value entry = offer.get("itemEntry");
    // Undoes the hiding done by resetWindow.
    if (ui::Control* row = elem(offerPart("window", n))) row->setVisible(true);
    const EntryImageName look = GetItemImageNameByEntryId(entry);
    // An item with a caption shows that text in place of a picture, which also decides the
    // background below.
    const bool captioned = !look.caption.isNil();
    if (ui::Control* bg = elem(offerPart("bm_icon_bg", n))) {
        const std::string frame = look.quality.isNil() ? "" : EquipQualityImage(static_cast<int>(look.quality.toInteger()));
        // A captioned item takes its own background. Otherwise the frame for the item's quality is
        // used, and "kuang_1" stands in when there is no quality or no frame for it.
        bg->setImage(captioned ? "suCaiDi_hui" : (frame.empty() ? "kuang_1" : frame));
    }
    if (ui::Control* icon = elem(offerPart("bm_icon", n))) {
        // Exactly one of image and caption is set and the other is emptied, because a reused row
        // may still carry what the previous offer put there.
        icon->setImage(captioned ? "" : look.image);
        icon->setTitle(captioned ? look.caption.toString() : "");
    }
    if (ui::Control* name = elem(offerPart("bm_name", n)))
        name->setTitle(ItemSystem::getInstance()->getItemTemplateInfo(entry).get("name").text());
    if (ui::Control* stock = elem(offerPart("bm_stock", n)))
        stock->setTitle(Localize_cns("ITEM_SELL_NUMBER") + ":" + std::to_string(offer.get("curCount").toInteger()));
    if (ui::Control* daily = elem(offerPart("bm_daily", n)))
        daily->setTitle(format(Localize_cns("JINTIANGOUMAI"), offer.get("limitButCount").toInteger()));
    if (auto* price = elem<ui::RichDisplayer>(offerPart("bm_price", n))) {
        const Value prize = offer.get("itemPrize");
        std::string text = Localize_cns("PRICE_TITLE") + ":";
        if (prize.isTable()) {
            const int64_t unit = prize.get("unit").toInteger();
            // The mark for the currency goes right before the number: 500 coins add
            // "#PRIZE_JINBI500" to the title. A unit other than these two shows the bare number.
            text += unit == trade::kCoins ? "#PRIZE_JINBI" : unit == trade::kDiamonds ? "#DIAMOND" : "";
            text += std::to_string(prize.get("amount").toInteger());
        }
        // Cleared first, since addText would otherwise put the new price behind the one the row
        // showed before.
        price->clear();
        price->addText(XmlConverter::parseText(text, kPriceStyle));
    }
    updateTime(n);
}

// Needs n to be at least 1. It does nothing when the label does not exist or the offer is gone,
// and it empties the label once the time is over.
void BlackMarketFrame::updateTime(int n) {
    ui::Control* label = elem(offerPart("bm_time", n));
    if (!label || n > static_cast<int>(saveItemInfo.size())) return;
    const Value& offer = saveItemInfo[static_cast<size_t>(n - 1)];
    const auto left = getHaveTime(offer.get("timeHour").toInteger(), offer.get("timeMinute").toInteger());
    label->setTitle(left ? Localize_cns("BLACK_MARKET_CONTENT1") + *left : "");
}

// Gives the time left until hour:minute of the current day as text, or nothing when that moment
// has passed or cannot be worked out. The day is taken from the server's clock, so a wrong device
// clock does not shift it.
std::optional<std::string> BlackMarketFrame::getHaveTime(int64_t hour, int64_t minute) {
    const int64_t now = GetServerTime();
    const std::optional<LocalDate> today = localDateOf(now);
    if (!today) return std::nullopt;
    // The end on today's calendar; fields out of range roll over (hour 24 is the midnight ending it).
    std::tm end{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    end.tm_year = today->year - 1900;
    end.tm_mon = today->month - 1;
    end.tm_mday = today->day;
    end.tm_hour = static_cast<int>(hour);
    end.tm_min = static_cast<int>(minute);
    end.tm_sec = 0;
    // A negative value lets mktime find out whether daylight saving time applies on that day.
    end.tm_isdst = -1;
    // mktime reads the fields in the local time zone, so the date from localDateOf has to be in
    // that zone as well.
    const std::time_t at = std::mktime(&end);
    if (at == static_cast<std::time_t>(-1)) return std::nullopt;
    const int64_t left = static_cast<int64_t>(at) - now;
    if (left <= 0) return std::nullopt;
    // With 3725 seconds left this is 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, shown as
    // "01:02:05".
    return format("%02d:%02d:%02d", left / 3600, (left % 3600) / 60, left % 60);
}

void BlackMarketFrame::tickTimeUpdate(double) {
    // Only the countdowns change; the offers of the shown type stay where they are.
    const Value offers = allItemList[curType];
    // After a tab change curType is already new while saveItemInfo still holds the old offers. The
    // smaller count keeps the index within saveItemInfo, and a type without an answer yet gives 0,
    // so nothing is updated until it comes.
    const int n = std::min(static_cast<int>(offers.isTable() ? offers.len() : 0), static_cast<int>(saveItemInfo.size()));
    if (ui::LazyRows* made = rows())
        made->forEachMade([this, n](int i, ui::Control*) {
            if (i <= n) updateTime(i);
        });
}

// ---- buttons

void BlackMarketFrame::onOpenBuy(const Value& args) {
    const int n = rowOf(args);
    if (n == 0) return;
    const Value offer = saveItemInfo[static_cast<size_t>(n - 1)];
    if (offer.get("curCount").toInteger() <= 0)
        return MsgSystem::getInstance()->AddTagTips(Localize_cns("BLACK_MARKET_CONTENT4"));
    if (offer.get("limitButCount").toInteger() <= 0)
        return MsgSystem::getInstance()->AddTagTips(Localize_cns("BLACK_MARKET_CONTENT5"));
    const Value prize = offer.get("itemPrize");
    const Value hero = GetHeroPropertyInfo();
    if (!prize.isTable() || !hero.isTable()) return;
    const int64_t unit = prize.get("unit").toInteger();
    const int64_t amount = prize.get("amount").toInteger();
    // Coins are compared with store_cash and diamonds with gold. A price of 300 diamonds and 299
    // gold gives "DO_NOT_HAVE_ENOUGH_GOLD"; exactly 300 is enough. A price in another unit is not
    // checked here.
    const char* shortKey = unit == trade::kCoins && hero.get("store_cash").toNumber() < static_cast<double>(amount)
                               ? "DO_NOT_HAVE_ENOUGH_MONEY"
                           : unit == trade::kDiamonds && hero.get("gold").toNumber() < static_cast<double>(amount)
                               ? "DO_NOT_HAVE_ENOUGH_GOLD"
                               : nullptr;
    if (shortKey)
        return MsgSystem::getInstance()->AddTagTips(Localize_cns(shortKey) + "，" + Localize_cns("BLACK_MARKET_CONTENT6"));
    const std::string name = ItemSystem::getInstance()->getItemTemplateInfo(offer.get("itemEntry")).get("name").text();
    // Remembered for DialogCallBack, which is not told the offer. The item entry is kept rather
    // than the row number, because the list may be refreshed while the dialog is open.
    pendingEntry = offer.get("itemEntry").toInteger();
    MsgSystem::getInstance()->ConfirmDialog(
        format(Localize_cns(unit == trade::kCoins ? "CASH_BUY_CONFIRM" : "GOLD_BUY_CONFIRM"), amount, name), this);
}

void BlackMarketFrame::DialogCallBack(bool result, const Value&) {
    // Sends the purchase of one piece, and only after a yes with an entry above 0.
    if (result && pendingEntry > 0) sendBlackMarketSale(pendingEntry, 1);
}

void BlackMarketFrame::onOpenItemTips(const Value& args) {
    const int n = rowOf(args);
    if (n == 0) return;
    // Held in a member so that the item outlives this call; the hint receives it as an object
    // pointer. The next tap on an icon replaces it.
    preview_ = Item::New(Value::record({{"entry", saveItemInfo[static_cast<size_t>(n - 1)].get("itemEntry")}}));
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"source", "shop"},
                       {"logicItem", Value(static_cast<Object*>(preview_.get()))},
                       {"spaceX", args.get("x")},
                       {"spaceY", args.get("y")},
                       {"superFrame", Value(static_cast<Object*>(this))},
                       {"nameList", Value::list({Localize_cns("TAKE_BACK"), Localize_cns("ITEMTRADECENTER_SELL_RESELL")})}}));
}

void BlackMarketFrame::onRecharge(const Value&) {
    pay_rewards::OpenTopUp(2);
}

void BlackMarketFrame::OnClickClose(const Value&) {
    if (mascot_) mascot_->StopAction();
    // The animation closes the window through popShowWnd when it is done. Without an action the
    // window is closed at once.
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

}  // namespace rpg
