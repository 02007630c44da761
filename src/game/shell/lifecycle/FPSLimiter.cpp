/*
 * Keeps a set of requester ids and sets the engine's target to 60 while it holds any, to 30 once
 * it is empty.
 */
#include "game/shell/lifecycle/FPSLimiter.h"

#include "engine/Application.h"

void FPSLimiter::PushUnlimitedFPSRequest(const Tracked* requester) {
    _requesters.insert(requester->Id());
    Apply();
}

void FPSLimiter::PopUnlimitedFPSRequest(const Tracked* requester) {
    // One pop ends the request after any number of pushes, since the set holds an id once.
    _requesters.erase(requester->Id());
    Apply();
}

void FPSLimiter::OnCreate() {
    SingletonComponent::OnCreate();
    if (!IsValidNewInstance())
        return;
    Owner().KeepAcrossScenes();
    Apply();
}

void FPSLimiter::OnUpdate() {
    // A requester that went with its scene cannot take its request back.
    if (std::erase_if(_requesters, [](ObjectId id) { return !id.IsAlive(); }) > 0)
        Apply();
}

void FPSLimiter::Apply() const {
    Engine::Application::SetTargetFrameRate(_requesters.empty() ? LimitedFPS : UnlimitedFPS);
}
