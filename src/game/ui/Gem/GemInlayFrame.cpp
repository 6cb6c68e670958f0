/*
 * Runs a window where the player picks a pet, sees its stone slots and puts magic stones of one
 * colour into them. The drawing follows three values: the chosen pet's position in the sorted
 * list, the stone colour, and whether the card or the icon grid is up. Handlers and game events
 * change these and redraw, reading the pets before the rows and slots. Inlaying sends a request,
 * and the picture changes with later update events. The pet models live from show to hide; a pet
 * switch is two timed moves that end in one arrival callback.
 */
#include "game/ui/Gem/GemInlayFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/FontSet.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/GemSlots.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "launch/LaunchInit.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {

using T = ui::ControlType;
constexpr float kW = DESIGN_WIDTH, kH = DESIGN_HEIGHT;
constexpr float kAreaY = 80, kCardH = 330, kViewW = 290, kViewH = 250, kViewY = 50;
// A slot's frame takes 88 of its step of 120; drawSlots splits the remaining 32 evenly, 16 on both
// sides of the frame.
constexpr float kSlotY = 415, kSlotH = 105, kCellStep = 120, kCellFrame = 88;
constexpr float kTabY = 525, kTabW = 150, kTabH = 48;
constexpr float kListX = 20, kListY = 575, kListW = 600;
constexpr float kGridX = 45, kGridW = 550;
constexpr float kIcon = 88;
constexpr float kNameY = 14, kPlateMin = 132, kPlatePad = 52, kPlateH = 57, kPosY = 296;
constexpr const char* kTabFont = "ht_24_cc_stroke_ublack_Y10";
constexpr const char* kTabFontOn = "ht_24_cc_stroke_saddlebrown_Y10";
constexpr const char* kOriginPath = "GemMenuFrame/GemInlay_btn";
// One number picks a model, its wait, its attack action and its viewer. The name arrays in onLoad
// and viewerOf must therefore keep this order: card, arriving, leaving.
constexpr int kCard = 0, kArriving = 1, kLeaving = 2;

// The name colour and plate of a pet quality.
struct QualityLook {
    const char* color;
    const char* plate;
};
// The quality is held to 1 to 5 before it becomes an index, so 0 takes the first look, 9 takes the
// last, and no value reads outside the table.
QualityLook qualityLook(int64_t quality) {
    static const QualityLook kLooks[] = {{"navajowhite", "pinZhi_hui"}, {"lime", "pinZhi_lv"}, {"cyan", "pinZhi_lan"},
                                         {"magenta", "pinZhi_zi"},      {"orange", "pinZhi_jin"}};
    return kLooks[std::clamp<int64_t>(quality, 1, 5) - 1];
}



}  // namespace

