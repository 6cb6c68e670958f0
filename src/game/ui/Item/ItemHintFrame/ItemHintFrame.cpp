/*
 * Runs the item tips window from opening to closing. An opener hands over an item and its context,
 * the setters store them as members, and showItemInfo lays the window out from them, so the
 * setters have to run first. The controls come from describe: fixed ones plus numbered pools of
 * hidden labels and texts, which initLabel and initRichDisplayer style and show one slot at a
 * time. HideAction closes with a slide that ends in OnClickClose, where the owner may be called
 * back. The identify and update events are listened to only between onShow and onHide.
 */
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"

#include <algorithm>
#include <string>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/EquipAddStarFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeChoiceFrame.h"
#include "game/ui/Item/EquipMake/EquipIntensifyFrame.h"
#include "game/ui/Item/EquipMake/EquipResetAttributeFrame.h"
#include "game/ui/Item/ItemHintFrame/ItemHintLayout.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

using namespace item_hint;

// Each row holds the control name, caption key, icon, unlock level and unlock campaign. A 0
// switches that condition off, and meeting either one is enough: addStar opens at level 40,
// qiangHua once campaign 1060 is passed. The name is also what onQuickPathBtnClick compares, so it
// must be changed in both places.
const ItemHintFrame::QuickPath ItemHintFrame::kQuickPaths[4] = {
    {"qiangHua", "EQUIP_INTENSIFY_TIPS3", "tips_qiangHua", 0, 1060},
    {"chongZhu", "EQUIP_INTENSIFY_TIPS4", "tips_chongZhu", 0, 1096},
    {"xiLian", "SUCCINCT", "tips_xiLian", 0, 1096},
    {"addStar", "ADD_STAR", "tips_addStar", 40, 0},
};

namespace {

constexpr const char* kImageSet = "ui/item_hint.xml";

// Pool indices start at 1: stem "label" and index 3 give "label3". A lookup with 0 finds no pool
// control.
std::string poolName(const char* stem, int index) { return stem + std::to_string(index); }

}  // namespace

// The fixed controls, then the two pools; the sections restyle them on every opening.
WindowDesc ItemHintFrame::describe() {
    using T = ui::ControlType;
    WindowDesc d{
        .path = "Item/ItemHintFrame/ItemHintFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::Label, .name = "bg1", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
             .scale_image = "tips_beiJing"},
            {.index_type = T::Label, .name = "bg3", .x = kPanelX, .y = kPanelY, .w = kPanelW, .h = kPanelH,
             .scale_image = "tips_neiDi"},
            {.index_type = T::Window, .name = "content", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
             .touchPassThrough = true},
            {.index_type = T::Button, .name = "close_btn", .x = kCloseX, .y = kRowY, .w = kButtonW, .h = kButtonH,
             .titleKey = "ITEM_HINT_CLOSE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &ItemHintFrame::HideAction},
        },
    };
    // The bottom buttons' slots, hidden until a layout shows one: the first is the deal button
    // (sell on the trading post), the fourth identifies; the second and third are never shown.
    for (int i = 1; i <= kUseSlots; ++i) {
        // The last slot sends the identify request, the others share onUseButton. That handler
        // takes the slot number from the last character of the control's name, so kUseSlots has to
        // stay below 10.
        EventHandler tap = i == kUseSlots ? EventHandler(&ItemHintFrame::sendmessage)
                                          : EventHandler(&ItemHintFrame::onUseButton);
        d.controls.push_back({.index_type = T::Button, .name = poolName("useItem", i),
                              .x = kMargin + static_cast<float>(i - 1) * (kButtonW + kGap), .y = kRowY, .w = kButtonW,
                              .h = kButtonH, .titleKey = "ITEMTRADECENTER_SELL_RESELL",
                              .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                              .event_name = tap ? ui::UiEvent::MouseUp : ui::UiEvent::None, .fun_index = tap,
                              .visible = false});
    }
    for (int i = 0; i < 4; ++i) {
        const QuickPath& q = kQuickPaths[i];
        // The four buttons are all created at kMargin, on top of each other; refreshQuickPathBtn
        // spreads out those it shows.
        d.controls.push_back({.index_type = T::Button, .name = q.name, .x = kMargin, .y = kRowY, .w = kQuickSize,
                              .h = kQuickSize, .titleKey = q.captionKey, .font = "ht_18_cb_stroke_ublack",
                              .color = "white", .image = q.icon, .event_name = ui::UiEvent::MouseUp,
                              .fun_index = &ItemHintFrame::onQuickPathBtnClick, .visible = false});
    }
    // The pools hang under "content" and start hidden. Their size is the upper limit for a layout:
    // asking for a slot beyond kPoolSize gives no control, and the two init methods then skip the
    // drawing.
    for (int i = 1; i <= kPoolSize; ++i)
        d.controls.push_back({.index_type = T::Label, .name = poolName("label", i), .parent = "content", .x = 0,
                              .y = 0, .w = kLineW, .h = kLineH, .font = "ht_22_lc", .visible = false,
                              .overflow = true});
    for (int i = 1; i <= kPoolSize; ++i)
        d.controls.push_back({.index_type = T::RichDisplayer, .name = poolName("txt", i), .parent = "content",
                              .x = 0, .y = 0, .w = kLineW, .h = kLineH, .font = "ht_20_lc", .visible = false,
                              .overflow = true});
    // The icon and the where-to-get line stand above the pools.
    d.controls.insert(d.controls.end(), {
            {.index_type = T::Label, .name = "image", .parent = "content", .x = kIconX, .y = kIconY, .w = kIconSize,
             .h = kIconSize, .visible = false},
            {.index_type = T::Label, .name = "location", .parent = "content", .x = kLocationX, .y = kLocationY,
             .w = kLocationW, .h = kLineH, .font = "ht_20_rc", .color = "red", .visible = false},
    });
    return d;
}

