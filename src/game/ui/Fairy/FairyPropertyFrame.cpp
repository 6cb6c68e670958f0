/*
 * Builds and runs a popup that shows one fairy's attributes, growth percentages and skill slots.
 * The layout names its controls through small helpers, and the loading and drawing code finds them
 * again through the same helpers. The shared state is fairyId, which has to be set before the
 * window shows, because onShow draws from it at once. The record itself is fetched from
 * FairySystem at each refresh and tap, and FAIRY_UPDATE repeats the refresh while the window is
 * shown.
 */
#include "game/ui/Fairy/FairyPropertyFrame.h"

#include <cmath>

#include "core/NumberText.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/FairySystem.h"
#include "game/ui/Common/WndsMap.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Fairy/FairyAids.h"
#include "game/ui/Fairy/FairySkillListFrame.h"
#include "game/ui/Common/EquipUpgradeAids.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kSheetW = 640, kSheetH = 720;
// The table is four rows plus 20 high: rows start at y 10, so the fourth ends at 10 + 4 * 50 = 210
// of 220. A fifth row would end at 260, below the panel.
constexpr float kSheetRowH = 50, kSheetTableW = 560;
const char* const kCaptionColor = "darksalmon";
const char* const kCaptionFont = "ht_24_lc";

// The number in the name carries data: onUseSkill reads the slot back out of it, so no other
// number may come before it.
std::string slotName(int slot) { return "skillIcon_" + std::to_string(slot); }
std::string captionName(const char* key) { return std::string("caption_") + key; }
std::string valueName(const char* key) { return std::string("value_") + key; }
}  // namespace

WindowDesc FairyPropertyFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::ScrollWidget, .name = "tableArea", .x = 40, .y = 90, .w = kSheetTableW, .h = 4 * kSheetRowH + 20},
        {.index_type = T::Label, .name = "tablePanel", .parent = "tableArea", .x = 0, .y = 0, .w = kSheetTableW, .h = 4 * kSheetRowH + 20,
         .scale_image = "tips_xinXiDi03"},
    };
    float y = 10;
    for (const fairy_util::Attribute& a : fairy_util::kAttributes) {
        for (const auto& [key, x] : {std::pair{a.nameKey, 10.f}, std::pair{a.growKey, 280.f}}) {
            c.push_back({.index_type = T::RichDisplayer, .name = captionName(key), .parent = "tablePanel", .x = x, .y = y,
                         .w = 270, .h = kSheetRowH, .font = kCaptionFont, .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER});
            // The value starts on top of its caption; showFairyInfo moves it to the right once the
            // caption's drawn width is known.
            c.push_back({.index_type = T::Label, .name = valueName(key), .parent = "tablePanel", .x = x, .y = y, .w = 120,
                         .h = kSheetRowH, .font = "ht_24_lc", .color = "navajowhite"});
        }
        y += kSheetRowH;
    }
    c.push_back({.index_type = T::RichDisplayer, .name = "levelTips", .x = 40, .y = 330, .w = kSheetTableW, .h = 34,
                 .font = "ht_18_lc_stroke_ublack", .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER});
    c.push_back({.index_type = T::Label, .name = "skillBand", .x = 40, .y = 380, .w = kSheetTableW, .h = 200, .scale_image = "tips_xinXiDi03"});
    c.push_back({.index_type = T::Label, .name = "skillTitle", .parent = "skillBand", .x = 0, .y = 10, .w = kSheetTableW, .h = 36,
                 .titleKey = "JINENG", .font = "ht_24_cc", .color = "navajowhite"});
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        // Slots are 108 apart and 96 wide, so slot 5 starts at 20 + 4 * 108 = 452 and ends at 548,
        // inside the 560 wide band. The button is inset by 4 on every side of its frame.
        const float x = 20 + static_cast<float>(slot - 1) * 108;
        c.push_back({.index_type = T::Label, .name = slotName(slot) + "_frame", .parent = "skillBand", .x = x, .y = 70, .w = 96, .h = 96,
                     .image = "kuang04"});
        c.push_back({.index_type = T::Button, .name = slotName(slot), .parent = "skillBand", .x = x + 4, .y = 74, .w = 88, .h = 88,
                     .image = "jiaHao", .event_name = ui::UiEvent::MouseUp, .fun_index = &FairyPropertyFrame::onUseSkill});
    }
    return {.path = "Fairy/FairyPropertyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// ---- life

void FairyPropertyFrame::onLoad() {
    // The assignment replaces the whole element map, so it has to come before createControls and
    // the lookups by name below.
    mElemList = fairy_util::dressPopup(mRootFrame, kSheetW, kSheetH, "NENGLIXIANGQING", &FairyPropertyFrame::onReturn, this);
    createControls();
    // The captions do not depend on the fairy, so they are written once; their drawn width then
    // places the values at each refresh.
    for (const fairy_util::Attribute& a : fairy_util::kAttributes)
        for (const char* key : {a.nameKey, a.growKey})
            equip_upgrade::writeRich(mElemList[captionName(key)], Localize_cns(key), kCaptionColor, kCaptionFont);
    equip_upgrade::writeRich(mElemList["levelTips"], "#GANTANHAO" + Localize_cns("FAIRY_LEVEL_TIPS3"), "linen",
                             "ht_18_lc_stroke_ublack");
    slides_.make(mRootFrame, this, &FairyPropertyFrame::onSlideOutEnd);
}

void FairyPropertyFrame::onUnLoad() { slides_.drop(); }

void FairyPropertyFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::FAIRY_UPDATE, &FairyPropertyFrame::refreshFrame, this);
    slides_.show(MODAL_GROUP_ID::SKILL_TIPS);
    refreshFrame();
}

