/*
 * Runs a popup that trades the hero's gold property for coins or stamina, with the kind in type1
 * selecting texts, picture and request number from one small table. SetType has to come before the
 * show, because onShow asks the server for that kind, and the amounts are filled in only when the
 * update event calls onRefresh. The refresh stores the cost and the amounts, which the buy button
 * uses for its check and its question. The purchase is sent from DialogCallBack, once the player
 * has agreed.
 */
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PayMessages.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PaySystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr int kBuyCoins = 1, kBuyStamina = 2;

struct BuyKind {
    const char* body;
    const char* title;
    const char* image;
    // The server's number for the exchange, which is not the kind itself: coins are 1 in both, but
    // stamina is kind 2 and request 3.
    int request;
    // Travels with the confirm dialog as its user data and comes back to DialogCallBack, which
    // tells the kind by it.
    const char* confirmKey;
    const char* question;
};
// Gives null for any other type, including the 0 that init sets, and callers test for that. The
// table is static, so the returned pointer stays valid.
const BuyKind* buyKindOf(int type) {
    static const BuyKind kinds[] = {
        {"JINSHI_CHANGE_GOLD", "BUY_JINBI", "jinBi_da", 1, ConfirmFrom::BUY_GOLD, "BUY_GOLD_TIPS"},
        {"JINSHI_CHANGE_POWER", "BUY_TILI", "tiLi_da", 3, ConfirmFrom::BUY_POWER, "BUY_POWER_TIPS"},
    };
    return type == kBuyCoins ? &kinds[0] : type == kBuyStamina ? &kinds[1] : nullptr;
}

// The coins of one purchase at a hero level: the first row of opBuyFundsLevelConfig that holds it.
std::optional<int64_t> coinsAtLevel(int64_t level) {
    // Counts from 1, and the table row is the second element of each sorted entry. Both bounds are
    // inclusive: with rows for 1 to 10 and 11 to 20, level 10 takes the first and level 11 the
    // second. A level that no row holds gives no value.
    const Value rows = SortedTableRows("opBuyFundsLevelConfig");
    for (size_t i = 1; i <= rows.len(); ++i) {
        const Value row = rows.get(static_cast<int64_t>(i)).get(2);
        if (row.get("minLevel").toInteger() <= level && level <= row.get("maxLevel").toInteger())
            return row.get("coins").toInteger();
    }
    return std::nullopt;
}
}  // namespace

WindowDesc GlodAndPowerBuyFrame::describe() {
    using T = ui::ControlType;
    // With a window of 500 by 440 the buy button comes to x 170 and y 345, just below the note,
    // which ends at 338.
    return {
        .path = "MainMenu/GlodAndPowerBuyFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::RichDisplayer, .name = "context", .x = 30, .y = 80, .w = kWidth - 60, .h = 90,
             .font = "ht_24_lc"},
            {.index_type = T::Window, .name = "panel", .x = 50, .y = 180, .w = 400, .h = 80, .scale_image = "tips_xinXiDi03"},
            {.index_type = T::Label, .name = "zhuanShi", .parent = "panel", .x = 10, .y = 15, .w = 50, .h = 50,
             .image = "zhuanShi"},
            {.index_type = T::Label, .name = "jinshi_shuliang", .parent = "panel", .x = 62, .y = 15, .w = 80, .h = 50,
             .title = "", .font = "ht_24_lc_stroke_ublack", .color = "white"},
            {.index_type = T::Label, .name = "buXiaJianTou", .parent = "panel", .x = 150, .y = 15, .w = 60, .h = 50,
             .image = "buXiaJianTou"},
            {.index_type = T::Label, .name = "change", .parent = "panel", .x = 220, .y = 5, .w = 70, .h = 70,
             .image = "jinBi_da"},
            {.index_type = T::Label, .name = "change_shuliang", .parent = "panel", .x = 292, .y = 15, .w = 100, .h = 50,
             .title = "", .font = "ht_24_lc_stroke_ublack", .color = "white"},
            {.index_type = T::Label, .name = "change_count", .x = 50, .y = 268, .w = 400, .h = 30, .title = "",
             .font = "ht_22_cc", .color = "lime"},
            {.index_type = T::RichDisplayer, .name = "readMe_rd", .x = 30, .y = 302, .w = kWidth - 60, .h = 36,
             .font = "ht_18_cc", .displayFlags = ui::TEXT_HCENTER, .touchPassThrough = true},
            {.index_type = T::Button, .name = "buy_btn", .x = (kWidth - 160) / 2, .y = kHeight - 95, .w = 160, .h = 77,
             .titleKey = "BUY", .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &GlodAndPowerBuyFrame::onBuyGoldAndPower},
        },
    };
}

// Type 0 is no kind, so a show without SetType takes the error branch of onShow. An empty sum
// means no limit on purchases, and a nil cost keeps the buy button idle.
void GlodAndPowerBuyFrame::init(Args&) {
    type1 = 0;
    sum.reset();
    count = cost = Value();
    goldCount = powerCount = 0;
}

void GlodAndPowerBuyFrame::destory() { slides_.drop(); }

// ---- life

void GlodAndPowerBuyFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* back = mElemList["return"]) back->setVisible(false);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &GlodAndPowerBuyFrame::onClickClose, this);
    createControls();
    // The note's text never changes, so it is written once at load; onRefresh only switches its
    // visibility, as it concerns stamina alone.
    if (auto* note = elem<ui::RichDisplayer>("readMe_rd"))
        note->addText(XmlConverter::parseText("#GANTANHAO" + Localize_cns("GOUMAITILISHUOMING"),
                                              {.default_color = "orange", .defalut_font = "ht_18_cc", .no_change_font = true}));
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void GlodAndPowerBuyFrame::onUnLoad() { slides_.drop(); }

