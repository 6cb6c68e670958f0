/*
 * Runs the wing hub: a model stage with looks to slide through, the panels that wear, unlock or
 * activate the shown look, the levelling panel and two skill rows. `describe` names the controls,
 * and the refreshes and handlers find them again by those names. `refreshFrame` carries the game
 * data to the screen; it runs on show, after a slide and on three update events. Taps send
 * requests or open other windows and do not write the wing record. The sorted `wingsList` and the
 * 1-based `selectedFairyIndex` are shared by the stage, the panels and the slides.
 */
#include "game/ui/Wing/WingsFrame.h"

#include <algorithm>
#include <cctype>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/WingMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/CommonTipsFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Wing/WingSkillListFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

constexpr float kW = 640, kH = 800, kContentH = 852;
// The model stage's centre view, where both slide frames start.
constexpr float kViewX = 180, kViewY = 170, kViewW = 280, kViewH = 214;
constexpr float kSlot = 88, kSlotGap = 40;
constexpr float kAdvSlot = kSlot * 0.9f, kAdvGap = 11;
constexpr float kRowY = 608, kRowH = 94;
// These counts drive the layout, the refresh loops and the range checks of the handlers. `slotOf`
// reads a single digit, so neither count can go above 9 without changing it.
constexpr int kCommonSlots = 4, kAdvancedSlots = 6;
constexpr float kBarW = 591, kBarH = 20;
constexpr const char* kContent = "contentWnd";
constexpr const char* kFeed = "feedPanel";
constexpr const char* kActive = "activePanel";
constexpr const char* kUnlock = "unlockPanel";
constexpr const char* kLock = "lockPanel";
// The slide frames' children take these names plus "_view" and "_shadow". `releaseActors` and
// `startSlide` spell the viewer names out in full, so a rename here has to be made there too.
constexpr const char* kLeftFrame = "fairyInLeftFrame";
constexpr const char* kRightFrame = "fairyInRightFrame";

const XmlStyle kCostStyle{.default_color = "oldlace", .defalut_font = "ht_20_cc", .no_change_font = true};
const XmlStyle kEnergyStyle{.default_color = "white", .defalut_font = "ht_24_cc", .no_change_font = false};
const XmlStyle kRuleStyle{.default_color = "ublack", .defalut_font = "ht_20_lc"};
const XmlStyle kCaptionStyle{.default_color = "white", .defalut_font = "ht_22_cc_stroke", .no_change_font = true};

// The counterpart of `slotOf`: "skillIcon_" and 3 give "skillIcon_3", and `slotOf` turns that name
// back into 3.
std::string slotName(const char* prefix, int slot) { return prefix + std::to_string(slot); }

// The slot number at the end of a slot control's name, 0 for another name.
int slotOf(const Value& args, const char* prefix) {
    const ui::Control* c = ui::controlOf(args["window"]);
    if (!c) return 0;
    const std::string& name = c->name();
    const std::string p(prefix);
    // The length test also ensures that at least one character follows the prefix, which the read
    // of `digits[0]` below relies on.
    if (name.size() <= p.size() || name.compare(0, p.size(), p) != 0) return 0;
    const std::string digits = name.substr(p.size());
    // Exactly one digit is accepted: "skillIcon_4" gives 4, while "skillIcon_12" and "skillIcon_x"
    // give 0. Callers treat 0 as no slot.
    if (digits.size() > 1 || !std::isdigit(static_cast<unsigned char>(digits[0]))) return 0;
    return digits[0] - '0';
}

void tip(const char* key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }

// Clearing first makes the new text replace the old; without it each refresh would add another
// copy. The cast turns a null control, or one of another type, into a plain return.
void writeRich(ui::Control* control, const std::string& text, const XmlStyle& style) {
    auto* box = dynamic_cast<ui::RichDisplayer*>(control);
    if (!box) return;
    box->clear();
    box->addText(XmlConverter::parseText(text, style));
}

// Both frames start at the place and size of the centre view, so a look that slides in ends where
// the centre view then shows it. They begin hidden, and `startSlide` makes them visible.
std::vector<ElemInfo> slideFrame(const char* frame) {
    const std::string f(frame);
    return {
        {.index_type = T::Window, .name = f, .parent = kContent, .x = kViewX, .y = kViewY, .w = kViewW, .h = kViewH, .visible = false, .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = f + "_shadow", .parent = f, .x = 40, .y = kViewH - 50, .w = 200, .h = 50, .image = "buXiaYinYing", .touchPassThrough = true},
        {.index_type = T::ActorViewer, .name = f + "_view", .parent = f, .x = 0, .y = 0, .w = kViewW, .h = kViewH, .touchPassThrough = true},
    };
}

// The item cell of a panel: its frame (tapped), the icon over it and the count beside it.
std::vector<ElemInfo> itemCell(const char* panel, const std::string& name, float x, float y, EventHandler onTap) {
    // The icon lets touches through, so a tap on it still reaches the frame button and its
    // handler. `showItemNeed` is later given the controls named with "_icon" and "_count".
    return {
        {.index_type = T::Button, .name = name, .parent = panel, .x = x, .y = y, .w = 80, .h = 80, .image = "kuang_1", .event_name = E::MouseUp, .fun_index = std::move(onTap)},
        {.index_type = T::Label, .name = name + "_icon", .parent = name, .x = 4, .y = 4, .w = 72, .h = 72, .touchPassThrough = true},
        {.index_type = T::Label, .name = name + "_count", .parent = panel, .x = x + 86, .y = y + 50, .w = 130, .h = 30, .font = "ht_22_lc_stroke", .color = "white", .touchPassThrough = true},
    };
}

void append(std::vector<ElemInfo>& to, std::vector<ElemInfo> more) {
    for (ElemInfo& e : more) to.push_back(std::move(e));
}
}  // namespace

