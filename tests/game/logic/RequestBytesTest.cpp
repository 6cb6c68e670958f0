/*
 * Proves what the request send functions put on the wire, with a table of cases for each feature
 * area. A SameBytes row sends through the function, then packs a fresh message filled by hand, and
 * the two byte strings must match. A Refused row passes a value or id the request cannot carry and
 * expects false, an Error line and an empty wire. Sends go through registered message instances
 * that keep their values between rows, so the order of rows can matter. The closing tests cover
 * bare ids, the two forms of a sale and the wait flag.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/messages/AbsoZoneMessages.h"
#include "game/logic/messages/ActivityMessages.h"
#include "game/logic/messages/ChampionMessages.h"
#include "game/logic/messages/ChaosWorldMessages.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/messages/DailyMessages.h"
#include "game/logic/messages/EntryPageMessages.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/messages/FairyMessages.h"
#include "game/logic/messages/FightMessages.h"
#include "game/logic/messages/FogForestMessages.h"
#include "game/logic/messages/FriendMessages.h"
#include "game/logic/messages/HeroProfileMessages.h"
#include "game/logic/messages/HudRequests.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/messages/LoginMessages.h"
#include "game/logic/messages/LotteryMessages.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/messages/MapEventMessages.h"
#include "game/logic/messages/MapMessages.h"
#include "game/logic/messages/PayMessages.h"
#include "game/logic/messages/PetActiveMessages.h"
#include "game/logic/messages/PetEquipMessages.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/messages/PetRankMessages.h"
#include "game/logic/messages/PetRecruitRunMessages.h"
#include "game/logic/messages/PlayerCardMessages.h"
#include "game/logic/messages/PointShopMessages.h"
#include "game/logic/messages/PromotionMessages.h"
#include "game/logic/messages/PromotionPanelMessages.h"
#include "game/logic/messages/QuestMessages.h"
#include "game/logic/messages/RankMessages.h"
#include "game/logic/messages/RechargeActivityMessages.h"
#include "game/logic/messages/RelicMessages.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/messages/SevenDayMessages.h"
#include "game/logic/messages/ShopMessages.h"
#include "game/logic/messages/SkyTowerMessages.h"
#include "game/logic/messages/SweepMessages.h"
#include "game/logic/messages/TournamentMessages.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/messages/WelfareMessages.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/LoginSystem.h"
#include "support/GameTest.h"

namespace rpg {
namespace {

// Each request of the layer's send functions against the body the windows used to fill by hand:
// the reference fills a fresh instance of the class field by field as the window did, and the
// bytes the send function put on the wire must be the same. Before each send the registered
// instance holds leftover values (Leftovers below), so that a field the function leaves out shows
// in the bytes. Out-of-range rows send nothing and leave an Error line naming the request and the
// field.
struct SameBytes {
    // Put into the trace of a failure. Several rows can share one id, such as the three item uses,
    // so the id would not tell which row failed.
    std::string label;
    // Compared with the id of the sent packet. It is held apart from the message class because one
    // class can serve two ids, as C2G_PET_SET_EQUIP does for putting a piece on and taking it off.
    int id;
    // Runs only inside expectSameBytes, while the test body is still active, so a row may capture
    // the test's locals by reference.
    std::function<bool()> send;
    // Called after the send, when the bytes are compared. It works on an instance of its own, so
    // nothing the send left behind can reach it.
    std::function<std::vector<uint8_t>()> reference;
    // Empty for rows written out as a plain list of members, and expectSameBytes then skips it.
    // Rows made by same() fill it in, and those are the ones that start from planted leftovers.
    std::function<void()> leaveValues = {};
};

// Values left in every whole-number and text field of a registered instance, as an earlier send of
// the same request leaves them: a send function that leaves a field out sends them on.
struct Leftovers {
    // Called by a message's fields() once for each field, with F deduced from that field. A type
    // outside the three branches, such as a list, matches none and stays untouched. Leftovers in
    // lists therefore come from an earlier send of the same request, which is why some rows with
    // an empty list stand right after one with a full list.
    template <class F>
    void operator()(const char*, F& field) {
        // bool counts as integral too, so it is asked for first; otherwise it would fall into the
        // whole-number branch and be given 77.
        if constexpr (std::is_same_v<F, bool>)
            field = true;
        else if constexpr (std::is_integral_v<F>)
            field = 77;
        else if constexpr (std::is_same_v<F, std::string>)
            field = "left over";
    }
};

// A row whose send must stop before the wire. It needs no id and no reference, because there is no
// packet to compare.
struct Refused {
    std::string label;
    std::function<bool()> send;
    // Text looked for in the Error line. For a range refusal it holds the request, the field and
    // the value, so the row also proves which field was turned down: "C2G_ITEM_USE id 2147483648"
    // would not fit a refused count.
    std::string error;
};

// The first value a signed 32-bit field cannot hold, 2147483648. The widening to 64 bits comes
// before the addition, since adding 1 to the 32-bit maximum would overflow. On the negative side
// -kPast32 is -2147483648 and still fits, so the rows use -kPast32 - 1 to get past the lower end.
constexpr int64_t kPast32 = int64_t{std::numeric_limits<int32_t>::max()} + 1;

// The helpers turn a row into checks; GameTest supplies the record of sent packets and the
// expected Error lines. Rows are built in the test and run at once by one of the two expect
// functions.
class RequestBytesTest : public test::GameTest {
protected:
    // Returns a maker of the reference bytes rather than the bytes themselves, so nothing is
    // packed until a row is compared. T has to be named by the caller: a lambda is not a
    // std::function, so the type cannot be deduced from it, but once T is known a generic lambda
    // taking auto& converts and receives a T&.
    template <class T>
    static std::function<std::vector<uint8_t>()> filled(int id, std::function<void(T&)> fill) {
        // Both captures are copies, because the maker lives on in the row after this function has
        // returned.
        return [id, fill] {
            // A new instance, not the registered one, so a field that fill does not name goes out
            // with its starting value. That is how a reference states that a field must be left at
            // its default.
            T* scratch = T::New(id);
            fill(*scratch);
            // The bytes are taken out before the instance is deleted; what is returned no longer
            // depends on it.
            std::vector<uint8_t> bytes = packedBytes(*scratch);
            Delete(scratch);
            return bytes;
        };
    }
    // Builds a row that also plants leftovers. The difference from a row with a bare filled()
    // matters: only here does a whole-number or text field that the send function forgets turn up
    // as 77 or "left over" in the packet, while the fresh reference shows its default.
    template <class T>
    static SameBytes same(std::string label, int id, std::function<bool()> send, std::function<void(T&)> fill) {
        auto leave = [id] {
            // Looks up the instance at run time and not when the row is built. If the id has no
            // registered message of class T nothing is planted, and the row's own checks on the
            // send decide.
            if (T* registered = GetMessageAs<T>(id)) {
                Leftovers values;
                registered->fields(values);
            }
        };
        // The id is used three times, for the expected packet, the reference and the leftovers, so
        // the three cannot drift apart within a row.
        return {std::move(label), id, std::move(send), filled<T>(id, std::move(fill)), std::move(leave)};
    }

    // The steps of a row have a fixed order: plant leftovers, clear the record, send, compare.
    // Planting after the send would be too late to show a forgotten field, and clearing after it
    // would drop the packet under test.
    void expectSameBytes(const std::vector<SameBytes>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            if (c.leaveValues) c.leaveValues();
            // Makes the count below speak for this row alone; packets of the rows before would
            // otherwise still be in the record.
            clearSent();
            EXPECT_TRUE(c.send());
            // Must be fatal, as the next lines read the first packet. It leaves only this helper,
            // so the remaining rows of the table are skipped while the test body goes on after the
            // call.
            ASSERT_EQ(sent().size(), 1u);
            EXPECT_EQ(sent()[0].id, c.id);
            // The sent bytes begin with the two bytes of the id, so the comparison covers the id,
            // the order and width of the fields and the lengths of texts and lists.
            EXPECT_EQ(sent()[0].bytes, c.reference());
        }
    }
    // The counterpart for requests that must not go out. The checks do not index the record, so
    // none has to be fatal and a failing row does not hide the rows after it.
    void expectRefused(const std::vector<Refused>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            clearSent();
            // Announced before the send, because the send is what logs the line.
            expectErrorLine(c.error);
            EXPECT_FALSE(c.send());
            // A false return alone is not enough: a function could report failure after the packet
            // had left.
            EXPECT_TRUE(sent().empty());
        }
    }
};

// These rows use filled() directly and so plant no leftovers. What a row can find in the
// registered instance is what the row before it sent: the batch of 30 of item 77 runs on the
// instance that just carried item 4101 with count 1.
TEST_F(RequestBytesTest, ItemSystemRequestsKeepTheWindowsBytes) {
    auto* items = ItemSystem::getInstance();
    // The third row sits exactly on the limit. kPast32 - 1 is 2147483647, the greatest value a
    // signed 32-bit id takes, and it must pass unchanged, while the first refused row below goes
    // one higher. Together they pin the border from both sides.
    expectSameBytes({
        {"one item, as the gem windows and the field potions used it", opCodes::C2G_ITEM_USE,
         [&] { return items->sendItemUse(4101, 1); },
         filled<C2G_ITEM_USE>(opCodes::C2G_ITEM_USE, [](C2G_ITEM_USE& m) { m.id = 4101, m.count = 1; })},
        {"a batch, as the bag and the wing stage used it", opCodes::C2G_ITEM_USE,
         [&] { return items->sendItemUse(77, 30); },
         filled<C2G_ITEM_USE>(opCodes::C2G_ITEM_USE, [](C2G_ITEM_USE& m) { m.id = 77, m.count = 30; })},
        {"the largest id the field holds", opCodes::C2G_ITEM_USE,
         [&] { return items->sendItemUse(kPast32 - 1, 2); },
         filled<C2G_ITEM_USE>(opCodes::C2G_ITEM_USE,
                              [](C2G_ITEM_USE& m) { m.id = std::numeric_limits<int32_t>::max(), m.count = 2; })},
        {"a super item composed", opCodes::C2G_ITEM_USE_EX, [&] { return items->sendItemUseEx(905, 20, 1); },
         filled<C2G_ITEM_USE_EX>(opCodes::C2G_ITEM_USE_EX,
                                 [](C2G_ITEM_USE_EX& m) { m.itemUID = 905, m.itemUseCount = 20, m.itemUseType = 1; })},
        {"a super item used", opCodes::C2G_ITEM_USE_EX, [&] { return items->sendItemUseEx(906, 1, 2); },
         filled<C2G_ITEM_USE_EX>(opCodes::C2G_ITEM_USE_EX,
                                 [](C2G_ITEM_USE_EX& m) { m.itemUID = 906, m.itemUseCount = 1, m.itemUseType = 2; })},
        {"a piece identified", opCodes::C2G_EQUIP_IDENTIFY, [&] { return items->sendEquipIdentify(3301); },
         filled<C2G_EQUIP_IDENTIFY>(opCodes::C2G_EQUIP_IDENTIFY, [](C2G_EQUIP_IDENTIFY& m) { m.itemId = 3301; })},
    });
    // The senders take 64-bit arguments and check them before narrowing. Without the check
    // 2147483648 would wrap to -2147483648 on the wire and name another item. Each row puts the
    // bad value in one field and keeps the others valid, so the named field is the only possible
    // reason.
    expectRefused({
        {"an id past 32 bits", [&] { return items->sendItemUse(kPast32, 1); }, "C2G_ITEM_USE id 2147483648"},
        {"a negative id past 32 bits", [&] { return items->sendItemUse(-kPast32 - 1, 1); },
         "C2G_ITEM_USE id -2147483649"},
        {"a count past 32 bits", [&] { return items->sendItemUse(5, kPast32); }, "C2G_ITEM_USE count 2147483648"},
        {"a super item's type", [&] { return items->sendItemUseEx(5, 1, kPast32); },
         "C2G_ITEM_USE_EX itemUseType 2147483648"},
        {"a piece past 32 bits", [&] { return items->sendEquipIdentify(kPast32); },
         "C2G_EQUIP_IDENTIFY itemId 2147483648"},
    });
}

// Covers piece requests with a 64-bit uid and stone, entry and material fields of 32 bits side by
// side, so a sender that narrowed the uid or let a wide stone place through would fail in one
// table or the other.
TEST_F(RequestBytesTest, EquipRequestsKeepTheWindowsBytes) {
    // Greater than 32 bits can hold: cut to its low 32 bits it would be 2705032705, so a sender or
    // field that narrows it changes the bytes. Being constexpr and read only by value, it can be
    // used in the lambdas without a capture.
    constexpr int64_t kPiece = 7000000001;  // piece ids are 64-bit on this wire
    // The three recast rows pass an extra true that has no field in the reference. It must leave
    // the bytes alone, since it concerns the sender's handling and not the message.
    expectSameBytes({
        {"all enhance", opCodes::C2G_EQUIP_ALL_ENHANCE, [] { return sendEquipAllEnhance(kPiece); },
         filled<C2G_EQUIP_ALL_ENHANCE>(opCodes::C2G_EQUIP_ALL_ENHANCE, [](auto& m) { m.itemUID = kPiece; })},
        {"base ability", opCodes::C2G_EQUIP_ITEM_BASE_ABILITY, [] { return sendEquipItemBaseAbility(kPiece); },
         filled<C2G_EQUIP_ITEM_BASE_ABILITY>(opCodes::C2G_EQUIP_ITEM_BASE_ABILITY,
                                             [](auto& m) { m.itemUID = kPiece; })},
        {"add star", opCodes::C2G_EQUIP_ADD_STAR, [] { return sendEquipAddStar(kPiece); },
         filled<C2G_EQUIP_ADD_STAR>(opCodes::C2G_EQUIP_ADD_STAR, [](auto& m) { m.itemId = kPiece; })},
        {"set stone", opCodes::C2G_EQUIP_SET_STONE, [] { return sendEquipSetStone(kPiece, 60007, 3); },
         filled<C2G_EQUIP_SET_STONE>(opCodes::C2G_EQUIP_SET_STONE,
                                     [](auto& m) { m.equipId = kPiece, m.stoneId = 60007, m.stonePos = 3; })},
        {"off stone", opCodes::C2G_EQUIP_OFF_STONE, [] { return sendEquipOffStone(kPiece, 2); },
         filled<C2G_EQUIP_OFF_STONE>(opCodes::C2G_EQUIP_OFF_STONE, [](auto& m) { m.equipId = kPiece, m.stonePos = 2; })},
        {"off all stones", opCodes::C2G_EQUIP_OFF_STONE_ALL, [] { return sendEquipOffStoneAll(kPiece); },
         filled<C2G_EQUIP_OFF_STONE_ALL>(opCodes::C2G_EQUIP_OFF_STONE_ALL, [](auto& m) { m.equipId = kPiece; })},
        {"compound one", opCodes::C2G_EQUIP_STONE_COMPOUNDS, [] { return sendEquipStoneCompounds(60001); },
         filled<C2G_EQUIP_STONE_COMPOUNDS>(opCodes::C2G_EQUIP_STONE_COMPOUNDS, [](auto& m) { m.entryId = 60001; })},
        {"compound all", opCodes::C2G_EQUIP_STONE_COMPOUNDS_ALL, [] { return sendEquipStoneCompoundsAll(60002); },
         filled<C2G_EQUIP_STONE_COMPOUNDS_ALL>(opCodes::C2G_EQUIP_STONE_COMPOUNDS_ALL,
                                               [](auto& m) { m.entryId = 60002; })},
        {"dust to legend", opCodes::C2G_ITEM_EXCHANGE, [] { return sendItemExchange(31005); },
         filled<C2G_ITEM_EXCHANGE>(opCodes::C2G_ITEM_EXCHANGE, [](auto& m) { m.destId = 31005; })},
        {"strengthen", opCodes::C2G_ITEM_EQUIP_STRENGTHEN, [] { return sendItemEquipStrengthen(kPiece); },
         filled<C2G_ITEM_EQUIP_STRENGTHEN>(opCodes::C2G_ITEM_EQUIP_STRENGTHEN, [](auto& m) { m.itemUID = kPiece; })},
        {"wash with locks", opCodes::C2G_EQUIP_XI_LIAN, [] { return sendEquipXiLian(kPiece, {2, 5}); },
         filled<C2G_EQUIP_XI_LIAN>(opCodes::C2G_EQUIP_XI_LIAN, [](auto& m) { m.itemId = kPiece, m.lockList = {2, 5}; })},
        {"wash kept", opCodes::C2G_EQUIP_XI_LIAN_CHOOSE, [] { return sendEquipXiLianChoose(kPiece); },
         filled<C2G_EQUIP_XI_LIAN_CHOOSE>(opCodes::C2G_EQUIP_XI_LIAN_CHOOSE, [](auto& m) { m.equipUID = kPiece; })},
        {"wash dropped", opCodes::C2G_EQUIP_XI_LIAN_CANCEL, [] { return sendEquipXiLianCancel(kPiece); },
         filled<C2G_EQUIP_XI_LIAN_CANCEL>(opCodes::C2G_EQUIP_XI_LIAN_CANCEL, [](auto& m) { m.equipUID = kPiece; })},
        {"promote with powder", opCodes::C2G_EQUIP_PROMATE, [] { return sendEquipPromate(kPiece, 1); },
         filled<C2G_EQUIP_PROMATE>(opCodes::C2G_EQUIP_PROMATE, [](auto& m) { m.equipId = kPiece, m.materialType = 1; })},
        {"forge", opCodes::C2G_ITEM_EQUIP_MAKE,
         [] { return sendItemEquipMake(21001, {{31001, 3, 0}, {31002, 1, 4}}, 5); },
         filled<C2G_ITEM_EQUIP_MAKE>(opCodes::C2G_ITEM_EQUIP_MAKE,
                                     [](auto& m) {
                                         // The list keeps the caller's order and maps each triple
                                         // to entry, count and quality: {31002, 1, 4} becomes one
                                         // piece of 31002 with quality 4. The quality 5 set here
                                         // belongs to the forged piece and is a field of its own.
                                         m.entryId = 21001, m.quality = 5;
                                         m.list = {{.entry = 31001, .count = 3, .quality = 0},
                                                   {.entry = 31002, .count = 1, .quality = 4}};
                                     })},
        same<C2G_EQUIP_PROMATE_CHOOSE>("promote kept", opCodes::C2G_EQUIP_PROMATE_CHOOSE,
                                       [] { return sendEquipPromateChoose(kPiece); },
                                       [](auto& m) { m.equipId = kPiece; }),
        same<C2G_EQUIP_PROMATE_CANCEL>("promote dropped", opCodes::C2G_EQUIP_PROMATE_CANCEL,
                                       [] { return sendEquipPromateCancel(kPiece); },
                                       [](auto& m) { m.equipId = kPiece; }),
        same<C2G_EQUIP_CAST>("recast", opCodes::C2G_EQUIP_CAST, [] { return sendEquipCast(kPiece, true); },
                             [](auto& m) { m.itemUID = kPiece; }),
        same<C2G_EQUIP_CAST_CHOOSE>("recast kept", opCodes::C2G_EQUIP_CAST_CHOOSE,
                                    [] { return sendEquipCastChoose(kPiece, true); }, [](auto& m) { m.itemUID = kPiece; }),
        same<C2G_EQUIP_CAST_CANCEL>("recast dropped", opCodes::C2G_EQUIP_CAST_CANCEL,
                                    [] { return sendEquipCastCancel(kPiece, true); }, [](auto& m) { m.itemUID = kPiece; }),
        {"decompose", opCodes::C2G_ITEM_EQUIP_SPLIT, [] { return sendItemEquipSplit({kPiece, 12}); },
         filled<C2G_ITEM_EQUIP_SPLIT>(opCodes::C2G_ITEM_EQUIP_SPLIT, [](auto& m) { m.list = {kPiece, 12}; })},
    });
    // For lists, one bad element refuses the whole request: the material 31001 is fine, but the
    // count of 31002 is not, and nothing goes out. The row for the forge quality passes an empty
    // list, so only the outer field can be at fault. Element fields are named with the list in
    // front, as in list.count.
    expectRefused({
        {"a stone place past 32 bits", [] { return sendEquipSetStone(1, 2, kPast32); },
         "C2G_EQUIP_SET_STONE stonePos 2147483648"},
        {"a compound entry past 32 bits", [] { return sendEquipStoneCompounds(kPast32); },
         "C2G_EQUIP_STONE_COMPOUNDS entryId 2147483648"},
        {"a forge material's count", [] { return sendItemEquipMake(21001, {{31001, 1, 0}, {31002, kPast32, 0}}, 5); },
         "C2G_ITEM_EQUIP_MAKE list.count 2147483648"},
        {"a forge material's quality", [] { return sendItemEquipMake(21001, {{31001, 1, kPast32}}, 5); },
         "C2G_ITEM_EQUIP_MAKE list.quality 2147483648"},
        {"a forge quality", [] { return sendItemEquipMake(21001, {}, kPast32); },
         "C2G_ITEM_EQUIP_MAKE quality 2147483648"},
        {"a promote material", [] { return sendEquipPromate(1, kPast32); }, "C2G_EQUIP_PROMATE materialType 2147483648"},
    });
}

// Mixes requests that name a pet by a 64-bit uid with requests whose reference sets no field at
// all. For the latter an empty fill is the whole statement: the packet must be what a fresh
// instance packs.
TEST_F(RequestBytesTest, MagicStoneRequestsKeepTheWindowsBytes) {
    // Past 32 bits, so dressing and undressing prove that the uid travels whole; its low 32 bits
    // alone would read 705032706.
    constexpr int64_t kPet = 5000000002;
    // Asking for the energy passes true and still expects an empty fill, so the flag must not
    // reach the wire. The two list rows, for dressing and for feeding, also fix the order of the
    // ids, as the lists are packed one after another in the order given.
    expectSameBytes({
        same<C2G_MAGIC_STONE_ACTIVE>("a stone activated on a pet", opCodes::C2G_MAGIC_STONE_ACTIVE,
                                     [] { return sendMagicStoneActive(88, 2101); },
                                     [](auto& m) { m.ItemId = 88, m.PetId = 2101; }),
        same<C2G_EQUIP_ALL_EQUIPS_ON>("a pet dressed at once", opCodes::C2G_EQUIP_ALL_EQUIPS_ON,
                                      [] { return sendEquipAllEquipsOn(kPet, {11, 12, 13}); },
                                      [](auto& m) { m.petUID = kPet, m.equipList = {11, 12, 13}; }),
        same<C2G_EQUIP_ALL_EQUIPS_OFF>("a pet undressed", opCodes::C2G_EQUIP_ALL_EQUIPS_OFF,
                                       [] { return sendEquipAllEquipsOff(kPet); }, [](auto& m) { m.petUID = kPet; }),
        same<C2G_MAGIC_STONE_INSTRUCT>("the stone guide", opCodes::C2G_MAGIC_STONE_INSTRUCT,
                                       [] { return sendMagicStoneInstruct(); }, [](auto&) {}),
        same<C2G_MAGIC_STONE_FORGE>("a room forged", opCodes::C2G_MAGIC_STONE_FORGE,
                                    [] { return sendMagicStoneForge(4); }, [](auto& m) { m.roomToUpdate = 4; }),
        same<C2G_MAGIC_STONE_ENERGY>("the energy asked", opCodes::C2G_MAGIC_STONE_ENERGY,
                                     [] { return sendMagicStoneEnergy(true); }, [](auto&) {}),
        same<C2G_MAGIC_STONE_ADD_ENERGY>("stones fed", opCodes::C2G_MAGIC_STONE_ADD_ENERGY,
                                         [] { return sendMagicStoneAddEnergy({5, 6}); },
                                         [](auto& m) { m.ItemList = {5, 6}; }),
        same<C2G_MAGIC_STONE_SMELT>("a god stone smelted", opCodes::C2G_MAGIC_STONE_SMELT,
                                    [] { return sendMagicStoneSmelt(61001); }, [](auto& m) { m.godGemEntry = 61001; }),
    });
    // One row at each end of the range: 2147483648 is one above the greatest value and -2147483649
    // one below the least. A check of the upper bound alone would let the second through.
    expectRefused({
        {"a forge room past 32 bits", [] { return sendMagicStoneForge(kPast32); },
         "C2G_MAGIC_STONE_FORGE roomToUpdate 2147483648"},
        {"a smelt entry past 32 bits", [] { return sendMagicStoneSmelt(-kPast32 - 1); },
         "C2G_MAGIC_STONE_SMELT godGemEntry -2147483649"},
    });
}

// Covers the fairy requests, among them two that differ only in their id: keeping and dropping a
// reform both carry nothing but the fairy's entry, so a mixed-up id would show only in the id
// check and the first two bytes.
TEST_F(RequestBytesTest, FairyRequestsKeepTheWindowsBytes) {
    // The two develop rows stand in this order on purpose of the check: the first leaves two
    // stacks in the registered instance, and the second must send an empty list. Planted leftovers
    // do not reach lists, so moving the empty row in front would weaken it to a test of a fresh
    // list.
    expectSameBytes({
        same<C2G_FAIRY_REFORM>("a reform with locks", opCodes::C2G_FAIRY_REFORM,
                               [] { return sendFairyReform(7001, {3, 4}); },
                               [](auto& m) { m.fairyEntryId = 7001, m.lockList = {3, 4}; }),
        same<C2G_FAIRY_REFORM_SURE>("a reform kept", opCodes::C2G_FAIRY_REFORM_SURE,
                                    [] { return sendFairyReformSure(7001); }, [](auto& m) { m.fairyEntryId = 7001; }),
        same<C2G_FAIRY_REFORM_CANCEL>("a reform dropped", opCodes::C2G_FAIRY_REFORM_CANCEL,
                                      [] { return sendFairyReformCancel(7002); },
                                      [](auto& m) { m.fairyEntryId = 7002; }),
        same<C2G_FAIRY_SET_SKILL>("a skill set", opCodes::C2G_FAIRY_SET_SKILL,
                                  [] { return sendFairySetSkill(7001, 2, 8801); },
                                  [](auto& m) { m.fairyEntryId = 7001, m.pos = 2, m.skillId = 8801; }),
        same<C2G_FAIRY_SET_STATE>("a fairy following", opCodes::C2G_FAIRY_SET_STATE,
                                  [] { return sendFairySetState(1, 7003); },
                                  [](auto& m) { m.goalState = 1, m.fairyEntryId = 7003; }),
        same<C2G_FAIRY_DEVELOP>("a develop with all stacks", opCodes::C2G_FAIRY_DEVELOP,
                                [] { return sendFairyDevelop(7001, {{41, 9}, {42, 3}}); },
                                [](auto& m) { m.fairyEntryId = 7001, m.itemList = {{41, 9}, {42, 3}}; }),
        // The develop-all button sends even when the hero holds no develop item.
        same<C2G_FAIRY_DEVELOP>("a develop of all with no stacks", opCodes::C2G_FAIRY_DEVELOP,
                                [] { return sendFairyDevelop(7001, {}); },
                                [](auto& m) { m.fairyEntryId = 7001, m.itemList = {}; }),
        same<C2G_FAIRY_ON_EQUIP>("a piece worn", opCodes::C2G_FAIRY_ON_EQUIP, [] { return sendFairyOnEquip(7001, 55); },
                                 [](auto& m) { m.fairyEntryId = 7001, m.equipId = 55; }),
        same<C2G_FAIRY_OFF_EQUIP>("a piece taken off", opCodes::C2G_FAIRY_OFF_EQUIP,
                                  [] { return sendFairyOffEquip(7001, 56); },
                                  [](auto& m) { m.fairyEntryId = 7001, m.equipId = 56; }),
        same<C2G_FAIRY_EQUIP_EXCHANGE>("an exchange", opCodes::C2G_FAIRY_EQUIP_EXCHANGE,
                                       [] { return sendFairyEquipExchange(2); }, [](auto& m) { m.index = 2; }),
    });
    // In the first row the stack {41, 1} is valid and the second id is not, so the whole list has
    // to be checked before anything is sent. The second row keeps the id valid and moves the bad
    // value into the count, which the Error line names as itemList.count.
    expectRefused({
        {"a develop stack past 32 bits", [] { return sendFairyDevelop(7001, {{41, 1}, {kPast32, 1}}); },
         "C2G_FAIRY_DEVELOP itemList.id 2147483648"},
        {"a develop count past 32 bits", [] { return sendFairyDevelop(7001, {{41, kPast32}}); },
         "C2G_FAIRY_DEVELOP itemList.count 2147483648"},
        {"an equip id past 32 bits", [] { return sendFairyOnEquip(7001, kPast32); },
         "C2G_FAIRY_ON_EQUIP equipId 2147483648"},
    });
}

// Three of the five requests carry just a skillId. They are told apart by the id alone, which is
// why the numbers 901, 902 and 903 differ too: a row that sent through its neighbour's function
// would miss on both.
TEST_F(RequestBytesTest, SacrificeRequestsKeepTheWindowsBytes) {
    // Enchanting a slot passes true beside the index, and the reference knows only the index.
    // Raising the circle has no argument, so the bytes come entirely from the message's defaults.
    expectSameBytes({
        same<C2G_LEARN_EQUIP_ENCHANT>("a slot enchanted", opCodes::C2G_LEARN_EQUIP_ENCHANT,
                                      [] { return sendLearnEquipEnchant(3, true); }, [](auto& m) { m.index = 3; }),
        same<C2G_SKILL_SERIES_UPGRADE>("the circle raised", opCodes::C2G_SKILL_SERIES_UPGRADE,
                                       [] { return sendSkillSeriesUpgrade(); }, [](auto&) {}),
        same<C2G_UNLOCK_SACRIFICE_SKILL>("a skill learnt", opCodes::C2G_UNLOCK_SACRIFICE_SKILL,
                                         [] { return sendUnlockSacrificeSkill(901); }, [](auto& m) { m.skillId = 901; }),
        same<C2G_BIND_SACRIFICE_SKILL>("a skill bound", opCodes::C2G_BIND_SACRIFICE_SKILL,
                                       [] { return sendBindSacrificeSkill(902); }, [](auto& m) { m.skillId = 902; }),
        same<C2G_UNBIND_SACRIFICE_SKILL>("a skill unbound", opCodes::C2G_UNBIND_SACRIFICE_SKILL,
                                         [] { return sendUnbindSacrificeSkill(903); }, [](auto& m) { m.skillId = 903; }),
    });
    // One field stands for the group here. The value is refused by its range alone; whether such a
    // skill exists plays no part in the expected line.
    expectRefused({
        {"a skill past 32 bits", [] { return sendBindSacrificeSkill(kPast32); },
         "C2G_BIND_SACRIFICE_SKILL skillId 2147483648"},
    });
}

// Collects small requests from several windows that have no test of their own. A value such as the
// player name "10086" is sent as text although it looks like a number, so it must be packed as a
// string with its length.
TEST_F(RequestBytesTest, ServiceShopDailyAndMapRequestsKeepTheWindowsBytes) {
    // Putting a piece on a pet and taking it off use the same message class under two ids. The
    // leftovers are planted by id, so each row fills its own registered instance, and the id in
    // the row is what proves that the right one was used.
    expectSameBytes({
        same<C2G_FACTIONMAP_QUERY>("the legion dungeon asked", opCodes::C2G_FACTIONMAP_QUERY,
                                   [] { return sendFactionMapQuery(); }, [](auto&) {}),
        same<C2G_ACTIVE_DUIHUAN_SELECT>("stamina exchanges asked", opCodes::C2G_ACTIVE_DUIHUAN_SELECT,
                                        [] { return sendActiveDuihuanSelect(3, true); }, [](auto& m) { m.index = 3; }),
        same<C2G_PLAYER_GET_CARD>("the hero's card", opCodes::C2G_PLAYER_GET_CARD,
                                  [] { return sendPlayerGetCard("10086"); }, [](auto& m) { m.playerName = "10086"; }),
        same<C2G_PET_SET_EQUIP>("a piece put on a pet", opCodes::C2G_PET_SET_EQUIP,
                                [] { return sendPetSetEquip(2101, 77); }, [](auto& m) { m.petId = 2101, m.itemId = 77; }),
        same<C2G_PET_SET_EQUIP>("a piece taken off a pet", opCodes::C2G_PET_OFF_EQUIP,
                                [] { return sendPetOffEquip(2102, 78); }, [](auto& m) { m.petId = 2102, m.itemId = 78; }),
        same<C2G_EXCITE_NOT_SERVER_FIRST_CAMP>("the uncleared stage asked", opCodes::C2G_EXCITE_NOT_SERVER_FIRST_CAMP,
                                               [] { return sendExciteNotServerFirstCamp(); }, [](auto&) {}),
        same<C2G_ITEM_BUY>("a point shop purchase", opCodes::C2G_ITEM_BUY, [] { return sendItemBuy(9001, 404, 2, 7); },
                           [](auto& m) { m.npc_id = 9001, m.id = 404, m.count = 2, m.priceType = 7; }),
        same<C2G_DAILY_ENTER_NOTICE_RET>("a daily notice answered", opCodes::C2G_DAILY_ENTER_NOTICE_RET,
                                         [] { return sendDailyEnterNoticeRet(6); }, [](auto& m) { m.index = 6; }),
        same<C2G_MAP_ENTER>("a map entered", opCodes::C2G_MAP_ENTER, [] { return sendMapEnter(12); },
                            [](auto& m) { m.index = 12; }),
    });
    // The refused removal is reported as C2G_PET_SET_EQUIP itemId although it was meant for
    // C2G_PET_OFF_EQUIP: the line names the message class, which the two ids share. Searching a
    // log for the removal's own id name would not find it.
    expectRefused({
        {"a pet id past 32 bits", [] { return sendPetSetEquip(kPast32, 1); }, "C2G_PET_SET_EQUIP petId 2147483648"},
        {"a taken-off item past 32 bits", [] { return sendPetOffEquip(1, kPast32); },
         "C2G_PET_SET_EQUIP itemId 2147483648"},
        {"a purchase count past 32 bits", [] { return sendItemBuy(9001, 404, kPast32, 7); },
         "C2G_ITEM_BUY count 2147483648"},
        {"a map row past 32 bits", [] { return sendMapEnter(kPast32); }, "C2G_MAP_ENTER index 2147483648"},
    });
}

// Covers the widest mix of field kinds: 32-bit ids, a 64-bit item, an unsigned role id, a list of
// numbers with a negative one, and a list of name and amount pairs. Four rows have no field at
// all.
TEST_F(RequestBytesTest, PetRequestsKeepTheWindowsBytes) {
    // The two sudden-event rows belong together. The first sends the pairs funds 500 and gold 5;
    // the second sends none, and its reference leaves args at the empty default. Pairs kept in the
    // registered instance from the first row would show up in the second. The role id 4000000000
    // is above the signed limit 2147483647 but fits an unsigned 32-bit field.
    expectSameBytes({
        same<C2G_PET_ENTER_INTERACT>("an interaction begun", opCodes::C2G_PET_ENTER_INTERACT,
                                     [] { return sendPetEnterInteract(2101); }, [](auto& m) { m.petId = 2101; }),
        same<C2G_PET_ADVANCE>("a fate invite", opCodes::C2G_PET_ADVANCE, [] { return sendPetAdvance(2102); },
                              [](auto& m) { m.petId = 2102; }),
        same<C2G_INTIMATE_GIFTS>("a gift", opCodes::C2G_INTIMATE_GIFTS, [] { return sendIntimateGifts(2101, 6000000001, 1); },
                                 [](auto& m) { m.petId = 2101, m.itemId = 6000000001, m.count = 1; }),
        same<C2G_PET_INTERACT_EVENT>("an outing chosen", opCodes::C2G_PET_INTERACT_EVENT,
                                     [] { return sendPetInteractEvent(2101, 31); },
                                     [](auto& m) { m.petId = 2101, m.eventId = 31; }),
        same<C2G_PET_INTERACT_CHOOSE>("a dialogue choice paid", opCodes::C2G_PET_INTERACT_CHOOSE,
                                      [] { return sendPetInteractChoose(2101, 77, {40001, -500, 20}); },
                                      [](auto& m) { m.petId = 2101, m.chooseId = 77, m.args = {40001, -500, 20}; }),
        same<C2G_PET_EXIT_INTERACT>("an interaction left", opCodes::C2G_PET_EXIT_INTERACT,
                                    [] { return sendPetExitInteract(2101); }, [](auto& m) { m.petId = 2101; }),
        same<C2G_PET_BURST_EVENT>("a sudden event paid", opCodes::C2G_PET_BURST_EVENT,
                                  [] { return sendPetBurstEvent(3001, 78, {{"funds", 500}, {"gold", 5}}); },
                                  [](auto& m) { m.petEntry = 3001, m.chooseId = 78, m.args = {{"funds", 500}, {"gold", 5}}; }),
        same<C2G_PET_BURST_EVENT>("a sudden event's fight", opCodes::C2G_PET_BURST_EVENT,
                                  [] { return sendPetBurstEvent(3001, 79, {}); },
                                  [](auto& m) { m.petEntry = 3001, m.chooseId = 79; }),
        same<C2G_PET_PUSH_EVENT_FINISH>("a pushed event finished", opCodes::C2G_PET_PUSH_EVENT_FINISH,
                                        [] { return sendPetPushEventFinish(); }, [](auto&) {}),
        same<C2G_PET_PUSH_EVENT_REMOVE>("a pushed event dropped", opCodes::C2G_PET_PUSH_EVENT_REMOVE,
                                        [] { return sendPetPushEventRemove(); }, [](auto&) {}),
        same<C2G_PET_ACTIVE_INFO>("a player's linkage asked", opCodes::C2G_PET_ACTIVE_INFO,
                                  [] { return sendPetActiveInfo(4000000000, 3002); },
                                  [](auto& m) { m.roleId = 4000000000u, m.petEntry = 3002; }),
        same<C2G_PET_BREAK_THROUGH>("a break through", opCodes::C2G_PET_BREAK_THROUGH,
                                    [] { return sendPetBreakThrough(3003); }, [](auto& m) { m.petEntry = 3003; }),
        same<C2G_PET_ACTIVE_ADVANCE>("an awakening", opCodes::C2G_PET_ACTIVE_ADVANCE,
                                     [] { return sendPetActiveAdvance(2103); }, [](auto& m) { m.petId = 2103; }),
        same<C2G_PET_RECRUIT_HOOP_EX>("a one-key turn", opCodes::C2G_PET_RECRUIT_HOOP_EX,
                                      [] { return sendPetRecruitHoopEx(4, 300); },
                                      [](auto& m) { m.hoopToTurn = 4, m.stopWhenCost = 300; }),
        same<C2G_PET_QUICK_RECRUIT>("a quick recruit", opCodes::C2G_PET_QUICK_RECRUIT,
                                    [] { return sendPetQuickRecruit(3004, 2); },
                                    [](auto& m) { m.entryId = 3004, m.rtype = 2; }),
        same<C2G_ENTER_PET_RECRUIT_HOOP>("the recruit circle entered", opCodes::C2G_ENTER_PET_RECRUIT_HOOP,
                                         [] { return sendEnterPetRecruitHoop(); }, [](auto&) {}),
        same<C2G_PET_RECRUIT_HOOP>("the recruit circle turned", opCodes::C2G_PET_RECRUIT_HOOP,
                                   [] { return sendPetRecruitHoop(); }, [](auto&) {}),
    });
    // The role id is unsigned, so its borders differ from those of the other fields: -1 is refused
    // at the lower end, and at the upper end the first bad value is 1 shifted left by 32, which is
    // 4294967296. kPast32 would be a valid role id and would prove nothing here.
    expectRefused({
        {"a pet id past 32 bits", [] { return sendPetEnterInteract(kPast32); },
         "C2G_PET_ENTER_INTERACT petId 2147483648"},
        {"a negative role id", [] { return sendPetActiveInfo(-1, 3002); }, "C2G_PET_ACTIVE_INFO roleId -1"},
        {"a role id past 32 bits", [] { return sendPetActiveInfo(int64_t{1} << 32, 3002); },
         "C2G_PET_ACTIVE_INFO roleId 4294967296"},
        {"a choice past 32 bits", [] { return sendPetInteractChoose(2101, kPast32, {}); },
         "C2G_PET_INTERACT_CHOOSE chooseId 2147483648"},
        {"a stop cost past 32 bits", [] { return sendPetRecruitHoopEx(4, kPast32); },
         "C2G_PET_RECRUIT_HOOP_EX stopWhenCost 2147483648"},
    });
}

// Takes in the hero's card, titles, team and battle requests. The battle orders go through
// FightSystem, the others through free functions, and the last check turns to the login
// connection.
TEST_F(RequestBytesTest, HeroHudFightAndLoginRequestsKeepTheWindowsBytes) {
    // The lambdas that use this pointer capture it by reference, which holds because the tables
    // are run before the test body ends.
    auto* fight = FightSystem::getInstance();
    // Some fields are set by the sender and not by the caller: the card's three texts go out with
    // isShow 1, which is no argument, and feeding the hero wraps its one id and count into a list
    // of one pair. A planted 77 in isShow would give the sender away if it forgot the field.
    expectSameBytes({
        same<C2G_PLAYER_SET_CARD>("the card's contacts", opCodes::C2G_PLAYER_SET_CARD,
                                  [] { return sendPlayerSetCard("123", "wx", "555"); },
                                  [](auto& m) { m.isShow = 1, m.str_QQ = "123", m.str_WeChat = "wx", m.str_Phone = "555"; }),
        same<C2G_ROLE_HONOR_TITLE_LIST>("the titles of a grade", opCodes::C2G_ROLE_HONOR_TITLE_LIST,
                                        [] { return sendRoleHonorTitleList(2); }, [](auto& m) { m.chengHaoType = 2; }),
        same<C2G_ROLE_HONOR_TITLE>("a title worn", opCodes::C2G_ROLE_HONOR_TITLE, [] { return sendRoleHonorTitle(15); },
                                   [](auto& m) { m.chengHaoId = 15; }),
        same<C2G_ROLE_HONOR_POINT>("the honour points", opCodes::C2G_ROLE_HONOR_POINT,
                                   [] { return sendRoleHonorPoint(); }, [](auto&) {}),
        same<C2G_ROLE_HONOR_POINT_PRIZE>("an honour prize", opCodes::C2G_ROLE_HONOR_POINT_PRIZE,
                                         [] { return sendRoleHonorPointPrize(3); }, [](auto& m) { m.index = 3; }),
        same<C2G_ROLE_CHAMPION_RANK>("the arena rank", opCodes::C2G_ROLE_CHAMPION_RANK,
                                     [] { return sendRoleChampionRank(); }, [](auto&) {}),
        same<C2G_ROLE_WUDOU_RANK>("the tournament rank", opCodes::C2G_ROLE_WUDOU_RANK,
                                  [] { return sendRoleWudouRank(); }, [](auto&) {}),
        same<C2G_ROLE_APPEAR>("a look chosen", opCodes::C2G_ROLE_APPEAR, [] { return sendRoleAppear(3005); },
                              [](auto& m) { m.petEntry = 3005; }),
        same<C2G_FETE_PLAYER>("the hero fed", opCodes::C2G_FETE_PLAYER, [] { return sendFetePlayer(81, 4); },
                              [](auto& m) { m.list = {{81, 4}}; }),
        same<C2G_ACTIVE_DUIHUAN>("a diamond exchange", opCodes::C2G_ACTIVE_DUIHUAN, [] { return sendActiveDuihuan(1); },
                                 [](auto& m) { m.index = 1; }),
        same<C2G_ROLE_GET_POWER>("the free stamina", opCodes::C2G_ROLE_GET_POWER, [] { return sendRoleGetPower(); },
                                 [](auto&) {}),
        same<C2G_TEAM_MEMBER_NOTICE>("a team step", opCodes::C2G_TEAM_MEMBER_NOTICE,
                                     [] { return sendTeamMemberNotice(2, 7); }, [](auto& m) { m.key = 2, m.value = 7; }),
        same<C2G_TEAM_INVITE>("an invitation", opCodes::C2G_TEAM_INVITE, [] { return sendTeamInvite(10086); },
                              [](auto& m) { m.id = 10086; }),
        same<C2G_ROLE_NEWBIE_SETTING_RECORD>("a newbie setting", opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD,
                                             [] { return sendRoleNewbieSettingRecord(9000000000); },
                                             [](auto& m) { m.errantry = 9000000000; }),
        same<C2G_TASK_TEAM_TALK>("a team talk", opCodes::C2G_TASK_TEAM_TALK, [] { return sendTaskTeamTalk(501); },
                                 [](auto& m) { m.npcId = 501; }),
        same<C2G_FIGHT_CMD>("a battle order", opCodes::C2G_FIGHT_CMD, [&] { return fight->sendFightCmd(66); },
                            [](auto& m) { m.fightId = 66; }),
        same<C2G_FIGHT_ENTER_CAMPAIGN>("a stage entered", opCodes::C2G_FIGHT_ENTER_CAMPAIGN,
                                       [&] { return fight->sendFightEnterCampaign(1012); }, [](auto& m) { m.index = 1012; }),
        same<C2G_CHAMPION_WEAP>("a sweep", opCodes::C2G_CHAMPION_WEAP, [&] { return fight->sendChampionWeap(1012, 10); },
                                [](auto& m) { m.campaignId = 1012, m.weapCount = 10; }),
    });
    // For the fed stack the line says list.id although the caller passed two plain numbers, since
    // the check works on the message's fields and not on the arguments.
    expectRefused({
        {"an invitation past 32 bits", [] { return sendTeamInvite(kPast32); }, "C2G_TEAM_INVITE id 2147483648"},
        {"a fed stack past 32 bits", [] { return sendFetePlayer(kPast32, 1); }, "C2G_FETE_PLAYER list.id 2147483648"},
        {"a sweep count past 32 bits", [&] { return fight->sendChampionWeap(1012, kPast32); },
         "C2G_CHAMPION_WEAP weapCount 2147483648"},
    });

    // Role creation is checked outside the table because it also has to go out on another channel,
    // which expectSameBytes does not look at. The record is cleared by hand for the same reason
    // the helper does it.
    clearSent();
    ASSERT_TRUE(LoginSystem::getInstance()->sendRoleCreate("Lin"));
    // Fatal, so that reading the first packet below cannot run past an empty record.
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].channel, NetChannel::Login);
    // filled() returns a maker, so the last pair of parentheses calls it on the spot. The id comes
    // from the login ids, not from the opCodes used elsewhere here.
    EXPECT_EQ(sent()[0].bytes, filled<C2L_ROLE_CREATE>(LoginOpcodes::C2L_ROLE_CREATE, [](auto& m) { m.name = "Lin"; })());
}

// Many of these requests are keyed by a text, such as an activity key or a code, next to small
// numbers. Planted text reads "left over", so a forgotten key changes the length as well as the
// content of the body.
TEST_F(RequestBytesTest, WelfareAndRechargeRequestsKeepTheWindowsBytes) {
    // The goal claim is the row to watch for swapped arguments: the call (1, 12, 4) means getIndex
    // 1, prizeIndex 12 and dayIndex 4, all different, so an exchange of two of them alters the
    // bytes. The milestone row does the same with 2 and 600.
    expectSameBytes({
        same<C2G_QIANDAO_AWARD>("a sign-in", opCodes::C2G_QIANDAO_AWARD, [] { return sendQiandaoAward(1); },
                                [](auto& m) { m.Date1 = 1; }),
        same<C2G_GET_WAR_HORN_REWARD>("a war horn reward", opCodes::C2G_GET_WAR_HORN_REWARD,
                                      [] { return sendGetWarHornReward(3); }, [](auto& m) { m.index = 3; }),
        same<C2G_ROLE_LEVEL_FUND>("an investment", opCodes::C2G_ROLE_LEVEL_FUND, [] { return sendRoleLevelFund(1000, true); },
                                  [](auto& m) { m.investment = 1000; }),
        same<C2G_AMBASSADOR_INVITEE>("an invitation code", opCodes::C2G_AMBASSADOR_INVITEE,
                                     [] { return sendAmbassadorInvitee("AB12"); }, [](auto& m) { m.index = "AB12"; }),
        same<C2G_PLAT_FORM_CODE>("a gift code", opCodes::C2G_PLAT_FORM_CODE, [] { return sendPlatFormCode("XYZ9"); },
                                 [](auto& m) { m.CDKey = "XYZ9"; }),
        same<C2G_PLAT_DAILY_SHARE>("a daily share", opCodes::C2G_PLAT_DAILY_SHARE, [] { return sendPlatDailyShare("wx"); },
                                   [](auto& m) { m.platKey = "wx"; }),
        same<C2G_SEVEN_DAY_PRIZE_INFO>("a day's goals", opCodes::C2G_SEVEN_DAY_PRIZE_INFO,
                                       [] { return sendSevenDayPrizeInfo(4, true); }, [](auto& m) { m.dayIndex = 4; }),
        same<C2G_SEVEN_DAY_GET_PRIZE>("a goal claimed", opCodes::C2G_SEVEN_DAY_GET_PRIZE,
                                      [] { return sendSevenDayGetPrize(1, 12, 4); },
                                      [](auto& m) { m.getIndex = 1, m.prizeIndex = 12, m.dayIndex = 4; }),
        same<C2G_LEVEL_REWARD_AWARD>("a level reward", opCodes::C2G_LEVEL_REWARD_AWARD,
                                     [] { return sendLevelRewardAward(30); }, [](auto& m) { m.level = 30; }),
        same<C2G_RECHARGE_REWARD_AWARD>("a recharge reward", opCodes::C2G_RECHARGE_REWARD_AWARD,
                                        [] { return sendRechargeRewardAward(2); }, [](auto& m) { m.index = 2; }),
        same<C2G_RECHARGE_REBATE_PRIZE>("a rebate", opCodes::C2G_RECHARGE_REBATE_PRIZE,
                                        [] { return sendRechargeRebatePrize(51); }, [](auto& m) { m.itemId = 51; }),
        same<C2G_GIVE_RECHARGE_ACCUMULATIVE>("a milestone", opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE,
                                             [] { return sendGiveRechargeAccumulative("act7", 2, 600); },
                                             [](auto& m) { m.actKey = "act7", m.payQudao = 2, m.givePoint = 600; }),
        same<C2G_ITEM_TRADE_DISCOUNT_BUY>("a discount pack", opCodes::C2G_ITEM_TRADE_DISCOUNT_BUY,
                                          [] { return sendItemTradeDiscountBuy("mall", 5); },
                                          [](auto& m) { m.actKey = "mall", m.giftId = 5; }),
        same<C2G_PLAYER_RECHARGE_DOUBLE_PRICE>("the double-price state", opCodes::C2G_PLAYER_RECHARGE_DOUBLE_PRICE,
                                               [] { return sendPlayerRechargeDoublePrice("dbl"); },
                                               [](auto& m) { m.actKey = "dbl"; }),
    });
    // In the milestone row the key and the number beside it are valid, so the refusal rests on
    // givePoint. Texts have no range to exceed and get no row of their own.
    expectRefused({
        {"an investment past 32 bits", [] { return sendRoleLevelFund(kPast32); },
         "C2G_ROLE_LEVEL_FUND investment 2147483648"},
        {"a milestone point past 32 bits", [] { return sendGiveRechargeAccumulative("act7", 2, kPast32); },
         "C2G_GIVE_RECHARGE_ACCUMULATIVE givePoint 2147483648"},
    });
}

// Half of the group carries no field, and the rest carries a board number, a page, a list name or
// a player with pet entries. The two field-less arena requests and the bare list further down
// cover the same ids by two different send functions.
TEST_F(RequestBytesTest, RankRequestsKeepTheWindowsBytes) {
    // The board row uses 4 for the type and 1 for the page, two different numbers, so the two
    // cannot trade places unnoticed. A ranked player's pet goes out as a list even when only one
    // entry is asked.
    expectSameBytes({
        same<C2G_ROLE_RANK>("a board's first page", opCodes::C2G_ROLE_RANK, [] { return sendRoleRank(4, 1); },
                            [](auto& m) { m.rankType = 4, m.index = 1; }),
        same<C2G_FIGHT_CHAMPION_TOP_RANK>("the arena's top", opCodes::C2G_FIGHT_CHAMPION_TOP_RANK,
                                          [] { return sendFightChampionTopRank(); }, [](auto&) {}),
        same<C2G_FIGHT_CHAMPION_REFRESH>("the arena refreshed", opCodes::C2G_FIGHT_CHAMPION_REFRESH,
                                         [] { return sendFightChampionRefresh(); }, [](auto&) {}),
        same<C2G_EXCITE_ALL_SERVER_FIRST_CAMP>("the first passes", opCodes::C2G_EXCITE_ALL_SERVER_FIRST_CAMP,
                                               [] { return sendExciteAllServerFirstCamp(); }, [](auto&) {}),
        same<C2G_EXCITE_DATA>("a milestone list", opCodes::C2G_EXCITE_DATA, [] { return sendExciteData("servertower"); },
                              [](auto& m) { m.exciteType = "servertower"; }),
        same<C2G_ROLE_PET_LIST_INFO>("a ranked player's pet", opCodes::C2G_ROLE_PET_LIST_INFO,
                                     [] { return sendRolePetListInfo(20001, {3006}); },
                                     [](auto& m) { m.rankRoleId = 20001, m.entryIdList = {3006}; }),
        same<C2G_GET_DAILY_RANK>("the tower's ranking", opCodes::C2G_GET_DAILY_RANK, [] { return sendGetDailyRank(6); },
                                 [](auto& m) { m.rankType = 6; }),
    });
    // The first row puts the bad entry second, behind the valid 3006, to make sure the check walks
    // the whole list. For a plain list of numbers the line names the list itself, entryIdList, and
    // the offending value.
    expectRefused({
        {"a pet entry past 32 bits", [] { return sendRolePetListInfo(20001, {3006, kPast32}); },
         "C2G_ROLE_PET_LIST_INFO entryIdList 2147483648"},
        {"a ranked player past 32 bits", [] { return sendRolePetListInfo(kPast32, {3006}); },
         "C2G_ROLE_PET_LIST_INFO rankRoleId 2147483648"},
    });
}

// Three of the ids are greater than 32 bits and travel in 64-bit fields, while the recording's
// size and the channel are 32-bit or smaller in use, so both widths are met in one area.
TEST_F(RequestBytesTest, ChatRequestsKeepTheWindowsBytes) {
    // 3000 bytes is more than a one-byte length could state, so the recording also tests that a
    // long text keeps its full length on the wire.
    const std::string voice(3000, 'v');
    // The linked item passes two wide ids in a row, 5000000001 and 6000000002. They differ, so
    // swapping player and item is noticed, and each is past 4294967295, so cutting either one down
    // is noticed too.
    expectSameBytes({
        same<C2G_CHANNEL_SEND>("a line", opCodes::C2G_CHANNEL_SEND, [] { return sendChannelSend(2, "hello", "Lin"); },
                               [](auto& m) { m.channel = 2, m.data = "hello", m.name = "Lin"; }),
        same<C2G_CHANNEL_PET_ITEM>("a linked item", opCodes::C2G_CHANNEL_PET_ITEM,
                                   [] { return sendChannelPetItem(5000000001, 6000000002, 2); },
                                   [](auto& m) { m.playerId = 5000000001, m.uId = 6000000002, m.rage = 2; }),
        same<C2G_CHANNEL_GET_VOICE>("a voice fetched", opCodes::C2G_CHANNEL_GET_VOICE,
                                    [] { return sendChannelGetVoice(1, 7000000003); },
                                    [](auto& m) { m.channel = 1, m.voiceID = 7000000003; }),
        same<C2G_CHANNEL_RECARD_SEND>("the legion's offline lines", opCodes::C2G_CHANNEL_RECARD_SEND,
                                      [] { return sendChannelRecardSend(4); }, [](auto& m) { m.channelId = 4; }),
        same<C2G_CHANNEL_VOICE>("a recording", opCodes::C2G_CHANNEL_VOICE,
                                [&] { return sendChannelVoice(1, "Lin", voice, 3000, 7); },
                                [&](auto& m) {
                                    // The size is a field of its own next to the buffer. Here it
                                    // equals the buffer's length, 3000, but it comes from the
                                    // caller's argument and is not worked out from the text.
                                    m.channel = 1, m.name = "Lin", m.recordBuffer = voice, m.recordSize = 3000,
                                    m.recordTime = 7;
                                }),
    });
    // Passes the same 3000-byte recording with a size of 2147483648. The line asked for is the
    // range one for recordSize, so the large buffer must not go out with a size that wrapped
    // around.
    expectRefused({
        {"a recording size past 32 bits", [&] { return sendChannelVoice(1, "Lin", voice, kPast32, 7); },
         "C2G_CHANNEL_VOICE recordSize 2147483648"},
    });
}

// Every request the windows send without a field: the id alone goes out, with no body, and an id
// whose message has fields is refused rather than sent with the instance's leftover values.
TEST_F(RequestBytesTest, BareRequestsSendTheIdAlone) {
    // An id may stand here only if its message has no fields, as the helper refuses the rest. An
    // id that gains a field later would fail in the loop below and has to move to a send function
    // and a row of its own.
    const std::vector<int> bare = {
        opCodes::C2G_ATTENDANCE_DAY,
        opCodes::C2G_ATTENDANCE_INFO,
        opCodes::C2G_BUY_VIP_GIFTS,
        opCodes::C2G_COMBATTEAM_APPLY_LIST,
        opCodes::C2G_COMBATTEAM_QUERY_ALL,
        opCodes::C2G_COMBATTEAM_QUERY_MEMBERS,
        opCodes::C2G_COMBATTEAM_QUIT,
        opCodes::C2G_CONSUME_ACCUMULATIVE,
        opCodes::C2G_CREATE_FIGHT_DEAD_FIELD,
        opCodes::C2G_DAYLOTTERY_CLICK,
        opCodes::C2G_DAYLOTTERY_SELECT,
        opCodes::C2G_DEAD_FIELD_INFO,
        opCodes::C2G_DEAD_FIELD_LAYER_INFO,
        opCodes::C2G_ENTER_DEAD_FIELD,
        opCodes::C2G_EXIT_DEAD_FIELD,
        opCodes::C2G_FACTIONMAP_QUERY,
        opCodes::C2G_FACTIONMAP_RANKDATA,
        opCodes::C2G_FACTIONMAP_REVIVE,
        opCodes::C2G_FACTIONWARSERVER_MATCHTREE,
        opCodes::C2G_FACTIONWARSERVER_QUERY_ALL_SCORES,
        opCodes::C2G_FACTIONWARSERVER_QUERY_STAGEEX,
        opCodes::C2G_FACTIONWARSERVER_SERVERINFO,
        opCodes::C2G_FACTIONWAR_QUEUE_READY,
        opCodes::C2G_FACTION_ALLOCA_RECORD,
        opCodes::C2G_FACTION_APPLY_REFRESH,
        opCodes::C2G_FACTION_ATTENDANCE,
        opCodes::C2G_FACTION_BUY_RECORD,
        opCodes::C2G_FACTION_INFO_REFRESH,
        opCodes::C2G_FACTION_LEAVE,
        opCodes::C2G_FACTION_MEMBER_REFRESH,
        opCodes::C2G_FACTION_WAREHOUSE_LIST,
        opCodes::C2G_FIGHT_CHAMPION_CLEAR,
        opCodes::C2G_FIGHT_CHAMPION_RECORD,
        opCodes::C2G_FIGHT_CHAMPION_REFRESH,
        opCodes::C2G_FIGHT_CHAMPION_TOP_RANK,
        opCodes::C2G_FOG_FOREST_FIGHT,
        opCodes::C2G_FOG_FOREST_POINT,
        opCodes::C2G_FRIEND_RECOMMEND_FRIENDS,
        opCodes::C2G_HERO_DISCOUNT_QUERY,
        opCodes::C2G_LEVEL_REWARD_INFO,
        opCodes::C2G_MONSTER_SIEGE_DAMAGE_RANK,
        opCodes::C2G_MONSTER_SIEGE_ENTER,
        opCodes::C2G_MONSTER_SIEGE_INFO,
        opCodes::C2G_MONSTER_SIEGE_LEAVE,
        opCodes::C2G_PLAYER_EVE_DAY_ACCU_CONSUME,
        opCodes::C2G_PLAYER_EVE_DAY_ACCU_PAY,
        opCodes::C2G_PLAYER_RECHARGE_ACCUMULATIVE,
        opCodes::C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE,
        opCodes::C2G_RECHARGE_ACCUMULATIVE,
        opCodes::C2G_RECHARGE_REBATE_QUERY,
        opCodes::C2G_RECHARGE_REWARD_INFO,
        opCodes::C2G_RECHARGE_SERVERS_PRICE,
        opCodes::C2G_RESET_DEAD_FIELD,
        opCodes::C2G_ROBBER_CLEAR_PUNISH,
        opCodes::C2G_ROBBER_KILLER_LIST,
        opCodes::C2G_ROBBER_UPDATE_MSG,
        opCodes::C2G_ROLE_LEVEL_FUND_REWARD,
        opCodes::C2G_TIME_OVER_DEAD_FIELD,
        opCodes::C2G_UPDATE_AMBASSADOR_COUNT,
        opCodes::C2G_VIP_SING_IN_GET_DATA,
        opCodes::C2G_VIP_SING_IN_GET_PRIZE,
        opCodes::C2G_WAR_HORN_REWARD_INFO,
        opCodes::C2G_WORLDBOSS_DAMAGE_RANK,
        opCodes::C2G_WORLDQUESTION_QUERY,
        opCodes::C2G_WUDOUSERVER_QUERY_POINT,
        opCodes::C2G_WUDOUTEAM_QUERY_DETAIL,
        opCodes::C2G_WUDOU_QUERY_DETAIL,
        opCodes::C2G_WUDOU_QUERY_STAGE,
        opCodes::C2G_WUDOU_RANKLIST,
        opCodes::C2G_WUDOU_VIEDOLIST,
        opCodes::C2G_ZHENXING_LEAVE,
        opCodes::C2G_ZHENXING_QUERY_INFO,
        opCodes::C2G_ZHENXING_UPDATE,
        opCodes::C2G_ZHENXING_UPDATE_POINT,
    };
    // These rows are checked directly and not through expectSameBytes: with no field there is
    // nothing to fill or to leave over, so the id and the size say it all. The trace holds the
    // number of the id, as there is no label.
    for (int id : bare) {
        SCOPED_TRACE(id);
        clearSent();
        EXPECT_TRUE(sendBareRequest(id));
        // Fatal on purpose: the first failing id ends the test, since the two lines after it read
        // the packet.
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].id, id);
        EXPECT_EQ(sent()[0].bytes.size(), 2u) << "the id's two bytes and no body";
    }
    // The first row uses an id that other tests send with an id and a count, so sending it bare
    // would pass on whatever the instance last held. The second uses 0, which has no registered
    // message. The two lines are worded differently and the rows keep the two refusals apart.
    expectRefused({
        {"a request with fields", [] { return sendBareRequest(opCodes::C2G_ITEM_USE); },
         "C2G_ITEM_USE carries fields, not sent"},
        {"an id with no message", [] { return sendBareRequest(0); }, "request 0 has no message, not sent"},
    });
}

// Legion, mail, friend and combat team requests use different widths for ids of players: legion
// posts and dismissals take a 64-bit role, while the combat team's and the detail request's ids
// are refused past 32 bits.
TEST_F(RequestBytesTest, LegionAndFriendRequestsKeepTheWindowsBytes) {
    // Reads 2705032705 if cut to 32 bits, so the rows that use it fail when a role id is narrowed
    // on the way.
    constexpr int64_t kRole = 7000000001;  // role ids are 64-bit on the legion's wire
    // One function, sendFactionApply, sends two requests: false asks to join and true withdraws,
    // each under its own id and class. Both must carry a single space as the reason, which the
    // caller does not pass. In the friend refusal the 0 is an argument that has to be written:
    // with 77 planted, a sender that skipped it would send an agreement value by accident. The
    // empty id in the friend invitation works the same way for text.
    expectSameBytes({
        same<C2G_FACTION_INFO>("the legion list", opCodes::C2G_FACTION_INFO,
                               [] { return sendFactionInfo(0, true); },
                               [](auto& m) { m.id = 0; }),
        same<C2G_FACTION_APPAY>("an application", opCodes::C2G_FACTION_APPAY, [] { return sendFactionApply(31, false); },
                                [](auto& m) { m.clubId = 31, m.applyReason = " "; }),
        same<C2G_FACTION_CANCLE_APPLY>("an application withdrawn", opCodes::C2G_FACTION_CANCLE_APPLY,
                                       [] { return sendFactionApply(32, true); },
                                       [](auto& m) { m.clubId = 32, m.applyReason = " "; }),
        same<C2G_FACTION_CREATE>("a legion founded", opCodes::C2G_FACTION_CREATE,
                                 [] { return sendFactionCreate("Oaks", "we rise", 4); },
                                 [](auto& m) { m.clubName = "Oaks", m.clubTarget = "we rise", m.icon = 4; }),
        same<C2G_FACTION_NOTICE>("the notice box", opCodes::C2G_FACTION_NOTICE, [] { return sendFactionNotice("meet"); },
                                 [](auto& m) { m.notice = "meet"; }),
        same<C2G_FACTION_INTRODUCTION>("the introduction box", opCodes::C2G_FACTION_INTRODUCTION,
                                       [] { return sendFactionIntroduction("old"); }, [](auto& m) { m.strTarget = "old"; }),
        same<C2G_FACTION_ITEM_CHOOSE>("a warehouse item allotted", opCodes::C2G_FACTION_ITEM_CHOOSE,
                                      [&] { return sendFactionItemChoose(kRole, 55); },
                                      [&](auto& m) { m.menberId = kRole, m.itemId = 55; }),
        same<C2G_FACTION_CHECK>("an applicant taken", opCodes::C2G_FACTION_CHECK,
                                [&] { return sendFactionCheck(kRole, 1); }, [&](auto& m) { m.applyId = kRole, m.isYes = 1; }),
        same<C2G_FACTION_POST>("a post given", opCodes::C2G_FACTION_POST, [&] { return sendFactionPost(kRole, 3); },
                               [&](auto& m) { m.roleId = kRole, m.postId = 3; }),
        same<C2G_FACTION_FIRE>("a member dismissed", opCodes::C2G_FACTION_FIRE, [&] { return sendFactionFire(kRole); },
                               [&](auto& m) { m.roleId = kRole; }),
        same<C2G_EMAIL_READ>("a mail read", opCodes::C2G_EMAIL_READ, [] { return sendEmailRead(12, true); },
                             [](auto& m) { m.id = 12; }),
        same<C2G_EMAIL_GET_ANNEX>("a mail's annex", opCodes::C2G_EMAIL_GET_ANNEX, [] { return sendEmailGetAnnex(13); },
                                  [](auto& m) { m.id = 13; }),
        same<C2G_EMAIL_REMOVE>("a mail removed", opCodes::C2G_EMAIL_REMOVE, [] { return sendEmailRemove(14); },
                               [](auto& m) { m.mailId = 14; }),
        same<C2G_APPLY_FRIEND_ADD_AGREE>("a friend refused", opCodes::C2G_APPLY_FRIEND_ADD_AGREE,
                                         [] { return sendApplyFriendAddAgree(88, 0); },
                                         [](auto& m) { m.friendId = 88, m.isAgree = 0; }),
        same<C2G_DELETE_RECOMMEND_FRIEND>("a recommendation dropped", opCodes::C2G_DELETE_RECOMMEND_FRIEND,
                                          [] { return sendDeleteRecommendFriend(89); }, [](auto& m) { m.deleteID = 89; }),
        same<C2G_COMBATTEAM_CREATE>("a combat team founded", opCodes::C2G_COMBATTEAM_CREATE,
                                    [] { return sendCombatTeamCreate("Wolves"); }, [](auto& m) { m.teamName = "Wolves"; }),
        same<C2G_COMBATTEAM_JOIN>("a combat team joined", opCodes::C2G_COMBATTEAM_JOIN,
                                  [] { return sendCombatTeamJoin(5); }, [](auto& m) { m.teamId = 5; }),
        same<C2G_COMBATTEAM_DEAL>("an applicant answered", opCodes::C2G_COMBATTEAM_DEAL,
                                  [] { return sendCombatTeamDeal(90, 2); }, [](auto& m) { m.playerId = 90, m.result = 2; }),
        same<C2G_COMBATTEAM_ABDICATE>("the lead handed over", opCodes::C2G_COMBATTEAM_ABDICATE,
                                      [] { return sendCombatTeamAbdicate(91); }, [](auto& m) { m.playerId = 91; }),
        same<C2G_COMBATTEAM_EXPEL>("a member expelled", opCodes::C2G_COMBATTEAM_EXPEL,
                                   [] { return sendCombatTeamExpel(92); }, [](auto& m) { m.playerId = 92; }),
        same<C2G_ROLE_INVITE_FRIEND_LIST>("the invitable friends", opCodes::C2G_ROLE_INVITE_FRIEND_LIST,
                                          [] { return sendRoleInviteFriendList(2, true); },
                                          [](auto& m) { m.inviteType = 2; }),
        same<C2G_ROLE_INVITE_FRIEND>("a friend invited", opCodes::C2G_ROLE_INVITE_FRIEND,
                                     [] { return sendRoleInviteFriend(2, "Mei", ""); },
                                     [](auto& m) { m.inviteType = 2, m.name = "Mei", m.id.clear(); }),
        same<C2G_ROLE_DETAILED_INFO>("a player's line-up", opCodes::C2G_ROLE_DETAILED_INFO,
                                     [] { return sendRoleDetailedInfo(93, 1, 4); },
                                     [](auto& m) { m.id = 93, m.checkType = 1, m.index = 4; }),
        same<C2G_COMBATTEAM_INVITE>("a player asked to the team", opCodes::C2G_COMBATTEAM_INVITE,
                                    [] { return sendCombatTeamInvite(94); }, [](auto& m) { m.playerId = 94; }),
    });
    // The allotted item shows that one request can hold both widths: menberId takes the 64-bit
    // role, but itemId beside it is refused at 2147483648. The expelled player is tried below the
    // lower limit, so that end is covered in this group as well.
    expectRefused({
        {"a legion past 32 bits", [] { return sendFactionApply(kPast32, false); }, "C2G_FACTION_APPAY clubId 2147483648"},
        {"an allotted item past 32 bits", [] { return sendFactionItemChoose(1, kPast32); },
         "C2G_FACTION_ITEM_CHOOSE itemId 2147483648"},
        {"a mail past 32 bits", [] { return sendEmailRead(kPast32); }, "C2G_EMAIL_READ id 2147483648"},
        {"a detail player past 32 bits", [] { return sendRoleDetailedInfo(kPast32, 1, 0); },
         "C2G_ROLE_DETAILED_INFO id 2147483648"},
        {"an expelled player past 32 bits", [] { return sendCombatTeamExpel(-kPast32 - 1); },
         "C2G_COMBATTEAM_EXPEL playerId -2147483649"},
    });
}

// Several functions here serve a family of requests and take the id as their first argument. The
// table shows that the id chosen is the one sent, and the refusals show that an id from outside
// the family is turned away.
TEST_F(RequestBytesTest, ActivityRequestsKeepTheWindowsBytes) {
    // The slots are 1 and 3 with a gap between them, so a sender that numbered the entries itself
    // instead of passing on the given slots would write 2 for the second. Both line-up rows and
    // one refusal share this list by reference.
    const std::vector<TournamentQueueSlot> queue = {{.slot = 1, .entry = 2101}, {.slot = 3, .entry = 2102}};
    // Rows with a 0, such as leaving the team tournament, the team's state and the time box, check
    // a value that equals the usual default. They work only because 77 was planted first;
    // otherwise a forgotten field would look the same as a sent 0.
    expectSameBytes({
        same<C2G_FIGHT_GET_BATTLE_QUEUE>("the arena's defence", opCodes::C2G_FIGHT_GET_BATTLE_QUEUE,
                                         [] { return sendFightGetBattleQueue(4); }, [](auto& m) { m.queueType = 4; }),
        same<C2G_RELIC_MINE_LEAVE>("a mine left", opCodes::C2G_RELIC_MINE_LEAVE, [] { return sendRelicMineLeave(2, 9); },
                                   [](auto& m) { m.relicAreaID = 2, m.relicID = 9; }),
        same<C2G_FIGHT_CHAMPION_BATTLE>("an arena challenge", opCodes::C2G_FIGHT_CHAMPION_BATTLE,
                                        [] { return sendFightChampionBattle(17, "Kai", true); },
                                        [](auto& m) { m.rank = 17, m.name = "Kai"; }),
        same<C2G_FIGHT_CHAMPION_INCREASE>("a challenge bought", opCodes::C2G_FIGHT_CHAMPION_INCREASE,
                                          [] { return sendFightChampionIncrease(1, true); }, [](auto& m) { m.buyTime = 1; }),
        same<C2G_ITEM_SELL_LIST>("a point shop's list", opCodes::C2G_ITEM_SELL_LIST, [] { return sendItemSellList(2, 301); },
                                 [](auto& m) { m.seller = 2, m.entryId = 301; }),
        same<C2G_ZHENXING_ENTER>("a camp chosen", opCodes::C2G_ZHENXING_ENTER, [] { return sendZhenxingEnter(2); },
                                 [](auto& m) { m.side = 2; }),
        same<C2G_EXCITE_GET_PRIZE>("a ranking prize", opCodes::C2G_EXCITE_GET_PRIZE,
                                   [] { return sendExciteGetPrize("singlejjc", 3); },
                                   [](auto& m) { m.exciteType = "singlejjc", m.getIndex = 3; }),
        same<C2G_ZHENXING_READY>("a camp war's readiness", opCodes::C2G_ZHENXING_READY, [] { return sendZhenxingReady(1); },
                                 [](auto& m) { m.ready = 1; }),
        same<C2G_FOG_FOREST_GET_PRIZE>("a forest layer's prize", opCodes::C2G_FOG_FOREST_GET_PRIZE,
                                       [] { return sendFogForestGetPrize(6); }, [](auto& m) { m.layer = 6; }),
        same<C2G_FOG_FOREST_USE_SKILL>("a forest skill", opCodes::C2G_FOG_FOREST_USE_SKILL,
                                       [] { return sendFogForestUseSkill(2); }, [](auto& m) { m.skillIndex = 2; }),
        same<C2G_WUDOU_SET_READY>("a tournament line-up", opCodes::C2G_WUDOU_SET_READY,
                                  [&] { return sendTournamentReady(opCodes::C2G_WUDOU_SET_READY, queue); },
                                  [&](auto& m) { m.queue = queue; }),
        same<C2G_WUDOUSERVER_SET_READY>("a cross-server line-up", opCodes::C2G_WUDOUSERVER_SET_READY,
                                        [&] { return sendTournamentReady(opCodes::C2G_WUDOUSERVER_SET_READY, queue); },
                                        [&](auto& m) { m.queue = queue; }),
        same<C2G_WUDOUTEAM_SET_READY>("a team tournament's readiness", opCodes::C2G_WUDOUTEAM_SET_READY,
                                      [] { return sendWudouTeamSetReady(1); }, [](auto& m) { m.ready = 1; }),
        same<C2G_WUDOUTEAM_BET_PLAYER>("a team bet", opCodes::C2G_WUDOUTEAM_BET_PLAYER,
                                       [] { return sendTournamentBet(opCodes::C2G_WUDOUTEAM_BET_PLAYER, 6000000001); },
                                       [](auto& m) { m.roleId = 6000000001; }),
        same<C2G_WUDOUSERVER_BET_PLAYER>("a cross-server bet", opCodes::C2G_WUDOUSERVER_BET_PLAYER,
                                         [] { return sendTournamentBet(opCodes::C2G_WUDOUSERVER_BET_PLAYER, 77); },
                                         [](auto& m) { m.roleId = 77; }),
        same<C2G_WUDOU_APPLY>("a tournament entered", opCodes::C2G_WUDOU_APPLY,
                              [] { return sendTournamentApply(opCodes::C2G_WUDOU_APPLY, 1); },
                              [](auto& m) { m.isApply = 1; }),
        same<C2G_WUDOUTEAM_APPLY>("a team tournament left", opCodes::C2G_WUDOUTEAM_APPLY,
                                  [] { return sendTournamentApply(opCodes::C2G_WUDOUTEAM_APPLY, 0); },
                                  [](auto& m) { m.isApply = 0; }),
        same<C2G_RELIC_MINE_PRODUCE>("a mine's produce", opCodes::C2G_RELIC_MINE_PRODUCE,
                                     [] { return sendRelicMineProduce(2, 9, 3); },
                                     [](auto& m) { m.relicAreaID = 2, m.relicID = 9, m.produceType = 3; }),
        same<C2G_WORLDQUESTION_ANSWER>("a quiz side", opCodes::C2G_WORLDQUESTION_ANSWER,
                                       [] { return sendWorldQuestionAnswer(2); }, [](auto& m) { m.side = 2; }),
        same<C2G_WORLDQUESTION_SKILL>("a quiz skill", opCodes::C2G_WORLDQUESTION_SKILL,
                                      [] { return sendWorldQuestionSkill("follow"); },
                                      [](auto& m) { m.skillToUse = "follow"; }),
        same<C2G_DAILY_ENTER_NOTICE>("the chaos world's notice", opCodes::C2G_DAILY_ENTER_NOTICE,
                                     [] { return sendDailyEnterNotice(2); }, [](auto& m) { m.index = 2; }),
        same<C2G_TEAM_SET_STATUS>("a team's state", opCodes::C2G_TEAM_SET_STATUS,
                                  [] { return sendTeamSetStatus(0); },
                                  [](auto& m) { m.teamState = 0; }),
        same<C2G_ROBBER_REFRESH_TIME>("a boss's time", opCodes::C2G_ROBBER_REFRESH_TIME,
                                      [] { return sendRobberRefreshTime(4, 1, 7); },
                                      [](auto& m) { m.mapId = 4, m.index = 1, m.hightId = 7; }),
        same<C2G_ROBBER_QUERY_COPYMAP>("an area's rooms", opCodes::C2G_ROBBER_QUERY_COPYMAP,
                                       [] { return sendRobberQueryCopymap(5, 1); },
                                       [](auto& m) { m.map_id = 5, m.index = 1; }),
        same<C2G_ROBBER_LOTTERY>("the time box", opCodes::C2G_ROBBER_LOTTERY,
                                 [] { return sendRobberLottery(0); },
                                 [](auto& m) { m.index = 0; }),
        same<C2G_ITEM_TRADE_SALE>("a double card bought", opCodes::C2G_ITEM_TRADE_SALE,
                                  [] { return sendTradeSale(601, 1); }, [](auto& m) { m.id = 601, m.count = 1; }),
        same<C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY>("a daily top-up milestone", opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY,
                                               [] { return sendDailyAccClaim(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY, "k1", 2); },
                                               [](auto& m) { m.actKey = "k1", m.index = 2; }),
        same<C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME>(
            "a daily spending milestone", opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME,
            [] { return sendDailyAccClaim(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME, "k2", 3); },
            [](auto& m) { m.actKey = "k2", m.index = 3; }),
        same<C2G_DAILY_ENTER_FLOOR>("a tower floor", opCodes::C2G_DAILY_ENTER_FLOOR,
                                    [] { return sendDailyEnterFloor(6, true); }, [](auto& m) { m.index = 6; }),
        same<C2G_DAILY_RESET_RECORD>("the tower reset", opCodes::C2G_DAILY_RESET_RECORD,
                                     [] { return sendDailyResetRecord(6); }, [](auto& m) { m.index = 6; }),
        same<C2G_SKYTOWER_REWARD_CHOOSE>("the tower's prize kind", opCodes::C2G_SKYTOWER_REWARD_CHOOSE,
                                         [] { return sendSkyTowerRewardChoose(2); }, [](auto& m) { m.saveChooseType = 2; }),
        same<C2G_ACTIVITY_TIME_INFO>("the activities' times", opCodes::C2G_ACTIVITY_TIME_INFO,
                                     [] { return sendActivityTimeInfo({15, 17}); },
                                     [](auto& m) { m.actIndexList = {15, 17}; }),
        same<C2G_USE_SKILL_DEAD_FIELD>("a zone skill", opCodes::C2G_USE_SKILL_DEAD_FIELD,
                                       [] { return sendUseSkillDeadField(3); }, [](auto& m) { m.skillIndex = 3; }),
        same<C2G_ACTIVITY_WELFARE_LOTTERY>("a welfare wheel's draw", opCodes::C2G_ACTIVITY_WELFARE_LOTTERY,
                                           [] { return sendActivityWelfareLottery(10, 4); },
                                           [](auto& m) { m.lotteryType = 10, m.activityIndex = 4; }),
        same<C2G_LOTTERY_EQUIP>("an equipment wheel's draw", opCodes::C2G_LOTTERY_EQUIP,
                                [] { return sendLotteryEquip(1); }, [](auto& m) { m.ltype = 1; }),
        same<C2G_FESTIVAL_NATIONALDAY_EXCHANGE>(
            "a festival exchange", opCodes::C2G_FESTIVAL_NATIONALDAY_EXCHANGE,
            [] { return sendFestivalExchange(opCodes::C2G_FESTIVAL_NATIONALDAY_EXCHANGE, 3); },
            [](auto& m) { m.index = 3; }),
    });
    // The first four rows hand a valid value with an id of the wrong kind, so the refusal is about
    // the id. The claim row uses the query id C2G_PLAYER_EVE_DAY_ACCU_PAY, which lacks the GIVE of
    // the claim's name and carries no fields. The last row uses the right claim id with too large
    // an index and expects the range line, which shows that the two checks are separate.
    expectRefused({
        {"a bet on a request of another kind", [] { return sendTournamentBet(opCodes::C2G_WUDOU_APPLY, 1); },
         "is no tournament bet, not sent"},
        {"a line-up on a bet request", [&] { return sendTournamentReady(opCodes::C2G_WUDOU_BET_PLAYER, queue); },
         "is no tournament line-up, not sent"},
        {"an exchange on another request", [] { return sendFestivalExchange(opCodes::C2G_ITEM_USE, 1); },
         "is no festival exchange, not sent"},
        {"a claim on a query id", [] { return sendDailyAccClaim(opCodes::C2G_PLAYER_EVE_DAY_ACCU_PAY, "k", 1); },
         "has no message of its class, not sent"},
        {"a mine past 32 bits", [] { return sendRelicMineProduce(1, kPast32, 1); },
         "C2G_RELIC_MINE_PRODUCE relicID 2147483648"},
        {"a boss room past 32 bits", [] { return sendRobberRefreshTime(1, 1, kPast32); },
         "C2G_ROBBER_REFRESH_TIME hightId 2147483648"},
        {"an activity past 32 bits", [] { return sendActivityTimeInfo({15, kPast32}); },
         "C2G_ACTIVITY_TIME_INFO actIndexList 2147483648"},
        {"a prize row past 32 bits", [] { return sendExciteGetPrize("singleDead", kPast32); },
         "C2G_EXCITE_GET_PRIZE getIndex 2147483648"},
        {"a milestone past 32 bits",
         [] { return sendDailyAccClaim(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY, "k", kPast32); },
         "C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY index 2147483648"},
    });
}

// C2G_ITEM_TRADE_BUY has two forms in one message: a list of stacks with an item type, or a single
// entry with a count. Whichever form is sent, the fields of the other must be back at their
// defaults, or the packet would carry both sales.
TEST_F(RequestBytesTest, TradingPostRequestsKeepTheWindowsBytes) {
    // The first two rows prepare the instance by sending the opposite form inside the send lambda.
    // Planted leftovers would be enough for the single entry and count, but they do not reach
    // sellList, so only a real list sale can show that the list is emptied.
    expectSameBytes({
        same<C2G_ITEM_TRADE_BUY>("stacks sold in the list form, a stack without units left out",
                                 opCodes::C2G_ITEM_TRADE_BUY,
                                 [&] {
                                     // Runs after the leftovers were planted, so this sale
                                     // overwrites 77 with entry 44 and count 3 before the list
                                     // form is tried.
                                     sendTradeBuyOne(44, 3);  // the single-sale fields are cleared after it
                                     // Drops the preparing packet, so the helper still counts
                                     // exactly one.
                                     clearSent();
                                     return sendTradeBuy({{11, 2}, {12, 0}, {13, 5}}, 4);
                                 },
                                 [](auto& m) {
                                     // Three stacks go in and two come out: {12, 0} has no units
                                     // and is left out, and the other two keep their order. The
                                     // reference does not name the single-sale fields, which means
                                     // they must be at their defaults.
                                     m.sellList = {{.id = 11, .count = 2}, {.id = 13, .count = 5}};
                                     m.itemType = 4;
                                 }),
        same<C2G_ITEM_TRADE_BUY>("one stack sold", opCodes::C2G_ITEM_TRADE_BUY,
                                 [&] {
                                     // Leaves one stack and item type 4 in the instance. The
                                     // reference of this row names neither, so the single sale has
                                     // to clear both.
                                     sendTradeBuy({{11, 2}}, 4);  // and the list after this one
                                     clearSent();
                                     return sendTradeBuyOne(45, 6);
                                 },
                                 [](auto& m) { m.item_entryId = 45, m.count = 6; }),
        same<C2G_ITEM_TRADE_LIST>("a page's list", opCodes::C2G_ITEM_TRADE_LIST,
                                  [] {
                                      sendTradeList(3);
                                      // The row reports success by itself, so the check of the
                                      // return value says nothing here; the packet's count, id and
                                      // bytes decide. The two black market rows do the same.
                                      return true;
                                  },
                                  [](auto& m) { m.first_type = 3; }),
        same<C2G_ITEM_BLACK_MARKET_LIST>("the black market's list", opCodes::C2G_ITEM_BLACK_MARKET_LIST,
                                         [] {
                                             sendBlackMarketList(2);
                                             return true;
                                         },
                                         [](auto& m) { m.getType = 2; }),
        same<C2G_ITEM_BLACK_MARKET_SALE>("a black market purchase", opCodes::C2G_ITEM_BLACK_MARKET_SALE,
                                         [] {
                                             // Stands last in the table, so no later send comes
                                             // between this purchase and the check of the waiting
                                             // state after the table.
                                             sendBlackMarketSale(3301, 2);
                                             return true;
                                         },
                                         [](auto& m) { m.buyItemEntry = 3301, m.buyItemCounty = 2; }),
    });
    // No answer has been delivered since the purchase, so the player must still be held. Adding
    // rows after the purchase, or delivering an event, would change what this line proves.
    EXPECT_TRUE(GameNetDispatcher::getInstance()->isWaiting()) << "the purchase waits for its answer";
    clearSent();
    // A single sale of 0 units is refused. In the list form a stack without units is dropped, and
    // a list that has nothing left is refused as well, unlike the fairy's develop request, which
    // goes out with an empty list.
    EXPECT_FALSE(sendTradeBuyOne(45, 0));
    expectErrorLine("no stack with units to sell");
    EXPECT_FALSE(sendTradeBuy({{11, 0}}, 4));
    // Covers the single sale and the list sale together, since the record was cleared before the
    // first of them.
    EXPECT_TRUE(sent().empty());
}

// The order of the two sends matters. The plain one comes first, while nobody is waiting, and must
// leave it so; after the send with the flag the state stays on, as no answer arrives in this test,
// and a plain send could no longer show anything.
TEST_F(RequestBytesTest, ARequestWithTheWaitFlagHoldsThePlayerUntilTheAnswer) {
    auto* dispatcher = GameNetDispatcher::getInstance();
    EXPECT_TRUE(ItemSystem::getInstance()->sendItemUse(8, 1));
    EXPECT_FALSE(dispatcher->isWaiting());
    // Same item and count as before, so the third argument is the only difference and must be what
    // starts the wait.
    EXPECT_TRUE(ItemSystem::getInstance()->sendItemUse(8, 1, true));
    EXPECT_TRUE(dispatcher->isWaiting());
}

// The sends the windows make with the wait flag pass it on; each wait ends with the next answer.
TEST_F(RequestBytesTest, WaitedWindowSendsHoldThePlayer) {
    auto* dispatcher = GameNetDispatcher::getInstance();
    // The rows return only whether the request went out; the bytes of most of them are compared in
    // the tables above. Here the concern is that each function hands its last argument on instead
    // of dropping it, which the byte tables cannot see.
    const std::vector<std::pair<std::string, std::function<bool()>>> waited = {
        {"the legion list", [] { return sendFactionInfo(0, true); }},
        {"a mail read", [] { return sendEmailRead(12, true); }},
        {"the invitable friends", [] { return sendRoleInviteFriendList(2, true); }},
        {"an arena challenge", [] { return sendFightChampionBattle(17, "Kai", true); }},
        {"a challenge bought", [] { return sendFightChampionIncrease(1, true); }},
        {"a shop's list", [] { return sendItemSellList(2, 301, true); }},
        {"a tower floor", [] { return sendDailyEnterFloor(6, true); }},
        {"a bare query", [] { return sendBareRequest(opCodes::C2G_ROBBER_KILLER_LIST, true); }},
    };
    for (const auto& [label, send] : waited) {
        SCOPED_TRACE(label);
        // Guards the row's meaning: if the wait of the row before had not ended, the check after
        // the send would pass without this send having done anything. Being fatal, it ends the
        // test at that row.
        ASSERT_FALSE(dispatcher->isWaiting());
        EXPECT_TRUE(send());
        EXPECT_TRUE(dispatcher->isWaiting());
        // Stands in for the server's answer. The event has no tie to the request just sent and
        // carries an empty value, which shows that the wait is ended by an arriving answer and not
        // by a matching one. Without it the second row would stop at the check above.
        deliverServerEvent(EventDefine::PET_ENTER_HOOP, Value());
    }
    // The same function waited in the loop when it was given true. Called without the argument,
    // and after the last row's wait was ended by the event, it must leave the player free.
    EXPECT_TRUE(sendEmailRead(12));
    EXPECT_FALSE(dispatcher->isWaiting()) << "no wait unless the caller asks";
}

}  // namespace
}  // namespace rpg
