/*
 * Lists the rooms of one area and takes the player from a tap on a room to the request that enters
 * it. The caller gives the area through setData before showing the window, as onShow reads the
 * card at once to ask for the rooms or, in the single-room area, to enter directly. _onEnter saves
 * the target and asks for the entry test; the answer comes back as an event to _OnSure, which
 * chooses between the lone and the team path. Robber_Enter then makes the last checks and
 * Robber_start sends the request. The fields set on the way outlive hideWnd, which the team path
 * relies on.
 */
#include "game/ui/Activity/BrokenHistory/BrokenHistroyActivityListFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/messages/ChaosWorldMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/BrokenHistory/BrokenDieTiemFrame.h"
#include "game/ui/Activity/BrokenHistory/ChaosEntryChecks.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"

namespace rpg {

using chaos_entry::field;
using chaos_entry::team;
using chaos_entry::trailingNumber;

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;


// Tested from the top down, so the order of the lines sets the bands: 100 and more, 80 to 99, and
// below 80.
const char* bandKey(int64_t effect) {
    if (effect >= 100) return "LABEL_HUNDUNSHIJIE5";
    if (effect >= 80) return "LABEL_HUNDUNSHIJIE6";
    return "LABEL_HUNDUNSHIJIE7";
}

// Only the first area of the list counts here; the others in it still go through the room list.
bool isSingleRoomArea(const Value& areaId) { return areaId.toInteger() == NOT_AUTOFIGHT_BROKEN.front(); }

ElemInfo roomHintLine(const char* icon, const char* text, const char* key, float y) {
    (void)icon;
    return {.index_type = T::Label, .name = text, .x = 60, .y = y, .w = 560, .h = 30, .titleKey = key,
            .font = "ht_20_lc", .color = "navajowhite"};
}
}  // namespace

WindowDesc BrokenHistroyActivityListFrame::describe() {
    return {
        .path = "Activity/BrokenHistory/BrokenHistroyActivityListFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "hintIcon1", .x = 25, .y = 90, .w = 30, .h = 30, .image = "tiShiTuBiao"},
            roomHintLine("hintIcon1", "hintText1", "LABEL_HUNDUNSHIJIE1", 90),
            {.index_type = T::Label, .name = "hintIcon2", .x = 25, .y = 125, .w = 30, .h = 30, .image = "tiShiTuBiao"},
            roomHintLine("hintIcon2", "hintText2", "LABEL_HUNDUNSHIJIE2", 125),
            {.index_type = T::ScrollWidget, .name = "roomScroll", .x = kListX, .y = kListY, .w = kListW, .h = kListH},
        },
    };
}

// ---- life

void BrokenHistroyActivityListFrame::onLoad() {
    // The template fills mElemList, so it must come before the lookups of its title and return
    // button.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("HUNDUN_DUOLUOZHAOZE"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &BrokenHistroyActivityListFrame::onReturn, this);
    createControls();
    // The row controls belong to this load of the frame, so a new load has to make them again from
    // row 1.
    rowsMade_ = 0;
}

void BrokenHistroyActivityListFrame::onUnLoad() { rowsMade_ = 0; }

void BrokenHistroyActivityListFrame::onShow() {
    BaseWnd::onShow();
    // The handlers are in place before anything is asked below, so that an answer finds its
    // listener.
    RegisterEvent(EventDefine::BROKENHISTROY_RECV_ROOMLIST, &BrokenHistroyActivityListFrame::recvRoomList, this);
    RegisterEvent(EventDefine::ROBBER_TEST_ENTER, &BrokenHistroyActivityListFrame::_OnSure, this);
    RegisterEvent(EventDefine::ROBBER_ENTER, &BrokenHistroyActivityListFrame::onFieldEntered, this);
    RegisterEvent(EventDefine::UI_SHOW, &BrokenHistroyActivityListFrame::onUiShow, this);
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // With one room there is nothing to choose: room 1 is entered at once and no list is asked
    // for.
    if (isSingleRoomArea(card.get("id"))) {
        if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("HUNDUN_DUOLUOZHAOZE"));
        _onEnter(1);
        return;
    }
    sendRobberQueryCopymap(card.get("id").toInteger(), 1);
}

