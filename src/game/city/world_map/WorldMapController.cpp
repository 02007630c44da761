/*
 * Switches the game between the world map and the loaded island, at once or with a fade.
 * ShowWorldMap and HideWorldMap either jump to an end state, ShowWorldMap0 or HideWorldMap0, or
 * start SwitchRoutine, which fades and then runs the same end state. Whether the map is visible is
 * read from its camera's object, not from a flag. Choosing another island sets _loading, which
 * OnIslandChanged takes as its cue to zoom in once that island has come. The instructions for a
 * locked island are put together from the building templates.
 */
#include "game/city/world_map/WorldMapController.h"

#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Element.h"
#include "framework/localization/Localization.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/storage/Storage.h"
#include "framework/utilities/IDictionaryExtensions.h"
#include "game/city/islands/IslandExtensions.h"
#include "game/city/islands/KVBIslandsManager.h"
#include "game/city/islands/KVBUnlockBuilding.h"
#include "game/city/world_map/WorldMapIslandButton.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/widgets/SpinnerManager.h"
#include "game/shell/assets/IslandIconAssetCollection.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/input/CameraTransition.h"

using TALMO::Scheduling::Scheduler;

namespace {

constexpr std::string_view StorageKey = "WorldMapController";
constexpr std::string_view WorldMapShownKey = "WorldMapShown";

// Asks the templates, not the buildings placed in a city, and passes over those whose own island
// is not available. Without a template manager the list is empty.
std::vector<const KVBUnlockBuilding*> BuildingsThatUnlock(Island island) {
    std::vector<const KVBUnlockBuilding*> buildings;
    if (const auto* templates = TALMOEngine::ObjectTemplateManager::InstanceIfAvailable())
        for (const Engine::Template& candidate : templates->AdditionalTemplates())
            if (const auto* building = candidate.Get<KVBUnlockBuilding>())
                if (building->UnlocksIsland() == island && IslandExtensions::IsAvailable(building->Definition().island))
                    buildings.push_back(building);
    return buildings;
}

LocalizedString UnlockInstructions(Island island) {
    constexpr std::array KeysByCount{"island_unlock_instructions4", "island_unlock_instructions2",
                                     "island_unlock_instructions3"};
    const std::vector<const KVBUnlockBuilding*> buildings = BuildingsThatUnlock(island);
    // An empty list has to be ruled out here, as size() - 1 below would wrap round.
    if (buildings.empty() || buildings.size() > KeysByCount.size()) {
        Log::Error("Unable to find enough unlock buildings to unlock {0} (have {1} islands, {1} buildings).",
                   NameOf(island), buildings.size());
        return Localization::EmptyLocalizedString;
    }

    std::vector<LocalizedString> arguments{IslandExtensions::GetDisplayName(island)};
    for (const KVBUnlockBuilding* building : buildings) {
        arguments.push_back(building->LocalName());
        arguments.push_back(IslandExtensions::GetDisplayName(building->Definition().island));
    }
    // Two buildings pick index 1, "island_unlock_instructions2", with five arguments: the name of
    // the island to open, then for each building its name and that of the island it stands on.
    return Localization::Format(Localization::Key(KeysByCount.at(buildings.size() - 1)), std::move(arguments));
}

} // namespace

void WorldMapController::OnCreate() {
    SingletonComponent::OnCreate();
    if (IsValidNewInstance())
        _storage = TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->GetDictionary(StorageKey);
}

void WorldMapController::OnStart() {
    ShowWorldMap0();
    KVBIslandsManager::Instance()->IslandChangedEvent += Bind(this, &WorldMapController::OnIslandChanged);
}

void WorldMapController::OnDestroy() {
    StopSwitchRoutine();
    SpinnerManager::Instance().PopSpinnerRequest(this);
    SingletonComponent::OnDestroy();
}

bool WorldMapController::IsWorldMapVisible() const {
    return _parts.worldMapCamera->Owner().IsActive();
}

void WorldMapController::ShowWorldMap(std::optional<Island> from, bool animated) {
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::ToWorldMap);
    // A map that is already on, even one that is fading out, is not faded in again but goes
    // straight to the end state.
    if (animated && !IsWorldMapVisible())
        return StartSwitchRoutine(true, from);
    StopSwitchRoutine();
    ShowWorldMap0();
}

void WorldMapController::HideWorldMap(std::optional<Island> to, bool animated) {
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::ToIsland);
    if (animated && IsWorldMapVisible())
        return StartSwitchRoutine(false, to);
    StopSwitchRoutine();
    // The zoom is set although the map goes at once, because a later animated ShowWorldMap zooms
    // out from wherever it was left.
    _parts.cameraTransition->ZoomInOnInstant(FindButtonForIsland(to));
    HideWorldMap0();
}

void WorldMapController::ToggleWorldMap(std::optional<Island> island, bool animated) {
    if (IsWorldMapVisible())
        HideWorldMap(island, animated);
    else
        ShowWorldMap(island, animated);
}

void WorldMapController::ShowWorldMap0() {
    _parts.group->SetInteractable(true);
    _parts.group->SetAlpha(1);
    EnableIslandCamera(false);
    _parts.cameraTransition->ZoomOutInstant();
    SetMapActive(true);
    // Raised last, so that listeners find the map already in its end state.
    FireWorldMapVisibilityEvent(true);
}

