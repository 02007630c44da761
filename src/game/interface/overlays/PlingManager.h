#pragma once

#include "engine/render/Renderer.h"
#include "game/interface/overlays/PlingType.h"
#include "game/shell/audio/Clip.h"

class Pling;

namespace TALMOEngine {

/// Makes the plings of one building.
class PlingManager final : public Engine::Component {
public:
    /// How far below a pling a second one goes.
    static constexpr float PlingOffset = 35;

    explicit PlingManager(Engine::Renderer& renderer) : _renderer(renderer) {}

    /// A pling at `offset` from the top centre of the building, for the caller to show a value on.
    Pling& Show(KVBEnums::PlingType plingType, Vector3 offset = {}) const;
    Pling& Show(KVBEnums::PlingType plingType, Vector3 offset, KVBEnums::Clip sound) const;

private:
    Handle<Engine::Renderer> _renderer;
};

} // namespace TALMOEngine
