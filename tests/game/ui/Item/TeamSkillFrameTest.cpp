/*
 * Drives the TeamSkillFrame window as a player does: hero levels and coins go in as hero updates,
 * card buttons are tapped, and results are read from control texts, colours, visibility and
 * recorded requests. The curves G, T and C are pinned first, since the bonuses and prices on the
 * cards come from them. The window tests set the hero's data before opening. A raise that is sent
 * locks the buttons until an answer, a hero update or 30 seconds of simulated frames frees them.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/ui/Item/EquipMake/TeamSkillFrame.h"
#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "game/ui/Item/SacrificeFixture.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class TeamSkillFrameTest : public SacrificeFixture {
protected:
    TeamSkillFrame* enchant() { return window<TeamSkillFrame>("TeamSkillFrame"); }
    // The first six values fill cards 1 to 6 in order: weapon, cloth, cap, shoes, neck, belt. All
    // eight go out in one update, so an open window redraws from one consistent state.
    void setSlots(int64_t l1, int64_t l2, int64_t l3, int64_t l4, int64_t l5, int64_t l6, int64_t heroLevel,
                  int64_t coins) {
        updateHero(Value::record({{"weapon_level", l1}, {"cloth_level", l2}, {"cap_level", l3}, {"shoes_level", l4},
                                  {"neck_level", l5}, {"belt_level", l6}, {"level", heroLevel},
                                  {"store_cash", coins}}));
    }
    void open() {
        enchant()->showWnd();
        frames(5, 50);
    }
    // The card number appears twice in each path: cardText(3, "_price") reads
    // TeamSkillFrame/card3/card3_price.
    std::string cardText(int s, const char* part) {
        return title("TeamSkillFrame/card" + std::to_string(s) + "/card" + std::to_string(s) + part);
    }
    bool buttonOn(int s) { return ctl("TeamSkillFrame/card" + std::to_string(s) + "/shenji" + std::to_string(s))->isEnabled(); }
    // ASSERT_TRUE leaves through a bare return, so this helper must be void, and a failed tap ends
    // the helper but not the calling test.
    void raise(int s) { ASSERT_TRUE(tap("TeamSkillFrame/card" + std::to_string(s) + "/shenji" + std::to_string(s))); }
    // Read from Config's role settings rather than from the window, so it shows what was recorded,
    // not what is drawn.
    static int64_t topLevel() { return Config::getInstance()->getRoleSetting("int", "topLevel", Value(0)).toInteger(); }
};

TEST_F(TeamSkillFrameTest, TheBonusesAndPricesFollowTheirCurves) {
    // The step grows with each ten from level 20: levels up to 19 add 1 each, 20 to 29 add 2, 30
    // to 39 add 3. So G(29) = 19 + 10 * 2 = 39 and G(30) = 42. The samples sit on both sides of
    // these edges.
    const std::pair<int64_t, int64_t> g[] = {{0, 0}, {19, 19}, {20, 21}, {29, 39}, {30, 42}, {40, 73}, {50, 114}, {51, 119}};
    for (auto [level, value] : g) EXPECT_EQ(TeamSkillFrame::G(level), value) << level;
    // A tenth of the level as text, with no trailing ".0": 15 gives "1.5" but 20 gives "2".
    const std::pair<int64_t, const char*> t[] = {{0, "0"}, {5, "0.5"}, {10, "1"}, {15, "1.5"}, {20, "2"}, {37, "3.7"}};
    for (auto [level, text] : t) EXPECT_EQ(TeamSkillFrame::T(level), text) << level;
    // The samples fit 30 * 1.155^level rounded up: level 2 is 40.02 and costs 41, level 10 is
    // 126.7 and costs 127.
    const std::pair<int64_t, int64_t> c[] = {{0, 30}, {1, 35}, {2, 41}, {3, 47}, {4, 54}, {5, 62}, {10, 127}, {20, 536}, {30, 2263}};
    for (auto [level, price] : c) EXPECT_EQ(TeamSkillFrame::C(level), price) << level;
}

TEST_F(TeamSkillFrameTest, TheCardsShowLevelBonusAndPriceAndACappedSlotSaysSo) {
    // One update covers the different card states: card 3 stands at the hero's level 30 and is
    // capped, card 5 costs more than the 50 coins, and card 1 at level 0 is affordable and serves
    // as the plain layout to compare with.
    setSlots(0, 20, 30, 15, 7, 30, 30, 50);
    open();
    EXPECT_EQ(cardText(1, "_level"), "Lv.0");
    EXPECT_EQ(cardText(1, "_bonus"), Localize_cns("HINTSHANGHAI") + "+0");
    EXPECT_EQ(cardText(1, "_price"), "30");
    EXPECT_EQ(cardText(2, "_bonus"), Localize_cns("HINTHUJIA") + "+21");
    EXPECT_EQ(cardText(3, "_price"), Localize_cns("TEAMSKILLHINT")) << "the slot has reached the hero's level";
    EXPECT_FALSE(shows("TeamSkillFrame/card3/card3_coin"));
    // A capped card keeps its button enabled, because the tap is what brings up the hint and the
    // shortcut.
    EXPECT_TRUE(buttonOn(3));
    EXPECT_EQ(cardText(4, "_bonus"), Localize_cns("HINTSUDU") + "+1.5%");
    EXPECT_EQ(cardText(5, "_bonus"), Localize_cns("HINTBAOJISHANGHAI") + "+7%");
    EXPECT_EQ(cardText(6, "_bonus"), Localize_cns("HINTBAOJILV") + "+3%");
    EXPECT_EQ(ctl("TeamSkillFrame/card5/card5_price")->titleColor(), ui::colorByName("red")) << "50 coins are below C(7) = 83";
    snapshotIfRequested("TeamSkillFrame");

    // The hero's level passes the slot's: the price is back beside its coin, as narrow as before.
    setSlots(0, 20, 30, 15, 7, 30, 31, 50);
    EXPECT_EQ(cardText(3, "_price"), std::to_string(TeamSkillFrame::C(30)));
    EXPECT_TRUE(shows("TeamSkillFrame/card3/card3_coin"));
    EXPECT_EQ(ctl("TeamSkillFrame/card3/card3_price")->size().w, ctl("TeamSkillFrame/card1/card1_price")->size().w);
    EXPECT_EQ(ctl("TeamSkillFrame/card3/card3_price")->pos().x, ctl("TeamSkillFrame/card1/card1_price")->pos().x);
}

TEST_F(TeamSkillFrameTest, ARaiseChecksCoinsBeforeTheCapAndSendsTheSlotsField) {
    struct Case {
        int64_t coins, heroLevel;
        const char* tip;       // nullptr: sent
        const char* shortcut;  // the shortcut it reveals
    };
    // In the first case both refusals apply, 29 coins against C(0) = 30 and slot level 0 against
    // hero level 0, and the coin tip wins, which proves the order. One more coin leaves only the
    // cap, and one hero level more lets the raise go out. The sending case stands last, so its
    // lock touches no other round.
    const Case cases[] = {
        {29, 0, "TEAMSKILL_HIMI3", "jinBI_short"},
        {30, 0, "TEAMSKILLHINT", "hero_short"},
        {30, 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins * 100 + c.heroLevel);
        clearSent();
        setSlots(0, 0, 0, 0, 0, 0, c.heroLevel, c.coins);
        open();
        // Red covers both refusals: in the second case 30 coins do meet the price of 30, and the
        // cap alone turns it red.
        EXPECT_EQ(ctl("TeamSkillFrame/card1/card1_price")->titleColor() == ui::colorByName("red"), c.tip != nullptr)
            << "the price is red only when it cannot be paid";
        raise(1);
        // Both shortcuts are checked each round, so the wrong one showing fails too. The null test
        // must come first, as a std::string cannot be built from a null pointer.
        EXPECT_EQ(shows("TeamSkillFrame/jinBI_short"), c.shortcut && std::string(c.shortcut) == "jinBI_short");
        EXPECT_EQ(shows("TeamSkillFrame/hero_short"), c.shortcut && std::string(c.shortcut) == "hero_short");
        if (c.tip) {
            EXPECT_EQ(tagTexts().front(), Localize_cns(c.tip));
            EXPECT_EQ(sentCount(opCodes::C2G_LEARN_EQUIP_ENCHANT), 0);
        } else {
            EXPECT_EQ(lastSent(opCodes::C2G_LEARN_EQUIP_ENCHANT).get("index").toInteger(),
                      objectField::PLAYER_FIELD_WEAPON_LEVEL);
            EXPECT_FALSE(buttonOn(1));
        }
        enchant()->hideWnd();
        // Hiding has to drop the window's timers even in the last round, where the lock has just
        // begun.
        EXPECT_EQ(timersOf(enchant()), 0);
    }
}

TEST_F(TeamSkillFrameTest, TheLockEndsAfterThirtySecondsAndAHeroUpdateDoesNotRestartIt) {
    setSlots(1, 1, 1, 1, 1, 1, 20, 10000);
    open();
    raise(2);
    // Slot 2 was raised, yet slot 5 is disabled: the lock spans the cards, not just the one
    // tapped.
    EXPECT_FALSE(buttonOn(5));
    frames(599, 50);
    EXPECT_FALSE(buttonOn(5)) << "29950 ms";
    frames(1, 50);
    EXPECT_TRUE(buttonOn(5)) << "30000 ms";
    EXPECT_FALSE(enchant()->locked());

    // A hero update during the lock gives the buttons back; a further raise keeps the first count.
    raise(2);
    frames(200, 50);
    updateHero(Value::record({{"store_cash", 9000}}));
    EXPECT_TRUE(buttonOn(2));
    // This raise comes 10 s into the lock. If it restarted the count, the buttons would still be
    // off for another 10 s after the 20 s of frames below.
    raise(3);
    EXPECT_EQ(sentCount(opCodes::C2G_LEARN_EQUIP_ENCHANT), 3);
    EXPECT_FALSE(buttonOn(2));
    frames(400, 50);
    EXPECT_TRUE(buttonOn(2)) << "30 s after the second raise's lock began";
}

TEST_F(TeamSkillFrameTest, TheAnswerMovesOnlyTheRaisedSlotAndTheTopLevelNeverFalls) {
    setSlots(10, 8, 8, 8, 8, 8, 30, 10000);
    open();
    raise(1);
    deliverAnswer<G2C_SKILL_UPDATE>(opCodes::G2C_SKILL_UPDATE, [](G2C_SKILL_UPDATE& m) {
        m.field = objectField::PLAYER_FIELD_WEAPON_LEVEL;
        m.level = 11;
    });
    EXPECT_EQ(cardText(1, "_level"), "Lv.11");
    EXPECT_EQ(cardText(2, "_level"), "Lv.8");
    EXPECT_TRUE(buttonOn(1));
    EXPECT_FALSE(enchant()->locked());
    EXPECT_EQ(topLevel(), 11);
    // A lower level from the server is still applied to the card, which reads Lv.3 at the end,
    // while the stored top level keeps its maximum of 11.
    deliverAnswer<G2C_SKILL_UPDATE>(opCodes::G2C_SKILL_UPDATE, [](G2C_SKILL_UPDATE& m) {
        m.field = objectField::PLAYER_FIELD_WEAPON_LEVEL;
        m.level = 3;
    });
    EXPECT_EQ(topLevel(), 11) << "never lowered";

    // A malformed answer changes nothing.
    expectErrorLine("G2C_SKILL_UPDATE field 99 level 20 out of range, dropped");
    deliverAnswer<G2C_SKILL_UPDATE>(opCodes::G2C_SKILL_UPDATE, [](G2C_SKILL_UPDATE& m) {
        m.field = 99;
        m.level = 20;
    });
    EXPECT_EQ(cardText(1, "_level"), "Lv.3");
}

TEST_F(TeamSkillFrameTest, TheWarningNamesTheLowestSlotFromFiveLevelsApart) {
    // The gap is highest minus lowest: 10 - 6 = 4 stays silent, and lowering the shoes to 5 makes
    // it 5 and brings the warning without reopening the window.
    setSlots(10, 6, 7, 8, 9, 10, 30, 10000);
    open();
    EXPECT_FALSE(shows("TeamSkillFrame/warning")) << "4 apart";
    EXPECT_FALSE(shows("TeamSkillFrame/hini_icon1"));
    setSlots(10, 6, 7, 5, 9, 10, 30, 10000);
    EXPECT_TRUE(shows("TeamSkillFrame/warning"));
    EXPECT_TRUE(shows("TeamSkillFrame/hini_icon1"));
    EXPECT_NE(dynamic_cast<ui::RichDisplayer*>(ctl("TeamSkillFrame/warning"))->plainText().find(Localize_cns("XIEZI")),
              std::string::npos);
    snapshotIfRequested("TeamSkillFrame_warning");

    // Of two lowest slots the later one is named.
    setSlots(10, 5, 7, 5, 9, 10, 30, 10000);
    const std::string line = dynamic_cast<ui::RichDisplayer*>(ctl("TeamSkillFrame/warning"))->plainText();
    EXPECT_NE(line.find(Localize_cns("XIEZI")), std::string::npos) << line;
    EXPECT_EQ(line.find(Localize_cns("YIFU")), std::string::npos) << line;
}

TEST_F(TeamSkillFrameTest, BothShortcutsOpenTheGuideAndCloseTheWindow) {
    for (const char* shortcut : {"jinBI_short", "hero_short"}) {
        SCOPED_TRACE(shortcut);
        const bool coins = std::string(shortcut) == "jinBI_short";
        // Each round sets up one refusal only: no coins with room below the hero's level 30, or
        // plenty of coins with the slots at the hero's level 3. The refused raise then reveals the
        // shortcut to tap.
        setSlots(3, 3, 3, 3, 3, 3, coins ? 30 : 3, coins ? 0 : 10000);
        open();
        raise(1);
        ASSERT_TRUE(tap(std::string("TeamSkillFrame/") + shortcut));
        EXPECT_FALSE(enchant()->isVisible());
        EXPECT_FALSE(shows("TeamSkillFrame/card1")) << "nothing of it stays on the screen";
        EXPECT_TRUE(window("FunTipsFrame")->isVisible());
        window("FunTipsFrame")->hideWnd();
        frames(2, 50);
        enchant()->hideWnd();
    }
}

TEST_F(TeamSkillFrameTest, EveryRefreshClearsTheHeroCardsNoticeMark) {
    int heard = 0;
    Value last;
    const EventHandler listener = makeEventHandler([&](Object*, const Value& args) {
        ++heard;
        last = args;
    });
    // Registered before setSlots, so a notice sent while the window is still closed would be
    // counted as well. The 2 expected below are one for opening and one for the coin update.
    RegisterEvent(EventDefine::WND_UPDATE_BTN_TIPS, listener, nullptr);
    setSlots(1, 1, 1, 1, 1, 1, 10, 100);
    open();
    updateHero(Value::record({{"store_cash", 90}}));
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(last.get("clearBtnList").get(1).toString(), "house_btn");
    EXPECT_EQ(last.get("addBtnList").len(), 0u);
    // The handler holds references to the local counter and value, so it must be removed before
    // they go out of scope.
    UnRegisterEvent(EventDefine::WND_UPDATE_BTN_TIPS, listener, nullptr);
}

}  // namespace
}  // namespace rpg::test
