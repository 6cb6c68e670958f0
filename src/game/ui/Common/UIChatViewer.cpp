#include "game/ui/Common/UIChatViewer.h"

#include <utility>

#include "engine/ui/RichText.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Common/ChatStripLines.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

constexpr chat_strip::Band kBand{.width = UIChatViewer::kW,
                                 .textWidth = UIChatViewer::kTextW,
                                 .textX = UIChatViewer::kTextX,
                                 .rows = UIChatViewer::kShownRows};

const char* const kChatEvents[] = {EventDefine::CHAT_RECV_CHANNEL_MSG, EventDefine::CHAT_RECV_CHANNEL_MSG_EX};

}  // namespace

void UIChatViewer::init(Args& args) {
    owner_ = ObjectRef(args.size() > 0 ? args[0].object() : nullptr);
    root_ = ObjectRef(args.size() > 1 ? args[1].object() : nullptr);
    x_ = args.size() > 2 ? static_cast<float>(args[2].toNumber()) : 0;
    y_ = args.size() > 3 ? static_cast<float>(args[3].toNumber()) : 0;
}

void UIChatViewer::destory() {
    if (listening_)
        for (const char* event : kChatEvents) UnRegisterEvent(event, &UIChatViewer::onReceiveMessage, this);
    listening_ = false;
    if (ui::Control* s = strip()) ui_util::ReleaseWindow(s);
    parts_.clear();
    messages_.clear();
}

UIChatViewer* UIChatViewer::New(Object* owner, ui::Control* rootFrame, ElemList& elemList, float x, float y,
                                SourceLocation where) {
    auto* viewer = static_cast<UIChatViewer*>(requireClass()->create(
        Args{Value(owner), Value(static_cast<Object*>(rootFrame)), Value(x), Value(y)}, where));
    viewer->create(elemList);
    return viewer;
}

void UIChatViewer::create(ElemList& elemList) {
    ui::Control* root = ui::controlOf(Value(root_));
    if (!root) {
        const Object* owner = owner_.get();
        Log::Error("UIChatViewer.New %s: root frame is nil", owner ? owner->classname() : std::string("no owner"));
        return;
    }
    using T = ui::ControlType;
    const ElemInfo elems[] = {
        {.index_type = T::Window, .name = "chatViewer", .x = x_, .y = y_, .w = kW, .h = 0, .touchPassThrough = true,
         .overflow = true},
        {.index_type = T::Label, .name = "chatViewerBg", .parent = "chatViewer", .x = 0, .y = 0, .w = kW, .h = 0,
         .scale_image = "liaoTianDi", .visible = false, .touchPassThrough = true, .overflow = true},
        {.index_type = T::RichDisplayer, .name = "chatViewerRd", .parent = "chatViewerBg", .x = kTextX, .y = 0,
         .w = kTextW, .h = 0, .event_name = ui::UiEvent::Link, .fun_index = &UIChatViewer::onClickHyperLink},
    };
    ui_util::CreateElem(elems, root, parts_, this);
    for (const char* name : {"chatViewer", "chatViewerBg", "chatViewerRd"}) elemList.set(name, parts_[name]);
    if (auto* rd = parts_.get<ui::RichDisplayer>("chatViewerRd")) rd->setRowDistance(kRowGap);
    // What the chat heard before the window opened, then everything it hears from now on.
    for (const Value& entry : ChannelMrg::getInstance()->getMsgPacket()) take(entry.get("packet"));
    for (const char* event : kChatEvents) RegisterEvent(event, &UIChatViewer::onReceiveMessage, this);
    listening_ = true;
    redraw();
}

ui::Control* UIChatViewer::strip() const { return parts_["chatViewer"]; }

void UIChatViewer::setVisible(bool visible) {
    if (ui::Control* s = strip()) s->setVisible(visible);
}

bool UIChatViewer::isVisible() const {
    const ui::Control* s = strip();
    return s && s->isVisible();
}

void UIChatViewer::onReceiveMessage(const Value& args) {
    if (take(args.get("packet"))) redraw();
}

// A voice shows as its mark; the main screen's strip is the one that plays it.
bool UIChatViewer::take(const Value& packet) {
    Value message = chat_strip::acceptMessage(packet, "UIChatViewer");
    if (message.isNil()) return false;
    if (chat_strip::isVoiceMessage(message)) chat_strip::markVoice(message);
    chat_strip::keep(messages_, std::move(message), kMaxMessages);
    return true;
}

void UIChatViewer::redraw() {
    chat_strip::draw(parts_.get<ui::RichDisplayer>("chatViewerRd"), parts_["chatViewerBg"], messages_, kBand, &lines_);
}

void UIChatViewer::onClickHyperLink(const Value& args) { chat_strip::onLinkTap(args); }

}  // namespace rpg