// ---- life

void ItemHintFrame::init(Args&) {}

void ItemHintFrame::destory() { slides_.release(); }

void ItemHintFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One image stands for the whole set: if it is known, the file has been loaded by an earlier
    // opening and is not read again.
    if (!ui.images().has("tips_beiJing")) ui.images().loadFile(kImageSet);
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, 0);
    // The normal layer: the upgrade windows its quick paths open come out above it.
    mRootFrame->setAlign(ui::Align::Center);
    // Must come before the lookups below, which find the pool labels and the icon in mElemList
    // only once they are created.
    createControls();
    // The pool labels and the icon are made without an image; each gets the draw of its own image
    // once, so the frames, marks and badges a layout gives them show.
    for (int i = 1; i <= kPoolSize; ++i)
        if (ui::Control* label = mElemList[poolName("label", i)]) label->addDraw(ui::DrawOp{});
    if (ui::Control* icon = mElemList["image"]) icon->addDraw(ui::DrawOp{});
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &ItemHintFrame::HideAction, this);
    // The window enters from the left edge side, at -kWidth, and leaves towards +kWidth.
    // OnClickClose is handed over as the end of the way out, so a slid close and a direct one
    // finish in the same method.
    slides_.make(mRootFrame, this, &ItemHintFrame::OnClickClose,
                 {.ms = kSlideMs, .inFromX = -kWidth, .outToX = kWidth, .y = std::nullopt, .recentre = false});
    // The bottom rows are placed from height_, so it starts at the full height until a layout
    // works with its own.
    height_ = kHeight;
}

// The slides are bound to the root frame of this load, and onLoad makes them anew for the next
// one.
void ItemHintFrame::onUnLoad() { slides_.release(); }

void ItemHintFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // Both handlers are taken on at each showing and dropped in onHide with the same event and
    // method pairs. A handler added here needs its counterpart there, or it would pile up with
    // each opening.
    RegisterEvent(EventDefine::EQUIP_IDENTIFY_SUCCESS, &ItemHintFrame::onIdentifySuccess, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &ItemHintFrame::onItemUpdate, this);
}

void ItemHintFrame::onHide() {
    // Undoes onShow in reverse, with the base class last. The activation is given up here because
    // showItemInfo takes it anew after the next showing.
    slides_.hide();
    if (mRootFrame) mRootFrame->setActivate(false);
    UnRegisterEvent(EventDefine::EQUIP_IDENTIFY_SUCCESS, &ItemHintFrame::onIdentifySuccess, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &ItemHintFrame::onItemUpdate, this);
    BaseWnd::onHide();
}

