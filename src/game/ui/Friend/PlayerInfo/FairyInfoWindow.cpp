/*
 * Draws the fairy page of a player's card from the record that FriendSystem returns. onShow
 * selects the equipment tab and then calls refreshWnd, which stores the record in fairyInfo and
 * fills the model, the skills and the equipment from it. The refresh also fills skills and
 * iconToItem, which the tap handlers read to find what was tapped. The model is created by a
 * refresh and lives until the page hides or is destroyed.
 */
#include "game/ui/Friend/PlayerInfo/FairyInfoWindow.h"

#include <array>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Friend/PlayerInfo/PlayerResonanceFrames.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"

namespace rpg {

namespace {

using T = ui::ControlType;
constexpr int kFairyTabGroup = 43;
constexpr float kFairyPanelY = 380, kFairyRowY = 80;
constexpr float kFairySkillSize = 100, kFairySkillStep = 112, kFairyEquipSize = 106, kFairyEquipStep = 110;

// field is both the key of the piece in fairyInfo and part of its control names; kind is the
// picture that marks the slot while it is empty.
struct FairyPageSlot {
    const char* field;
    const char* kind;
};
// The order sets the places from left to right: x is 20, 130, 240 and 350. The last slot ends at
// 456, just short of the resonance title at 460.
constexpr std::array<FairyPageSlot, 4> kFairyPageSlots{{{"wuQi", "jingLing_faZhan"},
                                           {"touKui", "jingLing_shuJi"},
                                           {"yiFu", "jingLing_shengYi"},
                                           {"xieZi", "jingLing_jingQiu"}}};
// Indexed first by tab and then by state, 0 for the tab not chosen and 1 for the chosen one.
const char* const kFairyTabIcons[2][2] = {{"tongYong_biaoQianI1con3", "tongYong_biaoQianI1con4"},
                                     {"tongYong_biaoQianI1con2", "tongYong_biaoQianI1con"}};

// Builds names such as "fairy_wuQi_icon". The layout and refreshEquip both use it, so the two
// cannot drift apart.
std::string fairyPart(const FairyPageSlot& s, const char* what) { return "fairy_" + std::string(s.field) + "_" + what; }

std::vector<ElemInfo> fairyControls() {
    const ui::UiEvent up = ui::UiEvent::MouseUp;
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "fairyShadow", .x = 235, .y = 200, .w = 140, .h = 40, .image = "yinYing"},
        {.index_type = T::ActorViewer, .name = "fairyView", .x = 165, .y = 20, .w = 280, .h = 214},
        {.index_type = T::Label, .name = "fairyTextPanel", .x = 20, .y = 250, .w = 570, .h = 110,
         .scale_image = "abcdefgTips02"},
        {.index_type = T::RichDisplayer, .name = "fairyText", .parent = "fairyTextPanel", .x = 15, .y = 10, .w = 540,
         .h = 90},
        {.index_type = T::Window, .name = "fairyPanel", .x = 0, .y = kFairyPanelY, .w = PlayerAllInfoFrame::kPageW,
         .h = PlayerAllInfoFrame::kPageH - kFairyPanelY},
    };
    // Tab n, its icon and its panel share the number n, which is what lets showOtherWindowByIndex
    // switch them together. Both panels start hidden.
    for (int n = 1; n <= 2; ++n) {
        c.push_back({.index_type = T::CheckBox, .name = pageControlName("fairyTab_", n), .parent = "fairyPanel",
                     .x = 20 + static_cast<float>(n - 1) * 150, .y = 0, .w = 140, .h = 56, .image = "qieYe2",
                     .event_name = up, .fun_index = &FairyInfoWindow::onClickSubTab, .checkMode = true});
        c.push_back({.index_type = T::Label, .name = pageControlName("fairyTabIcon_", n), .parent = pageControlName("fairyTab_", n),
                     .x = 45, .y = 3, .w = 50, .h = 50, .image = kFairyTabIcons[n - 1][0], .touchPassThrough = true});
        c.push_back({.index_type = T::Window, .name = pageControlName("fairyTabPanel_", n), .parent = "fairyPanel", .x = 0,
                     .y = kFairyRowY, .w = PlayerAllInfoFrame::kPageW, .h = 200, .visible = false});
    }
    // Centres the row. The last slot needs no gap after it, hence one step fewer than there are
    // slots: five slots would span 112 * 4 + 100 = 548.
    const float skillX =
        (PlayerAllInfoFrame::kPageW - (kFairySkillStep * (FairyInfoWindow::kSkillSlots - 1) + kFairySkillSize)) / 2;
    for (int n = 1; n <= FairyInfoWindow::kSkillSlots; ++n) {
        c.push_back({.index_type = T::Button, .name = pageControlName("fairySkill_", n), .parent = "fairyTabPanel_1",
                     .x = skillX + static_cast<float>(n - 1) * kFairySkillStep, .y = 0, .w = kFairySkillSize, .h = kFairySkillSize,
                     .image = "kuang02", .event_name = up, .fun_index = &FairyInfoWindow::onClickSkill});
        // The icon lies on the button and lets touches through, so that the tap still reaches
        // onClickSkill. It stays hidden until refreshSkills has a skill for it.
        c.push_back({.index_type = T::ImageBox, .name = pageControlName("fairySkillIcon_", n),
                     .parent = pageControlName("fairySkill_", n), .x = 8, .y = 8, .w = kFairySkillSize - 16, .h = kFairySkillSize - 16,
                     .visible = false, .touchPassThrough = true});
    }
    for (size_t i = 0; i < kFairyPageSlots.size(); ++i) {
        const FairyPageSlot& s = kFairyPageSlots[i];
        const float x = 20 + static_cast<float>(i) * kFairyEquipStep;
        c.push_back({.index_type = T::Label, .name = fairyPart(s, "bg"), .parent = "fairyTabPanel_2", .x = x, .y = 0,
                     .w = kFairyEquipSize, .h = kFairyEquipSize, .image = "kuang02"});
        // The background and this picture stay visible throughout. refreshEquip shows or hides the
        // quality, icon and level added after them, so an empty slot falls back to its kind.
        c.push_back({.index_type = T::Label, .name = fairyPart(s, "kind"), .parent = "fairyTabPanel_2", .x = x + 8, .y = 8,
                     .w = 90, .h = 90, .image = s.kind, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = fairyPart(s, "quality"), .parent = "fairyTabPanel_2", .x = x, .y = 0,
                     .w = kFairyEquipSize, .h = kFairyEquipSize, .touchPassThrough = true});
        c.push_back({.index_type = T::Button, .name = fairyPart(s, "icon"), .parent = "fairyTabPanel_2", .x = x + 8, .y = 8,
                     .w = 90, .h = 90, .event_name = up, .fun_index = &FairyInfoWindow::onClickEquip});
        c.push_back({.index_type = T::Label, .name = fairyPart(s, "level"), .parent = "fairyTabPanel_2", .x = x, .y = 0,
                     .w = 40, .h = 21, .font = "ht_18_cc", .color = "orange", .image = "qiangHuaDi",
                     .touchPassThrough = true});
    }
    c.push_back({.index_type = T::Label, .name = "fairyResonanceSeat", .parent = "fairyTabPanel_2", .x = 470, .y = 0,
                 .w = 110, .h = 90, .image = "zb_gm_1"});
    c.push_back({.index_type = T::Button, .name = "fairyResonanceBtn", .parent = "fairyTabPanel_2", .x = 480, .y = 0,
                 .w = 89, .h = 85, .image = "zb_gm_0", .event_name = up,
                 .fun_index = &FairyInfoWindow::onClickResonance});
    c.push_back({.index_type = T::Label, .name = "fairyResonanceTitle", .parent = "fairyTabPanel_2", .x = 460,
                 .y = 92, .w = 130, .h = 30, .titleKey = "EQUIP_RESONANCE", .font = "ht_20_cc_stroke_1_ublack",
                 .color = "white", .touchPassThrough = true});
    return c;
}


}  // namespace

