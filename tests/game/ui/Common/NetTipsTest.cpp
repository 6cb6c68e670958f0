/*
 * Checks the path from a result code or text key to what the player sees and hears. MsgSystem
 * looks up a record, rewrites the arguments by the record's transform kinds, formats the text and
 * hands it to the record's routes, which lead to tags, chat channels, the banner, a dialog or the
 * screen tips. Some tests go through the whole path, while the transform tests call AnalyzeMsg and
 * the route tests call SelectShowHandle directly, so a failure points to one stage. Chat posts and
 * played sounds are read from shared lists that the fixture empties around each test.
 */
#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Common/ScreenTipsFrame.h"
#include "game/ui/Common/TagTips.h"
#include "support/ScopedTimeZone.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using Posts = std::vector<std::pair<int, std::string>>;

class NetTipsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Both lists are reached through global accessors and would carry entries from one test
        // into the next, so they are emptied here and again in teardown.
        chatChannelPosts().clear();
        GameSound::get().played.clear();
    }
    void TearDown() override {
        chatChannelPosts().clear();
        GameSound::get().played.clear();
        WindowTest::TearDown();
    }

    MsgSystem& tips() { return *MsgSystem::getInstance(); }
    // The texts of the visible tags, newest first.
    std::vector<std::string> tags() {
        std::vector<std::string> out;
        if (!TagTips::Class()) return out;
        TagTips& t = *TagTips::getInstance();
        for (int k = 0; k < TagTips::MaxCount; ++k) {
            // lastIndex is the slot after the newest tag, so the walk goes backwards from
            // lastIndex - 1. Adding 2 * MaxCount keeps the left side of the remainder from going
            // negative: with lastIndex 0 and k 0 it is 2 * MaxCount - 1, which gives the last
            // slot.
            const auto& strip = t.frameList[(t.lastIndex - 1 - k + 2 * TagTips::MaxCount) % TagTips::MaxCount];
            // A slot counts as visible only while it has both a running action and a displayer, so
            // finished tags are left out.
            if (strip.actionData && strip.displayer()) out.push_back(strip.displayer()->plainText());
        }
        return out;
    }
    std::string analyze(const Value& record, const Value& args) {
        Value text = tips().AnalyzeMsg(0, args, record);
        // Nil means that a transform dropped the message; the marker keeps that apart from a
        // message whose text is empty.
        return text.isNil() ? "<dropped>" : text.text();
    }
    // Builds the smallest record AnalyzeMsg can work on. The show table is empty because analyze
    // stops at the text and never reaches the routes.
    static Value rec(const char* msg, const Value& transform) {
        return Value::record({{"msg", msg}, {"transform", transform}, {"show", Value::table()}});
    }
};

TEST_F(NetTipsTest, AServerResultIsTransformedAndGoesToEachOfItsRoutesInOrder) {
    tips().NetTipsHandler(9001, Value::list({"Ann", 5001}));
    EXPECT_EQ(tags(), std::vector<std::string>{"Ann got Iron Sword"});
    EXPECT_EQ(chatChannelPosts(), (Posts{{channelType::SYSTEM, "Ann got Iron Sword"}}));
    EXPECT_EQ(tips().TransNetTips(9001, Value::list({"Ann", 5001})), "Ann got Iron Sword");

    expectErrorLine("MsgSystem.NetTipsHandler entryID 777 error");
    // 777 has no item template, so the whole message is dropped, not just the name. The counts
    // below stay at 1 from the first call.
    tips().NetTipsHandler(9001, Value::list({"Ann", 777}));
    EXPECT_TRUE(logged("MsgSystem.NetTipsHandler entryID 777 error"));
    EXPECT_EQ(tags().size(), 1u) << "an entry without a template drops the message";
    EXPECT_EQ(chatChannelPosts().size(), 1u);
}

TEST_F(NetTipsTest, CodesWithoutTextShowNothingButKeepTheirSoundAndAMarkerText) {
    tips().NetTipsHandler(12345);
    EXPECT_TRUE(tags().empty());
    // The text lookup still answers for an unknown code, with a marker that ends in the code
    // itself, although the handler shows nothing for it.
    EXPECT_EQ(tips().TransNetTips(12345), "ZZZZZZzzzzzzzzzzz   12345");
    EXPECT_TRUE(GameSound::get().played.empty());

    tips().NetTipsHandler(resultCode::RESULT_ITEM_USE);
    EXPECT_EQ(GameSound::get().played, std::vector<std::string>{SystemSound::effect_itemUse}) << "a record without routes";
    EXPECT_TRUE(tags().empty());
    tips().NetTipsHandler(resultCode::RESULT_SKILL_REALIZE_FAIL);
    // The list still holds the item sound from the call before, so only its last entry is
    // compared.
    EXPECT_EQ(GameSound::get().played.back(), SystemSound::effect_skillReaFail) << "a code without text";

    tips().NetTipsHandler(9002);
    EXPECT_EQ(tags(), std::vector<std::string>{"%s joined"}) << "no arguments: the format unformatted; route 99 nothing";
}

