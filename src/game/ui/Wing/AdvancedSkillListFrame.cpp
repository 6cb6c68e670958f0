/*
 * Fills a scroll list with skills to implant and a strip with the current slots, and sends the
 * implant request once the player confirms. Wing and item updates go to checkPlayEffect, which
 * compares the slots with the last snapshot: a newly filled slot starts the fly-in and leaves the
 * rebuild to its finish event, while any other update rebuilds at once. Each rebuild also refills
 * the maps from button names to skill ids, and the tap handlers rely on them to know which skill
 * was touched.
 */
#include "game/ui/Wing/AdvancedSkillListFrame.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/WingMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/CommonTipsFrame.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Wing/WingSkillRows.h"
#include "game/ui/Wing/WingStage.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kAdvancedList = "skillList";
// The list ends at 96 + 616 = 712, which leaves 12 above the strip at 724.
constexpr float kAdvancedListX = 27, kAdvancedListY = 96, kAdvancedListH = 616;

std::string stripName(const char* prefix, int i) { return prefix + std::to_string(i); }

// The slot number at the end of a strip control's name, 0 for another.
int stripSlotOf(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    if (!c || c->name().empty()) return 0;
    const char last = c->name().back();
    // Reads one character, which is enough while slot numbers have one digit: "slotIcon_3" gives
    // 3. The '6' has to follow kSlots if that changes.
    return last >= '1' && last <= '6' ? last - '0' : 0;
}

void stripTip(const char* key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }

// Picks which of two confirm texts onUseSkill shows; the request sent is the same either way.
bool needsOncePerBattleTips(int64_t id) { return id == 800001 || id == 800004 || id == 800005 || id == 800010; }

// Keeps only filled slots, so a slot missing from the result is an empty one. Keys outside 1 to 6
// and zero ids are dropped: {1: 800001, 2: 0, 7: 800004} gives {1: 800001}. Without a table the
// result is empty.
std::map<int, int64_t> slotsOf(const Value& info) {
    std::map<int, int64_t> out;
    if (const Table* t = info["advancedSkillList"].tablePtr())
        for (const auto& [k, v] : *t) {
            const int64_t slot = k.toInteger();
            if (slot >= 1 && slot <= AdvancedSkillListFrame::kSlots && v.toInteger() != 0)
                out[static_cast<int>(slot)] = v.toInteger();
        }
    return out;
}
}  // namespace

