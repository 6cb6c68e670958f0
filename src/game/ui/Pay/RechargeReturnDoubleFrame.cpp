/*
 * Lists the amounts of the rechargeGetDouble activity, with what each returns and whether it has
 * been issued. Two sources meet in buildRows: the activity info, read from ActivitySystem at each
 * build, and rechargeRecord, which arrives through layerCall. Row k pairs entry k of the
 * activity's data with entry k of the record's data. The list is made in onLoad and freed in
 * onUnLoad, while the record is set up in init and is left alone by both.
 */
#include "game/ui/Pay/RechargeReturnDoubleFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr const char* kDoubleList = "returnDouble_list";
constexpr const char* kDoubleActivity = "rechargeGetDouble";
constexpr const char* kDoubleIssued = "yiFaFang";
constexpr const char* kDoubleNotYet = "weiDaCheng";
// The list fills the 610 units between the info text, which ends at 240, and the button at 870.
constexpr float kDoubleListTop = 250, kDoubleListBottom = 860;

const char* const kDoubleWords[] = {"YI_BEI", "LIANG_BEI", "SAN_BEI", "SI_BEI", "WU_BEI",
                              "LIU_BEI", "QI_BEI", "BA_BEI", "JIU_BEI", "SHI_BEI"};
}  // namespace

WindowDesc RechargeReturnDoubleFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Pay/RechargeReturnDoubleFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "returnDouble_end", .x = 40, .y = 90, .w = 560, .h = 40,
                 .titleKey = "CHONGZHIHINI", .font = "ht_22_lc", .color = "navajowhite"},
                {.index_type = T::RichDisplayer, .name = "returnDouble_info", .x = 40, .y = 135, .w = 560, .h = 105},
                {.index_type = T::Button, .name = "returnDouble_go", .x = 470, .y = 870, .w = 150, .h = 77,
                 .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &RechargeReturnDoubleFrame::onClickGo},
            }};
}

void RechargeReturnDoubleFrame::init(Args&) { rechargeRecord = Value::table(); }

// May run with the list already freed by onUnLoad, or never made; the null test and the reset keep
// it from being deleted twice.
void RechargeReturnDoubleFrame::destory() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
}

std::string RechargeReturnDoubleFrame::rowName(int k) { return std::string(kDoubleList) + "_item" + std::to_string(k); }

// The word for 3 is SAN_BEI, at index 2. A value that is not a number, or lies outside 1 to 10,
// gives the first word.
const char* RechargeReturnDoubleFrame::multipleWord(const Value& times) {
    const int64_t n = times.isNumber() ? times.toInteger() : 0;
    return n >= 1 && n <= 10 ? kDoubleWords[n - 1] : kDoubleWords[0];
}

// ---- life

void RechargeReturnDoubleFrame::onLoad() {
    pay_rewards::MakeRewardFrame(*this, "RECHARGE_RETURN_DOUBLE", kWidth, kHeight, ui::Layer::Top,
                                 &RechargeReturnDoubleFrame::onClickReturn);
    createControls();
    elem("returnDouble_go")->setTitle(Localize_cns("GO_TO_RECHARGE") + "   ");
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    // The toolkit's scroll area draws no bar.
    list_->createScrollWidget(kDoubleList, mElemList, ui::Rect::xywh((kWidth - kRowW) / 2, kDoubleListTop, kRowW, kDoubleListBottom - kDoubleListTop));
    // The return button starts slideOut and does not call hideWnd itself, so hideWnd is handed to
    // the slides here.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void RechargeReturnDoubleFrame::onUnLoad() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
}

void RechargeReturnDoubleFrame::onShow() {
    slides_.show(0, true);
    writeTime();
    buildRows();
}

void RechargeReturnDoubleFrame::onHide() { slides_.hide(); }

Value RechargeReturnDoubleFrame::layerCall(const std::string& operation, const Value& args) {
    // A table is taken as an argument list whose first entry is the record, so a record that is
    // itself a table must come wrapped in one.
    if (operation == "updateRechargeRecord") return updateRechargeRecord(args.isTable() ? args.get(1) : args), Value(true);
    return BaseWnd::layerCall(operation, args);
}

