/*
 * Owns the one running instance of the library and forwards the public functions to it. Analytics
 * loads the save file, builds the parts from its sections and links them: special events go into
 * the queue, which attaches the user properties and uploads on the shared runner. The AutoSaver
 * gets the state back through Serialize. Without an instance the functions return at once.
 */
#include "packages/ferrow_analytics/FerrowAnalytics.h"

#include "packages/ferrow_analytics/EngagementTracker.h"
#include "packages/ferrow_analytics/EventQueue.h"
#include "packages/ferrow_analytics/SpecialEventLogger.h"
#include "packages/ferrow_analytics/SpecialUserProperties.h"
#include "packages/ferrow_analytics/Utilities.h"
#include "packages/save_game/AutoSaver.h"
#include "packages/save_game/SaveFile.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace FerrowAnalyticsPackage {
namespace Internal {
namespace {

constexpr float SaveIntervalSeconds = 60;

/// The running library. Its parts start in the order in which they stand here.
struct Analytics final : SaveGame::IStorageController {
    // Runs when all the members exist. The default properties come first, so that the first
    // engagement event already carries them.
    Analytics() {
        specialProperties.SetDefaultUserProperties();
        engagement.StartEngagementRoutine();
    }

    // Writes the present state of each part into the loaded tree. The keys must stay the same as
    // those the members below read, or a part starts afresh in the next run.
    SaveGame::SaveFile& Serialize() override {
        SaveGame::SaveObject& root = file.Root();
        root.Set("FerrowId", installId);
        root.Set("Properties", tuning);
        root.Set("UserProperties", properties);
        root.Set("EventQueue", queue);
        root.Set("SpecialEventLogger", specialEvents);
        return file;
    }

    // Must stay first, since the members below read their state from it.
    SaveGame::SaveFile file = SaveGame::SaveFile::LoadOrNew(Utilities::SaveFilePath());
    std::unique_ptr<Routines::RoutineRunner> runner = Routines::RoutineRunner::CreateRuntime("FerrowAnalytics");
    // A fresh id is made on every start but used only if the file holds none.
    std::string installId = file.Root().Get("FerrowId", Platform::Get<Platform::Device>().NewGuid().ToString());
    // Throws if the table prefix is missing or empty, which ends the whole construction.
    Properties tuning{file.Root().GetStorageDict("Properties"), *runner};
    UserProperties properties{file.Root().GetStorageDict("UserProperties")};
    // Keeps references to the properties, the tuning and the runner. They are declared above it,
    // so they are built earlier and destroyed later.
    EventQueue queue{file.Root().GetStorageDict("EventQueue"), properties, tuning.Queue(), *runner};
    SpecialEventLogger specialEvents{file.Root().GetStorageDict("SpecialEventLogger"), queue};
    SpecialUserProperties specialProperties{properties, installId};
    EngagementTracker engagement{*runner, specialEvents};
    /// Last, so that on quitting it saves the tracker's last report too.
    SaveGame::AutoSaver autoSaver{*this, "FerrowAnalytics", SaveIntervalSeconds};
};

std::unique_ptr<Analytics>& Instance() {
    static Immortal<std::unique_ptr<Analytics>> instance;
    return *instance;
}

} // namespace
} // namespace Internal

namespace FerrowAnalytics {

using Internal::Instance;

// The instance is stored only once it is fully built. If a part throws, IsAvailable stays false
// and a later call tries again.
void Initialize() {
    if (!Instance())
        Instance() = std::make_unique<Internal::Analytics>();
}

// The parts go in reverse order, the saver first and the file last. Initialize may then build a
// new instance from the file.
void Release() {
    Instance().reset();
}

bool IsAvailable() {
    return Instance() != nullptr;
}

void LogEvent(std::string_view eventName, const Save::Dictionary& eventParams) {
    if (Instance())
        Instance()->queue.LogEvent(eventName, eventParams);
}

void SetUserProperty(FerrowUserPropertyType type, std::string_view key, const Save::Value& value) {
    if (Instance())
        Instance()->properties.SetUserProperty(type, key, value);
}

void RemoveUserProperty(FerrowUserPropertyType type, std::string_view key) {
    if (Instance())
        Instance()->properties.RemoveUserProperty(type, key);
}

void TrySendFirstOpen() {
    if (Instance())
        Instance()->specialEvents.TrySendFirstOpen();
}

void TrySendConsent(bool hasConsent, DateTime timestamp) {
    if (!Instance())
        return;
    // The property is set first, so that the consent_changed event carries the new answer. It is
    // set even when the event turns out to be a repeat and is not logged.
    Instance()->specialProperties.SetConsentUserProperty(hasConsent);
    Instance()->specialEvents.TrySendConsent(hasConsent, timestamp);
}

void SetAdjustCampaignUserProperties(const Adjust::FerrowAdjustData& adjustData) {
    if (!Instance())
        return;
    // Likewise before the event, which then carries the new campaign properties.
    Instance()->specialProperties.SetAdjustCampaignUserProperties(adjustData);
    Instance()->specialEvents.TrySendAdjustData(adjustData);
}

} // namespace FerrowAnalytics
} // namespace FerrowAnalyticsPackage
