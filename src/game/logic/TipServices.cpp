/*
 * Looks up message records, posts chat lines and keeps a sound service that lists the plays asked
 * for. Sound switches and record support go through the common settings, while recorder state
 * lives in a Recorder tied to the current engine and reached through recorder(). A recording runs
 * from startRecord to stopRecord, which hands its bytes out in an event; prepareRecord then stores
 * such bytes under a voice id that playRecord looks up.
 */
#include "game/logic/TipServices.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/Engine.h"
#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"
#include "game/logic/DataTables.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/Config.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
// A row is a record only when it has a format text; anything else read from the file is no text.
Value recordOf(const Value& row) { return row.isTable() && row["msg"].isText() ? row : Value(); }
}  // namespace

Value Localize_netMsg_i(int result) { return recordOf(GetDataRow("NetMsgConfig", result)); }

Value Localize_info_cns(const std::string& key) { return recordOf(GetDataRow("InfoMsgConfig", key)); }

std::vector<std::pair<int, std::string>>& chatChannelPosts() {
    static std::vector<std::pair<int, std::string>> posts;
    return posts;
}

// The line is stored before the window is called, so it stays in the list even when no window
// layer takes the packet.
void Chat_AddChannelMsg(int channel, const std::string& msg) {
    chatChannelPosts().emplace_back(channel, msg);
    Log::Debug("Chat_AddChannelMsg %d %s", channel, msg);
    const Value packet = Value::record({{"channel", channel}, {"data", msg}});
    windowHooks().callWindow("ChatInChannelFrame", "addPacketMsg", Value::record({{"packet", packet}}));
}

GameSound& GameSound::get() {
    static GameSound sound;
    return sound;
}

void GameSound::playEffect(const std::string& name) { played.push_back(name); }

namespace {
// The last argument is the answer for a switch never stored, which is why each one starts on.
bool soundSwitch(const char* key) {
    return Config::getInstance()->getCommonSetting("bool", key, true).asBool();
}
void setSoundSwitch(const char* key, bool on) { Config::getInstance()->setCommonSetting("bool", key, on); }
}  // namespace

bool GameSound::getMusicStatus() const { return soundSwitch("soundMusic"); }
void GameSound::setMusicStatus(bool on) { setSoundSwitch("soundMusic", on); }
bool GameSound::getEffectStatus() const { return soundSwitch("soundEffect"); }
void GameSound::setEffectStatus(bool on) { setSoundSwitch("soundEffect", on); }
bool GameSound::getAutoVoicStatus() const { return soundSwitch("soundAutoVoice"); }
void GameSound::setAutoVoiceStatus(bool on) { setSoundSwitch("soundAutoVoice", on); }

// ---- voice recording

namespace {
// The recorder of one engine. Its frame stage holds it, so it goes with its engine.
struct Recorder {
    bool running = false;
    int64_t startMicros = 0;  // the engine clock at the start
    int64_t serial = 0;
    int64_t nextVoiceId = 1001;
    std::map<int64_t, std::string> copies;
    int64_t lastPlayed = 0;
    const void* engine = nullptr;
};
// Only a weak reference is kept here: a strong one would keep the recorder alive after its engine
// is gone.
std::weak_ptr<Recorder>& currentRecorder() {
    static std::weak_ptr<Recorder> w;
    return w;
}

Recorder& recorder() {
    engine::Engine& e = engine::engine();
    std::shared_ptr<Recorder> r = currentRecorder().lock();
    // A live recorder can still belong to another engine, so the address is compared as well.
    if (r && r->engine == &e) return *r;
    r = std::make_shared<Recorder>();
    r->engine = &e;
    currentRecorder() = r;
    // The captured `r` is what owns the recorder once this function returns, and so keeps the
    // returned reference valid. The limit is in milliseconds and the clock in microseconds: 20,000
    // * 1000 = 20,000,000.
    e.addAnimator([r, &e](int64_t) {
        if (r->running && e.nowMicros() - r->startMicros >= GameSound::kMaxRecordMs * 1000) GameSound::get().stopRecord();
    });
    return *r;
}

// Made-up sound: the bytes cycle through the letters, so dumps stay readable.
std::string madeUpSound(int64_t bytes) {
    std::string data(static_cast<size_t>(bytes), 'a');
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 26);
    return data;
}
}  // namespace

