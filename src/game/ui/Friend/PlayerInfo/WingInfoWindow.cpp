/*
 * Builds the wing page from a table of named controls and refills it from the wing info held by
 * FriendSystem. onLoad creates the controls; each onShow selects the common skills and runs
 * refreshWnd, which reads wingInfo first and then places the model, writes the text and packs the
 * two skill lists. Slot numbers tie the parts together: control skill_3 shows SkillList[2], and a
 * tap on it finds the same element through the number at the end of its name.
 */
#include "game/ui/Friend/PlayerInfo/WingInfoWindow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

constexpr int kSubTabGroup = 41;
constexpr float kPanelY = 410, kRowY = 80;
constexpr float kCommonSize = 106, kCommonStep = 120;
constexpr float kAdvancedSize = 86, kAdvancedStep = 90, kAdvancedIcon = 65;
// What every wing adds, whatever its level: the fire damage bonus and the fire resistance.
constexpr const char* kFireDamage = "10%";
constexpr const char* kFireResist = "25";

std::string slotName(const char* prefix, int n) { return std::string(prefix) + std::to_string(n); }

// Parents stand before their children in the list. The names are what the rest of the page looks
// controls up by, so renaming one here means changing its lookup too.
std::vector<ElemInfo> wingControls() {
    using T = ui::ControlType;
    const ui::UiEvent up = ui::UiEvent::MouseUp;
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "shadow", .x = 235, .y = 107, .w = 140, .h = 40, .image = "yinYing"},
        {.index_type = T::ActorViewer, .name = "actorview", .x = 165, .y = 20, .w = 280, .h = 214},
        {.index_type = T::Label, .name = "text_panel", .x = 20, .y = 250, .w = 570, .h = 150,
         .scale_image = "abcdefgTips02"},
        {.index_type = T::RichDisplayer, .name = "wing_text", .parent = "text_panel", .x = 15, .y = 10, .w = 540,
         .h = 130, .displayFlags = ui::TEXT_VREVERSE},
        {.index_type = T::Window, .name = "skill_panel", .x = 0, .y = kPanelY, .w = PlayerAllInfoFrame::kPageW,
         .h = PlayerAllInfoFrame::kPageH - kPanelY},
        // Sub-tab 1 stands to the right of sub-tab 2.
        {.index_type = T::CheckBox, .name = "subtab_2", .parent = "skill_panel", .x = 20, .y = 0, .w = 140,
         .h = 56, .image = "tongYong_biaoQianI1con7", .event_name = up, .fun_index = &WingInfoWindow::onClickSubTab,
         .checkMode = true},
        {.index_type = T::CheckBox, .name = "subtab_1", .parent = "skill_panel", .x = 170, .y = 0, .w = 140,
         .h = 56, .image = "tongYong_biaoQianI1con3", .event_name = up, .fun_index = &WingInfoWindow::onClickSubTab,
         .checkMode = true},
        {.index_type = T::Window, .name = "common_row", .parent = "skill_panel", .x = 0, .y = kRowY,
         .w = PlayerAllInfoFrame::kPageW, .h = kCommonSize},
        {.index_type = T::Window, .name = "advanced_row", .parent = "skill_panel", .x = 0, .y = kRowY,
         .w = PlayerAllInfoFrame::kPageW, .h = kAdvancedSize},
    };
    // Centres the row: four slots of 106 at a step of 120 span 3 * 120 + 106 = 466, and half of
    // what is left of the page width goes to each side.
    float x = (PlayerAllInfoFrame::kPageW - (kCommonStep * (WingInfoWindow::kCommonSlots - 1) + kCommonSize)) / 2;
    for (int n = 1; n <= WingInfoWindow::kCommonSlots; ++n, x += kCommonStep) {
        c.push_back({.index_type = T::Button, .name = slotName("skill_", n), .parent = "common_row", .x = x, .y = 0,
                     .w = kCommonSize, .h = kCommonSize, .image = "kuang02", .event_name = up,
                     .fun_index = &WingInfoWindow::onClickSkill});
        // The icon lets touches through, so a tap lands on the button below, whose name carries
        // the slot number. It starts hidden and leaves a bare frame until fillRow sets it.
        c.push_back({.index_type = T::ImageBox, .name = slotName("skillIcon_", n), .parent = slotName("skill_", n),
                     .x = 8, .y = 8, .w = kCommonSize - 16, .h = kCommonSize - 16, .visible = false,
                     .touchPassThrough = true});
    }
    // The same centring for six smaller slots: 5 * 90 + 86 = 536.
    x = (PlayerAllInfoFrame::kPageW - (kAdvancedStep * (WingInfoWindow::kAdvancedSlots - 1) + kAdvancedSize)) / 2;
    const float inset = (kAdvancedSize - kAdvancedIcon) / 2;
    for (int n = 1; n <= WingInfoWindow::kAdvancedSlots; ++n, x += kAdvancedStep) {
        c.push_back({.index_type = T::Button, .name = slotName("superSkill_", n), .parent = "advanced_row", .x = x,
                     .y = 0, .w = kAdvancedSize, .h = kAdvancedSize, .image = "kuang02", .event_name = up,
                     .fun_index = &WingInfoWindow::onClickSuperSkill});
        c.push_back({.index_type = T::ImageBox, .name = slotName("superSkillIcon_", n),
                     .parent = slotName("superSkill_", n), .x = inset, .y = inset, .w = kAdvancedIcon,
                     .h = kAdvancedIcon, .visible = false, .touchPassThrough = true});
    }
    return c;
}

