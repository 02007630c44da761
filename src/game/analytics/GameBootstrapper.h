#pragma once

#include "engine/scene/Component.h"

namespace KVB {

/// Makes the reports that are due whenever the city's scene starts: the first opening, consent and attribution.
class GameBootstrapper final : public Engine::Component {
    void OnStart() override;
};

} // namespace KVB
