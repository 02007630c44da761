#pragma once

#include "base/Event.h"
#include "base/save/SaveValue.h"
#include "framework/services/SingletonComponent.h"
#include "game/content/Island.h"

class CameraTransition;
class WorldMapIslandButton;

namespace Engine {
class Camera;
namespace UI {
class CanvasGroup;
}
} // namespace Engine

/// Shows the map of all islands over the one that is loaded, and takes the player to another. The game opens on it.
class WorldMapController final : public TALMO::Core::SingletonComponent<WorldMapController> {
public:
    struct Parts {
        /// It looks at nothing, so that no island is drawn under the map.
        Handle<Engine::Camera> worldMapCamera;
        Handle<CameraTransition> cameraTransition;
        Handle<Engine::UI::CanvasGroup> group;
        std::vector<Handle<WorldMapIslandButton>> islandButtons;
    };

    static constexpr float TransitionTimeSeconds = 1;

    explicit WorldMapController(Parts parts) : _parts(std::move(parts)) {}

    /// Has the next start of the game scene go straight to the island.
    static void SetOpenIslandOnLoad(bool opens) { _openIslandOnLoad = opens; }

    /// Also while it comes and goes.
    bool IsWorldMapVisible() const;
    void ShowWorldMap(std::optional<Island> from, bool animated);
    void HideWorldMap(std::optional<Island> to, bool animated);
    void ToggleWorldMap(std::optional<Island> island, bool animated);

    /// Zooms in on it, once it is loaded.
    void LoadIsland(Island island);
    /// Tells the player which building opens it.
    static void ShowUnlockInfo(Island island);

    /// Raised when the map has come, and when it has gone.
    Event<bool> WorldMapVisibilityEvent;
    void FireWorldMapVisibilityEvent(bool visible) const { WorldMapVisibilityEvent(visible); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnIslandChanged(Island island);

    // The end states.
    void ShowWorldMap0();
    void HideWorldMap0();

    void StartSwitchRoutine(bool toWorldMap, std::optional<Island> island);
    Routine SwitchRoutine(bool toWorldMap, std::optional<Island> island);
    void StopSwitchRoutine();

    void SetMapActive(bool active);
    static void EnableIslandCamera(bool enabled);
    /// Its object; null without.
    Engine::Object* FindButtonForIsland(std::optional<Island> island) const;

    static inline bool _openIslandOnLoad = false;

    Parts _parts;
    Save::DictionaryPtr _storage;
    /// An island that was chosen here is on its way.
    bool _loading = false;
    bool _first = true;
    Routine _switchRoutine;
};
