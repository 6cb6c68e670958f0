#include "game/logic/TipServices.h"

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

int GetBrokenMapId(const Value& area) {
    return static_cast<int>(GetDataRow("BrokenMapConfig", area)["mapId"].toInteger());
}

}  // namespace rpg
