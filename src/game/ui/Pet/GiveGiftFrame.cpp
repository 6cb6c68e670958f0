/*
 * Offers a fixed set of gifts for one pet, with a row for each gift holding its icon, the number
 * held and a button. showWidthPetUId stores the pet's uid and shows the window; refreshFrame
 * counts the gifts in the props store, and does so again at each ITEM_UPDATE while the window is
 * shown. A tap turns the button's name back into a row number and then opens the item guide, shows
 * a refusal or sends one gift. Counts are not lowered here; they follow the store.
 */
#include "game/ui/Pet/GiveGiftFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// Row tops lie at 100, 240 and so on; a step of 140 with a height of 124 leaves a gap of 16.
constexpr float kRowX = 30, kRowY = 100, kRowStep = 140, kRowW = 500, kRowH = 124;
// The wanderer, who never takes gifts.
constexpr int64_t kWanderer = 18000;
}  // namespace

// Row 2 with "icon" gives "gift2_icon". Building and refreshing both go through this name, so a
// changed pattern has to stay in this one place.
std::string GiveGiftFrame::rowName(size_t row, const char* part) {
    return "gift" + std::to_string(row) + "_" + part;
}

// The frame, its title bar and its close button come from the template.
WindowDesc GiveGiftFrame::describe() {
    std::vector<ElemInfo> c;
    // Rows count from 1 in control names, while kGifts counts from 0, hence the row - 1 here and
    // in the other loops.
    for (size_t row = 1; row <= kGifts.size(); ++row) {
        const float y = kRowY + static_cast<float>(row - 1) * kRowStep;
        const Gift& gift = kGifts[row - 1];
        c.push_back({.index_type = T::Label, .name = rowName(row, "bg"), .x = kRowX, .y = y, .w = kRowW, .h = kRowH,
                     .scale_image = "tongYongDi_02"});
        c.push_back({.index_type = T::Label, .name = rowName(row, "frame"), .x = kRowX + 14, .y = y + 18, .w = 88,
                     .h = 88, .scale_image = "kuang_1"});
        c.push_back({.index_type = T::ImageBox, .name = rowName(row, "icon"), .x = kRowX + 20, .y = y + 24, .w = 76,
                     .h = 76});
        c.push_back({.index_type = T::Label, .name = rowName(row, "count"), .x = kRowX + 20, .y = y + 78, .w = 76,
                     .h = 24, .font = "ht_18_rc_stroke", .color = "white"});
        c.push_back({.index_type = T::Label, .name = rowName(row, "title"), .x = kRowX + 120, .y = y + 16, .w = 220,
                     .h = 32, .titleKey = gift.titleKey, .font = "ht_24_lc", .color = "orange"});
        c.push_back({.index_type = T::Label, .name = rowName(row, "effect"), .x = kRowX + 120, .y = y + 60, .w = 220,
                     .h = 48, .titleKey = gift.effectKey, .font = "ht_20_lc", .color = "navajowhite"});
        // The name has to end in the row digit, since onGiftBtnClick reads the row from its last
        // character; that holds for up to nine rows. The title is only a start value, as
        // refreshFrame sets it again.
        c.push_back({.index_type = T::Button, .name = "btn" + std::to_string(row), .x = kRowX + 352, .y = y + 30,
                     .w = 130, .h = 64, .titleKey = "HUO_QU", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                     .scale_image = "anNiu7_default", .event_name = ui::UiEvent::Click,
                     .fun_index = &GiveGiftFrame::onGiftBtnClick});
    }
    return {.path = "Pet/GiveGiftFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void GiveGiftFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &GiveGiftFrame::onClickClose, this);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GIFT_TITLE"));
    createControls();
    ItemSystem* items = ItemSystem::getInstance();
    // The gifts are fixed, so their icons are set once at load; only counts and buttons change
    // later. A gift without a template keeps an empty icon box.
    for (size_t row = 1; row <= kGifts.size(); ++row) {
        const Value config = items->getItemTemplateInfo(kGifts[row - 1].entry);
        if (ui::Control* icon = elem(rowName(row, "icon")); icon && !config.isNil())
            icon->setImage("item_" + config.get("Icon").toString());
    }
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void GiveGiftFrame::onUnLoad() { slides_.drop(); }

void GiveGiftFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refreshFrame();
    RegisterEvent(EventDefine::ITEM_UPDATE, &GiveGiftFrame::onItemUpdate, this);
}

void GiveGiftFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &GiveGiftFrame::onItemUpdate, this);
    slides_.hide();
    BaseWnd::onHide();
}

// ---- drawing

Item* GiveGiftFrame::firstGift(int64_t entry) {
    // Returns the first matching stack in store order without looking at its count, or null when
    // there is none; the caller checks both.
    for (Item* item : ItemSystem::getInstance()->getStore(itemRefStore::DaoJu)->getItemList())
        if (item->getRefPropertyInfo().get("ItemEntry").toInteger() == entry) return item;
    return nullptr;
}

// The counts and the button titles from the props store; both buttons off for a pet whose intimacy
// is full. A gift held in several stacks shows their sum.
void GiveGiftFrame::refreshFrame() {
    // The braces set each sum to zero before counting; stacks of 3 and 4 of one gift add up to 7
    // and show as "x7".
    std::array<int64_t, kGifts.size()> held{};
    for (Item* item : ItemSystem::getInstance()->getStore(itemRefStore::DaoJu)->getItemList()) {
        const int64_t entry = item->getRefPropertyInfo().get("ItemEntry").toInteger();
        for (size_t i = 0; i < kGifts.size(); ++i)
            if (kGifts[i].entry == entry) held[i] += item->getProperty("count").toInteger();
    }
    const Value pet = PetSystem::getInstance()->getPetInfo(petUid);
    // Stays false when the pet or its config row is not found, so the buttons remain enabled in
    // that case.
    bool full = false;
    if (!pet.isNil()) {
        const Value config = GetDataRow("PetConfig", pet.get("entry"));
        full = !config.isNil() && pet.get("intimate").toInteger() == config.get("IntimateMax").toInteger();
    }
    for (size_t row = 1; row <= kGifts.size(); ++row) {
        const int64_t count = held[row - 1];
        if (ui::Control* label = elem(rowName(row, "count"))) label->setTitle("x" + std::to_string(count));
        if (ui::Control* button = elem("btn" + std::to_string(row))) {
            // With none held the button changes its title but is not disabled for it, because the
            // tap then leads to the item guide.
            button->setTitle(Localize_cns(count > 0 ? "GIVEGIFT" : "HUO_QU"));
            button->setEnabled(!full);
        }
    }
}

void GiveGiftFrame::onItemUpdate(const Value&) { refreshFrame(); }

// ---- taps

void GiveGiftFrame::onGiftBtnClick(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    const std::string& name = button->name();
    // "btn2" gives '2' - '0' = 2. An empty name gives 0, and a character below '0' wraps to a huge
    // number, so the range check below turns both away.
    const size_t row = name.empty() ? 0 : static_cast<size_t>(name.back() - '0');
    if (row < 1 || row > kGifts.size()) return;
    const int64_t entry = kGifts[row - 1].entry;
    // The count is asked for afresh at the tap and not taken from the label. This comes before the
    // pet checks, so the guide opens whichever pet is set.
    if (ItemSystem::getInstance()->ItemCount(entry) == 0) {
        item_guide::open(Value::list({"item", entry}), Value::list({"SubordinateInfoFrame", "GiveGiftFrame"}));
        return;
    }
    Item* item = firstGift(entry);
    // ItemCount and the props store are separate lookups, so the stack itself is checked again
    // before its id is used.
    if (!item || item->getProperty("count").toInteger() <= 0) return;
    const Value pet = PetSystem::getInstance()->getPetInfo(petUid);
    if (pet.isNil()) return;
    // The wanderer is turned away before anything is sent; the interaction check only picks which
    // of the two messages appears.
    if (pet.get("entry").toInteger() == kWanderer) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns(PetSystem::getInstance()->checkPetIsCanInteract(kWanderer)
                                                              ? "QUAN_CANNOT_GET_GIFT"
                                                              : "QUAN_CANNOT_SEND_GIFT"));
        return;
    }
    // Sends the id of the chosen stack, not the gift's entry, and one piece for each tap.
    sendIntimateGifts(petUid.toInteger(), item->getProperty("id").toInteger(), 1);
}

void GiveGiftFrame::onClickClose(const Value&) { slides_.slideOut(); }

void GiveGiftFrame::showWidthPetUId(const Value& uid) {
    // The uid has to be in place before showWnd, because refreshFrame, run from onShow, looks the
    // pet up by it.
    petUid = uid;
    showWnd();
}

}  // namespace rpg
