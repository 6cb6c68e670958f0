// The roster side of the pet main screen: the pet order, the selection that survives a refresh, the
// list grid, the card/list switch, the arrow switch with its two running models, and the idle/attack
// loop of the three models.
#include <algorithm>

#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {

// Cell 7 is "window7" and its bar "window7_bar". The grid reads the number back out of the name
// with the prefix "window", so both sides must use the same prefix.
std::string cellName(int cellNumber) { return "window" + std::to_string(cellNumber); }
std::string partName(int cellNumber, const std::string& part) { return cellName(cellNumber) + "_" + part; }

// Intimacy as a fraction of its maximum; a maximum of 0 or below gives 0.
double intimacyFraction(double intimate, double intimateMax) { return intimateMax > 0 ? intimate / intimateMax : 0; }

}  // namespace

// ---- refresh

bool SubordinateInfoFrame::rosterLess(const Value& a, const Value& b) {
    // Higher intimacy comes first and a tie goes to the higher entry: intimacy 80 entry 1, then 50
    // entry 9, then 50 entry 3.
    const double ia = a.get("intimate").toNumber(), ib = b.get("intimate").toNumber();
    if (ia != ib) return ia > ib;
    return a.get("entry").toInteger() > b.get("entry").toInteger();
}

// Both output lists may be null; when given they are emptied first and run parallel to the
// returned list, so one index means the same pet in all three.
std::vector<Value> SubordinateInfoFrame::orderedRoster(std::vector<int64_t>* ids, std::vector<int64_t>* entries) {
    // The order of rosterLess over the pets by id, with each pet's keys read once instead of at
    // every comparison (a roster of 10,000 pets made the reads most of a refresh).
    std::vector<Value> byId = PetSystem::getInstance()->getPetInfoListBySort(nullptr);
    // The field names are made once, and each pet's three fields are read together while its
    // record is in the cache, in the roster's own order.
    static const Value kIntimate("intimate"), kEntry("entry"), kId("id");
    // `at` is the pet's place in the unsorted list, so the sort moves only these small keys and
    // each pet's value is moved once afterwards.
    struct Key {
        double intimate;
        int64_t entry;
        int64_t id;
        size_t at;
    };
    std::vector<Key> keys;
    keys.reserve(byId.size());
    for (size_t i = 0; i < byId.size(); ++i) {
        // A value that is no table still gets a key, of zeros, so the lists keep equal lengths.
        const Table* pet = byId[i].tablePtr();
        keys.push_back(pet ? Key{pet->get(kIntimate).toNumber(), pet->get(kEntry).toInteger(), pet->get(kId).toInteger(), i}
                           : Key{0, 0, 0, i});
    }
    // This must stay the same order as rosterLess. Pets equal in both fields keep the order in
    // which the pet system listed them.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.intimate != b.intimate) return a.intimate > b.intimate;
        return a.entry > b.entry;
    });
    std::vector<Value> list;
    list.reserve(keys.size());
    if (ids) ids->clear(), ids->reserve(keys.size());
    if (entries) entries->clear(), entries->reserve(keys.size());
    for (const Key& k : keys) {
        if (ids) ids->push_back(k.id);
        if (entries) entries->push_back(k.entry);
        // Each place occurs in exactly one key, so no value is moved out twice, and the emptied
        // list is not read again.
        list.push_back(std::move(byId[k.at]));
    }
    return list;
}