WindowDesc GemInlayFrame::describe() {
    // petCard and petGrid lie in the same area, and setView shows one of them at a time. runNew
    // and runOld are the moving frames of a pet switch and stay hidden until one starts. They
    // share kRunAt and kViewY with cardView, so a runner stops exactly where the standing model is
    // drawn.
    WindowDesc d{
        .path = "Gem/GemInlayFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Window, .name = "petArea", .x = 0, .y = kAreaY, .w = kW, .h = kCardH},
            {.index_type = T::Window, .name = "petCard", .parent = "petArea", .x = 0, .y = 0, .w = kW, .h = kCardH},
            {.index_type = T::ImageBox, .name = "namePlate", .parent = "petCard", .x = 254, .y = 0, .w = kPlateMin,
             .h = kPlateH, .touchPassThrough = true},
            {.index_type = T::Label, .name = "petName", .parent = "petCard", .x = 0, .y = kNameY, .w = kW, .h = 30,
             .title = "", .font = "ht_24_cc", .color = "navajowhite"},
            {.index_type = T::Label, .name = "cardShadow", .parent = "petCard", .x = 245, .y = 255, .w = 150, .h = 40,
             .scale_image = "yinYing"},
            {.index_type = T::ActorViewer, .name = "cardView", .parent = "petCard", .x = kRunAt, .y = kViewY,
             .w = kViewW, .h = kViewH, .touchPassThrough = true},
            {.index_type = T::Window, .name = "runNew", .parent = "petCard", .x = kW, .y = kViewY, .w = kViewW,
             .h = kViewH, .visible = false, .touchPassThrough = true, .overflow = true},
            {.index_type = T::Label, .name = "runNewShadow", .parent = "runNew", .x = 70, .y = 205, .w = 150, .h = 40,
             .scale_image = "yinYing"},
            {.index_type = T::ActorViewer, .name = "runNewView", .parent = "runNew", .x = 0, .y = 0, .w = kViewW,
             .h = kViewH, .touchPassThrough = true},
            {.index_type = T::Window, .name = "runOld", .parent = "petCard", .x = kRunAt, .y = kViewY, .w = kViewW,
             .h = kViewH, .visible = false, .touchPassThrough = true, .overflow = true},
            {.index_type = T::Label, .name = "runOldShadow", .parent = "runOld", .x = 70, .y = 205, .w = 150, .h = 40,
             .scale_image = "yinYing"},
            {.index_type = T::ActorViewer, .name = "runOldView", .parent = "runOld", .x = 0, .y = 0, .w = kViewW,
             .h = kViewH, .touchPassThrough = true},
            {.index_type = T::Button, .name = "up_btn", .parent = "petCard", .x = 20, .y = 130, .w = 60, .h = 80,
             .image = "zuo_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &GemInlayFrame::nextPet},
            {.index_type = T::Button, .name = "next_btn", .parent = "petCard", .x = 560, .y = 130, .w = 60, .h = 80,
             .image = "you_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &GemInlayFrame::prePet},
            {.index_type = T::ScrollWidget, .name = "petGrid", .parent = "petArea", .x = kGridX, .y = 0, .w = kGridW,
             .h = kGridH, .visible = false},
            {.index_type = T::Button, .name = "all_btn", .parent = "petArea", .x = 560, .y = 0, .w = 64, .h = 64,
             .image = "qieHuan_lieBiao", .event_name = ui::UiEvent::MouseUp, .fun_index = &GemInlayFrame::onChangePetWnd},
            {.index_type = T::Label, .name = "posPlate", .parent = "petArea", .x = 280, .y = kPosY, .w = 80, .h = 30,
             .scale_image = "tiaoDi"},
            {.index_type = T::RichDisplayer, .name = "posText", .parent = "petArea", .x = 0, .y = kPosY + 2, .w = kW,
             .h = 28, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true},
            {.index_type = T::Window, .name = "slotRow", .x = 0, .y = kSlotY, .w = kW, .h = kSlotH},
        },
    };
    // The cells are made at x 0 and get their real x in drawSlots, once it is known which slots
    // the chosen pet has. Their y is final here, because drawSlots keeps it.
    for (int i = 1; i <= gem_slots::kColours; ++i) {
        const std::vector<ElemInfo> cell = {
            {.index_type = T::ImageBox, .name = cellPart(i, "Frame"), .parent = "slotRow", .x = 0, .y = 8,
             .w = kCellFrame, .h = kCellFrame},
            {.index_type = T::Button, .name = cellPart(i, "Icon"), .parent = "slotRow", .x = 0, .y = 8, .w = kCellFrame,
             .h = kCellFrame, .event_name = ui::UiEvent::MouseUp, .fun_index = &GemInlayFrame::onClickGemIcon},
            {.index_type = T::Label, .name = cellPart(i, "Suo"), .parent = "slotRow", .x = 0, .y = 11, .w = 82,
             .h = 82, .scale_image = "weiKaiFangSuo", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = cellPart(i, "LockText"), .parent = "slotRow", .x = 0, .y = 40,
             .w = 84, .h = 50, .touchPassThrough = true},
            {.index_type = T::Label, .name = cellPart(i, "Mark"), .parent = "slotRow", .x = 0, .y = 76,
             .w = kCellFrame, .h = 20, .titleKey = "PET_EQUIPMENT_TIPS6", .font = "ht_18_cc_stroke_ublack",
             .color = "lime", .touchPassThrough = true},
        };
        d.controls.insert(d.controls.end(), cell.begin(), cell.end());
    }
    d.controls.push_back({.index_type = T::Tab, .name = "tabs", .x = 0, .y = kTabY, .w = kW, .h = kTabH});
    // The remainder puts odd tabs on the left and even ones on the right of a centred pair: tab 1
    // starts at (kW - 300) / 2 and tab 2 starts 150 further on. A tab past the second would fall
    // on one of these two places, which is why it is made hidden.
    for (int i = 1; i <= gem_slots::kColours; ++i)
        d.controls.push_back({.index_type = T::CheckBox, .name = "tab" + std::to_string(i), .parent = "tabs",
                              .x = (kW - 2 * kTabW) / 2 + kTabW * static_cast<float>((i - 1) % 2), .y = 0, .w = kTabW,
                              .h = kTabH, .title = "", .font = kTabFont, .color = "white", .image = "gouxuan_tab",
                              .event_name = ui::UiEvent::MouseUp, .fun_index = &GemInlayFrame::onOpenWnd,
                              .visible = i <= 2});
    d.controls.push_back(
        {.index_type = T::ScrollWidget, .name = "stoneList", .x = kListX, .y = kListY, .w = kListW, .h = kListH});
    return d;
}

// Row 3 gives "stone3" for the row itself and "stone3_btn" for its button. The handlers turn a
// tapped name back into a row number with RowOfName, so the prefix here must match the one they
// pass.
std::string GemInlayFrame::rowPart(int i, const std::string& part) {
    return "stone" + std::to_string(i) + (part.empty() ? "" : "_" + part);
}
std::string GemInlayFrame::cellPart(int i, const std::string& part) { return "gem" + std::to_string(i) + part; }
// The grid's indexOf and onClickSubordinateIcon look for the same "petIcon" prefix, so the three
// places must change together.
std::string GemInlayFrame::iconPart(int i, const std::string& part) {
    return "petIcon" + std::to_string(i) + (part.empty() ? "" : "_" + part);
}

// ---- life

void GemInlayFrame::init(Args&) { RegisterEvent(EventDefine::ITEM_GAIN, &GemInlayFrame::onItemGain, this); }

// Undoes init. That registration lasts through a hide, unlike those made in onShow, so a book
// being waited for is noticed while the window is down. DeleteHero may find nothing left to do, as
// onHide and onUnLoad call it too.
void GemInlayFrame::destory() {
    UnRegisterEvent(EventDefine::ITEM_GAIN, &GemInlayFrame::onItemGain, this);
    DeleteHero();
}

void GemInlayFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    // Over the pet windows, which stand in the top layer.
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GEN_TIPS12"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &GemInlayFrame::onclose, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE") + "    ");
    // The controls must exist before the lines below look them up to fill the tab, set up the
    // lists and build the moves and waits.
    createControls();
    // The boxes join in number order, so box i sits at index i - 1 of the tab; drawTabs counts on
    // this when it selects one.
    if (auto* tab = elem<ui::Tab>("tabs"))
        for (int i = 1; i <= gem_slots::kColours; ++i)
            if (auto* box = elem<ui::CheckBox>("tab" + std::to_string(i))) tab->addItem(box);
    if (auto* list = elem<ui::ScrollArea>("stoneList")) {
        list->setLazyRows({
            .make = [this](int i) { return makeRow(i); },
            .fill = [this](int i, ui::Control* row) { fillRow(i, row); },
            .drop =
                [this](int i, ui::Control*) {
                    // The slide was built for this row's control, so it goes when the row is
                    // dropped. Erasing the entry as well lets makeRow build a fresh slide if the
                    // row is made again, and keeps onTimerRun from running a deleted one.
                    if (auto it = rowSlides_.find(i); it != rowSlides_.end()) {
                        Delete(it->second);
                        rowSlides_.erase(it);
                    }
                },
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "stone"); },
        });
        list->lazyRows()->setGrid({0, 0}, 0, kRowH, 1, kRowEnd);
    }
    if (auto* grid = elem<ui::ScrollArea>("petGrid")) {
        grid->setLazyRows({
            .make = [this](int i) { return makeIcon(i); },
            .fill = [this](int i, ui::Control* icon) { fillIcon(i, icon); },
            .drop = nullptr,
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "petIcon"); },
        });
        grid->lazyRows()->setGrid({0, 0}, kGridCell, kGridCell, kGridColumns, 0);
    }
    // The moves start without data because their ends depend on the direction; switchPet supplies
    // them before a run. The arriving frame alone gets a callback, so onArrive is called once for
    // a switch and not once for each frame.
    if (ui::Control* frame = mElemList["runNew"])
        moveNew_ = MoveAction::New(frame, kRunMs, Value(), &GemInlayFrame::onArrive, this);
    if (ui::Control* frame = mElemList["runOld"]) moveOld_ = MoveAction::New(frame, kRunMs, Value(), {}, this);
    const char* waited[] = {"cardView", "runNewView", "runOldView"};
    for (int m = 0; m < 3; ++m)
        if (ui::Control* view = mElemList[waited[m]])
            waits_[static_cast<size_t>(m)] = TimerAction::New(view, kWaitMs, Value(), &GemInlayFrame::onWaitEnd, this);
    // With popShowWnd as the callback, the window is closed by the hide action and not directly by
    // onclose.
    explode_ = FrameExplodeAction::New(mRootFrame, kOriginPath, Value(), {}, &BaseWnd::popShowWnd, this);
}

