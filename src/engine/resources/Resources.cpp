/*
 * Gives the rest of the program access by name to one content index, and keeps the counts of
 * living covers and unsettled scenes. The first cover makes undecoded pages wait, LoadAhead then
 * works them off over the frames, and the end of the last cover drops what still waits.
 */
#include "engine/resources/Resources.h"

#include "base/Log.h"
#include "engine/resources/ContentIndex.h"
#include "platform/Services.h"

namespace Engine::Resources {
namespace {

/// 4 MiB of pixels, which take a busy machine some 15 ms to decode.
constexpr std::int64_t PixelsLoadedAheadPerFrame = 1 << 20;

Platform::Files& Files() {
    return Platform::Get<Platform::Files>();
}

// Made on first use, which reads the whole index file.
ContentIndex& Index() {
    static Immortal<ContentIndex> index(Files().ContentFolder());
    return *index;
}

} // namespace

Sprite GetSprite(std::string_view name) {
    Sprite sprite = Index().FindSprite(name);
    if (!sprite)
        Log::Error("There is no sprite named '{}'.", name);
    return sprite;
}

// Unlike GetSprite, logs nothing when the name is missing.
bool HasSprite(std::string_view name) {
    return static_cast<bool>(Index().FindSprite(name));
}

AudioClip GetClip(std::string_view name) {
    AudioClip clip = Index().FindClip(name);
    if (!clip)
        Log::Error("There is no sound named '{}'.", name);
    return clip;
}

std::optional<std::string> LoadText(std::string_view name) {
    // The first match wins: "quests" tries "quests.txt", then "quests.xml", then the bare name.
    for (const char* extension : {".txt", ".xml", ""})
        if (const Platform::Path file = (Files().ContentFolder() / name) += extension; Files().Exists(file))
            return Files().Read(file);
    return std::nullopt;
}

void UnloadUnused() {
    Index().UnloadUnused();
}

void FrameDrawn() {
    Index().FrameDrawn();
}

// A count and not a flag, since covers may overlap: with two alive, the end of one leaves 1 and
// the screen still covered.
int covers = 0;

Cover::Cover() {
    Index().SetCovered(++covers > 0);
}

Cover::~Cover() {
    Index().SetCovered(--covers > 0);
}

bool IsCovered() {
    return covers > 0;
}

namespace {

int unsettled = 0;

} // namespace

Unsettled::Unsettled() {
    ++unsettled;
}

Unsettled::~Unsettled() {
    --unsettled;
}

bool IsAnythingUnsettled() {
    return unsettled > 0;
}

// At least one page is loaded per call, even one larger than the budget.
bool LoadAhead() {
    return Index().HasAwaited() && Index().LoadAwaited(PixelsLoadedAheadPerFrame);
}

bool IsAnythingAwaited() {
    return Index().HasAwaited();
}

} // namespace Engine::Resources