void BrokenHistroyActivityListFrame::onHide() {
    UnRegisterEvent(EventDefine::BROKENHISTROY_RECV_ROOMLIST, &BrokenHistroyActivityListFrame::recvRoomList, this);
    UnRegisterEvent(EventDefine::ROBBER_TEST_ENTER, &BrokenHistroyActivityListFrame::_OnSure, this);
    UnRegisterEvent(EventDefine::ROBBER_ENTER, &BrokenHistroyActivityListFrame::onFieldEntered, this);
    UnRegisterEvent(EventDefine::UI_SHOW, &BrokenHistroyActivityListFrame::onUiShow, this);
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

// ---- operations

void BrokenHistroyActivityListFrame::setData(const Value& c, int tab, int64_t low, int64_t high, int way) {
    // Leaves index and roomNum alone. index gets its value in setConfigByTeamInfo and roomNum in
    // _onEnter.
    card = c;
    menuIndex = tab;
    level = low;
    UPlevel = high;
    enterWay = way;
}

// ---- the rooms

void BrokenHistroyActivityListFrame::recvRoomList(const Value& args) {
    const Value list = args.get("roomList");
    roomList = Value::table();
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value room = list.get(static_cast<int64_t>(i));
        // An entry that is not a table is kept as an empty one, because the place in the list is
        // the room's number. If it were skipped as the second of three, the third room would show
        // and be entered as room 2.
        roomList.push(room.isTable() ? room : Value::table());
    }
    onRefresh();
}

// Places row n at (n - 1) * 120, so row 3 starts at 240. The number ends the name of each control:
// onRefresh finds them by it, and onEnter reads the room back from it, "room_enter3" giving 3.
void BrokenHistroyActivityListFrame::makeRow(int n) {
    const std::string row = rowName(n);
    const std::string tag = std::to_string(n);
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = "roomScroll", .x = 0,
         .y = static_cast<float>(n - 1) * kRowPitch, .w = kListW, .h = kRowH, .scale_image = "wuPinhengTiao"},
        {.index_type = T::ImageBox, .name = "room_num" + tag, .parent = row, .x = 20, .y = 30, .w = 90, .h = 50,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "room_people" + tag, .parent = row, .x = 130, .y = 15, .w = 250, .h = 36,
         .title = "", .font = "ht_24_lc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "room_effect" + tag, .parent = row, .x = 130, .y = 60, .w = 250, .h = 36,
         .title = "", .font = "ht_24_lc", .color = "gold", .touchPassThrough = true},
        {.index_type = T::Button, .name = enterName(n), .parent = row, .x = 420, .y = 20, .w = 160, .h = 70,
         .titleKey = "BUTTON_ENTER", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &BrokenHistroyActivityListFrame::onEnter},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
}

