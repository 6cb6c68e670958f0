/*
 * The card window of the hero is opened here through the HeroProfileTest fixture, fed hero
 * updates, card replies and ranking events, and checked for what it shows and what it sends.
 * Contact fields travel in a circle: a reply fills them, the player edits them, and the close
 * compares and perhaps sends them. A check on sent messages therefore has to follow the close, and
 * a count needs clearSent() before it. The language and GAME_FRESH outlive a window, so the
 * fixture puts them back after a test.
 */
#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/logic/scene/SceneActors.h"
#include "game/ui/Legion/BuffExplainFrame.h"
#include "game/ui/MainMenu/HeroProfileFixture.h"
#include "game/ui/MainMenu/ModelSelectorFrame.h"
#include "game/ui/MainMenu/PowerExplainFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "launch/LaunchInit.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Ends in a slash so that a child's path is plain concatenation. edit() is given paths without
// this prefix.
const std::string kCard = "ChangeCharacterFrame/";

class ChangeCharacterFrameTest : public HeroProfileTest {
protected:
    // TearDown also runs after a failed ASSERT, so a test that stops halfway cannot leave
    // GAME_FRESH or its language to the next one.
    void TearDown() override {
        GAME_FRESH = false;
        HeroProfileTest::TearDown();
        engine::storeSdk().setConfig("language", "");
        forgetLanguage();
    }
    // What happens at the close (the hidden card, the dropped model, the sent contact fields) is
    // checked after this returns; settle() lets the close run to its end first.
    void closeCard() {
        tap(kCard + "return");
        settle();
    }
    // The code is stored first; then the SdkHelper instance and the remembered language are
    // dropped, so the next lookup starts from the new value. A window that is already loaded needs
    // unLoadWnd() as well.
    void language(const std::string& code) {
        engine::storeSdk().setConfig("language", code);
        SdkHelper::releaseInstance();
        forgetLanguage();
    }
};

TEST_F(ChangeCharacterFrameTest, TheCardShowsTheHeroAndAsksForItsCardByTheHeroId) {
    // 1200 lies above the limit of 1000, and the line must read 1200/1000: stamina over the limit
    // is shown as it is, not cut down.
    updateHero(Value::record({{"name", "Ann#br#red"}, {"VIP_level", 0}, {"power", 1200}}));
    openCard();
    // The field is called playerName but carries the hero's id, as text.
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "10001");
    EXPECT_EQ(title(kCard + "title_bg/title"), Localize_cns("JUN_BU"));
    EXPECT_EQ(rich(kCard + "nameLine"), "Ann#br#redLv30") << "a name holding tokens shows as typed";
    EXPECT_NE(rich(kCard + "powerLine").find("1200/1000"), std::string::npos) << rich(kCard + "powerLine");
    EXPECT_NE(rich(kCard + "idLine").find("ID: 10001"), std::string::npos) << rich(kCard + "idLine");
    EXPECT_EQ(control(kCard + "vip_btn/vipBadge")->image(), "VIP0");
    EXPECT_TRUE(visible(kCard + "vip_btn"));
    ASSERT_NE(card()->model(), nullptr) << "the model is made at the first refresh";
    EXPECT_FALSE(visible(kCard + "buff_btn"));
    snapshotIfRequested("ChangeCharacterFrame");

    // The cases run on one open card and build on each other, since an update changes just the
    // fields it names. The third gives no VIP level, so the button is still shown because of the 7
    // from the second, and the badge after the loop is still VIP7. Changing the order changes the
    // expected values.
    struct Case {
        const char* what;
        Value changes;
        bool vipShown;
        bool buffShown;
    } cases[] = {
        {"a negative VIP level hides the button", Value::record({{"VIP_level", -1}}), false, false},
        {"VIP 7 with the blessing", Value::record({{"VIP_level", 7}, {"VIPBuff", Value::record({{"bless", 1}})}}), true, true},
        {"a blessing of 0", Value::record({{"VIPBuff", Value::record({{"bless", 0}})}}), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        updateHero(c.changes);
        EXPECT_EQ(visible(kCard + "vip_btn"), c.vipShown);
        EXPECT_EQ(visible(kCard + "buff_btn"), c.buffShown);
        EXPECT_NE(rich(kCard + "powerLine").find("/1000"), std::string::npos) << "1000 at every VIP level";
    }
    EXPECT_EQ(control(kCard + "vip_btn/vipBadge")->image(), "VIP7");

    // The update brings a usable name together with a body that has no row. The old name line
    // shows that the refresh is given up as a whole, not for the model alone.
    updateHero(Value::record({{"body", 99999}, {"name", "Gone"}}));
    EXPECT_EQ(rich(kCard + "nameLine"), "Ann#br#redLv30") << "a look without a row changes nothing";
    closeCard();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(card()->model(), nullptr) << "the model is gone at hide";
}

