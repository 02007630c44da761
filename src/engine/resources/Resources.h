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

/// Frees the pixels of every sprite; those still on show are loaded again when next drawn.
void UnloadUnused();

} // namespace Engine::Resources
