/*
 * Notes the time of a pause and compares it with the clock at the resume. After too long an
 * absence it closes the popups and asks the `Loader` for the welcome scene.
 */
#include "game/shell/lifecycle/KVBSessionRestarter.h"

#include "game/interface/popups/PopupManager.h"
#include "game/shell/loading/Loader.h"
#include "game/shell/loading/WelcomeSceneRequest.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

bool KVBSessionRestarter::ApplicationPause(bool paused) {
    const DateTime now = Platform::Get<Platform::Clocks>().UtcNow();
    if (paused) {
        _pauseTime = now;
        // The state at the pause decides, even if the process is unregistered before the resume.
        _wasCriticalAtPause = !_criticalProcesses.empty();
        return false;
    }
    // Taking the time out makes a second resume without a new pause do nothing.
    const std::optional<DateTime> pauseTime = std::exchange(_pauseTime, std::nullopt);
    // With a limit of 900, an absence of exactly 900 seconds goes on and one of 901 restarts.
    if (!pauseTime || _wasCriticalAtPause || (now - *pauseTime).TotalSeconds() <= SessionIdleSeconds)
        return false;
    RestartNow();
    return true;
}

void KVBSessionRestarter::RestartNow() {
    // A switch that is under way already leads to a fresh session, and a second request would be refused.
    if (KVB::Loader::IsLoading())
        return;
    if (PopupManager* popups = PopupManager::InstanceIfAvailable(); popups && popups->IsShowingPopup()) {
        _isClosingPopups = true;
        popups->CloseRecursive(false);
        _isClosingPopups = false;
    }
    KVB::Loader::LoadScene(std::make_shared<KVB::WelcomeSceneRequest>());
}

void KVBSessionRestarter::UnregisterCriticalProcess(const Tracked* process) {
    if (const auto found = std::ranges::find(_criticalProcesses, process->Id()); found != _criticalProcesses.end())
        _criticalProcesses.erase(found);
}
