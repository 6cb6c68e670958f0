/*
 * Shows one dungeon's card in a closed or an open layout and carries the steps to open or enter
 * it, with a second small popup that tells who may open one. refreshCard picks the layout by
 * comparing the row in cardInfo_ with the open dungeon's index, and redraws on
 * SEALED_GROUND_UPDATA and when the boss countdown ends. The boss line is either a fixed text or a
 * countdown, and setBossText and startCountdown switch between them. Opening passes through two
 * confirm dialogs, told apart by the tag in their user data. The row must be set before the card
 * is shown.
 */
#include "game/ui/Legion/LegionActivityTipsFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/SealedGround.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Slide time of both windows, the card and the open-rights popup.
constexpr double kSlideMs = 200;
constexpr float kPanelW = 560, kPanelH = 700;
// Open, the boss box lies under the kill box, which spans 20 to 170 in the panel, and ends at 180
// + 430 = 610, just above the buttons at 616. Closed, the kill box is hidden and the boss box
// moves up to its place.
constexpr float kOpenBossY = 180, kClosedBossY = 20;
// Slot i starts at 30 + (i - 1) * 170, so slot 1 at 30 and slot 2 at 200. The name label is 160
// wide, which leaves 10 between neighbours.
constexpr float kSlotX = 30, kSlotPitch = 170, kSlotY = 230, kSlotSize = 100;
// Tags sent along as the dialogs' user data; both dialog callbacks compare against them to know
// which question was asked.
constexpr const char* kAskOpen = "LegionActivityOpen";
constexpr const char* kAskSure = "LegionActivityOpenSure";

// Null when the activity is not there, so callers test it before use.
SealedGroundActivity* dungeon() { return GetActivityAs<SealedGroundActivity>(ActivityDefine::SealedGround); }

// A table cell that may hold one number or a list of them, as a list.
Value listOf(const Value& cell) {
    // A list passes through unchanged, a lone 7 becomes a list holding 7, and nil becomes an empty
    // list, so callers need only check the length.
    if (cell.isTable()) return cell;
    Value list = Value::table();
    if (!cell.isNil()) list.push(cell);
    return list;
}