void FairyInfoWindow::destory() {
    // The model has to leave its viewer, which is looked up among the page's controls, so this
    // comes before the base class takes the page down.
    releaseFairyModel();
    PlayerInfoBaseWnd::destory();
}

void FairyInfoWindow::onLoad() {
    buildControls("fairy_root", fairyControls());
    // Both boxes join one group. showOtherWindowByIndex checks the chosen box and does not itself
    // uncheck the other.
    for (int n = 1; n <= 2; ++n)
        if (auto* box = elem<ui::CheckBox>(pageControlName("fairyTab_", n))) box->setGroup(kFairyTabGroup);
}

void FairyInfoWindow::onShow() {
    setRootVisible(true);
    // Each opening starts on the equipment tab, whichever tab was chosen last time.
    showOtherWindowByIndex(2);
    refreshWnd();
}

void FairyInfoWindow::onHide() {
    setRootVisible(false);
    releaseFairyModel();
}

// Takes the model out of the viewer before deleting it, so that the viewer is not left holding a
// deleted actor. The null pointer makes a repeated call do nothing and tells the next refresh to
// create a new model.
void FairyInfoWindow::releaseFairyModel() {
    if (!model) return;
    if (auto* view = elem<ui::ActorViewer>("fairyView")) model->leaveViewer(view);
    Delete(model);
    model = nullptr;
}