void WorldMapController::HideWorldMap0() {
    // The spinner that LoadIsland pushed stays until here, and so covers the fade as well as the
    // loading.
    SpinnerManager::Instance().PopSpinnerRequest(this);
    SetMapActive(false);
    EnableIslandCamera(true);
    FireWorldMapVisibilityEvent(false);
    // The map's pictures, some 15 MB of them with those that zooming in on it brought, are not seen on the island.
    Engine::Resources::UnloadUnused();
}

void WorldMapController::StartSwitchRoutine(bool toWorldMap, std::optional<Island> island) {
    // Stopped first, so that two fades do not both set the group's alpha.
    StopSwitchRoutine();
    _switchRoutine = Scheduler::Instance()->StartRoutine(SwitchRoutine(toWorldMap, island), Owner());
}

Routine WorldMapController::SwitchRoutine(bool toWorldMap, std::optional<Island> island) {
    if (toWorldMap) {
        SetMapActive(true);
        _parts.cameraTransition->ZoomOut(TransitionTimeSeconds);
    } else {
        // Taps are shut out from the start of the fade, and ShowWorldMap0 lets them in again. The
        // island's camera comes on now, not at the end, so that there is something to see through
        // the fading map.
        _parts.group->SetInteractable(false);
        EnableIslandCamera(true);
        if (const Engine::Object* button = FindButtonForIsland(island))
            _parts.cameraTransition->ZoomInOn(*button, TransitionTimeSeconds);
    }

    // After 0.25 s, a map that comes has an alpha of 0.25 and one that goes 0.75. The loop ends
    // without reaching the full 1 or 0, which is left to the end state.
    for (float time = 0; time < TransitionTimeSeconds; time += Engine::Time::DeltaTime()) {
        const float progress = time / TransitionTimeSeconds;
        _parts.group->SetAlpha(toWorldMap ? progress : 1 - progress);
        co_yield NextFrame;
    }

    // Cleared before the end state, whose event may lead a listener to start another switch. That
    // would otherwise stop this routine while it runs, and clearing afterwards would lose the new
    // one's handle.
    _switchRoutine = {};
    try {
        toWorldMap ? ShowWorldMap0() : HideWorldMap0();
    } catch (const std::exception& error) {
        Log::Error("During the worldmap switching routine, this exception occurred: '{0}'", error.what());
    }
}

void WorldMapController::StopSwitchRoutine() {
    // The handle is emptied even when there is no scheduler left to ask, as may happen during
    // OnDestroy.
    const Routine routine = std::exchange(_switchRoutine, {});
    if (Scheduler* scheduler = Scheduler::InstanceIfAvailable(); scheduler && !routine.IsFinished())
        scheduler->StopRoutine(routine);
}

void WorldMapController::LoadIsland(Island island) {
    // One choice at a time: further ones are ignored until OnIslandChanged clears the flag.
    if (_loading)
        return;
    // No change of island would follow here, so the map is hidden directly.
    if (island == KVBIslandsManager::Instance()->CurrentIsland())
        return HideWorldMap(island, true);
    // When loading does not start, the flag stays false, no spinner appears and the player can
    // choose again.
    _loading = KVBIslandsManager::Instance()->LoadIsland(island);
    if (_loading)
        SpinnerManager::Instance().PushSpinnerRequest(this);
}

void WorldMapController::OnIslandChanged(Island island) {
    if (std::exchange(_loading, false))
        return HideWorldMap(island, true);
    // The first island to arrive gets past this whatever the storage says. Later ones that were
    // not chosen on the map leave the view alone once the key is stored.
    if (!std::exchange(_first, false) && TALMO::Core::IDictionaryExtensions::GetBoolean(*_storage, WorldMapShownKey))
        return;
    _storage->Set(WorldMapShownKey, true);
    // The request is used up here, so it holds for one start only. Otherwise the map is shown
    // again although OnStart did so, because the camera of the island that has just arrived must
    // be switched off too.
    if (std::exchange(_openIslandOnLoad, false))
        HideWorldMap(island, false);
    else
        ShowWorldMap(island, false);
}

void WorldMapController::ShowUnlockInfo(Island island) {
    PopupManager::Instance()->RequestPopup(
        GenericPopupRequest::GetInfoPopup(Localization::Key("island_locked_title"), UnlockInstructions(island),
                                          IslandIconAssetCollection::Instance()->GetAsset(island), true, false));
}

// The group, the camera and the buttons have to change together, since IsWorldMapVisible looks at
// the camera alone.
void WorldMapController::SetMapActive(bool active) {
    _parts.group->Owner().SetActive(active);
    _parts.worldMapCamera->Owner().SetActive(active);
    for (const Handle<WorldMapIslandButton>& button : _parts.islandButtons)
        button->SetVisible(active);
}

void WorldMapController::EnableIslandCamera(bool enabled) {
    // Does nothing while there is no island camera.
    if (Engine::Camera* camera = KVBIslandsManager::Instance()->CurrentIslandCamera())
        camera->SetEnabled(enabled);
}

Engine::Object* WorldMapController::FindButtonForIsland(std::optional<Island> island) const {
    // An empty island equals no button's target and so gives null, upon which SwitchRoutine fades
    // without zooming.
    for (const Handle<WorldMapIslandButton>& button : _parts.islandButtons)
        if (button->TargetIsland() == island)
            return &button->Owner();
    return nullptr;
}
