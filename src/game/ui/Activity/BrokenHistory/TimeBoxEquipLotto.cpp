/*
 * Runs the debris box wheel through three cooperating parts: a host window, the wheel page it owns
 * and a result popup. The host's show restarts the page, which reloads the slot prizes and the
 * cost for the current map. A tap on the draw button checks the debris held and sends the request.
 * The lottery event then brings the stop slot, the spin runs to it and finishRound hands that
 * slot's pair to the popup. The page's itemList ties these steps together: icons, item tips and
 * the prize shown are read from it by slot number, counted from 1.
 */
#include "game/ui/Activity/BrokenHistory/TimeBoxEquipLotto.h"

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/ChaosWorldMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Activity/BrokenHistory/DebrisExChangeFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

constexpr const char* kBoxArea = "Lotto_wnd";
constexpr float kBoxAreaY = 170;
constexpr const char* kBoxBoard = "lotto_board";

// Builds the numbered control names, so part "image" and slot 12 give "image12". The refresh finds
// controls by these names and onClickItemTips reads the number back from the end, so the number
// has to stay last.
std::string boxSlot(const char* part, int i) { return part + std::to_string(i); }

// A preview item of an entry for the shared item tips, kept in `keep` while the tips may show it.
void showBoxItemTips(int64_t entry, std::shared_ptr<Item>& keep) {
    // Assigning here drops the caller's hold on its previous preview. The hint receives a bare
    // pointer, which is why the owner must be a member of the calling window and not a local.
    keep = Item::New(Value::record({{"entry", entry}}));
    if (!keep) return;
    ItemSystem::getInstance()->showItemHint(Value::record(
        {{"source", "shop"}, {"logicItem", Value(static_cast<Object*>(keep.get()))}, {"inorgeLocation", true}}));
}

// Falls back to "kuang_1" both for a nil quality and for a quality that has no frame image, so the
// result is never an empty image name.
std::string boxQualityFrame(const Value& quality) {
    if (quality.isNil()) return "kuang_1";
    const std::string frame = EquipQualityImage(static_cast<int>(quality.toInteger()));
    return frame.empty() ? "kuang_1" : frame;
}
}  // namespace

// ---- the host

WindowDesc TimeBoxEquipLottoFrame::describe() {
    return {.path = "Activity/BrokenHistory/TimeBoxEquipLottoFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS};
}

void TimeBoxEquipLottoFrame::onLoad() {
    // frameAction comes from the shared host loader and is handed back to the zoom, stop and
    // delete calls below, so it has to be set before the first show.
    frameAction = LoadLottoHost(*this, "DEBRIS_EXCHANGE_TITLE", &TimeBoxEquipLottoFrame::onClickReturn);
    std::vector<ElemInfo> c;
    c.push_back({.index_type = T::Label, .name = "have_title", .x = 20, .y = 110, .w = 150, .h = 44,
                 .titleKey = "DEBRIS_TIPS5", .font = "ht_22_lc", .color = "white"});
    // Icon and count stand in pairs 150 apart: the icons at x 170, 320 and 470, each count 48 to
    // the right of its icon, so at 218, 368 and 518. Kind k reads kDebrisKinds[k - 1] here and in
    // refreshCounts, which keeps a count beside its own icon.
    for (int k = 1; k <= 3; ++k) {
        const float x = 170 + static_cast<float>(k - 1) * 150;
        c.push_back({.index_type = T::Label, .name = boxSlot("debris_image", k), .x = x, .y = 110, .w = 44, .h = 44,
                     .image = kDebrisKinds[k - 1].image});
        c.push_back({.index_type = T::Label, .name = boxSlot("debris_count", k), .x = x + 48, .y = 110, .w = 100,
                     .h = 44, .title = "0", .font = "ht_22_lc", .color = "white"});
    }
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    // The page builds its controls inside mRootFrame in its constructor, so the root must exist by
    // now.
    page_ = std::make_unique<TimeBoxEquipLottoWindow>(this, mRootFrame);
}

void TimeBoxEquipLottoFrame::onUnLoad() {
    // The page's timers and its answer registration end with it, before its controls go.
    page_.reset();
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void TimeBoxEquipLottoFrame::onShow() {
    // Removing the handler first leaves a single registration when the window is shown again
    // without a hide in between.
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &TimeBoxEquipLottoFrame::refreshCounts, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &TimeBoxEquipLottoFrame::refreshCounts, this);
    mRootFrame->setVisible(true);
    refreshFrame();
    // refreshFrame can hide this window again, when the page is absent or finds no usable box or
    // map row. The zoom therefore runs only if the window is still visible.
    if (isVisible()) RunLottoHostZoom(*this, frameAction);
}

void TimeBoxEquipLottoFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &TimeBoxEquipLottoFrame::refreshCounts, this);
    // The page is left as it is: a spin under way runs on and brings its popup.
    StopLottoHost(*this, frameAction);
}