void FairyPropertyFrame::onHide() {
    // Mirrors the registration in onShow with the same handler and object, so a hidden window is
    // no longer redrawn.
    UnRegisterEvent(EventDefine::FAIRY_UPDATE, &FairyPropertyFrame::refreshFrame, this);
    slides_.hide();
    BaseWnd::onHide();
}

void FairyPropertyFrame::showFairyPropertyFrame(const Value& id) {
    // The id goes in first, since showing the window runs refreshFrame, which draws nothing while
    // the id is nil.
    setFairyId(id);
    showWnd();
}

void FairyPropertyFrame::onCloseFrame() { hideWnd(); }
// Starts the slide only; the window is left in onSlideOutEnd, the callback handed to slides_.make.
// onCloseFrame hides it without a slide.
void FairyPropertyFrame::onReturn(const Value&) { slides_.slideOut(); }
void FairyPropertyFrame::onSlideOutEnd() { popShowWnd(); }

// ---- refresh

void FairyPropertyFrame::refreshFrame(const Value&) {
    // Both early returns leave whatever was drawn last on the screen.
    if (fairyId.isNil()) {
        Log::Error("FairyPropertyFrame.refreshFrame fairyId is not Exist");
        return;
    }
    const Value record = FairySystem::getInstance()->getFairyInfo(fairyId);
    if (!record.isTable()) {
        Log::Error("FairyPropertyFrame.refreshFrame fairyInfo is not Exist");
        return;
    }
    showFairyInfo(record);
    const Value skills = record.get("skillList");
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        ui::Control* icon = mElemList[slotName(slot)];
        if (!icon) continue;
        const int64_t skill = skills.get(slot).toInteger();
        // A slot that reads 0 gets the picture describe starts with; skill 1203 would get
        // "skill_1203".
        icon->setImage(skill == 0 ? "jiaHao" : "skill_" + std::to_string(skill));
    }
}

// Each value stands right after its caption's drawn width.
void FairyPropertyFrame::showFairyInfo(const Value& record) {
    auto place = [&](const char* key, const std::string& text) {
        ui::Control* value = mElemList[valueName(key)];
        auto* caption = elem<ui::RichDisplayer>(captionName(key));
        if (!value) return;
        value->setTitle(text);
        if (caption) value->setPos(caption->x() + caption->layoutWidth(), caption->y());
    };
    for (const fairy_util::Attribute& a : fairy_util::kAttributes) {
        // A growth of 1.237 becomes 1.24 here and "124%" below. llround matters there: 0.29 * 100
        // is slightly under 29 in a double, and a bare cast would print 28.
        const double ratio = std::round(fairy_util::growValue(record, a.field) * 100) / 100;
        place(a.growKey, std::to_string(static_cast<int64_t>(std::llround(ratio * 100))) + "%");
        place(a.nameKey, realToText(record.get(a.valueField).toNumber()));
    }
}

// ---- taps

void FairyPropertyFrame::onUseSkill(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const std::optional<int> slot = tapped ? fairy_util::firstNumber(tapped->name()) : std::nullopt;
    if (!slot) return;
    const Value record = FairySystem::getInstance()->getFairyInfo(fairyId);
    if (!record.isTable()) return;
    auto* list = WngMrg::getInstance()->getWindow<FairySkillListFrame>("FairySkillListFrame");
    if (!list) return;
    // Slot and fairy are handed over before the push, so they are in place when the skill list
    // shows.
    list->setSkillPos(*slot);
    list->setFairyId(record.get("id"));
    pushShowWnd("FairySkillListFrame");
}

}  // namespace rpg
