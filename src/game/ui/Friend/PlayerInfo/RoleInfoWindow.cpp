/*
 * Fills the card's first page from the player record and status that the card holds. onLoad builds
 * the controls from a table, onShow resets the two team labels and calls refreshWnd, and
 * refreshWnd hands the record to one refresh method per part of the page. Drawing also copies the
 * player's id, name, level, body and VIP level into public fields, and the id serves later black
 * list updates. Taps are passed on to the card, so the page itself carries out none of the
 * actions.
 */
#include "game/ui/Friend/PlayerInfo/RoleInfoWindow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {

constexpr float kButton = 100, kButtonStep = 118, kButtonY = 560;
// The percent for each circle level, the percent for each active node, the node state that counts
// as active, and the level from which nodes no longer count.
constexpr int kFazhenBonusPerLevel = 12, kFazhenBonusPerNode = 2, kFazhenNodeActive = 3, kFazhenTopLevel = 10;

// The five buttons, left to right: name, caption key, handler.
struct ActionButton {
    const char* name;
    const char* caption;
    EventHandler handler;
};
// Each name must end in a four-character suffix such as "_btn", because captionOf cuts off exactly
// four.
const ActionButton kButtons[] = {
    {"friend_btn", "ADD_FRIEND", &RoleInfoWindow::onClickAddFriend},
    {"chat_btn", "LIAO_TIAN", &RoleInfoWindow::onClickChat},
    {"team_btn", "TITLE_ZUDUI", &RoleInfoWindow::onClickMakeGroup},
    {"black_btn", "ADD_BLACK", &RoleInfoWindow::onClickBlack},
    {"invite_btn", "QI_SHI_TUAN_INVITE", &RoleInfoWindow::onClickTeamInvite},
};

// "friend_btn" becomes "friend_text", the name under which setCaption finds the label.
std::string captionOf(const std::string& button) { return button.substr(0, button.size() - 4) + "_text"; }

std::vector<ElemInfo> roleControls() {
    using T = ui::ControlType;
    const std::string line = "ht_24_lc";
    // "head" is a child of "head_frame", so its 0, 0 is the frame's corner, and the frame has to
    // stand before it in the table.
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "shadow", .x = 90, .y = 207, .w = 140, .h = 40, .image = "yinYing"},
        {.index_type = T::ActorViewer, .name = "actorview", .x = 20, .y = 120, .w = 280, .h = 214},
        {.index_type = T::ImageBox, .name = "head_frame", .x = 20, .y = 15, .w = 90, .h = 90},
        {.index_type = T::ImageBox, .name = "head", .parent = "head_frame", .x = 0, .y = 0, .w = 90, .h = 90},
        {.index_type = T::Label, .name = "name", .x = 125, .y = 15, .w = 260, .h = 40, .font = "ht_28_lc",
         .color = "white"},
        {.index_type = T::Label, .name = "level_label", .x = 125, .y = 60, .w = 40, .h = 36, .title = "LV",
         .font = line, .color = "gold"},
        {.index_type = T::Label, .name = "level", .x = 165, .y = 60, .w = 120, .h = 36, .font = line, .color = "white"},
        {.index_type = T::ImageBox, .name = "vip", .x = 400, .y = 15, .w = 90, .h = 40},
        {.index_type = T::Label, .name = "legion", .x = 320, .y = 150, .w = 280, .h = 36, .font = line,
         .color = "white"},
        {.index_type = T::Label, .name = "combat_team", .x = 320, .y = 200, .w = 280, .h = 36, .font = line,
         .color = "white"},
        {.index_type = T::Label, .name = "id", .x = 320, .y = 250, .w = 280, .h = 36, .font = line, .color = "white"},
        {.index_type = T::RichDisplayer, .name = "fazhen", .x = 20, .y = 360, .w = 570, .h = 150,
         .displayFlags = ui::TEXT_VREVERSE},
    };
    // Five buttons with four steps between their left edges take 118 * 4 + 100 = 572; half of the
    // width left over goes on each side.
    float x = (PlayerAllInfoFrame::kPageW - (kButtonStep * 4 + kButton)) / 2;
    for (const ActionButton& b : kButtons) {
        c.push_back({.index_type = T::Button, .name = b.name, .x = x, .y = kButtonY, .w = kButton, .h = kButton,
                     .image = "anNiu_yuan", .event_name = ui::UiEvent::MouseUp, .fun_index = b.handler});
        // The caption is 9 wider than the button on both sides, 118 in all. That equals the step,
        // so neighbouring captions meet without overlapping.
        c.push_back({.index_type = T::Label, .name = captionOf(b.name), .x = x - 9, .y = kButtonY + kButton + 4,
                     .w = kButton + 18, .h = 34, .titleKey = b.caption, .font = "ht_20_cc_stroke_1_ublack",
                     .color = "white"});
        x += kButtonStep;
    }
    return c;
}

