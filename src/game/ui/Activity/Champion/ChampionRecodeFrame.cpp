/*
 * Holds two windows: a list of past arena fights, and the card that opens from one of them to
 * replay it. The list copies its records from CampaignSystem, sorts them newest id first and fills
 * prebuilt rows; it draws once on show and again whenever layerCall asks for it by name. A tap on
 * a row's play button puts the winner first, hands both sides and the record's ids to the card,
 * and then shows it. The card draws from those stored values, and its replay button passes the ids
 * to GetFightVideo. Each window keeps its own map from head button names to player ids for opening
 * player cards.
 */
#include "game/ui/Activity/Champion/ChampionRecodeFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ShownText.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kRecodeListX = 20, kRecodeListY = 100, kRecodeListW = 600, kRecodeListH = 740;

// Used by both windows. Either control may be null, so a missing head or frame is skipped and the
// other one is still set.
void recodeShowHead(ui::Control* head, ui::Control* frame, const Value& side) {
    const auto [image, quality] = PetSystem::getInstance()->getPetIconImage(side.get("body").toInteger());
    if (head) head->setImage(image);
    if (frame) frame->setImage(quality);
}

// The caller decides what counts as known: the records list wants an id above 0, the replay card
// any id other than 0. Without it only the offline tip appears.
void recodeOpenCard(int64_t id, bool known) {
    if (!known) return MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAMION_PLAYER_OFFLINE"));
    UI_OpenPlayerInfoFrameByInfo(Value(id));
}
}  // namespace

// ---- the records window

WindowDesc ChampionRecodeFrame::describe() {
    using R = ChampionRecodeFrame;
    std::vector<ElemInfo> c = {{.index_type = T::ScrollWidget, .name = "recode_scroll", .x = kRecodeListX, .y = kRecodeListY,
                                .w = kRecodeListW, .h = kRecodeListH}};
    for (int i = 1; i <= recodeMaxNum; ++i) {
        const std::string row = rowName("row_", i);
        // The row is a plain window without a handler; only the head and the play button inside it
        // react to taps. Rows start hidden and are shown once a record fills them.
        c.push_back({.index_type = T::Window, .name = row, .parent = "recode_scroll", .x = 0,
                     .y = 5 + static_cast<float>(i - 1) * kRowPitch, .w = kRecodeListW, .h = kRowH, .scale_image = "tiaoDi2",
                     .visible = false, .overflow = true});
        c.push_back({.index_type = T::Label, .name = rowName("result_", i), .parent = row, .x = 15, .y = 25, .w = 70,
                     .h = 70, .touchPassThrough = true});
        c.push_back({.index_type = T::ImageBox, .name = rowName("head_bg_", i), .parent = row, .x = 100, .y = 10,
                     .w = 94, .h = 94, .touchPassThrough = true});
        // The head is a button laid 3 units inside its 94 wide frame. Its name is the key under
        // which refreshRecodeWindow stores the opponent's id.
        c.push_back({.index_type = T::Button, .name = rowName("head_", i), .parent = row, .x = 103, .y = 13, .w = 88,
                     .h = 88, .event_name = E::MouseUp, .fun_index = &R::onClickPlayerHead});
        c.push_back({.index_type = T::Label, .name = rowName("name_", i), .parent = row, .x = 210, .y = 20, .w = 220,
                     .h = 34, .title = "", .font = "ht_26_lc", .color = "white", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = rowName("level_", i), .parent = row, .x = 210, .y = 62, .w = 220,
                     .h = 30, .title = "", .font = "ht_22_lc", .color = "navajowhite", .touchPassThrough = true});
        // OnClickOpenPlayback works out the record from the number at the end of this name, so the
        // name has to keep the row's number.
        c.push_back({.index_type = T::Button, .name = rowName("play_", i), .parent = row, .x = 440, .y = 25, .w = 140,
                     .h = 64, .titleKey = "BUTTON_LOOK_AGAIN", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                     .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &R::OnClickOpenPlayback});
    }
    // The madeInCode names come from the template loaded in onLoad, where their texts and the
    // return handler are set.
    return {.path = "Activity/Champion/ChampionRecodeFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title"}};
}

void ChampionRecodeFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("CHAMPION_RECODE_DLG_TITLE"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    // The template's controls can be used right away, whereas the rows described above exist only
    // after createControls.
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &ChampionRecodeFrame::OnClickClose, this);
    createControls();
    // hideWnd goes to the slides, and OnClickClose leaves through slides_.out() rather than hiding
    // the window directly.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void ChampionRecodeFrame::onUnLoad() {
    slides_.release();
    // The map is dropped with the controls it names; records_ stays and is rebuilt by the next
    // refresh.
    controlDataTable.clear();
}

void ChampionRecodeFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // Asks for fresh records, then draws those CampaignSystem holds now, so the window need not
    // wait. No event is registered here for the answer; a later redraw comes in through layerCall.
    sendBareRequest(opCodes::C2G_FIGHT_CHAMPION_RECORD);
    refreshRecodeWindow();
}

void ChampionRecodeFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// Lets other code ask for a redraw by operation name, without a direct call to this class. Names
// it does not handle go on to BaseWnd.
Value ChampionRecodeFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "refreshRecodeWindow") {
        refreshRecodeWindow();
        return Value(true);
    }
    return BaseWnd::layerCall(operation, args);
}

void ChampionRecodeFrame::refreshRecodeWindow() {
    // The records are copied before the load check, so they are current even when there are no
    // controls to draw into.
    records_.clear();
    const Value list = CampaignSystem::getInstance()->getChampionRecord();
    if (list.isTable())
        for (size_t i = 1; i <= list.len(); ++i) records_.push_back(list.get(static_cast<int64_t>(i)));
    // Sorts by id, largest first, so the record with the highest id takes row 1. This order is
    // also what the play buttons' numbers refer to.
    std::ranges::stable_sort(records_, std::ranges::greater{}, [](const Value& r) { return r.get("id").toInteger(); });
    if (!mbLoad) return;
    controlDataTable.clear();
    // Clears the rows of the previous draw, since a shorter list would otherwise leave old fights
    // standing below the new ones.
    for (int i = 1; i <= recodeMaxNum; ++i)
        if (ui::Control* row = mElemList[rowName("row_", i)]) row->setVisible(false);
    if (auto* area = elem<ui::ScrollArea>("recode_scroll"))
        area->setContentSize(kRecodeListW, static_cast<float>(records_.size()) * kRowPitch + 5);
    // Draws no more rows than describe built, and no more than there are records.
    const int shown = std::min(recodeMaxNum, static_cast<int>(records_.size()));
    for (int i = 1; i <= shown; ++i) {
        const Value& r = records_[static_cast<size_t>(i - 1)];
        // The row describes the opponent only; the player's own side, selfInfo, is needed later
        // for the replay card.
        const Value enemy = r.get("playerInfo");
        if (ui::Control* row = mElemList[rowName("row_", i)]) row->setVisible(true);
        // Only a result of 1 counts as a win; any other value shows the other image.
        // OnClickOpenPlayback uses the same test.
        if (ui::Control* c = mElemList[rowName("result_", i)]) c->setImage(r.get("result").toInteger() == 1 ? "sheng" : "bai");
        if (ui::Control* c = mElemList[rowName("level_", i)]) c->setTitle("Lv." + std::to_string(enemy.get("level").toInteger()));
        if (ui::Control* c = mElemList[rowName("name_", i)]) c->setTitle(enemy.get("name").toString());
        recodeShowHead(mElemList[rowName("head_", i)], mElemList[rowName("head_bg_", i)], enemy);
        controlDataTable[rowName("head_", i)] = enemy.get("id").toInteger();
    }
}