// Frees what onLoad built. The models go first, because DeleteHero still stops the waits and asks
// for the viewers. The action pointers are set to null afterwards, so a later stopWaits or
// DeleteHero passes over them.
void GemInlayFrame::onUnLoad() {
    stopTimer();
    DeleteHero();
    for (auto& [i, slide] : rowSlides_) Delete(slide);
    rowSlides_.clear();
    for (TimerAction*& wait : waits_)
        if (wait) Delete(wait), wait = nullptr;
    for (MoveAction** move : {&moveNew_, &moveOld_})
        if (*move) Delete(*move), *move = nullptr;
    if (explode_) Delete(explode_);
    explode_ = nullptr;
    rows_.clear();
}

// The order here matters. The models must exist before onRefreshInfo, or drawCard would return
// without loading one, and the pets must be read before the arrows, rows and slots are drawn from
// them.
void GemInlayFrame::onShow() {
    RegisterEvent(EventDefine::ITEM_UPDATE, &GemInlayFrame::onRefreshAllWnd, this);
    // ITEM_GAIN also has the handler from init. This one redraws and is tied to the window being
    // shown; the other uses an awaited book and is not.
    RegisterEvent(EventDefine::ITEM_GAIN, &GemInlayFrame::onRefreshAllWnd, this);
    RegisterEvent(EventDefine::PET_LIST_UPDATE, &GemInlayFrame::onRefreshAllWnd, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &GemInlayFrame::onRefreshList, this);
    if (explode_) explode_->showAction();
    BaseWnd::onShow();
    initPalyer();
    // The pet list, and the card view set up anew.
    readPets();
    setArrows();
    // A switch made before the last hide may have left the runner on the card and cardView hidden,
    // so the standing view is brought back here and the two moving frames are hidden below.
    showCardModel(true);
    setView(false);
    for (const char* frame : {"runNew", "runOld"})
        if (ui::Control* c = mElemList[frame]) c->setVisible(false);
    // On a show the rows come in one by one; later refreshes pass false and show them at once.
    if (!pets_.empty()) refreshRows(true);
    onRefreshInfo();
}

void GemInlayFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &GemInlayFrame::onRefreshAllWnd, this);
    UnRegisterEvent(EventDefine::ITEM_GAIN, &GemInlayFrame::onRefreshAllWnd, this);
    UnRegisterEvent(EventDefine::PET_LIST_UPDATE, &GemInlayFrame::onRefreshAllWnd, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &GemInlayFrame::onRefreshList, this);
    if (explode_) explode_->stop();
    // A run-across under way ends with the window: nothing moves on a hidden frame, and the arrows
    // are free at the next show.
    for (MoveAction* move : {moveNew_, moveOld_})
        if (move) move->stop();
    switchLock_ = false;
    // The models are given up on a hide, and initPalyer makes new ones at the next show.
    DeleteHero();
    stopTimer();
    for (auto& [i, slide] : rowSlides_) slide->stop();
    BaseWnd::onHide();
}

// ---- operations

int64_t GemInlayFrame::selectedEntry() const { return selectedPet().get("entry").toInteger(); }

// selected_ counts from 1, so 1 reads pets_[0]. It is 1 even when the list is empty, and the range
// test then gives a nil value; the drawing code tests for that with isTable.
Value GemInlayFrame::selectedPet() const {
    if (selected_ < 1 || selected_ > static_cast<int>(pets_.size())) return Value();
    return pets_[static_cast<size_t>(selected_ - 1)];
}

// Rows count from 1 too. A number outside the list, such as 0, gives null, so the handlers can
// pass on the result of RowOfName unchecked.
Item* GemInlayFrame::rowStone(int i) const {
    return i >= 1 && i <= rowCount() ? rows_[static_cast<size_t>(i - 1)].get() : nullptr;
}

// Looks for the pet in the list as last read; an entry that is not in it leaves the selection and
// the picture as they were. Other code reaches this by name through layerCall.
void GemInlayFrame::setPetEntry(int64_t entryId) {
    for (size_t i = 0; i < pets_.size(); ++i)
        if (pets_[i].get("entry").toInteger() == entryId) {
            selected_ = static_cast<int>(i) + 1;
            onRefreshAllWnd(Value());
            return;
        }
}

// ---- handlers

void GemInlayFrame::onclose(const Value&) {
    if (explode_) explode_->hideAction();
    else popShowWnd();
    // The pet window is looked up among the windows already made, and it is redrawn only when
    // visible, since the stones may have changed while this one was open.
    auto* screen = dynamic_cast<SubordinateInfoFrame*>(WngMrg::getInstance()->findMadeWindow("SubordinateInfoFrame"));
    if (screen && screen->isVisible()) {
        screen->getPetEquipCheckList();
        screen->refreshFrame();
    }
}

void GemInlayFrame::onOpenWnd(const Value& args) {
    const ui::Control* tab = ui::controlOf(args["window"]);
    // The colour comes from the number at the end of the tab's name: "tab2" gives 2, and
    // subtypeOf(2) becomes the new colour. A name without a number, or with one outside 1 to
    // kColours, changes nothing.
    const std::optional<int> index = tab ? ui_util::NameEndNumber(tab->name()) : std::nullopt;
    if (!index || *index < 1 || *index > gem_slots::kColours) return;
    colour_ = gem_slots::subtypeOf(*index);
    refreshRows(false);
    onRefreshInfo();
}

void GemInlayFrame::onClickGemIcon(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    for (int i = 1; i <= gem_slots::kColours; ++i)
        if (tapped->name() == cellPart(i, "Icon")) {
            // A slot holds one number that is either a stone's entry or a status, and isStone
            // tells them apart. An empty or locked slot therefore opens no tips.
            const Value slot = gem_slots::slotOf(selectedPet(), gem_slots::subtypeOf(i));
            if (gem_slots::isStone(slot)) gem_slots::showStoneTips(gem_slots::firstStoneOf(slot.toInteger()));
            return;
        }
}

void GemInlayFrame::onClickStoneRow(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (tapped) gem_slots::showStoneTips(rowStone(ui_util::RowOfName(tapped->name(), "stone")));
}