std::vector<ElemInfo> cardControls() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = "panel", .x = (DESIGN_WIDTH - kPanelW) / 2, .y = 130, .w = kPanelW,
         .h = kPanelH, .scale_image = "tongYong_tipsbg"},
        {.index_type = T::Window, .name = "kill_box", .parent = "panel", .x = 20, .y = 20, .w = 520, .h = 150},
        {.index_type = T::Label, .name = "kill_title1", .parent = "kill_box", .x = 10, .y = 6, .w = 250, .h = 36,
         .titleKey = "LEGIONHINT29", .font = "ht_24_cc", .color = "navajowhite"},
        {.index_type = T::RichDisplayer, .name = "kill_count1", .parent = "kill_box", .x = 10, .y = 46, .w = 250,
         .h = 40, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
        {.index_type = T::Label, .name = "kill_title2", .parent = "kill_box", .x = 260, .y = 6, .w = 250, .h = 36,
         .titleKey = "LEGIONHINT30", .font = "ht_24_cc", .color = "navajowhite"},
        {.index_type = T::RichDisplayer, .name = "kill_count2", .parent = "kill_box", .x = 260, .y = 46, .w = 250,
         .h = 40, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
        {.index_type = T::Label, .name = "kill_note_icon", .parent = "kill_box", .x = 10, .y = 102, .w = 32, .h = 32,
         .image = "gantanhao"},
        {.index_type = T::RichDisplayer, .name = "kill_note", .parent = "kill_box", .x = 48, .y = 98, .w = 462,
         .h = 44, .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER},
        {.index_type = T::Window, .name = "boss_box", .parent = "panel", .x = 20, .y = kOpenBossY, .w = 520, .h = 430},
        {.index_type = T::RichDisplayer, .name = "boss_text", .parent = "boss_box", .x = 0, .y = 0, .w = 520, .h = 44,
         .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
        {.index_type = T::RichDisplayer, .name = "boss_time", .parent = "boss_box", .x = 0, .y = 0, .w = 520, .h = 44,
         .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .visible = false},
        {.index_type = T::Label, .name = "boss_caption", .parent = "boss_box", .x = 20, .y = 90, .w = 100, .h = 40,
         .title = "BOSS:", .font = "ht_28_lc_stroke_ublack", .color = "gold"},
        {.index_type = T::ImageBox, .name = "boss_icon", .parent = "boss_box", .x = 130, .y = 54, .w = 120, .h = 120},
        {.index_type = T::Label, .name = "prize_caption", .parent = "boss_box", .x = 20, .y = 186, .w = 300, .h = 36,
         .titleKey = "LEGIONHINT26", .font = "ht_24_lc", .color = "navajowhite"},
    };
    // The number at the end of each name is the slot, counted from 1. drawPrizes builds the names
    // the same way and onClickPrize reads the number back, so the three must change together.
    for (int i = 1; i <= LegionActivityTipsFrame::kPrizeSlots; ++i) {
        const float x = kSlotX + static_cast<float>(i - 1) * kSlotPitch;
        const std::string n = std::to_string(i);
        c.push_back({.index_type = T::ImageBox, .name = "prize_frame" + n, .parent = "boss_box", .x = x, .y = kSlotY,
                     .w = kSlotSize, .h = kSlotSize, .touchPassThrough = true});
        // Inset by 8 on each side, which makes the icon 84 wide and leaves the frame's border
        // visible.
        c.push_back({.index_type = T::Button, .name = "prize_icon" + n, .parent = "boss_box", .x = x + 8,
                     .y = kSlotY + 8, .w = kSlotSize - 16, .h = kSlotSize - 16, .event_name = E::MouseUp,
                     .fun_index = &LegionActivityTipsFrame::onClickPrize});
        c.push_back({.index_type = T::Label, .name = "prize_name" + n, .parent = "boss_box", .x = x - 30,
                     .y = kSlotY + kSlotSize + 4, .w = kSlotSize + 60, .h = 30, .title = "", .font = "ht_20_cc",
                     .color = "white", .touchPassThrough = true});
    }
    c.push_back({.index_type = T::Label, .name = "prize_note_icon", .parent = "boss_box", .x = 10, .y = 384, .w = 32,
                 .h = 32, .image = "gantanhao"});
    c.push_back({.index_type = T::RichDisplayer, .name = "prize_note", .parent = "boss_box", .x = 48, .y = 378,
                 .w = 462, .h = 44, .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER});
    c.push_back({.index_type = T::Button, .name = "open_btn", .parent = "panel", .x = 150, .y = 616, .w = 208, .h = 75,
                 .titleKey = "LEGIONHINT42", .font = "ht_26_cc_stroke_ublack", .color = "white", .image = "anNiu7",
                 .event_name = E::MouseUp, .fun_index = &LegionActivityTipsFrame::onClickOpen});
    // Takes the same rectangle as the open button; refreshCard shows one of the two and hides the
    // other.
    c.push_back({.index_type = T::Button, .name = "enter_btn", .parent = "panel", .x = 150, .y = 616, .w = 208, .h = 75,
                 .titleKey = "BUTTON_ENTER", .font = "ht_26_cc_stroke_ublack", .color = "white", .image = "anNiu7",
                 .event_name = E::MouseUp, .fun_index = &LegionActivityTipsFrame::onClickEnter, .visible = false});
    // Over the open button while it is shown and disabled: a tap tells who may open a dungeon.
    c.push_back({.index_type = T::Window, .name = "open_rights", .parent = "panel", .x = 150, .y = 616, .w = 208,
                 .h = 75, .event_name = E::MouseUp, .fun_index = &LegionActivityTipsFrame::onClickOpenRights,
                 .visible = false});
    c.push_back({.index_type = T::Button, .name = "close_btn", .parent = "panel", .x = 400, .y = 616, .w = 75, .h = 75,
                 .image = "anNiu6", .event_name = E::MouseUp, .fun_index = &LegionActivityTipsFrame::onClickClose});
    return c;
}
}  // namespace

WindowDesc LegionActivityTipsFrame::describe() {
    return {.path = "Legion/LegionActivityTipsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = cardControls()};
}

// ---- life

void LegionActivityTipsFrame::onLoad() {
    // The root covers the whole design area, while the visible card is the smaller "panel" inside
    // it.
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    createControls();
    // hideWnd is the slide's callback, so an outward slide can end in hiding the window.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.ms = kSlideMs});
}

void LegionActivityTipsFrame::onUnLoad() {
    slides_.release();
}

void LegionActivityTipsFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    if (!cardInfo_.isTable()) {
        Log::Error("LegionActivityTipsFrame.onShow cardInfo is not Exsit");
        return;
    }
    // The handlers are in place before the query is sent at the end, so a state update that
    // follows finds them. Until then refreshCard draws from the state already held.
    RegisterEvent(EventDefine::SEALED_GROUND_UPDATA, &LegionActivityTipsFrame::onStateUpdate, this);
    RegisterEvent(EventDefine::SEALED_GROUND_CREATE, &LegionActivityTipsFrame::onCreated, this);
    slides_.in();
    refreshCard();
    sendBareRequest(opCodes::C2G_FACTIONMAP_QUERY);
}