void ChampionRecodeFrame::onClickPlayerHead(const Value& args) {
    ui::Control* head = ui::controlOf(args["window"]);
    if (!head) return;
    const auto it = controlDataTable.find(head->name());
    // Finds the opponent by the name of the tapped head. A head with no entry does nothing, while
    // an id of 0 or below leads to the offline tip.
    if (it != controlDataTable.end()) recodeOpenCard(it->second, it->second > 0);
}

void ChampionRecodeFrame::OnClickOpenPlayback(const Value& args) {
    ui::Control* btn = ui::controlOf(args["window"]);
    if (!btn) return;
    // The prefix must match the play button names made in describe, as the row number is whatever
    // follows it.
    const int n = ui_util::RowOfName(btn->name(), "recode_play_");
    // Checks the number against the rows and against the records held now, because n - 1 is used
    // as an index just below.
    if (n < 1 || n > recodeMaxNum || n > static_cast<int>(records_.size())) return;
    const Value& r = records_[static_cast<size_t>(n - 1)];
    // The card has a fixed winner's badge on side 1 and a loser's on side 2, so the sides are
    // ordered to fit. With a result of 0, playerInfo goes first and selfInfo second.
    const bool won = r.get("result").toInteger() == 1;
    const Value sides = won ? Value::list({r.get("selfInfo"), r.get("playerInfo")})
                            : Value::list({r.get("playerInfo"), r.get("selfInfo")});
    if (auto* card = WngMrg::getInstance()->getWindow<ChampionPlaybackFrame>("ChampionPlaybackFrame")) {
        // The data has to be set before showWnd, because the card draws itself in onShow and
        // setPlayerInfo does not redraw.
        card->setPlayerInfo(r.get("result"), sides, r.get("id"), r.get("ownerID"));
        card->showWnd();
    }
}

void ChampionRecodeFrame::OnClickClose(const Value&) {
    slides_.out();
}

// ---- the replay card

WindowDesc ChampionPlaybackFrame::describe() {
    using P = ChampionPlaybackFrame;
    std::vector<ElemInfo> c;
    for (int s = 1; s <= 2; ++s) {
        const std::string side = "side_" + std::to_string(s);
        // The plates leave room for the VS image between them: the first ends at 90 + 170 = 260,
        // the image runs from 262 to 328, and the second plate starts at 330.
        const float y = s == 1 ? 90 : 330;
        c.push_back({.index_type = T::Label, .name = side, .x = 30, .y = y, .w = kW - 60, .h = 170, .scale_image = "tiaoDi2"});
        // The badge depends on the side alone and is never changed when drawing, which is why
        // list_ must hold the winner first.
        c.push_back({.index_type = T::Label, .name = side + "_badge", .parent = side, .x = 15, .y = 45, .w = 80, .h = 80,
                     .image = s == 1 ? "sheng" : "bai"});
        c.push_back({.index_type = T::ImageBox, .name = side + "_head_bg", .parent = side, .x = 110, .y = 35, .w = 100,
                     .h = 100, .touchPassThrough = true});
        c.push_back({.index_type = T::Button, .name = side + "_head", .parent = side, .x = 113, .y = 38, .w = 94, .h = 94,
                     .event_name = E::MouseUp, .fun_index = &P::onClickPlayerHead});
        c.push_back({.index_type = T::Label, .name = side + "_name", .parent = side, .x = 230, .y = 25, .w = 300, .h = 34,
                     .title = "", .font = "ht_26_lc", .color = "white"});
        c.push_back({.index_type = T::Label, .name = side + "_level", .parent = side, .x = 230, .y = 68, .w = 300, .h = 30,
                     .title = "", .font = "ht_22_lc", .color = "navajowhite"});
        c.push_back({.index_type = T::Label, .name = side + "_force", .parent = side, .x = 230, .y = 108, .w = 300, .h = 30,
                     .title = "", .font = "ht_22_lc", .color = "gold"});
    }
    c.push_back({.index_type = T::Label, .name = "vs", .x = kW / 2 - 50, .y = 262, .w = 100, .h = 66, .image = "VS"});
    c.push_back({.index_type = T::Button, .name = "play_again_btn", .x = 80, .y = 515, .w = 190, .h = 64,
                 .titleKey = "BUTTON_LOOK_AGAIN", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &P::onClickPlayAgain});
    // Mirrors the replay button: its right edge lies at kW - 270 + 190 = kW - 80, as far from the
    // edge as the other button's left side at 80.
    c.push_back({.index_type = T::Button, .name = "return_btn", .x = kW - 270, .y = 515, .w = 190, .h = 64,
                 .titleKey = "RETURN_TITLE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &P::OnClickClose});
    return {.path = "Activity/Champion/ChampionPlaybackFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

void ChampionPlaybackFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kW, kH);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    // The card uses neither the template's close button nor its title plate; it closes by its own
    // return button or by the ModalScreen event.
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* plate = mElemList["title_bg"]) plate->setVisible(false);
    createControls();
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &ChampionPlaybackFrame::onDoModalScreen, this);
}

