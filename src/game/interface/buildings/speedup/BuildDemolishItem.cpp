/*
 * Shows a building job as a card with a name, a picture, the time left and, for a demolition, a
 * cancel button. A card is filled either by SetInfo from a builder's job or by SetBuilding from a
 * standing building, and each clears the other's source. FinishTime reads whichever is set, and
 * the routine refreshes the label from it once per second of game time.
 */
#include "game/interface/buildings/speedup/BuildDemolishItem.h"

#include "framework/localization/Localization.h"
#include "framework/routines/CustomWaits.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/interface/kit/Kit.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Destroyer.h"

using namespace Kit;
using TALMOEngine::Building;
using TALMOEngine::BuildingState;

BuildDemolishItem& BuildDemolishItem::AddTo(Engine::Object& list) {
    return Engine::Build("BuildDemolishItem", &list,
                         [](Engine::Object& card) { card.Add<BuildDemolishItem>().Build(); })
        .Require<BuildDemolishItem>();
}

void BuildDemolishItem::Build() {
    Card(Tone::Cream, Line().FontSize(20).Size(176, 28).As(&_name), _thumbnail.Describe(),
         Row(Icon("icons/clock", 30), Line().Named("TimeLeft").As(&_timeLeft)).Spacing(6).Height(34),
         RedButton("cancel", Bind(this, &BuildDemolishItem::OnCancelClicked)).As(&_cancelButton))
        .Furnish(Owner());
}

void BuildDemolishItem::SetInfo(KVBBuilderManager::BuildInfo job) {
    // Has to be read before the job is moved into _info below.
    const Engine::Template buildingTemplate = job.Template();
    _building = nullptr;
    _info = std::move(job);
    _cancelButton->SetActive(false);
    // FillViews comes last because it calls FinishTime, which reads the fields set above.
    if (buildingTemplate)
        FillViews(*buildingTemplate.Get<Building>());
}

void BuildDemolishItem::SetBuilding(Building& building, CancelCallback cancelDemolishCallback) {
    _building = building;
    _info.reset();
    _cancelDemolishCallback = std::move(cancelDemolishCallback);
    // A reused card may still carry the flag from an earlier cancellation.
    _demolishCancelled = false;
    _cancelButton->SetActive(true);
    FillViews(building);
}

double BuildDemolishItem::FinishTime() const {
    // Without a building, or once its demolition is cancelled, only an unfinished job has time
    // left; otherwise the result is 0.
    if (!_building || _demolishCancelled)
        return _info && !_info->IsFinished() ? _info->Timeleft() : 0;
    switch (_building->State()) {
    case BuildingState::Demolishing: return _building->DemolishTimeLeft();
    case BuildingState::WaitingForDemolishing:
        // The building's own countdown hasn't begun while it waits, so the destroyer gives the
        // time.
        return TALMOEngine::IsometricIsland::Current()->Destroyer().GetTimeTillDestroyed(*_building);
    case BuildingState::Constructing: return _building->ConstructionTimeLeft();
    default: const auto upgradable = _building.As<KVBBuilding>(); return upgradable ? upgradable->UpgradeTimeLeft() : 0;
    }
}

void BuildDemolishItem::FillViews(const Building& building) {
    // The offset gives every time as many digits, so that the names sort as the cards do.
    Owner().SetName(fmt::format("{:.3f}:BuildDemolishItem:{}", FinishTime() + 10'000'000, building.CachedName()));
    _name->SetLocalizedString(building.LocalName());
    _thumbnail.Show(building);
    UpdateTimeleft();
}

Routine BuildDemolishItem::UpdateTimeLeftRoutine() {
    while (true) {
        UpdateTimeleft();
        co_yield WaitForGameTimeSeconds(1);
    }
}

void BuildDemolishItem::UpdateTimeleft() {
    const double seconds = FinishTime();
    // Finished or cancelled work shows no time at all, rather than a zero.
    _timeLeft->SetLocalizedString(seconds < 1e-6 ? Localization::EmptyLocalizedString
                                                 : Localization::TimeSpan(TimeSpan::FromSeconds(seconds)));
}

void BuildDemolishItem::OnCancelClicked() {
    // The exchange returns the old flag, so further clicks don't call back again. The flag is
    // already set when the callback runs.
    if (!std::exchange(_demolishCancelled, true))
        _cancelDemolishCallback(*this, _building);
}
