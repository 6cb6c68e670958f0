#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/Boundary.h"
#include "engine/Packet.h"
#include "game/logic/GameNet.h"
#include "launch/framework/LaunchDefine.h"
#include "support/FrameworkTest.h"

namespace rpg::test {

// The game-logic layer started on a fresh engine: both connections made (and switched off, so a
// send goes nowhere but into the record of requests), every message registered, the systems
// filled with sample state and the chosen application state entered. A test reads back what was
// sent, delivers events and real answer messages, and fails on any Error or Assert line it did not
// expect. WindowTest derives from it and adds the windows.
class GameTest : public FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Set before SetUp runs: the state entered after the start (PRECEDURE_LOADING keeps the state
    // the start left), and whether the sample hero and system state are put in first.
    int startState = PRECEDURE_GAME;
    bool withSampleState = true;
    // Leaves both connections and the login state's flow on, for tests against a real server (wait
    // with pumpUntil).
    bool liveLogin = false;

    // Hooks for a derived fixture, called in SetUp in this order before the layer starts.
    // The module table entries the start needs (the default adds the layer's own).
    virtual void registerModules();
    // Stand-ins for the window manager that record their calls (WindowTest puts the real ones).
    virtual void installWindowHooks();
    // Process-wide counters and hook tables back to their first values (also run at teardown).
    virtual void resetProcessCounters();

    // ---- state ----
    void enterState(int precedureId);
    int currentState() const;
    static Value sampleHero();
    // The hero as a whole, quietly; and a change that fires HERO_INFO_UPDATE like an answer does.
    void setHero(const Value& record);
    void updateHero(const Value& changes);
    // The hero a test starts from: the changes fire HERO_INFO_UPDATE as an answer does, but a level
    // among them is set first, so it is no level-up (whose popup would cover the screen).
    void setUpHero(const Value& changes);
    void setServerTime(int64_t seconds);
    void setFight(bool fighting);
    void setFuncOpen(int funcId, bool open);
    void setGameStateType(int type);

    // ---- requests sent ----
    struct SentRequest {
        NetChannel channel;
        int id;
        std::string classname;
        Value fields;  // the fields as they were when the request was sent
        std::vector<uint8_t> bytes;  // the body as it went to the wire (the id first)
    };
    const std::vector<SentRequest>& sent() const { return sent_; }
    int sentCount(int id) const;
    // The fields of the last request of that id, or nil when none was sent.
    Value lastSent(int id) const;
    void clearSent() { sent_.clear(); }

    // ---- answers ----
    // An event fired straight, as a handler of the layer fires it.
    void deliver(const std::string& event, const Value& record = Value());
    // A real answer: a scratch message of class T filled by `fill` is packed and handed to the
    // connection as a received packet, so it is read into the registered instance and dispatched
    // as an arrival from the server would be.
    template <class T>
    void deliverAnswer(int id, const std::function<void(T&)>& fill, NetChannel channel = NetChannel::Game) {
        engine::PacketWriter packet;
        packet.writeU16(static_cast<uint16_t>(id));
        T* scratch = T::New(id);
        if (fill) fill(*scratch);
        NetPackWriter writer;
        writer.setWriter(&packet);
        scratch->pack(writer);
        Delete(scratch);
        ASSERT_FALSE(packet.failed()) << packet.error();
        deliverBytes(packet.bytes(), channel);
    }
    // The body a message packs to, its 16-bit id first, as a send puts it on the wire.
    static std::vector<uint8_t> packedBytes(MessageBase& message);
    // A received packet body as it stands (its 16-bit id first), for malformed answers.
    void deliverBytes(const std::vector<uint8_t>& body, NetChannel channel = NetChannel::Game);
    // The generic answer that fires an event with a record, as a real message.
    void deliverServerEvent(const std::string& event, const Value& record, NetChannel channel = NetChannel::Game);

    // ---- log ----
    // An Error or Assert line holding `text` is expected: it does not fail the test, and the test
    // fails when no such line was written by its end.
    void expectErrorLine(const std::string& text);
    // Fails the test for each Error or Assert line written so far that was not expected.
    void checkErrorLines();

    // What the stand-in window hooks were asked.
    int windowManagerStarts = 0;
    std::vector<std::string> openedWindows;

private:
    std::vector<SentRequest> sent_;
    std::vector<std::string> expectedErrors_;
    int observer_ = 0;
    size_t checkedLines_ = 0;
};

}  // namespace rpg::test
