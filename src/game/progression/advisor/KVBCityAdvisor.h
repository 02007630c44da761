#pragma once

#include "framework/localization/LocalizedString.h"
#include "framework/services/SingletonComponent.h"
#include "game/progression/advisor/Advice.h"

class Calvoria;
class KVBBuilding;

/// Tells the player what the city needs most, and proposes a building of the island's that would provide it.
class KVBCityAdvisor final : public TALMO::Core::SingletonComponent<KVBCityAdvisor> {
public:
    void Show();

    /// False, with an error in the log, while no island is loaded.
    bool RetrieveComponents();
    /// Opens the popup. `RetrieveComponents` must have succeeded.
    void ConstructAdvice();
    /// Brings `AdviceType` up to date, and shows nothing.
    void UpdateAdvise();
    KVBEnums::AdviceType AdviceType() const { return _advice.type; }

    /// The popup's green button: opens the preview of the proposed building.
    void Build() const;

private:
    void DetermineAdviceType();
    Handle<KVBBuilding> ChooseBuilding() const;
    bool CanBeBuilt(const KVBBuilding& building) const;
    LocalizedString LocalizeAdviceText() const;

    Handle<Calvoria> _island;
    Advice _advice;
    Handle<KVBBuilding> _advicedBuilding;
};