void GlodAndPowerBuyFrame::onShow() {
    slides_.show();
    const BuyKind* kind = buyKindOf(type1);
    if (!kind) {
        Log::Error("GlodAndPowerBuyFrame.onShow no kind was set, nothing asked");
        elem("change")->setImage("");
        return;
    }
    sendActiveDuihuanSelect(kind->request, true);
    RegisterEvent(EventDefine::JINGSHI_CHANGE_LIST_UPDATA, &GlodAndPowerBuyFrame::onRefresh, this);
}

void GlodAndPowerBuyFrame::onHide() {
    UnRegisterEvent(EventDefine::JINGSHI_CHANGE_LIST_UPDATA, &GlodAndPowerBuyFrame::onRefresh, this);
    slides_.hide();
    // The buy button does nothing while the cost is nil, so the next showing cannot sell at this
    // one's price before its own refresh has come.
    cost = Value();
}

// Lets callers reach SetType by name, with the type at position 1 and the count at 2. A count that
// is not a number means no limit. Other operations go to the base class.
Value GlodAndPowerBuyFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "SetType") {
        const Value n = args.get(2);
        SetType(static_cast<int>(args.get(1).toInteger()),
                n.isNumber() ? std::optional<int>(static_cast<int>(n.toInteger())) : std::nullopt);
        return Value(true);
    }
    return BaseWnd::layerCall(operation, args);
}

void GlodAndPowerBuyFrame::SetType(int type, std::optional<int> wanted) {
    type1 = type;
    sum = wanted;
}

int GlodAndPowerBuyFrame::requestIndex(int type) {
    const BuyKind* kind = buyKindOf(type);
    return kind ? kind->request : 0;
}

// ---- refresh

void GlodAndPowerBuyFrame::onRefresh(const Value&) {
    const BuyKind* kind = buyKindOf(type1);
    if (!kind) return;
    elem("readMe_rd")->setVisible(type1 == kBuyStamina);
    // A wanted count that has reached 0 closes the window instead of refreshing it. An unset count
    // is not 0 and carries on.
    if (sum && *sum == 0) {
        hideWnd();
        return;
    }
    // Both values come from one call and have to be fetched before the labels, the body text and
    // the buy button use them.
    std::tie(count, cost) = ItemSystem::getInstance()->GetGoldSurplus();
    elem("change")->setImage(kind->image);
    if (ui::Control* title = mElemList["title"]) {
        title->setTitle(Localize_cns(kind->title));
        title->setTitleColor(ui::colorByName("navajowhite"));
    }
    elem("change_count")->setTitle(Localize_cns("SURPLUS_COUNT") + std::to_string(count.toInteger()));
    elem("jinshi_shuliang")->setTitle(std::to_string(cost.toInteger()));
    if (type1 == kBuyCoins) {
        if (const auto coins = coinsAtLevel(GetHeroProperty("level").toInteger())) {
            goldCount = *coins;
            elem("change_shuliang")->setTitle(std::to_string(goldCount));
        }
    } else {
        powerCount = playerOptions::rmbGoldToPowerAdd;
        elem("change_shuliang")->setTitle(std::to_string(powerCount));
    }
    if (auto* body = elem<ui::RichDisplayer>("context")) {
        // addText appends, so without the clear each update event would add another copy of the
        // text.
        body->clear();
        body->addText(XmlConverter::parseText(
            format(Localize_cns(kind->body), count.toInteger(), int64_t{playerOptions::rmbGoldToPowerAdd}),
            {.default_color = "white", .defalut_font = "ht_24_lc"}));
    }
}

// ---- buying

void GlodAndPowerBuyFrame::onBuyGoldAndPower(const Value&) {
    const BuyKind* kind = buyKindOf(type1);
    // Until the first refresh has brought a cost there is nothing to compare with, and the tap is
    // ignored.
    if (!kind || cost.isNil()) return;
    // Having exactly the cost is enough. With 40 against a cost of 50 the player gets the tip and
    // the top-up screen, and no question is asked.
    if (GetHeroProperty("gold").toInteger() < cost.toInteger()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("DEALHINI4"));
        pay_rewards::OpenTopUp(type1 == kBuyStamina ? 1 : 2);
        return;
    }
    if (sum && *sum > 0) --*sum;
    const int64_t amount = type1 == kBuyCoins ? goldCount : powerCount;
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns(kind->question), cost.toInteger(), amount), this,
                                            Value(kind->confirmKey));
}

void GlodAndPowerBuyFrame::DialogCallBack(bool result, const Value& userData) {
    if (!result) return;
    // The kind is read from the dialog's own data rather than from type1, so the purchase matches
    // the question that was answered even if SetType has been called in between. Unknown data
    // sends nothing.
    const int kind = userData == Value(ConfirmFrom::BUY_GOLD) ? kBuyCoins : userData == Value(ConfirmFrom::BUY_POWER) ? kBuyStamina : 0;
    if (!kind) return;
    sendActiveDuihuan(requestIndex(kind));
}

// Leaves through the slide, which was given hideWnd as its callback in onLoad, rather than hiding
// the window at once.
void GlodAndPowerBuyFrame::onClickClose(const Value&) { slides_.slideOut(); }

}  // namespace rpg
