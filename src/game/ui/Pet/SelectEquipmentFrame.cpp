/*
 * Works out which equipment pieces suit one part of a pet and shows them as tappable rows. Data
 * comes in through getAllEquipmentByPetAndPart(), which fills pet and candidates; that call has to
 * come before the show, because onShow() draws from these two through fillRows(). Rows are created
 * on first need, reused on later fills and hidden when there are too many. rowTargets remembers
 * what each row displays, so a tap can be turned back into a piece. A tap opens the item guide,
 * hides the window and raises needReshow, after which onUiShowHide() waits for the right moment to
 * show the list again.
 */
#include "game/ui/Pet/SelectEquipmentFrame.h"

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Common/PetEquipLooks.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// A row of 560 at x 40 leaves equal margins in the 640 wide window. The list runs from 330 to 850,
// which ends just above the return button at 870.
constexpr float kRowX = 40, kTopY = 150, kListY = 330, kListH = 520;
}  // namespace

// Lays out only the fixed shell. topWnd and listWnd start empty and are the parents that makeRow()
// hangs its rows on, so their names must match the ones used there.
WindowDesc SelectEquipmentFrame::describe() {
    return {
        .path = "Pet/SelectEquipmentFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::Window, .name = "bgFrame", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
             .scale_image = "JGGtongYongHeiDi"},
            {.index_type = T::Label, .name = "title", .x = 170, .y = 20, .w = 300, .h = 60, .titleKey = "PET_CAN_USE_EQUIP",
             .font = "ht_30_cc_stroke_saddlebrown", .color = "white"},
            {.index_type = T::Label, .name = "bestCaption", .x = kRowX, .y = 105, .w = 300, .h = 36,
             .titleKey = "PET_BEST_EQUIP", .font = "ht_24_lc", .color = "yellow"},
            {.index_type = T::Window, .name = "topWnd", .x = kRowX, .y = kTopY, .w = kRowW, .h = kRowH,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "normalCaption", .x = kRowX, .y = 285, .w = 300, .h = 36,
             .titleKey = "PET_NORMAL_EQUIP", .font = "ht_24_lc", .color = "yellow"},
            {.index_type = T::ScrollWidget, .name = "listWnd", .x = kRowX, .y = kListY, .w = kRowW, .h = kListH},
            {.index_type = T::Button, .name = "return_btn", .x = 245, .y = 870, .w = 150, .h = 77, .titleKey = "RETURN_TITLE",
             .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &SelectEquipmentFrame::onClickReturn},
        },
    };
}

// onRowClick() reads the number back from the fourth character on, so the prefix has to stay three
// characters long. Row 12 is "row12" and its icon "row12_icon".
std::string SelectEquipmentFrame::rowName(int k) { return "row" + std::to_string(k); }

// ---- life

// The shows and hides are heard from the load on, while the window itself is hidden.
void SelectEquipmentFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, 0);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    createControls();
    // No row control exists yet after createControls(); fillRows() compares with this count to
    // decide which rows it must still create.
    rowsMade = 0;
    RegisterEvent(EventDefine::UI_SHOW, &SelectEquipmentFrame::onUiShowHide, this);
    RegisterEvent(EventDefine::UI_HIDE, &SelectEquipmentFrame::onUiShowHide, this);
}

// Takes back the two registrations made in onLoad(), with the same handler and object. The row
// count returns to zero so that a later load creates its rows anew instead of looking for the old
// ones.
void SelectEquipmentFrame::onUnLoad() {
    UnRegisterEvent(EventDefine::UI_SHOW, &SelectEquipmentFrame::onUiShowHide, this);
    UnRegisterEvent(EventDefine::UI_HIDE, &SelectEquipmentFrame::onUiShowHide, this);
    rowsMade = 0;
    rowTargets.clear();
}

// Draws whatever the last accepted getAllEquipmentByPetAndPart() call left behind. A return from
// the guide therefore shows the same pet and part without a new call.
void SelectEquipmentFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // Paired with setModal(false) in onHide(); the two must stay in step, or the hidden window
    // would keep its modal state.
    mRootFrame->setModal(true);
    fillRows();
}

void SelectEquipmentFrame::onHide() {
    mRootFrame->setVisible(false);
    mRootFrame->setModal(false);
    BaseWnd::onHide();
}

// ---- operations

