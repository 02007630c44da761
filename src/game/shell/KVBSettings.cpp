/*
 * Reads and writes the player's choices directly in the root dictionary of the Player storage,
 * with a default for what is not stored. No second copy is kept, so a getter sees a change at
 * once. Music and sound effects are also passed on to the audio manager, while language and cloud
 * storage changes raise events.
 */
#include "game/shell/KVBSettings.h"

#include "framework/storage/Storage.h"
#include "game/shell/audio/KVBAudioManager.h"

namespace {

namespace Localization = KVB::Translation::Localization;

// These keys are in the stored data: under a new name, a choice made earlier would no longer be
// found and its default would apply.
constexpr std::string_view CultureKey = "CultureIdentifier";
constexpr std::string_view MusicKey = "MusicEnabled";
constexpr std::string_view SoundEffectsKey = "SoundEffectsEnabled";
constexpr std::string_view NotificationsKey = "NotificationsEnabled";
constexpr std::string_view CloudStorageKey = "CloudStorageState";

} // namespace

std::string KVBSettings::CultureIdentifier() const {
    // A stored value that is not a string counts as missing.
    const Save::Value* stored = Root().Find(CultureKey);
    return stored && stored->Is<std::string>() ? stored->As<std::string>()
                                               : Localization::GetSystemDefaultCulture().Identifier;
}

void KVBSettings::SetCultureIdentifier(std::string identifier) {
    SetValue(CultureKey, std::move(identifier));
}

void KVBSettings::SwitchLanguage(const Localization::Culture& culture) {
    // The culture is applied and stored before the event, so listeners that reload their texts
    // already get the new language.
    Localization::SetCurrentCulture(culture);
    SetCultureIdentifier(culture.Identifier);
    FireLanguageChangedEvent();
}

void KVBSettings::SwitchLanguage(std::string_view identifier) {
    for (const Localization::Culture& culture : Localization::AvailableCultures())
        if (culture.Identifier == identifier)
            return SwitchLanguage(culture);
}

bool KVBSettings::MusicEnabled() const {
    return GetValue(MusicKey, true);
}

void KVBSettings::SetMusicEnabled(bool enabled) {
    if (enabled != MusicEnabled())
        SetValue(MusicKey, enabled);
    // Told even when the stored value stays the same, which brings the manager in line with it.
    // With no manager around, the choice is only stored.
    if (KVBAudioManager* audio = KVBAudioManager::InstanceIfAvailable())
        audio->EnableMusic(enabled);
}

bool KVBSettings::SoundEffectsEnabled() const {
    return GetValue(SoundEffectsKey, true);
}

void KVBSettings::SetSoundEffectsEnabled(bool enabled) {
    if (enabled != SoundEffectsEnabled())
        SetValue(SoundEffectsKey, enabled);
    if (KVBAudioManager* audio = KVBAudioManager::InstanceIfAvailable())
        audio->EnableSFX(enabled);
}

bool KVBSettings::NotificationsEnabled() const {
    return GetValue(NotificationsKey, true);
}

void KVBSettings::SetNotificationsEnabled(bool enabled) {
    SetValue(NotificationsKey, enabled);
}

KVBEnums::CloudStorageState KVBSettings::CloudStorageState() const {
    // Stored as a number, so the enumerators must keep their places. The default 0 is Activated.
    return static_cast<KVBEnums::CloudStorageState>(GetValue<std::int32_t>(CloudStorageKey, 0));
}

void KVBSettings::SetCloudStorageState(KVBEnums::CloudStorageState state) {
    // Listeners hear of real changes only. Choosing Activated while nothing is stored ends here
    // too, as that is the default.
    if (state == CloudStorageState())
        return;
    SetValue(CloudStorageKey, static_cast<std::int32_t>(state));
    FireCloudStorageStateChangedEvent(state);
}

Save::Dictionary& KVBSettings::Root() {
    return TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Player)->Root();
}
