/*
 * Paints a mine's attackers against its defenders and sends the attack in the order the player
 * chose. The mine record is stored first and the window shown after it; each show rebuilds the
 * member list from the combat team and paints both columns. Swaps reorder the member list and
 * repaint the attackers, which also recomputes the order codes, so what is sent matches what is
 * seen. Taps find their slot from the digit in the control's name, and then use the ids, queues
 * and forces stored while painting.
 */
#include "game/ui/Activity/Relic/RelicTeamFightFrame.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/Relic/PlayerDefenseQueueFrame.h"
#include "game/ui/Activity/Relic/RelicShared.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The slot tops fall at 190, 340 and 490. Both columns share them, so attacker and defender of the
// same number stand level.
constexpr float kFightSlotY = 190, kFightSlotStep = 150, kFightAttackX = 40, kFightDefendX = 400, kFightHead = 90;

// Six pet entries from a line-up, 0 where it holds none.
std::vector<int64_t> sixEntriesOf(const Value& queue) {
    std::vector<int64_t> six(PlayerDefenseQueueFrame::kSlots, 0);
    // The queue counts from 1 and the vector from 0, so place 0 reads entry 1. An entry that is
    // missing or no number becomes 0, and the viewer always gets its full count of places.
    for (size_t k = 0; k < six.size(); ++k) six[k] = queue.get(static_cast<int64_t>(k + 1)).toInteger(0);
    return six;
}

void openLineUpViewer(const Value& queue, const Value& force) {
    // Without a viewer window the tap has no effect.
    if (auto* viewer = WngMrg::getInstance()->getWindow<PlayerDefenseQueueFrame>("PlayerDefenseQueueFrame"))
        viewer->setQueueInfoAndShow(sixEntriesOf(queue), Value(force.toInteger(0)));
}