Value ItemHintFrame::layerCall(const std::string& operation, const Value& args) {
    // Lets callers reach the window by operation name instead of by type. Of the operations
    // handled here only getDealButton answers with a value; the others fall through to the empty
    // one at the end, and an unknown name is passed on to the base class.
    if (operation == "loadWnd") loadWnd();
    else if (operation == "setOpeningRecord") setOpeningRecord(args);
    else if (operation == "setLogicItem") setLogicItem(args.get("logicItem"), args.get("source"));
    else if (operation == "setPetInfo") setPetInfo(args);
    else if (operation == "setShowBtnList") setShowBtnList(args);
    else if (operation == "setSpaceXY") setSpaceXY(args.get("spaceX"), args.get("spaceY"));
    else if (operation == "setSuperFrame") setSuperFrame(args);
    else if (operation == "setInorgeLocation") setInorgeLocation(args);
    else if (operation == "setUseCloseFunc") setUseCloseFunc(args.truthy());
    else if (operation == "setActivate") setActivate(args);
    else if (operation == "setShowStyle") setShowStyle(args);
    else if (operation == "showItemInfo") showItemInfo(args);
    else if (operation == "onDeactivate") onDeactivate();
    else if (operation == "getDealButton") return Value(static_cast<Object*>(getDealButton()));
    else if (operation == "hideDealButton" || operation == "hideLocation") {
        ui::Control* c = operation == "hideDealButton" ? getDealButton()
                         : mRootFrame                  ? mRootFrame->findByPath("location")
                                                       : nullptr;
        if (c) c->setVisible(false);
    }
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

// ---- the opening record

void ItemHintFrame::setOpeningRecord(const Value& d) {
    // Loads first, then passes each key to its setter, absent ones included, so that a value from
    // the previous opening does not linger: a record without source sets hasSource back to false.
    // The close callback and the activation are not part of the record and have setters of their
    // own.
    loadWnd();
    setLogicItem(d.get("logicItem"), d.get("source"));
    setPetInfo(d.get("petInfo"));
    setShowBtnList(d.get("nameList"));
    setSuperFrame(d.get("superFrame"));
    setSpaceXY(d.get("spaceX"), d.get("spaceY"));
    setInorgeLocation(d.get("inorgeLocation"));
}

void ItemHintFrame::setLogicItem(const Value& item, const Value& source) {
    logicItem = ObjectRef(Item::from(item));
    // Presence is kept apart from the text, because offersSell and offersIdentify ask only whether
    // a source was given; a source with an empty text still counts.
    hasSource = !source.isNil();
    show_source = hasSource ? source.toString() : std::string();
}

void ItemHintFrame::setSpaceXY(const Value& x, const Value& y) {
    // A coordinate that is missing or not a number becomes 0.
    frame_x = x.isNumber() ? static_cast<float>(x.toNumber()) : 0;
    frame_y = y.isNumber() ? static_cast<float>(y.toNumber()) : 0;
}

void ItemHintFrame::setSuperFrame(const Value& frame) { superFrame = ObjectRef(frame.object()); }

// Null when no item was set or the stored object is not an Item, so each caller checks the result
// before using it.
Item* ItemHintFrame::item() const { return dynamic_cast<Item*>(logicItem.get()); }

// ---- opening

void ItemHintFrame::showItemInfo(const Value&) {
    if (!mRootFrame) {
        Log::Error("ItemHintFrame.showItemInfo the window is not loaded");
        return;
    }
    // Hiding a window that is still up sends it through onHide, so its event handlers are dropped
    // before onShow registers them again. It also comes before the item check: opening without an
    // item closes the old tips and shows nothing.
    if (isVisible()) hideWnd();
    if (!item()) return;
    // The order of these three steps matters. The layout may show slot 1 as the sell button, which
    // is then hidden for an opening; the opener's own buttons come last because they use slot 1 as
    // well, and hiding it after them would remove the first one.
    set_frame_elem();
    if (ui::Control* deal = getDealButton()) deal->setVisible(false);
    setNameListButtons();
    // The normal layer, unless the opener stands higher (the pet windows on the top layer): then the
    // tips go up with it, so that they are not drawn under their opener. An opener that gives no
    // window (a prize preview) gets the layer of the highest window shown, up to the modal layer.
    const BaseWnd* opener = dynamic_cast<BaseWnd*>(superFrame.get());
    // Asked only when superFrame is not itself a window: a page or other part can name the window
    // it belongs to through the close listener.
    if (auto* part = dynamic_cast<ItemHintCloseListener*>(superFrame.get()); !opener && part) opener = part->openerWindow();
    const ui::Control* openerFrame = opener ? opener->getRootFrame() : nullptr;
    ui::Layer layer = ui::Layer::Normal;
    if (openerFrame) {
        layer = std::max(layer, openerFrame->layer());
    } else {
        // Each candidate is capped at Modal before the maximum is taken, so a window above that
        // layer lifts the tips to Modal and no further. This window is left out, or its layer from
        // the last opening could count.
        for (const BaseWnd* w : WngMrg::getInstance()->windowList())
            if (w != this && w->isVisible() && w->getRootFrame())
                layer = std::max(layer, std::min(w->getRootFrame()->layer(), ui::Layer::Modal));
    }
    // Set on each opening, since the frame would otherwise keep the layer of the previous opener.
    mRootFrame->setLayer(layer);
    // Centred by its alignment, whatever tap position the opener gave (frame_x, frame_y stay unused).
    showWnd();
    // The activation is taken once shown (a hidden frame holds none); false opens without it.
    mRootFrame->setActivate(!(activate.isBool() && !activate.truthy()));
}

void ItemHintFrame::onDeactivate(const Value&) {
    if (isVisible()) hideWnd();
}

// Slot 1 has two uses: the sell button, or the first of the opener's own buttons when a name list
// is given.
ui::Control* ItemHintFrame::getDealButton() const { return mElemList["useItem1"]; }

// ---- closing

void ItemHintFrame::HideAction(const Value&) {
    // When the slide starts, it calls OnClickClose at its end. If the window is hidden or out()
    // returns false, no such call will follow, so it is made directly and the owner still hears of
    // the closing.
    if (!isVisible() || !slides_.out()) OnClickClose();
}

void ItemHintFrame::OnClickClose() {
    // The tips are hidden before the owner is told, so a callback that opens them again is not
    // undone by this hide.
    if (isVisible()) hideWnd();
    if (!useCloseFunc) return;
    // The owner may be a listener without being a window; didCloseFunc then receives null. An
    // empty superFrame is passed over silently, while an object without the listener interface is
    // logged.
    BaseWnd* owner = dynamic_cast<BaseWnd*>(superFrame.get());
    if (auto* listener = dynamic_cast<ItemHintCloseListener*>(superFrame.get())) listener->didCloseFunc(owner);
    else if (superFrame.get()) Log::Error("ItemHintFrame.OnClickClose the owner has no didCloseFunc");
}

// An identified piece changes what the tips would show: they go at once, without the slide and
// without the owner's callback.
void ItemHintFrame::onIdentifySuccess(const Value&) {
    if (isVisible()) hideWnd();
}

// ---- quick paths

float ItemHintFrame::refreshQuickPathBtn() {
    // All buttons are hidden before the checks, so that each early return leaves none from the
    // item shown before.
    for (const QuickPath& q : kQuickPaths)
        if (ui::Control* b = mElemList[q.name]) b->setVisible(false);
    const float closeX = kCloseX;
    Item* it = item();
    if (!it) return closeX;
    if (!isHeroItem()) return closeX;
    if (WngMrg::getInstance()->isVisible("GemPetArrayFrame")) return closeX;
    // Quick paths are for the hero's own orange equipment; a piece without an id, such as a
    // preview, gets none.
    if (!it->isEquip() || it->getQuality() != opEquipQuality::Orange ||
        it->getProperty("id").isNil())
        return closeX;
    const int64_t level = GetHeroProperty("level").toInteger();
    CampaignSystem* campaign = CampaignSystem::getInstance();
    float x = kMargin;
    for (const QuickPath& q : kQuickPaths) {
        // A 0 must be ruled out before comparing, or level 0 would count as reached by everyone.
        // The level bound is inclusive: level 40 opens addStar, 39 does not.
        const bool pass = (q.unlockLevel != 0 && q.unlockLevel <= level) ||
                          (q.unlockCampagin != 0 && campaign->isCampaignPass(q.unlockCampagin));
        ui::Control* b = mElemList[q.name];
        if (!pass || !b) continue;
        b->setVisible(true);
        b->setPos(x, quickRowY(height_));
        // x moves on only for a shown button, so a locked path leaves no gap. At level 45 with
        // campaign 1060 passed but not 1096, qiangHua stands at kMargin and addStar directly after
        // it at kMargin + kQuickSize + kGap.
        x += kQuickSize + kGap;
    }
    return closeX;
}

void ItemHintFrame::onQuickPathBtnClick(const Value& args) {
    Item* it = item();
    ui::Control* button = ui::controlOf(args.get("window"));
    if (!it || !button) return;
    const Value target(static_cast<Object*>(it));
    WngMrg* wm = WngMrg::getInstance();
    const std::string& name = button->name();
    if (name == "qiangHua") {
        if (auto* w = wm->getWindow<EquipIntensifyFrame>("EquipIntensifyFrame")) w->setEquipInfoAndShow(target);
    } else if (name == "chongZhu") {
        if (auto* w = wm->getWindow<EquipResetAttributeFrame>("EquipResetAttributeFrame")) w->onSetItemAndShow(target);
    } else if (name == "xiLian") {
        if (auto* w = wm->getWindow<EquipChangeAttributeChoiceFrame>("EquipChangeAttributeChoiceFrame")) {
            // Loaded before the item is set and shown after it, so the window comes up with its
            // item in place.
            w->loadWnd();
            w->onSetItem(target);
            w->showWnd();
        }
    } else if (name == "addStar") {
        const Value star = it->getProperty("equip_star");
        // The row belongs to the piece's current stars, with a missing value read as 0. Its
        // enhanceLevel is the least enhancement for the next step: if it is 10, a piece at 9 gets
        // the message and one at 10 goes on. A missing enhancement counts as 1, and without a row
        // nothing is refused.
        const Value row = GetDataRow("EquipAddStarConfig", Value(star.isNil() ? 0 : star.toInteger()));
        const Value enhance = it->getProperty("enhance_level");
        if (row.isTable() && (enhance.isNil() ? 1 : enhance.toInteger()) < row.get("enhanceLevel").toInteger()) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("EQUIP_LEVEL_CANNOT_ADD_STAR"));
            return;
        }
        if (auto* w = wm->getWindow<EquipAddStarFrame>("EquipAddStarFrame")) {
            w->loadWnd();
            w->setEquipInfoAndShow(target);
            w->showWnd();
        }
    }
}

