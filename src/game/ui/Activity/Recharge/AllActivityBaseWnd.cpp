/*
 * Supplies the promotion panels with their life cycle and shared building blocks: window, header,
 * scroll list, milestone rows and day rows. A derived panel calls the make methods from onLoad,
 * which showWindow runs once, and later fills the controls by looking them up by name through
 * part. Those names live in the hub's one element list, so each panel and row needs a prefix of
 * its own. The fill methods also record which reward icon stands for which entry, and
 * openRewardTips reads that map when an icon is tapped.
 */
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "engine/ui/RichText.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kMilestoneCell = 88, kMilestoneCellY = 15;
// One x for each reward cell, so a larger kRewardCells needs more numbers here. Cells of 88 set
// 100 apart leave gaps of 12.
constexpr float kMilestoneCellX[] = {175, 275, 375};
// The claim button and the state image share the room right of the third cell.
constexpr float kMilestoneRight = 375 + 88 + 4;
constexpr float kCaptionRaise = 25;
// The last day cell ends at 190 + 2 * 95 + 80 = 460, well inside the row's 573.
constexpr float kDayW = AllActivityBaseWnd::DailyRowW, kDayH = AllActivityBaseWnd::DailyRowH, kDayCell = 80, kDayCellX = 190, kDayCellStep = 95, kDayCellY = 16;

// The build and fill methods must agree on this name: cell 2 of row "a" is "a_slot2", and its
// parts add "_frame", "_icon" or "_count".
std::string cellOf(const std::string& row, int i) { return row + "_slot" + std::to_string(i); }
}  // namespace

// A null control or one of another type is ignored, as the cast then gives null. An empty text
// just clears the box.
void WriteActivityText(ui::Control* control, const std::string& text, const char* color, const char* font,
                       bool keepFonts) {
    auto* box = dynamic_cast<ui::RichDisplayer*>(control);
    if (!box) return;
    box->clear();
    if (!text.empty())
        box->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font, .no_change_font = keepFonts}));
    box->scrollToLastRow();
}

// The conversion may yield no date, and the text is then empty instead of formatted from missing
// fields.
std::string ActivityDayText(int64_t seconds) {
    const auto d = localDateOf(seconds);
    return d ? format(Localize_cns("ALL_ACTIVITY_CONTENT3"), d->year, d->month, d->day) : std::string();
}

std::string ActivityMinuteText(int64_t seconds) {
    const auto d = localDateOf(seconds);
    return d ? format(Localize_cns("ALL_ACTIVITY_CONTENT6"), d->year, d->month, d->day, d->hour, d->minute)
             : std::string();
}

// Builds nothing: a virtual call from this constructor would not reach the derived onLoad, so the
// controls wait for showWindow.
AllActivityBaseWnd::AllActivityBaseWnd(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame)
    : hub_(hub), frame(frame), mRootFrame(rootFrame) {}

// The scroll list belongs to the panel and is freed here; it stays null in a panel that never
// called makeList.
AllActivityBaseWnd::~AllActivityBaseWnd() {
    if (scroll) Delete(scroll);
    scroll = nullptr;
}

void AllActivityBaseWnd::showWindow() {
    if (!load) {
        loadWindow();
        load = true;
    }
    onShow();
}

// Before the first showing wnd is still null, and a panel's onHide may use it unchecked, as
// ActivityRechargeWindow's does.
void AllActivityBaseWnd::hideWindow() {
    if (load) onHide();
}

ui::Control* AllActivityBaseWnd::part(const std::string& name) const { return hub_->elem(name); }

bool AllActivityBaseWnd::shown() const { return wnd && wnd->isVisible(); }

// Sets wnd, under which makeHeader and makeList build, so it has to run before both.
ui::Control* AllActivityBaseWnd::makePanelWindow(const std::string& name) {
    ui_util::CreateElem({{.index_type = T::Window, .name = name, .x = 0, .y = 0, .w = kWidth, .h = kHeight, .visible = false}},
                        mRootFrame, hub_->mElemList, this, frame);
    wnd = hub_->mElemList[name];
    return wnd;
}

