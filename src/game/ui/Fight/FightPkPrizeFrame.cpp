/*
 * Presents the outcome of a PK battle as two facing columns, the player's on the left and the
 * opponent's on the right. Win and loss events both end in onResult, which keeps the record and
 * its continuation and, for that fight type, shows the window or refills it. A refresh sets the
 * title and marks, then heads and names, then clears the reward rows and lets the fillers write
 * them. Layout and refresh build control names from the same side prefix and row number, so the
 * two must change together. Closing hands control back through the stored continuation.
 */
#include "game/ui/Fight/FightPkPrizeFrame.h"

#include <algorithm>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {

using Row = FightPkPrizeFrame::Row;
using Rows = std::vector<Row>;

// Rows are 54 high and 60 apart: row 1 at 195, row 2 at 255. The status row at 375 is where a
// fourth row would fall, so a kRows above 3 would overlap it.
constexpr float kSideW = 280, kSideH = 480, kSideY = 95;
constexpr float kRowY = 195, kRowStep = 60, kStatusY = 375;
const char* const kMine = "left";
const char* const kTheirs = "right";
const char* const kGain = "lime";
const char* const kLoss = "red";

// color is the text colour for the side that gains the fragment; the losing side is written in
// kLoss.
struct Fragment {
    int64_t entry;
    const char* icon;
    const char* color;
};
constexpr Fragment kFragments[] = {
    {40002, "suiPian_lv", "lime"},
    {40019, "suiPian_lan", "cyan"},
    {40020, "suiPian_jin", "navajowhite"},
};

struct FieldStatus {
    int bit;
    const char* icon;
    const char* textKey;
};
// The order is a priority: getStarusIcon stops at the first match, so a status with the first and
// third bits set shows TB_eRen only.
constexpr FieldStatus kStatuses[] = {
    {opStatusType::STATUS_TYPE_EREN, "TB_eRen", "HUNDUNSHIJIE43"},
    {opStatusType::STATUS_TYPE_BAOTU, "TB_baoTu", "HUNDUNSHIJIE44"},
    {opStatusType::STATUS_TYPE_MOTOU, "TB_moTou", "HUNDUNSHIJIE45"},
};

// Null for anything but a number found in the table, which fillFieldRows takes as no fragment row.
// The pointer leads into the static table, so it stays valid.
const Fragment* fragmentOf(const Value& entry) {
    if (!entry.isNumber()) return nullptr;
    for (const Fragment& f : kFragments)
        if (f.entry == entry.toInteger()) return &f;
    return nullptr;
}

std::string named(const std::string& side, const std::string& part) { return side + "_" + part; }
std::string rowName(const std::string& side, int index, const char* part) {
    return side + "_row" + std::to_string(index) + "_" + part;
}