// ---- slots

ui::Control* ItemHintFrame::initLabel(int labelIndex, const SlotStyle& style) {
    // Only the fields present in the style are applied; the rest keep what the slot last had.
    // Position and size work in pairs, so an x without a y moves nothing.
    ui::Control* label = mElemList[poolName("label", labelIndex)];
    if (!label) return nullptr;
    if (style.name) label->setTitle(*style.name);
    if (style.color) label->setTitleColor(ui::colorByName(*style.color));
    if (style.font) label->setFont(*style.font);
    if (style.image) label->setImage(*style.image);
    if (style.x && style.y) label->setPos(*style.x, *style.y);
    if (style.w && style.h) label->setSize(*style.w, *style.h);
    label->setVisible(true);
    return label;
}

float ItemHintFrame::initRichDisplayer(int labelIndex, SlotStyle& style, std::optional<float> rowDistance) {
    auto* txt = elem<ui::RichDisplayer>(poolName("txt", labelIndex));
    const float y = style.y.value_or(0);
    // Without a slot the incoming y is returned unchanged, so the block takes no room in the
    // layout.
    if (!txt) return y;
    const float w = style.w.value_or(kLineW);
    txt->setVisible(true);
    txt->clear();
    // The width is set before the text is added, since the rows wrap to it; the height given here
    // is provisional and is replaced once the rows are known.
    txt->setSize(w, style.h.value_or(kLineH));
    txt->setPos(style.x.value_or(0), y);
    txt->setRowDistance(rowDistance.value_or(0));
    XmlStyle xml{.default_color = style.color.value_or(""), .defalut_font = style.font.value_or(""),
                 .no_change_font = true};
    txt->addText(XmlConverter::parseText(style.name.value_or(""), xml));
    txt->scrollToLastRow();
    txt->setSize(w, txt->allRowsHeight() + 10);
    txt->scrollToTop();
    // The bottom edge goes both into the style and to the caller, so blocks can be stacked by
    // reusing the style. Starting at y 100 with rows 44 high, the box is 54 high and the next
    // block starts at 154.
    style.y = y + txt->allRowsHeight() + 10;
    return *style.y;
}

void ItemHintFrame::onclean() {
    // Empties the pool labels so that texts and frames of the last item do not show through a
    // layout using fewer slots. The comma keeps both calls under the one null check; splitting
    // them needs braces.
    for (int i = 1; i <= kPoolSize; ++i)
        if (ui::Control* label = mElemList[poolName("label", i)]) label->setTitle(""), label->setImage("");
    if (ui::Control* icon = mElemList["image"]) icon->setVisible(false), icon->setImage("");
    if (ui::Control* location = mElemList["location"]) location->setVisible(false);
}

}  // namespace rpg
