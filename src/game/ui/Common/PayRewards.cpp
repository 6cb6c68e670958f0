/*
 * Turns reward data into window controls. AddSlot describes the parts of a slot under names made
 * of the slot name and a suffix, and the fill, clear, show and caption functions find them again
 * by those names in the window's element list, so the suffixes must agree everywhere. Other
 * functions read reward tables, whose fields count from 1, or write VIP and date text, or open the
 * preview and top-up windows. Nothing is remembered here between calls.
 */
#include "game/ui/Common/PayRewards.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg::pay_rewards {

namespace {

struct Rank {
    int64_t level;
    const char* token;
    const char* image;
};
// The one list behind the token, the rank image and the special-level test, so a row added here
// changes all three.
const Rank kRanks[] = {
    {13, "#VIP_HOUJUE", "VIPbiaoShi_houjue"},
    {14, "#VIP_GONGJUE", "VIPbiaoShi_gongjue"},
    {15, "#VIP_CHENGZHU", "VIPbiaoShi_chengzhu"},
};

// The pointer leads into the static table and stays valid. Null means an ordinary level, for which
// each caller has its own fallback.
const Rank* rankOf(int64_t level) {
    for (const Rank& r : kRanks)
        if (r.level == level) return &r;
    return nullptr;
}

// Skips a part the window does not have, so the same fillers serve slots with and without a name
// label. The image is written in every case, the title only when setTitle is on.
void setIfThere(BaseWnd& wnd, const std::string& name, const std::string& image, const std::string& title,
                bool setTitle) {
    if (!wnd.mElemList.contains(name)) return;
    ui::Control* c = wnd.elem(name);
    c->setImage(image);
    if (setTitle) c->setTitle(title);
}

}  // namespace

void ShowRewardPreview(const Value& tuple) {
    if (!tuple.isTable()) return;
    // A first field that is not text leaves kind empty, which matches neither branch below, so
    // nothing opens.
    const std::string kind = tuple.get(1).isText() ? tuple.get(1).text() : "";
    const int64_t entry = tuple.get(2).toInteger();
    if (kind == "pet") {
        WngMrg::getInstance()->callWindow("DisplayPetInfoFrame", "showCard", pet_records::PetPlaceholderRecord(entry));
        return;
    }
    if (kind != "item") return;
    const Value quality = ItemSystem::getInstance()->getItemTemplateInfo(entry).get("quality");
    ItemPtr preview = Item::New(Value::record({{"entry", entry}, {"equip_preview", 1}, {"equip_quality", quality}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))},
                                                           {"petInfo", Value()},
                                                           {"source", "shop"},
                                                           {"inorgeLocation", true}}));
}

std::string VipToken(int64_t level) {
    if (const Rank* r = rankOf(level)) return r->token;
    // Level 14 gives "#VIP_GONGJUE" from the table, while 12 has no rank and gives "#VIP 12", with
    // a space before the number.
    return "#VIP " + std::to_string(level);
}

std::string VipRankImage(int64_t level, const std::string& suffix) {
    const Rank* r = rankOf(level);
    return r ? r->image + suffix : std::string();
}

bool IsSpecialVipLevel(int64_t level) { return rankOf(level) != nullptr; }

bool IsRecordSet(const Value& record) { return !record.isNil() && !(record.isBool() && !record.asBool()); }

// Only appends descriptions to `out`. With size 80 at (10, 20) the icon is 68 square at (16, 26),
// the count label runs from y 74 to 98, and the name starts at (-10, 100), 120 wide, which keeps
// it centred under the slot.
void AddSlot(std::vector<ElemInfo>& out, const std::string& parent, const std::string& slot, float x, float y,
             float size, EventHandler onTap, bool withName) {
    using T = ui::ControlType;
    out.push_back({.index_type = T::Label, .name = slot + "_frame", .parent = parent, .x = x, .y = y, .w = size,
                   .h = size, .image = "kuang_0"});
    out.push_back({.index_type = T::Button, .name = slot + "_icon", .parent = parent, .x = x + 6, .y = y + 6,
                   .w = size - 12, .h = size - 12, .event_name = ui::UiEvent::MouseUp, .fun_index = std::move(onTap)});
    // The count lies over the lower part of the icon button, so it lets touches pass; otherwise it
    // could catch taps meant for the icon.
    out.push_back({.index_type = T::Label, .name = slot + "_count", .parent = parent, .x = x, .y = y + size - 26,
                   .w = size - 4, .h = 24, .title = "", .font = "ht_18_rc_stroke_ublack", .color = "white",
                   .touchPassThrough = true});
    if (withName)
        out.push_back({.index_type = T::Label, .name = slot + "_name", .parent = parent, .x = x - 20, .y = y + size,
                       .w = size + 40, .h = 24, .title = "", .font = "ht_18_cc", .color = "white",
                       .touchPassThrough = true});
}