WindowDesc AdvancedSkillListFrame::describe() {
    std::vector<ElemInfo> c;
    for (int i = 1; i <= kSlots; ++i) {
        // Slot 3 starts at 36 + 96 * 2 = 228; its icon is inset by 6 on each side, so it starts at
        // 234 and is 76 wide.
        const float x = kStripX + kStripPitch * static_cast<float>(i - 1), y = kStripY;
        c.push_back({.index_type = T::Label, .name = stripName("slotBg_", i), .x = x, .y = y, .w = kSlot, .h = kSlot, .image = "tongYong_kuang1"});
        c.push_back({.index_type = T::Button, .name = stripName("slotIcon_", i), .x = x + 6, .y = y + 6, .w = kSlot - 12, .h = kSlot - 12, .event_name = E::MouseUp, .fun_index = &AdvancedSkillListFrame::onSkillIconTips, .more_events = {{E::LongDown, &AdvancedSkillListFrame::onLongDownInfo}}});
        // Covers the same square as the icon button, so it has to let touches through for taps and
        // long presses to reach that button.
        c.push_back({.index_type = T::Label, .name = stripName("slotFrame_", i), .x = x, .y = y, .w = kSlot, .h = kSlot, .touchPassThrough = true});
        c.push_back({.index_type = T::RichDisplayer, .name = stripName("slotEnergy_", i), .x = x, .y = y + kSlot - 24, .w = kSlot, .h = 24, .displayFlags = ui::TEXT_CENTER, .visible = false, .touchPassThrough = true});
        // Starts hidden; refreshStrip shows it over the slots that are not open yet, where it
        // takes the tap in place of the icon.
        c.push_back({.index_type = T::Button, .name = stripName("slotLock_", i), .x = x, .y = y, .w = kSlot, .h = kSlot, .image = "zjcb_bg6", .event_name = E::MouseUp, .fun_index = &AdvancedSkillListFrame::onSkillLockTips, .visible = false});
    }
    c.push_back({.index_type = T::Label, .name = "rule1", .x = 30, .y = 822, .w = 440, .h = 30, .titleKey = "ADVANCED_SKILL_RULE_1", .font = "ht_18_lc", .color = "navajowhite"});
    c.push_back({.index_type = T::Label, .name = "rule2", .x = 30, .y = 852, .w = 440, .h = 30, .titleKey = "ADVANCED_SKILL_RULE_2", .font = "ht_18_lc", .color = "navajowhite"});
    return {.path = "Wing/AdvancedSkillListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// Also called from onUnLoad, so it may run twice; the null makes the second call harmless and
// stops refreshScrollWidget from using a deleted list.
void AdvancedSkillListFrame::destory() {
    if (list_) Delete(list_);
    list_ = nullptr;
}

int64_t AdvancedSkillListFrame::bookOf(const Value& unlockRow) {
    const auto item = wing_skill_rows::unlockItem(unlockRow);
    if (!item) return 0;
    // The list, the button and the request all get the book through here, so the count, the
    // picture and the stack to spend agree on one item.
    return item->first == kNamedBook ? kBook : item->first;
}

// ---- life

void AdvancedSkillListFrame::onLoad() {
    wing_util::loadWingImages();
    // Replaces mElemList as a whole, so it has to come before createControls, whose controls would
    // otherwise be lost from it.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("ADVANCED_SKILL_LIST_TITLE"));
    if (ui::Control* back = mElemList["return"]) {
        back->setPos(DESIGN_WIDTH - back->width() - 20, DESIGN_HEIGHT - back->height() - 20);
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &AdvancedSkillListFrame::onReturnBtnClick, this);
    }
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kAdvancedList, mElemList, ui::Rect::xywh(kAdvancedListX, kAdvancedListY, wing_skill_rows::kRowW, kAdvancedListH));
    // The window is not hidden on the return tap itself: onSlideOutEnd does that when the slide is
    // over.
    slides_.make(mRootFrame, this, &AdvancedSkillListFrame::onSlideOutEnd);
}

void AdvancedSkillListFrame::onUnLoad() {
    slides_.drop();
    destory();
}

void AdvancedSkillListFrame::onShow() {
    RegisterEvent(EventDefine::WING_UPDATE, &AdvancedSkillListFrame::checkPlayEffect, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &AdvancedSkillListFrame::checkPlayEffect, this);
    RegisterEvent(EventDefine::ADD_SKILL_EFFECT_FINISH, &AdvancedSkillListFrame::refreshScrollWidget, this);
    slides_.show();
    refreshScrollWidget();
    // The snapshot is taken anew at each show, so a slot filled while the window was hidden does
    // not count as a landing later.
    initSkillList();
}

void AdvancedSkillListFrame::onHide() {
    // A hidden window hears no updates; the next onShow reads the current state instead.
    UnRegisterEvent(EventDefine::WING_UPDATE, &AdvancedSkillListFrame::checkPlayEffect, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &AdvancedSkillListFrame::checkPlayEffect, this);
    UnRegisterEvent(EventDefine::ADD_SKILL_EFFECT_FINISH, &AdvancedSkillListFrame::refreshScrollWidget, this);
    slides_.hide();
}

void AdvancedSkillListFrame::initSkillList() { wingSkillList = slotsOf(WingSystem::getInstance()->getWingInfo()); }

// ---- landing

