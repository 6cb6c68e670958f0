// Server announcements and chat lines with their links, read the way the banner and the chat read
// them: the whole text through the converter with the banner's link reader and with the chat's, and
// the text as one payload through each link reader directly. Payloads come as long as a server
// message carries (64 KiB), so every reader must run in bounded stack and time on any input.
//
// Checked: a link found is made of the payload's own characters (a notice label is a run of it
// without a line break, a chat label its end); a converted text has no more links than pairs of
// link markers and token links.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "engine/ui/RichText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Common/PublicNoticeFrame.h"

namespace {

// A link comes from a pair of link markers or from a token link, which starts at a "#".
void checkLinks(const std::string& markup, const std::string& text) {
    size_t markers = 0, tokens = 0;
    for (char c : text) markers += c == rpg::LinkSign, tokens += c == '#';
    if (rpg::ui::parseRichMarkup(markup).linkCommands.size() > markers / 2 + tokens) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzEngine("fuzz_notice", false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);

    if (std::optional<rpg::NoticeLink> link = rpg::readNoticeLink(text)) {
        if (link->label.empty() || link->label.find_first_of("\r\n") != std::string::npos) std::abort();
        if (text.find(link->label) == std::string::npos || link->type < 0 || link->windowIndex < 0) std::abort();
    }
    if (std::optional<rpg::XmlLink> link = rpg::ContentParseLinkHandler(text)) {
        if (link->name.empty() || link->link.size() != text.size()) std::abort();
        if (text.compare(text.size() - link->name.size(), link->name.size(), link->name) != 0) std::abort();
    }

    checkLinks(rpg::PublicNoticeFrame::analyzeHyperLink(text), text);
    rpg::XmlStyle chat{.default_color = "ublack", .defalut_font = "ht_20_lc", .link_parser = rpg::ContentParseLinkHandler};
    checkLinks(rpg::XmlConverter::parseText(text, chat), text);
    rpg::engine::engine().log().clearLines();
    return 0;
}