// Rebuilds the roster, finds the selected pet's new position, then refreshes grid and pet in that
// order. The lookup maps and the selection have to be set before refreshTable and refreshPetInfo,
// which read them.
void SubordinateInfoFrame::refreshFrame() {
    PetSystem* pets = PetSystem::getInstance();
    GuideSystem::getInstance()->clearBtnTipsByIndex(4);
    std::vector<Value> list = orderedRoster(&rosterIds_, &rosterEntries_);
    // With no pets the window parts are hidden and the refresh ends before any index is used. The
    // selected id is left as it is, so the same pet is found again if it comes back.
    if (list.empty()) {
        petList.clear();
        idToIndex.clear();
        entryToIndex.clear();
        setShown({"rootWnd", "resonanceBtnFrame", "breakThroughBtnFrame", "interactFrame", "heroEnterFrame",
                  "heroLeaveFrame"},
                 false);
        setArrowsShown(false);
        return;
    }
    setShown({"rootWnd", "resonanceBtnFrame", "breakThroughBtnFrame"}, true);
    // With a single pet there is nothing to switch to.
    setArrowsShown(list.size() > 1);

    petList = std::move(list);
    idToIndex.clear();
    entryToIndex.clear();
    idToIndex.reserve(petList.size());
    entryToIndex.reserve(petList.size());
    // Positions count from 1, so petList[0] has position 1. If two pets share an entry, the entry
    // leads to the later one.
    for (size_t i = 0; i < petList.size(); ++i) {
        idToIndex[rosterIds_[i]] = static_cast<int>(i) + 1;
        entryToIndex[rosterEntries_[i]] = static_cast<int>(i) + 1;
    }

    // The first pet of the order is the fallback when no wanted pet is found.
    int index = 1;
    if (pets->isNeedToChangePet()) {
        // Three sources are tried in turn, 0 meaning none: the entry saved in this window, the one
        // the guide asks for, and the one last played.
        int64_t target = saveShowPetEntry;
        if (!target) target = GuideSystem::getInstance()->getShowPetEntry();
        if (!target) target = GetHeroPropertyInfo().get("petEntryLastPlay").toInteger();
        // The saved entry counts for one refresh only; the next one falls through to the other
        // sources.
        saveShowPetEntry = 0;
        // An entry that is not in the roster leaves the index at 1.
        if (auto it = entryToIndex.find(target); target && it != entryToIndex.end()) index = it->second;
    } else if (auto it = idToIndex.find(selectedPetId.toInteger()); it != idToIndex.end()) {
        // The position is looked up anew because the order may have changed: a pet that stood
        // third and gained intimacy may now be first, and the selection moves with it.
        index = it->second;
    }
    // Position and id always change together here; the id is what survives the next refresh, the
    // position is what the arrows count from.
    currentIndex = index;
    selectedPetId = petList[static_cast<size_t>(index - 1)].get("id");

    refreshTable();
    refreshPetInfo();
    // In list mode this has to come last: the arrows were set above and refreshPetInfo refreshes
    // the circle friends, so both are hidden again. refreshTable has also scrolled to the top, and
    // placing the selector scrolls back to the selected pet.
    if (listMode_) {
        setArrowsShown(false);
        hideCircleFriends();
        placeSelector(selectedCellName());
    }
}

// ---- list view

// The grid makes a pet's cell only when it comes near the view and fills it there; a cell past
// the roster that is still near the view is hidden.
void SubordinateInfoFrame::setUpGrid() {
    auto* scroll = elem<ui::ScrollArea>("scrollView");
    if (!scroll) return;
    // Building and filling are separate, so a cell once made can take another pet when the roster
    // order changes.
    scroll->setLazyRows({
        .make = [this](int cell) { return buildCell(cell); },
        .fill =
            [this](int cell, ui::Control*) {
                // An empty roster leaves the grid as it was, with no pet behind its cells.
                if (cell > static_cast<int>(petList.size())) return showCell(cell, false);
                // Cells count from 1 and the list from 0.
                const Value& pet = petList[static_cast<size_t>(cell - 1)];
                fillCell(cell, pet);
                showCell(cell, true);
                // The tap handler finds the pet by this id, not by the cell's position; a cell
                // without an entry here does not react to taps.
                controlDataTable[cellName(cell)] = pet.get("id").toInteger();
            },
        .drop = [this](int cell, ui::Control*) { controlDataTable.erase(cellName(cell)); },
        .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "window"); },
    });
    // The grid's content ends 6 points below the last row's pitch.
    scroll->lazyRows()->setGrid({kCellX, kCellY}, kCellStepX, kCellStepY, kColumns, 6);
}

ui::LazyRows* SubordinateInfoFrame::grid() const {
    // The guide asks for a cell also while the window is not loaded.
    auto* scroll = mElemList.contains("scrollView") ? elem<ui::ScrollArea>("scrollView") : nullptr;
    // The callers have to handle null, which means there is no scroll area or it has no lazy rows.
    return scroll ? scroll->lazyRows() : nullptr;
}

// The grid cell of the selected pet, or the empty name when it is not listed.
std::string SubordinateInfoFrame::selectedCellName() const {
    const auto it = idToIndex.find(selectedPetId.toInteger());
    return it == idToIndex.end() ? std::string() : cellName(it->second);
}