void AdvancedSkillListFrame::checkPlayEffect(const Value&) {
    const std::map<int, int64_t> now = slotsOf(WingSystem::getInstance()->getWingInfo());
    for (int i = 1; i <= kSlots; ++i) {
        auto at = now.find(i);
        // A slot that is empty now cannot be a landing. If slots were only emptied, the loop finds
        // nothing and the refresh at the end redraws them.
        if (at == now.end()) continue;
        auto before = wingSkillList.find(i);
        if (before != wingSkillList.end() && before->second == at->second) continue;
        // The whole snapshot is replaced before the event, so the next update does not start the
        // same flight again. When several slots changed at once, only the lowest one flies, and
        // the others appear with the rebuild afterwards.
        wingSkillList = now;
        // The target lies 4 inside the slot's corner, which centres the flying icon of 80 in the
        // slot of 88. Slot 3 gives x = 36 + 4 + 192 = 232 and y = 728.
        FireEvent(EventDefine::ICON_FLY_EVENT,
                  IconFlyEventArgs(at->second, kStripX + 4 + kStripPitch * static_cast<float>(i - 1), kStripY + 4));
        // No refresh here: the strip keeps its old picture until the fly-in ends and
        // ADD_SKILL_EFFECT_FINISH calls refreshScrollWidget.
        return;
    }
    refreshScrollWidget();
}

// ---- the list and the strip

void AdvancedSkillListFrame::refreshScrollWidget(const Value&) {
    if (!list_) return;
    const Value info = WingSystem::getInstance()->getWingInfo();
    std::vector<Value> candidates;
    if (const Table* t = GetDataTable("SpiritSkillConfig").tablePtr())
        for (const auto& [id, row] : *t) {
            const int64_t type = row.get("skillType").toInteger();
            if (type == opWingSkillType::senior || type == opWingSkillType::normal) candidates.push_back(row);
        }
    // Two skills with unlock rows go by `useLevel`, then by id; any other pair by id. That order is
    // not transitive once a skill has no row, so an insertion sort (defined for any order) keeps it.
    auto before = [](const Value& a, const Value& b) {
        const Value ua = WingSkillUnlockConfig(a.get("Id")), ub = WingSkillUnlockConfig(b.get("Id"));
        // An example of the cycle: A has id 9 and level 20, B has id 3 and level 30, C has id 5
        // and no row. A goes before B by level, B before C by id, and C before A by id. std::sort
        // requires a consistent order and may misbehave on such input.
        if (ua.isTable() && ub.isTable() && ua.get("useLevel").toInteger() != ub.get("useLevel").toInteger())
            return ua.get("useLevel").toInteger() < ub.get("useLevel").toInteger();
        return a.get("Id").toInteger() < b.get("Id").toInteger();
    };
    // Each skill moves forward past its neighbours only while it belongs before them, so the loop
    // ends for any comparison. Where the order has a cycle, the result depends on the order of the
    // table.
    for (size_t i = 1; i < candidates.size(); ++i)
        for (size_t j = i; j > 0 && before(candidates[j], candidates[j - 1]); --j) std::swap(candidates[j], candidates[j - 1]);
    const std::map<int, int64_t> slots = slotsOf(info);
    std::vector<Value> withBook, rest;
    for (const Value& skill : candidates) {
        const int64_t id = skill.get("Id").toInteger();
        // A skill already in a slot is left out, since the strip shows it.
        if (std::any_of(slots.begin(), slots.end(), [id](const auto& s) { return s.second == id; })) continue;
        const Value unlock = WingSkillUnlockConfig(id);
        if (!wing_skill_rows::isItemUnlock(unlock)) continue;
        // Skills that are still locked but whose book is in the bag go to the top. The rest, both
        // unlocked skills and those without a book, follow in the sorted order.
        const bool held = ItemSystem::getInstance()->ItemCount(bookOf(unlock)) > 0;
        (!wing_skill_rows::isUnlocked(info, id) && held ? withBook : rest).push_back(skill);
    }
    std::vector<Value> rows = withBook;
    rows.insert(rows.end(), rest.begin(), rest.end());
    // When no skill passes the filters the list shows all candidates, including those in slots and
    // those no item unlocks, so refreshItemWindow has to cope with such rows too.
    if (rows.empty()) rows = candidates;

    list_->clearItemList();
    // Cleared together with the rows, so no button name keeps the skill of a row that is gone.
    nameToSkillId.clear();
    for (size_t k = 0; k < rows.size(); ++k) {
        // Rows are numbered from 1 while k counts from 0.
        const std::string row = wing_skill_rows::row(*list_, static_cast<int>(k) + 1, mRootFrame, mElemList, this,
                                                     &AdvancedSkillListFrame::onUseSkill, {});
        if (!row.empty()) refreshItemWindow(row, rows[k], info);
    }
    list_->refreshScroll();
    refreshStrip(info);
}