void BrokenHistroyActivityListFrame::onRefresh() {
    if (menuIndex >= 1 && menuIndex <= 4)
        if (ui::Control* title = mElemList["title"]) title->setTitle(card.get("title").toString() + Localize_cns("FUBEN"));
    // Rows are reused between lists. After five rooms and then three, rows 4 and 5 stay made but
    // hidden, and a later list of five shows them again without new controls.
    for (int n = 1; n <= rowsMade_; ++n)
        if (ui::Control* row = elem(rowName(n))) row->setVisible(false);
    const int rooms = static_cast<int>(roomList.len());
    for (int n = 1; n <= rooms; ++n) {
        if (n > rowsMade_) {
            makeRow(n);
            rowsMade_ = n;
        }
        const Value room = roomList.get(n);
        if (ui::Control* num = elem("room_num" + std::to_string(n))) ui_util::DrawImageBoxNumberString(num, "num6_", Value(n));
        if (ui::Control* people = elem("room_people" + std::to_string(n)))
            people->setTitle(Localize_cns("LABEL_HUNDUNSHIJIE3") + room.get("people").toString());
        if (ui::Control* effect = elem("room_effect" + std::to_string(n))) {
            effect->setTitle(Localize_cns(bandKey(room.get("effect").toInteger())));
            // The band helps to choose between rooms, so a lone room goes without it.
            effect->setVisible(rooms > 1);
        }
        if (ui::Control* row = elem(rowName(n))) row->setVisible(true);
    }
    if (auto* scroll = elem<ui::ScrollArea>("roomScroll")) {
        // Five rooms fill the 600 high view exactly; a sixth makes the content 720 high and lets
        // it scroll.
        scroll->setContentSize(kListW, static_cast<float>(rooms) * kRowPitch);
        scroll->scrollTo(0, 0);
    }
}

// ---- the entry, first half

void BrokenHistroyActivityListFrame::onEnter(const Value& args) { _onEnter(trailingNumber(args.get("name").toString())); }

// True means the penalty is still running and the caller must stop, even when the wait window
// could not be had.
bool BrokenHistroyActivityListFrame::showPenalty() {
    if (!chaos_entry::penaltyRunning()) return false;
    if (auto* wait = WngMrg::getInstance()->getWindow<BrokenDieTiemFrame>("BrokenDieTiemFrame")) wait->showWnd();
    return true;
}

void BrokenHistroyActivityListFrame::_onEnter(int room) {
    if (room < 1) return;
    roomNum = room;
    // _OnSure branches on the same two values: 1 alone, 2 with a team.
    const int isTeam = team()->isHaveTeam() ? 2 : 1;
    if (showPenalty()) {
        // The single-room area has no list to go back to, so this window leaves. Otherwise the
        // list stays for another try.
        if (isSingleRoomArea(card.get("id"))) hideWnd();
        return;
    }
    // The target is saved before the test is sent, so it is already there when the answer arrives.
    chaos_entry::saveTarget(Value::list({card.get("id"), menuIndex, roomNum}));
    if (BrokenHistoryActivity* f = field()) f->TestEnter(card.get("id"), Value(menuIndex), Value(roomNum), isTeam);
}

// ---- the entry, second half

void BrokenHistroyActivityListFrame::_OnSure(const Value& args) {
    const int isTeam = static_cast<int>(args.get("isTeam").toInteger());
    if (isTeam == 1) {
        const Value area = card.get("id");
        BrokenHistoryActivity* f = field();
        // Without an area on the card, the key is looked up by the index that setConfigByTeamInfo
        // last read.
        const Value keyIndex = area.isNil() ? Value(index) : Value(GetBrokenIndex(area));
        if (!f || !f->isHaveKey(keyIndex)) return;
        // The player may have joined a team between the test and its answer, so a test made alone
        // can still end in the team flow.
        if (team()->isHaveTeam()) return onOpenTeamFrame();
        if (GetHeroProperty("level").toInteger() < level) {
            MsgSystem::getInstance()->ConfirmDialog_YES(format(Localize_cns("HUNDUNSHIJIE6"), std::to_string(level)));
            return;
        }
        if (enterWay == 1) {
            // The line-up window comes first in this way of entering: one callback goes on with
            // Robber_Enter, the other hides this window. The lambdas capture nothing and get the
            // window back as their owner, where the cast also guards against null.
            embattle::showWithListener(
                this,
                [](Object* owner, int, PetArray) {
                    if (auto* self = dynamic_cast<BrokenHistroyActivityListFrame*>(owner)) self->Robber_Enter();
                },
                [](Object* owner, int) {
                    if (auto* self = dynamic_cast<BrokenHistroyActivityListFrame*>(owner)) self->hideWnd();
                },
                BattleQueueType::Campaign);
            return;
        }
        Robber_Enter();
        return;
    }
    if (isTeam != 2) return;
    if (team()->isAllPlayerReady()) {
        // In its team branch Robber_Enter checks and hides but sends nothing, so the request
        // follows here. Alone, it calls Robber_start itself.
        if (Robber_Enter()) Robber_start();
        return;
    }
    onOpenTeamFrame();
    hideWnd();
}

