/*
 * Lists the wing's base and normal skills and lets the player assign them to the skill slots.
 * setSkillPos marks the selection for renewal, and the next onShow copies the record's slots into
 * skillToUse. Use buttons edit that map alone; the result goes to the server in one message when
 * the return button is pressed. Wing and item updates rebuild the rows, and the rebuilt buttons
 * take their picked state from skillToUse, so unsent choices survive. The name maps filled during
 * a rebuild tell the click handlers which skill or item a button stands for.
 */
#include "game/ui/Wing/WingSkillListFrame.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/WingMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Wing/WingSkillRows.h"
#include "game/ui/Wing/WingStage.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr const char* kCommonList = "skillList";
constexpr float kCommonListX = 27, kCommonListY = 100, kCommonListH = 760;

// The wing-skill rows of those types, sorted by `order`.
std::vector<Value> skillsOfTypes(std::initializer_list<int> types) {
    std::vector<Value> out;
    if (const Table* t = GetDataTable("SpiritSkillConfig").tablePtr())
        for (const auto& [id, row] : *t)
            if (std::find(types.begin(), types.end(), row.get("skillType").toInteger()) != types.end()) out.push_back(row);
    return out;
}

// A value that is not a table counts as having no slots filled, so a record without the list
// excludes nothing.
bool inSlots(const Value& slots, int64_t id) {
    if (const Table* t = slots.tablePtr())
        for (const auto& [k, v] : *t)
            if (v.toInteger() == id) return true;
    return false;
}
}  // namespace

WindowDesc WingSkillListFrame::describe() {
    // No controls are declared here: onLoad takes the frame from a template, and the rows are
    // created on each refresh.
    return {.path = "Wing/WingSkillListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void WingSkillListFrame::destory() {
    if (list_) Delete(list_);
    // The null pointer makes a second call do nothing and lets refreshScrollWidget return early
    // once the list is gone.
    list_ = nullptr;
}

// ---- life

void WingSkillListFrame::onLoad() {
    wing_util::loadWingImages();
    // Replaces the element list, so it runs before createControls and createScrollWidget, which
    // work with that list.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("FAIRY_LEARN_SKILL"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &WingSkillListFrame::onReturnBtnClick, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kCommonList, mElemList, ui::Rect::xywh(kCommonListX, kCommonListY, wing_skill_rows::kRowW, kCommonListH));
    slides_.make(mRootFrame, this, &WingSkillListFrame::onSlideOutEnd);
}

void WingSkillListFrame::onUnLoad() {
    slides_.drop();
    destory();
}

void WingSkillListFrame::onShow() {
    RegisterEvent(EventDefine::WING_UPDATE, &WingSkillListFrame::refreshScrollWidget, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &WingSkillListFrame::refreshScrollWidget, this);
    slides_.show();
    // The window's own copy, taken when the hub shows the list (and kept while the item-source guide
    // hides and shows it again): the record changes only through the server's answer.
    if (takeSelection_) takeSelection();
    refreshScrollWidget();
}

void WingSkillListFrame::takeSelection() {
    // Cleared at once so that a later show without setSkillPos keeps the player's unsent choices.
    takeSelection_ = false;
    skillToUse.clear();
    if (const Table* t = WingSystem::getInstance()->getWingInfo()["skillList"].tablePtr())
        for (const auto& [k, v] : *t) {
            const int64_t slot = k.toInteger();
            // Keys outside 1 to kSlots and nil entries are skipped. A free slot is a missing key
            // in skillToUse, which is what onUseSkill searches for.
            if (slot >= 1 && slot <= kSlots && !v.isNil()) skillToUse[static_cast<int>(slot)] = v.toInteger();
        }
}

void WingSkillListFrame::onHide() {
    UnRegisterEvent(EventDefine::WING_UPDATE, &WingSkillListFrame::refreshScrollWidget, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &WingSkillListFrame::refreshScrollWidget, this);
    slides_.hide();
}

void WingSkillListFrame::setSkillPos(int pos) {
    // Takes effect in onUseSkill when no slot is free: this is the slot whose skill is then
    // replaced. Call it before showing the window, since onShow is where the copy is taken.
    skillPos = pos;
    takeSelection_ = true;
}

// ---- the list

void WingSkillListFrame::refreshScrollWidget(const Value&) {
    if (!list_) return;
    const Value info = WingSystem::getInstance()->getWingInfo();
    const Value advanced = info["advancedSkillList"];
    const int64_t level = info["level"].toInteger();
    std::vector<Value> candidates;
    // Skills already in the wing's advancedSkillList are left out of the candidates.
    for (const Value& skill : skillsOfTypes({opWingSkillType::base, opWingSkillType::normal}))
        if (!inSlots(advanced, skill.get("Id").toInteger())) candidates.push_back(skill);
    // Sorting before the split below means that both groups inherit this order. Being stable, it
    // leaves skills with an equal `order` in the sequence in which they were collected.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Value& a, const Value& b) {
        return a.get("order").toNumber() < b.get("order").toNumber();
    });
    std::vector<Value> usable, locked;
    for (const Value& skill : candidates) {
        const int64_t id = skill.get("Id").toInteger();
        const Value unlock = WingSkillUnlockConfig(id);
        const int64_t type = unlock.isTable() ? unlock.get("unLockType").toInteger() : 0;
        // The type is tested first, so the level condition is read just for unlocks by level. At
        // wing level 10 a skill needing 8 is usable and one needing 12 is locked.
        const bool levelReached = type == opWingUnlockType::level && level >= unlock.get("condition").get("level").toInteger();
        if (wing_skill_rows::isUnlocked(info, id) || levelReached) usable.push_back(skill);
        else if (type == opWingUnlockType::level || type == opWingUnlockType::item) locked.push_back(skill);
    }
    std::vector<Value> rows = usable;
    rows.insert(rows.end(), locked.begin(), locked.end());
    // If no skill is usable or has a known unlock type, the candidates are shown as they are
    // instead of an empty list.
    if (rows.empty()) rows = candidates;

    list_->clearItemList();
    // These maps are keyed by the button names of the previous build, so they are emptied together
    // with the rows; leftover entries could tie a reused name to the wrong skill.
    nameToSkillId.clear();
    skillIdToName.clear();
    nameToUnlockItemConfig.clear();
    nameToUnlockItemLevel.clear();
    for (size_t k = 0; k < rows.size(); ++k) {
        // Rows are numbered from 1 while the vector counts from 0. An empty name means there is no
        // row to fill.
        const std::string row = wing_skill_rows::row(*list_, static_cast<int>(k) + 1, mRootFrame, mElemList, this,
                                                     &WingSkillListFrame::onUseSkill, &WingSkillListFrame::onQuickPath);
        if (!row.empty()) refreshItemWindow(row, rows[k], info);
    }
    list_->refreshScroll();
}