// The old cell ids are dropped before the grid gets its new count, because filling a cell writes
// them again.
void SubordinateInfoFrame::refreshTable() {
    controlDataTable.clear();
    petHeadList.clear();
    // The smaller size bounds the index into rosterEntries_, should the list and the id list ever
    // differ in length.
    const int pets = static_cast<int>(std::min(petList.size(), rosterIds_.size()));
    petHeadList.reserve(petList.size());
    for (int i = 1; i <= pets; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        // The first field is the cell number, which getWindowByInfo later uses to fetch the cell
        // for an entry.
        petHeadList.push_back({i, rosterEntries_[at]});
    }
    if (ui::LazyRows* cells = grid()) cells->setCount(pets);
    if (auto* scroll = elem<ui::ScrollArea>("scrollView")) scroll->scrollTo(0, 0);
}

// A cell and its parts; the parts let taps through to the cell.
ui::Control* SubordinateInfoFrame::buildCell(int cellNumber) {
    using T = ui::ControlType;
    ui::Control* scroll = mElemList["scrollView"];
    if (!scroll) return nullptr;
    // Cell 1 is row 0, column 0; cell kColumns is the last of that row and cell kColumns + 1
    // starts row 1.
    const int row = (cellNumber - 1) / kColumns, column = (cellNumber - 1) % kColumns;
    const std::string name = cellName(cellNumber);
    ui_util::CreateElem({{.index_type = T::Window, .name = name, .x = kCellX + kCellStepX * static_cast<float>(column),
                          .y = kCellY + kCellStepY * static_cast<float>(row), .w = kCellW, .h = kCellH,
                          .event_name = ui::UiEvent::MouseUp,
                          .fun_index = &SubordinateInfoFrame::onClickSubordinateIcon}},
                        scroll, mElemList, this);
    ui::Control* cell = mElemList[name];
    if (!cell) return nullptr;
    // The pictures of head, quality and type are only a start, replaced by fillCell; background
    // and heart are the same for every pet and are not touched there.
    std::vector<ElemInfo> parts = {
        {.index_type = T::Label, .name = partName(cellNumber, "bg"), .x = 0, .y = 0, .w = kCellW, .h = kCellH,
         .image = "LBtouXiangDi"},
        {.index_type = T::Label, .name = partName(cellNumber, "head"), .x = 9, .y = 8, .w = 90, .h = 90,
         .image = "pet_0"},
        {.index_type = T::Label, .name = partName(cellNumber, "quality"), .x = 9, .y = 8, .w = 90, .h = 90,
         .image = PetQualityImage(1)},
        {.index_type = T::Label, .name = partName(cellNumber, "level"), .x = 12, .y = 72, .w = 60, .h = 24,
         .font = "ht_18_lc", .color = "white"},
        {.index_type = T::Label, .name = partName(cellNumber, "type"), .x = 72, .y = 10, .w = 26, .h = 26,
         .image = "liLiang"},
        {.index_type = T::ImageBox, .name = partName(cellNumber, "bar"), .x = 20, .y = 104, .w = 84, .h = 12},
        {.index_type = T::Label, .name = partName(cellNumber, "heart"), .x = 4, .y = 98, .w = 22, .h = 22,
         .image = "qinMi_xin"},
        {.index_type = T::Label, .name = partName(cellNumber, "intimate"), .x = 0, .y = 116, .w = kCellW, .h = 18,
         .font = "ht_16_cc", .color = "navajowhite"},
    };
    // Star 1 stands at x 9 and star 5 at 9 + 4 * 18 = 81. The yellow star has the same place as
    // the grey one and is added after it, so it covers the grey one whenever it shows.
    for (int s = 1; s <= 5; ++s) {
        const float x = 9 + static_cast<float>(s - 1) * 18;
        parts.push_back({.index_type = T::Label, .name = partName(cellNumber, "starGray" + std::to_string(s)), .x = x,
                         .y = 134, .w = 16, .h = 16, .image = "xingXing_hui_xiao"});
        parts.push_back({.index_type = T::Label, .name = partName(cellNumber, "starYellow" + std::to_string(s)),
                         .x = x, .y = 134, .w = 16, .h = 16, .image = "xingXing_huang_xiao"});
    }
    for (ElemInfo& p : parts) p.touchPassThrough = true;
    ui_util::CreateElem(parts, cell, mElemList, this);
    // Cells are made as they are needed and not in a fixed order, so the highest number is kept.
    cellCount = std::max(cellCount, cellNumber);
    return cell;
}

