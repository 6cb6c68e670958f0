/*
 * Shows what each of six boxes costs in debris on the current map and hands a tapped box's number
 * to the wheel window. Control names tie the steps together: building, repainting and tapping all
 * rely on the "box" plus number pattern. Repainting happens on show and on item updates, whose
 * handler is registered only between show and hide. The handler for the start of combat lives from
 * load to unload instead, so it also works while the window is hidden.
 */
#include "game/ui/Activity/BrokenHistory/DebrisExChangeFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Activity/BrokenHistory/TimeBoxEquipLotto.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

constexpr float kExchangeListX = 20, kExchangeListY = 160, kExchangeHintY = 665, kExchangeStripY = 790;
}  // namespace

// The null result is a real outcome for callers to test, as refreshFrame does; 40019, for example,
// gives "suiPian_lan".
const char* debrisImage(int64_t entry) {
    for (const DebrisKind& k : kDebrisKinds)
        if (k.entry == entry) return k.image;
    return nullptr;
}

Value debrisCostPair(const Value& fieldRow, int i, const char* who) {
    // Both levels count from 1: the pair by box number, then entry at 1 and amount at 2. A missing
    // pair and one holding something other than numbers end the same way, with an error line and
    // nil.
    const Value pair = fieldRow.get("pieceCount").get(i);
    if (pair.get(1).isNumber() && pair.get(2).isNumber()) return pair;
    Log::Error("%s pieceCount of map %s has no pair %d, its cost stays empty", who, fieldRow.get("mapId").toString(), i);
    return Value();
}

WindowDesc DebrisExChangeFrame::describe() {
    using D = DebrisExChangeFrame;
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "level", .x = 20, .y = 110, .w = 600, .h = 40, .title = "",
         .font = "ht_24_cc_stroke_ublack", .color = "gold"},
        {.index_type = T::ScrollWidget, .name = "boxList", .x = kExchangeListX, .y = kExchangeListY, .w = kListW,
         .h = kListH},
    };
    // Fills three columns row by row. Box 5 has column 4 % 3 = 1 and row 4 / 3 = 1, so it lands at
    // x 203, y 243. The row division must stay in integers before the cast, or boxes would sit
    // between rows. Steps of 198 and 238 leave gaps of 8 around a 190 by 230 box.
    for (int i = 1; i <= kBoxes; ++i) {
        const std::string box = boxName(i);
        // This window is the parent of all the box's parts, and its name must end in the number,
        // because onClickBox reads the box from there.
        c.push_back({.index_type = T::Window, .name = box, .parent = "boxList", .x = 5 + static_cast<float>((i - 1) % 3) * 198,
                     .y = 5 + static_cast<float>((i - 1) / 3) * 238, .w = kBoxW, .h = kBoxH, .scale_image = "tiaoDi2"});
        c.push_back({.index_type = T::Label, .name = boxName(i, "_title"), .parent = box, .x = 0, .y = 8, .w = kBoxW,
                     .h = 30, .title = Localize_cns("EQUIP_TYPE_TITLE") + std::to_string(i), .font = "ht_22_cc_stroke_ublack",
                     .color = "white"});
        c.push_back({.index_type = T::Label, .name = boxName(i, "_chest"), .parent = box, .x = 45, .y = 40, .w = 100,
                     .h = 90, .image = "baoXiang_jin"});
        // The first kind's image only fills the place until refreshFrame sets the one this box
        // really costs.
        c.push_back({.index_type = T::Label, .name = boxName(i, "_cost_image"), .parent = box, .x = 40, .y = 135,
                     .w = 36, .h = 36, .image = kDebrisKinds[0].image});
        c.push_back({.index_type = T::Label, .name = boxName(i, "_cost"), .parent = box, .x = 80, .y = 135, .w = 90,
                     .h = 36, .title = "", .font = "ht_22_lc", .color = "white"});
        c.push_back({.index_type = T::Button, .name = boxName(i, "_btn"), .parent = box, .x = 25, .y = 176, .w = 140,
                     .h = 50, .titleKey = "DEBRIS_TIPS1", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                     .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &D::onClickBox});
    }
    for (int k = 1; k <= 2; ++k) {
        const float y = kExchangeHintY + static_cast<float>(k - 1) * 50;
        c.push_back({.index_type = T::Label, .name = "hint" + std::to_string(k) + "_icon", .x = 30, .y = y, .w = 40,
                     .h = 40, .image = "tanHao"});
        c.push_back({.index_type = T::Label, .name = "hint" + std::to_string(k), .x = 80, .y = y, .w = 530, .h = 40,
                     .titleKey = k == 1 ? "DEBRIS_TIPS3" : "DEBRIS_TIPS4", .font = "ht_22_lc", .color = "white"});
    }
    c.push_back({.index_type = T::Label, .name = "have_title", .x = 20, .y = kExchangeStripY, .w = 150, .h = 44,
                 .title = Localize_cns("DEBRIS_TIPS5") + ":", .font = "ht_22_lc", .color = "white"});
    // One icon and count per entry of kDebrisKinds, at x 170, 320 and 470. The count starts 48 to
    // the right of its 44 wide icon, so the last one ends at 618.
    for (int k = 1; k <= 3; ++k) {
        const float x = 170 + static_cast<float>(k - 1) * 150;
        c.push_back({.index_type = T::Label, .name = "debris" + std::to_string(k) + "_image", .x = x, .y = kExchangeStripY,
                     .w = 44, .h = 44, .image = kDebrisKinds[k - 1].image});
        c.push_back({.index_type = T::Label, .name = "debris" + std::to_string(k) + "_count", .x = x + 48,
                     .y = kExchangeStripY, .w = 100, .h = 44, .title = "0/500", .font = "ht_22_lc", .color = "white"});
    }
    // The names under madeInCode are not in the list above; onLoad looks them up among the
    // elements of the template.
    return {.path = "Activity/BrokenHistory/DebrisExChangeFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title"}};
}

