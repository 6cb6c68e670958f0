/*
 * Lists the pieces of one equipment type that a pet can wear, best first, and sends the wear or
 * take-off request for the row that is tapped. A refresh gathers the pieces from the item store
 * and the pet's own slot, then gives their count to a lazy list, which calls back to make and fill
 * rows by an index from 1, while the row data counts from 0. A timer can reveal the rows one by
 * one after opening. A tapped request holds back refreshes until the next item update, and a piece
 * above the pet's level can wait until a pet update shows the level reached. With no piece at all,
 * an actor walks in and speaks instead of the list.
 */
#include "game/ui/Pet/ChangeEquipmentFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetEquipMessages.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Common/PetEquipLooks.h"
#include "game/ui/Pet/PetLevelPlanLink.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kW = DESIGN_WIDTH, kH = DESIGN_HEIGHT;
constexpr float kListX = 30, kListY = 110;
const char* const kReleasedImage = "anNiu13_default";
const char* const kPressedImage = "anNiu13_pressed";

// The item-source guide on a topic, hiding the pet screen until it closes.
void openGuide(const Value& topic) {
    item_guide::open(topic, Value::list({"SubordinateInfoFrame"}));
}

// Runs after a wear request, not after a take-off, and does nothing when there is no pet screen to
// flash.
void flashResonance() {
    if (auto* screen = WngMrg::getInstance()->getWindow<SubordinateInfoFrame>("SubordinateInfoFrame"))
        screen->setShowFlash(true);
}

// A piece without the property counts as needing level 1.
int64_t levelNeed(const Item& item) {
    const Value level = item.getProperty("enhance_level");
    return level.isNil() ? 1 : level.toInteger();
}
}  // namespace

// The banner, rings and scene start hidden and are shown by refreshFrame when there is no piece to
// list. The scene window covers the whole frame, so it lets touches through to what lies below it.
WindowDesc ChangeEquipmentFrame::describe() {
    return {
        .path = "Pet/ChangeEquipmentFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Window, .name = "bgFrame", .x = 0, .y = 0, .w = kW, .h = kH, .scale_image = "JGGtongYongHeiDi"},
            {.index_type = T::Label, .name = "title", .x = 170, .y = 20, .w = 300, .h = 60, .titleKey = "PET_CHANGE_EQUIP",
             .font = "ht_30_cc_stroke_saddlebrown", .color = "white"},
            {.index_type = T::ScrollWidget, .name = "listWnd", .x = kListX, .y = kListY, .w = kListW, .h = kListH},
            {.index_type = T::Label, .name = "banner", .x = 120, .y = 130, .w = 400, .h = 50, .font = "ht_26_cc",
             .color = "navajowhite", .visible = false},
            {.index_type = T::Label, .name = "ringA", .x = 170, .y = 320, .w = 300, .h = 300, .scale_image = "guangQuan",
             .visible = false},
            {.index_type = T::Label, .name = "ringB", .x = 170, .y = 320, .w = 300, .h = 300,
             .scale_image = "guangQuan_02", .visible = false},
            {.index_type = T::Window, .name = "sceneWnd", .x = 0, .y = 0, .w = kW, .h = kH, .visible = false,
             .touchPassThrough = true},
            {.index_type = T::ActorViewer, .name = "actorView", .parent = "sceneWnd", .x = 640, .y = 230, .w = 380,
             .h = 420, .touchPassThrough = true, .overflow = true},
            {.index_type = T::RichDisplayer, .name = "bubble", .parent = "sceneWnd", .x = 330, .y = 230, .w = 260,
             .h = 110, .scale_image = "duiHuaKuang", .visible = false},
            {.index_type = T::Button, .name = "close_btn", .x = 245, .y = 850, .w = 150, .h = 77, .titleKey = "RETURN_TITLE",
             .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &ChangeEquipmentFrame::onClickReturn},
        },
    };
}

// Gives "row3" for row 3 itself and "row3_btn" for its button. rowOf and the lazy list read the
// index back out of these names, so the "row" prefix and the underscore must stay.
std::string ChangeEquipmentFrame::rowPart(int i, const std::string& part) {
    return "row" + std::to_string(i) + (part.empty() ? "" : "_" + part);
}


