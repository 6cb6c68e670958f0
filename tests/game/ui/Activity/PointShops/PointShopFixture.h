#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/UiTest.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/ui/Common/BaseWnd.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The point shops over the sample game: goods put into the point-shop store as the stock answer
// does, the shops' sell rows replaced by the test's own, purchase records and points as the server
// sends them.
class PointShopTest : public WindowTest {
protected:
    struct Goods {
        int entry;
        int price;  // the goods' own price (the arena store reads it)
    };
    // The stock of a shop as the stock answer leaves it: goods with ids from `firstId` on, then
    // ITEM_SELL_LIST {sellId}.
    void stock(int sellId, const std::vector<Goods>& goods, int firstId = 7000) {
        deliverAnswer<G2C_ITEM_STORE>(opCodes::G2C_ITEM_STORE, [&](G2C_ITEM_STORE& m) {
            m.store = itemRefStore::NpcShop;
            int id = firstId;
            for (const Goods& g : goods)
                m.items.push_back({id++, g.entry, 1, {{"sellId", double(sellId)}, {"buy_price", double(g.price)}}, {}});
        });
        deliverServerEvent(EventDefine::ITEM_SELL_LIST, Value::record({{"sellId", sellId}}));
    }
    // A shop's sell rows replaced: each {Id, itemEntry, price, limit, weekLimit}.
    struct Row {
        int id, entry, price, limit, weekLimit;
    };
    static void sellRows(int sellId, const std::vector<Row>& rows) {
        const Value table = GetDataTable("SellItemConfig");
        std::vector<Value> drop;
        for (const auto& [key, row] : *table.tablePtr())
            if (row.get("shopId").toInteger() == sellId) drop.push_back(key);
        for (const Value& key : drop) table.set(key, Value());
        for (const Row& r : rows)
            table.set(Value(100000 + r.id), Value::record({{"Id", r.id}, {"shopId", sellId}, {"npcEntry", 3000},
                                                          {"itemEntry", r.entry}, {"price", r.price}, {"unit", 10},
                                                          {"limit", r.limit}, {"weekLimit", r.weekLimit}, {"pop", 0}}));
    }
    // Today's and this week's purchases as (row Id, count) pairs.
    void bought(std::vector<int32_t> today, std::vector<int32_t> week = {}) {
        deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [&](G2C_HERO_INFO_UPDATE& m) {
            m.saveRecords.push_back({opSaveRecordKey::itemMgrCountLimit, today});
            m.saveRecords.push_back({opSaveRecordKey::itemMgrWeekLimit, week});
        });
    }
    void gain(int entry, int count = 1) {
        deliver(EventDefine::ITEM_GAIN, Value::record({{"itemEntryId", entry}, {"count", count}}));
    }
    ui::Control* part(BaseWnd* w, const std::string& name) { return w->mElemList[name]; }
    bool press(ui::Control* c) {
        const auto r = ui::testing::tap(c);
        EXPECT_TRUE(r.ok) << r.reason;
        frames(1, 16);
        return r.ok;
    }
    void answerDialog(bool yes) {
        const auto r = tap(std::string("ConfirmFrame/wnd/") + (yes ? "ok" : "cancel"));
        EXPECT_TRUE(r.ok) << r.reason;
        frames(1, 16);
    }
    // The newest floating tip, "" for none.
    std::string lastTip() {
        const std::vector<std::string> tips = tagTips();
        return tips.empty() ? "" : tips.back();
    }
    // How many floating tips read `tip` now (the standing tips are not kept in the order shown).
    static size_t tipCount(const std::string& tip) {
        const std::vector<std::string> tips = tagTips();
        return static_cast<size_t>(std::count(tips.begin(), tips.end(), tip));
    }
    static std::string text(const std::string& key) { return Localize_cns(key); }
};

}  // namespace rpg::test
