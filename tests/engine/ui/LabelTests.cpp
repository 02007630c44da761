/*
 * Checks labels by what they report about their fit and by the pixels that they leave on a black
 * screen. Ink draws the scene and gives the box around whatever is not black, and the tests
 * compare such boxes, or the pixels inside them, before and after a change to the label.
 */
#include "engine/ui/graphics/Label.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

class LabelTest : public Support::InterfaceTest {
protected:
    /// Around the pixels that differ from the black background.
    Platform::PixelRect Ink() {
        // Only the upper left 500 x 300 pixels are searched, so the tests must place their labels
        // there. With nothing drawn the result is an empty rectangle.
        const Platform::Bitmap& pixels = Draw();
        std::optional<Rect> ink;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 500; ++x)
                if (const Rect pixel = Platform::PixelRect{x, y, 1, 1}.ToRect(); pixels.At(x, y) != 0xFF000000)
                    ink = ink.value_or(pixel).Union(pixel);
        return Platform::PixelRect::Nearest(ink.value_or(Rect()));
    }
};

TEST_F(LabelTest, ShrinksOnlyAsFarAsItMustAndOverflowsBelowItsMinimum) {
    const LabelStyle style{.fontSize = 30, .minFontSize = 14, .wraps = false};
    Label& label = AddBox(root, {0, 0, 150, 40}).Add<Label>("Build", style);
    EXPECT_EQ(label.FittedFontSize(), 30);

    label.SetText("Gebäude bauen");
    EXPECT_FALSE(label.Overflows());
    // The lower bound matters as much as the upper one: a label that shrank further than needed
    // would fall short of 140.
    EXPECT_THAT(label.TextBounds().width, testing::AllOf(testing::Gt(140), testing::Le(150.5f)));

    label.SetText("Alle Gebäude sofort fertigstellen");
    EXPECT_EQ(label.FittedFontSize(), 14);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(LabelTest, TheTextIsDrawnAtItsAnchor) {
    Label& label = AddBox(root, {100, 100, 300, 120}).Add<Label>("H", LabelStyle{.fontSize = 20});
    for (int i = 0; i < 9; ++i) {
        label.SetAlignment(static_cast<Anchor>(i));
        const int column = i % 3;
        const int row = i / 3;
        const Vector2 center = Ink().ToRect().Center();
        // The box is centred on (250, 160). For i = 5, column 2 and row 1 give 107 + 286 = 393 and
        // 112.5 + 47.5 = 160, the middle of the right side.
        EXPECT_NEAR(center.x, 107 + column * 143, 2) << i;
        EXPECT_NEAR(center.y, 112.5 + row * 47.5, 1.5) << i;
    }
}

TEST_F(LabelTest, HiddenLettersKeepTheirPlaceAndLeaveNoOutline) {
    const LabelStyle style{.fontSize = 30, .effects = {Color::FromRgb(0xFF0000), 2, Color::White, {0, -2}}};
    Label& label = AddBox(root, {100, 100, 300, 100}).Add<Label>("HHHH", style);
    const Platform::PixelRect whole = Ink();
    label.SetText("HH<color=#00000000>HH</color>");
    EXPECT_EQ(Ink().x, whole.x);
    // An outline or shadow left around the two hidden letters would make the ink wider than half.
    EXPECT_NEAR(Ink().width, whole.width / 2.0, 2);
}

TEST_F(LabelTest, TheTextIsNeverResampledWhereverItStands) {
    Object& box = AddBox(root, {0, 0, 300, 100});
    box.Add<Label>("Sharp", LabelStyle{.fontSize = 22, .alignment = Anchor::UpperLeft});
    for (const Platform::PixelSize size : {Platform::PixelSize{1280, 720}, {1366, 768}, {1920, 1080}}) {
        window.size = size;
        Step(2);
        const Platform::Bitmap expected = Draw().Crop(Ink());
        for (int step = 1; step < 24; ++step) {
            // Moves right and down by a sixth of a unit each time. At 1920 x 1080 that is a
            // quarter of a pixel, so the pixels stay identical only if the text is drawn at whole
            // pixels.
            RectOf(box).SetAnchoredPosition(Vector2(1, -1) * static_cast<float>(step) / 6);
            const Platform::PixelRect ink = Ink();
            ASSERT_TRUE(Draw().Crop(ink) == expected) << size.width << ", " << step;
        }
    }
}

} // namespace
