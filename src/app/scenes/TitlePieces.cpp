/*
 * Shared pieces of the title and loader screens, written as kit nodes that a scene builder
 * combines. Backdrop and LoadingBar only describe a node; AddTitleScreen turns such descriptions
 * into objects.
 */
#include "app/scenes/TitlePieces.h"

#include "engine/ui/graphics/Image.h"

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
        // Taking the larger ratio leaves no gap: a 500 by 250 sprite in a square of 1000 has
        // ratios 2 and 4, and is drawn at 2000 by 1000.
        const float scale = std::max(rect.width / _sprite.Size().x, rect.height / _sprite.Size().y);
        list.AddSprite(_sprite, Rect::FromCenter(rect.Center(), _sprite.Size() * scale), brush);
    }

private:
    Sprite _sprite;
};

} // namespace

Object& AddTitleScreen(Scene& scene, std::string name, int sortingOrder, const Kit::Node& backdrop,
                       const Kit::Node& content) {
    Object& canvas = scene.AddObject(std::move(name));
    // Goes straight under the root, not into what ScreenCanvas returns, so the safe area does not
    // shrink it.
    backdrop.AddTo(canvas);
    content.AddTo(Kit::ScreenCanvas(canvas, sortingOrder));
    return canvas;
}

Kit::Node Backdrop(Kit::Art art) {
    return Kit::Node("Backdrop").Add<CoveringPicture>(std::move(art.sprite));
}

Kit::Node LoadingBar() {
    return Kit::SliderBar(Kit::Tone::Gold).Named("Progress").Width(440);
}

} // namespace App
