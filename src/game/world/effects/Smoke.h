#pragma once

#include "engine/render/Renderer.h"

/// The plume of a chimney, which is seen whenever its parent's picture is.
class Smoke final : public Engine::Component {
public:
    explicit Smoke(Engine::Renderer& plume) : _plume(plume) {}

    /// Gives `source` a child that smokes at `position`, and gives that child's renderer.
    static Engine::Renderer& AddTo(Engine::Object& source, Vector2 position, float scale = 1);

private:
    void OnStart() override { _source = Owner().Parent()->Require<Engine::Renderer>(); }
    void OnLateUpdate() override { _plume->SetEnabled(_source->IsEnabled()); }

    Handle<Engine::Renderer> _plume;
    Handle<Engine::Renderer> _source;
};
