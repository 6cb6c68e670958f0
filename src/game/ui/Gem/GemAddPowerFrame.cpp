/*
 * Lets the player tick gems from a list and hands the choice over on confirmation. Opening the
 * window loads the candidates and a working copy of the choice held by ItemSystem; ticks change
 * only that working list, and confirming writes it back, while leaving by the return button drops
 * it. The rows are built lazily, and a repeating timer reveals them one after another, each with
 * its own slide. When there are no candidates, a pet runs in and speaks a hint between two turning
 * rings. Timer, slides, model and rings all have to be stopped when the window hides.
 */
#include "game/ui/Gem/GemAddPowerFrame.h"

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Gem/GemEnergy.h"
#include "game/ui/Gem/GemPowerFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kApW = DESIGN_WIDTH, kApH = DESIGN_HEIGHT;
constexpr float kApListX = 22, kApListY = 150, kApContentW = 635, kApContentMin = 605;
constexpr float kApHeroY = 223;
}  // namespace

// The rings, the hero frame and the bubble start hidden, as they belong to the empty-list scene.
// They also let touches through, so they do not block the controls beneath. The hero frame starts
// at x 640, from where the move made in onLoad brings it to 120.
WindowDesc GemAddPowerFrame::describe() {
    return {
        .path = "Gem/GemAddPowerFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "count", .x = 40, .y = 100, .w = 300, .h = 36, .title = "",
             .font = "ht_24_lc_stroke_ublack", .color = "navajowhite"},
            {.index_type = T::ScrollWidget, .name = "list", .x = kApListX, .y = kApListY, .w = kListW, .h = kListH},
            {.index_type = T::Label, .name = "ring1", .x = (kApW - 395) / 2, .y = (kApH - 395) / 2, .w = 395, .h = 395,
             .scale_image = "guangQuan", .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "ring2", .x = (kApW - 478) / 2, .y = (kApH - 510) / 2, .w = 478, .h = 510,
             .scale_image = "guangQuan_02", .visible = false, .touchPassThrough = true},
            {.index_type = T::Window, .name = "heroFrame", .x = 640, .y = kApHeroY, .w = 400, .h = 414,
             .visible = false, .touchPassThrough = true, .overflow = true},
            {.index_type = T::ActorViewer, .name = "heroView", .parent = "heroFrame", .x = 0, .y = 120, .w = 400,
             .h = 294, .touchPassThrough = true},
            {.index_type = T::Label, .name = "bubble", .parent = "heroFrame", .x = 100, .y = 0, .w = 300, .h = 110,
             .scale_image = "duiHuaKuang", .visible = false, .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "bubbleText", .parent = "bubble", .x = 20, .y = 20, .w = 260,
             .h = 70, .touchPassThrough = true},
            {.index_type = T::Button, .name = "sure_btn", .x = 440, .y = 873, .w = 170, .h = 70,
             .titleKey = "CONFIRM_INFO", .font = "ht_26_cc_stroke_ublack", .color = "white", .image = "anNiu2_default",
             .event_name = E::MouseUp, .fun_index = &GemAddPowerFrame::onSure},
        },
    };
}

// Builds the names that tie a control to its row: row(3) is "powerItem3" and row(3, "check") is
// "powerItem3_check". The tap handlers get the row number back from such a name through RowOfName,
// so the prefix here must match the one given there.
std::string GemAddPowerFrame::row(int i, const std::string& part) {
    return "powerItem" + std::to_string(i) + (part.empty() ? "" : "_" + part);
}

// ---- life

void GemAddPowerFrame::destory() { dropHero(); }

