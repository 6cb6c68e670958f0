/*
 * Draws the line-up before a forest fight and sends the fight request. The forest record and the
 * pets' health are stored by setters, and refreshFrame rebuilds everything visible from them, the
 * config row of the layer and the DailyOne formation. That redraw runs at each show and on each
 * CAMPAIGN_ARRAY_UPDATE while the window is shown. It also fills the maps from button name to pet
 * entry that the tap handlers look up, and the stamina cost that the start button checks. One
 * death test, isPetDead, serves the board, the tips, the formation editor and the start check.
 */
#include "game/ui/Activity/FogForest/PrepareFightFrame.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/FogForestMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Activity/InService/LimitPetOffer.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/MsgWaitingFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/GoldPowerBuy.h"
#include "game/ui/Pet/AbilityInfoFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Columns 1 and 2 are the player's, 3 and 4 the enemy's. With cells 100 wide, the gap from 240 to
// 400 between the sides holds the "vs" label at 270 to 370.
constexpr float kPrepColumnX[] = {20, 140, 400, 520};
constexpr float kPrepRowY[] = {210, 330, 450};
constexpr float kSuggestX = 70, kSuggestY = 640;

// These names tie three places together: onLoad creates controls under them, refreshFrame finds
// the controls and fills the maps by them, and the tap handlers look up the tapped button's name.
// For slot 1 they give "tip1" and "my_cell1_info".
std::string prepTip(int slot) { return "tip" + std::to_string(slot); }
std::string prepInfo(int slot) { return PrepareFightFrame::playerCell(slot) + "_info"; }
std::string prepHead(int k) { return "suggest" + std::to_string(k); }
}  // namespace

WindowDesc PrepareFightFrame::describe() {
    // Only the fixed controls are listed here; the twelve cells and the suggested heads are
    // generated by loops in onLoad. The start button has no title here because onLoad sets it.
    return {.path = "Activity/FogForest/PrepareFightFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
                 .scale_image = "JGGtongYongHeiDi"},
                {.index_type = T::Label, .name = "title", .x = 70, .y = 60, .w = 500, .h = 50, .title = "",
                 .font = "ht_30_cc_stroke_ublack", .color = "gold"},
                {.index_type = T::Label, .name = "my_side", .x = 10, .y = 130, .w = 250, .h = 40,
                 .titleKey = "FIGHT_CAMPAIGN_WOFANGZHENYING", .font = "ht_24_cc_stroke_ublack", .color = "lime"},
                {.index_type = T::Label, .name = "enemy_side", .x = 390, .y = 130, .w = 250, .h = 40,
                 .titleKey = "FIGHT_CAMPAIGN_DIFANGZHENYING", .font = "ht_24_cc_stroke_ublack", .color = "red"},
                {.index_type = T::Label, .name = "vs", .x = 270, .y = 300, .w = 100, .h = 100, .image = "guanKaVS"},
                {.index_type = T::Label, .name = "my_force", .x = 10, .y = 560, .w = 250, .h = 34, .title = "",
                 .font = "ht_22_cc_stroke_ublack", .color = "white"},
                {.index_type = T::Label, .name = "enemy_level", .x = 390, .y = 560, .w = 250, .h = 34, .title = "",
                 .font = "ht_22_cc_stroke_ublack", .color = "white"},
                {.index_type = T::Label, .name = "suggest_caption", .x = 70, .y = 606, .w = 500, .h = 30, .titleKey = "SUGGEST_PET",
                 .font = "ht_22_lc_stroke_ublack", .color = "navajowhite"},
                {.index_type = T::Window, .name = "suggest_strip", .x = kSuggestX, .y = kSuggestY, .w = kStripW, .h = kHead},
                {.index_type = T::Label, .name = "power_bg", .x = 120, .y = 760, .w = 400, .h = 44, .scale_image = "tiLiXiaoHaoDi"},
                {.index_type = T::RichDisplayer, .name = "power", .parent = "power_bg", .x = 0, .y = 4, .w = 400, .h = 36,
                 .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
                {.index_type = T::Button, .name = "start_btn", .x = 360, .y = 830, .w = 200, .h = 80, .font = "ht_26_cc_stroke_ublack",
                 .color = "white", .image = "anNiu15", .event_name = E::MouseUp, .fun_index = &PrepareFightFrame::onClickStart},
                {.index_type = T::Button, .name = "return_btn", .x = 80, .y = 830, .w = 200, .h = 80, .titleKey = "BUTTON_CLOSE",
                 .font = "ht_26_cc_stroke_ublack", .color = "white", .image = "anNiu6", .event_name = E::MouseUp,
                 .fun_index = &PrepareFightFrame::onClickReturn},
            }};
}

