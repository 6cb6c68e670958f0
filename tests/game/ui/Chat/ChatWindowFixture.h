#pragma once
#include <string>

#include "core/Value.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "launch/ui/UiUtil.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The chat window opened over the game state: the sample hero (id 10001, no legion), a team, a
// server clock and frames driven by hand.
class ChatWindowFixture : public WindowTest {
protected:
    static constexpr int64_t kHero = 10001;

    void SetUp() override {
        WindowTest::SetUp();
        GameSound::get().resetRecorder();
        // The chat strip of the main screen plays team and legion voice by itself while this is on;
        // a test that wants it turns it on.
        GameSound::get().setAutoVoiceStatus(false);
        // The root window's releases reach the layer as ROOTWINDOW_MOUSE_UP, as in the game.
        loadUiUtilModule();
        setServerTime(1'000'000);
    }

    ChatInChannelFrame* chat() { return window<ChatInChannelFrame>("ChatInChannelFrame"); }
    void open() {
        chat()->loadWnd();
        chat()->SHOW_Action();
        frames(6, 50);
    }

    // A player's message record of a channel.
    static Value message(int channel, int64_t roleId, const std::string& data, const std::string& name = "Ann") {
        return Value::record({{"channel", channel}, {"roleId", roleId}, {"name", name}, {"data", data},
                              {"VipLevel", 0}, {"body", 0}, {"sex", 1}});
    }
    static Value with(Value record, const std::string& key, const Value& v) {
        record.set(key, v);
        return record;
    }
    void receive(const Value& packet) {
        deliver(EventDefine::CHAT_RECV_CHANNEL_MSG, Value::record({{"packet", packet}}));
    }

    ui::Control* row(int index) { return control("ChatInChannelFrame/" + ChatInChannelFrame::rowName(index)); }
    ui::Control* part(int index, const std::string& name) { return row(index) ? row(index)->findDescendant(name) : nullptr; }
    ui::RichDisplayer* text(int index) { return dynamic_cast<ui::RichDisplayer*>(part(index, "rd")); }
    ui::Edit* edit() { return dynamic_cast<ui::Edit*>(control("ChatInChannelFrame/input_edit")); }
    ui::ScrollArea* scroll() { return dynamic_cast<ui::ScrollArea*>(control("ChatInChannelFrame/chat_scroll")); }
    ui::Control* badge(int channel) { return control("ChatInChannelFrame/unread" + std::to_string(channel)); }

    // Taps the link of a row's text area that reports `command`, where the finger finds it.
    ui::testing::TapResult tapLink(int index, size_t link = 0) {
        ui::RichDisplayer* rd = text(index);
        if (!rd || rd->links().size() <= link || rd->links()[link].areas.empty()) return {false, "no such link"};
        const ui::Rect area = rd->links()[link].areas.front();
        const ui::Point at = rd->localToScreen({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
        ui::UiSystem::get().tap(at.x, at.y);
        return {true, ""};
    }

    // Push-to-talk by touches: a press held on a control's middle past the long press (the recorder
    // starts), the finger moved up by `up` points from there, and the release.
    ui::Point holdPoint_;
    bool hold(const std::string& path) {
        ui::Control* c = control(path);
        if (!c) return false;
        holdPoint_ = c->localToScreen({c->width() / 2, c->height() / 2});
        ui::UiSystem::get().touchDown(holdPoint_.x, holdPoint_.y);
        frames(11, 50);
        return true;
    }
    void slideUp(float up) { ui::UiSystem::get().touchMove(holdPoint_.x, holdPoint_.y - up); }
    void lift() { ui::UiSystem::get().touchUp(holdPoint_.x, holdPoint_.y); }
};

}  // namespace rpg::test
