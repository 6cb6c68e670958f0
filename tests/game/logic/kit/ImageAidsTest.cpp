#include <gtest/gtest.h>

#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/KitFixture.h"

namespace rpg::test {
namespace {

class ImageAidsTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        ui().images().registerImage("d_1", "d.png", 0, 0, 10, 20);
        ui().images().registerImage("d_2", "d.png", 10, 0, 12, 20);
        ui().images().registerImage("d_-", "d.png", 22, 0, 8, 24);
        ui().images().registerImage("bar", "b.png", 5, 6, 200, 10);
        ui().images().registerImage("bg", "b.png", 0, 0, 220, 30);
        box = child(frame("F", 0, 0, 300, 100), ui::ControlType::ImageBox, "box", 0, 0, 100, 40);
    }
    std::vector<ui::Rect> areas() const {
        std::vector<ui::Rect> out;
        for (const auto& d : box->draws()) out.push_back(d->area(box->width(), box->height()));
        return out;
    }
    ui::Control* box = nullptr;
};

TEST_F(ImageAidsTest, NumbersAreDrawnOneImagePerCharacter) {
    box->addDraw(ui::DrawOp{});
    auto [w, h] = ui_util::DrawImageBoxNumberString(box, "d_", Value(-212));
    EXPECT_FLOAT_EQ(w, 8 + 12 + 10 + 12);
    EXPECT_FLOAT_EQ(h, 24);
    ASSERT_EQ(box->draws().size(), 4u);  // in place of what the box drew before
    EXPECT_EQ(box->draws()[0]->image, "d_-");
    EXPECT_EQ(box->draws()[1]->image, "d_2");
    EXPECT_EQ(areas()[2], ui::Rect::xywh(20, 0, 10, 20));
    // A character without an image is left out; a text is drawn as it stands.
    auto [w2, h2] = ui_util::DrawImageBoxNumberString(box, "d_", Value("+21"));
    EXPECT_FLOAT_EQ(w2, 22);
    EXPECT_FLOAT_EQ(h2, 20);
    EXPECT_EQ(ui_util::DrawImageBoxNumberString(nullptr, "d_", Value(1)), (std::pair<float, float>{0, 0}));
    // The kit ships digit images for the prefixes the windows use.
    EXPECT_GT(ui_util::DrawImageBoxNumberString(box, "num2_", Value(120)).first, 0);
}

TEST_F(ImageAidsTest, BarsAreComposedOffScreenAndSetOnABox) {
    auto image = image_set::createImageWithName("bg");
    EXPECT_FLOAT_EQ(image->width(), 220);
    image_set::beginDraw(image);
    image_set::drawImage("bg", 0, 0);
    image_set::drawImageProgress("bar", 0.25, 10, 10);
    image_set::drawImageProgress("bar", 1.1, 10, 20);  // more than full draws it whole
    image_set::drawImageProgress("bar", 0, 10, 20);    // nothing at all
    image_set::drawImageVProgress("bar", 0.5, 0, 0);   // the bottom half, standing where the whole would
    image_set::endDraw();
    image_set::drawImage("bg", 0, 0);  // outside a bracket: dropped
    ASSERT_EQ(image->pieces().size(), 4u);
    EXPECT_EQ(image->pieces()[0].image, "bg");
    EXPECT_EQ(image->pieces()[1].area, ui::Rect::xywh(10, 10, 50, 10));
    EXPECT_EQ(image->pieces()[2].image, "bar");
    EXPECT_EQ(image->pieces()[3].area, ui::Rect::xywh(0, 5, 200, 5));
    // The parts are images of their own, cut from the same picture.
    const ui::ImageInfo* left = ui().images().find(image->pieces()[1].image);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->file, "b.png");
    EXPECT_FLOAT_EQ(left->x, 5);
    EXPECT_FLOAT_EQ(left->w, 50);
    const ui::ImageInfo* bottom = ui().images().find(image->pieces()[3].image);
    EXPECT_FLOAT_EQ(bottom->y, 11);

    image_set::setBoxImage(box, *image, 164, -47);
    ASSERT_EQ(box->draws().size(), 4u);
    EXPECT_EQ(areas()[1], ui::Rect::xywh(174, -37, 50, 10));

    EXPECT_TRUE(image_set::preLoadImage("bg"));
    EXPECT_EQ(image_set::getImageSize("bar"), (std::pair<float, float>{200, 10}));
    EXPECT_FALSE(log().contains(engine::LogLevel::Error, ""));
    EXPECT_FLOAT_EQ(image_set::createImageWithName("nothing")->width(), 0);
    EXPECT_TRUE(logged("image_set.createImageWithName unknown image nothing"));
}

}  // namespace
}  // namespace rpg::test
