/*
 * Draws another player's four worn pieces and their resonance tiers in a popup, for a pet or a
 * fairy. The shared frame does the work and reads what differs from look() and iconOf. A record
 * comes in through keepAndShow, and refreshFrame turns it into slot pictures, levels and the tier
 * text at each show and each update event. The same pass fills iconToItem, which onEquipClick uses
 * to find the piece behind a tapped icon. Slots are matched by index throughout, so fields,
 * pictures and control names must keep one order.
 */
#include "game/ui/Friend/PlayerInfo/PlayerResonanceFrames.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Pet/EquipResonanceFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kResonanceSlotX = 40, kResonanceSlotY = 110, kResonanceSlotStep = 145, kResonanceSlotSize = 110, kResonanceInset = 10;
constexpr float kResonanceListY = 300, kResonanceListH = 592;
constexpr float kResonanceRowDistance = 2;
// The slot controls are named by the record field's word: the fairy's fields are the words, the
// pet's are "<word>_item" with the pet screen's words.
constexpr std::array<const char*, 4> kResonanceSlotWords{"wuQi", "yiFu", "touKui", "xieZi"};

// Builds the control name used both when the slots are made and when they are drawn: slot 0 with
// part "icon" gives "equip_wuQi_icon".
std::string resonanceSlotPart(size_t k, const char* part) { return "equip_" + std::string(kResonanceSlotWords[k]) + "_" + part; }

int64_t resonanceEnhanceLevel(const Item& item) {
    const Value level = item.getProperty("enhance_level");
    // A piece without the property counts as level 1, not 0.
    return level.isNil() ? 1 : level.toInteger();
}

std::array<Item*, 4> resonanceWornPieces(const Value& record, const PlayerResonanceFrame::Look& look) {
    std::array<Item*, 4> worn{};
    // Entry k belongs to slot k and is null when the field holds no item, which the drawing treats
    // as an empty slot.
    for (size_t k = 0; k < worn.size(); ++k) worn[k] = Item::from(record.get(look.fields[k]));
    return worn;
}
}  // namespace

// The pet's field names differ from the slot words, so position alone ties them: "weapon_item"
// fills the "equip_wuQi_" controls.
const PlayerResonanceFrame::Look PetInfo_EquipResonanceFrame::kLook{
    .fields = {"weapon_item", "cloth_item", "cap_item", "shoe_item"},
    .pictures = {"Wu_wuQi", "Wu_kuiJia", "Wu_touKui", "Wu_xueZi"},
    .table = EquipResonanceFrame::kPetTiers,
    .enhanceOnly = false,
    .event = EventDefine::PET_UPDATE,
    .listWidth = 580};

const PlayerResonanceFrame::Look FairyInfo_EquipResonanceFrame::kLook{
    .fields = {"wuQi", "yiFu", "touKui", "xieZi"},
    .pictures = {"jingLing_faZhan", "jingLing_shengYi", "jingLing_shuJi", "jingLing_jingQiu"},
    .table = "FairyEquipResonateConfig",
    .enhanceOnly = true,
    .event = EventDefine::FAIRY_UPDATE,
    .listWidth = 540};

std::vector<ElemInfo> PlayerResonanceFrame::controlsFor(const Look& look) {
    std::vector<ElemInfo> c;
    for (size_t k = 0; k < kResonanceSlotWords.size(); ++k) {
        // The four slots start at 40, 185, 330 and 475; the last ends at 585, inside the window's
        // width of 640.
        const float x = kResonanceSlotX + static_cast<float>(k) * kResonanceSlotStep;
        c.push_back({.index_type = T::Label, .name = resonanceSlotPart(k, "kind"), .x = x, .y = kResonanceSlotY, .w = kResonanceSlotSize,
                     .h = kResonanceSlotSize, .scale_image = look.pictures[k]});
        c.push_back({.index_type = T::Label, .name = resonanceSlotPart(k, "quality"), .x = x, .y = kResonanceSlotY, .w = kResonanceSlotSize,
                     .h = kResonanceSlotSize});
        // The button sits 10 inside the slot on each side, so it is 90 square and leaves the
        // quality frame visible around it. It stays hidden until a piece is drawn.
        c.push_back({.index_type = T::Button, .name = resonanceSlotPart(k, "icon"), .x = x + kResonanceInset, .y = kResonanceSlotY + kResonanceInset,
                     .w = kResonanceSlotSize - 2 * kResonanceInset, .h = kResonanceSlotSize - 2 * kResonanceInset, .event_name = ui::UiEvent::MouseUp,
                     .fun_index = &PlayerResonanceFrame::onEquipClick, .visible = false});
        // The 40 by 21 level badge overlaps the icon's upper left corner, so it lets touches
        // through to the button.
        c.push_back({.index_type = T::Label, .name = resonanceSlotPart(k, "level"), .x = x, .y = kResonanceSlotY, .w = 40, .h = 21,
                     .font = "ht_18_cc", .color = "orange", .image = "qiangHuaDi", .visible = false, .touchPassThrough = true});
    }
    // Centred by its own width: the pet's 580 starts at x 30, the fairy's 540 at x 50. It ends at
    // y 892, above the window's bottom at 960.
    c.push_back({.index_type = T::RichDisplayer, .name = "resonanceText", .x = (kWidth - look.listWidth) / 2,
                 .y = kResonanceListY, .w = look.listWidth, .h = kResonanceListH});
    return c;
}