void DebrisExChangeFrame::onLoad() {
    // This assignment replaces the whole element list, so it has to come before createControls;
    // the other way round, the controls made there would be lost from the list.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("DEBRIS_EXCHANGE_TITLE"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &DebrisExChangeFrame::onClickReturn, this);
    createControls();
    // Two rows of 238 and the top margin of 5 make 481; the lower row's boxes end at 5 + 238 + 230
    // = 473, inside that.
    if (auto* area = elem<ui::ScrollArea>("boxList")) area->setContentSize(kListW, 2 * 238 + 5);
    RegisterEvent(EventDefine::COMBAT_BEGIN, &DebrisExChangeFrame::onCombatBegin, this);
}

void DebrisExChangeFrame::onUnLoad() { UnRegisterEvent(EventDefine::COMBAT_BEGIN, &DebrisExChangeFrame::onCombatBegin, this); }

void DebrisExChangeFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // Removing before adding keeps one registration of each handler, even when onShow runs twice
    // with no onHide between.
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &DebrisExChangeFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::COMBAT_BEGIN_BEFORE, &DebrisExChangeFrame::onCombatBeginBefore, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &DebrisExChangeFrame::refreshFrame, this);
    RegisterEvent(EventDefine::COMBAT_BEGIN_BEFORE, &DebrisExChangeFrame::onCombatBeginBefore, this);
    refreshFrame();
}

void DebrisExChangeFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &DebrisExChangeFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::COMBAT_BEGIN_BEFORE, &DebrisExChangeFrame::onCombatBeginBefore, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void DebrisExChangeFrame::refreshFrame(const Value&) {
    const Value row = robberRowOfCurrentMap();
    // From onShow this point is reached with the handlers already registered, and the hide takes
    // them off again.
    if (row.isNil()) return hideWnd();
    for (int k = 1; k <= 3; ++k)
        if (ui::Control* count = mElemList["debris" + std::to_string(k) + "_count"])
            count->setTitle(std::to_string(ItemSystem::getInstance()->ItemCount(Value(kDebrisKinds[k - 1].entry))) + "/500");
    if (ui::Control* level = mElemList["level"])
        level->setTitle(format(Localize_cns("DEBRIS_TIPS2"), row.get("FallHide").toString(), row.get("FallUp").toString()));
    for (int i = 1; i <= kBoxes; ++i) {
        const Value pair = debrisCostPair(row, i, "DebrisExChangeFrame.refreshFrame");
        // Three cases follow. A good pair such as {40002, 30} gives the green image and "30". A
        // pair with an unknown entry is logged here but still shows its amount. A missing pair was
        // already logged by debrisCostPair, so the test below keeps it from being reported twice.
        const char* image = pair.isNil() ? nullptr : debrisImage(pair.get(1).toInteger());
        if (!pair.isNil() && !image)
            Log::Error("DebrisExChangeFrame.refreshFrame box %d costs entry %s, which is no debris", i, pair.get(1).toString());
        if (ui::Control* c = mElemList[boxName(i, "_cost_image")]) c->setImage(image ? image : "");
        if (ui::Control* c = mElemList[boxName(i, "_cost")]) c->setTitle(pair.isNil() ? "" : pair.get(2).toString());
    }
}

void DebrisExChangeFrame::onClickBox(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    // The tapped button is named like "box4_btn", which does not end in a digit, so the number is
    // taken from its parent "box4". Anything outside 1 to 6 is ignored.
    const ui::Control* box = tapped ? tapped->parent() : nullptr;
    const std::optional<int> i = box ? ui_util::NameEndNumber(box->name()) : std::nullopt;
    if (!i || *i < 1 || *i > kBoxes) return;
    auto* wheel = WngMrg::getInstance()->getWindow<TimeBoxEquipLottoFrame>("TimeBoxEquipLottoFrame");
    if (!wheel) return;
    // The type goes in before showWnd, so the wheel is already set to the tapped box when it
    // appears.
    wheel->setEquipType(*i);
    wheel->showWnd();
}

void DebrisExChangeFrame::onClickReturn(const Value&) { hideWnd(); }

void DebrisExChangeFrame::onCombatBeginBefore(const Value&) { hideWnd(); }

// Takes the window off the show stack and does not hide it; hiding is onCombatBeginBefore's part,
// which only listens while the window is shown.
void DebrisExChangeFrame::onCombatBegin(const Value&) { WngMrg::getInstance()->removeShowStatck(this); }

}  // namespace rpg