void AdvancedSkillListFrame::refreshItemWindow(const std::string& row, const Value& skill, const Value& info) {
    const int64_t id = skill.get("Id").toInteger();
    wing_skill_rows::showSkill(mElemList, row, skill);
    const std::string button = row + "_btn";
    nameToSkillId[button] = id;
    if (ui::Control* btn = mElemList[button]) btn->setVisible(true);
    const Value unlock = WingSkillUnlockConfig(id);
    if (wing_skill_rows::isItemUnlock(unlock)) {
        const int64_t book = bookOf(unlock);
        const bool unlocked = wing_skill_rows::isUnlocked(info, id);
        const bool held = ItemSystem::getInstance()->ItemCount(book) > 0;
        // With the book in the bag and the skill still locked, the row shows the book instead: its
        // picture, name and description replace what showSkill wrote, and the cost is blanked.
        if (!unlocked && held) {
            const Value item = GetDataRow("ItemConfig", book);
            if (ui::Control* c = mElemList[row + "_icon"]) c->setImage(GetItemImageNameByEntryId(book).image);
            if (ui::Control* c = mElemList[row + "_name"]) c->setTitle(item.get("name").toString());
            WriteRichText(mElemList[row + "_desc"], item.get("description").toString(), "oldlace", "ht_20_lc");
            if (ui::Control* c = mElemList[row + "_cost"]) c->setTitle("");
        }
        // Has to match the branches of onUseSkill: an unlocked skill or a held book leads to the
        // implant question, anything else to the guide for getting the book.
        const bool implant = unlocked || held;
        if (ui::Control* btn = mElemList[button]) {
            btn->setTitle(Localize_cns(implant ? "ADD_SKILL_TO_SLOT" : "HUO_QU"));
            btn->setTitleColor(ui::colorByName(implant ? "lime" : "white"));
        }
    }
    // Without an unlock row the level needed is 0, so the note below stays blank. With 20 needed,
    // a wing of level 12 shows the note and one of level 20 does not.
    const int64_t useLevel = unlock.isTable() ? unlock.get("useLevel").toInteger() : 0;
    if (ui::Control* level = mElemList[row + "_level"]) {
        level->setTitle(info["level"].toInteger() < useLevel ? std::to_string(useLevel) + Localize_cns("SKILL_UNLOCK_INFO") : "");
        level->setVisible(true);
    }
}

void AdvancedSkillListFrame::refreshStrip(const Value& info) {
    // The slots open in order, so this count is enough: with 2 open, slots 3 to 6 show their lock.
    const int64_t opened = info["skillSlot"].toInteger();
    const std::map<int, int64_t> slots = slotsOf(info);
    // Only filled slots are entered again below, and onSkillIconTips and onLongDownInfo take a
    // missing name to mean an empty slot.
    nameToLongDownSkillId.clear();
    for (int i = 1; i <= kSlots; ++i) {
        if (ui::Control* lock = mElemList[stripName("slotLock_", i)]) lock->setVisible(i > opened);
        ui::Control* energy = mElemList[stripName("slotEnergy_", i)];
        // Hidden first for every slot, so one that was emptied, or whose skill has no config row,
        // does not keep its old text.
        if (energy) energy->setVisible(false);
        ui::Control* icon = mElemList[stripName("slotIcon_", i)];
        ui::Control* frame = mElemList[stripName("slotFrame_", i)];
        auto at = slots.find(i);
        if (at == slots.end()) {
            if (icon) icon->setImage("");
            if (frame) frame->setImage("");
            continue;
        }
        if (icon) {
            icon->setImage("skill_" + std::to_string(at->second));
            nameToLongDownSkillId[icon->name()] = at->second;
        }
        if (frame) frame->setImage("zjcb_aoYiKuang");
        if (const Value row = SpiritSkillConfig(at->second); row.isTable() && energy) {
            WriteRichText(energy, row.get("Point").toString() + "#CHI_BANG_NENG_LIANG", "white", "ht_18_cc");
            energy->setVisible(true);
        }
    }
}