// With the present sizes this comes to 265 - 62n. Three heads start at 79 and end at 421, leaving
// 79 on both sides of the 500 wide strip. Five heads start at -45, so the row reaches past both
// edges of the strip.
float PrepareFightFrame::suggestedLeft(int n) {
    return std::floor((kStripW - static_cast<float>(n) * kHead - static_cast<float>(n - 1) * kHeadGap) / 2);
}

void PrepareFightFrame::init(Args&) {
    // Only the two inputs are reset; the cost, the force and both name maps are recomputed by
    // refreshFrame.
    playerData_ = Value::table();
    petHpList_ = Value::table();
}

void PrepareFightFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    // The listed controls must exist before the lines below look them up by name or use
    // "suggest_strip" as a parent.
    createControls();
    if (ui::Control* c = elem("start_btn")) c->setTitle(Localize_cns("FIGHT_CAMPAIGN_START") + "    ");
    for (int column = 1; column <= 4; ++column)
        for (int row = 1; row <= 3; ++row) {
            // Rows count from the top, and the columns next to the middle hold slots 1 to 3, the
            // outer ones 4 to 6. So the top row from left to right is slots 4, 1, 1, 4, the first
            // two for the player and the last two for the enemy.
            const int slot = slotAt(column, row);
            const bool mine = column <= 2;
            const float x = kPrepColumnX[column - 1], y = kPrepRowY[row - 1];
            const std::string name = mine ? playerCell(slot) : enemyCell(slot);
            UIPetIconBox* box = UIPetIconBox::New(this, name, ui::Rect::xywh(x, y, kCell, kCell), mine);
            // The icon box has to build its controls before the cell's "_btn" control is looked up
            // below.
            box->createIconImageBox(mRootFrame, mElemList);
            (mine ? myCells_ : enemyCells_)[slot] = box;
            // Enemy cells stop here: they get no tap handler, info button or deploy tip.
            if (!mine) continue;
            if (ui::Control* btn = elem(name + "_btn")) ui_util::SubscribeEvent(btn, E::MouseUp, &PrepareFightFrame::onClickCell, this);
            ui_util::CreateElem(
                {
                    {.index_type = T::Button, .name = prepInfo(slot), .x = x + 68, .y = y + 68, .w = 32, .h = 32,
                     .image = "anNiu_xinXi", .event_name = E::MouseUp, .fun_index = &PrepareFightFrame::onClickInfo, .visible = false},
                    {.index_type = T::AnimBox, .name = prepTip(slot), .x = x + 64, .y = y - 12, .w = 48, .h = 48,
                     .anim_name = "keChuanDai", .visible = false, .touchPassThrough = true},
                },
                mRootFrame, mElemList, this);
        }
    // All five heads are created once and hidden. A redraw moves and shows as many as the layer
    // suggests, so no controls are created or destroyed then.
    for (int k = 1; k <= kSuggested; ++k) {
        const std::string n = prepHead(k);
        ui_util::CreateElem(
            {
                {.index_type = T::Button, .name = n, .parent = "suggest_strip", .x = 0, .y = 0, .w = kHead, .h = kHead,
                 .image = "", .event_name = E::MouseUp, .fun_index = &PrepareFightFrame::onClickSuggested, .visible = false},
                {.index_type = T::Label, .name = n + "_frame", .parent = n, .x = 0, .y = 0, .w = kHead, .h = kHead,
                 .image = "kuang02", .touchPassThrough = true},
                {.index_type = T::Label, .name = n + "_head", .parent = n, .x = 7, .y = 7, .w = kHead - 14, .h = kHead - 14,
                 .touchPassThrough = true},
                {.index_type = T::Label, .name = n + "_quality", .parent = n, .x = 0, .y = 0, .w = kHead, .h = kHead,
                 .touchPassThrough = true},
            },
            mRootFrame, mElemList, this);
        if (ui::Control* b = elem(n)) b->clearDraws();
    }
    slides_.make(mRootFrame, this, &PrepareFightFrame::onSlidOut);
}

