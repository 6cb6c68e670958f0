/*
 * Types developer commands into the chat input, taps send, and checks the global switches, the
 * recorded developer calls, the requests and the texts that leave as chat. All tests go through
 * type(), which moves the server clock on and clears the sent requests, so whatever is read
 * afterwards belongs to the last command. Some commands end the send and others still go out as
 * ordinary chat, so most tests check both the effect and the outgoing texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/Hooks.h"
#include "game/logic/DevCommands.h"
#include "game/logic/GuideTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInsertFaceFrame.h"
#include "game/ui/Chat/ChatWindowFixture.h"
#include "game/ui/Fight/FightAttackFrame.h"

namespace rpg::test {
namespace {

using channelType::WORLD;

class ChatCommandsTest : public ChatWindowFixture {
protected:
    // The switches are globals that outlive a test, so they start from known values here and are
    // put back in TearDown. GAME_DEBUG is saved before it is overwritten, as its earlier value is
    // restored rather than assumed to be false.
    void SetUp() override {
        ChatWindowFixture::SetUp();
        saved_ = GAME_DEBUG;
        GAME_DEBUG = true;
        GLOBAL_WUDOU_TEST = CAMPWAR_TEST = CAMPAIGNXXX = false;
        TRACE_EFFECT_ID = 0;
        clearDevCalls();
        open();
    }
    void TearDown() override {
        GAME_DEBUG = saved_;
        GLOBAL_WUDOU_TEST = CAMPWAR_TEST = CAMPAIGNXXX = false;
        clearDevCalls();
        ChatWindowFixture::TearDown();
    }
    // Types a text and taps send, 10 s after the last one; the texts that went out as chat.
    std::vector<std::string> type(const std::string& text) {
        // The clock reads 1,000,010 for the first text and 1,000,020 for the second, so the gap
        // required between two sends does not hold back a command.
        setServerTime(1'000'000 + (elapsed_ += 10));
        clearSent();
        // Several commands leave their text in the edit; without this the next one would be typed
        // behind it.
        edit()->setText("");
        edit()->typeText(text);
        EXPECT_TRUE(tap("ChatInChannelFrame/btn_send"));
        return chatTexts();
    }
    // Picks the chat sends out of all requests, in the order they were sent. Comparing its size
    // with sent().size() shows whether a command sent anything besides chat.
    std::vector<std::string> chatTexts() const {
        std::vector<std::string> texts;
        for (const SentRequest& r : sent())
            if (r.id == opCodes::C2G_CHANNEL_SEND) texts.push_back(r.fields["data"].toString());
        return texts;
    }
    // Compares the whole recorded line, arguments included, so a call with another argument does
    // not count.
    static bool noted(const std::string& call) {
        for (const std::string& c : devCalls())
            if (c == call) return true;
        return false;
    }
    static Value pet(int64_t uid, int64_t entry) { return Value::record({{"id", uid}, {"entry", entry}}); }

    bool saved_ = false;
    int64_t elapsed_ = 0;
};

TEST_F(ChatCommandsTest, CommandWordsRunAndEndTheSendOrGoOnAsChat) {
    // The @jumpfind 2001 row expects the name and the numbers 10, 5 and 6 of this entry in its
    // call. 2002 gets no entry, and its row expects no call at all.
    devNpcPlaces()[2001] = {"Village Elder", 10, 5, 6};
    // One command with the debug switch it runs under. The effect runs once, after the send, and
    // may also clean up: the @playFight and @attack rows remove what their command put on the
    // screen.
    struct Case {
        const char* text;
        bool debug;
        bool sent;  // the text then goes out as chat
        std::function<bool()> effect;
    };
    const Case cases[] = {
        {"@kuafu", false, true, [] { return !GLOBAL_WUDOU_TEST; }},
        {"@kuafu", true, true, [] { return GLOBAL_WUDOU_TEST; }},
        {"@showWindow ChatInsertFaceFrame", false, true,
         [this] { return !window<ChatInsertFaceFrame>("ChatInsertFaceFrame")->isVisible(); }},
        {"@camTest", true, true, [] { return CAMPAIGNXXX; }},
        {"@campWar", true, true, [] { return CAMPWAR_TEST; }},
        {"@link talk_2001", true, true, [] { return TaskExecutor::getInstance()->linkCalls().back() == "run talk_2001"; }},
        {"@findway 12 34", true, true, [] { return GetHero()->orders().back() == "Command_Move 12 34"; }},
        {"@openfunc all", true, true, [] { return GetRoleFunctionSetting(RoleFunctionSetting(Value(GuideFuncDefine::FIELD_FUNC_RANK))); }},
        {"@closefunc FIELD_FUNC_RANK", true, false, [] { return !GetRoleFunctionSetting(RoleFunctionSetting(Value(GuideFuncDefine::FIELD_FUNC_RANK))); }},
        {"@showWindow ChatInsertFaceFrame", true, false,
         [this] { return window<ChatInsertFaceFrame>("ChatInsertFaceFrame")->isVisible(); }},
        {"@playMovie StartMovie", true, false, [] { return noted("MovieSystem:beginPlay StartMovie"); }},
        {"@playFight 7", true, false,
         [this] {
             // Read before the event is delivered, so that nothing the replay's start sends can
             // change the answer.
             const bool asked = lastSent(opCodes::C2G_FIGHT_VIDEO).get("videoId").toInteger() == 7;
             deliver(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN);  // the replay starts: its wait overlay goes
             return asked;
         }},
        {"@jump 7 8080 east", true, false, [] { return noted("ConfirmBeginCrossServer '' 7 8080 'east' ''"); }},
        {"@jump 127.0.0.1 x east", true, false, [] { return noted("ConfirmBeginCrossServer '' nil nil 'east' ''"); }},
        {"@jumpfind 2001", true, false,
         [] { return noted("Command_JumpMapToTalkNpc 10 50 50 5 6 2 2001 1291 {1,\"Chaos Plain:Village Elder\"}"); }},
        {"@jumpfind 2002", true, false, [] { return devCalls().empty(); }},
        {"@sevenDayOpen", true, false, [] { return noted("FastJumpSystem:setSevenDayAllOpen true"); }},
        {"@openCloud talk 1", true, false, [] { return devCalls().empty(); }},
        {"@attack 18001 3001", true, false,
         [this] {
             auto* cutIn = window<FightAttackFrame>("FightAttackFrame");
             // Taken before hideWnd(), so the result describes the window as the command left it.
             const bool stays = cutIn->stay;
             cutIn->hideWnd();
             return stays;
         }},
        // Command words are compared with their letter case.
        {"@Reload ChatInsertFaceFrame", true, true, [] { return true; }},
        {"@showwindow ChatInsertFaceFrame", true, true,
         [this] { return !window<ChatInsertFaceFrame>("ChatInsertFaceFrame")->isVisible(); }},
        {"hello @kuafu", true, true, [] { return !GLOBAL_WUDOU_TEST; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.debug ? " (debug)" : ""));
        GAME_DEBUG = c.debug;
        // An earlier @kuafu row leaves this switch on; the last row needs it off to show that the
        // word in the middle of a text does nothing.
        GLOBAL_WUDOU_TEST = false;
        clearDevCalls();
        // Written after clearDevCalls(), so the entry is in place for @jumpfind whatever that call
        // clears.
        devNpcPlaces()[2001] = {"Village Elder", 10, 5, 6};
        // Hidden before every row, so a visible window can only come from the row's own
        // @showWindow.
        window<ChatInsertFaceFrame>("ChatInsertFaceFrame")->hideWnd();
        const std::vector<std::string> out = type(c.text);
        EXPECT_EQ(out, c.sent ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        EXPECT_TRUE(c.effect());
        if (!c.sent) {
            // Of the rows that end the send, only @sevenDayOpen empties the edit; the others leave
            // the command there as typed.
            EXPECT_EQ(edit()->text(), std::string(c.text) == "@sevenDayOpen" ? "" : c.text)
                << "a command that ends the send keeps the text unless it empties the edit";
        }
    }
}

TEST_F(ChatCommandsTest, ChangeTraceTakesItsNumberAndFallsBack) {
    const std::pair<const char*, int64_t> cases[] = {{"@changeTrace", 0}, {"@changeTrace abc", 10493}, {"@changeTrace 7", 7}};
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        // No case expects -1, so a command that wrote nothing would be noticed. A missing number
        // gives 0, an unreadable one gives 10493, and 7 is taken as it is.
        TRACE_EFFECT_ID = -1;
        EXPECT_EQ(type(text), std::vector<std::string>{text});
        EXPECT_EQ(TRACE_EFFECT_ID, value);
    }
}

TEST_F(ChatCommandsTest, GuideEmptiesTheEditAndStartsOnlyANumberedGuide) {
    // The refused guide is tried first because an accepted one closes the window. Both halves run
    // the same six frames, so the window staying open after "five" is not just a slide that has
    // yet to end.
    EXPECT_TRUE(type("@guide five").empty());
    EXPECT_EQ(edit()->text(), "");
    EXPECT_TRUE(devCalls().empty());
    frames(6, 50);
    EXPECT_TRUE(chat()->isVisible());

    EXPECT_TRUE(type("@guide 5").empty());
    EXPECT_EQ(edit()->text(), "");
    EXPECT_TRUE(noted("GuideSystem:doGuideByIndex 5"));
    frames(6, 50);
    EXPECT_FALSE(chat()->isVisible()) << "the window slid out";
}

TEST_F(ChatCommandsTest, DevpackTwoSendsSixtyEightTextsAndNothingElse) {
    const std::vector<std::string> out = type("@devpack2");
    // Seven entries sent four times make 28 texts, at indexes 0 to 27; the other 40 fill 28 to 67.
    // The command itself is not among them.
    ASSERT_EQ(out.size(), 68u);
    EXPECT_EQ(sent().size(), 68u);
    std::vector<std::string> firstOfEach;
    // Steps over the repeats: indexes 0, 4, 8 and so on to 24 are the first copies of the seven
    // entries.
    for (size_t i = 0; i < 28; i += 4) firstOfEach.push_back(out[i]);
    EXPECT_EQ(firstOfEach, (std::vector<std::string>{"@give me item 80001 c888", "@give me item 70004 c888",
                                                     "@give me item 70005 c888", "@give me item 70001 c888",
                                                     "@give me item 70002 c888", "@give me item 70006 c888",
                                                     "@give me item 70007 c888"}))
        << "each entry four times, in its order";
    EXPECT_EQ(out[27], "@give me item 70007 c888");
    EXPECT_EQ(out[28], "@give me item 40125 c998");
    EXPECT_EQ(out[67], "@give me item 70013 c998");
    for (const SentRequest& r : sent()) EXPECT_EQ(r.fields["channel"].toInteger(), WORLD);
    EXPECT_EQ(edit()->text(), "");
    // The helpers' texts leave the send's gap alone: a text right after still goes.
    setServerTime(1'000'000 + elapsed_);
    clearSent();
    edit()->typeText("hi");
    ASSERT_TRUE(tap("ChatInChannelFrame/btn_send"));
    EXPECT_EQ(chatTexts(), std::vector<std::string>{"hi"});
}

TEST_F(ChatCommandsTest, DropAllPetNeverDropsTheStarterPet) {
    // Entry 18000 is the one to be kept; 301 and 18001 must go.
    PetSystem::getInstance()->setPetList(Value::record({{"1", pet(1, 18000)}, {"2", pet(2, 301)}, {"3", pet(3, 18001)}}));
    std::vector<std::string> out = type("@dropAllPet");
    // Sorted so that the order in which the pets are visited does not matter. The comparison is by
    // character, which puts 18001 before 301.
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<std::string>{"@pet me drop 18001", "@pet me drop 301"}));
}

TEST_F(ChatCommandsTest, DevpackFinishesEveryGuideRaisesTheRosterAndIsThenSent) {
    // The worn cap leaves three slots to fill, and so decides how many texts are expected below.
    Value cap = pet(1, 18034);  // quality 5, one slot worn
    cap.set("cap_item", 5555);
    PetSystem::getInstance()->setPetList(Value::record({{"1", cap}}));
    const std::vector<std::string> out = type("@devpack");
    const Value record = lastSent(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD);
    // Seventeen settings give the bits 0 to 16, which is 131071.
    EXPECT_EQ(record["errantry"].toInteger(), (int64_t{1} << 17) - 1) << "one bit per function setting";
    EXPECT_TRUE(noted("GuideSystem:setGuideRecord guide finish"));
    EXPECT_TRUE(noted("GuideSystem:setGuideRecord 90004 -1"));
    EXPECT_EQ(devCalls().size(), 19u);
    // 1 level, 15 items, 3 pet texts, then 3 empty slots of 9 texts each; then the command itself.
    ASSERT_EQ(out.size(), 1u + 15 + 3 + 27 + 1);
    EXPECT_EQ(out[0], "@set me level 70");
    EXPECT_EQ(out[15], "@give me item 40165");
    EXPECT_EQ(out[16], "@pet me level 18034 70");
    EXPECT_EQ(out[18], "@pet me active 18034 5");
    // The slots start at 1 + 15 + 3 = 19, and nine texts for each slot end this one before index
    // 28.
    const std::vector<std::string> weaponSlot(out.begin() + 19, out.begin() + 28);
    EXPECT_EQ(weaponSlot, (std::vector<std::string>{"@give me item 300008", "@give me item 70016 c110",
                                                    "@give me gold 18894114", "@give me item 40053",
                                                    "@give me item 60139", "@give me item 60159",
                                                    "@give me item 60169", "@give me item 70013 c14",
                                                    "@give me gold 2805286"}))
        << "the weapon slot first: the cap is worn";
    EXPECT_EQ(out.back(), "@devpack");
    EXPECT_EQ(edit()->text(), "");
}

TEST_F(ChatCommandsTest, DevpackOneEquipsTheRosterWithEachPieceAndStoneUsedOnce) {
    // This pet wears nothing, so both the weapon and the cloth can be put on it.
    PetSystem::getInstance()->setPetList(Value::record({{"7", pet(7, 18034)}}));  // quality 5, type 2
    auto item = [](int64_t id, int64_t entry, int64_t count, int64_t pos) {
        return Value::record({{"id", id}, {"entry", entry}, {"count", count}, {"pos", pos}});
    };
    // The sample item table holds none of these entries but the guard stone 60139; the stores keep
    // them all the same.
    for (const char* id : {"501", "502", "901", "902", "903"})
        expectErrorLine(std::string("item ") + id + ": entry");
    ItemSystem* items = ItemSystem::getInstance();
    items->setStoreItems(itemRefStore::MiniPacket, {item(501, 60003, 1, 1), item(502, 60015, 1, 2), item(503, 60139, 1, 3)});
    // 902 stands before 901 although both have entry 300008, so wearing 901 shows that the id
    // decides and not the order in the store.
    items->setStoreItems(itemRefStore::PetEquip, {item(902, 300008, 1, 0), item(901, 300008, 1, 0), item(903, 300009, 1, 0)});
    // The command goes out as chat too; the equipment requests are sent besides it and are counted
    // by their codes below.
    EXPECT_EQ(type("@devpack1"), std::vector<std::string>{"@devpack1"});
    const std::pair<int, int> counts[] = {
        {opCodes::C2G_MAGIC_STONE_ACTIVE, 2}, {opCodes::C2G_PET_BREAK_THROUGH, 5}, {opCodes::C2G_EQUIP_ALL_ENHANCE, 2},
        {opCodes::C2G_EQUIP_ITEM_BASE_ABILITY, 2}, {opCodes::C2G_PET_SET_EQUIP, 2}, {opCodes::C2G_EQUIP_ADD_STAR, 10},
        {opCodes::C2G_EQUIP_SET_STONE, 1}};
    for (const auto& [id, n] : counts) EXPECT_EQ(sentCount(id), n) << id;
    // Kept in the order sent, because the order of the slots is part of the check.
    std::vector<int64_t> worn;
    for (const SentRequest& r : sent())
        if (r.id == opCodes::C2G_PET_SET_EQUIP) worn.push_back(r.fields["itemId"].toInteger());
    EXPECT_EQ(worn, (std::vector<int64_t>{901, 903})) << "the weapon's first piece by id, then the cloth";
    // There is one stone for two pieces, so a single request is expected, and the weapon gets the
    // stone.
    const Value stone = lastSent(opCodes::C2G_EQUIP_SET_STONE);
    EXPECT_EQ(stone["equipId"].toInteger(), 901);
    EXPECT_EQ(stone["stoneId"].toInteger(), 503);
    EXPECT_EQ(stone["stonePos"].toInteger(), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_MAGIC_STONE_ACTIVE)["PetId"].toInteger(), 18034);

    // Two pets that both lack a weapon take the two weapons, one each.
    PetSystem::getInstance()->setPetList(Value::record({{"7", pet(7, 18034)}, {"8", pet(8, 18034)}}));
    type("@devpack1");
    std::vector<int64_t> second;
    for (const SentRequest& r : sent())
        if (r.id == opCodes::C2G_PET_SET_EQUIP) second.push_back(r.fields["itemId"].toInteger());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, (std::vector<int64_t>{901, 902, 903}));
}

}  // namespace
}  // namespace rpg::test
