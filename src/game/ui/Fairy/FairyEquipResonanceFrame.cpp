/*
 * Shows the four worn pieces of one fairy above a text of their resonance tiers. showWithFairyId()
 * stores the id and opens the window, onShow() registers for fairy updates, and refreshFrame()
 * reads the record anew, draws the slots and passes the same four pieces to the pet resonance
 * window's text builder. The record is kept in fairyInfo, from which a slot tap takes the ids for
 * the picker.
 */
#include "game/ui/Fairy/FairyEquipResonanceFrame.h"

#include <array>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Fairy/FairyAids.h"
#include "game/ui/Fairy/FairyEquipFrame.h"
#include "game/ui/Pet/EquipResonanceFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kResonanceW = 640, kResonanceH = 960;
// The area of the tier text, 540 wide with 50 units free on both sides of the 640 wide popup.
constexpr float kTierX = 50, kTierY = 250, kTierW = 540, kTierH = 600;
constexpr const char* kTierTable = "FairyEquipResonateConfig";
// The slot pictures, in the slot order of kFairyEquipSlots.
constexpr std::array<const char*, 4> kResonancePictures{"jingLing_faZhan", "jingLing_shengYi", "jingLing_shuJi",
                                                        "jingLing_jingQiu"};
}  // namespace

WindowDesc FairyEquipResonanceFrame::describe() {
    std::vector<ElemInfo> c;
    // Centres the row of slots: (640 - 4 * 88 - 3 * 40) / 2 = 84. The slots start at x = 84, 212,
    // 340 and 468, and the last one ends at 556, again 84 from the edge.
    const float left = (kResonanceW - 4 * kCell - 3 * kGap) / 2;
    for (size_t k = 0; k < 4; ++k) {
        const std::vector<ElemInfo> cell =
            fairy_util::slotControls(kFairyEquipSlots[k].field, left + static_cast<float>(k) * (kCell + kGap), kCellY, kCell,
                                     "kuang02", kResonancePictures[k], &FairyEquipResonanceFrame::onEquipClick);
        c.insert(c.end(), cell.begin(), cell.end());
    }
    c.push_back({.index_type = T::RichDisplayer, .name = "resonanceText", .x = kTierX, .y = kTierY, .w = kTierW, .h = kTierH});
    return {.path = "Fairy/FairyEquipResonanceFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void FairyEquipResonanceFrame::onLoad() {
    // Replaces the whole of mElemList, so it has to run before createControls().
    mElemList = fairy_util::dressPopup(mRootFrame, kResonanceW, kResonanceH, "EQUIP_RESONANCE",
                                       &FairyEquipResonanceFrame::onReturn, this, false);
    createControls();
    // popShowWnd() is handed over as the end of the slide; onReturn() therefore only starts the
    // slide.
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

void FairyEquipResonanceFrame::onUnLoad() {
    slides_.drop();
    fairyInfo = Value();
}

void FairyEquipResonanceFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::FAIRY_UPDATE, &FairyEquipResonanceFrame::refreshFrame, this);
    slides_.show(0, false);
    refreshFrame();
}

void FairyEquipResonanceFrame::onHide() {
    UnRegisterEvent(EventDefine::FAIRY_UPDATE, &FairyEquipResonanceFrame::refreshFrame, this);
    slides_.hide();
    BaseWnd::onHide();
}

// The id is stored first because the refresh in onShow() looks the record up by it.
void FairyEquipResonanceFrame::showWithFairyId(const Value& id) {
    fairyId = id;
    showWnd();
}

void FairyEquipResonanceFrame::onReturn(const Value&) { slides_.slideOut(); }

// ---- drawing

// Without a record the window keeps what it drew, and says nothing; it holds no record then, so a
// slot tap opens no picker for a fairy shown before.
void FairyEquipResonanceFrame::refreshFrame(const Value&) {
    const Value record = FairySystem::getInstance()->getFairyInfo(fairyId);
    fairyInfo = record.isTable() ? record : Value();
    if (!record.isTable()) return;
    // Entries stay in slot order, and an empty slot is a null entry, which the tier text receives
    // as well.
    std::array<Item*, 4> worn{};
    for (size_t k = 0; k < 4; ++k) {
        const char* field = kFairyEquipSlots[k].field;
        worn[k] = Item::from(record.get(field));
        const std::string quality = worn[k] ? GetItemQualityImageNameByEntryId(worn[k]->getEntryId()).image : "";
        fairy_util::drawSlot(mElemList, field, worn[k], quality, false);
    }
    if (auto* text = elem<ui::RichDisplayer>("resonanceText")) {
        // The displayer keeps its rows between refreshes, so the old tiers are cleared before the
        // new ones are added.
        text->clear();
        text->setRowDistance(2);
        text->addText(XmlConverter::parseText(EquipResonanceFrame::resonanceText(worn, kTierTable, true),
                                              {.default_color = "navajowhite", .defalut_font = "ht_24_lc"}));
        text->scrollToLastRow();
        text->scrollToTop();
    }
}

void FairyEquipResonanceFrame::onEquipClick(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped || !fairyInfo.isTable()) return;
    for (const FairyEquipSlot& slot : kFairyEquipSlots) {
        // The icon's name identifies the slot; it must be built by the same slotPart() call that
        // names the control.
        if (tapped->name() != fairy_util::slotPart(slot.field, "icon")) continue;
        auto* picker = WngMrg::getInstance()->getWindow<FairyEquipFrame>("FairyEquipFrame");
        if (!picker) return;
        // The picker gets its slot type and fairy before it is pushed, so that it has them when it
        // opens.
        picker->setEquipTypeAndFairyEntryId(slot.itemType, fairyInfo.get("entryId"), fairyInfo.get("id"));
        pushShowWnd("FairyEquipFrame");
        return;
    }
}

}  // namespace rpg
