#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <optional>

/// The baked content, by name. A sprite or a clip that is missing is logged as an error, and comes back null.
namespace Engine::Resources {

Sprite GetSprite(std::string_view name);
bool HasSprite(std::string_view name);

AudioClip GetClip(std::string_view name);

/// The bytes of a data file, such as "quests.xml". A name without an extension finds a ".txt" or an ".xml" file.
std::optional<std::string> LoadText(std::string_view name);

/// Frees, after the next frame is drawn, the pixels of every sprite that it did not show.
void UnloadUnused();
/// For the application, after each frame it draws.
void FrameDrawn();

/// While one lives, a loading screen hides all else: a sprite whose pixels are not in memory yet is left out of the
/// frame, and they wait for `LoadAhead`, so that a new scene's first frame does not load them all at once.
class Cover {
public:
    Cover();
    ~Cover();
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;
};

/// Whether a loading screen hides everything.
bool IsCovered();

/// While one lives, a loading screen stays up: for a scene that spreads its setup over the frames that the screen
/// hides.
class Unsettled {
public:
    Unsettled();
    ~Unsettled();
    Unsettled(const Unsettled&) = delete;
    Unsettled& operator=(const Unsettled&) = delete;
};

/// Whether a scene is still setting itself up behind the loading screen.
bool IsAnythingUnsettled();

/// Loads a frame's share of the pixels that covered frames have asked for; tells whether more wait.
bool LoadAhead();
/// Whether covered frames have asked for pixels that are not loaded yet.
bool IsAnythingAwaited();

} // namespace Engine::Resources