void GemInlayFrame::onInlayGemToPet(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    Item* stone = tapped ? rowStone(ui_util::RowOfName(tapped->name(), "stone")) : nullptr;
    if (!stone) return;
    // The target slot follows from the stone's own subtype, not from colour_. A nil slot means the
    // pet has none of that kind, and a status below Active means it is still locked; both end in a
    // message and send nothing. A slot that already holds a stone is not turned away here.
    const Value pet = selectedPet();
    const Value slot = gem_slots::slotOf(pet, stone->getRefProperty("subtype").toInteger());
    if (slot.isNil()) return MsgSystem::getInstance()->AddTagTips(Localize_cns("GEN_TIPS39"));
    if (slot.toInteger() < opPetMagicStoneStatus::Active)
        return MsgSystem::getInstance()->AddTagTips(Localize_cns("GEN_TIPS35"));
    // Nothing is redrawn here: the rows and slots change when ITEM_UPDATE or PET_LIST_UPDATE
    // brings the new state to onRefreshAllWnd.
    sendMagicStoneActive(stone->getId(), pet.get("entry").toInteger());
}

// Reached through the area under the row's button, which lets taps through unless the stone is
// usable. A stone already in use lands here as well, so the locked state has to be tested again
// below.
void GemInlayFrame::onUnlockGem(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    Item* stone = tapped ? rowStone(ui_util::RowOfName(tapped->name(), "stone")) : nullptr;
    if (!stone) return;
    const int64_t entry = stone->getRefProperty("ItemEntry").toInteger();
    const Value row = gem_slots::effectRow(entry, stone->getProperty("stone_level").toInteger());
    // Stops for a stone without an effect row, one whose effect is automatic, and one already
    // unlocked. The next test stops for a stone that names no unlock item.
    if (!row.isTable() || row.get("autoEffect").toInteger() != 0 || gem_slots::isUnlocked(entry)) return;
    const int64_t book = row.get("unlockItem").toInteger();
    if (book == 0) return;
    // With the book already in the bag the player just gets a message; the guide below is for a
    // book that still has to be obtained.
    if (ItemSystem::getInstance()->ItemCount(book) > 0)
        return MsgSystem::getInstance()->AddTagTips(Localize_cns("YOU_CAN_UNLOCK_IT"));
    // The guide is given the names of those of these windows that are visible now; a window that
    // was made but is hidden is left out.
    Value callers = Value::table();
    for (const char* name : {"SubordinateInfoFrame", "GemMenuFrame", "GemInlayFrame"})
        if (BaseWnd* w = WngMrg::getInstance()->findMadeWindow(name); w && w->isVisible()) callers.push(Value(name));
    item_guide::open(Value::list({"item", book, 100}), callers);
    // Remembers the book so that onItemGain can use it on arrival. One book is remembered at a
    // time, so a second request replaces the first.
    pendingBook_ = book;
    pending_ = true;
}

void GemInlayFrame::nextPet(const Value&) { switchPet(true); }
void GemInlayFrame::prePet(const Value&) { switchPet(false); }

void GemInlayFrame::onChangePetWnd(const Value&) {
    // The view must be switched before the grid is drawn, because drawGrid scrolls to the chosen
    // pet only while grid_ is set.
    setView(!grid_);
    if (grid_) drawGrid();
}

void GemInlayFrame::onClickSubordinateIcon(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const int i = tapped ? ui_util::RowOfName(tapped->name(), "petIcon") : 0;
    if (i < 1 || i > static_cast<int>(pets_.size())) return;
    // The refresh comes after the new selection, so the rows, slots and card model are those of
    // the tapped pet by the time the card is shown again. The moving frames are hidden because an
    // earlier runner may still stand on the card in place of cardView.
    selected_ = i;
    onRefreshAllWnd(Value());
    setView(false);
    showCardModel(true);
    for (const char* frame : {"runNew", "runOld"})
        if (ui::Control* c = mElemList[frame]) c->setVisible(false);
}

// ---- events

void GemInlayFrame::onItemGain(const Value& args) {
    // Acts only on the book asked for in onUnlockGem; other gains pass by. If the bag really holds
    // it, one is used at once. The request is then cleared either way, so a second book of the
    // same kind is kept and not used up.
    if (pending_ && args.get("itemEntryId").toInteger() == pendingBook_) {
        if (ItemSystem::getInstance()->ItemCount(pendingBook_) > 0)
            if (Item* book = Item::from(args.get("itemLogic"))) ItemSystem::getInstance()->sendItemUse(book->getId(), 1);
        pending_ = false;
        pendingBook_ = 0;
    }
}

void GemInlayFrame::onRefreshAllWnd(const Value&) {
    // Reading comes first: it rebuilds pets_ and brings selected_ back into range, and the steps
    // after it depend on both.
    readPets();
    setArrows();
    // With no pets the rows empty too.
    refreshRows(false);
    onRefreshInfo();
}

void GemInlayFrame::onRefreshList(const Value&) {
    // This event redraws just the rows; the slots, card and grid are left alone.
    if (!pets_.empty()) refreshRows(false);
}

// ---- the pet list

void GemInlayFrame::readPets() {
    pets_.clear();
    if (const Table* all = PetSystem::getInstance()->getPetInfoList().tablePtr())
        for (const auto& [uid, pet] : *all) pets_.push_back(pet);
    // Higher intimate comes first, and the higher entry wins a tie. Pets with intimate 50 and
    // entry 3, 50 and entry 7, and 80 and entry 1 end up as entries 1, 7, 3. The tie rule is
    // needed because the sort is not stable and could otherwise swap equal pets between refreshes.
    std::ranges::sort(pets_, [](const Value& a, const Value& b) {
        const int64_t ia = a.get("intimate").toInteger(), ib = b.get("intimate").toInteger();
        if (ia != ib) return ia > ib;
        return a.get("entry").toInteger() > b.get("entry").toInteger();
    });
    repairSelection();
}

// Keeps selected_ within the list after a read. With four pets left, a selection of 5 falls back
// to 1, the colour goes back to the first one, and clearing tabsShown_ makes the next staggered
// refresh start from that colour too. An empty list also takes this path and leaves selected_ at
// 1.
void GemInlayFrame::repairSelection() {
    if (colour_ == 0) colour_ = opItemSubType::ITEM_TYPE_MAGIC_STONE_GEEN;
    if (selected_ >= 1 && selected_ <= static_cast<int>(pets_.size())) return;
    selected_ = 1;
    colour_ = opItemSubType::ITEM_TYPE_MAGIC_STONE_GEEN;
    tabsShown_ = false;
}