TEST_F(ChangeCharacterFrameTest, TheContactFieldsAreSentAtCloseOnlyWhenChanged) {
    // At the close the typed text is compared with the values kept from the reply. The list holds
    // a leading 1, then QQ, WeChat and phone. With {1, "123", "wx"} there is no phone to compare
    // with, so even an empty field counts as a change and is sent as an empty string. Without a
    // reply nothing is kept, and the typed 777 is dropped.
    struct Case {
        const char* what;
        Value reply;                 // nil: no reply before the close
        const char* typed;           // typed into the phone field after the reply
        bool heroUpdate;             // a hero update between typing and closing
        int sent;
        const char* phoneSent;
    } cases[] = {
        {"unchanged after a full reply", Value::list({1, "123", "wx", "555"}), "", false, 0, ""},
        {"a typed number survives a hero update", Value::list({1, "123", "wx", ""}), "13800", true, 1, "13800"},
        {"a value the reply left out counts as changed", Value::list({1, "123", "wx"}), "", false, 1, ""},
        {"a close before the reply sends nothing", Value(), "777", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, because the count below is exact and would otherwise include the
        // messages of earlier cases.
        clearSent();
        openCard();
        if (!c.reply.isNil()) cardReply(c.reply);
        edit("PHONE_frame/PHONE")->typeText(c.typed);
        // The update refreshes the open card; the typed 13800 must not be overwritten by the empty
        // phone of the reply.
        if (c.heroUpdate) updateHero(Value::record({{"power", 90}}));
        closeCard();
        // An ASSERT, so that lastSent() is not read when the expected message is missing. All
        // three fields go out together, even if one alone changed.
        ASSERT_EQ(sentCount(opCodes::C2G_PLAYER_SET_CARD), c.sent);
        if (c.sent) {
            const Value set = lastSent(opCodes::C2G_PLAYER_SET_CARD);
            EXPECT_EQ(set.get("isShow").toInteger(), 1);
            EXPECT_EQ(set.get("str_QQ").toString(), "123");
            EXPECT_EQ(set.get("str_WeChat").toString(), "wx");
            EXPECT_EQ(set.get("str_Phone").toString(), c.phoneSent);
        }
    }
}

TEST_F(ChangeCharacterFrameTest, TheReplyFillsTheFieldsAndEmptyValuesLeaveThePlaceholder) {
    openCard();
    EXPECT_EQ(edit("PHONE_frame/PHONE")->placeholder(), Localize_cns("TIANSHOUJITISHI1")) << "no phone reward record";
    // QQ comes as a number here and must show as the text 12345. The empty phone leaves the
    // placeholder standing instead of blanking the field.
    cardReply(Value::list({1, 12345, "wx", ""}));
    EXPECT_EQ(edit("QQ_frame/QQ")->text(), "12345");
    EXPECT_EQ(edit("WECHAT_frame/WECHAT")->text(), "wx");
    EXPECT_TRUE(edit("PHONE_frame/PHONE")->showsPlaceholder());
    deliverServerEvent("PLAYER_CARD_GET", Value::record({{"other", 1}}));
    EXPECT_EQ(edit("QQ_frame/QQ")->text(), "12345") << "a reply without cardInfo changes nothing";
    // The record is saved while the card is open, and the placeholder must change without a new
    // show.
    saveRecord(opSaveRecordKey::cardPhonePrize, 1);
    EXPECT_EQ(edit("PHONE_frame/PHONE")->placeholder(), Localize_cns("TIANSHOUJITISHI"));
    // Hidden frames do not stop the data: the QQ and WeChat fields above were filled by the reply,
    // and their values are sent along with a changed phone.
    EXPECT_FALSE(visible(kCard + "QQ_frame")) << "QQ and WeChat stay hidden";
    EXPECT_FALSE(visible(kCard + "WECHAT_title"));
    EXPECT_TRUE(visible(kCard + "PHONE_frame"));
    closeCard();
    openCard();
    // No reply has come since this second open, so any text here could be left only from the show
    // before.
    EXPECT_EQ(edit("QQ_frame/QQ")->text(), "") << "a show empties the fields";
    EXPECT_FALSE(card()->save_qq.has_value()) << "the kept values are forgotten at hide";
}

TEST_F(ChangeCharacterFrameTest, ThePhoneFieldTakesDigitsOrAnyThirtyInEnglishAndTheReviewBuildHidesAll) {
    // The first number has 15 digits once its signs are dropped, and 13 fit: 8613800138000. The
    // English text has 31 characters, and 30 are kept with letters, signs and spaces. kept may be
    // longer than the limit, as the check cuts it to 13 or 30.
    struct Case {
        const char* language;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"zh-cn", "+86 138-0013-8000-99", "86138001380009"},
        {"en", "+44 (0)20 7946 0958 ext 1234567", "+44 (0)20 7946 0958 ext 123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        language(c.language);
        // Unloaded so that openCard() builds the card again under the language just set.
        card()->unLoadWnd();
        openCard();
        edit("PHONE_frame/PHONE")->typeText(c.typed);
        EXPECT_EQ(edit("PHONE_frame/PHONE")->text(), std::string(c.kept).substr(0, std::string(c.language) == "en" ? 30 : 13));
        // Digits only in both languages: the letters fall out, 16 digits remain and the first 13
        // stay.
        edit("QQ_frame/QQ")->typeText("12ab34567890123456");
        EXPECT_EQ(edit("QQ_frame/QQ")->text(), "1234567890123");
        closeCard();
    }
    // The flag turns on while the card is already loaded, and a new show is enough to hide the
    // fields.
    GAME_FRESH = true;
    clearSent();
    openCard();
    for (const char* f : {"QQ_frame", "WECHAT_frame", "PHONE_frame", "PHONE_title"}) EXPECT_FALSE(visible(kCard + f)) << f;
    cardReply(Value::list({1, "1", "2", "3"}));
    closeCard();
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_SET_CARD), 0) << "an unchanged close under review sends nothing";
}

// The card counts replies and does not match them to requests. The taps bring the count to 0; one
// WUDOU and one CHAMPION reply make 2 and open the selector, and the next pair makes 4. Either
// kind may come first, and two taps in a row do not make it wait for four replies.
TEST_F(ChangeCharacterFrameTest, TheSelectorOpensAtEverySecondFirstPlaceReplySinceTheLastTap) {
    openCard();
    tap(kCard + "changeModel");
    tap(kCard + "changeModel");
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_CHAMPION_RANK), 2);
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_WUDOU_RANK), 2);
    auto* selector = window<ModelSelectorFrame>("ModelSelectorFrame");
    deliverServerEvent("IS_WUDOU_FIRST", Value::record({{"isFirst", 0}}));
    EXPECT_FALSE(selector->isVisible());
    deliverServerEvent("IS_CHAMPION_FIRST", Value::record({{"isFirst", 1}}));
    EXPECT_TRUE(selector->isVisible()) << "the second reply opens it";
    EXPECT_TRUE(card()->isVisible()) << "the card stays under it";
    EXPECT_FALSE(selector->isLocked(GetDataRow("BodyChangeConfig", 18007))) << "the arena's first place passed in";
    settle();
    // Takes the selector away again, so the third and fourth replies start from a hidden window.
    selector->popShowWnd();
    deliverServerEvent("IS_CHAMPION_FIRST", Value::record({{"isFirst", 0}}));
    EXPECT_FALSE(selector->isVisible());
    deliverServerEvent("IS_WUDOU_FIRST", Value::record({{"isFirst", 1}}));
    EXPECT_TRUE(selector->isVisible()) << "the fourth opens it again";
    // The second pair swaps the flags: the champion place is lost, which locks 18007, and the
    // WUDOU place is won, which unlocks 18034.
    EXPECT_TRUE(selector->isLocked(GetDataRow("BodyChangeConfig", 18007))) << "with the new flags";
    EXPECT_FALSE(selector->isLocked(GetDataRow("BodyChangeConfig", 18034)));
}

TEST_F(ChangeCharacterFrameTest, TheButtonsOpenTheirWindows) {
    openCard();
    press(kCard + "powerHelp");
    auto* help = window<PowerExplainFrame>("PowerExplainFrame");
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(title("PowerExplainFrame/title_bg/title"), Localize_cns("TILIHUIFUSHUOMING"));
    EXPECT_NE(rich("PowerExplainFrame/body").find("1000"), std::string::npos);
    EXPECT_EQ(rich("PowerExplainFrame/body").find('#'), std::string::npos) << "every token is read";
    snapshotIfRequested("PowerExplainFrame");
    tap("PowerExplainFrame/close_btn");
    EXPECT_FALSE(help->isVisible());

    // The blessing must be there before the press, because the button is hidden without it.
    updateHero(Value::record({{"VIP_level", 2}, {"VIPBuff", Value::record({{"bless", 1}})}}));
    press(kCard + "buff_btn");
    auto* buff = window<BuffExplainFrame>("BuffExplainFrame");
    EXPECT_TRUE(buff->isVisible());
    EXPECT_EQ(buff->buffType(), 3);
    buff->hideWnd();

    press(kCard + "vip_btn");
    answerMonthCard();
    auto* pay = window<PayFrame>("PayFrame");
    EXPECT_TRUE(pay->isVisible());
    EXPECT_EQ(pay->curIndex, "checkBox3") << "the VIP privileges";
    pay->hideWnd();
    // VipGiftFrame is put away together with PayFrame, so the card can take the next press.
    window("VipGiftFrame")->hideWnd();

    press(kCard + "myHonor");
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_HONOR_TITLE_LIST).get("chengHaoType").toInteger(), 1);
    // The press sends the request; the list window is checked after this event, which plays the
    // part of the arrived answer.
    deliver(EventDefine::ROLE_HONOR_UPDATE);
    EXPECT_TRUE(window("HonorListFrame")->isVisible());
    EXPECT_TRUE(card()->isVisible());
}

}  // namespace
}  // namespace rpg::test
