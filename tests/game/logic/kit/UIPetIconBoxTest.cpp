/*
 * Exercises UIPetIconBox, a picture box that shows a head, a frame around it, a level, a caption
 * and a check mark. createIconImageBox() builds the parts under the window and enters them in the
 * shared ElemList, under names that begin with the box's own. setPetIcon() and emptyIcon() then
 * switch between a filled and an empty box, and the tests read the result from the parts
 * themselves. Delete has to take the parts out of both the window and the list.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTest.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

class UIPetIconBoxTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ui::UiSystem& ui = ui::UiSystem::get();
        window = ui.createFrame("EmbattleFrame", nullptr);
        window->setSize(640, 960);
        // The last argument makes the box clickable, which gives it the extra "_btn" part.
        box = UIPetIconBox::New(window, "pet_icon_1", ui::Rect::xywh(20, 30, 100, 100), true);
        box->createIconImageBox(window, elems);
    }
    void TearDown() override {
        if (box) Delete(box);
        GameTest::TearDown();
    }
    // The images the picture draws, in order (head first, frame on top).
    std::vector<std::string> drawn() const {
        std::vector<std::string> names;
        for (const auto& op : elems["pet_icon_1imageBox"]->draws()) names.push_back(op->image);
        return names;
    }
    // A hidden label counts as no level, whatever title it still holds.
    std::string level() const {
        ui::Control* lv = elems["pet_icon_1_level"];
        return lv->isVisible() ? lv->title() : "";
    }

    ui::Control* window = nullptr;
    UIPetIconBox* box = nullptr;
    ElemList elems;
};

TEST_F(UIPetIconBoxTest, EachKindShowsItsHeadFrameAndLevel) {
    for (const char* part : {"pet_icon_1", "pet_icon_1imageBox", "pet_icon_1_level", "pet_icon_1_caption",
                             "pet_icon_1_checked", "pet_icon_1_btn"})
        EXPECT_TRUE(elems.contains(part)) << part;
    EXPECT_FLOAT_EQ(box->box()->x(), 20);
    // An empty box still draws its frame image, with no head under it.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"kuang02"}));  // made empty

    struct Case {
        std::function<void()> set;
        std::vector<std::string> images;
        std::string level;
    };
    // The setters are stored as functions and run in the loop below, each on a box that was
    // emptied just before. A level shows only where one is given: 301 with 12 reads Lv.12, and
    // without it the label stays hidden.
    const Case cases[] = {
        {[this] { box->setPetIcon(301, PetIconType::PET, 12); }, {"pet_301", "kuang_2"}, "Lv.12"},
        {[this] { box->setPetIcon(301, PetIconType::PET); }, {"pet_301", "kuang_2"}, ""},
        {[this] { box->setPetIcon(9001, PetIconType::MONSTER); }, {"monster_9001", "kuang02"}, ""},
        {[this] { box->setPetIcon({18001, 55}, PetIconType::PLAYER); }, {"pet_3001", "kuang_4"}, "Lv.55"},
        // A player with no look shows the default look.
        {[this] { box->setPetIcon({0, 7}, PetIconType::PLAYER); }, {"pet_3000", "kuang_1"}, "Lv.7"},
        // The champion kind with nothing known is the hero: his look (none in the sample) and level.
        {[this] { box->setPetIcon({0, 0}, PetIconType::CHAMPION_PLAYER); }, {"pet_3000", "kuang_1"}, "Lv.30"},
    };
    for (const Case& c : cases) {
        // Emptying with a caption between the cases removes the last head and level. It also puts
        // up a caption, which the next setPetIcon() has to hide again.
        box->emptyIcon("x");
        c.set();
        EXPECT_EQ(drawn(), c.images) << c.images[0];
        EXPECT_EQ(level(), c.level) << c.images[0];
        EXPECT_FALSE(elems["pet_icon_1_caption"]->isVisible());
    }
}

TEST_F(UIPetIconBoxTest, EmptyCaptionsCheckMarksAndMissingPets) {
    // The box gets a head, a level and a check mark first, so that emptyIcon() has all three to
    // clear.
    box->setPetIcon(301, PetIconType::PET, 3);
    box->setIconChecked(true);
    EXPECT_TRUE(elems["pet_icon_1_checked"]->isVisible());
    box->emptyIcon(4);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"kuang02"}));
    EXPECT_EQ(elems["pet_icon_1_caption"]->title(), "4");
    EXPECT_TRUE(elems["pet_icon_1_caption"]->isVisible());
    EXPECT_EQ(level(), "");
    EXPECT_FALSE(box->isIconChecked());
    // Without an argument the caption of 4 from the call before must not stay up.
    box->emptyIcon();
    EXPECT_FALSE(elems["pet_icon_1_caption"]->isVisible());

    // An entry the pet table does not hold leaves the box empty, with an error line.
    expectErrorLine("UIPetIconBox.setPetIcon pet_icon_1 PetConfig has no entry 999");
    // A known pet goes in first. The bare frame at the end then shows that the failed call removed
    // the old head and did not just leave an empty box as it was.
    box->setPetIcon(301, PetIconType::PET);
    box->setPetIcon(999, PetIconType::PET);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"kuang02"}));
}

TEST_F(UIPetIconBoxTest, AClickableBoxTakesTapsOnItsButtonAnOtherLetsThemThrough) {
    int taps = 0;
    elems["pet_icon_1_btn"]->subscribeEvent(ui::UiEvent::Click, [&taps](const Value&) { ++taps; });
    box->setPetIcon(301, PetIconType::PET);
    EXPECT_TRUE(ui::testing::tap(elems["pet_icon_1_btn"]));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(elems["pet_icon_1_btn"]->draws().empty());  // the button draws nothing over the head

    // This button takes the same rectangle as the enemy box that is added after it, so a tap on it
    // has to get through the box.
    ui::Control* under = ui::UiSystem::get().createControl(ui::ControlType::Button, "under");
    under->setPos(200, 30);
    under->setSize(100, 100);
    window->addChild(under);
    // With no clickable argument the box has no button part and must not catch taps.
    auto* enemy = UIPetIconBox::New(window, "enemy_1", ui::Rect::xywh(200, 30, 100, 100));
    enemy->createIconImageBox(window, elems);
    enemy->setPetIcon(9001, PetIconType::MONSTER);
    EXPECT_FALSE(elems.contains("enemy_1_btn"));
    EXPECT_EQ(ui::testing::tapProblem(under), "");

    // A frame is run after the delete before the names are looked up again.
    Delete(enemy);
    frames(1, 10);
    EXPECT_FALSE(elems.contains("enemy_1"));
    EXPECT_EQ(window->findChild("enemy_1"), nullptr);
}

TEST_F(UIPetIconBoxTest, DeleteLeavesNoControlBehind) {
    box->setPetIcon(301, PetIconType::PET, 12);
    box->setIconChecked(true);
    // The names are copied now because the delete takes them out of the list.
    const std::vector<std::string> parts = elems.names();
    // Stops the test if a part is missing, since the loop below checks only the names collected
    // here.
    ASSERT_EQ(parts.size(), 6u);
    Delete(box);
    // Cleared so that TearDown does not delete the box a second time.
    box = nullptr;
    frames(1, 10);
    for (const std::string& part : parts) {
        EXPECT_FALSE(elems.contains(part)) << part;
        EXPECT_EQ(window->findDescendant(part), nullptr) << part;
    }
    // Also catches a control that was put in the window but never entered in the list.
    EXPECT_TRUE(window->children().empty());
}

}  // namespace
}  // namespace rpg::test
