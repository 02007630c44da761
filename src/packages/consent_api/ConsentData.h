/*
 * Models one consent answer as plain values that can be compared, loaded and saved. A caller
 * collects the ids in a Builder, and ConsentAPI joins them with a status and a time into the
 * record that it stores. Equality over all fields is what tells ConsentAPI whether there is
 * something new to report.
 */
#pragma once

#include "packages/save_game/SaveObject.h"

namespace OrvaneConsent {

// A report says only whether the status is Given, so Unknown and Denied look alike to the service.
enum class ConsentStatus { Unknown = 0, Given = 1, Denied = 2 };

/// The identifiers under which the maker's services know the player. An absent one differs from an empty one.
struct ConsentIds {
    using Id = std::optional<std::string>;
    // Defined after the struct, because it holds a ConsentIds by value and needs the complete
    // type.
    class Builder;

    static ConsentIds Load(const SaveGame::SaveObject& record);
    SaveGame::SaveObject Serialize() const;

    friend bool operator==(const ConsentIds&, const ConsentIds&) = default;

    // Must stay the first member, as the Builder's constructor fills it by position.
    Id InstallId;
    Id SaveId;
    Id AdvertisingId;
    Id VendorId;
    Id QuillonFriendCode;
    Id FacebookId;
    Id GooglePlayId;
    Id GameCenterId;
    Id SignInWithAppleId;
};

// Setters can be chained, and a later call for the same id replaces the earlier value. Ids that
// are not set stay absent.
class ConsentIds::Builder {
public:
    explicit Builder(Id installId) : _ids{std::move(installId)} {}

    Builder& SetSaveId(Id id) { return Set(_ids.SaveId, std::move(id)); }
    Builder& SetAdvertisingId(Id id) { return Set(_ids.AdvertisingId, std::move(id)); }
    Builder& SetVendorId(Id id) { return Set(_ids.VendorId, std::move(id)); }
    Builder& SetQuillonApiFriendCode(Id id) { return Set(_ids.QuillonFriendCode, std::move(id)); }
    Builder& SetFacebookId(Id id) { return Set(_ids.FacebookId, std::move(id)); }
    Builder& SetGooglePlayId(Id id) { return Set(_ids.GooglePlayId, std::move(id)); }
    Builder& SetGameCenterId(Id id) { return Set(_ids.GameCenterId, std::move(id)); }
    Builder& SetSignInWithAppleId(Id id) { return Set(_ids.SignInWithAppleId, std::move(id)); }

    // Gives a copy, so the builder can be changed and used again.
    ConsentIds Build() const { return _ids; }

private:
    Builder& Set(Id& field, Id id) {
        field = std::move(id);
        return *this;
    }

    ConsentIds _ids;
};

/// What the player answered, when, and as whom.
struct ConsentData {
    static ConsentData Load(const SaveGame::SaveObject& record);
    SaveGame::SaveObject Serialize() const;

    friend bool operator==(const ConsentData&, const ConsentData&) = default;

    // Load and ConsentAPI fill these three members by position, so their order matters.
    ConsentStatus Status = ConsentStatus::Unknown;
    DateTime Timestamp;
    ConsentIds Ids;
};

} // namespace OrvaneConsent
