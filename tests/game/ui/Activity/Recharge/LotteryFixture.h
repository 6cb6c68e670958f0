#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/logic/EventDefine.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/LotteryMessages.h"
#include "game/ui/Activity/OrdinaryActivity/EquipLottoWindow.h"
#include "game/ui/Activity/Recharge/ActivityLottoFrame.h"
#include "game/ui/Activity/Recharge/ActivityLottoPopups.h"
#include "game/ui/Activity/Recharge/EquipLottoFrames.h"
#include "game/ui/Pay/TopUpActivityFixture.h"

namespace rpg::test {

// The lottery wheels' fixture: the running welfare lottery as the top-up activities' list brings it,
// the two windows opened as their callers open them, draws confirmed through the confirm dialog and
// the server's draw answers delivered as real messages; spins run over 20 ms frames.
class LotteryFixture : public TopUpActivityFixture {
protected:
    static constexpr double kFrameMs = 20;

    void TearDown() override {
        resetGameRandom();
        TopUpActivityFixture::TearDown();
    }

    // A ring of distinct items: slot i holds item entry kItems[i - 1], unless replaced.
    static Value ring(int n = 18) {
        static const int kItems[] = {6001, 5001, 7001, 6002, 5004, 7002, 6003, 5002, 6005, 7003,
                                     6010, 7004, 6301, 5201, 6302, 7101, 5301, 5801, 5802, 5803};
        Value list = Value::table();
        for (int i = 0; i < n; ++i)
            list.push(Value::record({{"itemType", "item"}, {"entryId", kItems[i % 20]}, {"count", i + 1}}));
        return list;
    }
    static int ringEntry(int slot) { return static_cast<int>(ring(20).get(slot).get("entryId").toInteger()); }
    static Value slotOf(const char* kind, int entry) {
        return Value::record({{"itemType", kind}, {"entryId", entry}, {"count", 1}});
    }
    void runLottery(const Value& items, int64_t once = 100, int64_t ten = 900, int64_t end = kNow + 3 * kDay) {
        Value info = Value::table();
        info.set("activityChoujiang", Value::record({{"title", "Lucky Wheel"}, {"endTime", end}, {"oncePrice", once},
                                                     {"tenPrice", ten}, {"index", 3}, {"itemList", items}}));
        announce(keys({"activityChoujiang"}), info);
    }
    void gold(int64_t diamonds) { updateHero(Value::record({{"gold", diamonds}})); }

    ActivityLottoFrame* welfareHost() { return window<ActivityLottoFrame>("ActivityLottoFrame"); }
    ActivityLottoWindow* welfare() { return welfareHost()->panel(); }
    EquipLottoFrame* equipHost() { return window<EquipLottoFrame>("EquipLottoFrame"); }
    EquipLottoWindow* equip() { return dynamic_cast<EquipLottoWindow*>(equipHost()->page()); }
    void openWelfare() {
        welfareHost()->setActivityType(opActiitiesIndex::ShenJiangLottery);
        welfareHost()->showWnd();
        frames(12, kFrameMs);
    }
    void openEquip() {
        equipHost()->showWnd();
        frames(12, kFrameMs);
    }

    // A tap on a draw button, then the dialog answered.
    void draw(const std::string& button, bool yes = true) {
        auto r = tap(button);
        ASSERT_TRUE(r.ok) << button << ": " << r.reason;
        ASSERT_TRUE(dialogShown()) << button;
        answer(yes);
    }

    static Value item(int entry, int quality = 0) {
        return Value::record({{"kind", "item"}, {"entry", entry}, {"count", 1}, {"quality", quality}});
    }
    static Value pet(int entry) { return Value::record({{"kind", "pet"}, {"entry", entry}, {"count", 1}}); }
    static std::vector<LottoPrizeField> prizes(std::initializer_list<Value> list) {
        std::vector<LottoPrizeField> out;
        for (const Value& p : list)
            out.push_back({p.get("kind").toString(), static_cast<int32_t>(p.get("entry").toInteger()),
                           static_cast<int32_t>(p.get("count").toInteger()),
                           static_cast<int32_t>(p.get("quality").toInteger())});
        return out;
    }
    static std::vector<LottoPrizeField> items(int n, int entry, int quality = 0) {
        std::vector<LottoPrizeField> out(static_cast<size_t>(n), LottoPrizeField{"item", entry, 1, quality});
        return out;
    }
    void welfareReply(int type, const std::string& getType, std::vector<LottoPrizeField> won) {
        deliverAnswer<G2C_ACTIVITY_WELFARE_LOTTERY>(opCodes::G2C_ACTIVITY_WELFARE_LOTTERY, [&](auto& m) {
            m.lotteryType = type;
            m.getType = getType;
            m.prizes = won;
        });
    }
    void equipReply(int type, std::vector<LottoPrizeField> won) {
        deliverAnswer<G2C_LOTTERY_EQUIP>(opCodes::G2C_LOTTERY_EQUIP, [&](auto& m) {
            m.ltype = type;
            m.prizes = won;
        });
    }

    // 20 ms frames until the spin's steps end (at most `bound` frames); the frames at which a step
    // was taken, counted from the first frame after the reply.
    std::vector<int> stepFrames(LottoSpin& spin, int bound = 400) {
        std::vector<int> at;
        int before = spin.steps;
        for (int f = 1; f <= bound && spin.spinning(); ++f) {
            frames(1, kFrameMs);
            if (spin.steps != before) at.push_back(f);
            before = spin.steps;
        }
        return at;
    }
    // Frames until the glow ends and the popup is open.
    void runOut(LottoSpin& spin) {
        for (int f = 0; f < 400 && (spin.spinning() || spin.glowing()); ++f) frames(1, kFrameMs);
    }
    bool maskShown(BaseWnd* host) {
        ui::Control* mask = host->mRootFrame ? host->mRootFrame->findChild("maskLayer") : nullptr;
        return mask && mask->isShown();
    }
};

}  // namespace rpg::test
