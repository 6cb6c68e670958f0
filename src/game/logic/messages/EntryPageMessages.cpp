/*
 * Registers the requests of the activity entry pages and builds the two that carry values, the
 * item sell list and the camp war entry. The other classes take EmptyBody, so they have no field
 * to fill and no send function here. Both builders pass the caller's numbers through a Request
 * chain and return the result of send.
 */
#include "game/logic/messages/EntryPageMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

// Each line repeats one name as class and as opcode, and the two must agree. Several names differ
// only by a part such as WUDOU and WUDOUTEAM, so check both halves when adding or copying a line.
void registerEntryPageMessages() {
    registerMessage<C2G_ZHENXING_QUERY_INFO>(opCodes::C2G_ZHENXING_QUERY_INFO);
    registerMessage<C2G_ZHENXING_ENTER>(opCodes::C2G_ZHENXING_ENTER);
    registerMessage<C2G_ZHENXING_HISTORY>(opCodes::C2G_ZHENXING_HISTORY);
    registerMessage<C2G_ZHENXING_UPDATE_POINT>(opCodes::C2G_ZHENXING_UPDATE_POINT);
    registerMessage<C2G_ITEM_SELL_LIST>(opCodes::C2G_ITEM_SELL_LIST);
    registerMessage<C2G_MONSTER_SIEGE_INFO>(opCodes::C2G_MONSTER_SIEGE_INFO);
    registerMessage<C2G_MONSTER_SIEGE_ENTER>(opCodes::C2G_MONSTER_SIEGE_ENTER);
    registerMessage<C2G_MONSTER_SIEGE_DAMAGE_RANK>(opCodes::C2G_MONSTER_SIEGE_DAMAGE_RANK);
    registerMessage<C2G_WUDOU_QUERY_STAGE>(opCodes::C2G_WUDOU_QUERY_STAGE);
    registerMessage<C2G_WUDOU_QUERY_DETAIL>(opCodes::C2G_WUDOU_QUERY_DETAIL);
    registerMessage<C2G_WUDOUTEAM_QUERY_DETAIL>(opCodes::C2G_WUDOUTEAM_QUERY_DETAIL);
    registerMessage<C2G_WUDOU_VIEDOLIST>(opCodes::C2G_WUDOU_VIEDOLIST);
    registerMessage<C2G_WUDOU_RANKLIST>(opCodes::C2G_WUDOU_RANKLIST);
    registerMessage<C2G_WUDOU_QUERY_POINT>(opCodes::C2G_WUDOU_QUERY_POINT);
    registerMessage<C2G_WUDOUTEAM_QUERY_POINT>(opCodes::C2G_WUDOUTEAM_QUERY_POINT);
    registerMessage<C2G_FACTIONWARSERVER_QUERY_STAGEEX>(opCodes::C2G_FACTIONWARSERVER_QUERY_STAGEEX);
    registerMessage<C2G_FACTIONWAR_QUERY_STATUS>(opCodes::C2G_FACTIONWAR_QUERY_STATUS);
    registerMessage<C2G_MONSTER_SIEGE_LEAVE>(opCodes::C2G_MONSTER_SIEGE_LEAVE);
    registerMessage<C2G_WORLDBOSS_ENTER>(opCodes::C2G_WORLDBOSS_ENTER);
}

bool sendItemSellList(int64_t seller, int64_t entryId, bool waitAnswer) {
    return Request<C2G_ITEM_SELL_LIST>(opCodes::C2G_ITEM_SELL_LIST)
        .set("seller", &C2G_ITEM_SELL_LIST::seller, seller)
        .set("entryId", &C2G_ITEM_SELL_LIST::entryId, entryId)
        .send(waitAnswer);
}

// `side` is passed on unchanged; a false result means the entry request was not sent, so the
// caller should not wait for an answer to it.
bool sendZhenxingEnter(int64_t side, bool waitAnswer) {
    return Request<C2G_ZHENXING_ENTER>(opCodes::C2G_ZHENXING_ENTER)
        .set("side", &C2G_ZHENXING_ENTER::side, side)
        .send(waitAnswer);
}

}  // namespace rpg
