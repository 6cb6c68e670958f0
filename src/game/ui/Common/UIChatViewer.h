#pragma once
#include <cstddef>
#include <deque>

#include "core/Value.h"
#include "game/ui/Common/ChatStripLines.h"
#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// The chat strip embedded in full-screen windows that cover the main screen and its chat strip (the
// tournament rooms and hubs, the camp war, the legion war, the misty forest): the newest rows of
// the last four World, Team, Legion and Union messages, written as the main screen's strip writes
// them (ChatStripLines.h), with item and pet links that ask the server for the linked object. It
// hears the chat from its making to its Delete, shown or not, and starts with the last messages the
// chat kept (ChannelMrg), so it is not empty when its window opens.
//
// A window makes it at load, New(owner, rootFrame, elemList, x, y), shows and hides it with itself
// (setVisible) and Deletes it at unload. Its controls, filed in the element list: the strip
// "chatViewer" at (x, y) of the root frame (touches pass through but for the links), in it the
// background "chatViewerBg" (hidden until a message shows) and the text "chatViewerRd".
class UIChatViewer : public Object {
    RPG_CLASS_RECORD(UIChatViewer)
public:
    static constexpr float kW = 630, kTextW = 610, kTextX = 10, kRowGap = 4;
    static constexpr size_t kMaxMessages = 4;
    static constexpr size_t kShownRows = 4;

    // Args: the window that keeps it (named in its error lines), its root frame, x, y.
    void init(Args& args);
    void destory();

    static UIChatViewer* New(Object* owner, ui::Control* rootFrame, ElemList& elemList, float x, float y,
                             ::rpg::SourceLocation where = ::rpg::SourceLocation::current());

    void setVisible(bool visible);
    bool isVisible() const;

    // The kept copies, oldest first.
    const std::deque<Value>& messages() const { return messages_; }
    ui::Control* strip() const;

    void onReceiveMessage(const Value& args);
    void onClickHyperLink(const Value& args);

private:
    void create(ElemList& elemList);
    // Keeps the copy of a message the strip shows; false for one it does not.
    bool take(const Value& packet);
    void redraw();

    ObjectRef owner_;
    ObjectRef root_;
    float x_ = 0, y_ = 0;
    ElemList parts_;
    std::deque<Value> messages_;
    chat_strip::Lines lines_;  // the lines of messages_ converted by the last draw
    bool listening_ = false;
};

}  // namespace rpg