// The type and pet are set before the show because onShow refreshes from them, and loading comes
// before the explode action because that action takes the root frame. The reveal timer is reset
// and started last.
void ChangeEquipmentFrame::openFor(BaseWnd& opener, int itemType, const Value& pet) {
    auto* change = WngMrg::getInstance()->getWindow<ChangeEquipmentFrame>("ChangeEquipmentFrame");
    if (!change) return;
    change->setEquipType(itemType);
    change->setSubordinateId(pet.get("id"));
    change->setPetLevel(pet.get("level").toInteger());
    change->loadWnd();
    change->ShwoAction();
    opener.pushShowWnd("ChangeEquipmentFrame", false);
    PetSystem::getInstance()->setNeedToChangePet(false);
    change->resetTimer();
    change->onStratTimer();
}

// ---- life

void ChangeEquipmentFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    createControls();
    rowsMade = 0;
    if (auto* list = elem<ui::ScrollArea>("listWnd")) {
        // A piece's row is made only when it comes near the view and filled there.
        list->setLazyRows({
            .make = [this](int i) { return makeRow(i); },
            .fill =
                [this](int i, ui::Control* strip) {
                    // The list may still hold a strip past the last piece, as when five rows
                    // shrink to four; row 5 then has no data and is hidden.
                    if (i > static_cast<int>(rows.size())) return strip->setVisible(false);
                    fillRow(i, rows[static_cast<size_t>(i - 1)]);
                    // fillRow leaves every button released, so the pressed look of the worn piece
                    // has to be set after it.
                    if (wornItem && rows[static_cast<size_t>(i - 1)].item == wornItem) setRowButton(i, true);
                    // fillRow also makes the strip visible, so this check comes last: with two
                    // rows revealed so far, row 3 is filled but stays hidden until the third tick.
                    if (i > revealed_) strip->setVisible(false);
                },
            .drop =
                [this](int i, ui::Control*) {
                    // The slide moves the strip that is being dropped, so it goes too. The null
                    // keeps the places of the other slides and stops makeRow or releaseActions
                    // from deleting it again.
                    if (i <= static_cast<int>(rowSlides_.size()) && rowSlides_[static_cast<size_t>(i - 1)]) {
                        Delete(rowSlides_[static_cast<size_t>(i - 1)]);
                        rowSlides_[static_cast<size_t>(i - 1)] = nullptr;
                    }
                },
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "row"); },
        });
        // The content ends with the last row, without a gap after it.
        list->lazyRows()->setGrid({0, 0}, 0, kRowH + kRowGap, 1, -kRowGap);
    }
    halos_.make(mElemList["ringA"], mElemList["ringB"], this);
    // The actor enters from x 640 to x 130 at a fixed height; onSceneSlideEnd then lets it stand
    // and speak. The start must match the position set in playEmptyScene.
    if (ui::Control* view = mElemList["actorView"])
        sceneSlide_ = MoveAction::New(view, kSceneSlideMs,
                                      Value::record({{"startX", 640}, {"startY", 230}, {"endX", 130}, {"endY", 230},
                                                     {"moveType", "inertional"}}),
                                      &ChangeEquipmentFrame::onSceneSlideEnd, this);
}

// Clearing the rows and the two item pointers also gives up this window's share in the items.
void ChangeEquipmentFrame::onUnLoad() {
    releaseActions();
    halos_.drop();
    rowsMade = 0;
    rows.clear();
    noted = false;
    notedItem.reset();
    wornItem.reset();
}

// The pointers are set to null after the deletes, so a second call finds nothing to delete.
void ChangeEquipmentFrame::releaseActions() {
    if (showAction_) Delete(showAction_);
    if (sceneSlide_) Delete(sceneSlide_);
    for (MoveAction* a : rowSlides_)
        if (a) Delete(a);
    rowSlides_.clear();
    showAction_ = nullptr;
    sceneSlide_ = nullptr;
}

