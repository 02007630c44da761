/*
 * Gives out the installation's id, read from permanent storage once and then kept in memory for
 * later calls.
 */
#include "game/analytics/InstallId.h"

#include "framework/storage/Storage.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace KVB::InstallId {

const std::string& UniqueInstallId() {
    using namespace TALMO::Storage;
    constexpr std::string_view Key = "InstallId";

    static std::string id;
    if (id.empty()) {
        Save::Dictionary& root = Storage::Get(StorageLifecycle::Forever)->Root();
        // Only a missing key makes a new id, so a stored one is not overwritten.
        if (!root.Contains(Key)) {
            root.Set(Key, Platform::Get<Platform::Device>().NewGuid().ToString());
            Storage::SaveAll();
        }
        // A stored value that is not a text gives an empty id, and the next call looks again.
        id = root.At(Key).Try<std::string>().value_or("");
    }
    return id;
}

} // namespace KVB::InstallId