// ---- handlers

void AdvancedSkillListFrame::onUseSkill(const Value& args) {
    const ui::Control* btn = ui::controlOf(args["window"]);
    if (!btn) return;
    auto at = nameToSkillId.find(btn->name());
    if (at == nameToSkillId.end()) return;
    const int64_t id = at->second;
    const std::string question = Localize_cns(needsOncePerBattleTips(id) ? "WING_SKILL_SLOT_TIPS2" : "WING_SKILL_SLOT_TIPS1");
    const Value unlock = WingSkillUnlockConfig(id);
    const auto item = wing_skill_rows::unlockItem(unlock);
    // A skill without an unlock item stops here, before the check whether it is unlocked, so no
    // question is asked for it.
    if (!item) return;
    const int64_t book = bookOf(unlock);
    // Tested before the book, so an unlocked skill is implanted by its id with item id 0, even
    // when the bag still holds the book.
    if (wing_skill_rows::isUnlocked(WingSystem::getInstance()->getWingInfo(), id)) {
        asked_ = Implant{0, opWingSkillImplantType::skill, id};
        return MsgSystem::getInstance()->ConfirmDialog(question, this);
    }
    if (ItemSystem::getInstance()->ItemCount(book) > 0) {
        // The request needs the id of the stack in the bag, not the book's entry, so without a
        // stack there is nothing to ask.
        const auto stack = wing_skill_rows::propStackId(book);
        if (!stack) return;
        // Stored before the dialog opens, because DialogCallBack finds out from asked_ what was
        // confirmed.
        asked_ = Implant{*stack, opWingSkillImplantType::item, id};
        return MsgSystem::getInstance()->ConfirmDialog(question, this);
    }
    // Neither unlocked nor held: the player is led to where the book can be got, but only if the
    // unlock row asks for a positive count.
    if (item->second > 0) wing_util::openItemGuide(book, Value::list({"WingsFrame", "AdvancedSkillListFrame"}));
}

void AdvancedSkillListFrame::DialogCallBack(bool result, const Value&) {
    // The question is copied and cleared whatever the answer was, so a refusal leaves nothing
    // behind and one confirmation sends one request.
    const auto implant = asked_;
    asked_.reset();
    if (result && implant) sendWingImplantSkill(implant->itemUId, implant->implantType, implant->skillId);
}

void AdvancedSkillListFrame::onSkillLockTips(const Value&) { stripTip("SKILL_LOCK_TIPS"); }

void AdvancedSkillListFrame::onSkillIconTips(const Value& args) {
    // onLongDownInfo opens this window, so releasing the icon while it is up does not add a second
    // tip.
    if (WngMrg::getInstance()->isVisible("CommonTipsFrame")) return;
    const ui::Control* icon = ui::controlOf(args["window"]);
    // A filled slot hints at the long press that shows the skill's details; an empty one gets the
    // general slot tip.
    stripTip(icon && nameToLongDownSkillId.count(icon->name()) ? "LONG_DOWN_INFO" : "SKILL_SLOT_TIPS");
}

void AdvancedSkillListFrame::onLongDownInfo(const Value& args) {
    ui::Control* icon = ui::controlOf(args["window"]);
    if (!icon || stripSlotOf(args) == 0) return;
    auto at = nameToLongDownSkillId.find(icon->name());
    if (at == nameToLongDownSkillId.end()) return;
    WingSystem* wing = WingSystem::getInstance();
    if (auto* tips = WngMrg::getInstance()->getWindow<CommonTipsFrame>("CommonTipsFrame"))
        tips->showCommonTips(wing->getSkillRefProperty(at->second, "Name").toString(),
                             wing->getSkillRefProperty(at->second, "readme").toString(), icon);
}

void AdvancedSkillListFrame::onReturnBtnClick(const Value&) { slides_.slideOut(); }

// Runs when the slide started by onReturnBtnClick has ended. How the window closes depends on
// whether it has a related parent.
void AdvancedSkillListFrame::onSlideOutEnd() {
    if (getRelateParent()) popShowWnd();
    else hideWnd();
}

}  // namespace rpg