void ChangeEquipmentFrame::onShow() {
    BaseWnd::onShow();
    refreshFrame();
    if (auto* list = elem<ui::ScrollArea>("listWnd")) list->scrollTo(0, 0);
    RegisterEvent(EventDefine::ITEM_UPDATE, &ChangeEquipmentFrame::onItemUpdate, this);
    RegisterEvent(EventDefine::PET_LIST_UPDATE, &ChangeEquipmentFrame::onPetUpdate, this);
    // A wear still waiting for a level from an earlier show is forgotten, so a later pet update
    // does not send it.
    pendingWear.reset();
}

// The reveal stops with the window, so that a hidden list starts no slide.
void ChangeEquipmentFrame::onHide() {
    // refreshFrame returns at once while paused, so a request unanswered at hiding must not leave
    // the flag set for the next show.
    inFlight = paused = false;
    resetTimer();
    for (MoveAction* slide : rowSlides_)
        if (slide) slide->finish();
    stopEmptyScene();
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &ChangeEquipmentFrame::onItemUpdate, this);
    UnRegisterEvent(EventDefine::PET_LIST_UPDATE, &ChangeEquipmentFrame::onPetUpdate, this);
    BaseWnd::onHide();
}

// ---- operations

void ChangeEquipmentFrame::setEquipType(int itemType) { equipType = itemType; }
void ChangeEquipmentFrame::setSubordinateId(const Value& petId) { subordinateId = petId; }
void ChangeEquipmentFrame::setPetLevel(int64_t level) { petLevel = level; }

// Built anew at each opening, after the one from the last opening is deleted. popShowWnd is its
// end callback, so closing through hideAction also takes the window off.
void ChangeEquipmentFrame::ShwoAction() {
    if (showAction_) Delete(showAction_);
    showAction_ = FrameExplodeAction::New(getRootFrame(), kOriginPath, Value(), {}, &BaseWnd::popShowWnd, this);
    showAction_->showAction();
}

// Leaves revealed_ alone on purpose: at the end of the reveal onRevealTick has just set it to
// INT_MAX, and that value must last so that rows filled later are shown.
void ChangeEquipmentFrame::resetTimer() {
    if (revealTimer && Timer::getInstance()->isRunning(revealTimer)) Timer::getInstance()->killTimer(revealTimer);
    revealTimer = 0;
    revealIndex = 0;
}

// Hides the rows already made, while revealed_ at 0 does the same for rows filled from now on. It
// does nothing while a timer runs and does not zero revealIndex, so resetTimer has to come first.
void ChangeEquipmentFrame::onStratTimer() {
    if (revealTimer && Timer::getInstance()->isRunning(revealTimer)) return;
    revealed_ = 0;
    for (int i = 1; i <= rowsMade; ++i)
        if (ui::Control* r = mElemList[rowPart(i)]) r->setVisible(false);
    revealTimer = Timer::getInstance()->setTimer(&ChangeEquipmentFrame::onRevealTick, this, kRevealTickMs);
}

// Reveals one row a tick. With three rows, ticks 1 to 3 show rows 1 to 3, and the fourth lifts the
// limit and stops the timer; with no rows the first tick does that.
void ChangeEquipmentFrame::onRevealTick(double) {
    ++revealIndex;
    if (revealIndex > static_cast<int>(rows.size())) {
        revealed_ = INT_MAX;
        resetTimer();
        return;
    }
    revealed_ = revealIndex;
    // A row far from the view has no slide or strip yet. Only revealed_ moves on for it, and the
    // fill callback shows it when it comes near.
    if (revealIndex <= static_cast<int>(rowSlides_.size()) && rowSlides_[revealIndex - 1]) rowSlides_[revealIndex - 1]->run();
    if (ui::Control* r = mElemList[rowPart(revealIndex)]) r->setVisible(true);
}

// Finds the button of the first row with the given entry and quality. Among equal ones that is the
// row with the highest score, as the rows are sorted. Without a quality, or without a match, the
// result is null.
ui::Control* ChangeEquipmentFrame::getWindowByInfo(const Value& info) const {
    if (info.get("quality").isNil()) return nullptr;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].entry == info.get("entryID").toInteger() && rows[i].quality == info.get("quality").toInteger()) {
            // The row may stand far out of view.
            auto* list = mElemList.contains("listWnd") ? elem<ui::ScrollArea>("listWnd") : nullptr;
            // Has the list bring the row into being before its button is looked up by name; the
            // list counts from 1, hence the added one.
            if (list && list->lazyRows())
                list->lazyRows()->ensure(static_cast<int>(i) + 1);
            return mElemList[rowPart(static_cast<int>(i) + 1, "btn")];
        }
    return nullptr;
}

