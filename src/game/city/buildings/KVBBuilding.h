#pragma once

#include "game/city/balloons/BalloonHolder.h"
#include "game/city/buildings/HappinessBuilding.h"

#include <array>

class KVBIslandState;

namespace TALMOEngine {
class PlingManager;
}

/// Base of all that the player buys: it puts prices on copies, upgrades and speed-ups, and reports to its island.
///
/// Its object has a `PlingManager`, a `BuildingMenu` and an `UpgradeSign`. A template's prototype answers every
/// question about the next copy.
class KVBBuilding : public TALMOEngine::HappinessBuilding {
public:
    using Currencies = TALMOEngine::Currencies;
    using BuildingState = TALMOEngine::BuildingState;

    using HappinessBuilding::HappinessBuilding;

    /// The player levels at which one more copy can be had for cash; the first unlocks the building.
    const std::vector<int>& UnlockLevels() const { return Definition().unlockLevels; }
    /// The greatest `int` when none is left.
    int NextUnlockLevel() const;
    bool IsUnlocked() const override;
    bool RewardedBuilding() const { return Definition().rewardedBuilding; }
    /// How many may stand at once; negative for any number.
    int StrictMax() const { return Definition().strictMax; }
    /// Whether it may stand on that island.
    bool BelongsOn(::Island island) const {
        return Definition().island == ::Island::None || Definition().island == island;
    }
    Currencies ConstructionXP() const;

    /// Of the next copy, which costs gold once the cash copies of the player's level are used up.
    Currencies PurchasePrice() const override;
    Currencies GetImmediateConstructionCost() const;

    Currencies UpgradeCost() const override;
    int UpgradeTime() const override;
    int UpgradeHappiness(int toLevel) const override;
    virtual Currencies UpgradeImmediatelyCost() const;
    /// These two take payment. False when nothing has happened yet: a popup may still complete the purchase.
    bool StartUpgrade() override;
    bool UpgradeImmediately() override;
    /// Whether it stands idle: neither building, upgrading nor being demolished, so that its level alone decides.
    /// One whose record could not be read never is: its upgrade could not be saved.
    bool IsFreeToUpgrade() const { return State() == BuildingState::Normal && !IsUpgrading() && !IsRecordUnreadable(); }
    /// Whether an upgrade could start this moment.
    bool IsReadyToUpgrade() const { return IsFreeToUpgrade() && CanUpgrade(); }

    bool CanSpeedup() const override { return IsAtWork(); }
    /// Of its construction, upgrade or demolition, rounded up.
    std::int64_t GetSecondsLeft() const;
    static Decimal GetSpeedupCostCashForSeconds(std::int64_t seconds);
    Decimal SpeedupCostCash() const;
    Decimal SpeedupCostGold() const;
    const Currencies& SpeedupProfit() const { return Currencies::Zero(); }

    /// What it adds to its island's happiness.
    virtual int ContributedHappiness() const { return Happiness(); }
    virtual bool UseGreyShader() const { return CanActivate(); }

    std::vector<KVBEnums::BuildingProperty> ShownProperties() const override;
    LocalizedString InfoText() const override;
    double InfoRefreshRate() const override { return IsAtWork() ? 1 : Building::InfoRefreshRate(); }
    void ClickHandler(Engine::Object& target) override;

    bool LacksRoad() const { return ChecksForRoad() && !CheckForRoad(); }
    KVBIslandState& IslandState() const;
    TALMOEngine::PlingManager& Plings() const;
    /// Null when it carries none.
    Balloon* GetBalloon() const { return _balloon.Get(); }
    void ShowBalloon(std::shared_ptr<Balloon> balloon) { _balloon.Show(std::move(balloon), Owner(), "building"); }

    void OnDeserialized() override;
    void OnGridTileHiddenChanged() override;
    void OnConstructionStarted() override;
    void OnConstructionCompleted() override;
    void OnUpgradeStarted() override;
    void OnUpgradeCompleted(double upgradedTime) override;

protected:
    /// Percentages, by the level that an upgrade leads to as the player sees it.
    using LevelTable = std::array<int, 21>;

    void SetHappiness(int happiness) override;

    int UpgradeTimeBy(const LevelTable& factors) const;
    Currencies UpgradeCostBy(const LevelTable& factors) const;
    /// `KVBBuilding`'s price, times the server's factor for the currency that it is in.
    Currencies PurchasePriceTimes(Decimal cashFactor, Decimal goldFactor) const;
    /// Whether the cell belongs to a block that has not been bought.
    bool IsLandLocked(TALMOEngine::GridIndex cell) const;
    /// Says what has to be done before it can be activated or upgraded.
    LocalizedString StepsToComplete(std::string stepKey) const;
    /// The lines on its level and the next one, which brings what `gainKey` says.
    LocalizedString LevelText(std::string gainKey, int gain) const;

private:
    bool IsAtWork() const;
    /// How many of the unlock levels the player has reached.
    int ReachedUnlockLevels() const;
    bool PayForUpgrade(const Currencies& cost);
    void EarnConstructionXP();
    void UpdateUpgradeSign() const;
    LocalizedString OfferText() const;

    mutable Handle<KVBIslandState> _islandState;
    BalloonHolder _balloon;
};
