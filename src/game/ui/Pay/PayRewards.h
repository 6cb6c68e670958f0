#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class BaseWnd;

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

}  // namespace pay_rewards

}  // namespace rpg