// Starts neither the explode action nor the reveal timer, and keeps the equipment type set before.
// The pet's level needs no setting here because refreshFrame reads it.
void ChangeEquipmentFrame::showChangeEquipmentFrame(const Value& petId) {
    setSubordinateId(petId);
    showWnd();
}

void ChangeEquipmentFrame::onCloseFrame() { hideWnd(); }

// ---- refresh

void ChangeEquipmentFrame::refreshFrame() {
    // After a request the tapped button already shows the expected state. Pet updates that come
    // before the item update must not rebuild the rows under it.
    if (paused) return;
    if (subordinateId.isNil()) {
        Log::Warning("ChangeEquipmentFrame.refreshFrame SubordinateId is not Exsit");
        return;
    }
    const Value pet = PetSystem::getInstance()->getPetInfo(subordinateId);
    if (!pet.isTable()) {
        Log::Warning("ChangeEquipmentFrame.refreshFrame subordinateId is not Exsit");
        return;
    }
    // The entry is kept for the event fired on return, and the level replaces the one handed over
    // at opening.
    petEntry = pet.get("entry").toInteger();
    petLevel = pet.get("level").toInteger();
    buildRows(pet);
    // The worn piece is found through the pet's field for this equipment type; a type without such
    // a field, or an empty field, leaves wornItem null.
    const PetEquipSlotField* slot = petEquipSlotOfType(equipType);
    Item* worn = slot ? Item::from(pet.get(slot->field)) : nullptr;
    wornItem = worn ? worn->shared_from_this() : nullptr;

    // The rows near the view are filled (the worn piece's button pressed), the others when they
    // come near it; the spare rows near it hide.
    const int n = static_cast<int>(rows.size());
    // setCount can make and fill rows, which read rows and wornItem, so both must be up to date by
    // now. The flag is true only around this call, and makeRow uses it to tell a refresh from
    // scrolling.
    refreshing_ = true;
    if (auto* list = elem<ui::ScrollArea>("listWnd"); list && list->lazyRows()) list->lazyRows()->setCount(n);
    refreshing_ = false;

    const bool empty = n == 0;
    if (ui::Control* banner = mElemList["banner"]) {
        banner->setTitle(" " + Localize_cns("NOT_HAVE_EQUIP"));
        banner->setVisible(empty);
    }
    if (ui::Control* list = mElemList["listWnd"]) list->setVisible(!empty);
    for (const char* ring : {"ringA", "ringB"})
        if (ui::Control* c = mElemList[ring]) c->setVisible(empty);
    if (empty) {
        halos_.start();
        playEmptyScene();
    } else {
        stopEmptyScene();
    }

    // Only the first refresh after opening records the piece worn at that time. Later ones leave
    // it, so that onClickReturn can compare the start with the end.
    if (!noted) {
        noted = true;
        notedItem = wornItem;
    }
}

// Gathers the store's pieces of the current type and adds the worn one from the pet's field. The
// order here does not matter, since the sort at the end places the worn piece among the others.
void ChangeEquipmentFrame::buildRows(const Value& pet) {
    rows.clear();
    const auto add = [this](Item* item) {
        rows.push_back({.id = item->getId(),
                        .entry = item->getEntryId(),
                        .need = levelNeed(*item),
                        .quality = item->getQuality(),
                        .score = item->getProperty("equip_score").toNumber(),
                        .item = item->shared_from_this()});
    };
    // Pieces that carry a take_effect value are left out, whatever the value is.
    for (Item* item : ItemSystem::getInstance()->getStore(itemRefStore::Equip)->getItemList())
        if (item && item->getType() == equipType && item->getProperty("take_effect").isNil()) add(item);
    const PetEquipSlotField* slot = petEquipSlotOfType(equipType);
    if (Item* worn = slot ? Item::from(pet.get(slot->field)) : nullptr) {
        const Value hero = GetHeroProperty("id");
        if (!hero.isNil()) worn->setProperty("owner_id", hero);
        add(worn);
    }
    // Quality decides before score: quality 4 with score 10 stands above quality 3 with score 900.
    // The id breaks a full tie, so equal pieces keep their order from one refresh to the next,
    // which the sort alone would not promise.
    std::ranges::sort(rows, [](const Row& a, const Row& b) {
        if (a.quality != b.quality) return a.quality > b.quality;
        if (a.score != b.score) return a.score > b.score;
        return a.id < b.id;
    });
}

