#pragma once

#include "base/Log.h"
#include "game/analytics/sdks/FirebaseManager.h"

namespace KVB {

/// Starts the platform's analytics SDK, once its dependencies turn out to be there.
class KVBFirebaseApp final : public IFirebaseApp {
public:
    bool IsAvailable() const override { return _isAvailable; }
    Routine Initialize() override;

private:
    void OnDependenciesChecked(const std::shared_future<Platform::MobileAnalytics::DependencyStatus>& task);
    void CreateFirebaseInstance();

    bool _isInitializing = false;
    bool _isAvailable = false;
};

namespace FirebaseExtensions {

struct Diagnosis {
    /// A line for the exception and for each of its causes, indented by depth.
    std::string text;
    /// A warning when the SDK has failed without saying anything; otherwise an error.
    Log::Level level = Log::Level::Warning;
};

Diagnosis ParseFirebaseException(const std::exception_ptr& exception);

} // namespace FirebaseExtensions
} // namespace KVB
