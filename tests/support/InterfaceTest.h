#pragma once

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace Support {

/// A test with an empty screen canvas, on which a unit is a pixel at the default size.
class InterfaceTest : public EngineTest {
protected:
    explicit InterfaceTest(const EngineOptions& options = {}) : EngineTest(options) { root.Add<Engine::UI::Canvas>(); }

    /// A new child at `area`, which counts from its parent's top left corner, downwards.
    static Engine::Object& AddBox(Engine::Object& parent, const Rect& area, std::string name = "Box") {
        Engine::Object& box = Engine::UI::AddRect(parent, std::move(name));
        Engine::UI::RectOf(box).Pin(Engine::UI::Anchor::UpperLeft, area.Size(), {area.x, -area.y});
        return box;
    }

    /// In the window's pixels, to a hundredth.
    static Rect AreaOf(Engine::Object& object) {
        const Affine toWindow = Engine::Screen::Flip() * object.GetInParents<Engine::UI::Canvas>()->ToScreen();
        const Rect area = toWindow.MapBounds(Engine::UI::RectOf(object).WorldRect());
        const auto round = [](float value) { return std::round(value * 100) / 100; };
        return {round(area.x), round(area.y), round(area.width), round(area.height)};
    }

    void TapOn(Engine::Object& object) { Tap(AreaOf(object).Center()); }

    /// As 0xRRGGBB.
    std::uint32_t ColorAt(Vector2 pixel) {
        return Draw().At(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y)) & 0xFFFFFF;
    }

    /// Leaves a picture in the build folder's `screenshots`, for people to look at.
    void KeepScreenshot(std::string_view name) {
        const Platform::Path folder = files.ContentFolder().parent_path().parent_path() / "screenshots";
        files.CreateFolder(folder);
        SaveScreenshot(folder / fmt::format("{}-{}x{}.png", name, window.size.width, window.size.height));
    }

    Engine::Object& root = Engine::Object::Create("Canvas");
};

} // namespace Support

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}