void GemAddPowerFrame::onLoad() {
    // The template's controls have to be in mElemList before "title" and "return" are looked up,
    // and createControls has to run before the list and the hero frame are fetched.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kApW, kApH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GEN_TIPS26"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &GemAddPowerFrame::onCloseframe, this);
    createControls();
    if (auto* list = elem<ui::ScrollArea>("list")) {
        list->setLazyRows({
            .make = [this](int i) { return makeRow(i); },
            .fill = [this](int i, ui::Control* r) { setlist(i, r); },
            .drop =
                [this](int i, ui::Control*) {
                    // The slide moves the row control, so it goes when the row is dropped. Erasing
                    // the entry as well lets makeRow create a new slide if the same row number is
                    // built again.
                    if (auto it = rowSlides_.find(i); it != rowSlides_.end()) {
                        Delete(it->second);
                        rowSlides_.erase(it);
                    }
                },
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "powerItem"); },
        });
        list->lazyRows()->setGrid({0, 0}, 0, kRowPitch, 1, 20);
    }
    // One move serves every run of the pet: from x 640 to 120 at a fixed y, with stopHero called
    // at its end. It is made once here, started by runHero and deleted in onUnLoad.
    if (ui::Control* frame = mElemList["heroFrame"])
        heroMove_ = MoveAction::New(frame, kRunMs,
                                    Value::record({{"startX", 640}, {"startY", kApHeroY}, {"endX", 120},
                                                   {"endY", kApHeroY}, {"moveType", "inertional"}}),
                                    &GemAddPowerFrame::stopHero, this);
    // In from the right and back there; modal from its load on.
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd,
                 {.ms = kRowSlideMs, .inFromX = 640, .outToX = 640, .y = std::nullopt, .modal = false,
                  .recentre = false});
}

// Ends what can still act on the controls, the timer first because its tick uses rowSlides_. The
// map is cleared after its slides are deleted, and heroMove_ is set to null, so that no pointer to
// a deleted move remains. dropHero may already have run in onHide; a second call finds no model.
void GemAddPowerFrame::onUnLoad() {
    resetTimer();
    dropHero();
    for (auto& [i, slide] : rowSlides_) Delete(slide);
    rowSlides_.clear();
    if (heroMove_) Delete(heroMove_), heroMove_ = nullptr;
    slides_.release();
    list_.clear();
    ItemList_.clear();
}

void GemAddPowerFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // Clears what an earlier showing left behind. onRefresh then turns the scene on again if the
    // list is empty, except for the bubble, which waits for the pet to arrive.
    for (const char* part : {"ring1", "ring2", "heroFrame", "bubble"})
        if (ui::Control* c = elem(part)) c->setVisible(false);
    onRefresh();
    onplay();
}

void GemAddPowerFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
    // onClear: the ticks go and the working choice starts empty.
    for (int i = 1; i <= candidateCount(); ++i)
        if (auto* list = listArea(); list && list->lazyRows())
            if (ui::Control* r = list->lazyRows()->row(i))
                if (auto* box = dynamic_cast<ui::CheckBox*>(r->findChild(row(i, "check")))) box->setChecked(false);
    // This drops only the working list. A confirmed choice is already in ItemSystem, and getList
    // copies it back at the next showing.
    ItemList_.clear();
    if (heroMove_) heroMove_->stop();
    // Row slides still under way are brought to their end, so no row is left halfway across the
    // list.
    for (auto& [unused, slide] : rowSlides_)
        if (slide) slide->finish();
    dropHero();
    stopRings();
    resetTimer();
}

// ---- refresh

ui::ScrollArea* GemAddPowerFrame::listArea() const {
    return mElemList.contains("list") ? elem<ui::ScrollArea>("list") : nullptr;
}

// Turns a row number, counted from 1, into an entry of list_: row 1 is index 0. Any number outside
// 1 to the candidate count gives null, which the callers test instead of checking the range
// themselves.
Item* GemAddPowerFrame::candidate(int i) const {
    return i >= 1 && i <= candidateCount() ? list_[static_cast<size_t>(i - 1)] : nullptr;
}