// Every part that depends on the pet is written on each fill, because the cell may have shown
// another pet before; a part left out would keep that pet's picture or text.
void SubordinateInfoFrame::fillCell(int cellNumber, const Value& pet) {
    const int64_t entry = pet.get("entry").toInteger();
    const Value config = GetDataRow("PetConfig", entry);
    auto part = [&](const std::string& name) { return mElemList[partName(cellNumber, name)]; };
    if (ui::Control* c = part("quality")) c->setImage(PetQualityImage(pet.get("quality").toInteger()));
    if (ui::Control* c = part("head")) c->setImage(PetSystem::getInstance()->getPetIconImage(entry).first);
    if (ui::Control* c = part("level")) c->setTitle("Lv." + pet.get("level").toString());
    if (ui::Control* c = part("type")) c->setImage(typeIconOf(config));
    // An intimacy of 30 with a maximum of 120 fills a quarter of the bar, while the text shows
    // "30/120".
    const double intimate = pet.get("intimate").toNumber(), intimateMax = config.get("IntimateMax").toNumber();
    image_set::setBoxProgress(part("bar"), "lieBiao_qmdi", "lieBiao_qmTiao", intimacyFraction(intimate, intimateMax), false);
    if (ui::Control* c = part("intimate"))
        c->setTitle(pet.get("intimate").toString() + "/" + config.get("IntimateMax").toString());
    // With an activeLevel of 3 the yellow stars 1 to 3 show, and 4 and 5 are hidden so that the
    // grey ones appear.
    const int64_t active = pet.get("activeLevel").toInteger();
    for (int s = 1; s <= 5; ++s)
        if (ui::Control* c = part("starYellow" + std::to_string(s))) c->setVisible(s <= active);
}

// A cell beyond the roster is hidden and takes no taps.
void SubordinateInfoFrame::showCell(int cellNumber, bool shown) {
    if (ui::Control* cell = mElemList[cellName(cellNumber)]) {
        cell->setVisible(shown);
        cell->setEnabled(shown);
    }
}

void SubordinateInfoFrame::placeSelector(const std::string& name) {
    // The selected pet's cell may stand far out of view.
    ui::LazyRows* cells = grid();
    // The grid makes the cell if it does not exist yet; without a grid the control is looked up by
    // its name.
    ui::Control* cell = cells ? cells->ensure(ui_util::RowOfName(name, "window")) : mElemList[name];
    ui::Control* selector = mElemList["selector"];
    if (!cell || !selector) return;
    // The frame starts 14 left of and above the cell: a cell at 100, 200 puts it at 86, 186.
    selector->setPos(cell->x() - 14, cell->y() - 14);
    selector->setVisible(true);
    // Cells made later would otherwise lie over the selector.
    selector->moveToFront();
    if (auto* scroll = elem<ui::ScrollArea>("scrollView")) scroll->scrollTo(selector->x(), selector->y());
}

// Finds the first pet with the entry and has the grid make its cell if needed, so the result can
// be used for a pet far out of view. Null when no listed pet has the entry.
ui::Control* SubordinateInfoFrame::getWindowByInfo(const Value& info) const {
    const int64_t entry = info.get("entryID").toInteger();
    for (const PetHead& head : petHeadList)
        if (head.entryID == entry) {
            ui::LazyRows* cells = grid();
            return cells ? cells->ensure(head.headID) : mElemList[cellName(head.headID)];
        }
    return nullptr;
}

void SubordinateInfoFrame::onClickSubordinateIcon(const Value& args) {
    const ui::Control* cell = ui::controlOf(args.get("window"));
    if (!cell) return;
    auto it = controlDataTable.find(cell->name());
    // A cell with no pet behind it is ignored.
    if (it == controlDataTable.end()) return;
    placeSelector(cell->name());
    selectedPetId = Value(it->second);
    currentIndex = idToIndex[it->second];
    // Without an old force the number is written at once; otherwise it would count up from the
    // force of the pet selected before.
    oldForce.reset();
    setShown({"selectedPetActor", "selectedPetShadow"}, true);
    refreshPetInfo();
    // The grid shows in list mode, so this switch leads to card mode. The selection is already
    // changed, and toCardMode therefore shows the tapped pet.
    onSwitchBtnClick();
}

// ---- card/list switch

