#pragma once

#include "game/interface/buildings/BuildingPopupRequest.h"
#include "game/interface/popups/PopupBaseState.h"

class BuildingPopupView;
namespace KVBFestivalSystem {
class FestivalCommercialConversion;
class FestivalProfitBehaviour;
} // namespace KVBFestivalSystem
class KVBBuilding;

namespace KVBEnums {

/// What stands beside each of a building's figures.
enum class BonusFieldContent { Empty, DeltaWithNextLevel, Boost };

} // namespace KVBEnums

/// The popup in which a building is bought, activated, upgraded or just looked at.
class BuildingPopupState final : public PopupBaseState {
public:
    using PopupBaseState::Leave;
    void OpenPopup(const PopupRequest& request) override;
    void Leave(State* newState) override;

    void SetBuildingAndContent(TALMOEngine::Building& building, KVBEnums::BuildingPopupContent content);
    Handle<TALMOEngine::Building> Building() const { return _building; }
    KVBEnums::BuildingPopupContent Content() const { return _content; }
    KVBEnums::BonusFieldContent BonusField() const { return _bonusField; }

    /// `instant` pays gold, and saves the wait.
    void BuyOrUpgrade(bool instant);
    /// Null unless the building is a converted shop.
    KVBFestivalSystem::FestivalProfitBehaviour* FestivalProfitBehaviour() const;
    /// Shows the festival's video, which speeds the converted shop's round up.
    void BoostProduction() const;

    /// A figure as it stands, what the next level adds to it, and what a boost does.
    LocalizedString GetValue(KVBEnums::BuildingProperty property) const;
    LocalizedString GetLevelUp(KVBEnums::BuildingProperty property) const;
    LocalizedString GetBoost(KVBEnums::BuildingProperty property) const;

    /// The running phase's conversion of buildings of that kind, if any.
    static std::shared_ptr<KVBFestivalSystem::FestivalCommercialConversion>
    FestivalConversionOf(const TALMOEngine::Building& building);

private:
    BuildingPopupView& BuildingView() const;
    /// Null when the content has none.
    LocalizedString Subtitle() const;
    void ShowPrices() const;
    Routine UpdateInfoRoutine();
    void FillProperties() const;
    LocalizedString GetBonus(KVBEnums::BuildingProperty property) const;
    /// Whether the building has figures of its own, as opposed to those that it will start with.
    bool IsLive() const;

    void BuyBuilding(bool instant) const;
    void UpgradeBuilding(bool instant);

    Handle<TALMOEngine::Building> _building;
    Handle<KVBBuilding> _kvbBuilding;
    KVBEnums::BuildingPopupContent _content = KVBEnums::BuildingPopupContent::Info;
    KVBEnums::BonusFieldContent _bonusField = KVBEnums::BonusFieldContent::Empty;
    Routine _updateInfoRoutine;
};