// An id of zero or less gives an empty Value without a table lookup, so callers need one isTable()
// test for both a bad id and a missing row.
Value skillRow(int64_t id) { return id > 0 ? GetDataRow("SpiritSkillConfig", id) : Value(); }

}  // namespace

// Packing closes the gaps: {0, 501, 0, 502} with four slots gives {501, 502}, shown in slots 1 and
// 2. The slot number is therefore a position in the packed list, not in the list received.
// Anything but a table gives an empty list.
std::vector<int64_t> WingInfoWindow::packSkills(const Value& ids, int slots) {
    std::vector<int64_t> packed;
    const int64_t count = static_cast<int64_t>(ids.isTable() ? ids.tablePtr()->size() : 0);
    for (int64_t i = 1; i <= count && static_cast<int>(packed.size()) < slots; ++i)
        if (const int64_t id = ids.get(i).toInteger(0); id != 0) packed.push_back(id);
    return packed;
}

void WingInfoWindow::onLoad() {
    buildControls("wing_root", wingControls());
    for (const char* tab : {"subtab_1", "subtab_2"})
        if (auto* box = elem<ui::CheckBox>(tab)) box->setGroup(kSubTabGroup);
}

void WingInfoWindow::onShow() {
    setRootVisible(true);
    showOtherWindowByIndex(1);
    refreshWnd();
}

// Releasing the model pairs with the hasModel() test in refreshWnd, which places a new one only
// when none is held.
void WingInfoWindow::onHide() {
    setRootVisible(false);
    releaseModel();
}

// Any index other than 1 or 2 leaves the current selection alone. Both boxes get their checked
// state and image here, so tapping the selected tab again keeps it selected.
void WingInfoWindow::showOtherWindowByIndex(int index) {
    if (index != 1 && index != 2) return;
    for (int n : {1, 2})
        if (auto* box = elem<ui::CheckBox>(slotName("subtab_", n))) {
            box->setChecked(n == index);
            // The row is the tab and the column is 0 for idle, 1 for selected: with index 2,
            // subtab_1 takes the image ending in con3 and subtab_2 the one ending in con8.
            static const char* const kLooks[2][2] = {{"tongYong_biaoQianI1con3", "tongYong_biaoQianI1con4"},
                                                    {"tongYong_biaoQianI1con7", "tongYong_biaoQianI1con8"}};
            box->setImage(kLooks[n - 1][n == index ? 1 : 0]);
        }
    if (ui::Control* row = mElemList["common_row"]) row->setVisible(index == 1);
    if (ui::Control* row = mElemList["advanced_row"]) row->setVisible(index == 2);
}