void FairyInfoWindow::showOtherWindowByIndex(int index) {
    // Another number would match neither tab, and the loop below would hide both panels.
    if (index != 1 && index != 2) return;
    for (int n = 1; n <= 2; ++n) {
        if (ui::Control* panel = mElemList[pageControlName("fairyTabPanel_", n)]) panel->setVisible(n == index);
        // The comparison serves as the state index: for index 2, tab 1 takes icon [0][0] and tab 2
        // takes [1][1].
        if (ui::Control* icon = mElemList[pageControlName("fairyTabIcon_", n)]) icon->setImage(kFairyTabIcons[n - 1][n == index]);
    }
    if (auto* box = elem<ui::CheckBox>(pageControlName("fairyTab_", index))) box->setChecked(true);
}

void FairyInfoWindow::refreshWnd() {
    // Read before the three steps below, since each of them works from fairyInfo. Taps use the
    // same stored record until the next refresh.
    fairyInfo = FriendSystem::getInstance()->getPlayerFairyInfo();
    refreshModelAndText();
    refreshSkills();
    refreshEquip();
}

void FairyInfoWindow::refreshModelAndText() {
    // One model serves all refreshes while the page is shown; later ones only load a new look into
    // it.
    if (!model) model = Player::New();
    // Without a config row for the entry, the model and the text are left as they are.
    if (!FairyConfig(fairyInfo.get("entryId")).isTable()) return;
    // The look depends on the fairy's level, not on its entry, which is only checked above.
    model->loadModel(FairyExpConfig(fairyInfo.get("level")).get("model").toString());
    model->changeAction("idle", 1, true);
    model->setDir(0);
    if (auto* view = elem<ui::ActorViewer>("fairyView")) model->enterViewer(view);
    auto* text = elem<ui::RichDisplayer>("fairyText");
    if (!text) return;
    PlayerAllInfoFrame* frame = card();
    // The player's level is not in the fairy record, so it comes from the card; with no card it
    // reads 0.
    const int64_t playerLevel = frame ? frame->getPlayerInfo().first.get("level").toInteger(0) : 0;
    const Value property = fairyInfo.get("baseProperty");
    // baseProperty is indexed by the unit field numbers, and a missing attribute reads 0.
    auto attribute = [&](int field) { return property.get(field).toInteger(0); };
    text->clear();
    text->setRowDistance(10);
    // The level line and the attribute line are joined by "#br" and parsed together as one text.
    text->addText(XmlConverter::parseText(
        format(Localize_cns("PLAYER_INFO_CONTENT3"), playerLevel, fairyInfo.get("level").toInteger(0)) + "#br" +
            format(Localize_cns("PLAYER_INFO_CONTENT2"), attribute(objectField::UNIT_FIELD_STRENGTH),
                   attribute(objectField::UNIT_FIELD_AGILITY), attribute(objectField::UNIT_FIELD_INTELLECT),
                   attribute(objectField::UNIT_FIELD_POWER)),
        {.default_color = "ublack", .defalut_font = "ht_24_cc"}));
}

