/*
 * Groups the renderers, characters and floor sprites of one attraction with two flags, one for
 * animating and one for broken down. The type, the threshold and the three lists arrive through
 * the constructor, which takes the lists by value and moves them in. No method here takes the
 * current construction progress: the threshold can be read through its getter, and showing and
 * hiding are separate calls.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/festival/properties/FestivalEnums.h"

namespace KVBFestivalSystem {

/// One attraction of the festival grounds: shown once its share of the construction has passed, still while the
/// grounds are moved, and grey and still while a delivery waits for its repair.
class FestivalBuildingChild final : public Engine::Component {
public:
    // The last two lists default to empty, so an attraction without characters or floor sprites
    // needs no extra arguments.
    FestivalBuildingChild(FestivalBuildingChildType type, float minConstructionCompletionPercentage,
                          std::vector<Handle<Engine::SpriteRenderer>> spriteRenderers,
                          std::vector<Handle<Engine::Object>> linkedCharacters = {},
                          std::vector<Handle<Engine::Object>> floorSprites = {})
        : _type(type), _minConstructionCompletionPercentage(minConstructionCompletionPercentage),
          _spriteRenderers(std::move(spriteRenderers)), _linkedCharacters(std::move(linkedCharacters)),
          _floorSprites(std::move(floorSprites)) {}

    FestivalBuildingChildType Type() const { return _type; }
    float MinConstructionCompletionPercentage() const { return _minConstructionCompletionPercentage; }
    bool IsAnimating() const { return _isAnimating; }
    bool IsBrokenDown() const { return _isBrokenDown; }
    // Returns a reference into this component, so it must not be kept longer than the component
    // lives.
    const std::vector<Handle<Engine::SpriteRenderer>>& SpriteRenderers() const { return _spriteRenderers; }

    void ShowBuilding();
    void HideBuilding();
    void StartAnimating();
    void StopAnimating();
    void ShowLinkedCharacters(bool show);
    void BreakDown();
    void Repair();

private:
    void SetGreyscale(bool greyscale);

    FestivalBuildingChildType _type;
    float _minConstructionCompletionPercentage;
    std::vector<Handle<Engine::SpriteRenderer>> _spriteRenderers;
    std::vector<Handle<Engine::Object>> _linkedCharacters;
    std::vector<Handle<Engine::Object>> _floorSprites;
    // Both flags start false: a new child is neither animating nor broken down.
    bool _isAnimating = false;
    bool _isBrokenDown = false;
};

} // namespace KVBFestivalSystem