// list_ holds plain pointers to the candidates, while ItemList_ gets copies of the items chosen
// before. A chosen entry is therefore not the same object as its candidate, and the two are
// matched by their "id" property. Working on a list of its own also keeps ItemSystem's choice
// unchanged until onSure.
void GemAddPowerFrame::getList() {
    list_ = gem_energy::energyItems();
    ItemList_.clear();
    for (const ItemPtr& item : ItemSystem::getInstance()->getGemItemList())
        if (item) ItemList_.push_back(table_copy(*item));
}

// Loads the data first, since the row count, the content height and the choice between list and
// scene all follow from it. With no candidates the pet is started and the scene parts are shown;
// otherwise the same loop hides them.
void GemAddPowerFrame::onRefresh() {
    auto* list = elem<ui::ScrollArea>("list");
    if (list) list->scrollTo(0, 0);
    getList();
    const bool empty = list_.empty();
    if (empty) runHero();
    for (const char* part : {"ring1", "ring2", "heroFrame"})
        if (ui::Control* c = elem(part)) c->setVisible(empty);
    // Every row hidden; the timer shows them one by one.
    index_ = 0;
    const int n = candidateCount();
    if (list && list->lazyRows()) {
        list->lazyRows()->setCount(n);
        list->lazyRows()->refresh();
        // Height of all rows plus 20, but at least 605, so a short or empty list still has a full
        // content area.
        list->setContentSize(kApContentW, std::max(kApContentMin, kRowPitch * static_cast<float>(n) + 20));
    }
    if (ui::Control* count = elem("count")) count->setTitle(std::to_string(n));
    // A timer left from an earlier refresh is killed before the new one starts; two of them would
    // advance the same counter and reveal rows at double speed.
    resetTimer();
    timer_ = Timer::getInstance()->setTimer(&GemAddPowerFrame::onTimerRun, this, kTickMs, true);
}

// Each tick reveals one row and starts its slide. With 3 candidates, ticks 1 to 3 show rows 1 to 3
// and the fourth finds 4 > 3 and stops the timer; with none, the first tick stops it. A row that
// has no control at the moment is passed over, and the count goes on.
void GemAddPowerFrame::onTimerRun(double) {
    ++index_;
    if (index_ > candidateCount()) {
        resetTimer();
        return;
    }
    auto* list = listArea();
    ui::Control* r = list && list->lazyRows() ? list->lazyRows()->row(index_) : nullptr;
    if (!r) return;
    r->setVisible(true);
    if (auto it = rowSlides_.find(index_); it != rowSlides_.end()) it->second->run();
}

// Can be called at any time, also from the tick itself or with no timer set, because the id is
// tested and then cleared. The counter goes back too, so the next run begins at row 1.
void GemAddPowerFrame::resetTimer() {
    if (timer_ && Timer::getInstance()->isRunning(timer_)) Timer::getInstance()->killTimer(timer_);
    timer_ = 0;
    index_ = 0;
}