bool BrokenHistroyActivityListFrame::Robber_Enter() {
    // Asked again, as time has passed since the tap: the test's answer and perhaps the line-up
    // window lie between.
    if (showPenalty()) return false;
    if (team()->isHaveTeam()) {
        if (!team()->TeamHaveBattle()) {
            MsgSystem::getInstance()->ConfirmDialog_YES(Localize_cns("HUNDUNSHIJIE8"));
            return false;
        }
        // Must come before the level check, which compares the members with level and UPlevel as
        // this call leaves them.
        setConfigByTeamInfo();
        const auto [ok, names] = team()->checkTeamMemberLevel(level, UPlevel);
        if (!ok) {
            std::string joined;
            // The comma goes before each name but the first, so two names read "A,B".
            for (const std::string& n : names) joined += (joined.empty() ? "" : ",") + n;
            MsgSystem::getInstance()->AddTagTips(format(Localize_cns("HUNDUNSHIJIE71"), joined));
            return false;
        }
    } else {
        if (!CampaignSystem::getInstance()->isExsitArray()) {
            MsgSystem::getInstance()->ConfirmDialog_YES(Localize_cns("HUNDUNSHIJIE8"));
            return false;
        }
        Robber_start();
    }
    hideWnd();
    return true;
}

void BrokenHistroyActivityListFrame::Robber_start() {
    setConfigByTeamInfo();
    const Value area = card.get("id");
    // The last guard before the request: a nil area, or a tab or room still at 0, shows a tip and
    // sends nothing.
    if (area.isNil() || menuIndex < 1 || roomNum < 1) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("CHOOSECARDIDERROR"));
        return;
    }
    if (BrokenHistoryActivity* f = field()) f->requestEnterRobber(area, Value(menuIndex), Value(roomNum));
}

void BrokenHistroyActivityListFrame::setConfigByTeamInfo() {
    // One missing value is enough to go on and read them all again from dataList. index starts at
    // 0 and setData never sets it, so the first call reads on even with a full card. If dataList
    // has no area, the fields stay as they are.
    if (level != 0 && !card.get("id").isNil() && menuIndex != 0 && UPlevel != 0 && index != 0) return;
    BrokenHistoryActivity* f = field();
    const Value data = f ? f->getActivityData().get("dataList") : Value();
    if (!data.isTable() || data.get(1).isNil()) return;
    const Value area = data.get(1);
    if (!card.isTable()) card = Value::table();
    card.set("id", area);
    menuIndex = static_cast<int>(data.get(2).toInteger());
    const Value row = GetDataRow("RobberConfig", GetBrokenIndex(area));
    level = row.get("level").toInteger();
    UPlevel = row.get("high").toInteger();
    index = row.get("index").toInteger();
}

void BrokenHistroyActivityListFrame::onOpenTeamFrame() {
    chaos_entry::openTeamFlow(card.get("id"), level, [] {
        // The callback looks the activity up when it runs and holds no pointer to this window,
        // which _OnSure may hide right after.
        if (BrokenHistoryActivity* f = field()) f->showFrameAndSetCallBack(2);
    });
}

void BrokenHistroyActivityListFrame::onUiShow(const Value& args) {
    // Gives way as soon as the team window shows, whoever opened it.
    if (BaseWnd* w = windowOf(args); w && w->classname() == "TeamMemberFrame") hideWnd();
}

void BrokenHistroyActivityListFrame::onReturn(const Value&) { hideWnd(); }

void BrokenHistroyActivityListFrame::onFieldEntered(const Value&) { hideWnd(); }

}  // namespace rpg
