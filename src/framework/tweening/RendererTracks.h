#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/tweening/Property.h"
#include "framework/tweening/TweenerTrack.h"

// The tracks that drive sprites and trails.

namespace Tweening {
namespace Properties {

using SpriteRendererColor =
    Accessors<Engine::SpriteRenderer, &Engine::SpriteRenderer::Tint, &Engine::SpriteRenderer::SetTint>;
using SpriteRendererSprite =
    Accessors<Engine::SpriteRenderer, &Engine::SpriteRenderer::GetSprite, &Engine::SpriteRenderer::SetSprite>;

} // namespace Properties

using SpriteRendererAlphaTweenerTrack = TweenerTrack<AlphaOf<Properties::SpriteRendererColor>>;
using SpriteRendererColorTweenerTrack = TweenerTrack<Properties::SpriteRendererColor>;
using SpriteRendererSpriteTweenerTrack = TweenerTrack<Properties::SpriteRendererSprite>;

/// Clears a trail at the start and at the end, where other tracks make its object jump.
class TrailRendererClearTweenerTrack final : public TweenerTrackBase {
public:
    TrailRendererClearTweenerTrack(Handle<Engine::TrailRenderer> component, TrackTiming timing)
        : TweenerTrackBase(std::move(timing)), _component(component) {}

private:
    void UpdateComponentValue(float evaluatedTime) override {
        if (IsComplete(evaluatedTime))
            Clear();
    }
    void InitializeComponentValue() override { Clear(); }
    void ResetComponentValue() override { Clear(); }

    void Clear() {
        if (_component)
            _component->Clear();
    }

    Handle<Engine::TrailRenderer> _component;
};

} // namespace Tweening
