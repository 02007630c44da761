#pragma once

#include "base/time/DateTime.h"
#include "engine/Application.h"
#include "framework/services/SingletonComponent.h"

#include <optional>

/// Sends a player who was long away back to the welcome screen, so that the city is built afresh from its save.
class KVBSessionRestarter final : public TALMO::Core::SingletonComponent<KVBSessionRestarter> {
public:
    static constexpr float SessionIdleSeconds = Engine::Application::IsDevelopmentBuild ? 60 : 900;

    /// Tells whether it has restarted the session.
    bool ApplicationPause(bool paused);
    void RestartNow();
    /// While the restart closes the popups, which the player has not answered.
    bool IsClosingPopups() const { return _isClosingPopups; }

    /// A pause that begins while one is registered never ends in a restart. Each registration needs its own removal.
    void RegisterCriticalProcess(const Tracked* process) { _criticalProcesses.push_back(process->Id()); }
    void UnregisterCriticalProcess(const Tracked* process);

private:
    std::optional<DateTime> _pauseTime;
    std::vector<ObjectId> _criticalProcesses;
    bool _wasCriticalAtPause = false;
    bool _isClosingPopups = false;
};