// Builds the controls of one row without any item data; setlist fills them. Row i lies at (i - 1)
// * kRowPitch, the same pitch the grid was given. Labels and the frame let touches through to the
// row, so a tap on them opens the item hint just as the icon does, while the checkbox has its own
// handler.
ui::Control* GemAddPowerFrame::makeRow(int i) {
    const std::string r = row(i);
    const float y = static_cast<float>(i - 1) * kRowPitch;
    const std::vector<ElemInfo> parts = {
        {.index_type = T::Window, .name = r, .parent = "list", .x = 0, .y = y, .w = kRowW, .h = kRowH,
         .scale_image = "tiaoDi2", .event_name = E::MouseUp, .fun_index = &GemAddPowerFrame::onOpenTips},
        {.index_type = T::ImageBox, .name = row(i, "frame"), .parent = r, .x = 10, .y = 10, .w = 90, .h = 90,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = row(i, "icon"), .parent = r, .x = 15, .y = 15, .w = 80, .h = 80,
         .event_name = E::MouseUp, .fun_index = &GemAddPowerFrame::onOpenTips},
        {.index_type = T::Label, .name = row(i, "name"), .parent = r, .x = 110, .y = 6, .w = 300, .h = 30,
         .title = "", .font = "ht_24_lc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = row(i, "info1"), .parent = r, .x = 110, .y = 40, .w = 300, .h = 28,
         .title = "", .font = "ht_20_lc", .color = "navajowhite", .scale_image = "tiaoDi", .touchPassThrough = true},
        {.index_type = T::Label, .name = row(i, "badge"), .parent = r, .x = 300, .y = 40, .w = 28, .h = 28,
         .image = "yiZhuangBei", .visible = false, .touchPassThrough = true},
        {.index_type = T::Label, .name = row(i, "owner"), .parent = r, .x = 330, .y = 40, .w = 90, .h = 28,
         .title = "", .font = "ht_18_lc", .color = "lime", .touchPassThrough = true},
        {.index_type = T::Label, .name = row(i, "info2"), .parent = r, .x = 110, .y = 74, .w = 300, .h = 28,
         .title = "", .font = "ht_20_lc", .color = "navajowhite", .scale_image = "tiaoDi", .touchPassThrough = true},
        {.index_type = T::CheckBox, .name = row(i, "check"), .parent = r, .x = 500, .y = 30, .w = 50, .h = 50,
         .title = "", .image = "gouXuan", .event_name = E::MouseUp, .fun_index = &GemAddPowerFrame::SetItem,
         .checkMode = true},
    };
    ui_util::CreateElem(parts, getRootFrame(), mElemList, this, mElemList["list"]);
    ui::Control* made = mElemList[r];
    // One slide per row number, from 640 left of its place to x 0 at the row's own y. It is only
    // created here; onTimerRun starts it when the row's turn comes.
    if (made && !rowSlides_.contains(i))
        rowSlides_[i] = MoveAction::New(made, kRowSlideMs,
                                        Value::record({{"startX", -640}, {"startY", y}, {"endX", 0}, {"endY", y},
                                                       {"moveType", "inertional"}}));
    return made;
}

// Writes one candidate into a row that may have shown another item before. For that reason each
// part is set in both cases: the badge is hidden and the owner text emptied when the item is not
// worn, and a number without a candidate hides the whole row.
void GemAddPowerFrame::setlist(int i, ui::Control* r) {
    Item* item = candidate(i);
    if (!item) return r->setVisible(false);
    r->setVisible(i <= index_);
    ItemSystem* items = ItemSystem::getInstance();
    const auto child = [&](const std::string& part) { return r->findChild(row(i, part)); };
    if (ui::Control* frame = child("frame")) frame->setImage(GetItemQualityImageNameByEntryId(item->getEntryId()).image);
    if (ui::Control* icon = child("icon")) icon->setImage("item_" + item->getRefProperty("Icon").toString());
    if (ui::Control* name = child("name")) {
        name->setTitle(item->getName());
        name->setTitleColor(ui::colorByName(items->GetQualityImage(*item).color));
    }
    // An item counts as worn when its store is PetEquip. Only then is its owner looked up in
    // PetConfig for the name shown beside the badge.
    const bool worn = item->getProperty("store").toInteger() == itemRefStore::PetEquip;
    if (ui::Control* info = child("info1"))
        info->setTitle(Localize_cns("USE_LEVEL1") + ":" + item->getRefProperty("uselevel").toString());
    if (ui::Control* badge = child("badge")) badge->setVisible(worn);
    if (ui::Control* owner = child("owner"))
        owner->setTitle(worn ? GetDataRow("PetConfig", item->getProperty("equip_owner")).get("Name").toString() +
                                   Localize_cns("ZHUANGBEIING")
                             : "");
    if (ui::Control* info = child("info2"))
        info->setTitle(item->getProperty("take_effect").isNil() ? item->GetShortTips() : Localize_cns("WEIJIANDING"));
    // Old attribute images are hidden first, as the new item may have fewer. Up to three are then
    // shown, each created the first time the row needs it and reused later. They stand 35 apart,
    // at x 415, 450 and 485; further attributes are not drawn.
    for (int k = 1; k <= 3; ++k)
        if (ui::Control* old = child("attr" + std::to_string(k))) old->setVisible(false);
    const std::vector<std::string> attrs = items->GetAttributeImage(*item);
    for (size_t k = 0; k < attrs.size() && k < 3; ++k) {
        const std::string name = row(i, "attr" + std::to_string(k + 1));
        if (!child("attr" + std::to_string(k + 1)))
            ui_util::CreateElem({{.index_type = T::Label, .name = name, .parent = row(i), .x = 0, .y = 0, .w = 30,
                                  .h = 30, .touchPassThrough = true}},
                                getRootFrame(), mElemList, this, r);
        if (ui::Control* a = child("attr" + std::to_string(k + 1))) {
            a->setImage(attrs[k]);
            a->setPos(415 + 35 * static_cast<float>(k), 0);
            a->setVisible(true);
        }
    }
    // The tick is derived from the working list by item id, so a refilled row shows the current
    // choice, including items that were confirmed earlier.
    if (auto* box = dynamic_cast<ui::CheckBox*>(child("check")))
        box->setChecked(gem_energy::checkItemList(ItemList_, item->getProperty("id").toInteger()));
}