void WingSkillListFrame::showUseLook(const std::string& button, bool picked) {
    ui::Control* btn = mElemList[button];
    if (!btn) return;
    // The image doubles as the button's state: onUseSkill compares it with the pressed name to
    // learn whether the skill is picked, so both places must use the same names.
    btn->setImage(picked ? "anNiu13_pressed" : "anNiu13_default");
    btn->setTitle(Localize_cns(picked ? "CANCEL" : "USE"));
}

void WingSkillListFrame::refreshItemWindow(const std::string& row, const Value& skill, const Value& info) {
    const int64_t id = skill.get("Id").toInteger();
    wing_skill_rows::showSkill(mElemList, row, skill);
    // Everything optional starts hidden, and the branches below show just the parts that fit. An
    // early return therefore leaves a row with the skill's description but no button.
    for (const char* part : {"_btn", "_unlockBtn", "_levelLine", "_path", "_level"})
        if (ui::Control* c = mElemList[row + part]) c->setVisible(false);
    const std::string use = row + "_btn", unlockBtn = row + "_unlockBtn";
    nameToSkillId[use] = id;
    skillIdToName[id] = use;
    // Asks the local selection and not the server's record, so a refresh in mid-edit shows the
    // player's own picks.
    const bool picked =
        std::any_of(skillToUse.begin(), skillToUse.end(), [id](const auto& slot) { return slot.second == id; });
    showUseLook(use, picked);
    if (wing_util::isEmptyRecord(info)) return;
    auto show = [&](const std::string& part) {
        if (ui::Control* c = mElemList[row + part]) c->setVisible(true);
    };
    if (wing_skill_rows::isUnlocked(info, id)) return show("_btn");
    const Value unlock = WingSkillUnlockConfig(id);
    const int64_t type = unlock.isTable() ? unlock.get("unLockType").toInteger() : 0;
    if (type == opWingUnlockType::level) {
        const int64_t needed = unlock.get("condition").get("level").toInteger();
        // Repeats the level test of refreshScrollWidget: a skill whose level is reached gets its
        // use button even if isUnlocked does not report it.
        if (info["level"].toInteger() >= needed) return show("_btn");
        if (ui::Control* line = mElemList[row + "_levelLine"])
            line->setTitle(std::to_string(needed) + Localize_cns("SKILL_UNLOCK_INFO"));
        return show("_levelLine");
    }
    const auto item = wing_skill_rows::unlockItem(unlock);
    if (!item) return;
    const int64_t useLevel = unlock.get("useLevel").toInteger();
    nameToUnlockItemConfig[unlockBtn] = *item;
    nameToUnlockItemLevel[unlockBtn] = useLevel;
    if (ui::Control* path = mElemList[row + "_path"]) path->setTitle(unlock.get("info").toString());
    show("_path");
    const int64_t held = ItemSystem::getInstance()->ItemCount(item->first);
    std::string text = unlock.get("title").toString();
    const char* color = "white";
    // With 5 items needed, holding 3 keeps the configured title in white. Holding 5 below the use
    // level shows the notReach text, still white; holding 5 at that level shows the unlock text in
    // yellow.
    if (held >= item->second) {
        text = info["level"].toInteger() < useLevel ? unlock.get("notReach").toString() : Localize_cns("GOD_GEM_CAN_UNLOCK");
        if (info["level"].toInteger() >= useLevel) color = "yellow";
    }
    if (ui::Control* btn = mElemList[unlockBtn]) {
        btn->setTitle(text);
        btn->setTitleColor(ui::colorByName(color));
    }
    show("_unlockBtn");
}

