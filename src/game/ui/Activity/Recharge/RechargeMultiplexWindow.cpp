/*
 * Shows a promotion that multiplies top-ups, with one row per listed amount and its payout state.
 * The promotion comes from ActivitySystem each time it is needed, while the player's payouts are
 * requested in onShow and arrive later through updateFrame. refreshList joins the two by position,
 * so it runs once at showing with the payouts already held and again when new ones arrive. onLoad
 * must come first, since it creates the controls and the list the others write to.
 */
#include "game/ui/Activity/Recharge/RechargeMultiplexWindow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PromotionPanelMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// The order carries the meaning: the entry at index i is the text key for a multiplier of i + 1.
constexpr const char* kWords[] = {"YI_BEI", "LIANG_BEI", "SAN_BEI", "SI_BEI", "WU_BEI",
                                  "LIU_BEI", "QI_BEI", "BA_BEI", "JIU_BEI", "SHI_BEI"};
}  // namespace

// The range check keeps the index inside the ten entries: 3 reads index 2, "SAN_BEI", while 0 or
// 11 falls back to "YI_BEI". The result is a key, which the caller still has to localize.
const char* RechargeMultiplexWindow::multiplierWord(int64_t times) {
    return times >= 1 && times <= 10 ? kWords[times - 1] : kWords[0];
}

// Asks for the record on every call instead of keeping it, so the header and the list work from
// what ActivitySystem holds at that moment.
Value RechargeMultiplexWindow::promotion() const {
    return ActivitySystem::getInstance()->getRechargeActivityInfo("rechargeGetDouble");
}

void RechargeMultiplexWindow::onLoad() {
    rechargeMultiplexWnd = makePanelWindow("rechargeDouble_wnd");
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = "rechargeDouble_band", .x = 0, .y = 8, .w = kWidth, .h = 60,
             .scale_image = "hdxt_bg8"},
            {.index_type = T::Label, .name = "rechargeDouble_edgeTop", .x = 0, .y = 6, .w = kWidth, .h = 4,
             .scale_image = "hdxt_bg9"},
            {.index_type = T::Label, .name = "rechargeDouble_edgeBottom", .x = 0, .y = 66, .w = kWidth, .h = 4,
             .scale_image = "hdxt_bg10"},
            {.index_type = T::Label, .name = "rechargeDouble_tips", .x = 40, .y = 14, .w = 220, .h = 48,
             .titleKey = "CHONGZHIHINI", .font = "ht_28_lc_stroke_2_ublack", .color = "oldlace"},
            {.index_type = T::Label, .name = "rechargeDouble_tips_time", .x = 250, .y = 14, .w = 360, .h = 48,
             .titleKey = "CHONGZHIHINI", .font = "ht_24_lc", .color = "lime"},
            {.index_type = T::RichDisplayer, .name = "rechargeDouble_info", .x = 40, .y = 80, .w = 560, .h = 100,
             .touchPassThrough = true},
        },
        mRootFrame, hub_->mElemList, this, wnd);
    // The list is attached to the panel window and fills it from kListTop down, with a margin of
    // 10 on both sides.
    scroll = UIScrollList::New(mRootFrame, wnd);
    scroll->createScrollWidget("rechargeDouble_list", hub_->mElemList,
                               ui::Rect::xywh(10, kListTop, kWidth - 20, kHeight - kListTop));
}

// The request goes out first, but the panel doesn't wait for it: header and list are drawn at once
// with the payouts held in rechargeRecord, and updateFrame redraws the list when the reply comes.
void RechargeMultiplexWindow::onShow() {
    wnd->setVisible(true);
    const Value key = promotion().get("actkey");
    // Without a promotion there is no key, and the request then carries an empty one.
    sendPlayerRechargeDoublePrice(key.isNil() ? "" : key.toString());
    refreshHeader();
    refreshList();
}

void RechargeMultiplexWindow::onHide() { wnd->setVisible(false); }

bool RechargeMultiplexWindow::updateFrame(const Value& info) {
    // Anything but a table becomes an empty table, so refreshList can look up payouts without a
    // check and shows each row as not paid.
    rechargeRecord = info.isTable() ? info : Value::table();
    // A reply that arrives while the panel is hidden is only stored; the next onShow draws it.
    if (shown()) refreshList();
    return true;
}

