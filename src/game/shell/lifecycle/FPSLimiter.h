#pragma once

#include "framework/services/SingletonComponent.h"

#include <set>

/// Keeps the frame rate low, to spare the battery, unless somebody needs smooth movement.
class FPSLimiter final : public TALMO::Core::SingletonComponent<FPSLimiter> {
public:
    static constexpr int LimitedFPS = 30;
    static constexpr int UnlimitedFPS = 60;

    /// A requester counts once, however often it asks.
    void PushUnlimitedFPSRequest(const Tracked* requester);
    void PopUnlimitedFPSRequest(const Tracked* requester);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Apply() const;

    std::set<ObjectId> _requesters;
};
