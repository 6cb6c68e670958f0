/*
 * Lays out a scrolling grid of the looks in BodyChangeConfig and turns a tap into a request for
 * that look or a tip on what is missing. The grid is built once at load, and its body ids are kept
 * in bodies_; later refreshes only switch the locks on and off, at each show and at each pet
 * update while shown. Control names carry the body id, so the tap handler recovers the look from
 * the name alone. The champion and wudou results are handed in from outside and are read by both
 * the lock and the refusal checks.
 */
#include "game/ui/MainMenu/ModelSelectorFrame.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/HeroProfileMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// Where a kind's group stands: 5 between 2 and 3, any other number by itself.
double lookGroupPlace(int64_t type) { return type == 5 ? 2.5 : static_cast<double>(type); }

// Gives the text key of a group's header, or null for a kind not listed; initAllPet then draws the
// header bar with an empty title.
const char* lookHeaderKey(int64_t type) {
    switch (type) {
        case 0: return "BASE_MODEL";
        case 1: return "AVAILABLE_WHEN_OWNED";
        case 2: return "VIP_AVAILABLE";
        case 5: return "AVAILABLE_WHEN_PROP_UNLOCK";
        case 3: return "CHAMPION_FIRST_CAN_USE";
        case 4: return "WUDOU_FIRST_CAN_USE";
        default: return nullptr;
    }
}

int64_t lookQualityOf(int64_t body) { return GetDataRow("PetConfig", body).get("Quality").toInteger(); }

// The pet list of a look may be a table of ids, a single id or absent. An absent list, like an
// empty table, asks for nothing and so counts as fulfilled.
bool lookOwnsAll(const Value& pets) {
    if (!pets.isTable()) return pets.isNumber() ? PetSystem::getInstance()->isPetExitsInEntry(pets.toInteger()) : true;
    // Script tables count from 1, so the last index is len() itself.
    for (size_t k = 1; k <= pets.len(); ++k)
        if (!PetSystem::getInstance()->isPetExitsInEntry(pets.get(k).toInteger())) return false;
    return true;
}

// The save record may also be one number or a table of ids. Unlike lookOwnsAll, an absent record
// means no here, since nothing has been unlocked.
bool lookUnlockedByItem(int64_t body) {
    const Value list = getSaveRecord(opSaveRecordKey::addBody);
    if (list.isNumber()) return list.toInteger() == body;
    if (!list.isTable()) return false;
    for (size_t k = 1; k <= list.len(); ++k)
        if (list.get(k).toInteger() == body) return true;
    return false;
}

// Builds names such as "pet_1204_btn" for body 1204. onClickPetIcon reads the id back from just
// after the first underscore, so the prefix must hold no other underscore and the suffix must not
// start with a digit.
std::string lookLookName(int64_t body, const char* suffix) { return "pet_" + std::to_string(body) + suffix; }
}  // namespace

WindowDesc ModelSelectorFrame::describe() {
    return {.path = "MainMenu/ModelSelectorFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {{.index_type = T::Window, .name = "backdrop", .x = 20, .y = 90, .w = kWidth - 40, .h = 680,
                          .scale_image = "tips"},
                         {.index_type = T::ScrollWidget, .name = "looks", .parent = "backdrop", .x = 10, .y = 10,
                          .w = kListW, .h = 660}}};
}

// ---- life

void ModelSelectorFrame::onLoad() {
    // The template fills mElemList, so it has to come before the lookups of title, caption and
    // return button below.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("CHANGE_MODEL"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &ModelSelectorFrame::onClickReturn, this);
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    createControls();
    // Runs after createControls because the headers and buttons are attached to the "looks" scroll
    // area made there.
    initAllPet();
    frameAction = FrameExplodeAction::New(mRootFrame, std::string("ChangeCharacterFrame/changeModel"), Value(), {},
                                          &BaseWnd::popShowWnd, this);
}

void ModelSelectorFrame::onUnLoad() {
    // The frame owns this action, made in onLoad, and clears the pointer because the other methods
    // test it before use.
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
    bodies_.clear();
}

void ModelSelectorFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // Pet updates are heard only while the window is shown, so the locks are brought up to date
    // before the subscription starts.
    refreshFrame();
    RegisterEvent(EventDefine::PET_UPDATE, &ModelSelectorFrame::refreshFrame, this);
    GuideSystem::getInstance()->clearBtnTipsByIndex(16);
    GuideSystem::getInstance()->clearBtnTipsByIndex(15);
}

void ModelSelectorFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_UPDATE, &ModelSelectorFrame::refreshFrame, this);
    if (frameAction) frameAction->stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

// Only stores the two results. The locks follow at the next refreshFrame, so call this before the
// window is shown. A value other than the number 1 counts as not first.
void ModelSelectorFrame::setChampionAndWudouResult(const Value& championFirst, const Value& wuDouFirst) {
    isChampionFirst = championFirst;
    isWudouFirst = wuDouFirst;
}

