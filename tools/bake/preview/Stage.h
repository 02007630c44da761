#pragma once

#include "bake/core/Surface.h"
#include "bake/pipeline/Bundle.h"
#include "base/geometry/Rect.h"

namespace Bake::Preview {

/// Draws baked sprites into a picture of part of the world, roughly as the game would.
class Stage {
public:
    /// `view` is in world coordinates; `zoom` is in pixels to the world unit.
    Stage(const Bundle& bundle, std::filesystem::path output, Rect view, float zoom);

    Vector2 SizeOf(const std::string& sprite) const;
    /// With its pivot at `position`; a negative x scale mirrors it. Throws if there is no such sprite.
    void Draw(const std::string& sprite, Vector2 position, Vector2 scale = {1, 1});
    std::string ToPng() const { return _picture.ToPng(); }

private:
    const SpriteEntry& Find(const std::string& sprite) const;

    const Bundle& _bundle;
    std::filesystem::path _output;
    Rect _view;
    float _zoom;
    Surface _picture;
    std::map<std::string, const SpriteEntry*> _sprites;
    std::map<int, Image> _pages;
};

} // namespace Bake::Preview