// A missing field is drawn as empty text, not as the printed form of nil.
std::string textOf(const Value& v) { return v.isNil() ? std::string() : v.toString(); }

template <class A>
A* activity(const char* id) {
    return GetActivityAs<A>(id);
}

}  // namespace

int64_t RoleInfoWindow::fazhenBonus(const Value& playerInfo) {
    // A missing level counts as 0. Level 3 with four active nodes gives 3 * 12 + 4 * 2 = 44; level
    // 10 gives 120 whatever its nodes say.
    const int64_t level = playerInfo.get("fazhenLevel").toInteger(0);
    int64_t bonus = level * kFazhenBonusPerLevel;
    if (level < kFazhenTopLevel)
        if (const Table* nodes = playerInfo.get("fazhenInfo").tablePtr())
            for (const auto& [key, node] : *nodes)
                if (node.get(3).toInteger(0) == kFazhenNodeActive) bonus += kFazhenBonusPerNode;
    return bonus;
}

void RoleInfoWindow::onLoad() {
    // Has to run first, since the invite button is looked up in the list it fills.
    buildControls("role_root", roleControls());
    // The invitation needs a combat team of the hero's own; the page decides that once.
    if (ui::Control* invite = mElemList["invite_btn"])
        invite->setEnabled(GetHeroPropertyInfo().get("corpsId").toInteger(0) != 0);
}

void RoleInfoWindow::onShow() {
    // Paired with onHide, so black list events reach the page only while it is shown.
    RegisterEvent(EventDefine::BLACK_INFO_LIST, &RoleInfoWindow::onBlackInfoList, this);
    setRootVisible(true);
    // Both labels go back to their bare captions at each show. refreshPlayer adds a name only when
    // the record has one, so without this the previous player's legion or team would stay on the
    // page.
    if (ui::Control* c = mElemList["legion"]) c->setTitle(Localize_cns("LEGION") + ":");
    if (ui::Control* c = mElemList["combat_team"]) c->setTitle(Localize_cns("QI_SHI_TUAN") + ":");
    refreshWnd();
}

void RoleInfoWindow::onHide() {
    UnRegisterEvent(EventDefine::BLACK_INFO_LIST, &RoleInfoWindow::onBlackInfoList, this);
    setRootVisible(false);
    // Besides freeing the actor, this lets the next show place a model for the player then on the
    // card, because refreshPlayer makes one only when there is none.
    releaseModel();
}

void RoleInfoWindow::refreshWnd() {
    PlayerAllInfoFrame* frame = card();
    if (!frame) return;
    const auto [playerInfo, status] = frame->getPlayerInfo();
    // Writes the plain team caption, which refreshTeamCaption at the end may replace; swapping the
    // two would lose the "apply" text.
    refreshTeamButton();
    refreshBlackCaption();
    refreshPlayer(playerInfo);
    refreshFazhen(playerInfo);
    refreshTeamCaption(status);
}

// ---- refreshes

void RoleInfoWindow::refreshTeamButton() {
    // Without a legion-war object the page cannot tell whether the hero stands on its map, so the
    // button stays disabled; a missing camp war or maze palace counts as not running.
    auto* legionWar = activity<LegionWarfareActivity>(ActivityDefine::LegionWarfare);
    auto* campWar = activity<CampWarActivity>(ActivityDefine::CampWar);
    auto* palace = activity<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace);
    bool enabled = false;
    // The button works only with the hero off the legion war map and neither other activity
    // started; a started camp war alone is enough to disable it.
    if (legionWar && !legionWar->getIsEnterMap()) enabled = !(campWar && campWar->isStart()) && !(palace && palace->isStart());
    if (ui::Control* team = mElemList["team_btn"]) team->setEnabled(enabled);
    // Puts the default caption back, so an "apply" text from an earlier refresh does not linger.
    setCaption("team_text", "TITLE_ZUDUI");
}

void RoleInfoWindow::refreshBlackCaption() {
    // With id 0 there is nobody to look up, and the caption is left as it stands.
    if (playerId == 0) return;
    // The caption names what a tap would do: a player already on the black list gets the key for
    // removal.
    setCaption("black_text", FriendSystem::getInstance()->checkPlayerInBlack(playerId) ? "NO_BLACK" : "ADD_BLACK");
}

