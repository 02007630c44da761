/*
 * Runs the start-up steps one after another, each awaited before the next: online services,
 * Firebase, consent, and then the analytics properties. The `Loader` polls the progress and goes
 * on to the welcome scene at `Complete`.
 */
#include "game/shell/loading/WelcomeSceneRequest.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "framework/routines/CustomWaits.h"
#include "framework/routines/MainThreadDispatcher.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/InstallId.h"
#include "game/analytics/UserProperties.h"
#include "game/analytics/consent/ConsentManager.h"
#include "game/analytics/sdks/AdjustManager.h"
#include "game/analytics/sdks/FirebaseManager.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/cloud/StorageController.h"
#include "packages/native_bindings/NativeBindings.h"
#include "platform/OnlineServices.h"
#include "platform/Services.h"

namespace KVB {

Routine WelcomeSceneRequest::LoadDuringSceneSwitch() {
    // The `Loader` scales this by the weight of 0.4, so 0.2 shows as 0.08 of the whole bar.
    SetProgress(0.2f);
    MainThreadDispatcher::Initialize();
    co_yield InitializeOnlineServices();

    SetProgress(0.4f);
    co_yield FirebaseManager::Initialize();

    SetProgress(0.8f);
    co_yield ConsentManager::RequestConsentRoutine();

    SetProgress(0.9f);
    SendAnalyticsAfterInitialization();
    // Not awaited, so it cannot hold up `Complete`. It relies on the dispatcher initialized at the
    // top.
    MainThreadDispatcher::StartRoutineOnMainThread(AdjustManager::SetAdjustUserPropertiesRoutine());
    Complete();
}

Routine WelcomeSceneRequest::InitializeOnlineServices() {
    Platform::OnlineServices& services = Platform::Get<Platform::OnlineServices>();
    // A restarted session comes through here again, with the services already started.
    if (!services.IsUninitialized())
        co_return;

    const std::shared_future<void> task = services.Initialize("production");
    // Waiting frame by frame first keeps `get` from blocking the thread.
    co_yield WaitForAsyncTask(task);
    try {
        // Rethrows what the task threw. Both handlers only log, so the game still starts without
        // online services.
        task.get();
    } catch (const std::future_error&) {
        Log::Warning("[OnlineServices] Initialize was cancelled.");
    } catch (const std::exception& error) {
        Log::Error("[{0}] {1} failed.\n{2}", "OnlineServices", "Initialize", Describe(error));
    }
}

// `StorageController::Initialize` must have run before this, since `CloudStorage()` throws until
// then.
void WelcomeSceneRequest::SendAnalyticsAfterInitialization() {
    auto& device = OrvaneNativeBindings::NativeBindings::Instance();
    UserProperties::SetInstallId(InstallId::UniqueInstallId());
    // The cloud storage has it before either service starts, so it is told again here.
    UserProperties::SetSaveGuid(StorageController::CloudStorage().SaveGuid());
    UserProperties::SetVendorId(device.VendorID());
    UserProperties::SetNotificationsEnabled(KVBSettings::Instance().NotificationsEnabled());
    Analytics::SendAndroidInstallReferrerEvent(device.Referrer());
    Analytics::SetInstallSource();
    Analytics::SetInstallMode();
}

} // namespace KVB