// Makes the controls of one row without data, which fillRow writes later, and prepares its slide.
// Rows can be made in any order, as the list asks for them.
ui::Control* ChangeEquipmentFrame::makeRow(int i) {
    const std::string r = rowPart(i);
    // Row 1 stands at 0 and row 3 at two row pitches. The slide below keeps to the same height,
    // and the pitch must match the grid set in onLoad.
    const float y = static_cast<float>(i - 1) * (kRowH + kRowGap);
    // The labels let touches through, so a tap on the icon or name reaches the strip and opens the
    // hint; only the button has a handler of its own.
    const std::vector<ElemInfo> parts = {
        {.index_type = T::Window, .name = r, .parent = "listWnd", .x = 0, .y = y, .w = kRowW, .h = kRowH,
         .scale_image = "tiaoDi2", .event_name = ui::UiEvent::MouseUp, .fun_index = &ChangeEquipmentFrame::onRowStrip},
        {.index_type = T::Label, .name = rowPart(i, "frame"), .parent = r, .x = 12, .y = 10, .w = 90, .h = 90,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "icon"), .parent = r, .x = 17, .y = 15, .w = 80, .h = 80,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "attrIcon"), .parent = r, .x = 70, .y = 12, .w = 30, .h = 30,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "star"), .parent = r, .x = 12, .y = 70, .w = 34, .h = 34,
         .font = "ht_18_cc_stroke_ublack", .color = "white", .scale_image = "tips_xingXing", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "name"), .parent = r, .x = 115, .y = 8, .w = 260, .h = 30,
         .font = "ht_24_lc", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "level"), .parent = r, .x = 115, .y = 40, .w = 160, .h = 26,
         .font = "ht_20_lc", .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "red"), .parent = r, .x = 275, .y = 40, .w = 150, .h = 26,
         .font = "ht_20_lc", .color = "red", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "attr"), .parent = r, .x = 115, .y = 70, .w = 200, .h = 26,
         .font = "ht_20_lc", .color = "lime", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart(i, "score"), .parent = r, .x = 300, .y = 70, .w = 130, .h = 26,
         .font = "ht_20_lc", .color = "cyan", .touchPassThrough = true},
        {.index_type = T::Button, .name = rowPart(i, "btn"), .parent = r, .x = 430, .y = 25, .w = 128, .h = 60,
         .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = kReleasedImage,
         .event_name = ui::UiEvent::MouseUp, .fun_index = &ChangeEquipmentFrame::onRowButton},
    };
    ui_util::CreateElem(parts, mRootFrame, mElemList, this);
    // The highest index made so far, not a count of living rows, so loops up to it must expect
    // missing controls.
    rowsMade = std::max(rowsMade, i);
    ui::Control* strip = mElemList[r];
    // Making row 5 first leaves null slides for rows 1 to 4, which is why users of this list check
    // for null.
    if (static_cast<int>(rowSlides_.size()) < i) rowSlides_.resize(static_cast<size_t>(i), nullptr);
    MoveAction*& slide = rowSlides_[static_cast<size_t>(i - 1)];
    // A slide left from an earlier strip with this index must not stay behind when the new one
    // takes its place.
    if (slide) Delete(slide);
    slide = strip ? MoveAction::New(strip, kRowSlideMs,
                                    Value::record({{"startX", -640}, {"startY", y}, {"endX", 0}, {"endY", y},
                                                   {"moveType", "inertional"}}))
                  : nullptr;
    // A row made by a refresh slides in; one made as the list scrolls to it is simply there.
    if (slide && refreshing_) slide->run();
    return strip;
}