// The name label is not touched and keeps what it last showed.
void FillItemSlot(BaseWnd& wnd, const std::string& slot, int64_t entry, int64_t count) {
    setIfThere(wnd, slot + "_icon", GetItemImageNameByEntryId(entry).image, "", false);
    setIfThere(wnd, slot + "_frame", GetItemQualityImageNameByEntryId(entry).image, "", false);
    setIfThere(wnd, slot + "_count", "", "x" + std::to_string(count), true);
}

void FillPetSlot(BaseWnd& wnd, const std::string& slot, int64_t entry) {
    const auto [icon, frame] = PetSystem::getInstance()->getPetIconImage(entry);
    setIfThere(wnd, slot + "_icon", icon, "", false);
    setIfThere(wnd, slot + "_frame", frame, "", false);
    // Wipes the number an earlier item reward may have left in the same slot.
    setIfThere(wnd, slot + "_count", "", "", true);
}

// Empties the contents but leaves visibility alone; ShowSlot does the reverse.
void ClearSlot(BaseWnd& wnd, const std::string& slot) {
    for (const char* part : {"_icon", "_frame", "_count", "_name"}) setIfThere(wnd, slot + part, "", "", true);
}

void ShowSlot(BaseWnd& wnd, const std::string& slot, bool shown) {
    for (const char* part : {"_icon", "_frame", "_count", "_name"})
        if (wnd.mElemList.contains(slot + part)) wnd.elem(slot + part)->setVisible(shown);
}

void MakeRewardFrame(BaseWnd& wnd, const std::string& titleKey, float w, float h, ui::Layer layer,
                     EventHandler onReturn) {
    // Replaces the whole element list, so a window has to add its own controls after this call,
    // not before.
    wnd.mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", wnd.mRootFrame, w, h);
    wnd.mRootFrame->setAlign(ui::Align::Center, 0, 0);
    wnd.mRootFrame->setLayer(layer);
    if (ui::Control* title = wnd.mElemList["title"]) title->setTitle(Localize_cns(titleKey));
    if (ui::Control* close = wnd.mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* back = wnd.mElemList["return"]) ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, onReturn, &wnd);
    if (ui::Control* backTitle = wnd.mElemList["return_title"]) backTitle->setTitle(Localize_cns("RETURN_TITLE"));
}

void WriteRewardText(ui::Control* control, const std::string& text, const char* color, const char* font,
                     float rowDistance) {
    // The cast gives null both for a null control and for one of another type, so either is
    // ignored.
    auto* box = dynamic_cast<ui::RichDisplayer*>(control);
    if (!box) return;
    box->clear();
    box->setRowDistance(rowDistance);
    // Empty text still leaves the box cleared and with the new row distance.
    if (!text.empty())
        box->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font, .no_change_font = true}));
    box->scrollToLastRow();
}

// Neither clears the box nor sets a row distance, so the one from the last WriteRewardText stays
// in force.
void AppendRewardText(ui::Control* control, const std::string& text, const char* color, const char* font) {
    auto* box = dynamic_cast<ui::RichDisplayer*>(control);
    if (!box) return;
    box->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font, .no_change_font = true}));
    box->scrollToLastRow();
}

std::string FixedQualityFrame(int64_t entry) {
    const Value quality = GetItemImageNameByEntryId(entry).quality;
    return quality.isNil() ? "kuang_1" : EquipQualityImage(static_cast<int>(quality.toInteger()));
}

