/*
 * Reads the picture's bytes from the content, hands the sprite made of them to the renderer, and
 * takes it away at destruction.
 */
#include "game/shell/lifecycle/BackgroundLoader.h"

#include "base/Log.h"
#include "engine/resources/Resources.h"
#include "game/interface/widgets/JPEGLoader.h"

void BackgroundLoader::OnCreate() {
    const std::optional<std::string> bytes = Engine::Resources::LoadText(_resourcePath);
    if (bytes)
        _renderer->SetSprite(KVB::JPEGLoader::LoadSprite(_resourcePath, *bytes));
    // Asks the renderer, so one test covers absent bytes and a failed load.
    if (!_renderer->GetSprite())
        Log::Error("The background '{}' is missing or is no picture.", _resourcePath);
}

void BackgroundLoader::OnDestroy() {
    // The renderer alone holds the pixels.
    if (_renderer)
        _renderer->SetSprite({});
}