// One side of the result: mark, head, name and level, the reward rows and the status row.
void addSide(std::vector<ElemInfo>& c, const std::string& side, float x) {
    using T = ui::ControlType;
    c.push_back({.index_type = T::Label, .name = side, .parent = "panel", .x = x, .y = kSideY, .w = kSideW,
                 .h = kSideH, .scale_image = "abcdefgTips02"});
    c.push_back({.index_type = T::Label, .name = named(side, "mark"), .parent = side, .x = 10, .y = 10, .w = 70,
                 .h = 70, .image = "sheng"});
    c.push_back({.index_type = T::Label, .name = named(side, "frame"), .parent = side, .x = (kSideW - 100) / 2,
                 .y = 15, .w = 100, .h = 100, .image = "kuang_1"});
    c.push_back({.index_type = T::Label, .name = named(side, "head"), .parent = named(side, "frame"), .x = 0, .y = 0,
                 .w = 100, .h = 100, .image = "pet_player"});
    c.push_back({.index_type = T::Label, .name = named(side, "name"), .parent = side, .x = 10, .y = 120,
                 .w = kSideW - 20, .h = 34, .font = "ht_24_cc_stroke_ublack", .color = "white"});
    c.push_back({.index_type = T::Label, .name = named(side, "level"), .parent = side, .x = 10, .y = 154,
                 .w = kSideW - 20, .h = 30, .font = "ht_20_cc_stroke_ublack", .color = "white"});
    // Icon and text are children of the background, so its visibility alone switches the whole
    // row; it starts hidden.
    auto addRow = [&](const std::string& bg, const std::string& icon, const std::string& text, float y) {
        c.push_back({.index_type = T::Label, .name = bg, .parent = side, .x = 20, .y = y, .w = kSideW - 40, .h = 54,
                     .scale_image = "tongYong_tipsbg", .visible = false});
        c.push_back({.index_type = T::Label, .name = icon, .parent = bg, .x = 10, .y = 2, .w = 50, .h = 50,
                     .image = "TB_lingPai"});
        c.push_back({.index_type = T::Label, .name = text, .parent = bg, .x = 70, .y = 0, .w = kSideW - 120, .h = 54,
                     .font = "ht_24_lc_stroke_ublack", .color = "white"});
    };
    for (int i = 1; i <= FightPkPrizeFrame::kRows; ++i)
        addRow(rowName(side, i, "bg"), rowName(side, i, "icon"), rowName(side, i, "text"),
               kRowY + static_cast<float>(i - 1) * kRowStep);
    addRow(named(side, "status_bg"), named(side, "status_icon"), named(side, "status_text"), kStatusY);
}

}  // namespace

WindowDesc FightPkPrizeFrame::describe() {
    using T = ui::ControlType;
    std::vector<ElemInfo> c;
    c.push_back({.index_type = T::Label, .name = "titleImage", .parent = "panel", .x = (kPanelW - 260) / 2, .y = 5,
                 .w = 260, .h = 85, .image = "shengLi"});
    addSide(c, kMine, 20);
    addSide(c, kTheirs, kPanelW - 20 - kSideW);
    c.push_back({.index_type = T::Label, .name = "vs", .parent = "panel", .x = (kPanelW - 80) / 2, .y = 145, .w = 80,
                 .h = 80, .image = "VS"});
    c.push_back({.index_type = T::Button, .name = "playerInfo", .parent = kTheirs, .x = (kSideW - 150) / 2,
                 .y = kSideH - 50, .w = 150, .h = 44, .titleKey = "HUNDUNSHIJIE47", .font = "ht_20_cc_stroke_ublack",
                 .color = "white", .image = "anNiu7", .event_name = ui::UiEvent::MouseUp,
                 .fun_index = &FightPkPrizeFrame::onOpenPlayerInfo});
    return {
        .path = "Fight/FightPkPrizeFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = std::move(c),
        .madeInCode = {"panel"},
    };
}

// ---- life

void FightPkPrizeFrame::init(Args&) { listen(true); }

void FightPkPrizeFrame::destory() { listen(false); }

void FightPkPrizeFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One image name answers for its whole file: if it is known, the file is not loaded again.
    if (!ui.images().has("shengLi")) ui.images().loadFile("ui/fight_pk.xml");
    if (!ui.images().has("TB_lingPai")) ui.images().loadFile("ui/character.xml");
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setModal(true);
    // The panel has to exist before createControls, since controls in describe() name it as their
    // parent.
    ui_util::CreateElem({{.index_type = ui::ControlType::Window, .name = "panel", .w = kPanelW, .h = kPanelH}},
                        mRootFrame, mElemList, this);
    ui::Control* panel = mElemList["panel"];
    ElemList dressed = ui_util::SetLookAndFeelWindow("Wnd/template13", panel, kPanelW, kPanelH);
    // The template's controls are copied into mElemList under their own names, which is how
    // "return" and "return_title" are found below.
    for (const std::string& name : dressed.names()) mElemList.set(name, dressed[name]);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &FightPkPrizeFrame::onClose, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
}

// Unloading keeps the event registrations, so a later result can still bring the window up;
// destory is what drops them.
void FightPkPrizeFrame::onUnLoad() {}

void FightPkPrizeFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    onRefresh();
}

void FightPkPrizeFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void FightPkPrizeFrame::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        RegisterEvent(EventDefine::COMBAT_FIGHT_WIN, &FightPkPrizeFrame::PkWin, this);
        RegisterEvent(EventDefine::COMBAT_FIGHT_LOST, &FightPkPrizeFrame::PkLost, this);
    } else {
        UnRegisterEvent(EventDefine::COMBAT_FIGHT_WIN, &FightPkPrizeFrame::PkWin, this);
        UnRegisterEvent(EventDefine::COMBAT_FIGHT_LOST, &FightPkPrizeFrame::PkLost, this);
    }
}

// ---- handlers

void FightPkPrizeFrame::PkWin(const Value& args) { onResult(args, true); }
void FightPkPrizeFrame::PkLost(const Value& args) { onResult(args, false); }

void FightPkPrizeFrame::onResult(const Value& args, bool won) {
    param = args.get("param");
    callBack = args.get("callBack");
    obj = args.get("obj");
    if (param.get("fightType").toInteger(-1) != opFightType::FIGHT_TYPE_PK) return;
    showType = won;
    if (isVisible()) onRefresh();
    else showWnd();
}

void FightPkPrizeFrame::onClose(const Value&) {
    // The continuation is the battle logic's; it runs once, and never for an owner that is gone.
    Value fn = std::move(callBack);
    // The members are emptied before the continuation is called, so a second close finds nothing
    // to call, and a result stored during the call is not wiped afterwards.
    Value owner = std::move(obj);
    callBack = obj = Value();
    hideWnd();
    if (fn.isFunction() && owner.object()) fn({owner});
}

void FightPkPrizeFrame::onOpenPlayerInfo(const Value&) {
    Value target = param.get("commonList").get("target");
    // The lookup goes by the opponent's name, entry 2 of target, so it needs a target record.
    if (!target.isTable()) return;
    UI_OpenPlayerInfoFrameByInfo(target.get(2).toString(), 3);
}

// ---- refreshes

std::pair<std::string, std::string> FightPkPrizeFrame::getStarusIcon(int64_t status) {
    for (const FieldStatus& s : kStatuses)
        if (status & s.bit) return {s.icon, s.textKey};
    return {};
}

void FightPkPrizeFrame::onRefresh() {
    if (ui::Control* title = mElemList["titleImage"]) title->setImage(showType ? "shengLi" : "shiBai");
    if (ui::Control* mark = mElemList[named(kMine, "mark")]) mark->setImage(showType ? "sheng" : "bai");
    if (ui::Control* mark = mElemList[named(kTheirs, "mark")]) mark->setImage(showType ? "bai" : "sheng");
    onRefreshItem();
}

void FightPkPrizeFrame::setSide(const std::string& side, const Value& look, const std::string& name,
                                const Value& level) {
    // The look number picks both the head and the frame around it.
    auto [icon, frame] = PetSystem::getInstance()->getPetIconImage(look.toInteger());
    if (ui::Control* c = mElemList[named(side, "head")]) c->setImage(icon);
    if (ui::Control* c = mElemList[named(side, "frame")]) c->setImage(frame);
    if (ui::Control* c = mElemList[named(side, "name")]) c->setTitle(name);
    if (ui::Control* c = mElemList[named(side, "level")]) c->setTitle("Lv" + std::to_string(level.toInteger()));
}

