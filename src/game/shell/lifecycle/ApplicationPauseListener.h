#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace TALMO::Core::Utilities {

/// Tells what is not a component of pauses and resumes.
class ApplicationPauseListener final : public Engine::Component {
public:
    /// With true for a pause.
    Event<bool> applicationPauseEvent;

private:
    void OnPause(bool paused) override { applicationPauseEvent(paused); }
};

} // namespace TALMO::Core::Utilities