// A numeric end time decides between the running caption with its time and the "ACTIVITY_IS_OUT"
// caption with an empty time.
void RechargeMultiplexWindow::refreshHeader() {
    const Value record = promotion();
    const Value end = record.get("etime");
    part("rechargeDouble_tips")->setTitle(Localize_cns(end.isNumber() ? "ALL_ACTIVITY_CONTENT2" : "ACTIVITY_IS_OUT"));
    part("rechargeDouble_tips_time")->setTitle(end.isNumber() ? ActivityMinuteText(end.toInteger()) : "");
    const Value times = record.get("times");
    if (times.isNumber())
        WriteActivityText(part("rechargeDouble_info"),
                          format(Localize_cns("RECHARGE_RETURN_DOUBLE_TIPS"),
                                 Localize_cns(multiplierWord(times.toInteger()))),
                          "cyan", "ht_24_cc");
}

// Creates one row's controls with the unpaid image as the starting state. The item picture is the
// same in each row; refreshList sets just the text and the state.
void RechargeMultiplexWindow::makeRow(ui::Control* window, const std::string& row) {
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = row + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH,
             .scale_image = "wuPinhengTiao"},
            {.index_type = T::Label, .name = row + "_side", .x = 6, .y = 8, .w = 120, .h = kRowH - 16,
             .scale_image = "hdxt_bg12"},
            {.index_type = T::Label, .name = row + "_frame", .x = 26, .y = 16, .w = 80, .h = 80, .image = "kuang_1"},
            {.index_type = T::Label, .name = row + "_item", .x = 30, .y = 20, .w = 72, .h = 72, .image = "item_40015"},
            {.index_type = T::RichDisplayer, .name = row + "_text", .x = 136, .y = 16, .w = 300, .h = 80,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = row + "_state", .x = 450, .y = 26, .w = 96, .h = 60, .image = "weiDaCheng"},
        },
        mRootFrame, hub_->mElemList, this, window);
}

// Rebuilds the rows from the promotion's amounts and the stored payouts. With no amounts the list
// is still cleared and refreshed, so old rows don't stay on screen.
void RechargeMultiplexWindow::refreshList() {
    scroll->clearItemList();
    const Value record = promotion();
    const Value data = record.get("data");
    if (data.isTable() && data.len() > 0) {
        const Value times = record.get("times");
        // A missing multiplier counts as 1, leaving the second figure equal to the first. With 3,
        // an amount of 100 is shown beside 300.
        const int64_t ratio = times.isNumber() ? times.toInteger() : 1;
        for (size_t i = 1; i <= data.len(); ++i) {
            const int k = static_cast<int>(i);
            auto [window, made] = scroll->getItemWindow(k, kRowW, kRowH);
            if (!window) continue;
            const std::string row = rowName(k);
            if (made) makeRow(window, row);
            const int64_t amount = data.get(k).toInteger();
            // part returns a plain control, and the text calls need the rich type. If the cast
            // fails the text is skipped, but the row still gets its state image.
            if (auto* text = dynamic_cast<ui::RichDisplayer*>(part(row + "_text"))) {
                // A reused row still holds its earlier text, which has to go before the new text
                // is added.
                text->clear();
                text->setRowDistance(10);
                text->addText(XmlConverter::parseText(format(Localize_cns("ALL_ACTIVITY_CONTENT12"), amount, amount * ratio),
                                                      {.default_color = "ublack", .defalut_font = "ht_24_cc"}));
                text->setDisplayFlags(ui::TEXT_HCENTER | ui::TEXT_VCENTER);
            }
            // Payout k belongs to amount k, so both lists must keep the same order. Only the
            // number 1 counts as paid; a missing or different value shows "weiDaCheng".
            const Value paid = rechargeRecord.get("data").get(k);
            part(row + "_state")->setImage(paid.isNumber() && paid.toInteger() == 1 ? "yiFaFang" : "weiDaCheng");
        }
    }
    scroll->refreshScroll(true);
}

}  // namespace rpg