// The explanation text ends at 76 + 106 = 182, just above the list's top at 190. Both caption
// labels hold firstText only until writeEndLine replaces their titles.
void AllActivityBaseWnd::makeHeader(const std::string& p, const std::string& rightLabel, const std::string& firstText) {
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = p + "_band", .x = 20, .y = 8, .w = 600, .h = 60, .scale_image = "hdxt_bg13"},
        {.index_type = T::Label, .name = p + "_tips", .x = 40, .y = 14, .w = 200, .h = 48, .title = firstText,
         .font = "ht_24_lc", .color = "navajowhite"},
        {.index_type = T::Label, .name = p + "_tips_time", .x = 190, .y = 14, .w = 260, .h = 48, .title = firstText,
         .font = "ht_24_lc", .color = "lime"},
        {.index_type = T::RichDisplayer, .name = p + "_info", .x = 40, .y = 76, .w = 560, .h = 106},
    };
    if (!rightLabel.empty())
        c.push_back({.index_type = T::Label, .name = p + "_" + rightLabel, .x = 330, .y = 14, .w = 270, .h = 48,
                     .title = firstText, .font = "ht_24_rc", .color = "yellow"});
    ui_util::CreateElem(c, mRootFrame, hub_->mElemList, this, wnd);
}

// Centres the list across the panel and runs it to the bottom edge: a 555 wide row gives x = 42.5,
// and the height is 644 - 190 = 454.
void AllActivityBaseWnd::makeList(const std::string& p, float rowWidth) {
    scroll = UIScrollList::New(mRootFrame, wnd);
    scroll->createScrollWidget(p + "_list", hub_->mElemList,
                               ui::Rect::xywh((kWidth - rowWidth) / 2, kListTop, rowWidth, kHeight - kListTop));
}

// The state image and the button share one place, starting at 467 and ending at 551 of 555. The
// button starts hidden and the image visible, so the caller must switch both when it fills the
// row.
void AllActivityBaseWnd::makeMilestoneRow(ui::Control* window, const std::string& row, const std::string& caption,
                                          bool withButton, bool withBadge, EventHandler onClaim, EventHandler onTips) {
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = row + "_bg", .x = 0, .y = 0, .w = kMilestoneW, .h = kMilestoneH,
         .scale_image = "wuPinhengTiao"},
        {.index_type = T::Label, .name = row + "_left", .x = 6, .y = 8, .w = 150, .h = kMilestoneH - 16,
         .scale_image = "hdxt_bg12"},
        {.index_type = T::Label, .name = row + "_caption", .x = 10, .y = 14, .w = 142, .h = 36, .title = caption,
         .font = "ht_24_cc", .color = "navajowhite"},
        {.index_type = T::Label, .name = row + "_diamondIcon", .x = 16, .y = 58, .w = 40, .h = 40, .image = "zhuanShi_xiao"},
        {.index_type = T::Label, .name = row + "_amount", .x = 58, .y = 58, .w = 94, .h = 40, .title = "",
         .font = "ht_24_lc", .color = "yellow"},
        {.index_type = T::Label, .name = row + "_state", .x = kMilestoneRight, .y = 29, .w = 84, .h = 60,
         .image = "weiDaCheng"},
    };
    for (int i = 1; i <= kRewardCells; ++i)
        pay_rewards::AddSlot(c, "", cellOf(row, i), kMilestoneCellX[i - 1], kMilestoneCellY, kMilestoneCell, onTips, true);
    if (withButton) {
        c.push_back({.index_type = T::Button, .name = row + "_btn", .x = kMilestoneRight, .y = 29, .w = 84, .h = 60,
                     .titleKey = "LINGQU", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                     .scale_image = "anNiu13_default", .event_name = ui::UiEvent::MouseUp, .fun_index = onClaim,
                     .visible = false});
        // The badge hangs over the button's corner, 8 above its top and 8 past its right edge (56
        // + 36 = 92 against 84), hence the overflow flag. Touches pass through it so that the
        // button below still gets them.
        if (withBadge)
            c.push_back({.index_type = T::Label, .name = row + "_badge", .parent = row + "_btn", .x = 56, .y = -8,
                         .w = 36, .h = 36, .title = "", .font = "ht_18_cc", .color = "white",
                         .image = "tongYong_ciShuBg1", .visible = false, .touchPassThrough = true, .overflow = true});
    }
    ui_util::CreateElem(c, mRootFrame, hub_->mElemList, this, window);
}

