/*
 * Switches one attraction between shown, moving and broken, together with its linked characters,
 * floor and sprite materials. Two flags carry the state: _isAnimating, and _isBrokenDown, which
 * blocks a start until Repair clears it.
 */
#include "game/festival/buildings/FestivalBuildingChild.h"

#include "engine/scene/Object.h"
#include "game/shell/assets/MaterialAssetCollection.h"

namespace KVBFestivalSystem {

void FestivalBuildingChild::ShowBuilding() {
    Owner().SetActive(true);
    for (const Handle<Engine::Object>& floor : _floorSprites)
        if (floor)
            floor->SetActive(false);
    // The object is active by now, which StartAnimating requires. In the other branch the
    // characters show only on an attraction that is neither animating nor broken.
    if (_isAnimating && !_isBrokenDown)
        StartAnimating();
    else
        ShowLinkedCharacters(!_isAnimating && !_isBrokenDown);
}

void FestivalBuildingChild::HideBuilding() {
    // StopAnimating also clears _isAnimating, so a later ShowBuilding does not resume the
    // animation by itself.
    if (_isAnimating)
        StopAnimating();
    else
        ShowLinkedCharacters(false);
    Owner().SetActive(false);
    // The floor takes the building's place while it is hidden.
    for (const Handle<Engine::Object>& floor : _floorSprites)
        if (floor)
            floor->SetActive(true);
}

void FestivalBuildingChild::StartAnimating() {
    if (_isBrokenDown || !Owner().IsActive())
        return;
    ShowLinkedCharacters(true);
    _isAnimating = true;
}

void FestivalBuildingChild::StopAnimating() {
    ShowLinkedCharacters(false);
    _isAnimating = false;
}

void FestivalBuildingChild::ShowLinkedCharacters(bool show) {
    for (const Handle<Engine::Object>& character : _linkedCharacters)
        if (character)
            character->SetActive(show);
}

void FestivalBuildingChild::BreakDown() {
    _isBrokenDown = true;
    if (_isAnimating)
        StopAnimating();
    else
        ShowLinkedCharacters(false);
    SetGreyscale(true);
}

void FestivalBuildingChild::Repair() {
    // Cleared first, or StartAnimating would return at once.
    _isBrokenDown = false;
    if (_isAnimating)
        ShowLinkedCharacters(true);
    else
        StartAnimating();
    SetGreyscale(false);
}

void FestivalBuildingChild::SetGreyscale(bool greyscale) {
    using KVBEnums::MaterialType;
    const MaterialAssetCollection* materials = MaterialAssetCollection::InstanceIfAvailable();
    for (const Handle<Engine::SpriteRenderer>& sprite : _spriteRenderers) {
        if (!sprite)
            continue;
        // Without the material collection the sprite's own grey setting is used instead.
        if (materials)
            materials->GetAsset(greyscale ? MaterialType::SpriteGreyScale : MaterialType::SpriteTransparent)
                .ApplyTo(*sprite);
        else
            sprite->SetGreyscale(greyscale);
    }
}

} // namespace KVBFestivalSystem
