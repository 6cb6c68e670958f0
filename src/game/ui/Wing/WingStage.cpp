/*
 * Gathers the helpers the wing windows share: item checks and cells, the dressing of popups and
 * the model actor on a stage. The item helpers follow one rule, which is to compare the held count
 * with the needed one and open the item guide when it falls short. `ModelStage` keeps a single
 * actor between `show` calls until `release` deletes it.
 */
#include "game/ui/Wing/WingStage.h"

#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/messages/WingMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/ItemGuide.h"

namespace rpg::wing_util {

void loadWingImages() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One image of the set stands for the whole set here, so each wing window can call this as it
    // loads without reading the file again.
    if (!ui.images().has("zjcb_loading1")) ui.images().loadFile("ui/wing.xml");
}

bool isEmptyRecord(const Value& info) {
    const Table* fields = info.tablePtr();
    return !fields || fields->empty();
}

std::optional<std::string> heroBodyModel() {
    const Value row = GetDataRow("PetConfig", GetHeroPropertyInfo().get("body"));
    if (!row.isTable()) return std::nullopt;
    return row.get("Model").toString();
}

// Three cases give nothing: no config row for the look, an unlock type other than item, and a
// condition whose first element is no pair.
std::optional<std::pair<int64_t, int64_t>> unlockItemOf(int64_t model) {
    const Value row = WingImageUnlockConfig(model);
    if (!row.isTable() || row.get("unLockType").toInteger() != opWingUnlockType::item) return std::nullopt;
    const Value pair = row.get("condition").get(1);
    if (!pair.isTable()) return std::nullopt;
    return std::pair{pair.get(1).toInteger(), pair.get(2).toInteger()};
}

Item* firstPropStack(int64_t entry) {
    for (Item* item : ItemSystem::getInstance()->getStore(itemRefStore::DaoJu)->getItemList())
        if (item->getProperty("entry").toInteger() == entry) return item;
    return nullptr;
}

void showPreviewItem(int64_t entry) {
    // The preview is a new item made from the entry alone, not one from the bag; this local
    // pointer holds it until the hint call has returned.
    ItemPtr preview = Item::New(Value::record({{"entry", entry}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record(
        {{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}}));
}

void openItemGuide(int64_t entry, const Value& callers) { item_guide::open(Value::list({"item", entry}), callers); }

// The count label reads held before needed, so 3 held of 5 shows "3/5". Either control may be null
// and is then skipped.
void showItemNeed(ui::Control* icon, ui::Control* count, int64_t entry, int64_t needed) {
    if (icon) icon->setImage(GetItemImageNameByEntryId(entry).image);
    if (count)
        count->setTitle(std::to_string(ItemSystem::getInstance()->ItemCount(entry)) + "/" + std::to_string(needed));
}

void onNeedItemTap(int64_t entry, int64_t needed, const Value& callers) {
    if (ItemSystem::getInstance()->ItemCount(entry) < needed) openItemGuide(entry, callers);
    else showPreviewItem(entry);
}

// The count is checked before anything is sent, so a short count leads to the guide and no request
// goes out.
void activateWing(const Value& callers) {
    const auto [entry, needed] = opWingConfig::ActiveItemList;
    if (ItemSystem::getInstance()->ItemCount(entry) < needed) return openItemGuide(entry, callers);
    sendWingActive();
}


// The return control and the tap beside the popup share `onClose`, so both ways out run the same
// code. The returned list holds the template's controls; the caller needs it to reach them later.
ElemList dressPopup(ui::Control* frame, float w, float h, const char* titleKey, const EventHandler& onClose,
                    Object* owner, const char* lookAndFeel) {
    loadWingImages();
    ElemList elems = ui_util::SetLookAndFeelWindow(lookAndFeel, frame, w, h);
    frame->setAlign(ui::Align::Center, 0, 0);
    frame->setLayer(ui::Layer::Top);
    if (ui::Control* title = elems["title"]) title->setTitle(Localize_cns(titleKey));
    if (ui::Control* back = elems["return"]) ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, onClose, owner);
    if (ui::Control* caption = elems["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    ui_util::SubscribeEvent(frame, ui::UiEvent::ModalScreen, onClose, owner);
    return elems;
}

// Safe to call on each refresh only in the sense that the actor is reused: body, wing, action and
// direction are all set again, so no earlier look or pose remains.
void ModelStage::show(ui::ActorViewer* viewer, const std::string& body, int64_t wing, int dir,
                      const std::string& action) {
    if (!actor_) actor_ = Player::New();
    actor_->loadModel(body);
    actor_->setWing(wing);
    actor_->changeAction(action, 1, true);
    actor_->setDir(dir);
    if (viewer) actor_->enterViewer(viewer);
    actor_->setViewerPos(0, 0);
}

// The actor leaves its viewer before it is deleted, so the viewer is not left holding it. Clearing
// the pointer makes a second call return at once and lets the next `show` make a new actor.
void ModelStage::release(ui::ActorViewer* viewer) {
    if (!actor_) return;
    if (viewer) actor_->leaveViewer(viewer);
    Delete(actor_);
    actor_ = nullptr;
}

}  // namespace rpg::wing_util