void RoleInfoWindow::refreshPlayer(const Value& playerInfo) {
    const int64_t body = playerInfo.get("body").toInteger(0);
    // One lookup by body gives both pictures: the head and the quality frame around it.
    const auto [headImage, qualityFrame] = PetSystem::getInstance()->getPetIconImage(body);
    if (ui::Control* c = mElemList["head_frame"]) c->setImage(qualityFrame);
    if (ui::Control* c = mElemList["head"]) c->setImage(headImage);
    if (ui::Control* c = mElemList["name"]) c->setTitle(textOf(playerInfo.get("roleName")));
    if (ui::Control* c = mElemList["level"]) c->setTitle(textOf(playerInfo.get("level")));
    const int64_t vip = playerInfo.get("VipLevel").toInteger(0);
    // Level 3 asks for the image "VIP3"; zero or a missing level clears the badge.
    if (ui::Control* c = mElemList["vip"]) c->setImage(vip > 0 ? "VIP" + std::to_string(vip) : "");
    if (ui::Control* c = mElemList["id"]) c->setTitle("ID:" + textOf(playerInfo.get("roleId")));
    // Repeated refreshes while the page is shown keep the standing model instead of loading it
    // again.
    if (!hasModel()) placeModel(elem<ui::ActorViewer>("actorview"), body);
    // refreshBlackCaption reads this id when a black list event arrives, without going back to the
    // card.
    playerId = playerInfo.get("roleId").toInteger(0);
    playerName = textOf(playerInfo.get("roleName"));
    playerLevel = playerInfo.get("level").toInteger(0);
    playerBody = body;
    VipLevel = vip;
    // Without a name the label keeps the bare caption that onShow gave it.
    if (!playerInfo.get("factionName").isNil())
        if (ui::Control* c = mElemList["legion"]) c->setTitle(Localize_cns("LEGION") + ":" + textOf(playerInfo.get("factionName")));
    if (!playerInfo.get("superTeamName").isNil())
        if (ui::Control* c = mElemList["combat_team"])
            c->setTitle(Localize_cns("QI_SHI_TUAN") + ":" + textOf(playerInfo.get("superTeamName")));
}

void RoleInfoWindow::refreshFazhen(const Value& playerInfo) {
    auto* box = elem<ui::RichDisplayer>("fazhen");
    if (!box) return;
    const int64_t level = playerInfo.get("fazhenLevel").toInteger(0);
    // The percent sign is joined on here, so the text template receives finished strings: level 3
    // without active nodes gives "36%" for both bonus places.
    const std::string bonus = std::to_string(fazhenBonus(playerInfo)) + "%";
    box->clear();
    box->addText(XmlConverter::parseText(format(Localize_cns("PLAYER_INFO_CONTENT1"), level, bonus, bonus),
                                         {.default_color = "ublack", .defalut_font = "ht_24_cc", .no_change_font = true}));
    box->scrollToLastRow();
}

void RoleInfoWindow::refreshTeamCaption(int status) {
    // The status is a set of bits. Comparing the masked value with the flag itself asks for the
    // whole flag, even if a flag has more than one bit.
    const bool leaderOrMember = (status & opStatusType::STATUS_TYPE_TEAM) == opStatusType::STATUS_TYPE_TEAM ||
                                (status & opStatusType::STATUS_TYPE_TEAMMATE) == opStatusType::STATUS_TYPE_TEAMMATE;
    // Only a hero without a team can apply to join the player's team; in any other case the
    // caption set by refreshTeamButton stays.
    if (!TeamSystem::getInstance()->isHaveTeam() && leaderOrMember) setCaption("team_text", "TEAM_BUTTON_APPLY");
}

void RoleInfoWindow::setCaption(const std::string& name, const std::string& key) {
    if (ui::Control* c = mElemList[name]) c->setTitle(Localize_cns(key));
}

// ---- taps and events

void RoleInfoWindow::onClickAddFriend(const Value& args) {
    // The card is looked up anew at each tap, here and in the handlers below; if there is none,
    // the tap does nothing.
    if (PlayerAllInfoFrame* frame = card()) frame->onAddFriendBtnClick(args);
}
void RoleInfoWindow::onClickChat(const Value& args) {
    if (PlayerAllInfoFrame* frame = card()) frame->onChatBtnClick(args);
}
void RoleInfoWindow::onClickMakeGroup(const Value& args) {
    if (PlayerAllInfoFrame* frame = card()) frame->onMakeGroupBtnClick(args);
}
void RoleInfoWindow::onClickBlack(const Value& args) {
    if (PlayerAllInfoFrame* frame = card()) frame->onClickBlack(args);
}
void RoleInfoWindow::onClickTeamInvite(const Value& args) {
    if (PlayerAllInfoFrame* frame = card()) frame->onTeamInviteBtnClick(args);
}

// The event's value is not read: the caption is decided by asking FriendSystem again about the
// stored player.
void RoleInfoWindow::onBlackInfoList(const Value&) { refreshBlackCaption(); }

}  // namespace rpg
