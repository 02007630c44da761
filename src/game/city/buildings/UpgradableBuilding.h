#pragma once

#include "game/city/buildings/GameRoutine.h"
#include "game/content/BuildingDefinition.h"
#include "game/world/buildings/Building.h"

namespace TALMOEngine {

/// Broadcast to the components of a building's object and of that object's children.
class IUpgradeListener {
public:
    virtual ~IUpgradeListener() = default;

    virtual void OnUpgradeStarted() {}
    /// The level has been raised already. The time may lie in the past.
    virtual void OnUpgradeCompleted(double /*upgradedTime*/) {}
};

/// A building with levels. One upgrade runs at a time, on the game clock, and keeps a crane busy.
class UpgradableBuilding : public Building, public IUpgradeListener {
public:
    /// The definition must outlive the building.
    UpgradableBuilding(Settings settings, const Content::BuildingDefinition& definition)
        : Building(std::move(settings)), _definition(definition), _currentLevel(definition.initialLevel) {}

    static bool LevelIconsHidden();
    static void SetLevelIconsHidden(bool hidden, const IsometricGrid& grid);

    const Content::BuildingDefinition& Definition() const { return _definition; }
    int CurrentLevel() const { return _currentLevel; }
    /// 0 for a building without levels.
    int MaximumLevel() const { return _definition.maximumLevel; }
    virtual int DisplayLevel() const { return _currentLevel; }
    /// Whether it has gone through several levels, and has no more.
    bool IsFullyUpgraded() const { return MaximumLevel() > 1 && _currentLevel == MaximumLevel(); }

    virtual bool CanUpgrade() const { return _currentLevel < MaximumLevel(); }
    /// Null when it can be.
    virtual LocalizedString ReasonWhyCantUpgrade() const;
    /// Of the next upgrade; the time is in game seconds.
    virtual int UpgradeTime() const;
    virtual Currencies UpgradeCost() const { return InitialPurchasePrice(); }

    /// At this level of the family, neither takes payment.
    virtual bool StartUpgrade();
    virtual bool UpgradeImmediately();
    bool IsUpgrading() const { return _isUpgrading; }
    double UpgradeTimeLeft() const;
    /// Cuts the wait short; the upgrade completes in the scheduler's next pass.
    void FinishUpgrade();

    /// What a building's record says its level is, if it says so readably.
    static std::optional<int> LevelIn(const Save::Value& record);

    void OnSerialize(const Save::DictionaryPtr& record) override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnUpgradeStarted() override { UpgradeStartedEvent(); }
    void OnUpgradeCompleted(double upgradedTime) override;

    Event<> UpgradeStartedEvent;
    TimedBuildingEvent UpgradeCompletedEvent;

protected:
    void OnDestroy() override;

    virtual void UpdateLevelIcon();
    /// Shows the building as its level has it, and lets the taps follow the new outline.
    void UpdateLook();
    /// Whether the step from level 0 is an activation.
    virtual bool CanActivate() const { return false; }
    void PerformUpgrade();

private:
    bool AnnounceUpgrade() const;
    Routine UpgradeBehaviour();
    void ShowUpgradeProgress();
    void HideUpgradeProgress();

    const Content::BuildingDefinition& _definition;
    int _currentLevel;
    bool _isUpgrading = false;
    bool _upgradeCancelled = false;
    /// When the running upgrade ends; below zero when that is not known.
    double _upgradedTime = -1;
    GameRoutine _upgradeBehaviourRoutine;
    Routine _upgradeWait;
    Handle<OverlayProgress> _upgradeProgressBar;
};

} // namespace TALMOEngine
