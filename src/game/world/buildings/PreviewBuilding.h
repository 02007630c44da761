#pragma once

#include "game/world/grid/GridTile.h"

namespace Engine {
class Collider;
class ParticleSystem;
} // namespace Engine

namespace Tweening {
class Tweener;
}

/// The rig that carries a building, the *clone*, above the grid while the player looks for its place.
class PreviewBuilding final : public Engine::Component {
public:
    /// The footprint that the floor, the hole and the arrows are drawn for.
    static constexpr Vector2 DefaultHoleSize{2, 2};
    /// North-west, north-east, south-west and south-east.
    static constexpr std::array<Vector2, 4> DefaultArrowPositions{{{-50, 75}, {50, 75}, {-50, 25}, {50, 25}}};

    struct GroundSprites {
        KVBEnums::SurfaceType surfaceType = KVBEnums::SurfaceType::None;
        Engine::Sprite floorSprite;
        Engine::Sprite holeSprite;
    };

    struct Parts {
        Handle<TALMOEngine::GridTile> gridTile;
        Handle<Engine::Collider> collider;
        /// Lifts the clone, by its own local position or a multiple of that, and is an ancestor of `buildingParent`.
        Handle<Engine::Object> buildingHover;
        Handle<Engine::Object> buildingParent;
        /// The slab under the clone and the hole under that, which are scaled to the footprint and tinted.
        Handle<Engine::SpriteRenderer> floor;
        Handle<Engine::SpriteRenderer> hole;
        std::array<Handle<Engine::SpriteRenderer>, 4> arrows;
        std::vector<GroundSprites> groundSprites;
        GroundSprites fallbackSprites;
        Handle<Tweening::Tweener> buildIntroTweener, moveIntroTweener, outroTweener, idleTweener;
        Handle<Tweening::Tweener> flipIntroTweener, flipOutroTweener;
        /// Each on an object of its own.
        Handle<Engine::ParticleSystem> buildIntroParticles, moveIntroParticles, outroParticles;
    };

    explicit PreviewBuilding(Parts parts) : _parts(std::move(parts)) {}

    void Init(Engine::Object& clone, bool newBuilding);

    /// The rig's own tile, which is mirrored when the player has flipped it.
    TALMOEngine::GridTile& Tile() const { return *_parts.gridTile; }
    Engine::Object* Clone() const { return _cloneGridTile ? &_cloneGridTile->Owner() : nullptr; }
    TALMOEngine::GridTile* CloneTile() const { return _cloneGridTile.Get(); }
    /// How the clone would stand if it were put down now.
    bool EndsUpMirrored() const { return _originalMirrorValue != Tile().Mirrored(); }
    bool IsFinishing() const { return _isFinishing; }
    TALMOEngine::GridTile::Status GetStatus() const { return Tile().GetStatus(); }
    /// Of both tiles.
    void SetStatus(TALMOEngine::GridTile::Status status);

    /// While `moving` the clone follows the finger, which is `offset` from the cell's top corner.
    void UpdatePosition(TALMOEngine::GridIndex index, Vector2 offset, bool canBuild, bool moving);
    void UpdateColor(bool canBeBuilt);
    /// Takes effect halfway through its animation.
    void UpdateMirrored(bool mirrored);

    /// Lowers the clone, hands it over to the rig's parent, calls back and goes. A flip that has not yet taken effect
    /// is dropped.
    TALMOEngine::GridTile& FinishBuild(Delegate<void(TALMOEngine::GridTile&)> callback);
    /// Hands the clone back as it came.
    TALMOEngine::GridTile& CancelMove();
    /// Goes, along with a clone that it still carries.
    void CancelBuild();

private:
    void SetUpGround();
    void ScaleGround() const;
    void ReleaseClone(bool mirrored) const;
    void OnIntroFinished();
    void OnFlipIntroFinished();
    void OnOutroFinished();

    Parts _parts;
    Handle<TALMOEngine::GridTile> _cloneGridTile;
    Handle<Engine::Collider> _cloneCollider;
    Vector3 _buildingHoverOffset;
    Vector2 _tileScale;
    bool _originalMirrorValue = false;
    bool _isFinishing = false;
    Delegate<void(TALMOEngine::GridTile&)> _outroTweenerFinishedCallback;
};