void TimeBoxEquipLottoFrame::setEquipType(int type) { equipType = type; }

// Starts the page over by hiding and then showing it. This is where a spin left running by the
// host's hide is halted. The equipment type is passed on in between, so it is in place before the
// page refreshes.
void TimeBoxEquipLottoFrame::refreshFrame() {
    if (!page_) {
        Log::Warning("TimeBoxEquipLottoFrame.refreshFrame wndIndex is nil! %s", std::string("TimeBoxEquipLottoWindow"));
        hideWnd();
        return;
    }
    refreshCounts();
    page_->onHide();
    page_->setEquipPart(equipType);
    page_->onShow();
    // Keeps the return button above the page's controls.
    if (ui::Control* back = mElemList["return"]) back->moveToFront();
}

// Serves both as the ITEM_UPDATE handler and as a direct call from refreshFrame; the argument is
// ignored and the counts are read afresh from the item system.
void TimeBoxEquipLottoFrame::refreshCounts(const Value&) {
    for (int k = 1; k <= 3; ++k)
        if (ui::Control* count = mElemList[boxSlot("debris_count", k)])
            count->setTitle(std::to_string(ItemSystem::getInstance()->ItemCount(Value(kDebrisKinds[k - 1].entry))));
}

void TimeBoxEquipLottoFrame::onClickReturn(const Value&) { hideWnd(); }

// ---- the wheel page