void FairyInfoWindow::refreshSkills() {
    skills.clear();
    const Value list = fairyInfo.get("skillList");
    // Keeps the positive ids in order and closes the gaps: 0, 12, 0, 15 fills slots 1 and 2 with
    // 12 and 15. Ids beyond kSkillSlots are dropped.
    for (int64_t i = 1; i <= static_cast<int64_t>(list.len()); ++i)
        if (const int64_t id = list.get(i).toInteger(0); id > 0 && static_cast<int>(skills.size()) < kSkillSlots)
            skills.push_back(id);
    for (int n = 1; n <= kSkillSlots; ++n) {
        ui::Control* icon = mElemList[pageControlName("fairySkillIcon_", n)];
        if (!icon) continue;
        // Slot n shows skills[n - 1]. Slots past the end of the list lose their icon but keep
        // their button.
        icon->setVisible(n <= static_cast<int>(skills.size()));
        if (!icon->isVisible()) continue;
        icon->setImage("skill_" + GetDataRow("FairySkillConfig", skills[static_cast<size_t>(n - 1)]).get("icon").toString());
    }
}

void FairyInfoWindow::refreshEquip() {
    // Emptied first, so that a slot which has lost its piece cannot still open the old one's hint.
    iconToItem.clear();
    for (const FairyPageSlot& s : kFairyPageSlots) {
        Item* piece = Item::from(fairyInfo.get(s.field));
        ui::Control* quality = mElemList[fairyPart(s, "quality")];
        ui::Control* icon = mElemList[fairyPart(s, "icon")];
        ui::Control* level = mElemList[fairyPart(s, "level")];
        if (!quality || !icon || !level) continue;
        quality->setVisible(piece != nullptr);
        icon->setVisible(piece != nullptr);
        level->setVisible(piece != nullptr);
        if (!piece) continue;
        quality->setImage(GetItemQualityImageNameByEntryId(piece->getEntryId()).image);
        const Value row = GetDataRow("ItemConfig", piece->getProperty("entry"));
        // A piece without an ItemConfig row gets an empty image name, so the picture of an earlier
        // piece is not kept.
        icon->setImage(row.isTable() ? "item_" + row.get("Icon").toString() : std::string());
        const Value enhance = piece->getProperty("enhance_level");
        // A piece with no enhance level shows "1".
        level->setTitle(enhance.isNil() ? "1" : enhance.toString());
        // Keyed by the control's name, which onClickEquip reads from the tapped window. The Value
        // from the record is stored, not the Item pointer taken from it.
        iconToItem[icon->name()] = fairyInfo.get(s.field);
    }
}

// ---- taps

void FairyInfoWindow::onClickSubTab(const Value& args) { showOtherWindowByIndex(tappedControlNumber(args)); }

void FairyInfoWindow::onClickSkill(const Value& args) {
    const int n = tappedControlNumber(args);
    // The buttons of empty slots can still be tapped, so numbers past the list are ignored here.
    if (n < 1 || n > static_cast<int>(skills.size())) return;
    const Value row = GetDataRow("FairySkillConfig", skills[static_cast<size_t>(n - 1)]);
    auto* tip = WngMrg::getInstance()->getWindow<AwakeSkillHintFrame>("AwakeSkillHintFrame");
    if (!row.isTable() || !tip) return;
    // The last argument is true only for the first slot.
    tip->showTips(row.get("name").toString(), "skill_" + row.get("icon").toString(), row.get("info").toString(), false,
                  n == 1);
}

void FairyInfoWindow::onClickEquip(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    // A tap without a control is treated like an unknown name, and both end at the check below.
    auto found = c ? iconToItem.find(c->name()) : iconToItem.end();
    if (found == iconToItem.end() || !Item::from(found->second)) return;
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"logicItem", found->second}, {"petInfo", Value()}, {"source", "shop"}}));
}

void FairyInfoWindow::onClickResonance(const Value&) {
    auto* w = WngMrg::getInstance()->getWindow<FairyInfo_EquipResonanceFrame>("FairyInfo_EquipResonanceFrame");
    if (!w) return;
    // Loaded before the record is handed over, so that its controls exist when showWithFairyInfo
    // runs. It gets the record of the last refresh, not a newly read one.
    w->loadWnd();
    w->showWithFairyInfo(fairyInfo);
}

}  // namespace rpg