// A result code with a sound whose message a transform drops: nothing is shown and nothing plays.
TEST_F(NetTipsTest, ADroppedResultMessagePlaysNoSound) {
    // Puts the row of 9001 under a code that has a sound, so that one call runs both the item
    // transform and the sound. The sound has to wait for the outcome of the transform.
    GetDataTable("NetMsgConfig").set(resultCode::RESULT_ITEM_USE, GetDataRow("NetMsgConfig", 9001));
    expectErrorLine("MsgSystem.NetTipsHandler entryID 777 error");
    tips().NetTipsHandler(resultCode::RESULT_ITEM_USE, Value::list({"Ann", 777}));
    EXPECT_TRUE(logged("MsgSystem.NetTipsHandler entryID 777 error"));
    EXPECT_TRUE(tags().empty());
    EXPECT_TRUE(chatChannelPosts().empty());
    EXPECT_TRUE(GameSound::get().played.empty());

    tips().NetTipsHandler(resultCode::RESULT_ITEM_USE, Value::list({"Ann", 5001}));
    EXPECT_EQ(GameSound::get().played, std::vector<std::string>{SystemSound::effect_itemUse}) << "the message shown";
}

TEST_F(NetTipsTest, TheTransformKinds) {
    // Dates are written in local time: the zone is pinned for the date case.
    const ScopedTimeZone zone("UTC");
    struct Case {
        const char* name;
        Value record;
        Value args;
        std::string want;
    };
    // In a transform list the place selects the argument and the value selects the kind: list({5,
    // 6}) applies kind 5 to the first argument and kind 6 to the second. Several rows pair a known
    // value with an unknown one, which passes through unchanged, as 11 does under kind 14. Kind 18
    // adds its comma only to an argument that is not empty.
    const Case cases[] = {
        {"no transforms", rec("%sx", Value()), Value::list({"a"}), "ax"},
        {"3 task", rec("%s", Value::list({3})), Value::list({401}), "Find the Cat"},
        {"4 camp", rec("%s", Value::list({4})), Value::list({1}), Localize_cns("TEAM_ZHENYING_1")},
        {"5 and 6", rec("%s %s", Value::list({5, 6})), Value::list({1, 2}), "Boss mapname"},
        {"11 campaign", rec("%s", Value::list({11})), Value::list({1001}), "1-1"},
        {"12 pet", rec("%s", Value::list({12})), Value::list({301}), "Fox"},
        {"13 no template stays", rec("%s", Value::list({13})), Value::list({777}), "777"},
        {"14 sealed ground", rec("%s|%s", Value::list({14, 14})), Value::list({7, 11}), "Sealed Vale|11"},
        {"16 chaos map", rec("%s|%s", Value::list({16, 16})), Value::list({2, 3}), "Chaos Plain|3"},
        {"17 chaos layer", rec("%s", Value::list({17})), Value::list({3}), Localize_cns("HUNDUNSHIJIE13")},
        {"18 comma", rec("%s|%s", Value::list({18, 18})), Value::list({"a", ""}), std::string("a").append(Localize_cns("DOUHAO")).append("|")},
        {"19 camp side", rec("%s|%s|%s", Value::list({19, 19, 19})),
         Value::list({CampWarSide::MONV, CampWarSide::NVWANG, 9}),
         Localize_cns("CAMPWAR_MONVBING") + "|" + Localize_cns("CAMPWAR_NVWANGBING") + "|9"},
        {"7 8 9 none", rec("%s%s%s", Value::list({7, 8, 9})), Value::list({"a", "b", "c"}), "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(analyze(c.record, c.args), c.want) << c.name;

    // A table sets the same mapping by key: kind 2 on argument 1. It turns a quality into a colour
    // token, and 7, which is none of the named qualities, falls back to white.
    Value quality = Value::table();
    quality.set(1, 2);
    for (auto [q, token] : std::vector<std::pair<int, std::string>>{{opEquipQuality::White, "#white"},
                                                                     {opEquipQuality::Bule, "#deepskyblue"},
                                                                     {opEquipQuality::Gold, "#greenyellow"},
                                                                     {opEquipQuality::Orange, "#darkorange"},
                                                                     {opEquipQuality::Green, "#darkorchid"},
                                                                     {7, "#white"}})
        EXPECT_EQ(analyze(rec("%s", quality), Value::list({q})), token) << q;

    Value date = Value::table();
    date.set(2, 10);
    // The date format sits in the transform table itself, under key 101, beside the kind at
    // position 2. 1773108000 is 20522 days and 7200 seconds after the epoch, hence 02:00 in the
    // pinned zone. Without the format, the second check gets the bare number back.
    date.set(101, "%Y-%m-%d %H:%M");
    EXPECT_EQ(analyze(rec("%s at %s", date), Value::list({"War", 1773108000})), "War at 2026-03-10 02:00");
    Value noFormat = Value::table();
    noFormat.set(1, 10);
    EXPECT_EQ(analyze(rec("%s", noFormat), Value::list({1773108000})), "1773108000");
}

TEST_F(NetTipsTest, ColouredItemNamesRunInPositionOrderAndDropTheQualityAfterwards) {
    // Explicit positions allow gaps, such as kinds at 1 and 3, where a list would number them 1
    // and 2.
    auto kinds = [](std::initializer_list<std::pair<int, int>> entries) {
        Value t = Value::table();
        for (auto [pos, kind] : entries) t.set(pos, kind);
        return t;
    };
    // Kind 15 reads two arguments, the item id at its position and the quality right after it, and
    // puts out one coloured name. White and a missing quality both give yellow, an unknown one
    // such as 999 gives its own token, and an id without a name is shown as the number.
    EXPECT_EQ(analyze(rec("%s", kinds({{1, 15}})), Value::list({5001, opEquipQuality::Bule})), "#limestrokeIron Sword#rf");
    EXPECT_EQ(analyze(rec("%s", kinds({{1, 15}})), Value::list({5001, opEquipQuality::White})), "#yellowIron Sword#rf");
    EXPECT_EQ(analyze(rec("%s", kinds({{1, 15}})), Value::list({5001})), "#yellowIron Sword#rf");
    EXPECT_EQ(analyze(rec("%s", kinds({{1, 15}})), Value::list({5001, 999})), "#ublackIron Sword#rf");
    EXPECT_EQ(analyze(rec("%s", kinds({{1, 15}})), Value::list({6001, opEquipQuality::Gold})), "#yellowRed Potion#rf")
        << "not equipment";
    EXPECT_EQ(analyze(rec("%s", kinds({{1, 15}})), Value::list({42, opEquipQuality::Gold})), "#yellow42#rf");

    // Two coloured names with their qualities, the transform map written highest position first:
    // every transform reads the argument at its own original position.
    Value twoNames = Value::table();
    // The arguments are item, quality, item, quality, end. If the first quality were removed as
    // soon as it was used, position 3 would hold the second quality instead of the second item.
    // Both are therefore removed after the transforms, which leaves three arguments for the three
    // placeholders.
    twoNames.set(3, 15);
    twoNames.set(1, 15);
    EXPECT_EQ(analyze(rec("%s and %s, then %s", twoNames),
                      Value::list({5001, opEquipQuality::Orange, 5001, opEquipQuality::Green, "end"})),
              "#orangestrokeIron Sword#rf and #magentastrokeIron Sword#rf, then end");
    // A transform after a coloured name still finds its own argument.
    EXPECT_EQ(analyze(rec("%s %s", kinds({{1, 15}, {3, 12}})), Value::list({5001, opEquipQuality::Bule, 301})),
              "#limestrokeIron Sword#rf Fox");
}

TEST_F(NetTipsTest, FormatsAndArgumentsThatDoNotMatchGiveReadableTexts) {
    // A placeholder without an argument stays in the text, a text given to %d is printed as it is,
    // and a surplus argument is left out, so a mismatch between record and caller still yields a
    // message.
    EXPECT_EQ(analyze(rec("%s and %s", Value()), Value::list({"one"})), "one and %s");
    EXPECT_EQ(analyze(rec("%d", Value()), Value::list({"many"})), "many");
    EXPECT_EQ(analyze(rec("%s", Value()), Value::list({"a", "b"})), "a");
    EXPECT_EQ(analyze(rec("%s %s %s", Value::list({0, 0})), Value::list({1})), "1 %s %s")
        << "a transform position beyond the arguments is passed over";
}

TEST_F(NetTipsTest, TheBannerRouteTurnsDoubleSlashesIntoLinksAndScrollsAsOftenAsTheRecordSays) {
    const std::string link(1, LinkSign);
    tips().NetTipsHandler(9003);
    ASSERT_NE(tips().publicNoticeFrame, nullptr);
    const std::string linked = "news " + link + "here" + link + " now";
    EXPECT_EQ(chatChannelPosts(), (Posts{{channelType::SYSTEM, linked}}));
    PublicNoticeFrame* banner = tips().publicNoticeFrame;
    // Lists the announcements in the order they will run: the current one, then messageList from
    // its back, since new entries go in at the front.
    auto announcements = [&] {
        std::vector<std::pair<std::string, int>> out;
        if (banner->curMsgData) out.emplace_back(banner->curMsgData->text, banner->curMsgData->count);
        for (auto it = banner->messageList.rbegin(); it != banner->messageList.rend(); ++it)
            out.emplace_back(it->text, it->count);
        return out;
    };
    ASSERT_FALSE(announcements().empty());
    EXPECT_EQ(announcements().front(), std::make_pair(linked, 1)) << "a server result scrolls once";

    // No frames run between these calls, so the server's announcement is still current and the two
    // new ones wait behind it as entries 1 and 2.
    tips().LocalizeTipsHandler("NOTICE_THRICE");
    tips().LocalizeTipsHandler("NOTICE_ONCE");
    auto list = announcements();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1], std::make_pair("three " + link + "times" + link, 3));
    EXPECT_EQ(list[2], std::make_pair(std::string("once"), 1)) << "a count of 0 scrolls once";
}