void GemInlayFrame::setArrows() {
    const bool two = pets_.size() >= 2;
    for (const char* arrow : {"up_btn", "next_btn"})
        if (ui::Control* c = mElemList[arrow]) c->setEnabled(two);
}

// ---- the stone rows

GemInlayFrame::RowState GemInlayFrame::rowState(const Item& stone) const {
    // The answer depends on the chosen pet, so the rows must be refilled when the pet changes.
    // Stones are compared by ItemEntry and not by item id, so two rows with the same entry both
    // show as in use. Use is tested before the lock and wins over it.
    const Value slots = selectedPet().get("magicStoneActiveList");
    const int64_t entry = stone.getRefProperty("ItemEntry").toInteger();
    if (const Table* table = slots.tablePtr())
        for (const auto& [subtype, value] : *table)
            if (value.isNumber() && value.toInteger() == entry) return RowState::InUse;
    return gem_slots::isLocked(stone) ? RowState::Locked : RowState::Usable;
}

// The rows share ownership of their stones, so a stone that leaves the store stays valid for taps
// and drawing until the next rebuild.
void GemInlayFrame::buildRows() {
    rows_.clear();
    if (pets_.empty()) return;
    for (Item* stone : gem_slots::stonesOfColour(colour_)) rows_.push_back(stone->shared_from_this());
}

// The timer is stopped first because it compares revealed_ with the row count, and both change
// here. A plain refresh in the middle of a reveal therefore ends it and shows the remaining rows
// at once.
void GemInlayFrame::refreshRows(bool staggered) {
    stopTimer();
    buildRows();
    revealed_ = staggered ? 0 : rowCount();
    // The first staggered refresh after a reset puts the colour back and needs a second build, as
    // the rows above were gathered for the old colour. revealed_ is already 0 in this case and
    // does not depend on the count.
    if (staggered && !tabsShown_) {
        tabsShown_ = true;
        colour_ = opItemSubType::ITEM_TYPE_MAGIC_STONE_GEEN;
        buildRows();
    }
    auto* list = elem<ui::ScrollArea>("stoneList");
    if (list && list->lazyRows()) {
        // The count goes in before the refresh, so the list fills rows that match the new rows_.
        list->lazyRows()->setCount(rowCount());
        list->lazyRows()->refresh();
    }
    drawTabs();
    if (staggered) onStratTimer();
}

void GemInlayFrame::onStratTimer() {
    // Ending a running timer first keeps two of them from advancing revealed_ at the same time.
    stopTimer();
    revealTimer_ = Timer::getInstance()->setTimer(&GemInlayFrame::onTimerRun, this, kStaggerMs, true);
}

void GemInlayFrame::stopTimer() {
    // An id of 0 means no timer. The running test covers an id whose timer has already ended.
    if (revealTimer_ && Timer::getInstance()->isRunning(revealTimer_)) Timer::getInstance()->killTimer(revealTimer_);
    revealTimer_ = 0;
}

// One tick shows one row: with three rows, ticks 1 to 3 show them and tick 4 stops the timer.
void GemInlayFrame::onTimerRun(double) {
    if (revealed_ >= rowCount()) {
        stopTimer();
        return;
    }
    ++revealed_;
    auto* list = elem<ui::ScrollArea>("stoneList");
    ui::Control* row = list && list->lazyRows() ? list->lazyRows()->row(revealed_) : nullptr;
    // The list may not have made this row yet. revealed_ has moved on all the same, so fillRow
    // shows the row without a slide when it is made later.
    if (!row) return;
    if (auto it = rowSlides_.find(revealed_); it != rowSlides_.end()) it->second->run();
    row->setVisible(true);
}

ui::Control* GemInlayFrame::makeRow(int i) {
    const std::string r = rowPart(i);
    const float y = static_cast<float>(i - 1) * kRowH;
    // The unlock area and the button have the same place and size, and the button comes second so
    // that it lies on top. Which of the two gets a tap is decided in fillRow.
    const std::vector<ElemInfo> parts = {
        {.index_type = T::Window, .name = r, .parent = "stoneList", .x = 0, .y = y, .w = kListW, .h = kRowH - 5,
         .scale_image = "tiaoDi2", .event_name = ui::UiEvent::MouseUp, .fun_index = &GemInlayFrame::onClickStoneRow},
        {.index_type = T::ImageBox, .name = rowPart(i, "frame"), .parent = r, .x = 12, .y = 10, .w = 90, .h = 90,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rowPart(i, "icon"), .parent = r, .x = 17, .y = 15, .w = 80, .h = 80,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "name"), .parent = r, .x = 115, .y = 8, .w = 220, .h = 30,
         .title = "", .font = "ht_24_lc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "level"), .parent = r, .x = 335, .y = 8, .w = 80, .h = 30,
         .title = "", .font = "ht_22_lc", .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = rowPart(i, "desc"), .parent = r, .x = 115, .y = 44, .w = 300,
         .h = 60, .touchPassThrough = true},
        {.index_type = T::Window, .name = rowPart(i, "unlock"), .parent = r, .x = 430, .y = 22, .w = 150, .h = 64,
         .event_name = ui::UiEvent::MouseUp, .fun_index = &GemInlayFrame::onUnlockGem},
        {.index_type = T::Button, .name = rowPart(i, "btn"), .parent = r, .x = 430, .y = 22, .w = 150, .h = 64,
         .image = "anNiu3", .event_name = ui::UiEvent::MouseUp, .fun_index = &GemInlayFrame::onInlayGemToPet},
        {.index_type = T::RichDisplayer, .name = rowPart(i, "btnText"), .parent = rowPart(i, "btn"), .x = 0, .y = 17,
         .w = 150, .h = 30, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true},
    };
    ui_util::CreateElem(parts, getRootFrame(), mElemList, this, mElemList["stoneList"]);
    ui::Control* row = mElemList[r];
    // The slide moves along the row's own y, from x -640 to 0. It is built here but run by
    // onTimerRun, so a row made outside a reveal simply stands in its place.
    if (row && !rowSlides_.contains(i))
        rowSlides_[i] = MoveAction::New(row, kRowSlideMs,
                                        Value::record({{"startX", -640}, {"startY", y}, {"endX", 0}, {"endY", y},
                                                       {"moveType", "inertional"}}));
    return row;
}

