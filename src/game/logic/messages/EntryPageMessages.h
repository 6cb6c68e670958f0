#pragma once
#include <cstdint>
#include "game/logic/GameNet.h"
#include "game/logic/messages/EntryPageWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The requests of the activity entry pages (camp war, monster siege, tournament, legion war) and of
// the windows they open. The server answers with generic events the activity objects keep
// (EntryPageNews.cpp).
#define RPG_ENTRY_PAGE_EMPTY_REQUEST(Name)                       \
    class Name : public Message<Name>, public EmptyBody {         \
        RPG_CLASS(Name)                                           \
    };
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_ZHENXING_QUERY_INFO)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_ZHENXING_HISTORY)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_ZHENXING_UPDATE_POINT)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_MONSTER_SIEGE_INFO)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_MONSTER_SIEGE_ENTER)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_MONSTER_SIEGE_DAMAGE_RANK)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_WUDOU_QUERY_STAGE)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_WUDOU_QUERY_DETAIL)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_WUDOUTEAM_QUERY_DETAIL)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_WUDOU_VIEDOLIST)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_WUDOU_RANKLIST)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_WUDOU_QUERY_POINT)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_WUDOUTEAM_QUERY_POINT)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_FACTIONWARSERVER_QUERY_STAGEEX)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_FACTIONWAR_QUERY_STATUS)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_MONSTER_SIEGE_LEAVE)
RPG_ENTRY_PAGE_EMPTY_REQUEST(C2G_WORLDBOSS_ENTER)
#undef RPG_ENTRY_PAGE_EMPTY_REQUEST

class C2G_ZHENXING_ENTER : public Message<C2G_ZHENXING_ENTER>, public CampWarEnterBody {
    RPG_CLASS(C2G_ZHENXING_ENTER)
};
class C2G_ITEM_SELL_LIST : public Message<C2G_ITEM_SELL_LIST>, public ItemSellListBody {
    RPG_CLASS(C2G_ITEM_SELL_LIST)
};

void registerEntryPageMessages();

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendItemSellList(int64_t seller, int64_t entryId, bool waitAnswer = false);
bool sendZhenxingEnter(int64_t side, bool waitAnswer = false);

}  // namespace rpg