bool GameSound::isRecordSupport() const {
    return Config::getInstance()->getCommonSetting("bool", "recordSupport", true).asBool();
}
void GameSound::setRecordSupport(bool on) { Config::getInstance()->setCommonSetting("bool", "recordSupport", on); }

void GameSound::startRecord() {
    Recorder& r = recorder();
    if (r.running || !isRecordSupport()) return;
    r.running = true;
    r.startMicros = engine::engine().nowMicros();
    // Raised before the event goes out, so listeners asking for recordingId() get the id the event
    // carries.
    ++r.serial;
    Log::Debug("GameSound startRecord %d", r.serial);
    FireEvent(EventDefine::SYSTEM_RECORD_START, Value::record({{"recordId", r.serial}}));
}

void GameSound::stopRecord() {
    Recorder& r = recorder();
    if (!r.running) return;
    // Cleared before the event is fired, so a listener that calls stopRecord again finds nothing
    // running.
    r.running = false;
    // The frame callback runs late by up to a frame; the clamp cuts that excess, so no recording
    // exceeds 32,000 bytes or 20 seconds.
    const int64_t held = std::clamp<int64_t>(engine::engine().nowMicros() - r.startMicros, 0, kMaxRecordMs * 1000);
    // Bytes round down and seconds round up: 2,500,000 microseconds held give 4000 bytes and 3
    // seconds. Under 625 microseconds there are 0 bytes, which prepareRecord refuses.
    const int64_t bytes = held * kBytesPerSecond / 1'000'000;
    const int64_t seconds = (held + 999'999) / 1'000'000;
    Log::Debug("GameSound stopRecord %d: %d bytes, %d s", r.serial, bytes, seconds);
    FireEvent(EventDefine::SYSTEM_RECORD_STOP, Value::record({{"recordBuffer", madeUpSound(bytes)},
                                                              {"size", bytes},
                                                              {"recordTime", seconds},
                                                              {"recordId", r.serial}}));
}

bool GameSound::isRecording() const { return recorder().running; }
int64_t GameSound::recordingId() const { return recorder().serial; }

int64_t GameSound::prepareRecord(const Value& recordBuffer, int64_t size) {
    // The sign is tested before the cast, since a negative size would turn into a huge unsigned
    // number.
    if (!recordBuffer.isText() || size <= 0 || recordBuffer.text().size() != static_cast<size_t>(size)) return 0;
    Recorder& r = recorder();
    const int64_t id = r.nextVoiceId++;
    r.copies[id] = recordBuffer.text();
    return id;
}

bool GameSound::hasRecord(int64_t voiceId) const { return recorder().copies.count(voiceId) != 0; }

// The ask is logged in `records` whether or not the id is known, but only a known id becomes
// lastPlayed. The queue entry is removed in both cases, and just the first match: an id queued
// twice still has one entry left.
void GameSound::playRecord(int64_t voiceId, bool autoPlay, int64_t seconds) {
    const bool known = hasRecord(voiceId);
    records.push_back({voiceId, autoPlay, seconds, known});
    if (known) recorder().lastPlayed = voiceId;
    // An automatic play of a waiting message is the list playing it: it leaves the list.
    if (autoPlay)
        if (auto it = std::find_if(autoPlayList.begin(), autoPlayList.end(),
                                   [voiceId](const AutoPlay& a) { return a.voiceId == voiceId; });
            it != autoPlayList.end())
            autoPlayList.erase(it);
}

int64_t GameSound::lastPlayed() const { return recorder().lastPlayed; }

void GameSound::addAutoPlayList(int64_t voiceId, int64_t seconds) { autoPlayList.push_back({voiceId, seconds}); }

void GameSound::startPlayAutoList() { ++autoListStarts; }

// Ends a running recording without firing SYSTEM_RECORD_STOP. `serial` and `nextVoiceId` carry on,
// so on the same engine an id given out before the reset never names a later copy.
void GameSound::resetRecorder() {
    Recorder& r = recorder();
    r.running = false;
    r.copies.clear();
    r.lastPlayed = 0;
    records.clear();
    autoPlayList.clear();
    autoListStarts = 0;
}

int GetBrokenMapId(const Value& area) {
    return static_cast<int>(GetDataRow("BrokenMapConfig", area)["mapId"].toInteger());
}

}  // namespace rpg