void LegionActivityTipsFrame::onHide() {
    // Without this the timer would go on ticking and redrawing a hidden card.
    stopCountdown();
    UnRegisterEvent(EventDefine::SEALED_GROUND_UPDATA, &LegionActivityTipsFrame::onStateUpdate, this);
    UnRegisterEvent(EventDefine::SEALED_GROUND_CREATE, &LegionActivityTipsFrame::onCreated, this);
    slides_.hide();
    BaseWnd::onHide();
}

// ---- events

void LegionActivityTipsFrame::onStateUpdate(const Value&) {
    // The card comes first, as it decides whether the kill box is visible; the counts are then
    // written into it.
    refreshCard();
    refreshKillCount();
}

void LegionActivityTipsFrame::onCreated(const Value&) {
    // A newly created dungeon redraws nothing by itself: the state is asked for again, and the
    // drawing is left to onStateUpdate.
    sendBareRequest(opCodes::C2G_FACTIONMAP_QUERY);
}

// ---- refreshes

void LegionActivityTipsFrame::refreshCard(const Value&) {
    if (!cardInfo_.isTable() || !mRootFrame) return;
    SealedGroundActivity* sealed = dungeon();
    // Without the activity the index is 0, which matches no point made on the map, so the card
    // shows the closed layout.
    const int64_t open = sealed ? sealed->GetTranScriptIndex() : 0;
    const int64_t index = cardInfo_.get("index").toInteger();

    // The closed layout first.
    auto show = [this](const char* name, bool on) {
        if (ui::Control* c = elem(name)) c->setVisible(on);
    };
    // Every refresh starts from this layout and the open branch then overrides it, so nothing
    // shown by an earlier state or another row stays behind.
    show("kill_box", false);
    show("prize_note", true);
    show("prize_note_icon", true);
    show("open_btn", true);
    show("enter_btn", false);
    const Value me = ClubSystem::getInstance()->getRoleClub(GetHeroProperty("id").toInteger());
    const int64_t post = me.get("post").toInteger();
    // Only these two posts may open a dungeon. For others the button stays visible but disabled,
    // and "open_rights" over it takes the tap and explains.
    const bool mayOpen = post == opFactionOfficeOptions::LEADER || post == opFactionOfficeOptions::SUB_LEADER;
    if (ui::Control* button = elem("open_btn")) button->setEnabled(mayOpen);
    show("open_rights", !mayOpen);

    ui::Control* boss = elem("boss_box");
    if (open != index) {
        if (boss) boss->setPos(boss->pos().x, kClosedBossY);
        // Also ends a countdown that was still running from when this dungeon was open.
        setBossText(Localize_cns("LEGIONHINT24"));
        setRich("prize_note", format(Localize_cns("LEGIONHINT25"), cardInfo_.get("renqi").toInteger()),
                ui::TEXT_LEFT | ui::TEXT_VCENTER);
    } else {
        if (boss) boss->setPos(boss->pos().x, kOpenBossY);
        show("prize_note", false);
        show("prize_note_icon", false);
        show("kill_box", true);
        show("open_btn", false);
        // Hidden after the closed layout may have shown it; left on, it would lie over the enter
        // button and take its taps.
        show("open_rights", false);
        show("enter_btn", true);
        setRich("kill_note", format(Localize_cns("LEGIONHINT31"), cardInfo_.get("excessKill").toInteger()),
                ui::TEXT_LEFT | ui::TEXT_VCENTER);
        const Value state = sealed ? sealed->GetTranscrptState() : Value::table();
        const int64_t bossTime = state.get("bossTime").toInteger();
        const int64_t runIndex = state.get("index").toInteger();
        const int64_t now = GetServerTime();
        // Three cases. With a run standing and bossTime 1000, a clock at 940 counts down the
        // remaining 60, and one at 1001 gives LEGIONHINT43. A bossTime of 0 in a standing run
        // gives LEGIONHINT53 with the row's killCount. No run (index 0) gives LEGIONHINT43
        // whatever bossTime holds.
        if (bossTime != 0 && bossTime - now >= 0 && runIndex != 0) startCountdown(bossTime);
        else if (runIndex == 0 || (bossTime != 0 && bossTime < now)) setBossText(Localize_cns("LEGIONHINT43"));
        else setBossText(format(Localize_cns("LEGIONHINT53"), cardInfo_.get("killCount").toInteger()));
    }

    // The last entry is the one pictured: a list of 12 and 15 gives "pet_15". Lists count from 1,
    // so the length is also the last index; an empty list clears the picture.
    const Value bosses = listOf(cardInfo_.get("Boss1"));
    if (ui::Control* icon = elem("boss_icon"))
        icon->setImage(bosses.len() > 0 ? "pet_" + bosses.get(static_cast<int64_t>(bosses.len())).toString() : "");
    drawPrizes();
}

