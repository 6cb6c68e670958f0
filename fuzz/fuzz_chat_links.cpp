// The chat's readers of links in texts that players and servers write, in a running game with the
// chat window: the link reader and the link count over a text, the dynamic words filled in, a row
// of the chat and of the System tab made from the text as a received message, and a tap on a chat
// link and on a broadcast link whose command is the text (which may ask the server for an item or a
// pet, play a voice or open the window a broadcast jumps to).
//
// Checked: nothing crashes, hangs or reads out of bounds; a chat link read is made of the text's
// own characters (a type digit, a label it holds); links counted never outnumber the pairs of link
// markers; a converted row has no more links than pairs of markers and token links. The received
// message goes through the chat answer's own check (length, UTF-8) first, as one from the server.
// Input: a byte (bits 0-2: the channel of the received message, bit 3: the hero's own message, bit
// 4: a fight is on during the taps), then the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "FuzzGame.h"
#include "core/Retire.h"
#include "core/Value.h"
#include "engine/Engine.h"
#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/FightSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/WindowModules.h"
#include "launch/framework/Event.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/LaunchDefine.h"

namespace {

std::set<std::string> g_shownAtStart;

size_t count(const std::string& text, char c) {
    size_t n = 0;
    for (char ch : text) n += ch == c;
    return n;
}

void checkLinks(const std::string& markup, const std::string& text) {
    if (rpg::ui::parseRichMarkup(markup).linkCommands.size() > count(text, rpg::LinkSign) / 2 + count(text, '#'))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzGame("fuzz_chat_links", [](rpg::engine::ModuleTable& table) { rpg::registerWindowModules(table); });
    for (rpg::BaseWnd* w : rpg::WngMrg::getInstance()->windowList())
        if (w->isVisible()) g_shownAtStart.insert(w->classname());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using rpg::Value;
    using rpg::engine::engine;
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (std::optional<rpg::ChatLink> link = rpg::readChatLink(text)) {
        if (link->type < 0 || link->type > 9 || link->label.empty() || text.find(link->label) == std::string::npos)
            std::abort();
    }
    size_t links = 0;
    for (const auto& [type, n] : rpg::countChatLinks(text)) links += static_cast<size_t>(n);
    if (links > count(text, rpg::LinkSign) / 2) std::abort();
    const std::string dynamic = rpg::XmlConverter::convertDynamicWord(text);

    auto* chat = rpg::WngMrg::getInstance()->getWindow<rpg::ChatInChannelFrame>("ChatInChannelFrame");
    if (!chat) std::abort();
    checkLinks(chat->analyzeHyperLink(text), text);
    checkLinks(chat->analyzeBroadcastHyperLink(dynamic), dynamic);

    static const int kChannels[] = {rpg::channelType::SYSTEM, rpg::channelType::WORLD,  rpg::channelType::TEAM,
                                    rpg::channelType::FACTION, rpg::channelType::UNION, rpg::channelType::CHAT,
                                    rpg::channelType::SYSTEM, rpg::channelType::WORLD};
    const int64_t hero = rpg::GetHeroProperty("id").toInteger();
    chat->showWnd();
    const Value packet = Value::record({{"channel", kChannels[flags & 7]},
                                        {"roleId", flags & 8 ? hero : hero + 1},
                                        {"name", "fuzz"},
                                        {"data", text},
                                        {"VipLevel", static_cast<int64_t>(flags >> 5) + 11},
                                        {"body", 0},
                                        {"sex", 1}});
    // As a received message: the answer's reader refuses a text that is too long or not UTF-8.
    if (rpg::chatMessageFits(packet, "fuzz"))
        rpg::FireEvent(rpg::EventDefine::CHAT_RECV_CHANNEL_MSG, Value::record({{"packet", packet}}));
    engine().advance(50, 1);

    rpg::FightSystem::getInstance()->setFight((flags & 16) != 0);
    const Value tap = Value::record({{"command", text}});
    chat->onClickHyperLink(tap);
    if (chat->isVisible()) chat->onClickBroadcastHyperLink(tap);
    rpg::FightSystem::getInstance()->setFight(false);
    engine().advance(50, 2);

    // What the taps opened goes again, so the next input starts from the same screen.
    for (rpg::BaseWnd* w : rpg::WngMrg::getInstance()->windowList())
        if (w->isVisible() && !g_shownAtStart.count(w->classname())) w->hideWnd();
    engine().log().clearLines();
    engine().frame();
    rpg::flushRetired();
    return 0;
}
