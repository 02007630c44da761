#include "game/shell/cloud/StorageController.h"

#include "framework/storage/Storage.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"

namespace StorageController {
namespace {

using KVBEnums::CloudStorageState;
using TALMO::Storage::Storage;
using TALMO::Storage::StorageLifecycle;

constexpr std::string_view HasLoadedCloudSaveKey = "HasLoadedCloudSave";

std::unique_ptr<::CloudStorage> cloudStorage;
bool initialized = false;

void EndInitialization(bool /*succeeded*/) {
    initialized = true;
}

void OnFirstConflictResolved() {
    // A scene's resolver also reports when nothing is pending, which says nothing while the cloud is unknown.
    if (cloudStorage->IsCloudUnknown())
        return;
    cloudStorage->ConflictResolved -= OnFirstConflictResolved;
    Storage::Get(StorageLifecycle::Forever)->Root().Set(HasLoadedCloudSaveKey, true);
}

void PullIfFirstTime(bool isSignedIn) {
    if (!isSignedIn || HasLoadedCloudSave())
        return EndInitialization(isSignedIn);
    if (!cloudStorage->ConflictResolved.Contains(OnFirstConflictResolved))
        cloudStorage->ConflictResolved += OnFirstConflictResolved;
    cloudStorage->Pull(EndInitialization);
}

void OnActivated() {
    initialized = false;
    KVBSessionRestarter* restarter = KVBSessionRestarter::InstanceIfAvailable();
    if (HasLoadedCloudSave() || !restarter)
        return cloudStorage->Authenticate(EndInitialization);
    // The pull may bring another city, which cannot be put under a running one.
    restarter->RestartNow();
    cloudStorage->Authenticate(PullIfFirstTime);
}

void OnCloudStorageStateChanged(CloudStorageState state) {
    switch (state) {
    case CloudStorageState::Activated: return OnActivated();
    case CloudStorageState::Deactivated:
        cloudStorage->Deauthenticate();
        // A sign-in that is under way will not answer any more.
        return EndInitialization(false);
    }
    Log::Warning("[StorageController] No OnCloudStorageStateChanged implementation for state={0}",
                 static_cast<int>(state));
}

} // namespace

void Initialize() {
    if (cloudStorage)
        return;
    cloudStorage = std::make_unique<::CloudStorage>();
    if (KVBSettings::Instance().CloudStorageState() == CloudStorageState::Activated)
        cloudStorage->Authenticate(PullIfFirstTime);
    else
        EndInitialization(false);
    KVBSettings::Instance().CloudStorageStateChangedEvent += OnCloudStorageStateChanged;
}

bool Initialized() {
    return initialized;
}

::CloudStorage& CloudStorage() {
    if (!cloudStorage)
        throw InvalidOperationError("The storage controller has not been initialised.");
    return *cloudStorage;
}

bool HasLoadedCloudSave() {
    return WEXA::ExtensionMethods::GetValue(Storage::Get(StorageLifecycle::Forever)->Root(), HasLoadedCloudSaveKey,
                                            false);
}

void SaveAll() {
    if (cloudStorage)
        cloudStorage->Push();
    // The festival changes without telling its record, so it is written only now.
    if (KVBFestivalSystem::FestivalSystemManager* festivals =
            KVBFestivalSystem::FestivalSystemManager::InstanceIfAvailable())
        festivals->Serialize();
    Storage::SaveAll();
}

void ReplaceGameDictionary(const Save::Dictionary& replacement) {
    Save::Dictionary& root = Storage::Get(StorageLifecycle::Game)->Root();
    const Save::Dictionary local = std::exchange(root, replacement);
    // File numbers belong to this machine: under a lower one, the next start would load the old city instead.
    for (const std::string_view key : {Storage::VersionKey, Storage::CreationTimestampKey}) {
        root.Remove(key);
        if (const Save::Value* value = local.Find(key))
            root.Set(key, *value);
    }
}

} // namespace StorageController