// Reads the state of the checkbox itself, not the working list. If the list, the row or the box
// cannot be found, the answer is false.
bool GemAddPowerFrame::rowTicked(int i) {
    auto* list = listArea();
    ui::Control* r = list && list->lazyRows() ? list->lazyRows()->ensure(i) : nullptr;
    auto* box = r ? dynamic_cast<ui::CheckBox*>(r->findChild(row(i, "check"))) : nullptr;
    return box && box->isChecked();
}

// The hero frame's visibility stands for the whole scene, because onRefresh switches it together
// with the rings.
bool GemAddPowerFrame::sceneShown() const {
    const ui::Control* frame = mElemList["heroFrame"];
    return frame && frame->isVisible();
}

// ---- handlers

void GemAddPowerFrame::onOpenTips(const Value& args) {
    // Serves both the row and its icon; either name leads to the same row number. A control
    // without a candidate opens nothing.
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (Item* item = tapped ? candidate(ui_util::RowOfName(tapped->name(), "powerItem")) : nullptr)
        ItemSystem::getInstance()->showItemHint(
            Value::record({{"logicItem", Value(static_cast<Object*>(item))}, {"petInfo", Value()}, {"source", "shop"}}));
}

// Toggles the tapped item in the working list. The search goes by id because an entry may be a
// copy made in getList: if it is found, that entry is removed and the method returns at once, as
// the erase has made the iterator invalid; if not, the candidate itself is added. ItemSystem
// learns nothing of this before onSure.
void GemAddPowerFrame::SetItem(const Value& args) {
    const ui::Control* box = ui::controlOf(args["window"]);
    Item* item = box ? candidate(ui_util::RowOfName(box->name(), "powerItem")) : nullptr;
    if (!item) return;
    const int64_t uid = item->getProperty("id").toInteger();
    for (auto it = ItemList_.begin(); it != ItemList_.end(); ++it)
        if (*it && (*it)->getProperty("id").toInteger() == uid) {
            ItemList_.erase(it);
            return;
        }
    ItemList_.push_back(item->shared_from_this());
}

// The choice is stored before closing, since onCloseframe calls SetItemList on the power window,
// and that call should come after the new choice is in place.
void GemAddPowerFrame::onSure(const Value& args) {
    ItemSystem::getInstance()->setGemItemList(ItemList_);
    onCloseframe(args);
}

// Also the handler of the return button, which comes here without storing anything. If the slide
// out does not start, the window is closed directly.
void GemAddPowerFrame::onCloseframe(const Value&) {
    if (auto* power = WngMrg::getInstance()->getWindow<GemPowerFrame>("GemPowerFrame")) power->SetItemList();
    if (!slides_.out()) popShowWnd();
}

