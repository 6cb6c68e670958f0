#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/ui/Types.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class BaseWnd;
class UIScrollList;

// What the top-up and VIP windows share: the reward previews, the VIP rank marks and the reward
// slots they draw.
namespace pay_rewards {

// The preview of a reward tuple: {"item", entry, count} opens the item tips with a preview item made
// from the entry alone (source "shop", the position left alone), its `equip_quality` the entry's
// ItemConfig `quality`; {"pet", entry} opens the pet card with a record of "?" figures and the
// pet's normal skills at level 0. Anything else does nothing.
void ShowRewardPreview(const Value& tuple);

// The rich-text token of a VIP level: the rank's own for 13 to 15 ("#VIP_HOUJUE", "#VIP_GONGJUE",
// "#VIP_CHENGZHU"), else "#VIP " and the number.
std::string VipToken(int64_t level);
// The rank image of a special level ("VIPbiaoShi_houjue" ... with `suffix` appended), "" below 13 or
// above 15.
std::string VipRankImage(int64_t level, const std::string& suffix);
bool IsSpecialVipLevel(int64_t level);
// Whether a save record holds a value: set unless absent or false (0 counts as set).
bool IsRecordSet(const Value& record);

// The controls of one reward slot under `parent`: `<slot>_frame` (the quality frame), `<slot>_icon`
// (tappable, `onTap` of `owner`), `<slot>_count` and, when `withName`, `<slot>_name` under the icon.
// The slot is `size` points square at (x, y).
void AddSlot(std::vector<ElemInfo>& out, const std::string& parent, const std::string& slot, float x, float y,
             float size, EventHandler onTap, bool withName = false);

// An item reward's icon and frame in a slot: the entry's icon and quality frame, "x" and the count.
void FillItemSlot(BaseWnd& wnd, const std::string& slot, int64_t entry, int64_t count);
// A pet reward's icon and quality frame, no count.
void FillPetSlot(BaseWnd& wnd, const std::string& slot, int64_t entry);
// A slot emptied: no icon, no frame, no count, no name.
void ClearSlot(BaseWnd& wnd, const std::string& slot);
// Shows or hides a slot's four controls.
void ShowSlot(BaseWnd& wnd, const std::string& slot, bool shown);

// ---- the top-up reward windows

// A reward window's frame: the template "Wnd/template13" at w x h, centred, on `layer`, its title the
// text of `titleKey`, its close button hidden and its return button (titled "RETURN_TITLE") calling
// `onReturn` of the window. The template's controls go into the window's element list.
void MakeRewardFrame(BaseWnd& wnd, const std::string& titleKey, float w, float h, ui::Layer layer,
                     EventHandler onReturn);
// A rich text written anew: the text through the converter in the default colour and font, the fonts
// written in the text left as they are, `rowDistance` between rows, scrolled to its last row.
void WriteRewardText(ui::Control* control, const std::string& text, const char* color, const char* font,
                     float rowDistance = 0);
// The same, appended to what the control shows.
void AppendRewardText(ui::Control* control, const std::string& text, const char* color, const char* font);
// The frame of an entry's fixed quality: its `EquipQualityImage`, or "kuang_1" when it has none.
std::string FixedQualityFrame(int64_t entry);
// A slot's caption under its icon (`<slot>_name`) for an entry that has one, with the count raised
// `raise` points above its base height `countY`; without one the caption is hidden and the count
// stands at its base.
void PlaceCaption(BaseWnd& wnd, const std::string& slot, int64_t entry, float countY, float raise);
// The prize slots `<row>_slot1` to `_slot<slots>` of a list of pairs {entry, count}: each slot first
// loses its caption, its count back at `countY`; a slot with a prize shows the entry's quality frame,
// icon, the count alone and its caption (the count `raise` higher), and its icon is mapped to the
// entry in `taps`; one without shows the frame "kuang_1" and hides its icon and count.
void FillPrizeSlots(BaseWnd& wnd, const std::string& row, const Value& prize, int slots, float countY, float raise,
                    std::map<std::string, Value>& taps);
// Shows the top-up screen, by its registered name, on tab `tab`: 1 gift cards, 2 top-up amounts, 3
// VIP privileges (PayFrame::showPayFrame; any other tab does nothing). Every window that finds the
// hero short of diamonds sends the player there through this.
void OpenTopUp(int64_t tab);
// Shows the top-up screen on its top-up amounts tab.
void OpenTopUpAmounts();
// A reward list as {entry, count} pairs: tuples {kind, entry, count} of kind "item" (or any kind
// when `anyKind`) from `tuples`; pairs {entry, count} read as they stand when `pairs`.
struct EntryCount {
    int64_t entry = 0;
    Value count;
};
std::vector<EntryCount> RewardEntries(const Value& list, bool pairs);
// A table's rows in the order of their number keys (rows under other keys, and keys of no row, are
// left out).
std::vector<Value> RowsInKeyOrder(const Value& table);
// Today's day number from a top-up period's start: floor((now - start) / 86400) + 1.
int64_t DayNumber(int64_t now, int64_t periodStart);
// The local date of a time written by "ACTIVITY_FINISH_TIME" (year, month, day, hour, minute), or
// "" for a time too far off.
std::string FinishTimeText(int64_t seconds);

}  // namespace pay_rewards

}  // namespace rpg