void PrepareFightFrame::onUnLoad() {
    slides_.drop();
    for (auto* cells : {&myCells_, &enemyCells_}) {
        // The window owns the icon boxes it made in onLoad. The maps are cleared after the
        // deletion so that no deleted box stays reachable and a later load starts from empty maps.
        for (auto& [slot, box] : *cells) Delete(box);
        cells->clear();
    }
    infoPets_.clear();
    suggested_.clear();
}

void PrepareFightFrame::onShow() {
    // The event redraws the board after the formation changes while the window is shown. The
    // direct call below is still needed, because the event does not announce the health and forest
    // record set before the show.
    RegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, &PrepareFightFrame::refreshFrame, this);
    slides_.show(0, true);
    refreshFrame();
}

void PrepareFightFrame::onHide() {
    // Takes the same event, method and object as the registration in onShow, so that a hidden
    // window is not redrawn and repeated shows do not pile up registrations.
    UnRegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, &PrepareFightFrame::refreshFrame, this);
    slides_.hide();
}

Value PrepareFightFrame::layerCall(const std::string& operation, const Value& args) {
    // The two data setters only store their value; the screen follows at the next refreshFrame, so
    // data passed while the window is shown is not visible at once.
    if (operation == "setPlayerData") setPlayerData(args);
    else if (operation == "setPetListHP") setPetListHP(args);
    else if (operation == "setClickState") setClickState(args.truthy());
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

void PrepareFightFrame::setClickState(bool enable) { setViewInputEnabled(enable); }

bool PrepareFightFrame::isPetDead(int64_t entry) const {
    // The health list is keyed by pet entry, and the first element of a record is the health left.
    // A pet without a record counts as alive; a record with 0 or less counts as dead.
    const Value record = petHpList_.get(Value(entry));
    return record.isTable() && record.get(1).toNumber() <= 0;
}

Value PrepareFightFrame::onFightSetArray(int64_t entry) const {
    if (isPetDead(entry))
        return Value::record({{"visible", true}, {"enable", false}, {"message", Localize_cns("SKYTOWER_BUXIAJINZHI")}});
    return Value::record({{"visible", true}, {"enable", true}});
}

// ---- the redraw

void PrepareFightFrame::refreshFrame(const Value&) {
    // Without a root frame there is nothing to draw on, so the call ends before any state is
    // touched.
    if (!mRootFrame) return;
    const Value layer = playerData_.get("layer");
    // Without a numeric layer no config row is looked up, and the suggested pets, the cost and the
    // monsters are all read from an empty Value.
    const Value row = layer.isNumber() ? GetDataRow("ForestConfig", layer) : Value();
    if (ui::Control* c = elem("title")) c->setTitle(format(Localize_cns("ENTER_FOG_FOREST"), layer.toInteger()));

    // Suggested pets: the first five, centred in their strip.
    suggested_.clear();
    // The list is copied first because the number of heads decides where the first one goes.
    // Entries after the fifth are ignored.
    std::vector<int64_t> heads;
    if (const Value list = row.get("suggestPet"); list.isTable())
        for (size_t k = 1; k <= list.len() && heads.size() < kSuggested; ++k) heads.push_back(list.get(Value(static_cast<int64_t>(k))).toInteger());
    const float left = suggestedLeft(static_cast<int>(heads.size()));
    for (int k = 1; k <= kSuggested; ++k) {
        ui::Control* head = elem(prepHead(k));
        if (!head) continue;
        // Every head is hidden first, so heads left from a layer with more suggestions do not stay
        // on screen.
        head->setVisible(false);
        if (static_cast<size_t>(k) > heads.size()) continue;
        const int64_t entry = heads[static_cast<size_t>(k - 1)];
        head->setVisible(true);
        // Heads stand 94 + 30 = 124 apart. With three of them the left edges are 79, 203 and 327.
        head->setPos(left + static_cast<float>(k - 1) * (kHead + kHeadGap), 0);
        const auto [image, quality] = PetSystem::getInstance()->getPetIconImage(entry);
        if (ui::Control* c = elem(prepHead(k) + "_head")) c->setImage(image);
        if (ui::Control* c = elem(prepHead(k) + "_quality"))
            c->setImage(PetQualityImage(GetDataRow("PetConfig", Value(entry)).get("Quality").toInteger()));
        // Only heads in use get an entry, which onClickSuggested uses to find the pet.
        suggested_[prepHead(k)] = entry;
    }

    // Stamina: the layer's cost while the forest charges it.
    powerCost_ = playerData_.get("powerMaxLayer").toInteger() == 0 ? row.get("needPower").toInteger() : 0;
    if (auto* box = elem<ui::RichDisplayer>("power")) {
        // The line is rewritten even when the cost is 0, which is the case for any nonzero
        // powerMaxLayer.
        box->clear();
        box->addText(XmlConverter::parseText(format(Localize_cns("TI_LI_XIAO_HAO"), powerCost_),
                                             {.default_color = "oldlace", .defalut_font = "ht_24_cc"}));
    }

    // The board: the player's living pets, the enemy's monsters.
    infoPets_.clear();
    const Value caption(Localize_cns("FIGHT_CAMPAIGN_DIANJIBUJIANG"));
    // All cells are emptied and the info buttons hidden before any is filled, since the loops
    // below skip empty slots and dead pets. A dead pet's cell therefore looks like an empty one,
    // with the deploy caption.
    for (auto& [slot, box] : myCells_) {
        box->emptyIcon(caption);
        if (ui::Control* c = elem(prepInfo(slot))) c->setVisible(false);
    }
    for (auto& [slot, box] : enemyCells_) box->emptyIcon();
    // A formation that has not been set is treated as an empty array, so every slot reads as 0.
    const PetArray queue = CampaignSystem::getInstance()->getCampaignArray(BattleQueueType::DailyOne).value_or(PetArray{});
    // Slots count from 1 and the array from 0. With an array of four, slot 4 reads index 3, and
    // slots 5 and 6 give 0, meaning no pet.
    const auto entryAt = [&queue](int slot) { return static_cast<size_t>(slot) <= queue.size() ? queue[static_cast<size_t>(slot - 1)] : 0; };
    int living = 0;
    force_ = 0;
    for (int column = 1; column <= 2; ++column)
        for (int r = 1; r <= 3; ++r) {
            const int slot = slotAt(column, r);
            const int64_t entry = entryAt(slot);
            if (entry == 0 || isPetDead(entry)) continue;
            // The two player columns cover slots 1 to 6, the same ones onLoad made boxes for. A
            // slot without a box would make this index operator insert a null pointer.
            myCells_[slot]->setPetIcon(entry, PetIconType::PET);
            if (ui::Control* c = elem(prepInfo(slot))) c->setVisible(true);
            infoPets_[prepInfo(slot)] = entry;
            ++living;
            // Only living pets reach this line, so the force shown leaves out the dead ones still
            // in the formation.
            force_ += PetSystem::getInstance()->getPetProperty(entry, "combateForce").toInteger();
        }
    const Value monsters = row.get("monster");
    for (auto& [slot, box] : enemyCells_) {
        // The monster list is indexed by the same slot numbers as the formation; a missing or zero
        // monster leaves its cell empty.
        const Value monster = monsters.get(Value(static_cast<int64_t>(slot)));
        if (monster.isNumber() && monster.toInteger() != 0) box->setPetIcon(monster.toInteger(), PetIconType::MONSTER);
    }

    // Deploy tips on the slots a pet could still fill.
    const int64_t owned = static_cast<int64_t>(PetSystem::getInstance()->getPetSortList().size());
    // Counts dead pets in the whole health list, not just those in the formation.
    int64_t dead = 0;
    if (const Table* list = petHpList_.tablePtr())
        for (const auto& [entry, record] : *list)
            if (record.get(1).toNumber() <= 0) ++dead;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const int64_t entry = entryAt(slot);
        // A tip needs fewer than six living pets on the board, an owned pet beyond those, and a
        // slot that is empty or holds a dead pet. The slot number is also capped by the pets still
        // alive: with 5 owned and 1 dead, slots 5 and 6 get no tip. If living pets stand in slots
        // 1 to 3, only slot 4 shows one.
        const bool shown = living < kSlots && living < owned && slot <= owned - dead && (entry == 0 || isPetDead(entry));
        if (ui::Control* c = elem(prepTip(slot))) c->setVisible(shown);
    }
    if (ui::Control* c = elem("my_force")) c->setTitle(Localize_cns("CHAMPION_TEXT_ZHANLI") + std::to_string(force_));
    if (ui::Control* c = elem("enemy_level")) c->setTitle(Localize_cns("FIGHT_CAMPAIGN_TUIJIANDENGJI") + "0");
}