void ModelSelectorFrame::ShowAction() {
    if (frameAction) frameAction->showAction();
}

// ---- the grid

std::vector<int64_t> ModelSelectorFrame::typeOrder(const std::vector<int64_t>& types) {
    // Works on a copy, so the caller's list keeps its order and duplicates.
    std::vector<int64_t> order(types.begin(), types.end());
    std::ranges::sort(order);
    order.erase(std::unique(order.begin(), order.end()), order.end());
    std::ranges::stable_sort(order, {}, lookGroupPlace);
    return order;
}

std::vector<Value> ModelSelectorFrame::sortedLooks(int64_t type) {
    std::vector<Value> looks;
    if (const Table* t = GetDataTable("BodyChangeConfig").tablePtr())
        for (const auto& [key, row] : *t)
            if (row.get("type").toInteger() == type) looks.push_back(row);
    // Orders by VIP level, then player level, then quality, all rising. The body id comes last to
    // settle ties, so looks that agree in the rest still get a fixed order.
    std::ranges::sort(looks, [](const Value& a, const Value& b) {
        const auto key = [](const Value& r) {
            const int64_t body = r.get("bodyId").toInteger();
            return std::tuple(r.get("vipLevel").toInteger(), r.get("plrLevel").toInteger(), lookQualityOf(body), body);
        };
        return key(a) < key(b);
    });
    return looks;
}

// Walks down the list with y as the running top edge: a header, then that group's rows of cells,
// group after group. Clearing bodies_ first keeps a second load from listing the looks twice.
void ModelSelectorFrame::initAllPet() {
    bodies_.clear();
    std::vector<int64_t> types;
    if (const Table* t = GetDataTable("BodyChangeConfig").tablePtr())
        for (const auto& [key, row] : *t) types.push_back(row.get("type").toInteger());
    std::vector<ElemInfo> c;
    float y = 0;
    for (const int64_t type : typeOrder(types)) {
        const std::string header = "header_" + std::to_string(type);
        const char* key = lookHeaderKey(type);
        c.push_back({.index_type = T::Label, .name = header, .parent = "looks", .x = 0, .y = y, .w = kListW, .h = kHeaderH,
                     .title = key ? Localize_cns(key) : std::string(), .font = "ht_24_cc_stroke_ublack", .color = "gold",
                     .scale_image = "tongYongTiao"});
        y += kHeaderH + 10;
        const std::vector<Value> looks = sortedLooks(type);
        const int n = static_cast<int>(looks.size());
        const int across = std::min(n, kPerRow);
        // Centres the group by its widest row. Three looks take 390 of the 560 wide list and start
        // at 85; four or more take 520 and start at 20, and a short last row keeps that left edge.
        const float left = (kListW - static_cast<float>(across) * kCell) / 2;
        for (int k = 0; k < n; ++k) {
            const Value& row = looks[static_cast<size_t>(k)];
            const int64_t body = row.get("bodyId").toInteger();
            bodies_.push_back(body);
            // Column and row come from the remainder and quotient by 4: look k = 5 lands in column
            // 1 of row 1. The button is 110 wide inside the 130 cell, hence the extra 10 on its x.
            const float x = left + static_cast<float>(k % kPerRow) * kCell;
            const float top = y + static_cast<float>(k / kPerRow) * kCell;
            const std::string button = lookLookName(body, "_btn");
            const auto [icon, frame] = PetSystem::getInstance()->getPetIconImage(body);
            c.push_back({.index_type = T::Button, .name = button, .parent = "looks", .x = x + 10, .y = top, .w = 110,
                         .h = 110, .image = "zhuJueTouXiangDiKuang", .event_name = E::MouseUp,
                         .fun_index = &ModelSelectorFrame::onClickPetIcon});
            // The picture and the quality frame cover the button, so they let taps through to it.
            c.push_back({.index_type = T::Label, .name = lookLookName(body, "_head"), .parent = button, .x = 10, .y = 10,
                         .w = 90, .h = 90, .scale_image = icon, .touchPassThrough = true});
            c.push_back({.index_type = T::Label, .name = lookLookName(body, "_quality"), .parent = button, .x = 0, .y = 0,
                         .w = 110, .h = 110, .scale_image = PetQualityImage(lookQualityOf(body)), .touchPassThrough = true});
            const int64_t vip = row.get("vipLevel").toInteger();
            if (vip > 0)
                c.push_back({.index_type = T::Label, .name = lookLookName(body, "_vip"), .parent = button, .x = 15, .y = 80,
                             .w = 80, .h = 30, .scale_image = "VIP" + std::to_string(vip), .touchPassThrough = true});
            // The lock takes taps itself, so it carries the same handler as the button; otherwise
            // a tap on the middle of a locked look would not explain the refusal. It is created
            // for every look, and refreshFrame decides whether it is seen.
            c.push_back({.index_type = T::Button, .name = lookLookName(body, "_lock"), .parent = button, .x = 35, .y = 35,
                         .w = 40, .h = 40, .image = "suo", .event_name = E::MouseUp,
                         .fun_index = &ModelSelectorFrame::onClickPetIcon});
        }
        // Rounds the row count up: 5 looks give (5 + 3) / 4 = 2 rows, so y moves on by 2 * 130 +
        // 10 = 270.
        y += static_cast<float>((n + kPerRow - 1) / kPerRow) * kCell + 10;
    }
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    // After the last group y is the full height of the content, which sets how far the list can
    // scroll.
    if (auto* area = elem<ui::ScrollArea>("looks")) area->setContentSize(kListW, y);
}