void SubordinateInfoFrame::setShown(std::initializer_list<const char*> names, bool shown) {
    // A name without a control is skipped.
    for (const char* name : names)
        if (ui::Control* c = mElemList[name]) c->setVisible(shown);
}

void SubordinateInfoFrame::setArrowsShown(bool shown) { setShown({"leftBtnFrame", "rightBtnFrame"}, shown); }

// Reads listMode_, so the mode has to be changed before this is called.
void SubordinateInfoFrame::setSwitchPicture() {
    if (ui::Control* c = mElemList["switchBtn"]) c->setImage(listMode_ ? "qieHuan_KaPai" : "qieHuan_lieBiao");
}

void SubordinateInfoFrame::showInteractPanel() {
    if (ui::Control* panel = mElemList["interactFrame"]) panel->setVisible(true);
    if (interactFrameShowAction) interactFrameShowAction->showAction();
}

void SubordinateInfoFrame::onClickSwitch(const Value&) { onSwitchBtnClick(); }

void SubordinateInfoFrame::onSwitchBtnClick() {
    // The mode stays as it is while two models run; finishSwitch clears the flag.
    if (petIsRunning) return;
    if (listMode_) toCardMode();
    else toListMode();
}

// Shows the grid in place of the stage: the card parts are hidden, the attack timer of the stage
// model stops, and the roster position moves down.
void SubordinateInfoFrame::toListMode() {
    listMode_ = true;
    setSwitchPicture();
    setShown({"scrollView"}, true);
    // The selector is placed after the grid is shown, and this also scrolls the grid to the
    // selected pet.
    placeSelector(selectedCellName());
    setShown({"interactFrame", "petLinkageBtn", "friendShip", "friendShipLevel", "Button_tips_label",
                             "awakeButton", "awakeButton_label", "awakeLevelNotEnough", "breakThroughBtnFrame",
                             "heroEnterFrame", "heroLeaveFrame", "selectedPetActor", "selectedPetShadow",
                             "petQuality", "petName", "awakeProcess"}, false);
    setArrowsShown(false);
    hideCircleFriends();
    if (waitForAttack) waitForAttack->stop();
    // The shift is relative to the present position, so this must alternate with toCardMode, which
    // takes the same amount off again; two calls in a row would move the text twice.
    for (const char* name : {"pos", "posBG"})
        if (ui::Control* c = mElemList[name]) c->setPos(c->x(), c->y() + kPosShift);
    refreshEquipTips();
}

// Undoes toListMode, and reloads the model because another pet may have been selected in the
// meantime.
void SubordinateInfoFrame::toCardMode() {
    listMode_ = false;
    setSwitchPicture();
    setShown({"scrollView"}, false);
    for (const char* name : {"pos", "posBG"})
        if (ui::Control* c = mElemList[name]) c->setPos(c->x(), c->y() - kPosShift);
    // The mode is already card here, so this also shows the interact panel and starts the attack
    // timer that toListMode stopped.
    refreshFakePet();
    setShown({"selectedPetActor", "selectedPetShadow", "interactFrame", "awakeProcess", "petQuality",
                             "petName", "petLinkageBtn", "awakeButton", "breakThroughBtnFrame", "awakeButton_label",
                             "friendShip", "friendShipLevel", "Button_tips_label"}, true);
    setArrowsShown(petList.size() > 1);
    // This note is not in the list above because it does not simply come back: it shows only when
    // the awake progress calls for it.
    const std::optional<AwakeProgress> progress = getAwakeProgress();
    if (ui::Control* note = mElemList["awakeLevelNotEnough"]) note->setVisible(progress && awakeNoteShown(*progress));
    checkInviteList(PetSystem::getInstance()->getInviteResult());
    refreshEquipTips();
    refreshCircleFriend();
}

// ---- models

Player* SubordinateInfoFrame::makePlayer(void (SubordinateInfoFrame::*onNotice)(const std::string&)) {
    // The notice method is passed as a member pointer, so the three models share one listener body
    // and each still reports to its own method.
    Player* player = Player::New();
    player->addAnimListener({this, [onNotice](Object* self, const std::string& notice) {
                                 (static_cast<SubordinateInfoFrame*>(self)->*onNotice)(notice);
                             }});
    return player;
}