void GemInlayFrame::fillRow(int i, ui::Control* row) {
    Item* stone = rowStone(i);
    // A row control can be left over from a longer list; with no stone behind it, it is hidden.
    if (!stone) return row->setVisible(false);
    // During a reveal, rows past revealed_ are filled but stay hidden until the timer reaches
    // them. Outside one, revealed_ equals the row count and the row shows.
    row->setVisible(i <= revealed_);
    const ItemSystem::ImageName look = ItemSystem::getInstance()->getImageName(*stone);
    if (ui::Control* c = mElemList[rowPart(i, "frame")]) c->setImage(look.image);
    if (ui::Control* c = mElemList[rowPart(i, "icon")])
        c->setImage(GetItemImageNameByEntryId(stone->getRefProperty("ItemEntry")).image);
    if (ui::Control* c = mElemList[rowPart(i, "name")]) {
        c->setTitle(stone->getName());
        c->setTitleColor(ui::colorByName(look.color.empty() ? "white" : look.color));
    }
    if (ui::Control* c = mElemList[rowPart(i, "level")])
        c->setTitle("Lv." + std::to_string(stone->getProperty("stone_level").toInteger()));
    WriteRichText(mElemList[rowPart(i, "desc")], stone->GetShortTips(), "navajowhite", "ht_20_lc");
    const RowState state = rowState(*stone);
    const char* key = state == RowState::InUse ? "GEN_TIPS28" : state == RowState::Locked ? "WEI_JIE_SUO" : "GEN_TIPS27";
    if (ui::Control* button = mElemList[rowPart(i, "btn")]) {
        // A disabled button lets the tap through to the unlock area under it.
        button->setEnabled(state == RowState::Usable);
        button->setTouchPassThrough(state != RowState::Usable);
    }
    WriteRichText(mElemList[rowPart(i, "btnText")], Localize_cns(key), "oldlace", "ht_20_cc_stroke_saddlebrown");
}

// ---- the slots, the tabs, the card and the grid

void GemInlayFrame::onRefreshInfo() {
    // Draws what belongs to the pet, apart from the stone rows, which refreshRows handles; a
    // change of pet needs both.
    drawSlots();
    drawCard();
    drawGrid();
}

void GemInlayFrame::drawSlots() {
    const Value pet = selectedPet();
    const int64_t petEntry = pet.get("entry").toInteger();
    std::vector<int> shown;
    // Without a pet each slot counts as nil, so the cells are hidden and the method ends before
    // the marks. The marks are cleared first because they are set again only at the end, for the
    // slots that qualify.
    for (int i = 1; i <= gem_slots::kColours; ++i) {
        if (ui::Control* mark = mElemList[cellPart(i, "Mark")]) mark->setVisible(false);
        const Value slot = pet.isTable() ? gem_slots::slotOf(pet, gem_slots::subtypeOf(i)) : Value();
        for (const char* part : {"Frame", "Icon", "Suo", "LockText"})
            if (ui::Control* c = mElemList[cellPart(i, part)]) c->setVisible(!slot.isNil());
        if (slot.isNil()) continue;
        shown.push_back(i);
        ui::Control* frame = mElemList[cellPart(i, "Frame")];
        ui::Control* icon = mElemList[cellPart(i, "Icon")];
        const bool locked = !gem_slots::isStone(slot) && slot.toInteger() < opPetMagicStoneStatus::Active;
        // The loop above showed the lock parts together with the frame; here they are narrowed to
        // a locked slot. The order must stay, or an open slot would show the lock.
        for (const char* part : {"Suo", "LockText"})
            if (ui::Control* c = mElemList[cellPart(i, part)]) c->setVisible(locked);
        if (gem_slots::isStone(slot)) {
            const gem_slots::StoneLook look = gem_slots::lookOf(slot.toInteger());
            if (frame) frame->setImage(look.frame);
            if (icon) icon->setImage(look.icon);
        } else {
            if (frame) frame->setImage("kuang_1");
            if (icon) icon->setImage("");
        }
        if (locked)
            WriteRichText(mElemList[cellPart(i, "LockText")],
                      format(Localize_cns("GEN_TIPS29"), gem_slots::lockLevel(petEntry, gem_slots::subtypeOf(i))),
                      "oldlace", "ht_18_lc_stroke_ublack");
    }
    const float count = static_cast<float>(shown.size());
    for (size_t k = 0; k < shown.size(); ++k) {
        // Centres the slots the pet has, without gaps for the missing ones. With two, the first
        // starts at kW / 2 - 120 + 16 = kW / 2 - 104 and the second at kW / 2 + 16. The offsets
        // centre narrower parts on the frame: the lock is 82 wide in 88, hence 3, and its text 84,
        // hence 2.
        const float x = (kW - kCellStep * count) / 2 + (kCellStep - kCellFrame) / 2 + kCellStep * static_cast<float>(k);
        for (const auto& [part, dx] : {std::pair{"Frame", 0.f}, {"Icon", 0.f}, {"Suo", 3.f}, {"LockText", 2.f},
                                       {"Mark", 0.f}})
            if (ui::Control* c = mElemList[cellPart(shown[k], part)]) c->setPos(x + dx, c->pos().y);
    }
    if (!pet.isTable()) return;
    // The keys of this table are stone subtypes, and indexOf turns one into a cell number. A key
    // outside the cells, or for a slot the pet lacks, is passed over so that no mark appears
    // without its cell.
    const Value usable = GuideSystem::getInstance()->checkPetCanUseGem(petEntry).second;
    if (const Table* keys = usable.tablePtr())
        for (const auto& [key, unused] : *keys) {
            const int i = gem_slots::indexOf(key.toInteger());
            if (i < 1 || i > gem_slots::kColours || gem_slots::slotOf(pet, key.toInteger()).isNil()) continue;
            if (ui::Control* mark = mElemList[cellPart(i, "Mark")]) mark->setVisible(true);
        }
}

void GemInlayFrame::drawTabs() {
    const int chosen = gem_slots::indexOf(colour_);
    // The tab counts from 0 and the colours from 1. select is called only when the choice differs,
    // as after a reset of the colour.
    if (auto* tab = elem<ui::Tab>("tabs"); tab && tab->selected() != chosen - 1) tab->select(chosen - 1);
    for (int i = 1; i <= gem_slots::kColours; ++i)
        if (ui::Control* box = mElemList["tab" + std::to_string(i)]) {
            const std::string colour = Localize_cns(gem_slots::colourKey(i));
            box->setTitle(isThai() ? colour : " " + colour + Localize_cns("INSTRUMENT"));
            box->setFont(i == chosen ? kTabFontOn : kTabFont);
        }
}

