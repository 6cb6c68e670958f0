/*
 * Drives the formation editor through simulated taps, drags and server answers and checks what it
 * shows, stores and reports. SetUp delivers a roster of eight pets and empties the stored campaign
 * formation; a test then opens the editor, changes the working list by tapping icons or slots, and
 * leaves by the confirm or the return button. Three things are compared: the editor's working
 * list, the formation CampaignSystem stores per queue type, and the strings that callbacks and
 * state events append to calls and events. Formations are compared as comma-separated text with 0
 * for an empty slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Gem/GemPetArrayFrame.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Sample pets by attack scope: scope 1 the wanderer (no line of its own), the sprite and the golem;
// scope 2 the fox, the cat (no line) and the wolf; scope 3 the drake and the hawk (no line).
constexpr int64_t kFox = 301, kWanderer = 18000, kDrake = 18001, kCat = 18010, kSprite = 18006, kGolem = 18030,
                  kHawk = 18031, kWolf = 18032;
// An entry without a PetConfig row, hence without a scope: it sorts behind the other pets, cannot
// be swapped and gets the default model.
constexpr int64_t kNoConfig = 9999;

using Calls = std::vector<std::string>;

// The editor over a delivered roster of the eight sample pets; the opener is a stand-in window.
class EmbattleFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        std::vector<PetRecordField> pets;
        int32_t uid = 700;
        // The force is the entry modulo 1000, which gives each pet its own value: fox 301,
        // wanderer 0, drake 1, cat 10, sprite 6, golem 30, hawk 31, wolf 32. A sum or a sort order
        // in a test can be worked out from these. Quality comes from the pet's own config row.
        for (int64_t entry : {kFox, kWanderer, kDrake, kCat, kSprite, kGolem, kHawk, kWolf})
            pets.push_back(rosterPet(++uid, static_cast<int32_t>(entry), kWandererSkills,
                                     {{"combateForce", static_cast<double>(entry % 1000)},
                                      {"quality", GetDataRow("PetConfig", entry).get("Quality").toNumber()}}));
        roster(std::move(pets));
        campaign()->updateCampaignArray(PetArray(6, 0), BattleQueueType::Campaign);
        // Writes a state event as the entry and a sign: "301+" for the fox placed, "301-" for the
        // fox taken off.
        stateLog = makeEventHandler([this](Object*, const Value& a) {
            events.push_back(std::to_string(a.get("petEntry").toInteger()) + (a.get("placed").asBool() ? "+" : "-"));
        });
        RegisterEvent(EventDefine::PET_EMBATTLE_STATE, stateLog, nullptr);
    }
    // The handler captures this fixture, so it has to be unregistered before the fixture is
    // destroyed.
    void TearDown() override {
        UnRegisterEvent(EventDefine::PET_EMBATTLE_STATE, stateLog, nullptr);
        WindowTest::TearDown();
    }

    // Replaces the whole roster by way of the server's pet list answer, so an open editor reacts
    // as it would in play.
    void roster(std::vector<PetRecordField> pets) {
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(pets); });
    }
    static CampaignSystem* campaign() { return CampaignSystem::getInstance(); }
    EmbattleFrame* editor() { return window<EmbattleFrame>("EmbattleFrame"); }
    Object* opener() { return window("CopyCardFrame"); }
    // Gives null for an element that has not been made or has been removed, which the tests of the
    // long list rely on.
    ui::Control* part(const std::string& name) { return editor()->mElemList[name]; }

    // Opens for a queue type with callbacks that write into `calls`.
    void open(int type, EmbattleFrame::StateCallback state = {}, EmbattleFrame::VetoCallback veto = {}) {
        editor()->showWithListener(opener(), confirmInto(), returnInto(), type, std::move(state), std::move(veto));
        // 250 ms, enough for the opening slide to end, so the taps that follow meet the window at
        // rest. The bubble tests count these 250 ms into their timing.
        frames(5, 50);
    }
    EmbattleFrame::ConfirmCallback confirmInto() {
        // The " ?" is added when the callback gets another object than the opener, so a wrong
        // owner fails the same string comparison as a wrong type or list.
        return [this](Object* who, int type, PetArray list) {
            calls.push_back("confirm " + std::to_string(type) + " " + text(list) + (who == opener() ? "" : " ?"));
        };
    }
    EmbattleFrame::ReturnCallback returnInto() {
        return [this](Object* who, int type) {
            calls.push_back("return " + std::to_string(type) + (who == opener() ? "" : " ?"));
        };
    }
    static std::string text(const PetArray& list) {
        std::string out;
        for (int64_t e : list) out += (out.empty() ? "" : ",") + std::to_string(e);
        return out;
    }
    std::string working() { return text(editor()->getCurPetArrayList()); }
    std::string stored(int type = BattleQueueType::Campaign) {
        // "none" means that nothing was ever stored for the type, which differs from a stored
        // formation of six empty slots, "0,0,0,0,0,0".
        auto list = campaign()->getCampaignArray(type);
        return list ? text(*list) : "none";
    }

    // The list icon of a pet as a path, "" when it has none.
    std::string iconPath(int64_t entry) {
        // Icons are named by their place in the list, not by pet, so the path has to be looked up
        // again after the list has been redrawn. If a pet is listed twice the first icon wins.
        for (const auto& w : editor()->petWindowList)
            if (w.entryID == entry) {
                const std::string icon = EmbattleFrame::iconName(w.windowID);
                return "EmbattleFrame/petList/" + icon + "/" + icon + "_btn";
            }
        return "";
    }
    ::testing::AssertionResult tapPet(int64_t entry) {
        const std::string path = iconPath(entry);
        if (path.empty()) return ::testing::AssertionFailure() << "no icon for " << entry;
        auto r = tap(path);
        // One frame runs before the result is looked at, so the editor has handled the tap by the
        // time the caller reads the working list.
        frames(1, 16);
        if (!r) return ::testing::AssertionFailure() << path << ": " << r.reason;
        return ::testing::AssertionSuccess();
    }
    void place(std::initializer_list<int64_t> entries) {
        // A failed tap ends this helper, not the test that called it; the test is still marked as
        // failed.
        for (int64_t e : entries) ASSERT_TRUE(tapPet(e));
    }
    static std::string slot(int s) { return "EmbattleFrame/" + EmbattleFrame::slotView(s); }
    std::string model(int s) { return editor()->actorList.at(s)->actor().model(); }
    bool slotShown(int s) { return part(EmbattleFrame::slotView(s))->isVisible(); }

    ui::Control* bubble() { return part("bubble"); }
    // What the bubble was given, as markup.
    std::string bubbleText() { return editor()->mElemList.get<ui::RichDisplayer>("bubbleText")->markup(); }
    // Puts the plain text through the converter with the bubble's default colour and font, because
    // bubbleText returns markup and not the bare words.
    static std::string says(const std::string& text) {
        return XmlConverter::parseText(text, {.default_color = "black", .defalut_font = "ht_18_cc"});
    }
    static std::string hint() { return says(Localize_cns("FIGHT_CAMPAIGN_BUZHEN_TISHI")); }
    static std::string line(int64_t entry) { return says(GetDataRow("PetConfig", entry).get("monologue").toString()); }

    Calls calls;
    std::vector<std::string> events;
    EventHandler stateLog;
};

// ---- the editor: opening, confirm, return

TEST_F(EmbattleFrameTest, ReturnStoresNothingAndCallsBackAtTheEndOfTheSlide) {
    campaign()->updateCampaignArray({kWanderer, kFox, 0, 0, 0, 0});
    open(BattleQueueType::Campaign);
    EXPECT_EQ(working(), "18000,301,0,0,0,0");
    // The drake has scope 3 and so takes the slot behind the scope 1 wanderer and the scope 2 fox.
    place({kDrake});
    EXPECT_EQ(working(), "18000,301,18001,0,0,0");
    ASSERT_TRUE(tap("EmbattleFrame/returnBtn"));
    // 150 ms after the tap the slide is still running; the two frames further down bring it to 250
    // ms, where the callback comes and the window hides.
    frames(3, 50);
    EXPECT_TRUE(calls.empty()) << "the callback waits for the slide's end";
    EXPECT_TRUE(editor()->isVisible());
    frames(2, 50);
    EXPECT_EQ(calls, Calls{"return 1"});
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(stored(), "18000,301,0,0,0,0") << "edits abandoned by return never reach the stored queue";
    // The working list is emptied on closing, so it must be read while the editor is open.
    EXPECT_TRUE(editor()->getCurPetArrayList().empty());
}

// An empty formation is refused with a tip for the champion queue and in the field area, and
// accepted for a plain campaign. A list handed in through showWithArray is accepted even under the
// champion type, and is reported to the callback without being stored.
TEST_F(EmbattleFrameTest, ConfirmRefusesOrStoresAnEmptyFormationByModeAndType) {
    struct Case {
        const char* what;
        int type;
        bool fieldArea, givenList;
        const char* tip;  // nullptr: accepted
    };
    const Case cases[] = {
        {"champion", BattleQueueType::Champion, false, false, "TEXT_TIPS_NO_PET"},
        {"field area", BattleQueueType::Campaign, true, false, "HUNDUNSHIJIE21"},
        {"campaign", BattleQueueType::Campaign, false, false, nullptr},
        {"given list, champion type", BattleQueueType::Champion, false, true, nullptr},
    };
    auto* field = BrokenHistoryActivity::New(ActivityDefine::BrokenHistory);
    ActivitySystem::getInstance()->addActivity(field);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        // A stored fox lets the end of the case tell the outcomes apart: "301,0,0,0,0,0" if
        // nothing was written, six zeros if the empty list was stored.
        campaign()->updateCampaignArray({kFox, 0, 0, 0, 0, 0}, c.type);
        // showWithArray takes no queue type. The one set here is what its confirm callback
        // reports.
        campaign()->setArrayType(c.type);
        field->setIsBrokenActivity(c.fieldArea);
        int updates = 0;
        EventHandler count = makeEventHandler([&](Object*, const Value&) { ++updates; });
        // Registered after the fixture's own update above, so that only updates from the confirm
        // are counted.
        RegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, count, nullptr);
        if (c.givenList) editor()->showWithArray(PetArray(6, 0), opener(), confirmInto(), returnInto());
        else open(c.type);
        frames(5, 50);
        if (!c.givenList) {
            ASSERT_TRUE(tap(slot(1)));  // the fox off: six empty slots
        }
        EXPECT_EQ(working(), "0,0,0,0,0,0");
        ASSERT_TRUE(tap("EmbattleFrame/sureBtn"));
        frames(5, 50);
        UnRegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, count, nullptr);
        if (c.tip) {
            // A refusal keeps the editor open with the stored fox untouched and no callback made,
            // so the case has to leave by the return button.
            ASSERT_FALSE(tagTips().empty());
            EXPECT_EQ(tagTips().back(), Localize_cns(c.tip));
            EXPECT_TRUE(editor()->isVisible());
            EXPECT_EQ(stored(c.type), "301,0,0,0,0,0");
            EXPECT_TRUE(calls.empty());
            ASSERT_TRUE(tap("EmbattleFrame/returnBtn"));
            frames(5, 50);
        } else {
            EXPECT_FALSE(editor()->isVisible());
            EXPECT_EQ(calls, Calls{"confirm " + std::to_string(c.type) + " 0,0,0,0,0,0"});
            // The given list belongs to the caller: its confirm neither writes the stored
            // formation nor announces an update.
            EXPECT_EQ(updates, c.givenList ? 0 : 1);
            EXPECT_EQ(stored(c.type), c.givenList ? "301,0,0,0,0,0" : "0,0,0,0,0,0");
        }
        frames(40, 100);  // the tips float away
    }
    // The activity stays registered after the loop, so its flag is put back to keep the field area
    // rule from holding any longer.
    field->setIsBrokenActivity(false);
}

// The confirm callback here opens the editor again from within itself. This fixes the order of a
// confirm: the callback runs while the working list is still filled, and the closing comes
// afterwards and clears both the list and the callbacks set in between.
TEST_F(EmbattleFrameTest, TheConfirmCallbackSeesTheWorkingListAndMayOpenTheEditorAgain) {
    std::string seen;
    int reopenedReturns = 0;
    editor()->showWithListener(
        opener(),
        [&](Object*, int type, PetArray list) {
            seen = text(editor()->getCurPetArrayList()) + " / " + text(list) + " / " + std::to_string(type);
            list[0] = 0;  // a copy: the stored formation stays
            editor()->showWithListener(nullptr, {}, [&](Object*, int) { ++reopenedReturns; },
                                       BattleQueueType::WorldBoss);
        },
        {}, BattleQueueType::DailySix);
    frames(5, 50);
    // Tapped fox first, yet the wanderer leads in the result, because its scope 1 comes before the
    // fox's scope 2.
    place({kFox, kWanderer});
    ASSERT_TRUE(tap("EmbattleFrame/sureBtn"));
    frames(5, 50);
    EXPECT_EQ(seen, "18000,301,0,0,0,0 / 18000,301,0,0,0,0 / 2");
    EXPECT_FALSE(editor()->isVisible()) << "it closes after the callback, whatever the callback did";
    // The nested opening has changed the current type to WorldBoss, but the formation was stored
    // under DailySix, the type the confirm started with.
    EXPECT_EQ(campaign()->getArrayType(), BattleQueueType::WorldBoss);
    EXPECT_EQ(stored(BattleQueueType::DailySix), "18000,301,0,0,0,0");
    EXPECT_TRUE(editor()->getCurPetArrayList().empty());
    // The callbacks set from inside went with the closing.
    editor()->showEmbattleFrame();
    frames(5, 50);
    ASSERT_TRUE(tap("EmbattleFrame/returnBtn"));
    frames(5, 50);
    EXPECT_EQ(reopenedReturns, 0);
}

// A veto callback that returns false stops the confirm. It belongs to the opening it was passed
// to, and neither way of opening without a veto may leave the old one in force.
TEST_F(EmbattleFrameTest, AVetoHoldsForItsOpeningOnly) {
    int asked = 0;
    std::string seenByVeto;
    open(BattleQueueType::ChampionDefence, {}, [&] {
        ++asked;
        // The veto is asked while the edited list is in place, so it can judge the formation about
        // to be confirmed.
        seenByVeto = text(editor()->getCurPetArrayList());
        return false;
    });
    place({kFox});
    ASSERT_TRUE(tap("EmbattleFrame/sureBtn"));
    frames(5, 50);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(seenByVeto, "301,0,0,0,0,0");
    EXPECT_TRUE(editor()->isVisible());
    // The veto comes before the storing: this type never had a formation and still has none.
    EXPECT_EQ(stored(BattleQueueType::ChampionDefence), "none");
    ASSERT_TRUE(tap("EmbattleFrame/returnBtn"));
    frames(5, 50);
    for (bool givenList : {false, true}) {
        SCOPED_TRACE(givenList ? "showWithArray" : "showWithListener");
        calls.clear();
        if (givenList) editor()->showWithArray(PetArray{kFox, 0, 0, 0, 0, 0}, opener(), confirmInto());
        else open(BattleQueueType::ChampionDefence);
        frames(5, 50);
        ASSERT_TRUE(tap("EmbattleFrame/sureBtn"));
        frames(5, 50);
        // Still 1 from the first opening: the old veto was not asked again, and the confirm went
        // through.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_FALSE(editor()->isVisible());
    }
}

TEST_F(EmbattleFrameTest, OpeningWhileShownChangesOnlyWhatTheOperationSays) {
    campaign()->updateCampaignArray({kFox, 0, 0, 0, 0, 0});
    open(BattleQueueType::Campaign);
    place({kWanderer});
    // showWithListener: the callbacks and the type change, the working list and the view stay.
    int secondReturns = 0;
    // Adds the type instead of 1, so a return reported later would leave a value other than 0
    // whichever type it came with.
    editor()->showWithListener(opener(), {}, [&](Object*, int type) { secondReturns += type; },
                               BattleQueueType::Champion);
    EXPECT_EQ(campaign()->getArrayType(), BattleQueueType::Champion);
    EXPECT_EQ(working(), "18000,301,0,0,0,0");
    // showWithArray while shown replaces the list and redraws, refresh or not.
    for (bool refresh : {false, true}) {
        editor()->showWithArray(PetArray{kDrake, kSprite, 0, 0, 0, 0}, opener(), {}, {}, {}, "read me", refresh);
        // The given list is ordered by scope as well: the sprite of scope 1 moves in front of the
        // drake of scope 3, although the drake was given first.
        EXPECT_EQ(working(), "18006,18001,0,0,0,0");
        EXPECT_EQ(part("tipsLabel")->title(), "read me");
        EXPECT_TRUE(part("tipsIcon")->isVisible());
        EXPECT_EQ(model(1), "18006");
    }
    // No list: the stored formation of the current type, six empty slots when none.
    editor()->showWithArray(std::nullopt, opener());
    // The current type is Champion since the showWithListener above, and this test stores nothing
    // for it, so the fallback is six empty slots and not the campaign's fox.
    EXPECT_EQ(working(), "0,0,0,0,0,0");
    EXPECT_FALSE(part("tipsIcon")->isVisible());
    EXPECT_EQ(part("tipsLabel")->title(), "");
    ASSERT_TRUE(tap("EmbattleFrame/returnBtn"));
    frames(5, 50);
    EXPECT_EQ(secondReturns, 0) << "showWithArray replaced the return callback too";
}

// With the refresh argument set, showWithArray updates an editor that is already shown and does
// not open a hidden one. The list, the tip and the callbacks of such a call must not leak into the
// next opening.
TEST_F(EmbattleFrameTest, AHiddenRefreshShowsAndKeepsNothing) {
    campaign()->updateCampaignArray({kFox, 0, 0, 0, 0, 0});
    editor()->showWithArray(PetArray{kDrake, 0, 0, 0, 0, 0}, opener(), confirmInto(), returnInto(), {}, "tip", true);
    frames(5, 50);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_FALSE(editor()->forceArray.has_value());
    EXPECT_FALSE(editor()->tipsInfo.has_value());
    // The next opening is a saved-formation one without callbacks.
    editor()->showEmbattleFrame();
    frames(5, 50);
    EXPECT_EQ(working(), "301,0,0,0,0,0");
    ASSERT_TRUE(tap("EmbattleFrame/sureBtn"));
    frames(5, 50);
    // confirmInto() was passed to the call that had no effect, so this confirm reports to nobody,
    // while the stored formation stays the fox.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(stored(), "301,0,0,0,0,0");
}

TEST_F(EmbattleFrameTest, AGivenListOfAnotherLengthIsCutOrPaddedToSix) {
    // The error line is announced before the call that writes it.
    expectErrorLine("EmbattleFrame.showWithArray: the given list given 8 entries, kept as 6");
    editor()->showWithArray(PetArray{kFox, kWanderer, kDrake, kCat, kSprite, kGolem, kHawk, kWolf}, opener());
    frames(5, 50);
    // The list is cut before it is ordered: the hawk and the wolf, given last, are dropped,
    // although the wolf's scope 2 would have put it ahead of the drake. Within a scope the given
    // order stays, so the fox comes before the cat.
    EXPECT_EQ(working(), "18000,18006,18030,301,18010,18001");
    expectErrorLine("EmbattleFrame.showWithArray: the given list given 2 entries, kept as 6");
    editor()->showWithArray(PetArray{kDrake, kFox}, opener());
    EXPECT_EQ(working(), "301,18001,0,0,0,0");
}

TEST_F(EmbattleFrameTest, AStoredFormationUpdateOfTheCurrentTypeOnlyReplacesTheEdits) {
    campaign()->updateCampaignArray({kFox, 0, 0, 0, 0, 0}, BattleQueueType::WorldBoss);
    open(BattleQueueType::WorldBoss);
    place({kDrake});
    // An update for another queue type arrives while WorldBoss is being edited and leaves the
    // edits alone. The same update for WorldBoss below throws the unsaved drake away.
    campaign()->updateCampaignArray({kSprite, 0, 0, 0, 0, 0}, BattleQueueType::Campaign);
    EXPECT_EQ(working(), "301,18001,0,0,0,0");
    campaign()->updateCampaignArray({kSprite, 0, 0, 0, 0, 0}, BattleQueueType::WorldBoss);
    EXPECT_EQ(working(), "18006,0,0,0,0,0");
    // A new roster redraws and keeps the list.
    roster({rosterPet(801, static_cast<int32_t>(kWolf), kWandererSkills)});
    // The sprite is no longer in the roster, which now holds the wolf alone, yet it keeps its
    // slot: a new roster rebuilds the icons, not the formation.
    EXPECT_EQ(working(), "18006,0,0,0,0,0");
    EXPECT_EQ(editor()->petWindowList.size(), 1u);
}

TEST_F(EmbattleFrameTest, ClosingPopsToTheWindowThatPushedTheEditor) {
    BaseWnd* sheet = window("CampaignInfoFrame");
    sheet->showWnd();
    // pushShowWnd carries no queue type, so the type has to be set before the push.
    campaign()->setArrayType(BattleQueueType::Campaign);
    sheet->pushShowWnd("EmbattleFrame", true);
    frames(5, 50);
    EXPECT_FALSE(sheet->isVisible());
    ASSERT_TRUE(editor()->isVisible());
    ASSERT_TRUE(tap("EmbattleFrame/sureBtn"));
    // At 100 ms the editor is still sliding out. The window below may come back only once the
    // slide has ended, which the next three frames cover.
    frames(2, 50);
    EXPECT_FALSE(sheet->isVisible());
    frames(3, 50);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_TRUE(sheet->isVisible());
}

// ---- slots and list

TEST_F(EmbattleFrameTest, PlacedPetsStandOrderedByScopeAndAddUpTheirForce) {
    open(BattleQueueType::Campaign);
    place({kFox, kWanderer, kCat});
    // The cat and the fox share scope 2; the cat was placed later and so stands behind the fox.
    EXPECT_EQ(working(), "18000,301,18010,0,0,0");
    // Events come in the order of the taps, not in the order of the slots.
    EXPECT_EQ(events, (std::vector<std::string>{"301+", "18000+", "18010+"}));
    EXPECT_EQ(model(1), "18000");
    EXPECT_EQ(editor()->actorList.at(1)->actor().action(), "idle");
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(slotShown(s), s <= 3) << s;
    // The forces of fox, wanderer and cat: 301 + 0 + 10 = 311.
    EXPECT_EQ(part("zhanLi")->title(), format(Localize_cns("FIGHT_CAMPAIGN_ZHANLI"), 301 + 0 + 10));
    // The list: higher quality first, then force; the placed pets marked.
    std::vector<int64_t> order;
    for (const auto& w : editor()->petWindowList) {
        order.push_back(w.entryID);
        const bool placed = w.entryID == kFox || w.entryID == kWanderer || w.entryID == kCat;
        EXPECT_EQ(editor()->iconBox(w.windowID)->isIconChecked(), placed) << w.entryID;
        EXPECT_EQ(editor()->checkedList[EmbattleFrame::iconName(w.windowID)], placed) << w.entryID;
    }
    // Force decides only between pets of equal quality. The sprite with force 6 and the drake with
    // 1 stand ahead of the fox with 301.
    EXPECT_EQ(order, (std::vector<int64_t>{kSprite, kDrake, kHawk, kCat, kFox, kWolf, kGolem, kWanderer}));
}

// With six slots filled, a tap on one more icon is taken but has no effect: no change, no event
// and no tip.
TEST_F(EmbattleFrameTest, ASeventhPetChangesNothing) {
    open(BattleQueueType::Campaign);
    place({kFox, kWanderer, kDrake, kCat, kSprite, kGolem});
    const std::string full = working();
    // The six placements have written six events, which would hide whether the seventh tap adds
    // one.
    events.clear();
    ASSERT_TRUE(tapPet(kHawk));
    EXPECT_EQ(working(), full);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tagTips().empty());
}

// Both ways take the pet off and close the gap, but they differ in the event: a tap on the icon
// stays silent, a tap on the slot fires PET_EMBATTLE_STATE with placed false.
TEST_F(EmbattleFrameTest, TakingAPetOffByItsIconFiresNothingByItsSlotFiresFalse) {
    open(BattleQueueType::Campaign);
    place({kFox, kWanderer, kCat});
    events.clear();
    ASSERT_TRUE(tapPet(kWanderer));
    EXPECT_EQ(working(), "301,18010,0,0,0,0") << "the gap moves to the end";
    EXPECT_TRUE(events.empty());
    // The wanderer's slot has been filled by moving up, so slot 1 now holds the fox.
    ASSERT_TRUE(tap(slot(1)));
    frames(1, 16);
    EXPECT_EQ(working(), "18010,0,0,0,0,0");
    EXPECT_EQ(events, std::vector<std::string>{"301-"});
    EXPECT_FALSE(slotShown(2));
    EXPECT_FALSE(tap(slot(2))) << "an empty slot takes no taps";
}

// A drop on another slot swaps the two pets when their scopes are equal and changes nothing
// otherwise, which keeps the formation ordered by scope. A pet without a config row has no scope
// to match.
TEST_F(EmbattleFrameTest, DragsSwapOnlyPetsOfOneScope) {
    struct Case {
        const char* what;
        int from, to;  // to 0: dropped on the pet list; to -1: moved within its own slot
        const char* after;
        bool dropSound;
    };
    // Slots: wanderer, sprite (scope 1), fox, wolf (scope 2), drake (scope 3), no config.
    const Case cases[] = {
        {"same scope", 3, 4, "18000,18006,18032,301,18001,9999", true},
        {"other scope", 2, 3, "18000,18006,301,18032,18001,9999", false},
        {"own slot", 1, -1, "18000,18006,301,18032,18001,9999", true},
        {"outside", 5, 0, "18000,18006,301,18032,18001,9999", false},
        {"no config", 6, 5, "18000,18006,301,18032,18001,9999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored again for every case so that a swap in one case does not carry over into the
        // next. The list is already in scope order, so slot numbers match the places in it.
        campaign()->updateCampaignArray({kWanderer, kSprite, kFox, kWolf, kDrake, kNoConfig});
        open(BattleQueueType::Campaign);
        // Opening the editor may play sounds too, so the log is cleared right before the drag.
        GameSound::get().played.clear();
        events.clear();
        auto r = c.to > 0    ? ui::testing::dragPath(slot(c.from), slot(c.to))
                 : c.to == 0 ? ui::testing::dragBy(control(slot(c.from)), 0, 420)
                             : ui::testing::dragBy(control(slot(c.from)), 30, 0);
        frames(2, 16);
        EXPECT_EQ(working(), c.after) << r.reason;
        EXPECT_TRUE(events.empty());
        const auto& played = GameSound::get().played;
        const bool picked = std::ranges::find(played, SystemSound::effect_itemPick) != played.end();
        const bool dropped = std::ranges::find(played, SystemSound::effect_itemDrop) != played.end();
        EXPECT_TRUE(picked);
        // The drop sound also comes when the pet is put back on its own slot, although nothing
        // moves. A refused drop has the pick-up sound alone.
        EXPECT_EQ(dropped, c.dropSound);
        // The marks set at the start of a drag have to go whichever way it ends.
        for (int s = 1; s <= 6; ++s) EXPECT_FALSE(part(EmbattleFrame::slotView(s))->isDropMarked()) << s;
        ASSERT_TRUE(tap("EmbattleFrame/returnBtn"));
        frames(5, 50);
    }
}

TEST_F(EmbattleFrameTest, TheDragMarksTheSlotsOfTheSameScope) {
    campaign()->updateCampaignArray({kWanderer, kSprite, kFox, kWolf, kDrake, 0});
    open(BattleQueueType::Campaign);
    EmbattleFrame* e = editor();
    // The handler is called directly with the kind of record a drag passes, because its answer,
    // the targets or the refusal, is read back from that same record.
    Value args = Value::record({{"window", Value(static_cast<Object*>(part(EmbattleFrame::slotView(3))))}});
    e->onBeginDrive(args);
    std::vector<std::string> targets;
    // Value lists count from 1.
    for (size_t i = 1; i <= args.get("targets").len(); ++i)
        targets.push_back(ui::controlOf(args.get("targets").get(static_cast<int64_t>(i)))->name());
    // The fox is dragged from slot 3; slots 3 and 4 hold the scope 2 pets. Its own slot is among
    // the targets, so putting it back counts as a valid drop.
    EXPECT_EQ(targets, (std::vector<std::string>{"arrayImb3", "arrayImb4"}));
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(part(EmbattleFrame::slotView(s))->dropMarkImage(), "keTuoDongDi") << "a marked slot shows it, " << s;
    }
    Value empty = Value::record({{"window", Value(static_cast<Object*>(part(EmbattleFrame::slotView(6))))}});
    e->onBeginDrive(empty);
    // Slot 6 is empty, so there is nothing to drag and the handler refuses the start.
    EXPECT_TRUE(empty.get("refuse").truthy());
    e->onEndDrive(Value::record({}));
}

// The opener's state callback decides per pet: enable false keeps the icon but covers it and takes
// the pet out of the formation, visible false drops the icon but leaves a placed pet in its slot,
// and no state at all drops the icon too.
TEST_F(EmbattleFrameTest, TheOpenersPetStatesDisableOrHidePlacedPets) {
    campaign()->updateCampaignArray({kWanderer, kFox, kCat, 0, 0, 0});
    // Captured by reference, so the callback can change its answer while the editor stays open.
    bool disable = true;
    open(BattleQueueType::Campaign, [&](Object* who, int64_t entry) {
        EXPECT_EQ(who, opener());
        if (entry == kFox && disable) return Value::record({{"visible", true}, {"enable", false}, {"message", "tired"}});
        if (entry == kCat) return Value::record({{"visible", false}});
        if (entry == kHawk) return Value();
        return Value::record({{"visible", true}, {"enable", true}});
    });
    EXPECT_EQ(working(), "18000,0,18010,0,0,0") << "the disabled fox leaves its gap in place";
    EXPECT_TRUE(iconPath(kCat).empty()) << "a hidden pet has no icon";
    EXPECT_TRUE(iconPath(kHawk).empty()) << "no state: not listed";
    EXPECT_FALSE(tap(iconPath(kFox))) << "a disabled icon takes no taps";
    const auto foxIcon = std::ranges::find_if(editor()->petWindowList, [](auto& w) { return w.entryID == kFox; });
    const int foxAt = foxIcon->windowID;
    // The overlay lies over the disabled icon and takes the tap in its place, showing the message
    // the callback gave for this pet.
    ASSERT_TRUE(tap("EmbattleFrame/petList/" + EmbattleFrame::overlayName(foxAt)));
    EXPECT_EQ(tagTips(), std::vector<std::string>{"tired"});
    // The hidden cat keeps its slot; only its slot's tap takes it off.
    EXPECT_TRUE(slotShown(3));
    ASSERT_TRUE(tap(slot(3)));
    frames(1, 16);
    // Taking off the cat closes up the list. The gap the fox had left was kept until then because
    // no edit had been made.
    EXPECT_EQ(working(), "18000,0,0,0,0,0");
    // Once allowed again, the same icon shows the placed fox without its overlay.
    disable = false;
    // The roster event makes the editor ask the callback again; changing the flag alone has no
    // effect on what is shown.
    deliver(EventDefine::PET_LIST_UPDATE);
    place({kFox});
    EXPECT_EQ(working(), "18000,301,0,0,0,0");
    ASSERT_TRUE(editor()->iconBox(foxAt));
    EXPECT_FALSE(part(EmbattleFrame::overlayName(foxAt))->isVisible());
    EXPECT_TRUE(editor()->iconBox(foxAt)->isIconChecked());
}

// Unlike a tap, disabling a pet on opening does not move the others up, and confirming does not do
// it either: the 0 in slot 2 is stored as it stands.
TEST_F(EmbattleFrameTest, ADisabledPetsGapIsStoredInPlaceByAnImmediateConfirm) {
    campaign()->updateCampaignArray({kWanderer, kFox, kCat, 0, 0, 0});
    open(BattleQueueType::Campaign, [](Object*, int64_t entry) {
        return Value::record({{"visible", true}, {"enable", entry != kFox}});
    });
    ASSERT_TRUE(tap("EmbattleFrame/sureBtn"));
    frames(5, 50);
    EXPECT_EQ(stored(), "18000,0,18010,0,0,0");
}

TEST_F(EmbattleFrameTest, UnownedAndUnknownEntriesShowModelsWithoutIconOrForce) {
    // The unknown entry is stored first and ends up behind the fox, since entries without a config
    // row sort last.
    campaign()->updateCampaignArray({kNoConfig, kFox, 0, 0, 0, 0});
    roster({rosterPet(801, static_cast<int32_t>(kWanderer), kWandererSkills, {{"combateForce", 50}})});
    open(BattleQueueType::Campaign);
    EXPECT_EQ(working(), "301,9999,0,0,0,0");
    EXPECT_EQ(model(1), "301");
    EXPECT_EQ(model(2), EmbattleFrame::kDefaultModel);
    // Neither placed pet is in the roster, so neither adds force. The wanderer's 50 does not count
    // because it is owned but not placed.
    EXPECT_EQ(part("zhanLi")->title(), format(Localize_cns("FIGHT_CAMPAIGN_ZHANLI"), 0));
    EXPECT_EQ(editor()->petWindowList.size(), 1u);
    EXPECT_EQ(editor()->getWindowByInfo(Value::record({{"entryID", kFox}})), nullptr);
    EXPECT_EQ(editor()->getWindowByInfo(Value::record({{"entryID", kWanderer}})),
              part(EmbattleFrame::iconName(1)));
}

// Goes up and down in roster size, 0, 11, 3 and 11 again, to show that icons once made are hidden
// and shown again instead of being rebuilt.
TEST_F(EmbattleFrameTest, TheListContentGrowsByRowsAndItsIconsAreReused) {
    struct Case {
        int pets;
        float height;
    };
    const int64_t entries[] = {kFox, kWanderer, kDrake, kCat, kSprite, kGolem, kHawk, kWolf};
    std::map<int, UIPetIconBox*> first;
    int made = 0;
    for (const Case& c : {Case{0, 235}, Case{11, 351}, Case{3, 235}, Case{11, 351}}) {
        SCOPED_TRACE(c.pets);
        std::vector<PetRecordField> pets;
        for (int i = 0; i < c.pets; ++i)
            pets.push_back(rosterPet(900 + i, static_cast<int32_t>(entries[i % 8]), kWandererSkills));
        roster(std::move(pets));
        open(BattleQueueType::Campaign);
        auto* list = editor()->mElemList.get<ui::ScrollArea>("petList");
        // Five icons stand in a row of 112, with 2 above and 13 below. Eleven pets need three
        // rows: 2 + 3 * 112 + 13 = 351. One row would give 127, so the height stays at the view's
        // 235.
        EXPECT_FLOAT_EQ(list->contentSize().h, c.height);
        EXPECT_EQ(static_cast<int>(editor()->petWindowList.size()), c.pets);
        for (int i = 1; i <= 11; ++i) {
            UIPetIconBox* box = editor()->iconBox(i);
            // An icon number that no roster so far has reached has no box yet.
            if (!box) continue;
            EXPECT_EQ(box->box()->isVisible(), i <= c.pets) << i;
            if (first.count(i)) {
                EXPECT_EQ(first[i], box) << "icon " << i << " made again";
            }
            first[i] = box;
        }
        made = std::max(made, c.pets);
        // Counts the icons made, not those in use, so it stays at 11 when the roster shrinks to 3.
        EXPECT_EQ(editor()->ctrlCount, made);
        ASSERT_TRUE(tap("EmbattleFrame/returnBtn"));
        frames(5, 50);
    }
    // Unloaded, the editor opens again with icons of its new frame.
    editor()->unLoadWnd();
    open(BattleQueueType::Campaign);
    // Unloading threw the old icons away. The count starts over and reaches 11 again, rather than
    // adding up to 22.
    EXPECT_EQ(editor()->ctrlCount, 11);
    EXPECT_TRUE(tapPet(kFox));
}

// For a long list the editor keeps icons near the visible part only, while the content height and
// petWindowList still cover the full roster. Looking up a far icon by its path makes it on demand.
TEST_F(EmbattleFrameTest, ALongRosterMakesTheIconsNearTheViewAndAFarOneWhenItIsLookedUp) {
    std::vector<PetRecordField> pets;
    for (int i = 0; i < 100; ++i) pets.push_back(rosterPet(900 + i, static_cast<int32_t>(kWanderer), kWandererSkills));
    roster(std::move(pets));
    open(BattleQueueType::Campaign);
    auto* list = editor()->mElemList.get<ui::ScrollArea>("petList");
    EXPECT_FLOAT_EQ(list->contentSize().h, 2 + 20 * 112 + 13);
    EXPECT_EQ(editor()->petWindowList.size(), 100u);
    EXPECT_LT(editor()->ctrlCount, 40) << "only the icons near the view are made";
    EXPECT_EQ(part(EmbattleFrame::iconName(100)), nullptr);

    // A path names the last icon: it is made where it stands, and the list keeps it in place.
    ui::Control* last = control("EmbattleFrame/petList/" + EmbattleFrame::iconName(100));
    ASSERT_NE(last, nullptr);
    // Icon 100 is in the twentieth row, which has 19 rows above it: 2 + 19 * 112 = 2130.
    EXPECT_FLOAT_EQ(last->y(), 2 + 19 * 112);
    EXPECT_NE(part(EmbattleFrame::overlayName(100)), nullptr);

    // Scrolled to the end, the first icons and their overlays go; scrolled back, they come again.
    list->scrollTo(0, list->contentSize().h - 235);
    frames(2, 50);
    EXPECT_EQ(part(EmbattleFrame::iconName(1)), nullptr);
    EXPECT_EQ(part(EmbattleFrame::overlayName(1)), nullptr);
    EXPECT_LT(editor()->ctrlCount, 40);
    list->scrollTo(0, 0);
    frames(2, 50);
    ASSERT_NE(part(EmbattleFrame::iconName(1)), nullptr);
    // The first icon has been made anew after the scroll, and it must still answer a tap like the
    // one it replaces.
    EXPECT_TRUE(tap("EmbattleFrame/petList/" + EmbattleFrame::iconName(1) + "/" + EmbattleFrame::iconName(1) + "_btn"));
    EXPECT_EQ(working(), std::to_string(editor()->petWindowList.front().entryID) + ",0,0,0,0,0");
}

// ---- bubbles

TEST_F(EmbattleFrameTest, BubblesComeInRhythmEachPetOncePerOpening) {
    campaign()->updateCampaignArray({kGolem, kWanderer, kFox, 0, 0, 0});  // golem, wanderer (no line), fox
    // The numbers pick among the pets that have not spoken yet, counted in slot order. The 2 takes
    // the wanderer, the next 1 the golem out of golem and fox, and the one after that the fox.
    setGameRandomSequence({2, 1, 1, 1});
    open(BattleQueueType::Campaign);  // 250 ms in
    EXPECT_EQ(working(), "18030,18000,301,0,0,0");
    ASSERT_TRUE(bubble()->isVisible());
    EXPECT_EQ(bubbleText(), hint()) << "the first bubble carries the hint, over the random slot";
    EXPECT_FLOAT_EQ(bubble()->pos().x, 230);
    // The wanderer counts as having spoken although the bubble showed the hint and not a line of
    // its own.
    EXPECT_EQ(editor()->monologue, std::vector<int64_t>{kWanderer});
    // 250 ms from the opening and 2700 ms here make 2950 ms, just short of the 3 s a bubble stays.
    // One more frame passes it.
    frames(27, 100);  // 2950 ms
    EXPECT_TRUE(bubble()->isVisible());
    frames(1, 100);
    EXPECT_FALSE(bubble()->isVisible()) << "3 s up";
    frames(19, 100);  // 4950 ms
    EXPECT_FALSE(bubble()->isVisible());
    frames(1, 100);
    ASSERT_TRUE(bubble()->isVisible()) << "a new bubble 5 s after the last";
    EXPECT_EQ(bubbleText(), line(kGolem));
    EXPECT_FLOAT_EQ(bubble()->pos().x, 140);
    // Another 5 s on, the fox is the last one left to speak.
    frames(50, 100);
    EXPECT_EQ(bubbleText(), line(kFox));
    EXPECT_EQ(editor()->monologue, (std::vector<int64_t>{kWanderer, kGolem, kFox}));
    frames(100, 100);
    EXPECT_FALSE(bubble()->isVisible());
    EXPECT_FALSE(editor()->timeTickAction()->isRunning()) << "nobody left to speak";
    // Taken off and placed again: no second word. A new opening: every pet again.
    ASSERT_TRUE(tap(slot(1)));
    // The record of who has spoken is kept by pet entry and lives until the editor closes, so a
    // pet that leaves and comes back stays silent.
    place({kGolem});
    EXPECT_FALSE(bubble()->isVisible());
    ASSERT_TRUE(tap("EmbattleFrame/returnBtn"));
    frames(5, 50);
    EXPECT_TRUE(editor()->monologue.empty());
    setGameRandomSequence({1});
    open(BattleQueueType::Campaign);
    EXPECT_EQ(bubbleText(), hint());
}

TEST_F(EmbattleFrameTest, APetWithoutALineIsPassedSilently) {
    campaign()->updateCampaignArray({kWanderer, kFox, 0, 0, 0, 0});
    // The 2 gives the hint to the fox in slot 2, which leaves the wanderer for the second turn.
    setGameRandomSequence({2, 1});
    open(BattleQueueType::Campaign);
    EXPECT_EQ(bubbleText(), hint());
    frames(50, 100);
    EXPECT_FALSE(bubble()->isVisible()) << "the wanderer has no line";
    // The silent wanderer is recorded as well. Otherwise it would be picked again and again and
    // the rhythm would never end.
    EXPECT_EQ(editor()->monologue, (std::vector<int64_t>{kFox, kWanderer}));
    EXPECT_TRUE(editor()->timeTickAction()->isRunning()) << "the rhythm goes on";
    // One more turn has to pass before the editor finds nobody left and stops the timer.
    frames(51, 100);
    EXPECT_FALSE(editor()->timeTickAction()->isRunning());
}

TEST_F(EmbattleFrameTest, AnEmptyOpeningShowsNoBubbleUntilTheFirstPlacement) {
    open(BattleQueueType::Campaign);
    EXPECT_FALSE(bubble()->isVisible());
    EXPECT_FALSE(editor()->timeTickAction()->isRunning());
    EXPECT_FALSE(editor()->showMonTickAction()->isRunning());
    // The first pet placed starts the rhythm, and its bubble carries the hint just as it does when
    // the editor opens on a filled formation.
    place({kFox});
    EXPECT_TRUE(bubble()->isVisible());
    EXPECT_EQ(bubbleText(), hint());
    // Hidden, the editor's bubble delays stop with it.
    ASSERT_TRUE(editor()->showMonTickAction()->isRunning() || editor()->timeTickAction()->isRunning());
    // Hidden directly, without the return button: the timers must stop this way too, or a bubble
    // could come up in a closed window.
    editor()->hideWnd();
    EXPECT_FALSE(editor()->timeTickAction()->isRunning());
    EXPECT_FALSE(editor()->showMonTickAction()->isRunning());
}

TEST_F(EmbattleFrameTest, BubblesOverSlotsFourToSixAreTurnedOver) {
    struct Case {
        int slot;
        float x, y, textX;
        bool turned;
    };
    const Case cases[] = {{1, 140, 100, 15, false}, {2, 230, 210, 15, false}, {3, 135, 320, 15, false},
                          {4, 160, 50, 40, true},   {5, 300, 160, 40, true},  {6, 170, 260, 40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Already in scope order, 1, 1, 1, 2, 2 and 3, so the list is not rearranged and the
        // random number equals the slot number.
        campaign()->updateCampaignArray({kWanderer, kSprite, kGolem, kFox, kWolf, kDrake});
        setGameRandomSequence({c.slot});
        open(BattleQueueType::Campaign);
        ASSERT_TRUE(bubble()->isVisible());
        EXPECT_FLOAT_EQ(bubble()->pos().x, c.x);
        EXPECT_FLOAT_EQ(bubble()->pos().y, c.y);
        EXPECT_FLOAT_EQ(part("bubbleText")->pos().x, c.textX);
        EXPECT_FLOAT_EQ(part("bubbleText")->pos().y, 10);
        ASSERT_FALSE(bubble()->draws().empty());
        // The picture is turned both ways for slots 4 to 6. Title draws are left out of the check
        // because text is not turned with it.
        for (const auto& d : bubble()->draws())
            if (d->kind != ui::DrawKind::Title) {
                EXPECT_EQ(d->mirrored, c.turned);
                EXPECT_EQ(d->flipped, c.turned);
            }
        ASSERT_TRUE(tap("EmbattleFrame/returnBtn"));
        frames(5, 50);
    }
}

TEST_F(EmbattleFrameTest, ALongLineGrowsTheBubbleDownwards) {
    campaign()->updateCampaignArray({kFox, 0, 0, 0, 0, 0});
    open(BattleQueueType::Campaign);
    auto* text = editor()->mElemList.get<ui::RichDisplayer>("bubbleText");
    // Rows lower than 40 count as 40, so a short line gives a bubble 60 high with a text area of
    // 55. Rows of 64 would give 84 and 79. The width stays at 240.
    EXPECT_FLOAT_EQ(bubble()->size().h, std::max(40.0f, text->allRowsHeight()) + 20);
    EXPECT_FLOAT_EQ(text->size().h, std::max(40.0f, text->allRowsHeight()) + 15);
    EXPECT_FLOAT_EQ(bubble()->size().w, 240);
    EXPECT_GT(text->rowCount(), 1u) << "the hint wraps at 195";
}

// A placement redraws the editor, which shows a bubble at once and starts the 5 s delay over. A
// drop goes another way: it ends the running delay early, so the next pet speaks straight away.
TEST_F(EmbattleFrameTest, ARedrawRestartsTheRhythmAndADropFinishesTheDelay) {
    campaign()->updateCampaignArray({kFox, kWolf, 0, 0, 0, 0});
    setGameRandomSequence({1, 1, 1});
    open(BattleQueueType::Campaign);
    EXPECT_EQ(bubbleText(), hint());
    frames(40, 100);  // 4 s: the next bubble is 1 s away
    place({kSprite});  // a full redraw puts one up at once
    ASSERT_TRUE(bubble()->isVisible());
    // The sprite has moved to slot 1 by its scope and is the first of those still silent, which
    // the random 1 picks.
    EXPECT_EQ(bubbleText(), line(kSprite));
    // 4.5 s after the placement. Had the old delay gone on, the wolf would have spoken 1 s after
    // it.
    frames(45, 100);
    EXPECT_EQ(editor()->monologue.size(), 2u) << "the delay started over at the placement";
    // A drop finishes the next-bubble delay: the last pet speaks at once.
    ASSERT_TRUE(ui::testing::dragPath(slot(2), slot(3)));
    frames(1, 16);
    EXPECT_EQ(working(), "18006,18032,301,0,0,0");
    EXPECT_EQ(editor()->monologue.size(), 3u);
    EXPECT_EQ(bubbleText(), line(kWolf));
}

// ---- side buttons

TEST_F(EmbattleFrameTest, TheSideButtonsOpenTheStoneOverviewAndTheRules) {
    campaign()->updateCampaignArray({kDrake, 0, 0, 0, 0, 0});
    open(BattleQueueType::Campaign);
    auto* overview = window<GemPetArrayFrame>("GemPetArrayFrame");
    struct Case {
        bool empty;
        const char* shows;
    };
    // The overview gets the working list, edits included. With no pet placed it shows the stored
    // formation instead, here the drake alone.
    for (const Case& c : {Case{false, "301,18001,0,0,0,0"}, Case{true, "18001,0,0,0,0,0"}}) {
        if (c.empty) {
            ASSERT_TRUE(tap(slot(1)));
            // After the first tap the drake has moved up from slot 2, so the same slot is tapped
            // again to take it off.
            ASSERT_TRUE(tap(slot(1)));
        } else {
            place({kFox});
        }
        ASSERT_TRUE(tap("EmbattleFrame/modaoBtn"));
        frames(2, 50);
        EXPECT_TRUE(overview->isVisible());
        EXPECT_TRUE(editor()->isVisible());
        EXPECT_EQ(text(overview->getArray()), c.shows);
        ASSERT_TRUE(tap("GemPetArrayFrame/close_btn"));
        frames(2, 50);
        EXPECT_TRUE(editor()->isVisible());
    }
    ASSERT_TRUE(tap("EmbattleFrame/shuoMing"));
    frames(5, 50);
    EXPECT_TRUE(window<BossExplainFrame>("BossExplainFrame")->isVisible());
}

TEST_F(EmbattleFrameTest, HideModaoHidesTheStoneButtonForOneOpening) {
    // Set before the opening, which reads it. Closing the editor clears it, so an opener that
    // wants the button hidden has to set it each time.
    editor()->hideModao = true;
    open(BattleQueueType::Campaign);
    EXPECT_FALSE(part("modaoBtn")->isVisible());
    ASSERT_TRUE(tap("EmbattleFrame/returnBtn"));
    frames(5, 50);
    EXPECT_FALSE(editor()->hideModao);
    open(BattleQueueType::Campaign);
    EXPECT_TRUE(part("modaoBtn")->isVisible());
}

TEST_F(EmbattleFrameTest, SnapshotWithThreePetsAndABubble) {
    campaign()->updateCampaignArray({kWanderer, kFox, kDrake, 0, 0, 0});
    // Picks slot 2, so the bubble stands over the fox and the picture is the same on every run.
    setGameRandomSequence({2});
    open(BattleQueueType::Campaign);
    ASSERT_TRUE(bubble()->isVisible());
    EXPECT_TRUE(showsImages(editor()->getRootFrame(),
                            {"zhanWei_1", "zhanWei_2", "zhanWei_3", "zhanWei_4", "zhanWei_5", "zhanWei_6"}))
        << "every slot's base stands, filled or not";
    EXPECT_TRUE(drawsAPicture("EmbattleFrame"));
}

}  // namespace
}  // namespace rpg::test
