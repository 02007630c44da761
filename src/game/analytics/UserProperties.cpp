/*
 * Passes facts about the player to Firebase and Ferrow as user properties. The named setters fix a
 * key and hand their value to SetUserProperty, which gives Firebase a text, if it is available,
 * and Ferrow the value in its own type.
 */
#include "game/analytics/UserProperties.h"

#include "base/Log.h"
#include "base/text/Utf8.h"
#include "game/analytics/sdks/FirebaseManager.h"
#include "packages/ferrow_analytics/FerrowAnalytics.h"

namespace KVB::UserProperties {
namespace {

constexpr std::size_t MaxValueLength = 36;

} // namespace

void SetUserProperty(std::string_view key, const Save::Value& value, bool sendToFirebase, bool sendToFerrow) {
    using namespace FerrowAnalyticsPackage;
    if (sendToFirebase && FirebaseManager::IsAvailable()) {
        const std::string text = FirebaseManager::TextOf(value);
        // A long value is warned of but still sent: of 40 characters Firebase gets the first 36.
        // The warning leaves out the value itself.
        if (const std::size_t length = Utf8::Length(text); length > MaxValueLength)
            Log::Warning("[{0}]: Value string value too long! Max length {1}, current length {2}.", "UserProperties",
                         MaxValueLength, length);
        FirebaseManager::Analytics().SetUserProperty(std::string(key), std::string(Utf8::Prefix(text, MaxValueLength)));
    }
    if (sendToFerrow)
        FerrowAnalytics::SetUserProperty(FerrowUserPropertyType::User, key, value);
}

void SetSaveGuid(std::string_view saveGuid) {
    SetUserProperty("savegame_id", saveGuid);
}

void SetInstallId(std::string_view installId) {
    // The user id is set apart from the property and is not cut to MaxValueLength.
    FirebaseManager::Analytics().SetUserId(std::string(installId));
    SetUserProperty("install_id", installId);
}

void SetAdjustId(std::string_view adjustId) {
    SetUserProperty("adjust_id", adjustId);
}

void SetQuillonId(std::string_view userKey) {
    SetUserProperty("quillon_id", userKey);
}

void SetVendorId(std::string_view vendorId) {
    SetUserProperty("vendor_id", vendorId);
}

// Reports one key under two names, "quillon_id" and "user_key"; calling SetQuillonId alone changes
// only the first.
void SetUserKey(std::string_view userKey) {
    SetQuillonId(userKey);
    SetUserProperty("user_key", userKey);
}

void SetCheaterFlag(int cheaterFlag) {
    SetUserProperty("cheater", cheaterFlag);
}

void SetNotificationsEnabled(bool enabled) {
    SetUserProperty("notifications", enabled);
}

void SetDeveloperUser(bool isDeveloper) {
    SetUserProperty("developer", isDeveloper);
}

} // namespace KVB::UserProperties
