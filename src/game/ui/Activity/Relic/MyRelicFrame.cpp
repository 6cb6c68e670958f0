/*
 * Shows one mine of an area: who holds it, its yield, its remaining time, its defenders, and the
 * buttons that suit the holder. SetRelicInfoAndShow stores the area and mine numbers. On showing,
 * refresh looks up the record, sorts it into monster, own or other player's mine, and lets paint
 * and then writeTexts fill the controls. Both read type_, size_ and record_, so refresh sets these
 * first. For an occupied mine a repeating timer drives onTick, which rewrites the changing lines
 * from the same stored record. An event about this mine runs the full refresh again.
 */
#include "game/ui/Activity/Relic/MyRelicFrame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/Champion/ChampionPopFrame.h"
#include "game/ui/Activity/Relic/RelicShared.h"
#include "game/ui/Activity/Relic/RelicBuffFrame.h"
#include "game/ui/Activity/Relic/RelicChooseFrame.h"
#include "game/ui/Activity/Relic/PlayerDefenseQueueFrame.h"
#include "game/ui/Activity/Relic/RelicTeamFightFrame.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Layout of the four text lines: row 1 starts at y 400 and each further row lies 40 lower. The
// captions and the bars behind rows 1 and 2 use the same values and stay aligned with them.
constexpr float kInfoY = 400, kInfoStep = 40, kInfoX = 160;

// Splits seconds into hours, minutes and seconds for the localized pattern; 3725 gives 1, 2 and 5.
// A negative time is raised to 0 first, so callers may pass a deadline that has already gone by.
std::string hms(const std::string& key, int64_t t) {
    t = std::max<int64_t>(t, 0);
    return format(Localize_cns(key), t / 3600, (t % 3600) / 60, t % 60);
}

// A rate cut (not rounded) to one decimal, always written with one: 2.38 reads 2.3, 2 reads 2.0.
std::string oneDecimalCut(double v) {
    // The small addition keeps a product that floating-point error left just under a whole number,
    // such as 22.9999999999, from being cut down to 22.
    const double cut = std::floor(v * 10 + 1e-9) / 10;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", cut);
    return buf;
}

// Rounds to one decimal, halves away from zero: 2.38 reads 2.4, where oneDecimalCut reads 2.3. The
// yields of a monster's mine use this one, the running rate of an occupied mine the other.
std::string oneDecimalRound(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::round(v * 10) / 10);
    return buf;
}

// Image name of the frame for an item's quality. An item without a quality, or a quality without
// an image, falls back to the plain frame that describe also starts with.
std::string quality(const Value& entry) {
    const Value q = GetItemImageNameByEntryId(entry).quality;
    const std::string frame = q.isNil() ? "" : EquipQualityImage(static_cast<int>(q.toInteger()));
    return frame.empty() ? "kuang_1" : frame;
}

// Builds one text line; row counts from 1, so row 4 lies at 400 + 3 * 40 = 520. A line without
// links lets touches through to what is behind it, while one with links must keep them for
// onClickLink to be called.
ElemInfo infoLine(const char* name, int row, bool links) {
    ElemInfo e{.index_type = T::RichDisplayer, .name = name, .x = kInfoX, .y = kInfoY + kInfoStep * static_cast<float>(row - 1),
               .w = 460, .h = 36, .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER, .touchPassThrough = !links};
    if (links) e.more_events = {{E::Link, &MyRelicFrame::onClickLink}};
    return e;
}

// The buttons start hidden; paint reveals those that fit the kind of mine. They share one row at y
// 700, so only x, caption and handler differ.
ElemInfo actionButton(const char* name, const char* key, float x, EventHandler handler) {
    return {.index_type = T::Button, .name = name, .x = x, .y = 700, .w = 170, .h = 64, .titleKey = key,
            .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
            .event_name = E::MouseUp, .fun_index = std::move(handler), .visible = false};
}
}  // namespace