// Writes one piece into a row that is already made. It sets every part that can differ, since a
// strip may have shown another piece before, and ends with a released button; the caller presses
// it for the worn piece.
void ChangeEquipmentFrame::fillRow(int i, const Row& row) {
    const Item& item = *row.item;
    if (ui::Control* r = mElemList[rowPart(i)]) r->setVisible(true);
    if (ui::Control* name = mElemList[rowPart(i, "name")]) {
        name->setTitle(item.getName());
        name->setTitleColor(equip_look::nameColor(row.quality));
    }
    if (ui::Control* frame = mElemList[rowPart(i, "frame")]) frame->setImage(GetItemQualityImageNameByEntryId(row.entry).image);
    if (ui::Control* icon = mElemList[rowPart(i, "icon")])
        icon->setImage("item_" + item.getRefProperty("Icon").toString());
    // Only the first attribute image is shown, and the icon hides when the piece has none.
    if (ui::Control* attrIcon = mElemList[rowPart(i, "attrIcon")]) {
        const std::vector<std::string> images = ItemSystem::getInstance()->GetAttributeImage(item);
        attrIcon->setImage(images.empty() ? "" : images.front());
        attrIcon->setVisible(!images.empty());
    }
    if (ui::Control* level = mElemList[rowPart(i, "level")])
        level->setTitle(Localize_cns("Strengthen_Level") + ":" + std::to_string(row.need));
    // Shown when the pet's level is below the need: for a need of 20 it shows at 19 and hides at
    // 20. The button still works then and leads to askToLevel.
    if (ui::Control* red = mElemList[rowPart(i, "red")]) {
        red->setTitle(Localize_cns("BUXIA") + Localize_cns("PET_EQUIPMENT_TIPS5"));
        red->setVisible(petLevel < row.need);
    }
    if (ui::Control* attr = mElemList[rowPart(i, "attr")]) attr->setTitle(item.GetShortTips());
    if (ui::Control* score = mElemList[rowPart(i, "score")]) {
        std::string caption = Localize_cns("EQUIP_SCORE");
        const std::string colon = Localize_cns("MAOHAO");
        // Turns each localized colon into a plain one. An empty colon skips the loop, as an empty
        // search text would match at every position. Going on from at + 1 steps over the character
        // just written, so the loop ends even if the localized colon is already ":".
        for (size_t at = colon.empty() ? std::string::npos : caption.find(colon); at != std::string::npos;
             at = caption.find(colon, at + 1))
            caption.replace(at, colon.size(), ":");
        // The caption shows a whole number while the sort compares the full score, so two rows
        // that look equal can still be ordered by their fractions.
        score->setTitle(caption + std::to_string(item.getProperty("equip_score").toInteger()));
    }
    if (ui::Control* star = mElemList[rowPart(i, "star")]) {
        const int64_t stars = item.getProperty("equip_star").toInteger();
        star->setTitle(stars > 0 ? std::to_string(stars) : "");
        star->setVisible(stars > 0);
    }
    setRowButton(i, false);
}

// Changes the look only. onRowButton decides between wearing and taking off by wornItem, never by
// the caption or image.
void ChangeEquipmentFrame::setRowButton(int i, bool worn) {
    ui::Control* button = mElemList[rowPart(i, "btn")];
    if (!button) return;
    button->setTitle(Localize_cns(worn ? "XIE_XIA" : "ZHUANG_BEI"));
    button->setImage(worn ? kPressedImage : kReleasedImage);
}

// ---- the empty scene

void ChangeEquipmentFrame::playEmptyScene() {
    auto* viewer = elem<ui::ActorViewer>("actorView");
    if (!viewer) return;
    if (ui::Control* scene = mElemList["sceneWnd"]) scene->setVisible(true);
    // The bubble may still be open from an earlier run; it returns when the slide ends.
    if (ui::Control* bubble = mElemList["bubble"]) bubble->setVisible(false);
    auto* model = dynamic_cast<Player*>(sceneActor_.get());
    if (!model) {
        model = Player::New();
        sceneActor_ = ObjectRef(model);
        model->loadModel(GetDataRow("PetConfig", kScenePet).get("Model").toString());
        model->enterViewer(viewer);
    }
    model->changeAction("run", 1, true);
    model->setDirection(0);
    // Puts the viewer back at the start of the slide, since an earlier run has moved it away.
    viewer->setPos(640, 230);
    if (sceneSlide_) sceneSlide_->run();
}

