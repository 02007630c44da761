/*
 * Runs the festival grounds from placement to removal: shows attractions step by step during
 * construction, then follows the festival's phases and keeps the token generator at the entrance.
 * Loading and finished construction both lead to AwaitFestivalManager, which waits for the
 * festival state before OnFestivalManagerHasDeserialized subscribes to the director and sets up
 * attractions, generator and delivery icon. From then on phase changes and the festival's stop
 * drive the same helpers. Visibility has to be set before animation, since an inactive attraction
 * refuses to animate. A generator read from the save stays without its activity until
 * TakeUpGenerator resolves it.
 */
#include "game/festival/buildings/FestivalBuilding.h"

#include "engine/scene/Collider.h"
#include "game/festival/assets/FestivalUIAssetCollection.h"
#include "game/festival/views/FestivalBuildingIcons.h"

#include "engine/resources/Resources.h"
#include "framework/time/Timing.h"
#include "game/analytics/Analytics.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/requirements/FestivalBuildingRequirement.h"
#include "game/festival/requirements/FestivalDeliveryRequirement.h"
#include "game/interface/overlays/PlingManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/icons/GridTileIconManager.h"

namespace KVBFestivalSystem {
namespace {

using TALMOEngine::GridTile;

/// The share of the construction after which each attraction shows, and its sprite.
struct Attraction {
    FestivalBuildingChildType type;
    // A fraction from 0 to 1 that is multiplied by the construction time: with 200 in total, 0.25
    // shows the attraction after 50.
    float share;
    const char* sprite;
};

// The order here is also the drawing order, as FollowTile stacks the children in the order
// AddParts adds them.
constexpr std::array Attractions = {
    Attraction{FestivalBuildingChildType::Attraction1, 0.0f, "world/attractions/Attraction1"},
    Attraction{FestivalBuildingChildType::Attraction2, 0.25f, "world/attractions/Attraction2"},
    Attraction{FestivalBuildingChildType::Attraction3, 0.5f, "world/attractions/Attraction3"},
    Attraction{FestivalBuildingChildType::Attraction4, 0.75f, "world/attractions/Attraction4"},
};

/// The gate, on the grounds' front right side, from the footprint's bottom corner.
constexpr Vector2 EntrancePosition{95, 95};

/// The gate, around which the icon of its tokens floats.
constexpr Vector2 EntranceSize{90, 70};

FestivalSystemManager* Manager() {
    return FestivalSystemManager::InstanceIfAvailable();
}

/// On each part that is still there.
template <class Part>
void ForEachLive(const std::vector<Handle<Part>>& parts, void (Part::*action)()) {
    for (const Handle<Part>& part : parts)
        if (part)
            (part.Get()->*action)();
}

void SetActive(const std::vector<Handle<Engine::Object>>& objects, bool active) {
    for (const Handle<Engine::Object>& object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace

// Leaves terrainObjects empty, so ShowTerrain and HideTerrain have nothing to switch on grounds
// made here.
FestivalBuilding::Parts FestivalBuilding::AddParts(Engine::Object& object) {
    Parts parts;
    for (const Attraction& attraction : Attractions) {
        Engine::Object& child = object.AddChild(std::string(Enum::NameOf(attraction.type)));
        auto& sprite = child.Add<Engine::SpriteRenderer>(Engine::Resources::GetSprite(attraction.sprite));
        parts.children.emplace_back(child.Add<FestivalBuildingChild>(
            attraction.type, attraction.share, std::vector<Handle<Engine::SpriteRenderer>>{&sprite}));
    }
    Engine::Object& crowd = object.AddChild("Crowd");
    crowd.Add<Engine::SpriteRenderer>(Engine::Resources::GetSprite("world/attractions/Crowd"));
    parts.characterAnimations.emplace_back(&crowd);
    Engine::Object& entrance = object.AddChild("Entrance");
    // The collider below is centred on this point, so it reaches from 50 to 140 on the first axis
    // and from 60 to 130 on the second, in the grounds' own coordinates.
    entrance.SetLocalPosition(EntrancePosition);
    // Only a place for the icon of the tokens: without a picture of its own, the gate takes no taps from the grounds.
    entrance.Add<Engine::Collider>(Rect::FromCenter({}, EntranceSize));
    parts.entranceGridTileIconManager = &entrance.Add<TALMOEngine::GridTileIconManager>();
    parts.entrancePlingManager = object.Get<TALMOEngine::PlingManager>();
    return parts;
}

FestivalBuilding::~FestivalBuilding() = default;

Engine::Sprite FestivalBuilding::PopupIconSprite() const {
    const FestivalUIAssetCollection* sprites = FestivalUIAssetCollection::InstanceIfAvailable();
    const Engine::Sprite preview =
        sprites ? sprites->GetAsset(FestivalUISpriteType::FestivalBuildingPreview) : Engine::Sprite();
    return preview ? preview : KVBBuilding::PopupIconSprite();
}

bool FestivalBuilding::IsBuildingPartOfCurrentFestival(const FestivalSystemManager& manager) const {
    return manager.IsFestivalActive() && manager.GetFirstRequirement<FestivalBuildingRequirement>(
                                             [this](const FestivalBuildingRequirement& requirement) {
                                                 return requirement.Props().BuildingName() == CachedName();
                                             }) != nullptr;
}

bool FestivalBuilding::IsInNormalState() const {
    return !IsUpgrading() && (!Activatable() || Activated()) && State() == BuildingState::Normal;
}

void FestivalBuilding::OnCreate() {
    KVBBuilding::OnCreate();
    HideAnimatedCharacters();
    Tile().DidUpdateTransformEvent += Bind(this, [this](GridTile&) { FollowTile(); });
    // The event only reports later changes, so the first layer and order are taken here.
    FollowTile();
}

// The attractions are drawn just above the grounds, and come before the next tile.
void FestivalBuilding::FollowTile() {
    const Engine::Renderer* grounds = TileRenderer();
    if (!grounds)
        return;
    // The offset grows only for children with a sprite: with grounds at order 10 and four
    // attractions, these get 11 to 14 and the characters all share 15.
    int offset = 1;
    for (const Handle<FestivalBuildingChild>& child : _parts.children)
        if (child)
            if (auto* sprite = child->Owner().Get<Engine::SpriteRenderer>()) {
                sprite->SetSortingLayer(grounds->SortingLayer());
                sprite->SetSortingOrder(grounds->SortingOrder() + offset++);
            }
    for (const Handle<Engine::Object>& character : _parts.characterAnimations)
        if (character)
            if (auto* sprite = character->Get<Engine::SpriteRenderer>()) {
                sprite->SetSortingLayer(grounds->SortingLayer());
                sprite->SetSortingOrder(grounds->SortingOrder() + offset);
            }
}

void FestivalBuilding::ShowChildren() {
    if (!Tile().Hidden())
        ForEachLive(_parts.children, &FestivalBuildingChild::ShowBuilding);
}

void FestivalBuilding::HideChildren() {
    ForEachLive(_parts.children, &FestivalBuildingChild::HideBuilding);
}

void FestivalBuilding::StartAnimatingChildren() {
    if (!Tile().Hidden())
        ForEachLive(_parts.children, &FestivalBuildingChild::StartAnimating);
}

void FestivalBuilding::StopAnimatingChildren() {
    ForEachLive(_parts.children, &FestivalBuildingChild::StopAnimating);
}

void FestivalBuilding::ShowAnimatedCharacters() {
    if (!Tile().Hidden())
        SetActive(_parts.characterAnimations, true);
}

void FestivalBuilding::HideAnimatedCharacters() {
    SetActive(_parts.characterAnimations, false);
}

void FestivalBuilding::ShowTerrain() {
    SetActive(_parts.terrainObjects, true);
}

void FestivalBuilding::HideTerrain() {
    SetActive(_parts.terrainObjects, false);
}

void FestivalBuilding::OnGridTileStatusChanged(GridTile::Status oldStatus) {
    KVBBuilding::OnGridTileStatusChanged(oldStatus);
    const GridTile::Status status = Tile().GetStatus();
    // Only a fresh placement builds up the attractions; the end of a move comes from Moving and
    // just sets them going again.
    if (status == GridTile::Status::Created && oldStatus == GridTile::Status::Preview) {
        StartConstructionAnimation();
        KVB::Analytics::LogEvent("festival_terrain_built");
    } else if (status == GridTile::Status::Created && oldStatus == GridTile::Status::Moving) {
        StartAnimatingChildren();
        ShowAnimatedCharacters();
    } else if (status == GridTile::Status::Moving) {
        StopAnimatingChildren();
        HideAnimatedCharacters();
    }
}

void FestivalBuilding::OnGridTileHiddenChanged() {
    KVBBuilding::OnGridTileHiddenChanged();
    if (Tile().Hidden()) {
        // Stopped first, as the routine shows children directly, without the hidden check in
        // ShowChildren, and would bring them back on a hidden tile.
        _constructionAnimationRoutine.Stop();
        StopAnimatingChildren();
        HideChildren();
        HideAnimatedCharacters();
        HideTerrain();
        return;
    }
    ShowTerrain();
    if (State() == BuildingState::Normal) {
        ShowChildren();
        StartAnimatingChildren();
        ShowAnimatedCharacters();
        UpdateFestivalDeliveryIcon();
    } else if (State() == BuildingState::Constructing) {
        StartConstructionAnimation();
    }
}

void FestivalBuilding::OnSerialize(const Save::DictionaryPtr& record) {
    KVBBuilding::OnSerialize(record);
    KVB::StorageDictionary storage(record);
    // The key is removed when there is no generator, so that a record that still holds an old one
    // does not bring it back on the next load.
    if (_entranceProfitGenerator)
        storage.Set(EntranceProfitGeneratorKey, _entranceProfitGenerator->Serialize());
    else
        storage.Remove(EntranceProfitGeneratorKey);
}

void FestivalBuilding::OnDeserialize(const Save::Value& record) {
    KVBBuilding::OnDeserialize(record);
    const KVB::StorageDictionary storage(record);
    // Only the saved values are restored here. Activity, wallet and icon managers are still
    // missing, and TakeUpGenerator supplies them once the festival state is known.
    if (storage.Contains(EntranceProfitGeneratorKey))
        _entranceProfitGenerator =
            std::make_unique<FestivalBuildingTokenGenerator>(storage.GetStorageDict(EntranceProfitGeneratorKey));
}

// Grounds that wait for their demolition, or are being demolished, stand finished: they keep their generator, which
// makes nothing until the demolition is cancelled.
void FestivalBuilding::OnDeserialized() {
    KVBBuilding::OnDeserialized();
    if (State() == BuildingState::Constructing) {
        StartConstructionAnimation();
        return;
    }
    if (!IsConstructed())
        return;
    // Shown without waiting for the festival, which may not be read yet;
    // OnFestivalManagerHasDeserialized hides them again if the grounds are not part of it.
    ShowChildren();
    AwaitFestivalManager();
}

// A construction that ends while the game loads comes before the festival state is read, so the rest waits for it.
void FestivalBuilding::OnConstructionCompleted() {
    KVBBuilding::OnConstructionCompleted();
    // A routine still waiting would otherwise show an attraction later, even after the festival
    // check below had hidden them all.
    _constructionAnimationRoutine.Stop();
    AwaitFestivalManager();
}

void FestivalBuilding::AwaitFestivalManager() {
    FestivalSystemManager* manager = Manager();
    if (!manager)
        return;
    if (manager->HasDeserialized())
        OnFestivalManagerHasDeserialized();
    else
        _managerSubscription =
            manager->HasDeserializedEvent.Subscribe(Bind(this, &FestivalBuilding::OnFestivalManagerHasDeserialized));
}

void FestivalBuilding::OnFestivalManagerHasDeserialized() {
    _managerSubscription.Cancel();
    FestivalSystemManager* manager = Manager();
    if (!manager || !manager->FestivalDirector())
        return;
    // Subscribes even when the grounds are not part of the current phase, since a later phase can
    // bring them back and the festival's stop must still remove them.
    ListenToDirector(*manager->FestivalDirector());
    if (IsBuildingPartOfCurrentFestival(*manager)) {
        ShowChildren();
        // Comes before the animation starts, so the broken attraction refuses it and stays still
        // while the others move.
        BreakDownAttraction(manager->CurrentFestival() ? manager->CurrentFestival()->CurrentPhase() : nullptr);
        StartAnimatingChildren();
        ShowAnimatedCharacters();
    } else {
        HideChildren();
        HideAnimatedCharacters();
    }
    TakeUpGenerator(*manager);
    UpdateFestivalDeliveryIcon();
}

void FestivalBuilding::ListenToDirector(FestivalDirector& director) {
    _directorSubscriptions.clear();
    _festivalDirector = &director;
    _directorSubscriptions.push_back(
        director.FestivalStoppedEvent.Subscribe(Bind(this, &FestivalBuilding::OnFestivalStopped)));
    _directorSubscriptions.push_back(
        director.FestivalPhaseChangedEvent.Subscribe(Bind(this, &FestivalBuilding::OnFestivalPhaseChanged)));
}

void FestivalBuilding::TakeUpGenerator(const FestivalSystemManager& manager) {
    const std::shared_ptr<FestivalTokenGenerator> activity = manager.GetFirstActivity<FestivalTokenGenerator>();
    // IsInNormalState is false in both these states, so they need naming here, or the reset below
    // would drop the saved stock.
    const bool demolishing = State() == BuildingState::WaitingForDemolishing || State() == BuildingState::Demolishing;
    if (!activity || !manager.IsFestivalActive() || (!IsInNormalState() && !demolishing)) {
        // A stock that no festival asks for any more is gone.
        _entranceProfitGenerator.reset();
        return;
    }
    // No activity means the generator came from the save and is still unresolved. One that already
    // has its activity goes to the other branch, where CreateEntranceProfitGenerator returns
    // without touching it.
    if (_entranceProfitGenerator && !_entranceProfitGenerator->FestivalActivity()) {
        _entranceProfitGenerator->ResolveDependencies(GeneratorDependencies(manager, activity));
        InitEntranceProfitGenerator();
    } else {
        CreateEntranceProfitGenerator(manager, activity);
    }
    // Both branches leave a generator in place, so no null check is needed. This comes after the
    // profit routine has been started, so the demolition has the last word.
    if (demolishing)
        _entranceProfitGenerator->StartDemolishing();
}

FestivalBuildingTokenGenerator::Dependencies
FestivalBuilding::GeneratorDependencies(const FestivalSystemManager& manager,
                                        std::shared_ptr<FestivalTokenGenerator> activity) const {
    Festival* festival = manager.CurrentFestival();
    return {&Owner(), _parts.entranceGridTileIconManager, _parts.entrancePlingManager,
            festival ? &festival->Wallet() : nullptr, std::move(activity)};
}

void FestivalBuilding::CreateEntranceProfitGenerator(const FestivalSystemManager& manager,
                                                     std::shared_ptr<FestivalTokenGenerator> activity) {
    if (_entranceProfitGenerator)
        return;
    _entranceProfitGenerator =
        std::make_unique<FestivalBuildingTokenGenerator>(GeneratorDependencies(manager, std::move(activity)));
    InitEntranceProfitGenerator();
}

void FestivalBuilding::InitEntranceProfitGenerator() {
    FestivalBuildingTokenGenerator& generator = *_entranceProfitGenerator;
    const Action save = Bind(this, [this] { SaveRecord(); });
    _generatorSubscriptions.clear();
    // ClickAction() is asked at the moment of the click, not now, so the icon follows the
    // building's state at that time.
    _generatorSubscriptions.push_back(generator.IconClickedEvent.Subscribe(Bind(this, [this] { ClickAction()(); })));
    _generatorSubscriptions.push_back(generator.ProfitStartedEvent.Subscribe(save));
    _generatorSubscriptions.push_back(generator.ProfitCollectedEvent.Subscribe(save));
    _generatorSubscriptions.push_back(generator.ProfitGeneratedEvent.Subscribe(save));
    // Started after the subscriptions, so that an event raised right at the start is saved too.
    generator.StartProfitRoutine();
}

void FestivalBuilding::DestroyEntranceProfitGenerator() {
    if (!_entranceProfitGenerator)
        return;
    // The routine stops while the generator still exists, and the subscriptions go before the
    // generator whose events they listen to.
    _entranceProfitGenerator->StopProfitRoutine();
    _generatorSubscriptions.clear();
    _entranceProfitGenerator.reset();
}

void FestivalBuilding::OnDemolishStarted() {
    KVBBuilding::OnDemolishStarted();
    if (_entranceProfitGenerator)
        _entranceProfitGenerator->StartDemolishing();
    StopAnimatingChildren();
    HideAnimatedCharacters();
}

void FestivalBuilding::OnDemolishCancelled() {
    KVBBuilding::OnDemolishCancelled();
    // A generator from the save without its activity is left alone, as TakeUpGenerator has not
    // started it yet.
    if (_entranceProfitGenerator && _entranceProfitGenerator->FestivalActivity())
        _entranceProfitGenerator->StopDemolishing();
    StartAnimatingChildren();
    ShowAnimatedCharacters();
}

// The demolition queue and the builder hold on to what they work on, so they let go before the grounds do.
void FestivalBuilding::OnFestivalStopped(Festival& /*festival*/) {
    DestroyEntranceProfitGenerator();
    TALMOEngine::IsometricIsland* island = Island();
    if (!island)
        return;
    if (State() == BuildingState::WaitingForDemolishing || State() == BuildingState::Demolishing)
        island->Destroyer().CancelDestroyBuilding(*this);
    if (island->Builder().CurrentBuilding() == this)
        island->Builder().CancelBuild();
    island->Destroyer().DestroyTile(&Tile());
}

void FestivalBuilding::OnFestivalPhaseChanged(Festival& /*festival*/, FestivalPhase* oldPhase,
                                              FestivalPhase* newPhase) {
    UpdateFestivalDeliveryIcon();
    const FestivalSystemManager* manager = Manager();
    if (manager && IsBuildingPartOfCurrentFestival(*manager)) {
        // Under an old phase without a building requirement the grounds had been hidden by the
        // branch below, so they have to be shown again. If the old phase already had one, they are
        // left as they are.
        if (oldPhase && !oldPhase->GetFirstRequirement<FestivalBuildingRequirement>()) {
            ShowChildren();
            StartAnimatingChildren();
            ShowAnimatedCharacters();
        }
        // The old repair comes before the new breakdown: when both phases name Attraction2, it is
        // repaired and then broken again, and ends up broken. The other way round it would end up
        // repaired.
        if (const auto delivery = oldPhase ? oldPhase->GetFirstRequirement<FestivalDeliveryRequirement>() : nullptr)
            if (const auto& broken = delivery->Props().BrokenAttraction())
                for (const Handle<FestivalBuildingChild>& child : _parts.children)
                    if (child && child->Type() == *broken) {
                        child->Repair();
                        break;
                    }
        BreakDownAttraction(newPhase);
    } else {
        StopAnimatingChildren();
        HideChildren();
        HideAnimatedCharacters();
    }
    const std::shared_ptr<FestivalTokenGenerator> current =
        _entranceProfitGenerator ? _entranceProfitGenerator->FestivalActivity() : nullptr;
    // The activity is compared by address, so a new phase with a token activity of its own does
    // not count as keeping the current one.
    const bool keeps = newPhase && current &&
                       newPhase->GetFirstActivity<FestivalTokenGenerator>(
                           [&](const FestivalTokenGenerator& activity) { return &activity == current.get(); });
    // Together the last two cases mean that without a generator there is nothing to do. With one,
    // only a new phase holding the same activity object lets it live.
    if (keeps || (!newPhase && !_entranceProfitGenerator) || (newPhase && !current && !_entranceProfitGenerator))
        return;
    DestroyEntranceProfitGenerator();
    // Without this the record would keep the generator's key until the next save; OnSerialize
    // removes it once the generator is gone.
    SaveRecord();
}

void FestivalBuilding::BreakDownAttraction(const FestivalPhase* phase) {
    if (!phase)
        return;
    const auto delivery = phase->GetFirstRequirement<FestivalDeliveryRequirement>();
    if (!delivery || !delivery->Props().BrokenAttraction())
        return;
    for (const Handle<FestivalBuildingChild>& child : _parts.children)
        if (child && child->Type() == *delivery->Props().BrokenAttraction()) {
            child->BreakDown();
            return;
        }
}

void FestivalBuilding::UpdateFestivalDeliveryIcon() {
    const FestivalSystemManager* manager = Manager();
    const auto delivery = manager && IsBuildingPartOfCurrentFestival(*manager)
                              ? manager->GetFirstRequirement<FestivalDeliveryRequirement>()
                              : nullptr;
    // Tells that a delivery is wanted, and is set even if SetIcon below returns no icon.
    _hasDeliveryIcon = delivery != nullptr;
    if (!delivery) {
        Icons().RemoveIcon(KVBEnums::GridTileIconType::FestivalDelivery);
        return;
    }
    if (auto* icon = Icons().SetIcon<FestivalDeliveryGridTileIcon>(KVBEnums::GridTileIconType::FestivalDelivery))
        icon->Init(manager->FestivalDirector()->SharedCurrentFestival(), delivery);
}

void FestivalBuilding::StartConstructionAnimation() {
    // Hidden grounds start nothing here; OnGridTileHiddenChanged calls again when they appear
    // while still under construction.
    if (Tile().Hidden())
        return;
    _constructionAnimationRoutine.Start(ConstructionAnimation(), &Owner());
}

Routine FestivalBuilding::ConstructionAnimation() {
    HideChildren();
    HideAnimatedCharacters();
    // Sorts a copy, as FollowTile relies on the order of _parts.children. Ties keep their order,
    // and handles that have gone empty sort as 0 and are skipped in the loop.
    std::vector<Handle<FestivalBuildingChild>> children = _parts.children;
    std::ranges::stable_sort(children, {}, [](const Handle<FestivalBuildingChild>& child) {
        return child ? child->MinConstructionCompletionPercentage() : 0.0f;
    });
    const double total = ConstructionTime();
    for (const Handle<FestivalBuildingChild>& child : children) {
        if (!child)
            continue;
        // The attraction's due time minus the time already passed. With a total of 1000 and 600
        // left, 400 have passed: the shares 0 and 0.25 give -400 and -150 and show at once, while
        // 0.5 waits 100. ConstructionTimeLeft is read anew for each child, so 0.75 then waits
        // about 250 from there.
        const double wait = child->MinConstructionCompletionPercentage() * total - (total - ConstructionTimeLeft());
        if (wait > 0) {
            const double wakeTime = GameRoutine::After(wait);
            co_yield wakeTime;
        }
        child->ShowBuilding();
    }
    // The crowd stays hidden here; the festival check after the construction shows it.
    StartAnimatingChildren();
}

void FestivalBuilding::OnDestroy() {
    // The subscriptions go first, so that no festival event reaches the grounds while they are
    // taken apart. The base class comes last.
    _managerSubscription.Cancel();
    _directorSubscriptions.clear();
    _constructionAnimationRoutine.Stop();
    DestroyEntranceProfitGenerator();
    KVBBuilding::OnDestroy();
}

} // namespace KVBFestivalSystem