TimeBoxEquipLottoWindow::TimeBoxEquipLottoWindow(BaseWnd* hostWnd, ui::Control* hostFrame)
    : host(hostWnd),
      frame(hostFrame),
      spin(SpinParams{.laps = 1,
                      .divisor = 2,
                      .intervals = {10, 10, 10},
                      .changes = {0, 0, 0},
                      .chooseStop = [](const Value& reply) -> std::optional<int> {
                          // Reads the stop from the draw's answer. onRecvLottery has checked that
                          // stopIndex is a number before the spin is started with that answer.
                          return static_cast<int>(reply.get("stopIndex").toInteger());
                      }}) {
    std::vector<ElemInfo> c;
    c.push_back({.index_type = T::Window, .name = kBoxArea, .x = 0, .y = kBoxAreaY, .w = LottoSpin::kAreaW,
                 .h = LottoSpin::kAreaH, .image = "chouJiangDiTu", .visible = false});
    // Each slot is a cell window with its parts as children, so their positions are relative to
    // the cell. The quality frame, name and count let touches through, leaving the icon button to
    // take the tap.
    for (int i = 1; i <= kSlots; ++i) {
        const ui::Point p = LottoSpin::slotPoint(i);
        const std::string cell = boxSlot("slot", i);
        c.push_back({.index_type = T::Window, .name = cell, .parent = kBoxArea, .x = p.x, .y = p.y, .w = LottoSpin::kCell,
                     .h = LottoSpin::kCell});
        c.push_back(LottoSpin::highlightElem(i, cell));
        c.push_back({.index_type = T::Label, .name = boxSlot("image_kuang", i), .parent = cell, .x = 8, .y = 8, .w = 84,
                     .h = 84, .image = "kuang_1", .touchPassThrough = true});
        c.push_back(LottoSpin::glowElem(i, cell));
        c.push_back({.index_type = T::Button, .name = boxSlot("image", i), .parent = cell, .x = 10, .y = 10, .w = 80,
                     .h = 80, .event_name = E::MouseUp, .fun_index = &TimeBoxEquipLottoWindow::onClickItemTips});
        c.push_back({.index_type = T::Label, .name = boxSlot("item_name", i), .parent = cell, .x = 0, .y = 70, .w = 100,
                     .h = 20, .title = "", .font = "ht_18_cc_stroke_ublack", .color = "white", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = boxSlot("pricenum", i), .parent = cell, .x = 0, .y = 70, .w = 92,
                     .h = 20, .title = "x1", .font = "ht_18_rc_stroke_ublack", .color = "white", .touchPassThrough = true});
    }
    c.push_back({.index_type = T::Window, .name = kBoxBoard, .parent = kBoxArea, .x = 150, .y = 160, .w = 340, .h = 360});
    c.push_back({.index_type = T::Label, .name = "cost_image", .parent = kBoxBoard, .x = 40, .y = 120, .w = 44, .h = 44,
                 .image = kDebrisKinds[0].image});
    c.push_back({.index_type = T::Label, .name = "cost_text", .parent = kBoxBoard, .x = 90, .y = 120, .w = 230, .h = 44,
                 .title = "1000" + Localize_cns("PAYSUIPIAN"), .font = "ht_22_lc", .color = "white"});
    c.push_back({.index_type = T::Button, .name = "btn_lotto", .parent = kBoxBoard, .x = 90, .y = 190, .w = 160, .h = 70,
                 .titleKey = "OPENBOX", .font = "ht_28_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &TimeBoxEquipLottoWindow::onLottoOnce});
    c.push_back(LottoSpin::maskElem());
    ui_util::CreateElem(c, frame, mElemList, this);

    // bind looks at mElemList, so it must come after CreateElem has filled it.
    spin.bind(mElemList, "btn_lotto");
    // The callback holds this; the spin is a member of the page and the page can't be copied, so
    // the pointer stays valid for as long as the spin lives.
    spin.onFinishRound = [this](int s) { finishRound(s); };
}

// onHide removes the event registration and halts the spin, so neither can call into a destroyed
// page.
TimeBoxEquipLottoWindow::~TimeBoxEquipLottoWindow() { onHide(); }

void TimeBoxEquipLottoWindow::onShow() {
    UnRegisterEvent(EventDefine::ROBBER_RECV_LOTTERY, &TimeBoxEquipLottoWindow::onRecvLottery, this);
    RegisterEvent(EventDefine::ROBBER_RECV_LOTTERY, &TimeBoxEquipLottoWindow::onRecvLottery, this);
    spin.restAtShow();
    if (ui::Control* area = mElemList[kBoxArea]) area->setVisible(true);
    refreshFrame();
}

// Reached from the host's refreshFrame and from the destructor, not from the host's own hide.
void TimeBoxEquipLottoWindow::onHide() {
    UnRegisterEvent(EventDefine::ROBBER_RECV_LOTTERY, &TimeBoxEquipLottoWindow::onRecvLottery, this);
    spin.halt();
    if (ui::Control* area = mElemList[kBoxArea]) area->setVisible(false);
}

void TimeBoxEquipLottoWindow::refreshFrame() {
    const auto* field = dynamic_cast<BrokenHistoryActivity*>(GetActivity(ActivityDefine::BrokenHistory));
    itemList = field ? field->getBoxConfigByMapID() : Value::table();
    // The ring needs exactly 18 pairs. A missing activity gives an empty table and takes the same
    // way out: the host is hidden and the slots keep their old contents.
    if (itemList.len() != static_cast<size_t>(kSlots)) {
        WngMrg::getInstance()->hideWindow(host->classname());
        return;
    }
    for (int i = 1; i <= kSlots; ++i) {
        const Value pair = itemList.get(i);
        const EntryImageName look = GetItemImageNameByEntryId(pair.get(1));
        if (ui::Control* c = mElemList[boxSlot("image", i)]) c->setImage(look.image);
        if (ui::Control* c = mElemList[boxSlot("image_kuang", i)]) c->setImage(boxQualityFrame(look.quality));
        const std::string caption = look.caption.isNil() ? "" : look.caption.toString();
        ui::Control* name = mElemList[boxSlot("item_name", i)];
        if (name) name->setTitle(caption);
        // With a caption the name takes the icon's bottom line and the count moves up one.
        if (ui::Control* count = mElemList[boxSlot("pricenum", i)]) {
            // The pair is {entry, count}, indexed from 1. Without a caption the count stays at y
            // 70; with one it goes to y 50.
            count->setTitle("x" + pair.get(2).toString());
            count->setPos(0, caption.empty() ? 70 : 50);
        }
    }
    const Value row = robberRowOfCurrentMap();
    // A map without a row closes the host, whereas a row without a first cost pair only blanks the
    // cost icon and the number before the caption.
    if (row.isNil()) {
        WngMrg::getInstance()->hideWindow(host->classname());
        return;
    }
    const Value cost = debrisCostPair(row, 1, "TimeBoxEquipLottoWindow.refreshFrame");
    const char* image = cost.isNil() ? nullptr : debrisImage(cost.get(1).toInteger());
    if (ui::Control* c = mElemList["cost_image"]) c->setImage(image ? image : "");
    if (ui::Control* c = mElemList["cost_text"])
        c->setTitle((cost.isNil() ? std::string() : cost.get(2).toString()) + Localize_cns("PAYSUIPIAN"));
}

void TimeBoxEquipLottoWindow::onLottoOnce(const Value&) {
    // Without a first cost pair there is no debris to pay with: the draw is refused like a shortfall.
    const Value row = robberRowOfCurrentMap();
    const Value cost = row.isNil() ? Value() : debrisCostPair(row, 1, "TimeBoxEquipLottoWindow.onLottoOnce");
    // The amount held is compared with kDrawNeeds, not with the number shown on the board: 999
    // pieces are refused and 1000 are enough.
    if (cost.isNil() || ItemSystem::getInstance()->ItemCount(cost.get(1)) < kDrawNeeds) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("DEBRIS_TIPS6"));
        return;
    }
    // Drops a tap while a request is unanswered. The flag is raised after sending and cleared by
    // onRecvLottery.
    if (spin.sendingMessage != 0) return;
    sendRobberLottery(0);
    spin.sendingMessage = 1;
}

