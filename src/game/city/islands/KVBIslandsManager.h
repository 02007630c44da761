#pragma once

#include "base/Event.h"
#include "base/save/SaveValue.h"
#include "framework/services/SingletonComponent.h"
#include "game/content/Island.h"

namespace Engine {
class AsyncOperation;
class Camera;
} // namespace Engine

/// Keeps one island's scene loaded beside the game scene, beginning with the one that the player was on last.
class KVBIslandsManager final : public TALMO::Core::SingletonComponent<KVBIslandsManager> {
public:
    using IslandChangedEventHandler = Event<Island>::Handler;

    /// From the moment that it is asked for, which is a frame before its scene is there.
    Island CurrentIsland() const { return _currentIsland; }
    /// Null between islands.
    Engine::Camera* CurrentIslandCamera() const;

    /// Tells whether a scene is now on its way.
    bool LoadIsland(Island island);
    void UnloadCurrentIsland();

    static double GetDistance(Island, Island) { return 20; }

    /// Raised while the new island's scene is being created. Its city and its state are there, and its grid is read
    /// later in the same frame.
    Event<Island> IslandChangedEvent;
    void FireIslandChangedEvent(Island island) const { IslandChangedEvent(island); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnIslandLoaded(Engine::Object& island);
    void MarkOpened(Island island);
    void ReadIslandsOpened(std::string_view text);
    void StoreIslandsOpened();

    Save::DictionaryPtr _storage;
    /// By index.
    OrderedMap<int, bool> _islandsOpened;
    Island _currentIsland = Island::None;
    /// From the request to load it until the request to unload it.
    std::optional<std::string> _sceneName;
    std::shared_ptr<Engine::AsyncOperation> _sceneLoad;
    Handle<Engine::Camera> _currentIslandCamera;
};