void WingInfoWindow::refreshWnd() {
    // Everything below reads wingInfo, so it is fetched before the model, text and skill rows are
    // touched.
    wingInfo = FriendSystem::getInstance()->getPlayerWingInfo();
    PlayerAllInfoFrame* frame = card();
    const int64_t body = frame ? frame->getPlayerInfo().first.get("body").toInteger(0) : 0;
    // A refresh while a model is held updates the text and skills but keeps the model as it was
    // placed. Without a card the body is 0.
    if (!hasModel()) placeModel(elem<ui::ActorViewer>("actorview"), body, wingInfo.get("currentModel"));
    refreshText();
    SkillList = packSkills(wingInfo.get("skillList"), kCommonSlots);
    fillRow("skillIcon_", SkillList, kCommonSlots);
    superSkillList = packSkills(wingInfo.get("advancedSkillList"), kAdvancedSlots);
    fillRow("superSkillIcon_", superSkillList, kAdvancedSlots);
}

void WingInfoWindow::refreshText() {
    auto* box = elem<ui::RichDisplayer>("wing_text");
    if (!box) return;
    // A missing level is shown as 1, and an attribute missing from baseProperty as 0.
    const Value level = wingInfo.get("level");
    const Value property = wingInfo.get("baseProperty");
    auto attribute = [&](int field) { return property.get(field).toInteger(0); };
    const std::string text =
        format(Localize_cns("PLAYER_INFO_CONTENT4"), level.isNil() ? 1 : level.toInteger(1)) + "#br" +
        format(Localize_cns("PLAYER_INFO_CONTENT2"), attribute(objectField::UNIT_FIELD_STRENGTH),
               attribute(objectField::UNIT_FIELD_AGILITY), attribute(objectField::UNIT_FIELD_INTELLECT),
               attribute(objectField::UNIT_FIELD_POWER)) +
        "#br" + format(Localize_cns("PLAYER_INFO_CONTENT5"), kFireDamage, kFireResist);
    // Emptied first, since refreshWnd can run many times on the same box and the text would
    // otherwise pile up.
    box->clear();
    box->setRowDistance(3);
    box->addText(XmlConverter::parseText(text, {.default_color = "ublack", .defalut_font = "ht_24_cc"}));
    box->scrollToLastRow();
}

void WingInfoWindow::fillRow(const char* iconPrefix, const std::vector<int64_t>& ids, int slots) {
    for (int n = 1; n <= slots; ++n) {
        ui::Control* icon = mElemList[slotName(iconPrefix, n)];
        if (!icon) continue;
        // Hidden before the checks, so a slot filled by an earlier refresh goes back to its bare
        // frame when the list gets shorter or its skill has no row.
        icon->setVisible(false);
        if (n > static_cast<int>(ids.size())) continue;
        const Value row = skillRow(ids[n - 1]);
        if (!row.isTable()) {
            // One unknown id costs only its own slot; the loop goes on to the next.
            Log::Error("WingInfoWindow: SpiritSkillConfig has no skill %d, its slot stays empty",
                       static_cast<int>(ids[n - 1]));
            continue;
        }
        icon->setImage("skill_" + row.get("icon").toString());
        icon->setVisible(true);
    }
}

// ---- taps

void WingInfoWindow::onClickSubTab(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    // A name without a trailing number gives 0, which changes nothing.
    if (const int n = c ? ui_util::NameEndNumber(c->name()).value_or(0) : 0) showOtherWindowByIndex(n);
}

void WingInfoWindow::onClickSkill(const Value& args) { openSkill(SkillList, args); }
void WingInfoWindow::onClickSuperSkill(const Value& args) { openSkill(superSkillList, args); }

// Shared by both rows: the caller picks the packed list and the tapped name gives the position, so
// superSkill_3 opens ids[2]. A tap on an empty slot falls outside the list and does nothing. An id
// without a config row also ends quietly, as fillRow has already logged it.
void WingInfoWindow::openSkill(const std::vector<int64_t>& ids, const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    const int n = c ? ui_util::NameEndNumber(c->name()).value_or(0) : 0;
    if (n < 1 || n > static_cast<int>(ids.size())) return;
    const Value row = skillRow(ids[n - 1]);
    if (!row.isTable()) return;
    auto* tip = WngMrg::getInstance()->getWindow<AwakeSkillHintFrame>("AwakeSkillHintFrame");
    if (!tip) return;
    // The last argument is true for the first slot of either row only.
    tip->showTips(row.get("Name").toString(), "skill_" + row.get("icon").toString(), row.get("readme").toString(),
                  false, n == 1);
}

}  // namespace rpg
