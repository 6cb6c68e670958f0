// The chat window's outgoing side: the send button, the taps on links and heads, the recruit circle.
#include "core/Hooks.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/StringUtil.h"
#include "game/logic/TipServices.h"
#include "game/logic/WorldMapConfig.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/net/MessageBase.h"

namespace rpg {

namespace {
void tip(const char* key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }


void showActivity(const char* page, const char* titleKey) {
    WngMrg::getInstance()->getWindow<ActivityFrame>("ActivityFrame")->showFrameWithTitle(page, Localize_cns(titleKey));
}

bool funcOpen(int func) { return GuideSystem::getInstance()->isFuncOpen(func, false); }
}  // namespace

// The checks run in a fixed order: blank, debug command, length, word filter, time gap, repeated
// text. A refusal leaves text in the field, so the player can edit it and try again.
void ChatInChannelFrame::onClickSendMessage(const Value&) {
    auto* edit = elem<ui::Edit>("input_edit");
    if (!edit) return;
    const std::optional<std::string> text = string_util::check_blank_connet(edit->text());
    if (!text) {
        tip("CHAT_ERROR_NEIRONGBUNENGWEIKONG");
        return;
    }
    // Stands before the length check and the filter, so a debug command reaches its handler
    // unaltered.
    if (GAME_DEBUG && runDebugCommand(*text)) return;
    // The limit counts bytes, not characters, so a character encoded in several bytes uses up
    // several of them.
    if (text->size() > kMaxSendBytes) {
        tip("CHAT_ERROR_TOO_LONG");
        return;
    }
    // The filtered text replaces the typed one before the remaining checks, so after a refusal
    // below the player sees what would have been sent.
    const std::string filtered = WordFilter::getInstance()->filtWord(*text);
    edit->setText("");
    edit->setText(filtered);
    const int64_t now = GetServerTime();
    // The gap is measured from the last message sent, since lastSendTime is set at the very end;
    // impatient taps do not lengthen the wait.
    if (now - lastSendTime < kSendGapSeconds) {
        tip("CHANNEL_SEND_TOO_FAST");
        return;
    }
    if (mCurSendChannel == channelType::WORLD && !GAME_DEBUG) {
        // Compares filtered with filtered, so two inputs that the filter makes equal count as a
        // repeat. A message sent to another channel in between does not reset the stored text. It
        // is stored after the gap check, so a message refused as too fast can be sent again
        // unchanged.
        if (lastWorldText == filtered) {
            tip("CHANNEL_SAME_CONTENT_TIPS");
            return;
        }
        lastWorldText = filtered;
    }
    sendChannelText(mCurSendChannel, filtered);
    edit->setText("");
    onContentChanged();
    needToScroll = true;
    lastSendTime = now;
}

// The request names the World channel outright; the callers here get to it when that channel is
// selected.
void ChatInChannelFrame::fetchVoice(int64_t voiceId) {
    sendChannelGetVoice(channelType::WORLD, voiceId);
}

void ChatInChannelFrame::onClickHyperLink(const Value& args) {
    // System rows carry links of another shape, so they are passed on before the command is read
    // as a chat link.
    if (ui::Control* row = rowOf(args); row && systemRows[row->name()]) {
        onClickBroadcastHyperLink(args);
        return;
    }
    // A link whose ids do not fit a 64-bit integer reads as no link: nothing is asked for.
    const std::optional<ChatLink> link = readChatLink(args["command"].toString());
    if (!link) return;
    switch (link->type) {
    case channelOption::ITEM:
    case channelOption::PET:
        askLinkedObject(*link);
        break;
    case channelOption::VOICE:
        // In a voice link the playerId field holds the voice id, and targetId is handed to the
        // player along with it.
        if (mCurSendChannel == channelType::WORLD) fetchVoice(link->playerId);
        else GameSound::get().playRecord(link->playerId, true, link->targetId);
        break;
    default:
        break;
    }
}

void ChatInChannelFrame::onClickBroadcastHyperLink(const Value& args) {
    // Links that open other windows are ignored during a fight.
    if (FightSystem::getInstance()->isFight()) return;
    const std::optional<NoticeLink> link = readNoticeLink(args["command"].toString());
    if (!link) return;
    switch (link->windowIndex) {
    case wndToJump::FINAL_DRAGON:
        hideWnd();
        showActivity("FinalBossWindow", "FINAL_DRAGON");
        break;
    case wndToJump::MESS_WORLD:
        // The test comes before hideWnd, so a function that is not open yet leaves the chat on
        // screen.
        if (!funcOpen(GuideFuncDefine::FIELD_FUNC_HUNDUN)) break;
        WngMrg::getInstance()->getWindow<BrokenHistroyFrame>("BrokenHistroyFrame")->showWnd();
        hideWnd();
        break;
    case wndToJump::QRENA:
        if (!funcOpen(GuideFuncDefine::FIELD_FUNC_JINGJICHANG)) break;
        ExcuteWorldMapHandle("Jingjichang");
        hideWnd();
        break;
    case wndToJump::SKY_TOWER:
        if (!funcOpen(GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA)) break;
        hideWnd();
        ExcuteWorldMapHandle("Tiankongzhita");
        break;
    case wndToJump::PET_RECRUIT:
        // The chat stays open here; onEnterQuickRecruit is what hides it, before it shows the
        // circle.
        recruit_road::AskForCircle();
        break;
    case wndToJump::NOBLE_EXAMINE:
        hideWnd();
        showActivity("AnswerQuestionWindow", "RICHANG_GUIZUDATI");
        break;
    default:
        break;
    }
}

void ChatInChannelFrame::onClickSearch(const Value& args) {
    ui::Control* row = rowOf(args);
    if (!row) return;
    // The map is keyed by row name, so a row without a recorded sender ignores the tap.
    auto found = nameToPlayerId.find(row->name());
    if (found == nameToPlayerId.end()) return;
    const int64_t playerId = found->second;
    // The own id is tested first, then 0, which stands for a player who cannot be looked up. The
    // id is passed as text because the search takes a string.
    if (playerId == GetHeroProperty("id").toInteger()) tip("CHAT_SEARCH_SELF");
    else if (playerId == 0) tip("THE_PLAYER_IS_OFFLINE");
    else FriendSystem::getInstance()->searchPlayerByName(std::to_string(playerId));
}

void ChatInChannelFrame::onEnterQuickRecruit(const Value& args) {
    // Happens even when SetCircleArgs yields no window, in which case nothing is shown in its
    // place.
    hideWnd();
    if (BaseWnd* circle = recruit_road::SetCircleArgs(args)) circle->showWnd();
}

}  // namespace rpg