WindowDesc PetInfo_EquipResonanceFrame::describe() {
    return {.path = "Friend/PlayerInfo/PetInfo_EquipResonanceFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE, .controls = controlsFor(kLook)};
}

WindowDesc FairyInfo_EquipResonanceFrame::describe() {
    return {.path = "Friend/PlayerInfo/FairyInfo_EquipResonanceFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE, .controls = controlsFor(kLook)};
}

std::string PetInfo_EquipResonanceFrame::iconOf(const Item& piece) const {
    const Value row = GetDataRow("ItemConfig", piece.getProperty("entry"));
    // An entry with no row in the table gives an empty image name.
    return row.isTable() ? "item_" + row.get("Icon").toString() : std::string();
}

std::string FairyInfo_EquipResonanceFrame::iconOf(const Item& piece) const {
    return GetItemImageNameByEntryId(piece.getRefProperty("ItemEntry")).image;
}

// ---- life

void PlayerResonanceFrame::onLoad() {
    // This assignment replaces the whole element list, so it must come before the lookups below
    // and before the window's own controls are created.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    // Opened over the player card, which stands in the top layer.
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("EQUIP_RESONANCE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &PlayerResonanceFrame::onClickReturn, this);
    createControls();
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

void PlayerResonanceFrame::onUnLoad() { slides_.drop(); }

void PlayerResonanceFrame::onShow() {
    BaseWnd::onShow();
    // Registered only between show and hide. Updates sent while the window is hidden are not
    // heard, and the refreshFrame below makes up for them.
    RegisterEvent(look().event, &PlayerResonanceFrame::onRecordUpdate, this);
    slides_.show();
    refreshFrame();
}

void PlayerResonanceFrame::onHide() {
    // Must name the same event and handler as onShow, or the registration would outlast the show.
    UnRegisterEvent(look().event, &PlayerResonanceFrame::onRecordUpdate, this);
    slides_.hide();
    BaseWnd::onHide();
}

void PlayerResonanceFrame::keepAndShow(const Value& info) {
    // Stored before showing, because onShow draws from it.
    record = info;
    if (!isVisible()) showWnd();
}

// The event's own value is ignored; the redraw reads the record already held.
void PlayerResonanceFrame::onRecordUpdate(const Value&) { refreshFrame(); }

void PlayerResonanceFrame::onClickReturn(const Value&) { slides_.slideOut(); }

void PlayerResonanceFrame::onEquipClick(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    auto found = iconToItem.find(tapped->name());
    // Empty slots have no entry in the map. The stored value is turned into an item again at the
    // tap, and no hint opens if that gives none.
    if (found == iconToItem.end() || !Item::from(found->second)) return;
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"logicItem", found->second}, {"petInfo", Value()}, {"source", "shop"}}));
}

// ---- drawing

void PlayerResonanceFrame::refreshFrame() {
    // Cleared before the record is checked, so icons of an earlier record cannot open a hint when
    // the new one is not a table.
    iconToItem.clear();
    if (!record.isTable()) return;
    const std::array<Item*, 4> worn = resonanceWornPieces(record, look());
    for (size_t k = 0; k < worn.size(); ++k) {
        Item* piece = worn[k];
        // An empty slot still gets a frame picture, "_kuang_3", while its icon and level are
        // hidden.
        if (ui::Control* quality = mElemList[resonanceSlotPart(k, "quality")])
            quality->setImage(piece ? GetItemQualityImageNameByEntryId(piece->getEntryId()).image : "_kuang_3");
        if (ui::Control* icon = mElemList[resonanceSlotPart(k, "icon")]) {
            icon->setImage(piece ? iconOf(*piece) : std::string());
            icon->setVisible(piece != nullptr);
            // Keeps the record's value rather than the Item pointer, since the hint request passes
            // that value on.
            if (piece) iconToItem[icon->name()] = record.get(look().fields[k]);
        }
        if (ui::Control* level = mElemList[resonanceSlotPart(k, "level")]) {
            level->setTitle(piece ? std::to_string(resonanceEnhanceLevel(*piece)) : "");
            level->setVisible(piece != nullptr);
        }
    }
    if (auto* list = elem<ui::RichDisplayer>("resonanceText")) {
        list->clear();
        list->setRowDistance(kResonanceRowDistance);
        // The worn array goes in with its null entries, so the tier text is worked out from all
        // four slots.
        list->addText(XmlConverter::parseText(EquipResonanceFrame::resonanceText(worn, look().table, look().enhanceOnly),
                                              {.default_color = "navajowhite", .defalut_font = "ht_24_lc"}));
        list->scrollToLastRow();
        // Comes last so that the list rests at its first tier.
        list->scrollToTop();
    }
}

}  // namespace rpg