void GemInlayFrame::drawCard() {
    const Value pet = selectedPet();
    ui::Control* name = mElemList["petName"];
    ui::Control* plate = mElemList["namePlate"];
    // With no pet the texts, plates and model are hidden. The branch below makes the texts and
    // plates visible again, so a pet gained later brings them back.
    if (!pet.isTable()) {
        for (ui::Control* c : {name, plate, mElemList["posPlate"], mElemList["posText"]})
            if (c) c->setVisible(false);
        showCardModel(false);
        return;
    }
    const Value config = GetDataRow("PetConfig", pet.get("entry"));
    const QualityLook look = qualityLook(config.get("Quality").toInteger());
    const std::string text = pet.get("name").toString();
    // The plate is as wide as the name plus 52 but at least 132: a name 60 wide gives 112 and so
    // 132, one 100 wide gives 152.
    const float width = std::max(ui::metrics::textWidth(text, 24) + kPlatePad, kPlateMin);
    if (name) {
        name->setVisible(true);
        name->setTitle(text);
        name->setTitleColor(ui::colorByName(look.color));
    }
    if (plate) {
        plate->setVisible(true);
        plate->setImage(config.get("special").toInteger() == 1 ? look.plate : std::string("02") + look.plate);
        plate->setSize(width, kPlateH);
        // Centred on the name, from 14 points above it.
        plate->setPos((kW - width) / 2, kNameY - 14);
    }
    // The position: its number in navajowhite, the slash and the count in darksalmon.
    const std::string position = std::to_string(selected_);
    const std::string count = "/" + std::to_string(pets_.size());
    const float posWidth = ui::metrics::textWidth(position + count, 24) + 32;
    if (ui::Control* c = mElemList["posPlate"]) {
        c->setVisible(true);
        c->setSize(posWidth, 30);
        c->setPos((kW - posWidth) / 2, kPosY);
    }
    if (ui::Control* c = mElemList["posText"]) {
        c->setVisible(true);
        WriteRichText(c, position + "#darksalmon" + count, "navajowhite", "ht_24_cc");
    }
    // The card model, unless an arrived runner stands on the card.
    if (!models_[kCard]) return;
    loadModel(kCard, pet, "idle", true);
    // The model faces the way the last finished switch ran, so a redraw does not turn the pet
    // round.
    models_[kCard]->setDir(facing_);
    // Starts the wait that makes the standing pet attack from time to time; onWaitEnd keeps it
    // going.
    if (TimerAction* wait = waits_[kCard]) wait->run();
}

void GemInlayFrame::drawGrid() {
    auto* grid = elem<ui::ScrollArea>("petGrid");
    if (!grid || !grid->lazyRows()) return;
    grid->lazyRows()->setCount(static_cast<int>(pets_.size()));
    grid->lazyRows()->refresh();
    if (!grid_ || selected_ < 1) return;
    // The division drops the remainder on purpose: pets 1 to kGridColumns give row 0 and the next
    // one gives row 1.
    const float rowY = static_cast<float>((selected_ - 1) / kGridColumns) * kGridCell;
    // The scroll stops where the last row meets the bottom of the view. Content shorter than the
    // view makes that limit negative, and max turns it into 0. The height is read after the
    // refresh, so it fits the new count.
    grid->scrollTo(0, std::max(0.f, std::min(rowY, grid->lazyRows()->contentHeight() - kGridH)));
}

ui::Control* GemInlayFrame::makeIcon(int i) {
    const std::string r = iconPart(i);
    // Icons fill a row from left to right, then start the next: icon 1 is at 0, 0 and icon
    // kGridColumns + 1 is at the left of the second row.
    const ui::Point at{static_cast<float>((i - 1) % kGridColumns) * kGridCell,
                       static_cast<float>((i - 1) / kGridColumns) * kGridCell};
    const std::vector<ElemInfo> parts = {
        {.index_type = T::Window, .name = r, .parent = "petGrid", .x = at.x, .y = at.y, .w = kIcon, .h = kIcon,
         .event_name = ui::UiEvent::MouseUp, .fun_index = &GemInlayFrame::onClickSubordinateIcon},
        {.index_type = T::ImageBox, .name = iconPart(i, "frame"), .parent = r, .x = 0, .y = 0, .w = kIcon, .h = kIcon,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = iconPart(i, "head"), .parent = r, .x = 4, .y = 4, .w = kIcon - 8,
         .h = kIcon - 8, .touchPassThrough = true},
        {.index_type = T::Label, .name = iconPart(i, "level"), .parent = r, .x = 0, .y = kIcon - 24, .w = kIcon,
         .h = 22, .title = "", .font = "ht_18_rc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = iconPart(i, "sel"), .parent = r, .x = 0, .y = 0, .w = kIcon, .h = kIcon,
         .scale_image = "kuang_xuanZhong", .touchPassThrough = true},
    };
    ui_util::CreateElem(parts, getRootFrame(), mElemList, this, mElemList["petGrid"]);
    return mElemList[r];
}

void GemInlayFrame::fillIcon(int i, ui::Control* icon) {
    // An icon left from a longer list is hidden, which also keeps the index below inside pets_.
    if (i > static_cast<int>(pets_.size())) return icon->setVisible(false);
    icon->setVisible(true);
    const Value& pet = pets_[static_cast<size_t>(i - 1)];
    if (ui::Control* c = mElemList[iconPart(i, "frame")]) c->setImage(PetQualityImage(pet.get("quality").toInteger()));
    if (ui::Control* c = mElemList[iconPart(i, "head")])
        c->setImage(PetSystem::getInstance()->getPetIconImage(pet.get("entry").toInteger()).first);
    if (ui::Control* c = mElemList[iconPart(i, "level")]) c->setTitle("Lv." + std::to_string(pet.get("level").toInteger()));
    if (ui::Control* c = mElemList[iconPart(i, "sel")]) c->setVisible(i == selected_);
}

void GemInlayFrame::showCardModel(bool shown) {
    // Hides or shows just the standing model and its shadow; the name, the plate and the arrows
    // stay, as a switch needs the runners alone in its place.
    for (const char* part : {"cardView", "cardShadow"})
        if (ui::Control* c = mElemList[part]) c->setVisible(shown);
}

void GemInlayFrame::setView(bool grid) {
    grid_ = grid;
    if (ui::Control* c = mElemList["petCard"]) c->setVisible(!grid);
    if (ui::Control* c = mElemList["petGrid"]) c->setVisible(grid);
    if (ui::Control* c = mElemList["all_btn"]) c->setImage(grid ? "qieHuan_KaPai" : "qieHuan_lieBiao");
}

