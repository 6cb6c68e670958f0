/*
 * Lists the rows of FairySkillConfig for one fairy and turns a tap on a row's button into a
 * request to fill or empty a skill slot. The fairy and the target slot come in through setters
 * that draw nothing themselves, so they have to be set before the show that should use them. A tap
 * changes no local state: it only sends the request, and the rows are rebuilt from the FairySystem
 * record whenever FAIRY_UPDATE fires while the window is shown. The scroll list lives from load to
 * unload, and the map from button name to skill id is refilled on each rebuild.
 */
#include "game/ui/Fairy/FairySkillListFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/FairyMessages.h"
#include "game/logic/systems/FairySystem.h"
#include "game/ui/Fairy/FairyAids.h"
#include "game/ui/Fairy/FairyPropertyFrame.h"
#include "game/ui/Common/EquipUpgradeAids.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kSkillListW = 640, kSkillListH = 900;
constexpr const char* kSkillList = "skillList";

// The slot (1 to 5) in which the record holds the skill, 0 when none does.
int slotOf(const Value& record, int64_t skill) {
    // Slots are keyed from 1, which leaves 0 free to mean "not held". The test for a zero skill
    // keeps an id of 0 from matching a slot that reads as 0.
    const Value slots = record.get("skillList");
    for (int slot = 1; slot <= FairyPropertyFrame::kSkillSlots; ++slot)
        if (skill != 0 && slots.get(slot).toInteger() == skill) return slot;
    return 0;
}
}  // namespace

WindowDesc FairySkillListFrame::describe() {
    return {.path = "Fairy/FairySkillListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .madeInCode = {kSkillList}};
}

// Repeats the list cleanup of onUnLoad. Both null the pointer after deleting, so whichever runs
// second finds nothing to delete.
void FairySkillListFrame::destory() {
    if (list_) Delete(list_);
    list_ = nullptr;
}

// ---- life

void FairySkillListFrame::onLoad() {
    mElemList = fairy_util::dressPopup(mRootFrame, kSkillListW, kSkillListH, "FAIRY_LEARN_SKILL", &FairySkillListFrame::onReturn, this,
                                         false);
    // The list is attached by the name "skillList" through mElemList, so the controls are made
    // before the scroll widget that refers to them.
    createControls();
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kSkillList, mElemList, ui::Rect::xywh(27, 80, kRowW, kSkillListH - 190));
    slides_.make(mRootFrame, this, &FairySkillListFrame::onSlideOutEnd);
}

void FairySkillListFrame::onUnLoad() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
    useButtons.clear();
}

// The event is heard only between show and hide, so changes made meanwhile are picked up by the
// full rebuild at the end of this method.
void FairySkillListFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::FAIRY_UPDATE, &FairySkillListFrame::refreshScrollWidget, this);
    slides_.show();
    refreshScrollWidget();
}

void FairySkillListFrame::onHide() {
    UnRegisterEvent(EventDefine::FAIRY_UPDATE, &FairySkillListFrame::refreshScrollWidget, this);
    slides_.hide();
    BaseWnd::onHide();
}

void FairySkillListFrame::onCloseFrame() { hideWnd(); }
// Closing by the return button takes two steps: the slide-out starts here, and its end calls
// onSlideOutEnd, which removes the window. onCloseFrame skips the slide.
void FairySkillListFrame::onReturn(const Value&) { slides_.slideOut(); }
void FairySkillListFrame::onSlideOutEnd() { popShowWnd(); }

void FairySkillListFrame::refreshFrame() {
    if (!list_) return;
    list_->clearItemList();
    list_->refreshScroll(true);
}

// ---- the list

