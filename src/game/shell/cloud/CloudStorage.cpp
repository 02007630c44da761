/*
 * Ties the local save tree to one save in the cloud through three identifiers in a lasting record:
 * one for the game, one for the pushed state and one for the installation. A pull reads the
 * cloud's save, has ConflictResolver compare it with the local state, then stores and announces
 * the solution. Until a resolver has carried that out and called OnConflictResolved, pushes are
 * refused.
 */
#include "game/shell/cloud/CloudStorage.h"

#include "base/save/SaveCodec.h"
#include "framework/storage/Storage.h"
#include "framework/utilities/ExtensionMethods.h"
#include "game/analytics/UserProperties.h"
#include "game/economy/KVBGameState.h"
#include "game/shell/KVBGameConstants.h"
#include "game/shell/cloud/GooglePlayGamesCloudStorage.h"
#include "game/shell/cloud/StorageController.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace {

using TALMO::Storage::Storage;
using TALMO::Storage::StorageLifecycle;

constexpr std::string_view LogTag = "[Cloud Save]";

std::string NewIdentifier() {
    return Platform::Get<Platform::Device>().NewGuid().ToString();
}

Save::DictionaryPtr Record() {
    return Storage::Get(StorageLifecycle::Forever)->GetDictionary("CloudStorage");
}

// Gives nothing for a missing key and also for a value that is not text, such as the null that
// WriteRecord stores when no state identifier exists.
std::optional<std::string> StoredIdentifier(std::string_view key) {
    const Save::Value* value = Record()->Find(key);
    return value && value->Is<std::string>() ? std::optional(value->As<std::string>()) : std::nullopt;
}

/// Nothing outside the city's scene.
std::optional<int> PlayerLevel() {
    return KVBGameState::IsAvailable() ? std::optional(KVBGameState::Instance()->Level()) : std::nullopt;
}

} // namespace

CloudStorage::CloudStorage()
    : _backEnd(std::make_unique<GooglePlayGamesCloudStorage>()),
      _saveGuid(StoredIdentifier("SaveGuid").value_or(NewIdentifier())),
      _saveStateGuid(StoredIdentifier("SaveStateGuid")),
      _installGuid(StoredIdentifier("InstallGuid").value_or(NewIdentifier())) {
    KVB::UserProperties::SetSaveGuid(_saveGuid);
    Storage::NewGameEvent() += Bind(this, &CloudStorage::OnNewGame);
}

bool CloudStorage::CloudStorageAvailable() const {
    return !Platform::Get<Platform::Settings>()["cloud_folder"].empty();
}

LocalGameState CloudStorage::GetLocalGameState() const {
    return {GameVersion::Parse(KVBGameConstants::Version), _saveStateGuid, _installGuid,
            Storage::Get(StorageLifecycle::Game)->UpdateTimestamp() == DateTime::Min()};
}

// The level must exist because Push puts it into the record without another check.
bool CloudStorage::CanPush() const {
    return Authenticated() && PlayerLevel() && _lastResolutionResult == ConflictSolution::None && !_isCloudUnknown;
}

void CloudStorage::Push() {
    if (!CanPush())
        return;
    // The files that are saved next then know which state the cloud holds.
    _saveStateGuid = NewIdentifier();
    // The new identifier is recorded before the upload is known to work. If the upload fails, the
    // cloud keeps its older one, and a later pull sees two different states; when both come from
    // this installation, that leads to PickLocal and so to another push.
    WriteRecord();
    try {
        _backEnd->SaveToCloud(
            Save::DictToString(Save::NewDictionary({{"Game", Storage::Get(StorageLifecycle::Game)->RootNode()},
                                                    {"GameVersion", KVBGameConstants::Version},
                                                    {"Level", *PlayerLevel()},
                                                    {"SaveStateGuid", *_saveStateGuid},
                                                    {"SaveGuid", _saveGuid},
                                                    {"InstallGuid", _installGuid}})));
    } catch (const Save::CaughtException& error) {
        Log::Error("{0} {1}", LogTag, Describe(error));
    }
}

void CloudStorage::Pull(Delegate<void(bool)> callback) {
    if (!Authenticated())
        return callback(false);
    _isCloudUnknown = true;
    _backEnd->LoadFromCloud(Bind(this, [this, callback](const std::optional<std::string>& bytes) {
        // This comes before Decide, whose event can lead straight to a push, as PickLocal does,
        // and CanPush refuses while the flag is set. Empty bytes clear it too: there is no save to
        // destroy, though the callback still gets false.
        _isCloudUnknown = !bytes;
        callback(bytes && !bytes->empty() && Decide(*bytes));
    }));
}

void CloudStorage::LoadLastCloudSaveGame() {
    if (!HasCloudSaveGame())
        return Log::Warning("{0} The cloud save holds no city, so the local one stays.", LogTag);
    // The local record takes over the identity of the cloud's game; a cloud save without one
    // leaves the local identifier as it is.
    _saveGuid = _lastCloudGameState->SaveGuid.value_or(_saveGuid);
    WriteRecord();
    KVB::UserProperties::SetSaveGuid(_saveGuid);
    // Only the save tree is exchanged here. Writing it out is up to the caller, as TakeCloudSave
    // does with SaveAll.
    StorageController::ReplaceGameDictionary(*_lastCloudGameState->SaveGame);
}

void CloudStorage::OnConflictResolved() {
    // Cleared before the event, so that a listener no longer finds pushes held back by this
    // solution.
    _lastResolutionResult = ConflictSolution::None;
    FireConflictResolvedEvent();
}

bool CloudStorage::Decide(const std::string& bytes) {
    try {
        const Save::DictionaryPtr record = Save::StringToDict(bytes);
        if (!record)
            throw FormatError("The record is null.");
        _lastCloudGameState = CloudGameState::From(*record);
    } catch (const std::exception&) {
        Log::Error("{0} Cloud save contained incorrect data, it could not be converted to a dictionary", LogTag);
        return false;
    }
    // State and solution are both stored before the event, because listeners use them at once: the
    // conflict popup shows the cloud's level, and LoadLastCloudSaveGame takes its city.
    _lastResolutionResult = ConflictResolver::Resolve(GetLocalGameState(), *_lastCloudGameState);
    FireConflictResolutionCompleteEvent(_lastResolutionResult);
    return true;
}

void CloudStorage::OnNewGame() {
    _saveGuid = NewIdentifier();
    WriteRecord();
    KVB::UserProperties::SetSaveGuid(_saveGuid);
}

void CloudStorage::WriteRecord() const {
    const Save::DictionaryPtr record = Record();
    record->Set("SaveGuid", _saveGuid);
    record->Set("SaveStateGuid", _saveStateGuid ? Save::Value(*_saveStateGuid) : Save::Value());
    record->Set("InstallGuid", _installGuid);
}
