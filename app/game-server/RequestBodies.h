/*
 * Holds plain request bodies whose `fields` templates pass their members, each with its name, to a
 * visitor, so one listing serves whichever direction the visitor works in. Members start at zero
 * or empty, and no body checks its values, so range checks fall to the code that uses them. A
 * member left out of `fields` never reaches the visitor.
 */
#pragma once
// The bodies of requests whose client classes hold their fields themselves (no record of
// src/game/logic/messages/*Wire.h carries them): the answers read them, the tests write them.
#include <cstdint>
#include <string>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg::tools {

// The bodies of the one-tap dressing: a pet by its uid and the pieces it puts on.
struct AllEquipsOnBody {
    int64_t petUID = 0;
    // May be empty or repeat a uid: nothing here limits the count or the values.
    std::vector<int64_t> equipList;
    template <class V>
    void fields(V& v) {
        v("petUID", petUID);
        v("equipList", equipList);
    }
};

// Names the pet alone, with no list of pieces as in AllEquipsOnBody.
struct AllEquipsOffBody {
    int64_t petUID = 0;
    template <class V>
    void fields(V& v) {
        v("petUID", petUID);
    }
};

struct VoiceSendBody {
    int32_t channel = 0;
    std::string name;
    String64k recordBuffer;
    // Travels as a field of its own; nothing here ties it to the length of `recordBuffer`.
    int32_t recordSize = 0;
    int32_t recordTime = 0;
    template <class V>
    void fields(V& v) {
        v("channel", channel);
        v("name", name);
        v("recordBuffer", recordBuffer);
        v("recordSize", recordSize);
        v("recordTime", recordTime);
    }
};

struct VoiceAskBody {
    int32_t channel = 0;
    int64_t voiceID = 0;
    template <class V>
    void fields(V& v) {
        v("channel", channel);
        v("voiceID", voiceID);
    }
};

struct LinkAskBody {
    // 64 bits wide, so copying it into an int32_t id such as RelicMineRow's would narrow values
    // above 2147483647.
    int64_t playerId = 0;
    int64_t uId = 0;
    int32_t rage = 0;
    template <class V>
    void fields(V& v) {
        v("playerId", playerId);
        v("uId", uId);
        v("rage", rage);
    }
};

struct ApplyStatusBody {
    int32_t status = 0;
    template <class V>
    void fields(V& v) {
        v("status", status);
    }
};

struct NewbieRecordBody {
    int64_t errantry = 0;
    template <class V>
    void fields(V& v) {
        v("errantry", errantry);
    }
};

struct GuideJumpBody {
    int64_t npcEntry = 0;
    template <class V>
    void fields(V& v) {
        v("npcEntry", npcEntry);
    }
};

struct SurpriseBody {
    int32_t surprizeId = 0;
    template <class V>
    void fields(V& v) {
        v("surprizeId", surprizeId);
    }
};

struct TeamMemberNoticeBody {
    int32_t key = 0;
    int32_t value = 0;
    template <class V>
    void fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

struct TeamTalkBody {
    int32_t npcId = 0;
    template <class V>
    void fields(V& v) {
        v("npcId", npcId);
    }
};

struct IndexBody {
    // 0 is also the default, so an unset index cannot be told from a chosen 0.
    int32_t index = 0;
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
};

}  // namespace rpg::tools