void ChangeEquipmentFrame::onSceneSlideEnd() {
    if (auto* model = dynamic_cast<Player*>(sceneActor_.get())) model->changeAction("idle", 1, true);
    if (auto* bubble = elem<ui::RichDisplayer>("bubble")) {
        // The displayer is reused, so the old text goes first and a repeated scene does not show
        // it twice.
        bubble->clear();
        bubble->addText(XmlConverter::parseText(Localize_cns("PET_NOT_HAVE_EQUIP"),
                                                {.default_color = "ublack", .defalut_font = "ht_20_lc"}));
        bubble->setVisible(true);
    }
}

// Also runs when no scene was played, and then finds no actor to remove. The actor leaves the
// viewer before it is deleted, and the emptied reference makes the next playEmptyScene build a new
// one.
void ChangeEquipmentFrame::stopEmptyScene() {
    if (sceneSlide_) sceneSlide_->stop();
    if (ui::Control* scene = mElemList["sceneWnd"]) scene->setVisible(false);
    if (auto* model = dynamic_cast<Player*>(sceneActor_.get())) {
        if (auto* viewer = elem<ui::ActorViewer>("actorView")) model->leaveViewer(viewer);
        Delete(model);
    }
    sceneActor_ = ObjectRef();
}

// ---- events

void ChangeEquipmentFrame::onItemUpdate(const Value&) {
    // Must come before the refresh, which would otherwise return at once. The update's content is
    // not looked at, so any item update ends the wait.
    paused = false;
    refreshFrame();
    inFlight = false;
}

// Sends a waiting wear once the pet is high enough: for a need of 20, updates at 18 and 19 leave
// it waiting and the one at 20 sends it.
void ChangeEquipmentFrame::onPetUpdate(const Value&) {
    refreshFrame();
    if (!pendingWear) return;
    // Read afresh instead of using petLevel, because the refresh above changes nothing while
    // paused.
    const Value pet = PetSystem::getInstance()->getPetInfo(subordinateId);
    if (!pet.isTable() || pet.get("level").toInteger() < pendingWear->level) return;
    // The id is copied out because the reset destroys it, and the reset comes before the sending
    // so that a further update cannot send the same wear again.
    const int64_t itemId = pendingWear->itemId;
    pendingWear.reset();
    sendWear(itemId);
}

// ---- taps

int ChangeEquipmentFrame::rowOf(const Value& args) const {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return 0;
    const std::string& name = tapped->name();
    const size_t end = name.find('_', 3);
    const int i = std::atoi(name.substr(3, end == std::string::npos ? std::string::npos : end - 3).c_str());
    return i >= 1 && i <= static_cast<int>(rows.size()) ? i : 0;
}

// Only the two pet equipment opcodes are sent; any other does nothing.
void ChangeEquipmentFrame::sendEquipRequest(int opcode, int64_t itemId) {
    if (opcode == opCodes::C2G_PET_SET_EQUIP) sendPetSetEquip(subordinateId.toInteger(), itemId);
    else if (opcode == opCodes::C2G_PET_OFF_EQUIP) sendPetOffEquip(subordinateId.toInteger(), itemId);
}

void ChangeEquipmentFrame::sendWear(int64_t itemId) {
    sendEquipRequest(opCodes::C2G_PET_SET_EQUIP, itemId);
    flashResonance();
}

void ChangeEquipmentFrame::onRowButton(const Value& args) {
    const int i = rowOf(args);
    if (!i) return;
    GameSound::get().playEffect(SystemSound::effect_zhuangbei);
    // A new tap on a row button replaces an earlier choice, so a piece still waiting for a level
    // is not put on later over this one.
    pendingWear.reset();
    // A copy, which stays valid even if rows is rebuilt before the handler ends.
    const Row row = rows[i - 1];
    const bool worn = wornItem && row.item == wornItem;
    // The level matters only for putting on; a worn piece can be taken off at any level.
    if (!worn && petLevel < row.need) {
        askToLevel(row);
        return;
    }
    if (!worn) {
        // While a request is open a further tap sends nothing more. The button changes ahead of
        // the answer, and the refresh on the item update sets it by what the pet really wears.
        if (!inFlight) {
            sendWear(row.id);
            inFlight = paused = true;
        }
        setRowButton(i, true);
        return;
    }
    if (!inFlight) {
        sendEquipRequest(opCodes::C2G_PET_OFF_EQUIP, row.id);
        inFlight = paused = true;
    }
    setRowButton(i, false);
}

