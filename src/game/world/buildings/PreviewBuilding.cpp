/*
 * Shows a building lifted off the ground while it is being placed or moved. Init hangs the
 * building's object into a rig of ground, arrows and tweens; UpdatePosition and UpdateMirrored
 * then change the rig's own tile. FinishBuild plays the outro, at whose end the placement is
 * copied to the building's tile, the object leaves the rig and the callback runs. CancelMove
 * releases the object without an outro. Init must come first, as the other methods use the tile
 * that it stores.
 */
#include "game/world/buildings/PreviewBuilding.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Collider.h"
#include "framework/tweening/Tweener.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/SortingLayer.h"

using KVBEnums::Clip;
using TALMOEngine::GridIndex;
using TALMOEngine::GridTile;

void PreviewBuilding::Init(Engine::Object& clone, bool newBuilding) {
    _cloneGridTile = clone.Require<GridTile>();
    _cloneCollider = clone.Get<Engine::Collider>();
    _originalMirrorValue = _cloneGridTile->Mirrored();
    // Whole-number division: a width of 6 gives a factor of 1, and 8 gives 2. For a width of 3 the
    // result is 0, and the max keeps the lift at 1.
    _buildingHoverOffset =
        _parts.buildingHover->LocalPosition() * static_cast<float>(std::max(1, _cloneGridTile->Size().u / 4));
    Owner().SetName("(PREVIEW) " + clone.Name());

    _cloneGridTile->SetSortingLayerOverride(SortingLayer::BuildingPreview);
    if (_cloneCollider) {
        // The tap area has to fit the lifted picture, so the corners take on the clone's scale and
        // the hover offset. The clone's own collider stays off until ReleaseClone.
        std::vector<Vector2> polygon = _cloneCollider->Polygon();
        for (Vector2& corner : polygon)
            corner = corner * clone.LocalScale() + _buildingHoverOffset.XY();
        _parts.collider->SetPolygon(std::move(polygon));
        _cloneCollider->SetEnabled(false);
    }
    // SetUpGround reads the size and the surface type from this tile, so the placement has to be
    // copied first.
    Tile().CopyPlacementFrom(*_cloneGridTile);
    SetUpGround();
    clone.SetParent(_parts.buildingParent.Get());
    clone.SetLocalPosition({});

    SetStatus(newBuilding ? GridTile::Status::Preview : GridTile::Status::Moving);
    Tweening::Tweener& intro = *(newBuilding ? _parts.buildIntroTweener : _parts.moveIntroTweener);
    intro.FinishedPlaying += Bind(this, &PreviewBuilding::OnIntroFinished);
    intro.Play();
    (newBuilding ? _parts.buildIntroParticles : _parts.moveIntroParticles)->Play();
    KVBAudioManager::Instance()->PlayClip(newBuilding ? Clip::NewBuilding : Clip::LiftBuilding);
    _parts.flipIntroTweener->FinishedPlaying += Bind(this, &PreviewBuilding::OnFlipIntroFinished);
    _parts.outroTweener->FinishedPlaying += Bind(this, &PreviewBuilding::OnOutroFinished);
}

void PreviewBuilding::SetUpGround() {
    // A tile as large as the default hole gets a scale of 1, and one twice as wide gets 2 in x.
    _tileScale = {static_cast<float>(Tile().Size().u) / DefaultHoleSize.x,
                  static_cast<float>(Tile().Size().v) / DefaultHoleSize.y};
    ScaleGround();
    for (const auto& particles : {_parts.buildIntroParticles, _parts.moveIntroParticles, _parts.outroParticles})
        particles->Owner().SetLocalScale(_tileScale);
    for (std::size_t arrow = 0; arrow < _parts.arrows.size(); ++arrow)
        _parts.arrows[arrow]->Owner().Parent()->SetLocalPosition(DefaultArrowPositions[arrow] * _tileScale);

    const auto found = std::ranges::find(_parts.groundSprites, Tile().RequiredGridType(), &GroundSprites::surfaceType);
    if (found == _parts.groundSprites.end())
        Log::Warning("Using a fallback for the required surfacetype ({})", NameOf(Tile().RequiredGridType()));
    const GroundSprites& sprites = found == _parts.groundSprites.end() ? _parts.fallbackSprites : *found;
    _parts.floor->SetSprite(sprites.floorSprite);
    _parts.hole->SetSprite(sprites.holeSprite);
}

// The ground keeps its light from the left when the rig is flipped.
void PreviewBuilding::ScaleGround() const {
    // With the rig at -1 in x the pieces get a negative x too, and the two cancel out.
    for (const auto& piece : {_parts.floor, _parts.hole})
        piece->Owner().SetLocalScale({_tileScale.x * Math::Sign(Owner().LocalScale().x), _tileScale.y});
}