// Makes only the models that are missing, so refreshFakePet can call it on every refresh without
// replacing one in use.
void SubordinateInfoFrame::initPlayers() {
    if (!firstPlayer) firstPlayer = makePlayer(&SubordinateInfoFrame::onSelectAnimNotify);
    if (!playerEnter) playerEnter = makePlayer(&SubordinateInfoFrame::onEnterRLAnimNotify);
    if (!playerLeave) playerLeave = makePlayer(&SubordinateInfoFrame::onEnterLRAnimNotify);
}

void SubordinateInfoFrame::releasePlayer(Player*& player, const char* viewName) {
    if (!player) return;
    // The model leaves its view before it is deleted, so that the view keeps no pointer to it. The
    // pointer is passed by reference and nulled, which lets initPlayers make a new model later.
    if (auto* view = elem<ui::ActorViewer>(viewName)) player->leaveViewer(view);
    Delete(player);
    player = nullptr;
}

void SubordinateInfoFrame::releasePlayers() {
    releasePlayer(firstPlayer, "selectedPetActor");
    releasePlayer(playerEnter, "playerEnter");
    releasePlayer(playerLeave, "playerLeave");
    canAnim = false;
}

// Puts a pet's model into a view, running in a loop and facing the given way. The frame that holds
// the view is moved by separate actions.
void SubordinateInfoFrame::loadRunner(Player* player, const char* viewName, const Value& pet, int dir) {
    if (!player) return;
    player->loadModel(PetSystem::getInstance()->getPetModel(pet.get("entry").toInteger()));
    player->changeAction("run", 1, true);
    player->setDirection(dir);
    if (auto* view = elem<ui::ActorViewer>(viewName)) player->enterViewer(view);
}

void SubordinateInfoFrame::stopAttackTimers() {
    for (TimerAction* t : {waitForAttack, waitEnterRLAction, waitEnterLRAction})
        if (t) t->stop();
}

// The attack action plays once, so that its end is heard and the model idles again; the timer then
// waits its next 5 seconds.
void SubordinateInfoFrame::playAttack(Player* player, TimerAction* timer) {
    // The action comes from the selected pet, whichever model plays it. After an arrow switch this
    // fits, because startSwitch has already selected the pet that stays on stage.
    const Value config = selectedConfig();
    if (!config.isTable() || !player) return;
    // Set before the action starts, so that its end notice is accepted by toIdleOnEnd.
    canAnim = true;
    player->changeAction(config.get("action").toString(), 1, false);
    if (timer) timer->run();
}

void SubordinateInfoFrame::waitForSelectedAttack() { playAttack(firstPlayer, waitForAttack); }
void SubordinateInfoFrame::enterRLChangeToAttack() { playAttack(playerEnter, waitEnterRLAction); }
void SubordinateInfoFrame::enterLRChangeToAttack() { playAttack(playerLeave, waitEnterLRAction); }

void SubordinateInfoFrame::toIdleOnEnd(Player* player, const std::string& notice) {
    // Only the end of an attack counts: idle and run are started without setting canAnim, so an
    // end notice from them changes nothing.
    if (notice != "end" || !canAnim || !player) return;
    canAnim = false;
    player->changeAction("idle", 1, true);
}

void SubordinateInfoFrame::onSelectAnimNotify(const std::string& notice) { toIdleOnEnd(firstPlayer, notice); }
void SubordinateInfoFrame::onEnterRLAnimNotify(const std::string& notice) { toIdleOnEnd(playerEnter, notice); }
void SubordinateInfoFrame::onEnterLRAnimNotify(const std::string& notice) { toIdleOnEnd(playerLeave, notice); }

// ---- arrow switch

void SubordinateInfoFrame::onClickPre(const Value&) { nextPet(); }
void SubordinateInfoFrame::onClickNext(const Value&) { prePet(); }

void SubordinateInfoFrame::nextPet() {
    if (petIsRunning || petList.size() <= 1 || !selectedPet()) return;
    const int count = static_cast<int>(petList.size());
    // Wraps at the end: of 5 pets, position 3 leads to 4 and position 5 to 5 % 5 + 1 = 1.
    startSwitch(currentIndex % count + 1, true);
}

void SubordinateInfoFrame::prePet() {
    if (petIsRunning || petList.size() <= 1 || !selectedPet()) return;
    const int count = static_cast<int>(petList.size());
    // Wraps at the start: of 5 pets, position 1 leads to 5.
    startSwitch(currentIndex == 1 ? count : currentIndex - 1, false);
}

