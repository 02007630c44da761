/*
 * Turns the consent record into a save object and back. One table pairs each saved key with its
 * field and serves both directions, so an id added to the struct is stored only once it has a row
 * there.
 */
#include "packages/consent_api/ConsentData.h"

namespace OrvaneConsent {
namespace {

constexpr std::pair<std::string_view, ConsentIds::Id ConsentIds::*> StoredIds[]{
    {"InstallId", &ConsentIds::InstallId},
    {"SaveId", &ConsentIds::SaveId},
    {"AdvertisingId", &ConsentIds::AdvertisingId},
    {"VendorId", &ConsentIds::VendorId},
    {"QuillonFriendCode", &ConsentIds::QuillonFriendCode},
    {"FacebookId", &ConsentIds::FacebookId},
    {"GooglePlayId", &ConsentIds::GooglePlayId},
    {"GameCenterId", &ConsentIds::GameCenterId},
    {"SignInWithAppleId", &ConsentIds::SignInWithAppleId}};

} // namespace

ConsentIds ConsentIds::Load(const SaveGame::SaveObject& record) {
    ConsentIds ids;
    for (const auto& [key, field] : StoredIds)
        ids.*field = record.TryGet<std::string>(key);
    // An install id missing from the save becomes an empty string, while the other ids stay
    // absent.
    ids.InstallId = ids.InstallId.value_or("");
    return ids;
}

SaveGame::SaveObject ConsentIds::Serialize() const {
    SaveGame::SaveObject record;
    // The keys are the saved format: after a rename, ids stored under the old key would no longer
    // be found.
    for (const auto& [key, field] : StoredIds)
        record.Set(key, this->*field);
    return record;
}

ConsentData ConsentData::Load(const SaveGame::SaveObject& record) {
    // A save without these entries gives an unanswered record: Unknown status and the earliest
    // date.
    return {record.GetEnum("Status", ConsentStatus::Unknown), record.Get("Timestamp", DateTime::Min()),
            ConsentIds::Load(record.GetStorageDict("Ids"))};
}

SaveGame::SaveObject ConsentData::Serialize() const {
    SaveGame::SaveObject record;
    record.SetEnum("Status", Status);
    record.Set("Timestamp", Timestamp);
    record.Set("Ids", Ids);
    return record;
}

} // namespace OrvaneConsent
