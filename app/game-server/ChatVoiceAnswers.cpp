// The chat's voice messages and linked objects. A voice clip a role sends is kept by the server
// under a new id (at most kVoiceClipBytes a clip, the last kVoiceClipsKept clips, the oldest giving
// way) and announced on its channel as a G2C_CHANNEL_MSG whose `data` is the id and `MsgType` the
// length in seconds; whoever asks for an id still kept gets the clip's bytes back as the event
// CHANNEL_VOICE_DATA. A linked pet or item is looked up among the role's own pets and bag.
#include <deque>

#include "game-server/Features.h"
#include "game-server/RequestBodies.h"
#include "game/logic/Defines.h"

namespace rpg::tools {

namespace {

constexpr size_t kVoiceClipBytes = kVoiceDataMaxBytes;
constexpr size_t kVoiceClipsKept = 64;
constexpr int32_t kVoiceLongestSeconds = kVoiceDataMaxSeconds;

struct VoiceClip {
    int64_t id = 0;
    int32_t channel = 0;
    int32_t seconds = 0;
    std::string bytes;
};

// The clips of every role, shared across roles and kept in memory only.
struct VoiceClips {
    std::deque<VoiceClip> clips;
    int64_t nextId = 1;
};

// C2G_CHANNEL_VOICE: a clip of 1 to 32 KiB whose size is as stated, 1 to 60 seconds long, on a
// channel a player speaks on. The world and nearby channels reach every role in the game; the others
// come back to the sender (the local server has no groups, and a private clip names its partner by
// name, whom the client plays from its own copy).
void sendVoice(Answer& a) {
    VoiceSendBody in;
    if (!a.read(in)) return;
    const std::string& bytes = in.recordBuffer;
    if (bytes.empty() || bytes.size() > kVoiceClipBytes) return a.refuse("a clip of 1 to 32768 bytes");
    if (static_cast<size_t>(in.recordSize) != bytes.size()) return a.refuse("a clip of the size it states");
    if (in.recordTime < 1 || in.recordTime > kVoiceLongestSeconds) return a.refuse("1 to 60 seconds");
    static const std::set<int32_t> spoken = {channelType::WORLD, channelType::FACTION, channelType::TEAM,
                                             channelType::SCHOOL, channelType::UNION, channelType::CHAT,
                                             channelType::NEARBY};
    if (!spoken.count(in.channel)) return a.refuse("no player speaks on channel " + std::to_string(in.channel));
    VoiceClips& store = a.shared<VoiceClips>();
    const int64_t id = store.nextId++;
    store.clips.push_back({id, in.channel, in.recordTime, bytes});
    while (store.clips.size() > kVoiceClipsKept) store.clips.pop_front();
    const Session& me = a.session();
    ChannelMsgBody line{in.channel, me.roleId, me.name, std::to_string(id), in.recordTime,
                        static_cast<int32_t>(a.hero("VIP_level")), me.body, 0, 0};
    a.note("voice " + std::to_string(id));
    if (in.channel == channelType::WORLD || in.channel == channelType::NEARBY) a.pushAll(opCodes::G2C_CHANNEL_MSG, line);
    else a.reply(opCodes::G2C_CHANNEL_MSG, line);
}

// C2G_CHANNEL_GET_VOICE: the bytes of a clip still kept.
void getVoice(Answer& a) {
    VoiceAskBody in;
    if (!a.read(in)) return;
    const auto& clips = a.shared<VoiceClips>().clips;
    const auto it = std::find_if(clips.begin(), clips.end(), [&](const VoiceClip& c) { return c.id == in.voiceID; });
    if (it == clips.end()) return a.refuse("no voice " + std::to_string(in.voiceID));
    a.fireEvent("CHANNEL_VOICE_DATA", Value::record({{"voiceID", it->id},
                                                     {"channel", it->channel},
                                                     {"recordTime", it->seconds},
                                                     {"recordSize", static_cast<int64_t>(it->bytes.size())},
                                                     {"recordBuffer", it->bytes}}));
}

// C2G_CHANNEL_PET_ITEM: a linked pet (`rage` 1) of the role's own pets comes back as its record
// (G2C_PET_UPDATE), a linked item (2) of the role's own bag as an unchanged update of it
// (G2C_ITEM_CHANGE). Other players' objects are not kept by the local server and are refused.
void linkedObject(Answer& a) {
    LinkAskBody in;
    if (!a.read(in)) return;
    if (in.rage != 1 && in.rage != 2) return a.refuse("rage 1 or 2");
    if (in.playerId != a.roleId()) return a.refuse("objects of role " + std::to_string(in.playerId) + " are not kept");
    if (in.uId <= 0 || in.uId > INT32_MAX) return a.refuse("no object " + std::to_string(in.uId));
    const auto uid = static_cast<int32_t>(in.uId);
    if (in.rage == 2) {
        int32_t store = 0;
        ItemRecordField* item = a.part<Bag>().find(uid, &store);
        if (!item) return a.refuse("no item " + std::to_string(uid));
        ItemChangeBody shown;
        shown.updated.push_back(ItemUpdateBody{store, 0, *item});
        return a.reply(opCodes::G2C_ITEM_CHANGE, shown);
    }
    const PetRecordField* pet = petRecord(a, uid);
    if (!pet) return a.refuse("no pet " + std::to_string(uid));
    a.reply(opCodes::G2C_PET_UPDATE, PetUpdateBody{*pet});
}

}  // namespace

void chatVoiceAnswers(FeatureSetup& s) {
    s.answer(opCodes::C2G_CHANNEL_VOICE, &sendVoice);
    s.answer(opCodes::C2G_CHANNEL_GET_VOICE, &getVoice);
    s.answer(opCodes::C2G_CHANNEL_PET_ITEM, &linkedObject);
}

}  // namespace rpg::tools