// Adds the controls of one slot. Both sides have a frame, a head and a name; attackers also get an
// order picture, a badge and a button, while a defender's head is itself the button.
void addFightSlot(std::vector<ElemInfo>& c, const char* side, int i, float x, bool attacker) {
    using P = RelicTeamFightFrame;
    const float y = kFightSlotY + kFightSlotStep * static_cast<float>(i - 1);
    const auto name = [&](const char* part) { return P::slotName(side, i, part); };
    if (attacker)
        c.push_back({.index_type = T::ImageBox, .name = name("order"), .x = x, .y = y + 30, .w = 40, .h = 40,
                     .image = "yiJi_shunXu" + std::to_string(i), .touchPassThrough = true});
    // Attack heads move 45 to the right to clear the order picture, which is 40 wide: from 40 to
    // 85. Defender heads start at 420.
    const float hx = attacker ? x + 45 : x + 20;
    c.push_back({.index_type = T::ImageBox, .name = name("frame"), .x = hx, .y = y, .w = kFightHead + 6, .h = kFightHead + 6,
                 .touchPassThrough = true});
    // An attacker's head lets touches through because the slot has its own button. The defender's
    // head carries the tap handler, which reads the slot from a name such as "def2_head".
    if (attacker)
        c.push_back({.index_type = T::ImageBox, .name = name("head"), .x = hx + 3, .y = y + 3, .w = kFightHead, .h = kFightHead,
                     .touchPassThrough = true});
    else
        c.push_back({.index_type = T::Button, .name = name("head"), .x = hx + 3, .y = y + 3, .w = kFightHead, .h = kFightHead,
                     .event_name = E::MouseUp, .fun_index = &P::onClickDefender});
    c.push_back({.index_type = T::Label, .name = name("name"), .x = hx - 30, .y = y + kFightHead + 8, .w = kFightHead + 66, .h = 26,
                 .title = "", .font = "ht_20_cc", .color = "white", .touchPassThrough = true});
    if (!attacker) return;
    // Badge and button start hidden. Painting shows the button on filled slots and the badge on
    // the hero's slot.
    c.push_back({.index_type = T::ImageBox, .name = name("badge"), .x = hx - 6, .y = y - 6, .w = 44, .h = 44,
                 .image = "duiZhang", .visible = false, .touchPassThrough = true});
    c.push_back({.index_type = T::Button, .name = name("btn"), .x = hx + kFightHead + 16, .y = y + 20, .w = 110, .h = 56,
                 .title = "", .font = "ht_22_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                 .event_name = E::MouseUp, .fun_index = &P::onClickMember, .visible = false});
}
}  // namespace

WindowDesc RelicTeamFightFrame::describe() {
    using P = RelicTeamFightFrame;
    std::vector<ElemInfo> c = {
        {.index_type = T::RichDisplayer, .name = "hint", .x = 30, .y = 85, .w = 580, .h = 60,
         .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER, .touchPassThrough = true},
        {.index_type = T::Label, .name = "attack_caption", .x = kFightAttackX, .y = 155, .w = 240, .h = 32,
         .titleKey = "REILC_TEAM_CONTENT7", .font = "ht_24_cc", .color = "peachpuff"},
        {.index_type = T::Label, .name = "defend_caption", .x = kFightDefendX, .y = 155, .w = 200, .h = 32,
         .titleKey = "REILC_TEAM_CONTENT8", .font = "ht_24_cc", .color = "peachpuff"},
        {.index_type = T::ImageBox, .name = "vs", .x = 280, .y = 340, .w = 80, .h = 80, .image = "VS",
         .touchPassThrough = true},
    };
    for (int i = 1; i <= kSlots; ++i) addFightSlot(c, "atk", i, kFightAttackX, true);
    for (int i = 1; i <= kSlots; ++i) addFightSlot(c, "def", i, kFightDefendX, false);
    // The buttons stand at y 298 and 448, each ending 2 above the next slot. The number in the
    // name is the upper slot of the pair, which the swap handler relies on.
    for (int i = 1; i <= 2; ++i)
        c.push_back({.index_type = T::Button, .name = "swap" + std::to_string(i), .x = kFightAttackX + 110,
                     .y = kFightSlotY + kFightSlotStep * static_cast<float>(i) - 42, .w = 50, .h = 40, .image = "jiaoHuan",
                     .event_name = E::MouseUp, .fun_index = &P::onClickSwap});
    c.push_back({.index_type = T::Button, .name = "start_btn", .x = 235, .y = 630, .w = 170, .h = 64,
                 .titleKey = "REILC_TEAM_CONTENT3", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &P::onClickStart});
    return {.path = "Activity/Relic/RelicTeamFightFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

void RelicTeamFightFrame::onLoad() {
    // The template call replaces the element map, so it must run before createControls adds the
    // slots from the description.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (ui::Control* t = mElemList["title"]) t->setTitle(Localize_cns("DUIWU"));
    if (ui::Control* t = mElemList["return_title"]) t->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &RelicTeamFightFrame::onClickReturn, this);
    if (auto* hint = elem<ui::RichDisplayer>("hint"))
        hint->addText(XmlConverter::parseText(Localize_cns("REILC_TEAM_CONTENT4"),
                                              XmlStyle{.default_color = "white", .defalut_font = "HT_22_lc_stroke_ublack"}));
}

void RelicTeamFightFrame::setRelicInfoAndShow(const Value& relicInfo) {
    // Stored before showing, because onShow paints the defenders from this record.
    relicInfo_ = relicInfo;
    showWnd();
}

void RelicTeamFightFrame::onUnLoad() {
    members_.clear();
    codes_.clear();
}

void RelicTeamFightFrame::onShow() {
    BaseWnd::onShow();
    // Registered at show and removed at hide, so member list events repaint the screen just while
    // it is open.
    RegisterEvent(EventDefine::QUERY_MEMBER_LIST, &RelicTeamFightFrame::onMemberList, this);
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    refresh();
    // Asked for after painting, since neither column is drawn from the answer: a member's queue is
    // looked up when the button is tapped.
    if (RelicActivity* relic = relicActivity()) relic->sendMsgToGetDefenseList();
}

void RelicTeamFightFrame::onHide() {
    UnRegisterEvent(EventDefine::QUERY_MEMBER_LIST, &RelicTeamFightFrame::onMemberList, this);
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

void RelicTeamFightFrame::onClickReturn(const Value&) { hideWnd(); }

// A new member list rebuilds the order from the team, so swaps made before it are lost.
void RelicTeamFightFrame::onMemberList(const Value&) { refresh(); }

// ---- painting

void RelicTeamFightFrame::refresh() {
    members_.clear();
    const Value team = TeamSystem::getInstance()->getCombatTeamInfo();
    // Team entries count from 1, and those that are not tables are skipped. The list may grow
    // longer than the slots; painting cuts it.
    for (size_t i = 1; i <= team.len(); ++i)
        if (const Value m = team.get(static_cast<int64_t>(i)); m.isTable()) members_.push_back(m);
    // With no team the hero attacks alone, as a record with the same keys a team member has, so
    // the painting needs no special case.
    if (members_.empty()) {
        members_.push_back(Value::record({{"playerId", GetHeroProperty("id")},
                                          {"playerName", GetHeroProperty("name")},
                                          {"playerBody", GetHeroProperty("body")},
                                          {"playerFactionId", GetHeroProperty("faction")},
                                          {"playerFactionPos", GetHeroProperty("factionPos")},
                                          {"playerFactionName", GetHeroProperty("factionName")},
                                          {"playerVipLevel", GetHeroProperty("VIP_level")}}));
    }
    // The defenders are blanked here because paintDefenders writes just the slots it fills; a
    // former mine's helpers would otherwise stay on screen.
    for (const char* side : {"atk", "def"}) {
        for (int i = 1; i <= kSlots; ++i) {
            for (const char* part : {"frame", "head"})
                if (ui::Control* c = mElemList[slotName(side, i, part)]) c->setImage("");
            if (ui::Control* c = mElemList[slotName(side, i, "name")]) c->setTitle("");
        }
    }
    // An empty value, not an empty table, marks a slot without a defender, and onClickDefender
    // ignores such a slot.
    for (int i = 0; i < kSlots; ++i) defenderQueues_[i] = Value(), defenderForces_[i] = 0;
    paintAttackers();
    paintDefenders();
}

// Clears its own slots first, as a swap calls it without going through refresh.
void RelicTeamFightFrame::paintAttackers() {
    const int64_t hero = GetHeroProperty("id").toInteger();
    int64_t largest = 0;
    for (int i = 1; i <= kSlots; ++i) {
        attackerIds_[i - 1] = 0;
        if (ui::Control* c = mElemList[slotName("atk", i, "badge")]) c->setVisible(false);
        if (ui::Control* c = mElemList[slotName("atk", i, "btn")]) c->setVisible(false);
        for (const char* part : {"frame", "head"})
            if (ui::Control* c = mElemList[slotName("atk", i, part)]) c->setImage("");
        if (ui::Control* c = mElemList[slotName("atk", i, "name")]) c->setTitle("");
    }
    const int shown = std::min<int>(kSlots, static_cast<int>(members_.size()));
    for (int i = 1; i <= shown; ++i) {
        const Value& m = members_[static_cast<size_t>(i - 1)];
        const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(m.get("playerBody").toInteger());
        if (ui::Control* c = mElemList[slotName("atk", i, "head")]) c->setImage(head);
        if (ui::Control* c = mElemList[slotName("atk", i, "frame")]) c->setImage(frame);
        if (ui::Control* c = mElemList[slotName("atk", i, "name")]) c->setTitle(m.get("playerName").toString());
        const int64_t id = m.get("playerId").toInteger();
        const bool own = id == hero;
        if (ui::Control* c = mElemList[slotName("atk", i, "btn")]) {
            c->setVisible(true);
            c->setTitle(Localize_cns(own ? "REILC_TEAM_CONTENT6" : "RELIC_BTN_CHAKAN"));
        }
        if (ui::Control* c = mElemList[slotName("atk", i, "badge")]) c->setVisible(own);
        // The hero is left out of the comparison, so a hero with the largest id does not take the
        // place of the member who gets code 1.
        if (!own) largest = std::max(largest, id);
        attackerIds_[i - 1] = id;
    }
    // A second pass, since the largest id is known only after all shown members were seen. With
    // hero 90 and slots holding 30, 90 and 70, the codes are 2, 0, 1.
    codes_.clear();
    for (int i = 0; i < shown; ++i) {
        const int64_t id = attackerIds_[i];
        codes_.push_back(id == hero ? 0 : id == largest ? 1 : 2);
    }
}

void RelicTeamFightFrame::paintDefenders() {
    const Value owner = relicInfo_.get("playerInfo");
    // An owner without a name text means the monster holds the mine. It fills slot 1 alone and
    // gets no queue, so tapping it opens nothing.
    if (!owner.get(2).isText()) {
        // Without the relic object both image names are empty and just the name is shown.
        const auto [head, frame] = relicActivity() ? relicActivity()->getOneImageName() : std::pair<std::string, std::string>{};
        if (ui::Control* c = mElemList[slotName("def", 1, "head")]) c->setImage(head);
        if (ui::Control* c = mElemList[slotName("def", 1, "frame")]) c->setImage(frame);
        if (ui::Control* c = mElemList[slotName("def", 1, "name")]) c->setTitle(Localize_cns("MY_RELIC_TEXT9"));
        return;
    }
    // Players' names are shown as they stand, never looked up as text keys.
    const auto fill = [this](int i, int64_t body, const std::string& name, const Value& queue, int64_t force) {
        const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(body);
        if (ui::Control* c = mElemList[slotName("def", i, "head")]) c->setImage(head);
        if (ui::Control* c = mElemList[slotName("def", i, "frame")]) c->setImage(frame);
        if (ui::Control* c = mElemList[slotName("def", i, "name")]) c->setTitle(name);
        // A defender whose queue is missing still gets an empty table, so the tap opens the
        // viewer, unlike a tap on an empty slot.
        defenderQueues_[i - 1] = queue.isTable() ? queue : Value::table();
        defenderForces_[i - 1] = force;
    };
    // The owner's fields are read by position: 2 the name, 8 the force, 9 the body. A helper's
    // player part differs, with the body at 4 and the force at 5.
    fill(1, owner.get(9).toInteger(), owner.get(2).text(), relicInfo_.get("defenceQueue"), owner.get(8).toInteger(0));
    const Value helpers = relicInfo_.get("teamDefendList");
    // Slot 1 is the owner's, so helper 1 goes to slot 2 and helper 2 to slot 3. Further helpers
    // are not shown.
    for (int i = 2; i <= kSlots && static_cast<size_t>(i - 1) <= helpers.len(); ++i) {
        const Value h = helpers.get(static_cast<int64_t>(i - 1));
        const Value player = h.get(1);
        fill(i, player.get(4).toInteger(), player.get(2).toString(), h.get(2), player.get(5).toInteger(0));
    }
}

// ---- taps

int RelicTeamFightFrame::slotOf(const Value& args, size_t prefix) {
    // The prefix is the number of letters before the digit: 4 for "swap2", 3 for "def3_head",
    // where atoi stops at the underscore and gives 3.
    ui::Control* c = ui::controlOf(args["window"]);
    // The length check keeps the offset inside the name. Slots count from 1, so 0 can stand for no
    // slot.
    if (!c || c->name().size() <= prefix) return 0;
    const int i = std::atoi(c->name().c_str() + prefix);
    return i >= 1 && i <= kSlots ? i : 0;
}

void RelicTeamFightFrame::onClickSwap(const Value& args) {
    const int first = slotOf(args, 4);
    // Both slots of the pair must be filled: with two members "swap1" works, while "swap2" would
    // need a third and is ignored.
    if (first < 1 || first > 2 || static_cast<size_t>(first + 1) > std::min<size_t>(members_.size(), kSlots)) return;
    std::swap(members_[static_cast<size_t>(first - 1)], members_[static_cast<size_t>(first)]);
    // Repainting also renews the ids and codes. Calling refresh instead would rebuild the list
    // from the team and undo the swap.
    paintAttackers();
}

void RelicTeamFightFrame::onClickMember(const Value& args) {
    const int i = slotOf(args, 3);
    // Id 0 marks a slot that painting left empty.
    if (i == 0 || attackerIds_[i - 1] == 0) return;
    const int64_t id = attackerIds_[i - 1];
    // The hero's own button opens the line-up editor for the mine queue; another member's line-up
    // can just be viewed.
    if (id == GetHeroProperty("id").toInteger()) {
        embattle::showWithListener(this, {}, {}, BattleQueueType::RelicMine);
        return;
    }
    // Without the relic object a pair of empty values goes to the viewer.
    const auto [queue, force] = relicActivity() ? relicActivity()->getQueueByPlayerID(Value(id)) : std::pair<Value, Value>{};
    openLineUpViewer(queue, force);
}

void RelicTeamFightFrame::onClickDefender(const Value& args) {
    const int i = slotOf(args, 3);
    if (i == 0 || !defenderQueues_[i - 1].isTable()) return;
    openLineUpViewer(defenderQueues_[i - 1], Value(defenderForces_[i - 1]));
}

void RelicTeamFightFrame::onClickStart(const Value&) {
    RelicActivity* relic = relicActivity();
    if (!relic) return;
    // The codes go out in slot order from the last painting, so the first code belongs to the top
    // attacker. Area and mine ids come from the stored record.
    Value order = Value::table();
    for (int code : codes_) order.push(Value(code));
    relic->sendMsgFightRelic(static_cast<int>(relicInfo_.get("areaID").toInteger()),
                             static_cast<int>(relicInfo_.get("id").toInteger()), order);
}

}  // namespace rpg
