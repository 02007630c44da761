#pragma once

#include "platform/canvas/Canvas.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

using Platform::Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// Distances from the four sides of a rectangle.
struct Margins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Margins All(float distance) { return {distance, distance, distance, distance}; }
    friend bool operator==(const Margins&, const Margins&) = default;
};

/// A picture with a size in world units and a pivot. It is cheap to copy, and its pixels are loaded when first drawn.
/// Everything in it is measured from its bottom left corner.
class Sprite {
public:
    /// The picture at one resolution, with its empty edges trimmed away.
    struct Version {
        /// Null while the pixels wait to be loaded: then nothing is drawn.
        std::function<TexturePtr()> texture;
        Platform::PixelRect source;
        /// The part of the sprite that the source shows.
        Rect area;

        float PixelsPerUnit() const { return static_cast<float>(source.width) / area.width; }
    };

    struct Data {
        std::string name;
        Vector2 size;
        Vector2 pivot;
        /// The edges that keep their size when the picture is sliced.
        Margins border;
        /// A polygon around what can be tapped; empty for the whole rectangle.
        std::vector<Vector2> outline;
        /// From coarse to fine.
        std::vector<Version> versions;
    };

    /// A null sprite, which draws nothing.
    Sprite() = default;
    explicit Sprite(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}
    /// Over a whole texture; `pivot` is a fraction of its size.
    static Sprite FromTexture(std::string name, TexturePtr texture, Vector2 pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = 1);

    explicit operator bool() const { return _data != nullptr; }
    const std::string& Name() const { return Get().name; }
    Vector2 Size() const { return Get().size; }
    Vector2 Pivot() const { return Get().pivot; }
    const Margins& Border() const { return Get().border; }
    /// Around its pivot.
    Rect Bounds() const { return Rect::FromMinMax(-Pivot(), Size() - Pivot()); }
    /// Around its pivot.
    std::vector<Vector2> Outline() const;

    /// The coarsest version that is sharp at that scale; null for a sprite without pixels.
    const Version* VersionFor(float pixelsPerUnit) const;

    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    const Data& Get() const;

    std::shared_ptr<const Data> _data;
};

} // namespace Engine