void TimeBoxEquipLottoWindow::onRecvLottery(const Value& args) {
    // Cleared before the answer is checked, so that a bad stop slot doesn't block the next draw.
    spin.sendingMessage = 0;
    const Value stop = args.get("stopIndex");
    // A stop slot off the ring would never be met: the wheel stays at rest, the mask down.
    if (!stop.isNumber() || !spin.startFor(args)) {
        Log::Error("TimeBoxEquipLottoWindow.onRecvLottery stopIndex %s is not a slot from 1 to 18, no spin",
                   stop.toString());
        spin.halt();
        spin.reset();
    }
}

// Runs when the wheel has stopped. The prize is looked up in itemList at slot s, so the list must
// still be the one the wheel was drawn from.
void TimeBoxEquipLottoWindow::finishRound(int s) {
    if (s < 1 || s > kSlots) return;
    if (ui::Control* lit = mElemList["image_choose" + std::to_string(s)]) lit->setVisible(true);
    auto* tips = WngMrg::getInstance()->getWindow<TimeBoxShowTipsFrame>("TimeBoxShowTipsFrame");
    if (!tips) return;
    // The prize is set before the popup is shown, so the panel doesn't open with the previous one.
    tips->setTable(itemList.get(s));
    tips->showWnd();
}

void TimeBoxEquipLottoWindow::onClickItemTips(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    // One handler serves all the slots: tapping "image7" gives slot 7. A name without a number, or
    // a number outside the list, is ignored.
    const std::optional<int> slot = tapped ? ui_util::NameEndNumber(tapped->name()) : std::nullopt;
    if (!slot || *slot < 1 || static_cast<size_t>(*slot) > itemList.len()) return;
    showBoxItemTips(itemList.get(*slot).get(1).toInteger(), preview_);
}

// ---- the result popup

WindowDesc TimeBoxShowTipsFrame::describe() {
    return {.path = "Activity/BrokenHistory/TimeBoxShowTipsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void TimeBoxShowTipsFrame::onLoad() {
    // The base class goes first because the two labels below are children of its "content"
    // control.
    LottoPrizePopup::onLoad();
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = "prize_caption", .parent = "content", .x = 140, .y = 160, .w = 100, .h = 20,
             .title = "", .font = "ht_18_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = "prize_count", .parent = "content", .x = 140, .y = 178, .w = 92, .h = 20,
             .title = "", .font = "ht_18_rc_stroke_ublack", .color = "white", .touchPassThrough = true},
        },
        mRootFrame, mElemList, this);
}

// Only stores the pair; writePrize turns it into controls.
void TimeBoxShowTipsFrame::setTable(const Value& pair) {
    entryId = pair.get(1).toInteger();
    count = pair.get(2).toInteger();
}

void TimeBoxShowTipsFrame::writePrize() {
    // Shown before any draw set its prize: an empty panel.
    if (entryId <= 0) {
        for (const char* part : {"prize_count", "prize_caption", "prize_name"})
            if (ui::Control* c = mElemList[part]) c->setTitle("");
        return;
    }
    // The frame, icon and caption come from the image lookup, while the name and its colour come
    // from a separate lookup of the same entry.
    const EntryImageName look = GetItemImageNameByEntryId(Value(entryId));
    if (ui::Control* frame = mElemList["prize_quality"]) {
        frame->setVisible(true);
        frame->setImage(boxQualityFrame(look.quality));
    }
    if (ui::Control* image = mElemList["prize_image"]) image->setImage(look.image);
    if (ui::Control* c = mElemList["prize_count"]) c->setTitle("x" + std::to_string(count));
    if (ui::Control* c = mElemList["prize_caption"]) c->setTitle(look.caption.isNil() ? "" : look.caption.toString());
    const ItemNameColor named = GetItemNameColorByEntryId(Value(entryId));
    if (ui::Control* name = mElemList["prize_name"]) {
        name->setTitle(named.name);
        name->setTitleColor(ui::colorByName(named.color));
    }
}

void TimeBoxShowTipsFrame::openPrizeTips() { showBoxItemTips(entryId, preview_); }

}  // namespace rpg
