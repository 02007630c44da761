#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class SpriteRenderer;
}

namespace TALMOEngine {

struct TilerSettings {
    /// The masked tiler takes its extent from its mask instead, and the beach tiler has only a length.
    int tilesX = 1;
    int tilesY = 1;
    bool reverseX = false;
    bool reverseY = false;
    /// When set, a copy is just a sprite renderer like the source's. Otherwise it is another instance of the source's
    /// template, without the tiler.
    bool doNotCopyScripts = true;
};

/// Base of the components that, at their start, repeat their object's sprite in a pattern of children.
class Tiler : public Engine::Component {
public:
    explicit Tiler(const TilerSettings& settings = {}) : _settings(settings) {}

protected:
    struct Copy {
        /// What stands in brackets behind the source's name.
        std::string label;
        /// From the source, in the world.
        Vector2 offset;
    };

    /// Between the copies of a shore or of the sea, in world units.
    static constexpr float Stride = 580;

    static Copy CopyAt(int column, int row, Vector2 offset);
    const TilerSettings& Settings() const { return _settings; }
    /// A step, turned by the reverse flags.
    Vector2 Directed(Vector2 step) const;

private:
    virtual std::vector<Copy> LayOut(Engine::SpriteRenderer& source) const = 0;

    void OnStart() final;
    Engine::Object& MakeCopy(const Engine::SpriteRenderer& source) const;

    TilerSettings _settings;
};

/// A grid of touching sprites, with the source in its first cell.
class SpriteTiler final : public Tiler {
public:
    using Tiler::Tiler;

private:
    std::vector<Copy> LayOut(Engine::SpriteRenderer& source) const override;
};

/// A grid with a copy for every character of a text that is not one of the mask characters.
class MaskedTiler final : public Tiler {
public:
    /// Where `overrideStep` is not above 0, the sprite's size serves.
    explicit MaskedTiler(std::string mask, Vector2 overrideStep = {-1, -1}, const TilerSettings& settings = {},
                         std::string maskChars = ".")
        : Tiler(settings), _mask(std::move(mask)), _maskChars(std::move(maskChars)), _overrideStep(overrideStep) {}

private:
    std::vector<Copy> LayOut(Engine::SpriteRenderer& source) const override;

    std::string _mask;
    std::string _maskChars;
    Vector2 _overrideStep;
};

/// A line that runs down the screen along an axis of the grid.
class BeachTiler final : public Tiler {
public:
    using Tiler::Tiler;

private:
    std::vector<Copy> LayOut(Engine::SpriteRenderer& source) const override;
};

/// A sheared field that lies on one side of such a line.
class WaterTiler final : public Tiler {
public:
    using Tiler::Tiler;

private:
    std::vector<Copy> LayOut(Engine::SpriteRenderer& source) const override;
};

} // namespace TALMOEngine
