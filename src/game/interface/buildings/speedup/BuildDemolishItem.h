#pragma once

#include "framework/localization/LocalizedText.h"
#include "game/interface/buildings/speedup/BuildingThumbnail.h"
#include "game/world/buildings/KVBBuilderManager.h"

/// The card of one crane's job or one demolition, which counts down.
class BuildDemolishItem final : public Engine::Component {
public:
    using CancelCallback = Delegate<void(BuildDemolishItem&, Handle<TALMOEngine::Building>)>;

    /// A blank card at the end of the list.
    static BuildDemolishItem& AddTo(Engine::Object& list);

    void SetInfo(KVBBuilderManager::BuildInfo job);
    void SetBuilding(TALMOEngine::Building& building, CancelCallback cancelDemolishCallback);

    /// The game seconds until it is done.
    double FinishTime() const;

private:
    void OnEnable() override { _updateTimeLeftRoutine = StartRoutine(UpdateTimeLeftRoutine()); }
    void OnDisable() override { StopRoutine(_updateTimeLeftRoutine); }

    void Build();
    void FillViews(const TALMOEngine::Building& building);
    Routine UpdateTimeLeftRoutine();
    void UpdateTimeleft();
    void OnCancelClicked();

    Handle<LocalizedText> _name;
    BuildingThumbnail _thumbnail;
    Handle<LocalizedText> _timeLeft;
    Handle<Engine::Object> _cancelButton;

    /// A card has one or the other.
    std::optional<KVBBuilderManager::BuildInfo> _info;
    Handle<TALMOEngine::Building> _building;
    CancelCallback _cancelDemolishCallback;
    bool _demolishCancelled = false;
    Routine _updateTimeLeftRoutine;
};
