// A building's state, record and roads. Its construction and demolition are in BuildingWork.cpp.

#include "game/world/buildings/Building.h"

#include "framework/localization/Localization.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/storage/StorageDictionary.h"
#include "framework/time/Timing.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/Clickable.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "game/world/icons/GridTileIconManager.h"

namespace TALMOEngine {
namespace {

using KVBEnums::GridTileIconType;
using TALMO::Scheduling::Scheduler;

// These names are in the saved records. `OnSerialize` and `OnDeserialize` share them, and after a
// renaming the values in existing records would no longer be found.
constexpr std::string_view StateKey = "state";
constexpr std::string_view HasRoadKey = "hasRoad";
constexpr std::string_view ConstructedKey = "constructed";
constexpr std::string_view DestroyQueueSpotKey = "destroyQueueSpot";
constexpr std::string_view DemolishedKey = "demolished";

} // namespace

void Building::OnCreate() {
    if (auto* source = Owner().GetInChildren<KVB::CurrencyAnimationSource>())
        source->Init(this);
}

// The scheduler runs these routines, so they would outlast the building unless stopped. It may
// itself be gone by now, and then there is nothing to stop.
void Building::OnDestroy() {
    if (Scheduler* scheduler = Scheduler::InstanceIfAvailable())
        for (const Routine& routine : {_defaultBehaviourRoutine, _demolishBehaviourRoutine})
            if (!routine.IsFinished())
                scheduler->StopRoutine(routine);
}

IsometricIsland* Building::Island() const {
    return IsometricIsland::GetParent(*this);
}

const std::string& Building::LocalizationKey() const {
    return _settings.stringReference.empty() ? Owner().Name() : _settings.stringReference;
}

LocalizedString Building::LocalName() const {
    return Localization::Key(LocalizationKey());
}

// A fallback for classes without a text of their own: it logs a warning and gives an empty string.
LocalizedString Building::InfoText() const {
    Log::Warning("InfoText should have an override");
    return Localization::EmptyLocalizedString;
}

Engine::Sprite Building::PopupIconSprite() const {
    return Tile().SpriteRenderer() ? Tile().SpriteRenderer()->GetSprite() : Engine::Sprite();
}

void Building::SetHasRoad(bool hasRoad) {
    // The record is written only when the value changes, so repeated road checks don't cause
    // repeated saves.
    if (std::exchange(_hasRoad, hasRoad) != hasRoad)
        SaveRecord();
}

// Without a grid element under the tile the answer is no.
bool Building::CheckForRoad() const {
    const GridElement* element = Tile().Element();
    return element && std::ranges::any_of(element->Grid().GetNeighbourTiles(Tile()), &GridTile::IsRoad);
}

// The road that changed doesn't matter, as all neighbours are looked at again. The icon is
// refreshed even if the flag stays the same.
void Building::OnAdjacentRoadsChanged(GridTile*) {
    if (ChecksForRoad())
        SetHasRoad(CheckForRoad());
    UpdateMissingRoadIcon();
}

void Building::UpdateMissingRoadIcon() {
    // Goes by the virtual `HasRoad`, so a class that overrides it also decides about the icon. A
    // building that doesn't check for roads loses the icon too.
    if (!ChecksForRoad() || HasRoad())
        Icons().RemoveIcon(GridTileIconType::MissingRoad);
    else
        Icons().SetButtonIcon(GridTileIconType::MissingRoad, ClickAction());
}

void Building::ListenForClicks() {
    const Clickable::ClickAction action = Bind(this, &Building::ClickHandler);
    // The handler may already be bound, and a second binding would answer one tap twice.
    if (auto* clickable = Owner().Get<Clickable>(); clickable && !clickable->OnClickEvent.Contains(action))
        clickable->OnClickEvent += action;
}

std::optional<BuildingState> Building::StateIn(const Save::Value& record) {
    // A record that is no dictionary, or has no readable state, gives nothing, so the caller can
    // tell that from a real state.
    if (!record.Is<Save::DictionaryPtr>())
        return std::nullopt;
    const std::optional<int> state = KVB::StorageDictionary(record).TryGet<int>(StateKey);
    return state ? std::optional(static_cast<BuildingState>(*state)) : std::nullopt;
}

void Building::OnRecordUnreadable() {
    _isRecordUnreadable = true;
    ListenForClicks();
}

void Building::OnGridTileStatusChanged(GridTile::Status oldStatus) {
    using enum GridTile::Status;
    const GridTile::Status status = Tile().GetStatus();
    // Icons stay hidden while the building is being placed or moved; reaching Created shows them
    // again at the end of this method.
    if (status == Preview || status == Moving)
        Icons().HideIcon();
    // A construction or an upgrade whose record could not be read still holds its crane, which its clearing frees.
    if (KVBBuilderManager* cranes = KVBBuilderManager::InstanceIfAvailable();
        status == Destroyed && IsRecordUnreadable() && cranes)
        cranes->FinishTracking(*this);
    if (status != Created)
        return;

    // The old status tells how the building came to stand here. A move only needs its roads
    // checked again, while its routine is left as it is. A new building gets its sound and starts
    // its routine. After any other status only the icons are shown, and `OnDeserialized` starts
    // the routines of loaded buildings.
    if (oldStatus == Moving) {
        OnAdjacentRoadsChanged(nullptr);
    } else if (oldStatus == Preview) {
        KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::PlaceBuilding);
        // Sets the field directly, so unlike `SetHasRoad` this writes no record.
        if (ChecksForRoad())
            _hasRoad = CheckForRoad();
        Restart(_defaultBehaviourRoutine, DefaultBehaviour());
    }
    Icons().ShowIcon();
}