void PreviewBuilding::SetStatus(GridTile::Status status) {
    Tile().SetStatus(status);
    _cloneGridTile->SetStatus(status);
}

void PreviewBuilding::OnIntroFinished() {
    _parts.buildingHover->SetLocalPosition(_buildingHoverOffset);
    _parts.idleTweener->Play();
}

void PreviewBuilding::UpdatePosition(GridIndex index, Vector2 offset, bool canBuild, bool moving) {
    // Compared before the index is set, so the sound plays only when the tile really changes its
    // place.
    if (index != Tile().Index())
        KVBAudioManager::Instance()->PlayClip(Clip::MoveBuilding);
    Tile().SetIndex(index);
    Tile().UpdateTransform();
    _cloneGridTile->SetIndex(index);
    _cloneGridTile->UpdateSortingOrder();
    UpdateColor(canBuild);

    // In a mirrored rig local x runs the other way, hence the sign. With an offset of (3, 1) and a
    // hover offset of (0, 2), a mirrored building sits at (-3, 5) while moving and at (0, 2) at
    // rest.
    const Vector3 followed = Vector3(Tile().Mirrored() ? -offset.x : offset.x, offset.y) + 2 * _buildingHoverOffset;
    _parts.buildingHover->SetLocalPosition(moving ? followed : _buildingHoverOffset);
}

void PreviewBuilding::UpdateColor(bool canBeBuilt) {
    const Color color = canBeBuilt ? Color::White : Color{1, 0, 0, 1};
    _parts.floor->SetTint(color);
    _parts.hole->SetTint(color);
    for (const auto& arrow : _parts.arrows)
        arrow->SetTint(color);
    _cloneGridTile->SetColor(color);
}

void PreviewBuilding::UpdateMirrored(bool mirrored) {
    if (Tile().Mirrored() == mirrored)
        return;
    for (const auto& flip : {_parts.flipIntroTweener, _parts.flipOutroTweener})
        if (flip->IsPlaying())
            flip->Stop();
    _parts.flipIntroTweener->Play();
    KVBAudioManager::Instance()->PlayClip(Clip::FlipBuilding);
}

// The mirroring changes between the two halves of the flip. ScaleGround comes after
// UpdateTransform, since it reads the rig's scale.
void PreviewBuilding::OnFlipIntroFinished() {
    Tile().SetMirrored(!Tile().Mirrored());
    Tile().UpdateTransform();
    ScaleGround();
    _parts.flipOutroTweener->Play();
}

GridTile& PreviewBuilding::FinishBuild(Delegate<void(GridTile&)> callback) {
    _isFinishing = true;
    for (const auto& intro : {_parts.buildIntroTweener, _parts.moveIntroTweener})
        if (intro->IsPlaying())
            intro->StopAndReset(true);
    for (const auto& undone : {_parts.flipIntroTweener, _parts.idleTweener})
        if (undone->IsPlaying())
            undone->StopAndReset();
    // Kept until the outro has ended; until then the tile returned below is still inside the rig.
    _outroTweenerFinishedCallback = std::move(callback);
    _parts.outroTweener->Play();
    return *_cloneGridTile;
}

void PreviewBuilding::OnOutroFinished() {
    if (_cloneGridTile) {
        Engine::ParticleSystem& particles = *_parts.outroParticles;
        // Moved out of the rig, which is destroyed at the end of this method while the particles
        // still play.
        particles.Owner().SetParent(Owner().Parent(), true);
        particles.Owner().Require<Engine::Renderer>().SetSortingOrder(_cloneGridTile->SortingOrder());
        particles.Play();
        particles.Owner().DestroyAfter(particles.Settings().duration);

        _cloneGridTile->CopyPlacementFrom(Tile());
        ReleaseClone(EndsUpMirrored());
        std::exchange(_outroTweenerFinishedCallback, nullptr)(*_cloneGridTile);
    }
    CancelBuild();
}

// Puts back only the mirroring from before the move. The index stays as UpdatePosition last set
// it, and the rig is still there afterwards.
GridTile& PreviewBuilding::CancelMove() {
    ReleaseClone(_originalMirrorValue);
    return *_cloneGridTile;
}

// Undoes what Init and UpdateColor did to the clone: its parent, sorting layer, collider and tint.
void PreviewBuilding::ReleaseClone(bool mirrored) const {
    Clone()->SetParent(Owner().Parent());
    _cloneGridTile->SetMirrored(mirrored);
    _cloneGridTile->ClearSortingLayerOverride();
    _cloneGridTile->SetColor(Color::White);
    if (_cloneCollider)
        _cloneCollider->SetEnabled(true);
}

// Ends a completed build too, once OnOutroFinished has released the clone. Whatever is to outlast
// the rig has to be moved out of it before this.
void PreviewBuilding::CancelBuild() {
    KVBAudioManager::Instance()->PlayClip(Clip::DropBuilding);
    Owner().Destroy();
}
