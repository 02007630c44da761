#pragma once

#include "base/save/SaveValue.h"

/// What both analytics services are told about the player, to go with every event from then on.
namespace KVB::UserProperties {

/// The outside SDK gets the value as a text of 36 characters at most.
void SetUserProperty(std::string_view key, const Save::Value& value, bool sendToFirebase = true,
                     bool sendToFerrow = true);

void SetSaveGuid(std::string_view saveGuid);
/// It is also the SDK's user id.
void SetInstallId(std::string_view installId);
void SetAdjustId(std::string_view adjustId);
void SetQuillonId(std::string_view userKey);
void SetVendorId(std::string_view vendorId);
void SetUserKey(std::string_view userKey);
void SetCheaterFlag(int cheaterFlag);
void SetNotificationsEnabled(bool enabled);
void SetDeveloperUser(bool isDeveloper);

} // namespace KVB::UserProperties