void LegionActivityTipsFrame::refreshKillCount() {
    SealedGroundActivity* sealed = dungeon();
    if (!sealed) return;
    const Value state = sealed->GetTranscrptState();
    // With no run standing the counts keep their last text.
    if (state.get("index").toInteger() == 0) return;
    setRich("kill_count1", "#cyan_24_stroke_ublack" + std::to_string(state.get("Allkill").toInteger()),
            ui::TEXT_HCENTER | ui::TEXT_VCENTER);
    // The "#lime_24" in front is style markup for parseText, not shown text; a killCount of 7
    // reads "7/10".
    setRich("kill_count2", "#lime_24" + std::to_string(state.get("killCount").toInteger()) + "/10",
            ui::TEXT_HCENTER | ui::TEXT_VCENTER);
}

void LegionActivityTipsFrame::setRich(const std::string& name, const std::string& text, unsigned flags) {
    auto* rich = elem<ui::RichDisplayer>(name);
    if (!rich) return;
    // addText adds to what is there, so the old text must go first or each refresh and tick would
    // lengthen the line.
    rich->clear();
    rich->setDisplayFlags(flags);
    static const XmlStyle style{.default_color = "navajowhite", .defalut_font = "ht_24_lc"};
    rich->addText(XmlConverter::parseText(text, style));
}

// The boss line as a text: the countdown stops, its line gives way.
void LegionActivityTipsFrame::setBossText(const std::string& text) {
    // The timer goes first; otherwise its next tick would write the countdown again or trigger
    // another refresh behind the text.
    stopCountdown();
    if (ui::Control* line = elem("boss_time")) line->setVisible(false);
    if (ui::Control* label = elem("boss_text")) label->setVisible(true);
    setRich("boss_text", text, ui::TEXT_HCENTER | ui::TEXT_VCENTER);
}

// Gives the entry for a slot counted from 1, or nil when the slot lies outside the list. Drawing
// and tapping both go through here, so a tap previews the prize that is drawn.
Value LegionActivityTipsFrame::prizeEntry(int slot) const {
    const Value prizes = listOf(cardInfo_.get("itemList1"));
    return slot >= 1 && static_cast<size_t>(slot) <= prizes.len() ? prizes.get(slot) : Value();
}

void LegionActivityTipsFrame::drawPrizes() {
    for (int i = 1; i <= kPrizeSlots; ++i) {
        const std::string n = std::to_string(i);
        ui::Control* frame = elem("prize_frame" + n);
        ui::Control* icon = elem("prize_icon" + n);
        ui::Control* name = elem("prize_name" + n);
        if (!frame || !icon || !name) continue;
        const Value entry = prizeEntry(i);
        // An unused slot is emptied, not skipped, since the same controls serve every row and
        // would keep the last row's prize.
        if (entry.isNil()) {
            frame->setImage("");
            icon->setImage("");
            name->setTitle("");
            continue;
        }
        const EntryImageName image = GetItemImageNameByEntryId(entry);
        icon->setImage(image.image);
        // A nil quality, or one for which no frame picture is given, falls back to the plain
        // "kuang_1".
        const std::string quality = image.quality.isNil() ? std::string() : EquipQualityImage(static_cast<int>(image.quality.toInteger()));
        frame->setImage(quality.empty() ? "kuang_1" : quality);
        const Value row = ItemSystem::getInstance()->getItemTemplateInfo(entry.toInteger());
        name->setTitle(row.isNil() ? std::string() : row.get("name").toString());
    }
}

