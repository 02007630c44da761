#pragma once

#include "base/Event.h"
#include "framework/localization/Cultures.h"
#include "framework/services/Singleton.h"
#include "framework/utilities/ExtensionMethods.h"

namespace KVBEnums {
enum class CloudStorageState { Activated, Deactivated };
}

/// The player's choices. They live in the Player storage and nowhere else, so they outlast a new game.
class KVBSettings final : public TALMOEngine::Singleton<KVBSettings> {
public:
    Event<> LanguageChanged;
    Event<KVBEnums::CloudStorageState> CloudStorageStateChangedEvent;

    /// The fallback also stands in for a value of another kind.
    template <class T>
    T GetValue(std::string_view key, T fallback) const {
        return WEXA::ExtensionMethods::GetValue(Root(), key, std::move(fallback));
    }
    void SetValue(std::string_view key, Save::Value value) { Root().Set(key, std::move(value)); }

    /// Until one is stored, that of the culture which suits the device.
    std::string CultureIdentifier() const;
    /// Only stores it; `SwitchLanguage` also applies it.
    void SetCultureIdentifier(std::string identifier);
    void SwitchLanguage(const KVB::Translation::Localization::Culture& culture);
    /// Does nothing for an identifier that no culture has.
    void SwitchLanguage(std::string_view identifier);

    bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);
    bool SoundEffectsEnabled() const;
    void SetSoundEffectsEnabled(bool enabled);
    bool NotificationsEnabled() const;
    void SetNotificationsEnabled(bool enabled);

    KVBEnums::CloudStorageState CloudStorageState() const;
    void SetCloudStorageState(KVBEnums::CloudStorageState state);

    void FireLanguageChangedEvent() const { LanguageChanged(); }
    void FireCloudStorageStateChangedEvent(KVBEnums::CloudStorageState state) const {
        CloudStorageStateChangedEvent(state);
    }

private:
    friend Singleton;
    KVBSettings() = default;

    static Save::Dictionary& Root();
};