// Builds the control list in drawing order: a later control lies above an earlier one at the same
// place, and several taps depend on that. Parents are listed before their children. Panels that
// depend on the wing's state start hidden and are shown by `refreshFrame`.
WindowDesc WingsFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = kContent, .x = 0, .y = 0, .w = kW, .h = kContentH, .overflow = true},
        // The model stage.
        {.index_type = T::Label, .name = "stageBg", .parent = kContent, .x = 0, .y = 80, .w = kW, .h = 320, .image = "buXiaDiTu"},
        {.index_type = T::Label, .name = "centreShadow", .parent = kContent, .x = kViewX + 40, .y = kViewY + kViewH - 50, .w = 200, .h = 50, .image = "buXiaYinYing", .touchPassThrough = true},
        {.index_type = T::ActorViewer, .name = "centreView", .parent = kContent, .x = kViewX, .y = kViewY, .w = kViewW, .h = kViewH, .touchPassThrough = true},
    };
    append(c, slideFrame(kLeftFrame));
    append(c, slideFrame(kRightFrame));
    append(c, {
        {.index_type = T::Button, .name = "propertyBtn", .parent = kContent, .x = 20, .y = 330, .w = 110, .h = 60, .image = "anNiu_shengJi", .event_name = E::MouseUp, .fun_index = &WingsFrame::onClickProperty},
        {.index_type = T::RichDisplayer, .name = "propertyText", .parent = kContent, .x = 20, .y = 330, .w = 110, .h = 60, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
        {.index_type = T::Button, .name = "previewBtn", .parent = kContent, .x = 510, .y = 330, .w = 110, .h = 60, .title = "    " + Localize_cns("PREVIEW"), .font = "ht_22_cc_stroke", .color = "white", .event_name = E::MouseUp, .fun_index = &WingsFrame::onClickPreview},
        {.index_type = T::Button, .name = "wearBtn", .parent = kContent, .x = 260, .y = 346, .w = 120, .h = 44, .titleKey = "DRESS_IN_WING", .font = "ht_22_cc_stroke", .color = "white", .image = "tongYong_yuanbt1", .event_name = E::MouseUp, .fun_index = &WingsFrame::setFollowHero, .visible = false},
        // The look locked by the wing's level.
        {.index_type = T::Window, .name = kLock, .parent = kContent, .x = 170, .y = 346, .w = 300, .h = 44, .scale_image = "jingJiHeiDi02", .layer = ui::Layer::Top, .visible = false},
        {.index_type = T::Label, .name = "lockIcon", .parent = kLock, .x = 8, .y = 6, .w = 32, .h = 32, .image = "suo02"},
        {.index_type = T::Label, .name = "lockText", .parent = kLock, .x = 44, .y = 0, .w = 250, .h = 44, .font = "ht_22_lc_stroke", .color = "white"},
        // The activation panel, while the wing is not active.
        {.index_type = T::Window, .name = kActive, .parent = kContent, .x = 40, .y = 248, .w = 560, .h = 150, .scale_image = "zjcb_bg10", .visible = false},
        {.index_type = T::Label, .name = "activeTag", .parent = kActive, .x = 20, .y = 8, .w = 240, .h = 30, .titleKey = "ACTIVE_MODEL_NEED_PROP", .font = "ht_22_lc_stroke", .color = "navajowhite"},
    });
    // The cell's name is the base for "activeItemCell_icon" and "activeItemCell_count", which
    // `refreshFrame` fills.
    append(c, itemCell(kActive, "activeItemCell", 20, 40, &WingsFrame::onActiveItemClick));
    append(c, {
        {.index_type = T::Button, .name = "activeBtn", .parent = kActive, .x = 390, .y = 50, .w = 150, .h = 60, .titleKey = "ACTIVATE", .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu13_default", .event_name = E::MouseUp, .fun_index = &WingsFrame::onActivate},
        {.index_type = T::Label, .name = "activeNoteIcon", .parent = kActive, .x = 20, .y = 124, .w = 22, .h = 22, .image = "tanHao"},
        {.index_type = T::Label, .name = "activeNote", .parent = kActive, .x = 48, .y = 120, .w = 500, .h = 30, .titleKey = "VIP_TIPS", .font = "ht_20_lc", .color = "oldlace"},
        // The unlock panel of a look bound to an item.
        {.index_type = T::Window, .name = kUnlock, .parent = kContent, .x = 40, .y = 278, .w = 560, .h = 120, .scale_image = "zjcb_bg10", .visible = false},
        {.index_type = T::Label, .name = "unlockTag", .parent = kUnlock, .x = 20, .y = 8, .w = 240, .h = 30, .titleKey = "ACTIVE_MODEL_NEED_PROP", .font = "ht_22_lc_stroke", .color = "navajowhite"},
    });
    append(c, itemCell(kUnlock, "unlockItemCell", 20, 36, &WingsFrame::onUnLockItemIconClick));
    append(c, {
        {.index_type = T::Button, .name = "unlockBtn", .parent = kUnlock, .x = 390, .y = 40, .w = 150, .h = 60, .titleKey = "UNLOCK", .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu13_default", .event_name = E::MouseUp, .fun_index = &WingsFrame::onUnlockWing},
        // Below the stage.
        {.index_type = T::Label, .name = "shade", .parent = kContent, .x = 0, .y = 398, .w = kW, .h = kContentH - 398, .scale_image = "tongYong_zheGai"},
        {.index_type = T::Label, .name = "levelPanelBg", .parent = kContent, .x = 5, .y = 400, .w = 630, .h = 164, .scale_image = "tongYong_bg4"},
        {.index_type = T::Label, .name = "skillPanelBg", .parent = kContent, .x = 5, .y = 564, .w = 630, .h = 138, .scale_image = "tongYong_bg3"},
        {.index_type = T::Label, .name = "rulePanelBg", .parent = kContent, .x = 5, .y = 702, .w = 630, .h = 96, .scale_image = "tongYong_bg5"},
        // Levelling.
        {.index_type = T::Label, .name = "levelBg", .parent = kContent, .x = 10, .y = 402, .w = 620, .h = 36, .scale_image = "zjcb_bg1"},
        {.index_type = T::Label, .name = "gradeLabel", .parent = kContent, .x = 20, .y = 402, .w = 300, .h = 36, .font = "ht_24_lc_stroke", .color = "white"},
        {.index_type = T::Label, .name = "maxLevelText", .parent = kContent, .x = 0, .y = 470, .w = kW, .h = 40, .titleKey = "WING_REACH_MAX_LEVEL", .font = "ht_26_cc_stroke", .color = "navajowhite", .visible = false},
        {.index_type = T::Window, .name = kFeed, .parent = kContent, .x = 10, .y = 436, .w = 620, .h = 128},
        {.index_type = T::Label, .name = "feedTag", .parent = kFeed, .x = 10, .y = 0, .w = 240, .h = 26, .titleKey = "ACTIVE_MODEL_NEED_PROP", .font = "ht_20_lc", .color = "navajowhite"},
    });
    append(c, {
        {.index_type = T::Button, .name = "materialCell", .parent = kFeed, .x = 10, .y = 26, .w = 72, .h = 72, .image = "kuang_1", .event_name = E::MouseUp, .fun_index = &WingsFrame::onItemIconClick},
        {.index_type = T::Label, .name = "materialIcon", .parent = "materialCell", .x = 4, .y = 4, .w = 64, .h = 64, .touchPassThrough = true},
        {.index_type = T::Label, .name = "materialCount", .parent = kFeed, .x = 90, .y = 66, .w = 120, .h = 28, .font = "ht_22_lc_stroke", .color = "white"},
        {.index_type = T::Button, .name = "feedBtn", .parent = kFeed, .x = 300, .y = 32, .w = 140, .h = 56, .titleKey = "WING_UPDATE", .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &WingsFrame::onWingUpdate},
        {.index_type = T::Button, .name = "feedAllBtn", .parent = kFeed, .x = 460, .y = 32, .w = 140, .h = 56, .titleKey = "ONE_KEY_WING_UPDATE", .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &WingsFrame::onOneKeyWingUpdate},
        {.index_type = T::Label, .name = "blessBarBg", .parent = kFeed, .x = 14, .y = 106, .w = kBarW, .h = kBarH, .image = "zjcb_loading1_bg"},
        {.index_type = T::ImageBox, .name = "blessBar", .parent = kFeed, .x = 14, .y = 106, .w = kBarW, .h = kBarH},
        {.index_type = T::Label, .name = "blessTitle", .parent = kFeed, .x = 14, .y = 104, .w = 100, .h = 24, .titleKey = "BLESS_VALUE", .font = "ht_20_cc", .color = "white", .image = "zjcb_bg2"},
        {.index_type = T::Label, .name = "blessValue", .parent = kFeed, .x = 230, .y = 104, .w = 160, .h = 24, .font = "ht_20_cc_stroke", .color = "white"},
        // Skills.
        {.index_type = T::Tab, .name = "skillTab", .parent = kContent, .x = 20, .y = 566, .w = 290, .h = 44, .layer = ui::Layer::Top},
        {.index_type = T::CheckBox, .name = "commonTab", .parent = "skillTab", .x = 0, .y = 0, .w = 140, .h = 44, .titleKey = "COMMON_SKILL", .font = "ht_22_cc_stroke", .color = "white", .image = "rank_title", .event_name = E::MouseUp, .fun_index = &WingsFrame::onClickCommonTab, .checkMode = true},
        {.index_type = T::CheckBox, .name = "advancedTab", .parent = "skillTab", .x = 150, .y = 0, .w = 140, .h = 44, .titleKey = "ADVANCED_SKILL", .font = "ht_22_cc_stroke", .color = "white", .image = "rank_title", .event_name = E::MouseUp, .fun_index = &WingsFrame::onClickAdvancedTab, .checkMode = true},
        {.index_type = T::Button, .name = "booksBtn", .parent = kContent, .x = 460, .y = 564, .w = 160, .h = 50, .title = "    " + Localize_cns("WHERE_ARE_MY_BOOKS"), .font = "ht_22_cc_stroke", .color = "white", .image = "zjcb_bt4", .event_name = E::MouseUp, .fun_index = &WingsFrame::onClickBooks},
        {.index_type = T::Window, .name = "commonRow", .parent = kContent, .x = 0, .y = kRowY, .w = kW, .h = kRowH},
        {.index_type = T::Window, .name = "advancedRow", .parent = kContent, .x = 0, .y = kRowY, .w = kW, .h = kRowH, .visible = false},
    });
    // Centres the common row: four slots of 88 and three gaps of 40 take 472 of the 640, which
    // leaves 84 on each side. The slots then start at 84, 212, 340 and 468.
    const float commonX = (kW - (kCommonSlots * kSlot + (kCommonSlots - 1) * kSlotGap)) / 2;
    for (int i = 1; i <= kCommonSlots; ++i) {
        const float x = commonX + (i - 1) * (kSlot + kSlotGap), y = 2;
        const std::string icon = slotName("skillIcon_", i), tag = slotName("skillCost_", i);
        // The cost text is a child of its tag, so hiding the tag is enough to hide both.
        append(c, {
            {.index_type = T::Label, .name = slotName("skillFrame_", i), .parent = "commonRow", .x = x, .y = y, .w = kSlot, .h = kSlot, .image = "kuang03"},
            {.index_type = T::Button, .name = icon, .parent = "commonRow", .x = x + 6, .y = y + 6, .w = kSlot - 12, .h = kSlot - 12, .image = "jiaHao", .event_name = E::MouseUp, .fun_index = &WingsFrame::onClickSkillIcon},
            {.index_type = T::Label, .name = tag, .parent = "commonRow", .x = x + 8, .y = y + kSlot - 26, .w = kSlot - 16, .h = 24, .scale_image = "changDuDiTiao3", .visible = false, .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = tag + "_text", .parent = tag, .x = 0, .y = 0, .w = kSlot - 16, .h = 24, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
        });
    }
    for (int i = 1; i <= kAdvancedSlots; ++i) {
        // A slot is 79.2 wide and the next starts 90.2 further on, so the sixth runs from 461 to
        // 540.2 and ends before the add button at 556.
        const float x = 10 + (i - 1) * (kAdvSlot + kAdvGap), y = 6;
        const std::string icon = slotName("advancedSkillIcon_", i), tag = slotName("advancedSkillCost_", i);
        // The lock button comes last and covers the whole slot. While it is visible it takes the
        // tap, so `onClickLock` answers for a locked slot instead of `onClickAdvancedIcon`.
        append(c, {
            {.index_type = T::Label, .name = slotName("advancedSkillFrame_", i), .parent = "advancedRow", .x = x, .y = y, .w = kAdvSlot, .h = kAdvSlot, .image = "tongYong_kuang1"},
            {.index_type = T::Button, .name = icon, .parent = "advancedRow", .x = x + 5, .y = y + 5, .w = kAdvSlot - 10, .h = kAdvSlot - 10, .event_name = E::MouseUp, .fun_index = &WingsFrame::onClickAdvancedIcon, .more_events = {{E::LongDown, &WingsFrame::onLongDownAdvancedIcon}}},
            {.index_type = T::Label, .name = slotName("advancedSkillOuter_", i), .parent = "advancedRow", .x = x, .y = y, .w = kAdvSlot, .h = kAdvSlot, .touchPassThrough = true},
            {.index_type = T::ActorViewer, .name = slotName("advancedEffectView_", i), .parent = "advancedRow", .x = x, .y = y, .w = kAdvSlot, .h = kAdvSlot, .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = tag, .parent = "advancedRow", .x = x + 6, .y = y + kAdvSlot - 24, .w = kAdvSlot - 12, .h = 22, .scale_image = "changDuDiTiao3", .visible = false, .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = tag + "_text", .parent = tag, .x = 0, .y = 0, .w = kAdvSlot - 12, .h = 22, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
            {.index_type = T::Button, .name = slotName("advancedSkillLock_", i), .parent = "advancedRow", .x = x, .y = y, .w = kAdvSlot, .h = kAdvSlot, .image = "zjcb_bg6", .event_name = E::MouseUp, .fun_index = &WingsFrame::onClickLock, .visible = false},
        });
    }
    append(c, {
        // The invisible button beneath takes the tap while the add button is off (see refresh step 5).
        {.index_type = T::Button, .name = "addSkillInfoBtn", .parent = "advancedRow", .x = 560, .y = 20, .w = 62, .h = 62, .event_name = E::MouseUp, .fun_index = &WingsFrame::onClickAddSkillInfo},
        {.index_type = T::Button, .name = "addSkillBtn", .parent = "advancedRow", .x = 556, .y = 20, .w = 70, .h = 62, .titleKey = "ADD_SKILL_TO_SLOT", .font = "ht_22_cc_stroke", .color = "white", .image = "tongYong_yuanbt1", .event_name = E::MouseUp, .fun_index = &WingsFrame::onClickAddSkill},
        {.index_type = T::RichDisplayer, .name = "energyLine", .parent = kContent, .x = 10, .y = 704, .w = 460, .h = 32, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "rules", .parent = kContent, .x = 16, .y = 734, .w = 454, .h = 66, .touchPassThrough = true},
        // Frames of their own, outside the content window, on the top layer.
        {.index_type = T::Window, .name = "leftArrowFrame", .x = 10, .y = 240, .w = 70, .h = 80, .layer = ui::Layer::Top},
        {.index_type = T::Button, .name = "nextFairyInRight", .parent = "leftArrowFrame", .x = 0, .y = 0, .w = 70, .h = 80, .image = "zuo_default", .event_name = E::MouseUp, .fun_index = &WingsFrame::switchToNextFairyInRight},
        {.index_type = T::Window, .name = "rightArrowFrame", .x = 560, .y = 240, .w = 70, .h = 80, .layer = ui::Layer::Top},
        {.index_type = T::Button, .name = "nextFairyInLeft", .parent = "rightArrowFrame", .x = 0, .y = 0, .w = 70, .h = 80, .image = "you_default", .event_name = E::MouseUp, .fun_index = &WingsFrame::switchToNextFairyInLeft},
        {.index_type = T::Window, .name = "blessFrame", .x = 520, .y = 84, .w = 110, .h = 116, .layer = ui::Layer::Top},
        {.index_type = T::Button, .name = "blessBtn", .parent = "blessFrame", .x = 15, .y = 0, .w = 80, .h = 80, .image = "zjcb_bt3", .event_name = E::MouseUp, .fun_index = &WingsFrame::openBless},
        {.index_type = T::Label, .name = "blessCaption", .parent = "blessFrame", .x = 0, .y = 82, .w = 110, .h = 30, .titleKey = "FEMALE_GOD_BLESS", .font = "ht_20_cc_stroke", .color = "white", .touchPassThrough = true},
    });
    return {.path = "Wing/WingsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// ---- life

void WingsFrame::destory() {
    // Does the same releases as `onUnLoad`. Each of them leaves its pointers null or its map
    // empty, so whichever of the two runs second finds nothing more to delete.
    releaseActors();
    releaseEffects();
    releaseActions();
}

void WingsFrame::onLoad() {
    wing_util::loadWingImages();
    // This assignment replaces the whole element list, so it has to come before `createControls`
    // and before the lookups below.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    // The content window spans the full frame, so the template's title and return control are
    // raised to the top layer.
    for (const char* name : {"title", "return"})
        if (ui::Control* c = mElemList[name]) c->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("SECOND_MENU_WINGS"));
    if (ui::Control* back = mElemList["return"]) {
        // Beside the energy line and the rules, at the bottom right.
        back->setPos(kW - 165, kH - 88);
        ui_util::SubscribeEvent(back, E::MouseUp, &WingsFrame::onClickClose, this);
    }
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE") + " ");
    createControls();
    // The preview button has no image of its own in the layout. It gets the property button's
    // image mirrored, which makes the two buttons at the stage's edges a matching pair.
    if (ui::Control* preview = mElemList["previewBtn"])
        preview->addDraw({.kind = ui::DrawKind::NormalImage, .image = "anNiu_shengJi", .mirrored = true});
    writeRich(mElemList["propertyText"], Localize_cns("XIANGQING"), kCaptionStyle);
    if (auto* rules = elem<ui::RichDisplayer>("rules")) {
        rules->clear();
        // One rule to a line.
        rules->addText(XmlConverter::parseText(
            Localize_cns("WING_RULE_1") + "#br" + Localize_cns("WING_RULE_2") + "#br" + Localize_cns("WING_RULE_3"),
            kRuleStyle));
    }
    if (auto* tab = elem<ui::Tab>("skillTab")) {
        for (const char* name : {"commonTab", "advancedTab"})
            if (auto* box = elem<ui::CheckBox>(name)) tab->addItem(box);
        tab->select(0);
    }
    // Sets the rows and the front tab directly, so they agree with the tab selected above whether
    // or not that selection runs a handler.
    showRow(true);

    // All four slides share their height, duration and movement type and differ only in frame,
    // horizontal range and end handler.
    auto move = [this](const char* frame, float fromX, float toX, ActionHandler end) {
        return MoveAction::New(mElemList[frame], kSlideMs,
                               Value::record({{"startX", fromX}, {"startY", kViewY}, {"endX", toX}, {"endY", kViewY},
                                              {"moveType", "inertional"}}),
                               std::move(end), this);
    };
    // Each slide runs one action on the right frame and one on the left, and only the left frame's
    // actions carry an end handler, so a slide has a single handler. The outer positions lie
    // outside the 640 wide window: the frames are 280 wide, so -280 is just past the left edge and
    // 640 just past the right.
    fairyInRightGoToMidPointAction = move(kRightFrame, 640, kViewX, {});
    fairyInMipPointGoToRightAction = move(kRightFrame, kViewX, 680, {});
    fairyInLeftGoToMidPointAction = move(kLeftFrame, -280, kViewX, &WingsFrame::onSlideRightEnd);
    fairyInMidPointGoToLeftAction = move(kLeftFrame, kViewX, -360, &WingsFrame::onSlideLeftEnd);
    // `hideWnd` is passed as the callback for the closing animation; `onClickClose` relies on
    // this, since it starts the animation and does not hide the window itself.
    frameAction = FrameExplodeAction::New(mRootFrame, "SecondMenuFrame/wing", Value(), {}, &BaseWnd::hideWnd, this);
    initWingsData();
}

void WingsFrame::onUnLoad() {
    releaseActors();
    releaseEffects();
    releaseActions();
    nameToSkillId.clear();
}

void WingsFrame::onShow() {
    BaseWnd::onShow();
    // Levels, item counts and hero data all feed `refreshFrame`, hence the three events. `onHide`
    // removes the same three, so the two lists must be kept alike.
    RegisterEvent(EventDefine::WING_UPDATE, &WingsFrame::refreshFrame, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &WingsFrame::refreshFrame, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &WingsFrame::refreshFrame, this);
    mRootFrame->setVisible(true);
    if (!firstShown) {
        firstShown = true;
        // The worn look is the one shown first; later shows keep the look last selected.
        initWingsData();
        // The search gives a position from 0 and the index counts from 1: in a list of 101, 102,
        // 105 a worn 102 is at position 1 and gives index 2. A worn look that is not in the list
        // leaves the index as it was.
        const int64_t worn = WingSystem::getInstance()->getWingInfo()["currentModel"].toInteger();
        if (auto at = std::find(wingsList.begin(), wingsList.end(), worn); at != wingsList.end())
            selectedFairyIndex = static_cast<int>(at - wingsList.begin()) + 1;
    }
    refreshFrame();
}

void WingsFrame::onHide() {
    UnRegisterEvent(EventDefine::WING_UPDATE, &WingsFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &WingsFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &WingsFrame::refreshFrame, this);
    // The animations are stopped before the actors they move are released. A slide's end handler
    // that still ran afterwards would find no actor and return.
    if (frameAction) frameAction->stop();
    stopSlides();
    releaseActors();
    releaseEffects();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void WingsFrame::releaseActors() {
    // Also run when the window goes without having been loaded: a viewer that is not there is none.
    auto viewer = [this](const char* name) {
        return mElemList.contains(name) ? elem<ui::ActorViewer>(name) : nullptr;
    };
    // Each stage is given the viewer it was shown in, because the actor has to leave that viewer
    // before it is deleted.
    centre_.release(viewer("centreView"));
    left_.release(viewer("fairyInLeftFrame_view"));
    right_.release(viewer("fairyInRightFrame_view"));
}

void WingsFrame::releaseEffects() {
    // An entry can be null, since `playSlotEffect` inserts it before the effect is created. A live
    // effect leaves its viewer first and is deleted after that; the map is then cleared so no
    // deleted pointer stays in it.
    for (auto& [slot, e] : effect) {
        if (!e) continue;
        const std::string view = slotName("advancedEffectView_", slot);
        if (mElemList.contains(view))
            if (auto* v = elem<ui::ActorViewer>(view)) e->leaveViewer(v);
        Delete(e);
    }
    effect.clear();
}

void WingsFrame::releaseActions() {
    // The loop goes over the addresses of the members so that it can null the members themselves.
    // `stopSlides`, `SHOW_Action` and `onClickClose` test these pointers before they use them.
    for (MoveAction** a : {&fairyInRightGoToMidPointAction, &fairyInMipPointGoToRightAction,
                           &fairyInLeftGoToMidPointAction, &fairyInMidPointGoToLeftAction}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

// ---- operations

void WingsFrame::SHOW_Action(const Value&) {
    if (frameAction) frameAction->showAction();
    showWnd();
}

// A model that is not in the list keeps the present selection. The index is set even while the
// window is not loaded, when `refreshFrame` returns without drawing.
void WingsFrame::selectModel(int64_t model) {
    initWingsData();
    if (auto at = std::find(wingsList.begin(), wingsList.end(), model); at != wingsList.end())
        selectedFairyIndex = static_cast<int>(at - wingsList.begin()) + 1;
    refreshFrame();
}

// Guards each use of the index against a list that has changed since it was set: with three looks,
// 3 stays 3, while 0 and 4 both become 1. An empty list also gives 1, so `selectedModel` checks
// for that before it subtracts.
int WingsFrame::currentIndex() const {
    return selectedFairyIndex >= 1 && selectedFairyIndex <= static_cast<int>(wingsList.size()) ? selectedFairyIndex : 1;
}

int64_t WingsFrame::selectedModel() const { return wingsList.empty() ? 0 : wingsList[currentIndex() - 1]; }

// ---- refresh

void WingsFrame::initWingsData() {
    // The list is rebuilt from the config table each time, so a look that has become available
    // appears at the next refresh. Sorting by model id gives the arrows a fixed order that does
    // not depend on the table's own.
    wingsList.clear();
    const Value rows = GetDataTable("WingImageUnlockConfig");
    WingSystem* wing = WingSystem::getInstance();
    if (const Table* table = rows.tablePtr())
        for (const auto& [key, row] : *table)
            if (int64_t model = row.get("model").toInteger(); wing->isModelUnLock(model)) wingsList.push_back(model);
    std::sort(wingsList.begin(), wingsList.end());
    // With this entry the list is never empty after a rebuild, so `selectedModel` has a look to
    // return even when no model passes the test.
    if (wingsList.empty()) wingsList.push_back(kFallbackModel);
}

void WingsFrame::refreshFrame(const Value&) {
    // `selectModel` can call this before the window's controls exist, so nothing below may run
    // until it is loaded.
    if (!isLoaded()) return;
    WingSystem* wing = WingSystem::getInstance();
    const Value info = wing->getWingInfo();
    ui::Control* content = mElemList[kContent];
    // Without a wing record there is nothing to draw, so the content is hidden; a later refresh
    // that finds a record shows it again.
    if (wing_util::isEmptyRecord(info)) {
        if (content) content->setVisible(false);
        return;
    }
    if (content) content->setVisible(true);
    // The list must be rebuilt before the stage and the panels are refreshed, because both take
    // their look from it through `selectedModel`.
    initWingsData();
    refreshSelectedWing();
    refreshCommonRow(info);
    refreshAdvancedRow(info);
    if (ui::Control* add = mElemList["addSkillBtn"]) {
        const bool on = info["skillSlot"].toInteger() != 0;
        add->setEnabled(on);
        // A switched-off add button lets the tap through to the button beneath, which says why.
        add->setTouchPassThrough(!on);
    }
    const int64_t level = info["level"].toInteger();
    const Value row = WingExpConfig(level);
    // The energy line is refreshed even without a config row for the level, and then loses that
    // part of its text. Material and grade need the row and keep their last values without it.
    refreshEnergy(level);
    if (row.isTable()) {
        refreshMaterial(row);
        if (ui::Control* grade = mElemList["gradeLabel"]) grade->setTitle(format(Localize_cns("FAIRY_LEVEL"), level));
    }
    wing_util::showItemNeed(mElemList["activeItemCell_icon"], mElemList["activeItemCell_count"],
                            opWingConfig::ActiveItemList[0], opWingConfig::ActiveItemList[1]);
    // All four are hidden first and at most one is shown again below, so a panel from the previous
    // look or state cannot remain beside the new one.
    for (const char* name : {"wearBtn", kLock, kActive, kUnlock})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    if (ui::Control* bless = mElemList["blessFrame"]) bless->setVisible(!wing->isModelUnLock(kBlessModel));
    // An inactive wing shows the activation panel and stops here. The look panels, the wear
    // caption, the blessing bar and the arrows are updated only for an active wing.
    if (info["isActive"].toInteger() == 0) {
        if (ui::Control* panel = mElemList[kActive]) panel->setVisible(true);
        return;
    }
    refreshLookPanels(info);
    refreshWearCaption(info);
    if (row.isTable()) refreshBlessBar(level, row);
    // At the top level the feeding panel gives way to the text that says so; below it the reverse
    // holds.
    const bool top = level == opWingConfig::MaxLevel;
    if (ui::Control* feed = mElemList[kFeed]) feed->setVisible(!top);
    if (ui::Control* max = mElemList["maxLevelText"]) max->setVisible(top);
    const bool several = wingsList.size() != 1;
    for (const char* name : {"leftArrowFrame", "rightArrowFrame"})
        if (ui::Control* c = mElemList[name]) c->setVisible(several);
}

// Draws the selected look in the centre and puts the slide frames away. It ends a slide visually,
// and an update event that arrives during a slide does the same early. Without a record or a body
// model the stage is left as it is.
void WingsFrame::refreshSelectedWing() {
    const Value info = WingSystem::getInstance()->getWingInfo();
    const auto body = wing_util::heroBodyModel();
    if (wing_util::isEmptyRecord(info) || !body) return;
    centre_.show(elem<ui::ActorViewer>("centreView"), *body, selectedModel(), fairyDir);
    for (const char* name : {kLeftFrame, kRightFrame})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    for (const char* name : {"centreView", "centreShadow"})
        if (ui::Control* c = mElemList[name]) c->setVisible(true);
}

// A skill without a config row gets no tag. Otherwise the text is the skill's `Point` followed by
// the energy mark, so a `Point` of 30 is passed on as "30#CHI_BANG_NENG_LIANG_XIAO".
void WingsFrame::showCostTag(const std::string& tag, const std::string& text, int64_t skillId) {
    const Value row = SpiritSkillConfig(skillId);
    ui::Control* c = mElemList[tag];
    if (!c) return;
    c->setVisible(row.isTable());
    if (row.isTable()) writeRich(mElemList[text], row.get("Point").toString() + "#CHI_BANG_NENG_LIANG_XIAO", kCostStyle);
}

void WingsFrame::refreshCommonRow(const Value& info) {
    const Value skills = info["skillList"];
    for (int i = 1; i <= kCommonSlots; ++i) {
        // Slots count from 1, as in the record. An id of 0 is drawn as an empty slot with the plus
        // image and no cost tag.
        const int64_t id = skills.isTable() ? skills.get(i).toInteger() : 0;
        const std::string tag = slotName("skillCost_", i);
        if (ui::Control* icon = mElemList[slotName("skillIcon_", i)]) icon->setImage(id ? "skill_" + std::to_string(id) : "jiaHao");
        if (!id) {
            if (ui::Control* c = mElemList[tag]) c->setVisible(false);
            continue;
        }
        showCostTag(tag, tag + "_text", id);
    }
}

// `skillSlot` is the number of opened slots, and the row follows from it: the opened slots come
// first, the next one plays the effect that invites opening it, and those after it are locked.
// With 2 opened, slot 3 has the effect and 4 to 6 are locked; with 5, slot 6 has the effect and
// none is locked; with 6, there is neither.
void WingsFrame::refreshAdvancedRow(const Value& info) {
    const int64_t opened = info["skillSlot"].toInteger();
    // Everything optional is hidden first, because the effect and the locks move along as slots
    // open and the previous places must not keep theirs.
    for (int i = 1; i <= kAdvancedSlots; ++i)
        for (const char* prefix : {"advancedEffectView_", "advancedSkillLock_", "advancedSkillCost_"})
            if (ui::Control* c = mElemList[slotName(prefix, i)]) c->setVisible(false);
    if (opened < 5)
        for (int64_t i = std::max<int64_t>(opened + 2, 1); i <= kAdvancedSlots; ++i)
            if (ui::Control* lock = mElemList[slotName("advancedSkillLock_", static_cast<int>(i))]) lock->setVisible(true);
    if (opened < 6) playSlotEffect(static_cast<int>(opened + 1));
    // The map is refilled for the filled slots only, so a long press cannot find a skill that has
    // since left its slot.
    nameToSkillId.clear();
    const Value skills = info["advancedSkillList"];
    for (int i = 1; i <= kAdvancedSlots; ++i) {
        const int64_t id = skills.isTable() ? skills.get(i).toInteger() : 0;
        const std::string iconName = slotName("advancedSkillIcon_", i), tag = slotName("advancedSkillCost_", i);
        ui::Control* icon = mElemList[iconName];
        ui::Control* outer = mElemList[slotName("advancedSkillOuter_", i)];
        if (!id) {
            if (icon) icon->setImage("");
            if (outer) outer->setImage("");
            continue;
        }
        nameToSkillId[iconName] = id;
        if (icon) icon->setImage("skill_" + std::to_string(id));
        if (outer) outer->setImage("zjcb_aoYiKuang");
        showCostTag(tag, tag + "_text", id);
    }
}

void WingsFrame::playSlotEffect(int slot) {
    if (slot < 1 || slot > kAdvancedSlots) return;
    // A reference into the map, so the effect created below is stored in it. Each slot keeps one
    // effect, which later refreshes use again until `releaseEffects`.
    Effect*& e = effect[slot];
    if (!e) e = EffectManager::getInstance()->createEffect(kSlotEffect);
    auto* view = elem<ui::ActorViewer>(slotName("advancedEffectView_", slot));
    if (!view || !e) return;
    view->setVisible(true);
    e->enterViewer(view);
}

// Joins the energy of this level and that of the next. The second part is left out at the top
// level, and either part is left out when its config row is missing.
void WingsFrame::refreshEnergy(int64_t level) {
    std::string line;
    if (const Value row = WingExpConfig(level); row.isTable())
        line = format(Localize_cns("CURRENT_ENERGY_INFO"), row.get("energy").toString());
    if (level != opWingConfig::MaxLevel)
        if (const Value next = WingExpConfig(level + 1); next.isTable())
            line += format(Localize_cns("NEXT_ENERGY_INFO"), next.get("energy").toString());
    writeRich(mElemList["energyLine"], line, kEnergyStyle);
}

void WingsFrame::refreshMaterial(const Value& row) {
    // `material` may be a list, of which the first element counts, or a plain number. Anything
    // else leaves `daoJuEntry` unchanged. The feeding handlers use this same field, so they feed
    // the item shown here.
    const Value material = row.get("material");
    const Value first = material.isTable() ? material.get(1) : material;
    if (first.isNumber()) daoJuEntry = first.toInteger();
    if (ui::Control* icon = mElemList["materialIcon"]) icon->setImage(GetItemImageNameByEntryId(daoJuEntry).image);
    if (ui::Control* count = mElemList["materialCount"])
        count->setTitle("x" + std::to_string(ItemSystem::getInstance()->ItemCount(daoJuEntry)));
}

// Chooses what stands under the selected look, and relies on `refreshFrame` having hidden all the
// choices. A look in `unlockModelList` gets the wear button at once; otherwise its unlock type
// decides between the level lock and the item panel. A look without a config row gets nothing.
void WingsFrame::refreshLookPanels(const Value& info) {
    const int64_t model = selectedModel();
    ui::Control* wear = mElemList["wearBtn"];
    if (info["unlockModelList"].get(model).truthy()) {
        if (wear) wear->setVisible(true);
        return;
    }
    const Value row = WingImageUnlockConfig(model);
    if (!row.isTable()) return;
    const int64_t type = row.get("unLockType").toInteger();
    if (type == opWingUnlockType::level) {
        const int64_t needed = row.get("condition").get("level").toInteger();
        // Reaching the level is enough: with 10 needed, level 10 shows the wear button and level 9
        // shows the lock with the 10 in its text.
        if (info["level"].toInteger() >= needed) {
            if (wear) wear->setVisible(true);
            return;
        }
        if (ui::Control* text = mElemList["lockText"]) text->setTitle(format(Localize_cns("WING_UNLOCK_LEVEL"), needed));
        if (ui::Control* lock = mElemList[kLock]) lock->setVisible(true);
    } else if (type == opWingUnlockType::item) {
        const auto need = wing_util::unlockItemOf(model);
        if (!need) return;
        wing_util::showItemNeed(mElemList["unlockItemCell_icon"], mElemList["unlockItemCell_count"], need->first,
                                need->second);
        // The button is enabled only when the full count is held. The item cell beside it stays
        // tappable and leads to the guide when the count falls short.
        if (ui::Control* btn = mElemList["unlockBtn"])
            btn->setEnabled(ItemSystem::getInstance()->ItemCount(need->first) >= need->second);
        if (ui::Control* panel = mElemList[kUnlock]) panel->setVisible(true);
    }
}

// The record's state belongs to the current model alone, so any other look counts as off whatever
// that state is. A record without a state gives -1.
int WingsFrame::shownState(const Value& info) const {
    if (selectedModel() != info["currentModel"].toInteger()) return opWingState::Off;
    return static_cast<int>(info["state"].toInteger(-1));
}

// The caption names what a tap would do: an off look offers to be worn, an on look to be taken
// off. Another state leaves the caption unchanged.
void WingsFrame::refreshWearCaption(const Value& info) {
    ui::Control* wear = mElemList["wearBtn"];
    if (!wear) return;
    const int state = shownState(info);
    if (state == opWingState::Off) wear->setTitle(Localize_cns("DRESS_IN_WING"));
    else if (state == opWingState::On) wear->setTitle(Localize_cns("CANCEL_FOLLOW_HERO"));
}

void WingsFrame::refreshBlessBar(int64_t level, const Value& row) {
    const int64_t maximum = row.get("bless").toInteger();
    const int64_t failures = getSaveRecord(opSaveRecordKey::wingFaileCount).toInteger();
    int64_t perFailure = 0;
    // Each band holds a first level, a last level, both included, and the value added per failure.
    // The first band that contains the level is used; with none the value stays 0.
    for (const auto& band : opWingFaileBlessValue)
        if (band[0] <= level && band[1] >= level) {
            perFailure = band[2];
            break;
        }
    // The value stops at the level's maximum. At 10 per failure and a maximum of 50, 3 failures
    // give 30 and a progress of 0.6, while 7 failures give 50 rather than 70. The division is done
    // in doubles, since whole numbers would give 0 until the bar is full.
    const int64_t value = std::min(failures * perFailure, maximum);
    // A level whose bar holds nothing draws it empty.
    blessProgress_ = maximum > 0 ? static_cast<double>(value) / static_cast<double>(maximum) : 0;
    // The filled part is drawn into an image of its own between `beginDraw` and `endDraw` and then
    // given to the box. When no image could be made, the box keeps what it had.
    if (ui::Control* bar = mElemList["blessBar"]) {
        auto image = image_set::createImageWithName("zjcb_loading1");
        image_set::beginDraw(image);
        image_set::drawImageProgress("zjcb_loading1", blessProgress_, 0, 0);
        image_set::endDraw();
        if (image) image_set::setBoxImage(bar, *image);
    }
    if (ui::Control* text = mElemList["blessValue"])
        text->setTitle(std::to_string(value) + "/" + std::to_string(maximum));
}

// The two rows lie at the same place, so one has to be hidden when the other is shown. The chosen
// tab is also moved to the front.
void WingsFrame::showRow(bool common) {
    if (ui::Control* row = mElemList["commonRow"]) row->setVisible(common);
    if (ui::Control* row = mElemList["advancedRow"]) row->setVisible(!common);
    if (ui::Control* box = mElemList[common ? "commonTab" : "advancedTab"]) box->moveToFront();
}

// ---- handlers

void WingsFrame::onClickClose(const Value&) {
    // With the animation present, the window is hidden by the callback given to it in `onLoad`;
    // without it, the window is hidden directly.
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

void WingsFrame::onClickCommonTab(const Value&) { showRow(true); }
void WingsFrame::onClickAdvancedTab(const Value&) { showRow(false); }

void WingsFrame::onClickSkillIcon(const Value& args) {
    const int slot = slotOf(args, "skillIcon_");
    if (slot < 1 || slot > kCommonSlots) return;
    // The slot is handed over before the list is shown, because the list uses it for the picks
    // made during that show.
    if (auto* list = WngMrg::getInstance()->getWindow<WingSkillListFrame>("WingSkillListFrame")) list->setSkillPos(slot);
    pushShowWnd("WingSkillListFrame");
}

void WingsFrame::onClickAdvancedIcon(const Value& args) {
    const int slot = slotOf(args, "advancedSkillIcon_");
    if (slot < 1 || slot > kAdvancedSlots) return;
    // While the tips that a long press opens are still up, a tap on a slot does nothing, so it
    // adds no second message.
    if (WngMrg::getInstance()->isVisible("CommonTipsFrame")) return;
    // The slot right after the opened ones leads to the window that opens a slot: with 2 opened
    // this is slot 3. The remaining slots only get a tip, which depends on whether the icon has an
    // image.
    if (slot == WingSystem::getInstance()->getWingInfo()["skillSlot"].toInteger() + 1) {
        if (BaseWnd* w = WngMrg::getInstance()->getWindow("SkillAddSlotFrame")) w->showWnd();
        return;
    }
    const ui::Control* icon = ui::controlOf(args["window"]);
    tip(icon && !icon->image().empty() ? "LONG_DOWN_INFO" : "CLICK_TO_ADD_SLOT");
}

void WingsFrame::onLongDownAdvancedIcon(const Value& args) {
    ui::Control* icon = ui::controlOf(args["window"]);
    if (!icon || icon->image().empty()) return;
    // The skill is found by the icon's control name in the map that `refreshAdvancedRow` filled. A
    // slot that has no entry there shows no tips.
    auto at = nameToSkillId.find(icon->name());
    if (at == nameToSkillId.end()) return;
    WingSystem* wing = WingSystem::getInstance();
    if (auto* tips = WngMrg::getInstance()->getWindow<CommonTipsFrame>("CommonTipsFrame"))
        tips->showCommonTips(wing->getSkillRefProperty(at->second, "Name").toString(),
                             wing->getSkillRefProperty(at->second, "readme").toString(), icon);
}

void WingsFrame::onClickLock(const Value&) { tip("CLICK_LOCK_INFO"); }

void WingsFrame::onClickAddSkill(const Value&) {
    if (BaseWnd* w = WngMrg::getInstance()->getWindow("AdvancedSkillListFrame")) w->showWnd();
}

void WingsFrame::onClickAddSkillInfo(const Value&) { tip("ADD_SKILL_INFO"); }

void WingsFrame::onClickBooks(const Value&) {
    if (BaseWnd* w = WngMrg::getInstance()->getWindow("SkillBookFactoryFrame")) w->showWnd();
}

void WingsFrame::onClickProperty(const Value&) { pushShowWnd("WingPropertyFrame"); }
void WingsFrame::onClickPreview(const Value&) { pushShowWnd("WingsPreviewFrame"); }

void WingsFrame::openBless(const Value&) {
    if (BaseWnd* w = WngMrg::getInstance()->getWindow("SpecialPrizeFrame")) w->showWnd();
}

// Feeds one unit from the first stack that matches and returns there, so a tap sends a single
// request however many stacks there are. With none held, the guide to the item opens instead.
void WingsFrame::onWingUpdate(const Value&) {
    if (ItemSystem::getInstance()->ItemCount(daoJuEntry) == 0) return wing_util::openItemGuide(daoJuEntry, "WingsFrame");
    for (Item* item : ItemSystem::getInstance()->getStore(itemRefStore::DaoJu)->getItemList())
        if (item->getRefPropertyInfo().get("ItemEntry").toInteger() == daoJuEntry)
            return sendWingDevelop({{item->getId(), 1}});
}

void WingsFrame::onOneKeyWingUpdate(const Value&) {
    if (ItemSystem::getInstance()->ItemCount(daoJuEntry) == 0) return wing_util::openItemGuide(daoJuEntry, "WingsFrame");
    // All matching stacks go into one request with their full counts: stacks of 20 and 5 are sent
    // as two pairs, 20 from the first and 5 from the second.
    std::vector<std::pair<int64_t, int64_t>> stacks;
    for (Item* item : ItemSystem::getInstance()->getStore(itemRefStore::DaoJu)->getItemList())
        if (item->getRefPropertyInfo().get("ItemEntry").toInteger() == daoJuEntry)
            stacks.emplace_back(item->getId(), item->getProperty("count").toInteger());
    // A count the bag no longer backs with a stack has nothing to feed.
    if (!stacks.empty()) sendWingDevelop(stacks);
}

// One unit is enough to feed, so the guide opens only when none is held; otherwise the item's tips
// are shown.
void WingsFrame::onItemIconClick(const Value&) { wing_util::onNeedItemTap(daoJuEntry, 1, "WingsFrame"); }

void WingsFrame::onActiveItemClick(const Value&) {
    wing_util::onNeedItemTap(opWingConfig::ActiveItemList[0], opWingConfig::ActiveItemList[1], "WingsFrame");
}

void WingsFrame::onActivate(const Value&) { wing_util::activateWing("WingsFrame"); }

void WingsFrame::setFollowHero(const Value&) {
    // The VIP level is checked before the record, so a hero below the limit gets the tip and
    // nothing is sent.
    if (GetHeroPropertyInfo().get("VIP_level").toInteger() < kWearVipLevel) return tip("FOLLOW_HERO_LIMIT");
    const Value info = WingSystem::getInstance()->getWingInfo();
    const int64_t model = selectedModel();
    if (!model || wing_util::isEmptyRecord(info)) return;
    // Asks for the opposite of the state shown. For a look other than the current one that state
    // is off, so the tap asks to wear it. The caption does not change here but at the next
    // `refreshFrame`.
    sendWingSetState(shownState(info) == opWingState::Off ? opWingState::On : opWingState::Off, model);
}

void WingsFrame::onUnlockWing(const Value&) {
    // The need is worked out again from the selected look rather than kept from the last refresh,
    // so the request matches the look selected at the tap. Without a matching stack nothing is
    // sent.
    const auto need = wing_util::unlockItemOf(selectedModel());
    if (!need) return;
    if (Item* stack = wing_util::firstPropStack(need->first)) ItemSystem::getInstance()->sendItemUse(stack->getId(), need->second);
}

void WingsFrame::onUnLockItemIconClick(const Value&) {
    if (const auto need = wing_util::unlockItemOf(selectedModel()))
        wing_util::onNeedItemTap(need->first, need->second, "WingsFrame");
}

void WingsFrame::switchToNextFairyInRight(const Value&) { startSlide(true); }
void WingsFrame::switchToNextFairyInLeft(const Value&) { startSlide(false); }

// ---- slides

void WingsFrame::stopSlides() {
    for (MoveAction* a : {fairyInRightGoToMidPointAction, fairyInMipPointGoToRightAction, fairyInLeftGoToMidPointAction,
                          fairyInMidPointGoToLeftAction})
        if (a) a->stop();
}

// Slides the present look out and its neighbour in, using both side frames while the centre is
// hidden. The end handler calls `refreshFrame`, which brings the centre view back with the new
// look.
void WingsFrame::startSlide(bool toLeft) {
    const int size = static_cast<int>(wingsList.size());
    const int index = currentIndex();
    // A single look has no neighbour. The test also keeps a size of 0 away from the remainders
    // below, because the index is 1 for an empty list.
    if (size <= 1 && index == 1) return;
    // To the left the next look comes in from the right; to the right the previous one from the left.
    const int other = toLeft ? index % size + 1 : (index + size - 2) % size + 1;
    for (const char* name : {"centreView", "centreShadow"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    // A slide still under way is stopped first, since the new one moves the same two frames and
    // may move them the other way.
    stopSlides();
    if (const auto body = wing_util::heroBodyModel()) {
        const int dir = toLeft ? 0 : 2;
        // Going left, the left frame carries the present look out and the right frame brings the
        // next one in. Going right, the right frame carries the present look out and the left
        // frame brings in the previous one.
        const int64_t leftModel = wingsList[(toLeft ? index : other) - 1];
        const int64_t rightModel = wingsList[(toLeft ? other : index) - 1];
        left_.show(elem<ui::ActorViewer>("fairyInLeftFrame_view"), *body, leftModel, dir, "run");
        right_.show(elem<ui::ActorViewer>("fairyInRightFrame_view"), *body, rightModel, dir, "run");
        // The direction is kept so that `refreshSelectedWing` draws the centre model facing the
        // way it arrived.
        fairyDir = dir;
        if (toLeft) {
            fairyInRightGoToMidPointAction->run();
            fairyInMidPointGoToLeftAction->run();
        } else {
            fairyInMipPointGoToRightAction->run();
            fairyInLeftGoToMidPointAction->run();
        }
        for (const char* name : {kLeftFrame, kRightFrame})
            if (ui::Control* c = mElemList[name]) c->setVisible(true);
        // These panels describe the look that is leaving. The refresh at the end of the slide
        // shows the one that suits the new look.
        for (const char* name : {kLock, kActive, kUnlock})
            if (ui::Control* c = mElemList[name]) c->setVisible(false);
    }
    // The index changes as the slide starts, not when it ends, so a second tap on the way counts
    // from the new look and a refresh in between already draws it.
    selectedFairyIndex = other;
}

// Ends a slide to the left, where the right frame brought the new look in: its actor stops running
// and the left frame, now out of view, is hidden. The actor is gone when the window was hidden in
// the meantime, and then there is nothing to finish.
void WingsFrame::onSlideLeftEnd() {
    if (!right_.actor()) return;
    right_.actor()->changeAction("idle", 1, true);
    if (ui::Control* c = mElemList[kLeftFrame]) c->setVisible(false);
    refreshFrame();
}

// The mirror case for a slide to the right, where the left frame holds the new look.
void WingsFrame::onSlideRightEnd() {
    if (!left_.actor()) return;
    left_.actor()->changeAction("idle", 1, true);
    if (ui::Control* c = mElemList[kRightFrame]) c->setVisible(false);
    refreshFrame();
}

// Only "SHOW_Action" is handled here, which opens the window with its animation. Any other
// operation goes to the base window, whose result is passed back.
Value WingsFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "SHOW_Action") return BaseWnd::layerCall(operation, args);
    SHOW_Action(args);
    return Value();
}

}  // namespace rpg