// ---- the empty-list scene

void GemAddPowerFrame::onplay() {
    // Removes turns still in progress, so that no ring gets two controllers at once. Both rings
    // then start from 0 and make one full turn in opposite directions over the same time, which is
    // why the end of the inner one is enough to start the next round for both.
    stopRings();
    ui::Control* inner = mElemList["ring1"];
    ui::Control* outer = mElemList["ring2"];
    if (!inner || !outer) return;
    inner->setRotation(0);
    outer->setRotation(0);
    ControllerRef in = ui_util::CreateControllerRotate(inner, -360, kRingMs, true);
    ControllerRef out = ui_util::CreateControllerRotate(outer, 360, kRingMs, true);
    innerTurn_ = in.id;
    outerTurn_ = out.id;
    ui_util::SubscribeEvent(in.controller.get(), E::ControllerFinish, &GemAddPowerFrame::onRingTurned, this);
}

// Ignores the end of any turn other than the current inner one. The id is cleared before onplay,
// so stopRings does not try to remove the turn that has just ended. In a hidden window the chain
// breaks off here, and onShow starts it anew.
void GemAddPowerFrame::onRingTurned(const Value& args) {
    if (!innerTurn_ || args.get("id").toInteger() != innerTurn_) return;
    innerTurn_ = 0;
    if (isVisible()) onplay();
}

void GemAddPowerFrame::stopRings() {
    if (innerTurn_)
        if (ui::Control* ring = mElemList["ring1"]) ui_util::RemoveController(ring, innerTurn_);
    if (outerTurn_)
        if (ui::Control* ring = mElemList["ring2"]) ui_util::RemoveController(ring, outerTurn_);
    innerTurn_ = outerTurn_ = 0;
}

// Sends the pet running in. A model still held from an earlier refresh is reused and only put back
// into its run; a new one is loaded and placed in the viewer first. The bubble is hidden for the
// way, and the end of heroMove_ calls stopHero.
void GemAddPowerFrame::runHero() {
    auto* viewer = (mElemList.contains("heroView") ? elem<ui::ActorViewer>("heroView") : nullptr);
    if (!viewer) return;
    auto* model = dynamic_cast<Player*>(player_.get());
    if (!model) {
        model = Player::New();
        player_ = ObjectRef(model);
        model->loadModel(GetDataRow("PetConfig", kScenePet).get("Model").toString());
        model->changeAction("run", 1, true);
        model->setDir(0);
        model->enterViewer(viewer);
    } else {
        model->changeAction("run", 1, true);
    }
    if (ui::Control* bubble = mElemList["bubble"]) bubble->setVisible(false);
    if (heroMove_) heroMove_->run();
}

// The pet has arrived: it changes from running to idle, and the bubble appears once its text is
// written. The bubble is a child of the hero frame, so it stands at the pet's final place without
// being moved.
void GemAddPowerFrame::stopHero(Object*) {
    if (auto* model = dynamic_cast<Player*>(player_.get())) model->changeAction("idle", 1, true);
    WriteRichText(mElemList["bubbleText"], Localize_cns("GOLD_MATERIAL_IS_EMPTY"), "ublack", "ht_18_lc");
    if (ui::Control* bubble = mElemList["bubble"]) bubble->setVisible(true);
}

// The model leaves the viewer before it is deleted, so the viewer does not keep a deleted actor.
// The reference is then emptied, which makes repeated calls harmless and lets the next runHero
// load a new model.
void GemAddPowerFrame::dropHero() {
    if (auto* model = dynamic_cast<Player*>(player_.get())) {
        if (auto* viewer = (mElemList.contains("heroView") ? elem<ui::ActorViewer>("heroView") : nullptr)) model->leaveViewer(viewer);
        Delete(model);
    }
    player_ = ObjectRef();
}

}  // namespace rpg