void PlaceCaption(BaseWnd& wnd, const std::string& slot, int64_t entry, float countY, float raise) {
    // Entry 0 means no item: the lookup is skipped and the caption is nil, which is how
    // FillPrizeSlots resets a slot.
    const Value caption = entry ? GetItemImageNameByEntryId(entry).caption : Value();
    if (wnd.mElemList.contains(slot + "_name")) {
        ui::Control* name = wnd.elem(slot + "_name");
        name->setVisible(!caption.isNil());
        name->setTitle(caption.isNil() ? "" : caption.toString());
    }
    if (wnd.mElemList.contains(slot + "_count")) {
        ui::Control* count = wnd.elem(slot + "_count");
        // Counts from countY and not from the present height, so repeated calls do not add up:
        // with countY 60 and raise 10 the count stands at 50 with a caption and at 60 without.
        count->setPos(count->x(), caption.isNil() ? countY : countY - raise);
    }
}

void FillPrizeSlots(BaseWnd& wnd, const std::string& row, const Value& prize, int slots, float countY, float raise,
                    std::map<std::string, Value>& taps) {
    for (int i = 1; i <= slots; ++i) {
        const std::string slot = row + "_slot" + std::to_string(i);
        // The reset comes before the test for a prize, because a slot that is now empty leaves the
        // loop body early and would keep its old caption and raised count.
        PlaceCaption(wnd, slot, 0, countY, raise);
        const Value reward = prize.get(i);
        const bool has = reward.isTable();
        wnd.elem(slot + "_icon")->setVisible(has);
        wnd.elem(slot + "_count")->setVisible(has);
        if (!has) {
            wnd.elem(slot + "_frame")->setImage("kuang_1");
            continue;
        }
        const int64_t entry = reward.get(1).toInteger();
        wnd.elem(slot + "_frame")->setImage(GetItemQualityImageNameByEntryId(entry).image);
        wnd.elem(slot + "_icon")->setImage(GetItemImageNameByEntryId(entry).image);
        wnd.elem(slot + "_count")->setTitle(reward.get(2).toString());
        PlaceCaption(wnd, slot, entry, countY, raise);
        // Keyed by the icon's control name, such as "a_slot2_icon" for row "a". An empty slot
        // never gets here, so a key from an earlier fill of the same map stays in it.
        taps[slot + "_icon"] = Value(entry);
    }
}

void OpenTopUp(int64_t tab) { WngMrg::getInstance()->callWindow("PayFrame", "showPayFrame", Value(tab)); }

void OpenTopUpAmounts() { OpenTopUp(2); }

int64_t DayNumber(int64_t now, int64_t periodStart) {
    constexpr int64_t kDaySeconds = 86400;
    const int64_t since = now - periodStart;
    // Integer division cuts toward zero, so the negative side is rounded away from zero by hand to
    // get a floor. 86399 seconds after the start is still day 1 and 86400 is day 2; one second
    // before the start gives -1 here and so day 0.
    const int64_t days = since >= 0 ? since / kDaySeconds : -((-since + kDaySeconds - 1) / kDaySeconds);
    return days + 1;
}

std::vector<EntryCount> RewardEntries(const Value& list, bool pairs) {
    std::vector<EntryCount> out;
    // The table test sits in the loop condition, so a list that is no table gives an empty result.
    for (size_t i = 1; list.isTable() && i <= list.len(); ++i) {
        const Value t = list.get(static_cast<int64_t>(i));
        if (!t.isTable()) continue;
        if (pairs) {
            out.push_back({t.get(1).toInteger(), t.get(2)});
        } else if (t.get(1).isText() && t.get(1).text() == "item") {
            // Tuples of other kinds are dropped without a gap, so a position in the result need
            // not match the position in the list.
            out.push_back({t.get(2).toInteger(), t.get(3)});
        }
    }
    return out;
}

std::vector<Value> RowsInKeyOrder(const Value& table) {
    std::vector<std::pair<int64_t, Value>> keyed;
    if (const Table* t = table.tablePtr())
        for (const auto& [key, row] : *t)
            if (key.isNumber() && row.isTable()) keyed.emplace_back(key.toInteger(), row);
    // The table's own order is not relied on. Keys that come out as the same integer keep the
    // order in which they were met.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Value> rows;
    for (auto& [key, row] : keyed) rows.push_back(row);
    return rows;
}

std::string FinishTimeText(int64_t seconds) {
    const auto date = localDateOf(seconds);
    if (!date) return "";
    return format(Localize_cns("ACTIVITY_FINISH_TIME"), date->year, date->month, date->day, date->hour, date->minute);
}

}  // namespace rpg::pay_rewards