// Lists the fixed controls, then adds the defender slots in a loop and the buttons at the end. The
// names matter: paint, writeTexts and onTick find the controls by them, and a name that matches
// nothing is passed over without an error.
WindowDesc MyRelicFrame::describe() {
    using P = MyRelicFrame;
    std::vector<ElemInfo> c = {
        {.index_type = T::ImageBox, .name = "type_bg", .x = 20, .y = 85, .w = 600, .h = 300, .image = "yiJi_moWu"},
        {.index_type = T::ImageBox, .name = "mine_image", .x = 200, .y = 125, .w = 200, .h = 200, .image = "jinKuang_da"},
        {.index_type = T::RichDisplayer, .name = "own_line", .x = 20, .y = 335, .w = 420, .h = 40,
         .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .visible = false},
        {.index_type = T::Window, .name = "other_panel", .x = 20, .y = 85, .w = 420, .h = 300, .visible = false},
        {.index_type = T::RichDisplayer, .name = "other_top", .parent = "other_panel", .x = 0, .y = 5, .w = 420, .h = 36,
         .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
        {.index_type = T::ImageBox, .name = "other_tag", .parent = "other_panel", .x = 100, .y = 252, .w = 36, .h = 36,
         .image = "zhanLing_moWu"},
        {.index_type = T::RichDisplayer, .name = "other_text", .parent = "other_panel", .x = 140, .y = 245, .w = 280,
         .h = 50, .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER},
        {.index_type = T::Window, .name = "prize_panel", .x = 450, .y = 120, .w = 160, .h = 200, .visible = false},
        {.index_type = T::ImageBox, .name = "prize_frame", .parent = "prize_panel", .x = 35, .y = 0, .w = 90, .h = 90,
         .image = "kuang_1"},
        {.index_type = T::ImageBox, .name = "prize_icon", .parent = "prize_panel", .x = 40, .y = 5, .w = 80, .h = 80},
        {.index_type = T::RichDisplayer, .name = "prize_text", .parent = "prize_panel", .x = 0, .y = 95, .w = 160,
         .h = 60, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_TOP},
        {.index_type = T::Window, .name = "back_panel", .x = 450, .y = 100, .w = 160, .h = 260, .visible = false},
        {.index_type = T::Label, .name = "back_caption", .parent = "back_panel", .x = 0, .y = 0, .w = 160, .h = 36,
         .titleKey = "RELIC_TIPS18", .font = "ht_22_cc", .color = "orange"},
        {.index_type = T::RichDisplayer, .name = "back_time", .parent = "back_panel", .x = 0, .y = 40, .w = 160, .h = 36,
         .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
        {.index_type = T::ImageBox, .name = "back_frame", .parent = "back_panel", .x = 35, .y = 85, .w = 90, .h = 90,
         .image = "kuang_1"},
        {.index_type = T::ImageBox, .name = "back_icon", .parent = "back_panel", .x = 40, .y = 90, .w = 80, .h = 80},
        {.index_type = T::Label, .name = "back_count", .parent = "back_panel", .x = 80, .y = 150, .w = 60, .h = 28,
         .title = "", .font = "ht_20_rc_stroke_ublack", .color = "white"},
        {.index_type = T::Label, .name = "bar1", .x = kInfoX - 10, .y = kInfoY, .w = 200, .h = 36, .scale_image = "ziYuanShuLiangDi",
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "bar2", .x = kInfoX - 10, .y = kInfoY + kInfoStep, .w = 200, .h = 36,
         .scale_image = "ziYuanShuLiangDi", .touchPassThrough = true},
        {.index_type = T::Label, .name = "caption1", .x = 20, .y = kInfoY, .w = 130, .h = 36, .titleKey = "MY_RELIC_TEXT1",
         .font = "ht_22_lc", .color = "peachpuff"},
        {.index_type = T::Label, .name = "caption2", .x = 20, .y = kInfoY + kInfoStep, .w = 130, .h = 36,
         .titleKey = "MY_RELIC_TEXT2", .font = "ht_22_lc", .color = "peachpuff"},
        infoLine("info1", 1, false),
        infoLine("info2", 2, false),
        infoLine("info3", 3, false),
        infoLine("info4", 4, true),
        {.index_type = T::Window, .name = "defence_row", .x = 20, .y = 560, .w = 600, .h = 130, .visible = false},
        {.index_type = T::Label, .name = "defence_caption", .parent = "defence_row", .x = 0, .y = 0, .w = 160, .h = 30,
         .titleKey = "REILC_TEAM_CONTENT5", .font = "ht_22_lc", .color = "peachpuff"},
    };
    // Slots count from 1 and lie 190 apart: slot 1 at x 60, slot 2 at x 250. onClickHead takes the
    // slot number from the fifth character of the control's name, so slotName must keep a single
    // digit there.
    for (int i = 1; i <= kSlots; ++i) {
        const float x = 60 + 190 * static_cast<float>(i - 1);
        c.push_back({.index_type = T::ImageBox, .name = slotName(i, "frame"), .parent = "defence_row", .x = x, .y = 30,
                     .w = 76, .h = 76, .image = "kuang_1"});
        // The head is 70 wide inside a frame of 76, hence the offset of 3 on each side.
        c.push_back({.index_type = T::Button, .name = slotName(i, "head"), .parent = "defence_row", .x = x + 3, .y = 33,
                     .w = 70, .h = 70, .event_name = E::MouseUp, .fun_index = &P::onClickHead});
        // The name label is wider than the frame and centred on it: 40 to the left, 76 of frame
        // and 40 to the right make 156.
        c.push_back({.index_type = T::Label, .name = slotName(i, "name"), .parent = "defence_row", .x = x - 40, .y = 106,
                     .w = 156, .h = 24, .title = "", .font = "ht_20_cc", .color = "white"});
    }
    // The defend and attack buttons occupy the same place. That works because paint shows defend
    // for the hero's own mine and attack for the other two kinds.
    c.push_back(actionButton("defend_btn", "RELIC_BTN_DEFEND", 40, &P::onClickDefend));
    c.push_back(actionButton("attack_btn", "CHALLENGE", 40, &P::onClickAttack));
    c.push_back(actionButton("info_btn", "WANJIAXINXI", 430, &P::onClickPlayerInfo));
    return {.path = "Activity/Relic/MyRelicFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// The look-and-feel call replaces mElemList as a whole, so it has to run before createControls;
// the template's own controls, such as return and title, are then found in the same list as those
// from describe.
void MyRelicFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (ui::Control* t = mElemList["return_title"]) t->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &MyRelicFrame::onClickReturn, this);
    // hideWnd is handed over as the callback of the slides, because the return button asks for the
    // slide out instead of hiding the window itself.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.y = std::nullopt});
}

void MyRelicFrame::onUnLoad() {
    slides_.release();
}

// The numbers are stored before showWnd, since the refresh made during showing looks the record up
// by them.
void MyRelicFrame::SetRelicInfoAndShow(int area, int mine) {
    area_ = area, mine_ = mine;
    if (!isVisible()) showWnd();
}

void MyRelicFrame::onShow() {
    BaseWnd::onShow();
    // paint sets the owner's id only for another player's mine, so the value of an earlier showing
    // is dropped here.
    ownerId_ = 0;
    RegisterEvent(EventDefine::RELIC_ONE_REFRESH, &MyRelicFrame::onOneRefresh, this);
    RegisterEvent(EventDefine::RELIC_MY_REFRESH, &MyRelicFrame::onMyRefresh, this);
    slides_.show();
    refresh();
    // refresh hides the window when there is no record for the mine. Without this check the choice
    // window would still be reopened on behalf of a window that has closed.
    if (!isVisible()) return;
    // The product choice stays above the mine window and reads the hero's mine again.
    if (auto* choose = dynamic_cast<RelicChooseFrame*>(WngMrg::getInstance()->findMadeWindow("RelicChooseFrame"));
        choose && choose->isVisible()) {
        choose->hideWnd();
        choose->showWnd();
    }
}

// Undoes onShow: each registration is removed with the same event, method and object it was made
// with, and the timer is stopped so that a hidden window is not rewritten.
void MyRelicFrame::onHide() {
    UnRegisterEvent(EventDefine::RELIC_ONE_REFRESH, &MyRelicFrame::onOneRefresh, this);
    UnRegisterEvent(EventDefine::RELIC_MY_REFRESH, &MyRelicFrame::onMyRefresh, this);
    slides_.hide();
    killTimer();
    BaseWnd::onHide();
}

// Zero stands for no timer, so this may be called at any moment and more than once. refresh calls
// it before writeTexts starts a new timer, which keeps at most one running.
void MyRelicFrame::killTimer() {
    if (timer_) Timer::getInstance()->killTimer(timer_);
    timer_ = 0;
}

void MyRelicFrame::onClickReturn(const Value&) {
    slides_.out();
}

// The event carries the area and mine it concerns. Only a match of both with the record on display
// leads to a refresh; news about other mines is ignored.
void MyRelicFrame::onOneRefresh(const Value& args) {
    if (args.get("relicAreaID").toInteger() == record_.get("areaID").toInteger() &&
        args.get("relicID").toInteger() == record_.get("id").toInteger())
        refresh();
}

// Closes the window once the hero holds no mine, whichever kind of mine is shown. While the hero
// still holds one, nothing is repainted here.
void MyRelicFrame::onMyRefresh(const Value&) {
    if (!relicActivity() || relicActivity()->getMyRelic().isNil()) hideWnd();
}

// ---- the full refresh

void MyRelicFrame::refresh() {
    // The record is kept as a member because the timer, the buttons and the event filter work on
    // it between refreshes.
    record_ = relicActivity() ? relicActivity()->getOneRelic(area_, mine_) : Value();
    if (record_.isNil()) {
        Log::Error("MyRelicFrame.getRelicInfo err is nil %d ,%d ", area_, mine_);
        hideWnd();
        return;
    }
    // Stopped before the kind is worked out again: an occupied mine may have become a monster's,
    // which runs without a timer.
    killTimer();
    const Value info = record_.get("playerInfo");
    // Field 2 of the player info is the holder's name. Without a text there the mine belongs to a
    // monster; otherwise field 1, the holder's id, is compared with the hero's own.
    if (!info.get(2).isText()) type_ = WndType::monster;
    else type_ = info.get(1) == GetHeroProperty("id") ? WndType::myself : WndType::other;
    size_ = static_cast<int>(record_.get("relicType").toInteger(opRelicMineType::Small));
    // paint empties the four lines and the slots, and writeTexts then fills the lines, so the two
    // cannot change places.
    paint();
    writeTexts();
}

// The yield settings for this mine's size and the level that counts for it. The result is nil
// without the activity, and callers test for that before they write any yield.
Value MyRelicFrame::settings() const { return relicActivity() ? relicActivity()->getRelicConfigByTypeAndLv(size_, level()) : Value(); }

// An occupied mine is rated by its holder's level, field 3 of the player info. A monster's mine,
// or a holder without a level, is rated by the hero's level, so a free mine shows what it would
// yield to the hero.
int64_t MyRelicFrame::level() const {
    const Value owner = record_.get("playerInfo").get(3);
    if (type_ != WndType::monster && !owner.isNil()) return owner.toInteger();
    return GetHeroProperty("level").toInteger(0);
}

// Replaces the whole content of a rich text line; an empty text just clears it. The text is parsed
// as markup, so names typed by players must go through escapeTokens before they are built into it.
void MyRelicFrame::setLine(const std::string& name, const std::string& text, const std::string& font) {
    auto* rich = elem<ui::RichDisplayer>(name);
    if (!rich) return;
    rich->clear();
    if (text.empty()) return;
    rich->addText(XmlConverter::parseText(text, XmlStyle{.default_color = "white", .defalut_font = font, .no_change_font = true}));
}

// Puts everything optional back to hidden or empty and then reveals what the kind of mine needs. A
// refresh can turn one kind into another while the window is open, so nothing may be left over
// from the last painting.
void MyRelicFrame::paint() {
    for (const char* c : {"defend_btn", "attack_btn", "info_btn", "own_line", "other_panel", "prize_panel", "back_panel",
                          "defence_row"})
        if (ui::Control* ctl = mElemList[c]) ctl->setVisible(false);
    for (const char* line : {"info1", "info2", "info3", "info4"}) setLine(line, "");
    for (int i = 1; i <= kSlots; ++i) {
        for (const char* part : {"frame", "head"})
            if (ui::Control* c = mElemList[slotName(i, part)]) c->setImage("");
        if (ui::Control* c = mElemList[slotName(i, "name")]) c->setTitle("");
        // With a nil queue onClickHead does nothing, so a slot that stays unfilled cannot open the
        // team of an earlier defender.
        slotQueue_[i - 1] = Value();
        slotForce_[i - 1] = 0;
    }
    const char* bg = type_ == WndType::myself ? "yiJi_ziJi" : type_ == WndType::other ? "yiJi_wanJia" : "yiJi_moWu";
    if (ui::Control* c = mElemList["type_bg"]) c->setImage(bg);
    const Value info = record_.get("playerInfo");
    const auto show = [this](const char* name) {
        if (ui::Control* c = mElemList[name]) c->setVisible(true);
    };
    if (type_ == WndType::myself) {
        show("own_line");
        show("defend_btn");
        const Value prize = record_.get("prizeInfo");
        // Field 2 of the prize info is an end time. The panel appears only while that time has not
        // passed and field 1 names a prize.
        const int64_t t = prize.get(2).toInteger() - GetServerTime();
        if (!prize.get(1).isNil() && t >= 0) {
            show("prize_panel");
            if (ui::Control* c = mElemList["prize_icon"]) c->setImage(GetItemImageNameByEntryId(prize.get(1)).image);
            if (ui::Control* c = mElemList["prize_frame"]) c->setImage(quality(prize.get(1)));
            setLine("prize_text", format(Localize_cns("MY_RELIC_TEXT8"), std::to_string(t / 60) + ":" + std::to_string(t % 60)),
                    "HT_20_lc_stroke_ublack");
        }
        setLine("own_line", protectLine());
    } else if (type_ == WndType::other) {
        show("attack_btn");
        show("other_panel");
        show("info_btn");
        setLine("other_top", protectLine());
        const std::string absent = Localize_cns("RELIC_TIPS5");
        std::string text = "#norLv" + (info.get(3).isNil() ? absent : info.get(3).toString()) +
                           (info.get(2).isText() ? XmlConverter::escapeTokens(info.get(2).text()) : absent);
        // The legion needs both a nonzero id and a name. Its line is added under the player's, and
        // the text then takes the smaller font, as two lines share a box 50 high.
        const bool legion = info.get(4).toInteger() != 0 && info.get(5).isText();
        if (legion) text += "#br#darksalmon" + Localize_cns("JUNTUAN") + ":" + XmlConverter::escapeTokens(info.get(5).text());
        setLine("other_text", text, legion ? "HT_20_lc_stroke_ublack" : "HT_24_lc_stroke_ublack");
        // A missing id becomes 0, which onClickPlayerInfo answers with a tip instead of opening
        // the player's details.
        ownerId_ = info.get(1).toInteger(0);
        paintFightBack(true);
    } else {
        show("attack_btn");
        show("other_panel");
        setLine("other_top", "");
        const int lv = relicActivity() ? relicActivity()->getMonsterLevelByRelicType(size_) : 0;
        setLine("other_text", "#limeLv " + std::to_string(lv) + Localize_cns("MY_RELIC_TEXT9"));
    }
    show("defence_row");
    // A monster fills slot 1 alone and leaves its queue nil, so a click on its head has no effect.
    if (type_ == WndType::monster) {
        const auto [head, frame] = relicActivity() ? relicActivity()->getOneImageName() : std::pair<std::string, std::string>{};
        if (ui::Control* c = mElemList[slotName(1, "head")]) c->setImage(head);
        if (ui::Control* c = mElemList[slotName(1, "frame")]) c->setImage(frame);
        if (ui::Control* c = mElemList[slotName(1, "name")]) c->setTitle(Localize_cns("MY_RELIC_TEXT9"));
    } else {
        // Names are the players' own: shown as they stand.
        const auto fill = [this](int i, int64_t look, const std::string& name, const Value& queue, int64_t force) {
            const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(look);
            if (ui::Control* c = mElemList[slotName(i, "head")]) c->setImage(head);
            if (ui::Control* c = mElemList[slotName(i, "frame")]) c->setImage(frame);
            if (ui::Control* c = mElemList[slotName(i, "name")]) c->setTitle(name);
            // Kept for onClickHead, which shows this queue and force when the head is clicked.
            // Slots count from 1, the arrays from 0.
            slotQueue_[i - 1] = queue;
            slotForce_[i - 1] = force;
        };
        // The holder takes slot 1, with look, name and force from fields 9, 2 and 8 of the player
        // info.
        fill(1, info.get(9).toInteger(), info.get(2).toString(), record_.get("defenceQueue"), info.get(8).toInteger(0));
        const Value helpers = record_.get("teamDefendList");
        // Helpers follow from slot 2, so slot i shows helper i - 1. With one helper, slot 2 passes
        // as 1 <= 1 and the loop ends before slot 3. Helpers beyond the last slot are not shown.
        for (int i = 2; i <= kSlots && static_cast<size_t>(i - 1) <= helpers.len(); ++i) {
            const Value h = helpers.get(static_cast<int64_t>(i - 1));
            const Value part = h.get(1);
            fill(i, part.get(4).toInteger(), part.get(2).toString(), h.get(2), part.get(5).toInteger(0));
        }
    }
    // Any size other than small or middle gets the large image.
    if (ui::Control* c = mElemList["mine_image"])
        c->setImage(size_ == opRelicMineType::Small ? "jinKuang_xiao" : size_ == opRelicMineType::Middle ? "jinKuang_zhong" : "jinKuang_da");
}

// Shows the time left and the prize for fighting back. A full call, made by paint, also sets the
// frame and the count; the timer passes false, as only the time needs rewriting from tick to tick.
void MyRelicFrame::paintFightBack(bool full) {
    if (!relicActivity()) return;
    const RelicActivity::FightBack back = relicActivity()->checkRelicIsCanFightBack(area_, mine_);
    if (!back.can) return;
    if (ui::Control* c = mElemList["back_panel"]) c->setVisible(true);
    setLine("back_time", hms("MY_RELIC_TEXT18", back.secondsLeft), "HT_20_lc_stroke_ublack");
    if (ui::Control* c = mElemList["back_icon"]) c->setImage("item_" + std::to_string(back.prizeEntry));
    if (!full) return;
    if (ui::Control* c = mElemList["back_frame"]) c->setImage(quality(Value(back.prizeEntry)));
    // A single piece is shown without a number; three pieces read x3.
    if (ui::Control* c = mElemList["back_count"]) c->setTitle(back.count > 1 ? "x" + std::to_string(back.count) : "");
}

// The protection mark with its remaining time, or an empty string when the mine is not protected.
// setLine turns the empty string into a blank line, so the text vanishes at the first tick after
// protection ends.
std::string MyRelicFrame::protectLine() const {
    const auto [kind, left] = relicActivity() ? relicActivity()->getRelicProtectStateByInfo(record_) : std::pair<Value, int64_t>{};
    if (kind.isNil()) return "";
    return "#RELIC_PROTECT#lime" + Localize_cns("MY_RELIC_TEXT7") + "#one_px_space" + hms("MY_RELIC_TEXT18", left);
}

// Which hour of the occupation is running, counted from 1 by rounding up: 3600 seconds still give
// 1, 3601 give 2. Results outside 1 to 6 become 1, so rateLine, which subtracts 1, reads only the
// first six ratios.
int MyRelicFrame::hourIndex() const {
    const int64_t elapsed = GetServerTime() - record_.get("occupationTime").toInteger();
    const int64_t h = elapsed <= 0 ? 0 : (elapsed + 3599) / 3600;
    return h < 1 || h > 6 ? 1 : static_cast<int>(h);
}

// Hourly yield of an occupied mine. pTime is in minutes, so amount / pTime * 60 is the amount per
// hour, then scaled by the ratio of the running hour. Funds of 3600 over 360 minutes make 600, and
// a ratio of 1.5 makes 900. A pTime of 0 gives a rate of 0 instead of a division by zero.
std::string MyRelicFrame::rateLine(const Value& config) const {
    const Value product = record_.get("produce");
    const int64_t code = product.get(1).isNil() ? 1 : product.get(1).toInteger();
    const int64_t entry = product.get(2).get(1).isNil() ? 1 : product.get(2).get(1).toInteger();
    const double pTime = config.get("pTime").toNumber();
    const double ratio = opRelicMineProduceRatio::timeRatioConfig[hourIndex() - 1];
    std::string line;
    // Entry 1 stands for funds, also when the record names no product. Funds are cut to whole
    // numbers, while materials keep one decimal.
    if (entry == 1) {
        const double rate = pTime > 0 ? std::floor(config.get("funds").toNumber() / pTime * 60 * ratio) : 0;
        line = "#orange#PRIZE_JINBI_33" + std::to_string(static_cast<int64_t>(rate));
    } else {
        // Product codes divisible by 3 take their amount from produce2, the others from produce1:
        // code 3 reads produce2, codes 1 and 2 read produce1.
        const Value pair = config.get(code % 3 == 0 ? "produce2" : "produce1").get(1);
        const double rate = pTime > 0 ? pair.get(2).toNumber() / pTime * 60 * ratio : 0;
        line = GetSuCaiNameColorByEntryId(Value(entry)) + oneDecimalCut(rate);
    }
    return line + "#lime/" + Localize_cns("MY_RELIC_TEXT5");
}

// Time until the production period ends. With a pTime of 360 minutes and 3600 seconds gone, 21600
// - 3600 = 18000 seconds are left, shown as 5 hours. Once the period is over, hms holds the
// display at zero.
std::string MyRelicFrame::periodLine(const Value& config) const {
    const int64_t left = static_cast<int64_t>(config.get("pTime").toNumber() * 60) -
                         (GetServerTime() - record_.get("occupationTime").toInteger());
    return hms("MY_RELIC_TEXT3", left);
}

// Builds a clickable mark for each active buff. The part between the bars is the link command that
// onClickLink takes apart: type, percentage, kind (1 for defence, 2 for attack) and a last field
// that must not be empty.
std::string MyRelicFrame::buffLine() const {
    std::string line;
    const int64_t p = record_.get("playerInfo").get(6).toInteger(0);
    // onClickLink reads a single digit as the type, so this value has to stay below 10 for the
    // links to work.
    const std::string voice = std::to_string(channelOption::VOICE);
    if (p > 0) {
        const std::string n = std::to_string(p);
        line += "#RELIC_BUFF_DEFEND_UP|" + voice + ";" + n + ";1;" + n + "|";
    }
    const int64_t b = relicActivity() ? relicActivity()->getBuffStateByInfo(record_).first : 0;
    // The last field is not used for the tip, but onClickLink rejects a command that ends at the
    // third semicolon, so some filler has to stand here.
    if (b > 0) line += "#RELIC_BUFF_ATTACK_DOWN|" + voice + ";" + std::to_string(b) + ";2;aaa|";
    return line;
}

// Fills the lines paint has emptied. A monster's mine gets the yield of a whole period, the hourly
// yield and the length of the period; an occupied one gets what has been produced, the current
// rate, the time left and the buffs.
void MyRelicFrame::writeTexts() {
    const Value config = settings();
    if (type_ == WndType::monster) {
        if (!config.isNil()) {
            const double pTime = config.get("pTime").toNumber();
            setLine("info3", format(Localize_cns("MY_RELIC_TEXT6"), static_cast<int64_t>(std::floor(pTime / 60))));
            // Both strings grow side by side: full takes the amounts for the period, rate the same
            // amounts per hour. Without funds they begin with the first product.
            std::string full, rate;
            if (!config.get("funds").isNil()) {
                const double funds = config.get("funds").toNumber();
                full = "#orange#PRIZE_JINBI_33" + config.get("funds").toString();
                rate = "#orange#PRIZE_JINBI_33" +
                       std::to_string(static_cast<int64_t>(pTime > 0 ? std::round(funds / pTime * 60) : 0));
            }
            for (const char* field : {"produce1", "produce2"}) {
                const Value pair = config.get(field).get(1);
                if (pair.isNil()) continue;
                const std::string head = "  " + Localize_cns("MY_RELIC_TEXT11") + "  " + GetSuCaiNameColorByEntryId(pair.get(1));
                full += head + pair.get(2).toString();
                // An amount of 10 over 360 minutes is 1.67 per hour and reads 1.7.
                rate += head + oneDecimalRound(pTime > 0 ? pair.get(2).toNumber() / pTime * 60 : 0);
            }
            setLine("info1", full);
            setLine("info2", rate + "#lime/" + Localize_cns("MY_RELIC_TEXT5"));
        }
    } else {
        if (!config.isNil()) {
            // The product is a pair of item entry and amount. The amount may carry a fraction and
            // is cut to whole pieces; without an entry it counts as funds.
            const Value product = record_.get("produce").get(2);
            const int64_t entry = product.get(1).isNil() ? 1 : product.get(1).toInteger();
            const std::string amount = std::to_string(static_cast<int64_t>(std::floor(product.get(2).toNumber())));
            setLine("info1", entry == 1 ? "#orange#PRIZE_JINBI_33" + amount : GetSuCaiNameColorByEntryId(Value(entry)) + amount);
            setLine("info2", rateLine(config));
            setLine("info3", periodLine(config));
        }
        // Remembered before the timer starts, so that onTick rewrites the rate line only when the
        // occupation enters another hour.
        hourIndex_ = hourIndex();
        // Only occupied mines get a timer, since the texts of a monster's mine do not depend on
        // the clock.
        timer_ = Timer::getInstance()->setTimer(&MyRelicFrame::onTick, this, 1000);
        setLine("info4", buffLine());
    }
    if (ui::Control* title = mElemList["title"])
        title->setTitle(format(Localize_cns("MY_RELIC_TEXT10"), record_.get("areaID").toInteger(), record_.get("id").toInteger()));
    // Runs after the lines are written because the bars follow the width of their text. A bar
    // starts 10 to the left of its line, so the extra 20 leaves 10 on either side: a text 150 wide
    // gets a bar of 170.
    for (int i : {1, 2}) {
        auto* line = elem<ui::RichDisplayer>("info" + std::to_string(i));
        ui::Control* bar = mElemList["bar" + std::to_string(i)];
        if (line && bar) bar->setSize(line->layoutWidth() + 20, bar->height());
    }
}

// Rewrites what changes with time without asking for the record again; a change to the mine itself
// comes in through onOneRefresh.
void MyRelicFrame::onTick(double) {
    if (record_.isNil() || type_ == WndType::monster) return;
    // Cleared on its own, so the line stays blank and shows no old time when the settings are nil.
    setLine("info3", "");
    const Value config = settings();
    const int h = hourIndex();
    if (h != hourIndex_ && !config.isNil()) setLine("info2", rateLine(config));
    hourIndex_ = h;
    if (!config.isNil()) setLine("info3", periodLine(config));
    if (type_ == WndType::myself) {
        setLine("own_line", protectLine());
    } else {
        setLine("other_top", protectLine());
        paintFightBack(false);
    }
    setLine("info4", buffLine());
}

// ---- buttons

void MyRelicFrame::onClickDefend(const Value&) {
    if (auto* pop = WngMrg::getInstance()->getWindow<ChampionPopFrame>("ChampionPopFrame"))
        pop->setWndTypeAndShow(ChampionPopFrame::wndTypeConfig::relic);
}

// The checks run in a fixed order and the first that applies shows its tip and ends the click: no
// attempts left, mine protected, hero already holding a mine, mine locked. Protection and lock are
// judged by the record of the last refresh.
void MyRelicFrame::onClickAttack(const Value&) {
    RelicActivity* r = relicActivity();
    if (!r) return;
    MsgSystem* tips = MsgSystem::getInstance();
    const int64_t used = getSaveRecord(opSaveRecordKey::relicMineCount).toInteger(0);
    // FightCount is the full allowance and the save record counts the attempts used, so the click
    // is refused as soon as the two are equal.
    if (opRelicExploreConfig::FightCount - used <= 0) return tips->AddTagTips(Localize_cns("MY_RELIC_TEXT19"));
    if (!r->getRelicProtectStateByInfo(record_).first.isNil()) return tips->AddTagTips(Localize_cns("MY_RELIC_TEXT12"));
    if (!r->getMyRelic().isNil()) return tips->AddTagTips(Localize_cns("RELIC_TIPS13"));
    if (record_.get("lockState").toNumber() > 0) return tips->AddTagTips(Localize_cns("MY_RELIC_TEXT13"));
    // Attacking a member of the hero's own combat team needs a confirmation. The click ends with
    // the question, and DialogCallBack carries on from there.
    const Value owner = record_.get("playerInfo").get(1);
    if (type_ == WndType::other && !owner.isNil() && TeamSystem::getInstance()->checkPlayerIsCombatTeamByID(owner))
        return tips->ConfirmDialog(Localize_cns("REILC_TEAM_CONTENT16"), this);
    openAttack();
}

// Gives the two buttons of that question captions of their own.
void MyRelicFrame::DialogShowCallBack(ConfirmFrame* dialog, const Value&) {
    if (!dialog) return;
    dialog->setOkText(Localize_cns("CHAMPION_FIGHT"));
    dialog->setCancelText(Localize_cns("REILC_TEAM_CONTENT15"));
}

// Only a yes goes on to the attack; the checks in onClickAttack were passed before the question
// was put.
void MyRelicFrame::DialogCallBack(bool result, const Value&) {
    if (result) openAttack();
}

// Common end of the direct click and the confirmed one; the fight window receives the record as
// last read.
void MyRelicFrame::openAttack() {
    if (auto* fight = WngMrg::getInstance()->getWindow<RelicTeamFightFrame>("RelicTeamFightFrame"))
        fight->setRelicInfoAndShow(record_);
}

void MyRelicFrame::onClickPlayerInfo(const Value&) {
    if (ownerId_ > 0) UI_OpenPlayerInfoFrameByInfo(Value(ownerId_), 4);
    else MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAMION_PLAYER_OFFLINE"));
}

// Finds the slot from the fifth character of the clicked control's name and shows the queue paint
// stored for it. Names that are too short, digits outside the slots and slots without a queue are
// ignored.
void MyRelicFrame::onClickHead(const Value& args) {
    ui::Control* head = ui::controlOf(args["window"]);
    if (!head || head->name().size() < 5) return;
    const int i = head->name()[4] - '0';
    if (i < 1 || i > kSlots) return;
    const Value queue = slotQueue_[i - 1];
    if (!queue.isTable()) return;
    std::vector<int64_t> six(6, 0);
    // The queue counts from 1 and the vector from 0. Positions without an entry become 0, so the
    // viewer receives six values in any case.
    for (size_t k = 0; k < six.size(); ++k) six[k] = queue.get(static_cast<int64_t>(k + 1)).toInteger(0);
    if (auto* viewer = WngMrg::getInstance()->getWindow<PlayerDefenseQueueFrame>("PlayerDefenseQueueFrame"))
        viewer->setQueueInfoAndShow(six, slotForce_[i - 1]);
}

void MyRelicFrame::onClickLink(const Value& args) {
    // One digit, ";", digits, ";", digits, ";" and at least one more character.
    const std::string link = args.get("command").toString();
    size_t at = 0;
    // Takes up to the given number of digits and moves on past them; an empty result means there
    // was none. Nine digits are the limit for the percentage, so a tenth stands where the
    // semicolon is expected and the command is dropped.
    const auto digits = [&](size_t most) {
        const size_t from = at;
        while (at < link.size() && at - from < most && std::isdigit(static_cast<unsigned char>(link[at]))) ++at;
        return at > from ? link.substr(from, at - from) : std::string();
    };
    // Steps over a semicolon if one is next and tells whether it did.
    const auto semicolon = [&] { return at < link.size() && link[at] == ';' ? (++at, true) : false; };
    const std::string type = digits(1);
    if (type.empty() || !semicolon()) return;
    const std::string percent = digits(9);
    if (percent.empty() || !semicolon()) return;
    const std::string kind = digits(9);
    if (kind.empty() || !semicolon() || at >= link.size()) return;
    // Other link types are left alone. The conversion cannot fail here, as type is exactly one
    // digit.
    if (std::stoi(type) != channelOption::VOICE) return;
    const char* title = nullptr;
    const char* content = nullptr;
    // The kind written by buffLine picks the texts: 1 for the defence buff, 2 for the attack one.
    // A percentage of 20 is put into the content as 20%.
    if (kind == "1") title = "RELIC_BUFF_TIPS_1", content = "RELIC_BUFF_TIPS_2";
    else if (kind == "2") title = "RELIC_BUFF_TIPS_3", content = "RELIC_BUFF_TIPS_4";
    else return;
    if (auto* tip = WngMrg::getInstance()->getWindow<RelicBuffFrame>("RelicBuffFrame"))
        tip->showTips(1, Localize_cns(title), format(Localize_cns(content), percent + "%"));
}

}  // namespace rpg