void Building::OnSerialize(const Save::DictionaryPtr& record) {
    record->Set(StateKey, static_cast<int>(_state));
    record->Set(HasRoadKey, HasRoad());
    if (_state == BuildingState::Constructing) {
        // What is saved is the moment of the end, not the time left, so the wait goes on while the
        // game is closed. A running wait knows its end. Without one it is reckoned from now: at
        // game time 1000 with 60 seconds to build, 1060 is written. A construction time of zero
        // writes no end at all.
        if (const double* end = _constructionWait ? _constructionWait.Current().AsTime() : nullptr)
            record->Set(ConstructedKey, *end);
        else if (ConstructionTime() > 0)
            record->Set(ConstructedKey, TALMO::Scheduling::Timing::GameTime() + ConstructionTime());
    } else if (_state == BuildingState::WaitingForDemolishing && _spotInDestroyQueue > 0) {
        record->Set(DestroyQueueSpotKey, _spotInDestroyQueue);
    } else if (_state == BuildingState::Demolishing) {
        record->Set(DemolishedKey, _demolishedTime);
    }
}

void Building::OnDeserialize(const Save::Value& value) {
    const KVB::StorageDictionary record(value);
    // Read before the test for a state, so the road flag is restored even from a record without
    // one. A missing key keeps the value that the field already has.
    _hasRoad = record.Get(HasRoadKey, _hasRoad);
    if (!record.Contains(StateKey))
        return;
    _state = static_cast<BuildingState>(record.Get(StateKey, 0));
    // Only the value that belongs to the state is read, matching what `OnSerialize` writes for it.
    if (_state == BuildingState::Constructing)
        _constructedTime = record.Get(ConstructedKey, _constructedTime);
    else if (_state == BuildingState::WaitingForDemolishing)
        _spotInDestroyQueue = record.Get(DestroyQueueSpotKey, _spotInDestroyQueue);
    else if (_state == BuildingState::Demolishing)
        _demolishedTime = record.Get(DemolishedKey, _demolishedTime);
}

void Building::OnDeserialized() {
    if (IsDestroying())
        return;
    // A demolition under way takes the place of the default routine, hence the return. The
    // destroyer is told first which building it is working on, and a tap and the icon are set up
    // here.
    if (_state == BuildingState::Demolishing) {
        Island()->Destroyer().SetCurrentlyDestroying(*this);
        ListenForClicks();
        SetDemolishIcon();
        Restart(_demolishBehaviourRoutine, DemolishBehaviour(0));
        return;
    }
    // A building that waits for its turn joins the queue again but, unlike one being demolished,
    // also goes on with its default routine.
    if (_state == BuildingState::WaitingForDemolishing)
        Island()->Destroyer().EnqueueBuilding(*this, false);
    Restart(_defaultBehaviourRoutine, DefaultBehaviour());
    // The bar is resumed here, whereas `OnConstructionStarted` asks for one that is not resumed.
    if (_state == BuildingState::Constructing)
        SetProgressBar(true);
}

} // namespace TALMOEngine
