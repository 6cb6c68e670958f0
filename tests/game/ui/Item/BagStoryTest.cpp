#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Item/ItemBeiBaoFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/DaoJuFrame.h"
#include "game/ui/MainMenu/MenuWindowTest.h"

namespace rpg::test {
namespace {

// The player's story: from the heads-up display into the bag, a prop used with its confirmation,
// and the store answer that refreshes the page in place.
class BagStoryTest : public MenuWindowTest {
protected:
    void propsInBag(int count) {
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [count](G2C_ITEM_UPDATE& m) {
            m.store = itemRefStore::DaoJu;
            m.item.id = 1;
            m.item.entry = 6001;
            m.item.count = count;
        });
    }
    ItemBeiBaoFrame* bag() { return window<ItemBeiBaoFrame>("ItemBeiBaoFrame"); }
};

TEST_F(BagStoryTest, APlayerOpensTheBagAndUsesAProp) {
    GuideSystem::getInstance()->setFuncOpen(GuideFuncDefine::FIELD_FUNC_BEIBAO, true);
    propsInBag(3);

    press("SecondMenuButton/second_btn");
    ASSERT_TRUE(tap("SecondMenuFrame/beiBao_btn").ok);
    ASSERT_TRUE(bag()->isVisible());
    // The bag grows out of the button: small at first, at full size once the grow-out has run.
    EXPECT_LT(bag()->getRootFrame()->scale(), 1.0f);
    settle();
    EXPECT_FLOAT_EQ(bag()->getRootFrame()->scale(), 1.0f);
    EXPECT_EQ(bag()->index, 1);

    ASSERT_TRUE(tap("ItemBeiBaoFrame/menu2").ok);
    auto* props = dynamic_cast<DaoJuFrame*>(bag()->page(2));
    ASSERT_NE(props, nullptr);
    frames(10, 50);  // the rows' fly-in
    ui::Control* row = props->row(1);
    ASSERT_NE(row, nullptr);

    ASSERT_TRUE(tap("ItemBeiBaoFrame/DaoJuFrame_use_btn1").ok);
    settle();
    ASSERT_TRUE(tap("ConfirmFrame/ok").ok);
    settle();
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 1);

    // The server's answer: one fewer in the stack. The page refreshes in place: the same row, no
    // fly-in, the new count.
    propsInBag(2);
    EXPECT_EQ(props->row(1), row);
    EXPECT_EQ(props->timer, 0) << "no fly-in";
    EXPECT_EQ(props->list.size(), 1u);
    EXPECT_EQ(props->list[0]->getProperty("count").toInteger(), 2);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_FALSE(control("ItemBeiBaoFrame/heroFrame")->isShown());
}

}  // namespace
}  // namespace rpg::test
