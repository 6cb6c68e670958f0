// A player's top-up from the main screen: the diamond button, the amounts tab, a pack and the first
// top-up's question; the store is handed the recharge id and the client grants nothing until the
// server's answer, which the tabs show at their next show.
#include <gtest/gtest.h>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "game/ui/Pay/PayFixture.h"
#include "game/ui/Pay/RechargeGiftWindow.h"
#include "game/ui/Pay/RechargeWindow.h"
#include "game/ui/Pay/VipPriWindow.h"

namespace rpg::test {
namespace {

class TopUpStoryTest : public PayFixture {
protected:
    void SetUp() override {
        PayFixture::SetUp();
        wm().showWindow("MainTopFrame");
    }
    void step(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(12, 20);
    }
};

TEST_F(TopUpStoryTest, TheFirstTopUpIsAskedHandedToTheStoreAndShownOnceTheServerAnswers) {
    record(opSaveRecordKey::IsFirstRecharge, 1);
    step("MainTopFrame/buydiamond_btn");
    ASSERT_TRUE(pay()->isVisible());
    EXPECT_EQ(pay()->curIndex, "checkBox1") << "the role's first tap opens the gift cards";
    EXPECT_EQ(pay()->giftPage()->shownCards().front(), "rechargeGiftWindow_firstPay");

    step("PayFrame/checkBox2");
    answerMonthCard();
    step("PayFrame/" + RechargeWindow::leftName(2));
    EXPECT_EQ(dialogText(), format(Localize_cns("FIRST_RECHARGE_TIPS"), 630));
    answer(true);
    EXPECT_EQ(purchases(), (std::vector<int64_t>{3}));
    EXPECT_EQ(getSaveRecord(opSaveRecordKey::IsFirstRecharge).toInteger(), 1) << "nothing granted by the client";
    EXPECT_EQ(GetHeroProperty("gold").toInteger(), 10000);

    // The server's answer: the first top-up made, the diamonds with the bonus, VIP 1.
    deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [](G2C_HERO_INFO_UPDATE& m) {
        m.saveRecords.push_back({opSaveRecordKey::IsFirstRecharge, {0}});
        m.numbers = {{"gold", 10630}, {"VIP_level", 1}, {"VIP_exp", 300}};
    });
    EXPECT_EQ(control("MainTopFrame/diamond_label")->title(), "10630");
    step("PayFrame/checkBox1");
    EXPECT_EQ(pay()->giftPage()->shownCards().front(), "rechargeGiftWindow_MonthCard");
    EXPECT_EQ(pay()->giftPage()->shownCards()[1], RechargeGiftWindow::vipCardName(2)) << "VIP 1 sees VIP 2 on";
    step("PayFrame/checkBox3");
    wm().hideWindow("VipGiftFrame");
    EXPECT_EQ(pay()->vipPage()->index, 1);
    EXPECT_EQ(pay()->vipPage()->line, format(Localize_cns("CHONG_ZHI_TIPS13"), "#VIP 1", 0, "#VIP 2"));
    step("PayFrame/checkBox2");
    answerMonthCard();
    step("PayFrame/" + RechargeWindow::leftName(1));
    EXPECT_FALSE(dialogShown()) << "after the first top-up a pack buys at once";
    EXPECT_EQ(purchases(), (std::vector<int64_t>{3, 1}));

    step("PayFrame/return");
    EXPECT_FALSE(pay()->isVisible());
    step("MainTopFrame/buygold_btn");
    EXPECT_TRUE(wm().isVisible("GlodAndPowerBuyFrame"));
    EXPECT_EQ(lastSent(opCodes::C2G_ACTIVE_DUIHUAN_SELECT)["index"].toInteger(), 1);
}

}  // namespace
}  // namespace rpg::test
