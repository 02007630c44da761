/*
 * Repeats an object's sprite as children set at computed offsets. At the start the base class
 * checks the settings and the sprite, asks the subclass's LayOut for labelled offsets, and makes
 * one child for each. The source stands for the cell at column 0, row 0, so the sprite, beach and
 * water layouts leave that cell out.
 */
#include "game/world/terrain/Tilers.h"

#include "base/Errors.h"
#include "base/text/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace TALMOEngine {

using Engine::Object;
using Engine::SpriteRenderer;

namespace {

Vector2 Times(int column, int row) {
    return {static_cast<float>(column), static_cast<float>(row)};
}

} // namespace

void Tiler::OnStart() {
    if (_settings.tilesX < 1 || _settings.tilesY < 1)
        throw ArgumentError(
            fmt::format("Number of tiles must be at least 1 ({})", _settings.tilesX < 1 ? "tilesX" : "tilesY"));
    auto* source = Owner().Get<SpriteRenderer>();
    if (!source || !source->GetSprite())
        throw InvalidOperationError(
            fmt::format("The tiler on '{}' has no {}.", Owner().Path(), source ? "sprite" : "sprite renderer"));

    for (const auto& [label, offset] : LayOut(*source)) {
        Object& copy = MakeCopy(*source);
        copy.SetName(fmt::format("{} ({})", Owner().Name(), label));
        // The copy is a child and takes on the owner's scale already; a scale of its own from the
        // template would come on top of that.
        copy.SetLocalScale({1, 1});
        copy.SetPosition(Owner().Position() + offset);
    }
}

Object& Tiler::MakeCopy(const SpriteRenderer& source) const {
    // A copy that kept its tiler would lay out further copies at its own start. An object without
    // a template gets plain sprite copies, whatever the flag says.
    if (const Engine::Template original = Owner().Source(); original && !_settings.doNotCopyScripts)
        return original.Instantiate(&Owner(), [](Object& copy) { copy.Require<Tiler>().Destroy(); });

    Object& copy = Owner().AddChild({});
    auto& renderer = copy.Add<SpriteRenderer>(source.GetSprite(), source.SortingOrder());
    renderer.SetSortingLayer(source.SortingLayer());
    renderer.SetTint(source.Tint());
    return copy;
}

Tiler::Copy Tiler::CopyAt(int column, int row, Vector2 offset) {
    return {fmt::format("{}, {}", column, row), offset};
}

Vector2 Tiler::Directed(Vector2 step) const {
    return {_settings.reverseX ? -step.x : step.x, _settings.reverseY ? -step.y : step.y};
}

std::vector<Tiler::Copy> SpriteTiler::LayOut(SpriteRenderer& source) const {
    const Vector2 step = Directed(source.GetSprite().Size());
    std::vector<Copy> copies;
    // Only the first row skips column 0. With 3 by 2 tiles there are 5 copies, and with a 100 by
    // 50 sprite and reverseX the one at (2, 1) lies at (-200, 50).
    for (int row = 0; row < Settings().tilesY; ++row)
        for (int column = row == 0 ? 1 : 0; column < Settings().tilesX; ++column)
            copies.push_back(CopyAt(column, row, step * Times(column, row)));
    return copies;
}

std::vector<Tiler::Copy> MaskedTiler::LayOut(SpriteRenderer& source) const {
    const Vector2 size = source.GetSprite().Size();
    // Each axis falls back by itself, so a step of (80, -1) overrides the width alone.
    const Vector2 step =
        Directed({_overrideStep.x > 0 ? _overrideStep.x : size.x, _overrideStep.y > 0 ? _overrideStep.y : size.y});

    std::vector<Copy> copies;
    for (int row = 0; const std::string_view line : Text::Split(_mask, '\n')) {
        for (int column = 0; const char character : line) {
            // With "." as the mask character, the rows "..#" and "#.." give copies at (2, 0) and
            // (0, 1). The source cannot be left out like a copy, so a masked first cell switches
            // its renderer off instead.
            if (_maskChars.find(character) == std::string::npos)
                copies.push_back(CopyAt(column, row, step * Times(column, row)));
            else if (column == 0 && row == 0)
                source.SetEnabled(false);
            ++column;
        }
        ++row;
    }
    return copies;
}

std::vector<Tiler::Copy> BeachTiler::LayOut(SpriteRenderer& /*source*/) const {
    // The line falls by half a stride for each stride sideways, so copy 2 is at (1160, -580). Only
    // reverseX matters here; the fall is the same either way.
    const Vector2 step(Directed({Stride, 0}).x, -Stride / 2);
    std::vector<Copy> copies;
    for (int i = 1; i < Settings().tilesX; ++i)
        copies.push_back({std::to_string(i), step * static_cast<float>(i)});
    return copies;
}

std::vector<Tiler::Copy> WaterTiler::LayOut(SpriteRenderer& /*source*/) const {
    constexpr Vector2 Shear(0, -279);
    const Vector2 step = Directed({Stride, Stride});
    std::vector<Copy> copies;
    for (int row = 0; row < Settings().tilesY; ++row)
        for (int column = row == 0 ? 1 : 0; column < Settings().tilesX && column / 2 <= row; ++column)
            copies.push_back(CopyAt(column, row, step * Times(column, row) + Shear * static_cast<float>(column)));
    return copies;
}

} // namespace TALMOEngine
