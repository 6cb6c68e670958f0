// Reads arbitrary bytes as rich-text markup and lays them out in a displayer, so malformed markup
// from servers and players can only ever show as text. The first byte picks the width and the
// display flags.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Retire.h"
#include "engine/Engine.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "launch/framework/Modules.h"
#include "FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzEngine("fuzz_markup");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const unsigned mode = data[0];
    std::string_view markup(reinterpret_cast<const char*>(data + 1), size - 1);

    rpg::ui::parseRichMarkup(markup);
    std::string escaped = rpg::ui::escapeRichText(markup);

    auto& ui = rpg::ui::UiSystem::get();
    rpg::ui::Control* frame = ui.createFrame("F");
    auto* d = ui.create<rpg::ui::RichDisplayer>(rpg::ui::ControlType::RichDisplayer, "rd");
    if (d) {
        frame->addChild(d);
        d->setSize(static_cast<float>(mode & 0x7f) * 5.0f, 200.0f);
        d->setWrapWord(mode & 0x80);
        d->addText(markup);
        d->addText(escaped);
        d->setRowDistance(static_cast<float>(mode & 7));
        (void)d->allRowsHeight();
    }
    ui.releaseFrame(frame);
    rpg::flushRetired();
    rpg::engine::engine().log().clearLines();
    return 0;
}
