/*
 * Spawns a balloon once the festival data has been read and settles its reward when it is tapped.
 * OnStart either goes straight on to OnFestivalsLoaded or leaves that to the event held in
 * _loaded. Activity() is asked afresh at the spawn and again at the tap, so a tap works with the
 * festival state of that moment. The _balloon handle links the two ends: the spawn sets it, the
 * tap reads its position, destroys the balloon and clears it.
 */
#include "game/festival/balloons/HotAirBalloonManager.h"

#include "framework/localization/Localization.h"
#include "framework/utilities/Collider2DExtensions.h"
#include "game/city/islands/Calvoria.h"
#include "game/city/islands/IslandExtensions.h"
#include "game/festival/activities/FestivalFindHotAirBalloons.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/interface/overlays/Pling.h"
#include "game/interface/overlays/PlingAssetCollection.h"

namespace KVBFestivalSystem {

void HotAirBalloonManager::OnStart() {
    FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    if (!manager) {
        Log::Warning("Can't Start HotAirBalloonManager because scene doesn't have Festival System!");
        return;
    }
    if (manager->HasDeserialized())
        OnFestivalsLoaded();
    else
        _loaded = manager->HasDeserializedEvent.Subscribe(Bind(this, &HotAirBalloonManager::OnFestivalsLoaded));
}

std::shared_ptr<FestivalFindHotAirBalloons> HotAirBalloonManager::Activity() {
    const FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    return manager ? manager->GetFirstActivity<FestivalFindHotAirBalloons>() : nullptr;
}

void HotAirBalloonManager::OnFestivalsLoaded() {
    _loaded.Cancel();
    const std::shared_ptr<FestivalFindHotAirBalloons> activity = Activity();
    const Calvoria* city = Calvoria::Current();
    const std::optional<std::string> scene = city ? IslandExtensions::GetSceneName(city->Island()) : std::nullopt;
    // Without a current city there is no scene name, and the activity is not asked at all; a
    // refusal leaves _balloon as it was.
    if (!activity || !scene || !activity->MaySpawnBalloon(std::string(VisitingIslandUuid), *scene))
        return;
    if (!_parts.balloonTemplate || !_parts.grid)
        return;
    Engine::Object& balloon = _parts.balloonTemplate.Instantiate(_parts.grid.Get());
    // Without a spawn area the balloon stays where the template put it under the grid.
    if (const Engine::Collider* area = _parts.spawnArea.Get())
        balloon.SetPosition(KVB::Extensions::Collider2DExtensions::GetRandomPoint(*area));
    // Set before initBalloon hooks up the tap, so OnBalloonTapped can find the balloon from the
    // first tap on.
    _balloon = &balloon;
    if (_parts.initBalloon)
        _parts.initBalloon(balloon, Bind(this, &HotAirBalloonManager::OnBalloonTapped), activity.get());
}

// A balloon that did not fit into the wallet does not count, and comes back at the island's next visit today.
void HotAirBalloonManager::OnBalloonTapped() {
    const std::shared_ptr<FestivalFindHotAirBalloons> activity = Activity();
    if (activity && activity->MayCollectBalloon()) {
        const FestivalCurrencies leftover = activity->CollectBalloon(std::string(VisitingIslandUuid));
        // The warning reads the balloon's position, so it must come before the balloon is
        // destroyed below.
        if (!leftover.IsEmpty())
            ShowWalletFull();
    }
    // The balloon goes even when nothing was collected, for instance because the activity ended in
    // between.
    if (Engine::Object* balloon = _balloon.Get())
        balloon->Destroy();
    _balloon = nullptr;
}

// Where the balloon was tapped, which is where the player is looking, rather than where the manager stands.
void HotAirBalloonManager::ShowWalletFull() const {
    const Engine::Object* balloon = _balloon.Get();
    const Engine::Template look = PlingAssetCollection::Instance()->GetAsset(KVBEnums::PlingType::RedWarningText);
    OverlayManager::Instance()
        ->CreatePling(look, balloon ? balloon->Position() : Owner().Position())
        .Show(KVB::Translation::Localization::Key("storage.full_title"));
}

} // namespace KVBFestivalSystem