// The selection changes at once and the models follow. The texts and bars stay on the old pet
// until finishSwitch refreshes them.
void SubordinateInfoFrame::startSwitch(int newIndex, bool toFollowing) {
    // An attack timer that fired during the run would replace the run with an attack.
    stopAttackTimers();
    setShown({"selectedPetActor", "selectedPetShadow"}, false);
    // Kept before the position is overwritten, because the pet that runs out is still needed for
    // its model.
    const int oldIndex = currentIndex;
    currentIndex = newIndex;
    selectedPetId = petList[static_cast<size_t>(newIndex - 1)].get("id");
    oldForce.reset();
    const auto hasConfig = [this](int index) {
        return GetDataRow("PetConfig", petList[static_cast<size_t>(index - 1)].get("entry")).isTable();
    };
    if (!hasConfig(oldIndex) || !hasConfig(newIndex)) {
        // No models can run: the switch ends at once on the new pet, the stage model back in view.
        setShown({"selectedPetActor", "selectedPetShadow"}, true);
        showInteractPanel();
        refreshPetInfo();
        return;
    }
    // Blocks further arrow taps, the card/list switch and the resonance window until finishSwitch.
    petIsRunning = true;
    if (ui::Control* panel = mElemList["interactFrame"]) panel->setVisible(false);
    if (toFollowing) switchToNext(oldIndex, newIndex);
    else switchToPre(newIndex, oldIndex);
}

// Both models run to the left: playerLeave carries the old pet out while playerEnter brings the
// new one in.
void SubordinateInfoFrame::switchToNext(int outIndex, int inIndex) {
    loadRunner(playerLeave, "playerLeave", petList[static_cast<size_t>(outIndex - 1)], kDirLeft);
    loadRunner(playerEnter, "playerEnter", petList[static_cast<size_t>(inIndex - 1)], kDirLeft);
    if (heroExitRLAction) heroExitRLAction->run();
    if (heroEnterRLAction) heroEnterRLAction->run();
    setShown({"heroEnterFrame", "heroLeaveFrame"}, true);
}

// To the right the two models change roles: playerEnter carries the old pet out and playerLeave
// brings the new one in, so here the new pet ends up in heroLeaveFrame.
void SubordinateInfoFrame::switchToPre(int inIndex, int outIndex) {
    loadRunner(playerEnter, "playerEnter", petList[static_cast<size_t>(outIndex - 1)], kDirRight);
    loadRunner(playerLeave, "playerLeave", petList[static_cast<size_t>(inIndex - 1)], kDirRight);
    if (heroExitLRAction) heroExitLRAction->run();
    if (heroEnterLRAction) heroEnterLRAction->run();
    setShown({"heroEnterFrame", "heroLeaveFrame"}, true);
}

void SubordinateInfoFrame::enterHeroRLChangeToIdle() { finishSwitch(true); }
void SubordinateInfoFrame::enterHeroLRChangeToIdle() { finishSwitch(false); }

// Ends a switch: the frame of the new pet is set on the stage and the other hidden, then the new
// pet attacks and the window is refreshed. Which frame stays depends on the direction, because the
// models change roles.
void SubordinateInfoFrame::finishSwitch(bool toFollowing) {
    ui::Control* stays = mElemList[toFollowing ? "heroEnterFrame" : "heroLeaveFrame"];
    ui::Control* gone = mElemList[toFollowing ? "heroLeaveFrame" : "heroEnterFrame"];
    // Both frames are set to fixed positions, so the next switch does not depend on where the
    // moves ended.
    if (stays) stays->setPos(kStageX, kStageY);
    if (gone) {
        gone->setPos(toFollowing ? kRunOutLeftX : kRunOutRightX, kStageY);
        gone->setVisible(false);
    }
    // Cleared before the early return below, so that a pet without a config row does not leave the
    // arrows blocked.
    petIsRunning = false;
    if (!selectedConfig().isTable()) return;
    playAttack(toFollowing ? playerEnter : playerLeave, toFollowing ? waitEnterRLAction : waitEnterLRAction);
    // In list mode, or with the window hidden, the panel stays out of sight.
    if (!listMode_ && isVisible()) showInteractPanel();
    refreshPetInfo();
    // Kept for later calls of refreshFakePet, which turns the stage model this way.
    currentDir = toFollowing ? kDirLeft : kDirRight;
}

}  // namespace rpg