// Kinds 3, 4 and 5 depend on one condition each, and their levels play no part in the lock. The
// other kinds are judged by levels and pets below.
bool ModelSelectorFrame::isLocked(const Value& row) const {
    const Value hero = GetHeroPropertyInfo();
    const int64_t body = row.get("bodyId").toInteger(), vip = row.get("vipLevel").toInteger();
    switch (row.get("type").toInteger()) {
        case 3: return !isFirst(isChampionFirst);
        case 4: return !isFirst(isWudouFirst);
        case 5: return !lookUnlockedByItem(body);
        default: break;
    }
    // A look without a VIP level needs the player level, the pet of the same id and all pets of
    // its list. A look with one needs that VIP level and the list only.
    if (vip == 0)
        return hero.get("level").toInteger() < row.get("plrLevel").toInteger() ||
               !PetSystem::getInstance()->isPetExitsInEntry(body) || !lookOwnsAll(row.get("petList"));
    return hero.get("VIP_level").toInteger() < vip || !lookOwnsAll(row.get("petList"));
}

// Returns the tip for the first condition that fails, in the order written, so a hero short of
// both VIP level and pets is told about the level. No value means the tap passes; an empty string
// is still a refusal, only one without text.
std::optional<std::string> ModelSelectorFrame::refusal(const Value& row) const {
    const Value hero = GetHeroPropertyInfo();
    const int64_t type = row.get("type").toInteger();
    if (hero.get("VIP_level").toInteger() < row.get("vipLevel").toInteger()) return Localize_cns("CHANGE_MODEL_TIPS");
    if (hero.get("level").toInteger() < row.get("plrLevel").toInteger()) return Localize_cns("CHANGE_MODEL_TIPS");
    if (type == 3 && !isFirst(isChampionFirst)) return Localize_cns("CHAMPION_FIRST_CAN_USE");
    if (type == 4 && !isFirst(isWudouFirst)) return Localize_cns("WUDOU_FIRST_CAN_USE");
    // Unlock by item and missing pets are explained by the row's own "condition" text, since what
    // is needed differs from look to look.
    if (type == 5 && !lookUnlockedByItem(row.get("bodyId").toInteger())) return row.get("condition").toString();
    if (!lookOwnsAll(row.get("petList"))) return row.get("condition").toString();
    return std::nullopt;
}

void ModelSelectorFrame::refreshFrame(const Value&) {
    // Only visibility changes here; no control is created or moved, so this can run at every pet
    // update.
    for (const int64_t body : bodies_)
        if (ui::Control* lock = mElemList[lookLookName(body, "_lock")]) lock->setVisible(isLocked(GetDataRow("BodyChangeConfig", body)));
}

// ---- handlers

void ModelSelectorFrame::onClickPetIcon(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    const std::string& name = tapped->name();
    const size_t first = name.find('_');
    // For "pet_1204_lock" the number starts after the first underscore and atoll stops at the next
    // one, giving 1204. A name without an underscore gives 0, and the tap is dropped if the config
    // has no such row.
    const int64_t body = first == std::string::npos ? 0 : std::atoll(name.c_str() + first + 1);
    const Value row = GetDataRow("BodyChangeConfig", body);
    if (!row.isTable()) return;
    if (const std::optional<std::string> tip = refusal(row)) {
        if (!tip->empty()) MsgSystem::getInstance()->AddTagTips(*tip);
        return;
    }
    GuideSystem::getInstance()->clearBtnTips("playerBody" + std::to_string(body));
    // Choosing the look already worn sends nothing to the server and only shows the success tip.
    if (GetHeroProperty("body").toInteger() != body) {
        sendRoleAppear(body);
    } else {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("PET_MODEL_CHANGE_SUCCESS"));
    }
    // Closes at once in both cases, without waiting for the server's answer to the request.
    popShowWnd();
}

void ModelSelectorFrame::onClickReturn(const Value&) {
    // With an action the window leaves through its hide animation; without one it is closed
    // directly.
    if (frameAction) frameAction->hideAction();
    else popShowWnd();
}

}  // namespace rpg
