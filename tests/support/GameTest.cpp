/*
 * Starts the game-logic layer for a test, records the requests it sends, feeds it answers and
 * judges the log at the end. SetUp puts the window hooks and the send observer in place before the
 * sample game starts, so requests sent by the start are recorded too. Events are either fired
 * directly or travel as packed bytes through the receiving path of the channel's connection, which
 * is how deliverServerEvent ends up in deliverBytes. TearDown checks the log first, then stops the
 * game and leaves the framework for last.
 */
#include "support/GameTest.h"

#include "support/LaunchState.h"
#include "support/SampleGame.h"

#include "game/logic/GameLogic.h"
#include "game/logic/GamePrecedures.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/ServerEvent.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/StateManager.h"
#include "launch/Boot.h"
#include "launch/framework/Event.h"
#include "launch/framework/Precedure.h"

namespace rpg::test {

void GameTest::SetUp() {
    FrameworkTest::SetUp();
    resetProcessCounters();
    registerModules();
    installWindowHooks();
    observer_ = addSendObserver([this](NetChannel channel, MessageBase& message) {
        sent_.push_back({channel, message.messageId, message.classname(), message.fieldRecord(), packedBytes(message)});
    });
    sample::startGame(startState, withSampleState, liveLogin);
}

void GameTest::TearDown() {
    checkErrorLines();
    for (const auto& text : expectedErrors_) {
        bool seen = false;
        for (const auto& line : log().lines())
            if ((line.level == engine::LogLevel::Error || line.level == engine::LogLevel::Assert) &&
                line.text.find(text) != std::string::npos)
                seen = true;
        if (!seen) ADD_FAILURE() << "expected an error line holding: " << text;
    }
    // The observer captures this fixture, so it must not outlive it. Removed before the game
    // stops, it leaves requests sent while stopping unrecorded.
    removeSendObserver(observer_);
    sample::stopGame();
    resetProcessCounters();
    FrameworkTest::TearDown();
}

std::vector<uint8_t> GameTest::packedBytes(MessageBase& message) {
    engine::PacketWriter packet;
    packet.writeU16(static_cast<uint16_t>(message.messageId));
    NetPackWriter writer;
    writer.setWriter(&packet);
    message.pack(writer);
    return packet.bytes();
}

void GameTest::registerModules() { registerGameLogicModules(eng().modules()); }

void GameTest::installWindowHooks() {
    windowHooks().startWindowManager = [this] { ++windowManagerStarts; };
    windowHooks().openLoadedWindow = [this](const std::string& name) {
        openedWindows.push_back(name);
        return true;
    };
}

void GameTest::resetProcessCounters() {
    resetWindowHooks();
    // A sequence of random draws a test fixed and did not use up does not reach the next test, and
    // every test draws the same free numbers, so that its pictures are the same on every run.
    resetGameRandom();
    seedGameRandom(20260101);
}

void GameTest::enterState(int precedureId) { enterPrecedure(precedureId); }

int GameTest::currentState() const { return PrecedureManager::getInstance()->getCurrentPrecedureId(); }

Value GameTest::sampleHero() { return sample::hero(); }

void GameTest::setHero(const Value& record) { RoleSystem::getInstance()->setHeroInfo(record); }
void GameTest::updateHero(const Value& changes) { RoleSystem::getInstance()->updateHeroProperties(changes); }
void GameTest::setUpHero(const Value& changes) {
    // With a hero at level 10 and changes holding level 30, a copy of the hero gets level 30 and
    // is stored first; the update that follows then goes from 30 to 30. Working on a copy leaves
    // the current record untouched until setHeroInfo, and with no hero yet the copy starts as an
    // empty table.
    if (const Value level = changes.get("level"); !level.isNil()) {
        Value hero = GetHeroPropertyInfo().isTable() ? table_util::shallowCopy(GetHeroPropertyInfo()) : Value::table();
        hero.set("level", level);
        RoleSystem::getInstance()->setHeroInfo(hero);
    }
    updateHero(changes);
}
void GameTest::setServerTime(int64_t seconds) { ServerClock::getInstance()->setServerTime(seconds); }
void GameTest::setFight(bool fighting) { FightSystem::getInstance()->setFight(fighting); }
void GameTest::setFuncOpen(int funcId, bool open) { GuideSystem::getInstance()->setFuncOpen(funcId, open); }
void GameTest::setGameStateType(int type) { StateManager::getInstance()->changeState(type); }

int GameTest::sentCount(int id) const {
    int n = 0;
    for (const auto& r : sent_) n += r.id == id;
    return n;
}

Value GameTest::lastSent(int id) const {
    // Walks from the newest request back, so the first match is the latest one.
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it)
        if (it->id == id) return it->fields;
    return Value();
}

void GameTest::deliver(const std::string& event, const Value& record) {
    engine::callbackBoundary("GameTest.deliver", [&] { FireEvent(event, record); });
}

void GameTest::deliverBytes(const std::vector<uint8_t>& body, NetChannel channel) {
    // The two dispatchers are different types, so one branch is cast to the base to give the
    // conditional a common type.
    NetDispatcher* dispatcher = channel == NetChannel::Game ? static_cast<NetDispatcher*>(GameNetDispatcher::getInstance())
                                                            : LoginNetDispatcher::getInstance();
    NetWork* network = dispatcher->getNetWork();
    // A failed assertion returns from this function only; the caller runs on with the failure
    // recorded.
    ASSERT_NE(network, nullptr);
    engine::PacketReader reader(body.data(), body.size());
    engine::callbackBoundary("NetWork.onTcpRecv", [&] { network->_onRecv(reader, body.size()); });
}

void GameTest::deliverServerEvent(const std::string& event, const Value& record, NetChannel channel) {
    int id = channel == NetChannel::Game ? opCodes::G2C_FIRE_EVENT : LoginOpcodes::L2C_FIRE_EVENT;
    // The message carries its record as text, so the table is serialized before the message is
    // filled.
    std::string text = table_util::save(record);
    deliverAnswer<ServerEventMessage>(
        id,
        [&](ServerEventMessage& m) {
            m.eventName = event;
            m.record = text;
        },
        channel);
}

void GameTest::expectErrorLine(const std::string& text) { expectedErrors_.push_back(text); }

void GameTest::checkErrorLines() {
    const auto& lines = log().lines();
    // With 5 lines checked, a clear and 2 new lines, 5 > 2 restarts the scan at 0.
    if (checkedLines_ > lines.size()) checkedLines_ = 0;  // the test cleared the log
    for (size_t i = checkedLines_; i < lines.size(); ++i) {
        const auto& line = lines[i];
        if (line.level != engine::LogLevel::Error && line.level != engine::LogLevel::Assert) continue;
        bool expected = false;
        for (const auto& text : expectedErrors_)
            if (line.text.find(text) != std::string::npos) expected = true;
        if (!expected) ADD_FAILURE() << "unexpected " << engine::LogDevice::levelName(line.level) << " line: " << line.text;
    }
    // A later call starts here, so a line is reported once: after a check at 12 lines, the one at
    // teardown begins with index 12. An expected text must therefore be registered before the
    // check that meets its line.
    checkedLines_ = lines.size();
}

}  // namespace rpg::test