void FairySkillListFrame::refreshScrollWidget(const Value&) {
    if (!list_) return;
    list_->clearItemList();
    skillList.clear();
    useButtons.clear();
    // The sort below works on a separate vector, so the order of the config table itself is left
    // alone.
    const Value copy = table_util::shallowCopy(GetDataTable("FairySkillConfig"));
    if (const Table* rows = copy.tablePtr())
        for (const auto& [key, row] : *rows)
            if (row.isTable()) skillList.push_back(row);
    // Ascending by unlock level. Being stable, the sort leaves skills with the same limit in the
    // order the table gave them.
    std::stable_sort(skillList.begin(), skillList.end(),
                     [](const Value& a, const Value& b) { return a.get("limit").toNumber() < b.get("limit").toNumber(); });
    const Value record = FairySystem::getInstance()->getFairyInfo(fairyId);
    for (size_t k = 0; k < skillList.size(); ++k) {
        auto [row, made] = list_->getItemWindow(static_cast<int>(k) + 1, kRowW, kRowH);
        if (!row) continue;
        // Child controls are created only for a row window that is new. A recycled one already has
        // children under the same names and just gets fresh contents below.
        if (made) {
            const std::string n = row->name();
            ui_util::CreateElem(
                {
                    {.index_type = T::Label, .name = n + "bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "wuPinhengTiao"},
                    {.index_type = T::Label, .name = n + "frame", .x = 20, .y = 20, .w = 96, .h = 96, .image = "kuang04"},
                    {.index_type = T::Label, .name = n + "icon", .x = 24, .y = 24, .w = 88, .h = 88},
                    {.index_type = T::Label, .name = n + "name", .x = 130, .y = 12, .w = 280, .h = 34, .font = "ht_24_lc",
                     .color = "navajowhite"},
                    {.index_type = T::RichDisplayer, .name = n + "info", .x = 130, .y = 50, .w = 280, .h = 76,
                     .font = "ht_20_cc"},
                    {.index_type = T::Label, .name = n + "unlock", .x = 420, .y = 48, .w = 150, .h = 40, .font = "ht_22_cc",
                     .color = "red"},
                    {.index_type = T::Button, .name = n + "useSkill", .x = 425, .y = 33, .w = 140, .h = 70, .titleKey = "USE",
                     .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                     .event_name = ui::UiEvent::MouseUp, .fun_index = &FairySkillListFrame::onUseSkill},
                },
                mRootFrame, mElemList, this, row);
        }
        refreshItemWindow(row, skillList[k], record);
    }
    list_->refreshScroll(true);
}

void FairySkillListFrame::refreshItemWindow(ui::Control* row, const Value& skill, const Value& record) {
    const std::string n = row->name();
    const int64_t id = skill.get("skillId").toInteger();
    if (ui::Control* name = mElemList[n + "name"]) name->setTitle(skill.get("name").toString());
    if (ui::Control* icon = mElemList[n + "icon"]) icon->setImage("skill_" + skill.get("icon").toString());
    equip_upgrade::writeRich(mElemList[n + "info"], skill.get("info").toString(), "ublack", "ht_20_cc");
    ui::Control* unlock = mElemList[n + "unlock"];
    ui::Control* use = mElemList[n + "useSkill"];
    if (unlock) unlock->setTitle(skill.get("limit").toString() + Localize_cns("SKILL_UNLOCK_INFO"));
    // The tap handler receives only the control, so the skill id is filed under the button's full
    // name, row prefix included.
    useButtons[n + "useSkill"] = id;
    // Both are hidden first because a recycled row may still show the state of another skill.
    // Without a fairy record neither comes back.
    if (unlock) unlock->setVisible(false);
    if (use) use->setVisible(false);
    if (!record.isTable()) return;
    // The limit itself is enough: with a limit of 20, level 20 shows the button and level 19 shows
    // the red unlock text.
    if (record.get("level").toNumber() >= skill.get("limit").toNumber()) {
        if (use) {
            use->setVisible(true);
            use->setTitle(Localize_cns(slotOf(record, id) ? "CANSEL_USE_SKILL" : "USE"));
        }
    } else if (unlock) {
        unlock->setVisible(true);
    }
}

// ---- taps

void FairySkillListFrame::onUseSkill(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    auto it = useButtons.find(tapped->name());
    if (it == useButtons.end()) return;
    const Value record = FairySystem::getInstance()->getFairyInfo(fairyId);
    if (!record.isTable()) return;
    int pos = skillPos;
    int64_t skill = it->second;
    // One button does both jobs. With skillPos 1, tapping skill 7 while slot 3 holds it sends slot
    // 3 with skill 0, which empties that slot; if no slot holds it, slot 1 with skill 7 is sent.
    if (const int held = slotOf(record, skill)) {
        pos = held;
        skill = 0;
    }
    sendFairySetSkill(record.get("entryId").toInteger(), pos, skill);
}

}  // namespace rpg
