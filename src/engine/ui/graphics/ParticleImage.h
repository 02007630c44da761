#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine::UI {

/// Shows a particle system of the same object inside the interface, faded and clipped like the rest of it.
class ParticleImage : public Graphic {
public:
    explicit ParticleImage(Handle<ParticleSystem> system) : Graphic(Color::White, false), _system(system) {}

    Handle<ParticleSystem> System() const { return _system; }

    void Paint(DrawList& list, const Brush& brush) override {
        if (_system)
            _system->Draw(list, brush.Tinted(GetColor()));
    }

private:
    Handle<ParticleSystem> _system;
};

} // namespace Engine::UI