// ---- the models

ui::ActorViewer* GemInlayFrame::viewerOf(int model) {
    static const char* const kViews[] = {"cardView", "runNewView", "runOldView"};
    // Null when that view has not been made; DeleteHero and loadModel then skip the viewer step.
    return mElemList.contains(kViews[model]) ? elem<ui::ActorViewer>(kViews[model]) : nullptr;
}

void GemInlayFrame::initPalyer() {
    for (int m = 0; m < 3; ++m) {
        // An existing model is kept, so repeated calls neither leak one nor add a second listener.
        // The listener captures m by value, which is how onModelNotice knows which model is
        // reporting.
        if (models_[static_cast<size_t>(m)]) continue;
        Player* model = Player::New();
        model->addAnimListener({this, [m](Object* self, const std::string& notice) {
                                    static_cast<GemInlayFrame*>(self)->onModelNotice(m, notice);
                                }});
        models_[static_cast<size_t>(m)] = model;
    }
}

// The waits stop first, as their callback plays actions on these models. A model leaves its viewer
// before it is deleted, so the viewer is not left with a deleted one. The null pointers make
// repeated calls harmless and let initPalyer build new models.
void GemInlayFrame::DeleteHero() {
    stopWaits();
    for (int m = 0; m < 3; ++m) {
        Player*& model = models_[static_cast<size_t>(m)];
        if (!model) continue;
        if (ui::ActorViewer* view = viewerOf(m)) model->leaveViewer(view);
        Delete(model);
        model = nullptr;
    }
}

void GemInlayFrame::loadModel(int model, const Value& pet, const std::string& action, bool loop) {
    Player* actor = models_[static_cast<size_t>(model)];
    if (!actor) return;
    const Value config = GetDataRow("PetConfig", pet.get("entry"));
    actor->loadModel(config.get("Model").toString());
    // The attack action is kept for later, when onArrive and onWaitEnd play it without having the
    // pet's data at hand.
    attacks_[static_cast<size_t>(model)] = config.get("action").toString();
    actor->changeAction(action, 1, loop);
    if (ui::ActorViewer* view = viewerOf(model)) actor->enterViewer(view);
}

void GemInlayFrame::onModelNotice(int model, const std::string& notice) {
    // An attack is played once, not looped, and its end notice brings the model back to the
    // looping idle action.
    if (notice != "end") return;
    if (Player* actor = models_[static_cast<size_t>(model)]) actor->changeAction("idle", 1, true);
}

void GemInlayFrame::onWaitEnd(Object* wait) {
    for (int m = 0; m < 3; ++m)
        if (waits_[static_cast<size_t>(m)] == wait) {
            Player* actor = models_[static_cast<size_t>(m)];
            if (!actor) return;
            actor->changeAction(attacks_[static_cast<size_t>(m)], 1, false);
            waits_[static_cast<size_t>(m)]->run();
            return;
        }
}

void GemInlayFrame::stopWaits() {
    for (TimerAction* wait : waits_)
        if (wait) wait->stop();
}

void GemInlayFrame::switchPet(bool next) {
    // Taps during a run are ignored until onArrive frees the lock, and a single pet has nothing to
    // switch to.
    if (switchLock_ || pets_.size() < 2) return;
    stopWaits();
    showCardModel(false);
    // The leaving pet must be read before selected_ changes, since selectedPet follows it. The
    // selection wraps round: with three pets, next goes from 3 to 1 and the other way from 1 to 3.
    const Value old = selectedPet();
    const int count = static_cast<int>(pets_.size());
    selected_ = next ? (selected_ >= count ? 1 : selected_ + 1) : (selected_ <= 1 ? count : selected_ - 1);
    switchLock_ = true;
    runFacing_ = next ? 0 : 2;
    loadModel(kLeaving, old, "run", true);
    loadModel(kArriving, selectedPet(), "run", true);
    for (int m : {kLeaving, kArriving})
        if (Player* actor = models_[static_cast<size_t>(m)]) actor->setDir(runFacing_);
    // Both pets run the same way. For next, the old one leaves to the left at -360 while the new
    // one comes in from kW on the right; otherwise the old one goes right to 680 and the new one
    // starts at -280.
    const float oldEnd = next ? -360 : 680, newStart = next ? kW : -280;
    const auto moveData = [](float from, float to) {
        return Value::record({{"startX", from}, {"startY", kViewY}, {"endX", to}, {"endY", kViewY},
                              {"moveType", "inertional"}});
    };
    for (const char* frame : {"runNew", "runOld"})
        if (ui::Control* c = mElemList[frame]) c->setVisible(true);
    if (moveOld_) {
        // The move is stopped before it gets new ends, so the data does not change under a running
        // move.
        moveOld_->stop();
        moveOld_->setData(moveData(kRunAt, oldEnd));
        moveOld_->run();
    }
    if (moveNew_) {
        moveNew_->stop();
        moveNew_->setData(moveData(newStart, kRunAt));
        moveNew_->run();
    }
}

void GemInlayFrame::onArrive(Object*) {
    // The models may be gone by the time the move ends; the lock is still freed, or the arrows
    // would stay dead.
    if (!models_[kArriving]) {
        switchLock_ = false;
        return;
    }
    if (ui::Control* c = mElemList["runNew"]) c->setPos(kRunAt, kViewY);
    if (ui::Control* c = mElemList["runOld"]) c->setVisible(false);
    // The new pet greets with one attack, falls back to idle on its end notice, and then repeats
    // it on its own wait.
    models_[kArriving]->changeAction(attacks_[kArriving], 1, false);
    if (TimerAction* wait = waits_[kArriving]) wait->run();
    switchLock_ = false;
    // The arrived runner stays on the card: the card model is drawn again only at a show or a choice.
    Player* card = models_[kCard];
    // With this pointer null, drawCard leaves out the model step, so the refresh does not load a
    // second pet behind the runner. The pointer must be put back afterwards, or DeleteHero would
    // miss the model and it would leak.
    models_[kCard] = nullptr;
    // switchPet changed the selection without redrawing the rest, so the rows, slots, name and
    // position move on to the new pet here.
    onRefreshAllWnd(Value());
    models_[kCard] = card;
    facing_ = runFacing_;
}

Value GemInlayFrame::layerCall(const std::string& operation, const Value& args) {
    // Handles this one operation, with the pet's entry as a plain number, and leaves other names
    // to the base window.
    if (operation != "setPetEntry") return BaseWnd::layerCall(operation, args);
    setPetEntry(args.toInteger());
    return Value();
}

}  // namespace rpg