// ---- taps

void PrepareFightFrame::onClickStart(const Value&) {
    // Stamina is checked before the formation, against the cost from the last redraw. When it
    // falls short, the purchase opens and this window stays.
    if (powerCost_ > GetHeroProperty("power").toInteger()) {
        gold_power_buy::open(2, 1);
        MsgSystem::getInstance()->AddTagTips(Localize_cns("FIGHT_CAMPAIGN_TILIBUZU"));
        return;
    }
    CampaignSystem* campaign = CampaignSystem::getInstance();
    // The formation is read again at the tap instead of being taken from the drawn board.
    const PetArray queue = campaign->getCampaignArray(BattleQueueType::DailyOne).value_or(PetArray{});
    // Uses the same answer the formation editor gets, so a pet the editor refuses does not count
    // here either. An empty array or one with only dead pets leaves this false.
    const bool anyAlive = std::any_of(queue.begin(), queue.end(), [this](int64_t entry) {
        return entry != 0 && onFightSetArray(entry).get("enable").asBool();
    });
    if (!campaign->isExsitArray(BattleQueueType::DailyOne) || !anyAlive) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("NO_PET_YOU_CAN_NOT_FIGHT"));
        return;
    }
    sendBareRequest(opCodes::C2G_FOG_FOREST_FIGHT);
    // Hides directly instead of sliding out, so the start does not go through onSlidOut and its
    // popShowWnd as the return button does.
    hideWnd();
}

