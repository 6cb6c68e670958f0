#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/logic/messages/ItemWire.h"
#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the hero profile's messages: the contact card, the honour titles and points, the look
// and the hero's soul cards.

// The hero's contact card: `isShow` 1 shows it to other players.
struct PlayerSetCardBody {
    int32_t isShow = 1;
    std::string str_QQ;
    std::string str_WeChat;
    std::string str_Phone;
    template <class V>
    void fields(V& v) {
        v("isShow", isShow);
        v("str_QQ", str_QQ);
        v("str_WeChat", str_WeChat);
        v("str_Phone", str_Phone);
    }
};

// The titles of one grade (`chengHaoType`, an opHonorTitleType value).
struct HonorTitleListAskBody {
    int32_t chengHaoType = 0;
    template <class V>
    void fields(V& v) {
        v("chengHaoType", chengHaoType);
    }
};

// Wears a title; 0 takes the worn one off.
struct HonorTitleWearBody {
    int32_t chengHaoId = 0;
    template <class V>
    void fields(V& v) {
        v("chengHaoId", chengHaoId);
    }
};

// Claims the honour-point milestone of `index` points.
struct HonorPointPrizeBody {
    int32_t index = 0;
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
};

// Changes the hero's look to the PetConfig entry `petEntry`.
struct RoleAppearBody {
    int32_t petEntry = 0;
    template <class V>
    void fields(V& v) {
        v("petEntry", petEntry);
    }
};

// One use of hero soul cards: the store item's id and how many of its cards, as one stack of a sale
// names them.
struct FetePlayerBody {
    std::vector<ItemSellField> list;
    template <class V>
    void fields(V& v) {
        v("list", list);
    }
};

// The hero's progress on one title: state 1 earned, anything else not yet.
struct HonorTitleField {
    int32_t id = 0;
    int32_t progress = 0;
    int32_t goal = 0;
    int32_t state = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("progress", progress);
        v("goal", goal);
        v("state", state);
    }
};
// The answer to the title list of a grade.
struct HonorTitleListBody {
    int32_t chengHaoType = 0;
    std::vector<HonorTitleField> titles;
    template <class V>
    void fields(V& v) {
        v("chengHaoType", chengHaoType);
        v("titles", titles);
    }
};

}  // namespace rpg