void FightPkPrizeFrame::onRefreshItem() {
    const Value hero = GetHeroPropertyInfo();
    setSide(kMine, hero.get("body"), hero.get("name").toString(), hero.get("level"));

    const Value common = param.get("commonList");
    // target is read by position: 1 is the look, 2 the name, 3 the level and 4 the id that
    // fillLightTemple uses.
    const Value target = common.get("target");
    ui::Control* info = mElemList["playerInfo"];
    if (target.isTable()) {
        setSide(kTheirs, target.get(1), target.get(2).toString(), target.get(3));
        if (info) info->setVisible(true);
    } else {
        if (info) info->setVisible(false);
        // Without a target record, a test play in progress fills the right side from the PK robot.
        // The info button stays hidden, since it needs that record.
        auto* trial = GetActivityAs<TestBrokenHistoryActivity>(ActivityDefine::TestBrokenHistory);
        if (trial && trial->GetIsTestPaly()) {
            const Value robot = GetPkRobot();
            setSide(kTheirs, robot.get("body"), robot.get("name").toString(), robot.get("level"));
        }
    }

    // All rows of both sides are hidden first, because the fillers may return early or only switch
    // rows on. Without this, rows of the previous result would stay on screen when a visible
    // window is refilled.
    for (const char* side : {kMine, kTheirs}) {
        showRows(side, 0);
        if (ui::Control* c = mElemList[named(side, "status_bg")]) c->setVisible(false);
    }
    if (fillLightTemple(common)) return;
    // The order matters: the field rows are written second, from row 1 on, over those of the camp
    // war. With coins in row 1 and points in row 2, a ticket alone replaces the coins and leaves
    // the points.
    fillCampWar(common);
    fillFieldRows(common);
}

// Writes the content only; the row stays hidden until its background is switched on. index counts
// from 1.
void FightPkPrizeFrame::setRow(const std::string& side, int index, const Row& row) {
    if (ui::Control* c = mElemList[rowName(side, index, "icon")]) c->setImage(row.icon);
    if (ui::Control* c = mElemList[rowName(side, index, "text")]) {
        c->setTitle(row.text);
        c->setTitleColor(ui::colorByName(row.color));
    }
}

// Shows rows 1 to count and hides the rest, so a count of 0 clears the side.
void FightPkPrizeFrame::showRows(const std::string& side, int count) {
    for (int i = 1; i <= kRows; ++i)
        if (ui::Control* c = mElemList[rowName(side, i, "bg")]) c->setVisible(i <= count);
}

void FightPkPrizeFrame::setStatus(const std::string& side, int64_t status) {
    auto [icon, key] = getStarusIcon(status);
    if (icon.empty()) return;
    if (ui::Control* c = mElemList[named(side, "status_icon")]) c->setImage(icon);
    if (ui::Control* c = mElemList[named(side, "status_text")]) c->setTitle(Localize_cns(key));
    if (ui::Control* c = mElemList[named(side, "status_bg")]) c->setVisible(true);
}

// Statue pieces while the light temple runs: true when the temple took the rows (shown or not).
bool FightPkPrizeFrame::fillLightTemple(const Value& common) {
    auto* temple = GetActivityAs<LightTempleActivity>(ActivityDefine::LightTemple);
    if (!temple || !temple->isStart()) return false;
    Rows mine, theirs;
    // Takes signed amounts, written in lime above zero and in red otherwise. Each call adds one
    // row to both lists, so the same piece stands at the same height on either side.
    auto add = [&](const char* icon, int64_t own, int64_t other) {
        auto text = [](int64_t n) { return std::to_string(n); };
        mine.push_back({icon, text(own), own > 0 ? kGain : kLoss});
        theirs.push_back({icon, text(other), other > 0 ? kGain : kLoss});
    };
    const char* const icons[] = {"shenxiang_b_2", "shenxiang_a_2"};
    const Value piece = common.get("piece");
    if (piece.isTable()) {
        const Value counts[] = {piece.get("bigCount"), piece.get("smallCount")};
        // These counts are signed from the player's view, so showType is not consulted: a bigCount
        // of -2 gives "-2" in red on the left and "2" in lime on the right. A zero count adds no
        // row.
        for (int i = 0; i < 2; ++i) {
            const int64_t n = counts[i].toInteger();
            if (n != 0) add(icons[i], n, -n);
        }
    } else {
        const Value target = common.get("target");
        // Without a piece table the amounts come from the temple's buff info for the losing side:
        // the opponent after a win, the player after a loss. If none is found, the rows stay
        // hidden and the other fillers are still skipped.
        const Value holder = showType ? (target.isTable() ? target.get(4) : Value()) : GetHeroPropertyInfo().get("id");
        const Value held = holder.isNil() ? Value() : temple->getBuffInfoByID(holder);
        if (!held.isTable()) return true;
        for (int i = 0; i < 2; ++i) {
            const int64_t n = held.get(i + 1).toInteger();
            // Here the amounts are positive and the outcome supplies the sign: 3 after a loss
            // gives "-3" on the left and "3" on the right.
            if (n > 0) showType ? add(icons[i], n, -n) : add(icons[i], -n, n);
        }
    }
    auto fill = [this](const std::string& side, const Rows& rows) {
        const int count = std::min<int>(static_cast<int>(rows.size()), kRows);
        for (int i = 0; i < count; ++i) setRow(side, i + 1, rows[static_cast<size_t>(i)]);
        showRows(side, count);
    };
    fill(kMine, mine);
    fill(kTheirs, theirs);
    return true;
}

