#pragma once

#include "engine/render/Renderer.h"

/// The plume of a chimney, each of its own thickness, which is seen whenever its parent's picture is. Its object holds
/// a particle system.
class Smoke final : public Engine::Component {
public:
    /// The rate of puffs is drawn between the system's own and `randomRateSpan`.
    explicit Smoke(Engine::Renderer& plume, float randomRateSpan = 1)
        : _plume(plume), _randomRateSpan(randomRateSpan) {}

    /// Gives `source` a child that smokes at `position`, and gives that child's renderer.
    static Engine::Renderer& AddTo(Engine::Object& source, Vector2 position, float scale = 1);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override { _plume->SetEnabled(_source->IsEnabled()); }

    Handle<Engine::Renderer> _plume;
    Handle<Engine::Renderer> _source;
    float _randomRateSpan;
};