void RechargeReturnDoubleFrame::updateRechargeRecord(const Value& record) {
    // Kept even while the window is hidden, as onShow builds the rows from it; a visible window is
    // redrawn at once.
    rechargeRecord = record;
    if (isVisible()) buildRows();
}

// ---- refresh

void RechargeReturnDoubleFrame::writeTime() {
    const Value info = ActivitySystem::getInstance()->getRechargeActivityInfo(kDoubleActivity);
    // Without activity info both texts stay as they are.
    if (!info.isTable()) return;
    if (info.get("etime").isNumber()) elem("returnDouble_end")->setTitle(pay_rewards::FinishTimeText(info.get("etime").toInteger()));
    if (!info.get("times").isNil()) {
        const std::string text = format(Localize_cns("RECHARGE_RETURN_DOUBLE_TIPS"), Localize_cns(multipleWord(info.get("times"))));
        pay_rewards::WriteRewardText(elem("returnDouble_info"), text, "cyan", "ht_24_cc", 10);
    }
}

void RechargeReturnDoubleFrame::buildRows() {
    using T = ui::ControlType;
    if (!list_) return;
    list_->clearItemList();
    rows = 0;
    const Value info = ActivitySystem::getInstance()->getRechargeActivityInfo(kDoubleActivity);
    const Value amounts = info.get("data");
    // The list was cleared above, so with no amounts this refresh leaves it empty.
    if (!info.isTable() || !amounts.isTable() || amounts.len() == 0) return list_->refreshScroll();
    // With times 3, an amount of 100 shows a return of 300. Absent times count as 1, so the return
    // equals the amount.
    const int64_t ratio = info.get("times").isNil() ? 1 : info.get("times").toInteger();
    const Value issued = rechargeRecord.get("data");
    for (size_t k = 1; k <= amounts.len(); ++k) {
        const int row = static_cast<int>(k);
        auto [window, made] = list_->getItemWindow(row, kRowW, kRowH, std::nullopt, 6);
        if (!window) continue;
        ++rows;
        const std::string name = rowName(row);
        // Controls are created just for a newly made window. A reused one already has them under
        // the same names, and its text and stamp are written again below.
        if (made) {
            std::vector<ElemInfo> c{
                {.index_type = T::Label, .name = name + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH,
                 .scale_image = "tips_wuPinTiao"},
                {.index_type = T::Label, .name = name + "_frame", .x = 15, .y = 11, .w = 90, .h = 90, .image = "kuang_1"},
                {.index_type = T::Label, .name = name + "_icon", .x = 21, .y = 17, .w = 78, .h = 78, .image = "item_40015"},
                {.index_type = T::RichDisplayer, .name = name + "_text", .x = 120, .y = 16, .w = 300, .h = 80},
                {.index_type = T::Label, .name = name + "_stamp", .x = 430, .y = 16, .w = 120, .h = 80, .image = kDoubleNotYet},
            };
            ui_util::CreateElem(c, mRootFrame, mElemList, this, window);
        }
        const int64_t amount = amounts.get(static_cast<int64_t>(k)).toInteger();
        pay_rewards::WriteRewardText(elem(name + "_text"),
                                     format(Localize_cns("RECHARGE_RETURN_DOUBLE_INFO"), amount, amount * ratio), "ublack",
                                     "ht_24_cc", 10);
        // A record entry of 1 means issued. With no record data the stamp keeps its image, which
        // is kDoubleNotYet on a new row.
        if (issued.isTable())
            elem(name + "_stamp")->setImage(issued.get(static_cast<int64_t>(k)).toInteger() == 1 ? kDoubleIssued : kDoubleNotYet);
    }
    list_->refreshScroll();
}

// ---- taps

void RechargeReturnDoubleFrame::onClickGo(const Value&) { pay_rewards::OpenTopUpAmounts(); }

void RechargeReturnDoubleFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg
