/*
 * Drives the two got-pet popups through taps and stepped time, and checks where closing them
 * leads: the collection map, the pet main screen, or a request for the recruit circle. A popup is
 * filled either through its setters before a show or from the queue in PetSystem, where one
 * showGotPetEx call puts up one record. Time advances in 100 ms frames against an attack of 600
 * ms, so with a pet shown the close button must be waited for before it is tapped. The looping
 * tests reuse the same windows, so a round hides them before the next one starts.
 */
#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/TipServices.h"
#include "game/ui/PetInvite/GotPetFixture.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class GotPetPopupTest : public GotPetTest {
protected:
    // Shows one of the two popups as its callers do: the result, the direction (and the reset flag),
    // then a plain show.
    GotPetPopup* show(bool isVariant, int64_t pet, bool soul, int direction, bool reset) {
        // The branches have different pointer types, so one is cast to the shared base and the
        // other converts to it.
        GotPetPopup* p = isVariant ? static_cast<GotPetPopup*>(variant()) : popup();
        p->setResult(Value(pet), soul);
        // The variant's setter takes no reset flag, so `reset` is dropped here; a variant row with
        // reset set to true would test nothing extra.
        if (isVariant) {
            variant()->setDirectionFrame(direction);
        } else {
            popup()->setDirectionFrame(direction, reset);
        }
        p->showWnd();
        return p;
    }
    // Built from the window's own class name, so the same tap code reaches whichever popup is
    // under test.
    static std::string path(const GotPetPopup* p, const char* control) {
        return p->classname() + "/" + control;
    }
    bool closeShown(const GotPetPopup* p) { return p->elem("closeBtn")->isVisible(); }
};

// Where each popup's close leads, with the line it shows and the store SDK call it makes.
TEST_F(GotPetPopupTest, CloseLeadsByDirectionSoulFormSpecialPetAndResetFlag) {
    // Map and PetScreen are reached within the tap itself. Circle is reached in two steps: the tap
    // sends a request, and the popup stays up until the server's answer arrives.
    enum class Road { Map, PetScreen, Circle };
    struct Case {
        const char* name;
        bool variant;
        int64_t pet;
        bool soul;
        int direction;
        bool reset;
        Road road;
        const char* lineKey;  // null: no soul line
    };
    // The rows pin which input wins. Fox in soul form with direction 0 goes to the circle once the
    // reset flag is set, and its line changes too; with direction 1 and no flag it goes to the
    // map. The variant in the same soul form and direction goes to the circle instead. The special
    // pets kSprite and kCat go there with neither soul form nor flag.
    const Case cases[] = {
        {"fate soul result", false, kFox, true, 2, false, Road::PetScreen, "CHANGE_TO_SOUL"},
        {"fate hidden pet", false, kHawk, false, 1, false, Road::Map, nullptr},
        {"sweep pet", false, kFox, false, 0, false, Road::Map, nullptr},
        {"sweep pieces with the reset flag", false, kFox, true, 0, true, Road::Circle, "CHANGE_TO_SUI_HUN"},
        {"reset flag on a pet not in soul form", false, kGolem, false, 1, true, Road::Circle, "CHANGE_TO_SUI_HUN"},
        {"soul form alone follows the direction", false, kFox, true, 1, false, Road::Map, "CHANGE_TO_SOUL"},
        {"circle special pet", false, kSprite, false, 1, false, Road::Circle, nullptr},
        {"variant pet", true, kGolem, false, 0, false, Road::Map, nullptr},
        {"variant in soul form", true, kFox, true, 1, false, Road::Circle, "CHANGE_TO_SOUL"},
        {"variant circle special pet", true, kCat, false, 1, false, Road::Circle, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSent();
        // The recorded calls and sounds pile up over the rows, so each row compares against the
        // counts taken before its own show.
        const size_t sdkBefore = firstPetCalls().size();
        const size_t soundsBefore = GameSound::get().played.size();
        GotPetPopup* p = show(c.variant, c.pet, c.soul, c.direction, c.reset);
        ASSERT_TRUE(p->isVisible());
        // An assertion that stops the test, because the next line reads back() and needs at least
        // one sound.
        ASSERT_EQ(GameSound::get().played.size(), soundsBefore + 1);
        EXPECT_EQ(GameSound::get().played.back(), SystemSound::effect_YQchenggong);
        EXPECT_EQ(p->elem("petName")->title(), GetDataRow("PetConfig", c.pet).get("Name").toString());
        // richText gives an empty string for a hidden line, so a row without a soul line passes
        // whether the control is hidden or blank.
        const std::string line = richText(p->elem("soulLine"));
        if (c.lineKey) {
            EXPECT_NE(line.find(Localize_cns(c.lineKey)), std::string::npos) << line;
        } else {
            EXPECT_EQ(line, "");
        }
        // The reset flag plays no part: the golem row with the flag set but no soul form still
        // reports its pet, while the fox rows in soul form report nothing.
        const bool tellsSdk = !c.variant && !c.soul;
        EXPECT_EQ(firstPetCalls().size(), sdkBefore + (tellsSdk ? 1 : 0));
        if (tellsSdk) {
            EXPECT_EQ(firstPetCalls().back(), std::to_string(c.pet));
        }

        // Five frames make 500 ms, short of the 600 ms attack; the two frames further down bring
        // it to 700 ms, just past its end.
        frames(5, kFrameMs);
        EXPECT_GT(p->elem("lightRing")->rotation(), 0) << "the light ring turns from the show";
        EXPECT_TRUE(p->getRootFrame()->screenRect() == ui::Rect::xywh(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT))
            << "over the whole screen";
        EXPECT_FALSE(closeShown(p)) << "the attack is still playing";
        frames(2, kFrameMs);
        ASSERT_TRUE(closeShown(p)) << "shown when the attack's first cycle ends";

        ASSERT_TRUE(tap(path(p, "closeBtn")).ok);
        switch (c.road) {
            case Road::Map:
                EXPECT_FALSE(p->isVisible());
                EXPECT_TRUE(chainMap()->isVisible());
                // The popup hands its own direction on to the map, which needs it to decide where
                // to go after the arrival.
                EXPECT_EQ(chainMap()->direction(), c.direction);
                EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);
                break;
            case Road::PetScreen:
                EXPECT_FALSE(p->isVisible());
                EXPECT_FALSE(chainMap()->isVisible());
                EXPECT_TRUE(petScreen()->isVisible());
                EXPECT_TRUE(PetSystem::getInstance()->isNeedToChangePet());
                break;
            case Road::Circle:
                EXPECT_TRUE(p->isVisible()) << "it waits for the answer";
                EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
                if (!c.variant) {
                    // The flag is already cleared here, before any answer has been delivered, so
                    // it is the tap and not the answer that uses it up.
                    EXPECT_FALSE(popup()->resetFaZhen) << "the first tap clears the flag";
                }
                // Rows with the flag are left out because their second tap would no longer find it
                // set and would be judged by the other inputs.
                if (!c.reset) {
                    // A special pet or a soul-form variant asks at every tap; the flag went with the first.
                    ASSERT_TRUE(tap(path(p, "closeBtn")).ok);
                    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 2) << "no mark of a request under way";
                }
                // The answer does the rest of the work for this road: it takes the popup down and
                // puts the circle up over the hub.
                deliverServerEvent(EventDefine::PET_ENTER_HOOP, enterHoop());
                EXPECT_FALSE(p->isVisible());
                EXPECT_FALSE(chainMap()->isVisible());
                expectCircleOverHub();
                break;
        }
        // Whatever the road opened is hidden, so the next row's visibility checks cannot be met by
        // a window left from this one.
        for (BaseWnd* w : {static_cast<BaseWnd*>(chainMap()), static_cast<BaseWnd*>(circle()),
                           static_cast<BaseWnd*>(hub()), petScreen(), static_cast<BaseWnd*>(p)})
            w->hideWnd();
    }
}

// Close type 3 hides the popup 3000 ms after its show, with no close button and nothing after it;
// the type stays for the next use that does not set it (the sweep list's pet prize sets none).
TEST_F(GotPetPopupTest, CloseTypeThreeHidesAfterThreeSecondsAndIsKeptForTheNextUse) {
    // The second round sets no type, so it passes only if the first round's value outlived the
    // hide.
    for (int use = 1; use <= 2; ++use) {
        SCOPED_TRACE(use);
        if (use == 1) popup()->setCloseType(GotPetPopup::kCloseTypeAuto);
        show(false, kFox, false, 0, false);
        // 29 frames are 2900 ms, still inside the wait; two more reach 3100 ms and are past it.
        frames(29, kFrameMs);
        EXPECT_TRUE(popup()->isVisible());
        EXPECT_FALSE(closeShown(popup())) << "never a close button";
        frames(2, kFrameMs);
        EXPECT_FALSE(popup()->isVisible());
        EXPECT_FALSE(chainMap()->isVisible());
        EXPECT_FALSE(circle()->isVisible());
        EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);
    }
    // A hide before the wait is over stops it: the next show waits its own 3000 ms.
    show(false, kFox, false, 0, false);
    // 2000 ms pass before the hide and 1500 ms after the new show. A wait left running from the
    // first show would end 1000 ms into the second and hide the popup before the last check.
    frames(20, kFrameMs);
    popup()->hideWnd();
    show(false, kFox, false, 0, false);
    frames(15, kFrameMs);
    EXPECT_TRUE(popup()->isVisible());
}

// A popup shown without a pet entry still offers its close button, which only hides it.
TEST_F(GotPetPopupTest, WithoutAPetEntryTheCloseButtonIsOfferedAndOnlyHides) {
    // An empty Value stands for the absent pet. There is then no attack to wait for, so the button
    // is expected straight after the show, without a single frame run.
    popup()->setResult(Value(), false);
    popup()->setDirectionFrame(0);
    popup()->showWnd();
    EXPECT_TRUE(closeShown(popup()));
    EXPECT_TRUE(firstPetCalls().empty());
    ASSERT_TRUE(tap("InviteSuccessFrame/closeBtn").ok);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_FALSE(chainMap()->isVisible());
}

// The layer's queue: each record goes to the popup it names with its setters, the variant only with
// the map's two directions.
TEST_F(GotPetPopupTest, TheLayerShowsEachPendingRecordInItsPopup) {
    // Both records are queued before the first show, so the order of the two popups also shows
    // that the queue is first in, first out.
    PetSystem* pets = PetSystem::getInstance();
    pets->addGotPetEx(Value::record({{"pet", kFox}, {"isPieces", true}, {"direction", 1}}));
    pets->addGotPetEx(Value::record({{"pet", kGolem}, {"isPieces", false}, {"direction", 2}, {"variant", true},
                                     {"closeType", 2}}));
    // True while a record is still waiting; it turns false as soon as the second one has been put
    // up, not when that popup is closed.
    ASSERT_TRUE(pets->gotPetPrizeEx());
    pets->showGotPetEx();
    ASSERT_TRUE(popup()->isVisible());
    EXPECT_EQ(popup()->subordinateId, Value(kFox));
    EXPECT_TRUE(popup()->changeToSoul);
    EXPECT_EQ(popup()->directionFrame, 1);
    EXPECT_FALSE(popup()->resetFaZhen);
    popup()->hideWnd();
    // The hide above did not bring up the next record by itself here; this call takes it.
    pets->showGotPetEx();
    EXPECT_FALSE(pets->gotPetPrizeEx());
    ASSERT_TRUE(variant()->isVisible());
    EXPECT_EQ(variant()->subordinateId, Value(kGolem));
    EXPECT_EQ(variant()->directionFrame, 1) << "2 is not the variant's";
    EXPECT_EQ(variant()->closeType, 2);
}

// Three pending popups: popup, map, popup, map, popup, map, then the last direction decides between
// the recruit circle (0) and the pet main screen (1). The middle one is the variant.
TEST_F(GotPetPopupTest, ThreePendingPopupsAlternateWithTheMapUntilTheLastDirectionDecides) {
    PetSystem* pets = PetSystem::getInstance();
    // Only the third record carries this value. The first two have direction 1 and still do not
    // end at the pet screen, since another popup is pending when their map finishes.
    for (int last : {0, 1}) {
        SCOPED_TRACE(last);
        clearSent();
        pets->addGotPetEx(Value::record({{"pet", kFox}, {"isPieces", false}, {"direction", 1}}));
        pets->addGotPetEx(Value::record({{"pet", kGolem}, {"isPieces", false}, {"direction", 1}, {"variant", true}}));
        pets->addGotPetEx(Value::record({{"pet", kHawk}, {"isPieces", false}, {"direction", last}}));
        pets->showGotPetEx();
        // Looks for whichever popup is up, so the loop below need not know which record names the
        // variant.
        const auto shownPopup = [this]() -> GotPetPopup* {
            if (popup()->isVisible()) return popup();
            if (variant()->isVisible()) return variant();
            return nullptr;
        };
        // The map has finished when one of three things follows: the next popup, the circle
        // request, or the pet screen. The first two rounds of the loop end by the popup, the third
        // by one of the others.
        const auto roadEnded = [&] {
            return shownPopup() || sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP) > 0 || petScreen()->isVisible();
        };
        std::vector<std::string> seen;
        for (int i = 0; i < 3; ++i) {
            GotPetPopup* p = shownPopup();
            ASSERT_TRUE(p) << "popup " << i + 1;
            seen.push_back(p->classname() + " " + std::to_string(p->subordinateId.toInteger()));
            ASSERT_TRUE(pumpUntil([&] { return closeShown(p); }));
            ASSERT_TRUE(tap(path(p, "closeBtn")).ok);
            ASSERT_TRUE(chainMap()->isVisible());
            // The id is read from the popup just closed, which still holds it after hiding; the
            // map itself is only checked for being visible.
            seen.push_back("map " + std::to_string(p->subordinateId.toInteger()));
            ASSERT_TRUE(pumpUntil(roadEnded));
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"InviteSuccessFrame 301", "map 301", "InviteSuccessExFrame 18030",
                                                  "map 18030", "InviteSuccessFrame 18031", "map 18031"}));
        EXPECT_FALSE(pets->gotPetPrizeEx());
        if (last == 0) {
            // Sent messages were cleared at the start of the round, so a count of one also proves
            // that the first two maps asked for nothing.
            EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
            deliverServerEvent(EventDefine::PET_ENTER_HOOP, enterHoop());
            expectCircleOverHub();
        } else {
            EXPECT_TRUE(petScreen()->isVisible());
        }
        frames(10, kFrameMs);
        // The popups are not in this list because their close taps have already hidden them.
        for (BaseWnd* w : {static_cast<BaseWnd*>(chainMap()), static_cast<BaseWnd*>(circle()),
                           static_cast<BaseWnd*>(hub()), petScreen()})
            w->hideWnd();
    }
}

// The forms differ in banner and soul line, and the checks on texts and images run whether or not
// a snapshot is requested.
TEST_F(GotPetPopupTest, SnapshotsOfEachForm) {
    struct Form {
        const char* name;
        bool variant;
        bool soul;
        bool reset;
        const char* banner;
        std::string line;  // the soul line, "" for none
    };
    const std::string soul = Localize_cns("CHANGE_TO_SOUL"), reset = Localize_cns("CHANGE_TO_SUI_HUN");
    // The reset form also sets soul form, so it shows that the reset line replaces the soul line.
    for (const Form& f : {Form{"InviteSuccessFrame_pet", false, false, false, "huoDeBuXia", ""},
                          Form{"InviteSuccessFrame_soul", false, true, false, "huoDeBuXia", soul},
                          Form{"InviteSuccessFrame_reset", false, true, true, "huoDeBuXia", reset},
                          Form{"InviteSuccessExFrame_pet", true, false, false, "tiaoZhan100ci", ""}}) {
        SCOPED_TRACE(f.name);
        GotPetPopup* p = show(f.variant, kFox, f.soul, 0, f.reset);
        // 800 ms takes the popup past the 600 ms attack, so the picture is of its settled state.
        frames(8, kFrameMs);
        EXPECT_TRUE(showsTexts(p->getRootFrame(), {"Fox"}));
        EXPECT_TRUE(showsImages(p->getRootFrame(), {f.banner, "mingZiTiao", "anNiu6"}));
        EXPECT_EQ(p->elem("soulLine")->isShown(), !f.line.empty());
        if (!f.line.empty()) {
            EXPECT_TRUE(showsTexts(p->getRootFrame(), {f.line}));
        }
        snapshotIfRequested(f.name);
        // Hidden directly and not by its close button, so no map opens and the direction 0 given
        // above has no effect.
        p->hideWnd();
    }
}

}  // namespace
}  // namespace rpg::test