// Expects a row built by makeMilestoneRow under the same name. The height passed is 15 + 88 - 26 =
// 77, which is 26 above the cells' bottom edge.
void AllActivityBaseWnd::fillMilestoneRewards(const std::string& row, const Value& prize,
                                              std::map<std::string, Value>& taps) {
    pay_rewards::FillPrizeSlots(*hub_, row, prize, kRewardCells, kMilestoneCellY + kMilestoneCell - 26, kCaptionRaise,
                                taps);
}

void AllActivityBaseWnd::makeDayRow(ui::Control* window, const std::string& row, EventHandler onTips) {
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = row + "_bg", .x = 0, .y = 0, .w = kDayW, .h = kDayH, .scale_image = "wuPinhengTiao"},
        {.index_type = T::Label, .name = row + "_left", .x = 6, .y = 8, .w = 170, .h = kDayH - 16, .scale_image = "hdxt_bg12"},
        {.index_type = T::Label, .name = row + "_clock", .x = 14, .y = 36, .w = 40, .h = 40, .image = "hdxt_shiJian"},
        {.index_type = T::Label, .name = row + "_day", .x = 56, .y = 30, .w = 116, .h = 52, .title = "",
         .font = "ht_28_cc", .color = "lime"},
    };
    for (int i = 1; i <= kRewardCells; ++i)
        pay_rewards::AddSlot(c, "", cellOf(row, i), kDayCellX + static_cast<float>(i - 1) * kDayCellStep, kDayCellY,
                             kDayCell, onTips);
    // The highlight reaches 4 points past the row on each side, so it is 8 wider and higher than
    // the row. It covers the reward icons and must let touches through, or their tips could not be
    // opened.
    c.push_back({.index_type = T::Label, .name = row + "_cur", .x = -4, .y = -4, .w = kDayW + 8, .h = kDayH + 8,
                 .scale_image = "hdxt_bg14", .visible = false, .touchPassThrough = true, .overflow = true});
    ui_util::CreateElem(c, mRootFrame, hub_->mElemList, this, window);
}

void AllActivityBaseWnd::fillDayRewards(const std::string& row, const std::vector<pay_rewards::EntryCount>& rewards,
                                        std::map<std::string, Value>& taps) {
    for (int i = 1; i <= kRewardCells; ++i) {
        const std::string cell = cellOf(row, i);
        // Each cell is cleared before the checks below, so a reused row with fewer rewards keeps
        // no old icon or count. Rewards beyond the third are not shown.
        pay_rewards::ClearSlot(*hub_, cell);
        part(cell + "_frame")->setImage("kuang_1");
        if (static_cast<size_t>(i) > rewards.size()) continue;
        const auto& [entry, count] = rewards[static_cast<size_t>(i) - 1];
        if (entry == 0 || count.isNil()) continue;
        part(cell + "_frame")->setImage(pay_rewards::FixedQualityFrame(entry));
        part(cell + "_icon")->setImage(GetItemImageNameByEntryId(entry).image);
        part(cell + "_count")->setTitle("x" + count.toString());
        // Entries are only added or replaced here, so a caller that reuses row names must empty
        // the map before refilling.
        taps[cell + "_icon"] = Value(entry);
    }
}

// The end instant itself counts as ended: with an end of 1000, server time 999 is running and 1000
// is not. The check is made only at this call, so the line changes only when it is written again.
void AllActivityBaseWnd::writeEndLine(const std::string& p, int64_t end, const std::string& date, const char* endedKey) {
    const bool running = GetServerTime() < end;
    part(p + "_tips")->setTitle(Localize_cns(running ? "ALL_ACTIVITY_CONTENT2" : endedKey));
    part(p + "_tips_time")->setTitle(running ? date : "");
}

void AllActivityBaseWnd::openRewardTips(const Value& args, const std::map<std::string, Value>& taps) {
    auto it = taps.find(args.get("name").toString());
    // Only numbers are entries; a panel may keep its buttons' tables in the same map, and those
    // open no tips.
    if (it != taps.end() && it->second.isNumber()) pay_rewards::ShowRewardPreview(Value::list({"item", it->second, 1}));
}

}  // namespace rpg