// ---- handlers

void WingSkillListFrame::onUseSkill(const Value& args) {
    const ui::Control* btn = ui::controlOf(args["window"]);
    if (!btn) return;
    auto at = nameToSkillId.find(btn->name());
    if (at == nameToSkillId.end()) return;
    const int64_t id = at->second;
    const bool wasDefault = btn->image() != "anNiu13_pressed";
    showUseLook(btn->name(), wasDefault);
    if (!wasDefault) {
        // Taking a skill back frees its slot without moving the others, so their positions stay as
        // they were.
        for (auto it = skillToUse.begin(); it != skillToUse.end(); ++it)
            if (it->second == id) {
                skillToUse.erase(it);
                break;
            }
        return;
    }
    // The lowest free slot is filled first, whatever skillPos says.
    for (int slot = 1; slot <= kSlots; ++slot)
        if (!skillToUse.count(slot)) {
            skillToUse[slot] = id;
            return;
        }
    if (skillPos < 1 || skillPos > kSlots) return;
    const int64_t displaced = skillToUse[skillPos];
    skillToUse[skillPos] = id;
    // The replaced skill's button goes back to its unpicked look. A skill without a row in this
    // list has no button to reset.
    if (auto row = skillIdToName.find(displaced); row != skillIdToName.end() && displaced != id)
        showUseLook(row->second, false);
}

void WingSkillListFrame::onQuickPath(const Value& args) {
    const ui::Control* btn = ui::controlOf(args["window"]);
    if (!btn) return;
    auto at = nameToUnlockItemConfig.find(btn->name());
    if (at == nameToUnlockItemConfig.end()) return;
    const auto [entry, count] = at->second;
    // The tests run from the first obstacle to the last: too few items opens the guide, too low a
    // wing level gives a tip, and the use request is sent once both are met. The window names go
    // along with the guide call.
    if (ItemSystem::getInstance()->ItemCount(entry) < count)
        return wing_util::openItemGuide(entry, Value::list({"WingsFrame", "WingSkillListFrame"}));
    if (WingSystem::getInstance()->getWingInfo()["level"].toInteger() < nameToUnlockItemLevel[btn->name()])
        return MsgSystem::getInstance()->AddTagTips(Localize_cns("WING_LEVEL_IS_NOT_REACHED"));
    if (const auto stack = wing_skill_rows::propStackId(entry)) ItemSystem::getInstance()->sendItemUse(*stack, count);
}

void WingSkillListFrame::onReturnBtnClick(const Value&) {
    std::vector<int64_t> list;
    // The list has kSlots entries with 0 for a free slot, so position carries meaning: skill 7 in
    // slot 1 and nothing in slot 2 begins 7, 0. It is sent on each return, changed or not.
    for (int slot = 1; slot <= kSlots; ++slot) list.push_back(skillToUse.count(slot) ? skillToUse[slot] : 0);
    sendWingSetSkill(list);
    slides_.slideOut();
}

void WingSkillListFrame::onSlideOutEnd() { popShowWnd(); }

}  // namespace rpg
