#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/EventDefine.h"
#include "game/ui/Wing/AddSkillToSlotFrame.h"
#include "game/ui/Wing/AdvancedSkillListFrame.h"
#include "game/ui/Wing/ServerReturnSkillBookFrame.h"
#include "game/ui/Wing/SkillBookFactoryFrame.h"
#include "game/ui/Wing/WingSkillListFrame.h"
#include "game/ui/Wing/WingTest.h"

namespace rpg::test {
namespace {

// The player's road through the wing's skills, from the hub: a common skill chosen, an advanced
// skill implanted and flown into its slot, and a book won on the board.
class WingSkillStoryTest : public WingTest {
protected:
    void press(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(6, 50);
    }
    void answer(std::vector<int32_t> common, std::vector<int32_t> advanced) {
        deliverAnswer<G2C_WING_INFO>(opCodes::G2C_WING_INFO, [&](G2C_WING_INFO& m) {
            m.isActive = 1, m.level = 3, m.currentModel = 90058, m.state = opWingState::On;
            m.skillList = common, m.advancedSkillList = advanced, m.skillSlot = 1;
            m.unlockSkillList = {101, 102}, m.unlockModelList = {90057, 90058};
        });
    }
};

TEST_F(WingSkillStoryTest, ACommonSkillAnImplantThatFliesInAndABookWonOnTheBoard) {
    props({{19, 40211, 1}});
    answer({101, 102, 0, 0}, {0, 0, 0, 0, 0, 0});
    hub()->loadWnd();
    hub()->SHOW_Action();
    frames(10, 50);

    // The hub's third common slot: the list, a pick, and the close's request.
    press("WingsFrame/skillIcon_3");
    ASSERT_TRUE(window("WingSkillListFrame")->isVisible());
    press("WingSkillListFrame/skillList_item2_btn");  // 102 dropped
    press("WingSkillListFrame/skillList_item2_btn");  // and picked again, into slot 2
    press("WingSkillListFrame/return");
    frames(6, 50);
    Value sent = lastSent(opCodes::C2G_WING_SET_SKILL);
    EXPECT_EQ(sent["skillList"].get(2).toInteger(), 102);
    EXPECT_TRUE(hub()->isVisible());

    // The add button, an implant with the book, the wing answer and the fly-in over frames.
    press("WingsFrame/advancedTab");
    press("WingsFrame/addSkillBtn");
    auto* advanced = window<AdvancedSkillListFrame>("AdvancedSkillListFrame");
    ASSERT_TRUE(advanced->isVisible());
    press("AdvancedSkillListFrame/skillList_item1_btn");
    press("ConfirmFrame/wnd/ok");
    sent = lastSent(opCodes::C2G_WING_IMPLANT_SKILL);
    EXPECT_EQ(sent["itemUId"].toInteger(), 19);
    EXPECT_EQ(sent["skillId"].toInteger(), 201);
    props({});
    answer({101, 102, 0, 0}, {201, 0, 0, 0, 0, 0});
    auto* effect = window<AddSkillToSlotFrame>("AddSkillToSlotFrame");
    ASSERT_TRUE(effect->isVisible());
    for (int i = 0; i < 500 && effect->isVisible(); ++i) frames(1, 10);
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(control("AdvancedSkillListFrame/slotIcon_1")->image(), "skill_201") << "the list filled after the effect";
    EXPECT_EQ(title("AdvancedSkillListFrame/skillList_item1_name"), "Swap");
    press("AdvancedSkillListFrame/return");
    frames(6, 50);
    EXPECT_FALSE(advanced->isVisible());

    // The books button, a spin, the answer, the walk and the popup.
    updateHero(Value::record({{"gold", 100}, {"energy", 0}}));
    press("WingsFrame/booksBtn");
    auto* board = window<SkillBookFactoryFrame>("SkillBookFactoryFrame");
    ASSERT_TRUE(board->isVisible());
    deliverAnswer<G2C_WING_SKILL_BOOK_LIB>(opCodes::G2C_WING_SKILL_BOOK_LIB, [](G2C_WING_SKILL_BOOK_LIB& m) {
        m.cells = {{2, 40212}, {7, 40211}};
    });
    press("SkillBookFactoryFrame/rmbRunBtn");
    press("ConfirmFrame/wnd/ok");
    EXPECT_EQ(sentCount(opCodes::C2G_WING_SKILL_LOTTERY), 1);
    deliverServerEvent(EventDefine::SERVER_RETURN_BOOK,
                       Value::record({{"item", Value::record({{"entry", 40211}, {"count", 1}})}, {"quality", 103}}));
    auto* popup = window<ServerReturnSkillBookFrame>("ServerReturnSkillBookFrame");
    for (int i = 0; i < 600 && !popup->isVisible(); ++i) frames(1, 10);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(board->finalList.back(), 7) << "the walk ends on the won book's cell";
    EXPECT_EQ(title("ServerReturnSkillBookFrame/name"), "Book of Storm");
}

}  // namespace
}  // namespace rpg::test
