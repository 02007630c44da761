/*
 * Builds one scene with world sprites, particles, texts, images, controls and a list, works it
 * with taps, drags and typing, and then checks both the state of the controls and single pixels of
 * the picture. The constructor builds all parts and lets half a second pass, so that layout has
 * run and particles are in the air before the test starts. Everything is written in units and
 * turned into pixels by At, which lets the same numbers serve each window size. The coordinates in
 * the test depend on the areas in the Build methods, so they have to be changed together.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ParticleImage.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineGroup.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

constexpr std::uint32_t Sea = 0x2E7FB8, Cream = 0xFFF4DC, Red = 0xE04040, Green = 0x40B040, Gold = 0xFFC020;
constexpr Color Ink = Color::FromRgb(0x5A4029);

/// A white square of 64 units with round corners, at four pixels to the unit.
Sprite Rounded(float radius, float border) {
    Platform::Bitmap pixels({256, 256});
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // How far a pixel reaches into the rounded zone along one axis, or 0 on the straight
            // part. With a radius of 16 units, or 64 pixels, pixel 0 gives 127.5 - 128 + 64 = 63.5
            // and pixel 128 gives 0.
            const auto beyond = [&](int at) { return std::max(std::abs(at - 127.5f) - 128 + radius * 4, 0.0f); };
            // Falls from 1 to 0 over one pixel at the rim, which smooths it. For a radius of 16,
            // the middle of an edge gives 64 - 63.5 + 0.5 = 1, while the outermost corner pixel
            // gives 64 - 89.8 + 0.5, which is clamped to 0.
            const float coverage = radius * 4 - Vector2(beyond(x), beyond(y)).Length() + 0.5f;
            pixels.At(x, y) = Platform::ToPixel(Color::White.WithAlpha(Math::Clamp01(coverage)));
        }
    }
    const auto texture = std::make_shared<const Texture>(std::move(pixels));
    // The texture is asked for again whenever it is drawn, so each call hands out a copy.
    // NOLINTNEXTLINE(performance-no-automatic-move)
    const Sprite::Version version{[texture] { return texture; }, {0, 0, 256, 256}, {0, 0, 64, 64}};
    // A border as wide as the radius keeps the corners in shape when the sprite is stretched over
    // a panel.
    return Sprite({.size = {64, 64}, .pivot = {32, 32}, .border = Margins::All(border), .versions = {version}});
}

/// One scene with everything that the engine draws. Areas are in the units of a 1280 x 720 screen.
class Showcase : public Support::InterfaceTest, public testing::WithParamInterface<int> {
protected:
    // The sprites are members and thus ready before this body runs, which the Build methods rely
    // on.
    Showcase() : InterfaceTest({.size = {1280 * GetParam(), 720 * GetParam()}}) {
        BuildWorld();
        BuildTexts();
        BuildImages();
        BuildControls();
        BuildList();
        Wait(0.5);
    }

    // Input and pixel colours are in window pixels, so each position in units has to pass through
    // here.
    Vector2 At(float x, float y) const { return Vector2(x, y) * static_cast<float>(GetParam()); }

    Object& AddPanel(Object& parent, const Rect& area, std::uint32_t color) {
        Object& panel = AddBox(parent, area);
        panel.Add<Image>(plate, Color::FromRgb(color));
        return panel;
    }

    void BuildWorld() {
        // Seeing 360 units above and below its centre, the camera shows one world unit as one
        // screen unit. World (x, y) thus appears at (640 + x, 360 - y).
        Object::Create("Camera").Add<Camera>(360, Color::FromRgb(Sea));
        // Scaled by two, a disc is 128 units wide while its neighbours are 60 apart, so they
        // overlap. Red covers 56 to 184, green 116 to 244 and gold 176 to 304 on the screen, and
        // the test probes the overlaps at 150 and 210.
        const auto addDisc = [this](Vector3 position, int order, std::uint32_t color) {
            Object& object = Object::Create("Disc");
            object.SetPosition(position);
            object.SetLocalScale({2, 2});
            object.Add<SpriteRenderer>(disc, order).SetTint(Color::FromRgb(color));
        };
        // Made front to back: by order first, then by depth.
        addDisc({-400, -240, 9}, 1, Gold);
        addDisc({-460, -240, 0}, 0, Green);
        addDisc({-520, -240, 5}, 0, Red);

        Object& fountain = Object::Create("Fountain");
        fountain.SetPosition({-220, -320});
        fountain.Add<ParticleRenderer>(fountain.Add<ParticleSystem>(Sparks()));
    }

    // Shared by the fountain in the world and the one in the interface. The fastest sparks rise up
    // to 260² / (2 * 200) = 169 units, which is higher than the clipped window of 64 units in
    // BuildImages.
    ParticleSettings Sparks() const {
        return {.sprite = disc,
                .colors = {Color::FromRgb(Gold)},
                .loops = true,
                .rate = 60,
                .direction = {60, 120},
                .speed = {150, 260},
                .size = {6, 16},
                .gravity = {0, -200}};
    }

    void BuildTexts() {
        // The height of 0 is only a start, since the fitter below sets it from the wrapped texts.
        Object& panel = AddPanel(root, {20, 20, 440, 0}, Cream);
        auto& column = panel.Add<LineGroup>(Axis::Y, 10);
        column.SetPadding(Margins::All(20));
        column.SetForcesExpand(Axis::X, true);
        panel.Add<SizeFitter>(false, true);
        const TextEffects dressed{Color::FromRgb(0x352C4E), 3, Color::Black.WithAlpha(0.4f), {0, -3}};
        AddRect(panel, "Title").Add<Label>("Größe 123 · 城市 · مدينة", LabelStyle{.fontSize = 32, .effects = dressed});
        const auto addText = [&](std::string text, Anchor alignment) {
            AddRect(panel, "Text").Add<Label>(std::move(text), LabelStyle{.alignment = alignment}, Ink);
        };
        addText("Build a sunny town by the sea, and earn <color=#2B9BF0>1,250 gold</color> for every harbour that "
                "you open. ¿Qué tal, señor?",
                Anchor::UpperLeft);
        addText("ابنِ مدينة مشمسة على البحر واربح <color=#2B9BF0>1,250 ذهبية</color> عن كل ميناء (جديد) تفتحه في "
                "جزيرة Calvoria اليوم!",
                Anchor::UpperRight);
        addText("在海边建造一座阳光明媚的小镇，每开放一个港口即可获得<color=#2B9BF0>1,250金币</"
                "color>。欢迎来到你的新城市！",
                Anchor::UpperLeft);
    }

    void BuildImages() {
        Object& panel = AddPanel(root, {480, 20, 420, 200}, Cream);
        // Runs through the fill methods by number, with images 78 units apart. The test probes
        // methods 0, 2 and 4, so their order in the enumeration matters. At 0.7, the first image
        // is filled for 44.8 of its 64 units, from 500 to 544.8.
        for (int method = 0; method < 5; ++method) {
            auto& image = AddBox(panel, {20 + 78.0f * method, 20, 64, 64}).Add<Image>(disc, Color::FromRgb(Green));
            image.SetFillMethod(static_cast<Image::FillMethod>(method));
            image.SetFillAmount(0.7f);
        }
        AddBox(panel, {20, 110, 64, 64}).Add<Image>(disc, Color::FromRgb(Red)).SetGreyscale(true);
        Object& faded = AddPanel(panel, {98, 110, 100, 64}, 0x000000);
        // Black at half strength over a red channel of 0xFF leaves about 0x7F, which the test
        // reads beside the text.
        faded.Add<CanvasGroup>(0.5f);
        AddRect(faded, "Text").Add<Label>("Half");
        Object& turned = AddPanel(panel, {216, 130, 80, 44}, Red);
        turned.SetLocalRotation(20);
        AddRect(turned, "Text").Add<Label>("Sale");
        Object& window = AddPanel(panel, {320, 110, 80, 64}, 0x352C4E);
        window.Add<Clip>();
        // The source sits in the middle of the window's lower edge, at (840, 194) on the screen,
        // so that its sparks rise through the window and would leave it at the top without the
        // clip.
        Object& sparks = AddBox(window, {40, 64, 0, 0});
        sparks.Add<ParticleImage>(sparks.Add<ParticleSystem>(Sparks()));
    }

    void BuildControls() {
        Object& panel = AddPanel(root, {480, 240, 420, 260}, Cream);
        Object& button = AddPanel(panel, {20, 20, 180, 60}, Green);
        button.Add<Button>([this] { ++taps; });
        AddBox(button, {10, 0, 160, 60})
            .Add<Label>("Shrinks to fit in", LabelStyle{.fontSize = 30, .minFontSize = 10, .wraps = false});

        // On the screen the track runs from 520 to 860.
        Object& track = AddPanel(panel, {40, 120, 340, 20}, 0x352C4E);
        Object& fill = AddRect(track, "Fill");
        fill.Add<Image>(plate, Color::FromRgb(Gold));
        Object& knob = AddRect(track, "Knob");
        RectOf(knob).SetSizeDelta({44, 24});
        knob.Add<Image>(disc, Color::FromRgb(Red));
        slider = track.Add<Slider>(RectOf(fill), RectOf(knob));

        Object& box = AddPanel(panel, {20, 180, 380, 56}, 0xFFFFFF);
        Object& line = AddRect(box, "Line");
        RectOf(line).Fill({.left = 14, .right = 14});
        // Keeps long input inside the margins of the box.
        line.Add<Clip>();
        Label& typed = AddRect(line, "Text").Add<Label>("", LabelStyle{.alignment = Anchor::MiddleLeft}, Ink);
        field = box.Add<TextField>(typed, nullptr);
    }

    void BuildList() {
        Object& panel = AddPanel(root, {920, 20, 340, 480}, Cream);
        Object& viewport = AddBox(panel, {20, 20, 280, 440});
        viewport.Add<Clip>();
        Object& content = AddBox(viewport, {0, 0, 280, 0});
        content.Add<LineGroup>(Axis::Y, 10);
        content.Add<SizeFitter>(false, true);
        for (int i = 0; i < 20; ++i) {
            // The area can stay empty because the column places the row and the LayoutElement
            // gives its size.
            Object& row = AddPanel(content, {}, i % 2 == 0 ? Green : Sea);
            row.Add<LayoutElement>(Vector2(280, 70));
            // The index is captured by value, since the loop variable is gone by the time a row is
            // tapped.
            row.Add<Button>([this, i] { chosenRows.push_back(i); });
            AddRect(row, "Text").Add<Label>(fmt::format("Row {}", i));
        }
        Object& track = AddPanel(panel, {310, 20, 14, 440}, 0xDCC08C);
        Object& thumb = AddRect(track, "Thumb");
        thumb.Add<Image>(plate, Ink);
        // Twenty rows of 70 with gaps of 10 make 1590 units in a viewport of 440, so the list can
        // scroll by 1150.
        viewport.Add<ScrollView>(RectOf(content), Axis::Y)
            .SetBar(track.Add<Slider>(nullptr, RectOf(thumb), Slider::Direction::BottomToTop));
    }

    const Sprite plate = Rounded(16, 16);
    const Sprite disc = Rounded(32, 0);
    Handle<Slider> slider;
    Handle<TextField> field;
    int taps = 0;
    std::vector<int> chosenRows;
};

TEST_P(Showcase, AnswersTapsAndDragsAndDrawsEverythingInItsPlace) {
    Tap(At(590, 290));
    // Ends at (775 - 520) / 340 = 0.75 of the track.
    Drag(At(520, 370), At(775, 370));
    // Has to come before the tap on a row. The list moves up by about 210, so the tap at 100,
    // which is 60 below the viewport's top, meets the content at about 270, and row 3 covers 240
    // to 310.
    Drag(At(1080, 460), At(1080, 250));
    Tap(At(1080, 100));
    // Gives the text field the focus, without which the typing would not reach it.
    Tap(At(700, 450));
    Type("Hello, 世界 مرحبا");
    KeepScreenshot("showcase");

    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(slider->Value(), 0.75f, 0.001f);
    EXPECT_THAT(chosenRows, testing::ElementsAre(3));
    EXPECT_EQ(field->Text(), "Hello, 世界 مرحبا");
    // Covers all labels under the root, including the one that has to shrink to fit its button.
    for (const Label* label : root.GetAllInChildren<Label>())
        EXPECT_FALSE(label->Overflows()) << label->Text();

    // The corner and edge probes show that the panel is sliced: the point at 500 is 20 units from
    // the left and past the border of 16, while plain stretching would draw the curve much wider.
    // The last probe lies in the list's margin above the viewport, where row 2 would show if it
    // were not clipped.
    const struct {
        const char* what;
        float x, y;
        std::uint32_t color;
    } probes[] = {
        {"the nearer sprite", 150, 600, Green},     {"the higher order", 210, 600, Gold},
        {"a sliced corner", 481, 21, Sea},          {"a sliced edge", 500, 21, Cream},
        {"filled from the left", 510, 72, Green},   {"left empty on the right", 556, 72, Cream},
        {"filled from the bottom", 688, 98, Green}, {"left empty at the top", 688, 46, Cream},
        {"filled clockwise", 854, 52, Green},       {"left empty before noon", 834, 52, Cream},
        {"the slider's fill", 600, 370, Gold},      {"a row that is clipped away", 1080, 30, Cream},
    };
    for (const auto& probe : probes)
        EXPECT_EQ(ColorAt(At(probe.x, probe.y)), probe.color) << probe.what;
    const std::uint32_t grey = ColorAt(At(532, 162));
    // Repeats the lowest channel three times, so this holds only if red, green and blue are equal.
    EXPECT_EQ(grey, (grey & 0xFF) * 0x010101);
    EXPECT_NEAR(ColorAt(At(590, 140)) >> 16, 0x7F, 1);

    // Counts only opaque pixels of exactly this gold, so the blended rims of sparks do not matter
    // and one full pixel is enough.
    const auto showsGold = [this](const Rect& area) {
        const auto pixels =
            Platform::PixelRect::Nearest(Rect::FromMinMax(At(area.x, area.y), At(area.XMax(), area.YMax())));
        const Platform::Bitmap part = Draw().Crop(pixels);
        return std::ranges::count(part.Pixels(), 0xFF000000 | Gold) > 0;
    };
    EXPECT_TRUE(showsGold({380, 560, 80, 120}));
    EXPECT_TRUE(showsGold({800, 130, 80, 64}));
    // The area right above the clipped window, which the sparks would reach if the clip let them
    // out.
    EXPECT_FALSE(showsGold({780, 20, 120, 110}));
}

// Runs at 1280 x 720 and at 2560 x 1440.
INSTANTIATE_TEST_SUITE_P(AtScale, Showcase, testing::Values(1, 2));

} // namespace
