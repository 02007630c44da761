/*
 * Helpers that put together the simple parts of a loader screen: a root canvas, a covering
 * backdrop, a pinned picture and a progress bar. AddCanvas comes first, since the others hang
 * their objects under the one it returns or under a child of it. Sprites are looked up by path at
 * the moment of the call.
 */
#include "app/scenes/Scenery.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"

namespace App {

using namespace Engine;
using namespace Engine::UI;

namespace {

/// Scales a sprite up until it covers the rectangle, and lets the rest hang over the edges.
class CoveringPicture final : public Graphic {
public:
    explicit CoveringPicture(Sprite sprite) : _sprite(std::move(sprite)) {}

    void Paint(DrawList& list, const Brush& brush) override {
        const Rect rect = Transform().LocalRect();
        // The larger ratio wins, so no side is left bare: an 800 by 600 sprite in a 1600 by 900
        // rectangle has ratios 2 and 1.5, is drawn at 1600 by 1200, and hangs 150 over the top and
        // the bottom.
        const float scale = std::max(rect.width / _sprite.Size().x, rect.height / _sprite.Size().y);
        list.AddSprite(_sprite, Rect::FromCenter(rect.Center(), _sprite.Size() * scale), brush);
    }

private:
    Sprite _sprite;
};

} // namespace

Object& AddCanvas(Scene& scene, std::string name, int sortingOrder) {
    Object& canvas = scene.AddObject(std::move(name));
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>(Space::Screen, sortingOrder);
    return canvas;
}

void AddBackdrop(Object& canvas, std::string_view sprite) {
    AddRect(canvas, "Backdrop").Add<CoveringPicture>(Resources::GetSprite(sprite));
}

Image& AddPicture(Object& parent, std::string_view sprite, Anchor anchor, Vector2 offset) {
    // The object is named after the last part of the path: "brand/logo" gives "logo". Without a
    // slash, rfind gives npos, adding one wraps to zero, and the whole path is the name.
    auto& image =
        AddRect(parent, std::string(sprite.substr(sprite.rfind('/') + 1))).Add<Image>(Resources::GetSprite(sprite));
    image.Transform().Pin(anchor, image.GetSprite().Size(), offset);
    return image;
}

Slider& AddProgressBar(Object& canvas) {
    Object& bar = AddRect(canvas, "Progress");
    bar.Add<Image>(Resources::GetSprite("ui/bar_track")).Transform().Pin(Anchor::LowerCenter, {440, 26}, {0, 56});
    Object& track = AddRect(bar, "Track");
    // Three units on each side leave 434 by 20 of the 440 by 26 bar for the fill.
    RectOf(track).Fill(Margins::All(3));
    auto& slider =
        bar.Add<Slider>(AddRect(track, "Fill").Add<Image>(Resources::GetSprite("ui/bar_gold")).Transform(), nullptr);
    // The bar shows progress and takes no input from the player.
    slider.SetInteractable(false);
    return slider;
}

} // namespace App