// ---- the countdown

void LegionActivityTipsFrame::startCountdown(int64_t target) {
    // Set before writeCountdown below, which computes from it. A refresh during a countdown thus
    // moves the target without touching the timer.
    target_ = target;
    if (ui::Control* label = elem("boss_text")) label->setVisible(false);
    if (ui::Control* line = elem("boss_time")) line->setVisible(true);
    // refreshCard calls this on each state update, so a running timer is kept; setting another
    // would lose the first one's id and leave it impossible to kill.
    if (!timer_) timer_ = Timer::getInstance()->setTimer(&LegionActivityTipsFrame::onCountdownTick, this, kTickMs);
    // Written at once, as the first tick comes only after kTickMs.
    writeCountdown();
}

void LegionActivityTipsFrame::stopCountdown() {
    // timer_ is 0 when nothing runs, so a repeated call, such as from onHide after the countdown
    // has ended, does nothing.
    if (timer_) Timer::getInstance()->killTimer(timer_);
    timer_ = 0;
}

void LegionActivityTipsFrame::writeCountdown() {
    // The time left is worked out anew from the server clock, so late or lost ticks do not add up
    // to an error.
    const std::string left = simple_transform_time(target_ - GetServerTime()).second.ms();
    setRich("boss_time", format(Localize_cns("LEGIONHINT46"), left), ui::TEXT_HCENTER | ui::TEXT_VCENTER);
}

void LegionActivityTipsFrame::onCountdownTick(double) {
    if (target_ - GetServerTime() <= 0) {
        // Must come before refreshCard, which may start the countdown again: at exactly 0 left its
        // test still holds, and the following tick ends it for good. Stopping afterwards would
        // kill that new timer.
        stopCountdown();
        refreshCard();
        // refreshCard does not write the kill counts, so they are brought up to date separately.
        refreshKillCount();
        return;
    }
    writeCountdown();
}

// ---- handlers

void LegionActivityTipsFrame::onClickOpen(const Value&) {
    if (!cardInfo_.isTable()) return;
    // Keeps the legion record as of this tap; DialogCallBack checks its renqi once the first
    // question is answered with yes.
    club_ = ClubSystem::getInstance()->getCurClubInfo();
    const std::string text = "#navajowhite" + Localize_cns("LEGIONACTIVITY_TIPS_7") + "#cyan" + " " +
                             std::to_string(cardInfo_.get("renqi").toInteger()) + "#navajowhite" +
                             Localize_cns("LEGIONACTIVITY_TIPS_8");
    // First of two questions, naming the renqi the dungeon costs. The answer comes back to
    // DialogCallBack with the tag kAskOpen.
    MsgSystem::getInstance()->ConfirmDialog_RECHARGE(text, this, Value(kAskOpen));
}

// Gives each question its own confirm label, chosen by the same tags that DialogCallBack uses.
void LegionActivityTipsFrame::DialogShowCallBack(ConfirmFrame* dialog, const Value& userData) {
    if (!dialog || !userData.isText()) return;
    if (userData.text() == kAskOpen) dialog->setOkText(Localize_cns("CONFIRM_INFO"));
    else if (userData.text() == kAskSure) dialog->setOkText(Localize_cns("LEGIONACTIVITY_TIPS_10"));
}

void LegionActivityTipsFrame::DialogCallBack(bool result, const Value& userData) {
    // A refusal at either question ends the opening here. The row is tested again because the
    // answer arrives later than the tap.
    if (!result || !userData.isText() || !cardInfo_.isTable()) return;
    if (userData.text() == kAskOpen) {
        // An equal amount is enough: with 500 needed, 499 gives the tip and stops, while 500 goes
        // on. Without a legion record the comparison is passed over.
        if (club_.isTable() && club_.get("renqi").toInteger() < cardInfo_.get("renqi").toInteger()) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("LEGIONHINT45"));
            return;
        }
        // A yes to the first question only leads to the second; the dungeon is requested after
        // kAskSure is confirmed too.
        MsgSystem::getInstance()->ConfirmDialog_RECHARGE("#navajowhite" + Localize_cns("LEGIONACTIVITY_TIPS_9"), this,
                                                         Value(kAskSure));
    } else if (userData.text() == kAskSure) {
        if (SealedGroundActivity* sealed = dungeon())
            sealed->onCreateLegionActive(static_cast<int>(cardInfo_.get("index").toInteger()));
    }
}