TEST_F(NetTipsTest, LocalizedMessagesAndTheOtherRoutes) {
    tips().LocalizeTipsHandler("CHAMPION_BUY_ITEM_TIPS", Value::list({30, 6001}));
    EXPECT_EQ(tags(), std::vector<std::string>{"cost 30 for Red Potion"});
    tips().LocalizeTipsHandler("NO_SUCH_KEY", Value::list({1}));
    // The count is still 1 from the message before, so the unknown key has added nothing.
    EXPECT_EQ(tags().size(), 1u);

    // Each row gives a route, the chat post it makes and whether it also raises a tag. Routes 0
    // and 26 do neither.
    const struct {
        int route;
        Posts posts;
        bool tag;
    } routes[] = {
        {1, {{channelType::SYSTEM, "t"}}, false},   {6, {{channelType::SWORN, "t"}}, false},
        {7, {{channelType::WORLD, "t"}}, false},    {8, {{channelType::SYSTEM, "t"}}, true},
        {9, {{channelType::FACTION, "t"}}, true},   {10, {{channelType::FACTION, "t"}}, false},
        {12, {{channelType::FACTION, "t"}}, true},  {13, {{channelType::TEAM, "t"}}, true},
        {14, {{channelType::AUCTION, "t"}}, false}, {15, {{channelType::RUMOR, "t"}}, false},
        {16, {{channelType::RUMOR, "t"}}, true},    {17, {{channelType::TEAM, "t"}}, false},
        {18, {{channelType::TEAM, "t"}}, true},     {19, {{channelType::SCHOOL, "t"}}, false},
        {20, {{channelType::SCHOOL, "t"}}, true},   {21, {{0, "t"}}, false},
        {0, {}, false},                              {26, {}, false},
    };
    // Two seconds let the tag of the localized message run out; otherwise it would be counted for
    // the first route.
    frames(20, 100);
    for (const auto& r : routes) {
        chatChannelPosts().clear();
        tips().SelectShowHandle(r.route, "t");
        EXPECT_EQ(chatChannelPosts(), r.posts) << r.route;
        EXPECT_EQ(tags().size(), r.tag ? 1u : 0u) << r.route;
        frames(20, 100);  // the tag is gone before the next route
    }

    tips().SelectShowHandle(3, "ok only");
    ASSERT_NE(tips().confirmDialog, nullptr);
    EXPECT_TRUE(tips().confirmDialog->isVisible());
    EXPECT_EQ(tips().confirmDialog->msgData.dialogType, CONFIRM_DIALOG_YES);
    tips().confirmDialog->hideWnd();

    tips().SelectShowHandle(25, "event");
    auto* screen = window<ScreenTipsFrame>("ScreenTipsFrame");
    EXPECT_TRUE(screen->isVisible());
    // 3600 ms cover the three seconds on screen and leave 600 ms for the fade.
    frames(36, 100);
    EXPECT_FALSE(screen->isVisible()) << "three seconds and the fade";
}

}  // namespace
}  // namespace rpg::test