void ChampionPlaybackFrame::onUnLoad() { controlDataTable.clear(); }

// This card has no slides, so it sets the modal state and visibility of its root frame itself.
void ChampionPlaybackFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    refreshPlaybackWindow();
}

void ChampionPlaybackFrame::onHide() {
    // The root frame may be gone when the card is hidden. Modal is switched off together with
    // visibility, undoing what onShow set.
    if (mRootFrame) mRootFrame->setModal(false), mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// Only stores the values; they become visible with the next show. The list holds two sides,
// counted from 1, with the winner first.
void ChampionPlaybackFrame::setPlayerInfo(const Value& result, const Value& list, const Value& id, const Value& onwerID) {
    result_ = result, list_ = list, id_ = id, ownerId_ = onwerID;
}

void ChampionPlaybackFrame::refreshPlaybackWindow() {
    controlDataTable.clear();
    for (int s = 1; s <= 2; ++s) {
        const std::string side = "side_" + std::to_string(s);
        // Without a list both sides get a nil info, so the texts are still set anew and nothing
        // from an earlier fight stays on the card.
        const Value info = list_.isTable() ? list_.get(s) : Value();
        if (ui::Control* c = mElemList[side + "_level"]) c->setTitle("Lv." + std::to_string(info.get("level").toInteger()));
        if (ui::Control* c = mElemList[side + "_name"]) c->setTitle(ShownText(info.get("name")));
        if (ui::Control* c = mElemList[side + "_force"])
            c->setTitle(Localize_cns("CHAMPION_TEXT_ZHANLI") + ": " + std::to_string(info.get("force").toInteger()));
        recodeShowHead(mElemList[side + "_head"], mElemList[side + "_head_bg"], info);
        // The id is stored even when it is 0; the tap handler then answers with the offline tip.
        controlDataTable[side + "_head"] = info.get("id").toInteger();
    }
}

void ChampionPlaybackFrame::onClickPlayerHead(const Value& args) {
    ui::Control* head = ui::controlOf(args["window"]);
    if (!head) return;
    const auto it = controlDataTable.find(head->name());
    if (it != controlDataTable.end()) recodeOpenCard(it->second, it->second != 0);
}

// Uses the record id and owner id kept by setPlayerInfo, so it replays the fight the card was last
// given.
void ChampionPlaybackFrame::onClickPlayAgain(const Value&) { GetFightVideo(id_, ownerId_); }
void ChampionPlaybackFrame::OnClickClose(const Value&) { hideWnd(); }
// The ModalScreen event closes the card just as the return button does, at once and without a
// slide.
void ChampionPlaybackFrame::onDoModalScreen(const Value&) { hideWnd(); }

}  // namespace rpg