void LegionActivityTipsFrame::onClickOpenRights(const Value&) {
    if (auto* rights = WngMrg::getInstance()->getWindow<LegionActivityOpenPowerTipsFrame>("LegionActivityOpenPowerTipsFrame"))
        rights->showWithActivity("LegionActivity");
}

void LegionActivityTipsFrame::onClickEnter(const Value&) {
    if (!cardInfo_.isTable()) return;
    // A player in a team gets a tip and does not enter; onStart is reached only without one.
    if (TeamSystem::getInstance()->isHaveTeam()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("LEGIONACTIVITY_TIPS_15"));
        return;
    }
    if (SealedGroundActivity* sealed = dungeon()) sealed->onStart(static_cast<int>(cardInfo_.get("index").toInteger()));
}

void LegionActivityTipsFrame::onClickPrize(const Value& args) {
    const ui::Control* icon = ui::controlOf(args["window"]);
    if (!icon) return;
    // "prize_icon2" gives slot 2, the same number prizeEntry takes.
    const std::optional<int> slot = ui_util::NameEndNumber(icon->name());
    if (!slot) return;
    const Value entry = prizeEntry(*slot);
    // An empty slot keeps its button, so a tap on it ends here.
    if (entry.isNil()) return;
    // A stand-alone item built from the entry, just to feed the hint window; nothing is added to
    // the bag here.
    ItemPtr preview = Item::New(Value::record({{"entry", entry}, {"count", 1}}));
    if (!preview) return;
    const int64_t quality = preview->getRefProperty("quality").toInteger();
    // Equipment with a quality above 0 gets that quality written as its own and is marked as a
    // preview; other items are shown as they are.
    if (preview->isEquip() && quality > 0) {
        preview->setProperty("equip_quality", quality);
        preview->setProperty("equip_preview", 1);
    }
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"source", "shop"}}));
}

void LegionActivityTipsFrame::onClickClose(const Value&) {
    // The window hides at once when out() returns false; otherwise the hideWnd callback given to
    // slides_ in onLoad closes it.
    if (!slides_.out()) hideWnd();
}

// ---- the open-rights popup

WindowDesc LegionActivityOpenPowerTipsFrame::describe() {
    return {.path = "Legion/LegionActivityOpenPowerTipsFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {{.index_type = T::RichDisplayer, .name = "content", .x = 30, .y = 30, .w = 420, .h = 130,
                          .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER}}};
}

void LegionActivityOpenPowerTipsFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 480, 190, (DESIGN_WIDTH - 480) / 2, (DESIGN_HEIGHT - 190) / 2, "tongYong_tipsbg");
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
    createControls();
    // Made once and replayed by each onShow. It moves from one design width aside to offset 0, the
    // popup's centred place.
    slideIn_ = SideSlide(mRootFrame, kSlideMs, -DESIGN_WIDTH, 0, {}, this, true);
}

void LegionActivityOpenPowerTipsFrame::onUnLoad() {
    if (slideIn_) Delete(slideIn_);
    slideIn_ = nullptr;
}

void LegionActivityOpenPowerTipsFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    if (slideIn_) slideIn_->run();
}

void LegionActivityOpenPowerTipsFrame::onHide() {
    // Stopped before the alignment is reset, as a slide still running could move the frame away
    // again.
    if (slideIn_) slideIn_->stop();
    if (mRootFrame) {
        // Puts the offset back to 0, so a slide cut short does not leave the popup off centre.
        mRootFrame->setAlign(ui::Align::Center, 0, 0);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

// Neither argument has an effect: the same text is shown whichever activity asks.
void LegionActivityOpenPowerTipsFrame::showWithActivity(const std::string&, const Value&) {
    showWnd();
    auto* rich = elem<ui::RichDisplayer>("content");
    if (!rich) return;
    // The popup is reused, so the previous text is cleared before the new one is added.
    rich->clear();
    static const XmlStyle style{.default_color = "navajowhite", .defalut_font = "ht_24_lc"};
    rich->addText(XmlConverter::parseText(Localize_cns("LEGIONACTIVITY_TIPS_13"), style));
    // Brings a reopened popup back to its first line, wherever it was last scrolled.
    rich->scrollToTop();
}

}  // namespace rpg