void PrepareFightFrame::onClickReturn(const Value&) { slides_.slideOut(); }

void PrepareFightFrame::onSlidOut() { popShowWnd(); }

void PrepareFightFrame::onClickCell(const Value&) {
    // Every cell opens the same editor for the whole formation; the tapped slot is not passed on.
    // The callback captures nothing and gets the window back as a plain Object, hence the cast. If
    // the cast fails, the pet is reported as selectable.
    embattle::showWithListener(this, {}, {}, BattleQueueType::DailyOne, [](Object* listener, int64_t entry) {
        auto* self = dynamic_cast<PrepareFightFrame*>(listener);
        return self ? self->onFightSetArray(entry) : Value::record({{"visible", true}, {"enable", true}});
    });
}

void PrepareFightFrame::onClickInfo(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    // The map holds only buttons of cells with a living pet from the last redraw, so any other
    // name ends the tap here.
    const auto found = infoPets_.find(button->name());
    if (found == infoPets_.end()) return;
    const Value record = PetSystem::getInstance()->getPetInfoEntry(found->second);
    if (!record.isTable()) return;
    if (auto* sheet = WngMrg::getInstance()->getWindow<AbilityInfoFrame>("AbilityInfoFrame"))
        sheet->showAbilityInfoFrame(record.get("id"));
}

void PrepareFightFrame::onClickSuggested(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    // A head that the last redraw left unused has no entry, and its tap does nothing.
    const auto found = suggested_.find(button->name());
    if (found != suggested_.end()) limit_pet_offer::OpenPetCard(found->second);
}

}  // namespace rpg