// Chooses between the guide and a question. A pet at the hero's own level leads to the guide on
// hero level; otherwise a plan for the needed level is asked for, and without a reachable level
// the guide on pet level opens.
void ChangeEquipmentFrame::askToLevel(const Row& row) {
    const int64_t heroLevel = GetHeroProperty("level").toInteger();
    if (heroLevel == petLevel) {
        openGuide(Value::list({"hero_level"}));
        return;
    }
    const pet_level_plan::Plan plan = pet_level_plan::ask(subordinateId, row.need);
    if (!plan.reached) {
        openGuide(Value::list({"pet_level", subordinateId, row.need, row.id}));
        return;
    }
    std::string question = format(Localize_cns("GO_TO_LEVEL"), plan.text, *plan.reached);
    // With the hero at 30 and a plan reaching 35, a second sentence naming level 30 is added; at
    // 35 or above the question stands alone.
    if (heroLevel < *plan.reached) question += format(Localize_cns("GO_TO_LEVEL_NO_LEVEL_TIPS"), heroLevel);
    // The dialog answers later through DialogCallBack, so the plan and the piece to wear are kept
    // until then.
    askedPlan_ = plan.list;
    askedWear_ = PendingWear{row.id, row.need};
    MsgSystem::getInstance()->ConfirmDialog(question, this);
}

// Both kept values are taken and cleared before the answer is looked at, so a refusal forgets them
// too and no answer can use them twice.
void ChangeEquipmentFrame::DialogCallBack(bool result, const Value&) {
    const Value plan = askedPlan_;
    const std::optional<PendingWear> wear = askedWear_;
    askedPlan_ = Value();
    askedWear_.reset();
    if (!result || !wear) return;
    if (plan.isTable()) pet_level_plan::send(subordinateId, plan);
    // The piece is not put on here: onPetUpdate sends it once the level is reached.
    pendingWear = wear;
}

// A tap on the row outside its button opens the item hint at the tapped point and sends no
// request.
void ChangeEquipmentFrame::onRowStrip(const Value& args) {
    const int i = rowOf(args);
    const Value pet = PetSystem::getInstance()->getPetInfo(subordinateId);
    if (!pet.isTable()) {
        Log::Warning("ChangeEquipmentFrame.refreshFrame subordinateId is not Exsit");
        return;
    }
    if (!i) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"petInfo", pet},
                                                           {"logicItem", Value(static_cast<Object*>(rows[i - 1].item.get()))},
                                                           {"spaceX", args.get("x")},
                                                           {"spaceY", args.get("y")},
                                                           {"superFrame", Value(static_cast<Object*>(this))},
                                                           {"nameList", Value::list({"petSkill_putin"})}}));
}

// Answers true whatever the button or item, and does nothing itself.
bool ChangeEquipmentFrame::didCliclButton(BaseWnd*, const std::string&, Item*, const Value&, const Value&) {
    return true;
}

// The event is fired at once; the shrink ends in popShowWnd.
void ChangeEquipmentFrame::onClickReturn(const Value&) {
    // Without an explode action there is no shrink to wait for, so the window is taken off
    // directly.
    if (showAction_) showAction_->hideAction();
    else popShowWnd();
    // Opened with piece A and left with B, the event is fired; with A put back, or with nothing
    // worn at the end, it is not.
    if (wornItem && wornItem != notedItem) FireEvent(EventDefine::PET_GOT_A_AWAKE_EQUIP, PetEquipChangedEvent::New(petEntry));
    // Lets the first refresh of the next opening record the worn piece anew.
    noted = false;
    notedItem.reset();
}

}  // namespace rpg