void SelectEquipmentFrame::getAllEquipmentByPetAndPart(const Value& record, const Value& part) {
    // A rejected call, here or at the part check below, returns before pet and candidates are
    // touched, so the earlier list stays in place.
    if (!record.isTable() || part.isNil()) return;
    const int64_t type = part.toInteger();
    const auto* slot = petEquipSlotOfType(static_cast<int>(type));
    if (type < opItemType::PLAYER_EQUIP_START || type > opItemType::PLAYER_EQUIP_END || !slot) {
        Log::Error("SelectEquipmentFrame.getAllEquipmentByPetAndPart part %d is no awakening part", type);
        return;
    }
    // slot points into kPetEquipParts, so subtracting the array's start gives its index; adding 1
    // turns that into the table's 1-based position. The first part gives 1.
    const int position = static_cast<int>(slot - kPetEquipParts.data()) + 1;
    // The pet normally looks one stage ahead, unless its current row is marked ultimate. Stage 0
    // reads row 1, stage 3 reads row 4, and stage 3 with ultimate set to 1 stays on row 3.
    const Value rows = GetDataRow("PetAwakeAdvanceConfig", record.get("entry"));
    const int64_t stage = record.get("activeLevel").toInteger();
    const Value current = stage >= 1 ? rows.get(stage) : Value();
    const Value row = current.isTable() && current.get("ultimate").toInteger() == 1 ? current : rows.get(stage + 1);

    pet = record;
    candidates.clear();
    const Value options = row.get("equip").get(position);
    // Walking backwards puts the table's last option first, and the first candidate becomes the
    // top row. If the options are no table, the loop does not run and the list is empty.
    for (int64_t k = static_cast<int64_t>(options.isTable() ? options.len() : 0); k >= 1; --k) {
        const int64_t entry = options.get(k).get(1).toInteger();
        const int64_t quality = options.get(k).get(2).toInteger();
        // Only pieces with a NormalEquipConfig row are offered above the quality asked for. White
        // yields Gold, Bule, White; Bule yields Gold, Bule; other pieces and qualities yield just
        // themselves. With ordinary options A (White) and B (Bule), the list becomes B Gold, B
        // Bule, A Gold, A Bule, A White.
        const bool ordinary = GetDataRow("NormalEquipConfig", entry).isTable();
        if (ordinary && quality == opEquipQuality::White) {
            candidates.push_back({entry, opEquipQuality::Gold});
            candidates.push_back({entry, opEquipQuality::Bule});
        } else if (ordinary && quality == opEquipQuality::Bule) {
            candidates.push_back({entry, opEquipQuality::Gold});
        }
        candidates.push_back({entry, quality});
    }
}

void SelectEquipmentFrame::setNeedReshow(bool flag) { needReshow = flag; }

// ---- rows

void SelectEquipmentFrame::makeRow(int k) {
    const std::string r = rowName(k);
    // Row 1 goes to the fixed top area and the rest into the scroll list, whose offsets start
    // again at zero: row 2 stands at 0, row 3 at 110, row 4 at 220.
    const bool top = k == 1;
    // The first entry is the row's window and the only one with a handler. The labels name it as
    // their parent and pass touches through, so a tap on an icon or a name still reaches the row.
    const std::vector<ElemInfo> parts = {
        {.index_type = T::Window, .name = r, .parent = top ? "topWnd" : "listWnd", .x = 0,
         .y = top ? 0 : static_cast<float>(k - 2) * kRowStep, .w = kRowW, .h = kRowH, .scale_image = "tiaoDi2",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &SelectEquipmentFrame::onRowClick},
        {.index_type = T::Label, .name = r + "_frame", .parent = r, .x = 10, .y = 5, .w = 90, .h = 90,
         .scale_image = "kuang_di", .touchPassThrough = true},
        {.index_type = T::Label, .name = r + "_quality", .parent = r, .x = 10, .y = 5, .w = 90, .h = 90,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = r + "_icon", .parent = r, .x = 15, .y = 10, .w = 80, .h = 80,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = r + "_name", .parent = r, .x = 115, .y = 10, .w = 280, .h = 30,
         .font = "ht_24_lc", .touchPassThrough = true},
        {.index_type = T::Label, .name = r + "_level", .parent = r, .x = 115, .y = 55, .w = 200, .h = 26,
         .font = "ht_20_lc", .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::Label, .name = r + "_make", .parent = r, .x = 400, .y = 10, .w = 150, .h = 26,
         .titleKey = "PET_EQUIPMENT_TIPS3", .font = "ht_20_lc", .color = "cyan", .touchPassThrough = true},
        {.index_type = T::Label, .name = r + "_warn", .parent = r, .x = 330, .y = 55, .w = 220, .h = 26,
         .font = "ht_20_lc", .color = "red", .touchPassThrough = true},
    };
    ui_util::CreateElem(parts, mRootFrame, mElemList, this);
    // Correct only because rows are made in sequence: fillRows() counts up from 1 and asks for a
    // row just when k is one past this count.
    rowsMade = k;
}