// Coins and camp points of each side while the camp war runs.
void FightPkPrizeFrame::fillCampWar(const Value& common) {
    auto* war = GetActivityAs<CampWarActivity>(ActivityDefine::CampWar);
    const Value prize = common.get("prize");
    if (!war || !war->isStart() || !prize.isTable()) return;
    // prize is a flat list: the player's points and coins at 1 and 2, the opponent's at 3 and 4.
    // first is the index of the points.
    auto side = [&](const std::string& name, int first) {
        int n = 0;
        const int64_t points = prize.get(first).toInteger(), coins = prize.get(first + 1).toInteger();
        // n grows only for amounts above zero, so no gap is left: with 0 coins and 5 points, the
        // points take row 1.
        if (coins > 0) setRow(name, ++n, {"jinBi_da", std::to_string(coins), kGain});
        if (points > 0) setRow(name, ++n, {"icon_zy_jifen_1", std::to_string(points), kGain});
        showRows(name, n);
    };
    side(kMine, 1);
    side(kTheirs, 3);
}

// Fragments, field statuses and tokens, from the first row on.
void FightPkPrizeFrame::fillFieldRows(const Value& common) {
    auto* team = TeamSystem::getInstance();
    const bool ownStatus = !team->isHaveTeam() || team->isCaptain();
    // A team member who is not captain passes 0, which matches no status bit, so the left status
    // row stays hidden. The opponent's status has no such condition.
    setStatus(kMine, ownStatus ? common.get("status").toInteger() : 0);
    setStatus(kTheirs, common.get("targetStatus").toInteger());

    int n = 0;
    const Value piece = common.get("piece");
    // piece is read by position here, 1 the entry and 2 the count, whereas the light temple reads
    // it by name.
    if (const Fragment* kind = fragmentOf(piece.get(1))) {
        n = 1;
        // The count carries its own sign: a win with 4 reads "4" on the left and "-4" on the
        // right, a loss with -4 reads "-4" and "4".
        const int64_t count = piece.get(2).toInteger();
        if (showType) {
            setRow(kMine, 1, {kind->icon, std::to_string(count), kind->color});
            setRow(kTheirs, 1, {kind->icon, "-" + std::to_string(count), kLoss});
        } else {
            setRow(kMine, 1, {kind->icon, std::to_string(count), kLoss});
            setRow(kTheirs, 1, {kind->icon, std::to_string(-count), kind->color});
        }
    }
    const Value ticket = common.get("ticket");
    if (!ticket.isNil()) {
        ++n;
        // Only the sign of the ticket counts, not its size: 3 gives "1" on the left and "-1" on
        // the right, and zero falls on the losing side. The token takes row 2 after a fragment,
        // otherwise row 1.
        const bool gained = ticket.toInteger() > 0;
        setRow(kMine, n, {"TB_lingPai", gained ? "1" : "-1", gained ? kGain : kLoss});
        setRow(kTheirs, n, {"TB_lingPai", gained ? "-1" : "1", gained ? kLoss : kGain});
    }
    // Rows past n keep what the camp war put there.
    for (const char* side : {kMine, kTheirs})
        for (int i = 1; i <= n; ++i)
            if (ui::Control* c = mElemList[rowName(side, i, "bg")]) c->setVisible(true);
}

}  // namespace rpg
