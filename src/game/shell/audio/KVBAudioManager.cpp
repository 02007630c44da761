/*
 * Loads one sound per effect identifier into a table, and plays an effect by looking its
 * identifier up there. The mute, the switch and the repeat rule are left to the base class's
 * PlayClip.
 */
#include "game/shell/audio/KVBAudioManager.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "engine/resources/Resources.h"

KVBAudioManager& KVBAudioManager::AddTo(Engine::Object& object) {
    std::vector<AudioClipSettings> clips;
    // The number of entries is also the next identifier: after LevelUp, which is 0, the size is 1,
    // and that is PlaceBuilding. Each pass must therefore add exactly one entry.
    for (KVBEnums::Clip clip{}; Enum::IsDefined(clip); clip = static_cast<KVBEnums::Clip>(clips.size()))
        clips.push_back({clip, Engine::Resources::GetClip(Enum::NameOf(clip))});
    auto& music = object.Add<Engine::AudioPlayer>(Engine::Resources::GetClip("Music"), true);
    auto& effects = object.Add<Engine::AudioPlayer>();
    return object.Add<KVBAudioManager>(music, effects, std::move(clips));
}

Engine::AudioClip KVBAudioManager::PlayClip(KVBEnums::Clip clip, float volumeScale, bool playOneAtATime) {
    const auto settings = std::ranges::find(_audioClips, clip, &AudioClipSettings::clip);
    if (settings == _audioClips.end()) {
        Log::Warning("Missing AudioClipSettings for {}", Enum::NameOf(clip));
        return {};
    }
    if (settings->audioClip)
        PlayClip(settings->audioClip, volumeScale, playOneAtATime);
    else
        Log::Warning("This audio clip for {} has not been set yet", Enum::NameOf(clip));
    return settings->audioClip;
}