void SelectEquipmentFrame::fillRows() {
    // Rows outlive a fill, so all are hidden first and the loop shows those it uses. After five
    // candidates, a fill with three leaves rows 4 and 5 hidden.
    for (int k = 1; k <= rowsMade; ++k)
        if (ui::Control* r = mElemList[rowName(k)]) r->setVisible(false);
    rowTargets.clear();
    const int64_t petLevel = pet.get("level").toInteger();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        if (k > rowsMade) makeRow(k);
        const Candidate& c = candidates[i];
        // A temporary item, built just to read the name, icon and use level of a piece. Its
        // quality is set before any of these is read.
        ItemPtr item = Item::New(Value::record({{"entry", c.entry}, {"count", 1}}));
        item->setProperty("equip_quality", c.quality);
        const std::string r = rowName(k);
        if (ui::Control* row = mElemList[r]) row->setVisible(true);
        if (ui::Control* name = mElemList[r + "_name"]) {
            name->setTitle(item->getName());
            name->setTitleColor(equip_look::nameColor(c.quality));
        }
        if (ui::Control* quality = mElemList[r + "_quality"]) quality->setImage(equip_look::frame(c.quality));
        if (ui::Control* icon = mElemList[r + "_icon"]) icon->setImage("item_" + item->getRefProperty("Icon").toString());
        const int64_t useLevel = item->getRefProperty("uselevel").toInteger();
        if (ui::Control* level = mElemList[r + "_level"])
            level->setTitle(Localize_cns("USE_LEVEL1") + ":" + std::to_string(useLevel));
        if (ui::Control* make = mElemList[r + "_make"])
            make->setVisible(ItemSystem::getInstance()->checkMake(c.entry, c.quality));
        if (ui::Control* warn = mElemList[r + "_warn"]) {
            warn->setTitle(Localize_cns("BUXIA") + Localize_cns("PET_EQUIPMENT_TIPS5"));
            // The warning text is set on every fill and only its visibility depends on the levels.
            // A pet at 30 sees no warning for use level 30, but does for 31.
            warn->setVisible(petLevel < useLevel);
        }
        // Appended in row order, so row k is found at index k - 1. Being a copy, it still matches
        // the drawn rows if candidates is rebuilt before the next fill.
        rowTargets.push_back(c);
    }
    // The top row is not part of the scrolled content: four candidates give 3 * 110 = 330. Testing
    // the size first also keeps an empty list from wrapping the unsigned subtraction.
    if (auto* list = elem<ui::ScrollArea>("listWnd"))
        list->setContentSize(kRowW, candidates.size() > 1 ? static_cast<float>(candidates.size() - 1) * kRowStep : 0);
}

// ---- handlers

void SelectEquipmentFrame::onRowClick(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped || tapped->name().size() < 4) return;
    // atoi() stops at the first character that is no digit and gives 0 when there is none, which
    // the range check below then turns away.
    const int k = std::atoi(tapped->name().substr(3).c_str());
    if (k < 1 || k > static_cast<int>(rowTargets.size())) return;
    const Candidate target = rowTargets[static_cast<size_t>(k - 1)];
    item_guide::open(Value::list({"item", target.entry, target.quality, pet.get("id")}),
                     Value::list({"SubordinateInfoFrame"}), target.quality,
                     Value::list({target.entry, 1, target.quality}));
    PetSystem::getInstance()->setNeedToChangePet(false);
    hideWnd();
    // Raised last, after the guide has opened and this window is hidden. onUiShowHide() ignores
    // events while the flag is down, so a tap asks for the return only once its own work is done.
    needReshow = true;
}

void SelectEquipmentFrame::onUiShowHide(const Value& args) {
    const BaseWnd* window = windowOf(args);
    if (!window || !needReshow) return;
    const std::string& name = window->classname();
    if (name != "FunTipsFrame" && name != "SubordinateInfoFrame") return;
    WngMrg* wm = WngMrg::getInstance();
    // Tests the state and not which event arrived, so the guide's hide and the pet screen's show
    // may come in either order. Until both conditions hold, the flag stays up and the next event
    // tries again.
    if (wm->isVisible("FunTipsFrame") || !wm->isVisible("SubordinateInfoFrame")) return;
    // Cleared before showWnd(), so that events raised by this show find nothing left to do and one
    // tap brings the list back once.
    needReshow = false;
    showWnd();
}

// Unlike a row tap, this does not raise needReshow, so leaving by the button does not ask for the
// list to return.
void SelectEquipmentFrame::onClickReturn(const Value&) { hideWnd(); }

}  // namespace rpg
