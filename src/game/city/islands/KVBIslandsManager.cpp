/*
 * Switches between island scenes and remembers in the game storage which island was last and which
 * have been opened. A switch unloads the old scene, records the new island and starts its load;
 * when the island reports itself loaded, the camera is looked up and listeners are told. The
 * opened islands are kept in a map by index and written back as one text whenever an island is
 * opened for the first time.
 */
#include "game/city/islands/KVBIslandsManager.h"

#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "framework/storage/Storage.h"
#include "framework/utilities/IDictionaryExtensions.h"
#include "game/city/islands/IslandExtensions.h"
#include "game/economy/InterestingRatingTriggerEvent.h"
#include "game/world/IsometricIsland.h"

using namespace TALMO::Core::IDictionaryExtensions;
using TALMOEngine::IsometricIsland;

namespace {

constexpr std::string_view StorageKey = "KVBIslandsManager";
constexpr std::string_view LastIslandKey = "LastIsland";
constexpr std::string_view IslandsOpenedKey = "IslandsOpened";

} // namespace

// A surplus instance returns before it touches the storage. With no record yet, every island is
// entered as not opened and stored at once, so that later starts take the reading branch.
void KVBIslandsManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (!IsValidNewInstance())
        return;
    _storage = TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->GetDictionary(StorageKey);
    if (_storage->Contains(IslandsOpenedKey))
        return ReadIslandsOpened(GetString(*_storage, IslandsOpenedKey));
    for (const Island island : IslandExtensions::GetIslands())
        _islandsOpened.Set(IslandExtensions::GetIndex(island), false);
    StoreIslandsOpened();
}

// Subscribes before it loads anything, so that the first island's event is not missed. An island
// that was requested earlier takes precedence over the stored one. A missing entry reads as -1,
// which gives None and so the first island.
void KVBIslandsManager::OnStart() {
    IsometricIsland::IslandLoadedEvent() += Bind(this, &KVBIslandsManager::OnIslandLoaded);
    if (_currentIsland != Island::None)
        return;
    const Island last = IslandExtensions::GetIsland(GetInt(*_storage, LastIslandKey, -1));
    LoadIsland(last != Island::None ? last : IslandExtensions::GetIslands().front());
}

void KVBIslandsManager::OnDestroy() {
    UnloadCurrentIsland();
    SingletonComponent::OnDestroy();
}

Engine::Camera* KVBIslandsManager::CurrentIslandCamera() const {
    return _currentIslandCamera.Get();
}

// The island becomes current before its scene exists, so a repeated request during the load
// returns false and starts nothing. An island without a scene name also returns false, but only
// after the old scene has been unloaded.
bool KVBIslandsManager::LoadIsland(Island island) {
    if (island == _currentIsland)
        return false;
    UnloadCurrentIsland();
    _currentIsland = island;
    _storage->Set(LastIslandKey, IslandExtensions::GetIndex(island));
    MarkOpened(island);

    _sceneName = IslandExtensions::GetSceneName(island);
    if (_sceneName)
        _sceneLoad = Engine::Scenes::Load(*_sceneName);
    return _sceneName.has_value();
}

// Taking the name out first makes a second call do nothing. A scene that is still loading may not
// be found by name, so an unfinished load must be unloaded too. A name is set only together with a
// load, which is why the operation can be read without a null check.
void KVBIslandsManager::UnloadCurrentIsland() {
    const std::optional<std::string> name = std::exchange(_sceneName, std::nullopt);
    if (name && (Engine::Scenes::Find(*name) || !_sceneLoad->IsDone()))
        Engine::Scenes::Unload(*name);
}

void KVBIslandsManager::OnIslandLoaded(Engine::Object& island) {
    // The terrain of the island before is most of what is in memory.
    Engine::Resources::UnloadUnused();
    // Set before the event is raised, so that its listeners already get the new island's camera.
    _currentIslandCamera = island.GetInChildren<Engine::Camera>();
    FireIslandChangedEvent(_currentIsland);
}

// An index missing from the map counts as not opened. The rating event and the write happen only
// at the first opening, not at each visit.
void KVBIslandsManager::MarkOpened(Island island) {
    const int index = IslandExtensions::GetIndex(island);
    if (const bool* wasOpened = _islandsOpened.Find(index); wasOpened && *wasOpened)
        return;
    _islandsOpened.Set(index, true);
    TALMOEngine::InterestingRatingTriggerEvent::Send(KVBInterestingRatingTriggerEventType::OpenNewIsland);
    StoreIslandsOpened();
}

/// "0.True|1.False". An entry that cannot be read counts as not opened.
void KVBIslandsManager::ReadIslandsOpened(std::string_view text) {
    for (const std::string_view entry : Text::Split(text, '|')) {
        const std::vector<std::string_view> pieces = Text::Split(entry, '.');
        // "3.TRUE" marks index 3 as opened, "3.no" marks it as not opened, and "3" or "x.True" is
        // skipped with a warning.
        const std::optional<int> index = pieces.size() == 2 ? ParsingUtils::TryParseInt(pieces[0]) : std::nullopt;
        if (index)
            _islandsOpened.Set(*index, Text::EqualsIgnoringCase(pieces[1], "true"));
        else
            Log::Warning("Ignoring '{}' among the opened islands.", entry);
    }
}

void KVBIslandsManager::StoreIslandsOpened() {
    std::vector<std::string> entries;
    for (const auto& [index, wasOpened] : _islandsOpened)
        entries.push_back(fmt::format("{}.{}", index, wasOpened ? "True" : "False"));
    if (entries.empty())
        Log::Error("The serialized string of the islandsOpened dictionary was empty. This would mean there are no "
                   "islands which is obviously false.");
    _storage->Set(IslandsOpenedKey, fmt::to_string(fmt::join(entries, "|")));
}
